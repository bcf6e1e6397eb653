// The properties-window rows of a label object: which rows apply, their
// titles, and the texts the rows show for the object's values.

#include "model/classAtom.h"

#include "core/AtomSymbology.h"
#include "core/COMutils.h"
#include "core/Globals1.h"
#include "core/classTrace.h"
#include "core/classUnits.h"
#include "model/classAtom_props_util.h"
#include "platform/Vb.h"
#include "text/classPtResource.h"

#include <initializer_list>

using namespace AtomProp;

namespace {

bool oneOf(int16_t n, std::initializer_list<int16_t> list)
{
    for (int16_t v : list)
        if (v == n)
            return true;
    return false;
}

bool between(int16_t n, int16_t lo, int16_t hi) { return n >= lo && n <= hi; }

const QString kErrorTitle = QStringLiteral("??? error");

}

bool classAtom::IsProp(int16_t nPropType) const
{
    const int16_t k = m_nType;
    const int16_t s = m_nBcSym;
    using namespace AtomSym;
    const bool bc = k == AtomKind::Devezor;
    const bool shape = between(k, AtomKind::Line, AtomKind::Ellipse);
    const bool filled = between(k, AtomKind::Rectangle, AtomKind::Ellipse);
    const bool text = k == AtomKind::Text;
    switch (nPropType) {
    case kPropName:
    case kPropLeft:
    case kPropTop:
    case kPropWidth:
    case kPropHeight:
    case kPropVisible:
        return true;
    case kPropRotation:
        return k != AtomKind::Line;
    case kPropPicFileName:
    case kPropPicStretch:
    case kPropPicLinkFile:
        return k == AtomKind::Picture;
    case kPropForeColor:
        return shape || bc;
    case kPropDrawMode:
    case kPropDrawStyle:
    case kPropDrawWidth:
        return shape;
    case kPropFillColor:
        return filled || bc;
    case kPropFillStyle:
        return filled;
    case kPropSValue:
    case kPropPreString:
    case kPropPostString:
        return text || bc;
    case kPropSVIndexPrompt:
        return (text || bc) && m_nSVType == AtomSource::Prompt;
    case kPropTxtJustify:
    case kPropTxtAutoSize:
        return text;
    case kPropBcCapAlign:
        return bc && (between(s, kCode39Ext, kCode128) || s == kCode39 || between(s, kRss14, kRssExpanded) ||
                       between(s, kRss14Stacked, kItf14));
    case kPropFontName:
        return text || (bc && IfBCHasCaption());
    case kPropBcSym:
        return bc;
    case kPropBcBarWidth:
        return bc && s != kPostnet && s != kMaxiCode;
    case kPropBcDensity:
        return bc && (between(s, kCode39Ext, kCode93) || s == kCode128 || s == kCode39 || between(s, kCode128A, kItf14));
    case kPropBcSpecifyHeight:
        return bc && IsUpcEanFamily(s);
    case kPropBcBarHeight:
        return bc && s != kPostnet && s != kMaxiCode && s != kDataMatrix && (!IsUpcEanFamily(s) || m_bBcSpecifyHeight);
    case kPropBcCheck:
    case kPropBcRatio:
        return bc && (between(s, kCode39Ext, kMsi) || s == kCode39 || s == kItf14);
    case kPropBcCheckInCaption:
        return bc && (between(s, kCode39Ext, kMsi) || s == kCode39 || s == kUccEan128 || s == kItf14);
    case kPropBcUCCEAN128:
        return bc && (s == kCode128 || between(s, kCode128A, kCode128C));
    case kPropBcUCCChkDigit:
        return bc && IsCode128Family(s);
    case kPropBcAppend:
        return bc && (oneOf(s, {kCodabar, kCode93}) || IsCode39(s) || IsCode128Family(s));
    case kPropBcAppendPos:
    case kPropBcStartChar:
    case kPropBcStopChar:
    case kPropBcCheckDigitType:
        return bc && s == kCodabar;
    case kPropBcShowStartStop:
        return bc && (s == kCodabar || IsCode39(s));
    case kProp2DCols:
    case kProp2DRows:
        return bc && IsPdf417Family(s);
    case kProp2DErrLvl:
    case kProp2DTruncate:
        return bc && s == kPdf417;
    case kPropBcMaxiMode:
        return bc && s == kMaxiCode;
    case kPropBcMaxiPostCode:
    case kPropBcMaxiCountryCode:
    case kPropBcMaxiClassOfService:
        return bc && s == kMaxiCode && (m_nBcMaxiMode == 2 || m_nBcMaxiMode == 3);
    case kPropBearerBarType:
    case kPropBearerBarWidth:
        return bc && (s == kI2of5 || s == kItf14);
    default:
        return false;
    }
}

QString classAtom::PropTitle(int16_t nPropType) const
{
    const bool line = m_nType == AtomKind::Line;
    const bool bc = m_nType == AtomKind::Devezor;
    const bool text = m_nType == AtomKind::Text;
    switch (nPropType) {
    case kPropName: return QStringLiteral("Object Name");
    case kPropLeft: return line ? Globals1::fnbPropTitleX1() : QStringLiteral("Left");
    case kPropTop: return line ? Globals1::fnbPropTitleY1() : QStringLiteral("Top");
    case kPropWidth: return line ? Globals1::fnbPropTitleX2() : QStringLiteral("Width");
    case kPropHeight: return line ? Globals1::fnbPropTitleY2() : QStringLiteral("Height");
    case kPropRotation: return g_objPtResource.ID_CLS_ATOM_PROP_ROTATION();
    case kPropPicFileName: return QStringLiteral("Picture File");
    case kPropPicStretch: return QStringLiteral("Stretch To Fit");
    case kPropPicLinkFile: return QStringLiteral("Link To File");
    case kPropVisible: return QStringLiteral("Display On Print");
    case kPropForeColor: return QStringLiteral("Fore Color");
    case kPropDrawMode: return QStringLiteral("Draw Mode");
    case kPropDrawStyle: return QStringLiteral("Draw Style");
    case kPropDrawWidth: return g_objPtResource.ID_CLS_ATOM_DRAW_WIDTH();
    case kPropFillColor: return bc ? QStringLiteral("Back Color") : QStringLiteral("Fill Color");
    case kPropFillStyle: return QStringLiteral("Fill Style");
    case kPropSValue:
        if (text)
            return g_objPtResource.ID_CLS_ATOM_TEXT_VALUE();
        return bc ? g_objPtResource.ID_CLS_ATOM_DEVEZOR_VALUE() : QStringLiteral("Value");
    case kPropSVIndexPrompt:
    case kPropSVIndexPromptBC: return g_objPtResource.ID_CLS_ATOM_PROP_PROMPT_ORDER();
    case kPropTxtJustify: return QStringLiteral("Justification");
    case kPropBcCapAlign: return QStringLiteral("Align");
    case kPropFontName: return QStringLiteral("Font");
    case kPropTxtAutoSize: return QStringLiteral("Auto Size");
    case kPropBcSym: return QStringLiteral("Symbology");
    case kPropBcBarWidth:
        return bc && AtomSym::IsUpcEanFamily(m_nBcSym) ? QStringLiteral("% of Nominal") : QStringLiteral("Bar Width");
    case kPropBcDensity:
        return g_objPtResource.ID_CLS_ATOM_PROP_CHARS_PER() + QLatin1Char(' ') +
               classUnits::UnitsText(PropsUtil::DocUnits()).left(4);
    case kPropBcSpecifyHeight: return QStringLiteral("Specify Bar Height");
    case kPropBcBarHeight: return QStringLiteral("Bar Height");
    case kPropBcCheck: return m_nBcSym == AtomSym::kMsi ? QStringLiteral("2 Check Digits") : QStringLiteral("Check Digit");
    case kPropBcCheckInCaption: return QStringLiteral("Show in Caption");
    case kPropBcRatio: return QStringLiteral("Ratio");
    case kPropBcUCCEAN128: return QStringLiteral("UCC/EAN-128");
    case kPropBcUCCChkDigit: return QStringLiteral("Mod10 Chk Digit");
    case kPropBcAppend: return QStringLiteral("Append");
    case kPropBcAppendPos: return QStringLiteral("Append Position");
    case kPropBcStartChar: return QStringLiteral("Start Character");
    case kPropBcStopChar: return QStringLiteral("Stop Character");
    case kPropBcShowStartStop: return QStringLiteral("Show Start/Stop");
    case kProp2DCols: return QStringLiteral("Columns");
    case kProp2DRows: return QStringLiteral("Rows");
    case kProp2DErrLvl: return QStringLiteral("Error Correction Level");
    case kProp2DTruncate: return g_objPtResource.ID_CLS_ATOM_PROP_TRUNCATE();
    case kPropBcMaxiMode: return g_objPtResource.ID_CLS_ATOM_PROP_MODE();
    case kPropBcMaxiPostCode: return g_objPtResource.ID_CLS_ATOM_PROP_POSTAL_CODE();
    case kPropBcMaxiCountryCode: return g_objPtResource.ID_CLS_ATOM_PROP_COUNTRY_CODE();
    case kPropBcMaxiClassOfService: return g_objPtResource.ID_CLS_ATOM_PROP_CLASS_OF_SERVICE();
    case kPropBearerBarType: return QStringLiteral("Bearer Bars");
    case kPropBearerBarWidth: return QStringLiteral("Bearer Bar Width");
    case kPropPreString:
    case kPropPreStringBC:
        if (text)
            return QStringLiteral("Prefix Text Value");
        return bc ? QStringLiteral("Prefix BC Value") : QStringLiteral("Prefix Value");
    case kPropPostString:
    case kPropPostStringBC:
        if (text)
            return QStringLiteral("Suffix Text Value");
        return bc ? QStringLiteral("Suffix BC Value") : QStringLiteral("Suffix Value");
    case kPropSValueBC: return g_objPtResource.ID_CLS_ATOM_DEVEZOR_VALUE();
    case kPropBcCheckDigitType: return kErrorTitle;
    case kPropSVPrompt: return g_objPtResource.ID_CLS_ATOM_PROP_PROMPT();
    case kPropPicTmpFile: return QStringLiteral("Temp Picture File");
    default:
        classTrace::Current().LogicErr(QStringLiteral("classAtom::"), QStringLiteral("PropTitle()"), QString());
        return kErrorTitle;
    }
}

bool classAtom::IsPropertyARealNumber(int16_t nPropType)
{
    // Every row that carries a length, percentage, density or ratio is read
    // and shown with the language scheme's decimal separator.
    return oneOf(nPropType, {kPropLeft, kPropTop, kPropWidth, kPropHeight, kPropBcBarWidth, kPropBcDensity,
                             kPropBcBarHeight, kPropBcRatio, kPropBearerBarWidth});
}

QString classAtom::GetSValueForPropertiesForm(int16_t nProperty, IAtomDocument* theBucket)
{
    if (between(nProperty, kPropBcMaxiPostCode, kPropBcMaxiClassOfService)) {
        const int16_t t = GetProton_SVType(nProperty, theBucket);
        if (t != 0)
            return Globals1::fnbSVTypeStr(t);
        int16_t nError = 0;
        return GetProton_SValue(nProperty, true, AtomTarget::Screen, theBucket, nError);
    }
    if (Is_SubS_Member())
        return fnSubSCellText();
    if (m_nSVType != AtomSource::Static)
        return Globals1::fnbSVTypeStr(m_nSVType);
    return m_sSValue;
}

QString classAtom::GetPicFNameForPropertiesForm() const
{
    if (m_nSVType != AtomSource::Static)
        return Globals1::fnbSVTypeStr(m_nSVType);
    return m_sPicFileName;
}

QString classAtom::GetPropValueText(int16_t nPropType, IAtomDocument* theBucket)
{
    const int16_t u = PropsUtil::DocUnits();
    const auto length = [u](float fInches) {
        return PropsUtil::RowNumberText(COMutils::ConvertUnitsValue(fInches, classUnits::kInches, u));
    };
    const auto number = [](int32_t n) { return QString::number(n); };
    switch (nPropType) {
    case kPropName: return m_sName;
    case kPropLeft: return length(m_fLeft);
    case kPropTop: return length(m_fTop);
    case kPropWidth: return length(m_fWidth);
    case kPropHeight: return length(m_fHeight);
    case kPropRotation: return number(m_nRotation);
    case kPropPicFileName: return GetPicFNameForPropertiesForm();
    case kPropPicStretch: return Vb::CStr(m_bPicStretch);
    case kPropPicLinkFile: return Vb::CStr(m_bPicLinkFile);
    case kPropVisible: return Vb::CStr(m_bVisible);
    case kPropForeColor: return number(m_lForeColor);
    case kPropDrawMode: return number(m_nDrawMode);
    case kPropDrawStyle: return number(m_nDrawStyle);
    case kPropDrawWidth: return number(m_nDrawWidth);
    case kPropFillColor: return number(m_lFillColor);
    case kPropFillStyle: return number(m_nFillStyle);
    case kPropSValue:
    case kPropSValueBC:
    case kPropBcMaxiPostCode:
    case kPropBcMaxiCountryCode:
    case kPropBcMaxiClassOfService: return GetSValueForPropertiesForm(nPropType, theBucket);
    case kPropSVIndexPrompt:
    case kPropSVIndexPromptBC: return number(m_nSVIndexPrompt);
    case kPropTxtJustify: return number(m_nTxtJustify);
    case kPropBcCapAlign: return number(m_nBcCapAlign);
    case kPropFontName: return m_sFontName;
    case kPropTxtAutoSize: return number(m_nTxtAutoSize);
    case kPropBcSym: return number(m_nBcSym);
    case kPropBcBarWidth:
        if (m_nType == AtomKind::Devezor && AtomSym::IsUpcEanFamily(m_nBcSym))
            return PropsUtil::RowNumberText(m_fBcBarWidth_Percent);
        return length(m_fBcBarWidth);
    case kPropBcDensity:
        return PropsUtil::RowNumberText(GetBcDensity() /
                                        COMutils::ConvertUnitsValue(1, classUnits::kInches, u));
    case kPropBcSpecifyHeight: return Vb::CStr(m_bBcSpecifyHeight);
    case kPropBcBarHeight: return length(GetBcBarHeight());
    case kPropBcCheck: return Vb::CStr(m_bBcCheck);
    case kPropBcCheckInCaption: return Vb::CStr(m_bBcCheckInCaption);
    case kPropBcRatio:
        return PropsUtil::ToSchemeText(QString::number(m_nBcRatio / 10.0, 'f', 1));
    case kPropBcUCCEAN128: return Vb::CStr(m_bBcUCCEAN128);
    case kPropBcUCCChkDigit: return Vb::CStr(m_bBcUCCChkDigit);
    case kPropBcAppend: return Vb::CStr(m_bBcAppend);
    case kPropBcAppendPos: return number(m_nBcAppendPos);
    case kPropBcStartChar: return number(m_nBcStartChar);
    case kPropBcStopChar: return number(m_nBcStopChar);
    case kPropBcShowStartStop: return Vb::CStr(m_bBcShowStartStop);
    case kProp2DCols: return number(m_n2Dcols);
    case kProp2DRows: return number(m_n2DRows);
    case kProp2DErrLvl: return number(m_n2DErrLvl);
    case kProp2DTruncate: return Vb::CStr(m_b2DTruncate);
    case kPropBcMaxiMode: return number(m_nBcMaxiMode);
    case kPropBearerBarType: return number(m_nBearerBarType);
    case kPropBearerBarWidth: return length(m_fBearerBarWidth);
    case kPropPreString:
    case kPropPreStringBC: return m_sPreString;
    case kPropPostString:
    case kPropPostStringBC: return m_sPostString;
    case kPropBcCheckDigitType: return number(m_nBcCheckDigitType);
    case kPropSVPrompt: return m_sSVPrompt;
    case kPropPicTmpFile: return m_sPicTmpFile;
    default: return QString();
    }
}
