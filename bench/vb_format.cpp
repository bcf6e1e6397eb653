// VB value semantics: the cost of formatting a value per label and of encoding text bytes.
#include "platform/Codec1252.h"
#include "platform/Vb.h"

#include <benchmark/benchmark.h>

// A serial number text through a digit mask, as a text object's value is masked.
static void BM_FormatNumberText(benchmark::State& state)
{
    const QString value = QStringLiteral("1234.5");
    const QString mask = QStringLiteral("#,##0.00");
    for (auto _ : state)
        benchmark::DoNotOptimize(Vb::Format(value, mask));
}
BENCHMARK(BM_FormatNumberText);

static void BM_FormatLongDate(benchmark::State& state)
{
    const QDateTime dt(QDate(2024, 1, 5), QTime(14, 7, 9));
    for (auto _ : state)
        benchmark::DoNotOptimize(Vb::Format(dt, QStringLiteral("Long Date")));
}
BENCHMARK(BM_FormatLongDate);

static void BM_FormatTextMask(benchmark::State& state)
{
    const QString value = QStringLiteral("1234567890");
    const QString mask = QStringLiteral("(@@@) @@@-@@@@");
    for (auto _ : state)
        benchmark::DoNotOptimize(Vb::Format(value, mask));
}
BENCHMARK(BM_FormatTextMask);

static void BM_Val(benchmark::State& state)
{
    const QString text = QStringLiteral("  12.5pt");
    for (auto _ : state)
        benchmark::DoNotOptimize(Vb::Val(text));
}
BENCHMARK(BM_Val);

// A 4 KB printer command stream to bytes.
static void BM_Encode1252(benchmark::State& state)
{
    const QString text = QString::fromUtf16(u"^FDCaf\u00e9 \u20ac 12,50^FS\n").repeated(4096 / 24);
    for (auto _ : state)
        benchmark::DoNotOptimize(Codec1252::Encode(text));
    state.SetBytesProcessed(state.iterations() * text.size());
}
BENCHMARK(BM_Encode1252);

BENCHMARK_MAIN();
