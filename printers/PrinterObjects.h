#pragma once
// The printer side's program-wide objects: the in-memory and disk property
// bags and the printer catalogue.

#include "core/ProgramObjects.h"

namespace ProgramObjects {
inline classNWPPBagList* PBagListMem() { return All().g_PBagListMem.get(); }
inline classNWPPBagList* PBagList() { return All().g_PBagList.get(); }
inline classPBoss* PBoss() { return All().g_PBoss.get(); }

// Registers the bags and the catalogue (a factory already set stays). Making
// the disk bag runs the thermal-printer list's start-up step (migration of an
// old list, default list), before the catalogue reads the list.
void RegisterPrinterFactories();
}
