/*
 * Lets the user pick one example file from a list with a preview, and leaves the result in m_nRC
 * and m_sExampFile. The constructor builds the widgets and starts tmrLoad; its first timeout fills
 * the list, so an event loop has to run before anything appears in it. Selecting row 0 then leads
 * through lstFiles_Click to ShowPreview and the description, as later row changes do. Event
 * handlers run inside guarded, apart from txtDesc_Change, which just undoes edits.
 */
#include "app/frmShwExamp.h"

#include "core/AppInfo.h"
#include "core/classEXPList.h"
#include "core/classTrace.h"
#include "core/ui/CommonForm.h"
#include "platform/DialogService.h"
#include "platform/ScreenMetrics.h"
#include "text/PtText.h"

#include <QApplication>
#include <QFileInfo>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QImageReader>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

namespace {

constexpr int kHelpContext = 18;

// Runs a handler body under classTrace::Guarded, naming it for the report. bDone stays false only
// when f throws, so the pointer is popped on failure alone; an early return inside f still counts
// as success, and f must then have restored any pointer it set.
template <class F>
void guarded(const char* sProc, F&& f)
{
    classTrace::Guarded(QStringLiteral("frmShwExamp::") + QString::fromLatin1(sProc), [&] {
        // A failure gives the pointer back before it is reported.
        struct RestorePointer {
            bool bDone = false;
            ~RestorePointer()
            {
                if (!bDone)
                    QApplication::restoreOverrideCursor();
            }
        } restore;
        f();
        restore.bDone = true;
    });
}

// Adding 0.5 before the cut to int rounds to the nearest pixel for sizes from zero up: at 15 twips
// per pixel, 2835 twips give 189, and 100 twips (6.67) give 7 rather than 6.
int px(double twips) { return int(ScreenMetrics::TwipsToPixelsX(twips) + 0.5); }
int py(double twips) { return int(ScreenMetrics::TwipsToPixelsY(twips) + 0.5); }
}

frmShwExamp::frmShwExamp(classEXPList& list, QWidget* parent) : QDialog(parent), m_list(list)
{
    setObjectName(QStringLiteral("frmShwExamp"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setWindowTitle(PtText("ID_frmShwExamp_Title"));
    setProperty("HelpContextID", kHelpContext);
    if (QWidget* main = QApplication::activeWindow())
        setWindowIcon(main->windowIcon());

    Label1 = new QLabel(PtText("ID_frmShwExamp_Label1"), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    lstFiles = new QListWidget(this);
    lstFiles->setObjectName(QStringLiteral("lstFiles"));
    lstFiles->setSelectionMode(QAbstractItemView::SingleSelection);
    lstFiles->setSortingEnabled(true);
    lstFiles->setFixedWidth(px(2835));

    fraPreview = new QGroupBox(PtText("ID_frmShwExamp_fraPreview"), this);
    fraPreview->setObjectName(QStringLiteral("fraPreview"));
    fraPreview->setFixedSize(px(ShowExamples::kFrameWidth), py(ShowExamples::kFrameHeight));
    imgPreview = new QLabel(fraPreview);
    imgPreview->setObjectName(QStringLiteral("imgPreview"));
    imgPreview->setScaledContents(true);
    imgPreview->hide();
    lblPreviewNotAvail = new QLabel(PtText("ID_frmShwExamp_lblPreviewNotAvail"), fraPreview);
    lblPreviewNotAvail->setObjectName(QStringLiteral("lblPreviewNotAvail"));
    lblPreviewNotAvail->setAlignment(Qt::AlignCenter);
    lblPreviewNotAvail->setGeometry(0, 0, fraPreview->width(), fraPreview->height());
    lblPreviewNotAvail->hide();

    fraDesc = new QGroupBox(PtText("ID_frmShwExamp_fraDesc"), this);
    fraDesc->setObjectName(QStringLiteral("fraDesc"));
    txtDesc = new QPlainTextEdit(fraDesc);
    txtDesc->setObjectName(QStringLiteral("txtDesc"));
    txtDesc->setFrameShape(QFrame::NoFrame);
    txtDesc->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    txtDesc->setBackgroundRole(QPalette::Button);
    txtDesc->viewport()->setBackgroundRole(QPalette::Button);
    txtDesc->setFixedHeight(py(975));
    auto* descLayout = new QVBoxLayout(fraDesc);
    descLayout->addWidget(txtDesc);
    connect(txtDesc, &QPlainTextEdit::textChanged, this, [this] { txtDesc_Change(); });

    cmdOK = new QPushButton(PtText("ID_BTN_FILE_OPEN"), this);
    cmdOK->setObjectName(QStringLiteral("cmdOK"));
    cmdOK->setDefault(true);
    cmdCancel = new QPushButton(PtText("ID_BTN_CANCEL"), this);
    cmdCancel->setObjectName(QStringLiteral("cmdCancel"));
    cmdCancel->setAutoDefault(false);
    connect(cmdOK, &QPushButton::clicked, this, [this] { cmdOK_Click(); });
    connect(cmdCancel, &QPushButton::clicked, this, [this] { cmdCancel_Click(); });
    connect(lstFiles, &QListWidget::currentRowChanged, this, [this] { lstFiles_Click(); });
    connect(lstFiles, &QListWidget::itemDoubleClicked, this, [this] { cmdOK_Click(); });

    auto* left = new QVBoxLayout;
    left->addWidget(Label1);
    left->addWidget(lstFiles);
    auto* right = new QVBoxLayout;
    right->addWidget(fraPreview);
    right->addWidget(fraDesc);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(cmdOK);
    buttons->addWidget(cmdCancel);
    right->addLayout(buttons);
    auto* top = new QHBoxLayout(this);
    top->addLayout(left);
    top->addLayout(right);

    tmrLoad = new QTimer(this);
    tmrLoad->setObjectName(QStringLiteral("tmrLoad"));
    tmrLoad->setInterval(225);
    connect(tmrLoad, &QTimer::timeout, this, [this] { tmrLoad_Timer(); });

    guarded("Form_Load", [&] {
        // Set before the user can act, so closing by the title bar reads as a cancel.
        m_nRC = kCancel;
        CommonForm::CenterForm(this);
        tmrLoad->start();
    });
}

void frmShwExamp::tmrLoad_Timer()
{
    guarded("tmrLoad_Timer()", [&] {
        // The timer repeats, so it is stopped first; otherwise it would fire again after 225 ms,
        // even while the message box of FillList is open.
        tmrLoad->stop();
        FillList();
    });
}

void frmShwExamp::FillList()
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
    m_list.CacheData();
    if (m_list.m_List.isEmpty()) {
        QApplication::restoreOverrideCursor();
        DialogService::Current().MsgBox(PtText("ID_FRM_SHWEXAMP_FILE_HAS_NO_RECORDS") + QStringLiteral(" (") +
                                            classEXPList::ExamplesMetadataFile() + u')',
                                        Vb::vbOKOnly, AppInfo::ProgramTitle());
        // The dialog code is Rejected as for Cancel; kNone is what tells the caller that there was
        // nothing to choose from.
        m_nRC = kNone;
        hide();
        done(QDialog::Rejected);
        return;
    }
    // Keeps clear and the inserts from running lstFiles_Click on a half-filled list.
    lstFiles->blockSignals(true);
    lstFiles->clear();
    for (const classEXPItem& e : m_list.m_List) {
        auto* item = new QListWidgetItem(e.ExampleFileName());
        // Sorting moves the rows away from the order of m_List, so the item carries the ID by
        // which lstFiles_Click finds its entry.
        item->setData(Qt::UserRole, int(e.ID()));
        lstFiles->addItem(item);
    }
    lstFiles->blockSignals(false);
    // With signals back on, moving to the first row in name order runs lstFiles_Click, which fills
    // the preview and description.
    lstFiles->setCurrentRow(0);
    QApplication::restoreOverrideCursor();
}

void frmShwExamp::lstFiles_Click()
{
    guarded("lstFiles_Click()", [&] {
        const QListWidgetItem* item = lstFiles->currentItem();
        if (!item)
            return;
        const classEXPItem* e = m_list.Find(static_cast<int16_t>(item->data(Qt::UserRole).toInt()));
        if (!e)
            return;
        ShowPreview(e->ExampleFileName().trimmed());
        fraDesc->setTitle(PtText("ID_FRM_SHWEXAMP_DESCRIPTION_FOR") + QStringLiteral(" '") + e->ExampleFileName() + u'\'');
        m_sDesc = e->ExampleFileDesc();
        // setPlainText emits textChanged synchronously; the flag makes txtDesc_Change ignore the
        // program's own writes.
        m_bWriting = true;
        txtDesc->setPlainText(m_sDesc);
        m_bWriting = false;
    });
}

void frmShwExamp::txtDesc_Change()
{
    // The box accepts typing, so a change is undone by writing m_sDesc back: with "abc" stored,
    // typing x gives "abcx", which differs and is replaced. The flag stops the rewrite from
    // entering here again.
    if (m_bWriting || txtDesc->toPlainText() == m_sDesc)
        return;
    m_bWriting = true;
    txtDesc->setPlainText(m_sDesc);
    m_bWriting = false;
}

void frmShwExamp::ShowPreview(const QString& sFileName)
{
    const QString thumb = ShowExamples::GetThumbnailFileName(sFileName);
    QImage image;
    if (QFileInfo(thumb).isFile())
        image = QImageReader(thumb).read();
    // A file that is absent and one that can't be decoded both leave the image null and end here.
    if (image.isNull()) {
        imgPreview->hide();
        lblPreviewNotAvail->show();
        return;
    }
    // FitThumbnail takes and returns twips, so the pixel size is converted before and the
    // rectangle after; imgPreview then scales the pixmap to that rectangle.
    const QRectF r = ShowExamples::FitThumbnail(ScreenMetrics::PixelsToTwipsX(image.width()),
                                                ScreenMetrics::PixelsToTwipsY(image.height()));
    imgPreview->setPixmap(QPixmap::fromImage(image));
    imgPreview->setGeometry(px(r.left()), py(r.top()), px(r.width()), py(r.height()));
    imgPreview->show();
    lblPreviewNotAvail->hide();
}

void frmShwExamp::cmdOK_Click()
{
    guarded("cmdOK_Click()", [&] {
        const QListWidgetItem* item = lstFiles->currentItem();
        // With no row selected, Open does nothing and the dialog stays up.
        if (!item)
            return;
        m_nRC = kOpen;
        m_sExampFile = item->text();
        done(QDialog::Accepted);
    });
}

void frmShwExamp::cmdCancel_Click()
{
    guarded("cmdCancel_Click()", [&] { done(QDialog::Rejected); });
}
