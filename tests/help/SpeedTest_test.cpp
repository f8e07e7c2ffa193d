// The speed test's measurements driven by a fake tick clock.
#include "FakeTickClock.h"
#include "help/SpeedTest.h"
#include "support/TestVertices.h"

#include <gtest/gtest.h>
#include <vector>

namespace kurvano {
namespace {

using testing::StateWith;

constexpr std::uint32_t FiveHundredBeforeWrap = 0xFFFFFFFFU - 499U; // 2^32 - 500

TEST(SpeedTest, MeasurementEndsAtTheFirstReadingBeyondOneSecond) {
    struct Case {
        std::uint32_t Start;
        std::uint32_t Step;
        int ReadingsPerStep;
        std::int32_t Expected; // evaluations made
    };
    const Case cases[] = {
        {0, 1, 1, 1001},                     // 1 ... 1000 go on, 1001 ends
        {123456, 16, 1, 63},                 // 62 * 16 = 992 goes on, 1008 ends
        {7, 1, 3, 3003},                     // a tick every third reading
        {0, 1000, 1, 2},                     // exactly 1000 still goes on
        {0, 1001, 1, 1},                     // at least one evaluation
        {0, 0x80000000U, 1, 1},              // far beyond, however large
        {FiveHundredBeforeWrap, 1, 1, 1001}, // the count wraps inside the second
        {FiveHundredBeforeWrap, 16, 1, 63},  // ... at a coarse resolution
        {0xFFFFFFFFU, 1, 1, 1001},           // the very next reading wraps
        {0xFFFFFFFFU - 999U, 1, 1, 1001},    // the second ends exactly at 0
    };
    for (const Case& c : cases) {
        FakeTickClock clock(c.Start, c.Step, c.ReadingsPerStep);
        std::int32_t evaluations = 0;
        const std::int32_t count = CountEvaluations(
            [&] {
                ++evaluations;
                return 0.0;
            },
            clock);
        EXPECT_EQ(count, c.Expected) << "start " << c.Start << " step " << c.Step;
        EXPECT_EQ(count, evaluations) << "start " << c.Start;
        // One reading at the start, then one after every evaluation.
        EXPECT_EQ(clock.ReadingCount(), count + 1) << "start " << c.Start;
    }
}

struct Measured {
    InterpolationMethod Method;
    std::int32_t Count;
    std::int64_t ReadingsSoFar;
};

TEST(SpeedTest, ThreeMeasurementsInOrderEachReportedBeforeTheNextStarts) {
    // Start 500 ms before the tick count wraps: every measurement straddles
    // or follows the wrap, and each still lasts its full second.
    const PlotState state = StateWith({{30, 120}, {100, 200}, {205, 60}, {300, 240}, {380, 90}});
    NevilleTable neville;
    NewtonTable newton;
    BuildNewtonTable(state, newton);
    FakeTickClock clock(FiveHundredBeforeWrap, 1);

    std::vector<Measured> reports;
    const SpeedTestCounts counts =
        RunSpeedTest(state, neville, newton, clock, [&](InterpolationMethod m, std::int32_t n) {
            reports.push_back({m, n, clock.ReadingCount()});
        });

    EXPECT_EQ(counts.Lagrange, 1001);
    EXPECT_EQ(counts.Neville, 1001);
    EXPECT_EQ(counts.Newton, 1001);
    ASSERT_EQ(reports.size(), 3U);
    EXPECT_EQ(reports[0].Method, MethodLagrange);
    EXPECT_EQ(reports[1].Method, MethodNeville);
    EXPECT_EQ(reports[2].Method, MethodNewton);
    for (std::size_t i = 0; i < reports.size(); ++i) {
        EXPECT_EQ(reports[i].Count, 1001);
        // Reported right after its own last reading, before the next start.
        EXPECT_EQ(reports[i].ReadingsSoFar, static_cast<std::int64_t>(i + 1) * 1002);
    }
}

TEST(SpeedTest, SingleVertexAndFullTableStillGiveThreeCounts) {
    for (const PlotState& state : {StateWith({{205, 145}}), StateWith({{12, 20},
                                                                       {50, 270},
                                                                       {90, 30},
                                                                       {130, 250},
                                                                       {170, 15},
                                                                       {210, 275},
                                                                       {250, 40},
                                                                       {290, 260},
                                                                       {330, 11},
                                                                       {398, 279}})}) {
        NevilleTable neville;
        NewtonTable newton;
        BuildNewtonTable(state, newton);
        FakeTickClock clock(42, 7);
        const SpeedTestCounts counts = RunSpeedTest(state, neville, newton, clock, {});
        // 142 * 7 = 994 goes on, 143 * 7 = 1001 ends.
        EXPECT_EQ(counts.Lagrange, 143);
        EXPECT_EQ(counts.Neville, 143);
        EXPECT_EQ(counts.Newton, 143);
    }
}

} // namespace
} // namespace kurvano
