#pragma once
// Properties-window tests: objects of a kind and symbology, the document's
// unit and the language scheme, and the messages and logic errors shown.

#include "AtomTestFixture.h"

#include "core/ProgramObjects.h"
#include "core/classUnits.h"
#include "core/mod_Localization.h"

#include <memory>

// Points the current document at a unit of its own for the life of the object.
class ScopedDocUnits {
public:
    explicit ScopedDocUnits(int16_t nUnits) : m_saved(CurrentDocument::Current())
    {
        DocumentObjects set;
        auto units = std::make_shared<classUnits>();
        units->SetUnits(nUnits);
        set.g_Units = units;
        CurrentDocument::PointAt(set);
    }
    ~ScopedDocUnits() { CurrentDocument::PointAt(m_saved); }

private:
    DocumentObjects m_saved;
};

class PropsTest : public AtomTest {
protected:
    // An object of a kind; a barcode of symbology nSym, set without the
    // symbology change's side effects.
    classAtom* Make(int16_t nKind, int16_t nSym = 0)
    {
        classAtom* a = m_doc.Add(nKind, 0.5f, 0.5f, 2.5f, 1.5f);
        if (nKind == AtomKind::Devezor)
            Set(*a, "m_nBcSym", QString::number(nSym));
        a->SetDirty(false);
        return a;
    }
    static void Set(classAtom& a, const char* sMember, const QString& sValue)
    {
        a.StoreMemberText(*classAtom::FindMember(sMember), sValue);
    }
    static QString Get(const classAtom& a, const char* sMember)
    {
        return a.MemberText(*classAtom::FindMember(sMember));
    }
    static float GetF(const classAtom& a, const char* sMember) { return Get(a, sMember).toFloat(); }
    // The text of the last message, or empty when none was shown since the mark.
    QString MessageSince(int nMark) const { return Asked() > nMark ? Last().text : QString(); }
};
