#include "printers/ThermalPrinterSettings.h"

#include "platform/VbError.h"
#include "print/classPrinterMDI.h"
#include "printers/PrinterObjects.h"
#include "printers/classNWPPBagList.h"

#include <limits>
#include <utility>

namespace {
// Property numbers of the bag.
enum Prop : int16_t { kRes = 1, kMaxCopies = 3, kStockW = 4, kStockH = 5, kDest = 6, kFile = 7, kCom = 8, kFlow = 9 };
}

ThermalPrinterSettings::ThermalPrinterSettings(int16_t nClassID, QString sModule)
    : m_nClassID(nClassID), m_sModule(std::move(sModule))
{
}

QString ThermalPrinterSettings::sPreenterName() const { return m_owner ? m_owner->sPrinterName() : QString(); }
QString ThermalPrinterSettings::sPorteName() const { return m_owner ? m_owner->sPrinterLoc() : QString(); }

classNWPPBagList* ThermalPrinterSettings::bag() const { return ProgramObjects::PBagList(); }

void ThermalPrinterSettings::saveBag()
{
    if (classNWPPBagList* b = bag())
        b->PBag_SaveFile();
}

int32_t ThermalPrinterSettings::getLong(int16_t nProp, int32_t lDefault) const
{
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
