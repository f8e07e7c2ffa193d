/*
 * Reads the image from the embedded Qt resources; the icon wraps that one pixmap.
 */
#include "widgets/ProgramIcon.h"

#include <QString>

namespace kurvano {

QPixmap ProgramIconPixmap() {
    return QPixmap(QStringLiteral(":/kurvano/icon-32.png"));
}

QIcon ProgramIcon() {
    return QIcon(ProgramIconPixmap());
}

} // namespace kurvano
