/*
 * Keeps one data-source table with its columns in memory and moves it to and from the label file.
 * OpenData fills the plain members from a Tables row and then rebuilds Fields from the stored
 * column rows; SaveData writes the same two levels back. Columns are found by name through the
 * collection's key, or by OrdinalPosition through a scan, so adding and loading both use FieldName
 * as the key. Missing and duplicate column names are reported through classTrace, while SaveData
 * lets errors reach its caller.
 */
#include "data/clsTable.h"

#include "core/classTrace.h"
#include "data/EDSStore.h"
#include "platform/VbError.h"
#include "platform/jet/Database.h"
#include "platform/jet/Recordset.h"

namespace {
void trace(const QString& s)
{
    if (g_bTraceOn)
        classTrace::Current().Log(s);
}

// What a collection says when it has no item under a key.
TraceErr noSuchItem()
{
    return TraceErr{KeyedCollection<clsField>::kErrInvalidKey, QStringLiteral("Invalid procedure call or argument"), {}};
}
}

void clsTable::SetDelimiterType(int32_t nType)
{
    m_nDelimiterType = nType;
    if (nType >= 0 && nType <= 3)
        m_sDelimiter = DelimiterOfType(nType);
}

QString clsTable::DelimiterOfType(int32_t nType)
{
    switch (nType) {
    case 0: return QStringLiteral(",");
    case 1: return QStringLiteral("\t");
    case 2: return QStringLiteral(" ");
    case 3: return QStringLiteral(";");
    default: return {};
    }
}

bool clsTable::IsOtherDelimiter(const QString& s) { return s.size() == 1 && s != QLatin1String("\""); }

clsField* clsTable::Field(const QVariant& index) const
{
    // Only a QString variant counts as a name, so the text "3" is looked up as a column called 3
    // and not as position 3.
    if (index.typeId() == QMetaType::QString) {
        clsField* f = Fields.Find(index.toString());
        if (!f)
            classTrace::Current().SysError(QStringLiteral("clsTable::Field"), noSuchItem());
        return f;
    }
    bool ok = false;
    const int32_t n = index.toInt(&ok);
    if (!ok)
        return nullptr;
    // Compares the stored position and not the place in the collection: with positions 1, 2 and 4,
    // index 3 gives null. Unlike the name path, a miss here is not reported.
    for (clsField& f : Fields)
        if (f.OrdinalPosition == n)
            return &f;
    return nullptr;
}

void clsTable::AddField(const QString& sFieldName, const QString& sDataType, int32_t nMaxLength, int32_t nOrdinalPosition,
                        bool bKey, int16_t)
{
    clsField f;
    f.FieldName = sFieldName;
    f.DataType = sDataType;
    f.MaxLength = nMaxLength;
    f.OrdinalPosition = nOrdinalPosition;
    f.Key = bKey;
    try {
        Fields.Add(std::move(f), sFieldName);
    } catch (const VbError& e) {
        // A name the table has already: the column there stays.
        classTrace::Current().SysError(QStringLiteral("clsTable::AddField"), TraceErr::FromVbError(e));
    }
}

void clsTable::RemoveField(const QString& sFieldName)
{
    clsField* f = Fields.Find(sFieldName);
    if (!f) {
        classTrace::Current().SysError(QStringLiteral("clsTable::RemoveField"), noSuchItem());
        return;
    }
    // Taken before the removal, because f points at the item that is about to go. Removing
    // position 2 from 1, 2, 3, 4 turns 3 and 4 into 2 and 3.
    const int32_t p = f->OrdinalPosition;
    Fields.Remove(sFieldName);
    for (clsField& other : Fields)
        if (other.OrdinalPosition > p)
            --other.OrdinalPosition;
}

void clsTable::OpenData(jet::Database& db, const jet::Recordset& rs)
{
    trace(QStringLiteral("clsTable::OpenData"));
    EDSStore::Row row(rs, QStringLiteral("classTable::OpenData"), true);
    int32_t count = 0;
    row.Text("TableName", TableName);
    row.Long("FieldCount", count);
    row.Bool("Selected", Selected);
    row.Text("FileName", FileName);
    // Has to be read before the type: SetDelimiterType overwrites the text for types 0 to 3, so
    // the stored text stays in force just for other types.
    row.Text("Delimiter", m_sDelimiter);
    int32_t type = m_nDelimiterType;
    if (row.Long("DelimiterType", type))
        SetDelimiterType(type);
    row.Bool("bUse1stRowAsColumnHeader", bUse1stRowAsColumnHeader);
    Fields.Clear();
    EDSStore::ForEachStoredRow(db, QStringLiteral("Fields"), count, TableName, [&](const jet::Recordset& field) {
        clsField f;
        f.OpenData(field);
        // Copied first, since f.FieldName can't be relied on once f has been moved from.
        const QString key = f.FieldName;
        try {
            Fields.Add(std::move(f), key);
        } catch (const VbError& e) {
            // Two rows naming one column: the first read stays, the rest are still read.
            classTrace::Current().SysError(QStringLiteral("classTable::OpenData"), TraceErr::FromVbError(e));
        }
    });
}

void clsTable::SaveData(jet::Database& db, int32_t nIndex,
                        const std::function<bool(const QString&, const QString&)>& isSelected)
{
    trace(QStringLiteral("clsTable::SaveData"));
    {
        jet::Recordset rs = db.OpenRecordset(QStringLiteral("Tables"), jet::RecordsetType::Dynaset);
        rs.AddNew();
        rs.Fields(QStringLiteral("Index")).SetValue(nIndex);
        rs.Fields(QStringLiteral("TableName")).SetValue(TableName);
        rs.Fields(QStringLiteral("Selected")).SetValue(EDSStore::BoolValue(Selected));
        rs.Fields(QStringLiteral("FieldCount")).SetValue(QString::number(Fields.Count()));
        rs.Fields(QStringLiteral("FileName")).SetValue(FileName);
        rs.Fields(QStringLiteral("Delimiter")).SetValue(m_sDelimiter);
        rs.Fields(QStringLiteral("DelimiterType")).SetValue(m_nDelimiterType);
        rs.Fields(QStringLiteral("bUse1stRowAsColumnHeader")).SetValue(EDSStore::BoolValue(bUse1stRowAsColumnHeader));
        rs.Update();
    }
    // Column rows are numbered from 1 in collection order, whatever their OrdinalPosition.
    for (int i = 0; i < Fields.Count(); ++i) {
        clsField& f = Fields.At(i);
        // Changes the column in memory as well as the stored row. An empty isSelected gives false
        // here instead of being called, which would throw.
        f.Selected = isSelected && isSelected(TableName, f.FieldName);
        f.SaveData(db, TableName, i + 1);
    }
}
