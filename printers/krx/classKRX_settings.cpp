// The KRX driver's settings: per label in the driver and the label file's
// table classKRX, per printer in the property bag.
#include "printers/krx/classKRX.h"

#include "printers/ThermalChoices.h"
#include "printers/ThermalLabelTable.h"
#include "text/classPtResource.h"

namespace {
const QString kTable = QStringLiteral("classKRX");

// Property numbers of the bag beyond ThermalDriverBase's.
enum Prop : int16_t {
    kGapM = 19, kGapN = 20, kBlineM = 21, kBlineN = 22, kOffset = 23,
    kRefX = 24, kRefY = 25, kFontUse = 26,
};

// Stored label-file values outside these ranges keep the current setting.
const ThermalLabelTable::Columns kColumns = {{
    {"nPrntDir", 1, 3}, {"nTOFBackup", 1, 3}, {"nErrRep", 1, 3}, {"nDencity", 0, 15},  {"nSpeeed", 0, 4},
    {"nNWP_Opt", 2, 3}, {"sUSS", 0, 0},       {"nApplyUSS", 0, 8}, {"nOrientation", 1, 2},
}};
}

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
int32_t classKRX::lFontUse() const { return jobSettingsValid() ? m_lJobFontUse : getLong(kFontUse, 0); }
void classKRX::SetFontUse(int32_t v) { putLong(kFontUse, v); }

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
