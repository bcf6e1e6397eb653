/*
 * Edits the document's grid as divisions of the document's unit, although the grid itself stores
 * divisions per inch. Form_Load converts the stored count and fills the controls, a change of the
 * text redraws the preview through a temporary grid, and cmdOK_Click checks the text, converts it
 * back and writes it to the real grid. The arrow buttons step the number, and tmrSpinDiv repeats
 * the step while one is held down. With g_bPlivant set, the divisions and Snap are locked and Show
 * can still be changed.
 */
#include "design/ui/frmGrid.h"

#include "core/AppInfo.h"
#include "core/AppState.h"
#include "core/ProgramObjects.h"
#include "core/classGrid.h"
#include "core/classTrace.h"
#include "core/classUnits.h"
#include "core/classZoom.h"
#include "core/ui/CommonForm.h"
#include "design/GridSpacing.h"
#include "model/classAtomCol.h"
#include "model/classLabel.h"
#include "platform/DeviceContext.h"
#include "platform/DialogService.h"
#include "platform/ScreenMetrics.h"
#include "print/modVeltraneCommon_sts.h"
#include "text/PtText.h"

#include <QCheckBox>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPixmap>
#include <QPushButton>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// Passes a handler's body to classTrace::Guarded together with its full name, such as
// frmGrid::cmdOK_Click(). The signal connections and the event filter go through it.
template <class F>
void guarded(const char* sProc, F&& f)
{
    classTrace::Guarded(QStringLiteral("frmGrid::") + QString::fromLatin1(sProc), f);
}

void trace(const QString& s)
{
    if (g_bTraceOn)
        classTrace::Current().Log(s);
}

// At 96 dpi a pixel is 15 twips, and 1515 / 15 = 101.
constexpr int kPreviewPx = 101;   // 1515 twips

} // namespace

frmGrid::frmGrid(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmGrid"));
    // A fixed dialog: a title with its close button, no minimise or maximise button.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    setModal(true);
    Frame1 = new QGroupBox(this);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    lblDivisions = new QLabel(Frame1);
    lblDivisions->setObjectName(QStringLiteral("lblDivisions"));
    txtDivisions = new QLineEdit(Frame1);
    txtDivisions->setObjectName(QStringLiteral("txtDivisions"));
    txtDivisions->setFixedWidth(41);
    lblDivisions->setBuddy(txtDivisions);
    spnDivUp = new QToolButton(Frame1);
    spnDivUp->setObjectName(QStringLiteral("spnDivUp"));
    spnDivUp->setArrowType(Qt::UpArrow);
    spnDivUp->setFixedSize(17, 10);
    spnDivDown = new QToolButton(Frame1);
    spnDivDown->setObjectName(QStringLiteral("spnDivDown"));
    spnDivDown->setArrowType(Qt::DownArrow);
    spnDivDown->setFixedSize(17, 10);
    chkShow = new QCheckBox(Frame1);
    chkShow->setObjectName(QStringLiteral("chkShow"));
    chkSnap = new QCheckBox(Frame1);
    chkSnap->setObjectName(QStringLiteral("chkSnap"));
    Label1 = new QLabel(Frame1);
    Label1->setObjectName(QStringLiteral("Label1"));
    picTest = new QLabel(Frame1);
    picTest->setObjectName(QStringLiteral("picTest"));
    picTest->setFrameShape(QFrame::Box);
    // The preview picture within the box's frame.
    picTest->setFixedSize(kPreviewPx + 2 * picTest->frameWidth(), kPreviewPx + 2 * picTest->frameWidth());
    cmdOk = new QPushButton(this);
    cmdOk->setObjectName(QStringLiteral("cmdOk"));
    cmdOk->setDefault(true);
    cmdCancel = new QPushButton(this);
    cmdCancel->setObjectName(QStringLiteral("cmdCancel"));
    cmdCancel->setAutoDefault(false);
    cmdDraw = new QPushButton(this);
    cmdDraw->setObjectName(QStringLiteral("cmdDraw"));
    cmdDraw->setVisible(false);
    cmdDraw->setAutoDefault(false);
    tmrSpinDiv = new QTimer(this);
    tmrSpinDiv->setObjectName(QStringLiteral("tmrSpinDiv"));
    // The timer first fires 150 ms after the press, so a short click makes just the one step that
    // comes from clicked. Holding a button for 500 ms makes three timer steps, at 150, 300 and 450
    // ms, and a fourth on release.
    tmrSpinDiv->setInterval(150);

    auto* spins = new QVBoxLayout;
    spins->setSpacing(0);
    spins->addWidget(spnDivUp);
    spins->addWidget(spnDivDown);
    auto* divRow = new QHBoxLayout;
    divRow->setSpacing(0);
    divRow->addWidget(txtDivisions);
    divRow->addLayout(spins);
    divRow->addStretch();
    auto* left = new QVBoxLayout;
    left->addWidget(lblDivisions);
    left->addLayout(divRow);
    left->addWidget(chkShow);
    left->addWidget(chkSnap);
    left->addStretch();
    auto* right = new QVBoxLayout;
    right->addWidget(Label1);
    right->addWidget(picTest);
    right->addStretch();
    auto* frame = new QHBoxLayout(Frame1);
    frame->addLayout(left);
    frame->addSpacing(40);
    frame->addLayout(right);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(cmdOk);
    buttons->addWidget(cmdCancel);
    auto* all = new QVBoxLayout(this);
    all->addWidget(Frame1);
    all->addLayout(buttons);
    // Ties the dialog to its size hint, so it follows the length of the translated captions and
    // the user cannot resize it.
    all->setSizeConstraint(QLayout::SetFixedSize);

    // textChanged also fires for setText, so the arrow steps and the reformatting on leaving the
    // field refresh the preview just as typing does.
    connect(txtDivisions, &QLineEdit::textChanged, this,
            [this] { guarded("txtDivisions_Change()", [this] { cmdDraw_Click(); }); });
    connect(cmdDraw, &QPushButton::clicked, this, [this] { guarded("cmdDraw_Click()", [this] { cmdDraw_Click(); }); });
    connect(cmdOk, &QPushButton::clicked, this, [this] { guarded("cmdOK_Click()", [this] { cmdOK_Click(); }); });
    connect(cmdCancel, &QPushButton::clicked, this, [this] { guarded("cmdCancel_Click()", [this] { cmdCancel_Click(); }); });
    connect(spnDivUp, &QToolButton::clicked, this, [this] { guarded("spnDivUp_Click()", [this] { spnDivUp_Click(); }); });
    connect(spnDivDown, &QToolButton::clicked, this, [this] { guarded("spnDivDown_Click()", [this] { spnDivDown_Click(); }); });
    connect(tmrSpinDiv, &QTimer::timeout, this, [this] { guarded("tmrSpinDiv_Timer()", [this] { tmrSpinDiv_Timer(); }); });
    // The text field is watched for focus changes, the two arrows for mouse press and release. The
    // casts give the list a single element type.
    for (QWidget* w : {static_cast<QWidget*>(txtDivisions), static_cast<QWidget*>(spnDivUp), static_cast<QWidget*>(spnDivDown)})
        w->installEventFilter(this);
}

void frmGrid::LoadMyResStrings()
{
    setWindowTitle(PtText("ID_frmGrid_TITLE"));
    Frame1->setTitle(PtText("ID_frmGrid_Frame1"));
    lblDivisions->setText(PtText("ID_frmGrid_lblDivisions"));
    chkShow->setText(PtText("ID_frmGrid_chkShow"));
    chkSnap->setText(PtText("ID_frmGrid_chkSnap"));
    Label1->setText(PtText("ID_frmGrid_Label1"));
    cmdOk->setText(PtText("ID_BTN_OK"));
    cmdCancel->setText(PtText("ID_BTN_CANCEL"));
    cmdDraw->setText(PtText("ID_frmGrid_cmdDraw"));
}

int16_t frmGrid::units() const
{
    const classUnits* u = CurrentDocument::Units();
    // Without document units the conversions are made with unit 5.
    return u ? u->GetUnits() : int16_t(5);
}

void frmGrid::Form_Load()
{
    CommonForm::SetHelpContext(this, 35);
    LoadMyResStrings();
    modVeltraneCommon::lc_SetModalDlgTitle(*this);
    // Replaces the caption LoadMyResStrings has just set by one that depends on the unit, so it
    // has to come after that call.
    lblDivisions->setText(GridSpacing::DivisionsCaption(units()));
    const classGrid* grid = CurrentDocument::Grid();
    chkShow->setChecked(grid && grid->GetShow());
    chkSnap->setChecked(grid && grid->GetSnap());
    // Disabling the controls is only half of the lock: the step and timer handlers test the flag
    // themselves as well.
    if (g_bPlivant) {
        chkSnap->setEnabled(false);
        txtDivisions->setEnabled(false);
        spnDivUp->hide();
        spnDivDown->hide();
    }
    // Without a grid the field starts from 16 divisions per inch, converted to the unit;
    // cmdOK_Click starts from the same number.
    txtDivisions->setText(QString::number(GridSpacing::PerInchToUnit(grid ? grid->GetDivisions() : int16_t(16), units())));
    m_nSpinDir = 0;
    // setText signals only a text that differs from the old one, so the explicit call covers
    // loading the same number again.
    cmdDraw_Click();
    adjustSize();
    CommonForm::CenterForm(this);
}

void frmGrid::cmdDraw_Click()
{
    classGrid preview;
    // Set without looking at chkShow, so the preview does not depend on that tick.
    preview.SetShow(true);
    const int32_t count = GridSpacing::ToInchDivisions(GridSpacing::WholeCount(txtDivisions->text()), units());
    QImage img(kPreviewPx, kPreviewPx, QImage::Format_RGB32);
    img.fill(Qt::white);
    // These are the positive values of int16_t, the type in which the grid returns its divisions.
    // A count of 0 or 40000 leaves the picture plain white, and no message appears while the user
    // is still typing.
    if (count >= 1 && count <= 32767) {
        preview.SetDivisions(float(count));
        // The context works in inches at the screen's resolution, so at 96 dpi the 101 pixels show
        // a little over one inch of grid at the document's zoom, or at 100 percent when there is
        // none.
        DeviceContext dc(&img, int(ScreenMetrics::DpiX()), int(ScreenMetrics::DpiY()));
        dc.SetScaleMode(Gdi::vbInches);
        const classZoom* zoom = CurrentDocument::Zoom();
        preview.Draw(dc, zoom ? zoom->ZoomPct() : int16_t(100));
    }
    picTest->setPixmap(QPixmap::fromImage(img));
}

void frmGrid::cmdOK_Click()
{
    trace(objectName() + QStringLiteral("::OK"));
    classGrid* grid = CurrentDocument::Grid();
    int16_t nPerInch = grid ? grid->GetDivisions() : int16_t(16);
    // The divisions shown are the ones applied, converted from the document's unit.
    const GridSpacing::Verdict v = GridSpacing::Check(txtDivisions->text(), units(), nPerInch);
    // A verdict other than Ok leaves the grid untouched and the dialog open, with the focus back
    // in the field for a correction.
    if (v != GridSpacing::Verdict::Ok) {
        QString sMsg = PtText("ID_FRM_GRID_DIVISIONS_INVALID");
        if (v == GridSpacing::Verdict::TooLarge)
            sMsg = PtText("ID_FRM_GRID_DIVISIONS_TOO_LARGE");
        DialogService::Current().MsgBox(sMsg, Vb::vbCritical | Vb::vbOKOnly, AppInfo::ProgramTitle());
        txtDivisions->setFocus();
        return;
    }
    const classZoom* zoom = CurrentDocument::Zoom();
    // This message is a notice and does not stop the command: the dense spacing is still applied
    // below.
    if (grid && GridSpacing::TooDense(nPerInch, zoom ? zoom->ZoomPct() : int16_t(100), grid->Max()))
        DialogService::Current().MsgBox(PtText("ID_FRM_GRID_DIVISIONS_TOO_DENSE"), Vb::vbInformation | Vb::vbOKOnly,
                                        AppInfo::ProgramTitle());
    if (grid) {
        grid->SetDivisions(float(nPerInch));
        grid->SetShow(chkShow->isChecked());
        grid->SetSnap(chkSnap->isChecked());
    }
    // The redraw comes after the three setters so that it works with the new grid settings.
    if (classAtomCol* bucket = CurrentDocument::Bucket())
        bucket->ReDrawAll();
    trace(QStringLiteral("frmGrid::cmdOK_Click() Divisions=%1 Snap=%2 Show=%3")
              .arg(nPerInch)
              .arg(chkSnap->isChecked() ? QStringLiteral("True") : QStringLiteral("False"))
              .arg(chkShow->isChecked() ? QStringLiteral("True") : QStringLiteral("False")));
    accept();
}

void frmGrid::cmdCancel_Click()
{
    trace(objectName() + QStringLiteral("::Cancel"));
    reject();
}

void frmGrid::spnDivUp_Click()
{
    if (g_bPlivant)
        return;
    // The step starts from what NumericValue reads in the text, so a number typed by hand is
    // continued: 7 becomes 8.
    txtDivisions->setText(QString::number(GridSpacing::NumericValue(txtDivisions->text()) + 1));
    cmdDraw_Click();
}

void frmGrid::spnDivDown_Click()
{
    if (!g_bPlivant) {
        const double v = GridSpacing::NumericValue(txtDivisions->text());
        // A value of 1 or less is left alone, so stepping down from a whole number ends at 1.
        if (v > 1)
            txtDivisions->setText(QString::number(v - 1));
    }
    cmdDraw_Click();
}

void frmGrid::tmrSpinDiv_Timer()
{
    if (g_bPlivant)
        return;
    // Any direction but 1 counts as down. The timer uses the click handlers, so a repeated step
    // keeps the same limit and refreshes the preview in the same way.
    if (m_nSpinDir == 1)
        spnDivUp_Click();
    else
        spnDivDown_Click();
}

// Rewrites the number when the field loses the focus. Enter presses OK without moving the focus,
// so cmdOK_Click can also meet text that has not been through here.
void frmGrid::txtDivisions_LostFocus()
{
    if (!g_bPlivant)
        txtDivisions->setText(GridSpacing::FormatOnLeave(txtDivisions->text()));
}

bool frmGrid::eventFilter(QObject* watched, QEvent* e)
{
    guarded("eventFilter()", [&] {
        if (watched == txtDivisions) {
            // The selection waits for the next turn of the event loop. When the focus comes from a
            // click, the mouse press is handled after FocusIn and would set the cursor and drop a
            // selection made at once.
            if (e->type() == QEvent::FocusIn && !g_bPlivant)
                QTimer::singleShot(0, txtDivisions, &QLineEdit::selectAll);
            else if (e->type() == QEvent::FocusOut)
                txtDivisions_LostFocus();
        } else if (watched == spnDivUp || watched == spnDivDown) {
            // Leaves the lambda only; the event still reaches the call at the end of the function.
            if (g_bPlivant)
                return;
            if (e->type() == QEvent::MouseButtonPress) {
                m_nSpinDir = watched == spnDivUp ? 1 : 0;
                tmrSpinDiv->start();
            } else if (e->type() == QEvent::MouseButtonRelease) {
                // The filter sees the release before the button does, so the timer has stopped by
                // the time clicked makes its own step.
                tmrSpinDiv->stop();
            }
        }
    });
    // The events are observed, not consumed, so the field and the arrows go on to handle them
    // normally.
    return QDialog::eventFilter(watched, e);
}

void frmGrid::ShowForCurrentDocument(QWidget* parent)
{
    frmGrid dlg(parent);
    // The constructor leaves the captions and values empty, so loading has to come before exec.
    dlg.Form_Load();
    dlg.exec();
}
