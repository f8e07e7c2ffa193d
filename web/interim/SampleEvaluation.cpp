// Interim for the WebAssembly build, until the curve engine carries its own
// 80-bit type there: the batch evaluation written with the per-value
// functions, which by their contract give the same values bit for bit (the
// engine's own batch code is written in x87 instructions).

#include "curve/SampleEvaluation.h"

#include "curve/Interpolation.h"

namespace kurvano {

void EvaluateSamples(const PlotState& state, SampleMethod method, const std::int32_t* xs, int count,
                     double* values) {
    NevilleTable table;
    for (int s = 0; s < count; ++s) {
        const double x = static_cast<double>(xs[s]);
        values[s] = method == SampleMethod::Neville ? NevilleValue(state, table, x)
                                                    : LagrangeValue(state, x);
    }
}

} // namespace kurvano
