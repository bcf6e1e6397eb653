#include "model/ModelServices.h"

#include "platform/ServiceHook.h"

IModelEditing::~IModelEditing() {}

IModelPrinting::~IModelPrinting() {}

IModelWindows::~IModelWindows() {}

namespace ModelServices {
namespace {
ServiceHook<IModelEditing*>& editing()
{
    static ServiceHook<IModelEditing*> e{nullptr};
    return e;
}

ServiceHook<IModelPrinting*>& printing()
{
    static ServiceHook<IModelPrinting*> p{nullptr};
    return p;
}

ServiceHook<IModelWindows*>& windows()
{
    static ServiceHook<IModelWindows*> w{nullptr};
    return w;
}
}

void InstallEditing(IModelEditing* e) { *editing() = e; }
void InstallPrinting(IModelPrinting* p) { *printing() = p; }
void InstallWindows(IModelWindows* w) { *windows() = w; }

IModelEditing* Editing() { return *editing(); }
IModelPrinting* Printing() { return *printing(); }
IModelWindows* Windows() { return *windows(); }
}
