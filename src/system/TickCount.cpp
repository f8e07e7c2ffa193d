/*
 * Reads a monotonic clock as a 32-bit millisecond count that wraps after about 49.7 days;
 * GetTickCount and the shared clock object give the same reading.
 */
#include "system/TickCount.h"

#include <ctime>

namespace kurvano {

namespace {

std::uint32_t MillisecondsOf(clockid_t clock) {
    timespec now{};
    clock_gettime(clock, &now);
    // Wrapping is intended: only differences of readings mean anything.
    const auto seconds = static_cast<std::uint64_t>(now.tv_sec);
    const auto millis = static_cast<std::uint64_t>(now.tv_nsec) / 1000000U;
    // The sum is made in 64 bits and then cut: 4294967 s and 296 ms make 2^32, which becomes 0.
    return static_cast<std::uint32_t>(seconds * 1000U + millis);
}

} // namespace

std::uint32_t SystemTicks::Ticks() const {
#ifdef CLOCK_MONOTONIC_COARSE
    return MillisecondsOf(CLOCK_MONOTONIC_COARSE);
#else
    return MillisecondsOf(CLOCK_MONOTONIC);
#endif
}

const TickClock& SystemTickClock() {
    static const SystemTicks clock;
    return clock;
}

std::uint32_t GetTickCount() {
    return SystemTickClock().Ticks();
}

} // namespace kurvano
