#pragma once
// kurvano-render's options that show how the methods work: the formula in a
// chosen form (--form), Neville's tableau at a column (--tableau), the
// orientation of both (--orientation) and the curves drawn beneath the curve
// (--overlay).

#include "base/Result.h"
#include "exact/FormulaForms.h"
#include "exact/NevilleTableau.h"
#include "render/PlotOverlays.h"

#include <QCommandLineParser>
#include <cstdint>
#include <optional>

namespace kurvano {

struct WorkingRequest {
    FormulaForm Form = FormulaForm::Expanded;
    Orientation Orient = Orientation::Screen;
    std::optional<std::int32_t> TableauX; // the tableau to standard output
    PlotOverlays Overlays;
};

// What the command line asks of these options; printFormula, the output
// path (empty for none, "-" for standard output) and writesFigure (the output
// is a pgfplots figure or a PDF worksheet, which show the formula in its
// form and orientation and the tableau) say what else it writes.
Result<WorkingRequest> ParseWorkingOptions(const QCommandLineParser& parser, bool printFormula,
                                           const QString& outputPath, bool writesFigure = false);

// The part of --help that tells of these options' output.
QString WorkingHelp();

} // namespace kurvano
