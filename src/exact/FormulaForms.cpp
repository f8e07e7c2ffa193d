/*
 * Builds the polynomial as a list of typeset terms and spells such lists as text or LaTeX. The
 * vertices first become exact nodes in the chosen orientation; one of three builders then turns
 * the nodes into terms, each with its sign held apart from its digits. Spelled joins the terms for
 * both notations, so the notations can differ only in how Product and TermBody write a single
 * term. Nothing is kept between calls.
 */
#include "exact/FormulaForms.h"

#include "exact/ExactNodes.h"
#include "exact/Rational.h"

#include <cstddef>

// Every form is made once as its terms (FormulaTerms), and spelled from them
// as plain text or LaTeX; a front end sets the same terms as fractions.

namespace kurvano {

namespace {

// Writes the numerator alone, so the argument must be a whole number; a fraction would lose its
// denominator without notice. A minus sign is kept.
std::string Digits(const Rational& integral) {
    return DecimalDigits(Numerator(integral));
}

// "(x - 133)"; a negative abscissa reads "(x + 5)".
TypesetFactor Offset(const Rational& abscissa) {
    // Subtracting a negative abscissa becomes adding its magnitude. Zero counts as not negative
    // and reads "(x - 0)".
    const bool negative = Sign(abscissa) < 0;
    return {"(x" + std::string(negative ? " + " : " - ") + Digits(Abs(abscissa)) + ")", 1};
}

// "(50 - 133)": a difference of two abscissae as it stands.
TypesetFactor Difference(const Rational& from, const Rational& to) {
    // Negative operands get their own parentheses, so -5 and 3 give "((-5) - 3)" rather than two
    // signs in a row.
    const std::string left = Sign(from) < 0 ? "(" + Digits(from) + ")" : Digits(from);
    const std::string right = Sign(to) < 0 ? "(" + Digits(to) + ")" : Digits(to);
    return {"(" + left + " - " + right + ")", 1};
}

// Splits a coefficient into sign, numerator digits and denominator digits. An empty Denominator
// stands for 1, and TermBody relies on that to leave out the fraction. A zero would get the sign
// +1, but both callers skip zeros first.
TypesetTerm CoefficientTerm(const Rational& c, std::vector<TypesetFactor> factors) {
    TypesetTerm term;
    term.Sign = Sign(c) < 0 ? -1 : 1;
    term.Numerator = DecimalDigits(Numerator(Abs(c)));
    if (Denominator(c) != 1)
        term.Denominator = DecimalDigits(Denominator(c));
    term.Factors = std::move(factors);
    return term;
}

// Column j starts with f[x_0 ... x_j], so the front entries of the columns are the Newton
// coefficients in order.
std::vector<Rational> NewtonCoefficients(std::span<const ExactNode> nodes) {
    std::vector<Rational> newton;
    for (const std::vector<Rational>& column : DividedDifferenceColumns(nodes))
        newton.push_back(column.front());
    return newton;
}

// Gets the power coefficients by way of the Newton form and walks them from the highest power
// down. The constant term gets no factor at all, which is how TermBody knows to print its number
// even when it is 1.
std::vector<TypesetTerm> ExpandedTerms(std::span<const ExactNode> nodes) {
    const std::vector<Rational> coefficients = ExpandNewtonForm(nodes, NewtonCoefficients(nodes));
    std::vector<TypesetTerm> terms;
    for (std::size_t k = coefficients.size(); k-- > 0;) {
        if (Sign(coefficients[k]) == 0)
            continue;
        std::vector<TypesetFactor> power;
        if (k > 0)
            power.push_back({"x", static_cast<int>(k)});
        terms.push_back(CoefficientTerm(coefficients[k], std::move(power)));
    }
    return terms;
}

// y_i l_i(x) with l_i = prod_(j != i) (x - x_j) / prod_(j != i) (x_i - x_j),
// every factor as it stands, so that a reader sees where each one comes from;
// zero ordinates too, one term a vertex.
std::vector<TypesetTerm> LagrangeTerms(std::span<const ExactNode> nodes) {
    std::vector<TypesetTerm> terms;
    for (std::size_t i = 0; i < nodes.size(); ++i) {
        TypesetTerm term;
        // Sign is that of the ordinate only. The differences below keep their own signs, so a term
        // with Sign +1 can still have a negative value.
        term.Sign = Sign(nodes[i].Y) < 0 ? -1 : 1;
        term.Numerator = Digits(Abs(nodes[i].Y));
        for (std::size_t j = 0; j < nodes.size(); ++j) {
            if (j == i)
                continue;
            term.Factors.push_back(Offset(nodes[j].X));
            term.Below.push_back(Difference(nodes[i].X, nodes[j].X));
        }
        terms.push_back(std::move(term));
    }
    return terms;
}

// c_0 + c_1 (x - x_0) + c_2 (x - x_0)(x - x_1) + ... with c_k = f[x_0 ... x_k],
// zero coefficients left out.
std::vector<TypesetTerm> NewtonTerms(std::span<const ExactNode> nodes) {
    const std::vector<Rational> newton = NewtonCoefficients(nodes);
    std::vector<TypesetTerm> terms;
    std::vector<TypesetFactor> product;
    for (std::size_t k = 0; k < newton.size(); ++k) {
        if (Sign(newton[k]) != 0)
            terms.push_back(CoefficientTerm(newton[k], product));
        // The factor is added after the term is made, so c_k is multiplied by (x - x_0) ... (x -
        // x_(k-1)) only. It is added even when c_k is zero, since every later term needs it; for
        // the same reason the term above takes a copy of the product.
        product.push_back(Offset(nodes[k].X));
    }
    return terms;
}

// ---- Spelling.

enum class Spelling { Text, Latex };

// Writes the factors side by side without a multiplication sign; an exponent of 1 is left out, and
// an empty list gives an empty string, which TermBody reads as a constant term.
std::string Product(const std::vector<TypesetFactor>& factors, Spelling spelling) {
    std::string product;
    for (const TypesetFactor& factor : factors) {
        std::string base = factor.Base;
        if (spelling == Spelling::Latex) {
            std::string tight; // "(x-133)": LaTeX sets its own spaces
            for (const char c : base)
                if (c != ' ')
                    tight += c;
            base = tight;
        }
        product += base;
        if (factor.Power != 1)
            product += spelling == Spelling::Text ? "^" + std::to_string(factor.Power)
                                                  : "^{" + std::to_string(factor.Power) + "}";
    }
    return product;
}

// "7x/9", "x^2/270", "100/3", "x", "100(x - 133)/((50 - 133)(50 - 312))" in
// text; "\frac{7}{9}x", "x^{2}", "100\cdot\frac{(x-133)}{(50-133)}" in LaTeX.
std::string TermBody(const TypesetTerm& term, Spelling spelling) {
    const std::string above = Product(term.Factors, spelling);
    // Only Lagrange terms over two or more vertices have factors below. Their numerator is always
    // written, even 0 or 1, as in "1(x - 133)/(50 - 133)". With a single vertex both lists are
    // empty and the term falls through to the plain number.
    if (!term.Below.empty()) {
        const std::string below = Product(term.Below, spelling);
        if (spelling == Spelling::Latex)
            return term.Numerator + "\\cdot\\frac{" + above + "}{" + below + "}";
        // One difference stands alone; several are grouped.
        return term.Numerator + above + "/" + (term.Below.size() == 1 ? below : "(" + below + ")");
    }
    // A leading 1 may go only if factors follow it. The LaTeX fraction returns before this
    // matters, because "\frac{1}{3}x" needs its numerator.
    const bool unit = term.Numerator == "1" && !above.empty();
    if (spelling == Spelling::Latex && !term.Denominator.empty())
        return "\\frac{" + term.Numerator + "}{" + term.Denominator + "}" + above;
    std::string body = unit ? "" : term.Numerator;
    body += above;
    if (!term.Denominator.empty())
        body += "/" + term.Denominator;
    return body;
}

// An empty list reads "p(x) = 0". Lagrange's form keeps its zero ordinates, so with vertices
// present it spells out its zero terms instead of reaching this case.
std::string Spelled(std::span<const TypesetTerm> terms, Spelling spelling) {
    std::string sum;
    for (const TypesetTerm& term : terms) {
        if (!sum.empty())
            sum += term.Sign < 0 ? " - " : " + ";
        else if (term.Sign < 0)
            sum += '-';
        sum += TermBody(term, spelling);
    }
    return "p(x) = " + (sum.empty() ? std::string("0") : sum);
}

} // namespace

// The order of the vertices is kept: it decides the sequence of Lagrange's terms and the
// coefficients and factors of Newton's, while the expanded form comes out the same for any order.
std::vector<TypesetTerm> FormulaTerms(std::span<const Vertex> vertices, FormulaForm form,
                                      Orientation orientation) {
    const std::vector<ExactNode> nodes = ExactNodes(vertices, orientation);
    switch (form) {
    case FormulaForm::Lagrange:
        return LagrangeTerms(nodes);
    case FormulaForm::Newton:
        return NewtonTerms(nodes);
    // Expanded leaves the switch for the return below it, so the function returns terms whatever
    // value the form holds.
    case FormulaForm::Expanded:
        break;
    }
    return ExpandedTerms(nodes);
}

std::string WrittenFormula(std::span<const Vertex> vertices, FormulaForm form,
                           Orientation orientation) {
    // Works the terms out anew on each call; a caller that needs both notations can call
    // FormulaTerms once and spell the list twice.
    return Spelled(FormulaTerms(vertices, form, orientation), Spelling::Text);
}

std::string FormulaLatex(std::span<const Vertex> vertices, FormulaForm form,
                         Orientation orientation) {
    return Spelled(FormulaTerms(vertices, form, orientation), Spelling::Latex);
}

std::string WrittenTerms(std::span<const TypesetTerm> terms) {
    return Spelled(terms, Spelling::Text);
}

std::string LatexTerms(std::span<const TypesetTerm> terms) {
    return Spelled(terms, Spelling::Latex);
}

// The result points to a string literal, so it stays valid and must not be freed.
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
