#include "render/VectorClip.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <utility>

namespace kurvano {

namespace {

struct Segment {
    PointF From;
    PointF To;
    bool Entered = false; // From is where the line enters the box
    bool Leaves = false;  // To is where the line leaves it
};

// Liang and Barsky's clip of the segment from p to q; none when no part of
// it lies in the box.
std::optional<Segment> ClipSegment(PointF p, PointF q, const BoxF& box) {
    const double dx = q.X - p.X;
    const double dy = q.Y - p.Y;
    const std::array<double, 4> direction{-dx, dx, -dy, dy};
    const std::array<double, 4> room{p.X - box.Left, box.Right - p.X, p.Y - box.Top,
                                     box.Bottom - p.Y};
    const std::array<double, 4> edge{box.Left, box.Right, box.Top, box.Bottom};
    double enter = 0;
    double leave = 1;
    std::size_t enterEdge = 4; // the edge where it enters; 4 for none
    std::size_t leaveEdge = 4;
    for (std::size_t k = 0; k < 4; ++k) {
        if (direction[k] == 0) {
            if (room[k] < 0)
                return std::nullopt;
            continue;
        }
        const double t = room[k] / direction[k];
        if (direction[k] < 0 && t > enter) {
            enter = t;
            enterEdge = k;
        } else if (direction[k] > 0 && t < leave) {
            leave = t;
            leaveEdge = k;
        }
    }
    if (enter > leave)
        return std::nullopt;
    // A point on an edge lies on it exactly, however far off the other end.
    const auto at = [&](double t, std::size_t k) {
        PointF point{p.X + t * dx, p.Y + t * dy};
        (k < 2 ? point.X : point.Y) = edge[k];
        point.X = std::clamp(point.X, box.Left, box.Right);
        point.Y = std::clamp(point.Y, box.Top, box.Bottom);
        return point;
    };
    const bool enters = enterEdge < 4;
    const bool leaves = leaveEdge < 4;
    return Segment{enters ? at(enter, enterEdge) : p, leaves ? at(leave, leaveEdge) : q, enters,
                   leaves};
}

// The place of a point on the box's edge, as the distance walked clockwise
// (on screen) from the top-left corner.
double EdgePlace(PointF point, const BoxF& box) {
    const double width = box.Right - box.Left;
    const double height = box.Bottom - box.Top;
    const std::array<double, 4> distance{std::abs(point.Y - box.Top), std::abs(point.X - box.Right),
                                         std::abs(point.Y - box.Bottom),
                                         std::abs(point.X - box.Left)};
    const auto nearest = std::min_element(distance.begin(), distance.end()) - distance.begin();
    switch (nearest) {
    case 0:
        return point.X - box.Left;
    case 1:
        return width + (point.Y - box.Top);
    case 2:
        return width + height + (box.Right - point.X);
    default:
        return 2 * width + height + (box.Bottom - point.Y);
    }
}

// Appends the corners passed on the shorter walk along the edge from one
// point on it to another.
void WalkAlongEdge(PointF from, PointF to, const BoxF& box, std::vector<PointF>& out) {
    const double width = box.Right - box.Left;
    const double height = box.Bottom - box.Top;
    const double perimeter = 2 * (width + height);
    const std::array<std::pair<double, PointF>, 4> corners{{
        {0, {box.Left, box.Top}},
        {width, {box.Right, box.Top}},
        {width + height, {box.Right, box.Bottom}},
        {2 * width + height, {box.Left, box.Bottom}},
    }};
    const double start = EdgePlace(from, box);
    double clockwise = EdgePlace(to, box) - start;
    if (clockwise < 0)
        clockwise += perimeter;
    const bool forwards = clockwise <= perimeter / 2;
    const double length = forwards ? clockwise : perimeter - clockwise;
    // Corners in the order the walk passes them.
    std::array<std::pair<double, PointF>, 4> passed{};
    std::size_t count = 0;
    for (const auto& [place, corner] : corners) {
        double along = forwards ? place - start : start - place;
        if (along < 0)
            along += perimeter;
        if (along > 0 && along < length)
            passed[count++] = {along, corner};
    }
    // At most four: sorted by insertion.
    for (std::size_t k = 1; k < count; ++k)
        for (std::size_t j = k; j > 0 && passed[j].first < passed[j - 1].first; --j)
            std::swap(passed[j], passed[j - 1]);
    for (std::size_t k = 0; k < count; ++k)
        out.push_back(passed[k].second);
}

} // namespace

std::vector<PointF> ClipPolyline(std::span<const PointF> points, const BoxF& box) {
    std::vector<PointF> out;
    bool outside = false; // the line has left the box since the last point out
    for (std::size_t k = 0; k + 1 < points.size(); ++k) {
        const std::optional<Segment> part = ClipSegment(points[k], points[k + 1], box);
        if (!part) {
            outside = outside || !out.empty();
            continue;
        }
        if (out.empty()) {
            out.push_back(part->From);
        } else if (outside || part->Entered) {
            WalkAlongEdge(out.back(), part->From, box, out);
            if (!(out.back() == part->From))
                out.push_back(part->From);
        }
        out.push_back(part->To);
        outside = part->Leaves;
    }
    return out;
}

} // namespace kurvano
