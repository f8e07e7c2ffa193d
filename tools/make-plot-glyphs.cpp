// make-plot-glyphs: makes the plot's glyph table (src/render/PlotGlyphData.cpp)
// from the plot's font as the toolkit draws it, and checks that the table
// gives the toolkit's own pixels and widths for every character, every pair
// of characters and the plot's texts.
//
//   make-plot-glyphs FILE           writes the table to FILE
//   make-plot-glyphs --check FILE   status 0 where FILE holds the table this
//                                   machine's font gives, 1 where it does not,
//                                   77 where the font is another one than
//                                   the table was made from

#include "picture/PlotTextFont.h"
#include "render/GlyphTable.h"

#include <QFile>
#include <QFontInfo>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QRawFont>
#include <QStringList>
#include <algorithm>
#include <cstdio>
#include <initializer_list>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace {

using namespace kurvano;

// The table covers the 95 characters from ' ' to '~', and glyph k belongs to FirstChar + k. The
// loops count in char up to and including LastChar, so it must stay below the largest char value,
// or they would not end.
constexpr char FirstChar = ' ';
constexpr char LastChar = '~';
constexpr int SkipStatus = 77;

// A pixel of a text as the toolkit draws it, from the top-left corner of its
// first character cell.
using Pixel = std::pair<int, int>;

// The coordinates can be negative where a glyph reaches left of its cell or above it.
struct Drawn {
    std::set<Pixel> Lit;
    bool Aliased = true; // every pixel fully drawn or untouched
};

// The reference that the table is made from and later compared with. It needs a QGuiApplication to
// exist first, as Qt's fonts do.
class FontDrawing {
public:
    FontDrawing() : font_(PlotTextFont()), metrics_(font_) {}

    int Ascent() const { return metrics_.ascent(); }
    int Height() const { return metrics_.height(); }
    // Measures the text as a whole, kerning included, so the width of a pair can differ from the
    // sum of its characters' widths.
    int Width(const std::string& text) const { return metrics_.horizontalAdvance(PlotText(text)); }
    QString Family() const { return QFontInfo(font_).family(); }
    // The font file's revision, from its header table.
    QString Revision() const {
        // Bytes 4 to 7 of the "head" table hold the revision as a big-endian 16.16 fixed-point
        // number: 00 02 5E B8 is 0x00025EB8, and divided by 65536 gives "2.370". A table that is
        // absent or too short gives "unknown".
        const QByteArray head = QRawFont::fromFont(font_).fontTable("head");
        if (head.size() < 8)
            return QStringLiteral("unknown");
        const auto byte = [&](int k) {
            // Goes through quint8 because char may be signed: 0xB8 would otherwise widen with its
            // upper bits set and spoil the bytes it is combined with.
            return static_cast<std::uint32_t>(static_cast<quint8>(head[k]));
        };
        const std::uint32_t fixed = byte(4) << 24 | byte(5) << 16 | byte(6) << 8 | byte(7);
        return QString::number(fixed / 65536.0, 'f', 3);
    }

    // The text drawn as the plot drew it before it had a table of its own:
    // aliased, in one colour, its baseline at the ascent below the cell top.
    Drawn Draw(const std::string& text) const {
        // A margin of two cell heights on every side catches pixels that fall outside the text's
        // own box. It is taken off again below: with a height of 13 the margin is 26, and image
        // pixel (25, 30) becomes (-1, 4).
        const int margin = 2 * Height();
        QImage image(Width(text) + 2 * margin, Height() + 2 * margin, QImage::Format_ARGB32);
        // A new QImage has undefined contents, which the loop below would take for drawn pixels.
        image.fill(Qt::transparent);
        {
            // The inner block ends the painter before the image is read.
            QPainter painter(&image);
            painter.setRenderHint(QPainter::TextAntialiasing, false);
            painter.setFont(font_);
            painter.setPen(Qt::white);
            painter.drawText(QPointF(margin, margin + Ascent()), PlotText(text));
        }
        Drawn drawn;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                const QRgb pixel = image.pixel(x, y);
                if (qAlpha(pixel) == 0)
                    continue;
                // White on a transparent ground leaves a fully drawn pixel at exactly 0xffffffff;
                // another value with some alpha comes from blending, which a table of single bits
                // cannot hold.
                if (pixel != 0xffffffffu)
                    drawn.Aliased = false;
                drawn.Lit.insert({x - margin, y - margin});
            }
        }
        return drawn;
    }

private:
    QFont font_;
    QFontMetrics metrics_;
};

// The table with the storage its spans look at.
struct MadeTable {
    std::vector<Glyph> Glyphs;
    std::vector<std::uint32_t> RowBits;
    std::vector<KerningPair> Kerning;
    GlyphTable Table;
};

std::string CharText(char c) {
    return std::string(1, c);
}

// Texts are put together by appending: adding strings makes GCC 12 warn
// falsely of overlapping copies in a release build.
void Append(std::string& out, std::initializer_list<std::string_view> parts) {
    for (const std::string_view part : parts)
        out += part;
}

// The views may look at temporary strings, such as those from CharText. These live until the end
// of the full expression with the call, so pass them directly and do not keep such a list in a
// variable.
std::string Concat(std::initializer_list<std::string_view> parts) {
    std::string out;
    Append(out, parts);
    return out;
}

// Draws one character, finds the box around its lit pixels and appends one bit mask per row of
// that box to rows. The checks come before the first append, so a failure sets error and leaves
// rows as it was.
std::optional<Glyph> MakeGlyph(const FontDrawing& font, char c, std::vector<std::uint32_t>& rows,
                               std::string& error) {
    const Drawn drawn = font.Draw(CharText(c));
    Glyph glyph;
    glyph.Advance = static_cast<std::uint8_t>(font.Width(CharText(c)));
    // The size before appending is the index of this glyph's first row. The space adds no rows, so
    // '!' starts at 0 too.
    glyph.FirstRow = static_cast<std::uint16_t>(rows.size());
    if (!drawn.Aliased) {
        error = Concat({"the glyph of '", CharText(c), "' has blended pixels"});
        return std::nullopt;
    }
    // A character without lit pixels keeps just its advance and FirstRow.
    if (drawn.Lit.empty())
        return glyph;
    int left = drawn.Lit.begin()->first;
    int right = left;
    int top = drawn.Lit.begin()->second;
    int bottom = top;
    for (const auto& [x, y] : drawn.Lit) {
        left = std::min(left, x);
        right = std::max(right, x);
        top = std::min(top, y);
        bottom = std::max(bottom, y);
    }
    // A row is one 32-bit word, so the columns may span at most 32: left 0 with right 31 fits,
    // right 32 does not. This also keeps the shift below under 32.
    if (right - left >= 32 || left < -128 || top < -128 || bottom - top >= 256) {
        error = Concat({"the glyph of '", CharText(c), "' is too large for the table"});
        return std::nullopt;
    }
    glyph.Left = static_cast<std::int8_t>(left);
    glyph.Top = static_cast<std::int8_t>(top);
    glyph.Rows = static_cast<std::uint8_t>(bottom - top + 1);
    // Bit 0 is the leftmost column of the box, not of the cell. With left 2 and columns 2, 3 and 5
    // lit, bits 0, 1 and 3 are set, which gives 0xb.
    for (int y = top; y <= bottom; ++y) {
        std::uint32_t bits = 0;
        for (int x = left; x <= right; ++x)
            if (drawn.Lit.count({x, y}) != 0)
                bits |= std::uint32_t{1} << (x - left);
        rows.push_back(bits);
    }
    return glyph;
}

std::optional<MadeTable> MakeTable(const FontDrawing& font, std::string& error) {
    MadeTable made;
    for (char c = FirstChar; c <= LastChar; ++c) {
        const std::optional<Glyph> glyph = MakeGlyph(font, c, made.RowBits, error);
        if (!glyph)
            return std::nullopt;
        made.Glyphs.push_back(*glyph);
    }
    // The kerning of a pair is what its width has beyond the two single widths: 15 for "AV" with 8
    // for each letter gives -1. Pairs without a difference are left out, and the loops leave the
    // rest sorted by first, then second character.
    for (char a = FirstChar; a <= LastChar; ++a) {
        for (char b = FirstChar; b <= LastChar; ++b) {
            const int adjust = font.Width(CharText(a) + CharText(b)) - font.Width(CharText(a)) -
                               font.Width(CharText(b));
            if (adjust != 0)
                made.Kerning.push_back({a, b, static_cast<std::int8_t>(adjust)});
        }
    }
    // Set only after the vectors are complete, because a later push_back could move their storage
    // away from under the spans. The last field, where SourceText writes the font's name, stays
    // empty here.
    made.Table = {font.Ascent(), font.Height(), FirstChar, made.Glyphs,
                  made.RowBits,  made.Kerning,  {}};
    // The return moves the vectors, which keeps their buffers and so the spans valid. The spans of
    // a copy would still look at the original's storage.
    return made;
}

// Uses the same coordinates as Drawn::Lit, so the two sets compare directly; a pixel that two
// glyphs share counts once in both.
std::set<Pixel> Stamped(const GlyphTable& table, const std::string& text) {
    std::set<Pixel> lit;
    ForEachGlyphPixel(table, text, [&](std::int64_t x, std::int64_t y) {
        lit.insert({static_cast<int>(x), static_cast<int>(y)});
    });
    return lit;
}

// The texts whose drawing and width the table must reproduce: every
// character and pair, and texts as long as the plot's.
std::vector<std::string> TextsToCheck() {
    // The longer texts show whether advances and kerning still add up over more than two
    // characters. Single characters are checked through the 95 * 95 = 9025 pairs.
    std::vector<std::string> texts{"KVX",
                                   "[3] (130,95)",
                                   "[10] (-2147483648,2147483647)",
                                   "[255] (400,280)",
                                   "Kurvano! ~ {x^2 = |y|}",
                                   "AVAWAY To."};
    for (char a = FirstChar; a <= LastChar; ++a)
        for (char b = FirstChar; b <= LastChar; ++b)
            texts.push_back(Concat({CharText(a), CharText(b)}));
    return texts;
}

// Stops at the first text that differs. Widths are compared as well as pixels, since the space
// after the last glyph leaves no pixel to compare.
bool Reproduces(const FontDrawing& font, const GlyphTable& table, std::string& error) {
    for (const std::string& text : TextsToCheck()) {
        if (TextWidthOf(table, text) != font.Width(text)) {
            error = Concat({"the width of \"", text, "\" differs from the font's"});
            return false;
        }
        const Drawn drawn = font.Draw(text);
        if (!drawn.Aliased || Stamped(table, text) != drawn.Lit) {
            error = Concat({"the pixels of \"", text, "\" differ from the font's"});
            return false;
        }
    }
    return true;
}

std::string Hex(std::uint32_t bits) {
    char text[16];
    std::snprintf(text, sizeof text, "0x%x", bits);
    return text;
}

// A quote or backslash needs a backslash before it to be a valid C++ literal; the other characters
// of the table stand as they are.
std::string CharLiteral(char c) {
    if (c == '\'' || c == '\\')
        return Concat({"'\\", CharText(c), "'"});
    return Concat({"'", CharText(c), "'"});
}

std::string FontName(const FontDrawing& font) {
    return Concat({font.Family().toStdString(), " ", font.Revision().toStdString()});
}

// Also the mark by which Run tells whether a kept file comes from this font, so a change in its
// wording makes existing tables count as another font's.
std::string FontLine(const FontDrawing& font) {
    return Concat({"// Font: ", FontName(font), ", cell ", std::to_string(font.Height()),
                   " pixels, ascent ", std::to_string(font.Ascent()), ".\n"});
}

std::string NthChar(std::size_t k) {
    return CharLiteral(static_cast<char>(FirstChar + static_cast<int>(k)));
}

// The result depends only on the font and the table, with no date or path in it, because --check
// compares it with the kept file byte for byte.
std::string SourceText(const FontDrawing& font, const MadeTable& made) {
    std::string out = Concat(
        {"// The plot's glyph table, made by make-plot-glyphs from the plot's font as\n"
         "// the toolkit draws it (aliased, fully hinted). Not to be edited: remade with\n"
         "//     cmake --build build/dev --target make-plot-glyphs\n"
         "//     build/dev/tools/make-plot-glyphs src/render/PlotGlyphData.cpp\n",
         FontLine(font),
         "// clang-format off\n\n#include \"render/GlyphTable.h\"\n\nnamespace kurvano {\n\n"
         "namespace {\n\n// Left, top, rows, advance, first row.\nconstexpr Glyph Glyphs[] = {\n"});
    for (std::size_t k = 0; k < made.Glyphs.size(); ++k) {
        const Glyph& g = made.Glyphs[k];
        // The closing quote of the character literal also keeps the backslash's comment from
        // ending in a backslash, which would join the next line to it.
        Append(out, {"    {", std::to_string(g.Left), ", ", std::to_string(g.Top), ", ",
                     std::to_string(g.Rows), ", ", std::to_string(g.Advance), ", ",
                     std::to_string(g.FirstRow), "}, // ", NthChar(k), "\n"});
    }
    out += "};\n\n// Bit i of a row: column left + i.\nconstexpr std::uint32_t RowBits[] = {\n";
    for (std::size_t k = 0; k < made.Glyphs.size(); ++k) {
        const Glyph& g = made.Glyphs[k];
        // A glyph without rows gets no line. The FirstRow values count only real rows, so they
        // still match the array as written.
        if (g.Rows == 0)
            continue;
        out += "   ";
        for (std::size_t r = 0; r < g.Rows; ++r)
            Append(out, {" ", Hex(made.RowBits[g.FirstRow + r]), ","});
        Append(out, {" // ", NthChar(k), "\n"});
    }
    out += "};\n\n";
    if (made.Kerning.empty()) {
        // C++ has no arrays of zero elements, so an empty span takes the name that the table's
        // initializer below refers to.
        out += "constexpr std::span<const KerningPair> Kerning;\n\n";
    } else {
        out += "constexpr KerningPair Kerning[] = {\n";
        for (const KerningPair& pair : made.Kerning)
            Append(out, {"    {", CharLiteral(pair.First), ", ", CharLiteral(pair.Second), ", ",
                         std::to_string(pair.Adjust), "},\n"});
        out += "};\n\n";
    }
    // The values follow the field order used in MakeTable, and Glyphs, RowBits and Kerning must be
    // the names written above.
    Append(out, {"} // namespace\n\nconst GlyphTable& PlotGlyphs() {\n"
                 "    static constexpr GlyphTable table{",
                 std::to_string(made.Table.Ascent), ", ", std::to_string(made.Table.Height), ", ",
                 CharLiteral(FirstChar), ", Glyphs, RowBits, Kerning, \"", FontName(font),
                 "\"};\n    return table;\n}\n\n} // namespace kurvano\n"});
    return out;
}

// A file that cannot be opened gives nullopt, which differs from an empty file's empty string.
std::optional<std::string> ReadFile(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    return file.readAll().toStdString();
}

// Opened without the Text flag, as in ReadFile, so line ends stay "\n" on every platform and do
// not upset the comparison. A short write counts as a failure.
bool WriteFile(const QString& path, const std::string& text) {
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) &&
           file.write(text.data(), static_cast<qint64>(text.size())) ==
               static_cast<qint64>(text.size());
}

int Run(const QStringList& args) {
    const bool check = args.size() == 2 && args[0] == QLatin1String("--check");
    if (!check && args.size() != 1) {
        std::fprintf(stderr, "usage: make-plot-glyphs [--check] FILE\n");
        return 2;
    }
    const QString path = args.back();
    const FontDrawing font;
    std::string error;
    const std::optional<MadeTable> made = MakeTable(font, error);
    // Both modes come through here, so a table that does not reproduce the font is neither written
    // nor compared. Whichever of the two calls fails has filled error.
    if (!made || !Reproduces(font, made->Table, error)) {
        std::fprintf(stderr, "make-plot-glyphs: %s\n", error.c_str());
        return 1;
    }
    const std::string text = SourceText(font, *made);
    if (!check) {
        if (!WriteFile(path, text)) {
            std::fprintf(stderr, "make-plot-glyphs: cannot write %s\n", qPrintable(path));
            return 1;
        }
        return 0;
    }
    const std::optional<std::string> kept = ReadFile(path);
    if (!kept) {
        std::fprintf(stderr, "make-plot-glyphs: cannot read %s\n", qPrintable(path));
        return 1;
    }
    // Tested before the full comparison, because another font rightly gives another table: a cell
    // of 14 pixels instead of 13 already changes this line, and the kept file is then skipped
    // rather than reported as outdated.
    if (kept->find(FontLine(font)) == std::string::npos) {
        std::printf("make-plot-glyphs: the table was made from another font than this "
                    "machine's (%s); not compared\n",
                    qPrintable(font.Family()));
        return SkipStatus;
    }
    // The comments in the file count too, so a change to the wording in SourceText calls for
    // remaking the table.
    if (*kept != text) {
        std::fprintf(stderr, "make-plot-glyphs: %s is not the table this font gives; remake it\n",
                     qPrintable(path));
        return 1;
    }
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    // Must come before the application object, which picks its platform plugin when constructed.
    // "offscreen" needs no display, and a value set by the caller is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    // arguments() no longer holds the options Qt took for itself, such as -platform; mid(1) drops
    // the program's name.
    return Run(QGuiApplication::arguments().mid(1));
}
