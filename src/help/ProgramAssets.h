#pragma once
// The credits picture, compiled into the program.

#include <QByteArray>

namespace kurvano {

// The credits picture as stored: a 150 x 112 baseline JPEG stream.
QByteArray AuthorPictureJpeg();

} // namespace kurvano
