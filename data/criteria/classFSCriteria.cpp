/*
 * Loads, saves and snapshots one named criterion by handing the work to its filter and sort parts.
 * The criterion's own row comes first in both directions, and Name ties the part rows to it.
 * Loading fills both parts, while saving writes just the one AmIFilterOrSort selects.
 */
#include "data/criteria/classFSCriteria.h"

#include "core/classTrace.h"
#include "data/EDSStore.h"
#include "platform/jet/Database.h"
#include "platform/jet/Recordset.h"

void classFSCriteria::StoreVals()
{
    Filter.StoreVals();
    Sort.StoreVals();
}

void classFSCriteria::ReStoreVals()
{
    Filter.ReStoreVals();
    Sort.ReStoreVals();
}

void classFSCriteria::OpenData(jet::Database& db, const jet::Recordset& rs)
{
    if (g_bTraceOn)
        classTrace::Current().Log(QStringLiteral("classFSCriteria::OpenData"));
    {
        EDSStore::Row row(rs, QStringLiteral("classFSCriteria::OpenData"));
        row.Text("Name", Name);
        row.Bool("Default", Default);
        row.Long("AmIFilterOrSort", AmIFilterOrSort);
    }
    // Name must have been read by now, because both parts look up their rows with it.
    Filter.OpenData(db, Name);
    Sort.OpenData(db, Name);
}

void classFSCriteria::SaveData(jet::Database& db, int32_t nIndex)
{
    if (g_bTraceOn)
        classTrace::Current().Log(QStringLiteral("classFSCriteria::SaveData"));
    {
        jet::Recordset rs = db.OpenRecordset(QStringLiteral("FSCriteria"), jet::RecordsetType::Dynaset);
        rs.AddNew();
        rs.Fields(QStringLiteral("Index")).SetValue(nIndex);
        rs.Fields(QStringLiteral("Name")).SetValue(Name);
        rs.Fields(QStringLiteral("Default")).SetValue(EDSStore::BoolValue(Default));
        rs.Fields(QStringLiteral("AmIFilterOrSort")).SetValue(AmIFilterOrSort);
        rs.Update();
    }
    // Any other kind leaves the FSCriteria row without part rows.
    if (AmIFilterOrSort == 1)
        Filter.SaveData(db, Name);
    else if (AmIFilterOrSort == 2)
        Sort.SaveData(db, Name);
}
