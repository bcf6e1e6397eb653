// The list itself: lookup by name and number, deletion with its knock-on
// effects (bound objects, substring members, linked sub-values), counting
// queries and substring groups.

#include "model/classAtomCol.h"

#include "core/AppInfo.h"
#include "core/Globals1.h"
#include "core/classTrace.h"
#include "model/classAtom.h"
#include "platform/DialogService.h"
#include "platform/Vb.h"
#include "text/PtText.h"

namespace {
const QString kModule = QStringLiteral("classAtomCol::");

void Trace(const QString& s)
{
    if (g_bTraceOn)
        classTrace::Current().Log(kModule + s);
}
}

classAtom* classAtomCol::GetAtomRef(const QString& sAtomName, int16_t& nReturnedError, bool bShowErr) const
{
    nReturnedError = 0;
    for (int i = 1; i <= Count(); ++i) {
        classAtom* a = AtomAt(i);
        if (a && a->GetName() == sAtomName)
            return a;
    }
    nReturnedError = 1;
    classTrace::Current().LogicErr(kModule, QStringLiteral("GetAtomRef()"),
                                   QStringLiteral("Atom='") + sAtomName + QStringLiteral("' not found."), bShowErr);
    return nullptr;
}

classAtom* classAtomCol::GetAtomRfr(int32_t nAtomID, int16_t& nReturnedError, bool bShowErr) const
{
    nReturnedError = 0;
    if (auto* a = dynamic_cast<classAtom*>(ItemByKey(QString::number(nAtomID)).get()))
        return a;
    nReturnedError = 1;
    classTrace::Current().LogicErr(kModule, QStringLiteral("GetAtomRfr()"),
                                   QStringLiteral("AtomID=") + QString::number(nAtomID) + QStringLiteral(" not found."),
                                   bShowErr);
    return nullptr;
}

void classAtomCol::ResetAnyOOSetToMe(const QString& sName)
{
    QStringList changed;
    for (int i = 1; i <= Count(); ++i) {
        classAtom* a = AtomAt(i);
        if (!a || a->GetName() == sName || a->GetSVType() != AtomSource::BoundObject || a->GetOOName() != sName)
            continue;
        a->SetOOName(QString());
        a->SetSVType(AtomSource::Static);
        changed << a->GetName();
    }
    if (!changed.isEmpty())
        Globals1::fnbMsgBoundObjectsReset(sName, changed.join(QStringLiteral(", ")));
}

int16_t classAtomCol::ItemDelete(const QString& sName)
{
    for (int i = 1; i <= Count(); ++i) {
        if (Item(i)->AtomName() != sName)
            continue;
        Trace(QStringLiteral("ItemDelete() ") + sName);
        if (classAtom* a = AtomAt(i); a && a->IsSelected())
            ResetCachedSC();
        Remove(i);
        ResetAnyOOSetToMe(sName);
        m_dirty = true;
        return 0;
    }
    return 1;
}

void classAtomCol::DeleteOrphans()
{
    // Collected first: deleting shifts the positions.
    QStringList orphans;
    for (int i = 1; i <= Count(); ++i) {
        const classAtom* a = AtomAt(i);
        if (!a)
            continue;
        const bool lostGroup = a->Is_SubS_Kid() && !ItemExists(a->GetParent() + QStringLiteral(".000"));
        const bool lostBarcode = a->GetType() == AtomKind::Proton && !ItemExists(a->GetParent());
        if (lostGroup || lostBarcode)
            orphans << a->GetName();
    }
    for (const QString& sName : orphans) {
        ResetAnyOOSetToMe(sName);
        ItemDelete(sName);
    }
}

void classAtomCol::ResetCachedSC()
{
    m_sc = SelectionCache{};
}

QString classAtomCol::GetSummary(bool bDetails, const QString& sTitle, bool bShowAll)
{
    const QString crlf = QStringLiteral("\r\n");
    const QString rule(72, QLatin1Char('-'));
    QString s = rule + crlf + QStringLiteral("------ ") + sTitle + crlf + rule + crlf + QString::number(Count()) +
                QStringLiteral(" object(s) exist.") + crlf;
    if (Count() == 0)
        return s;
    s += QStringLiteral("The list of objects is:") + crlf;
    for (int i = 1; i <= Count(); ++i)
        if (classAtom* a = AtomAt(i))
            s += QStringLiteral("---> (") + QString::number(i) + QStringLiteral(".) ") + a->GetSummary(bDetails, bShowAll) + crlf;
    return s + crlf;
}

QList<classAtom*> classAtomCol::Atoms() const
{
    QList<classAtom*> out;
    for (const auto& row : m_items)
        if (auto* a = dynamic_cast<classAtom*>(row.get()))
            out << a;
    return out;
}

bool classAtomCol::AnyAreEDF() const
{
    for (const classAtom* a : Atoms())
        if (a->GetSVType() == AtomSource::ExternalData)
            return true;
    return false;
}

int16_t classAtomCol::NumOfEDF() const
{
    int16_t n = 0;
    for (const classAtom* a : Atoms())
        n += a->GetSVType() == AtomSource::ExternalData ? 1 : 0;
    return n;
}

int16_t classAtomCol::GetNextIndexPrompt() const
{
    int16_t highest = 0;
    for (const classAtom* a : Atoms())
        if (a->GetSVType() == AtomSource::Prompt && a->GetSVIndexPrompt() > highest)
            highest = a->GetSVIndexPrompt();
    return static_cast<int16_t>(highest + 1);
}

void classAtomCol::AdjustIndexPrompts(const QString& sName, int16_t nVal)
{
    int16_t k = 0;
    for (classAtom* a : Atoms()) {
        if (a->GetSVType() != AtomSource::Prompt || a->GetName() == sName)
            continue;
        if (a->Is_SubS_Kid())
            a->SetSVIndexPrompt(-1);
        if (a->GetSVIndexPrompt() >= nVal) {
            ++k;
            a->SetSVIndexPrompt(static_cast<int16_t>(nVal + k));
            SetDirty(true);
            Trace(QStringLiteral("AdjustIndexPrompts() ") + a->GetName() + u' ' + QString::number(nVal + k));
        }
    }
}

int16_t classAtomCol::PicAtomCount() const
{
    int16_t n = 0;
    for (const auto& a : m_items)
        if (a->AtomType() == AtomKind::Picture)
            ++n;
    return n;
}

int16_t classAtomCol::CountNumTextBCOldestAncestors() const
{
    int16_t n = 0;
    for (int i = 1; i <= Count(); ++i) {
        const classAtom* a = AtomAt(i);
        if (a && (a->GetType() == AtomKind::Text || a->GetType() == AtomKind::Devezor) && a->Is_OldestAncestor())
            ++n;
    }
    return n;
}

int16_t classAtomCol::CountNumOldestAncestors() const
{
    int16_t n = 0;
    for (int i = 1; i <= Count(); ++i) {
        const classAtom* a = AtomAt(i);
        if (!a)
            continue;
        if (a->GetType() < AtomKind::Text || a->GetType() > AtomKind::Devezor || a->Is_OldestAncestor())
            ++n;
    }
    return n;
}

bool classAtomCol::IfAnyOOSetToMe(const QString& sNameOfAtom) const
{
    for (int i = 1; i <= Count(); ++i) {
        const classAtom* a = AtomAt(i);
        if (a && a->GetName() != sNameOfAtom && a->GetSVType() == AtomSource::BoundObject && a->GetOOName() == sNameOfAtom)
            return true;
    }
    return false;
}

void classAtomCol::ResetAll_DBCol()
{
    for (int i = 1; i <= Count(); ++i)
        if (classAtom* a = AtomAt(i))
            a->SetDbTableDotField(QString());
}

classAtom* classAtomCol::GetProtonRef(int16_t nProtonID, const QString& sParentName) const
{
    for (int i = 1; i <= Count(); ++i) {
        classAtom* a = AtomAt(i);
        if (a && a->GetType() == AtomKind::Proton && a->GetProtonID() == nProtonID && a->GetParent() == sParentName)
            return a;
    }
    return nullptr;
}

int16_t classAtomCol::GetNumSubstringMembersForAtom(const classAtom& objDeletionAtom) const
{
    if (!objDeletionAtom.Is_SubS_Member())
        return 0;
    const classAtom* ref = nullptr;
    if (objDeletionAtom.Is_SubS_Parent()) {
        ref = &objDeletionAtom;
    } else {
        for (int i = 1; i <= Count() && !ref; ++i) {
            const classAtom* a = AtomAt(i);
            if (a && a->GetParent() == objDeletionAtom.GetParent() && a->GetAtomID() != objDeletionAtom.GetAtomID())
                ref = a;
        }
    }
    if (!ref) {
        DialogService::Current().MsgBox(PtText("ID_SOFTWARE_LOGIC_ERROR") + QStringLiteral(".\r\n\r\n") + kModule
                                            + QStringLiteral("GetNumSubstringMembersForAtom()"),
                                        Vb::vbCritical, AppInfo::ProgramTitle());
        return 0;
    }
    int16_t n = 0;
    for (int i = 1; i <= Count(); ++i) {
        const classAtom* a = AtomAt(i);
        if (a && a->Is_SubS_Member() && a->GetParent() == ref->GetParent() && a->GetAtomID() != ref->GetAtomID())
            ++n;
    }
    return n;
}

void classAtomCol::DebugLogMe() const
{
    if (!g_bTraceOn)
        return;
    classTrace::Current().Log(QStringLiteral("    "));
    classTrace::Current().Log(QStringLiteral("---- ") + kModule + QStringLiteral("DebugLogMe() ----"));
    for (int i = 1; i <= Count(); ++i)
        if (const classAtom* a = AtomAt(i))
            a->DebugLogMe();
}

