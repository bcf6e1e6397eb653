#include "app/AppServices.h"

// The defaults reading the start-up's state are with it (StartMDI.cpp, StartMDI_print.cpp).
IAppServices::~IAppServices() {}

ServiceSlot<IAppServices>& AppServices()
{
    static ServiceSlot<IAppServices> slot;
    return slot;
}
