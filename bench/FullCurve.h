#pragma once
// One full curve (SampleCurve at step 1) through a fixed random set, built
// twice into the extended benchmark: once with the x87 back end, once with
// the software one (FullCurve.cpp compiled a second time), so that one run
// measures the two side by side.

#include <cstdint>
#include <memory>

namespace benchcurve {

class FullCurve {
public:
    virtual ~FullCurve() = default;
    // Samples the curve once; returns a checksum of its ordinates.
    virtual std::int64_t Sample() = 0;
};

// method 0 Lagrange, 1 Neville; n vertices from the program's generator.
std::unique_ptr<FullCurve> MakeX87FullCurve(int method, int n);
std::unique_ptr<FullCurve> MakeSoftFullCurve(int method, int n);

} // namespace benchcurve
