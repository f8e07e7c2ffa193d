#pragma once
// The speed test: how many evaluations of the interpolating polynomial each
// method completes in one second on the current vertices. Plain C++, no Qt:
// the help window shows what it measures.

#include "base/Clocks.h"
#include "curve/CurveSampler.h"
#include "curve/Interpolation.h"
#include "curve/PlotState.h"

#include <cstdint>
#include <functional>

namespace kurvano {

// Length of one measurement in ticks.
inline constexpr std::uint32_t MeasurementMillis = 1000;

// The one abscissa every evaluation of the test uses: the middle of the
// sampled range 10 ... 400, where every evaluation is an ordinary one.
inline constexpr double SpeedTestAbscissa = 205.0;

// Keeps the compiler from dropping an evaluation whose value nobody reads,
// at no cost: the value only has to exist in a register. (A store to a
// volatile instead would put a memory access into every loop step.)
inline void DiscardValue(double value) {
#if defined(__GNUC__) && defined(__x86_64__)
    __asm__ __volatile__("" : : "x"(value));
#else
    volatile double sink = value;
    (void)sink;
#endif
}

// Evaluates until a tick reading lies more than MeasurementMillis after the
// reading at the start; the clock is read once after every evaluation. The
// elapsed time is the unsigned 32-bit difference of the readings, so a wrap
// of the tick count inside the second changes nothing. At least one
// evaluation is made; the count is returned.
template <class Evaluate>
std::int32_t CountEvaluations(const Evaluate& evaluate, const TickClock& clock) {
    std::int32_t count = 0;
    const std::uint32_t start = clock.Ticks();
    std::uint32_t now = start;
    do {
        DiscardValue(evaluate());
        ++count;
        now = clock.Ticks();
    } while (static_cast<std::uint32_t>(now - start) <= MeasurementMillis);
    return count;
}

struct SpeedTestCounts {
    std::int32_t Lagrange = 0;
    std::int32_t Neville = 0;
    std::int32_t Newton = 0;
};

// Called right after each measurement with its method and count, before the
// next measurement starts.
using MeasurementDone = std::function<void(InterpolationMethod, std::int32_t)>;

// Measures Lagrange, Neville and Newton in this order at SpeedTestAbscissa.
// Newton evaluates the coefficients as they stand; they are not rebuilt.
SpeedTestCounts RunSpeedTest(const PlotState& state, NevilleTable& neville,
                             const NewtonTable& newton, const TickClock& clock,
                             const MeasurementDone& done);

} // namespace kurvano
