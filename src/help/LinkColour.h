#pragma once
// The colour of a link label: the palette's link colour, made readable
// against the page where a theme's link colour is too faint for it.

#include "widgets/Contrast.h"

#include <QColor>
#include <QPalette>

namespace kurvano {

// The smallest contrast a link keeps against its page, as the usual rule for
// normal-size text asks.
inline constexpr double MinimumLinkContrast = 4.5;

// The palette's link colour against its window colour when that reaches
// MinimumLinkContrast; otherwise the link colour mixed towards white (on a
// dark page) or black (on a light one), in the smallest of 64 steps that
// reaches it.
QColor ReadableLinkColour(const QPalette& palette);

} // namespace kurvano
