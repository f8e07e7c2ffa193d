#include "curve/CurveSampler.h"
#include "curve/DoubleBits.h"
#include "curve/Interpolation.h"
#include "curve/RandomVertices.h"
#include "curve/SampleEvaluation.h"
#include "exact/ExactNodes.h"
#include "exact/ExactPolynomial.h"
#include "exact/LagrangeBasisValues.h"
#include "exact/NevilleTableau.h"
#include "exact/RationalText.h"

#include <cstdint>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace kurvano {
namespace {

const std::vector<Vertex> Arch{{50, 100}, {133, 200}, {312, 150}};
const std::vector<Vertex> Ten{{10, 280}, {53, 10},   {97, 280}, {140, 10},  {184, 280},
                              {227, 10}, {271, 280}, {314, 10}, {358, 280}, {400, 10}};
const std::vector<Vertex> Large{
    {10, 2147483647}, {19, -2147483647 - 1}, {200, 0}, {391, 2147483647}, {400, -5}};

Rational ExactValue(const std::vector<Vertex>& vertices, std::int32_t x) {
    return PolynomialValue(InterpolatingCoefficients(vertices), Rational(x));
}

// The recurrence's entries are the interpolants of their own nodes: P_(i..j)
// is the polynomial through vertices i ... j, whose value the exact library
// computes another way. The last one is the curve's value.
TEST(NevilleTableau, EveryEntryIsTheInterpolantOfItsNodes) {
    for (const std::vector<Vertex>* set : {&Arch, &Ten, &Large}) {
        for (const std::int32_t x : {0, 10, 77, 133, 205, 409}) {
            const NevilleTableau tableau = NevilleTableauAt(*set, x, Orientation::Screen);
            ASSERT_EQ(tableau.Columns.size(), set->size());
            for (const auto& column : tableau.Columns) {
                for (const NevilleEntry& entry : column) {
                    const std::vector<Vertex> nodes(tableau.Vertices.begin() + entry.First,
                                                    tableau.Vertices.begin() + entry.Last + 1);
                    EXPECT_EQ(entry.Exact, ExactValue(nodes, x))
                        << "x " << x << " P[" << entry.First << ".." << entry.Last << "]";
                }
            }
            EXPECT_EQ(tableau.Result().Exact, ExactValue(*set, x)) << "x " << x;
        }
    }
}

TEST(NevilleTableau, MathematicalEntriesAreTheScreenOnesTurnedUpsideDown) {
    const NevilleTableau screen = NevilleTableauAt(Arch, 200, Orientation::Screen);
    const NevilleTableau math = NevilleTableauAt(Arch, 200, Orientation::Mathematical);
    for (std::size_t k = 0; k < screen.Columns.size(); ++k) {
        for (std::size_t i = 0; i < screen.Columns[k].size(); ++i) {
            const NevilleEntry& s = screen.Columns[k][i];
            const NevilleEntry& m = math.Columns[k][i];
            EXPECT_EQ(m.Exact, Rational(MathematicalTop) - s.Exact);
            EXPECT_EQ(m.DrawnExact, Rational(MathematicalTop) - s.DrawnExact);
            EXPECT_EQ(testing::BitsOf(m.Drawn), testing::BitsOf(s.Drawn));
        }
    }
    EXPECT_EQ(math.DrawnRow(), MathematicalTop - screen.DrawnRow());
}

// The tableau's last drawn value is the sampler's value for that column, bit
// for bit, and its row is the polyline's point there: over seeded sets and
// every column the sampler evaluates at step 1.
TEST(NevilleTableau, DrawnValueIsTheSamplersBitForBit) {
    PlotState state;
    GeneratorSeed seed{2024};
    for (int round = 0; round < 40; ++round) {
        Losuj(state, seed, 1 + round % MaxVertices);
        NevilleTable neville;
        NewtonTable newton;
        CurvePolyline polyline;
        SampleCurve(state, neville, newton, polyline, MethodNeville, 1);
        const std::vector<Vertex> vertices(state.VertexTable.begin(),
                                           state.VertexTable.begin() + state.VertexCount);
        for (const Vertex& point : polyline.Points) {
            if (point.X == 0)
                break;
            if (VertexInColumn(state, point.X, state.VertexCount) != 0 &&
                state.Entry(VertexInColumn(state, point.X, state.VertexCount)).X == point.X)
                continue; // a vertex's own point: the sampler evaluates nothing there
            const NevilleTableau tableau = NevilleTableauAt(vertices, point.X, Orientation::Screen);
            double sampled = 0.0;
            EvaluateSamples(state, SampleMethod::Neville, &point.X, 1, &sampled);
            ASSERT_EQ(testing::BitsOf(tableau.Result().Drawn), testing::BitsOf(sampled))
                << "round " << round << " x " << point.X;
            ASSERT_EQ(tableau.DrawnRow(), point.Y) << "round " << round << " x " << point.X;
            ASSERT_EQ(tableau.Result().DrawnExact, RationalOfDouble(sampled));
            // The quick text of the drawn value is that of its exact value.
            ASSERT_EQ(DrawnText(tableau.Result(), Orientation::Screen),
                      DecimalText(RationalOfDouble(sampled)));
        }
    }
}

TEST(NevilleTableau, ListingOfTheArch) {
    EXPECT_EQ(NevilleListing(NevilleTableauAt(Arch, 100, Orientation::Screen)),
              "# Neville at x = 100, orientation screen\n"
              "entry\texact\tdecimal\t80-bit\n"
              "P[0]\t100\t100\t100\n"
              "P[1]\t200\t200\t200\n"
              "P[2]\t150\t150\t150\n"
              // The exact and the drawn values part in their 17th digit.
              "P[0..1]\t13300/83\t160.24096385542169\t160.24096385542168\n"
              "P[1..2]\t37450/179\t209.21787709497207\t209.21787709497207\n"
              "P[0..2]\t330062950/1946267\t169.58770302327481\t169.5877030232748\n"
              "p(100) = 330062950/1946267\trow 170\n");
}

TEST(LagrangeBasis, TheBasisSumsToOneAndTheTermsToTheCurve) {
    for (const std::vector<Vertex>* set : {&Arch, &Ten, &Large}) {
        for (const Orientation orientation : {Orientation::Screen, Orientation::Mathematical}) {
            for (const std::int32_t x : {0, 50, 133, 222, 409}) {
                const LagrangeBasisRow row = LagrangeBasisAt(*set, x, orientation);
                ASSERT_EQ(row.Values.size(), set->size());
                EXPECT_EQ(row.BasisSum, Rational(1));
                Rational expected = ExactValue(*set, x);
                if (orientation == Orientation::Mathematical)
                    expected = Rational(MathematicalTop) - expected;
                EXPECT_EQ(row.Value, expected) << "x " << x;
            }
        }
    }
    // At a node the basis is 1 there and 0 elsewhere.
    const LagrangeBasisRow atNode = LagrangeBasisAt(Arch, 133, Orientation::Screen);
    EXPECT_EQ(atNode.Values[0].Basis, Rational(0));
    EXPECT_EQ(atNode.Values[1].Basis, Rational(1));
    EXPECT_EQ(atNode.Values[2].Basis, Rational(0));
}

// The drawn basis values are LagrangeBasis's, which the Lagrange sampler
// builds with the same roundings: their products with y summed as the
// sampler sums them give its value bit for bit.
TEST(LagrangeBasis, DrawnBasisValuesAreThoseOfTheEngine) {
    const LagrangeBasisRow row = LagrangeBasisAt(Ten, 205, Orientation::Screen);
    PlotState state;
    SetVertices(state, Ten);
    for (std::size_t k = 0; k < row.Values.size(); ++k)
        EXPECT_EQ(testing::BitsOf(row.Values[k].Drawn),
                  testing::BitsOf(LagrangeBasis(state, static_cast<int>(k) + 1, 205.0)));
}

} // namespace
} // namespace kurvano
