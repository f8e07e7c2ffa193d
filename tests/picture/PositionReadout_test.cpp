// The position readout: a label whose text is what it shows, its size and
// place, its text width, and its pixels, which are those of the toolkit's
// label drawing the same text.

#include "ReadoutReference.h"
#include "curve/PlotState.h"
#include "picture/PlotWidget.h"
#include "picture/PositionReadout.h"
#include "render/PlotRenderer.h"

#include <QAccessible>
#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QScreen>
#include <QWidget>
#include <gtest/gtest.h>
#include <limits>
#include <string>
#include <vector>

namespace kurvano {
namespace {

TEST(PositionReadout, SizesItselfToItsTextAndKeepsItsPlace) {
    PositionReadout readout;
    EXPECT_TRUE(readout.testAttribute(Qt::WA_TransparentForMouseEvents));
    EXPECT_FALSE(readout.autoFillBackground());

    readout.SetLeft(140);
    readout.SetTop(88);
    readout.SetText("[3] (130,95)");
    // The label's own text, which assistive technology reads.
    EXPECT_EQ(readout.text(), QStringLiteral("[3] (130,95)"));
    QAccessibleInterface* const accessible = QAccessible::queryAccessibleInterface(&readout);
    ASSERT_NE(accessible, nullptr);
    EXPECT_EQ(accessible->role(), QAccessible::StaticText);
    EXPECT_EQ(accessible->text(QAccessible::Name), QStringLiteral("[3] (130,95)"));
    EXPECT_EQ(readout.geometry(), QRect(140, 88, readout.TextWidth("[3] (130,95)"), ReadoutHeight));

    readout.SetText("");
    EXPECT_EQ(readout.geometry(), QRect(140, 88, 0, ReadoutHeight));
    // A new place shows with the text that ends the update.
    readout.SetTop(3);
    readout.SetText("");
    EXPECT_EQ(readout.pos(), QPoint(140, 3));
    readout.SetLeft(-20);
    readout.SetText("[1] (0,0)");
    EXPECT_EQ(readout.geometry(), QRect(-20, 3, readout.TextWidth("[1] (0,0)"), ReadoutHeight));
}

TEST(PositionReadout, WriteVecUsesTheRealTextWidth) {
    PositionReadout readout;
    PlotState state;
    state.VertexCount = 1;
    state.HoverIndex = 1;

    state.Entry(1) = {395, 100};
    WriteVec(readout, state);
    const int width = readout.TextWidth("[1] (395,100)");
    EXPECT_EQ(readout.geometry(), QRect(385 - width, 93, width, ReadoutHeight));

    // Find an X at which X + 10 + w is 410 exactly; it stays on the right.
    for (std::int32_t x = 300; x < 400; ++x) {
        state.Entry(1) = {x, 50};
        const int w = readout.TextWidth(ReadoutText(1, state.Entry(1)).View());
        if (x + 10 + w != PlotWidth)
            continue;
        WriteVec(readout, state);
        EXPECT_EQ(readout.x(), x + 10);
        state.Entry(1) = {x + 1, 50};
        WriteVec(readout, state);
        EXPECT_EQ(readout.x(), x + 1 - 10 - w);
        return;
    }
    FAIL() << "no X with X + 10 + w = 410";
}

// Readout texts of every length and character, the caption, and texts with
// characters the readout never shows (a tab and an accented letter, which
// the glyph table does not hold: drawn by the label itself).
std::vector<std::string> SampleTexts() {
    constexpr std::int32_t lowest = std::numeric_limits<std::int32_t>::min();
    constexpr std::int32_t highest = std::numeric_limits<std::int32_t>::max();
    std::vector<std::string> texts{"[0] (0,0)", "KVX & x",    "[3]\t(1,1)", "(((((",
                                   "11111",     "AVAWAY To.", "x\xe9"};
    for (const int index : {1, 4, 10, 255})
        for (const std::int32_t x : {lowest, -75, -1, 0, 8, 41, 130, 396, 2026, highest})
            for (const std::int32_t y : {lowest, -9, 0, 7, 95, 289, 60000, highest})
                texts.emplace_back(ReadoutText(index, {x, y}).View());
    return texts;
}

TEST(PositionReadout, TextWidthIsTheFontsOwn) {
    if (!testing::PlotFontIsTheTables())
        GTEST_SKIP() << "the plot font here is not the one the glyph table was made from";
    const PositionReadout readout;
    const QFontMetrics metrics(PlotTextFont());
    for (const std::string& text : SampleTexts())
        EXPECT_EQ(readout.TextWidth(text), metrics.horizontalAdvance(PlotText(text))) << text;
    EXPECT_EQ(readout.TextWidth(""), 0);
}

// The plot with colours in stripes, so that any pixel the readout should
// leave shows the plot's own.
void PaintStripes(PlotPicture& picture) {
    const Colour colours[] = {clBlack, clBlue, clGray, clLime, clYellow, clAqua, clWhite};
    int k = 0;
    for (int y = 0; y < PlotHeight; y += 3) {
        picture.SetBrush(colours[k++ % 7], bsSolid);
        picture.FillRect(0, y, PlotWidth, y + 3);
    }
}

struct PlotWindow {
    explicit PlotWindow() : plot(&window) {
        window.resize(PlotWidth + 20, PlotHeight);
        PaintStripes(plot.Picture());
    }
    QWidget window;
    PlotWidget plot;
};

// Places where the readout stands, some of them partly outside the window.
constexpr QPoint Places[] = {{140, 88}, {0, 0}, {-20, 100}, {395, 283}, {250, 17}, {8, -6}};

TEST(PositionReadout, PaintsThePixelsOfTheToolkitsLabel) {
    if (!testing::PlotFontIsTheTables())
        GTEST_SKIP() << "the plot font here is not the one the glyph table was made from";
    PlotWindow ours;
    PositionReadout readout(&ours.window);
    PlotWindow theirs;
    QLabel label(&theirs.window);
    testing::StyleAsReadout(label);

    int place = 0;
    int whiteSeen = 0;
    for (const std::string& text : SampleTexts()) {
        const QPoint at = Places[place++ % std::size(Places)];
        readout.SetLeft(at.x());
        readout.SetTop(at.y());
        readout.SetText(text);
        testing::ShowOnLabel(label, at.x(), at.y(), text);
        ASSERT_EQ(readout.geometry(), label.geometry()) << text;

        const QImage shown = ours.window.grab().toImage().convertToFormat(QImage::Format_RGB32);
        const QImage expected =
            theirs.window.grab().toImage().convertToFormat(QImage::Format_RGB32);
        ASSERT_EQ(shown, expected) << text << " at " << at.x() << "," << at.y();
        whiteSeen += shown != ours.plot.Picture().Image();
    }
    // The texts were drawn at all.
    EXPECT_GT(whiteSeen, 300);
}

// In a shown window only what changed is repainted: the readout moves,
// changes its width, or keeps its place with a new text of the same width.
TEST(PositionReadout, AShownWindowRepaintsWhereTheReadoutWasAndIs) {
    PlotWindow ours;
    PositionReadout readout(&ours.window);
    ours.window.show();
    QApplication::processEvents();
    QScreen* screen = ours.window.screen();

    const struct {
        int Left;
        int Top;
        const char* Text;
    } steps[] = {{140, 88, "[3] (130,95)"}, {141, 88, "[3] (131,95)"}, {141, 88, "[3] (132,95)"},
                 {141, 90, "[3] (132,97)"}, {60, 30, "[10] (50,37)"},  {60, 30, ""},
                 {60, 30, "[2] (50,37)"}};
    for (const auto& step : steps) {
        readout.SetLeft(step.Left);
        readout.SetTop(step.Top);
        readout.SetText(step.Text);
        QApplication::processEvents();
        const QImage onScreen =
            screen->grabWindow(ours.window.winId()).toImage().convertToFormat(QImage::Format_RGB32);
        const QImage drawn = ours.window.grab().toImage().convertToFormat(QImage::Format_RGB32);
        ASSERT_EQ(onScreen, drawn) << step.Text;
    }
}

} // namespace
} // namespace kurvano
