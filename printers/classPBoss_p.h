#pragma once
// The windows and document services the catalogue calls, as registered.
#include "printers/classPBoss.h"

namespace PBossHooks {
struct Hooks {
    classPBoss::DocLister docs;
    classPBoss::Picker picker;
    std::function<bool()> labelIsOpen;
};
Hooks& hooks();
}
