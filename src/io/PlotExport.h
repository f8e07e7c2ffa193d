#pragma once
// The plot as a file, in the format its name asks for: the PNG picture as
// the window shows it, an SVG picture, a pgfplots figure (.tex) or a PDF
// worksheet. The window's Export and kurvano-render write the same bytes for
// the same vertex set (the PDF's creation date and identifier aside).

#include "base/Result.h"
#include "curve/CurveSampler.h"
#include "picture/PdfWorksheet.h"
#include "render/PlotFigure.h"
#include "render/PlotOverlays.h"

#include <QByteArray>
#include <QString>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace kurvano {

enum class ExportFormat { Png, Svg, Tikz, Pdf };

// The format a file name's extension names (.png, .svg, .tex, .pdf, in any
// case); none for any other.
std::optional<ExportFormat> FormatOfFileName(const QString& path);

// The format by its name on a command line: png, svg, tikz, pdf.
std::optional<ExportFormat> FormatNamed(const QString& name);

// The extension a file of the format takes, without the dot.
QString ExtensionOf(ExportFormat format);

struct ExportOptions {
    bool TikzPictureOnly = false; // the tikzpicture alone, to \input
    bool TikzExact = false;       // the exact polynomial drawn by pgfplots as well
    PaperSize Paper = PaperSize::A4;
    Orientation Orient = Orientation::Screen; // of the pgfplots figure's axis
    PlotOverlays Overlays; // drawn beneath the curve in the pictures and the worksheet
    // In place of today's exact formula, when not empty; and further tables
    // of the worksheet.
    std::vector<std::string> Formulas;
    std::vector<FigureTable> Tables;
};

// The file of the plot of the vertices (1 ... 10, obeying the vertex-set
// rules) drawn by the method at the step. Fails when the picture cannot be
// encoded.
Result<QByteArray> ExportPlot(ExportFormat format, std::span<const Vertex> vertices,
                              InterpolationMethod method, std::uint8_t step,
                              const ExportOptions& options = {});

} // namespace kurvano
