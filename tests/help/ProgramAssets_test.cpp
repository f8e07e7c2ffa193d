// The pictures compiled into the program.
#include "help/ProgramAssets.h"
#include "platform/JpegPicture.h"

#include <QApplication>
#include <QSet>
#include <gtest/gtest.h>

namespace kurvano {
namespace {

TEST(ProgramAssets, IconIs32By32WithAtMost256Colours) {
    const QImage icon = ProgramIconPixmap().toImage();
    ASSERT_FALSE(icon.isNull());
    EXPECT_EQ(icon.size(), QSize(32, 32));
    QSet<QRgb> colours;
    for (int y = 0; y < icon.height(); ++y)
        for (int x = 0; x < icon.width(); ++x)
            colours.insert(icon.pixel(x, y));
    EXPECT_LE(colours.size(), 256);
    EXPECT_GT(colours.size(), 8);
}

TEST(ProgramAssets, InstalledIconIsTheApplicationsWindowIcon) {
    InstallProgramIcon();
    const QImage installed = QApplication::windowIcon().pixmap(32, 32).toImage();
    EXPECT_EQ(installed.convertToFormat(QImage::Format_ARGB32),
              ProgramIconPixmap().toImage().convertToFormat(QImage::Format_ARGB32));
}

TEST(ProgramAssets, EmbeddedPictureDecodesTo150By112) {
    const QByteArray jpeg = AuthorPictureJpeg();
    ASSERT_FALSE(jpeg.isEmpty());
    for (const JpegColours colours : {JpegColours::TrueColour, JpegColours::Palette})
        EXPECT_EQ(DecodeJpeg(jpeg, colours).size(), QSize(150, 112));
}

} // namespace
} // namespace kurvano
