#pragma once
// Program-wide variables in the one program-state reset (platform/ServiceHook.h): the file that
// defines one registers it here, and Services::ResetAll() puts back the value it started with.

#include "platform/ServiceHook.h"

namespace Services {
// Registers the reset of one program-wide variable: it goes back to the value it holds now.
template <class T>
void ResetToCurrent(T& variable)
{
    OnReset([&variable, start = variable] { variable = start; });
}

// Registers the reset of program-wide variables to the values they hold now: called to initialise
// a constant defined after them in their own file, it keeps their start values.
template <class... T>
bool ResetToStart(T&... variables)
{
    (ResetToCurrent(variables), ...);
    return true;
}
}
