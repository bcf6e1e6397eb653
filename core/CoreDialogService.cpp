#include "core/CoreDialogService.h"

ICoreDialogs::~ICoreDialogs() {}

IFileNewWindows::~IFileNewWindows() {}

ServiceSlot<ICoreDialogs>& CoreDialogs()
{
    static ServiceSlot<ICoreDialogs> slot;
    return slot;
}

ServiceSlot<IFileNewWindows>& FileNewWindows()
{
    static ServiceSlot<IFileNewWindows> slot;
    return slot;
}
