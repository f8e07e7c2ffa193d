/*
 * Turns the body of a hand-in into a name and vertices, and back. ReadHandIn checks the size
 * first, cuts the body at its first line break, walks the trimmed name one code point at a time
 * and leaves the rest to ReadVertexText. The first check that fails decides the message returned.
 */
#include "classroom/HandIn.h"

#include "curve/VertexText.h"

namespace kurvano {

namespace {

// The next code point of UTF-8 text at i, advancing i; -1 for a byte
// sequence that is not well-formed UTF-8 (overlong, surrogate, too large).
long NextCodePoint(std::string_view text, std::size_t& i) {
    const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(text[k]); };
    const unsigned char lead = byte(i);
    std::size_t length = 0;
    long point = 0;
    long least = 0;
    if (lead < 0x80) {
        ++i;
        return lead;
    }
    // Lead bytes 0xC0 and 0xC1 are left out because they could only start overlong forms of values
    // below 0x80.
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
        point = lead & 0x1F;
        least = 0x80;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        point = lead & 0x0F;
        least = 0x800;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        point = lead & 0x07;
        least = 0x10000;
    } else {
        return -1;
    }
    // The length is tested before any following byte is read, so a sequence cut off by the end of
    // the text fails here.
    if (i + length > text.size())
        return -1;
    for (std::size_t k = 1; k < length; ++k) {
        if ((byte(i + k) & 0xC0) != 0x80)
            return -1;
        // Each following byte adds six bits: E2 82 AC goes from 2 to 0x82 to 0x20AC.
        point = (point << 6) | (byte(i + k) & 0x3F);
    }
    if (point < least || point > 0x10FFFF || (point >= 0xD800 && point <= 0xDFFF))
        return -1;
    i += length;
    return point;
}

// Characters a name may not hold: controls, and the marks that reorder the
// text around them (a name could otherwise make the next one read backwards).
bool Unprintable(long point) {
    return point < 0x20 || (point >= 0x7F && point <= 0x9F) ||
           (point >= 0x202A && point <= 0x202E) || (point >= 0x2066 && point <= 0x2069) ||
           point == 0x200E || point == 0x200F || point == 0xFEFF;
}

std::string_view Trimmed(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t'))
        text.remove_prefix(1);
    // Only the end drops '\r', which a line ended by CR LF leaves there after the cut at '\n'.
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t' || text.back() == '\r'))
        text.remove_suffix(1);
    return text;
}

} // namespace

Result<HandIn> ReadHandIn(std::string_view body) {
    if (body.size() > MaxHandInBytes)
        return Fail("the hand-in is larger than " + std::to_string(MaxHandInBytes) + " bytes");
    const std::size_t lineEnd = body.find('\n');
    if (lineEnd == std::string_view::npos)
        return Fail("the hand-in holds no vertices after the name line");
    const std::string_view name = Trimmed(body.substr(0, lineEnd));
    std::size_t characters = 0;
    // NextCodePoint advances i, and only when it succeeds, so a failure has to leave the loop or
    // it would never end.
    for (std::size_t i = 0; i < name.size();) {
        const long point = NextCodePoint(name, i);
        if (point < 0)
            return Fail("the name is not UTF-8 text");
        if (Unprintable(point))
            return Fail("the name holds a character that cannot be shown");
        ++characters;
    }
    if (characters > MaxHandInNameCharacters)
        return Fail("the name is longer than " + std::to_string(MaxHandInNameCharacters) +
                    " characters");
    VertexTextReading vertices = ReadVertexText(body.substr(lineEnd + 1));
    if (!vertices.Ok())
        return Fail(vertices.Error());
    return HandIn{std::string(name), std::move(vertices).Value()};
}

// The name must hold no '\n', since ReadHandIn would end it there.
std::string WriteHandIn(std::string_view name, const std::vector<Vertex>& vertices) {
    return std::string(name) + "\n" + WriteVertexText(vertices);
}

} // namespace kurvano
