// The member table and what walks it: initialisation, member-wise storing
// and comparing (the trace dump is in classAtom_summary.cpp).

#include "model/classAtom.h"

#include "core/Globals1.h"
#include "core/classTrace.h"
#include "platform/Vb.h"

#include <QAnyStringView>

namespace {

// Describes the atom's fields as rows of a static table, and reads, writes and compares a field
// through its row. Each row pairs a name with a pointer to member held in a variant, so std::visit
// picks the code for the field's own type. A caller walks MemberTable or gets a row from
// FindMember, then passes it to ApplyInitial, StoreMember, StoreMemberText, MemberText or
// MemberEquals. These act on one field and look at neither the copy rule nor the step, so the
// caller chooses the rows. parseInitial turns a row's starting text into the field's type.
template <class T>
T parseInitial(const char* s);

// Goes through int and is then narrowed, so a starting value has to lie between -32768 and 32767;
// the type's 999 fits. Text that is not a whole number gives 0 and reports nothing.
template <>
int16_t parseInitial<int16_t>(const char* s) { return static_cast<int16_t>(QByteArray(s).toInt()); }
template <>
int32_t parseInitial<int32_t>(const char* s) { return QByteArray(s).toInt(); }
// QByteArray reads numbers in the C locale, so "0.02" needs its decimal point and gives the same
// value whatever the user's regional settings are.
template <>
float parseInitial<float>(const char* s) { return QByteArray(s).toFloat(); }
template <>
double parseInitial<double>(const char* s) { return QByteArray(s).toDouble(); }
// The match is exact and case-sensitive: "true", "1" and "-1" all give false here, although
// StoreMemberText also takes "-1" as true. Flags in the table are therefore spelled "True" or
// "False".
template <>
bool parseInitial<bool>(const char* s) { return qstrcmp(s, "True") == 0; }
// Expects real text, empty or not. A null starting value has a meaning of its own and is handled
// by ApplyInitial before this is reached.
template <>
QString parseInitial<QString>(const char* s) { return QString::fromUtf8(s); }

}

// The starting value is text and must be readable by parseInitial for the member's type. A null in
// its place, as for m_sSValue, makes ApplyInitial ask Globals1 for the value. An empty pair of
// braces means the member has no column, as for m_bBroken. The copy rule and the column are
// independent: m_bPreString is never copied yet has one. Column names can differ from member
// names, as m_dSerialDecimalStep and dAutoStep do, and column places do not follow the row order,
// so moving a row must leave its place number alone.
std::span<const AtomMemberInfo> classAtom::MemberTable()
{
    using C = AtomMemberInfo::Copy;
    using K = AtomColumn::Kind;
    // Name, member, initial value, copy rule, EquateMeTo step, column (name, place, type, size).
    // Rows run in the order EquateMeTo copies them; never-copied members last.
    static const AtomMemberInfo table[] = {
        {"m_nInternalID", &classAtom::m_nInternalID, "-1", C::Always, 1, {}},
        {"m_bBroken", &classAtom::m_bBroken, "True", C::Full, 2, {}},
        {"m_bSelected", &classAtom::m_bSelected, "False", C::Full, 2, {}},
        {"m_nType", &classAtom::m_nType, "999", C::Full, 2, {"nType", 1, K::Integer, 0}},
        {"m_nProtonID", &classAtom::m_nProtonID, "0", C::Full, 2, {"nProtonID", 96, K::Integer, 0}},
        {"m_nSubSMode", &classAtom::m_nSubSMode, "-1", C::Full, 2, {"nSubSMode", 2, K::Integer, 0}},
        {"m_sSubSParent", &classAtom::m_sSubSParent, "", C::Full, 2, {"sSubSParent", 77, K::Text, 40}},
        {"m_bSubSTxIgPrevBlk", &classAtom::m_bSubSTxIgPrevBlk, "False", C::Full, 2, {"bSubSTxIgPrevBlk", 78, K::YesNo, 0}},
        {"m_bSubSTxIncBefore", &classAtom::m_bSubSTxIncBefore, "False", C::Full, 2, {"bSubSTxIncBefore", 79, K::YesNo, 0}},
        {"m_nSubSTxIncBefore", &classAtom::m_nSubSTxIncBefore, "32", C::Full, 2, {"nSubSTxIncBefore", 80, K::Integer, 0}},
        {"m_bSubSTxIncAfter", &classAtom::m_bSubSTxIncAfter, "False", C::Full, 2, {"bSubSTxIncAfter", 81, K::YesNo, 0}},
        {"m_nSubSTxIncAfter", &classAtom::m_nSubSTxIncAfter, "13", C::Full, 2, {"nSubSTxIncAfter", 82, K::Integer, 0}},
        {"m_bSubSBCIncInCap", &classAtom::m_bSubSBCIncInCap, "True", C::Full, 2, {"bSubSBCIncInCap", 83, K::YesNo, 0}},
        {"m_bSubSBCIncInBCV", &classAtom::m_bSubSBCIncInBCV, "True", C::Full, 2, {"bSubSBCIncInBCV", 84, K::YesNo, 0}},
        {"m_sName", &classAtom::m_sName, "NoName", C::Full, 2, {"sName", 3, K::Text, 40}},
        {"m_fTop", &classAtom::m_fTop, "0", C::Full, 2, {"fTop", 4, K::Single, 0}},
        {"m_fLeft", &classAtom::m_fLeft, "0", C::Full, 2, {"fLeft", 5, K::Single, 0}},
        {"m_fWidth", &classAtom::m_fWidth, "1", C::Full, 2, {"fWidth", 6, K::Single, 0}},
        {"m_fHeight", &classAtom::m_fHeight, "1", C::Full, 2, {"fHeight", 7, K::Single, 0}},
        {"m_bLineSlope", &classAtom::m_bLineSlope, "False", C::Always, 3, {"bLineSlope", 8, K::YesNo, 0}},
        {"m_bSVOperHasChanged", &classAtom::m_bSVOperHasChanged, "False", C::Always, 3, {"bSVOperHasChanged", 9, K::YesNo, 0}},
        {"m_bFontOperHasChanged", &classAtom::m_bFontOperHasChanged, "False", C::Always, 3, {"bFontOperHasChanged", 75, K::YesNo, 0}},
        {"m_bBcHeightOperHasChanged", &classAtom::m_bBcHeightOperHasChanged, "False", C::Always, 3, {"bBcHeightOperHasChanged", 76, K::YesNo, 0}},
        {"m_lPromptColor", &classAtom::m_lPromptColor, "0", C::Always, 3, {"lPromptColor", 93, K::Long, 0}},
        {"m_lFillColor", &classAtom::m_lFillColor, "0", C::Always, 3, {"lFillColor", 10, K::Long, 0}},
        {"m_lForeColor", &classAtom::m_lForeColor, "0", C::Always, 3, {"lForeColor", 11, K::Long, 0}},
        {"m_nDrawMode", &classAtom::m_nDrawMode, "12", C::Always, 3, {"nDrawMode", 12, K::Integer, 0}},
        {"m_nDrawWidth", &classAtom::m_nDrawWidth, "1", C::Always, 3, {"nDrawWidth", 13, K::Integer, 0}},
        {"m_nDrawStyle", &classAtom::m_nDrawStyle, "0", C::Always, 3, {"nDrawStyle", 14, K::Integer, 0}},
        {"m_nFillStyle", &classAtom::m_nFillStyle, "1", C::Always, 3, {"nFillStyle", 15, K::Integer, 0}},
        {"m_nRotation", &classAtom::m_nRotation, "0", C::Always, 3, {"nRotation", 16, K::Integer, 0}},
        {"m_nTempRotation", &classAtom::m_nTempRotation, "0", C::Always, 3, {"nTempRotation", 17, K::Integer, 0}},
        {"m_sPreString", &classAtom::m_sPreString, "", C::Always, 3, {"sPreString", 20, K::Text, 255}},
        {"m_sPostString", &classAtom::m_sPostString, "", C::Always, 3, {"sPostString", 21, K::Text, 255}},
        {"m_sSPlaceHld", &classAtom::m_sSPlaceHld, "", C::Fmt, 4, {"sSPlaceHld", 86, K::Text, 255}},
        {"m_sSFormat", &classAtom::m_sSFormat, "", C::Fmt, 4, {"sSFormat", 85, K::Text, 255}},
        {"m_sSFormatBC", &classAtom::m_sSFormatBC, "", C::Fmt, 4, {"sSFormatBC", 115, K::Text, 255}},
        {"m_sSValue", &classAtom::m_sSValue, nullptr, C::Always, 5, {"sSValue", 22, K::Text, 255}},
        {"m_sSV_EV", &classAtom::m_sSV_EV, "", C::Always, 5, {}},
        {"m_sOOName", &classAtom::m_sOOName, "", C::Full, 6, {"sOOName", 23, K::Text, 255}},
        {"m_bBcMapCrLfToCr", &classAtom::m_bBcMapCrLfToCr, "True", C::Always, 7, {"bBcMapCrLfToCr", 91, K::YesNo, 0}},
        {"m_bBcCheck", &classAtom::m_bBcCheck, "False", C::Always, 7, {"bBcCheck", 24, K::YesNo, 0}},
        {"m_bBcCheckInCaption", &classAtom::m_bBcCheckInCaption, "False", C::Always, 7, {"bBcCheckInCaption", 25, K::YesNo, 0}},
        {"m_fBcBarWidth_Percent", &classAtom::m_fBcBarWidth_Percent, "100", C::Always, 7, {"fBcBarWidth_Percent", 26, K::Single, 0}},
        {"m_fBcBarWidth", &classAtom::m_fBcBarWidth, "0.02", C::Always, 7, {"fBcBarWidth", 27, K::Single, 0}},
        {"m_fBcBarHeight", &classAtom::m_fBcBarHeight, "0.4", C::Always, 7, {"fBcBarHeight", 28, K::Single, 0}},
        {"m_fBcUpcEanBarHeight", &classAtom::m_fBcUpcEanBarHeight, "1", C::Always, 7, {"fBcUpcEanBarHeight", 73, K::Single, 0}},
        {"m_nBcRatio", &classAtom::m_nBcRatio, "25", C::Always, 7, {"nBcRatio", 29, K::Integer, 0}},
        {"m_nBcCapAlign", &classAtom::m_nBcCapAlign, "2", C::Always, 7, {"nBcCapAlign", 30, K::Integer, 0}},
        {"m_nBcSym", &classAtom::m_nBcSym, "0", C::Always, 7, {"nBcSym", 31, K::Integer, 0}},
        {"m_bBcUCCEAN128", &classAtom::m_bBcUCCEAN128, "False", C::Always, 7, {"bBcUCCEAN128", 65, K::YesNo, 0}},
        {"m_bBcUCCChkDigit", &classAtom::m_bBcUCCChkDigit, "False", C::Always, 7, {"bBcUCCChkDigit", 66, K::YesNo, 0}},
        {"m_bBcAppend", &classAtom::m_bBcAppend, "False", C::Always, 7, {"bBcAppend", 67, K::YesNo, 0}},
        {"m_nBcAppendPos", &classAtom::m_nBcAppendPos, "0", C::Always, 7, {"nBcAppendPos", 68, K::Integer, 0}},
        {"m_nBcStartChar", &classAtom::m_nBcStartChar, "0", C::Always, 7, {"nBcStartChar", 69, K::Integer, 0}},
        {"m_nBcStopChar", &classAtom::m_nBcStopChar, "0", C::Always, 7, {"nBcStopChar", 70, K::Integer, 0}},
        {"m_nBcCheckDigitType", &classAtom::m_nBcCheckDigitType, "0", C::Always, 7, {"nBcCheckDigitType", 118, K::Integer, 0}},
        {"m_bBcShowStartStop", &classAtom::m_bBcShowStartStop, "False", C::Always, 7, {"bBcShowStartStop", 71, K::YesNo, 0}},
        {"m_bBcSpecifyHeight", &classAtom::m_bBcSpecifyHeight, "False", C::Always, 7, {"bBcSpecifyHeight", 72, K::YesNo, 0}},
        {"m_nBcMaxiMode", &classAtom::m_nBcMaxiMode, "2", C::Always, 7, {"nBcMaxiMode", 95, K::Integer, 0}},
        {"m_nSVType", &classAtom::m_nSVType, "0", C::Full, 8, {"nSVType", 32, K::Integer, 0}},
        {"m_sSVPrompt", &classAtom::m_sSVPrompt, "", C::Full, 8, {"sSVPrompt", 33, K::Text, 100}},
        {"m_nSVIndexPrompt", &classAtom::m_nSVIndexPrompt, "0", C::Full, 8, {"nSVIndexPrompt", 34, K::Integer, 0}},
        {"m_nPromptFrequency", &classAtom::m_nPromptFrequency, "1", C::Always, 9, {"nPromptFrequency", 110, K::Integer, 0}},
        {"m_nSerialDecimalDirection", &classAtom::m_nSerialDecimalDirection, "0", C::Always, 9, {"nAutoDirection", 35, K::Integer, 0}},
        {"m_dSerialDecimalStep", &classAtom::m_dSerialDecimalStep, "1", C::Always, 9, {"dAutoStep", 36, K::Double, 0}},
        {"m_dSerialDecimalSeed", &classAtom::m_dSerialDecimalSeed, "1", C::Always, 9, {"dAutoSeed", 37, K::Double, 0}},
        {"m_bSerialDecimalSaveSeed", &classAtom::m_bSerialDecimalSaveSeed, "False", C::Always, 9, {"bAutoSaveSeed", 38, K::YesNo, 0}},
        {"m_dSerialDecimalEvery", &classAtom::m_dSerialDecimalEvery, "1", C::Always, 9, {"dAutoEvery", 39, K::Double, 0}},
        {"m_sSerialDecimalRollover", &classAtom::m_sSerialDecimalRollover, "", C::Always, 9, {"sAutoRollover", 42, K::Text, 24}},
        {"m_bSerialDecimalRollover", &classAtom::m_bSerialDecimalRollover, "False", C::Always, 9, {"bAutoRollover", 43, K::YesNo, 0}},
        {"m_sSerialDecimalReset", &classAtom::m_sSerialDecimalReset, "", C::Always, 9, {"sAutoReset", 44, K::Text, 24}},
        {"m_bSerialDecimalReset", &classAtom::m_bSerialDecimalReset, "False", C::Always, 9, {"bAutoReset", 45, K::YesNo, 0}},
        {"m_nSerialAlphaDirection", &classAtom::m_nSerialAlphaDirection, "0", C::Always, 9, {"nSerialAlphaDirection", 97, K::Integer, 0}},
        {"m_nSerialAlphaCharSet", &classAtom::m_nSerialAlphaCharSet, "0", C::Always, 9, {"nSerialAlphaCharSet", 98, K::Integer, 0}},
        {"m_dSerialAlphaStep", &classAtom::m_dSerialAlphaStep, "1", C::Always, 9, {"dSerialAlphaStep", 99, K::Double, 0}},
        {"m_dSerialAlphaSeed", &classAtom::m_dSerialAlphaSeed, "0", C::Always, 9, {"dSerialAlphaSeed", 100, K::Double, 0}},
        {"m_bSerialAlphaSaveSeed", &classAtom::m_bSerialAlphaSaveSeed, "False", C::Always, 9, {"bSerialAlphaSaveSeed", 101, K::YesNo, 0}},
        {"m_dSerialAlphaEvery", &classAtom::m_dSerialAlphaEvery, "1", C::Always, 9, {"dSerialAlphaEvery", 102, K::Double, 0}},
        {"m_dSerialAlphaRollover", &classAtom::m_dSerialAlphaRollover, "25", C::Always, 9, {"dSerialAlphaRollover", 103, K::Double, 0}},
        {"m_bSerialAlphaRollover", &classAtom::m_bSerialAlphaRollover, "False", C::Always, 9, {"bSerialAlphaRollover", 104, K::YesNo, 0}},
        {"m_dSerialAlphaReset", &classAtom::m_dSerialAlphaReset, "0", C::Always, 9, {"dSerialAlphaReset", 105, K::Double, 0}},
        {"m_bSerialAlphaReset", &classAtom::m_bSerialAlphaReset, "False", C::Always, 9, {"bSerialAlphaReset", 106, K::YesNo, 0}},
        {"m_n2DRows", &classAtom::m_n2DRows, "0", C::Always, 9, {"n2DRows", 87, K::Integer, 0}},
        {"m_n2Dcols", &classAtom::m_n2Dcols, "0", C::Always, 9, {"n2DCols", 88, K::Integer, 0}},
        {"m_n2DErrLvl", &classAtom::m_n2DErrLvl, "-1", C::Always, 9, {"n2DErrLvl", 89, K::Integer, 0}},
        {"m_b2DTruncate", &classAtom::m_b2DTruncate, "False", C::Always, 9, {"b2DTruncate", 90, K::YesNo, 0}},
        {"m_bVisible", &classAtom::m_bVisible, "True", C::Always, 9, {"bVisible", 94, K::YesNo, 0}},
        {"m_nDTVal", &classAtom::m_nDTVal, "2", C::Always, 9, {"nDTVal", 46, K::Integer, 0}},
        {"m_nDT4Mat_D", &classAtom::m_nDT4Mat_D, "2", C::Always, 9, {"nDT4Mat_D", 47, K::Integer, 0}},
        {"m_nDT4Mat_T", &classAtom::m_nDT4Mat_T, "1", C::Always, 9, {"nDT4Mat_T", 48, K::Integer, 0}},
        {"m_nDTOffsetDays", &classAtom::m_nDTOffsetDays, "0", C::Always, 9, {"nDTOffsetDays", 49, K::Integer, 0}},
        {"m_nDTOffsetYrs", &classAtom::m_nDTOffsetYrs, "0", C::Always, 9, {"nDTOffsetYrs", 50, K::Integer, 0}},
        {"m_nDTOffsetMns", &classAtom::m_nDTOffsetMns, "0", C::Always, 9, {"nDTOffsetMns", 51, K::Integer, 0}},
        {"m_sDbTableDotField", &classAtom::m_sDbTableDotField, "", C::Full, 10, {"sDBColName", 53, K::Text, 128}},
        {"m_sPickListID", &classAtom::m_sPickListID, "", C::Always, 11, {"sPickListID", 107, K::Text, 255}},
        {"m_dLoopThruPickListStep", &classAtom::m_dLoopThruPickListStep, "1", C::Always, 11, {"dLoopThruPickListStep", 108, K::Double, 0}},
        {"m_dLoopThruPickListEvery", &classAtom::m_dLoopThruPickListEvery, "1", C::Always, 11, {"dLoopThruPickListEvery", 109, K::Double, 0}},
        {"m_nFontSize", &classAtom::m_nFontSize, "10", C::Always, 11, {"nFontSize", 54, K::Integer, 0}},
        {"m_bFontBold", &classAtom::m_bFontBold, "False", C::Always, 11, {"bFontBold", 55, K::YesNo, 0}},
        {"m_bFontItalic", &classAtom::m_bFontItalic, "False", C::Always, 11, {"bFontItalic", 56, K::YesNo, 0}},
        {"m_bFontStrike", &classAtom::m_bFontStrike, "False", C::Always, 11, {"bFontStrike", 57, K::YesNo, 0}},
        {"m_bFontUnder", &classAtom::m_bFontUnder, "False", C::Always, 11, {"bFontUnder", 58, K::YesNo, 0}},
        {"m_sFontName", &classAtom::m_sFontName, "Arial", C::Always, 11, {"sFontName", 59, K::Text, 80}},
        {"m_nTxtJustify", &classAtom::m_nTxtJustify, "0", C::Always, 11, {"nTxtJustify", 60, K::Integer, 0}},
        {"m_nTxtAutoSize", &classAtom::m_nTxtAutoSize, "1", C::Always, 11, {"nTxtAutoSize", 74, K::Integer, 0}},
        {"m_bIncludePrefix", &classAtom::m_bIncludePrefix, "False", C::Always, 11, {"bIncludePrefix", 111, K::YesNo, 0}},
        {"m_bIncludeSuffix", &classAtom::m_bIncludeSuffix, "False", C::Always, 11, {"bIncludeSuffix", 112, K::YesNo, 0}},
        {"m_bIncludePrefixBC", &classAtom::m_bIncludePrefixBC, "False", C::Always, 11, {"bIncludePrefixBC", 116, K::YesNo, 0}},
        {"m_bIncludeSuffixBC", &classAtom::m_bIncludeSuffixBC, "False", C::Always, 11, {"bIncludeSuffixBC", 117, K::YesNo, 0}},
        {"m_nBearerBarType", &classAtom::m_nBearerBarType, "-1", C::Always, 11, {"nBearerBarType", 113, K::Integer, 0}},
        {"m_fBearerBarWidth", &classAtom::m_fBearerBarWidth, "0", C::Always, 11, {"fBearerBarWidth", 114, K::Double, 0}},
        {"m_sPicFileName", &classAtom::m_sPicFileName, "", C::Full, 12, {"sPicFileName", 61, K::Text, 255}},
        {"m_sPicTmpFile", &classAtom::m_sPicTmpFile, "", C::Full, 12, {}},
        {"m_bPicStretch", &classAtom::m_bPicStretch, "True", C::Full, 12, {"bPicStretch", 62, K::YesNo, 0}},
        {"m_bPicLinkFile", &classAtom::m_bPicLinkFile, "False", C::Full, 12, {"bPicLinkFile", 63, K::YesNo, 0}},
        {"m_nBrandID", &classAtom::m_nBrandID, "0", C::Never, 0, {}},
        {"m_bFirstPlacement", &classAtom::m_bFirstPlacement, "False", C::Never, 0, {}},
        {"m_bDirty", &classAtom::m_bDirty, "True", C::Never, 0, {}},
        {"m_bDontShow", &classAtom::m_bDontShow, "False", C::Never, 0, {}},
        {"m_nDontShow", &classAtom::m_nDontShow, "0", C::Never, 0, {}},
        {"m_bPreString", &classAtom::m_bPreString, "True", C::Never, 0, {"bPreString", 18, K::YesNo, 0}},
        {"m_bPostString", &classAtom::m_bPostString, "True", C::Never, 0, {"bPostString", 19, K::YesNo, 0}},
        {"m_nBcCapAlignSaved", &classAtom::m_nBcCapAlignSaved, "2", C::Never, 0, {}},
        {"m_sEDSBinFile", &classAtom::m_sEDSBinFile, "", C::Never, 0, {}},
        {"m_dSerialDecimalNextSeed", &classAtom::m_dSerialDecimalNextSeed, "0", C::Never, 0, {}},
        {"m_dSerialAlphaNextSeed", &classAtom::m_dSerialAlphaNextSeed, "0", C::Never, 0, {}},
        {"m_sErrorMessageBC", &classAtom::m_sErrorMessageBC, "", C::Never, 0, {}},
        {"m_nErrorMessageBC", &classAtom::m_nErrorMessageBC, "0", C::Never, 0, {}},
        {"g_mapIndex", &classAtom::g_mapIndex, "0", C::Never, 0, {}},
        {"g_mapped", &classAtom::g_mapped, "False", C::Never, 0, {}},
        {"m_bFitToPicture", &classAtom::m_bFitToPicture, "False", C::Never, 0, {}},
        {"m_sLastCaptionText", &classAtom::m_sLastCaptionText, "", C::Never, 0, {}},
        {"m_sLastValue", &classAtom::m_sLastValue, "", C::Never, 0, {}},
    };
    // The array is static, built on the first call and kept until the program ends, so the
    // returned span and pointers to its rows stay valid after this returns. Objects share the one
    // table; it holds pointers to members, not values.
    return table;
}

// Looks a row up by the member's name, prefix included: "m_fTop" finds a row, while the column
// name "fTop" does not. The result points into the static table, so the caller must not delete it.
const AtomMemberInfo* classAtom::FindMember(QAnyStringView name)
{
    // A plain scan from the first row, which costs up to the whole table for a late or unknown
    // name. Code that handles many members does better to walk MemberTable itself.
    for (const AtomMemberInfo& m : MemberTable()) {
        // QAnyStringView compares across encodings, so the caller can pass a QString or a plain
        // literal without converting it. The comparison is case-sensitive: "m_n2DCols" misses the
        // row named "m_n2Dcols".
        if (QAnyStringView::compare(QAnyStringView(m.name), name) == 0)
            return &m;
    }
    // An unknown name is an ordinary result, not an error, so callers have to test for null before
    // using the row.
    return nullptr;
}

// Assigns the field directly instead of going through a setter such as SetWidth, so nothing is
// snapped, no edges are reported and SetDirty is not called. It resets one field; setting up a
// whole object means calling it for each row.
void classAtom::ApplyInitial(const AtomMemberInfo& m)
{
    // The lambda is compiled once for each pointer type the variant can hold. this->*p is an
    // lvalue, so decltype yields a reference, which has to be stripped before T can be compared
    // with QString or passed to parseInitial. A new field type in the variant needs its own
    // parseInitial specialisation, or the build fails.
    std::visit(
        [&](auto p) {
            using T = std::remove_reference_t<decltype(this->*p)>;
            // Strings get a branch of their own because they alone may have a null starting value.
            // An empty string in the table is a real value and stays empty; it does not bring in
            // the sample text.
            if constexpr (std::is_same_v<T, QString>)
                this->*p = m.initial ? parseInitial<QString>(m.initial) : Globals1::fnbSample123Str();
            else
                this->*p = parseInitial<T>(m.initial);
        },
        m.ptr);
}

// Copies one field whatever its copy rule says, so a caller has to leave out the Never rows
// itself. Copying the m_nInternalID row also changes which document Snap and ReportEdges find for
// this atom, since both look it up by that id.
void classAtom::StoreMember(const AtomMemberInfo& m, const classAtom& from)
{
    // The same pointer is applied to both objects, so source and target always have the same type
    // and no conversion takes place.
    std::visit([&](auto p) { this->*p = from.*p; }, m.ptr);
}

// Sets a field from text, converting by the field's type and reporting no failure: text that is
// not a number becomes 0 in a numeric field. A string is stored whole, without regard to the size
// given for its column. As in ApplyInitial, the setters are bypassed.
void classAtom::StoreMemberText(const AtomMemberInfo& m, const QString& sValue)
{
    std::visit(
        [&](auto p) {
            using T = std::remove_reference_t<decltype(this->*p)>;
            // The order of the tests matters. bool is an integral type too, so without its own
            // earlier branch "True" would be parsed as a number, fail and be stored as false.
            // Integers accept whole numbers only, so "2.5" gives 0, and they are narrowed to the
            // field: 70000 put in a 16-bit field becomes 70000 - 65536 = 4464. Floating fields
            // need a decimal point, as "1,5" also gives 0.
            if constexpr (std::is_same_v<T, QString>)
                this->*p = sValue;
            else if constexpr (std::is_same_v<T, bool>)
                this->*p = sValue == QLatin1String("True") || sValue == QLatin1String("-1");
            else if constexpr (std::is_integral_v<T>)
                this->*p = static_cast<T>(sValue.toLongLong());
            else
                this->*p = static_cast<T>(sValue.toDouble());
        },
        m.ptr);
}

// Gives a field's value as text and leaves the object unchanged. Numbers and flags are formatted
// by Vb::CStr, so the spelling of a flag or a fraction is decided there and not in the table.
QString classAtom::MemberText(const AtomMemberInfo& m) const
{
    // The lambda names QString as its return type because std::visit requires the same type from
    // every alternative of the variant.
    return std::visit(
        [&](auto p) -> QString {
            using T = std::remove_reference_t<decltype(this->*p)>;
            if constexpr (std::is_same_v<T, QString>)
                return this->*p;
            else
                return Vb::CStr(this->*p);
        },
        m.ptr);
}

// Compares one field with the same field of another atom. The copy rule is not consulted, so a
// caller that compares whole objects should pick its rows: m_nInternalID or m_bDirty can differ
// between atoms that otherwise match.
bool classAtom::MemberEquals(const AtomMemberInfo& m, const classAtom& other) const
{
    // Equality is exact, with no tolerance for float and double: two widths that differ in the
    // last bit count as different. Strings are compared with regard to case, and a null QString
    // equals an empty one.
    return std::visit([&](auto p) { return this->*p == other.*p; }, m.ptr);
}
