// The program itself (vtrn32) on the test display: its main window, title and icon as the
// window manager gets them.

#include "print/DemoLabel.h"
#include "tests/gui/LiveDisplay.h"

#include <QCryptographicHash>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {
QByteArray hashOf(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return QCryptographicHash::hash(f.readAll(), QCryptographicHash::Sha256);
}

// A later start of the program in the running one's data folder and on its display.
void startLater(QProcess& p, LiveProgram& running, const QStringList& args)
{
    p.setProcessEnvironment(running.Process().processEnvironment());
    p.start(running.Process().program(), args);
}

TEST(ProgramOnDisplay, ShowsItsWindowWithItsOwnIconAndATidyTitle)
{
    REQUIRE_TEST_DISPLAY();
    QTemporaryDir dir;
    const QString label = dir.filePath(QStringLiteral("shown.lab"));
    ASSERT_EQ(DemoLabel::Write(label), QString());
    LiveProgram program({QStringLiteral("-Q"), label});
    const QString id = program.WaitForWindow(QStringLiteral("Veltrane"));
    ASSERT_FALSE(id.isEmpty()) << "no window";
    LiveDisplay::Settle(1500);
    const QString title = LiveProgram::WindowName(id);
    EXPECT_TRUE(title.startsWith(QStringLiteral("Pellucor Veltrane"))) << title.toStdString();
    EXPECT_FALSE(title.contains(QStringLiteral("  "))) << title.toStdString();
    // The icon the window manager shows: ours, in several sizes.
    const QString icon = QString::fromUtf8(
        LiveDisplay::Run(QStringLiteral("xprop"), {QStringLiteral("-id"), id, QStringLiteral("_NET_WM_ICON")}));
    EXPECT_TRUE(icon.contains(QStringLiteral("Icon (16 x 16)"))) << icon.left(200).toStdString();
    EXPECT_TRUE(icon.contains(QStringLiteral("Icon (128 x 128)"))) << icon.left(200).toStdString();
}

// File > New answered "No" from the keyboard: the new label comes to the front and stays there
// after the question has closed and handed the focus back.
TEST(ProgramOnDisplay, ANewLabelComesToTheFrontAfterFileNewsQuestion)
{
    REQUIRE_TEST_DISPLAY();
    QTemporaryDir dir;
    const QString label = dir.filePath(QStringLiteral("first.lab"));
    ASSERT_EQ(DemoLabel::Write(label), QString());
    LiveProgram program({QStringLiteral("-Q"), label});
    const QString id = program.WaitForWindow(QStringLiteral("first.lab"));
    ASSERT_FALSE(id.isEmpty()) << "no window";
    // The menu opens on Alt+F before the program reads the N that follows.
    ASSERT_TRUE(program.Keys(QStringLiteral("first.lab"), {QStringLiteral("alt+f"), QStringLiteral("n")}));
    ASSERT_FALSE(program.WaitForWindow(QStringLiteral("Create New Label")).isEmpty()) << "no question";
    ASSERT_TRUE(program.Keys(QStringLiteral("Create New Label"), {QStringLiteral("alt+n")}));
    const auto front = [&] { return !LiveProgram::WindowName(id).contains(QStringLiteral("first.lab")); };
    EXPECT_TRUE(LiveDisplay::WaitFor(front, 15000)) << LiveProgram::WindowName(id).toStdString();
    LiveDisplay::Settle(1500);
    EXPECT_TRUE(front()) << LiveProgram::WindowName(id).toStdString();
}

// A print handed over by a later start while the running program shows a window of its own
// (About, left open by the user over a label): the later start ends with status 1 and a message
// naming the window, nothing is printed, then or once the window closes, and the user's window
// and label stay as they were. The same print handed over once the window has closed is printed.
TEST(ProgramOnDisplay, APrintHandedOverWhileAWindowIsLeftOpenFailsItsSenderAndPrintsNothing)
{
    REQUIRE_TEST_DISPLAY();
    QTemporaryDir dir;
    const QString label = dir.filePath(QStringLiteral("held.lab"));
    ASSERT_EQ(DemoLabel::Write(label), QString());
    const QByteArray before = hashOf(label);
    const QString job = dir.filePath(QStringLiteral("job.lab"));
    ASSERT_EQ(DemoLabel::Write(job), QString());
    const QString pdf = dir.filePath(QStringLiteral("job.pdf"));
    LiveProgram program({QStringLiteral("-Q"), label});
    ASSERT_FALSE(program.WaitForWindow(QStringLiteral("held.lab")).isEmpty()) << "no window";
    ASSERT_TRUE(program.Keys(QStringLiteral("held.lab"), {QStringLiteral("alt+h"), QStringLiteral("a")}));
    const QString about = program.WaitForWindow(QStringLiteral("About"));
    ASSERT_FALSE(about.isEmpty()) << "no About window";
    const QString aboutTitle = LiveProgram::WindowName(about);

    QProcess second;
    startLater(second, program, {job, QStringLiteral("-P"), QStringLiteral("-L"), QStringLiteral("2")});
    ASSERT_TRUE(second.waitForStarted(10000));
    // The running program gives the print up after a minute of the window being open.
    const bool ended = LiveDisplay::WaitFor([&] { return second.state() == QProcess::NotRunning; }, 150000);
    if (!ended) {
        second.kill();
        second.waitForFinished(5000);
    }
    ASSERT_TRUE(ended) << "the later start still waits";
    const QString err = QString::fromUtf8(second.readAllStandardError());
    EXPECT_EQ(second.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(second.exitCode(), 1) << err.toStdString();
    EXPECT_TRUE(err.contains(QStringLiteral("Veltrane is busy: the window \"%1\" is open in the running program and "
                                            "kept this print command line waiting for 60 seconds. Nothing was printed; "
                                            "close that window and print again.")
                                 .arg(aboutTitle)))
        << err.toStdString();
    EXPECT_FALSE(QFile::exists(pdf));
    // The window the user left open is still up, over the label.
    EXPECT_FALSE(program.Windows(QStringLiteral("About")).isEmpty());

    ASSERT_TRUE(program.Keys(QStringLiteral("About"), {QStringLiteral("Escape")}));
    ASSERT_TRUE(LiveDisplay::WaitFor([&] { return program.Windows(QStringLiteral("About")).isEmpty(); }, 15000));
    LiveDisplay::Settle(1500);
    EXPECT_FALSE(QFile::exists(pdf)) << "the print given up ran once the window closed";
    EXPECT_FALSE(program.Windows(QStringLiteral("held.lab")).isEmpty());
    EXPECT_EQ(hashOf(label), before);

    // With the window closed the same print goes through.
    QProcess third;
    startLater(third, program, {job, QStringLiteral("-P"), QStringLiteral("-L"), QStringLiteral("2")});
    ASSERT_TRUE(third.waitForStarted(10000));
    const bool printed = LiveDisplay::WaitFor([&] { return third.state() == QProcess::NotRunning; }, 60000);
    if (!printed) {
        third.kill();
        third.waitForFinished(5000);
    }
    ASSERT_TRUE(printed) << "the later start still waits";
    EXPECT_EQ(third.exitCode(), 0) << third.readAllStandardError().toStdString();
    EXPECT_TRUE(QFile::exists(pdf));
    EXPECT_EQ(hashOf(label), before);
}

// The program started traced and closed from its File menu: the trace ends with the unload
// banner, then the live printer objects counted before and after the program-wide objects are
// released (the open label's printer and the stand-alone one, each with its two drivers; none at
// the end).
TEST(ProgramOnDisplay, ExitTracesTheUnloadBannerAndTheLivePrinterObjects)
{
    REQUIRE_TEST_DISPLAY();
    QTemporaryDir dir;
    const QString label = dir.filePath(QStringLiteral("traced.lab"));
    ASSERT_EQ(DemoLabel::Write(label), QString());
    LiveProgram program({QStringLiteral("-T"), QStringLiteral("-Q"), label});
    ASSERT_FALSE(program.WaitForWindow(QStringLiteral("traced.lab")).isEmpty()) << "no window";
    ASSERT_TRUE(program.Keys(QStringLiteral("traced.lab"), {QStringLiteral("alt+f"), QStringLiteral("x")}));
    ASSERT_TRUE(LiveDisplay::WaitFor([&] { return program.Process().state() == QProcess::NotRunning; }, 30000))
        << "the program did not end";
    EXPECT_EQ(program.Process().exitCode(), 0);
    QString log;
    for (QDirIterator it(program.Home(), {QStringLiteral("LOG.001")}, QDir::Files, QDirIterator::Subdirectories);
         it.hasNext();)
        log = it.next();
    ASSERT_FALSE(log.isEmpty()) << "no trace log in " << program.Home().toStdString();
    QFile f(log);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(f.readAll());
    // Each line after its time stamp.
    QStringList lines;
    for (const QString& l : text.split(u'\n')) {
        const qsizetype at = l.indexOf(QStringLiteral(" - "));
        lines << (at < 0 ? l : l.mid(at + 3)).trimmed();
    }
    const QString m = QStringLiteral("modMainMDICommon::");
    const QString dashes(34, u'-');
    const QString unloading = QStringLiteral("UNLOADING >> UNLOADING >> UNLOADING");
    QStringList banner;
    for (const QString& line : {dashes, QStringLiteral("mdicom_MDIForm_Unload()"), QString(), unloading, unloading,
                                QString(), dashes})
        banner << m + line;
    const qsizetype first = lines.indexOf(banner.first());
    ASSERT_GE(first, 0) << text.right(3000).toStdString();
    EXPECT_EQ(lines.mid(first, 7), banner);
    static const QRegularExpression entry(QStringLiteral(
        "modMainMDICommon::mdicom_MDIForm_Unload\\(\\) EXIT (BEGIN|END)\\r\\n"
        "classEPL count = (\\d+)\\r\\nclassZPL count = (\\d+)\\r\\nclassPtrMDI count = (\\d+)"));
    QStringList counts;
    for (auto it = entry.globalMatch(text); it.hasNext();) {
        const QRegularExpressionMatch k = it.next();
        counts << QStringLiteral("%1 %2 %3 %4").arg(k.captured(1), k.captured(2), k.captured(3), k.captured(4));
    }
    EXPECT_EQ(counts, (QStringList{"BEGIN 2 2 2", "END 0 0 0"})) << text.right(3000).toStdString();
    EXPECT_EQ(lines.value(first + 7), m + QStringLiteral("mdicom_MDIForm_Unload() EXIT BEGIN"));
}
}
