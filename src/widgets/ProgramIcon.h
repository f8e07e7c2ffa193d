#pragma once
// The program icon, compiled into the program.

#include <QIcon>
#include <QPixmap>

namespace kurvano {

// The 32 x 32, 256-colour program icon.
QPixmap ProgramIconPixmap();

// The program icon as a window icon.
QIcon ProgramIcon();

} // namespace kurvano
