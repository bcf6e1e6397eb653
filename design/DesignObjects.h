#pragma once
// The design classes' program-wide objects: the factories of the toolbox, the stand-alone
// mouse handler and designer (each document window makes its own from the same factories).

namespace DesignObjects {
// Registers each factory unless one is already registered (a test's own).
void RegisterFactories();
}
