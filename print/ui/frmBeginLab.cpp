#include "print/ui/frmBeginLab.h"

#include "core/classTrace.h"
#include "core/ui/CommonForm.h"
#include "print/modVeltraneCommon_sts.h"
#include "print/ui/PrintWindows.h"
#include "text/classPtResource.h"

#include <QApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

namespace {
const QString kForm = QStringLiteral("frmBeginLab");

void report(const char* where)
{
    classTrace::Current().SysError(kForm + QString::fromLatin1(where), TraceErr::FromCurrentException());
}

// The sheet drawing.
class SheetPicture : public QWidget {
public:
    explicit SheetPicture(frmBeginLab* owner) : QWidget(owner), m_owner(owner)
    {
        setObjectName(QStringLiteral("picDisplay"));
        setFixedSize(300, 300);
        QFont f;
        f.setFamilies({QStringLiteral("Small Fonts"), QStringLiteral("DejaVu Sans")});
        f.setPointSizeF(6);
        // A press on the sheet takes the focus from the boxes, so the keys move the label again.
        setFocusPolicy(Qt::ClickFocus);
        setFont(f);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        const BeginLabel_Bas::Sheet& s = m_owner->Sheet();
        QPainter p(this);
        p.fillRect(rect(), palette().color(QPalette::Window));
        const double k = m_owner->PixelsPerInch();
        const QPointF o = m_owner->PageOrigin();
        auto at = [&](double x, double y) { return QPointF(o.x() + x * k, o.y() + y * k); };
        p.fillRect(QRectF(at(0, 0), at(s.fPageWidth, s.fPageHeight)), Qt::white);
        p.setPen(QPen(Qt::black, 1, Qt::DotLine));
        if (s.fOffsetLeft > 0)
            p.drawLine(at(s.fOffsetLeft, 0), at(s.fOffsetLeft, s.fPageHeight));
        if (s.fOffsetTop > 0)
            p.drawLine(at(0, s.fOffsetTop), at(s.fPageWidth, s.fOffsetTop));
        p.setPen(QPen(Qt::black, 1));
        for (int16_t r = 0; r < s.nDown; ++r) {
            for (int16_t c = 0; c < s.nAcross; ++c) {
                const double x = s.fMarginLeft + c * (double(s.fLabelWidth) + s.fSpaceHorz);
                const double y = s.fMarginTop + r * (double(s.fLabelHeight) + s.fSpaceVert);
                const QPointF corner = at(x, y);
                if (corner.x() > width() || corner.y() > height())
                    continue;
                const QRectF box(corner, at(x + s.fLabelWidth, y + s.fLabelHeight));
                const bool selected = r == m_owner->m_nRowZB && c == m_owner->m_nColZB;
                p.setBrush(selected ? QBrush(Qt::black) : Qt::NoBrush);
                p.drawRect(box);
                p.setPen(selected ? Qt::white : Qt::black);
                const QPointF text = at(x + 0.1, y + 0.02);
                p.drawText(QRectF(text, QSizeF(box.width(), box.height())), Qt::AlignLeft | Qt::AlignTop,
                           QString::number(BeginLabel_Bas::LabelNumber(s, r, c, m_owner->m_bPhoneBookOrder)));
                p.setPen(Qt::black);
            }
        }
    }
    void mousePressEvent(QMouseEvent* e) override
    {
        setFocus(Qt::MouseFocusReason);
        m_owner->picDisplay_MouseDown(e->position());
    }

private:
    frmBeginLab* m_owner;
};
}

frmBeginLab::frmBeginLab(QWidget* parent) : QDialog(parent)
{
    setObjectName(kForm);
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    auto* top = new QVBoxLayout(this);
    lblInstructions = new QLabel(this);
    lblInstructions->setObjectName(QStringLiteral("lblInstructions"));
    lblInstructions->setWordWrap(true);
    picDisplay = new SheetPicture(this);
    Frame1 = new QGroupBox(this);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    auto* g = new QGridLayout(Frame1);
    lblRows = new QLabel(Frame1);
    lblRows->setObjectName(QStringLiteral("lblRows"));
    txtRows = new QLineEdit(Frame1);
    txtRows->setObjectName(QStringLiteral("txtRows"));
    lblColumns = new QLabel(Frame1);
    lblColumns->setObjectName(QStringLiteral("lblColumns"));
    txtColumns = new QLineEdit(Frame1);
    txtColumns->setObjectName(QStringLiteral("txtColumns"));
    for (QLineEdit* t : {txtRows, txtColumns}) {
        t->setMaxLength(9);
        t->setFixedWidth(60);
        t->installEventFilter(this);
    }
    g->addWidget(lblRows, 0, 0);
    g->addWidget(txtRows, 0, 1);
    g->addWidget(lblColumns, 0, 2);
    g->addWidget(txtColumns, 0, 3);
    cmdOK = new QPushButton(this);
    cmdOK->setObjectName(QStringLiteral("cmdOK"));
    cmdOK->setAutoDefault(false);
    cmdCancel = new QPushButton(this);
    cmdCancel->setObjectName(QStringLiteral("cmdCancel"));
    cmdCancel->setAutoDefault(false);
    tmrLoad = new QTimer(this);
    tmrLoad->setObjectName(QStringLiteral("tmrLoad"));
    tmrLoad->setSingleShot(true);
    tmrLoad->setInterval(200);
    top->addWidget(lblInstructions);
    top->addWidget(picDisplay, 0, Qt::AlignHCenter);
    auto* row = new QHBoxLayout;
    row->addWidget(Frame1);
    auto* buttons = new QVBoxLayout;
    buttons->addWidget(cmdOK);
    buttons->addWidget(cmdCancel);
    row->addLayout(buttons);
    top->addLayout(row);
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    // The dialog sees the keys before its controls.
    for (QWidget* w : std::initializer_list<QWidget*>{picDisplay, cmdOK, cmdCancel})
        w->installEventFilter(this);
    connect(cmdOK, &QPushButton::clicked, this, &frmBeginLab::cmdOK_Click);
    connect(cmdCancel, &QPushButton::clicked, this, &frmBeginLab::cmdCancel_Click);
    connect(tmrLoad, &QTimer::timeout, this, [this] { InitAll(); });
    connect(txtRows, &QLineEdit::textChanged, this, [this] { typed(txtRows, m_nRowZB, "::txtRows_change()"); });
    connect(txtColumns, &QLineEdit::textChanged, this,
            [this] { typed(txtColumns, m_nColZB, "::txtColumns_change()"); });
}

void frmBeginLab::Form_Load()
{
    try {
        const classPtResource& r = g_objPtResource;
        Frame1->setTitle(r.ID_frmBeginLab_Frame1());
        lblRows->setText(r.ID_frmBeginLab_lblRows());
        lblColumns->setText(r.ID_frmBeginLab_lblColumns());
        lblInstructions->setText(r.ID_frmBeginLab_lblInstructions());
        cmdOK->setText(r.ID_BTN_OK());
        cmdCancel->setText(r.ID_BTN_CANCEL());
        setProperty("HelpContextID", nPrintMode == 2 ? 26 : nPrintMode == 3 ? 27 : 0);
        m_bOK_selected = false;
        m_bLoading = false;
        m_bTextFocus = false;
        CommonForm::CenterForm(this);
        PrintWindows::TakeMainIcon(this);
        setWindowTitle(modVeltraneCommon::ModalDlgTitle(r.ID_FRM_BEGINLAB_SELECT_BEGINNING_LABEL()));
        m_sheet = BeginLabel_Bas::CurrentSheet();
        InitAll();
        tmrLoad->start();
    } catch (...) {
        report("::Form_Load()");
    }
}

double frmBeginLab::PixelsPerInch() const
{
    const double rx = m_sheet.fPageWidth > 0 ? picDisplay->width() / double(m_sheet.fPageWidth) : 1.0;
    const double ry = m_sheet.fPageHeight > 0 ? picDisplay->height() / double(m_sheet.fPageHeight) : 1.0;
    return std::min(rx, ry);
}

QPointF frmBeginLab::PageOrigin() const
{
    const double k = PixelsPerInch();
    return QPointF((picDisplay->width() - m_sheet.fPageWidth * k) / 2, (picDisplay->height() - m_sheet.fPageHeight * k) / 2);
}

void frmBeginLab::InitAll()
{
    BeginLabel_Bas::Clamp(m_sheet, m_nRowZB, m_nColZB);
    picDisplay->update();
    m_bLoading = true;
    txtRows->setText(QString::number(m_nRowZB + 1));
    txtColumns->setText(QString::number(m_nColZB + 1));
    m_bLoading = false;
}

void frmBeginLab::picDisplay_MouseDown(const QPointF& pixel)
{
    try {
        const double k = PixelsPerInch();
        const QPointF o = PageOrigin();
        BeginLabel_Bas::HitTest(m_sheet, (pixel.x() - o.x()) / k, (pixel.y() - o.y()) / k, m_nRowZB, m_nColZB);
        InitAll();
    } catch (...) {
        report("::picDisplay_MouseDown()");
    }
}

void frmBeginLab::typed(QLineEdit* box, int16_t& value, const char* handler)
{
    if (m_bLoading)
        return;
    try {
        if (const std::optional<int16_t> v = BeginLabel_Bas::TypedIndex(box->text()))
            value = *v;
        else
            classTrace::Current().SysError(kForm + QString::fromLatin1(handler), true,
                                           QStringLiteral("Overflow"));
        InitAll();
    } catch (...) {
        report(handler);
    }
}

bool frmBeginLab::previewKey(const QKeyEvent* e)
{
    if (e->key() == Qt::Key_Escape) {
        cmdCancel_Click();
        return true;
    }
    if (m_bTextFocus)
        return false;
    if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) {
        cmdOK_Click();
        return true;
    }
    if (BeginLabel_Bas::MoveForKey(m_sheet, e->key(), m_nRowZB, m_nColZB)) {
        InitAll();
        return true;
    }
    return false;
}

void frmBeginLab::keyPressEvent(QKeyEvent* e)
{
    if (previewKey(e))
        return;
    if (m_bTextFocus)
        return;
    QDialog::keyPressEvent(e);
}

bool frmBeginLab::eventFilter(QObject* watched, QEvent* event)
{
    auto* box = qobject_cast<QLineEdit*>(watched);
    if (box && event->type() == QEvent::FocusIn) {
        m_bTextFocus = true;
        QTimer::singleShot(0, box, [box] { CommonForm::SelectAllText(box); });
    } else if (box && event->type() == QEvent::FocusOut) {
        m_bTextFocus = false;
    } else if (event->type() == QEvent::KeyPress) {
        auto* k = static_cast<QKeyEvent*>(event);
        if (previewKey(k))
            return true;
        // The boxes keep their other keys: Enter in a box does nothing.
        if (box && (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter))
            return true;
    }
    return QDialog::eventFilter(watched, event);
}

void frmBeginLab::cmdOK_Click()
{
    m_bOK_selected = true;
    hide();
    done(QDialog::Accepted);
}

void frmBeginLab::cmdCancel_Click()
{
    m_bOK_selected = false;
    hide();
    done(QDialog::Rejected);
}

bool frmBeginLab::Choose(const QString& sOrder, bool bPhoneBook, int16_t& row, int16_t& col, int16_t nMode)
{
    frmBeginLab dlg(QApplication::activeWindow());
    dlg.m_sOrderLabels = sOrder;
    dlg.m_bPhoneBookOrder = bPhoneBook;
    dlg.m_nRowZB = row;
    dlg.m_nColZB = col;
    dlg.nPrintMode = nMode;
    dlg.Form_Load();
    dlg.exec();
    if (dlg.m_bOK_selected) {
        row = dlg.m_nRowZB;
        col = dlg.m_nColZB;
    }
    return dlg.m_bOK_selected;
}
