#pragma once
// The application's program-wide objects, and the one registration of every program-wide
// class that exists, shared by start-up and the tests' fixtures.

#include "core/ProgramObjects.h"

namespace ProgramObjects {
inline classBoss* Boss() { return All().g_Boss.get(); }
inline classProp* Prop() { return All().g_Prop.get(); }

// Registers the factory of each program-wide class that exists; a factory already set (a
// test's own) stays.
void RegisterStandardFactories();
}
