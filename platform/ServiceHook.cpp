#include "platform/ServiceHook.h"

#include <mutex>
#include <vector>

namespace Services {
namespace {
struct Registry {
    std::mutex mutex;
    std::vector<std::function<void()>> resets;
};

Registry& registry()
{
    static Registry r;
    return r;
}
}

void OnReset(std::function<void()> reset)
{
    Registry& r = registry();
    std::lock_guard<std::mutex> lock(r.mutex);
    r.resets.push_back(std::move(reset));
}

void ResetAll()
{
    Registry& r = registry();
    std::vector<std::function<void()>> resets;
    {
        std::lock_guard<std::mutex> lock(r.mutex);
        resets = r.resets;
    }
    for (const auto& reset : resets)
        reset();
}
}
