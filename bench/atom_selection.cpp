// Selecting on a label of 20,000 objects, as the design window does it: a click that selects
// one object (the selection cleared first), and clearing a selection of 1,000 objects. The
// list is registered as its document, so every object reports to it.

#include "OffscreenMain.h"
#include "model/ModelServices.h"
#include "model/classAtom.h"
#include "model/classAtomCol.h"

#include <benchmark/benchmark.h>

namespace {

constexpr int kObjects = 20000;
constexpr int16_t kDocument = 41;

struct Label {
    classAtomCol list;
    QList<classAtom*> atoms;
    Label()
    {
        list.InternalID(kDocument);
        AtomDocuments::Register(kDocument, &list);
        for (int i = 0; i < kObjects; ++i) {
            auto a = std::make_shared<classAtom>();
            const float x = float(i % 100) * 0.05f, y = float(i / 100) * 0.05f;
            a->AtomSetUp(AtomKind::Rectangle, x, y, x + 0.04f, y + 0.04f, false);
            a->StoreMemberText(*classAtom::FindMember("m_sName"), QStringLiteral("Box%1").arg(i));
            list.AddAtom(a);
        }
        atoms = list.AtomList();
    }
    ~Label() { AtomDocuments::Unregister(kDocument); }
};

void BM_ClickOneOf20000(benchmark::State& state)
{
    Label label;
    int next = 0;
    for (auto _ : state) {
        label.list.UnSelectAll(false, 1);
        label.atoms[next]->SelectMe(true, 1);
        next = (next + 7919) % kObjects;
    }
    if (label.list.GetCachedSC() != 1)
        state.SkipWithError("not one object selected");
}
BENCHMARK(BM_ClickOneOf20000)->Unit(benchmark::kMillisecond);

void BM_Clear1000SelectedOf20000(benchmark::State& state)
{
    Label label;
    for (auto _ : state) {
        state.PauseTiming();
        for (int i = 0; i < kObjects; i += kObjects / 1000)
            label.atoms[i]->SelectMe(true, 2);
        state.ResumeTiming();
        label.list.UnSelectAll(false, 1);
    }
    if (label.list.SelectCount() != 0)
        state.SkipWithError("objects left selected");
}
BENCHMARK(BM_Clear1000SelectedOf20000)->Unit(benchmark::kMillisecond);

}

int main(int argc, char** argv) { return benchmain::Offscreen(argc, argv); }
