#pragma once
// The system's time of day in Coordinated Universal Time, from which the
// random generator is reseeded.

#include "base/Clocks.h"

#include <cstdint>

namespace kurvano {

class UtcTimeOfDayClock final : public TimeOfDayClock {
public:
    TimeOfDay NowUtc() const override;
};

// The UTC time of day of an instant given as milliseconds since the Unix
// epoch (instants before it included). The date plays no part.
TimeOfDay TimeOfDayFromUnixMilliseconds(std::int64_t milliseconds);

} // namespace kurvano
