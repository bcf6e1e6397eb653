// Barcode objects: the drawing record and its side records, the caption
// line, the drawn size, and a label of every one-dimensional symbology drawn
// at 300 dpi and read back symbol by symbol.

#include "tests/common/ToolCheck.h"
#include "AtomDrawFixture.h"

#include "model/AtomBarRecords.h"

#include <QProcess>
#include <functional>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>

namespace {

// The tests place objects in the inherited fixture's document, then either fill the records
// through bcInfo or draw through DrawMe and examine the pixels. DrawMe can answer 0 although a
// symbol was refused, because the fixture's dialog answers Ignore while m_answers is empty; the
// refusal then shows in m_requests. Drawing a barcode also writes its size into the object, so the
// geometry checks read the size after the draw. The label test hands cropped pictures to an
// outside reader and compares the texts it finds.
class AtomDrawBarcode : public AtomDrawTest {};

// Every row takes the same steps: a new barcode, its set function, bcInfo, its check function. The
// set lambdas capture nothing because Set is a static member of the fixture. An unknown member
// name fails inside Set and ends that call, not the test.
TEST_F(AtomDrawBarcode, RecordFields)
{
    DrawSurface s(96, 4, 2);
    struct Row {
        const char* what;
        int16_t sym;
        const char* value;
        std::function<void(classAtom&)> set;
        std::function<void(const AtomBarRecords&)> check;
    };
    const Row rows[] = {
        {"UPC-A at 110 % without a height of its own", 7, "03600029145",
         [](classAtom& a) {
             // UPC takes its bar width as a percentage, which reaches the record unscaled, while
             // the height in inches is multiplied by 1000: 0.9 becomes 900.
             Set(a, "m_fBcBarWidth_Percent", "110");
             Set(a, "m_fBcUpcEanBarHeight", "0.9");
             Set(a, "m_bBcSpecifyHeight", "False");
         },
         [](const AtomBarRecords& r) {
             // The record has a numbering of its own: the object's 7 arrives as 6, and the 11 of
             // Code 39 further down as 12.
             EXPECT_EQ(r.rec.nSymbology, 6);
             EXPECT_FLOAT_EQ(r.rec.fBarWidth, 110);
             EXPECT_FLOAT_EQ(r.rec.fTotalHeight, 1.0f);
             EXPECT_FLOAT_EQ(r.rec.fBarHeight, 900);
         }},
        {"UPC-A with a height of its own", 7, "03600029145",
         [](classAtom& a) { Set(a, "m_bBcSpecifyHeight", "True"); },
         [](const AtomBarRecords& r) { EXPECT_FLOAT_EQ(r.rec.fTotalHeight, 0.0f); }},
        {"Code 39 in thousandths", 11, "ABC",
         [](classAtom& a) {
             Set(a, "m_fBcBarWidth", "0.02");
             Set(a, "m_fBcBarHeight", "0.4");
             Set(a, "m_bBcCheck", "True");
             Set(a, "m_nBcRatio", "30");
         },
         [](const AtomBarRecords& r) {
             EXPECT_EQ(r.rec.nSymbology, 12);
             EXPECT_EQ(r.rec.nUnits, 5);
             // Inches times 1000: the width 0.02 gives 20, the height 0.4 gives 400, and the
             // default position of 0.25 gives 250 for left and top.
             EXPECT_FLOAT_EQ(r.rec.fBarWidth, 20);
             EXPECT_FLOAT_EQ(r.rec.fBarHeight, 400);
             EXPECT_EQ(r.rec.bCheckDigit, 1);
             EXPECT_EQ(r.rec.nRatio, 30);
             EXPECT_FLOAT_EQ(r.rec.fLeft, 250);
             EXPECT_FLOAT_EQ(r.rec.fTop, 250);
             EXPECT_EQ(QByteArray(r.rec.sData), "ABC");
         }},
        {"UPC-E never sends the check flag", 8, "425261",
         [](classAtom& a) { Set(a, "m_bBcCheck", "True"); },
         [](const AtomBarRecords& r) { EXPECT_EQ(r.rec.bCheckDigit, 0); }},
        {"colours, rotation, font and caption", 6, "Abc",
         [](classAtom& a) {
             a.SetForeColor(0x0000FF);
             a.SetFillColor(0xFFFFFF);
             Set(a, "m_nRotation", "3");
             Set(a, "m_bFontBold", "True");
             Set(a, "m_bFontUnder", "True");
             Set(a, "m_nFontSize", "9");
             Set(a, "m_nBcCapAlign", "5");
         },
         [](const AtomBarRecords& r) {
             // The one fore colour serves both the bars and the text.
             EXPECT_EQ(r.rec.lBarColor, 0x0000FFu);
             EXPECT_EQ(r.rec.lTextColor, 0x0000FFu);
             EXPECT_EQ(r.rec.lBackColor, 0xFFFFFFu);
             EXPECT_EQ(r.rec.nRotation, 3);
             EXPECT_EQ(r.rec.nFontStyle, 5);
             EXPECT_EQ(r.rec.nFontSize, 9);
             EXPECT_EQ(r.rec.nCapAlign, 5);
             EXPECT_EQ(QByteArray(r.rec.sFontName), "Arial");
             // The row sets no caption, so the value itself is expected.
             EXPECT_EQ(QByteArray(r.rec.sCaption), "Abc");
             EXPECT_EQ(r.rec.nZoomPercent, 150);
         }},
        {"PDF417 sends columns before rows", 12, "PDF data",
         [](classAtom& a) {
             a.Set2DCols(4);
             a.Set2DRows(12);
             a.Set2DErrLvl(3);
             a.Set2DTruncate(true);
         },
         [](const AtomBarRecords& r) {
             // Different numbers for columns and rows make an exchange of the two visible.
             EXPECT_EQ(r.pdf.nCols, 4);
             EXPECT_EQ(r.pdf.nRows, 12);
             EXPECT_EQ(r.pdf.nErrLevel, 3);
             // True is -1 in this side record, whereas bCheckDigit in the main record is 1.
             EXPECT_EQ(r.pdf.bTruncate, -1);
             EXPECT_EQ(r.pdf.nDataLength, 8);
         }},
        {"bearer bars of ITF 14", 26, "1234567890123",
         [](classAtom& a) {
             Set(a, "m_nBearerBarType", "2");
             Set(a, "m_fBearerBarWidth", "0.05");
         },
         [](const AtomBarRecords& r) {
             EXPECT_EQ(r.bearer.nBearerType, 2);
             EXPECT_FLOAT_EQ(r.bearer.fBearerWidth, 50);
         }},
        {"carriage return line feed mapped", 6, "a\r\nb",
         [](classAtom& a) { Set(a, "m_bBcMapCrLfToCr", "True"); },
         [](const AtomBarRecords& r) { EXPECT_EQ(QByteArray(r.rec.sData), "a\rb"); }},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        classAtom* a = Barcode(r.sym, QString::fromUtf8(r.value));
        r.set(*a);
        AtomBarRecords rec;
        // ASSERT leaves the whole test, so a row that bcInfo refuses also stops the rows after it.
        ASSERT_EQ(a->bcInfo(*s.dc, AtomTarget::Preview, 150, rec), 0);
        r.check(rec);
        // Empties the document for the next row; the pointer a must not be used after this.
        m_doc.m_atoms.clear();
    }
}

// On the screen target the scroll origin is subtracted before scaling: (1.0 - 0.5) * 1000 = 500
// from the left and (1.0 - 0.25) * 1000 = 750 from the top.
TEST_F(AtomDrawBarcode, ScrolledScreenSendsTheSurfacePosition)
{
    DrawSurface s(96, 4, 2);
    s.dc->SetScaleOrigin(0.5, 0.25);
    classAtom* a = Barcode(6, QStringLiteral("X"), 1.0f, 1.0f);
    AtomBarRecords rec;
    ASSERT_EQ(a->bcInfo(*s.dc, AtomTarget::Screen, 100, rec), 0);
    EXPECT_FLOAT_EQ(rec.rec.fLeft, 500);
    EXPECT_FLOAT_EQ(rec.rec.fTop, 750);
}

// The carrier fields are objects of their own, tied to the barcode by the name Maxi1 and told
// apart by number: 1 holds the service class, 2 the country code, 3 the postal code.
TEST_F(AtomDrawBarcode, MaxiCodeCarrierFieldsInOrder)
{
    classAtom* bc = Barcode(13, QStringLiteral("Maxi data"));
    Set(*bc, "m_sName", QStringLiteral("Maxi1"));
    Set(*bc, "m_nBcMaxiMode", QStringLiteral("2"));
    auto proton = [&](int16_t n, const char* value) {
        auto p = std::make_unique<classAtom>();
        p->Init_ProtonID(n, QStringLiteral("Maxi1"));
        Set(*p, "m_sSValue", QString::fromUtf8(value));
        return m_doc.Adopt(std::move(p));
    };
    proton(1, "3");
    classAtom* country = proton(2, "840");
    proton(3, "12345");
    DrawSurface s(96, 4, 2);
    AtomBarRecords rec;
    ASSERT_EQ(bc->bcInfo(*s.dc, AtomTarget::Printer, 100, rec), 0);
    EXPECT_EQ(rec.maxi.nMode, 2);
    // Short fields are filled up to a fixed width: the postal code with zeros on the right to nine
    // characters, the service class with zeros on the left to three.
    EXPECT_EQ(QByteArray(rec.maxi.sPostalCode), "123450000");
    EXPECT_EQ(QByteArray(rec.maxi.sCountryCode), "840");
    EXPECT_EQ(QByteArray(rec.maxi.sServiceClass), "003");
    // The first field that fails stops the others; its number is the result,
    // and the barcode is not drawn.
    Set(*country, "m_sSValue", QString());
    // A new record, since rec already holds 003 and could not show whether the service class was
    // written again.
    AtomBarRecords bad;
    EXPECT_EQ(bc->bcInfo(*s.dc, AtomTarget::Printer, 100, bad), 30029);
    // The service class object still has its 3, so the empty field shows that the country is
    // handled before it, whatever the numbers of the objects suggest.
    EXPECT_EQ(QByteArray(bad.maxi.sServiceClass), "");
    DrawSurface s2(96, 4, 2);
    EXPECT_EQ(Draw(*bc, s2, AtomTarget::Printer), 0);   // reported, answered Ignore
    ASSERT_EQ(m_requests.size(), 1u);
    EXPECT_EQ(m_requests[0].nError, 30029);
    EXPECT_TRUE(InkBox(s2.image).isNull());
}

// The value must fit one byte per character. The last character here has no such byte, and the
// whole value is refused for it.
TEST_F(AtomDrawBarcode, ValueOutsideTheSingleByteSetIsRefused)
{
    classAtom* a = Barcode(6, QStringLiteral("price \u20AC5 \u4E2D"));
    AtomBarRecords rec;
    DrawSurface s(96, 4, 2);
    EXPECT_EQ(a->bcInfo(*s.dc, AtomTarget::Preview, 100, rec), 32505);
    // The euro sign alone has its byte.
    classAtom* b = Barcode(6, QStringLiteral("\u20AC5"));
    EXPECT_EQ(b->bcInfo(*s.dc, AtomTarget::Preview, 100, rec), 0);
    // The literal is in two pieces because a hex escape takes all the hex digits that follow it:
    // the 5 would otherwise become part of the character code.
    EXPECT_EQ(QByteArray(rec.rec.sData), QByteArray("\x80" "5"));
}

// An empty value is not an error: the draw answers 0, asks nothing and leaves the 1.5 x 0.5 inches
// that Barcode gave the object.
TEST_F(AtomDrawBarcode, EmptyValueDrawsNothingAndKeepsTheSize)
{
    classAtom* a = Barcode(6, QString());
    DrawSurface s(96, 4, 2);
    EXPECT_EQ(Draw(*a, s, AtomTarget::Preview), 0);
    EXPECT_TRUE(InkBox(s.image).isNull());
    EXPECT_FLOAT_EQ(a->GetWidth(), 1.5f);
    EXPECT_FLOAT_EQ(a->GetHeight(), 0.5f);
    EXPECT_TRUE(m_requests.empty());
}

TEST_F(AtomDrawBarcode, DrawnSizeBecomesTheObjectsSize)
{
    classAtom* a = Barcode(6, QStringLiteral("SIZE-128"));
    Set(*a, "m_fBcBarWidth", QStringLiteral("0.01"));
    // Clears the flag after the object is set up, so that IsDirty in the loop tells about the draw
    // alone: a size that follows from drawing must not mark the object as changed.
    a->SetDirty(false);
    for (int dpi : {96, 300}) {
        DrawSurface s(dpi, 4, 2);
        ASSERT_EQ(Draw(*a, s, AtomTarget::Preview), 0);
        // The drawn size holds the bars with their quiet zones.
        const QRect ink = InkBox(s.image);
        const QRect box(QPoint(Px(0.25, dpi), Px(0.25, dpi)),
                        QPoint(Px(0.25 + a->GetWidth(), dpi), Px(0.25 + a->GetHeight(), dpi)));
        EXPECT_TRUE(box.adjusted(-2, -2, 2, 2).contains(ink)) << dpi;
        // Containment alone would accept a stored size far too large, so the ink must also fill
        // more than three quarters of the box.
        EXPECT_GT(ink.width(), box.width() * 3 / 4) << dpi;
        EXPECT_GT(ink.height(), box.height() * 3 / 4) << dpi;
        EXPECT_FALSE(a->IsDirty());
    }
    // A failed draw keeps the size it had.
    const float w = a->GetWidth();
    // Symbology 7 is UPC-A, which has no letters, so SIZE-128 is refused. The draw still answers 0
    // because the dialog answers Ignore.
    Set(*a, "m_nBcSym", QStringLiteral("7"));
    DrawSurface s(96, 4, 2);
    EXPECT_EQ(Draw(*a, s, AtomTarget::Clipboard), 0);
    EXPECT_FLOAT_EQ(a->GetWidth(), w);
}

// A symbol the library refuses leaves a red note on the preview: the object's name in quotes
// and the error number, nothing more (the report names the error).
TEST_F(AtomDrawBarcode, RefusedSymbolLeavesItsNameAndNumberOnThePreview)
{
    classAtom* a = Barcode(7, QStringLiteral("SIZE-128"));
    Set(*a, "m_sName", QStringLiteral("DevEzor1"));
    DrawSurface s(96, 8, 2);
    EXPECT_EQ(Draw(*a, s, AtomTarget::Preview), 0);   // reported, answered Ignore
    ASSERT_EQ(m_requests.size(), 1u);
    const int16_t nError = m_requests[0].nError;
    EXPECT_GE(nError, 32500);
    // The mask drops the alpha byte and accepts pure red alone, so blended pixels at the edges of
    // the letters are left out; the tolerances below allow for that.
    const QRect red = InkBox(s.image, [](QRgb p) { return (p & 0xFFFFFF) == 0xFF0000; });
    ASSERT_FALSE(red.isNull());
    EXPECT_NEAR(red.left(), Px(0.25), 3);

    // A second surface measures the text, so that selecting a font does not touch the one drawn
    // on. Name, weight and slant are replaced; the size stays the context's default.
    DrawSurface measure(96, 8, 2);
    LogFont f = measure.dc->GetFont();
    f.faceName = QStringLiteral("Arial");
    f.weight = 700;
    f.italic = true;
    measure.dc->SelectFont(f);
    const QString sNote = QStringLiteral("'DevEzor1' : Error=") + QString::number(nError);
    EXPECT_NEAR(red.width(), Px(measure.dc->TextWidthF(sNote)), 6) << sNote.toStdString();
}

// The symbology decides which member counts. With 9 the percentage is passed on as it is; with 4
// the width in inches becomes thousandths, 0.015 to 15, and the 80 still stored as a percentage is
// ignored.
TEST_F(AtomDrawBarcode, BarWidthTheRecordCarries)
{
    classAtom* a = Barcode(9, QStringLiteral("9638507"));
    Set(*a, "m_fBcBarWidth_Percent", QStringLiteral("80"));
    EXPECT_FLOAT_EQ(a->Get_Derived_BcBarWidth(), 80);
    Set(*a, "m_nBcSym", QStringLiteral("4"));
    Set(*a, "m_fBcBarWidth", QStringLiteral("0.015"));
    EXPECT_FLOAT_EQ(a->Get_Derived_BcBarWidth(), 15);
}

// The call keeps the three columns that were set and works out the rows, of which PDF417 has at
// least three. For another symbology it answers 30031 and sets both results to 0, so the values of
// the earlier call do not survive.
TEST_F(AtomDrawBarcode, Pdf417RowsAndColumns)
{
    classAtom* a = Barcode(12, QStringLiteral("Rows and columns of a PDF417 symbol"));
    a->Set2DCols(3);
    int16_t rows = -1, cols = -1;
    EXPECT_EQ(a->GetPDF417_EstRowCol(203, 203, rows, cols), 0);
    EXPECT_EQ(cols, 3);
    EXPECT_GE(rows, 3);
    classAtom* b = Barcode(6, QStringLiteral("X"));
    EXPECT_EQ(b->GetPDF417_EstRowCol(203, 203, rows, cols), 30031);
    EXPECT_EQ(rows, 0);
    EXPECT_EQ(cols, 0);
}

TEST_F(AtomDrawBarcode, Caption)
{
    struct Row {
        const char* what;
        int16_t type, sym;
        QString caption, value;
        std::function<void(classAtom&)> set;
        QString want;
    };
    auto flags = [](std::initializer_list<const char*> list) {
        // The names are copied into the closure because the array behind an initializer_list is
        // gone long before the loop calls the function.
        return [names = std::vector<const char*>(list)](classAtom& a) {
            for (const char* n : names)
                Set(a, n, QStringLiteral("True"));
        };
    };
    // Two function characters. The row that uses them starts with three; with two removed at most,
    // the third stays in the caption.
    const QString c178 = QString(QChar(178)), c185 = QString(QChar(185));
    // Check characters come from the value, not the caption. Code 39: A, B and C are 10 + 11 + 12
    // = 33, which is X. Interleaved 2 of 5: 4*3 + 3 + 2*3 + 1 = 22 gives 8, and a leading 0 makes
    // the count even. MSI: 1234 gives 4, then 12344 gives 8. UCC/EAN 128: 3*3 + 2 + 1*3 = 14 gives
    // 6, whereas counting the 01 of the caption as well would give 5.
    const Row rows[] = {
        {"not a barcode: the cleaned cache", AtomKind::Text, 0, QStringLiteral(" a\tb "), {}, flags({}),
         QStringLiteral("a b")},
        {"Code 39 with check and start/stop", AtomKind::Devezor, 11, "ABC", "ABC",
         flags({"m_bBcCheckInCaption", "m_bBcShowStartStop"}), QStringLiteral("*ABCX*")},
        {"Code 39 check code 176 shows +", AtomKind::Devezor, 11, "Z6", "Z6", flags({"m_bBcCheckInCaption"}),
         QStringLiteral("Z6+")},
        {"Code 39 check code 179 shows %", AtomKind::Devezor, 0, "Z7", "Z7", flags({"m_bBcCheckInCaption"}),
         QStringLiteral("Z7%")},
        {"no check text when the library refuses", AtomKind::Devezor, 11, "a~b", "a~b",
         flags({"m_bBcCheckInCaption", "m_bBcShowStartStop"}), QStringLiteral("*a~b*")},
        {"Interleaved 2 of 5 made even", AtomKind::Devezor, 1, "1234", "1234", flags({"m_bBcCheckInCaption"}),
         QStringLiteral("012348")},
        {"Codabar without start/stop", AtomKind::Devezor, 2, "A1234B", "A1234B", flags({}), QStringLiteral("1234")},
        {"Codabar start/stop kept", AtomKind::Devezor, 2, "A1234B", "A1234B", flags({"m_bBcShowStartStop"}),
         QStringLiteral("A1234B")},
        {"Codabar start/stop added", AtomKind::Devezor, 2, "1234", "1234", flags({"m_bBcShowStartStop"}),
         QStringLiteral("A1234A")},
        {"MSI with two check digits", AtomKind::Devezor, 3, "1234", "1234",
         flags({"m_bBcCheckInCaption", "m_bBcCheck"}), QStringLiteral("123448")},
        {"MSI with one check digit", AtomKind::Devezor, 3, "1234", "1234", flags({"m_bBcCheckInCaption"}),
         QStringLiteral("12344")},
        {"UCC/EAN 128 takes the modulo-10 digit", AtomKind::Devezor, 25, "(01)123", "123",
         flags({"m_bBcCheckInCaption"}), QStringLiteral("(01)1236")},
        {"Code 128 function characters removed, two at most", AtomKind::Devezor, 6, c178 + c185 + c178 + "X", "X",
         flags({}), c178 + "X"},
        {"UPC-A is the library's", AtomKind::Devezor, 7, "036000291452", "03600029145",
         flags({"m_bBcCheckInCaption", "m_bBcShowStartStop"}), QStringLiteral("036000291452")},
        {"control characters become blanks", AtomKind::Devezor, 4, "a\tb\rc\n", "abc", flags({}),
         QStringLiteral("a b c")},
    };
    for (const Row& r : rows) {
        classAtom* a = Shape(r.type, 0, 0, 1, 1);
        if (r.type == AtomKind::Devezor)
            Set(*a, "m_nBcSym", QString::number(r.sym));
        r.set(*a);
        // The two cached texts are written directly, so the caption can be derived without a draw.
        // The text passed to DeriveTheCaption must not turn up in a result.
        Set(*a, "m_sLastCaptionText", r.caption);
        Set(*a, "m_sLastValue", r.value);
        EXPECT_EQ(a->DeriveTheCaption(QStringLiteral("ignored")), r.want) << r.what;
    }
}

// ---- every one-dimensional symbology on one label, read back ----

bool HaveTool(const char* name) { return !QStandardPaths::findExecutable(QString::fromLatin1(name)).isEmpty(); }

// The cells form two columns 3.75 inches apart with rows 0.9 inches apart. All symbols are drawn
// onto one surface first, then examined cell by cell and cropped into files for a single run of
// the reader.
TEST_F(AtomDrawBarcode, LabelOfEveryLinearSymbologyReadsBack)
{
    if (!HaveTool("ZXingReader"))
        SKIP_OR_FAIL_IN_CI("ZXingReader is not installed");
    const std::vector<LinearSample>& symbols = LinearSamples();
    constexpr int kDpi = 300;
    const int n = int(std::size(symbols));
    // Rounded up so that an odd number fits: 15 samples would give 8 in the first column and 7 in
    // the second.
    const int perColumn = (n + 1) / 2;
    DrawSurface s(kDpi, 7.5, 0.25 + perColumn * 0.9);
    std::vector<classAtom*> atoms;
    for (int i = 0; i < n; ++i) {
        // Integer division picks the column, the remainder the row. With 8 to a column, i = 9
        // lands at 4.0 and 1.15 inches.
        classAtom* a = Barcode(symbols[i].sym, QString::fromLatin1(symbols[i].value), 0.25f + 3.75f * float(i / perColumn),
                               0.25f + 0.9f * float(i % perColumn));
        Set(*a, "m_fBcBarWidth", QStringLiteral("0.01"));
        Set(*a, "m_fBcBarHeight", QStringLiteral("0.35"));
        Set(*a, "m_bBcSpecifyHeight", QStringLiteral("True"));
        // UPC and EAN symbols take their height from a member of their own, so both are set to the
        // same 0.35 inches.
        Set(*a, "m_fBcUpcEanBarHeight", QStringLiteral("0.35"));
        Set(*a, "m_nBcCapAlign", QStringLiteral("0"));
        atoms.push_back(a);
    }
    for (int i = 0; i < n; ++i)
        ASSERT_EQ(Draw(*atoms[size_t(i)], s, AtomTarget::Printer), 0) << symbols[i].sym;
    // Refusals have to be looked up here, since Draw answers 0 for ignored ones too. ADD_FAILURE
    // goes on, so one run lists them all.
    for (const DrawErrorRequest& r : m_requests)
        ADD_FAILURE() << r.sMsg.toStdString();

    QTemporaryDir tmp;
    QStringList files;
    std::map<QString, const LinearSample*> byFile;
    for (int i = 0; i < n; ++i) {
        const classAtom* a = atoms[size_t(i)];
        // Every symbol stays in its own cell, and the drawn size is its ink.
        const QRect box(QPoint(Px(a->MyWest(), kDpi), Px(a->MyNorth(), kDpi)),
                        QPoint(Px(a->MyEast(), kDpi), Px(a->MySouth(), kDpi)));
        // The search reaches 30 pixels beyond the box on purpose. Limited to the box, the ink
        // would lie inside it by definition and the containment check could not fail.
        const QRect ink = InkBox(s.image, box.adjusted(-30, -30, 30, 30));
        ASSERT_FALSE(ink.isNull()) << symbols[i].sym;
        EXPECT_TRUE(box.adjusted(-2, -2, 2, 2).contains(ink)) << symbols[i].sym;
        // The right edge must stay before the next column, at 4.0 inches for the first one. A
        // height below 0.8 leaves a gap within the 0.9 inch row.
        EXPECT_LT(a->MyEast(), 0.25f + 3.75f * float(i / perColumn + 1)) << symbols[i].sym;
        EXPECT_LT(a->MyHeight(), 0.8f) << symbols[i].sym;
        if (!symbols[i].read)
            continue;
        // The number names the file, so two readable samples must not share a symbology.
        const QString file = tmp.filePath(QStringLiteral("sym%1.png").arg(symbols[i].sym));
        // 45 pixels, 0.15 inches, of white go along as a quiet zone. The left column starts at
        // pixel 75, so the cut stays on the image.
        ASSERT_TRUE(s.image.copy(box.adjusted(-45, -45, 45, 45)).save(file));
        files << file;
        byFile[file] = &symbols[i];
    }
    QProcess p;
    p.start(QStringLiteral("ZXingReader"), QStringList{QStringLiteral("-1")} + files);
    ASSERT_TRUE(p.waitForFinished(120000));
    std::map<QString, QStringList> read;
    // File, format and quoted text. The file part takes no blanks, so a temporary path with a
    // blank in it would not match. The greedy last group keeps quotes that belong to the text.
    static const QRegularExpression line(QStringLiteral("^(\\S+) (\\S+) \"(.*)\"$"));
    for (const QString& l : QString::fromUtf8(p.readAllStandardOutput()).split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
        const auto m = line.match(l);
        if (m.hasMatch())
            read[m.captured(1)] << m.captured(3);
    }
    // Indexing creates an empty list for a file the reader said nothing about, so that symbol
    // fails with an empty result. contains compares whole texts, not parts.
    for (const auto& [file, sym] : byFile)
        EXPECT_TRUE(read[file].contains(QString::fromLatin1(sym->read)))
            << "symbology " << sym->sym << ": read " << read[file].join(QLatin1String(" | ")).toStdString()
            << ", expected " << sym->read;
}

// The size an object keeps (and its file stores) is the same whatever the screen last showed:
// every kind at every zoom step, with the view scrolled to origins that fall between pixels.
TEST_F(AtomDrawBarcode, TheStoredSizeDoesNotDependOnZoomOrScroll)
{
    // make runs when the loop reaches the kind, because the document is emptied between kinds and
    // an object built earlier would be lost.
    struct Kind {
        const char* what;
        std::function<classAtom*()> make;
    };
    const Kind kinds[] = {
        {"line", [&] { return Shape(AtomKind::Line, 0.3f, 0.4f, 1.1f, 0.7f); }},
        {"rectangle", [&] { return Shape(AtomKind::Rectangle, 0.3f, 0.4f, 1.1f, 0.7f); }},
        {"circle", [&] { return Shape(AtomKind::Circle, 0.3f, 0.4f, 0.8f, 0.8f); }},
        {"ellipse", [&] { return Shape(AtomKind::Ellipse, 0.3f, 0.4f, 1.1f, 0.7f); }},
        {"text", [&] {
             classAtom* a = Shape(AtomKind::Text, 0.37f, 0.41f, 2.3f, 0.5f);
             Set(*a, "m_sSValue", QStringLiteral("Sample Text"));
             Set(*a, "m_sFontName", QStringLiteral("Arial"));
             Set(*a, "m_nFontSize", QStringLiteral("14"));
             return a;
         }},
        {"wrapped text", [&] {
             classAtom* a = Shape(AtomKind::Text, 0.37f, 0.41f, 1.3f, 0.5f);
             Set(*a, "m_sSValue", QStringLiteral("one two three four five six"));
             Set(*a, "m_sFontName", QStringLiteral("Arial"));
             Set(*a, "m_nTxtAutoSize", QStringLiteral("0"));
             return a;
         }},
        {"turned text", [&] {
             classAtom* a = Shape(AtomKind::Text, 0.37f, 0.41f, 2.3f, 0.5f);
             Set(*a, "m_sSValue", QStringLiteral("Upwards"));
             Set(*a, "m_sFontName", QStringLiteral("Arial"));
             Set(*a, "m_nRotation", QStringLiteral("1"));
             return a;
         }},
        {"code 39", [&] { return Barcode(0, QStringLiteral("CODE39"), 0.33f, 0.29f); }},
        {"code 128", [&] { return Barcode(6, QStringLiteral("Hello 128"), 0.33f, 0.29f); }},
        {"upc-a", [&] { return Barcode(7, QStringLiteral("03600029145"), 0.33f, 0.29f); }},
        {"datamatrix", [&] { return Barcode(14, QStringLiteral("DM 12345"), 0.33f, 0.29f); }},
        {"pdf417", [&] { return Barcode(12, QStringLiteral("PDF 417 text"), 0.33f, 0.29f); }},
    };
    // At 96 dpi and 100 % the second origin is 12.48 by 6.72 pixels and the third 36.19 by 27.94,
    // so positions round differently than from the first.
    const double origins[][2] = {{0, 0}, {0.13, 0.07}, {0.377, 0.291}};
    for (const Kind& k : kinds) {
        classAtom* a = k.make();
        // A draw may replace the size the object was created with, so the reference is taken after
        // one at 100 %, unscrolled.
        DrawSurface first(96, 4, 3);
        ASSERT_EQ(Draw(*a, first, AtomTarget::Screen), 0) << k.what;
        const float w = a->GetWidth(), h = a->GetHeight();
        // The same object goes through all 18 combinations, so a small change in one draw would be
        // carried into the next.
        for (int16_t zoom : {200, 150, 100, 75, 50, 25})
            for (const auto& o : origins) {
                DrawSurface s(96, 4, 3, zoom);
                s.dc->SetScaleOrigin(o[0], o[1]);
                ASSERT_EQ(Draw(*a, s, AtomTarget::Screen, zoom), 0) << k.what << ' ' << zoom;
                // Compared exactly rather than with EXPECT_FLOAT_EQ, which would let a difference
                // in the last bits pass.
                EXPECT_EQ(a->GetWidth(), w) << k.what << " at " << zoom << " % from " << o[0];
                EXPECT_EQ(a->GetHeight(), h) << k.what << " at " << zoom << " % from " << o[0];
            }
        m_doc.m_atoms.clear();
    }
}

}
