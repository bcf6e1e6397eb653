#include "printers/ThermalLabelTable.h"

#include "platform/VbError.h"
#include "platform/jet/Database.h"

#include <QVariant>

namespace ThermalLabelTable {

namespace {
constexpr size_t kUSS = 6;
}

ReadResult Read(jet::Database& db, const QString& sTable, const Columns& cols, const Members& members, QString& sUSS,
                const std::function<void(const QString&)>& trace)
{
    if (!db.TableExists(sTable))
        return ReadResult::NoTable;
    jet::Recordset rs = db.OpenRecordset(sTable, jet::RecordsetType::Snapshot);
    if (rs.Eof()) {
        rs.Close();
        return ReadResult::Empty;
    }
    for (size_t i = 0; i < cols.size(); ++i) {
        const Column& c = cols[i];
        const QString name = QString::fromLatin1(c.name);
        try {
            if (rs.FieldIndex(name) < 0)
                continue;
            const QVariant v = rs.Fields(name).Value();
            if (v.isNull())
                continue;
            if (i == kUSS) {
                sUSS = v.toString();
                continue;
            }
            bool ok = false;
            const double d = v.toDouble(&ok);
            if (ok && d >= c.lo && d <= c.hi && d == double(int16_t(d)))
                *members[i] = int16_t(d);
            else if (trace)
                trace(QStringLiteral("NLO_OpenData() column ") + name + QStringLiteral(" holds ") + v.toString() +
                      QStringLiteral(", kept ") + QString::number(*members[i]));
        } catch (const VbError&) {
            // one unreadable column leaves its setting; the others are read
        }
    }
    rs.Close();
    return ReadResult::Read;
}

void Create(jet::Database& db, const QString& sTable, const Columns& cols)
{
    QList<jet::FieldDef> fields;
    for (size_t i = 0; i < cols.size(); ++i) {
        jet::FieldDef f;
        f.name = QString::fromLatin1(cols[i].name);
        if (i == kUSS) {
            f.type = jet::DataType::Text;
            f.size = 255;
            f.allowZeroLength = true;
        } else {
            f.type = jet::DataType::Integer;
        }
        fields << f;
    }
    db.CreateTable(sTable, fields);
}

void Write(jet::Database& db, const QString& sTable, const Columns& cols, const Members& members, const QString& sUSS,
           const std::function<void()>& create)
{
    if (db.TableExists(sTable))
        db.DropTable(sTable);
    if (create)
        create();
    else
        Create(db, sTable, cols);
    jet::Recordset rs = db.OpenRecordset(sTable, jet::RecordsetType::Dynaset);
    rs.AddNew();
    for (size_t i = 0; i < cols.size(); ++i)
        rs.Fields(QString::fromLatin1(cols[i].name)).SetValue(i == kUSS ? QVariant(sUSS) : QVariant(*members[i]));
    rs.Update();
    rs.Close();
}

}
