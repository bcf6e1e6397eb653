#include "core/CoreDialogService.h"

#include "platform/ServiceHook.h"

ICoreDialogs::~ICoreDialogs() {}

IFileNewWindows::~IFileNewWindows() {}

namespace CoreDialogs {
namespace {
ServiceHook<ICoreDialogs*>& current()
{
    static ServiceHook<ICoreDialogs*> d{nullptr};
    return d;
}
}

void Install(ICoreDialogs* dialogs) { *current() = dialogs; }

ICoreDialogs* Current() { return *current(); }
}

namespace FileNewWindows {
namespace {
ServiceHook<IFileNewWindows*>& current()
{
    static ServiceHook<IFileNewWindows*> w{nullptr};
    return w;
}
}

void Install(IFileNewWindows* windows) { *current() = windows; }

IFileNewWindows* Current() { return *current(); }
}
