#pragma once
// The drawing settings "Write To DC" and "Max Devezor Width", read from the
// per-user key of the program (or the source installed in
// BarPaintServices::DrawSettingsSource) and cached for three seconds.

#include <cstdint>

namespace BarPaint {

// Fills the two settings from the cache, re-reading the key when the last
// successful read is more than 3000 ms old.
void ReadDrawSettings(int32_t& writeToDC, int32_t& maxWidthInches);

// Forgets the cached settings: the next call reads them.
void ResetDrawSettings();

// The reader over the settings store (the default source); false when the key does not open.
bool ReadDrawSettingsFromStore(int32_t& writeToDC, int32_t& maxWidthInches);

}
