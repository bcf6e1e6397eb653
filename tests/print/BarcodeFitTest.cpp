// A barcode whose print-time value makes it run past the label's edge is a drawing error before
// its first bar, never a symbol cut at the page edge or printed onto the next label: the program
// printing unattended to the queue "PDF" fails the job; a barcode the printer draws with its own
// command (ZPL II, EPL2, KRX) is measured before the command is written (Abort stops the job,
// Ignore prints the label without it).
#include "PrintTestSupport.h"
#include "ThermalTestSupport.h"

#include "core/DrawErrorDialog.h"
#include "core/Globals1.h"
#include "print/DemoLabel.h"
#include "tests/common/ToolCheck.h"
#include "printers/ThermalPrinterSettings.h"
#include "printers/epl/classEPL.h"
#include "printers/krx/classKRX.h"
#include "printers/zpl/classZPL.h"
#include "tests/core/ScriptedCoreDialogs.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {
// The Code 39 symbols zbarimg reads on the pages of a PDF, page by page.
QStringList readCode39(const QString& pdf, const QString& work)
{
    const QString base = QDir(work).filePath(QStringLiteral("page"));
    TestCups::Run(QStringLiteral("pdftoppm"), {"-r", "300", "-gray", "-png", pdf, base});
    QStringList pages = QDir(work).entryList({QStringLiteral("page*.png")}, QDir::Files, QDir::Name);
    QStringList values;
    for (const QString& page : pages) {
        QProcess zbar;
        zbar.start(QStringLiteral("zbarimg"), {"-q", QDir(work).filePath(page)});
        zbar.waitForFinished(60000);
        values << QString::fromUtf8(zbar.readAllStandardOutput()).trimmed().remove(QStringLiteral("CODE-39:"));
    }
    return values;
}

struct Language {
    const char* name;
    int16_t nID;
    void (*registerDriver)();
};

const Language kLanguages[] = {
    {"ZPL II", 1, [] { classZPL::Register(); }},
    {"EPL2", 2, [] { EplDriver::Register(); }},
    {"KRX", 3, [] { classKRX::Register(); }},
};
}

TEST(ThermalBarcodeFit, ASymbolPastTheLabelIsADrawingError)
{
    struct Row {
        const char* value;
        int16_t answer;   // to the drawing-error dialog; 0: not asked
        int16_t status;   // of the job
        bool written;     // the barcode's command holds the value
    } rows[] = {
        {"FITS12", 0, 0, true},
        // 20 characters and the start and stop, of 0.16 in each, on a 3 in label.
        {"ABCDEFGHIJKLMNOPQRST", DrawErrorDialog::kAbort, 32510, false},
        {"TSRQPONMLKJIHGFEDCBA", DrawErrorDialog::kIgnore, 0, false},
    };
    for (const Language& lang : kLanguages) {
        for (const Row& r : rows) {
            SCOPED_TRACE(std::string(lang.name) + " " + r.value);
            Globals1::ResetDrawErrorMemory();
            thermaltest::DriverFixture f(lang.nID, lang.registerDriver, QStringLiteral("COM1:"),
                                         QString::fromLatin1(lang.name) + QStringLiteral(" Test"));
            auto* settings = dynamic_cast<ThermalPrinterSettings*>(f.driver);
            ASSERT_NE(settings, nullptr);
            settings->SetNWP_Dest(3);
            f.m_sOutName = QStringLiteral("out.prn");
            settings->SetNWP_File(f.OutputFile(f.m_sOutName));
            f.doc.layout->SetLabelWidth(3.0f);
            f.doc.layout->SetLabelHeight(1.0f);
            auto code = thermaltest::Barcode(11, 0.2f, 0.1f, 2.8f, 0.8f, QString::fromLatin1(r.value));
            thermaltest::SetBars(*code, "0.01", "0.4", "30");
            thermaltest::Set(*code, "m_nBcCapAlign", "0");
            f.Add(code);
            int asked = 0;
            ScriptedCoreDialogs coreDialogs;
            coreDialogs.drawError = [&](const DrawErrorRequest& req) {
                ++asked;
                EXPECT_TRUE(req.sMsg.contains(QStringLiteral("32510"))) << req.sMsg.toStdString();
                return r.answer;
            };
            EXPECT_EQ(f.Print(1), r.status);
            EXPECT_EQ(asked, r.answer == 0 ? 0 : 1);
            EXPECT_EQ(f.FileBytes().contains(r.value), r.written) << f.FileBytes().toStdString();
        }
    }
}

// A Code 39 serial number on a 2 x 1 in label: five digits fit, the sixth carries the symbol
// past the right edge.
TEST(BarcodeFit, AnUnattendedPrintFailsWhenASerialNumberGrowsPastTheLabel)
{
    for (const char* t : {"pdftoppm", "zbarimg"})
        if (QStandardPaths::findExecutable(QString::fromLatin1(t)).isEmpty())
            SKIP_OR_FAIL_IN_CI(std::string(t) + " is not installed");
    QTemporaryDir work;
    const QString lab = work.filePath(QStringLiteral("Serial.lab"));
    ASSERT_EQ(DemoLabel::WriteLabel(lab, 2.0f, 1.0f,
                                    [](classAtomCol& b) {
                                        classAtom* a = b.AddNewAtom_InitPlacement(AtomKind::Devezor, 0.6f, 0.2f,
                                                                                  1.9f, 0.8f);
                                        a->SetBcSym(11);   // Code 39
                                        thermaltest::SetBars(*a, "0.01", "0.5", "30");
                                        thermaltest::Set(*a, "m_nBcCapAlign", "0");
                                        a->SetSVType(AtomSource::SerialNumeric);
                                        a->SetSerialNumericParms(0, 1, 99998, false, 1, QString(), false, QString(),
                                                                 false);
                                    }),
              QString());
    const QString pdf = work.filePath(QStringLiteral("Serial.pdf"));

    QString log;
    EXPECT_EQ(PrintWithProgram(lab, work.filePath(QStringLiteral("home1")), {"-L", "2"}, &log), 0) << log.toStdString();
    EXPECT_EQ(readCode39(pdf, work.path()), QStringList({"99998", "99999"}));
    ASSERT_TRUE(QFile::remove(pdf));

    EXPECT_EQ(PrintWithProgram(lab, work.filePath(QStringLiteral("home2")), {"-L", "3"}, &log), 1);
    EXPECT_TRUE(log.contains(QStringLiteral("answered Abort"))) << log.toStdString();
    EXPECT_TRUE(log.contains(QStringLiteral("32510"))) << log.toStdString();
    EXPECT_FALSE(QFile::exists(pdf)) << "a failed job leaves no PDF";
}

// A symbol of a fixed value whose object already lies past the label's edge: the opening warning
// about objects outside the label is answered "continue" when nobody is there, and the symbol is
// still measured, so the unattended print fails as a drawing error instead of cutting it.
TEST(BarcodeFit, AnUnattendedPrintFailsWhenAnObjectOutsideTheLabelCutsItsSymbol)
{
    struct Row {
        const char* what;
        int16_t nSym;
        float x1, y1, x2, y2;
    } rows[] = {
        {"Code 128 past the right edge", 6, 1.0f, 0.2f, 2.9f, 0.7f},
        {"PDF417 past the bottom", 12, 0.2f, 0.8f, 1.8f, 1.4f},
        {"Data Matrix past the bottom", 14, 0.2f, 0.95f, 0.7f, 1.4f},
    };
    QTemporaryDir work;
    int n = 0;
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        const QString lab = work.filePath(QStringLiteral("Cut%1.lab").arg(++n));
        ASSERT_EQ(DemoLabel::WriteLabel(lab, 2.0f, 1.0f,
                                        [&](classAtomCol& b) {
                                            classAtom* a = b.AddNewAtom_InitPlacement(AtomKind::Devezor, r.x1, r.y1,
                                                                                      r.x2, r.y2);
                                            a->SetBcSym(r.nSym);
                                            thermaltest::SetBars(*a, "0.01", "0.5", "30");
                                            thermaltest::Set(*a, "m_nBcCapAlign", "0");
                                            a->SetSValue(QStringLiteral("HELLO world"), false, false);
                                        }),
                  QString());
        QString log;
        EXPECT_EQ(PrintWithProgram(lab, work.filePath(QStringLiteral("home%1").arg(n)), {"-L", "1"}, &log, 120000), 1)
            << log.right(3000).toStdString();
        EXPECT_TRUE(log.contains(QStringLiteral("runs past the label"))) << log.right(3000).toStdString();
        EXPECT_TRUE(log.contains(QStringLiteral("answered Abort"))) << log.right(3000).toStdString();
        EXPECT_FALSE(QFile::exists(work.filePath(QStringLiteral("Cut%1.pdf").arg(n)))) << "a failed job leaves no PDF";
    }
}
