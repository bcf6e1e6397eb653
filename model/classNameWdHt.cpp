/*
 * Looks up and updates sizes by a linear scan; Record overwrites a known name in place, so Find
 * can stop at the first match.
 */
#include "model/classNameWdHt.h"

// The result points into m_items, so it must not be kept across a later Record or Clear.
const classNameWdHt* NameWdHtList::Find(const QString& sName) const
{
    for (const classNameWdHt& r : m_items)
        if (r.sName() == sName)
            return &r;
    return nullptr;
}

bool NameWdHtList::Get(const QString& sName, float& fWidth, float& fHeight) const
{
    const classNameWdHt* r = Find(sName);
    if (!r)
        return false;
    fWidth = r->fWidth();
    fHeight = r->fHeight();
    return true;
}

void NameWdHtList::Record(const QString& sName, float fWidth, float fHeight)
{
    for (classNameWdHt& r : m_items) {
        if (r.sName() == sName) {
            r.fWidth(fWidth);
            r.fHeight(fHeight);
            return;
        }
    }
    classNameWdHt r;
    r.sName(sName);
    r.fWidth(fWidth);
    r.fHeight(fHeight);
    m_items.append(r);
}
