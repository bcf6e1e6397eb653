/*
 * Defines the program-wide start-up values and the functions that set them. A reset hook
 * registered during static initialisation restores the values below, while ResetStartupValues
 * stamps the start time and clears only part of them.
 */
#include "core/AppState.h"

#include "core/mod_Localization.h"
#include "platform/ServiceHook.h"

#include <QLocale>
#include <QTime>

QString g_sTitleSuffix;
float g_fStartTime = 0;
float g_fLoadTimes[2] = {0, 0};
bool g_bEditMode = false;
bool g_bMainLoaded = false;
int16_t g_nLastChildID = 1;
int16_t g_nNextNewFileNo = 1;
bool g_bPlivant = false;
int32_t g_lUserLCID = 1033;

namespace {
// Part of the program-state reset: every value goes back to the one it starts with.
const bool g_resets = (Services::OnReset([] {
                           // Must repeat the initial values above; a new global needs a line in
                           // both places.
                           g_sTitleSuffix.clear();
                           g_fStartTime = 0;
                           g_fLoadTimes[0] = g_fLoadTimes[1] = 0;
                           g_bEditMode = false;
                           g_bMainLoaded = false;
                           g_nLastChildID = 1;
                           g_nNextNewFileNo = 1;
                           g_bPlivant = false;
                           g_lUserLCID = 1033;
                       }),
                       true);
}

// A day has 86,400,000 ms, so noon gives 0.5.
float AppState::TimeOfDay() { return static_cast<float>(QTime::currentTime().msecsSinceStartOfDay() / 86400000.0); }

void AppState::ResetStartupValues()
{
    g_sTitleSuffix.clear();
    g_fStartTime = TimeOfDay();
    // Both load times begin equal to the start time, so their differences start at zero.
    g_fLoadTimes[0] = g_fLoadTimes[1] = g_fStartTime;
    g_bEditMode = false;
}

void AppState::SetUserLCID(const QLocale& locale)
{
    const int32_t lcid = mod_Localization::LocaleIdentifier(locale);
    // An identifier of 0 means no match and falls back to 1033.
    g_lUserLCID = lcid != 0 ? lcid : 1033;
}
