#include "exact/ExactPolynomial.h"

#include <cstddef>

// Both kinds of Rational keep every result of their operations reduced, so
// the coefficients come out as reduced fractions without further work.

namespace kurvano {

std::vector<Rational> InterpolatingCoefficients(std::span<const Vertex> vertices) {
    const std::size_t n = vertices.size();
    // Divided differences in place: after step j, d[i] = f[x_(i-j) ... x_i].
    std::vector<Rational> d(n);
    for (std::size_t i = 0; i < n; ++i)
        d[i] = vertices[i].Y;
    for (std::size_t j = 1; j < n; ++j) {
        for (std::size_t i = n - 1; i >= j; --i)
            d[i] = (d[i] - d[i - 1]) / Rational(vertices[i].X - vertices[i - j].X);
    }

    // Expand the Newton form d_0 + (x - x_0)(d_1 + (x - x_1)(d_2 + ...)) from
    // the inside out into powers of x.
    std::vector<Rational> c(n);
    for (std::size_t k = n; k-- > 0;) {
        // c := c * (x - x_k) + d_k, c holding the powers 0 ... n - 2 - k.
        const Rational xk = vertices[k].X;
        for (std::size_t p = n - 1 - k; p > 0; --p)
            c[p] = c[p - 1] - xk * c[p];
        c[0] = d[k] - xk * c[0];
    }
    return c;
}

Rational PolynomialValue(std::span<const Rational> coefficients, const Rational& x) {
    Rational value = 0;
    for (std::size_t k = coefficients.size(); k-- > 0;)
        value = value * x + coefficients[k];
    return value;
}

} // namespace kurvano
