// The plot's glyph table: its layout of texts, and that the table made by
// the generator holds together (every lookup stays inside it).

#include "render/GlyphTable.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <set>
#include <string>
#include <utility>

namespace kurvano {
namespace {

const GlyphTable& Table() {
    return PlotGlyphs();
}

std::int32_t Advance(char c) {
    return Table().Find(c)->Advance;
}

TEST(GlyphTable, HoldsEveryPrintableCharacterAndNoOther) {
    for (int c = 0; c < 256; ++c) {
        const bool printable = c >= ' ' && c <= '~';
        EXPECT_EQ(Table().Find(static_cast<char>(c)) != nullptr, printable) << c;
    }
    EXPECT_EQ(Table().Height, 12);
    EXPECT_GT(Table().Ascent, 0);
    EXPECT_LT(Table().Ascent, Table().Height);
    EXPECT_FALSE(Table().Font.empty());
}

// The generator's data: rows inside the row table, kerning in the order its
// search needs, and glyphs that fit the readout's 13-pixel line.
TEST(GlyphTable, ItsDataStaysInsideItsTables) {
    for (char c = ' '; c <= '~'; ++c) {
        const Glyph& glyph = *Table().Find(c);
        EXPECT_LE(std::size_t{glyph.FirstRow} + glyph.Rows, Table().RowBits.size()) << c;
        EXPECT_GE(glyph.Top, -1) << c;
        EXPECT_LE(glyph.Top + glyph.Rows, 14) << c;
    }
    const auto key = [](const KerningPair& p) { return std::pair(p.First, p.Second); };
    EXPECT_TRUE(std::is_sorted(
        Table().Kerning.begin(), Table().Kerning.end(),
        [&](const KerningPair& a, const KerningPair& b) { return key(a) < key(b); }));
}

TEST(GlyphTable, KerningIsFoundForEveryPairItHolds) {
    ASSERT_FALSE(Table().Kerning.empty());
    for (const KerningPair& pair : Table().Kerning) {
        EXPECT_EQ(Table().KerningOf(pair.First, pair.Second), pair.Adjust)
            << pair.First << pair.Second;
        EXPECT_NE(pair.Adjust, 0);
    }
    // The readout's characters lay out by plain advances.
    const std::string readout = "0123456789[]() ,-";
    for (const char a : readout)
        for (const char b : readout)
            EXPECT_EQ(Table().KerningOf(a, b), 0) << a << b;
}

TEST(GlyphTable, TextWidthAddsAdvancesAndKerning) {
    const KerningPair kerned = Table().Kerning.front();
    const std::string pair{kerned.First, kerned.Second};
    const struct {
        std::string Text;
        std::int32_t Width;
    } cases[] = {
        {"", 0},
        {"7", Advance('7')},
        {"[3] (130,95)", Advance('[') + Advance('3') + Advance(']') + Advance(' ') + Advance('(') +
                             Advance('1') + Advance('3') + Advance('0') + Advance(',') +
                             Advance('9') + Advance('5') + Advance(')')},
        {pair, Advance(kerned.First) + Advance(kerned.Second) + kerned.Adjust},
        // Characters the table does not have take no room.
        {"K\tV\xe9X\x7f", Advance('K') + Advance('V') + Advance('X')},
    };
    for (const auto& c : cases)
        EXPECT_EQ(TextWidthOf(Table(), c.Text), c.Width) << c.Text;
}

// A text's pixels are its glyphs' pixels, each moved right by the advances
// (and kerning) before it.
TEST(GlyphTable, ATextIsItsGlyphsSideBySide) {
    const auto pixels = [](const std::string& text, std::int64_t shift) {
        std::set<std::pair<std::int64_t, std::int64_t>> lit;
        ForEachGlyphPixel(Table(), text, [&](std::int64_t x, std::int64_t y) {
            lit.insert({x + shift, y});
        });
        return lit;
    };
    const KerningPair kerned = Table().Kerning.front();
    for (const std::string& text : {std::string("KVX"), std::string("[10] (-5,7)"),
                                    std::string{kerned.First, kerned.Second}}) {
        std::set<std::pair<std::int64_t, std::int64_t>> expected;
        std::int64_t pen = 0;
        for (std::size_t k = 0; k < text.size(); ++k) {
            const auto glyph = pixels(text.substr(k, 1), pen);
            expected.insert(glyph.begin(), glyph.end());
            pen += Advance(text[k]);
            if (k + 1 < text.size())
                pen += Table().KerningOf(text[k], text[k + 1]);
        }
        EXPECT_EQ(pixels(text, 0), expected) << text;
        EXPECT_FALSE(expected.empty());
    }
    EXPECT_TRUE(pixels(" \t", 0).empty());
}

} // namespace
} // namespace kurvano
