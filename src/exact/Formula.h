#pragma once
// The exact formula of the interpolating polynomial as text: each coefficient
// as a reduced fraction and in decimal, and the whole in its written form.

#include "curve/PlotState.h"

#include <cstddef>
#include <span>
#include <string>
#include <vector>

namespace kurvano {

struct FormulaTerm {
    int Power = 0;
    std::string Exact;   // "p/q", or "p" for an integer
    std::string Decimal; // 17 significant digits
};

struct Formula {
    std::vector<FormulaTerm> Terms; // powers n - 1 ... 0, zero coefficients included
    std::string Written;            // e.g. "p(x) = -x^2/270 + 7x/9 + 100/3"
};

// The formula through the vertices (abscissae distinct).
Formula ExactFormula(std::span<const Vertex> vertices);

// One line per power, highest first, "x^k<TAB>exact<TAB>decimal", then the
// written form; every line ended by LF.
std::string FormulaListing(const Formula& formula);

// The listing as comment lines of a vertex text, so that a vertex text with
// the formula below it reads as the same vertex set: "# " before each line,
// the written form broken between its terms into lines of at most
// FormulaCommentWidth bytes (a single term longer than that keeps its line).
inline constexpr std::size_t FormulaCommentWidth = 80;
std::string FormulaComment(const Formula& formula);

} // namespace kurvano
