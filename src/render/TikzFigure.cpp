#include "render/TikzFigure.h"

#include "render/VectorCanvas.h"
#include "render/VectorClip.h"

#include <algorithm>
#include <cmath>

namespace kurvano {

namespace {

// The curve is clipped this far outside the axis, which clips it again:
// what lies beyond is never seen, and every coordinate stays small.
constexpr double ClipMargin = 5;
constexpr BoxF ClipBox{-ClipMargin, -ClipMargin, PlotWidth + ClipMargin, PlotHeight + ClipMargin};

// The plot's pixels at 0.3 mm: 12.3 cm by 8.7 cm.
constexpr double MillimetresPerPixel = 0.3;

// Coordinates a line.
constexpr std::size_t CoordinatesPerLine = 8;

// Bytes of formula a line of the caption.
constexpr std::size_t CaptionWidth = 64;
constexpr std::size_t NarrowCaptionWidth = 44;

// The print colours of the curves (the screen's aqua and lime are too light
// on paper) and of the vertices.
std::string CurveColour(InterpolationMethod method) {
    return method == MethodLagrange ? "{rgb,255:red,0;green,139;blue,139}"
                                    : "{rgb,255:red,0;green,128;blue,0}";
}

// A coordinate as the plot resolves it: whole pixels, and tenths where the
// curve meets the edge of the clip.
std::string Coordinate(double value) {
    return VectorNumber(std::round(value * 10) / 10);
}

void AppendCoordinates(std::string& out, std::span<const PointF> points) {
    for (std::size_t k = 0; k < points.size(); ++k) {
        out += k % CoordinatesPerLine == 0 ? "\n  " : " ";
        out += "(" + Coordinate(points[k].X) + "," + Coordinate(points[k].Y) + ")";
    }
    out += "\n";
}

std::string Millimetres(double pixels) {
    return VectorNumber(pixels * MillimetresPerPixel) + "mm";
}

// The exact polynomial, sampled by pgfplots at every pixel of the field as
// the plot samples it at its finest; a value far off the axis is held to
// 5000 pixels beyond it before TeX meets it, which leaves what the axis
// shows all but unchanged (a line that steep crosses the axis within a
// hundredth of a pixel of where it would).
std::string ExactCurvePlot(const PlotFigure& figure) {
    // Upright, the curve is y' = 289 - p(x), held as far beyond the axis.
    const bool upright = figure.Orient == Orientation::Mathematical;
    const std::string expression =
        upright ? std::to_string(MathematicalTop) + "-(" + figure.ExactExpression + ")"
                : figure.ExactExpression;
    const std::string low = std::to_string(upright ? MathematicalTop - PlotHeight - 5000 : -5000);
    const std::string high = std::to_string(upright ? MathematicalTop + 5000 : PlotHeight + 5000);
    return "\\addplot[kurvano exact, domain=" + std::to_string(FieldLeft) + ":" +
           std::to_string(FieldRight) + ", samples=" + std::to_string(FieldRight - FieldLeft + 1) +
           ",\n  y filter/.expression={min(max(y," + low + ")," + high + ")}]\n  {" + expression +
           "};\n";
}

// A point of the plot in the figure's coordinates: pixels as on screen, or
// upright with y' = 289 - y.
PointF Oriented(PointF point, Orientation orientation) {
    if (orientation == Orientation::Mathematical)
        point.Y = MathematicalTop - point.Y;
    return point;
}

std::string Axis(const PlotFigure& figure, const TikzOptions& options) {
    const bool pictureOnly = options.PictureOnly;
    std::string out = "\\begin{axis}[\n";
    if (pictureOnly)
        // As wide as the document's line less room for the labels, the
        // plot's pixels square.
        out += "  scale only axis, width=\\linewidth-16mm, height=\\linewidth, "
               "axis equal image,\n";
    else
        out += "  scale only axis, width=" + Millimetres(PlotWidth) +
               ", height=" + Millimetres(PlotHeight) + ",\n";
    out += "  xmin=0, xmax=" + std::to_string(PlotWidth) + ", ";
    // Screen: rows 0 ... 290 downwards. Upright: the same rows as
    // y' = 289 ... -1 upwards, so that the figure looks as the plot does and
    // its grid lines keep their rows (10, 40, ... as 279, 249, ...).
    if (figure.Orient == Orientation::Screen)
        out += "ymin=0, ymax=" + std::to_string(PlotHeight) +
               ",\n  y dir=reverse,\n  xtick={10,40,...,400}, ytick={10,40,...,280},\n";
    else
        out += "ymin=" + std::to_string(MathematicalTop - PlotHeight) +
               ", ymax=" + std::to_string(MathematicalTop) +
               ",\n  xtick={10,40,...,400}, ytick={9,39,...,279},\n";
    out += "  tick label style={font=\\tiny}, xlabel={$x$}, ylabel={$y$},\n";
    out += "  grid=major, grid style={kurvano grid}, clip=true,\n";
    out += "]\n";

    std::vector<PointF> samples;
    samples.reserve(figure.Samples.size());
    for (const Vertex& p : figure.Samples)
        samples.push_back({static_cast<double>(p.X), static_cast<double>(p.Y)});
    std::vector<PointF> curve = ClipPolyline(samples, ClipBox);
    for (PointF& point : curve)
        point = Oriented(point, figure.Orient);
    if (curve.size() >= 2) {
        out += "\\addplot[kurvano curve] coordinates {";
        AppendCoordinates(out, curve);
        out += "};\n";
    }
    if (options.ExactCurve && !figure.ExactExpression.empty())
        out += ExactCurvePlot(figure);
    if (!figure.Vertices.empty()) {
        std::vector<PointF> vertices;
        for (const Vertex& v : figure.Vertices)
            vertices.push_back(
                Oriented({static_cast<double>(v.X), static_cast<double>(v.Y)}, figure.Orient));
        out += "\\addplot[kurvano vertex] coordinates {";
        AppendCoordinates(out, vertices);
        out += "};\n";
    }
    out += "\\end{axis}\n";
    return out;
}

std::string Caption(const PlotFigure& figure, bool pictureOnly) {
    // Within a document's line the caption keeps to a narrow column's width.
    const std::size_t width = pictureOnly ? NarrowCaptionWidth : CaptionWidth;
    const char* const size = pictureOnly ? "\\footnotesize" : "\\small";
    std::string lines;
    for (const std::string& formula : figure.Formulas) {
        for (const std::string& line : BrokenFormula(formula, width)) {
            if (!lines.empty())
                lines += "\\\\\n  ";
            lines += "$" + TexMath(line) + "$";
        }
    }
    if (lines.empty())
        return {};
    return std::string("\\node[anchor=north, align=center, font=") + size +
           ", inner sep=2pt]\n  at (current axis.outer south) {" + lines + "};\n";
}

std::string Picture(const PlotFigure& figure, const TikzOptions& options) {
    std::string out = "\\begin{tikzpicture}[\n";
    out += "  kurvano grid/.style={gray!50, very thin},\n";
    out += "  kurvano curve/.style={no marks, thick, draw=" + CurveColour(figure.Method) + "},\n";
    out += "  kurvano vertex/.style={only marks, mark=*, mark size=2pt, draw=black, "
           "fill=yellow},\n";
    if (options.ExactCurve)
        out += "  kurvano exact/.style={no marks, very thin, draw=red},\n";
    out += "]\n";
    out += Axis(figure, options);
    if (options.FormulaCaption)
        out += Caption(figure, options.PictureOnly);
    out += "\\end{tikzpicture}\n";
    return out;
}

void AppendUtf8Character(std::string& out, std::string_view sequence) {
    if (sequence == "\u00b7")
        out += "\\cdot ";
    else if (sequence == "\u00d7")
        out += "\\times ";
    else if (sequence == "\u2212")
        out += "-";
    else
        out += "?";
}

std::size_t Utf8Length(unsigned char lead) {
    if (lead >= 0xf0)
        return 4;
    if (lead >= 0xe0)
        return 3;
    if (lead >= 0xc0)
        return 2;
    return 1;
}

} // namespace

std::string TexMath(std::string_view text) {
    std::string out;
    for (std::size_t k = 0; k < text.size();) {
        const char c = text[k];
        const auto byte = static_cast<unsigned char>(c);
        if (byte >= 0x80) {
            const std::size_t length = std::min(Utf8Length(byte), text.size() - k);
            AppendUtf8Character(out, text.substr(k, length));
            k += length;
            continue;
        }
        ++k;
        switch (c) {
        case '^': {
            std::size_t end = k;
            while (end < text.size() && text[end] >= '0' && text[end] <= '9')
                ++end;
            if (end == k) {
                out += "\\hat{\\ }";
            } else {
                out += "^{" + std::string(text.substr(k, end - k)) + "}";
                k = end;
            }
            break;
        }
        case '*':
            out += "\\cdot ";
            break;
        case '#':
        case '$':
        case '%':
        case '&':
        case '_':
        case '{':
        case '}':
            out += '\\';
            out += c;
            break;
        case '\\':
            out += "\\backslash ";
            break;
        case '~':
            out += "\\sim ";
            break;
        case '"':
            out += "''";
            break;
        default:
            if (byte >= 0x20 && byte < 0x7f)
                out += c;
        }
    }
    return out;
}

std::vector<std::string> BrokenFormula(std::string_view formula, std::size_t width) {
    // The terms: each break comes before " + " or " - ".
    std::vector<std::string_view> pieces;
    std::size_t start = 0;
    for (std::size_t k = 1; k + 2 < formula.size(); ++k) {
        if (formula[k] == ' ' && (formula[k + 1] == '+' || formula[k + 1] == '-') &&
            formula[k + 2] == ' ') {
            pieces.push_back(formula.substr(start, k - start));
            start = k + 1;
        }
    }
    pieces.push_back(formula.substr(start));
    std::vector<std::string> lines;
    for (const std::string_view piece : pieces) {
        if (!lines.empty() && lines.back().size() + 1 + piece.size() <= width)
            lines.back() += " " + std::string(piece);
        else
            lines.emplace_back(piece);
    }
    return lines;
}

std::string TikzFigure(const PlotFigure& figure, const TikzOptions& options) {
    const char* const orientation = figure.Orient == Orientation::Screen
                                        ? "x to the right, y downwards as on screen"
                                        : "x to the right, y upwards from the bottom row";
    std::string out = "% Kurvano! plot: the vertices and the curve in the plot's pixels (" +
                      std::string(orientation) + ").\n";
    if (options.PictureOnly) {
        out += "% A tikzpicture to \\input into a document that loads pgfplots\n"
               "% (\\usepackage{pgfplots}).\n";
        return out + Picture(figure, options);
    }
    out += "\\documentclass[border=4pt]{standalone}\n";
    out += "\\usepackage{pgfplots}\n";
    out += "\\pgfplotsset{compat=1.16}\n";
    out += "\\begin{document}\n";
    out += Picture(figure, options);
    out += "\\end{document}\n";
    return out;
}

} // namespace kurvano
