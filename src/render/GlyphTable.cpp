#include "render/GlyphTable.h"

#include <algorithm>
#include <limits>
#include <utility>

namespace kurvano {

std::int32_t GlyphTable::KerningOf(char first, char second) const {
    const auto before = [](const KerningPair& pair, std::pair<char, char> key) {
        return std::pair(pair.First, pair.Second) < key;
    };
    const auto at =
        std::lower_bound(Kerning.begin(), Kerning.end(), std::pair(first, second), before);
    if (at == Kerning.end() || at->First != first || at->Second != second)
        return 0;
    return at->Adjust;
}

std::int32_t TextWidthOf(const GlyphTable& table, std::string_view text) {
    std::int64_t width = 0;
    for (std::size_t k = 0; k < text.size(); ++k) {
        const Glyph* glyph = table.Find(text[k]);
        if (glyph == nullptr)
            continue;
        width += glyph->Advance;
        if (k + 1 < text.size())
            width += table.KerningOf(text[k], text[k + 1]);
    }
    // A text of 2^31 bytes is far beyond any the plot draws; the width is
    // held to the coordinate range all the same.
    return static_cast<std::int32_t>(
        std::clamp<std::int64_t>(width, 0, std::numeric_limits<std::int32_t>::max()));
}

} // namespace kurvano
