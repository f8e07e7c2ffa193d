/*
 * Fits a palette's link colour to its page background.
 */
#include "help/LinkColour.h"

namespace kurvano {

QColor ReadableLinkColour(const QPalette& palette) {
    // Window is the page colour behind the link.
    return ColourWithContrast(palette.color(QPalette::Link), palette.color(QPalette::Window),
                              MinimumLinkContrast);
}

} // namespace kurvano
