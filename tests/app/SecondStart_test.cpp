// A later start's command while the running program shows a modal window: the later start ends
// at once with success, and the command is carried out once the window has closed.

#include "app/StartMDI.h"
#include "app/frmChild.h"
#include "app/frmMain.h"
#include "core/InstanceChannel.h"
#include "platform/ScriptedDialogService.h"
#include "model/classAtom.h"
#include "model/classAtomCol.h"
#include "model/classLabel.h"
#include "print/DemoLabel.h"
#include "tests/common/TestEnv.h"
#include "tests/common/TraceCapture.h"

#include <QCoreApplication>
#include <QDialog>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QLocale>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <atomic>
#include <memory>
#include <optional>
#include <thread>

namespace {

// The queue holds while a job or a dialog is up, and runs in order once it ends.
TEST(SecondStart, HeldCommandsRunInOrderOnceTheHoldEnds)
{
    InstanceChannel ch;
    bool hold = true;
    QStringList ran;
    ch.SetHandler([&](const QString& c) { ran << c; });
    ch.SetHold([&] { return hold; }, 10);
    ch.SetReady(true);
    ch.Enqueue(QStringLiteral("one"));
    ch.Enqueue(QStringLiteral("-U"));
    for (int i = 0; i < 10; ++i)
        QCoreApplication::processEvents();
    EXPECT_TRUE(ran.isEmpty());
    EXPECT_EQ(ch.PendingCount(), 2);
    hold = false;
    EXPECT_TRUE(TestEnv::WaitFor([&] { return ran.size() == 2; }, 5000));
    EXPECT_EQ(ran, (QStringList{"one", "-U"}));
}

// The running program's start options in this process: the channel of the test's data folder,
// no hand-off wait, a fixed locale.
StartMDI::Options runningOptions()
{
    StartMDI::Options o;
    o.serverName = InstanceChannel::ServerNameFor(QDir(TestEnv::Home()).absolutePath());
    o.handOffDelayMs = 0;
    o.userLocale = QLocale(QLocale::English, QLocale::UnitedStates);
    return o;
}

// Starts the program itself on args as a later start sharing the test's data folder.
void startLater(QProcess& p, const QStringList& args)
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("VELTRANE_HOME"), TestEnv::Home());
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    p.setProcessEnvironment(env);
    p.start(TestEnv::Program(), args);
}

// Whether the program started in this process has its main window and listens for later starts.
bool listening(const StartMDI::Session* s) { return s && s->main && s->channel && s->channel->IsListening(); }

// The files of the labels open in the program started in this process, in window order.
QStringList openLabels(const StartMDI::Session& s)
{
    QStringList open;
    for (QMdiSubWindow* w : s.main->MdiArea()->subWindowList())
        if (auto* c = qobject_cast<frmChild*>(w); c && !c->IsClosed())
            open << c->LabFN();
    return open;
}

// Closes the windows of the program started in this process and ends it.
void endRunning(std::unique_ptr<StartMDI::Session>& s)
{
    for (QMdiSubWindow* w : s->main->MdiArea()->subWindowList())
        w->close();
    s.reset();
}

// A channel listening in a folder of its own whose handler notes each command it runs; the
// command "bad" fails (status 1), any other succeeds.
struct Listening {
    QTemporaryDir dir;
    QString name = dir.filePath(QStringLiteral("channel"));
    QStringList ran;
    std::unique_ptr<InstanceChannel> ch = std::make_unique<InstanceChannel>();
    bool listening = ch->Listen(name);
    Listening()
    {
        ch->SetStatusHandler([this](const QString& c) {
            ran << c;
            return c == QLatin1String("bad") ? 1 : 0;
        });
    }
};

// A sender that asks for the outcome gets the status of its own command, after the commands
// queued before it; when the running side ends first it hears none.
TEST(SecondStart, ASenderHearsTheStatusOfItsOwnCommand)
{
    Listening l;
    ASSERT_TRUE(l.listening);
    const QString& name = l.name;
    std::unique_ptr<InstanceChannel>& ch = l.ch;
    const QStringList& ran = l.ran;
    ch->SetReady(true);
    struct Sent {
        bool ok = false;
        std::optional<int> result;
    } bad, good, plain, lost;
    std::atomic<int> step{0};
    std::atomic<bool> go{false};
    std::thread sender([&] {
        bad.ok = InstanceChannel::SendCommand(QStringLiteral("bad"), 5000, name, &bad.result);
        good.ok = InstanceChannel::SendCommand(QStringLiteral("good"), 5000, name, &good.result);
        plain.ok = InstanceChannel::SendCommand(QStringLiteral("plain"), 5000, name);
        step = 1;
        while (!go)
            std::this_thread::yield();
        lost.ok = InstanceChannel::SendCommand(QStringLiteral("lost"), 5000, name, &lost.result);
        step = 2;
    });
    EXPECT_TRUE(TestEnv::WaitFor([&] { return step == 1; }, 30000));
    // The next command is taken but the running side goes before it runs.
    ch->SetReady(false);
    go = true;
    EXPECT_TRUE(TestEnv::WaitFor([&] { return ch->PendingCount() == 1 || step == 2; }, 30000));
    ch.reset();
    EXPECT_TRUE(TestEnv::WaitFor([&] { return step == 2; }, 30000));
    sender.join();
    EXPECT_EQ(ran, (QStringList{"bad", "good", "plain"}));
    EXPECT_TRUE(bad.ok && good.ok && plain.ok && lost.ok);
    EXPECT_EQ(bad.result, std::optional<int>(1));
    EXPECT_EQ(good.result, std::optional<int>(0));
    EXPECT_FALSE(lost.result.has_value());
}

// An instance about to end runs what it took while busy, and a start that comes after it
// stopped listening hears that nothing took its command (it then runs the command itself).
TEST(SecondStart, AnEndingInstanceRunsWhatItTookAndTellsLaterSendersSo)
{
    Listening l;
    ASSERT_TRUE(l.listening);
    const QString& name = l.name;
    InstanceChannel& ch = *l.ch;
    const QStringList& ran = l.ran;
    struct Sent {
        bool ok = false;
        bool notTaken = false;
        std::optional<int> result;
    } early, late;
    std::atomic<bool> finished{false};
    std::thread sender([&] {
        early.ok = InstanceChannel::SendCommand(QStringLiteral("early"), 5000, name, &early.result, &early.notTaken);
        while (!finished)
            std::this_thread::yield();
        late.ok = InstanceChannel::SendCommand(QStringLiteral("late"), 5000, name, &late.result, &late.notTaken);
    });
    // Taken while the instance is still busy with its own job (not ready).
    EXPECT_TRUE(TestEnv::WaitFor([&] { return ch.PendingCount() == 1; }, 30000));
    ch.Finish();
    finished = true;
    sender.join();
    EXPECT_EQ(ran, QStringList{QStringLiteral("early")});
    EXPECT_TRUE(early.ok);
    EXPECT_FALSE(early.notTaken);
    EXPECT_EQ(early.result, std::optional<int>(0));
    EXPECT_FALSE(late.ok);
    EXPECT_TRUE(late.notTaken);
    EXPECT_FALSE(ch.IsListening());
}

// A sender waiting for its command's status is given up on only for the time a window the user
// must close holds the queue: the program's own work holds it without limit. The sender then
// hears a failure and why; a command whose sender does not wait stays queued and runs later.
TEST(SecondStart, OnlyAWindowLeftOpenCountsAgainstAWaitingSender)
{
    Listening l;
    ASSERT_TRUE(l.listening);
    const QString& name = l.name;
    InstanceChannel& ch = *l.ch;
    const QStringList& ran = l.ran;
    bool busy = true;
    QString window;
    ch.SetHold([&] { return busy || !window.isEmpty(); }, 10);
    ch.SetWaitLimit([&] { return window; }, 300);
    ch.SetReady(true);
    bool plainOk = false, waitsOk = false;
    std::optional<int> result;
    QString refusal;
    std::atomic<bool> done{false};
    std::thread sender([&] {
        plainOk = InstanceChannel::SendCommand(QStringLiteral("plain"), 5000, name);
        waitsOk = InstanceChannel::SendCommand(QStringLiteral("waits"), 5000, name, &result, nullptr, &refusal);
        done = true;
    });
    ASSERT_TRUE(TestEnv::WaitFor([&] { return ch.PendingCount() == 2; }, 30000));
    // The program's own work holds the queue five times the limit: nothing is given up.
    TestEnv::WaitFor([] { return false; }, 1500);
    EXPECT_FALSE(done);
    EXPECT_EQ(ch.PendingCount(), 2);
    window = QStringLiteral("the Page Setup window is open");
    const bool answered = TestEnv::WaitFor([&] { return bool(done); }, 30000);
    if (!answered)
        ch.Close();   // lets the sender go
    sender.join();
    ASSERT_TRUE(answered) << "the waiting sender heard nothing";
    EXPECT_TRUE(plainOk && waitsOk);
    EXPECT_EQ(result, std::optional<int>(InstanceChannel::kRefusedStatus));
    EXPECT_EQ(refusal, window);
    EXPECT_TRUE(ran.isEmpty());
    EXPECT_EQ(ch.PendingCount(), 1);
    window.clear();
    busy = false;
    EXPECT_TRUE(TestEnv::WaitFor([&] { return ran.size() == 1; }, 10000));
    EXPECT_EQ(ran, QStringList{QStringLiteral("plain")});
}

// A print handed to the running program while the user left a window open there: it runs once
// the window closes in time; a window still open after the limit ends the later start with
// status 1 and a message naming the window, and the job never runs.
TEST(SecondStart, APrintHeldByAWindowLeftOpenEndsItsSenderInBoundedTime)
{
    if (!QFile::exists(TestEnv::Program()))
        GTEST_SKIP() << "vtrn32 not built";
    ScriptedDialogService dialogs;
    ScopedDialogService scoped{&dialogs};
    QTemporaryDir dir;
    const QString label = dir.filePath(QStringLiteral("Held.lab"));
    ASSERT_EQ(DemoLabel::Write(label), QString());
    const QString pdf = dir.filePath(QStringLiteral("Held.pdf"));
    struct Case {
        const char* what;
        int limitMs;
        bool closeInTime;
        int exitCode;
    };
    const Case cases[] = {
        {"the window closes in time", StartMDI::kHandOffModalLimitMs, true, 0},
        {"the window stays open", 2000, false, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QFile::remove(pdf);
        StartMDI::Options o = runningOptions();
        o.handOffModalLimitMs = c.limitMs;
        auto s = StartMDI::Main({"-Q"}, o);
        ASSERT_TRUE(listening(s.get()));
        QDialog modal;
        modal.setWindowTitle(QStringLiteral("Label Properties"));
        modal.setWindowModality(Qt::ApplicationModal);
        modal.show();

        QProcess second;
        startLater(second, {label, QStringLiteral("-P"), QStringLiteral("-L"), QStringLiteral("3")});
        ASSERT_TRUE(second.waitForStarted(10000));
        if (c.closeInTime) {
            ASSERT_TRUE(TestEnv::WaitFor([&] { return s->channel->PendingCount() == 1; }, 60000));
            modal.close();
        }
        const bool ended = TestEnv::WaitFor([&] { return second.state() == QProcess::NotRunning; }, 60000);
        modal.close();
        if (!ended) {
            second.kill();
            second.waitForFinished(5000);
        }
        ASSERT_TRUE(ended) << "the later start still waits";
        const QString err = QString::fromUtf8(second.readAllStandardError());
        EXPECT_EQ(second.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(second.exitCode(), c.exitCode) << err.toStdString();
        EXPECT_EQ(err.contains(QStringLiteral("Veltrane is busy: the window \"Label Properties\" is open in the running "
                                              "program and kept this print command line waiting for 2 seconds.")),
                  !c.closeInTime)
            << err.toStdString();
        // A job given up stays undone once the window has closed.
        for (int i = 0; i < 10; ++i)
            QCoreApplication::processEvents();
        EXPECT_EQ(s->channel->PendingCount(), 0);
        EXPECT_EQ(QFile::exists(pdf), c.closeInTime);
        endRunning(s);
    }
}

TEST(SecondStart, ACommandWaitsUntilTheModalWindowHasClosed)
{
    if (!QFile::exists(TestEnv::Program()))
        GTEST_SKIP() << "vtrn32 not built";
    ScriptedDialogService dialogs;
    ScopedDialogService scoped{&dialogs};
    QTemporaryDir dir;
    const QString label = dir.filePath(QStringLiteral("Waiting.lab"));
    ASSERT_EQ(DemoLabel::Write(label), QString());

    auto s = StartMDI::Main({"-Q"}, runningOptions());
    ASSERT_TRUE(listening(s.get()));
    const auto opened = [&] { return openLabels(*s).contains(label); };

    QDialog modal;
    modal.setWindowModality(Qt::ApplicationModal);
    modal.show();

    QProcess second;
    startLater(second, {label});
    ASSERT_TRUE(second.waitForStarted(10000));
    // The running program answers while the dialog is up.
    ASSERT_TRUE(TestEnv::WaitFor([&] { return second.state() == QProcess::NotRunning; }, 30000));
    EXPECT_EQ(second.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(second.exitCode(), 0) << second.readAllStandardError().toStdString();
    for (int i = 0; i < 10; ++i)
        QCoreApplication::processEvents();
    EXPECT_FALSE(opened());
    EXPECT_EQ(s->channel->PendingCount(), 1);

    modal.close();
    EXPECT_TRUE(TestEnv::WaitFor(opened, 10000));
    EXPECT_EQ(s->channel->PendingCount(), 0);
    endRunning(s);
}

// A later start whose command line is the hidden box's text at rest hands over nothing to run:
// no file is opened and nothing is asked. A command is traced as it is received and run.
TEST(SecondStart, TheTextAtRestRunsNothingAndACommandIsTracedOnItsWay)
{
    if (!QFile::exists(TestEnv::Program()))
        GTEST_SKIP() << "vtrn32 not built";
    ScriptedDialogService dialogs;
    ScopedDialogService scoped{&dialogs};
    QTemporaryDir dir;
    const QString label = dir.filePath(QStringLiteral("Handed.lab"));
    ASSERT_EQ(DemoLabel::Write(label), QString());

    auto s = StartMDI::Main({"-Q"}, runningOptions());
    ASSERT_TRUE(listening(s.get()));
    // Until the first command the box holds its initial text; after each one, the text at rest.
    EXPECT_EQ(s->main->TxtDDE()->text(), QStringLiteral("For DDE pokes"));
    const auto open = [&] { return openLabels(*s).size(); };
    const auto handOver = [&](const QStringList& args) {
        QProcess second;
        startLater(second, args);
        ASSERT_TRUE(second.waitForStarted(10000));
        ASSERT_TRUE(TestEnv::WaitFor([&] { return second.state() == QProcess::NotRunning; }, 30000));
        EXPECT_EQ(second.exitCode(), 0) << second.readAllStandardError().toStdString();
        ASSERT_TRUE(TestEnv::WaitFor([&] { return s->channel->PendingCount() == 0; }, 10000));
        for (int i = 0; i < 10; ++i)
            QCoreApplication::processEvents();
    };

    handOver({QStringLiteral("For"), QStringLiteral("DDE"), QStringLiteral("Pokes")});
    EXPECT_EQ(open(), 0);
    QStringList asked;
    for (const DialogQuestion& q : dialogs.Questions())
        asked << q.text;
    EXPECT_TRUE(asked.isEmpty()) << asked.join(u'|').toStdString();

    const QString log = TestTrace::While([&] {
        handOver({label});
        TestEnv::WaitFor([&] { return open() == 1; }, 10000);
    });
    EXPECT_EQ(open(), 1);
    const QString p = QStringLiteral("modVeltraneCommon::lc_txtDDE_Change() ");
    const qsizetype begin = log.indexOf(p + QStringLiteral("BEGIN"));
    const qsizetype received = log.indexOf(p + QStringLiteral("Received DDE poke with command : '") + label + u'\'');
    const qsizetype calling = log.indexOf(p + QStringLiteral("calling LaunchThisCommand()"));
    EXPECT_GE(begin, 0) << log.toStdString();
    EXPECT_GT(received, begin) << log.toStdString();
    EXPECT_GT(calling, received) << log.toStdString();
    EXPECT_EQ(s->main->TxtDDE()->text(), QStringLiteral("For DDE Pokes"));
    endRunning(s);
}

// A print handed to the running program while the user has another label open and changed:
// the job ends its sender with the job's own status, only the window opened for the job
// closes, and the user's label stays open and changed without a question. A job that cannot
// print (it prompts on every label, its printer is gone, it is the label the user has open)
// fails its sender at once with the reason on the sender's own error output, and asks nothing
// in the running program's windows either.
TEST(SecondStart, AHandedOverPrintLeavesTheUsersOtherLabelAlone)
{
    if (!QFile::exists(TestEnv::Program()))
        GTEST_SKIP() << "vtrn32 not built";
    ScriptedDialogService dialogs;
    ScopedDialogService scoped{&dialogs};
    QTemporaryDir dir;
    const QString product = dir.filePath(QStringLiteral("Product.lab"));
    ASSERT_EQ(DemoLabel::Write(product), QString());
    const QString plain = dir.filePath(QStringLiteral("cli4.lab"));
    ASSERT_EQ(DemoLabel::Write(plain), QString());
    const QString prompted = dir.filePath(QStringLiteral("asks.lab"));
    ASSERT_EQ(DemoLabel::WriteOnDemoSheet(prompted, QStringLiteral("Address labels"),
                                          [](classAtomCol& bucket) {
                                              auto a = std::make_shared<classAtom>();
                                              a->AtomSetUp(AtomKind::Text, 0.15f, 0.1f, 2.3f, 0.35f, false);
                                              a->SetSVType(AtomSource::Prompt);
                                              a->SetSVPrompt(QStringLiteral("Fruit"));
                                              a->PromptFrequency(1);
                                              bucket.AddAtom(a);
                                          }),
              QString());
    const QString gone = dir.filePath(QStringLiteral("gone.lab"));
    ASSERT_EQ(DemoLabel::Write(gone), QString());
    {
        sqlite3* db = nullptr;
        ASSERT_EQ(sqlite3_open(QFile::encodeName(gone).constData(), &db), SQLITE_OK);
        EXPECT_EQ(sqlite3_exec(db,
                               "UPDATE \"PrintInfo\" SET \"PrinterName\" = 'Deleted Zebra', "
                               "\"PrinterLoc\" = 'socket://printers.invalid:9100'",
                               nullptr, nullptr, nullptr),
                  SQLITE_OK)
            << sqlite3_errmsg(db);
        sqlite3_close(db);
    }

    const QString worked = dir.filePath(QStringLiteral("Worked.lab"));
    ASSERT_EQ(DemoLabel::Write(worked), QString());
    auto s = StartMDI::Main({"-Q", product, worked}, runningOptions());
    ASSERT_TRUE(listening(s.get()));
    const QStringList usersLabels{product, worked};
    ASSERT_EQ(openLabels(*s), usersLabels);
    QPointer<frmChild> users = qobject_cast<frmChild*>(s->main->MdiArea()->subWindowList().first());
    // The user works in the first label, its window not maximised.
    s->main->MdiArea()->setActiveSubWindow(users);
    users->showNormal();
    for (int i = 0; i < 10; ++i)
        QCoreApplication::processEvents();
    ASSERT_TRUE(users && users->LabelLocal());
    users->LabelLocal()->SetDirty(true);
    ASSERT_TRUE(users->AmIDirty());

    struct Case {
        const char* what;
        QString label;
        int exitCode;
        bool printed;
        const char* said;   // on the second start's error output
    };
    const Case cases[] = {
        {"a plain label", plain, 0, true, ""},
        {"a label that prompts on every label", prompted, 1, false,
         "The label asks for values on every label at print time; a print from the command line cannot ask for "
         "them"},
        {"a label whose printer is gone", gone, 1, false,
         "The referenced printer is not currently available. (Printer, Location) (Deleted Zebra, "
         "socket://printers.invalid:9100)"},
        {"the label the user has open", product, 1, false, "Label file is already opened by this application."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const QFileInfo fi(c.label);
        const QString pdf = fi.absoluteDir().filePath(fi.completeBaseName() + QStringLiteral(".pdf"));
        QProcess second;
        startLater(second, {c.label, QStringLiteral("-P"), QStringLiteral("-L"), QStringLiteral("3"),
                                          QStringLiteral("-C"), QStringLiteral("1")});
        ASSERT_TRUE(second.waitForStarted(10000));
        ASSERT_TRUE(TestEnv::WaitFor([&] { return second.state() == QProcess::NotRunning; }, 60000))
            << "the second start still waits";
        EXPECT_EQ(second.exitStatus(), QProcess::NormalExit);
        const QString err = QString::fromUtf8(second.readAllStandardError());
        EXPECT_EQ(second.exitCode(), c.exitCode) << err.toStdString();
        if (*c.said) {
            EXPECT_TRUE(err.contains(QString::fromUtf8(c.said))) << err.toStdString();
        }
        EXPECT_EQ(QFile::exists(pdf), c.printed);
        for (int i = 0; i < 10; ++i)
            QCoreApplication::processEvents();
        EXPECT_EQ(openLabels(*s), usersLabels);
        ASSERT_TRUE(users) << "the user's label was closed";
        EXPECT_EQ(s->main->MdiArea()->activeSubWindow(), users.data()) << "another label came to the front";
        EXPECT_FALSE(users->isMaximized());
        EXPECT_TRUE(users->AmIDirty());
        QStringList asked;
        for (const DialogQuestion& q : dialogs.Questions())
            asked << q.text;
        EXPECT_TRUE(asked.isEmpty()) << asked.join(u'|').toStdString();
    }
    users->LabelLocal()->SetDirty(false);
    endRunning(s);
}
}
