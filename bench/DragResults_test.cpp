// The painted drag table: best spans, ratios to the minimal widget, the
// median of the pairs, the painted moves of all spans.

#include "DragResults.h"

#include <gtest/gtest.h>
#include <ostream>
#include <string>
#include <vector>

namespace kurvano::bench {
namespace {

SpanFigures Span(double program, double server = 0, int moves = 200, int painted = 200) {
    return {program, server, moves, painted};
}

struct PairsCase {
    const char* Name;
    std::vector<std::pair<double, double>> ProgramAndFloor; // CPU per move, in order
    double Ratio;
    double Paired;
};

void PrintTo(const PairsCase& c, std::ostream* out) {
    *out << c.Name;
}

class DragResultsRatios : public testing::TestWithParam<PairsCase> {};

TEST_P(DragResultsRatios, BestOverBestAndTheMedianOfThePairs) {
    const PairsCase& c = GetParam();
    DragResults results;
    for (const auto& [program, floor] : c.ProgramAndFloor)
        results.Add("drag", Span(program), Span(floor));
    const std::vector<DragRow> rows = results.Rows();
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_DOUBLE_EQ(rows[0].Ratio, c.Ratio);
    EXPECT_DOUBLE_EQ(rows[0].Paired, c.Paired);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DragResultsRatios,
    testing::Values(PairsCase{"OnePair", {{300, 200}}, 1.5, 1.5},
                    // The best program span (260) is not the one beside the
                    // best floor (200); the pairs' ratios are 1.5, 1.04, 2.
                    PairsCase{"OddCount", {{300, 200}, {260, 250}, {420, 210}}, 1.3, 1.5},
                    // The mean of the middle two: 1.5 and 1.
                    PairsCase{"EvenCount", {{300, 200}, {220, 220}}, 1.1, 1.25},
                    // A floor span that measured nothing (its process gone)
                    // is neither the best floor nor a pair.
                    PairsCase{"AFloorOfNothing", {{300, 0}, {330, 300}}, 1.0, 1.1}),
    [](const testing::TestParamInfo<PairsCase>& param) { return std::string(param.param.Name); });

TEST(DragResults, TheBestSpanKeepsItsOwnServerFigureAndEveryRowTheFloorOfAllCases) {
    DragResults results;
    results.Add("lagrange", Span(300, 90), Span(250, 70));
    results.Add("lagrange", Span(280, 120), Span(260, 60));
    results.Add("neville", Span(350, 100), Span(200, 80));

    const DragRow floor = results.Floor();
    EXPECT_DOUBLE_EQ(floor.Best.ProgramMicroseconds, 200);
    EXPECT_DOUBLE_EQ(floor.Best.ServerMicroseconds, 80);
    EXPECT_EQ(floor.Moves, 600);

    const std::vector<DragRow> rows = results.Rows();
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].Name, "lagrange"); // in the order first added
    EXPECT_DOUBLE_EQ(rows[0].Best.ProgramMicroseconds, 280);
    EXPECT_DOUBLE_EQ(rows[0].Best.ServerMicroseconds, 120); // not the lowest, 90
    EXPECT_EQ(rows[0].Moves, 400);
    EXPECT_DOUBLE_EQ(rows[0].Ratio, 1.4); // over neville's floor span, the best of all
    EXPECT_EQ(rows[1].Name, "neville");
}

TEST(DragResults, AMoveUnpaintedOnEitherSideIsFound) {
    DragResults painted;
    painted.Add("drag", Span(300), Span(200));
    EXPECT_FALSE(painted.AnyUnpainted());

    DragResults programMissed;
    programMissed.Add("drag", Span(300), Span(200));
    programMissed.Add("drag", Span(300, 0, 200, 199), Span(200));
    EXPECT_TRUE(programMissed.AnyUnpainted());
    EXPECT_EQ(programMissed.Rows()[0].PaintedMoves, 399);

    DragResults floorMissed;
    floorMissed.Add("drag", Span(300), Span(200, 0, 200, 150));
    EXPECT_TRUE(floorMissed.AnyUnpainted());
}

} // namespace
} // namespace kurvano::bench
