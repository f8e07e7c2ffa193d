#include "picture/PlotPicture.h"

#include "render/Raster.h"
#include "widgets/Fonts.h"

#include <QPainter>
#include <QString>
#include <algorithm>
#include <array>
#include <limits>

namespace kurvano {

namespace {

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

QRgb ToQRgb(Colour colour) {
    return qRgb(colour.R, colour.G, colour.B);
}

PlotPicture::PlotPicture()
    : image_(PlotWidth, PlotHeight, QImage::Format_RGB32), font_(PlotTextFont()), metrics_(font_) {
    // A new picture is white, like a fresh bitmap; the first redraw covers it.
    image_.fill(ToQRgb(clWhite));
    changed_.AddAll();
    surface_ = {nullptr, image_.width(), image_.height(),
                static_cast<std::ptrdiff_t>(image_.bytesPerLine() / 4)};
}

std::uint32_t* PlotPicture::Pixels() {
    return reinterpret_cast<std::uint32_t*>(image_.bits());
}

const RasterSurface& PlotPicture::Surface() {
    surface_.Pixels = Pixels();
    return surface_;
}

void PlotPicture::Touch() {
    if (notified_)
        return;
    notified_ = true;
    if (onChange_)
        onChange_();
}

void PlotPicture::AddDrawnToChanges() {
    drawn_.ForEachBand(ChangedArea::BandHeight,
                       [this](std::int32_t left, std::int32_t top, std::int32_t right,
                              std::int32_t bottom) { changed_.Add(left, top, right, bottom); });
}

void PlotPicture::FillRect(std::int32_t left, std::int32_t top, std::int32_t right,
                           std::int32_t bottom) {
    if (state_.Style != bsSolid)
        return;
    RasterFillRect(Surface(), left, top, right, bottom, ToQRgb(state_.Brush));
    drawn_.Add(left, top, right, bottom);
    Touch();
}

void PlotPicture::SetBrush(Colour colour, BrushStyle style) {
    state_.Brush = colour;
    state_.Style = style;
}

void PlotPicture::LineTo(std::int32_t x, std::int32_t y) {
    PolylineTo(std::span<const Vertex>(std::array{Vertex{x, y}}));
}

void PlotPicture::PolylineTo(std::span<const Vertex> points) {
    if (points.empty())
        return;
    const RasterSurface& surface = Surface();
    const std::uint32_t colour = ToQRgb(state_.Pen);
    Vertex from = state_.Position;
    for (const Vertex& to : points) {
        if (surface.Contains(from.X, from.Y) && surface.Contains(to.X, to.Y)) {
            // A curve's usual segment: its pixels are recorded as they are lit.
            RasterLineOnSurface(
                surface, from.X, from.Y, to.X, to.Y, colour,
                [this](std::int32_t x, std::int32_t y) { drawn_.AddPixelOnPicture(x, y); });
        } else {
            RasterLine(surface, from.X, from.Y, to.X, to.Y, colour);
            // A line lies in the box of its end points.
            drawn_.Add(std::min(from.X, to.X), std::min(from.Y, to.Y),
                       std::int64_t{std::max(from.X, to.X)} + 1,
                       std::int64_t{std::max(from.Y, to.Y)} + 1);
        }
        from = to;
    }
    state_.Position = from;
    Touch();
}

void PlotPicture::Ellipse(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2) {
    std::optional<std::uint32_t> fill;
    if (state_.Style == bsSolid)
        fill = ToQRgb(state_.Brush);
    RasterEllipse(Surface(), x1, y1, x2, y2, ToQRgb(state_.Pen), fill);
    drawn_.Add(x1, y1, x2, y2);
    Touch();
}

void PlotPicture::DrawFixed(FixedDrawing draw) {
    if (fixed_.Drawing == draw) {
        // Outside the drawn area the picture still is the kept drawing.
        const RasterSurface& surface = Surface();
        const std::uint32_t* const kept = fixed_.Pixels.data();
        AddDrawnToChanges();
        drawn_.Take(
            [&](std::int32_t y, std::int32_t left, std::int32_t right) {
                std::copy_n(kept + y * surface.Stride + left, right - left, &surface.At(left, y));
            },
            [&](std::int32_t x, std::int32_t y) {
                surface.At(x, y) = kept[y * surface.Stride + x];
            });
        state_ = fixed_.State;
        Touch();
        return;
    }
    draw(*this);
    const auto count = static_cast<std::size_t>(image_.sizeInBytes() / 4);
    fixed_.Drawing = draw;
    fixed_.Pixels.assign(Pixels(), Pixels() + count);
    fixed_.State = state_;
    AddDrawnToChanges();
    drawn_.Take([](std::int32_t, std::int32_t, std::int32_t) {}, [](std::int32_t, std::int32_t) {});
}

void PlotPicture::TextOut(std::int32_t x, std::int32_t y, std::string_view text) {
    // A redraw writes the same signature every time: the text is rendered
    // once into a stamp and the stamp is copied, which keeps Qt's text
    // machinery (and its heap use) off the redraw path.
    if (!stamp_.Matches(text, state_.Font, state_.Brush, state_.Style))
        RenderStamp(text);
    StampAt(x, y);
    state_.Position = {SaturatedSum(x, stamp_.Width), y};
    Touch();
}

bool PlotPicture::TextStamp::Matches(std::string_view text, Colour font, Colour brush,
                                     BrushStyle style) const {
    return Valid && Text == text && Font == font && Style == style &&
           (style != bsSolid || Brush == brush);
}

void PlotPicture::RenderStamp(std::string_view text) {
    const QString string = PlotText(text);
    const int width = metrics_.horizontalAdvance(string);
    const int height = metrics_.height();
    // Glyphs may reach a little beyond their cells; the margin keeps them.
    const int margin = height;
    QImage image(width + 2 * margin, height + 2 * margin, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    if (state_.Style == bsSolid) {
        for (int row = margin; row < margin + height; ++row) {
            auto* pixels = reinterpret_cast<QRgb*>(image.scanLine(row));
            std::fill(pixels + margin, pixels + margin + width, ToQRgb(state_.Brush));
        }
    }
    {
        QPainter painter(&image);
        painter.setRenderHint(QPainter::TextAntialiasing, false);
        painter.setFont(font_);
        painter.setPen(QColor(ToQRgb(state_.Font)));
        painter.drawText(QPointF(margin, margin + metrics_.ascent()), string);
    }
    stamp_.Text.assign(text);
    stamp_.Font = state_.Font;
    stamp_.Brush = state_.Brush;
    stamp_.Style = state_.Style;
    stamp_.Image = std::move(image);
    stamp_.Margin = margin;
    stamp_.Width = width;
    stamp_.Valid = true;
}

void PlotPicture::StampAt(std::int32_t x, std::int32_t y) {
    // Aliased text: every stamp pixel is either fully drawn or untouched. The
    // part of the stamp on the picture is worked out once.
    const QImage& stamp = stamp_.Image;
    const std::int64_t left = std::int64_t{x} - stamp_.Margin;
    const std::int64_t top = std::int64_t{y} - stamp_.Margin;
    const auto clampTo = [](std::int64_t v, int size) {
        return static_cast<int>(std::clamp<std::int64_t>(v, 0, size));
    };
    const int firstColumn = clampTo(-left, stamp.width());
    const int endColumn = clampTo(surface_.Width - left, stamp.width());
    const int firstRow = clampTo(-top, stamp.height());
    const int endRow = clampTo(surface_.Height - top, stamp.height());
    if (firstColumn >= endColumn || firstRow >= endRow)
        return;
    const RasterSurface& surface = Surface();
    drawn_.Add(left + firstColumn, top + firstRow, left + endColumn, top + endRow);
    for (int row = firstRow; row < endRow; ++row) {
        const QRgb* from = reinterpret_cast<const QRgb*>(stamp.constScanLine(row)) + firstColumn;
        std::uint32_t* to = &surface.At(left + firstColumn, top + row);
        for (int k = 0; k < endColumn - firstColumn; ++k)
            if (qAlpha(from[k]) == 255)
                to[k] = from[k] | 0xff000000u;
    }
}

std::int32_t PlotPicture::TextWidth(std::string_view text) const {
    return metrics_.horizontalAdvance(PlotText(text));
}

} // namespace kurvano
