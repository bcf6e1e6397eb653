/*
 * Holds the one program-wide slot through which the thermal windows are installed and found.
 */
#include "printers/ThermalWindowService.h"

#include "platform/ServiceHook.h"

// Pure virtual, yet derived destructors call it, so it needs a body.
IThermalWindows::~IThermalWindows() {}

bool IThermalWindows::ShowCommCfg(const QString&, const QString&, QString&, int16_t&) { return false; }

namespace ThermalWindows {
ServiceSlot<IThermalWindows>& Slot()
{
    static ServiceSlot<IThermalWindows> slot;
    return slot;
}

void Install(IThermalWindows* windows) { Slot().Install(windows); }

IThermalWindows* Current() { return Slot().Installed(); }
}
