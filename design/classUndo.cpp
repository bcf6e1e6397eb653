#include "design/classUndo.h"

#include "design/DesignObjects.h"
#include "core/classTrace.h"
#include "design/DesignWindowService.h"
#include "model/AtomSelectionBatch.h"
#include "model/classAtom.h"
#include "model/classAtomCol.h"
#include "platform/VbError.h"
#include "text/PtText.h"

#include <array>

namespace {

// The catalogue identifier of each action kind, 1 to 39.
constexpr std::array<const char*, 39> kKindIds = {
    "ID_CLS_GUNDO_CENTERING",         "ID_CLS_GUNDO_SPACING",          "ID_CLS_GUNDO_ALIGNMENT",
    "ID_CLS_GUNDO_CUT_DELETE",        "ID_CLS_GUNDO_PASTE",            "ID_CLS_GUNDO_MOVE",
    "ID_CLS_GUNDO_RESIZE",            "ID_CLS_GUNDO_ROTATE",           "ID_CLS_GUNDO_BRING_TO_FRONT",
    "ID_CLS_GUNDO_SEND_TO_BACK",      "ID_CLS_GUNDO_STRETCH_TO_FIT",   "ID_CLS_GUNDO_LINK_TO_FILE",
    "ID_CLS_GUNDO_FILL_BACK_COLOR",   "ID_CLS_GUNDO_DRAW_MODE",        "ID_CLS_GUNDO_DRAW_STYLE",
    "ID_CLS_GUNDO_DRAW_WIDTH",        "ID_CLS_GUNDO_FILL_STYLE",       "ID_CLS_GUNDO_TEXT_JUSTIFY",
    "ID_CLS_GUNDO_TEXT_AUTO_SIZE",    "ID_CLS_GUNDO_BC_CAPTION_ALIGN", "ID_CLS_GUNDO_BC_SYMBOLOGY",
    "ID_CLS_GUNDO_BC_BAR_WIDTH",      "ID_CLS_GUNDO_BC_BAR_HEIGHT",    "ID_CLS_GUNDO_BC_CHECK_DIGIT",
    "ID_CLS_GUNDO_BC_RATIO",          "ID_CLS_GUNDO_BC_APPEND",        "ID_CLS_GUNDO_BC_APPEND_POSITION",
    "ID_CLS_GUNDO_BC_SHOW_START_STOP", "ID_CLS_GUNDO_FONT_NAME",       "ID_CLS_GUNDO_FONT_SIZE",
    "ID_CLS_GUNDO_FONT_BOLD",         "ID_CLS_GUNDO_FONT_ITALIC",      "ID_CLS_GUNDO_FONT_UNDERLINE",
    "ID_CLS_GUNDO_JUSTIFICATION",     "ID_CLS_GUNDO_COLOR",            "ID_CLS_GUNDO_FORMATTING",
    "ID_CLS_GUNDO_OBJECT_SOURCE",     "ID_CLS_GUNDO_TYPING",           "ID_CLS_GUNDO_VISIBLE",
};

// The current document's object list; the undo operations cannot work without one.
classAtomCol& currentBucket(const QString& sProc)
{
    classAtomCol* bucket = CurrentDocument::Bucket();
    if (!bucket)
        throw VbError(91, QStringLiteral("Object variable not set"), QStringLiteral("classUndo::") + sProc);
    return *bucket;
}

// A copy of the object for the history or back from it: it is the same object to the user, so a
// picture placed but not yet drawn with a picture still takes that picture's proportions.
bool copyForHistory(classAtomCol& into, const classAtom& a)
{
    classAtom* copy = into.CopyAndAddAtom(a);
    if (copy)
        copy->SetFitToPicture(a.GetFitToPicture());
    return copy != nullptr;
}

// Selection count and cached object as the objects' own flags say (the last selected object
// in list order is the cached one).
void resyncSelectionCache(classAtomCol& bucket)
{
    bucket.ResetCachedSC();
    const AtomSelectionBatch batch(bucket);
    for (int i = 1; i <= bucket.Count(); ++i)
        if (classAtom* a = bucket.AtomAt(i); a && a->IsSelected())
            bucket.AtomSelectionChanged(*a, true);
}

} // namespace

classUndo::classUndo() = default;

classUndo::~classUndo()
{
    ClearStack(m_undo);
    ClearStack(m_redo);
}

void classUndo::SetMax(int16_t nMax) { m_nMax = nMax; }

int16_t classUndo::GetMax() const
{
    if (m_nMax > kMaxDepth)
        return kMaxDepth;
    if (m_nMax < 0)
        return 0;
    return m_nMax;
}

QString classUndo::UndoTypeText(int16_t nKind)
{
    if (nKind < 1 || nKind > int16_t(kKindIds.size()))
        return PtText("ID_UNKNOWN_WORD");
    return u'\'' + PtText(kKindIds[size_t(nKind - 1)]) + u'\'';
}

int16_t classUndo::NextUndoType() const { return m_undo.isEmpty() ? int16_t(0) : m_undo.last()->UndoType(); }

int16_t classUndo::NextRedoType() const { return m_redo.isEmpty() ? int16_t(0) : m_redo.last()->UndoType(); }

classUndo::MenuState classUndo::GetMenuState() const
{
    MenuState st;
    const bool bNoDepth = GetMax() == 0;
    auto side = [&](const QList<std::shared_ptr<classAtomCol>>& stack, const char* sCaption, const char* sDisabled,
                    const char* sTip, QString& sOutCaption, QString& sOutTip, bool& bOutEnabled) {
        if (stack.isEmpty()) {
            sOutCaption = PtText(bNoDepth ? sDisabled : sCaption);
            sOutTip = PtText(sTip) + u' ';
            bOutEnabled = false;
        } else {
            const QString sKind = UndoTypeText(stack.last()->UndoType());
            sOutCaption = PtText(sCaption) + u' ' + sKind;
            sOutTip = PtText(sTip) + u' ' + sKind;
            bOutEnabled = true;
        }
    };
    side(m_undo, "ID_CLS_GUNDO_UNDO", "ID_CLS_GUNDO_UNDO_DISABLED", "ID_TbBtnTip_Undo", st.sUndoCaption, st.sUndoTip,
         st.bUndoEnabled);
    side(m_redo, "ID_CLS_GUNDO_REDO", "ID_CLS_GUNDO_REDO_DISABLED", "ID_TbBtnTip_Redo", st.sRedoCaption, st.sRedoTip,
         st.bRedoEnabled);
    return st;
}

void classUndo::SetMenu()
{
    const MenuState st = GetMenuState();
    IDesignWindows& windows = DesignWindows().Current();
    windows.SetUndoMenu(st.sUndoCaption, st.bUndoEnabled, st.sRedoCaption, st.bRedoEnabled);
    windows.SetUndoTools(st.sUndoTip, st.bUndoEnabled, st.sRedoTip, st.bRedoEnabled);
}

void classUndo::Snapshot(int16_t nKind)
{
    const int16_t nMax = GetMax();
    if (nMax == 0)
        return;
    classAtomCol& bucket = currentBucket(QStringLiteral("Snapshot()"));

    // The copy is made first: a copy that fails leaves the history as it was.
    auto snap = std::make_shared<classAtomCol>(bucket.Format());
    snap->UndoType(nKind);
    for (int i = 1; i <= bucket.Count(); ++i) {
        const classAtom* a = bucket.AtomAt(i);
        if (!a)
            continue;
        if (!copyForHistory(*snap, *a))
            throw VbError(457, QStringLiteral("This key is already associated with an element of this collection"),
                          QStringLiteral("classUndo::Snapshot()"));
    }
    snap->UnSelectAll(false, 2);

    RedoClear();
    // A depth lowered after steps were kept drops every step past it.
    while (!m_undo.isEmpty() && m_undo.size() > nMax - 1) {
        std::shared_ptr<classAtomCol> oldest = m_undo.takeFirst();
        oldest->DeleteAll(false, false);
    }
    m_undo.append(std::move(snap));
    SetMenu();
}

void classUndo::UndoAction(bool bUndo)
{
    QList<std::shared_ptr<classAtomCol>>& from = bUndo ? m_undo : m_redo;
    QList<std::shared_ptr<classAtomCol>>& to = bUndo ? m_redo : m_undo;
    if (from.isEmpty())
        return;
    classAtomCol& bucket = currentBucket(bUndo ? QStringLiteral("UndoAction(True)") : QStringLiteral("UndoAction(False)"));
    const std::shared_ptr<classAtomCol> t = from.last();

    // The restored objects are made before the document is touched, so a copy that fails loses
    // nothing: each copy takes the document's identifier and a new object number.
    classAtomCol restored(bucket.Format());
    restored.InternalID(bucket.InternalID());
    for (int i = 1; i <= t->Count(); ++i) {
        const classAtom* a = t->AtomAt(i);
        if (a && !copyForHistory(restored, *a))
            throw VbError(457, QStringLiteral("This key is already associated with an element of this collection"),
                          QStringLiteral("classUndo::UndoAction()"));
    }

    // The document's objects themselves move to the other side, keeping their selection.
    auto r = std::make_shared<classAtomCol>(bucket.Format());
    r->UndoType(t->UndoType());
    for (int i = 1; i <= bucket.Count(); ++i)
        r->AddAtom(bucket.Item(i));
    bucket.DeleteAll(false, true);
    for (int i = 1; i <= restored.Count(); ++i)
        bucket.AddAtom(restored.Item(i));
    restored.DeleteAll(false, false);
    // Every undo and redo is a change of the document, also when it held no objects before.
    bucket.SetDirty(true);
    resyncSelectionCache(bucket);

    to.append(std::move(r));
    from.removeLast();
    t->DeleteAll(false, false);
    SetMenu();
    bucket.ReeDoo(true, 1);
    if (g_bTraceOn)
        classTrace::Current().Log(QStringLiteral("classUndo::UndoAction() ") + (bUndo ? QStringLiteral("undo ") : QStringLiteral("redo ")) +
                                  UndoTypeText(to.last()->UndoType()));
}

void classUndo::UndoClear()
{
    ClearStack(m_undo);
    RedoClear();
    SetMenu();
}

void classUndo::RedoClear() { ClearStack(m_redo); }

void classUndo::ClearStack(QList<std::shared_ptr<classAtomCol>>& stack)
{
    while (!stack.isEmpty()) {
        std::shared_ptr<classAtomCol> snap = stack.takeLast();
        snap->DeleteAll(false, false);
    }
}

std::shared_ptr<classUndo> classUndo::MakeProgramObject()
{
    auto undo = std::make_shared<classUndo>();
    if (const classUndo* standAlone = ProgramObjects::UndoStackStag())
        undo->SetMax(standAlone->GetMax());
    else
        undo->SetMax(kMaxDepth);
    return undo;
}
