#include "model/IAtomDocument.h"

#include "model/classAtom.h"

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
