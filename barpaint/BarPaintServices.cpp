/*
 * Holds the exchangeable services of the drawing code in function-local statics, which are built
 * on first use and so can be reached even during static initialisation. The default settings
 * source reads the store, and the sink starts as null.
 */
#include "barpaint/BarPaintServices.h"

#include "barpaint/DrawSettings.h"
#include "barpaint/barpaint32.h"

#include <QElapsedTimer>

IDrawSettingsSource::~IDrawSettingsSource() = default;

bool IDrawSettingsSource::Read(int32_t& writeToDC, int32_t& maxWidthInches)
{
    return BarPaint::ReadDrawSettingsFromStore(writeToDC, maxWidthInches);
}

uint32_t IDrawSettingsSource::Ticks()
{
    // One timer serves all sources that keep this default; the 32-bit result wraps after about
    // 49.7 days.
    static QElapsedTimer timer;
    if (!timer.isValid())
        timer.start();
    // Ticks since the first call, offset so that the first read is always due.
    return uint32_t(timer.elapsed()) + 3001u;
}

namespace BarPaintServices {
ServiceSlot<IDrawSettingsSource>& DrawSettingsSource()
{
    static ServiceSlot<IDrawSettingsSource> slot;
    return slot;
}

ServiceHook<void (*)(const char*)>& DiagnosticSink()
{
    static ServiceHook<void (*)(const char*)> sink{nullptr};
    return sink;
}
}

BARPAINT32_API void BarSetDiagnosticSink(void (*sink)(const char* sText)) { *BarPaintServices::DiagnosticSink() = sink; }

BARPAINT32_API int32_t BarHasDiagnosticSink() { return *BarPaintServices::DiagnosticSink() != nullptr; }
