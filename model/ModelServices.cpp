#include "model/ModelServices.h"

#include "model/AtomDrawContext.h"
#include "model/AtomPictureContext.h"
#include "model/AtomValueContext.h"
#include "model/classLabel.h"

IModelEditing::~IModelEditing() {}

IModelPrinting::~IModelPrinting() {}

IModelWindows::~IModelWindows() {}

namespace ModelServices {
ServiceSlot<IModelEditing>& Editing()
{
    static ServiceSlot<IModelEditing> slot;
    return slot;
}

ServiceSlot<IModelPrinting>& Printing()
{
    static ServiceSlot<IModelPrinting> slot;
    return slot;
}

ServiceSlot<IModelWindows>& Windows()
{
    static ServiceSlot<IModelWindows> slot;
    return slot;
}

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
