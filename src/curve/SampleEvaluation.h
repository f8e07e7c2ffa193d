#pragma once
// The evaluations of one sampling, done together: the same values, bit for
// bit, as LagrangeValue and NevilleValue at each abscissa, but with the
// divisors of the vertex set formed once and the work of several samples
// interleaved, so that their independent divisions overlap in the divider.

#include "curve/PlotState.h"

#include <cstdint>

namespace kurvano {

// Evaluation methods the sampler shows (the values of InterpolationMethod).
enum class SampleMethod : std::uint8_t { Lagrange = 0, Neville = 1 };

// values[s] := the method's value at xs[s] for s = 0 ... count - 1, over the
// live vertices of state (in table order, as the per-value functions read
// them). The abscissae are integers, as the sampler's are; 0.0 for every
// sample without vertices.
void EvaluateSamples(const PlotState& state, SampleMethod method, const std::int32_t* xs, int count,
                     double* values);

} // namespace kurvano
