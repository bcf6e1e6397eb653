#include "printers/ThermalDriverBase.h"

#include "core/classTrace.h"
#include "platform/Vb.h"
#include "printers/ThermalBag.h"
#include "printers/ThermalChoices.h"

#include <QDir>
#include <QStandardPaths>
#include <utility>

namespace {
// Property numbers of the bag the drivers share.
enum Prop : int16_t {
    kRes = 1, kMaxCopies = 3, kStockW = 4, kStockH = 5, kDest = 6, kFile = 7, kCom = 8, kFlow = 9,
    kFormLenType = 10, kFormLenP2 = 11, kFormLenP3 = 12, kMemTotal = 13, kMemImage = 14, kMemForms = 15,
    kMemGraphics = 16, kClearImage = 17,
};
}

ThermalDriverBase::ThermalDriverBase(Traits traits)
    : ThermalLabelSettings(traits.nDefaultSpeed, traits.nTab), m_traits(std::move(traits))
{
}

int32_t ThermalDriverBase::getLong(int16_t nProp, int32_t lDefault) const
{
    return ThermalBag::GetLong(m_traits.nClassID, sPreenterName(), nProp, lDefault);
}
void ThermalDriverBase::putLong(int16_t nProp, int32_t v)
{
    ThermalBag::PutLong(m_traits.nClassID, sPreenterName(), nProp, v);
}
int16_t ThermalDriverBase::getInt(int16_t nProp, int16_t nDefault) const
{
    return Vb::CInt(double(getLong(nProp, nDefault)));
}
float ThermalDriverBase::getSingle(int16_t nProp, float fDefault) const
{
    return ThermalBag::GetSingle(m_traits.nClassID, sPreenterName(), nProp, fDefault);
}
void ThermalDriverBase::putSingle(int16_t nProp, float v)
{
    ThermalBag::PutSingle(m_traits.nClassID, sPreenterName(), nProp, v);
}
QString ThermalDriverBase::getString(int16_t nProp, const QString& sDefault) const
{
    return ThermalBag::GetString(m_traits.nClassID, sPreenterName(), nProp, sDefault);
}
void ThermalDriverBase::putString(int16_t nProp, const QString& s)
{
    ThermalBag::PutString(m_traits.nClassID, sPreenterName(), nProp, s);
}

ThermalChannel::Request ThermalDriverBase::channelRequest(classPrinterMDI* owner, bool bAppend) const
{
    ThermalChannel::Request req;
    req.nDest = nNWP_Dest();
    req.owner = owner;
    req.sPrinterName = sPreenterName();
    req.sPort = sPorteName();
    req.sComSettings = sNWP_ComSettings();
    req.nComFlow = nNWP_ComFlow();
    req.sFile = sNWP_File();
    req.bAppend = bAppend;
    return req;
}

QString ThermalDriverBase::DocumentsFile(const QString& sName)
{
    QString dir = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (dir.isEmpty())
        dir = QDir::homePath();
    return dir + QLatin1Char('/') + sName;
}

int32_t ThermalDriverBase::lPrinterResH() const { return m_job.valid ? m_job.lRes : getLong(kRes, 203); }
void ThermalDriverBase::SetPrinterResH(int32_t v) { putLong(kRes, v); }
int32_t ThermalDriverBase::lMaxCopies() const { return getLong(kMaxCopies, 999); }
void ThermalDriverBase::SetMaxCopies(int32_t v) { putLong(kMaxCopies, v); }
float ThermalDriverBase::fStockWidth() const { return m_job.valid ? m_job.fStockW : getSingle(kStockW, 1.0f); }
void ThermalDriverBase::SetStockWidth(float v) { putSingle(kStockW, v); }
float ThermalDriverBase::fStockHeight() const { return m_job.valid ? m_job.fStockH : getSingle(kStockH, 1.0f); }
void ThermalDriverBase::SetStockHeight(float v) { putSingle(kStockH, v); }
int16_t ThermalDriverBase::nNWP_Dest() const { return getInt(kDest, 1); }
void ThermalDriverBase::SetNWP_Dest(int16_t n) { putLong(kDest, n); }
QString ThermalDriverBase::sNWP_File() const { return getString(kFile, DocumentsFile(m_traits.sDefaultFile)); }
void ThermalDriverBase::SetNWP_File(const QString& s) { putString(kFile, s); }
QString ThermalDriverBase::sNWP_ComSettings() const { return getString(kCom, QStringLiteral("9600,N,8,1")); }
void ThermalDriverBase::SetNWP_ComSettings(const QString& s) { putString(kCom, s); }
int16_t ThermalDriverBase::nNWP_ComFlow() const { return getInt(kFlow, 1); }
void ThermalDriverBase::SetNWP_ComFlow(int16_t n) { putLong(kFlow, n); }
int16_t ThermalDriverBase::nSetFormLenType() const { return getInt(kFormLenType, 1); }
void ThermalDriverBase::SetSetFormLenType(int16_t n) { putLong(kFormLenType, n); }
int32_t ThermalDriverBase::lSetFormLenP2() const { return getLong(kFormLenP2, 24); }
void ThermalDriverBase::SetSetFormLenP2(int32_t v) { putLong(kFormLenP2, v); }
int32_t ThermalDriverBase::lSetFormLenP3() const { return getLong(kFormLenP3, 0); }
void ThermalDriverBase::SetSetFormLenP3(int32_t v) { putLong(kFormLenP3, v); }
int16_t ThermalDriverBase::nMemTotal() const { return getInt(kMemTotal, 128); }
void ThermalDriverBase::SetMemTotal(int16_t n) { putLong(kMemTotal, n); }
int16_t ThermalDriverBase::nMemImage() const { return getInt(kMemImage, 60); }
void ThermalDriverBase::SetMemImage(int16_t n) { putLong(kMemImage, n); }
int16_t ThermalDriverBase::nMemForms() const { return getInt(kMemForms, 5); }
void ThermalDriverBase::SetMemForms(int16_t n) { putLong(kMemForms, n); }
int16_t ThermalDriverBase::nMemGraphics() const { return getInt(kMemGraphics, 55); }
void ThermalDriverBase::SetMemGraphics(int16_t n) { putLong(kMemGraphics, n); }
int16_t ThermalDriverBase::nClearImageEachLabel() const
{
    return m_job.valid ? m_job.nClearImage : getInt(kClearImage, 1);
}
void ThermalDriverBase::SetClearImageEachLabel(int16_t n) { putLong(kClearImage, n); }

void ThermalDriverBase::snapshotJobSettings()
{
    m_job.valid = false;
    JobSettings j;
    j.lRes = lPrinterResH();
    j.nClearImage = nClearImageEachLabel();
    j.fStockW = fStockWidth();
    j.fStockH = fStockHeight();
    j.valid = true;
    m_job = j;
}

void ThermalDriverBase::SetOrientation(int16_t)
{
    classTrace::Current().LogicErr(m_traits.sModule, QStringLiteral("Let nOrientation()"),
                                   QStringLiteral("Let property called when never expected"));
}

QString ThermalDriverBase::sNWP_DispSettings() const
{
    return ThermalChoices::DispSettings(m_traits.nClassID, m_nNWP_Opt, m_nOORR, fStockWidth(), fStockHeight(),
                                        lPrinterResH(), lPrinterResV());
}
