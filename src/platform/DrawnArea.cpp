/*
 * Widens one column run per row, and the span of rows in use, to take in each added rectangle;
 * columns between two separate rectangles in a row thus count as drawn.
 */
#include "platform/DrawnArea.h"

namespace kurvano {

DrawnArea::DrawnArea(std::int32_t width, std::int32_t height)
    : width_(width), height_(height), rows_(static_cast<std::size_t>(height)) {}

void DrawnArea::Add(std::int64_t left, std::int64_t top, std::int64_t right, std::int64_t bottom) {
    const auto x0 = static_cast<std::int32_t>(std::max<std::int64_t>(left, 0));
    const auto x1 = static_cast<std::int32_t>(std::min<std::int64_t>(right, width_));
    const auto y0 = static_cast<std::int32_t>(std::max<std::int64_t>(top, 0));
    const auto y1 = static_cast<std::int32_t>(std::min<std::int64_t>(bottom, height_));
    if (x0 >= x1 || y0 >= y1)
        return;
    for (std::int32_t y = y0; y < y1; ++y) {
        Run& run = rows_[static_cast<std::size_t>(y)];
        run.Left = std::min(run.Left, x0);
        run.Right = std::max(run.Right, x1);
    }
    // An empty span must be replaced, not widened: from 0..0, adding rows 5 to 8 through min would
    // start it at row 0.
    if (top_ >= bottom_) {
        top_ = y0;
        bottom_ = y1;
    } else {
        top_ = std::min(top_, y0);
        bottom_ = std::max(bottom_, y1);
    }
}

} // namespace kurvano
