// Text catalogue: the cost of loading it at start-up and of reading texts.
#include "text/PtResourceCatalogue.h"
#include "text/classPtResource.h"

#include <benchmark/benchmark.h>

// Everything the first use of the catalogue does: read the compiled-in data file, parse it,
// check it against the generated identifiers and sort the names for lookup.
static void BM_LoadCatalogue(benchmark::State& state)
{
    for (auto _ : state) {
        const PtResourceDetail::Catalogue cat = PtResourceDetail::LoadCatalogue();
        benchmark::DoNotOptimize(cat.texts.data());
        if (!cat.error.isEmpty())
            state.SkipWithError(qPrintable(cat.error));
    }
    state.SetLabel(std::to_string(classPtResource::Count()) + " texts");
}
BENCHMARK(BM_LoadCatalogue)->Unit(benchmark::kMillisecond);

static void BM_TextByAccessor(benchmark::State& state)
{
    g_objPtResource.Load();
    for (auto _ : state)
        benchmark::DoNotOptimize(g_objPtResource.ID_BTN_CANCEL());
}
BENCHMARK(BM_TextByAccessor);

static void BM_TextByName(benchmark::State& state)
{
    g_objPtResource.Load();
    for (auto _ : state)
        benchmark::DoNotOptimize(g_objPtResource.Text("ID_frmLabelWizard_lblStateOtherObjToolbox_9"));
}
BENCHMARK(BM_TextByName);

BENCHMARK_MAIN();
