#pragma once
// Whether the toolkit can draw windows on the screen it is connected to. It
// connects to some screens it cannot draw on: on an X server of 256 colours
// with a colour map (8-bit PseudoColor) its window buffers have no pixel
// format, so every paint of every window fails. Such a screen is told by its
// own description, its colour depth; everything else (any scale factor or
// resolution, X11 or Wayland) can be drawn on.

#include "base/Result.h"

class QScreen;

namespace kurvano {

// The fewest bits per pixel a screen needs: 15-bit and 16-bit TrueColor keep
// the plot's colours apart, 8-bit colour maps do not work at all.
inline constexpr int MinScreenDepth = 15;

// Whether the screen can be drawn on, or why not. A missing screen cannot be
// drawn on either.
Status CheckScreen(const QScreen* screen);

// CheckScreen for the screen the first window opens on. Needs the
// application object, and creates no window.
Status CheckPrimaryScreen();

} // namespace kurvano
