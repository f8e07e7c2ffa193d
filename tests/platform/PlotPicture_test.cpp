// The plot picture's canvas: drawing state, text cells and repaint notices.

#include "platform/LabelReadout.h"
#include "platform/PlotPicture.h"

#include <QLabel>
#include <gtest/gtest.h>

namespace kurvano {
namespace {

// Draws on a PlotPicture through its canvas-style calls and reads the resulting pixels back from
// its image. Brush, pen colour, font colour and pen position are state kept by the picture, so
// what a drawing call paints depends on the setters called before it. The text fixture starts from
// a white sheet and sorts the pixels of a cell box by colour, which exposes both stray paint and
// smoothing. The last test follows the change handler, which is called again only after MarkShown.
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
    // Text output also moves the pen: right by the text width, with Y still at the top of the
    // cells rather than at a baseline.
    EXPECT_EQ(picture.PenPosition(), (Vertex{20 + width, 30}));
}

TEST_F(PlotPictureText, ClearBrushLeavesTheBackground) {
    picture.SetBrush(clBlue, bsClear);
    picture.TextOut(20, 30, "KVX");
    const CellCount cell = Cell(20, 30, 20 + picture.TextWidth("KVX"), 30 + picture.FontHeight());
    EXPECT_GT(cell.glyph, 20);
    // Blue is still the brush colour here, so a count of 0 shows that the clear style alone
    // suppresses the cell fill.
    EXPECT_EQ(cell.brush, 0);
}

TEST_F(PlotPictureText, TextAtTheEdgeIsClipped) {
    picture.SetBrush(clBlue, bsSolid);
    // Only 410 - 400 = 10 columns remain to the right of this start.
    picture.TextOut(400, 285, "KVX");
    EXPECT_GT(Cell(400, 285, PlotWidth, PlotHeight).brush, 0);

    // Repainting the sheet removes the first text, which Cell would otherwise report as paint
    // outside the new box. It also leaves the brush white, hence the second SetBrush.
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
    QLabel label;
    const LabelReadout readout(label);
    // The glyphs fit the readout's one line.
    EXPECT_LE(picture.FontHeight(), ReadoutHeight);
    // Equal widths matter because text drawn on the picture and text in the label must take the
    // same space. The samples mix letters, digits and punctuation, so agreement on one kind of
    // character is not enough.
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
    // The end pixel is left out: the line from 10 to 20 paints X = 10 to 19. The next segment
    // starts at (20, 10) and paints it, so a polyline has no gap at its joints, while its last
    // point stays unpainted.
    EXPECT_EQ(PixelAt(picture, 20, 10), clBlack);
    picture.LineTo(20, 15); // from the new current position
    EXPECT_EQ(PixelAt(picture, 20, 10), clLime);
    EXPECT_EQ(picture.PenPosition(), (Vertex{20, 15}));

    picture.SetBrush(clBlue, bsClear);
    picture.FillRect(0, 0, PlotWidth, PlotHeight);
    EXPECT_EQ(PixelAt(picture, 100, 100), clBlack) << "a clear brush fills nothing";
    picture.SetPenColour(clYellow);
    picture.Ellipse(96, 46, 104, 54);
    // The box spans X = 96 to 103, so the outline touches column 96 in the middle row. The pen
    // draws it even though the brush is clear.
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
    // The handler is installed before any drawing, so the count covers the first notice too.
    picture.SetChangeHandler([&notices] { ++notices; });

    picture.SetPenColour(clGray);
    picture.SetBrush(clBlack, bsSolid);
    picture.MoveTo(5, 5);
    EXPECT_EQ(notices, 0) << "settings change no pixel";

    picture.FillRect(0, 0, PlotWidth, PlotHeight);
    picture.LineTo(50, 50);
    picture.Ellipse(1, 1, 9, 9);
    picture.TextOut(15, 260, "KVX");
    // The first drawing call raises the notice and the following three are merged into it.
    EXPECT_EQ(notices, 1);

    // MarkShown ends the pending repaint. Without it the next line would be merged into the old
    // notice and the count would stay at 1.
    picture.MarkShown();
    picture.LineTo(60, 50);
    EXPECT_EQ(notices, 2);
}

} // namespace
} // namespace kurvano
