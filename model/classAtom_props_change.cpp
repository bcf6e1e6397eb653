// Changes from the properties window: a typed text, a list choice, flag,
// colour or number, and one spin-button step. Each answers True when the
// object took the value, so that the object list records an undo step and
// marks the document changed only then; a refused value shows its message and
// leaves the object (and its dirty flag) as it was.

#include "model/AtomProtons.h"
#include "model/classAtom.h"

#include "core/AppInfo.h"
#include "core/AtomSymbology.h"
#include "core/COMutils.h"
#include "core/Globals1.h"
#include "core/classTrace.h"
#include "core/classUnits.h"
#include "model/AtomValueContext.h"
#include "model/IAtomDocument.h"
#include "model/classAtom_props_util.h"
#include "platform/DialogService.h"
#include "platform/FontFamilies.h"
#include "platform/Vb.h"
#include "text/classPtResource.h"

#include <algorithm>
#include <initializer_list>
#include <cmath>
#include <limits>

using namespace AtomProp;

namespace {

// Takes a change to one property as typed text, as a ready value or as one step up or down, and
// routes it by property id to the object's setters. Typed text is looked up in a table of rules,
// which turns lengths from the document's unit into inches before a setter sees them; values and
// steps go through switches and are passed on without conversion. The MaxiCode postal code,
// country code and class of service are not kept on this object but on a proton object found
// through its document. All three ways end alike: the result of the rule or setter decides whether
// the object is marked dirty.
const QString kClass = QStringLiteral("classAtom::");

// Guards the trace lines: PropTitle is asked for a title only when the id is one of these, and any
// other id is logged as an error text instead.
bool knownProp(int16_t n) { return (n >= 0 && n <= 52) || n == 999 || n == 1000 || n == 1001; }

void showCritical(const QString& sText)
{
    DialogService::Current().MsgBox(sText, Vb::vbCritical, AppInfo::ProgramTitle());
}

// The catalogue text, a blank and "(lo, hi)".
void showLengthMessage(const QString& sText, int lo, int hi)
{
    showCritical(sText + QStringLiteral(" (") + QString::number(lo) + QStringLiteral(", ") + QString::number(hi) +
                 QLatin1Char(')'));
}

// A whole number for a row that keeps 16 bits; out of range gives the nearest bound
// beyond what any such row accepts.
int16_t roundedInteger(double v)
{
    // Rounding comes first and the bounds are tested on the double, because converting a double
    // outside the 16-bit range to int16_t is undefined. So 40000 gives 32767 and -40000 gives
    // -32768, which the callers then judge by their own ranges.
    const double r = Vb::RoundHalfEven(v);
    if (r > std::numeric_limits<int16_t>::max())
        return std::numeric_limits<int16_t>::max();
    if (r < std::numeric_limits<int16_t>::min())
        return std::numeric_limits<int16_t>::min();
    return int16_t(r);
}


}

// Wraps PropTxtRule so that no exception reaches the properties window, and marks the object dirty
// in one place. A rule therefore has to report through its return value whether it stored
// something.
bool classAtom::PropTxtChange(int16_t nPropType, const QString& sTxt)
{
    if (g_bTraceOn)
        classTrace::Current().Log(kClass + QStringLiteral("PropTxtChange() ") +
                                  (knownProp(nPropType) ? PropTitle(nPropType) : QStringLiteral("??? error")) +
                                  QLatin1Char(' ') + sTxt);
    bool bResult = false;
    try {
        // If the rule throws, the assignment never happens and bResult is still False, which is
        // why the handler has to set it itself.
        bResult = PropTxtRule(nPropType, sTxt);
    } catch (...) {
        classTrace::Current().SysError(kClass + QStringLiteral("PropTxtChange()"));
        // What the rule stored before the error stays: the object counts as changed.
        bResult = true;
    }
    if (bResult)
        SetDirty(true);
    return bResult;
}

bool classAtom::PropTxtRule(int16_t nPropType, const QString& sTxt)
{
    // What a rule is given: the text, its length and the number it reads as.
    struct Typed {
        // The object and the text are held by reference, so a Typed must not outlive the call to
        // apply that it is built for.
        classAtom& a;
        int16_t nPropType;
        const QString& sTxt;
        qsizetype n;
        double v;
        bool bNumber;
        int16_t u;
        // Converts from the document's unit u to inches, the unit the size and position setters
        // are given: 25.4 typed in a millimetre document becomes 1.0.
        float inches(double x) const { return COMutils::ConvertUnitsValue(float(x), u, classUnits::kInches); }
        bool notANumber() const
        {
            // Names the property in the message and returns False, so that a rule can show the
            // message and refuse the value in a single return statement.
            showCritical(g_objPtResource.ID_CLS_ATOM_MUST_ENTER_VALID_PROP_FOR() + QLatin1Char(' ') + a.PropTitle(nPropType));
            return false;
        }
    };
    // Sizes, positions and counts read the number the text begins with; the others read the
    // whole text as one number (the texts use none).
    enum Read : bool { kWhole = false, kLeading = true };
    struct Rule {
        std::initializer_list<int16_t> props;
        Read read;
        // A plain function pointer, so the lambdas in the table cannot capture anything; whatever
        // a rule needs has to travel in Typed.
        bool (*apply)(const Typed& t);
    };
    // Built once, on the first call, and shared by all objects, so a rule must not keep state of
    // its own. The search stops at the first row that lists the id; a property listed in two rows
    // would only ever use the earlier one.
    static const Rule kRules[] = {
        {{kPropName}, kWhole,
         [](const Typed& t) {
             if (t.n < 1 || t.n > 40) {
                 showLengthMessage(g_objPtResource.ID_CLS_ATOM_ERROR_NUM_CHARS_MUST_BE_IN_RANGE(), 1, 40);
                 return false;
             }
             // The name before and after is compared, so a rename that leaves the old name in
             // place, or one to the same name, does not count as a change.
             const QString sOld = t.a.m_sName;
             t.a.RenameMe(t.sTxt);
             return t.a.m_sName != sOld;
         }},
        {{kPropLeft, kPropTop}, kLeading,
         [](const Typed& t) {
             if (!t.bNumber)
                 return t.notANumber();
             // Zero is accepted here, since an object may sit exactly on the left or top edge;
             // only a negative position is refused.
             if (t.v < 0) {
                 showCritical(t.nPropType == kPropLeft ? g_objPtResource.ID_CLS_ATOM_LEFT_GREATER_THAN_ZERO()
                                                       : g_objPtResource.ID_CLS_ATOM_TOP_GREATER_THAN_ZERO());
                 return false;
             }
             if (t.nPropType == kPropLeft)
                 t.a.SetLeft(t.inches(t.v));
             else
                 t.a.SetTop(t.inches(t.v));
             return true;
         }},
        {{kPropWidth, kPropHeight}, kLeading,
         [](const Typed& t) {
             if (!t.bNumber)
                 return t.notANumber();
             classAtom& a = t.a;
             const bool bLine = a.m_nType == AtomKind::Line;
             const bool bWidth = t.nPropType == kPropWidth;
             // A line may have a width or height of 0, which makes it exactly vertical or
             // horizontal; other kinds need a size above 0.
             if (!(t.v > 0 || (bLine && t.v == 0))) {
                 showCritical(bWidth ? g_objPtResource.ID_CLS_ATOM_WIDTH_GREATER_THAN_ZERO()
                                     : g_objPtResource.ID_CLS_ATOM_HEIGHT_GREATER_THAN_ZERO());
                 return false;
             }
             if (bLine && t.v == 0) {
                 bWidth ? a.SetWidth(0) : a.SetHeight(0);
                 return true;
             }
             if (a.m_nType == AtomKind::Devezor) {
                 // With rotation 1 or 3 the bars lie on their side, so the width of the box is
                 // governed by the bar height and the height of the box by the bar width.
                 const bool bTurned = a.m_nRotation == 1 || a.m_nRotation == 3;
                 if (bWidth) {
                     // The left edge stays put and the typed width only moves the right one: with
                     // the west edge at 1.0 and 2 inches typed, the box to fit runs from 1.0 to
                     // 3.0. The fitting method decides whether the value is taken.
                     const float e = a.MyWest() + t.inches(t.v);
                     return bTurned ? a.FitBarHeightToBox(a.MyWest(), a.MyNorth(), e, a.MySouth())
                                    : a.FitBarWidthToBox(a.MyWest(), a.MyNorth(), e, a.MySouth());
                 }
                 const float s = a.MyNorth() + t.inches(t.v);
                 return bTurned ? a.FitBarWidthToBox(a.MyWest(), a.MyNorth(), a.MyEast(), s)
                                : a.FitBarHeightToBox(a.MyWest(), a.MyNorth(), a.MyEast(), s);
             }
             bWidth ? a.SetWidth(t.inches(t.v)) : a.SetHeight(t.inches(t.v));
             return true;
         }},
        {{kPropPicFileName}, kWhole, [](const Typed& t) { return t.a.PicFileNameUpdate(t.sTxt, true); }},
        {{kPropPicTmpFile}, kWhole, [](const Typed& t) { return t.a.PicFileNameUpdate(t.sTxt, false); }},
        {{kPropDrawWidth}, kLeading,
         [](const Typed& t) {
             if (!t.bNumber)
                 return t.notANumber();
             // The sign is tested after rounding, so -0.2 becomes 0 and is accepted while -1 is
             // refused.
             const int16_t w = roundedInteger(t.v);
             if (w < 0) {
                 showCritical(g_objPtResource.ID_CLS_ATOM_DRAWWIDTH_GREATER_THAN_ZERO());
                 return false;
             }
             t.a.Store_nDrawWidth(w);
             return true;
         }},
        {{kPropSValue}, kWhole,
         [](const Typed& t) {
             if (t.n < 1) {
                 showCritical(g_objPtResource.ID_CLS_ATOM_ERROR_ONE_OR_MORE_CHARS_REQUIRED());
                 return false;
             }
             t.a.SetSValue(t.sTxt, false, true);
             return true;
         }},
        {{kPropSVIndexPrompt}, kLeading,
         [](const Typed& t) {
             if (t.n < 1 || !t.bNumber)
                 return t.notANumber();
             // The order is judged after rounding as well: 0.4 becomes 0 and is refused, 1.2
             // becomes 1 and is accepted.
             const int16_t nOrder = roundedInteger(t.v);
             // Its own message refuses an order below 1.
             t.a.SetSVIndexPromptChecked(nOrder, true);
             return nOrder >= 1;
         }},
        {{kPropFontName}, kWhole,
         [](const Typed& t) {
             if (t.n < 1 || t.n > 80) {
                 showLengthMessage(g_objPtResource.ID_CLS_ATOM_ERROR_NUM_CHARS_MUST_BE_IN_RANGE(), 1, 80);
                 return false;
             }
             // The length is checked first, so the font lookup never sees an empty or overlong
             // name. An unavailable font gets an information box, and the old font stays.
             if (!FontFamilies::IsAvailable(t.sTxt)) {
                 DialogService::Current().MsgBox(g_objPtResource.ID_CLS_ATOM_FONT_NOT_VALID_FOR_PRINTER(),
                                                 Vb::vbInformation, g_objPtResource.ID_CLS_ATOM_FONT_INVALID());
                 return false;
             }
             t.a.SetFontName(t.sTxt, false);
             return true;
         }},
        {{kPropBcBarWidth}, kWhole,
         [](const Typed& t) {
             if (!t.bNumber)
                 return t.notANumber();
             // 0 leaves the width as it is.
             return t.v != 0 && t.a.SetBcBarWidthChecked(false, float(t.v), true);
         }},
        {{kPropBcDensity}, kWhole,
         [](const Typed& t) {
             if (!t.bNumber)
                 return t.notANumber();
             // Density is a count per unit of length, so it is divided by the length of one unit
             // in inches instead of being converted like a length: 10 per centimetre is 10 /
             // 0.3937, about 25.4 per inch. IsProp comes first so that an object without this
             // property never reaches the setter.
             return t.a.IsProp(kPropBcDensity) &&
                    t.a.SetBcDensity(float(t.v / COMutils::ConvertUnitsValue(1, t.u, classUnits::kInches)));
         }},
        {{kPropBcBarHeight}, kWhole,
         [](const Typed& t) {
             if (!t.bNumber)
                 return t.notANumber();
             // The height is handed over in inches, and the setter's own check decides whether it
             // is accepted.
             return t.a.SetBcBarHeightChecked(t.inches(t.v), false);
         }},
        {{kPropBcRatio}, kLeading,
         [](const Typed& t) {
             if (!t.bNumber)
                 return t.notANumber();
             return t.a.SetBcRatioChecked(roundedInteger(t.v));
         }},
        {{kPropBcMaxiPostCode}, kWhole,
         [](const Typed& t) {
             const int16_t nMode = t.a.m_nBcMaxiMode;
             // Only modes 2 and 3 have a postal code here. Another mode means the row should not
             // have been offered, so it is logged as a logic error and not shown to the user.
             if (nMode != 2 && nMode != 3) {
                 classTrace::Current().LogicErr(kClass, QStringLiteral("PropTxtChange()"),
                                                QStringLiteral("kPropBcMaxiPostCode when not in mode 2 or 3"));
                 return false;
             }
             // The limit depends on the mode: 9 characters in mode 2, 6 in mode 3. The same text
             // of 8 digits passes in mode 2 and is refused in mode 3.
             const int m = nMode == 2 ? 9 : 6;
             if (t.n > m) {
                 showCritical(g_objPtResource.ID_CLS_ATOM_ERROR_NUM_DIGITS_MUST_BE_LESS_THAN_MAX() + QStringLiteral(" (") +
                              QString::number(m) + QLatin1Char(')'));
                 return false;
             }
             // Mode 2 carries a numeric postal code, mode 3 an alphanumeric one.
             if (t.n > 0 && !(nMode == 2 ? COMutils::IsAllDigits(t.sTxt) : COMutils::IsAlphaNumeric(t.sTxt))) {
                 showCritical(g_objPtResource.ID_BAS_GLOBERR_INVALID_MAXICODE_POSTALCODE());
                 return false;
             }
             return t.a.SetProtonValue(t.nPropType, t.sTxt);
         }},
        {{kPropBcMaxiCountryCode, kPropBcMaxiClassOfService}, kWhole,
         [](const Typed& t) {
             // Exactly three digits are needed and the value stays a text, so leading zeros count:
             // "1" is refused, "001" is stored as it stands.
             if (t.n != 3 || !COMutils::IsAllDigits(t.sTxt)) {
                 showCritical(g_objPtResource.ID_CLS_ATOM_PROP_MUST_BE_3_DIGITIS());
                 return false;
             }
             return t.a.SetProtonValue(t.nPropType, t.sTxt);
         }},
        {{kPropBearerBarWidth}, kWhole,
         [](const Typed& t) {
             if (!t.bNumber)
                 return t.notANumber();
             // A width of 0 is allowed; PropNumChange treats it as not yet set and fills it in
             // when a bearer bar type is chosen.
             if (t.v < 0) {
                 showCritical(g_objPtResource.ID_CLS_ATOM_BEARER_WIDTH_NOT_NEGATIVE());
                 return false;
             }
             t.a.Store_fBearerBarWidth(t.inches(t.v));
             return true;
         }},
        {{kPropPreString, kPropPreStringBC, kPropPostString, kPropPostStringBC}, kWhole,
         [](const Typed& t) {
             // Empty text is within the range and is stored, which is how a prefix or suffix is
             // removed.
             if (t.n > 255) {
                 showLengthMessage(g_objPtResource.ID_CLS_ATOM_ERROR_NUM_CHARS_MUST_BE_IN_RANGE(), 0, 255);
                 return false;
             }
             // The plain and the BC property of each pair write through the same setter, so
             // changing one of them changes what the other refers to on this object.
             if (t.nPropType == kPropPreString || t.nPropType == kPropPreStringBC)
                 t.a.Set_sPreString(t.sTxt);
             else
                 t.a.Set_sPostString(t.sTxt);
             return true;
         }},
        {{kPropSVPrompt}, kWhole,
         [](const Typed& t) {
             if (t.n >= 1 && t.n <= 100) {
                 t.a.Store_sSVPrompt(t.sTxt);
                 return true;
             }
             showLengthMessage(g_objPtResource.ID_CLS_ATOM_ERROR_LEN_PROMP_DESC(), 1, 100);
             // A long prompt is cut to its first 100 characters; an empty one leaves the old prompt.
             if (t.n > 100) {
                 // This is the one case where a message is shown and the change still counts: 150
                 // characters bring up the message, the first 100 are stored, and True marks the
                 // object dirty.
                 t.a.Store_sSVPrompt(t.sTxt.left(100));
                 return true;
             }
             return false;
         }},
    };

    for (const Rule& r : kRules) {
        if (std::find(r.props.begin(), r.props.end(), nPropType) == r.props.end())
            continue;
        double v = 0;
        // The text is read before the rule runs, even for rules that want only text. With kLeading
        // "12abc" reads as 12, with kWhole it is no number; v then stays 0, so a rule has to look
        // at bNumber before it uses v.
        const bool bNumber = r.read == kLeading ? PropsUtil::ReadLeadingNumber(sTxt, v) : PropsUtil::ReadNumber(sTxt, v);
        return r.apply(Typed{*this, nPropType, sTxt, sTxt.size(), v, bNumber, PropsUtil::DocUnits()});
    }
    // An id that no row lists is a mistake of the caller, so it goes to the trace without a
    // message, and nothing is changed.
    classTrace::Current().LogicErr(kClass, QStringLiteral("PropTxtChange()"), QString());
    return false;
}

// Stores a value that belongs to a proton of this object. It returns False when the property has
// no proton id or no proton could be had, and does not mark this object dirty itself:
// PropTxtChange does that from the result.
bool classAtom::SetProtonValue(int16_t nProperty, const QString& sTxt)
{
    int16_t nProtonID = 0;
    // A result other than 0 means that the property has no proton, and nProtonID must not be used
    // then.
    if (Globals1::fnMapPropIDToProtonID(nProperty, nProtonID) != 0)
        return false;
    classAtom* pProton = AtomProtons::FindOrAdd(AtomDocuments::Find(m_nInternalID), *this, nProtonID,
                                                   QStringLiteral("SetProton_SValue()"));
    if (!pProton)
        return false;
    pProton->SetSValue(sTxt, false, true);
    return true;
}

// Only one of the three values counts for a given property: nValue for choices, flags and whole
// numbers, lValue for colours, fValue for bar width, density and bar height. The caller must fill
// the right one, since the others are ignored without notice.
bool classAtom::PropNumChange(int16_t nPropType, int16_t nValue, int32_t lValue, float fValue)
{
    if (g_bTraceOn)
        classTrace::Current().Log(kClass + QStringLiteral("PropNumChange() ") +
                                  (knownProp(nPropType) ? PropTitle(nPropType) : QStringLiteral("??? error")) +
                                  QStringLiteral(" nValue=") + QString::number(nValue) + QStringLiteral(" lValue=") +
                                  QString::number(lValue) + QStringLiteral(" fValue=") + Vb::CStr(fValue));
    const bool b = nValue != 0;
    // Logs the property and returns False, so a case can leave the method at once. An out-of-range
    // choice thus skips both the check digit step and SetDirty at the end, and the user sees no
    // message from here.
    const auto refuse = [](const char* sConstant) {
        classTrace::Current().LogicErr(kClass, QStringLiteral("PropNumChange()"), QString::fromLatin1(sConstant));
        return false;
    };
    const auto inside = [nValue](int lo, int hi) { return nValue >= lo && nValue <= hi; };

    bool bResult = true;
    switch (nPropType) {
    case kPropRotation:
        if (!inside(0, 3))
            return refuse("kPropRotation");
        // A line cannot turn (its message is shown).
        SetRotation(nValue);
        bResult = m_nType != AtomKind::Line;
        break;
    case kPropPicStretch: Store_bPicStretch(b); break;
    // False when the link state is already the one asked for, or when the picture file is missing
    // or could not be copied; the object then stays linked.
    case kPropPicLinkFile: bResult = fnb_bPLF_mod(nValue); break;
    case kPropVisible: Store_bVisible(b); break;
    case kPropForeColor: Store_lForeColor(lValue); break;
    case kPropDrawMode:
        if (!inside(0, 15))
            return refuse("kPropDrawMode");
        Store_nDrawMode(nValue);
        break;
    case kPropDrawStyle:
        if (!inside(0, 6))
            return refuse("kPropDrawStyle");
        Store_nDrawStyle(nValue);
        break;
    case kPropFillColor: Store_lFillColor(lValue); break;
    case kPropFillStyle:
        if (!inside(0, 7))
            return refuse("kPropFillStyle");
        Store_nFillStyle(nValue);
        break;
    case kPropTxtJustify:
        if (!inside(0, 2))
            return refuse("kPropTxtJustify");
        Store_nTxtJustify(nValue);
        break;
    case kPropBcCapAlign:
        if (!inside(0, 6))
            return refuse("kPropBcCapAlign");
        Store_nBcCapAlign(nValue);
        break;
    case kPropTxtAutoSize:
        if (!inside(0, 1))
            return refuse("kPropTxtAutoSize");
        Store_nTxtAutoSize(nValue);
        break;
    case kPropBcSym:
        if (!inside(0, 27))
            return refuse("kPropBcSym");
        SetBcSym(nValue);
        break;
    // As with typed text, 0 leaves the bar width alone and the setter is not called.
    case kPropBcBarWidth: bResult = fValue != 0 && SetBcBarWidthChecked(false, fValue, true); break;
    case kPropBcDensity: bResult = IsProp(kPropBcDensity) && SetBcDensity(fValue); break;
    case kPropBcSpecifyHeight: Store_bBcSpecifyHeight(b); break;
    case kPropBcBarHeight: bResult = SetBcBarHeightChecked(fValue, false); break;
    case kPropBcCheck: Store_bBcCheck(b); break;
    case kPropBcCheckInCaption: Store_bBcCheckInCaption(b); break;
    case kPropBcRatio: bResult = SetBcRatioChecked(nValue); break;
    case kPropBcUCCEAN128: Store_bBcUCCEAN128(b); break;
    case kPropBcUCCChkDigit: Store_bBcUCCChkDigit(b); break;
    case kPropBcAppend: Store_bBcAppend(b); break;
    case kPropBcAppendPos:
        if (!inside(0, 2))
            return refuse("kPropBcAppendPos");
        Store_nBcAppendPos(nValue);
        break;
    case kPropBcStartChar:
        if (!inside(0, 4))
            return refuse("kPropBcStartChar");
        Store_nBcStartChar(nValue);
        break;
    case kPropBcStopChar:
        if (!inside(0, 4))
            return refuse("kPropBcStopChar");
        Store_nBcStopChar(nValue);
        break;
    case kPropBcShowStartStop: Store_bBcShowStartStop(b); break;
    // The 2D setters show their own range messages.
    case kProp2DCols:
        // The setter's outcome is read back from the field: a refused number leaves the field
        // different from nValue, which gives False. Choosing the number already held gives True.
        Set2DCols(nValue);
        bResult = m_n2Dcols == nValue;
        break;
    case kProp2DRows:
        Set2DRows(nValue);
        bResult = m_n2DRows == nValue;
        break;
    case kProp2DErrLvl:
        Set2DErrLvl(nValue);
        bResult = m_n2DErrLvl == nValue;
        break;
    case kProp2DTruncate: Store_b2DTruncate(b); break;
    case kPropBcMaxiMode:
        // MaxiCode modes 2 to 6.
        if (!inside(2, 6))
            return refuse("kPropBcMaxiMode");
        Store_nBcMaxiMode(nValue);
        break;
    case kPropBearerBarType:
        if (!inside(0, 2))
            return refuse("");
        Store_nBearerBarType(nValue);
        // A bearer bar of width 0 would not be seen, so choosing a type of 1 or more gives it
        // twice the bar width: bars of 0.013 get 0.026. A width that is already set is kept.
        if (GetBearerBarWidth() == 0 && nValue >= 1)
            Store_fBearerBarWidth(2 * GetBcBarWidth());
        break;
    case kPropBcCheckDigitType:
        if (!inside(0, 1))
            return refuse("kPropBcCheckDigitType");
        Store_nBcCheckDigitType(nValue);
        break;
    default:
        return refuse("");
    }
    if (bResult) {
        // Code 39, Interleaved 2 of 5, ITF 14 and UCC/EAN 128 show a check digit in the
        // caption only while one is added: switching it off switches that off too.
        const int16_t s = m_nBcSym;
        // Only these three properties can take away the check digit that the caption shows.
        // Symbologies 0, 1, 11 and 26 depend on m_bBcCheck, 25 on m_bBcUCCChkDigit: switching
        // kPropBcCheck off with symbology 1 clears the caption flag, with symbology 25 it matters
        // only whether the UCC digit is off.
        if ((nPropType == kPropBcCheck || nPropType == kPropBcUCCChkDigit || nPropType == kPropBcSym) &&
            m_nType == AtomKind::Devezor && m_bBcCheckInCaption &&
            (((s == 0 || s == 1 || s == 11 || s == 26) && !m_bBcCheck) || (s == 25 && !m_bBcUCCChkDigit)))
            Store_bBcCheckInCaption(false);
        SetDirty(true);
    }
    return bResult;
}

// Works in two passes: the first switch picks the size of the step, the second applies it with its
// sign and its lower limit. A property added to only one of them would either step by 0 or be
// logged as an error.
bool classAtom::PropChangeSpin(int16_t nPropType, int16_t bStepUp)
{
    if (g_bTraceOn)
        classTrace::Current().Log(kClass + QStringLiteral("PropChangeSpin() ") +
                                  (knownProp(nPropType) ? PropTitle(nPropType) : QStringLiteral("??? error")) +
                                  QStringLiteral(" bStepUp=") + QString::number(bStepUp));
    const bool bUp = bStepUp != 0;
    float s = 0;
    switch (nPropType) {
    case kPropLeft:
    case kPropTop:
    case kPropWidth:
    // One step is one grid division of an inch: 16 divisions give 0.0625. GridDivisions never
    // returns 0, so the division holds.
    case kPropHeight: s = 1.0f / float(PropsUtil::GridDivisions(AtomDocuments::Find(m_nInternalID))); break;
    // UPC and EAN bar widths move in whole steps of 1, other bar widths by 0.001.
    case kPropBcBarWidth: s = (m_nType == AtomKind::Devezor && AtomSym::IsUpcEanFamily(m_nBcSym)) ? 1.0f : 0.001f; break;
    case kPropBcDensity: s = 1.0f; break;
    case kPropBcBarHeight: s = 0.1f; break;
    case kPropBearerBarWidth: s = 0.01f; break;
    // The line width and the ratio are whole numbers and step by 1 further down without using s.
    default: break;
    }
    const float d = bUp ? s : -s;
    const bool bTurned = m_nRotation == 1 || m_nRotation == 3;
    bool bChanged = false;

    switch (nPropType) {
    case kPropLeft:
        // Down is allowed only while more than one step is left, so the position stays above 0:
        // with a step of 0.0625, 0.1 goes to 0.0375, but 0.0625 stays. The other three sizes and
        // positions follow the same rule.
        if (bUp || GetLeft() > s) {
            SetLeft(GetLeft() + d);
            bChanged = true;
        }
        break;
    case kPropTop:
        if (bUp || GetTop() > s) {
            SetTop(GetTop() + d);
            bChanged = true;
        }
        break;
    case kPropWidth:
        if (bUp || GetWidth() > s) {
            if (m_nType == AtomKind::Devezor) {
                // As with a typed width, only the right edge moves, and a turned bar code takes
                // the change in its bar height.
                bChanged = bTurned ? FitBarHeightToBox(MyWest(), MyNorth(), MyEast() + d, MySouth())
                                   : FitBarWidthToBox(MyWest(), MyNorth(), MyEast() + d, MySouth());
            } else {
                SetWidth(GetWidth() + d);
                bChanged = true;
            }
        }
        break;
    case kPropHeight:
        if (bUp || GetHeight() > s) {
            if (m_nType == AtomKind::Devezor) {
                bChanged = bTurned ? FitBarWidthToBox(MyWest(), MyNorth(), MyEast(), MySouth() + d)
                                   : FitBarHeightToBox(MyWest(), MyNorth(), MyEast(), MySouth() + d);
            } else {
                SetHeight(GetHeight() + d);
                bChanged = true;
            }
        }
        break;
    case kPropDrawWidth:
        // The limits are tested before the step, so the sum always fits 16 bits. Spinning down
        // stops at 1, although 0 can be typed.
        if ((bUp && m_nDrawWidth < std::numeric_limits<int16_t>::max()) || (!bUp && m_nDrawWidth > 1)) {
            Store_nDrawWidth(int16_t(m_nDrawWidth + (bUp ? 1 : -1)));
            bChanged = true;
        }
        break;
    case kPropBcBarWidth: {
        const float fOld = GetBcBarWidth();
        // With True as its first argument the setter takes d as a step, not as a new width. Its
        // True is not enough here: a width that ends where it began must not count as a change.
        bChanged = SetBcBarWidthChecked(true, d, true) && GetBcBarWidth() != fOld;
        break;
    }
    case kPropBcDensity:
        bChanged = IsProp(kPropBcDensity) && SetBcDensity(GetBcDensity() + d);
        break;
    case kPropBcBarHeight: bChanged = SetBcBarHeightChecked(GetBcBarHeight() + d, false); break;
    // No limit is tested here; the setter checks the new ratio and its result decides.
    case kPropBcRatio: bChanged = SetBcRatioChecked(int16_t(m_nBcRatio + (bUp ? 1 : -1))); break;
    case kPropBearerBarWidth:
        // A bearer bar is never narrower than nothing.
        if (bUp || PropsUtil::InRange(GetBearerBarWidth(), s, std::numeric_limits<float>::max())) {
            Store_fBearerBarWidth(std::max(0.0f, GetBearerBarWidth() + d));
            bChanged = true;
        }
        break;
    default:
        classTrace::Current().LogicErr(kClass, QStringLiteral("PropChangeSpin()"), QString());
        break;
    }
    if (bChanged)
        SetDirty(true);
    return bChanged;
}
