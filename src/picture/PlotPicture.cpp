#include "picture/PlotPicture.h"

#include <new>

namespace kurvano {

static_assert(sizeof(QRgb) == sizeof(std::uint32_t));

QRgb ToQRgb(Colour colour) {
    return PixelOf(colour);
}

QImage ImageOf(const PixelPicture& picture) {
    return QImage(reinterpret_cast<const uchar*>(picture.Pixels()), PixelPicture::Width,
                  PixelPicture::Height, PixelPicture::Width * 4, QImage::Format_RGB32);
}

PlotPicture::PlotPicture()
    : PixelPicture(PixelsKeptElsewhere{}),
      image_(PixelPicture::Width, PixelPicture::Height, QImage::Format_RGB32) {
    // Rows of RGB32 are padded to 4 bytes, so a row of the image is a row
    // of the picture.
    if (image_.isNull() || image_.bytesPerLine() != PixelPicture::Width * 4)
        throw std::bad_alloc();
    image_.fill(ToQRgb(clWhite));
}

// Writing through bits() gives a copy of the image taken earlier its own
// pixels.
std::uint32_t* PlotPicture::PixelsToDrawOn() {
    return reinterpret_cast<std::uint32_t*>(image_.bits());
}

const std::uint32_t* PlotPicture::PixelsToRead() const {
    return reinterpret_cast<const std::uint32_t*>(image_.constBits());
}

} // namespace kurvano
