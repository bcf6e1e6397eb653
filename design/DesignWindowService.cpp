#include "design/DesignWindowService.h"

IDesignWindows::~IDesignWindows() {}

IDesignDataWindows::~IDesignDataWindows() {}

ServiceSlot<IDesignWindows>& DesignWindows()
{
    static ServiceSlot<IDesignWindows> slot;
    return slot;
}

ServiceSlot<IDesignDataWindows>& DesignDataWindows()
{
    static ServiceSlot<IDesignDataWindows> slot;
    return slot;
}
