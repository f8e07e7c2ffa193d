// The readout on a QLabel: its size, place and look over the plot.

#include "curve/PlotState.h"
#include "platform/LabelReadout.h"
#include "platform/PlotWidget.h"
#include "render/PlotRenderer.h"

#include <QImage>
#include <QLabel>
#include <QWidget>
#include <gtest/gtest.h>

namespace kurvano {
namespace {

// Drives a QLabel through a readout that refers to it, then reads back the label's geometry and
// rendered pixels. Position and text come either from direct setter calls or from WriteVec, which
// derives both from the hovered entry of a PlotState. Expected widths are measured with the
// readout's own TextWidth, so the rectangles do not depend on one font's metrics.
TEST(LabelReadout, SizesItselfToItsTextAndKeepsItsPlace) {
    QLabel label(QStringLiteral("[0] (0,0)"));
    LabelReadout readout(label);

    readout.SetLeft(140);
    readout.SetTop(88);
    readout.SetText("[3] (130,95)");
    EXPECT_EQ(label.text(), QStringLiteral("[3] (130,95)"));
    EXPECT_EQ(label.geometry(), QRect(140, 88, readout.TextWidth("[3] (130,95)"), ReadoutHeight));

    // Empty text shrinks the width to 0 but keeps left, top and height, and the label can still be
    // moved afterwards.
    readout.SetText("");
    EXPECT_EQ(label.geometry(), QRect(140, 88, 0, ReadoutHeight));
    readout.SetTop(3);
    EXPECT_EQ(label.pos(), QPoint(140, 3));
    readout.SetLeft(-20);
    EXPECT_EQ(label.pos(), QPoint(-20, 3));
}

TEST(LabelReadout, WriteVecUsesTheRealTextWidth) {
    QLabel label;
    LabelReadout readout(label);
    PlotState state;
    state.VertexCount = 1;
    state.HoverIndex = 1;

    state.Entry(1) = {395, 100};
    WriteVec(readout, state);
    const int width = readout.TextWidth("[1] (395,100)");
    // At X = 395 the text would cross the right edge, so it ends 10 pixels left of the vertex, at
    // 385. Its top is 100 - 7 = 93.
    EXPECT_EQ(label.geometry(), QRect(385 - width, 93, width, ReadoutHeight));

    // Find an X at which X + 10 + w is 410 exactly; it stays on the right.
    for (std::int32_t x = 300; x < 400; ++x) {
        state.Entry(1) = {x, 50};
        // The digits of X are part of the text, so the width has to be measured again for each
        // candidate.
        const int w = readout.TextWidth(ReadoutText(1, state.Entry(1)).View());
        if (x + 10 + w != PlotWidth)
            continue;
        WriteVec(readout, state);
        EXPECT_EQ(label.x(), x + 10);
        state.Entry(1) = {x + 1, 50};
        WriteVec(readout, state);
        // One pixel further the sum is 411 and the text flips to the left. Reusing w relies on the
        // texts for X and X + 1 being equally wide.
        EXPECT_EQ(label.x(), x + 1 - 10 - w);
        return;
    }
    FAIL() << "no X with X + 10 + w = 410";
}

TEST(LabelReadout, ShowsThePlotAroundWhiteGlyphsAndLetsThePointerThrough) {
    QWidget window;
    window.resize(PlotWidth, PlotHeight);
    PlotWidget plot(&window);
    QLabel label(&window);
    LabelReadout readout(label);
    label.raise();

    plot.Picture().SetBrush(clBlue, bsSolid);
    plot.Picture().FillRect(0, 0, PlotWidth, PlotHeight);
    readout.SetLeft(140);
    readout.SetTop(88);
    readout.SetText("[3] (130,95)");
    EXPECT_TRUE(label.testAttribute(Qt::WA_TransparentForMouseEvents));

    const QImage shot = window.grab().toImage().convertToFormat(QImage::Format_RGB32);
    int white = 0;
    for (int y = label.y(); y < label.y() + label.height(); ++y) {
        for (int x = label.x(); x < label.x() + label.width(); ++x) {
            const QRgb pixel = shot.pixel(x, y) & 0xffffff;
            // Just two colours may appear: a background painted by the label, or a smoothed glyph
            // edge, would add a third.
            ASSERT_TRUE(pixel == 0x0000ff || pixel == 0xffffff) << x << "," << y;
            white += pixel == 0xffffff;
        }
    }
    EXPECT_GT(white, 30);
}

} // namespace
} // namespace kurvano
