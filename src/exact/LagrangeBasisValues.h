#pragma once
// Lagrange's basis polynomials at one column x: each l_i(x) exactly and as
// the program computes it, and the terms y_i l_i(x) that sum to the curve.

#include "curve/PlotState.h"
#include "exact/FormulaForms.h"
#include "exact/Rational.h"

#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace kurvano {

struct LagrangeBasisValue {
    Vertex Node;        // screen pixels
    Rational Basis;     // l_i(x), the same in either orientation
    double Drawn = 0.0; // l_i(x) as LagrangeBasis computes it
    Rational Term;      // y_i l_i(x), y_i in the orientation
};

struct LagrangeBasisRow {
    std::int32_t X = 0;
    Orientation Orient = Orientation::Screen;
    std::vector<LagrangeBasisValue> Values; // in x order
    Rational BasisSum;                      // 1 for every x
    Rational Value;                         // the sum of the terms: p(x)
};

// The basis at column x over the vertices (1 ... 10, abscissae distinct), in
// x order as drawn.
LagrangeBasisRow LagrangeBasisAt(std::span<const Vertex> vertices, std::int32_t x,
                                 Orientation orientation);

// As text: a header line, then "i<TAB>x_i<TAB>l_i(x)<TAB>decimal<TAB>y_i l_i(x)" a
// vertex, then the sums; every line ended by LF.
std::string LagrangeBasisListing(const LagrangeBasisRow& row);

} // namespace kurvano
