#pragma once
// The drawing settings "Write To DC" and "Max Devezor Width", read from the
// per-user key of the program and cached for three seconds.

#include <cstdint>
#include <functional>

namespace BarPaint {

// Fills the two settings from the cache, re-reading the key when the last
// successful read is more than 3000 ms old.
void ReadDrawSettings(int32_t& writeToDC, int32_t& maxWidthInches);

// Test hooks: the reader answers false when the key does not open; the clock
// gives milliseconds. Reset clears the cache.
using DrawSettingsReader = std::function<bool(int32_t& writeToDC, int32_t& maxWidthInches)>;
void SetDrawSettingsReader(DrawSettingsReader reader);
void SetDrawSettingsClock(std::function<uint32_t()> clock);
void ResetDrawSettings();

// The reader over the settings store (the default).
bool ReadDrawSettingsFromStore(int32_t& writeToDC, int32_t& maxWidthInches);

}
