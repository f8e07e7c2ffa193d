/*
 * Turns a vertex list and the caller's choice into text: one formula line, and up to two tables of
 * string cells. Both entry points give an empty result for an empty vertex list. Otherwise they
 * sort a copy by x first, so the formula and the tables work from the same order, whatever order
 * the caller holds. The row builders take the exact results and format them cell by cell; no state
 * is kept between calls.
 */
#include "session/WorksheetContent.h"

#include "exact/DividedDifferences.h"
#include "exact/NevilleTableau.h"
#include "exact/RationalText.h"

#include <algorithm>

namespace kurvano {

namespace {

// The sort is stable: vertices that share an x keep the order the caller gave them.
std::vector<Vertex> InXOrder(std::span<const Vertex> vertices) {
    std::vector<Vertex> sorted(vertices.begin(), vertices.end());
    std::stable_sort(sorted.begin(), sorted.end(),
                     [](const Vertex& a, const Vertex& b) { return a.X < b.X; });
    return sorted;
}

FigureTable DividedDifferenceRows(std::span<const Vertex> vertices, Orientation orientation) {
    const DividedDifferenceTable table = DividedDifferences(vertices, orientation);
    FigureTable out;
    out.Title = "Divided differences (the top row: the Newton coefficients)";
    std::vector<std::string> heading{"x"};
    for (std::size_t j = 0; j < table.Columns.size(); ++j)
        heading.push_back(DividedDifferenceHeading(j));
    out.Rows.push_back(std::move(heading));
    for (std::size_t i = 0; i < table.Vertices.size(); ++i) {
        std::vector<std::string> row{std::to_string(table.Vertices[i].X)};
        // A column that ends above row i gets an empty cell, which keeps each row as wide as the
        // heading. With columns of 3, 2 and 1 entries, row 2 is x, one value and two empty cells.
        for (std::size_t j = 0; j < table.Columns.size(); ++j)
            row.push_back(i < table.Columns[j].size() ? ExactText(table.Columns[j][i]) : "");
        out.Rows.push_back(std::move(row));
    }
    return out;
}

FigureTable NevilleRows(std::span<const Vertex> vertices, std::int32_t x, Orientation orientation) {
    const NevilleTableau tableau = NevilleTableauAt(vertices, x, orientation);
    FigureTable out;
    out.Title = "Neville at x = " + std::to_string(x);
    out.Rows.push_back({"P", "exact", "decimal", "as drawn"});
    for (const auto& column : tableau.Columns) {
        for (const NevilleEntry& entry : column) {
            // Four cells, in the order of the heading above; an entry from vertex 0 to vertex 2 is
            // labelled P[0..2].
            out.Rows.push_back(
                {"P[" + std::to_string(entry.First) + ".." + std::to_string(entry.Last) + "]",
                 ExactText(entry.Exact), DecimalText(entry.Exact), DrawnText(entry, orientation)});
        }
    }
    return out;
}

} // namespace

std::vector<std::string> WorksheetFormulas(std::span<const Vertex> vertices,
                                           const WorksheetChoice& choice) {
    if (vertices.empty())
        return {};
    return {WrittenFormula(InXOrder(vertices), choice.Form, choice.Orient)};
}

std::vector<FigureTable> WorksheetTables(std::span<const Vertex> vertices,
                                         const WorksheetChoice& choice) {
    std::vector<FigureTable> tables;
    if (vertices.empty())
        return tables;
    const std::vector<Vertex> sorted = InXOrder(vertices);
    if (choice.DividedDifferences)
        tables.push_back(DividedDifferenceRows(sorted, choice.Orient));
    // The optional is tested before it is read. A column outside the range, whose two ends both
    // count as inside, gives no table and no error.
    if (choice.TableauX && *choice.TableauX >= TableauFirstColumn &&
        *choice.TableauX <= TableauLastColumn)
        tables.push_back(NevilleRows(sorted, *choice.TableauX, choice.Orient));
    return tables;
}

} // namespace kurvano
