/*
 * Gives each test its own registered document and a scripted dialog service, so that the rules can
 * be run without a window. The helpers fill the document with objects by storing member texts, and
 * the tests pass its object list on to the rules.
 */
#pragma once
// A small registered document for the Source dialog's tests: named text, barcode and
// picture objects, groups and objects bound to other objects.

#include "model/IAtomDocument.h"
#include "model/classAtom.h"
#include "model/classAtomCol.h"
#include "platform/ScriptedDialogService.h"

#include <gtest/gtest.h>
#include <memory>

namespace objsrc {

// The result of FindMember is dereferenced unchecked, so the name has to be a member that
// classAtom knows.
inline void Set(classAtom& a, const char* member, const QString& value)
{
    a.StoreMemberText(*classAtom::FindMember(member), value);
}

struct DocFixture : ::testing::Test {
    static constexpr int16_t kDocID = 41;
    ScriptedDialogService dlg;
    // Declared after dlg because it takes its address; being destroyed in reverse order, the scope
    // ends before the service does.
    ScopedDialogService scope{&dlg};
    classAtomCol doc;

    DocFixture()
    {
        doc.InternalID(kDocID);
        AtomDocuments::Register(kDocID, &doc);
    }
    // Runs before doc is destroyed, so the registry does not keep a pointer to a dead document.
    ~DocFixture() override { AtomDocuments::Unregister(kDocID); }

    // A subSMode of -1 with no parent makes a plain object; 0 and up make the member with that
    // number in the group called parent. The returned pointer is usable as long as doc holds the
    // object.
    classAtom* Add(int16_t kind, const QString& name, int subSMode = -1, const QString& parent = {})
    {
        auto a = std::make_shared<classAtom>();
        a->AtomSetUp(kind, 0.5f, 0.5f, 1.5f, 1.0f, false);
        Set(*a, "m_sName", name);
        Set(*a, "m_nSubSMode", QString::number(subSMode));
        Set(*a, "m_sSubSParent", parent);
        doc.AddAtom(a);
        return a.get();
    }
    classAtom* Bound(const QString& name, const QString& to)
    {
        classAtom* a = Add(AtomKind::Text, name);
        Set(*a, "m_nSVType", QString::number(AtomSource::BoundObject));
        Set(*a, "m_sOOName", to);
        return a;
    }
    // Returns the first object of that name in list order, or null if there is none.
    classAtom* Named(const QString& name) const
    {
        for (classAtom* a : doc.Atoms())
            if (a->GetName() == name)
                return a;
        return nullptr;
    }
    QStringList Names() const
    {
        QStringList l;
        for (classAtom* a : doc.Atoms())
            l << a->GetName();
        return l;
    }
};

}
