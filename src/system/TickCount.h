#pragma once
// The system's millisecond tick count (see TickClock).

#include "base/Clocks.h"

#include <cstdint>

namespace kurvano {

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
