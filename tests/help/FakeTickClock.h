#pragma once
// A tick clock for tests: starts at a chosen count and advances by a fixed
// number of milliseconds every few readings; it counts its readings and can
// call back on each one.

#include "platform/TickCount.h"

#include <cstdint>
#include <functional>

namespace kurvano {

class FakeTickClock final : public TickClock {
public:
    FakeTickClock(std::uint32_t start, std::uint32_t stepMillis, int readingsPerStep = 1)
        : Start(start), StepMillis(stepMillis), ReadingsPerStep(readingsPerStep) {}

    // Reading r (0-based) is start + stepMillis * floor(r / readingsPerStep),
    // wrapping in 32 bits.
    std::uint32_t Ticks() const override {
        const auto steps = static_cast<std::uint32_t>(Readings / ReadingsPerStep);
        const std::uint32_t value = Start + StepMillis * steps;
        ++Readings;
        if (OnReading)
            OnReading(Readings, value);
        return value;
    }

    std::int64_t ReadingCount() const { return Readings; }

    // Called with the number of readings so far (this one included) and the value.
    std::function<void(std::int64_t, std::uint32_t)> OnReading;

private:
    std::uint32_t Start;
    std::uint32_t StepMillis;
    int ReadingsPerStep;
    mutable std::int64_t Readings = 0;
};

} // namespace kurvano
