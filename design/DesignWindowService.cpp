#include "design/DesignWindowService.h"

#include "platform/ServiceHook.h"

IDesignWindows::~IDesignWindows() {}

IDesignDataWindows::~IDesignDataWindows() {}

namespace DesignWindows {
namespace {
ServiceHook<IDesignWindows*>& current()
{
    static ServiceHook<IDesignWindows*> w{nullptr};
    return w;
}

ServiceHook<IDesignDataWindows*>& data()
{
    static ServiceHook<IDesignDataWindows*> w{nullptr};
    return w;
}
}

void Install(IDesignWindows* windows) { *current() = windows; }
void InstallData(IDesignDataWindows* windows) { *data() = windows; }

IDesignWindows* Current() { return *current(); }
IDesignDataWindows* Data() { return *data(); }
}
