#pragma once
// Which way the plot's coordinates are shown. Screen: the plot's pixels, y
// growing downwards (what files and pictures keep). Mathematical: origin at
// the bottom left pixel of the 410 x 290 plot, y growing upwards:
// y' = MathematicalTop - y, x unchanged.

#include "curve/PlotState.h"

#include <cstdint>

namespace kurvano {

enum class Orientation : std::uint8_t { Screen, Mathematical };

// The ordinate of the bottom pixel row in screen terms, which the
// mathematical orientation takes as y' = 0.
inline constexpr std::int32_t MathematicalTop = PlotHeight - 1; // 289

// An ordinate of the plot in the given orientation (the map is its own
// inverse); taken in 64 bits, so that no ordinate can overflow.
inline std::int64_t OrientedOrdinate(std::int64_t y, Orientation orientation) {
    return orientation == Orientation::Mathematical ? MathematicalTop - y : y;
}

} // namespace kurvano
