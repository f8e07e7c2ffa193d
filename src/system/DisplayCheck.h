#pragma once
// Whether the toolkit can paint windows on the display it is connected to.
// It connects to some displays it cannot draw on: on an X server of 256
// colours with a colour map (8-bit PseudoColor) its window buffers have no
// pixel format, so every paint of every window fails.

namespace kurvano {

// Looks at the paint buffer of a window that is never shown. Needs the
// application object.
bool CanPaintOnDisplay();

} // namespace kurvano
