/*
 * Writes the plot as SVG markup. VectorCanvas takes the drawing calls, clips or drops what lies
 * outside, and hands finished shapes to the Write methods here, which append elements to body_.
 * The order of appending is the order of painting, since SVG paints later elements over earlier
 * ones. Document wraps the collected body in the root element, whose stroke and font attributes
 * the elements inherit.
 */
#include "render/SvgCanvas.h"

#include "render/GlyphTable.h"

namespace kurvano {

namespace {

// The font family the plot's glyphs were made from, then its metric twin
// and the usual fallbacks.
constexpr char FontFamily[] = "'Liberation Sans', Arial, Helvetica, sans-serif";
// The glyph table's cell is 12 pixels for a font 11 pixels high.
constexpr int FontPixels = 11;

// Each channel gives two hex digits, high half first: 139 is 8 * 16 + 11, so "8b", and (0, 139,
// 139) becomes "#008b8b".
std::string ColourText(Colour colour) {
    constexpr char digits[] = "0123456789abcdef";
    std::string text = "#";
    for (const std::uint8_t channel : {colour.R, colour.G, colour.B}) {
        text += digits[channel >> 4];
        text += digits[channel & 15];
    }
    return text;
}

// The value goes between the quotes as it stands, so the caller must escape it first. The leading
// space lets attributes be chained straight after the element name.
std::string Attribute(const char* name, const std::string& value) {
    return std::string(" ") + name + "=\"" + value + "\"";
}

// Integer arguments land here too, and print without a decimal point.
std::string Attribute(const char* name, double value) {
    return Attribute(name, VectorNumber(value));
}

} // namespace

std::string XmlEscaped(std::string_view text) {
    std::string out;
    for (const char c : text) {
        switch (c) {
        case '&':
            out += "&amp;";
            break;
        case '<':
            out += "&lt;";
            break;
        case '>':
            out += "&gt;";
            break;
        case '"':
            out += "&quot;";
            break;
        case '\'':
            out += "&apos;";
            break;
        default:
            if (static_cast<unsigned char>(c) >= 0x20 && static_cast<unsigned char>(c) < 0x7f)
                out += c;
        }
    }
    return out;
}

std::string SvgCanvas::Document() {
    // Must come before body_ is read, so that a line still pending gets into the document.
    Finish();
    std::string document = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";
    document += "<svg xmlns=\"http://www.w3.org/2000/svg\" version=\"1.1\"";
    document += Attribute("width", PlotWidth) + Attribute("height", PlotHeight);
    document +=
        " viewBox=\"0 0 " + std::to_string(PlotWidth) + " " + std::to_string(PlotHeight) + "\"";
    document += " stroke-width=\"1\" stroke-linecap=\"butt\" stroke-linejoin=\"round\"";
    // The family list contains apostrophes, which Attribute would not escape.
    document += Attribute("font-family", XmlEscaped(FontFamily));
    document += Attribute("font-size", FontPixels);
    document += ">\n";
    document += body_;
    document += "</svg>\n";
    return document;
}

void SvgCanvas::WriteRect(const BoxF& box, Colour fill) {
    body_ += "<rect" + Attribute("x", box.Left) + Attribute("y", box.Top) +
             Attribute("width", box.Right - box.Left) + Attribute("height", box.Bottom - box.Top) +
             Attribute("fill", ColourText(fill)) + "/>\n";
}

void SvgCanvas::WritePolyline(std::span<const PointF> points, Colour stroke) {
    // A single segment gets the shorter line element; longer runs stay one polyline, so that their
    // joints are rounded.
    if (points.size() == 2) {
        body_ += "<line" + Attribute("x1", points[0].X) + Attribute("y1", points[0].Y) +
                 Attribute("x2", points[1].X) + Attribute("y2", points[1].Y) +
                 Attribute("stroke", ColourText(stroke)) + "/>\n";
        return;
    }
    body_ += "<polyline points=\"";
    for (std::size_t k = 0; k < points.size(); ++k) {
        if (k > 0)
            body_ += ' ';
        body_ += VectorNumber(points[k].X) + ',' + VectorNumber(points[k].Y);
    }
    // SVG fills a polyline with black unless told otherwise, hence the explicit "none".
    body_ += "\" fill=\"none\"" + Attribute("stroke", ColourText(stroke)) + "/>\n";
}

void SvgCanvas::WriteEllipse(PointF centre, double radiusX, double radiusY, Colour stroke,
                             std::optional<Colour> fill) {
    body_ += "<ellipse" + Attribute("cx", centre.X) + Attribute("cy", centre.Y) +
             Attribute("rx", radiusX) + Attribute("ry", radiusY) +
             Attribute("fill", fill ? ColourText(*fill) : std::string("none")) +
             Attribute("stroke", ColourText(stroke)) + "/>\n";
}

void SvgCanvas::WriteText(const TextRun& run) {
    if (run.Background)
        body_ += "<rect" + Attribute("x", run.Left) + Attribute("y", run.Top) +
                 Attribute("width", run.Width) + Attribute("height", run.Height) +
                 Attribute("fill", ColourText(*run.Background)) + "/>\n";
    // One x per character, matched by order; an escaped character such as "&amp;" still counts as
    // one. Without xml:space="preserve" runs of spaces would collapse and the later characters
    // would take the wrong places.
    std::string places;
    for (std::size_t k = 0; k < run.CharLeft.size(); ++k) {
        if (k > 0)
            places += ' ';
        places += std::to_string(run.CharLeft[k]);
    }
    body_ += "<text" + Attribute("x", places) + Attribute("y", run.Baseline) +
             Attribute("fill", ColourText(run.Ink)) + " xml:space=\"preserve\">" +
             XmlEscaped(run.Text) + "</text>\n";
}

} // namespace kurvano
