#include "model/ModelServices.h"

#include "model/AtomDrawContext.h"
#include "model/AtomPictureContext.h"
#include "model/AtomValueContext.h"
#include "model/IAtomDocument.h"
#include "model/classLabel.h"

#include <QHash>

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

ServiceSlot<IAtomPicturePool>& PicturePool()
{
    static ServiceSlot<IAtomPicturePool> slot;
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

namespace {
struct DocumentRegistry {
    QHash<int16_t, IAtomDocument*> byId;
};

// Cleared by the program-state reset.
DocumentRegistry& documents()
{
    static DocumentRegistry registry;
    static const bool resets = (Services::OnReset([] { registry = DocumentRegistry{}; }), true);
    (void)resets;
    return registry;
}
}

namespace AtomDocuments {
void Register(int16_t nInternalID, IAtomDocument* pDoc)
{
    if (pDoc)
        documents().byId.insert(nInternalID, pDoc);
    else
        documents().byId.remove(nInternalID);
}

void Unregister(int16_t nInternalID)
{
    IAtomDocument* pDoc = documents().byId.take(nInternalID);
    if (pDoc && CurrentSlot().Installed() == pDoc)
        CurrentSlot().Install(nullptr);
}

ServiceSlot<IAtomDocument>& CurrentSlot()
{
    static ServiceSlot<IAtomDocument> slot;
    return slot;
}

IAtomDocument* Current() { return CurrentSlot().Installed(); }

IAtomDocument* Find(int16_t nInternalID)
{
    IAtomDocument* pDoc = documents().byId.value(nInternalID, nullptr);
    return pDoc ? pDoc : Current();
}

void Reset()
{
    documents() = DocumentRegistry{};
    CurrentSlot().Install(nullptr);
}
}
