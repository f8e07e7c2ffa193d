/*
 * Evaluates each Lagrange basis polynomial at one column, exactly and in double, and lists the
 * results. The sorted vertices feed both the exact nodes and the PlotState, so one index means the
 * same vertex in all of them.
 */
#include "exact/LagrangeBasisValues.h"

#include "curve/Interpolation.h"
#include "exact/ExactNodes.h"
#include "exact/RationalText.h"

#include <cstddef>

namespace kurvano {

LagrangeBasisRow LagrangeBasisAt(std::span<const Vertex> vertices, std::int32_t x,
                                 Orientation orientation) {
    LagrangeBasisRow row;
    row.X = x;
    row.Orient = orientation;
    std::vector<Vertex> sorted = InDrawingOrder(vertices);
    // Cutting after the sort keeps the vertices with the smallest x.
    if (sorted.size() > static_cast<std::size_t>(MaxVertices))
        sorted.resize(static_cast<std::size_t>(MaxVertices));
    PlotState state;
    SetVertices(state, sorted);
    const std::vector<ExactNode> nodes = ExactNodes(sorted, orientation);
    const Rational at = x;
    row.BasisSum = 0;
    row.Value = 0;
    for (std::size_t i = 0; i < nodes.size(); ++i) {
        LagrangeBasisValue value;
        value.Node = sorted[i];
        // Starts from the empty product, so a single vertex has basis 1. With abscissae 50, 133
        // and 312 at x = 133, the middle basis is 1 and the others are 0.
        value.Basis = 1;
        for (std::size_t j = 0; j < nodes.size(); ++j) {
            if (j != i)
                value.Basis *= (at - nodes[j].X) / (nodes[i].X - nodes[j].X);
        }
        // The double routine is passed i + 1 for the vertex at index i.
        value.Drawn = LagrangeBasis(state, static_cast<int>(i) + 1, static_cast<double>(x));
        value.Term = nodes[i].Y * value.Basis;
        row.BasisSum += value.Basis;
        row.Value += value.Term;
        row.Values.push_back(std::move(value));
    }
    return row;
}

std::string LagrangeBasisListing(const LagrangeBasisRow& row) {
    std::string listing = "# Lagrange basis at x = " + std::to_string(row.X) + ", orientation " +
                          OrientationName(row.Orient) + "\ni\tx_i\tl_i(x)\tdecimal\ty_i l_i(x)\n";
    for (std::size_t i = 0; i < row.Values.size(); ++i) {
        const LagrangeBasisValue& value = row.Values[i];
        listing += std::to_string(i) + "\t" + std::to_string(value.Node.X) + "\t" +
                   ExactText(value.Basis) + "\t" + DecimalText(value.Basis) + "\t" +
                   ExactText(value.Term) + "\n";
    }
    // The empty fields keep both sums under their own columns, l_i(x) and y_i l_i(x).
    listing += "sum\t\t" + ExactText(row.BasisSum) + "\t\t" + ExactText(row.Value) + "\n";
    return listing;
}

} // namespace kurvano
