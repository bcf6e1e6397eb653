/*
 * Collects reset callbacks in two lists and runs them on request, in the order of registration
 * within each list.
 */
#include "platform/ServiceHook.h"

#include <mutex>
#include <vector>

namespace Services {
namespace {
struct Registry {
    std::mutex mutex;
    std::vector<std::function<void()>> objects;
    std::vector<std::function<void()>> values;
};

Registry& registry()
{
    // Built on first use, because static objects in other files may register before this file's
    // own statics exist.
    static Registry r;
    return r;
}
}

void OnReset(std::function<void()> reset, ResetOrder order)
{
    Registry& r = registry();
    std::lock_guard<std::mutex> lock(r.mutex);
    (order == ResetOrder::Objects ? r.objects : r.values).push_back(std::move(reset));
}

void ResetAll()
{
    Registry& r = registry();
    std::vector<std::function<void()>> resets;
    {
        std::lock_guard<std::mutex> lock(r.mutex);
        resets = r.values;
        resets.insert(resets.end(), r.objects.begin(), r.objects.end());
    }
    // Run on a copy with the lock released, so a reset may itself call OnReset without deadlock.
    for (const auto& reset : resets)
        reset();
}
}
