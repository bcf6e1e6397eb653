#include "core/WindowServices.h"

namespace WindowServices {
ServiceSlot<ICurrentDocumentWindow>& CurrentDocumentWindowSlot()
{
    static ServiceSlot<ICurrentDocumentWindow> slot;
    return slot;
}

ServiceSlot<IPropertiesWindow>& PropertiesWindowSlot()
{
    static ServiceSlot<IPropertiesWindow> slot;
    return slot;
}

ServiceSlot<IStatusBar>& StatusBarSlot()
{
    static ServiceSlot<IStatusBar> slot;
    return slot;
}

ServiceSlot<IProgressWindow>& ProgressWindowSlot()
{
    static ServiceSlot<IProgressWindow> slot;
    return slot;
}

ServiceSlot<IContextRefresher>& ContextRefresherSlot()
{
    static ServiceSlot<IContextRefresher> slot;
    return slot;
}

ServiceSlot<IUnitsRefresher>& UnitsRefresherSlot()
{
    static ServiceSlot<IUnitsRefresher> slot;
    return slot;
}

ICurrentDocumentWindow* CurrentDocumentWindow() { return CurrentDocumentWindowSlot().Installed(); }
IPropertiesWindow* PropertiesWindow() { return PropertiesWindowSlot().Installed(); }
IStatusBar* StatusBar() { return StatusBarSlot().Installed(); }
IProgressWindow* ProgressWindow() { return ProgressWindowSlot().Installed(); }

void RefreshContext(int16_t nContext)
{
    if (IContextRefresher* r = ContextRefresherSlot().Installed())
        r->RefreshContext(nContext);
}

void RefreshUnits()
{
    if (IUnitsRefresher* r = UnitsRefresherSlot().Installed())
        r->RefreshUnits();
}
}
