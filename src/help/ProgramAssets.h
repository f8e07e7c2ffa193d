#pragma once
// The pictures compiled into the program: its icon and the credits picture.

#include <QByteArray>
#include <QIcon>
#include <QPixmap>

namespace kurvano {

// The 32 x 32, 256-colour program icon.
QPixmap ProgramIconPixmap();

// The program icon as a window icon.
QIcon ProgramIcon();

// Makes the program icon the icon of every window and of the taskbar entry.
// Call once after the QApplication exists.
void InstallProgramIcon();

// The credits picture as stored: a 150 x 112 baseline JPEG stream.
QByteArray AuthorPictureJpeg();

} // namespace kurvano
