/*
 * Exact rational steps between pixel vertices and polynomial coefficients. Vertices become nodes,
 * nodes become columns of differences, and the first entries of those columns, with the same nodes
 * in the same order, expand into coefficients of powers of x.
 */
#include "exact/ExactNodes.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>

namespace kurvano {

std::vector<ExactNode> ExactNodes(std::span<const Vertex> vertices, Orientation orientation) {
    std::vector<ExactNode> nodes;
    nodes.reserve(vertices.size());
    for (const Vertex& v : vertices) {
        Rational y = v.Y;
        if (orientation == Orientation::Mathematical)
            y = Rational(MathematicalTop) - y;
        nodes.push_back({Rational(v.X), y});
    }
    return nodes;
}

// No two nodes may share an X, since the divisor is a difference of X values. For (0,0), (1,1),
// (3,9) the columns are 0 1 9, then 1 4, then (4 - 1) / (3 - 0) = 1.
std::vector<std::vector<Rational>> DividedDifferenceColumns(std::span<const ExactNode> nodes) {
    const std::size_t n = nodes.size();
    std::vector<std::vector<Rational>> columns;
    if (n == 0)
        return columns;
    columns.reserve(n);
    std::vector<Rational> first;
    for (const ExactNode& node : nodes)
        first.push_back(node.Y);
    columns.push_back(std::move(first));
    for (std::size_t j = 1; j < n; ++j) {
        const std::vector<Rational>& previous = columns.back();
        std::vector<Rational> column;
        column.reserve(n - j);
        for (std::size_t i = 0; i + j < n; ++i)
            column.push_back(
                Rational((previous[i + 1] - previous[i]) / (nodes[i + j].X - nodes[i].X)));
        columns.push_back(std::move(column));
    }
    return columns;
}

std::vector<Rational> ExpandNewtonForm(std::span<const ExactNode> nodes,
                                       std::span<const Rational> newton) {
    const std::size_t n = newton.size();
    // c := c (x - x_k) + d_k from the innermost term out, c holding the
    // powers 0 ... n - 2 - k.
    std::vector<Rational> c(n);
    for (std::size_t k = n; k-- > 0;) {
        const Rational& xk = nodes[k].X;
        // Runs downwards so that c[p - 1] still holds the previous round's value. Nodes 0, 1, 3
        // with newton 0, 1, 1 give c = 0, 0, 1, which is x squared.
        for (std::size_t p = n - 1 - k; p > 0; --p)
            c[p] = c[p - 1] - xk * c[p];
        c[0] = newton[k] - xk * c[0];
    }
    return c;
}

Rational RationalOfDouble(double value) {
    // Infinities and NaN also become 0, so a caller that must tell them apart has to test
    // beforehand.
    if (!std::isfinite(value) || value == 0.0)
        return Rational(0);
    int exponent = 0;
    const double fraction = std::frexp(value, &exponent); // 0.5 <= |fraction| < 1
    // A double carries at most 53 significant bits, so the scaled fraction is whole and the cast
    // loses nothing. For 1.5 it is 0.75 * 2^53 with exponent 1 - 53 = -52, giving exactly 3/2.
    const auto significand = static_cast<std::int64_t>(std::ldexp(fraction, 53));
    exponent -= 53;
    Rational exact = Rational(Integer(significand));
    const Integer power = Integer(1) << static_cast<unsigned>(std::abs(exponent));
    if (exponent >= 0)
        exact *= Rational(power);
    else
        exact /= Rational(power);
    return exact;
}

std::vector<Vertex> InDrawingOrder(std::span<const Vertex> vertices) {
    std::vector<Vertex> sorted(vertices.begin(), vertices.end());
    std::stable_sort(sorted.begin(), sorted.end(),
                     [](const Vertex& a, const Vertex& b) { return a.X < b.X; });
    return sorted;
}

} // namespace kurvano
