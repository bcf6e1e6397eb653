// Printing the demo label to the queue "PDF" end to end: the command-line print, and a document
// printed from a beginning label in phone-book order; the PDF is rendered with pdftoppm and
// every label position is read back with ZXingReader.

#include "app/AppObjects.h"
#include "app/StartMDI.h"
#include "app/classBoss.h"
#include "core/ProgramObjects.h"
#include "model/classAtom.h"
#include "model/classAtomCol.h"
#include "model/classLabel.h"
#include "platform/ScriptedDialogService.h"
#include "platform/jet/Database.h"
#include "print/DemoLabel.h"
#include "print/PrintProgress.h"
#include "print/PrintServices.h"
#include "print/classLayout.h"
#include "print/PrintingSetup.h"
#include "CmdLineRun.h"
#include "PrintTestSupport.h"
#include "tests/common/ToolCheck.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <gtest/gtest.h>


namespace {
constexpr int kPrintDpi = 150;   // the narrowest bars need two pixels

StartMDI::Options opts(const QString& traceFolder) { return CmdLineRunOptions(traceFolder); }

// The driver of an office printer's queue (a raw queue is a generic text printer once thermal
// drivers exist).
const QString kOfficePpd = QStringLiteral(VELTRANE_SOURCE_DIR "/tests/fixtures/print/office.ppd");

QString runTool(const QString& program, const QStringList& args)
{
    QProcess p;
    p.start(program, args);
    p.waitForFinished(60000);
    return QString::fromUtf8(p.readAllStandardOutput());
}

int pdfPages(const QString& pdf)
{
    const QRegularExpressionMatch m =
        QRegularExpression(QStringLiteral("Pages:\\s+(\\d+)")).match(runTool(QStringLiteral("pdfinfo"), {pdf}));
    return m.hasMatch() ? m.captured(1).toInt() : -1;
}

// The value read at every label position of a page, row by row ("" where none is read).
QList<QStringList> readPage(const QString& pdf, int page, const QString& work)
{
    const QString base = QDir(work).filePath(QStringLiteral("page%1").arg(page));
    runTool(QStringLiteral("pdftoppm"), {QStringLiteral("-r"), QString::number(kPrintDpi), QStringLiteral("-f"),
                                     QString::number(page), QStringLiteral("-l"), QString::number(page),
                                     QStringLiteral("-singlefile"), QStringLiteral("-png"), pdf, base});
    const QImage img(base + QStringLiteral(".png"));
    EXPECT_FALSE(img.isNull());
    // The demo stock: 2.625 x 1 in labels, margins 0.1875 left and 0.5 top, 0.125 between columns.
    QStringList files;
    for (int r = 0; r < DemoLabel::kDown; ++r)
        for (int c = 0; c < DemoLabel::kAcross; ++c) {
            const QRect cell(int((0.1875 + c * 2.75) * kPrintDpi), int((0.5 + r * 1.0) * kPrintDpi), int(2.625 * kPrintDpi), kPrintDpi);
            const QString f = QStringLiteral("%1-r%2c%3.png").arg(base).arg(r).arg(c);
            img.copy(cell).save(f);
            files << f;
        }
    const QString out = runTool(QStringLiteral("ZXingReader"), QStringList{QStringLiteral("-1"), QStringLiteral("-format"),
                                                                       QStringLiteral("Code128")} + files);
    QHash<QString, QString> read;
    // One line a file: the file, the format and the text in quotes ("None" where nothing was read).
    const QRegularExpression re(QStringLiteral("^(\\S+)\\s+Code128\\s+\"(.*)\"\\s*$"));
    for (const QString& line : out.split(u'\n', Qt::SkipEmptyParts)) {
        const QRegularExpressionMatch m = re.match(line);
        if (m.hasMatch())
            read.insert(m.captured(1), m.captured(2));
    }
    QList<QStringList> rows;
    for (int r = 0; r < DemoLabel::kDown; ++r) {
        QStringList row;
        for (int c = 0; c < DemoLabel::kAcross; ++c)
            row << read.value(files[r * DemoLabel::kAcross + c]);
        rows << row;
    }
    return rows;
}

QString serial(int n) { return QString::number(qint64(DemoLabel::kFirstSerial) + n); }

struct Demo {
    QTemporaryDir dir;
    QString lab = dir.filePath(QStringLiteral("Demo.lab"));
    QString pdf = dir.filePath(QStringLiteral("Demo.pdf"));
    ScriptedDialogService dialogs;
    ScopedDialogService scoped{&dialogs};
    Demo() { EXPECT_EQ(DemoLabel::Write(lab), QString()); }
};
}

TEST(UnattendedPrint, CommandLinePrintsLabelsAndCopiesToThePdfQueue)
{
    Demo d;
    auto s = StartMDI::Main({d.lab, QStringLiteral("-P"), QStringLiteral("-L"), QStringLiteral("31"),
                             QStringLiteral("-C"), QStringLiteral("2")},
                            opts(d.dir.path()));
    EXPECT_EQ(StartMDI::CmdLinePrintStatus(), 0);
    ASSERT_TRUE(QFile::exists(d.pdf)) << d.dialogs.LastQuestion().text.toStdString();
    EXPECT_EQ(pdfPages(d.pdf), 3);   // 62 labels, 30 a sheet
    // Each label twice in a row: 100001 100001 100002 ...
    const QList<QStringList> first = readPage(d.pdf, 1, d.dir.path());
    EXPECT_EQ(first[0], QStringList({serial(0), serial(0), serial(1)}));
    EXPECT_EQ(first[9], QStringList({serial(13), serial(14), serial(14)}));
    const QList<QStringList> last = readPage(d.pdf, 3, d.dir.path());
    EXPECT_EQ(last[0], QStringList({serial(30), serial(30), QString()}));
    // The printed window closed again.
    EXPECT_EQ(CurrentDocument::ID(), 0);
}

TEST(UnattendedPrint, MissingFileFailsWithAMessageInTheTrace)
{
    Demo d;
    const QString gone = d.dir.filePath(QStringLiteral("gone.lab"));
    // "-Q": a start that printed nothing goes on to the Welcome dialog otherwise.
    auto s = StartMDI::Main({gone, QStringLiteral("-P"), QStringLiteral("-Q")}, opts(d.dir.path()));
    EXPECT_NE(StartMDI::CmdLinePrintStatus(), 0);
    QFile log(QDir(d.dir.path()).filePath(QStringLiteral("LOG.001")));
    ASSERT_TRUE(log.open(QIODevice::ReadOnly)) << log.fileName().toStdString();
    const QString text = QString::fromUtf8(log.readAll());
    EXPECT_TRUE(text.contains(QStringLiteral("an existing label file was not specified"))) << text.toStdString();
    EXPECT_TRUE(text.contains(gone));
}

// 100 labels from a beginning label in phone-book order on the 3 x 10 sheet: four pages, the
// labels at the layout's positions in that order.
TEST(UnattendedPrint, BeginningLabelAndOrderOnTheSheet)
{
    Demo d;
    auto s = StartMDI::Main({QStringLiteral("-Q")}, opts(d.dir.path()));
    classBoss* boss = ProgramObjects::Boss();
    ASSERT_NE(boss, nullptr);
    ASSERT_NE(boss->FileOpen(d.lab, false), -1);
    auto* label = CurrentDocument::Label();
    auto* bucket = CurrentDocument::Bucket();
    ASSERT_TRUE(label && bucket);
    label->SetPhoneBook(true);
    label->StartPrintRowZB(2);
    label->StartPrintColZB(1);
    label->SetFilePrint_NumLabs(100);
    PrintingSetup::SetPdfOutputFile(d.pdf);
    bool view = true;
    EXPECT_EQ(bucket->PrintAll(false, view, PrintProgress::Current(), 1), 0);
    EXPECT_EQ(pdfPages(d.pdf), 4);   // 18 + 30 + 30 + 22
    const QList<QStringList> first = readPage(d.pdf, 1, d.dir.path());
    for (int r = 0; r < 10; ++r) {
        const QString mid = r >= 2 ? serial(r - 2) : QString();
        EXPECT_EQ(first[r], QStringList({QString(), mid, serial(8 + r)})) << "row " << r;
    }
    const QList<QStringList> last = readPage(d.pdf, 4, d.dir.path());
    EXPECT_EQ(last[0][0], serial(78));
    EXPECT_EQ(last[9][1], serial(97));
    EXPECT_EQ(last[1][2], serial(99));
    EXPECT_EQ(last[2][2], QString());
}

// The same job on a CUPS queue of the test scheduler: each sheet goes to the queue as a PDF job
// of its own (one document a sheet is the office printers' default); the first arrives at the
// queue's device with the labels where the layout puts them. A job of several documents once
// drew on the freed page surface of the document before.
TEST(UnattendedPrint, TheSameJobArrivesThroughACupsQueue)
{
    REQUIRE_TEST_CUPS();
    Listener device;
    TestCups::RawQueues queues;
    const QString q = queues.Add(device.Uri(), QStringLiteral("vt_demo"), kOfficePpd);
    ASSERT_FALSE(HasFailure());
    Demo d;
    auto s = StartMDI::Main({QStringLiteral("-Q")}, opts(d.dir.path()));
    classBoss* boss = ProgramObjects::Boss();
    ASSERT_NE(boss, nullptr);
    ASSERT_NE(boss->FileOpen(d.lab, false), -1);
    auto* label = CurrentDocument::Label();
    auto* bucket = CurrentDocument::Bucket();
    auto* printer = CurrentDocument::Printer();
    ASSERT_TRUE(label && bucket && printer);
    PrinterCatalogue::Current().InitAvailPtrs();
    printer->Setup(q, device.Uri());
    ASSERT_EQ(printer->sPrinterName(), q);
    label->SetFilePrint_NumLabs(100);
    bool view = true;
    ASSERT_EQ(bucket->PrintAll(false, view, PrintProgress::Current(), 1), 0);
    // Four sheets, four jobs at the scheduler; the first one as it reached the device.
    const QString jobs =
        TestCups::Run(QStringLiteral("lpstat"), {QStringLiteral("-h"), TestCups::Server(), QStringLiteral("-W"),
                                                 QStringLiteral("all"), QStringLiteral("-o"), q});
    EXPECT_EQ(jobs.count(q + QStringLiteral("-")), 4) << jobs.toStdString();
    const QByteArray bytes = device.Capture();
    ASSERT_TRUE(bytes.startsWith("%PDF-")) << bytes.left(40).toStdString();
    QFile f(d.pdf);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
    f.close();
    EXPECT_EQ(pdfPages(d.pdf), 1);
    const QList<QStringList> page = readPage(d.pdf, 1, d.dir.path());
    EXPECT_EQ(page[0], QStringList({serial(0), serial(1), serial(2)}));
    EXPECT_EQ(page[9], QStringList({serial(27), serial(28), serial(29)}));
}

// A picture printed with -P lands on the PDF page where the label puts it, at its size, in its
// colours: red left half, blue right half.
TEST(UnattendedPrint, PicturesPrintAtTheirPlaceAndSize)
{
    if (QStandardPaths::findExecutable(QStringLiteral("pdftoppm")).isEmpty())
        SKIP_OR_FAIL_IN_CI("pdftoppm is not installed");
    QTemporaryDir dir;
    const QString lab = dir.filePath(QStringLiteral("Picture.lab"));
    const QString picture = dir.filePath(QStringLiteral("halves.png"));
    QImage halves(80, 40, QImage::Format_RGB32);
    halves.fill(Qt::red);
    for (int y = 0; y < 40; ++y)
        for (int x = 40; x < 80; ++x)
            halves.setPixel(x, y, qRgb(0, 0, 255));
    ASSERT_TRUE(halves.save(picture));
    constexpr double kLeft = 0.5, kTop = 0.75, kWidth = 1.5, kHeight = 0.5;
    ASSERT_EQ(DemoLabel::WriteLabel(lab, 3.0f, 2.0f,
                                    [&](classAtomCol& bucket) {
                                        auto a = std::make_shared<classAtom>();
                                        a->AtomSetUp(AtomKind::Picture, float(kLeft), float(kTop),
                                                     float(kLeft + kWidth), float(kTop + kHeight), false);
                                        ASSERT_TRUE(a->PicFileNameUpdate(picture, true));
                                        bucket.AddAtom(a);
                                    }),
              QString());
    ScriptedDialogService dialogs;
    ScopedDialogService scoped{&dialogs};
    {
        auto s = StartMDI::Main({lab, QStringLiteral("-P")}, opts(dir.path()));
        EXPECT_EQ(StartMDI::CmdLinePrintStatus(), 0);
    }
    const QString pdf = dir.filePath(QStringLiteral("Picture.pdf"));
    ASSERT_TRUE(QFile::exists(pdf));
    constexpr int kRes = 100;
    const QString base = dir.filePath(QStringLiteral("page"));
    runTool(QStringLiteral("pdftoppm"), {QStringLiteral("-r"), QString::number(kRes), QStringLiteral("-singlefile"),
                                     QStringLiteral("-png"), pdf, base});
    const QImage page(base + QStringLiteral(".png"));
    ASSERT_FALSE(page.isNull());
    // The label's corner on the page: the layout's margins.
    QRect red, blue;
    for (int y = 0; y < page.height(); ++y)
        for (int x = 0; x < page.width(); ++x) {
            const QColor c = page.pixelColor(x, y);
            if (c.red() > 200 && c.green() < 60 && c.blue() < 60)
                red |= QRect(x, y, 1, 1);
            else if (c.blue() > 200 && c.red() < 60 && c.green() < 60)
                blue |= QRect(x, y, 1, 1);
        }
    ASSERT_FALSE(red.isEmpty()) << "no picture on the page";
    ASSERT_FALSE(blue.isEmpty());
    const QRect all = red | blue;
    EXPECT_NEAR(all.width(), kWidth * kRes, 2);
    EXPECT_NEAR(all.height(), kHeight * kRes, 2);
    EXPECT_NEAR(red.width(), kWidth * kRes / 2, 2);
    // The halves meet in the middle (a few blended pixels between them).
    EXPECT_NEAR(blue.left() - red.right(), 1, 3);
    EXPECT_NEAR(red.top(), blue.top(), 1);
    // Where the label puts it: the picture's offset on the label from the label's corner,
    // found from the page's layout margins.
    classLayout layout;
    EXPECT_NEAR(all.left(), (layout.GetMarginLeft() + kLeft) * kRes, 2);
    EXPECT_NEAR(all.top(), (layout.GetMarginTop() + kTop) * kRes, 2);
}

// A label saved on US Letter with a queue whose driver's default paper is A4, its sheet wider
// than A4 and narrower than Letter: `-P` prints it on Letter without a margin warning, as does a
// print of the reopened label.
TEST(UnattendedPrint, AReopenedLabelKeepsItsSavedPaperForTheMarginCheck)
{
    REQUIRE_TEST_CUPS();
    Listener device;
    TestCups::RawQueues queues;
    const QString q = queues.Add(device.Uri(), QStringLiteral("vt_letter"), kOfficePpd);
    ASSERT_FALSE(HasFailure());
    QTemporaryDir dir;
    const QString lab = dir.filePath(QStringLiteral("Letter.lab"));
    ASSERT_EQ(DemoLabel::WriteLabel(lab, 8.05f, 2.0f,
                                    [](classAtomCol& bucket) {
                                        auto box = std::make_shared<classAtom>();
                                        box->AtomSetUp(AtomKind::Rectangle, 0.2f, 0.2f, 7.8f, 1.8f, false);
                                        bucket.AddAtom(box);
                                    }),
              QString());
    ScriptedDialogService dialogs;
    ScopedDialogService scoped{&dialogs};
    const auto marginWarnings = [&dialogs] {
        int n = 0;
        for (const auto& question : dialogs.Questions())
            n += question.title.contains(QStringLiteral("Invalid Layout Margins")) ? 1 : 0;
        return n;
    };
    {
        // Saved on the queue, on Letter (paper 1), the sheet from 0.3 in: 8.35 in wide, more than
        // A4's 8.27 in, less than Letter's 8.5.
        jet::Database db = jet::Database::Open(lab);
        if (db.TableExists(QStringLiteral("PrintInfo")))
            db.DropTable(QStringLiteral("PrintInfo"));
        classPrinterMDI::CreatePrintInfoTable(db);
        db.Execute(QStringLiteral("INSERT INTO \"PrintInfo\" VALUES ('%1', '%2', 1, 0, 1, 0, 0, 0)").arg(q, device.Uri()));
        db.Execute(QStringLiteral("UPDATE \"PageLayout\" SET \"MarginLeft\" = 0.3, \"MarginTop\" = 0.6"));
        db.Close();
    }
    {
        auto s = StartMDI::Main({lab, QStringLiteral("-P")}, opts(dir.path()));
        EXPECT_EQ(StartMDI::CmdLinePrintStatus(), 0);
    }
    EXPECT_EQ(marginWarnings(), 0) << dialogs.LastQuestion().title.toStdString();
    const QByteArray bytes = device.Capture();
    ASSERT_TRUE(bytes.startsWith("%PDF-")) << bytes.left(40).toStdString();
    const QString pdf = dir.filePath(QStringLiteral("job.pdf"));
    QFile f(pdf);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
    f.close();
    EXPECT_TRUE(runTool(QStringLiteral("pdfinfo"), {pdf}).contains(QStringLiteral("612 x 792"))) << "printed on Letter";

    // The reopened label printed from the program: the same paper, no warning.
    auto s = StartMDI::Main({QStringLiteral("-Q")}, opts(dir.path()));
    ASSERT_NE(ProgramObjects::Boss()->FileOpen(lab, false), -1);
    ASSERT_NE(CurrentDocument::Printer(), nullptr);
    EXPECT_EQ(CurrentDocument::Printer()->sPrinterName(), q);
    EXPECT_NEAR(CurrentDocument::Printer()->GetPaperWidth(), 8.5f, 0.01f);
    EXPECT_NEAR(CurrentDocument::Printer()->GetPaperHeight(), 11.0f, 0.01f);
    EXPECT_FALSE(CurrentDocument::Printer()->IsDirty()) << "opening changes nothing";
}

// A picture of many colours (a logo's shaded edges, a scanned barcode) printed with -P is kept
// without loss in the PDF: stored compressed without loss, never as JPEG, every pixel as in its file.
TEST(UnattendedPrint, PicturesStayLosslessInThePdf)
{
    if (QStandardPaths::findExecutable(QStringLiteral("pdfimages")).isEmpty())
        SKIP_OR_FAIL_IN_CI("pdfimages is not installed");
    QTemporaryDir dir;
    const QString lab = dir.filePath(QStringLiteral("Logo.lab"));
    const QString picture = dir.filePath(QStringLiteral("logo.png"));
    QImage logo(120, 60, QImage::Format_RGB32);
    for (int y = 0; y < logo.height(); ++y)
        for (int x = 0; x < logo.width(); ++x)
            logo.setPixel(x, y, qRgb((x * 37 + y * 11) % 256, (x * 5 + y * 53) % 256, (x * y * 7) % 256));
    ASSERT_TRUE(logo.save(picture));
    ASSERT_EQ(DemoLabel::WriteLabel(lab, 3.0f, 2.0f,
                                    [&](classAtomCol& bucket) {
                                        auto a = std::make_shared<classAtom>();
                                        a->AtomSetUp(AtomKind::Picture, 0.5f, 0.5f, 1.75f, 1.125f, false);
                                        ASSERT_TRUE(a->PicFileNameUpdate(picture, true));
                                        bucket.AddAtom(a);
                                    }),
              QString());
    ScriptedDialogService dialogs;
    ScopedDialogService scoped{&dialogs};
    {
        auto s = StartMDI::Main({lab, QStringLiteral("-P")}, opts(dir.path()));
        EXPECT_EQ(StartMDI::CmdLinePrintStatus(), 0);
    }
    const QString pdf = dir.filePath(QStringLiteral("Logo.pdf"));
    ASSERT_TRUE(QFile::exists(pdf));
    // "page num type width height color comp bpc enc ..." a line an image.
    const QStringList lines = runTool(QStringLiteral("pdfimages"), {QStringLiteral("-list"), pdf}).split(u'\n', Qt::SkipEmptyParts);
    int pictures = 0;
    for (const QString& line : lines.mid(2)) {
        const QStringList f = line.simplified().split(u' ');
        if (f.size() < 9 || f[2] != QLatin1String("image"))
            continue;
        ++pictures;
        EXPECT_NE(f[8], QStringLiteral("jpeg")) << line.toStdString();
    }
    EXPECT_EQ(pictures, 1) << lines.join(u'\n').toStdString();
    runTool(QStringLiteral("pdfimages"), {QStringLiteral("-png"), pdf, dir.filePath(QStringLiteral("out"))});
    const QImage back(dir.filePath(QStringLiteral("out-000.png")));
    ASSERT_EQ(back.size(), logo.size());
    int differ = 0;
    for (int y = 0; y < logo.height(); ++y)
        for (int x = 0; x < logo.width(); ++x)
            differ += (back.pixel(x, y) & 0xFFFFFF) != (logo.pixel(x, y) & 0xFFFFFF) ? 1 : 0;
    EXPECT_EQ(differ, 0) << "pixels changed on the way into the PDF";
}
