// The print job of documents whose objects prompt at print time, on a printer that records
// its calls: sheets as documents, copies, positions, label numbers and the close questions.
#include "print/PromptJob.h"

#include "PrintTestDoc.h"
#include "core/classTrace.h"
#include "data/classEDS.h"
#include "model/classAtom.h"
#include "model/ModelServices.h"
#include "model/classAtomCol.h"
#include "platform/ScriptedDialogService.h"
#include "print/IPrintJob.h"
#include "print/PrintProgress.h"
#include "print/ui/frmPrompt.h"
#include "core/classTrace.h"
#include "core/AppState.h"
#include "core/WindowServices.h"
#include "text/classPtResource.h"
#include "tests/data/EDSTestSupport.h"
#include "tests/print/PrintTestSupport.h"
#include "tests/print/ScriptedPrintWindows.h"

#include <QStringList>
#include <QTemporaryDir>
#include <cmath>
#include <gtest/gtest.h>

namespace {

class RecordingJob : public printtest::RecordingSheetJob {
public:
    QList<int32_t> labelNos;
    const classLabel* label = nullptr;
    int32_t copiesLimit = 0;
    int failDrawOnCall = 0;
    int16_t pageDoneStatus = 0, endDocStatus = 0;

    RecordingJob() { name = QStringLiteral("Office"); }
    int16_t PrintJob_Begin() override { return 0; }
    int16_t PrimeThisPage(int16_t t, int16_t o, int16_t w, bool f) override
    {
        calls << QStringLiteral("prime %1 %2 %3 %4").arg(t).arg(o).arg(w).arg(f);
        return 0;
    }
    int16_t PrintJob_DrawLabel(classAtomCol&, bool fresh, bool&, IProgressPrinting& progress) override
    {
        progress.LabPercent();
        calls << QStringLiteral("draw %1%2").arg(Place(), fresh ? QLatin1String(" fresh") : QLatin1String());
        labelNos << label->GetCurrentLabelNumZB();
        return failDrawOnCall > 0 && --failDrawOnCall == 0 ? int16_t(482) : int16_t(0);
    }
    int16_t PrintJob_PageIsDone() override { calls << "done"; return pageDoneStatus; }
    int16_t End_Doc(bool b) override { calls << QStringLiteral("end %1").arg(b); return endDocStatus; }
    void PrintJob_End() override {}
    int32_t lPrintCopies() const override { return copiesLimit; }
};

struct View : IPromptView {
    QString entered;
    QString activity;
    QString EnteredText() const override { return entered; }
    void SetActivity(const QString& sText) override { activity = sText; }
};

struct Records : IPromptRecords {
    QList<int32_t> copies;   // per record; below 1 does not print
    int pos = 0;
    bool fromColumn = false;
    QStringList extracted;
    int32_t ResultantTotalRows() override
    {
        int n = 0;
        for (int32_t c : copies)
            n += c > 0 ? 1 : 0;
        return n;
    }
    bool EndOfRecords() const override { return pos >= copies.size(); }
    void MoveFirst() override { pos = 0; }
    void MoveNext() override { ++pos; }
    bool IfPrintThisRow(int32_t row, int32_t& n) override
    {
        n = copies.value(row);
        return n > 0;
    }
    void ExtractDataForThisRow() override { extracted << QString::number(pos); }
    bool CopiesComeFromEDS() const override { return fromColumn; }
};

struct PromptFixture {
    printtest::CurrentDoc doc;
    InstalledOfficePrinters printers;   // the queue "PDF" among them
    classAtomCol list;
    RecordingJob job;
    View view;
    ScriptedDialogService dialogs;
    ScopedDialogService scoped{&dialogs};
    std::unique_ptr<PromptJob> prompt;

    PromptFixture(int16_t across, int16_t down, int everyLabel = 1, int once = 0)
    {
        doc.Sheet(across, down);
        for (int i = 0; i < everyLabel + once; ++i)
            addPrompt(int16_t(i), i < everyLabel ? 1 : 2);
        job.label = doc.label.get();
        job.layout = doc.layout.get();
    }
    classAtom* addPrompt(int16_t index, int32_t frequency)
    {
        auto a = std::make_shared<classAtom>();
        a->AtomSetUp(AtomKind::Text, 0.1f, 0.1f, 1.0f, 0.5f, false);
        a->SetSVType(AtomSource::Prompt);
        a->SetSVIndexPrompt(index);
        a->PromptFrequency(frequency);
        list.AddAtom(a);
        return a.get();
    }
    PromptJob& Start(IPromptRecords* records = nullptr)
    {
        prompt = std::make_unique<PromptJob>(list, job, records);
        prompt->SetView(&view);
        prompt->Load();
        EXPECT_TRUE(prompt->Start());
        return *prompt;
    }
    // Types a value for every prompted object and presses OK (Print when OK is not offered).
    bool Label(const QString& value, int32_t copies = 1)
    {
        prompt->SetCopies(copies, QString());
        for (int i = 0; i < prompt->PromptObjects().size(); ++i) {
            prompt->GoToPromptObject(i, true);
            view.entered = value;
            prompt->StoreEnteredValue();
        }
        return prompt->Buttons().bOK ? prompt->cmdOK() : prompt->cmdPrint();
    }
};

// A text object of f's label bound to the column Name of a text file of dir holding csv.
classAtom* bindToCsv(PromptFixture& f, const QTemporaryDir& dir, const char* csv)
{
    EDSTest::WriteFile(dir.filePath(QStringLiteral("items.csv")), csv);
    auto eds = std::make_shared<classEDS>();
    eds->Set_nDBType(12);
    eds->sTextFileExtension = QStringLiteral("csv");
    eds->SetLabelFileName(dir.filePath(QStringLiteral("items.lab")));
    eds->AddATable(dir.filePath(QStringLiteral("items.csv")), QStringLiteral("items#csv"), 0, QStringLiteral(","), true);
    if (eds->DBTables.Count() != 1)
        return nullptr;
    eds->Set_sRecordSource(QStringLiteral("items#csv"));
    eds->AddASelectedField(QStringLiteral("items#csv"), QStringLiteral("Name"));
    f.doc.Add(&DocumentObjects::g_EDS, eds);
    auto name = std::make_shared<classAtom>();
    name->AtomSetUp(AtomKind::Text, 0.1f, 0.5f, 1.0f, 0.3f, false);
    name->SetSVType(AtomSource::ExternalData);
    name->SetDbTableDotField(eds->GetPrettyFieldName2(QStringLiteral("items#csv"), QStringLiteral("Name")));
    f.list.AddAtom(name);
    return name.get();
}
}

// Copies, full sheets and the label numbers, on the sheets the cases name.
TEST(PromptJob, CopiesFillPositionsAndEveryFullSheetIsADocument)
{
    struct Case {
        const char* name;
        int16_t across, down;
        int before;        // labels already on the sheet (one copy each)
        int32_t copies, limit;
        QStringList tail;  // the calls of the last label
        int32_t posAfter;  // position shown afterwards
        int32_t pageAfter;
    } cases[] = {
        {"3x10, copies 3 on an empty sheet", 3, 10, 0, 3, 0, {"prime 5 -1 1 0", "draw 0,0 fresh", "draw 0,1", "draw 0,2"}, 4, 0},
        {"3x10, 28 on the sheet, copies 3", 3, 10, 28, 3, 0,
         {"draw 9,1", "draw 9,2", "done", "end 0", "prime 5 -1 1 0", "draw 0,0 fresh"}, 2, 1},
        {"3x10, 27 on the sheet, copies 3 (Print)", 3, 10, 27, 3, 0, {"draw 9,0", "draw 9,1", "draw 9,2", "done", "end 0"}, 1, 1},
        {"1x1, copies 4 within the printer's limit", 1, 1, 0, 4, 10, {"prime 6 4 1 0", "draw 0,0 fresh", "done", "end 0"}, 1, 4},
        {"1x1, copies 4 above the limit", 1, 1, 0, 4, 3,
         {"prime 5 -1 1 0", "draw 0,0 fresh", "done", "end 0", "prime 5 -1 1 0", "draw 0,0 fresh", "done", "end 0",
          "prime 5 -1 1 0", "draw 0,0 fresh", "done", "end 0", "prime 5 -1 1 0", "draw 0,0 fresh", "done", "end 0"},
         1, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PromptFixture f(c.across, c.down);
        f.job.copiesLimit = c.limit;
        PromptJob& p = f.Start();
        for (int i = 0; i < c.before; ++i)
            f.Label(QStringLiteral("x"));
        p.SetCopies(c.copies, QString());
        EXPECT_EQ(p.Buttons().bPrint, c.before + c.copies == c.across * c.down);
        f.job.calls.clear();
        f.job.labelNos.clear();
        f.Label(QStringLiteral("v"), c.copies);
        EXPECT_EQ(f.job.calls.mid(f.job.calls.size() - c.tail.size()), c.tail) << f.job.calls.join(" | ").toStdString();
        EXPECT_EQ(p.GetCurrentLabelPos(), c.posAfter);
        EXPECT_EQ(p.SheetZB(), c.pageAfter);
        EXPECT_EQ(p.LabelZB(), c.before + 1);   // copies share one label number
        for (int32_t n : f.job.labelNos)
            EXPECT_EQ(n, c.before);
    }
}

TEST(PromptJob, BeginningLabelThenTheNextSheetFromItsFirstPosition)
{
    PromptFixture f(2, 2);
    f.doc.label->StartPrintRowZB(1);
    f.doc.label->StartPrintColZB(1);
    PromptJob& p = f.Start();
    EXPECT_EQ(p.GetCurrentLabelPos(), 4);
    EXPECT_TRUE(p.Buttons().bOK);   // Print counts the labels drawn on the sheet, not the positions left
    f.Label(QStringLiteral("a"));
    f.Label(QStringLiteral("b"));
    EXPECT_EQ(f.job.calls, QStringList({"prime 5 -1 1 0", "draw 1,1 fresh", "done", "end 0", "prime 5 -1 1 0",
                                        "draw 0,0 fresh"}));
}

TEST(PromptJob, PrintNowAndTheCloseQuestions)
{
    struct Case {
        const char* name;
        int labels;
        QList<int> answers;   // Yes 6, No 7
        bool closes;
        QStringList tail;
    } cases[] = {
        {"nothing pending: the job's end feeds the blank labels", 0, {}, true, {"end 1"}},
        {"No keeps the window", 1, {7}, false, {"prime 5 -1 1 0", "draw 0,0 fresh"}},
        {"Yes then No discards the sheet", 1, {6, 7}, true, {"prime 5 -1 1 0", "draw 0,0 fresh", "kill"}},
        {"Yes then Yes prints it", 1, {6, 6}, true, {"prime 5 -1 1 0", "draw 0,0 fresh", "done", "end 1"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PromptFixture f(3, 10);
        PromptJob& p = f.Start();
        for (int i = 0; i < c.labels; ++i)
            f.Label(QStringLiteral("x"));
        for (int a : c.answers)
            f.dialogs.PushResult(a);
        EXPECT_EQ(p.CloseRequest(), c.closes);
        if (c.closes)
            p.Unload();
        EXPECT_EQ(f.job.calls, c.tail);
        EXPECT_EQ(f.dialogs.Questions().size(), c.answers.size());
    }
    // Print Now on a fresh sheet only says so; on a started one it sends the sheet.
    PromptFixture f(3, 10);
    PromptJob& p = f.Start();
    EXPECT_FALSE(p.PrintNow());
    EXPECT_TRUE(f.job.calls.isEmpty());
    f.Label(QStringLiteral("x"));
    EXPECT_FALSE(p.PrintNow());
    EXPECT_EQ(f.job.calls, QStringList({"prime 5 -1 1 0", "draw 0,0 fresh", "done", "end 0"}));
    EXPECT_TRUE(p.fnbIsFreshPage());
    EXPECT_EQ(p.SheetZB(), 1);
    EXPECT_TRUE(p.CloseRequest());
    p.Unload();
    // The sheet's document is not ended twice nor killed; the job's end feeds the blank labels.
    EXPECT_EQ(f.job.calls, QStringList({"prime 5 -1 1 0", "draw 0,0 fresh", "done", "end 0", "end 1"}));
}

// On a stock of one label each label ends its sheet's document; leaving the window still ends
// the job with its blank labels.
TEST(PromptJob, LeavingAfterAFullLastSheetFeedsTheBlankLabels)
{
    PromptFixture f(1, 1);
    PromptJob& p = f.Start();
    f.Label(QStringLiteral("x"));
    EXPECT_EQ(f.job.calls, QStringList({"prime 5 -1 1 0", "draw 0,0 fresh", "done", "end 0"}));
    EXPECT_TRUE(p.CloseRequest());
    p.Unload();
    EXPECT_EQ(f.job.calls, QStringList({"prime 5 -1 1 0", "draw 0,0 fresh", "done", "end 0", "end 1"}));
}

// What the window says once a sheet is done is what has happened: a sheet of a job to a printer
// queue ended its document and was sent; the PDF queue's one document is written only when the
// window is left, so its window says the page was added and the job ends then.
TEST(PromptJob, TheSheetsMessageSaysWhatHasHappened)
{
    const QString sent = g_objPtResource.Text(QStringLiteral("ID_FRM_PROMPT_JOB_WAS_SENT_TO_PRINTER"));
    const QString endsOnExit = g_objPtResource.Text(QStringLiteral("ID_FRM_PROMPT_JOB_ENDS_ON_EXIT"));
    const QString statusSent = u' ' + g_objPtResource.Text(QStringLiteral("ID_FRM_PROMPT_PRINT_JOB_SENT"));
    const QString statusAdded = u' ' + g_objPtResource.Text(QStringLiteral("ID_FRM_PROMPT_PAGE_ADDED_TO_JOB"));
    struct Case {
        const char* queue;
        bool printNow;      // Print Now on a started sheet, else one label fills the sheet
        QString status;     // the status pane after the sheet
        QString message;    // Print Now's message
        QString lastCall;
    } cases[] = {
        {"Office", true, statusSent, sent, "end 0"},
        {"Office", false, statusSent, {}, "end 0"},
        {"PDF", true, statusAdded, endsOnExit, "done"},
        {"PDF", false, statusAdded, {}, "done"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.queue) + (c.printNow ? " Print Now" : " full sheet"));
        PromptFixture f(c.printNow ? 3 : 1, c.printNow ? 10 : 1);
        f.job.name = QString::fromLatin1(c.queue);
        PromptJob& p = f.Start();
        f.Label(QStringLiteral("x"));
        if (c.printNow) {
            EXPECT_FALSE(p.PrintNow());
        }
        EXPECT_EQ(f.view.activity, c.status);
        EXPECT_EQ(f.job.calls.last(), c.lastCall);
        if (c.message.isEmpty())
            EXPECT_TRUE(f.dialogs.Questions().isEmpty());
        else
            EXPECT_EQ(f.dialogs.LastQuestion().text, c.message);
        EXPECT_EQ(p.DocumentOpen(), QLatin1String(c.queue) == QLatin1String("PDF"));
    }
}

TEST(PromptJob, AFailingDrawingEndsTheSheetAndKeepsTheLabelNumber)
{
    PromptFixture f(3, 10);
    PromptJob& p = f.Start();
    f.job.failDrawOnCall = 2;
    f.Label(QStringLiteral("x"), 3);
    EXPECT_EQ(f.job.calls, QStringList({"prime 5 -1 1 0", "draw 0,0 fresh", "draw 0,1", "done", "end 0"}));
    EXPECT_EQ(p.LabelZB(), 0);
    EXPECT_EQ(p.GetCurrentLabelPos(), 1);
    EXPECT_FALSE(p.DocumentOpen());
}

// A sheet that cannot be finished or sent ends the job with its error: the sheet's document is
// aborted when its page failed, the operator hears of the failure once, and nothing says the job
// was sent or complete.
TEST(PromptJob, ASheetThatFailsEndsTheJobWithItsError)
{
    struct Case {
        const char* name;
        int16_t across, down;
        int16_t pageDone, endDoc;
        int how;            // 0: the label fills the sheet; 1: Print Now; 2: closed, pending printed
        QStringList tail;   // the calls after the label was drawn
    } cases[] = {
        {"full sheet, page fails", 1, 1, 482, 0, 0, {"done", "kill"}},
        {"full sheet, document fails", 1, 1, 0, 482, 0, {"done", "end 0"}},
        {"Print Now, page fails", 3, 10, 482, 0, 1, {"done", "kill"}},
        {"Print Now, document fails", 3, 10, 0, 482, 1, {"done", "end 0"}},
        {"closed with the pending label, document fails", 3, 10, 0, 482, 2, {"done", "end 1"}},
    };
    const QString sent = g_objPtResource.Text(QStringLiteral("ID_FRM_PROMPT_JOB_WAS_SENT_TO_PRINTER"));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PromptFixture f(c.across, c.down);
        PromptJob& p = f.Start();
        f.job.pageDoneStatus = c.pageDone;
        f.job.endDocStatus = c.endDoc;
        bool complete = false;
        if (c.how == 0) {
            complete = f.Label(QStringLiteral("x"));
        } else {
            EXPECT_FALSE(f.Label(QStringLiteral("x")));
            f.job.calls.clear();
            if (c.how == 1) {
                complete = p.PrintNow();
            } else {
                f.dialogs.PushResult(Vb::vbYes);
                f.dialogs.PushResult(Vb::vbYes);
                complete = p.CloseRequest();
            }
        }
        EXPECT_TRUE(complete);
        EXPECT_EQ(p.Status(), 482);
        EXPECT_EQ(f.job.calls.mid(f.job.calls.size() - c.tail.size()), c.tail) << f.job.calls.join(" | ").toStdString();
        EXPECT_FALSE(p.DocumentOpen());
        int failures = 0;
        for (const DialogQuestion& q : f.dialogs.Questions()) {
            EXPECT_NE(q.text, sent);
            failures += q.icon == Vb::vbCritical && q.text.contains(QStringLiteral("error 482")) ? 1 : 0;
        }
        EXPECT_EQ(failures, 1);
        // The window closes without a second end or an abort of an ended document.
        const qsizetype before = f.job.calls.size();
        EXPECT_TRUE(p.CloseRequest());
        p.Unload();
        EXPECT_EQ(f.job.calls.size(), before);
    }
}

TEST(PromptJob, MissingValuesAndCopiesEntry)
{
    PromptFixture f(3, 10, 2, 1);
    PromptJob& p = f.Start();
    // Next walks only the objects prompting on every label.
    EXPECT_TRUE(p.Buttons().bNext);
    f.view.entered = QStringLiteral("one");
    p.Next();
    EXPECT_EQ(p.CurAtomZB(), 1);
    EXPECT_FALSE(p.Buttons().bNext);
    p.Next();
    EXPECT_EQ(p.CurAtomZB(), 1);
    // A list click keeps what was typed for the object left.
    f.view.entered = QStringLiteral("two");
    p.ListClick(2);
    EXPECT_EQ(p.PromptObjects()[1]->GetSV_EV(), QStringLiteral("two"));
    EXPECT_EQ(p.CurAtomZB(), 2);
    // OK with the once-per-job object empty: the message, that object current, nothing drawn.
    f.view.entered = QStringLiteral("one");   // the fake field holds what the first object keeps
    p.GoToPromptObject(0, true);
    EXPECT_FALSE(p.cmdOK());
    EXPECT_EQ(p.CurAtomZB(), 2);
    EXPECT_TRUE(f.job.calls.isEmpty());
    ASSERT_EQ(f.dialogs.Questions().size(), 1);

    struct Copies {
        const char* text;
        int32_t copies;
        bool message;
    } rows[] = {{"", 1, false}, {"0", 1, true}, {"3abc", 3, false}, {"2.5", 2, false},
                {"3.5", 4, false}, {"abc", 1, true}, {"40000", 1, true}};
    for (const Copies& r : rows) {
        const qsizetype asked = f.dialogs.Questions().size();
        p.SetCopies(-1, QString::fromLatin1(r.text));
        EXPECT_EQ(p.Copies(), r.copies) << r.text;
        EXPECT_EQ(f.dialogs.Questions().size() - asked, r.message ? 1 : 0) << r.text;
    }
}

TEST(PromptJob, PromptOrderFollowsIndexAndSubstringChains)
{
    classAtomCol list;
    auto make = [&](int16_t index, int16_t subs, const char* parent) {
        auto a = std::make_shared<classAtom>();
        a->AtomSetUp(AtomKind::Text, 0.1f, 0.1f, 1.0f, 0.5f, false);
        a->SetSVType(AtomSource::Prompt);
        a->SetSVIndexPrompt(index);
        if (subs > 0) {
            a->SetParent(QString::fromLatin1(parent));
            a->SetSubSMode(subs, false);
        }
        list.AddAtom(a);
        return a.get();
    };
    classAtom* i2 = make(2, 0, "");
    classAtom* i0 = make(0, 0, "");
    classAtom* i1a = make(1, 0, "");
    classAtom* i1b = make(1, 0, "");
    QList<classAtom*> col;
    for (classAtom* a : {i2, i0, i1a, i1b})
        PromptJob::AddPromptObject(col, a);
    EXPECT_EQ(col, QList<classAtom*>({i0, i1a, i1b, i2}));

    classAtom* m1 = make(5, 1, "S");
    classAtom* m2 = make(5, 2, "S");
    classAtom* z = make(0, 0, "");
    col.clear();
    for (classAtom* a : {m1, m2, z})
        PromptJob::AddPromptObject(col, a);
    EXPECT_EQ(col, QList<classAtom*>({z, m1, m2}));
}

TEST(PromptJob, DataSourceJobCompletesAfterTheLastPrintedRecord)
{
    PromptFixture f(3, 10);
    auto eds = std::make_shared<classAtom>();
    eds->AtomSetUp(AtomKind::Text, 0.1f, 0.1f, 1.0f, 0.5f, false);
    eds->SetSVType(AtomSource::ExternalData);
    f.list.AddAtom(eds);
    Records r;
    r.copies = {1, 0, 2, 1};   // the second record takes no position
    r.fromColumn = true;
    PromptJob& p = f.Start(&r);
    EXPECT_TRUE(p.IsEDS());
    EXPECT_EQ(r.extracted, QStringList({"0"}));
    EXPECT_FALSE(f.Label(QStringLiteral("a"), p.Copies()));
    EXPECT_EQ(p.Copies(), 2);   // the next record's copies
    EXPECT_FALSE(f.Label(QStringLiteral("b"), p.Copies()));
    EXPECT_TRUE(f.Label(QStringLiteral("c"), p.Copies()));   // the last record: complete
    EXPECT_EQ(r.extracted, QStringList({"0", "2", "3"}));
    EXPECT_EQ(p.LabsOnPage(), 4);
    EXPECT_TRUE(p.CloseRequest());   // printed without a question
    EXPECT_TRUE(f.dialogs.Questions().isEmpty());
    EXPECT_EQ(f.job.calls.mid(f.job.calls.size() - 2), QStringList({"done", "end 1"}));
}

// On the queue "PDF" the sheets are the pages of one file: a full sheet turns the page, the file
// is written when the job ends, and discarding a pending sheet keeps the sheets sent before.
TEST(PromptJob, OnThePdfQueueTheSheetsArePagesOfOneDocument)
{
    PromptFixture f(1, 1);
    f.job.name = QStringLiteral("PDF");
    PromptJob& p = f.Start();
    f.Label(QStringLiteral("a"), 2);
    EXPECT_EQ(f.job.calls, QStringList({"prime 5 -1 1 0", "draw 0,0 fresh", "done", "prime 5 -1 2 0",
                                        "draw 0,0 fresh", "done"}));
    EXPECT_TRUE(p.DocumentOpen());
    f.job.calls.clear();
    EXPECT_TRUE(p.CloseRequest());
    p.Unload();
    EXPECT_EQ(f.job.calls, QStringList({"end 1"}));

    PromptFixture g(3, 10);
    g.job.name = QStringLiteral("PDF");
    PromptJob& q = g.Start();
    g.Label(QStringLiteral("a"));
    EXPECT_FALSE(q.PrintNow());
    g.Label(QStringLiteral("b"));
    g.dialogs.PushResult(Vb::vbYes);
    g.dialogs.PushResult(Vb::vbNo);
    EXPECT_TRUE(q.CloseRequest());
    q.Unload();
    EXPECT_EQ(g.job.calls, QStringList({"prime 5 -1 1 0", "draw 0,0 fresh", "done", "prime 5 -1 2 0",
                                        "draw 0,0 fresh", "done", "end 1"}));
}

// A label that takes a record and a typed value each, printed by PrintAll: the prompt job reads
// the records of the print job's own run, record after record, and completes after the last.
TEST(PromptJob, RecordsOfThePrintRunReachTheLabels)
{
    PromptFixture f(3, 10);
    QTemporaryDir dir;
    classAtom* name = bindToCsv(f, dir, "Name\r\nalder\r\nbirch\r\ncedar\r\n");
    ASSERT_NE(name, nullptr);

    QStringList seen;
    bool complete = false;
    ScriptedPrintWindows windows;
    windows.printPromptable = [&](classAtomCol& list, IPrintJob& job, IProgressPrinting&) -> int16_t {
        std::unique_ptr<IPromptRecords> records = PromptJob::RunRecords(list);
        if (!records)
            return -1;
        EXPECT_EQ(records->ResultantTotalRows(), 3);
        f.prompt = std::make_unique<PromptJob>(list, job, records.get());
        f.prompt->SetView(&f.view);
        f.prompt->Load();
        EXPECT_TRUE(f.prompt->Start());
        for (int i = 0; i < 5 && !complete; ++i) {
            seen << name->GetSV_EV();
            complete = f.Label(QStringLiteral("typed"));
        }
        EXPECT_TRUE(f.prompt->CloseRequest());
        f.prompt->Unload();
        f.prompt.reset();
        return 0;
    };
    bool view = false;
    SilentProgressPrinting progress;
    const int16_t rc = f.list.PrintAll(f.job, false, view, progress, 1);
    EXPECT_EQ(rc, 0);
    EXPECT_TRUE(complete);
    EXPECT_EQ(seen, QStringList({"alder", "birch", "cedar"}));
    EXPECT_EQ(f.job.calls.count(QStringLiteral("draw 0,0 fresh")) + f.job.calls.count(QStringLiteral("draw 0,1")) +
                  f.job.calls.count(QStringLiteral("draw 0,2")),
              3)
        << f.job.calls.join(u' ').toStdString();
}

// A label that takes typed values and a record, printed from a data source with no record: the
// prompt window does not open, nothing is drawn, and the user is told why.
TEST(PromptJob, NoRecordToPrintTellsTheUserAndDrawsNothing)
{
    PromptFixture f(3, 10);
    QTemporaryDir dir;
    ASSERT_NE(bindToCsv(f, dir, "Name\r\n"), nullptr);
    ScriptedPrintWindows windows;
    windows.printPromptable = [](classAtomCol& list, IPrintJob& job, IProgressPrinting& progress) {
        return frmPrompt::PrintPromptable(list, job, progress);
    };
    bool view = false;
    SilentProgressPrinting progress;
    const int16_t rc = f.list.PrintAll(f.job, false, view, progress, 1);
    EXPECT_EQ(rc, 0);
    EXPECT_FALSE(f.job.calls.join(u' ').contains(QStringLiteral("draw"))) << f.job.calls.join(u' ').toStdString();
    ASSERT_FALSE(f.dialogs.Questions().isEmpty());
    const DialogQuestion& q = f.dialogs.LastQuestion();
    EXPECT_EQ(q.text, classTrace::LogicErrText(QStringLiteral("classAtomCol::"), QStringLiteral("PrintPromptable()"),
                                               QStringLiteral("'objMeta.ResultantTotalRows()' returned value < 1.  It "
                                                              "appears that the recordset contains no rows.  Prompt at "
                                                              "print time printing aborted.")));
    EXPECT_EQ(q.title, classTrace::LogicErrTitle());
}

// A job that prompts on every label hides the properties window before the prompt window opens,
// except in the print-only mode, which keeps it.
TEST(PromptJob, ThePropertiesWindowGoesOutOfTheWayOutsideThePrintOnlyMode)
{
    struct Props : IPropertiesWindow {
        int hidden = 0;
        bool IsLoaded() const override { return true; }
        void RefreshProperties() override {}
        void HideWindow() override { ++hidden; }
    };
    for (const bool plivant : {false, true}) {
        SCOPED_TRACE(plivant ? "print-only mode" : "normal mode");
        PromptFixture f(3, 10);
        Props props;
        WindowServices::PropertiesWindowSlot().Install(&props);
        const bool wasPlivant = g_bPlivant;
        g_bPlivant = plivant;
        int hiddenWhenAsked = -1;
        ScriptedPrintWindows windows;
        windows.printPromptable = [&](classAtomCol&, IPrintJob&, IProgressPrinting&) -> int16_t {
            hiddenWhenAsked = props.hidden;
            return 0;
        };
        bool view = false;
        SilentProgressPrinting progress;
        f.list.PrintAll(f.job, false, view, progress, 1);
        g_bPlivant = wasPlivant;
        WindowServices::PropertiesWindowSlot().Install(nullptr);
        EXPECT_EQ(hiddenWhenAsked, plivant ? 0 : 1);
    }
}
