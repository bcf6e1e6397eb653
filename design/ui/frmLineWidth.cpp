/*
 * Offers six line widths and a cancel row in one painted picture and returns the width of the row
 * pressed. PickLineWidth sets the position, calls Form_Load, runs the dialog and returns
 * m_nReturnWidth, which is 0 until a press sets it. The rows are not widgets: paintRows puts row n
 * at n times kRowStep inches, and the event filter passes the pointer's height in inches to the
 * handlers, which find the row again with LineWidthBas::RowAt.
 */
#include "design/ui/frmLineWidth.h"

#include "core/classTrace.h"
#include "core/ui/CommonForm.h"
#include "design/LineWidthBas.h"
#include "platform/ScreenMetrics.h"
#include "text/classPtResource.h"

#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>

namespace {

// At 15 twips a pixel, 1935 / 15 = 129.
constexpr int kAreaWidth = 129;   // 1935 twips
double dpi() { return ScreenMetrics::DpiY(); }

template <class F>
void guarded(const char* sProc, F&& f)
{
    classTrace::Guarded(QStringLiteral("frmLineWidth::") + QString::fromLatin1(sProc), f);
}

} // namespace

frmLineWidth::frmLineWidth(QWidget* parent) : QDialog(parent, Qt::Tool | Qt::MSWindowsFixedSizeDialogHint)
{
    setObjectName(QStringLiteral("frmLineWidth"));
    setModal(true);
    picArea = new QLabel(this);
    picArea->setObjectName(QStringLiteral("picArea"));
    // With tracking on, moves arrive with no button held, which the highlight needs.
    picArea->setMouseTracking(true);
    picArea->installEventFilter(this);
    cmdCancel = new QPushButton(this);
    cmdCancel->setObjectName(QStringLiteral("cmdCancel"));
    connect(cmdCancel, &QPushButton::clicked, this, [this] { guarded("cmdCancel_Click()", [this] { cmdCancel_Click(); }); });
}

void frmLineWidth::Form_Load()
{
    guarded("Form_Load()", [this] {
        setWindowTitle(g_objPtResource.Text(QStringLiteral("ID_CLS_ATOM_DRAW_WIDTH")));
        cmdCancel->setText(g_objPtResource.Text(QStringLiteral("ID_BTN_CANCEL")));
        m_nReturnWidth = 0;
        // 0.15 inch a row, eight rows and 0.05 inch: the Cancel button lies below, Esc still presses it.
        const int h = int((LineWidthBas::kRowStep * (LineWidthBas::kCancelRow + 1) + 0.05) * dpi());
        // At 96 dpi the 1.25 inches make about 120 pixels, and the button then starts at about
        // 124, outside the fixed height.
        picArea->setGeometry(0, 0, kAreaWidth, h);
        cmdCancel->move(0, h + 4);
        setFixedSize(kAreaWidth, h);
        paintRows();
        // The position is in twips: 1500 at 15 twips a pixel becomes 100. Both values must be
        // positive, otherwise the dialog is centred.
        if (m_fFormLeft > 0 && m_fFormTop > 0)
            move(int(m_fFormLeft / ScreenMetrics::TwipsPerPixelX()), int(m_fFormTop / ScreenMetrics::TwipsPerPixelY()));
        else
            CommonForm::CenterForm(this);
    });
}

void frmLineWidth::paintRows()
{
    QPixmap pix(picArea->size());
    pix.fill(Qt::white);
    QPainter p(&pix);
    const double d = dpi();
    for (int16_t row = 1; row <= 6; ++row) {
        // The pen takes the same RowWidth that a press returns, so the sample matches the result.
        // Flat caps keep thick lines from growing past the 0.2 inch margins.
        p.setPen(QPen(Qt::black, LineWidthBas::RowWidth(row), Qt::SolidLine, Qt::FlatCap));
        const int y = int(LineWidthBas::kRowStep * row * d);
        p.drawLine(int(0.2 * d), y, int(pix.width() - 0.2 * d), y);
    }
    p.setPen(QPen(Qt::black, 1));
    const QString sCancel = g_objPtResource.Text(QStringLiteral("ID_CANCEL_WORD"));
    const QFontMetrics fm(p.font());
    const int y = int(LineWidthBas::kRowStep * LineWidthBas::kCancelRow * d);
    // drawText wants the baseline, so half the height is taken off and the ascent added: with y
    // 100, height 16 and ascent 13 it is 105.
    p.drawText(pix.width() / 2 - fm.horizontalAdvance(sCancel) / 2, y - fm.height() / 2 + fm.ascent(), sCancel);
    if (m_nHighlight > 0) {
        // The highlight around the row under the pointer.
        p.setPen(QPen(Qt::black, 2));
        const int yr = int(LineWidthBas::kRowStep * m_nHighlight * d);
        // The box reaches 0.07 inch above and below the row, 0.14 in all, and so fits within the
        // 0.15 inch from row to row.
        p.drawRect(QRect(QPoint(int(0.05 * d), yr - int(0.07 * d)), QPoint(int(pix.width() - 0.05 * d), yr + int(0.07 * d))));
    }
    // The painter has to let go of the pixmap before the label is given it.
    p.end();
    picArea->setPixmap(pix);
}

void frmLineWidth::picArea_MouseMove(float y)
{
    m_nHighlight = LineWidthBas::RowAt(y, LineWidthBas::kCancelRow);
    paintRows();
}

void frmLineWidth::picArea_MouseDown(float y)
{
    // The lookup is limited to row 6 here, while the highlight goes on to the cancel row.
    m_nReturnWidth = LineWidthBas::RowWidth(LineWidthBas::RowAt(y, 6));
    accept();
}

void frmLineWidth::cmdCancel_Click() { reject(); }

bool frmLineWidth::eventFilter(QObject* watched, QEvent* e)
{
    if (watched == picArea) {
        if (e->type() == QEvent::MouseMove) {
            const float y = float(static_cast<QMouseEvent*>(e)->position().y() / dpi());
            guarded("picArea_MouseMove()", [&] { picArea_MouseMove(y); });
        } else if (e->type() == QEvent::MouseButtonPress) {
            const float y = float(static_cast<QMouseEvent*>(e)->position().y() / dpi());
            guarded("picArea_MouseDown()", [&] { picArea_MouseDown(y); });
            return true;
        }
    }
    return QDialog::eventFilter(watched, e);
}

namespace LineWidthBas {

int16_t PickLineWidth(float fLeft, float fTop)
{
    frmLineWidth dlg;
    dlg.m_fFormLeft = fLeft;
    dlg.m_fFormTop = fTop;
    dlg.Form_Load();
    dlg.exec();
    // The width alone is the answer; the result of exec is not used.
    return dlg.m_nReturnWidth;
}

}
