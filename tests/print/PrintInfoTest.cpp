// The document's printer in the label file (table PrintInfo).
#include "PrintTestSupport.h"

#include "tests/common/TestEnv.h"
#include "platform/ScriptedDialogService.h"
#include "platform/jet/Database.h"

#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Office is added to the catalogue first and is the default in these tests. Other is the printer
// stored in files, so the name found after opening tells which way was taken.
const QString kOffice = QStringLiteral("Office");
const QString kOfficePort = QStringLiteral("ipp://host/printers/office");
const QString kOther = QStringLiteral("Other");
const QString kOtherPort = QStringLiteral("socket://10.0.0.9:9100");

// Each test gets fake drivers, a catalogue of two printers and a temporary folder for its label
// files. The drivers are declared first, so they exist before any printer is created.
struct PrintInfo : ::testing::Test {
    FakeDrivers drivers;
    FakeCatalogue catalogue;
    ScriptedDialogService dialogs;
    ScopedDialogService scoped{&dialogs};
    QTemporaryDir dir;
    int n = 0;

    void SetUp() override
    {
        catalogue.Add(kOffice, kOfficePort);
        classPrinterMDI& other = catalogue.Add(kOther, kOtherPort);
        // Gives the catalogue's printer a paper size that can be recognised later, when a stored 0
        // must not replace it.
        other.SetnPaperSize(9);
        other.SavedOK();
        // The options are shared by all printers and outlive a test, so they are reset here.
        classPrinterMDI::AppOptions() = PrinterAppOptions{};
    }
    // Counts up the file name (f1.lab, f2.lab), because one test creates a new database for every
    // row.
    jet::Database NewDb() { return jet::Database::Create(dir.filePath(QStringLiteral("f%1.lab").arg(++n))); }
    // Reads one column from the row a newly opened snapshot stands on, so the table must already
    // hold a row.
    static QVariant Cell(jet::Database& db, const QString& column)
    {
        jet::Recordset rs = db.OpenRecordset(QStringLiteral("PrintInfo"), jet::RecordsetType::Snapshot);
        return rs.Fields(column).Value();
    }
};

// Saves one printer and opens the file with another object, so that the values checked can come
// only from the file or the catalogue.
TEST_F(PrintInfo, RoundTripKeepsPrinterAndPageSettings)
{
    classPrinterMDI p;
    p.Setup(kOther, kOtherPort);
    p.SetnPaperSize(kPaperUser);
    p.SetPaperSource(2);
    p.SetOrientation(2);
    p.SetUserWidth(4);
    p.SetUserHeight(6);
    p.SetUserAuto(0);
    jet::Database db = NewDb();
    p.SaveData(db, false);
    EXPECT_TRUE(p.IsDirty()) << "cleared only once the file is in place";
    p.SavedOK();
    EXPECT_FALSE(p.IsDirty());

    const jet::TableDef def = db.GetTableDef(QStringLiteral("PrintInfo"));
    QStringList names;
    for (const jet::FieldDef& f : def.fields)
        names << f.name;
    EXPECT_EQ(names, QStringList({"PrinterName", "PrinterLoc", "PaperSize", "PaperSource", "Orientation", "UserWidth",
                                  "UserHeight", "UserAuto"}));

    classPrinterMDI q;
    q.OpenData(db);
    EXPECT_EQ(q.sPrinterName(), kOther);
    EXPECT_EQ(q.sPrinterLoc(), kOtherPort);
    EXPECT_EQ(q.nPaperSize(), kPaperUser);
    EXPECT_EQ(q.nPaperSource(), 2);
    EXPECT_EQ(q.nOrientation(), 2);
    EXPECT_FLOAT_EQ(q.fPageWidth(), 4.0f);
    EXPECT_FLOAT_EQ(q.fPageHeight(), 6.0f);
    // The resolution is not among the eight columns above, so it cannot have been read from the
    // table.
    EXPECT_EQ(q.lPrinterResH(), 600) << "capabilities come from the catalogue";
    EXPECT_FALSE(q.IsDirty());
    for (int16_t id : {1, 2, 3})
        EXPECT_TRUE(FakeDrivers::Of(q, id)->calls.contains("OpenData")) << id;
}

// A 0 in the table means "not stored": the paper size stays at the 9 set up in the catalogue, and
// taking over such values does not mark the printer as changed.
TEST_F(PrintInfo, StoredZerosKeepTheCataloguesValues)
{
    jet::Database db = NewDb();
    classPrinterMDI::CreatePrintInfoTable(db);
    db.Execute(QStringLiteral("INSERT INTO \"PrintInfo\" VALUES ('Other', 'socket://10.0.0.9:9100', 0, 0, 0, 0, 0, 0)"));
    classPrinterMDI q;
    q.OpenData(db);
    EXPECT_EQ(q.nPaperSize(), 9);
    EXPECT_EQ(q.nPaperSource(), 7);
    EXPECT_EQ(q.nOrientation(), 1);
    EXPECT_FALSE(q.IsDirty());
}

// Opens files with different contents and checks the resulting printer, whether it counts as
// changed, whether the user was asked and whether the drivers read their tables.
TEST_F(PrintInfo, WhichPrinterAFileOpensWith)
{
    struct Row {
        const char* what;
        std::function<void(jet::Database&)> fill;   // null: no table
        bool openWithDefault;
        QString name;
        bool dirty;
        int picks;
        bool driversRead = true;
    };
    // Makes a function that stores one printer by name and port and leaves the other columns
    // unset. The pointers are copied into it, which is enough because string literals last for the
    // whole run.
    auto row = [](const char* name, const char* port) {
        return [=](jet::Database& db) {
            classPrinterMDI::CreatePrintInfoTable(db);
            db.Execute(QStringLiteral("INSERT INTO \"PrintInfo\" (\"PrinterName\", \"PrinterLoc\") VALUES ('%1', '%2')")
                           .arg(QLatin1String(name), QLatin1String(port)));
        };
    };
    // With the open-with-default option the printer counts as changed even if the file already
    // names the default. A file without the table gives the same printer but unchanged.
    const Row rows[] = {
        {"no table: default printer, unchanged", nullptr, false, kOffice, false, 0},
        {"empty table: the present printer stays, changed, no driver tables read",
         [](jet::Database& db) { classPrinterMDI::CreatePrintInfoTable(db); }, false, kOther, true, 0, false},
        {"stored printer present", row("Other", "socket://10.0.0.9:9100"), false, kOther, false, 0},
        {"open-with-default option", row("Other", "socket://10.0.0.9:9100"), true, kOffice, true, 0},
        {"open-with-default option, stored printer is the default", row("Office", "ipp://host/printers/office"), true,
         kOffice, true, 0},
        {"blank name: default printer", row(" ", " "), false, kOffice, true, 0},
        {"no-printers text: default printer", row("No Printers are Installed", "x"), false, kOffice, true, 0},
        {"missing printer: the user picks another", row("Gone", "lpd://old/q"), false, kOther, true, 1},
    };
    catalogue.pickName = kOther;
    catalogue.pickPort = kOtherPort;
    for (const Row& r : rows) {
        jet::Database db = NewDb();
        if (r.fill)
            r.fill(db);
        classPrinterMDI::AppOptions().bOpenWithDefPtr = r.openWithDefault;
        catalogue.picks = 0;
        classPrinterMDI q;
        // Every row starts as Other, unchanged and with no recorded driver calls, so what is found
        // afterwards was done by OpenData.
        q.Setup(kOther, kOtherPort);
        q.SavedOK();
        FakeDrivers::Of(q, 2)->calls.clear();
        q.OpenData(db);
        EXPECT_EQ(q.sPrinterName(), r.name) << r.what;
        EXPECT_EQ(q.IsDirty(), r.dirty) << r.what;
        EXPECT_EQ(catalogue.picks, r.picks) << r.what;
        EXPECT_EQ(FakeDrivers::Of(q, 2)->calls.contains("OpenData"), r.driversRead) << r.what;
    }
}

// Missing columns are no error: the stored 5 is used instead of the catalogue's 9, and the
// automatic setting, which has no column, reads as 0.
TEST_F(PrintInfo, TableWithoutSomeColumnsReadsDefaults)
{
    jet::Database db = NewDb();
    db.Execute(QStringLiteral("CREATE TABLE \"PrintInfo\" (\"PrinterName\" TEXT, \"PrinterLoc\" TEXT, \"PaperSize\" INTEGER)"));
    db.Execute(QStringLiteral("INSERT INTO \"PrintInfo\" VALUES ('Other', 'socket://10.0.0.9:9100', 5)"));
    classPrinterMDI q;
    q.OpenData(db);
    EXPECT_EQ(q.sPrinterName(), kOther);
    EXPECT_EQ(q.nPaperSize(), 5);
    EXPECT_EQ(q.nUserAuto(), 0);
}

// A printer that was never set up has no name. The single blank written for it is taken as "no
// printer" on opening, which leads to the default.
TEST_F(PrintInfo, EmptyNameIsWrittenAsOneBlank)
{
    classPrinterMDI p;
    jet::Database db = NewDb();
    p.SaveData(db, false);
    EXPECT_EQ(Cell(db, QStringLiteral("PrinterName")).toString(), QStringLiteral(" "));
    classPrinterMDI q;
    q.OpenData(db);
    EXPECT_EQ(q.sPrinterName(), kOffice);
}

// The second argument of SaveData marks an example template: a message is shown, and blanks and
// zeros are written in place of Other, so the file opens with the default printer.
TEST_F(PrintInfo, ExampleTemplateStoresNoPrinter)
{
    classPrinterMDI p;
    p.Setup(kOther, kOtherPort);
    jet::Database db = NewDb();
    p.SaveData(db, true);
    EXPECT_EQ(dialogs.LastQuestion().icon, Vb::vbInformation);
    EXPECT_TRUE(dialogs.LastQuestion().title.endsWith(QStringLiteral(" - Debug Message")));
    EXPECT_EQ(Cell(db, QStringLiteral("PrinterLoc")).toString(), QStringLiteral(" "));
    EXPECT_EQ(Cell(db, QStringLiteral("PaperSize")).toInt(), 0);
    classPrinterMDI q;
    q.OpenData(db);
    EXPECT_EQ(q.sPrinterName(), kOffice);
}

// No user size is set on the source, so saving asks driver 1 for it. The 4 x 6 goes into the table
// and the width also into the printer itself.
TEST_F(PrintInfo, ThermalUserSizeZeroIsTakenFromTheDriver)
{
    classPrinterMDI src, p;
    src.SetPrinterName(QStringLiteral("Zebra"));
    src.SetPType(kPRN_NWP);
    src.SetNWPClassID(1);
    src.SetnPaperSize(kPaperUser);
    p.EquateMeTo(src);
    jet::Database db = NewDb();
    p.SaveData(db, false);
    EXPECT_FLOAT_EQ(Cell(db, QStringLiteral("UserWidth")).toFloat(), 4.0f);
    EXPECT_FLOAT_EQ(Cell(db, QStringLiteral("UserHeight")).toFloat(), 6.0f);
    EXPECT_FLOAT_EQ(p.EMT_fUserWidth(), 4.0f);
    EXPECT_TRUE(FakeDrivers::Of(p, 1)->calls.contains("SaveData"));
}

// A new document takes the default printer without counting as changed, and the drivers are told
// to start afresh too.
TEST_F(PrintInfo, NewDataTakesTheDefaultPrinterUnchanged)
{
    classPrinterMDI p;
    p.NewData();
    EXPECT_EQ(p.sPrinterName(), kOffice);
    EXPECT_FALSE(p.IsDirty());
    EXPECT_TRUE(FakeDrivers::Of(p, 3)->calls.contains("NewData"));
}

}
