/*
 * Checks the exact formula writers against one another and against texts worked out by hand. A set
 * of vertices is written as a formula, the text is parsed and evaluated in rationals, and the
 * result must equal the interpolating polynomial exactly, so no tolerance appears. Vertex order
 * matters: the Newton form and the divided differences follow the order given, so some sets are
 * deliberately unsorted. In the mathematical orientation expected values are flipped to
 * MathematicalTop minus the ordinate.
 */
#include "curve/RandomVertices.h"
#include "exact/DividedDifferences.h"
#include "exact/ExactPolynomial.h"
#include "exact/Formula.h"
#include "exact/FormulaForms.h"
#include "exact/WrittenPolynomial.h"

#include <cstdint>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace kurvano {
namespace {

// The name serves only to tell in a failure message which set was being checked.
struct VertexSet {
    const char* name;
    std::vector<Vertex> vertices;
};

// One, two and ten vertices, sets out of x order, and ordinates far beyond
// the field (the forms are exact, whatever the plot shows).
const std::vector<VertexSet>& Sets() {
    // Abscissae within a set must be distinct, since the forms divide by their differences. The
    // lowest 32-bit integer is spelled -2147483647 - 1 because 2147483648, taken before its sign,
    // does not fit in an int.
    static const std::vector<VertexSet> sets = {
        {"one vertex", {{133, 80}}},
        {"two vertices", {{100, 50}, {400, 280}}},
        {"the arch, out of order", {{133, 200}, {50, 100}, {312, 150}}},
        {"on a line: higher coefficients zero", {{10, 10}, {20, 20}, {30, 30}, {40, 40}}},
        {"ten alternating",
         {{10, 280},
          {53, 10},
          {97, 280},
          {140, 10},
          {184, 280},
          {227, 10},
          {271, 280},
          {314, 10},
          {358, 280},
          {400, 10}}},
        {"large ordinates",
         {{10, 2147483647}, {19, -2147483647 - 1}, {200, 0}, {391, 2147483647}, {400, -5}}},
        {"a zero ordinate and a negative abscissa", {{-20, 0}, {0, 7}, {30, 0}}},
    };
    return sets;
}

// The polynomial written in one form, read back at x.
Rational ValueOfForm(const std::vector<Vertex>& vertices, FormulaForm form, Orientation orientation,
                     const Rational& x) {
    const std::string text = WrittenFormula(vertices, form, orientation);
    test::WrittenPolynomial written(text);
    // An exception from At becomes a recorded failure that shows the formula text. ADD_FAILURE is
    // used because the fatal macros cannot appear in a function that returns a value; the zero
    // only lets the caller go on to its remaining points.
    try {
        return written.At(x);
    } catch (const std::exception& error) {
        ADD_FAILURE() << text << ": " << error.what();
        return Rational(0);
    }
}

// A form missing from this list is not read back by the test below.
constexpr FormulaForm AllForms[] = {FormulaForm::Expanded, FormulaForm::Lagrange,
                                    FormulaForm::Newton};
constexpr Orientation BothOrientations[] = {Orientation::Screen, Orientation::Mathematical};

// Every form, read back, is the interpolating polynomial: it takes the
// vertices' ordinates at their abscissae and the expanded coefficients' values
// everywhere else. Each form's degree is below n by construction, so agreeing
// at 2n points (n of them off the nodes) means the same polynomial.
TEST(FormulaForms, EveryFormIsTheSamePolynomial) {
    for (const VertexSet& set : Sets()) {
        const std::vector<Rational> coefficients = InterpolatingCoefficients(set.vertices);
        for (const Orientation orientation : BothOrientations) {
            for (const FormulaForm form : AllForms) {
                SCOPED_TRACE(std::string(set.name) + ", " + FormulaFormName(form) + ", " +
                             OrientationName(orientation));
                for (const Vertex& v : set.vertices) {
                    // The outer Rational gives both arms of the conditional the same type even
                    // where the library's subtraction yields an expression object. With
                    // MathematicalTop at 289, an ordinate of 80 becomes 209.
                    const Rational expected =
                        orientation == Orientation::Screen
                            ? Rational(v.Y)
                            : Rational(Rational(MathematicalTop) - Rational(v.Y));
                    EXPECT_EQ(ValueOfForm(set.vertices, form, orientation, v.X), expected);
                }
                for (std::size_t k = 0; k < set.vertices.size(); ++k) {
                    // Abscissae are whole numbers, so adding 1/3 can never land on a node, and
                    // distinct abscissae give n distinct extra points.
                    const Rational x = Rational(set.vertices[k].X) + Rational(1, 3);
                    Rational expected = PolynomialValue(coefficients, x);
                    if (orientation == Orientation::Mathematical)
                        expected = Rational(MathematicalTop) - expected;
                    EXPECT_EQ(ValueOfForm(set.vertices, form, orientation, x), expected);
                }
            }
        }
    }
}

TEST(FormulaForms, ExpandedOnScreenIsTheFormulaOfTheCommandLine) {
    for (const VertexSet& set : Sets())
        EXPECT_EQ(WrittenFormula(set.vertices, FormulaForm::Expanded, Orientation::Screen),
                  ExactFormula(set.vertices).Written)
            << set.name;
    PlotState state;
    GeneratorSeed seed{4321};
    for (int round = 0; round < 200; ++round) {
        // The count cycles from 1 to MaxVertices: round 0 draws one vertex, round 1 two, and after
        // MaxVertices rounds it starts again.
        Losuj(state, seed, 1 + round % MaxVertices);
        // The span covers only the filled front of the table and must be taken after Losuj, which
        // sets the count.
        const std::span<const Vertex> vertices(state.VertexTable.data(), state.VertexCount);
        ASSERT_EQ(WrittenFormula(vertices, FormulaForm::Expanded, Orientation::Screen),
                  ExactFormula(vertices).Written)
            << "round " << round;
    }
}

TEST(FormulaForms, HandCheckedTexts) {
    struct Case {
        std::vector<Vertex> vertices;
        FormulaForm form;
        Orientation orientation;
        const char* text;
        const char* latex;
    };
    // Here the arch is in ascending order, which fixes the Newton text: the first vertex gives the
    // constant 100, and the next coefficient is (200 - 100)/(133 - 50) = 100/83.
    const std::vector<Vertex> arch{{50, 100}, {133, 200}, {312, 150}};
    // The short cases pin the edges of the writing: a coefficient of one is not printed, zero
    // terms are dropped, a polynomial with no terms left is written as 0, and a single vertex has
    // no Lagrange factors, leaving 289 - 80 = 209.
    const Case cases[] = {
        {arch, FormulaForm::Expanded, Orientation::Screen,
         "p(x) = -11025x^2/1946267 + 4362475x/1946267 + 4065450/1946267",
         "p(x) = -\\frac{11025}{1946267}x^{2} + \\frac{4362475}{1946267}x + "
         "\\frac{4065450}{1946267}"},
        {arch, FormulaForm::Lagrange, Orientation::Screen,
         "p(x) = 100(x - 133)(x - 312)/((50 - 133)(50 - 312)) + "
         "200(x - 50)(x - 312)/((133 - 50)(133 - 312)) + "
         "150(x - 50)(x - 133)/((312 - 50)(312 - 133))",
         "p(x) = 100\\cdot\\frac{(x-133)(x-312)}{(50-133)(50-312)} + "
         "200\\cdot\\frac{(x-50)(x-312)}{(133-50)(133-312)} + "
         "150\\cdot\\frac{(x-50)(x-133)}{(312-50)(312-133)}"},
        {arch, FormulaForm::Newton, Orientation::Screen,
         "p(x) = 100 + 100(x - 50)/83 - 11025(x - 50)(x - 133)/1946267",
         "p(x) = 100 + \\frac{100}{83}(x-50) - \\frac{11025}{1946267}(x-50)(x-133)"},
        // Upwards the arch is a valley: 289 - p(x).
        {arch, FormulaForm::Newton, Orientation::Mathematical,
         "p(x) = 189 - 100(x - 50)/83 + 11025(x - 50)(x - 133)/1946267",
         "p(x) = 189 - \\frac{100}{83}(x-50) + \\frac{11025}{1946267}(x-50)(x-133)"},
        {{{100, 50}, {400, 280}},
         FormulaForm::Lagrange,
         Orientation::Screen,
         "p(x) = 50(x - 400)/(100 - 400) + 280(x - 100)/(400 - 100)",
         "p(x) = 50\\cdot\\frac{(x-400)}{(100-400)} + 280\\cdot\\frac{(x-100)}{(400-100)}"},
        {{{133, 80}}, FormulaForm::Lagrange, Orientation::Mathematical, "p(x) = 209", "p(x) = 209"},
        {{{10, 10}, {20, 20}, {30, 30}},
         FormulaForm::Newton,
         Orientation::Screen,
         "p(x) = 10 + (x - 10)",
         "p(x) = 10 + (x-10)"},
        {{{10, 289}, {20, 289}},
         FormulaForm::Newton,
         Orientation::Mathematical,
         "p(x) = 0",
         "p(x) = 0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(WrittenFormula(c.vertices, c.form, c.orientation), c.text);
        EXPECT_EQ(FormulaLatex(c.vertices, c.form, c.orientation), c.latex);
    }
}

// The Newton form's coefficients are the divided differences' top edge, and
// the table's last column is the leading coefficient of the expansion.
TEST(DividedDifferences, TopEdgeIsTheNewtonForm) {
    for (const VertexSet& set : Sets()) {
        SCOPED_TRACE(set.name);
        const DividedDifferenceTable table = DividedDifferences(set.vertices, Orientation::Screen);
        const std::size_t n = set.vertices.size();
        // Fatal, because the loop below indexes Columns up to n - 1.
        ASSERT_EQ(table.Columns.size(), n);
        for (std::size_t j = 0; j < n; ++j)
            EXPECT_EQ(table.Columns[j].size(), n - j);
        // c_0 + c_1 (x - x_0) + ... at x, with the top edge as c.
        const std::vector<Rational> top = table.NewtonCoefficients();
        const std::vector<Rational> coefficients = InterpolatingCoefficients(set.vertices);
        // 7/2 is no whole number and so no node; at a node the later products would vanish and
        // hide wrong coefficients.
        const Rational x(7, 2);
        Rational value = 0;
        Rational product = 1;
        // The product is extended after its use, so at step k it holds the factors of the vertices
        // before k. For (100, 50) and (400, 280) this gives 50 + 23/30 * (7/2 - 100) = -1439/60.
        for (std::size_t k = 0; k < n; ++k) {
            value += top[k] * product;
            product *= x - set.vertices[k].X;
        }
        EXPECT_EQ(value, PolynomialValue(coefficients, x));
        // Only the last Newton product reaches degree n - 1, and its leading factor is 1. Zero
        // coefficients are kept, so the set on a line compares 0 with 0.
        EXPECT_EQ(top.back(), coefficients.back());
    }
}

TEST(DividedDifferences, ListingOfTheArch) {
    const std::vector<Vertex> arch{{50, 100}, {133, 200}, {312, 150}};
    // Each row starts at its own vertex and shortens downwards. The last entry of the first row is
    // (-50/179 - 100/83)/(312 - 50) = -11025/1946267.
    EXPECT_EQ(DividedDifferenceListing(DividedDifferences(arch, Orientation::Screen)),
              "x\tf[i]\tf[i..i+1]\tf[i..i+2]\n"
              "50\t100\t100/83\t-11025/1946267\n"
              "133\t200\t-50/179\n"
              "312\t150\n");
    // Flipping turns 100 into 289 - 100 = 189, but the 289 cancels in every difference, so the
    // later columns merely change sign.
    EXPECT_EQ(DividedDifferenceListing(DividedDifferences(arch, Orientation::Mathematical)),
              "x\tf[i]\tf[i..i+1]\tf[i..i+2]\n"
              "50\t189\t-100/83\t11025/1946267\n"
              "133\t89\t50/179\n"
              "312\t139\n");
}

} // namespace
} // namespace kurvano
