#pragma once
// What a keyboard user sees of a move of the focus: the window's picture
// before and after, compared pixel by pixel. The change counts as seen when
// some changed pixel stands out from the unchanged pixels next to it by the
// contrast the usual accessibility rule asks of a focus mark (3:1).

#include "widgets/Contrast.h"

#include <QImage>
#include <QRect>
#include <algorithm>
#include <gtest/gtest.h>

namespace kurvano::testing {

inline constexpr double SeenContrast = 3.0;

struct PictureChange {
    int Changed = 0;     // pixels that differ
    double Contrast = 1; // the best changed pixel's contrast against its neighbours
    QRect Bounds;        // where the changed pixels lie
};

// Each changed pixel is measured against every unchanged pixel among its
// eight neighbours in the picture after, and scores the lowest of those
// ratios; a changed pixel with no unchanged neighbour scores nothing.
inline PictureChange CompareShown(const QImage& beforeImage, const QImage& afterImage) {
    const QImage before = beforeImage.convertToFormat(QImage::Format_RGB32);
    const QImage after = afterImage.convertToFormat(QImage::Format_RGB32);
    PictureChange change;
    if (before.size() != after.size()) {
        ADD_FAILURE() << "the pictures differ in size";
        return change;
    }
    const auto changed = [&](int x, int y) { return before.pixel(x, y) != after.pixel(x, y); };
    for (int y = 0; y < after.height(); ++y) {
        for (int x = 0; x < after.width(); ++x) {
            if (!changed(x, y))
                continue;
            ++change.Changed;
            change.Bounds |= QRect(x, y, 1, 1);
            const QColor colour = after.pixelColor(x, y);
            double lowest = 0;
            for (int dy = -1; dy <= 1; ++dy) {
                for (int dx = -1; dx <= 1; ++dx) {
                    const int nx = x + dx;
                    const int ny = y + dy;
                    if (!after.rect().contains(nx, ny) || changed(nx, ny))
                        continue;
                    const double ratio = ContrastRatio(colour, after.pixelColor(nx, ny));
                    lowest = lowest == 0 ? ratio : std::min(lowest, ratio);
                }
            }
            change.Contrast = std::max(change.Contrast, lowest);
        }
    }
    return change;
}

} // namespace kurvano::testing
