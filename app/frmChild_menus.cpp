/*
 * Builds and runs the menu bar of a label document window. One static table describes the menus;
 * InitMenus turns it into Qt menus and actions held by name in m_menuItems and m_menuMenus, and
 * connectMenuItem ties an entry's handler to its action. A click passes through guarded(), then
 * the handler, which often goes through an mnu..._Click member to an lc_ function taking the
 * window. Opening a menu refreshes its states first. Recent files, the window list and array
 * entries loaded later are added at run time. InitMenus must come before MenusPostLoad and before
 * lookups by name, since many callers use the found action without a null test.
 */
#include "app/frmChild.h"

#include "app/AppObjects.h"
#include "app/classBoss.h"
#include "app/LabelWizardCommands.h"
#include "core/ui/ToolPictures.h"
#include "app/classGUIContext.h"
#include "app/frmMain.h"
#include "app/frmTulBaarz.h"
#include "app/modMayBSave.h"
#include "app/modVeltraneCommon_menus.h"
#include "app/mod_Chocolate.h"
#include "core/AppState.h"
#include "core/CoreDialogs.h"
#include "core/Globals1.h"
#include "core/classRecent.h"
#include "core/classTrace.h"
#include "app/modVeltraneCommon_support.h"
#include "core/classWebVisit.h"
#include "core/ProgramObjects.h"
#include "data/classEDS.h"
#include "data/ui/classEDSPreview.h"
#include "design/DesignObjects.h"
#include "design/UndoCommands.h"
#include "design/classClippy.h"
#include "design/classUndo.h"
#include "design/ui/frmSaveAsGraphic.h"
#include "design/ui/mod_ObjectSource.h"
#include "model/AtomDefaultsBas.h"
#include "model/classAtom.h"
#include "model/classAtomCol.h"
#include "model/classLabel.h"
#include "platform/Folders.h"
#include "printers/PrinterObjects.h"
#include "printers/classPBoss.h"
#include "text/classPtResource.h"

#include <QAction>
#include <tuple>
#include <QDir>
#include <QFileInfo>
#include <QMdiArea>
#include <QMenu>
#include <QPointer>
#include <QSet>

using namespace modVeltraneCommon;

namespace {
// Runs a handler; an unexpected error is reported under the handler's name and no exception
// leaves it.
void guarded(const QString& sProc, const std::function<void()>& f)
{
    // Gives a name such as "mnuFileSave_Click" the form "frmChild::mnuFileSave_Click()", so a
    // report points at one command even though the handlers share the same wrapper.
    classTrace::Guarded(QStringLiteral("frmChild::") + sProc + QStringLiteral("()"), f);
}

// Can be null, so the handlers here test the result before they use it.
classBoss* boss() { return ProgramObjects::Boss(); }

// Items that carry a tick.
bool isCheckable(const QString& base)
{
    // The names carry no index: "mnuZoom" covers "mnuZoom(0)" and also entries of that array that
    // LoadMenuItem adds later.
    static const QSet<QString> k = {"mnuFilePassword", "mnuEditLock",  "mnuZoom",       "mnuUnits",
                                    "mnuDataPreviewMode", "mnuDBGTrace", "mnuPrnDefaults"};
    // Tested by connectMenuItem before it connects the click, because the click handler treats
    // ticked items differently.
    return k.contains(base);
}

// The Insert items show the pictures of the toolbox's insert tools (text, bar code, line,
// rectangle, ellipse, picture: 530 to 535).
QIcon menuPicture(const QString& base, int index)
{
    // The row number is the offset into the tool pictures: mnuObj(3), the rectangle, gives 530 + 3
    // = 533. Another name or an index outside 0 to 5 falls through to a null icon, which
    // connectMenuItem does not set.
    if (base == QLatin1String("mnuObj") && index >= 0 && index <= 5)
        return ToolPictures::Icon(530 + index);
    return {};
}

// View > Data Preview: the document's own floating preview on or off.
void toggleDataPreview(frmChild& f)
{
    // The preview belongs to the document's own objects, so two open documents can each have
    // theirs. Without one the command does nothing.
    classEDSPreview* p = f.LocalObjects().g_EDSPreview.get();
    if (!p)
        return;
    const DocumentObjects& d = f.LocalObjects();
    // The preview gets this document's data source, objects and label as plain pointers before it
    // is shown or hidden; ownership stays with the document.
    p->SetDocument({d.g_EDS.get(), d.g_Bucket.get(), d.g_Label.get()});
    if (p->IsVisible())
        p->UnInitClass();
    else
        p->InitClass();
    // Ticked while the preview shows (not when its opening was cancelled).
    if (QAction* item = f.MenuItem(QStringLiteral("mnuDataPreviewMode")))
        item->setChecked(p->IsVisible());
}

// File > Run Label Wizard (nothing in the Plivant mode).
void runLabelWizard(frmChild&, int16_t)
{
    // InitMenus also hides the item in this mode; the test here covers a call that arrives another
    // way.
    if (g_bPlivant)
        return;
    LabelWizardCommands::RunLabelWizard();
}

// The commands that more than one item runs.
void newDocument(frmChild&, int16_t)
{
    // Takes the window argument just to fit the table's handler type; the new document does not
    // depend on the window whose menu was used.
    if (classBoss* b = boss())
        b->FileNewInquireAboutWizard();
}
void showExamples(frmChild&, int16_t)
{
    if (classBoss* b = boss())
        b->ShowExamples(false);
}
void openRecent(frmChild&, int16_t nIndex)
{
    // Two objects are needed here: the recent list supplies the file name and the boss opens it.
    // If either is null the click is ignored.
    auto* recent = ProgramObjects::Recent();
    classBoss* b = boss();
    // The menu entries count from 0 and the recent list from 1, so mnuFileRecent(2) asks for
    // GetText(3).
    if (recent && b)
        b->FileOpen(recent->GetText(static_cast<int16_t>(nIndex + 1)), true);
}
// This adapter and the ones below give an indexed command the plain function signature the table
// stores. The index comes from the brackets in the entry's name, so mnuRotate(2) arrives as 2.
void rotate(frmChild& f, int16_t i) { f.mnuRotate_Click(i); }
void align(frmChild& f, int16_t i) { f.mnuAlign_Click(i); }
void center(frmChild& f, int16_t i) { f.mnuCenterAtom_Click(i); }
void space(frmChild& f, int16_t i) { f.mnuSpaceAtom_Click(i); }
void insertObject(frmChild& f, int16_t i) { f.mnuObj_Click(i); }
void setUnits(frmChild& f, int16_t i) { lc_mnuUnits_Click(f, i); }
void showHelp(frmChild& f, int16_t i) { f.mnuHelp_Click(i); }
// Filter and Sort: the criteria list of the document's data source; refused in the editing mode.
// Items this window keeps hidden (the bars are the main window's; the debug entries have no
// command in this build): nothing to run.
void hiddenHere(frmChild&, int16_t) {}

// Decides whether an entry becomes a submenu. The table has no flag for that: an entry is a
// submenu as soon as another entry names it as parent.
bool hasChildren(const char* sName)
{
    // Top-level entries have a null parent and are skipped. The names must match exactly,
    // including any index in brackets.
    for (const frmChild::MenuEntry& e : frmChild::MenuTable())
        if (e.sParent && qstrcmp(e.sParent, sName) == 0)
            return true;
    return false;
}
}

// A row holds name, parent, caption ID, fallback caption, shortcut, start state and handler. A
// null parent makes a top-level menu, and a caption of "-" makes a separator. The start state is
// 'o' for disabled, 'h' for hidden and a space for neither. Rows are added in this order, and a
// parent must stand above its children because InitMenus looks it up while it walks the list.
// Names must be unique, as they are the lookup keys.
const QList<frmChild::MenuEntry>& frmChild::MenuTable()
{
    // Menu order. Paste Picture has no shortcut: Ctrl+B is the bold key.
    static const QList<MenuEntry> t = {
        {"mnuFile", nullptr, "ID_MENU_FILE", "&File", nullptr, ' ', nullptr},
        {"mnuFileNew", "mnuFile", "ID_MENU_FILE_NEW", "&New", nullptr, ' ', newDocument},
        {"mnuFileOpen", "mnuFile", "ID_MENU_FILE_OPEN", "&Open...", "Ctrl+O", ' ',
         [](frmChild& f, int16_t) { f.mnuFileOpen_Click(); }},
        {"mnuShowExamples", "mnuFile", "ID_frmChild_mnuShowExamples", "Show &examples...", nullptr, ' ', showExamples},
        {"mnuFileRunLabelWizard", "mnuFile", "ID_BAS_LABELWIZARD_RUN_LABEL_WIZARD", "Run Label Wizard", nullptr, ' ',
         runLabelWizard},
        {"mnuFileClose", "mnuFile", "ID_MENU_CLOSE", "&Close", nullptr, ' ', [](frmChild& f, int16_t) { f.close(); }},
        {"mnuSep00", "mnuFile", nullptr, "-", nullptr, ' ', nullptr},
        {"mnuFileSave", "mnuFile", "ID_MENU_SAVE", "&Save", "Ctrl+S", ' ',
         [](frmChild& f, int16_t) { f.mnuFileSave_Click(); }},
        {"mnuFileSaveAs", "mnuFile", "ID_frmChild_mnuFileSaveAs", "Save &As...", nullptr, ' ',
         [](frmChild& f, int16_t) { f.mnuFileSaveAs_Click(); }},
        {"mnuFileSaveAll", "mnuFile", "ID_frmChild_mnuFileSaveAll", "Save A&ll", nullptr, ' ',
         [](frmChild& f, int16_t) { f.mnuFileSaveAll_Click(); }},
        {"mnuFilePassword", "mnuFile", "ID_frmChild_mnuFilePassword", "Passwor&d...", nullptr, ' ',
         [](frmChild& f, int16_t) { f.mnuFilePassword_Click(); }},
        {"mnuFileSep11", "mnuFile", nullptr, "-", nullptr, ' ', nullptr},
        {"mnuFilePageSetup", "mnuFile", "ID_frmChild_mnuFilePageSetup", "Pa&ge Setup...", "F8", ' ',
         [](frmChild& f, int16_t) { f.mnuFilePageSetup_Click(); }},
        {"mnuFilePrintPreview", "mnuFile", "ID_MENU_FILE_PRINT_PREVIEW", "Print Pre&view...", nullptr, ' ',
         [](frmChild& f, int16_t) { f.mnuFilePrintPreview_Click(); }},
        {"mnuFilePrint", "mnuFile", "ID_MENU_FILE_PRINT_DOTS", "&Print...", "Ctrl+P", ' ',
         [](frmChild& f, int16_t) { f.mnuFilePrint_Click(); }},
        {"mnuSepPrePrn", "mnuFile", nullptr, "-", nullptr, 'h', nullptr},
        {"mnuNWPSetup", "mnuFile", "ID_frmChild_mnuNWPSetup", "Setup &Thermal Printers...", nullptr, 'h',
         [](frmChild&, int16_t) {
             // The printer setup does not need the document, so the window argument goes unused;
             // without a printer boss nothing happens.
             if (auto* pboss = ProgramObjects::PBoss())
                 pboss->SetupNWP();
         }},
        {"mnuSepPreMRU", "mnuFile", nullptr, "-", nullptr, ' ', nullptr},
        {"mnuSep04", "mnuFile", nullptr, "-", nullptr, ' ', nullptr},
        {"mnuFileExit", "mnuFile", "ID_MENU_EXIT_FILE", "E&xit", nullptr, ' ',
         [](frmChild& f, int16_t) {
             // window() climbs from the document to the top-level window that holds it. The cast
             // gives null when that is not the main window, and Exit then does nothing.
             if (auto* main = qobject_cast<frmMain*>(f.window())) main->mnuFileExit_Click();
         }},
        {"mnuEdit", nullptr, "ID_MENU_EDIT", "&Edit", nullptr, ' ', nullptr},
        {"mnuEditUndo", "mnuEdit", "ID_frmChild_mnuEditUndo", "&Undo", "Ctrl+Z", 'o',
         [](frmChild& f, int16_t) { f.mnuEditUndo_Click(); }},
        {"mnuEditRedo", "mnuEdit", "ID_frmChild_mnuEditRedo", "Red&o", "Ctrl+Y", 'o',
         [](frmChild& f, int16_t) { f.mnuEditRedo_Click(); }},
        {"mnuEditCut", "mnuEdit", "ID_frmChild_mnuEditCut", "Cu&t", "Ctrl+X", 'o',
         [](frmChild& f, int16_t) { f.mnuEditCut_Click(); }},
        {"mnuEditCopy", "mnuEdit", "ID_frmChild_mnuEditCopy", "&Copy", "Ctrl+C", 'o',
         [](frmChild& f, int16_t) { f.mnuEditCopy_Click(); }},
        {"mnuEditPaste", "mnuEdit", "ID_frmChild_mnuEditPaste", "&Paste Object", "Ctrl+V", 'o',
         [](frmChild& f, int16_t) { f.mnuEditPaste_Click(); }},
        {"mnuEditPastePic", "mnuEdit", "ID_frmChild_mnuEditPastePic", "Paste P&icture", nullptr, 'o',
         [](frmChild& f, int16_t) { f.mnuEditPastePic_Click(); }},
        {"mnuEditSep0", "mnuEdit", nullptr, "-", nullptr, ' ', nullptr},
        {"mnuEditDelete", "mnuEdit", "ID_MENU_DELETE", "&Delete", "Del", 'o',
         [](frmChild& f, int16_t) { f.mnuEditDelete_Click(); }},
        {"mnuEditSelectAll", "mnuEdit", "ID_frmChild_mnuEditSelectAll", "Select A&ll", "Ctrl+A", 'o',
         [](frmChild& f, int16_t) { f.mnuEditSelectAll_Click(); }},
        {"mnuSelectNext", "mnuEdit", "ID_frmChild_mnuSelectNext", "Select &Next", "Ctrl+N", 'o',
         [](frmChild& f, int16_t) { f.mnuSelectNext_Click(); }},
        {"mnuEditRotate", "mnuEdit", "ID_frmChild_mnuEditRotate", "&Rotate", nullptr, 'o', nullptr},
        {"mnuRotate(0)", "mnuEditRotate", "ID_frmChild_mnuRotate_0", "0", nullptr, ' ', rotate},
        {"mnuRotate(1)", "mnuEditRotate", "ID_frmChild_mnuRotate_1", "90", nullptr, ' ', rotate},
        {"mnuRotate(2)", "mnuEditRotate", "ID_frmChild_mnuRotate_2", "180", nullptr, ' ', rotate},
        {"mnuRotate(3)", "mnuEditRotate", "ID_frmChild_mnuRotate_3", "270", nullptr, ' ', rotate},
        {"mnuEditSep1", "mnuEdit", nullptr, "-", nullptr, ' ', nullptr},
        {"mnuEditFront", "mnuEdit", "ID_frmChild_mnuEditFront", "Bring to &Front", "Ctrl+J", 'o',
         [](frmChild& f, int16_t) { f.mnuEditFront_Click(); }},
        {"mnuEditBack", "mnuEdit", "ID_frmChild_mnuEditBack", "Send to &Back", "Ctrl+K", 'o',
         [](frmChild& f, int16_t) { f.mnuEditBack_Click(); }},
        {"mnuEditSep2", "mnuEdit", nullptr, "-", nullptr, ' ', nullptr},
        {"mnuEditAlign", "mnuEdit", "ID_frmChild_mnuEditAlign", "&Align", nullptr, 'o', nullptr},
        {"mnuAlign(0)", "mnuEditAlign", "ID_frmChild_mnuAlign_0", "&Top", nullptr, ' ', align},
        {"mnuAlign(1)", "mnuEditAlign", "ID_frmChild_mnuAlign_1", "&Bottom", nullptr, ' ', align},
        {"mnuAlign(2)", "mnuEditAlign", "ID_frmChild_mnuAlign_2", "&Left", nullptr, ' ', align},
        {"mnuAlign(3)", "mnuEditAlign", "ID_frmChild_mnuAlign_3", "&Right", nullptr, ' ', align},
        {"mnuCenter", "mnuEdit", "ID_frmChild_mnuCenter", "C&enter", nullptr, 'o', nullptr},
        {"mnuCenterAtom(0)", "mnuCenter", "ID_frmChild_mnuCenterAtom_0", "&Horizontally", nullptr, ' ', center},
        {"mnuCenterAtom(1)", "mnuCenter", "ID_frmChild_mnuCenterAtom_1", "&Vertically", nullptr, ' ', center},
        {"mnuCenterAtom(2)", "mnuCenter", "ID_frmChild_mnuCenterAtom_2", "&Both", nullptr, ' ', center},
        {"mnuSpace", "mnuEdit", "ID_frmChild_mnuSpace", "&Space", nullptr, 'o', nullptr},
        {"mnuSpaceAtom(0)", "mnuSpace", "ID_frmChild_mnuSpaceAtom_0", "&Across", nullptr, ' ', space},
        {"mnuSpaceAtom(1)", "mnuSpace", "ID_frmChild_mnuSpaceAtom_1", "&Down", nullptr, ' ', space},
        {"mnuEditSep3", "mnuEdit", nullptr, "-", nullptr, ' ', nullptr},
        {"mnuEditLock", "mnuEdit", "ID_frmChild_mnuEditLock", "Loc&k", nullptr, ' ',
         [](frmChild& f, int16_t) { f.mnuEditLock_Click(); }},
        {"mnuEditSep4", "mnuEdit", nullptr, "-", nullptr, 'h', nullptr},
        {"mnuEditProps", "mnuEdit", "ID_frmChild_mnuEditProps", "Pr&operties...", nullptr, 'h',
         [](frmChild& f, int16_t) { f.mnuObjectProperties_Click(); }},
        {"mnuEditValDef", "mnuEdit", "ID_frmChild_mnuEditValDef", "Source...", nullptr, 'h',
         [](frmChild& f, int16_t) { f.mnuObjValDef_Click(); }},
        {"mnuEditFormat", "mnuEdit", "ID_frmChild_mnuEditFormat", "Character For&matting...", nullptr, 'h',
         [](frmChild& f, int16_t) { lc_mnuObjFormat_Click(f); }},
        {"mnuChocoValue", "mnuEdit", "ID_frmChild_mnuChocoValue", "Edit Static Value...", "F2", 'h',
         [](frmChild& f, int16_t) {
             // The call needs this variable to write its answer into; the menu command has no use
             // for the answer.
             bool bTextOrDevezor = false;
             if (classAtomCol* bucket = f.BucketLocal())
                 mod_Chocolate::choco_StartFromSelection(*bucket, bTextOrDevezor);
         }},
        {"menuEditSep5", "mnuEdit", nullptr, "-", nullptr, ' ', nullptr},
        {"mnuExportAsImageFile", "mnuEdit", "ID_MENU_EXPORT_AS_GRAPHIC", "&Export as Image File", nullptr, ' ',
         [](frmChild& f, int16_t) { frmSaveAsGraphic::ExportSelected(&f); }},
        {"menuEditSep6", "mnuEdit", nullptr, "-", nullptr, ' ', nullptr},
        {"mnuShowErrorBC", "mnuEdit", "ID_FRMCHILD6_String1", "Show Devezor Error", nullptr, ' ',
         [](frmChild& f, int16_t) { lc_ShowErrorBC(f); }},
        {"mnuView", nullptr, "ID_MENU_VIEW", "&View", nullptr, ' ', nullptr},
        {"mnuAllToolBars", "mnuView", "ID_frmChild_mnuAllToolBars", "&ToolBars...", nullptr, ' ',
         [](frmChild& f, int16_t) {
             // The toolbars belong to the main window, so the dialog is opened for it and not for
             // this document.
             if (auto* main = qobject_cast<frmMain*>(f.window())) modMainMDICommon::mdicom_ShowToolbarsDlg(*main);
         }},
        {"mnuViewToolBar", "mnuView", "ID_frmChild_mnuViewToolBar", "Stan&dard Toolbar", nullptr, ' ', hiddenHere},
        {"mnuViewEditBar", "mnuView", "ID_frmChild_mnuViewEditBar", "&Alignment Toolbar", nullptr, ' ', hiddenHere},
        {"mnuViewStatusBar", "mnuView", "ID_frmChild_mnuViewStatusBar", "&Status Bar", nullptr, ' ', hiddenHere},
        {"mnuToolBox", "mnuView", "ID_frmChild_mnuToolBox", "&Toolbox", "F3", ' ',
         [](frmChild& f, int16_t) { f.mnuToolBox_Click(); }},
        {"mnuViewRulers", "mnuView", "ID_frmChild_mnuViewRulers", "Ru&lers", nullptr, ' ', hiddenHere},
        {"mnuViewTips", "mnuView", "ID_frmChild_mnuViewTips", "T&ool Tips", nullptr, ' ', hiddenHere},
        {"mnuViewSep0", "mnuView", nullptr, "-", nullptr, ' ', nullptr},
        {"mnuViewZoom", "mnuView", "ID_frmChild_mnuViewZoom", "&Zoom", nullptr, ' ', nullptr},
        {"mnuZoom(0)", "mnuViewZoom", "ID_frmChild_mnuZoom_0", "&100%", nullptr, ' ',
         [](frmChild& f, int16_t i) { lc_mnuZoom_Click(f, i); }},
        {"mnuViewSep1", "mnuView", nullptr, "-", nullptr, ' ', nullptr},
        {"mnuDataPreviewMode", "mnuView", "ID_MENU_VIEW_EDS_PREVIEW", "&Data Preview", nullptr, 'o',
         [](frmChild& f, int16_t) { toggleDataPreview(f); }},
        {"mnuViewSep2", "mnuView", nullptr, "-", nullptr, ' ', nullptr},
        {"mnuRefresh", "mnuView", "ID_frmChild_mnuRefresh", "&Refresh", "F5", ' ',
         [](frmChild& f, int16_t) { f.mnuRefresh_Click(); }},
        {"mnuObject", nullptr, "ID_frmChild_mnuObject", "&Insert", nullptr, ' ', nullptr},
        {"mnuObj(0)", "mnuObject", "ID_frmChild_mnuObj_0", "&Text Object", nullptr, ' ', insertObject},
        {"mnuObj(1)", "mnuObject", "ID_frmChild_mnuObj_1", "&Bar Code Object", nullptr, ' ', insertObject},
        {"mnuObj(2)", "mnuObject", "ID_frmChild_mnuObj_2", "&Line Object", nullptr, ' ', insertObject},
        {"mnuObj(3)", "mnuObject", "ID_frmChild_mnuObj_3", "&Rectangle Object", nullptr, ' ', insertObject},
        {"mnuObj(4)", "mnuObject", "ID_frmChild_mnuObj_4", "&Ellipse Object", nullptr, ' ', insertObject},
        {"mnuObj(5)", "mnuObject", "ID_frmChild_mnuObj_5", "&Picture Object", nullptr, ' ', insertObject},
        {"mnuFormat", nullptr, "ID_frmChild_mnuFormat", "F&ormat", nullptr, ' ', nullptr},
        {"mnuObjectProperties", "mnuFormat", "ID_frmChild_mnuObjectProperties", "&Properties...", "F4", ' ',
         [](frmChild& f, int16_t) { f.mnuObjectProperties_Click(); }},
        {"mnuObjValDef", "mnuFormat", "ID_frmChild_mnuObjValDef", "&Source...", "F6", 'o',
         [](frmChild& f, int16_t) { f.mnuObjValDef_Click(); }},
        {"mnuObjFormat", "mnuFormat", "ID_frmChild_mnuObjFormat", "&Character Formatting...", nullptr, 'o',
         [](frmChild& f, int16_t) { lc_mnuObjFormat_Click(f); }},
        {"mnuStyleSep", "mnuFormat", nullptr, "-", nullptr, ' ', nullptr},
        {"mnuOSDT", "mnuFormat", "ID_frmChild_mnuOSDT", "&Object Style Template", nullptr, ' ', nullptr},
        {"mnuStyleDefaultSave", "mnuOSDT", "ID_frmChild_mnuStyleDefaultSave", "&Save Selected Object Style(s)", nullptr,
         ' ',
         [](frmChild& f, int16_t) {
             // Saves the style of the selected objects as defaults. The restore entries further
             // down pass type codes, not row numbers: 5 for text, 6 for bar code, 1 for line, 2
             // for rectangle, 4 for ellipse and 7 for picture.
             if (classAtomCol* bucket = f.BucketLocal()) AtomDefaultsBas::AtomDef_SaveSelected(*bucket);
         }},
        {"mnuObjStyleRes", "mnuOSDT", "ID_frmChild_mnuObjStyleRes", "&Restore Default for", nullptr, ' ', nullptr},
        {"mnuStyleDefaultClearAll", "mnuObjStyleRes", "ID_frmChild_mnuStyleDefaultClearAll", "&All Object Types",
         nullptr, ' ', [](frmChild&, int16_t) { AtomDefaultsBas::AtomDef_RestoreAll(); }},
        {"mnuODS_Sep", "mnuObjStyleRes", nullptr, "-", nullptr, ' ', nullptr},
        {"mnuObjStyleText", "mnuObjStyleRes", "ID_frmChild_mnuObjStyleText", "&Text Objects", nullptr, ' ',
         [](frmChild&, int16_t) { AtomDefaultsBas::AtomDef_RestoreType(5); }},
        {"mnuObjStyleBC", "mnuObjStyleRes", "ID_frmChild_mnuObjStyleBC", "&Bar Code Objects", nullptr, ' ',
         [](frmChild&, int16_t) { AtomDefaultsBas::AtomDef_RestoreType(6); }},
        {"mnuObjStyleLine", "mnuObjStyleRes", "ID_frmChild_mnuObjStyleLine", "&Line Objects", nullptr, ' ',
         [](frmChild&, int16_t) { AtomDefaultsBas::AtomDef_RestoreType(1); }},
        {"mnuObjStyleRec", "mnuObjStyleRes", "ID_frmChild_mnuObjStyleRec", "&Rectangle Objects", nullptr, ' ',
         [](frmChild&, int16_t) { AtomDefaultsBas::AtomDef_RestoreType(2); }},
        {"mnuObjStyleEll", "mnuObjStyleRes", "ID_frmChild_mnuObjStyleEll", "&Ellipse Objects", nullptr, ' ',
         [](frmChild&, int16_t) { AtomDefaultsBas::AtomDef_RestoreType(4); }},
        {"mnuObjStylePic", "mnuObjStyleRes", "ID_frmChild_mnuObjStylePic", "&Picture Objects", nullptr, ' ',
         [](frmChild&, int16_t) { AtomDefaultsBas::AtomDef_RestoreType(7); }},
        {"mnuTools", nullptr, "ID_frmChild_mnuTools", "&Tools", nullptr, ' ', nullptr},
        {"mnuUnitsTop", "mnuTools", "ID_frmChild_mnuUnitsTop", "&Units", nullptr, ' ', nullptr},
        {"mnuUnits(0)", "mnuUnitsTop", "ID_frmChild_mnuUnits_0", "&Inches", nullptr, ' ', setUnits},
        {"mnuUnits(1)", "mnuUnitsTop", "ID_frmChild_mnuUnits_1", "&Centimeters", nullptr, ' ', setUnits},
        {"mnuUnits(2)", "mnuUnitsTop", "ID_frmChild_mnuUnits_2", "&Millimeters", nullptr, ' ', setUnits},
        {"mnuGrid", "mnuTools", "ID_frmChild_mnuGrid", "&Grid...", nullptr, ' ',
         [](frmChild& f, int16_t) { lc_mnuGrid_Click(f); }},
        {"mnuToolsSep0", "mnuTools", nullptr, "-", nullptr, ' ', nullptr},
        {"mnuOptions", "mnuTools", "ID_frmChild_mnuOptions", "&Options...", nullptr, ' ',
         [](frmChild& f, int16_t) { lc_mnuOptions_Click(f); }},
        {"mnuData", nullptr, "ID_frmChild_mnuData", "&Data", nullptr, ' ', nullptr},
        {"mnuDataEDS", "mnuData", "ID_frmChild_mnuDataEDS_Wizard", "&External Data Source Wizard...", "F7", ' ',
         [](frmChild& f, int16_t) { f.mnuDataEDS_Click(); }},
        {"mnuDataMap", "mnuData", "ID_frmChild_mnuDataMap", "&Object to Column Mappings...", nullptr, 'o',
         [](frmChild& f, int16_t) { lc_mnuDataMap_Click(f); }},
        {"mnuDataView", "mnuData", "ID_frmChild_mnuDataView", "&View Data...", "F9", ' ',
         [](frmChild& f, int16_t) { f.mnuDataView_Click(); }},
        {"mnuDataSep00", "mnuData", nullptr, "-", nullptr, ' ', nullptr},
        {"mnuDataRefreshQBData", "mnuData", "ID_frmChild_mnuDataRefreshQBData", "Refresh &QuickBooks® Data", nullptr,
         ' ', [](frmChild& f, int16_t) { lc_mnuDataRefreshQBData_Click(f); }},
        {"mnuDataSep01", "mnuData", nullptr, "-", nullptr, ' ', nullptr},
        {"mnuDataDefFilter", "mnuData", "ID_frmChild_mnuDataDefFilter", "&Filter...", nullptr, ' ',
         [](frmChild& f, int16_t) { lc_mnuDataDefFilter_Click(f); }},
        {"mnuDataDefSort", "mnuData", "ID_frmChild_mnuDataDefSort", "&Sort...", nullptr, ' ',
         [](frmChild& f, int16_t) { lc_mnuDataDefSort_Click(f); }},
        {"mnuWindowTop", nullptr, "ID_frmChild_mnuWindowTop", "&Window", nullptr, ' ', nullptr},
        {"mnuWindowTile", "mnuWindowTop", "ID_frmChild_mnuWindowTile", "&Tile", "Ctrl+W", ' ',
         [](frmChild& f, int16_t) { lc_WindowTileHorizontal(f); }},
        {"mnuWindowCascade", "mnuWindowTop", "ID_frmChild_mnuWindowCascade", "C&ascade", nullptr, ' ',
         [](frmChild& f, int16_t) {
             // mdiArea() is null when the window does not sit in an MDI area, and there is then
             // nothing to cascade.
             if (QMdiArea *area = f.mdiArea()) area->cascadeSubWindows();
         }},
        {"mnuWindowArrange", "mnuWindowTop", "ID_frmChild_mnuWindowArrange", "Arrange &Icons", nullptr, ' ',
         [](frmChild& f, int16_t) { lc_WindowArrangeIcons(f); }},
        {"mnuWindowMinimize", "mnuWindowTop", "ID_frmChild_mnuWindowMinimize", "&Minimize All", nullptr, ' ',
         [](frmChild& f, int16_t) { mdicom_MinimizeAll(f); }},
        {"mnuWindowRestoreAll", "mnuWindowTop", "ID_frmChild_mnuWindowRestoreAll", "&Restore All", nullptr, ' ',
         [](frmChild& f, int16_t) { mdicom_RestoreMinimized(f); }},
        {"mnuWindowCloseAll", "mnuWindowTop", "ID_frmChild_mnuWindowCloseAll", "&Close All", nullptr, ' ',
         [](frmChild& f, int16_t) {
             // Uses the same routine as Save All, with mode 1 here and mode 2 in
             // mnuFileSaveAll_Click.
             if (auto *main = qobject_cast<frmMain *>(f.window())) modMayBSave::MayBSaveAll(*main, 1, false);
         }},
        {"mnuHelpTop", nullptr, "ID_MENU_HELP", "&Help", nullptr, ' ', nullptr},
        {"mnuHelp(0)", "mnuHelpTop", "ID_MENU_CONTENTS", "&Contents", nullptr, ' ', showHelp},
        {"mnuHelp(1)", "mnuHelpTop", "ID_MENU_SEARCH_HELP", "&Search for Help On", nullptr, ' ', showHelp},
        {"mnuHelp(2)", "mnuHelpTop", "ID_MENU_HELP_ON_HELP", "&Help on Help", nullptr, ' ', showHelp},
        {"mnuHelp(3)", "mnuHelpTop", "ID_MENU_HELP_INDEX", "&Index", nullptr, ' ', showHelp},
        {"mnuHHSep", "mnuHelpTop", nullptr, "-", nullptr, ' ', nullptr},
        {"mnuHelpWeb", "mnuHelpTop", "ID_frmMain_mnuHelpWeb", "Visit us on the &Web...", nullptr, ' ',
         [](frmChild&, int16_t) { modVeltraneCommon::lc_mnuHelpWeb(); }},
        {"mnuHelpEmail", "mnuHelpTop", nullptr, "&Tech Support via Email...", nullptr, ' ',
         [](frmChild& f, int16_t) { modVeltraneCommon::lc_mnuHelpEmail(&f, f.MenuItem(QStringLiteral("mnuHelpEmail"))->text()); }},
        {"mnuHelpSep", "mnuHelpTop", nullptr, "-", nullptr, ' ', nullptr},
        {"mnuHelpAbout", "mnuHelpTop", "ID_MENU_HELPABOUT", "&About...", nullptr, ' ',
         [](frmChild& f, int16_t) { f.mnuHelpAbout_Click(); }},
        {"mnuDbg", nullptr, nullptr, "Debu&g", nullptr, 'h', nullptr},
        {"mnuDBGTrace", "mnuDbg", nullptr, "Show &Trace", nullptr, ' ',
         [](frmChild&, int16_t) { CoreWindows::ShowTrace(!CoreWindows::IsTraceShown()); }},
        {"mnuLogAllObjects", "mnuDbg", nullptr, "Trace &Log All Objects", nullptr, ' ',
         [](frmChild& f, int16_t) { lc_mnuLogAllObjects_Click(f); }},
        {"mnuSummary", "mnuDbg", nullptr, "&Show Summary...", nullptr, ' ',
         [](frmChild& f, int16_t) { modVeltraneCommon::lc_mnuSummary_Click(&f); }},
        {"mnuInternalVersion", "mnuDbg", nullptr, "Show Internal &Version Info", nullptr, ' ',
         [](frmChild&, int16_t) { lc_mnuInternalVersion_Click(); }},
        {"mnuPrnDefaults", "mnuDbg", nullptr, "Set &Printer Info to Defaults on File Save", nullptr, ' ',
         [](frmChild& f, int16_t) { lc_mnuPrnDefaults_Click(f); }},
        {"mnuDbg9701", "mnuDbg", nullptr, "mnuDbg9701", nullptr, ' ',
         [](frmChild&, int16_t) { lc_mnuDebug1_Click(); }},
        {"mnuBucketDebug1", "mnuDbg", nullptr, "mnuBucketDebug1", nullptr, ' ',
         [](frmChild&, int16_t) { lc_mnuBucketDebug1_Click(); }},
    };
    // The list is built on the first call and shared by the document windows. Its handlers are
    // plain function pointers that capture nothing, so the window must be passed to them on each
    // run.
    return t;
}

// Finds an item by the name it has in the table or was given at run time, including separators and
// the entries that stand for whole menus. An unknown name gives null, so a row that code asks for
// by name must not be renamed or removed alone.
QAction* frmChild::MenuItem(const QString& sName, int index) const
{
    // Control arrays are stored one action per index: ("mnuRotate", 2) looks up "mnuRotate(2)",
    // while a negative index looks up the bare name.
    return m_menuItems.value(index >= 0 ? sName + u'(' + QString::number(index) + u')' : sName);
}

// Finds top-level menus and submenus. An ordinary item has an action but no menu, so its name
// gives null here.
QMenu* frmChild::Menu(const QString& sName) const { return m_menuMenus.value(sName); }

namespace {
// The windows with menus, for the undo history's captions: they go to the current document's.
QList<QPointer<frmChild>>& menuWindows()
{
    // The list does not own the windows. A QPointer turns null when its window is destroyed, which
    // lets readers skip dead entries and InitMenus clear them out.
    static QList<QPointer<frmChild>> w;
    return w;
}
}

// Passes the undo state to the main window's two tools; ShowUndoItems does the same for the menu
// items.
void modVeltraneCommon::ShowUndoTools(const QString& sUndoTip, bool bUndo, const QString& sRedoTip, bool bRedo)
{
    // Both stay disabled without an active label window or while its label is locked.
    frmMain* main = classGUIContext::MainWindow();
    // Without a main window c stays null, which makes bEditable false and also stops the tool
    // lookup below.
    const frmChild* c = main ? main->ActiveChild() : nullptr;
    // A document that has no label object counts as unlocked.
    const bool bEditable = c && !(c->LabelLocal() && c->LabelLocal()->GetLabelLock());
    // The tools are found by these fixed English strings, while the text shown as tooltip comes
    // from the caller. Changing a string here alone would break the lookup, and the tool would
    // silently keep its old state.
    for (const auto& [sTool, sTip, bOn] :
         {std::tuple{"Undo (Ctrl+Z)", sUndoTip, bUndo}, std::tuple{"Redo (Ctrl+Y)", sRedoTip, bRedo}})
        if (QAction* a = main ? main->Tool(QString::fromLatin1(sTool)) : nullptr) {
            a->setToolTip(sTip);
            // Both conditions must hold: with a step to undo but a locked label, the tool stays
            // disabled.
            a->setEnabled(bEditable && bOn);
        }
}

// Puts the captions and states from the undo history on the Edit items of the current document.
// Other open documents keep theirs, since each has its own steps.
void modVeltraneCommon::ShowUndoItems(const QString& sUndo, bool bUndo, const QString& sRedo, bool bRedo)
{
    for (const QPointer<frmChild>& c : menuWindows()) {
        // The order of the tests matters: the pointer is checked before it is used. A closed
        // window can still exist for a while, so it is tested separately from a destroyed one.
        if (!c || c->IsClosed() || c->GetInternalID() != CurrentDocument::ID())
            continue;
        // The caption is replaced as a whole, so the text passed in must already hold any access
        // key or step name it should show.
        c->MenuItem(QStringLiteral("mnuEditUndo"))->setText(sUndo);
        c->MenuItem(QStringLiteral("mnuEditUndo"))->setEnabled(bUndo);
        c->MenuItem(QStringLiteral("mnuEditRedo"))->setText(sRedo);
        c->MenuItem(QStringLiteral("mnuEditRedo"))->setEnabled(bRedo);
    }
}

// Builds the menus in a fixed order: items from the table, refresh handlers, texts from the
// resources, visibility for this mode, and last the recent files. The later steps look items up by
// name and rely on the table having been walked.
void frmChild::InitMenus()
{
    QList<QPointer<frmChild>>& windows = menuWindows();
    // Drops the windows destroyed since the last document was opened, so the list does not grow
    // with each one.
    windows.removeAll(nullptr);
    windows << this;

    for (const MenuEntry& e : MenuTable()) {
        const QString name = QString::fromLatin1(e.sName);
        const QString caption = QString::fromUtf8(e.sCaption);
        QAction* a = nullptr;
        // A top-level menu is owned by this window and is also kept in m_topMenus in table order.
        // Its menuAction() stands in as the item, so hiding or disabling "mnuEdit" affects the
        // whole menu.
        if (!e.sParent) {
            auto* m = new QMenu(caption, this);
            m->setObjectName(name);
            m_menuMenus.insert(name, m);
            m_topMenus << m;
            a = m->menuAction();
        } else {
            // The parent must already be in the map. A row placed above its parent would give null
            // here, and the calls below would fail.
            QMenu* parent = m_menuMenus.value(QString::fromLatin1(e.sParent));
            // Tested before the separator and the plain item, because a submenu needs a QMenu of
            // its own. mnuEditRotate is one, as mnuRotate(0) to (3) name it as parent.
            if (hasChildren(e.sName)) {
                QMenu* m = parent->addMenu(caption);
                m->setObjectName(name);
                m_menuMenus.insert(name, m);
                a = m->menuAction();
            } else if (caption == QLatin1String("-")) {
                // A separator is stored as an item too, so it can be hidden by name like
                // mnuSepPreMRU.
                a = parent->addSeparator();
            } else {
                a = parent->addAction(caption);
                // Where two rows run the same command, one of them carries the key: F4 is on
                // mnuObjectProperties and not on mnuEditProps. Qt runs neither action when two
                // enabled ones share a shortcut.
                if (e.sShortcut)
                    a->setShortcut(QKeySequence(QString::fromLatin1(e.sShortcut)));
                connectMenuItem(a, name, e.run);
            }
        }
        a->setObjectName(name);
        // Stored for all kinds of entry, whichever branch made the action, because MenuItem() is
        // the one way the rest of the code reaches them.
        m_menuItems.insert(name, a);
        // On a submenu the start state acts on its menuAction. mnuEditAlign begins disabled with
        // 'o', so its rows cannot be reached although they are marked with a space.
        if (e.cStart == 'o')
            a->setEnabled(false);
        else if (e.cStart == 'h')
            a->setVisible(false);
    }

    // What opening a menu does.
    auto onShow = [this](const char* sMenu, std::function<void()> f) {
        // Opening a menu gets a name like a click, such as "mnuFile_Click", so an error during the
        // refresh is reported under it.
        const QString proc = QString::fromLatin1(sMenu) + QStringLiteral("_Click");
        // aboutToShow comes before the menu is drawn, so the states set by the handler are the
        // ones the user sees. With this window as context, Qt drops the connection when the window
        // goes.
        connect(m_menuMenus.value(QString::fromLatin1(sMenu)), &QMenu::aboutToShow, this,
                [proc, f = std::move(f)] { guarded(proc, f); });
    };
    // File, Edit and Data share the general refresh with code 3; View, Insert, Format, Tools and
    // Debug have their own routines.
    onShow("mnuFile", [this] { RefreshMenuContext(3); });
    onShow("mnuEdit", [this] { mnuEdit_Click(); });
    onShow("mnuView", [this] { lc_mnuView_Click(*this, true); });
    onShow("mnuObject", [this] { lc_mnuObject_Click(*this); });
    onShow("mnuFormat", [this] { lc_mnuFormat_Click(*this); });
    onShow("mnuTools", [this] { lc_mnuTools_Click(*this); });
    onShow("mnuData", [this] { RefreshMenuContext(3); });
    // The list is rebuilt at each opening, so it needs no notice when documents are opened, closed
    // or renamed.
    onShow("mnuWindowTop", [this] { buildWindowList(); });
    onShow("mnuDbg", [this] { lc_mnuDBG_Click(*this); });

    // Must follow the table loop, since it sets texts on existing actions. Until here they show
    // the table's fallback captions.
    LoadMyResStrings();

    // The states the window sets while it loads.
    auto show = [this](const char* sName, bool b) { MenuItem(QString::fromLatin1(sName))->setVisible(b); };
    // These calls come after the start states and override them. The helper does not test the
    // lookup, so the names given to it must be in the table.
    show("mnuHelpEmail", false);
    show("mnuHelpWeb", true);
    show("mnuHHSep", true);
    show("mnuFileRunLabelWizard", !g_bPlivant);
    // These are top-level menus, so in the Plivant mode inserting, editing and formatting
    // disappear from the menu bar as a whole.
    for (const char* n : {"mnuObject", "mnuEdit", "mnuFormat"})
        show(n, !g_bPlivant);
    // The separator and the thermal printer item start as 'h' in the table and become visible
    // here.
    for (const char* n : {"mnuAllToolBars", "mnuSepPrePrn", "mnuNWPSetup"})
        show(n, true);
    for (const char* n : {"mnuViewToolBar", "mnuViewEditBar", "mnuViewStatusBar", "mnuToolBox", "mnuViewRulers",
                          "mnuViewTips"})
        show(n, false);
    // The Debug menu shows when the program folder holds debugmenu/debugmenu.txt.
    const QDir debug(QDir(Folders::ProgramFolder()).filePath(QStringLiteral("debugmenu")));
    // Without that file mnuDbg keeps its hidden start state from the table, and the search for the
    // second marker is skipped.
    if (QFileInfo(debug.filePath(QStringLiteral("debugmenu.txt"))).isFile()) {
        show("mnuDbg", true);
        // This marker is a folder, not a file. It presets the tick that MenusPostLoad later copies
        // to the label; setting a tick from code does not emit triggered, so the command itself
        // does not run.
        if (QFileInfo(debug.filePath(QStringLiteral("DontSavePrinterInfoUponFileSave"))).isDir())
            MenuItem(QStringLiteral("mnuPrnDefaults"))->setChecked(true);
    }
    // Comes last because it inserts before mnuSep04. The call with an empty list is still needed,
    // as it hides the separator above the recent files.
    if (auto* recent = ProgramObjects::Recent())
        FillRecentMenu(recent->Captions());
    else
        FillRecentMenu({});
}

// The part of the setup that works on the loaded document. It reads the tick of mnuPrnDefaults, so
// InitMenus has to run first.
void frmChild::MenusPostLoad()
{
    guarded(QStringLiteral("MenusPostLoad"), [this] {
        lc_fnInitZoom(*this, true, false);
        lc_InstallLabelHooks(*this);
        if (classLabel* label = LabelLocal()) {
            // The hook is stored with the label and might be called after this window has gone.
            // The guarded pointer makes such a call do nothing.
            QPointer<frmChild> self(this);
            label->Hooks().passwordMenuChecked = [self](bool b) {
                if (self)
                    self->MenuItem(QStringLiteral("mnuFilePassword"))->setChecked(b);
            };
            // Copies the state once, at load time; a later change of the tick does not pass
            // through this line.
            label->bPrinterDefaultsOnSave = MenuItem(QStringLiteral("mnuPrnDefaults"))->isChecked();
        }
    });
}

// Gives an item its tick, its picture and its command. Table rows, recent files and array entries
// loaded later all come through here, so they behave alike on a click.
void frmChild::connectMenuItem(QAction* a, const QString& sName, void (*run)(frmChild&, int16_t))
{
    // Starts at -1, which lies outside the range menuPicture accepts and which MenuItem() reads as
    // a name without an index.
    int index = -1;
    const QString base = CommandNames::Base(sName, &index);
    if (isCheckable(base))
        a->setCheckable(true);
    // A null icon is not set, so items without a picture of their own are left alone.
    if (const QIcon icon = menuPicture(base, index); !icon.isNull())
        a->setIcon(icon);
    // An entry without a handler keeps its tick and picture, but a click on it does nothing.
    if (!run)
        return;
    // The index is left out of the reported name: mnuAlign(0) to (3) are all reported as
    // "mnuAlign_Click".
    const QString proc = base + QStringLiteral("_Click");
    const auto idx = static_cast<int16_t>(index);
    // Qt flips a tick before it emits triggered, and checked holds the new value. Setting the
    // opposite restores the old state: an unticked Lock arrives with true and is set back to
    // false, then the command decides. Without this, a cancelled or refused command would leave a
    // wrong tick. setChecked does not emit triggered, so the handler is not entered again.
    connect(a, &QAction::triggered, this, [this, a, proc, run, idx](bool checked) {
        // Ticks change only through the commands.
        if (a->isCheckable())
            a->setChecked(!checked);
        guarded(proc, [this, run, idx] { run(*this, idx); });
    });
}

// Adds a further entry to an array of items, next to the ones already there, and returns it. The
// result is null when no lower index exists to take the place and menu from.
QAction* frmChild::LoadMenuItem(const QString& sArrayName, int index)
{
    const QString name = sArrayName + u'(' + QString::number(index) + u')';
    // Asking twice for the same index gives the same action, so callers can repeat the call
    // without making duplicates.
    if (QAction* a = m_menuItems.value(name))
        return a;   // already loaded
    QAction* last = nullptr;
    // Walks down to the nearest loaded index, so gaps are allowed: with 0 and 1 loaded, a request
    // for 4 tries 3 and 2 and stops at 1. For index 0 the loop does not run at all.
    for (int i = index - 1; i >= 0 && !last; --i)
        last = MenuItem(sArrayName, i);
    if (!last)
        return nullptr;
    QMenu* menu = nullptr;
    // An action is not asked for its menu; the known menus are searched for the one that lists it.
    for (QMenu* m : m_menuMenus)
        if (m->actions().contains(last))
            menu = m;
    if (!menu)
        return nullptr;
    // The new entry follows the last one loaded.
    const QList<QAction*> acts = menu->actions();
    // Example: with three entries and the last loaded one at position 1, at is 2 and the new
    // action goes before the third entry. If it was at position 2, at is 3, equal to the size, and
    // the null pointer makes insertAction append.
    const int at = int(acts.indexOf(last)) + 1;
    // The text is a copy of the neighbour's to begin with, so a caller that wants another caption
    // has to set it.
    auto* a = new QAction(last->text(), menu);
    menu->insertAction(at < acts.size() ? acts[at] : nullptr, a);
    a->setObjectName(name);
    a->setVisible(true);
    // Must be stored before the next call, because the search for the nearest lower index goes
    // through this map.
    m_menuItems.insert(name, a);
    // The entry runs the command of the array's first row.
    void (*run)(frmChild&, int16_t) = nullptr;
    // For "mnuZoom" this finds the row "mnuZoom(0)" and takes its handler. The new entry's own
    // index is still passed on a click, as connectMenuItem reads it from the new name. If no row
    // matches, the entry has no command.
    for (const MenuEntry& e : MenuTable())
        if (QLatin1String(e.sName) == sArrayName + QStringLiteral("(0)"))
            run = e.run;
    connectMenuItem(a, name, run);
    return a;
}

// Replaces the table's captions by the texts of the resource file. Entries made at run time, such
// as recent files, are not in the table and keep their own text.
void frmChild::LoadMyResStrings()
{
    for (const MenuEntry& e : MenuTable()) {
        // Separators and the Debug entries have no caption ID and keep what the table gives them.
        if (!e.sCaptionID)
            continue;
        // An empty text means the ID gave nothing usable, and the present caption stays rather
        // than becoming blank.
        const QString text = g_objPtResource.Text(QString::fromLatin1(e.sCaptionID));
        if (QAction* a = m_menuItems.value(QString::fromLatin1(e.sName)); a && !text.isEmpty())
            a->setText(text);
    }
}

// Replaces the recent files in the File menu and can be called again whenever the list changes.
// The old entries are removed completely first, so their names are free for the new ones.
void frmChild::FillRecentMenu(const QStringList& captions)
{
    QMenu* file = m_menuMenus.value(QStringLiteral("mnuFile"));
    for (QAction* a : std::as_const(m_recentItems)) {
        // The map entry goes first, while the action still exists to give its name. Left in the
        // map, it would be a pointer to a deleted action.
        m_menuItems.remove(a->objectName());
        // Deleting a QAction also takes it out of the menu that shows it.
        delete a;
    }
    m_recentItems.clear();
    // New entries go in front of this separator one after another, so they keep the order of the
    // captions and end up between mnuSepPreMRU and mnuSep04.
    QAction* before = MenuItem(QStringLiteral("mnuSep04"));
    for (int i = 0; i < captions.size(); ++i) {
        auto* a = new QAction(captions[i], file);
        const QString name = QStringLiteral("mnuFileRecent(%1)").arg(i);
        a->setObjectName(name);
        file->insertAction(before, a);
        m_menuItems.insert(name, a);
        // The row is not in the table, so its handler is named here. openRecent gets the index
        // back out of "mnuFileRecent(0)", "mnuFileRecent(1)" and so on.
        connectMenuItem(a, name, openRecent);
        m_recentItems << a;
    }
    // With no recent files this separator would stand directly next to mnuSep04, so it is hidden.
    MenuItem(QStringLiteral("mnuSepPreMRU"))->setVisible(!captions.isEmpty());
}

// Lists the open documents at the end of the Window menu. These entries are kept in
// m_windowListItems and not in the name map, so MenuItem() does not find them.
void frmChild::buildWindowList()
{
    QMenu* menu = m_menuMenus.value(QStringLiteral("mnuWindowTop"));
    // The old entries, including their separator, are removed before the early returns below, so a
    // window without an area does not keep an outdated list.
    qDeleteAll(m_windowListItems);
    m_windowListItems.clear();
    QMdiArea* area = mdiArea();
    if (!area)
        return;
    QList<frmChild*> open;
    // The area may hold windows of another type, which the cast leaves out, and closed documents
    // that are not yet destroyed, which IsClosed() leaves out.
    for (QMdiSubWindow* w : area->subWindowList())
        if (auto* c = qobject_cast<frmChild*>(w); c && !c->IsClosed())
            open << c;
    // Returns before the separator is added, so the menu does not end in a bare line.
    if (open.isEmpty())
        return;
    m_windowListItems << menu->addSeparator();
    QMdiSubWindow* active = area->activeSubWindow();
    for (int i = 0; i < open.size(); ++i) {
        frmChild* c = open[i];
        QString title = c->windowTitle();
        // A single ampersand marks an access key in a menu text. Doubling it makes a title like
        // "A&B" show as written.
        title.replace(u'&', QStringLiteral("&&"));
        // The first nine entries get their digit as access key: i = 0 gives "&1 " and i = 8 gives
        // "&9 ". From i = 9 the text is "10 " without a key, since an access key is a single
        // character.
        auto* a = menu->addAction((i < 9 ? QStringLiteral("&%1 ").arg(i + 1) : QStringLiteral("%1 ").arg(i + 1)) + title);
        a->setObjectName(QStringLiteral("mnuWindowList(%1)").arg(i));
        a->setCheckable(true);
        a->setChecked(c == active);
        // The document can be destroyed before the entry is clicked; the guarded pointer then
        // makes the click do nothing.
        QPointer<frmChild> target(c);
        connect(a, &QAction::triggered, this, [area, target] {
            if (target)
                area->setActiveSubWindow(target);
        });
        m_windowListItems << a;
    }
}

// ---- the commands of the items ----

void frmChild::mnuFileOpen_Click()
{
    // Opening another document is refused while editing mode is on, and the user is told so before
    // anything else happens.
    if (g_bEditMode) {
        Globals1::fnbMsgEditingMode();
        return;
    }
    // An empty file name is passed here, where openRecent passes the name it took from the list.
    if (classBoss* b = boss())
        b->FileOpen(QString(), true);
    else
        frmMain::NotAvailableYet(QStringLiteral("opening label documents"));
}

// False saves normally and true is Save As. Guarded here as well as on the menu click, so that a
// call from elsewhere is covered too.
void frmChild::mnuFileSave_Click() { guarded(QStringLiteral("mnuFileSave_Click"), [this] { Save(false); }); }
void frmChild::mnuFileSaveAs_Click() { guarded(QStringLiteral("mnuFileSaveAs_Click"), [this] { Save(true); }); }

void frmChild::mnuFileSaveAll_Click()
{
    guarded(QStringLiteral("mnuFileSaveAll_Click"), [this] {
        // Without a main window there is no set of documents to go through, so just this one is
        // saved.
        if (auto* main = qobject_cast<frmMain*>(window()))
            modMayBSave::MayBSaveAll(*main, 2, false);
        else
            Save(false);
    });
}

void frmChild::mnuFilePassword_Click() { lc_mnuFilePassword_Click(*this); }
void frmChild::mnuFilePageSetup_Click() { modVeltraneCommon::lc_mnuFilePageSetup_Click(*this, true, false); }
void frmChild::mnuFilePrintPreview_Click() { lc_FilePrintPreview_Click(*this); }
// Same print routine as CmdLine_Print, but with fixed arguments: mode 1 and -1 for the number of
// labels, the number of copies and the last argument.
void frmChild::mnuFilePrint_Click() { lc_FilePrint_Click(*this, 1, -1, -1, -1); }
// Lets the caller choose the mode, the number of labels and the number of copies, passes 2 as the
// last argument where the menu passes -1, and hands back the print routine's result.
int16_t frmChild::CmdLine_Print(int16_t nMode, int32_t nNumLabs, int16_t nNumCopies)
{
    return lc_FilePrint_Click(*this, nMode, nNumLabs, nNumCopies, 2);
}

// A member of its own so the refresh of the Edit menu can also be asked for without opening it.
void frmChild::mnuEdit_Click() { RefreshMenuContext(3); }

// Undo and Redo are not told which window asked, unlike the editing commands below, which pass
// this window on.
void frmChild::mnuEditUndo_Click() { lc_mnuEditUndo_Click(); }
void frmChild::mnuEditRedo_Click() { lc_mnuEditRedo_Click(); }

void frmChild::mnuEditCut_Click() { lc_mnuEditCut_Click(*this); }
void frmChild::mnuEditCopy_Click() { lc_mnuEditCopy_Click(*this); }
void frmChild::mnuEditPaste_Click() { lc_mnuEditPaste_Click(*this); }
void frmChild::mnuEditPastePic_Click() { lc_mnuEditPastePic_Click(*this); }
void frmChild::mnuEditDelete_Click() { lc_mnuEditDelete_Click(*this); }
void frmChild::mnuEditSelectAll_Click() { lc_mnuEditSelectAll_Click(*this); }
void frmChild::mnuSelectNext_Click() { lc_mnuSelectNext_Click(*this); }
void frmChild::mnuEditFront_Click() { lc_mnuEditFront_Click(*this); }
void frmChild::mnuEditBack_Click() { lc_mnuEditBack_Click(*this); }
void frmChild::mnuEditLock_Click() { lc_mnuEditLock_Click(*this); }
// By the order of the table's rows, 0 to 3 stand for 0, 90, 180 and 270 degrees. The value is
// passed on unchecked, as are the indexes of the commands below.
void frmChild::mnuRotate_Click(int16_t Index) { lc_mnuRotate_Click(*this, Index); }
// 0 is top, 1 bottom, 2 left and 3 right, as the rows of the Align menu are numbered.
void frmChild::mnuAlign_Click(int16_t Index) { lc_mnuAlign_Click(*this, Index); }
// 0 centers horizontally, 1 vertically and 2 both ways.
void frmChild::mnuCenterAtom_Click(int16_t Index) { lc_mnuCenterAtom_Click(*this, Index); }
void frmChild::mnuSpaceAtom_Click(int16_t Index) { lc_mnuSpaceAtom_Click(*this, Index); }
void frmChild::mnuObj_Click(int16_t Index) { lc_mnuObj_Click(*this, Index); }
void frmChild::mnuToolBox_Click() { lc_mnuToolBox_Click(*this); }
void frmChild::mnuRefresh_Click() { lc_mnuRefresh_Click(*this); }
void frmChild::mnuObjectProperties_Click() { lc_mnuObjectProperties_Click(*this); }
void frmChild::mnuObjValDef_Click() { lc_mnuObjValDef_Click(*this); }
void frmChild::mnuDataEDS_Click() { lc_mnuDataEDS_Click(*this); }
void frmChild::mnuDataView_Click() { lc_mnuDataView_Click(*this); }

// Help is run by the main window, so the index is handed on to it; a document outside a main
// window ignores the command.
void frmChild::mnuHelp_Click(int16_t Index)
{
    if (auto* main = qobject_cast<frmMain*>(window()))
        main->mnuHelp_Click(Index);
}

void frmChild::mnuHelpAbout_Click() { modVeltraneCommon::lc_mnuHelpAbout_Click(this); }

// ---- enabling ----

void frmChild::RefreshMenuContext(int16_t nCode)
{
    guarded(QStringLiteral("RefreshMenuContext"), [this, nCode] {
        // The tools follow only the main window's active document.
        auto* main = qobject_cast<frmMain*>(window());
        // A document in the background passes null for the main window. Its own menus are still
        // refreshed, but it cannot change tools that show the state of the active document.
        if (main && main->ActiveChild() != this)
            main = nullptr;
        modVeltraneCommon2::Context().Refresh(nCode, main, this);
    });
}

// Enables the entries under Restore Default for according to the object types that have a saved
// style, so the user is not offered a restore that has nothing to undo.
void frmChild::ObjStyle_MenuSet()
{
    guarded(QStringLiteral("ObjStyle_MenuSet"), [this] {
        // The state is read once, so the seven entries below are set from the same answer.
        const AtomDefaultsBas::SavedTypes t = AtomDefaultsBas::AtomDef_GetSavedTypes();
        auto set = [this](const char* n, bool b) { MenuItem(QString::fromLatin1(n))->setEnabled(b); };
        set("mnuStyleDefaultClearAll", t.any);
        set("mnuObjStyleText", t.text);
        set("mnuObjStyleBC", t.barcode);
        set("mnuObjStyleLine", t.line);
        set("mnuObjStyleRec", t.rectangle);
        set("mnuObjStyleEll", t.ellipse);
        set("mnuObjStylePic", t.picture);
    });
}
