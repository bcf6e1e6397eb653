#include "model/AtomColRecords.h"

#include "core/classTrace.h"
#include "model/classAtom.h"
#include "model/classAtomCol.h"
#include "platform/Vb.h"
#include "platform/jet/Database.h"
#include "platform/jet/Recordset.h"
#include "platform/source/SourceDb.h"

namespace AtomColRecords {
namespace {
constexpr int16_t kLongBinary = 11;
constexpr int16_t kBoolean = 1;

// Picture bytes reach an object as a field of the storage layer: one in-memory row holds them.
void giveBytes(classAtom& a, const QByteArray& bytes)
{
    static jet::Database db = [] {
        jet::Database d = jet::Database::OpenMemory();
        d.Execute(QStringLiteral("CREATE TABLE \"cell\" (\"v\" BLOB)"));
        return d;
    }();
    db.Execute(QStringLiteral("DELETE FROM \"cell\""));
    db.Execute(QStringLiteral("INSERT INTO \"cell\" (\"v\") VALUES (?)"), {bytes});
    jet::Recordset rs = db.OpenRecordset(QStringLiteral("SELECT \"v\" FROM \"cell\""), jet::RecordsetType::Snapshot);
    a.EDS_BinaryData(rs.Fields(0));
}
}

QString RecordCellText(const QVariant& v, int16_t nDaoType)
{
    if (v.isNull() || !v.isValid())
        return {};
    switch (v.typeId()) {
    case QMetaType::QString:
        return v.toString();
    case QMetaType::QByteArray:
        return {};
    default:
        break;
    }
    if (nDaoType == kBoolean)
        return Vb::CStr(v.toInt() != 0);
    return Vb::CStr(v);
}

namespace {
// Every data-bound object that is no picture prints "error" until its column is found.
void presetError(const QList<classAtom*>& atoms)
{
    for (classAtom* a : atoms)
        if (a->GetSVType() == AtomSource::ExternalData && a->GetType() != AtomKind::Picture)
            a->SetSV_EV(QStringLiteral("error"));
}

// A column's value into a data-bound object: a binary column gives a picture its bytes (and
// leaves any other object at "error"); any other column gives its text.
void takeValue(classAtom& a, const source::Column& col, const QVariant& v)
{
    if (col.type == kLongBinary || v.typeId() == QMetaType::QByteArray) {
        if (a.GetType() != AtomKind::Picture)
            return;
        // A record without a picture shows none (not the previous record's).
        a.ClearExternalAtom(AtomSource::ExternalData);
        const QByteArray bytes = v.toByteArray();
        if (!bytes.isEmpty())
            giveBytes(a, bytes);
        return;
    }
    a.SetSV_EV(RecordCellText(v, col.type));
}
}

void PopulateEDF_Atoms(classAtomCol& list, const source::Recordset& objRs, const QStringList& displayNames)
{
    const bool tracing = g_bTraceOn;
    if (tracing) {
        classTrace::Current().Log(QString(17, u' '));
        classTrace::Current().Log(QStringLiteral("----------->>>>>>"));
        classTrace::Current().Log(QStringLiteral("----------->>>>>>"));
    }
    const QList<classAtom*> atoms = list.Atoms();
    presetError(atoms);
    const int nFields = std::min(objRs.FieldCount(), static_cast<int>(displayNames.size()));
    for (classAtom* a : atoms) {
        if (a->GetSVType() != AtomSource::ExternalData)
            continue;
        if (tracing)
            classTrace::Current().Log(QStringLiteral("____>>>> Atom: ") + a->GetName());
        const QString want = a->GetDbTableDotField();
        int ix = -1;
        if (a->g_mapped && a->g_mapIndex >= 0 && a->g_mapIndex < nFields &&
            displayNames.at(a->g_mapIndex).trimmed() == want)
            ix = a->g_mapIndex;
        for (int i = 0; ix < 0 && i < nFields; ++i) {
            if (tracing)
                classTrace::Current().Log(QStringLiteral("_+_+_+_+_ Field: ") + objRs.ColumnAt(i).name +
                                          QStringLiteral("  ") + QString::number(i));
            if (displayNames.at(i).trimmed() == want)
                ix = i;
        }
        if (ix < 0) {
            a->g_mapped = false;
            continue;
        }
        a->g_mapIndex = static_cast<int16_t>(ix);
        a->g_mapped = true;
        takeValue(*a, objRs.ColumnAt(ix), objRs.Value(ix));
    }
}

void PopulateEDF_AtomsOld(classAtomCol& list, const source::Recordset& objRs, const QStringList& displayNames)
{
    const QList<classAtom*> atoms = list.Atoms();
    presetError(atoms);
    const int nFields = std::min(objRs.FieldCount(), static_cast<int>(displayNames.size()));
    for (int i = 0; i < nFields; ++i) {
        const QString name = displayNames.at(i).trimmed();
        for (classAtom* a : atoms)
            if (a->GetSVType() == AtomSource::ExternalData && a->GetDbTableDotField() == name)
                takeValue(*a, objRs.ColumnAt(i), objRs.Value(i));
    }
}

void ResetMappedFlag(classAtomCol& list)
{
    for (classAtom* a : list.Atoms())
        if (a->GetSVType() == AtomSource::ExternalData)
            a->g_mapped = false;
}

}
