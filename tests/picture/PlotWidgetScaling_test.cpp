// On a high-density screen the plot is shown with every picture pixel
// doubled exactly: no smoothing, no blurred edges, no shift.
#include "ReadoutReference.h"
#include "picture/PlotWidget.h"
#include "picture/PositionReadout.h"
#include "render/Colours.h"
#include "render/PlotRenderer.h"

#include <QApplication>
#include <QLabel>
#include <QPixmap>
#include <gtest/gtest.h>

namespace kurvano {
namespace {

// Runs the plot and its readout at a device pixel ratio of 2 and compares grabbed device pixels.
// The first test checks the plot against its own picture, the second checks the readout against a
// toolkit label over an identical plot. Both rely on main, which sets the scale before the
// application object exists.
TEST(PlotWidgetScaling, EachPicturePixelCoversTwoByTwoDevicePixels) {
    PlotWidget plot;
    plot.show();
    ASSERT_EQ(plot.devicePixelRatioF(), 2.0);

    PlotPicture& picture = plot.Picture();
    picture.SetBrush(clBlack, bsSolid);
    picture.FillRect(0, 0, PlotWidth, PlotHeight);
    picture.SetPenColour(clGray);
    for (int x = 10; x <= 400; x += 30) {
        picture.MoveTo(x, 10);
        picture.LineTo(x, 280);
    }
    picture.SetPenColour(clAqua);
    picture.MoveTo(10, 377);
    picture.LineTo(400, 18);
    picture.SetPenColour(clYellow);
    picture.Ellipse(96, 46, 104, 54);
    picture.SetFontColour(clWhite);
    picture.TextOut(15, 260, "KVX");

    const QPixmap grabbed = plot.grab();
    const QImage shown = grabbed.toImage().convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(shown.size(), QSize(2 * PlotWidth, 2 * PlotHeight));

    const QImage& source = picture.Image();
    int mismatches = 0;
    for (int y = 0; y < PlotHeight; ++y) {
        for (int x = 0; x < PlotWidth; ++x) {
            const QRgb expected = source.pixel(x, y);
            // Picture pixel (96, 50) must fill device pixels (192, 100) to (193, 101); a smoothed
            // or shifted edge would leave at least one of the four different.
            for (int dy = 0; dy < 2; ++dy)
                for (int dx = 0; dx < 2; ++dx)
                    if (shown.pixel(2 * x + dx, 2 * y + dy) != expected)
                        ++mismatches;
        }
    }
    EXPECT_EQ(mismatches, 0);
}

TEST(PlotWidgetScaling, TheReadoutGivesThePixelsOfTheToolkitsLabel) {
    const auto shown = [](QWidget& window) {
        return window.grab().toImage().convertToFormat(QImage::Format_RGB32);
    };
    QWidget ours;
    ours.resize(PlotWidth, PlotHeight);
    PlotWidget ourPlot(&ours);
    // Created after the plot, so it is stacked above its sibling; the label in the other window
    // follows the same order.
    PositionReadout readout(&ours);
    QWidget theirs;
    theirs.resize(PlotWidth, PlotHeight);
    PlotWidget theirPlot(&theirs);
    QLabel label(&theirs);
    testing::StyleAsReadout(label);
    for (PlotWidget* plot : {&ourPlot, &theirPlot}) {
        plot->Picture().SetBrush(clBlue, bsSolid);
        plot->Picture().FillRect(0, 0, PlotWidth, PlotHeight);
    }

    for (const Vertex v : {Vertex{130, 95}, Vertex{-4, 288}, Vertex{396, 7}, Vertex{2026, 60000}}) {
        const ReadoutText text(10, v);
        // The remainder keeps the sign and brings large values into the window: X -4 stays -4,
        // partly outside, while 2026 gives 226 and Y 60000 gives 80. The text still names the full
        // coordinates.
        readout.SetLeft(v.X % 300);
        readout.SetTop(v.Y % 280);
        // The text comes last because a new left or top shows only with it.
        readout.SetText(text.View());
        testing::ShowOnLabel(label, v.X % 300, v.Y % 280, text.View());
        const QImage image = shown(ours);
        ASSERT_EQ(image.size(), QSize(2 * PlotWidth, 2 * PlotHeight));
        EXPECT_EQ(image, shown(theirs)) << text.View();
        // The text is there at all.
        int white = 0;
        // The plot is plain blue here, so white pixels can come only from the text. Without this
        // count two empty readouts would also compare equal.
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                white += image.pixel(x, y) == qRgb(255, 255, 255);
        EXPECT_GT(white, 100) << text.View();
    }
}

} // namespace
} // namespace kurvano

int main(int argc, char** argv) {
    // Qt reads the scale factor while the application object is constructed, so setting it later
    // would leave the ratio unchanged.
    qputenv("QT_SCALE_FACTOR", "2");
    // A platform chosen in the environment wins; otherwise the tests run without a display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
