#pragma once
// What a figure of the plot carries beside its picture: the vertices, the
// curve's samples as the plot draws them, the method, the formula's lines,
// further tables and which way y points.

#include "curve/CurveSampler.h"
#include "curve/Orientation.h"
#include "curve/PlotState.h"

#include <cstdint>
#include <string>
#include <vector>

namespace kurvano {

// A table of a worksheet: a title and rows of cells, the first row the
// heading.
struct FigureTable {
    std::string Title;
    std::vector<std::vector<std::string>> Rows;
};

struct PlotFigure {
    std::vector<Vertex> Vertices; // in x order
    std::vector<Vertex> Samples;  // the curve's points as drawn, the last one unpainted
    InterpolationMethod Method = MethodLagrange;
    std::vector<std::string> Formulas; // each the formula in one written form
    std::vector<FigureTable> Tables;
    // The polynomial as a pgfmath expression in x, to be drawn from its
    // formula; empty for none.
    std::string ExactExpression;
    Orientation Orient = Orientation::Screen; // of the axis and its coordinates
};

} // namespace kurvano
