#pragma once
// The two clocks the engine reads, as interfaces so that tests can replace
// them: the time of day, from which the random generator is reseeded, and the
// millisecond tick count, by which the speed test measures. The platform
// layer provides the system's (UtcTimeOfDayClock, SystemTicks).

#include <cstdint>

namespace kurvano {

struct TimeOfDay {
    int Hours = 0;
    int Minutes = 0;
    int Seconds = 0;
    int Milliseconds = 0;
};

// Source of the current time of day in UTC.
class TimeOfDayClock {
public:
    virtual ~TimeOfDayClock() = default;
    virtual TimeOfDay NowUtc() const = 0;
};

// Source of the millisecond tick count: milliseconds of a monotonic clock as
// an unsigned 32-bit value that wraps about every 49.7 days. Compare readings
// by their unsigned difference, never by order.
class TickClock {
public:
    virtual ~TickClock() = default;
    virtual std::uint32_t Ticks() const = 0;
};

} // namespace kurvano
