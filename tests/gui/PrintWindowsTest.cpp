// The printing windows on the X display: File > Print with real keys prints to a queue of the
// test scheduler, whose device receives the job; screenshots of the dialogs go to the build
// folder for a look.

#include "app/DesignSurface.h"
#include "app/frmChild.h"
#include "app/frmMain.h"
#include "core/ProgramObjects.h"
#include "data/classEDS.h"
#include "model/classLabel.h"
#include "print/DemoLabel.h"
#include "print/classPrinterMDI.h"
#include "model/classAtom.h"
#include "model/classAtomCol.h"
#include "print/ui/frmPageSetup.h"
#include "print/ui/frmPreview.h"
#include "print/ui/frmPrompt.h"
#include "platform/CupsQueues.h"
#include "printers/PrinterObjects.h"
#include "printers/classPBoss.h"
#include "printers/classNWPPBagList.h"
#include "platform/IniFile.h"
#include "platform/source/OdbcSource.h"
#include "tests/common/OdbcLabel.h"
#include "tests/gui/LiveSession.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QCoreApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QFile>
#include <QHostAddress>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QProcess>
#include <QRegularExpression>
#include <QAction>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>
#include <QToolBar>
#include <gtest/gtest.h>
#include <sqlite3.h>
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
    struct Previewed {
        int32_t lastPage = -1, shownPage = -1;
        QString caption;
    };
    static Previewed PreviewAndPrint(frmChild& child, const QString& pdf, const char* shot);
    // Adds the queue <prefix>_<process> of the test scheduler on uri with the driver of the
    // fixture ppd (removed at the end), starts the program on a new demo label (lab in the
    // session's folder) and gives the label that printer. Empty, or what failed.
    QString StartOnQueue(const QString& prefix, const QString& uri, const char* ppd, const QString& lab)
    {
        CupsQueues::SetServer(cupsServer());
        queue = QStringLiteral("%1_%2").arg(prefix).arg(QCoreApplication::applicationPid());
        int rc = -1;
        const QString out = run(QStringLiteral("lpadmin"),
                                {"-h", cupsServer(), "-p", queue, "-v", uri, "-E", "-P",
                                 QStringLiteral(VELTRANE_SOURCE_DIR "/tests/fixtures/print/") + QLatin1String(ppd)},
                                &rc);
        if (rc != 0)
            return QStringLiteral("lpadmin: ") + out;
        const QString path = Folder() + u'/' + lab;
        QFile::remove(path);
        if (const QString why = DemoLabel::Write(path); !why.isEmpty())
            return why;
        Start({path});
        classPBoss* boss = ProgramObjects::PBoss();
        if (!Child() || !boss)
            return QStringLiteral("no label window");
        QString name = queue, port = uri;
        classPrinterMDI* tmpl = boss->GetAPrinter(name, port);
        if (!tmpl)
            return QStringLiteral("the program does not have the queue ") + queue;
        CurrentDocument::Printer()->EquateMeTo(*tmpl);
        return {};
    }
};

// Fails (when the scheduler is required) or skips without the test scheduler.
#define REQUIRE_TEST_SCHEDULER()                                       \
    do {                                                               \
        if (cupsServer().isEmpty()) {                                  \
            if (qEnvironmentVariableIsSet("VELTRANE_REQUIRE_TEST_CUPS")) \
                FAIL() << "no test CUPS scheduler";                    \
            GTEST_SKIP() << "no test CUPS scheduler";                  \
        }                                                              \
    } while (0)

TEST_F(PrintWindows, FilePrintWithTwoCopiesReachesTheQueue)
{
    REQUIRE_TEST_SCHEDULER();
    QTcpServer device;
    ASSERT_TRUE(device.listen(QHostAddress::LocalHost, 0));
    const QString uri = QStringLiteral("socket://127.0.0.1:%1").arg(device.serverPort());
    ASSERT_EQ(StartOnQueue(QStringLiteral("vt_gui"), uri, "office.ppd", QStringLiteral("print.lab")), QString());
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

// Page Setup (F8) on a label printed by a PPD queue of the test scheduler: the paper box shows
// the driver's names of the papers, not the media keywords, and the borderless 4 x 6 in paper
// has no unprintable edge while A4 keeps the driver's.
TEST_F(PrintWindows, PageSetupShowsTheQueuesPaperNamesAndABorderlessPaperHasNoEdge)
{
    REQUIRE_TEST_SCHEDULER();
    const QString uri = QStringLiteral("socket://127.0.0.1:9");
    ASSERT_EQ(StartOnQueue(QStringLiteral("vt_gui_paper"), uri, "office.ppd", QStringLiteral("papers.lab")), QString());

    struct Edge {
        QString paper;
        float left = -1, top = -1, width = 0;
    };
    QStringList papers;
    std::vector<Edge> edges;
    bool done = false;
    QTimer poll;
    poll.setInterval(100);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        auto* d = qobject_cast<frmPageSetup*>(QApplication::activeModalWidget());
        if (done || !d || !d->isActiveWindow())
            return;
        done = true;
        LiveDisplay::Settle(400);
        for (int i = 0; i < d->cboPaperSize->count(); ++i)
            papers << d->cboPaperSize->itemText(i);
        // Each paper chosen in the box with the keys, from the top.
        d->cboPaperSize->setFocus();
        LiveDisplay::Keys({QStringLiteral("Home")});
        for (int i = 0; i < d->cboPaperSize->count(); ++i) {
            if (i > 0)
                LiveDisplay::Keys({QStringLiteral("Down")});
            LiveDisplay::Settle(300);
            const classPrinterMDI& p = *d->m_clsPrinterTmp;
            edges.push_back({d->cboPaperSize->currentText(), p.EMT_fOffsetLeft(), p.EMT_fOffsetTop(), p.EMT_fPrinterWidth()});
            if (d->cboPaperSize->currentText().contains(QLatin1String("4 x 6")))
                shoot(d, "frmPageSetup-borderless");
        }
        static_cast<QDialog*>(d)->reject();
    });
    poll.start();
    Child()->picDraw->setFocus();
    LiveDisplay::Keys({QStringLiteral("F8")});
    ASSERT_TRUE(LiveDisplay::WaitFor([&] { return done && !QApplication::activeModalWidget(); }, 30000));
    poll.stop();

    QStringList sorted = papers;
    sorted.sort();
    EXPECT_EQ(sorted, (QStringList{QStringLiteral("4 x 6 in"), QStringLiteral("A4"), QStringLiteral("US Legal"),
                                   QStringLiteral("US Letter")}))
        << papers.join(u'|').toStdString();
    ASSERT_EQ(edges.size(), std::size_t(papers.size()));
    for (const Edge& e : edges) {
        const bool borderless = e.paper == QLatin1String("4 x 6 in");
        EXPECT_NEAR(e.left, borderless ? 0.0 : 0.25, 0.01) << e.paper.toStdString();
        EXPECT_NEAR(e.top, borderless ? 0.0 : 0.5, 0.01) << e.paper.toStdString();
        if (borderless) {
            EXPECT_NEAR(e.width, 4.0, 0.01);
        }
    }
}

// Page Setup (F8) on a queue set up without a driver of its own, whose papers carry the media
// keywords as their texts: the paper box shows names a person reads, in order, each paper once.
TEST_F(PrintWindows, PageSetupShowsReadablePaperNamesInOrderOnce)
{
    REQUIRE_TEST_SCHEDULER();
    const QString uri = QStringLiteral("socket://127.0.0.1:9");
    ASSERT_EQ(StartOnQueue(QStringLiteral("vt_gui_every"), uri, "everywhere.ppd", QStringLiteral("everywhere.lab")), QString());

    QStringList papers;
    bool done = false;
    QTimer poll;
    poll.setInterval(100);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        auto* d = qobject_cast<frmPageSetup*>(QApplication::activeModalWidget());
        if (done || !d || !d->isActiveWindow())
            return;
        done = true;
        LiveDisplay::Settle(400);
        for (int i = 0; i < d->cboPaperSize->count(); ++i)
            papers << d->cboPaperSize->itemText(i);
        d->cboPaperSize->setFocus();
        d->cboPaperSize->showPopup();
        LiveDisplay::Settle(400);
        LiveDisplay::Grab(ScreenRect(d).united(ScreenRect(d->cboPaperSize->view()->window())))
            .save(QStringLiteral(VELTRANE_BINARY_DIR "/screenshot-frmPageSetup-papers.png"));
        d->cboPaperSize->hidePopup();
        static_cast<QDialog*>(d)->reject();
    });
    poll.start();
    Child()->picDraw->setFocus();
    LiveDisplay::Keys({QStringLiteral("F8")});
    ASSERT_TRUE(LiveDisplay::WaitFor([&] { return done && !QApplication::activeModalWidget(); }, 30000));
    poll.stop();

    const QString all = papers.join(u'|');
    for (const QString& p : papers) {
        EXPECT_FALSE(p.contains(u'_')) << p.toStdString();
        EXPECT_TRUE(p.contains(u' ') || p != p.toLower()) << "a bare keyword: " << p.toStdString();
    }
    QStringList once = papers;
    once.removeDuplicates();
    EXPECT_EQ(once, papers) << all.toStdString();
    for (const char* want : {"A4", "A4 (Borderless)", "Juuro Ku Kai 198 x 275 mm", "RA4 215 x 305 mm",
                             "ROC 16K 7.75 x 10.75 in"})
        EXPECT_TRUE(papers.contains(QString::fromLatin1(want))) << want << " in " << all.toStdString();
    EXPECT_EQ(papers.size(), 6) << all.toStdString();
    for (qsizetype i = 1; i < papers.size(); ++i)
        EXPECT_LE(papers[i - 1].compare(papers[i], Qt::CaseInsensitive), 0) << all.toStdString();
}

// File > Print Preview with real keys on the current document: Enter in the Print dialog,
// Page Down in the preview once its first page is drawn, then its Print, which writes the job
// into pdf; the questions before the job take their default. What the preview showed.
PrintWindows::Previewed PrintWindows::PreviewAndPrint(frmChild& child, const QString& pdf, const char* shot)
{
    Previewed seen;
    bool previewed = false, printing = false;
    int answers = 0;
    ModalKeys keys([&](QWidget* modal) -> QStringList {
        if (modal->objectName() == QLatin1String("frmPrint1") && !previewed)
            return {QStringLiteral("Return")};
        if (auto* p = qobject_cast<frmPreview*>(modal)) {
            previewed = true;
            seen.lastPage = p->LastPageZB();
            seen.shownPage = p->CurrentPageZB();
            seen.caption = p->windowTitle();
            if (printing)
                return {QStringLiteral("alt+p")};   // the one before was lost
            if (p->PageImage().isNull())
                return {};
            if (seen.shownPage == 0)
                return {QStringLiteral("Next")};
            shoot(p, shot);
            printing = true;
            return {QStringLiteral("alt+p")};
        }
        if (printing && answers < 3) {
            ++answers;
            return {QStringLiteral("Return")};
        }
        return {};
    });
    QAction* a = child.MenuItem(QStringLiteral("mnuFilePrintPreview"));
    EXPECT_NE(a, nullptr);
    if (!a)
        return seen;
    QTimer::singleShot(0, a, &QAction::trigger);
    EXPECT_TRUE(LiveDisplay::WaitFor([&] { return printing && QFile::exists(pdf); }, 100000))
        << "the preview did not print: previewed " << previewed << " printing " << printing << " page "
        << seen.shownPage << " answers " << answers << " modal "
        << (QApplication::activeModalWidget() ? QApplication::activeModalWidget()->objectName().toStdString() : "none");
    LiveDisplay::WaitFor([&] { return !QApplication::activeModalWidget(); }, 10000);
    keys.CloseAll();
    EXPECT_FALSE(keys.TimedOut());
    return seen;
}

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
    const Previewed seen = PreviewAndPrint(*Child(), pdf, "frmPreview");
    EXPECT_EQ(seen.lastPage, 1) << "40 labels: two sheets";
    EXPECT_EQ(seen.shownPage, 1) << "Page Down showed the second page";
    ASSERT_TRUE(QFile::exists(pdf));
    EXPECT_TRUE(run(QStringLiteral("pdfinfo"), {pdf}).contains(QRegularExpression(QStringLiteral("Pages:\\s+2"))));
}

// The same with a label whose text is a column of a delimited text file of 40 records: the
// preview counts the records, and the printed file holds every record.
TEST_F(PrintWindows, RecordPreviewShowsTheRecordsAndPrints)
{
    const QString lab = Folder() + QStringLiteral("/records.lab");
    const QString pdf = Folder() + QStringLiteral("/records.pdf");
    QFile::remove(lab);
    QFile::remove(pdf);
    QByteArray csv = "Name\r\n";
    for (int i = 1; i <= 40; ++i)
        csv += "Record" + QByteArray::number(i) + "\r\n";
    QFile file(Folder() + QStringLiteral("/records.csv"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(csv);
    file.close();
    {
        classEDS eds;
        eds.Set_nDBType(12);
        eds.sTextFileExtension = QStringLiteral("csv");
        eds.SetLabelFileName(lab);
        eds.AddATable(file.fileName(), QStringLiteral("records#csv"), 0, QStringLiteral(","), true);
        ASSERT_EQ(eds.DBTables.Count(), 1);
        eds.Set_sRecordSource(QStringLiteral("records#csv"));
        eds.AddASelectedField(QStringLiteral("records#csv"), QStringLiteral("Name"));
        ASSERT_EQ(DemoLabel::WriteOnDemoSheet(
                      lab, QStringLiteral("records"),
                      [&](classAtomCol& bucket) {
                          auto text = std::make_shared<classAtom>();
                          text->AtomSetUp(AtomKind::Text, 0.15f, 0.2f, 2.3f, 0.4f, false);
                          text->SetSVType(AtomSource::ExternalData);
                          text->SetDbTableDotField(eds.GetPrettyFieldName2(QStringLiteral("records#csv"), QStringLiteral("Name")));
                          bucket.AddAtom(text);
                      },
                      &eds),
                  QString());
    }
    Start({lab});
    ASSERT_NE(Child(), nullptr);
    const Previewed seen = PreviewAndPrint(*Child(), pdf, "frmPreview-records");
    EXPECT_TRUE(seen.caption.startsWith(QStringLiteral("Print Preview (External Data Source)"))) << seen.caption.toStdString();
    EXPECT_EQ(seen.lastPage, 1) << "40 records: two sheets";
    EXPECT_EQ(seen.shownPage, 1);
    ASSERT_TRUE(QFile::exists(pdf));
    EXPECT_TRUE(run(QStringLiteral("pdfinfo"), {pdf}).contains(QRegularExpression(QStringLiteral("Pages:\\s+2"))));
    const QStringList words = run(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")}).split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts);
    for (int i = 1; i <= 40; ++i)
        EXPECT_TRUE(words.contains(QStringLiteral("Record%1").arg(i))) << i;
}

// A label whose connect text hides an SQLite extension behind characters that the driver manager
// reads as separators (U+013B as ";", U+013D as "="): opening it loads nothing, and a click on
// Print Preview refuses the text with its reason before a driver is loaded; no preview opens.
TEST_F(PrintWindows, PreviewOfALabelWithLookalikeSeparatorsLoadsNothing)
{
    if (!source::OdbcRegisteredDrivers().contains(QStringLiteral("SQLite3")))
        SKIP_OR_FAIL_IN_CI("the SQLite ODBC driver is not registered as SQLite3 (libsqliteodbc)");
    const QString marker = QStringLiteral(VELTRANE_MARKER_LIBRARY);
    ASSERT_TRUE(QFile::exists(marker));
    const QString loaded = qEnvironmentVariable("VELTRANE_HOME") + QStringLiteral("/vtrnmarker-loaded");
    QFile::remove(loaded);
    const QString lab = Folder() + QStringLiteral("/lookalike.lab");
    const QString database = Folder() + QStringLiteral("/lookalike.sqlite");
    QFile::remove(lab);
    QFile::remove(database);
    ASSERT_EQ(OdbcLabel::Write(lab, database,
                               [](const QString& field) {
                                   auto text = std::make_shared<classAtom>();
                                   text->AtomSetUp(AtomKind::Text, 0.15f, 0.2f, 2.3f, 0.4f, false);
                                   text->SetSVType(AtomSource::ExternalData);
                                   text->SetDbTableDotField(field);
                                   return text;
                               }),
              QString());
    const QString hidden = database + QChar(0x013B) + QStringLiteral("LoadExt") + QChar(0x013D) + marker;
    ASSERT_GT(OdbcLabel::Rewrite(lab, QStringLiteral("Database=") + database, QStringLiteral("Database=") + hidden), 0);
    Start({lab});
    ASSERT_NE(Child(), nullptr);
    EXPECT_FALSE(QFile::exists(loaded)) << "opening the label loaded the library";
    QStringList asked;
    bool previewed = false;
    ModalKeys keys([&](QWidget* modal) -> QStringList {
        if (qobject_cast<frmPreview*>(modal))
            previewed = true;
        const auto* box = qobject_cast<QMessageBox*>(modal);
        asked << (box ? box->text() : modal->objectName());
        return {QStringLiteral("Escape")};
    });
    QAction* preview = Main().Tool(QStringLiteral("Print Preview"));
    ASSERT_TRUE(preview);
    QWidget* button = ToolButton(preview);
    ASSERT_TRUE(button && button->isVisible());
    ASSERT_TRUE(LiveDisplay::Click(ScreenRect(button).center()));
    EXPECT_TRUE(LiveDisplay::WaitFor([&] { return !asked.isEmpty() && !QApplication::activeModalWidget(); }, 60000))
        << asked.join(u'|').toStdString();
    keys.CloseAll();
    EXPECT_FALSE(QFile::exists(loaded)) << "the library was loaded";
    EXPECT_FALSE(previewed);
    EXPECT_TRUE(asked.join(u'|').contains(QStringLiteral("only printable ASCII characters are passed to an ODBC driver")))
        << asked.join(u'|').toStdString();
    Child()->SetIgnoreDirty(true);
}

// A label whose two text objects prompt on every label, printed with real keys: the prompt
// window takes the values label by label (Enter goes from object to object, and on the last one
// draws the label); closing it with labels on the sheet prints them into the queue's file.
TEST_F(PrintWindows, PromptWindowTakesTypedValuesForEveryLabel)
{
    const QString lab = Folder() + QStringLiteral("/prompt.lab");
    const QString pdf = Folder() + QStringLiteral("/prompt.pdf");
    QFile::remove(lab);
    QFile::remove(pdf);
    ASSERT_EQ(DemoLabel::WriteOnDemoSheet(lab, QStringLiteral("Address labels"), [](classAtomCol& bucket) {
                  for (int i = 0; i < 2; ++i) {
                      auto a = std::make_shared<classAtom>();
                      a->AtomSetUp(AtomKind::Text, 0.15f, 0.1f + 0.4f * float(i), 2.3f, 0.35f, false);
                      a->SetSVType(AtomSource::Prompt);
                      a->SetSVIndexPrompt(int16_t(i));
                      a->SetSVPrompt(i == 0 ? QStringLiteral("Fruit") : QStringLiteral("Colour"));
                      a->PromptFrequency(1);
                      bucket.AddAtom(a);
                  }
              }),
              QString());
    Start({lab});
    ASSERT_NE(Child(), nullptr);
    // Where the main window and its toolbar rows are before the print.
    LiveDisplay::Settle(300);
    const auto toolbarRows = [&] {
        QStringList rows;
        for (QToolBar* tb : Main().findChildren<QToolBar*>())
            rows << tb->objectName() + u'@' + QString::number(tb->y()) + (Main().toolBarBreak(tb) ? "|" : "");
        return rows;
    };
    const QRect placedBefore = Main().geometry();
    const QStringList rowsBefore = toolbarRows();
    const QByteArray topLayoutBefore = Main().SSTopToolControl.Layout();

    // What is typed: per label the fruit, then the colour (empty: the last label's colour stays).
    // The step is read from the job (label and object), so a key lost on the way is sent again;
    // Enter goes only once the field holds the value.
    const QStringList typed = {QStringLiteral("apple"), QStringLiteral("crimson"), QStringLiteral("banana"),
                               QStringLiteral("amber"), QStringLiteral("cherry"), QString()};
    int before = 0, after = 0;
    qsizetype step = 0;
    bool prompted = false, closing = false;
    int32_t labelsDrawn = -1;
    ModalKeys keys([&](QWidget* modal) -> QStringList {
        if (modal->objectName() == QLatin1String("frmPrint1") && !prompted)
            return {QStringLiteral("Return")};
        if (auto* w = qobject_cast<frmPrompt*>(modal)) {
            prompted = true;
            PromptJob& job = w->Job();
            if (closing)
                return {QStringLiteral("Escape")};   // the one before was lost
            if (job.PromptObjects().size() != 2 || !w->txtPrompt->hasFocus())
                return {};
            step = qsizetype(job.LabelZB()) * 2 + job.CurAtomZB();
            if (step < typed.size()) {
                if (typed[step].isEmpty() || w->txtPrompt->text() == typed[step])
                    return {QStringLiteral("Return")};
                QStringList k = {QStringLiteral("ctrl+a")};
                for (QChar c : typed[step])
                    k << QString(c);
                return k;
            }
            shoot(w, "frmPrompt");
            labelsDrawn = job.LabsOnPage();
            closing = true;
            return {QStringLiteral("Escape")};
        }
        // Before the window the questions of the job take their default; after it the two close
        // questions (exit the job? print the pending labels?) are answered Yes, their default.
        int& answered = closing ? after : before;
        if (answered < (closing ? 2 : 3)) {
            ++answered;
            return {QStringLiteral("Return")};
        }
        return {};
    });
    QAction* a = Child()->MenuItem(QStringLiteral("mnuFilePrint"));
    ASSERT_NE(a, nullptr);
    QTimer::singleShot(0, a, &QAction::trigger);
    ASSERT_TRUE(LiveDisplay::WaitFor([&] { return closing && QFile::exists(pdf) && !QApplication::activeModalWidget(); },
                                     100000))
        << "the prompted labels were not printed (values typed: " << step << ")";
    keys.CloseAll();
    ASSERT_FALSE(keys.TimedOut());
    EXPECT_EQ(labelsDrawn, 3);
    EXPECT_EQ(after, 2) << "the two close questions";
    const QString text = run(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")}).simplified();
    for (const char* value : {"apple", "crimson", "banana", "amber", "cherry"})
        EXPECT_TRUE(text.contains(QLatin1String(value))) << value << " in: " << text.toStdString();
    EXPECT_EQ(text.count(QStringLiteral("amber")), 2) << "the colour typed for the second label stays for the third";
    EXPECT_TRUE(run(QStringLiteral("pdfinfo"), {pdf}).contains(QRegularExpression(QStringLiteral("Pages:\\s+1"))));
    // The main window and its toolbars are back as they were, and so is the layout it saves.
    LiveDisplay::Settle(500);
    EXPECT_EQ(Main().geometry(), placedBefore);
    EXPECT_EQ(toolbarRows(), rowsBefore);
    EXPECT_EQ(Main().SSTopToolControl.Layout(), topLayoutBefore);
}
}

// Print Now in the prompt window of a job to the PDF queue: the PDF is written only when the
// window is left, so what the window says then is that the page was added and the job ends on
// leaving, not that it was sent; leaving writes the file.
TEST_F(PrintWindows, PromptWindowSaysWhenThePdfIsWritten)
{
    const QString lab = Folder() + QStringLiteral("/printnow.lab");
    const QString pdf = Folder() + QStringLiteral("/printnow.pdf");
    QFile::remove(lab);
    QFile::remove(pdf);
    ASSERT_EQ(DemoLabel::WriteOnDemoSheet(lab, QStringLiteral("Print now"), [](classAtomCol& bucket) {
                  auto a = std::make_shared<classAtom>();
                  a->AtomSetUp(AtomKind::Text, 0.15f, 0.1f, 2.3f, 0.35f, false);
                  a->SetSVType(AtomSource::Prompt);
                  a->SetSVIndexPrompt(0);
                  a->SetSVPrompt(QStringLiteral("Fruit"));
                  a->PromptFrequency(1);
                  bucket.AddAtom(a);
              }),
              QString());
    Start({lab});
    ASSERT_NE(Child(), nullptr);
    enum { Typing, PrintNow, Told, Leaving } step = Typing;
    int before = 0;
    QString message, status;
    bool pdfWhenTold = true;
    ModalKeys keys([&](QWidget* modal) -> QStringList {
        if (modal->objectName() == QLatin1String("frmPrint1") && step == Typing)
            return {QStringLiteral("Return")};
        if (auto* box = qobject_cast<QMessageBox*>(modal); box && step == PrintNow) {
            message = box->text();
            pdfWhenTold = QFile::exists(pdf);
            step = Told;
            return {QStringLiteral("Return")};
        }
        if (auto* w = qobject_cast<frmPrompt*>(modal)) {
            if (step == Typing) {
                if (!w->txtPrompt->hasFocus())
                    return {};
                if (w->Job().LabsOnPage() == 1) {
                    step = PrintNow;
                    return {QStringLiteral("ctrl+p")};
                }
                if (w->txtPrompt->text() == QLatin1String("apple"))
                    return {QStringLiteral("Return")};
                return {QStringLiteral("ctrl+a"), QStringLiteral("a"), QStringLiteral("p"), QStringLiteral("p"),
                        QStringLiteral("l"), QStringLiteral("e")};
            }
            return {};
        }
        // The questions before the window take their default.
        if (step == Typing && before < 3) {
            ++before;
            return {QStringLiteral("Return")};
        }
        return {};
    });
    // Once told, the window is left with File > Exit Print Job, whichever window is active then.
    QTimer leave;
    leave.setInterval(200);
    QObject::connect(&leave, &QTimer::timeout, [&] {
        if (step != Told || QApplication::activeModalWidget() != dialog("frmPrompt"))
            return;
        auto* w = qobject_cast<frmPrompt*>(dialog("frmPrompt"));
        if (!w)
            return;
        status = w->pnlProg2->text();
        shoot(w, "frmPrompt-print-now");
        step = Leaving;
        w->mnuExitPrintJob->trigger();
    });
    leave.start();
    QAction* a = Child()->MenuItem(QStringLiteral("mnuFilePrint"));
    ASSERT_NE(a, nullptr);
    QTimer::singleShot(0, a, &QAction::trigger);
    ASSERT_TRUE(LiveDisplay::WaitFor([&] { return step == Leaving && QFile::exists(pdf) && !QApplication::activeModalWidget(); },
                                     100000))
        << "step " << int(step);
    keys.CloseAll();
    ASSERT_FALSE(keys.TimedOut());
    EXPECT_FALSE(pdfWhenTold);
    EXPECT_FALSE(message.contains(QStringLiteral("was sent"))) << message.toStdString();
    EXPECT_TRUE(message.contains(QStringLiteral("when you leave this window"))) << message.toStdString();
    EXPECT_FALSE(status.contains(QStringLiteral("sent"))) << status.toStdString();
    EXPECT_TRUE(status.contains(QStringLiteral("when you leave this window"))) << status.toStdString();
    EXPECT_TRUE(run(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")}).contains(QStringLiteral("apple")));
}

// File > Print of five labels on an EPL2 printer (its output a file) with an ellipse, which the
// printer cannot draw: the warning box comes once for the job, not once a label, and the five
// labels are one document whose stored graphics are deleted once.
TEST_F(PrintWindows, FiveLabelsOnAThermalPrinterWarnOnce)
{
    const QString lab = Folder() + QStringLiteral("/thermal.lab");
    const QString out = Folder() + QStringLiteral("/thermal.prn");
    QFile::remove(lab);
    QFile::remove(out);
    ASSERT_EQ(DemoLabel::WriteLabel(lab, 3.0f, 1.0f,
                                    [](classAtomCol& bucket) {
                                        auto line = std::make_shared<classAtom>();
                                        line->AtomSetUp(AtomKind::Line, 0.2f, 0.2f, 2.0f, 0.2f, false);
                                        bucket.AddAtom(line);
                                        auto ellipse = std::make_shared<classAtom>();
                                        ellipse->AtomSetUp(AtomKind::Ellipse, 2.2f, 0.2f, 2.8f, 0.7f, false);
                                        bucket.AddAtom(ellipse);
                                    }),
              QString());
    // The EPL2 printer of the thermal printer list, its output a file; the label printed on it.
    const QString printer = QStringLiteral("Display EPL2");
    IniFile list;
    list.ParseBytes("[NWP_]\nNWP_Count=1\nNWP_0=" + printer.toUtf8() + "\n[NWP_0]\nDirPort=LPT1:\nPLang=2\n");
    ASSERT_TRUE(list.Save(TestEnv::Home() + QStringLiteral("/NWP_LIST.INI")));
    {
        classNWPPBagList bag;
        bag.PersistLong(2, printer, 6, 3);   // destination: a file
        bag.PersistString(2, printer, 7, out);
        ASSERT_EQ(bag.PBag_SaveFile(), 0);
    }
    {
        sqlite3* db = nullptr;
        ASSERT_EQ(sqlite3_open(QFile::encodeName(lab).constData(), &db), SQLITE_OK);
        const QByteArray sql = "UPDATE \"PrintInfo\" SET \"PrinterName\" = '" + printer.toUtf8() +
                               "', \"PrinterLoc\" = 'LPT1:'";
        EXPECT_EQ(sqlite3_exec(db, sql.constData(), nullptr, nullptr, nullptr), SQLITE_OK);
        sqlite3_close(db);
    }
    Start({lab});
    ASSERT_NE(Child(), nullptr);
    ASSERT_EQ(CurrentDocument::Printer()->sPrinterName(), printer);
    CurrentDocument::Label()->SetFilePrint_NumLabs(5);
    CurrentDocument::Label()->SetFilePrint_Opt(0);

    // Enter prints; every other box takes its default answer, the warnings counted.
    bool printed = false;
    int warnings = 0, others = 0;
    QPointer<QWidget> lastWarning;
    QStringList seen;
    ModalKeys keys([&](QWidget* modal) -> QStringList {
        auto* shown = qobject_cast<QMessageBox*>(modal);
        seen << modal->objectName() + QStringLiteral(": ") + (shown ? shown->text() : modal->windowTitle());
        if (modal->objectName() == QLatin1String("frmPrint1")) {
            printed = true;
            return {QStringLiteral("Return")};
        }
        if (auto* box = qobject_cast<QMessageBox*>(modal); box && box->text().contains(QStringLiteral("Ellipses"))) {
            if (lastWarning != modal) {
                lastWarning = modal;
                ++warnings;
                if (warnings == 1)
                    shoot(modal, "thermal-warning");
            }
            return {QStringLiteral("Return")};
        }
        if (others < 5) {
            ++others;
            return {QStringLiteral("Return")};
        }
        return {};
    });
    QAction* a = Child()->MenuItem(QStringLiteral("mnuFilePrint"));
    ASSERT_NE(a, nullptr);
    QTimer::singleShot(0, a, &QAction::trigger);
    auto labels = [&] {
        QFile f(out);
        return f.open(QIODevice::ReadOnly) ? f.readAll().count("\r\nP1,1\r\n") : qsizetype(0);
    };
    ASSERT_TRUE(LiveDisplay::WaitFor([&] { return printed && labels() == 5 && !QApplication::activeModalWidget(); },
                                     100000))
        << "the five labels were not printed (" << labels() << "); seen: " << seen.join(u'\n').toStdString();
    keys.CloseAll();
    ASSERT_FALSE(keys.TimedOut());
    EXPECT_EQ(warnings, 1);
    QFile f(out);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll().count("GK\"*\""), 1) << "one document";
}
