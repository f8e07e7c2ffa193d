#pragma once
// The vertices as exact nodes (x_i, y_i) in the chosen orientation, and the
// divided differences and power coefficients over them. Shared by the
// formula's forms and its tables; rationals throughout, so that no ordinate,
// however large, can overflow.

#include "curve/PlotState.h"
#include "exact/FormulaForms.h"
#include "exact/Rational.h"

#include <span>
#include <vector>

namespace kurvano {

struct ExactNode {
    Rational X;
    Rational Y;
};

// The vertices in their order, y mapped to the orientation.
std::vector<ExactNode> ExactNodes(std::span<const Vertex> vertices, Orientation orientation);

// columns[j][i] = f[x_i, ..., x_(i+j)] for j = 0 ... n - 1, i = 0 ... n - 1 - j.
std::vector<std::vector<Rational>> DividedDifferenceColumns(std::span<const ExactNode> nodes);

// The Newton form c_0 + c_1 (x - x_0) + ... expanded into the coefficients of
// the powers 0 ... n - 1.
std::vector<Rational> ExpandNewtonForm(std::span<const ExactNode> nodes,
                                       std::span<const Rational> newton);

// The exact value of a double (which every finite double has).
Rational RationalOfDouble(double value);

// The vertices sorted by x, as the sampler orders the table before it draws.
std::vector<Vertex> InDrawingOrder(std::span<const Vertex> vertices);

} // namespace kurvano
