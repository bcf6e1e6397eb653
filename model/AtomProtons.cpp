// The linked sub-values of MaxiCode barcodes.

#include "model/AtomProtons.h"

#include "core/Globals1.h"
#include "core/classTrace.h"
#include "model/AtomValueContext.h"
#include "model/IAtomDocument.h"
#include "model/classAtom.h"
#include "model/classAtomCol.h"
#include "model/ModelServices.h"

#include <memory>

namespace AtomProtons {
// Searches, adds the sub-value if it is missing, then searches again. The second search is what
// proves the addition worked, because neither way of adding has its result checked here. A match
// needs the proton type, the parent's base name and the number together. Null is returned only
// after a logic error has been logged under the name in sRoutine, so callers need not log it
// again.
classAtom* FindOrAdd(IAtomDocument* theBucket, const classAtom& nucleus, int16_t nProtonID,
                     const QString& sRoutine)
{
    const QString sBase = nucleus.GetBaseName();
    const auto find = [&]() -> classAtom* {
        if (theBucket)
            for (classAtom* p : theBucket->AtomList())
                if (p && p->GetType() == AtomKind::Proton && p->GetParent() == sBase && p->GetProtonID() == nProtonID)
                    return p;
        return nullptr;
    };
    if (classAtom* p = find())
        return p;
    if (theBucket) {
        // An installed hook takes precedence; without one, only a bucket that really is a
        // classAtomCol can be extended, and any other ends in the logged failure below.
        if (const auto& add = AtomValueContext::Get().addProton)
            add(*theBucket, const_cast<classAtom&>(nucleus), nProtonID);
        else if (auto* list = dynamic_cast<classAtomCol*>(theBucket))
            AddProton(*list, nProtonID, sBase);
    }
    if (classAtom* p = find())
        return p;
    classTrace::Current().LogicErr(QStringLiteral("classAtomCol::"), sRoutine,
                                   QStringLiteral("can't find ProtonMode=") + QString::number(nProtonID)
                                       + QStringLiteral(" ParentName=") + sBase,
                                   true);
    return nullptr;
}

classAtom* AddProton(classAtomCol& list, int16_t nProtonID, const QString& sParentName)
{
    auto p = std::make_shared<classAtom>();
    p->InternalID(list.InternalID());
    p->Init_ProtonID(nProtonID, sParentName);
    if (!list.AddAtom(p))   // marks the list changed
        return nullptr;
    // Looked up by number and parent name, so the caller gets the object as the list knows it.
    return list.GetProtonRef(nProtonID, sParentName);
}

int16_t GetProton_SVType(classAtomCol& list, int16_t nPropertyID, classAtom& TheNucleus)
{
    return TheNucleus.GetProton_SVType(nPropertyID, &list);
}

QString GetProton_SValue(classAtomCol& list, int16_t nPropertyID, int16_t nUtilityParam, bool bStaticOnly,
                         int16_t nWorkPal, classAtom& TheNucleus, int16_t& nRetError)
{
    nRetError = 0;
    int16_t nProtonID = 0;
    if (const int16_t nMapped = Globals1::fnMapPropIDToProtonID(nPropertyID, nProtonID); nMapped != 0) {
        nRetError = nMapped;
        return QStringLiteral("???");
    }
    classAtom* p = FindOrAdd(&list, TheNucleus, nProtonID, QStringLiteral("GetProton_SValue()"));
    if (!p) {
        nRetError = 1;
        return QStringLiteral("???");
    }
    return p->GetProton_ActualValue(nProtonID, nUtilityParam, bStaticOnly, nWorkPal, nRetError);
}

// Takes the proton number directly, unlike the getter, which maps a property number first. A
// failed lookup leaves the value unset, and the caller gets no sign of it.
void SetProton_SValue(classAtomCol& list, int16_t nProtonID, classAtom& TheNucleus, const QString& sValue)
{
    if (classAtom* p = FindOrAdd(&list, TheNucleus, nProtonID, QStringLiteral("SetProton_SValue()")))
        p->SetSValue(sValue, false, true);
}

void ShowProtonSource(classAtomCol& list, int16_t nPropertyID, classAtom& TheNucleus)
{
    int16_t nProtonID = 0;
    if (Globals1::fnMapPropIDToProtonID(nPropertyID, nProtonID) != 0)
        return;
    // Even just showing the source can add the sub-value to the list.
    classAtom* p = FindOrAdd(&list, TheNucleus, nProtonID, QStringLiteral("ShowProtonSource()"));
    if (p)
        p->ShowSrcForm(true);
}

void Debug1(const classAtomCol& list)
{
    for (int i = 1; i <= list.Count(); ++i) {
        const classAtom* a = list.AtomAt(i);
        if (!a)
            continue;
        // Asks for the title of each property from 0 to 48 that the object has and discards it, so
        // only the calls themselves matter.
        for (int16_t nProp = 0; nProp <= 48; ++nProp)
            if (a->IsProp(nProp))
                (void)a->PropTitle(nProp);
    }
}
}
