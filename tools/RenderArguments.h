#pragma once
// The command line of kurvano-render:
//   kurvano-render [OPTION]... [X,Y]... OUT.png|OUT.svg|OUT.tex|OUT.pdf
//   kurvano-render [OPTION]... -o FILE [X,Y]...
//   kurvano-render --formula [OPTION]... [X,Y]...
// Every rule of a redraw is checked here, before anything is drawn or written.

#include "base/Result.h"
#include "curve/CurveSampler.h"
#include "curve/PlotState.h"
#include "io/CommandLine.h"
#include "io/PlotExport.h"
#include "tools/WorkingArguments.h"

#include <QString>
#include <QStringList>
#include <cstdint>
#include <vector>

namespace kurvano {

// The options, in the order the help lists them. A new option is one more row
// here and its reading in ParseRenderArguments.
inline constexpr CommandLineOption RenderOptions[] = {
    {"o", "output", QT_TRANSLATE_NOOP("kurvano::CommandLine", "FILE"),
     QT_TRANSLATE_NOOP("kurvano::CommandLine",
                       "write the picture to FILE ('-' for standard output)")},
    {nullptr, "points", QT_TRANSLATE_NOOP("kurvano::CommandLine", "FILE"),
     QT_TRANSLATE_NOOP("kurvano::CommandLine", "read the vertices from the vertex file FILE")},
    {nullptr, "formula", nullptr,
     QT_TRANSLATE_NOOP("kurvano::CommandLine", "print the exact formula of the polynomial")},
    {nullptr, "method", QT_TRANSLATE_NOOP("kurvano::CommandLine", "METHOD"),
     QT_TRANSLATE_NOOP("kurvano::CommandLine", "lagrange (the default) or neville")},
    {nullptr, "step", QT_TRANSLATE_NOOP("kurvano::CommandLine", "N"),
     QT_TRANSLATE_NOOP("kurvano::CommandLine",
                       "the sampling step, 1 (finest, the default) ... 20")},
    {nullptr, "form", QT_TRANSLATE_NOOP("kurvano::CommandLine", "FORM"),
     QT_TRANSLATE_NOOP("kurvano::CommandLine",
                       "--formula as expanded (default), lagrange or newton")},
    {nullptr, "tableau", QT_TRANSLATE_NOOP("kurvano::CommandLine", "X"),
     QT_TRANSLATE_NOOP("kurvano::CommandLine", "print Neville's tableau at column X (0 ... 409)")},
    {nullptr, "orientation", QT_TRANSLATE_NOOP("kurvano::CommandLine", "WAY"),
     QT_TRANSLATE_NOOP("kurvano::CommandLine",
                       "of the formula and tableau: screen or math (y up)")},
    {nullptr, "overlay", QT_TRANSLATE_NOOP("kurvano::CommandLine", "CURVES"),
     QT_TRANSLATE_NOOP("kurvano::CommandLine", "draw basis (y_i l_i(x)) or newton (partial sums)")},
    {nullptr, "format", QT_TRANSLATE_NOOP("kurvano::PlotExportOptions", "FORMAT"),
     QT_TRANSLATE_NOOP("kurvano::PlotExportOptions",
                       "png, svg, tikz or pdf (default: the output's extension)"),
     "kurvano::PlotExportOptions"},
    {nullptr, "tikz-picture", nullptr,
     QT_TRANSLATE_NOOP("kurvano::PlotExportOptions",
                       "with tikz: the tikzpicture alone, to \\input"),
     "kurvano::PlotExportOptions"},
    {nullptr, "tikz-exact", nullptr,
     QT_TRANSLATE_NOOP("kurvano::PlotExportOptions",
                       "with tikz: the exact polynomial drawn as well"),
     "kurvano::PlotExportOptions"},
    {nullptr, "paper", QT_TRANSLATE_NOOP("kurvano::PlotExportOptions", "SIZE"),
     QT_TRANSLATE_NOOP("kurvano::PlotExportOptions", "with pdf: a4 (the default) or letter"),
     "kurvano::PlotExportOptions"},
    {"h", "help", nullptr, QT_TRANSLATE_NOOP("kurvano::CommandLine", "show this help and exit")},
    {nullptr, "version", nullptr,
     QT_TRANSLATE_NOOP("kurvano::CommandLine", "show the version and exit")},
};

// Exit statuses.
inline constexpr int RenderExitWritten = 0;
inline constexpr int RenderExitWriteFailed = 1;
inline constexpr int RenderExitBadArguments = 2;

// The output path that means standard output.
inline constexpr char StandardOutputPath[] = "-";

enum class RenderAction { Render, ShowHelp, ShowVersion };

struct RenderRequest {
    InterpolationMethod Method = MethodLagrange;
    std::uint8_t Step = 1;
    std::vector<Vertex> Vertices; // in the order given; empty for the start-up set
    QString OutputPath;           // StandardOutputPath for standard output; empty for none
    bool PrintFormula = false;    // the formula to standard output
    WorkingRequest Working;       // its form and orientation, the tableau, the overlays
    ExportFormat Format = ExportFormat::Png;
    bool TikzPictureOnly = false; // with Tikz: the tikzpicture alone
    bool TikzExact = false;       // with Tikz: the exact polynomial as well
    PaperSize Paper = PaperSize::A4;
};

struct RenderArguments {
    RenderAction Action = RenderAction::Render;
    RenderRequest Request; // for Render
};

// Parses the arguments after the program name; a bad command line fails with
// one line that names the offending argument.
Result<RenderArguments> ParseRenderArguments(const QStringList& args);

// The text of --help.
QString RenderHelp();

} // namespace kurvano
