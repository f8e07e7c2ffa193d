#pragma once
// Copies the parts of the plot picture that a repaint asks for straight into
// the window's backing store, row by row: the toolkit's image drawing would
// copy the same pixels through its clipping and blending machinery, which
// costs more than the copy itself on every drag step.

#include <QImage>
#include <QPoint>
#include <QRegion>

namespace kurvano {

// Copies each rectangle of region (widget coordinates) from picture into
// store, widget point p landing on store pixel p - offset. False, with
// nothing copied, where a plain copy would not show what the toolkit's
// drawing shows: a store that is scaled, of another pixel format, or whose
// pixels cannot be written; the caller then draws through the toolkit.
bool CopyPictureInto(QImage& store, QPoint offset, const QImage& picture, const QRegion& region);

} // namespace kurvano
