#pragma once
// The controls beside the plot that the drawing reads, with their ranges and
// start values, and the rules by which a value from a control is taken.

#include "curve/CurveSampler.h"

#include <algorithm>

namespace kurvano {

namespace controls {

// Points: how many random vertices "Draw vertex" scatters.
inline constexpr int PointsMin = 1;
inline constexpr int PointsMax = 10;
inline constexpr int PointsInitial = 5;

// Precision: the sampling step of the curve during a drag.
inline constexpr int PrecisionMin = 1;
inline constexpr int PrecisionMax = 20;
inline constexpr int PrecisionInitial = 10;

inline constexpr InterpolationMethod MethodInitial = MethodLagrange;
inline constexpr bool ShowPosInitial = true;

} // namespace controls

struct PlotControls {
    InterpolationMethod Method = controls::MethodInitial;
    int Points = controls::PointsInitial;
    int Precision = controls::PrecisionInitial;
    bool ShowPos = controls::ShowPosInitial;
};

// A field's value as the program reads it: limited to the field's range.
inline int TakenPoints(int value) {
    return std::clamp(value, controls::PointsMin, controls::PointsMax);
}
inline int TakenPrecision(int value) {
    return std::clamp(value, controls::PrecisionMin, controls::PrecisionMax);
}
// A selector index as a method, limited to the methods' range.
inline InterpolationMethod TakenMethod(int index) {
    return static_cast<InterpolationMethod>(
        std::clamp(index, int{MethodLagrange}, int{MethodNewton}));
}
// The method the plot shows for the one chosen: Newton's form is shown as
// Neville's scheme (the same curve), and the selector moves there.
inline InterpolationMethod ShownMethod(InterpolationMethod chosen) {
    return chosen == MethodNewton ? MethodNeville : chosen;
}

} // namespace kurvano
