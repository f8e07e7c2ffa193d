#pragma once
// The named colours of the plot, as 8-bit RGB triples.

#include <cstdint>

namespace kurvano {

struct Colour {
    std::uint8_t R = 0;
    std::uint8_t G = 0;
    std::uint8_t B = 0;
    friend constexpr bool operator==(Colour, Colour) = default;
};

inline constexpr Colour clBlack{0, 0, 0};
inline constexpr Colour clGray{128, 128, 128};
inline constexpr Colour clWhite{255, 255, 255};
inline constexpr Colour clYellow{255, 255, 0};
inline constexpr Colour clAqua{0, 255, 255};
inline constexpr Colour clLime{0, 255, 0};
inline constexpr Colour clBlue{0, 0, 255};

} // namespace kurvano
