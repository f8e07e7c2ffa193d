/*
 * Checks the extra curves and the upward-counting readout that a redraw can carry, by comparing
 * the canvas and label calls it makes as logs of text. Two helpers redraw the same three vertices,
 * one passing overlay settings and one leaving them out, so the plain log can be cut apart and its
 * pieces looked for in the other. Further checks call the sampler, the readout and the colour
 * functions directly.
 */
#include "RecordingCanvas.h"
#include "curve/OverlayValues.h"
#include "render/PlotOverlays.h"
#include "render/PlotRenderer.h"

#include <algorithm>
#include <cstdint>
#include <gtest/gtest.h>
#include <set>
#include <string>
#include <tuple>

namespace kurvano {
namespace {

using testing::CallLog;
using testing::RecordingCanvas;
using testing::RecordingLabel;

// X already ascends here, so sorting by X keeps the order, and the first vertex's Y of 100 is the
// constant expected of Newton sum 0.
const std::vector<Vertex> Arch{{50, 100}, {133, 200}, {312, 150}};

CallLog Redrawn(const PlotOverlays& overlays, std::uint8_t step) {
    PlotState state;
    SetVertices(state, Arch);
    NevilleTable neville;
    NewtonTable newton;
    CurvePolyline polyline;
    CallLog log;
    RecordingCanvas canvas(log);
    RecordingLabel label(log);
    RedrawPlot(canvas, label, true, state, neville, newton, polyline, MethodLagrange, step,
               overlays);
    return log;
}

// Leaves out the last argument, so that the default of RedrawPlot is what gets compared with an
// explicit {}.
CallLog RedrawnWithoutOverlays(std::uint8_t step) {
    PlotState state;
    SetVertices(state, Arch);
    NevilleTable neville;
    NewtonTable newton;
    CurvePolyline polyline;
    CallLog log;
    RecordingCanvas canvas(log);
    RecordingLabel label(log);
    RedrawPlot(canvas, label, true, state, neville, newton, polyline, MethodLagrange, step);
    return log;
}

TEST(PlotOverlays, OffTheRedrawIsThePlainOne) {
    for (const std::uint8_t step : {std::uint8_t{1}, std::uint8_t{7}, std::uint8_t{20}})
        EXPECT_EQ(Redrawn({}, step), RedrawnWithoutOverlays(step));
}

// With overlays on, the plain redraw's calls stand before and after them:
// the field first, the overlays, the curve last on top.
TEST(PlotOverlays, OnTheyLieBetweenTheFieldAndTheCurve) {
    const CallLog plain = RedrawnWithoutOverlays(7);
    const CallLog both = Redrawn({true, true}, 7);
    // The reverse search finds the last "pen aqua". Its base() points one past that call and the -
    // 1 steps back onto it, giving an index that also serves in the longer log, which begins the
    // same way. The plain log must hold such a call for the index to be valid.
    const auto curvePen =
        std::find(plain.rbegin(), plain.rend(), "pen aqua").base() - 1 - plain.begin();
    ASSERT_GT(both.size(), plain.size());
    EXPECT_TRUE(std::equal(plain.begin(), plain.begin() + curvePen, both.begin()));
    EXPECT_TRUE(std::equal(plain.begin() + curvePen, plain.end(),
                           both.end() - (plain.end() - (plain.begin() + curvePen))));
    // Three terms and two partial sums, each with a pen of its own (their
    // colours are told apart below).
    const auto overlayEnd = both.end() - (plain.end() - (plain.begin() + curvePen));
    EXPECT_EQ(std::count_if(both.begin() + curvePen, overlayEnd,
                            [](const std::string& call) { return call.rfind("pen ", 0) == 0; }),
              5);
}

// An overlay curve takes the sampler's abscissae without the vertices: at
// step 7 10, 17, ..., 395, then 400; its ordinates are the rounded values.
TEST(PlotOverlays, SampledAtTheSamplersAbscissae) {
    PlotState state;
    SetVertices(state, Arch);
    // SampleOverlay is handed a finished table, so the vertices are sorted first and the table is
    // built from that order.
    SortVertices(state);
    NewtonTable newton;
    BuildNewtonTable(state, newton);
    CurvePolyline polyline;
    SampleOverlay(state, newton, OverlayCurve::BasisTerm, 1, 7, polyline);
    // 10 + 55 * 7 = 395 makes 56 points, and 400 is one more. Step 20 below reaches 390 after 20
    // points, so 400 makes 21.
    ASSERT_EQ(PolylineLength(polyline), 57);
    EXPECT_EQ(polyline.Points[0].X, 10);
    EXPECT_EQ(polyline.Points[55].X, 395);
    EXPECT_EQ(polyline.Points[56].X, 400);
    for (int c = 0; c < 57; ++c) {
        const Vertex p = polyline.Points[static_cast<std::size_t>(c)];
        // The same term is index 1 for SampleOverlay, which counts from zero, and 2 for
        // LagrangeTermValue, which counts from one.
        EXPECT_EQ(p.Y, SaturateToInt32(RoundToInt64(LagrangeTermValue(state, 2, p.X))));
    }
    SampleOverlay(state, newton, OverlayCurve::NewtonSum, 0, 20, polyline);
    ASSERT_EQ(PolylineLength(polyline), 21);
    for (int c = 0; c < 21; ++c)
        EXPECT_EQ(polyline.Points[static_cast<std::size_t>(c)].Y, 100); // p_0 = y_0
}

// Counted upwards, the readout gives 289 - Y at the same place; the redraw
// with only that asked for draws the plain picture.
TEST(PlotOverlays, TheReadoutCountsUpwardsWhenAsked) {
    PlotState state;
    SetVertices(state, Arch);
    // HoverIndex counts from one, so 2 picks (133,200), and counted upwards its ordinate is 289 -
    // 200 = 89.
    state.HoverIndex = 2;
    CallLog screenLog;
    CallLog upLog;
    RecordingLabel screen(screenLog);
    RecordingLabel up(upLog);
    WriteVec(screen, state);
    WriteVec(up, state, true);
    EXPECT_EQ(screen.Text, "[2] (133,200)");
    EXPECT_EQ(up.Text, "[2] (133,89)");
    EXPECT_EQ(up.Top, screen.Top);

    const auto drawing = [](const CallLog& log) {
        CallLog calls;
        for (const std::string& call : log)
            if (call.rfind("label ", 0) != 0)
                calls.push_back(call);
        return calls;
    };
    PlotOverlays upwards;
    upwards.UpwardsReadout = true;
    EXPECT_EQ(drawing(Redrawn(upwards, 7)), drawing(RedrawnWithoutOverlays(7)));
}

TEST(PlotOverlays, ColoursAreDistinctFaintAndNotTheCurves) {
    std::set<std::tuple<int, int, int>> seen;
    for (int k = 0; k < MaxVertices; ++k) {
        const Colour c = BasisTermColour(k);
        seen.insert({c.R, c.G, c.B});
        EXPECT_LE(std::max({c.R, c.G, c.B}), 170) << k;
        EXPECT_NE(c, clGray);
    }
    // The set drops repeats, so it reaches full size only if no two terms share a colour.
    EXPECT_EQ(seen.size(), static_cast<std::size_t>(MaxVertices));
    EXPECT_NE(NewtonSumColour(0), BasisTermColour(0));
}

} // namespace
} // namespace kurvano
