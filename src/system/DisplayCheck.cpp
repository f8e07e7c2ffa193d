/*
 * Turns a screen's colour depth into a status: success, or a failure whose text is already
 * translated. The primary-screen check picks the screen and leaves the verdict, a null screen
 * included, to CheckScreen.
 */
#include "system/DisplayCheck.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QScreen>

namespace kurvano {

namespace {

// In the user's language, as the program tells it on standard error.
Failure Translated(const char* reason) {
    // The context must match the QT_TRANSLATE_NOOP marks below; otherwise the lookup finds nothing
    // and yields the source text.
    return Fail(QCoreApplication::translate("kurvano::DisplayCheck", reason).toStdString());
}

} // namespace

Status CheckScreen(const QScreen* screen) {
    if (screen == nullptr)
        return Translated(
            QT_TRANSLATE_NOOP("kurvano::DisplayCheck", "the toolkit found no screen"));
    const int depth = screen->depth();
    if (depth < MinScreenDepth) {
        return Translated(QT_TRANSLATE_NOOP("kurvano::DisplayCheck",
                                            "the toolkit has no pixel format for it (8-bit "
                                            "colour-mapped displays are not supported)"));
    }
    return {};
}

Status CheckPrimaryScreen() {
    return CheckScreen(QGuiApplication::primaryScreen());
}

} // namespace kurvano
