#pragma once
// Vertex sets that each show one point about interpolation: Runge's function
// 1/(1 + 25t^2) on -1 <= t <= 1 sampled at equally spaced and at Chebyshev
// nodes (the one swings wildly near the ends, the other does not), points on
// a line and on a parabola (the polynomial is the line or the parabola itself,
// its higher coefficients zero), and a row of points with one outlier.
// Every set keeps the vertex-set rules: whole pixels in the field, at least
// 9 pixels apart in x.

#include "curve/PlotState.h"

#include <cstdint>
#include <vector>

namespace kurvano {

enum class LessonSet : std::uint8_t {
    RungeEquallySpaced,
    RungeChebyshev,
    Line,
    Parabola,
    Outlier,
};

inline constexpr LessonSet AllLessonSets[] = {LessonSet::RungeEquallySpaced,
                                              LessonSet::RungeChebyshev, LessonSet::Line,
                                              LessonSet::Parabola, LessonSet::Outlier};

// "runge-equal", "runge-chebyshev", "line", "parabola", "outlier".
const char* LessonSetName(LessonSet set);

// Runge's function is drawn over t = -1 ... 1 as x = 30 ... 380, and its
// values 1/26 ... 1 as y = 250 - 200 f (y downwards, so larger is higher).
inline constexpr std::int32_t RungeLeft = 30;
inline constexpr std::int32_t RungeRight = 380;
inline constexpr std::int32_t RungeBase = 250;
inline constexpr std::int32_t RungeHeight = 200;

// The set's vertices in x order. The Runge sets take count nodes (limited to
// 1 ... 10); the others have a fixed number and ignore count.
std::vector<Vertex> LessonVertices(LessonSet set, int count);

} // namespace kurvano
