#include "picture/ReadoutWidget.h"

#include "picture/PictureBlit.h"
#include "picture/PlotPicture.h"
#include "render/PlotRenderer.h"

#include <QList>
#include <QPainter>
#include <QTextLayout>
#include <algorithm>
#include <bit>
#include <cmath>
#include <optional>
#include <vector>

namespace kurvano {

namespace {

// 1/64 pixel, the unit of the toolkit's text layout.
std::int64_t Fixed(qreal pixels) {
    return std::llround(pixels * 64);
}

// Pixels rounded as the toolkit rounds a text's width.
std::int32_t Rounded(std::int64_t fixed) {
    return static_cast<std::int32_t>((fixed + 32) >> 6);
}

} // namespace

ReadoutWidget::ReadoutWidget(QWidget* parent)
    : QWidget(parent), font_(PlotTextFont()), metrics_(font_) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    // Room for any readout text, so that keeping it never allocates.
    text_.reserve(ReadoutTextCapacity);
    LayOutOnce();
    setGeometry(0, 0, 0, ReadoutHeight);
}

void ReadoutWidget::LayOutOnce() {
    raw_ = QRawFont::fromFont(font_);
    if (!raw_.isValid())
        return;
    const QList<quint32> glyphs = raw_.glyphIndexesForString(PlotText(Laid));
    if (glyphs.size() != static_cast<qsizetype>(Laid.size()))
        return;
    const QList<QPointF> advances = raw_.advancesForGlyphIndexes(glyphs);
    for (std::size_t k = 0; k < Laid.size(); ++k) {
        const auto at = static_cast<qsizetype>(k);
        if (glyphs[at] == 0 || advances[at].y() != 0)
            return;
        glyphOf_[k] = glyphs[at];
        advanceOf_[k] = Fixed(advances[at].x());
    }
    // The toolkit's layout of every pair: the same glyphs from the same
    // font, the second one advance after the first (no kerning), on the
    // baseline of its first line.
    std::optional<qreal> baseline;
    for (std::size_t a = 0; a < Laid.size(); ++a) {
        for (std::size_t b = 0; b < Laid.size(); ++b) {
            const char pair[] = {Laid[a], Laid[b]};
            QTextLayout layout(PlotText({pair, 2}), font_);
            layout.beginLayout();
            const QTextLine line = layout.createLine();
            layout.endLayout();
            const QList<QGlyphRun> runs = layout.glyphRuns();
            if (runs.size() != 1 ||
                runs[0].glyphIndexes() != QList<quint32>{glyphOf_[a], glyphOf_[b]})
                return;
            const QList<QPointF> at = runs[0].positions();
            if (at.size() != 2 || at[0].x() != 0 || Fixed(at[1].x()) != advanceOf_[a] ||
                at[1].y() != at[0].y() || at[0].y() != line.ascent())
                return;
            baseline = at[0].y();
        }
    }
    // A one-line text drawn into a rectangle from its top sits on the same
    // baseline.
    baseline_ = *baseline;
    run_.setRawFont(raw_);
    fast_ = true;
    MaskGlyphs();
}

void ReadoutWidget::MaskGlyphs() {
    // Each glyph at every fraction in one run, one 64-pixel cell a fraction.
    constexpr int cell = 64;
    constexpr int fractions = 64;
    QImage cells(cell * fractions, ReadoutHeight, QImage::Format_ARGB32_Premultiplied);
    QList<quint32> glyphs(fractions);
    QList<QPointF> positions(fractions);
    std::vector<std::array<GlyphMask, fractions>> masks(Laid.size());
    for (std::size_t k = 0; k < Laid.size(); ++k) {
        for (int f = 0; f < fractions; ++f) {
            glyphs[f] = glyphOf_[k];
            positions[f] = QPointF(cell * f + MaskMargin + f / 64.0, baseline_);
        }
        QGlyphRun run;
        run.setRawFont(raw_);
        run.setGlyphIndexes(glyphs);
        run.setPositions(positions);
        cells.fill(Qt::transparent);
        {
            QPainter painter(&cells);
            painter.setPen(Qt::white);
            painter.drawGlyphRun(QPointF(0, 0), run);
        }
        for (int y = 0; y < ReadoutHeight; ++y) {
            const auto* row = reinterpret_cast<const QRgb*>(cells.constScanLine(y));
            for (int x = 0; x < cell * fractions; ++x) {
                if (row[x] == 0)
                    continue;
                // Aliased text: every pixel white or untouched, and clear of
                // the cell's edges so that a shift cannot lose one.
                const int column = x % cell;
                if (row[x] != 0xffffffffu || column == 0 || column >= cell - 2)
                    return;
                masks[k][x / cell][y] |= std::uint64_t{1} << column;
            }
        }
    }
    // The shift of each fraction, the same for every glyph.
    const auto shifted = [&](std::size_t k, int f, int shift) {
        for (int y = 0; y < ReadoutHeight; ++y)
            if (masks[k][f][y] != masks[k][0][y] << shift)
                return false;
        return true;
    };
    for (int f = 0; f < fractions; ++f) {
        const int shift = shifted(0, f, 0) ? 0 : 1;
        for (std::size_t k = 0; k < Laid.size(); ++k)
            if (!shifted(k, f, shift))
                return;
        shiftAt_[static_cast<std::size_t>(f)] = shift;
    }
    for (std::size_t k = 0; k < Laid.size(); ++k)
        maskOf_[k] = masks[k][0];
    // Room for the widest readout: every glyph at its widest advance.
    std::int64_t widest = 0;
    for (const std::int64_t advance : advanceOf_)
        widest = std::max(widest, advance);
    composed_ = QImage(Rounded(widest * static_cast<std::int64_t>(MaxGlyphs)) + 1, ReadoutHeight,
                       QImage::Format_ARGB32_Premultiplied);
    masked_ = !composed_.isNull();
}

void ReadoutWidget::Compose() {
    const int width = std::min(width_, composed_.width());
    const std::ptrdiff_t stride = composed_.bytesPerLine() / 4;
    QRgb* const pixels = reinterpret_cast<QRgb*>(composed_.bits());
    for (int y = 0; y < ReadoutHeight; ++y)
        std::fill_n(pixels + y * stride, width, QRgb{0});
    ForEachLitPixel(width, [&](std::int64_t x, int y) { pixels[y * stride + x] = 0xffffffffu; });
}

bool ReadoutWidget::PaintInto(QImage& store, QPoint offset, const QRegion& region) const {
    const std::ptrdiff_t stride = store.bytesPerLine() / 4;
    QRgb* const pixels = reinterpret_cast<QRgb*>(store.bits());
    if (pixels == nullptr)
        return false;
    // The region's rectangles do not overlap: each pixel is written once.
    const QRect bounds = store.rect().translated(offset) & rect();
    for (const QRect& asked : region) {
        const QRect clip = asked & bounds;
        if (clip.isEmpty())
            continue;
        const int left = clip.left();
        const int right = clip.right();
        const int top = clip.top();
        const int bottom = clip.bottom();
        ForEachLitPixel(width_, [&](std::int64_t x, int y) {
            if (x >= left && x <= right && y >= top && y <= bottom)
                pixels[(y - offset.y()) * stride + (x - offset.x())] = 0xffffffffu;
        });
    }
    return true;
}

bool ReadoutWidget::LayOut(std::string_view text, std::int64_t& width) {
    if (!fast_ || text.size() > MaxGlyphs)
        return false;
    std::int64_t x = 0;
    for (std::size_t k = 0; k < text.size(); ++k) {
        const std::size_t slot = Laid.find(text[k]);
        if (slot == std::string_view::npos)
            return false;
        glyphs_[k] = glyphOf_[slot];
        positions_[k] = QPointF(static_cast<qreal>(x) / 64, 0);
        slots_[k] = slot;
        pens_[k] = x;
        x += advanceOf_[slot];
    }
    width = x;
    return true;
}

std::int32_t ReadoutWidget::TextWidth(std::string_view text) const {
    std::int64_t x = 0;
    for (const char c : text) {
        const std::size_t slot = Laid.find(c);
        if (!fast_ || slot == std::string_view::npos)
            return metrics_.horizontalAdvance(PlotText(text));
        x += advanceOf_[slot];
    }
    return Rounded(x);
}

QString ReadoutWidget::text() const {
    return PlotText(text_);
}

void ReadoutWidget::SetText(std::string_view text) {
    const QRect& at = geometry();
    const std::int32_t left = leftSet_ ? left_ : at.x();
    const std::int32_t top = topSet_ ? top_ : at.y();
    leftSet_ = false;
    topSet_ = false;
    const bool changed = text != text_;
    if (changed) {
        text_.assign(text);
        std::int64_t width = 0;
        laidOut_ = LayOut(text, width);
        if (laidOut_) {
            width_ = Rounded(width);
            run_.setRawData(glyphs_.data(), positions_.data(), static_cast<int>(text.size()));
        } else {
            slowText_ = PlotText(text);
            width_ = metrics_.horizontalAdvance(slowText_);
        }
    }
    // One geometry change for a new place and size; a text of the same
    // width in the same place only repaints.
    const QRect wanted(left, top, width_, ReadoutHeight);
    if (wanted != at)
        setGeometry(wanted);
    else if (changed)
        update();
}

void ReadoutWidget::paintEvent(QPaintEvent* event) {
    if (text_.empty())
        return;
    if (laidOut_ && masked_) {
        // Straight into the backing store where it can be written: the lit
        // pixels over what the toolkit has just painted below the readout.
        QPoint offset;
        QImage* const store = PlainStore(redirected(&offset));
        if (store != nullptr && PaintInto(*store, offset, event->region()))
            return;
    }
    QPainter painter(this);
    painter.setPen(Qt::white);
    if (laidOut_ && masked_ && devicePixelRatio() == 1 && width_ <= composed_.width()) {
        // The glyph run's own pixels, put together from the masks: far less
        // work for the toolkit than drawing the run.
        Compose();
        painter.drawImage(QPoint(0, 0), composed_, QRect(0, 0, width_, ReadoutHeight));
    } else if (laidOut_) {
        painter.drawGlyphRun(QPointF(0, baseline_), run_);
    } else {
        painter.setFont(font_);
        painter.drawText(rect(), Qt::AlignLeft | Qt::AlignTop | Qt::TextExpandTabs, slowText_);
    }
}

} // namespace kurvano
