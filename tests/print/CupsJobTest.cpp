// Office printing through the private CUPS scheduler of scripts/test.sh:
// queues, capabilities, jobs that arrive at a capturing device, cancel.
#include "OwnScheduler.h"
#include "PrintTestSupport.h"
#include "ScriptedPrintServices.h"
#include "tests/common/TraceCapture.h"

#include "PrintTestDoc.h"
#include "model/classAtom.h"
#include "model/classAtomCol.h"
#include "platform/CupsQueues.h"
#include "platform/DeviceContext.h"
#include "platform/Folders.h"
#include "platform/PrinterDevice.h"
#include "platform/ScriptedDialogService.h"
#include "print/PrintServices.h"
#include "print/PromptJob.h"
#include "printers/OfficePrinterCatalogue.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QRegularExpression>
#include <QTcpServer>
#include <QTcpSocket>
#include <QProcess>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QThread>
#include <gtest/gtest.h>

#include <cups/cups.h>

namespace {

QString OfficePpd() { return QStringLiteral(VELTRANE_SOURCE_DIR "/tests/fixtures/print/office.ppd"); }

struct CupsJob : ::testing::Test {
    FakeDrivers drivers;
    ScriptedDialogService dialogs;
    ScopedDialogService scoped{&dialogs};
    OfficePrinterCatalogue catalogue;
    ScriptedPrintServices print;
    QStringList queues;
    QTemporaryDir tmp;

    void SetUp() override
    {
        REQUIRE_TEST_CUPS();
        PrinterCatalogue::Install(&catalogue);
        print.drawer = [](AtomRow&, const PageCanvas& c, bool&) {
            c.dc->TextOut(100, 100, QStringLiteral("VELTRANE PRINT TEST"));
            return int16_t(0);
        };
    }
    void TearDown() override
    {
        PrinterDevice::Current().KillDoc();
        for (const QString& q : queues)
            TestCups::LpAdmin({QStringLiteral("-x"), q});
    }
    // Starts a job on p and draws bucket as the first label of its first sheet; the document stays open.
    static void DrawFirstLabel(classPrinterMDI& p, classAtomCol& bucket)
    {
        p.PrintJob_Begin();
        ASSERT_EQ(p.PrimeThisPage(2, 0, 1, false), 0);
        bool ignore = false;
        ASSERT_EQ(p.PrintJob_DrawLabel(bucket, 96, true, ignore, nullptr), 0);
    }
    // A new queue of this test process; ppd empty for a raw queue.
    QString AddQueue(const QString& uri, const QString& ppd = {})
    {
        static int n = 0;
        const QString name = QStringLiteral("vt_%1_%2").arg(QCoreApplication::applicationPid()).arg(++n);
        QStringList args{QStringLiteral("-p"), name, QStringLiteral("-v"), uri, QStringLiteral("-E")};
        args << (ppd.isEmpty() ? QStringList{QStringLiteral("-m"), QStringLiteral("raw")} : QStringList{QStringLiteral("-P"), ppd});
        const QString err = TestCups::LpAdmin(args);
        EXPECT_TRUE(err.isEmpty()) << err.toStdString();
        queues << name;
        catalogue.InitAvailPtrs();
        return name;
    }
    static QString PdfInfo(const QByteArray& pdf, const QString& dir)
    {
        const QString path = dir + QStringLiteral("/job.pdf");
        QFile f(path);
        f.open(QIODevice::WriteOnly);
        f.write(pdf);
        f.close();
        return TestCups::Run(QStringLiteral("pdfinfo"), {path}) +
               TestCups::Run(QStringLiteral("pdftotext"), {path, QStringLiteral("-")});
    }
    // The job's attributes as the scheduler keeps them.
    static QMap<QString, QString> JobAttributes(int jobId)
    {
        QMap<QString, QString> out;
        const QStringList hp = TestCups::Server().split(':');
        http_t* http = httpConnect2(hp[0].toUtf8().constData(), hp[1].toInt(), nullptr, AF_INET, HTTP_ENCRYPTION_NEVER, 1,
                                    5000, nullptr);
        if (!http)
            return out;
        ipp_t* req = ippNewRequest(IPP_OP_GET_JOB_ATTRIBUTES);
        const QByteArray uri = QStringLiteral("ipp://%1/jobs/%2").arg(TestCups::Server()).arg(jobId).toUtf8();
        ippAddString(req, IPP_TAG_OPERATION, IPP_TAG_URI, "job-uri", nullptr, uri.constData());
        ippAddString(req, IPP_TAG_OPERATION, IPP_TAG_NAME, "requesting-user-name", nullptr, cupsUser());
        if (ipp_t* resp = cupsDoRequest(http, req, "/")) {
            for (ipp_attribute_t* a = ippFirstAttribute(resp); a; a = ippNextAttribute(resp)) {
                if (!ippGetName(a))
                    continue;
                char buf[1024];
                ippAttributeString(a, buf, sizeof buf);
                out[QString::fromUtf8(ippGetName(a))] = QString::fromUtf8(buf);
            }
            ippDelete(resp);
        }
        httpClose(http);
        return out;
    }
};

TEST_F(CupsJob, QueuesAreListedAsTheSchedulerHasThem)
{
    const QString plain = AddQueue(QStringLiteral("socket://127.0.0.1:9"));
    const QString secret = AddQueue(QStringLiteral("ipp://bob:secret@127.0.0.1:9/printers/x"));
    ASSERT_TRUE(TestCups::LpAdmin({QStringLiteral("-d"), secret}).isEmpty());
    catalogue.InitAvailPtrs();
    const QList<CupsQueues::Queue> all = CupsQueues::List();
    QMap<QString, CupsQueues::Queue> byName;
    for (const CupsQueues::Queue& q : all)
        byName[q.name] = q;
    ASSERT_TRUE(byName.contains(plain));
    ASSERT_TRUE(byName.contains(secret));
    EXPECT_EQ(byName[plain].port, QStringLiteral("socket://127.0.0.1:9"));
    EXPECT_EQ(byName[secret].port, QStringLiteral("ipp://127.0.0.1:9/printers/x"));
    EXPECT_TRUE(byName[plain].isRaw);
    EXPECT_EQ(all.last().name, QStringLiteral("PDF"));
    EXPECT_EQ(CupsQueues::Default().name, secret);

    // The same queues as lpstat sees them (it shows the device URI as configured).
    const QString lpstat = TestCups::Run(QStringLiteral("lpstat"), {QStringLiteral("-h"), TestCups::Server(), QStringLiteral("-v")});
    EXPECT_TRUE(lpstat.contains(plain + QStringLiteral(": socket://127.0.0.1:9"))) << lpstat.toStdString();

    QString name, port;
    catalogue.GetDefPrinter(name, port);
    EXPECT_EQ(name, secret);
    EXPECT_EQ(port, QStringLiteral("ipp://127.0.0.1:9/printers/x"));
    EXPECT_TRUE(catalogue.PrinterExists(QStringLiteral("PDF"), QStringLiteral("PDF:")));
}

TEST_F(CupsJob, CapabilitiesComeFromThePrinterDriver)
{
    const QString q = AddQueue(QStringLiteral("socket://127.0.0.1:9"), OfficePpd());
    const std::optional<CupsQueues::Capabilities> c = CupsQueues::Query(q);
    ASSERT_TRUE(c);
    ASSERT_TRUE(c->FindPaper(1));
    ASSERT_TRUE(c->FindPaper(5));
    ASSERT_TRUE(c->FindPaper(9));
    EXPECT_FLOAT_EQ(c->FindPaper(1)->fWidth, 8.5f);
    EXPECT_NEAR(c->FindPaper(1)->fLeft, 0.25, 0.01);
    EXPECT_NEAR(c->FindPaper(1)->fTop, 0.5, 0.01);
    EXPECT_EQ(c->nDefaultPaper, 9);
    QList<int> bins;
    for (const CupsQueues::Bin& b : c->bins)
        bins << b.nNumber;
    EXPECT_TRUE(bins.contains(1) && bins.contains(2) && bins.contains(4)) << bins.size();
    EXPECT_TRUE(c->FindBin(c->nDefaultBin)) << "the scheduler reports no default bin: the first";
    EXPECT_EQ(c->lResH, 600);
    EXPECT_GE(c->lMaxCopies, 99);

    QString name = q, port = QStringLiteral("socket://127.0.0.1:9");
    classPrinterMDI* t = catalogue.GetAPrinter(name, port);
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->nPType(), kPRN_Win);
    EXPECT_EQ(t->nPaperSize(), c->nDefaultPaper);
    EXPECT_NEAR(t->fOffsetLeft(), 0.25, 0.01);
    EXPECT_TRUE(t->bPOSource());
    EXPECT_FALSE(t->IsDirty());
}

TEST_F(CupsJob, PagesDrawnOnTheCanvasArriveAsOnePdfJob)
{
    Listener device;
    const QString q = AddQueue(device.Uri());
    g_sOneUp = QStringLiteral("1");   // sheets are pages of one document
    classPrinterMDI p;
    p.Setup(q, device.Uri());
    ASSERT_EQ(p.sPrinterName(), q);
    ASSERT_EQ(PrintSheets(p, 2), 0);
    const int job = PrinterDevice::Current().LastJobId();
    EXPECT_GT(job, 0);
    const QByteArray bytes = device.Capture();
    ASSERT_TRUE(bytes.startsWith("%PDF-")) << bytes.left(40).toStdString();
    EXPECT_TRUE(bytes.trimmed().endsWith("%%EOF"));
    const QString info = PdfInfo(bytes, tmp.path());
    EXPECT_TRUE(info.contains(QRegularExpression(QStringLiteral("Pages:\\s+2")))) << info.toStdString();
    EXPECT_EQ(info.count(QStringLiteral("VELTRANE PRINT TEST")), 2) << info.toStdString();
    EXPECT_TRUE(QDir(Folders::TempFolder()).entryList({QStringLiteral("vtb*.pdf")}).isEmpty());
}

// A scheduler that drops requests idle for a second, as any scheduler does after its timeout: a
// label drawn, a long wait (a value typed at print time), another request to the scheduler, and
// the sheet still arrives whole.
TEST_F(CupsJob, ASheetDrawnSlowerThanTheSchedulersTimeoutArrives)
{
    TestCups::OwnScheduler own(1);
    ASSERT_FALSE(own.Server().isEmpty()) << own.Error().toStdString();
    const QString server = own.Server();
    const auto stop = qScopeGuard([&] {
        CupsQueues::SetServer(TestCups::Server());
        catalogue.InitAvailPtrs();
    });
    Listener device;
    const QString q = QStringLiteral("vt_idle_%1").arg(QCoreApplication::applicationPid());
    const QString out = own.AddQueue(q, device.Uri(), {QStringLiteral("-P"), OfficePpd()});
    ASSERT_TRUE(out.isEmpty()) << out.toStdString();
    CupsQueues::SetServer(server);
    catalogue.InitAvailPtrs();
    classPrinterMDI p;
    p.Setup(q, device.Uri());
    ASSERT_EQ(p.sPrinterName(), q);
    classAtomCol bucket;
    bucket.AddAtom(std::make_shared<TestAtom>());
    ASSERT_NO_FATAL_FAILURE(DrawFirstLabel(p, bucket));
    QThread::sleep(3);
    // The scheduler looks at its idle connections when it has something to do.
    EXPECT_FALSE(CupsQueues::List().isEmpty());
    QThread::sleep(1);
    EXPECT_EQ(p.PrintJob_PageIsDone(), 0);
    EXPECT_EQ(p.End_Doc(true), 0);
    p.PrintJob_End();
    const QByteArray bytes = device.Capture();
    ASSERT_TRUE(bytes.startsWith("%PDF-")) << bytes.left(40).toStdString();
    EXPECT_TRUE(PdfInfo(bytes, tmp.path()).contains(QStringLiteral("VELTRANE PRINT TEST")));
    EXPECT_TRUE(QDir(Folders::TempFolder()).entryList({QStringLiteral("vtb*.pdf")}).isEmpty());
}

TEST_F(CupsJob, OneDocumentPerSheetWhenOneUpIsZero)
{
    Listener device;
    const QString q = AddQueue(device.Uri());
    classPrinterMDI p;
    p.Setup(q, device.Uri());
    ASSERT_EQ(PrintSheets(p, 2), 0);
    for (int i = 0; i < 2; ++i) {
        const QByteArray bytes = device.Capture();
        ASSERT_TRUE(bytes.startsWith("%PDF-")) << "job " << i;
        EXPECT_TRUE(PdfInfo(bytes, tmp.path()).contains(QRegularExpression(QStringLiteral("Pages:\\s+1"))));
    }
}

// A job typed label by label on a stock of one label: each label ends its sheet's document, and
// leaving the window still ends the job with its blank labels, a document of their own.
TEST_F(CupsJob, APromptedJobOnOneLabelStockFeedsItsBlankLabelsWhenLeft)
{
    struct Typed : IPromptView {
        QString EnteredText() const override { return QStringLiteral("apple"); }
    } view;
    Listener device;
    const QString q = AddQueue(device.Uri());
    printtest::CurrentDoc doc;
    doc.Sheet(1, 1);
    classAtomCol list;
    auto a = std::make_shared<classAtom>();
    a->AtomSetUp(AtomKind::Text, 0.1f, 0.1f, 1.0f, 0.5f, false);
    a->SetSVType(AtomSource::Prompt);
    a->SetSVIndexPrompt(0);
    a->PromptFrequency(1);
    list.AddAtom(a);
    classPrinterMDI p;
    p.Setup(q, device.Uri());
    p.PrintJob_Begin();
    p.SetNWBlankCounter(2);
    PromptJob prompt(list, p, nullptr);
    prompt.SetView(&view);
    prompt.Load();
    ASSERT_TRUE(prompt.Start());
    prompt.GoToPromptObject(0, true);
    prompt.StoreEnteredValue();
    EXPECT_FALSE(prompt.Buttons().bOK ? prompt.cmdOK() : prompt.cmdPrint());
    EXPECT_EQ(prompt.SheetZB(), 1) << "the label filled its sheet";
    EXPECT_TRUE(prompt.CloseRequest());
    prompt.Unload();
    p.PrintJob_End();
    const QByteArray label = device.Capture();
    ASSERT_TRUE(label.startsWith("%PDF-"));
    EXPECT_TRUE(PdfInfo(label, tmp.path()).contains(QRegularExpression(QStringLiteral("Pages:\\s+1"))));
    const QByteArray blanks = device.Capture();
    ASSERT_TRUE(blanks.startsWith("%PDF-")) << "no document of blank labels";
    const QString info = PdfInfo(blanks, tmp.path());
    EXPECT_TRUE(info.contains(QRegularExpression(QStringLiteral("Pages:\\s+2")))) << info.toStdString();
    EXPECT_FALSE(info.contains(QStringLiteral("VELTRANE PRINT TEST")));
}

TEST_F(CupsJob, JobCarriesPaperBinCopiesAndOrientation)
{
    Listener device;
    const QString q = AddQueue(device.Uri(), OfficePpd());
    classPrinterMDI p;
    p.Setup(q, device.Uri());
    p.SetnPaperSize(1);
    p.SetPaperSource(1);
    p.SetOrientation(2);
    print.copies = [](int16_t, int16_t) { return int16_t(3); };
    ASSERT_EQ(PrintSheets(p, 1), 0);
    const QMap<QString, QString> a = JobAttributes(PrinterDevice::Current().LastJobId());
    EXPECT_EQ(a.value(QStringLiteral("copies")), QStringLiteral("3"));
    EXPECT_EQ(a.value(QStringLiteral("orientation-requested")), QStringLiteral("landscape"));
    EXPECT_EQ(a.value(QStringLiteral("media-source")), QStringLiteral("top"));
    EXPECT_TRUE(a.value(QStringLiteral("media")).contains(QStringLiteral("letter"), Qt::CaseInsensitive))
        << a.value(QStringLiteral("media")).toStdString();
    EXPECT_TRUE(device.Capture().startsWith("%PDF-"));
}

TEST_F(CupsJob, CancelDiscardsTheJob)
{
    Listener device;
    const QString q = AddQueue(device.Uri());
    classPrinterMDI p;
    p.Setup(q, device.Uri());
    classAtomCol bucket;
    bucket.AddAtom(std::make_shared<TestAtom>());
    ASSERT_NO_FATAL_FAILURE(DrawFirstLabel(p, bucket));
    EXPECT_TRUE(PrinterDevice::Current().IsDocOpen());
    p.Kill_Doc();
    p.PrintJob_End();
    EXPECT_FALSE(PrinterDevice::Current().IsDocOpen());
    EXPECT_TRUE(QDir(Folders::TempFolder()).entryList({QStringLiteral("vtb*.pdf")}).isEmpty());
    cups_job_t* jobs = nullptr;
    const int n = cupsGetJobs2(CUPS_HTTP_DEFAULT, &jobs, q.toUtf8().constData(), 0, CUPS_WHICHJOBS_ALL);
    cupsFreeJobs(n, jobs);
    EXPECT_EQ(n, 0);
    EXPECT_FALSE(device.server.waitForNewConnection(1000));
}

TEST_F(CupsJob, PdfQueueWritesTheChosenFile)
{
    classPrinterMDI p;
    p.Setup(QStringLiteral("PDF"), QStringLiteral("PDF:"));
    ASSERT_EQ(p.sPrinterLoc(), QStringLiteral("PDF:"));
    const QString out = tmp.filePath(QStringLiteral("labels.pdf"));
    PrinterDevice::Current().SetPdfOutputFile(out);
    ASSERT_EQ(PrintSheets(p, 1), 0);
    QFile f(out);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray bytes = f.readAll();
    EXPECT_TRUE(bytes.startsWith("%PDF-"));
    const QString info = PdfInfo(bytes, tmp.path());
    EXPECT_TRUE(info.contains(QStringLiteral("612 x 792 pts"))) << info.toStdString();
    EXPECT_TRUE(info.contains(QStringLiteral("VELTRANE PRINT TEST")));
}

TEST_F(CupsJob, UserSizeIsSetInTwipsOneTwipOverAndEverySheetStepIsTraced)
{
    classPrinterMDI p;
    p.Setup(QStringLiteral("PDF"), QStringLiteral("PDF:"));
    p.SetPOSize(true);
    p.SetnPaperSize(kPaperUser);
    p.SetUserWidth(4);
    p.SetUserHeight(6);
    PrinterDevice::Current().SetPdfOutputFile(tmp.filePath(QStringLiteral("user.pdf")));
    const QString log = TestTrace::While([&] {
        p.PrintJob_Begin();
        ASSERT_EQ(p.PrimeThisPage(2, 0, 1, false), 0);
        EXPECT_EQ(PrinterDevice::Current().Width(), 4 * 1440 + 1);
        EXPECT_EQ(PrinterDevice::Current().Height(), 6 * 1440 + 1);
        EXPECT_EQ(PrinterDevice::Current().ScaleMode(), 5);
        EXPECT_EQ(p.New_Page(), 0);
        p.Kill_Doc();
        p.PrintJob_End();
    });
    for (const char* line : {"classPrinterMDI::setting PO Paper Size to256", "classPrinterMDI::StartThisPage - Devmode size: ",
                             "classPrinterMDI::StartThisPage - ResetDC return: 1", "classPrinterMDI::New_Page() entry",
                             "classPrinterMDI::New_Page() exit", "classPrinterMDI::Kill_Doc() entry",
                             "classPrinterMDI::Kill_Doc() exit"})
        EXPECT_TRUE(log.contains(QLatin1String(line))) << line << "\n" << log.toStdString();
    EXPECT_FALSE(log.contains(QStringLiteral("::::")));
}

TEST_F(CupsJob, ThePagesCopiesReachThePrinterEvenWhenItsQueueSaysItMakesOne)
{
    classPrinterMDI p;
    p.Setup(QStringLiteral("PDF"), QStringLiteral("PDF:"));
    PrinterDevice::Current().SetPdfOutputFile(tmp.filePath(QStringLiteral("copies.pdf")));
    print.copies = [](int16_t, int16_t) { return int16_t(3); };
    // copies limit of the printer object, copies the printer makes
    const std::pair<int32_t, int32_t> rows[] = {{999, 3}, {0, 1}};
    for (auto [limit, made] : rows) {
        p.SetPrintCopies(limit);
        p.PrintJob_Begin();
        ASSERT_EQ(p.PrimeThisPage(2, 0, 1, false), 0) << limit;
        EXPECT_EQ(PrinterDevice::Current().Copies(), made) << limit;
        p.Kill_Doc();
        p.PrintJob_End();
    }
}

TEST_F(CupsJob, PdfQueueKeepsTheOldFileUntilTheJobEnds)
{
    classPrinterMDI p;
    p.Setup(QStringLiteral("PDF"), QStringLiteral("PDF:"));
    const QString out = tmp.filePath(QStringLiteral("labels.pdf"));
    {
        QFile f(out);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("old");
    }
    PrinterDevice::Current().SetPdfOutputFile(out);
    auto read = [&] {
        QFile f(out);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    };
    const auto files = [&] { return QDir(tmp.path()).entryList(QDir::Files | QDir::Hidden); };
    classAtomCol bucket;
    bucket.AddAtom(std::make_shared<TestAtom>());
    for (const bool cancel : {true, false}) {
        ASSERT_NO_FATAL_FAILURE(DrawFirstLabel(p, bucket));
        // The job is written beside the file, which stays as it was meanwhile.
        EXPECT_EQ(read(), QByteArray("old"));
        EXPECT_EQ(files().size(), 2) << files().join(u' ').toStdString();
        if (cancel) {
            p.Kill_Doc();
            p.PrintJob_End();
            EXPECT_EQ(read(), QByteArray("old"));
        } else {
            ASSERT_EQ(p.PrintJob_PageIsDone(), 0);
            ASSERT_EQ(p.End_Doc(true), 0);
            p.PrintJob_End();
            EXPECT_TRUE(read().startsWith("%PDF-"));
        }
        EXPECT_EQ(files(), QStringList{QStringLiteral("labels.pdf")});
    }
}

TEST_F(CupsJob, MissingOfficePrinterStopsTheJobBeforeAnythingPrints)
{
    Listener device;
    const QString q = AddQueue(device.Uri());
    struct Row {
        const char* what;
        QString name;
        bool errorWhenNotFound;
        int16_t error;
        int messages;
    };
    const Row rows[] = {
        {"found", q, false, 0, 0},
        {"name differs in case", q.toUpper(), false, 555, 1},
        {"silent when asked", QStringLiteral("gone"), true, 1, 0},
    };
    for (const Row& r : rows) {
        classPrinterMDI p;
        p.Setup(q, device.Uri());
        dialogs.Clear();
        int16_t err = 0;
        p.SetWinPrinter(r.name, device.Uri(), r.errorWhenNotFound, err);
        EXPECT_EQ(err, r.error) << r.what;
        EXPECT_EQ(dialogs.Questions().size(), r.messages) << r.what;
        if (r.messages) {
            EXPECT_EQ(dialogs.LastQuestion().title, QStringLiteral("Printer not available"));
            EXPECT_TRUE(dialogs.LastQuestion().text.contains(r.name + device.Uri()));
        }
        if (r.error == 0) {
            EXPECT_EQ(PrinterDevice::Current().DeviceName(), q);
        }
    }
    classPrinterMDI p;
    p.Setup(q, device.Uri());
    p.SetPrinterName(QStringLiteral("gone"));
    EXPECT_EQ(p.PrimeThisPage(2, 0, 1, false), 555);
    EXPECT_FALSE(PrinterDevice::Current().IsDocOpen());
}

}
