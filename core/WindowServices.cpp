#include "core/WindowServices.h"

#include "platform/ServiceHook.h"

namespace {
ServiceSlot<ICurrentDocumentWindow> s_doc;
ServiceSlot<IPropertiesWindow> s_prop;
ServiceSlot<IStatusBar> s_status;
ServiceSlot<IProgressWindow> s_progress;
ServiceHook<void (*)(int16_t)> s_refresh{nullptr};
ServiceHook<std::function<void()>> s_units;
}

namespace WindowServices {
ICurrentDocumentWindow* CurrentDocumentWindow() { return s_doc.Installed(); }
IPropertiesWindow* PropertiesWindow() { return s_prop.Installed(); }
IStatusBar* StatusBar() { return s_status.Installed(); }
IProgressWindow* ProgressWindow() { return s_progress.Installed(); }
void SetCurrentDocumentWindow(ICurrentDocumentWindow* p) { s_doc.Install(p); }
void SetPropertiesWindow(IPropertiesWindow* p) { s_prop.Install(p); }
void SetStatusBar(IStatusBar* p) { s_status.Install(p); }
void SetProgressWindow(IProgressWindow* p) { s_progress.Install(p); }
void SetContextRefresher(void (*refresh)(int16_t)) { *s_refresh = refresh; }
bool HasContextRefresher() { return *s_refresh != nullptr; }
void RefreshContext(int16_t nContext)
{
    if (auto refresh = *s_refresh)
        refresh(nContext);
}
void SetUnitsRefresher(std::function<void()> refresh) { *s_units = std::move(refresh); }
const std::function<void()>& UnitsRefresher() { return *s_units; }
void RefreshUnits()
{
    if (const std::function<void()> refresh = *s_units)
        refresh();
}
}
