#pragma once
// Program-wide values set by start-up.

#include <QString>
#include <cstdint>

extern QString g_sTitleSuffix;        // the text after "-V"
extern float g_fStartTime;            // time of day at start, as a fraction of a day
extern float g_fLoadTimes[2];         // just before and just after the splash window closed
extern bool g_bStartupComplete;       // True as the very last step of start-up
extern bool g_bDDEBusy;               // True while a handed-over command runs (and during start-up)
extern bool g_bSourceDlgShowing;
extern bool g_bEditMode;              // the label-file editing mode ("-edt")
extern int16_t g_nNextAtomNo;
extern bool g_bMainLoaded;
extern int16_t g_nToolChangeDepth;
extern bool g_bPropRefreshHold;
extern bool g_bPropLoaded;
extern int16_t g_nLastChildID;        // incremented before each new document window
extern int16_t g_nNextNewFileNo;
extern int16_t g_nLiveZPL, g_nLiveEPL, g_nLiveKRX, g_nLivePrinterMDI;
extern bool g_bPlivant;                // print-only mode: the properties window keeps its row buttons

namespace AppState {
// The time of day as a fraction of a day (VB's Time as a Single).
float TimeOfDay();
// Start-up's step 2 and step 19 values.
void ResetStartupValues();
}
