#include "model/ModelServices.h"

#include "model/AtomDrawContext.h"
#include "model/AtomPictureContext.h"
#include "model/AtomValueContext.h"
#include "model/classLabel.h"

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

AtomDrawContext::Providers& DrawProviders()
{
    static ServiceHook<AtomDrawContext::Providers> p;
    return *p;
}

AtomPictureContext::Providers& PictureProviders()
{
    static ServiceHook<AtomPictureContext::Providers> p;
    return *p;
}

AtomValueContext::Providers& ValueProviders()
{
    static ServiceHook<AtomValueContext::Providers> p;
    return *p;
}

LabelSummaryParts& SummaryParts()
{
    static ServiceHook<LabelSummaryParts> p;
    return *p;
}

PrintGates& Gates()
{
    static ServiceHook<PrintGates> g;
    return *g;
}
}
