#include "core/WindowServices.h"

namespace {
ICurrentDocumentWindow* s_doc = nullptr;
IPropertiesWindow* s_prop = nullptr;
IStatusBar* s_status = nullptr;
IProgressWindow* s_progress = nullptr;
}

namespace WindowServices {
ICurrentDocumentWindow* CurrentDocumentWindow() { return s_doc; }
IPropertiesWindow* PropertiesWindow() { return s_prop; }
IStatusBar* StatusBar() { return s_status; }
IProgressWindow* ProgressWindow() { return s_progress; }
void SetCurrentDocumentWindow(ICurrentDocumentWindow* p) { s_doc = p; }
void SetPropertiesWindow(IPropertiesWindow* p) { s_prop = p; }
void SetStatusBar(IStatusBar* p) { s_status = p; }
void SetProgressWindow(IProgressWindow* p) { s_progress = p; }
}
