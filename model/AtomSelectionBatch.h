#pragma once
// A loop that selects or deselects many objects of one document. While a batch lives, the
// document's count of selected objects (IAtomDocument::SelectCount) is taken once and then
// followed object by object, instead of being counted over the whole document again for every
// object that reports its change. Batches of the same document nest.

#include <cstdint>
#include <optional>

class classAtom;
class IAtomDocument;

class AtomSelectionBatch {
public:
    explicit AtomSelectionBatch(const IAtomDocument& doc);
    ~AtomSelectionBatch();
    AtomSelectionBatch(const AtomSelectionBatch&) = delete;
    AtomSelectionBatch& operator=(const AtomSelectionBatch&) = delete;

    // atom.SelectMe(bSelect, nWho) for an object of the document.
    void Select(classAtom& atom, bool bSelect, int16_t nWho);

    // The count followed for a document in a batch.
    static std::optional<int16_t> CountOf(const IAtomDocument& doc);

private:
    const IAtomDocument& m_doc;
    bool m_bOuter = false;
};
