#pragma once
// The thermal printers' windows as the catalogue and the drivers reach them: the printer manager,
// the add-or-modify wizard, the port map, each driver's settings screens and the serial port
// settings. printers/ui installs the program's windows at start-up (ThermalPrinterWindows::
// Install), a test its own; the program-state reset removes them. Without windows nothing is
// shown: the settings stay as they were and the serial port settings count as cancelled.

#include "platform/ServiceHook.h"

#include <QString>
#include <cstdint>

class classEPL;
class classKRX;
class classZPL;
struct NWPWizardState;

class IThermalWindows {
public:
    virtual ~IThermalWindows() = 0;
    virtual void ShowManager() {}
    // The wizard fills the state in; m_bCancel stays set when the user cancels.
    virtual void ShowWizard(NWPWizardState&) {}
    virtual void ShowGenMap() {}
    virtual void ShowEplSettings(classEPL&) {}
    virtual void ShowEplMemory(classEPL&) {}
    virtual void ShowEplDebug(classEPL&) {}
    virtual void ShowKrxSettings(classKRX&) {}
    virtual void ShowZplSettings(classZPL&) {}
    // A printer's serial port settings; true after OK, with the new settings and flow code.
    virtual bool ShowCommCfg(const QString& sPName, const QString& sPort, QString& ioSettings, int16_t& ioFlow);
};

namespace ThermalWindows {
// Installs the windows (not owned); nullptr removes them.
void Install(IThermalWindows* windows);
// The installed windows; null when there are none.
IThermalWindows* Current();
// The slot itself (the test doubles install through its Scoped).
ServiceSlot<IThermalWindows>& Slot();
}
