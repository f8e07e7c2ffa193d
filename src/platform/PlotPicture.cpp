#include "platform/PlotPicture.h"

#include "platform/Fonts.h"
#include "platform/Raster.h"

#include <QPainter>
#include <QString>
#include <algorithm>
#include <limits>

namespace kurvano {

namespace {

QString Latin1(std::string_view text) {
    return QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()));
}

std::int32_t SaturatedSum(std::int32_t a, std::int64_t b) {
    const std::int64_t sum = std::int64_t{a} + b;
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(
        sum, std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max()));
}

} // namespace

QFont PlotTextFont() {
    QFont font = DialogFont();
    font.setStyleStrategy(QFont::NoAntialias);
    font.setHintingPreference(QFont::PreferFullHinting);
    return font;
}

QRgb ToQRgb(Colour colour) {
    return qRgb(colour.R, colour.G, colour.B);
}

PlotPicture::PlotPicture()
    : image_(PlotWidth, PlotHeight, QImage::Format_RGB32), font_(PlotTextFont()), metrics_(font_) {
    // A new picture is white, like a fresh bitmap; the first redraw covers it.
    image_.fill(ToQRgb(clWhite));
}

RasterSurface PlotPicture::Surface() {
    return {reinterpret_cast<std::uint32_t*>(image_.bits()), image_.width(), image_.height(),
            static_cast<std::ptrdiff_t>(image_.bytesPerLine() / 4)};
}

void PlotPicture::Touch() {
    if (dirty_)
        return;
    dirty_ = true;
    if (changed_)
        changed_();
}

void PlotPicture::FillRect(std::int32_t left, std::int32_t top, std::int32_t right,
                           std::int32_t bottom) {
    if (brushStyle_ != bsSolid)
        return;
    RasterFillRect(Surface(), left, top, right, bottom, ToQRgb(brush_));
    Touch();
}

void PlotPicture::SetBrush(Colour colour, BrushStyle style) {
    brush_ = colour;
    brushStyle_ = style;
}

void PlotPicture::LineTo(std::int32_t x, std::int32_t y) {
    RasterLine(Surface(), position_.X, position_.Y, x, y, ToQRgb(pen_));
    position_ = {x, y};
    Touch();
}

void PlotPicture::Ellipse(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2) {
    std::optional<std::uint32_t> fill;
    if (brushStyle_ == bsSolid)
        fill = ToQRgb(brush_);
    RasterEllipse(Surface(), x1, y1, x2, y2, ToQRgb(pen_), fill);
    Touch();
}

void PlotPicture::TextOut(std::int32_t x, std::int32_t y, std::string_view text) {
    const QString string = Latin1(text);
    const std::int32_t width = metrics_.horizontalAdvance(string);
    if (brushStyle_ == bsSolid) {
        RasterFillRect(Surface(), x, y, SaturatedSum(x, width), SaturatedSum(y, metrics_.height()),
                       ToQRgb(brush_));
    }
    {
        QPainter painter(&image_);
        painter.setRenderHint(QPainter::TextAntialiasing, false);
        painter.setFont(font_);
        painter.setPen(QColor(ToQRgb(fontColour_)));
        painter.drawText(
            QPointF(static_cast<qreal>(x), static_cast<qreal>(std::int64_t{y} + metrics_.ascent())),
            string);
    }
    position_ = {SaturatedSum(x, width), y};
    Touch();
}

std::int32_t PlotPicture::TextWidth(std::string_view text) const {
    return metrics_.horizontalAdvance(Latin1(text));
}

} // namespace kurvano
