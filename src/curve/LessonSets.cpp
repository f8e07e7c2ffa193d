#include "curve/LessonSets.h"

#include <algorithm>
#include <cmath>

namespace kurvano {

namespace {

constexpr double Pi = 3.14159265358979323846;

// cos(a) for 0 <= a <= pi by its Taylor series, in plain double steps: the
// same bits on every target, where the C library's cos may differ in the
// last place (and a node on a half pixel would then round either way).
double PortableCos(double a) {
    const bool upper = a > Pi / 2;
    const double t = upper ? Pi - a : a; // 0 ... pi/2, where the series is quick
    const double t2 = t * t;
    double term = 1.0;
    double sum = 1.0;
    for (int k = 1; k <= 12; ++k) {
        term = -term * t2 / static_cast<double>((2 * k - 1) * (2 * k));
        sum += term;
    }
    return upper ? -sum : sum;
}

double Runge(double t) {
    return 1.0 / (1.0 + 25.0 * t * t);
}

// The vertex of Runge's function at the column nearest to t, a half
// column rounded away from the middle, so that the set is symmetric.
Vertex RungeVertex(double t) {
    constexpr std::int32_t middle = (RungeLeft + RungeRight) / 2;
    constexpr double half = (RungeRight - RungeLeft) / 2.0;
    const auto offset = static_cast<std::int32_t>(std::lround(half * std::fabs(t)));
    const std::int32_t x = t < 0 ? middle - offset : middle + offset;
    const double at = (x - middle) / half; // the column's own t
    const auto y = static_cast<std::int32_t>(std::lround(RungeBase - RungeHeight * Runge(at)));
    return {x, y};
}

std::vector<Vertex> RungeEquallySpaced(int n) {
    if (n == 1)
        return {RungeVertex(0.0)};
    std::vector<Vertex> vertices;
    for (int k = 0; k < n; ++k)
        vertices.push_back(RungeVertex(-1.0 + 2.0 * k / (n - 1)));
    return vertices;
}

// t_k = cos((2k + 1) pi / 2n), from the right end to the left; returned left
// to right.
std::vector<Vertex> RungeChebyshev(int n) {
    std::vector<Vertex> vertices;
    for (int k = n - 1; k >= 0; --k)
        vertices.push_back(RungeVertex(PortableCos((2 * k + 1) * Pi / (2 * n))));
    return vertices;
}

} // namespace

const char* LessonSetName(LessonSet set) {
    switch (set) {
    case LessonSet::RungeEquallySpaced:
        return "runge-equal";
    case LessonSet::RungeChebyshev:
        return "runge-chebyshev";
    case LessonSet::Line:
        return "line";
    case LessonSet::Parabola:
        return "parabola";
    case LessonSet::Outlier:
        break;
    }
    return "outlier";
}

std::vector<Vertex> LessonVertices(LessonSet set, int count) {
    const int n = std::clamp(count, 1, MaxVertices);
    switch (set) {
    case LessonSet::RungeEquallySpaced:
        return RungeEquallySpaced(n);
    case LessonSet::RungeChebyshev:
        return RungeChebyshev(n);
    case LessonSet::Line:
        // y = 230 - 4 (x - 40) / 9.
        return {{40, 230}, {130, 190}, {220, 150}, {310, 110}, {400, 70}};
    case LessonSet::Parabola:
        // y = 60 + (x - 205)^2 / 128.
        return {{45, 260}, {125, 110}, {205, 60}, {285, 110}, {365, 260}};
    case LessonSet::Outlier:
        break;
    }
    // Seven points on one level, the middle one far above it.
    return {{30, 170}, {90, 170}, {150, 170}, {210, 60}, {270, 170}, {330, 170}, {390, 170}};
}

} // namespace kurvano
