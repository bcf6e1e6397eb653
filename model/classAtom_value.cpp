// The value an object shows for the current label: the value source by draw
// target, masks, substring joins, bindings, prefix and suffix, and the marks
// a symbology needs. Also the MaxiCode carrier fields of a barcode.

#include "model/AtomProtons.h"
#include "model/classAtom.h"

#include "core/AtomSymbology.h"
#include "core/Globals1.h"
#include "core/classTrace.h"
#include "model/AtomFormat.h"
#include "model/AtomValueContext.h"
#include "model/AtomValueRules.h"
#include "model/IAtomDocument.h"
#include "model/ModelServices.h"
#include "platform/Vb.h"

namespace {

const QString kModule = QStringLiteral("classAtom::");
// The two marks DevezorDecorate puts in front of Code 128 family texts. kFunctionOne is prepended
// last, so a text that gets both starts with kFunctionOne, then kMessageAppend, then the data.
const QChar kMessageAppend(178);
const QChar kFunctionOne(185);

// Preview is not a design target here, so sources that show a sample in preview as well have to
// test for it themselves, as the prompt sources in SharedSourceValue do.
bool isDesignTarget(int16_t n) { return n == AtomTarget::Screen || n == AtomTarget::Clipboard; }

// Marks an object as being evaluated for the life of the guard.
class InValueGuard {
public:
    // The destructor clears the flag on every way out, exceptions included. It clears the flag
    // rather than restoring an earlier state, so a guard may only be made while the flag is false.
    explicit InValueGuard(bool& flag) : m_flag(flag) { m_flag = true; }
    ~InValueGuard() { m_flag = false; }
    InValueGuard(const InValueGuard&) = delete;
    InValueGuard& operator=(const InValueGuard&) = delete;

private:
    bool& m_flag;
};

QString unknownTargetText(int16_t n)
{
    return QStringLiteral("nWorkPallette=") + QString::number(n) + QStringLiteral(" is unknown.");
}

// Only logs. The callers carry on with a fallback value, so an unknown target does not stop the
// evaluation.
void reportUnknownTarget(int16_t n)
{
    classTrace::Current().LogicErr(kModule, QStringLiteral("GimmeTextBCStringValue()"), unknownTargetText(n));
}

// Prefix, suffix and mask in the order the two include flags give.
QString frameAndMask(const QString& sValue, const QString& sPre, const QString& sPost, bool bIncPre, bool bIncPost,
                     const QString& sMask)
{
    // The mask never drops an affix; the flags only decide whether the mask sees it. With prefix
    // A, value 12 and suffix Z, both flags mask A12Z as one text, bIncPre alone masks A12 and then
    // adds Z, and no flag masks just 12 between A and Z.
    if (bIncPre && bIncPost)
        return AtomFormat::MaskValue(sPre + sValue + sPost, sMask);
    if (bIncPre)
        return AtomFormat::MaskValue(sPre + sValue, sMask) + sPost;
    if (bIncPost)
        return sPre + AtomFormat::MaskValue(sValue + sPost, sMask);
    return sPre + AtomFormat::MaskValue(sValue, sMask) + sPost;
}

// A code other than 13 or 32 gives an empty text, so an include flag with such a code adds
// nothing.
QString separator(int16_t nCode)
{
    if (nCode == 13)
        return QStringLiteral("\r\n");
    if (nCode == 32)
        return QStringLiteral(" ");
    return {};
}

}

// For callers that have no use for the check digit; it lands in a local and is dropped.
QString classAtom::GimmeTextBCStringValue(int16_t nWorkPallette, int16_t nGimmeVal, bool bInc_UCCEAN128)
{
    QString sChk;
    return GimmeTextBCStringValue(nWorkPallette, nGimmeVal, bInc_UCCEAN128, sChk);
}

QString classAtom::GimmeTextBCStringValue(int16_t nWorkPallette, int16_t nGimmeVal, bool bInc_UCCEAN128,
                                          QString& sReturnedChkDigit)
{
    // This test has to come before the guard is made. A guard in the nested call would clear
    // m_bInValue on leaving while the outer evaluation is still running, and the next reference
    // back would recurse without end.
    if (m_bInValue) {
        // Asked again while its own value is being computed: the object's
        // values refer back to it.
        classTrace::Current().LogicErr(kModule, QStringLiteral("GimmeTextBCStringValue()"),
                                       QStringLiteral("The value of Object '") + m_sName
                                           + QStringLiteral("' refers back to itself."));
        return BindingErrorValue();
    }
    InValueGuard guard(m_bInValue);
    if (m_nType == AtomKind::Devezor)
        return DevezorPathValue(nWorkPallette, nGimmeVal, bInc_UCCEAN128, sReturnedChkDigit);
    return TextPathValue(nWorkPallette, nGimmeVal);
}

// The value of the sources that text and barcode objects read alike, and of
// the others off the design targets. Returns false where the object kind
// gives its own design-time sample. bMasked: the text format's mask applies.
bool classAtom::SharedSourceValue(int16_t nWorkPallette, double dCounter, QString& v, bool& bMasked)
{
    const bool bPlaceHld = !m_sSPlaceHld.isEmpty();
    const bool bDesign = isDesignTarget(nWorkPallette);
    const bool bKnown = nWorkPallette >= 1 && nWorkPallette <= 4;
    bMasked = true;
    switch (m_nSVType) {
    case AtomSource::Static:
        v = m_sSValue;
        bMasked = false;
        return true;
    case AtomSource::SerialNumeric:
        // The final 0 in the format forces at least one digit, so a result of zero shows as 0 and
        // not as an empty text; decimals are not shown.
        v = Vb::Format(CalculateSerialDecimalResult(dCounter), QStringLiteral("#################0"));
        return true;
    case AtomSource::DateTime:
        v = DateTimeText();
        bMasked = false;
        return true;
    case AtomSource::SerialAlpha:
        v = CalculateSerialAlphaResult(dCounter);
        return true;
    case AtomSource::BoundObject:
        if (bDesign)
            v = bPlaceHld ? m_sSPlaceHld : GimmeMyOOValue(nWorkPallette);
        else if (bKnown)
            v = GimmeMyOOValue(nWorkPallette);
        return true;
    case AtomSource::Prompt:
    case AtomSource::PromptUserList:
        // Prompt values exist for the printer only; preview falls back to the kind's sample just
        // like the screen. External data differs: below, preview already gets m_sSV_EV.
        if (bDesign || nWorkPallette == AtomTarget::Preview)
            return false;
        if (nWorkPallette == AtomTarget::Printer) {
            v = m_sSV_EV;
            return true;
        }
        break;
    case AtomSource::ExternalData:
        if (bDesign)
            return false;
        if (bKnown) {
            v = m_sSV_EV;
            return true;
        }
        break;
    case AtomSource::UserList:
        if (bDesign)
            return false;
        if (bKnown)
            v = GetListElementForLabel(double(AtomValueContext::CurrentLabelNumZB()));
        return true;
    default:
        return false;
    }
    // Reached by the prompt and external data sources when the target is not one they know: the
    // stored value stands in, unmasked.
    reportUnknownTarget(nWorkPallette);
    v = m_sSValue;
    bMasked = false;
    return true;
}

QString classAtom::TextPathValue(int16_t nWorkPallette, int16_t nGimmeVal)
{
    const bool bText = m_nType == AtomKind::Text;
    const bool bProton = m_nType == AtomKind::Proton;
    const bool bPlaceHld = !m_sSPlaceHld.isEmpty();
    const bool bDesign = isDesignTarget(nWorkPallette);
    const bool bKnown = nWorkPallette >= 1 && nWorkPallette <= 4;
    // The label number and the record copy count from zero, while the serial calculations and the
    // shown copy number count from one: the first label gives dCounter 1.
    const double dCounter = double(AtomValueContext::CurrentLabelNumZB()) + 1;
    const QString sCopyNo = QString::number(qint64(AtomValueContext::RecordCopyZB()) + 1);

    QString v;
    bool bMasked = false;
    if (!SharedSourceValue(nWorkPallette, dCounter, v, bMasked)) {
        // SharedSourceValue has set the flag to true even though it gave no value. From here a
        // sample is masked only where its case asks for it, so hints such as the quoted object
        // name and prompt text stay readable.
        bMasked = false;
        // Design-time samples of a text object.
        switch (m_nSVType) {
        case AtomSource::Prompt:
        case AtomSource::PromptUserList:
            if (bText) {
                if (bPlaceHld) {
                    v = m_sSPlaceHld;
                    bMasked = true;
                } else if (m_nSVType == AtomSource::Prompt) {
                    v = QStringLiteral("'") + GetName() + QStringLiteral(":") + fnPromptText() + QStringLiteral("'");
                } else {
                    v = GetFirstListElementOrName();
                }
            } else if (bProton) {
                v = bPlaceHld ? m_sSPlaceHld : m_sSValue;
                bMasked = true;
            }
            break;
        case AtomSource::ExternalData: {
            // Only design targets get here, because SharedSourceValue has answered the others.
            // With preview data on, a text shows m_sSV_EV without its mask, while a Proton is
            // masked in each of its cases.
            const bool bPreview = AtomValueContext::IsPreviewDataModeEnabled();
            if (bText) {
                if (bPreview) {
                    v = m_sSV_EV;
                } else if (bPlaceHld) {
                    v = m_sSPlaceHld;
                    bMasked = true;
                } else if (!m_sDbTableDotField.isEmpty()) {
                    v = QStringLiteral("'") + GetName() + QStringLiteral(":") + m_sDbTableDotField + QStringLiteral("'");
                } else {
                    v = QStringLiteral("'") + GetName() + QStringLiteral(": ") + Globals1::fnbNotMappedStr()
                        + QStringLiteral("'");
                }
            } else if (bProton) {
                v = bPreview ? m_sSV_EV : (bPlaceHld ? m_sSPlaceHld : m_sSValue);
                bMasked = true;
            }
            break;
        }
        case AtomSource::UserList:
            // Also design targets only; printer and preview took their list element in
            // SharedSourceValue.
            v = bPlaceHld ? m_sSPlaceHld : GetListElementForLabel(double(AtomValueContext::CurrentLabelNumZB()));
            bMasked = true;
            break;
        case AtomSource::LabelOfRecord:
            // The copy number is masked on printer and preview but shown plain at design time. A
            // placeholder replaces it there, masked, unless preview data is on.
            if (bDesign) {
                if (bText || bProton) {
                    if (bPlaceHld && !AtomValueContext::IsPreviewDataModeEnabled()) {
                        v = m_sSPlaceHld;
                        bMasked = true;
                    } else {
                        v = sCopyNo;
                    }
                }
            } else if (bKnown) {
                v = sCopyNo;
                bMasked = true;
            } else {
                reportUnknownTarget(nWorkPallette);
                v = sCopyNo;
            }
            break;
        default:
            break;
        }
    }
    // The mask covers this object's own value only. Joined members arrive already masked by their
    // own formats, so masking after the join would format them twice.
    if (bMasked)
        v = AtomFormat::MaskValue(v, m_sSFormat);

    // A group member hands back its bare masked value: joining, prefix, suffix and post format
    // belong to the parent. m_sLastValue is left as it was for members and Protons.
    if (Is_SubS_Kid() || bProton)
        return v;
    JoinSubstringValues(v, nWorkPallette, nGimmeVal);
    // A text's prefix and suffix always go on after masking.
    if (!m_sPreString.isEmpty())
        v = m_sPreString + v;
    if (!m_sPostString.isEmpty())
        v += m_sPostString;
    m_sLastValue = AtomFormat::ApplyPostFormatOperation(v, m_sSFormat);
    return m_sLastValue;
}

QString classAtom::DevezorPathValue(int16_t nWorkPallette, int16_t nGimmeVal, bool bInc_UCCEAN128,
                                    QString& sReturnedChkDigit)
{
    const bool bPlaceHld = !m_sSPlaceHld.isEmpty();
    const double dCounter = double(AtomValueContext::CurrentLabelNumZB()) + 1;

    // Step 1: the raw value; at design time a barcode shows its placeholder or
    // its symbology's sample.
    QString r;
    // Needed for the call only. The barcode path ignores the flag and runs its caption and data
    // formats over every source, static values included.
    bool bMasked = false;
    if (!SharedSourceValue(nWorkPallette, dCounter, r, bMasked)) {
        switch (m_nSVType) {
        case AtomSource::Prompt:
        case AtomSource::PromptUserList:
        case AtomSource::UserList:
            r = bPlaceHld ? m_sSPlaceHld : SampleDevezorValue();
            break;
        case AtomSource::ExternalData:
            if (AtomValueContext::IsPreviewDataModeEnabled())
                r = m_sSV_EV;
            else
                r = bPlaceHld ? m_sSPlaceHld : SampleDevezorValue();
            break;
        default:
            break;
        }
    }

    // Step 2: the caption.
    if (Is_SubS_Kid()) {
        // A member's caption gets its mask but no affixes or symbology marks; those go on once,
        // around the parent's joined text.
        m_sLastCaptionText = AtomFormat::MaskValue(r, m_sSFormat);
    } else {
        // Works on a copy, because step 3 has to start again from the raw value with the barcode's
        // own include flags and format. The members are therefore evaluated twice for each call on
        // the parent.
        QString c = r;
        JoinSubstringValues(c, nWorkPallette, nGimmeVal);
        c = frameAndMask(c, m_sPreString, m_sPostString, m_bIncludePrefix, m_bIncludeSuffix, m_sSFormat);
        // The caption's check digit is computed over the function-one mark plus the raw value, not
        // over the masked caption, whose added characters would change the digit. The null pointer
        // keeps this digit from the caller; only the one from step 3 is returned.
        c = DevezorDecorate(c, QString(kFunctionOne) + r, nGimmeVal, bInc_UCCEAN128, nullptr);
        m_sLastCaptionText = AtomFormat::ApplyPostFormatOperation(c, m_sSFormat);
    }

    // Step 3: the data.
    QString d = r;
    if (Is_SubS_Kid())
        return AtomFormat::MaskValue(d, m_sSFormatBC);
    JoinSubstringValues(d, nWorkPallette, nGimmeVal);
    d = frameAndMask(d, m_sPreString, m_sPostString, m_bIncludePrefixBC, m_bIncludeSuffixBC, m_sSFormatBC);
    // An empty check base makes the digit cover the data as marked so far, including joined
    // members, affixes and leading marks. sReturnedChkDigit is written only when a digit is added,
    // so otherwise it keeps what the caller put in.
    d = DevezorDecorate(d, {}, nGimmeVal, bInc_UCCEAN128, &sReturnedChkDigit);
    m_sLastValue = AtomFormat::ApplyPostFormatOperation(d, m_sSFormatBC);
    return m_sLastValue;
}

// The symbology's marks on a caption or data text. sCheckBase is the text the
// UCC check digit covers; empty means the text itself as marked so far.
QString classAtom::DevezorDecorate(const QString& sText, const QString& sCheckBase, int16_t nGimmeVal,
                                   bool bInc_UCCEAN128, QString* pChkDigit) const
{
    QString t = sText;
    using namespace AtomSym;
    // The start and stop characters must be on before the append step, which overwrites the first
    // and last characters of the text. For a text A123B, position 0 gives A123D, 1 gives D123D and
    // 2 gives D123B.
    if (m_nBcSym == kCodabar)
        t = Globals1::fn_CodabarSS_Str(m_nBcStartChar, true) + t + Globals1::fn_CodabarSS_Str(m_nBcStopChar, true);
    if (m_bBcAppend) {
        switch (m_nBcSym) {
        case kCode39Ext:
        case kCode93:
        case kCode39:
            t.prepend(QLatin1Char(' '));
            break;
        case kCodabar:
            // Indexing the first or last character of an empty text would be out of range.
            if (!t.isEmpty()) {
                if (m_nBcAppendPos == 0) {
                    t[t.size() - 1] = u'D';
                } else if (m_nBcAppendPos == 1) {
                    t[0] = u'D';
                    t[t.size() - 1] = u'D';
                } else if (m_nBcAppendPos == 2) {
                    t[0] = u'D';
                }
            }
            break;
        case kCode128:
        case kCode128A:
        case kCode128B:
        case kCode128C:
        case kUccEan128:
            t.prepend(kMessageAppend);
            break;
        default:
            break;
        }
    }
    if (m_nBcSym == kCode128 || m_nBcSym == kUccEan128) {
        if ((m_nBcSym == kUccEan128 || m_bBcUCCEAN128) && bInc_UCCEAN128)
            t.prepend(kFunctionOne);
        // The digit is added only for nGimmeVal 2. It is computed after the marks are on, since an
        // empty sCheckBase means the marked text itself.
        if (nGimmeVal == 2 && m_bBcUCCChkDigit) {
            const QString sDigit = AtomValueRules::UccCheckDigit(sCheckBase.isEmpty() ? t : sCheckBase);
            t += sDigit;
            if (pChkDigit)
                *pChkDigit = sDigit;
        }
    }
    return t;
}

void classAtom::JoinSubstringValues(QString& sValue, int16_t nWorkPal, int16_t nGimmeVal)
{
    // Only mode 0, the head of a group, collects members. Members carry 1, 2, 3 and so on, so
    // their own evaluation returns here and does not collect the group again.
    if (m_nSubSMode != 0)
        return;
    bool bPrevious = false;
    if (m_nType == AtomKind::Text) {
        // An empty head value gets no separators and leaves bPrevious false, so a first member
        // with m_bSubSTxIgPrevBlk set is left out too.
        if (!sValue.isEmpty()) {
            bPrevious = true;
            if (m_bSubSTxIncBefore)
                sValue = separator(m_nSubSTxIncBefore) + sValue;
            if (m_bSubSTxIncAfter)
                sValue += separator(m_nSubSTxIncAfter);
        }
    } else if (m_nType == AtomKind::Devezor) {
        // The head can be kept out of the caption (1) or the data (2) while its members are still
        // joined; other values of nGimmeVal include everything.
        const bool bInclude = nGimmeVal == 1 ? m_bSubSBCIncInCap : nGimmeVal == 2 ? m_bSubSBCIncInBCV : true;
        if (!bInclude)
            sValue.clear();
    }
    // Without a document the value stays as the object's own part, with no members joined.
    IAtomDocument* pDoc = AtomDocuments::Find(m_nInternalID);
    if (!pDoc)
        return;
    const QList<classAtom*> atoms = pDoc->AtomList();
    int16_t nWanted = 1;
    bool bTook = true;
    // Members are taken by number, not by list order, and passes repeat until one takes nothing.
    // With the list order 2, 1, 3 the first pass takes 1, the second takes 2 and 3, and the third
    // ends the loop. A gap ends the group early: with 1 and 3 only, 3 is never joined. Of two
    // members with the same number, the first in the list wins.
    while (bTook) {
        bTook = false;
        for (classAtom* p : atoms) {
            if (!p || p == this || p->m_nType != m_nType || p->m_sSubSParent != m_sSubSParent
                || p->m_nSubSMode != nWanted)
                continue;
            // Counted before the include tests, so a blank or excluded member does not block the
            // ones after it.
            bTook = true;
            ++nWanted;
            if (m_nType == AtomKind::Text) {
                const QString s = p->GimmeTextBCStringValue(nWorkPal, 2, true);
                const bool bUse = !s.isEmpty() && (bPrevious || !p->m_bSubSTxIgPrevBlk);
                if (bUse) {
                    if (p->m_bSubSTxIncBefore)
                        sValue += separator(p->m_nSubSTxIncBefore);
                    sValue += s;
                    if (p->m_bSubSTxIncAfter)
                        sValue += separator(p->m_nSubSTxIncAfter);
                }
                // A member that was left out counts as blank for the next one, so a run of members
                // with m_bSubSTxIgPrevBlk set drops out together after one blank.
                bPrevious = bUse;
            } else if (m_nType == AtomKind::Devezor) {
                const bool bInclude =
                    nGimmeVal == 1 ? p->m_bSubSBCIncInCap : nGimmeVal == 2 ? p->m_bSubSBCIncInBCV : true;
                if (bInclude)
                    sValue += p->GimmeTextBCStringValue(nWorkPal, nGimmeVal, true);
            }
        }
    }
}

// Shown in place of a value that cannot be resolved: Text1 bound to Text2 gives 'Text1:same
// as-Text2', quotes included.
QString classAtom::BindingErrorValue() const
{
    return QStringLiteral("'") + m_sName + QStringLiteral(":same as-") + m_sOOName + QStringLiteral("'");
}

QString classAtom::GimmeMyOOValue(int16_t nWorkPal)
{
    const QString sError = BindingErrorValue();
    classTrace& trace = classTrace::Current();
    const QString sRoutine = QStringLiteral("GimmeMyOOValue()");
    if (m_sOOName.isEmpty()) {
        trace.LogicErr(kModule, sRoutine,
                       QStringLiteral("GetOOName() is null for Object '") + m_sName + QStringLiteral("'"));
        return sError;
    }
    classAtom* pBound = nullptr;
    if (IAtomDocument* pDoc = AtomDocuments::Find(m_nInternalID)) {
        // The binding is by name, and the first object in the list with that name is taken.
        for (classAtom* p : pDoc->AtomList()) {
            if (p && p->m_sName == m_sOOName) {
                pBound = p;
                break;
            }
        }
    }
    if (!pBound) {
        if (g_bTraceOn)
            trace.Log(QStringLiteral("Atom='") + m_sOOName + QStringLiteral("' not found."));
        trace.LogicErr(kModule, sRoutine,
                       QStringLiteral("ac_GetAtomRef() returned error=1 Object '") + m_sName
                           + QStringLiteral("' is bound to Object '") + m_sOOName
                           + QStringLiteral("' that apparently does not exist.  InternalID=")
                           + QString::number(m_nInternalID));
        return sError;
    }
    // Catches a loop before entering the bound object: A bound to B and B bound to A stops when B
    // finds A still in evaluation. The test in GimmeTextBCStringValue covers the other ways back,
    // such as through group members.
    if (pBound == this || pBound->m_bInValue) {
        trace.LogicErr(kModule, sRoutine,
                       QStringLiteral("Object '") + m_sName + QStringLiteral("' is bound to Object '") + m_sOOName
                           + QStringLiteral("', whose value refers back to it."));
        return sError;
    }

    const bool bThisText = m_nType == AtomKind::Text;
    const bool bThisBC = m_nType == AtomKind::Devezor;
    const bool bBoundText = pBound->m_nType == AtomKind::Text;
    const bool bBoundBC = pBound->m_nType == AtomKind::Devezor;
    const int16_t nSrc = pBound->m_nSVType;
    // Applies to bound texts only, and on every target, the printer included.
    if (bBoundText && nSrc >= 9)
        return sError;
    // Asks for the data form (2) with the function-one mark allowed, so a bound barcode's value
    // can include its marks and check digit, not just its raw value.
    auto value = [&] { return pBound->GimmeTextBCStringValue(nWorkPal, 2, true); };
    auto isOneOf = [&](std::initializer_list<int16_t> list) { return std::find(list.begin(), list.end(), nSrc) != list.end(); };
    // A barcode bound to a text whose value is known only at print time stands in with its own
    // sample value.
    auto standIn = [&] { return SampleDevezorValue(); };

    switch (nWorkPal) {
    case AtomTarget::Screen:
    case AtomTarget::Clipboard:
        if (bThisText) {
            // The bound value is wrapped in this object's name and quotes, around any quoted hint
            // the bound text has already produced.
            if (nSrc == AtomSource::Prompt || nSrc == AtomSource::ExternalData)
                return QStringLiteral("'") + m_sName + QStringLiteral(":") + value() + QStringLiteral("'");
            return value();
        }
        if (bThisBC) {
            if (bBoundBC)
                return value();
            if (bBoundText && isOneOf({0, 1, 3, 6}))
                return value();
            if (bBoundText && isOneOf({2, 4, 5, 7, 8}))
                return standIn();
        }
        return sError;
    case AtomTarget::Printer:
        // The printer takes the value whatever the two kinds are; the kind tests matter on the
        // other targets only.
        return value();
    case AtomTarget::Preview:
        if (bThisText)
            return value();
        if (bThisBC) {
            if (bBoundBC)
                return value();
            if (bBoundText && isOneOf({0, 1, 3, 4, 6, 7, 8}))
                return value();
            if (bBoundText && isOneOf({2, 5}))
                return standIn();
        }
        return sError;
    default:
        return sError;
    }
}

QString classAtom::GetSampleTestFormat(const QString& sInput, int16_t nGimmeFormat) const
{
    // 1 picks the barcode format and 2 the text format; any other number passes an empty mask.
    const QString sMask = nGimmeFormat == 1 ? m_sSFormatBC : nGimmeFormat == 2 ? m_sSFormat : QString();
    return AtomFormat::GetSampleTestFormat(sInput, sMask);
}

// ---- MaxiCode carrier fields ----


int16_t classAtom::GetProton_SVType(int16_t nProperty, IAtomDocument* theBucket)
{
    int16_t nProtonID = 0;
    // A return of 0 covers an unmapped property and a missing Proton alike, so it cannot be told
    // apart from a Proton whose m_nSVType is 0.
    if (Globals1::fnMapPropIDToProtonID(nProperty, nProtonID) != 0)
        return 0;
    classAtom* p = AtomProtons::FindOrAdd(theBucket, *this, nProtonID, QStringLiteral("GetProton_SVType()"));
    return p ? p->m_nSVType : int16_t(0);
}

QString classAtom::GetProton_SValue(int16_t nProperty, bool bStaticOnly, int16_t nWorkPal, IAtomDocument* theBucket,
                                    int16_t& nRetError)
{
    // This property is answered from the barcode's own mode, so no Proton is looked up or added
    // for it.
    if (nProperty == 41)
        return QString::number(m_nBcMaxiMode);
    // The mode goes along for property 42 only, on its way to FitProtonValue; every other property
    // passes 0.
    const int16_t nUtility = nProperty == 42 ? m_nBcMaxiMode : int16_t(0);
    nRetError = 0;
    int16_t nProtonID = 0;
    if (Globals1::fnMapPropIDToProtonID(nProperty, nProtonID) != 0) {
        nRetError = AtomValueRules::kProtonNotFound;
        return QStringLiteral("???");
    }
    classAtom* p = AtomProtons::FindOrAdd(theBucket, *this, nProtonID, QStringLiteral("GetProton_SValue()"));
    if (!p) {
        nRetError = AtomValueRules::kProtonNotFound;
        return QStringLiteral("???");
    }
    return p->GetProton_ActualValue(nProtonID, nUtility, bStaticOnly, nWorkPal, nRetError);
}

QString classAtom::GetProton_ActualValue(int16_t nProtonID, int16_t nUtility, bool bStaticOnly, int16_t nWorkPal,
                                         int16_t& nRetError)
{
    nRetError = 0;
    // With bStaticOnly the stored text is used directly, bypassing the value source, the mask and
    // the self-reference check. Otherwise the full evaluation runs for the given target.
    const QString sRaw = bStaticOnly ? m_sSValue : GimmeTextBCStringValue(nWorkPal, 3, true);
    QString sResult;
    // A failed fit is logged only while tracing is on. Callers must look at nRetError, because
    // sResult is returned either way.
    if (!AtomValueRules::FitProtonValue(nProtonID, nUtility, sRaw, sResult, nRetError)) {
        if (g_bTraceOn)
            classTrace::Current().LogicErr(kModule, QStringLiteral("GetProton_ActualValue()"),
                                           QStringLiteral("nProtonID=") + QString::number(nProtonID)
                                               + QStringLiteral(" is unexpected"));
    }
    return sResult;
}

void classAtom::ShowSrcForm(bool blnAppyBtnVisible)
{
    ModelServices::Windows().Current().ShowSourceDialog(*this, blnAppyBtnVisible);
}
