// The commands on the selected objects: rotate, drawing order, align, centre and space, the
// property changes of the properties window, the Formatting toolbar and the warning about
// objects outside the label.

#include "model/AtomColEdits.h"
#include "model/classAtomCol.h"

#include "core/AppState.h"
#include "core/MsgBaux_Bas.h"
#include "core/ProgramObjects.h"
#include "core/classCmdLine.h"
#include "core/classTrace.h"
#include "model/IDesignSurface.h"
#include "model/classAtom.h"
#include "model/classLabel.h"
#include "platform/Vb.h"
#include "text/PtText.h"

#include <algorithm>
#include <cmath>

namespace {

// These kinds share one number space with UndoKindForProp and UndoKindForFontBarKey. Kind 8, for
// example, is recorded both by the rotate commands and by property 5, so a new command needs a
// number that neither table returns.
constexpr int16_t kUndoCentering = 1, kUndoSpacing = 2, kUndoAlignment = 3, kUndoRotate = 8, kUndoToFront = 9,
                  kUndoToBack = 10;

// The check covers only the logging; callers have already built their text by then, so keep the
// arguments cheap.
void trace(const QString& s)
{
    if (g_bTraceOn)
        classTrace::Current().Log(QStringLiteral("classAtomCol::") + s);
}

// Serves the trace line alone. An unknown code shows as "?" there and does not stop the command.
QString rotationName(int16_t n)
{
    switch (n) {
    case 0: return QStringLiteral("0");
    case 1: return QStringLiteral("90");
    case 2: return QStringLiteral("180");
    case 3: return QStringLiteral("270");
    default: return QStringLiteral("?");
    }
}

// Kinds 5 and 6 take the font, justification and symbology tools.
bool isTextOrBarcode(const classAtom& a) { return a.GetType() == AtomKind::Text || a.GetType() == AtomKind::Devezor; }

} // namespace

// ---- rotation ----

namespace {
// Turns every selected object; one undo step "Rotate" before the first.
void rotateSelected(classAtomCol& list, const std::function<void(classAtom&)>& turn)
{
    bool bAny = false;
    for (classAtom* a : list.AtomList()) {
        if (!a->IsSelected())
            continue;
        // The snapshot must come before the first turn, or undo would bring back an object that is
        // already rotated. Recording it inside the loop means that an empty selection leaves no
        // step in the history.
        if (!bAny)
            classAtomCol::RecordUndo(kUndoRotate);
        bAny = true;
        turn(*a);
    }
    // Without a selected object the list stays unchanged: no changed flag and no refresh.
    if (!bAny)
        return;
    list.SetDirty(true);
    list.ReeDoo(true, 1);
}
}

// Sets an absolute rotation, so running it twice with the same code passes the same value again.
// ButtonRotate turns each object relative to its present rotation instead.
void classAtomCol::EditRotate(int16_t nType)
{
    if (AtomColEdits::EditsLocked(*this))
        return;
    trace(QStringLiteral("EditRotate() nType=") + QString::number(nType) + u' ' + rotationName(nType));
    rotateSelected(*this, [nType](classAtom& a) { a.SetRotation(nType); });
}

void classAtomCol::ButtonRotate(const QString& sBtnKey)
{
    if (AtomColEdits::EditsLocked(*this))
        return;
    trace(QStringLiteral("ButtonRotate() sBtnKey=") + sBtnKey);
    // The key is compared exactly, so a renamed tool would silently turn the other way.
    const bool bClockwise = sBtnKey == QLatin1String("Rotate Clockwise");
    rotateSelected(*this, [bClockwise](classAtom& a) { a.RotateClockwise(bClockwise); });
}

// ---- drawing order ----

void classAtomCol::BringToFront() { MoveSelectedZOrder(true); }
void classAtomCol::SendToBack() { MoveSelectedZOrder(false); }

// Drawing order is list order, so front means the last position and back the first. An object
// already at that end still passes through all the steps, the undo record included.
void classAtomCol::MoveSelectedZOrder(bool bToFront)
{
    // At least two objects are needed for an order to exist, and exactly one selected object keeps
    // the target unambiguous.
    if (Count() <= 1 || SelectCount() != 1 || AtomColEdits::EditsLocked(*this))
        return;
    int at = -1;
    for (int i = 1; i <= Count(); ++i)
        if (classAtom* a = AtomAt(i); a && a->IsSelected()) {
            // AtomAt counts from 1 and m_items from 0: the object at item 3 gives 2 for takeAt.
            // Rows of another type come back null and are skipped, but they still count as
            // positions.
            at = i - 1;
            break;
        }
    if (at < 0)
        return;
    // Must precede takeAt, because the snapshot has to hold the old order.
    RecordUndo(bToFront ? kUndoToFront : kUndoToBack);
    // The same object under the same key, at the other end of the list.
    std::shared_ptr<AtomRow> row = m_items.takeAt(at);
    if (bToFront)
        m_items.append(std::move(row));
    else
        m_items.prepend(std::move(row));
    // m_keys maps each key to a position, and one move shifts every row between the old and the
    // new place. With objects 10, 11, 12 and 10 brought to front, the map becomes 11 at 0, 12 at
    // 1, 10 at 2. Keeping the old map would lead keys to other rows.
    m_keys.clear();
    for (int i = 0; i < m_items.size(); ++i)
        m_keys.insert(QString::number(m_items[i]->AtomID()), i);
    SetDirty(true);
    ReeDoo(false, 1);
}

// ---- align, centre, space ----

void classAtomCol::SelectedAlign(int16_t nType)
{
    // This one check also covers the centring and spacing helpers, which do not test the lock
    // themselves.
    if (AtomColEdits::EditsLocked(*this))
        return;
    // Codes 5 to 9 go to helpers that record their own undo step and refresh, so they return here
    // at once; going on would do both twice.
    switch (nType) {
    case 5:
    case 6:
    case 7: CenterSelectedOnLabel(nType); return;
    case 8:
    case 9: fnbAtomSpaceAtoms(nType, false); return;
    case 1:
    case 2:
    case 3:
    case 4: break;
    default:
        classTrace::Current().LogicErr(QStringLiteral("classAtomCol::"), QStringLiteral("SelectedAlign()"),
                                       QStringLiteral("nType=") + QString::number(nType) + QStringLiteral(" is illegal"));
        return;
    }
    // The target edge over the selection in list order, the first selected object starting it.
    bool bAny = false;
    // The target is the outermost edge: the smallest for west and north, the largest for east and
    // south. West edges of 0.5, 1.25 and 0.75 give 0.5; east edges of 2 and 3.5 give 3.5.
    float fTarget = 0;
    QList<classAtom*> selected;
    for (classAtom* a : AtomList()) {
        if (!a->IsSelected())
            continue;
        const float f = nType == 1 ? a->MyWest() : nType == 2 ? a->MyEast() : nType == 3 ? a->MyNorth() : a->MySouth();
        // The first selected object has to set the start value. Starting from 0 would pull a west
        // or north alignment to 0 whenever all edges are positive.
        if (!bAny)
            fTarget = f;
        else if (nType == 1 || nType == 3)
            fTarget = std::min(fTarget, f);
        else
            fTarget = std::max(fTarget, f);
        bAny = true;
        selected << a;
    }
    if (!bAny)
        return;
    RecordUndo(kUndoAlignment);
    SetDirty(true);
    // Moving takes a second pass because the target is known only after every selected object has
    // been measured.
    for (classAtom* a : selected) {
        switch (nType) {
        case 1: a->MoveWestTo(fTarget); break;
        case 2: a->MoveEastTo(fTarget); break;
        case 3: a->MoveNorthTo(fTarget); break;
        default: a->MoveSouthTo(fTarget); break;
        }
    }
    ReeDoo(false, 1);
}

// Treats the selection as one block: it builds the rectangle around all selected objects and moves
// each by the same offset, so their distances to one another stay as they are.
void classAtomCol::CenterSelectedOnLabel(int16_t nType)
{
    bool bAny = false;
    float fWest = 0, fNorth = 0, fEast = 0, fSouth = 0;
    QList<classAtom*> selected;
    for (classAtom* a : AtomList()) {
        if (!a->IsSelected())
            continue;
        if (!bAny) {
            fWest = a->MyWest();
            fNorth = a->MyNorth();
            fEast = a->MyEast();
            fSouth = a->MySouth();
        } else {
            fWest = std::min(fWest, a->MyWest());
            fNorth = std::min(fNorth, a->MyNorth());
            fEast = std::max(fEast, a->MyEast());
            fSouth = std::max(fSouth, a->MySouth());
        }
        bAny = true;
        selected << a;
    }
    if (!bAny)
        return;
    SetDirty(true);
    float fLabelWidth = 0, fLabelHeight = 0;
    classAtom::CurrentLabelSize(fLabelWidth, fLabelHeight);
    // An axis that the code does not name keeps offset 0: code 5 changes only dx, code 6 only dy,
    // code 7 both.
    float dx = 0, dy = 0;
    // Label centre minus block centre. On a label 4 wide, a block from 1 to 2 has its centre at
    // 1.5 and moves by 2 - 1.5 = 0.5.
    if (nType == 5 || nType == 7)
        dx = fLabelWidth / 2 - (fWest + (fEast - fWest) / 2);
    if (nType == 6 || nType == 7)
        dy = fLabelHeight / 2 - (fNorth + (fSouth - fNorth) / 2);
    RecordUndo(kUndoCentering);
    for (classAtom* a : selected)
        a->MoveMe(dx, dy);
    ReeDoo(false, 1);
}

// The first and last objects in sorted order stay where they are and only those between them move.
// The normal mode makes the gaps equal; with bCnterPt the distances between centres are made
// equal.
void classAtomCol::fnbAtomSpaceAtoms(int16_t nSpaceType, bool bCnterPt)
{
    trace(QStringLiteral("fnbAtomSpaceAtoms() nSpaceType=") + QString::number(nSpaceType) + QStringLiteral(" bCnterPt=") +
          (bCnterPt ? QStringLiteral("True") : QStringLiteral("False")));
    const bool bAcross = nSpaceType == 8;
    auto edge = [bAcross](const classAtom* a) { return bAcross ? a->MyWest() : a->MyNorth(); };
    // Ascending by the key edge; equal edges keep their list order.
    QList<classAtom*> sorted;
    for (classAtom* a : AtomList()) {
        if (!a->IsSelected())
            continue;
        // Inserts before the first object with a strictly greater edge. An equal edge does not
        // stop the search, so the newcomer lands behind its equals, which keeps the sort stable.
        auto it = std::find_if(sorted.begin(), sorted.end(), [&](const classAtom* b) { return edge(b) > edge(a); });
        sorted.insert(it, a);
    }
    const int n = int(sorted.size());
    // Two objects have nothing between them to move. This also keeps n - 1 from being zero in the
    // divisions below.
    if (n < 3)
        return;
    if (nSpaceType != 8 && nSpaceType != 9) {
        classTrace::Current().LogicErr(QStringLiteral("classAtomCol::"), QStringLiteral("fnbAtomSpaceAtoms()"),
                                       QStringLiteral("nSpaceType is invalid."));
        return;
    }
    const classAtom* first = sorted.first();
    const classAtom* last = sorted.last();
    auto extent = [bAcross](const classAtom* a) { return bAcross ? a->MyWidth() : a->MyHeight(); };
    auto centre = [bAcross](const classAtom* a) { return bAcross ? a->MyCenterX() : a->MyCenterY(); };
    if (!bCnterPt) {
        // The room between the facing edges of the outer objects; it is negative when they
        // overlap. The loop below adds up the sizes of the inner objects that must fit into it.
        const float d = bAcross ? last->MyWest() - first->MyEast() : last->MyNorth() - first->MySouth();
        float e = 0;
        for (int i = 1; i < n - 1; ++i)
            e += extent(sorted[i]);
        // Outer objects that overlap leave no room between them: space the centres instead.
        if (d < 0 || e > d) {
            // Nothing has been recorded or moved yet, so the second call makes the only undo step.
            // It passes True and therefore cannot come back to this branch.
            fnbAtomSpaceAtoms(nSpaceType, true);
            return;
        }
        RecordUndo(kUndoSpacing);
        // With four objects, the first ending at 1, the last starting at 5 and two inner ones 0.5
        // wide: d = 4, e = 1, gap = 3 / 3 = 1. The inner ones start at 2 and 3.5, and the second
        // ends at 4, one gap before the last.
        const float fGap = (d - e) / float(n - 1);
        float fPos = bAcross ? first->MyEast() : first->MySouth();
        for (int i = 1; i < n - 1; ++i) {
            classAtom* a = sorted[i];
            if (bAcross) {
                a->MoveWestTo(fPos + fGap);
                // The next gap is measured from the edge the object has after its move, so this
                // must follow MoveWestTo.
                fPos = a->MyEast();
            } else {
                a->MoveNorthTo(fPos + fGap);
                fPos = a->MySouth();
            }
        }
    } else {
        RecordUndo(kUndoSpacing);
        // The sorted order is by the leading edge; the step keeps its sign so that the inner
        // centres lie between the outer ones also when those are out of order.
        const float fStep = (centre(last) - centre(first)) / float(n - 1);
        const float fFirst = centre(first);
        for (int i = 1; i < n - 1; ++i) {
            classAtom* a = sorted[i];
            // If the first object spans 0 to 6 and the last 1 to 3, their centres are 3 and 2.
            // With three objects the step is -0.5 and the middle centre goes to 2.5. Half the
            // object's size is then taken off, since the move calls place the leading edge.
            const float c = fFirst + float(i) * fStep;
            if (bAcross)
                a->MoveWestTo(c - a->MyWidth() / 2);
            else
                a->MoveNorthTo(c - a->MyHeight() / 2);
        }
    }
    SetDirty(true);
    ReeDoo(false, 1);
}

// ---- property changes ----

int16_t classAtomCol::UndoKindForProp(int16_t nPropType)
{
    // Properties 1 and 2 share a kind, as do 3 and 4. Any property not listed gives 0, which costs
    // the user the whole undo history, so a new undoable property needs an entry here.
    switch (nPropType) {
    case 1:
    case 2: return 6;
    case 3:
    case 4: return 7;
    case 5: return 8;
    case 7: return 11;
    case 8: return 12;
    case 9: return 39;
    case 11: return 14;
    case 12: return 15;
    case 13: return 16;
    case 14: return 13;
    case 15: return 17;
    case 18: return 18;
    case 19: return 20;
    case 21: return 19;
    case 22: return 21;
    case 23: return 22;
    case 26: return 23;
    case 27: return 24;
    case 29: return 25;
    case 32: return 26;
    case 33: return 27;
    case 36: return 28;
    default: return 0;
    }
}

// Must run before the property is written, because the snapshot is meant to hold the old value.
void classAtomCol::UndoSnapshotForProp(int16_t nPropType)
{
    if (const int16_t nKind = UndoKindForProp(nPropType))
        RecordUndo(nKind);
    else
        ClearUndo();
}

// The match is exact and case-sensitive, and with duplicate names the first in drawing order wins.
// A missing name gives null without any message.
classAtom* classAtomCol::FirstAtomNamed(const QString& sName) const
{
    for (classAtom* a : AtomList())
        if (a->GetName() == sName)
            return a;
    return nullptr;
}

void classAtomCol::PropChangeSpin(int16_t nPropType, const QString& sName, bool bStepUp)
{
    if (AtomColEdits::EditsLocked(*this)) {
        // The refused edit still gets a refresh, so that the properties window is brought back in
        // line with the unchanged object.
        ReeDoo(false, 1);
        return;
    }
    bool bChanged = false;
    if (classAtom* a = FirstAtomNamed(sName)) {
        // RecordUndo already skips this mode by default, but ClearUndo takes no such argument; the
        // test here keeps both away from the history.
        if (!g_bPlivant)
            UndoSnapshotForProp(nPropType);
        // The undo step exists by now, even if the object reports no change. Only the changed flag
        // and the kind of refresh depend on the result.
        bChanged = a->PropChangeSpin(nPropType, bStepUp ? 1 : 0);
    }
    if (bChanged)
        SetDirty(true);
    // Runs for an unknown name too, then with False.
    ReeDoo(bChanged, 1);
}

// Follows the same sequence as PropChangeSpin: lock, snapshot, write, changed flag, refresh. Keep
// the three methods in step.
void classAtomCol::PropTxtChange(const QString& sName, int16_t nPropType, const QString& sTxt)
{
    if (AtomColEdits::EditsLocked(*this)) {
        ReeDoo(false, 1);
        return;
    }
    bool bChanged = false;
    if (classAtom* a = FirstAtomNamed(sName)) {
        if (!g_bPlivant)
            UndoSnapshotForProp(nPropType);
        bChanged = a->PropTxtChange(nPropType, sTxt);
    }
    if (bChanged)
        SetDirty(true);
    ReeDoo(bChanged, 1);
}

// All three number arguments are handed on; the object picks by nPropType, not this method.
void classAtomCol::PropNumChange(const QString& sName, int16_t nPropType, int16_t nValue, int32_t lValue, float fValue)
{
    if (AtomColEdits::EditsLocked(*this)) {
        ReeDoo(false, 1);
        return;
    }
    bool bChanged = false;
    if (classAtom* a = FirstAtomNamed(sName)) {
        if (!g_bPlivant)
            UndoSnapshotForProp(nPropType);
        bChanged = a->PropNumChange(nPropType, nValue, lValue, fValue);
    }
    if (bChanged)
        SetDirty(true);
    ReeDoo(bChanged, 1);
}

// ---- the Formatting toolbar ----

int16_t classAtomCol::UndoKindForFontBarKey(const QString& sKey)
{
    // The keys must match the literals in FontBarApplyToAtom character for character, including
    // the two blanks before "(Ctrl+". The three justify tools share kind 34.
    static const QHash<QString, int16_t> kinds = {
        {QStringLiteral("ktbBtnFontBold"), 31},
        {QStringLiteral("ktbBtnFontItalic"), 32},
        {QStringLiteral("ktbBtnFontUnderline"), 33},
        {QStringLiteral("Left Justify  (Ctrl+L)"), 34},
        {QStringLiteral("Center Justify  (Ctrl+E)"), 34},
        {QStringLiteral("Right Justify  (Ctrl+R)"), 34},
        {QStringLiteral("cboBCSym"), 21},
        {QStringLiteral("cboFontName"), 29},
        {QStringLiteral("cboFontSize"), 30},
        {QStringLiteral("Color"), 35},
        {QStringLiteral("Draw Width"), 16},
    };
    return kinds.value(sKey, 0);
}

namespace {

// One tool on one object. From the tool, a pressed tool sets bold, italic or underline and a
// released one inverts it; for a substring member the explicit value is set.
void FontBarApplyToAtom(bool bFromTool, classAtom& a, const QString& sKey, const QString& sText, bool bToolState,
                        int32_t lNum, bool bExplicit)
{
    const int16_t kind = a.GetType();
    const bool textOrBc = isTextOrBarcode(a);
    // With a released tool each object inverts its own state: of a bold and a plain object, the
    // first turns plain and the second bold. A pressed tool makes both bold.
    auto flag = [&](bool bCurrent) { return bFromTool ? (bToolState ? true : !bCurrent) : bExplicit; };
    if (sKey == QLatin1String("ktbBtnFontBold")) {
        if (textOrBc)
            a.SetFontBold(flag(a.GetFontBold()));
    } else if (sKey == QLatin1String("ktbBtnFontItalic")) {
        if (textOrBc)
            a.SetFontItalic(flag(a.GetFontItalic()));
    } else if (sKey == QLatin1String("ktbBtnFontUnderline")) {
        if (textOrBc)
            a.SetFontUnder(flag(a.GetFontUnder()));
    } else if (sKey == QLatin1String("Left Justify  (Ctrl+L)")) {
        if (textOrBc)
            a.SetTxtJustify(0);
    } else if (sKey == QLatin1String("Center Justify  (Ctrl+E)")) {
        if (textOrBc)
            a.SetTxtJustify(1);
    } else if (sKey == QLatin1String("Right Justify  (Ctrl+R)")) {
        if (textOrBc)
            a.SetTxtJustify(2);
    } else if (sKey == QLatin1String("cboBCSym")) {
        if (textOrBc)
            a.SetBcSym(int16_t(lNum));
    } else if (sKey == QLatin1String("cboFontName")) {
        if (textOrBc)
            a.SetFontName(sText, false);
    } else if (sKey == QLatin1String("cboFontSize")) {
        if (textOrBc)
            a.SetFontSize(int16_t(Vb::RoundHalfEven(Vb::Val(sText))));
    } else if (sKey == QLatin1String("Color")) {
        // Lines, text and barcodes have just the fore colour set. Rectangles and ellipses get the
        // same colour for outline and fill, so this tool cannot give them two different ones.
        if (textOrBc || kind == AtomKind::Line)
            a.SetForeColor(lNum);
        else if (kind == AtomKind::Rectangle || kind == AtomKind::Ellipse) {
            a.SetForeColor(lNum);
            a.SetFillColor(lNum);
        }
    } else if (sKey == QLatin1String("Draw Width")) {
        if (kind == AtomKind::Line || kind == AtomKind::Rectangle || kind == AtomKind::Ellipse)
            a.SetDrawWidth(int16_t(lNum));
    }
}

} // namespace

// Applies one tool to every selected object and passes it on to the members of a selected
// substring parent, whether or not those are selected. bToolState is read but not written here.
void classAtomCol::FontBarBtn_Click(const QString& sKey, const QString& sText, bool& bToolState, int32_t lNum)
{
    if (SelectCount() <= 0 || AtomColEdits::EditsLocked(*this))
        return;
    // A value being typed in place reaches its object first.
    if (m_oTargetForm)
        m_oTargetForm->CommitInPlaceEdit();
    // True records the step in the Plivant mode as well, unlike the property changes.
    if (const int16_t nKind = UndoKindForFontBarKey(sKey))
        RecordUndo(nKind, true);
    const QList<classAtom*> atoms = AtomList();
    for (classAtom* a : atoms) {
        if (!a->IsSelected())
            continue;
        FontBarApplyToAtom(true, *a, sKey, sText, bToolState, lNum, false);
        if (!a->Is_SubS_Parent())
            continue;
        // Read after the tool has been applied to the parent, so members take over its result
        // rather than inverting their own state: if the parent has just become bold, a member that
        // was already bold stays bold. For the other tools bState stays False and is not used.
        bool bState = false;
        if (sKey == QLatin1String("ktbBtnFontBold"))
            bState = a->GetFontBold();
        else if (sKey == QLatin1String("ktbBtnFontItalic"))
            bState = a->GetFontItalic();
        else if (sKey == QLatin1String("ktbBtnFontUnderline"))
            bState = a->GetFontUnder();
        for (classAtom* kid : atoms)
            if (kid->Is_SubS_Kid() && kid->GetParent() == a->GetParent())
                FontBarApplyToAtom(false, *kid, sKey, sText, bToolState, lNum, bState);
    }
    SetDirty(true);
    ReeDoo(true, 1);
}

// ---- objects outside the label ----

bool classAtomCol::OuttaBoundsWarning(bool bAskToContinue)
{
    // True means that the caller may go on. A label with its warning switched off ends the check
    // here; without a label the check still runs.
    classLabel* label = CurrentDocument::Label();
    if (label && !label->bWarn_OuttaBounds())
        return true;
    if (g_CmdLine && g_CmdLine->CFlag(PtText("ID_BAS_MDISTART_CMDLINEPARAM_Q")))
        return true;
    QStringList names;
    for (const classAtom* a : AtomList()) {
        // An object that will not print cannot be cut off on paper, so it is left out of the
        // warning.
        if (!a->OuttaBorderBounds() || !a->IsToBePrinted())
            continue;
        names << a->GetName();
        trace(QStringLiteral("OuttaBoundsWarning() design object '") + a->GetName() +
              QStringLiteral("' was found to lie outside the current label boundary."));
    }
    if (names.isEmpty())
        return true;
    QString sMsg = PtText("ID_CLS_ATOMCOL_WARN_OBJS_OUTSIDE_LABEL_BORDER") + QStringLiteral(". (") +
                   names.join(QStringLiteral(", ")) + u')';
    if (bAskToContinue)
        sMsg += QStringLiteral("  ") + PtText("ID_CLS_ATOMCOL_IGNORE_WARN_AND_CONTINUE");
    sMsg += QStringLiteral("\r\n\r\n") + PtText("ID_CLS_ATOMCOL_IF_OBJECTS_NOT_VISIBLE") + u' ';
    QStringList props;
    for (const char* id : {"ID_BAS_GLOBALS1_PROP_TITLE_X1", "ID_BAS_GLOBALS1_PROP_TITLE_Y1",
                           "ID_BAS_GLOBALS1_PROP_TITLE_X2", "ID_BAS_GLOBALS1_PROP_TITLE_Y2"})
        props << u'\'' + PtText(id) + u'\'';
    sMsg += props.join(QStringLiteral(", ")) + QStringLiteral(").");
    bool bTicked = false;
    // Style 4 shows Yes and No, style 0 just OK. bTicked brings back the state of the "don't show"
    // box.
    const int16_t nButton = MsgBaux_Bas::MsgBaux(bAskToContinue ? 4 : 0,
                                                 PtText("ID_CLS_ATOMCOL_OBJS_OUTSIDE_LABEL_BORDER") + QStringLiteral("..."),
                                                 sMsg, PtText("ID_CLS_ATOMCOL_DONT_SHOW_OUTTA_BOUNDS"), bTicked);
    // Stored before the answer is looked at, so a tick counts even together with No. Once ticked,
    // later calls for this label return True at the first test.
    if (label)
        label->SetWarn_OuttaBounds(!bTicked);
    // Without the question the result is True whatever button closed the box.
    return !(bAskToContinue && nButton == 7);   // 7: No
}
