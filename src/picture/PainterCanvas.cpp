/*
 * Draws boxes, polylines, ellipses and text runs in plot coordinates through the caller's
 * QPainter, which must outlive the canvas. The constructor sets the clip and smoothing for all
 * writes; each write then sets the pen, brush or font it uses, so none depends on the one before.
 */
#include "picture/PainterCanvas.h"

#include "picture/PlotPicture.h"

#include <QFont>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>

namespace kurvano {

namespace {

QColor ColourOf(Colour colour) {
    return QColor(ToQRgb(colour));
}

// The plot's font family and size, smoothed: on paper there are no pixels
// to keep.
QFont PlotFont() {
    QFont font;
    font.setFamilies({QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans")});
    font.setStyleHint(QFont::SansSerif);
    // In plot units: a point size would follow the device's resolution and no longer fit the run's
    // positions.
    font.setPixelSize(11);
    return font;
}

QPen PenOf(Colour colour) {
    QPen pen(ColourOf(colour), 1.0);
    pen.setCapStyle(Qt::FlatCap);
    pen.setJoinStyle(Qt::RoundJoin);
    // The width scales with the painter: at scale 3 a line is 3 device pixels wide.
    pen.setCosmetic(false);
    return pen;
}

} // namespace

PainterCanvas::PainterCanvas(QPainter& painter) : painter_(painter) {
    // Narrows a clip the caller has set instead of replacing it. The rectangle is read in the
    // transform of this moment, so that must be set beforehand.
    painter_.setClipRect(QRectF(0, 0, PlotWidth, PlotHeight), Qt::IntersectClip);
    painter_.setRenderHint(QPainter::Antialiasing, true);
}

void PainterCanvas::WriteRect(const BoxF& box, Colour fill) {
    painter_.fillRect(QRectF(box.Left, box.Top, box.Right - box.Left, box.Bottom - box.Top),
                      ColourOf(fill));
}

void PainterCanvas::WritePolyline(std::span<const PointF> points, Colour stroke) {
    QPolygonF polygon;
    polygon.reserve(static_cast<qsizetype>(points.size()));
    for (const PointF& p : points)
        polygon << QPointF(p.X, p.Y);
    painter_.setPen(PenOf(stroke));
    painter_.setBrush(Qt::NoBrush);
    painter_.drawPolyline(polygon);
}

void PainterCanvas::WriteEllipse(PointF centre, double radiusX, double radiusY, Colour stroke,
                                 std::optional<Colour> fill) {
    painter_.setPen(PenOf(stroke));
    painter_.setBrush(fill ? QBrush(ColourOf(*fill)) : QBrush(Qt::NoBrush));
    painter_.drawEllipse(QPointF(centre.X, centre.Y), radiusX, radiusY);
}

void PainterCanvas::WriteText(const TextRun& run) {
    if (run.Background)
        painter_.fillRect(QRectF(run.Left, run.Top, run.Width, run.Height),
                          ColourOf(*run.Background));
    painter_.setFont(PlotFont());
    painter_.setPen(ColourOf(run.Ink));
    // Places each character by the run, not by the font's advances: CharLeft {10, 17} puts Text[0]
    // at 10 and Text[1] at 17. Text needs at least as many characters as CharLeft.
    for (std::size_t k = 0; k < run.CharLeft.size(); ++k)
        painter_.drawText(QPointF(run.CharLeft[k], run.Baseline),
                          QString(QChar::fromLatin1(run.Text[k])));
}

} // namespace kurvano
