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
#include <QElapsedTimer>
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
#include <functional>
#include <memory>
#include <vector>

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

// Answers the program's modal windows with real keys as they come up. Every 200 ms, when a
// modal window is the active one and no key went out for a while, `next` gives the keys for it
// (none: wait). After the deadline every modal window is closed, so a key that got lost fails
// the test instead of leaving it waiting in a dialog's loop.
class ModalKeys {
public:
    using Next = std::function<QStringList(QWidget* modal)>;
    explicit ModalKeys(Next next, int deadlineMs = 90000) : m_next(std::move(next)), m_deadlineMs(deadlineMs)
    {
        m_all.start();
        m_sinceKey.start();
        m_timer.setInterval(200);
        QObject::connect(&m_timer, &QTimer::timeout, [this] { tick(); });
        m_timer.start();
    }
    bool TimedOut() const { return m_timedOut; }
    // Closes what is still open (the test is over).
    void CloseAll()
    {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->isVisible() && w->isModal())
                if (auto* d = qobject_cast<QDialog*>(w))
                    d->reject();
    }

private:
    void tick()
    {
        if (m_all.elapsed() > m_deadlineMs) {
            m_timedOut = true;
            CloseAll();
            return;
        }
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal || !modal->isActiveWindow() || m_sinceKey.elapsed() < 800)
            return;
        const QStringList keys = m_next(modal);
        if (keys.isEmpty())
            return;
        m_keys.push_back(LiveDisplay::Start(QStringLiteral("xdotool"),
                                            QStringList{QStringLiteral("key"), QStringLiteral("--delay"), QStringLiteral("100")} +
                                                keys));
        m_sinceKey.restart();
    }
    Next m_next;
    int m_deadlineMs;
    bool m_timedOut = false;
    QElapsedTimer m_all, m_sinceKey;
    QTimer m_timer;
    std::vector<std::shared_ptr<QProcess>> m_keys;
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

    // The Print dialog: the copies box takes 2 (alt+m), Enter prints; the questions before the
    // job (margins, fonts) take their default answer.
    bool typed = false, printed = false;
    int answers = 0;
    ModalKeys keys([&](QWidget* modal) -> QStringList {
        if (modal->objectName() == QLatin1String("frmPrint1")) {
            if (!typed) {
                typed = true;
                shoot(modal, "frmPrint1");
                return {QStringLiteral("alt+m"), QStringLiteral("ctrl+a"), QStringLiteral("2"), QStringLiteral("Tab")};
            }
            printed = true;
            return {QStringLiteral("Return")};
        }
        if (printed && answers < 3) {
            ++answers;
            return {QStringLiteral("Return")};
        }
        return {};
    });
    Child()->picDraw->setFocus();
    LiveDisplay::Keys({QStringLiteral("ctrl+p")});
    ASSERT_TRUE(LiveDisplay::WaitFor([&] { return printed && !QApplication::activeModalWidget(); }, 100000))
        << "the Print dialog did not print";
    ASSERT_FALSE(keys.TimedOut());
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
    bool previewed = false, printing = false;
    int answers = 0;
    ModalKeys keys([&](QWidget* modal) -> QStringList {
        if (modal->objectName() == QLatin1String("frmPrint1") && !previewed) {
            shoot(modal, "frmPrint1-preview");
            return {QStringLiteral("Return")};
        }
        if (auto* p = qobject_cast<frmPreview*>(modal)) {
            previewed = true;
            lastPage = p->LastPageZB();
            shownPage = p->CurrentPageZB();
            if (p->PageImage().isNull() || printing)
                return {};
            if (shownPage == 0)
                return {QStringLiteral("Next")};
            shoot(p, "frmPreview");
            printing = true;
            return {QStringLiteral("alt+p")};
        }
        if (printing && answers < 3) {
            ++answers;
            return {QStringLiteral("Return")};
        }
        return {};
    });
    QAction* a = Child()->MenuItem(QStringLiteral("mnuFilePrintPreview"));
    ASSERT_NE(a, nullptr);
    QTimer::singleShot(0, a, &QAction::trigger);
    ASSERT_TRUE(LiveDisplay::WaitFor([&] { return printing && QFile::exists(pdf); }, 100000))
        << "the preview did not print";
    LiveDisplay::WaitFor([&] { return !QApplication::activeModalWidget(); }, 10000);
    keys.CloseAll();
    ASSERT_FALSE(keys.TimedOut());
    EXPECT_EQ(lastPage, 1) << "40 labels: two sheets";
    EXPECT_EQ(shownPage, 1) << "Page Down showed the second page";
    ASSERT_TRUE(QFile::exists(pdf));
    EXPECT_TRUE(run(QStringLiteral("pdfinfo"), {pdf}).contains(QRegularExpression(QStringLiteral("Pages:\\s+2"))));
}
}
