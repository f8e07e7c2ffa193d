#pragma once
// A polyline from a list of points, the rest left at (0, 0) as the end mark.

#include "curve/CurveSampler.h"

#include <initializer_list>

namespace kurvano::testing {

inline CurvePolyline PolylineOf(std::initializer_list<Vertex> points) {
    CurvePolyline polyline;
    std::size_t k = 0;
    for (const Vertex& p : points)
        polyline.Points[k++] = p;
    return polyline;
}

} // namespace kurvano::testing
