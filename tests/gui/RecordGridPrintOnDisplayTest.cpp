// Printing from the record grid on the real display: Data > View Data (F9), a header sort,
// two rows marked with the pointer, File > Print > Selected Records and the Print dialog by
// keys; the PDF queue's file holds exactly the marked records' labels (text read back with
// pdftotext, barcodes with zbarimg).

#include "app/DesignSurface.h"
#include "app/frmChild.h"
#include "data/DBEditModel.h"
#include "data/classEDS.h"
#include "data/ui/frmDBEdit.h"
#include "model/classAtom.h"
#include "model/classAtomCol.h"
#include "platform/ScriptedDialogService.h"
#include "print/DemoLabel.h"
#include "tests/gui/LiveSession.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QHeaderView>
#include <QLabel>
#include <QProcess>
#include <QPushButton>
#include <QStandardPaths>
#include <QTableView>
#include <QTimer>
#include <gtest/gtest.h>
#include <functional>
#include <sqlite3.h>

namespace {

QString run(const QString& program, const QStringList& args)
{
    QProcess p;
    p.start(program, args);
    p.waitForFinished(60000);
    return QString::fromUtf8(p.readAllStandardOutput());
}

frmDBEdit* shownGrid()
{
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* g = qobject_cast<frmDBEdit*>(w); g && g->isVisible())
            return g;
    return nullptr;
}

// Clicks row first of the grid and ctrl+clicks row second; true once both are marked.
bool markTwoRows(frmDBEdit* grid, int first, int second)
{
    DBEditModel* m = grid->Model();
    auto rowPoint = [&](int row) {
        const QRect r = grid->grdData->visualRect(m->index(row, 0));
        return grid->grdData->viewport()->mapToGlobal(r.center());
    };
    LiveDisplay::Click(rowPoint(first));
    LiveDisplay::Run("xdotool", {"keydown", "ctrl"});
    LiveDisplay::Click(rowPoint(second));
    LiveDisplay::Run("xdotool", {"keyup", "ctrl"});
    return LiveDisplay::WaitFor([&] { return grid->MarkedRows() == QList<int>({first, second}); });
}

// The reader that is not installed, "" when all are.
std::string MissingReader()
{
    for (const char* tool : {"pdftotext", "pdftoppm", "zbarimg"})
        if (QStandardPaths::findExecutable(QString::fromLatin1(tool)).isEmpty())
            return std::string(tool) + " is not installed";
    return {};
}

// Four fruit records in an SQLite table and a label whose text and Code 128 barcode take their
// columns; the label prints to the PDF queue, into pdf. The label's path; "" with a failure.
QString WriteFruitLabel(const QString& folder, const QString& pdf, std::string& failure)
{
    const QString db = folder + QStringLiteral("/fruit.sqlite");
    const QString lab = folder + QStringLiteral("/fruit.lab");
    for (const QString& f : {db, lab, pdf})
        QFile::remove(f);
    sqlite3* s = nullptr;
    sqlite3_open(QFile::encodeName(db).constData(), &s);
    sqlite3_exec(s,
                 "CREATE TABLE Items (Code TEXT, Name TEXT);"
                 "INSERT INTO Items VALUES ('700001', 'APPLE'), ('700002', 'BERRY'), ('700003', 'CHERRY'),"
                 " ('700004', 'DAMSON');",
                 nullptr, nullptr, nullptr);
    sqlite3_close(s);
    classEDS eds;
    eds.SetLabelFileName(lab);
    eds.AddATable(db, "Items", 0, ",", true);
    eds.Set_sRecordSource("Items");
    eds.AddASelectedField("Items", "Code");
    eds.AddASelectedField("Items", "Name");
    const QString written = DemoLabel::WriteOnDemoSheet(
        lab, QStringLiteral("records"),
        [&](classAtomCol& bucket) {
            auto name = std::make_shared<classAtom>();
            name->AtomSetUp(AtomKind::Text, 0.1f, 0.05f, 2.4f, 0.3f, false);
            name->SetSVType(AtomSource::ExternalData);
            name->SetDbTableDotField(eds.GetPrettyFieldName2("Items", "Name"));
            bucket.AddAtom(name);
            auto code = std::make_shared<classAtom>();
            code->AtomSetUp(AtomKind::Devezor, 0.15f, 0.4f, 2.3f, 0.55f, false);
            if (const AtomMemberInfo* m = classAtom::FindMember("m_nBcSym"))
                code->StoreMemberText(*m, QStringLiteral("6"));   // Code 128
            code->SetSVType(AtomSource::ExternalData);
            code->SetDbTableDotField(eds.GetPrettyFieldName2("Items", "Code"));
            bucket.AddAtom(code);
        },
        &eds);
    if (!written.isEmpty()) {
        failure = written.toStdString();
        return {};
    }
    return lab;
}

// The names and barcodes on the pages of the PDF.
void ExpectPrinted(const QString& pdf, const QString& folder, const QStringList& names, const QStringList& codes)
{
    ASSERT_TRUE(QFile::exists(pdf));
    const QString text = run(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")});
    for (const char* name : {"APPLE", "BERRY", "CHERRY", "DAMSON"})
        EXPECT_EQ(text.contains(QString::fromLatin1(name)), names.contains(QString::fromLatin1(name)))
            << name << ": " << text.toStdString();
    run(QStringLiteral("pdftoppm"), {QStringLiteral("-r"), QStringLiteral("150"), QStringLiteral("-gray"),
                                     QStringLiteral("-singlefile"), pdf, folder + QStringLiteral("/fruit")});
    QStringList read =
        run(QStringLiteral("zbarimg"), {QStringLiteral("-q"), QStringLiteral("--raw"), folder + QStringLiteral("/fruit.pgm")})
            .split(u'\n', Qt::SkipEmptyParts);
    read.sort();
    EXPECT_EQ(read, codes);
}

class RecordGridPrint : public LiveSession {
protected:
    // Starts the program on the fruit label (WriteFruitLabel), which prints into pdf; false, with
    // the failure reported, when there is no label window.
    bool StartOnFruitLabel(const QString& pdf)
    {
        std::string written;
        const QString lab = WriteFruitLabel(Folder(), pdf, written);
        if (lab.isEmpty()) {
            ADD_FAILURE() << written;
            return false;
        }
        Start({lab});
        if (!Child())
            ADD_FAILURE() << "no label window";
        return Child() != nullptr;
    }

    // File > Print, then "Select records now..." clicked in the Print dialog: once the record
    // grid is up with its four records, inGrid does its part there and closes it (empty, or what
    // went wrong); the Print dialog that comes back is shot into shot and gets key. Empty once
    // all that happened, else what did not.
    QString SelectRecordsNow(const std::function<QString(frmDBEdit*)>& inGrid, const QString& shot, const QString& key)
    {
        enum { FirstDialog, Grid, SecondDialog, Done } step = FirstDialog;
        QString failure;
        QTimer poll;
        poll.setInterval(200);
        QObject::connect(&poll, &QTimer::timeout, [&] {
            QWidget* modal = QApplication::activeModalWidget();
            const bool printDialog = modal && modal->objectName() == QLatin1String("frmPrint1") && modal->isActiveWindow();
            frmDBEdit* grid = shownGrid();
            if (step == FirstDialog && printDialog) {
                auto* button = modal->findChild<QWidget*>(QStringLiteral("cmdEDSView"));
                if (!button || !button->isVisible())
                    return;
                step = Grid;
                LiveDisplay::Click(button->mapToGlobal(button->rect().center()));
            } else if (step == Grid && grid && grid->isActiveWindow() && grid->Model()->RecordCount() == 4) {
                poll.stop();
                step = SecondDialog;
                failure = inGrid(grid);
                poll.start();
            } else if (step == SecondDialog && printDialog && !grid) {
                step = Done;
                LiveDisplay::Settle(300);
                LiveDisplay::Grab(modal->frameGeometry()).save(LiveDisplay::ShotPath(Folder(), shot));
                LiveDisplay::Keys({key});
            }
        });
        poll.start();
        QAction* print = Child()->MenuItem(QStringLiteral("mnuFilePrint"));
        if (!print)
            return QStringLiteral("no File > Print");
        print->trigger();
        poll.stop();
        if (!failure.isEmpty())
            return failure;
        return step == Done ? QString() : QStringLiteral("the Print dialog did not come back after the record grid");
    }

    // While the grid is up: sort by Name descending, mark DAMSON and BERRY with the pointer,
    // print from the File menu by keys (sMenuKey: "s" the selected records, "u" the unselected),
    // answer the Print dialog with Return; the PDF then holds exactly the names and barcodes given.
    void PrintAfterMarkingTwo(const QString& sMenuKey, const QStringList& names, const QStringList& codes)
    {
        if (const std::string missing = MissingReader(); !missing.empty())
            SKIP_OR_FAIL_IN_CI(missing);
        const QString pdf = Folder() + QStringLiteral("/fruit.pdf");
        ASSERT_TRUE(StartOnFruitLabel(pdf));
        // Questions before the job take their default answer; the windows are driven by keys.
        ScriptedDialogService answers;
        ScopedDialogService scoped(&answers);

        // The steps while the grid is up.
        bool printed = false, dialogAnswered = false;
        QString failure;
        QTimer poll;
        poll.setInterval(200);
        enum { Opening, Printing, Done } step = Opening;
        QObject::connect(&poll, &QTimer::timeout, [&] {
            frmDBEdit* w = shownGrid();
            QWidget* modal = QApplication::activeModalWidget();
            if (step == Printing && modal && modal->objectName() == QLatin1String("frmPrint1") && modal->isActiveWindow()
                && !dialogAnswered) {
                dialogAnswered = true;
                LiveDisplay::Keys({QStringLiteral("Return")});
                return;
            }
            if (step == Printing && dialogAnswered && w && !w->IsPrinting()
                && w->pnlStsMsg->text().trimmed() == QLatin1String("Printing is complete")) {
                step = Done;
                printed = true;
                poll.stop();
                LiveDisplay::Keys({QStringLiteral("Escape")});
                return;
            }
            if (step != Opening || !w || !w->isActiveWindow() || w->Model()->RecordCount() != 4)
                return;
            poll.stop();
            DBEditModel* m = w->Model();
            QHeaderView* header = w->grdData->horizontalHeader();
            const QPoint nameHeader = header->mapToGlobal(QPoint(header->sectionViewportPosition(1) + 10, header->height() / 2));
            LiveDisplay::Click(nameHeader);
            LiveDisplay::WaitFor([&] { return m->data(m->index(0, 1), Qt::DisplayRole).toString() == "APPLE"; });
            LiveDisplay::Click(nameHeader);
            if (!LiveDisplay::WaitFor([&] { return m->data(m->index(0, 1), Qt::DisplayRole).toString() == "DAMSON"; })) {
                failure = "the header clicks did not sort descending";
                step = Done;
                LiveDisplay::Keys({QStringLiteral("Escape")});
                return;
            }
            if (!markTwoRows(w, 0, 2)) {
                failure = "the rows were not marked";
                step = Done;
                LiveDisplay::Keys({QStringLiteral("Escape")});
                return;
            }
            step = Printing;
            poll.start();
            // File > Print > Selected Records (s) or Unselected Records (u).
            LiveDisplay::Keys({QStringLiteral("alt+f"), QStringLiteral("p"), sMenuKey});
        });
        poll.start();
        Child()->picDraw->setFocus();
        LiveDisplay::Keys({QStringLiteral("F9")});
        ASSERT_TRUE(LiveDisplay::WaitFor([&] { return step == Done && !shownGrid(); }, 120000))
            << "the grid did not print and close; step " << int(step);
        ASSERT_TRUE(failure.isEmpty()) << failure.toStdString();
        ASSERT_TRUE(printed);
        ExpectPrinted(pdf, Folder(), names, codes);
    }
};

TEST_F(RecordGridPrint, MarkedRowsAfterAHeaderSortPrintToThePdfQueue)
{
    PrintAfterMarkingTwo(QStringLiteral("s"), {"BERRY", "DAMSON"}, {"700002", "700004"});
}

// The same marks, File > Print > Unselected Records: the other two records print.
TEST_F(RecordGridPrint, UnmarkedRowsAfterAHeaderSortPrintToThePdfQueue)
{
    PrintAfterMarkingTwo(QStringLiteral("u"), {"APPLE", "CHERRY"}, {"700001", "700003"});
}

// Print > "Select records now..." opens the record grid; once it is closed, the Print dialog is
// back (the user asked to print), and Cancel there ends the command with nothing printed.
TEST_F(RecordGridPrint, SelectRecordsNowReturnsToThePrintDialog)
{
    const QString pdf = Folder() + QStringLiteral("/fruit.pdf");
    ASSERT_TRUE(StartOnFruitLabel(pdf));
    ScriptedDialogService answers;
    ScopedDialogService scoped(&answers);
    EXPECT_EQ(SelectRecordsNow(
                  [](frmDBEdit*) {
                      LiveDisplay::Keys({QStringLiteral("Escape")});
                      return QString();
                  },
                  QStringLiteral("print-dialog-back.png"), QStringLiteral("Escape")),
              QString());
    EXPECT_FALSE(QApplication::activeModalWidget());
    EXPECT_FALSE(QFile::exists(pdf));
}

// Print > "Select records now...", two rows marked with the pointer, the grid closed: the Print
// dialog that comes back prints the marked records, not every record of the source.
TEST_F(RecordGridPrint, RowsMarkedThroughSelectRecordsNowAreTheJobsRecords)
{
    if (const std::string missing = MissingReader(); !missing.empty())
        SKIP_OR_FAIL_IN_CI(missing);
    const QString pdf = Folder() + QStringLiteral("/fruit.pdf");
    ASSERT_TRUE(StartOnFruitLabel(pdf));
    ScriptedDialogService answers;
    ScopedDialogService scoped(&answers);
    const auto markTwo = [](frmDBEdit* grid) {
        const bool marked = markTwoRows(grid, 1, 3);
        // The grid's Close button.
        LiveDisplay::Click(grid->cmdClose->mapToGlobal(grid->cmdClose->rect().center()));
        return marked ? QString() : QStringLiteral("the rows were not marked");
    };
    ASSERT_EQ(SelectRecordsNow(markTwo, QStringLiteral("print-dialog-marked.png"), QStringLiteral("Return")), QString());
    ExpectPrinted(pdf, Folder(), {"BERRY", "DAMSON"}, {"700002", "700004"});
}

// The data-source wizard (F7) left with Exit Wizard without a change leaves the label with
// nothing to save; Data > View Data (F9) closed again writes the grid's layout into the label,
// which then has changes to save.
TEST_F(RecordGridPrint, ClosingTheRecordGridChangesTheLabelTheWizardDoesNot)
{
    const QString pdf = Folder() + QStringLiteral("/fruit.pdf");
    ASSERT_TRUE(StartOnFruitLabel(pdf));
    ASSERT_FALSE(Child()->AmIDirty());
    ScriptedDialogService answers;
    ScopedDialogService scoped(&answers);
    struct Step {
        const char* what;
        const char* key;
        std::function<bool(QWidget*)> ready;   // the window is up and loaded
        bool changes;
    };
    const Step steps[] = {
        {"the data-source wizard", "F7",
         [](QWidget* modal) { return modal && modal->objectName() == QLatin1String("frmEDS") && modal->isActiveWindow(); },
         false},
        {"the record grid", "F9",
         [](QWidget*) {
             frmDBEdit* g = shownGrid();
             return g && g->isActiveWindow() && g->IsLoadComplete() && g->Model()->RecordCount() == 4;
         },
         true},
    };
    for (const Step& st : steps) {
        SCOPED_TRACE(st.what);
        bool closed = false;
        QTimer poll;
        poll.setInterval(200);
        QObject::connect(&poll, &QTimer::timeout, [&] {
            if (closed || !st.ready(QApplication::activeModalWidget()))
                return;
            closed = true;
            LiveDisplay::Settle(300);
            LiveDisplay::Keys({QStringLiteral("Escape")});
        });
        poll.start();
        Child()->picDraw->setFocus();
        LiveDisplay::Keys({QString::fromLatin1(st.key)});
        ASSERT_TRUE(LiveDisplay::WaitFor([&] { return closed && !QApplication::activeModalWidget(); }, 60000))
            << "the window did not open and close";
        poll.stop();
        LiveDisplay::Settle(300);
        EXPECT_EQ(Child()->AmIDirty(), st.changes);
    }
}

}
