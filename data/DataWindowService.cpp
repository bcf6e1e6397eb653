#include "data/DataWindowService.h"

#include "data/EDSCriteria.h"
#include "platform/ServiceHook.h"

IDataWindows::~IDataWindows() {}

std::unique_ptr<IEDSCriteria> IDataWindows::MakeCriteria() { return nullptr; }

IQuickBooksWindows::~IQuickBooksWindows() {}

std::unique_ptr<QBXMLRPLib::RequestProcessor> IQuickBooksWindows::MakeRequestProcessor() { return nullptr; }

namespace DataWindows {
namespace {
ServiceHook<IDataWindows*>& current()
{
    static ServiceHook<IDataWindows*> w{nullptr};
    return w;
}
}

void Install(IDataWindows* windows) { *current() = windows; }

IDataWindows* Current() { return *current(); }
}

namespace QuickBooksWindows {
namespace {
ServiceHook<IQuickBooksWindows*>& current()
{
    static ServiceHook<IQuickBooksWindows*> w{nullptr};
    return w;
}
}

void Install(IQuickBooksWindows* windows) { *current() = windows; }

IQuickBooksWindows* Current() { return *current(); }
}
