#include "help/Bevel.h"

#include <QPainter>

namespace kurvano {

Bevel::Bevel(BevelShape shape, BevelStyle style, QWidget* parent)
    : QWidget(parent), shape_(shape), style_(style) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void Bevel::paintEvent(QPaintEvent* /*event*/) {
    QPainter painter(this);
    const QColor highlight = palette().color(QPalette::Light);
    const QColor shadow = palette().color(QPalette::Dark);
    // Lowered: the light falls on the bottom-right edges; raised: on the
    // top-left ones.
    const QColor topLeft = style_ == BevelStyle::Lowered ? shadow : highlight;
    const QColor bottomRight = style_ == BevelStyle::Lowered ? highlight : shadow;
    const int w = width();
    const int h = height();

    // Pixel-exact edges: lines from (x0, y0) to (x1, y1) inclusive.
    auto edges = [&](int left, int top, int right, int bottom, const QColor& tl, const QColor& br) {
        painter.setPen(tl);
        painter.drawLine(left, top, right, top);
        painter.drawLine(left, top, left, bottom);
        painter.setPen(br);
        painter.drawLine(left, bottom, right, bottom);
        painter.drawLine(right, top, right, bottom);
    };

    switch (shape_) {
    case BevelShape::Box:
        edges(0, 0, w - 1, h - 1, topLeft, bottomRight);
        break;
    case BevelShape::Frame:
        // Two rectangles one pixel apart make the etched groove (lowered) or
        // ridge (raised).
        edges(1, 1, w - 1, h - 1, bottomRight, bottomRight);
        edges(0, 0, w - 2, h - 2, topLeft, topLeft);
        break;
    case BevelShape::RightLine:
        painter.setPen(topLeft);
        painter.drawLine(w - 2, 0, w - 2, h - 1);
        painter.setPen(bottomRight);
        painter.drawLine(w - 1, 0, w - 1, h - 1);
        break;
    }
}

} // namespace kurvano
