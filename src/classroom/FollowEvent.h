#pragma once
// What the classroom's followers receive: each finished change of the
// teacher's set as one server-sent event, numbered, whose data is the set
// and method in the page's own link form ("v=50,100;133,200&m=lagrange"),
// so that the page reads it with the reader it reads its links with. A
// comment line before it carries the teacher's clock in milliseconds, for
// measuring how long the change took to reach a follower; pages ignore it.

#include "curve/PlotState.h"

#include <cstdint>
#include <span>
#include <string>

namespace kurvano {

// "v=X,Y;X,Y&m=lagrange" (m=neville for method 1).
std::string FollowData(std::span<const Vertex> vertices, int method);

// The event's text, ended by the blank line that ends an event.
std::string FollowEvent(std::uint64_t id, const std::string& data, std::int64_t sentMs);

} // namespace kurvano
