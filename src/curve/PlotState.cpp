#include "curve/PlotState.h"

#include <algorithm>
#include <utility>

namespace kurvano {

namespace {

// Entries are searched over at most the table's capacity, whatever count says.
int SearchLimit(std::int32_t count) {
    return count < MaxVertices ? count : MaxVertices;
}

} // namespace

void SetVertices(PlotState& state, std::span<const Vertex> vertices) {
    const std::size_t count = std::min(vertices.size(), std::size_t{MaxVertices});
    std::copy_n(vertices.begin(), count, state.VertexTable.begin());
    state.VertexCount = static_cast<std::uint8_t>(count);
}

std::uint8_t VertexAt(const PlotState& state, std::int32_t x, std::int32_t y, std::int32_t count) {
    const int limit = SearchLimit(count);
    for (int k = 1; k <= limit; ++k) {
        const Vertex& v = state.Entry(k);
        // Compared in 64 bits so that a far-off pointer cannot overflow.
        const std::int64_t dx = std::int64_t{x} - v.X;
        const std::int64_t dy = std::int64_t{y} - v.Y;
        if (dx > -9 && dx < 9 && dy > -9 && dy < 9)
            return static_cast<std::uint8_t>(k);
    }
    return 0;
}

std::uint8_t VertexInColumn(const PlotState& state, std::int32_t x, std::int32_t count) {
    const int limit = SearchLimit(count);
    for (int k = 1; k <= limit; ++k) {
        const std::int64_t dx = std::int64_t{x} - state.Entry(k).X;
        if (dx > -9 && dx < 9)
            return static_cast<std::uint8_t>(k);
    }
    return 0;
}

void SortVertices(PlotState& state) {
    const int n = state.LiveCount();
    // The fixed exchange loop: every pair (i, j) with j < n is compared, in
    // order, with no early exit; DragIndex follows the entry it names.
    for (int i = 1; i <= n; ++i) {
        for (int j = 1; j <= n - 1; ++j) {
            if (state.Entry(j).X > state.Entry(i).X) {
                if (state.DragIndex == j)
                    state.DragIndex = static_cast<std::uint8_t>(i);
                else if (state.DragIndex == i)
                    state.DragIndex = static_cast<std::uint8_t>(j);
                std::swap(state.Entry(i), state.Entry(j));
            }
        }
    }
}

Vertex ClampDragPosition(const PlotState& state, int k, std::int32_t x, std::int32_t y) {
    // Callers pass a live entry; an entry number outside 1 ... n is treated as
    // the nearest live one, so no neighbour beyond the table is ever read.
    const int n = state.LiveCount();
    if (k > n)
        k = n;
    if (k < 1)
        k = 1;
    Vertex p{x, y};

    if (k <= 1) {
        if (p.X < FieldLeft)
            p.X = FieldLeft;
    } else {
        const std::int32_t lowest = state.Entry(k - 1).X + 9;
        if (p.X < lowest)
            p.X = lowest;
    }

    if (k >= n) {
        if (p.X > FieldRight)
            p.X = FieldRight;
    } else {
        const std::int32_t highest = state.Entry(k + 1).X - 9;
        if (p.X > highest)
            p.X = highest;
    }

    if (p.Y < FieldTop)
        p.Y = FieldTop;
    if (p.Y > FieldBottom)
        p.Y = FieldBottom;
    return p;
}

bool CanAddVertex(const PlotState& state, std::int32_t x, std::int32_t y) {
    return state.VertexCount < MaxVertices && VertexInColumn(state, x, state.VertexCount) == 0 &&
           x > FieldLeft + 1 && x < FieldRight && y > FieldTop && y < FieldBottom;
}

} // namespace kurvano
