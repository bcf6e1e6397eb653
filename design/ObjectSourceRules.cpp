#include "design/ObjectSourceRules.h"

#include "core/AppState.h"
#include "core/AtomSymbology.h"
#include "core/Globals1.h"
#include "core/ProgramObjects.h"
#include "core/WindowServices.h"
#include "core/classTrace.h"
#include "core/classNumberSystem.h"
#include "core/classSerialCalculator.h"
#include "core/mod_Chars.h"
#include "core/mod_Localization.h"
#include "design/classUndo.h"
#include "model/AtomColEdits.h"
#include "model/classAtom.h"
#include "model/classAtomCol.h"
#include "platform/Vb.h"
#include "text/classPtResource.h"

#include <QFileInfo>
#include <QRegularExpression>
#include <algorithm>
#include <cmath>
#include <functional>

namespace ObjectSourceRules {

namespace {
const classPtResource& R = g_objPtResource;
const QString kCrLf2 = QStringLiteral("\r\n\r\n");

bool isTextOrBarcode(const classAtom& a) { return a.GetType() == AtomKind::Text || a.GetType() == AtomKind::Devezor; }

// Undo kinds of the properties the dialog writes through the property-change path.
int16_t undoKindOf(int16_t nProp)
{
    switch (nProp) {
    case AtomProp::kPropPicStretch: return 11;   // Stretch to Fit
    case AtomProp::kPropPicLinkFile: return 12;  // Link to File
    default: return 37;                          // Object Source
    }
}

void undoSnapshot(int16_t nProp)
{
    if (g_bPlivant)
        return;
    if (classUndo* undo = CurrentDocument::UndoStack())
        undo->Snapshot(undoKindOf(nProp));
}

QString numText(double d, const char* sPattern) { return Vb::Format(d, QString::fromLatin1(sPattern)); }
}

QStringList PageRow::frames() const
{
    QStringList l;
    for (const Page& p : pages)
        l << p.sFrame;
    return l;
}

QString DisplayName(const classAtom& a) { return a.GetName(true); }

bool IsLastSubstring(const classAtom& a, const AtomList& atoms)
{
    for (const classAtom* p : atoms)
        if (p && p->GetParent() == a.GetParent() && p->GetSubSMode() > a.GetSubSMode())
            return false;
    return true;
}

PageRow BuildPageRow(const classAtom& a, int16_t nSrcType, const AtomList& atoms, bool bMaskFileExists,
                     int nSelectedColumns)
{
    PageRow row;
    const int16_t nType = a.GetType();
    int32_t lHelp = kHelpOther;
    if (nType == AtomKind::Devezor) {
        lHelp = kHelpBarcode;
        row.bShowFormatNew = true;
        row.bShowPattern = a.GetBcSym() == AtomSym::kUccEan128 && bMaskFileExists;
    } else if (nType == AtomKind::Picture) {
        lHelp = kHelpPicture;
    }
    auto add = [&row](const QString& f, const QString& i, const QString& c, int32_t h) {
        row.pages << Page{f, i, c, h};
    };
    add(QStringLiteral("fraTypes"), R.ID_FRMOBJECTSOURCE_String2(),
        u'\'' + DisplayName(a) + QStringLiteral("' - ") + R.ID_FRMOBJECTSOURCE_String3(), lHelp);

    switch (nSrcType) {
    case AtomSource::Static:
        if (nType == AtomKind::Picture)
            add(QStringLiteral("fraPicObjStatic"), R.ID_FRMOBJECTSOURCE_String4(), R.ID_FRMOBJECTSOURCE_String5(), lHelp);
        else
            add(QStringLiteral("fraStatic"), R.ID_FRMOBJECTSOURCE_String6(), R.ID_FRMOBJECTSOURCE_String5(), lHelp);
        break;
    case AtomSource::SerialNumeric:
        add(QStringLiteral("fraSerialNumeric"), R.ID_FRMOBJECTSOURCE_String7(), R.ID_FRMOBJECTSOURCE_String8(), lHelp);
        break;
    case AtomSource::SerialAlpha:
        add(QStringLiteral("fraSerialAlpha"), R.ID_FRMOBJECTSOURCE_String9(), R.ID_FRMOBJECTSOURCE_String8(), lHelp);
        break;
    case AtomSource::UserList:
        add(QStringLiteral("fraSerialUserDefList"), R.ID_FRMOBJECTSOURCE_String10(), R.ID_FRMOBJECTSOURCE_String8(),
            lHelp);
        break;
    case AtomSource::BoundObject:
        add(QStringLiteral("fraBindToOther"), R.ID_FRMOBJECTSOURCE_String11(), R.ID_FRMOBJECTSOURCE_String12(), lHelp);
        break;
    case AtomSource::ExternalData:
        row.bShowEDSsetup = true;
        add(QStringLiteral("fraEDS"),
            nSelectedColumns == 0 ? R.ID_FRMOBJECTSOURCE_String13() : R.ID_FRMOBJECTSOURCE_String14(),
            R.ID_FRM_MAPPINGS_OBJ_TO_COL_MAPPINGS(), lHelp);
        break;
    case AtomSource::Prompt:
        add(QStringLiteral("fraPrompt"), R.ID_FRMOBJECTSOURCE_String15(), R.ID_FRMOBJECTSOURCE_String17(), lHelp);
        break;
    case AtomSource::PromptUserList:
        add(QStringLiteral("fraPrompt"), R.ID_FRMOBJECTSOURCE_String16(), R.ID_FRMOBJECTSOURCE_String17(), lHelp);
        break;
    case AtomSource::DateTime:
        add(QStringLiteral("fraDT"), R.ID_FRMOBJECTSOURCE_String18(), R.ID_FRMOBJECTSOURCE_String19(), lHelp);
        break;
    default:
        break;   // 9, the label number: no source page
    }

    if (nType == AtomKind::Picture)
        add(QStringLiteral("fraPicObjSize"), R.ID_FRMOBJECTSOURCE_String20(), R.ID_frmPicSource_Sizing(), kHelpPicture);

    if (a.Is_SubS_Member()) {
        if (nType == AtomKind::Text)
            add(QStringLiteral("fraSubText"), R.ID_FRMOBJECTSOURCE_String21(), R.ID_FRM_TXTDEF_SUBSTRING_DETAILS(),
                kHelpSubstring);
        else
            add(QStringLiteral("fraSubBC"), R.ID_FRMOBJECTSOURCE_String22(), R.ID_FRM_TXTDEF_SUBSTRING_DETAILS(),
                kHelpSubstring);
    }

    if (nType == AtomKind::Devezor) {
        if (!a.Is_SubS_Member()) {
            row.bPrefixEnabled = row.bSuffixEnabled = true;
        } else {
            row.bPrefixEnabled = a.Is_SubS_Parent();
            row.bSuffixEnabled = IsLastSubstring(a, atoms);
        }
    }

    // Options: 0, 2 and 4 are always offered.
    row.optEnabled.fill(true);
    if (nType == AtomKind::Picture) {
        for (int i : {1, 3, 5, 6, 7, 8, 9})
            row.optEnabled[size_t(i)] = false;
    } else {
        row.optEnabled[9] = nType == AtomKind::Text;
        row.bClearOpt9 = nType != AtomKind::Text;
        if (nType > AtomKind::Picture)
            for (int i : {1, 6, 7, 3, 5})
                row.optEnabled[size_t(i)] = false;
    }

    if (nType != AtomKind::Picture && nSrcType != AtomSource::DateTime && nSrcType != AtomSource::SerialAlpha &&
        nSrcType >= 0 && nSrcType <= 9) {
        row.sFormatInstruction = (a.Is_SubS_Member() ? R.ID_FRM_FORMAT_ENTER_STRING_FOR_SUBSTRING()
                                                     : R.ID_FRM_FORMAT_ENTER_STRING_FOR_OBJECT()) +
                                 QStringLiteral(" '") + a.GetName() + u'\'';
        add(QStringLiteral("fraFormat"), row.sFormatInstruction, R.ID_frmFormat_tabContainer_0(), kHelpFormat);
    }
    if (nType != AtomKind::Picture && (nSrcType == 2 || nSrcType == 4 || nSrcType == 5 || nSrcType == 7 ||
                                       nSrcType == 8 || nSrcType == 9))
        add(QStringLiteral("fraPlaceholder"), R.ID_frmFormat_lblFYI(), R.ID_frmFormat_tabContainer_1(), kHelpFormat);
    return row;
}

QString FormatValidationMessage(const classAtom& a, const QString& sContext)
{
    QString s = R.ID_FRM_TXTDEF_VALIDATION_ERROR() + QStringLiteral(" '") + DisplayName(a) + QStringLiteral("'.") +
                kCrLf2;
    if (!sContext.isEmpty())
        s += sContext + kCrLf2;
    return s;
}

QList<TreeNode> BuildTree(const AtomList& atoms, int16_t& nCurID)
{
    QList<TreeNode> tree;
    auto imageOf = [](int16_t nType) {
        return nType == AtomKind::Picture ? QStringLiteral("key_picture")
               : nType == AtomKind::Devezor ? QStringLiteral("key_devezor")
                                            : QStringLiteral("key_text");
    };
    for (const classAtom* o : atoms) {
        if (!o)
            continue;
        const bool bTop = o->GetType() == AtomKind::Picture || (isTextOrBarcode(*o) && o->Is_OldestAncestor());
        if (!bTop)
            continue;
        TreeNode n{o->GetAtomID(), QStringLiteral("key_") + QString::number(o->GetAtomID()), o->GetName(),
                   imageOf(o->GetType()), false, {}};
        if (nCurID == -1) {
            n.bSelected = true;
            nCurID = o->GetAtomID();
        } else {
            n.bSelected = o->GetAtomID() == nCurID;
        }
        if (o->GetType() != AtomKind::Picture && o->Is_SubS_Parent()) {
            for (const classAtom* k : atoms) {
                if (k && k->Is_SubS_Kid() && k->GetName() != o->GetName() && k->GetParent() == o->GetParent())
                    n.kids << TreeNode{k->GetAtomID(), QStringLiteral("key_") + QString::number(k->GetAtomID()),
                                       k->GetName(), n.sImage, k->GetAtomID() == nCurID, {}};
            }
            std::sort(n.kids.begin(), n.kids.end(),
                      [](const TreeNode& x, const TreeNode& y) { return x.sText < y.sText; });
        }
        tree << n;
    }
    return tree;
}

QStringList BindableNames(const classAtom& a, const AtomList& atoms)
{
    QStringList names;
    for (const classAtom* o : atoms) {
        if (!o || !isTextOrBarcode(*o) || o->GetSVType() == AtomSource::BoundObject || o->GetName() == a.GetName())
            continue;
        if (a.Is_SubS_Member() && o->GetParent() == a.GetParent())
            continue;
        names << o->GetName();
    }
    return names;
}

ObjSrcValues LoadValues(const classAtom& a, int16_t nSrcType)
{
    ObjSrcValues v;
    v.nSrcType = nSrcType;
    v.sValue = a.GetSValue();
    v.sPicFile = a.GetPicFileName();
    v.bPicLink = a.GetPicLinkFile();
    v.bPicStretch = a.GetPicStretch();
    v.bDecDecrement = a.GetSerialDecimalDirection() != 0;
    v.sDecStep = numText(a.GetSerialDecimalStep(), "#################0");
    v.sDecSeed = numText(a.GetSerialDecimalSeed(), "#################0");
    v.sDecEvery = numText(a.GetSerialDecimalEvery(), "##################");
    v.bDecSaveSeed = a.IfSerialDecimalSaveSeed();
    v.sDecRollover = a.GetSerialDecimalRollover();
    v.bDecRollover = a.IfSerialDecimalRollover();
    v.sDecReset = a.GetSerialDecimalReset();
    v.bDecReset = a.IfSerialDecimalReset();
    v.bAlphaDecrement = a.GetSerialAlphaDirection() != 0;
    v.sAlphaStep = numText(a.GetSerialAlphaStep(), "#################0");
    v.sAlphaEvery = numText(a.GetSerialAlphaEvery(), "##################");
    v.sAlphaSeed = a.ConvertDecimalNumToAlphaNumStr(a.GetSerialAlphaSeed());
    v.sAlphaRollover = a.ConvertDecimalNumToAlphaNumStr(a.GetSerialAlphaRollover());
    v.sAlphaReset = a.ConvertDecimalNumToAlphaNumStr(a.GetSerialAlphaReset());
    v.bAlphaSaveSeed = a.IfSerialAlphaSaveSeed();
    v.bAlphaRollover = a.IfSerialAlphaRollover();
    v.bAlphaReset = a.IfSerialAlphaReset();
    v.sPickList = a.GetPickListID();
    v.sLoopStep = numText(a.GetLoopThruPickListStep(), "#################0");
    v.sLoopEvery = numText(a.GetLoopThruPickListEvery(), "##################");
    v.nDateType = a.GetDTVal();
    v.nDateFormat = a.GetDT4Mat_D();
    v.nTimeFormat = a.GetDT4Mat_T();
    v.sOffYrs = QString::number(a.GetDTOffsetYrs());
    v.sOffMns = QString::number(a.GetDTOffsetMns());
    v.sOffDays = QString::number(a.GetDTOffsetDays());
    v.sColumn = a.GetDbTableDotField();
    v.sBind = a.GetOOName();
    v.sPrompt = a.GetSVPrompt();
    v.lPromptColor = a.GetPromptColor();
    v.nPromptFrequency = a.PromptFrequency();
    v.sPromptList = a.GetPickListID();
    v.bIgPrevBlk = a.bGetSubSTxIgPrevBlk();
    v.bIncBefore = a.bGetSubSTxIncBefore();
    v.bIncAfter = a.bGetSubSTxIncAfter();
    v.nIncBefore = a.nGetSubSTxIncBefore();
    v.nIncAfter = a.nGetSubSTxIncAfter();
    v.bSSinCaption = a.bGetSubSBCIncInCap();
    v.bSSinBCValue = a.bGetSubSBCIncInBCV();
    v.sPlaceholder = a.GetSPlaceHld();
    return v;
}

std::optional<double> BoxNumber(const QString& sText)
{
    static const QRegularExpression number(QStringLiteral("^\\s*-?\\d+(\\.\\d+)?\\s*$"));
    if (!number.match(sText).hasMatch())
        return std::nullopt;
    bool ok = false;
    const double d = sText.trimmed().toDouble(&ok);
    if (!ok || !std::isfinite(d))
        return std::nullopt;
    return d;
}

QString NormalisedOffset(const QString& sText)
{
    const auto d = BoxNumber(sText);
    return !d || *d == 0 ? QStringLiteral("0") : sText;
}

namespace {

// A serial box: empty, no number or beyond the calculator's range gives the "enter a number" fault.
std::optional<double> serialNumber(const QString& s)
{
    const auto d = BoxNumber(s);
    if (!d || *d > classSerialCalculator::kMaxValue || *d < classSerialCalculator::kMinValue)
        return std::nullopt;
    return d;
}

// An alphabetic setting as a number in the object's character set; nullopt when empty or not
// a number of the set.
std::optional<double> alphaNumber(const QString& s, int32_t nCharSet)
{
    if (s.trimmed().isEmpty())
        return std::nullopt;
    classNumberSystem ns;
    ns.SetCharacterSet(classNumberSystem::CharSetForCode(nCharSet));
    const double d = ns.GetDecimalValueGivenNumberSystemStr(s.trimmed());
    if (d < 0 || d > classSerialCalculator::kMaxValue)
        return std::nullopt;
    return d;
}

struct SerialBoxes {
    QString frame, step, seed, every, rollover, reset;   // focus names
};

std::optional<Fault> checkSerial(bool bDecrement, std::optional<double> step, std::optional<double> seed,
                                 std::optional<double> every, bool bRollover, std::optional<double> rollover,
                                 bool bReset, std::optional<double> reset, const SerialBoxes& b)
{
    if (!step)
        return Fault{R.ID_FRM_TXTDEF_ENTER_STEP_VALUE(), b.frame, b.step};
    if (*step < 0)
        return Fault{R.ID_FRM_TXTDEF_ENTER_VALID_STEP_VALUE(), b.frame, b.step};
    if (!seed)
        return Fault{R.ID_FRM_TXTDEF_ENTER_SEED_VALUE(), b.frame, b.seed};
    if (!every)
        return Fault{R.ID_FRM_TXTDEF_ENTER_VALID_EVERY_X_VALUE(), b.frame, b.every};
    if (*every <= 0)
        return Fault{R.ID_FRM_TXTDEF_EVERY_X_VALUE_INVALID(), b.frame, b.every};
    if (bRollover && !rollover)
        return Fault{R.ID_FRM_TXTDEF_ENTER_ROLLOVER_VALUE(), b.frame, b.rollover};
    if (bReset && !reset)
        return Fault{R.ID_FRM_TXTDEF_ENTER_RESET_VALUE(), b.frame, b.reset};
    if (!bDecrement) {
        if (bRollover && !(*rollover > *seed))
            return Fault{R.ID_FRM_TXTDEF_SEED_LESS_THAN_ROLLOVER(), b.frame, {}};
        if (bRollover && bReset && !(*rollover > *reset))
            return Fault{R.ID_FRM_TXTDEF_RESET_LESS_THAN_ROLLOVER(), b.frame, {}};
    } else {
        if (bRollover && !(*rollover < *seed))
            return Fault{R.ID_FRM_TXTDEF_SEED_GREATER_THAN_ROLLOVER(), b.frame, {}};
        if (bRollover && bReset && !(*rollover < *reset))
            return Fault{R.ID_FRM_TXTDEF_RESET_GREATER_THAN_ROLLOVER(), b.frame, {}};
    }
    return std::nullopt;
}

bool offsetFits(const QString& s)
{
    const auto d = BoxNumber(s);
    if (!d)
        return true;   // no number reads as 0
    const double r = std::nearbyint(*d);
    return r >= -32768 && r <= 32767;
}

int16_t offsetValue(const QString& s)
{
    const auto d = BoxNumber(s);
    return d ? int16_t(std::nearbyint(*d)) : int16_t(0);
}

double numberOr(const QString& s, double dDefault)
{
    const auto d = BoxNumber(s);
    return d ? *d : dDefault;
}

}

std::optional<Fault> Validate(const ObjSrcValues& v, const classAtom& a, bool bNoColumnNeeded)
{
    if (a.GetType() == AtomKind::Devezor && a.Is_SubS_Member() && !v.bSSinCaption && !v.bSSinBCValue)
        return Fault{R.ID_FRM_TXTDEF_SELECT_ONE_OF_CHECKBOXES() + u' ' + mod_Chars::LocalizedColon() + kCrLf2 +
                         u'\'' + v.sSSinCaptionText + QStringLiteral("'\r\n'") + v.sSSinBCValueText + u'\'',
                     QStringLiteral("fraSubBC"),
                     {}};
    switch (v.nSrcType) {
    case AtomSource::LabelOfRecord:
        return std::nullopt;
    case AtomSource::Static:
        if (a.GetType() == AtomKind::Picture) {
            if (!v.sPicFile.isEmpty() && !QFileInfo::exists(v.sPicFile))
                return Fault{R.ID_FRM_PICSRC_FILE_DOES_NOT_EXIST(), QStringLiteral("fraPicObjStatic"),
                             QStringLiteral("txtPicObjStatic")};
        } else if (v.sValue.isEmpty()) {
            return Fault{R.ID_FRM_TXTDEF_ENTER_VALUE_STRING(), QStringLiteral("fraStatic"),
                         a.Does_CR_Apply() ? QStringLiteral("txtTextMulti") : QStringLiteral("txtTextSingle")};
        }
        return std::nullopt;
    case AtomSource::SerialNumeric:
        return checkSerial(v.bDecDecrement, serialNumber(v.sDecStep), serialNumber(v.sDecSeed),
                           serialNumber(v.sDecEvery), v.bDecRollover, serialNumber(v.sDecRollover), v.bDecReset,
                           serialNumber(v.sDecReset),
                           {QStringLiteral("fraSerialNumeric"), QStringLiteral("txtSerialDecimalStep"),
                            QStringLiteral("txtSerialDecimalSeed"), QStringLiteral("txtSerialDecimalEvery"),
                            QStringLiteral("txtSerialDecimalRollover"), QStringLiteral("txtSerialDecimalReset")});
    case AtomSource::SerialAlpha: {
        const int32_t cs = a.GetSerialAlphaCharSet();
        return checkSerial(v.bAlphaDecrement, serialNumber(v.sAlphaStep), alphaNumber(v.sAlphaSeed, cs),
                           serialNumber(v.sAlphaEvery), v.bAlphaRollover, alphaNumber(v.sAlphaRollover, cs),
                           v.bAlphaReset, alphaNumber(v.sAlphaReset, cs),
                           {QStringLiteral("fraSerialAlpha"), QStringLiteral("txtSerialAlphaStep"),
                            QStringLiteral("txtSerialAlphaSetting(0)"), QStringLiteral("txtSerialAlphaEvery"),
                            QStringLiteral("txtSerialAlphaSetting(1)"), QStringLiteral("txtSerialAlphaSetting(2)")});
    }
    case AtomSource::UserList:
        if (v.sPickList.isEmpty())
            return Fault{R.ID_FRMOBJECTSOURCE_String1() + u' ', QStringLiteral("fraSerialUserDefList"), {}};
        return std::nullopt;
    case AtomSource::BoundObject:
        if (v.sBind.isEmpty())
            return Fault{R.ID_FRM_TXTDEF_SELECT_BIND_IN_DROPDOWN() + kCrLf2 + R.ID_FRM_TXTDEF_NO_OBJECTS_TO_BIND_TO(),
                         QStringLiteral("fraBindToOther"), QStringLiteral("cboOO")};
        return std::nullopt;
    case AtomSource::ExternalData:
        if (v.sColumn.isEmpty() && !bNoColumnNeeded)
            return Fault{R.ID_FRM_TXTDEF_MUST_MAP_COLUMN_TO_EDS() + QStringLiteral("  ") +
                             R.ID_FRM_TXTDEF_MUST_FIRST_SETUP_EDS_SOURCE(),
                         QStringLiteral("fraEDS"), QStringLiteral("cboColumns")};
        return std::nullopt;
    case AtomSource::Prompt:
    case AtomSource::PromptUserList:
        if (v.sPrompt.isEmpty())
            return Fault{R.ID_FRM_TXTDEF_ENTER_PROMPT_DESC(), QStringLiteral("fraPrompt"), QStringLiteral("txtPrompt")};
        if (v.nSrcType == AtomSource::PromptUserList && v.sPromptList.isEmpty())
            return Fault{R.ID_FRMOBJECTSOURCE_String1() + u' ', QStringLiteral("fraPrompt"), {}};
        return std::nullopt;
    case AtomSource::DateTime: {
        const std::pair<const QString*, const char*> boxes[] = {
            {&v.sOffYrs, "txtDTOffsetYrs"}, {&v.sOffMns, "txtDTOffsetMns"}, {&v.sOffDays, "txtDTOffsetDays"}};
        for (const auto& [s, name] : boxes)
            if (!offsetFits(*s))
                return Fault{R.ID_FRM_TXTDEF_OFFSET_OUT_OF_RANGE(), QStringLiteral("fraDT"), QString::fromLatin1(name)};
        return std::nullopt;
    }
    default:
        return std::nullopt;
    }
}

bool PropTxtChange(classAtom& a, classAtomCol* pDoc, int16_t nPropType, const QString& sTxt)
{
    undoSnapshot(nPropType);
    const bool b = a.PropTxtChange(nPropType, sTxt);
    if (b && pDoc)
        pDoc->SetDirty(true);
    return b;
}

bool PropNumChange(classAtom& a, classAtomCol* pDoc, int16_t nPropType, int16_t nValue)
{
    undoSnapshot(nPropType);
    const bool b = a.PropNumChange(nPropType, nValue, nValue, float(nValue));
    if (b && pDoc)
        pDoc->SetDirty(true);
    return b;
}

void Persist(classAtom& a, classAtomCol* pDoc, const ObjSrcValues& v, const QStringList& frames)
{
    IPropertiesWindow* prop = WindowServices::PropertiesWindow();
    auto resetChangeKind = [prop] {
        if (prop)
            prop->SetPropChangeType(0);
    };
    // A step that fails is reported and the save goes on with the next one; the setting of the
    // failed step keeps its former value.
    auto step = [](const std::function<void()>& f) { classTrace::Guarded(QStringLiteral("frmObjectSource::Persist_Stuff()"), f); };
    step([&] { a.SetSVType(v.nSrcType); });
    if (frames.contains(QStringLiteral("fraPicObjSize")))
        step([&] { PropNumChange(a, pDoc, AtomProp::kPropPicStretch, v.bPicStretch ? 1 : 0); });
    if (!frames.contains(QStringLiteral("fraFormat")))
        step([&] { a.SetSFormat(QString()); });
    step([&] { a.SetSPlaceHld(frames.contains(QStringLiteral("fraPlaceholder")) ? v.sPlaceholder : QString()); });
    if (a.Is_SubS_Member()) {
        step([&] {
            if (a.GetType() == AtomKind::Text) {
                a.bSetSubSTxIgPrevBlk(v.bIgPrevBlk);
                a.bSetSubSTxIncBefore(v.bIncBefore);
                a.bSetSubSTxIncAfter(v.bIncAfter);
                if (v.nIncBefore)
                    a.nSetSubSTxIncBefore(*v.nIncBefore);
                if (v.nIncAfter)
                    a.nSetSubSTxIncAfter(*v.nIncAfter);
            } else {
                a.bSetSubSBCIncInCap(v.bSSinCaption);
                a.bSetSubSBCIncInBCV(v.bSSinBCValue);
            }
        });
    }
    switch (v.nSrcType) {
    case AtomSource::Static:
        resetChangeKind();
        if (a.GetType() == AtomKind::Picture) {
            if (v.sPicFile != a.GetPicFileName())
                step([&] { PropTxtChange(a, pDoc, AtomProp::kPropPicFileName, v.sPicFile); });
            step([&] { PropNumChange(a, pDoc, AtomProp::kPropPicLinkFile, v.bPicLink ? 1 : 0); });
        } else if (v.sValue != a.GetSValue()) {
            step([&] { PropTxtChange(a, pDoc, AtomProp::kPropSValue, v.sValue); });
        }
        break;
    case AtomSource::SerialNumeric:
        step([&] {
            a.SetSerialNumericParms(v.bDecDecrement ? 1 : 0, numberOr(v.sDecStep, 0), numberOr(v.sDecSeed, 0),
                                    v.bDecSaveSeed, numberOr(v.sDecEvery, 1), v.sDecRollover, v.bDecRollover,
                                    v.sDecReset, v.bDecReset);
        });
        break;
    case AtomSource::SerialAlpha:
        step([&] {
            a.SetSerialAlphaParms(v.bAlphaDecrement ? 1 : 0, v.sAlphaSeed, v.sAlphaRollover, v.sAlphaReset,
                                  numberOr(v.sAlphaStep, 0), v.bAlphaSaveSeed, numberOr(v.sAlphaEvery, 1),
                                  v.bAlphaRollover, v.bAlphaReset);
        });
        break;
    case AtomSource::UserList:
        if (!v.sPickList.isEmpty())
            step([&] { a.SetPickListID(v.sPickList); });
        step([&] { a.SetLoopThruPickListStep(numberOr(v.sLoopStep, 1)); });
        step([&] { a.SetLoopThruPickListEvery(numberOr(v.sLoopEvery, 1)); });
        break;
    case AtomSource::DateTime:
        step([&] {
            a.SetDTStuff(v.nDateType.value_or(2), v.nDateFormat.value_or(2), v.nTimeFormat.value_or(2),
                         offsetValue(v.sOffYrs), offsetValue(v.sOffMns), offsetValue(v.sOffDays));
        });
        break;
    case AtomSource::ExternalData:
        step([&] { a.SetDbTableDotField(v.sColumn); });
        step([] { AtomColEdits::RefillDataPreview(); });
        break;
    case AtomSource::BoundObject:
        step([&] { a.SetOOName(v.sBind); });
        break;
    case AtomSource::Prompt:
    case AtomSource::PromptUserList:
        if (v.sPrompt != a.GetSVPrompt()) {
            resetChangeKind();
            step([&] { PropTxtChange(a, pDoc, AtomProp::kPropSVPrompt, v.sPrompt); });
        }
        if (v.lPromptColor)
            step([&] { a.SetPromptColor(*v.lPromptColor); });
        if (v.nPromptFrequency)
            step([&] { a.PromptFrequency(*v.nPromptFrequency); });
        if (v.nSrcType == AtomSource::PromptUserList && !v.sPromptList.isEmpty())
            step([&] { a.SetPickListID(v.sPromptList); });
        break;
    default:
        break;
    }
    resetChangeKind();
    if (pDoc)
        step([&] { pDoc->SumpinChanged(a.GetName()); });
    step([] { AtomColEdits::CheckDataPreview(); });
}

QString FormatTestResultCaption(const QString& sResult)
{
    QString s = R.ID_FRM_FORMAT_TEST_RESULTS() + u' ' + mod_Chars::LocalizedColon() + u' ';
    if (!sResult.isEmpty())
        s += u'\'' + sResult + u'\'';
    return s;
}

QString ExternalDataOptionCaption(const QString& sLangScheme)
{
    QString s = R.ID_FRMOBJECTSOURCE_String37();
    if (mod_Localization::IsQuickBooksAllowedForTargetLanguage(sLangScheme))
        s += QStringLiteral(", ") + R.ID_QuickBooks_WORD();
    return s + QStringLiteral(", ") + R.ID_DELIMITED_TEXT();
}

QString fnbDateTypeStr(int16_t n)
{
    switch (n) {
    case 0: return R.ID_frmTxtDef_optDate_0();
    case 1: return R.ID_frmTxtDef_optDate_1();
    case 2: return R.ID_frmTxtDef_optDate_2();
    case 3: return R.ID_frmTxtDef_optDate_3();
    default: return {};
    }
}

QString fnbDateFormatStr(int16_t n)
{
    switch (n) {
    case 0: return R.ID_DATETIME_DATE_LONG();
    case 1: return R.ID_DATETIME_DATE_MEDIUM();
    case 2: return R.ID_DATETIME_DATE_SHORT();
    default: return {};
    }
}

QString fnbTimeFormatStr(int16_t n)
{
    switch (n) {
    case 0: return R.ID_DATETIME_TIME_LONG();
    case 1: return R.ID_DATETIME_TIME_MEDIUM();
    case 2: return R.ID_DATETIME_TIME_SHORT();
    default: return {};
    }
}

}
