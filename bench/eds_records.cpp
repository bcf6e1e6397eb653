// Reading 100,000 records through the record-set layer of the data source:
// from a delimited text file (read, staged and queried each time), from an
// SQLite file through its ODBC driver and from PostgreSQL through ODBC (when
// VELTRANE_TEST_PGSQL names a server, as scripts/pgsql-test.sh starts one).
// The ODBC cases count wall time (the server's work included) of one read in
// a fresh process: connecting again, the query and fetching every row.
// Loading the driver comes before the timed read (the first connection, made
// when the table is added and its columns are listed) and is not counted.
// Goal: under one second each, PostgreSQL under half a second.
//
//   bash scripts/pgsql-test.sh start            # prints DIR PORT
//   VELTRANE_TEST_PGSQL=127.0.0.1:PORT build/bench/bench_eds_records --benchmark_filter=PostgreSQL
#include "data/classEDS.h"
#include "platform/ScriptedDialogService.h"

#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

constexpr int kRows = 100000;

void ReadAll(benchmark::State& state, classEDS& eds, const ScriptedDialogService& dlg)
{
    for (auto _ : state) {
        eds.CloseDB();
        std::shared_ptr<source::Recordset> rs;
        bool top10 = false;
        if (!eds.Get_RS(rs, 0, top10, false, true) || rs->RecordCount() != kRows) {
            state.SkipWithError(("the records were not read: " + dlg.LastQuestion().text.toStdString()).c_str());
            return;
        }
        int64_t sum = 0;
        for (rs->MoveFirst(); !rs->Eof(); rs->MoveNext())
            sum += rs->Value(0).toLongLong();
        benchmark::DoNotOptimize(sum);
    }
    state.SetItemsProcessed(state.iterations() * kRows);
}

void SelectAll(classEDS& eds, const QString& source, const QString& table)
{
    eds.AddATable(source, table, 0, QStringLiteral(","), true);
    if (eds.DBTables.Count() == 1)
        for (const clsField& f : eds.DBTables.At(0).Fields)
            eds.AddASelectedField(table, f.FieldName);
}

void BM_TextFile(benchmark::State& state)
{
    ScriptedDialogService dlg;
    ScopedDialogService scoped(&dlg);
    QTemporaryDir dir;
    {
        QFile f(dir.filePath("rows.csv"));
        f.open(QIODevice::WriteOnly);
        QByteArray text = "id,name,amount,when\n";
        for (int i = 1; i <= kRows; ++i)
            text += QByteArray::number(i) + ",Name " + QByteArray::number(i % 977) + "," + QByteArray::number(i * 0.25)
                + ",2024-03-" + QByteArray::number(1 + i % 28).rightJustified(2, '0') + "\n";
        f.write(text);
    }
    classEDS eds;
    eds.Set_nDBType(12);
    eds.sTextFileExtension = QStringLiteral("csv");
    SelectAll(eds, dir.filePath("rows.csv"), QStringLiteral("rows#csv"));
    ReadAll(state, eds, dlg);
}
BENCHMARK(BM_TextFile)->Unit(benchmark::kMillisecond);

// The drivers by the names they are registered under with the driver manager (odbcinst.ini),
// as a connect text must name them: libsqliteodbc and odbc-postgresql.
constexpr const char* kSqliteOdbc = "SQLite3";
constexpr const char* kPgOdbc = "PostgreSQL Unicode";

void BM_SQLite(benchmark::State& state)
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("rows.sqlite"));
    if (QProcess::execute(QStringLiteral("sqlite3"),
                          {file, "CREATE TABLE bench_rows AS WITH RECURSIVE g(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM g "
                                 "WHERE i < 100000) SELECT i AS id, 'Name ' || (i % 977) AS name, i * 0.25 AS amount, "
                                 "date('2024-03-01', '+' || (i % 28) || ' days') AS \"when\" FROM g;"})
        != 0) {
        state.SkipWithError("sqlite3 could not make the table");
        return;
    }
    ScriptedDialogService dlg;
    ScopedDialogService scoped(&dlg);
    classEDS eds;
    eds.Set_nDBType(13);
    SelectAll(eds, QStringLiteral("ODBC;DRIVER={%1};Database=%2").arg(QString::fromLatin1(kSqliteOdbc), file),
              QStringLiteral("bench_rows"));
    ReadAll(state, eds, dlg);
}
BENCHMARK(BM_SQLite)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);

void BM_PostgreSQL(benchmark::State& state)
{
    const QString server = qEnvironmentVariable("VELTRANE_TEST_PGSQL");
    if (server.isEmpty()) {
        state.SkipWithError("VELTRANE_TEST_PGSQL is not set");
        return;
    }
    const QString host = server.section(QLatin1Char(':'), 0, 0), port = server.section(QLatin1Char(':'), 1);
    QProcess::execute(QStringLiteral("psql"),
                      {"-X", "-q", "-h", host, "-p", port, "-U", "postgres", "-d", "postgres", "-c",
                       "DROP TABLE IF EXISTS bench_rows; CREATE TABLE bench_rows AS SELECT g AS id, 'Name ' || (g % 977) "
                       "AS name, g * 0.25::float8 AS amount, date '2024-03-01' + (g % 28) AS \"when\" FROM "
                       "generate_series(1, 100000) g;"});
    ScriptedDialogService dlg;
    ScopedDialogService scoped(&dlg);
    classEDS eds;
    eds.Set_nDBType(13);
    SelectAll(eds,
              QStringLiteral("ODBC;DRIVER={%1};SERVER=%2;PORT=%3;DATABASE=postgres;UID=postgres")
                  .arg(QString::fromLatin1(kPgOdbc), host, port),
              QStringLiteral("bench_rows"));
    ReadAll(state, eds, dlg);
}
BENCHMARK(BM_PostgreSQL)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);

}

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
