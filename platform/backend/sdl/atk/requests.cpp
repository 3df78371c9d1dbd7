// The kept requests, in arrival order.
#include "platform/backend/sdl/atk/requests.h"

#include <deque>

#include "platform/never_destroyed.h"

namespace platform::backend::atk {
namespace {

// Holds the deferred requests in one queue shared by the three calls: defer_request appends,
// run_requests takes them all.
std::deque<std::function<void()>>& waiting()
{
    static NeverDestroyed<std::deque<std::function<void()>>> queue;
    return queue.get();
}

}  // namespace

void defer_request(std::function<void()> request) { waiting().push_back(std::move(request)); }

bool requests_waiting() { return !waiting().empty(); }

void run_requests()
{
    // Emptying the queue first lets a request defer another without disturbing the loop below.
    std::deque<std::function<void()>> now;
    now.swap(waiting());
    for (const auto& request : now) request();
}

}  // namespace platform::backend::atk
