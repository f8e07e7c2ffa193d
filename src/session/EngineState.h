#pragma once
// The curve engine's state as the program keeps it: one record of each kind,
// alive for the whole run. A plot session works on one such instance; the
// help window's speed test reads its vertex set and Newton form.

#include "curve/CurveSampler.h"
#include "curve/Interpolation.h"
#include "curve/PlotState.h"
#include "curve/RandomVertices.h"

namespace kurvano {

struct EngineState {
    PlotState Plot;
    NevilleTable Neville;
    NewtonTable Newton;
    CurvePolyline Polyline;
    GeneratorSeed Seed;
};

} // namespace kurvano
