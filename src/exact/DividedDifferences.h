#pragma once
// Newton's divided differences of the vertex set, exactly: the triangular
// table whose top edge holds the coefficients of the Newton form.

#include "curve/PlotState.h"
#include "exact/FormulaForms.h"
#include "exact/Rational.h"

#include <span>
#include <string>
#include <vector>

namespace kurvano {

struct DividedDifferenceTable {
    std::vector<Vertex> Vertices; // the nodes in the table's order
    // Columns[j][i] = f[x_i, ..., x_(i+j)]: column 0 the ordinates, column j
    // one entry shorter than column j - 1.
    std::vector<std::vector<Rational>> Columns;

    // The top edge, f[x_0], f[x_0, x_1], ...: the Newton coefficients.
    std::vector<Rational> NewtonCoefficients() const;
};

// The table over the vertices in the order given (the front ends pass them in
// x order, as drawn), the ordinates in the orientation.
DividedDifferenceTable DividedDifferences(std::span<const Vertex> vertices,
                                          Orientation orientation);

// The heading of column j: "f[i]", "f[i..i+1]", "f[i..i+2]", ...
std::string DividedDifferenceHeading(std::size_t j);

// The table as text, one line a row i: "x_i<TAB>f[x_i]<TAB>f[x_i,x_(i+1)]...",
// under a header line "x<TAB>f[i]<TAB>f[i,i+1]...", every line ended by LF.
std::string DividedDifferenceListing(const DividedDifferenceTable& table);

} // namespace kurvano
