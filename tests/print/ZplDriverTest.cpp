// The ZPL II driver: the job's command stream, lines and boxes, downloaded
// graphics, barcode fields and escaping, byte for byte.
#include "ZplTestSupport.h"

#include "platform/Vb.h"
#include "printers/INWOChannel.h"

#include <QTransform>

namespace zpltest {
namespace {

TEST_F(Zpl, TheWorkedExampleStreamAndASecondSheet)
{
    drv.SetStockHeight(1.25f);
    printer.SetLblCopies(3);
    Add(AtomKind::Line, 0.5f, 1.0f, 2.5f, 1.0f, QStringLiteral("Line1"));
    const QStringList one = {"^XA^ID*.*^XZ^XA^LL254^PRC^MD0^SZ2^LH0,0", "^FX---Line1---^FS",
                             "^FO102,203^GB406,0,2,B^FS", "^PQ3,0,1,N^XZ"};
    EXPECT_PIECES(Job(), one);

    // Two sheets in one document: NewPage ends the first format and opens the next.
    ASSERT_EQ(drv.StartDoc(), 0);
    // It goes in as false, so the true read after the call can only come from DrawCustom.
    bool custom = false;
    ASSERT_EQ(drv.DrawCustom(custom, *label, true, nullptr), 0);
    EXPECT_TRUE(custom);
    ASSERT_EQ(drv.NewPage(), 0);
    ASSERT_EQ(drv.DrawCustom(custom, *label, true, nullptr), 0);
    // The 2 accounts for the two ^XA^PH^XZ formats behind the last sheet. The header piece one[0]
    // is expected just once, because NewPage opens the second format with a bare ^XA.
    ASSERT_EQ(drv.EndDoc(2), 0);
    drv.PrintJob_End();
    EXPECT_PIECES(ReadPieces(), QStringList({one[0], one[1], one[2], "^PQ3,0,1,N^XZ^XA", one[1], one[2], one[3],
                                         "^XA^PH^XZ", "^XA^PH^XZ"}));
}

TEST_F(Zpl, AJobWithoutAChannelWritesNothingAndWritingAfterTheEndFails)
{
    // With no document started there is nothing to close, and both calls report 0, so a caller may
    // use them during clean-up without first asking whether a job began.
    EXPECT_EQ(drv.EndDoc(0), 0);
    EXPECT_EQ(drv.KillDoc(), 0);
    // An unknown destination is a logic error and starts nothing.
    drv.SetNWP_Dest(7);
    EXPECT_EQ(drv.StartDoc(), 1);
    EXPECT_EQ(drv.Pipe(), nullptr);
    // Destination 3 writes to the output file. Choosing it right after the refused start shows
    // that a failed StartDoc leaves the same driver usable.
    drv.SetNWP_Dest(3);
    ASSERT_EQ(drv.StartDoc(), 0);
    ASSERT_EQ(drv.EndDoc(0), 0);
    // The document is over: what is written now fails, and the failure reaches the caller.
    EXPECT_NE(drv.NewPage(), 0);
    Add(AtomKind::Line, 0.5f, 1.0f, 2.5f, 1.0f, QStringLiteral("Line1"));
    bool custom = false;
    EXPECT_NE(drv.DrawCustom(custom, *label, true, nullptr), 0);
}

// DrawCustom still returns 0 for such a label, but it clears custom and sets the option to 3,
// which tells the caller to render the whole label and send it as one graphic.
TEST_F(Zpl, SymbologiesWithoutAFieldSwitchTheDocumentToOneImage)
{
    const int16_t image[] = {12, 14, 15, 16, 17, 18, 19, 20, 21, 26, 27};
    for (int16_t sym : image) {
        NewLabel();
        // The option and the dirty flag are state of the driver. With one driver shared by the
        // rounds, a later symbology could pass on what an earlier one left behind.
        classZPL d;
        d.SavePtrRef(&printer);
        AddBarcode(sym, QStringLiteral("12345678901"), 0.2f, 0.2f, 1.5f, 0.8f);
        // Starts as true, the opposite of the expected result, so a DrawCustom that never touched
        // it would fail the check.
        bool custom = true;
        EXPECT_EQ(d.DrawCustom(custom, *label, true, nullptr), 0) << sym;
        EXPECT_FALSE(custom) << sym;
        EXPECT_EQ(d.nNWP_Opt(), 3) << sym;
        EXPECT_TRUE(d.IsDirty()) << sym;
        d.PreTerminateCleanup();
    }
    // MaxiCode keeps its field.
    NewLabel();
    AddBarcode(13, QStringLiteral("X"), 0.2f, 0.2f, 1.5f, 0.8f);
    // Starts as false this time, since a symbology with a field of its own must turn it to true
    // while the option reads 2.
    bool custom = false;
    ASSERT_EQ(drv.StartDoc(), 0);
    drv.DrawCustom(custom, *label, true, nullptr);
    EXPECT_TRUE(custom);
    EXPECT_EQ(drv.nNWP_Opt(), 2);
    drv.KillDoc();
}

TEST_F(Zpl, InchesToDots)
{
    struct Row {
        double inches;
        int32_t dpi;
        const char* dots;
    };
    // Halves round to the even neighbour: 102.5 dots give 102, while 103.5 give 104 and 101.5 (0.5
    // inch) give 102. The result is also kept in range: -0.01 inch would be -2.03 dots and becomes
    // 1, and 60 inches would be 12180 and becomes 9999. An exact 0 stays 0.
    const Row rows[] = {{0, 203, "0"},      {-0.01, 203, "1"}, {0.5, 203, "102"}, {60, 203, "9999"},
                        {0.25, 203, "51"},  {1.0, 300, "300"}, {102.5 / 203, 203, "102"}, {103.5 / 203, 203, "104"}};
    for (const Row& r : rows) {
        drv.SetPrinterResH(r.dpi);
        EXPECT_EQ(drv.zpl_InchesToDots(r.inches).toStdString(), r.dots) << r.inches << " at " << r.dpi;
    }
}

TEST_F(Zpl, LinesAndBoxes)
{
    struct Row {
        const char* what;
        int16_t kind;
        float x1, y1, x2, y2;
        // Pen units become two dots each at this resolution: pen 1 gives a thickness of 2 and pen
        // 3 gives 6. The thicker line starts 3 dots higher, at 200 instead of 203, so that it
        // stays centred on its coordinate.
        int pen;
        // Exactly 0xFFFFFF gives W and everything else tried here gives B, even 0xFEFFFF.
        int32_t penColour, fillColour;
        // 0 fills the box and 1 leaves it transparent. A filled box is one thick line along its
        // longer side, so 203 by 102 dots becomes ^GB203,0,102, and a square takes the vertical
        // form. With white fill and black pen, four separate edges follow the fill, because a
        // single field has one colour.
        int fillStyle;
        // 1 is upright and 2 is landscape. The landscape line from x 0.5 to 2.5 on the 2 inch
        // stock would start at 2 - 2.5 = -0.5 inch, so its origin is held at dot 1 while the
        // length stays 406. The box left of the page keeps its full 203 dots in the same way.
        int16_t orient;
        QStringList pieces;   // after the comment piece
    };
    const Row rows[] = {
        {"horizontal line", 1, 0.5f, 1.0f, 2.5f, 1.0f, 1, 0, 0, 1, 1, {"^FO102,203^GB406,0,2,B^FS"}},
        {"pen 3 moves up by half", 1, 0.5f, 1.0f, 2.5f, 1.0f, 3, 0, 0, 1, 1, {"^FO102,200^GB406,0,6,B^FS"}},
        {"white vertical line", 1, 1.0f, 0.5f, 1.0f, 1.5f, 1, 0xFFFFFF, 0, 1, 1, {"^FO203,102^GB0,203,2,W^FS"}},
        {"near-white is black", 1, 1.0f, 0.5f, 1.0f, 1.5f, 1, 0xFEFFFF, 0, 1, 1, {"^FO203,102^GB0,203,2,B^FS"}},
        {"sloped line", 1, 0.5f, 0.5f, 1.5f, 1.0f, 1, 0, 0, 1, 1, {}},
        {"transparent rectangle", 2, 0.25f, 0.25f, 1.25f, 0.75f, 1, 0, 0, 1, 1, {"^FO51,51^GB203,102,2,B^FS"}},
        {"solid black, black pen", 2, 0.25f, 0.25f, 1.25f, 0.75f, 1, 0, 0, 0, 1, {"^FO51,51^GB203,0,102,B^FS"}},
        {"solid white, black pen", 2, 0.25f, 0.25f, 1.25f, 0.75f, 1, 0, 0xFFFFFF, 0, 1,
         {"^FO51,51^GB203,0,102,W^FS^FO50,50^GB205,0,2,B^FS^FO253,50^GB0,104,2,B^FS^FO50,151^GB205,0,2,B^FS"
          "^FO50,50^GB0,104,2,B^FS"}},
        {"solid, taller than wide", 2, 0.25f, 0.25f, 0.75f, 1.25f, 1, 0, 0, 0, 1, {"^FO51,51^GB0,203,102,B^FS"}},
        {"solid square", 2, 0.25f, 0.25f, 0.75f, 0.75f, 1, 0, 0, 0, 1, {"^FO51,51^GB0,102,102,B^FS"}},
        // landscape on a 2 inch stock: (x, y) lies at (y, 2 - x); the rectangle turns
        {"landscape rectangle", 2, 0.25f, 0.25f, 1.25f, 0.75f, 1, 0, 0, 1, 2, {"^FO51,152^GB102,203,2,B^FS"}},
        {"landscape line", 1, 0.5f, 1.0f, 2.5f, 1.0f, 1, 0, 0, 1, 2, {"^FO203,1^GB0,406,2,B^FS"}},
        {"left of the page", 2, -0.5f, 0.25f, 0.5f, 0.75f, 1, 0, 0, 1, 1, {"^FO1,51^GB203,102,2,B^FS"}},
    };
    for (const Row& r : rows) {
        NewLabel();
        drv.SetOrient(r.orient);
        drv.SetStockHeight(2.0f);
        classAtom& a = Add(r.kind, r.x1, r.y1, r.x2, r.y2, QStringLiteral("Obj"));
        Set(a, "m_nDrawWidth", QString::number(r.pen));
        Set(a, "m_lForeColor", QString::number(r.penColour));
        Set(a, "m_lFillColor", QString::number(r.fillColour));
        Set(a, "m_nFillStyle", QString::number(r.fillStyle));
        // The comment piece is expected for every row, so the sloped line, whose list is empty,
        // still leaves its name in the stream without any drawing command.
        QStringList expected = {"^FX---Obj---^FS"};
        expected += r.pieces;
        EXPECT_PIECES(Fields(), expected) << r.what;
    }
}

TEST_F(Zpl, RepeatCountsAndRowCompression)
{
    const std::pair<int, const char*> runs[] = {{1, "0"},     {2, "00"},   {3, "I0"},    {19, "Y0"},   {20, "g0"},
                                                 {39, "g0Y0"}, {40, "h0"},  {41, "h00"},  {400, "z0"},  {401, "z00"},
                                                 {421, "z0g00"}};
    for (const auto& [n, code] : runs)
        EXPECT_EQ(classZPL::zpl_RepeatCode(n, QLatin1Char('0')).toStdString(), code) << n;

    drv.zpl_Compress(QString());
    EXPECT_EQ(drv.zpl_Compress(QString(400, QLatin1Char('f'))), "!");
    // The 398 zeros split into y for 380 and X for 18. The comma is expected only for a row that
    // is zero throughout, not for a row that merely ends in zeros.
    EXPECT_EQ(drv.zpl_Compress(QStringLiteral("ff") + QString(398, QLatin1Char('0'))), "ffy0X0");
    // The same row again shrinks to a colon, which means "as the row before". The calls in this
    // test therefore depend on their order: moving or inserting one can change the result of the
    // next.
    EXPECT_EQ(drv.zpl_Compress(QStringLiteral("ff") + QString(398, QLatin1Char('0'))), ":");
    EXPECT_EQ(drv.zpl_Compress(QStringLiteral("0f")), "0f");
    EXPECT_EQ(drv.zpl_Compress(QStringLiteral("000f")), "I0f");
    EXPECT_EQ(drv.zpl_Compress(QStringLiteral("0000")), ",");
    EXPECT_EQ(drv.zpl_Compress(QStringLiteral("FFFF")), "!");
}

TEST_F(Zpl, AWhiteBitmapDownloadsAsEmptyRowsAfterItsDelete)
{
    QImage white(10, 2, QImage::Format_RGB32);
    white.fill(Qt::white);
    ASSERT_EQ(drv.StartDoc(), 0);
    // Ten dots need two bytes per row, so two rows make the 4 and 2 in the ~DG header. The first
    // white row is a comma and the second, being equal to it, a colon.
    ASSERT_EQ(drv.zpl_ScanNBlurt(5, white, 0), 0);
    ASSERT_EQ(drv.EndDoc(0), 0);
    const QStringList p = ReadPieces();
    // Piece 0 is the header of the job, so the comparison starts at piece 1. The ^ID must come
    // before the ~DG of the same name, or it would delete the graphic just sent.
    EXPECT_PIECES(p.mid(1, 4), QStringList({"^IDIMG5.GRF", "~DGIMG5.GRF,4,2,", ",", ":"}));
}

TEST_F(Zpl, DownloadsReadBackAsTheirSourceInFourRotations)
{
    // An asymmetric picture: an L, a dot and a stripe, width not a multiple of 8.
    QImage src(21, 13, QImage::Format_RGB32);
    // The picture has no symmetry, so a wrong turn or a mirrored result cannot match by chance.
    src.fill(Qt::white);
    for (int y = 0; y < 13; ++y)
        src.setPixel(1, y, qRgb(0, 0, 0));
    for (int x = 1; x < 15; ++x)
        src.setPixel(x, 12, qRgb(0, 0, 0));
    src.setPixel(18, 2, qRgb(0, 0, 0));
    for (int x = 4; x < 21; x += 2)
        src.setPixel(x, 6, qRgb(0, 0, 0));
    src.setPixel(7, 7, qRgb(1, 0, 0));   // not exactly black: no dot
    // Quarter turns against the clock, as the graphic turns for rotation 1, 2 and 3.
    const int turns[] = {0, 1, 2, 3};
    for (int r : turns) {
        ASSERT_EQ(drv.StartDoc(), 0);
        ASSERT_EQ(drv.zpl_ScanNBlurt(9, src, int16_t(r)), 0);
        ASSERT_EQ(drv.EndDoc(0), 0);
        const QMap<QString, Graphic> g = ReadGraphics(ReadPieces());
        ASSERT_TRUE(g.contains("IMG9.GRF")) << r;
        // The name must be checked first, because looking up a missing key in a constant QMap
        // yields a default graphic. The lookup returns a value, whose life this reference extends
        // to the end of the round.
        const Graphic& got = g["IMG9.GRF"];
        ASSERT_TRUE(got.error.isEmpty()) << got.error.toStdString();
        // Qt turns clockwise for positive angles, hence the minus sign.
        QImage want = src.transformed(QTransform().rotate(-90.0 * r));
        for (int y = 0; y < got.image.height(); ++y)
            for (int x = 0; x < got.image.width(); ++x) {
                // The decoded row is wider than the picture when the width is not a multiple of 8:
                // 21 dots take 3 bytes, so columns 21 to 23 are padding and must be white. The
                // range tests come first to keep want.pixel inside its image.
                const bool black = x < want.width() && y < want.height() && (want.pixel(x, y) & 0xFFFFFF) == 0;
                ASSERT_EQ((got.image.pixel(x, y) & 0xFFFFFF) == 0, black) << "rotation " << r << " at " << x << "," << y;
            }
        EXPECT_EQ(got.image.height(), want.height());
        EXPECT_EQ(got.bytesPerRow, (want.width() + 7) / 8);
    }
}

TEST_F(Zpl, BarcodeFieldsOfTheWorkedExamples)
{
    // Code 39 with a caption below centre whose graphic is 0.3 inch wide (downloaded earlier).
    classAtom& c39 = AddBarcode(11, QStringLiteral("AB-1"), 1.0f, 0.5f, 1.5f, 0.8f, 7);
    Set(c39, "m_fBcBarWidth", QStringLiteral("0.01"));
    Set(c39, "m_nBcRatio", QStringLiteral("25"));
    Set(c39, "m_fBcBarHeight", QStringLiteral("0.5"));
    Set(c39, "m_nBcCapAlign", QStringLiteral("2"));
    drv.CaptionWidths().insert(7, 0.3f);
    EXPECT_PIECES(Fields(false), QStringList({"^FX---Bar11---^FS", "^FWN^FO223,102^BY2,2.5,102^B3,N,,N,N^FDAB-1^FS",
                                          "^FO325,203^XGIMG7.GRF,1,1^FS"}));

    NewLabel();
    // Thirteen digits split into 11 for ^BU and the last 2 for a ^BS supplement. The supplement
    // starts 315 dots right of the main symbol, 229 to 544, and 27 dots lower, 102 to 129.
    classAtom& upc = AddBarcode(7, QStringLiteral("0123456789012"), 1.0f, 0.5f, 1.5f, 1.0f);
    Set(upc, "m_fBcBarWidth_Percent", QStringLiteral("100"));
    Set(upc, "m_bBcSpecifyHeight", QStringLiteral("False"));
    Set(upc, "m_nBcCapAlign", QStringLiteral("2"));
    EXPECT_PIECES(Fields(), QStringList({"^FX---Bar7---^FS", "^FWN^FO229,102^BY3,,183^BU,,Y,N,Y^FD01234567890^FS",
                                     "^FO544,129^BS,155,Y,Y^FD12^FS"}));

    // MaxiCode carries its mode (2) in ^BD.
    NewLabel();
    classAtom& maxi = AddBarcode(13, QStringLiteral("Hello"), 1.0f, 0.5f, 1.2f, 1.2f);
    Set(maxi, "m_nBcMaxiMode", QStringLiteral("2"));
    const std::pair<int, const char*> carriers[] = {{1, "003"}, {2, "840"}, {3, "123456789"}};
    // Each carrier value is a separate text object tied to the barcode through its base name. The
    // driver joins them in the order of their ids ahead of the message, giving 003, 840 and
    // 123456789, and then "Hello" with its lower case letters in hex.
    for (const auto& [id, value] : carriers) {
        classAtom& p = Add(AtomKind::Text, 0, 0, 0.1f, 0.1f, QStringLiteral("P%1").arg(id));
        Set(p, "m_nType", QString::number(AtomKind::Proton));
        Set(p, "m_nProtonID", QString::number(id));
        Set(p, "m_sSubSParent", maxi.GetBaseName());
        Set(p, "m_nSubSMode", QStringLiteral("1"));
        Set(p, "m_sSValue", QString::fromLatin1(value));
    }
    const QStringList f = Fields();
    ASSERT_GE(f.size(), 2);
    EXPECT_EQ(f[1], "^FWN^FO203,102^BD2^FH_^FD003840123456789H_65_6C_6C_6F^FS");
}

TEST_F(Zpl, BarcodeFieldCases)
{
    struct Row {
        const char* what;
        int16_t sym;
        const char* value;
        QMap<QString, QString> members;
        QStringList fields;   // after the comment
    };
    const QMap<QString, QString> plain = {{"m_fBcBarWidth", "0.01"}, {"m_fBcBarHeight", "0.5"}, {"m_nBcRatio", "20"}};
    // Adds the plain settings a row does not give itself, so a row's own value wins. The map is
    // taken by value and the shared defaults stay unchanged.
    auto with = [&](QMap<QString, QString> m) {
        for (auto it = plain.begin(); it != plain.end(); ++it)
            if (!m.contains(it.key()))
                m.insert(it.key(), it.value());
        return m;
    };
    // Codabar values come from the object with their start and stop characters.
    const Row rows[] = {
        {"UPC-A of 11", 7, "01234567890", {{"m_fBcBarWidth_Percent", "100"}},
         {"^FWN^FO26,0^BY3,,183^BU,,Y,N,Y^FD01234567890^FS"}},
        {"UPC-A of 12", 7, "012345678901", {{"m_fBcBarWidth_Percent", "100"}},
         {"^FWN^FO26,0^BY3,,183^BU,,Y,N,Y^FD01234567890^FS", "^FO341,27^BS,155,Y,Y^FD1^FS"}},
        {"Code 39 Standard goes out as it is", 11, "A+b", with({}), {"^FWN^FO20,0^BY2,2,102^B3,N,,N,N^FDA+b^FS"}},
        {"Code 39 Extended maps full ASCII", 0, "A+b", with({}), {"^FWN^FO20,0^BY2,2,102^B3,N,,N,N^FDA/K+B^FS"}},
        {"ratio 30", 1, "1234", with({{"m_nBcRatio", "30"}}), {"^FWN^FO20,0^BY2,3,102^B2,,N,N,N^FD1234^FS"}},
        {"ratio 25", 1, "1234", with({{"m_nBcRatio", "25"}}), {"^FWN^FO20,0^BY2,2.5,102^B2,,N,N,N^FD1234^FS"}},
        {"MSI without check", 3, "1234", with({}), {"^FWN^FO20,0^BY2,2,102^BM,B,,N,N^FD1234^FS"}},
        {"MSI with check", 3, "1234", with({{"m_bBcCheck", "True"}}), {"^FWN^FO20,0^BY2,2,102^BM,C,,N,N^FD1234^FS"}},
        {"Code 93 with check", 4, "ab", with({{"m_bBcCheck", "True"}}), {"^FWN^FO20,0^BY2,,102^BA,,N,N,Y^FD)A)B^FS"}},
        {"PostNet keeps dashes", 5, "12345-6789", with({}), {"^FWN^FO20,0^BY4,,25^BZ,,N,N^FD12345-6789^FS"}},
        {"Codabar append at the beginning", 2, "123",
         with({{"m_bBcAppend", "True"}, {"m_nBcAppendPos", "0"}, {"m_nBcStartChar", "2"}, {"m_nBcStopChar", "3"}}),
         {"^FWN^FO20,0^BY2,2,102^BK,N,,N,N,B,D^FDB123D^FS"}},
        {"Codabar append in the middle", 2, "123",
         with({{"m_bBcAppend", "True"}, {"m_nBcAppendPos", "1"}, {"m_nBcStartChar", "2"}, {"m_nBcStopChar", "3"}}),
         {"^FWN^FO20,0^BY2,2,102^BK,N,,N,N,D,D^FDD123D^FS"}},
        {"Codabar append at the end", 2, "123",
         with({{"m_bBcAppend", "True"}, {"m_nBcAppendPos", "2"}, {"m_nBcStartChar", "2"}, {"m_nBcStopChar", "3"}}),
         {"^FWN^FO20,0^BY2,2,102^BK,N,,N,N,D,C^FDD123C^FS"}},
        {"empty value writes nothing", 1, "", with({}), {}},
        {"caret and tilde are hex escapes", 2, "1^2~3_", with({}),
         {"^FWN^FO20,0^BY2,2,102^BK,N,,N,N,A,A^FH^FDA1_5E2_7E3_5FA^FS"}},
        {"rotated a quarter", 1, "1234", with({{"m_nRotation", "1"}}), {"^FWB^FO0,20^BY2,2,102^B2,,N,N,N^FD1234^FS"}},
    };
    for (const Row& r : rows) {
        NewLabel();
        classAtom& a = AddBarcode(r.sym, QString::fromLatin1(r.value), 0.0f, 0.0f, 1.5f, 1.0f);
        for (auto it = r.members.begin(); it != r.members.end(); ++it)
            Set(a, it.key().toLatin1().constData(), it.value());
        QStringList expected = {QStringLiteral("^FX---Bar%1---^FS").arg(r.sym)};
        expected += r.fields;
        EXPECT_PIECES(Fields(), expected) << r.what;
    }
    // The ratio is written with a point whatever the user's separator.
    Vb::Locale comma = Vb::CurrentLocale();
    const Vb::Locale saved = comma;
    comma.decimalSep = u',';
    Vb::SetLocale(comma);
    NewLabel();
    Set(AddBarcode(1, QStringLiteral("1234"), 0, 0, 1.5f, 1.0f), "m_nBcRatio", QStringLiteral("25"));
    const QStringList f = Fields();
    // Restored before the first assertion that can leave the test, so a failure does not hand the
    // comma to later tests. Commas separate ^BY parameters, so 2,5 would be read as two values and
    // push the height out of place.
    Vb::SetLocale(saved);
    ASSERT_EQ(f.size(), 2);
    EXPECT_TRUE(f[1].contains("^BY")) << f[1].toStdString();
    EXPECT_TRUE(f[1].contains(",2.5,")) << f[1].toStdString();
}

TEST_F(Zpl, MaxiCodeEscapes)
{
    QString esc;
    // The text holds an underscore, so the next prefix, the equals sign, is chosen and the
    // underscore itself can go out unescaped. Lower case letters become hex, a as 61.
    EXPECT_EQ(classZPL::zpl_MapMaxi(QStringLiteral("a_b"), esc), "=61_=62");
    EXPECT_EQ(esc, "=");
    EXPECT_EQ(classZPL::zpl_MapMaxi(QStringLiteral("AB\rxy"), esc), "AB_0D_78_79");
    EXPECT_EQ(esc, "_");
    const QString all = QStringLiteral("_=+<>ABCDEFGHIJKLMNOPQRSTUVWXYZ");
    // The text already uses up every candidate prefix, so none is left. The prefix comes back
    // empty and the two characters that would need an escape, a and the caret, become spaces.
    EXPECT_EQ(classZPL::zpl_MapMaxi(all + QStringLiteral("a^"), esc), all + QStringLiteral("  "));
    EXPECT_TRUE(esc.isEmpty());
}

TEST_F(Zpl, NamesInCommentsAreCleaned)
{
    Add(AtomKind::Line, 0.5f, 1.0f, 2.5f, 1.0f, QStringLiteral("A^XZ~JA_"));
    const QStringList f = Fields();
    ASSERT_FALSE(f.isEmpty());
    // A raw ^XZ in an object's name would end the format in the middle of the label, and ~JA is a
    // command of its own, so both prefixes must not survive inside ^FX.
    EXPECT_EQ(f[0], "^FX---A_5EXZ_7EJA_5F---^FS");
}

}
}
