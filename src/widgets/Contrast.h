#pragma once
// Contrast of colours as the usual accessibility rule measures it: relative
// luminance of sRGB colours and the ratio of two of them.

#include <QColor>

namespace kurvano {

// The relative luminance of an opaque colour (sRGB, 0 black ... 1 white).
double RelativeLuminance(const QColor& colour);

// The contrast ratio of two opaque colours, 1 (same) ... 21 (black on white).
double ContrastRatio(const QColor& a, const QColor& b);

// The colour mixed towards white (against a dark background) or black
// (against a light one), in the smallest of 64 steps that reaches the
// contrast against the background; the colour itself when it reaches it
// already.
QColor ColourWithContrast(const QColor& colour, const QColor& background, double contrast);

} // namespace kurvano
