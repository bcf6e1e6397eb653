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

namespace {

QProcessEnvironment envFor(const QString& home)
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("VELTRANE_HOME"), home);
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    return env;
}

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

QString readLog(const QString& home)
{
    QFile f(home + QStringLiteral("/LOG.001"));
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}

TEST(SingleInstance, ASecondStartHandsItsCommandLineToTheFirstAndEnds)
{
    if (!QFile::exists(TestEnv::Program()))
        GTEST_SKIP() << "vtrn32 not built";
    QTemporaryDir home;
    ASSERT_TRUE(home.isValid());
    const QString name = InstanceChannel::ServerNameFor(QDir(home.path()).absolutePath());

    QProcess first;
    first.setProcessEnvironment(envFor(home.path()));
    first.start(TestEnv::Program(), {"-T", "-Q"});
    ASSERT_TRUE(first.waitForStarted(10000));
    ASSERT_TRUE(waitFor([&] { return InstanceChannel::IsAnotherInstanceRunning(name); }, 20000));

    QProcess second;
    second.setProcessEnvironment(envFor(home.path()));
    second.start(TestEnv::Program(), {"-Q", "-V", "two words"});
    ASSERT_TRUE(second.waitForFinished(20000));
    EXPECT_EQ(second.exitCode(), 0);
    EXPECT_EQ(first.state(), QProcess::Running);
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
    ASSERT_EQ(DemoLabel::Write(lab), QString());
    const QString name = InstanceChannel::ServerNameFor(QDir(home.path()).absolutePath());

    QProcess first;
    first.setProcessEnvironment(envFor(home.path()));
    first.start(TestEnv::Program(), {lab, "-P", "-L", "1"});
    ASSERT_TRUE(first.waitForStarted(10000));
    EXPECT_TRUE(waitFor([&] { return readLog(home.path()).contains("unloading frmMain.ActiveForm"); }, 120000))
        << readLog(home.path()).toStdString();
    const QString log = readLog(home.path());
    EXPECT_TRUE(log.contains("ParseCommandLine() CmdLine Printing ended, status=0")) << log.toStdString();
    EXPECT_TRUE(log.contains("StartMDI::Sub Main() [bAmIPrinting=True] unloading frmMain.ActiveForm"));
    EXPECT_TRUE(QFile::exists(home.filePath(QStringLiteral("Demo.pdf"))));
    ASSERT_TRUE(waitFor([&] { return InstanceChannel::IsAnotherInstanceRunning(name); }, 20000));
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
}
