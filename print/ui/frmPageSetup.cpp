// The Page Setup dialog: its window, opening and closing, the stock section, OK and Cancel.
#include "print/ui/frmPageSetup.h"

#include "core/AppState.h"
#include "core/COMutils.h"
#include "core/CoreMsgBox.h"
#include "core/ProgramObjects.h"
#include "core/classTrace.h"
#include "core/ui/CommonForm.h"
#include "core/mod_Localization.h"
#include "core/ui/DialogPlacesService.h"
#include "design/classDesigner.h"
#include "model/classLabel.h"
#include "platform/Vb.h"
#include "platform/VbError.h"
#include "print/classLayout.h"
#include "print/classPapers.h"
#include "print/PrintOneBas.h"
#include "print/PrintServices.h"
#include "print/classPrinterMDI.h"
#include "print/modVeltraneCommon_sts.h"
#include "printers/PrinterObjects.h"
#include "printers/classPBoss.h"
#include "text/PtText.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>

namespace {
// The dialog now open. Form_Load sets it, not the constructor, and Form_Unload clears it, so
// Instance is null before loading and again once the dialog has unloaded.
frmPageSetup* g_instance = nullptr;

using CommonForm::Hourglass;
using CommonForm::MakeNamed;
}

frmPageSetup* frmPageSetup::Instance() { return g_instance; }

// Puts the class name before the text, so callers begin theirs with two colons; plainTrace writes
// the text as it stands.
void frmPageSetup::trace(const QString& s)
{
    classTrace& t = classTrace::Current();
    if (t.AreWeLogging())
        t.Log(QStringLiteral("frmPageSetup") + s);
}

void frmPageSetup::plainTrace(const QString& s)
{
    classTrace& t = classTrace::Current();
    if (t.AreWeLogging())
        t.Log(s);
}

// Builds the window and connects its signals but reads nothing from the document; Form_Load does
// that and must run before the dialog is shown. The tab titles and the button texts stay empty
// until then.
frmPageSetup::frmPageSetup(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmPageSetup"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setModal(true);
    tabPageSet = MakeNamed<QTabWidget>(this, QStringLiteral("tabPageSet"));
    auto* page0 = new QWidget;
    auto* page1 = new QWidget;
    tabPageSet->addTab(page0, QString());
    tabPageSet->addTab(page1, QString());
    // These builders have to run first: the layouts, connections and event filters below use the
    // controls they create.
    buildLayoutPage(page0);
    buildPrinterPage(page1);
    buildPreview();

    cmdOk = MakeNamed<QPushButton>(this, QStringLiteral("cmdOk"));
    cmdOk->setDefault(true);
    cmdCancel = MakeNamed<QPushButton>(this, QStringLiteral("cmdCancel"));
    pnlSts = MakeNamed<QFrame>(this, QStringLiteral("pnlSts"));
    pnlSts->setFrameShape(QFrame::StyledPanel);
    pnlStsMsg = MakeNamed<QLabel>(pnlSts, QStringLiteral("pnlStsMsg"));
    pnlStsUnits = MakeNamed<QLabel>(pnlSts, QStringLiteral("pnlStsUnits"));
    pnlStsUnits->setFrameShape(QFrame::Panel);
    pnlStsUnits->setFrameShadow(QFrame::Sunken);
    pnlStsUnits->setMinimumWidth(100);
    auto* sts = new QHBoxLayout(pnlSts);
    sts->setContentsMargins(2, 1, 2, 1);
    sts->addWidget(pnlStsMsg, 1);
    sts->addWidget(pnlStsUnits);

    auto* side = new QVBoxLayout;
    side->addWidget(fraView);
    side->addStretch();
    side->addWidget(cmdOk);
    side->addWidget(cmdCancel);
    auto* body = new QHBoxLayout;
    body->addWidget(tabPageSet, 1);
    body->addLayout(side);
    auto* top = new QVBoxLayout(this);
    top->addLayout(body, 1);
    top->addWidget(pnlSts);

    tmrLoad = new QTimer(this);
    tmrLoad->setObjectName(QStringLiteral("tmrLoad"));
    tmrLoad->setSingleShot(true);
    tmrUnload = new QTimer(this);
    tmrUnload->setObjectName(QStringLiteral("tmrUnload"));
    tmrUnload->setSingleShot(true);
    tmrUnload->setInterval(100);
    timerInput = new QTimer(this);
    timerInput->setObjectName(QStringLiteral("timerInput"));
    timerInput->setSingleShot(true);
    timerInput->setInterval(1000);

    connect(cmdOk, &QPushButton::clicked, this, &frmPageSetup::cmdOk_Click);
    connect(cmdCancel, &QPushButton::clicked, this, &frmPageSetup::cmdCancel_Click);
    // The signal comes for changes made by code as well as by the user, and ListSelect relies on
    // that. An index of -1 means that nothing is selected and is not handled as a choice.
    connect(cboFamily, &QComboBox::currentIndexChanged, this, [this](int i) {
        if (i >= 0)
            cboFamily_Click();
    });
    // As with the family, only a real entry counts as a choice.
    connect(cboType, &QComboBox::currentIndexChanged, this, [this](int i) {
        if (i >= 0)
            cboType_Click();
    });
    connect(cmdNew, &QPushButton::clicked, this, &frmPageSetup::cmdNew_Click);
    connect(cmdSave, &QPushButton::clicked, this, &frmPageSetup::cmdSave_Click);
    connect(cmdDelete, &QPushButton::clicked, this, &frmPageSetup::cmdDelete_Click);
    connect(chkBorderRounded, &QCheckBox::clicked, this, &frmPageSetup::chkBorderRounded_Click);
    // Every change of the box runs its handling, also one made inside that handling (a click's
    // own state signal is not sent again for a change made while the click is in progress).
    connect(chkLock, &QCheckBox::toggled, this, &frmPageSetup::chkLock_Click);
    // Qt reports only the tab now shown, so the one before it is remembered here. Going from tab 0
    // to tab 1 passes 0 on to tabPageSet_Click.
    connect(tabPageSet, &QTabWidget::currentChanged, this, [this](int now) {
        const int previous = m_nCurrentTab;
        m_nCurrentTab = now;
        tabPageSet_Click(previous);
    });
    // The signal also comes when SetDescText fills the box. The focus test is there so that a text
    // loaded while the focus is elsewhere does not mark the layout as changed.
    connect(txtDesc, &QLineEdit::textChanged, this, [this] {
        if (!g_bPlivant && m_clsLayoutTmp && QApplication::focusWidget() == txtDesc)
            m_clsLayoutTmp->SetLayoutDirty(true);
    });
    // Picks the first tab only once the event loop runs. ShowModal can therefore still set
    // m_nStartTab after Form_Load has started the timer.
    connect(tmrLoad, &QTimer::timeout, this, [this] {
        plainTrace(QStringLiteral("tmrload_timer"));
        if (g_bPlivant || m_nStartTab == 1)
            tabPageSet->setCurrentIndex(1);
        else
            tabPageSet->setCurrentIndex(0);
        m_nStartTab = 0;
        plainTrace(QStringLiteral("tmrload_timer out"));
    });
    connect(tmrUnload, &QTimer::timeout, this, [this] { m_bCtlUnloadPending = false; });
    connect(timerInput, &QTimer::timeout, this, &frmPageSetup::timerInput_Timer);

    // eventFilter gets to see the events of these controls, and of the dialog itself, before they
    // do.
    for (QWidget* w : {static_cast<QWidget*>(this), static_cast<QWidget*>(cmdOk), static_cast<QWidget*>(cmdCancel),
                       static_cast<QWidget*>(txtDesc), static_cast<QWidget*>(cmdNew), static_cast<QWidget*>(cmdSave),
                       static_cast<QWidget*>(cmdDelete), static_cast<QWidget*>(chkBorderRounded),
                       static_cast<QWidget*>(chkLock), static_cast<QWidget*>(fraLayout),
                       static_cast<QWidget*>(picLayoutPreview), static_cast<QWidget*>(pnlStsUnits),
                       static_cast<QWidget*>(fraPrinter), static_cast<QWidget*>(fraPaper),
                       static_cast<QWidget*>(fraOrientation), static_cast<QWidget*>(fraUser),
                       static_cast<QWidget*>(txtUserWidth), static_cast<QWidget*>(txtUserHeight),
                       static_cast<QWidget*>(cmdAuto)})
        w->installEventFilter(this);
    for (QGroupBox* f : fraInput)
        f->installEventFilter(this);
    // The window and its frames follow the pointer over their open face for their hints.
    for (QWidget* w : {static_cast<QWidget*>(this), static_cast<QWidget*>(fraLayout), static_cast<QWidget*>(fraPrinter),
                       static_cast<QWidget*>(fraPaper), static_cast<QWidget*>(fraOrientation),
                       static_cast<QWidget*>(fraUser), static_cast<QWidget*>(picLayoutPreview),
                       static_cast<QWidget*>(pnlStsUnits)})
        w->setMouseTracking(true);
    // Without tracking, Qt sends mouse moves only while a button is held down.
    for (QGroupBox* f : fraInput)
        f->setMouseTracking(true);
}

frmPageSetup::~frmPageSetup()
{
    // A dialog that was never loaded, or has already unloaded, is not the instance and must not
    // clear another one's entry.
    if (g_instance == this)
        g_instance = nullptr;
}

// The number at the end of a text's id is the control's index in its array, so fraInput[2] takes
// the text ending in 2. Keep the two in step when adding a control.
void frmPageSetup::LoadMyResStrings()
{
    lblNWP->clear();
    cmdOk->setText(PtText(PtId::ID_BTN_OK));
    cmdCancel->setText(PtText(PtId::ID_BTN_CANCEL));
    fraView->setTitle(PtText(PtId::ID_frmPageSetup_fraView));
    fraNWP->setTitle(PtText(PtId::ID_frmPageSetup_fraNWP));
    chkBorderRounded->setText(PtText(PtId::ID_frmPageSetup_chkBorderRounded));
    chkLock->setText(PtText(PtId::ID_frmPageSetup_chkLock));
    fraInput[2]->setTitle(PtText(PtId::ID_frmPageSetup_fraInput_2));
    lblInput[5]->setText(PtText(PtId::ID_frmPageSetup_lblInput_5));
    lblInput[4]->setText(PtText(PtId::ID_frmPageSetup_lblInput_4));
    fraInput[3]->setTitle(PtText(PtId::ID_frmPageSetup_fraInput_3));
    lblInput[7]->setText(PtText(PtId::ID_frmPageSetup_lblInput_7));
    lblInput[6]->setText(PtText(PtId::ID_frmPageSetup_lblInput_6));
    fraInput[1]->setTitle(PtText(PtId::ID_frmPageSetup_fraInput_1));
    lblInput[3]->setText(PtText(PtId::ID_frmPageSetup_lblInput_3));
    lblInput[2]->setText(PtText(PtId::ID_frmPageSetup_lblInput_2));
    fraInput[0]->setTitle(PtText(PtId::ID_frmPageSetup_fraInput_0));
    lblInput[0]->setText(PtText(PtId::ID_frmPageSetup_lblInput_0));
    lblInput[1]->setText(PtText(PtId::ID_frmPageSetup_lblInput_1));
    fraLayout->setTitle(PtText(PtId::ID_frmPageSetup_fraLayout));
    cmdSave->setText(PtText(PtId::ID_BTN_SAVE));
    cmdNew->setText(PtText(PtId::ID_BTN_FILE_NEW));
    cmdDelete->setText(PtText(PtId::ID_BTN_DELETE));
    Label11->setText(PtText(PtId::ID_frmPageSetup_Label11));
    Label10->setText(PtText(PtId::ID_frmPageSetup_Label10));
    Label9->setText(PtText(PtId::ID_frmPageSetup_Label9));
    fraUser->setTitle(PtText(PtId::ID_frmPageSetup_fraUser));
    cmdAuto->setText(PtText(PtId::ID_frmPageSetup_cmdAuto));
    lblUserHeight->setText(PtText(PtId::ID_frmPageSetup_lblUserHeight));
    lblUserWidth->setText(PtText(PtId::ID_frmPageSetup_lblUserWidth));
    fraOrientation->setTitle(PtText(PtId::ID_frmPageSetup_fraOrientation));
    optLandscape->setText(PtText(PtId::ID_frmPageSetup_optLandscape));
    optPortrait->setText(PtText(PtId::ID_frmPageSetup_optPortrait));
    fraPaper->setTitle(PtText(PtId::ID_frmPageSetup_fraPaper));
    lblNoPaperInfo->setText(PtText(PtId::ID_frmPageSetup_lblNoPaperInfo));
    lblPaperSize->setText(PtText(PtId::ID_frmPageSetup_lblPaperSize));
    lblPaperSource->setText(PtText(PtId::ID_frmPageSetup_lblPaperSource));
    fraPrinter->setTitle(PtText(PtId::ID_frmPageSetup_fraPrinter));
    cmdSetup->setText(PtText(PtId::ID_BTN_SETUP));
    lblPortHdr->setText(PtText(PtId::ID_frmPageSetup_lblPortHdr));
    Label1->setText(PtText(PtId::ID_frmPageSetup_Label1));
    tabPageSet->setTabText(0, PtText(PtId::ID_frmPageSet_tabPageSet_0));
    tabPageSet->setTabText(1, PtText(PtId::ID_frmPageSet_tabPageSet_1));
    setWindowTitle(PtText(PtId::ID_frmPageSetup_Title));
}

// Call it only from inside a catch block, because it reads the exception being handled. It reports
// and returns, so the caller carries on with its next step.
void frmPageSetup::reportError(const QString& sWhere)
{
    classTrace::Current().SysError(QStringLiteral("frmPageSetup") + sWhere, TraceErr::FromCurrentException());
}

// Fills the dialog from the document. Several steps have their own try block, so that one that
// fails is reported and the rest still load. m_bLoaded is false throughout, which keeps the list
// handlers from asking about unsaved changes while the lists are filled.
void frmPageSetup::Form_Load()
{
    g_instance = this;
    LoadMyResStrings();
    m_bPrinterInited = false;
    m_bLoaded = false;
    m_bCtlUnloadPending = false;
    m_bNewLayoutPending = false;
    CommonForm::SetHelpContext(this, 25);
    setWindowIcon(QApplication::windowIcon());
    const classLabel* label = CurrentDocument::Label();
    const QString labFN = label ? label->LabFN : QString();
    modVeltraneCommon::lc_SetModalDlgTitle(*this);

    // Kept before EnsureCurrentPrinter runs, because that may put another printer in the current
    // reference; cmdOk_Click gives the edits to the one kept here.
    m_docPrinter = CurrentDocument::Current().g_Printer;
    try {
        PrintOneBas::EnsureCurrentPrinter();
    } catch (...) {
        reportError(QStringLiteral("::Form_Load()"));
    }
    classLayout* docLayout = CurrentDocument::Layout();
    // The dialog edits a copy, so Cancel only has to drop it to leave the document's layout as it
    // was.
    m_clsLayoutTmp = std::make_unique<classLayout>();
    if (docLayout)
        m_clsLayoutTmp->CopyThisLayout(*docLayout);
    // The layout calls back into this dialog to fill lists and boxes, so it needs the form before
    // the setup below. Form_Unload takes the form away again.
    m_clsLayoutTmp->SetForm(this);
    try {
        m_clsLayoutTmp->SetUp_classLayout(true);
    } catch (const VbError& e) {
        // The library cannot be read: the lists stay empty, the document's values are shown.
        m_clsLayoutTmp->SetBounds();
        CoreMsgBox::Show(e.Description(), CoreMsgBox::vbExclamation | CoreMsgBox::vbOKOnly, QString());
    }
    // The document's printer is looked up at each call and not held from now on.
    m_clsLayoutTmp->SetPrnClass([] { return classPrinterMDI::PageOf(CurrentDocument::Printer()); });
    try {
        fnInitPrinterName();
    } catch (...) {
        reportError(QStringLiteral("::Form_Load()"));
    }
    m_bPrinterInited = true;
    try {
        m_clsLayoutTmp->InitForm(m_bLoaded, labFN);
    } catch (...) {
        reportError(QStringLiteral("::Form_Load()"));
    }
    // The stock opens with its inputs locked; unticking chkLock opens them and asks first.
    fnLockInputs(true);
    m_clsLayoutTmp->Refresh(true);
    fnInitMarkers();
    plainTrace(QStringLiteral("after markers"));
    // The handlers of New, Save and Delete test the same flag and return, so the stock cannot be
    // changed through them either.
    if (g_bPlivant)
        for (QWidget* w : {static_cast<QWidget*>(chkLock), static_cast<QWidget*>(cmdNew),
                           static_cast<QWidget*>(cmdSave), static_cast<QWidget*>(cmdDelete),
                           static_cast<QWidget*>(cboFamily), static_cast<QWidget*>(cboType),
                           static_cast<QWidget*>(txtDesc)})
            w->setEnabled(false);
    m_bPageSizeInit = false;
    tmrLoad->setInterval(50);
    tmrLoad->start();
    // From here on a choice in the lists is treated as the user's: it asks about unsaved changes
    // and locks the inputs again.
    m_bLoaded = true;
    if (g_bEditMode) {
        cboPrinterName->setEnabled(false);
        cmdSetup->setEnabled(false);
    }
    // The saved position, or centred when there is none.
    setFixedSize(sizeHint().expandedTo(QSize(566, 384)));
    // Positions are stored in twips, 15 to a pixel: left 3000 and top 1500 move the window to 200,
    // 100. Both being zero counts as nothing saved. The size is fixed just before because centring
    // needs the final width and height.
    if (IDialogPlaces* places = DialogPlaces::Current(); places && (places->GetLAYLeft() != 0 || places->GetLAYTop() != 0)) {
        move(places->GetLAYLeft() / 15, places->GetLAYTop() / 15);
    } else if (QScreen* screen = QGuiApplication::primaryScreen()) {
        const QRect r = screen->availableGeometry();
        move(r.center() - QPoint(width() / 2, height() / 2));
    }
}

// Runs on every way out, by OK, Cancel or the close box, and before the dialog closes. Afterwards
// m_clsLayoutTmp is null, which is why many handlers test it first.
void frmPageSetup::Form_Unload()
{
    trace(QStringLiteral("::Unload"));
    // The timers stop first, so none of them fires after the layout copy is gone.
    timerInput->stop();
    tmrLoad->stop();
    tmrUnload->stop();
    if (classLayout* doc = CurrentDocument::Layout())
        doc->SetPrnClass({});
    // Stores the position in twips, as Form_Load reads it, also when the user cancels.
    if (IDialogPlaces* places = DialogPlaces::Current()) {
        places->SetLAYTop(CommonForm::ShortTwipsY(y()));
        places->SetLAYLeft(CommonForm::ShortTwipsX(x()));
    }
    // The copy lets go of the form before it is destroyed, so it cannot call back into a dialog
    // that is closing.
    if (m_clsLayoutTmp)
        m_clsLayoutTmp->SetForm(nullptr);
    m_clsLayoutTmp.reset();
    trace(QStringLiteral("::m_clsLayoutTmp = Nothing"));
    g_instance = nullptr;
    trace(QStringLiteral("::frmPageSetup = Nothing"));
}

void frmPageSetup::ShowModal(QWidget* parent, bool bPrinterPage)
{
    frmPageSetup dlg(parent);
    {
        // The inner block ends the wait cursor before exec; otherwise it would stay for as long as
        // the dialog is open.
        Hourglass wait;
        dlg.Form_Load();
    }
    // Not too late here: tmrLoad, which reads the value, cannot fire until exec runs the event
    // loop.
    if (bPrinterPage)
        dlg.m_nStartTab = 1;
    dlg.exec();
}

// ---- IPageSetupForm: the stock lists and flags ----

void frmPageSetup::ListClear(List list)
{
    // Any list other than Family means the type list, here and in the methods below.
    QComboBox* c = list == List::Family ? cboFamily : cboType;
    // Clearing changes the current index, and without the blocker that could run the Click
    // handling for a list still being rebuilt.
    const QSignalBlocker block(c);
    c->clear();
}

void frmPageSetup::ListAdd(List list, const QString& text)
{
    QComboBox* c = list == List::Family ? cboFamily : cboType;
    // Qt may make the first entry of an empty list current, which would otherwise count as a
    // choice. Only ListSelect is meant to start the Click handling.
    const QSignalBlocker block(c);
    c->addItem(text);
    // The box grows to show its longest entry whole (it never shrinks while the dialog is open).
    const int need = c->fontMetrics().horizontalAdvance(text) + 2 * c->fontMetrics().averageCharWidth();
    const int per = std::max(1, c->fontMetrics().horizontalAdvance(QLatin1Char('x')));
    // Rounds up to whole widths of an x: a text of 130 pixels with an average character of 6 needs
    // 142, and at 7 pixels an x that is (142 + 6) / 7 = 21 characters. The lower limit of 1 on the
    // width avoids a division by zero.
    const int length = std::max(c->minimumContentsLength(), (need + per - 1) / per);
    if (length == c->minimumContentsLength())
        return;
    c->setMinimumContentsLength(length);
    // Once the dialog has its size, it widens with the box (the lists fill after it shows).
    if (m_bLoaded)
        setFixedSize(sizeHint().expandedTo(size()));
}

int frmPageSetup::ListCount(List list) const { return (list == List::Family ? cboFamily : cboType)->count(); }

QString frmPageSetup::ListItem(List list, int index) const
{
    return (list == List::Family ? cboFamily : cboType)->itemText(index);
}

int frmPageSetup::ListIndex(List list) const { return (list == List::Family ? cboFamily : cboType)->currentIndex(); }

void frmPageSetup::ListSelect(List list, int index)
{
    QComboBox* c = list == List::Family ? cboFamily : cboType;
    // A new index sends a signal that runs the Click handling, while the index already current
    // sends none, so the handler is then called directly. That matters after ListAdd, when entry 0
    // may already be current and is then selected.
    if (c->currentIndex() != index) {
        c->setCurrentIndex(index);   // runs the list's Click handling
        return;
    }
    if (list == List::Family)
        cboFamily_Click();
    else
        cboType_Click();
}

QString frmPageSetup::DescText() const { return txtDesc->text(); }
void frmPageSetup::SetDescText(const QString& text) { txtDesc->setText(text); }
int frmPageSetup::RoundedValue() const { return chkBorderRounded->isChecked() ? 1 : 0; }
// setChecked does not send clicked, the signal this box is connected to, so showing a loaded value
// does not mark the layout as changed. Any value but 1 clears the box.
void frmPageSetup::SetRoundedValue(int value) { chkBorderRounded->setChecked(value == 1); }
void frmPageSetup::SetSaveEnabled(bool enabled) { cmdSave->setEnabled(enabled); }
int frmPageSetup::LockValue() const { return chkLock->isChecked() ? 1 : 0; }
// This box is connected to toggled, so a change made here runs chkLock_Click just as the user's
// click does; setting the value it already has does nothing.
void frmPageSetup::SetLockValue(int value) { chkLock->setChecked(value == 1); }
void frmPageSetup::SetUnitsCaption(const QString& caption) { pnlStsUnits->setText(caption); }

void frmPageSetup::fnShowStatus(const QString& sText) { pnlStsMsg->setText(u' ' + sText); }

// ---- the stock section ----

void frmPageSetup::applyStockChoice(bool bFamily)
{
    // The save question about the stock being left; false when the user cancelled.
    QComboBox* list = bFamily ? cboFamily : cboType;
    // 2 means save and 4 means cancel; after any other answer the new choice goes ahead without
    // saving.
    const int16_t a = fnAskSaveLayout();
    if (a == 2) {
        // The list already shows the new choice, so the family and type being left are put back
        // into the layout before the save. Otherwise the edits would be stored under the stock
        // just picked.
        m_clsLayoutTmp->StoreDetails();
        m_clsLayoutTmp->SetFamily(m_sLastFamily);
        const classTypeDesc* td = m_clsLayoutTmp->TypeList().Find(m_sLastType);
        // If the old type is no longer in the list, its remembered text is used as it is.
        m_clsLayoutTmp->SetType(td ? td->sType() : m_sLastType);
        m_clsLayoutTmp->SaveLayout();
    } else if (a == 4) {
        // Puts the list back to the stock being left, with signals blocked so that this does not
        // come back as another choice.
        const QSignalBlocker block(list);
        list->setCurrentIndex(list->findText(bFamily ? m_sLastFamily : m_sLastType, Qt::MatchExactly));
        // A cancel travels as an int, which both callers catch separately and answer by returning
        // before anything is loaded. An error from the save has another type and goes to their
        // outer catch, which reports it.
        throw 0;
    }
}

void frmPageSetup::cboFamily_Click()
{
    // The flag stops the handler from entering itself when the code below changes the lists.
    if (m_bInFamilyClick || !m_clsLayoutTmp)
        return;
    // Picking the same family again does nothing, except while lock changes are not allowed, when
    // its types are loaded again.
    if (cboFamily->currentText() == m_sLastFamily && m_clsLayoutTmp->IsLockChangeAllowed())
        return;
    m_bInFamilyClick = true;
    try {
        // While the dialog is loading there is no earlier stock whose changes could be lost, so
        // nothing is asked.
        if (m_bLoaded && !g_bPlivant) {
            try {
                applyStockChoice(true);
            } catch (int) {
                m_bInFamilyClick = false;
                return;
            }
        }
        if (m_bLoaded)
            m_clsLayoutTmp->LockEdits(true);
        const int16_t n = m_clsLayoutTmp->GetTypes(m_clsLayoutTmp->GetType());
        // While loading, or when lock changes are not allowed, the layout's own type is kept: n =
        // 3 selects entry 3, and a negative n falls back to 0. When the user picks a family, its
        // first type is taken whatever n is.
        const int pos = (!m_bLoaded || !m_clsLayoutTmp->IsLockChangeAllowed()) ? (n > 0 ? n : 0) : 0;
        // Another family's first type is loaded even when its text equals the type left.
        m_sLastType.clear();
        // Runs cboType_Click, which loads the values. It sees m_bInFamilyClick set and does not
        // ask the save question a second time.
        if (cboType->count() > 0)
            ListSelect(List::Type, pos);
        cboType->setEnabled(!g_bPlivant);
    } catch (...) {
        reportError(QStringLiteral("::cboFamily_Click()"));
    }
    // Recorded only now, because applyStockChoice needs the name of the family being left.
    m_sLastFamily = cboFamily->currentText();
    m_clsLayoutTmp->SetLayoutDirty(false);
    m_bInFamilyClick = false;
}

void frmPageSetup::cboType_Click()
{
    // Comparing with the last type avoids loading the same values twice; cboFamily_Click empties
    // that text when it wants a load in any case.
    if (!m_clsLayoutTmp || cboType->currentText() == m_sLastType || m_bInTypeClick)
        return;
    m_bInTypeClick = true;
    try {
        if (m_bLoaded && !g_bPlivant && !m_bInFamilyClick) {
            try {
                applyStockChoice(false);
            } catch (int) {
                m_bInTypeClick = false;
                return;
            }
        }
        if (m_bLoaded)
            m_clsLayoutTmp->LockEdits(true);
        {
            Hourglass wait;
            // Up only while GetDetails fills the form.
            m_bValuesLoading = true;
            try {
                m_clsLayoutTmp->GetDetails();
            } catch (const VbError& e) {
                // Lowered before the message is shown, since the message box runs its own event
                // loop and handlers could otherwise find the flag still up.
                m_bValuesLoading = false;
                CoreMsgBox::Show(e.Description(), CoreMsgBox::vbExclamation | CoreMsgBox::vbOKOnly, QString());
            }
            m_bValuesLoading = false;
        }
        m_sLastType = cboType->currentText();
        m_clsLayoutTmp->SetLayoutDirty(false);
        // With one label to a page and paper size 256, the size whose width and height the user
        // enters, the page is sized automatically as if cmdAuto had been clicked.
        if (m_values.nAcross == 1 && m_values.nDown == 1 && m_clsPrinterTmp && m_clsPrinterTmp->nPaperSize() == 256) {
            trace(QStringLiteral("::cboType_Click - autosizing"));
            cmdAuto_Click();
        }
    } catch (...) {
        reportError(QStringLiteral("::cboType_Click()"));
    }
    m_bInTypeClick = false;
}

void frmPageSetup::cmdNew_Click()
{
    if (g_bPlivant)
        return;
    // Marks the time NewLayout runs, with its dialog; a VbError is shown and the flag still goes
    // down afterwards.
    m_bNewLayoutPending = true;
    try {
        m_clsLayoutTmp->NewLayout();
    } catch (const VbError& e) {
        CoreMsgBox::Show(e.Description(), CoreMsgBox::vbExclamation | CoreMsgBox::vbOKOnly, QString());
    }
    m_bNewLayoutPending = false;
}

void frmPageSetup::cmdSave_Click()
{
    if (g_bPlivant)
        return;
    Hourglass wait;
    try {
        // Takes the values from the form into the layout first, or the save would miss the latest
        // edits.
        m_clsLayoutTmp->StoreDetails();
        m_clsLayoutTmp->SaveLayout();
    } catch (const VbError& e) {
        CoreMsgBox::Show(e.Description(), CoreMsgBox::vbExclamation | CoreMsgBox::vbOKOnly, QString());
    }
}

void frmPageSetup::cmdDelete_Click()
{
    if (g_bPlivant)
        return;
    Hourglass wait;
    try {
        m_clsLayoutTmp->Delete();
    } catch (const VbError& e) {
        CoreMsgBox::Show(e.Description(), CoreMsgBox::vbExclamation | CoreMsgBox::vbOKOnly, QString());
    }
}

void frmPageSetup::chkBorderRounded_Click()
{
    // Changes made while Form_Load is filling the form do not count as edits.
    if (g_bPlivant || !m_bLoaded || !m_clsLayoutTmp)
        return;
    m_clsLayoutTmp->SetLayoutDirty(true);
    m_clsLayoutTmp->RefreshView(*this, false);
}

void frmPageSetup::chkLock_Click()
{
    // toggled can also arrive when no layout copy exists, before loading or after unloading.
    if (!m_clsLayoutTmp)
        return;
    Hourglass wait;
    if (chkLock->isChecked()) {
        fnLockInputs(true);
    } else if (!g_bPlivant) {
        fnLockInputs(false);
        // Lets the unlocked inputs be painted before the question covers the dialog.
        QCoreApplication::processEvents();
        // Yes starts a new layout instead of changing this one, Cancel locks the inputs again, and
        // any other answer leaves them open for editing.
        const int16_t a = fnAskUnlock();
        if (a == CoreMsgBox::vbYes) {
            cmdNew_Click();
        } else if (a == CoreMsgBox::vbCancel) {
            // If this ticks the box again, toggled runs the handler a second time, and that run
            // does the steps below; so this one returns.
            m_clsLayoutTmp->LockEdits(true);
            return;
        }
    }
    EnableSpacingInputs();
    fnHideMarkersUpDown();
    fnHideMarkersLeftRight();
}

void frmPageSetup::tabPageSet_Click(int PreviousTab)
{
    // Only leaving the first tab matters: its values are stored in the layout copy then, so that
    // they are up to date while the printer tab is shown.
    if (PreviousTab != 0 || !m_clsLayoutTmp)
        return;
    EnableSpacingInputs();
    fnHideMarkersUpDown();
    fnHideMarkersLeftRight();
    m_clsLayoutTmp->StoreDetails();
    if (!m_bPrinterInited) {
        // Lowered while the printer list is filled, so that handlers take the changes for loading
        // and not for the user's choices.
        m_bLoaded = false;
        fnInitPrinterName();
        m_bLoaded = true;
        m_bPrinterInited = true;
    } else if (cboPrinterName->isEnabled()) {
        cboPrinterName->setFocus();
    }
}

// ---- OK, Cancel, close ----

void frmPageSetup::cmdOk_Click()
{
    Hourglass wait;
    trace(QStringLiteral("::OK"));
    // Every check first; the layout and the printer are applied together.
    QString sMsg;
    QWidget* focus = nullptr;
    // The checks run one after another and each can replace the message before it, so the last one
    // that fails is the one shown.
    if (m_bPrinterInited) {
        try {
            if (cboPrinterName->currentIndex() < 0)
                sMsg = PtText(PtId::ID_FRM_PAGESET_ERR_NO_PRINTER_SELECTED);
            // Having nothing selected is an error only if the printer offers the setting and the
            // list has entries: five sizes with index -1 are refused, while an empty list passes.
            if (m_clsPrinterTmp && m_clsPrinterTmp->bPOSize() && cboPaperSize->currentIndex() < 0 &&
                cboPaperSize->count() > 0)
                sMsg = PtText(PtId::ID_FRM_PAGESET_ERR_NO_PAPER_SIZE_SELECTED);
            if (m_clsPrinterTmp && m_clsPrinterTmp->bPOSource() && cboPaperSource->currentIndex() < 0 &&
                cboPaperSource->count() > 0)
                sMsg = PtText(PtId::ID_FRM_PAGESET_ERR_NO_PAPER_SOURCE_SELECTED);
            // Only the entry with data 256 uses the typed width and height, and they are not
            // checked when the size is automatic.
            if (cboPaperSize->currentIndex() >= 0 && cboPaperSize->currentData().toInt() == 256 && !fnIsUserAuto()) {
                int nBad = 0;
                const QString sSize = PaperLists::UserSizeError(txtUserWidth->text(), txtUserHeight->text(), nBad);
                if (!sSize.isEmpty()) {
                    sMsg = sSize;
                    // nBad is 1 for the width and 2 for the height; a hidden box cannot take the
                    // focus, so then it stays where it is.
                    focus = nBad == 1 && txtUserWidth->isVisible() ? txtUserWidth
                            : nBad == 2 && txtUserHeight->isVisible() ? txtUserHeight
                                                                       : nullptr;
                }
            }
        } catch (...) {
            reportError(QStringLiteral("::cmdOK_Click()"));
            // A check that throws also blocks OK, instead of letting settings through that could
            // not be tested.
            sMsg = PtText(PtId::ID_FRM_PAGESET_ERR_NO_PRINTER_SELECTED);
        }
    }
    if (!sMsg.isEmpty()) {
        // Set before the message, so that the user is back in the wrong box once it closes.
        if (focus)
            focus->setFocus();
        CoreMsgBox::Show(sMsg, CoreMsgBox::vbCritical | CoreMsgBox::vbOKOnly, QString());
        return;
    }
    // Comes before the printer is touched: if it returns false, the dialog stays open and the
    // document's printer is unchanged.
    if (!g_bPlivant && !fnMakeChangesPermanent())
        return;
    bool bPrinterChanged = false;
    if (m_bPrinterInited && m_clsPrinterTmp) {
        // The edits belong to the document's own printer, also when the current printer
        // reference stood in for a missing one.
        if (classPrinterMDI* doc = m_docPrinter ? m_docPrinter.get() : CurrentDocument::Printer()) {
            // Compared before TakeEdited, which hands the edited settings to the document's
            // printer; afterwards the difference could no longer be seen.
            bPrinterChanged = m_clsPrinterTmp->sPrinterName() != doc->sPrinterName();
            doc->TakeEdited(*m_clsPrinterTmp);
            // If another printer stood in, the document's own becomes the current one again. The
            // set is copied and put back with only the printer replaced.
            if (m_docPrinter && CurrentDocument::Printer() != doc) {
                DocumentObjects set = CurrentDocument::Current();
                set.g_Printer = m_docPrinter;
                CurrentDocument::PointAt(set);
            }
        }
    }
    // Announced only now, when the document already has its new printer.
    if (bPrinterChanged) {
        trace(QStringLiteral("::OK - printer changed"));
        modVeltraneCommon::lc_StsPrinter();
        if (IPrintServices* s = PrintServices::Current())
            s->PrinterChanged();
    }
    m_clsPrinterTmp.reset();
    // Set before closing, so that a close event arriving from here on is accepted without the save
    // question and without unloading twice.
    m_bClosing = true;
    Form_Unload();
    accept();
}

// Drops the edited printer and the layout copy without asking about unsaved changes; the question
// belongs to the close box and to a change of stock.
void frmPageSetup::cmdCancel_Click()
{
    Hourglass wait;
    plainTrace(QStringLiteral("cmdCancel_Click::Cancel"));
    m_clsPrinterTmp.reset();
    m_bClosing = true;
    Form_Unload();
    // The qualified name runs QDialog's own reject, whatever override the class may have.
    QDialog::reject();
    plainTrace(QStringLiteral("cmdCancel_Click::Cancel out"));
}

void frmPageSetup::closeEvent(QCloseEvent* event)
{
    // Either OK or Cancel has already unloaded the dialog, or the stock cannot be edited and there
    // is nothing to ask. In the second case the unloading still has to be done here.
    if (m_bClosing || g_bPlivant) {
        if (!m_bClosing) {
            m_bClosing = true;
            Form_Unload();
        }
        event->accept();
        return;
    }
    trace(QStringLiteral("::QueryUnLoad"));
    // The answers are those used in applyStockChoice: 2 saves, 4 keeps the dialog open, and
    // anything else closes it without saving.
    const int16_t a = fnAskSaveLayout();
    if (a == 4) {
        event->ignore();
        return;
    }
    if (a == 2) {
        // A failed save keeps the dialog open, so the edits are not lost with it.
        try {
            m_clsLayoutTmp->StoreDetails();
            m_clsLayoutTmp->SaveLayout();
        } catch (const VbError& e) {
            CoreMsgBox::Show(e.Description(), CoreMsgBox::vbExclamation | CoreMsgBox::vbOKOnly, QString());
            event->ignore();
            return;
        }
        // After the save the layout still has to be accepted for the document; a refusal also
        // keeps the dialog open.
        if (!fnMakeChangesPermanent()) {
            event->ignore();
            return;
        }
    }
    m_bClosing = true;
    // Reached only when nothing has held the dialog open, since unloading destroys the layout copy
    // that the steps above need.
    Form_Unload();
    event->accept();
}
