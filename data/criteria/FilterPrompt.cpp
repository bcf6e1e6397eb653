#include "data/criteria/FilterPrompt.h"

bool g_bStopAllPrinting = false;
