// The UTC time of day that reseeds the random generator.
#include "system/UtcTimeOfDayClock.h"

#include <QDateTime>
#include <cstdlib>
#include <gtest/gtest.h>
#include <vector>

namespace kurvano {
namespace {

// Checks how Unix milliseconds are split into a time of day on fixed instants, then compares the
// live clock with Qt's UTC clock. This helper folds the four fields back into one count so that
// two times can be subtracted; 13:45:30.250 gives 49530250.
int MillisecondsOfDay(const TimeOfDay& t) {
    return ((t.Hours * 60 + t.Minutes) * 60 + t.Seconds) * 1000 + t.Milliseconds;
}

TEST(UtcTimeOfDayClock, SplitsAnInstantIntoTheTimeOfDay) {
    struct Case {
        std::int64_t unixMs;
        TimeOfDay expected;
    };
    constexpr std::int64_t Day = 86'400'000;
    const std::vector<Case> cases = {
        {0, {0, 0, 0, 0}},
        {49'530'250, {13, 45, 30, 250}},
        {Day - 1, {23, 59, 59, 999}},
        {20'000 * Day + 49'530'250, {13, 45, 30, 250}},
        {-1, {23, 59, 59, 999}}, // just before the epoch
    };
    for (const Case& c : cases) {
        const TimeOfDay t = TimeOfDayFromUnixMilliseconds(c.unixMs);
        EXPECT_EQ(t.Hours, c.expected.Hours) << c.unixMs;
        EXPECT_EQ(t.Minutes, c.expected.Minutes) << c.unixMs;
        EXPECT_EQ(t.Seconds, c.expected.Seconds) << c.unixMs;
        EXPECT_EQ(t.Milliseconds, c.expected.Milliseconds) << c.unixMs;
    }
}

TEST(UtcTimeOfDayClock, ReadsTheCurrentUtcTime) {
    const TimeOfDay now = UtcTimeOfDayClock().NowUtc();
    const int reference = QDateTime::currentDateTimeUtc().time().msecsSinceStartOfDay();
    int difference = std::abs(reference - MillisecondsOfDay(now));
    // The shorter way round the 24-hour circle: readings of 86399900 and 50 differ by 86399850,
    // which becomes 150.
    difference = std::min(difference, 86'400'000 - difference); // across midnight
    // The two clocks are read one after the other, so some distance is allowed.
    EXPECT_LT(difference, 2000);
}

} // namespace
} // namespace kurvano
