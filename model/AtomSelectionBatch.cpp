#include "model/AtomSelectionBatch.h"

#include "model/IAtomDocument.h"
#include "model/classAtom.h"

#include <QHash>

namespace {
// The followed counts of the documents in a batch.
QHash<const IAtomDocument*, int>& counts()
{
    static QHash<const IAtomDocument*, int> c;
    return c;
}
}

AtomSelectionBatch::AtomSelectionBatch(const IAtomDocument& doc) : m_doc(doc)
{
    if (counts().contains(&doc))
        return;
    const int n = doc.SelectCount();
    counts().insert(&doc, n);
    m_bOuter = true;
}

AtomSelectionBatch::~AtomSelectionBatch()
{
    if (m_bOuter)
        counts().remove(&m_doc);
}

void AtomSelectionBatch::Select(classAtom& atom, bool bSelect, int16_t nWho)
{
    // Counted before the object reports the change; one that cannot be selected reports
    // nothing, and is put right once its flag is known.
    const bool bWas = atom.IsSelected();
    counts()[&m_doc] += int(bSelect) - int(bWas);
    atom.SelectMe(bSelect, nWho);
    counts()[&m_doc] += int(atom.IsSelected()) - int(bSelect);
}

std::optional<int16_t> AtomSelectionBatch::CountOf(const IAtomDocument& doc)
{
    const auto it = counts().constFind(&doc);
    if (it == counts().cend())
        return std::nullopt;
    return int16_t(*it);
}
