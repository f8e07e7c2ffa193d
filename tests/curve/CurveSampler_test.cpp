/*
 * Runs SampleCurve on small fixed vertex sets and pins the polyline it writes, point by point.
 * Most tests go through Sample, which supplies fresh tables and returns the changed state, the
 * polyline and its length together; ExpectPoints then compares a run of consecutive places. Places
 * count from one, as PolylineLength does, and a test asserts the length before it reads points
 * near the end. The expected lengths follow from the abscissae 10 to 400: the regular samples,
 * plus vertices that fall between them, plus 400 itself when the step misses it.
 */
#include "curve/CurveSampler.h"
#include "support/TestVertices.h"

#include <gtest/gtest.h>
#include <vector>

namespace kurvano {
namespace {

using testing::StateWith;

// Keeps the state next to the polyline because sampling also changes the state: it sorts the
// vertices, moves DragIndex along and stores the step.
struct Sampled {
    PlotState state;
    CurvePolyline polyline;
    int length = 0;
    // Place c sits at index c - 1. Nothing checks the range here, and place 0 would turn into a
    // huge unsigned index, so callers must pass 1 or more.
    const Vertex& Point(int c) const { return polyline.Points[static_cast<std::size_t>(c - 1)]; }
};

// The state comes in by value, so the sorting done by SampleCurve reaches only the copy in the
// result and a caller can reuse one input for several methods.
Sampled Sample(PlotState state, InterpolationMethod method, std::uint8_t step) {
    Sampled s{state, {}, 0};
    NevilleTable neville;
    NewtonTable newton;
    SampleCurve(s.state, neville, newton, s.polyline, method, step);
    s.length = PolylineLength(s.polyline);
    return s;
}

// The list gives consecutive places starting at firstPlace. EXPECT rather than ASSERT lets one run
// report all its wrong points, each with its place.
void ExpectPoints(const Sampled& s, int firstPlace, std::initializer_list<Vertex> points) {
    int c = firstPlace;
    for (const Vertex& p : points) {
        EXPECT_EQ(s.Point(c), p) << "point " << c;
        ++c;
    }
}

TEST(SampleCurve, StartupPictureAtStepOne) {
    for (InterpolationMethod method : {MethodLagrange, MethodNeville}) {
        const Sampled s = Sample(testing::StartupVertices(), method, 1);
        // At step one the abscissae 10 to 400 give 400 - 10 + 1 = 391 points, so place c holds
        // abscissa c + 9.
        ASSERT_EQ(s.length, 391);
        ExpectPoints(s, 1, {{10, 377}, {11, 366}, {12, 354}, {13, 343}, {14, 332}, {15, 322}});
        ExpectPoints(s, 386,
                     {{395, 282}, {396, 289}, {397, 296}, {398, 303}, {399, 311}, {400, 318}});
        EXPECT_EQ(s.Point(392), (Vertex{0, 0}));
        // The five vertices themselves must lie on the curve: vertex 30 is at place 30 - 9 = 21,
        // vertex 133 at place 124, and so on.
        EXPECT_EQ(s.Point(21), (Vertex{30, 189}));
        EXPECT_EQ(s.Point(124), (Vertex{133, 80}));
        EXPECT_EQ(s.Point(255), (Vertex{264, 190}));
        EXPECT_EQ(s.Point(276), (Vertex{285, 165}));
        EXPECT_EQ(s.Point(371), (Vertex{380, 200}));
        std::int32_t lowest = INT32_MAX;
        for (int c = 1; c <= 391; ++c)
            lowest = std::min(lowest, s.Point(c).Y);
        EXPECT_EQ(lowest, 18);
        // The minimum is a flat run after rounding: ordinate 18 must appear at abscissae 81 to 89
        // and nowhere else, which fixes both edges of the run.
        for (int c = 1; c <= 391; ++c)
            EXPECT_EQ(s.Point(c).Y == 18, s.Point(c).X >= 81 && s.Point(c).X <= 89) << c;
        EXPECT_EQ(s.state.SampleStep, 1);
    }
    // Both methods give the same points.
    const Sampled a = Sample(testing::StartupVertices(), MethodLagrange, 1);
    const Sampled b = Sample(testing::StartupVertices(), MethodNeville, 1);
    // Compares the whole arrays, including the places after the last point.
    EXPECT_EQ(a.polyline.Points, b.polyline.Points);
}

TEST(SampleCurve, StepFiveSplicesVerticesBetweenSamples) {
    const PlotState forward = StateWith({{50, 100}, {133, 200}, {312, 150}});
    const PlotState reversed = StateWith({{312, 150}, {133, 200}, {50, 100}});
    // The reversed set must give the same picture, since the table is sorted before sampling.
    for (const PlotState& input : {forward, reversed}) {
        for (InterpolationMethod method : {MethodLagrange, MethodNeville}) {
            const Sampled s = Sample(input, method, 5);
            // Samples at 10, 15, ... 400 number 390 / 5 + 1 = 79. Vertices 133 and 312 fall
            // between samples and add two; vertex 50 is itself a sample and must not appear twice.
            ASSERT_EQ(s.length, 81);
            ExpectPoints(s, 1,
                         {{10, 24},
                          {15, 34},
                          {20, 45},
                          {25, 55},
                          {30, 64},
                          {35, 74},
                          {40, 83},
                          {45, 91},
                          {50, 100},
                          {55, 108}});
            ExpectPoints(s, 24, {{125, 194}, {130, 198}, {133, 200}, {135, 201}, {140, 205}});
            // Abscissa 305 is sample 60, but the spliced vertex 133 comes before it, so it stands
            // at place 61. After 312 the shift is two.
            ExpectPoints(s, 61, {{305, 159}, {310, 153}, {312, 150}, {315, 146}, {320, 139}});
            ExpectPoints(s, 79, {{390, 15}, {395, 4}, {400, -8}});
        }
    }
}

TEST(SampleCurve, StepFourLandsOnTheFieldEnd) {
    const Sampled s = Sample(StateWith({{100, 100}, {200, 150}, {398, 120}}), MethodLagrange, 4);
    // Samples run 10, 14, ... 398, which is 98 points; vertices 100 and 200 are off that grid and
    // 400 closes the curve, so 98 + 2 + 1 = 101. Vertex 398 coincides with the last regular
    // sample.
    ASSERT_EQ(s.length, 101);
    ExpectPoints(s, 98, {{390, 125}, {394, 122}, {398, 120}, {400, 119}});
}

TEST(SampleCurve, StepTwentyWithVerticesAtTheEnd) {
    const Sampled s = Sample(StateWith({{110, 100}, {390, 150}, {400, 120}}), MethodLagrange, 20);
    // Twenty samples from 10 to 390, then 400. The three vertices all coincide with points already
    // there, so none adds a place, not even the one on the closing point.
    ASSERT_EQ(s.length, 21);
    ExpectPoints(s, 1,
                 {{10, -334}, {30, -230}, {50, -134}, {70, -47}, {90, 31}, {110, 100}, {130, 161}});
    ExpectPoints(s, 18, {{350, 248}, {370, 203}, {390, 150}, {400, 120}});
}

TEST(SampleCurve, VertexAtTheLeftEndTakesThePlaceOfTheFirstSample) {
    const Sampled s = Sample(StateWith({{10, 50}, {200, 150}, {300, 120}}), MethodLagrange, 7);
    // There are 56 samples from 10 to 395, two spliced vertices (200 and 300) and the end point:
    // 59.
    ASSERT_EQ(s.length, 59);
    ExpectPoints(s, 1, {{10, 50}, {17, 57}, {24, 64}});
    ExpectPoints(s, 57, {{388, 46}, {395, 39}, {400, 33}});
}

TEST(SampleCurve, FarOffOrdinatesSaturateInsteadOfWrapping) {
    for (InterpolationMethod method : {MethodLagrange, MethodNeville}) {
        const Sampled s = Sample(testing::Zigzag(), method, 1);
        ASSERT_EQ(s.length, 391);
        EXPECT_EQ(s.Point(191), (Vertex{200, INT32_MAX}));
        EXPECT_EQ(s.Point(391), (Vertex{400, INT32_MAX}));
    }
}

TEST(SampleCurve, SortsTheTableAndKeepsTheDraggedVertex) {
    PlotState state = StateWith({{100, 100}, {200, 200}, {150, 100}});
    // The dragged vertex is the third entry, abscissa 150. Sorting moves it to second place, so
    // the index must follow it or the drag would jump to another vertex.
    state.DragIndex = 3;
    const Sampled s = Sample(state, MethodLagrange, 10);
    EXPECT_EQ(s.state.Entry(1).X, 100);
    EXPECT_EQ(s.state.Entry(2).X, 150);
    EXPECT_EQ(s.state.Entry(3).X, 200);
    EXPECT_EQ(s.state.DragIndex, 2);
    EXPECT_EQ(s.state.SampleStep, 10);
}

TEST(SampleCurve, RewritesEveryPointAndBuildsTheNewtonForm) {
    PlotState state = StateWith({{10, 10}, {20, 30}, {40, 50}});
    CurvePolyline polyline;
    // Fills the array with a value that is not zero, so that a place left unwritten after the new
    // curve's end shows up below.
    polyline.Points.fill(Vertex{7, 7});
    NevilleTable neville;
    NewtonTable newton;
    SampleCurve(state, neville, newton, polyline, MethodNeville, 20);
    // The Newton coefficients are expected although the curve is drawn with Neville's method.
    EXPECT_EQ(newton.Coefficients[2], -1.0 / 30.0);
    const int m = PolylineLength(polyline);
    for (int c = m + 1; c <= PolylineCapacity; ++c)
        ASSERT_EQ(polyline.Points[static_cast<std::size_t>(c - 1)], (Vertex{0, 0})) << c;
}

// A step of zero would not advance the abscissa, so the loop could not end; the length must equal
// that of step one.
TEST(SampleCurve, ZeroStepIsTakenAsOneAndEnds) {
    const Sampled s = Sample(testing::StartupVertices(), MethodLagrange, 0);
    EXPECT_EQ(s.length, 391);
}

} // namespace
} // namespace kurvano
