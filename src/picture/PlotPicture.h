#pragma once
// The retained picture of the plot and its canvas: a 410 x 290 RGB32 image
// that keeps what was drawn until the next redraw, with the drawing state of
// the surface (pen, brush, font colour, current position). Fills, lines and
// ellipses go through our own rasterizer; text goes through QPainter onto the
// same image.

#include "curve/PlotState.h"
#include "picture/ChangedArea.h"
#include "picture/DrawnArea.h"
#include "render/Canvas.h"
#include "render/Raster.h"

#include <QFont>
#include <QFontMetrics>
#include <QImage>
#include <QString>
#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace kurvano {

// The font of the plot's texts (signature and readout): the dialog font,
// aliased, so that its pixels are crisp and the same on every run.
QFont PlotTextFont();

// A text of the plot (one byte a character) as Qt's string.
QString PlotText(std::string_view text);

QRgb ToQRgb(Colour colour);

class PlotPicture final : public Canvas {
public:
    // Needs a QGuiApplication (for the font).
    PlotPicture();

    const QImage& Image() const { return image_; }

    // Called on the first drawing after construction or after TakeChanges(),
    // so that the view schedules one repaint per redraw.
    void SetChangeHandler(std::function<void()> handler) { onChange_ = std::move(handler); }
    // Calls box(ChangedArea::Box) for each box changed since the last call
    // (everything, the first time), for the view to repaint just those.
    template <class Box> void TakeChanges(Box&& box) {
        notified_ = false;
        // What was drawn since the last fixed drawing was put back.
        AddDrawnToChanges();
        changed_.Take(box);
    }

    Colour PenColour() const { return state_.Pen; }
    Colour BrushColour() const { return state_.Brush; }
    BrushStyle CurrentBrushStyle() const { return state_.Style; }
    Colour FontColour() const { return state_.Font; }
    Vertex PenPosition() const { return state_.Position; }
    // Height of a character cell.
    std::int32_t FontHeight() const { return metrics_.height(); }

    void FillRect(std::int32_t left, std::int32_t top, std::int32_t right,
                  std::int32_t bottom) override;
    void SetPenColour(Colour colour) override { state_.Pen = colour; }
    void SetBrush(Colour colour, BrushStyle style) override;
    void MoveTo(std::int32_t x, std::int32_t y) override { state_.Position = {x, y}; }
    void LineTo(std::int32_t x, std::int32_t y) override;
    void PolylineTo(std::span<const Vertex> points) override;
    void Ellipse(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2) override;
    void SetFontColour(Colour colour) override { state_.Font = colour; }
    void TextOut(std::int32_t x, std::int32_t y, std::string_view text) override;
    std::int32_t TextWidth(std::string_view text) const override;
    // Keeps one fixed drawing, the last one drawn, and puts it back by
    // copying only what was drawn on it since.
    void DrawFixed(FixedDrawing draw) override;

private:
    struct DrawingState {
        Colour Pen = clBlack;
        Colour Brush = clWhite;
        BrushStyle Style = bsSolid;
        Colour Font = clBlack;
        Vertex Position{};
    };

    // What a fixed drawing left, to be copied back.
    struct FixedCopy {
        FixedDrawing Drawing = nullptr;
        std::vector<std::uint32_t> Pixels;
        DrawingState State;
    };

    // The last text drawn, rendered once with its cells and glyphs.
    struct TextStamp {
        bool Matches(std::string_view text, Colour font, Colour brush, BrushStyle style) const;

        std::string Text;
        Colour Font{};
        Colour Brush{};
        BrushStyle Style = bsSolid;
        QImage Image; // ARGB32: transparent where the text leaves the picture as it is
        int Margin = 0;
        std::int32_t Width = 0;
        bool Valid = false;
    };

    // The pixels to draw on, fetched once per operation: the fetch is what
    // gives a copy of Image() taken earlier its own pixels.
    const RasterSurface& Surface();
    std::uint32_t* Pixels();
    void Touch();
    void AddDrawnToChanges();
    void RenderStamp(std::string_view text);
    void StampAt(std::int32_t x, std::int32_t y);

    QImage image_;
    RasterSurface surface_;
    QFont font_;
    QFontMetrics metrics_;
    DrawingState state_;
    std::function<void()> onChange_;
    bool notified_ = false;
    TextStamp stamp_;
    FixedCopy fixed_;
    // What was drawn since the fixed drawing was last put back, and what
    // changed on the picture before that, since the changes were last taken.
    DrawnArea drawn_{PlotWidth, PlotHeight};
    ChangedArea changed_{PlotWidth, PlotHeight};
};

} // namespace kurvano
