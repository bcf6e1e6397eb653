#include "data/clsLink.h"

#include "core/classTrace.h"
#include "data/EDSStore.h"
#include "platform/jet/Database.h"
#include "platform/jet/Recordset.h"

bool clsLink::SameColumns(const clsLink& o) const
{
    const bool same = StartTableName == o.StartTableName && StartFieldName == o.StartFieldName
        && StopTableName == o.StopTableName && StopFieldName == o.StopFieldName;
    const bool reversed = StartTableName == o.StopTableName && StartFieldName == o.StopFieldName
        && StopTableName == o.StartTableName && StopFieldName == o.StartFieldName;
    return same || reversed;
}

void clsLink::OpenData(const jet::Recordset& rs)
{
    if (g_bTraceOn)
        classTrace::Current().Log(QStringLiteral("clsLink::OpenData"));
    EDSStore::Row row(rs, QStringLiteral("classLink::OpenData"));
    row.Text("StartTableName", StartTableName);
    row.Text("StartFieldName", StartFieldName);
    row.Text("StopTableName", StopTableName);
    row.Text("StopFieldName", StopFieldName);
    row.Text("LinkName", LinkName);
}

void clsLink::SaveData(jet::Database& db, int32_t nIndex) const
{
    if (g_bTraceOn)
        classTrace::Current().Log(QStringLiteral("clsLink::SaveData"));
    jet::Recordset rs = db.OpenRecordset(QStringLiteral("Links"), jet::RecordsetType::Dynaset);
    rs.AddNew();
    rs.Fields(QStringLiteral("Index")).SetValue(nIndex);
    rs.Fields(QStringLiteral("StartTableName")).SetValue(StartTableName);
    rs.Fields(QStringLiteral("StartFieldName")).SetValue(StartFieldName);
    rs.Fields(QStringLiteral("StopTableName")).SetValue(StopTableName);
    rs.Fields(QStringLiteral("StopFieldName")).SetValue(StopFieldName);
    rs.Fields(QStringLiteral("LinkName")).SetValue(LinkName);
    rs.Update();
}
