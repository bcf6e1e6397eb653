// The KRX driver's command lines against the figures worked out by hand:
// the job header and flow, dots, lines and boxes, barcode commands, captions,
// refused values and the check before a label prints with commands.
#include "KrxTestSupport.h"

#include "core/DrawErrorDialog.h"
#include "core/Globals1.h"
#include "platform/ScreenMetrics.h"
#include "printers/INWOChannel.h"
#include "tests/core/ScriptedCoreDialogs.h"

#include <QFile>
#include <QImage>
#include <gtest/gtest.h>

using namespace krxtest;

namespace {

std::string join(const QStringList& l) { return l.join(QLatin1Char('\n')).toStdString(); }

// Most tests here drive single writers of the driver, so the fixture fixes what their figures rest
// on: a label stock of 4 by 2.5 inches, which the header repeats as SIZE 4, 2.5, and a known pixel
// size. A failed assertion in SetUp keeps the test body from running, so no test goes on with a
// null driver.
struct Krx : ::testing::Test, krxtest::Fixture {
    void SetUp() override
    {
        ASSERT_NE(krx, nullptr);
        // 15 twips per pixel is 96 pixels to the inch (1440 / 15). A draw width of 3 is then 3 /
        // 96 * 203 = 6.3 dots, which agrees with the 6 expected further down whatever screen the
        // test runs on.
        ScreenMetrics::SetTwipsPerPixel(15, 15);
        krx->SetStockWidth(4.0f);
        krx->SetStockHeight(2.5f);
    }
    // Runs one writer of the driver on one object and returns the command lines it wrote. The
    // pointer to member lets the same helper serve lines, boxes and barcodes. It expects a return
    // of 0, so a writer that is meant to fail has to be called through Lines directly.
    QStringList One(const std::shared_ptr<classAtom>& a, int16_t (classKRX::*writer)(classAtom&))
    {
        // The driver by value: with the sanitizers GCC 12 lost the captured this of [&] here.
        classKRX* driver = krx;
        return Lines([driver, writer, &a] { EXPECT_EQ((driver->*writer)(*a), 0); });
    }
};

TEST_F(Krx, TheJobHeaderWritesTheStockDensitySpeedAndDirection)
{
    ToFile();
    ASSERT_EQ(krx->StartDoc(), 0);
    krx->PrintJob_End();
    // Compared byte by byte, since the layout counts: CR LF after each line, an empty line after
    // KILL and a space after CLS. Density 7 and speed 4 come out although this test sets neither.
    EXPECT_EQ(FileBytes(), QByteArray("SIZE  4, 2.5\r\nDENSITY  7\r\nSPEED  4\r\nDIRECTION  0\r\nKILL \"*\"\r\n\r\nCLS \r\n"));

    krx->SetStockWidth(0.75f);
    krx->SetPrntDir(2);
    krx->SetDencity(12);
    ASSERT_EQ(krx->StartDoc(), 0);
    krx->PrintJob_End();
    // A fraction is written without its leading zero, and a stored direction of 2 becomes
    // DIRECTION 1. The file can start with the new SIZE line because the second StartDoc begins it
    // afresh instead of adding to the first job.
    EXPECT_TRUE(FileBytes().startsWith("SIZE  .75, 2.5\r\nDENSITY  12\r\nSPEED  4\r\nDIRECTION  1\r\n"));
}

TEST_F(Krx, TwoSheetsWithCopiesAndBlankLabels)
{
    ToFile();
    printer->SetLblCopies(3);
    ASSERT_EQ(krx->StartDoc(), 0);
    ASSERT_EQ(krx->NewPage(), 0);
    // EndDoc closes the running sheet with its own PRINT 3,1 and then adds the two blank labels,
    // each a CLS and a PRINT 1,1. The copy count of 3 does not apply to the blanks, and no CLS
    // follows the last PRINT.
    ASSERT_EQ(krx->EndDoc(2), 0);
    krx->PrintJob_End();
    EXPECT_EQ(FileBytes(), QByteArray("SIZE  4, 2.5\r\nDENSITY  7\r\nSPEED  4\r\nDIRECTION  0\r\nKILL \"*\"\r\n\r\nCLS \r\n"
                                      "PRINT 3,1\r\nCLS \r\n"
                                      "PRINT 3,1\r\nCLS \r\nPRINT 1,1\r\nCLS \r\nPRINT 1,1\r\n"));

    // Not clearing the image buffer: the sheet ends with its PRINT line alone.
    krx->SetClearImageEachLabel(2);
    EXPECT_EQ(join(Lines([&] { EXPECT_EQ(krx->NewPage(), 0); })), "PRINT 3,1");
}

TEST_F(Krx, AfterTheDocumentEndedNothingIsWrittenAndWritersFail)
{
    ToFile();
    // Ending or killing a job that is not open succeeds and does nothing, while the two writers
    // report failure. ToFile by itself creates no file, which is why its absence shows that
    // nothing was written.
    EXPECT_EQ(krx->EndDoc(0), 0);
    EXPECT_EQ(krx->KillDoc(), 0);
    EXPECT_NE(krx->KRX_BlurtCR(QStringLiteral("CLS ")), 0);
    EXPECT_NE(krx->ReadSendPCX(7, QByteArray("x")), 0);
    EXPECT_FALSE(QFile::exists(OutputFile()));

    ASSERT_EQ(krx->StartDoc(), 0);
    EXPECT_EQ(krx->KillDoc(), 0);
    EXPECT_FALSE(krx->HasPipe());
    // The first CLS is the last line of the header and the second comes from KillDoc, which clears
    // the printer's image before it lets go of the pipe.
    EXPECT_TRUE(FileBytes().endsWith("\r\nCLS \r\nCLS \r\n"));
}

TEST_F(Krx, InchesBecomeDotsHalvesToEvenWithinTheRange)
{
    ToFile();
    ASSERT_EQ(krx->StartDoc(), 0);   // the resolution of the document: 203
    // Rounding comes before the range check. 0.5 inch is 101.5 dots and goes to the even 102;
    // -0.002 inch is -0.4 dots, rounds to 0 and stays 0; -0.1 inch rounds to -20 and is raised to
    // 1; 50 inches would be 10150 and is cut to 9999.
    const std::pair<float, const char*> rows[] = {{1.0f, "203"}, {0.5f, "102"}, {0.25f, "51"},
                                                  {-0.1f, "1"},  {-0.002f, "0"}, {50.0f, "9999"}};
    for (const auto& [in, dots] : rows)
        EXPECT_EQ(krx->KRX_InchesToDots(in).toStdString(), dots) << in;
    krx->PrintJob_End();
    EXPECT_EQ(classKRX::KRX_GraphicName(7), QStringLiteral("ID7"));
}

TEST_F(Krx, LinesAndBoxes)
{
    auto horizontal = Make(AtomKind::Line, 1.0f, 0.5f, 3.0f, 0.5f);
    Set(*horizontal, "m_nDrawWidth", "3");
    // BAR takes a corner, a width and a height. The line is 2 inches long, so 406 dots, and the
    // draw width gives the other side; for the vertical line below the two sides change places.
    EXPECT_EQ(join(One(horizontal, &classKRX::KRX_DrawAsLine)), "BAR 203,102,406,6");
    auto vertical = Make(AtomKind::Line, 1.0f, 0.5f, 1.0f, 1.5f);
    Set(*vertical, "m_nDrawWidth", "3");
    EXPECT_EQ(join(One(vertical, &classKRX::KRX_DrawAsLine)), "BAR 203,102,6,203");
    auto dot = Make(AtomKind::Line, 1.0f, 0.5f, 1.0f, 0.5f);
    Set(*dot, "m_nDrawWidth", "3");
    // A line without length counts as horizontal: its width is 0 and the thickness stays in the
    // height.
    EXPECT_EQ(join(One(dot, &classKRX::KRX_DrawAsLine)), "BAR 203,102,0,6");
    auto box = Make(AtomKind::Rectangle, 0.25f, 0.25f, 1.25f, 0.75f);
    Set(*box, "m_nDrawWidth", "1");
    // BOX takes two corners, not a size: 1.25 inches is 253.75 dots, so 254, and 0.75 inch is
    // 152.25, so 152. The last figure is the line thickness.
    EXPECT_EQ(join(One(box, &classKRX::KRX_DrawAsRectangle)), "BOX 51,51,254,152,2");
    // The second label of a row, 2 inches to the right.
    printer->SetLabelOrigin(2.0f, 0.0f);
    // The label origin moves both x values by 2 * 203 = 406 dots, 51 to 457 and 254 to 660. The
    // object's own coordinates stay as they were.
    EXPECT_EQ(join(One(box, &classKRX::KRX_DrawAsRectangle)), "BOX 457,51,660,152,2");
}

TEST_F(Krx, OneDimensionalBarcodes)
{
    auto c39 = Barcode(11, 1.0f, 0.5f, 2.5f, 1.0f, "ABC");
    Set(*c39, "m_bBcCheck", "True");
    Set(*c39, "m_fBcBarWidth", "0.01");
    Set(*c39, "m_nBcRatio", "25");
    Set(*c39, "m_fBcBarHeight", "0.5");
    // The check digit setting turns the type into 39C. A bar width of 0.01 inch is 2 dots, and the
    // ratio of 25 stands for 2.5, so the wide bar is 5 dots. The x of 223 lies 20 dots to the
    // right of the object's left edge at 203.
    EXPECT_EQ(join(One(c39, &classKRX::KRX_AsDevEzor)), R"(DEVEZOR 223,102,"39C",102,0,0,2,5,"ABC")");

    auto upc = Barcode(7, 1.0f, 0.5f, 2.5f, 1.5f, "01234567890");
    Set(*upc, "m_fBcBarWidth_Percent", "100");
    QStringList got = One(upc, &classKRX::KRX_AsDevEzor);
    ASSERT_EQ(got.size(), 1);
    // Fields count from 0, and the first two hold the command with x and y, so field 2 is the
    // type. Position and value are left out of this comparison.
    EXPECT_EQ(got[0].section(',', 2, 7).toStdString(), R"("UPCA",196,0,0,3,4)");
    Set(*upc, "m_nBcCapAlign", "2");
    got = One(upc, &classKRX::KRX_AsDevEzor);
    ASSERT_EQ(got.size(), 1);
    // With a caption alignment of 2 the field after the height goes from 0 to 1, and the height
    // itself stays at 196.
    EXPECT_EQ(got[0].section(',', 2, 4).toStdString(), R"("UPCA",196,1)");
    // Eleven digits and a five-digit add-on.
    Set(*upc, "m_sSValue", "0123456789012345");
    got = One(upc, &classKRX::KRX_AsDevEzor);
    ASSERT_EQ(got.size(), 1);
    EXPECT_TRUE(got[0].contains("\"UPCA+5\"")) << got[0].toStdString();

    auto post = Barcode(5, 1.0f, 0.5f, 2.5f, 1.0f, "12345-67 89");
    Set(*post, "m_fBcBarWidth", "0.02");
    got = One(post, &classKRX::KRX_AsDevEzor);
    ASSERT_EQ(got.size(), 1);
    // The dash and the space are dropped from a postal value before it is written, leaving the
    // nine digits.
    EXPECT_TRUE(got[0].endsWith(R"(,"123456789")")) << got[0].toStdString();
    EXPECT_TRUE(got[0].contains(R"("POST")"));
}

TEST_F(Krx, TwoDimensionalBarcodes)
{
    auto pdf = Barcode(12, 1.0f, 0.5f, 3.0f, 1.5f, "PDF data");
    Set(*pdf, "m_n2DErrLvl", "3");
    Set(*pdf, "m_fBcBarWidth", "0.01");
    Set(*pdf, "m_fBcBarHeight", "0.03");
    // After the position come width and height, 2 inches by 1 inch, then the angle, the error
    // level and the truncation flag.
    EXPECT_EQ(join(One(pdf, &classKRX::KRX_AsDevEzor)), R"(PDF417 203,102,406,203,0,E3,T0,"PDF data")");
    Set(*pdf, "m_nRotation", "1");
    Set(*pdf, "m_n2DErrLvl", "-1");
    Set(*pdf, "m_b2DTruncate", "True");
    const QStringList turned = One(pdf, &classKRX::KRX_AsDevEzor);
    ASSERT_EQ(turned.size(), 1);
    // An error level of -1 leaves the E field out altogether, so T1 follows the angle directly.
    // The quarter turn also swaps width and height, from 406,203 to 203,406.
    EXPECT_TRUE(turned[0].contains(",90,T1,\"PDF data\"")) << turned[0].toStdString();
    EXPECT_EQ(turned[0].section(',', 2, 3).toStdString(), "203,406");

    auto dm = Barcode(14, 1.0f, 0.5f, 2.0f, 1.5f, "DM data");
    // Set after the PDF417 checks because the origin stays on the printer and would shift them
    // too. The left edge at 1 inch then prints at (1 + 2) * 203 = 609 dots.
    printer->SetLabelOrigin(2.0f, 0.0f);
    EXPECT_EQ(join(One(dm, &classKRX::KRX_AsDevEzor)), R"(DMATRIX 609,102,203,203,"DM data")");
}

TEST_F(Krx, AValueWithAQuoteOrAControlCharacterIsRefused)
{
    // Declared before the scripted dialogs, whose handler holds it by reference, so that it
    // outlives them.
    QStringList reports;
    ScriptedCoreDialogs coreDialogs;
    coreDialogs.drawError = [&](const DrawErrorRequest& r) {
        reports << r.sMsg;
        return int16_t(DrawErrorDialog::kIgnore);
    };
    for (const char* bad : {"A\"B", "A\rB", "A\x01"}) {
        // Reset on each pass so that every bad value meets the same state; the count below must
        // then rise by exactly one per value.
        Globals1::ResetDrawErrorMemory();
        auto c128 = Barcode(6, 1.0f, 0.5f, 2.5f, 1.0f, QString::fromLatin1(bad));
        Set(*c128, "m_fBcBarWidth", "0.01");
        Set(*c128, "m_fBcBarHeight", "0.5");
        const int before = int(reports.size());
        // The answer to the error is to ignore it, so the writer still returns 0 as One expects,
        // yet it writes no part of the barcode command.
        EXPECT_EQ(join(One(c128, &classKRX::KRX_AsDevEzor)), "") << bad;
        ASSERT_EQ(int(reports.size()), before + 1) << bad;
        EXPECT_TRUE(reports.last().contains("cannot carry")) << reports.last().toStdString();
    }
    // Other characters go between the quotes unchanged.
    auto ok = Barcode(6, 1.0f, 0.5f, 2.5f, 1.0f, QStringLiteral("A\\B'C,D"));
    Set(*ok, "m_fBcBarWidth", "0.01");
    Set(*ok, "m_fBcBarHeight", "0.5");
    const QStringList got = One(ok, &classKRX::KRX_AsDevEzor);
    ASSERT_EQ(got.size(), 1);
    // The value has a comma of its own, so the line is checked by its ending rather than by
    // counting fields. The backslash goes out single, not doubled.
    EXPECT_TRUE(got[0].endsWith(R"(,"A\B'C,D")")) << got[0].toStdString();
}

TEST_F(Krx, CaptionPositionAndAMissingCaptionSize)
{
    auto c128 = Barcode(6, 1.0f, 1.0f, 3.0f, 1.5f, "CAP");
    Set(*c128, "m_nBcCapAlign", "2");
    Set(*c128, "m_sName", "Cap");
    Set(*c128, "m_fBcBarWidth", "0.0");
    // A caption's size is kept under the object's name, here 1 inch wide and 0.2 high. Alignment 2
    // centres it at the bottom of the barcode: x = 1 + (2 - 1) / 2 = 1.5 and y = 1.5 - 0.2 = 1.3.
    krx->DrawnCap_Set(QStringLiteral("Cap"), 1.0f, 0.2f);
    float x = 0, y = 0;
    EXPECT_EQ(krx->CaptionPosition(*c128, x, y), 0);
    EXPECT_FLOAT_EQ(x, 1.5f);
    EXPECT_FLOAT_EQ(y, 1.3f);
    Set(*c128, "m_sName", "Unknown");
    EXPECT_EQ(krx->CaptionPosition(*c128, x, y), 1);
    // Without its caption's size the barcode is not written, and the label stops.
    EXPECT_EQ(join(Lines([&] { EXPECT_EQ(krx->KRX_AsDevEzor(*c128), 1); })), "");
}

TEST_F(Krx, SlopedLinesAndEllipsesWarnOnTheFirstLabelMaxiCodeModeSixAborts)
{
    ToFile();
    Add(Make(AtomKind::Line, 3.0f, 1.0f, 1.0f, 2.0f));
    Add(Make(AtomKind::Ellipse, 0.5f, 0.5f, 1.0f, 1.0f));
    ASSERT_EQ(Print(2), 0);
    int boxes = 0;
    for (const DialogQuestion& q : dialogs.Questions())
        if (q.title.endsWith(" Print Job Warning - 'KRX Test'")) {
            ++boxes;
            // Each object named in the warning starts a line with a tab, so two matches mean that
            // the line and the ellipse share one box. The second label adds no box of its own.
            EXPECT_EQ(q.text.count("\r\n\t"), 2) << q.text.toStdString();
            EXPECT_TRUE(q.text.startsWith("Warning\r\n\r\n\tObject: "));
        }
    EXPECT_EQ(boxes, 1);
    EXPECT_FALSE(FileBytes().contains("BAR "));   // the sloped line is not drawn as a block

    bucket.DeleteAll();
    auto maxi = Barcode(13, 0.5f, 0.5f, 1.5f, 1.5f, "MAXI");
    Set(*maxi, "m_nBcMaxiMode", "6");
    Add(maxi);
    EXPECT_NE(Print(1), 0);
    EXPECT_TRUE(dialogs.LastQuestion().title.contains("Print Job Aborted"));
    // The mode number is put straight behind the message text, without a space.
    EXPECT_TRUE(dialogs.LastQuestion().text.contains("Not Supported6"));
}

TEST_F(Krx, SymbologiesWithoutACommandTurnTheLabelIntoOneImage)
{
    // Symbology 6 has a barcode command when printed plainly, as the tests above show; the
    // UCC/EAN-128 setting is what sends it the way of 15 and 26.
    for (const auto& [sym, ucc] : {std::pair{15, false}, std::pair{26, false}, std::pair{6, true}}) {
        bucket.DeleteAll();
        // Set again on each pass, because DrawCustom leaves the option at 3. The flag below starts
        // as true for the same reason: the change to false must come from the call.
        krx->SetNWP_Opt(2);
        auto bc = Barcode(int16_t(sym), 0.5f, 0.5f, 2.5f, 1.5f, "00012345678905");
        Set(*bc, "m_bBcUCCEAN128", ucc ? "True" : "False");
        bc->SetVisible(false);   // counted even when it does not print
        Add(bc);
        bool custom = true;
        EXPECT_EQ(krx->DrawCustom(custom, bucket, true, nullptr), 0);
        EXPECT_FALSE(custom) << sym;
        EXPECT_EQ(krx->nNWP_Opt(), 3) << sym;
    }
}

TEST_F(Krx, DownloadsDeleteAGraphicStoredBeforeAndEndWithLfCrEop)
{
    const QStringList got = Lines([&] {
        EXPECT_EQ(krx->ReadSendPCX(12, QByteArray(5, 'x')), 0);
        // The second download has no data and still writes its whole command. As the number 12 was
        // used just before, a KILL for that name goes first.
        EXPECT_EQ(krx->ReadSendPCX(12, QByteArray()), 0);
    });
    EXPECT_EQ(join(got), "DOWNLOAD \"ID12\",#,\nEOP\nKILL \"ID12\"\nDOWNLOAD \"ID12\",#,\nEOP");
    // Lines shows the size as # and hides the data, so the raw bytes are checked as well: the data
    // ends in LF CR, the other way round from the CR LF that ends a command. Both downloads count
    // as graphics, and the byte total is 5 + 0.
    EXPECT_TRUE(FileBytes().endsWith("DOWNLOAD \"ID12\",0,\n\rEOP\r\n"));
    EXPECT_TRUE(FileBytes().contains("DOWNLOAD \"ID12\",5,xxxxx\n\rEOP\r\n"));
    EXPECT_EQ(krx->GraphicsCount(), 2);
    EXPECT_EQ(krx->GraphicsBytes(), 5);
}

TEST_F(Krx, TextInThePrintersOwnFont)
{
    krx->SetFontUse(1);
    // The position is given as dots over 203 so that it lands exactly on 120,56. The drawn size
    // set in the loop is 20 by 30 dots in the same way.
    auto text = Make(AtomKind::Text, 120.0f / 203, 56.0f / 203, 2.0f, 1.0f);
    text->SetSValue("Lot 42", false, false);
    Set(*text, "m_nFontSize", "10");
    Set(*text, "m_sName", "Lot");
    // Each turn moves the starting corner by the drawn size: rotation 1 adds the width to y (56 +
    // 20 = 76), 2 adds width and height (140,86), and 3 adds the height to x (120 + 30 = 150). The
    // angles run the other way, 270 for 1 and 90 for 3. A rotation outside 0 to 3 leaves the angle
    // empty and the position unmoved.
    const QStringList rows[] = {
        {"0", "TEXT 120,56,\"ROMAN.TTF\",0,1,10,\"Lot 42\""},
        {"1", "TEXT 120,76,\"ROMAN.TTF\",270,1,10,\"Lot 42\""},
        {"2", "TEXT 140,86,\"ROMAN.TTF\",180,1,10,\"Lot 42\""},
        {"3", "TEXT 150,56,\"ROMAN.TTF\",90,1,10,\"Lot 42\""},
        {"7", "TEXT 120,56,\"ROMAN.TTF\",,1,10,\"Lot 42\""},
    };
    for (const QStringList& r : rows) {
        Set(*text, "m_nRotation", r[0]);
        const QStringList got = Lines([&] {
            krx->DrawnCap_Set(QStringLiteral("Lot"), 20.0f / 203, 30.0f / 203);
            EXPECT_EQ(krx->KRX_RecallGraphic(*text, 2), 0);
        });
        EXPECT_EQ(join(got), r[1].toStdString()) << r[0].toStdString();
    }
}

}

namespace {

TEST_F(Krx, ACaptionInThePrintersFontStaysWithinTheRangeAfterItsEightDots)
{
    krx->SetFontUse(1);
    // At 60 inches the barcode lies at 12180 dots, past the largest coordinate of 9999.
    auto c39 = Barcode(0, 1.0f, 60.0f, 2.5f, 60.5f, "LOW");
    Set(*c39, "m_nBcCapAlign", "1");
    Set(*c39, "m_sName", "Low");
    Set(*c39, "m_fBcBarWidth", "0.01");
    const QStringList got = Lines([&] {
        krx->DrawnCap_Set(QStringLiteral("Low"), 0.5f, 0.1f);
        EXPECT_EQ(krx->KRX_RecallGraphic(*c39, 1), 0);
    });
    ASSERT_EQ(got.size(), 1);
    // The limit has to hold for the final y, after the caption's offset is applied; a limit
    // applied earlier could end a few dots away from 9999.
    EXPECT_TRUE(got[0].startsWith("TEXT 223,9999,\"ROMAN.TTF\",0,1,")) << got[0].toStdString();
}

TEST_F(Krx, APictureMissingOnALaterLabelIsNotPlacedFromAnEarlierOne)
{
    ToFile();
    QImage logo(40, 20, QImage::Format_RGB32);
    logo.fill(Qt::black);
    const QString file = home.Path("logo.png");
    ASSERT_TRUE(logo.save(file));
    auto pic = thermaltest::Picture(file, 0.5f, 0.5f, 0.9f, 0.7f);
    Add(pic);
    ASSERT_EQ(krx->StartDoc(), 0);
    bool custom = false;
    ASSERT_EQ(krx->DrawCustom(custom, bucket, true, nullptr), 0);
    // The file size after the first label marks where the second one starts, so that the output of
    // each can be searched on its own.
    const qsizetype first = FileSizeAfterFlush();
    // The next record names a picture file that is not there.
    Set(*pic, "m_sPicFileName", home.Path("missing.png"));
    // The result is not checked, as the test is about the output: a PUTPCX here could only place
    // the graphic that the first label stored.
    krx->DrawCustom(custom, bucket, false, nullptr);
    krx->PrintJob_End();
    const QByteArray all = FileBytes();
    EXPECT_TRUE(all.left(first).contains("PUTPCX  102,102,\"ID"));
    EXPECT_FALSE(all.mid(first).contains("PUTPCX")) << all.mid(first).toStdString();
}

}
