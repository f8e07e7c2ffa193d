#pragma once
// Neville's scheme at one column x of the plot, entry by entry: each
// P_(i..j)(x) exactly and as the value the program draws with, the scheme's
// 80-bit steps stored to double (curve/Interpolation.h), so that a reader can
// hold the two side by side.

#include "curve/PlotState.h"
#include "exact/FormulaForms.h"
#include "exact/Rational.h"

#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace kurvano {

// The columns a tableau is asked for: the plot's.
inline constexpr std::int32_t TableauFirstColumn = 0;
inline constexpr std::int32_t TableauLastColumn = PlotWidth - 1;

struct NevilleEntry {
    int First = 0; // P_(First..Last), 0-based vertex numbers in x order
    int Last = 0;
    Rational Exact;      // in the orientation
    double Drawn = 0.0;  // the stored value of the scheme, in screen pixels
    Rational DrawnExact; // Drawn's exact value, in the orientation
};

struct NevilleTableau {
    std::int32_t X = 0;
    Orientation Orient = Orientation::Screen;
    std::vector<Vertex> Vertices; // in x order, screen pixels, as drawn
    // Columns[k][i] = P_(i..i+k)(x); the last column holds one entry, the
    // value of the curve at x.
    std::vector<std::vector<NevilleEntry>> Columns;

    const NevilleEntry& Result() const { return Columns.back().front(); }
    // The row the sampler puts a sample at x on (the rounded drawn value), in
    // the orientation.
    std::int64_t DrawnRow() const;
};

// The tableau at column x over the vertices (1 ... 10, abscissae distinct),
// taken in x order as the sampler takes them. x may be any column of the
// plot (0 ... 409); at a vertex's own abscissa the sampler draws the vertex
// and evaluates nothing, and the tableau still shows the scheme's values.
NevilleTableau NevilleTableauAt(std::span<const Vertex> vertices, std::int32_t x,
                                Orientation orientation);

// The drawn value as text, 17 significant digits in the form of printf's
// "%.17g" (enough to tell every double apart), in the tableau's orientation.
std::string DrawnText(const NevilleEntry& entry, Orientation orientation);

// The tableau as text: two header lines ("# Neville at x = X, orientation
// screen", the column names), then one line an entry, column by
// column, "P[i..j]<TAB>exact<TAB>decimal<TAB>80-bit", then the value and the
// row it is drawn at; every line ended by LF.
std::string NevilleListing(const NevilleTableau& tableau);

} // namespace kurvano
