// Writes 100,000 labels of a serial-number label (a Code 128 numbered from a
// serial number, a line and a box) as ZPL II to a stream in memory: the
// driver's cost per label without the printer or the disk. Reports labels per
// second; the figure is the benchmark's CPU time of the one timed run of
// 100,000 labels (set-up and start-up outside it), whose goal is under 1 s
// (bench/README.md: what it measured, at which load).

#include "OffscreenMain.h"
#include "core/ProgramObjects.h"
#include "model/AtomValueContext.h"
#include "model/classAtom.h"
#include "model/classAtomCol.h"
#include "platform/ScriptedDialogService.h"
#include "print/classPrinterMDI.h"
#include "printers/INWOChannel.h"
#include "printers/classNWPPBagList.h"
#include "printers/zpl/classZPL.h"

#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {
constexpr int kLabels = 100000;

// A channel that passes the stream on as a printer takes it: the bytes go
// through one buffer that the printer empties; only their count is kept, and
// the count of labels printed (each label's ^PQ quantity command).
class StreamChannel : public INWOChannel {
public:
    StreamChannel(qint64& total, qint64& labels) : m_total(total), m_labels(labels) { m_buffer.reserve(1 << 16); }
    QString sClassName() const override { return QStringLiteral("StreamChannel"); }
    int16_t OpenTarget() override { return 0; }
    int16_t Blurt(const QString& s) override
    {
        m_buffer.clear();
        if (!NWOChannels::EncodeText(s, m_buffer))
            return NWOChannels::kErrNoByteCode;
        m_total += m_buffer.size();
        m_labels += m_buffer.count("^PQ");
        return 0;
    }
    int16_t BlurtByte(uint8_t) override
    {
        ++m_total;
        return 0;
    }
    int16_t BlurtChunk(QIODevice&, int32_t) override { return 0; }
    int16_t CloseTarget() override { return 0; }

private:
    qint64& m_total;
    qint64& m_labels;
    QByteArray m_buffer;
};

void set(classAtom& a, const char* member, const QString& value)
{
    a.StoreMemberText(*classAtom::FindMember(member), value);
}

std::shared_ptr<classAtom> make(int16_t kind, float x1, float y1, float x2, float y2)
{
    auto a = std::make_shared<classAtom>();
    a->AtomSetUp(kind, x1, y1, x2, y2, false);
    set(*a, "m_nDrawWidth", QStringLiteral("1"));
    return a;
}

void ZplSerialLabels(benchmark::State& state)
{
    ScriptedDialogService dialogs;
    ScopedDialogService scoped(&dialogs);
    // The program's property bag, in memory.
    auto bag = std::make_shared<classNWPPBagList>();
    bag->SetUseHardDisk(false);
    ProgramObjects::All().g_PBagList.object = bag;
    classPrinterMDI printer;
    printer.SetPrinterName(QStringLiteral("ZPLII Printer"));
    printer.SetLblCopies(1);
    classZPL zpl;
    zpl.SavePtrRef(&printer);
    qint64 bytes = 0;
    qint64 labels = 0;
    zpl.SendTo([&bytes, &labels] { return std::make_unique<StreamChannel>(bytes, labels); });

    classAtomCol label;
    auto bar = make(AtomKind::Devezor, 0.2f, 0.2f, 2.2f, 0.8f);
    set(*bar, "m_nBcSym", QStringLiteral("6"));
    set(*bar, "m_nBcCapAlign", QStringLiteral("0"));
    set(*bar, "m_nSVType", QStringLiteral("1"));
    set(*bar, "m_dSerialDecimalSeed", QStringLiteral("100000"));
    set(*bar, "m_dSerialDecimalStep", QStringLiteral("1"));
    set(*bar, "m_dSerialDecimalEvery", QStringLiteral("1"));
    label.AddAtom(bar);
    label.AddAtom(make(AtomKind::Line, 0.1f, 0.9f, 3.9f, 0.9f));
    label.AddAtom(make(AtomKind::Rectangle, 0.05f, 0.05f, 3.95f, 1.9f));

    int32_t current = 0;
    AtomValueContext::Providers providers = AtomValueContext::Get();
    providers.currentLabelNumZB = [&current] { return current; };
    AtomValueContext::Set(providers);

    for (auto _ : state) {
        bytes = 0;
        labels = 0;
        if (zpl.StartDoc() != 0) {
            state.SkipWithError("the file did not open");
            return;
        }
        // As the print loop: the page turns before every label but the first,
        // and the end of the document prints the last one.
        for (current = 0; current < kLabels; ++current) {
            bool custom = false;
            if ((current > 0 && zpl.NewPage() != 0) || zpl.DrawCustom(custom, label, current == 0, nullptr) != 0) {
                state.SkipWithError("a label failed");
                return;
            }
        }
        zpl.EndDoc(0);
        zpl.PrintJob_End();
    }
    state.counters["labels/s"] =
        benchmark::Counter(double(kLabels) * double(state.iterations()), benchmark::Counter::kIsRate);
    state.counters["stream_MB"] = double(bytes) / 1e6;
    state.counters["labels_in_stream"] = double(labels);
    if (labels != kLabels)
        state.SkipWithError("the stream does not hold one printed label per label");
    AtomValueContext::Reset();
    zpl.PreTerminateCleanup();
}
BENCHMARK(ZplSerialLabels)->Unit(benchmark::kMillisecond)->Iterations(1);
}

int main(int argc, char** argv) { return benchmain::OffscreenWithHome(argc, argv); }
