/*
 * Shows the plot picture one pixel to one widget unit and turns mouse events into signals carrying
 * plot positions. A change to the picture schedules a repaint; paintEvent copies the exposed area
 * and then calls MarkShown.
 */
#include "platform/PlotWidget.h"

#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <cmath>

namespace kurvano {

namespace {

PlotMouse ToPlotMouse(const QMouseEvent& event) {
    // The pixel under the pointer: floor, so that fractional positions on
    // scaled screens stay inside the pixel they are over.
    const QPointF position = event.position();
    return {event.button(), event.buttons(), event.modifiers(),
            static_cast<std::int32_t>(std::floor(position.x())),
            static_cast<std::int32_t>(std::floor(position.y()))};
}

} // namespace

PlotWidget::PlotWidget(QWidget* parent) : QWidget(parent) {
    setFixedSize(PlotWidth, PlotHeight);
    // Qt then does not clear the background first, so paintEvent must cover all of the area it is
    // asked for.
    setAttribute(Qt::WA_OpaquePaintEvent);
    // Without tracking, moves would arrive only while a button is held.
    setMouseTracking(true);
    setFocusPolicy(Qt::NoFocus);
    setCursor(Qt::CrossCursor);
    picture_.SetChangeHandler([this] { update(); });
}

void PlotWidget::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    const QRect area = event->rect();
    painter.drawImage(area, picture_.Image(), area);
    picture_.MarkShown();
}

void PlotWidget::mousePressEvent(QMouseEvent* event) {
    emit MouseDown(ToPlotMouse(*event));
}

void PlotWidget::mouseMoveEvent(QMouseEvent* event) {
    emit MouseMove(ToPlotMouse(*event));
}

void PlotWidget::mouseReleaseEvent(QMouseEvent* event) {
    emit MouseUp(ToPlotMouse(*event));
}

} // namespace kurvano
