/*
 * Brings the main window's tools and the active document window's menus in line with the current
 * label, selection, clipboard and data source. A refresh takes a snapshot of these inputs and
 * compares its mode with the one stored last time. A changed mode first shows, hides or enables
 * whole groups of controls; the ordinary states follow, unless the changed mode has Plivant on,
 * and the Formatting bar is worked out last from the selected objects. The mode must be stored at
 * the end of every legal refresh, since the next one decides by it.
 */
#include "app/classGUIContext.h"

#include "app/AppObjects.h"
#include "app/classBoss.h"
#include "app/frmChild.h"
#include "app/frmMain.h"
#include "app/modVeltraneCommon_menus.h"
#include "app/mod_Chocolate.h"
#include "core/AppState.h"
#include "core/Globals1.h"
#include "core/WindowServices.h"
#include "core/classTrace.h"
#include "core/classZoom.h"
#include "data/classEDS.h"
#include "data/ui/classEDSPreview.h"
#include "design/DesignObjects.h"
#include "design/classClippy.h"
#include "design/classMickey.h"
#include "design/classToolBox.h"
#include "model/classAtom.h"
#include "model/classAtomCol.h"
#include "model/classLabel.h"

#include <QAction>
#include <QComboBox>
#include <QPointer>
#include <QToolBar>

namespace {
// The static inside the function is made on first use, so registration does not depend on start-up
// order. QPointer turns null when the window is destroyed, so MainWindow() then gives null instead
// of a dangling pointer.
QPointer<frmMain>& mainWindow()
{
    static QPointer<frmMain> w;
    return w;
}

// Entry shown in a Formatting box when the selected objects disagree. It is added and removed by
// this exact text, so both uses must share the constant.
const QString kBlank = QStringLiteral("  ");

// A window's entry or a tool; every step goes on past a missing one.
void enable(QAction* a, bool b)
{
    if (a)
        a->setEnabled(b);
}
void check(QAction* a, bool b)
{
    if (a)
        a->setChecked(b);
}
void show(QAction* a, bool b)
{
    if (a)
        a->setVisible(b);
}

// A batch of tool changes repaints the top bars once.
class NoRepaint {
public:
    explicit NoRepaint(frmMain* w)
    {
        if (!w)
            return;
        // Only bars that still repaint are switched off and remembered. Context_FontBar runs
        // inside Context_Normal's batch: its own batch finds these bars already off, records none,
        // and leaves repainting to the outer one. Toolbars are numbered from 1.
        for (int i = 1; i <= w->SSTopToolControl.Count(); ++i)
            if (QToolBar* tb = w->SSTopToolControl.Toolbars(i); tb && tb->updatesEnabled()) {
                tb->setUpdatesEnabled(false);
                m_bars << tb;
            }
    }
    // Runs on early returns too, so no bar stays frozen. The guarded pointers skip a bar destroyed
    // during the batch.
    ~NoRepaint()
    {
        for (QToolBar* tb : m_bars)
            if (tb)
                tb->setUpdatesEnabled(true);
    }

private:
    QList<QPointer<QToolBar>> m_bars;
};

}

void classGUIContext::SetMainWindow(frmMain* main) { mainWindow() = main; }
frmMain* classGUIContext::MainWindow() { return mainWindow().data(); }

// Zero in the stored values makes fnbContextChanged report a change, so Context_Mode runs at the
// next refresh even if the mode is the same as before.
void classGUIContext::ResetStoredState()
{
    m_nLastPlivant = 0;
    m_nLastLabelWin = 0;
    m_bSemaphore = false;
}

// Fills the snapshot in stages; fields behind an early return keep False or 0. Without an open
// window only P is read, and for a locked label only P, L, K and the two zoom flags.
GUIContextInputs classGUIContext::ReadInputs(const frmChild* child)
{
    GUIContextInputs in;
    in.P = g_bPlivant;
    if (!child || child->IsClosed())
        return in;
    in.L = true;
    const classLabel* label = child->LabelLocal();
    in.K = label && label->GetLabelLock();
    // Read before the lock test, so a locked label can still be zoomed in and out.
    if (const classZoom* zoom = child->LocalObjects().g_Zoom.get()) {
        in.ZoomIn = zoom->ZoomPct() < zoom->Max();
        in.ZoomOut = zoom->ZoomPct() > zoom->Min();
    }
    // Context_Normal has to test K before it uses the fields below: for a locked label N == 0
    // means not read, not that nothing is selected.
    if (in.K)
        return in;
    const classAtomCol* bucket = child->BucketLocal();
    if (bucket) {
        int16_t n = 0;
        bucket->ContextQuery(n, in.One, in.DW, in.CO);
        in.N = n;
        in.C = bucket->Count();
        in.EDF = bucket->AnyAreEDF();
        // Needs N from the query above. Two selected barcodes give N == 2, so BC1 and ERR both
        // stay False and no error text is asked for.
        in.BC1 = in.N == 1 && bucket->GetAtomType() == 6;
        in.ERR = in.BC1 && !bucket->GetErrorBC().isEmpty();
    }
    if (const classClippy* clippy = ProgramObjects::Clippy())
        in.CB = clippy->CanPaste();
    in.PP = modVeltraneCommon::fnbCanPastePicture(*child);
    // A data source object with an empty source name is passed over, which leaves DS and QB False.
    if (classEDS* eds = child->LocalObjects().g_EDS.get(); eds && !eds->Get_sDataSource().isEmpty()) {
        in.DS = eds->IfGoodToGo();
        in.QB = eds->Get_nDBType() == 19;
    }
    if (const classEDSPreview* preview = child->LocalObjects().g_EDSPreview.get())
        in.PV = preview->IsVisible();
    in.PW = label && label->bHasPassword();
    return in;
}

// With no main window registered the child is null as well. Refresh still runs and stores the
// mode, but no control is touched.
void classGUIContext::SetTheContext(int16_t nSCntex)
{
    frmMain* main = MainWindow();
    Refresh(nSCntex, main, main ? main->ActiveChild() : nullptr);
}

// The first refresh has nothing to compare with and counts as a change. Example: stored values 1
// and 2 mean Plivant off with a label window; if P is now True, True != (1 == 2) holds and the
// mode has changed.
bool classGUIContext::fnbContextChanged(const GUIContextInputs& in)
{
    if (m_nLastPlivant == 0 || m_nLastLabelWin == 0) {
        StoreContext(in);
        return true;
    }
    return in.P != (m_nLastPlivant == 2) || in.L != (m_nLastLabelWin == 2);
}

// Never writes 0, so only ResetStoredState or a new object brings back the first-refresh case.
void classGUIContext::StoreContext(const GUIContextInputs& in)
{
    m_nLastPlivant = in.P ? 2 : 1;
    m_nLastLabelWin = in.L ? 2 : 1;
}

void classGUIContext::Refresh(int16_t nSCntex, frmMain* main, frmChild* child)
{
    // Checked before anything is read or stored: a wrong value such as 1 leaves the stored mode
    // alone, and the next legal refresh still notices a change made meanwhile.
    if (nSCntex != 2 && nSCntex != 3) {
        classTrace::Current().LogicErr(QStringLiteral("classGUIContext::"), QStringLiteral("SetTheContext()"),
                                       QStringLiteral("nSCntex=") + QString::number(nSCntex) + QStringLiteral(" is illegal)"));
        return;
    }
    const GUIContextInputs in = ReadInputs(child);
    // The mode pass goes first because Context_Normal sets some of the same tools again under
    // finer conditions, for example Zoom In, which also depends on the zoom limit.
    if (fnbContextChanged(in)) {
        Context_Mode(in, main, child);
        if (!in.P)
            Context_Normal(nSCntex, in, main, child);
    } else {
        // A document window opened since in Plivant mode hides its editing menus too.
        if (child && in.P)
            Context_Mode(in, nullptr, child);
        Context_Normal(nSCntex, in, main, child);
    }
    StoreContext(in);
}

// Writes what depends on P and L alone. A null main ends the method after the child's entries;
// Refresh uses this to update one document window without touching tools and bars.
void classGUIContext::Context_Mode(const GUIContextInputs& in, frmMain* main, frmChild* child)
{
    NoRepaint batch(main);
    const bool V = !in.P;
    if (child) {
        enable(child->MenuItem(QStringLiteral("mnuDataEDS")), V);
        enable(child->MenuItem(QStringLiteral("mnuDataMap")), V);
        for (const char* n : {"mnuEdit", "mnuFormat", "mnuObjectProperties", "mnuObjValDef", "mnuObject", "mnuSep00",
                              "mnuViewSep1", "mnuFileNew", "mnuFileRunLabelWizard"})
            show(child->MenuItem(QString::fromLatin1(n)), V);
    }
    if (!main)
        return;
    // The main window's own entries are written only while no document window is active; otherwise
    // the loop above has set the child's.
    if (!child)
        for (const char* n : {"mnuFileNew", "mnuFileRunLabelWizard"})
            show(main->MenuAction(QString::fromLatin1(n)), V);
    for (const char* n : {"Lock Label", "Label Wizard", "New", "PageSetup (F8)", "Cut (Ctrl+X)", "Paste (Ctrl+V)",
                          "Copy (Ctrl+C)", "Undo (Ctrl+Z)", "Redo (Ctrl+Y)"})
        show(main->Tool(QString::fromLatin1(n)), V);
    // These follow the label window and not P, so this pass leaves them enabled in Plivant mode
    // when a label is open.
    for (const char* n : {"Print (Ctrl+P)", "Print Preview", "Zoom In", "Zoom Out", "ZoomTool"})
        enable(main->Tool(QString::fromLatin1(n)), in.L);
    // The bars follow the user's choices outside Plivant mode; the choices stay as they are.
    const classBoss* boss = ProgramObjects::Boss();
    // V False decides alone, so the three bars are hidden in Plivant mode whatever the stored
    // choice. Without a classBoss object there is no choice to ask and they are shown.
    main->mdicom_ShowEditBar(V && (!boss || boss->GetEditBarVis()));
    main->mdicom_ShowFontBar(V && (!boss || boss->GetFontBarVis()));
    main->mdicom_ShowToolBox(V && (!boss || boss->GetToolBoxVis()));
    if (in.P && g_bMainLoaded)
        if (IPropertiesWindow* prop = WindowServices::PropertiesWindow())
            prop->HideWindow();
}

// nSCntex decides only how much of the child's menu is written; the tools are handled alike for 2
// and 3. Either pointer may be null, and the part that belongs to it is then skipped.
void classGUIContext::Context_Normal(int16_t nSCntex, const GUIContextInputs& in, frmMain* main, frmChild* child)
{
    NoRepaint batch(main);
    const bool K = in.K;
    // Example for an unlocked label with C == 5 and N == 2: SEL, ALIGN, CENTER and ALL hold. FRONT
    // fails because it needs exactly one selected object and another to pass, and SPACE fails
    // because it needs three.
    const bool SEL = !K && in.N > 0;
    const bool FRONT = !K && in.N == 1 && in.C >= 2;
    const bool ALIGN = !K && in.N >= 2;
    const bool CENTER = !K && in.N >= 1;
    const bool SPACE = !K && in.N >= 3;
    const bool ALL = !K && in.C > 0;
    const bool PREV = !K && in.EDF && in.DS;
    const bool LU = in.L && !K;
    // Dereferences child without a test, so each use must stand behind a check of child.
    auto item = [child](const char* n) { return child->MenuItem(QString::fromLatin1(n)); };

    // A locked label's window keeps its entries as they were; only the lock is ticked.
    if (child && K)
        check(item("mnuEditLock"), true);
    // The Edit, Data and Page Setup entries just before a menu opens (the window's command keys
    // refresh them first too); the others after every edit.
    if (child && !K && nSCntex == 3) {
        check(item("mnuEditLock"), false);
        // The mappings need a data-bound object and a description that validates. Both data
        // source commands stay off in Plivant mode, as the mode refresh set them.
        enable(item("mnuDataMap"), PREV && !in.P);
        enable(item("mnuDataEDS"), !in.P);
        enable(item("mnuDataView"), in.DS);
        enable(item("mnuDataDefFilter"), in.DS);
        enable(item("mnuDataDefSort"), in.DS);
        enable(item("mnuDataRefreshQBData"), in.QB && in.DS);
        enable(item("mnuDataPreviewMode"), PREV);
        check(item("mnuDataPreviewMode"), PREV && in.PV);
        enable(item("mnuEditCut"), SEL);
        enable(item("mnuEditCopy"), SEL);
        enable(item("mnuEditPaste"), in.CB);
        enable(item("mnuEditPastePic"), in.PP);
        enable(item("mnuEditDelete"), SEL);
        enable(item("mnuEditSelectAll"), ALL);
        enable(item("mnuFilePageSetup"), LU);
        enable(item("mnuEditFront"), FRONT);
        enable(item("mnuEditBack"), FRONT);
        enable(item("mnuEditAlign"), ALIGN);
        enable(item("mnuCenter"), CENTER);
        enable(item("mnuSpace"), SPACE);
        enable(item("mnuSelectNext"), ALL);
        enable(item("mnuEditRotate"), SEL);
    }
    // Runs for 2 as well as 3. The lock test protects the password tick: PW is not read for a
    // locked label, and writing it would clear the tick.
    if (child && !K) {
        check(item("mnuFilePassword"), in.PW);
        enable(item("mnuExportAsImageFile"), in.BC1);
        enable(item("mnuShowErrorBC"), in.BC1 && in.ERR);
    }
    if (!main)
        return;

    // The two group calls come before the single tools, so a tool's own condition further down has
    // the last word.
    main->mdicom_EnableAlignTools(true);
    main->mdicom_EnableToolboxTools(LU);
    auto tool = [main](const char* n) { return main->Tool(QString::fromLatin1(n)); };
    enable(tool("ZoomTool"), LU);
    // Saving and printing depend on L and not on the lock, so a locked label keeps them.
    enable(tool("File Save"), in.L);
    enable(tool("Print (Ctrl+P)"), in.L);
    enable(tool("Print Preview"), in.L);
    enable(tool("Zoom In"), in.L && in.ZoomIn);
    enable(tool("Zoom Out"), in.L && in.ZoomOut);
    enable(tool("PageSetup (F8)"), in.L);
    enable(tool("Cut (Ctrl+X)"), SEL);
    enable(tool("Copy (Ctrl+C)"), SEL);
    enable(tool("Paste (Ctrl+V)"), !K && in.CB);
    enable(tool("Lock Label"), in.L);
    // Undo and Redo follow the undo history's menu entries.
    enable(tool("Undo (Ctrl+Z)"), LU && child && item("mnuEditUndo") && item("mnuEditUndo")->isEnabled());
    // child is tested first because item() would dereference null. A missing menu entry leaves the
    // tool disabled.
    enable(tool("Redo (Ctrl+Y)"), LU && child && item("mnuEditRedo") && item("mnuEditRedo")->isEnabled());
    enable(tool("Bring to Front (Ctrl+J)"), FRONT);
    enable(tool("Send to Back (Ctrl+K)"), FRONT);
    for (const char* n : {"Align Top", "Align Bottom", "Align Left", "Align Right"})
        enable(tool(n), ALIGN);
    for (const char* n : {"Center Horizontally", "Center Vertically", "Center Both"})
        enable(tool(n), CENTER);
    for (const char* n : {"Space Across", "Space Down"})
        enable(tool(n), SPACE);
    for (const char* n : {"Rotate Clockwise", "Rotate Counter-clockwise"})
        enable(tool(n), SEL);
    // A single selected text enables Object Source and Color but not Draw Width, which needs a
    // line, rectangle or ellipse in the selection.
    enable(tool("Object Source... (F6)"), !K && in.One);
    enable(tool("Color"), !K && in.CO);
    enable(tool("Draw Width"), !K && in.DW);
    main->SetLockPicture(K);
    // While the mouse handler finishes an insertion it sets the toolbox's buttons itself: the
    // tool it used is still the toolbox's until the release ends.
    const classMickey* mickey = CurrentDocument::Mickey();
    // There are three outcomes: an idle mouse shows the toolbox's state, a locked or absent label
    // releases the buttons, and a busy mouse on an unlocked label leaves them as they are.
    if (const classToolBox* box = ProgramObjects::ToolBox(); box && LU && !(mickey && mickey->IsBusy()))
        main->ShowToolboxState(box->GetAtomState());
    else if (!LU)
        main->PutToolboxUp();

    if (K || in.N < 1)
        main->mdicom_EnableFontBarTools(false);
    else
        Context_FontBar(in.N, main, child);
}

// Makes one pass over the selected texts and barcodes, comparing each with the first one found,
// then writes buttons and boxes from the gathered flags. nSelected is the size of the whole
// selection, not a count made by this loop.
void classGUIContext::Context_FontBar(int nSelected, frmMain* main, frmChild* child)
{
    NoRepaint batch(main);
    const classAtomCol* bucket = child ? child->BucketLocal() : nullptr;
    bool anyText = false, fontOn = false, anyDevezor = false, sameSym = true;
    bool sameFont = true, sameSize = true, sameJustify = true;
    int nBold = 0, nItalic = 0, nUnder = 0;
    const classAtom* first = nullptr;
    const classAtom* firstBC = nullptr;
    if (bucket)
        for (const classAtom* a : bucket->Atoms()) {
            if (!a->IsSelected() || (a->GetType() != 5 && a->GetType() != 6))
                continue;
            if (a->GetType() == 5) {
                anyText = true;
                fontOn = true;
            } else {
                // A barcode opens the font tools only if it has a caption. Once an object has set
                // fontOn, later ones cannot clear it.
                fontOn = fontOn || a->IfBCHasCaption();
                anyDevezor = true;
                if (!firstBC)
                    firstBC = a;
                else if (a->GetBcSym() != firstBC->GetBcSym())
                    sameSym = false;
            }
            if (!first) {
                first = a;
            } else {
                // A flag can only go from True to False, so one odd object is enough: sizes 10, 12
                // and 10 leave sameSize False although the last equals the first.
                sameFont = sameFont && a->GetFontName() == first->GetFontName();
                sameSize = sameSize && a->GetFontSize() == first->GetFontSize();
                sameJustify = sameJustify && a->GetTxtJustify() == first->GetTxtJustify();
            }
            nBold += a->GetFontBold() ? 1 : 0;
            nItalic += a->GetFontItalic() ? 1 : 0;
            nUnder += a->GetFontUnder() ? 1 : 0;
        }
    // Reached with first null when the selection holds no text or barcode, for example a lone
    // rectangle.
    if (!first) {
        main->mdicom_EnableFontBarTools(false);
    } else {
        // Enables the whole bar first; the lines below then narrow it, so this order must stay.
        main->mdicom_EnableFontBarTools(true);
        auto tool = [main](const char* n) { return main->Tool(QString::fromLatin1(n)); };
        // setChecked can emit signals. The flag lets a handler that asks Semaphore() tell these
        // writes from a user's click.
        m_bSemaphore = true;
        // Of three selected texts with two bold, 2 == 3 fails and the button stays up.
        check(tool("ktbBtnFontBold"), nBold == nSelected);
        check(tool("ktbBtnFontItalic"), nItalic == nSelected);
        check(tool("ktbBtnFontUnderline"), nUnder == nSelected);
        const char* const justify[] = {"Left Justify  (Ctrl+L)", "Center Justify  (Ctrl+E)", "Right Justify  (Ctrl+R)"};
        // The array's order carries meaning: the index is compared with GetTxtJustify(), so 0 is
        // left, 1 centre and 2 right.
        for (int i = 0; i < 3; ++i) {
            enable(tool(justify[i]), anyText);
            check(tool(justify[i]), anyText && sameJustify && first->GetTxtJustify() == i);
        }
        if (!fontOn)
            for (const char* n : {"ktbBtnFontBold", "ktbBtnFontItalic", "ktbBtnFontUnderline"})
                enable(tool(n), false);
        m_bSemaphore = false;
        if (QComboBox* c = main->ToolCombo(QStringLiteral("DevezorTool")))
            c->setEnabled(anyDevezor);
        for (const char* n : {"FontTool", "FontSizeTool"})
            if (QComboBox* c = main->ToolCombo(QString::fromLatin1(n)))
                c->setEnabled(fontOn);
        // The toolbar action and its box are separate objects, so both get the same state.
        for (const char* n : {"DevezorTool", "FontTool", "FontSizeTool"})
            enable(tool(n), QLatin1String(n) == QLatin1String("DevezorTool") ? anyDevezor : fontOn);

        // Puts a box on the shared value, or on the blank entry when values differ. The old blank
        // goes first, so repeated refreshes do not pile up copies and it is no longer offered once
        // the selection agrees.
        auto select = [this](QComboBox* c, bool bSame, const QString& sText, bool bFontName) {
            if (!c)
                return;
            m_bSemaphore = true;
            frmMain::mdicom_ComboRemoveText(c, kBlank);
            if (bSame && bFontName) {
                frmMain::mdicom_ComboSelectFontName(c, sText);
            } else if (bSame) {
                frmMain::mdicom_ComboSelectText(c, sText);
            } else {
                c->insertItem(0, kBlank);
                frmMain::mdicom_ComboSelectText(c, kBlank);
            }
            m_bSemaphore = false;
        };
        select(main->ToolCombo(QStringLiteral("FontTool")), sameFont, first->GetFontName(), true);
        select(main->ToolCombo(QStringLiteral("FontSizeTool")), sameSize, QString::number(first->GetFontSize()), false);
        // Without a barcode in the selection the box shows no symbology, not the last one shown.
        select(main->ToolCombo(QStringLiteral("DevezorTool")), firstBC && sameSym,
               firstBC ? Globals1::fnbBcSymMiniStr(firstBC->GetBcSym()) : QString(), false);
    }
    if (child && child->ChocoIsVisible())
        child->Choco().Reposition();
}

namespace modVeltraneCommon2 {

// Looks up the shared object at each call, so callers leave the fallback as soon as it exists. The
// stored mode is not carried over between the two.
classGUIContext& Context()
{
    if (classGUIContext* c = ProgramObjects::All().g_GUIContext.get())
        return *c;
    static classGUIContext fallback;
    return fallback;
}

void lc_SetContext(int16_t nSCntex)
{
    // Nothing thrown by a refresh leaves this function, so callers learn of a failure only through
    // the trace. The exception is read inside the handler, while it is still current.
    try {
        Context().SetTheContext(nSCntex);
    } catch (...) {
        classTrace::Current().SysError(QStringLiteral("lc_SetContext()"), TraceErr::FromCurrentException());
    }
}

}
