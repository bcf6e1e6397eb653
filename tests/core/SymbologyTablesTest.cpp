// Symbology numbers, bar width formulas, sub-value maps, check digits and drawing error texts.
#include "core/AtomSymbology.h"
#include "core/GlobalComErrors.h"
#include "core/Globals1.h"
#include "core/Globals2.h"
#include "tests/core/CoreTestFixture.h"

#include <iterator>

// Holds the numbers and texts that must not drift against fixed tables: each test walks its rows
// through a conversion in Globals1, Globals2, AtomSym or GlobalComErrors and compares the result.
// Illegal input is tried next to the valid rows, usually just past the ends of a range. For the
// conversions that report a logic error, the fixture's record of messages tells whether a report
// was made and what it said. Valid rows must leave that record untouched.
TEST_F(CoreTest, EncoderNumbers)
{
    // Program number -> encoder number, a row per program number.
    const int16_t expected[28] = {1, 2, 3, 4, 5, 8, 11, 6, 7, 9, 10, 12, 13, 14,
                                  15, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27, 28, 29};
    // The position in the table is the program number. The two numberings part after 4: 5 maps to
    // 8, 6 to 11 and 7 to 6, and encoder number 16 is never produced, so the result cannot be
    // computed by adding an offset.
    for (int16_t n = 0; n <= 27; ++n)
        EXPECT_EQ(Globals1::fnbBcSymDLLConvert(n), expected[n]) << n;
    EXPECT_EQ(Asked(), 0);
    for (int16_t bad : {int16_t(-1), int16_t(28), int16_t(999)}) {
        // 999 marks an illegal number, and passing 999 back in is itself illegal and reported like
        // the others.
        EXPECT_EQ(Globals1::fnbBcSymDLLConvert(bad), 999);
        EXPECT_EQ(Last().text, classTrace::LogicErrText("Globals1", "fnbBcSymDLLConvert()",
                                                        QStringLiteral("nSym=%1 is illegal").arg(bad)));
    }
}

TEST(Globals1Symbology, TwoDimensional)
{
    // Runs one past each end of the range 0 to 27, where the answer must simply be false.
    for (int16_t n = -1; n <= 28; ++n)
        EXPECT_EQ(Globals1::fnbIsBcSym2D(n), n == 12 || n == 13 || n == 14 || n == 19) << n;
}

namespace {
// Each name, the number label files store for it, its name in the properties window, and the
// families it belongs to: 3 Code 39, 1 Code 128, U UPC/EAN, R RSS, P PDF417, 2 two-dimensional.
struct StoredSymRow {
    // The constant the program uses.
    int16_t sym;
    // The same number written out as a literal. Label files hold it, so a renumbered constant has
    // to show up as a mismatch with this column.
    int16_t stored;
    const char* text;
    // Any number of the family letters, so "P2" is both PDF417 and two-dimensional; an empty
    // string means none of the families tested.
    const char* families;
};
const StoredSymRow kStoredSymRows[] = {
    {AtomSym::kCode39Ext, 0, "Code 39 Extended", "3"},
    {AtomSym::kI2of5, 1, "Interleaved 2 of 5", ""},
    {AtomSym::kCodabar, 2, "Codabar", ""},
    {AtomSym::kMsi, 3, "MSI", ""},
    {AtomSym::kCode93, 4, "Code 93", ""},
    {AtomSym::kPostnet, 5, "PostNet", ""},
    {AtomSym::kCode128, 6, "Code 128", "1"},
    {AtomSym::kUpcA, 7, "UPC - A", "U"},
    {AtomSym::kUpcE, 8, "UPC - E", "U"},
    {AtomSym::kEan8, 9, "EAN/JAN 8", "U"},
    {AtomSym::kEan13, 10, "EAN/JAN 13", "U"},
    {AtomSym::kCode39, 11, "Code 39 Standard", "3"},
    {AtomSym::kPdf417, 12, "PDF417", "P2"},
    {AtomSym::kMaxiCode, 13, "MaxiCode", "2"},
    {AtomSym::kDataMatrix, 14, "Data Matrix", "2"},
    {AtomSym::kRss14, 15, "RSS 14", "R"},
    {AtomSym::kRss14Truncated, 16, "RSS 14 Truncated", "R"},
    {AtomSym::kRss14Limited, 17, "RSS 14 Limited", "R"},
    {AtomSym::kRssExpanded, 18, "RSS Expanded", "R"},
    {AtomSym::kMicroPdf, 19, "Micro PDF", "P2"},
    {AtomSym::kRss14Stacked, 20, "RSS 14 Stacked", "R"},
    {AtomSym::kRss14StackedOmni, 21, "RSS 14 Stacked Omnidirectional", "R"},
    {AtomSym::kCode128A, 22, "Code 128A", "1"},
    {AtomSym::kCode128B, 23, "Code 128B", "1"},
    {AtomSym::kCode128C, 24, "Code 128C", "1"},
    {AtomSym::kUccEan128, 25, "UCC/EAN 128", "1"},
    {AtomSym::kItf14, 26, "ITF 14", ""},
    {AtomSym::kIsbn, 27, "ISBN", "U"},
};
}

TEST(Globals1Symbology, NamesKeepTheStoredNumbers)
{
    // A constant added at the end without a row here fails at once, before the rows are compared.
    ASSERT_EQ(std::size(kStoredSymRows), size_t(AtomSym::kLast) + 1);
    for (const StoredSymRow& r : kStoredSymRows) {
        EXPECT_EQ(r.sym, r.stored) << r.text;
        EXPECT_TRUE(AtomSym::IsKnown(r.sym)) << r.text;
        EXPECT_EQ(Globals1::fnbBcSymStr(r.stored), QString::fromLatin1(r.text));
        // Each predicate must agree with the presence of its letter, so a symbology wrongly
        // included in a family fails just like one left out.
        const QString f = QString::fromLatin1(r.families);
        EXPECT_EQ(AtomSym::IsCode39(r.sym), f.contains(u'3')) << r.text;
        EXPECT_EQ(AtomSym::IsCode128Family(r.sym), f.contains(u'1')) << r.text;
        EXPECT_EQ(AtomSym::IsUpcEanFamily(r.sym), f.contains(u'U')) << r.text;
        EXPECT_EQ(AtomSym::IsRss(r.sym), f.contains(u'R')) << r.text;
        EXPECT_EQ(AtomSym::IsPdf417Family(r.sym), f.contains(u'P')) << r.text;
        EXPECT_EQ(AtomSym::Is2D(r.sym), f.contains(u'2')) << r.text;
    }
    // The first number on either side of the known range.
    for (int16_t bad : {int16_t(-1), int16_t(AtomSym::kLast + 1)})
        EXPECT_FALSE(AtomSym::IsKnown(bad)) << bad;
}

namespace {
// One conversion between bar width and density. In the formulas beside the rows, f is fInput and R
// is the ratio.
struct WidthRow {
    float fInput;
    // In tenths: 30 means R = 3, so 3R + 7 = 16 and 1 / (0.01 x 16) = 6.25. With 25 the sum is
    // 14.5.
    int16_t nRatio;
    int16_t nSym;
    // Matters only to the Code 128 rows: digits alone double the density, as two of them share one
    // symbol character, while "AB12" counts singly.
    const char* sData;
    float expected; // -1: unchanged
};
// The formula is its own inverse, as the last row shows: 1 / (6.25 x 16) gives back 0.01. One
// function therefore serves both directions.
const WidthRow kWidthRows[] = {
    {0.01f, 30, 0, "", 6.25f},            // 1 / (f (3R + 7))
    {0.01f, 30, 11, "", 6.25f},
    {0.01f, 25, 0, "", 1.0f / (0.01f * 14.5f)},
    {0.01f, 30, 1, "", 1.0f / 0.09f},     // 1 / (f (2R + 3))
    {0.01f, 30, 26, "", 1.0f / 0.09f},
    {0.01f, 30, 2, "", 1.0f / 0.12f},     // 1 / ((2R + 6) f)
    {0.01f, 30, 3, "", 1.0f / 0.12f},     // 1 / (f 4R)
    {0.01f, 30, 4, "", 1.0f / 0.09f},     // 1 / (f 9)
    {0.01f, 30, 6, "1234", 2.0f / 0.11f}, // numeric Code 128: 2 / (f 11)
    {0.01f, 30, 6, "AB12", 1.0f / 0.11f},
    {0.01f, 30, 22, "99", 2.0f / 0.11f},
    {0.01f, 30, 23, "X", 1.0f / 0.11f},
    {0.01f, 30, 24, "12", 2.0f / 0.11f},
    {0.01f, 30, 25, "", 1.0f / 0.11f},
    {0.01f, 30, 5, "", -1.0f},            // other symbologies: unchanged
    {0.01f, 30, 7, "", -1.0f},
    {0.01f, 30, 12, "", -1.0f},
    {0.01f, 30, 27, "", -1.0f},
    {6.25f, 30, 0, "", 0.01f},            // density back to a bar width
};
}

TEST_F(CoreTest, BarWidthDensity)
{
    for (const WidthRow& r : kWidthRows) {
        // Preset to -1, a value no formula yields, so an expected -1 proves that the function left
        // the result alone.
        float result = -1.0f;
        Globals1::fnbBarWidthDensityConvert(r.fInput, r.nRatio, r.nSym, QString::fromLatin1(r.sData), result);
        EXPECT_NEAR(result, r.expected, 1e-4) << "sym " << r.nSym << " data " << r.sData;
    }
    EXPECT_EQ(Asked(), 0);
    float result = 5.0f;
    // Zero would be a divisor in every formula, so it is reported and the caller's 5 stays in
    // place.
    Globals1::fnbBarWidthDensityConvert(0.0f, 30, 0, "", result);
    EXPECT_EQ(result, 5.0f);
    EXPECT_EQ(Last().text,
              classTrace::LogicErrText("Globals1", "fnbBarWidthDensityConvert()", "fInput=0 is illegal..."));
}

// The two maps undo each other, and in each pair the numbers add up to 45.
TEST_F(CoreTest, SubValueMaps)
{
    struct Row { int16_t proton, prop; };
    const Row rows[] = {{1, 44}, {2, 43}, {3, 42}};
    for (const Row& r : rows) {
        // Both start at a value outside the maps, so a call that returns 0 without writing
        // anything is caught.
        int16_t prop = -5, proton = -5;
        EXPECT_EQ(Globals1::fnMapProtonIDToPropID(r.proton, prop), 0);
        EXPECT_EQ(prop, r.prop);
        EXPECT_EQ(Globals1::fnMapPropIDToProtonID(r.prop, proton), 0);
        EXPECT_EQ(proton, r.proton);
    }
    EXPECT_EQ(Asked(), 0);
    int16_t keep = 7;
    // On an unknown number the result is 1, a report is made and the output keeps its value. 4 and
    // 41 lie directly beside the known numbers.
    EXPECT_EQ(Globals1::fnMapProtonIDToPropID(4, keep), 1);
    EXPECT_EQ(keep, 7);
    EXPECT_EQ(Last().text, classTrace::LogicErrText("Globals1", "fnMapProtonIDToPropID()", "nProtonID=4 is unknown"));
    EXPECT_EQ(Globals1::fnMapPropIDToProtonID(41, keep), 1);
    EXPECT_EQ(keep, 7);
    EXPECT_EQ(Last().text, classTrace::LogicErrText("Globals1", "fnMapPropIDToProtonID()", "nPropID=41 is unknown"));
}

// Positions count from 1 and the first character is skipped. In positions 2 to 14 an even one is
// doubled and its digits added (5 gives 10, then 1), while an odd one counts as it is. The check
// value completes the sum to the next ten: 53 gives 7.
TEST_F(CoreTest, CodabarCheckDigitOfThirteenDigits)
{
    struct Row { const char* text; const char* expected; int reports; };
    // The two zero cases differ: a sum of 0 gives "10", two characters, while a sum of 10 gives
    // "0".
    const Row rows[] = {
        {"", "", 0},
        {"123456789012", "", 0},           // 12 characters
        {"A1234567890123B", "7", 0},       // 2+6+1+5+9+2+6 + 2+4+6+8+0+2 = 53
        {"00000000000000", "10", 0},       // sum 0 gives "10"
        {"05555555555555", "3", 0},        // even 5s: 7 x 1; odd 5s: 6 x 5 -> 37
        {"00000000000010", "9", 0},        // position 13 (odd): 1 -> sum 1
        {"00901000000000", "0", 0},        // positions 3 and 5 (odd): 9 + 1 -> sum 10 gives "0"
        {"0A000000000000", "10", 1},       // a letter adds nothing and is reported
    };
    for (const Row& r : rows) {
        // Reports add up over the rows, so each row looks at the difference.
        const int before = Asked();
        const QString got = Globals2::fn_CodabarChkDigit1(QString::fromLatin1(r.text));
        EXPECT_EQ(got, QString::fromLatin1(r.expected)) << r.text;
        EXPECT_EQ(Asked() - before, r.reports) << r.text;
    }
}

// The check digit goes in before the stop letter, which makes the 7 characters 8. Its value is not
// pinned down here, only its place.
TEST_F(CoreTest, CodabarCheckDigitFromEncoder)
{
    const QString withCheck = Globals2::fn_CodabarChkDigit("A12345B");
    ASSERT_EQ(withCheck.size(), 8);
    EXPECT_TRUE(withCheck.startsWith("A12345"));
    EXPECT_TRUE(withCheck.endsWith("B"));
    EXPECT_EQ(Globals2::fn_CodabarChkDigit(""), "");
}

namespace {
// An error number and the exact text expected for it.
struct ErrRow {
    int32_t code;
    const char* text;
};
// Runs from one below the range to one above it. 30009 and 30010 lie inside but have an empty
// text, which differs from the "Unknown error" given outside the range.
const ErrRow kErrRows[] = {
    {29999, "Unknown error"},
    {30000, "Invalid rotation specified"},
    {30001, "Error with the given Font"},
    {30002, "Invalid magnification specified"},
    {30003, "Error encountered while trying to create font, CreateFontIndirect() failed"},
    {30004, "Text length is invalid"},
    {30005, "TextOut() routine failed"},
    {30006, "Number of lines of text is invalid"},
    {30007, "Invalid text width"},
    {30008, "Invalid 'Autosize' property specified"},
    {30009, ""},
    {30010, ""},
    {30011, "Printer does not support the graphics print method"},
    {30012, "Invalid palette size"},
    {30013, "Error allocating image space in memory"},
    {30014, "Error creating image in memory"},
    {30015, "Error getting source image colors"},
    {30016, "Error copying source image to memory"},
    {30017, "Error allocating DI image memory"},
    {30018, "Error locking DI image memory"},
    {30019, "Error getting DI image"},
    {30020, "Error copying DI image to printer"},
    {30021, "Error unlocking DI image memory"},
    {30022, "Error freeing DI image memory"},
    {30023, "Error restoring original image colors"},
    {30024, "Error deleting memory image"},
    {30025, "Error freeing image memory"},
    {30026, "All characters in a UCC-128 bar code must be numeric"},
    {30027, "Invalid length for a UCC-128 bar code. Valid lengths are 17 and 13 digits"},
    {30028, "The Maxicode Class of Service property must be 3 numeric characters"},
    {30029, "The Maxicode Country Code property must be 3 numeric characters"},
    {30030, "The Maxicode Postal Code property must be up to 9 numeric digits for Mode 2, or up to 6 alphanumeric "
            "characters for Mode 3"},
    {30031, "SOFTWARE LOGIC ERROR, Please contact the software manufacturer"},
    {30032, "Unknown error"},
    {0, "Unknown error"},
};
}

TEST(GlobalComErrors, Texts)
{
    for (const ErrRow& r : kErrRows)
        EXPECT_EQ(GlobalComErrors::fnbGlobErrStr(r.code), QString::fromLatin1(r.text)) << r.code;
}
