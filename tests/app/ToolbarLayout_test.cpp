/*
 * Tests how the main window keeps its toolbars and its place between runs. The ToolbarLayout tests
 * save arrangements to two files, load them into a fresh frmMain or a whole StartMDI session, and
 * compare titles, areas, combo boxes and errors. The other two pass sizes and visibility between
 * frmMain and a classBoss. The layout files are real files shared by the tests, so those that
 * write them delete them before and after, and must not run at the same time as one another.
 */
#include "app/StartMDI.h"
#include "tests/app/ScriptedAppServices.h"
#include "app/ToolbarControl.h"
#include "app/classBoss.h"
#include "app/frmGreet.h"
#include "app/frmMain.h"
#include "core/ProgramObjects.h"
#include "platform/ScriptedDialogService.h"
#include "platform/ScreenMetrics.h"
#include "platform/Settings.h"
#include "platform/VbError.h"
#include "tests/print/CmdLineRun.h"
#include "tests/app/ProgramFixture.h"

#include <QComboBox>
#include <cmath>
#include <QCoreApplication>
#include <QFile>
#include <QLayout>
#include <QStatusBar>
#include <QToolBar>
#include <gtest/gtest.h>

namespace {

QString topFile() { return frmMain::ToolbarLayoutPath(frmMain::kTopLayoutFile); }
QString leftFile() { return frmMain::ToolbarLayoutPath(frmMain::kLeftLayoutFile); }

// Removing a file that isn't there just returns false, so this can be called from any state.
void removeLayoutFiles()
{
    QFile::remove(topFile());
    QFile::remove(leftFile());
}

// activate() applies a pending layout at once; processEvents() then delivers the posted show and
// resize events. Sizes and toolbar places read before this may still be the old ones.
void settle(frmMain& w)
{
    w.layout()->activate();
    QCoreApplication::processEvents();
}

QToolBar* bar(frmMain& w, const char* name) { return w.findChild<QToolBar*>(QString::fromLatin1(name)); }

// ASSERT_TRUE needs a function returning void, and on failure it leaves this helper but not the
// calling test. The file is closed on return, so its bytes are on disk before a load reads them.
void writeFile(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(bytes);
}

// A main window whose user moved the Edit Toolbar to a row of its own and the toolbox to the
// right side.
void arrange(frmMain& w)
{
    QToolBar* edit = bar(w, "EditToolbar");
    w.removeToolBar(edit);
    w.addToolBarBreak(Qt::TopToolBarArea);
    // The break must be in place first, because it starts a new row for what is added after it.
    // removeToolBar has hidden the bar, hence the show() that follows.
    w.addToolBar(Qt::TopToolBarArea, edit);
    edit->show();
    QToolBar* box = bar(w, "ObjectToolbar");
    w.addToolBar(Qt::RightToolBarArea, box);
    box->show();
    settle(w);
}

TEST(ToolbarLayout, TheFourToolbarsLiveInTwoControlsUnderTheirCatalogueNames)
{
    frmMain w;
    ASSERT_EQ(w.SSTopToolControl.Count(), 3);
    ASSERT_EQ(w.SSLeftToolControl.Count(), 1);
    EXPECT_EQ(w.SSTopToolControl.Toolbars(1)->windowTitle(), QStringLiteral("File Toolbar"));
    EXPECT_EQ(w.SSTopToolControl.Toolbars(2)->windowTitle(), QStringLiteral("Edit Toolbar"));
    EXPECT_EQ(w.SSTopToolControl.Toolbars(3)->windowTitle(), QStringLiteral("Font Toolbar"));
    EXPECT_EQ(w.SSLeftToolControl.Toolbars(1)->windowTitle(), QStringLiteral("Object Toolbar"));
    EXPECT_EQ(w.toolBarArea(w.SSLeftToolControl.Toolbars(1)), Qt::LeftToolBarArea);
    // Toolbars counts from 1: both 0 and one past the count give null instead of failing.
    EXPECT_EQ(w.SSTopToolControl.Toolbars(4), nullptr);
    EXPECT_EQ(w.SSTopToolControl.Toolbars(0), nullptr);
}

TEST(ToolbarLayout, AnArrangementSurvivesARestart)
{
    removeLayoutFiles();
    // Declared outside the block because the first window is destroyed at its end; the snapshots
    // are what remains to compare the second window with.
    QByteArray topBefore, leftBefore;
    {
        // Wide enough for every toolbar of a row: a toolbar its row cuts short moves to a row
        // of its own, which is not the arrangement under test.
        frmMain w;
        w.resize(1600, 900);
        w.show();
        arrange(w);
        w.SaveToolbarLayout(frmMain::kTopLayoutFile);
        w.SaveToolbarLayout(frmMain::kLeftLayoutFile);
        topBefore = w.SSTopToolControl.Layout();
        leftBefore = w.SSLeftToolControl.Layout();
    }
    frmMain w;
    // The same size as the first window, since the width decides how the rows break and a
    // different one could change the layout compared below.
    w.resize(1600, 900);
    w.show();
    settle(w);
    w.LoadToolbarLayouts();
    settle(w);
    EXPECT_EQ(w.toolBarArea(bar(w, "ObjectToolbar")), Qt::RightToolBarArea);
    EXPECT_EQ(w.toolBarArea(bar(w, "EditToolbar")), Qt::TopToolBarArea);
    // toolBarBreak tells whether a row starts at that bar. The Edit Toolbar begins its own row
    // while the Font Toolbar stays in the row it was built in.
    EXPECT_TRUE(w.toolBarBreak(bar(w, "EditToolbar")));
    EXPECT_FALSE(w.toolBarBreak(bar(w, "FontToolbar")));
    // The spot checks above name what moved; comparing the whole saved form also catches changes
    // they don't look at.
    EXPECT_EQ(w.SSTopToolControl.Layout(), topBefore);
    EXPECT_EQ(w.SSLeftToolControl.Layout(), leftBefore);
    removeLayoutFiles();
}

TEST(ToolbarLayout, WhatALoadFindsDecidesWhatHappens)
{
    // Files written by a window as built, then the case's changes.
    const struct {
        const char* what;
        bool top, left;
        const char* topText;   // replaces the top file's content when set
        // The top file decides first: without it the load ends quietly, even when the left file is
        // there. With a good top file, a missing left file raises 53. In the failing cases the
        // titles and boxes must stay as they were before the load.
        int error;             // the VbError the load raises, 0: none
        bool renamed;          // the toolbars got their catalogue names and filled boxes again
    } cases[] = {
        {"no files", false, false, nullptr, 0, false},
        {"both files", true, true, nullptr, 0, true},
        {"only the top file", true, false, nullptr, 53, false},
        {"only the left file", false, true, nullptr, 0, false},
        {"a damaged top file", true, true, "\x01garbage", 321, false},
        {"another control's layout", true, true, "{\"control\":\"SSLeftToolControl\",\"version\":1}", 321, false},
    };
    for (const auto& c : cases) {
        removeLayoutFiles();
        {
            // Both files are always written first and then removed or overwritten as the case
            // asks, so a file that remains holds a valid layout unless topText replaces it.
            frmMain saved;
            saved.SaveToolbarLayout(frmMain::kTopLayoutFile);
            saved.SaveToolbarLayout(frmMain::kLeftLayoutFile);
        }
        if (!c.top)
            QFile::remove(topFile());
        if (!c.left)
            QFile::remove(leftFile());
        if (c.topText)
            writeFile(topFile(), QByteArray(c.topText));
        frmMain w;
        // The titles and boxes are spoiled on purpose. A new window already has its catalogue
        // names, so without this the checks could not tell a load that restored them from one that
        // did nothing.
        for (int i = 1; i <= 3; ++i)
            w.SSTopToolControl.Toolbars(i)->setWindowTitle(QStringLiteral("X"));
        w.SSLeftToolControl.Toolbars(1)->setWindowTitle(QStringLiteral("X"));
        w.ToolCombo(QStringLiteral("DevezorTool"))->clear();
        w.ToolCombo(QStringLiteral("FontSizeTool"))->clear();
        int error = 0;
        // Any other kind of exception is not caught here and fails the test.
        try {
            w.LoadToolbarLayouts();
        } catch (const VbError& e) {
            error = e.Number();
        }
        EXPECT_EQ(error, c.error) << c.what;
        const QString want = c.renamed ? QStringLiteral("File Toolbar") : QStringLiteral("X");
        EXPECT_EQ(w.SSTopToolControl.Toolbars(1)->windowTitle(), want) << c.what;
        EXPECT_EQ(w.SSLeftToolControl.Toolbars(1)->windowTitle(),
                  c.renamed ? QStringLiteral("Object Toolbar") : QStringLiteral("X"))
            << c.what;
        // A full load refills the boxes to 28 and 16 entries. A count of 0 shows that the load
        // left the cleared box alone.
        EXPECT_EQ(w.ToolCombo(QStringLiteral("DevezorTool"))->count(), c.renamed ? 28 : 0) << c.what;
        EXPECT_EQ(w.ToolCombo(QStringLiteral("FontSizeTool"))->count(), c.renamed ? 16 : 0) << c.what;
        EXPECT_EQ(w.ToolCombo(QStringLiteral("FontSizeTool"))->itemText(0), c.renamed ? QStringLiteral("8") : QString())
            << c.what;
    }
    removeLayoutFiles();
}

// Counts the message boxes that name the load routine, so other questions asked during start-up
// don't disturb the expected number.
int loadErrorBoxes(const ScriptedDialogService& dlg)
{
    int n = 0;
    for (const auto& q : dlg.Questions())
        n += q.text.contains(QStringLiteral("frmMain::MDIForm_Load()")) ? 1 : 0;
    return n;
}

TEST(ToolbarLayout, StartUpReportsABadLayoutOnceGoesOnAndWritesBothFilesAtTheEnd)
{
    // These follow the load's own rules: no files is a normal first start, and a top file without
    // its left partner gives one message. Start-up must go on in each case.
    const struct {
        const char* what;
        bool top, left;
        int boxes;
    } cases[] = {
        {"first start: no files", false, false, 0},
        {"the left file missing", true, false, 1},
        {"both files", true, true, 0},
    };
    for (const auto& c : cases) {
        removeLayoutFiles();
        if (c.top || c.left) {
            frmMain saved;
            if (c.top)
                saved.SaveToolbarLayout(frmMain::kTopLayoutFile);
            if (c.left)
                saved.SaveToolbarLayout(frmMain::kLeftLayoutFile);
        }
        // dlg is declared before the scope object that holds its address, so it is destroyed after
        // it.
        ScriptedDialogService dlg;
        ScopedDialogService scoped(&dlg);
        auto app = std::make_unique<ScriptedAppServices>();
        app->welcome = [](bool&, QStringList&) { return -1; };
        {
            // The inner block ends the session: s is released at its brace, before the services go
            // and before the files are looked for.
            auto s = StartMDI::Main({"-NoSplash"}, CmdLineRunOptions({}));
            EXPECT_EQ(s->course, StartMDI::Course::Running) << c.what;
            EXPECT_TRUE(s->shown.contains(QStringLiteral("frmGreet"))) << c.what;
            EXPECT_EQ(loadErrorBoxes(dlg), c.boxes) << c.what;
        }
        app.reset();
        // Both files must exist now even when the case began with one or none, so they can't be
        // leftovers from the setup in those cases.
        EXPECT_TRUE(QFile::exists(topFile())) << c.what;
        EXPECT_TRUE(QFile::exists(leftFile())) << c.what;
    }
    removeLayoutFiles();
}

TEST(MainWindowLayout, TheWindowTakesTheControllersPlaceAndBarsAndGivesThemBack)
{
    const struct {
        bool maximized;
        bool toolbar, editbar, fontbar, toolbox, statusbar;
    } cases[] = {
        {false, true, true, true, true, true},
        {false, false, true, false, true, false},
        {true, true, false, true, false, true},
    };
    for (const auto& c : cases) {
        classBoss boss;
        // There are 15 twips to a pixel here, so 9000 / 15 = 600 and 6000 / 15 = 400, the size
        // expected below.
        boss.SetMainDimen(1500, 3000, 9000, 6000);   // twips: 100, 200, 600 x 400 pixels
        boss.SetMainMaximized(c.maximized);
        boss.SetToolBarVis(c.toolbar);
        boss.SetEditBarVis(c.editbar);
        boss.SetFontBarVis(c.fontbar);
        boss.SetToolBoxVis(c.toolbox);
        boss.SetStatusBarVis(c.statusbar);
        frmMain w;
        w.ApplySavedLayout(boss);
        w.show();
        settle(w);
        EXPECT_EQ(w.isMaximized(), c.maximized);
        // normalGeometry() gives the size the window has when not maximised, so one expectation
        // serves all the cases.
        EXPECT_EQ(w.normalGeometry().size(), QSize(600, 400));
        // isHidden() reflects the bar's own state and not whether its parents are on screen.
        EXPECT_EQ(!bar(w, "FileToolbar")->isHidden(), c.toolbar);
        EXPECT_EQ(!bar(w, "EditToolbar")->isHidden(), c.editbar);
        EXPECT_EQ(!bar(w, "FontToolbar")->isHidden(), c.fontbar);
        EXPECT_EQ(!bar(w, "ObjectToolbar")->isHidden(), c.toolbox);
        EXPECT_EQ(!w.statusBar()->isHidden(), c.statusbar);

        // At unload: a maximised window keeps the controller's last normal place.
        classBoss after;
        // The values 1 to 4 are markers. A width that is still 3 proves that a maximised window
        // wrote no size, while 9000 can only have come from the window.
        after.SetMainDimen(1, 2, 3, 4);
        w.SaveMainGeometry(after);
        EXPECT_EQ(after.GetMainMaximized(), c.maximized);
        if (c.maximized) {
            EXPECT_EQ(after.GetMainWidth(), 3);
        } else {
            EXPECT_EQ(after.GetMainWidth(), 9000);
            EXPECT_EQ(after.GetMainHeight(), 6000);
        }
    }
}


// Once loaded, every resize gives the controller the window's normal place and size and whether
// it is maximised, so a window maximised at the end gives back the size the user last gave it.
class MainWindowResize : public ProgramFixture {};

TEST_F(MainWindowResize, EveryResizeAfterTheLoadIsKeptByTheController)
{
    frmMain w;
    classBoss* boss = ProgramObjects::Boss();
    // Stops before any shared state is changed, so nothing has to be put back on this path.
    ASSERT_TRUE(boss);
    boss->SetMainWindow(&w);
    boss->SetMainDimen(1500, 3000, 9000, 6000);   // 600 x 400 pixels
    boss->SetMainMaximized(false);
    // The flag is global and outlives the test, so its value is kept and restored below.
    const bool bLoaded = g_bMainLoaded;
    g_bMainLoaded = false;
    w.ApplySavedLayout(*boss);
    w.show();
    ::settle(w);
    w.resize(650, 420);
    ::settle(w);
    // The window was just resized to 650 pixels with the flag off. A resize that was kept would
    // show here as 650 x 15 = 9750 instead of 9000.
    const int32_t nBeforeLoad = boss->GetMainWidth();
    g_bMainLoaded = true;
    w.resize(700, 500);
    ::settle(w);
    // Results are copied into locals so that the checks can wait until the shared state is
    // restored.
    const int32_t nWidth = boss->GetMainWidth(), nHeight = boss->GetMainHeight();
    const bool bMaxBefore = boss->GetMainMaximized();
    w.showMaximized();
    ::settle(w);
    const bool bMaxAfter = boss->GetMainMaximized();
    const int32_t nWidthMaximised = boss->GetMainWidth();
    g_bMainLoaded = bLoaded;
    // The controller comes from ProgramObjects and not from this test, so it must let go of w
    // before w is destroyed.
    boss->SetMainWindow(nullptr);
    EXPECT_EQ(nBeforeLoad, 9000);   // nothing is kept before the load is over
    // At 15 twips to a pixel, 700 pixels give 10500. The conversion is rounded to a whole number
    // because the controller keeps integers.
    EXPECT_EQ(nWidth, int32_t(std::lround(ScreenMetrics::PixelsToTwipsX(700))));
    EXPECT_EQ(nHeight, int32_t(std::lround(ScreenMetrics::PixelsToTwipsY(500))));
    EXPECT_FALSE(bMaxBefore);
    EXPECT_TRUE(bMaxAfter);
    EXPECT_EQ(nWidthMaximised, nWidth);   // the normal size stays
}

}
