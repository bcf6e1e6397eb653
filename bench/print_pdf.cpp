// Prints 10,000 labels of the demo label (a text and a Code 128 barcode numbered from a serial
// number, 30 to a sheet) to the queue "PDF" through the command-line print: the whole path of an
// unattended job, from opening the label file to the written PDF. Reports labels per second.

#include "OffscreenMain.h"
#include "app/StartMDI.h"
#include "platform/ScriptedDialogService.h"
#include "print/DemoLabel.h"

#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {
constexpr int kLabels = 10000;

void PrintToPdf(benchmark::State& state)
{
    QTemporaryDir dir;
    const QString lab = dir.filePath(QStringLiteral("Demo.lab"));
    ScriptedDialogService dialogs;
    ScopedDialogService scoped(&dialogs);
    if (!DemoLabel::Write(lab).isEmpty()) {
        state.SkipWithError("the demo label was not written");
        return;
    }
    StartMDI::Options o;
    o.serverName = QStringLiteral("vtrn-bench-print");
    o.handOffDelayMs = 0;
    o.traceFolder = dir.path();
    for (auto _ : state) {
        auto s = StartMDI::Main({lab, QStringLiteral("-P"), QStringLiteral("-L"), QString::number(kLabels), QStringLiteral("-U")}, o);
        if (StartMDI::CmdLinePrintStatus() != 0) {
            state.SkipWithError("the job failed");
            return;
        }
    }
    state.counters["labels/s"] =
        benchmark::Counter(double(kLabels) * double(state.iterations()), benchmark::Counter::kIsRate);
    state.counters["pdf_MB"] = double(QFile(dir.filePath(QStringLiteral("Demo.pdf"))).size()) / 1e6;
}
BENCHMARK(PrintToPdf)->Unit(benchmark::kSecond)->Iterations(1);
}

int main(int argc, char** argv) { return benchmain::OffscreenWithHome(argc, argv); }
