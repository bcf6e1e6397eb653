#include "data/criteria/FilterPrompt.h"

#include "platform/ResetToStart.h"

bool g_bStopAllPrinting = false;

namespace {
// Part of the program-state reset: no print run is being stopped.
const bool kStopAllPrintingReset = Services::ResetToStart(g_bStopAllPrinting);
}
