#include "print/ui/frmPreview.h"

#include "core/AppInfo.h"
#include "core/Globals1.h"
#include "core/ProgramObjects.h"
#include "core/classTrace.h"
#include "model/classAtomCol.h"
#include "model/classLabel.h"
#include "platform/DialogService.h"
#include "platform/ScreenMetrics.h"
#include "print/PrintDialogModel.h"
#include "print/PrintOneBas.h"
#include "print/PrintProgress.h"
#include "print/ui/PrintWindows.h"
#include "text/classPtResource.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QShortcut>
#include <QTimer>
#include <QVBoxLayout>

namespace {
const QString kForm = QStringLiteral("frmPreview");

template <class W>
W* named(W* w, const char* name)
{
    w->setObjectName(QString::fromLatin1(name));
    return w;
}

void guard(const char* where, const std::function<void()>& body)
{
    try {
        body();
    } catch (...) {
        classTrace::Current().SysError(kForm + QStringLiteral("::") + QString::fromLatin1(where),
                                       TraceErr::FromCurrentException());
    }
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
    cboPageNumber->setEditable(true);
    cboPageNumber->setInsertPolicy(QComboBox::NoInsert);
    cboPageNumber->setMinimumWidth(90);
    cmdNext = named(new QPushButton(r.ID_frmPreview_cmdNext(), this), "cmdNext");
    cmdLast = named(new QPushButton(r.ID_FRMPREVIEW_String4(), this), "cmdLast");
    lblZoom = named(new QLabel(r.ID_FRMPREVIEW_String2(), this), "lblZoom");
    cboZoom = named(new QComboBox(this), "cboZoom");
    for (int z : {25, 50, 75, 100, 125, 150, 200, 300, 400})
        cboZoom->addItem(QStringLiteral("%1%").arg(z), z);
    cboZoom->setCurrentIndex(3);
    cmdPrint = named(new QPushButton(r.ID_frmPreview_cmdPrint(), this), "cmdPrint");
    cmdClose = named(new QPushButton(r.ID_BTN_CLOSE(), this), "cmdClose");
    for (QWidget* w : std::initializer_list<QWidget*>{cmdFirst, cmdPrevious, lblPage, cboPageNumber, cmdNext, cmdLast,
                                                      lblZoom, cboZoom})
        tools->addWidget(w);
    tools->addStretch();
    tools->addWidget(cmdPrint);
    tools->addWidget(cmdClose);
    top->addLayout(tools);
    pnlWork = named(new QScrollArea(this), "pnlWork");
    pnlWork->setAlignment(Qt::AlignCenter);
    picPreview = named(new QLabel, "picPreview");
    pnlWork->setWidget(picPreview);
    top->addWidget(pnlWork, 1);
    auto* status = new QHBoxLayout;
    lblProg = named(new QLabel(r.ID_frmPreview_lblProg(), this), "lblProg");
    cmdCancel = named(new QPushButton(r.ID_BTN_CANCEL(), this), "cmdCancel");
    pnlStatus = named(new QLabel(this), "pnlStatus");
    lblProg->hide();
    cmdCancel->hide();
    status->addWidget(lblProg);
    status->addWidget(cmdCancel);
    status->addWidget(pnlStatus, 1);
    top->addLayout(status);
    chkPrintWasSelected = named(new QCheckBox(r.ID_frmPreview_chkPrintWasSelected(), this), "chkPrintWasSelected");
    chkPrintWasSelected->hide();
    tmrInitialLoad = named(new QTimer(this), "tmrInitialLoad");
    tmrInitialLoad->setSingleShot(true);
    tmrInitialLoad->setInterval(500);
    tmrPgNumKeyUp = named(new QTimer(this), "tmrPgNumKeyUp");
    tmrPgNumKeyUp->setSingleShot(true);
    tmrPgNumKeyUp->setInterval(2000);
    resize(900, 700);

    connect(tmrInitialLoad, &QTimer::timeout, this, [this] { guard("tmrInitialLoad_Timer()", [this] { InitialLoad(); }); });
    connect(cmdFirst, &QPushButton::clicked, this, [this] { GoToPage(0); });
    connect(cmdLast, &QPushButton::clicked, this, [this] { GoToPage(m_job.nLastPageZB); });
    connect(cmdNext, &QPushButton::clicked, this, &frmPreview::GoNextPage);
    connect(cmdPrevious, &QPushButton::clicked, this, &frmPreview::GoPreviousPage);
    connect(cboPageNumber, &QComboBox::activated, this, [this](int i) { GoToPage(i); });
    connect(cboPageNumber->lineEdit(), &QLineEdit::textEdited, this, [this] { tmrPgNumKeyUp->start(2000); });
    connect(cboPageNumber->lineEdit(), &QLineEdit::returnPressed, this, [this] { tmrPgNumKeyUp->start(50); });
    connect(tmrPgNumKeyUp, &QTimer::timeout, this, &frmPreview::typedPage);
    connect(cboZoom, &QComboBox::activated, this, [this](int) { ZoomTo(int16_t(cboZoom->currentData().toInt())); });
    connect(cmdPrint, &QPushButton::clicked, this, [this] {
        chkPrintWasSelected->setChecked(true);
        hide();
        accept();
    });
    connect(cmdClose, &QPushButton::clicked, this, [this] {
        hide();
        reject();
    });
    connect(cmdCancel, &QPushButton::clicked, this, [] { PrintPreview::Cancel(); });
    // The window sees Page Up and Page Down before its controls.
    auto* up = new QShortcut(QKeySequence(Qt::Key_PageUp), this);
    auto* down = new QShortcut(QKeySequence(Qt::Key_PageDown), this);
    up->setContext(Qt::WidgetWithChildrenShortcut);
    down->setContext(Qt::WidgetWithChildrenShortcut);
    connect(up, &QShortcut::activated, this, [this] {
        if (cmdPrevious->isEnabled())
            GoPreviousPage();
    });
    connect(down, &QShortcut::activated, this, [this] {
        if (cmdNext->isEnabled())
            GoNextPage();
    });
    PrintWindows::TakeMainIcon(this);
    tmrInitialLoad->start();
}

bool frmPreview::PrintWasSelected() const { return chkPrintWasSelected->isChecked(); }

void frmPreview::InitialLoad()
{
    tmrInitialLoad->stop();
    const classPtResource& r = g_objPtResource;
    m_job = PrintPreview::CurrentJob(m_bucket);
    QString caption = r.ID_FRM_PREVIEW_PRINT_PREVIEW();
    if (m_job.nMode == PrintPreview::kModePrompt)
        caption = r.ID_FRM_PREVIEW_PRINT_PREVIEW_PROMPT_TIME();
    else if (m_job.nMode == PrintPreview::kModeEDS)
        caption = r.ID_FRM_PREVIEW_PRINT_PREVIEW_EDS();
    setWindowTitle(PrintWindows::ModalDlgTitle(caption));
    cmdLast->setVisible(m_job.nMode != PrintPreview::kModePrompt);
    cboPageNumber->clear();
    for (int32_t i = 0; i <= m_job.nLastPageZB; ++i)
        cboPageNumber->addItem(QString::number(i + 1));
    m_bLoaded = true;
    GoToPage(0);
}

void frmPreview::IamDrawing(bool b)
{
    for (QWidget* w : std::initializer_list<QWidget*>{cmdFirst, cmdPrevious, cboPageNumber, cmdNext, cmdLast, cboZoom,
                                                      cmdPrint, cmdClose})
        w->setEnabled(!b);
    lblProg->setVisible(b);
    cmdCancel->setVisible(b);
    if (!b)
        SyncPageNumberBox();
}

void frmPreview::SyncPageNumberBox()
{
    cboPageNumber->setCurrentIndex(int(m_nPageZB));
    cboPageNumber->setEditText(QString::number(m_nPageZB + 1));
    cmdFirst->setEnabled(m_nPageZB > 0);
    cmdPrevious->setEnabled(m_nPageZB > 0);
    cmdNext->setEnabled(m_nPageZB < m_job.nLastPageZB);
    cmdLast->setEnabled(m_nPageZB < m_job.nLastPageZB);
}

void frmPreview::ShowCurrentPage()
{
    if (!m_bLoaded || PrintPreview::IsDrawing())
        return;
    const classPtResource& r = g_objPtResource;
    pnlStatus->setText(r.ID_frmPreview_WorkingOnPage() + u' ' + QString::number(m_nPageZB + 1));
    IamDrawing(true);
    const double dpi = ScreenMetrics::DpiX() * m_nZoom / 100.0;
    const int16_t rc = PrintPreview::RenderPage(m_bucket, m_nPageZB, dpi, m_page, m_nZoom);
    picPreview->setPixmap(QPixmap::fromImage(m_page));
    picPreview->resize(m_page.size());
    IamDrawing(false);
    QString s = r.ID_frmPreview_PageCurrentTotal() + QStringLiteral(": ") + QString::number(m_nPageZB + 1) + u'/';
    s += m_job.nMode == PrintPreview::kModePrompt ? r.ID_frmPreview_TotalPagesDeterminedLater()
                                                  : QString::number(m_job.nLastPageZB + 1);
    if (rc != 0)
        s += QStringLiteral("  (") + QString::number(rc) + u')';
    pnlStatus->setText(s);
}

void frmPreview::GoToPage(int32_t n)
{
    // A typed page below 1 shows page 1; one past the end the last page.
    m_nPageZB = std::clamp<int32_t>(n, 0, m_job.nLastPageZB);
    ShowCurrentPage();
}

void frmPreview::GoNextPage() { GoToPage(m_nPageZB + 1); }
void frmPreview::GoPreviousPage() { GoToPage(m_nPageZB - 1); }

void frmPreview::typedPage()
{
    bool ok = false;
    const int n = cboPageNumber->currentText().trimmed().toInt(&ok);
    GoToPage(ok ? n - 1 : 0);
}

void frmPreview::ZoomTo(int16_t nPercent)
{
    m_nZoom = std::clamp<int16_t>(nPercent, 10, 1000);
    ShowCurrentPage();
}

void frmPreview::FilePrintPreview()
{
    classAtomCol* bucket = CurrentDocument::Bucket();
    if (!bucket || bucket->NoStuffToPrint())
        return;
    if (bucket->AnyAreEDF() || bucket->AnyArePromptOnEveryLabel()) {
        Globals1::fnbMsgNotAvailableYet(QStringLiteral("the preview of data-source and prompted labels"));
        return;
    }
    int16_t cmd = PrintDialogModel::kCmdCancel;
    PrintOneBas::ShowPrintDialog(PrintDialogModel::kModePreview, false, cmd, nullptr);
    if (cmd == PrintDialogModel::kCmdCancel)
        return;
    bool print = false;
    {
        frmPreview w(*bucket, QApplication::activeWindow());
        w.exec();
        print = w.PrintWasSelected();
    }
    if (print) {
        bool bView = false;
        bucket->PrintAll(false, bView, PrintProgress::Current(), -1);
    }
}
