#pragma once
// The program's two type faces. The dialog font is a small sans-serif face
// 11 pixels high; "Arial" labels use its metric twin. Liberation Sans is
// preferred, DejaVu Sans is the fallback when it is not installed.

#include <QFont>

namespace kurvano {

inline constexpr int DialogFontPixels = 11;

// The font of every control of both windows and of the plot's texts.
QFont DialogFont();

// The "Arial" face at the given character height in pixels.
QFont ArialFont(int pixelHeight, bool bold = false, bool italic = false);

} // namespace kurvano
