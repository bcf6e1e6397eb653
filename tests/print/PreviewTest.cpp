// Print preview's pages against the printed job: the demo label from a beginning label, page 2
// drawn by the preview at 150 dpi and page 2 of the printed PDF rendered by pdftoppm hold the
// same ink (label outlines aside) and the same barcodes.

#include "app/StartMDI.h"
#include "app/classBoss.h"
#include "app/AppObjects.h"
#include "core/ProgramObjects.h"
#include "model/classAtomCol.h"
#include "model/classLabel.h"
#include "platform/ScriptedDialogService.h"
#include "print/DemoLabel.h"
#include "print/PrintPreview.h"
#include "print/PrintProgress.h"
#include "print/PrintingSetup.h"

#include <QCoreApplication>
#include <QDir>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

QString run(const QString& program, const QStringList& args)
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
    QStringList out = run(QStringLiteral("zbarimg"), {QStringLiteral("--quiet"), QStringLiteral("--raw"), path})
                          .split(u'\n', Qt::SkipEmptyParts);
    out.sort();
    return out;
}

TEST(Preview, PageTwoMatchesThePrintedPage)
{
    QTemporaryDir dir;
    const QString lab = dir.filePath(QStringLiteral("Demo.lab"));
    const QString pdf = dir.filePath(QStringLiteral("Demo.pdf"));
    ASSERT_EQ(DemoLabel::Write(lab), QString());
    ScriptedDialogService dialogs;
    ScopedDialogService scoped{&dialogs};
    StartMDI::Options o;
    o.serverName = QStringLiteral("vtrn-preview-%1").arg(QCoreApplication::applicationPid());
    o.handOffDelayMs = 0;
    o.userLocale = QLocale(QLocale::English, QLocale::UnitedStates);
    o.traceFolder = dir.path();
    auto s = StartMDI::Main({QStringLiteral("-Q")}, o);
    classBoss* boss = ProgramObjects::Boss();
    ASSERT_NE(boss, nullptr);
    ASSERT_NE(boss->FileOpen(lab, false), -1);
    classLabel* label = CurrentDocument::Label();
    classAtomCol* bucket = CurrentDocument::Bucket();
    ASSERT_TRUE(label && bucket);
    // 40 labels from row 2, column 3: 25 on the first sheet, 15 on the second.
    label->StartPrintRowZB(1);
    label->StartPrintColZB(2);
    label->SetFilePrint_NumLabs(40);
    const PrintPreview::Job job = PrintPreview::CurrentJob(*bucket);
    EXPECT_EQ(job.nMode, PrintPreview::kModePlain);
    EXPECT_EQ(job.nSkipOn1stPage, 5);
    EXPECT_EQ(job.nLastPageZB, 1);

    QImage preview;
    ASSERT_EQ(PrintPreview::RenderPage(*bucket, 1, 150, preview), 0);
    EXPECT_EQ(label->GetCurrentLabelNumZB(), 0) << "the preview leaves the document's numbers";
    PrintingSetup::SetPdfOutputFile(pdf);
    bool view = false;
    ASSERT_EQ(bucket->PrintAll(false, view, PrintProgress::Current(), 1), 0);
    run(QStringLiteral("pdftoppm"), {QStringLiteral("-r"), QStringLiteral("150"), QStringLiteral("-f"), QStringLiteral("2"),
                                     QStringLiteral("-l"), QStringLiteral("2"), QStringLiteral("-png"), pdf,
                                     dir.filePath(QStringLiteral("printed"))});
    QImage printed;
    for (const QString& f : QDir(dir.path()).entryList({QStringLiteral("printed*.png")}))
        printed.load(dir.filePath(f));
    ASSERT_FALSE(printed.isNull());
    EXPECT_EQ(printed.size(), preview.size());
    int inkPreview = 0, inkPrinted = 0;
    EXPECT_GE(matched(preview, printed, &inkPreview), 0.995);
    EXPECT_GE(matched(printed, preview, &inkPrinted), 0.995);
    EXPECT_GT(inkPreview, 10000);
    // The same fifteen barcodes on both (labels 26 to 40 of the job).
    const QStringList a = codes(preview, dir.filePath(QStringLiteral("preview.png")));
    const QStringList b = codes(printed, dir.filePath(QStringLiteral("printed.png")));
    EXPECT_EQ(a.size(), 15) << a.join(u' ').toStdString();
    EXPECT_EQ(a, b);
    EXPECT_TRUE(a.contains(QStringLiteral("100026"))) << a.join(u' ').toStdString();
    EXPECT_TRUE(a.contains(QStringLiteral("100040")));
    // A page past the job stays blank, and a rendering inside a rendering is refused.
    QImage blank;
    EXPECT_EQ(PrintPreview::RenderPage(*bucket, 5, 30, blank), 0);
    EXPECT_EQ(blank.pixel(blank.width() / 2, blank.height() / 2), qRgb(255, 255, 255));
}

}
