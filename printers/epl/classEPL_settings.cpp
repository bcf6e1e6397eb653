// The EPL driver's settings: per label in the driver and the label file's
// table classEPL, per printer in the property bag.
#include "printers/epl/classEPL.h"

#include "core/ProgramObjects.h"
#include "core/classTrace.h"
#include "core/classUnits.h"
#include "platform/Vb.h"
#include "platform/VbError.h"
#include "platform/jet/Database.h"
#include "printers/NWP_Ini_Bas.h"
#include "printers/PrinterObjects.h"
#include "printers/ThermalBag.h"
#include "printers/ThermalChoices.h"
#include "printers/ThermalLabelTable.h"
#include "printers/classNWPPBagList.h"
#include "text/classPtResource.h"

#include <QDir>
#include <QLocale>
#include <QStandardPaths>

namespace {
const QString kTable = QStringLiteral("classEPL");
const QString kPre = QStringLiteral("classEPL::");

// Property numbers of the bag.
enum Prop : int16_t {
    kRes = 1, kMaxCopies = 3, kStockW = 4, kStockH = 5, kDest = 6, kFile = 7, kCom = 8, kFlow = 9,
    kFormLenType = 10, kFormLenP2 = 11, kFormLenP3 = 12, kMemTotal = 13, kMemImage = 14, kMemForms = 15,
    kMemGraphics = 16, kClearImage = 17,
};

// Stored label-file values outside these ranges keep the current setting.
const ThermalLabelTable::Columns kColumns = {{
    {"nPrntDir", 1, 3}, {"nTOFBackup", 1, 3}, {"nErrRep", 1, 3}, {"nDencity", 0, 15},  {"nSpeeed", 0, 6},
    {"nNWP_Opt", 2, 3}, {"sUSS", 0, 0},       {"nApplyUSS", 0, 8}, {"nOrientation", 1, 2},
}};
}

classNWPPBagList* classEPL::bag() const { return ProgramObjects::PBagList(); }

int32_t classEPL::getLong(int16_t nProp, int32_t lDefault) const
{
    return ThermalBag::GetLong(kClassID, sPreenterName(), nProp, lDefault);
}
void classEPL::putLong(int16_t nProp, int32_t v) { ThermalBag::PutLong(kClassID, sPreenterName(), nProp, v); }
float classEPL::getSingle(int16_t nProp, float fDefault) const
{
    return ThermalBag::GetSingle(kClassID, sPreenterName(), nProp, fDefault);
}
void classEPL::putSingle(int16_t nProp, float v) { ThermalBag::PutSingle(kClassID, sPreenterName(), nProp, v); }
QString classEPL::getString(int16_t nProp, const QString& sDefault) const
{
    return ThermalBag::GetString(kClassID, sPreenterName(), nProp, sDefault);
}
void classEPL::putString(int16_t nProp, const QString& s) { ThermalBag::PutString(kClassID, sPreenterName(), nProp, s); }

QString classEPL::DefaultOutputFile()
{
    QString dir = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (dir.isEmpty())
        dir = QDir::homePath();
    return dir + QStringLiteral("/epl2.txt");
}

int32_t classEPL::lPrinterResH() const { return m_job.valid ? m_job.lRes : getLong(kRes, 203); }
void classEPL::SetPrinterResH(int32_t v) { putLong(kRes, v); }
int32_t classEPL::lMaxCopies() const { return getLong(kMaxCopies, 999); }
void classEPL::SetMaxCopies(int32_t v) { putLong(kMaxCopies, v); }
float classEPL::fStockWidth() const { return m_job.valid ? m_job.fStockW : getSingle(kStockW, 1.0f); }
void classEPL::SetStockWidth(float v) { putSingle(kStockW, v); }
float classEPL::fStockHeight() const { return m_job.valid ? m_job.fStockH : getSingle(kStockH, 1.0f); }
void classEPL::SetStockHeight(float v) { putSingle(kStockH, v); }
int16_t classEPL::nNWP_Dest() const { return int16_t(getLong(kDest, 1)); }
void classEPL::SetNWP_Dest(int16_t n) { putLong(kDest, n); }
QString classEPL::sNWP_File() const { return getString(kFile, DefaultOutputFile()); }
void classEPL::SetNWP_File(const QString& s) { putString(kFile, s); }
QString classEPL::sNWP_ComSettings() const { return getString(kCom, QStringLiteral("9600,N,8,1")); }
void classEPL::SetNWP_ComSettings(const QString& s) { putString(kCom, s); }
int16_t classEPL::nNWP_ComFlow() const { return int16_t(getLong(kFlow, 1)); }
void classEPL::SetNWP_ComFlow(int16_t n) { putLong(kFlow, n); }
int16_t classEPL::nSetFormLenType() const { return int16_t(getLong(kFormLenType, 1)); }
void classEPL::SetSetFormLenType(int16_t n) { putLong(kFormLenType, n); }
int32_t classEPL::lSetFormLenP2() const { return getLong(kFormLenP2, 24); }
void classEPL::SetSetFormLenP2(int32_t v) { putLong(kFormLenP2, v); }
int32_t classEPL::lSetFormLenP3() const { return getLong(kFormLenP3, 0); }
void classEPL::SetSetFormLenP3(int32_t v) { putLong(kFormLenP3, v); }
int16_t classEPL::nMemTotal() const { return int16_t(getLong(kMemTotal, 128)); }
void classEPL::SetMemTotal(int16_t n) { putLong(kMemTotal, n); }
int16_t classEPL::nMemImage() const { return int16_t(getLong(kMemImage, 60)); }
void classEPL::SetMemImage(int16_t n) { putLong(kMemImage, n); }
int16_t classEPL::nMemForms() const { return int16_t(getLong(kMemForms, 5)); }
void classEPL::SetMemForms(int16_t n) { putLong(kMemForms, n); }
int16_t classEPL::nMemGraphics() const { return int16_t(getLong(kMemGraphics, 55)); }
void classEPL::SetMemGraphics(int16_t n) { putLong(kMemGraphics, n); }
int16_t classEPL::nClearImageEachLabel() const
{
    return m_job.valid ? m_job.nClearImage : int16_t(getLong(kClearImage, 1));
}

void classEPL::snapshotJobSettings()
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
void classEPL::SetClearImageEachLabel(int16_t n) { putLong(kClearImage, n); }

void classEPL::SetOrientation(int16_t)
{
    classTrace::Current().LogicErr(kPre, QStringLiteral("Let nOrientation()"),
                                   QStringLiteral("Let property called when never expected"));
}

void classEPL::EPLDefaultSettings()
{
    labelDefaults();
    m_stored.Clear();
    m_captions.Clear();
}

void classEPL::NLO_NewData()
{
    trace(QStringLiteral("NLO_NewData()"));
    EPLDefaultSettings();
}

void classEPL::NLO_OpenData(jet::Database& db)
{
    trace(QStringLiteral("NLO_OpenData()"));
    openLabelTable(db, kTable, kColumns, [this](const QString& s) { trace(s); });
}

void classEPL::NLO_CreateTbl(jet::Database& db)
{
    trace(QStringLiteral("NLO_CreateTbl()"));
    ThermalLabelTable::Create(db, kTable, kColumns);
}

void classEPL::NLO_SaveData(jet::Database& db)
{
    trace(QStringLiteral("NLO_SaveData()"));
    saveLabelTable(db, kTable, kColumns, [&] { NLO_CreateTbl(db); });
}

void classEPL::NLO_EquateMeTo(const IThermalDriver& other)
{
    trace(QStringLiteral("NLO_EquateMeTo()"));
    const auto* src = dynamic_cast<const classEPL*>(&other);
    if (src)
        equateLabel(*src);
}

QString classEPL::sNWP_DispSettings() const
{
    return ThermalChoices::DispSettings(kClassID, m_nNWP_Opt, m_nOORR, fStockWidth(), fStockHeight(), lPrinterResH(),
                                        lPrinterResV());
}
