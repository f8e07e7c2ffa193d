/*
 * Turns a vertex set, an interpolation method and a step into the bytes of one export file, held
 * in memory and returned. ExportPlot picks the encoder by format: PNG, SVG and the drawing inside
 * the PDF worksheet carry the overlays, while TikZ and PDF share a figure description built by
 * FigureWith. Two small tables tie formats to text, one by file extension and one by format name,
 * and the lookups search them in order.
 */
#include "io/PlotExport.h"

#include "ProgramInfo.h"
#include "picture/PlotPicture.h"
#include "render/PixelPicture.h"
#include "session/PlotFigures.h"

#include <QBuffer>
#include <QImage>
#include <array>
#include <memory>
#include <utility>

namespace kurvano {

namespace {

// Needs an entry for each ExportFormat, or ExtensionOf returns an empty string for the missing
// one. It parts from Names only at Tikz, whose files end in .tex though the format is called tikz.
constexpr std::array<std::pair<ExportFormat, const char*>, 4> Extensions{{
    {ExportFormat::Png, "png"},
    {ExportFormat::Svg, "svg"},
    {ExportFormat::Tikz, "tex"},
    {ExportFormat::Pdf, "pdf"},
}};

constexpr std::array<std::pair<ExportFormat, const char*>, 4> Names{{
    {ExportFormat::Png, "png"},
    {ExportFormat::Svg, "svg"},
    {ExportFormat::Tikz, "tikz"},
    {ExportFormat::Pdf, "pdf"},
}};

// 100 dots per inch in the unit QImage takes: 100 / 0.0254 = 3937.0, rounded.
constexpr int PngDotsPerMetre = 3937;

QByteArray Bytes(const std::string& text) {
    return QByteArray::fromStdString(text);
}

Result<QByteArray> Png(std::span<const Vertex> vertices, InterpolationMethod method,
                       std::uint8_t step, const PlotOverlays& overlays) {
    const auto picture = std::make_unique<PixelPicture>();
    DrawPlotFigure(*picture, vertices, method, step, overlays);
    QByteArray png;
    // The buffer writes straight into png, so the array is complete once save has returned.
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    // The resolution written is the same in every program, whatever screen
    // it has: 100 dots per inch, the toolkit's own where there is none.
    QImage image = ImageOf(*picture);
    image.setDotsPerMeterX(PngDotsPerMetre);
    image.setDotsPerMeterY(PngDotsPerMetre);
    if (!image.save(&buffer, "PNG"))
        return Fail("cannot encode the picture as PNG");
    return png;
}

PlotFigure FigureWith(std::span<const Vertex> vertices, InterpolationMethod method,
                      std::uint8_t step, const ExportOptions& options) {
    PlotFigure figure = PlotFigureOf(vertices, method, step);
    figure.Orient = options.Orient;
    // An empty list keeps the formulas PlotFigureOf set; Tables has no such fallback and is taken
    // over even when empty.
    if (!options.Formulas.empty())
        figure.Formulas = options.Formulas;
    figure.Tables = options.Tables;
    return figure;
}

Result<QByteArray> Pdf(std::span<const Vertex> vertices, InterpolationMethod method,
                       std::uint8_t step, const ExportOptions& options) {
    const PlotFigure figure = FigureWith(vertices, method, step, options);
    WorksheetPage page;
    page.Paper = options.Paper;
    page.Title = QString::fromLatin1(program_info::Title);
    page.Creator = QStringLiteral("%1 %2").arg(QLatin1String(program_info::Title),
                                               QLatin1String(program_info::Version));
    const QByteArray pdf = WorksheetPdf(
        figure,
        [&](Canvas& canvas) { DrawPlotFigure(canvas, vertices, method, step, options.Overlays); },
        page);
    // An empty array is taken as failure, as no PDF document has zero bytes.
    if (pdf.isEmpty())
        return Fail("cannot write the PDF document");
    return pdf;
}

} // namespace

std::optional<ExportFormat> FormatOfFileName(const QString& path) {
    for (const auto& [format, extension] : Extensions) {
        // The dot is part of the comparison: "plot.PNG" gives Png, "plotpng" gives none and
        // "a.svg.pdf" gives Pdf.
        if (path.endsWith(QLatin1Char('.') + QLatin1String(extension), Qt::CaseInsensitive))
            return format;
    }
    return std::nullopt;
}

std::optional<ExportFormat> FormatNamed(const QString& name) {
    for (const auto& [format, text] : Names) {
        // Exact match, case included: "PNG" or "tex" finds nothing.
        if (name == QLatin1String(text))
            return format;
    }
    return std::nullopt;
}

QString ExtensionOf(ExportFormat format) {
    for (const auto& [each, extension] : Extensions) {
        if (each == format)
            return QLatin1String(extension);
    }
    return {};
}

Result<QByteArray> ExportPlot(ExportFormat format, std::span<const Vertex> vertices,
                              InterpolationMethod method, std::uint8_t step,
                              const ExportOptions& options) {
    switch (format) {
    case ExportFormat::Png:
        return Png(vertices, method, step, options.Overlays);
    case ExportFormat::Svg:
        return Bytes(PlotSvg(vertices, method, step, options.Overlays));
    case ExportFormat::Tikz: {
        TikzOptions tikz;
        tikz.PictureOnly = options.TikzPictureOnly;
        tikz.ExactCurve = options.TikzExact;
        return Bytes(TikzFigure(FigureWith(vertices, method, step, options), tikz));
    }
    case ExportFormat::Pdf:
        return Pdf(vertices, method, step, options);
    }
    // Reached only by a value cast from outside the four enumerators.
    return Fail("unknown format");
}

} // namespace kurvano
