#include "platform/ReadoutWidget.h"

#include "platform/PlotPicture.h"
#include "render/PlotRenderer.h"

#include <QList>
#include <QPainter>
#include <QTextLayout>
#include <cmath>
#include <optional>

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

void ReadoutWidget::paintEvent(QPaintEvent* /*event*/) {
    if (text_.empty())
        return;
    QPainter painter(this);
    painter.setPen(Qt::white);
    if (laidOut_) {
        painter.drawGlyphRun(QPointF(0, baseline_), run_);
    } else {
        painter.setFont(font_);
        painter.drawText(rect(), Qt::AlignLeft | Qt::AlignTop | Qt::TextExpandTabs, slowText_);
    }
}

} // namespace kurvano
