// Reads an Excel workbook through the data source: one sheet of 65,536 rows of 32 numbers
// (2,097,152 cells, half the most a workbook may span), made with python3-xlwt, staged and
// counted. The peak resident set of the process after the read is the figure beside the time;
// run one benchmark a process (--benchmark_filter) for it to be that read's own.

#include "platform/source/FileReaders.h"
#include "platform/source/SqliteSource.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <sys/resource.h>

namespace {

const char* const kScript =
    "import sys, xlwt\n"
    "rows, cols = int(sys.argv[2]), int(sys.argv[3])\n"
    "wb = xlwt.Workbook()\n"
    "ws = wb.add_sheet('Data')\n"
    "for c in range(cols): ws.write(0, c, 'C%d' % c)\n"
    "for r in range(1, rows):\n"
    "    row = ws.row(r)\n"
    "    for c in range(cols): row.set_cell_number(c, r * 1000 + c)\n"
    "    if r % 4096 == 0: ws.flush_row_data()\n"
    "wb.save(sys.argv[1])\n";

bool makeWorkbook(const QString& path, int rows, int columns)
{
    const QString py = QFileInfo(path).dir().filePath(QStringLiteral("make.py"));
    QFile f(py);
    if (!f.open(QIODevice::WriteOnly) || f.write(kScript) < 0)
        return false;
    f.close();
    QProcess p;
    p.start(QStringLiteral("/usr/bin/python3"), {py, path, QString::number(rows), QString::number(columns)});
    return p.waitForFinished(600000) && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
}

double peakMB()
{
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return double(u.ru_maxrss) / 1024.0;
}

void BM_ReadSheet65536x32(benchmark::State& state)
{
    QTemporaryDir dir;
    const QString xls = dir.filePath(QStringLiteral("data.xls"));
    if (!makeWorkbook(xls, 65536, 32)) {
        state.SkipWithError("python3-xlwt could not make the workbook");
        return;
    }
    const double before = peakMB();
    for (auto _ : state) {
        auto conn = source::SqliteConnection::OpenStaged(source::XlsReader(xls));
        source::Recordset rs = conn->Query(QStringLiteral("SELECT COUNT(*) FROM [Data$]"));
        if (rs.Eof() || rs.Value(0).toLongLong() != 65535)
            state.SkipWithError("not every row was read");
    }
    state.counters["peak_MB"] = peakMB();
    state.counters["peak_MB_before_read"] = before;
}
BENCHMARK(BM_ReadSheet65536x32)->Unit(benchmark::kMillisecond)->Iterations(1);

}

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
