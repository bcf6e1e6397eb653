// Printing from the data source's records on a recording printer: where each record's copies
// land, what the objects print, and how the job ends.

#include "model/classAtomCol.h"

#include "PrintTestDoc.h"
#include "data/EDSCriteria.h"
#include "data/classEDS.h"
#include "data/DataWindowService.h"
#include "data/criteria/FilterPrompt.h"
#include "data/criteria/classFSCriteriaCol.h"
#include "data/classRSStuff.h"
#include "model/ModelServices.h"
#include "model/classAtom.h"
#include "platform/ScriptedDialogService.h"
#include "print/IPrintJob.h"
#include "print/PrintDialogModel.h"
#include "print/PrintPreview.h"
#include "print/PrintProgress.h"
#include "print/RecordPrinting.h"
#include "print/ui/frmPreview.h"
#include "core/CmdLineValues.h"
#include "text/PtText.h"
#include "tests/print/PrintTestSupport.h"
#include "tests/print/ScriptedPrintWindows.h"
#include "tests/common/TraceCapture.h"

#include <QFile>
#include <QTemporaryDir>
#include <cmath>
#include <gtest/gtest.h>
#include <sqlite3.h>

namespace {

// Records each call; a draw notes the position, the values of the objects and the copy index.
class RecordRecordingJob : public printtest::RecordingSheetJob {
public:
    QString failAt;
    int failOnCall = 0;
    std::function<QString(classAtomCol&)> values;

    int16_t fail(const QString& step) { return step == failAt && --failOnCall == 0 ? int16_t(482) : int16_t(0); }
    int16_t PrintJob_Begin() override { calls << "begin"; return 0; }
    int16_t PrimeThisPage(int16_t, int16_t, int16_t w, bool) override
    {
        calls << QStringLiteral("prime %1").arg(w);
        return fail(QStringLiteral("prime"));
    }
    int16_t PrintJob_DrawLabel(classAtomCol& list, bool fresh, bool&, IProgressPrinting&) override
    {
        calls << QStringLiteral("draw %1%2 %3 #%4")
                     .arg(Place(), fresh ? QLatin1String(" fresh") : QLatin1String())
                     .arg(values(list))
                     .arg(g_nCopyIndexZB);
        return fail(QStringLiteral("draw"));
    }
    int16_t PrintJob_PageIsDone() override { calls << "done"; return 0; }
    int16_t End_Doc(bool) override { calls << "end"; return 0; }
    void PrintJob_End() override { calls << "jobend"; }
    // The rows read and the rows passed over.
    QList<int32_t> reads, passedOver;
    void RecordReached(int32_t row, bool prints) override
    {
        if (!prints)
            passedOver << row;
    }
    int16_t ReadRecord(int32_t row, const std::function<void()>& read) override
    {
        reads << row;
        if (const int16_t rc = fail(QStringLiteral("read")))
            return rc;
        read();
        return 0;
    }
};

class RecordCancelAfter : public SilentProgressPrinting {
public:
    int checksBeforeCancel = 1 << 30;
    int asked = 0;
    bool CheckForCancel() override { return ++asked >= checksBeforeCancel; }
};

void Exec(const QString& path, const char* sql)
{
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(QFile::encodeName(path).constData(), &db), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
    sqlite3_close(db);
}

// A document whose text object prints [Items].[Name] from a table of three records.
struct RecordFixture {
    printtest::CurrentDoc doc;
    InstalledOfficePrinters printers;   // the queue "PDF" among them
    std::shared_ptr<classAtomCol> list = std::make_shared<classAtomCol>();
    std::shared_ptr<classEDS> eds = std::make_shared<classEDS>();
    RecordRecordingJob job;
    RecordCancelAfter progress;
    ScriptedDialogService dialogs;
    ScopedDialogService scoped{&dialogs};
    QTemporaryDir dir;
    classAtom* text = nullptr;

    RecordFixture(int16_t across, int16_t down, const char* rows = "('a', 2, NULL), ('b', 0, NULL), ('c', 3, NULL)")
    {
        doc.Sheet(across, down);
        doc.Add(&DocumentObjects::g_Bucket, list);
        doc.Add(&DocumentObjects::g_EDS, eds);
        const QString path = dir.filePath("stock.sqlite");
        Exec(path, (QByteArray("CREATE TABLE Items (Name TEXT, Qty INTEGER, Pic BLOB); INSERT INTO Items VALUES ") + rows)
                       .constData());
        eds->SetLabelFileName(dir.filePath("a.lab"));
        eds->AddATable("stock.sqlite", "Items", 0, ",", true);
        eds->Set_sRecordSource("Items");
        for (const char* c : {"Name", "Qty", "Pic"})
            eds->AddASelectedField("Items", c);
        text = Add(AtomKind::Text, "Name");
        job.layout = doc.layout.get();
        job.values = [this](classAtomCol& l) {
            QStringList v;
            for (classAtom* a : l.Atoms())
                v << (a->GetType() == AtomKind::Picture ? (a->GetEDSBinFile().isEmpty() ? "nopic" : "pic") : a->GetSV_EV());
            return v.join('|');
        };
    }
    classAtom* Add(int16_t kind, const char* column)
    {
        auto a = std::make_shared<classAtom>();
        a->AtomSetUp(kind, 0.1f, 0.1f, 1.0f, 0.5f, false);
        a->SetSVType(AtomSource::ExternalData);
        a->SetDbTableDotField(eds->GetPrettyFieldName2("Items", column));
        list->AddAtom(a);
        return a.get();
    }
    // An object that prints from the data source without a column of it.
    classAtom* AddUnmapped()
    {
        auto a = std::make_shared<classAtom>();
        a->AtomSetUp(AtomKind::Text, 0.1f, 0.6f, 1.0f, 0.3f, false);
        a->SetSVType(AtomSource::ExternalData);
        list->AddAtom(a);
        return a.get();
    }
    void CopiesFromQty()
    {
        eds->SetPrntCopiesComeFromEDS(true);
        eds->SetPrntCopiesTableDotField(eds->GetPrettyFieldName2("Items", "Qty"));
    }
    int16_t Print()
    {
        bool view = false;
        return list->PrintAll(job, false, view, progress, 0);
    }
    QStringList Draws() const
    {
        QStringList d;
        for (const QString& c : job.calls)
            if (c.startsWith("draw"))
                d << c.mid(5);
        return d;
    }
};
}

TEST(RecordPrint, CopiesFromTheColumnFillSheetsInOrder)
{
    RecordFixture f(2, 2);
    f.CopiesFromQty();
    EXPECT_EQ(f.Print(), 0);
    // The record with 0 copies is skipped; the last sheet ends partly filled.
    EXPECT_EQ(f.job.calls, QStringList({"begin", "prime 1", "draw 0,0 fresh a #0", "draw 0,1 a #1", "draw 1,0 c #0",
                                        "draw 1,1 c #1", "done", "prime 2", "draw 0,0 fresh c #2", "done", "end",
                                        "jobend"}));
    // Between records the objects hold nothing.
    EXPECT_EQ(f.text->GetSV_EV(), "");
    // The job ("PDF": one document) leaves the sheet rule and the copy index as it found them.
    EXPECT_EQ(g_sOneUp, QStringLiteral("0"));
    EXPECT_EQ(g_nCopyIndexZB, 0);
}

TEST(RecordPrint, LabelMultiplierBeginningLabelAndExactSheets)
{
    struct Case {
        const char* what;
        int16_t across, down, row, col, mult;
        QStringList draws;
        QStringList tail;
    } cases[] = {
        {"copies column off, multiplier 1", 2, 2, 0, 0, 1, {"0,0 fresh a #0", "0,1 b #0", "1,0 c #0"}, {"done", "end", "jobend"}},
        {"beginning label 1,1 of 3x3", 3, 3, 1, 1, 1, {"1,1 fresh a #0", "1,2 b #0", "2,0 c #0"}, {"done", "end", "jobend"}},
        {"multiplier 2", 3, 1, 0, 0, 2, {"0,0 fresh a #0", "0,1 a #1", "0,2 b #0", "0,0 fresh b #1", "0,1 c #0", "0,2 c #1"},
         {"done", "end", "jobend"}},
        // The last label fills the sheet: the sheet is finished once and the document ends.
        {"exactly one sheet", 3, 1, 0, 0, 1, {"0,0 fresh a #0", "0,1 b #0", "0,2 c #0"}, {"draw 0,2 c #0", "done", "end", "jobend"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        RecordFixture f(c.across, c.down);
        f.doc.label->StartPrintRowZB(c.row);
        f.doc.label->StartPrintColZB(c.col);
        f.doc.label->SetFilePrint_LabMult(c.mult);
        EXPECT_EQ(f.Print(), 0);
        EXPECT_EQ(f.Draws(), c.draws);
        EXPECT_EQ(f.job.calls.mid(f.job.calls.size() - c.tail.size()), c.tail);
        EXPECT_EQ(f.job.calls.count("end"), 1);
    }
}

TEST(RecordPrint, NothingToPrintMissingColumnNullAndPictures)
{
    {
        // Every record has fewer than one copy: no document begins.
        RecordFixture f(2, 2, "('a', 0, NULL), ('b', -1, NULL)");
        f.CopiesFromQty();
        EXPECT_EQ(f.Print(), 1);
        EXPECT_EQ(f.job.calls, QStringList({"begin", "jobend"}));
    }
    {
        RecordFixture f(3, 1, "(NULL, 1, NULL), ('b', 1, ?)");
        Exec(f.dir.filePath("stock.sqlite"), "UPDATE Items SET Pic = x'89504e47' WHERE Name = 'b'");
        // The picture column's bytes go to the picture; a text object on it and one on a column the
        // records do not have print "error".
        f.Add(AtomKind::Picture, "Pic");
        f.Add(AtomKind::Text, "Pic");
        classAtom* missing = f.Add(AtomKind::Text, "Qty");
        missing->SetDbTableDotField("[Items].[Gone]");
        EXPECT_EQ(f.Print(), 0);
        EXPECT_EQ(f.Draws(), QStringList({"0,0 fresh |nopic|error|error #0", "0,1 b|pic|error|error #0"}));
    }
}

TEST(RecordPrint, CancelAfterTheRecordThatFillsASheet)
{
    RecordFixture f(2, 1, "('a', 1, NULL), ('b', 3, NULL), ('c', 1, NULL)");
    f.CopiesFromQty();
    f.progress.checksBeforeCancel = 1;
    EXPECT_EQ(f.Print(), 0);
    // b's copies run on past the full sheet; the job stops after b.
    EXPECT_EQ(f.Draws(), QStringList({"0,0 fresh a #0", "0,1 b #0", "0,0 fresh b #1", "0,1 b #2"}));
    EXPECT_EQ(f.job.calls.mid(f.job.calls.size() - 2), QStringList({"kill", "jobend"}));
}

TEST(RecordPrint, AFailingDrawEndsTheDocument)
{
    RecordFixture f(2, 2);
    f.job.failAt = "draw";
    f.job.failOnCall = 2;
    EXPECT_EQ(f.Print(), 482);
    EXPECT_EQ(f.job.calls.mid(f.job.calls.size() - 2), QStringList({"kill", "jobend"}));
}

// A record without copies is passed over; a record that cannot be read ends the job before its
// label is drawn.
TEST(RecordPrint, PassedOverRecordsAndAFailingRead)
{
    {
        RecordFixture f(2, 2);
        f.CopiesFromQty();
        EXPECT_EQ(f.Print(), 0);
        EXPECT_EQ(f.job.passedOver, QList<int32_t>({1}));
        EXPECT_EQ(f.job.reads, QList<int32_t>({0, 2}));
    }
    {
        RecordFixture f(2, 2);
        f.job.failAt = "read";
        f.job.failOnCall = 2;
        EXPECT_EQ(f.Print(), 482);
        EXPECT_EQ(f.Draws(), QStringList({"0,0 fresh a #0"}));
        EXPECT_EQ(f.job.calls.mid(f.job.calls.size() - 2), QStringList({"kill", "jobend"}));
    }
}

// The preview's replay of the record loop traces the records it passes over.
TEST(RecordPrint, PreviewTracesTheRecordsPassedOver)
{
    RecordFixture f(2, 2);
    f.CopiesFromQty();
    RecordPrinting::Run run;
    ASSERT_TRUE(run.Ready());
    ASSERT_TRUE(run.Fill(1, false));
    QImage page;
    const QString log = TestTrace::While([&] { EXPECT_EQ(PrintPreview::RenderPage(*f.list, 0, 20, page, run.Records()), 0); });
    EXPECT_TRUE(log.contains(
        QStringLiteral(" - frmPreview::fnb_PrintPreview() record not selected, skipping ahead to lngRunningRsRowZB=2\n")))
        << log.toStdString();
    // Page 2 holds the last copy of record 2 (row b takes no position): the traces name the
    // record's row, not its label number.
    const QString second = TestTrace::While([&] { EXPECT_EQ(PrintPreview::RenderPage(*f.list, 1, 20, page, run.Records()), 0); });
    EXPECT_TRUE(second.contains(QStringLiteral(" - frmPreview::fnb_PrintPreview() skipping previously drawn page, "
                                               "record(ZB)=2 lngRunningRsRowZB=2 lngPageToDrawZB=1\n")))
        << second.toStdString();
    EXPECT_TRUE(second.contains(
        QStringLiteral(" - frmPreview::fnb_PrintPreview() ||**** PRINTING RECORD (ZB)=2 lngPageToDrawZB=1\n")))
        << second.toStdString();
}

TEST(RecordPrint, SourceNotReadyAndCancelledPrompt)
{
    {
        RecordFixture f(2, 2);
        f.eds->SetsDataSource(QString());
        f.dialogs.Push(ScriptedDialogService::Result(Vb::vbNo));
        EXPECT_EQ(f.Print(), classAtomCol::kPrintNotStarted);
        EXPECT_TRUE(f.job.calls.isEmpty());
        EXPECT_TRUE(f.dialogs.LastQuestion().text.contains("Would you like to go to the data source setup window"));
    }
    {
        // A filter prompt's Cancel ends the request before the job begins.
        struct CancelPrompt : IFilterPrompt {
            QString PromptValue(const QString&, const QString&, const QString&) override
            {
                g_bStopAllPrinting = true;
                return QStringLiteral("<Ignore>");
            }
        } prompt;
        // A default filter whose one condition is asked at print time.
        struct PromptingCriteria : IEDSCriteria {
            int Count() const override { return 2; }
            void Clear() override {}
            QString DefaultName(int32_t k) const override { return k == 1 ? QStringLiteral("F") : QString(); }
            QString WhereBody(const QString&, int32_t mode, const SqlNames&) override
            {
                if (mode == 0 && FilterPrompts().Installed())
                    FilterPrompts().Installed()->PromptValue("Items", "Name", "Select [Name] from [Items]");
                return {};
            }
            QString OrderByBody(const QString&, const SqlNames&) override { return {}; }
            void CheckOrphans(classEDS&) override {}
            void CreateTables(jet::Database&) override {}
            void SaveData(jet::Database&) override {}
            void OpenData(jet::Database&, int32_t) override {}
            void OpenDataPre500(jet::Database&, classEDS&) override {}
            void AfterRead(classEDS&) override {}
        };
        RecordFixture f(2, 2);
        f.eds->FSCriteria = std::make_unique<PromptingCriteria>();
        ServiceSlot<IFilterPrompt>::Scoped installed(FilterPrompts(), &prompt);
        EXPECT_EQ(f.Print(), classAtomCol::kPrintNotStarted);
        EXPECT_TRUE(f.job.calls.isEmpty());
    }
}

// A Cancel in a print-time prompt answers as Ignore: the statement's other prompts are still
// asked, then the print ends without printing; a preview fetches its records as after Ignore,
// and no flag is left raised after it.
TEST(RecordPrint, CancelledPromptEndsThePrintNotThePreview)
{
    struct CancelFirst : IFilterPrompt {
        QStringList asked;
        QString PromptValue(const QString&, const QString& f, const QString&) override
        {
            asked << f;
            if (f != QLatin1String("Name"))
                return QStringLiteral("1");
            g_bStopAllPrinting = true;
            return QStringLiteral("<Ignore>");
        }
    } prompt;
    ServiceSlot<IFilterPrompt>::Scoped installed(FilterPrompts(), &prompt);
    for (const bool preview : {false, true}) {
        RecordFixture f(2, 2);
        classFSCriteriaCol& col = *CriteriaOf(*f.eds);
        col.Clear();
        col.SetupNoFilterAndNoSortCriteria();
        auto c = std::make_shared<classFSCriteria>();
        c->Name = QStringLiteral("F");
        c->AmIFilterOrSort = 1;
        c->Filter.SetEnabled(true);
        c->Filter.SetExprCount(2);
        const char* cols[] = {"Name", "Qty"};
        for (int i = 0; i < 2; ++i) {
            c->Filter.SetTable(i, "Items");
            c->Filter.SetLVal(i, cols[i]);
            c->Filter.SetOp(i, i == 0 ? "=" : ">");
            c->Filter.SetRVal(i, "<Prompt>");
            c->Filter.SetLogical(i, i == 0 ? "AND" : "(End)");
        }
        col.Items.InsertAfter(c, c->Key(), col.NoFilterName() + "1");
        col.ReSetDefaultFSCriteria("F", 1);
        prompt.asked.clear();
        if (preview) {
            RecordPrinting::Run run;
            ASSERT_TRUE(run.Ready());
            ASSERT_TRUE(run.Fill(1, false));
            ASSERT_NE(run.Records(), nullptr);
            EXPECT_EQ(run.Records()->ResultantTotalRows(), 2);   // Qty > 1: a and c
        } else {
            EXPECT_EQ(f.Print(), classAtomCol::kPrintNotStarted);
            EXPECT_TRUE(f.job.calls.isEmpty());
        }
        EXPECT_EQ(prompt.asked, QStringList({"Name", "Qty"})) << preview;
        EXPECT_FALSE(g_bStopAllPrinting) << preview;
    }
}

namespace {

// The mappings window of one case: one that counts its openings in opened, or none.
void InstallMappingsWindow(bool there, int& opened)
{
    opened = 0;
    ModelServices::Gates().showMappings = there ? std::function<void()>([&opened] { ++opened; }) : std::function<void()>();
}
}

// Objects without a column end the request; the mappings window is offered where someone can
// take up the offer, and opens on Yes.
TEST(RecordPrint, UnmappedObjectsOfferTheMappings)
{
    struct Row {
        const char* name;
        bool window;       // a mappings window is there
        bool unattended;
        int answer;        // 0: a message without the offer
        int opened;
    };
    const Row rows[] = {
        {"yes", true, false, Vb::vbYes, 1},
        {"no", true, false, Vb::vbNo, 0},
        {"unattended", true, true, 0, 0},
        {"no window", false, false, 0, 0},
    };
    int opened = 0;
    for (const Row& r : rows) {
        RecordFixture f(2, 2);
        const classAtom* a = f.AddUnmapped();
        InstallMappingsWindow(r.window, opened);
        g_bCmdLinePrinting = r.unattended;
        if (r.answer)
            f.dialogs.PushResult(r.answer);
        EXPECT_EQ(f.Print(), classAtomCol::kPrintNotStarted) << r.name;
        EXPECT_TRUE(f.job.calls.isEmpty()) << r.name;
        EXPECT_EQ(opened, r.opened) << r.name;
        ASSERT_EQ(f.dialogs.Questions().size(), 1) << r.name;
        const DialogQuestion& q = f.dialogs.LastQuestion();
        EXPECT_TRUE(q.text.startsWith(PtText("ID_CLS_ATOMCOL_CANT_PRINT_WITH_EDS") + "\r\n" +
                                      PtText("ID_CLS_ATOMCOL_FOLLOWING_OBJS_NOT_MAPPED") + ".\r\n\r\n(" + a->GetName() + ")"))
            << q.text.toStdString();
        EXPECT_EQ(q.text.endsWith(PtText("ID_CLS_ATOMCOL_LIKE_TO_GO_TO_OBJ_TO_COL_MAP")), r.answer != 0) << r.name;
        EXPECT_EQ(q.buttons, r.answer ? Vb::vbYesNo : Vb::vbOKOnly) << r.name;
        EXPECT_EQ(q.icon, Vb::vbInformation) << r.name;
    }
}

// Preview with objects without a column: the message says the mappings window appears, and it
// does; nothing is previewed.
TEST(RecordPrint, PreviewOpensTheMappingsOfUnmappedObjects)
{
    int opened = 0;
    for (const bool window : {true, false}) {
        RecordFixture f(2, 2);
        const classAtom* a = f.AddUnmapped();
        InstallMappingsWindow(window, opened);
        const QString log = TestTrace::While([] { EXPECT_FALSE(frmPreview::PrintPrevLL()); });
        EXPECT_EQ(opened, window ? 1 : 0);
        const qsizetype begin = log.indexOf(QStringLiteral(" - classLabel::PrintPrevLL()\n"));
        EXPECT_GE(begin, 0) << log.toStdString();
        EXPECT_EQ(log.indexOf(QStringLiteral(" - classLabel::PrintPrevLL() redrawing screen after showing mappings form...\n")) > begin,
                  window)
            << log.toStdString();
        ASSERT_EQ(f.dialogs.Questions().size(), 1);
        const DialogQuestion& q = f.dialogs.LastQuestion();
        EXPECT_TRUE(q.text.startsWith(PtText("ID_CLS_LABEL_PRINT_PREVIEW_USING_EDS_CANT_START") + "\r\n" +
                                      PtText("ID_CLS_LABEL_OBJS_NOT_MAPPED") + "\r\n\r\n(" + a->GetName() + ")"))
            << q.text.toStdString();
        EXPECT_EQ(q.text.endsWith(PtText("ID_CLS_LABEL_OBJ_MAPPING_NOW_APPEARS")), window);
        EXPECT_EQ(q.icon, Vb::vbInformation);
        EXPECT_TRUE(f.job.calls.isEmpty());
    }
}

// The Print dialog's command decides the request; its select-records button is offered only when
// the caller asks for it and an object takes external data, and only that command comes back
// with the view-data flag up.
TEST(RecordPrint, PrintDialogCommandsAndTheViewDataFlag)
{
    const struct {
        const char* what;
        bool bData, bViewIn;
        int16_t nCmd;
        bool bButton, bPrinted, bViewOut;
    } rows[] = {
        {"select records now", true, true, PrintDialogModel::kCmdSelectRecords, true, false, true},
        {"select records now without the caller's flag", true, false, PrintDialogModel::kCmdSelectRecords, false, false,
         true},
        {"print", true, true, PrintDialogModel::kCmdPrint, true, true, false},
        {"cancel", true, true, PrintDialogModel::kCmdCancel, true, false, false},
        {"an unknown command", true, true, 7, true, false, false},
        {"no data-bound object", false, true, PrintDialogModel::kCmdPrint, false, true, false},
    };
    for (const auto& r : rows) {
        RecordFixture f(2, 2);
        if (!r.bData)
            f.text->SetSVType(AtomSource::Static);
        ScriptedPrintWindows windows;
        int asked = 0;
        bool bButton = false;
        windows.printDialog = [&](int16_t nMode, bool bShowEdsButton, PrintRecordTotals*) {
            ++asked;
            EXPECT_EQ(nMode, PrintDialogModel::kModePrint) << r.what;
            bButton = bShowEdsButton;
            return r.nCmd;
        };
        bool view = r.bViewIn;
        f.list->PrintAll(f.job, true, view, f.progress, 0);
        EXPECT_EQ(asked, 1) << r.what;
        EXPECT_EQ(bButton, r.bButton) << r.what;
        EXPECT_EQ(f.job.calls.contains("begin"), r.bPrinted) << r.what;
        EXPECT_EQ(view, r.bViewOut) << r.what;
    }
}
