/*
 * Shows a print job page by page and tells the caller whether the user chose to print it.
 * PrintPrevLL checks that there is something to print, settles the records, asks for the options
 * and runs the window; FilePrintPreview starts the print if the answer is yes. Inside the window,
 * page and zoom changes lead to ShowCurrentPage, which draws through PrintPreview::RenderPage.
 * Nothing is drawn until tmrInitialLoad has run InitialLoad and m_bLoaded is set. A request made
 * during a drawing cancels it and sets m_bRedrawPending, and the loop of the outer call then draws
 * the page now wanted.
 */
#include "print/ui/frmPreview.h"

#include "core/AppInfo.h"
#include "core/ProgramObjects.h"
#include "core/classTrace.h"
#include "core/ui/CommonForm.h"
#include "data/classEDS.h"
#include "data/classRSStuff.h"
#include "model/AtomColRecords.h"
#include "model/ModelServices.h"
#include "model/classAtomCol.h"
#include "model/classLabel.h"
#include "platform/DialogService.h"
#include "platform/ScreenMetrics.h"
#include "print/PrintDialogModel.h"
#include "print/PrintOneBas.h"
#include "print/PrintProgress.h"
#include "print/RecordPrinting.h"
#include "platform/Vb.h"
#include "print/modVeltraneCommon_sts.h"
#include "print/ui/PrintWindows.h"
#include "text/classPtResource.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPixmap>
#include <QScreen>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QShortcut>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>
#include <memory>
#include <utility>

namespace {

// The page's scroll area: an arrow of a bar moves the page by a fiftieth of the hidden part and a
// click beside the slider by a fifth, whatever the viewport's size. The area sets its own steps
// whenever it lays itself out, so they are set again after it.
class PreviewScrollArea : public QScrollArea {
public:
    using QScrollArea::QScrollArea;

    // With 1000 pixels hidden the steps are 20 and 200. With 30 hidden, 30 / 50 would give 0 and a
    // dead arrow, so 1 is the least.
    static void SetSteps(QScrollBar* bar)
    {
        const int d = bar->maximum() - bar->minimum();
        bar->setSingleStep(std::max(1, d / 50));
        bar->setPageStep(std::max(1, d / 5));
    }

protected:
    // The base class handles the event first, because its layout would overwrite steps set
    // earlier; its own answer is passed through unchanged.
    bool event(QEvent* e) override { return steps(QScrollArea::event(e)); }
    bool viewportEvent(QEvent* e) override { return steps(QScrollArea::viewportEvent(e)); }
    bool eventFilter(QObject* o, QEvent* e) override { return steps(QScrollArea::eventFilter(o, e)); }

private:
    bool steps(bool handled)
    {
        SetSteps(horizontalScrollBar());
        SetSteps(verticalScrollBar());
        return handled;
    }
};

const QString kForm = QStringLiteral("frmPreview");

// Returns the widget with its own type, so creating, naming and storing it fit in one expression.
template <class W>
W* named(W* w, const char* name)
{
    w->setObjectName(QString::fromLatin1(name));
    return w;
}

// Builds the name the handler is traced under, such as "frmPreview::cmdNext_Click()".
void guard(const char* where, const std::function<void()>& body)
{
    classTrace::Guarded(kForm + QStringLiteral("::") + QString::fromLatin1(where), body);
}

// The handlers of the page box, cmdFirst, cmdLast, the picture's press and tmrPgNumKeyUp report
// as "frmPreview.handler".
void guardDotted(const char* where, const std::function<void()>& body)
{
    classTrace::Guarded(kForm + u'.' + QString::fromLatin1(where), body);
}
}

frmPreview::frmPreview(classAtomCol& bucket, QWidget* parent) : QDialog(parent), m_bucket(bucket)
{
    setObjectName(kForm);
    setWindowTitle(g_objPtResource.ID_FRM_PREVIEW_PRINT_PREVIEW());
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setProperty("HelpContextID", 27);
    const classPtResource& r = g_objPtResource;
    auto* top = new QVBoxLayout(this);
    auto* tools = new QHBoxLayout;
    cmdFirst = named(new QPushButton(r.ID_FRMPREVIEW_String3(), this), "cmdFirst");
    cmdPrevious = named(new QPushButton(r.ID_frmPreview_cmdPrevious(), this), "cmdPrevious");
    lblPage = named(new QLabel(r.ID_FRMPREVIEW_String1(), this), "lblPage");
    cboPageNumber = named(new QComboBox(this), "cboPageNumber");
    CommonForm::SetTypedEntry(cboPageNumber);
    CommonForm::SelectAllOnFocus(cboPageNumber);
    cboPageNumber->setMinimumWidth(90);
    cmdNext = named(new QPushButton(r.ID_frmPreview_cmdNext(), this), "cmdNext");
    cmdLast = named(new QPushButton(r.ID_FRMPREVIEW_String4(), this), "cmdLast");
    lblZoom = named(new QLabel(r.ID_FRMPREVIEW_String2(), this), "lblZoom");
    cboZoom = named(new QComboBox(this), "cboZoom");
    cmdPrint = named(new QPushButton(r.ID_frmPreview_cmdPrint(), this), "cmdPrint");
    cmdClose = named(new QPushButton(r.ID_BTN_CLOSE(), this), "cmdClose");
    for (QWidget* w : std::initializer_list<QWidget*>{cmdFirst, cmdPrevious, lblPage, cboPageNumber, cmdNext, cmdLast,
                                                      lblZoom, cboZoom})
        tools->addWidget(w);
    tools->addStretch();
    tools->addWidget(cmdPrint);
    tools->addWidget(cmdClose);
    top->addLayout(tools);
    pnlWork = named(new PreviewScrollArea(this), "pnlWork");
    pnlWork->setAlignment(Qt::AlignCenter);
    picPreview = named(new QLabel, "picPreview");
    // QLabel has no signals for mouse presses, so eventFilter picks them up from here.
    picPreview->installEventFilter(this);
    // The scroll area takes ownership of the label, which was made without a parent. It does not
    // resize the label to its viewport, so each new pixmap is followed by a resize of picPreview.
    pnlWork->setWidget(picPreview);
    top->addWidget(pnlWork, 1);
    auto* status = new QHBoxLayout;
    lblProg = named(new QLabel(r.ID_frmPreview_lblProg(), this), "lblProg");
    pnlProg = named(new QProgressBar(this), "pnlProg");
    pnlProg->setRange(0, 100);
    pnlProg->setFixedWidth(1455 / 15);
    cmdCancel = named(new QPushButton(r.ID_BTN_CANCEL(), this), "cmdCancel");
    // Push buttons in a dialog are auto-default unless told otherwise; this keeps Return from
    // pressing Cancel by that route.
    cmdCancel->setAutoDefault(false);
    pnlStatus = named(new QLabel(this), "pnlStatus");
    lblProg->hide();
    pnlProg->hide();
    cmdCancel->hide();
    status->addWidget(lblProg);
    status->addWidget(pnlProg);
    status->addWidget(cmdCancel);
    status->addWidget(pnlStatus, 1);
    top->addLayout(status);
    // This box is not shown to the user: it holds the window's result, checked by cmdPrint and
    // read by PrintWasSelected.
    chkPrintWasSelected = named(new QCheckBox(r.ID_frmPreview_chkPrintWasSelected(), this), "chkPrintWasSelected");
    chkPrintWasSelected->hide();
    tmrInitialLoad = named(new QTimer(this), "tmrInitialLoad");
    // Fires once, half a second after the constructor starts it, so that the window can appear
    // before the first page is drawn.
    tmrInitialLoad->setSingleShot(true);
    tmrInitialLoad->setInterval(500);
    tmrPgNumKeyUp = named(new QTimer(this), "tmrPgNumKeyUp");
    tmrPgNumKeyUp->setSingleShot(true);
    tmrPgNumKeyUp->setInterval(2000);
    // Left 100 and top 250 twips, the screen's size less 200 and 500 twips.
    if (const QScreen* screen = QApplication::primaryScreen()) {
        const QRect a = screen->availableGeometry();
        // Whole-number division gives offsets of 6 and 16 and cuts of 13 and 33 pixels: an
        // available area of 1920 x 1040 at the origin yields 1907 x 1007. On small screens 400 x
        // 300 is the least.
        setGeometry(a.left() + 100 / 15, a.top() + 250 / 15, std::max(400, a.width() - 200 / 15),
                    std::max(300, a.height() - 500 / 15));
    } else {
        resize(900, 700);
    }

    connect(tmrInitialLoad, &QTimer::timeout, this, [this] { guard("tmrInitialLoad_Timer()", [this] { InitialLoad(); }); });
    connect(cmdFirst, &QPushButton::clicked, this, [this] { guardDotted("cmdFirst_Click", [this] { pageListChoice(0); }); });
    connect(cmdLast, &QPushButton::clicked, this,
            [this] { guardDotted("cmdLast_Click", [this] { pageListChoice(m_job.nLastPageZB); }); });
    // This signal also comes when code changes the index, which is how a double click on the
    // picture zooms. An emptied list reports -1.
    connect(cboZoom, &QComboBox::currentIndexChanged, this, [this](int i) {
        guard("cboZoom_Click()", [this, i] {
            if (i >= 0)
                ZoomTo(int16_t(cboZoom->itemData(i).toInt()));
        });
    });
    connect(cmdNext, &QPushButton::clicked, this, [this] { guard("cmdNext_Click()", [this] { GoNextPage(); }); });
    connect(cmdPrevious, &QPushButton::clicked, this,
            [this] { guard("cmdPrevious_Click()", [this] { GoPreviousPage(); }); });
    // activated comes from the user's choice and not from setCurrentIndex, so SyncPageNumberBox
    // can set the index without asking for the page again.
    connect(cboPageNumber, &QComboBox::activated, this,
            [this](int i) { guard("cboPageNumber_Click", [this, i] { pageListChoice(i); }); });
    // lineEdit() is null unless the combo box is editable, so SetTypedEntry has to come first.
    // Each edit restarts the two seconds, so a number typed digit by digit is taken once;
    // setEditText does not emit textEdited.
    connect(cboPageNumber->lineEdit(), &QLineEdit::textEdited, this,
            [this] { guardDotted("cboPageNumber_KeyUp", [this] { tmrPgNumKeyUp->start(2000); }); });
    // Return does not go to the page itself but cuts the wait to 50 ms, so both ways of typing end
    // in typedPage.
    connect(cboPageNumber->lineEdit(), &QLineEdit::returnPressed, this,
            [this] { guardDotted("cboPageNumber_KeyUp", [this] { tmrPgNumKeyUp->start(50); }); });
    connect(tmrPgNumKeyUp, &QTimer::timeout, this,
            [this] { guardDotted("tmrPgNumKeyUp_Timer", [this] { typedPage(); }); });
    // On a user's pick this follows currentIndexChanged, so the page is already redrawn and the
    // buttons have their final state. On the last page cmdNext is disabled and cmdPrevious takes
    // the focus.
    connect(cboZoom, &QComboBox::activated, this, [this](int) {
        if (cmdNext->isEnabled() && cmdNext->isVisible())
            cmdNext->setFocus();
        else if (cmdPrevious->isEnabled() && cmdPrevious->isVisible())
            cmdPrevious->setFocus();
    });
    connect(cmdPrint, &QPushButton::clicked, this, [this] {
        guard("cmdPrint_Click()", [this] {
            chkPrintWasSelected->setChecked(true);
            hide();
            accept();
        });
    });
    connect(cmdClose, &QPushButton::clicked, this, [this] {
        guard("cmdClose_Click()", [this] {
            hide();
            // Calls the base class directly, past the override that turns a reject during drawing
            // into Cancel; IamDrawing disables this button for that time.
            QDialog::reject();
        });
    });
    connect(cmdCancel, &QPushButton::clicked, this, [this] { guard("cmdCancel_Click()", [this] { CancelMe(); }); });
    // The window sees Page Up and Page Down before its controls.
    auto* up = new QShortcut(QKeySequence(Qt::Key_PageUp), this);
    auto* down = new QShortcut(QKeySequence(Qt::Key_PageDown), this);
    up->setContext(Qt::WidgetWithChildrenShortcut);
    down->setContext(Qt::WidgetWithChildrenShortcut);
    connect(up, &QShortcut::activated, this, [this] {
        // The button's state governs the key too: while a page is drawn both buttons are disabled
        // and the keys do nothing.
        if (cmdPrevious->isEnabled())
            GoPreviousPage();
    });
    connect(down, &QShortcut::activated, this, [this] {
        if (cmdNext->isEnabled())
            GoNextPage();
    });
    PrintWindows::TakeMainIcon(this);
    // Gives m_nZoom and the list a first value; InitialLoad repeats it when the window is up and
    // the viewport has its final size.
    fnb_BestFit();
    tmrInitialLoad->start();
}

// The page in pixels at 100 %: paper in inches times the screen's dots per inch, so 8.5 x 11 at 96
// gives 816 x 1056.
QSizeF frmPreview::pageAt100() const
{
    const QSizeF paper = PrintPreview::PaperSize();
    double w = paper.width(), h = paper.height();
    // The exchange is reached only for a bad size and sets the flag as it reads it, so a window
    // logs this once however often the size is asked for.
    if ((w <= 0 || h <= 0) && !std::exchange(m_bPaperReported, true))
        classTrace::Current().LogicErr(kForm + QStringLiteral("::"), QStringLiteral("fnbPositionPicPreview()"),
                                       QStringLiteral("clsPrinter::GetPaperWidth() or GetPaperHeight() returned an "
                                                      "unexpected value of Zero, the Print Preview window will default "
                                                      "to arbitrary size of 8.5 by 11 inches."));
    // One bad side replaces both, so a real width is not paired with an invented height.
    if (w <= 0 || h <= 0) {
        w = 8.5;
        h = 11.0;
    }
    return QSizeF(w * ScreenMetrics::DpiX(), h * ScreenMetrics::DpiY());
}

// The largest whole percentage at which both sides fit, less one. A viewport of 1200 x 900 and a
// page of 816 x 1056 give 147 - 1 = 146 and 85 - 1 = 84, so the result is 84. The clamp keeps it
// from enlarging the page beyond 100, and a page side of zero counts as 100.
int16_t frmPreview::BestFitFor(QSize viewport, QSizeF page100)
{
    const auto fit = [](int view, double base) {
        const double b = Vb::RoundHalfEven(base);
        return b > 0 ? int(std::trunc(Vb::RoundHalfEven(view * 100.0) / b)) - 1 : 100;
    };
    return int16_t(std::clamp(std::min(fit(viewport.width(), page100.width()), fit(viewport.height(), page100.height())),
                              1, 100));
}

void frmPreview::fnb_BestFit()
{
    m_nBestFit = BestFitFor(pnlWork->viewport()->size(), pageAt100());
    // Refilling the list changes its index, which would otherwise reach ZoomTo and start a
    // drawing. With the signals blocked, m_nZoom has to be set by hand below.
    const QSignalBlocker block(cboZoom);
    cboZoom->clear();
    cboZoom->addItem(QStringLiteral("%1%").arg(m_nBestFit), int(m_nBestFit));
    // A best fit of 84 lists 84, 100, 150, 200; one of 100 lists 100 just once. As the best fit is
    // at most 100, the list rises, and the double click relies on that order.
    for (int z : {100, 150, 200})
        if (z != m_nBestFit)
            cboZoom->addItem(QStringLiteral("%1%").arg(z), z);
    cboZoom->setCurrentIndex(0);
    m_nZoom = m_nBestFit;
}

bool frmPreview::eventFilter(QObject* watched, QEvent* e)
{
    if (watched == picPreview) {
        // Qt sends a press before the double click, so the button is known by the time the zoom
        // direction is chosen. The press itself goes on to the base class.
        if (e->type() == QEvent::MouseButtonPress)
            guardDotted("picPreview_MouseDown", [this, e] { m_lastButton = static_cast<QMouseEvent*>(e)->button(); });
        if (e->type() == QEvent::MouseButtonDblClick) {
            // Left: the next larger zoom of the list; right: the next smaller.
            guard("picPreview_DblClick", [this] {
                const int i = cboZoom->currentIndex() + (m_lastButton == Qt::RightButton ? -1 : 1);
                // The zoom does not wrap: a right double click on the first entry gives -1, a left
                // one on the last gives count(), and both are dropped.
                if (i >= 0 && i < cboZoom->count())
                    cboZoom->setCurrentIndex(i);
            });
            return true;
        }
    }
    return QDialog::eventFilter(watched, e);
}

bool frmPreview::PrintWasSelected() const { return chkPrintWasSelected->isChecked(); }

void frmPreview::InitialLoad()
{
    tmrInitialLoad->stop();
    const classPtResource& r = g_objPtResource;
    // m_oRSS must be set by now, as the job's mode and page count are taken here and kept for the
    // window's life.
    m_job = PrintPreview::CurrentJob(m_bucket, m_oRSS);
    // The message informs and does not end the preview: loading goes on below.
    if (m_job.nMode == PrintPreview::kModeEDS && m_job.nJobTotal <= 0)
        DialogService::Current().MsgBox(r.ID_FRM_PREVIEW_NO_RECORDS_RETURNED(), Vb::vbInformation,
                                        AppInfo::ProgramTitle());
    QString caption = r.ID_FRM_PREVIEW_PRINT_PREVIEW();
    if (m_job.nMode == PrintPreview::kModePrompt)
        caption = r.ID_FRM_PREVIEW_PRINT_PREVIEW_PROMPT_TIME();
    else if (m_job.nMode == PrintPreview::kModeEDS)
        caption = r.ID_FRM_PREVIEW_PRINT_PREVIEW_EDS();
    else if (m_job.nMode != PrintPreview::kModePlain)
        classTrace::Current().LogicErr(kForm + QStringLiteral("::"), QStringLiteral("InitialLoad()"),
                                       QStringLiteral("m_nPreviewMode is illegal"));
    setWindowTitle(modVeltraneCommon::ModalDlgTitle(caption));
    cmdLast->setVisible(!promptMode());
    fnb_BestFit();
    cboPageNumber->clear();
    // nLastPageZB counts from zero, so a value of 4 lists the pages 1 to 5.
    for (int32_t i = 0; i <= m_job.nLastPageZB; ++i)
        cboPageNumber->addItem(u' ' + QString::number(i + 1));
    // Must come before pageListChoice, since ShowCurrentPage returns at once while this is false.
    m_bLoaded = true;
    pageListChoice(0);
}

void frmPreview::IamDrawing(bool b)
{
    // The page list, cmdLast, the page box and the picture stay usable: a page asked for
    // meanwhile replaces the one being drawn.
    cboZoom->setEnabled(!b);
    cmdClose->setEnabled(!b);
    // The callback may be unset, so it is tested before the call; without it printers are taken to
    // exist.
    const auto& noPrinters = ModelServices::Gates().noPrinters;
    cmdPrint->setEnabled(!b && !(noPrinters && noPrinters()));
    CommonForm::ShowPercent(pnlProg, 0);
    pnlProg->setVisible(b);
    lblProg->setVisible(b);
    // Painted at once, because the drawing follows in the same call and a normal update would wait
    // for the event loop.
    if (b)
        lblProg->repaint();
    cmdCancel->setVisible(b);
    // The end of drawing does not simply enable the buttons: SyncPageNumberBox works them out from
    // the page now shown.
    if (b)
        DisableNavButtons();
    else
        SyncPageNumberBox();
}

void frmPreview::DisableNavButtons()
{
    cmdFirst->setEnabled(false);
    cmdPrevious->setEnabled(false);
    cmdNext->setEnabled(false);
}

void frmPreview::SetBusyPointer(bool bBusy)
{
    if (bBusy)
        setCursor(Qt::WaitCursor);
    else
        unsetCursor();
}

// This only asks for the stop. ShowCurrentPage goes on once RenderPage returns, and with no redraw
// pending its loop ends there.
void frmPreview::CancelMe() { PrintPreview::Cancel(); }
bool frmPreview::CheckForCancel() { return PrintPreview::CancelRequested(); }

void frmPreview::Percent(float fN, float fM)
{
    // After every label drawn: the page as far as it is drawn, then the share of its labels.
    if (!m_page.isNull()) {
        picPreview->setPixmap(QPixmap::fromImage(m_page));
        picPreview->resize(m_page.size());
        picPreview->repaint();
    }
    // A total of zero is skipped, which avoids the division. Halves go to the even number: 1 of 8
    // labels is 12.5 and shows 12, 3 of 8 is 37.5 and shows 38.
    if (fM > 0)
        CommonForm::ShowPercent(pnlProg, int(Vb::RoundHalfEven(double(fN) / double(fM) * 100.0)));
}

void frmPreview::LabPercent()
{
    // The bar moves per label; an object drawn only lets the window paint.
}

void frmPreview::reject()
{
    // While a page is drawn, Esc (and the close box) is the Cancel button.
    if (PrintPreview::IsDrawing()) {
        if (cmdCancel->isVisible())
            cmdCancel->click();
        // The window has to stay, as RenderPage is still running with references to its m_page and
        // to the window itself.
        return;
    }
    hide();
    QDialog::reject();
}

void frmPreview::SyncPageNumberBox()
{
    // The index goes first because it also rewrites the edit text, with the list's leading blank,
    // or empties it when a prompted job is past the listed pages. setEditText then puts in the
    // plain number.
    cboPageNumber->setCurrentIndex(int(m_nPageZB));
    cboPageNumber->setEditText(QString::number(m_nPageZB + 1));
    cmdFirst->setEnabled(m_nPageZB > 0);
    cmdPrevious->setEnabled(m_nPageZB > 0);
    // Prompted jobs have no known last page.
    cmdNext->setEnabled(promptMode() || m_nPageZB < m_job.nLastPageZB);
}

void frmPreview::pageListChoice(int32_t n)
{
    GoToPage(n);
    // cmdLast keeps what the last choice in the page list gave it.
    cmdLast->setEnabled(promptMode() || m_nPageZB < m_job.nLastPageZB);
}

void frmPreview::ShowCurrentPage()
{
    if (!m_bLoaded)
        return;
    // True when an event handled during a drawing leads back here. A second drawing into m_page
    // must not start, so this call leaves its wish and returns.
    if (PrintPreview::IsDrawing()) {
        m_bRedrawPending = true;
        PrintPreview::Cancel();
        return;
    }
    const classPtResource& r = g_objPtResource;
    int16_t rc = 0;
    SetBusyPointer(true);
    do {
        // Cleared before the drawing, so that a request made during it survives to the loop's
        // test. If page 7 is chosen while page 3 is drawn, m_nPageZB is already 6 and the next
        // round draws that; of several requests the last one counts.
        m_bRedrawPending = false;
        pnlStatus->setText(r.ID_frmPreview_WorkingOnPage() + QStringLiteral(" (") + QString::number(m_nPageZB + 1) +
                           u')');
        IamDrawing(true);
        // The zoom is applied as a resolution rather than by scaling the image: 96 dots at 150 %
        // are drawn at 144.
        const double dpi = ScreenMetrics::DpiX() * m_nZoom / 100.0;
        rc = PrintPreview::RenderPage(m_bucket, m_nPageZB, dpi, m_page, m_oRSS, this);
        picPreview->setPixmap(QPixmap::fromImage(m_page));
        picPreview->resize(m_page.size());
    } while (m_bRedrawPending);
    IamDrawing(false);
    SetBusyPointer(false);
    // For m_nPageZB = 2 and nLastPageZB = 4 the numbers read "( 3 / 5 )". A nonzero code from the
    // drawing is added in brackets.
    QString s = promptMode() ? r.ID_frmPreview_Page() + u' ' + QString::number(m_nPageZB + 1) + QStringLiteral(", ") +
                                   r.ID_frmPreview_TotalPagesDeterminedLater()
                             : r.ID_frmPreview_PageCurrentTotal() + QStringLiteral(" ( ") + QString::number(m_nPageZB + 1) +
                                   QStringLiteral(" / ") + QString::number(m_job.nLastPageZB + 1) + QStringLiteral(" )");
    if (rc != 0)
        s += QStringLiteral("  (") + QString::number(rc) + u')';
    pnlStatus->setText(s);
}

void frmPreview::GoToPage(int32_t n)
{
    // A typed page below 1 shows page 1; one past the end the last page (prompted jobs list
    // 1000 pages, and a typed number goes beyond them).
    m_nPageZB = promptMode() ? std::max<int32_t>(n, 0) : std::clamp<int32_t>(n, 0, m_job.nLastPageZB);
    ShowCurrentPage();
}

// Neither step checks the range, since GoToPage limits the result.
void frmPreview::GoNextPage() { GoToPage(m_nPageZB + 1); }
void frmPreview::GoPreviousPage() { GoToPage(m_nPageZB - 1); }

void frmPreview::typedPage()
{
    tmrPgNumKeyUp->stop();
    // The number at the start of the text; 0, letters or less than one page show page 1.
    const double v = Vb::Val(cboPageNumber->currentText());
    // The page counts from zero: "12abc" gives 11, and "2.5" gives 1.5, rounded to 2, which is
    // page 3. The cap of 2.0e9 comes before the cast because a larger number would not fit
    // int32_t.
    const int32_t n = v < 1 ? 0 : int32_t(std::min(Vb::RoundHalfEven(v - 1), 2.0e9));
    // Past the listed pages only a prompted job goes on; the others select an entry of the list.
    if (promptMode() && v >= 1)
        GoToPage(n);
    else
        pageListChoice(n);
}

void frmPreview::ZoomTo(int16_t nPercent)
{
    // Below the best fit or above 200 % is not a zoom of the list.
    if (nPercent < m_nBestFit || nPercent > 200)
        return;
    m_nZoom = nPercent;
    ShowCurrentPage();
}

// Returns true only if the user pressed Print in the window; nothing to print, unmapped objects,
// failed records and a cancelled dialog all give false.
bool frmPreview::PrintPrevLL(classRSStuff* given)
{
    if (g_bTraceOn)
        classTrace::Current().Log(QStringLiteral("classLabel::PrintPrevLL()"));
    classAtomCol* bucket = CurrentDocument::Bucket();
    if (!bucket || bucket->NoStuffToPrint())
        return false;
    // A data-source job shows the records it is given, or those of a run of its own: every
    // record, fetched afresh.
    std::unique_ptr<RecordPrinting::Run> run;
    // Stays null for a job without a data source, and is passed on like that.
    classRSStuff* records = nullptr;
    if (bucket->AnyAreEDF()) {
        const classPtResource& r = g_objPtResource;
        QString sList;
        if (bucket->AnyExtNotMapped(sList)) {
            const auto& showMappings = ModelServices::Gates().showMappings;
            QString s = r.ID_CLS_LABEL_PRINT_PREVIEW_USING_EDS_CANT_START() + QStringLiteral("\r\n") +
                        r.ID_CLS_LABEL_OBJS_NOT_MAPPED() + QStringLiteral("\r\n\r\n(") + sList + u')';
            if (showMappings)
                s += QStringLiteral("\r\n\r\n") + r.ID_CLS_LABEL_OBJ_MAPPING_NOW_APPEARS();
            classTrace::Current().Log(s);
            DialogService::Current().MsgBox(s, Vb::vbInformation, AppInfo::ProgramTitle());
            if (showMappings) {
                showMappings();
                if (g_bTraceOn)
                    classTrace::Current().Log(
                        QStringLiteral("classLabel::PrintPrevLL() redrawing screen after showing mappings form..."));
            }
            // The preview ends here even if the mappings were just completed; it has to be started
            // again.
            return false;
        }
        records = given;
        if (!records) {
            // Data read completely from QuickBooks may be fetched again first.
            if (classEDS* eds = CurrentDocument::EDS())
                eds->CheckQBBeforePrinting();
            run = std::make_unique<RecordPrinting::Run>();
            // Fill runs only on a run that is ready. The run is declared outside this block so
            // that it lives until the window has closed, as the records come from it.
            if (!run->Ready() || !run->Fill(1, false))
                return false;
            records = run->Records();
        }
    }
    // Starts as Cancel, so a dialog that leaves cmd alone ends the preview.
    int16_t cmd = PrintDialogModel::kCmdCancel;
    PrintOneBas::ShowPrintDialog(PrintDialogModel::kModePreview, false, cmd, records);
    if (cmd != PrintDialogModel::kCmdPrint && cmd != PrintDialogModel::kCmdSelectRecords)
        return false;
    frmPreview w(*bucket, QApplication::activeWindow());
    // This is in time although the constructor has started the timer: InitialLoad cannot run
    // before exec processes events.
    w.m_oRSS = records;
    // Columns are found afresh in the records previewed.
    AtomColRecords::ResetMappedFlag(*bucket);
    w.exec();
    return w.PrintWasSelected();
}

void frmPreview::FilePrintPreview(IProgressPrinting* progress)
{
    if (g_bTraceOn)
        classTrace::Current().Log(QStringLiteral("classLabel::FilePrintPreview()"));
    // PrintPrevLL gets no records here, so a data-source job previews a run of its own, which is
    // gone by the time PrintAll starts.
    classAtomCol* bucket = CurrentDocument::Bucket();
    // The job runs with the options chosen, its records fetched again.
    if (bucket && PrintPrevLL()) {
        if (g_bTraceOn)
            classTrace::Current().Log(QStringLiteral("classLabel::FilePrint() Begin..."));
        bool bView = false;
        bucket->PrintAll(false, bView, progress ? *progress : PrintProgress::Current(), 1);
    }
}
