/*
 * Holds the shared slots and factory hooks as function-local statics: each is built on its first
 * call, and later calls return a reference to that same object.
 */
#include "data/DataWindowService.h"

#include "data/EDSCriteria.h"

// Derived destructors call this one, so it needs a body although it is declared pure.
IDataWindows::~IDataWindows() {}

IQuickBooksWindows::~IQuickBooksWindows() {}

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

QBRequestProcessorMaker& QBRequestProcessorFactory()
{
    static ServiceHook<std::function<std::unique_ptr<QBXMLRPLib::RequestProcessor>()>> maker;
    return *maker;
}
