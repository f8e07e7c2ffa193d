/*
 * Pins the random vertex generator to exact seeds and sets, then checks its general rules over
 * many seeds. A GeneratorSeed is passed by reference and advances with the draws, so repeating a
 * set means putting the seed back first. BeginStartUp sets the seed and count from which Losuj
 * then draws the start-up set, and ReseedFromClock replaces the seed with the time of day,
 * supplied here by a fixed clock.
 */
#include "curve/PlotState.h"
#include "curve/RandomVertices.h"

#include <gtest/gtest.h>
#include <vector>

namespace kurvano {
namespace {

TEST(RandomBelow, FirstDrawsFromKnownSeeds) {
    GeneratorSeed seed{1234};
    EXPECT_EQ(RandomBelow(seed, 330), 238u);
    // The draw is the new seed scaled to the limit: 3104595995 * 330 / 2^32 is about 238.5, cut to
    // 238.
    EXPECT_EQ(seed.Value, 3104595995u);

    // A zero seed does not get stuck: it moves on to 1, which still scales to 0 below 330.
    GeneratorSeed zero{0};
    EXPECT_EQ(RandomBelow(zero, 330), 0u);
    EXPECT_EQ(zero.Value, 1u);

    GeneratorSeed top{0xFFFFFFFFu};
    for (int i = 0; i < 1000; ++i)
        ASSERT_LT(RandomBelow(top, 130), 130u);
}

// Copies only the live entries, in table order, so leftovers beyond VertexCount do not disturb a
// comparison.
std::vector<Vertex> Entries(const PlotState& state) {
    return {state.VertexTable.begin(), state.VertexTable.begin() + state.VertexCount};
}

TEST(Losuj, StartupSetFromSeed1234) {
    PlotState state;
    GeneratorSeed seed{StartupSeed};
    Losuj(state, seed, 5);
    EXPECT_EQ(Entries(state),
              (std::vector<Vertex>{{30, 189}, {133, 80}, {264, 190}, {285, 165}, {380, 200}}));
    // The final seed fixes how much of the sequence the set used up; an extra or missing draw
    // would show here even if the vertices matched.
    EXPECT_EQ(seed.Value, 3977945500u);
}

// Whatever a run left (a drag, a hover, another seed), the start-up state
// leads to the start-up set; the vertex table itself is left to what follows.
TEST(BeginStartUp, ResetsTheStateTheStartupPictureIsDrawnFrom) {
    PlotState state;
    // Each field gets a value that differs from its start-up one, so a field that is not reset is
    // noticed.
    state.VertexCount = 9;
    state.SampleStep = 7;
    state.DragIndex = 3;
    state.HoverIndex = 2;
    state.ShownHoverIndex = ForceReadoutRewrite;
    GeneratorSeed seed{42};
    BeginStartUp(state, seed);
    EXPECT_EQ(seed.Value, StartupSeed);
    EXPECT_EQ(state.VertexCount, StartupVertexCount);
    EXPECT_EQ(state.SampleStep, 1);
    EXPECT_EQ(state.DragIndex, 0);
    EXPECT_EQ(state.HoverIndex, 0);
    EXPECT_EQ(state.ShownHoverIndex, 0);
    Losuj(state, seed, StartupVertexCount);
    EXPECT_EQ(Entries(state),
              (std::vector<Vertex>{{30, 189}, {133, 80}, {264, 190}, {285, 165}, {380, 200}}));
}

TEST(Losuj, CountsOneAndTen) {
    PlotState one;
    GeneratorSeed seed{StartupSeed};
    Losuj(one, seed, 1);
    // A single vertex is both first and last, and the last place wins: abscissa 380, not 30. Its
    // ordinate 189 is that of the first vertex in the larger sets.
    EXPECT_EQ(Entries(one), (std::vector<Vertex>{{380, 189}}));

    PlotState ten;
    seed.Value = StartupSeed;
    Losuj(ten, seed, 10);
    // The first four vertices equal those of the five-vertex set. The fifth keeps its ordinate 200
    // but is no longer last, so its abscissa is 228 instead of 380.
    EXPECT_EQ(Entries(ten), (std::vector<Vertex>{{30, 189},
                                                 {133, 80},
                                                 {264, 190},
                                                 {285, 165},
                                                 {228, 200},
                                                 {354, 120},
                                                 {194, 157},
                                                 {70, 156},
                                                 {56, 184},
                                                 {380, 178}}));
    // Losuj leaves the vertices in the order drawn, here 285 before 228; sorting is a separate
    // step.
    SortVertices(ten);
    std::vector<int> xs;
    for (const Vertex& v : Entries(ten))
        xs.push_back(v.X);
    EXPECT_EQ(xs, (std::vector<int>{30, 56, 70, 133, 194, 228, 264, 285, 354, 380}));
}

TEST(Losuj, CountIsLimitedAndOnlyTheSetIsWritten) {
    PlotState state;
    state.DragIndex = 3;
    state.HoverIndex = 2;
    state.ShownHoverIndex = 255;
    GeneratorSeed seed{StartupSeed};
    // Counts outside 1 to 10 are brought to the nearer limit: 0 gives 1 and 99 gives 10.
    Losuj(state, seed, 0);
    EXPECT_EQ(state.VertexCount, 1);
    Losuj(state, seed, 99);
    EXPECT_EQ(state.VertexCount, 10);
    EXPECT_EQ(state.DragIndex, 3);
    EXPECT_EQ(state.HoverIndex, 2);
    EXPECT_EQ(state.ShownHoverIndex, 255);
}

TEST(Losuj, EverySeedGivesAValidSet) {
    GeneratorSeed seed{987654321};
    // The seed carries on from round to round, so the rounds start from different points of the
    // sequence, and each count from 1 to 10 comes up 200 times.
    for (int round = 0; round < 2000; ++round) {
        PlotState state;
        const int count = 1 + round % 10;
        Losuj(state, seed, count);
        ASSERT_EQ(state.VertexCount, count);
        for (int i = 1; i <= count; ++i) {
            const Vertex v = state.Entry(i);
            ASSERT_TRUE(v.X >= 30 && v.X <= 380 && v.Y >= 80 && v.Y <= 209);
            // Comparing with earlier entries only covers each pair once. The gap matters beyond
            // looks: two equal abscissae would make the interpolation formulas divide by zero.
            for (int j = 1; j < i; ++j)
                ASSERT_GE(std::abs(v.X - state.Entry(j).X), 9);
        }
        // With one vertex the entry is the last one and has abscissa 380, so the left end is
        // checked from two vertices on.
        if (count >= 2) {
            ASSERT_EQ(state.Entry(1).X, 30);
        }
        ASSERT_EQ(state.Entry(count).X, 380);
    }
}

// Returns the same time on each call, which makes the seed predictable.
class FixedClock : public TimeOfDayClock {
public:
    explicit FixedClock(TimeOfDay t) : time_(t) {}
    TimeOfDay NowUtc() const override { return time_; }

private:
    TimeOfDay time_;
};

TEST(ReseedFromClock, MillisecondsSinceMidnightUtc) {
    GeneratorSeed seed;
    ReseedFromClock(seed, FixedClock({13, 45, 30, 250}));
    // 13 h, 45 min, 30 s and 250 ms are 46800000 + 2700000 + 30000 + 250 = 49530250.
    EXPECT_EQ(seed.Value, 49530250u);
    ReseedFromClock(seed, FixedClock({23, 59, 59, 999}));
    // The last millisecond of the day is the largest seed this can give, well inside 32 bits.
    EXPECT_EQ(seed.Value, 86399999u);
    ReseedFromClock(seed, FixedClock({0, 0, 0, 0}));
    EXPECT_EQ(seed.Value, 0u);
}

} // namespace
} // namespace kurvano
