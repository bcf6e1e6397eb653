#pragma once
// A thermal driver writing 100,000 labels of a serial-number label (a serial
// Code 128, a line and a box) to a file, label after label as the print loops
// hand them over. Reports labels per second; the figure is the CPU time of
// the one timed run of 100,000 labels (set-up and start-up outside it), whose
// goal is under 1 s (bench/README.md: what it measured, at which load).

#include "BenchHome.h"
#include "core/ProgramObjects.h"
#include "model/AtomValueContext.h"
#include "model/classAtom.h"
#include "model/classAtomCol.h"
#include "platform/ScriptedDialogService.h"
#include "print/classPrinterMDI.h"
#include "print/IThermalDriver.h"
#include "printers/classNWPPBagList.h"

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <functional>

namespace thermalbench {
constexpr int kLabels = 100000;

inline void set(classAtom& a, const char* member, const QString& value)
{
    if (const AtomMemberInfo* m = classAtom::FindMember(member))
        a.StoreMemberText(*m, value);
}

// Registers the language's driver, points it at a file and a 3 x 1 inch stock.
// printLine starts the line that prints a label ("P" for EPL2, "PRINT " for KRX).
struct Setup {
    std::function<void()> registerDriver;
    std::function<void(IThermalDriver&, const QString&)> toFile;
    QByteArray printLine;
};

// Lines of the stream that print a label: "P1,1", not "PRINT" nor "PA...".
inline int CountPrintLines(const QString& file, const QByteArray& printLine)
{
    QFile f(file);
    if (!f.open(QIODevice::ReadOnly))
        return -1;
    int n = 0;
    for (const QByteArray& line : f.readAll().split('\n')) {
        if (!line.startsWith(printLine) || line.size() <= printLine.size())
            continue;
        const char next = line[printLine.size()];
        if (next >= '0' && next <= '9')
            ++n;
    }
    return n;
}

inline void SerialLabels(benchmark::State& state, int16_t nClassID, const Setup& setup)
{
    QTemporaryDir dir;
    ScriptedDialogService dialogs;
    ScopedDialogService scoped(&dialogs);
    ProgramObjects::Objects& o = ProgramObjects::All();
    auto mem = std::make_shared<classNWPPBagList>();
    mem->SetUseHardDisk(false);
    o.g_PBagListMem.object = mem;
    o.g_PBagList.object = std::make_shared<classNWPPBagList>();
    setup.registerDriver();

    classPrinterMDI printer;
    classPrinterMDI src;
    src.SetPrinterName(QStringLiteral("Bench"));
    src.SetPrinterLoc(QStringLiteral("COM1:"));
    src.SetPType(kPRN_NWP);
    src.SetNWPClassID(nClassID);
    printer.EquateMeTo(src);
    printer.SetLblCopies(1);
    IThermalDriver* drv = printer.ActiveSlave();
    if (!drv) {
        state.SkipWithError("no driver");
        return;
    }
    const QString out = dir.filePath(QStringLiteral("bench.out"));
    setup.toFile(*drv, out);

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
        if (drv->StartDoc() != 0) {
            state.SkipWithError("the document did not start");
            return;
        }
        // As the print loop: the page turns before every label but the first,
        // and the end of the document prints the last one.
        for (label = 0; label < kLabels; ++label) {
            bool handled = false;
            if ((label > 0 && drv->NewPage() != 0) || drv->DrawCustom(handled, bucket, label == 0, nullptr) != 0) {
                state.SkipWithError("a label failed");
                return;
            }
        }
        const int16_t end = drv->EndDoc(0);
        drv->PrintJob_End();
        if (end != 0) {
            state.SkipWithError("the document did not end");
            return;
        }
    }
    state.counters["labels/s"] =
        benchmark::Counter(double(kLabels) * double(state.iterations()), benchmark::Counter::kIsRate);
    state.counters["file_MB"] = double(QFile(out).size()) / 1e6;
    const int printed = CountPrintLines(out, setup.printLine);
    state.counters["labels_in_stream"] = printed;
    if (printed != kLabels)
        state.SkipWithError("the stream does not hold one printed label per label");
    AtomValueContext::Reset();
    ThermalDrivers::Register(nClassID, {});
}

inline int Main(int argc, char** argv)
{
    QTemporaryDir home;
    benchhome::Point(home);
    QCoreApplication app(argc, argv);
    benchhome::WriteProgramKey();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
}
