/*
 * Keeps a thermal printer's settings in the property bag, keyed by language class, printer name
 * and property number, and gathers them into a channel request. The public getters and setters are
 * thin wrappers over typed get and put helpers, which ask bag() again on every call, so this class
 * holds no copy of a setting and a change in the bag shows at the next read. The property numbers
 * are part of the stored key: renumbering one would detach values already saved. carriesValue
 * stands apart from the bag: it tests an object's value character by character and reports the
 * first one the language cannot carry.
 */
#include "printers/ThermalPrinterSettings.h"

#include "barform/barform32.h"
#include "core/classTrace.h"
#include "model/PrinterDrawError.h"
#include "model/classAtom.h"
#include "platform/Codec1252.h"
#include "platform/Folders.h"
#include "platform/VbError.h"
#include "print/classPrinterMDI.h"
#include "printers/PrinterObjects.h"
#include "printers/classNWPPBagList.h"
#include "text/classPtResource.h"

#include <limits>
#include <utility>

namespace {
// Property numbers of the bag.
enum Prop : int16_t { kRes = 1, kMaxCopies = 3, kStockW = 4, kStockH = 5, kDest = 6, kFile = 7, kCom = 8, kFlow = 9 };
}

ThermalPrinterSettings::ThermalPrinterSettings(int16_t nClassID, QString sModule, QString sOutputFile)
    : m_nClassID(nClassID), m_sModule(std::move(sModule)), m_sOutputFile(std::move(sOutputFile))
{
}

QString ThermalPrinterSettings::defaultFile() const { return Folders::DocumentsFolder() + u'/' + m_sOutputFile; }

// m_owner is null once PreTerminateCleanup has run; the name and port then come back empty, and
// bag calls made after that no longer use the printer's own key.
QString ThermalPrinterSettings::sPreenterName() const { return m_owner ? m_owner->sPrinterName() : QString(); }
QString ThermalPrinterSettings::sPorteName() const { return m_owner ? m_owner->sPrinterLoc() : QString(); }

classNWPPBagList* ThermalPrinterSettings::bag() const { return ProgramObjects::PBagList(); }

void ThermalPrinterSettings::saveBag()
{
    // The setters stop at the bag's Persist calls; this separate step asks the bag to write its
    // file, as AdoptStockSize does after changing both sizes.
    if (classNWPPBagList* b = bag())
        b->PBag_SaveFile();
}

int32_t ThermalPrinterSettings::getLong(int16_t nProp, int32_t lDefault) const
{
    // v starts as the default, so the caller gets that back when there is no bag.
    int32_t v = lDefault;
    if (classNWPPBagList* b = bag())
        b->RetrieveLong(m_nClassID, sPreenterName(), nProp, v);
    return v;
}

void ThermalPrinterSettings::putLong(int16_t nProp, int32_t v)
{
    if (classNWPPBagList* b = bag())
        b->PersistLong(m_nClassID, sPreenterName(), nProp, v);
}

int16_t ThermalPrinterSettings::getInt(int16_t nProp, int16_t nDefault) const
{
    // Read as 32 bits first so that the range can be tested before narrowing: 32767 is returned,
    // 32768 raises error 6 instead of wrapping to -32768.
    const int32_t v = getLong(nProp, nDefault);
    if (v < std::numeric_limits<int16_t>::min() || v > std::numeric_limits<int16_t>::max())
        throw VbError(6, QStringLiteral("Overflow"), m_sModule);
    return int16_t(v);
}

float ThermalPrinterSettings::getSingle(int16_t nProp, float fDefault) const
{
    float v = fDefault;
    if (classNWPPBagList* b = bag())
        b->RetrieveSingle(m_nClassID, sPreenterName(), nProp, v);
    return v;
}

void ThermalPrinterSettings::putSingle(int16_t nProp, float v)
{
    if (classNWPPBagList* b = bag())
        b->PersistSingle(m_nClassID, sPreenterName(), nProp, v);
}

QString ThermalPrinterSettings::getString(int16_t nProp, const QString& sDefault) const
{
    QString v = sDefault;
    if (classNWPPBagList* b = bag())
        b->RetrieveString(m_nClassID, sPreenterName(), nProp, v);
    return v;
}

void ThermalPrinterSettings::putString(int16_t nProp, const QString& s)
{
    if (classNWPPBagList* b = bag())
        b->PersistString(m_nClassID, sPreenterName(), nProp, s);
}

int32_t ThermalPrinterSettings::lPrinterResH() const { return getLong(kRes, 203); }
void ThermalPrinterSettings::SetPrinterResH(int32_t v) { putLong(kRes, v); }
int32_t ThermalPrinterSettings::lMaxCopies() const { return getLong(kMaxCopies, 999); }
void ThermalPrinterSettings::SetMaxCopies(int32_t v) { putLong(kMaxCopies, v); }
float ThermalPrinterSettings::fStockWidth() const { return getSingle(kStockW, 1.0f); }
void ThermalPrinterSettings::SetStockWidth(float v) { putSingle(kStockW, v); }
bool ThermalPrinterSettings::AdoptStockSize(float fWidth, float fHeight)
{
    classNWPPBagList* b = bag();
    // Written as negated ranges so that a NaN, which fails every comparison, is refused too; 200
    // passes, 0 does not.
    if (!b || !(fWidth > 0 && fWidth <= 200) || !(fHeight > 0 && fHeight <= 200))
        return false;
    // Only the return codes matter, w and h are discarded. A 0 from either call ends the attempt,
    // so a printer with just one of the two sizes stored is left as it is and never gets a label's
    // width beside an older height.
    float w = 0, h = 0;
    if (b->RetrieveSingle(m_nClassID, sPreenterName(), kStockW, w) == 0 ||
        b->RetrieveSingle(m_nClassID, sPreenterName(), kStockH, h) == 0)
        return false;
    SetStockWidth(fWidth);
    SetStockHeight(fHeight);
    saveBag();
    return true;
}

float ThermalPrinterSettings::fStockHeight() const { return getSingle(kStockH, 1.0f); }
void ThermalPrinterSettings::SetStockHeight(float v) { putSingle(kStockH, v); }
int16_t ThermalPrinterSettings::nNWP_Dest() const { return getInt(kDest, 1); }
void ThermalPrinterSettings::SetNWP_Dest(int16_t n) { putLong(kDest, n); }
QString ThermalPrinterSettings::sNWP_File() const { return getString(kFile, defaultFile()); }
void ThermalPrinterSettings::SetNWP_File(const QString& s) { putString(kFile, s); }
QString ThermalPrinterSettings::sNWP_ComSettings() const { return getString(kCom, QStringLiteral("9600,N,8,1")); }
void ThermalPrinterSettings::SetNWP_ComSettings(const QString& s) { putString(kCom, s); }
int16_t ThermalPrinterSettings::nNWP_ComFlow() const { return getInt(kFlow, 1); }
void ThermalPrinterSettings::SetNWP_ComFlow(int16_t n) { putLong(kFlow, n); }

ThermalChannel::Request ThermalPrinterSettings::channelRequest(bool bAppend) const
{
    // Takes the settings as they stand now; later changes in the bag do not reach a request
    // already made. Destination and flow go through getInt, so an oversized stored number throws
    // here.
    ThermalChannel::Request req;
    req.nDest = nNWP_Dest();
    req.owner = m_owner;
    req.sPrinterName = sPreenterName();
    req.sPort = sPorteName();
    req.sComSettings = sNWP_ComSettings();
    req.nComFlow = nNWP_ComFlow();
    req.sFile = sNWP_File();
    req.bAppend = bAppend;
    return req;
}

bool ThermalPrinterSettings::carriesValue(classAtom& atom, const QString& sValue, ValueLimits limits,
                                          int16_t& nStatus) const
{
    nStatus = 0;
    // The scan stops at the first character that cannot be carried, so one value gives at most one
    // report.
    for (qsizetype i = 0; i < sValue.size(); ++i) {
        const QChar c = sValue.at(i);
        const char16_t u16 = c.unicode();
        const bool control = u16 < 0x20 || u16 == 0x7F;
        unsigned char b = 0;
        if (!c.isSurrogate() && Codec1252::EncodeChar(u16, &b) && !(limits.bControl && control) &&
            !(limits.bQuote && u16 == u'"'))
            continue;
        char32_t u = u16;
        // A full surrogate pair is joined into one code point for the message; a lone half is
        // shown by its own number.
        if (c.isHighSurrogate() && i + 1 < sValue.size() && sValue.at(i + 1).isLowSurrogate())
            u = QChar::surrogateToUcs4(c, sValue.at(i + 1));
        // Padded to four hex digits: a refused tab reads U+0009, a Cyrillic Zhe reads 'Ж'
        // (U+0416). A control character is given by number alone, having no visible form.
        QString shown = QStringLiteral("U+%1").arg(uint(u), 4, 16, QLatin1Char('0')).toUpper();
        if (!control)
            shown = QLatin1Char('\'') + QString::fromUcs4(&u, 1) + QStringLiteral("' (") + shown + QLatin1Char(')');
        const QString text = g_objPtResource.Text("ID_NWP_VALUE_CHAR_NOT_CARRIED") + QLatin1Char(' ') + shown +
                             QStringLiteral(".  [") + g_objPtResource.Text(atom.GetType() == 5 ? "ID_CLS_ATOM_TEXT_VALUE" : "ID_CLS_ATOM_DEVEZOR_VALUE") +
                             QStringLiteral(" '") + sValue + QStringLiteral("']");
        classTrace::Current().TError(m_sModule + QStringLiteral("carriesValue() ") + atom.GetName() + QStringLiteral(": ") +
                                     text);
        // m_bIgnoreAllValues is mutable so that this const method can hand it over for change; it
        // carries the answer to later reports until endValueReports clears it.
        nStatus = PrinterDrawError::Report(atom.GetName(), BC_ERR_ILLEGAL_CHAR, text, m_bIgnoreAllValues);
        return false;
    }
    return true;
}
