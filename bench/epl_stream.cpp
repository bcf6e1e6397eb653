// Writes 100,000 labels of a serial-number label (a serial Code 128, a line and a box) as EPL2
// commands to a file through the EPL driver, label after label as the print loops hand them
// over. Reports labels per second; the CPU time of the run is the figure to watch (under 1 s).

#include "core/ProgramObjects.h"
#include "model/AtomValueContext.h"
#include "model/classAtom.h"
#include "model/classAtomCol.h"
#include "platform/ScriptedDialogService.h"
#include "print/classPrinterMDI.h"
#include "printers/classNWPPBagList.h"
#include "printers/epl/classEPL.h"

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {
constexpr int kLabels = 100000;

void set(classAtom& a, const char* member, const QString& value)
{
    if (const AtomMemberInfo* m = classAtom::FindMember(member))
        a.StoreMemberText(*m, value);
}

void EplSerialLabels(benchmark::State& state)
{
    QTemporaryDir dir;
    ScriptedDialogService dialogs;
    ScopedDialogService scoped(&dialogs);
    ProgramObjects::Objects& o = ProgramObjects::All();
    auto mem = std::make_shared<classNWPPBagList>();
    mem->SetUseHardDisk(false);
    o.g_PBagListMem.object = mem;
    o.g_PBagList.object = std::make_shared<classNWPPBagList>();
    EplDriver::Register();

    classPrinterMDI printer;
    classPrinterMDI src;
    src.SetPrinterName(QStringLiteral("Bench EPL"));
    src.SetPrinterLoc(QStringLiteral("COM1:"));
    src.SetPType(kPRN_NWP);
    src.SetNWPClassID(2);
    printer.EquateMeTo(src);
    printer.SetLblCopies(1);
    auto* epl = dynamic_cast<classEPL*>(printer.ActiveSlave());
    if (!epl) {
        state.SkipWithError("no EPL driver");
        return;
    }
    const QString out = dir.filePath(QStringLiteral("bench.epl"));
    epl->SetNWP_Dest(3);
    epl->SetNWP_File(out);
    epl->SetStockWidth(3.0f);
    epl->SetStockHeight(1.0f);

    classAtomCol bucket;
    auto code = std::make_shared<classAtom>();
    code->AtomSetUp(AtomKind::Devezor, 0.2f, 0.3f, 2.8f, 0.9f, false);
    set(*code, "m_nBcSym", QStringLiteral("6"));
    set(*code, "m_nBcCapAlign", QStringLiteral("0"));
    code->SetSVType(AtomSource::SerialNumeric);
    code->SetSerialNumericParms(0, 1, 100000, false, 1, QString(), false, QString(), false);
    bucket.AddAtom(code);
    auto line = std::make_shared<classAtom>();
    line->AtomSetUp(AtomKind::Line, 0.1f, 0.2f, 2.9f, 0.2f, false);
    bucket.AddAtom(line);
    auto box = std::make_shared<classAtom>();
    box->AtomSetUp(AtomKind::Rectangle, 0.05f, 0.05f, 2.95f, 0.95f, false);
    bucket.AddAtom(box);

    int32_t label = 0;
    AtomValueContext::Providers values = AtomValueContext::Get();
    values.currentLabelNumZB = [&label] { return label; };
    AtomValueContext::Set(values);

    for (auto _ : state) {
        if (epl->StartDoc() != 0) {
            state.SkipWithError("the document did not start");
            return;
        }
        for (label = 0; label < kLabels; ++label) {
            bool handled = false;
            if (epl->DrawCustom(handled, bucket, label == 0, nullptr) != 0 || epl->NewPage() != 0) {
                state.SkipWithError("a label failed");
                return;
            }
        }
        epl->EndDoc(0);
        epl->PrintJob_End();
    }
    state.counters["labels/s"] =
        benchmark::Counter(double(kLabels) * double(state.iterations()), benchmark::Counter::kIsRate);
    state.counters["file_MB"] = double(QFile(out).size()) / 1e6;
    AtomValueContext::Reset();
    ThermalDrivers::Register(classEPL::kClassID, {});
}
BENCHMARK(EplSerialLabels)->Unit(benchmark::kMillisecond)->Iterations(1);
}

int main(int argc, char** argv)
{
    QTemporaryDir home;
    qputenv("VELTRANE_HOME", home.path().toUtf8());
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
