#include "system/DisplayCheck.h"

#include <QGuiApplication>
#include <QScreen>

namespace kurvano {

QString ScreenRefusal(const QScreen* screen) {
    if (screen == nullptr)
        return QStringLiteral("the toolkit found no screen");
    const int depth = screen->depth();
    if (depth < MinScreenDepth) {
        return QStringLiteral("the toolkit has no pixel format for it "
                              "(8-bit colour-mapped displays are not supported)");
    }
    return {};
}

QString PrimaryScreenRefusal() {
    return ScreenRefusal(QGuiApplication::primaryScreen());
}

} // namespace kurvano
