#include "data/clsField.h"

#include "data/EDSStore.h"
#include "platform/jet/Database.h"
#include "platform/jet/Recordset.h"

void clsField::OpenData(const jet::Recordset& rs)
{
    EDSStore::Row row(rs, QStringLiteral("classField::OpenData"), true);
    row.Text("FieldName", FieldName);
    row.Text("DataType", DataType);
    row.Bool("Key", Key);
    row.Long("MaxLength", MaxLength);
    row.Long("OrdinalPosition", OrdinalPosition);
    row.Bool("Selected", Selected);
}

void clsField::SaveData(jet::Database& db, const QString& sTableName, int32_t nIndex) const
{
    jet::Recordset rs = db.OpenRecordset(QStringLiteral("Fields"), jet::RecordsetType::Dynaset);
    rs.AddNew();
    rs.Fields(QStringLiteral("TableName")).SetValue(sTableName);
    rs.Fields(QStringLiteral("FieldName")).SetValue(FieldName);
    rs.Fields(QStringLiteral("DataType")).SetValue(DataType);
    rs.Fields(QStringLiteral("Key")).SetValue(EDSStore::BoolText(Key));
    rs.Fields(QStringLiteral("MaxLength")).SetValue(QString::number(MaxLength));
    rs.Fields(QStringLiteral("OrdinalPosition")).SetValue(QString::number(OrdinalPosition));
    rs.Fields(QStringLiteral("Selected")).SetValue(EDSStore::BoolValue(Selected));
    rs.Fields(QStringLiteral("Index")).SetValue(nIndex);
    rs.Update();
}
