// Opens and saves a label of 500 objects. The objects use a row of the
// object table's width (118 columns: mostly Integer and Boolean, some
// Single, Double, Text, one Memo), so the figures stand for real labels.

#include "model/classAtomCol.h"
#include "model/classLabel.h"
#include "platform/ScriptedDialogService.h"
#include "platform/jet/Database.h"

#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

constexpr int kObjects = 500;

QList<jet::FieldDef> Columns()
{
    using jet::DataType;
    const struct {
        DataType type;
        int count;
        int size;
    } mix[] = {
        {DataType::Long, 1, 0},     {DataType::Integer, 44, 0}, {DataType::Boolean, 41, 0}, {DataType::Single, 8, 0},
        {DataType::Double, 14, 0},  {DataType::Long, 2, 0},     {DataType::Text, 6, 255},  {DataType::Text, 1, 40},
        {DataType::Memo, 1, 0},
    };
    QList<jet::FieldDef> cols;
    for (const auto& m : mix)
        for (int i = 0; i < m.count; ++i)
            cols.append({.name = QStringLiteral("c%1").arg(cols.size()), .type = m.type, .size = m.size, .allowZeroLength = true});
    return cols;
}

const QList<jet::FieldDef>& Cols()
{
    static const QList<jet::FieldDef> cols = Columns();
    return cols;
}

class WideAtom : public AtomRow {
public:
    QVariantList values;
    int32_t AtomID() const override { return values.value(0).toInt(); }
    int16_t AtomType() const override { return int16_t(values.value(1).toInt()); }
    QString AtomName() const override { return values.value(110).toString(); }
    void DBT_SaveData(jet::Recordset& rs) const override
    {
        for (int i = 0; i < values.size(); ++i)
            rs.Fields(i).SetValue(values[i]);
    }
    void DBT_OpenData(const jet::Recordset& rs) override
    {
        values.resize(rs.FieldCount());
        for (int i = 0; i < rs.FieldCount(); ++i)
            values[i] = rs.Fields(i).Value();
    }
    bool IsDirty() const override { return m_dirty; }
    void SetDirty(bool d) override { m_dirty = d; }

private:
    bool m_dirty = true;
};

AtomRowFormat WideFormat()
{
    AtomRowFormat f;
    f.tableName = [](int16_t) { return QStringLiteral("AtomBucket"); };
    f.createTable = [](jet::Database& db, int16_t) { db.CreateTable(QStringLiteral("AtomBucket"), Cols()); };
    f.newRow = [] { return std::make_shared<WideAtom>(); };
    return f;
}

std::shared_ptr<WideAtom> Make(int row)
{
    auto a = std::make_shared<WideAtom>();
    for (const jet::FieldDef& f : Cols()) {
        const int i = int(a->values.size());
        switch (f.type) {
        case jet::DataType::Long: a->values.append(i == 0 ? row + 1 : row * 31); break;
        case jet::DataType::Integer: a->values.append(int16_t((row + i) % 3000)); break;
        case jet::DataType::Boolean: a->values.append(((row + i) & 1) != 0); break;
        case jet::DataType::Single: a->values.append(float(row) * 0.25f); break;
        case jet::DataType::Double: a->values.append(row * 0.125 + i); break;
        case jet::DataType::Memo: a->values.append(QStringLiteral("Memo text of object %1 ").arg(row).repeated(4)); break;
        default: a->values.append(QStringLiteral("Object %1 text %2").arg(row).arg(i)); break;
        }
    }
    return a;
}

struct Doc {
    classLabel label;
    classAtomCol objects{WideFormat()};
    Doc() { label.Owners().Set(LabelTableSlot::Objects, &objects); }
};

void BM_SaveLabel500(benchmark::State& state)
{
    QTemporaryDir dir;
    ScriptedDialogService dlg;
    ScopedDialogService scope(&dlg);
    Doc doc;
    for (int i = 0; i < kObjects; ++i)
        doc.objects.AddAtom(Make(i));
    doc.label.LabFN = dir.filePath(QStringLiteral("Bench.lab"));
    dlg.Push(ScriptedDialogService::File(doc.label.LabFN));
    if (!doc.label.SaveTheFile(false))
        state.SkipWithError("first save failed");
    for (auto _ : state)
        if (!doc.label.SaveTheFile(false))
            state.SkipWithError("save failed");
}
BENCHMARK(BM_SaveLabel500)->Unit(benchmark::kMillisecond);

void BM_OpenLabel500(benchmark::State& state)
{
    QTemporaryDir dir;
    ScriptedDialogService dlg;
    ScopedDialogService scope(&dlg);
    const QString path = dir.filePath(QStringLiteral("Bench.lab"));
    {
        Doc doc;
        for (int i = 0; i < kObjects; ++i)
            doc.objects.AddAtom(Make(i));
        doc.label.LabFN = path;
        dlg.Push(ScriptedDialogService::File(path));
        if (!doc.label.SaveTheFile(false))
            state.SkipWithError("save failed");
    }
    for (auto _ : state) {
        Doc doc;
        doc.label.LabFN = path;
        if (doc.label.OpenFile(false, false) != 0 || doc.objects.Count() != kObjects)
            state.SkipWithError("open failed");
    }
}
BENCHMARK(BM_OpenLabel500)->Unit(benchmark::kMillisecond);

}

BENCHMARK_MAIN();
