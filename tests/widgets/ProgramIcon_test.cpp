// The program icon compiled into the program.
#include "widgets/ProgramIcon.h"

#include <QImage>
#include <QSet>
#include <gtest/gtest.h>

namespace kurvano {
namespace {

// Reads the icon's pixels back and counts the distinct values: more than 8 rules out a blank
// picture, and at most 256 is what a palette image can hold.
TEST(ProgramIcon, Is32By32WithAtMost256Colours) {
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

} // namespace
} // namespace kurvano
