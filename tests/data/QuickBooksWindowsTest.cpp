/*
 * These tests open the QuickBooks dialogs on a real QApplication, drive them through their own
 * widgets, and compare results, flags and stored settings. The filter tests go through openFilter,
 * which loads a fresh model from the registry key, so what one dialog stored is what the next one
 * opens with. Dialogs that block while they run are steered by zero timers queued beforehand,
 * which fire once the dialog handles events. Where only the calling code matters, scripted windows
 * answer in place of the real ones.
 */
#include "QuickBooksFixture.h"

#include "core/classTrace.h"
#include "core/ini.h"
#include "data/IQBDataSource.h"
#include "data/QBFilterModel.h"
#include "data/basEDSnew_QuickBooks.h"
#include "data/ui/frmAskQBRefetchData.h"
#include "data/ui/frmQBFilter.h"
#include "data/ui/frmQBInBgWarning.h"
#include "data/ui/frmQBStatus.h"
#include "platform/Clock.h"
#include "platform/Folders.h"
#include "platform/jet/Database.h"
#include "text/PtText.h"
#include "tests/data/ScriptedDataWindows.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QCursor>
#include <QGuiApplication>
#include <QDateEdit>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>

namespace {

// Looks a widget up by its object name, including indexed names such as "optFilter(0)". EXPECT
// does not end the test, so a wrong name or type is reported by name and the null pointer still
// goes back to the caller.
template <class T>
T* child(QWidget* w, const QString& name)
{
    T* c = w->findChild<T*>(name);
    EXPECT_NE(c, nullptr) << name.toStdString();
    return c;
}

// Puts a value where the next openFilter will find it. The key is created first because SetUp
// deletes it before each test.
void store(const QString& name, const QString& value)
{
    ini::CreateKey(Settings::RegistryRoot::LocalMachine, modQuickBooksUtils::kQBSelectionKey);
    ini::WriteEntryValue(Settings::RegistryRoot::LocalMachine, modQuickBooksUtils::kQBSelectionKey, name, value);
}

// Reads back what a dialog wrote. The string starts empty, so a value that is not read compares
// unequal to any expected text.
QString stored(const QString& name)
{
    QString v;
    ini::ReadEntryValue(Settings::RegistryRoot::LocalMachine, modQuickBooksUtils::kQBSelectionKey, name, v);
    return v;
}

class QBWindows : public QuickBooksTest {
protected:
    void SetUp() override
    {
        // The base fixture is set up first; deleting the key afterwards makes each test begin
        // without stored choices, whatever an earlier test left there.
        QuickBooksTest::SetUp();
        (void)Settings::DeleteKey(Settings::RegistryRoot::LocalMachine, modQuickBooksUtils::kQBSelectionKey); // may be absent
    }
    // The filter dialog opened as the query builder opens it; its timer does not run.
    std::unique_ptr<frmQBFilter> openFilter()
    {
        // Model and result are members reused by every opening, so both are replaced here. A
        // result field checked later therefore comes from the dialog just opened, or from a value
        // the test set after this call.
        m_model = QBFilterModel();
        m_model.sTable = "Invoice";
        m_model.Load(Clock::Date());
        m_result = QBFilterResult();
        auto dlg = std::make_unique<frmQBFilter>(m_model, m_result);
        // With the timer stopped, time passes only when a test calls TimerClock_Timer itself, so a
        // slow run cannot close the dialog halfway.
        dlg->TimerClock->stop();
        dlg->show();
        return dlg;
    }
    // Holds the clock at a known moment for the whole test. The date pickers without a stored
    // value show this day, which is why the default checks can name 14 June 2024.
    Clock::ScopedFix m_clock{QDateTime(QDate(2024, 6, 14), QTime(9, 30))};
    QBFilterModel m_model;
    QBFilterResult m_result;
};

TEST_F(QBWindows, FilterDialogOpensWithStoredChoicesOrDefaults)
{
    // The key is absent here, so these checks cover the defaults: the first option, a top count of
    // 10 and today's date. Only the controls belonging to option 0 are enabled.
    auto dlg = openFilter();
    EXPECT_EQ(dlg->windowTitle(), PtText("ID_frmQBFilter_String1"));
    EXPECT_TRUE(child<QRadioButton>(dlg.get(), "optFilter(0)")->isChecked());
    EXPECT_EQ(child<QComboBox>(dlg.get(), "cboTop")->currentText(), "10");
    EXPECT_EQ(child<QDateEdit>(dlg.get(), "dtpFromT")->date(), QDate(2024, 6, 14));
    EXPECT_EQ(child<QDateEdit>(dlg.get(), "dtpToM")->date(), QDate(2024, 6, 14));
    EXPECT_TRUE(child<QRadioButton>(dlg.get(), "optRefNumber(0)")->isChecked());
    EXPECT_TRUE(child<QComboBox>(dlg.get(), "cboTop")->isEnabled());
    for (const char* name : {"dtpFromT", "dtpToT", "dtpFromM", "dtpToM"})
        EXPECT_FALSE(child<QWidget>(dlg.get(), name)->isEnabled()) << name;
    for (int i = 0; i < 5; ++i)
        EXPECT_FALSE(dlg->tbRefNumber[size_t(i)]->isEnabled());
    EXPECT_FALSE(dlg->optRefNumber[2]->isEnabled());
    EXPECT_FALSE(dlg->lblClock->isVisible());
    EXPECT_FALSE(dlg->listRefNumber->isVisible());

    struct Row {
        const char* filterOption;
        const char* refOption;
        int checked;                 // the filter option on screen
        std::array<bool, 5> boxes;   // which reference boxes are enabled
    };
    // Reference boxes are enabled only under filter option 3: reference option 3 is a range and
    // takes boxes 3 and 4, while option 1 takes box 1 alone. With "0" and "2" the reference option
    // is ignored and no box is enabled. Filter values out of range ("7", "-1") or not numeric
    // ("two") fall back to option 0.
    const Row rows[] = {
        {"3", "3", 3, {false, false, false, true, true}},
        {"3", "1", 3, {false, true, false, false, false}},
        {"0", "2", 0, {false, false, false, false, false}},
        {"7", "0", 0, {false, false, false, false, false}},
        {"-1", "9", 0, {false, false, false, false, false}},
        {"two", "0", 0, {false, false, false, false, false}},
    };
    for (const Row& r : rows) {
        // Both values must be stored before openFilter, because the stored choices are read while
        // the dialog is being opened.
        store("FilterOption", r.filterOption);
        store("RefNumberOption", r.refOption);
        auto d = openFilter();
        EXPECT_TRUE(d->optFilter[size_t(r.checked)]->isChecked()) << r.filterOption;
        for (int i = 0; i < 5; ++i)
            EXPECT_EQ(d->tbRefNumber[size_t(i)]->isEnabled(), r.boxes[size_t(i)]) << r.filterOption << " box " << i;
        EXPECT_EQ(d->optRefNumber[0]->isEnabled(), r.checked == 3);
    }
}

TEST_F(QBWindows, FilterDialogTracesItsCaptionsWhileTracing)
{
    QTemporaryDir logDir;
    classTrace trace(logDir.path(), false);
    g_Trace = &trace;
    // Logging has to be on before the dialog is built, since the line looked for is written while
    // its captions load.
    trace.SetLogging(true);
    {
        auto dlg = openFilter();
        EXPECT_EQ(dlg->lblClock->font().pointSize(), 18);
        dlg->btnCancel->click();
    }
    // The log is stopped before it is read back, after the dialog's block has ended.
    trace.StopLog();
    QFile log(trace.LogFilePath(1));
    ASSERT_TRUE(log.open(QIODevice::ReadOnly));
    EXPECT_TRUE(log.readAll().contains("frmQBFilter::LoadMyResStrings"));
}

// The blocks depend on their order: each opens with the choices the block before it stored. OK
// stores option 1 with its dates, the next block finds them on screen, and Cancel later leaves
// option 2 for the dialog after it.
TEST_F(QBWindows, FilterDialogOkCancelAndCountdown)
{
    // Transaction dates and OK.
    {
        auto dlg = openFilter();
        // Set after openFilter, which would otherwise wipe it. Accepting a date filter must leave
        // this text alone, while the countdown block below shows option 0 writing its count there.
        m_result.sFilter = "keep";
        dlg->optFilter[1]->click();
        EXPECT_TRUE(dlg->dtpFromT->isEnabled());
        EXPECT_FALSE(dlg->cboTop->isEnabled());
        dlg->dtpFromT->setDate(QDate(2024, 3, 5));
        dlg->dtpToT->setDate(QDate(2024, 4, 9));
        dlg->btnOK->click();
        EXPECT_FALSE(m_result.bCancel);
        EXPECT_EQ(m_result.filterOption, 1);
        EXPECT_EQ(m_result.sFromDate, "2024-03-05");
        EXPECT_EQ(m_result.sToDate, "2024-04-09");
        EXPECT_EQ(m_result.sFilter, "keep");
        EXPECT_EQ(stored("FilterOption"), "1");
    }
    // A reference range: the results are trimmed, the stored box keeps its blanks.
    {
        auto dlg = openFilter();
        EXPECT_TRUE(dlg->optFilter[1]->isChecked());
        EXPECT_EQ(dlg->dtpToT->date(), QDate(2024, 4, 9));
        dlg->optFilter[3]->click();
        dlg->optRefNumber[3]->click();
        EXPECT_TRUE(dlg->tbRefNumber[4]->isEnabled());
        EXPECT_FALSE(dlg->tbRefNumber[0]->isEnabled());
        dlg->tbRefNumber[3]->setText(" A100 ");
        dlg->tbRefNumber[4]->setText("A199");
        dlg->btnOK->click();
        EXPECT_EQ(m_result.refNUmberFilterOption, 3);
        // The list has one entry for each box, by index. Boxes 3 and 4 hold the range, and " A100
        // " arrives here as "A100".
        EXPECT_EQ(m_result.g_QBRefNumbers, (QStringList{"", "", "", "A100", "A199"}));
        EXPECT_EQ(stored("RefNumber3"), " A100 ");
    }
    // Cancel stores what is on screen.
    {
        auto dlg = openFilter();
        dlg->optFilter[2]->click();
        dlg->dtpFromM->setDate(QDate(2023, 1, 2));
        dlg->btnCancel->click();
        EXPECT_TRUE(m_result.bCancel);
        EXPECT_EQ(stored("FilterOption"), "2");
        auto again = openFilter();
        EXPECT_TRUE(again->optFilter[2]->isChecked());
        EXPECT_EQ(again->dtpFromM->date(), QDate(2023, 1, 2));
        // openFilter has replaced the result since the Cancel button was clicked, so the flag
        // checked next was not left over from that click.
        again->close();   // the close box cancels too
        EXPECT_TRUE(m_result.bCancel);
    }
    // Typing into a box chooses its match option.
    {
        auto dlg = openFilter();
        dlg->optFilter[3]->click();
        // QWidget drops key events while it is disabled, so the box is enabled by hand before the
        // key is sent.
        dlg->tbRefNumber[1]->setEnabled(true);
        dlg->tbRefNumber[1]->setFocus();
        QKeyEvent key(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, QStringLiteral("A"));
        QApplication::sendEvent(dlg->tbRefNumber[1], &key);
        EXPECT_TRUE(dlg->optRefNumber[1]->isChecked());
        // Choosing the option by typing must leave its own box enabled, or the rest of the number
        // could not be typed.
        EXPECT_TRUE(dlg->tbRefNumber[1]->isEnabled());
        EXPECT_FALSE(dlg->tbRefNumber[0]->isEnabled());
        dlg->btnCancel->click();
    }
    // Sixty idle seconds: closed as accepted, with the values on screen.
    {
        auto dlg = openFilter();
        dlg->optFilter[0]->click();
        dlg->cboTop->setCurrentText("500");
        // The label counts down the seconds left: after 59 ticks it shows 60 - 59 = 1 and the
        // dialog is still open. The sixtieth tick closes it.
        for (int s = 0; s < 59; ++s)
            dlg->TimerClock_Timer();
        EXPECT_TRUE(dlg->isVisible());
        EXPECT_EQ(dlg->lblClock->text(), "1");
        dlg->TimerClock_Timer();
        EXPECT_FALSE(dlg->isVisible());
        EXPECT_FALSE(m_result.bCancel);
        EXPECT_EQ(m_result.filterOption, 0);
        // Under option 0 the chosen count is returned as text in sFilter.
        EXPECT_EQ(m_result.sFilter, "500");
    }
}

TEST_F(QBWindows, StatusWindowRunsTheParseOnceAndHonoursCancel)
{
    QString xml = "<QBXML><QBXMLMsgsRs><CustomerQueryRs statusCode=\"0\" statusSeverity=\"Info\">";
    // 25 records are enough for progress lines and do not end on a round count, which the label
    // check after the run relies on.
    for (int i = 1; i <= 25; ++i)
        xml += QStringLiteral("<CustomerRet><ListID>L%1</ListID></CustomerRet>").arg(i);
    xml += "</CustomerQueryRs></QBXMLMsgsRs></QBXML>";
    QBDataSourceFlags eds;
    QBStatusModel model(&eds);
    model.sTableName = "Customer";
    model.sXML = xml;

    frmQBStatus dlg;
    EXPECT_EQ(dlg.windowTitle(), PtText("ID_FRMQBSTATUS_String1"));
    EXPECT_EQ(dlg.lblDescription->text(), PtText("ID_FRMQBSTATUS_String2"));
    EXPECT_EQ(dlg.cmdCancel->text(), PtText("ID_BTN_CANCEL"));
    QStringList seen;
    // The close box and Escape leave the window open while it parses; the
    // fetch's hourglass gives way to the normal pointer while the window is up.
    QGuiApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
    // Run returns only when the parse is over, so the attempts to close are queued first and
    // happen inside it. The pointer is looked at one event turn later. Both entries in seen are
    // needed for "open,arrow", so the check also proves that both callbacks ran before Run
    // returned.
    QTimer::singleShot(0, &dlg, [&] {
        dlg.close();
        QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
        QApplication::sendEvent(&dlg, &esc);
        seen << (dlg.isVisible() ? "open" : "closed");
        QTimer::singleShot(0, &dlg, [&] {
            const QCursor* c = QGuiApplication::overrideCursor();
            seen << (c && c->shape() == Qt::ArrowCursor ? "arrow" : "other pointer");
        });
    });
    QBParseOutcome out = dlg.Run(model, {});
    // Run must take away exactly the pointer it put on top: the hourglass is back afterwards, and
    // a single restore then leaves no override at all.
    const QCursor* after = QGuiApplication::overrideCursor();
    EXPECT_TRUE(after && after->shape() == Qt::WaitCursor);
    QGuiApplication::restoreOverrideCursor();
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
    EXPECT_EQ(seen.join(','), "open,arrow");
    EXPECT_EQ(out.result, QBParseResult::Done);
    EXPECT_EQ(out.nRecords, 25);
    EXPECT_FALSE(dlg.isVisible());
    // The count is not written for every record, so the last line of a full run reads 20 of 25,
    // although all 25 were parsed.
    EXPECT_EQ(dlg.lblCount->text(), PtText("ID_CLS_QBDATA_PROCESSING_DATA") + "20 / 25");

    // Cancel: the parse stops, the window closes, the cache keeps its rows.
    jet::Database db = jet::Database::Open(Cache());
    // A single known row makes the cancelled run visible: clearing the table or adding parsed
    // records to it would change the count of 1 checked below.
    db.Execute("DELETE FROM \"Customer\"");
    db.Execute("INSERT INTO \"Customer\" (\"ListID\") VALUES ('OLD-1')");
    db.Close();
    QTimer::singleShot(0, &dlg, [&] { dlg.cmdCancel->click(); });
    out = dlg.Run(model, {});
    EXPECT_EQ(out.result, QBParseResult::Canceled);
    // The flag lives in eds, which the model points to, and stays set after the run. It is cleared
    // before the same model is run again.
    EXPECT_TRUE(eds.canceled);
    EXPECT_FALSE(dlg.isVisible());
    jet::Database check = jet::Database::Open(Cache());
    jet::Recordset rs = check.OpenRecordset("Customer");
    EXPECT_EQ(rs.RecordCount(), 1);
    rs.Close();
    check.Close();

    // Fewer than ten records: no progress line, the last run's line is gone.
    eds.canceled = false;
    model.sXML = "<QBXML><QBXMLMsgsRs><CustomerQueryRs statusCode=\"0\" statusSeverity=\"Info\">"
                 "<CustomerRet><ListID>L1</ListID></CustomerRet><CustomerRet><ListID>L2</ListID></CustomerRet>"
                 "</CustomerQueryRs></QBXMLMsgsRs></QBXML>";
    // A text that no run writes, so an empty label afterwards can only mean that Run cleared it.
    dlg.lblCount->setText("before");
    out = dlg.Run(model, {});
    EXPECT_EQ(out.result, QBParseResult::Done);
    EXPECT_EQ(out.nRecords, 2);
    EXPECT_TRUE(dlg.lblCount->text().isEmpty()) << dlg.lblCount->text().toStdString();
}

TEST_F(QBWindows, RefreshQuestionAnswers)
{
    struct Row {
        const char* how;   // "yes", "no", "esc", "enter", "close"
        bool dontShow;
        bool refresh;
        const char* setting;   // what is stored afterwards ("-" unchanged: absent)
    };
    // The stored value is the opposite of the check box: Yes with the box checked stores "False",
    // No with it clear stores "True". Enter counts as Yes and Escape as No. The close box means no
    // refresh and stores nothing, even with the box checked.
    const Row rows[] = {
        {"yes", true, true, "False"}, {"no", false, false, "True"}, {"esc", false, false, "True"},
        {"enter", false, true, "True"}, {"close", true, false, "-"},
    };
    for (const Row& r : rows) {
        (void)Settings::DeleteSetting(QString::fromLatin1(Settings::kProductName), "QuickBooksRefreshData"); // may be absent
        QBDataSourceFlags eds;
        // Starts as the opposite of the expected answer, so a path that never sets the flag fails.
        // For "close" it starts true and must end false.
        eds.refresh = !r.refresh;
        frmAskQBRefetchData dlg(eds);
        dlg.show();
        EXPECT_EQ(dlg.windowTitle(), PtText("ID_FRMASKQBREFETCHDATA_String1"));
        EXPECT_EQ(dlg.lblQuestion->text(), PtText("ID_FRMASKQBREFETCHDATA_String2"));
        EXPECT_FALSE(dlg.chkDontShowEachTime->isChecked());
        dlg.chkDontShowEachTime->setChecked(r.dontShow);
        const QString how = QString::fromLatin1(r.how);
        if (how == "yes")
            dlg.cmdYes->click();
        else if (how == "no")
            dlg.cmdNo->click();
        else if (how == "close")
            dlg.close();
        else {
            QKeyEvent key(QEvent::KeyPress, how == "esc" ? Qt::Key_Escape : Qt::Key_Return, Qt::NoModifier);
            QApplication::sendEvent(&dlg, &key);
        }
        EXPECT_FALSE(dlg.isVisible()) << r.how;
        EXPECT_EQ(eds.refresh, r.refresh) << r.how;
        // The "-" is the default handed to the read, so getting it back shows that no setting was
        // written.
        EXPECT_EQ(ini::ReadIniValue("QuickBooksRefreshData", "ShowRefreshData", "-"), QString::fromLatin1(r.setting))
            << r.how;
    }
    // A Yes makes the next data access fetch again.
    (void)Settings::DeleteSetting(QString::fromLatin1(Settings::kProductName), "QuickBooksRefreshData"); // may be absent
    QBDataSourceFlags eds;
    // Set beforehand so that the Yes has something to clear.
    eds.fullyRead = true;
    {
        ScriptedQuickBooksWindows qbWindows;
        // The scripted answer goes through the Answer function, so its effect on the flags is
        // tested without a window.
        qbWindows.refetchQuestion = [](IQBDataSource& e) { QBRefetchQuestion::Answer(e, true, false); };
        QBRefetchQuestion::ShowQBRefetchDataForm(eds);
    }
    EXPECT_FALSE(eds.fullyRead);
}

TEST_F(QBWindows, BackgroundNotice)
{
    // The picture is a file of the installation; the build writes one.
    QDir(Folders::ProgramFolder()).mkpath("PtResource");
    const QString picture = Folders::ProgramFolder() + "/PtResource/img_QuickBooksShareWithVeltrane.jpg";
    // Removed for two reasons: the first dialog must find no picture, and QFile::copy refuses to
    // overwrite an existing file, so the copy further down would fail.
    QFile::remove(picture);
    {
        frmQBInBgWarning dlg;
        // The message comes from the constructor, before the notice is shown. ASSERT is used
        // because the next line reads the first entry.
        ASSERT_EQ(m_dialogs.Questions().size(), 1);
        EXPECT_EQ(m_dialogs.Questions()[0].text, PtText("ID_ERROR_FINDING_IMAGE_FILE") + " (" + picture + ")");
        EXPECT_TRUE(dlg.imgScreenShot->pixmap().isNull());
    }
    ASSERT_TRUE(QFile::copy(QStringLiteral(VELTRANE_BINARY_DIR "/share/veltrane/PtResource/img_QuickBooksShareWithVeltrane.jpg"),
                            picture));
    frmQBInBgWarning dlg;
    // Still the one message from before: with the picture in place, building the dialog reports
    // nothing more.
    EXPECT_EQ(m_dialogs.Questions().size(), 1);
    EXPECT_FALSE(dlg.imgScreenShot->pixmap().isNull());
    EXPECT_EQ(dlg.windowTitle(), PtText("ID_frmQBInBgWarning_Title"));
    EXPECT_EQ(dlg.Label1->text(), PtText("ID_frmQBInBgWarning_Label1"));
    EXPECT_EQ(dlg.chkDontShowEachTime->text(), "Don't show this reminder again");
    // Queued before ShowNotice, which does not return until the notice is closed.
    QTimer::singleShot(0, &dlg, [&] {
        dlg.chkDontShowEachTime->setChecked(true);
        dlg.cmdOK->click();
    });
    EXPECT_TRUE(dlg.ShowNotice());
    QTimer::singleShot(0, &dlg, [&] {
        dlg.chkDontShowEachTime->setChecked(true);
        dlg.close();   // the close box: the box counts as clear
    });
    EXPECT_FALSE(dlg.ShowNotice());

    // Shown through the link: OK with the box checked switches the reminder off.
    modQuickBooksUtils::SaveShowBgWarning(true);
    int shown = 0;
    {
        ScriptedQuickBooksWindows qbWindows;
        // Stands in for the notice and returns what ShowNotice gives for OK with the box checked.
        qbWindows.bgWarning = [&] {
            ++shown;
            return true;
        };
        modQuickBooksUtils::ShowQuickBooksInBackgroundWarningDlg();
        // The first call has already switched the reminder off, so this one shows nothing and the
        // counter stays at 1.
        modQuickBooksUtils::ShowQuickBooksInBackgroundWarningDlg();
    }
    EXPECT_EQ(shown, 1);
    EXPECT_FALSE(modQuickBooksUtils::GetShowBgWarning());
    // Switches the reminder on again, so the setting does not stay off after this test.
    modQuickBooksUtils::SaveShowBgWarning(true);
}

}
