/*
 * Shows the modal window in which the operator enters prompt values and drives a print job. The
 * static entry builds the window around a PromptJob, shrinks the main window, runs a modal loop
 * and returns the job's status. Control events go through guarded to the job, and the job answers
 * through the IPromptView methods, which repaint lists, buttons, copies, progress and the sample
 * sheet. The job starts from a timer, not in the constructor, and every close passes through
 * closeEvent, which may refuse it. A flag separates list selections made by code from those made
 * by the operator.
 */
#include "print/ui/frmPrompt.h"

#include "core/AppInfo.h"
#include "core/FileDialogs.h"
#include "core/ProgramObjects.h"
#include "core/Globals2.h"
#include "core/classTrace.h"
#include "core/mod_Chars.h"
#include "core/ui/CommonForm.h"
#include "core/ui/DialogPlacesService.h"
#include "model/classAtom.h"
#include "model/classAtomCol.h"
#include "platform/DialogService.h"
#include "platform/ScreenMetrics.h"
#include "platform/VbColor.h"
#include "print/classLayout.h"
#include "print/modVeltraneCommon_sts.h"
#include "print/ui/PrintWindows.h"
#include "text/PtText.h"

#include <QApplication>
#include <QMainWindow>
#include <QPointer>
#include <QScopeGuard>
#include <QCloseEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QScrollBar>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>

namespace {
const QString kForm = QStringLiteral("frmPrompt");
// The static lives inside the function, so it is null until a constructor sets it. A QPointer also
// turns null by itself when the window is destroyed.
QPointer<frmPrompt>& instance()
{
    static QPointer<frmPrompt> p;
    return p;
}

// Names the object and hands the same pointer back, so that creating, naming and storing a control
// fit in one expression. The name is read as Latin-1.
template <class W>
W* named(W* w, const char* name)
{
    w->setObjectName(QString::fromLatin1(name));
    return w;
}

// Layout sizes are kept in twips at a fixed 15 to the pixel, with the remainder dropped: 4830
// gives 322 pixels and 3075 gives 205.
int twips(int t) { return t / 15; }
}

frmPrompt* frmPrompt::Instance() { return instance(); }
// Runs one event procedure under a trace name built from the form and the procedure, such as
// "frmPrompt::cmdOK_Click()". The callable runs within this call, so lambdas may capture locals by
// reference, as closeEvent does.
void frmPrompt::guarded(const char* sProc, const std::function<void()>& f)
{
    classTrace::Guarded(kForm + QStringLiteral("::") + QString::fromLatin1(sProc) + QStringLiteral("()"), f);
}

// Builds all controls without texts, connects them, and only then fills in texts, loads the job
// and places the window. The records pointer is only borrowed by the job; it may be null when no
// object needs a data source.
frmPrompt::frmPrompt(classAtomCol& bucket, IPrintJob& job, IPromptRecords* records, QWidget* parent)
    : QDialog(parent), m_job(bucket, job, records)
{
    setObjectName(kForm);
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
    setProperty("HelpContextID", 50);
    auto* top = new QVBoxLayout(this);
    top->setContentsMargins(0, 0, 0, 0);
    top->setSpacing(0);

    menuBar = named(new QMenuBar(this), "menuBar");
    mnuFile = named(menuBar->addMenu(QString()), "mnuFile");
    mnuPrintNow = named(mnuFile->addAction(QString()), "mnuPrintNow");
    mnuPrintNow->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_P));
    mnuSep00 = named(mnuFile->addSeparator(), "mnuSep00");
    mnuExitPrintJob = named(mnuFile->addAction(QString()), "mnuExitPrintJob");
    mnuOptions = named(menuBar->addMenu(QString()), "mnuOptions");
    mnuShowObjects = named(mnuOptions->addAction(QString()), "mnuShowObjects");
    mnuShowObjects->setCheckable(true);
    mnuDebug00 = named(menuBar->addMenu(QString()), "mnuDebug00");
    // Only the menu's entry in the bar is hidden; the menu itself exists, so LoadMyResStrings can
    // give it a title like the others.
    mnuDebug00->menuAction()->setVisible(false);
    mnuHelp = named(menuBar->addAction(QString()), "mnuHelp");
    top->setMenuBar(menuBar);

    auto* body = new QHBoxLayout;
    body->setContentsMargins(3, 3, 3, 3);
    pnlLeft = named(new QFrame(this), "pnlLeft");
    pnlLeft->setFixedWidth(twips(4830));
    auto* left = new QVBoxLayout(pnlLeft);
    left->setContentsMargins(0, 0, 0, 0);
    SSFrame1 = named(new QGroupBox(pnlLeft), "SSFrame1");
    auto* entry = new QVBoxLayout(SSFrame1);
    lblPrompt = named(new QLabel(SSFrame1), "lblPrompt");
    lblPrompt->setWordWrap(true);
    lblPrompt->setMinimumHeight(twips(1020));
    lblPrompt->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    entry->addWidget(lblPrompt);
    auto* valueRow = new QHBoxLayout;
    txtPrompt = named(new QLineEdit(SSFrame1), "txtPrompt");
    cmdBrowse = named(new QPushButton(SSFrame1), "cmdBrowse");
    // Without this the button would become the dialog's default as soon as it took the focus, and
    // Enter would browse again instead of moving the job on.
    cmdBrowse->setAutoDefault(false);
    valueRow->addWidget(txtPrompt, 1);
    valueRow->addWidget(cmdBrowse);
    entry->addLayout(valueRow);
    lblInstruct = named(new QLabel(SSFrame1), "lblInstruct");
    lblInstruct->setAlignment(Qt::AlignCenter);
    lblInstruct->setWordWrap(true);
    lblInstruct->setMinimumHeight(twips(435));
    entry->addWidget(lblInstruct);
    auto* buttons = new QHBoxLayout;
    cmdPrevious = named(new QPushButton(SSFrame1), "cmdPrevious");
    cmdOK = named(new QPushButton(SSFrame1), "cmdOK");
    cmdNext = named(new QPushButton(SSFrame1), "cmdNext");
    cmdPrint = named(new QPushButton(SSFrame1), "cmdPrint");
    for (QPushButton* b : {cmdPrevious, cmdOK, cmdNext, cmdPrint})
        buttons->addWidget(b);
    entry->addLayout(buttons);
    auto* copiesRow = new QHBoxLayout;
    txtMake = named(new QLineEdit(QStringLiteral("1"), SSFrame1), "txtMake");
    txtMake->setFixedWidth(twips(465));
    lblOf = named(new QLabel(SSFrame1), "lblOf");
    copiesRow->addWidget(txtMake);
    copiesRow->addWidget(lblOf, 1);
    entry->addLayout(copiesRow);
    left->addWidget(SSFrame1);

    Frame1 = named(new QGroupBox(pnlLeft), "Frame1");
    auto* stats = new QGridLayout(Frame1);
    Label1 = named(new QLabel(Frame1), "Label1");
    lblCurrentNofM = named(new QLabel(Frame1), "lblCurrentNofM");
    Label2 = named(new QLabel(Frame1), "Label2");
    lblPSetup = named(new QLabel(Frame1), "lblPSetup");
    lblPSetup->setWordWrap(true);
    picSample = named(new QLabel(Frame1), "picSample");
    picSample->setFixedSize(twips(915), twips(915));
    stats->addWidget(Label1, 0, 0);
    stats->addWidget(lblCurrentNofM, 1, 0);
    stats->addWidget(Label2, 2, 0);
    stats->addWidget(lblPSetup, 3, 0);
    stats->addWidget(picSample, 0, 1, 4, 1, Qt::AlignTop);
    left->addWidget(Frame1);
    body->addWidget(pnlLeft);

    pnlObjects = named(new QFrame(this), "pnlObjects");
    pnlObjects->setFixedWidth(twips(3075));
    auto* right = new QVBoxLayout(pnlObjects);
    right->setContentsMargins(0, 0, 0, 0);
    Frame2 = named(new QGroupBox(pnlObjects), "Frame2");
    auto* f2 = new QVBoxLayout(Frame2);
    lblAtomNum = named(new QLabel(Frame2), "lblAtomNum");
    lstPObjects = named(new QListWidget(Frame2), "lstPObjects");
    f2->addWidget(lblAtomNum);
    f2->addWidget(lstPObjects);
    fraNonP = named(new QGroupBox(pnlObjects), "fraNonP");
    auto* fn = new QVBoxLayout(fraNonP);
    lstNon = named(new QListWidget(fraNonP), "lstNon");
    // Sorting is possible here because no code maps a row of this list back to an object. The list
    // lstPObjects must stay in job order, since ShowPromptObject uses the object's index as the
    // row.
    lstNon->setSortingEnabled(true);
    fn->addWidget(lstNon);
    right->addWidget(Frame2);
    right->addWidget(fraNonP);
    body->addWidget(pnlObjects);
    top->addLayout(body, 1);

    pnlStatus = named(new QFrame(this), "pnlStatus");
    pnlStatus->setFrameShape(QFrame::StyledPanel);
    auto* status = new QHBoxLayout(pnlStatus);
    status->setContentsMargins(3, 3, 3, 3);
    pnlProg2 = named(new QLabel(pnlStatus), "pnlProg2");
    pnlProgress = named(new QProgressBar(pnlStatus), "pnlProgress");
    pnlProgress->setRange(0, 100);
    pnlProgress->setTextVisible(false);
    pnlEDS = named(new QLabel(pnlStatus), "pnlEDS");
    status->addWidget(pnlProg2, 3);
    status->addWidget(pnlProgress, 2);
    status->addWidget(pnlEDS, 4);
    top->addWidget(pnlStatus);

    // Fires once, 100 ms after the constructor starts it. The timeout needs an event loop, so the
    // job starts inside exec, when the window is already on screen.
    tmrLoad = named(new QTimer(this), "tmrLoad");
    tmrLoad->setSingleShot(true);
    tmrLoad->setInterval(100);

    connect(tmrLoad, &QTimer::timeout, this, [this] { guarded("tmrLoad_Timer", [this] { tmrLoad_Timer(); }); });
    connect(cmdNext, &QPushButton::clicked, this, [this] { guarded("cmdNext_Click", [this] { m_job.Next(); }); });
    connect(cmdPrevious, &QPushButton::clicked, this,
            [this] { guarded("cmdPrevious_Click", [this] { m_job.Previous(); }); });
    connect(cmdOK, &QPushButton::clicked, this, [this] { guarded("cmdOK_Click", [this] { cmdOK_Click(); }); });
    connect(cmdPrint, &QPushButton::clicked, this, [this] { guarded("cmdPrint_Click", [this] { cmdPrint_Click(); }); });
    connect(mnuPrintNow, &QAction::triggered, this,
            [this] { guarded("mnuPrintNow_Click", [this] { mnuPrintNow_Click(); }); });
    connect(mnuExitPrintJob, &QAction::triggered, this, [this] { close(); });
    connect(mnuShowObjects, &QAction::triggered, this,
            [this] { guarded("mnuShowObjects_Click", [this] { mnuShowObjects_Click(); }); });
    connect(mnuHelp, &QAction::triggered, this,
            [this] { guarded("mnuHelp_Click", [] { Globals2::ShowHelpDlg(QStringLiteral("Prompt at Print Time")); }); });
    connect(cmdBrowse, &QPushButton::clicked, this, [this] { guarded("cmdBrowse_Click", [this] { cmdBrowse_Click(); }); });
    // Row -1 means that no row is current, as after the list is cleared. The flag is false at
    // first and while code changes the list, so only the operator's own selection reaches the job,
    // as the index stored in the item.
    connect(lstPObjects, &QListWidget::currentRowChanged, this, [this](int row) {
        if (m_bListClickOn && row >= 0)
            guarded("lstPObjects_Click", [this, row] { m_job.ListClick(lstPObjects->item(row)->data(Qt::UserRole).toInt()); });
    });
    // This signal also comes when code sets the text, which is why ShowCopies blocks it. Typed
    // text is passed on as it stands, even when empty, with -1 as the number.
    connect(txtMake, &QLineEdit::textChanged, this,
            [this](const QString& t) { guarded("txtMake_Change", [this, t] { m_job.SetCopies(-1, t); }); });
    // The filter supplies what QLineEdit has no signals for: selecting the text on entry, and
    // replacing an empty copies field on exit.
    txtMake->installEventFilter(this);
    txtPrompt->installEventFilter(this);

    // ---- loading ----
    LoadMyResStrings();
    // With a single row of labels the sample becomes a flat strip: 61 pixels high divided by 4
    // gives 15. Without a layout it stays square.
    if (classLayout* layout = CurrentDocument::Layout(); layout && layout->GetNumDown() == 1)
        picSample->setFixedHeight(picSample->height() / 4);
    PrintWindows::TakeMainIcon(this);
    pnlProg2->clear();
    pnlProgress->setValue(0);
    const IDialogPlaces* places = DialogPlaces::Current();
    // When no place service is present, the object lists are shown.
    const bool showAll = !places || places->IsPromptScreenShowAll();
    // The view is set before Load, so the job knows its window by the time it loads.
    m_job.SetView(this);
    m_job.Load();
    QString caption = PtText("ID_frmPrompt_Title");
    if (m_job.IsEDS())
        caption += u' ' + PtText("ID_FRM_PROMPT_AND_EDS");
    setWindowTitle(modVeltraneCommon::ModalDlgTitle(caption));
    pnlObjects->setVisible(showAll);
    mnuShowObjects->setChecked(showAll);
    // The buttons stay off until the job has them set through ShowButtons, which applies its state
    // for each one.
    for (QPushButton* b : {cmdPrevious, cmdOK, cmdNext, cmdPrint})
        b->setEnabled(false);
    // The width is taken from the check mark of mnuShowObjects, so this must follow the setChecked
    // call above.
    FitWidthToPanels();
    // Two zeros count as no stored position, and the window is then left where Qt puts it.
    // Otherwise twips become pixels: 3000 gives 200.
    if (places && (places->GetPFKLeft() != 0 || places->GetPFKTop() != 0)) {
        QPoint p(places->GetPFKLeft() / 15, places->GetPFKTop() / 15);
        if (QScreen* s = QApplication::primaryScreen())
            p = QPoint(std::clamp(p.x(), 0, std::max(0, s->availableGeometry().width() - 100)),
                       std::clamp(p.y(), 0, std::max(0, s->availableGeometry().height() - 100)));
        move(p);
    }
    instance() = this;
    tmrLoad->start();
}

// Clears the shared pointer only if it still names this window, so a window created later is not
// forgotten. Doing it here also means that Instance no longer returns this window while its
// members are being destroyed.
frmPrompt::~frmPrompt()
{
    if (instance() == this)
        instance() = nullptr;
}

// Needs every control to exist already, so the constructor calls it after building them. The four
// labels cleared at the end get their text from the job later.
void frmPrompt::LoadMyResStrings()
{
    SSFrame1->setTitle(PtText("ID_frmPrompt_InputFrameCaption") + mod_Chars::LocalizedColon());
    lblOf->setText(PtText("ID_frmPrompt_lblOf"));
    Frame1->setTitle(PtText("ID_frmPrompt_Frame1"));
    Label2->setText(PtText("ID_frmPrompt_Label2"));
    Label1->setText(PtText("ID_frmPrompt_Label1"));
    cmdBrowse->setText(PtText("ID_BTN_BROWSE"));
    cmdPrevious->setText(PtText("ID_frmPrompt_cmdPrevious"));
    cmdOK->setText(PtText("ID_BTN_OK"));
    cmdNext->setText(PtText("ID_frmPrompt_cmdNext"));
    cmdPrint->setText(PtText("ID_frmPrompt_cmdPrint"));
    fraNonP->setTitle(PtText("ID_frmPrompt_fraNonP"));
    Frame2->setTitle(PtText("ID_frmPrompt_Frame2"));
    lblAtomNum->setText(PtText("ID_frmPrompt_lblAtomNum"));
    mnuFile->setTitle(PtText("ID_MENU_FILE"));
    mnuPrintNow->setText(PtText("ID_frmPrompt_mnuPrintNow"));
    mnuExitPrintJob->setText(PtText("ID_frmPrompt_mnuExitPrintJob"));
    mnuOptions->setTitle(PtText("ID_frmPrompt_mnuOptions"));
    mnuShowObjects->setText(PtText("ID_frmPrompt_mnuShowObjects"));
    mnuDebug00->setTitle(PtText("ID_frmPrompt_mnuDebug00"));
    mnuHelp->setText(PtText("ID_MENU_HELP"));
    for (QLabel* l : {lblPSetup, lblCurrentNofM, lblInstruct, lblPrompt})
        l->clear();
}

// Starts the job; if it declines to start, the window closes through the normal closeEvent path.
// The page setup text is asked for only after a successful start.
void frmPrompt::tmrLoad_Timer()
{
    tmrLoad->stop();
    if (!m_job.Start()) {
        close();
        return;
    }
    lblPSetup->setText(m_job.PageSetupText());
}

// ---- IPromptView ----

QString frmPrompt::EnteredText() const { return txtPrompt->text(); }

// Rebuilds both lists from the job. Clearing a list changes its current row, so the click flag is
// off meanwhile; otherwise the rebuild could be taken for a selection and sent back to the job.
void frmPrompt::RefreshLists()
{
    m_bListClickOn = false;
    lstPObjects->clear();
    for (int i = 0; i < m_job.PromptObjects().size(); ++i) {
        auto* item = new QListWidgetItem(m_job.PromptListText(i), lstPObjects);
        // Keeps the object's index with the item, which the selection handler passes to ListClick.
        item->setData(Qt::UserRole, i);
    }
    lstNon->clear();
    lstNon->addItems(m_job.NonPromptListTexts());
    m_bListClickOn = true;
    fitObjectLists();
}

void frmPrompt::fitObjectLists()
{
    // The object lists show their entries whole: the panel grows to the widest (never shrinks,
    // so the window does not jump from label to label), up to the screen's width.
    int need = pnlObjects->width();
    for (QListWidget* l : {lstPObjects, lstNon}) {
        const int text = l->sizeHintForColumn(0);
        // A list without entries gives no usable width and must not affect the result.
        if (text <= 0)
            continue;
        // Counts the frame on both sides, 4 pixels of slack, and the scroll bar whether or not it
        // is showing, so that its appearance does not cut off the text.
        const int frame = 2 * l->frameWidth() + l->verticalScrollBar()->sizeHint().width() + 4;
        const QMargins box = l->parentWidget()->contentsMargins();
        const QMargins lay = l->parentWidget()->layout() ? l->parentWidget()->layout()->contentsMargins() : QMargins();
        need = std::max(need, text + frame + box.left() + box.right() + lay.left() + lay.right());
    }
    // On a screen 1366 pixels wide with a left panel of 322, the lists may take 1366 - 322 - 40 =
    // 1004 pixels. The inner max puts the present width above that limit, so a narrow screen does
    // not make the panel shrink.
    if (const QScreen* screen = this->screen())
        need = std::min(need, std::max(pnlObjects->width(), screen->availableGeometry().width() - pnlLeft->width() - 40));
    if (need == pnlObjects->width())
        return;
    pnlObjects->setFixedWidth(need);
    // Before the window is visible, the constructor's own call sets the width.
    if (isVisible())
        FitWidthToPanels();
}

// Shows the object's prompt in its own colour, its value ready for overtyping, and its position.
// An index outside the list yields null: the prompt and value then stay as they were, the counter
// is still written, and Browse is hidden.
void frmPrompt::ShowPromptObject(int nIndex, bool bSelectInList)
{
    const classAtom* a = m_job.PromptObjects().value(nIndex);
    if (a) {
        lblPrompt->setText(a->GetSVPrompt());
        QPalette p = lblPrompt->palette();
        p.setColor(QPalette::WindowText, VbColor::ToQColor(a->GetPromptColor()));
        lblPrompt->setPalette(p);
        txtPrompt->setText(a->GetSV_EV());
        // Focus is taken only once the field is on screen; while the window is still hidden the
        // text is simply filled in.
        if (txtPrompt->isVisible()) {
            txtPrompt->setFocus();
            txtPrompt->selectAll();
        }
        if (bSelectInList) {
            // Selecting the row emits the same signal as a click, so the flag is off around it;
            // otherwise the job would get its own selection back as a ListClick.
            m_bListClickOn = false;
            lstPObjects->setCurrentRow(nIndex);
            m_bListClickOn = true;
        }
    }
    // The index counts from 0 and the display from 1: index 2 of 5 objects reads 3/5.
    lblAtomNum->setText(PtText("ID_FRM_PROMPT_CURRENT_OBJECT") + mod_Chars::LocalizedColon() + u' ' +
                        QString::number(nIndex + 1) + u'/' + QString::number(lstPObjects->count()));
    cmdBrowse->setVisible(a && a->GetType() == AtomKind::Picture);
}

// Copies the job's button state to the controls. Exactly one of the four becomes the default that
// Enter presses, and any value other than kNext or kOK selects cmdPrint.
void frmPrompt::ShowButtons()
{
    const PromptJob::ButtonState b = m_job.Buttons();
    cmdPrevious->setEnabled(b.bPrevious);
    cmdNext->setEnabled(b.bNext);
    cmdOK->setEnabled(b.bOK);
    cmdPrint->setEnabled(b.bPrint);
    QPushButton* def = b.nDefault == PromptJob::kNext ? cmdNext : b.nDefault == PromptJob::kOK ? cmdOK : cmdPrint;
    for (QPushButton* x : {cmdPrevious, cmdOK, cmdNext, cmdPrint})
        x->setDefault(x == def);
    lblInstruct->setText(b.sInstruct);
}

// Writes the job's copies text without reporting it back through SetCopies. Equal text is left
// alone, because setText would move the cursor to the end while the operator is typing.
void frmPrompt::ShowCopies(const QString& sText)
{
    if (txtMake->text() == sText)
        return;
    const QSignalBlocker block(txtMake);
    txtMake->setText(sText);
}

void frmPrompt::ShowCurrentLabel()
{
    lblCurrentNofM->setText(m_job.CurrentLabelText());
    DrawSampleSheet();
    // The catalogue text begins with its own blank.
    pnlEDS->setText(m_job.EdsText());
}

void frmPrompt::SetActivity(const QString& sText) { pnlProg2->setText(sText); }

// When the bar is switched off, its value returns to 0 and the activity text is cleared only if it
// is the drawing message, so any other message stays readable.
void frmPrompt::SetProgress(int nPercent, bool bShown)
{
    pnlProgress->setTextVisible(bShown);
    pnlProgress->setValue(bShown ? nPercent : 0);
    // The percentage reads black on the empty part, white once the fill reaches the middle.
    QPalette pal = pnlProgress->palette();
    const QColor text = bShown && nPercent >= 50 ? QColor(Qt::white) : QColor(Qt::black);
    for (QPalette::ColorRole role : {QPalette::Text, QPalette::WindowText, QPalette::HighlightedText})
        pal.setColor(role, text);
    pnlProgress->setPalette(pal);
    if (!bShown && pnlProg2->text() == PtText("ID_FRM_PROMPT_DRAWING_LABELS"))
        pnlProg2->clear();
    // Paints at once rather than waiting for the event loop, so the bar can move while the job is
    // still working inside a handler.
    pnlProgress->repaint();
}

// Qt keeps override cursors on a stack, so each true must be matched by one false, or the wait
// cursor remains.
void frmPrompt::SetBusy(bool bBusy)
{
    if (bBusy)
        QApplication::setOverrideCursor(Qt::WaitCursor);
    else
        QApplication::restoreOverrideCursor();
}

// ---- statistics ----

void frmPrompt::DrawSampleSheet()
{
    const int across = m_job.Across(), down = m_job.Down();
    if (across <= 1 && down <= 1) {
        picSample->hide();
        return;
    }
    picSample->show();
    QPixmap pm(picSample->size());
    pm.fill(Qt::white);
    QPainter p(&pm);
    // Cells have whole-pixel sizes of at least 1: 61 pixels for 3 labels across gives 20, with
    // cells starting at 0, 20 and 40.
    const int w = std::max(1, pm.width() / std::max(1, across)), h = std::max(1, pm.height() / std::max(1, down));
    p.setPen(Qt::black);
    for (int r = 0; r < down; ++r)
        for (int c = 0; c < across; ++c) {
            const QRect cell(c * w, r * h, w - 1, h - 1);
            if (r == m_job.RowZB() && c == m_job.ColZB())
                p.fillRect(cell.adjusted(0, 0, 1, 1), Qt::black);
            else
                p.drawRect(cell);
        }
    // Painting must be finished before the pixmap is handed to the label.
    p.end();
    picSample->setPixmap(pm);
}

// Fixes the window width to the panels shown: 322 + 205 + 12 = 539 pixels with the lists at their
// first width, 328 without them. It goes by the check mark because child widgets do not count as
// visible before the window is shown.
void frmPrompt::FitWidthToPanels()
{
    adjustSize();
    setFixedWidth(mnuShowObjects->isChecked() ? pnlLeft->width() + pnlObjects->width() + 12 : pnlLeft->width() + 6);
}

// ---- commands ----

void frmPrompt::cmdOK_Click()
{
    cmdOK->setEnabled(false);
    if (m_job.cmdOK())
        JobCompleteExit();
}

// Works like cmdOK_Click, but when the job goes on it restores the button states itself by calling
// ShowButtons.
void frmPrompt::cmdPrint_Click()
{
    cmdPrint->setEnabled(false);
    if (m_job.cmdPrint())
        JobCompleteExit();
    else
        ShowButtons();
}

void frmPrompt::mnuPrintNow_Click()
{
    if (m_job.PrintNow())
        JobCompleteExit();
}

// Reports success only for status 0, then asks the window to close. That still runs through
// closeEvent, where the job is asked before it is unloaded.
void frmPrompt::JobCompleteExit()
{
    // A job ended by a failed sheet has said so already.
    if (m_job.Status() == 0)
        DialogService::Current().MsgBox(PtText("ID_FRM_PROMPT_PRINTING_COMPLETE"), Vb::vbInformation, AppInfo::ProgramTitle());
    close();
}

void frmPrompt::mnuShowObjects_Click()
{
    // The action has toggled itself already.
    const bool show = mnuShowObjects->isChecked();
    if (IDialogPlaces* places = DialogPlaces::Current())
        places->SetPromptScreenShowAll(show);
    pnlObjects->setVisible(show);
    FitWidthToPanels();
}

void frmPrompt::cmdBrowse_Click()
{
    // The default button is remembered before the picture dialog opens. Afterwards it gets both
    // the default role and the focus back, so Enter continues the job whether or not a picture was
    // chosen.
    QPushButton* def = cmdNext->isDefault() ? cmdNext : cmdOK->isDefault() ? cmdOK : cmdPrint->isDefault() ? cmdPrint : nullptr;
    bool bCancel = false;
    const QString file = PicVeltrane_BAS::PicLab_ShowDlg(txtPrompt->text(), bCancel);
    if (!bCancel)
        txtPrompt->setText(file);
    if (def) {
        def->setDefault(true);
        def->setFocus();
    }
}

bool frmPrompt::eventFilter(QObject* watched, QEvent* e)
{
    if (e->type() == QEvent::FocusIn && (watched == txtMake || watched == txtPrompt))
        guarded(watched == txtMake ? "txtMake_GotFocus" : "txtPrompt_GotFocus", [watched] {
            // Selection waits for the next turn of the event loop, because a mouse press that
            // brings the focus would clear a selection made right away. If the field is destroyed
            // first, the call is dropped.
            QTimer::singleShot(0, static_cast<QLineEdit*>(watched), &QLineEdit::selectAll);
        });
    // The copies field may be empty while it is being edited, but not once it is left: the job is
    // then given 1.
    if (e->type() == QEvent::FocusOut && watched == txtMake && txtMake->text().isEmpty())
        guarded("txtMake_LostFocus", [this] { m_job.SetCopies(1, QString()); });
    return QDialog::eventFilter(watched, e);
}

// The single way out: Close, Escape through reject, the menu and a completed job all arrive here.
// The job may refuse; otherwise it is unloaded, the position is stored and the modal loop ends.
void frmPrompt::closeEvent(QCloseEvent* e)
{
    // After the first accepted close, later close events pass straight through, so Unload runs
    // only once.
    if (m_bUnloaded) {
        e->accept();
        return;
    }
    bool allow = true;
    guarded("Form_QueryUnload", [this, &allow] { allow = m_job.CloseRequest(); });
    if (!allow) {
        e->ignore();
        return;
    }
    // Set before Unload, so that a close arriving while the job unloads does not enter this part
    // again.
    m_bUnloaded = true;
    // The window can be closed within the first 100 ms; the pending timer must not start a job
    // that is already unloaded.
    tmrLoad->stop();
    guarded("Form_Unload", [this] {
        m_job.Unload();
        if (IDialogPlaces* places = DialogPlaces::Current()) {
            // Stored in twips, the unit the constructor divides by 15 when it restores the
            // position.
            places->SetPFKTop(CommonForm::ShortTwipsY(y()));
            places->SetPFKLeft(CommonForm::ShortTwipsX(x()));
        }
    });
    e->accept();
    QDialog::done(QDialog::Accepted);
}

// Opens the records if any object needs them, runs the window, and returns the job's status. It
// returns early with -1 if the records cannot be had and with 0 if they hold no rows.
int16_t frmPrompt::PrintPromptable(classAtomCol& bucket, IPrintJob& job, IProgressPrinting&)
{
    std::unique_ptr<IPromptRecords> records;
    if (bucket.AnyAreEDF()) {
        records = PromptJob::RunRecords(bucket);
        if (!records)
            return -1;   // no run of the data source: nothing to print
        if (records->ResultantTotalRows() <= 0) {
            // No record prints: the window is not shown, and the user is told why.
            classTrace::Current().LogicErr(
                QStringLiteral("classAtomCol::"), QStringLiteral("PrintPromptable()"),
                QStringLiteral("'objMeta.ResultantTotalRows()' returned value < 1.  It appears that the recordset "
                               "contains no rows.  Prompt at print time printing aborted."));
            return 0;
        }
    }
    frmPrompt w(bucket, job, records.get(), QApplication::activeWindow());
    // Passes ownership to the window while the job keeps its plain pointer. In the class
    // m_ownedRecords is declared before m_job, so it is destroyed after it and the pointer stays
    // valid for the job's whole life.
    w.m_ownedRecords = std::move(records);
    // While the window asks, the main window is a small bar in the screen's corner.
    QPointer<QWidget> main = PrintWindows::MainWindow();
    const bool bMaximized = main && main->isMaximized();
    // For a maximized window the normal geometry is noted, so that it can later be maximized again
    // and still return to its old size.
    const QRect placed = main ? (bMaximized ? main->normalGeometry() : main->geometry()) : QRect();
    // The toolbars' rows too: the small bar rewraps them.
    auto* mainWindow = qobject_cast<QMainWindow*>(main.data());
    const QByteArray bars = mainWindow ? mainWindow->saveState() : QByteArray();
    if (main) {
        // The window has to leave the maximized state before it is given the small geometry.
        if (bMaximized)
            main->showNormal();
        const auto px = [](double twips, bool x) {
            return qRound(x ? ScreenMetrics::TwipsToPixelsX(twips) : ScreenMetrics::TwipsToPixelsY(twips));
        };
        main->setGeometry(px(10, true), px(10, false), px(2592, true), px(400, false));
    }
    // Runs on every way out of the function, after the status has been read and before the prompt
    // window is destroyed. The geometry comes first, then the maximized state, and the toolbars
    // last, because their rows depend on the final width.
    const auto restore = qScopeGuard([&] {
        if (!main)
            return;
        main->setGeometry(placed);
        if (bMaximized)
            main->showMaximized();
        if (mainWindow)
            mainWindow->restoreState(bars);
    });
    w.exec();
    return w.m_job.Status();
}
