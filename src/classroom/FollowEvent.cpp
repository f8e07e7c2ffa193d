/*
 * Builds a server-sent event in two steps: FollowData writes the set and method as one line, and
 * FollowEvent puts it unescaped into the data field, so data must hold no line break.
 */
#include "classroom/FollowEvent.h"

namespace kurvano {

std::string FollowData(std::span<const Vertex> vertices, int method) {
    std::string data = "v=";
    for (std::size_t i = 0; i < vertices.size(); ++i) {
        if (i > 0)
            data += ';';
        data += std::to_string(vertices[i].X) + ',' + std::to_string(vertices[i].Y);
    }
    data += method == 1 ? "&m=neville" : "&m=lagrange";
    return data;
}

std::string FollowEvent(std::uint64_t id, const std::string& data, std::int64_t sentMs) {
    return ": sent " + std::to_string(sentMs) + "\nid: " + std::to_string(id) +
           "\nevent: set\ndata: " + data + "\n\n";
}

} // namespace kurvano
