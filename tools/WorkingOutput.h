#pragma once
// The texts kurvano-render prints for --formula with its form and
// orientation, and for --tableau.

#include "curve/PlotState.h"
#include "tools/WorkingArguments.h"

#include <span>
#include <string>

namespace kurvano {

// Expanded: the listing of the coefficients and the written form, as
// --formula has always printed it (in the orientation); Lagrange and Newton:
// the one written line. The vertices are taken in x order, as drawn.
std::string FormulaOutput(std::span<const Vertex> vertices, const WorkingRequest& request);

// Neville's tableau at the requested column.
std::string TableauOutput(std::span<const Vertex> vertices, const WorkingRequest& request);

} // namespace kurvano
