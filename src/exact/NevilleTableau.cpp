/*
 * Runs Neville's scheme twice at one column, once in floating point as the plot does and once in
 * rationals, and pairs the results entry by entry. Both runs use the same sorted and cut list of
 * vertices, so their indices agree. The floating-point run works in screen pixels and its entries
 * are turned afterwards, whereas the exact run starts from ordinates already turned.
 */
#include "exact/NevilleTableau.h"

#include "curve/CurveSampler.h"
#include "curve/Interpolation.h"
#include "exact/ExactNodes.h"
#include "exact/RationalText.h"

#include <cstddef>
#include <cstdio>

namespace kurvano {

namespace {

Rational Oriented(const Rational& screen, Orientation orientation) {
    // The outer Rational makes a value of the library's expression, so that both branches have one
    // type.
    return orientation == Orientation::Mathematical ? Rational(Rational(MathematicalTop) - screen)
                                                    : screen;
}

std::string EntryName(const NevilleEntry& entry) {
    std::string name = "P[" + std::to_string(entry.First);
    if (entry.Last != entry.First)
        name += ".." + std::to_string(entry.Last);
    return name + "]";
}

} // namespace

// On screen the value is the double itself, which printf writes exactly
// rounded, and quicker than the rationals; turned, it is 289 minus the
// double, a value no double need hold.
std::string DrawnText(const NevilleEntry& entry, Orientation orientation) {
    if (orientation == Orientation::Mathematical)
        return DecimalText(entry.DrawnExact);
    // The longest output is a sign, 17 digits, a point and an exponent such as "e-308", 24
    // characters and the terminator.
    char text[32];
    std::snprintf(text, sizeof text, "%.17g", entry.Drawn);
    return text;
}

std::int64_t NevilleTableau::DrawnRow() const {
    // Rounding comes before turning, because turning first could send a half to the other
    // neighbour. Needs a tableau with at least one column, as Result reads the last one.
    return OrientedOrdinate(SaturateToInt32(RoundToInt64(Result().Drawn)), Orient);
}

NevilleTableau NevilleTableauAt(std::span<const Vertex> vertices, std::int32_t x,
                                Orientation orientation) {
    NevilleTableau tableau;
    tableau.X = x;
    tableau.Orient = orientation;
    tableau.Vertices = InDrawingOrder(vertices);
    if (tableau.Vertices.size() > static_cast<std::size_t>(MaxVertices))
        tableau.Vertices.resize(static_cast<std::size_t>(MaxVertices));
    const std::size_t n = tableau.Vertices.size();
    if (n == 0)
        return tableau;

    // The drawn values: the scheme itself, which leaves every entry in its table.
    PlotState state;
    SetVertices(state, tableau.Vertices);
    NevilleTable table;
    // Called for the table it fills; the returned value is not needed.
    NevilleValue(state, table, static_cast<double>(x));

    // The exact values by the same recurrence:
    // P_(i..i+k) = ((x - x_i) P_(i+1..i+k) - (x - x_(i+k)) P_(i..i+k-1)) / (x_(i+k) - x_i).
    const std::vector<ExactNode> nodes = ExactNodes(tableau.Vertices, orientation);
    const Rational at = x;
    // Column k has n - k entries and reads only column k - 1, which is why a column is appended
    // once complete. For nodes (0, 0) and (10, 20) at x = 5, the second column holds (5 * 20 -
    // (-5) * 0) / 10 = 10.
    for (std::size_t k = 0; k < n; ++k) {
        std::vector<NevilleEntry> column;
        for (std::size_t i = 0; i + k < n; ++i) {
            NevilleEntry entry;
            entry.First = static_cast<int>(i);
            entry.Last = static_cast<int>(i + k);
            if (k == 0) {
                entry.Exact = nodes[i].Y;
            } else {
                const std::vector<NevilleEntry>& previous = tableau.Columns.back();
                entry.Exact = ((at - nodes[i].X) * previous[i + 1].Exact -
                               (at - nodes[i + k].X) * previous[i].Exact) /
                              (nodes[i + k].X - nodes[i].X);
            }
            // The scheme's table holds P_(i..i+k) at [i + k][k].
            entry.Drawn = table.T[i + k][k];
            // Turned as a rational, since the subtraction in double could round.
            entry.DrawnExact = Oriented(RationalOfDouble(entry.Drawn), orientation);
            column.push_back(std::move(entry));
        }
        tableau.Columns.push_back(std::move(column));
    }
    return tableau;
}

std::string NevilleListing(const NevilleTableau& tableau) {
    std::string listing = "# Neville at x = " + std::to_string(tableau.X) + ", orientation " +
                          OrientationName(tableau.Orient) + "\nentry\texact\tdecimal\t80-bit\n";
    // Without vertices only the header lines are written, as there is no result to read.
    if (tableau.Columns.empty())
        return listing;
    for (const std::vector<NevilleEntry>& column : tableau.Columns) {
        for (const NevilleEntry& entry : column)
            listing += EntryName(entry) + "\t" + ExactText(entry.Exact) + "\t" +
                       DecimalText(entry.Exact) + "\t" + DrawnText(entry, tableau.Orient) + "\n";
    }
    const NevilleEntry& result = tableau.Result();
    // The value is the exact one, but the row comes from the drawn double.
    listing += "p(" + std::to_string(tableau.X) + ") = " + ExactText(result.Exact) + "\trow " +
               std::to_string(tableau.DrawnRow()) + "\n";
    return listing;
}

} // namespace kurvano
