// The credits picture compiled into the program.
#include "help/ProgramAssets.h"
#include "io/JpegPicture.h"

#include <gtest/gtest.h>

namespace kurvano {
namespace {

TEST(ProgramAssets, EmbeddedPictureDecodesTo150By112) {
    const QByteArray jpeg = AuthorPictureJpeg();
    ASSERT_FALSE(jpeg.isEmpty());
    for (const JpegColours colours : {JpegColours::TrueColour, JpegColours::Palette})
        EXPECT_EQ(DecodeJpeg(jpeg, colours).size(), QSize(150, 112));
}

} // namespace
} // namespace kurvano
