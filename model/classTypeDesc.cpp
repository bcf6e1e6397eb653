/*
 * Builds the keys of stock types and keeps records unique by them: Add derives the key and appends
 * only when Find has no match.
 */
#include "model/classTypeDesc.h"

void classTypeDesc::Setup(const QString& sKey, const QString& sType, const QString& sDesc)
{
    m_sKey = sKey;
    m_sType = sType;
    m_sDesc = sDesc;
}

QString classTypeDesc::KeyFor(const QString& sType, const QString& sDesc)
{
    // Trimming serves the test alone; a description's outer blanks stay in the key.
    if (sDesc.trimmed().isEmpty())
        return sType;
    return sType + QStringLiteral(" - ") + sDesc;
}

bool TypeDescList::Add(const QString& sType, const QString& sDesc)
{
    const QString sKey = classTypeDesc::KeyFor(sType, sDesc);
    // Case is ignored, so "Roll" is refused after "ROLL".
    if (Find(sKey))
        return false;
    classTypeDesc r;
    r.Setup(sKey, sType, sDesc);
    m_items.append(r);
    return true;
}

const classTypeDesc* TypeDescList::Find(const QString& sKey) const
{
    for (const classTypeDesc& r : m_items)
        if (r.sKey().compare(sKey, Qt::CaseInsensitive) == 0)
            return &r;
    return nullptr;
}
