/*
 * A small click-through child of the plot that draws a ring and is moved, shown or hidden by
 * ShowAt().
 */
#include "working/TableauMarker.h"

#include <QPainter>

namespace kurvano {

TableauMarker::TableauMarker(QWidget* plot) : QWidget(plot) {
    setObjectName(QStringLiteral("TableauMarker"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_TranslucentBackground);
    setFixedSize(Size, Size);
    hide();
}

void TableauMarker::ShowAt(std::int32_t x, std::int64_t y) {
    const QWidget* plot = parentWidget();
    // Tested on the 64-bit y, so that the narrowing below sees values within the plot's height.
    if (plot == nullptr || x < 0 || y < 0 || x >= plot->width() || y >= plot->height()) {
        hide();
        return;
    }
    move(x - Size / 2, static_cast<int>(y) - Size / 2);
    show();
    raise();
}

// White on black, so that it shows on the field and on any curve.
void TableauMarker::paintEvent(QPaintEvent* /*event*/) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // Half the 3-pixel pen equals the 1.5 inset, so the stroke just fits the 9-pixel square.
    painter.setPen(QPen(Qt::black, 3));
    painter.drawEllipse(QRectF(1.5, 1.5, Size - 3, Size - 3));
    painter.setPen(QPen(Qt::white, 1));
    painter.drawEllipse(QRectF(1.5, 1.5, Size - 3, Size - 3));
}

} // namespace kurvano
