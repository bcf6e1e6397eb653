#include "core/ProgramOptions.h"

#include "platform/ResetToStart.h"

bool g_bShowNames = true;
bool g_bPropertiesOnTop = true;

namespace {
// Part of the program-state reset: the options' defaults.
const bool kFlagsReset = Services::ResetToStart(g_bShowNames, g_bPropertiesOnTop);
const bool kOptionsReset = (Services::OnReset([] { ProgramOptions::Current() = ProgramOptions::Values{}; }), true);
}

namespace ProgramOptions {

Values& Current()
{
    static Values v;
    return v;
}

void Reset()
{
    Current() = Values{};
    g_bShowNames = true;
    g_bPropertiesOnTop = true;
}

}
