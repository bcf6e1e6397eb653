// Two real processes: a later start hands its command line to the running one and ends.

#include "core/InstanceChannel.h"
#include "print/DemoLabel.h"
#include "tests/common/TestEnv.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>
#include <gtest/gtest.h>
#include <sqlite3.h>

namespace {

// The home folder keeps a test apart from other running copies: the channel's name is made from
// it, so only processes with the same home find each other. The offscreen platform lets them run
// without a display.
QProcessEnvironment envFor(const QString& home)
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("VELTRANE_HOME"), home);
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    return env;
}

// Tests the condition before looking at the clock, so one that already holds returns at once.
// After that it tries again every 50 ms. It sleeps without running an event loop, which suits
// conditions that depend on other processes.
bool waitFor(const std::function<bool()>& cond, int ms)
{
    QElapsedTimer t;
    t.start();
    while (!cond()) {
        if (t.elapsed() > ms)
            return false;
        QThread::msleep(50);
    }
    return true;
}

// The running program on the test display when there is one.
QProcessEnvironment displayEnvFor(const QString& home)
{
    QProcessEnvironment env = envFor(home);
    if (!qEnvironmentVariableIsEmpty("VELTRANE_TEST_DISPLAY")) {
        // Replaces the offscreen platform that envFor() has set. A variable that is present but
        // empty counts as no display.
        env.insert(QStringLiteral("DISPLAY"), qEnvironmentVariable("VELTRANE_TEST_DISPLAY"));
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    }
    return env;
}

// Gives an empty text while the log does not exist yet, so it can be polled from the moment a
// process is started.
QString readLog(const QString& home)
{
    QFile f(home + QStringLiteral("/LOG.001"));
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}

// Three processes share one home: the first stays, the second passes on its arguments and ends,
// the third asks the first to close. Exit codes show how each one ended, and the log shows what
// the first one received.
TEST(SingleInstance, ASecondStartHandsItsCommandLineToTheFirstAndEnds)
{
    if (!QFile::exists(TestEnv::Program()))
        GTEST_SKIP() << "vtrn32 not built";
    QTemporaryDir home;
    ASSERT_TRUE(home.isValid());
    // Has to be made from the same absolute path as the program's home, or the test would ask on a
    // channel nobody listens to.
    const QString name = InstanceChannel::ServerNameFor(QDir(home.path()).absolutePath());

    QProcess first;
    first.setProcessEnvironment(envFor(home.path()));
    first.start(TestEnv::Program(), {"-T", "-Q"});
    ASSERT_TRUE(first.waitForStarted(10000));
    // A started process is not yet one that listens. If the second were launched before the
    // channel answers, it would become the running program itself instead of handing over.
    ASSERT_TRUE(waitFor([&] { return InstanceChannel::IsAnotherInstanceRunning(name); }, 20000));

    QProcess second;
    second.setProcessEnvironment(envFor(home.path()));
    // The last argument contains a space. The log must show it in quotes, as -Q -V "two words",
    // which proves that it arrived as one argument and was not split.
    second.start(TestEnv::Program(), {"-Q", "-V", "two words"});
    ASSERT_TRUE(second.waitForFinished(20000));
    EXPECT_EQ(second.exitCode(), 0);
    EXPECT_EQ(first.state(), QProcess::Running);
    // Polled and not read once, because the first process may write this line after the second has
    // already ended.
    EXPECT_TRUE(waitFor([&] { return readLog(home.path()).contains("StartMDI::LaunchThisCommand(-Q -V \"two words\")"); },
                        10000))
        << readLog(home.path()).toStdString();

    // "-U" alone from a later start closes the running one.
    QProcess third;
    third.setProcessEnvironment(envFor(home.path()));
    third.start(TestEnv::Program(), {"-U"});
    ASSERT_TRUE(third.waitForFinished(20000));
    EXPECT_TRUE(first.waitForFinished(20000));
    EXPECT_EQ(first.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(first.exitCode(), 0);
    // Reached with a live process only when closing it failed. It is ended here so that it does
    // not keep running on a folder about to be removed.
    if (first.state() != QProcess::NotRunning)
        first.kill();
}

// A print without "-U" leaves the program running once its job is done: the printed window is
// closed, and a later start's "-U" closes the program.
TEST(SingleInstance, APrintWithoutUnloadKeepsTheProgramForLaterCommands)
{
    if (!QFile::exists(TestEnv::Program()))
        GTEST_SKIP() << "vtrn32 not built";
    QTemporaryDir home;
    ASSERT_TRUE(home.isValid());
    const QString lab = home.filePath(QStringLiteral("Demo.lab"));
    // Write() returns an error text, so an empty one means the label was written.
    ASSERT_EQ(DemoLabel::Write(lab), QString());
    const QString name = InstanceChannel::ServerNameFor(QDir(home.path()).absolutePath());

    QProcess first;
    first.setProcessEnvironment(envFor(home.path()));
    first.start(TestEnv::Program(), {lab, "-P", "-L", "1"});
    ASSERT_TRUE(first.waitForStarted(10000));
    // The limit is longer than elsewhere because it spans start-up and a whole print job. This
    // line is the sign that the job is over, so the log is read again only afterwards.
    EXPECT_TRUE(waitFor([&] { return readLog(home.path()).contains("unloading frmMain.ActiveForm"); }, 120000))
        << readLog(home.path()).toStdString();
    const QString log = readLog(home.path());
    EXPECT_TRUE(log.contains("ParseCommandLine() CmdLine Printing ended, status=0")) << log.toStdString();
    EXPECT_TRUE(log.contains("StartMDI::Sub Main() [bAmIPrinting=True] unloading frmMain.ActiveForm"));
    EXPECT_TRUE(QFile::exists(home.filePath(QStringLiteral("Demo.pdf"))));
    ASSERT_TRUE(waitFor([&] { return InstanceChannel::IsAnotherInstanceRunning(name); }, 20000));
    // A program that is about to end by mistake gets half a second to do so. Without the pause the
    // check below could pass just before the exit.
    QThread::msleep(500);
    EXPECT_EQ(first.state(), QProcess::Running) << "the print ended the program";

    QProcess closer;
    closer.setProcessEnvironment(envFor(home.path()));
    closer.start(TestEnv::Program(), {"-U"});
    ASSERT_TRUE(closer.waitForFinished(20000));
    EXPECT_TRUE(first.waitForFinished(20000));
    EXPECT_EQ(first.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(first.exitCode(), 0);
    if (first.state() != QProcess::NotRunning)
        first.kill();
}

// A print handed over while the program has a label open runs as the same command alone: the
// question about the layout's margins takes its default answer in the trace, no window waits
// for a click, and the later start ends with the job's status.
TEST(SingleInstance, AHandedOverPrintAnswersItsQuestionsAsItWouldAlone)
{
    if (!QFile::exists(TestEnv::Program()))
        GTEST_SKIP() << "vtrn32 not built";
    QTemporaryDir home;
    ASSERT_TRUE(home.isValid());
    const QString open = home.filePath(QStringLiteral("Open.lab"));
    ASSERT_EQ(DemoLabel::Write(open), QString());
    const QString other = home.filePath(QStringLiteral("other.lab"));
    ASSERT_EQ(DemoLabel::Write(other), QString());
    {
        // Three labels across no longer fit the page's width.
        sqlite3* db = nullptr;
        ASSERT_EQ(sqlite3_open(QFile::encodeName(other).constData(), &db), SQLITE_OK);
        // There is no WHERE, so every layout row gets the wide margin. The database is closed
        // before any process starts and opens the file.
        EXPECT_EQ(sqlite3_exec(db, "UPDATE \"PageLayout\" SET \"MarginLeft\" = 1.5", nullptr, nullptr, nullptr), SQLITE_OK)
            << sqlite3_errmsg(db);
        sqlite3_close(db);
    }
    // One argument list for both runs, so a difference between them can only come from the
    // handover.
    const QStringList job{other, "-P", "-L", "3", "-C", "1", "-U"};
    const QString pdf = home.filePath(QStringLiteral("other.pdf"));

    // This run sets the standard. It comes first, while no program is running in this home, so it
    // does the whole job itself, and its exit code and output are what the handed-over run is
    // compared with.
    QProcess alone;
    alone.setProcessEnvironment(envFor(home.path()));
    alone.start(TestEnv::Program(), job);
    ASSERT_TRUE(alone.waitForFinished(TestEnv::HangLimitMs(30000)));
    const QString aloneErr = QString::fromUtf8(alone.readAllStandardError());
    ASSERT_TRUE(aloneErr.contains(QStringLiteral("Unattended: Printing -Invalid Layout Margins"))) << aloneErr.toStdString();
    // Whether a PDF results is noted and not taken for granted. The file is then deleted, so that
    // one found later can only come from the second run.
    const bool bPrintedAlone = QFile::exists(pdf);
    QFile::remove(pdf);

    const QString name = InstanceChannel::ServerNameFor(QDir(home.path()).absolutePath());
    QProcess first;
    first.setProcessEnvironment(displayEnvFor(home.path()));
    first.start(TestEnv::Program(), {"-T", open});
    ASSERT_TRUE(first.waitForStarted(10000));
    ASSERT_TRUE(waitFor([&] { return InstanceChannel::IsAnotherInstanceRunning(name); }, 20000));

    QProcess second;
    second.setProcessEnvironment(envFor(home.path()));
    second.start(TestEnv::Program(), job);
    // The outcome is kept in a variable, so that a process stuck on a question is killed and
    // reported as a failure instead of blocking the test. The exit code is compared only if it
    // ended by itself.
    const bool ended = second.waitForFinished(TestEnv::HangLimitMs(30000));
    if (!ended)
        second.kill();
    EXPECT_TRUE(ended) << "the later start waits for a person";
    if (ended) {
        EXPECT_EQ(second.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(second.exitCode(), alone.exitCode()) << second.readAllStandardError().toStdString();
        EXPECT_EQ(QFile::exists(pdf), bPrintedAlone);
    }
    const QString log = readLog(home.path());
    // Run alone, the answer appears on the process's own standard error. After a handover the
    // first process does the printing, so it is looked for in the log.
    EXPECT_TRUE(log.contains(QStringLiteral("Unattended: Printing -Invalid Layout Margins"))) << log.toStdString();

    QProcess closer;
    closer.setProcessEnvironment(envFor(home.path()));
    closer.start(TestEnv::Program(), {"-U"});
    closer.waitForFinished(20000);
    if (!first.waitForFinished(20000))
        first.kill();
    // After a kill() the process still needs a moment to end. Waiting here lets it go before the
    // temporary home is removed.
    first.waitForFinished(5000);
}
}
