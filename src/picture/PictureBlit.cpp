/*
 * Decides whether an image can take the picture's pixels unchanged and, if so, copies them row by
 * row. PlainStore and CopyPictureInto share the IsPlain test, so an image the first returns also
 * passes the second's check. Every refusal comes before the first write, so false leaves the
 * store's pixels as they were.
 */
#include "picture/PictureBlit.h"

#include <cstring>

namespace kurvano {

namespace {

// Opaque 0xffRRGGBB pixels mean the same in these formats.
bool TakesPicturePixels(const QImage& store) {
    switch (store.format()) {
    case QImage::Format_RGB32:
    case QImage::Format_ARGB32:
    case QImage::Format_ARGB32_Premultiplied:
        return true;
    default:
        return false;
    }
}

bool IsPlain(const QImage& store) {
    return !store.isNull() && store.devicePixelRatio() == 1.0 && TakesPicturePixels(store);
}

} // namespace

QImage* PlainStore(QPaintDevice* device) {
    // The type is tested first because the static_cast below checks nothing itself.
    if (device == nullptr || device->devType() != QInternal::Image)
        return nullptr;
    auto* const store = static_cast<QImage*>(device);
    return IsPlain(*store) ? store : nullptr;
}

bool CopyPictureInto(QImage& store, QPoint offset, const QImage& picture, const QRegion& region) {
    if (picture.format() != QImage::Format_RGB32 || !IsPlain(store))
        return false;
    uchar* const storeBits = store.bits();
    if (storeBits == nullptr)
        return false;
    const qsizetype storeStride = store.bytesPerLine();
    const qsizetype pictureStride = picture.bytesPerLine();
    const uchar* const pictureBits = picture.constBits();
    // Only what lies on both images; offset maps the picture onto the store.
    const QRect both = picture.rect() & store.rect().translated(offset);
    for (const QRect& asked : region) {
        // Clipping to both images keeps the memcpy inside their buffers when the region reaches
        // beyond either.
        const QRect copy = asked & both;
        if (copy.isEmpty())
            continue;
        const auto bytes = static_cast<std::size_t>(copy.width()) * 4;
        const uchar* from = pictureBits + copy.top() * pictureStride + copy.left() * 4;
        // With offset (10, 20), picture pixel (12, 25) lands on store pixel (2, 5). The two
        // strides may differ, so each pointer advances by its own.
        uchar* to =
            storeBits + (copy.top() - offset.y()) * storeStride + (copy.left() - offset.x()) * 4;
        for (int row = 0; row < copy.height(); ++row) {
            std::memcpy(to, from, bytes);
            from += pictureStride;
            to += storeStride;
        }
    }
    return true;
}

} // namespace kurvano
