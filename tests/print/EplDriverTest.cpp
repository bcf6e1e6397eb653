// The EPL2 driver: job header, lines, boxes, barcodes, downloaded graphics,
// the one-image mode, the pre-check, settings in the label file and the bag,
// memory recommendations and the printer information tasks.
#include "EplTestSupport.h"

#include "printers/classXPLHelper.h"

#include "core/DrawErrorDialog.h"
#include "core/Globals1.h"
#include "core/AppInfo.h"
#include "platform/ScreenMetrics.h"
#include "platform/VbError.h"
#include "platform/jet/Database.h"
#include "print/PageBitmap.h"
#include "platform/Pcx.h"
#include "printers/PrinterObjects.h"
#include "printers/classNWPPBagList.h"
#include "printers/classXPLHelper.h"
#include "tests/common/TraceCapture.h"
#include "tests/common/ToolCheck.h"
#include "tests/core/ScriptedCoreDialogs.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <gtest/gtest.h>

using namespace epltest;

namespace {

// Parse failures are reported with EXPECT, not ASSERT, because the function returns a value, so
// the caller still gets whatever was parsed and its own comparison may fail as well. Masked puts a
// # where a GM line carries its byte count, so expected lists need not know the size of a picture.
QStringList Lines(const QByteArray& stream)
{
    QList<epltest::Cmd> cmds;
    QString why;
    EXPECT_TRUE(Parse(stream, cmds, &why)) << why.toStdString();
    return Masked(cmds);
}

// Lists are compared as one joined string, so a failure prints both command sequences in full on
// one line each and the first difference is easy to find.
std::string Join(const QStringList& l) { return l.join(QStringLiteral(" | ")).toStdString(); }

// All the expected dots below rest on this setup: a stock of 3 by 1 inches at 203 dots per inch,
// which gives q609 (3 x 203) and Q203 (1 x 203). A change here shifts almost every expected
// command.
struct Epl : ::testing::Test, epltest::Fixture {
    void SetUp() override
    {
        // ASSERT stops the setup here, since the next lines would go through a null driver.
        ASSERT_NE(epl, nullptr);
        // At 1440 twips to the inch, 15 twips per pixel means 96 pixels per inch. It is fixed so
        // that pixel sizes do not follow the screen of the machine that runs the tests.
        ScreenMetrics::SetTwipsPerPixel(15, 15);
        epl->SetStockWidth(3.0f);
        epl->SetStockHeight(1.0f);
        ToFile();
        printer->SetLblCopies(1);
    }
    // The job header and end of one document without labels.
    QStringList HeaderOnly()
    {
        // StartDoc writes the header and EndDoc(0) ends the one empty label with P1,1 and adds no
        // blanks. The file is read after the job has ended, when all output has reached it.
        EXPECT_EQ(epl->StartDoc(), 0);
        EXPECT_EQ(epl->EndDoc(0), 0);
        epl->PrintJob_End();
        return Lines(FileBytes());
    }
};

// ---- job header ------------------------------------------------------------------

TEST_F(Epl, HeaderVariantsFollowTheSettings)
{
    // One settings case: the function changes a freshly reset driver, and the header lists only
    // the commands from the form length to the density. The loop adds the start and the closing
    // P1,1.
    struct Row {
        const char* what;
        std::function<void(classEPL&)> set;
        QStringList header;   // after "M...", "" and "N" (memory sent once, by the first row)
    };
    // The header of an untouched driver. Q203 is the 1 inch height and 24 the default gap, q609 is
    // the 3 inch width, and the GK line deletes the stored graphics before a new job downloads its
    // own.
    const QStringList base = {"Q203,24", "q609", "GK\"*\"", "JF", "ZB", "S2", "D7"};
    // The rows differ from the base in as few commands as possible. An offset carries its sign in
    // the Q line (+16 or -8, nothing for 0), and 60 inches would be 60 x 203 = 12180 dots, so 9999
    // is sent. The USS rows fix where the typed text lands: choice 0 puts it right after N, choice
    // 4 after the GK line, and the default after the density, even when it holds two lines.
    const Row rows[] = {
        {"defaults", [](classEPL&) {}, base},
        {"black line with offset", [](classEPL& d) { d.SetSetFormLenType(2); d.SetSetFormLenP3(16); },
         {"Q203,B24+16", "q609", "GK\"*\"", "JF", "ZB", "S2", "D7"}},
        {"gap with negative offset", [](classEPL& d) { d.SetSetFormLenP3(-8); },
         {"Q203,24-8", "q609", "GK\"*\"", "JF", "ZB", "S2", "D7"}},
        {"60 inch stock caps at 9999", [](classEPL& d) { d.SetStockHeight(60.0f); },
         {"Q9999,24", "q609", "GK\"*\"", "JF", "ZB", "S2", "D7"}},
        {"error reporting on", [](classEPL& d) { d.SetErrRep(1); },
         {"US", "Q203,24", "q609", "GK\"*\"", "JF", "ZB", "S2", "D7"}},
        {"error reporting off", [](classEPL& d) { d.SetErrRep(2); },
         {"UN", "Q203,24", "q609", "GK\"*\"", "JF", "ZB", "S2", "D7"}},
        {"upside down, no TOF backup, speed 4, density 12",
         [](classEPL& d) { d.SetPrntDir(2); d.SetTOFBackup(2); d.SetSpeeed(4); d.SetDencity(12); },
         {"Q203,24", "q609", "GK\"*\"", "JB", "ZT", "S4", "D12"}},
        {"direction and TOF not applicable", [](classEPL& d) { d.SetPrntDir(3); d.SetTOFBackup(3); },
         {"Q203,24", "q609", "GK\"*\"", "S2", "D7"}},
        {"USS after clear image", [](classEPL& d) { d.SetUSS("OD"); d.SetApplyUSS(0); },
         {"OD", "Q203,24", "q609", "GK\"*\"", "JF", "ZB", "S2", "D7"}},
        {"USS after density, written as typed with its own line ends", [](classEPL& d) { d.SetUSS("O\r\nD"); },
         {"Q203,24", "q609", "GK\"*\"", "JF", "ZB", "S2", "D7", "O", "D"}},
        {"USS after delete graphics", [](classEPL& d) { d.SetUSS("R0,0"); d.SetApplyUSS(4); },
         {"Q203,24", "q609", "GK\"*\"", "R0,0", "JF", "ZB", "S2", "D7"}},
    };
    // The M line goes out once for the driver, not once for each document, so the first pass alone
    // expects it. Reordering the rows is harmless, but running one ahead of the loop is not.
    bool first = true;
    for (const Row& r : rows) {
        // The rows share one driver, so what an earlier row changed must be undone. The stock
        // height, form length type and offset are set back one by one, and EPLDefaultSettings
        // covers the rest. Without this, the 60 inch row would leave Q9999 in the rows after it.
        epl->EPLDefaultSettings();
        epl->SetStockHeight(1.0f);
        epl->SetSetFormLenType(1);
        epl->SetSetFormLenP3(0);
        r.set(*epl);
        // After the M line comes an empty line and then N. Later jobs start directly with the
        // empty line.
        QStringList want = first ? QStringList{"M60,5,55", "", "N"} : QStringList{"", "N"};
        want << r.header << "P1,1";
        EXPECT_EQ(Join(HeaderOnly()), Join(want)) << r.what;
        first = false;
    }
}

TEST_F(Epl, MemoryCommandsStayPendingUntilAnMLineWasWritten)
{
    // A first job whose file cannot open sends nothing: the M line stays pending.
    epl->SetNWP_File(home.Path("no/such/folder/out.epl"));
    // StartDoc must report the unopened file, and the pending flag may be cleared only once the M
    // line is really written. Otherwise the printer would never receive its memory layout.
    EXPECT_NE(epl->StartDoc(), 0);
    epl->PrintJob_End();
    EXPECT_TRUE(epl->GetSend_MemAllocCmds());
    // Image memory 0 refuses the M line and stops the document.
    ToFile();
    epl->SetMemImage(0);
    // The same flag has to survive a second kind of failure, where the file opens but the memory
    // values are refused.
    EXPECT_EQ(epl->StartDoc(), 1);
    epl->PrintJob_End();
    EXPECT_TRUE(epl->GetSend_MemAllocCmds());
    epl->SetMemImage(60);
    // With the image memory back at 60 the delayed M line leads the next header, and the job after
    // that starts with the empty line, which shows that the flag was cleared by the successful
    // write.
    EXPECT_EQ(HeaderOnly().first().toStdString(), "M60,5,55");
    EXPECT_FALSE(epl->GetSend_MemAllocCmds());
    EXPECT_EQ(HeaderOnly().first().toStdString(), "");
}

TEST_F(Epl, DocumentEndsBlanksAndCancel)
{
    // Three copies show that the copy count belongs to real labels and not to blanks: both printed
    // labels end with P3,1, while the two blanks asked for by EndDoc(2) end with P1,1.
    printer->SetLblCopies(3);
    ASSERT_EQ(epl->StartDoc(), 0);
    EXPECT_EQ(epl->NewPage(), 0);
    EXPECT_EQ(epl->EndDoc(2), 0);
    const QStringList l = Lines(FileBytes());
    // The last seven commands are the end of label one, N and P3,1 for label two, and two pairs of
    // N and P1,1 for the blanks. NewPage writes the first P3,1 and the N that clears the image for
    // the next label.
    EXPECT_EQ(Join(l.mid(l.size() - 7)), Join({"P3,1", "N", "P3,1", "N", "P1,1", "N", "P1,1"}));
    EXPECT_FALSE(epl->HasPipe());
    // Without a document nothing is written and nothing fails.
    EXPECT_EQ(epl->EndDoc(0), 0);
    // KillDoc must be callable when no document is open, because an error path may cancel after
    // the document has already ended.
    EXPECT_EQ(epl->KillDoc(), 0);
    // Writing without a document is a failure, never success.
    EXPECT_NE(epl->epl_BlurtCR("N"), 0);
    // Cancel: N, then the channel is closed.
    ASSERT_EQ(epl->StartDoc(), 0);
    // N is the last command of a cancelled document and no P follows, so the image buffer is
    // cleared and no label comes out.
    EXPECT_EQ(epl->KillDoc(), 0);
    EXPECT_EQ(Lines(FileBytes()).last().toStdString(), "N");
    EXPECT_FALSE(epl->HasPipe());
}

TEST_F(Epl, InchesToDotsRoundsHalvesToEvenAndClamps)
{
    // At 203 dots per inch, 0.5 gives 101.5 and rounds up to the even 102, while 102.5 rounds down
    // to 102, where rounding halves up would give 103. A negative length becomes 1 but an exact
    // zero stays 0, and 60 inches (12180 dots) is held at 9999.
    const std::pair<float, const char*> rows[] = {{0.5f, "102"},  {102.5f / 203, "102"}, {0.25f, "51"},
                                                  {-0.1f, "1"},   {0.0f, "0"},            {60.0f, "9999"}};
    for (const auto& [in, out] : rows)
        EXPECT_EQ(epl->epl_InchesToDots(in).toStdString(), out) << in;
}

// ---- the worked example, lines and boxes ----------------------------------------------

TEST_F(Epl, WorkedExampleIsExact)
{
    // The line runs from 0.5 to 2.5 inches, so it starts at dot 102 (101.5 rounded to even) and is
    // 2 x 203 = 406 dots long. A draw width of 1 becomes 2 dots.
    auto line = Make(AtomKind::Line, 0.5f, 0.25f, 2.5f, 0.25f);
    Set(*line, "m_nDrawWidth", "1");
    Add(line);
    auto text = Make(AtomKind::Text, 0.5f, 0.25f, 2.5f, 0.6f);
    text->SetSValue("Veltrane", false, false);
    Add(text);
    // The atom's number names its stored graphic in the printer, so it is read from the object
    // instead of being written into the expected text.
    const QString id = QString::number(text->GetAtomID());
    // The text picture goes back by the margin it has before the text.
    const QString gx = epl->epl_InchesToDots(0.5f + float(classXPLHelper::TextPictureShift(*text, 203, 2).x()));
    ASSERT_EQ(Print(1), 0);
    const QByteArray bytes = FileBytes();
    // The text was added after the line, yet its GM comes first: pictures are downloaded before
    // the label's drawing commands, and GG then recalls the picture at its place in the drawing
    // order.
    EXPECT_EQ(Join(Lines(bytes)), Join({"M60,5,55", "", "N", "Q203,24", "q609", "GK\"*\"", "JF", "ZB", "S2", "D7",
                                        "GM\"ID" + id + "\"#", "LO102,51,406,2", "GG" + gx + ",51,\"ID" + id + "\"",
                                        "P1,1"}));
    // The GM line has no comma before the size, and the data ends LF CR.
    QList<epltest::Cmd> cmds;
    QString why;
    ASSERT_TRUE(Parse(bytes, cmds, &why));
    // Ten commands come first, the M line to D7 at indexes 0 to 9 with the empty line counted, so
    // the download is at index 10. An added header command moves it.
    const epltest::Cmd& gm = cmds[10];
    // This checks the real byte count, which the masked list above hides. The count must match the
    // data exactly, because the printer takes that many bytes as picture and reads what follows as
    // commands.
    EXPECT_EQ(gm.line.toStdString(), ("GM\"ID" + id + "\"" + QString::number(gm.data.size())).toStdString());
    EXPECT_TRUE(bytes.contains(gm.data + "\n\rLO102"));
    // The decoding comes last because it needs an outside program, while the checks above work on
    // the bytes alone.
    REQUIRE_TOOL("pcxtoppm");
    const QImage img = DecodePcx(gm.data);
    ASSERT_FALSE(img.isNull());
    // The text keeps the rasteriser's own width: never squeezed.
    EXPECT_GT(img.width(), img.height());
}

TEST_F(Epl, LinesAndBoxes)
{
    // The kind selects the drawing method, and the width is the object's draw width as text, not a
    // number of dots.
    struct Row {
        int16_t kind;
        float x1, y1, x2, y2;
        const char* width;
        const char* line;
    };
    // Horizontal and vertical lines become LO with a start, a width and a height: from 0.1 to 0.9
    // inch is 0.8 x 203 = 162 dots. A sloping line becomes LS and a box X, and both take the
    // thickness and then the end point, so 1.1 and 0.6 inches give 223 and 122. A line of no
    // length is still written, with a length of 0. Draw widths 1, 2 and 3 give 2, 4 and 6 dots.
    const Row rows[] = {
        {AtomKind::Line, 0.5f, 0.25f, 2.5f, 0.25f, "1", "LO102,51,406,2"},
        {AtomKind::Line, 1.0f, 0.1f, 1.0f, 0.9f, "3", "LO203,20,6,162"},
        {AtomKind::Line, 0.5f, 0.5f, 0.5f, 0.5f, "1", "LO102,102,0,2"},
        {AtomKind::Line, 0.1f, 0.1f, 1.1f, 0.6f, "2", "LS20,20,4,223,122"},
        {AtomKind::Rectangle, 0.1f, 0.1f, 2.9f, 0.9f, "2", "X20,20,4,589,183"},
    };
    for (const Row& r : rows) {
        auto a = Make(r.kind, r.x1, r.y1, r.x2, r.y2);
        Set(*a, "m_nDrawWidth", r.width);
        ASSERT_EQ(epl->StartDoc(), 0);
        // The drawing methods are called directly and no EndDoc follows, so the command just
        // written is the last line of the file, with no P1,1 behind it.
        EXPECT_EQ(r.kind == AtomKind::Line ? epl->epl_DrawAsLine(*a) : epl->epl_DrawAsRectangle(*a), 0);
        epl->PrintJob_End();
        EXPECT_EQ(Lines(FileBytes()).last().toStdString(), r.line);
    }
}

// ---- barcodes -------------------------------------------------------------------------

TEST_F(Epl, BarcodeLines)
{
    // The rows hold functions that build the barcode, so each row gets an object of its own and a
    // property set for one row cannot reach another.
    struct Row {
        const char* what;
        std::function<std::shared_ptr<classAtom>()> make;
        const char* line;   // empty: nothing written
        int16_t status;
    };
    // The base for three rows. A bar of 0.01 inch is 2 dots, the ratio 30 means 3.0 and gives wide
    // bars of 6, and a height of 0.5 inch is 102. The x of 122 is the left edge at 102 plus a
    // quiet zone of 20 dots.
    auto code39 = [] {
        auto a = Barcode(11, 0.5f, 1.0f, 2.5f, 1.5f, "ABC123");
        Set(*a, "m_fBcBarWidth", "0.01");
        Set(*a, "m_nBcRatio", "30");
        Set(*a, "m_fBcBarHeight", "0.5");
        return a;
    };
    // UPC-A takes its bar width from a percentage, and with the specified height switched off the
    // driver works out the bar height itself. The number of digits picks the type: 11 give UA0, 13
    // (11 + 2) give UA2 and 16 (11 + 5) give UA5.
    auto upc = [](const char* v) {
        auto a = Barcode(7, 0.5f, 0.2f, 2.0f, 1.0f, v);
        Set(*a, "m_fBcBarWidth_Percent", "100");
        Set(*a, "m_bBcSpecifyHeight", "False");
        return a;
    };
    // In the rotated row the y starts from the bottom edge: 1.5 x 203 = 304.5 rounds to 304, less
    // the 20 dots of quiet zone gives 284. An empty value and an unsupported symbology both write
    // nothing, but the empty value counts as success (0) and the symbology as failure (1).
    const Row rows[] = {
        {"Code 39 worked example", code39, "B122,203,0,3,2,6,102,N,\"ABC123\"", 0},
        {"Code 39 with check digit",
         [&] {
             auto a = code39();
             Set(*a, "m_bBcCheck", "True");
             return a;
         },
         "B122,203,0,3C,2,6,102,N,\"ABC123\"", 0},
        {"rotation 1: lower left, raised by the quiet zone",
         [&] {
             auto a = code39();
             Set(*a, "m_nRotation", "1");
             return a;
         },
         "B102,284,3,3,2,6,102,N,\"ABC123\"", 0},
        {"UPC-A at 100 %", [&] { return upc("01234567890"); }, "B128,41,0,UA0,3,4,196,N,\"01234567890\"", 0},
        {"UPC-A with 2 add-on digits", [&] { return upc("0123456789012"); }, "B128,41,0,UA2,3,4,196,N,\"0123456789012\"", 0},
        {"UPC-A with 5 add-on digits", [&] { return upc("0123456789012345"); },
         "B128,41,0,UA5,3,4,196,N,\"0123456789012345\"", 0},
        {"Code 128 with quote and backslash escaped",
         [] {
             auto a = Barcode(6, 0.2f, 0.2f, 2.8f, 0.8f, "A\"B\\C");
             Set(*a, "m_fBcBarWidth", "0.01");
             Set(*a, "m_fBcBarHeight", "0.4");
             Set(*a, "m_nBcRatio", "20");
             return a;
         },
         "B61,41,0,1,2,4,81,N,\"A\\\"B\\\\C\"", 0},
        {"empty value writes nothing", [] { return Barcode(6, 0.2f, 0.2f, 2.8f, 0.8f, ""); }, "", 0},
        {"MSI has no type", [] { return Barcode(3, 0.2f, 0.2f, 2.8f, 0.8f, "1234"); }, "", 1},
    };
    for (const Row& r : rows) {
        auto a = r.make();
        ASSERT_EQ(epl->StartDoc(), 0) << r.what;
        EXPECT_EQ(epl->epl_AsDevEzor(*a), r.status) << r.what;
        epl->PrintJob_End();
        const QStringList l = Lines(FileBytes());
        // D7 is the last line of the header, so finding it at the end proves that the barcode
        // added no command at all.
        EXPECT_EQ(l.last().toStdString(), *r.line ? std::string(r.line) : std::string("D7")) << r.what;
    }
}

TEST_F(Epl, AValueWithAControlCharacterIsRefusedForItsObject)
{
    // Written as it stands, this value would break out of its quotes: the line feed ends the
    // barcode line, and N and P9 would then reach the printer as commands of their own, clearing
    // the image and printing nine labels.
    auto a = Barcode(6, 0.2f, 0.2f, 2.8f, 0.8f, "AB\nN\r\nP9");
    // Each answer of the drawing-error report: Ignore goes on without the object, Abort stops.
    for (const int16_t answer : {DrawErrorDialog::kIgnore, DrawErrorDialog::kAbort}) {
        // The remembered drawing errors are cleared for both answers, because each round expects
        // exactly one report and must not depend on what the round before left behind.
        Globals1::ResetDrawErrorMemory();
        QStringList reports;
        ScriptedCoreDialogs coreDialogs;
        // The handler refers to the list and the answer of this round, so the list is declared
        // before the dialogs and outlives them.
        coreDialogs.drawError = [&](const DrawErrorRequest& r) {
            reports << r.sMsg;
            return answer;
        };
        ASSERT_EQ(epl->StartDoc(), 0);
        // Ignore turns the refusal into success so that the rest of the label can go on, while
        // Abort returns 32505, which the caller must see as a failure.
        EXPECT_EQ(epl->epl_AsDevEzor(*a), answer == DrawErrorDialog::kIgnore ? 0 : 32505);
        epl->PrintJob_End();
        // Whichever answer is given, not even part of the value may reach the file, so the
        // header's D7 stays last.
        EXPECT_EQ(Lines(FileBytes()).last().toStdString(), "D7");
        ASSERT_EQ(reports.size(), 1);
        EXPECT_TRUE(reports[0].contains("cannot carry")) << reports[0].toStdString();
        // U+000A is the line feed after AB, the first control character in the value, so the user
        // is told which character to look for.
        EXPECT_TRUE(reports[0].contains("U+000A")) << reports[0].toStdString();
    }
}

// ---- one-image mode -------------------------------------------------------------------

TEST_F(Epl, ItfFourteenPrintsTheSheetAsOneReadableImage)
{
    epl->SetStockWidth(3.0f);
    epl->SetStockHeight(1.5f);
    // The value has 13 digits and the symbol needs 14, so the driver has to add the check digit
    // itself. The weighted sum with 3 and 1 is 109, and 1 brings it to 110, hence the final 1 in
    // the decoded text.
    auto itf = Barcode(26, 0.2f, 0.2f, 2.8f, 1.2f, "1234567890123");
    Set(*itf, "m_fBcBarWidth", "0.01");
    Set(*itf, "m_fBcBarHeight", "0.8");
    Set(*itf, "m_nBcRatio", "30");
    Add(itf);
    Add(Make(AtomKind::Rectangle, 0.2f, 0.2f, 2.8f, 1.2f));
    ASSERT_EQ(Print(1), 0);
    // Nothing here selects the one-image mode. Printing this barcode switches the option to 3 by
    // itself, and that counts as a change of the label's settings.
    EXPECT_EQ(epl->nNWP_Opt(), 3);
    EXPECT_TRUE(epl->IsDirty());
    QList<epltest::Cmd> cmds;
    QString why;
    ASSERT_TRUE(Parse(FileBytes(), cmds, &why)) << why.toStdString();
    const QStringList l = Masked(cmds);
    // The whole sheet is one graphic named ID0, recalled at the origin. The rectangle leaves no X
    // command because it is already part of the picture.
    EXPECT_EQ(Join(l.mid(l.size() - 3)), Join({"GM\"ID0\"#", "GG0,0,\"ID0\"", "P1,1"}));
    // Counted from the end, the commands are GM, GG and P1,1, so the third from last holds the
    // picture data.
    const QByteArray pcx = cmds[cmds.size() - 3].data;
    QImage page;
    QString err;
    ASSERT_TRUE(Pcx::Read(pcx, page, &err)) << err.toStdString();
    // The width is exactly 3 x 203 = 609. The height is 1.5 x 203 = 304.5, which falls between two
    // dots, so one dot of tolerance is allowed.
    EXPECT_EQ(page.width(), 609);
    EXPECT_NEAR(page.height(), 305, 1);
    REQUIRE_TOOL("zbarimg");
    const QString png = home.Path("page.png");
    // The page is converted to a plain 32-bit image before it is saved, so the barcode reader gets
    // ordinary pixels and not the page's own format.
    ASSERT_TRUE(page.convertToFormat(QImage::Format_RGB32).save(png));
    QProcess p;
    p.start("zbarimg", {"--quiet", "--raw", png});
    ASSERT_TRUE(p.waitForFinished(60000));
    // Reading the barcode back proves more than the image size does: bars, quiet zones and check
    // digit must all have survived the drawing and the PCX encoding.
    EXPECT_EQ(QString::fromLatin1(p.readAllStandardOutput()).trimmed().toStdString(), "12345678901231");
}

TEST_F(Epl, LandscapeImageIsTurnedAQuarter)
{
    epl->SetStockWidth(1.0f);
    epl->SetStockHeight(2.0f);
    epl->SetOORR(2);
    // The stock stays 1 by 2 inches, and the page is the same sheet seen in landscape, with width
    // and height exchanged. Objects are placed in page coordinates, so the barcode may reach to
    // 1.9 inches.
    EXPECT_FLOAT_EQ(epl->fPageWidth(), 2.0f);
    EXPECT_FLOAT_EQ(epl->fPageHeight(), 1.0f);
    EXPECT_EQ(epl->nOrientation(), 1);
    Add(Barcode(18, 0.1f, 0.1f, 1.9f, 0.9f, "(01)12345678901231"));
    ASSERT_EQ(Print(1), 0);
    QList<epltest::Cmd> cmds;
    QString why;
    ASSERT_TRUE(Parse(FileBytes(), cmds, &why)) << why.toStdString();
    QImage page;
    ASSERT_TRUE(Pcx::Read(cmds[cmds.size() - 3].data, page));
    // The printer feeds the stock upright, so the picture must be 1 x 203 = 203 wide and 2 x 203 =
    // 406 high. An image left unturned would have these two numbers swapped.
    EXPECT_EQ(page.width(), 203);
    EXPECT_EQ(page.height(), 406);
}

// ---- graphics across labels ---------------------------------------------------------------

TEST_F(Epl, StaticTextIsStoredOncePerDocumentAndSerialTextEveryLabel)
{
    g_sOneUp = QStringLiteral("1");
    auto fixed = thermaltest::Text(QStringLiteral("Fixed"), 0.1f, 0.1f, 1.5f, 0.4f);
    Add(fixed);
    auto serial = thermaltest::Serial(100, 0.1f, 0.5f, 1.5f, 0.9f);
    Add(serial);
    const QString f = "ID" + QString::number(fixed->GetAtomID()), s = "ID" + QString::number(serial->GetAtomID());
    // Each text picture goes back by the margin it has before its text.
    auto at = [&](classAtom& a, const char* y) {
        // Both texts start at 0.1 inch, but the margin before the text depends on the picture, so
        // each x is worked out from its own object. The y is passed as text: 0.1 inch is dot 20
        // and 0.5 inch is 102.
        return "GG" + epl->epl_InchesToDots(0.1f + float(classXPLHelper::TextPictureShift(a, 203, 2).x())) + "," + y +
               ",\"" + "ID" + QString::number(a.GetAtomID()) + "\"";
    };
    ASSERT_EQ(Print(3), 0);
    const QStringList l = Lines(FileBytes());
    // The header is cut off after D7, which leaves the three labels alone to compare.
    const QStringList tail = l.mid(l.indexOf("D7") + 1);
    const QString gf = at(*fixed, "20"), gs = at(*serial, "102");
    // The first label downloads both pictures. The later ones delete and download the serial text
    // alone, because its content changes, and recall the fixed text from the printer's memory. The
    // delete must come before the download, since both use the same name.
    EXPECT_EQ(Join(tail), Join({"GM\"" + f + "\"#", "GM\"" + s + "\"#", gf, gs, "P1,1", "N", "GK\"" + s + "\"",
                                "GM\"" + s + "\"#", gf, gs, "P1,1", "N", "GK\"" + s + "\"", "GM\"" + s + "\"#", gf,
                                gs, "P1,1"}));
}

// The sheets of a job are one document: one header deleting the stored graphics, a
// label printed a sheet, and the file replaced by each job.
TEST_F(Epl, TheSheetsOfAJobAreOneDocumentInTheFile)
{
    auto text = Make(AtomKind::Text, 0.1f, 0.1f, 1.5f, 0.4f);
    text->SetSValue("Sheet", false, false);
    Add(text);
    QFile old(OutputFile());
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    // Text from an earlier job is put in the file first, so a driver that appended to it would be
    // caught.
    old.write("OLD JOB\r\n");
    old.close();
    ASSERT_EQ(Print(3), 0);
    const QStringList l = Lines(FileBytes());
    // A second GK line within the job would delete graphics that later sheets still recall, so one
    // is expected for all three sheets.
    EXPECT_EQ(l.count("GK\"*\""), 1);
    EXPECT_EQ(l.count("P1,1"), 3);
    EXPECT_FALSE(l.contains("OLD JOB"));
    // The next job replaces the file again.
    ASSERT_EQ(Print(1), 0);
    // Two appended jobs would show two such lines. One shows that the file was started afresh.
    EXPECT_EQ(Lines(FileBytes()).count("GK\"*\""), 1);
}

// ---- pre-check and error texts -----------------------------------------------------------

TEST_F(Epl, PreCheckSortsProblemsIntoWarningsAndAborts)
{
    const QString product = AppInfo::ProductName();
    // A result of 0 lets the job go on, with or without a warning, and 1 stops it. The number of
    // labels so far decides whether the user sees a box.
    struct Row {
        const char* what;
        std::function<void(classAtomCol&)> add;
        int32_t labelsSoFar;
        int16_t result;
        QString title;    // empty: no box
        QString prompt;
    };
    // Objects get a fixed name because the messages quote it, and a generated name would make the
    // expected text unpredictable.
    auto named = [](std::shared_ptr<classAtom> a, const char* name) {
        a->RenameMe(QString::fromLatin1(name));
        return a;
    };
    // All the problems of a label go into one box in the order of the objects, and one that aborts
    // outweighs those that warn: the ellipse alone gives 0, together with an MSI the result is 1
    // and the title says Aborted. The prompt starts with the word Warning in both cases. With 3
    // labels already printed the MSI still returns 1, but no box appears.
    const Row rows[] = {
        {"lines, text and Code 39 pass",
         [&](classAtomCol& b) {
             b.AddAtom(Make(AtomKind::Line, 0, 0, 1, 0));
             b.AddAtom(Make(AtomKind::Rectangle, 0, 0, 1, 1));
             b.AddAtom(Make(AtomKind::Circle, 0, 0, 1, 1));
             b.AddAtom(Barcode(11, 0, 0, 1, 1, "A"));
         },
         0, 0, {}, {}},
        {"an ellipse warns",
         [&](classAtomCol& b) { b.AddAtom(named(Make(AtomKind::Ellipse, 0, 0, 1, 1), "Oval")); }, 0, 0,
         product + " Print Job Warning - 'EPL Test'",
         "Warning\r\n\r\n\r\n\t\tObject: Oval - Ellipses is not supported"},
        {"MSI and an ellipse abort, in list order",
         [&](classAtomCol& b) {
             b.AddAtom(named(Barcode(3, 0, 0, 1, 1, "1"), "Msi"));
             b.AddAtom(named(Make(AtomKind::Ellipse, 0, 0, 1, 1), "Oval"));
         },
         0, 1, product + " Print Job Aborted - 'EPL Test'",
         "Warning\r\n\r\n\r\n\tSymbology: MSIObject: Msi - Not Supported\r\n\t\tObject: Oval - Ellipses is not supported"},
        {"MaxiCode mode 4 aborts",
         [&](classAtomCol& b) {
             auto m = named(Barcode(13, 0, 0, 1, 1, "X"), "Maxi");
             Set(*m, "m_nBcMaxiMode", "4");
             b.AddAtom(m);
         },
         0, 1, product + " Print Job Aborted - 'EPL Test'",
         "Warning\r\n\r\n\r\n\tSymbology: MaxiCodeObject: MaxiProperty: ModeValue Supported : 2 , 3"},
        {"a rotated MaxiCode in mode 2 warns",
         [&](classAtomCol& b) {
             auto m = named(Barcode(13, 0, 0, 1, 1, "X"), "Maxi");
             Set(*m, "m_nBcMaxiMode", "2");
             Set(*m, "m_nRotation", "1");
             b.AddAtom(m);
         },
         0, 0, product + " Print Job Warning - 'EPL Test'",
         "Warning\r\n\r\n\r\n\tSymbology: MaxiCodeObject: MaxiProperty: RotationValue Supported : zero degree"},
        {"a truncated PDF417 warns",
         [&](classAtomCol& b) {
             auto m = named(Barcode(12, 0, 0, 1, 1, "X"), "Pdf");
             Set(*m, "m_b2DTruncate", "True");
             b.AddAtom(m);
         },
         0, 0, product + " Print Job Warning - 'EPL Test'",
         "Warning\r\n\r\n\r\n\tSymbology: PDF417Object: PdfProperty: TruncateValue Supported : False"},
        {"a hidden MSI is ignored",
         [&](classAtomCol& b) {
             auto m = Barcode(3, 0, 0, 1, 1, "1");
             Set(*m, "m_bVisible", "False");
             b.AddAtom(m);
         },
         0, 0, {}, {}},
        {"after the first label: no box", [&](classAtomCol& b) { b.AddAtom(Barcode(3, 0, 0, 1, 1, "1")); }, 3, 1, {}, {}},
    };
    for (const Row& r : rows) {
        classAtomCol b;
        r.add(b);
        dialogs.Clear();
        // The pre-check runs on the collection alone, without an open document, so nothing has
        // been written when a job is refused.
        EXPECT_EQ(epl->NativeJobPreValidate(b, r.labelsSoFar), r.result) << r.what;
        if (r.title.isEmpty()) {
            EXPECT_TRUE(dialogs.Questions().isEmpty()) << r.what;
        } else {
            // Exactly one box is expected, even for the row with two problems.
            ASSERT_EQ(dialogs.Questions().size(), 1) << r.what;
            EXPECT_EQ(dialogs.LastQuestion().title.toStdString(), r.title.toStdString()) << r.what;
            EXPECT_EQ(dialogs.LastQuestion().text.toStdString(), r.prompt.toStdString()) << r.what;
        }
    }
}

TEST_F(Epl, ErrorDescriptionsText)
{
    // The expected text comes from a helper that takes the name of the language, so the wording is
    // kept in one place outside this case.
    EXPECT_EQ(classEPL::fn_sErrDesc().toStdString(), thermaltest::ErrorDescriptions("EPL2"));
}

// ---- settings --------------------------------------------------------------------------

TEST_F(Epl, LabelFileTableOpensWithDefaultsWhenMissingOrShort)
{
    // The SQL builds the table as the label file would hold it. The other fields are the state of
    // the driver after opening it.
    struct Row {
        const char* what;
        const char* sql;   // empty: no table
        bool dirty;
        int16_t dencity;
        QString uss;
    };
    // A missing table leaves the driver unchanged, but a table without a row marks it as changed.
    // A column that is missing or NULL keeps the present value, while an empty text is a real
    // value and replaces it. The density 99 lies outside the 0 to 15 on offer, so 7 stays.
    const Row rows[] = {
        {"no table", "", false, 7, "keep"},
        {"empty table", "CREATE TABLE \"classEPL\" (\"nDencity\" INTEGER)", true, 7, "keep"},
        {"missing columns", "CREATE TABLE \"classEPL\" (\"nDencity\" INTEGER); INSERT INTO \"classEPL\" VALUES (12)",
         false, 12, "keep"},
        {"null USS keeps", "CREATE TABLE \"classEPL\" (\"sUSS\" TEXT); INSERT INTO \"classEPL\" VALUES (NULL)", false, 7,
         "keep"},
        {"empty USS restores empty", "CREATE TABLE \"classEPL\" (\"sUSS\" TEXT); INSERT INTO \"classEPL\" VALUES ('')",
         false, 7, ""},
        {"out of range density keeps",
         "CREATE TABLE \"classEPL\" (\"nDencity\" INTEGER); INSERT INTO \"classEPL\" VALUES (99)", false, 7, "keep"},
    };
    for (const Row& r : rows) {
        jet::Database db = jet::Database::OpenMemory();
        // The statements are split at the semicolon and the space after it and run one at a time.
        // An empty text is skipped, which leaves a database without the table.
        if (*r.sql)
            for (const QString& stmt : QString::fromLatin1(r.sql).split(QStringLiteral("; ")))
                db.Execute(stmt);
        epl->EPLDefaultSettings();
        // The word keep is a marker: if it is still there after opening, the load did not touch
        // the value. It is set after the defaults, which could overwrite it.
        epl->SetUSS("keep");
        epl->NLO_OpenData(db);
        EXPECT_EQ(epl->IsDirty(), r.dirty) << r.what;
        EXPECT_EQ(epl->nDencity(), r.dencity) << r.what;
        EXPECT_EQ(epl->sUSS().toStdString(), r.uss.toStdString()) << r.what;
    }
    // A save writes one row that reads back.
    jet::Database db = jet::Database::OpenMemory();
    epl->SetSpeeed(5);
    epl->SetOORR(2);
    epl->NLO_SaveData(db);
    // The second save must replace the row of the first, not add another, which the record count
    // of 1 confirms below.
    epl->NLO_SaveData(db);
    EXPECT_FALSE(epl->IsDirty());
    // A separate driver reads the table, so the speed and orientation can have come from nowhere
    // but the saved row.
    classEPL other;
    other.NLO_OpenData(db);
    EXPECT_EQ(other.nSpeeed(), 5);
    EXPECT_EQ(other.nOORR(), 2);
    EXPECT_EQ(db.OpenRecordset("classEPL").RecordCount(), 1);
}

TEST_F(Epl, SettersMarkChangesAndPrinterSettingsLiveInTheBag)
{
    epl->NLO_NewData();
    jet::Database db = jet::Database::OpenMemory();
    epl->NLO_SaveData(db);
    // The direction is already 1 in new data, so setting it again is no change. The flag follows a
    // change of value, not the call itself.
    epl->SetPrntDir(1);
    EXPECT_FALSE(epl->IsDirty());
    epl->SetPrntDir(2);
    EXPECT_TRUE(epl->IsDirty());
    // Saving clears the flag, so the next setter is judged on its own and not by what was changed
    // before it.
    epl->NLO_SaveData(db);
    epl->SetOORR(2);   // an orientation change is a change of the document
    EXPECT_TRUE(epl->IsDirty());
    epl->NLO_SaveData(db);
    // The selected tab is not part of the document, so changing it must not make the user save the
    // label.
    epl->SetTab(2);
    EXPECT_FALSE(epl->IsDirty());
    // Printer settings: defaults without entries; V writes H.
    ProgramObjects::All().g_PBagList.object = std::make_shared<classNWPPBagList>();
    // With an empty bag in place, the 3 inch stock from the setup is gone and the getters fall
    // back to their own defaults.
    EXPECT_EQ(epl->lPrinterResH(), 203);
    EXPECT_FLOAT_EQ(epl->fStockWidth(), 1.0f);
    EXPECT_EQ(epl->nNWP_Dest(), 1);
    EXPECT_EQ(epl->lSetFormLenP2(), 24);
    EXPECT_EQ(epl->nMemImage(), 60);
    EXPECT_EQ(epl->nMemForms(), 5);
    EXPECT_EQ(epl->nMemGraphics(), 55);
    // Both resolutions share one stored value here: setting the vertical one changes what the
    // horizontal getter returns.
    epl->SetPrinterResV(300);
    EXPECT_EQ(epl->lPrinterResH(), 300);
    // Landscape 4 x 6 gives a 6 x 4 page.
    epl->SetStockWidth(4);
    epl->SetStockHeight(6);
    // The landscape choice made above is still in force, because it belongs to the driver and not
    // to the bag that was replaced.
    EXPECT_FLOAT_EQ(epl->fPageWidth(), 6);
    EXPECT_FLOAT_EQ(epl->fPageHeight(), 4);
    // A stored Integer beyond 16 bits is an overflow, never a wrapped value.
    ProgramObjects::PBagList()->PersistLong(classEPL::kClassID, epl->sPreenterName(), 13, 70000);
    // An Integer ends at 32767. Cut to 16 bits, 70000 would read as 70000 - 65536 = 4464, a
    // believable but wrong memory size, so the getter throws instead.
    EXPECT_THROW(epl->nMemTotal(), VbError);
}

TEST_F(Epl, ANewPrinterTakesTheFirstLabelsSizeAsItsStock)
{
    ProgramObjects::All().g_PBagList.object = std::make_shared<classNWPPBagList>();
    EXPECT_FLOAT_EQ(epl->fStockWidth(), 1.0f) << "the default until set";
    // A width of 0 is refused and nothing is stored, so the valid size that follows can still be
    // adopted.
    EXPECT_FALSE(epl->AdoptStockSize(0, 1)) << "no size to take";
    EXPECT_TRUE(epl->AdoptStockSize(3, 1));
    EXPECT_FLOAT_EQ(epl->fStockWidth(), 3.0f);
    EXPECT_FLOAT_EQ(epl->fStockHeight(), 1.0f);
    // Once set, the printer's stock stays whatever label comes next.
    EXPECT_FALSE(epl->AdoptStockSize(4, 6));
    EXPECT_FLOAT_EQ(epl->fStockWidth(), 3.0f);
    // A width set by hand blocks adoption just as an adopted one does, so the user's own choice is
    // not replaced by the size of the next label.
    epl->SetStockWidth(2);
    EXPECT_FALSE(epl->AdoptStockSize(4, 6));
    EXPECT_FLOAT_EQ(epl->fStockWidth(), 2.0f);
}

TEST_F(Epl, SettingsText)
{
    // The text is compared to the letter, line ends included. The stock of 3 by 1 inches comes
    // from the setup.
    EXPECT_EQ(epl->sNWP_DispSettings().toStdString(),
              "Native Language : EPL2\r\nPrint label : As Objects\r\nOrientation : Portrait\r\n"
              "Label Stock Width: :  = 3 (inches)\r\nLabel Stock Height: : = 1 (inches)\r\n"
              "Horizontal resolution (dpi)  =  203\r\nVertical resolution (dpi)  =  203\r\n");
}

// ---- choices and validators ---------------------------------------------------------------

TEST_F(Epl, ChoicesAndValidators)
{
    classEPL::ChoiceList l;
    epl->SetDencity(16);
    // The list runs from 0 to 15, so 16 has no entry and the result is -1, meaning no selection,
    // although the list is still filled. For 7 the index and the density are the same number.
    EXPECT_EQ(epl->Fill_nDencity_cbo(l), -1);
    EXPECT_EQ(l.size(), 16);
    EXPECT_EQ(l.first().text.toStdString(), "0 light");
    EXPECT_EQ(l.last().text.toStdString(), "15 dark");
    epl->SetDencity(7);
    EXPECT_EQ(epl->Fill_nDencity_cbo(l), 7);
    // The same list is used again and ends with 7 entries, so filling it replaces the old content.
    // The speeds include halves, as in 1.5 ips, so the returned index is a position and not a
    // speed.
    EXPECT_EQ(epl->Fill_nSpeeed_cbo(l), 2);
    EXPECT_EQ(l.size(), 7);
    EXPECT_EQ(l[1].text.toStdString(), "1.5 ips");
    EXPECT_EQ(classEPL::fn_sSpeeedText(7).toStdString(), "7 ???");
    EXPECT_EQ(classEPL::fn_sDencityText(-1).toStdString(), "-1");
    // The numbers shown to the user start at 1 while the stored ones start at 0, so the stored 8
    // reads as 9. The first number past the list gets question marks in place of a name.
    EXPECT_EQ(classEPL::fn_sApplyUSSText(8).toStdString(), "9. Set Density");
    EXPECT_EQ(classEPL::fn_sApplyUSSText(9).toStdString(), "10. ???");

    struct Row {
        const char* what;
        std::function<bool()> check;
        bool ok;
        const char* message;
    };
    // Most limits are tried on both sides. Whole numbers are rounded before the range check,
    // halves to even, so 0.6 becomes 1 and passes while 0.5 becomes 0 and fails. A number followed
    // by other text counts by its number, as in 203 dpi, but text without a number is refused.
    const Row rows[] = {
        {"res 1200", [&] { return epl->bVal_lPrinterResH("1200"); }, true, ""},
        {"res 1201", [&] { return epl->bVal_lPrinterResH("1201"); }, false,
         "The horizontal resolution value is invalid and out of the range 1...1200"},
        {"res 0.6", [&] { return epl->bVal_lPrinterResH("0.6"); }, true, ""},
        {"res 0.5", [&] { return epl->bVal_lPrinterResH("0.5"); }, false,
         "The horizontal resolution value is invalid and out of the range 1...1200"},
        {"res letters", [&] { return epl->bVal_lPrinterResH("abc"); }, false,
         "The horizontal resolution value is invalid and out of the range 1...1200"},
        {"res 203 dpi", [&] { return epl->bVal_lPrinterResH("203 dpi"); }, true, ""},
        {"copies 9999", [&] { return epl->bVal_lMaxCopies("9999"); }, true, ""},
        {"copies 10000", [&] { return epl->bVal_lMaxCopies("10000"); }, false,
         "The maximum number of copies value is invalid and out of the range 1...9999"},
        {"width 200", [&] { return epl->bVal_fStockWidth("200"); }, true, ""},
        {"width 200.01", [&] { return epl->bVal_fStockWidth("200.01"); }, false,
         "Label Stock Width: is invalid and out of the range of greater than 0 and less than  200 "},
        {"height 0", [&] { return epl->bVal_fStockHeight("0"); }, false,
         "Label Stock Height: is invalid and out of the range of greater than 0 and less than  200"},
        {"offset -9999", [&] { return epl->bVal_lSetFormLenP3("-9999"); }, true, ""},
        {"offset -10000", [&] { return epl->bVal_lSetFormLenP3("-10000"); }, false,
         " Optional offset length  is out of range:  [-9999, 9999]"},
        {"black line 0", [&] { return epl->bVal_lSetFormLenP2("0", 2); }, false,
         "The Height of black line is out of range:  [1, 9999]"},
    };
    for (const Row& r : rows) {
        // The old boxes are cleared so that a valid value, which must show nothing, is compared
        // with an empty text and not with the message of the row before.
        dialogs.Clear();
        EXPECT_EQ(r.check(), r.ok) << r.what;
        EXPECT_EQ(dialogs.LastQuestion().text.toStdString(), r.message) << r.what;
    }
}

// ---- memory ----------------------------------------------------------------------------

TEST_F(Epl, MemoryRecommendations)
{
    // The total is the printer's memory to be shared out. The graphics value is a single number,
    // and the text shows the recommended range that ends with it.
    struct Row {
        float w, h;
        int16_t total;
        int16_t image, graphics;
        const char* text;
    };
    // The graphics share is the total less the image, less 4 for forms and less another 4: 128 -
    // 22 - 4 - 4 = 98, and 256 - 132 - 4 - 4 = 116. Where the image alone exceeds the total, as
    // with 4 by 6 inches and 128, the share is 0 and not negative. When both ends of the range
    // meet, the text is a single number, as for 40.
    const Row rows[] = {
        {1, 1, 128, 22, 98, "88...98"}, {4, 6, 128, 132, 0, "0"},   {4, 6, 256, 132, 116, "104...116"},
        {2, 1, 128, 22, 98, "88...98"}, {1, 1, 40, 22, 10, "10"},    {1, 1, 41, 22, 11, "10...11"},
        {1, 1, 0, 0, 0, "0"},
    };
    for (const Row& r : rows) {
        epl->SetStockWidth(r.w);
        epl->SetStockHeight(r.h);
        EXPECT_EQ(epl->nAutoMemImage(r.total), r.image) << r.w << "x" << r.h << " " << r.total;
        // The forms share does not depend on the stock size or on the total, and stays 4 even for
        // a total of 0.
        EXPECT_EQ(classEPL::nAutoMemForms(r.total), 4);
        EXPECT_EQ(epl->nAutoMemGraphics(r.total), r.graphics) << r.total;
        EXPECT_EQ(epl->sAutoMemGraphics(r.total).toStdString(), r.text) << r.total;
    }
}

TEST_F(Epl, PrinterInformationTasksWriteTheirCommands)
{
    struct Row {
        int16_t task;
        QByteArray bytes;
        const char* name;
        const char* writer;   // traced before its line; none for the memory line
    };
    // These tasks write their command without a job header. The first two start with an empty
    // line, which ends any unfinished line the printer may hold, and the other three do not, so
    // the bytes are compared exactly.
    const Row rows[] = {
        {1, "\r\nU\r\n", "Print Configuration", "classEPL::epl_PrintConfiguration()"},
        {2, "\r\nM60,5,55\r\n", "sending Memory Settings to the printer", nullptr},
        {3, "GI\r\n", "Print Graphics Info", "classEPL::epl_GraphicInfo()"},
        {4, "FI\r\n", "Print Form Info", "classEPL::epl_FormInfo()"},
        {5, "EI\r\n", "Print Font Info", "classEPL::epl_SoftFontInfo()"},
    };
    for (const Row& r : rows) {
        dialogs.Clear();
        // It starts at -1 so that a task that never ran cannot pass for the success value 0.
        int16_t status = -1;
        const QString log = TestTrace::While([&] { status = epl->DoEPLTask(r.task); });
        EXPECT_EQ(status, 0);
        if (r.writer) {
            const qsizetype at = log.indexOf(QLatin1String(r.writer));
            EXPECT_GE(at, 0) << r.writer << "\n" << log.toStdString();
            // The search starts at the writer's own entry, so a write traced earlier does not
            // count. If no write follows, the search gives -1 and the comparison fails too.
            EXPECT_LT(at, log.indexOf(QLatin1String("BLURTING : '"), at)) << r.writer;
        }
        EXPECT_EQ(FileBytes(), r.bytes) << r.task;
        // With a file as the destination the printer has received nothing yet, so the user has to
        // be told where the commands are and what to do with them.
        EXPECT_EQ(dialogs.LastQuestion().text.toStdString(),
                  ("Since the Device Option setting for this printer is set to 'File', the instructions for the "
                   "following task have been stored within the file : '" +
                   OutputFile() + "'\r\n\r\nTask:  " + r.name +
                   "\r\n\r\nTherefore, the user must download this file to the printer manually.")
                      .toStdString());
    }
    // Task 2 wrote the M line, so the next job need not send it again.
    EXPECT_FALSE(epl->GetSend_MemAllocCmds());
    // A refused M line: the message names the routine, no file message follows.
    epl->SetMemGraphics(0);
    dialogs.Clear();
    EXPECT_EQ(epl->DoEPLTask(2), 1);
    // The error is the last box shown, which rules out the message about the stored file after it.
    EXPECT_TRUE(dialogs.LastQuestion().text.contains("DoEPLTask() epl_SetMemAlloc(): 1"));
}

}
