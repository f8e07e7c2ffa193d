// On a high-density screen the plot is shown with every picture pixel
// doubled exactly: no smoothing, no blurred edges, no shift.
#include "platform/PlotWidget.h"
#include "render/Colours.h"

#include <QApplication>
#include <QPixmap>
#include <gtest/gtest.h>

namespace kurvano {
namespace {

// Draws a sample plot at picture size, grabs the widget at a device pixel ratio of 2 and compares
// the two images block by block. Picture pixel (x, y) must reappear unchanged in the four grabbed
// pixels from (2x, 2y) to (2x + 1, 2y + 1). The ratio comes from main, which sets the environment
// before Qt starts, so the test depends on running under that main.
TEST(PlotWidgetScaling, EachPicturePixelCoversTwoByTwoDevicePixels) {
    PlotWidget plot;
    plot.show();
    // At a ratio of 1 the comparison below would be meaningless, so the test stops here.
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
    // The loops read up to the last doubled row and column, so a smaller image must end the test
    // first.
    ASSERT_EQ(shown.size(), QSize(2 * PlotWidth, 2 * PlotHeight));

    const QImage& source = picture.Image();
    // Differences are summed and reported once, since a wrong scale could otherwise print a
    // message for nearly every pixel.
    int mismatches = 0;
    for (int y = 0; y < PlotHeight; ++y) {
        for (int x = 0; x < PlotWidth; ++x) {
            const QRgb expected = source.pixel(x, y);
            for (int dy = 0; dy < 2; ++dy)
                for (int dx = 0; dx < 2; ++dx)
                    if (shown.pixel(2 * x + dx, 2 * y + dy) != expected)
                        ++mismatches;
        }
    }
    EXPECT_EQ(mismatches, 0);
}

} // namespace
} // namespace kurvano

int main(int argc, char** argv) {
    // Qt reads the scale factor while the application object is being built, so setting it later
    // would have no effect.
    qputenv("QT_SCALE_FACTOR", "2");
    // A platform chosen by the caller is kept. The offscreen one lets the test run without a
    // display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
