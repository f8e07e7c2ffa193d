/*
 * Writes a vertex set as the fragment of an address: ShareFragment sorts a copy, leaving the
 * caller's order alone, and ShareLink appends the result to the bare address.
 */
#include "session/ShareLink.h"

#include <algorithm>
#include <vector>

namespace kurvano {

std::string ShareFragment(std::span<const Vertex> vertices, InterpolationMethod method) {
    std::vector<Vertex> inOrder(vertices.begin(), vertices.end());
    // Equal X is settled by Y, so the same vertices give the same text in whatever order they
    // come.
    std::sort(inOrder.begin(), inOrder.end(), [](const Vertex& a, const Vertex& b) {
        return a.X < b.X || (a.X == b.X && a.Y < b.Y);
    });
    std::string out = "#v=";
    for (std::size_t i = 0; i < inOrder.size(); ++i) {
        if (i > 0)
            out += ';';
        out += std::to_string(inOrder[i].X) + ',' + std::to_string(inOrder[i].Y);
    }
    out += method == MethodLagrange ? "&m=lagrange" : "&m=neville";
    return out;
}

std::string ShareLink(std::string_view webAddress, std::span<const Vertex> vertices,
                      InterpolationMethod method) {
    // Without a '#', find returns npos and substr keeps the whole address.
    const std::string_view page = webAddress.substr(0, webAddress.find('#'));
    return std::string(page) + ShareFragment(vertices, method);
}

} // namespace kurvano
