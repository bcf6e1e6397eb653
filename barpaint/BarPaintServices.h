#pragma once
// What the drawing code reads from outside: where the drawing settings come from and the clock
// their cache runs on. Nothing installed reads the per-user key and the system's ticks; a test
// installs its own (ServiceSlot::Scoped); the program-state reset removes it.

#include "platform/ServiceHook.h"

#include <cstdint>

class IDrawSettingsSource {
public:
    virtual ~IDrawSettingsSource();
    // Fills "Write To DC" and "Max Devezor Width"; false when the key does not open.
    virtual bool Read(int32_t& writeToDC, int32_t& maxWidthInches);
    // Milliseconds, for the settings' cache.
    virtual uint32_t Ticks();
};

namespace BarPaintServices {
ServiceSlot<IDrawSettingsSource>& DrawSettingsSource();
// Where the encoders' diagnostics go (BarSetDiagnosticSink); null drops them.
ServiceHook<void (*)(const char*)>& DiagnosticSink();
}
