#pragma once
// The drawing surface the plot renderer paints on. The pixel rules are those
// of the classic desktop graphics device: fills and ellipse boxes exclude
// their right and bottom edges, a line includes its start pixel and excludes
// its end pixel, and everything is clipped to the surface.

#include "curve/PlotState.h"
#include "render/Colours.h"

#include <cstdint>
#include <span>
#include <string_view>

namespace kurvano {

enum BrushStyle : std::uint8_t {
    bsSolid = 0, // fills paint; text stands on opaque cells of the brush colour
    bsClear = 1, // fills and ellipse interiors paint nothing; text is transparent
};

class Canvas {
public:
    virtual ~Canvas() = default;

    // Paints left <= x < right, top <= y < bottom in the brush colour.
    virtual void FillRect(std::int32_t left, std::int32_t top, std::int32_t right,
                          std::int32_t bottom) = 0;

    virtual void SetPenColour(Colour colour) = 0;
    virtual void SetBrush(Colour colour, BrushStyle style) = 0;

    // Sets the current position; draws nothing.
    virtual void MoveTo(std::int32_t x, std::int32_t y) = 0;

    // A 1-pixel line in the pen colour from the current position to (x, y),
    // start pixel included, end pixel excluded; (x, y) becomes the current
    // position.
    virtual void LineTo(std::int32_t x, std::int32_t y) = 0;

    // LineTo through each of the points in turn.
    virtual void PolylineTo(std::span<const Vertex> points) {
        for (const Vertex& p : points)
            LineTo(p.X, p.Y);
    }

    // The ellipse inscribed in the box x1 <= x < x2, y1 <= y < y2: outline in
    // the pen colour, interior filled with the brush.
    virtual void Ellipse(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2) = 0;

    virtual void SetFontColour(Colour colour) = 0;

    // Draws the text with the top-left corner of its first character cell at
    // (x, y); with a solid brush the cells are filled with the brush colour
    // first. The current position moves to (x + TextWidth(text), y).
    virtual void TextOut(std::int32_t x, std::int32_t y, std::string_view text) = 0;

    // Width of the text in pixels in the surface's font.
    virtual std::int32_t TextWidth(std::string_view text) const = 0;

    // A drawing that comes out the same on every call: it covers the whole
    // surface and sets every colour and brush it uses, so that neither the
    // picture nor the drawing state before it shows in what it leaves.
    using FixedDrawing = void (*)(Canvas&);

    // Draws it. A surface may keep what it left (the pixels and the drawing
    // state) and put that back on later calls with the same drawing instead
    // of drawing it again.
    virtual void DrawFixed(FixedDrawing draw) { draw(*this); }
};

} // namespace kurvano
