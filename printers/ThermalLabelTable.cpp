/*
 * Keeps a label's printer settings in memory and as one row of a table in the label file. The
 * column list, the member pointers and kUSS are matched by position alone, so their order must
 * agree. Opening checks each stored number and overwrites just the members that get an acceptable
 * value, so usable settings have to be in place beforehand; saving rebuilds the table from the
 * current values. An empty table or a changed text raises the dirty flag, and a save lowers it.
 */
#include "printers/ThermalLabelTable.h"

#include "platform/VbError.h"
#include "platform/jet/Database.h"

#include <QVariant>

namespace ThermalLabelTable {

namespace {
// Position of the one text column; members() has a null pointer there, so the loops must branch on
// this index before they follow a pointer.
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
            // The range test comes first, so only a value between lo and hi is cast; the
            // comparison then rejects fractions: 7.5 becomes 7, differs, and the old setting
            // stays.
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
    // Rebuilding leaves exactly one row, the one Read takes, and no columns from an earlier
    // layout.
    if (db.TableExists(sTable))
        db.DropTable(sTable);
    // A create callback must make every column in cols, since each is set by name below.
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

ThermalLabelSettings::ThermalLabelSettings(int16_t nDefaultSpeed, int16_t nTab)
    : m_nTab(nTab), m_nSpeeed(nDefaultSpeed), m_nDefaultSpeed(nDefaultSpeed)
{
}

void ThermalLabelSettings::SetUSS(const QString& s)
{
    // Storing the same text again leaves the flag as it was.
    if (m_sUSS != s) {
        m_sUSS = s;
        m_bDirty = true;
    }
}

void ThermalLabelSettings::labelDefaults()
{
    m_nPrntDir = 1;
    m_nTOFBackup = 1;
    m_nErrRep = 3;
    m_nDencity = 7;
    m_nSpeeed = m_nDefaultSpeed;
    m_nNWP_Opt = 2;
    m_nApplyUSS = 8;
    m_sUSS.clear();
    m_nOORR = 1;
}

ThermalLabelTable::Members ThermalLabelSettings::members()
{
    return {&m_nPrntDir, &m_nTOFBackup, &m_nErrRep, &m_nDencity, &m_nSpeeed,
            &m_nNWP_Opt, nullptr,      &m_nApplyUSS, &m_nOORR};
}

void ThermalLabelSettings::openLabelTable(jet::Database& db, const QString& sTable,
                                          const ThermalLabelTable::Columns& cols,
                                          const std::function<void(const QString&)>& trace)
{
    const auto read = ThermalLabelTable::Read(db, sTable, cols, members(), m_sUSS, trace);
    // Only a table without rows marks the settings as changed; a missing table clears the flag,
    // just as a completed read does.
    m_bDirty = read == ThermalLabelTable::ReadResult::Empty;
}

void ThermalLabelSettings::saveLabelTable(jet::Database& db, const QString& sTable,
                                          const ThermalLabelTable::Columns& cols, const std::function<void()>& create)
{
    ThermalLabelTable::Write(db, sTable, cols, members(), m_sUSS, create);
    m_bDirty = false;
}

// The tab page and the dirty flag come along, but m_nDefaultSpeed does not: labelDefaults still
// returns to this object's own speed.
void ThermalLabelSettings::equateLabel(const ThermalLabelSettings& src)
{
    m_nPrntDir = src.m_nPrntDir;
    m_nTOFBackup = src.m_nTOFBackup;
    m_nErrRep = src.m_nErrRep;
    m_nDencity = src.m_nDencity;
    m_nSpeeed = src.m_nSpeeed;
    m_nNWP_Opt = src.m_nNWP_Opt;
    m_sUSS = src.m_sUSS;
    m_nApplyUSS = src.m_nApplyUSS;
    m_nOORR = src.m_nOORR;
    m_nTab = src.m_nTab;
    m_bDirty = src.m_bDirty;
}
