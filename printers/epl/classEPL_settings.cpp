// The EPL driver's settings: per label in the driver and the label file's
// table classEPL.
#include "printers/epl/classEPL.h"

#include "platform/jet/Database.h"
#include "printers/ThermalLabelTable.h"

namespace {
// Connects the driver's label settings with the label file: new labels get defaults, and opening,
// creating and saving go through the shared table helpers with one column list. Each column gives
// a name and its accepted range, so a new setting has to be added there to be stored.
const QString kTable = QStringLiteral("classEPL");

// Stored label-file values outside these ranges keep the current setting.
const ThermalLabelTable::Columns kColumns = {{
    {"nPrntDir", 1, 3}, {"nTOFBackup", 1, 3}, {"nErrRep", 1, 3}, {"nDencity", 0, 15},  {"nSpeeed", 0, 6},
    {"nNWP_Opt", 2, 3}, {"sUSS", 0, 0},       {"nApplyUSS", 0, 8}, {"nOrientation", 1, 2},
}};
}

void classEPL::EPLDefaultSettings()
{
    labelDefaults();
    // Stored graphics and captions belong to the previous label and are dropped with its settings.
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
    // The callback lets the save create the table with the same columns.
    saveLabelTable(db, kTable, kColumns, [&] { NLO_CreateTbl(db); });
}

void classEPL::NLO_EquateMeTo(const IThermalDriver& other)
{
    trace(QStringLiteral("NLO_EquateMeTo()"));
    const auto* src = dynamic_cast<const classEPL*>(&other);
    // A driver of another class gives a null pointer, and the settings then stay as they are.
    if (src)
        equateLabel(*src);
}
