/*
 * Turns a single object into a substring group and adds or removes group members, keeping
 * positions consecutive from 0. Membership is never stored here: each operation on an existing
 * group collects the objects that share the parent name from the document's list. Since a member's
 * name depends on its position, changing a position can rename the object, and objects bound to
 * the old name have to be told through NotificationOfNameChange. Questions to the user come before
 * the first change, so a refusal leaves the document as it was.
 */
#include "design/ObjectSourceSubstrings.h"

#include "core/AppInfo.h"
#include "core/AppState.h"
#include "core/classTrace.h"
#include "model/classAtom.h"
#include "model/AtomTable.h"
#include "model/classAtomCol.h"
#include "platform/DialogService.h"
#include "text/PtText.h"
#include "text/classPtResource.h"

#include <algorithm>
#include <memory>

namespace ObjectSourceSubstrings {

namespace {
const QString kModule = QStringLiteral("frmObjectSource::");
const QString kCrLf2 = QStringLiteral("\r\n\r\n");

// The group's members in list order.
QList<classAtom*> members(const classAtomCol& doc, const QString& sGroup)
{
    // The order is that of the document's list, which need not be that of the positions, so
    // callers that renumber sort a list of their own.
    QList<classAtom*> l;
    for (classAtom* a : doc.Atoms())
        if (a->Is_SubS_Member() && a->GetParent() == sGroup)
            l << a;
    return l;
}

// A new member copied from src without its formats, set up at position nPos and appended.
classAtom* newMember(classAtomCol& doc, const classAtom& src, int16_t nPos)
{
    auto kid = std::make_shared<classAtom>();
    kid->EquateMeTo(src, true, false);
    kid->new_atom_setup(nPos, AtomSource::Static);
    if (!doc.AddAtom(kid))
        return nullptr;
    // The raw pointer relies on the document holding its own reference to the object once AddAtom
    // has succeeded.
    return kid.get();
}
}

classAtom* ChangeAtomIntoSubStrings(classAtomCol& doc, classAtom& cur)
{
    // Mode -1 means the object is in no group; 0 is the parent's position and the other substrings
    // count up from 1.
    if (cur.GetSubSMode() != -1) {
        classTrace::Current().LogicErr(kModule, QStringLiteral("ChangeAtomIntoSubStrings()"),
                                       QStringLiteral("m_objAtom.GetSubSMode <> kSubSModeNone"));
        return nullptr;
    }
    // The members are named "name.nnn": the label file must have room for that.
    const AtomTable::Column* nameColumn = AtomTable::FindColumn(QStringLiteral("sName"));
    const int nMaxName = nameColumn ? int(nameColumn->size) : 40;
    // Room for the dot and three digits. With a limit of 40, a name of 36 characters still passes
    // and one of 37 is refused.
    const int nSuffix = 4;
    if (cur.GetName().size() + nSuffix > nMaxName) {
        DialogService::Current().MsgBox(PtText("ID_FRM_TXTDEF_NAME_TOO_LONG_FOR_SUBSTRINGS").arg(nMaxName).arg(nMaxName - nSuffix),
                                        Vb::vbExclamation, g_objPtResource.ID_FRM_TXTDEF_CONVERT_OBJ_TO_SUBSTRINGS());
        return nullptr;
    }
    if (DialogService::Current().MsgBox(g_objPtResource.ID_FRM_TXTDEF_WANT_TO_RECONFIGURE_FOR_SUBSTRINGS(),
                                        Vb::vbYesNo | Vb::vbQuestion,
                                        g_objPtResource.ID_FRM_TXTDEF_CONVERT_OBJ_TO_SUBSTRINGS()) != Vb::vbYes)
        return nullptr;
    // Read before the mode changes, because it serves both as the group's name and as the old name
    // that bindings still use.
    const QString sName = cur.GetName();
    if (g_bTraceOn) {
        classTrace::Current().Log(QStringLiteral("ChangeAtomIntoSubStrings() user choose to convert '") + sName +
                                  QStringLiteral("' to be substrings..."));
        classTrace::Current().Log(kModule + QStringLiteral("AddFirstKid() 1st kid for ") + sName);
    }
    cur.SetParent(sName);
    cur.SetSubSMode(0, false);
    classAtom* kid = newMember(doc, cur, 1);
    doc.SetDirty(true);
    cur.NotificationOfNameChange(sName, cur.GetName());
    return kid;
}

classAtom* Add_One(classAtomCol& doc, classAtom& cur)
{
    if (!cur.Is_SubS_Member())
        return nullptr;
    // The position the new member will take. With the parent current, Yes gives 1, while No gives
    // 0 and pushes the parent itself up to 1; with member 2 current it is 3.
    int16_t nPos = 0;
    if (cur.Is_SubS_Parent()) {
        const QString sAsk = g_objPtResource.ID_FRM_TXTDEF_LIKE_TO_ADD_SUBSTRING_AFTER_FIRST() + kCrLf2 + u'[' +
                             g_objPtResource.ID_FRM_TXTDEF_ADD_AFTER_FIRST_SUBSTRING() + u']' + kCrLf2 + u'[' +
                             g_objPtResource.ID_FRM_TXTDEF_ADD_BEFORE_FIRST_SUBSTRING() + u']';
        const int r = DialogService::Current().MsgBox(sAsk, Vb::vbYesNoCancel | Vb::vbQuestion, AppInfo::ProgramTitle());
        if (r == Vb::vbYes)
            nPos = 1;
        else if (r == Vb::vbNo)
            nPos = 0;
        else
            return nullptr;
    } else {
        nPos = int16_t(cur.GetSubSMode() + 1);
    }
    // Collected before the new member is in the document, so the renumbering below touches only
    // the existing ones.
    const QList<classAtom*> group = members(doc, cur.GetParent());
    if (group.isEmpty()) {
        classTrace::Current().LogicErr(kModule, QStringLiteral("Add_One()"), QStringLiteral("nothing found..."));
        return nullptr;
    }
    const classAtom& first = *group.first();
    auto kid = std::make_shared<classAtom>();
    // The model is the first member in list order, not necessarily the current one.
    kid->EquateMeTo(first, true, false);
    // Renumber from the highest position down, so that each member's bindings follow it to
    // its new name without meeting another member's.
    QList<classAtom*> moving;
    for (classAtom* m : group)
        if (m->GetSubSMode() >= nPos)
            moving << m;
    std::sort(moving.begin(), moving.end(),
              [](const classAtom* x, const classAtom* y) { return x->GetSubSMode() > y->GetSubSMode(); });
    // Inserting at 2 into positions 0 to 3 moves 3 to 4 and then 2 to 3, which leaves 2 free for
    // the new member.
    for (classAtom* m : moving) {
        const QString sOld = m->GetName();
        m->SetSubSMode(int16_t(m->GetSubSMode() + 1), false);
        m->NotificationOfNameChange(sOld, m->GetName());
    }
    kid->new_atom_setup(nPos, AtomSource::Static);
    if (!doc.AddAtom(kid))
        return nullptr;
    doc.SetDirty(true);
    return kid.get();
}

classAtom* Delete_One(classAtomCol& doc, classAtom& cur)
{
    if (!cur.Is_SubS_Member())
        return nullptr;
    QString sAsk = g_objPtResource.ID_FRM_TXTDEF_WANT_TO_DELETE_SUBSTRING() + QStringLiteral(" '") + cur.GetName() +
                   QStringLiteral("'?");
    if (doc.GetNumSubstringMembersForAtom(cur) < 2)
        sAsk += kCrLf2 + g_objPtResource.ID_FRM_TXTDEF_OBJECT_NO_LONGER_OF_SUBSTRINGS();
    if (DialogService::Current().MsgBox(sAsk, Vb::vbYesNo | Vb::vbQuestion, AppInfo::ProgramTitle()) != Vb::vbYes)
        return nullptr;

    // ItemDelete takes the object by name and cur may not be read afterwards, so everything still
    // needed from it is copied first.
    const QString sGroup = cur.GetParent();
    const int16_t nPrompt = cur.GetSVIndexPrompt();
    const float fTop = cur.GetTop(), fLeft = cur.GetLeft();
    const int16_t k = cur.GetSubSMode();
    const QString sName = cur.GetName();
    doc.ItemDelete(sName);   // cur is gone from here on

    QList<classAtom*> rest = members(doc, sGroup);
    QList<classAtom*> moving;
    for (classAtom* m : rest)
        if (m->GetSubSMode() >= k)
            moving << m;
    // Lowest first, the reverse of adding: after deleting 1 from positions 0 to 3, member 2 moves
    // into the free 1, then 3 into the free 2. The other order would give two members the same
    // position for a while.
    std::sort(moving.begin(), moving.end(),
              [](const classAtom* x, const classAtom* y) { return x->GetSubSMode() < y->GetSubSMode(); });
    for (classAtom* m : moving) {
        m->SetSubSMode(int16_t(m->GetSubSMode() - 1), true);
        // Reached when the parent was deleted and member 1 moves up. It takes over the old
        // parent's prompt index and its top and left, so the group stays where it was.
        if (m->GetSubSMode() == 0) {
            m->SetSVIndexPrompt(nPrompt);
            m->SetTop(fTop);
            m->SetLeft(fLeft);
        }
    }
    if (rest.isEmpty())
        return nullptr;
    classAtom* next = rest.first();
    if (rest.size() < 2) {
        // The last member leaves the group under the group's name; bindings follow it.
        const QString sOld = next->GetName();
        next->SetSubSMode(-1, false);
        next->NotificationOfNameChange(sOld, next->GetName());
    }
    doc.SetDirty(true);
    return next;
}

}
