// Every enumeration text, a row per code, unknown codes included.
#include "core/Globals1.h"
#include "core/SYMQ_API.h"
#include "tests/core/CoreTestFixture.h"

#include <functional>

namespace {
struct EnumRow {
    const char* fn;
    int code;
    const char* expected;
    bool logicErr; // an unknown code is reported
};

QString call(const char* fn, int code)
{
    const QString f = QString::fromLatin1(fn);
    const auto c = static_cast<int16_t>(code);
    if (f == "fnbAtomStr") return Globals1::fnbAtomStr(c);
    if (f == "fnbSVTypeStr") return Globals1::fnbSVTypeStr(c);
    if (f == "fnbBcSymStr") return Globals1::fnbBcSymStr(c);
    if (f == "fnbBcSymMiniStr") return Globals1::fnbBcSymMiniStr(c);
    if (f == "fnbRotationStr") return Globals1::fnbRotationStr(c);
    if (f == "fnbFillStyleStr") return Globals1::fnbFillStyleStr(c);
    if (f == "fnbDrawStyleStr") return Globals1::fnbDrawStyleStr(c);
    if (f == "fnbDrawModeStr") return Globals1::fnbDrawModeStr(c);
    if (f == "fnbCapAlignStr") return Globals1::fnbCapAlignStr(c);
    if (f == "fnbJustifyStr") return Globals1::fnbJustifyStr(c);
    if (f == "fnbTxtAutoSizeStr") return Globals1::fnbTxtAutoSizeStr(c);
    if (f == "fn_CodabarSS_Str") return Globals1::fn_CodabarSS_Str(c, false);
    if (f == "fn_CodabarSS_Str/NoAuto") return Globals1::fn_CodabarSS_Str(c, true);
    if (f == "fnbAppendPositionStr") return Globals1::fnbAppendPositionStr(c);
    if (f == "fnbPromptModeStr") return Globals1::fnbPromptModeStr(c);
    if (f == "fnbColorStr") return Globals1::fnbColorStr(code);
    if (f == "fnbAlphaCaseStr") return Globals1::fnbAlphaCaseStr(c);
    if (f == "fnbTextModeStr") return Globals1::fnbTextModeStr(c);
    if (f == "fnbToolKeyStr") return Globals1::fnbToolKeyStr(c);
    if (f == "fnb_kSymbologyStr") return SYMQ_API::fnb_kSymbologyStr(c);
    ADD_FAILURE() << "no function " << fn;
    return {};
}

const EnumRow kRows[] = {
    {"fnbAtomStr", 1, "Line", false},
    {"fnbAtomStr", 2, "Rectangle", false},
    {"fnbAtomStr", 3, "Circle", false},
    {"fnbAtomStr", 4, "Ellipse", false},
    {"fnbAtomStr", 5, "Text", false},
    {"fnbAtomStr", 6, "DevEzor", false},
    {"fnbAtomStr", 7, "Picture", false},
    {"fnbAtomStr", 1010, "DBSlave", false},
    {"fnbAtomStr", 1011, "Proton", false},
    {"fnbAtomStr", 0, "Unknown", true},
    {"fnbAtomStr", 8, "Unknown", true},
    {"fnbAtomStr", 999, "Unknown", true},

    {"fnbSVTypeStr", 0, "<static>", false},
    {"fnbSVTypeStr", 1, "<serialization numeric>", false},
    {"fnbSVTypeStr", 2, "<prompt at print time>", false},
    {"fnbSVTypeStr", 3, "<date/time>", false},
    {"fnbSVTypeStr", 4, "<external data source>", false},
    {"fnbSVTypeStr", 5, "<bind to object>", false},
    {"fnbSVTypeStr", 6, "<serialization alpha>", false},
    {"fnbSVTypeStr", 7, "<serialization from user defined list>", false},
    {"fnbSVTypeStr", 8, "<prompt at print time from user defined list>", false},
    {"fnbSVTypeStr", 9, "<external data source>", false},
    {"fnbSVTypeStr", -1, "Unknown", true},
    {"fnbSVTypeStr", 10, "Unknown", true},

    {"fnbBcSymStr", 0, "Code 39 Extended", false},
    {"fnbBcSymStr", 1, "Interleaved 2 of 5", false},
    {"fnbBcSymStr", 2, "Codabar", false},
    {"fnbBcSymStr", 3, "MSI", false},
    {"fnbBcSymStr", 4, "Code 93", false},
    {"fnbBcSymStr", 5, "PostNet", false},
    {"fnbBcSymStr", 6, "Code 128", false},
    {"fnbBcSymStr", 7, "UPC - A", false},
    {"fnbBcSymStr", 8, "UPC - E", false},
    {"fnbBcSymStr", 9, "EAN/JAN 8", false},
    {"fnbBcSymStr", 10, "EAN/JAN 13", false},
    {"fnbBcSymStr", 11, "Code 39 Standard", false},
    {"fnbBcSymStr", 12, "PDF417", false},
    {"fnbBcSymStr", 13, "MaxiCode", false},
    {"fnbBcSymStr", 14, "Data Matrix", false},
    {"fnbBcSymStr", 15, "RSS 14", false},
    {"fnbBcSymStr", 16, "RSS 14 Truncated", false},
    {"fnbBcSymStr", 17, "RSS 14 Limited", false},
    {"fnbBcSymStr", 18, "RSS Expanded", false},
    {"fnbBcSymStr", 19, "Micro PDF", false},
    {"fnbBcSymStr", 20, "RSS 14 Stacked", false},
    {"fnbBcSymStr", 21, "RSS 14 Stacked Omnidirectional", false},
    {"fnbBcSymStr", 22, "Code 128A", false},
    {"fnbBcSymStr", 23, "Code 128B", false},
    {"fnbBcSymStr", 24, "Code 128C", false},
    {"fnbBcSymStr", 25, "UCC/EAN 128", false},
    {"fnbBcSymStr", 26, "ITF 14", false},
    {"fnbBcSymStr", 27, "ISBN", false},
    {"fnbBcSymStr", 28, "Unknown", true},
    {"fnbBcSymStr", -1, "Unknown", true},

    {"fnbBcSymMiniStr", 0, "Code39 Extended", false},
    {"fnbBcSymMiniStr", 1, "I 2 of 5", false},
    {"fnbBcSymMiniStr", 2, "Codabar", false},
    {"fnbBcSymMiniStr", 3, "MSI", false},
    {"fnbBcSymMiniStr", 4, "Code93", false},
    {"fnbBcSymMiniStr", 5, "PostNet", false},
    {"fnbBcSymMiniStr", 6, "Code128", false},
    {"fnbBcSymMiniStr", 7, "UPC - A", false},
    {"fnbBcSymMiniStr", 8, "UPC - E", false},
    {"fnbBcSymMiniStr", 9, "EANJAN 8", false},
    {"fnbBcSymMiniStr", 10, "EANJAN 13", false},
    {"fnbBcSymMiniStr", 11, "Code39 Standard", false},
    {"fnbBcSymMiniStr", 12, "PDF417", false},
    {"fnbBcSymMiniStr", 13, "MaxiCode", false},
    {"fnbBcSymMiniStr", 14, "Data Matrix", false},
    {"fnbBcSymMiniStr", 15, "RSS 14", false},
    {"fnbBcSymMiniStr", 16, "RSS 14 Truncated", false},
    {"fnbBcSymMiniStr", 17, "RSS 14 Limited", false},
    {"fnbBcSymMiniStr", 18, "RSS Expanded", false},
    {"fnbBcSymMiniStr", 19, "Micro PDF", false},
    {"fnbBcSymMiniStr", 20, "RSS 14 Stacked", false},
    {"fnbBcSymMiniStr", 21, "RSS 14 Stacked Omnidirectional", false},
    {"fnbBcSymMiniStr", 22, "Code 128A", false},
    {"fnbBcSymMiniStr", 23, "Code 128B", false},
    {"fnbBcSymMiniStr", 24, "Code 128C", false},
    {"fnbBcSymMiniStr", 25, "UCC/EAN 128", false},
    {"fnbBcSymMiniStr", 26, "ITF 14", false},
    {"fnbBcSymMiniStr", 27, "ISBN", false},
    {"fnbBcSymMiniStr", 28, "Unknown", true},

    {"fnbRotationStr", 0, "0 Degrees", false},
    {"fnbRotationStr", 1, "90 Degrees", false},
    {"fnbRotationStr", 2, "180 Degrees", false},
    {"fnbRotationStr", 3, "270 Degrees", false},
    {"fnbRotationStr", 4, "Unknown", true},
    {"fnbRotationStr", -1, "Unknown", true},

    {"fnbFillStyleStr", 0, "Solid", false},
    {"fnbFillStyleStr", 1, "Transparent", false},
    {"fnbFillStyleStr", 2, "Horizontal line", false},
    {"fnbFillStyleStr", 3, "Vertical line", false},
    {"fnbFillStyleStr", 4, "Up diagonal", false},
    {"fnbFillStyleStr", 5, "Down diagonal", false},
    {"fnbFillStyleStr", 6, "Cross", false},
    {"fnbFillStyleStr", 7, "Diagonal cross", false},
    {"fnbFillStyleStr", 8, "Unknown", true},

    {"fnbDrawStyleStr", 0, "Solid", false},
    {"fnbDrawStyleStr", 1, "Dash", false},
    {"fnbDrawStyleStr", 2, "Dot", false},
    {"fnbDrawStyleStr", 3, "Dash Dot", false},
    {"fnbDrawStyleStr", 4, "Dash Dot Dot", false},
    {"fnbDrawStyleStr", 5, "Transparent", false},
    {"fnbDrawStyleStr", 6, "Inside Solid", false},
    {"fnbDrawStyleStr", 7, "Unknown", true},

    {"fnbDrawModeStr", 0, "Blackness", false},
    {"fnbDrawModeStr", 1, "NotMerge", false},
    {"fnbDrawModeStr", 2, "MaskNotPen", false},
    {"fnbDrawModeStr", 3, "NotCopyPen", false},
    {"fnbDrawModeStr", 4, "MaskPenNot", false},
    {"fnbDrawModeStr", 5, "Invert", false},
    {"fnbDrawModeStr", 6, "XorPen", false},
    {"fnbDrawModeStr", 7, "NotMaskPen", false},
    {"fnbDrawModeStr", 8, "MaskPen", false},
    {"fnbDrawModeStr", 9, "NotXorPen", false},
    {"fnbDrawModeStr", 10, "Nop", false},
    {"fnbDrawModeStr", 11, "MergeNotPen", false},
    {"fnbDrawModeStr", 12, "CopyPen", false},
    {"fnbDrawModeStr", 13, "MergePenNot", false},
    {"fnbDrawModeStr", 14, "MergePen", false},
    {"fnbDrawModeStr", 15, "Whiteness", false},
    {"fnbDrawModeStr", 16, "Unknown", true},

    {"fnbCapAlignStr", 0, "None", false},
    {"fnbCapAlignStr", 1, "Below Left", false},
    {"fnbCapAlignStr", 2, "Below Center", false},
    {"fnbCapAlignStr", 3, "Below Right", false},
    {"fnbCapAlignStr", 4, "Above Left", false},
    {"fnbCapAlignStr", 5, "Above Center", false},
    {"fnbCapAlignStr", 6, "Above Right", false},
    {"fnbCapAlignStr", 7, "Unknown", true},

    {"fnbJustifyStr", 0, "Left", false},
    {"fnbJustifyStr", 1, "Centered", false},
    {"fnbJustifyStr", 2, "Right", false},
    {"fnbJustifyStr", 3, "Unknown", true},

    {"fnbTxtAutoSizeStr", 0, "Wrap Text to fit Rectangle", false},
    {"fnbTxtAutoSizeStr", 1, "Size Rectangle to Text", false},
    {"fnbTxtAutoSizeStr", 2, "Unknown", true},

    {"fn_CodabarSS_Str", 0, "<Auto>", false},
    {"fn_CodabarSS_Str", 1, "A", false},
    {"fn_CodabarSS_Str", 2, "B", false},
    {"fn_CodabarSS_Str", 3, "C", false},
    {"fn_CodabarSS_Str", 4, "D", false},
    {"fn_CodabarSS_Str", 5, "???", true},
    {"fn_CodabarSS_Str/NoAuto", 0, "A", false},
    {"fn_CodabarSS_Str/NoAuto", 4, "D", false},

    {"fnbAppendPositionStr", 0, "Beginning", false},
    {"fnbAppendPositionStr", 1, "Middle", false},
    {"fnbAppendPositionStr", 2, "End", false},
    {"fnbAppendPositionStr", 3, "", false},

    {"fnbPromptModeStr", 1, "Prompt on each label", false},
    {"fnbPromptModeStr", 2, "Prompt once", false},
    {"fnbPromptModeStr", 0, "", false},
    {"fnbPromptModeStr", 3, "", false},

    {"fnbColorStr", 0, "Black", false},
    {"fnbColorStr", 255, "Red", false},
    {"fnbColorStr", 65280, "Green", false},
    {"fnbColorStr", 65535, "Yellow", false},
    {"fnbColorStr", 16711680, "Blue", false},
    {"fnbColorStr", 16711935, "Magenta", false},
    {"fnbColorStr", 16776960, "Cyan", false},
    {"fnbColorStr", 16777215, "White", false},
    {"fnbColorStr", 1, "???", false},

    {"fnbAlphaCaseStr", 0, "Upper case", false},
    {"fnbAlphaCaseStr", 1, "Lower case", false},
    {"fnbAlphaCaseStr", 2, "Upper then Lower case", false},
    {"fnbAlphaCaseStr", 3, "Lower then Upper case", false},
    {"fnbAlphaCaseStr", 4, "?", false},

    {"fnbTextModeStr", 2, "As Objects", false},
    {"fnbTextModeStr", 3, "As an Image", false},
    {"fnbTextModeStr", 1, "???", false},

    {"fnbToolKeyStr", 0, "Select", false},
    {"fnbToolKeyStr", 1, "Insert Line", false},
    {"fnbToolKeyStr", 2, "Insert Rectangle", false},
    {"fnbToolKeyStr", 3, "", false},
    {"fnbToolKeyStr", 4, "Insert Ellipse", false},
    {"fnbToolKeyStr", 5, "Insert Text", false},
    {"fnbToolKeyStr", 6, "Insert Devezor", false},
    {"fnbToolKeyStr", 7, "Insert Picture", false},
    {"fnbToolKeyStr", 8, "", false},

    {"fnb_kSymbologyStr", 0, "Unknown", true},
    {"fnb_kSymbologyStr", 1, "Code 3 of 9 Extended", false},
    {"fnb_kSymbologyStr", 2, "Interleaved 2 of 5", false},
    {"fnb_kSymbologyStr", 3, "Codabar", false},
    {"fnb_kSymbologyStr", 4, "MSI", false},
    {"fnb_kSymbologyStr", 5, "Code 93", false},
    {"fnb_kSymbologyStr", 6, "UPC-A", false},
    {"fnb_kSymbologyStr", 7, "UPC-E", false},
    {"fnb_kSymbologyStr", 8, "PostNet", false},
    {"fnb_kSymbologyStr", 9, "EAN/JAN 8", false},
    {"fnb_kSymbologyStr", 10, "EAN/JAN 13", false},
    {"fnb_kSymbologyStr", 11, "Code 128", false},
    {"fnb_kSymbologyStr", 12, "Code 3 of 9 Standard", false},
    {"fnb_kSymbologyStr", 13, "PDF417", false},
    {"fnb_kSymbologyStr", 14, "MaxiCode", false},
    {"fnb_kSymbologyStr", 15, "Data Matrix", false},
    {"fnb_kSymbologyStr", 16, "LOGMARS", false},
    {"fnb_kSymbologyStr", 17, "RSS14", false},
    {"fnb_kSymbologyStr", 18, "RSS14 Truncated", false},
    {"fnb_kSymbologyStr", 19, "RSS14 Limited", false},
    {"fnb_kSymbologyStr", 20, "RSS14 Expanded", false},
    {"fnb_kSymbologyStr", 21, "MicroPDF", false},
    {"fnb_kSymbologyStr", 22, "RSS14 Stacked", false},
    {"fnb_kSymbologyStr", 23, "RSS14 Stacked Omnidirectional", false},
    {"fnb_kSymbologyStr", 24, "Code 128A", false},
    {"fnb_kSymbologyStr", 25, "Code 128B", false},
    {"fnb_kSymbologyStr", 26, "Code 128C", false},
    {"fnb_kSymbologyStr", 27, "UCC/EAN 128", false},
    {"fnb_kSymbologyStr", 28, "ITF 14", false},
    {"fnb_kSymbologyStr", 29, "ISBN", false},
    {"fnb_kSymbologyStr", 30, "Unknown", true},
    {"fnb_kSymbologyStr", 50, "Normal Text", false},
};

class EnumTexts : public CoreTest, public ::testing::WithParamInterface<EnumRow> {};

TEST_P(EnumTexts, TextAndReport)
{
    const EnumRow& r = GetParam();
    const int before = Asked();
    EXPECT_EQ(call(r.fn, r.code), QString::fromUtf8(r.expected)) << r.fn << "(" << r.code << ")";
    EXPECT_EQ(Asked() - before, r.logicErr ? 1 : 0) << r.fn << "(" << r.code << ")";
}

INSTANTIATE_TEST_SUITE_P(Globals1, EnumTexts, ::testing::ValuesIn(kRows));

TEST_F(CoreTest, UnknownKindReportText)
{
    Globals1::fnbAtomStr(42);
    EXPECT_EQ(Last().text, classTrace::LogicErrText("Globals1", "fnbAtomStr()", "nType=42 is unknown"));
    EXPECT_EQ(Last().icon, Vb::vbCritical);
}

TEST_F(CoreTest, CodabarLetterReportText)
{
    Globals1::fn_CodabarSS_Str(9, true);
    EXPECT_EQ(Last().text, classTrace::LogicErrText("Globals1", "fn_CodabarSS_Str()", "nType = 9 illegal"));
}

TEST_F(CoreTest, EncoderNameReportIsPlainBox)
{
    SYMQ_API::fnb_kSymbologyStr(31);
    EXPECT_EQ(Last().text, QStringLiteral("fnb_kSymbologyStr() SOFTWARE LOGIC ERROR; nSym=31 is unknown"));
}

TEST_F(CoreTest, ToolKeysRoundTrip)
{
    for (int16_t n : {0, 1, 2, 4, 5, 6, 7})
        EXPECT_EQ(Globals1::fnbToolKeyToType(Globals1::fnbToolKeyStr(n)), n);
    EXPECT_EQ(Globals1::fnbToolKeyToType("Insert Circle"), 999);
    EXPECT_EQ(Globals1::fnbToolKeyToType(""), 999);
    EXPECT_EQ(Globals1::fnbToolKeyToType("select"), 999);
}

TEST_F(CoreTest, FixedTexts)
{
    EXPECT_EQ(Globals1::fnbNotMappedStr(), "<not mapped>");
    EXPECT_EQ(Globals1::fnbSample123Str(), "Sample 123");
    EXPECT_EQ(Globals1::fnbPropTitleX1(), "X1");
    EXPECT_EQ(Globals1::fnbPropTitleY1(), "Y1");
    EXPECT_EQ(Globals1::fnbPropTitleX2(), "X2");
    EXPECT_EQ(Globals1::fnbPropTitleY2(), "Y2");
    EXPECT_EQ(Globals1::fnbNoPrintersStr(), "No Printers are Installed");
    EXPECT_EQ(Asked(), 0);
}

TEST(Globals1Rotation, Crosswise)
{
    struct Row { int16_t a, b; bool crosswise; };
    const Row rows[] = {{0, 1, true}, {0, 3, true}, {2, 1, true}, {2, 3, true}, {1, 0, true}, {3, 2, true},
                        {0, 0, false}, {0, 2, false}, {1, 3, false}, {1, 1, false}, {0, 4, false}, {4, 1, false}};
    for (const Row& r : rows)
        EXPECT_EQ(Globals1::fnbRotationIsCrosswise(r.a, r.b), r.crosswise) << r.a << "," << r.b;
}

}
