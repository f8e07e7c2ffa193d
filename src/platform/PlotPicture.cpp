/*
 * Carries out the plot's drawing calls on a 32-bit QImage in memory: fills, lines and ellipses go
 * to the rasterizer through Surface, and text goes through a cached stamp that is copied in pixel
 * by pixel. Pen, brush, font colour and current position are state that later calls use, so the
 * order of calls matters. Calls that paint end in Touch, which tells the change handler about the
 * first change only, until the dirty mark is cleared.
 */
#include "platform/PlotPicture.h"

#include "platform/Fonts.h"
#include "platform/Raster.h"

#include <QPainter>
#include <QString>
#include <algorithm>
#include <limits>

namespace kurvano {

namespace {

// Adds in 64 bits and holds the result to the 32-bit range: 2147483640 + 20 gives 2147483647
// rather than overflowing.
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

QString PlotText(std::string_view text) {
    return QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()));
}

// qRgb sets alpha to 255, which StampAt relies on to tell cell and text pixels from untouched
// ones.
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
    // A clear brush leaves the pixels as they were, so no change is reported either.
    if (brushStyle_ != bsSolid)
        return;
    RasterFillRect(Surface(), left, top, right, bottom, ToQRgb(brush_));
    Touch();
}

void PlotPicture::SetBrush(Colour colour, BrushStyle style) {
    brush_ = colour;
    brushStyle_ = style;
}

// The end pixel is left to the next line, which starts there: in a chain of calls a joint is
// painted by the line that leaves it.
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
    // A redraw writes the same signature every time: the text is rendered
    // once into a stamp and the stamp is copied, which keeps Qt's text
    // machinery (and its heap use) off the redraw path.
    if (!stamp_.Matches(text, fontColour_, brush_, brushStyle_))
        RenderStamp(text);
    StampAt(x, y);
    position_ = {SaturatedSum(x, stamp_.Width), y};
    Touch();
}

bool PlotPicture::TextStamp::Matches(std::string_view text, Colour font, Colour brush,
                                     BrushStyle style) const {
    // The brush colour shows in a stamp only under a solid brush, so a different colour with a
    // clear brush still matches.
    return Valid && Text == text && Font == font && Style == style &&
           (style != bsSolid || Brush == brush);
}

void PlotPicture::RenderStamp(std::string_view text) {
    const QString string = PlotText(text);
    const int width = metrics_.horizontalAdvance(string);
    const int height = metrics_.height();
    // Glyphs may reach a little beyond their cells; the margin keeps them.
    const int margin = height;
    // With a width of 40 and a height of 13, the image is 66 by 39 and the cells start at (13,
    // 13).
    QImage image(width + 2 * margin, height + 2 * margin, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    if (brushStyle_ == bsSolid) {
        for (int row = margin; row < margin + height; ++row) {
            auto* pixels = reinterpret_cast<QRgb*>(image.scanLine(row));
            std::fill(pixels + margin, pixels + margin + width, ToQRgb(brush_));
        }
    }
    {
        // The block ends the painter before the image is moved into the stamp. The text is drawn
        // after the cells so that it lies on top of them.
        QPainter painter(&image);
        painter.setRenderHint(QPainter::TextAntialiasing, false);
        painter.setFont(font_);
        painter.setPen(QColor(ToQRgb(fontColour_)));
        painter.drawText(QPointF(margin, margin + metrics_.ascent()), string);
    }
    stamp_.Text.assign(text);
    stamp_.Font = fontColour_;
    stamp_.Brush = brush_;
    stamp_.Style = brushStyle_;
    stamp_.Image = std::move(image);
    stamp_.Margin = margin;
    stamp_.Width = width;
    stamp_.Valid = true;
}

// Shifts back by the margin, so that the first cell lands on (x, y), and clips in 64 bits. With x
// = 2 and a margin of 13, left is -11 and columns 0 to 10 are skipped.
void PlotPicture::StampAt(std::int32_t x, std::int32_t y) {
    // Aliased text: every stamp pixel is either fully drawn or untouched.
    const std::int64_t left = std::int64_t{x} - stamp_.Margin;
    const std::int64_t top = std::int64_t{y} - stamp_.Margin;
    const QImage& stamp = stamp_.Image;
    for (int row = 0; row < stamp.height(); ++row) {
        const std::int64_t py = top + row;
        if (py < 0 || py >= image_.height())
            continue;
        const auto* from = reinterpret_cast<const QRgb*>(stamp.constScanLine(row));
        auto* to = reinterpret_cast<QRgb*>(image_.scanLine(static_cast<int>(py)));
        for (int column = 0; column < stamp.width(); ++column) {
            const std::int64_t px = left + column;
            if (px >= 0 && px < image_.width() && qAlpha(from[column]) == 255)
                to[px] = from[column] | 0xff000000u;
        }
    }
}

std::int32_t PlotPicture::TextWidth(std::string_view text) const {
    return metrics_.horizontalAdvance(PlotText(text));
}

} // namespace kurvano
