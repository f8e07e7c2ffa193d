#pragma once
// What the classroom server allows each client and the room as a whole. A
// room is some dozens of phones, each opening a handful of connections while
// it loads the page and one event stream afterwards; everything beyond that
// is refused early, before it costs the teacher's laptop anything.

#include "classroom/ClientBudget.h"

#include <cstddef>
#include <cstdint>

namespace kurvano {

struct ClassroomLimits {
    // Open connections, in all and from one address.
    int MaxConnections = 600;
    int MaxConnectionsPerClient = 16;
    // Event streams, in all and from one address.
    int MaxFollowers = 400;
    int MaxFollowersPerClient = 6;
    // One request, its head and body together, as bytes on the wire.
    std::int64_t MaxRequestBytes = 12 * 1024;
    // A request must arrive whole this soon after its first byte (or after
    // the connection opened); a connection idle this long is closed.
    int RequestTimeoutMs = 10000;
    int IdleTimeoutMs = 30000;
    // A follower that lets this much pile up unread is dropped; its page
    // comes back and is sent the set as it then is.
    std::int64_t MaxFollowerBacklog = 256 * 1024;
    // Requests for the page's files, event streams, hand-ins and wrong join
    // codes, per client.
    BudgetRule Files{40, 120};
    BudgetRule Follows{1, 8};
    BudgetRule HandIns{1, 2};
    BudgetRule WrongCodes{0.2, 10};
    // Addresses remembered for the budgets.
    std::size_t MaxClientsRemembered = 4096;
    // Hand-ins waiting on the teacher's screen.
    int MaxWaitingHandIns = 60;
};

} // namespace kurvano
