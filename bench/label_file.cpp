// Opens and saves a label of 500 label objects: every kind in turn, with
// values, fonts and formats set, so each row fills the object table's 118
// columns as a real label does (a few embedded pictures included).

#include "OffscreenMain.h"
#include "model/classAtom.h"
#include "model/classAtomCol.h"
#include "model/classLabel.h"
#include "platform/ScriptedDialogService.h"
#include "platform/jet/Database.h"

#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

constexpr int kObjects = 500;

// Everything about the object follows from its row number, so each Doc that is filled holds the
// same label.
std::shared_ptr<classAtom> Make(int row)
{
    // Kinds run from 1 to 7 and start again: row 6 gives 7, row 7 gives 1.
    const auto kind = static_cast<int16_t>(1 + row % 7);
    auto a = std::make_shared<classAtom>();
    // The position repeats every 40 rows, so objects overlap. Row 45 has x = 0.5 and corners (0.5,
    // 0.25) and (1.75, 0.75).
    const float x = float(row % 40) * 0.1f;
    a->AtomSetUp(kind, x, x / 2, x + 1.25f, x / 2 + 0.5f, false);
    a->StoreMemberText(*classAtom::FindMember("m_sName"), QStringLiteral("Obj%1").arg(row));
    a->SetFontSize(static_cast<int16_t>(8 + row % 12));
    a->SetFontName(QStringLiteral("DejaVu Sans"), false);
    a->SetFontBold(row % 3 == 0);
    a->SetForeColor(row * 4099);
    if (kind == AtomKind::Text || kind == AtomKind::Devezor) {
        a->SetSValue(QStringLiteral("Value of object %1 ").arg(row).repeated(1 + row % 4), false, false);
        a->SetSFormat(QStringLiteral("###-###"));
        a->Set_sPreString(QStringLiteral("No. "));
    }
    // The length grows with the row and the fill byte changes with it, so no two pictures are
    // alike.
    if (kind == AtomKind::Picture)
        a->SetPictureData(QByteArray(2048 + row, char(row)));
    return a;
}

// The label holds a pointer to this object's own list, so a Doc must stay where it was built: the
// label in a copy would still point at the first one's list.
struct Doc {
    classLabel label;
    classAtomCol objects;
    Doc() { label.Owners().Set(LabelTableSlot::Objects, &objects); }
    // Kept apart from the constructor because the opening benchmark needs a Doc whose list starts
    // empty.
    void Fill()
    {
        for (int i = 0; i < kObjects; ++i)
            objects.AddAtom(Make(i));
    }
};

void BM_SaveLabel500(benchmark::State& state)
{
    QTemporaryDir dir;
    ScriptedDialogService dlg;
    ScopedDialogService scope(&dlg);
    Doc doc;
    doc.Fill();
    doc.label.LabFN = dir.filePath(QStringLiteral("Bench.lab"));
    // One file answer is queued for the first save, which runs before the timing; the saves in the
    // loop queue none.
    dlg.Push(ScriptedDialogService::File(doc.label.LabFN));
    if (!doc.label.SaveTheFile(false))
        state.SkipWithError("first save failed");
    for (auto _ : state)
        if (!doc.label.SaveTheFile(false))
            state.SkipWithError("save failed");
}
BENCHMARK(BM_SaveLabel500)->Unit(benchmark::kMillisecond);

void BM_OpenLabel500(benchmark::State& state)
{
    QTemporaryDir dir;
    ScriptedDialogService dlg;
    ScopedDialogService scope(&dlg);
    const QString path = dir.filePath(QStringLiteral("Bench.lab"));
    {
        // The block ends this Doc before the loop, so the timed opens share no objects with the
        // label that was saved.
        Doc doc;
        doc.Fill();
        doc.label.LabFN = path;
        dlg.Push(ScriptedDialogService::File(path));
        if (!doc.label.SaveTheFile(false))
            state.SkipWithError("save failed");
    }
    for (auto _ : state) {
        // A new Doc for each pass starts with no objects, so a count of 500 shows that this open
        // read them all. Building and destroying the Doc is part of the measured time.
        Doc doc;
        doc.label.LabFN = path;
        if (doc.label.OpenFile(false, false) != 0 || doc.objects.Count() != kObjects)
            state.SkipWithError("open failed");
    }
}
BENCHMARK(BM_OpenLabel500)->Unit(benchmark::kMillisecond);

}

int main(int argc, char** argv) { return benchmain::Offscreen(argc, argv); }
