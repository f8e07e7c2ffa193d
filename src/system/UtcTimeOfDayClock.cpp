/*
 * Reduces a Unix time to its remainder within one day and splits that into hours, minutes, seconds
 * and milliseconds.
 */
#include "system/UtcTimeOfDayClock.h"

#include <chrono>

namespace kurvano {

TimeOfDay TimeOfDayFromUnixMilliseconds(std::int64_t milliseconds) {
    constexpr std::int64_t MillisecondsPerDay = 86'400'000;
    std::int64_t ofDay = milliseconds % MillisecondsPerDay;
    // A remainder takes the sign of the dividend: -1 stays -1 and becomes 86,399,999 here, which
    // is 23:59:59.999.
    if (ofDay < 0)
        ofDay += MillisecondsPerDay;
    TimeOfDay time;
    time.Milliseconds = static_cast<int>(ofDay % 1000);
    time.Seconds = static_cast<int>(ofDay / 1000 % 60);
    time.Minutes = static_cast<int>(ofDay / 60'000 % 60);
    // Needs no remainder by 24, as ofDay is less than a day.
    time.Hours = static_cast<int>(ofDay / 3'600'000);
    return time;
}

TimeOfDay UtcTimeOfDayClock::NowUtc() const {
    // The system clock counts Unix time, which is UTC without leap seconds.
    const auto sinceEpoch = std::chrono::system_clock::now().time_since_epoch();
    return TimeOfDayFromUnixMilliseconds(
        std::chrono::duration_cast<std::chrono::milliseconds>(sinceEpoch).count());
}

} // namespace kurvano
