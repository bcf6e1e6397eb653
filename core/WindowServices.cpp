#include "core/WindowServices.h"

#include "platform/ServiceHook.h"

namespace {
ServiceHook<ICurrentDocumentWindow*> s_doc{nullptr};
ServiceHook<IPropertiesWindow*> s_prop{nullptr};
ServiceHook<IStatusBar*> s_status{nullptr};
ServiceHook<IProgressWindow*> s_progress{nullptr};
ServiceHook<void (*)(int16_t)> s_refresh{nullptr};
ServiceHook<std::function<void()>> s_units;
}

namespace WindowServices {
ICurrentDocumentWindow* CurrentDocumentWindow() { return *s_doc; }
IPropertiesWindow* PropertiesWindow() { return *s_prop; }
IStatusBar* StatusBar() { return *s_status; }
IProgressWindow* ProgressWindow() { return *s_progress; }
void SetCurrentDocumentWindow(ICurrentDocumentWindow* p) { *s_doc = p; }
void SetPropertiesWindow(IPropertiesWindow* p) { *s_prop = p; }
void SetStatusBar(IStatusBar* p) { *s_status = p; }
void SetProgressWindow(IProgressWindow* p) { *s_progress = p; }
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
