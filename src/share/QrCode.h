#pragma once
// A QR code of a link, as a square of dark and light modules, from the
// system's QR encoder. Error correction level M, so that a code projected on
// a wall and read from the back of a room survives glare and a smudge; the
// smallest version that holds the text.

#include "base/Result.h"

#include <cstdint>
#include <string_view>
#include <vector>

namespace kurvano {

class QrCode {
public:
    // The modules a reader needs around the code, on each side.
    static constexpr int QuietZone = 4;

    // The code of UTF-8 text; fails for text too long for any version.
    static Result<QrCode> Encode(std::string_view text);

    // Modules on a side, without the quiet zone.
    int Size() const { return size_; }
    // Whether the module at column x, row y (0 ≤ x, y < Size()) is dark;
    // outside the square (the quiet zone) every module is light.
    bool Dark(int x, int y) const;

private:
    QrCode(int size, std::vector<std::uint8_t> dark) : size_(size), dark_(std::move(dark)) {}

    int size_ = 0;
    std::vector<std::uint8_t> dark_; // row by row, 1 for dark
};

} // namespace kurvano
