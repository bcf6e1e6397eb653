#include "model/ModelServices.h"

#include "platform/ServiceHook.h"

IModelEditing::~IModelEditing() {}

IModelPrinting::~IModelPrinting() {}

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
}

void InstallEditing(IModelEditing* e) { *editing() = e; }
void InstallPrinting(IModelPrinting* p) { *printing() = p; }

IModelEditing* Editing() { return *editing(); }
IModelPrinting* Printing() { return *printing(); }
}
