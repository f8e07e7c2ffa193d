/*
 * Checks the rules of the vertex table in PlotState: filling it, finding a vertex under the
 * pointer, sorting, and limiting where a vertex may be dragged or added. The tests build a small
 * state, call one function on it and compare the returned value or the table left behind. Entries
 * count from 1, so 0 stands for no vertex, both as a search result and as a drag index. The
 * distances belong together: a hit box reaches 8 pixels to each side, and dragging and adding keep
 * vertices at least 9 apart, so no vertex lies in the box of another.
 */
#include "curve/PlotState.h"
#include "support/TestVertices.h"

#include <gtest/gtest.h>
#include <vector>

namespace kurvano {
namespace {

using testing::StateWith;

TEST(SetVertices, ReplacesTheTableAndCountAndNothingElse) {
    PlotState state = testing::Zigzag();
    // These fields get values of their own first, so that a SetVertices that resets the whole
    // state would be noticed.
    state.SampleStep = 7;
    state.DragIndex = 3;
    state.HoverIndex = 2;
    state.ShownHoverIndex = ForceReadoutRewrite;
    const Vertex three[] = {{300, 40}, {50, 60}, {200, 250}};
    SetVertices(state, three);
    EXPECT_EQ(state.VertexCount, 3);
    EXPECT_EQ(state.Entry(1), (Vertex{300, 40}));
    EXPECT_EQ(state.Entry(2), (Vertex{50, 60}));
    EXPECT_EQ(state.Entry(3), (Vertex{200, 250}));
    EXPECT_EQ(state.SampleStep, 7);
    EXPECT_EQ(state.DragIndex, 3);
    EXPECT_EQ(state.HoverIndex, 2);
    EXPECT_EQ(state.ShownHoverIndex, ForceReadoutRewrite);

    // An empty list is valid and empties the table.
    SetVertices(state, {});
    EXPECT_EQ(state.VertexCount, 0);
}

TEST(SetVertices, TakesNoMoreThanTheTableHolds) {
    std::vector<Vertex> eleven;
    for (int k = 0; k < 11; ++k)
        eleven.push_back({20 + 30 * k, 100});
    PlotState state;
    // The first ten are kept in their order and the eleventh is dropped, so the last entry equals
    // eleven[9].
    SetVertices(state, eleven);
    EXPECT_EQ(state.VertexCount, MaxVertices);
    EXPECT_EQ(state.Entry(MaxVertices), eleven[MaxVertices - 1]);
}

TEST(VertexAt, HitBoxIsSeventeenPixelsSquare) {
    const PlotState state = StateWith({{100, 50}});
    struct Case {
        int x, y, expected;
    };
    // Eight pixels to each side and the centre make 17, with both limits inside: 92 and 108 hit,
    // 91 and 109 miss.
    for (const Case c : {Case{108, 58, 1},
                         {92, 42, 1},
                         {100, 50, 1},
                         {109, 50, 0},
                         {91, 50, 0},
                         {100, 59, 0},
                         {100, 41, 0}}) {
        EXPECT_EQ(VertexAt(state, c.x, c.y, 1), c.expected) << c.x << "," << c.y;
    }
}

// The boxes cover 92 to 108 and 101 to 117. 105 lies in both and goes to entry 1; 112 lies only in
// the second.
TEST(VertexAt, OverlappingBoxesGoToTheLowerEntry) {
    const PlotState state = StateWith({{100, 50}, {109, 50}});
    EXPECT_EQ(VertexAt(state, 105, 50, 2), 1);
    EXPECT_EQ(VertexAt(state, 112, 50, 2), 2);
}

// The last argument limits the search to that many entries. Zero or a negative number searches
// none, even with the pointer right on a vertex.
TEST(VertexAt, SearchesOnlyTheGivenLeadingEntries) {
    const PlotState state = StateWith({{100, 50}, {200, 50}});
    EXPECT_EQ(VertexAt(state, 200, 50, 1), 0);
    EXPECT_EQ(VertexAt(state, 100, 50, 0), 0);
    EXPECT_EQ(VertexAt(state, 100, 50, -3), 0);
    EXPECT_EQ(VertexInColumn(state, 100, 0), 0);
}

// INT32_MIN - 10 does not fit 32 bits, so a distance taken in that width would overflow; pointers
// this far off must count as a miss.
TEST(VertexAt, FarOffPointerDoesNotWrapAround) {
    const PlotState state = StateWith({{10, 10}});
    EXPECT_EQ(VertexAt(state, INT32_MIN, INT32_MIN, 1), 0);
    EXPECT_EQ(VertexAt(state, INT32_MAX, 10, 1), 0);
    EXPECT_EQ(VertexInColumn(state, INT32_MIN, 1), 0);
}

TEST(VertexInColumn, ColumnIgnoresTheOrdinate) {
    const PlotState state = StateWith({{100, 50}});
    for (int x : {92, 100, 108})
        EXPECT_EQ(VertexInColumn(state, x, 1), 1) << x;
    for (int x : {91, 109})
        EXPECT_EQ(VertexInColumn(state, x, 1), 0) << x;
}

struct SortCase {
    std::initializer_list<int> before;
    int dragBefore;
    int dragAfter;
};

// Tracing the last case: entry 4 holds 133, the order becomes 30, 133, 264, 285, 380, and the drag
// index must change to 2. An index of 0 stays 0.
TEST(SortVertices, OrdersByXAndDragIndexFollowsItsVertex) {
    for (const SortCase c : {SortCase{{300, 200, 100}, 3, 1},
                             {{100, 200, 150}, 3, 2},
                             {{100, 200, 300}, 2, 2},
                             {{100, 200, 300}, 0, 0},
                             {{380, 30, 264, 133, 285}, 1, 5},
                             {{380, 30, 264, 133, 285}, 4, 2}}) {
        PlotState state;
        int k = 0;
        // y is made from x, so a sort that moved one without the other shows up below.
        for (int x : c.before)
            state.Entry(++k) = Vertex{x, x / 2};
        state.VertexCount = static_cast<std::uint8_t>(k);
        state.DragIndex = static_cast<std::uint8_t>(c.dragBefore);
        const Vertex dragged = c.dragBefore ? state.Entry(c.dragBefore) : Vertex{};

        SortVertices(state);

        for (int i = 1; i < k; ++i)
            EXPECT_LT(state.Entry(i).X, state.Entry(i + 1).X);
        for (int i = 1; i <= k; ++i)
            EXPECT_EQ(state.Entry(i).Y, state.Entry(i).X / 2) << "coordinates stay paired";
        EXPECT_EQ(state.DragIndex, c.dragAfter);
        if (c.dragAfter) {
            EXPECT_EQ(state.Entry(c.dragAfter), dragged);
        }
    }
}

TEST(SortVertices, LeavesEntriesBeyondTheCountAlone) {
    PlotState state = StateWith({{300, 1}, {100, 2}});
    // With x = 50 this entry would come first if the sort went past the count of 2.
    state.Entry(3) = Vertex{50, 3};
    SortVertices(state);
    EXPECT_EQ(state.Entry(1), (Vertex{100, 2}));
    EXPECT_EQ(state.Entry(2), (Vertex{300, 1}));
    EXPECT_EQ(state.Entry(3), (Vertex{50, 3}));
}

TEST(ClampDragPosition, KeepsTheVertexInTheFieldAndAwayFromNeighbours) {
    const PlotState state = StateWith({{100, 100}, {200, 100}, {300, 100}});
    struct Case {
        int k, x, expectedX;
    };
    // A neighbour's limit is its x plus or minus 9: entry 2 may move from 109 to 291. The first
    // and last entries have the field's end, 10 or 400, on their open side.
    for (const Case c : {Case{2, 50, 109},
                         {2, 295, 291},
                         {2, 150, 150},
                         {1, -50, 10},
                         {1, 195, 191},
                         {3, 205, 209},
                         {3, 500, 400},
                         {1, 10, 10},
                         {3, 400, 400}}) {
        EXPECT_EQ(ClampDragPosition(state, c.k, c.x, 100).X, c.expectedX) << c.k << " " << c.x;
    }
    for (int k = 1; k <= 3; ++k) {
        EXPECT_EQ(ClampDragPosition(state, k, 200, -20).Y, 10);
        EXPECT_EQ(ClampDragPosition(state, k, 200, 400).Y, 280);
        EXPECT_EQ(ClampDragPosition(state, k, 200, 150).Y, 150);
    }
}

TEST(ClampDragPosition, SingleVertexIsHeldWithinTheFieldEnds) {
    // With no neighbours, only the field's ends limit x, and the extreme integers must not
    // overflow on the way.
    const PlotState state = StateWith({{200, 150}});
    EXPECT_EQ(ClampDragPosition(state, 1, INT32_MIN, INT32_MIN), (Vertex{10, 10}));
    EXPECT_EQ(ClampDragPosition(state, 1, INT32_MAX, INT32_MAX), (Vertex{400, 280}));
}

// Limits come from live entries only: with k too high, the lowest x is 100 + 9 = 109; with k too
// low, the highest is 200 - 9 = 191.
TEST(ClampDragPosition, EntryOutsideTheLiveOnesReadsNoStaleNeighbour) {
    PlotState state = StateWith({{100, 100}, {200, 100}});
    state.Entry(3) = Vertex{150, 100}; // stale, not live
    // Treated as the last live entry: bounded by entry 1 and the field's end.
    EXPECT_EQ(ClampDragPosition(state, 3, 500, 100).X, 400);
    EXPECT_EQ(ClampDragPosition(state, 10, 50, 100).X, 109);
    // Below 1, as the first: bounded by the field's start and entry 2.
    for (int k : {0, -5}) {
        EXPECT_EQ(ClampDragPosition(state, k, 500, 100).X, 191) << k;
        EXPECT_EQ(ClampDragPosition(state, k, -50, 100).X, 10) << k;
    }
}

TEST(CanAddVertex, AddAreaAndSeparation) {
    const PlotState state = StateWith({{200, 150}});
    struct Case {
        int x, y;
        bool expected;
    };
    // New vertices fit at x 12 to 399 and y 11 to 279, narrower than the field a drag may use. The
    // distance to others counts in x alone: 208 is refused at y = 20 although the vertex is at y =
    // 150.
    for (const Case c : {Case{11, 100, false},
                         {12, 100, true},
                         {399, 100, true},
                         {400, 100, false},
                         {100, 10, false},
                         {100, 11, true},
                         {100, 279, true},
                         {100, 280, false},
                         {192, 100, false},
                         {191, 100, true},
                         {208, 20, false},
                         {209, 20, true}}) {
        EXPECT_EQ(CanAddVertex(state, c.x, c.y), c.expected) << c.x << "," << c.y;
    }
}

TEST(CanAddVertex, RefusedWithTenVertices) {
    PlotState state = testing::Zigzag();
    EXPECT_FALSE(CanAddVertex(state, 300, 100));
    // Only the count is lowered, so the same place is now accepted because there is room for a
    // tenth.
    state.VertexCount = 9;
    EXPECT_TRUE(CanAddVertex(state, 300, 100));
}

} // namespace
} // namespace kurvano
