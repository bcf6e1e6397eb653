#pragma once
// Program options that code below the application reads. The application controller reads them
// from the per-user settings at the main window's load and keeps these copies current; until
// then (and in tests) they hold the options' own defaults.

#include <cstdint>

// A selected object shows its name beside its handles (config/ShowNames).
extern bool g_bShowNames;
// The properties window stays on top of the other windows (config/PropertiesOnTop).
extern bool g_bPropertiesOnTop;

namespace ProgramOptions {

struct Values {
    // Opening a label file checks whether a newer program version made it (config/CheckLabVer).
    bool bCheckLabVer = true;
    // Header bytes skipped at the start of a picture read from a data-source column
    // (config/EDSPicHdrLen).
    int16_t nEDSPicHdrLen = 120;
};

Values& Current();
// Back to the defaults, the two flags included.
void Reset();

}
