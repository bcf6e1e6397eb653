#include "model/IAtomDocument.h"

#include "model/AtomSelectionBatch.h"
#include "model/classAtom.h"

#include <optional>

IAtomDocument::~IAtomDocument() = default;

int16_t IAtomDocument::SelectCount() const
{
    if (const std::optional<int16_t> followed = AtomSelectionBatch::CountOf(*this))
        return *followed;
    int16_t n = 0;
    for (const classAtom* p : AtomList())
        if (p && p->IsSelected())
            ++n;
    return n;
}

IAtomPicturePool::~IAtomPicturePool() = default;
