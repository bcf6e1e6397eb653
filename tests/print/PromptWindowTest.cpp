// The prompt-at-print-time window offscreen, by control name: the Enter-driven flow from object
// to object, the statistics and the sheet drawing, the object list, the close questions.
#include "print/ui/frmPrompt.h"

#include "PrintTestDoc.h"
#include "model/classAtom.h"
#include "model/classAtomCol.h"
#include "platform/ScriptedDialogService.h"
#include "print/IPrintJob.h"
#include "print/PrintProgress.h"
#include "platform/ScreenMetrics.h"
#include "core/Globals2.h"
#include "tests/core/ScriptedCoreDialogs.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QProgressBar>
#include <QScrollBar>
#include <QPushButton>
#include <QKeyEvent>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>
#include <vector>

namespace {

// A print job that prints nothing: it answers 0 to each step and notes the page, label and
// document steps in calls, so a test can check which steps the window took and in what order.
// Begin, End and the label origin leave no entry.
class CountingJob : public IPrintJob {
public:
    QStringList calls;
    int16_t PrintJob_Begin() override { return 0; }
    int16_t PrimeThisPage(int16_t, int16_t, int16_t, bool) override { calls << "prime"; return 0; }
    int16_t PrintJob_DrawLabel(classAtomCol&, bool, bool&, IProgressPrinting& p) override
    {
        // One progress step for each label, taken before the call is noted, so the window's
        // progress code runs while it is drawing.
        p.LabPercent();
        calls << "draw";
        return 0;
    }
    int16_t PrintJob_PageIsDone() override { calls << "done"; return 0; }
    // The flag becomes part of the entry: true is noted as "end 1", false as "end 0".
    int16_t End_Doc(bool b) override { calls << QStringLiteral("end %1").arg(b); return 0; }
    void Kill_Doc() override { calls << "kill"; }
    void PrintJob_End() override {}
    void SetLabelOrigin(float, float) override {}
    QString sPrinterName() const override { return QStringLiteral("PDF"); }
    bool IsValidFont(const QString&) const override { return true; }
};

// Everything a prompt window needs. The members' order counts: scoped points at dialogs, so it is
// declared after it and destroyed before it. The window's questions are answered from the results
// a test pushes.
struct PromptWindow : ::testing::Test {
    printtest::CurrentDoc doc;
    classAtomCol list;
    CountingJob job;
    ScriptedDialogService dialogs;
    ScopedDialogService scoped{&dialogs};

    void SetUp() override
    {
        doc.layout->SetNumAcross(3);
        doc.layout->SetNumDown(10);
        // Two prompted objects with prompt indexes 0 and 1, labelled "Value 1" and "Value 2". One
        // label therefore takes two entries.
        for (int i = 0; i < 2; ++i) {
            auto a = std::make_shared<classAtom>();
            a->AtomSetUp(AtomKind::Text, 0.1f, 0.1f + 0.3f * i, 1.0f, 0.25f, false);
            a->SetSVType(AtomSource::Prompt);
            a->SetSVIndexPrompt(int16_t(i));
            a->SetSVPrompt(QStringLiteral("Value %1").arg(i + 1));
            list.AddAtom(a);
        }
    }
    // Finds a control by its object name, so renaming a control breaks the tests here and not the
    // build. ASSERT needs a void function, hence EXPECT: a missing control is reported by name and
    // null goes back to the caller.
    template <class T>
    static T* child(QWidget& w, const char* name)
    {
        T* c = w.findChild<T*>(QString::fromLatin1(name));
        EXPECT_NE(c, nullptr) << name;
        return c;
    }
    // Fills the entry field and presses Return in it. sendEvent delivers at once, without the
    // event loop, so a test can check what the button did as soon as this returns.
    static void enter(frmPrompt& w, const QString& text)
    {
        auto* box = child<QLineEdit>(w, "txtPrompt");
        box->setText(text);
        // Return goes to the default button.
        QKeyEvent press(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
        QApplication::sendEvent(box, &press);
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_Return, Qt::NoModifier);
        QApplication::sendEvent(box, &release);
    }
};

TEST_F(PromptWindow, EnterStepsThroughTheObjectsAndOKDrawsTheLabel)
{
    frmPrompt w(list, job, nullptr);
    w.show();
    // Calls the timer's handler directly instead of waiting for it to fire; the first object is
    // expected on screen right after.
    w.tmrLoad_Timer();
    // Just the first 22 characters are compared, the length of the expected text; a job with
    // data-source values has a longer caption with the same start.
    EXPECT_EQ(w.windowTitle().left(22), QStringLiteral("Print - Keyboard Input"));
    EXPECT_EQ(child<QLabel>(w, "lblAtomNum")->text(), QStringLiteral("Current Object: 1/2"));
    EXPECT_EQ(child<QLabel>(w, "lblPrompt")->text(), QStringLiteral("Value 1"));
    // 30 labels per page comes from the fixture's sheet, 3 across times 10 down.
    EXPECT_EQ(child<QLabel>(w, "lblPSetup")->text(),
              QStringLiteral("(labels across, labels down, labels per page) (3, 10, 30)"));
    EXPECT_FALSE(child<QPushButton>(w, "cmdPrevious")->isEnabled());
    EXPECT_TRUE(child<QPushButton>(w, "cmdNext")->isDefault());
    EXPECT_EQ(child<QLabel>(w, "lblInstruct")->text(),
              QStringLiteral("Type the value in entry field above, then select the Next button to continue"));

    // The first Return presses Next. On the last object OK becomes the default button, so the same
    // key then draws the label.
    enter(w, QStringLiteral("alpha"));
    EXPECT_EQ(child<QLabel>(w, "lblAtomNum")->text(), QStringLiteral("Current Object: 2/2"));
    EXPECT_TRUE(child<QPushButton>(w, "cmdOK")->isDefault());
    child<QLineEdit>(w, "txtMake")->setText(QStringLiteral("2"));
    enter(w, QStringLiteral("beta"));
    // Two copies give two draws but a single prime, as both labels fall on the same page.
    EXPECT_EQ(job.calls, QStringList({"prime", "draw", "draw"}));
    // The number is the position the next label will take: positions 1 and 2 are used, so it reads
    // 3.
    EXPECT_EQ(child<QLabel>(w, "lblCurrentNofM")->text(), QStringLiteral("3 / 30, on page number: 1"));
    // The values stay for the next label; the first object is current again.
    EXPECT_EQ(child<QLabel>(w, "lblAtomNum")->text(), QStringLiteral("Current Object: 1/2"));
    EXPECT_EQ(child<QLineEdit>(w, "txtPrompt")->text(), QStringLiteral("alpha"));
    // This local hides the fixture's list of objects, which is why the last check of the test
    // writes this->list.
    auto* list = child<QListWidget>(w, "lstPObjects");
    ASSERT_EQ(list->count(), 2);
    EXPECT_TRUE(list->item(1)->text().endsWith(QStringLiteral("- beta")));

    // The sheet drawing: the next position (row 0, column 2) filled, the others hollow.
    const QImage sheet = child<QLabel>(w, "picSample")->pixmap().toImage();
    // The size of one label in the drawing. The pixels are read at the middle of a label, away
    // from its outline: for column 2 that is x = 2.5 label widths, in row 0 y = half a label
    // height.
    const int cw = sheet.width() / 3, ch = sheet.height() / 10;
    EXPECT_EQ(QColor(sheet.pixel(2 * cw + cw / 2, ch / 2)), QColor(Qt::black));
    EXPECT_EQ(QColor(sheet.pixel(cw / 2, ch / 2)), QColor(Qt::white));

    // The object list off: the window is only as wide as its left half.
    const int wide = w.width();
    w.mnuShowObjects->trigger();
    EXPECT_FALSE(child<QWidget>(w, "pnlObjects")->isVisible());
    EXPECT_LT(w.width(), wide);

    // Closing with labels pending: No keeps the window, Yes and Yes prints them.
    dialogs.PushResult(Vb::vbNo);
    w.close();
    EXPECT_TRUE(w.isVisible());
    // Both answers must be queued before close(), which asks its questions while it runs.
    dialogs.PushResult(Vb::vbYes);
    dialogs.PushResult(Vb::vbYes);
    w.close();
    EXPECT_FALSE(w.isVisible());
    // The first three entries are the prime and two draws from above. Closing adds the end of the
    // unfinished page and then the end of the document, with no kill.
    EXPECT_EQ(job.calls.mid(3), QStringList({"done", "end 1"}));
    EXPECT_TRUE(list->count() == 2 && this->list.Atoms()[0]->GetSV_EV().isEmpty());   // prompted values cleared
}

// The progress fill shows its percentage black below the middle and white from there; the
// activity text goes when the drawing is over.
TEST_F(PromptWindow, TheProgressTextTurnsWhiteAtHalf)
{
    struct Row {
        int objects;   // drawn of 4
        QColor text;
    };
    std::vector<Row> seen;
    // Hands each label to a function that the test sets later, because that function needs the
    // window's controls and the window needs the job first.
    struct HalfJob : CountingJob {
        std::function<void(IProgressPrinting&)> draw;
        int16_t PrintJob_DrawLabel(classAtomCol&, bool, bool&, IProgressPrinting& p) override
        {
            draw(p);
            return 0;
        }
    } half;
    frmPrompt w(list, half, nullptr);
    auto* bar = child<QProgressBar>(w, "pnlProgress");
    auto* activity = child<QLabel>(w, "pnlProg2");
    // Plays a label of two objects, one progress step for each, and reads the text colour straight
    // after the step, while the drawing is still going on.
    half.draw = [&](IProgressPrinting& p) {
        for (int i = 1; i <= 2; ++i) {
            p.LabPercent();
            EXPECT_EQ(activity->text(), QStringLiteral(" Drawing labels..."));
            // The step number runs on over both labels, since seen outlives the call: the first
            // label gives 1 and 2, the second 3 and 4.
            seen.push_back({int(seen.size()) + 1, bar->palette().color(QPalette::Text)});
        }
    };
    w.show();
    w.tmrLoad_Timer();
    child<QLineEdit>(w, "txtMake")->setText(QStringLiteral("2"));
    enter(w, QStringLiteral("alpha"));
    enter(w, QStringLiteral("beta"));
    ASSERT_EQ(seen.size(), 4u);
    // Two objects, two copies: 25 % black, then 50 %, 75 %, 100 % white.
    EXPECT_EQ(seen[0].text, QColor(Qt::black));
    for (int i = 1; i < 4; ++i)
        EXPECT_EQ(seen[i].text, QColor(Qt::white)) << seen[i].objects;
    // After the drawing the bar is back in its resting state, with black text that is not shown,
    // ready for the next label.
    EXPECT_EQ(bar->palette().color(QPalette::Text), QColor(Qt::black));
    EXPECT_FALSE(bar->isTextVisible());
    EXPECT_NE(activity->text(), QStringLiteral(" Drawing labels..."));
}

// A job with data-source values says so in its caption and shows the record it is on.
TEST_F(PromptWindow, ADataSourceJobShowsItsRecordNumber)
{
    // A source of two records whose position counts from 0, so the window's "1 / 2" belongs to pos
    // 0. Each row is accepted with n set to 1, and one finished label moves the window on to the
    // next record.
    struct TwoRecords : IPromptRecords {
        int pos = 0;
        int32_t ResultantTotalRows() override { return 2; }
        bool EndOfRecords() const override { return pos >= 2; }
        void MoveFirst() override { pos = 0; }
        void MoveNext() override { ++pos; }
        bool IfPrintThisRow(int32_t, int32_t& n) override
        {
            n = 1;
            return true;
        }
        void ExtractDataForThisRow() override {}
        bool CopiesComeFromEDS() const override { return false; }
    } records;
    // A third object that takes its value from the data source. It is not asked for: two entries
    // still complete the label.
    auto eds = std::make_shared<classAtom>();
    eds->AtomSetUp(AtomKind::Text, 0.1f, 0.8f, 1.0f, 0.25f, false);
    eds->SetSVType(AtomSource::ExternalData);
    list.AddAtom(eds);
    frmPrompt w(list, job, &records);
    w.show();
    w.tmrLoad_Timer();
    EXPECT_TRUE(w.windowTitle().startsWith(QStringLiteral("Print - Keyboard Input and External Data Source")))
        << w.windowTitle().toStdString();
    EXPECT_EQ(child<QLabel>(w, "pnlEDS")->text(), QStringLiteral(" External Data record: 1 / 2"));
    enter(w, QStringLiteral("alpha"));
    enter(w, QStringLiteral("beta"));
    EXPECT_EQ(child<QLabel>(w, "pnlEDS")->text(), QStringLiteral(" External Data record: 2 / 2"));
}

// The object lists show every entry whole (a serial number's and a date's source words
// included): the list panel widens to them rather than cutting them at its edge.
TEST_F(PromptWindow, TheObjectListsShowTheirEntriesWhole)
{
    // Neither object is prompted, so both belong in lstNon, while the fixture's two stay in
    // lstPObjects.
    for (const int16_t source : {AtomSource::SerialNumeric, AtomSource::DateTime}) {
        auto a = std::make_shared<classAtom>();
        a->AtomSetUp(AtomKind::Text, 1.2f, 0.1f, 2.4f, 0.3f, false);
        a->SetSVType(source);
        list.AddAtom(a);
    }
    frmPrompt w(list, job, nullptr);
    w.show();
    w.tmrLoad_Timer();
    // Lets the pending layout work finish; the widths measured below would otherwise be those of
    // an unsettled window.
    QApplication::processEvents();
    for (const char* name : {"lstPObjects", "lstNon"}) {
        auto* l = child<QListWidget>(w, name);
        ASSERT_TRUE(l->isVisible()) << name;
        QStringList entries;
        for (int i = 0; i < l->count(); ++i)
            entries << l->item(i)->text();
        // A maximum of 0 means there is nothing to scroll sideways. The loop below also measures
        // each text against the visible width, because a list can shorten an entry with dots
        // without offering a scroll bar.
        EXPECT_EQ(l->horizontalScrollBar()->maximum(), 0) << name << ": " << entries.join(u'|').toStdString();
        for (int i = 0; i < l->count(); ++i)
            EXPECT_LE(l->visualItemRect(l->item(i)).left() + l->fontMetrics().horizontalAdvance(l->item(i)->text()),
                      l->viewport()->width())
                << l->item(i)->text().toStdString();
    }
    EXPECT_EQ(child<QListWidget>(w, "lstNon")->count(), 2);
    w.grab().save(QStringLiteral("/tmp/looks-prompt.png"));
    dialogs.PushResult(Vb::vbNo);
    dialogs.PushResult(Vb::vbNo);
    w.hide();
}

// The entry is checked on each change of the text, so setText alone brings the message and the
// correction to 1. An empty field is let through without a message, as happens while a user
// retypes the number, and the job keeps its last count.
TEST_F(PromptWindow, ANonPositiveCopiesEntryBecomesOneWithItsMessage)
{
    frmPrompt w(list, job, nullptr);
    w.show();
    w.tmrLoad_Timer();
    auto* make = child<QLineEdit>(w, "txtMake");
    make->setText(QStringLiteral("0"));
    EXPECT_EQ(make->text(), QStringLiteral("1"));
    ASSERT_EQ(dialogs.Questions().size(), 1);
    EXPECT_EQ(dialogs.Questions()[0].text, QStringLiteral("Number of copies must be greater than zero."));
    make->setText(QString());
    EXPECT_EQ(w.Job().Copies(), 1);
    EXPECT_EQ(dialogs.Questions().size(), 1);
    w.close();
}


// While the prompt window asks, the main window is a small bar in the screen's corner; it gets its
// place and its maximized state back when the window closes.
TEST_F(PromptWindow, TheMainWindowIsASmallBarWhileTheWindowAsks)
{
    for (const bool maximized : {false, true}) {
        SCOPED_TRACE(maximized ? "maximized" : "normal");
        // PrintPromptable is given no pointer to the main window; this plain widget takes that
        // part through its object name. It lives for one round of the loop, so the second round
        // starts with a fresh one.
        QWidget main;
        main.setObjectName(QStringLiteral("frmMain"));
        main.setGeometry(200, 150, 900, 700);
        if (maximized)
            main.showMaximized();
        else
            main.show();
        QApplication::processEvents();
        const QRect before = main.geometry();
        // A maximized window has two places to keep, the one it fills now and the one it returns
        // to when restored, so both are noted.
        const QRect normal = main.normalGeometry();
        QRect during;
        // The starting values are the failing ones: if the timer never meets the prompt window,
        // the checks below fail instead of passing on unset results.
        bool duringMaximized = true, asked = false;
        // PrintPromptable does not return until its window closes, so the look at the main window
        // is queued beforehand and runs inside the prompt window's own event loop.
        QTimer::singleShot(0, [&] {
            auto* w = qobject_cast<frmPrompt*>(QApplication::activeModalWidget());
            if (!w)
                return;
            asked = true;
            during = main.geometry();
            duringMaximized = main.isMaximized();
            // Ends that event loop, which lets PrintPromptable return and put the main window
            // back.
            w->close();
        });
        SilentProgressPrinting progress;
        frmPrompt::PrintPromptable(list, job, progress);
        QApplication::processEvents();
        ASSERT_TRUE(asked);
        EXPECT_FALSE(duringMaximized);
        // The place and size are given in twips, 1440 to the inch. At 96 dpi a pixel is 15 twips,
        // so the corner is 10 / 15, rounded to 1 pixel, and the size 2592 x 400 twips becomes 173
        // x 27 pixels, or the window's minimum size where that is larger.
        EXPECT_EQ(during.topLeft(), QPoint(qRound(ScreenMetrics::TwipsToPixelsX(10)), qRound(ScreenMetrics::TwipsToPixelsY(10))));
        EXPECT_EQ(during.size(),
                  QSize(qRound(ScreenMetrics::TwipsToPixelsX(2592)), qRound(ScreenMetrics::TwipsToPixelsY(400)))
                      .expandedTo(main.minimumSize()));
        EXPECT_EQ(main.isMaximized(), maximized);
        EXPECT_EQ(main.geometry(), before);
        if (maximized) {
            EXPECT_EQ(main.normalGeometry(), normal);
        }
    }
}

// Help in the window's menu opens the window's own topic.
TEST_F(PromptWindow, HelpOpensThePromptTopic)
{
    QStringList shown;
    ScriptedCoreDialogs core;
    // Notes the page asked for instead of opening it. Comparing the whole list then shows that
    // exactly one page was opened.
    core.help = [&shown](const QString& page) { shown << page; };
    frmPrompt w(list, job, nullptr);
    QAction* help = w.findChild<QAction*>(QStringLiteral("mnuHelp"));
    ASSERT_NE(help, nullptr);
    help->trigger();
    EXPECT_EQ(shown, QStringList{Globals2::HelpPageForID(50)});
}

}
