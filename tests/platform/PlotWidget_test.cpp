// The plot control: shows its picture as it is and reports the mouse in plot
// pixels.

#include "platform/PlotWidget.h"

#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>
#include <vector>

namespace kurvano {
namespace {

// Exercises the plot control in both directions: drawing calls on its picture must come out
// unchanged in a grab of the widget, and synthetic mouse events must come out as PlotMouse values.
// The mouse test connects one list to each of the three signals, sends a short press, move and
// release sequence, and then inspects the lists. Coordinates are expected exactly as sent, with no
// offset or scaling.
TEST(PlotWidget, ShowsThePicturePixelForPixel) {
    PlotWidget plot;
    EXPECT_EQ(plot.size(), QSize(PlotWidth, PlotHeight));
    EXPECT_TRUE(plot.hasMouseTracking());
    EXPECT_EQ(plot.focusPolicy(), Qt::NoFocus);

    PlotPicture& picture = plot.Picture();
    picture.SetBrush(clBlack, bsSolid);
    picture.FillRect(0, 0, PlotWidth, PlotHeight);
    picture.SetPenColour(clAqua);
    picture.MoveTo(10, 10);
    picture.LineTo(400, 281);
    picture.SetPenColour(clYellow);
    picture.Ellipse(96, 46, 104, 54);
    picture.SetFontColour(clWhite);
    picture.TextOut(15, 260, "KVX");

    const QImage shown = plot.grab().toImage().convertToFormat(QImage::Format_RGB32);
    // Image equality also requires equal sizes, so this holds only at a device pixel ratio of 1.
    EXPECT_EQ(shown, picture.Image());
}

TEST(PlotWidget, ReportsTheMouseInPlotPixels) {
    PlotWidget plot;
    plot.show();
    std::vector<PlotMouse> downs, moves, ups;
    QObject::connect(&plot, &PlotWidget::MouseDown,
                     [&](const PlotMouse& e) { downs.push_back(e); });
    QObject::connect(&plot, &PlotWidget::MouseMove,
                     [&](const PlotMouse& e) { moves.push_back(e); });
    QObject::connect(&plot, &PlotWidget::MouseUp, [&](const PlotMouse& e) { ups.push_back(e); });

    QTest::mousePress(&plot, Qt::LeftButton, Qt::ShiftModifier, QPoint(100, 50));
    QTest::mouseMove(&plot, QPoint(130, 95));
    QTest::mouseRelease(&plot, Qt::LeftButton, Qt::NoModifier, QPoint(131, 96));
    // A second press, with another button and at the left border, goes through the same signal and
    // is appended to the same list.
    QTest::mousePress(&plot, Qt::RightButton, Qt::NoModifier, QPoint(0, 289));

    ASSERT_EQ(downs.size(), 2u);
    EXPECT_EQ(downs[0].Button, Qt::LeftButton);
    // Button names the one that changed, while Buttons is the set held after the event. A press
    // therefore includes its own button, and the release below no longer does.
    EXPECT_TRUE(downs[0].Buttons & Qt::LeftButton);
    EXPECT_EQ(downs[0].Modifiers, Qt::ShiftModifier);
    EXPECT_EQ(downs[0].X, 100);
    EXPECT_EQ(downs[0].Y, 50);
    EXPECT_EQ(downs[1].Button, Qt::RightButton);
    EXPECT_EQ(downs[1].X, 0);
    EXPECT_EQ(downs[1].Y, 289);

    // The number of moves is left open and only the last is checked. The list must not be empty,
    // because back() needs an element.
    ASSERT_FALSE(moves.empty());
    // A move is not caused by a button, so this is NoButton even while the left one is held.
    EXPECT_EQ(moves.back().Button, Qt::NoButton);
    EXPECT_EQ(moves.back().X, 130);
    EXPECT_EQ(moves.back().Y, 95);

    ASSERT_EQ(ups.size(), 1u);
    EXPECT_EQ(ups[0].Button, Qt::LeftButton);
    EXPECT_FALSE(ups[0].Buttons & Qt::LeftButton);
    EXPECT_EQ(ups[0].X, 131);
    EXPECT_EQ(ups[0].Y, 96);
}

} // namespace
} // namespace kurvano
