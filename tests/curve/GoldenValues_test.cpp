// Golden bits of single evaluations that 64-bit-significand arithmetic
// gives and neither a 113-bit nor a 53-bit significand would: through the
// per-value functions and, for the sampler's methods, through its batches.
#include "DoubleBits.h"
#include "GoldenCases.h"
#include "curve/Interpolation.h"
#include "curve/SampleEvaluation.h"

#include <gtest/gtest.h>
#include <span>

namespace kurvano {
namespace {

using testing::BitsOf;
using testing::GoldenCase;
using testing::GoldenMethod;

PlotState StateOf(const GoldenCase& c) {
    PlotState state;
    SetVertices(state, std::span(c.vertices).first(static_cast<std::size_t>(c.count)));
    return state;
}

double PerValue(const GoldenCase& c) {
    const PlotState state = StateOf(c);
    const auto x = static_cast<double>(c.x);
    switch (c.method) {
    case GoldenMethod::Lagrange:
        return LagrangeValue(state, x);
    case GoldenMethod::Neville: {
        NevilleTable neville;
        return NevilleValue(state, neville, x);
    }
    case GoldenMethod::Newton:
        break;
    }
    NewtonTable newton;
    BuildNewtonTable(state, newton);
    return NewtonValue(state, newton, x);
}

std::string Describe(const GoldenCase& c, double value) {
    std::string text = "method " + std::to_string(static_cast<int>(c.method)) + ", " +
                       std::to_string(c.count) + " vertices, x = " + std::to_string(c.x) + ": ";
    if (BitsOf(value) == BitsOf(c.binary128))
        return text + "the 113-bit result";
    if (BitsOf(value) == BitsOf(c.binary64))
        return text + "the 53-bit result";
    return text + "neither expected nor a known wrong precision";
}

TEST(GoldenValues, PerValueFunctionsGiveTheBitsOf64BitSignificands) {
    for (const GoldenCase& c : testing::GoldenCases) {
        const double value = PerValue(c);
        EXPECT_EQ(BitsOf(value), BitsOf(c.extended)) << Describe(c, value);
    }
}

TEST(GoldenValues, SamplerBatchesGiveTheSameBits) {
    for (const GoldenCase& c : testing::GoldenCases) {
        if (c.method == GoldenMethod::Newton)
            continue; // the sampler's batches are Lagrange's and Neville's
        const SampleMethod method =
            c.method == GoldenMethod::Lagrange ? SampleMethod::Lagrange : SampleMethod::Neville;
        // The case's abscissa in every place of a batch, beside others.
        std::int32_t xs[13];
        for (int place = 0; place < 13; ++place) {
            for (int k = 0; k < 13; ++k)
                xs[k] = k == place ? c.x : 10 + k;
            double values[13];
            EvaluateSamples(StateOf(c), method, xs, 13, values);
            ASSERT_EQ(BitsOf(values[place]), BitsOf(c.extended))
                << "place " << place << ", " << Describe(c, values[place]);
        }
    }
}

} // namespace
} // namespace kurvano
