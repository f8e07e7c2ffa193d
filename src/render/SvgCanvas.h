#pragma once
// The plot as an SVG 1.1 document: one element per fill, line (or run of
// lines), marker and text run, in the plot's pixel coordinates
// (viewBox 0 0 410 290). The text is set in the plot's font family, each
// character at the place the plot's glyph table gives it.

#include "render/VectorCanvas.h"

#include <string>

namespace kurvano {

class SvgCanvas final : public VectorCanvas {
public:
    // The whole document, with what is drawn so far.
    std::string Document();

private:
    void WriteRect(const BoxF& box, Colour fill) override;
    void WritePolyline(std::span<const PointF> points, Colour stroke) override;
    void WriteEllipse(PointF centre, double radiusX, double radiusY, Colour stroke,
                      std::optional<Colour> fill) override;
    void WriteText(const TextRun& run) override;

    std::string body_;
};

// The text with the characters that XML gives a meaning escaped, and those
// it does not allow (controls, bytes beyond ASCII) left out.
std::string XmlEscaped(std::string_view text);

} // namespace kurvano
