// The copy of the plot picture into a backing store: the rectangles asked
// for and nothing else, or nothing at all where a plain copy would be wrong.

#include "picture/PictureBlit.h"

#include <QImage>
#include <QRegion>
#include <gtest/gtest.h>

namespace kurvano {
namespace {

QImage Pattern(int width, int height) {
    QImage image(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            image.setPixel(x, y, qRgb(x & 255, y & 255, (x * 7 + y) & 255));
    return image;
}

TEST(PictureBlit, CopiesTheAskedRectanglesToTheirPlaceInTheStore) {
    const QImage picture = Pattern(410, 290);
    // The plot at (30, 20) of a window: widget p is store p + (30, 20).
    const QPoint offset(-30, -20);
    QRegion asked(QRect(0, 0, 50, 16));
    asked += QRect(100, 16, 200, 16);
    asked += QRect(380, 280, 100, 100); // reaches past the picture's corner
    for (const QImage::Format format :
         {QImage::Format_RGB32, QImage::Format_ARGB32_Premultiplied, QImage::Format_ARGB32}) {
        QImage store(460, 330, format);
        store.fill(qRgb(1, 2, 3));
        ASSERT_TRUE(CopyPictureInto(store, offset, picture, asked)) << format;
        for (int y = 0; y < store.height(); ++y) {
            for (int x = 0; x < store.width(); ++x) {
                const QPoint widget = QPoint(x, y) + offset;
                const bool copied = asked.contains(widget) && picture.rect().contains(widget);
                const QRgb expected = copied ? picture.pixel(widget) : qRgb(1, 2, 3);
                ASSERT_EQ(store.pixel(x, y), expected) << format << " at " << x << "," << y;
            }
        }
    }
}

TEST(PictureBlit, AStoreSmallerThanThePictureTakesOnlyWhatFits) {
    const QImage picture = Pattern(410, 290);
    QImage store(100, 50, QImage::Format_RGB32);
    store.fill(qRgb(9, 9, 9));
    // The plot starts 20 pixels left of the store and runs past its bottom.
    ASSERT_TRUE(CopyPictureInto(store, QPoint(20, 0), picture, QRegion(picture.rect())));
    EXPECT_EQ(store, picture.copy(20, 0, 100, 50));
}

TEST(PictureBlit, LeavesAStoreItCannotCopyIntoAsItIs) {
    const QImage picture = Pattern(410, 290);
    const QRegion all(picture.rect());

    QImage shallow(410, 290, QImage::Format_RGB16);
    shallow.fill(Qt::black);
    const QImage shallowBefore = shallow.copy();
    EXPECT_FALSE(CopyPictureInto(shallow, {}, picture, all)) << "another pixel format";
    EXPECT_EQ(shallow, shallowBefore);

    QImage scaled(820, 580, QImage::Format_RGB32);
    scaled.setDevicePixelRatio(2);
    scaled.fill(Qt::black);
    const QImage scaledBefore = scaled.copy();
    EXPECT_FALSE(CopyPictureInto(scaled, {}, picture, all)) << "a scaled store";
    EXPECT_EQ(scaled, scaledBefore);

    QImage store(410, 290, QImage::Format_RGB32);
    store.fill(Qt::black);
    const QImage storeBefore = store.copy();
    EXPECT_FALSE(CopyPictureInto(store, {}, picture.convertToFormat(QImage::Format_RGB888), all))
        << "a picture of another format";
    EXPECT_EQ(store, storeBefore);
}

} // namespace
} // namespace kurvano
