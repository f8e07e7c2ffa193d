#pragma once
// The position readout over the plot: plain white aliased text of the plot
// font on a transparent background, sized to its text (text width x one
// 13-pixel line), placed by left and top in the coordinates of its parent,
// transparent for the mouse so that the plot below gets the pointer.
//
// The readout shows the same few characters on every drag step, so their
// glyphs and advances are looked up once: a new text is laid out by adding
// advances, which gives the toolkit's own text layout without its work on
// every change. The glyphs' pixels are taken once as well, so that a paint
// puts the text's pixels together and copies them, as the glyph run would
// draw them, without the toolkit's glyph drawing. A text with
// other characters (or a font that lays these out otherwise than by plain
// advances) goes through the toolkit's text drawing.

#include "render/PlotRenderer.h"
#include "render/ReadoutLabel.h"

#include <QFont>
#include <QFontMetrics>
#include <QGlyphRun>
#include <QImage>
#include <QPoint>
#include <QPointF>
#include <QRawFont>
#include <QRegion>
#include <QString>
#include <QWidget>
#include <array>
#include <bit>
#include <cstdint>
#include <string>
#include <string_view>

namespace kurvano {

inline constexpr int ReadoutHeight = 13;

class ReadoutWidget final : public QWidget, public ReadoutLabel {
public:
    // Empty, at 0,0 of the parent; needs a QGuiApplication (for the font).
    explicit ReadoutWidget(QWidget* parent = nullptr);

    // The text shown, as the toolkit's string.
    QString text() const;

    // SetLeft and SetTop take effect with the next SetText, which ends every
    // update of the readout: the widget then changes its geometry once.
    void SetText(std::string_view text) override;
    void SetLeft(std::int32_t left) override {
        left_ = left;
        leftSet_ = true;
    }
    void SetTop(std::int32_t top) override {
        top_ = top;
        topSet_ = true;
    }
    std::int32_t TextWidth(std::string_view text) const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    // The characters of every readout text "[i] (X,Y)".
    static constexpr std::string_view Laid = "0123456789[]() ,-";
    static constexpr std::size_t MaxGlyphs = ReadoutTextCapacity;

    // Looks up the glyphs and advances of Laid, and whether the toolkit lays
    // out every pair of them by plain advances; fast_ says so.
    void LayOutOnce();
    // Lays the text out from the table into glyphs_ and positions_ with its
    // width in 1/64 pixel; false where the table cannot lay it out.
    bool LayOut(std::string_view text, std::int64_t& width);
    // Takes each glyph's pixels as the toolkit draws them at every 1/64 of
    // a pixel; masked_ says that each is the glyph's pixels at a whole pixel
    // moved by a shift that depends only on the fraction.
    void MaskGlyphs();
    // The laid-out text's pixels in composed_, from the masks.
    void Compose();
    // The laid-out text's lit pixels inside region written into a store as
    // PlainStore gives it, widget point p at store pixel p - offset.
    bool PaintInto(QImage& store, QPoint offset, const QRegion& region) const;
    // Calls lit(x, y) for each lit pixel of the laid-out text with
    // 0 <= x < width, from the masks.
    template <class Lit> void ForEachLitPixel(std::int32_t width, Lit&& lit) const {
        for (std::size_t k = 0; k < text_.size(); ++k) {
            const std::int64_t pen = pens_[k];
            const std::int64_t left =
                (pen >> 6) + shiftAt_[static_cast<std::size_t>(pen & 63)] - MaskMargin;
            const GlyphMask& mask = maskOf_[slots_[k]];
            for (int y = 0; y < ReadoutHeight; ++y) {
                for (std::uint64_t bits = mask[static_cast<std::size_t>(y)]; bits != 0;
                     bits &= bits - 1) {
                    const std::int64_t x = left + std::countr_zero(bits);
                    if (x >= 0 && x < width)
                        lit(x, y);
                }
            }
        }
    }

    // A glyph's pixels in the readout's rows, one bit a column, column 0
    // being MaskMargin pixels left of the pen.
    static constexpr int MaskMargin = 16;
    using GlyphMask = std::array<std::uint64_t, ReadoutHeight>;

    QFont font_;
    QFontMetrics metrics_;
    QRawFont raw_;
    bool fast_ = false;
    qreal baseline_ = 0;
    std::array<quint32, Laid.size()> glyphOf_{};
    std::array<std::int64_t, Laid.size()> advanceOf_{}; // in 1/64 pixel
    std::array<quint32, MaxGlyphs> glyphs_{};
    std::array<QPointF, MaxGlyphs> positions_{};
    QGlyphRun run_;
    bool masked_ = false;
    std::array<GlyphMask, Laid.size()> maskOf_{};
    std::array<int, 64> shiftAt_{}; // by the pen's 1/64 fraction
    std::array<std::size_t, MaxGlyphs> slots_{};
    std::array<std::int64_t, MaxGlyphs> pens_{}; // in 1/64 pixel
    QImage composed_;                            // premultiplied: opaque white or fully transparent

    std::string text_;
    std::int32_t width_ = 0;
    bool laidOut_ = false;
    QString slowText_; // the text for the toolkit's drawing, when it is not laid out here
    std::int32_t left_ = 0;
    std::int32_t top_ = 0;
    bool leftSet_ = false;
    bool topSet_ = false;
};

} // namespace kurvano
