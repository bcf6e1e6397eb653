/*
 * Holds the object table's layout as one static array and derives everything else from it: lookup
 * by name, and creation of the table in a jet database. A mode number selects between the two
 * table names, and DBT_Exists and DBT_Create both resolve it through DBT_Name, so a bad mode ends
 * in the same fatal error whichever is called. Both tables get identical columns, since the mode
 * affects the name alone.
 */
#include "model/AtomTable.h"

#include "core/classTrace.h"
#include "core/COMDB.h"
#include "platform/jet/Database.h"

#include <QList>

namespace AtomTable {

// The span refers to a function-level static array, so it and pointers to its elements stay valid
// until the program ends and must not be freed.
std::span<const Column> Columns()
{
    using T = jet::DataType;
    // DBT_Create follows the array order and does not read the number in front, so a new entry
    // needs both its place and its number kept in step. The name prefix is no sure guide to the
    // type: fBearerBarWidth is a Double while the other f columns are Single, and sAutoRollover is
    // Text while dSerialAlphaRollover is a Double. The size is given for Text columns and is 0 for
    // the rest, including the Memo column sSValueMemo.
    static const Column columns[] = {
        {1, "nType", T::Integer, 0},
        {2, "nSubSMode", T::Integer, 0},
        {3, "sName", T::Text, 40},
        {4, "fTop", T::Single, 0},
        {5, "fLeft", T::Single, 0},
        {6, "fWidth", T::Single, 0},
        {7, "fHeight", T::Single, 0},
        {8, "bLineSlope", T::Boolean, 0},
        {9, "bSVOperHasChanged", T::Boolean, 0},
        {10, "lFillColor", T::Long, 0},
        {11, "lForeColor", T::Long, 0},
        {12, "nDrawMode", T::Integer, 0},
        {13, "nDrawWidth", T::Integer, 0},
        {14, "nDrawStyle", T::Integer, 0},
        {15, "nFillStyle", T::Integer, 0},
        {16, "nRotation", T::Integer, 0},
        {17, "nTempRotation", T::Integer, 0},
        {18, "bPreString", T::Boolean, 0},
        {19, "bPostString", T::Boolean, 0},
        {20, "sPreString", T::Text, 255},
        {21, "sPostString", T::Text, 255},
        {22, "sSValue", T::Text, 255},
        {23, "sOOName", T::Text, 255},
        {24, "bBcCheck", T::Boolean, 0},
        {25, "bBcCheckInCaption", T::Boolean, 0},
        {26, "fBcBarWidth_Percent", T::Single, 0},
        {27, "fBcBarWidth", T::Single, 0},
        {28, "fBcBarHeight", T::Single, 0},
        {29, "nBcRatio", T::Integer, 0},
        {30, "nBcCapAlign", T::Integer, 0},
        {31, "nBcSym", T::Integer, 0},
        {32, "nSVType", T::Integer, 0},
        {33, "sSVPrompt", T::Text, 100},
        {34, "nSVIndexPrompt", T::Integer, 0},
        {35, "nAutoDirection", T::Integer, 0},
        {36, "dAutoStep", T::Double, 0},
        {37, "dAutoSeed", T::Double, 0},
        {38, "bAutoSaveSeed", T::Boolean, 0},
        {39, "dAutoEvery", T::Double, 0},
        {40, "nAutoDigits_OLD", T::Integer, 0},
        {41, "bAutoDigits_OLD", T::Boolean, 0},
        {42, "sAutoRollover", T::Text, 24},
        {43, "bAutoRollover", T::Boolean, 0},
        {44, "sAutoReset", T::Text, 24},
        {45, "bAutoReset", T::Boolean, 0},
        {46, "nDTVal", T::Integer, 0},
        {47, "nDT4Mat_D", T::Integer, 0},
        {48, "nDT4Mat_T", T::Integer, 0},
        {49, "nDTOffsetDays", T::Integer, 0},
        {50, "nDTOffsetYrs", T::Integer, 0},
        {51, "nDTOffsetMns", T::Integer, 0},
        {52, "nTxtColumnZB", T::Integer, 0},
        {53, "sDBColName", T::Text, 128},
        {54, "nFontSize", T::Integer, 0},
        {55, "bFontBold", T::Boolean, 0},
        {56, "bFontItalic", T::Boolean, 0},
        {57, "bFontStrike", T::Boolean, 0},
        {58, "bFontUnder", T::Boolean, 0},
        {59, "sFontName", T::Text, 80},
        {60, "nTxtJustify", T::Integer, 0},
        {61, "sPicFileName", T::Text, 255},
        {62, "bPicStretch", T::Boolean, 0},
        {63, "bPicLinkFile", T::Boolean, 0},
        {64, "PictureData", T::LongBinary, 0},
        {65, "bBcUCCEAN128", T::Boolean, 0},
        {66, "bBcUCCChkDigit", T::Boolean, 0},
        {67, "bBcAppend", T::Boolean, 0},
        {68, "nBcAppendPos", T::Integer, 0},
        {69, "nBcStartChar", T::Integer, 0},
        {70, "nBcStopChar", T::Integer, 0},
        {71, "bBcShowStartStop", T::Boolean, 0},
        {72, "bBcSpecifyHeight", T::Boolean, 0},
        {73, "fBcUpcEanBarHeight", T::Single, 0},
        {74, "nTxtAutoSize", T::Integer, 0},
        {75, "bFontOperHasChanged", T::Boolean, 0},
        {76, "bBcHeightOperHasChanged", T::Boolean, 0},
        {77, "sSubSParent", T::Text, 40},
        {78, "bSubSTxIgPrevBlk", T::Boolean, 0},
        {79, "bSubSTxIncBefore", T::Boolean, 0},
        {80, "nSubSTxIncBefore", T::Integer, 0},
        {81, "bSubSTxIncAfter", T::Boolean, 0},
        {82, "nSubSTxIncAfter", T::Integer, 0},
        {83, "bSubSBCIncInCap", T::Boolean, 0},
        {84, "bSubSBCIncInBCV", T::Boolean, 0},
        {85, "sSFormat", T::Text, 255},
        {86, "sSPlaceHld", T::Text, 255},
        {87, "n2DRows", T::Integer, 0},
        {88, "n2DCols", T::Integer, 0},
        {89, "n2DErrLvl", T::Integer, 0},
        {90, "b2DTruncate", T::Boolean, 0},
        {91, "bBcMapCrLfToCr", T::Boolean, 0},
        {92, "sSValueMemo", T::Memo, 0},
        {93, "lPromptColor", T::Long, 0},
        {94, "bVisible", T::Boolean, 0},
        {95, "nBcMaxiMode", T::Integer, 0},
        {96, "nProtonID", T::Integer, 0},
        {97, "nSerialAlphaDirection", T::Integer, 0},
        {98, "nSerialAlphaCharSet", T::Integer, 0},
        {99, "dSerialAlphaStep", T::Double, 0},
        {100, "dSerialAlphaSeed", T::Double, 0},
        {101, "bSerialAlphaSaveSeed", T::Boolean, 0},
        {102, "dSerialAlphaEvery", T::Double, 0},
        {103, "dSerialAlphaRollover", T::Double, 0},
        {104, "bSerialAlphaRollover", T::Boolean, 0},
        {105, "dSerialAlphaReset", T::Double, 0},
        {106, "bSerialAlphaReset", T::Boolean, 0},
        {107, "sPickListID", T::Text, 255},
        {108, "dLoopThruPickListStep", T::Double, 0},
        {109, "dLoopThruPickListEvery", T::Double, 0},
        {110, "nPromptFrequency", T::Integer, 0},
        {111, "bIncludePrefix", T::Boolean, 0},
        {112, "bIncludeSuffix", T::Boolean, 0},
        {113, "nBearerBarType", T::Integer, 0},
        {114, "fBearerBarWidth", T::Double, 0},
        {115, "sSFormatBC", T::Text, 255},
        {116, "bIncludePrefixBC", T::Boolean, 0},
        {117, "bIncludeSuffixBC", T::Boolean, 0},
        {118, "nBcCheckDigitType", T::Integer, 0},
    };
    // Stops the build when an entry is added or removed without changing kColumnCount. It checks
    // the count alone, not the numbering or the spelling of names.
    static_assert(std::size(columns) == kColumnCount);
    return columns;
}

// Searches from the first column and compares case-sensitively: "sName" finds column 3, "sname"
// gives null. The result points into the static array, so the caller does not own it.
const Column* FindColumn(const QString& sName)
{
    for (const Column& c : Columns()) {
        if (sName == QLatin1String(c.name))
            return &c;
    }
    return nullptr;
}

// Builds the message without showing it, so the text can be had without ending the program as
// DBT_Name does. Mode 5 gives a text ending in "illegal = 5".
QString IllegalModeText(int16_t nTblMode)
{
    return QStringLiteral("classAtom::DBT_Name() FATAL SOFTWARE ERROR, nTblMode is illegal = ") + QString::number(nTblMode);
}

QString DBT_Name(int16_t nTblMode)
{
    switch (nTblMode) {
    case kModeLabel:
        return QStringLiteral("AtomBucket");
    case kModeDefaults:
        return QStringLiteral("AtomTmplate");
    // The error is shown before EndProgram is called. The empty name only gives the function a
    // result on this path and is not a usable table name.
    default: {
        classTrace& trace = classTrace::Current();
        trace.ShowPlainError(IllegalModeText(nTblMode));
        trace.EndProgram();
        return {};
    }
    }
}

// An illegal mode does not simply answer false here: DBT_Name reports it and ends the program
// first.
bool DBT_Exists(const jet::Database& db, int16_t nTblMode)
{
    return COMDB::DbTableExists(db, DBT_Name(nTblMode));
}

// Builds the complete field list first and hands it over in a single CreateTable call. Nothing is
// caught here, so an error reaches the caller, and there is no check for an existing table;
// DBT_Exists answers that.
void DBT_Create(jet::Database& db, int16_t nTblMode)
{
    if (g_bTraceOn)
        classTrace::Current().Log(QStringLiteral("classAtom::DBT_Create()..."));
    QList<jet::FieldDef> fields;
    fields.reserve(kColumnCount);
    for (const Column& c : Columns()) {
        jet::FieldDef f;
        f.name = QString::fromLatin1(c.name);
        f.type = c.type;
        // The size matters for Text columns, such as 40 characters for sName and 255 for sSValue;
        // the other types pass on 0.
        f.size = c.size;
        // Every text and memo column takes zero-length texts except the name.
        f.allowZeroLength = (c.type == jet::DataType::Text || c.type == jet::DataType::Memo)
            && qstrcmp(c.name, "sName") != 0;
        // Appending in array order is what fixes the column order of the new table.
        fields.append(f);
    }
    // The mode is resolved only at this point, so an illegal one is reported after the field list
    // has been built.
    db.CreateTable(DBT_Name(nTblMode), fields);
}

}
