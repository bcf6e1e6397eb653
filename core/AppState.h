#pragma once
// Program-wide values set by start-up.

#include <QString>
#include <cstdint>

class QLocale;

extern QString g_sTitleSuffix;        // the text after "-V"
extern float g_fStartTime;            // time of day at start, as a fraction of a day
extern float g_fLoadTimes[2];         // just before and just after the splash window closed
extern bool g_bEditMode;              // the label-file editing mode ("-edt")
extern bool g_bMainLoaded;
extern int16_t g_nLastChildID;        // incremented before each new document window
extern int16_t g_nNextNewFileNo;
extern bool g_bPlivant;                // print-only mode: the properties window keeps its row buttons
// The user's locale as a Windows locale identifier (1033 en_US, 2057 en_GB, ...), set once when the
// main window loads; 1033 for a locale without one. The stock library keys its rows by it.
extern int32_t g_lUserLCID;

namespace AppState {
// The time of day as a fraction of a day (VB's Time as a Single).
float TimeOfDay();
// Start-up's step 2 and step 19 values.
void ResetStartupValues();
// g_lUserLCID from a locale (no 2070 -> 3082 substitution).
void SetUserLCID(const QLocale& locale);
}
