#pragma once
// The millisecond tick count: milliseconds of a monotonic clock as an
// unsigned 32-bit value that wraps about every 49.7 days. Compare readings by
// their unsigned difference, never by order.

#include <cstdint>

namespace kurvano {

class TickClock {
public:
    virtual ~TickClock() = default;
    virtual std::uint32_t Ticks() const = 0;
};

// The system's monotonic clock at its coarse, cheap resolution (a few
// milliseconds at most on Linux), fine enough for a millisecond count.
class SystemTicks final : public TickClock {
public:
    std::uint32_t Ticks() const override;
};

// The clock of the running program.
const TickClock& SystemTickClock();

// One reading of the system's tick count.
std::uint32_t GetTickCount();

} // namespace kurvano
