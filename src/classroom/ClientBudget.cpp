/*
 * Counts requests with token buckets that no timer refills: a call works out from the time since
 * LastMs what has been added. Take stores the result, Empty just looks.
 */
#include "classroom/ClientBudget.h"

#include <algorithm>

namespace kurvano {

namespace {

// At 2 tokens a second and a burst of 10, a bucket of 4 holds 7 after 1500 ms and stops at 10 from
// 3000 ms on.
double Refilled(double tokens, std::int64_t lastMs, std::int64_t nowMs, BudgetRule rule) {
    // A clock that went back refills nothing.
    const std::int64_t elapsed = std::max<std::int64_t>(0, nowMs - lastMs);
    return std::min(rule.Burst, tokens + static_cast<double>(elapsed) * rule.PerSecond / 1000);
}

} // namespace

bool ClientBudget::Empty(const std::string& client, std::int64_t nowMs) const {
    // An unknown client counts as not empty, as its first Take would start with a full bucket.
    const auto found = buckets_.find(client);
    return found != buckets_.end() &&
           Refilled(found->second.Tokens, found->second.LastMs, nowMs, rule_) < 1;
}

bool ClientBudget::Take(const std::string& client, std::int64_t nowMs) {
    auto found = buckets_.find(client);
    if (found == buckets_.end()) {
        if (buckets_.size() >= maxClients_)
            MakeRoom();
        found = buckets_.emplace(client, Bucket{rule_.Burst, nowMs}).first;
    }
    Bucket& bucket = found->second;
    // A clock that went back refills nothing.
    const std::int64_t elapsed = std::max<std::int64_t>(0, nowMs - bucket.LastMs);
    bucket.Tokens = std::min(rule_.Burst,
                             bucket.Tokens + static_cast<double>(elapsed) * rule_.PerSecond / 1000);
    // Never moved back, or the same stretch of time would be refilled twice.
    bucket.LastMs = std::max(bucket.LastMs, nowMs);
    if (bucket.Tokens < 1)
        return false;
    bucket.Tokens -= 1;
    return true;
}

// Scans the whole table; a client dropped here starts again with a full bucket if it returns.
void ClientBudget::MakeRoom() {
    const auto oldest =
        std::min_element(buckets_.begin(), buckets_.end(), [](const auto& a, const auto& b) {
            return a.second.LastMs < b.second.LastMs;
        });
    if (oldest != buckets_.end())
        buckets_.erase(oldest);
}

} // namespace kurvano
