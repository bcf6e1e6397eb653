#include "printers/ThermalWindowService.h"

#include "platform/ServiceHook.h"

IThermalWindows::~IThermalWindows() {}

bool IThermalWindows::ShowCommCfg(const QString&, const QString&, QString&, int16_t&) { return false; }

namespace ThermalWindows {
namespace {
ServiceHook<IThermalWindows*>& current()
{
    static ServiceHook<IThermalWindows*> w{nullptr};
    return w;
}
}

void Install(IThermalWindows* windows) { *current() = windows; }

IThermalWindows* Current() { return *current(); }
}
