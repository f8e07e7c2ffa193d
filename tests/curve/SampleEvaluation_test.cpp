// The sampler's batched evaluations against the per-value functions: the
// same double, bit for bit, at every abscissa, and the same polyline.
#include "DoubleBits.h"
#include "curve/CurveSampler.h"
#include "curve/SampleEvaluation.h"
#include "support/TestVertices.h"

#include <array>
#include <cstdint>
#include <gtest/gtest.h>
#include <random>
#include <span>

namespace kurvano {
namespace {

// A random vertex set of `count` vertices with distinct abscissae, in random
// table order. Clustered: abscissae 1 ... 3 pixels apart somewhere in the
// field (divisors of 1, near-equal offsets). Spread: anywhere in 10 ... 400.
PlotState RandomSet(std::mt19937& random, int count, bool clustered) {
    // Each retry draws a new x until a free one turns up, which ends because at most MaxVertices
    // of the 391 columns get taken. taken has FieldRight + 1 places so that x itself is the index,
    // without an offset.
    std::array<bool, FieldRight + 1> taken{};
    std::array<Vertex, MaxVertices> vertices{};
    std::int32_t x = FieldLeft + static_cast<std::int32_t>(random() % 360);
    for (int k = 0; k < count; ++k) {
        do {
            // The clustered walk moves on 1 to 3 pixels from the last x and wraps within the
            // field: from 399 a move of 1 gives 400, a move of 2 gives 10 again. Without the
            // modulo, x could leave the field and run past the end of taken.
            if (clustered)
                x = FieldLeft + (x - FieldLeft + 1 + static_cast<std::int32_t>(random() % 3)) % 391;
            else
                x = FieldLeft + static_cast<std::int32_t>(random() % 391);
        } while (taken[static_cast<std::size_t>(x)]);
        taken[static_cast<std::size_t>(x)] = true;
        vertices[static_cast<std::size_t>(k)] = {x, FieldTop +
                                                        static_cast<std::int32_t>(random() % 271)};
    }
    PlotState state;
    // Only the first count vertices are handed over; the rest of the array is zero filling.
    SetVertices(state, std::span(vertices).first(static_cast<std::size_t>(count)));
    return state;
}

// The Neville table is a fresh one for each value, so no result can lean on what an earlier
// abscissa left behind.
double PerValue(const PlotState& state, SampleMethod method, std::int32_t x) {
    NevilleTable neville;
    return method == SampleMethod::Lagrange ? LagrangeValue(state, static_cast<double>(x))
                                            : NevilleValue(state, neville, static_cast<double>(x));
}

// The sampling loop one value at a time through the per-value functions.
CurvePolyline PerValuePolyline(PlotState state, SampleMethod method, std::int32_t step) {
    // The state came by value, so sorting changes only this copy. The loop below needs ascending
    // x, as it looks at just one next vertex at a time.
    SortVertices(state);
    CurvePolyline line;
    std::int32_t x = FieldLeft;
    int v = 1;
    std::size_t c = 0;
    // The first step past the right edge is pulled back to it, so the edge is always sampled; the
    // step after that stays at FieldRight + step, which ends the loop. With step 7, x goes 395,
    // 402 pulled back to 400, then 407 and stop.
    const auto advance = [&] {
        x += step;
        if (x > FieldRight && x < FieldRight + step)
            x = FieldRight;
    };
    while (x != FieldRight + step) {
        // A vertex that x has reached or passed goes in first, at its own place. x moves on only
        // if it lies exactly on the vertex; otherwise the same x comes round again. With step 20
        // and a vertex at 35 the points are 10, 30, 35, 50. The test of v comes first, so no entry
        // beyond the live ones is read.
        if (v <= state.LiveCount() && x >= state.Entry(v).X) {
            line.Points[c++] = state.Entry(v);
            if (x == state.Entry(v).X)
                advance();
            ++v;
        } else {
            // Rounding goes to 64 bits and only then is the result saturated to 32, so a value far
            // off the plot ends at a limit instead of wrapping.
            line.Points[c++] = {x, SaturateToInt32(RoundToInt64(PerValue(state, method, x)))};
            advance();
        }
    }
    return line;
}

// Every abscissa of the field, in one batch.
std::array<std::int32_t, 391> FieldAbscissae() {
    std::array<std::int32_t, 391> xs{};
    for (std::size_t k = 0; k < xs.size(); ++k)
        xs[k] = FieldLeft + static_cast<std::int32_t>(k);
    return xs;
}

void ExpectSameBits(const PlotState& state, SampleMethod method, const std::int32_t* xs, int count,
                    const char* what) {
    // The buffer limits count to 400; the largest batch in use is the field's 391.
    std::array<double, 400> values{};
    EvaluateSamples(state, method, xs, count, values.data());
    for (int k = 0; k < count; ++k) {
        const double expected = PerValue(state, method, xs[k]);
        // Bits are compared because == would take -0.0 for 0.0. A failed ASSERT leaves only this
        // helper, and the calling test goes on.
        ASSERT_EQ(testing::BitsOf(values[static_cast<std::size_t>(k)]), testing::BitsOf(expected))
            << what << ", method " << static_cast<int>(method) << ", n = " << state.LiveCount()
            << ", x = " << xs[k] << ": " << values[static_cast<std::size_t>(k)] << " instead of "
            << expected;
    }
}

constexpr SampleMethod BothMethods[] = {SampleMethod::Lagrange, SampleMethod::Neville};

TEST(SampleEvaluation, RandomSetsGiveThePerValueBitsAtEveryAbscissaAndThePolyline) {
    std::mt19937 random(20261222);
    const auto xs = FieldAbscissae();
    for (int count = 1; count <= MaxVertices; ++count)
        for (const bool clustered : {true, false})
            for (int set = 0; set < 40; ++set) {
                // All sets come from one seeded generator, so one more draw anywhere changes every
                // set and step after it.
                const PlotState state = RandomSet(random, count, clustered);
                const auto step = static_cast<std::uint8_t>(1 + random() % 20);
                for (const SampleMethod method : BothMethods) {
                    ExpectSameBits(state, method, xs.data(), static_cast<int>(xs.size()),
                                   clustered ? "clustered" : "spread");
                    // Each method samples its own copy, so both start from the same table order.
                    PlotState sampled = state;
                    NevilleTable neville;
                    NewtonTable newton;
                    CurvePolyline line;
                    // The cast relies on both enumerations giving these two methods the same
                    // numbers.
                    SampleCurve(sampled, neville, newton, line,
                                static_cast<InterpolationMethod>(method), step);
                    const CurvePolyline expected = PerValuePolyline(state, method, step);
                    // The whole array is compared, so places after the last point must agree as
                    // well.
                    for (std::size_t c = 0; c < line.Points.size(); ++c)
                        ASSERT_EQ(line.Points[c], expected.Points[c])
                            << "point " << c + 1 << " (" << line.Points[c].X << ", "
                            << line.Points[c].Y << "), n = " << count << ", step " << int{step};
                }
            }
}

// Comparing doubles shows differences that the polyline's rounding and saturation would hide.
TEST(SampleEvaluation, ValuesFarOutsideThePlotKeepTheirBits) {
    const auto xs = FieldAbscissae();
    for (const SampleMethod method : BothMethods)
        ExpectSameBits(testing::Zigzag(), method, xs.data(), static_cast<int>(xs.size()), "zigzag");
}

TEST(SampleEvaluation, BatchesOfEveryLengthAndNoVertices) {
    std::mt19937 random(7);
    const PlotState state = RandomSet(random, 7, false);
    // Every count up to two batches of either method and a short one.
    const std::int32_t xs[] = {400, 10,  399, 11,  205, 123, 77,  300, 12,  250, 251, 13, 14, 390,
                               15,  389, 200, 201, 202, 16,  388, 100, 101, 17,  387, 18, 19};
    // The 27 abscissae are neither sorted nor evenly spaced, so a batch may not count on either.
    for (const SampleMethod method : BothMethods)
        for (int count = 0; count <= static_cast<int>(std::size(xs)); ++count)
            ExpectSameBits(state, method, xs, count, "short batch");

    // The 5.0 filling shows up any place left unwritten: without vertices each value must be
    // written as +0.0.
    double values[3] = {5.0, 5.0, 5.0};
    for (const SampleMethod method : BothMethods) {
        EvaluateSamples(PlotState{}, method, xs, 3, values);
        for (const double v : values)
            EXPECT_EQ(testing::BitsOf(v), testing::BitsOf(0.0));
    }
}

TEST(SampleEvaluation, NevilleSamplingLeavesTheTableOfItsLastSample) {
    const PlotState start = testing::StartupVertices();
    PlotState sampled = start;
    NevilleTable neville;
    NewtonTable newton;
    CurvePolyline line;
    SampleCurve(sampled, neville, newton, line, MethodNeville, 1);
    NevilleTable expected;
    // 400 is the field's right edge and so the last abscissa sampled. The reference uses the state
    // after sampling, so that its entries stand in the order the sampler left them. Only the lower
    // triangle for five vertices is compared.
    NevilleValue(sampled, expected, 400.0);
    for (int i = 0; i < 5; ++i)
        for (int j = 0; j <= i; ++j)
            EXPECT_EQ(neville.T[i][j], expected.T[i][j]) << i << "," << j;
}

} // namespace
} // namespace kurvano
