// A thermal print job through the printer object: the driver's steps in
// order over three sheets, a new document after every ended one, and the
// statuses of the driver's sheet ends reaching the print loop.
#include "PrintTestSupport.h"

#include "platform/ScriptedDialogService.h"
#include "platform/jet/Database.h"

#include <gtest/gtest.h>

namespace {

struct HandOff : ::testing::Test {
    FakeDrivers drivers;
    FakeCatalogue catalogue;
    classPrinterMDI p;
    FakeThermalDriver* d = nullptr;
    void SetUp() override
    {
        classPrinterMDI::AppOptions() = PrinterAppOptions{};
        classPrinterMDI src;
        src.SetPType(kPRN_NWP);
        src.SetNWPClassID(2);
        p.EquateMeTo(src);
        d = FakeDrivers::Of(p, 2);
        ASSERT_NE(d, nullptr);
        d->calls.clear();
    }
    void TearDown() override { g_sOneUp = QStringLiteral("0"); }

    int16_t PrintSheets(int nSheets, int16_t nBlanks = 0) { return ::PrintSheets(p, nSheets, nBlanks); }
};

TEST_F(HandOff, EachSheetIsADocumentWhenSheetsEndTheDocument)
{
    g_sOneUp = QStringLiteral("0");
    EXPECT_EQ(PrintSheets(3, 2), 0);
    EXPECT_EQ(d->calls.join(",").toStdString(), QStringList({"StartDoc", "DrawCustom(1)", "PageIsDone", "EndDoc(0)",
                                     "StartDoc", "DrawCustom(1)", "PageIsDone", "EndDoc(0)",
                                     "StartDoc", "DrawCustom(1)", "PageIsDone", "EndDoc(2)", "PrintJob_End"}).join(",").toStdString());
}

TEST_F(HandOff, SheetsTurnWithNewPageInOneDocument)
{
    g_sOneUp = QStringLiteral("1");
    EXPECT_EQ(PrintSheets(3), 0);
    EXPECT_EQ(d->calls.join(",").toStdString(), QStringList({"StartDoc", "DrawCustom(1)", "PageIsDone", "NewPage", "DrawCustom(1)",
                                     "PageIsDone", "NewPage", "DrawCustom(1)", "PageIsDone", "EndDoc(0)",
                                     "PrintJob_End"}).join(",").toStdString());
    // The option to end the document after each page: ended documents start again.
    d->calls.clear();
    classPrinterMDI::AppOptions().bEndDocVsNewPage = true;
    EXPECT_EQ(PrintSheets(2), 0);
    EXPECT_EQ(d->calls.join(",").toStdString(), QStringList({"StartDoc", "DrawCustom(1)", "PageIsDone", "EndDoc(0)", "StartDoc",
                                     "DrawCustom(1)", "PageIsDone", "EndDoc(0)", "PrintJob_End"}).join(",").toStdString());
}

TEST_F(HandOff, AFailedSheetEndStopsTheJob)
{
    struct Case {
        const char* oneUp;
        bool endDocFails;
        QStringList calls;
    };
    const Case cases[] = {
        {"0", true, {"StartDoc", "DrawCustom(1)", "PageIsDone", "EndDoc(0)", "KillDoc", "PrintJob_End"}},
        {"1", false, {"StartDoc", "DrawCustom(1)", "PageIsDone", "NewPage", "KillDoc", "PrintJob_End"}},
    };
    for (const Case& c : cases) {
        g_sOneUp = QString::fromLatin1(c.oneUp);
        d->calls.clear();
        d->endStatus = c.endDocFails ? 57 : 0;
        d->newPageStatus = c.endDocFails ? 0 : 8015;
        EXPECT_EQ(PrintSheets(3), c.endDocFails ? 57 : 8015) << c.oneUp;
        // (the loop's own clean-up may cancel the cancelled document once more)
        EXPECT_EQ(d->calls.join(",").replace("KillDoc,KillDoc", "KillDoc").toStdString(),
                  c.calls.join(",").toStdString())
            << c.oneUp;
    }
    // The last sheet's end reaches the caller too.
    g_sOneUp = QStringLiteral("1");
    d->calls.clear();
    d->newPageStatus = 0;
    d->endStatus = 61;
    EXPECT_EQ(PrintSheets(1), 61);
}

TEST_F(HandOff, AJobThatCannotStartReachesNoOtherStep)
{
    d->startStatus = 1;
    EXPECT_EQ(PrintSheets(3), 1);
    EXPECT_EQ(d->calls.join(",").toStdString(), QStringList({"StartDoc", "KillDoc", "PrintJob_End"}).join(",").toStdString());
}

TEST_F(HandOff, AFailingDriverIsReportedAndTheOthersStillRun)
{
    ScriptedDialogService dialogs;
    ScopedDialogService scoped{&dialogs};
    FakeThermalDriver* zpl = FakeDrivers::Of(p, 1);
    FakeThermalDriver* krx = FakeDrivers::Of(p, 3);
    zpl->failData = true;
    for (FakeThermalDriver* f : {zpl, d, krx})
        f->calls.clear();
    p.NewData();
    EXPECT_TRUE(d->calls.contains("NewData"));
    EXPECT_TRUE(krx->calls.contains("NewData"));
    ASSERT_FALSE(dialogs.Questions().isEmpty());
    EXPECT_TRUE(dialogs.LastQuestion().text.contains("NLO_NewData()"));

    // A label file is not written without one of the drivers' tables.
    jet::Database db = jet::Database::OpenMemory();
    for (FakeThermalDriver* f : {zpl, d, krx})
        f->calls.clear();
    EXPECT_THROW(p.SaveData(db, false), VbError);
    EXPECT_TRUE(d->calls.contains("SaveData"));
    EXPECT_TRUE(krx->calls.contains("SaveData"));
}

}
