#include "classroom/ClientBudget.h"

#include <algorithm>

namespace kurvano {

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
    bucket.LastMs = std::max(bucket.LastMs, nowMs);
    if (bucket.Tokens < 1)
        return false;
    bucket.Tokens -= 1;
    return true;
}

void ClientBudget::MakeRoom() {
    const auto oldest =
        std::min_element(buckets_.begin(), buckets_.end(), [](const auto& a, const auto& b) {
            return a.second.LastMs < b.second.LastMs;
        });
    if (oldest != buckets_.end())
        buckets_.erase(oldest);
}

} // namespace kurvano
