/*
 * Draws a ring around the focused control of a window, as a child widget laid over the others that
 * lets the mouse through. Focus changes, and layout events seen by the event filter, lead to
 * Follow, which has Track move the filter to the new control and RingFor work out the ring. The
 * result is kept in ring_, in window coordinates, and geometry, mask and painting all derive from
 * it.
 */
#include "widgets/FocusFrame.h"

#include "widgets/Contrast.h"

#include <QApplication>
#include <QEvent>
#include <QPainter>
#include <QTabBar>

namespace kurvano {

QColor FocusFrameColour(const QPalette& palette) {
    // Reads the active colour group, so the frame keeps its colour when the window is inactive.
    return ColourWithContrast(palette.color(QPalette::Active, QPalette::Highlight),
                              palette.color(QPalette::Active, QPalette::Window),
                              MinimumFocusContrast);
}

FocusFrame::FocusFrame(QWidget* window) : QWidget(window), window_(window) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    // Only for the eye: the toolkit leaves a widget of this name out of what
    // assistive technology is shown, as it does its own rubber bands (it
    // would be an unnamed object beside the controls).
    setObjectName(QStringLiteral("qt_rubberband"));
    hide();
    window->installEventFilter(this);
    // The signal covers the whole application; Follow asks this window for its own focus widget,
    // so changes in other windows do no harm.
    connect(qApp, &QApplication::focusChanged, this, [this] { Follow(); });
}

FocusFrame::~FocusFrame() {
    window_->removeEventFilter(this);
    if (around_ != nullptr)
        around_->removeEventFilter(this);
}

void FocusFrame::SetWidth(const QWidget* control, int width) {
    widths_[control] = width;
    // The control may have the focus already, so the ring is worked out again at once. A tab bar's
    // ring does not use this width.
    Follow();
}

QRegion FocusFrame::Place() const {
    return isHidden() ? QRegion() : ring_;
}

bool FocusFrame::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
    case QEvent::Show:
    case QEvent::Hide:
    case QEvent::Move:
    case QEvent::Resize:
    case QEvent::ChildAdded:
        // A control made later would lie above the frame.
        if (watched == window_ && event->type() == QEvent::ChildAdded)
            raise();
        Follow();
        break;
    default:
        break;
    }
    // The filter just watches: returning false lets the event go on to its receiver.
    return false;
}

void FocusFrame::Track(QWidget* control) {
    if (control == around_)
        return;
    if (around_ != nullptr) {
        around_->removeEventFilter(this);
        // Drops the connection made below, or a tab bar left behind would go on calling Follow.
        if (auto* tabs = qobject_cast<QTabBar*>(around_.data()))
            tabs->disconnect(this);
    }
    around_ = control;
    if (control == nullptr)
        return;
    control->installEventFilter(this);
    if (auto* tabs = qobject_cast<QTabBar*>(control))
        connect(tabs, &QTabBar::currentChanged, this, [this] { Follow(); });
}

QRegion FocusFrame::RingFor(QWidget* control) const {
    if (auto* tabs = qobject_cast<QTabBar*>(control)) {
        // With no current tab the rectangle is invalid, and the empty ring hides the frame.
        const QRect tab = tabs->tabRect(tabs->currentIndex());
        if (!tab.isValid())
            return {};
        const QRect outer(tabs->mapTo(window_, tab.topLeft()), tab.size());
        // This ring lies inside the tab. If Width were 2, a 60 by 24 tab would give an outer edge
        // of 56 by 20 and a hole of 52 by 16.
        const QRect inset = outer.adjusted(Width, Width, -Width, -Width);
        return QRegion(inset) - QRegion(inset.adjusted(Width, Width, -Width, -Width));
    }
    const auto found = widths_.find(control);
    const int width = found != widths_.end() ? found->second : Width;
    const QRect inner(control->mapTo(window_, QPoint(0, 0)), control->size());
    const QRect outer = inner.adjusted(-width, -width, width, width);
    // This ring lies outside the control and is cut off at the window's edge, so a control flush
    // with the edge has no ring on that side.
    return (QRegion(outer) - QRegion(inner)) & QRegion(window_->rect());
}

// The window's focused control, where the focus is or where it returns when
// the window is active again.
void FocusFrame::Follow() {
    QWidget* focus = window_->focusWidget();
    // The last test covers a control that keeps the focus while it, or a parent of it inside the
    // window, is hidden.
    if (focus == this || focus == window_ || (focus != nullptr && !focus->isVisibleTo(window_)))
        focus = nullptr;
    Track(focus);
    ring_ = focus != nullptr ? RingFor(focus) : QRegion();
    if (ring_.isEmpty()) {
        hide();
        return;
    }
    const QRect bounds = ring_.boundingRect();
    setGeometry(bounds);
    // A mask is in the widget's own coordinates, so the ring moves to the origin: one that starts
    // at (8, 8) in the window starts at (0, 0) here. The hole stays out of the mask, so the
    // control shows through.
    setMask(ring_.translated(-bounds.topLeft()));
    raise();
    show();
    update();
}

void FocusFrame::paintEvent(QPaintEvent* /*event*/) {
    QPainter painter(this);
    const QColor colour = FocusFrameColour(window_->palette());
    // The same shift as for the mask, since the frame's position is the ring's top left corner.
    for (const QRect& part : ring_.translated(-pos()))
        painter.fillRect(part, colour);
}

} // namespace kurvano
