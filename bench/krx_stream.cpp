// Writes 100,000 labels of a serial-number label (a serial Code 128, a line and a box) as KRX
// commands to a file through the KRX driver, label after label as the print loops hand them
// over. Reports labels per second. The figure is the benchmark's CPU time: one run of the
// 100,000 labels in process (drawn, encoded and written), the program's start-up and the
// driver's set-up outside it. The goal is under 1 s; bench/README.md gives what it measured and at
// which load.

#include "ThermalBench.h"

#include "printers/krx/classKRX.h"

namespace {
void KrxSerialLabels(benchmark::State& state)
{
    thermalbench::SerialLabels(state, classKRX::kClassID,
                               {[] { classKRX::Register(); },
                                [](IThermalDriver& d, const QString& file) {
                                    auto& krx = dynamic_cast<classKRX&>(d);
                                    krx.SetNWP_Dest(3);
                                    krx.SetNWP_File(file);
                                    krx.SetStockWidth(3.0f);
                                    krx.SetStockHeight(1.0f);
                                },
                                QByteArray("PRINT ")});
}
BENCHMARK(KrxSerialLabels)->Unit(benchmark::kMillisecond)->Iterations(1);
}

int main(int argc, char** argv) { return thermalbench::Main(argc, argv); }
