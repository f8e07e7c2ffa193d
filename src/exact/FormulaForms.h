#pragma once
// The interpolating polynomial written in three forms, in exact rationals:
// expanded into powers of x, as Lagrange's sum of y_i l_i(x) with every l_i
// written out, and as Newton's form with its divided-difference coefficients;
// each as plain text and as LaTeX, in either orientation of the plot.

#include "curve/Orientation.h"
#include "curve/PlotState.h"

#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace kurvano {

enum class FormulaForm { Expanded, Lagrange, Newton };

// The polynomial through the vertices (abscissae distinct) as one line of
// plain text, "p(x) = ...":
//   Expanded: "p(x) = -11025x^2/1946267 + 4362475x/1946267 + 4065450/1946267",
//             byte for byte ExactFormula(vertices).Written in Screen;
//   Lagrange: "p(x) = 100(x - 133)(x - 312)/((50 - 133)(50 - 312)) + ...", one
//             term y_i l_i(x) per vertex in their order, zero ordinates too;
//   Newton:   "p(x) = 100 + 100(x - 50)/83 - 11025(x - 50)(x - 133)/1946267",
//             the coefficients f[x_0 ... x_k] over the vertices in their
//             order, zero coefficients left out.
std::string WrittenFormula(std::span<const Vertex> vertices, FormulaForm form,
                           Orientation orientation);

// The same forms in LaTeX math (no surrounding $), fractions as \frac{}{},
// powers as x^{k}: "p(x) = -\frac{11025}{1946267}x^{2} + ...".
std::string FormulaLatex(std::span<const Vertex> vertices, FormulaForm form,
                         Orientation orientation);

// One term of a form, for a front end that sets it as a fraction:
// sign * Numerator / Denominator * (product of Factors) / (product of Below).
// Expanded: the coefficient with the factor x^k; Newton: the coefficient
// with (x - x_0)...(x - x_(k-1)); Lagrange: y_i (Denominator empty) with the
// factors (x - x_j) above and the differences (x_i - x_j) below.
struct TypesetFactor {
    std::string Base; // "x", "(x - 133)", "(50 - 133)"
    int Power = 1;
    friend bool operator==(const TypesetFactor&, const TypesetFactor&) = default;
};
struct TypesetTerm {
    int Sign = 1;            // -1 or +1
    std::string Numerator;   // digits
    std::string Denominator; // digits; empty for 1
    std::vector<TypesetFactor> Factors;
    std::vector<TypesetFactor> Below;
    friend bool operator==(const TypesetTerm&, const TypesetTerm&) = default;
};

// The terms of p(x) in the form, in the order written; none for p = 0.
std::vector<TypesetTerm> FormulaTerms(std::span<const Vertex> vertices, FormulaForm form,
                                      Orientation orientation);

// The terms spelled as WrittenFormula and FormulaLatex spell them, for a
// caller that has the terms already.
std::string WrittenTerms(std::span<const TypesetTerm> terms);
std::string LatexTerms(std::span<const TypesetTerm> terms);

// The names used on the command line and by the page: "expanded",
// "lagrange", "newton"; "screen", "math".
const char* FormulaFormName(FormulaForm form);
const char* OrientationName(Orientation orientation);

} // namespace kurvano
