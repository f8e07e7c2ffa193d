// Decoding of JPEG pictures from memory: the credits picture in both colour
// modes, damaged streams that must come out empty without a crash, and small
// pictures of every coding made here, with headers that claim far more than
// they hold.
#include "io/JpegPicture.h"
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

// What a made picture shows.
enum class Content {
    Gradient,      // gradients and a diagonal
    Flat,          // one grey
    FlatLowerHalf, // gradients above, one grey below: the data ends in a run of nothing
    Checkerboard,  // 8 x 8 squares of black and white: coefficients at their largest
};
constexpr unsigned char FlatGrey = 200;

struct PictureSpec {
    int Width;
    int Height;
    int LumaH; // sampling factors of the luminance, 2 x 2 being 4:2:0
    int LumaV;
    Content Shows;
    int Quality;
    int RestartRows; // 0: no restart markers
};

unsigned char Sample(const PictureSpec& spec, int x, int y, int channel) {
    const bool flat = spec.Shows == Content::Flat ||
                      (spec.Shows == Content::FlatLowerHalf && y >= spec.Height / 2);
    if (flat)
        return FlatGrey;
    if (spec.Shows == Content::Checkerboard)
        return (x / 8 + y / 8) % 2 == 0 ? 0 : 255;
    switch (channel) {
    case 0:
        return static_cast<unsigned char>(x * 5);
    case 1:
        return static_cast<unsigned char>(y * 7);
    default:
        return x == y ? 255 : 40;
    }
}

// A colour picture in the given coding, made with libjpeg's compressor.
QByteArray MakeJpeg(Coding coding, const PictureSpec& spec) {
    jpeg_compress_struct cinfo;
    jpeg_error_mgr errors;
    cinfo.err = jpeg_std_error(&errors);
    jpeg_create_compress(&cinfo);
    unsigned char* buffer = nullptr;
    unsigned long size = 0;
    jpeg_mem_dest(&cinfo, &buffer, &size);
    cinfo.image_width = static_cast<JDIMENSION>(spec.Width);
    cinfo.image_height = static_cast<JDIMENSION>(spec.Height);
    cinfo.input_components = 3;
    cinfo.in_color_space = JCS_RGB;
    jpeg_set_defaults(&cinfo);
    jpeg_set_quality(&cinfo, spec.Quality, TRUE);
    cinfo.comp_info[0].h_samp_factor = spec.LumaH;
    cinfo.comp_info[0].v_samp_factor = spec.LumaV;
    if (coding == Coding::Progressive || coding == Coding::ArithmeticProgressive)
        jpeg_simple_progression(&cinfo);
    cinfo.arith_code = IsArithmetic(coding);
    cinfo.restart_in_rows = spec.RestartRows;
    jpeg_start_compress(&cinfo, TRUE);
    std::vector<unsigned char> row(static_cast<std::size_t>(spec.Width) * 3);
    while (cinfo.next_scanline < cinfo.image_height) {
        const int y = static_cast<int>(cinfo.next_scanline);
        for (int x = 0; x < spec.Width; ++x)
            for (int c = 0; c < 3; ++c)
                row[static_cast<std::size_t>(x * 3 + c)] = Sample(spec, x, y, c);
        JSAMPROW rows[] = {row.data()};
        jpeg_write_scanlines(&cinfo, rows, 1);
    }
    jpeg_finish_compress(&cinfo);
    QByteArray jpeg(reinterpret_cast<const char*>(buffer), static_cast<qsizetype>(size));
    std::free(buffer);
    jpeg_destroy_compress(&cinfo);
    return jpeg;
}

QByteArray SmallJpeg(Coding coding) {
    return MakeJpeg(coding, {SmallWidth, SmallHeight, 2, 2, Content::Gradient, 90, 0});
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

// Pictures of several sizes (with and without a partial last row or column
// of blocks), samplings and contents decode whole in every coding. Among
// them are arithmetic-coded ones whose data ends long before the last block
// row (a flat picture, a flat lower half) and ones whose coefficients reach
// the largest magnitude 8-bit samples allow (a black and white checkerboard,
// nothing quantized away).
TEST(JpegPicture, ValidPicturesOfManySizesSamplingsAndContentsDecode) {
    struct Size {
        int Width;
        int Height;
    };
    struct Sampling {
        int H;
        int V;
    };
    for (const CodingCase& c : Codings)
        for (const Size size :
             {Size{7, 9}, Size{33, 17}, Size{48, 32}, Size{100, 75}, Size{64, 136}})
            for (const Sampling sampling : {Sampling{2, 2}, Sampling{2, 1}, Sampling{1, 1}})
                for (const Content content : {Content::Gradient, Content::Flat,
                                              Content::FlatLowerHalf, Content::Checkerboard}) {
                    const PictureSpec spec{size.Width, size.Height,
                                           sampling.H, sampling.V,
                                           content,    content == Content::Checkerboard ? 100 : 90,
                                           0};
                    SCOPED_TRACE(::testing::Message()
                                 << c.Name << ", " << size.Width << " x " << size.Height
                                 << ", sampling " << sampling.H << "x" << sampling.V << ", content "
                                 << static_cast<int>(content));
                    const QImage image =
                        DecodeJpeg(MakeJpeg(c.Kind, spec), JpegColours::TrueColour);
                    ASSERT_FALSE(image.isNull());
                    ASSERT_EQ(image.size(), QSize(size.Width, size.Height));
                    // The last pixel is decoded from the end of the data.
                    const int x = size.Width - 1;
                    const int y = size.Height - 1;
                    const QColor last = image.pixelColor(x, y);
                    if (content == Content::Flat || content == Content::FlatLowerHalf) {
                        EXPECT_NEAR(last.red(), FlatGrey, 3);
                        EXPECT_NEAR(last.blue(), FlatGrey, 3);
                    } else if (content == Content::Checkerboard) {
                        EXPECT_NEAR(last.green(), Sample(spec, x, y, 1), 24);
                    }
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
        // that meets a marker goes on with zero bits, which here decode to
        // coefficients no picture has.
        EXPECT_TRUE(image.isNull()) << "its data runs out";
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

// Where the entropy-coded data of a stream begins: after the first start
// of scan and its header.
qsizetype ScanDataStart(const QByteArray& jpeg) {
    const qsizetype scan = jpeg.indexOf("\xff\xda");
    if (scan <= 0 || scan + 4 > jpeg.size())
        return -1;
    return scan + 2 +
           ((static_cast<unsigned char>(jpeg[scan + 2]) << 8) |
            static_cast<unsigned char>(jpeg[scan + 3]));
}

// Arithmetic-coded data cut short and closed with an end-of-image marker
// decodes on with zero bits, without a warning; beyond the cut they decode
// to coefficients no picture has, so the picture is refused. Half of the
// data is the case of a file cut in two.
TEST(JpegPicture, ArithmeticDataCutShortAndClosedWithAMarkerGivesAnEmptyPicture) {
    struct Case {
        int LumaH;
        int LumaV;
        std::vector<double> Cuts; // fractions of the entropy-coded data kept
    };
    for (const Case& c :
         {Case{2, 2, {1.0 / 9, 2.0 / 9, 1.0 / 3, 4.0 / 9, 0.5, 5.0 / 9}},
          Case{1, 1, {1.0 / 9, 2.0 / 9, 1.0 / 3, 4.0 / 9, 0.5, 5.0 / 9, 2.0 / 3}}}) {
        SCOPED_TRACE(::testing::Message() << "sampling " << c.LumaH << "x" << c.LumaV);
        const QByteArray jpeg =
            MakeJpeg(Coding::Arithmetic, {96, 64, c.LumaH, c.LumaV, Content::Gradient, 90, 0});
        ASSERT_FALSE(DecodeJpeg(jpeg, JpegColours::TrueColour).isNull());
        const qsizetype data = ScanDataStart(jpeg);
        ASSERT_GT(data, 0);
        const qsizetype end = jpeg.size() - 2; // before the end-of-image marker
        for (const double kept : c.Cuts) {
            const qsizetype cut = data + static_cast<qsizetype>(kept * double(end - data));
            const QByteArray closed = jpeg.first(cut) + EndOfImage;
            EXPECT_TRUE(DecodeJpeg(closed, JpegColours::TrueColour).isNull()) << "kept " << kept;
            EXPECT_TRUE(DecodeJpeg(closed, JpegColours::Palette).isNull()) << "kept " << kept;
        }
    }
}

// With restart markers the decoder counts the blocks between them: data
// cut anywhere before the last restart marker, and closed, is always
// noticed.
TEST(JpegPicture, ArithmeticDataWithRestartMarkersCutBeforeTheLastOneGivesAnEmptyPicture) {
    const QByteArray jpeg = MakeJpeg(Coding::Arithmetic, {96, 64, 1, 1, Content::Gradient, 90, 1});
    ASSERT_FALSE(DecodeJpeg(jpeg, JpegColours::TrueColour).isNull());
    const qsizetype data = ScanDataStart(jpeg);
    qsizetype lastRestart = -1;
    for (qsizetype i = data; i + 1 < jpeg.size(); ++i)
        if (jpeg[i] == '\xff' && (static_cast<unsigned char>(jpeg[i + 1]) & 0xf8) == 0xd0)
            lastRestart = i;
    ASSERT_GT(lastRestart, data) << "restart markers written";
    for (qsizetype cut = data; cut < lastRestart; ++cut)
        EXPECT_TRUE(DecodeJpeg(jpeg.first(cut) + EndOfImage, JpegColours::TrueColour).isNull())
            << "cut at " << cut << " of " << jpeg.size();
}

// A progressive stream may end after any whole scan: libjpeg shows what the
// scans so far hold. Such a stream is sound and is not refused.
TEST(JpegPicture, AProgressiveStreamEndingAfterAWholeScanDecodes) {
    for (const Coding coding : {Coding::Progressive, Coding::ArithmeticProgressive}) {
        const QByteArray jpeg = MakeJpeg(coding, {100, 75, 2, 2, Content::Gradient, 90, 0});
        const qsizetype first = jpeg.indexOf("\xff\xda");
        ASSERT_GT(first, 0);
        int scans = 0;
        for (qsizetype next = jpeg.indexOf("\xff\xda", first + 2); next > 0;
             next = jpeg.indexOf("\xff\xda", next + 2)) {
            ++scans;
            const QImage image = DecodeJpeg(jpeg.first(next) + EndOfImage, JpegColours::TrueColour);
            EXPECT_EQ(image.size(), QSize(100, 75))
                << (IsArithmetic(coding) ? "arithmetic, " : "") << "after scan " << scans;
        }
        EXPECT_GE(scans, 5);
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
