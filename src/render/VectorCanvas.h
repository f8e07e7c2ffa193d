#pragma once
// The plot's drawing calls turned into vector shapes, for the pictures that
// are not pixels (SVG, a PDF page): a fill is a rectangle, a line or a run of
// lines a polyline, a marker an ellipse, a text a run of characters placed by
// the plot's glyph table. Each shape covers the pixels the raster rules paint
// as nearly as a line of width 1 can: a line runs through the centres of its
// pixels (an upright one from the edge of its start pixel to that of its end
// pixel, so that it covers exactly its pixels), an ellipse's outline lies
// inside its box. Far-off points are clipped a few pixels outside the
// surface, so that every coordinate stays small. A subclass writes the shapes.

#include "curve/PlotState.h"
#include "render/Canvas.h"
#include "render/VectorClip.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace kurvano {

// A run of text: the characters the glyph table has, each at its own pen
// position, on a baseline, with the box of its character cells.
struct TextRun {
    std::string Text;
    std::vector<std::int32_t> CharLeft; // the pen position of each character
    std::int32_t Baseline = 0;
    std::int32_t Left = 0;
    std::int32_t Top = 0;
    std::int32_t Width = 0;
    std::int32_t Height = 0;
    Colour Ink;
    std::optional<Colour> Background; // the cells' fill under a solid brush
};

class VectorCanvas : public Canvas {
public:
    // How far outside the surface a line is clipped.
    static constexpr double ClipMargin = 4;

    void FillRect(std::int32_t left, std::int32_t top, std::int32_t right,
                  std::int32_t bottom) override;
    void SetPenColour(Colour colour) override;
    void SetBrush(Colour colour, BrushStyle style) override;
    void MoveTo(std::int32_t x, std::int32_t y) override;
    void LineTo(std::int32_t x, std::int32_t y) override;
    void Ellipse(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2) override;
    void SetFontColour(Colour colour) override { font_ = colour; }
    void TextOut(std::int32_t x, std::int32_t y, std::string_view text) override;
    std::int32_t TextWidth(std::string_view text) const override;

    // Writes the line in progress; call once the drawing is done.
    void Finish() { FlushLine(); }

protected:
    virtual void WriteRect(const BoxF& box, Colour fill) = 0;
    // At least two points; stroked 1 wide, not filled.
    virtual void WritePolyline(std::span<const PointF> points, Colour stroke) = 0;
    virtual void WriteEllipse(PointF centre, double radiusX, double radiusY, Colour stroke,
                              std::optional<Colour> fill) = 0;
    virtual void WriteText(const TextRun& run) = 0;

private:
    void FlushLine();

    Colour pen_ = clBlack;
    Colour brush_ = clWhite;
    BrushStyle style_ = bsSolid;
    Colour font_ = clBlack;
    Vertex position_{};
    std::vector<Vertex> line_; // the points of the line in progress, from its start
};

// A number as the vector files write it: rounded to hundredths, without
// trailing zeros ("10", "10.5", "-3.25"), the same on every machine.
std::string VectorNumber(double value);

} // namespace kurvano
