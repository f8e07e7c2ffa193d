#include "picture/PlotWidget.h"

#include <QCoreApplication>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <algorithm>
#include <cmath>
#include <limits>

namespace kurvano {

namespace {

// The pixel under the pointer: floor, so that fractional positions on scaled
// screens stay inside the pixel they are over. Positions beyond the 32-bit
// range (only a synthetic event can carry them) saturate at its ends.
std::int32_t PlotPixel(qreal coordinate) {
    constexpr qreal lowest = std::numeric_limits<std::int32_t>::min();
    constexpr qreal highest = std::numeric_limits<std::int32_t>::max();
    if (std::isnan(coordinate))
        return 0;
    return static_cast<std::int32_t>(std::clamp(std::floor(coordinate), lowest, highest));
}

// Posted on the first drawing outside a batch after the changes were last
// taken: handled after the drawing that posted it has finished.
QEvent::Type ShowChangesEvent() {
    static const auto type = static_cast<QEvent::Type>(QEvent::registerEventType());
    return type;
}

PlotMouse ToPlotMouse(const QMouseEvent& event) {
    const QPointF position = event.position();
    return {event.button(), event.buttons(), event.modifiers(), PlotPixel(position.x()),
            PlotPixel(position.y())};
}

} // namespace

PlotWidget::PlotWidget(QWidget* parent) : QWidget(parent) {
    setFixedSize(PlotWidth, PlotHeight);
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMouseTracking(true);
    setFocusPolicy(Qt::NoFocus);
    setCursor(Qt::CrossCursor);
    picture_.SetChangeHandler([this] {
        if (batches_ == 0)
            QCoreApplication::postEvent(this, new QEvent(ShowChangesEvent()));
    });
}

void PlotWidget::ShowChanges() {
    // One rectangle: the toolkit's repaint of a region of many costs more
    // than the pixels it would spare.
    const PixelBox box = picture_.TakeChanges().Bounds();
    if (!box.Empty())
        update(box.Left, box.Top, box.Right - box.Left, box.Bottom - box.Top);
}

void PlotWidget::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    if (devicePixelRatioF() == 1.0) {
        // Rectangle by rectangle: one image drawing through a clip of many
        // rectangles takes the toolkit's slow path.
        for (const QRect& area : event->region())
            painter.drawImage(area, picture_.Image(), area);
        return;
    }
    const QRect area = event->rect();
    painter.drawImage(area, picture_.Image(), area);
}

void PlotWidget::mousePressEvent(QMouseEvent* event) {
    last_ = ToPlotMouse(*event);
    if (last_.Buttons.testFlag(Qt::LeftButton))
        captured_ = true;
    emit MouseDown(last_);
}

void PlotWidget::mouseMoveEvent(QMouseEvent* event) {
    last_ = ToPlotMouse(*event);
    emit MouseMove(last_);
}

void PlotWidget::mouseReleaseEvent(QMouseEvent* event) {
    last_ = ToPlotMouse(*event);
    if (!last_.Buttons.testFlag(Qt::LeftButton))
        captured_ = false;
    emit MouseUp(last_);
}

bool PlotWidget::event(QEvent* event) {
    if (event->type() == ShowChangesEvent()) {
        ShowChanges();
        return true;
    }
    switch (event->type()) {
    case QEvent::WindowBlocked:    // a modal window took the input
    case QEvent::WindowDeactivate: // another window became active
    case QEvent::UngrabMouse:      // another grab took the pointer
    case QEvent::Hide:
        EndLostCapture();
        break;
    default:
        break;
    }
    return QWidget::event(event);
}

// The toolkit drops the release that a blocked or inactive window would have
// had, so the capture ends here, once, as a release at the last position.
void PlotWidget::EndLostCapture() {
    if (!captured_)
        return;
    captured_ = false;
    PlotMouse release = last_;
    release.Button = Qt::LeftButton;
    release.Buttons = last_.Buttons & ~Qt::MouseButtons(Qt::LeftButton);
    emit MouseUp(release);
}

} // namespace kurvano
