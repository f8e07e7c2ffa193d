// The plot control: shows its picture as it is and reports the mouse in plot
// pixels.

#include "picture/PlotWidget.h"

#include <QApplication>
#include <QPaintEvent>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>
#include <vector>

namespace kurvano {
namespace {

// Drives a real plot control through the toolkit and observes it from outside: by grabbing its
// pixels, by filtering its paint events and by collecting its mouse signals. Drawing goes into the
// control's picture and reaches the screen through a posted notice and a repaint, so the repaint
// test turns the event loop before it looks. The mouse tests send synthetic events and check the
// button, the held buttons and the position in each report, including the release reported when a
// capture is lost.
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

    // Image equality covers the format as well as the pixels, so the grab is first brought to the
    // picture's RGB32.
    const QImage shown = plot.grab().toImage().convertToFormat(QImage::Format_RGB32);
    EXPECT_EQ(shown, picture.Image());
}

// Keeps the region of every paint event of a widget.
class PaintRegions : public QObject {
public:
    explicit PaintRegions(QWidget& widget) { widget.installEventFilter(this); }
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint)
            Regions.push_back(static_cast<QPaintEvent*>(event)->region());
        // False passes the event on to the widget. True would swallow the paint, and the screen
        // would never show the drawing.
        return false;
    }
    std::vector<QRegion> Regions;
};

// A drawing is shown once the event loop turns (or a batch ends), by one
// repaint of the rectangle that holds what it changed; the screen then shows
// the whole picture.
TEST(PlotWidget, RepaintsTheRectangleADrawingChanged) {
    PlotWidget plot;
    plot.Picture().SetBrush(clBlack, bsSolid);
    plot.Picture().FillRect(0, 0, PlotWidth, PlotHeight);
    plot.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&plot));
    // Lets the first paints of the new window pass before the recorder is installed; otherwise
    // they would be counted with those of the drawings below.
    QApplication::processEvents();
    PaintRegions paints(plot);
    // The posted notice, then the repaint it asks for.
    const auto show = [] {
        QApplication::processEvents();
        QApplication::processEvents();
    };
    // Reads what has reached the screen. A grab() of the widget would paint it afresh and so hide
    // a repaint that was missing or too small.
    const auto screenShowsThePicture = [&] {
        return plot.screen()
                   ->grabWindow(plot.winId())
                   .toImage()
                   .convertToFormat(QImage::Format_RGB32) == plot.Picture().Image();
    };

    plot.Picture().SetPenColour(clAqua);
    plot.Picture().MoveTo(20, 40);
    plot.Picture().LineTo(60, 45);
    plot.Picture().LineTo(70, 30);
    EXPECT_TRUE(paints.Regions.empty()) << "shown once the drawing is done";
    show();
    ASSERT_EQ(paints.Regions.size(), 1u);
    // The points span x 20 to 70 and y 30 to 45, both ends included: 70 - 20 + 1 = 51 wide and 45
    // - 30 + 1 = 16 high.
    EXPECT_EQ(paints.Regions[0], QRegion(20, 30, 51, 16));
    EXPECT_TRUE(screenShowsThePicture());

    {
        // The inner block ends the batch before show() is called. Two ellipses far apart must
        // still give a single repaint.
        const PlotWidget::DrawingBatch batch(plot);
        plot.Picture().SetPenColour(clYellow);
        plot.Picture().Ellipse(200, 100, 208, 108);
        plot.Picture().Ellipse(300, 200, 308, 208);
    }
    show();
    ASSERT_EQ(paints.Regions.size(), 2u);
    // One rectangle holds both ellipses and the space between them. Their right and bottom bounds
    // are exclusive, so it runs from 200 to 307 across and 100 to 207 down, 108 each way.
    EXPECT_EQ(paints.Regions[1], QRegion(200, 100, 108, 108));
    EXPECT_TRUE(screenShowsThePicture());

    show();
    EXPECT_EQ(paints.Regions.size(), 2u) << "nothing more to show";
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
    QTest::mousePress(&plot, Qt::RightButton, Qt::NoModifier, QPoint(0, 289));

    ASSERT_EQ(downs.size(), 2u);
    EXPECT_EQ(downs[0].Button, Qt::LeftButton);
    // Button names the one that changed, while Buttons holds those down after the event: the left
    // one is in it on a press and gone from it on its release.
    EXPECT_TRUE(downs[0].Buttons & Qt::LeftButton);
    EXPECT_EQ(downs[0].Modifiers, Qt::ShiftModifier);
    EXPECT_EQ(downs[0].X, 100);
    EXPECT_EQ(downs[0].Y, 50);
    EXPECT_EQ(downs[1].Button, Qt::RightButton);
    EXPECT_EQ(downs[1].X, 0);
    EXPECT_EQ(downs[1].Y, 289);

    // Only the last move is checked, so additional moves delivered on the way do not matter.
    ASSERT_FALSE(moves.empty());
    EXPECT_EQ(moves.back().Button, Qt::NoButton);
    EXPECT_EQ(moves.back().X, 130);
    EXPECT_EQ(moves.back().Y, 95);

    ASSERT_EQ(ups.size(), 1u);
    EXPECT_EQ(ups[0].Button, Qt::LeftButton);
    EXPECT_FALSE(ups[0].Buttons & Qt::LeftButton);
    EXPECT_EQ(ups[0].X, 131);
    EXPECT_EQ(ups[0].Y, 96);
}

// Each way the toolkit tells a widget that the pointer is gone ends a left
// capture once, as a left release at the last position received; without a
// capture, or after its release, it reports nothing.
TEST(PlotWidget, ALostCaptureIsReportedOnceAsAReleaseAtTheLastPosition) {
    for (const QEvent::Type lost :
         {QEvent::WindowBlocked, QEvent::WindowDeactivate, QEvent::UngrabMouse}) {
        SCOPED_TRACE(lost);
        PlotWidget plot;
        plot.show();
        std::vector<PlotMouse> ups;
        QObject::connect(&plot, &PlotWidget::MouseUp,
                         [&](const PlotMouse& e) { ups.push_back(e); });
        QEvent event(lost);

        // Sent with no button pressed so far, then again during a right press; neither may report
        // a release.
        QApplication::sendEvent(&plot, &event);
        QTest::mousePress(&plot, Qt::RightButton, Qt::NoModifier, QPoint(20, 30));
        QApplication::sendEvent(&plot, &event);
        EXPECT_TRUE(ups.empty()) << "a right press captures nothing";
        QTest::mouseRelease(&plot, Qt::RightButton, Qt::NoModifier, QPoint(20, 30));
        // Drops whatever the real right release reported, so that the counts below start from
        // zero.
        ups.clear();

        QTest::mousePress(&plot, Qt::LeftButton, Qt::NoModifier, QPoint(100, 50));
        // The lost-capture event carries no position, so the release must repeat this one. It lies
        // outside the plot and has to come back as it is, not clamped to the edge.
        QTest::mouseMove(&plot, QPoint(450, -20));
        QApplication::sendEvent(&plot, &event);
        // The second event finds the capture already ended and must add no further release.
        QApplication::sendEvent(&plot, &event);
        ASSERT_EQ(ups.size(), 1u);
        EXPECT_EQ(ups[0].Button, Qt::LeftButton);
        EXPECT_FALSE(ups[0].Buttons & Qt::LeftButton);
        EXPECT_EQ(ups[0].X, 450);
        EXPECT_EQ(ups[0].Y, -20);

        QTest::mousePress(&plot, Qt::LeftButton, Qt::NoModifier, QPoint(60, 70));
        QTest::mouseRelease(&plot, Qt::LeftButton, Qt::NoModifier, QPoint(61, 71));
        QApplication::sendEvent(&plot, &event);
        // One release came from the lost capture and one from the real button at (61, 71); the
        // event sent after that adds none.
        EXPECT_EQ(ups.size(), 2u) << "the release ended the capture";
    }
}

} // namespace
} // namespace kurvano
