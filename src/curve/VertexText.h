#pragma once
// The vertex text form: plain UTF-8 text, one vertex a line, '#' starts a
// comment, blank lines allowed, LF or CRLF line ends, the last line end
// optional. A vertex line holds two whole numbers separated by a comma, a
// semicolon, blanks or a tab, optionally in parentheses: "50,100", "50, 100",
// "50;100", "50 100", "(50, 100)"; blanks around them do not count. The text
// is always written "X,Y", the form that also names a vertex on the command
// line. Reading checks every rule of the vertex set and either accepts the
// whole text or refuses it with a message that names the line and the rule.

#include "base/Result.h"
#include "curve/PlotState.h"

#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace kurvano {

// Limits of a vertex text: the whole text, and one line without its line end.
inline constexpr std::size_t MaxVertexTextBytes = 64 * 1024;
inline constexpr std::size_t MaxVertexLineBytes = 256;

// Vertices closer than this in x would share a sampler column.
inline constexpr std::int32_t MinVertexGap = 9;

// One vertex written "X,Y": two whole numbers in the digits 0-9 (no sign, no
// spaces, no exponent, within 32 bits) around one comma. Fails with why not.
Result<Vertex> ParseVertex(std::string_view text);

// The vertex-set rule that a further vertex would break.
enum class VertexRule {
    Kept,         // the vertex may join the set
    TooMany,      // the set holds ten already
    OutsideField, // outside 10 ... 400 x 10 ... 280
    TooClose,     // within 8 pixels in x of an earlier vertex
};
struct VertexRuleCheck {
    VertexRule Rule = VertexRule::Kept;
    std::size_t Neighbour = 0; // for TooClose: index into the earlier vertices
};

// Whether v may join the vertices accepted so far.
VertexRuleCheck CheckFurtherVertex(std::span<const Vertex> accepted, Vertex v);

// The rule in words, e.g. "outside the field 10 ... 400 x 10 ... 280".
std::string_view DescribeRule(VertexRule rule);

// The vertices of a vertex text in the order of the text, or why it is
// refused: "line 3: ...", or without a line for the text as a whole.
using VertexTextReading = Result<std::vector<Vertex>>;

// Reads a whole vertex text (the bytes of a file or a paste).
VertexTextReading ReadVertexText(std::string_view bytes);

// The text form of the vertices, in the order given: a comment line naming the
// form, then one "X,Y" line each, every line ended by LF.
std::string WriteVertexText(std::span<const Vertex> vertices);

} // namespace kurvano
