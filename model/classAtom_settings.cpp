// Setters of a label object's value, source, format, pen, fill, font, barcode
// and visibility settings, with their dirty rules and range checks.

#include "model/classAtom.h"

#include "core/AppInfo.h"
#include "core/AtomSymbology.h"
#include "core/classTrace.h"
#include "model/IAtomDocument.h"
#include "platform/DialogService.h"
#include "platform/Vb.h"
#include "text/classPtResource.h"

namespace {
// Stores new settings in a label object and decides whether the object becomes dirty. Some setters
// mark it for a real change, many of them through assignChanged, which stores a differing value
// and returns whether it did; others mark it on each call, and a few store without calling
// SetDirty themselves. Setters with a range check show a message and keep the old value when the
// input is refused. SetSValue and SetFontName also serve a change of symbology, where flags
// recording earlier edits protect the user's own text and font from being replaced by samples.
template <class T>
bool assignChanged(T& member, const T& value)
{
    if (member == value)
        return false;
    member = value;
    return true;
}
}

// ---- value source and prompt ----

void classAtom::SetSVType(int16_t n)
{
    // The object gets a prompt position when it first becomes a prompt. Example: with index 0 the
    // document hands out, say, 4; after a switch to another source and back the index is still 4,
    // so it is kept. Without a document it stays 0.
    if (n == AtomSource::Prompt && m_nSVType != AtomSource::Prompt && m_nSVIndexPrompt == 0) {
        if (IAtomDocument* doc = AtomDocuments::Find(m_nInternalID))
            SetSVIndexPrompt(doc->GetNextIndexPrompt());
    }
    if (n != m_nSVType)
        SetDirty(true);
    // Stored last, because both tests above need the old type.
    Store_nSVType(n);
}

void classAtom::PromptFrequency(int32_t n)
{
    if (n == m_nPromptFrequency)
        return;
    m_nPromptFrequency = n;
    SetDirty(true);
}

// Takes the number as it comes and marks the object even if it is unchanged; the lower limit of 1
// is enforced in SetSVIndexPromptChecked.
void classAtom::SetSVIndexPrompt(int16_t n)
{
    m_nSVIndexPrompt = n;
    SetDirty(true);
}

void classAtom::SetSVIndexPromptChecked(int16_t n, bool bAdjustOthers)
{
    if (n < 1) {
        DialogService::Current().MsgBox(g_objPtResource.ID_CLS_ATOM_PROP_PROMPT_ORDER() + QLatin1Char(' ') +
                                            g_objPtResource.ID_CLS_ATOM_MUST_BE_GREATER_THAN_ZERO(),
                                        Vb::vbCritical, AppInfo::ProgramTitle());
        return;
    }
    if (bAdjustOthers) {
        // The document is called while this object still holds its old index; the new one is
        // stored afterwards.
        if (IAtomDocument* doc = AtomDocuments::Find(m_nInternalID))
            doc->AdjustIndexPrompts(m_sName, n);
    }
    SetSVIndexPrompt(n);
}

void classAtom::SetSVPrompt(const QString& s)
{
    m_sSVPrompt = s;
    SetDirty(true);
}

void classAtom::SetSValue(const QString& sTmp, bool bSymbologyChanged, bool bOperChanged)
{
    // In this mode sTmp and bOperChanged are ignored. The sample value for the new symbology
    // replaces the text unless m_bSVOperHasChanged is set, and this branch makes no SetDirty call
    // itself.
    if (bSymbologyChanged) {
        if (m_nType != AtomKind::Devezor || m_bSVOperHasChanged)
            return;
        Store_sSValue(SampleDevezorValue());
        // A negative bearer bar type means none has been set yet, so a type already chosen
        // survives the change. The width follows the bar width: 0.01 gives 0.02.
        if (m_nBcSym == AtomSym::kI2of5 && m_nBearerBarType < 0) {
            m_nBearerBarType = 0;
            m_fBearerBarWidth = GetBcBarWidth() * 2;
        } else if (m_nBcSym == AtomSym::kItf14 && m_nBearerBarType < 0) {
            m_nBearerBarType = 2;
            m_fBearerBarWidth = GetBcBarWidth() * 2;
        }
        return;
    }
    // An identical text leaves m_bSVOperHasChanged alone, so confirming the sample value unchanged
    // does not protect it from the next symbology change.
    if (sTmp != m_sSValue) {
        Store_sSValue(sTmp);
        m_bSVOperHasChanged = bOperChanged;
        SetDirty(true);
    }
}

// ---- data column and user list ----

void classAtom::SetDbTableDotField(const QString& s)
{
    if (s != m_sDbTableDotField)
        SetDirty(true);
    m_sDbTableDotField = s;
}

// Empties the column mapping without looking at it, and does not mark the object dirty.
void classAtom::TxtColumnSanityCheck()
{
    if (g_bTraceOn)
        classTrace::Current().Log(QStringLiteral("classAtom::") + QStringLiteral("TxtColumnSanityCheck()"));
    m_sDbTableDotField.clear();
}

void classAtom::SetPickListID(const QString& s)
{
    if (s != m_sPickListID)
        SetDirty(true);
    m_sPickListID = s;
}

void classAtom::SetLoopThruPickListStep(double d)
{
    if (d != m_dLoopThruPickListStep)
        SetDirty(true);
    m_dLoopThruPickListStep = d;
}

void classAtom::SetLoopThruPickListEvery(double d)
{
    if (d != m_dLoopThruPickListEvery)
        SetDirty(true);
    m_dLoopThruPickListEvery = d;
}

// ---- placeholder, formats, prefix and suffix ----

bool classAtom::SetSPlaceHld(const QString& s)
{
    // The result tells the caller whether the text really changed; the same holds for the two
    // format setters below.
    if (!assignChanged(m_sSPlaceHld, s))
        return false;
    SetDirty(true);
    return true;
}

bool classAtom::SetSFormat(const QString& s)
{
    if (!assignChanged(m_sSFormat, s))
        return false;
    SetDirty(true);
    return true;
}

bool classAtom::SetSFormatBC(const QString& s)
{
    if (!assignChanged(m_sSFormatBC, s))
        return false;
    SetDirty(true);
    return true;
}

void classAtom::Set_sPreString(const QString& s)
{
    if (assignChanged(m_sPreString, s))
        SetDirty(true);
}

void classAtom::Set_sPostString(const QString& s)
{
    if (assignChanged(m_sPostString, s))
        SetDirty(true);
}

// ---- serial numbers ----

void classAtom::SetSerialDecimalDirection(int32_t n)
{
    m_nSerialDecimalDirection = n;
    SetDirty(true);
}

void classAtom::SetSerialAlphaDirection(int32_t n)
{
    m_nSerialAlphaDirection = n;
    SetDirty(true);
}

// Seed, rollover and reset are held as decimal numbers, so a new set changes how they are written,
// not their values. SetSerialAlphaParms reads its texts in the set stored here.
void classAtom::SetSerialAlphaCharSet(int32_t n)
{
    m_nSerialAlphaCharSet = n;
    SetDirty(true);
}

void classAtom::SetSerialAlphaSeed(double d)
{
    if (assignChanged(m_dSerialAlphaSeed, d))
        SetDirty(true);
}

void classAtom::SetSerialAlphaRollover(double d)
{
    if (assignChanged(m_dSerialAlphaRollover, d))
        SetDirty(true);
}

void classAtom::SetSerialAlphaReset(double d)
{
    if (assignChanged(m_dSerialAlphaReset, d))
        SetDirty(true);
}

// ---- substring member separators: dirty on change, stored always ----

void classAtom::bSetSubSTxIncBefore(bool b)
{
    if (assignChanged(m_bSubSTxIncBefore, b))
        SetDirty(true);
}

void classAtom::nSetSubSTxIncBefore(int16_t n)
{
    if (assignChanged(m_nSubSTxIncBefore, n))
        SetDirty(true);
}

void classAtom::bSetSubSTxIncAfter(bool b)
{
    if (assignChanged(m_bSubSTxIncAfter, b))
        SetDirty(true);
}

void classAtom::nSetSubSTxIncAfter(int16_t n)
{
    if (assignChanged(m_nSubSTxIncAfter, n))
        SetDirty(true);
}

void classAtom::bSetSubSTxIgPrevBlk(bool b)
{
    if (assignChanged(m_bSubSTxIgPrevBlk, b))
        SetDirty(true);
}

void classAtom::bSetSubSBCIncInCap(bool b)
{
    if (assignChanged(m_bSubSBCIncInCap, b))
        SetDirty(true);
}

void classAtom::bSetSubSBCIncInBCV(bool b)
{
    if (assignChanged(m_bSubSBCIncInBCV, b))
        SetDirty(true);
}

// ---- catalogue texts ----

QString classAtom::fnSubSCellText()
{
    return QLatin1Char('<') + g_objPtResource.ID_CLS_ATOM_SUBSTRINGS() + QLatin1Char('>');
}

QString classAtom::fnPromptText() { return g_objPtResource.ID_CLS_ATOM_PROP_PROMPT(); }
QString classAtom::fnExternalDataText() { return g_objPtResource.ID_CLS_ATOM_EXTERNAL_DATA(); }
QString classAtom::fnUninitializedText() { return g_objPtResource.ID_CLS_ATOM_UNINITIALIZED(); }
QString classAtom::fnNumCharsRangeText() { return g_objPtResource.ID_CLS_ATOM_ERROR_NUM_CHARS_MUST_BE_IN_RANGE(); }

// ---- pen and fill ----

void classAtom::SetForeColor(int32_t l)
{
    m_lForeColor = l;
    SetDirty(true);
}

void classAtom::SetFillColor(int32_t l)
{
    Store_lFillColor(l);
    SetDirty(true);
}

void classAtom::SetPromptColor(int32_t l)
{
    m_lPromptColor = l;
    SetDirty(true);
}

// The toolbar changes the pen width with nothing else marking the document:
// a change marks the object.
void classAtom::SetDrawWidth(int16_t n)
{
    if (assignChanged(m_nDrawWidth, n))
        SetDirty(true);
}

// ---- font ----

void classAtom::SetFontName(const QString& s, bool bSymbologyChanged)
{
    // As in SetSValue, the passed text is ignored in this mode and the sample font is taken unless
    // a font was set directly before.
    if (bSymbologyChanged) {
        if (m_nType != AtomKind::Devezor || m_bFontOperHasChanged)
            return;
        Store_sFontName(SampleCaptionFont());
        return;
    }
    Store_sFontName(s);
    // Set on each direct call, even when the name is the same as before; from then on a symbology
    // change leaves the font alone.
    m_bFontOperHasChanged = true;
    SetDirty(true);
}

void classAtom::SetFontSize(int16_t n)
{
    Store_nFontSize(n);
    SetDirty(true);
}

void classAtom::SetFontBold(bool b)
{
    m_bFontBold = b;
    SetDirty(true);
}

void classAtom::SetFontItalic(bool b)
{
    m_bFontItalic = b;
    SetDirty(true);
}

void classAtom::SetFontUnder(bool b)
{
    m_bFontUnder = b;
    SetDirty(true);
}

// The font command marks the object through the other font setters.
void classAtom::SetFontStrike(bool b)
{
    m_bFontStrike = b;
}

void classAtom::SetTxtJustify(int16_t n)
{
    m_nTxtJustify = n;
    SetDirty(true);
}

// ---- barcode ----

void classAtom::SetBcCapAlign(int16_t n)
{
    Store_nBcCapAlign(n);
}

// A Devezor of the UPC/EAN family has its width in a member of its own, so the value returned
// switches with the symbology while both members are kept.
float classAtom::GetBcBarWidth() const
{
    return (m_nType == AtomKind::Devezor && AtomSym::IsUpcEanFamily(m_nBcSym)) ? m_fBcBarWidth_Percent : m_fBcBarWidth;
}

float classAtom::GetBcBarHeight() const
{
    return AtomSym::IsUpcEanFamily(m_nBcSym) ? m_fBcUpcEanBarHeight : m_fBcBarHeight;
}

namespace {
// Puts the bounds straight after the text, as in "3...90", with no blank between; the text has to
// bring its own.
void show2DRangeError(const QString& sText, int lower, int upper)
{
    DialogService::Current().MsgBox(sText + QString::number(lower) + QStringLiteral("...") + QString::number(upper),
                                    Vb::vbOKOnly, AppInfo::ProgramTitle());
}
}

void classAtom::Set2DRows(int16_t n)
{
    // Zero is accepted besides 3 to 90; 1 and 2 are refused like 91, and the old count stays.
    if (n == 0 || (n >= 3 && n <= 90))
        m_n2DRows = n;
    else
        show2DRangeError(g_objPtResource.ID_CLS_ATOM_2D_ROWS_INVALID(), 3, 90);
}

void classAtom::Set2DCols(int16_t n)
{
    if (n >= 0 && n <= 30)
        m_n2Dcols = n;
    else
        show2DRangeError(g_objPtResource.ID_CLS_ATOM_2D_COLS_INVALID(), 1, 30);
}

void classAtom::Set2DErrLvl(int16_t n)
{
    // Accepts -1 besides the 0 to 8 that the message names.
    if (n >= -1 && n <= 8)
        m_n2DErrLvl = n;
    else
        show2DRangeError(g_objPtResource.ID_CLS_ATOM_2D_ERR_LVL_INVALID(), 0, 8);
}

// ---- visibility ----

bool classAtom::GetVisible() const { return m_nType > 7 ? false : m_bVisible; }

void classAtom::SetVisible(bool b)
{
    Store_bVisible(b);
}
