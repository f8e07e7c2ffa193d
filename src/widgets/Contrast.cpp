/*
 * Measures the contrast of two colours from their relative luminance, and shifts a colour towards
 * white or black until it stands out enough from a background.
 */
#include "widgets/Contrast.h"

#include <algorithm>
#include <cmath>

namespace kurvano {

namespace {

// Undoes the sRGB encoding of a channel from 0 to 1; 0.5 becomes about 0.214.
double Linear(double channel) {
    return channel <= 0.04045 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
}

QColor Mixed(const QColor& from, const QColor& to, int step, int steps) {
    // Multiplies before dividing, since step / steps alone would be 0 in integers. From 100 to 255
    // at step 16 of 64 gives 100 + 38 = 138.
    const auto mix = [&](int a, int b) { return a + (b - a) * step / steps; };
    return QColor(mix(from.red(), to.red()), mix(from.green(), to.green()),
                  mix(from.blue(), to.blue()));
}

} // namespace

double RelativeLuminance(const QColor& colour) {
    const QColor rgb = colour.toRgb();
    return 0.2126 * Linear(rgb.redF()) + 0.7152 * Linear(rgb.greenF()) +
           0.0722 * Linear(rgb.blueF());
}

double ContrastRatio(const QColor& a, const QColor& b) {
    const double la = RelativeLuminance(a);
    const double lb = RelativeLuminance(b);
    // Larger over smaller, so the order of the arguments does not matter; the 0.05 keeps the
    // divisor above zero for black.
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QColor ColourWithContrast(const QColor& colour, const QColor& background, double contrast) {
    const QColor from = colour.toRgb();
    if (ContrastRatio(from, background) >= contrast)
        return from;
    // Away from the background: white reaches at least 4.58 against any
    // background darker than mid-grey, black at least 4.58 against any
    // lighter one.
    const QColor far = RelativeLuminance(background) < 0.18 ? QColor(Qt::white) : QColor(Qt::black);
    constexpr int Steps = 64;
    for (int step = 1; step < Steps; ++step) {
        const QColor candidate = Mixed(from, far, step, Steps);
        if (ContrastRatio(candidate, background) >= contrast)
            return candidate;
    }
    // Step 64 would be this colour itself. It is returned even when the requested contrast is out
    // of reach.
    return far;
}

} // namespace kurvano
