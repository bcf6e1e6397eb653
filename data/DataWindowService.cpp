#include "data/DataWindowService.h"

#include "data/EDSCriteria.h"

IDataWindows::~IDataWindows() {}

IQuickBooksWindows::~IQuickBooksWindows() {}

std::unique_ptr<QBXMLRPLib::RequestProcessor> IQuickBooksWindows::MakeRequestProcessor() { return nullptr; }

ServiceSlot<IDataWindows>& DataWindows()
{
    static ServiceSlot<IDataWindows> slot;
    return slot;
}

ServiceSlot<IQuickBooksWindows>& QuickBooksWindows()
{
    static ServiceSlot<IQuickBooksWindows> slot;
    return slot;
}

ServiceSlot<IFilterPrompt>& FilterPrompts()
{
    static ServiceSlot<IFilterPrompt> slot;
    return slot;
}

EDSCriteriaMaker& EDSCriteriaFactory()
{
    static ServiceHook<std::function<std::unique_ptr<IEDSCriteria>()>> maker;
    return *maker;
}
