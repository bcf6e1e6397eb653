// Writes and reads back 10,000 rows of a 118-column table (the shape of the
// object table: mostly Integer and Boolean columns, some Single, Double,
// Text, one Memo, one Long Binary) through the storage layer.

#include "platform/jet/Database.h"

#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

constexpr int kRows = 10000;

QList<jet::FieldDef> Columns()
{
    using jet::DataType;
    // Column counts of the object table: 118 in all.
    const struct {
        DataType type;
        int count;
        int size;
    } mix[] = {
        {DataType::Integer, 44, 0}, {DataType::Boolean, 41, 0}, {DataType::Single, 8, 0}, {DataType::Double, 14, 0},
        {DataType::Long, 3, 0},     {DataType::Text, 6, 255},   {DataType::Text, 5, 40},  {DataType::Memo, 1, 0},
        {DataType::LongBinary, 1, 0}, {DataType::Text, 1, 128},
    };
    QList<jet::FieldDef> cols;
    for (const auto& m : mix) {
        // The name takes the list's size before the append, so numbering runs on across the
        // groups: the Integer columns are c0 to c43 and the Boolean ones start at c44.
        for (int i = 0; i < m.count; ++i)
            cols.append({.name = QStringLiteral("c%1").arg(cols.size()), .type = m.type, .size = m.size, .allowZeroLength = true});
    }
    return cols;
}

// The value depends on the column's type and the row alone, so each run writes the same data. Row
// 7 gives true, 1.75 as Single, 10.5 as Double and 7000 as Long.
QVariant Sample(const jet::FieldDef& f, int row)
{
    switch (f.type) {
    // The remainder keeps the value within a 16-bit Integer however large kRows is made.
    case jet::DataType::Integer: return row % 30000;
    case jet::DataType::Boolean: return (row & 1) != 0;
    case jet::DataType::Single: return float(row) * 0.25f;
    case jet::DataType::Double: return row * 1.5;
    case jet::DataType::Long: return row * 1000;
    case jet::DataType::Text: return QStringLiteral("Text value %1").arg(row);
    case jet::DataType::Memo: return QStringLiteral("A memo value of row %1").arg(row);
    case jet::DataType::LongBinary: return QVariant();  // no picture, as for most objects
    default: return QVariant();
    }
}

void WriteRows(const QString& path, const QList<jet::FieldDef>& cols)
{
    jet::Database db = jet::Database::Create(path);
    // One transaction spans the table's creation and all the rows, so the timed write holds a
    // single commit at the end rather than one per row.
    jet::Transaction t(db);
    db.CreateTable("AtomBucket", cols);
    jet::Recordset rs = db.OpenRecordset("AtomBucket", jet::RecordsetType::Dynaset);
    for (int r = 0; r < kRows; ++r) {
        rs.AddNew();
        for (int c = 0; c < cols.size(); ++c) {
            const QVariant v = Sample(cols[c], r);
            // A null sample is not assigned at all, so the Long Binary column is left as AddNew
            // set it up.
            if (!v.isNull())
                rs.Fields(c) = v;
        }
        rs.Update();
    }
    rs.Close();
    t.Commit();
}

void BM_Write10kRows(benchmark::State& state)
{
    const auto cols = Columns();
    QTemporaryDir dir;
    // Numbers the files w0.lab, w1.lab and so on, so that each iteration creates its database
    // under a name not yet used in the folder.
    int n = 0;
    for (auto _ : state)
        WriteRows(dir.filePath(QStringLiteral("w%1.lab").arg(n++)), cols);
    state.counters["rows"] = kRows;
}
BENCHMARK(BM_Write10kRows)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_Read10kRows(benchmark::State& state)
{
    const auto cols = Columns();
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("r.lab"));
    // Written once ahead of the loop, so the reading figure holds none of the writing.
    WriteRows(path, cols);
    for (auto _ : state) {
        // Opening the database and the recordset is inside the loop and counts towards the time,
        // as does closing them when they go out of scope.
        jet::Database db = jet::Database::Open(path, {.exclusive = true});
        jet::Recordset rs = db.OpenRecordset("AtomBucket", jet::RecordsetType::Snapshot);
        int64_t rows = 0;
        for (; !rs.Eof(); rs.MoveNext()) {
            // Fields are fetched by position, which matches the order of Columns(), and each value
            // is handed to DoNotOptimize so that the reads can't be dropped as unused.
            for (int c = 0; c < cols.size(); ++c)
                benchmark::DoNotOptimize(rs.Fields(c).Value());
            ++rows;
        }
        if (rows != kRows)
            state.SkipWithError("wrong row count");
    }
}
BENCHMARK(BM_Read10kRows)->Unit(benchmark::kMillisecond)->Iterations(3);

}

BENCHMARK_MAIN();
