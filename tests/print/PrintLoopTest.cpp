#include "model/classAtomCol.h"

#include "PrintTestDoc.h"
#include "model/AtomRow.h"
#include "model/classAtom.h"
#include "platform/ScriptedDialogService.h"
#include "print/IPrintJob.h"
#include "print/PrintProgress.h"
#include "tests/print/PrintTestSupport.h"

#include <QStringList>
#include <cmath>
#include <gtest/gtest.h>

namespace {
std::shared_ptr<AtomRow> makeRow(int16_t kind)
{
    auto a = std::make_shared<classAtom>();
    a->AtomSetUp(kind, 0.1f, 0.1f, 1.0f, 0.5f, false);
    return a;
}

// Records every call of the loop; fails the step named in failAt on its n-th call.
class FakeJob : public printtest::RecordingSheetJob {
public:
    QList<int32_t> labelNos;
    const classLabel* label = nullptr;
    QString failAt;
    int failOnCall = 0;

    int16_t fail(const QString& step)
    {
        return step == failAt && --failOnCall == 0 ? int16_t(482) : int16_t(0);
    }
    int16_t PrintJob_Begin() override { calls << "begin"; return 0; }
    int16_t PrimeThisPage(int16_t t, int16_t o, int16_t w, bool f) override
    {
        calls << QStringLiteral("prime %1 %2 %3 %4").arg(t).arg(o).arg(w).arg(f);
        return fail(QStringLiteral("prime"));
    }
    int16_t PrintJob_DrawLabel(classAtomCol&, bool fresh, bool&, IProgressPrinting&) override
    {
        calls << QStringLiteral("draw %1%2").arg(Place(), fresh ? QLatin1String(" fresh") : QLatin1String());
        labelNos << label->GetCurrentLabelNumZB();
        return fail(QStringLiteral("draw"));
    }
    int16_t PrintJob_PageIsDone() override { calls << "done"; return fail(QStringLiteral("done")); }
    int16_t End_Doc(bool b) override { calls << QStringLiteral("end %1").arg(b); return 0; }
    void PrintJob_End() override { calls << "jobend"; }
};

class CancelAfter : public SilentProgressPrinting {
public:
    int sheetsBeforeCancel = 1 << 30;
    int asked = 0;
    QStringList states;
    bool CheckForCancel() override { return ++asked >= sheetsBeforeCancel; }
    void State(bool b, int16_t) override { states << (b ? "start" : "stop"); }
};

struct LoopFixture {
    printtest::CurrentDoc doc;
    InstalledOfficePrinters printers;   // the queue "PDF" among them
    classAtomCol list;
    FakeJob job;
    CancelAfter progress;
    ScriptedDialogService dialogs;
    ScopedDialogService scoped{&dialogs};

    LoopFixture(int16_t across, int16_t down)
    {
        doc.Sheet(across, down);
        list.AddAtom(makeRow(AtomKind::Rectangle));
        job.label = doc.label.get();
        job.layout = doc.layout.get();
    }
    int16_t Print()
    {
        bool view = true;
        return list.PrintAll(job, false, view, progress, 0);
    }
};

QStringList draws(const QStringList& calls)
{
    QStringList d;
    for (const QString& c : calls)
        if (c.startsWith("draw"))
            d << c.mid(5);
    return d;
}
}

TEST(PrintLoop, CopiesOfEachLabelShareTheirNumberAndFillSheets)
{
    LoopFixture f(2, 2);
    f.doc.label->SetFilePrint_NumLabs(3);
    f.doc.label->SetFilePrint_LabMult(2);
    EXPECT_EQ(f.Print(), 0);
    EXPECT_EQ(f.job.calls, QStringList({"begin", "prime 2 0 1 0", "draw 0,0 fresh", "draw 0,1", "draw 1,0", "draw 1,1",
                                        "done", "prime 2 0 2 0", "draw 0,0 fresh", "draw 0,1", "done", "end 1",
                                        "jobend"}));
    EXPECT_EQ(f.job.labelNos, QList<int32_t>({0, 0, 1, 1, 2, 2}));
    EXPECT_EQ(f.progress.states, QStringList({"start", "stop"}));
}

// Beginning label and order: the positions of the first labels, and the next sheet's start.
TEST(PrintLoop, BeginningLabelAndOrder)
{
    struct Row {
        int16_t across, down, row, col;
        bool phone;
        int labels;
        QStringList expected;
    } rows[] = {
        {3, 2, 1, 1, false, 4, {"1,1 fresh", "1,2", "0,0 fresh", "0,1"}},
        {3, 3, 1, 1, true, 4, {"1,1 fresh", "2,1", "0,2", "1,2"}},
        {3, 10, 0, 0, false, 4, {"0,0 fresh", "0,1", "0,2", "1,0"}},
        {1, 1, 0, 0, false, 3, {"0,0 fresh", "0,0 fresh", "0,0 fresh"}},
    };
    for (const Row& r : rows) {
        LoopFixture f(r.across, r.down);
        f.doc.label->StartPrintRowZB(r.row);
        f.doc.label->StartPrintColZB(r.col);
        f.doc.label->SetPhoneBook(r.phone);
        f.doc.label->SetFilePrint_NumLabs(r.labels);
        EXPECT_EQ(f.Print(), 0);
        EXPECT_EQ(draws(f.job.calls), r.expected);
    }
}

TEST(PrintLoop, CancelBetweenSheetsAbortsButNotOnTheLastSheet)
{
    struct Row {
        int cancelAtCheck;
        int16_t status;
        int labelsDrawn;
        QString last;
    } rows[] = {
        {1, classAtomCol::kPrintCancelled, 4, "kill"},   // asked after sheet 1 of 3
        {2, classAtomCol::kPrintCancelled, 8, "kill"},
        {3, 0, 10, "end 1"},                             // only two checks happen: the job ends normally
    };
    for (const Row& r : rows) {
        LoopFixture f(2, 2);
        f.doc.label->SetFilePrint_NumLabs(10);
        f.progress.sheetsBeforeCancel = r.cancelAtCheck;
        EXPECT_EQ(f.Print(), r.status);
        EXPECT_EQ(draws(f.job.calls).size(), r.labelsDrawn);
        EXPECT_EQ(f.job.calls.at(f.job.calls.size() - 2), r.last);
        EXPECT_EQ(f.job.calls.count("end 1") + f.job.calls.count("kill"), 1);
    }
}

TEST(PrintLoop, AFailingStepKillsTheDocument)
{
    struct Row {
        QString step;
        int onCall;
        QStringList tail;   // calls after the last draw
    } rows[] = {
        {"draw", 2, {"kill", "jobend"}},
        {"done", 1, {"done", "kill", "jobend"}},
        {"prime", 2, {"done", "prime 2 0 2 0", "kill", "jobend"}},
    };
    for (const Row& r : rows) {
        LoopFixture f(2, 2);
        f.doc.label->SetFilePrint_NumLabs(6);
        f.job.failAt = r.step;
        f.job.failOnCall = r.onCall;
        EXPECT_EQ(f.Print(), 482) << r.step.toStdString();
        EXPECT_EQ(f.job.calls.mid(f.job.calls.size() - r.tail.size()), r.tail) << r.step.toStdString();
        EXPECT_EQ(f.progress.states, QStringList({"start", "stop"}));
    }
}

TEST(PrintLoop, FirstPrimeFailingLeavesNoDocument)
{
    LoopFixture f(2, 2);
    f.job.failAt = "prime";
    f.job.failOnCall = 1;
    EXPECT_EQ(f.Print(), 482);
    EXPECT_EQ(f.job.calls, QStringList({"begin", "prime 2 0 1 0", "jobend"}));
    EXPECT_TRUE(f.progress.states.isEmpty());
}

TEST(PrintLoop, CountersPassSixteenBits)
{
    LoopFixture f(1, 1);
    f.doc.label->SetFilePrint_NumLabs(20000);
    f.doc.label->SetFilePrint_LabMult(2);
    EXPECT_EQ(f.doc.label->GetEffectiveTotalLabs(), 40000);
    EXPECT_EQ(f.Print(), 0);
    EXPECT_EQ(draws(f.job.calls).size(), 40000);
    EXPECT_EQ(f.doc.label->GetCurrentPageNumZB(), 39999);
    EXPECT_EQ(f.job.labelNos.last(), 19999);
}

TEST(PrintLoop, NothingVisibleIsRefused)
{
    LoopFixture f(2, 2);
    f.list.DeleteAll();
    EXPECT_EQ(f.Print(), classAtomCol::kPrintNotStarted);
    EXPECT_TRUE(f.job.calls.isEmpty());
    EXPECT_EQ(f.dialogs.LastQuestion().text, QStringLiteral("There are no Objects defined for this label, or all "
                                                             "existing Objects have the 'Visible' property set to False."));
}
