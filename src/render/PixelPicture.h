#pragma once
// The plot picture in plain C++: 410 x 290 pixels of 32 bits (0xffRRGGBB,
// row by row) that keep what was drawn until the next redraw, with the
// drawing state of the surface (pen, brush, font colour, current position).
// Fills, lines and ellipses follow the raster rules; text is stamped from
// the plot's glyph table. The field, the same on every redraw, is drawn once
// and copied back. What changed since a view last asked is kept as a few
// boxes (one per strip of columns), so that the view shows no more than that.

#include "curve/PlotState.h"
#include "render/Canvas.h"
#include "render/PictureBoxes.h"
#include "render/Raster.h"

#include <cstdint>
#include <functional>
#include <span>
#include <string_view>
#include <vector>

namespace kurvano {

constexpr std::uint32_t PixelOf(Colour colour) {
    return 0xff000000u | std::uint32_t{colour.R} << 16 | std::uint32_t{colour.G} << 8 |
           std::uint32_t{colour.B};
}

constexpr Colour ColourOf(std::uint32_t pixel) {
    return {static_cast<std::uint8_t>(pixel >> 16), static_cast<std::uint8_t>(pixel >> 8),
            static_cast<std::uint8_t>(pixel)};
}

class PixelPicture : public Canvas {
public:
    static_assert(PlotWidth <= StripBoxes::StripWidth * StripBoxes::StripCount);

    // White, like a fresh bitmap; the first redraw covers it.
    PixelPicture();
    PixelPicture(const PixelPicture&) = delete;
    PixelPicture& operator=(const PixelPicture&) = delete;

    static constexpr std::int32_t Width = PlotWidth;
    static constexpr std::int32_t Height = PlotHeight;

    // Width pixels a row, Height rows.
    const std::uint32_t* Pixels() const { return PixelsToRead(); }
    Colour PixelAt(std::int32_t x, std::int32_t y) const {
        return ColourOf(Pixels()[static_cast<std::ptrdiff_t>(y) * Width + x]);
    }

    // Called on the first change of a pixel after construction or after
    // TakeChanges(), so that a view schedules one repaint per redraw.
    void SetChangeHandler(std::function<void()> handler) { onChange_ = std::move(handler); }
    // Boxes that hold every pixel changed since the last call (the whole
    // picture the first time); empty where nothing changed.
    StripBoxes TakeChanges();

    Colour PenColour() const { return state_.Pen; }
    Colour BrushColour() const { return state_.Brush; }
    BrushStyle CurrentBrushStyle() const { return state_.Style; }
    Colour FontColour() const { return state_.Font; }
    Vertex PenPosition() const { return state_.Position; }
    // The height of a character cell.
    std::int32_t FontHeight() const;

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
    // copying the boxes drawn on since.
    void DrawFixed(FixedDrawing draw) override;

protected:
    // For a picture whose pixels live in memory of a subclass's own (Width
    // x Height, no padding), which the subclass makes white.
    struct PixelsKeptElsewhere {};
    explicit PixelPicture(PixelsKeptElsewhere) { changed_.Add({0, 0, Width, Height}); }

    // The pixels, asked for once per drawing: the picture's own unless a
    // subclass keeps them elsewhere (in memory that a copy may share until
    // it is written, for one).
    virtual std::uint32_t* PixelsToDrawOn() { return own_.data(); }
    virtual const std::uint32_t* PixelsToRead() const { return own_.data(); }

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

    const RasterSurface& Surface();
    // Records a drawing that may have changed the pixels of the box.
    void Drew(const PixelBox& box);
    // Tells the view of the first change since the changes were last taken.
    void Notify();

    std::vector<std::uint32_t> own_;
    RasterSurface surface_{nullptr, Width, Height, Width};
    DrawingState state_;
    std::function<void()> onChange_;
    bool notified_ = false;
    FixedCopy fixed_;
    // Drawn on since the fixed drawing was drawn or put back, and changed
    // since the changes were last taken.
    StripBoxes drawn_;
    StripBoxes changed_;
};

} // namespace kurvano
