/*
 * Shows how far a print job has come and passes a click on Cancel to the handler set for it. The
 * constructor builds the controls and ends with Form_Load, which arranges them for the mode; from
 * then on the job drives the window through fnbPageZB, fnbTitleStr and fnbPercent. fnbPercent also
 * lets Qt handle waiting events, and that is how a click gets through to cmdCancel_Click while the
 * job is busy. The window does not stop the job itself: it calls m_cancel and waits to be
 * destroyed. TotalRecs has to come after construction, since Form_Load sets the total to zero.
 */
#include "print/ui/frmCancelPrint.h"

#include "core/AppInfo.h"
#include "core/ProgramObjects.h"
#include "core/classTrace.h"
#include "core/ui/CommonForm.h"
#include "print/PrintServices.h"
#include "print/classLayout.h"
#include "text/classPtResource.h"

#include <QApplication>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <cmath>

namespace {
const QString kModule = QStringLiteral("frmCancelPrint::");

// The current document's printer name (the print services').
QString printerName()
{
    // Without print services the name is empty, and the status line starts blank.
    IPrintServices* s = PrintServices::Current();
    return s ? s->CancelWindowPrinterName() : QString();
}

void trace(const QString& s)
{
    if (g_bTraceOn)
        classTrace::Current().Log(kModule + s + QStringLiteral("..."));
}

// Twips to pixels at 15 twips a pixel.
int px(int twips) { return twips / 15; }

template <class F>
void guarded(const char* proc, F&& f)
{
    classTrace::Guarded(kModule + QString::fromLatin1(proc), f);
}
}

frmCancelPrint::frmCancelPrint(int16_t nMode, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
    , nPrevMode(nMode)
{
    setObjectName(QStringLiteral("frmCancelPrint"));
    // The controls are laid out in twips and px drops any remainder: 5685 by 1215 gives 379 by 81
    // pixels, and a width of 4300 gives 286. The lowest label, at 960 and 240 high, ends at pixel
    // 64 + 16 = 80, just inside the window.
    setFixedSize(px(5685), px(1215));
    lblProgress = new QLabel(this);
    lblProgress->setObjectName(QStringLiteral("lblProgress"));
    lblProgress->setGeometry(px(60), px(60), px(4300), px(240));
    pnlProgress = new QProgressBar(this);
    pnlProgress->setObjectName(QStringLiteral("pnlProgress"));
    pnlProgress->setGeometry(px(45), px(345), px(4335), px(240));
    pnlProgress->setRange(0, 100);
    pnlProgress->setAlignment(Qt::AlignCenter);
    cmdCancel = new QPushButton(this);
    cmdCancel->setObjectName(QStringLiteral("cmdCancel"));
    cmdCancel->setGeometry(px(4440), px(300), px(1200), px(315));
    lblTotal = new QLabel(this);
    lblTotal->setObjectName(QStringLiteral("lblTotal"));
    lblTotal->setGeometry(px(60), px(705), px(5500), px(240));
    lblStatus = new QLabel(this);
    lblStatus->setObjectName(QStringLiteral("lblStatus"));
    lblStatus->setGeometry(px(60), px(960), px(5500), px(240));
    connect(cmdCancel, &QPushButton::clicked, this, &frmCancelPrint::cmdCancel_Click);
    // Comes last because it sets text and visibility on every control made above.
    Form_Load();
}

frmCancelPrint::~frmCancelPrint()
{
    guarded("Form_Unload()", [&] { trace(QStringLiteral("Form_Unload()")); });
    // Qt keeps override cursors on a stack, so the one pushed by cmdCancel_Click has to be popped
    // once, and only if it was pushed.
    if (m_bHourglass)
        QApplication::restoreOverrideCursor();
}

void frmCancelPrint::Form_Load()
{
    guarded("Form_Load()", [&] {
        trace(QStringLiteral("Form_Load()"));
        lblProgress->setText(g_objPtResource.ID_frmCancelPrint_lblProgress());
        cmdCancel->setText(g_objPtResource.ID_CANCEL_WORD());
        // No page has this number, so the first fnbPageZB call is not taken for a repeat.
        m_lLastPage = -1;
        m_sPageWord.clear();
        m_bTotalShown = false;
        m_fRecordTotal = 0.0f;
        lblTotal->hide();
        // Another mode is only logged; the window then opens with the Cancel button, as in mode 1.
        if (nPrevMode != 1 && nPrevMode != 2)
            classTrace::Current().LogicErr(kModule, QStringLiteral("Form_Load()"),
                                           QStringLiteral("nPrevMode=") + QString::number(nPrevMode) +
                                               QStringLiteral(" is illegal"));
        lblStatus->clear();
        const classLayout* layout = CurrentDocument::Layout();
        m_sPageWord = layout && layout->Is_1x1() ? g_objPtResource.ID_FRM_CANCELPR_LABEL()
                                                 : g_objPtResource.ID_FRM_CANCELPR_PAGE();
        if (nPrevMode == 2) {
            lblProgress->hide();
            lblStatus->clear();
            cmdCancel->hide();
            cmdCancel->setEnabled(false);
        } else {
            lblProgress->show();
            lblStatus->setText(printerName());
            cmdCancel->show();
            cmdCancel->setEnabled(true);
        }
        QPalette pal = pnlProgress->palette();
        pal.setColor(QPalette::Text, Qt::black);
        pal.setColor(QPalette::HighlightedText, Qt::black);
        pnlProgress->setPalette(pal);
        if (QWidget* top = parentWidget() ? parentWidget()->window() : nullptr)
            setWindowIcon(top->windowIcon());
        CommonForm::CenterForm(this);
        // Needs m_sPageWord, which is set above; page 0 gives a caption ending in the word and 1.
        if (nPrevMode == 1)
            fnbPageZB(0);
        fnbPercent(0.0f, 100.0f);
    });
}

void frmCancelPrint::fnbPageZB(int32_t nPageZB)
{
    // Pages come in counted from zero: 4 is shown as 5, and -1 gives 0, which leaves the page out
    // of the caption. A repeated page returns before the title is touched.
    const int32_t n = nPageZB + 1;
    if (n == m_lLastPage)
        return;
    QString caption = AppInfo::ProgramTitle() + QStringLiteral(" - ") + g_objPtResource.ID_PRINTING_WORD();
    if (n > 0)
        caption += u' ' + m_sPageWord + u' ' + QString::number(n);
    setWindowTitle(caption);
    m_lLastPage = n;
}

void frmCancelPrint::fnbTitleStr(const QString& sTitle)
{
    lblStatus->setText(sTitle);
    // Painted at once, because a busy job may not return to the event loop for some time.
    lblStatus->repaint();
}

void frmCancelPrint::fnbPercent(float fN, float fM)
{
    // A total of zero counts as 0 percent instead of dividing by it. The bar shows whole percents,
    // cut off: 37 of 80 is 46.25 and shows 46. The finite test keeps an infinite or undefined
    // result from being converted to int.
    const float x = fM != 0.0f ? fN / fM * 100.0f : 0.0f;
    const int shown = pnlProgress->value();
    if (std::isfinite(x) && static_cast<int>(x) != shown) {
        CommonForm::ShowPercent(pnlProgress, static_cast<int>(x));
        // The job is done at 100, so there is nothing left to cancel.
        if (pnlProgress->value() >= 100 && nPrevMode == 1) {
            cmdCancel->hide();
            cmdCancel->setEnabled(false);
        }
        // The total is written once, at the first change of the percentage after TotalRecs has
        // given one.
        if (!m_bTotalShown && m_fRecordTotal != 0.0f) {
            lblTotal->setText(QString::number(static_cast<double>(m_fRecordTotal)) + u' ' +
                              g_objPtResource.ID_FRM_CANCELPR_RECORDS());
            lblTotal->show();
            m_bTotalShown = true;
        }
    }
    // Runs on every call, even when the percentage stays the same, or clicks on Cancel would wait.
    // cmdCancel_Click may therefore have run by the time this returns.
    QCoreApplication::processEvents();
}

void frmCancelPrint::fnbCancelButton(bool bShow)
{
    cmdCancel->setEnabled(bShow);
    cmdCancel->setVisible(bShow);
    cmdCancel->repaint();
}

void frmCancelPrint::cmdCancel_Click()
{
    guarded("cmdCancel_Click()", [&] {
        trace(QStringLiteral("cmdCancel_Click()"));
        // Disabled before the handler runs, so a second click cannot call it again while the job
        // winds down.
        cmdCancel->setEnabled(false);
        lblStatus->setText(g_objPtResource.ID_CLS_BOSS_PRINT_CANCELED() + QStringLiteral("..."));
        cmdCancel->repaint();
        // Calling an empty std::function throws, so a window without a handler skips the call.
        if (m_cancel)
            m_cancel();
        // The flag keeps this to one pushed cursor, which the destructor takes off again.
        if (!m_bHourglass) {
            QApplication::setOverrideCursor(Qt::WaitCursor);
            m_bHourglass = true;
        }
    });
}
