// The KRX driver's settings: per printer in the bag, per label in the label
// file, the option lists, the validators in inch and millimetre documents, and
// the printer's error descriptions.
#include "KrxTestSupport.h"

#include "core/classUnits.h"
#include "platform/jet/Database.h"
#include "printers/PrinterObjects.h"
#include "printers/classNWPPBagList.h"

#include <gtest/gtest.h>
#include <functional>

using namespace krxtest;

namespace {

// Sets no stock size, unlike the fixtures for printing, so that the tests can see the defaults.
struct KrxSettings : ::testing::Test, krxtest::Fixture {
    void SetUp() override { ASSERT_NE(krx, nullptr); }
};

TEST_F(KrxSettings, APrinterWithoutEntriesReadsTheDefaults)
{
    EXPECT_EQ(krx->lPrinterResH(), 203);
    EXPECT_EQ(krx->lPrinterResV(), 203);
    EXPECT_FLOAT_EQ(krx->fStockWidth(), 1.0f);
    EXPECT_FLOAT_EQ(krx->fStockHeight(), 1.0f);
    EXPECT_EQ(krx->lMaxCopies(), 999);
    EXPECT_EQ(krx->nNWP_Dest(), 1);
    EXPECT_TRUE(krx->sNWP_File().endsWith("/KRX.txt"));
    EXPECT_EQ(krx->sNWP_ComSettings(), QStringLiteral("9600,N,8,1"));
    EXPECT_EQ(krx->nNWP_ComFlow(), 1);
    EXPECT_EQ(krx->nSetFormLenType(), 1);
    EXPECT_EQ(krx->lSetFormLenP2(), 24);
    EXPECT_EQ(krx->lSetFormLenP3(), 0);
    EXPECT_EQ(krx->nMemTotal(), 128);
    EXPECT_EQ(krx->nMemImage(), 60);
    EXPECT_EQ(krx->nMemForms(), 5);
    EXPECT_EQ(krx->nMemGraphics(), 55);
    EXPECT_EQ(krx->nClearImageEachLabel(), 1);
    // These seven distances share one default of 0, and the comparison is exact because 0 has an
    // exact float value.
    for (float v : {krx->lGapM(), krx->lGapN(), krx->lBlineM(), krx->lBlineN(), krx->lOffset(), krx->lRefX(),
                    krx->lRefY()})
        EXPECT_EQ(v, 0.0f);
    EXPECT_EQ(krx->lFontUse(), 0);
    EXPECT_EQ(krx->nSpeeed(), 4);
    EXPECT_EQ(krx->nErrRep(), 3);
    EXPECT_EQ(krx->nApplyUSS(), 8);
    EXPECT_EQ(krx->nTab(), 1);
    EXPECT_EQ(krx->GetSummary(), QString());

    // The vertical resolution is the horizontal one; the names compare without case.
    krx->SetPrinterResV(300);
    // Written as the vertical value and read back as the horizontal one: changing either changes
    // both.
    EXPECT_EQ(krx->lPrinterResH(), 300);
    // The name is the key to the stored settings, so the value must still be found after a change
    // of case.
    printer->SetPrinterName(QStringLiteral("krx TEST"));
    EXPECT_EQ(krx->lPrinterResV(), 300);
    krx->SetGapM(0.25f);
    EXPECT_FLOAT_EQ(krx->lGapM(), 0.25f);
    // A stored Integer beyond 16 bits is an overflow, never a wrapped value.
    ProgramObjects::PBagList()->PersistLong(3, QStringLiteral("KRX Test"), 13, 70000);
    EXPECT_THROW(krx->nMemTotal(), VbError);
}

TEST_F(KrxSettings, PageSizeFollowsTheOrientationAndChangesAreTracked)
{
    krx->SetStockWidth(4);
    krx->SetStockHeight(6);
    // With this value the page is the stock turned on its side: 4 by 6 inches of stock give a page
    // of 6 by 4. The separate orientation value stays at 1.
    krx->SetOORR(2);
    EXPECT_FLOAT_EQ(krx->fPageWidth(), 6);
    EXPECT_FLOAT_EQ(krx->fPageHeight(), 4);
    EXPECT_EQ(krx->nOrientation(), 1);
    // An orientation change is a change of the document.
    EXPECT_TRUE(krx->IsDirty());
    jet::Database db = jet::Database::OpenMemory();
    // Saving clears the changed mark. The steps below save after each change for this reason, so
    // that a later mark can come only from the setter under test.
    krx->NLO_SaveData(db);
    EXPECT_FALSE(krx->IsDirty());
    // 7 is already the density, so setting it again is no change; the same goes for the empty
    // setup text below.
    krx->SetDencity(7);
    EXPECT_FALSE(krx->IsDirty());
    krx->SetDencity(8);
    EXPECT_TRUE(krx->IsDirty());
    krx->NLO_SaveData(db);
    krx->SetUSS(QString());
    EXPECT_FALSE(krx->IsDirty());
    krx->SetUSS(QStringLiteral("abc"));
    krx->NLO_SaveData(db);
    // Setup text is compared with case, unlike printer names: "abc" to "ABC" is a change that has
    // to be saved.
    krx->SetUSS(QStringLiteral("ABC"));
    EXPECT_TRUE(krx->IsDirty());
    krx->NLO_SaveData(db);
    krx->SetOrientation(2);   // refused with a logic error; nothing changes
    EXPECT_EQ(krx->nOrientation(), 1);
    EXPECT_FALSE(krx->IsDirty());

    classKRX copy;
    krx->SetSpeeed(1);
    // The copy takes over the values and counts as changed itself, since nothing has been saved
    // from it yet.
    copy.NLO_EquateMeTo(*krx);
    EXPECT_TRUE(copy.IsDirty());
    EXPECT_EQ(copy.nSpeeed(), 1);
    EXPECT_EQ(copy.nOORR(), 2);
}

TEST_F(KrxSettings, LabelFileTableOpensWithDefaultsWhenMissingOrShort)
{
    // One label file to open, given as the SQL that builds its table, with the state the driver
    // must have afterwards.
    struct Row {
        const char* what;
        const char* sql;   // empty: no table
        bool dirty;
        int16_t speed;
        int16_t apply;
    };
    // A file without the table opens with the defaults and counts as unchanged; a table without a
    // row gives the defaults too, but marks the document as changed. A missing column keeps its
    // default while the others are read. Speed 6 lies past the list's last entry, 4, so the
    // default of 4 stays.
    const Row rows[] = {
        {"no table", "", false, 4, 8},
        {"empty table", "CREATE TABLE \"classKRX\" (\"nSpeeed\" INTEGER)", true, 4, 8},
        {"without nApplyUSS",
         "CREATE TABLE \"classKRX\" (\"nSpeeed\" INTEGER, \"nDencity\" INTEGER); "
         "INSERT INTO \"classKRX\" VALUES (2, 9)",
         false, 2, 8},
        {"speed beyond the list keeps", "CREATE TABLE \"classKRX\" (\"nSpeeed\" INTEGER); INSERT INTO \"classKRX\" VALUES (6)",
         false, 4, 8},
    };
    for (const Row& r : rows) {
        jet::Database db = jet::Database::OpenMemory();
        if (*r.sql)
            for (const QString& stmt : QString::fromLatin1(r.sql).split(QStringLiteral("; ")))
                db.Execute(stmt);
        // Every pass starts from the defaults. Without this the speed of 2 read in the third row
        // would still be there in the fourth and hide whether 6 was refused.
        krx->KRXDefaultSettings();
        krx->NLO_OpenData(db);
        EXPECT_EQ(krx->IsDirty(), r.dirty) << r.what;
        EXPECT_EQ(krx->nSpeeed(), r.speed) << r.what;
        EXPECT_EQ(krx->nApplyUSS(), r.apply) << r.what;
    }
    jet::Database db = jet::Database::OpenMemory();
    krx->SetSpeeed(1);
    krx->SetOORR(2);
    krx->SetUSS(QStringLiteral("setup"));
    krx->NLO_SaveData(db);
    // The second save must replace the row of the first, not add another, as the count of 1 shows.
    krx->NLO_SaveData(db);
    EXPECT_EQ(db.OpenRecordset("classKRX").RecordCount(), 1);
    // A new object has none of the values set above, so what it returns was read from the table.
    classKRX other;
    other.NLO_OpenData(db);
    EXPECT_EQ(other.nSpeeed(), 1);
    EXPECT_EQ(other.nOORR(), 2);
    EXPECT_EQ(other.sUSS(), QStringLiteral("setup"));
    EXPECT_FALSE(other.IsDirty());
}

TEST_F(KrxSettings, DisplayTextAndErrorDescriptions)
{
    krx->SetOORR(0);
    krx->SetNWP_Opt(3);
    EXPECT_EQ(krx->sNWP_DispSettings().toStdString(),
              "Native Language : KRX\r\nPrint label : As an Image\r\nOrientation : ???\r\n"
              "Label Stock Width: :  = 1 (inches)\r\nLabel Stock Height: : = 1 (inches)\r\n"
              "Horizontal resolution (dpi)  =  203\r\nVertical resolution (dpi)  =  203\r\n");
    EXPECT_EQ(classKRX::fn_sErrDesc().toStdString(), thermaltest::ErrorDescriptions("KRX"));
    krx->ShowErrDesc();
    // The dialog and the function that returns the text must agree, so the descriptions are
    // compared in full once, above.
    EXPECT_EQ(dialogs.LastQuestion().text, classKRX::fn_sErrDesc());
    EXPECT_EQ(krx->sDisp_PrinterLoc(), QStringLiteral("KRX - Port: COM1:"));
}

TEST_F(KrxSettings, OptionLists)
{
    classKRX::ChoiceList l;
    krx->SetDencity(7);
    // A Fill function loads the list and returns the position of the current value, or -1 if the
    // value is not in it. Densities run from 0 to 15, so position and value are equal here, and 16
    // below finds no entry.
    EXPECT_EQ(krx->Fill_nDencity_cbo(l), 7);
    EXPECT_EQ(l[7].text, QStringLiteral("7"));
    EXPECT_EQ(l[7].data, 7);
    EXPECT_EQ(l.first().text, QStringLiteral("0 light"));
    EXPECT_EQ(l.last().text, QStringLiteral("15 dark"));
    krx->SetDencity(16);
    EXPECT_EQ(krx->Fill_nDencity_cbo(l), -1);
    EXPECT_EQ(krx->Fill_nSpeeed_cbo(l), 4);
    // The list still held the 16 densities before this call, so a size of 5 shows that it is
    // emptied before it is filled.
    EXPECT_EQ(l.size(), 5);
    EXPECT_EQ(l[4].text, QStringLiteral("6.0 ips"));
    EXPECT_EQ(l[4].data, 4);
    krx->SetPrntDir(3);
    EXPECT_EQ(krx->Fill_nPrntDir_cbo(l), -1);
    EXPECT_EQ(l.size(), 2);
    EXPECT_EQ(krx->Fill_nApplyUSS_cbo(l), 8);
    EXPECT_EQ(l[8].text, QStringLiteral("9. Set Density"));
    // A value past the list gets a text made of its number and question marks instead of an error.
    EXPECT_EQ(classKRX::fn_sSpeeed(7), QStringLiteral("7 ???"));
    // This setting counts from 1, so its default of 1 is the entry at position 0. In the same way
    // the error report default of 3 gives position 2.
    EXPECT_EQ(krx->Fill_nSetFormLenType_cbo(l), 0);
    EXPECT_EQ(l[1].text, QStringLiteral("(via black line)"));
    EXPECT_EQ(krx->Fill_nClearImageEachLabel_cbo(l), 0);
    EXPECT_EQ(krx->Fill_nTOFBackup_cbo(l), 0);
    EXPECT_EQ(krx->Fill_nErrRep_cbo(l), 2);
    EXPECT_EQ(l[2].text, QStringLiteral("Not Applicable"));
    EXPECT_EQ(krx->Fill_nOORR_cbo(l), 0);
    EXPECT_EQ(classKRX::fn_sSetFormLenP2Hdr(2), QStringLiteral("Height of black line"));
}

TEST_F(KrxSettings, ValidatorsInInchAndMillimetreDocuments)
{
    // The check is stored as a function, not as its result, because it must run after the row's
    // unit has been set. The message is the dialog text expected, and it is empty for input that
    // passes.
    struct Row {
        int16_t unit;
        const char* what;
        std::function<bool()> check;
        bool ok;
        const char* message;
    };
    const char* res = "The horizontal resolution value is invalid and out of the range 1...1200";
    // Unit 5 works in inches and 6 in millimetres. Resolutions are rounded before the check:
    // 1200.5 goes to the even 1200 and passes, 1200.6 becomes 1201. The largest stock width, 4.25,
    // passes itself. For gap and bline, 0 and input without a number pass. The millimetre limits
    // are the inch limits times 25.4, such as 4.25 * 25.4 = 107.95, in the check and in the
    // message.
    const Row rows[] = {
        {5, "res 1200.5", [&] { return krx->bVal_lPrinterResH("1200.5"); }, true, ""},
        {5, "res 1200.6", [&] { return krx->bVal_lPrinterResH("1200.6"); }, false, res},
        {5, "res empty", [&] { return krx->bVal_lPrinterResH(""); }, false, res},
        {5, "vres 0", [&] { return krx->bVal_lPrinterResV("0"); }, false,
         "The vertical resolution value is invalid and out of the range 1...1200"},
        {5, "copies 10000", [&] { return krx->bVal_lMaxCopies("10000"); }, false,
         "The maximum number of copies value is invalid and out of the range 1...9999"},
        {5, "width 4.25", [&] { return krx->bVal_fStockWidth("4.25"); }, true, ""},
        {5, "width 4.26", [&] { return krx->bVal_fStockWidth("4.26"); }, false,
         "Label Stock Width: is invalid and out of the range of greater than 0 and less than  4.25"},
        {5, "width 0", [&] { return krx->bVal_fStockWidth("0"); }, false,
         "Label Stock Width: is invalid and out of the range of greater than 0 and less than  4.25"},
        {5, "height 101", [&] { return krx->bVal_fStockHeight("101"); }, false,
         "Label Stock Height: is invalid and out of the range of greater than 0 and less than  100"},
        {5, "gap m 0", [&] { return krx->bVal_fGapM("0"); }, true, ""},
        {5, "gap m letters", [&] { return krx->bVal_fGapM("abc"); }, true, ""},
        {5, "gap m 1.5", [&] { return krx->bVal_fGapM("1.5"); }, false,
         "Gap (m):  is invalid and out of the range of greater than 0 and less than  1"},
        {5, "gap n 2", [&] { return krx->bVal_fGapN("2"); }, false,
         "Gap (n):  is invalid and out of the range of greater than 0 and less than  1"},
        {5, "bline m 0", [&] { return krx->bVal_fBlineM("0"); }, true, ""},
        {5, "bline m -3", [&] { return krx->bVal_fBlineM("-3"); }, true, ""},
        {5, "bline m empty", [&] { return krx->bVal_fBlineM(""); }, true, ""},
        {5, "bline m 0.05", [&] { return krx->bVal_fBlineM("0.05"); }, false,
         "Bline (m):  is out of range: [ .1,  1]"},
        {5, "bline n 1", [&] { return krx->bVal_fBlineN("1"); }, true, ""},
        {5, "offset -1", [&] { return krx->bVal_fOffset("-1"); }, true, ""},
        {5, "offset 1.01", [&] { return krx->bVal_fOffset("1.01"); }, false,
         "Offset:  is out of range:  [-1,  1]"},
        {5, "form length 0", [&] { return krx->bVal_lSetFormLenP2("0", 2); }, false,
         "Height of black line is out of range:  [1, 9999]"},
        {5, "offset length", [&] { return krx->bVal_lSetFormLenP3("10000"); }, false,
         " Optional offset length  is out of range:  [-9999, 9999]"},
        {6, "mm width 107.95", [&] { return krx->bVal_fStockWidth("107.95"); }, true, ""},
        {6, "mm width 108", [&] { return krx->bVal_fStockWidth("108"); }, false,
         "Label Stock Width: is invalid and out of the range of greater than 0 and less than  107.95"},
        {6, "mm height", [&] { return krx->bVal_fStockHeight("3000"); }, false,
         "Label Stock Height: is invalid and out of the range of greater than 0 and less than  2540"},
        {6, "mm gap m", [&] { return krx->bVal_fGapM("26"); }, false,
         "Gap (m):  is invalid and out of the range of greater than 0 and less than  25.4"},
        {6, "mm bline m", [&] { return krx->bVal_fBlineM("2"); }, false,
         "Bline (m):  is out of range: [ 2.54,  25.4]"},
        {6, "mm offset", [&] { return krx->bVal_fOffset("-26"); }, false,
         "Offset:  is out of range:  [-25.4,  25.4]"},
    };
    for (const Row& r : rows) {
        doc.units->SetUnits(r.unit);
        // Cleared for each row; otherwise input that passes would be compared with the message
        // left by the row before it.
        dialogs.Clear();
        EXPECT_EQ(r.check(), r.ok) << r.what;
        EXPECT_EQ(dialogs.LastQuestion().text.toStdString(), r.message) << r.what;
    }
}

}
