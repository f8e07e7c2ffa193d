// The plain pixel picture: drawing state, text cells, the fixed drawing put
// back, and the box of changes a view repaints.

#include "render/GlyphTable.h"
#include "render/PixelPicture.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <limits>
#include <random>
#include <vector>

namespace kurvano {
namespace {

// Tests the software picture by drawing on it and reading back its pixels, its drawing state and
// the boxes it reports as changed. The text tests share a fixture that tallies cell pixels by
// colour. The fixed-drawing tests compare snapshots of all pixels before and after DrawFixed,
// partly under random drawings from a seeded generator. The change tests follow the cycle a view
// goes through: draw, get one notice, take the changes, draw again. The last test checks the box
// arithmetic beneath this without a picture.
struct CellCount {
    int brush = 0;
    int glyph = 0;
    int other = 0;
};

// Keeps three colours apart: white for the background, yellow for glyphs and, once a test sets it,
// blue for the character cells. A pixel's colour then tells which part of the text drawing made
// it.
class PixelPictureText : public ::testing::Test {
protected:
    // Runs before each test, and is called again inside the clipping test to blank the picture
    // between steps. It leaves a solid white brush, so a test must set its own brush afterwards.
    void SetUp() override {
        picture.SetBrush(clWhite, bsSolid);
        picture.FillRect(0, 0, PlotWidth, PlotHeight);
        picture.SetFontColour(clYellow);
    }

    // Counts the pixels inside and checks those outside the cell box.
    CellCount Cell(int left, int top, int right, int bottom) {
        CellCount count;
        for (int y = 0; y < PlotHeight; ++y) {
            for (int x = 0; x < PlotWidth; ++x) {
                const Colour c = picture.PixelAt(x, y);
                // Right and bottom are exclusive. The box may reach past the picture, since only
                // real pixels are visited, and an empty box turns the whole call into a check that
                // every pixel is white.
                if (x < left || x >= right || y < top || y >= bottom) {
                    EXPECT_EQ(c, clWhite) << "outside the cells at " << x << "," << y;
                    continue;
                }
                // White left inside the box counts as other, so with a solid brush a count of zero
                // there also proves that the cells were filled without gaps.
                if (c == clBlue)
                    ++count.brush;
                else if (c == clYellow)
                    ++count.glyph;
                else
                    ++count.other;
            }
        }
        return count;
    }

    PixelPicture picture;
};

TEST_F(PixelPictureText, SolidBrushFillsTheCharacterCellsUnderCrispGlyphs) {
    picture.SetBrush(clBlue, bsSolid);
    const int width = picture.TextWidth("KVX");
    picture.TextOut(20, 30, "KVX");

    const CellCount cell = Cell(20, 30, 20 + width, 30 + picture.FontHeight());
    EXPECT_GT(cell.glyph, 20);
    EXPECT_GT(cell.brush, cell.glyph);
    EXPECT_EQ(cell.other, 0) << "aliased text has no blended pixels";
    // Writing text moves the pen right by the text's width and leaves its row alone.
    EXPECT_EQ(picture.PenPosition(), (Vertex{20 + width, 30}));
}

TEST_F(PixelPictureText, ClearBrushLeavesTheBackground) {
    picture.SetBrush(clBlue, bsClear);
    picture.TextOut(20, 30, "KVX");
    // The other count is not checked here, because the untouched white background inside the cells
    // falls into it.
    const CellCount cell = Cell(20, 30, 20 + picture.TextWidth("KVX"), 30 + picture.FontHeight());
    EXPECT_GT(cell.glyph, 20);
    EXPECT_EQ(cell.brush, 0);
}

// The glyphs are those of the table, placed from the cell's top-left corner.
TEST_F(PixelPictureText, GlyphsAreTheTablesPixelsFromTheCellCorner) {
    picture.SetBrush(clBlue, bsClear);
    picture.TextOut(100, 50, "[3] (130,95)");
    int lit = 0;
    // Coordinates arrive relative to the text's corner, hence the added 100 and 50. This loop
    // shows that each table pixel is lit; the equal count below shows that nothing else in the
    // cells is.
    ForEachGlyphPixel(PlotGlyphs(), "[3] (130,95)", [&](std::int64_t x, std::int64_t y) {
        EXPECT_EQ(picture.PixelAt(static_cast<int>(100 + x), static_cast<int>(50 + y)), clYellow);
        ++lit;
    });
    const CellCount cell =
        Cell(100, 50, 100 + picture.TextWidth("[3] (130,95)"), 50 + picture.FontHeight());
    EXPECT_EQ(cell.glyph, lit);
}

TEST_F(PixelPictureText, TextAtTheEdgeIsClipped) {
    constexpr std::int32_t Max = std::numeric_limits<std::int32_t>::max();
    constexpr std::int32_t Min = std::numeric_limits<std::int32_t>::min();
    picture.SetBrush(clBlue, bsSolid);
    // In a picture of 410 by 290, the size the box test uses, only 10 columns and 5 rows of the
    // text remain visible.
    picture.TextOut(400, 285, "KVX");
    EXPECT_GT(Cell(400, 285, PlotWidth, PlotHeight).brush, 0);

    SetUp();
    picture.SetBrush(clBlue, bsSolid);
    picture.TextOut(-10, -5, "KVX");
    const CellCount corner =
        Cell(-10, -5, -10 + picture.TextWidth("KVX"), -5 + picture.FontHeight());
    EXPECT_GT(corner.brush, 0);
    EXPECT_GT(corner.glyph, 0);

    // Far off in every direction: nothing drawn, the position saturates.
    SetUp();
    picture.SetBrush(clBlue, bsSolid);
    // The order matters for the check that follows: the last place, row Min, decides where the pen
    // ends up.
    for (const Vertex at : {Vertex{Max, 30}, Vertex{Min, 30}, Vertex{30, Max}, Vertex{30, Min}})
        picture.TextOut(at.X, at.Y, "KVX");
    Cell(0, 0, 0, 0); // every pixel is still white
    EXPECT_EQ(picture.PenPosition(), (Vertex{30 + picture.TextWidth("KVX"), Min}));
    // Adding the text's width to Max - 2 would overflow 32 bits, so the pen must stop at Max
    // instead of wrapping to a negative column.
    picture.TextOut(Max - 2, 30, "KVX");
    EXPECT_EQ(picture.PenPosition(), (Vertex{Max, 30}));
}

TEST(PixelPicture, ShapesUseThePenAndTheBrushOfTheMoment) {
    PixelPicture picture;
    EXPECT_EQ(picture.PixelAt(5, 5), clWhite) << "a new picture is white";
    picture.SetBrush(clBlack, bsSolid);
    picture.FillRect(0, 0, PlotWidth, PlotHeight);

    picture.SetPenColour(clLime);
    picture.MoveTo(10, 10);
    EXPECT_EQ(picture.PixelAt(10, 10), clBlack) << "move-to draws nothing";
    // A line leaves out its end point: from 10 to 20 it lights columns 10 to 19. The next line
    // starts at (20, 10) and lights that pixel, so joined lines have no gap.
    picture.LineTo(20, 10);
    EXPECT_EQ(picture.PixelAt(10, 10), clLime);
    EXPECT_EQ(picture.PixelAt(19, 10), clLime);
    EXPECT_EQ(picture.PixelAt(20, 10), clBlack);
    picture.LineTo(20, 15); // from the new current position
    EXPECT_EQ(picture.PixelAt(20, 10), clLime);
    EXPECT_EQ(picture.PenPosition(), (Vertex{20, 15}));

    picture.SetBrush(clBlue, bsClear);
    picture.FillRect(0, 0, PlotWidth, PlotHeight);
    EXPECT_EQ(picture.PixelAt(100, 100), clBlack) << "a clear brush fills nothing";
    picture.SetPenColour(clYellow);
    picture.Ellipse(96, 46, 104, 54);
    EXPECT_EQ(picture.PixelAt(96, 50), clYellow);
    EXPECT_EQ(picture.PixelAt(100, 50), clBlack) << "hollow with a clear brush";

    picture.SetBrush(clBlue, bsSolid);
    // The pen draws the outline and the brush fills the inside, so one ellipse shows yellow at its
    // left edge and blue at its centre.
    picture.Ellipse(196, 46, 204, 54);
    EXPECT_EQ(picture.PixelAt(196, 50), clYellow);
    EXPECT_EQ(picture.PixelAt(200, 50), clBlue);
    // The pixels are 0xffRRGGBB.
    EXPECT_EQ(picture.Pixels()[50 * PixelPicture::Width + 200], 0xff0000ffu);
}

TEST(PixelPicture, APolylineIsItsLinesInTurn) {
    // The points mix a steep short line, a long flat one and two that leave the picture, so
    // clipping must agree between both ways of drawing too.
    const std::vector<Vertex> points = {{40, 30}, {44, 60}, {200, 10}, {201, 900}, {-50, 100}};
    PixelPicture lines;
    PixelPicture polyline;
    for (PixelPicture* picture : {&lines, &polyline}) {
        picture->SetBrush(clBlack, bsSolid);
        picture->FillRect(0, 0, PlotWidth, PlotHeight);
        picture->SetPenColour(clAqua);
        // A polyline starts at the current pen position, not at its first point, so both pictures
        // need the same start.
        picture->MoveTo(10, 200);
    }
    for (const Vertex& p : points)
        lines.LineTo(p.X, p.Y);
    polyline.PolylineTo(points);
    EXPECT_TRUE(
        std::equal(lines.Pixels(), lines.Pixels() + PlotWidth * PlotHeight, polyline.Pixels()));
    EXPECT_EQ(polyline.PenPosition(), (Vertex{-50, 100}));
    // An empty polyline must leave the pen where it was.
    polyline.PolylineTo({});
    EXPECT_EQ(polyline.PenPosition(), (Vertex{-50, 100}));
}

TEST(PixelPicture, AsksForOneRepaintPerRedraw) {
    PixelPicture picture;
    int notices = 0;
    // A new picture already counts as wholly changed, yet its first drawing must still give a
    // notice. Later drawings stay silent until TakeChanges is called, which arms the next notice.
    picture.SetChangeHandler([&notices] { ++notices; });

    picture.SetPenColour(clGray);
    picture.SetBrush(clBlack, bsSolid);
    picture.MoveTo(5, 5);
    EXPECT_EQ(notices, 0) << "settings change no pixel";

    picture.FillRect(0, 0, PlotWidth, PlotHeight);
    picture.LineTo(50, 50);
    picture.Ellipse(1, 1, 9, 9);
    picture.TextOut(15, 260, "KVX");
    EXPECT_EQ(notices, 1);

    picture.TakeChanges();
    // The line lies above and to the left of the picture and the rectangle to its right, so
    // neither may give a notice or leave a box to repaint.
    picture.MoveTo(-100, -100);
    picture.LineTo(-50, -60);
    picture.FillRect(500, 0, 600, 10);
    EXPECT_EQ(notices, 1) << "nothing drawn on the picture";
    EXPECT_TRUE(picture.TakeChanges().Empty());
    // The pen was left at (-50, -60), outside. The line from there enters the picture near (10,
    // 0), so this one does change pixels.
    picture.LineTo(60, 50);
    EXPECT_EQ(notices, 2);
}

// DrawAtRandom works in clLime, clBlue and clYellow, so what it leaves behind cannot pass for a
// field painted in Navy or Maroon.
constexpr Colour Navy{0, 0, 128};
constexpr Colour Maroon{128, 0, 0};
constexpr Colour Red{255, 0, 0};

// A fixed drawing that counts how often it really draws.
int fieldDrawings = 0;
// Sets brush, pen and font colour itself before using them, so its result does not depend on the
// state left by earlier drawings. The state it ends with is what DrawFixed has to restore.
void CountedField(Canvas& canvas) {
    ++fieldDrawings;
    canvas.SetBrush(Navy, bsSolid);
    canvas.FillRect(0, 0, PlotWidth, PlotHeight);
    canvas.SetPenColour(clGray);
    canvas.MoveTo(10, 20);
    canvas.LineTo(300, 20);
    canvas.SetFontColour(clWhite);
    canvas.TextOut(15, 260, "KVX");
}

// Paints every pixel differently from CountedField, so swapping one for the other changes the
// whole picture.
void OtherField(Canvas& canvas) {
    canvas.SetBrush(Maroon, bsSolid);
    canvas.FillRect(0, 0, PlotWidth, PlotHeight);
}

// Returns a copy, so later drawings on the picture do not alter a snapshot already taken.
std::vector<std::uint32_t> PixelsOf(const PixelPicture& picture) {
    return {picture.Pixels(), picture.Pixels() + PlotWidth * PlotHeight};
}

TEST(PixelPicture, AFixedDrawingIsDrawnOnceAndCopiedBackWithItsDrawingState) {
    PixelPicture picture;
    // The counter is global and other tests raise it as well, so it must be reset before counting.
    fieldDrawings = 0;
    picture.DrawFixed(CountedField);
    const std::vector<std::uint32_t> field = PixelsOf(picture);
    const Vertex position = picture.PenPosition();
    EXPECT_EQ(picture.PixelAt(100, 20), clGray);

    // Whatever is drawn on top, and whatever state is left, goes.
    picture.SetPenColour(clYellow);
    picture.SetBrush(clBlue, bsClear);
    picture.SetFontColour(Red);
    picture.MoveTo(0, 0);
    picture.LineTo(409, 289);
    picture.Ellipse(100, 100, 140, 140);
    picture.DrawFixed(CountedField);
    // Still one: the second call restored the kept pixels without running the function again.
    EXPECT_EQ(fieldDrawings, 1);
    EXPECT_EQ(PixelsOf(picture), field);
    EXPECT_EQ(picture.PenColour(), clGray);
    EXPECT_EQ(picture.BrushColour(), Navy);
    EXPECT_EQ(picture.CurrentBrushStyle(), bsSolid);
    EXPECT_EQ(picture.FontColour(), clWhite);
    EXPECT_EQ(picture.PenPosition(), position);

    // Another drawing takes the place of the kept one.
    picture.DrawFixed(OtherField);
    EXPECT_EQ(picture.PixelAt(100, 20), Maroon);
    // Only one drawing is kept, so after OtherField this one has to be drawn anew and the count
    // rises to two.
    picture.DrawFixed(CountedField);
    EXPECT_EQ(fieldDrawings, 2);
    EXPECT_EQ(PixelsOf(picture), field);
}

// Eight drawings of every kind, at random places near the picture or
// anywhere in the coordinate range.
void DrawAtRandom(PixelPicture& picture, std::mt19937& random) {
    constexpr std::int32_t Max = std::numeric_limits<std::int32_t>::max();
    constexpr std::int32_t Min = std::numeric_limits<std::int32_t>::min();
    std::uniform_int_distribution<std::int32_t> nearX(-30, PlotWidth + 30);
    std::uniform_int_distribution<std::int32_t> nearY(-30, PlotHeight + 30);
    std::uniform_int_distribution<std::int32_t> far(Min, Max);
    // One die of six serves three choices: a coordinate is far with a chance of one in six, the
    // brush is solid half the time, and the drawing itself is picked by it.
    std::uniform_int_distribution<int> kind(0, 5);
    const auto x = [&] { return kind(random) == 0 ? far(random) : nearX(random); };
    const auto y = [&] { return kind(random) == 0 ? far(random) : nearY(random); };
    picture.SetPenColour(clLime);
    picture.SetBrush(clBlue, kind(random) < 3 ? bsSolid : bsClear);
    picture.SetFontColour(clYellow);
    for (int op = 0; op < 8; ++op) {
        switch (kind(random)) {
        case 0:
            // The order in which a call's arguments are evaluated is not fixed, so one seed can
            // give other drawings under another compiler. The tests therefore check rules that
            // hold for any drawing, not particular pixels.
            picture.MoveTo(x(), y());
            picture.LineTo(x(), y());
            break;
        case 1:
            picture.PolylineTo(std::vector<Vertex>{{x(), y()}, {x(), y()}, {x(), y()}});
            break;
        case 2: {
            const std::int32_t left = nearX(random), top = nearY(random);
            // Keeps the ellipse small: the added width runs from -30 / 4 = -7 to 110 when the plot
            // is 410 wide. Slightly inverted boxes are thus tried as well.
            picture.Ellipse(left, top, left + nearX(random) / 4, top + nearY(random) / 4);
            break;
        }
        case 3:
            // The corners are independent, so the box may be inverted or wider than a 32-bit
            // integer can express.
            picture.Ellipse(x(), y(), x(), y());
            break;
        case 4:
            picture.FillRect(x(), y(), x(), y());
            break;
        default:
            picture.TextOut(nearX(random), nearY(random), "KVX");
            break;
        }
    }
}

// The kept drawing is put back by copying only the box drawn on since:
// whatever is drawn, near or far, the whole picture must come back.
TEST(PixelPicture, WhateverIsDrawnOnAFixedDrawingGoesWhenItIsPutBack) {
    PixelPicture picture;
    picture.DrawFixed(CountedField);
    const std::vector<std::uint32_t> field = PixelsOf(picture);
    std::mt19937 random(17);
    for (int trial = 0; trial < 200; ++trial) {
        SCOPED_TRACE(trial);
        DrawAtRandom(picture, random);
        picture.DrawFixed(CountedField);
        // Stops at the first difference, because pixels left over here would make the following
        // trials fail too.
        ASSERT_EQ(PixelsOf(picture), field);
    }
}

// The pixels the boxes cover, one flag a pixel.
std::vector<bool> Covered(const std::vector<PixelBox>& boxes) {
    std::vector<bool> covered(PlotWidth * PlotHeight, false);
    for (const PixelBox& box : boxes)
        for (int y = box.Top; y < box.Bottom; ++y)
            for (int x = box.Left; x < box.Right; ++x)
                covered[static_cast<std::size_t>(y * PlotWidth + x)] = true;
    return covered;
}

std::vector<bool> Covered(const StripBoxes& strips) {
    std::vector<PixelBox> boxes;
    strips.ForEach([&](const PixelBox& box) { boxes.push_back(box); });
    return Covered(boxes);
}

// The view repaints only the box taken: every pixel that differs from what
// was shown at the last take must lie in it, whatever came between
// (drawings, the fixed drawing put back or replaced, several redraws).
TEST(PixelPicture, TheChangesTakenCoverEveryPixelThatChanged) {
    PixelPicture picture;
    EXPECT_EQ(Covered(picture.TakeChanges()), Covered({{0, 0, PlotWidth, PlotHeight}}))
        << "a new picture";
    EXPECT_TRUE(picture.TakeChanges().Empty()) << "nothing drawn since";
    // Plays the part of the view: the pixels as they stood when the changes were last taken.
    std::vector<std::uint32_t> shown = PixelsOf(picture);
    std::mt19937 random(29);
    std::uniform_int_distribution<int> step(0, 5);
    long changedPixels = 0;
    for (int trial = 0; trial < 300; ++trial) {
        SCOPED_TRACE(trial);
        // Gives one to three redraws before the changes are taken, so boxes have to add up across
        // redraws.
        const int redraws = 1 + step(random) / 2;
        for (int k = 0; k < redraws; ++k) {
            // Zero replaces the field, one to three put it back, and four or five draw on top of
            // what is already there.
            const int what = step(random);
            if (what == 0)
                picture.DrawFixed(OtherField);
            else if (what < 4)
                picture.DrawFixed(CountedField);
            DrawAtRandom(picture, random);
        }
        const std::vector<bool> changed = Covered(picture.TakeChanges());
        const std::vector<std::uint32_t> now = PixelsOf(picture);
        for (int y = 0; y < PlotHeight; ++y) {
            for (int x = 0; x < PlotWidth; ++x) {
                const auto at = static_cast<std::size_t>(y * PlotWidth + x);
                // The check goes one way only: a box may cover pixels that did not change, but a
                // changed pixel outside the boxes would stay stale on screen.
                if (now[at] == shown[at])
                    continue;
                ++changedPixels;
                ASSERT_TRUE(changed[at]) << "at " << x << "," << y;
            }
        }
        shown = now;
    }
    // Guards against a test that passes because nothing was ever drawn.
    EXPECT_GT(changedPixels, 0);
}

// A redraw on the fixed drawing changes the boxes of the old and the new
// drawings and no more, so that a drag step repaints little of the picture.
TEST(PixelPicture, ARedrawOnTheFixedDrawingChangesOnlyWhereTheOldAndTheNewDrawingsLie) {
    PixelPicture picture;
    picture.DrawFixed(CountedField);
    picture.SetPenColour(clYellow);
    picture.MoveTo(20, 40);
    picture.LineTo(60, 41);
    // Forgets the first field and line, so that the next take reports the redraw alone.
    picture.TakeChanges();

    picture.DrawFixed(CountedField);
    picture.SetPenColour(clYellow);
    picture.MoveTo(100, 60);
    picture.LineTo(140, 63);
    // Each line's box, its end point included.
    const PixelBox oldLine{20, 40, 61, 42};
    const PixelBox newLine{100, 60, 141, 64};
    // Putting the field back erases the old line, so its box counts as changed too. The lines
    // share no strip of 26 columns: the old one lies in columns 0 to 77, the new one in 78 to 155.
    // Joining within a strip therefore cannot widen either box.
    EXPECT_EQ(Covered(picture.TakeChanges()), Covered({oldLine, newLine}));

    // A marker and a text: their boxes.
    const PixelBox marker{200, 100, 208, 108};
    picture.DrawFixed(CountedField);
    picture.Ellipse(marker.Left, marker.Top, marker.Right, marker.Bottom);
    EXPECT_EQ(Covered(picture.TakeChanges()), Covered({newLine, marker}));
    picture.DrawFixed(CountedField);
    // Nothing new was drawn after the field was put back, so only the erased marker is reported.
    EXPECT_EQ(Covered(picture.TakeChanges()), Covered({marker}));
    picture.SetBrush(clBlue, bsSolid);
    picture.TextOut(300, 200, "KVX");
    EXPECT_EQ(Covered(picture.TakeChanges()),
              Covered({{300, 200, 300 + picture.TextWidth("KVX"), 200 + picture.FontHeight()}}));

    // A zigzag across the picture between rows 120 and 180: its segments'
    // boxes, strip by strip, a fifth of the picture.
    picture.DrawFixed(CountedField);
    // Clears the change made by erasing the text, which would otherwise be counted with the curve.
    picture.TakeChanges();
    picture.MoveTo(10, 150);
    std::vector<Vertex> curve;
    for (std::int32_t x = 20; x <= 400; x += 10)
        curve.push_back({x, 150 + ((x / 10) % 2 == 0 ? -30 : 30)});
    picture.PolylineTo(curve);
    const std::vector<bool> changed = Covered(picture.TakeChanges());
    // Columns 10 to 400 make 391 and rows 120 to 180 make 61. Each strip the curve crosses holds
    // both a peak and a trough, so its joined box has the full height.
    EXPECT_EQ(std::count(changed.begin(), changed.end(), true), 391 * 61);
}

TEST(PictureBoxes, ClippingToThePictureGrowingAndStrips) {
    // Beyond the 32-bit range, so the clipping has to compare in 64 bits before it narrows the
    // result.
    constexpr std::int64_t Far = std::int64_t{1} << 40;
    const struct {
        std::int64_t Left, Top, Right, Bottom;
        PixelBox Expected;
    } cases[] = {
        {10, 20, 30, 40, {10, 20, 30, 40}},
        {-5, -5, 5, 5, {0, 0, 5, 5}},
        {400, 280, 500, 300, {400, 280, 410, 290}},
        {-Far, -Far, Far, Far, {0, 0, 410, 290}},
        {30, 20, 10, 40, {}},   // inverted
        {10, 20, 10, 40, {}},   // no width
        {500, 20, 600, 40, {}}, // right of the picture
        {10, -40, 30, -20, {}}, // above it
    };
    for (const auto& c : cases)
        EXPECT_EQ(ClipToPicture(c.Left, c.Top, c.Right, c.Bottom, 410, 290), c.Expected)
            << c.Left << "," << c.Top << "," << c.Right << "," << c.Bottom;

    PixelBox box;
    box.Add({});
    EXPECT_TRUE(box.Empty());
    box.Add({10, 20, 30, 40});
    EXPECT_EQ(box, (PixelBox{10, 20, 30, 40}));
    box.Add({});
    box.Add({5, 30, 20, 50});
    // The union takes the smaller left and top and the larger right and bottom: 5 from 10 and 5,
    // 20 from 20 and 30, 30 from 30 and 20, 50 from 40 and 50. Empty boxes added before and
    // between have no effect.
    EXPECT_EQ(box, (PixelBox{5, 20, 30, 50}));

    // Strips of 26 columns: a box is cut at their edges, and the boxes of
    // one strip join.
    StripBoxes strips;
    EXPECT_TRUE(strips.Empty());
    strips.Add(PixelBox{});
    EXPECT_TRUE(strips.Empty());
    strips.Add({20, 40, 60, 42});
    strips.Add({70, 10, 80, 12});
    strips.Add({409, 289, 410, 290});
    std::vector<PixelBox> boxes;
    strips.ForEach([&](const PixelBox& b) { boxes.push_back(b); });
    const std::vector<PixelBox> expected{{20, 40, 26, 42},
                                         {26, 40, 52, 42},
                                         {52, 10, 78, 42},
                                         {78, 10, 80, 12},
                                         {409, 289, 410, 290}};
    // The first box is cut at columns 26 and 52, the second at 78. Their pieces in columns 52 to
    // 77 join to rows 10 to 41, though neither box covers the rows between. Strips come from left
    // to right, and empty ones are skipped.
    EXPECT_EQ(boxes, expected);
    EXPECT_FALSE(strips.Empty());
    StripBoxes more;
    more.Add({0, 0, 1, 1});
    // Joins strip by strip: {0, 0, 1, 1} and {20, 40, 26, 42} share the first strip and become {0,
    // 0, 26, 42}. The number of boxes stays the same, because that strip was already in use.
    more.Add(strips);
    boxes.clear();
    more.ForEach([&](const PixelBox& b) { boxes.push_back(b); });
    EXPECT_EQ(boxes.front(), (PixelBox{0, 0, 26, 42}));
    EXPECT_EQ(boxes.size(), expected.size());
    EXPECT_EQ(more.Bounds(), (PixelBox{0, 0, 410, 290}));
    EXPECT_EQ(strips.Bounds(), (PixelBox{20, 10, 410, 290}));
    // With no strip in use, the bounds must be empty too, not a box at the origin.
    EXPECT_TRUE(StripBoxes{}.Bounds().Empty());
}

} // namespace
} // namespace kurvano
