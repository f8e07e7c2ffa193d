// The system tick count: milliseconds of the monotonic clock, wrapping.
#include "system/TickCount.h"

#include <chrono>
#include <gtest/gtest.h>
#include <thread>
#include <time.h>

namespace kurvano {
namespace {

std::uint32_t PreciseMilliseconds() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<std::uint32_t>(static_cast<std::uint64_t>(now.tv_sec) * 1000U +
                                      static_cast<std::uint64_t>(now.tv_nsec) / 1000000U);
}

TEST(TickCount, FollowsTheMonotonicClockInMilliseconds) {
    const std::uint32_t before = PreciseMilliseconds();
    const std::uint32_t ticks = GetTickCount();
    const std::uint32_t after = PreciseMilliseconds();
    // Never ahead of the precise clock; behind it by the coarse clock's
    // resolution (a few milliseconds) at most.
    EXPECT_LE(static_cast<std::uint32_t>(after - ticks), (after - before) + 20U);
}

TEST(TickCount, AdvancesWithTime) {
    const std::uint32_t start = SystemTickClock().Ticks();
    std::this_thread::sleep_for(std::chrono::milliseconds(60));
    const std::uint32_t elapsed = SystemTickClock().Ticks() - start;
    EXPECT_GE(elapsed, 45U);
}

} // namespace
} // namespace kurvano
