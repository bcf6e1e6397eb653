#include "data/criteria/FilterPrompt.h"

bool g_bStopAllPrinting = false;

namespace FilterPrompt {
namespace {
IFilterPrompt* s_prompt = nullptr;
}
void Set(IFilterPrompt* prompt) { s_prompt = prompt; }
IFilterPrompt* Current() { return s_prompt; }
}
