// The wizard window's frame: tabs, header, logo, navigation buttons, load, close and keys.

#include "wizard/ui/frmLabelWizard.h"
#include "wizard/ui/WizardTextFit.h"

#include "core/AppInfo.h"
#include "core/Globals2.h"
#include "core/classTrace.h"
#include "core/classWebVisit.h"
#include "core/com_file.h"
#include "core/ini.h"
#include "core/mod_Localization.h"
#include "core/ui/CommonForm.h"
#include "platform/DialogService.h"
#include "platform/ScreenMetrics.h"
#include "text/classPtResource.h"
#include "wizard/LabelWizardArt.h"
#include "wizard/LabelWizardHandlers.h"
#include "wizard/WizardObjects.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QMouseEvent>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QProxyStyle>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollBar>
#include <QShortcut>
#include <QSignalBlocker>
#include <QStyleFactory>
#include <QStyleOptionTab>
#include <QStylePainter>
#include <QTabBar>

using namespace LabelWizardPages;

namespace {
// Turns the designed twips into pixels, rounded to the nearest: at 15 twips per pixel 5115 becomes
// 341. The horizontal factor is used for heights and tops as well.
int tw(double twips) { return qRound(twips / ScreenMetrics::TwipsPerPixelX()); }

// The style of the page strips: half the style's room beside each caption, so that the four
// captions of the objects page show whole on the page's width.
class PageTabStyle : public QProxyStyle {
public:
    // A QProxyStyle takes ownership of its base style, so it gets a new instance of the
    // application's style and not the shared one.
    PageTabStyle() : QProxyStyle(QStyleFactory::create(QApplication::style()->name())) {}
    int pixelMetric(PixelMetric m, const QStyleOption* opt, const QWidget* w) const override
    {
        const int v = QProxyStyle::pixelMetric(m, opt, w);
        // Only the horizontal room around a tab's caption is halved, for instance 24 to 12; the
        // other metrics pass through.
        return m == PM_TabBarTabHSpace ? v / 2 : v;
    }
};
}

void WizardClickLabel::mousePressEvent(QMouseEvent* e)
{
    // The signal goes out on the press and not on the release; other buttons are passed on without
    // one.
    if (e->button() == Qt::LeftButton)
        emit clicked();
    QLabel::mousePressEvent(e);
}

void WizardClickLabel::mouseMoveEvent(QMouseEvent* e)
{
    // Without mouse tracking a widget gets moves only while a button is held, which is why
    // enterEvent reports hovering too.
    emit hovered();
    QLabel::mouseMoveEvent(e);
}

void WizardClickLabel::enterEvent(QEnterEvent* e)
{
    emit hovered();
    QLabel::enterEvent(e);
}

QSize WizardMajorTabBar::tabSizeHint(int index) const
{
    const QSize text = fontMetrics().size(0, tabText(index));
    // The added 14 and 10 are twice the margins of 7 and 5 that paintEvent takes off again. With
    // the 107 by 36 icon a tab measures 121 by 46, provided the text is not larger.
    return QSize(std::max(iconSize().width(), text.width()) + 14, std::max(iconSize().height(), text.height()) + 10);
}

// Qt turns the content of tabs on the east side by a quarter. Here the style draws just the empty
// tab shape, and the picture or text is painted upright on top.
void WizardMajorTabBar::paintEvent(QPaintEvent*)
{
    QStylePainter p(this);
    for (int i = 0; i < count(); ++i) {
        QStyleOptionTab opt;
        initStyleOption(&opt, i);
        opt.text.clear();
        opt.icon = QIcon();
        p.drawControl(QStyle::CE_TabBarTabShape, opt);
        const QRect r = tabRect(i).adjusted(7, 5, -7, -5);
        // A tab without a picture shows its text, which is how the error mark of
        // LoadMyResTabImages becomes visible.
        if (!tabIcon(i).isNull())
            tabIcon(i).paint(&p, r);
        else
            p.drawText(r, Qt::AlignCenter, tabText(i));
    }
}

// The order matters: the widgets must exist before strings and images are put into them, and
// events are connected last. Adding the first tab to a strip raises currentChanged, which would
// otherwise reach the model from a half-built window.
frmLabelWizard::frmLabelWizard(ILabelWizardDocument& doc, QWidget* parent)
    : QDialog(parent), m_doc(doc), m_model(std::make_unique<LabelWizardModel>(*this, doc))
{
    setObjectName(QStringLiteral("frmLabelWizard"));
    setModal(true);
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint
                   | Qt::MSWindowsFixedSizeDialogHint);
    BuildFrame();
    BuildOverviewPages();
    BuildLabelStockPages();
    BuildObjectPages();
    BuildPrintPages();
    LoadMyResStrings();
    LoadMyResImages();
    ConnectEvents();
}

frmLabelWizard::~frmLabelWizard()
{
    // A window that was built but not loaded has no session to end, and storing its place would
    // overwrite the one kept from an earlier window.
    if (!m_bLoaded)
        return;
    m_model->Form_Unload();
    // Stored in twips, which Form_Load converts back: x 100 at 15 twips per pixel is written as
    // 1500 and read as 100 again.
    ini::WriteIniValue(QStringLiteral("frmLabelWizard"), QStringLiteral("Left"), QString::number(x() * ScreenMetrics::TwipsPerPixelX()));
    ini::WriteIniValue(QStringLiteral("frmLabelWizard"), QStringLiteral("Top"), QString::number(y() * ScreenMetrics::TwipsPerPixelY()));
}

// Creates the parts that stay the same from page to page, with tabs and buttons still without
// captions. There is no layout, so positions are set by hand from twips.
void frmLabelWizard::BuildFrame()
{
    tabMajor = new WizardMajorTabBar(this);
    tabMajor->setObjectName(QStringLiteral("tabMajor"));
    tabMajor->setShape(QTabBar::RoundedEast);
    tabMajor->setIconSize(QSize(107, 36));
    tabMajor->setExpanding(false);
    tabMajor->setDrawBase(false);
    for (int i = 0; i < kNumMajorTabs; ++i)
        tabMajor->addTab(QString());
    tabMajor->setFixedHeight(tw(5115));
    // The strip's right edge is fixed at 9375 twips and its left edge follows from the width the
    // tabs need.
    tabMajor->move(tw(60 + 9315) - tabMajor->sizeHint().width(), tw(60));
    // Creates one page strip for each major tab, all hidden. Strip m belongs to major page m + 1,
    // a shift that recurs wherever tabMinor is indexed.
    for (int m = 0; m < kNumMajorTabs; ++m) {
        auto* t = new QTabBar(this);
        t->setObjectName(QStringLiteral("tabMinor(%1)").arg(m));
        t->setExpanding(false);
        t->setElideMode(Qt::ElideNone);
        auto* style = new PageTabStyle;
        // setStyle does not take ownership, so the strip is made the parent and deletes the style
        // with itself.
        style->setParent(t);
        t->setStyle(style);
        for (int i = 0; i < MinorTabCount(int16_t(m + 1)); ++i)
            t->addTab(QString());
        t->setVisible(false);
        tabMinor[size_t(m)] = t;
    }
    auto* body = new QFrame(this);
    body->setObjectName(QStringLiteral("fraTabBody"));
    body->setFrameShape(QFrame::StyledPanel);
    body->setGeometry(tw(180), tw(180 + 330), tw(7410), tw(4845 - 330));
    // The body is created after the strips and would cover them if it were not lowered.
    body->lower();

    fraLogo = new QFrame(this);
    fraLogo->setObjectName(QStringLiteral("fraLogo"));
    fraLogo->setFrameShape(QFrame::NoFrame);
    fraLogo->setGeometry(tw(240), tw(540), tw(1900), tw(1900));
    imgLogo = new QLabel(fraLogo);
    imgLogo->setObjectName(QStringLiteral("imgLogo"));
    imgLogo->move(tw(60), tw(60));

    fraHdr = new QFrame(this);
    fraHdr->setObjectName(QStringLiteral("fraHdr"));
    fraHdr->setFrameShape(QFrame::NoFrame);
    fraHdr->setGeometry(tw(2220), tw(540), tw(5295), tw(360));
    lblHdrBig = new QLabel(fraHdr);
    lblHdrBig->setObjectName(QStringLiteral("lblHdrBig"));
    QFont f = lblHdrBig->font();
    f.setBold(true);
    lblHdrBig->setFont(f);

    auto button = [this](const char* name, int left) {
        auto* b = new QPushButton(this);
        b->setObjectName(QString::fromLatin1(name));
        b->setGeometry(tw(left), tw(5400), tw(1335), tw(315));
        // Buttons in a QDialog are auto-default, so the one with the focus would take over the
        // Enter key. Turning this off leaves Enter to Next, the default button.
        b->setAutoDefault(false);
        return b;
    };
    cmdHelp = button("cmdHelp", 240);
    cmdBack = button("cmdBack", 4440);
    cmdNext = button("cmdNext", 5820);
    cmdClose = button("cmdClose", 7350);
    cmdNext->setDefault(true);
    // The two lines lie 10 twips apart, which at 15 twips per pixel gives rows 352 and 353.
    for (int top : {5280, 5290}) {
        auto* line = new QFrame(this);
        line->setObjectName(QStringLiteral("lnSeparator%1").arg(top));
        line->setFrameShape(QFrame::HLine);
        line->setFrameShadow(QFrame::Sunken);
        line->setGeometry(tw(60), tw(top), tw(9315), 2);
    }
    lblDebug = new QLabel(this);
    lblDebug->setObjectName(QStringLiteral("lblDebug"));
    lblDebug->setGeometry(tw(1680), tw(5400), tw(2600), tw(315));

    // The client area: left plus tab strip width plus 30, top plus button height plus 90.
    setFixedSize(tw(60 + 9315 + 30), tw(5400 + 315 + 90));

    m_altA = new QShortcut(QKeySequence(Qt::ALT | Qt::Key_A), this);
    m_altT = new QShortcut(QKeySequence(Qt::ALT | Qt::Key_T), this);
    // The two shortcuts stay off until SetKeyPreview turns them on, so the key combinations are
    // free on pages that do not need them.
    m_altA->setEnabled(false);
    m_altT->setEnabled(false);
}

// F1 shows the page's topic (the program's help key reads it).
void frmLabelWizard::SetHelpContext(int32_t nHelpId)
{
    m_nHelpContext = nHelpId;
    CommonForm::SetHelpContext(this, nHelpId);
}

// The object name is more than a label: ShowContentFrame finds the frame by it. Being in
// contentFrames is what gets the frame placed, shown and hidden with the others.
QFrame* frmLabelWizard::NewContentFrame(const char* name)
{
    auto* f = new QFrame(this);
    f->setObjectName(QString::fromLatin1(name));
    contentFrames << f;
    return f;
}

// The content frames lie on the same rectangle, which works because ShowContentFrame leaves just
// the matching one visible.
void frmLabelWizard::ArrangeContentFrames()
{
    for (QFrame* f : contentFrames) {
        f->setFrameShape(QFrame::NoFrame);
        f->setGeometry(tw(2220), tw(900), tw(5295), tw(4065));
    }
}

// Hands user events on to the model or to small handlers of the form. It needs the widgets from
// the Build methods, so it cannot run before them.
void frmLabelWizard::ConnectEvents()
{
    connect(cmdNext, &QPushButton::clicked, this, [this] { m_model->cmdNext_Click(); });
    connect(cmdBack, &QPushButton::clicked, this, [this] { m_model->cmdBack_Click(); });
    connect(cmdClose, &QPushButton::clicked, this, [this] { m_model->cmdClose_Click(); });
    connect(cmdHelp, &QPushButton::clicked, this, [this] { m_model->cmdHelp_Click(); });
    // currentChanged also fires when code changes the tab; SelectTabs therefore blocks the strips'
    // signals while it sets them.
    connect(tabMajor, &QTabBar::currentChanged, this, [this] { onTabClicked(true); });
    for (QTabBar* t : tabMinor)
        connect(t, &QTabBar::currentChanged, this, [this] { onTabClicked(false); });
    connect(m_altA, &QShortcut::activated, this, [this] { m_model->Form_KeyDown('A', true); });
    connect(m_altT, &QShortcut::activated, this, [this] { m_model->Form_KeyDown('T', true); });
    // Puts the page's text back when the user edits the box. setPlainText raises textChanged once
    // more, and the chain ends as soon as SetTextIfChanged returns an empty string.
    connect(txtStateGeneric, &QPlainTextEdit::textChanged, this, [this] {
        try {
            const QString back = LabelWizardModel::SetTextIfChanged(m_model->m_strImposterTextBox_1,
                                                                    txtStateGeneric->toPlainText());
            if (!back.isEmpty())
                txtStateGeneric->setPlainText(back);
        } catch (...) {
            classTrace::Current().SysError(QStringLiteral("frmLabelWizard::txtStateGeneric_Change()"),
                                           TraceErr::FromCurrentException());
        }
    });
    connect(lblMarketingHomePage, &WizardClickLabel::hovered, this,
            [this] { guarded("lblMarketingHomePage_MouseMove()", [this] { HighlightMarketingLink(1); }); });
    connect(lblMarketingLearningPage, &WizardClickLabel::hovered, this,
            [this] { guarded("lblMarketingLearningPage_MouseMove()", [this] { HighlightMarketingLink(2); }); });
    connect(lblMarketingHomePage, &WizardClickLabel::clicked, this, [this] {
        guarded("lblMarketingHomePage_Click()", [this] { m_web->VisitThisURL(m_web->sPellucorDevEzorHomePage()); });
    });
    connect(lblMarketingLearningPage, &WizardClickLabel::clicked, this, [this] {
        guarded("lblMarketingLearningPage_Click()",
                [this] { m_web->VisitThisURL(m_web->sPellucorDevEzorLearningPage()); });
    });
    // With tracking on, the two frames get mouse moves without a pressed button. The event filter
    // uses them to take the highlight away once the pointer has left a link or item.
    fraContent_Marketing->setMouseTracking(true);
    fraContent_Marketing->installEventFilter(this);
    fraContent_Print->setMouseTracking(true);
    fraContent_Print->installEventFilter(this);

    connect(cmdStateChooseTemplate, &QPushButton::clicked, this, [this] { m_model->cmdStateChooseTemplate_Click(); });
    connect(cmdStateLabelStockBtn, &QPushButton::clicked, this, [this] { m_model->cmdStateLabelStockBtn_Click(); });
    connect(cmdDataSrc, &QPushButton::clicked, this, [this] { m_model->cmdDataSrc_Click(); });
    connect(cmdViewData, &QPushButton::clicked, this, [this] { m_model->cmdViewData_Click(); });
    connect(cmdObjectAddBC, &QPushButton::clicked, this, [this] { m_model->cmdObjectAddBC_Click(); });
    connect(cmdObjectAddText, &QPushButton::clicked, this, [this] { m_model->cmdObjectAddText_Click(); });
    // Dragging the thumb scrolls; every other change of the value is a change.
    connect(vsObjectPanelScroll, &QScrollBar::sliderMoved, this,
            [this] { guarded("vsObjectPanelScroll_Scroll()", [this] { ScrollObjectPanel(); }); });
    connect(vsObjectPanelScroll, &QScrollBar::valueChanged, this, [this] {
        // During a drag the value changes as well, and sliderMoved already scrolls then; the test
        // avoids scrolling twice for one move.
        if (!vsObjectPanelScroll->isSliderDown())
            guarded("vsObjectPanelScroll_Change()", [this] { ScrollObjectPanel(); });
    });
    connect(cmdAddOtherObjects, &QPushButton::clicked, this, [this] { m_model->cmdAddOtherObjects_Click(); });
    connect(imgOtherObjectToolbox, &WizardClickLabel::clicked, this, [this] { m_model->imgOtherObjectToolbox_Click(); });
    connect(cmdObjProperties, &QPushButton::clicked, this, [this] { m_model->cmdObjProperties_Click(); });
    connect(imgLabelPrev, &WizardClickLabel::clicked, this, [this] { m_model->imgLabelPrev_Click(); });
    connect(cmdFileSave, &QPushButton::clicked, this, [this] { m_model->cmdFileSave_Click(); });
    connect(cmdPrintPreview, &QPushButton::clicked, this, [this] { m_model->cmdPrintPreview_Click(); });
    connect(cmdPrint, &QPushButton::clicked, this, [this] { m_model->cmdPrint_Click(); });
    connect(cmdPrintCancel, &QPushButton::clicked, this, [this] { m_model->cmdPrintCancel_Click(); });
    // Groups three label arrays with the names under which their events are traced, so that the
    // text, the check mark and the empty box of a summary item behave alike.
    struct PrintItemPart {
        std::array<WizardClickLabel*, 4>& labels;
        const char* sClick;
        const char* sMouseMove;
    };
    const PrintItemPart parts[] = {
        {lblStatePrintItem, "lblStatePrintItem_Click()", "lblStatePrintItem_MouseMove()"},
        {imgStatePrintItemCheck, "imgStatePrintItemCheck_Click()", "imgStatePrintItemCheck_MouseMove()"},
        {imgStatePrintItemUncheck, "imgStatePrintItemUncheck_Click()", "imgStatePrintItemUncheck_MouseMove()"},
    };
    for (const PrintItemPart& part : parts) {
        for (int16_t i = 0; i < 4; ++i) {
            // The lambdas copy these pointers and not the table row, which ends with this
            // function; the string literals they point to live on.
            const char* sClick = part.sClick;
            const char* sMouseMove = part.sMouseMove;
            connect(part.labels[size_t(i)], &WizardClickLabel::clicked, this,
                    [this, i, sClick] { guarded(sClick, [this, i] { m_model->JumpTo_lblStatePrintItem_Page(i); }); });
            connect(part.labels[size_t(i)], &WizardClickLabel::hovered, this,
                    [this, i, sMouseMove] { guarded(sMouseMove, [this, i] { UnderlinePrintItem(i); }); });
        }
    }
}

// Turns Qt's tab indexes, counted from 0, into page numbers counted from 1. The minor number is
// read from the strip of the selected major tab, so changing the major tab leads to the page that
// strip stands on.
void frmLabelWizard::onTabClicked(bool bMajorStrip)
{
    const int16_t major = int16_t(tabMajor->currentIndex() + 1);
    // A strip without a current tab reports -1, which becomes 0 and is dropped here before it can
    // index tabMinor.
    if (major < 1 || major > kNumMajorTabs)
        return;
    const int16_t minor = int16_t(tabMinor[size_t(major - 1)]->currentIndex() + 1);
    m_model->OnTabClicked(major, minor, bMajorStrip);
}

void frmLabelWizard::Form_Load(const std::function<void()>& onForget)
{
    // Set first, so that the destructor unloads the model and stores the place even if a later
    // step fails.
    m_bLoaded = true;
    m_web = std::make_unique<classWebVisit>();
    // The language is set before the addresses are read for the tool tips.
    m_web->TargetLang = g_LangSchemeName;
    lblMarketingHomePage->setToolTip(m_web->sPellucorDevEzorHomePage());
    lblMarketingLearningPage->setToolTip(m_web->sPellucorDevEzorLearningPage());
    lblDebug->clear();
    tabMinor[3]->setTabText(1, g_objPtResource.ID_FRM_LABELWIZARD_EDS_WITH_CAPS());
    // Position: the place stored in this run, else centred.
    bool okL = false, okT = false;
    const double left = ini::ReadIniValue(QStringLiteral("frmLabelWizard"), QStringLiteral("Left"), -1).toDouble(&okL);
    const double top = ini::ReadIniValue(QStringLiteral("frmLabelWizard"), QStringLiteral("Top"), -1).toDouble(&okT);
    // The controller writes -1 for both values when it is created, and -1 is also the default for
    // a missing entry. Text that is no number, or a -1 in just one of the two, centres the window
    // too.
    if (!okL || !okT || left == -1 || top == -1)
        CommonForm::CenterForm(this);
    else
        move(tw(left), tw(top));
    // The strips share one place and are hidden until SelectTabs shows the one that belongs to the
    // page.
    for (QTabBar* t : tabMinor) {
        t->setGeometry(tw(180), tw(180), tw(7410), tw(330));
        t->setVisible(false);
    }
    ArrangeContentFrames();
    // The model comes last, since it drives the frame that the steps above have prepared.
    m_model->Form_Load(onForget);
}

void frmLabelWizard::ShowModal()
{
    // Gives the model a way to drop the remembered page without knowing the controller, which may
    // be absent.
    Form_Load([] {
        if (classLabelWizard_Window* controller = ProgramObjects::LabelWizard())
            controller->ForgetMiniWindowWasUp();
    });
    // Blocks until done is called, by HideWizard or closeEvent. The form still exists afterwards,
    // so the caller can read the chosen action from it.
    exec();
}

// Does not call the base class, so Escape alone closes nothing; the model decides as it does for
// the button.
void frmLabelWizard::reject()
{
    // Escape and the Exit Wizard button.
    m_model->cmdClose_Click();
}

void frmLabelWizard::closeEvent(QCloseEvent* e)
{
    // Only a close the user asks for is examined.
    if (!e->spontaneous() || m_model->Form_QueryUnload()) {
        e->accept();
        // Ends the modal loop in ShowModal; accepting the event alone states only that the window
        // may close.
        done(QDialog::Rejected);
    } else {
        e->ignore();
    }
}

// Watches the background of two pages and clears their highlights: 0 stands for no link and -1 for
// no item. The event is passed on in either case.
bool frmLabelWizard::eventFilter(QObject* o, QEvent* e)
{
    if (e->type() == QEvent::MouseMove) {
        if (o == fraContent_Marketing)
            guarded("fraContent_Marketing_MouseMove()", [this] { HighlightMarketingLink(0); });
        else if (o == fraContent_Print)
            guarded("fraContent_Print_MouseMove()", [this] { UnderlinePrintItem(-1); });
    }
    return QDialog::eventFilter(o, e);
}

void frmLabelWizard::LoadMyResImages()
{
    LoadMyResTabImages();
    LoadMyResBtnImages();
}

// Loads the pictures of the major tabs as a complete set or not at all. The loop goes on after a
// failure, so that each file that cannot be used is reported.
void frmLabelWizard::LoadMyResTabImages()
{
    bool failed = false;
    QList<QPixmap> pictures;
    for (const QString& file : TabPictureFiles()) {
        const QString path = Globals2::GetResourceFolder() + file;
        if (com_file::FileExists(path)) {
            QPixmap pm(path);
            if (pm.isNull()) {
                // A file that is no picture leaves the tabs unlabelled as a missing one does.
                reportUnreadablePicture("LoadMyResTabImages()", path);
                failed = true;
                continue;
            }
            // Pure red in the file marks the background and becomes transparent.
            pm.setMask(pm.createMaskFromColor(QColor(255, 0, 0)));
            pictures << pm;
            continue;
        }
        classTrace::Current().Log(QStringLiteral("frmLabelWizard::LoadImageToTabList() failed to find expected file: '")
                                  + path + u'\'');
        DialogService::Current().MsgBox(g_objPtResource.ID_ERROR_FINDING_IMAGE_FILE() + QStringLiteral(" (") + path + u')',
                                        Vb::vbCritical, AppInfo::ProgramTitle());
        failed = true;
    }
    for (int i = 0; i < kNumMajorTabs; ++i) {
        // A failed file leaves a gap in the list, and the pictures after it would land on the
        // wrong tabs. One failure therefore marks all tabs with the error text.
        if (failed) {
            // The empty icon is needed as well, because paintEvent prefers a picture to the text.
            tabMajor->setTabIcon(i, QIcon());
            tabMajor->setTabText(i, QStringLiteral("?error?"));
        } else {
            tabMajor->setTabText(i, QString());
            tabMajor->setTabIcon(i, QIcon(pictures[i]));
        }
    }
}

void frmLabelWizard::LoadMyResBtnImages()
{
    // Loads one button at a time, so unlike the tabs a failed picture does not affect the other
    // button. A missing file is logged and shown to the user, and the button's icon is left alone.
    const auto load = [](const QString& file, QPushButton* b) {
        const QString path = Globals2::GetResourceFolder() + file;
        if (com_file::FileExists(path)) {
            QPixmap pm(path);
            if (pm.isNull()) {
                reportUnreadablePicture("LoadMyResBtnImages()", path);   // the built-in picture stays
                return;
            }
            pm.setMask(pm.createMaskFromColor(QColor(255, 0, 0)));
            b->setIcon(QIcon(pm));
            return;
        }
        classTrace::Current().Log(QStringLiteral("frmLabelWizard::LoadImageToButton() failed to find expected file: '")
                                  + path + u'\'');
        DialogService::Current().MsgBox(g_objPtResource.ID_ERROR_FINDING_IMAGE_FILE() + QStringLiteral(" (") + path + u')',
                                        Vb::vbCritical, AppInfo::ProgramTitle());
    };
    load(AddBarCodePictureFile(), cmdObjectAddBC);
    load(AddTextPictureFile(), cmdObjectAddText);
}

// Shows the logo of a major page. An empty path hides the label; an unreadable file is reported
// and leaves the earlier picture in place.
void frmLabelWizard::InitCurrentLogoImage(int16_t nMajor)
{
    const QString path = modLabelWizard::WizardLogoFile(nMajor);
    if (path.isEmpty()) {
        imgLogo->setVisible(false);
        return;
    }
    const QPixmap pm(path);
    if (!pm.isNull()) {
        imgLogo->setPixmap(pm);
        // No layout manages the label, so it has to take the picture's size by hand or a larger
        // logo would be cut off.
        imgLogo->resize(pm.size());
    } else {
        reportUnreadablePicture("InitCurrentLogoImage()", path);   // the previous picture stays
    }
    imgLogo->setVisible(true);
}

// Hands the work to the trace under the full name, for example
// "frmLabelWizard::lblMarketingHomePage_Click()", so the callers pass just the last part.
void frmLabelWizard::guarded(const char* sProc, const std::function<void()>& f)
{
    classTrace::Guarded(QStringLiteral("frmLabelWizard::") + QLatin1String(sProc), f);
}

// Used for a file that exists but cannot be read as a picture; the loaders deal with missing files
// themselves.
void frmLabelWizard::reportUnreadablePicture(const char* sPlace, const QString& sPath)
{
    classTrace::Current().SysError(QStringLiteral("frmLabelWizard::") + QString::fromLatin1(sPlace),
                                   TraceErr{481, QStringLiteral("Invalid picture"), AppInfo::ProductName()}, true, sPath);
}

// Puts the resource texts on the widgets, which must all have been built. Captions that depend on
// the page, such as those of the header and the close button, are replaced later through the
// setters below.
void frmLabelWizard::LoadMyResStrings()
{
    const classPtResource& R = g_objPtResource;
    cmdPrintCancel->setText(R.ID_BTN_CANCEL());
    cmdFileSave->setText(R.ID_BTN_SAVE());
    cmdPrintPreview->setText(R.ID_frmLabelWizard_cmdPrintPreview());
    cmdPrint->setText(R.ID_BTN_FILE_PRINT());
    cmdStateChooseTemplate->setText(R.ID_frmLabelWizard_cmdStateChooseTemplate());
    cmdObjProperties->setText(R.ID_frmLabelWizard_cmdObjProperties());
    cmdAddOtherObjects->setText(R.ID_frmLabelWizard_cmdAddOtherObjects());
    cmdObjectDelete[0]->setText(R.ID_frmLabelWizard_Delete_NoAccelKey());
    cmdDataSrc->setText(R.ID_frmLabelWizard_cmdDataSrc());
    cmdViewData->setText(R.ID_frmLabelWizard_cmdQBViewData());
    cmdStateLabelStockBtn->setText(R.ID_frmLabelWizard_cmdStateLabelStockBtn());
    cmdHelp->setText(R.ID_BTN_HELP());
    cmdClose->setText(R.ID_BTN_CLOSE());
    cmdBack->setText(R.ID_frmLabelWizard_cmdBack());
    cmdNext->setText(R.ID_frmLabelWizard_cmdNext());
    lblMarketingClickNext->setText(R.ID_LabelWizardCommon_ClickNext());
    lblMarketingLearningPage->setText(R.ID_LabelWizardCommon_ClickHere());
    lblMarketingHomePage->setText(R.ID_LabelWizardCommon_ClickHere());
    // These two sentences are fixed English. Under schemes other than enUS and enUK the learn-more
    // page passes its own resource text to the view when it is filled.
    lblMarketingDesc1->setText(QStringLiteral("to learn more about this and other Pellucor products!"));
    lblMarketingDesc2->setText(QStringLiteral("to learn more about bar coding basics and how it can help your business!"));
    const char* steps[] = {"ID_frmLabelWizard_lblOverviewStep1_0", "ID_frmLabelWizard_lblOverviewStep1_1",
                           "ID_frmLabelWizard_lblOverviewStep1_2", "ID_frmLabelWizard_lblOverviewStep1_3"};
    for (size_t i = 0; i < 4; ++i)
        lblOverviewStep1[i]->setText(R.Text(steps[i]));
    lblStateOverviewClickNext->setText(R.ID_frmLabelWizard_lblStateOverviewClickNext());
    lblStateObjectsNameHdr->setText(R.ID_frmLabelWizard_lblStateObjectsNameHdr());
    lblStateObjectsDataSrcHdr[0]->setText(R.ID_frmLabelWizard_lblStateObjectsDataSrcHdr_0());
    lblStateObjectsDataSrcHdr[1]->setText(R.ID_frmLabelWizard_lblStateObjectsDataSrcHdr_1());
    lblObjectCounter[0]->setText(R.ID_frmLabelWizard_lblObjectCounter_0());
    lblOtherObjectInstructions->setText(classLabelWizardOtherObjects::Instructions());
    // The fit measures the text in the label, so it has to follow setText.
    WizardTextFit::FitToBox(lblOtherObjectInstructions);
    // Texts 0 to 2 of this series are already part of the instructions above; label and text share
    // the number from 3 on.
    for (int i = 3; i <= 9; ++i)
        lblStateOtherObjToolbox[size_t(i)]->setText(R.Text(QStringLiteral("ID_frmLabelWizard_lblStateOtherObjToolbox_%1").arg(i)));
    imgOtherObjectToolbox->setToolTip(QStringLiteral(" This is what the Toolbox looks like on the Veltrane's main window "));
    lblStateDataSrcEdsHdr[0]->setText(R.ID_frmLabelWizard_lblStateDataSrcEdsHdr_0());
    lblStateDataSrcEdsHdr[1]->setText(R.ID_frmLabelWizard_lblStateDataSrcEdsHdr_1());
    lblStateDataSrcEdsHdr[2]->setText(R.ID_frmLabelWizard_lblStateDataSrcEdsHdr_2());
    lblContentDataSrcEdsClickNext->setText(R.ID_frmLabelWizard_lblContentDataSrcEdsClickNext());
    lblStateDataSrcAllEdsEdit->setText(R.ID_frmLabelWizard_lblStateDataSrcAllEdsEdit());
    Frame1->setTitle(R.ID_frmLabelWizard_Frame1());
    fraPrinter->setTitle(R.ID_frmLabelWizard_fraPrinter());
    fraLayoutPreview->setTitle(R.ID_frmLabelWizard_fraLayoutPreview());
    fraLayoutSettings->setTitle(R.ID_frmLabelWizard_fraLayoutSettings());
    lblStateLabelStockHdrs[0]->setText(R.ID_frmLabelWizard_lblStateLabelStockHdrs_0());
    lblStateLabelStockHdrs[5]->setText(R.ID_frmLabelWizard_lblStateLabelStockHdrs_5());
    lblHdrBig->setText(R.ID_frmLabelWizard_lblHdrBig());
    // Page numbers count from 1 and the strips and tabs from 0: the caption of page (4, 2) goes to
    // tab 1 of tabMinor[3].
    for (const PageRow& row : PageTable())
        tabMinor[size_t(row.page.nMajor - 1)]->setTabText(row.page.nMinor - 1,
                                                           MinorTabCaption(row, R.ID_FRM_LABELWIZARD_EDS_WITH_CAPS()));
    const QString scheme = g_LangSchemeName;
    // The tool tip set above is English, so it is removed for the other schemes.
    if (scheme != QLatin1String("enUS") && scheme != QLatin1String("enUK") && scheme != QLatin1String("enCA"))
        imgOtherObjectToolbox->setToolTip(QString());
    setWindowTitle(R.ID_BAS_LABELWIZARD_LABEL_WIZARD());
}

// ---- the frame as the model sees it ----

void frmLabelWizard::SetTitle(const QString& sTitle) { setWindowTitle(sTitle); }

// Brings both strips to a page without reporting a click. For (5, 2) just tabMinor[4] is visible,
// the major strip stands at index 4 and the page strip at 1.
void frmLabelWizard::SelectTabs(PagePair p)
{
    for (size_t i = 0; i < tabMinor.size(); ++i)
        tabMinor[i]->setVisible(int(i) == p.nMajor - 1);
    // Without the blockers setCurrentIndex would call onTabClicked, and the model would take its
    // own page change for one made by the user.
    const QSignalBlocker blockMajor(tabMajor);
    tabMajor->setCurrentIndex(p.nMajor - 1);
    // A major number out of range has no strip to set; the loop above has then hidden them all.
    if (p.nMajor >= 1 && p.nMajor <= kNumMajorTabs) {
        QTabBar* minor = tabMinor[size_t(p.nMajor - 1)];
        const QSignalBlocker blockMinor(minor);
        minor->setCurrentIndex(p.nMinor - 1);
    }
}

void frmLabelWizard::SetNavButtons(bool bBack, bool bNext, const QString& sCloseCaption)
{
    cmdBack->setEnabled(bBack);
    cmdNext->setEnabled(bNext);
    cmdClose->setText(sCloseCaption);
}

void frmLabelWizard::FocusClose()
{
    // Qt gives the keyboard focus to visible widgets, so a hidden button is left alone.
    if (cmdClose->isVisible())
        cmdClose->setFocus();
}

void frmLabelWizard::SetCloseCaption(const QString& sCaption) { cmdClose->setText(sCaption); }

QString frmLabelWizard::CloseCaption() const { return cmdClose->text(); }

QString frmLabelWizard::HeaderCaption() const { return lblHdrBig->text(); }

void frmLabelWizard::SetHeaderCaption(const QString& sText)
{
    lblHdrBig->setText(sText);
    // The label has no layout and keeps its old width, which would cut off a longer text.
    lblHdrBig->adjustSize();
}

void frmLabelWizard::SetHeaderFontSize(int nPointSize)
{
    QFont f = lblHdrBig->font();
    f.setPointSize(nPointSize);
    lblHdrBig->setFont(f);
    lblHdrBig->adjustSize();
}

// Measures where the header would end at a given size without changing the label, so a size can be
// tried before SetHeaderFontSize applies it. The result is in twips: a label at x 0 with 300
// pixels of text gives 4500 at 15 twips per pixel.
int frmLabelWizard::HeaderRightEdge(int nPointSize) const
{
    QFont f = lblHdrBig->font();
    f.setPointSize(nPointSize);
    const int px = lblHdrBig->x() + QFontMetrics(f).horizontalAdvance(lblHdrBig->text());
    return qRound(px * ScreenMetrics::TwipsPerPixelX());
}

void frmLabelWizard::SetKeyPreview(bool bOn)
{
    m_altA->setEnabled(bOn);
    m_altT->setEnabled(bOn);
}

// The name must match exactly; an unknown one hides the whole set.
void frmLabelWizard::ShowContentFrame(const QString& sFrame)
{
    for (QFrame* f : contentFrames)
        f->setVisible(f->objectName() == sFrame);
}

// Ends the modal loop but leaves the form alive, so the controller can still ask which action was
// chosen.
void frmLabelWizard::HideWizard() { done(QDialog::Accepted); }

// Handles waiting events before returning, so other handlers of the form may run inside this call.
void frmLabelWizard::PumpEvents() { QApplication::processEvents(); }
