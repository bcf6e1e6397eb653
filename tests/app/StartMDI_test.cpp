/*
 * Starts the program in-process through StartMDI::Main, with scripted dialogs and services in
 * place of a user, and checks which course a command line takes, what is shown and created, and
 * what the teardown leaves behind. Main returns a session that owns the main window and the
 * objects; releasing the session is the teardown. Each start needs a server name of its own,
 * because one that finds another listening under its name does not run as a program of its own.
 * Trace state and some globals outlive a session, so tests that change them put them back. Other
 * tests drive the command-line pass, the instance channel and dropped files directly.
 */
#include "app/StartMDI.h"
#include "tests/app/ScriptedAppServices.h"
#include "app/AppObjects.h"
#include "app/classBoss.h"
#include "app/frmGreet.h"
#include "app/frmMain.h"
#include "core/AppInfo.h"
#include "core/AppState.h"
#include "core/InstanceChannel.h"
#include "core/ProgramObjects.h"
#include "core/classCmdLine.h"
#include "core/CmdLineValues.h"
#include "core/classCustomListMgr.h"
#include "core/classTrace.h"
#include "core/classUnits.h"
#include "core/classZoom.h"
#include "design/classMickey.h"
#include "model/classLabel.h"
#include "platform/ScriptedDialogService.h"
#include "print/classPrinterMDI.h"
#include "printers/epl/classEPL.h"
#include "printers/zpl/classZPL.h"
#include "tests/common/TestEnv.h"

#include <QAction>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QRegularExpression>
#include <gtest/gtest.h>

using StartMDI::Course;

namespace {
// Process id plus a counter: neither another test process nor an earlier start in this one can be
// listening under the same name.
QString uniqueServer()
{
    static int n = 0;
    return QStringLiteral("vtrn-test-%1-%2").arg(QCoreApplication::applicationPid()).arg(++n);
}

// Common options for a quick, repeatable start: no hand-off delay, a splash of 100 ms at least
// with the main window due after 50 ms, and a fixed locale. Each call draws a new server name, so
// a test that needs the same name twice must keep the result.
StartMDI::Options opts()
{
    StartMDI::Options o;
    o.serverName = uniqueServer();
    o.handOffDelayMs = 0;
    o.splashShowMainMs = 50;
    o.splashMinimumMs = 100;
    o.userLocale = QLocale(QLocale::English, QLocale::UnitedStates);
    return o;
}

// The first four objects of a normal start, in their order. The help and unload courses stop after
// the first two.
const QStringList kEarly = {"g_Resource", "g_CmdLine", "g_Trace", "g_OSVer"};

// One command line and what must come of it. The caption and the two flags are compared on the
// Running course alone, so the other rows leave them at empty and false.
struct StartCase {
    QStringList args;
    Course course;
    // Windows in the order they appear, so the comparison covers order as well as presence.
    QStringList shown;
    QString title;   // the main window's caption, when it is shown
    bool traceOn;
    bool editMode;
};

class StartUp : public ::testing::TestWithParam<StartCase> {};

TEST_P(StartUp, TakesItsCourse)
{
    const StartCase& c = GetParam();
    ScriptedDialogService dlg;
    ScopedDialogService scoped(&dlg);
    auto app = std::make_unique<ScriptedAppServices>();
    // Answers the Welcome dialog with -1, closed without a choice. The rows that reach it would
    // otherwise wait for a user.
    app->welcome = [](bool&, QStringList&) { return -1; };
    auto s = StartMDI::Main(c.args, opts());
    // The scripted services are needed during the start alone, and are released before the checks.
    app.reset();
    EXPECT_EQ(s->course, c.course);
    EXPECT_EQ(s->shown, c.shown);
    if (c.course == Course::Help) {
        ASSERT_EQ(dlg.Questions().size(), 1);
        EXPECT_EQ(dlg.LastQuestion().title, QStringLiteral("Pellucor Veltrane Command Line"));
        EXPECT_TRUE(dlg.LastQuestion().text.startsWith(
            QStringLiteral("Pellucor Veltrane : The Industry Standard Bar Code Business Solution\r\n\r\n")));
        // Help is answered before a trace or any later object exists.
        EXPECT_EQ(s->created, (QStringList{"g_Resource", "g_CmdLine"}));
        return;
    }
    // What is left here is "-U" with nothing else: the start ends with the same two objects and no
    // main window.
    if (c.course != Course::Running) {
        EXPECT_EQ(s->created, (QStringList{"g_Resource", "g_CmdLine"}));
        EXPECT_FALSE(s->main);
        return;
    }
    EXPECT_EQ(s->created.mid(0, 4), kEarly);
    ASSERT_TRUE(s->main);
    EXPECT_EQ(s->main->windowTitle(), c.title);
    EXPECT_EQ(g_bTraceOn, c.traceOn);
    EXPECT_EQ(g_bEditMode, c.editMode);
    EXPECT_EQ(s->course, StartMDI::Course::Running);
    // The channel can be missing, so it is tested first. When it exists it must be ready by now,
    // since commands handed over earlier are held back until then.
    if (s->channel) {
        EXPECT_TRUE(s->channel->IsReady());   // handed-over commands run from here on
    EXPECT_TRUE(g_bMainLoaded);
    }
    // The top menus must be enabled once start-up has reached its end.
    for (const char* m : {"mnuFile", "mnuView", "mnuTools", "mnuHelpTop"})
        EXPECT_TRUE(s->main->MenuAction(QString::fromLatin1(m))->isEnabled()) << m;
    // The "-T" row switches tracing on. Stopping the log here keeps that from being saved, so the
    // rows after it start untraced as they expect.
    if (s->trace)
        s->trace->StopLog();
}

// Switches are matched in any case: "-nosplash" and "-NoSplash" do the same. "-V" takes the next
// token as text for the caption, so "Beta 2" becomes "(Beta 2)", and as the last token it adds
// nothing. "-Q" leaves out both the splash and the Welcome dialog, "-nosplash" just the splash.
// Help wins over whatever follows it.
INSTANTIATE_TEST_SUITE_P(
    CommandLines, StartUp,
    ::testing::Values(
        StartCase{{"-?"}, Course::Help, {"help"}, {}, false, false},
        StartCase{{"-h", "x.lab"}, Course::Help, {"help"}, {}, false, false},
        StartCase{{"-HELP", "-V", "x"}, Course::Help, {"help"}, {}, false, false},
        StartCase{{"-U"}, Course::UnloadAlone, {}, {}, false, false},
        StartCase{{}, Course::Running, {"frmSplashCm", "frmMain", "frmGreet"}, "Pellucor Veltrane ", false, false},
        StartCase{{"-V", "Beta 2"}, Course::Running, {"frmSplashCm", "frmMain", "frmGreet"},
                  "Pellucor Veltrane (Beta 2) ", false, false},
        StartCase{{"-Q", "-V"}, Course::Running, {"frmMain"}, "Pellucor Veltrane ", false, false},
        StartCase{{"-nosplash"}, Course::Running, {"frmMain", "frmGreet"}, "Pellucor Veltrane ", false, false},
        StartCase{{"-T", "-Q"}, Course::Running, {"frmMain"}, "Pellucor Veltrane ", true, false},
        StartCase{{"-edt", "-NoSplash"}, Course::Running, {"frmMain", "frmGreet"}, "Pellucor Veltrane ", false, true}));

TEST(StartUpObjects, MadeInTheirOrderWhateverTheRegistrationOrder)
{
    ScriptedDialogService dlg;
    ScopedDialogService scoped(&dlg);
    QStringList made;
    // A test's own factories, registered out of order, count what they make.
    auto counted = [&made]<class T>(ProgramObjects::Slot<T>& slot, const char* name) {
        // The name is noted when the factory runs, not when it is registered, so the list holds
        // the order of creation.
        slot.factory = [&made, name] {
            made << QString::fromLatin1(name);
            return std::make_shared<T>();
        };
    };
    ProgramObjects::Objects& o = ProgramObjects::All();
    // Registered with g_Boss last, the reverse of the order in which the four must be made.
    counted(o.g_ZoomStag, "g_ZoomStag");
    counted(o.g_UnitsStag, "g_UnitsStag");
    counted(o.g_LabelStag, "g_LabelStag");
    counted(o.g_Boss, "g_Boss");
    {
        auto s = StartMDI::Main({"-Q"}, opts());
        // Printing registers its own objects (the page layout, and the printer when it is built).
        QStringList created = s->created;
        // The page layout must be there but its place is not checked. The printer may be there or
        // not, so its name is removed without a check. Both have to go before the exact comparison
        // below.
        EXPECT_TRUE(created.contains(QStringLiteral("g_LayoutStag")));
        created.removeAll(QStringLiteral("g_LayoutStag"));
        created.removeAll(QStringLiteral("g_PrinterStag"));
        // The object defaults follow the program-wide objects.
        ASSERT_FALSE(created.isEmpty());
        // takeLast removes the entry while checking it, which leaves the program-wide objects for
        // the comparison.
        EXPECT_EQ(created.takeLast(), QStringLiteral("clsAtomDef"));
        // The design objects: the toolbox, the stand-alone mouse handler and designer.
        for (const char* g : {"g_ToolBox", "g_MickeyStag", "g_DesignerStag"}) {
            // Presence alone is checked for these three; taking them out keeps their position from
            // mattering below.
            EXPECT_TRUE(created.contains(QString::fromLatin1(g))) << g;
            created.removeAll(QString::fromLatin1(g));
        }
        EXPECT_EQ(created, (kEarly + QStringList{"g_Boss", "g_PBagListMem", "g_PBagList", "g_CustomListMgr", "g_EXPList", "g_GUIContext",
                                                  "g_LabelWizardWindow", "g_PBoss",
                                                  "g_Clippy", "g_Recent", "g_Prop", "g_LTMgr", "g_UndoStackStag", "g_LabelStag",
                                                  "g_BucketStag", "g_EDSPreviewStag", "g_UnitsStag", "g_GridStag", "g_ZoomStag",
                                                  "g_WorkPaletteStag"}));
        // The factories ran in the table's order, although they were registered the other way
        // round.
        EXPECT_EQ(made, (QStringList{"g_Boss", "g_LabelStag", "g_UnitsStag", "g_ZoomStag"}));
        // The data-source object is made before the table, or listed first when unavailable.
        ASSERT_FALSE(s->unavailable.isEmpty());
        EXPECT_EQ(s->unavailable.first(), QStringLiteral("g_EDSStag"));
        EXPECT_FALSE(s->unavailable.contains(QStringLiteral("g_Clippy")));
        EXPECT_FALSE(s->unavailable.contains(QStringLiteral("g_Boss")));
        // The current-document references point at the stand-alone set.
        EXPECT_EQ(CurrentDocument::Units(), o.g_UnitsStag.get());
        EXPECT_EQ(CurrentDocument::Current().g_EDS, o.g_EDSStag.object);
        EXPECT_EQ(CurrentDocument::Mickey(), o.g_MickeyStag.get());
        // The comparison before this one would also hold if both pointers were null, so a real
        // object is asked for separately.
        EXPECT_NE(CurrentDocument::Mickey(), nullptr);
        // The user lists are ready from the start, in the data folder.
        ASSERT_NE(o.g_CustomListMgr.get(), nullptr);
        EXPECT_EQ(o.g_CustomListMgr.get()->Folder(), classCustomListMgr::DefaultFolder());
    }
    // The session has ended with its block, and the program-wide pointer must have been cleared
    // with it.
    EXPECT_EQ(ProgramObjects::Boss(), nullptr);
}

TEST(StartUpFiles, FilesAreResolvedAsLinuxPaths)
{
    const QString cwd = QDir::currentPath();
    classCmdLine cmd;
    // JoinArguments has to keep the path with a blank as one token. Of the rest, "-Q" and "-U" are
    // dropped, "-PW" goes together with its value, and the relative "b.lab" is resolved against
    // the current folder.
    cmd.classCmdLine_Setup(classCmdLine::JoinArguments({"-Q", "-U", "/tmp/My Labels/a.lab", "b.lab", "-PW", "pw"}));
    EXPECT_EQ(StartMDI::CommandLineFiles(cmd), (QStringList{"/tmp/My Labels/a.lab", QDir(cwd).filePath("b.lab")}));
}

// Opening mode: every token is a label file but the switches of the start and "-V", "-ODBC"
// (and "-PW") with their values; a switch this pass does not know is opened as a file.
TEST(StartUpFiles, OpeningModeOpensEveryTokenButTheStartSwitches)
{
    QStringList opened;
    ScriptedAppServices app;
    // Stands in for opening a label: it notes the bare file name and reports success with 2.
    app.opener = [&opened](const QString& p, bool) {
        opened << QFileInfo(p).fileName();
        return 2;
    };
    // Some rows are easy to misread. "-X" and "-L" are unknown to this pass, so they and even the
    // "5" go to the opener as files. "-U" beside a file does not quit, while "-u" alone sets the
    // quit flag and returns false. "-V" alone has nothing to open and returns false without
    // quitting.
    const struct {
        QStringList args;
        QStringList opened;
        QString odbc;
        bool result;
        bool quit;
    } cases[] = {
        {{"/tmp/a.lab", "/tmp/b.lab"}, {"a.lab", "b.lab"}, {}, true, false},
        {{"-V", "Beta", "/tmp/a.lab"}, {"a.lab"}, {}, true, false},
        {{"-edt", "/tmp/a.lab"}, {"a.lab"}, {}, true, false},
        {{"-edt", "-ODBC", "ODBC;DSN=x", "/tmp/a.lab", "-nosplash", "-t", "-q"}, {"a.lab"}, "ODBC;DSN=x", true, false},
        {{"-X", "/tmp/a.lab", "-L", "5"}, {"-X", "a.lab", "-L", "5"}, {}, true, false},
        {{"/tmp/a.lab", "-PW", "secret"}, {"a.lab"}, {}, true, false},
        {{"-U", "/tmp/a.lab"}, {"a.lab"}, {}, true, false},
        {{"-u"}, {}, {}, false, true},
        {{"-V"}, {}, {}, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.args.join(u' ').toStdString());
        opened.clear();
        classCmdLine cmd;
        cmd.classCmdLine_Setup(classCmdLine::JoinArguments(c.args));
        // bPrinting starts as true on purpose: the check for false then proves that the pass sets
        // it, and not merely that nobody touched it.
        bool bPrinting = true, bQuit = false;
        EXPECT_EQ(StartMDI::ParseCommandLine(cmd, bPrinting, bQuit), c.result);
        EXPECT_FALSE(bPrinting);
        EXPECT_EQ(bQuit, c.quit);
        EXPECT_EQ(opened, c.opened);
        // The row after the "-ODBC" one expects an empty value, so each pass must also clear what
        // the one before it left in this global.
        EXPECT_EQ(g_sCmdLineODBC, c.odbc);
    }
    g_sCmdLineODBC.clear();
}

// The pass leaves its steps in the trace: the unload test, then each file it opens.
TEST(StartUpFiles, TheOpeningPassIsTraced)
{
    ScriptedDialogService dlg;
    ScopedDialogService scoped(&dlg);
    QTemporaryDir dir;
    StartMDI::Options o = opts();
    o.traceFolder = dir.path();
    const QString missing = dir.filePath(QStringLiteral("none.lab"));
    {
        // "-U" comes with a file name here, so the program goes on running instead of ending at
        // once.
        auto s = StartMDI::Main({"-T", "-Q", missing, "-U"}, o);
        EXPECT_EQ(s->course, Course::Running);
        if (s->trace)
            s->trace->StopLog();   // the saved state stays off for the tests after this one
    }
    // The log is read after the session's block, when the program has finished writing to it.
    QFile log(dir.filePath(QStringLiteral("LOG.001")));
    ASSERT_TRUE(log.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(log.readAll());
    const QStringList lines = {QStringLiteral("ParseCommandLine() BEGIN"),
                               QStringLiteral("ParseCommandLine() Unload command: 4 True"),
                               QStringLiteral("ParseCommandLine() CmdLine arg, fn=") + missing};
    // Each search begins where the previous line was found, so the lines must appear in this
    // order. A line that is not found leaves the position alone, and the later ones are still
    // looked for.
    qsizetype at = 0;
    for (const QString& l : lines) {
        const qsizetype i = text.indexOf(l, at);
        EXPECT_GE(i, 0) << l.toStdString();
        at = i < 0 ? at : i;
    }
    // The carriage return directly after "command" is what sets this line apart from "Unload
    // command: 4 True", which must be present.
    EXPECT_FALSE(text.contains(QStringLiteral("ParseCommandLine() Unload command\r")));
}

TEST(StartUpFiles, AMissingFileIsReportedByNameAndOpensNothing)
{
    ScriptedDialogService dlg;
    ScopedDialogService scoped(&dlg);
    auto s = StartMDI::Main({"-Q", "/tmp/no-such-label-here.lab"}, opts());
    EXPECT_EQ(s->course, Course::Running);
    ASSERT_EQ(dlg.Questions().size(), 1);
    EXPECT_TRUE(dlg.LastQuestion().text.contains(QStringLiteral("/tmp/no-such-label-here.lab")));
    // The list is tested for being empty first, because first() must not be called on an empty
    // list. A child window that exists but stays hidden is accepted.
    EXPECT_TRUE(s->main->MdiArea()->subWindowList().isEmpty() ||
                !s->main->MdiArea()->subWindowList().first()->isVisible());
}

// A print from the command line: with "-U" the program closes once the job is done, printed or
// not; without it start-up goes on to its end, so later starts' commands are carried out.
TEST(StartUpPrint, UnloadClosesTheProgramAfterTheJobAndWithoutItStartUpCompletes)
{
    QTemporaryDir dir;
    const QString lab = dir.filePath(QStringLiteral("a.lab"));
    // The content need not be a real label, because the scripted printer does not read the file.
    // It has to exist, though: the rows with "gone.lab" must not reach the printer at all.
    TestEnv::WriteFile(lab, "x");
    const struct {
        QStringList args;
        Course course;
        int printed;
        bool welcome;   // a start that printed nothing and stays goes on to the Welcome dialog
    } cases[] = {
        {{lab, "-P"}, Course::Running, 1, false},
        {{lab, "-P", "-U"}, Course::Closed, 1, false},
        {{dir.filePath(QStringLiteral("gone.lab")), "-P", "-u"}, Course::Closed, 0, false},
        {{dir.filePath(QStringLiteral("gone.lab")), "-P"}, Course::Running, 0, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.args.join(u' ').toStdString());
        ScriptedDialogService dlg;
        ScopedDialogService scoped(&dlg);
        ScriptedAppServices app;
        int printed = 0;
        app.cmdLinePrinter = [&printed](const QString&, int32_t, int16_t) {
            ++printed;
            return int16_t(0);
        };
        int welcomed = 0;
        app.welcome = [&welcomed](bool&, QStringList&) {
            ++welcomed;
            return -1;   // closed without a choice
        };
        auto s = StartMDI::Main(c.args, opts());
        EXPECT_EQ(s->course, c.course);
        EXPECT_EQ(printed, c.printed);
        ASSERT_TRUE(s->main);
        EXPECT_EQ(s->shown.contains(QStringLiteral("frmGreet")), c.welcome);
        EXPECT_EQ(welcomed, c.welcome ? 1 : 0);
        // Both signs of a completed start-up, the ready channel and the enabled menus, must follow
        // the course: a program about to close must not accept commands from later starts.
        const bool bGoesOn = c.course == Course::Running;
        ASSERT_TRUE(s->channel);
        EXPECT_EQ(s->channel->IsReady(), bGoesOn);
        EXPECT_EQ(s->main->MenuAction(QStringLiteral("mnuFile"))->isEnabled(), bGoesOn);
        // The exit status follows the job, not the course: 0 when it was printed and 1 when it was
        // not, whether or not the program stays open.
        EXPECT_EQ(StartMDI::ExitStatus(*s, true), c.printed == 1 ? 0 : 1);
        // The job's trace leaves the user's saved state as it was: the next start is not traced.
        s.reset();
        // A new trace object, made after the session is gone, shows what the run left in the saved
        // state.
        EXPECT_FALSE(classTrace(dir.path(), true).AreWeLogging());
    }
}

// A handed-over print: the main window, minimized, comes up for the job and goes back down;
// each step is in the trace.
TEST(StartUpHandOff, AHandedOverPrintRestoresAndMinimizesTheMainWindowAgain)
{
    ScriptedDialogService dlg;
    ScopedDialogService scoped(&dlg);
    QTemporaryDir dir;
    const QString lab = dir.filePath(QStringLiteral("a.lab"));
    TestEnv::WriteFile(lab, "x");
    StartMDI::Options o = opts();
    o.traceFolder = dir.path();
    {
        auto s = StartMDI::Main({"-T", "-Q"}, o);
        ASSERT_TRUE(s->main);
        ScriptedAppServices app;
        bool bShownForJob = false;
        frmMain* w = s->main.get();
        app.cmdLinePrinter = [&](const QString&, int32_t, int16_t) {
            // The window's state has to be noted during the job, because it is minimized again by
            // the time the call returns.
            bShownForJob = !w->isMinimized();
            return int16_t(0);
        };
        s->main->showMinimized();
        int status = -1;
        // The command arrives as one string, so the path is quoted to survive blanks. The job's
        // result comes back through status, which starts at -1 so that the 0 must have been
        // written by the call.
        EXPECT_FALSE(StartMDI::LaunchThisCommand(u'"' + lab + QStringLiteral("\" -P -L 2"), &status));
        EXPECT_EQ(status, 0);
        EXPECT_TRUE(bShownForJob);
        EXPECT_TRUE(s->main->isMinimized());
        if (s->trace)
            s->trace->StopLog();   // the saved state stays off for the tests after this one
    }
    QFile log(dir.filePath(QStringLiteral("LOG.001")));
    ASSERT_TRUE(log.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(log.readAll());
    qsizetype at = 0;
    // The order matters: the window is restored before the command is parsed, and the job's form
    // is unloaded before the window goes back down.
    for (const char* l : {"StartMDI::LaunchThisCommand() setting frmMain window state to normal",
                          "StartMDI::LaunchThisCommand() calling ParseCommandLine() ",
                          "StartMDI::LaunchThisCommand() unloading frmMain.ActiveForm",
                          "StartMDI::LaunchThisCommand() setting frmMain window state back to minimized"}) {
        const qsizetype i = text.indexOf(QString::fromLatin1(l), at);
        EXPECT_GE(i, 0) << l;
        at = i < 0 ? at : i;
    }
}

TEST(StartUpHandOff, ASecondStartWithNothingToSayLeavesTheRunningOneAlone)
{
    ScriptedDialogService dlg;
    ScopedDialogService scoped(&dlg);
    StartMDI::Options o = opts();
    // A bare channel plays the running program. It listens under the same name that Main gets in
    // its options, and it must do so before the start.
    InstanceChannel running;
    ASSERT_TRUE(running.Listen(o.serverName));
    running.SetReady(true);
    auto s = StartMDI::Main({}, o);
    EXPECT_EQ(s->course, Course::NothingToHandOff);
    EXPECT_FALSE(s->main);
    // Handles waiting events first, so that a command sent by mistake would have arrived before
    // the count is taken.
    QCoreApplication::processEvents();
    EXPECT_EQ(running.PendingCount(), 0);
}

TEST(StartUpHandOff, CommandsWaitUntilStartUpIsCompleteAndRunOneAtATime)
{
    InstanceChannel ch;
    QStringList got;
    // Notes the beginning and end of each command, so that one command running inside another
    // would show in the list.
    ch.SetHandler([&](const QString& c) {
        got << c;
        if (c == QLatin1String("first"))
            ch.Enqueue(QStringLiteral("nested"));   // arrives while one runs: waits its turn
        got << (QStringLiteral("end ") + c);
    });
    ch.Enqueue(QStringLiteral("first"));
    ch.Enqueue(QStringLiteral("second"));
    // Events are handled while the channel is not yet ready, which shows that both commands are
    // held back and not lost.
    QCoreApplication::processEvents();
    EXPECT_TRUE(got.isEmpty());
    EXPECT_EQ(ch.PendingCount(), 2);
    ch.SetReady(true);
    QCoreApplication::processEvents();
    // "nested" arrives while "first" is running and joins the end of the queue. It therefore runs
    // after "second", and "end first" comes before anything else begins.
    EXPECT_EQ(got, (QStringList{"first", "end first", "second", "end second", "nested", "end nested"}));
}
}

namespace {
TEST(DroppedFiles, LabelFilesOpenAsGivenWithoutTheRecentList)
{
    QList<std::pair<QString, bool>> opened;
    ScriptedAppServices app;
    app.opener = [&opened](const QString& p, bool recent) {
        opened << std::make_pair(p, recent);
        // A negative result means the file did not open, so "bad.lab" counts as a call but not as
        // an opened file.
        return p.contains(QLatin1String("bad")) ? -1 : 2;
    };
    // Files are chosen by their ending without regard to case, and the dot is not required:
    // "B.LAB" and "nodotlab" are both opened, while the text files never reach the opener.
    const struct {
        QStringList files;
        int count;
        int calls;
    } cases[] = {
        {{"/tmp/notes.txt"}, 0, 0},
        {{"/tmp/My Label.lab", "/tmp/readme.txt", "/tmp/B.LAB"}, 2, 2},
        {{"/tmp/nodotlab"}, 1, 1},
        {{"/tmp/bad.lab"}, 0, 1},
    };
    for (const auto& c : cases) {
        opened.clear();
        EXPECT_EQ(StartMDI::OpenDroppedFiles(c.files), c.count) << c.files.join(u',').toStdString();
        EXPECT_EQ(opened.size(), c.calls);
        for (const auto& [p, recent] : opened) {
            EXPECT_FALSE(recent);
            EXPECT_TRUE(c.files.contains(p));   // the name as given, not upper-cased
        }
    }
}
}

// Traced, the teardown opens with its banner and the live printer objects, and ends with them
// counted again once every program-wide object is released.
TEST(StartUpTeardown, TracesItsBannerAndThePrinterCounts)
{
    ScriptedDialogService dlg;
    ScopedDialogService scoped(&dlg);
    // What earlier tests of this process left alive is not the program's.
    const int eplBefore = classEPL::LiveCount();
    const int zplBefore = classZPL::LiveCount();
    const int printersBefore = classPrinterMDI::LiveCount();
    auto s = StartMDI::Main({"-T", "-Q"}, opts());
    ASSERT_TRUE(s->main);
    ASSERT_TRUE(s->trace);
    ASSERT_TRUE(g_bTraceOn);
    // A new blank label gives the teardown an open label with a printer to count and to release.
    ASSERT_NE(ProgramObjects::Boss()->FileNewCreateBlank(), -1);
    // The path is fetched while the trace object still exists; after the reset there is nothing
    // left to ask.
    const QString log = s->trace->LogFilePath(1);
    // Releasing the session runs the teardown, which writes the lines checked below.
    s.reset();
    classTrace(QString(), false).SaveState();   // the next start is not traced
    QFile f(log);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << log.toStdString();
    const QString text = QString::fromUtf8(f.readAll());
    const QString m = QStringLiteral("modMainMDICommon::");
    const QString dashes(34, u'-');
    const QString unloading = QStringLiteral("UNLOADING >> UNLOADING >> UNLOADING");
    QStringList banner;
    for (const QString& line : {dashes, QStringLiteral("mdicom_MDIForm_Unload()"), QStringLiteral("   "), unloading,
                                unloading, QStringLiteral("   "), dashes})
        banner << m + line;
    // Each trace line after its time stamp.
    QStringList lines;
    // Cuts each line after its first " - ", which ends the time stamp. Lines without one, such as
    // the counts that continue an entry, stay whole.
    for (const QString& l : text.split(u'\n')) {
        const qsizetype at = l.indexOf(QStringLiteral(" - "));
        lines << (at < 0 ? l : l.mid(at + 3));
    }
    const qsizetype first = lines.indexOf(banner.first());
    ASSERT_GE(first, 0) << text.toStdString();
    EXPECT_EQ(lines.mid(first, 7), banner);
    // One entry spans four lines, so it is matched against the whole text rather than the split
    // lines. The captures are the phase and the three counts.
    static const QRegularExpression entry(QStringLiteral(
        "modMainMDICommon::mdicom_MDIForm_Unload\\(\\) EXIT (BEGIN|END)\\r\\n"
        "classEPL count = (\\d+)\\r\\nclassZPL count = (\\d+)\\r\\nclassPtrMDI count = (\\d+)"));
    QStringList order;
    QList<int> epl, zpl, printers;
    for (auto it = entry.globalMatch(text); it.hasNext();) {
        const QRegularExpressionMatch k = it.next();
        order << k.captured(1);
        epl << k.captured(2).toInt();
        zpl << k.captured(3).toInt();
        printers << k.captured(4).toInt();
    }
    // Exactly one BEGIN and one END, in that order. This also guards the indexes 0 and 1 used
    // below.
    ASSERT_EQ(order, (QStringList{"BEGIN", "END"})) << text.toStdString();
    // The first count must follow the seven banner lines directly. trimmed removes the carriage
    // return that the split at the line feed leaves behind.
    EXPECT_EQ(lines.value(first + 7).trimmed(), QStringLiteral("modMainMDICommon::mdicom_MDIForm_Unload() EXIT BEGIN"));
    // At the start the open label's printer is there (with the stand-alone one), each with its
    // drivers; at the end nothing is left alive.
    EXPECT_GE(printers[0] - printersBefore, 1);
    // Measured against the counts before the start, both kinds of driver must have grown by as
    // many as the printer objects: two more printers mean two more of each.
    EXPECT_EQ(epl[0] - eplBefore, printers[0] - printersBefore);
    EXPECT_EQ(zpl[0] - zplBefore, printers[0] - printersBefore);
    // At the end the counts must equal the earlier ones exactly, not zero, since objects from
    // other tests may still be alive.
    EXPECT_EQ(epl[1], eplBefore);
    EXPECT_EQ(zpl[1], zplBefore);
    EXPECT_EQ(printers[1], printersBefore);
}
