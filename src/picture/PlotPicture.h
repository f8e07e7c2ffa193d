#pragma once
// The plot picture on the desktop: the plain pixel picture with its pixels
// in a toolkit image (RGB32), which the plot widget paints from and the
// clipboard takes. The image copies on write: a copy of Image() keeps its
// pixels while the picture is drawn on.

#include "render/Colours.h"
#include "render/PixelPicture.h"

#include <QImage>
#include <cstdint>

namespace kurvano {

QRgb ToQRgb(Colour colour);

// An image over the picture's pixels, without a copy: for reading them (to
// write a picture file) while the picture lives and is not drawn on.
QImage ImageOf(const PixelPicture& picture);

class PlotPicture final : public PixelPicture {
public:
    PlotPicture();

    const QImage& Image() const { return image_; }

private:
    std::uint32_t* PixelsToDrawOn() override;
    const std::uint32_t* PixelsToRead() const override;

    QImage image_;
};

} // namespace kurvano
