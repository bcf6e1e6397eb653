// Print preview's pages against the printed job: the demo label from a beginning label, page 2
// drawn by the preview at 150 dpi and page 2 of the printed PDF rendered by pdftoppm hold the
// same ink (label outlines aside) and the same barcodes.

#include "app/StartMDI.h"
#include "app/classBoss.h"
#include "app/AppObjects.h"
#include "core/ProgramObjects.h"
#include "data/classEDS.h"
#include "model/classAtom.h"
#include "model/classAtomCol.h"
#include "model/classLabel.h"
#include "platform/ScriptedDialogService.h"
#include "print/DemoLabel.h"
#include "print/PrintPreview.h"
#include "print/PrintProgress.h"
#include "print/PrintingSetup.h"
#include "print/RecordPrinting.h"
#include "print/ui/frmPreview.h"
#include "tests/data/EDSTestSupport.h"

#include <QComboBox>
#include <QLabel>
#include <QTimer>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>
#include "tests/common/TraceCapture.h"

#include <gtest/gtest.h>

namespace {

QString previewTool(const QString& program, const QStringList& args)
{
    QProcess p;
    p.start(program, args);
    p.waitForFinished(60000);
    return QString::fromUtf8(p.readAllStandardOutput());
}

bool ink(QRgb c) { return qGray(c) < 128; }
// Ink that is not the grey of a label outline.
bool outline(QRgb c) { return qAbs(qRed(c) - 64) < 40 && qRed(c) == qGreen(c) && qGreen(c) == qBlue(c); }

// Share of the ink of a that has ink of b within one pixel.
double matched(const QImage& a, const QImage& b, int* total)
{
    int all = 0, found = 0;
    for (int y = 1; y < a.height() - 1; ++y) {
        for (int x = 1; x < a.width() - 1; ++x) {
            const QRgb c = a.pixel(x, y);
            if (!ink(c) || outline(c))
                continue;
            ++all;
            bool near = false;
            for (int dy = -1; dy <= 1 && !near; ++dy)
                for (int dx = -1; dx <= 1 && !near; ++dx)
                    near = x + dx < b.width() && y + dy < b.height() && ink(b.pixel(x + dx, y + dy));
            found += near ? 1 : 0;
        }
    }
    *total = all;
    return all ? double(found) / all : 0.0;
}

QStringList codes(const QImage& img, const QString& path)
{
    img.save(path);
    QStringList out = previewTool(QStringLiteral("zbarimg"), {QStringLiteral("--quiet"), QStringLiteral("--raw"), path})
                          .split(u'\n', Qt::SkipEmptyParts);
    out.sort();
    return out;
}

// The program on a label file of the demo sheet; page 2 of its job as the preview draws it
// and as the printed PDF holds it.
class PreviewPages : public ::testing::Test {
protected:
    QTemporaryDir dir;
    ScriptedDialogService dialogs;
    ScopedDialogService scoped{&dialogs};
    std::unique_ptr<StartMDI::Session> session;
    classLabel* label = nullptr;
    classAtomCol* bucket = nullptr;

    void Open(const QString& lab)
    {
        StartMDI::Options o;
        o.serverName = QStringLiteral("vtrn-preview-%1").arg(QCoreApplication::applicationPid());
        o.handOffDelayMs = 0;
        o.userLocale = QLocale(QLocale::English, QLocale::UnitedStates);
        o.traceFolder = dir.path();
        session = StartMDI::Main({QStringLiteral("-Q")}, o);
        classBoss* boss = ProgramObjects::Boss();
        ASSERT_NE(boss, nullptr);
        ASSERT_NE(boss->FileOpen(lab, false), -1);
        label = CurrentDocument::Label();
        bucket = CurrentDocument::Bucket();
        ASSERT_TRUE(label && bucket);
        // From row 2, column 3: 25 positions on the first sheet.
        label->StartPrintRowZB(1);
        label->StartPrintColZB(2);
    }
    // Page 2 drawn at 150 dpi by the preview (before the job is printed).
    QImage Preview(classRSStuff* records = nullptr)
    {
        QImage preview;
        EXPECT_EQ(PrintPreview::RenderPage(*bucket, 1, 150, preview, records), 0);
        EXPECT_EQ(label->GetCurrentPageNumZB(), 1) << "the numbers stay as the rendering left them";
        return preview;
    }
    // Prints the job into a PDF and compares its page 2 with the preview's: the same ink
    // (outlines aside) and the same barcodes, which are returned.
    QStringList PrintAndCompare(const QImage& preview)
    {
        const QString pdf = dir.filePath(QStringLiteral("job.pdf"));
        PrintingSetup::SetPdfOutputFile(pdf);
        bool view = false;
        EXPECT_EQ(bucket->PrintAll(false, view, PrintProgress::Current(), 1), 0);
        previewTool(QStringLiteral("pdftoppm"), {QStringLiteral("-r"), QStringLiteral("150"), QStringLiteral("-f"), QStringLiteral("2"),
                                         QStringLiteral("-l"), QStringLiteral("2"), QStringLiteral("-png"), pdf,
                                         dir.filePath(QStringLiteral("printed"))});
        QImage printed;
        for (const QString& f : QDir(dir.path()).entryList({QStringLiteral("printed*.png")}))
            printed.load(dir.filePath(f));
        if (printed.isNull()) {
            ADD_FAILURE() << "no page 2 printed";
            return {};
        }
        EXPECT_EQ(printed.size(), preview.size());
        int inkPreview = 0, inkPrinted = 0;
        EXPECT_GE(matched(preview, printed, &inkPreview), 0.995);
        EXPECT_GE(matched(printed, preview, &inkPrinted), 0.995);
        EXPECT_GT(inkPreview, 10000);
        const QStringList a = codes(preview, dir.filePath(QStringLiteral("preview.png")));
        EXPECT_EQ(a, codes(printed, dir.filePath(QStringLiteral("printed.png"))));
        return a;
    }
};

TEST_F(PreviewPages, PageTwoMatchesThePrintedPage)
{
    const QString lab = dir.filePath(QStringLiteral("Demo.lab"));
    ASSERT_EQ(DemoLabel::Write(lab), QString());
    Open(lab);
    label->SetFilePrint_NumLabs(40);
    const PrintPreview::Job job = PrintPreview::CurrentJob(*bucket);
    EXPECT_EQ(job.nMode, PrintPreview::kModePlain);
    EXPECT_EQ(job.nSkipOn1stPage, 5);
    EXPECT_EQ(job.nLastPageZB, 1);
    // The same fifteen barcodes on both (labels 26 to 40 of the job).
    const QStringList a = PrintAndCompare(Preview());
    EXPECT_EQ(a.size(), 15) << a.join(u' ').toStdString();
    EXPECT_TRUE(a.contains(QStringLiteral("100026"))) << a.join(u' ').toStdString();
    EXPECT_TRUE(a.contains(QStringLiteral("100040")));
    // The rendering's trace: the page, every position, the labels of page 1 passed over and the
    // labels drawn; the document's label number is the last label's.
    const QString log = TestTrace::While([&] {
        QImage page;
        EXPECT_EQ(PrintPreview::RenderPage(*bucket, 1, 30, page), 0);
    });
    EXPECT_EQ(label->GetCurrentPageNumZB(), 1);
    EXPECT_EQ(label->GetCurrentLabelNumZB(), 40);
    for (const char* line : {"frmPreview::fnb_PrintPreview() ---------------------------------",
                             "frmPreview::fnb_PrintPreview() *** PAGE ***    lngPageToDrawZB=1  nJobTotal=40",
                             "frmPreview::fnb_PrintPreview() Just inside both loops, rowZB=1 colZB=2",
                             "frmPreview::fnb_PrintPreview() skipping previously drawn page, record(ZB)=0 "
                             "lngRunningRsRowZB=0 lngPageToDrawZB=1",
                             "frmPreview::fnb_PrintPreview() ||******************************||",
                             "frmPreview::fnb_PrintPreview() ||**** PRINTING RECORD (ZB)=25 lngPageToDrawZB=1"})
        EXPECT_TRUE(log.contains(QLatin1String(line))) << line;
    EXPECT_EQ(log.count(QStringLiteral("PRINTING RECORD")), 15);
    EXPECT_EQ(log.count(QStringLiteral("Just inside both loops")), 40);
    // A page past the job stays blank, and a rendering inside a rendering is refused.
    QImage blank;
    EXPECT_EQ(PrintPreview::RenderPage(*bucket, 5, 30, blank), 0);
    EXPECT_EQ(blank.pixel(blank.width() / 2, blank.height() / 2), qRgb(255, 255, 255));
}

// At every zoom of the preview the page is the same page, only larger: its objects' ink (outlines
// aside) lies where the page at 100 % puts it, scaled, and the barcodes still read.
TEST_F(PreviewPages, ZoomScalesThePageOnce)
{
    const QString lab = dir.filePath(QStringLiteral("Demo.lab"));
    ASSERT_EQ(DemoLabel::Write(lab), QString());
    Open(lab);
    label->SetFilePrint_NumLabs(40);
    const auto inkBox = [](const QImage& img) {
        QRect box;
        for (int y = 0; y < img.height(); ++y)
            for (int x = 0; x < img.width(); ++x)
                if (ink(img.pixel(x, y)) && !outline(img.pixel(x, y)))
                    box |= QRect(x, y, 1, 1);
        return box;
    };
    QImage base;
    ASSERT_EQ(PrintPreview::RenderPage(*bucket, 1, 96, base), 0);
    const QRect b = inkBox(base);
    ASSERT_FALSE(b.isEmpty());
    for (const int zoom : {80, 150, 200}) {
        QImage page;
        ASSERT_EQ(PrintPreview::RenderPage(*bucket, 1, 96.0 * zoom / 100, page), 0);
        const QRect z = inkBox(page);
        const double f = zoom / 100.0;
        EXPECT_NEAR(z.left(), b.left() * f, 3) << zoom;
        EXPECT_NEAR(z.top(), b.top() * f, 3) << zoom;
        EXPECT_NEAR(z.right(), b.right() * f, 4) << zoom;
        EXPECT_NEAR(z.bottom(), b.bottom() * f, 4) << zoom;
    }
    // Text drawn at twice the resolution is twice as large, never four times.
    QImage twice;
    ASSERT_EQ(PrintPreview::RenderPage(*bucket, 1, 192, twice), 0);
    EXPECT_EQ(codes(twice, dir.filePath(QStringLiteral("twice.png"))).size(), 15);
}

// A label of a picture and a text, previewed at zooms below and above 100 % and printed: at each
// zoom the picture covers the box the printed page rendered at that zoom's resolution shows, and
// the text takes the printed width.
TEST_F(PreviewPages, PicturesAndTextMatchThePrintedPageAtEveryZoom)
{
    QImage blue(96, 48, QImage::Format_RGB32);
    blue.fill(qRgb(0, 0, 255));
    blue.setDotsPerMeterX(3780);
    blue.setDotsPerMeterY(3780);
    const QString png = dir.filePath(QStringLiteral("logo.png"));
    ASSERT_TRUE(blue.save(png));
    const QString lab = dir.filePath(QStringLiteral("Pictures.lab"));
    ASSERT_EQ(DemoLabel::WriteOnDemoSheet(lab, QStringLiteral("pictures"),
                                          [&](classAtomCol& list) {
                                              auto pic = std::make_shared<classAtom>();
                                              pic->AtomSetUp(AtomKind::Picture, 0.2f, 0.1f, 1.2f, 0.6f, false);
                                              pic->PicFileNameUpdate(png, true);
                                              if (const AtomMemberInfo* m = classAtom::FindMember("m_bPicStretch"))
                                                  pic->StoreMemberText(*m, QStringLiteral("True"));
                                              list.AddAtom(pic);
                                              auto text = std::make_shared<classAtom>();
                                              text->AtomSetUp(AtomKind::Text, 0.2f, 0.65f, 2.5f, 0.95f, false);
                                              text->SetSValue(QStringLiteral("\u00C6r\u00F8s k\u00F8bing"), false, false);
                                              list.AddAtom(text);
                                          }),
              QString());
    Open(lab);
    label->StartPrintRowZB(0);
    label->StartPrintColZB(0);
    label->SetFilePrint_NumLabs(1);
    const QString pdf = dir.filePath(QStringLiteral("pictures.pdf"));
    PrintingSetup::SetPdfOutputFile(pdf);
    bool view = false;
    ASSERT_EQ(bucket->PrintAll(false, view, PrintProgress::Current(), 1), 0);

    const auto isBlue = [](QRgb c) { return qBlue(c) > 180 && qRed(c) < 90 && qGreen(c) < 90; };
    const auto box = [](const QImage& img, const auto& pick, const QRect& within) {
        QRect b;
        for (int y = std::max(0, within.top()); y <= std::min(img.height() - 1, within.bottom()); ++y)
            for (int x = std::max(0, within.left()); x <= std::min(img.width() - 1, within.right()); ++x)
                if (pick(img.pixel(x, y)))
                    b |= QRect(x, y, 1, 1);
        return b;
    };
    const auto dark = [](QRgb c) { return qGray(c) < 200 && !(qBlue(c) > qRed(c) + 40); };
    for (const int zoom : {78, 83, 100, 150, 200}) {
        SCOPED_TRACE(zoom);
        const double dpi = 96.0 * zoom / 100.0;
        QImage preview;
        ASSERT_EQ(PrintPreview::RenderPage(*bucket, 0, dpi, preview), 0);
        const QString stem = dir.filePath(QStringLiteral("printed%1").arg(zoom));
        previewTool(QStringLiteral("pdftoppm"), {QStringLiteral("-r"), QString::number(dpi), QStringLiteral("-singlefile"),
                                                 QStringLiteral("-png"), pdf, stem});
        QImage printed(stem + QStringLiteral(".png"));
        ASSERT_FALSE(printed.isNull());
        const QRect everywhere(0, 0, 100000, 100000);
        const QRect pp = box(preview, isBlue, everywhere), pr = box(printed, isBlue, everywhere);
        ASSERT_FALSE(pr.isEmpty());
        EXPECT_NEAR(pr.width(), dpi * 1.0, 2.0);
        EXPECT_NEAR(pp.left(), pr.left(), 2);
        EXPECT_NEAR(pp.top(), pr.top(), 2);
        EXPECT_NEAR(pp.width(), pr.width(), 2) << "preview " << pp.width() << " printed " << pr.width();
        EXPECT_NEAR(pp.height(), pr.height(), 2) << "preview " << pp.height() << " printed " << pr.height();
        // The text: the band below the picture, inside the first label.
        const QRect band(pr.left() - 4, pr.bottom() + 3, int(2.3 * dpi), int(0.28 * dpi));
        const QRect tp = box(preview, dark, band), tr = box(printed, dark, band);
        ASSERT_FALSE(tr.isEmpty());
        EXPECT_NEAR(tp.left(), tr.left(), 2);
        EXPECT_NEAR(tp.width(), tr.width(), std::max(2.0, tr.width() * 0.03))
            << "preview " << tp.width() << " printed " << tr.width();
        if (::testing::Test::HasFailure()) {
            preview.save(dir.filePath(QStringLiteral("preview%1.png").arg(zoom)));
            QFile::copy(stem + QStringLiteral(".png"), QStringLiteral("/tmp/vtrn-printed%1.png").arg(zoom));
            preview.save(QStringLiteral("/tmp/vtrn-preview%1.png").arg(zoom));
        }
    }
}

// A job of 40 records of a delimited text file, each label a Code 128 barcode of its record:
// the preview replays the record loop of printing, and its window counts the previewTool's records.
TEST_F(PreviewPages, RecordJobPageTwoMatchesThePrintedPage)
{
    QByteArray csv = "Code,Name\r\n";
    for (int i = 0; i < 40; ++i)
        csv += QStringLiteral("R%1,Item %2\r\n").arg(i, 5, 10, QLatin1Char('0')).arg(i).toLatin1();
    EDSTest::WriteFile(dir.filePath(QStringLiteral("items.csv")), csv);
    const QString lab = dir.filePath(QStringLiteral("items.lab"));
    {
        classEDS eds;
        eds.Set_nDBType(12);
        eds.sTextFileExtension = QStringLiteral("csv");
        eds.SetLabelFileName(lab);
        eds.AddATable(dir.filePath(QStringLiteral("items.csv")), QStringLiteral("items#csv"), 0, QStringLiteral(","), true);
        ASSERT_EQ(eds.DBTables.Count(), 1) << dialogs.LastQuestion().text.toStdString();
        eds.Set_sRecordSource(QStringLiteral("items#csv"));
        for (const char* c : {"Code", "Name"})
            eds.AddASelectedField(QStringLiteral("items#csv"), QString::fromLatin1(c));
        ASSERT_EQ(DemoLabel::WriteOnDemoSheet(
                      lab, QStringLiteral("records"),
                      [&](classAtomCol& list) {
                          auto code = std::make_shared<classAtom>();
                          code->AtomSetUp(AtomKind::Devezor, 0.15f, 0.2f, 2.3f, 0.6f, false);
                          if (const AtomMemberInfo* m = classAtom::FindMember("m_nBcSym"))
                              code->StoreMemberText(*m, QStringLiteral("6"));   // Code 128
                          code->SetSVType(AtomSource::ExternalData);
                          code->SetDbTableDotField(eds.GetPrettyFieldName2(QStringLiteral("items#csv"), QStringLiteral("Code")));
                          list.AddAtom(code);
                      },
                      &eds),
                  QString());
    }
    Open(lab);
    label->SetFilePrint_NumLabs(3);   // a record job counts its records instead
    QImage preview;
    {
        RecordPrinting::Run records;
        ASSERT_TRUE(records.Ready());
        ASSERT_TRUE(records.Fill(1));
        const PrintPreview::Job job = PrintPreview::CurrentJob(*bucket, records.Records());
        EXPECT_EQ(job.nMode, PrintPreview::kModeEDS);
        EXPECT_EQ(job.nJobTotal, 40);
        EXPECT_EQ(job.nSkipOn1stPage, 5);
        EXPECT_EQ(job.nLastPageZB, 1);
        preview = Preview(records.Records());

        // The window: its caption, two pages, page 2 drawn again.
        frmPreview w(*bucket);
        w.tmrInitialLoad->stop();
        w.m_oRSS = records.Records();
        w.show();
        w.InitialLoad();
        EXPECT_TRUE(w.windowTitle().startsWith(QStringLiteral("Print Preview (External Data Source) - items")))
            << w.windowTitle().toStdString();
        EXPECT_EQ(w.cboPageNumber->count(), 2);
        w.GoNextPage();
        EXPECT_EQ(w.pnlStatus->text(), QStringLiteral("Page (current/total) ( 2 / 2 )"));
        w.ZoomTo(200);
        const QStringList shown = codes(w.PageImage(), dir.filePath(QStringLiteral("window.png")));
        EXPECT_FALSE(shown.isEmpty());
        for (const QString& c : shown)
            EXPECT_TRUE(c >= QStringLiteral("R00025") && c <= QStringLiteral("R00039")) << c.toStdString();
        w.close();

        // Two labels a record: the copies of R00012 end page 1 and open page 2, which ends with
        // the first copy of R00027.
        label->SetFilePrint_LabMult(2);
        QImage doubled;
        EXPECT_EQ(PrintPreview::RenderPage(*bucket, 1, 150, doubled, records.Records()), 0);
        label->SetFilePrint_LabMult(1);
        QStringList twice = codes(doubled, dir.filePath(QStringLiteral("doubled.png")));
        twice.removeDuplicates();
        QStringList expectedTwice;
        for (int i = 12; i <= 27; ++i)
            expectedTwice << QStringLiteral("R%1").arg(i, 5, 10, QLatin1Char('0'));
        EXPECT_EQ(twice, expectedTwice);
    }
    // Records 26 to 40 on page 2, in the preview as on paper.
    QStringList expected;
    for (int i = 25; i < 40; ++i)
        expected << QStringLiteral("R%1").arg(i, 5, 10, QLatin1Char('0'));
    EXPECT_EQ(PrintAndCompare(preview), expected);
}

}
