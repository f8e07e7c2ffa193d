#pragma once
// What a worksheet or a pgfplots figure shows of the methods' working beside
// the plot: the formula in the chosen form and orientation, and the tables
// asked for (Newton's divided differences, Neville's tableau at a column),
// as the Working view shows them.

#include "curve/Orientation.h"
#include "curve/PlotState.h"
#include "exact/FormulaForms.h"
#include "render/PlotFigure.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace kurvano {

struct WorksheetChoice {
    FormulaForm Form = FormulaForm::Expanded;
    Orientation Orient = Orientation::Screen;
    bool DividedDifferences = false;
    std::optional<std::int32_t> TableauX; // a column 0 ... 409, or none
};

// The formula's lines: the one written line of the form, over the vertices
// in x order (as the plot and the Working view take them).
std::vector<std::string> WorksheetFormulas(std::span<const Vertex> vertices,
                                           const WorksheetChoice& choice);

// The tables asked for, each a heading row and one row an entry.
std::vector<FigureTable> WorksheetTables(std::span<const Vertex> vertices,
                                         const WorksheetChoice& choice);

} // namespace kurvano
