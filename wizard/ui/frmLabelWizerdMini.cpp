#include "wizard/ui/frmLabelWizerdMini.h"

#include "core/classTrace.h"
#include "core/ini.h"
#include "core/ui/CommonForm.h"
#include "platform/ScreenMetrics.h"
#include "print/classLayout.h"
#include "text/classPtResource.h"
#include "wizard/ILabelWizardDocument.h"
#include "wizard/LabelWizardArt.h"
#include "wizard/TipsPlacement.h"
#include "wizard/WizardObjects.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QLabel>
#include <QMdiArea>
#include <QPushButton>
#include <QScreen>
#include <QTimer>

namespace {
int tw(double twips) { return qRound(twips / ScreenMetrics::TwipsPerPixelX()); }
int twips(int px) { return qRound(px * ScreenMetrics::TwipsPerPixelX()); }
const QString kSection = QStringLiteral("frmLabelWizerdMini");

template <class F>
void guarded(const char* sProc, F&& f)
{
    classTrace::Guarded(QStringLiteral("frmLabelWizerdMini::") + QLatin1String(sProc) + QStringLiteral("()"), f);
}

bool truthy(const QString& s)
{
    const QString t = s.trimmed();
    return t.compare(QLatin1String("True"), Qt::CaseInsensitive) == 0 || t == QLatin1String("-1")
           || t == QLatin1String("1");
}
}

frmLabelWizerdMini::frmLabelWizerdMini(const ILabelWizardDocument* doc, QWidget* parent) : QDialog(parent), m_doc(doc)
{
    setObjectName(QStringLiteral("frmLabelWizerdMini"));
    setWindowFlags(Qt::Tool | Qt::WindowStaysOnTopHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setModal(false);
    auto label = [this](const char* name, int l, int t, int w, int h, bool bHeader) {
        auto* lab = new QLabel(this);
        lab->setObjectName(QString::fromLatin1(name));
        lab->setGeometry(tw(l), tw(t), tw(w), tw(h));
        lab->setWordWrap(!bHeader);
        lab->setAlignment(bHeader ? (Qt::AlignRight | Qt::AlignTop) : (Qt::AlignLeft | Qt::AlignTop));
        if (bHeader) {
            QFont f = lab->font();
            f.setBold(true);
            lab->setFont(f);
        }
        return lab;
    };
    lblTipHdr1 = label("lblTipHdr1", 45, 0, 1155, 195, true);
    lblTip1 = label("lblTip1", 1335, 0, 3510, 600, false);
    lblTipHdr2 = label("lblTipHdr2", 45, 735, 1155, 195, true);
    lblTip2 = label("lblTip2", 1335, 735, 3495, 615, false);
    auto button = [this](const char* name, int l, int t, int w, int h) {
        auto* b = new QPushButton(this);
        b->setObjectName(QString::fromLatin1(name));
        b->setGeometry(tw(l), tw(t), tw(w), tw(h));
        b->setAutoDefault(false);
        return b;
    };
    cmdMax = button("cmdMax", 5010, 60, 315, 315);
    cmdMin = button("cmdMin", 5010, 1500, 315, 315);
    cmdReturnToWizard = button("cmdReturnToWizard", 150, 1500, 4725, 315);
    cmdMax->setIcon(QIcon(QPixmap::fromImage(LabelWizardArt::ShowTipsArrow())));
    cmdMin->setIcon(QIcon(QPixmap::fromImage(LabelWizardArt::HideTipsArrow())));
    setFixedSize(tw(5445), tw(1980));
    connect(cmdMax, &QPushButton::clicked, this, [this] { guarded("cmdMax_Click", [this] { SetTipsExpanded(true); }); });
    connect(cmdMin, &QPushButton::clicked, this, [this] { guarded("cmdMin_Click", [this] { SetTipsExpanded(false); }); });
    connect(cmdReturnToWizard, &QPushButton::clicked, this, [this] { cmdReturnToWizard_Click(); });
}

frmLabelWizerdMini::~frmLabelWizerdMini() { Form_Unload(); }

void frmLabelWizerdMini::PreloadSetTipsContext(int32_t intMajor, int32_t intMinor)
{
    m_lTipsMajorTab = intMajor;
    m_lTipsMinorTab = intMinor;
}

void frmLabelWizerdMini::Form_Load()
{
    guarded("Form_Load", [this] {
        const classPtResource& R = g_objPtResource;
        cmdMax->setToolTip(R.ID_frmLabelWizerdMini_cmdMax_ToolTip());
        cmdMin->setToolTip(R.ID_frmLabelWizerdMini_cmdMin_ToolTip());
        cmdReturnToWizard->setText(R.ID_frmLabelWizerdMini_cmdReturnToWizard());
        cmdReturnToWizard->setToolTip(R.ID_frmLabelWizerdMini_cmdReturnToWizard_ToolTip());
        lblTipHdr2->setText(R.ID_frmLabelWizerdMini_lblTipHdr2());
        lblTipHdr1->setText(R.ID_frmLabelWizerdMini_lblTipHdr1());
        setWindowTitle(R.ID_BAS_LABELWIZARD_LABEL_WIZARD());
    });
    guarded("Form_Load", [this] { m_bMax = truthy(ini::ReadIniValue(kSection, QStringLiteral("m_bMax"), QStringLiteral("True"))); });
    m_lFullHeight = twips(height());
    guarded("Form_Load", [this] { SetTipTexts(); });
    guarded("Form_Load", [this] {
        bool okL = false, okT = false;
        const double left = ini::ReadIniValue(kSection, QStringLiteral("Left"), -1).toDouble(&okL);
        const double top = ini::ReadIniValue(kSection, QStringLiteral("Top"), -1).toDouble(&okT);
        if (okL && okT && left != -1 && top != -1)
            move(tw(left), tw(top));
        else
            PositionBesideLabel();
    });
    guarded("Form_Load", [this] { SetTipsExpanded(m_bMax); });
}

void frmLabelWizerdMini::SetTipTexts()
{
    if (m_lTipsMajorTab != 5)
        return;
    const classPtResource& R = g_objPtResource;
    if (m_lTipsMinorTab == 3) {
        lblTip1->setText(R.ID_FRM_LABELWIZERDMINI_CLICK_TOOLBOX_OBJECT());
        lblTip2->setText(R.ID_FRM_LABELWIZERDMINI_CLICK_DRAG_WORKSPACE());
    } else if (m_lTipsMinorTab == 4) {
        lblTip1->setText(R.ID_FRM_LABELWIZERDMINI_DRAG_OBJECTS());
        lblTip2->setText(R.ID_FRM_LABELWIZERDMINI_FOR_ADVANCED_PROPERTIES());
    }
}

void frmLabelWizerdMini::PositionBesideLabel()
{
    const QRect screen = QGuiApplication::primaryScreen() ? QGuiApplication::primaryScreen()->geometry() : QRect(0, 0, 1920, 1080);
    const std::optional<WizardWindowPlaces> places = m_doc ? m_doc->WindowPlaces() : std::nullopt;
    const classLayout* layout = CurrentDocument::Layout();
    if (places && layout) {
        const auto toTwips = [](QRect r) { return QRect(twips(r.x()), twips(r.y()), twips(r.width()), twips(r.height())); };
        TipsPlacement::Geometry g;
        g.mainOuter = toTwips(places->mainOuter);
        g.mainClient = toTwips(places->mainClient);
        g.childOuter = toTwips(places->childOuter);
        g.childClient = toTwips(places->childClient);
        g.fLabelWidthInches = layout->GetLabelWidth();
        g.nTipsWidth = twips(frameGeometry().width());
        g.nTipsHeight = twips(frameGeometry().height());
        g.nScreenWidth = twips(screen.width());
        g.nScreenHeight = twips(screen.height());
        if (const auto p = TipsPlacement::PositionBesideLabel(g)) {
            move(tw(p->x()), tw(p->y()));
            return;
        }
    }
    CommonForm::CenterForm(this);
}

void frmLabelWizerdMini::SetTipsExpanded(bool bShow)
{
    m_bMax = bShow;
    ini::WriteIniValue(kSection, QStringLiteral("m_bMax"), bShow ? QStringLiteral("True") : QStringLiteral("False"));
    cmdMin->setVisible(bShow);
    cmdMax->setVisible(!bShow);
    for (QLabel* l : {lblTipHdr1, lblTip1, lblTipHdr2, lblTip2})
        l->setVisible(bShow);
    if (bShow) {
        cmdReturnToWizard->move(cmdReturnToWizard->x(), cmdMin->y());
        setFixedHeight(tw(m_lFullHeight));
    } else {
        cmdReturnToWizard->move(cmdReturnToWizard->x(), cmdMax->y());
        setFixedHeight(tw(TipsPlacement::FoldedHeight(m_lFullHeight, twips(cmdMin->y()), twips(cmdMax->y()))));
    }
}

void frmLabelWizerdMini::cmdReturnToWizard_Click()
{
    // The wizard opens from a queued call: this window goes away first.
    QTimer::singleShot(0, qApp, [] {
        try {
            if (classLabelWizard_Window* c = ProgramObjects::LabelWizard())
                c->MiniWindowGoingAway(true);
        } catch (...) {
            classTrace::Current().SysError(QStringLiteral("frmLabelWizerdMini::cmdReturnToWizard_Click()"),
                                           TraceErr::FromCurrentException());
        }
    });
}

void frmLabelWizerdMini::reject() { cmdReturnToWizard_Click(); }

void frmLabelWizerdMini::closeEvent(QCloseEvent* e)
{
    Form_Unload();
    e->accept();
    deleteLater();
}

void frmLabelWizerdMini::Form_Unload()
{
    if (m_bUnloaded)
        return;
    m_bUnloaded = true;
    guarded("Form_Unload", [this] {
        ini::WriteIniValue(kSection, QStringLiteral("Left"), QString::number(twips(x())));
        ini::WriteIniValue(kSection, QStringLiteral("Top"), QString::number(twips(y())));
    });
}
