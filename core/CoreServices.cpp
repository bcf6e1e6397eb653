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

std::function<void(classMickey&, int16_t)>& MickeyDocumentIdSetter()
{
    static ServiceHook<std::function<void(classMickey&, int16_t)>> setter;
    return *setter;
}
