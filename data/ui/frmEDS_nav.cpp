// frmEDS: showing a page, Next, Back, tab clicks, page entry and the page checks, leaving.
#include "data/ui/frmEDS.h"

#include "core/classTrace.h"
#include "core/ui/CommonForm.h"
#include "data/classEDS.h"
#include "data/ui/frmEDS_common.h"
#include "platform/DialogService.h"
#include "text/PtText.h"

#include <QPlainTextEdit>
#include <QRadioButton>
#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTreeWidget>

using namespace frmEDSCommon;
using EDSWizardNav::Page;

namespace {
const QString kCrLf = QStringLiteral("\r\n");
}

// nMajor counts from 1 and the strips from 0; one strip is shown and the other four are hidden.
void frmEDS::ShowMinorTabStrip(int16_t nMajor)
{
    for (int s = 0; s < 5; ++s)
        tabMinor[s]->setVisible(s == nMajor - 1);
}

void frmEDS::CloseAllContentFrames()
{
    for (QList<QFrame*>* list : {&fraContent_Major1, &fraContent_Major2, &fraContent_Major3, &fraContent_Major4,
                                 &fraContent_Major5})
        for (QFrame* f : *list)
            f->hide();
}

// Finds the frame for a page, or nullptr when the page has none. Page {2, 3} gives the third frame
// of the second group, while {4, 2} and {4, 3} both give the third frame of the fourth group.
QFrame* frmEDS::ContentFrame(Page p) const
{
    const QList<QFrame*>* lists[] = {&fraContent_Major1, &fraContent_Major2, &fraContent_Major3, &fraContent_Major4,
                                     &fraContent_Major5};
    // Must come before the list is picked, because the major number is used as an array index.
    if (p.major < 1 || p.major > 5)
        return nullptr;
    const QList<QFrame*>& l = *lists[p.major - 1];
    // The Filter and Sort pages show one frame, each in its mode.
    const int index = p.major == 4 && p.minor >= 2 ? 2 : p.minor - 1;
    return index >= 0 && index < l.size() ? l[index] : nullptr;
}

void frmEDS::MakeCorrectTabsVisible()
{
    ShowMinorTabStrip(m_nMajorTab);
    // Changing a tab bar's index in code signals just as a click does. The flag makes
    // TabWasClicked return at once, so setting the tabs does not start another page change.
    m_bSettingTabs = true;
    tabMajor->setCurrentIndex(m_nMajorTab - 1);
    tabMinor[m_nMajorTab - 1]->setCurrentIndex(m_nMinorTab - 1);
    m_bSettingTabs = false;
}

void frmEDS::InitNavigationButtons()
{
    const Page p = CurrentPage();
    const bool skip = chkSkipIntroduction->isChecked();
    cmdBack->setEnabled(EDSWizardNav::BackEnabled(p, skip));
    cmdNext->setEnabled(EDSWizardNav::NextEnabled(p));
    cmdClose->setText(PtText("ID_FRMEDS_String11"));
    // The Enter key follows the Next button only while it can be used; otherwise the focus goes to
    // the close button.
    cmdNext->setDefault(cmdNext->isEnabled());
    if (!cmdNext->isEnabled() && cmdClose->isVisible())
        cmdClose->setFocus();
}

// Shows the page held in m_nMajorTab and m_nMinorTab, which callers must set first. The tabs and
// buttons come first, then InitCurrentFrame brings up the frame with its texts, and EnterTab loads
// what the page lists.
void frmEDS::ResetTheContentScreen()
{
    MakeCorrectTabsVisible();
    InitNavigationButtons();
    InitCurrentFrame();
    EnterTab(m_nMajorTab);
}

// Opens the named source again before the page changes. True means the change may go on, which
// includes an empty name and a source that failed to open; only a cancelled password stops it.
bool frmEDS::reopenSource()
{
    if (txtDatabaseName->text().isEmpty())
        return true;
    // Cleared first, so that a cancellation from an earlier attempt is not taken for one now.
    m_eds.bPasswordCanceled = false;
    const bool ok = m_eds.OpenDB(txtDatabaseName->text());
    if (ok)
        return true;
    // A source that does not open keeps its name in the box: the page check then says so.
    return !m_eds.bPasswordCanceled;
}

// Handles Next, when nButton is 1, and Back, for any other value. Only Next has to pass the page
// check; going back is possible from an unfinished page.
void frmEDS::NavButtonClicked(int16_t nButton)
{
    try {
        if (!reopenSource())
            return;
        Hourglass wait;
        if (nButton == 1 && !ValidatePersistCurrentPage(1))
            return;
        const bool skip = chkSkipIntroduction->isChecked();
        const int nTables = m_eds.DBTables.Count();
        // The current page is asked for after the check, since runValidation can itself move the
        // wizard to another page. The skip box and the number of tables take part in choosing
        // where to land.
        const Page next = nButton == 1 ? EDSWizardNav::Next(CurrentPage(), skip, nTables)
                                       : EDSWizardNav::Back(CurrentPage(), skip, nTables);
        m_nMajorTab = next.major;
        m_nMinorTab = next.minor;
        ResetTheContentScreen();
    } catch (...) {
        ReportError("NavButtonClicked");
    }
}

// Handles a click on either row of tabs. PlanTabClick decides whether the page changes, which
// check must pass first and where to land; this method carries the plan out.
void frmEDS::TabWasClicked()
{
    if (m_bSettingTabs)
        return;
    try {
        if (!reopenSource()) {
            // The tab bar has already moved to the clicked tab, so it is set back to the page
            // still being shown.
            MakeCorrectTabsVisible();
            return;
        }
        Hourglass wait;
        const int16_t major = static_cast<int16_t>(tabMajor->currentIndex() + 1);
        // The minor tab is read from the strip of the page being left, because that is the strip
        // on screen when the click comes.
        const int16_t minor = static_cast<int16_t>(tabMinor[m_nMajorTab - 1]->currentIndex() + 1);
        const EDSWizardNav::TabClick plan = EDSWizardNav::PlanTabClick(CurrentPage(), major, minor,
                                                                       chkSkipIntroduction->isChecked(),
                                                                       m_eds.DBTables.Count());
        if (!plan.changes)
            return;
        bool ok = true;
        switch (plan.check) {
        case EDSWizardNav::ClickCheck::None: break;
        case EDSWizardNav::ClickCheck::Page: ok = ValidatePersistCurrentPage(3); break;
        case EDSWizardNav::ClickCheck::Page1: ok = ValidatePersistCurrentPage1(3); break;
        case EDSWizardNav::ClickCheck::Page2: ok = ValidatePersistCurrentPage2(3); break;
        case EDSWizardNav::ClickCheck::PageThenTable:
            // The table check runs only if the page check passed, so the user gets one message and
            // not two.
            ok = ValidatePersistCurrentPage(3) && ValidatePersistCurrentTable(3);
            break;
        }
        if (!ok) {
            // The check may have moved the page (the one-table shortcut): the tabs go back to it.
            ResetTheContentScreen();
            return;
        }
        m_nMajorTab = plan.landing.major;
        m_nMinorTab = plan.landing.minor;
        ResetTheContentScreen();
    } catch (...) {
        ReportError("TabWasClicked");
    }
}

// Gives the page rules their view of the form as functions, not values. Each is worked out only
// when a rule calls it, which matters for openSource, as that one really opens the source. They
// hold this form, so they must not outlive it.
EDSWizardNav::Facts frmEDS::facts()
{
    EDSWizardNav::Facts f;
    f.fileName = [this] { return txtDatabaseName->text(); };
    f.openSource = [this](const QString& s) { return m_eds.OpenDB(s); };
    f.checkedTables = [this] { return int(TablesSelected()); };
    f.modelTables = [this] { return m_eds.DBTables.Count(); };
    f.linksJoin = [this](QString& s) { return m_eds.LinkValidation(false, s); };
    f.selectedColumns = [this] { return lstSelectedFields->topLevelItemCount(); };
    return f;
}

// Runs one of the page rules and shows its message if it fails. A page number of 0 stands for the
// current page and is filled in here. The four checks below return true when the wizard may leave
// the page.
bool frmEDS::runValidation(EDSWizardNav::Routine r, int32_t& nMajor, int32_t& nMinor)
{
    if (nMajor == 0)
        nMajor = m_nMajorTab;
    if (nMinor == 0)
        nMinor = m_nMinorTab;
    const EDSWizardNav::Result res =
        EDSWizardNav::Validate(r, {static_cast<int16_t>(nMajor), static_cast<int16_t>(nMinor)}, facts());
    // The move is made whether or not the check passed, and only in the members. The screen
    // follows when the caller runs ResetTheContentScreen.
    if (res.movedToColumns) {
        m_nMajorTab = 3;
        m_nMinorTab = 1;
    }
    if (!res.ok)
        DialogService::Current().MsgBox(res.message, Vb::vbCritical | Vb::vbOKOnly, PtText("ID_FRMEDS_String90"));
    return res.ok;
}

// The first argument is not used in this or the next three methods, so the 1 passed by Next and
// the 3 passed by a tab click give the same check.
bool frmEDS::ValidatePersistCurrentPage(int32_t, int32_t nMajor, int32_t nMinor)
{
    return runValidation(EDSWizardNav::Routine::Page, nMajor, nMinor);
}

bool frmEDS::ValidatePersistCurrentPage1(int32_t, int32_t nMajor, int32_t nMinor)
{
    return runValidation(EDSWizardNav::Routine::Page1, nMajor, nMinor);
}

bool frmEDS::ValidatePersistCurrentPage2(int32_t, int32_t nMajor, int32_t nMinor)
{
    return runValidation(EDSWizardNav::Routine::Page2, nMajor, nMinor);
}

// Passes as soon as the description has at least one table. It asks the description directly,
// without the page rules.
bool frmEDS::ValidatePersistCurrentTable(int32_t, int32_t nMajor, int32_t nMinor)
{
    if (nMajor == 0)
        nMajor = m_nMajorTab;
    if (nMinor == 0)
        nMinor = m_nMinorTab;
    if (!m_eds.DBTables.IsEmpty())
        return true;
    DialogService::Current().MsgBox(PtText("ID_FRMEDS_String92"), Vb::vbCritical | Vb::vbOKOnly,
                                    PtText("ID_FRMEDS_String90"));
    return false;
}

// Shows the frame of the current page with its header and instruction, and prepares the Filter or
// Sort page. A page not in the table leaves all frames hidden and the former texts in place.
void frmEDS::InitCurrentFrame()
{
    struct Texts {
        Page page;
        const char* header;
        const char* instruction;
    };
    static const Texts texts[] = {
        {{1, 1}, "ID_FRMEDS_String20", "ID_FRMEDS_String21"}, {{1, 2}, "ID_FRMEDS_String22", "ID_FRMEDS_String26"},
        {{2, 1}, "ID_FRMEDS_String27", "ID_FRMEDS_String31"}, {{2, 2}, "ID_FRMEDS_String44", "ID_FRMEDS_String45"},
        {{2, 3}, "ID_FRMEDS_String46", "ID_FRMEDS_String47"}, {{3, 1}, "ID_FRMEDS_String48", "ID_FRMEDS_String49"},
        {{3, 2}, "ID_FRMEDS_String50", "ID_FRMEDS_String51"}, {{4, 1}, "ID_FRMEDS_String52", "ID_FRMEDS_String53"},
        {{4, 2}, "ID_FRMEDS_String54", "ID_FRMEDS_String55"}, {{4, 3}, "ID_FRMEDS_String56", "ID_FRMEDS_String57"},
        {{5, 1}, "ID_FRMEDS_String59", "ID_FRMEDS_String60"},
    };
    // Starts from 14 points each time, because the header of an earlier page may have been made
    // smaller by the loop below.
    QFont font = lblHdrBig->font();
    font.setPointSize(14);
    font.setBold(true);
    lblHdrBig->setFont(font);
    CloseAllContentFrames();
    const Page p = CurrentPage();
    for (const Texts& t : texts) {
        if (!(t.page == p))
            continue;
        lblHdrBig->setText(PtText(t.header));
        lblInstruction->setText(PtText(t.instruction));
        if (p.major == 4 && p.minor >= 2) {
            cmdFSsettings->setText(PtText(p.minor == 2 ? "ID_frmLabelWizard_cmdFilterSettings" : "ID_FRMEDS_String58"));
            // Has to be set before ShowDefaultFilterOrSort, which chooses between filter and sort
            // by it. Page {4, 2} gives 1 and {4, 3} gives 2.
            m_nFilterOrSort = p.minor == 2 ? 1 : 2;
            // A failure here is reported on the spot, so the frame below is still shown.
            try {
                ShowDefaultFilterOrSort();
            } catch (...) {
                ReportError("InitCurrentFrame");
            }
        }
        if (QFrame* f = ContentFrame(p)) {
            f->show();
            f->raise();
        }
    }
    lblHdrBig->adjustSize();
    // Shrinks the header one size at a time until it fits in Picture2. The width is tested before
    // each change: a header that fits at 14 points is left alone, and one too wide at 10 ends at 8
    // without a further test.
    for (int size : {12, 10, 8}) {
        if (lblHdrBig->x() + lblHdrBig->width() <= Picture2->width())
            break;
        font.setPointSize(size);
        lblHdrBig->setFont(font);
        lblHdrBig->adjustSize();
    }
    // A page without a help topic of its own gives -1 and keeps the topic of the page before.
    const int32_t help = EDSWizardNav::HelpContext(p, m_nFilterOrSort);
    if (help != -1)
        m_nHelpContext = help;
    CommonForm::SetHelpContext(this, m_nHelpContext);
}

// Brings the controls in line with the description after a page is shown. The work is split into
// steps, each passed to classTrace::Guarded by itself, and their order matters: ticks are taken
// before the table list is cleared, and tables are loaded before anything that reads the list. The
// argument is used only for the Summary page; the other tests use the members.
void frmEDS::EnterTab(int16_t nMajorTab)
{
    const auto step = [](const char* proc, auto&& f) { classTrace::Guarded(QStringLiteral("frmEDS::") + QString::fromLatin1(proc), f); };
    step("EnterTab", [&] {
        const bool qb = m_eds.IsQuickBooks;
        txtDatabaseName->setVisible(!qb);
        cmdBrowse->setVisible(!qb);
        lblContent22->setVisible(!qb);
        EnableFraFraODBCOptions(false);
        if (m_eds.Get_nDBType() == classEDS::kODBC)
            EnableFraFraODBCOptions(true);
        txtODBCCharacters->setText(m_eds.sODBCBracketCharacters);
        // The stored option is forced into 0 to 2 because it picks one of the optODBC buttons.
        // Only option 2 lets the user type the characters.
        const int n = std::clamp<int>(m_eds.nODBCBracketOption, 0, 2);
        optODBC[n]->setChecked(true);
        txtODBCCharacters->setEnabled(FraODBCOptions->isEnabled() && n == 2);
        // isVisibleTo tells whether the group would show if its page did. A plain visibility test
        // would say no while the page is hidden.
        chk1stRowAsColumnHeader->setVisible(fraDelimiter->isVisibleTo(fraContent_Major2[1]));
        chkDisableDataPreview->setChecked(m_eds.bDisableDataPreview);
    });
    // While the form is loading, only the settings above are brought up to date. The introduction
    // also stops early once the lists are there, as it shows none of them.
    if (m_bLoading)
        return;
    if (EDSWizardNav::IsIntroduction(CurrentPage()) && ListsAreLoaded())
        return;
    cmdModifyData->hide();
    picLinkDisabled->setVisible(m_eds.DBTables.IsEmpty());
    // Lets the page paint before the slower loading begins. User input is held back, so a click
    // cannot start another page change halfway through.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    step("EnterTab", [&] {
        // Must run before the table list is cleared further down, because the ticks are read from
        // that list. The frame is then set up again, since links and fields may have been dropped.
        if (m_eds.bNeedToCheckOrphans) {
            takeTableTicks();
            InitCurrentFrame();
        }
    });
    // Ticks the rows of the selected tables. It only adds ticks and does not clear any. The flag
    // is raised meanwhile to mark the changes as coming from the code and not from the user.
    const auto markSelected = [this] {
        m_bFillingList = true;
        for (const clsTable& t : m_eds.DBTables) {
            if (!t.Selected)
                continue;
            for (int i = 0; i < lstRecordSource->topLevelItemCount(); ++i) {
                QTreeWidgetItem* it = lstRecordSource->topLevelItem(i);
                if (rowTableName(it) == t.TableName) {
                    it->setCheckState(0, Qt::Checked);
                    break;
                }
            }
        }
        m_bFillingList = false;
    };
    step("EnterTab", [&] {
        // The list is emptied but its headers stay. If there is no source, or it does not open,
        // the list stays empty.
        ClearListView(lstRecordSource, false);
        const QString source = m_eds.Get_sDataSource();
        if (!source.isEmpty() && m_eds.OpenDB(source)) {
            LoadTheTables();
            markSelected();
        }
    });
    step("EnterTab", [&] {
        // With a single table there is nothing to choose, so it is ticked for the user.
        if (lstRecordSource->topLevelItemCount() == 1)
            TickTable(lstRecordSource->topLevelItem(0));
    });
    step("EnterTab", [&] {
        fraDelimiter->setVisible(m_eds.Get_nDBType() == classEDS::kText);
        chk1stRowAsColumnHeader->setVisible(fraDelimiter->isVisibleTo(fraContent_Major2[1]));
        markSelected();
    });
    if (CurrentPage() == Page{2, 2}) {
        step("EnterTab", [&] {
            // Picks the first ticked table, or the first row if none is ticked, and runs the click
            // handler directly so the page shows that table's details.
            QTreeWidgetItem* pick = nullptr;
            for (int i = 0; i < lstRecordSource->topLevelItemCount() && !pick; ++i)
                if (lstRecordSource->topLevelItem(i)->checkState(0) == Qt::Checked)
                    pick = lstRecordSource->topLevelItem(i);
            if (!pick && lstRecordSource->topLevelItemCount() > 0)
                pick = lstRecordSource->topLevelItem(0);
            if (pick) {
                lstRecordSource->setCurrentItem(pick);
                lstRecordSource_ItemClick(pick);
            }
            const int32_t type = m_eds.Get_nDBType();
            // Offered only when the source is Access or one of the two Excel kinds and lists
            // exactly one table.
            cmdModifyData->setVisible(lstRecordSource->topLevelItemCount() == 1
                                      && (type == classEDS::kAccess || type == classEDS::kExcel97
                                          || type == classEDS::kExcel5));
        });
    }
    step("EnterTab", [&] { RePositionControls(); });
    step("EnterTab", [&] {
        picLinkDisabled->hide();
        // One table or none has nothing to link, so the cover is stretched over the Links page and
        // raised above its controls.
        if (m_eds.DBTables.Count() < 2) {
            picLinkDisabled->setGeometry(fraContent_Major2[2]->rect());
            picLinkDisabled->setFrameShape(QFrame::NoFrame);
            picLinkDisabled->show();
            picLinkDisabled->raise();
        }
    });
    // The columns tree and the selected fields are needed from the third major page on; the
    // Summary page included.
    if (m_nMajorTab >= 3) {
        step("EnterTab", [&] {
            LoadTreeView();
            FillSelectedFieldsListbox();
        });
    }
    if (nMajorTab == 5) {
        step("EnterTab", [&] {
            bool complete = true;
            for (int i = 0; i < 4; ++i) {
                // Asked before it is combined with complete, so each of the four rows gets its own
                // box even after an earlier one failed. A single unfinished row is enough to
                // change the closing text.
                const bool ok = SummaryItemConfigured(i);
                imgSummaryCheck[i]->setVisible(ok);
                imgSummaryUncheck[i]->move(imgSummaryCheck[i]->pos());
                imgSummaryUncheck[i]->setVisible(!ok);
                complete = complete && ok;
            }
            lblIntroMajor5->setText(complete ? PtText("ID_FRMEDS_String16") + QStringLiteral("\n") + PtText("ID_FRMEDS_String17")
                                             : PtText("ID_FRMEDS_String18") + QStringLiteral("\n") + PtText("ID_FRMEDS_String19"));
        });
    }
}

// Passes the ticked and unticked tables to the description so that links and fields of dropped
// tables can be dealt with. It does nothing unless bNeedToCheckOrphans is set, and clears that
// flag at the end, so calling it from several places does the work once.
void frmEDS::takeTableTicks()
{
    if (!m_eds.bNeedToCheckOrphans)
        return;
    classEDS::TableListItems items;
    for (int i = 0; i < lstRecordSource->topLevelItemCount(); ++i) {
        const QTreeWidgetItem* it = lstRecordSource->topLevelItem(i);
        items << std::pair{it->text(0), it->checkState(0) == Qt::Checked};
    }
    // A table list that failed to load says nothing about which tables stay.
    if (!items.isEmpty())
        m_eds.CheckOrphanedLinksAndFields(items);
    m_eds.bNeedToCheckOrphans = false;
}

// Decides whether the wizard may be left, and records in IsEDSReady whether the description is
// complete. A complete one passes silently. Otherwise the user sees what is wrong and may leave
// anyway with OK or stay with Cancel.
bool frmEDS::exitCheck()
{
    QString error;
    m_eds.IsEDSReady = m_eds.DataValidation(false, error);
    if (m_eds.IsEDSReady)
        return true;
    if (g_bTraceOn)
        classTrace::Current().Log(error);
    const QString text = error + kCrLf + kCrLf + PtText("ID_FRMEDS_String23") + kCrLf + kCrLf + PtText("ID_FRMEDS_String114");
    return DialogService::Current().MsgBox(text, Vb::vbOKCancel | Vb::vbCritical, PtText("ID_FRMEDS_String115")) == Vb::vbOK;
}

// The ticks must be taken before exitCheck, so the check judges the final set of tables. Only a
// Cancel there keeps the window open: an exception is reported and the wizard then closes all the
// same, unlike in closeEvent.
void frmEDS::cmdClose_Click()
{
    try {
        // Exit Wizard takes the table list as it is ticked, as Next does.
        takeTableTicks();
        if (!exitCheck())
            return;
        m_eds.CheckMappedFields(m_bucket);
    } catch (...) {
        ReportError("cmdClose_Click");
    }
    // Set before done, so that a further reject or close event goes straight to QDialog and does
    // not ask the question again.
    m_bClosing = true;
    CommonForm::SavePlacement(this, WizardPlacement());
    done(QDialog::Accepted);
}

void frmEDS::reject()
{
    // Esc is Exit Wizard.
    if (m_bClosing) {
        QDialog::reject();
        return;
    }
    // The first Esc goes through the same questions as the button, and the flag set there lets a
    // later call through to the base class.
    cmdClose_Click();
}

void frmEDS::closeEvent(QCloseEvent* e)
{
    if (!m_bClosing) {
        // The close box asks as Exit Wizard does, but leaves the objects' columns as they are;
        // a failure once the question is asked keeps the window open.
        e->ignore();
        // The event is already refused at this point, so both early returns simply leave the
        // window open. When the checks pass, the dialog ends through done and not through the
        // event.
        try {
            takeTableTicks();
            if (!exitCheck())
                return;
        } catch (...) {
            ReportError("Form_QueryUnload");
            return;
        }
        m_bClosing = true;
        CommonForm::SavePlacement(this, WizardPlacement());
        done(QDialog::Accepted);
        return;
    }
    QDialog::closeEvent(e);
}
