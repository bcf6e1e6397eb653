#include "core/CoreServices.h"

#include "core/COMDB.h"
#include "core/OptionsModel.h"

ServiceSlot<IOptionsHost>& OptionsHost()
{
    static ServiceSlot<IOptionsHost> slot;
    return slot;
}

COMDB::SourceNamingProvider& SourceNamingProvider()
{
    static ServiceHook<std::function<COMDB::SourceNaming()>> provider;
    return *provider;
}
