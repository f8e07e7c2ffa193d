#include "picture/PositionReadout.h"

#include "picture/PlotTextFont.h"
#include "render/GlyphTable.h"
#include "render/PlotRenderer.h"

#include <QPaintEvent>
#include <QPainter>
#include <QPalette>
#include <algorithm>

namespace kurvano {

PositionReadout::PositionReadout(QWidget* parent) : QLabel(parent) {
    setFont(PlotTextFont());
    setTextFormat(Qt::PlainText);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setContentsMargins(0, 0, 0, 0);
    setMargin(0);
    setIndent(0);
    setWordWrap(false);
    setAutoFillBackground(false);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    QPalette colours = palette();
    colours.setColor(QPalette::WindowText, Qt::white);
    setPalette(colours);
    // Room for any readout text, so that keeping it never allocates.
    text_.reserve(ReadoutTextCapacity);
    setGeometry(0, 0, 0, ReadoutHeight);
}

namespace {

// Whether the glyph table has every character of the text.
bool InTable(std::string_view text) {
    const GlyphTable& glyphs = PlotGlyphs();
    return std::all_of(text.begin(), text.end(), [&](char c) { return glyphs.Find(c) != nullptr; });
}

} // namespace

// A text with other characters than the plot's (none that the renderer
// writes) is measured and drawn by the label, as any label's.
std::int32_t PositionReadout::TextWidth(std::string_view text) const {
    if (InTable(text))
        return TextWidthOf(PlotGlyphs(), text);
    return fontMetrics().horizontalAdvance(PlotText(text));
}

void PositionReadout::SetText(std::string_view text) {
    const QRect at = geometry();
    const std::int32_t left = leftSet_ ? left_ : at.x();
    const std::int32_t top = topSet_ ? top_ : at.y();
    leftSet_ = false;
    topSet_ = false;
    if (text != text_) {
        text_.assign(text);
        width_ = TextWidth(text);
        setText(PlotText(text));
    }
    const QRect wanted(left, top, width_, ReadoutHeight);
    if (wanted != at)
        setGeometry(wanted);
}

void PositionReadout::paintEvent(QPaintEvent* event) {
    if (text_.empty())
        return;
    if (devicePixelRatioF() != 1.0 || !InTable(text_)) {
        QLabel::paintEvent(event);
        return;
    }
    // The glyphs' lit pixels in the label, over what lies below it.
    if (composed_.width() < width_)
        composed_ = QImage(width_, ReadoutHeight, QImage::Format_ARGB32_Premultiplied);
    composed_.fill(Qt::transparent);
    const auto stride = static_cast<std::ptrdiff_t>(composed_.bytesPerLine() / 4);
    QRgb* const pixels = reinterpret_cast<QRgb*>(composed_.bits());
    ForEachGlyphPixel(PlotGlyphs(), text_, [&](std::int64_t x, std::int64_t y) {
        if (x >= 0 && x < width_ && y >= 0 && y < ReadoutHeight)
            pixels[static_cast<std::ptrdiff_t>(y) * stride + static_cast<std::ptrdiff_t>(x)] =
                0xffffffffu;
    });
    QPainter painter(this);
    painter.drawImage(QPoint(0, 0), composed_, QRect(0, 0, width_, ReadoutHeight));
}

} // namespace kurvano
