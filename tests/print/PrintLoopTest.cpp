/*
 * Drives PrintAll and EndMyPrint of classAtomCol against a job that draws nothing but writes down
 * the steps asked of it, then compares the recorded order with the expected one. LoopFixture joins
 * the pieces: a current document, the office printers, a list holding one rectangle, and the fake
 * job, progress and dialogs. A test sets counts, a start position or a failure on these, calls
 * Print(), and then reads the calls, label numbers, progress states and questions. Draws are told
 * apart by sheet position, worked out from the last label origin the loop set.
 */
#include "model/classAtomCol.h"

#include "PrintTestDoc.h"
#include "core/AtomSymbology.h"
#include "model/AtomRow.h"
#include "model/classAtom.h"
#include "platform/DialogService.h"
#include "platform/ScriptedDialogService.h"
#include "platform/Vb.h"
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
    // Read from the label at each draw, so two copies of one label show up as the same zero-based
    // number twice.
    QList<int32_t> labelNos;
    // Not owned. LoopFixture sets it, together with layout, before printing, because each draw
    // dereferences both.
    const classLabel* label = nullptr;
    QString failAt;
    int failOnCall = 0;

    // Counts down only on calls of the step named in failAt: with "prime" and 2, the first prime
    // returns 0 and the second 482. After that the counter is negative, so the step fails just
    // once.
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
        // The entry is written before fail() decides the status, so a failing draw still shows in
        // calls. Place() depends on the origin having been set for this label beforehand.
        calls << QStringLiteral("draw %1%2").arg(Place(), fresh ? QLatin1String(" fresh") : QLatin1String());
        labelNos << label->GetCurrentLabelNumZB();
        return fail(QStringLiteral("draw"));
    }
    int16_t PrintJob_PageIsDone() override { calls << "done"; return fail(QStringLiteral("done")); }
    int16_t End_Doc(bool b) override { calls << QStringLiteral("end %1").arg(b); return 0; }
    void PrintJob_End() override { calls << "jobend"; }
    // Fonts the printer lacks.
    QStringList missingFonts;
    bool IsValidFont(const QString& sFont) const override { return !missingFonts.contains(sFont); }
};

class CancelAfter : public SilentProgressPrinting {
public:
    // Far above the 40000 sheets of the longest run here, so a test that leaves it alone is not
    // cancelled.
    int sheetsBeforeCancel = 1 << 30;
    int asked = 0;
    QStringList states;
    // Answers true from the n-th check on: with 2, the first check says go on and the second says
    // cancel.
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
    // Declared after dialogs, so it is destroyed before the service it points to.
    ScopedDialogService scoped{&dialogs};

    LoopFixture(int16_t across, int16_t down)
    {
        doc.Sheet(across, down);
        // One visible object is enough to get past the check that refuses an empty label; having
        // no font of its own, the rectangle adds nothing to the printer font question.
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

// A text object, or a barcode of a symbology, in a font.
std::shared_ptr<classAtom> makeInFont(int16_t kind, const QString& font, int16_t nSym = AtomSym::kCode128,
                                      bool visible = true)
{
    auto a = std::make_shared<classAtom>();
    a->AtomSetUp(kind, 0.1f, 0.1f, 1.0f, 0.5f, false);
    // Values go in as text through the member table, the flag as True or False. The names must be
    // ones FindMember knows, since its result is dereferenced.
    a->StoreMemberText(*classAtom::FindMember("m_sFontName"), font);
    a->StoreMemberText(*classAtom::FindMember("m_nBcSym"), QString::number(nSym));
    a->StoreMemberText(*classAtom::FindMember("m_bVisible"), visible ? QStringLiteral("True") : QStringLiteral("False"));
    return a;
}

// Keeps the draw entries and cuts their first five characters, so "draw 0,0 fresh" becomes "0,0
// fresh".
QStringList draws(const QStringList& calls)
{
    QStringList d;
    for (const QString& c : calls)
        if (c.startsWith("draw"))
            d << c.mid(5);
    return d;
}
}

// Three labels in two copies make six draws. A 2 x 2 sheet takes four, so the second sheet gets
// the other two, and its first draw is fresh again. The third prime argument is 1 for the first
// sheet and 2 for the next one.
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
    // The start position counts for the first sheet only: on 3 across by 2 down from 1,1, two
    // labels fit and the third goes to 0,0 of a new sheet. With phone set, the places run down the
    // columns, so after 2,1 comes 0,2 on the same sheet.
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
    // Ten labels on sheets of four give sheets of 4, 4 and 2. The loop asks after the first and
    // the second but not after the last, so a cancel planned for the third check never takes
    // effect.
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
        // The last call is jobend in every case, so the one before it shows how the document was
        // closed.
        EXPECT_EQ(f.job.calls.at(f.job.calls.size() - 2), r.last);
        // A document is either ended or killed, never both.
        EXPECT_EQ(f.job.calls.count("end 1") + f.job.calls.count("kill"), 1);
    }
}

TEST(PrintLoop, AFailingStepKillsTheDocument)
{
    // With six labels on sheets of four, the first done follows four draws and the second prime
    // opens the second sheet. Whichever step fails, the loop stops there, kills the document and
    // still ends the job.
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
        // Compares only as many final calls as the row lists, so the draws before them need not be
        // spelled out.
        EXPECT_EQ(f.job.calls.mid(f.job.calls.size() - r.tail.size()), r.tail) << r.step.toStdString();
        EXPECT_EQ(f.progress.states, QStringList({"start", "stop"}));
    }
}

// A failure before the first sheet is open skips the kill, as no document has been started, but
// PrintJob_End still runs. Progress is not started either, so there is no stop to match.
TEST(PrintLoop, FirstPrimeFailingLeavesNoDocument)
{
    LoopFixture f(2, 2);
    f.job.failAt = "prime";
    f.job.failOnCall = 1;
    EXPECT_EQ(f.Print(), 482);
    EXPECT_EQ(f.job.calls, QStringList({"begin", "prime 2 0 1 0", "jobend"}));
    EXPECT_TRUE(f.progress.states.isEmpty());
}

// 20000 labels in two copies are 40000 draws, above the 32767 a signed 16-bit counter can hold.
// One label fills a sheet here, so the zero-based page ends at 39999, while the label number,
// shared by both copies, ends at 19999.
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
    // Takes out the fixture's rectangle. The refusal comes before PrintJob_Begin, so the job
    // records nothing at all.
    f.list.DeleteAll();
    EXPECT_EQ(f.Print(), classAtomCol::kPrintNotStarted);
    EXPECT_TRUE(f.job.calls.isEmpty());
    EXPECT_EQ(f.dialogs.LastQuestion().text, QStringLiteral("There are no Objects defined for this label, or all "
                                                             "existing Objects have the 'Visible' property set to False."));
}

// The rows cover the limit of five, duplicates, and which objects count. "Arial" must be listed
// although "Arial Black" already is, which a plain substring search in the listed text would miss.
// The Code 128 barcode prints a caption and so needs its font; the four two-dimensional
// symbologies and the invisible text do not.
TEST(PrintLoop, PrinterFontWarningListsUpToFiveMissingFontsAndAsks)
{
    const QString tail = QStringLiteral("\r\nIf you continue, the text will be printed in a font that is valid for the "
                                        "printer.\r\nDo you want to continue?");
    const struct {
        const char* what;
        QList<std::shared_ptr<classAtom>> atoms;
        int answer;             // 0: no question expected
        QString listed;         // the fonts as the question lists them
        bool printed;
    } rows[] = {
        {"six missing fonts: the first five",
         {makeInFont(AtomKind::Text, "F1"), makeInFont(AtomKind::Text, "F2"), makeInFont(AtomKind::Text, "F3"),
          makeInFont(AtomKind::Text, "F4"), makeInFont(AtomKind::Text, "F5"), makeInFont(AtomKind::Text, "F6")},
         Vb::vbNo, "F1\r\nF2\r\nF3\r\nF4\r\nF5\r\n", false},
        {"a font listed once, whole names, a barcode caption's font",
         {makeInFont(AtomKind::Text, "Arial Black"), makeInFont(AtomKind::Text, "Arial Black"),
          makeInFont(AtomKind::Text, "Arial"), makeInFont(AtomKind::Devezor, "Code Font")},
         Vb::vbYes, "Arial Black\r\nArial\r\nCode Font\r\n", true},
        {"barcodes without caption and invisible objects are not tested",
         {makeInFont(AtomKind::Devezor, "F1", AtomSym::kPdf417), makeInFont(AtomKind::Devezor, "F1", AtomSym::kMaxiCode),
          makeInFont(AtomKind::Devezor, "F1", AtomSym::kDataMatrix),
          makeInFont(AtomKind::Devezor, "F1", AtomSym::kMicroPdf), makeInFont(AtomKind::Text, "F2", 0, false),
          makeInFont(AtomKind::Text, "Good")},
         0, {}, true},
    };
    for (const auto& r : rows) {
        LoopFixture f(1, 1);
        // The question quotes this name, so it differs from the default "PDF" to show that it
        // comes from the job.
        f.job.name = QStringLiteral("Office Queue");
        f.job.missingFonts = QStringList{"F1", "F2", "F3", "F4", "F5", "F6", "Arial", "Arial Black", "Code Font"};
        for (const auto& a : r.atoms)
            f.list.AddAtom(a);
        // The answer must be queued before Print(), which asks while it runs.
        if (r.answer)
            f.dialogs.PushResult(r.answer);
        f.Print();
        // Answering No stops the job before PrintJob_Begin; Yes, or no question at all, lets it
        // begin.
        EXPECT_EQ(f.job.calls.contains("begin"), r.printed) << r.what;
        if (!r.answer) {
            EXPECT_TRUE(f.dialogs.Questions().isEmpty()) << r.what;
            continue;
        }
        ASSERT_EQ(f.dialogs.Questions().size(), 1) << r.what;
        const DialogQuestion& q = f.dialogs.LastQuestion();
        EXPECT_EQ(q.text, QStringLiteral("These font(s) are not valid for the currently selected printer.  "
                                         "(Office Queue)\r\n\r\n") + r.listed + tail)
            << r.what;
        EXPECT_EQ(q.buttons, Vb::vbYesNo) << r.what;
        EXPECT_EQ(q.icon, 0) << r.what;
    }
}

// Mode 1 ends the document and mode 2 kills it. An unknown mode such as 5 is reported and then
// treated like 1, so the document is still closed.
TEST(PrintLoop, EndMyPrintEndsAbortsOrReportsAnIllegalModeAndEnds)
{
    const struct {
        int16_t nMode;
        const char* call;
        bool reported;
    } rows[] = {{1, "end 1", false}, {2, "kill", false}, {5, "end 1", true}};
    for (const auto& r : rows) {
        LoopFixture f(1, 1);
        f.list.EndMyPrint(f.job, r.nMode, f.progress);
        // The single entry also shows that EndMyPrint leaves PrintJob_End to its caller.
        EXPECT_EQ(f.job.calls.join(','), QString::fromLatin1(r.call)) << r.nMode;
        EXPECT_EQ(f.progress.states, QStringList{"stop"}) << r.nMode;
        if (r.reported) {
            ASSERT_EQ(f.dialogs.Questions().size(), 1) << r.nMode;
            EXPECT_TRUE(f.dialogs.LastQuestion().text.contains(QStringLiteral("Routine - EndMyPrint()")));
            EXPECT_TRUE(f.dialogs.LastQuestion().text.contains(QStringLiteral("nMode is illegal = 5")));
        } else {
            EXPECT_TRUE(f.dialogs.Questions().isEmpty()) << r.nMode;
        }
    }
}
