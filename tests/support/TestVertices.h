#pragma once
// Vertex sets for tests.

#include "curve/PlotState.h"

#include <initializer_list>

namespace kurvano::testing {

// A state with these vertices, in this table order, and nothing else set.
inline PlotState StateWith(std::initializer_list<Vertex> vertices) {
    PlotState state;
    SetVertices(state, {vertices.begin(), vertices.size()});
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

} // namespace kurvano::testing
