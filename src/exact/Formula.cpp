/*
 * Turns the exact coefficients of the interpolating polynomial into text. ExactFormula computes
 * them once and keeps both a table of terms and the one-line sum in a Formula; the listing and the
 * comment block are then put together from those strings, with no further arithmetic. Coefficients
 * are indexed by power, so the loops over them run backwards to put the highest power first.
 */
#include "exact/Formula.h"

#include "exact/ExactPolynomial.h"
#include "exact/RationalText.h"

namespace kurvano {

namespace {

std::string PowerOfX(int power) {
    if (power == 0)
        return "";
    if (power == 1)
        return "x";
    std::string text = "x^";
    text += std::to_string(power);
    return text;
}

// One term without its sign: "7x/9", "x^2/270", "100/3", "x".
std::string TermBody(const Rational& magnitude, int power) {
    const Integer num = Numerator(magnitude);
    const Integer den = Denominator(magnitude);
    // A numerator of 1 is dropped only when an x follows: 1/270 at power 2 gives "x^2/270", but
    // 1/3 at power 0 must stay "1/3".
    std::string body = power > 0 && num == 1 ? "" : DecimalDigits(num);
    body += PowerOfX(power);
    if (den != 1) {
        body += '/';
        body += DecimalDigits(den);
    }
    return body;
}

std::string WrittenForm(const std::vector<Rational>& coefficients) {
    std::string sum;
    for (std::size_t k = coefficients.size(); k-- > 0;) {
        const Rational& c = coefficients[k];
        const int sign = Sign(c);
        if (sign == 0)
            continue;
        // The first term written carries a bare minus or nothing, later ones a spaced sign; the
        // magnitude goes to TermBody so that no sign appears twice.
        if (!sum.empty())
            sum += sign < 0 ? " - " : " + ";
        else if (sign < 0)
            sum += '-';
        sum += TermBody(Abs(c), static_cast<int>(k));
    }
    std::string written = "p(x) = ";
    written += sum.empty() ? "0" : sum;
    return written;
}

} // namespace

Formula ExactFormula(std::span<const Vertex> vertices) {
    const std::vector<Rational> coefficients = InterpolatingCoefficients(vertices);
    Formula formula;
    for (std::size_t k = coefficients.size(); k-- > 0;) {
        formula.Terms.push_back(
            {static_cast<int>(k), ExactText(coefficients[k]), DecimalText(coefficients[k])});
    }
    formula.Written = WrittenForm(coefficients);
    return formula;
}

std::string FormulaListing(const Formula& formula) {
    std::string listing;
    for (const FormulaTerm& term : formula.Terms) {
        listing +=
            "x^" + std::to_string(term.Power) + "\t" + term.Exact + "\t" + term.Decimal + "\n";
    }
    return listing + formula.Written + "\n";
}

// The written form is "p(x) = t1 + t2 - t3 ...", its term bodies without
// spaces: a sign and its term stay together on one line.
std::string FormulaComment(const Formula& formula) {
    std::string comment;
    for (const FormulaTerm& term : formula.Terms)
        comment +=
            "# x^" + std::to_string(term.Power) + "\t" + term.Exact + "\t" + term.Decimal + "\n";

    const std::string& written = formula.Written;
    const std::string firstPrefix = "# ";
    const std::string nextPrefix = "#     ";
    std::string line = firstPrefix;
    std::size_t at = 0;
    bool first = true;
    while (at < written.size()) {
        // The first piece runs to the end of the first term ("p(x) = -x/3"),
        // every later one is a sign and a term ("+ 7x/9").
        std::size_t end = written.find(' ', at);
        // In "p(x) = -x/3 + 7x/9" the first search starts after "= " and stops behind "-x/3";
        // later searches skip the space after the sign, so "+ 7x/9" stays whole.
        if (first)
            end = written.find(' ', written.find("= ") + 2);
        else if (end != std::string::npos)
            end = written.find(' ', end + 1);
        if (end == std::string::npos)
            end = written.size();
        const std::string piece = written.substr(at, end - at);
        // The extra 1 is the joining space. A line of exactly 80 bytes is kept, the LF not
        // counted.
        if (!first && line.size() + 1 + piece.size() > FormulaCommentWidth) {
            comment += line + "\n";
            line = nextPrefix + piece;
        } else {
            line += (first ? "" : " ") + piece;
        }
        first = false;
        // Steps over the space between pieces; after the last piece it lies past the end and stops
        // the loop.
        at = end + 1;
    }
    return comment + line + "\n";
}

} // namespace kurvano
