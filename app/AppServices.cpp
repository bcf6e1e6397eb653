#include "app/AppServices.h"

#include "platform/ServiceHook.h"

// The defaults reading the start-up's state are with it (StartMDI.cpp, StartMDI_print.cpp).
IAppServices::~IAppServices() {}

namespace AppServices {
namespace {
ServiceHook<IAppServices*>& installed()
{
    static ServiceHook<IAppServices*> s{nullptr};
    return s;
}
}

void Install(IAppServices* services) { *installed() = services; }

IAppServices& Current()
{
    static IAppServices program;
    return *installed() ? **installed() : program;
}

IAppServices* Installed() { return *installed(); }
}
