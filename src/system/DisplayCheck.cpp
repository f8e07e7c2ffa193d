/*
 * Judges a screen by its colour depth alone, after reporting a null pointer as a failure of its
 * own; a default Status means the screen will do.
 */
#include "system/DisplayCheck.h"

#include <QGuiApplication>
#include <QScreen>

namespace kurvano {

Status CheckScreen(const QScreen* screen) {
    if (screen == nullptr)
        return Fail("the toolkit found no screen");
    const int depth = screen->depth();
    if (depth < MinScreenDepth) {
        return Fail("the toolkit has no pixel format for it "
                    "(8-bit colour-mapped displays are not supported)");
    }
    return {};
}

Status CheckPrimaryScreen() {
    return CheckScreen(QGuiApplication::primaryScreen());
}

} // namespace kurvano
