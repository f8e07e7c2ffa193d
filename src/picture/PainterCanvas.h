#pragma once
// The plot drawn as vector shapes with a toolkit painter, for a PDF page: the
// painter's transform places the plot's pixel coordinates on the page, and
// the shapes are those of the vector canvas (lines 1 pixel wide through the
// pixels' centres, the markers' outlines inside their boxes, the text in the
// plot's font at the glyph table's places), clipped to the plot.

#include "render/VectorCanvas.h"

class QPainter;

namespace kurvano {

class PainterCanvas final : public VectorCanvas {
public:
    // The painter must outlive the canvas; its transform maps plot pixels.
    explicit PainterCanvas(QPainter& painter);

private:
    void WriteRect(const BoxF& box, Colour fill) override;
    void WritePolyline(std::span<const PointF> points, Colour stroke) override;
    void WriteEllipse(PointF centre, double radiusX, double radiusY, Colour stroke,
                      std::optional<Colour> fill) override;
    void WriteText(const TextRun& run) override;

    QPainter& painter_;
};

} // namespace kurvano
