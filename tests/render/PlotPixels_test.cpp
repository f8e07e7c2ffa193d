// The renderer on the real plot picture: the pixels of the field, the
// markers, the signature and the curve.

#include "TestPolyline.h"
#include "curve/CurveSampler.h"
#include "curve/RandomVertices.h"
#include "picture/PlotPicture.h"
#include "picture/PositionReadout.h"
#include "render/PlotRenderer.h"
#include "support/DiamondLine.h"
#include "support/TestVertices.h"

#include <gtest/gtest.h>
#include <limits>
#include <set>
#include <utility>

namespace kurvano {
namespace {

using testing::PolylineOf;
using testing::StateWith;

// Alpha is dropped, so a test compares only red, green and blue with the palette constants. The
// coordinates must lie on the surface, which is why the scans stop at PlotWidth and PlotHeight and
// curve points are checked before they are read.
Colour PixelAt(const PlotPicture& picture, int x, int y) {
    const QRgb rgb = picture.Image().pixel(x, y);
    return {static_cast<std::uint8_t>(qRed(rgb)), static_cast<std::uint8_t>(qGreen(rgb)),
            static_cast<std::uint8_t>(qBlue(rgb))};
}

// Gives the expected grid by arithmetic: columns at x = 10, 40, ..., 400 and rows at y = 10, 40,
// ..., 280. A line leaves its end pixel unpainted, so columns stop at y = 279 and rows at x = 399.
// The corner (400, 280) is the end of both its lines and stays black, while (400, 10) is grey
// because a column starts there.
bool OnGrid(int x, int y) {
    const bool vertical = x >= 10 && x <= 400 && (x - 10) % 30 == 0 && y >= 10 && y <= 279;
    const bool horizontal = y >= 10 && y <= 280 && (y - 10) % 30 == 0 && x >= 10 && x <= 399;
    return vertical || horizontal;
}

// The seed is a local that starts from the same value on each call, which keeps the draw
// repeatable and lets the tests check exact lengths and pixels.
PlotState StartupState() {
    PlotState state;
    GeneratorSeed seed{StartupSeed};
    Losuj(state, seed, 5);
    return state;
}

// GoogleTest builds a new fixture for each test, so no picture carries over. Within one test the
// picture is reused: RysujPole fills the whole surface first, which wipes the curve of the
// previous case.
class PlotPixels : public ::testing::Test {
protected:
    void Field(PlotState& state) { RysujPole(picture, readout, state, true); }

    // The field, then the curve of the state sampled at the step.
    CurvePolyline FieldAndCurve(PlotState state, InterpolationMethod method, std::uint8_t step) {
        NevilleTable neville;
        NewtonTable newton;
        CurvePolyline polyline;
        // RedrawPlot works on this function's own copy of the state, so a table of cases can stay
        // const. The polyline is handed back so that a test can derive the expected pixels from
        // the same points that were drawn.
        RedrawPlot(picture, readout, true, state, neville, newton, polyline, method, step);
        return polyline;
    }

    PositionReadout readout;
    PlotPicture picture;
};

TEST_F(PlotPixels, FieldIsBlackWithTheGreyGridAndTheSignatureOnOpaqueCells) {
    PlotState empty;
    Field(empty);

    EXPECT_EQ(PixelAt(picture, 400, 280), clBlack);
    EXPECT_EQ(PixelAt(picture, 400, 10), clGray);
    EXPECT_EQ(PixelAt(picture, 10, 280), clGray);

    // The cell is measured with the picture's own font metrics, so the check holds whatever the
    // width and height of the glyphs.
    const int cellRight = SignatureLeft + picture.TextWidth(Signature);
    const int cellBottom = SignatureTop + picture.FontHeight();
    int glyphPixels = 0;
    for (int y = 0; y < PlotHeight; ++y) {
        for (int x = 0; x < PlotWidth; ++x) {
            const Colour c = PixelAt(picture, x, y);
            const bool inCell =
                x >= SignatureLeft && x < cellRight && y >= SignatureTop && y < cellBottom;
            if (inCell) {
                // Any third colour here would mean that the grid shows through the cell or that
                // glyph edges are smoothed. ASSERT ends the scan at the first wrong pixel instead
                // of reporting thousands.
                ASSERT_TRUE(c == clBlack || c == clWhite) << x << "," << y;
                glyphPixels += c == clWhite;
            } else {
                ASSERT_EQ(c, OnGrid(x, y) ? clGray : clBlack) << x << "," << y;
            }
        }
    }
    // A loose lower bound, since glyph shapes depend on the font; it rules out a cell left blank.
    EXPECT_GT(glyphPixels, 20);
    EXPECT_TRUE(readout.text().isEmpty());
}

// '#' yellow outline, '.' black: the 8 x 8 marker box from (X - 4, Y - 4).
constexpr const char* Ring[8] = {
    "  ####  ", " #....# ", "#......#", "#......#", "#......#", "#......#", " #....# ", "  ####  ",
};

// Checks a marker against Ring for the vertex (cx, cy). The box is not centred: it covers cx - 4
// to cx + 3, so (100, 50) takes columns 96 to 103. At the blank corners the field shows through,
// grid or signature, so the only demand there is that the pixel is not yellow.
void ExpectRingAt(const PlotPicture& picture, int cx, int cy) {
    for (int row = 0; row < 8; ++row) {
        for (int col = 0; col < 8; ++col) {
            const int x = cx - 4 + col;
            const int y = cy - 4 + row;
            const char want = Ring[row][col];
            const Colour got = PixelAt(picture, x, y);
            if (want == '#')
                EXPECT_EQ(got, clYellow) << x << "," << y;
            else if (want == '.')
                EXPECT_EQ(got, clBlack) << x << "," << y;
            else
                EXPECT_NE(got, clYellow) << x << "," << y;
        }
    }
    // Walks the one-pixel frame just outside the box, columns cx - 5 and cx + 4 and rows cy - 5
    // and cy + 4, to catch a ring that is a pixel too large or shifted.
    for (int d = -5; d <= 4; ++d) {
        EXPECT_NE(PixelAt(picture, cx - 5, cy + d), clYellow);
        EXPECT_NE(PixelAt(picture, cx + 4, cy + d), clYellow);
        EXPECT_NE(PixelAt(picture, cx + d, cy - 5), clYellow);
        EXPECT_NE(PixelAt(picture, cx + d, cy + 4), clYellow);
    }
}

TEST_F(PlotPixels, MarkersAreYellowRingsWithBlackCentresOverGridAndSignature) {
    PlotState state = StateWith({{100, 50}, {20, 265}});
    Field(state);

    ExpectRingAt(picture, 100, 50); // the grid column x = 100 runs under it
    ExpectRingAt(picture, 20, 265); // on the signature's cells, glyphs covered

    // The signature is still there beside the marker.
    int glyphPixels = 0;
    // The marker at x = 20 covers columns 16 to 23, so counting starts at 24 and sees only glyphs
    // it could not have hidden.
    for (int y = SignatureTop; y < SignatureTop + picture.FontHeight(); ++y)
        for (int x = 24; x < SignatureLeft + picture.TextWidth(Signature); ++x)
            glyphPixels += PixelAt(picture, x, y) == clWhite;
    EXPECT_GT(glyphPixels, 5);
}

// The boxes span x = 96 to 103 and x = 100 to 107, so they overlap in four columns. Painting in
// the opposite order would swap the two colours checked below.
TEST_F(PlotPixels, LaterMarkersCoverEarlierOnes) {
    PlotState state = StateWith({{100, 50}, {104, 50}});
    Field(state);
    // x = 103 is the first marker's ring and inside the second; x = 100 the
    // other way round.
    EXPECT_EQ(PixelAt(picture, 103, 50), clBlack);
    EXPECT_EQ(PixelAt(picture, 100, 50), clYellow);
}

TEST_F(PlotPixels, EveryCurvePointButTheLastIsPaintedInTheMethodsColour) {
    for (const InterpolationMethod method : {MethodLagrange, MethodNeville}) {
        // The unary plus promotes the value to an integer, so the trace shows a number.
        SCOPED_TRACE(+method);
        PlotState state = StartupState();
        NevilleTable neville;
        NewtonTable newton;
        CurvePolyline polyline;
        Field(state);
        SampleCurve(state, neville, newton, polyline, method, 1);
        DrawCurve(picture, polyline, method);

        const Colour colour = method == MethodLagrange ? clAqua : clLime;
        const int length = PolylineLength(polyline);
        ASSERT_EQ(length, 391);
        int painted = 0;
        // Stops one short of the length because a line does not paint its end: each point is lit
        // as the start of the segment that leaves it, and the last point has none.
        for (int k = 0; k + 1 < length; ++k) {
            const Vertex p = polyline.Points[static_cast<std::size_t>(k)];
            if (p.Y >= 0 && p.Y < PlotHeight) {
                EXPECT_EQ(PixelAt(picture, p.X, p.Y), colour) << "point " << k + 1;
                ++painted;
            }
        }
        // Points above or below the surface are skipped, so this makes sure that most of the 390
        // candidates were really compared.
        EXPECT_GT(painted, 350);
        // The drawing state the next handler finds.
        EXPECT_EQ(picture.PenColour(), colour);
        // DrawCurve changes only the pen; the brush and the font colour are still those RysujPole
        // set.
        EXPECT_EQ(picture.BrushColour(), clBlack);
        EXPECT_EQ(picture.CurrentBrushStyle(), bsSolid);
        EXPECT_EQ(picture.FontColour(), clWhite);
    }
}

// Every segment of a curve lights the pixels of the diamond rule, the ties
// included: at Precision 2 the rising curve through (10, 210) and (400, 15)
// runs from (46, 192) to (48, 191), where the exact line is at y = 191.5
// over x = 47; the start-up set is drawn at the drag Precision of 10.
TEST_F(PlotPixels, CurveSegmentsLightTheDiamondPixels) {
    struct Case {
        PlotState state;
        InterpolationMethod method;
        std::uint8_t step;
    };
    const Case cases[] = {
        {StateWith({{10, 210}, {400, 15}}), MethodLagrange, 2},
        {StartupState(), MethodLagrange, 10},
        {StartupState(), MethodNeville, 10},
        {StartupState(), MethodLagrange, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "step " << +c.step << " method " << +c.method);
        const CurvePolyline polyline = FieldAndCurve(c.state, c.method, c.step);
        testing::PixelSet want;
        const int length = PolylineLength(polyline);
        for (int k = 0; k + 1 < length; ++k) {
            const Vertex a = polyline.Points[static_cast<std::size_t>(k)];
            const Vertex b = polyline.Points[static_cast<std::size_t>(k + 1)];
            // Neighbouring segments may share pixels, and the set keeps each once. DiamondLine is
            // given the surface size, so parts of a curve outside the picture are not expected.
            want.merge(testing::DiamondLine(a.X, a.Y, b.X, b.Y, PlotWidth, PlotHeight));
        }
        testing::PixelSet lit;
        // Field, grid, signature and markers use other colours, so collecting the curve's colour
        // finds the curve alone. Comparing whole sets reports stray pixels as well as missing
        // ones.
        for (int y = 0; y < PlotHeight; ++y)
            for (int x = 0; x < PlotWidth; ++x)
                if (PixelAt(picture, x, y) == CurveColour(c.method))
                    lit.insert({x, y});
        EXPECT_EQ(lit, want);
    }

    // The line falls half a pixel per column, so with a step of 2 point k is (10 + 2k, 210 - k),
    // which gives (46, 192) for k = 18. The tie at x = 47 must go to the smaller y.
    const CurvePolyline example =
        FieldAndCurve(StateWith({{10, 210}, {400, 15}}), MethodLagrange, 2);
    ASSERT_EQ(example.Points[18], (Vertex{46, 192}));
    ASSERT_EQ(example.Points[19], (Vertex{48, 191}));
    EXPECT_EQ(PixelAt(picture, 47, 191), clAqua);
    EXPECT_EQ(PixelAt(picture, 47, 192), clBlack);
}

TEST_F(PlotPixels, TheLastPointOfTheCurveIsNotPainted) {
    PlotState empty;
    Field(empty);
    DrawCurve(picture, PolylineOf({{10, 100}, {399, 100}, {400, 100}}), MethodLagrange);
    EXPECT_EQ(PixelAt(picture, 399, 100), clAqua);
    // Grey, not black, because the grid column x = 400 runs through this point and the curve must
    // leave it alone.
    EXPECT_EQ(PixelAt(picture, 400, 100), clGray);

    // A sampled curve ending on the surface at (400, 33).
    PlotState state = StateWith({{10, 50}, {200, 150}, {300, 120}});
    NevilleTable neville;
    NewtonTable newton;
    CurvePolyline polyline;
    Field(state);
    SampleCurve(state, neville, newton, polyline, MethodLagrange, 7);
    ASSERT_EQ(polyline.Points[58], (Vertex{400, 33}));
    DrawCurve(picture, polyline, MethodLagrange);
    EXPECT_EQ(PixelAt(picture, 400, 33), clGray);
    EXPECT_EQ(PixelAt(picture, 395, 39), clAqua);
}

TEST_F(PlotPixels, FarOffOrdinatesAreClippedAndLeaveTheRestUntouched) {
    constexpr std::int32_t Max = std::numeric_limits<std::int32_t>::max();
    constexpr std::int32_t Min = std::numeric_limits<std::int32_t>::min();
    PlotState empty;
    Field(empty);
    // A deep copy, so later drawing on the picture cannot alter the reference.
    const QImage before = picture.Image().copy();

    DrawCurve(
        picture,
        PolylineOf(
            {{10, 100}, {200, 100}, {201, Max}, {202, 150}, {300, 150}, {301, Min}, {400, Min}}),
        MethodLagrange);

    // Each steep segment keeps the column of its nearer end over the surface.
    std::set<std::pair<int, int>> curve;
    // The expected pixels follow from the excluded ends: the row stops at x = 199, and (200, 100)
    // is lit by the steep segment that starts there.
    for (int x = 10; x < 200; ++x)
        curve.insert({x, 100});
    for (int y = 100; y < PlotHeight; ++y)
        curve.insert({200, y});
    // This segment arrives at (202, 150) from below, so its end is left out and the column begins
    // at 151; the next segment lights (202, 150) itself.
    for (int y = 151; y < PlotHeight; ++y)
        curve.insert({202, y});
    for (int x = 202; x < 300; ++x)
        curve.insert({x, 150});
    // Here the near end (300, 150) is the start, so it is included. The closing segment at Min
    // lies wholly above the surface and adds nothing.
    for (int y = 0; y <= 150; ++y)
        curve.insert({300, y});

    for (int y = 0; y < PlotHeight; ++y) {
        for (int x = 0; x < PlotWidth; ++x) {
            if (curve.count({x, y}))
                ASSERT_EQ(PixelAt(picture, x, y), clAqua) << x << "," << y;
            else
                ASSERT_EQ(picture.Image().pixel(x, y), before.pixel(x, y)) << x << "," << y;
        }
    }
}

} // namespace
} // namespace kurvano
