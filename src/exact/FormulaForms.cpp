#include "exact/FormulaForms.h"

#include "exact/ExactNodes.h"
#include "exact/Rational.h"

#include <cstddef>

namespace kurvano {

namespace {

// How one form is spelled: plain text or LaTeX.
enum class Spelling { Text, Latex };

std::string Digits(const Integer& value) {
    return DecimalDigits(value);
}

std::string Digits(const Rational& integral) {
    return DecimalDigits(Numerator(integral));
}

std::string PowerOfX(int power, Spelling spelling) {
    if (power == 0)
        return "";
    if (power == 1)
        return "x";
    return spelling == Spelling::Text ? "x^" + std::to_string(power)
                                      : "x^{" + std::to_string(power) + "}";
}

// "(x - 133)" or "(x-133)"; a negative abscissa reads "(x + 5)".
std::string Offset(const Rational& abscissa, Spelling spelling) {
    const bool negative = Sign(abscissa) < 0;
    const std::string sign =
        spelling == Spelling::Text ? (negative ? " + " : " - ") : (negative ? "+" : "-");
    return "(x" + sign + Digits(Abs(abscissa)) + ")";
}

// "(50 - 133)" or "(50-133)": a difference of two abscissae as it stands.
std::string Difference(const Rational& from, const Rational& to, Spelling spelling) {
    const std::string minus = spelling == Spelling::Text ? " - " : "-";
    const std::string left = Sign(from) < 0 ? "(" + Digits(from) + ")" : Digits(from);
    const std::string right = Sign(to) < 0 ? "(" + Digits(to) + ")" : Digits(to);
    return "(" + left + minus + right + ")";
}

// A term's magnitude and its factor: "7x/9", "x^2/270", "100/3", "x" in
// text; "\frac{7}{9}x", "x^{2}" in LaTeX. An empty factor stands for 1.
std::string ScaledFactor(const Rational& magnitude, const std::string& factor, Spelling spelling) {
    const Integer num = Numerator(magnitude);
    const Integer den = Denominator(magnitude);
    const bool unit = num == 1 && !factor.empty();
    if (spelling == Spelling::Text) {
        std::string body = unit ? "" : Digits(num);
        body += factor;
        if (den != 1)
            body += "/" + Digits(den);
        return body;
    }
    if (den != 1)
        return "\\frac{" + Digits(num) + "}{" + Digits(den) + "}" + factor;
    return (unit ? "" : Digits(num)) + factor;
}

// Appends one signed term to a sum: "-t" first, then " + t" or " - t".
void AppendTerm(std::string& sum, int sign, const std::string& body) {
    if (!sum.empty())
        sum += sign < 0 ? " - " : " + ";
    else if (sign < 0)
        sum += '-';
    sum += body;
}

std::string Finished(const std::string& sum) {
    return "p(x) = " + (sum.empty() ? std::string("0") : sum);
}

std::string ExpandedForm(std::span<const ExactNode> nodes, Spelling spelling) {
    const std::vector<std::vector<Rational>> columns = DividedDifferenceColumns(nodes);
    std::vector<Rational> newton;
    for (const std::vector<Rational>& column : columns)
        newton.push_back(column.front());
    const std::vector<Rational> coefficients = ExpandNewtonForm(nodes, newton);
    std::string sum;
    for (std::size_t k = coefficients.size(); k-- > 0;) {
        const Rational& c = coefficients[k];
        if (Sign(c) != 0)
            AppendTerm(sum, Sign(c),
                       ScaledFactor(Abs(c), PowerOfX(static_cast<int>(k), spelling), spelling));
    }
    return Finished(sum);
}

// y_i l_i(x) with l_i = prod_(j != i) (x - x_j) / prod_(j != i) (x_i - x_j),
// every factor as it stands, so that a reader sees where each one comes from.
std::string LagrangeForm(std::span<const ExactNode> nodes, Spelling spelling) {
    std::string sum;
    for (std::size_t i = 0; i < nodes.size(); ++i) {
        std::string numerator;
        std::string denominator;
        for (std::size_t j = 0; j < nodes.size(); ++j) {
            if (j == i)
                continue;
            numerator += Offset(nodes[j].X, spelling);
            denominator += Difference(nodes[i].X, nodes[j].X, spelling);
        }
        const Rational& y = nodes[i].Y;
        std::string body = Digits(Abs(y));
        if (!numerator.empty()) {
            if (spelling == Spelling::Text) {
                // One difference stands alone; several are grouped.
                const bool single = nodes.size() == 2;
                body += numerator + "/" + (single ? denominator : "(" + denominator + ")");
            } else {
                body += "\\cdot\\frac{" + numerator + "}{" + denominator + "}";
            }
        }
        AppendTerm(sum, Sign(y) < 0 ? -1 : 1, body);
    }
    return Finished(sum);
}

// c_0 + c_1 (x - x_0) + c_2 (x - x_0)(x - x_1) + ... with c_k = f[x_0 ... x_k].
std::string NewtonForm(std::span<const ExactNode> nodes, Spelling spelling) {
    const std::vector<std::vector<Rational>> columns = DividedDifferenceColumns(nodes);
    std::string sum;
    std::string product;
    for (std::size_t k = 0; k < columns.size(); ++k) {
        const Rational& c = columns[k].front();
        if (Sign(c) != 0)
            AppendTerm(sum, Sign(c), ScaledFactor(Abs(c), product, spelling));
        product += Offset(nodes[k].X, spelling);
    }
    return Finished(sum);
}

std::string Written(std::span<const Vertex> vertices, FormulaForm form, Orientation orientation,
                    Spelling spelling) {
    const std::vector<ExactNode> nodes = ExactNodes(vertices, orientation);
    switch (form) {
    case FormulaForm::Lagrange:
        return LagrangeForm(nodes, spelling);
    case FormulaForm::Newton:
        return NewtonForm(nodes, spelling);
    case FormulaForm::Expanded:
        break;
    }
    return ExpandedForm(nodes, spelling);
}

} // namespace

std::string WrittenFormula(std::span<const Vertex> vertices, FormulaForm form,
                           Orientation orientation) {
    return Written(vertices, form, orientation, Spelling::Text);
}

std::string FormulaLatex(std::span<const Vertex> vertices, FormulaForm form,
                         Orientation orientation) {
    return Written(vertices, form, orientation, Spelling::Latex);
}

const char* FormulaFormName(FormulaForm form) {
    switch (form) {
    case FormulaForm::Lagrange:
        return "lagrange";
    case FormulaForm::Newton:
        return "newton";
    case FormulaForm::Expanded:
        break;
    }
    return "expanded";
}

const char* OrientationName(Orientation orientation) {
    return orientation == Orientation::Mathematical ? "math" : "screen";
}

} // namespace kurvano
