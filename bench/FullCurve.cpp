// Compiled twice: FULL_CURVE_MAKER names the maker, and the curve engine
// linked to it decides the back end (the software build renames the engine's
// namespace, so both link into one program).
#include "FullCurve.h"

#include "curve/CurveSampler.h"
#include "curve/RandomVertices.h"

namespace benchcurve {

namespace {

using namespace kurvano;

class Curve final : public FullCurve {
public:
    Curve(int method, int n) : method_(static_cast<InterpolationMethod>(method)) {
        GeneratorSeed seed{StartupSeed};
        Losuj(state_, seed, n);
    }

    std::int64_t Sample() override {
        SampleCurve(state_, neville_, newton_, polyline_, method_, 1);
        std::int64_t sum = 0;
        for (const Vertex& p : polyline_.Points)
            sum += p.Y;
        return sum;
    }

private:
    InterpolationMethod method_;
    PlotState state_;
    NevilleTable neville_;
    NewtonTable newton_;
    CurvePolyline polyline_;
};

} // namespace

std::unique_ptr<FullCurve> FULL_CURVE_MAKER(int method, int n) {
    return std::make_unique<Curve>(method, n);
}

} // namespace benchcurve
