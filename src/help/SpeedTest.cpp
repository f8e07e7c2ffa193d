#include "help/SpeedTest.h"

#include "curve/Extended.h"

namespace kurvano {

SpeedTestCounts RunSpeedTest(const PlotState& state, NevilleTable& neville,
                             const NewtonTable& newton, const TickClock& clock,
                             const MeasurementDone& done) {
    // Set once for the whole test, so that the evaluations' own checks find
    // the control word right and the counts measure the evaluations alone.
    const ExtendedPrecisionScope precision;
    constexpr double x = SpeedTestAbscissa;
    SpeedTestCounts counts;

    counts.Lagrange = CountEvaluations([&] { return LagrangeValue(state, x); }, clock);
    if (done)
        done(MethodLagrange, counts.Lagrange);

    counts.Neville = CountEvaluations([&] { return NevilleValue(state, neville, x); }, clock);
    if (done)
        done(MethodNeville, counts.Neville);

    counts.Newton = CountEvaluations([&] { return NewtonValue(state, newton, x); }, clock);
    if (done)
        done(MethodNewton, counts.Newton);

    return counts;
}

} // namespace kurvano
