/*
 * Answers drawing queries from replaceable callbacks held by ModelServices, or from the current
 * document for margins and zoom. Set swaps the whole set of callbacks, so any left empty falls
 * back to its default.
 */
#include "model/AtomDrawContext.h"

#include "core/ProgramObjects.h"
#include "core/classZoom.h"
#include "model/ModelServices.h"

namespace AtomDrawContext {
namespace {
Providers& providers()
{
    return ModelServices::DrawProviders();
}

template <class T>
T call(const std::function<T()>& f, T fallback)
{
    // Calling an empty std::function would throw, so the fallback is returned instead.
    return f ? f() : fallback;
}
}

void Set(const Providers& p) { providers() = p; }
const Providers& Get() { return providers(); }
void Reset() { providers() = Providers{}; }

int32_t PrinterResH() { return call<int32_t>(providers().printerResH, 0); }
int32_t PrinterResV() { return call<int32_t>(providers().printerResV, 0); }
bool TextRenderAt00() { return call<bool>(providers().textRenderAt00, false); }
bool TextRenderMagCheck() { return call<bool>(providers().textRenderMagCheck, true); }
int32_t CurrentPageNumZB() { return call<int32_t>(providers().currentPageNumZB, 0); }
bool IsSourceDialogOpen() { return call<bool>(providers().sourceDialogOpen, false); }

QPointF Margins()
{
    const auto* pal = CurrentDocument::WorkPalette();
    if (!pal)
        return {};
    return QPointF(pal->GetMarginLeft(), pal->GetMarginTop());
}

void ZoomRange(int16_t& nMin, int16_t& nMax)
{
    // Supplies a default-constructed range when no document zoom exists; it must outlive the reads
    // through z below.
    const classZoom fallback;
    const auto* z = CurrentDocument::Zoom();
    if (!z)
        z = &fallback;
    nMin = z->Min();
    nMax = z->Max();
}

}
