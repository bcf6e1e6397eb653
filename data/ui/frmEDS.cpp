// frmEDS: building the window, its captions and stage pictures, load and activation.
#include "data/ui/frmEDS.h"

#include "core/AppInfo.h"
#include "core/Globals2.h"
#include "core/classTrace.h"
#include "core/ini.h"
#include "core/ui/CommonForm.h"
#include "data/classEDS.h"
#include "data/criteria/classFSCriteriaCol.h"
#include "data/ui/basEDSnew_window.h"
#include "data/ui/frmEDS_common.h"
#include "platform/DialogService.h"
#include "platform/Settings.h"
#include "print/modVeltraneCommon_sts.h"
#include "text/PtText.h"
#include "wizard/WizardObjects.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFileInfo>
#include <QFrame>
#include <QGroupBox>
#include <QHeaderView>
#include <QImageReader>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QTabBar>
#include <QTreeWidget>

using namespace frmEDSCommon;

namespace {
// The client area is 9390 x 5805 twips: the header band, the stage tabs, the page tabs, the
// page's frame, the buttons.
constexpr int kClientWidth = 9390, kClientHeight = 5805;
// All in twips. The frame ends at 135 + 9120 = 9255, which leaves the same 135 margin on the
// right, and at 1680 + 3585 = 5265 downwards, 90 above the buttons. Changing one of these means
// checking the others.
constexpr int kFrameLeft = 135, kFrameTop = 1680, kFrameWidth = 9120, kFrameHeight = 3585;
constexpr int kButtonTop = 5355;
}

namespace frmEDSCommon {

// Rounded to the nearest whole pixel, not cut off. At 15 twips to the pixel the client width of
// 9390 becomes 626. X and Y are converted apart because the two resolutions may differ.
int Px(double twips) { return qRound(ScreenMetrics::TwipsToPixelsX(twips)); }
int Py(double twips) { return qRound(ScreenMetrics::TwipsToPixelsY(twips)); }

// Takes the error from the exception being handled, so it belongs inside a catch block, as in
// Form_Load and Form_Activate.
void ReportError(const char* sProc)
{
    classTrace::Current().SysError(QStringLiteral("frmEDS::") + QString::fromLatin1(sProc), TraceErr::FromCurrentException());
}

QLabel* MakeLabel(QWidget* parent, const char* name)
{
    auto* l = new QLabel(parent);
    l->setObjectName(QString::fromLatin1(name));
    return l;
}

// Does nothing when the source has no criteria collection.
void SetupNoFilterAndNoSort(classEDS& eds)
{
    if (classFSCriteriaCol* col = CriteriaOf(eds))
        col->SetupNoFilterAndNoSortCriteria();
}

// The order matters: clearing last would also remove the entries that SetupNoFilterAndNoSort has
// just put in.
void ResetCriteria(classEDS& eds)
{
    if (eds.FSCriteria)
        eds.FSCriteria->Clear();
    SetupNoFilterAndNoSort(eds);
}

// QTreeWidget::clear removes the rows but keeps the columns and their captions. With bClearHeaders
// the list also goes back to one column with an empty caption.
void ClearListView(QTreeWidget* list, bool bClearHeaders)
{
    list->clear();
    if (bClearHeaders) {
        list->setColumnCount(1);
        list->setHeaderLabels({QString()});
        list->headerItem()->setText(0, QString());
    }
}

}

// Makes the controls without captions, pictures or data; those come with Form_Load, which Show
// calls. m_nLinkViewHeight can be read only after buildWindow, because Picture3 does not exist
// before it, and it keeps the height as built.
frmEDS::frmEDS(classEDS& eds, QWidget* parent) : QDialog(parent), m_eds(eds)
{
    setObjectName(QStringLiteral("frmEDS"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint
                   | Qt::CustomizeWindowHint);
    setModal(true);
    buildWindow();
    m_nLinkViewHeight = Picture3->height();
    CommonForm::SetHelpContext(this, m_nHelpContext);
}

frmEDS::~frmEDS() = default;

// Positions are absolute and in twips, with no layout for the main parts, so the window has a
// fixed size. From the top: header band 0 to 600, stage tabs at 630, page tabs at 1320, page frame
// at 1680, buttons at 5355. The signals are connected last, so adding the tabs, which changes the
// current index, does not reach TabWasClicked on a half-built window.
void frmEDS::buildWindow()
{
    setFixedSize(Px(kClientWidth), Py(kClientHeight));
    Picture2 = new QFrame(this);
    Picture2->setObjectName(QStringLiteral("Picture2"));
    // A plain QFrame does not paint its palette's background by itself; without this the white set
    // below would not show.
    Picture2->setAutoFillBackground(true);
    QPalette pal = Picture2->palette();
    pal.setColor(QPalette::Window, Qt::white);
    Picture2->setPalette(pal);
    Place(Picture2, 0, 0, kClientWidth, 600);
    lblHdrBig = MakeLabel(Picture2, "lblHdrBig");
    lblHdrBig->move(Px(240), Py(120));
    lblInstruction = MakeLabel(Picture2, "lblInstruction");
    lblInstruction->hide();

    tabMajor = new QTabBar(this);
    tabMajor->setObjectName(QStringLiteral("tabMajor"));
    tabMajor->setIconSize(QSize(107, 36));
    tabMajor->setDrawBase(false);
    // The five stage pictures side by side inside the window, none scrolled away.
    tabMajor->setUsesScrollButtons(false);
    tabMajor->setExpanding(false);
    // The tabs start empty. LoadMyResImages gives them their pictures and tool tips.
    for (int i = 0; i < EDSWizardNav::kStages; ++i)
        tabMajor->addTab(QString());
    tabMajor->move(Px(135), Py(630));
    // One strip of page tabs for each stage, all at the same place and hidden, so that changing
    // the stage means showing another strip.
    for (int s = 0; s < EDSWizardNav::kStages; ++s) {
        auto* t = new QTabBar(this);
        t->setObjectName(QStringLiteral("tabMinor(%1)").arg(s));
        for (int p = 0; p < EDSWizardNav::kPagesPerStage[s]; ++p)
            t->addTab(QString());
        t->setUsesScrollButtons(false);
        t->move(Px(135), Py(1320));
        t->hide();
        tabMinor[s] = t;
    }

    // Gathers the five member lists so that one loop can fill them; arrays[s] is the list of stage
    // s + 1.
    QList<QFrame*>* arrays[] = {&fraContent_Major1, &fraContent_Major2, &fraContent_Major3, &fraContent_Major4,
                                &fraContent_Major5};
    // Frames per stage, 11 in all, lying on the same rectangle and hidden until a page is chosen.
    // The numbers agree with the captions per row in LoadMyResStrings (2, 3, 2, 3, 1), so a page
    // added to a stage has to be added in both places.
    const int counts[] = {2, 3, 2, 3, 1};
    for (int s = 0; s < 5; ++s)
        for (int i = 0; i < counts[s]; ++i) {
            auto* f = new QFrame(this);
            f->setObjectName(QStringLiteral("fraContent_Major%1(%2)").arg(s + 1).arg(i));
            f->setFrameShape(QFrame::StyledPanel);
            Place(f, kFrameLeft, kFrameTop, kFrameWidth, kFrameHeight);
            f->hide();
            arrays[s]->append(f);
        }
    // Page 0 of the first four stages is an introduction; the fifth stage has its summary there
    // instead. The text is inset by 240 at the sides and 180 above and below, so it measures 8640
    // x 3225 twips.
    for (int i = 0; i < 4; ++i) {
        QFrame* f = (*arrays[i])[0];
        auto* t = new QPlainTextEdit(f);
        t->setObjectName(QStringLiteral("Text%1_0").arg(i + 1));
        t->setReadOnly(true);
        t->setFrameShape(QFrame::NoFrame);
        Place(t, 240, 180, kFrameWidth - 480, kFrameHeight - 360);
        TextIntro[i] = t;
    }
    // Each builder fills a frame made above, so the loop has to run first. The index is the page
    // within its stage: fraContent_Major2[1] holds the tables and [2] the links. For stage 4 the
    // controls go into frame 2.
    buildSources(fraContent_Major1[1]);
    buildTables(fraContent_Major2[1]);
    buildLinks(fraContent_Major2[2]);
    buildColumns(fraContent_Major3[1]);
    buildFilter(fraContent_Major4[2]);
    buildSummary(fraContent_Major5[0]);

    chkSkipIntroduction = new QCheckBox(this);
    chkSkipIntroduction->setObjectName(QStringLiteral("chkSkipIntroduction"));
    Place(chkSkipIntroduction, 135, kButtonTop + 45, 3000, 300);
    // The left edges are 1230 apart: 1140 for the button and 90 for the gap. Auto default is off
    // so that Enter stays with Next when the focus is on another button.
    const auto button = [this](const char* name, int left) {
        auto* b = new QPushButton(this);
        b->setObjectName(QString::fromLatin1(name));
        b->setAutoDefault(false);
        Place(b, left, kButtonTop, 1140, 390);
        return b;
    };
    cmdHelp = button("cmdHelp", 4350);
    cmdBack = button("cmdBack", 5580);
    cmdNext = button("cmdNext", 6810);
    cmdClose = button("cmdClose", 8040);
    cmdNext->setDefault(true);

    connect(cmdNext, &QPushButton::clicked, this, [this] { cmdNext_Click(); });
    connect(cmdBack, &QPushButton::clicked, this, [this] { cmdBack_Click(); });
    connect(cmdClose, &QPushButton::clicked, this, [this] { cmdClose_Click(); });
    connect(cmdHelp, &QPushButton::clicked, this, [this] { cmdHelp_Click(); });
    // clicked, unlike toggled, is not sent by setChecked, so restoring the box in Form_Load does
    // not write the setting again.
    connect(chkSkipIntroduction, &QCheckBox::clicked, this, [this] { chkSkipIntroduction_Click(); });
    // Handles a mouse press on a tab, including the current one, for which currentChanged is not
    // sent. The flag is up while the index is set, so the currentChanged handler stays quiet and
    // one click calls TabWasClicked once. An index below 0 is a press beside the tabs.
    const auto tabClicked = [this](QTabBar* bar, int index) {
        if (m_bSettingTabs || index < 0)
            return;
        m_bSettingTabs = true;
        bar->setCurrentIndex(index);
        m_bSettingTabs = false;
        TabWasClicked();
    };
    // currentChanged covers changes that come without a click, such as the arrow keys. bar and
    // tabClicked are captured by value because both are gone when buildWindow returns, long before
    // the first click.
    for (QTabBar* bar : tabMinor) {
        connect(bar, &QTabBar::tabBarClicked, this, [bar, tabClicked](int i) { tabClicked(bar, i); });
        connect(bar, &QTabBar::currentChanged, this, [this] {
            if (!m_bSettingTabs)
                TabWasClicked();
        });
    }
    connect(tabMajor, &QTabBar::tabBarClicked, this, [this, tabClicked](int i) { tabClicked(tabMajor, i); });
    connect(tabMajor, &QTabBar::currentChanged, this, [this] {
        if (!m_bSettingTabs)
            TabWasClicked();
    });
}

// Needs every control from buildWindow. Form_Load runs it before the window shows and before the
// pictures are fitted.
void frmEDS::LoadMyResStrings()
{
    cmdHelp->setText(PtText("ID_BTN_HELP"));
    cmdBack->setText(PtText("ID_frmLabelWizard_cmdBack"));
    cmdNext->setText(PtText("ID_frmLabelWizard_cmdNext"));
    cmdClose->setText(PtText("ID_BTN_CLOSE"));
    chkSkipIntroduction->setText(PtText("ID_FRMEDS_String86"));
    // One row a stage, one caption a page; a nullptr ends a shorter row. The loop tests p < 3
    // before it reads the entry, so full rows need no end mark.
    const char* minor[5][3] = {{"ID_FRMEDS_String112", "ID_FRMEDS_String84", nullptr},
                               {"ID_FRMEDS_String112", "ID_FRMEDS_String42", "ID_FRMEDS_String102"},
                               {"ID_FRMEDS_String112", "ID_FRMEDS_String85", nullptr},
                               {"ID_FRMEDS_String112", "ID_frmFilter_Title", "ID_frmSort_Title"},
                               {"ID_frmLabelWizard_TabMinor_Summary", nullptr, nullptr}};
    for (int s = 0; s < 5; ++s)
        for (int p = 0; p < 3 && minor[s][p]; ++p)
            tabMinor[s]->setTabText(p, PtText(minor[s][p]));
    const QString br = QStringLiteral("\r\n");
    // Joins the parts, each followed by its number of line breaks, and closes with the "click
    // next" text. The pair {"ID_FRMEDS_String72", 3} gives that text, three breaks (two empty
    // lines), then the closing text.
    const auto text = [&](std::initializer_list<std::pair<const char*, int>> parts) {
        QString s;
        for (const auto& [id, breaks] : parts)
            s += PtText(id) + br.repeated(breaks);
        return s + PtText("ID_LabelWizardCommon_ClickNext");
    };
    // intro[i] goes into TextIntro[i], the introduction of stage i + 1.
    const QString intro[4] = {
        text({{"ID_FRMEDS_String62", 2}, {"ID_FRMEDS_String63", 1}, {"ID_FRMEDS_String64", 1}, {"ID_FRMEDS_String65", 1},
              {"ID_FRMEDS_String66", 2}, {"ID_FRMEDS_String67", 3}}),
        text({{"ID_FRMEDS_String68", 2}, {"ID_FRMEDS_String69", 2}, {"ID_FRMEDS_String70", 3}}),
        text({{"ID_FRMEDS_String72", 3}}),
        text({{"ID_FRMEDS_String74", 2}, {"ID_FRMEDS_String75", 2}, {"ID_FRMEDS_String76", 3}}),
    };
    for (int i = 0; i < 4; ++i) {
        // The box shows CR LF as one line break.
        TextIntro[i]->setPlainText(QString(intro[i]).replace(br, QStringLiteral("\n")));
        TextIntro[i]->setReadOnly(true);
    }
    // Sources page
    lblContent21->setText(PtText("ID_FRMEDS_String28"));
    lblContent22->setText(PtText("ID_FRMEDS_String29"));
    cmdBrowse->setText(PtText("ID_BTN_BROWSE"));
    // Alt+N belongs to Next: the button's caption shows without its access key.
    cmdNew->setText(PtText("ID_BTN_FILE_NEW").remove(QLatin1Char('&')));
    fraDataPreview->setTitle(PtText("ID_FRMEDS_String124"));
    lblCheckDataPreview->setText(PtText("ID_FRMEDS_String127"));
    chkDisableDataPreview->setText(PtText("ID_FRMEDS_String126"));
    cmdAdvanced11->setText(PtText("ID_FRMEDS_String33"));
    chkKeepFilterSortList->setText(PtText("ID_FRMEDS6_String1"));
    FraODBCOptions->setTitle(PtText("ID_FRMEDS_String125"));
    optODBC[0]->setText(PtText("ID_FRMEDS_String128"));
    optODBC[1]->setText(PtText("ID_FRMEDS_String129"));
    optODBC[2]->setText(PtText("ID_FRMEDS_String130"));
    // Tables page
    fraDelimiter->setTitle(PtText("ID_FRMEDS_String99"));
    lblDelimiter->setText(PtText("ID_FRMEDS_String98"));
    chk1stRowAsColumnHeader->setText(PtText("ID_FRMEDS_String131"));
    cmdModifyData->setText(PtText("ID_FRMEDS_String100"));
    cmdModifyData->setToolTip(QStringLiteral("Modify data for currently selected table"));
    // Links page
    lblLinkIntro->setText(PtText("ID_FRMEDS_String109"));
    lblLinkList->setText(PtText("ID_FRMEDS_String101"));
    cmdAddLinkNew->setText(PtText("ID_FRMEDS_String73"));
    cmdAutoLink->setText(PtText("ID_FRMEDS_String34"));
    cmdDeleteAllLinks->setText(PtText("ID_FRMEDS_Missed_22"));
    cmdAdvanced->setText(PtText("ID_FRMEDS_String33"));
    lblLinkNotNeeded->setText(PtText("ID_FRMEDS_String71"));
    // Columns page
    lblContent51->setText(PtText("ID_FRMEDS_String37"));
    lblContent52->setText(PtText("ID_FRMEDS_String38"));
    cmdSelectAll->setText(PtText("ID_FRMEDS_String35"));
    cmdRemove->setText(PtText("ID_FRMEDS_String77"));
    cmdRemoveAll->setText(PtText("ID_FRMEDS_String78"));
    mnuSelectAllChildColumns->setText(PtText("ID_FRMEDS_String95"));
    mnuRemoveAllChildColumns->setText(PtText("ID_FRMEDS_String96"));
    mnuRemoveMe->setText(PtText("ID_FRMEDS_String97"));
    // Filter and Sort pages
    lblDataPreview->setText(PtText("ID_FRMEDS_String110"));
    // Summary page
    const char* summary[4] = {"ID_FRMEDS_String80", "ID_FRMEDS_String81", "ID_FRMEDS_String82", "ID_FRMEDS_String83"};
    for (int i = 0; i < 4; ++i) {
        lblSummary[i]->setText(PtText(summary[i]));
        // Setting a text does not by itself resize a label that no layout manages, so a longer
        // translation could be cut off.
        lblSummary[i]->adjustSize();
    }
    lblIntroMajor5->clear();
}

// Reads the stage pictures, makes their background transparent, puts them on the tabs and shrinks
// them until the tab bar fits. A file that does not exist is shown to the user in a message; one
// that exists but cannot be decoded goes to the trace only. Neither stops the load.
void frmEDS::LoadMyResImages()
{
    bool bMissing = false;
    QList<QPixmap> pictures;
    for (int n = 1; n <= 6; ++n) {
        const QString full = Globals2::GetResourceFolder() + QStringLiteral("imgTabMajor_EDS%1.gif").arg(n);
        if (!QFileInfo::exists(full)) {
            if (g_bTraceOn)
                classTrace::Current().Log(QStringLiteral("frmEDS::LoadImageToTabList() failed to find expected file: '")
                                          + full + QLatin1Char('\''));
            DialogService::Current().MsgBox(PtText("ID_ERROR_FINDING_IMAGE_FILE") + QStringLiteral(" (") + full
                                                + QLatin1Char(')'),
                                            Vb::vbCritical | Vb::vbOKOnly, AppInfo::ProgramTitle());
            bMissing = true;
            continue;
        }
        QImageReader reader(full);
        QImage img = reader.read();
        if (img.isNull()) {
            classTrace::Current().SysError(QStringLiteral("frmEDS::LoadImageToTabList() cannot read '") + full
                                           + QStringLiteral("': ") + reader.errorString());
            continue;
        }
        // Pure red is transparent.
        img = img.convertToFormat(QImage::Format_ARGB32);
        // The conversion to ARGB32 makes each pixel one QRgb with an alpha byte, which the cast
        // below relies on. The mask leaves alpha out of the comparison: 0xFFFF0000 becomes
        // 0xFF0000 and is set to 0, fully transparent, while a near red such as 0xFFFE0000 stays.
        for (int y = 0; y < img.height(); ++y) {
            auto* line = reinterpret_cast<QRgb*>(img.scanLine(y));
            for (int x = 0; x < img.width(); ++x)
                if ((line[x] & 0xFFFFFF) == 0xFF0000)
                    line[x] = 0;
        }
        pictures << QPixmap::fromImage(img);
    }
    // One missing file is enough to switch all the tabs to the error text, so pictures and error
    // texts are not mixed. Text and icon are both set in either case, which leaves nothing behind
    // from an earlier call.
    for (int i = 0; i < tabMajor->count(); ++i) {
        if (bMissing) {
            tabMajor->setTabText(i, QStringLiteral("?error?"));
            tabMajor->setTabIcon(i, QIcon());
        } else {
            tabMajor->setTabText(i, QString());
            if (i < pictures.size())
                tabMajor->setTabIcon(i, QIcon(pictures[i]));
        }
    }
    // Without captions, the tool tips name the stages for screen readers and the keyboard.
    const char* tips[5] = {"ID_FRMEDS_String84", "ID_FRMEDS_String42", "ID_FRMEDS_String85", "ID_frmFilter_Title",
                           "ID_frmLabelWizard_TabMinor_Summary"};
    for (int i = 0; i < tabMajor->count(); ++i)
        tabMajor->setTabToolTip(i, PtText(tips[i]).remove(QLatin1Char('&')));
    // The five tabs side by side inside the window: smaller pictures where the style's tabs are wide.
    const int room = width() - tabMajor->x() - Px(45);
    // Each round takes 4 pixels off the width and scales the height with it in whole numbers: 107
    // x 36, 103 x 34, 99 x 32 and so on. The size hint follows the icon size, so the icon has to
    // be set before measuring. The last width tried is 63; if the bar is still too wide then, it
    // keeps that size.
    for (QSize icon(107, 36); icon.width() >= 60; icon = QSize(icon.width() - 4, icon.height() * (icon.width() - 4) / icon.width())) {
        tabMajor->setIconSize(icon);
        if (tabMajor->sizeHint().width() <= room)
            break;
    }
    // The bar is in no layout, so it has to be given its new size here.
    tabMajor->resize(tabMajor->sizeHint());
}

// Fills the window before it shows; Form_Activate then picks the first page. m_bLoading stays true
// from here until the end of Form_Activate. An error in the captions, pictures or delimiters is
// reported and the rest still loads, though a failure in one skips those after it in the same
// block.
void frmEDS::Form_Load()
{
    m_bLoading = true;
    try {
        LoadMyResStrings();
        LoadMyResImages();
        LoadDelimiter();
    } catch (...) {
        ReportError("Form_Load");
    }
    const QString app = AppInfo::ProductName();
    // Only the stored text "1" checks the box; a setting that was never written counts as "0".
    chkSkipIntroduction->setChecked(Settings::GetSetting(app, QStringLiteral("frmEDS"), QStringLiteral("SkipIntroduction"),
                                                         QStringLiteral("0"))
                                    == QLatin1String("1"));
    chkKeepFilterSortList->hide();
    // Counted before SetupNoFilterAndNoSort runs below, so the number is what the source brought
    // along. With 2 entries the option stays hidden, with 3 it shows. A missing value leaves it
    // unchecked, and the case of "yes" does not matter.
    if (m_eds.FSCriteria && m_eds.FSCriteria->Count() > 2) {
        const QString v = Settings::ReadValue(Settings::RegistryRoot::LocalMachine, kOptionsKey, QStringLiteral("KeepFS"))
                              .value_or(QString());
        chkKeepFilterSortList->setChecked(v.toUpper() == QLatin1String("YES"));
        chkKeepFilterSortList->show();
    }
    SetupNoFilterAndNoSort(m_eds);
    lstSelectedFields->setHeaderLabels({QStringLiteral("temp")});
    lstSelectedFields->setColumnWidth(0, lstSelectedFields->width());
    // Source types
    QList<classEDS::TypeEntry> entries;
    // A negative type, taken as none, becomes 0. QuickBooks overrides the stored type so that the
    // list selects its own entry.
    int32_t nType = std::max<int32_t>(0, m_eds.Get_nDBType());
    if (m_eds.IsQuickBooks)
        nType = classEDS::kQuickBooks;
    const int16_t at = m_eds.LoadDBTypes(entries, nType);
    // Clearing, filling and selecting would each send change signals for a half-filled list. They
    // are blocked, and cboConnect_Click is called once by hand when the list is complete.
    cboConnect->blockSignals(true);
    cboConnect->clear();
    for (const classEDS::TypeEntry& e : entries)
        cboConnect->addItem(e.text, e.code);
    // One empty name for each source type, set before cboConnect_Click runs so that the list
    // already has its full length.
    m_sRememberedNames = QStringList(entries.size(), QString());
    // A position outside the list falls back to the first type.
    cboConnect->setCurrentIndex(at >= 0 && at < cboConnect->count() ? at : 0);
    cboConnect->blockSignals(false);
    cboConnect_Click();
    // Set after cboConnect_Click, so the source's own name is what stands in the box whatever the
    // click handler put there.
    txtDatabaseName->setText(m_eds.Get_sDataSource());
    txtDatabaseName->setCursorPosition(txtDatabaseName->text().size());
    ClearListView(lstRecordSource, false);
    setWindowTitle(modVeltraneCommon::ModalDlgTitle(PtText("ID_FRMEDS_String61"), m_eds.LabelFileName()));
    m_bSettingTabs = false;
    // -1 marks a position that was never stored; the window is then centred on the work area.
    // Otherwise only the top left corner is used, because the size is fixed.
    const CommonForm::TwipsRect saved = CommonForm::LoadPlacement(WizardPlacement(), {-1, -1});
    if (saved.left == -1 || saved.top == -1) {
        basEDSnew::CenterFormOnWorkArea(this);
    } else {
        move(CommonForm::PixelRect(saved).topLeft());
    }
    // The start page is not known yet, so the window begins without a page; Form_Activate chooses
    // it.
    ShowMinorTabStrip(-1);
    CloseAllContentFrames();
}

// Qt sends this each time the window is shown, also after it was hidden, so Form_Activate guards
// itself against a second run.
void frmEDS::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    Form_Activate();
}

// Runs once, at the first show. The start page comes from the skip box, which Form_Load has
// restored, and from the tabs given to Friend_PreLoadInit. Both numbers are set before the content
// is drawn for them. Loading ends even when drawing fails, because the error is caught and
// reported.
void frmEDS::Form_Activate()
{
    if (m_bActivated)
        return;
    m_bActivated = true;
    // The label wizard no longer comes back at the page that sent the user away.
    if (classLabelWizard_Window* w = ProgramObjects::LabelWizard())
        w->ForgetMiniWindowWasUp();
    const EDSWizardNav::Page start =
        EDSWizardNav::StartPage(chkSkipIntroduction->isChecked(), {m_nPreLoadMajorTab, m_nPreLoadMinorTab});
    m_nMajorTab = start.major;
    m_nMinorTab = start.minor;
    try {
        ResetTheContentScreen();
    } catch (...) {
        ReportError("Form_Activate");
    }
    m_bLoading = false;
}

// The way to open the wizard: Qt's own show() or exec() would leave out Form_Load and bring up a
// window without captions or source types. exec blocks until the dialog closes and returns its
// result; its show event leads to Form_Activate.
int frmEDS::Show()
{
    Form_Load();
    return exec();
}

// Has to be called before Show, since the values are read once, in Form_Activate.
void frmEDS::Friend_PreLoadInit(int16_t nMajorTab, int16_t nMinorTab)
{
    m_nPreLoadMajorTab = nMajorTab;
    m_nPreLoadMinorTab = nMinorTab;
}

// Changes the numbers only and draws nothing. Values set before the first show are replaced by the
// start page in Form_Activate.
void frmEDS::Friend_SetMajorMinorTabs(int32_t nMajorTab, int32_t nMinorTab)
{
    m_nMajorTab = static_cast<int16_t>(nMajorTab);
    m_nMinorTab = static_cast<int16_t>(nMinorTab);
}

// Stores the choice at once, not when the wizard closes, so it is kept even if the user leaves
// with Close. The result of the write is dropped on purpose: a failure gives no message.
void frmEDS::chkSkipIntroduction_Click()
{
    (void)ini::WriteIniValue(QStringLiteral("frmEDS"), QStringLiteral("SkipIntroduction"),
                             chkSkipIntroduction->isChecked() ? QStringLiteral("1") : QStringLiteral("0"));
}

void frmEDS::cmdHelp_Click() { Globals2::ShowHelpDlgID(m_nHelpContext); }
