#pragma once
// The plot's own glyphs: the pixels and advances of the characters its texts
// use, taken once from the window's font (aliased and fully hinted, so that
// every pixel of a glyph is either lit in full or left as it is), so that the
// plot's text comes out the same on every machine whatever fonts it has.
// A text is laid out by adding advances and kerning; the glyphs are stamped
// from the top-left corner of the text's first character cell.

#include <bit>
#include <cstdint>
#include <span>
#include <string_view>

namespace kurvano {

struct Glyph {
    std::int8_t Left = 0;  // the column of bit 0 of each row, from the pen
    std::int8_t Top = 0;   // the first row, from the top of the character cell
    std::uint8_t Rows = 0; // rows of bits, from RowBits[FirstRow]
    std::uint8_t Advance = 0;
    std::uint16_t FirstRow = 0;
};

// Added to the advance of First where Second follows it.
struct KerningPair {
    char First = 0;
    char Second = 0;
    std::int8_t Adjust = 0;
};

struct GlyphTable {
    std::int32_t Ascent = 0; // the baseline, from the top of the character cell
    std::int32_t Height = 0; // the height of a character cell
    char FirstChar = 0;      // Glyphs[k] is the character FirstChar + k
    std::span<const Glyph> Glyphs;
    std::span<const std::uint32_t> RowBits; // bit i lit: column Left + i of the glyph
    std::span<const KerningPair> Kerning;   // in order of First, then Second
    std::string_view Font;                  // the font it was made from, and its revision

    // The character's glyph, or none where the table does not have it.
    const Glyph* Find(char c) const {
        const int k = static_cast<unsigned char>(c) - static_cast<unsigned char>(FirstChar);
        if (k < 0 || static_cast<std::size_t>(k) >= Glyphs.size())
            return nullptr;
        return &Glyphs[static_cast<std::size_t>(k)];
    }

    // The kerning of the pair; 0 for most.
    std::int32_t KerningOf(char first, char second) const;
};

// The table of the plot's characters (the printable ASCII ones) in the
// window's font.
const GlyphTable& PlotGlyphs();

// The width of the text in pixels: its advances and kerning. A character
// the table does not have takes no room and draws nothing.
std::int32_t TextWidthOf(const GlyphTable& table, std::string_view text);

// Calls lit(x, y) for every lit pixel of the text, (0, 0) being the top-left
// corner of its first character cell; x and y may lie outside the cells.
template <class Lit>
void ForEachGlyphPixel(const GlyphTable& table, std::string_view text, Lit&& lit) {
    std::int64_t pen = 0;
    for (std::size_t k = 0; k < text.size(); ++k) {
        const Glyph* glyph = table.Find(text[k]);
        if (glyph == nullptr)
            continue;
        for (std::size_t row = 0; row < glyph->Rows; ++row) {
            const std::int64_t y = std::int64_t{glyph->Top} + static_cast<std::int64_t>(row);
            for (std::uint32_t bits = table.RowBits[glyph->FirstRow + row]; bits != 0;
                 bits &= bits - 1) {
                const std::int64_t x = pen + glyph->Left + std::countr_zero(bits);
                lit(x, y);
            }
        }
        pen += glyph->Advance;
        if (k + 1 < text.size())
            pen += table.KerningOf(text[k], text[k + 1]);
    }
}

} // namespace kurvano
