// Enumeration texts of Globals1.
#include "core/Globals1.h"

#include "core/AtomSymbology.h"
#include "core/classTrace.h"
#include "text/PtText.h"

#include <iterator>

namespace Globals1 {
namespace {
const QString kModule = QStringLiteral("Globals1");

// The shared way out for codes without a text: it writes a logic error that names the routine and
// the code, then hands back an untranslated word. Some callers return that word, others call this
// just for the report and return a catalogue text of their own.
QString unknownCode(const char* routine, int code)
{
    // The label in the report is fixed, so fnbRotationStr(4) is logged as "nType=4 is unknown"
    // although its parameter has another name.
    classTrace::Current().LogicErr(kModule, QString::fromLatin1(routine),
                                   QStringLiteral("nType=") + QString::number(code) + QStringLiteral(" is unknown"));
    return QStringLiteral("Unknown");
}

// N is deduced from the array that is passed in, so the limit follows the table when entries are
// added. The argument must therefore be a real array and not a pointer. The entries are shown as
// they stand, without a catalogue lookup.
template <size_t N>
QString fromTable(const char* const (&table)[N], int16_t code, const char* routine)
{
    // Negative codes are turned away before the cast to an unsigned type. With the three entries
    // of fnbJustifyStr(), code 2 gives "Right" and code 3 is reported.
    if (code >= 0 && static_cast<size_t>(code) < N)
        return QString::fromLatin1(table[code]);
    return unknownCode(routine, code);
}
}

QString fnbAtomStr(int16_t nType)
{
    static const char* const ids[] = {"ID_OBJTYPE_LINE", "ID_OBJTYPE_RECTANGLE", "ID_OBJTYPE_CIRCLE",
                                      "ID_OBJTYPE_ELLIPSE", "ID_OBJTYPE_TEXT", "ID_OBJTYPE_DEVEZOR",
                                      "ID_OBJTYPE_PICTURE"};
    // Kinds count from 1 and the array from 0, so kind 5 reads ids[4], the text object. Kind 0
    // matches no branch and is reported.
    if (nType >= 1 && nType <= 7)
        return PtText(ids[nType - 1]);
    // The two kinds above 1000 lie far outside the table and have fixed names that are not
    // translated.
    if (nType == 1010)
        return QStringLiteral("DBSlave");
    if (nType == 1011)
        return QStringLiteral("Proton");
    return unknownCode("fnbAtomStr()", nType);
}

QString fnbSVTypeStr(int16_t nType)
{
    // The code is the index. The last entry repeats the identifier of entry 4 so that code 9 shows
    // the same text; a change to one of the two has to be made to the other as well.
    static const char* const ids[] = {"ID_SVTYPE_STATIC",      "ID_SVTYPE_SERIAL",
                                      "ID_SVTYPE_PROMPT",      "ID_SVTYPE_DATETIME",
                                      "ID_SVTYPE_EDS",         "ID_SVTYPE_BIND",
                                      "ID_SVTYPE_SERIALALPHA", "ID_SVTYPE_SERIALUSERDEFLIST",
                                      "ID_SVTYPE_PROMPTUSERDEFLIST", "ID_SVTYPE_EDS"};
    if (nType >= 0 && nType <= 9)
        return PtText(ids[nType]);
    // Called for its report; the word it returns is dropped in favour of the catalogue text on the
    // next line.
    unknownCode("fnbSVTypeStr()", nType);
    return PtText("ID_UNKNOWN_WORD");
}

QString fnbSVTypeFancy(int16_t nType)
{
    // Same layout as the table in fnbSVTypeStr(): code 9 points back to the identifier that ends
    // in 4, which is why none ends in 9.
    static const char* const ids[] = {"ID_GLOBALS1_SVTYPE_FANCY_0", "ID_GLOBALS1_SVTYPE_FANCY_1",
                                      "ID_GLOBALS1_SVTYPE_FANCY_2", "ID_GLOBALS1_SVTYPE_FANCY_3",
                                      "ID_GLOBALS1_SVTYPE_FANCY_4", "ID_GLOBALS1_SVTYPE_FANCY_5",
                                      "ID_GLOBALS1_SVTYPE_FANCY_6", "ID_GLOBALS1_SVTYPE_FANCY_7",
                                      "ID_GLOBALS1_SVTYPE_FANCY_8", "ID_GLOBALS1_SVTYPE_FANCY_4"};
    // The limit is a literal and does not follow the table, so a new entry also needs a new upper
    // bound here.
    if (nType >= 0 && nType <= 9)
        return PtText(ids[nType]);
    unknownCode("fnbSVTypeFancy()", nType);
    return PtText("ID_UNKNOWN_WORD");
}

QString fnbBcSymStr(int16_t nSym)
{
    // Indexed by the program's symbology number. fnbBcSymMiniStr() and fnbBcSymDLLConvert() keep
    // tables in this same order, so a new symbology has to be entered at the same position in the
    // three of them.
    static const char* const names[] = {
        "Code 39 Extended",   // 0
        "Interleaved 2 of 5", // 1
        "Codabar",            // 2
        "MSI",                // 3
        "Code 93",            // 4
        "PostNet",            // 5
        "Code 128",           // 6
        "UPC - A",            // 7
        "UPC - E",            // 8
        "EAN/JAN 8",          // 9
        "EAN/JAN 13",         // 10
        "Code 39 Standard",   // 11
        "PDF417",             // 12
        "MaxiCode",           // 13
        "Data Matrix",        // 14
        "RSS 14",             // 15
        "RSS 14 Truncated",   // 16
        "RSS 14 Limited",     // 17
        "RSS Expanded",       // 18
        "Micro PDF",          // 19
        "RSS 14 Stacked",     // 20
        "RSS 14 Stacked Omnidirectional", // 21
        "Code 128A",          // 22
        "Code 128B",          // 23
        "Code 128C",          // 24
        "UCC/EAN 128",        // 25
        "ITF 14",             // 26
        "ISBN",               // 27
    };
    // Stops the build when a symbology is added without a name. It compares lengths and nothing
    // more: two swapped entries would still compile and show the wrong name.
    static_assert(std::size(names) == AtomSym::kLast + 1);
    // This test is what guards the index, so IsKnown() must not accept a number outside 0 to
    // kLast.
    if (AtomSym::IsKnown(nSym))
        return QString::fromLatin1(names[nSym]);
    unknownCode("fnbBcSymStr()", nSym);
    return PtText("ID_UNKNOWN_WORD");
}

QString fnbBcSymMiniStr(int16_t nSym)
{
    // Unlike the long names, these are catalogue identifiers, so the short names go through PtText
    // and can differ by language.
    static const char* const ids[] = {
        "ID_BCSYM_CODE39EXT_SHORT",  "ID_BCSYM_I2OF5_SHORT",      "ID_BCSYM_CODABAR_SHORT",
        "ID_BCSYM_MSI_SHORT",        "ID_BCSYM_CODE93_SHORT",     "ID_BCSYM_POSTNET_SHORT",
        "ID_BCSYM_CODE128_SHORT",    "ID_BCSYM_UPCA_SHORT",       "ID_BCSYM_UPCE_SHORT",
        "ID_BCSYM_EANJAN8_SHORT",    "ID_BCSYM_EANJAN13_SHORT",   "ID_BCSYM_CODE39STD_SHORT",
        "ID_BCSYM_PDF417_SHORT",     "ID_BCSYM_MAXICODE_SHORT",   "ID_BCSYM_DATAMATRIX_SHORT",
        "ID_BCSYM_RSS14_SHORT",      "ID_BCSYM_RSS14T_SHORT",     "ID_BCSYM_RSS14L_SHORT",
        "ID_BCSYM_RSSEXPANDED_SHORT", "ID_BCSYM_MICROPDF_SHORT",  "ID_BCSYM_RSS14S_SHORT",
        "ID_BCSYM_RSS14SO_SHORT",    "ID_BCSYM_CODE128A_SHORT",   "ID_BCSYM_CODE128B_SHORT",
        "ID_BCSYM_CODE128C_SHORT",   "ID_BCSYM_UCCEAN128_SHORT",  "ID_BCSYM_ITF14_SHORT",
        "ID_BCSYM_ISBN_SHORT",
    };
    static_assert(std::size(ids) == AtomSym::kLast + 1);
    if (AtomSym::IsKnown(nSym))
        return PtText(ids[nSym]);
    // Reports directly instead of through unknownCode(), which lets the log entry name the
    // parameter nSym.
    classTrace::Current().LogicErr(kModule, QStringLiteral("fnbBcSymMiniStr()"),
                                   QStringLiteral("nSym=") + QString::number(nSym) + QStringLiteral(" is unknown"));
    return PtText("ID_UNKNOWN_WORD");
}

QString fnbRotationStr(int16_t nRotation)
{
    // The code counts quarter turns, so code times 90 is the angle: code 3 gives the identifier
    // for 270 degrees. An angle passed in place of a code, such as 90, is reported as unknown.
    static const char* const ids[] = {"ID_ROTATION_0", "ID_ROTATION_90", "ID_ROTATION_180", "ID_ROTATION_270"};
    if (nRotation >= 0 && nRotation <= 3)
        return PtText(ids[nRotation]);
    unknownCode("fnbRotationStr()", nRotation);
    return PtText("ID_UNKNOWN_WORD");
}

// Tells whether two rotations differ by a quarter turn, that is, whether width and height change
// places between them. Codes 0 and 3 give true, 1 and 3 give false. A code outside 0 to 3 is
// neither upright nor sideways, so the answer is false and no report is made.
bool fnbRotationIsCrosswise(int16_t nRotation1, int16_t nRotation2)
{
    auto upright = [](int16_t r) { return r == 0 || r == 2; };
    auto sideways = [](int16_t r) { return r == 1 || r == 3; };
    return (upright(nRotation1) && sideways(nRotation2)) || (sideways(nRotation1) && upright(nRotation2));
}

QString fnbPropTitleX1() { return PtText("ID_BAS_GLOBALS1_PROP_TITLE_X1"); }
QString fnbPropTitleY1() { return PtText("ID_BAS_GLOBALS1_PROP_TITLE_Y1"); }
QString fnbPropTitleX2() { return PtText("ID_BAS_GLOBALS1_PROP_TITLE_X2"); }
QString fnbPropTitleY2() { return PtText("ID_BAS_GLOBALS1_PROP_TITLE_Y2"); }

QString fnbFillStyleStr(int16_t nStyle)
{
    // Position is the style number, so style 3 reads "Vertical line". The order must stay as it
    // is.
    static const char* const t[] = {"Solid",        "Transparent",   "Horizontal line", "Vertical line",
                                    "Up diagonal",  "Down diagonal", "Cross",           "Diagonal cross"};
    return fromTable(t, nStyle, "fnbFillStyleStr()");
}

QString fnbDrawStyleStr(int16_t nStyle)
{
    static const char* const t[] = {"Solid", "Dash", "Dot", "Dash Dot", "Dash Dot Dot", "Transparent",
                                    "Inside Solid"};
    return fromTable(t, nStyle, "fnbDrawStyleStr()");
}

QString fnbDrawModeStr(int16_t nMode)
{
    // The sixteen modes count from 0 here, so 12 is "CopyPen" and 15 is "Whiteness". A caller that
    // holds numbers counted from 1 has to subtract one first.
    static const char* const t[] = {"Blackness", "NotMerge",    "MaskNotPen", "NotCopyPen",
                                    "MaskPenNot", "Invert",     "XorPen",     "NotMaskPen",
                                    "MaskPen",   "NotXorPen",   "Nop",        "MergeNotPen",
                                    "CopyPen",   "MergePenNot", "MergePen",   "Whiteness"};
    return fromTable(t, nMode, "fnbDrawModeStr()");
}

QString fnbCapAlignStr(int16_t nAlign)
{
    // After "None" the entries run left, center, right, first below and then above: 2 is "Below
    // Center" and 5, three further on, is "Above Center".
    static const char* const t[] = {"None",       "Below Left",   "Below Center", "Below Right",
                                    "Above Left", "Above Center", "Above Right"};
    return fromTable(t, nAlign, "fnbCapAlignStr()");
}

QString fnbJustifyStr(int16_t nJustify)
{
    static const char* const t[] = {"Left", "Centered", "Right"};
    return fromTable(t, nJustify, "fnbJustifyStr()");
}

QString fnbTxtAutoSizeStr(int16_t nMode)
{
    static const char* const t[] = {"Wrap Text to fit Rectangle", "Size Rectangle to Text"};
    return fromTable(t, nMode, "fnbTxtAutoSizeStr()");
}

// bNoAuto matters for code 0 alone. With it set, codes 0 and 1 both give "A", so the code cannot
// be recovered from the text.
QString fn_CodabarSS_Str(int16_t nType, bool bNoAuto)
{
    switch (nType) {
    case 0:
        return bNoAuto ? QStringLiteral("A") : QStringLiteral("<Auto>");
    case 1:
        return QStringLiteral("A");
    case 2:
        return QStringLiteral("B");
    case 3:
        return QStringLiteral("C");
    case 4:
        return QStringLiteral("D");
    default:
        classTrace::Current().LogicErr(kModule, QStringLiteral("fn_CodabarSS_Str()"),
                                       QStringLiteral("nType = ") + QString::number(nType) + QStringLiteral(" illegal"));
        return QStringLiteral("???");
    }
}

// The angle brackets are added outside the catalogue text, so a translation should not contain
// them.
QString fnbNotMappedStr() { return QStringLiteral("<") + PtText("ID_BAS_GLOBALS1_NOT_MAPPED") + QStringLiteral(">"); }

QString fnbSample123Str() { return PtText("ID_BAS_GLOBALS1_SAMPLE_123"); }

// An unknown position is treated as having no text: the result is empty and nothing is logged, in
// contrast to the table-based routines above.
QString fnbAppendPositionStr(int16_t nPos)
{
    switch (nPos) {
    case 0:
        return QStringLiteral("Beginning");
    case 1:
        return QStringLiteral("Middle");
    case 2:
        return QStringLiteral("End");
    default:
        return QString();
    }
}

QString fnbPromptModeStr(int16_t nMode)
{
    if (nMode == 1)
        return PtText("ID_GLOBALS1_String5");
    if (nMode == 2)
        return PtText("ID_GLOBALS1_String6");
    // Mode 0 and other numbers end here with an empty text and no report.
    return QString();
}

QString fnbColorStr(int32_t lColor)
{
    switch (lColor) {
    case 0:
        return PtText("ID_COLOR_BLACK");
    case 255:
        return PtText("ID_COLOR_RED");
    case 65280:
        return PtText("ID_COLOR_GREEN");
    case 65535:
        return PtText("ID_COLOR_YELLOW");
    case 16711680:
        return PtText("ID_COLOR_BLUE");
    case 16711935:
        return PtText("ID_COLOR_MAGENTA");
    case 16776960:
        return PtText("ID_COLOR_CYAN");
    case 16777215:
        return PtText("ID_COLOR_WHITE");
    default:
        return QStringLiteral("???");
    }
}

QString fnbAlphaCaseStr(int16_t nChoice)
{
    static const char* const ids[] = {"ID_GLOBALS1_String7", "ID_GLOBALS1_String8", "ID_GLOBALS1_String9",
                                      "ID_GLOBALS1_String10"};
    // The bound has to be kept in step with the four entries by hand. Other choices give "?"
    // without a log entry.
    if (nChoice >= 0 && nChoice <= 3)
        return PtText(ids[nChoice]);
    return QStringLiteral("?");
}

QString fnbTextModeStr(int16_t nMode)
{
    if (nMode == 2)
        return PtText("ID_BAS_GLOBALS1_AS_OBJECTS");
    if (nMode == 3)
        return PtText("ID_BAS_GLOBALS1_AS_AN_IMAGE");
    return QStringLiteral("???");
}

QString fnbNoPrintersStr() { return PtText("ID_BAS_GLOBALS1_NO_PRINTERS_INSTALLED"); }

namespace {
// One tool number with its key text. Both directions of the lookup read the same list of pairs, so
// they cannot drift apart.
struct ToolKey {
    int16_t nTool;
    const char* key;
};
// Number 3 has no entry, which is why the list is searched by number and not indexed. Numbers and
// keys must each stay unique, because the first match wins in both searches.
const ToolKey kToolKeys[] = {{0, "Select"},           {1, "Insert Line"},    {2, "Insert Rectangle"},
                             {4, "Insert Ellipse"},   {5, "Insert Text"},    {6, "Insert Devezor"},
                             {7, "Insert Picture"}};
}

QString fnbToolKeyStr(int16_t nTool)
{
    // Tool 4 is found in the fourth pair and gives "Insert Ellipse"; tool 3 runs through the list
    // and gives an empty text.
    for (const ToolKey& k : kToolKeys)
        if (k.nTool == nTool)
            return QString::fromLatin1(k.key);
    return QString();
}

int16_t fnbToolKeyToType(const QString& sKey)
{
    // The comparison is exact and minds case: "Insert Line" gives 1, "insert line" gives 999.
    // These keys are therefore program keys and must not be translated.
    for (const ToolKey& k : kToolKeys)
        if (sKey == QLatin1String(k.key))
            return k.nTool;
    // Stands for "no such tool" and must not be used as a real tool number in the list. 0 would
    // not do, since it is the number of "Select".
    return 999;
}
}
