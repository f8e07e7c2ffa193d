#pragma once
// Small helpers to build vertex tables in tests.

#include "curve/PlotState.h"

#include <initializer_list>

namespace kurvano::test {

inline PlotState StateWith(std::initializer_list<Vertex> vertices) {
    PlotState state;
    int k = 0;
    for (const Vertex& v : vertices)
        state.Entry(++k) = v;
    state.VertexCount = static_cast<std::uint8_t>(k);
    return state;
}

// The ten-vertex zigzag: x = 10, 19, ..., 91, y alternately 10 and 280.
inline PlotState Zigzag() {
    PlotState state;
    for (int k = 1; k <= 10; ++k)
        state.Entry(k) = Vertex{10 + 9 * (k - 1), k % 2 == 1 ? 10 : 280};
    state.VertexCount = 10;
    return state;
}

inline PlotState StartupVertices() {
    return StateWith({{30, 189}, {133, 80}, {264, 190}, {285, 165}, {380, 200}});
}

} // namespace kurvano::test
