// Decoding of JPEG pictures from memory: the credits picture in both colour
// modes, damaged streams that must come out empty without a crash, and small
// pictures of every coding made here, with headers that claim far more than
// they hold.
#include "platform/JpegPicture.h"
#include "support/AllocationCounter.h"

#include <QFile>
#include <QSet>
#include <cstdio> // jpeglib.h needs FILE and size_t declared first
#include <cstdlib>
#include <gtest/gtest.h>
#include <jpeglib.h>
#include <vector>

namespace kurvano::testing {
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

// The codings of libjpeg, each with the marker of its frame header.
enum class Coding { Baseline, Progressive, Arithmetic, ArithmeticProgressive };
struct CodingCase {
    Coding Kind;
    const char* Name;
    unsigned char FrameMarker;
};
constexpr CodingCase Codings[] = {
    {Coding::Baseline, "baseline", 0xc0},
    {Coding::Progressive, "progressive", 0xc2},
    {Coding::Arithmetic, "arithmetic", 0xc9},
    {Coding::ArithmeticProgressive, "arithmetic progressive", 0xca},
};

bool IsArithmetic(Coding coding) {
    return coding == Coding::Arithmetic || coding == Coding::ArithmeticProgressive;
}

constexpr int SmallWidth = 48;
constexpr int SmallHeight = 32;

// A small colour picture (gradients and a diagonal) in the given coding.
QByteArray SmallJpeg(Coding coding) {
    jpeg_compress_struct cinfo;
    jpeg_error_mgr errors;
    cinfo.err = jpeg_std_error(&errors);
    jpeg_create_compress(&cinfo);
    unsigned char* buffer = nullptr;
    unsigned long size = 0;
    jpeg_mem_dest(&cinfo, &buffer, &size);
    cinfo.image_width = SmallWidth;
    cinfo.image_height = SmallHeight;
    cinfo.input_components = 3;
    cinfo.in_color_space = JCS_RGB;
    jpeg_set_defaults(&cinfo);
    jpeg_set_quality(&cinfo, 90, TRUE);
    if (coding == Coding::Progressive || coding == Coding::ArithmeticProgressive)
        jpeg_simple_progression(&cinfo);
    cinfo.arith_code = IsArithmetic(coding);
    jpeg_start_compress(&cinfo, TRUE);
    std::vector<unsigned char> row(SmallWidth * 3);
    while (cinfo.next_scanline < cinfo.image_height) {
        const int y = static_cast<int>(cinfo.next_scanline);
        for (int x = 0; x < SmallWidth; ++x) {
            row[x * 3] = static_cast<unsigned char>(x * 5);
            row[x * 3 + 1] = static_cast<unsigned char>(y * 7);
            row[x * 3 + 2] = x == y ? 255 : 40;
        }
        JSAMPROW rows[] = {row.data()};
        jpeg_write_scanlines(&cinfo, rows, 1);
    }
    jpeg_finish_compress(&cinfo);
    QByteArray jpeg(reinterpret_cast<const char*>(buffer), static_cast<qsizetype>(size));
    std::free(buffer);
    jpeg_destroy_compress(&cinfo);
    return jpeg;
}

// The same stream with a frame header that claims width x height.
QByteArray ClaimingSize(QByteArray jpeg, unsigned char frameMarker, int width, int height) {
    const qsizetype frame = jpeg.indexOf(QByteArray("\xff") + char(frameMarker));
    EXPECT_GT(frame, 0);
    if (frame <= 0)
        return {};
    jpeg[frame + 5] = char(height >> 8);
    jpeg[frame + 6] = char(height & 0xff);
    jpeg[frame + 7] = char(width >> 8);
    jpeg[frame + 8] = char(width & 0xff);
    return jpeg;
}

const QByteArray EndOfImage("\xff\xd9", 2);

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

TEST(JpegPicture, SmallPicturesOfEveryCodingDecode) {
    for (const CodingCase& c : Codings)
        for (const JpegColours colours : {JpegColours::TrueColour, JpegColours::Palette}) {
            SCOPED_TRACE(c.Name);
            const QByteArray jpeg = SmallJpeg(c.Kind);
            ASSERT_GT(jpeg.indexOf(QByteArray("\xff") + char(c.FrameMarker)), 0);
            const QImage image = DecodeJpeg(jpeg, colours);
            ASSERT_FALSE(image.isNull());
            EXPECT_EQ(image.size(), QSize(SmallWidth, SmallHeight));
            EXPECT_GT(image.pixelColor(40, 2).red(), 150);
        }
}

// The header's size is refused before the decoder allocates anything of
// that size, let alone reads a scan line: no large block is asked for. A
// size just within the limit, on the same few bytes of data, does get its
// pixel rows, which shows that the count sees them.
TEST(JpegPicture, AHeaderClaimingMoreThan4096IsRefusedBeforeAnyLargeAllocation) {
    constexpr std::size_t Small = 64 * 1024;
    struct Claim {
        int Width;
        int Height;
    };
    for (const CodingCase& c : Codings) {
        SCOPED_TRACE(c.Name);
        const QByteArray jpeg = SmallJpeg(c.Kind);
        for (const Claim claim : {Claim{16384, 16384}, Claim{65500, 65500}, Claim{4097, 16},
                                  Claim{16, 4097}, Claim{65535, 1}}) {
            const QByteArray big = ClaimingSize(jpeg, c.FrameMarker, claim.Width, claim.Height);
            ResetLargestHeapBlock();
            EXPECT_TRUE(DecodeJpeg(big, JpegColours::TrueColour).isNull());
            EXPECT_LT(LargestHeapBlock(), Small) << claim.Width << " x " << claim.Height;
        }
        const QByteArray within = ClaimingSize(jpeg, c.FrameMarker, 4096, 64);
        ResetLargestHeapBlock();
        const QImage image = DecodeJpeg(within, JpegColours::TrueColour);
        EXPECT_GE(LargestHeapBlock(), Small);
        // Huffman-coded data that runs out is noticed; arithmetic-coded data
        // that meets a marker goes on with zero bits, as that coding has it.
        if (!IsArithmetic(c.Kind)) {
            EXPECT_TRUE(image.isNull()) << "its data runs out";
        }
    }
}

TEST(JpegPicture, TruncatedFilesOfEveryCodingGiveAnEmptyPicture) {
    for (const CodingCase& c : Codings) {
        SCOPED_TRACE(c.Name);
        const QByteArray jpeg = SmallJpeg(c.Kind);
        for (qsizetype length = 0; length < jpeg.size(); ++length)
            EXPECT_TRUE(
                DecodeJpeg(QByteArrayView(jpeg).first(length), JpegColours::TrueColour).isNull())
                << "first " << length << " of " << jpeg.size() << " bytes";
    }
}

// Cases where libjpeg only warns and would go on: the entropy-coded data
// cut short and closed with an end-of-image marker (Huffman coding notices
// the missing data), and bytes that belong to no marker before the end.
TEST(JpegPicture, AnyWarningRefusesThePicture) {
    const QByteArray junk(16, '\0');
    for (const CodingCase& c : Codings) {
        if (IsArithmetic(c.Kind))
            continue; // zero bits at a marker are that coding's own padding
        SCOPED_TRACE(c.Name);
        const QByteArray jpeg = SmallJpeg(c.Kind);
        const qsizetype scan = jpeg.indexOf("\xff\xda");
        ASSERT_GT(scan, 0);
        for (const qsizetype cut : {scan + 40, (scan + jpeg.size()) / 2, jpeg.size() - 12}) {
            const QByteArray closed = jpeg.first(cut) + EndOfImage;
            EXPECT_TRUE(DecodeJpeg(closed, JpegColours::TrueColour).isNull()) << "cut at " << cut;
        }
        QByteArray extraneous = jpeg;
        extraneous.insert(jpeg.size() - 2, junk);
        EXPECT_TRUE(DecodeJpeg(extraneous, JpegColours::TrueColour).isNull());
        EXPECT_TRUE(DecodeJpeg(extraneous, JpegColours::Palette).isNull());
    }
}

TEST(JpegPicture, DamagedBytesOfEveryCodingDecodeToNothingOrToThePictureSize) {
    // Run by the sanitizer build too: nothing read or written out of bounds.
    for (const CodingCase& c : Codings) {
        SCOPED_TRACE(c.Name);
        const QByteArray jpeg = SmallJpeg(c.Kind);
        for (qsizetype i = 0; i < jpeg.size(); ++i)
            for (const char flip : {char(0x5a), char(0xff)}) {
                QByteArray bad = jpeg;
                bad[i] = char(bad[i] ^ flip);
                const QImage image =
                    DecodeJpeg(bad, i % 2 == 0 ? JpegColours::TrueColour : JpegColours::Palette);
                // A damaged size in an arithmetic-coded frame header is
                // decoded at that size, within the limit.
                const bool sizeAsDamaged = IsArithmetic(c.Kind) && image.width() <= JpegMaxSide &&
                                           image.height() <= JpegMaxSide;
                EXPECT_TRUE(image.isNull() || image.size() == QSize(SmallWidth, SmallHeight) ||
                            sizeAsDamaged)
                    << "byte " << i;
            }
    }
}

} // namespace
} // namespace kurvano::testing
