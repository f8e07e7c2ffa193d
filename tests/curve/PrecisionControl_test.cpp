// The x87 back end sets 64-bit precision and rounding to nearest at every
// entry point, whatever control word the caller left, and gives the caller's
// back afterwards.
#include "DoubleBits.h"
#include "GoldenCases.h"
#include "curve/CurveSampler.h"
#include "curve/Extended.h"
#include "curve/Interpolation.h"
#include "curve/SampleEvaluation.h"
#include "support/TestVertices.h"

#include <cstdint>
#include <gtest/gtest.h>
#include <span>
#include <vector>

namespace kurvano {
namespace {

using testing::BitsOf;

#if KURVANO_X87_EXTENDED
// volatile keeps each reading separate, since the compiler could otherwise merge identical ones
// and miss a change made by a call in between.
std::uint16_t ControlWord() {
    std::uint16_t cw;
    asm volatile("fnstcw %0" : "=m"(cw) : : "memory");
    return cw;
}

// Affects x87 arithmetic on this thread until the next load, so whoever calls this must put the
// old word back.
void SetControlWord(std::uint16_t cw) {
    asm volatile("fldcw %0" : : "m"(cw) : "memory");
}

// Everything the engine evaluates: the golden cases through the per-value
// functions and the batches, and the sampled start-up curve of both methods.
struct Evaluations {
    std::vector<std::uint64_t> Bits;
    std::vector<Vertex> Points;
    // One reading per engine call, so a single call that fails to restore the word is not hidden
    // by a later one that does.
    std::vector<std::uint16_t> ControlWordsAfter; // as each call left it
};

// Runs under whatever control word is current and changes nothing itself, so two runs can be
// compared element by element: the calls and the order of the results are fixed.
Evaluations EvaluateEverything() {
    Evaluations e;
    for (const testing::GoldenCase& c : testing::GoldenCases) {
        PlotState state;
        SetVertices(state, std::span(c.vertices).first(static_cast<std::size_t>(c.count)));
        const auto x = static_cast<double>(c.x);
        NevilleTable neville;
        NewtonTable newton;
        e.Bits.push_back(BitsOf(LagrangeValue(state, x)));
        e.ControlWordsAfter.push_back(ControlWord());
        e.Bits.push_back(BitsOf(LagrangeBasis(state, 1, x)));
        e.ControlWordsAfter.push_back(ControlWord());
        e.Bits.push_back(BitsOf(NevilleValue(state, neville, x)));
        e.ControlWordsAfter.push_back(ControlWord());
        // The coefficients must be built before NewtonValue reads them. Building is an entry point
        // of its own, so its control word is recorded too.
        BuildNewtonTable(state, newton);
        e.ControlWordsAfter.push_back(ControlWord());
        // Compares only the coefficients that belong to this case's vertices.
        for (int m = 0; m < c.count; ++m)
            e.Bits.push_back(BitsOf(newton.Coefficients[m]));
        e.Bits.push_back(BitsOf(NewtonValue(state, newton, x)));
        e.ControlWordsAfter.push_back(ControlWord());
        for (const SampleMethod method : {SampleMethod::Lagrange, SampleMethod::Neville}) {
            double values[3];
            // The golden abscissa shares its batch with two others near the ends of the field.
            const std::int32_t xs[] = {c.x, 11, 399};
            EvaluateSamples(state, method, xs, 3, values);
            e.ControlWordsAfter.push_back(ControlWord());
            for (const double v : values)
                e.Bits.push_back(BitsOf(v));
        }
    }
    for (const InterpolationMethod method : {MethodLagrange, MethodNeville, MethodNewton}) {
        // A fresh state for each method, because SampleCurve sorts the table and stores the step
        // in it.
        PlotState state = testing::StartupVertices();
        NevilleTable neville;
        NewtonTable newton;
        CurvePolyline line;
        SampleCurve(state, neville, newton, line, method, 1);
        e.ControlWordsAfter.push_back(ControlWord());
        // Takes the whole array, not just the curve's length, so the places after the end are
        // compared as well.
        e.Points.insert(e.Points.end(), line.Points.begin(), line.Points.end());
    }
    return e;
}
#endif

TEST(PrecisionControl, EveryEntryPointGivesTheSameBitsWhateverTheCallerLeft) {
#if KURVANO_X87_EXTENDED
    const std::uint16_t original = ControlWord();
    // The reference is computed under the program's own control word, before any setting is
    // forced.
    const Evaluations expected = EvaluateEverything();
    // 53-bit precision (left by other systems' runtimes), and two that
    // change the rounding direction as well.
    constexpr std::uint16_t precision53 = 0x0200, precision24 = 0x0000, precision64 = 0x0300;
    // Rounding direction sits in bits 10 and 11, precision in bits 8 and 9. Nearest is zero and
    // adds no bits; it is named so that the first setting reads in full.
    constexpr std::uint16_t towardZero = 0x0C00, upward = 0x0800, nearest = 0x0000;
    for (const std::uint16_t setting :
         {std::uint16_t(precision53 | nearest), std::uint16_t(precision64 | towardZero),
          std::uint16_t(precision24 | upward)}) {
        // Replaces both fields and keeps the rest, such as the exception masks. From 0x037F the
        // three settings give 0x027F, 0x0F7F and 0x087F.
        const auto forced = static_cast<std::uint16_t>((original & ~0x0F00u) | setting);
        SetControlWord(forced);
        const Evaluations actual = EvaluateEverything();
        // Restored before the comparisons, so the test library does its own work under the usual
        // settings.
        SetControlWord(original);
        EXPECT_EQ(actual.Bits, expected.Bits) << "control word " << std::hex << forced;
        EXPECT_EQ(actual.Points, expected.Points) << "control word " << std::hex << forced;
        // The word to be given back is the forced one, not the original: an engine that restored a
        // fixed default would fail here.
        for (const std::uint16_t after : actual.ControlWordsAfter)
            ASSERT_EQ(after, forced) << "the caller's control word was not given back";
    }
    // Confirms that later tests in the same process start with the word this one found.
    EXPECT_EQ(ControlWord(), original);
#else
    GTEST_SKIP() << "the software back end has no control word";
#endif
}

} // namespace
} // namespace kurvano
