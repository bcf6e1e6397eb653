#include "model/IAtomDocument.h"

#include "model/classAtom.h"
#include "platform/ServiceHook.h"

#include <QHash>

IAtomDocument::~IAtomDocument() = default;

int16_t IAtomDocument::SelectCount() const
{
    int16_t n = 0;
    for (const classAtom* p : AtomList())
        if (p && p->IsSelected())
            ++n;
    return n;
}
IAtomPicturePool::~IAtomPicturePool() = default;

namespace {
struct Registry {
    QHash<int16_t, IAtomDocument*> byId;
    IAtomDocument* current = nullptr;
    IAtomPicturePool* pool = nullptr;
};

Registry& registry()
{
    static Registry r;
    return r;
}
}

namespace AtomDocuments {

void Register(int16_t nInternalID, IAtomDocument* pDoc)
{
    if (pDoc)
        registry().byId.insert(nInternalID, pDoc);
    else
        registry().byId.remove(nInternalID);
}

void Unregister(int16_t nInternalID)
{
    IAtomDocument* pDoc = registry().byId.take(nInternalID);
    if (pDoc && registry().current == pDoc)
        registry().current = nullptr;
}

void SetCurrent(IAtomDocument* pDoc) { registry().current = pDoc; }

IAtomDocument* Current() { return registry().current; }

IAtomDocument* Find(int16_t nInternalID)
{
    IAtomDocument* pDoc = registry().byId.value(nInternalID, nullptr);
    return pDoc ? pDoc : registry().current;
}

void Reset()
{
    registry().byId.clear();
    registry().current = nullptr;
}

namespace {
// Part of the program-state reset: no document is registered or current, no picture pool.
const bool g_resets = (Services::OnReset([] {
                           Reset();
                           registry().pool = nullptr;
                       }),
                       true);
}

}

namespace AtomPicturePool {
void Set(IAtomPicturePool* pPool) { registry().pool = pPool; }
IAtomPicturePool* Current() { return registry().pool; }
}
