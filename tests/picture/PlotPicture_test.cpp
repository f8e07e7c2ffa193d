// The plot picture's canvas: drawing state, text cells and repaint notices.

#include "picture/PlotPicture.h"
#include "picture/ReadoutWidget.h"

#include <functional>
#include <gtest/gtest.h>
#include <limits>
#include <random>
#include <vector>

namespace kurvano {
namespace {

Colour PixelAt(const PlotPicture& picture, int x, int y) {
    const QRgb rgb = picture.Image().pixel(x, y);
    return {static_cast<std::uint8_t>(qRed(rgb)), static_cast<std::uint8_t>(qGreen(rgb)),
            static_cast<std::uint8_t>(qBlue(rgb))};
}

struct CellCount {
    int brush = 0;
    int glyph = 0;
    int other = 0;
};

class PlotPictureText : public ::testing::Test {
protected:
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
                const Colour c = PixelAt(picture, x, y);
                if (x < left || x >= right || y < top || y >= bottom) {
                    EXPECT_EQ(c, clWhite) << "outside the cells at " << x << "," << y;
                    continue;
                }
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

    PlotPicture picture;
};

TEST_F(PlotPictureText, SolidBrushFillsTheCharacterCellsUnderCrispGlyphs) {
    picture.SetBrush(clBlue, bsSolid);
    const int width = picture.TextWidth("KVX");
    picture.TextOut(20, 30, "KVX");

    const CellCount cell = Cell(20, 30, 20 + width, 30 + picture.FontHeight());
    EXPECT_GT(cell.glyph, 20);
    EXPECT_GT(cell.brush, cell.glyph);
    EXPECT_EQ(cell.other, 0) << "aliased text has no blended pixels";
    EXPECT_EQ(picture.PenPosition(), (Vertex{20 + width, 30}));
}

TEST_F(PlotPictureText, ClearBrushLeavesTheBackground) {
    picture.SetBrush(clBlue, bsClear);
    picture.TextOut(20, 30, "KVX");
    const CellCount cell = Cell(20, 30, 20 + picture.TextWidth("KVX"), 30 + picture.FontHeight());
    EXPECT_GT(cell.glyph, 20);
    EXPECT_EQ(cell.brush, 0);
}

TEST_F(PlotPictureText, TextAtTheEdgeIsClipped) {
    picture.SetBrush(clBlue, bsSolid);
    picture.TextOut(400, 285, "KVX");
    EXPECT_GT(Cell(400, 285, PlotWidth, PlotHeight).brush, 0);

    SetUp();
    picture.SetBrush(clBlue, bsSolid);
    picture.TextOut(-10, -5, "KVX");
    const CellCount corner =
        Cell(-10, -5, -10 + picture.TextWidth("KVX"), -5 + picture.FontHeight());
    EXPECT_GT(corner.brush, 0);
    EXPECT_GT(corner.glyph, 0);
}

TEST(PlotPicture, TheFontIsTheOneOfTheReadout) {
    PlotPicture picture;
    const ReadoutWidget readout;
    // The glyphs fit the readout's one line.
    EXPECT_LE(picture.FontHeight(), ReadoutHeight);
    for (std::string_view text : {"KVX", "[3] (130,95)", "[10] (400,280)"})
        EXPECT_EQ(picture.TextWidth(text), readout.TextWidth(text)) << text;
    EXPECT_GT(picture.TextWidth("[10] (400,280)"), picture.TextWidth("[3] (130,95)"));
}

TEST(PlotPicture, ShapesUseThePenAndTheBrushOfTheMoment) {
    PlotPicture picture;
    picture.SetBrush(clBlack, bsSolid);
    picture.FillRect(0, 0, PlotWidth, PlotHeight);

    picture.SetPenColour(clLime);
    picture.MoveTo(10, 10);
    EXPECT_EQ(PixelAt(picture, 10, 10), clBlack) << "move-to draws nothing";
    picture.LineTo(20, 10);
    EXPECT_EQ(PixelAt(picture, 10, 10), clLime);
    EXPECT_EQ(PixelAt(picture, 19, 10), clLime);
    EXPECT_EQ(PixelAt(picture, 20, 10), clBlack);
    picture.LineTo(20, 15); // from the new current position
    EXPECT_EQ(PixelAt(picture, 20, 10), clLime);
    EXPECT_EQ(picture.PenPosition(), (Vertex{20, 15}));

    picture.SetBrush(clBlue, bsClear);
    picture.FillRect(0, 0, PlotWidth, PlotHeight);
    EXPECT_EQ(PixelAt(picture, 100, 100), clBlack) << "a clear brush fills nothing";
    picture.SetPenColour(clYellow);
    picture.Ellipse(96, 46, 104, 54);
    EXPECT_EQ(PixelAt(picture, 96, 50), clYellow);
    EXPECT_EQ(PixelAt(picture, 100, 50), clBlack) << "hollow with a clear brush";

    picture.SetBrush(clBlue, bsSolid);
    picture.Ellipse(196, 46, 204, 54);
    EXPECT_EQ(PixelAt(picture, 196, 50), clYellow);
    EXPECT_EQ(PixelAt(picture, 200, 50), clBlue);
}

TEST(PlotPicture, AsksForOneRepaintPerRedraw) {
    PlotPicture picture;
    int notices = 0;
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

    picture.TakeChanges([](const ChangedArea::Box&) {});
    picture.LineTo(60, 50);
    EXPECT_EQ(notices, 2);
}

constexpr Colour Navy{0, 0, 128};
constexpr Colour Maroon{128, 0, 0};
constexpr Colour Red{255, 0, 0};

// A fixed drawing that counts how often it really draws.
int fieldDrawings = 0;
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

void OtherField(Canvas& canvas) {
    canvas.SetBrush(Maroon, bsSolid);
    canvas.FillRect(0, 0, PlotWidth, PlotHeight);
}

TEST(PlotPicture, AFixedDrawingIsDrawnOnceAndCopiedBackWithItsDrawingState) {
    PlotPicture picture;
    fieldDrawings = 0;
    picture.DrawFixed(CountedField);
    const QImage field = picture.Image().copy();
    const Vertex position = picture.PenPosition();
    EXPECT_EQ(PixelAt(picture, 100, 20), clGray);

    // Whatever is drawn on top, and whatever state is left, goes.
    picture.SetPenColour(clYellow);
    picture.SetBrush(clBlue, bsClear);
    picture.SetFontColour(Red);
    picture.MoveTo(0, 0);
    picture.LineTo(409, 289);
    picture.Ellipse(100, 100, 140, 140);
    picture.DrawFixed(CountedField);
    EXPECT_EQ(fieldDrawings, 1);
    EXPECT_EQ(picture.Image(), field);
    EXPECT_EQ(picture.PenColour(), clGray);
    EXPECT_EQ(picture.BrushColour(), Navy);
    EXPECT_EQ(picture.CurrentBrushStyle(), bsSolid);
    EXPECT_EQ(picture.FontColour(), clWhite);
    EXPECT_EQ(picture.PenPosition(), position);

    // Another drawing takes the place of the kept one.
    picture.DrawFixed(OtherField);
    EXPECT_EQ(PixelAt(picture, 100, 20), Maroon);
    picture.DrawFixed(CountedField);
    EXPECT_EQ(fieldDrawings, 2);
    EXPECT_EQ(picture.Image(), field);
}

// Eight drawings of every kind, at random places near the picture or
// anywhere in the coordinate range.
void DrawAtRandom(PlotPicture& picture, std::mt19937& random) {
    constexpr std::int32_t Max = std::numeric_limits<std::int32_t>::max();
    constexpr std::int32_t Min = std::numeric_limits<std::int32_t>::min();
    std::uniform_int_distribution<std::int32_t> nearX(-30, PlotWidth + 30);
    std::uniform_int_distribution<std::int32_t> nearY(-30, PlotHeight + 30);
    std::uniform_int_distribution<std::int32_t> far(Min, Max);
    std::uniform_int_distribution<int> kind(0, 5);
    const auto x = [&] { return kind(random) == 0 ? far(random) : nearX(random); };
    const auto y = [&] { return kind(random) == 0 ? far(random) : nearY(random); };
    picture.SetPenColour(clLime);
    picture.SetBrush(clBlue, kind(random) < 3 ? bsSolid : bsClear);
    picture.SetFontColour(clYellow);
    for (int op = 0; op < 8; ++op) {
        switch (kind(random)) {
        case 0:
            picture.MoveTo(x(), y());
            picture.LineTo(x(), y());
            break;
        case 1:
            picture.PolylineTo(std::vector<Vertex>{{x(), y()}, {x(), y()}, {x(), y()}});
            break;
        case 2: {
            const std::int32_t left = nearX(random), top = nearY(random);
            picture.Ellipse(left, top, left + nearX(random) / 4, top + nearY(random) / 4);
            break;
        }
        case 3:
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

// The kept drawing is put back by copying only what was drawn on it since:
// whatever is drawn, near or far, the whole picture must come back.
TEST(PlotPicture, WhateverIsDrawnOnAFixedDrawingGoesWhenItIsPutBack) {
    PlotPicture picture;
    picture.DrawFixed(CountedField);
    const QImage field = picture.Image().copy();
    std::mt19937 random(17);
    for (int trial = 0; trial < 200; ++trial) {
        SCOPED_TRACE(trial);
        DrawAtRandom(picture, random);
        picture.DrawFixed(CountedField);
        ASSERT_EQ(picture.Image(), field);
    }
}

QRegion TakeChanges(PlotPicture& picture) {
    QRegion changed;
    picture.TakeChanges([&](const ChangedArea::Box& box) {
        changed += QRect(box.Left, box.Top, box.Right - box.Left, box.Bottom - box.Top);
    });
    return changed;
}

// The view repaints only the changes taken: every pixel that differs from
// what was shown at the last take must lie in them, whatever came between
// (drawings, the fixed drawing put back or replaced, several redraws).
TEST(PlotPicture, TheChangesTakenCoverEveryPixelThatChanged) {
    PlotPicture picture;
    EXPECT_EQ(TakeChanges(picture), QRegion(0, 0, PlotWidth, PlotHeight)) << "a new picture";
    EXPECT_TRUE(TakeChanges(picture).isEmpty()) << "nothing drawn since";
    QImage shown = picture.Image().copy();
    std::mt19937 random(29);
    std::uniform_int_distribution<int> step(0, 5);
    long changedPixels = 0;
    for (int trial = 0; trial < 300; ++trial) {
        SCOPED_TRACE(trial);
        const int redraws = 1 + step(random) / 2;
        for (int k = 0; k < redraws; ++k) {
            const int what = step(random);
            if (what == 0)
                picture.DrawFixed(OtherField);
            else if (what < 4)
                picture.DrawFixed(CountedField);
            DrawAtRandom(picture, random);
        }
        const QRegion changed = TakeChanges(picture);
        const QImage& now = picture.Image();
        for (int y = 0; y < PlotHeight; ++y) {
            for (int x = 0; x < PlotWidth; ++x) {
                if (now.pixel(x, y) == shown.pixel(x, y))
                    continue;
                ++changedPixels;
                ASSERT_TRUE(changed.contains(QPoint(x, y))) << "at " << x << "," << y;
            }
        }
        shown = now.copy();
    }
    EXPECT_GT(changedPixels, 0);
}

TEST(PlotPicture, ARedrawOnTheFixedDrawingChangesOnlyWhereTheOldAndTheNewDrawingsLie) {
    PlotPicture picture;
    picture.DrawFixed(CountedField);
    picture.SetPenColour(clYellow);
    picture.MoveTo(20, 40);
    picture.LineTo(60, 41);
    TakeChanges(picture);

    // The field put back where the old line was, a new line far from it.
    picture.DrawFixed(CountedField);
    picture.SetPenColour(clYellow);
    picture.MoveTo(300, 200);
    picture.LineTo(340, 203);
    // Each line's pixels: its start included, its end excluded.
    QRegion expected(20, 40, 40, 2);
    expected += QRect(300, 200, 40, 4);
    EXPECT_EQ(TakeChanges(picture), expected);
}

TEST(PlotPicture, ACopyOfTheImageKeepsItsPixelsWhileThePictureIsDrawnOn) {
    PlotPicture picture;
    picture.DrawFixed(CountedField);
    const QImage field = picture.Image().copy();
    int notices = 0;
    picture.SetChangeHandler([&notices] { ++notices; });

    // Each kind of drawing, after a plain (shared) copy of the image is taken.
    const std::function<void()> drawings[] = {
        [&] { picture.LineTo(200, 200); },
        [&] {
            picture.PolylineTo(std::vector<Vertex>{{30, 40}, {50, 90}});
        },
        [&] { picture.Ellipse(10, 10, 30, 30); },
        [&] { picture.FillRect(5, 5, 9, 9); },
        [&] { picture.TextOut(100, 100, "KVX"); },
        [&] { picture.DrawFixed(CountedField); },
    };
    for (std::size_t k = 0; k < std::size(drawings); ++k) {
        picture.TakeChanges([](const ChangedArea::Box&) {});
        picture.SetPenColour(clYellow);
        picture.MoveTo(0, 0);
        const QImage before = picture.Image();
        const QImage kept = before.copy();
        drawings[k]();
        EXPECT_EQ(before, kept) << "drawing " << k;
        EXPECT_EQ(notices, static_cast<int>(k) + 1);
    }
    EXPECT_EQ(picture.Image(), field) << "the last drawing puts the field back";
}

TEST(PlotPicture, APolylineIsItsLinesInTurn) {
    const std::vector<Vertex> points = {{40, 30}, {44, 60}, {200, 10}, {201, 900}, {-50, 100}};
    PlotPicture lines;
    PlotPicture polyline;
    for (PlotPicture* picture : {&lines, &polyline}) {
        picture->SetBrush(clBlack, bsSolid);
        picture->FillRect(0, 0, PlotWidth, PlotHeight);
        picture->SetPenColour(clAqua);
        picture->MoveTo(10, 200);
    }
    for (const Vertex& p : points)
        lines.LineTo(p.X, p.Y);
    polyline.PolylineTo(points);
    EXPECT_EQ(polyline.Image(), lines.Image());
    EXPECT_EQ(polyline.PenPosition(), (Vertex{-50, 100}));
    polyline.PolylineTo({});
    EXPECT_EQ(polyline.PenPosition(), (Vertex{-50, 100}));
}

} // namespace
} // namespace kurvano
