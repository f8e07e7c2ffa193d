#pragma once
// A set a student hands in to the teacher: the request's body is UTF-8 text,
// its first line the student's name (it may be empty) and the rest a vertex
// text, read by the same reader as a vertex file with all its rules. The
// name is shown as plain text on the teacher's screen, so it is held to a
// short line of printable characters.

#include "base/Result.h"
#include "curve/PlotState.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace kurvano {

// Limits of a hand-in: the whole body in bytes, the name in characters.
inline constexpr std::size_t MaxHandInBytes = 1024;
inline constexpr std::size_t MaxHandInNameCharacters = 40;

struct HandIn {
    std::string Name; // trimmed, possibly empty
    std::vector<Vertex> Vertices;
};

// The hand-in of a body, or why it is refused, in words for the student.
Result<HandIn> ReadHandIn(std::string_view body);

// The body that ReadHandIn reads back as this name and these vertices.
std::string WriteHandIn(std::string_view name, const std::vector<Vertex>& vertices);

} // namespace kurvano
