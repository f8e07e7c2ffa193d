// Decoding of JPEG pictures from memory: the credits picture in both colour
// modes, and damaged streams that must come out empty without a crash.
#include "platform/JpegPicture.h"

#include <QFile>
#include <QSet>
#include <gtest/gtest.h>

namespace kurvano {
namespace {

QByteArray AuthorJpeg() {
    QFile file(QStringLiteral(KURVANO_SOURCE_DIR "/assets/author.jpg"));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}

// Largest difference of one channel between two pictures of equal size.
int MaxChannelDifference(const QImage& a, const QImage& b) {
    int worst = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y);
            const QRgb q = b.pixel(x, y);
            worst = std::max({worst, std::abs(qRed(p) - qRed(q)), std::abs(qGreen(p) - qGreen(q)),
                              std::abs(qBlue(p) - qBlue(q))});
        }
    return worst;
}

double MeanChannelDifference(const QImage& a, const QImage& b) {
    double sum = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y);
            const QRgb q = b.pixel(x, y);
            sum += std::abs(qRed(p) - qRed(q)) + std::abs(qGreen(p) - qGreen(q)) +
                   std::abs(qBlue(p) - qBlue(q));
        }
    return sum / (3.0 * a.width() * a.height());
}

TEST(JpegPicture, DecodesTheCreditsPictureInTrueColour) {
    const QByteArray jpeg = AuthorJpeg();
    ASSERT_FALSE(jpeg.isEmpty());
    const QImage image = DecodeJpeg(jpeg, JpegColours::TrueColour);
    ASSERT_FALSE(image.isNull());
    EXPECT_EQ(image.size(), QSize(150, 112));
    EXPECT_EQ(image.format(), QImage::Format_RGB888);

    // The yellow vertex at (96, 30) and the blue field in the top-left corner.
    const QColor vertex = image.pixelColor(96, 30);
    EXPECT_GT(vertex.red(), 200);
    EXPECT_GT(vertex.green(), 200);
    EXPECT_LT(vertex.blue(), 110);
    const QColor field = image.pixelColor(2, 2);
    EXPECT_GT(field.blue(), field.red());
    EXPECT_LT(field.green(), 90);

    // Every row lands where it belongs: Qt's own reader of the same stream
    // agrees up to rounding of the colour conversion.
    const QImage reference = QImage::fromData(jpeg, "JPEG").convertToFormat(QImage::Format_RGB888);
    ASSERT_EQ(reference.size(), image.size());
    EXPECT_LE(MaxChannelDifference(image, reference), 3);
}

TEST(JpegPicture, PalettePathUsesAtMost236ColoursAndLooksAlike) {
    const QByteArray jpeg = AuthorJpeg();
    const QImage image = DecodeJpeg(jpeg, JpegColours::Palette);
    ASSERT_FALSE(image.isNull());
    EXPECT_EQ(image.size(), QSize(150, 112));
    EXPECT_EQ(image.format(), QImage::Format_Indexed8);
    EXPECT_LE(image.colorCount(), JpegPaletteColours);
    EXPECT_GT(image.colorCount(), 16);

    QSet<QRgb> distinct;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            ASSERT_LT(image.pixelIndex(x, y), image.colorCount());
            distinct.insert(image.pixel(x, y));
        }
    EXPECT_LE(distinct.size(), JpegPaletteColours);

    // Dithered, but the same picture.
    const QImage full = DecodeJpeg(jpeg, JpegColours::TrueColour);
    EXPECT_LT(MeanChannelDifference(image, full), 8.0);
}

TEST(JpegPicture, DisplayDepthChoosesThePalette) {
    struct Case {
        int Depth;
        JpegColours Expected;
    };
    for (const Case c : {Case{1, JpegColours::Palette}, Case{4, JpegColours::Palette},
                         Case{8, JpegColours::Palette}, Case{15, JpegColours::TrueColour},
                         Case{16, JpegColours::TrueColour}, Case{24, JpegColours::TrueColour},
                         Case{32, JpegColours::TrueColour}})
        EXPECT_EQ(JpegColoursForDepth(c.Depth), c.Expected) << "depth " << c.Depth;
}

TEST(JpegPicture, EveryTruncationGivesAnEmptyPicture) {
    const QByteArray jpeg = AuthorJpeg();
    ASSERT_GT(jpeg.size(), 100);
    for (const JpegColours colours : {JpegColours::TrueColour, JpegColours::Palette})
        for (qsizetype length = 0; length < jpeg.size(); length += (length < 700 ? 1 : 13))
            EXPECT_TRUE(DecodeJpeg(QByteArrayView(jpeg).first(length), colours).isNull())
                << "first " << length << " of " << jpeg.size() << " bytes";
}

TEST(JpegPicture, DamagedStreamsGiveAnEmptyPicture) {
    const QByteArray jpeg = AuthorJpeg();
    const qsizetype scan = jpeg.indexOf("\xff\xda"); // start of scan
    ASSERT_GT(scan, 0);

    QByteArray noImage("this is not a picture at all");
    QByteArray badStart = jpeg;
    badStart[1] = 'X';
    QByteArray zeroWidth = jpeg;
    const qsizetype frame = jpeg.indexOf("\xff\xc0"); // baseline frame header
    ASSERT_GT(frame, 0);
    zeroWidth[frame + 7] = 0;
    zeroWidth[frame + 8] = 0;
    QByteArray scrambledScan = jpeg;
    for (qsizetype i = scan + 20; i < jpeg.size() - 2; i += 3)
        scrambledScan[i] = static_cast<char>(0xff);
    QByteArray cmykLike = jpeg;
    cmykLike[frame + 9] = 4; // four components announced, three present

    for (const QByteArray& bad : {noImage, badStart, zeroWidth, scrambledScan, cmykLike})
        for (const JpegColours colours : {JpegColours::TrueColour, JpegColours::Palette})
            EXPECT_TRUE(DecodeJpeg(bad, colours).isNull());
}

TEST(JpegPicture, AnyDamagedByteDecodesToNothingOrToThePictureSize) {
    // Some damage inside the entropy-coded data is undetectable; whatever
    // comes out is either empty or a whole picture, and nothing is read or
    // written out of bounds (the ASan build runs this too).
    const QByteArray jpeg = AuthorJpeg();
    for (qsizetype i = 0; i < jpeg.size(); i += 7) {
        QByteArray bad = jpeg;
        bad[i] = static_cast<char>(bad[i] ^ 0x5a);
        const QImage image =
            DecodeJpeg(bad, i % 2 == 0 ? JpegColours::TrueColour : JpegColours::Palette);
        EXPECT_TRUE(image.isNull() || image.size() == QSize(150, 112)) << "byte " << i;
    }
}

} // namespace
} // namespace kurvano
