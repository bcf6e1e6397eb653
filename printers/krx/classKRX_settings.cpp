// The KRX driver's settings: per label in the driver and the label file's
// table classKRX, per printer in the property bag.
#include "printers/krx/classKRX.h"

#include "core/classTrace.h"
#include "platform/Vb.h"
#include "printers/PrinterObjects.h"
#include "printers/ThermalBag.h"
#include "printers/ThermalChoices.h"
#include "printers/ThermalLabelTable.h"
#include "text/classPtResource.h"

#include <QDir>
#include <QStandardPaths>

namespace {
const QString kTable = QStringLiteral("classKRX");
const QString kPre = QStringLiteral("classKRX::");

// Property numbers of the bag.
enum Prop : int16_t {
    kRes = 1, kMaxCopies = 3, kStockW = 4, kStockH = 5, kDest = 6, kFile = 7, kCom = 8, kFlow = 9,
    kFormLenType = 10, kFormLenP2 = 11, kFormLenP3 = 12, kMemTotal = 13, kMemImage = 14, kMemForms = 15,
    kMemGraphics = 16, kClearImage = 17, kGapM = 19, kGapN = 20, kBlineM = 21, kBlineN = 22, kOffset = 23,
    kRefX = 24, kRefY = 25, kFontUse = 26,
};

// Stored label-file values outside these ranges keep the current setting.
const ThermalLabelTable::Columns kColumns = {{
    {"nPrntDir", 1, 3}, {"nTOFBackup", 1, 3}, {"nErrRep", 1, 3}, {"nDencity", 0, 15},  {"nSpeeed", 0, 4},
    {"nNWP_Opt", 2, 3}, {"sUSS", 0, 0},       {"nApplyUSS", 0, 8}, {"nOrientation", 1, 2},
}};
}

classNWPPBagList* classKRX::bag() const { return ProgramObjects::PBagList(); }

int32_t classKRX::getLong(int16_t nProp, int32_t lDefault) const
{
    return ThermalBag::GetLong(kClassID, sPreenterName(), nProp, lDefault);
}
void classKRX::putLong(int16_t nProp, int32_t v) { ThermalBag::PutLong(kClassID, sPreenterName(), nProp, v); }
// An Integer setting; a stored number beyond 16 bits raises the overflow error.
int16_t classKRX::getInt(int16_t nProp, int16_t nDefault) const { return Vb::CInt(double(getLong(nProp, nDefault))); }
float classKRX::getSingle(int16_t nProp, float fDefault) const
{
    return ThermalBag::GetSingle(kClassID, sPreenterName(), nProp, fDefault);
}
void classKRX::putSingle(int16_t nProp, float v) { ThermalBag::PutSingle(kClassID, sPreenterName(), nProp, v); }
QString classKRX::getString(int16_t nProp, const QString& sDefault) const
{
    return ThermalBag::GetString(kClassID, sPreenterName(), nProp, sDefault);
}
void classKRX::putString(int16_t nProp, const QString& s) { ThermalBag::PutString(kClassID, sPreenterName(), nProp, s); }

QString classKRX::DefaultOutputFile()
{
    QString dir = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (dir.isEmpty())
        dir = QDir::homePath();
    return dir + QStringLiteral("/KRX.txt");
}

int32_t classKRX::lPrinterResH() const { return m_job.valid ? m_job.lRes : getLong(kRes, 203); }
void classKRX::SetPrinterResH(int32_t v) { putLong(kRes, v); }
int32_t classKRX::lMaxCopies() const { return getLong(kMaxCopies, 999); }
void classKRX::SetMaxCopies(int32_t v) { putLong(kMaxCopies, v); }
float classKRX::fStockWidth() const { return getSingle(kStockW, 1.0f); }
void classKRX::SetStockWidth(float v) { putSingle(kStockW, v); }
float classKRX::fStockHeight() const { return getSingle(kStockH, 1.0f); }
void classKRX::SetStockHeight(float v) { putSingle(kStockH, v); }
int16_t classKRX::nNWP_Dest() const { return getInt(kDest, 1); }
void classKRX::SetNWP_Dest(int16_t n) { putLong(kDest, n); }
QString classKRX::sNWP_File() const { return getString(kFile, DefaultOutputFile()); }
void classKRX::SetNWP_File(const QString& s) { putString(kFile, s); }
QString classKRX::sNWP_ComSettings() const { return getString(kCom, QStringLiteral("9600,N,8,1")); }
void classKRX::SetNWP_ComSettings(const QString& s) { putString(kCom, s); }
int16_t classKRX::nNWP_ComFlow() const { return getInt(kFlow, 1); }
void classKRX::SetNWP_ComFlow(int16_t n) { putLong(kFlow, n); }
int16_t classKRX::nSetFormLenType() const { return getInt(kFormLenType, 1); }
void classKRX::SetSetFormLenType(int16_t n) { putLong(kFormLenType, n); }
int32_t classKRX::lSetFormLenP2() const { return getLong(kFormLenP2, 24); }
void classKRX::SetSetFormLenP2(int32_t v) { putLong(kFormLenP2, v); }
int32_t classKRX::lSetFormLenP3() const { return getLong(kFormLenP3, 0); }
void classKRX::SetSetFormLenP3(int32_t v) { putLong(kFormLenP3, v); }
int16_t classKRX::nMemTotal() const { return getInt(kMemTotal, 128); }
void classKRX::SetMemTotal(int16_t n) { putLong(kMemTotal, n); }
int16_t classKRX::nMemImage() const { return getInt(kMemImage, 60); }
void classKRX::SetMemImage(int16_t n) { putLong(kMemImage, n); }
int16_t classKRX::nMemForms() const { return getInt(kMemForms, 5); }
void classKRX::SetMemForms(int16_t n) { putLong(kMemForms, n); }
int16_t classKRX::nMemGraphics() const { return getInt(kMemGraphics, 55); }
void classKRX::SetMemGraphics(int16_t n) { putLong(kMemGraphics, n); }
int16_t classKRX::nClearImageEachLabel() const { return getInt(kClearImage, 1); }
void classKRX::SetClearImageEachLabel(int16_t n) { putLong(kClearImage, n); }
float classKRX::lGapM() const { return getSingle(kGapM, 0); }
void classKRX::SetGapM(float v) { putSingle(kGapM, v); }
float classKRX::lGapN() const { return getSingle(kGapN, 0); }
void classKRX::SetGapN(float v) { putSingle(kGapN, v); }
float classKRX::lBlineM() const { return getSingle(kBlineM, 0); }
void classKRX::SetBlineM(float v) { putSingle(kBlineM, v); }
float classKRX::lBlineN() const { return getSingle(kBlineN, 0); }
void classKRX::SetBlineN(float v) { putSingle(kBlineN, v); }
float classKRX::lOffset() const { return getSingle(kOffset, 0); }
void classKRX::SetOffset(float v) { putSingle(kOffset, v); }
float classKRX::lRefX() const { return getSingle(kRefX, 0); }
void classKRX::SetRefX(float v) { putSingle(kRefX, v); }
float classKRX::lRefY() const { return getSingle(kRefY, 0); }
void classKRX::SetRefY(float v) { putSingle(kRefY, v); }
int32_t classKRX::lFontUse() const { return m_job.valid ? m_job.lFontUse : getLong(kFontUse, 0); }
void classKRX::SetFontUse(int32_t v) { putLong(kFontUse, v); }

void classKRX::SetOrientation(int16_t)
{
    classTrace::Current().LogicErr(kPre, QStringLiteral("Let nOrientation()"),
                                   QStringLiteral("Let property called when never expected"));
}

// ---- per-label settings and the label file ------------------------------------------------

void classKRX::KRXDefaultSettings()
{
    labelDefaults();
    KRX_NewStoredGraphics();
    KRX_NewGraphicSizes();
}

void classKRX::NLO_NewData()
{
    trace(QStringLiteral("NLO_NewData()"));
    KRXDefaultSettings();
}

void classKRX::NLO_OpenData(jet::Database& db)
{
    trace(QStringLiteral("NLO_OpenData()"));
    openLabelTable(db, kTable, kColumns, [this](const QString& s) { trace(s); });
}

void classKRX::NLO_CreateTbl(jet::Database& db)
{
    trace(QStringLiteral("NLO_CreateTbl()"));
    ThermalLabelTable::Create(db, kTable, kColumns);
}

void classKRX::NLO_SaveData(jet::Database& db)
{
    trace(QStringLiteral("NLO_SaveData()"));
    saveLabelTable(db, kTable, kColumns, [&] { NLO_CreateTbl(db); });
}

void classKRX::NLO_EquateMeTo(const IThermalDriver& other)
{
    trace(QStringLiteral("NLO_EquateMeTo()"));
    const auto* src = dynamic_cast<const classKRX*>(&other);
    if (src)
        equateLabel(*src);
}

// ---- texts ---------------------------------------------------------------------------------

QString classKRX::sNWP_DispSettings() const
{
    return ThermalChoices::DispSettings(kClassID, m_nNWP_Opt, m_nOORR, fStockWidth(), fStockHeight(), lPrinterResH(),
                                        lPrinterResV());
}

QString classKRX::sPWidthTitle() { return g_objPtResource.ID_EXTRA_String75(); }
QString classKRX::sPHeightTitle() { return g_objPtResource.ID_EXTRA_String76(); }
QString classKRX::sGapMTitle() { return g_objPtResource.ID_FRMKRXSETTINGS_String5(); }
QString classKRX::sGapNTitle() { return g_objPtResource.ID_FRMKRXSETTINGS_String6(); }
QString classKRX::sBlineMTitle() { return g_objPtResource.ID_FRMKRXSETTINGS_String7(); }
QString classKRX::sBlineNTitle() { return g_objPtResource.ID_FRMKRXSETTINGS_String8(); }
QString classKRX::sOffsetTitle() { return g_objPtResource.ID_FRMKRXSETTINGS_String9(); }
QString classKRX::sRefXTitle() { return g_objPtResource.ID_FRMKRXSETTINGS_String15(); }
QString classKRX::sRefYTitle() { return g_objPtResource.ID_FRMKRXSETTINGS_String16(); }
QString classKRX::fn_sOORR(int16_t n) { return ThermalChoices::OORR(n); }
