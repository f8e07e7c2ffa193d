#pragma once
// A tick clock for tests: the value of each reading is a function of how many
// readings came before it. It counts its readings and can call back on each.

#include "base/Clocks.h"

#include <cstdint>
#include <functional>
#include <utility>

namespace kurvano {

class FakeTickClock final : public TickClock {
public:
    using Schedule = std::function<std::uint32_t(std::int64_t reading)>;

    explicit FakeTickClock(Schedule schedule) : schedule_(std::move(schedule)) {}

    // Reading r (0-based) is start + stepMillis * floor(r / readingsPerStep),
    // wrapping in 32 bits.
    FakeTickClock(std::uint32_t start, std::uint32_t stepMillis, int readingsPerStep = 1)
        : schedule_([=](std::int64_t r) {
              return start + stepMillis * static_cast<std::uint32_t>(r / readingsPerStep);
          }) {}

    std::uint32_t Ticks() const override {
        const std::uint32_t value = schedule_(readings_);
        ++readings_;
        if (OnReading)
            OnReading(readings_, value);
        return value;
    }

    std::int64_t ReadingCount() const { return readings_; }

    // Called with the number of readings so far (this one included) and the value.
    std::function<void(std::int64_t, std::uint32_t)> OnReading;

private:
    Schedule schedule_;
    mutable std::int64_t readings_ = 0;
};

} // namespace kurvano
