// The printing windows on the X display: File > Print with real keys prints to a queue of the
// test scheduler, whose device receives the job; screenshots of the dialogs go to the build
// folder for a look.

#include "app/DesignSurface.h"
#include "app/frmChild.h"
#include "app/frmMain.h"
#include "core/ProgramObjects.h"
#include "model/classLabel.h"
#include "print/DemoLabel.h"
#include "print/classPrinterMDI.h"
#include "print/ui/frmPreview.h"
#include "printers/CupsQueues.h"
#include "printers/PrinterObjects.h"
#include "printers/classPBoss.h"
#include "tests/gui/LiveSession.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDialog>
#include <QFile>
#include <QHostAddress>
#include <QLineEdit>
#include <QProcess>
#include <QRegularExpression>
#include <QAction>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

QString cupsServer() { return qEnvironmentVariable("VELTRANE_TEST_CUPS_SERVER"); }

QString run(const QString& program, const QStringList& args, int* rc = nullptr)
{
    QProcess p;
    p.setProcessChannelMode(QProcess::MergedChannels);
    p.start(program, args);
    p.waitForFinished(20000);
    if (rc)
        *rc = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    return QString::fromLocal8Bit(p.readAll());
}

class PrintWindows : public LiveSession {
protected:
    QString queue;
    QString oldServer = CupsQueues::Server();
    void TearDown() override
    {
        LiveSession::TearDown();
        if (!queue.isEmpty())
            run(QStringLiteral("lpadmin"), {QStringLiteral("-h"), cupsServer(), QStringLiteral("-x"), queue});
        CupsQueues::SetServer(oldServer);
    }
    // The visible dialog of this name.
    static QDialog* dialog(const char* name)
    {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->isVisible() && w->objectName() == QLatin1String(name))
                return qobject_cast<QDialog*>(w);
        return nullptr;
    }
    static void shoot(const QWidget* w, const char* file)
    {
        GrabWidget(w).save(QStringLiteral(VELTRANE_BINARY_DIR "/screenshot-%1.png").arg(QString::fromLatin1(file)));
    }
};

TEST_F(PrintWindows, FilePrintWithTwoCopiesReachesTheQueue)
{
    if (cupsServer().isEmpty()) {
        if (qEnvironmentVariableIsSet("VELTRANE_REQUIRE_TEST_CUPS"))
            FAIL() << "no test CUPS scheduler";
        GTEST_SKIP() << "no test CUPS scheduler";
    }
    CupsQueues::SetServer(cupsServer());
    QTcpServer device;
    ASSERT_TRUE(device.listen(QHostAddress::LocalHost, 0));
    const QString uri = QStringLiteral("socket://127.0.0.1:%1").arg(device.serverPort());
    queue = QStringLiteral("vt_gui_%1").arg(QCoreApplication::applicationPid());
    int rc = -1;
    const QString out = run(QStringLiteral("lpadmin"), {"-h", cupsServer(), "-p", queue, "-v", uri, "-E", "-P",
                                                        QStringLiteral(VELTRANE_SOURCE_DIR "/tests/fixtures/print/office.ppd")},
                            &rc);
    ASSERT_EQ(rc, 0) << out.toStdString();

    const QString lab = Folder() + QStringLiteral("/print.lab");
    QFile::remove(lab);
    ASSERT_EQ(DemoLabel::Write(lab), QString());
    Start({lab});
    ASSERT_NE(Child(), nullptr);
    classPBoss* boss = ProgramObjects::PBoss();
    ASSERT_NE(boss, nullptr);
    QString name = queue, port = uri;
    classPrinterMDI* tmpl = boss->GetAPrinter(name, port);
    ASSERT_NE(tmpl, nullptr);
    CurrentDocument::Printer()->EquateMeTo(*tmpl);
    CurrentDocument::Label()->SetFilePrint_NumLabs(3);
    CurrentDocument::Label()->SetFilePrint_Opt(0);

    // The Print dialog: the copies box takes 2 (alt+m), Enter prints.
    QDialog* seen = nullptr;
    auto keys = LiveDisplay::WhenAnotherWindowIsActive(
        Main().winId(), QStringLiteral("sleep 0.5; xdotool key --delay 100 alt+m ctrl+a 2 Tab; sleep 0.8; xdotool key Return; "
                       // the questions before the job (margins, fonts) take their default answer
                       "for i in 1 2 3; do sleep 1.5; a=$(xdotool getactivewindow); "
                       "[ \"$a\" != %1 ] && xdotool key Return; done; true")
            .arg(Main().winId()));
    QTimer::singleShot(1000, [&] {
        if ((seen = dialog("frmPrint1")))
            shoot(seen, "frmPrint1");
    });
    Child()->picDraw->setFocus();
    LiveDisplay::Keys({QStringLiteral("ctrl+p")});
    ASSERT_TRUE(LiveDisplay::WaitFor([&] { return keys->state() == QProcess::NotRunning; }, 30000));
    LiveDisplay::Settle(500);
    EXPECT_EQ(CurrentDocument::Label()->GetFilePrint_LabMult(3), 2) << "the copies typed in the dialog";

    ASSERT_TRUE(LiveDisplay::WaitFor([&] { return device.hasPendingConnections(); }, 120000))
        << "the job did not reach the device";
    QTcpSocket* s = device.nextPendingConnection();
    QByteArray data;
    LiveDisplay::WaitFor([&] {
        data += s->readAll();
        return s->state() != QAbstractSocket::ConnectedState;
    }, 60000);
    data += s->readAll();
    ASSERT_TRUE(data.startsWith("%PDF")) << data.left(40).toStdString();
    const QString pdf = Folder() + QStringLiteral("/job.pdf");
    QFile f(pdf);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(data);
    f.close();
    // Three labels; the queue makes the copies (or the program draws them: then each twice).
    const QString text = run(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")});
    EXPECT_GE(text.count(QStringLiteral("100001")), 1) << text.toStdString();
    EXPECT_GE(text.count(QStringLiteral("100003")), 1) << text.toStdString();
    EXPECT_EQ(text.count(QStringLiteral("100004")), 0) << text.toStdString();
}


// File > Print Preview with real keys: the Print dialog in preview mode, the preview's pages, and
// its Print, which writes the job beside the label file.
TEST_F(PrintWindows, PreviewShowsThePagesAndPrints)
{
    const QString lab = Folder() + QStringLiteral("/preview.lab");
    const QString pdf = Folder() + QStringLiteral("/preview.pdf");
    QFile::remove(lab);
    QFile::remove(pdf);
    ASSERT_EQ(DemoLabel::Write(lab), QString());
    Start({lab});
    ASSERT_NE(Child(), nullptr);
    CurrentDocument::Label()->SetFilePrint_NumLabs(40);
    CurrentDocument::Label()->SetFilePrint_Opt(0);
    int32_t lastPage = -1, shownPage = -1;
    QTimer watch;
    watch.setInterval(200);
    QObject::connect(&watch, &QTimer::timeout, [&] {
        if (QDialog* d = dialog("frmPrint1"); d && !QFile::exists(Folder() + QStringLiteral("/shot1")))
            QFile(Folder() + QStringLiteral("/shot1")).open(QIODevice::WriteOnly), shoot(d, "frmPrint1-preview");
        if (auto* p = qobject_cast<frmPreview*>(dialog("frmPreview"))) {
            lastPage = p->LastPageZB();
            if (p->CurrentPageZB() == 1 && shownPage != 1 && !p->PageImage().isNull())
                shoot(p, "frmPreview");
            shownPage = p->CurrentPageZB();
        }
    });
    watch.start();
    auto keys = LiveDisplay::WhenAnotherWindowIsActive(
        Main().winId(),
        QStringLiteral("sleep 0.8; xdotool key Return; sleep 3; xdotool key Next; sleep 2.5; xdotool key alt+p; "
                       "for i in 1 2 3; do sleep 1.5; a=$(xdotool getactivewindow); "
                       "[ \"$a\" != %1 ] && xdotool key Return; done; true")
            .arg(Main().winId()));
    QAction* a = Child()->MenuItem(QStringLiteral("mnuFilePrintPreview"));
    ASSERT_NE(a, nullptr);
    QTimer::singleShot(0, a, &QAction::trigger);
    ASSERT_TRUE(LiveDisplay::WaitFor([&] { return keys->state() == QProcess::NotRunning; }, 40000));
    LiveDisplay::WaitFor([&] { return QFile::exists(pdf); }, 20000);
    watch.stop();
    EXPECT_EQ(lastPage, 1) << "40 labels: two sheets";
    EXPECT_EQ(shownPage, 1) << "Page Down showed the second page";
    ASSERT_TRUE(QFile::exists(pdf));
    EXPECT_TRUE(run(QStringLiteral("pdfinfo"), {pdf}).contains(QRegularExpression(QStringLiteral("Pages:\\s+2"))));
}
}
