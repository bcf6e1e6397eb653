/*
 * Provides the window that lists the thermal printers, the wizard that adds or modifies one, and
 * the service object through which the program opens these and the other printer windows. The
 * manager holds no printer data: it asks classPBoss to add, modify or delete, then refills its
 * list. The wizard is one dialog whose controls are reused for numbered pages. keep stores a
 * page's answer in the caller's NWPWizardState, and nextPage or backPage then chooses the route
 * from those answers. The caller learns the outcome from the state's m_bCancel flag.
 */
#include "printers/ui/frmNWPmgr.h"
#include "printers/ui/frmZPLSettings.h"

#include "printers/ui/frmEPLSettings.h"
#include "printers/ui/frmKRXSettings.h"

#include "core/Globals1.h"
#include "core/Globals2.h"
#include "core/classTrace.h"
#include "core/ui/CommonForm.h"
#include "platform/DialogService.h"
#include "print/classPrinterMDI.h"
#include "printers/NWP_Ini_Bas.h"
#include "printers/classPBoss.h"
#include "printers/ThermalWindowService.h"
#include "printers/ui/frmCommCfg.h"
#include "printers/ui/frmGenMap.h"
#include "printers/ui/ThermalSettingsUi.h"
#include "text/classPtResource.h"

#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {
// Shared by the manager's Help button, the wizard's Help button and the wizard's own help context.
constexpr int32_t kHelpTopic = 47;

// The parent owns the button, so no caller has to delete it. The object name is the same as the
// member's name.
QPushButton* button(QWidget* parent, const char* name, const QString& text)
{
    auto* b = new QPushButton(text, parent);
    b->setObjectName(QString::fromLatin1(name));
    return b;
}
}

// ---------------- frmNWPmgr ----------------

frmNWPmgr::frmNWPmgr(classPBoss& boss, QWidget* parent) : QDialog(parent), m_boss(boss)
{
    setObjectName(QStringLiteral("frmNWPmgr"));
    auto* top = new QVBoxLayout(this);
    auto* row = new QHBoxLayout;
    lstPrinters = new QListWidget(this);
    lstPrinters->setObjectName(QStringLiteral("lstPrinters"));
    row->addWidget(lstPrinters, 1);
    auto* col = new QVBoxLayout;
    cmdAdd = button(this, "cmdAdd", g_objPtResource.ID_EXTRA_String12());
    cmdModify = button(this, "cmdModify", g_objPtResource.ID_EXTRA_String9());
    cmdDelete = button(this, "cmdDelete", g_objPtResource.ID_EXTRA_String11());
    cmdHelp = button(this, "cmdHelp", g_objPtResource.ID_EXTRA_String10());
    cmdClose = button(this, "cmdClose", g_objPtResource.ID_EXTRA_String13());
    for (QPushButton* b : {cmdAdd, cmdModify, cmdDelete, cmdHelp, cmdClose}) {
        col->addWidget(b);
        // Without this, a button in a dialog becomes the default as soon as it gets the focus.
        // Turning it off leaves cmdClose, set as the default further down, as the one default
        // button.
        b->setAutoDefault(false);
        // Lets eventFilter see the pointer over the button, which is how the status line gets its
        // help text.
        b->installEventFilter(this);
    }
    col->addStretch();
    row->addLayout(col);
    top->addLayout(row);
    pnlStatus = new QLabel(this);
    pnlStatus->setObjectName(QStringLiteral("pnlStatus"));
    pnlStatus->setFrameShape(QFrame::Panel);
    pnlStatus->setFrameShadow(QFrame::Sunken);
    top->addWidget(pnlStatus);
    cmdClose->setDefault(true);
    lstPrinters->installEventFilter(this);
    // The window's own surface shows the blank alone.
    CommonForm::OnOwnSurfaceMove(this, [this] { status(QString()); });
    // The window sees key presses before its controls (the list would take the letters for its
    // own search).
    ThermalSettingsUi::KeyPreview(this, [this](const QKeyEvent& e) { return Form_KeyDown(e); });

    connect(cmdAdd, &QPushButton::clicked, this, &frmNWPmgr::cmdAdd_Click);
    connect(cmdModify, &QPushButton::clicked, this, &frmNWPmgr::cmdModify_Click);
    connect(cmdDelete, &QPushButton::clicked, this, &frmNWPmgr::cmdDelete_Click);
    connect(cmdHelp, &QPushButton::clicked, this, &frmNWPmgr::cmdHelp_Click);
    connect(cmdClose, &QPushButton::clicked, this, &frmNWPmgr::cmdClose_Click);
    // A row chosen with the pointer or the arrow keys.
    connect(lstPrinters, &QListWidget::itemSelectionChanged, this, [this] { enableButtons(); });

    guard("Form_Load", [this] {
        // There may be no active window, in which case the icon is left as it is.
        if (QWidget* main = QApplication::activeWindow())
            setWindowIcon(main->windowIcon());
        setWindowTitle(g_objPtResource.ID_EXTRA_String8());
        fillList();
        // Comes after the fill because the buttons depend on the list's selection; a newly filled
        // list has none, so Modify and Delete start disabled.
        enableButtons();
        status(QString());
        CommonForm::CenterForm(this);
    });
}

// Puts the form's name in front of the handler's, so the trace receives a full name such as
// frmNWPmgr::cmdAdd_Click.
void frmNWPmgr::guard(const char* handler, const std::function<void()>& body)
{
    classTrace::Guarded(QStringLiteral("frmNWPmgr::") + QString::fromLatin1(handler), body);
}

// Rebuilds the list from the boss. Clearing deletes the old items and drops the selection, so a
// caller must not use an item pointer from before the call and should run enableButtons
// afterwards.
void frmNWPmgr::fillList()
{
    lstPrinters->clear();
    QList<PBossListItem> items;
    m_boss.FillNWP_ListBox(items, true);
    // The number kept under UserRole is what Modify and Delete hand back to the boss; the text is
    // only for display. Building the item with the list as its parent also adds it to the list.
    for (const PBossListItem& i : items)
        (new QListWidgetItem(i.text, lstPrinters))->setData(Qt::UserRole, i.data);
}

// Asks for a current item that is also selected, because a list can have a current row that is not
// selected. Modify and Delete make the same test again before they act.
void frmNWPmgr::enableButtons()
{
    const bool sel = lstPrinters->count() > 0 && lstPrinters->currentItem() && lstPrinters->currentItem()->isSelected();
    cmdDelete->setEnabled(sel);
    cmdModify->setEnabled(sel);
}

// The leading blank sets the text off from the panel's edge, and a null string leaves the blank
// alone.
void frmNWPmgr::status(const QString& s) { pnlStatus->setText(QStringLiteral(" ") + s); }

void frmNWPmgr::cmdAdd_Click()
{
    guard("cmdAdd_Click", [this] {
        // Mode 1 means adding, the value the wizard tests for in m_nMode. An addition has no list
        // entry to name, so -1 is passed in its place.
        int16_t mode = 1;
        m_boss.ShowNWP_AddMod(mode, -1);
        fillList();
        enableButtons();
    });
}

void frmNWPmgr::cmdModify_Click()
{
    guard("cmdModify_Click", [this] {
        QListWidgetItem* it = lstPrinters->currentItem();
        if (!it || !it->isSelected())
            return;
        // The row number is taken now because fillList deletes the item that it points to.
        const int row = lstPrinters->row(it);
        int16_t mode = 2;
        m_boss.ShowNWP_AddMod(mode, int16_t(it->data(Qt::UserRole).toInt()));
        fillList();
        // The list may have become shorter. With the last of four rows chosen, row is 3; if three
        // rows remain, 3 < 3 is false, nothing is selected and enableButtons turns Modify and
        // Delete off.
        if (row < lstPrinters->count())
            lstPrinters->setCurrentRow(row);
        enableButtons();
    });
}

// Has its own try block instead of guard so that the log entry can include the text of the row
// being deleted. A No answer leaves the list and its selection untouched.
void frmNWPmgr::cmdDelete_Click()
{
    QListWidgetItem* it = lstPrinters->currentItem();
    if (!it || !it->isSelected())
        return;
    const QString sRow = it->text();   // the refill below deletes the item
    try {
        if (DialogService::Current().MsgBox(g_objPtResource.ID_EXTRA_String1(), Vb::vbYesNo | Vb::vbQuestion,
                                            g_objPtResource.ID_EXTRA_String2()) == Vb::vbYes) {
            m_boss.DeleteNWP(int16_t(it->data(Qt::UserRole).toInt()));
            fillList();
        }
    } catch (...) {
        classTrace::Current().Log(QStringLiteral("frmNWPmgr::cmdDelete - ERROR - ") +
                                  QString::number(TraceErr::FromCurrentException().lNumber) + QStringLiteral(" ") + sRow);
    }
    // Runs after a deletion, a refusal and an error alike, so the buttons match whatever is
    // selected by then.
    enableButtons();
}

void frmNWPmgr::cmdHelp_Click() { Globals2::ShowHelpDlgID(kHelpTopic); }
void frmNWPmgr::cmdClose_Click() { hide(); accept(); }

// Only writes the status text and passes the event on, so the buttons and the list still react to
// the pointer as usual.
bool frmNWPmgr::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Enter || event->type() == QEvent::MouseMove) {
        if (watched == cmdClose) status(g_objPtResource.ID_EXTRA_String3());
        else if (watched == cmdDelete) status(g_objPtResource.ID_EXTRA_String4());
        else if (watched == cmdHelp) status(g_objPtResource.ID_EXTRA_String5());
        else if (watched == cmdAdd) status(g_objPtResource.ID_EXTRA_String6());
        else if (watched == lstPrinters) status(g_objPtResource.ID_EXTRA_String7());
    }
    return QDialog::eventFilter(watched, event);
}

// Gives the buttons plain letter keys. Shift and the keypad modifier are tolerated, but a key held
// with Ctrl, Alt or Meta is left for others, so shortcuts such as Alt with a letter still get
// through.
bool frmNWPmgr::Form_KeyDown(const QKeyEvent& e)
{
    if (e.modifiers() & ~(Qt::ShiftModifier | Qt::KeypadModifier))
        return false;
    switch (e.key()) {
    case Qt::Key_A: cmdAdd_Click(); return true;
    case Qt::Key_C: cmdClose_Click(); return true;
    // Returns true even when the button is disabled, so the letter is used up and does not start a
    // search in the list. The M key works the same way.
    case Qt::Key_D: if (cmdDelete->isEnabled()) cmdDelete_Click(); return true;
    case Qt::Key_H: cmdHelp_Click(); return true;
    case Qt::Key_M: if (cmdModify->isEnabled()) cmdModify_Click(); return true;
    default: return false;
    }
}

// Escape, Return and Enter all end in cmdClose_Click, so each of them accepts the dialog;
// QDialog's own handling of Escape would reject it.
void frmNWPmgr::keyPressEvent(QKeyEvent* e)
{
    if (Form_KeyDown(*e))
        return;
    switch (e->key()) {
    case Qt::Key_Escape:
    case Qt::Key_Return:
    case Qt::Key_Enter: cmdClose_Click(); return;
    default: QDialog::keyPressEvent(e);
    }
}

// ---------------- frmNWP_Add ----------------

frmNWP_Add::frmNWP_Add(classPBoss& boss, NWPWizardState& state, QWidget* parent)
    : QDialog(parent), m_boss(boss), m_w(state)
{
    setObjectName(QStringLiteral("frmNWP_Add"));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint);
    auto* top = new QVBoxLayout(this);
    lblInstruct = new QLabel(this);
    lblInstruct->setObjectName(QStringLiteral("lblInstruct"));
    lblInstruct->setWordWrap(true);
    lblInstruct->setMinimumWidth(420);
    top->addWidget(lblInstruct);
    lblCaption = new QLabel(this);
    lblCaption->setObjectName(QStringLiteral("lblCaption"));
    top->addWidget(lblCaption);
    txtName = new QLineEdit(this);
    txtName->setObjectName(QStringLiteral("txtName"));
    top->addWidget(txtName);
    cboChoice = new QComboBox(this);
    cboChoice->setObjectName(QStringLiteral("cboChoice"));
    top->addWidget(cboChoice);
    optFirst = new QRadioButton(this);
    optFirst->setObjectName(QStringLiteral("optFirst"));
    optSecond = new QRadioButton(this);
    optSecond->setObjectName(QStringLiteral("optSecond"));
    top->addWidget(optFirst);
    top->addWidget(optSecond);
    top->addStretch();
    auto* buttons = new QHBoxLayout;
    cmdHelp = button(this, "cmdHelp", g_objPtResource.ID_EXTRA_String10());
    cmdBack = button(this, "cmdBack", g_objPtResource.ID_frmLabelWizard_cmdBack());
    cmdNext = button(this, "cmdNext", g_objPtResource.ID_frmLabelWizard_cmdNext());
    cmdCancel = button(this, "cmdCancel", g_objPtResource.ID_BTN_CANCEL());
    buttons->addWidget(cmdHelp);
    buttons->addStretch();
    buttons->addWidget(cmdBack);
    buttons->addWidget(cmdNext);
    buttons->addWidget(cmdCancel);
    top->addLayout(buttons);
    cmdNext->setDefault(true);
    connect(cmdNext, &QPushButton::clicked, this, &frmNWP_Add::cmdNext_Click);
    connect(cmdBack, &QPushButton::clicked, this, &frmNWP_Add::cmdBack_Click);
    connect(cmdCancel, &QPushButton::clicked, this, &frmNWP_Add::cmdCancel_Click);
    connect(cmdHelp, &QPushButton::clicked, this, [] { Globals2::ShowHelpDlgID(kHelpTopic); });

    if (QWidget* main = QApplication::activeWindow())
        setWindowIcon(main->windowIcon());
    CommonForm::SetHelpContext(this, kHelpTopic);
    // Treats the run as cancelled until the last page is completed. If the dialog ends in some
    // other way, the caller still finds the flag set.
    m_w.m_bCancel = true;
    if (m_w.m_nMode == 2) {
        // The state has no field for local or network, so for an existing printer the choice is
        // worked out from its port.
        m_bNetwork = !classPBoss::IsLocalPort(m_w.m_sPLoc);
        // Destination 3 is how a finished run records printing to a file. It is turned back into
        // the location FILE: here, and cmdNext_Click turns it into 3 again at the end. A file does
        // not count as a network port, whatever the test above said.
        if (m_w.m_nDest == 3) {
            m_w.m_sPLoc = QStringLiteral("FILE:");
            m_bNetwork = false;
        }
    }
    CommonForm::CenterForm(this);
    ShowPage(1);
}

// Every page uses the same few controls, so they are first put into a neutral state and each case
// then shows what it needs. The page numbers are labels, not a sequence: the route is 1, 4, 7, 10,
// then on through 39, 2 or 22 to 99.
void frmNWP_Add::ShowPage(int16_t nPage)
{
    m_nPage = nPage;
    // Page 1 disables Back, page 22 may disable Next and page 99 changes the text of Next, so all
    // three are restored before the new page is set up.
    cmdNext->setEnabled(true);
    cmdBack->setEnabled(true);
    cmdNext->setText(g_objPtResource.ID_frmLabelWizard_cmdNext());
    for (QWidget* w : {static_cast<QWidget*>(cmdHelp), static_cast<QWidget*>(txtName),
                       static_cast<QWidget*>(cboChoice), static_cast<QWidget*>(optFirst),
                       static_cast<QWidget*>(optSecond), static_cast<QWidget*>(lblCaption)})
        w->hide();
    m_bLastPage = false;
    const bool adding = m_w.m_nMode == 1;
    const QString br = QStringLiteral("\n\n");
    // The caption above a page's field.
    auto caption = [this](const QString& sText, QWidget* field) {
        lblCaption->setText(sText);
        lblCaption->setBuddy(field);
        lblCaption->show();
    };
    // Takes the index to select from the caller. A negative one means no match: the first entry is
    // selected, or nothing if the list is empty. Each entry carries its number as item data, which
    // keep reads back.
    auto fillCombo = [this](const QList<PBossListItem>& items, int16_t sel) {
        cboChoice->clear();
        for (const PBossListItem& i : items)
            cboChoice->addItem(i.text, i.data);
        cboChoice->setCurrentIndex(sel < 0 ? (cboChoice->count() ? 0 : -1) : sel);
        cboChoice->show();
        cboChoice->setFocus();
    };
    switch (nPage) {
    case 1:
        cmdBack->setEnabled(false);
        setWindowTitle(adding ? g_objPtResource.ID_EXTRA_String33() : g_objPtResource.ID_EXTRA_String36());
        lblInstruct->setText(adding ? g_objPtResource.ID_EXTRA_String34() + br + g_objPtResource.ID_EXTRA_String35()
                                    : g_objPtResource.ID_EXTRA_String37() + br + g_objPtResource.ID_EXTRA_String38() +
                                          m_w.m_sPName);
        break;
    case 4: {
        const QString sel = g_objPtResource.ID_EXTRA_String41();
        lblInstruct->setText((adding ? g_objPtResource.ID_EXTRA_String39() : g_objPtResource.ID_EXTRA_String40()) + br +
                             sel + NWP_BAS::GetPLangName(1) + g_objPtResource.ID_EXTRA_String42() + QStringLiteral("\n") +
                             sel + NWP_BAS::GetPLangName(2) + g_objPtResource.ID_EXTRA_String43() + QStringLiteral("\n") +
                             sel + NWP_BAS::GetPLangName(3) + g_objPtResource.ID_EXTRA_String44());
        QList<PBossListItem> langs;
        for (int16_t id : {1, 2, 3})
            langs << PBossListItem{NWP_BAS::GetPLangName(id), id};
        caption(g_objPtResource.ID_EXTRA_String45(), cboChoice);
        // The ids run from 1 to 3 and the indexes from 0, so id 2 selects index 1. An id outside
        // that range selects the first language.
        fillCombo(langs, int16_t(m_w.m_nClassID >= 1 && m_w.m_nClassID <= 3 ? m_w.m_nClassID - 1 : 0));
        break;
    }
    case 7:
        lblInstruct->setText(adding ? g_objPtResource.ID_EXTRA_String46() : g_objPtResource.ID_EXTRA_String47());
        // The name comes from the state, not from what the box held before, so text typed and then
        // left with Back does not come back.
        caption(g_objPtResource.ID_EXTRA_String48(), txtName);
        txtName->setText(m_w.m_sPName);
        txtName->show();
        txtName->setFocus();
        txtName->selectAll();
        break;
    case 10:
        lblInstruct->setText(g_objPtResource.ID_EXTRA_String49() + br + g_objPtResource.ID_EXTRA_String50() +
                             g_objPtResource.ID_EXTRA_String51());
        // The same two radio buttons serve pages 10 and 39. Here the second one means a network
        // printer, which keep stores in m_bNetwork.
        optFirst->setText(g_objPtResource.ID_EXTRA_String52());
        optSecond->setText(g_objPtResource.ID_EXTRA_String53());
        optFirst->show();
        optSecond->show();
        (m_bNetwork ? optSecond : optFirst)->setChecked(true);
        (m_bNetwork ? optSecond : optFirst)->setFocus();
        break;
    case 39:
        lblInstruct->setText(g_objPtResource.ID_EXTRA_String56() + br + g_objPtResource.ID_EXTRA_String57() + br +
                             g_objPtResource.ID_EXTRA_String58());
        // Here the first button stands for destination 2, which leads to the spooler list on page
        // 22, and the second leads to the direct port list on page 2. Values 1 and 3 both select
        // the second, so a printer that writes to a file starts on the direct route.
        optFirst->setText(g_objPtResource.ID_EXTRA_String54());
        optSecond->setText(g_objPtResource.ID_EXTRA_String55());
        optFirst->show();
        optSecond->show();
        (m_w.m_nDest == 2 ? optFirst : optSecond)->setChecked(true);
        (m_w.m_nDest == 2 ? optFirst : optSecond)->setFocus();
        break;
    case 2: {
        lblInstruct->setText(g_objPtResource.ID_EXTRA_String63() + br + g_objPtResource.ID_EXTRA_String64() + br +
                             g_objPtResource.ID_EXTRA_String65() + QStringLiteral("FILE:"));
        // The port choices as the scheduler has them now: a queue added since is listed.
        m_boss.InitAvailPtrs();
        QList<PBossListItem> ports;
        const int16_t sel = m_boss.FillPortCbo_Dir(ports, m_w.m_sPLoc);
        fillCombo(ports, sel);
        break;
    }
    case 22: {
        lblInstruct->setText((m_bNetwork ? g_objPtResource.ID_EXTRA_String59() : g_objPtResource.ID_EXTRA_String60()) +
                             br + g_objPtResource.ID_EXTRA_String61());
        // The queues are read anew each time the page opens, so the list and the preselected entry
        // reflect the current ones.
        m_boss.InitAvailPtrs();
        QList<PBossListItem> ports;
        const int16_t sel = m_boss.FillPortCbo_Spool(ports, m_w.m_sPLoc, m_bNetwork);
        caption(g_objPtResource.ID_EXTRA_String62(), cboChoice);
        fillCombo(ports, sel);
        cmdHelp->show();
        // With no queue to choose from, Next stays disabled and the user can only go back or
        // cancel.
        cmdNext->setEnabled(cboChoice->count() > 0);
        break;
    }
    case 99:
        // Makes the next click on cmdNext finish the wizard instead of moving to another page.
        m_bLastPage = true;
        cmdNext->setText(g_objPtResource.ID_FRMOBJECTSOURCE_String43());
        cmdNext->setFocus();
        lblInstruct->setText(g_objPtResource.ID_EXTRA_String67() +
                             (adding ? g_objPtResource.ID_EXTRA_String68() : g_objPtResource.ID_EXTRA_String69()) + br +
                             g_objPtResource.ID_EXTRA_String70() + QStringLiteral(" '") + m_w.m_sPName +
                             QStringLiteral("'\n") + g_objPtResource.ID_EXTRA_String62() + m_w.m_sPLoc +
                             QStringLiteral("\n") + g_objPtResource.ID_EXTRA_String197() +
                             NWP_BAS::GetPLangName(m_w.m_nClassID) + QStringLiteral("\n\n\n") +
                             g_objPtResource.ID_EXTRA_String71());
        break;
    default:
        break;
    }
    // The window grows to show a page's whole text (the review page's is the longest) and never
    // shrinks, so the buttons stay where they were.
    QLayout* l = layout();
    // The layout has to take in the controls just shown and hidden, and the new texts, before its
    // height is measured. The height is asked for at the present width because the instruction
    // text wraps. A window 300 high grows to 360 if 360 is needed, but stays at 300 if 250 would
    // do.
    l->activate();
    const int needed = l->totalHeightForWidth(width());
    if (needed > height())
        resize(width(), needed);
}

// Stores the current page's answer in the wizard state. It returns false only when Next meets a
// refused name, and page 7 has then already been shown again. Both directions store their answers,
// except on page 7, where Back neither checks nor keeps the text.
bool frmNWP_Add::keep(bool bNext)
{
    switch (m_nPage) {
    case 4:
        m_w.m_nClassID = int16_t(cboChoice->currentData().toInt());
        break;
    case 7: {
        if (!bNext)
            return true;
        const QString title = g_objPtResource.ID_EXTRA_String31();
        // The name is cleaned first, so the empty test and the duplicate test look at exactly the
        // text that would be stored. Input that cleaning reduces to nothing is refused as empty.
        const QString name = classPBoss::CleanPrinterName(txtName->text());
        QString why;
        if (name.isEmpty()) {
            why = g_objPtResource.ID_EXTRA_String30();
        } else {
            // Unique among thermal and generic printers; a modified printer may keep its own name.
            const bool own = m_w.m_nMode == 2 && name.compare(m_w.m_sPName, Qt::CaseInsensitive) == 0;
            if (!own && m_boss.NWNameExists(name))
                why = g_objPtResource.ID_EXTRA_String32();
        }
        if (!why.isEmpty()) {
            DialogService::Current().MsgBox(why, Vb::vbExclamation, title);
            // Showing the page again puts the last accepted name back in the box, selected and
            // with the focus, ready for another try.
            ShowPage(7);
            return false;
        }
        m_w.m_sPName = name;
        break;
    }
    case 10:
        m_bNetwork = optSecond->isChecked();
        // The network route skips page 39, where the destination is otherwise chosen, so it is set
        // here. backPage relies on the 2 to return from page 99 to page 22. A local choice leaves
        // the destination for page 39 to decide.
        if (m_bNetwork)
            m_w.m_nDest = 2;
        break;
    case 39:
        m_w.m_nDest = optFirst->isChecked() ? int16_t(2) : int16_t(1);
        break;
    case 2:
    case 22:
        // The item data is a number that the boss turns into a port. An empty list gives an empty
        // location, which cmdNext_Click treats as a cancelled run.
        m_w.m_sPLoc = cboChoice->count() ? m_boss.GetNWPport(cboChoice->currentData().toInt()) : QString();
        break;
    default:
        break;
    }
    return true;
}

// Must be called after keep, since the branches read the answers just stored. A network printer
// goes 10, 22, 99; a spooled local one 10, 39, 22, 99; a direct one 10, 39, 2, 99.
int16_t frmNWP_Add::nextPage() const
{
    switch (m_nPage) {
    case 1: return 4;
    case 4: return 7;
    case 7: return 10;
    case 10: return m_bNetwork ? 22 : 39;
    case 39: return m_w.m_nDest == 2 ? 22 : 2;
    case 2:
    case 22: return 99;
    default: return m_nPage;
    }
}

// Mirrors nextPage, and a change to one route has to be made in both. Page 22 can be reached in
// two ways, so m_bNetwork decides whether Back leads to 10 or to 39.
int16_t frmNWP_Add::backPage() const
{
    switch (m_nPage) {
    case 4: return 1;
    case 7: return 4;
    case 10: return 7;
    case 39: return 10;
    case 2: return 39;
    case 22: return m_bNetwork ? 10 : 39;
    case 99: return m_w.m_nDest == 2 ? 22 : 2;
    default: return m_nPage;
    }
}

void frmNWP_Add::cmdNext_Click()
{
    try {
        if (m_bLastPage) {
            // The run counts as completed only if there is a location to print to.
            m_w.m_bCancel = m_w.m_sPLoc.isEmpty();
            // The pages only ever set destination 1 or 2. A direct printer whose location is FILE:
            // is recorded as 3, the value the constructor looks for when that printer is modified.
            if (m_w.m_sPLoc == QLatin1String("FILE:") && m_w.m_nDest == 1)
                m_w.m_nDest = 3;
            hide();
            done(QDialog::Accepted);
            return;
        }
        // If keep refuses the answer, the page stays and nextPage is not asked, as the state does
        // not yet hold a valid answer.
        if (keep(true))
            ShowPage(nextPage());
    } catch (...) {
        classTrace::Current().SysError(QStringLiteral("frmNWP_Add::cmdNext_Click"), TraceErr::FromCurrentException());
    }
}

void frmNWP_Add::cmdBack_Click()
{
    try {
        // The result can be ignored: when called with false, keep returns true on every page.
        keep(false);
        ShowPage(backPage());
    } catch (...) {
        classTrace::Current().SysError(QStringLiteral("frmNWP_Add::cmdBack_Click"), TraceErr::FromCurrentException());
    }
}

// Answers already stored by keep stay in the state and are not rolled back, so the caller has to
// look at m_bCancel before using the other fields.
void frmNWP_Add::cmdCancel_Click()
{
    m_w.m_bCancel = true;
    hide();
    done(QDialog::Rejected);
}

namespace {
// The program's thermal printer windows, each modal over the active window.
class ProgramWindows final : public IThermalWindows {
public:
    // Only borrows the boss, which has to live for as long as these windows can be opened.
    explicit ProgramWindows(classPBoss& boss) : m_boss(boss) {}
    void ShowManager() override
    {
        frmNWPmgr dlg(m_boss, QApplication::activeWindow());
        dlg.exec();
    }
    // Everything the caller needs comes back in w, including whether the user cancelled, so the
    // result of exec is not used.
    void ShowWizard(NWPWizardState& w) override
    {
        frmNWP_Add dlg(m_boss, w, QApplication::activeWindow());
        dlg.exec();
    }
    void ShowGenMap() override { GenMapWindow::Show(m_boss); }
    void ShowEplSettings(classEPL& epl) override { EplWindows::ShowSettings(epl); }
    void ShowEplMemory(classEPL& epl) override { EplWindows::ShowMemory(epl); }
    void ShowEplDebug(classEPL& epl) override { EplWindows::ShowDebug(epl); }
    void ShowKrxSettings(classKRX& krx) override { KrxWindows::ShowSettings(krx); }
    void ShowZplSettings(classZPL& zpl) override { frmZPLSettings::Show(zpl); }
    // The settings and the flow value are passed on by reference, so the dialog can change the
    // caller's own variables.
    bool ShowCommCfg(const QString& sPName, const QString& sPort, QString& ioSettings, int16_t& ioFlow) override
    {
        return CommCfg_Bas::RunDialog(sPName, sPort, ioSettings, ioFlow);
    }

private:
    classPBoss& m_boss;
};
}

// Makes these windows the ones the program opens through ThermalWindows. The boss is kept by
// reference, so it must outlive the installed object.
void ThermalPrinterWindows::Install(classPBoss& boss)
{
    // Static because ThermalWindows is handed a plain pointer: the object must still exist after
    // this function returns. A second call replaces it and installs the new one.
    static std::unique_ptr<ProgramWindows> windows;
    windows = std::make_unique<ProgramWindows>(boss);
    ThermalWindows::Install(windows.get());
}
