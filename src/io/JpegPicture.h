#pragma once
// JPEG pictures decoded from memory with libjpeg. A picture that cannot be
// decoded, or that libjpeg only half understands, comes out as a null QImage.

#include <QByteArrayView>
#include <QImage>

namespace kurvano {

// Largest width and height decoded; a header that claims more is refused
// before anything of that size is allocated.
inline constexpr int JpegMaxSide = 4096;

// Palette size asked of libjpeg on displays of 256 colours or fewer, leaving
// room for the system's own fixed colours.
inline constexpr int JpegPaletteColours = 236;

enum class JpegColours {
    TrueColour, // 24-bit RGB
    Palette,    // at most JpegPaletteColours colours, quantized by libjpeg
};

// The colours for a display of the given depth in bits per pixel.
JpegColours JpegColoursForDepth(int bitsPerPixel);

// Bits per pixel of the primary screen (24 when there is none).
int DisplayColourDepth();

// The picture in data: Format_RGB888 for TrueColour, Format_Indexed8 for
// Palette; null when data is not a complete, clean JPEG stream (the first
// warning of libjpeg about it counts as failure) or claims more than
// JpegMaxSide in width or height. Arithmetic-coded data cut short and closed
// with a marker raises no warning; it is refused when the missing part
// decodes to coefficients no picture has, which is most often but not
// always the case.
QImage DecodeJpeg(QByteArrayView data, JpegColours colours);

// The picture in data, in the colours the primary screen can show.
QImage DecodeJpegForDisplay(QByteArrayView data);

} // namespace kurvano
