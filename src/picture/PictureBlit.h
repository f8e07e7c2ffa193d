#pragma once
// Copies the parts of the plot picture that a repaint asks for straight into
// the window's backing store, row by row: the toolkit's image drawing would
// copy the same pixels through its clipping and blending machinery, which
// costs more than the copy itself on every drag step.

#include <QImage>
#include <QPaintDevice>
#include <QPoint>
#include <QRegion>

namespace kurvano {

// The image a paint event's drawing is redirected to (QWidget::redirected),
// where its pixels can be written as they are: a backing store that is not
// scaled and holds opaque 0xffRRGGBB pixels as the picture does. Null for
// anything else, which the widget then paints through the toolkit.
QImage* PlainStore(QPaintDevice* device);

// Copies each rectangle of region (widget coordinates) from picture into
// store, widget point p landing on store pixel p - offset. False, with
// nothing copied, where a plain copy would not show what the toolkit's
// drawing shows: a store that PlainStore would not give, or a picture of
// another format; the caller then draws through the toolkit.
bool CopyPictureInto(QImage& store, QPoint offset, const QImage& picture, const QRegion& region);

} // namespace kurvano
