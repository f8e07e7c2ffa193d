// A drag redraws on every pointer move: the renderer and the picture must
// not touch the heap. Every operator new is counted.

#include "curve/CurveSampler.h"
#include "curve/RandomVertices.h"
#include "picture/PlotPicture.h"
#include "picture/PositionReadout.h"
#include "render/PlotRenderer.h"
#include "support/AllocationCounter.h"

#include <gtest/gtest.h>

namespace kurvano {
namespace {

// Takes every call and keeps only a count, so that the renderer's own work
// is what is measured.
class CountingCanvas final : public Canvas, public ReadoutLabel {
public:
    void FillRect(std::int32_t, std::int32_t, std::int32_t, std::int32_t) override { ++Calls; }
    void SetPenColour(Colour) override { ++Calls; }
    void SetBrush(Colour, BrushStyle) override { ++Calls; }
    void MoveTo(std::int32_t, std::int32_t) override { ++Calls; }
    void LineTo(std::int32_t, std::int32_t) override { ++Calls; }
    void Ellipse(std::int32_t, std::int32_t, std::int32_t, std::int32_t) override { ++Calls; }
    void SetFontColour(Colour) override { ++Calls; }
    void TextOut(std::int32_t, std::int32_t, std::string_view text) override {
        Calls += static_cast<int>(text.size());
    }
    std::int32_t TextWidth(std::string_view text) const override {
        return static_cast<std::int32_t>(text.size()) * 6;
    }
    void SetText(std::string_view text) override { Calls += static_cast<int>(text.size()); }
    void SetLeft(std::int32_t) override { ++Calls; }
    void SetTop(std::int32_t) override { ++Calls; }

    int Calls = 0;
};

TEST(NoAllocation, RedrawStaysOffTheHeap) {
    PlotState state;
    GeneratorSeed seed{StartupSeed};
    Losuj(state, seed, 10);
    state.HoverIndex = 10;
    NevilleTable neville;
    NewtonTable newton;
    CurvePolyline polyline;
    SampleCurve(state, neville, newton, polyline, MethodLagrange, 1);
    PlotPicture picture;
    CountingCanvas counting;

    const long before = testing::HeapAllocations();
    RysujPole(counting, counting, state, true);
    WriteVec(counting, state);
    picture.SetBrush(clBlack, bsSolid);
    picture.FillRect(0, 0, PlotWidth, PlotHeight);
    picture.Ellipse(96, 46, 104, 54);
    DrawCurve(picture, polyline, MethodLagrange);
    DrawCurve(counting, polyline, MethodNeville);
    const long after = testing::HeapAllocations();

    EXPECT_EQ(after - before, 0);
    EXPECT_GT(counting.Calls, 400);
    // The counter itself works: a heap allocation is seen.
    auto* probe = new int(7);
    EXPECT_EQ(testing::HeapAllocations(), after + 1);
    delete probe;
}

TEST(NoAllocation, RepeatedRedrawOfThePictureStaysOffTheHeap) {
    // The signature's text is rendered once; every later redraw reuses it.
    PlotState state;
    GeneratorSeed seed{StartupSeed};
    Losuj(state, seed, 10);
    NevilleTable neville;
    NewtonTable newton;
    CurvePolyline polyline;
    PlotPicture picture;
    CountingCanvas readout;
    RysujPole(picture, readout, state, true);
    const QImage first = picture.Image().copy();

    const long before = testing::HeapAllocations();
    for (std::uint8_t step : {std::uint8_t{1}, std::uint8_t{10}})
        RedrawPlot(picture, readout, true, state, neville, newton, polyline, MethodNeville, step);
    RysujPole(picture, readout, state, true);
    const long after = testing::HeapAllocations();

    EXPECT_EQ(after - before, 0);
    EXPECT_EQ(picture.Image(), first);
}

TEST(NoAllocation, ARedrawThatLeavesTheReadoutAsItIsStaysOffTheHeap) {
    // Redraws while the pointer rests on a vertex: the readout keeps its text
    // and place, so neither the label nor the font is asked anything.
    PositionReadout readout;
    PlotState state;
    GeneratorSeed seed{StartupSeed};
    Losuj(state, seed, 10);
    state.HoverIndex = 3;
    NevilleTable neville;
    NewtonTable newton;
    CurvePolyline polyline;
    PlotPicture picture;
    const auto redraw = [&](std::uint8_t step) {
        RedrawPlot(picture, readout, true, state, neville, newton, polyline, MethodLagrange, step);
    };
    // The first sampling puts the table in order of X, and so moves vertex 3.
    redraw(1);
    redraw(1);
    const QRect place = readout.geometry();

    const long before = testing::HeapAllocations();
    redraw(1);
    redraw(10);
    const long after = testing::HeapAllocations();

    EXPECT_EQ(after - before, 0);
    EXPECT_EQ(readout.text().toStdString(), ReadoutText(3, state.Entry(3)).View());
    EXPECT_EQ(readout.geometry(), place);
}

} // namespace
} // namespace kurvano
