/*
 * Builds the exact table from vertices by way of ExactNodes and DividedDifferenceColumns, then
 * reads it along its top edge for the Newton coefficients or row by row as text.
 */
#include "exact/DividedDifferences.h"

#include "exact/ExactNodes.h"
#include "exact/RationalText.h"

#include <cstddef>
#include <string>

namespace kurvano {

std::vector<Rational> DividedDifferenceTable::NewtonCoefficients() const {
    std::vector<Rational> top;
    top.reserve(Columns.size());
    // Column j of n has n - j entries, at least one, so front() is valid; an empty table gives an
    // empty result.
    for (const std::vector<Rational>& column : Columns)
        top.push_back(column.front());
    return top;
}

DividedDifferenceTable DividedDifferences(std::span<const Vertex> vertices,
                                          Orientation orientation) {
    const std::vector<ExactNode> nodes = ExactNodes(vertices, orientation);
    DividedDifferenceTable table;
    table.Vertices.assign(vertices.begin(), vertices.end());
    table.Columns = DividedDifferenceColumns(nodes);
    return table;
}

std::string DividedDifferenceHeading(std::size_t j) {
    return j == 0 ? "f[i]" : "f[i..i+" + std::to_string(j) + "]";
}

std::string DividedDifferenceListing(const DividedDifferenceTable& table) {
    const std::size_t n = table.Columns.size();
    std::string listing = "x";
    for (std::size_t j = 0; j < n; ++j)
        listing += "\t" + DividedDifferenceHeading(j);
    listing += '\n';
    for (std::size_t i = 0; i < n; ++i) {
        listing += std::to_string(table.Vertices[i].X);
        // Row i has n - i differences: of three vertices, row 0 lists three and row 2 only its
        // ordinate. An empty table leaves just the header "x".
        for (std::size_t j = 0; i + j < n; ++j)
            listing += "\t" + ExactText(table.Columns[j][i]);
        listing += '\n';
    }
    return listing;
}

} // namespace kurvano
