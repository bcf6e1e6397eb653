#include "design/classDesigner.h"

#include "core/AppState.h"
#include "core/WindowServices.h"
#include "core/classTrace.h"
#include "design/DesignWindowService.h"
#include "model/ModelServices.h"
#include "model/classAtomCol.h"
#include "core/ProgramObjects.h"
#include "platform/Vb.h"

#include <QString>

namespace {
void trace(const QString& s)
{
    if (g_bTraceOn)
        classTrace::Current().Log(QStringLiteral("classDesigner::") + s);
}

// The drawing surface of the main window's active document window; null when there is none.
IDesignSurface* activeSurface()
{
    ICurrentDocumentWindow* w = WindowServices::CurrentDocumentWindow();
    return w ? w->ActiveSurface() : nullptr;
}
}

classDesigner::classDesigner() = default;

classDesigner::~classDesigner() { trace(QStringLiteral("Terminate()")); }

void classDesigner::UnitsChanged()
{
    if (!g_bMainLoaded)
        return;
    try {
        // Without rulers to repaint the active document is refreshed as a whole.
        if (DesignWindows().Current().RepaintRulers())
            return;
        if (ICurrentDocumentWindow* w = WindowServices::CurrentDocumentWindow()) {
            if (w->ActiveDocumentID() != 0)
                w->RefreshActiveDocument();
        }
    } catch (...) {
        classTrace::Current().SysError(QStringLiteral("lc_UnitsChanged()"));
    }
}

void classDesigner::LayoutChanged(bool bNotifyAll, int16_t nDocumentID)
{
    if (g_bMainLoaded)
        DesignWindows().Current().Relayout(bNotifyAll, nDocumentID);
    // The out-of-bounds check of the current document's objects (its answer is not used).
    if (CurrentDocument::Bucket()) {
        if (const auto& check = ModelServices::Gates().outtaBoundsWarning)
            check(false);
    }
}

void classDesigner::SetMousePtr(int16_t nVal)
{
    if (!g_bMainLoaded)
        return;
    if (IDesignSurface* s = activeSurface())
        s->SetMousePointer(nVal);
}

void classDesigner::SaveDrawingSurfaceStuff()
{
    if (!g_bMainLoaded)
        return;
    IDesignSurface* s = activeSurface();
    if (!s)
        return;
    m_saved = s->Settings();
    // The size is kept in whole points (halves to even): 8.25 is kept as 8.
    m_saved.fFontSize = float(Vb::RoundHalfEven(double(m_saved.fFontSize)));
    m_bSaved = true;
}

void classDesigner::ResetDrawingSurface()
{
    if (!g_bMainLoaded || !m_bSaved)
        return;
    if (IDesignSurface* s = activeSurface())
        s->SetSettings(m_saved);
}
