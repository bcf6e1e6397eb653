// Writes 100,000 labels of a serial-number label (a serial Code 128, a line and a box) as EPL2
// commands to a file through the EPL driver, label after label as the print loops hand them
// over. Reports labels per second. The figure is the benchmark's CPU time: one run of the
// 100,000 labels in process (drawn, encoded and written), the program's start-up and the
// driver's set-up outside it. The goal is under 1 s; bench/README.md gives what it measured and at
// which load.

#include "ThermalBench.h"

#include "printers/epl/classEPL.h"

namespace {
void EplSerialLabels(benchmark::State& state)
{
    thermalbench::SerialLabels(state, classEPL::kClassID,
                               {[] { EplDriver::Register(); },
                                [](IThermalDriver& d, const QString& file) {
                                    auto& epl = dynamic_cast<classEPL&>(d);
                                    epl.SetNWP_Dest(3);
                                    epl.SetNWP_File(file);
                                    epl.SetStockWidth(3.0f);
                                    epl.SetStockHeight(1.0f);
                                },
                                QByteArray("P")});
}
BENCHMARK(EplSerialLabels)->Unit(benchmark::kMillisecond)->Iterations(1);
}

int main(int argc, char** argv) { return thermalbench::Main(argc, argv); }
