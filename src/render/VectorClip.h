#pragma once
// Clipping a polyline to a box for the vector pictures: a sample may lie
// millions of pixels above or below the plot, where an SVG renderer's fixed
// point overflows and TeX reports "Dimension too large". Inside the box the
// polyline keeps its exact shape; outside it nothing of it is seen anyway.

#include <span>
#include <vector>

namespace kurvano {

struct PointF {
    double X = 0;
    double Y = 0;
    friend bool operator==(const PointF&, const PointF&) = default;
};

// Left <= x <= Right, Top <= y <= Bottom (y downwards).
struct BoxF {
    double Left = 0;
    double Top = 0;
    double Right = 0;
    double Bottom = 0;
};

// The parts of the polyline inside the box, as one polyline: where the line
// leaves the box and comes back, the stretch outside is replaced by the
// shorter walk along the box's edge from the point where it left to the
// point where it comes back, so that a box somewhat larger than what is shown
// hides that walk. Empty when no part of the line lies in the box.
std::vector<PointF> ClipPolyline(std::span<const PointF> points, const BoxF& box);

} // namespace kurvano
