// Barcode values and the three thermal command languages, printed through the
// private scheduler's raw queue as a network printer gets them: a value the
// language carries arrives exactly (command characters escaped); one it
// cannot carry fails its object through the drawing-error path, and is never
// printed with another value nor dropped without a word.
#include "CmdLineRun.h"
#include "ThermalTestSupport.h"

#include "core/CmdLineValues.h"
#include "core/DrawErrorDialog.h"
#include "core/Globals1.h"
#include "platform/IniFile.h"
#include "print/DemoLabel.h"
#include "printers/ThermalPrinterSettings.h"
#include "printers/epl/classEPL.h"
#include "printers/krx/classKRX.h"
#include "printers/classNWPPBagList.h"
#include "printers/zpl/classZPL.h"
#include "tests/core/ScriptedCoreDialogs.h"

#include <QCoreApplication>
#include <QFile>
#include <QList>
#include <gtest/gtest.h>
#include <sqlite3.h>

namespace {

struct Lang {
    const char* name;
    int16_t nClassID;
    void (*registerDriver)();
    const char* barcodeCmd;   // in the stream only when a barcode command was written
};
const Lang kZpl{"ZPL", classZPL::kClassID, [] { classZPL::Register(); }, "^BC"};
const Lang kEpl{"EPL", classEPL::kClassID, [] { EplDriver::Register(); }, "\nB"};
const Lang kKrx{"KRX", classKRX::kClassID, [] { classKRX::Register(); }, "DEVEZOR"};

// One job of a Code 128 object with the value, spooled to a raw queue.
struct ValueJob {
    thermaltest::DriverFixture f;
    Listener device;
    QList<DrawErrorRequest> reports;
    std::optional<ScriptedCoreDialogs> coreDialogs;

    ValueJob(const Lang& lang, const QString& sValue, int16_t nAnswer)
        : f(lang.nClassID, lang.registerDriver, QStringLiteral("LPT1:"), QStringLiteral("Value Test"))
    {
        Globals1::ResetDrawErrorMemory();
        f.SpoolThroughRawQueue(device.Uri(), QStringLiteral("vt_value"));
        dynamic_cast<ThermalPrinterSettings&>(*f.driver).SetNWP_Dest(2);
        if (nAnswer != 0)
            coreDialogs.emplace().drawError = [this, nAnswer](const DrawErrorRequest& r) {
                reports << r;
                return nAnswer;
            };
        auto bc = thermaltest::Barcode(6, 0.2f, 0.2f, 2.8f, 0.8f, sValue);
        thermaltest::SetBars(*bc, "0.01", "0.4", "20");
        f.Add(bc);
    }
};

struct Row {
    const char* what;
    const Lang& lang;
    QString value;
    // The barcode's data as it arrives; empty when the object is refused.
    QByteArray arrives;
};

std::ostream& operator<<(std::ostream& os, const Row& r) { return os << r.what; }

class ThermalValue : public ::testing::TestWithParam<Row> {
protected:
    void SetUp() override { REQUIRE_TEST_CUPS(); }
};

TEST_P(ThermalValue, ArrivesExactlyOrFailsItsObject)
{
    const Row& r = GetParam();
    ValueJob job(r.lang, r.value, DrawErrorDialog::kIgnore);
    EXPECT_EQ(job.f.Print(1), 0) << job.f.dialogs.LastQuestion().text.toStdString();
    const QByteArray got = job.device.Capture();
    ASSERT_FALSE(got.isEmpty()) << "the label prints, with or without the object";
    if (!r.arrives.isEmpty()) {
        EXPECT_TRUE(job.reports.isEmpty()) << job.reports.value(0).sMsg.toStdString();
        EXPECT_TRUE(got.contains(r.arrives)) << got.toStdString();
        return;
    }
    ASSERT_EQ(job.reports.size(), 1) << "one report for the object";
    const DrawErrorRequest& rep = job.reports.first();
    EXPECT_EQ(rep.nError, 32505);
    EXPECT_EQ(rep.nButtonType, 1) << "Ignore, Ignore To All, Abort";
    EXPECT_TRUE(rep.sMsg.contains(QStringLiteral("cannot carry"))) << rep.sMsg.toStdString();
    EXPECT_TRUE(rep.sMsg.contains(QStringLiteral("DevEzor Value '") + r.value + u'\'')) << rep.sMsg.toStdString();
    EXPECT_FALSE(got.contains(r.lang.barcodeCmd)) << "Ignore leaves the object out: " << got.toStdString();
}

// Before: ZPL sent "AB?CD" for the first rows' value, EPL dropped the control
// character's object and KRX the quote's, each without a report.
INSTANTIATE_TEST_SUITE_P(
    Rows, ThermalValue,
    ::testing::Values(
        Row{"ZplNoByteForTheCharacter", kZpl, QStringLiteral("AB漢CD"), {}},
        Row{"EplNoByteForTheCharacter", kEpl, QStringLiteral("AB漢CD"), {}},
        Row{"KrxNoByteForTheCharacter", kKrx, QStringLiteral("AB漢CD"), {}},
        Row{"ZplCharacterOutsideThePlane", kZpl, QStringLiteral("AB\U0001F600CD"), {}},
        Row{"EplControlCharacter", kEpl, QStringLiteral("AB\x01" "CD"), {}},
        Row{"KrxControlCharacter", kKrx, QStringLiteral("AB\x01" "CD"), {}},
        Row{"KrxQuote", kKrx, QStringLiteral("AB\"CD"), {}},
        // Carried: ZPL gives Code 128 a control character as its code in
        // subset A (">9" then two digits a character: A 33, SOH 65) and
        // command characters as "><" (^) and through ^FH (_7E for ~); EPL
        // escapes the quote and backslash; Windows-1252 letters are one byte.
        Row{"ZplControlCharacterCarried", kZpl, QStringLiteral("AB\x01" "CD"), "^FD>93334653536^FS"},
        Row{"ZplCommandsEscaped", kZpl, QStringLiteral("^XZ^XA~JR"), "^FH^FD>:><XZ><XA_7EJR^FS"},
        Row{"EplQuoteEscaped", kEpl, QStringLiteral("AB\"CD"), "\"AB\\\"CD\""},
        Row{"EplWesternLetter", kEpl, QStringLiteral("Caf\u00E9"), "\"Caf\xE9\""},
        Row{"KrxWesternLetter", kKrx, QStringLiteral("Caf\u00E9"), "\"Caf\xE9\""}),
    [](const ::testing::TestParamInfo<Row>& i) { return std::string(i.param.what); });

// Without a window (vtrn32 -P) the report answers Abort: the job fails with
// the error instead of printing the label without its barcode.
TEST(ThermalValueUnattended, AValueNotCarriedFailsTheJob)
{
    REQUIRE_TEST_CUPS();
    for (const Lang* lang : {&kZpl, &kEpl, &kKrx}) {
        ValueJob job(*lang, QStringLiteral("AB漢CD"), 0);
        g_bCmdLinePrinting = true;
        const int16_t status = job.f.Print(1);
        EXPECT_EQ(status, 32505) << lang->name;
    }
}

}

// ---- vtrn32 -P: a label file on a thermal printer of the list, spooled to a raw queue ----

TEST(ThermalValueCommandLine, APrintOfAValueTheLanguageCannotCarryExitsWithFailure)
{
    REQUIRE_TEST_CUPS();
    // Each value a driver once changed or dropped without a word: ZPL II sent
    // "AB?CD", EPL2 left out a value with a control character, KRX one with a quote.
    const struct {
        const Lang* lang;
        QString value;
    } cases[] = {
        {&kZpl, QStringLiteral("AB漢CD")},
        {&kEpl, QStringLiteral("AB漢CD")},
        {&kKrx, QStringLiteral("AB漢CD")},
        {&kEpl, QStringLiteral("AB\x01" "CD")},
        {&kKrx, QStringLiteral("AB\"CD")},
    };
    for (const auto& c : cases) {
        const Lang* lang = c.lang;
        const std::string where = std::string(lang->name) + " " + c.value.toUtf8().toPercentEncoding().toStdString();
        Globals1::ResetDrawErrorMemory();   // each run is asked afresh
        TempHome home;
        ScriptedDialogService dialogs;
        ScopedDialogService scoped{&dialogs};
        Listener device;
        TestCups::RawQueues queues;
        queues.Add(device.Uri(), QStringLiteral("vt_valuecl"));
        const QString printer = QStringLiteral("Value ") + QString::fromLatin1(lang->name);
        // The thermal printer of the list, spooled to the raw queue on its port.
        IniFile list;
        list.ParseBytes("[NWP_]\nNWP_Count=1\nNWP_0=" + printer.toUtf8() + "\n[NWP_0]\nDirPort=" +
                        device.Uri().toUtf8() + "\nPLang=" + QByteArray::number(lang->nClassID) + "\n");
        ASSERT_TRUE(list.Save(home.Path(QStringLiteral("NWP_LIST.INI"))));
        {
            classNWPPBagList bag;
            bag.PersistLong(lang->nClassID, printer, 6, 2);   // destination: the spooler
            ASSERT_EQ(bag.PBag_SaveFile(), 0);
        }
        const QString lab = home.Path(QStringLiteral("Value.lab"));
        ASSERT_EQ(DemoLabel::WriteLabel(lab, 3.0f, 1.0f,
                                        [&c](classAtomCol& objects) {
                                            auto bc = thermaltest::Barcode(6, 0.2f, 0.2f, 2.8f, 0.8f, c.value);
                                            thermaltest::SetBars(*bc, "0.01", "0.4", "20");
                                            objects.AddAtom(bc);
                                        }),
                  QString());
        {
            sqlite3* db = nullptr;
            ASSERT_EQ(sqlite3_open(QFile::encodeName(lab).constData(), &db), SQLITE_OK);
            const QByteArray sql = "UPDATE \"PrintInfo\" SET \"PrinterName\" = '" + printer.toUtf8() +
                                   "', \"PrinterLoc\" = '" + device.Uri().toUtf8() + "'";
            EXPECT_EQ(sqlite3_exec(db, sql.constData(), nullptr, nullptr, nullptr), SQLITE_OK);
            sqlite3_close(db);
        }
        auto session = StartMDI::Main({lab, QStringLiteral("-P")}, CmdLineRunOptions(home.dir.path()));
        EXPECT_EQ(StartMDI::CmdLinePrintStatus(), 32505) << where << ": the process exits 1";
        QFile log(home.Path(QStringLiteral("LOG.001")));
        ASSERT_TRUE(log.open(QIODevice::ReadOnly)) << where;
        const QString trace = QString::fromUtf8(log.readAll());
        EXPECT_TRUE(trace.contains(QStringLiteral("answered Abort"))) << where;
        EXPECT_TRUE(trace.contains(QStringLiteral("cannot carry"))) << where;
        EXPECT_TRUE(trace.contains(printer)) << where << ": the job went to the thermal printer";
    }
}
