#pragma once
// How much each client of the classroom server may ask for: a token bucket
// per client and kind of request, refilled at a steady rate up to a burst.
// A page's first load asks for a dozen files at once, so the burst covers
// that; a flood runs dry and is refused until the bucket refills. The table
// of clients is bounded: when it is full, the client seen longest ago makes
// room, so a flood of made-up addresses cannot grow it.

#include <cstddef>
#include <cstdint>
#include <string>
#include <unordered_map>

namespace kurvano {

struct BudgetRule {
    double PerSecond = 1; // tokens added each second
    double Burst = 1;     // the most a bucket holds
};

class ClientBudget {
public:
    ClientBudget(BudgetRule rule, std::size_t maxClients) : rule_(rule), maxClients_(maxClients) {}

    // Takes one token of client's bucket at nowMs (a monotonic clock in
    // milliseconds); false when the bucket is empty.
    bool Take(const std::string& client, std::int64_t nowMs);

    // Whether client's bucket is empty at nowMs; takes nothing.
    bool Empty(const std::string& client, std::int64_t nowMs) const;

    std::size_t Clients() const { return buckets_.size(); }

private:
    struct Bucket {
        double Tokens = 0;
        std::int64_t LastMs = 0;
    };
    void MakeRoom();

    BudgetRule rule_;
    std::size_t maxClients_;
    std::unordered_map<std::string, Bucket> buckets_;
};

} // namespace kurvano
