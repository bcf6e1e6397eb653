/*
 * Drives the menus of document windows by triggering their QActions and emitting aboutToShow, then
 * checks captions, ticks, enabled states and effects on the document. A test builds a frmMain,
 * lets NewChildFrm make document windows in it and looks items up by name, or by name and index.
 * Items that depend on the document are refreshed when their menu opens, so tests change the
 * document, call open() and then read the state. The fixture's dlg records the questions asked,
 * which lets a test demand one message or none. The globals g_bPlivant and g_bEditMode are shared
 * by the windows and steer what the commands do.
 */
#include "app/frmChild.h"
#include "tests/common/TraceCapture.h"
#include "tests/app/ScriptedAppServices.h"
#include "app/frmMain.h"
#include "app/modMayBSave.h"
#include "app/modVeltraneCommon_menus.h"
#include "core/AppState.h"
#include "app/AppObjects.h"
#include "core/ui/ToolPictures.h"
#include "core/ProgramObjects.h"
#include "core/classUnits.h"
#include "core/classGrid.h"
#include "design/classUndo.h"
#include "core/classZoom.h"
#include "model/AtomDefaultsBas.h"
#include "model/classAtom.h"
#include "model/classAtomCol.h"
#include "model/classLabel.h"
#include "platform/ScriptedDialogService.h"
#include "printers/classPBoss.h"
#include "print/ui/frmPageSetup.h"
#include "text/classPtResource.h"
#include "tests/app/ProgramFixture.h"
#include "tests/common/TestEnv.h"
#include "tests/core/ScriptedCoreDialogs.h"
#include "core/AppInfo.h"
#include "core/DrawErrorDialog.h"
#include "core/Globals1.h"
#include "platform/Clock.h"
#include "platform/Folders.h"
#include "tests/print/ScriptedPrinterServices.h"
#include "tests/print/ScriptedThermalWindows.h"

#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QMdiArea>
#include <QMenu>
#include <QMenuBar>
#include <QTemporaryDir>
#include <QPushButton>
#include <QTimer>
#include <gtest/gtest.h>

namespace {
// The document classes that exist, made as start-up makes them.
class ChildMenus : public ProgramFixture {
protected:
    // The base fixture runs first, so the flag and the dialog service set here are laid over the
    // state it prepares.
    void SetUp() override
    {
        ProgramFixture::SetUp();
        g_bMainLoaded = true;
        scoped = std::make_unique<ScopedDialogService>(&dlg);
    }
    // Ends the dialog scope while dlg is still alive.
    void TearDown() override { scoped.reset(); }
    // A menu bar holds the menuAction of a QMenu, so this list can be compared with
    // menuBar()->actions() directly. The comparison is by pointer and by order: menus with equal
    // captions from another window do not match.
    static QList<QAction*> shown(const QList<QMenu*>& menus)
    {
        QList<QAction*> a;
        for (QMenu* m : menus)
            a << m->menuAction();
        return a;
    }
    // Emits the signal that Qt sends before showing a menu, which runs the refresh handlers
    // without a popup and without waiting for input. The menu must exist, because the result of
    // the lookup is dereferenced.
    static void open(frmChild* c, const char* sMenu) { emit c->Menu(QString::fromLatin1(sMenu))->aboutToShow(); }
    // Objects get the same rectangle, so tests that use this tell them apart by kind, count or
    // selection and not by place. SelectMe is called for false as well, which makes the selection
    // state explicit whatever the insertion left behind.
    static classAtom* addAtom(frmChild* c, int16_t nKind, bool bSelected)
    {
        classAtom* a = c->BucketLocal()->AddNewAtom_InitPlacement(nKind, 0.1f, 0.1f, 0.6f, 0.6f);
        a->SelectMe(bSelected, 2);
        return a;
    }

    ScriptedDialogService dlg;
    // Declared after dlg because members are destroyed in reverse order: the scope refers to dlg
    // and has to go first.
    std::unique_ptr<ScopedDialogService> scoped;
};

TEST_F(ChildMenus, TreeCaptionsShortcutsAndStates)
{
    frmMain w;
    frmChild* c = w.NewChildFrm(0, "/tmp/m.lab", false);
    ASSERT_TRUE(c);
    // Every item of the table exists under its name with its catalogue caption.
    for (const frmChild::MenuEntry& e : frmChild::MenuTable()) {
        // The lookup uses the name from the table itself, so a table entry for which no action was
        // built stops the test here with its name.
        QAction* a = c->MenuItem(QString::fromLatin1(e.sName));
        ASSERT_TRUE(a) << e.sName;
        EXPECT_EQ(a->objectName(), QString::fromLatin1(e.sName));
        // The first zoom entry is captioned again when the zoom steps are loaded.
        if (e.sCaptionID && qstrcmp(e.sName, "mnuZoom(0)") != 0) {
            // An entry without a caption ID has no catalogue text to compare and is checked for
            // existence and object name alone.
            EXPECT_EQ(a->text(), g_objPtResource.Text(QString::fromLatin1(e.sCaptionID))) << e.sName;
        }
    }
    // The state expected straight after NewChildFrm, before any menu has been opened. An empty key
    // means no shortcut, since a QKeySequence made from empty text equals the one of an action
    // without a key.
    struct Row {
        const char* name;
        const char* caption;
        const char* key;
        bool enabled;
        bool visible;   // after the window's load
    };
    // For rows with visible false the enabled column is not compared: mnuEditProps would pass with
    // either value there.
    const Row rows[] = {
        {"mnuFile", "&File", "", true, true},
        {"mnuFileNew", "&New", "", true, true},   // the menu table gives it no key: Ctrl+N is Select Next
        {"mnuFileOpen", "&Open...", "Ctrl+O", true, true},
        {"mnuShowExamples", "Show &examples...", "", true, true},
        {"mnuFileSave", "&Save", "Ctrl+S", true, true},
        {"mnuFileSaveAll", "Save A&ll", "", true, true},
        {"mnuFilePageSetup", "Pa&ge Setup...", "F8", true, true},
        {"mnuFilePrint", "&Print...", "Ctrl+P", true, true},
        {"mnuSepPrePrn", "", "", true, true},
        {"mnuNWPSetup", "Setup &Thermal Printers...", "", true, true},
        {"mnuSepPreMRU", "", "", true, false},   // no recent files
        {"mnuFileExit", "E&xit", "", true, true},
        {"mnuEditUndo", "&Undo", "Ctrl+Z", false, true},
        {"mnuEditRedo", "Red&o", "Ctrl+Y", false, true},
        {"mnuEditPaste", "&Paste Object", "Ctrl+V", false, true},
        {"mnuEditPastePic", "Paste P&icture", "", false, true},   // Ctrl+B is Bold
        {"mnuEditDelete", "&Delete", "Del", false, true},
        {"mnuSelectNext", "Select &Next", "Ctrl+N", false, true},
        {"mnuEditFront", "Bring to &Front", "Ctrl+J", false, true},
        {"mnuEditLock", "Loc&k", "", true, true},
        {"mnuEditProps", "Pr&operties...", "", true, false},
        {"mnuChocoValue", "Edit Static Value...", "F2", true, false},
        {"mnuShowErrorBC", "Show Devezor Error", "", true, true},
        {"mnuAllToolBars", "&ToolBars...", "", true, true},
        {"mnuViewToolBar", "Stan&dard Toolbar", "", true, false},
        {"mnuToolBox", "&Toolbox", "F3", true, false},
        {"mnuViewTips", "T&ool Tips", "", true, false},
        {"mnuDataPreviewMode", "&Data Preview", "", false, true},
        {"mnuRefresh", "&Refresh", "F5", true, true},
        {"mnuObjectProperties", "&Properties...", "F4", true, true},
        {"mnuObjValDef", "&Source...", "F6", false, true},
        {"mnuDataEDS", "&External Data Source Wizard...", "F7", true, true},
        {"mnuDataView", "&View Data...", "F9", true, true},
        {"mnuDataRefreshQBData", "Refresh &QuickBooks\u00ae Data", "", true, true},
        {"mnuWindowTile", "&Tile", "Ctrl+W", true, true},
        {"mnuHHSep", "", "", true, true},
        {"mnuHelpWeb", "Visit us on the &Web...", "", true, true},
        {"mnuHelpEmail", "&Tech Support via Email...", "", true, false},
        {"mnuDbg", "Debu&g", "", true, false},   // no debugmenu folder
        {"mnuOSDT", "&Object Style Template", "", true, true},
        {"mnuObjStylePic", "&Picture Objects", "", true, true},
    };
    for (const Row& r : rows) {
        QAction* a = c->MenuItem(QString::fromLatin1(r.name));
        ASSERT_TRUE(a) << r.name;
        if (!a->isSeparator()) {
            // Captions are decoded as UTF-8 because the QuickBooks row holds a registered sign,
            // which is not ASCII. Names and keys are plain ASCII, so Latin-1 is enough for them.
            EXPECT_EQ(a->text(), QString::fromUtf8(r.caption)) << r.name;
        }
        EXPECT_EQ(a->shortcut(), QKeySequence(QString::fromLatin1(r.key))) << r.name;
        EXPECT_EQ(a->isVisible(), r.visible) << r.name;
        if (r.visible) {   // a hidden item reads as disabled
            EXPECT_EQ(a->isEnabled(), r.enabled) << r.name;
        }
    }
    // Item arrays by name and index, in menu order.
    EXPECT_EQ(c->MenuItem("mnuAlign", 0)->text(), QStringLiteral("&Top"));
    // Indexes count from 0, so index 2 is the third units entry.
    EXPECT_EQ(c->MenuItem("mnuUnits", 2)->text(), QStringLiteral("&Millimeters"));
    EXPECT_EQ(c->MenuItem("mnuHelp", 3)->text(), QStringLiteral("&Index"));
    EXPECT_EQ(c->Menu("mnuEditRotate")->actions().size(), 4);
    QStringList tops;
    for (QMenu* m : c->TopMenus())
        tops << m->objectName();
    // The list includes mnuDbg although the table above expects it to be hidden: TopMenus gives
    // the menus that exist, not those on view.
    EXPECT_EQ(tops, QStringList({"mnuFile", "mnuEdit", "mnuView", "mnuObject", "mnuFormat", "mnuTools", "mnuData",
                                 "mnuWindowTop", "mnuHelpTop", "mnuDbg"}));
}

// The Debug menu needs the marker file debugmenu/debugmenu.txt in the program folder; the
// printer-defaults item is ticked only with it and the folder DontSavePrinterInfoUponFileSave
// beside it.
TEST_F(ChildMenus, TheDebugMenuFollowsItsMarkerFiles)
{
    const QDir program(Folders::ProgramFolder());
    const QString marker = program.filePath(QStringLiteral("debugmenu"));
    // The first four flags say what is put on disk before the window is made, the last two what
    // its menu must then show.
    struct Case {
        bool folder, file, dontSaveFolder, dontSaveFile;
        bool shown, ticked;
    };
    const Case cases[] = {
        {false, false, false, false, false, false},
        {true, false, false, false, false, false},   // the folder alone
        {true, false, true, false, false, false},    // no marker file: never ticked
        {true, true, false, false, true, false},
        {true, true, true, false, true, true},
        {true, true, false, true, true, false},      // a file of that name is not the folder
    };
    for (const Case& k : cases) {
        // Markers from the previous case would otherwise carry over. The fifth case leaves a
        // folder DontSavePrinterInfoUponFileSave, and the sixth needs a file of that very name in
        // its place.
        QDir(marker).removeRecursively();
        if (k.folder) {
            ASSERT_TRUE(program.mkpath(QStringLiteral("debugmenu")));
        }
        // The file is written empty, so its existence has to be enough to bring up the menu.
        if (k.file)
            TestEnv::WriteFile(marker + QStringLiteral("/debugmenu.txt"), "");
        if (k.dontSaveFolder) {
            ASSERT_TRUE(QDir(marker).mkpath(QStringLiteral("DontSavePrinterInfoUponFileSave")));
        }
        if (k.dontSaveFile)
            TestEnv::WriteFile(marker + QStringLiteral("/DontSavePrinterInfoUponFileSave"), "");
        // The window is made after the markers are in place, because the checks read the state it
        // has straight after creation.
        frmMain w;
        frmChild* c = w.NewChildFrm(0, "/tmp/dbg.lab", false);
        ASSERT_TRUE(c);
        EXPECT_EQ(c->MenuItem("mnuDbg")->isVisible(), k.shown) << k.folder << k.file << k.dontSaveFolder;
        EXPECT_EQ(c->MenuItem("mnuPrnDefaults")->isChecked(), k.ticked) << k.folder << k.file << k.dontSaveFolder;
        // The tick and the label's flag must agree: a ticked item with the flag unset would show
        // one thing and save another.
        EXPECT_EQ(c->LabelLocal()->bPrinterDefaultsOnSave, k.ticked);
        c->SetIgnoreDirty(true);
    }
    // Leaves the program folder without markers, so windows made by later tests have no Debug
    // menu.
    QDir(marker).removeRecursively();
}

// Edit > Show Devezor Error shows the selected barcode's drawing error with its number and name;
// the same message again within 2 whole seconds of closing shows nothing; with nothing selected
// nothing shows.
TEST_F(ChildMenus, ShowDevezorErrorShowsTheSelectedBarcodesErrorOnce)
{
    // Time stands still except for Clock::Advance, which allows the repeat limit to be checked to
    // the millisecond however slowly the test runs.
    Clock::ScopedFix fix(QDateTime(QDate(2026, 1, 1), QTime(12, 0, 0)));
    // The last error shown is remembered outside the windows, so an earlier test could otherwise
    // suppress the first message here.
    Globals1::ResetDrawErrorMemory();
    QList<DrawErrorRequest> shown;
    ScriptedCoreDialogs coreDialogs;
    // Keeps a copy of the request instead of opening a dialog and answers 1, so the trigger
    // returns at once and the request can be examined afterwards.
    coreDialogs.drawError = [&](const DrawErrorRequest& r) {
        shown << r;
        return int16_t(1);
    };
    frmMain w;
    frmChild* c = w.NewChildFrm(0, "/tmp/err.lab", false);
    classAtom* code = addAtom(c, 6, true);
    code->StoreMemberText(*classAtom::FindMember("m_sName"), QStringLiteral("Devezor1"));
    code->m_sErrorMessageBC = QStringLiteral("Invalid character in data");
    code->m_nErrorMessageBC = 32503;
    QAction* item = c->MenuItem("mnuShowErrorBC");
    // Triggering a disabled QAction does nothing. The item is enabled by hand because its menu is
    // not opened here to refresh it.
    item->setEnabled(true);
    item->trigger();
    ASSERT_EQ(shown.size(), 1);
    EXPECT_EQ(shown[0].sCaption, AppInfo::ProgramTitle() + QStringLiteral(" Drawing Error"));
    EXPECT_EQ(shown[0].sMsg, QStringLiteral("Invalid character in data"));
    EXPECT_EQ(shown[0].nError, 32503);
    EXPECT_FALSE(shown[0].bIncludeDontShow);
    EXPECT_EQ(shown[0].sMore, QStringLiteral(" for object named 'Devezor1'"));
    EXPECT_EQ(shown[0].nButtonType, 2);
    // The first message closed at 12:00:00.000 on the fixed clock. At 12:00:01.999 the repeat is
    // still swallowed; one millisecond more makes 2000 and it is shown again.
    Clock::Advance(1999);
    item->trigger();
    EXPECT_EQ(shown.size(), 1);
    Clock::Advance(1);
    item->trigger();
    EXPECT_EQ(shown.size(), 2);
    // Moves well past the repeat limit, so the silence that follows can come from the empty
    // selection alone.
    Clock::Advance(5000);
    c->BucketLocal()->UnSelectAll(false, 1);
    item->setEnabled(true);
    item->trigger();
    EXPECT_EQ(shown.size(), 2);
    c->SetIgnoreDirty(true);
}

// Follows the menu bar through opening, switching and closing documents. The frame's own actions
// are kept at the start and must come back as the same objects, not as new ones with the same
// text.
TEST_F(ChildMenus, TheFrameShowsTheActiveDocumentsMenusAndItsOwnWhenNoneIsOpen)
{
    frmMain w;
    w.show();
    const QList<QAction*> own = w.menuBar()->actions();
    // With an empty list the final comparison would also pass for a menu bar that had lost its
    // menus.
    ASSERT_FALSE(own.isEmpty());
    frmChild* a = w.NewChildFrm(0, "/tmp/a.lab", false);
    settle();
    EXPECT_EQ(w.menuBar()->actions(), shown(a->TopMenus()));
    frmChild* b = w.NewChildFrm(0, "/tmp/b.lab", false);
    settle();
    EXPECT_EQ(w.menuBar()->actions(), shown(b->TopMenus()));
    // Going back to an existing window must swap the menus too, not just the creation of a new
    // one.
    w.MdiArea()->setActiveSubWindow(a);
    settle();
    EXPECT_EQ(w.menuBar()->actions(), shown(a->TopMenus()));
    // Closing the active document hands the menu bar to the one still open, not to the frame.
    EXPECT_TRUE(a->close());
    settle();
    EXPECT_EQ(w.menuBar()->actions(), shown(b->TopMenus()));
    EXPECT_TRUE(b->close());
    settle();
    EXPECT_EQ(w.menuBar()->actions(), own);
    EXPECT_EQ(w.MenuAction("mnuFileExit")->text(), QStringLiteral("E&xit"));   // the frame's menus live on
}

TEST_F(ChildMenus, UnitsEntriesSetAndTickTheUnits)
{
    frmMain w;
    frmChild* c = w.NewChildFrm(0, "/tmp/u.lab", false);
    auto* units = c->LocalObjects().g_Units.get();
    // Read in both directions: the first loop sets the units and expects the tick, the second
    // triggers the entry and expects the units.
    struct Case {
        int16_t units;   // before the Tools menu opens
        int ticked;
    };
    // Value 1 has no entry of its own and ticks entry 0, as 5 does. The second loop leaves it out,
    // because triggering entry 0 sets 5 and could never give 1.
    for (const Case& k : {Case{6, 2}, Case{7, 1}, Case{5, 0}, Case{1, 0}}) {
        units->SetUnits(k.units);
        open(c, "mnuTools");
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(c->MenuItem("mnuUnits", i)->isChecked(), i == k.ticked) << k.units << " " << i;
    }
    for (const Case& k : {Case{7, 1}, Case{6, 2}, Case{5, 0}}) {
        // The menu is not opened again after the trigger, so the command itself has to move the
        // tick.
        c->MenuItem("mnuUnits", k.ticked)->trigger();
        EXPECT_EQ(units->GetUnits(), k.units);
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(c->MenuItem("mnuUnits", i)->isChecked(), i == k.ticked) << k.units << " " << i;
    }
    EXPECT_TRUE(c->MenuItem("mnuUnitsTop")->isEnabled());
    EXPECT_TRUE(c->MenuItem("mnuGrid")->isEnabled());
}

TEST_F(ChildMenus, ZoomEntriesAreTheStepsAndSetTheirPercent)
{
    frmMain w;
    frmChild* c = w.NewChildFrm(0, "/tmp/z.lab", false);
    auto* zoom = c->LocalObjects().g_Zoom.get();
    QStringList captions;
    // MenuItem returns null for an index past the last entry, which ends the loop and lets the
    // number of zoom steps be found rather than assumed.
    for (int i = 0; QAction* a = c->MenuItem("mnuZoom", i); ++i)
        captions << a->text();
    EXPECT_EQ(captions, QStringList({"200%", "150%", "100%", "75%", "50%", "25%"}));
    // Entry 3 is the fourth step, 75%.
    c->MenuItem("mnuZoom", 3)->trigger();
    EXPECT_EQ(zoom->ZoomPct(), 75);
    open(c, "mnuView");
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(c->MenuItem("mnuZoom", i)->isChecked(), i == 3) << i;
    // The entry's caption as it stands before the steps are loaded.
    c->MenuItem("mnuZoom", 0)->setText(g_objPtResource.Text("ID_frmChild_mnuZoom_0"));
    EXPECT_EQ(c->MenuItem("mnuZoom", 0)->text(), QStringLiteral("&100%"));
    // Entry 0 stood for 200% a moment ago and now gives 100, so the percentage is taken from the
    // caption, without its ampersand, and not from the position. Changing a caption therefore
    // changes what the entry does.
    c->MenuItem("mnuZoom", 0)->trigger();
    EXPECT_EQ(zoom->ZoomPct(), 100);
    // 80 lies between the steps 75 and 100. The nearest step must not be ticked in its place.
    zoom->SetZoomPct(80);   // no entry shows it
    open(c, "mnuView");
    for (int i = 0; i < 6; ++i)
        EXPECT_FALSE(c->MenuItem("mnuZoom", i)->isChecked()) << i;
}

TEST_F(ChildMenus, SaveAllSavesEveryDocumentAndClosesNone)
{
    QStringList saved;
    ScriptedAppServices app;
    // Stands in for the saving and reports success with true. It notes the file names in call
    // order and checks that Save All asks for a plain save, not for Save As.
    app.saver = [&saved](frmChild& c, bool bSaveAs) {
        EXPECT_FALSE(bSaveAs);
        saved << c.LabFN();
        return true;
    };
    frmMain w;
    w.show();
    frmChild* a = w.NewChildFrm(0, "/tmp/s1.lab", false);
    frmChild* b = w.NewChildFrm(0, "/tmp/s2.lab", false);
    a->LocalObjects().g_Grid.get()->SetShow(true);   // a has changes, b none
    settle();
    // Triggered from b, yet a is expected first: the documents are saved in the order they were
    // opened, not starting with the window that gave the command.
    b->MenuItem("mnuFileSaveAll")->trigger();
    settle();
    EXPECT_EQ(saved, QStringList({"/tmp/s1.lab", "/tmp/s2.lab"}));
    EXPECT_FALSE(a->IsClosed());
    EXPECT_FALSE(b->IsClosed());
    // Neither the changed nor the unchanged document may lead to a question, since both are saved
    // outright.
    EXPECT_TRUE(dlg.Questions().isEmpty());
    a->SetIgnoreDirty(true);
}

TEST_F(ChildMenus, CloseAllWithoutChangesClosesEveryWindowWithoutAQuestion)
{
    frmMain w;
    w.show();
    frmChild* a = w.NewChildFrm(0, "/tmp/c1.lab", false);
    frmChild* b = w.NewChildFrm(0, "/tmp/c2.lab", false);
    settle();
    // The result depends on both documents starting without changes; a new window that was already
    // dirty would turn this into a different case.
    ASSERT_FALSE(a->AmIDirty());
    ASSERT_FALSE(b->AmIDirty());
    b->MenuItem("mnuWindowCloseAll")->trigger();
    settle();
    EXPECT_TRUE(w.MdiArea()->subWindowList().isEmpty());
    EXPECT_TRUE(dlg.Questions().isEmpty());
}

TEST_F(ChildMenus, CloseAllCancelledClosesNothing)
{
    frmMain w;
    w.show();
    frmChild* a = w.NewChildFrm(0, "/tmp/c3.lab", false);
    w.NewChildFrm(0, "/tmp/c4.lab", false);
    // Showing the grid counts as a change to the document, which gives Close All something to ask
    // about.
    a->LocalObjects().g_Grid.get()->SetShow(true);
    int asked = 0;
    ScriptedAppServices app;
    // Returning false cancels the whole command. The counter proves that the question was really
    // put, because windows left open could also mean that the command did nothing.
    app.saveChooser = [&asked](QList<classMayBSave>&, bool) {
        ++asked;
        return false;
    };
    a->MenuItem("mnuWindowCloseAll")->trigger();
    settle();
    EXPECT_EQ(asked, 1);
    // The unchanged second document stays open as well: the question comes before the first window
    // is closed.
    EXPECT_EQ(w.MdiArea()->subWindowList().size(), 2);
    a->SetIgnoreDirty(true);
}

TEST_F(ChildMenus, EditingModeRefusesOpen)
{
    frmMain w;
    frmChild* c = w.NewChildFrm(0, "/tmp/e.lab", false);
    g_bEditMode = true;
    for (const char* name : {"mnuFileOpen", "mnuDataEDS", "mnuDataDefFilter", "mnuFilePassword"}) {
        // Forgets the question of the previous command, so the count of 1 below belongs to this
        // one.
        dlg.Clear();
        QAction* a = c->MenuItem(QString::fromLatin1(name));
        // Enabled by force so that the trigger gets through. The refusal has to come from the
        // command itself and not from a greyed item.
        a->setEnabled(true);
        a->trigger();
        ASSERT_EQ(dlg.Questions().size(), 1) << name;
        EXPECT_EQ(dlg.LastQuestion().text, QStringLiteral("This feature is not available for the editing mode!")) << name;
        EXPECT_EQ(dlg.LastQuestion().title, QStringLiteral("Label File Editing")) << name;
    }
    // After four refused commands there is still the one window, so none of them opened a document
    // behind the message.
    EXPECT_EQ(w.MdiArea()->subWindowList().size(), 1);
}

TEST_F(ChildMenus, PlivantModeHidesTheEditingMenus)
{
    // Set before the windows are made, because the first loop checks what creation alone has
    // hidden.
    g_bPlivant = true;
    frmMain w;
    frmChild* c = w.NewChildFrm(0, "/tmp/p.lab", false);
    for (const char* name : {"mnuEdit", "mnuFormat", "mnuObject", "mnuFileRunLabelWizard"})
        EXPECT_FALSE(c->MenuItem(QString::fromLatin1(name))->isVisible()) << name;
    // New and the data source item are checked after this refresh, whereas the menus above were
    // already hidden when the window was made.
    c->RefreshMenuContext(3);
    EXPECT_FALSE(c->MenuItem("mnuFileNew")->isVisible());
    EXPECT_FALSE(c->MenuItem("mnuDataEDS")->isEnabled());
    // Run Label Wizard and the editing commands do nothing and show nothing.
    for (const char* name : {"mnuFileRunLabelWizard", "mnuEditCut", "mnuEditDelete", "mnuEditLock"}) {
        QAction* a = c->MenuItem(QString::fromLatin1(name));
        // Forced on so that the trigger reaches the command, which must stop by itself in this
        // mode.
        a->setEnabled(true);
        a->trigger();
    }
    EXPECT_TRUE(dlg.Questions().isEmpty());
    g_bPlivant = false;
    // The refresh reads the flag anew, so one window can leave the mode without being rebuilt. It
    // must also bring back the menus that creation had hidden.
    c->RefreshMenuContext(3);
    for (const char* name : {"mnuEdit", "mnuFormat", "mnuObject", "mnuFileNew", "mnuFileRunLabelWizard"})
        EXPECT_TRUE(c->MenuItem(QString::fromLatin1(name))->isVisible()) << name;
}

TEST_F(ChildMenus, DataSourceWizardOpensOnF7)
{
    frmMain w;
    frmChild* c = w.NewChildFrm(0, "/tmp/n.lab", false);
    QAction* a = c->MenuItem(QStringLiteral("mnuDataEDS"));
    EXPECT_EQ(a->shortcut(), QKeySequence(Qt::Key_F7));
    QString shown;
    // The trigger below does not return while the modal wizard is open. A timer set beforehand
    // fires inside the wizard's own event loop, notes its name and closes it. If no dialog is up,
    // shown stays empty and the name check fails.
    QTimer::singleShot(0, [&shown] {
        if (QWidget* m = QApplication::activeModalWidget()) {
            shown = m->objectName();
            m->close();
        }
    });
    dlg.Clear();
    // The answer is queued before the trigger, because the question comes up while the wizard
    // closes and the trigger is still running.
    dlg.PushResult(Vb::vbOK);
    a->trigger();
    EXPECT_EQ(shown, "frmEDS");
    // Leaving a description that is not configured asks, even when nothing was changed.
    ASSERT_EQ(dlg.Questions().size(), 1);
    EXPECT_EQ(dlg.LastQuestion().title, "External Data Source Error");
}

TEST_F(ChildMenus, CommandsOpenTheirWork)
{
    frmMain w;
    frmChild* c = w.NewChildFrm(0, "/tmp/n.lab", false);
    // Page Setup opens its dialog on the document.
    bool shown = false;
    // A repeating timer instead of a single shot, since a stock question may come before the
    // dialog and both have to be dealt with during one blocking trigger.
    QTimer poll;
    poll.setInterval(20);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        // A stock question on the way (the library disagreeing with the document) takes the first.
        if (QWidget* m = QApplication::activeModalWidget())
            if (auto* pick = m->findChild<QPushButton*>(QStringLiteral("cmdPick(0)")))
                pick->click();
        // The instance may be absent or not yet visible on an early tick, so both are checked
        // before Cancel is pressed. Cancel ends the dialog and lets the trigger return.
        if (frmPageSetup* d = frmPageSetup::Instance(); d && d->isVisible()) {
            shown = true;
            d->cmdCancel->click();
        }
    });
    poll.start();
    c->MenuItem(QStringLiteral("mnuFilePageSetup"))->trigger();
    // Stopped before the next steps, which would otherwise have their dialogs pressed by the timer
    // too.
    poll.stop();
    EXPECT_TRUE(shown);
    // Print preview of a label without objects says there is nothing to print.
    dlg.Clear();
    // Collects the trace written during the trigger, so the path through the printing code can be
    // checked by the positions of its lines.
    const QString log = TestTrace::While([&] { c->MenuItem(QStringLiteral("mnuFilePrintPreview"))->trigger(); });
    const qsizetype preview = log.indexOf(QStringLiteral(" - classLabel::FilePrintPreview()\n"));
    EXPECT_GE(preview, 0) << log.toStdString();
    // A missing line gives -1, which is not greater than preview, so this checks both that
    // PrintPrevLL ran and that it came after FilePrintPreview.
    EXPECT_GT(log.indexOf(QStringLiteral(" - classLabel::PrintPrevLL()\n")), preview) << log.toStdString();
    EXPECT_LT(log.indexOf(QStringLiteral("classLabel::FilePrint() Begin...")), 0) << "nothing to print";
    ASSERT_EQ(dlg.Questions().size(), 1);
    EXPECT_FALSE(dlg.LastQuestion().text.contains(QStringLiteral("not available yet")));
    // Edit > Lock locks and unlocks, ticked while locked, without a question.
    dlg.Clear();
    // Triggered twice on one window: the tick and the label's flag have to change together in both
    // directions.
    c->MenuItem("mnuEditLock")->trigger();
    EXPECT_TRUE(c->MenuItem("mnuEditLock")->isChecked());
    EXPECT_TRUE(c->LabelLocal()->bLabelLock);
    c->MenuItem("mnuEditLock")->trigger();
    EXPECT_FALSE(c->MenuItem("mnuEditLock")->isChecked());
    EXPECT_FALSE(c->LabelLocal()->bLabelLock);
    EXPECT_TRUE(dlg.Questions().isEmpty());
}

TEST_F(ChildMenus, ThermalPrinterSetupOpensTheManager)
{
    frmMain w;
    frmChild* c = w.NewChildFrm(0, "/tmp/n.lab", false);
    ScriptedThermalWindows windows;
    int shown = 0;
    // Counts openings instead of showing a window, so exactly one manager per trigger can be
    // demanded.
    windows.manager = [&shown] { ++shown; };
    ScriptedPrinterServices printers;
    printers.labelIsOpen = [] { return true; };   // no rebuild from the scheduler
    // The factory is set before CreateOne is called on the same entry, and the object is there
    // before the command runs.
    ProgramObjects::All().g_PBoss.factory = [] { return std::make_shared<classPBoss>(); };
    ASSERT_TRUE(ProgramObjects::CreateOne(ProgramObjects::All().g_PBoss));
    dlg.Clear();
    c->MenuItem("mnuNWPSetup")->trigger();
    EXPECT_EQ(shown, 1);
    EXPECT_TRUE(dlg.Questions().isEmpty());
}

TEST_F(ChildMenus, EditItemsFollowTheSelection)
{
    frmMain w;
    frmChild* c = w.NewChildFrm(0, "/tmp/sel.lab", false);
    // The first two fields are the objects on the label and how many are selected; the rest are
    // the states expected after opening Edit.
    struct Case {
        int objects, selected;
        bool front, center, align, space, selectAll;
    };
    // Centring needs one selected object, aligning two and spacing three. Front and back need a
    // selected object and another that is not: with 2 objects and 1 selected they are on, with 2
    // of 2 they are off. Select All needs just an object on the label.
    const Case cases[] = {
        {0, 0, false, false, false, false, false},
        {1, 1, false, true, false, false, true},
        {2, 1, true, true, false, false, true},
        {2, 2, false, true, true, false, true},
        {3, 3, false, true, true, true, true},
    };
    for (const Case& k : cases) {
        c->BucketLocal()->DeleteAll();
        // The first k.selected objects are selected and the others are not, so {2, 1} gives one of
        // each.
        for (int i = 0; i < k.objects; ++i)
            addAtom(c, AtomKind::Rectangle, i < k.selected);
        open(c, "mnuEdit");
        EXPECT_EQ(c->MenuItem("mnuEditFront")->isEnabled(), k.front) << k.objects << k.selected;
        EXPECT_EQ(c->MenuItem("mnuEditBack")->isEnabled(), k.front) << k.objects << k.selected;
        EXPECT_EQ(c->MenuItem("mnuCenter")->isEnabled(), k.center) << k.objects << k.selected;
        EXPECT_EQ(c->MenuItem("mnuEditAlign")->isEnabled(), k.align) << k.objects << k.selected;
        EXPECT_EQ(c->MenuItem("mnuSpace")->isEnabled(), k.space) << k.objects << k.selected;
        EXPECT_EQ(c->MenuItem("mnuEditSelectAll")->isEnabled(), k.selectAll) << k.objects << k.selected;
        // Nothing has been copied up to here, so objects and a selection alone must not enable
        // Paste.
        EXPECT_FALSE(c->MenuItem("mnuEditPaste")->isEnabled());
    }
    // Deleted objects are not offered for pasting; copied ones are.
    c->BucketLocal()->DeleteAll();
    addAtom(c, AtomKind::Rectangle, true);
    // The menu is opened after the object is added, so that Delete is enabled for the new
    // selection before it is triggered.
    open(c, "mnuEdit");
    c->MenuItem("mnuEditDelete")->trigger();
    ASSERT_TRUE(c->BucketLocal()->Atoms().isEmpty());
    open(c, "mnuEdit");
    EXPECT_FALSE(c->MenuItem("mnuEditPaste")->isEnabled());
    addAtom(c, AtomKind::Rectangle, true);
    open(c, "mnuEdit");
    c->MenuItem("mnuEditCopy")->trigger();
    open(c, "mnuEdit");
    EXPECT_TRUE(c->MenuItem("mnuEditPaste")->isEnabled());
    c->SetIgnoreDirty(true);
}

// Checks that the Edit menu serves as the context menu with other items on view, and that its
// normal layout returns once the popup is closed.
TEST_F(ChildMenus, TheContextMenuSwapsItsItemsAndBack)
{
    frmMain w;
    w.show();
    frmChild* c = w.NewChildFrm(0, "/tmp/ctx.lab", false);
    addAtom(c, AtomKind::Text, true);
    const QStringList layout = {"mnuEditSelectAll", "mnuSelectNext", "mnuEditRotate", "mnuEditAlign", "mnuCenter", "mnuSpace"};
    const QStringList objectItems = {"mnuEditProps", "mnuEditValDef", "mnuEditFormat", "mnuChocoValue"};
    QStringList visibleInPopup;
    // The mouse call below blocks while the popup is open, so the visible items are collected by a
    // timer running inside it. Closing the menu at the end lets the call return.
    QTimer::singleShot(50, [&] {
        for (const QString& n : layout + objectItems)
            if (c->MenuItem(n)->isVisible())
                visibleInPopup << n;
        EXPECT_TRUE(c->MenuItem("mnuEditValDef")->isEnabled());   // one text object
        c->Menu("mnuEdit")->close();
    });
    c->picDraw_MouseUp(2, 0, 0.5f, 0.5f);   // the right button released on the surface
    // The names were gathered with the layout items first, so equality proves both that no layout
    // item was visible and that the object items all were.
    EXPECT_EQ(visibleInPopup, objectItems);
    for (const QString& n : layout)
        EXPECT_TRUE(c->MenuItem(n)->isVisible()) << n.toStdString();
    for (const QString& n : objectItems)
        EXPECT_FALSE(c->MenuItem(n)->isVisible()) << n.toStdString();
    // In this mode the popup routine returns false, with no timer set here to close a menu.
    g_bPlivant = true;
    EXPECT_FALSE(modVeltraneCommon::lc_fnbPopupStuff(*c, QPoint(10, 10)));
}

TEST_F(ChildMenus, StyleTemplateItemsFollowTheSavedTemplates)
{
    QTemporaryDir dir;
    // The file name has to point into the empty folder before AtomDef_Setup runs, so that the test
    // starts without templates and leaves the user's own alone.
    AtomDefaultsBas::SetFileNameForTests(dir.filePath("Default.lat"));
    AtomDefaultsBas::AtomDef_Setup();
    frmMain w;
    frmChild* c = w.NewChildFrm(0, "/tmp/t.lab", false);
    const QStringList restore = {"mnuStyleDefaultClearAll", "mnuObjStyleText", "mnuObjStyleBC", "mnuObjStyleLine",
                                 "mnuObjStyleRec", "mnuObjStyleEll", "mnuObjStylePic"};
    open(c, "mnuFormat");
    for (const QString& n : restore)
        EXPECT_FALSE(c->MenuItem(n)->isEnabled()) << n.toStdString();
    // Saving is offered even with nothing selected; the command answers that case with a message.
    EXPECT_TRUE(c->MenuItem("mnuStyleDefaultSave")->isEnabled());
    addAtom(c, AtomKind::Ellipse, true);
    c->MenuItem("mnuStyleDefaultSave")->trigger();
    open(c, "mnuFormat");
    // One ellipse was saved, so its entry and Clear All are on and the other five kinds stay off.
    for (const QString& n : restore)
        EXPECT_EQ(c->MenuItem(n)->isEnabled(), n == "mnuStyleDefaultClearAll" || n == "mnuObjStyleEll")
            << n.toStdString();
    // Triggering the entry of the one saved kind drops its template. None is left then, which
    // turns Clear All off again.
    c->MenuItem("mnuObjStyleEll")->trigger();
    open(c, "mnuFormat");
    EXPECT_FALSE(c->MenuItem("mnuStyleDefaultClearAll")->isEnabled());
}

TEST_F(ChildMenus, WindowMenuListsTheDocumentsAndRecentEntriesFollowTheFrame)
{
    frmMain w;
    w.show();
    frmChild* a = w.NewChildFrm(0, "/tmp/w1.lab", false);
    frmChild* b = w.NewChildFrm(0, "/tmp/w2.lab", false);
    settle();
    w.MdiArea()->setActiveSubWindow(b);
    settle();
    open(b, "mnuWindowTop");
    // The list entries are found by object name under the menu after it has been opened. Names
    // count from 0 and captions from 1, so mnuWindowList(0) reads "&1".
    QAction* first = b->Menu("mnuWindowTop")->findChild<QAction*>("mnuWindowList(0)");
    QAction* second = b->Menu("mnuWindowTop")->findChild<QAction*>("mnuWindowList(1)");
    ASSERT_TRUE(first && second);
    EXPECT_EQ(first->text(), QStringLiteral("&1 /tmp/w1.lab"));
    EXPECT_FALSE(first->isChecked());
    EXPECT_TRUE(second->isChecked());
    // Triggering an entry activates its window; b was active until now, so the check cannot pass
    // by chance.
    first->trigger();
    settle();
    EXPECT_EQ(w.MdiArea()->activeSubWindow(), a);

    // The recent list is given to the frame once and has to reach both open documents, along with
    // the separator above it.
    w.FillRecentMenu({"&1 x.lab", "&2 y.lab"});
    for (frmChild* c : {a, b}) {
        EXPECT_EQ(c->MenuItem("mnuFileRecent", 1)->text(), QStringLiteral("&2 y.lab"));
        EXPECT_TRUE(c->MenuItem("mnuSepPreMRU")->isVisible());
    }
    w.FillRecentMenu({});
    // An empty list removes the entries themselves, so the lookup gives null, while the separator
    // stays and is hidden.
    EXPECT_FALSE(a->MenuItem("mnuFileRecent", 0));
    EXPECT_FALSE(a->MenuItem("mnuSepPreMRU")->isVisible());
}

TEST_F(ChildMenus, InsertEntriesAddTheirKindSelectedAlone)
{
    frmMain w;
    frmChild* c = w.NewChildFrm(0, "/tmp/ins.lab", false);
    // A selected object is there from the start, so the first insertion already has a selection to
    // take away.
    classAtom* old = addAtom(c, AtomKind::Text, true);
    const int16_t kinds[] = {AtomKind::Text, AtomKind::Devezor, AtomKind::Line, AtomKind::Rectangle, AtomKind::Ellipse};
    for (int i = 0; i < 5; ++i) {
        // Opened anew each round, so the entry must still be enabled after the insertions before
        // it.
        open(c, "mnuObject");
        ASSERT_TRUE(c->MenuItem("mnuObj", i)->isEnabled());
        c->MenuItem("mnuObj", i)->trigger();
        classAtomCol* bucket = c->BucketLocal();
        // AtomAt counts from 1, so Count() addresses the last object, the one just inserted.
        classAtom* a = bucket->AtomAt(bucket->Count());
        // One object existed before the loop and i + 1 have been inserted: 2 in the first round, 6
        // in the last.
        ASSERT_EQ(bucket->Count(), i + 2);
        EXPECT_EQ(a->GetType(), kinds[i]);
        EXPECT_FLOAT_EQ(a->GetLeft(), 0.125f);
        EXPECT_TRUE(a->IsSelected());
        EXPECT_FALSE(old->IsSelected());
        // The new object becomes the old one, so the next round checks that it loses its selection
        // in turn.
        old = a;
    }
}

// A locked label offers no insertion, units or grid; unlocked, they come back.
TEST_F(ChildMenus, ALockedLabelDisablesInsertUnitsAndGrid)
{
    frmMain w;
    frmChild* c = w.NewChildFrm(0, "/tmp/locked.lab", false);
    // Locked comes first, then unlocked on the same window, so an item that was disabled and never
    // enabled again is caught.
    for (const bool bLocked : {true, false}) {
        // Set on the label directly, not by Edit > Lock, so opening the menus has to read the flag
        // afresh.
        c->LabelLocal()->bLabelLock = bLocked;
        open(c, "mnuObject");
        for (int i = 0; i < 6; ++i)
            EXPECT_EQ(c->MenuItem("mnuObj", i)->isEnabled(), !bLocked) << i << bLocked;
        open(c, "mnuTools");
        EXPECT_EQ(c->MenuItem("mnuUnitsTop")->isEnabled(), !bLocked) << bLocked;
        EXPECT_EQ(c->MenuItem("mnuGrid")->isEnabled(), !bLocked) << bLocked;
        // Options does not depend on the lock and must stay available in both rounds.
        EXPECT_TRUE(c->MenuItem("mnuOptions")->isEnabled());
    }
}

TEST_F(ChildMenus, InsertEntriesShowTheToolboxPicturesWithoutTicks)
{
    frmMain w;
    frmChild* c = w.NewChildFrm(0, "/tmp/pics.lab", false);
    open(c, "mnuObject");
    for (int i = 0; i < 6; ++i) {
        QAction* a = c->MenuItem("mnuObj", i);
        ASSERT_TRUE(a) << i;
        EXPECT_FALSE(a->isCheckable()) << i;
        // The picture of the toolbox's insert tool of the same kind.
        const QImage shown = a->icon().pixmap(QSize(16, 16)).toImage().convertToFormat(QImage::Format_ARGB32);
        // Both icons are drawn at 16 by 16 and converted to one pixel format, so the images are
        // compared by content. Entry i pairs with picture 530 + i: entry 0 with 530 and entry 5
        // with 535.
        const QImage tool = ToolPictures::Icon(530 + i).pixmap(QSize(16, 16)).toImage().convertToFormat(QImage::Format_ARGB32);
        ASSERT_FALSE(shown.isNull()) << i;
        EXPECT_EQ(shown, tool) << i;
    }
    // If all the entries fell back to one common picture, the comparisons above could still pass;
    // two entries with different pictures rule that out.
    EXPECT_NE(c->MenuItem("mnuObj", 0)->icon().pixmap(QSize(16, 16)).toImage(),
              c->MenuItem("mnuObj", 1)->icon().pixmap(QSize(16, 16)).toImage());
}

TEST_F(ChildMenus, SaveSelectedStylesAsTemplates)
{
    const QString selectMsg = g_objPtResource.Text("ID_BAS_ATOMDEF_SELECT_OBJ_SAVE_OBJSTYLE");
    const QString tooMany = g_objPtResource.Text("ID_BAS_ATOMDEF_TOO_MANY_OBJS_SELECTED");
    const QString savedMsg = g_objPtResource.Text("ID_BAS_ATOMDEF_SETTINGS_HAVE_BEEN_SAVED");
    // One selection with the messages, templates and file it must lead to. An empty template list
    // means that none may exist afterwards.
    struct Case {
        QList<int16_t> selected;   // kinds of the selected objects
        QStringList messages;      // the start of each message, in order
        QList<int16_t> templates;  // kinds with a template afterwards
        bool fileWritten;
    };
    // A kind gives a template when exactly one object of it is selected. With two texts and one
    // Devezor the texts bring the too-many message, and the Devezor is still saved and confirmed.
    // Two texts alone save nothing and write no file. A circle has no template kind and counts as
    // nothing selected.
    const Case cases[] = {
        {{}, {selectMsg}, {}, false},
        {{AtomKind::Circle}, {selectMsg}, {}, false},
        {{AtomKind::Text, AtomKind::Text, AtomKind::Devezor}, {tooMany, savedMsg}, {AtomKind::Devezor}, true},
        {{AtomKind::Text, AtomKind::Text}, {tooMany}, {}, false},
        {{AtomKind::Text, AtomKind::Devezor, AtomKind::Line, AtomKind::Rectangle, AtomKind::Ellipse, AtomKind::Picture},
         {savedMsg},
         {AtomKind::Text, AtomKind::Devezor, AtomKind::Line, AtomKind::Rectangle, AtomKind::Ellipse, AtomKind::Picture},
         true},
    };
    frmMain w;
    frmChild* c = w.NewChildFrm(0, "/tmp/os.lab", false);
    for (const Case& k : cases) {
        // A new folder for each case, so a file or template from the case before cannot satisfy
        // the checks.
        QTemporaryDir dir;
        const QString file = dir.filePath("Default.lat");
        AtomDefaultsBas::SetFileNameForTests(file);
        AtomDefaultsBas::AtomDef_Setup();
        c->BucketLocal()->DeleteAll();
        addAtom(c, AtomKind::Text, false);   // not selected: never a template
        for (int16_t kind : k.selected)
            addAtom(c, kind, true);
        dlg.Clear();
        c->MenuItem("mnuStyleDefaultSave")->trigger();
        ASSERT_EQ(dlg.Questions().size(), k.messages.size()) << k.selected.size();
        // Compared by its beginning, because further text may follow the catalogue message.
        for (int i = 0; i < k.messages.size(); ++i)
            EXPECT_TRUE(dlg.Questions()[i].text.startsWith(k.messages[i])) << dlg.Questions()[i].text.toStdString();
        // All six kinds are looked up, not just the expected ones, so a template saved for a wrong
        // kind is noticed too.
        for (int16_t kind : {AtomKind::Line, AtomKind::Rectangle, AtomKind::Ellipse, AtomKind::Text, AtomKind::Devezor,
                             AtomKind::Picture})
            EXPECT_EQ(AtomDefaultsBas::TemplateFor(kind) != nullptr, k.templates.contains(kind)) << kind;
        EXPECT_EQ(QFileInfo::exists(file), k.fileWritten);
        // Drops the templates before the temporary folder goes and the next case sets up again.
        AtomDefaultsBas::AtomDef_Release();
    }
    AtomDefaultsBas::SetFileNameForTests({});
}

TEST_F(ChildMenus, UndoItemsFollowTheCurrentDocumentsHistory)
{
    frmMain w;
    w.show();
    frmChild* c = w.NewChildFrm(0, "/tmp/undo.lab", false);
    settle();
    auto* undo = c->LocalObjects().g_UndoStack.get();
    ASSERT_TRUE(undo);
    addAtom(c, AtomKind::Line, false);
    // The snapshot after the insertion makes the one undo step; SetMenu then carries the state of
    // the history to the menu items.
    undo->Snapshot(1);
    undo->SetMenu();
    EXPECT_TRUE(c->MenuItem("mnuEditUndo")->isEnabled());
    EXPECT_FALSE(c->MenuItem("mnuEditRedo")->isEnabled());
    // The caption comes from the history's own state, so it can differ from the plain text of the
    // menu table.
    EXPECT_EQ(c->MenuItem("mnuEditUndo")->text(), undo->GetMenuState().sUndoCaption);
    c->MenuItem("mnuEditUndo")->trigger();
    // The step moves from one side to the other: undo 1 and redo 0 become undo 0 and redo 1.
    EXPECT_EQ(undo->UndoCount(), 0);
    EXPECT_EQ(undo->RedoCount(), 1);
    // SetMenu is not called again here, so the undo command must refresh both items itself.
    EXPECT_FALSE(c->MenuItem("mnuEditUndo")->isEnabled());
    EXPECT_TRUE(c->MenuItem("mnuEditRedo")->isEnabled());
}
}

namespace {
// The out-of-bounds warning sends the user to the properties window by a command the label
// window really has: its menu, item and key.
TEST_F(ChildMenus, OutOfBoundsWarningNamesTheRealPropertiesCommand)
{
    frmMain w;
    frmChild* c = w.NewChildFrm(0, "/tmp/m.lab", false);
    ASSERT_TRUE(c);
    QAction* item = c->MenuItem(QStringLiteral("mnuObjectProperties"));
    ASSERT_TRUE(item);
    // Takes its argument by value because remove() changes the string. Menu texts carry ampersands
    // for their access keys, which the warning's plain wording does not have.
    const auto plain = [](QString s) { return s.remove(u'&'); };
    // Built from the live menu title, item text and shortcut, so renaming one of them or moving
    // the key makes this test fail until the warning's text follows.
    const QString command = plain(c->Menu(QStringLiteral("mnuFormat"))->title()) + QStringLiteral(" > ") +
                            plain(item->text()) + QStringLiteral(", ") + item->shortcut().toString();
    EXPECT_EQ(command, QStringLiteral("Format > Properties..., F4"));
    const QString warning = g_objPtResource.Text(QStringLiteral("ID_CLS_ATOMCOL_IF_OBJECTS_NOT_VISIBLE"));
    EXPECT_TRUE(warning.contains(command)) << warning.toStdString();
    // The warning must also name the first tab of the properties window, with the caption that
    // window takes from the catalogue.
    EXPECT_TRUE(warning.contains(plain(g_objPtResource.Text(QStringLiteral("ID_frmProp_tabProp_0")))));
    EXPECT_FALSE(warning.contains(QStringLiteral("View\\Properties")));
}
}
