// A label object describing itself: the line of the Summary window and the
// member-by-member trace dump.

#include "model/classAtom.h"

#include "core/Globals1.h"
#include "core/classTrace.h"
#include "platform/Vb.h"
#include "text/classPtResource.h"

using namespace Globals1;

namespace {

// The user's number form: the locale's decimal separator, a digit before it.
QString localForm(double v, bool bSingle)
{
    // A single is narrowed back to float before it is written: widened to double, 0.1f is
    // 0.10000000149011612, and those extra digits would show up in the text.
    QString s = bSingle ? Vb::CStr(float(v)) : Vb::CStr(v);
    // The zero goes in while the separator is still a point, because both tests look for one. With
    // a decimal comma, ".5" becomes "0.5" and then "0,5"; "-.25" becomes "-0.25" and then "-0,25".
    if (s.startsWith(QLatin1Char('.')))
        s.prepend(QLatin1Char('0'));
    else if (s.startsWith(QLatin1String("-.")))
        s.insert(1, QLatin1Char('0'));
    s.replace(QLatin1Char('.'), Vb::CurrentLocale().decimalSep);
    return s;
}

QString flag(bool b) { return Vb::CStr(b); }

// How a dump line writes its member's value.
enum class DumpKind { Plain, Text, Enum, Local };

// One line of the dump. The table fixes the order of the lines, and the kind has to agree with the
// member's C++ type: a Local row is read as a double, an Enum row as an int16_t.
struct DumpRow {
    // The member's name, printed on the line and also used as the key for FindMember, so it must
    // match the name registered there.
    const char* name;
    DumpKind kind;
};

// The dump's members in their order.
constexpr DumpRow kDumpRows[] = {
    {"m_sName", DumpKind::Text}, {"m_nAtomID", DumpKind::Plain}, {"m_nBrandID", DumpKind::Plain},
    {"m_nInternalID", DumpKind::Plain}, {"m_bFirstPlacement", DumpKind::Plain}, {"m_bBroken", DumpKind::Plain},
    {"m_bSelected", DumpKind::Plain}, {"m_bDontShow", DumpKind::Plain}, {"m_nDontShow", DumpKind::Plain},
    {"m_bDirty", DumpKind::Plain}, {"m_nType", DumpKind::Enum}, {"m_nProtonID", DumpKind::Plain},
    {"m_nSubSMode", DumpKind::Plain}, {"m_sSubSParent", DumpKind::Text}, {"m_bSubSTxIgPrevBlk", DumpKind::Plain},
    {"m_bSubSTxIncBefore", DumpKind::Plain}, {"m_nSubSTxIncBefore", DumpKind::Plain},
    {"m_bSubSTxIncAfter", DumpKind::Plain}, {"m_nSubSTxIncAfter", DumpKind::Plain},
    {"m_bSubSBCIncInCap", DumpKind::Plain}, {"m_bSubSBCIncInBCV", DumpKind::Plain}, {"m_fTop", DumpKind::Plain},
    {"m_fLeft", DumpKind::Plain}, {"m_fWidth", DumpKind::Plain}, {"m_fHeight", DumpKind::Plain},
    {"m_bLineSlope", DumpKind::Plain}, {"m_bSVOperHasChanged", DumpKind::Plain},
    {"m_bFontOperHasChanged", DumpKind::Plain}, {"m_bBcHeightOperHasChanged", DumpKind::Plain},
    {"m_lPromptColor", DumpKind::Plain}, {"m_lFillColor", DumpKind::Plain}, {"m_lForeColor", DumpKind::Plain},
    {"m_nDrawMode", DumpKind::Enum}, {"m_nDrawWidth", DumpKind::Plain}, {"m_nDrawStyle", DumpKind::Enum},
    {"m_nFillStyle", DumpKind::Enum}, {"m_nRotation", DumpKind::Enum}, {"m_nTempRotation", DumpKind::Enum},
    {"m_sPreString", DumpKind::Text}, {"m_sPostString", DumpKind::Text}, {"m_sSPlaceHld", DumpKind::Text},
    {"m_sSFormat", DumpKind::Text}, {"m_bIncludePrefix", DumpKind::Plain}, {"m_bIncludeSuffix", DumpKind::Plain},
    {"m_sSFormatBC", DumpKind::Text}, {"m_bIncludePrefixBC", DumpKind::Plain},
    {"m_bIncludeSuffixBC", DumpKind::Plain}, {"m_sSValue", DumpKind::Text}, {"m_sSV_EV", DumpKind::Text},
    {"m_sOOName", DumpKind::Text}, {"m_bBcMapCrLfToCr", DumpKind::Plain}, {"m_bBcCheck", DumpKind::Plain},
    {"m_bBcCheckInCaption", DumpKind::Plain}, {"m_fBcBarWidth_Percent", DumpKind::Plain},
    {"m_fBcBarWidth", DumpKind::Plain}, {"m_fBcBarHeight", DumpKind::Plain},
    {"m_fBcUpcEanBarHeight", DumpKind::Plain}, {"m_nBcRatio", DumpKind::Plain}, {"m_nBcCapAlign", DumpKind::Enum},
    {"m_nBcSym", DumpKind::Enum}, {"m_bBcUCCEAN128", DumpKind::Plain}, {"m_bBcUCCChkDigit", DumpKind::Plain},
    {"m_bBcAppend", DumpKind::Plain}, {"m_nBcAppendPos", DumpKind::Plain}, {"m_nBcStartChar", DumpKind::Enum},
    {"m_nBcStopChar", DumpKind::Enum}, {"m_nBcCheckDigitType", DumpKind::Enum},
    {"m_bBcShowStartStop", DumpKind::Plain}, {"m_bBcSpecifyHeight", DumpKind::Plain},
    {"m_nBcMaxiMode", DumpKind::Plain}, {"m_nSVType", DumpKind::Enum}, {"m_sSVPrompt", DumpKind::Text},
    {"m_nSVIndexPrompt", DumpKind::Plain}, {"m_nPromptFrequency", DumpKind::Plain},
    {"m_nSerialDecimalDirection", DumpKind::Plain}, {"m_dSerialDecimalStep", DumpKind::Plain},
    {"m_dSerialDecimalSeed", DumpKind::Plain}, {"m_bSerialDecimalSaveSeed", DumpKind::Plain},
    {"m_dSerialDecimalEvery", DumpKind::Plain}, {"m_sSerialDecimalRollover", DumpKind::Text},
    {"m_bSerialDecimalRollover", DumpKind::Plain}, {"m_sSerialDecimalReset", DumpKind::Text},
    {"m_bSerialDecimalReset", DumpKind::Plain}, {"m_nSerialAlphaDirection", DumpKind::Plain},
    {"m_nSerialAlphaCharSet", DumpKind::Plain}, {"m_dSerialAlphaStep", DumpKind::Plain},
    {"m_dSerialAlphaSeed", DumpKind::Plain}, {"m_bSerialAlphaSaveSeed", DumpKind::Plain},
    {"m_dSerialAlphaEvery", DumpKind::Plain}, {"m_dSerialAlphaRollover", DumpKind::Plain},
    {"m_bSerialAlphaRollover", DumpKind::Plain}, {"m_dSerialAlphaReset", DumpKind::Plain},
    {"m_bSerialAlphaReset", DumpKind::Plain}, {"m_n2DRows", DumpKind::Plain}, {"m_n2Dcols", DumpKind::Plain},
    {"m_n2DErrLvl", DumpKind::Plain}, {"m_b2DTruncate", DumpKind::Plain}, {"m_bVisible", DumpKind::Plain},
    {"m_nDTVal", DumpKind::Plain}, {"m_nDT4Mat_D", DumpKind::Plain}, {"m_nDT4Mat_T", DumpKind::Plain},
    {"m_nDTOffsetDays", DumpKind::Plain}, {"m_nDTOffsetYrs", DumpKind::Plain}, {"m_nDTOffsetMns", DumpKind::Plain},
    {"m_sDbTableDotField", DumpKind::Text}, {"m_sPickListID", DumpKind::Text},
    {"m_dLoopThruPickListStep", DumpKind::Local}, {"m_dLoopThruPickListEvery", DumpKind::Local},
    {"m_nFontSize", DumpKind::Plain}, {"m_bFontBold", DumpKind::Plain}, {"m_bFontItalic", DumpKind::Plain},
    {"m_bFontStrike", DumpKind::Plain}, {"m_bFontUnder", DumpKind::Plain}, {"m_sFontName", DumpKind::Text},
    {"m_nTxtJustify", DumpKind::Enum}, {"m_nTxtAutoSize", DumpKind::Enum}, {"m_sPicFileName", DumpKind::Text},
    {"m_sPicTmpFile", DumpKind::Text}, {"m_bPicStretch", DumpKind::Plain}, {"m_bPicLinkFile", DumpKind::Plain},
};

// Width of the text before "=" on a dump line.
int dumpColumn(const QString& sName)
{
    // Exact names are tested before the "contains" tests below, and the first match wins. The name
    // is 21 characters long, so a column of 23 leaves two blanks before the "=".
    if (sName == QLatin1String("m_bFontOperHasChanged"))
        return 23;
    if (sName == QLatin1String("m_dLoopThruPickListStep"))
        return 24;
    if (sName == QLatin1String("m_dLoopThruPickListEvery"))
        return 25;
    static const QStringList k27 = {QStringLiteral("m_bBcHeightOperHasChanged"), QStringLiteral("m_bIncludePrefix"),
                                    QStringLiteral("m_bIncludeSuffix"), QStringLiteral("m_sSFormatBC"),
                                    QStringLiteral("m_bIncludePrefixBC"), QStringLiteral("m_bIncludeSuffixBC")};
    if (k27.contains(sName))
        return 27;
    // Covers the whole group by a part of the name, so a new SerialAlpha member lines up with the
    // others without an entry of its own.
    if (sName.contains(QLatin1String("SerialAlpha")))
        return 28;
    if (sName.contains(QLatin1String("SerialDecimal")))
        return 30;
    // The usual column. m_fBcBarWidth_Percent fills its 21 characters exactly, so its "=" follows
    // without a blank.
    return 21;
}

}

// Builds the dump as a list without writing it anywhere; DebugLogMe sends it to the trace. A blank
// line and a title come first, then one line per table row that can be resolved.
QStringList classAtom::DebugLines() const
{
    QStringList lines;
    lines << QStringLiteral("    ");
    lines << QStringLiteral("---- ") + QStringLiteral("classAtom::") + QStringLiteral(" ---- DebugLogMe() ----");
    for (const DumpRow& row : kDumpRows) {
        const QString sName = QString::fromLatin1(row.name);
        QString sValue;
        // This row and the name are answered directly, without a look-up in the member table; the
        // name is taken from GetName() instead of the raw member.
        if (sName == QLatin1String("m_nAtomID")) {
            sValue = Vb::CStr(m_nAtomID);
        } else if (sName == QLatin1String("m_sName")) {
            sValue = GetName();
        } else {
            const AtomMemberInfo* m = FindMember(row.name);
            // A row whose name is not registered is left out silently, so a misspelt name shows up
            // as a missing line, not as an error.
            if (!m)
                continue;
            switch (row.kind) {
            // Plain and Text rows are written alike; MemberText decides the form from the member's
            // own entry.
            case DumpKind::Plain:
            case DumpKind::Text:
                sValue = MemberText(*m);
                break;
            case DumpKind::Local:
                // std::get by type throws when the entry holds a pointer to a member of another
                // type, so marking a non-double member as Local would end the dump with an
                // exception.
                sValue = localForm(this->*std::get<double classAtom::*>(m->ptr), false);
                break;
            case DumpKind::Enum: {
                // The same condition holds here: an Enum row has to name an int16_t member.
                const int16_t n = this->*std::get<int16_t classAtom::*>(m->ptr);
                QString sText;
                // The function that puts a value into words is picked by the row's name, so a new
                // Enum row needs a branch here as well. Without one it falls to the last branch,
                // as m_nBcCheckDigitType does, and the number is written twice: 2 gives "2 '2'".
                if (sName == QLatin1String("m_nType"))
                    sText = fnbAtomStr(n);
                else if (sName == QLatin1String("m_nDrawMode"))
                    sText = fnbDrawModeStr(n);
                else if (sName == QLatin1String("m_nDrawStyle"))
                    sText = fnbDrawStyleStr(n);
                else if (sName == QLatin1String("m_nFillStyle"))
                    sText = fnbFillStyleStr(n);
                else if (sName == QLatin1String("m_nRotation") || sName == QLatin1String("m_nTempRotation"))
                    sText = fnbRotationStr(n);
                else if (sName == QLatin1String("m_nBcCapAlign"))
                    sText = fnbCapAlignStr(n);
                else if (sName == QLatin1String("m_nBcSym"))
                    sText = fnbBcSymStr(GetBcSym());
                else if (sName == QLatin1String("m_nBcStartChar") || sName == QLatin1String("m_nBcStopChar"))
                    sText = fn_CodabarSS_Str(n, false);
                else if (sName == QLatin1String("m_nSVType"))
                    sText = fnbSVTypeStr(n);
                else if (sName == QLatin1String("m_nTxtJustify"))
                    sText = fnbJustifyStr(n);
                else if (sName == QLatin1String("m_nTxtAutoSize"))
                    sText = fnbTxtAutoSizeStr(n);
                else
                    sText = Vb::CStr(n);
                // The raw number comes first, then its wording in quotes, so a value without a
                // useful wording can still be read. For m_nBcSym the number is the stored member
                // while the wording is made from GetBcSym().
                sValue = Vb::CStr(n) + QStringLiteral(" '") + sText + QLatin1Char('\'');
                break;
            }
            }
        }
        // leftJustified pads but does not cut, so a name longer than its column stays whole.
        // "m_fTop" gets 15 blanks to reach column 21, then "= " and the value.
        lines << sName.leftJustified(dumpColumn(sName)) + QStringLiteral("= ") + sValue;
    }
    return lines;
}

void classAtom::DebugLogMe() const
{
    // Leaves before DebugLines is called, so the whole list is not built when tracing is off.
    if (!g_bTraceOn)
        return;
    classTrace& trace = classTrace::Current();
    for (const QString& line : DebugLines())
        trace.Log(line);
}

// Builds the line piece by piece, each piece bringing its own leading blank. bShowAll adds the
// name, the substring role and the value source, bDetails adds the contents and the internal ID,
// and the position needs both. An empty result means that the object has no line, or that building
// it failed.
QString classAtom::GetSummary(bool bDetails, bool bShowAll)
{
    try {
        const int16_t nKind = m_nType;
        const int16_t nSource = m_nSVType;
        // The short form leaves pictures out altogether, so the picture piece further down is
        // reached with bShowAll alone.
        if (!bShowAll && nKind == AtomKind::Picture)
            return QString();
        QString s;
        if (bShowAll)
            s += GetName(true) + QStringLiteral("   ");
        s += QLatin1Char('(') + fnbAtomStr(nKind) + QLatin1Char(')');

        if (bShowAll) {
            if (Is_SubS_Parent())
                s += QStringLiteral(" (SubString Parent)");
            if (Is_SubS_Kid())
                s += QStringLiteral(" (SubString Kid)") + Vb::CStr(m_nSubSMode) + QStringLiteral(" of parent '") +
                     GetParent() + QStringLiteral("')");
            // The value source is written for these four kinds; lines, rectangles and ellipses go
            // without it.
            if (nKind == AtomKind::Text || nKind == AtomKind::Devezor || nKind == AtomKind::Picture ||
                nKind == AtomKind::Proton) {
                s += QLatin1Char(' ') + fnbSVTypeStr(nSource);
                if (nSource == AtomSource::ExternalData) {
                    const QString sColumn = GetDbTableDotField();
                    // An object that takes external data but has no column yet is pointed out in
                    // the line instead of showing an empty name.
                    s += sColumn.isEmpty() ? QStringLiteral(" <Column Map: Unmapped!!>")
                                           : QStringLiteral(" <Column Map: '") + sColumn + QStringLiteral("'>");
                } else if (nSource == AtomSource::BoundObject) {
                    s += QStringLiteral(" <'") + GetOOName() + QStringLiteral("'>");
                }
                if (bDetails) {
                    // Prompt and static sources show their content here. For other sources this
                    // step adds nothing, though an external column or a bound object has already
                    // been named above.
                    if (nSource == AtomSource::Prompt)
                        s += QStringLiteral(" [") + GetSVPrompt() + QStringLiteral("](order=") +
                             Vb::CStr(GetSVIndexPrompt()) + QLatin1Char(')');
                    else if (nSource == AtomSource::Static)
                        s += QStringLiteral(" [value=") + GetSValue() + QLatin1Char(']');
                    // The separator flags differ by kind: a text member shows how it joins its
                    // neighbours, a Devezor member whether it goes into the caption and the
                    // barcode value.
                    if (Is_SubS_Member()) {
                        if (nKind == AtomKind::Text)
                            s += QStringLiteral(" IgnorePrevBlank=") + flag(bGetSubSTxIgPrevBlk()) +
                                 QStringLiteral(" IncBefore=") + flag(bGetSubSTxIncBefore()) +
                                 QStringLiteral(" IncAfter=") + flag(bGetSubSTxIncAfter());
                        else if (nKind == AtomKind::Devezor)
                            s += QStringLiteral(" IncInBCCaption=") + flag(bGetSubSBCIncInCap()) +
                                 QStringLiteral(" IncInBCValue=") + flag(bGetSubSBCIncInBCV());
                    }
                    // The line already starts with GetName(true); for this kind the result of
                    // GetName(false) is added.
                    if (nKind == AtomKind::Proton)
                        s += QStringLiteral(" (Name '") + GetName(false) + QStringLiteral("')");
                }
            }
        }

        // The font belongs to the short form; with bShowAll it is not written, even when details
        // are wanted.
        if (!bShowAll && (nKind == AtomKind::Text || nKind == AtomKind::Devezor))
            s += QStringLiteral(" Font: '") + GetFontName() + QStringLiteral("' FontSize: ") + Vb::CStr(GetFontSize());

        // Visibility, colours, pen and position are written just for an object that passes
        // Is_OldestAncestor(); for others the line goes straight on to the internal ID.
        if (Is_OldestAncestor()) {
            // Reads the stored flag, not GetVisible(), so a kind above 7 can show TRUE here
            // although GetVisible() returns false for it.
            s += m_bVisible ? QStringLiteral(" Visible=TRUE") : QStringLiteral(" Visible=FALSE");
            if (nKind == AtomKind::Devezor)
                s += QStringLiteral(" Sym(") + fnbBcSymStr(GetBcSym()) + QLatin1Char(')');
            s += QStringLiteral(" FlC=") + Vb::CStr(GetFillColor()) + QStringLiteral(" FrC=") +
                 Vb::CStr(GetForeColor());
            // Pen, fill style and rotation are written for the three drawn shapes; other kinds end
            // with the two colours.
            if (nKind == AtomKind::Line || nKind == AtomKind::Rectangle || nKind == AtomKind::Ellipse)
                s += QStringLiteral(" DW=") + Vb::CStr(m_nDrawWidth) + QStringLiteral(" FlS=") +
                     fnbFillStyleStr(m_nFillStyle) + QStringLiteral(" DS=") + fnbDrawStyleStr(m_nDrawStyle) +
                     QStringLiteral(" DM=") + fnbDrawModeStr(m_nDrawMode) + QStringLiteral(" R=") +
                     fnbRotationStr(m_nRotation);
            if (bShowAll && nKind == AtomKind::Picture)
                s += (GetPicLinkFile() ? QStringLiteral(" (File Link:") : QStringLiteral(" (File NoLink:")) +
                     GetPicFileName() + QLatin1Char(')');
            if (bShowAll && bDetails) {
                const bool bLine = nKind == AtomKind::Line;
                // One title and number, such as "Top(0,5)" for 0.5 with a decimal comma. The value
                // is handled as a single, which avoids the stray digits of a widened float.
                const auto field = [](const QString& sTitle, float f) {
                    return sTitle + QLatin1Char('(') + localForm(f, true) + QLatin1Char(')');
                };
                // The order is vertical before horizontal: top, left, height, width. A line uses
                // the same four values under the titles Y1, X1, Y2 and X2, because its height and
                // width members hold the second end's coordinates, as RelativeX2 and RelativeY2
                // also assume.
                s += QString(9, QLatin1Char(' ')) +
                     field(bLine ? fnbPropTitleY1() : QStringLiteral("Top"), GetTop()) + QStringLiteral("   ") +
                     field(bLine ? fnbPropTitleX1() : QStringLiteral("Left"), GetLeft()) + QStringLiteral("   ") +
                     field(bLine ? fnbPropTitleY2() : QStringLiteral("Height"), GetHeight()) +
                     QStringLiteral("   ") + field(bLine ? fnbPropTitleX2() : QStringLiteral("Width"), GetWidth());
            }
        }
        // Stands outside the blocks above, so with bDetails each line that gets this far ends with
        // the ID, whatever the kind.
        if (bDetails)
            s += QStringLiteral("  (InternalID=") + Vb::CStr(m_nInternalID) + QLatin1Char(')');
        return s;
    } catch (...) {
        // Whatever is thrown while the pieces are collected ends here: it is reported and the
        // half-built text is dropped, so one failing object does not throw into the caller that is
        // listing them.
        classTrace::Current().SysError(QStringLiteral("classAtom::") + QStringLiteral("GetSummary()"));
        return QString();
    }
}
