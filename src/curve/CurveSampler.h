#pragma once
// Sampling of the selected method into the polyline that the plot draws.

#include "curve/Interpolation.h"
#include "curve/PlotState.h"

#include <array>
#include <cstdint>

namespace kurvano {

// 0 Lagrange, 1 Neville, 2 Newton: the item index of the method selector.
enum InterpolationMethod : std::uint8_t {
    MethodLagrange = 0,
    MethodNeville = 1,
    MethodNewton = 2,
};

inline constexpr int PolylineCapacity = 400;

// Points 1 ... m hold the curve; the first point whose X is 0 ends it.
struct CurvePolyline {
    std::array<Vertex, PolylineCapacity> Points{}; // point c is Points[c - 1]
};

// Nearest integer to v, ties to even, as a signed 64-bit value (saturated at
// the ends of its range; NaN gives 0).
std::int64_t RoundToInt64(double v);

// A rounded ordinate limited to the signed 32-bit range, so that a value far
// outside the plot stays far outside it.
std::int32_t SaturateToInt32(std::int64_t v);

// Sorts the table, sets SampleStep, rebuilds the Newton form and fills the
// polyline with the method's curve from x = 10 to x = 400 at the given step
// (1 ... 20), every live vertex spliced in at its own abscissa.
void SampleCurve(PlotState& state, NevilleTable& neville, NewtonTable& newton,
                 CurvePolyline& polyline, InterpolationMethod method, std::uint8_t step);

// Number of points before the end mark.
int PolylineLength(const CurvePolyline& polyline);

} // namespace kurvano
