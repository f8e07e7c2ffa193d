#pragma once
// The comment lines at the head of a vertex file, kept so that saving the set
// again writes them back above the vertices.

#include "curve/PlotState.h"

#include <span>
#include <string>
#include <string_view>

namespace kurvano {

// The lines before the first vertex line that are comments, with the blank
// lines among them, each ended by LF (a CR before it goes); empty when the
// text starts without a comment line.
std::string LeadingComments(std::string_view text);

// The vertex text of the vertices under the given head in place of the
// standard comment line; the standard text when the head is empty.
std::string VertexTextWithHead(const std::string& head, std::span<const Vertex> vertices);

} // namespace kurvano
