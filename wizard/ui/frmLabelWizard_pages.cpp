// The wizard window's pages: their controls and what the pages show.

#include "wizard/ui/frmLabelWizard.h"
#include "wizard/ui/WizardTextFit.h"

#include "core/COMutils.h"
#include "core/ProgramObjects.h"
#include "platform/ScreenMetrics.h"
#include "print/classLayout.h"
#include "text/classPtResource.h"
#include "wizard/LabelWizardArt.h"

#include <QFrame>
#include <QImage>
#include <QGroupBox>
#include <QLabel>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollBar>

#include <algorithm>

namespace {
// Turns twips into whole pixels, rounded to the nearest: at 15 twips a pixel tw(315) is 21 and
// tw(36), which is 2.4, becomes 2. The horizontal ratio serves for heights too. A sum of rounded
// parts can differ from the rounded sum, so places that must line up have to round the same parts.
int tw(double twips) { return qRound(twips / ScreenMetrics::TwipsPerPixelX()); }
// The way back, for measurements handed to code that reckons in twips.
double twips(int px) { return px * double(ScreenMetrics::TwipsPerPixelX()); }

// Creates a control at a place given in twips; the parent owns it. The size is set only if width
// and height are both above zero. Otherwise the control keeps Qt's default size until someone
// calls resize or adjustSize.
template <class W>
W* make(QWidget* parent, const QString& name, double left, double top, double width = 0, double height = 0)
{
    auto* w = new W(parent);
    w->setObjectName(name);
    if (width > 0 && height > 0)
        w->setGeometry(tw(left), tw(top), tw(width), tw(height));
    else
        w->move(tw(left), tw(top));
    return w;
}

// A label with a width wraps its words inside that box. One without a width stays on a single line
// and needs adjustSize after each new text, or the text is cut off.
QLabel* label(QWidget* parent, const QString& name, double left, double top, double width = 0, double height = 0)
{
    auto* l = make<QLabel>(parent, name, left, top, width, height);
    l->setWordWrap(width > 0);
    l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    return l;
}

QGroupBox* group(QWidget* parent, const char* name, double left, double top, double width, double height)
{
    return make<QGroupBox>(parent, QString::fromLatin1(name), left, top, width, height);
}

QPushButton* button(QWidget* parent, const char* name, double left, double top, double width, double height)
{
    auto* b = make<QPushButton>(parent, QString::fromLatin1(name), left, top, width, height);
    // Push buttons in a QDialog are auto-default unless told otherwise, and Enter could then press
    // one that the user did not mean.
    b->setAutoDefault(false);
    return b;
}

// The font is set only when the underline really changes, so repeated calls with the same state
// cost no new layout or repaint.
void setUnderline(QLabel* l, bool on)
{
    QFont f = l->font();
    if (f.underline() != on) {
        f.setUnderline(on);
        l->setFont(f);
    }
}

// The sheet preview's place in its frame, as designed (twips).
constexpr double kSheetLeft = 765, kSheetTop = 180, kSheetWidth = 1635, kSheetHeight = 2250;

const QString kLinkStyle = QStringLiteral("color: rgb(0, 0, 156); font-weight: bold;");

// Object names of array members carry the index in brackets: name("lblOverviewStep1", 3) gives
// lblOverviewStep1(3).
QString name(const char* base, int i) { return QStringLiteral("%1(%2)").arg(QLatin1String(base)).arg(i); }
}

// ---- construction ----

void frmLabelWizard::BuildOverviewPages()
{
    fraContent_Overview = NewContentFrame("fraContent_Overview");
    lblStateOverviewHdr = label(fraContent_Overview, QStringLiteral("lblStateOverviewHdr"), 90, 180, 4935, 1635);
    // The first three steps stand 315 twips apart. The fourth is made separately below, because it
    // sits lower and further right, beside the flag picture.
    const int tops[] = {1395, 1710, 2025};
    for (int i = 0; i < 3; ++i)
        lblOverviewStep1[size_t(i)] = label(fraContent_Overview, name("lblOverviewStep1", i), 90, tops[i]);
    imgOverviewStep1_3 = make<QLabel>(fraContent_Overview, name("imgOverviewStep1", 3), 60, 2745, 450, 360);
    imgOverviewStep1_3->setPixmap(QPixmap::fromImage(LabelWizardArt::ChequeredFlag()));
    lblOverviewStep1[3] = label(fraContent_Overview, name("lblOverviewStep1", 3), 600, 2835);
    lblStateOverviewClickNext = label(fraContent_Overview, QStringLiteral("lblStateOverviewClickNext"), 60, 3465);

    fraContent_Generic = NewContentFrame("fraContent_Generic");
    // Made without a size, as the resize below derives it from the frame: 5295 - 120 = 5175 by
    // 4065 - 360 = 3705 twips, or 345 by 247 pixels at 15 twips a pixel.
    txtStateGeneric = make<QPlainTextEdit>(fraContent_Generic, QStringLiteral("txtStateGeneric"), 60, 180);
    txtStateGeneric->setReadOnly(true);
    txtStateGeneric->setFrameShape(QFrame::NoFrame);
    txtStateGeneric->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    txtStateGeneric->setStyleSheet(QStringLiteral("background: palette(button);"));
    // The box fills the frame with equal margins.
    txtStateGeneric->resize(tw(5295 - 2 * 60), tw(4065 - 2 * 180));

    fraContent_Marketing = NewContentFrame("fraContent_Marketing");
    // The two boxes are made before the links that lie on them. Qt stacks later siblings on top,
    // so the links stay visible and receive the mouse.
    shpMarketing1 = make<QFrame>(fraContent_Marketing, QStringLiteral("shpMarketing1"), 60, 300, 1590, 435);
    shpMarketing2 = make<QFrame>(fraContent_Marketing, QStringLiteral("shpMarketing2"), 60, 960, 1590, 435);
    for (QFrame* s : {shpMarketing1, shpMarketing2}) {
        s->setAutoFillBackground(true);
        s->setFrameShape(QFrame::Box);
    }
    lblMarketingLearningPage = make<WizardClickLabel>(fraContent_Marketing, QStringLiteral("lblMarketingLearningPage"), 150, 420);
    lblMarketingHomePage = make<WizardClickLabel>(fraContent_Marketing, QStringLiteral("lblMarketingHomePage"), 150, 1080);
    for (WizardClickLabel* l : {lblMarketingLearningPage, lblMarketingHomePage}) {
        l->setStyleSheet(kLinkStyle);
        l->setCursor(Qt::PointingHandCursor);
        // The links react to the pointer passing over them, and a label without tracking gets no
        // move events until a button is pressed.
        l->setMouseTracking(true);
    }
    // Room for three lines of the description beside each link.
    lblMarketingDesc2 = label(fraContent_Marketing, QStringLiteral("lblMarketingDesc2"), 1710, 330, 3525, 600);
    // The numbers run against the order on the page: description 2 is beside the learning page
    // link at the top, description 1 beside the home page link below it.
    lblMarketingDesc1 = label(fraContent_Marketing, QStringLiteral("lblMarketingDesc1"), 1710, 990, 3525, 600);
    lblMarketingClickNext = label(fraContent_Marketing, QStringLiteral("lblMarketingClickNext"), 60, 1620, 4560, 1875);

    fraContent_Templates = NewContentFrame("fraContent_Templates");
    lblStateTemplateHdr1 = label(fraContent_Templates, QStringLiteral("lblStateTemplateHdr1"), 60, 180, 4935, 1515);
    cmdStateChooseTemplate = button(fraContent_Templates, "cmdStateChooseTemplate", 1560, 1860, 1755, 315);
    lblStateTemplateHdr2 = label(fraContent_Templates, QStringLiteral("lblStateTemplateHdr2"), 60, 2280, 4935, 1515);
}

void frmLabelWizard::BuildLabelStockPages()
{
    fraContent_LabelStock = NewContentFrame("fraContent_LabelStock");
    fraPrinter = group(fraContent_LabelStock, "fraPrinter", 60, 120, 4995, 555);
    lblStateLabelStockPrinterName = label(fraPrinter, QStringLiteral("lblStateLabelStockPrinterName"), 120, 240, 4785, 225);
    fraLayoutSettings = group(fraContent_LabelStock, "fraLayoutSettings", 60, 675, 4995, 780);
    lblStateLabelStockLayout = label(fraLayoutSettings, QStringLiteral("lblStateLabelStockLayout"), 120, 240, 4785, 420);
    fraLayoutPreview = group(fraContent_LabelStock, "fraLayoutPreview", 60, 1500, 2475, 2505);
    picLayoutPreview = make<WizardSheetPreview>(fraLayoutPreview, QStringLiteral("picLayoutPreview"), kSheetLeft, kSheetTop,
                                                kSheetWidth, kSheetHeight);
    picLayoutPreview->setAutoFillBackground(true);
    picLayoutPreview->setStyleSheet(QStringLiteral("background: white;"));
    cmdStateLabelStockBtn = button(fraContent_LabelStock, "cmdStateLabelStockBtn", 2700, 2565, 2340, 315);
    // Only headers 5 and 0 exist on this page; the elements between them are left null.
    lblStateLabelStockHdrs[5] = label(fraContent_LabelStock, name("lblStateLabelStockHdrs", 5), 2730, 1575, 2235, 840);
    lblStateLabelStockHdrs[0] = label(fraContent_LabelStock, name("lblStateLabelStockHdrs", 0), 2760, 3030, 2220, 945);

    fraContent_DataSrcAllEds = NewContentFrame("fraContent_DataSrcAllEds");
    Frame1 = group(fraContent_DataSrcAllEds, "Frame1", 60, 180, 4995, 1095);
    const int tops[] = {240, 480, 720};
    for (int i = 0; i < 3; ++i) {
        lblStateDataSrcEdsHdr[size_t(i)] = label(Frame1, name("lblStateDataSrcEdsHdr", i), 120, tops[i], 570, 225);
        // Replaces the left alignment that label() sets, so the headers end at 690 twips, just
        // before the values that start at 840.
        lblStateDataSrcEdsHdr[size_t(i)]->setAlignment(Qt::AlignRight | Qt::AlignTop);
    }
    lblStateDataSrcEdsAllType = label(Frame1, QStringLiteral("lblStateDataSrcEdsAllType"), 840, 240, 4050, 225);
    lblStateDataSrcEdsAllFile = label(Frame1, QStringLiteral("lblStateDataSrcEdsAllFile"), 840, 480, 4050, 225);
    lblStateDataSrcEdsAllTable = label(Frame1, QStringLiteral("lblStateDataSrcEdsAllTable"), 840, 720, 4050, 225);
    // label() turned wrapping on because a width was given. The file line must stay on one line,
    // since SetDataSourceSummary shortens the path to the width of a single line.
    lblStateDataSrcEdsAllFile->setWordWrap(false);
    lblStateDataSrcAllEdsEdit = label(fraContent_DataSrcAllEds, QStringLiteral("lblStateDataSrcAllEdsEdit"), 60, 1440, 2955, 1335);
    cmdDataSrc = button(fraContent_DataSrcAllEds, "cmdDataSrc", 3180, 1500, 1860, 315);
    // With a buddy, an '&' in the header's text marks an access key that leads to cmdDataSrc
    // instead of being shown as a character. The button has to exist by now.
    lblStateDataSrcEdsHdr[1]->setBuddy(cmdDataSrc);
    cmdViewData = button(fraContent_DataSrcAllEds, "cmdViewData", 3180, 1905, 1860, 315);
    lblContentDataSrcEdsClickNext =
        label(fraContent_DataSrcAllEds, QStringLiteral("lblContentDataSrcEdsClickNext"), 60, 2940, 4725, 795);
}

void frmLabelWizard::BuildObjectPages()
{
    fraContent_Objects = NewContentFrame("fraContent_Objects");
    cmdObjectAddBC = button(fraContent_Objects, "cmdObjectAddBC", 45, 240, 2850, 315);
    cmdObjectAddText = button(fraContent_Objects, "cmdObjectAddText", 2940, 240, 2355, 315);
    for (QPushButton* b : {cmdObjectAddBC, cmdObjectAddText}) {
        // Qt limits an icon to the button's icon size, so the full width of the drawn picture must
        // be set here or it would be shrunk to the style's default.
        b->setIconSize(QSize(LabelWizardArt::kAddButtonWidth, 14));
        b->setIcon(QIcon(QPixmap::fromImage(b == cmdObjectAddBC ? LabelWizardArt::AddBarCodeButton()
                                                                 : LabelWizardArt::AddTextButton())));
    }
    fraObjectPanelMaster = make<QFrame>(fraContent_Objects, QStringLiteral("fraObjectPanelMaster"), 0, 600, 5295, 3075);
    // The column header boxes are not kept in members; fraObjectPanelMaster owns them. The first
    // ends at 60 + 1785 = 1845, where the second begins, and the second overlaps the third by 30
    // twips. They are made before the header texts so that the texts lie on top.
    const struct {
        const char* name;
        double left, width;
    } boxes[] = {{"shpObjectName", 60, 1785}, {"shpObjectSource(0)", 1845, 1845}, {"shpObjectSource(1)", 3660, 1335}};
    for (const auto& b : boxes) {
        auto* s = make<QFrame>(fraObjectPanelMaster, QString::fromLatin1(b.name), b.left, 180, b.width, 285);
        s->setFrameShape(QFrame::Box);
    }
    lblStateObjectsNameHdr = label(fraObjectPanelMaster, QStringLiteral("lblStateObjectsNameHdr"), 720, 225);
    lblStateObjectsDataSrcHdr[0] = label(fraObjectPanelMaster, name("lblStateObjectsDataSrcHdr", 0), 1980, 225);
    lblStateObjectsDataSrcHdr[1] = label(fraObjectPanelMaster, name("lblStateObjectsDataSrcHdr", 1), 4080, 225);
    auto* rule = make<QFrame>(fraObjectPanelMaster, QStringLiteral("lnObjectHdr"), 60, 465, 4920, 30);
    rule->setFrameShape(QFrame::HLine);
    rule->setLineWidth(2);
    // fraObjectPanelBG is the fixed opening and fraObjectPanelFG the sheet with the rows inside
    // it. Qt clips a child to its parent, so moving the sheet upwards scrolls the rows without
    // moving a single row control.
    fraObjectPanelBG = make<QFrame>(fraObjectPanelMaster, QStringLiteral("fraObjectPanelBG"), 60, 510, 4935, 2457);
    fraObjectPanelFG = make<QFrame>(fraObjectPanelBG, QStringLiteral("fraObjectPanelFG"), 0, 0, 4890, 2457);
    for (QFrame* f : {fraObjectPanelBG, fraObjectPanelFG}) {
        f->setFrameShape(QFrame::NoFrame);
        // Without this Qt would not paint the white Window colour that the palette gets below.
        f->setAutoFillBackground(true);
        QPalette pal = f->palette();
        pal.setColor(QPalette::Window, Qt::white);
        f->setPalette(pal);
    }
    vsObjectPanelScroll = make<QScrollBar>(fraObjectPanelMaster, QStringLiteral("vsObjectPanelScroll"), 5040, 510, 195, 2457);
    vsObjectPanelScroll->setOrientation(Qt::Vertical);
    // The bar counts rows: a step of 1 moves the panel by one row height in ScrollObjectPanel, and
    // a page does the same.
    vsObjectPanelScroll->setSingleStep(1);
    vsObjectPanelScroll->setPageStep(1);
    vsObjectPanelScroll->setMinimum(0);
    // The first row has to exist from the start: SetObjectRows reads row 0 to size the panel even
    // when its list is empty. The call needs fraObjectPanelFG, the parent of the row controls.
    AddObjectRow();

    fraContent_OtherObjects = NewContentFrame("fraContent_OtherObjects");
    lblOtherObjectInstructions = label(fraContent_OtherObjects, QStringLiteral("lblOtherObjectInstructions"), 60, 180, 3075, 3210);
    imgOtherObjectToolbox = make<WizardClickLabel>(fraContent_OtherObjects, QStringLiteral("imgOtherObjectToolbox"), 4740, 240, 465, 2415);
    imgOtherObjectToolbox->setPixmap(QPixmap::fromImage(LabelWizardArt::Toolbox(tw(465), tw(2415))));
    // The tool names stand left of their buttons, from Select (9) at the top down to Picture (3).
    for (int i = 0; i < 10; ++i) {
        // Name 9 gets slot 0 at 240 twips, name 3 gets slot 6 at 240 + 6 * 345 = 2310. Names 0 to
        // 2 have no slot of their own; they are parked in the first one and hidden below.
        const int slot = i >= 3 ? 9 - i : 0;
        lblStateOtherObjToolbox[size_t(i)] =
            label(fraContent_OtherObjects, name("lblStateOtherObjToolbox", i), 3300, 240 + slot * 345, 1380, 330);
        lblStateOtherObjToolbox[size_t(i)]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        lblStateOtherObjToolbox[size_t(i)]->setVisible(i >= 3);
        // Of the visible names, 3 to 6 are enabled and 7 to 9 appear greyed.
        lblStateOtherObjToolbox[size_t(i)]->setEnabled(i < 7);
    }
    cmdAddOtherObjects = button(fraContent_OtherObjects, "cmdAddOtherObjects", 300, 3510, 3060, 315);

    fraContent_ObjProperties = NewContentFrame("fraContent_ObjProperties");
    lblObjPositioning = label(fraContent_ObjProperties, QStringLiteral("lblObjPositioning"), 60, 180, 4995, 1395);
    fraWorkspacePreview = group(fraContent_ObjProperties, "fraWorkspacePreview", 60, 1620, 3255, 2415);
    imgLabelPrev = make<WizardClickLabel>(fraWorkspacePreview, QStringLiteral("imgLabelPrev"), 120, 240,
                                          LabelWizardModel::kPreviewMaxWidth, LabelWizardModel::kPreviewMaxHeight);
    // The picture is stretched to the label's rectangle whatever its own shape, so the proportions
    // are right only if the geometry passed to SetWorkspacePreview keeps them.
    imgLabelPrev->setScaledContents(true);
    imgLabelPrev->setFrameShape(QFrame::Box);
    // Stands until SetWorkspacePreview puts its own tool tip in place.
    imgLabelPrev->setToolTip(QStringLiteral("Sample preview of your current label design."));
    cmdObjProperties = button(fraContent_ObjProperties, "cmdObjProperties", 3420, 1860, 1680, 315);
}

void frmLabelWizard::AddObjectRow()
{
    // The index of the new row, taken once before anything is appended. SetObjectRows uses this
    // same list to count the rows, so a control added to a row must be appended here in step with
    // the others.
    const int i = int(cmdObjectDelete.size());
    QWidget* fg = fraObjectPanelFG;
    lblObjectCounter << label(fg, name("lblObjectCounter", i), 60, 36);
    auto* icon = make<QLabel>(fg, name("imgObjectType", i), 225, 36, 270, 270);
    icon->setScaledContents(false);
    imgObjectType << icon;
    lblObjectName << label(fg, name("lblObjectName", i), 540, 36, 1215, 195);
    lblObjectSource << label(fg, name("lblObjectSource", i), 1920, 36, 2325, 195);
    auto* edit = button(fg, "", 3630, 36, 345, 315);
    // button() takes a plain name, so the indexed one is set afterwards.
    edit->setObjectName(name("cmdObjectEdit", i));
    edit->setIcon(QIcon(QPixmap::fromImage(LabelWizardArt::EditGlasses())));
    cmdObjectEdit << edit;
    auto* del = button(fg, "", 3990, 36, 885, 315);
    del->setObjectName(name("cmdObjectDelete", i));
    del->setText(g_objPtResource.ID_frmLabelWizard_Delete_NoAccelKey());
    cmdObjectDelete << del;
    auto* sep = make<QFrame>(fg, name("lnObjectSeparator", i), 15, 36 + 315 + 4, 4865, 15);
    sep->setFrameShape(QFrame::HLine);
    sep->setStyleSheet(QStringLiteral("color: rgb(160, 160, 160);"));
    lnObjectSeparator << sep;
    // A later row may be added while the window is open. It stays hidden until SetObjectRows has
    // placed and filled it, so the user does not see an empty row at the top of the panel.
    for (QWidget* w : {static_cast<QWidget*>(lblObjectCounter.last()), static_cast<QWidget*>(icon),
                       static_cast<QWidget*>(lblObjectName.last()), static_cast<QWidget*>(lblObjectSource.last()),
                       static_cast<QWidget*>(edit), static_cast<QWidget*>(del), static_cast<QWidget*>(sep)})
        w->setVisible(i == 0 ? w->isVisible() : false);
    // The handler is bound once, to the row's index and not to an object. Rows are reused for
    // other objects, so the model receives the position in the list as it stands at the click.
    connect(edit, &QPushButton::clicked, this, [this, i] { m_model->cmdObjectEdit_Click(i); });
    // A click here may lead to a fresh SetObjectRows call. That hides rows and does not delete
    // them, so the button whose signal is still running stays alive.
    connect(del, &QPushButton::clicked, this, [this, i] { m_model->cmdObjectDelete_Click(i); });
}

void frmLabelWizard::BuildPrintPages()
{
    fraContent_Print = NewContentFrame("fraContent_Print");
    lblStatePrintHdr = label(fraContent_Print, QStringLiteral("lblStatePrintHdr"), 60, 180, 5115, 435);
    // Made first, so that the items, ticks and boxes created after it are stacked above it.
    shpStatePrintBG = make<QFrame>(fraContent_Print, QStringLiteral("shpStatePrintBG"), 135, 720, 5055, 1500);
    shpStatePrintBG->setFrameShape(QFrame::Box);
    const int itemTops[] = {810, 1275, 1515, 1755};
    // Starting places only: SetSummaryPage moves each tick and box to the top of its item, the
    // first one from 825 to 810 for example.
    const int tickTops[] = {825, 1305, 1545, 1755};
    for (int i = 0; i < 4; ++i) {
        // Items 1 and 2 have 240 twips of height, the first and the last 375 and 420. These boxes
        // are the limits that FitToBox later shrinks the texts to.
        auto* item = make<WizardClickLabel>(fraContent_Print, name("lblStatePrintItem", i), i == 0 ? 495 : 480, itemTops[i],
                                            i == 0 ? 4515 : (i == 3 ? 4605 : 4605), i == 0 ? 375 : (i == 3 ? 420 : 240));
        item->setWordWrap(true);
        item->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        item->setStyleSheet(QStringLiteral("color: rgb(0, 0, 156);"));
        item->setCursor(Qt::PointingHandCursor);
        item->setMouseTracking(true);
        lblStatePrintItem[size_t(i)] = item;
        auto* check = make<WizardClickLabel>(fraContent_Print, name("imgStatePrintItemCheck", i), 270, tickTops[i], 165, 165);
        check->setPixmap(QPixmap::fromImage(LabelWizardArt::Tick()));
        // Lies exactly over the tick. Both would show until SetSummaryPage has chosen between
        // them.
        auto* box = make<WizardClickLabel>(fraContent_Print, name("imgStatePrintItemUncheck", i), 270, tickTops[i], 165, 165);
        box->setPixmap(QPixmap::fromImage(LabelWizardArt::EmptyBox()));
        imgStatePrintItemCheck[size_t(i)] = check;
        imgStatePrintItemUncheck[size_t(i)] = box;
    }
    lblStatePrintFtr = label(fraContent_Print, QStringLiteral("lblStatePrintFtr"), 90, 2250, 5040, 1350);
    // Left to itself a QLabel guesses the format, and text that looks like markup would be shown
    // as rich text.
    lblStatePrintFtr->setTextFormat(Qt::PlainText);
    cmdFileSave = button(fraContent_Print, "cmdFileSave", 90, 3675, 1320, 315);
    cmdPrintPreview = button(fraContent_Print, "cmdPrintPreview", 1470, 3675, 2310, 315);
    cmdPrint = button(fraContent_Print, "cmdPrint", 3840, 3675, 1320, 315);

    fraContent_PrintStatus = NewContentFrame("fraContent_PrintStatus");
    lblPrintStatus = label(fraContent_PrintStatus, QStringLiteral("lblPrintStatus"), 120, 1140, 3735, 195);
    lblPrintStatus->setAlignment(Qt::AlignCenter);
    pnlPrintProgress = make<QProgressBar>(fraContent_PrintStatus, QStringLiteral("pnlPrintProgress"), 120, 1380, 3795, 315);
    // Matches the limits to which SetPrintPercent clamps its value.
    pnlPrintProgress->setRange(0, 100);
    pnlPrintProgress->setTextVisible(true);
    pnlPrintProgress->setAlignment(Qt::AlignCenter);
    cmdPrintCancel = button(fraContent_PrintStatus, "cmdPrintCancel", 3960, 1380, 1075, 315);
}

// ---- what the pages show ----

void frmLabelWizard::HighlightMarketingLink(int16_t n)
{
    // The two calls together keep at most one link underlined; a value such as 0 clears both.
    setUnderline(lblMarketingHomePage, n == 1);
    setUnderline(lblMarketingLearningPage, n == 2);
}

void frmLabelWizard::SetOverviewTexts(const QString& sHdr, const QStringList& steps, const QString& sClickNext)
{
    lblStateOverviewHdr->setText(sHdr);
    // Steps past the fourth are ignored, and with fewer than four the remaining labels keep the
    // text they had.
    for (qsizetype i = 0; i < steps.size() && i < 4; ++i) {
        lblOverviewStep1[size_t(i)]->setText(steps[i]);
        // The step labels were made without a size, so each has to grow to its new text. The
        // header has a fixed box and needs no such call.
        lblOverviewStep1[size_t(i)]->adjustSize();
    }
    lblStateOverviewClickNext->setText(sClickNext);
    lblStateOverviewClickNext->adjustSize();
}

void frmLabelWizard::SetGenericText(const QString& sText) { txtStateGeneric->setPlainText(sText); }

QString frmLabelWizard::GenericText() const { return txtStateGeneric->toPlainText(); }

void frmLabelWizard::SetMarketingOtherScheme(const QString& sClickNext)
{
    // Moves the text up to the height of the first link, into the room that the hidden links and
    // descriptions leave. Only the vertical place changes. The method has no way back: a second
    // call just replaces the text.
    lblMarketingClickNext->move(lblMarketingClickNext->x(), lblMarketingLearningPage->y());
    lblMarketingClickNext->setText(sClickNext);
    for (QWidget* w : {static_cast<QWidget*>(lblMarketingHomePage), static_cast<QWidget*>(lblMarketingLearningPage),
                       static_cast<QWidget*>(lblMarketingDesc1), static_cast<QWidget*>(lblMarketingDesc2),
                       static_cast<QWidget*>(shpMarketing1), static_cast<QWidget*>(shpMarketing2)})
        w->setVisible(false);
}

void frmLabelWizard::SetTemplateTexts(const QString& sHdr1, const QString& sHdr2)
{
    lblStateTemplateHdr1->setText(sHdr1);
    lblStateTemplateHdr2->setText(sHdr2);
}

void frmLabelWizard::SetLabelStock(const QString& sLayout, const QString& sPrinter)
{
    lblStateLabelStockLayout->setText(sLayout);
    lblStateLabelStockPrinterName->setText(sPrinter);
}

void frmLabelWizard::RefreshLayoutPreview()
{
    // The sheet lies inside its frame, below the caption the style draws.
    const QRect inside = fraLayoutPreview->contentsRect();
    // Starts again from the designed place on every call, so that repeated calls do not shrink the
    // box further. setTop and setBottom move one edge and leave the opposite one, which trims the
    // height and does not shift the box.
    QRect placed(tw(kSheetLeft), tw(kSheetTop), tw(kSheetWidth), tw(kSheetHeight));
    placed.setTop(std::max(placed.top(), inside.top()));
    placed.setBottom(std::min(placed.bottom(), inside.bottom()));
    picLayoutPreview->setGeometry(placed);
    // The box must have its final geometry before this call, because the size it reports as
    // preview host is read from that geometry. Without a layout the box is placed but keeps its
    // last picture.
    if (classLayout* layout = CurrentDocument::Layout())
        layout->RefreshView(*picLayoutPreview, false);
}

void frmLabelWizard::SetDataSourceSummary(const WizardDataSourceSummary& s)
{
    lblStateDataSrcEdsAllType->setText(s.sType);
    // The file line shortened to fit its label, measured with the window's font.
    const int width = qRound(twips(lblStateDataSrcEdsAllFile->width()));
    const QFontMetrics fm(font());
    // The limit and the measuring function have to use the same unit, here twips. At 15 twips a
    // pixel the 4050 twip label is 270 pixels wide, and a text of 270 pixels measures 4050 and
    // just fits.
    lblStateDataSrcEdsAllFile->setText(
        COMutils::FitPathToWidth(s.sFile, width, [&fm](const QString& t) { return qRound(twips(fm.horizontalAdvance(t))); }));
    lblStateDataSrcEdsAllTable->setText(s.sTable);
    // When the flag is off, s.sFileHeader is ignored and the header keeps its earlier text.
    if (s.bSetFileHeader)
        lblStateDataSrcEdsHdr[1]->setText(s.sFileHeader);
    // Header and value are switched together, so that neither stands alone on the line.
    lblStateDataSrcEdsHdr[1]->setVisible(s.bFileLineVisible);
    lblStateDataSrcEdsAllFile->setVisible(s.bFileLineVisible);
    cmdViewData->setEnabled(s.bViewDataEnabled);
}

// Hides every existing row, then places, fills and shows one row for each entry, making new rows
// when the lists are too short. Rows left over from a longer list stay hidden. At the end the
// panel is sized to the last row and scrolled back to the top.
void frmLabelWizard::SetObjectRows(const QList<WizardObjectRow>& rows, bool bScroll, int nScrollMax)
{
    // Rounded once, to pixels, and used for all rows so that the spacing is even.
    // ScrollObjectPanel adds the same two rounded values; the two places must change together.
    const int H = tw(315), gap = tw(36);
    for (int i = 0; i < cmdObjectDelete.size(); ++i)
        for (QWidget* w : {static_cast<QWidget*>(lblObjectCounter[i]), static_cast<QWidget*>(imgObjectType[i]),
                           static_cast<QWidget*>(lblObjectName[i]), static_cast<QWidget*>(lblObjectSource[i]),
                           static_cast<QWidget*>(cmdObjectEdit[i]), static_cast<QWidget*>(cmdObjectDelete[i]),
                           static_cast<QWidget*>(lnObjectSeparator[i])})
            w->setVisible(false);
    // Built once here and shared by the rows, so the pictures are not drawn again for each object.
    const QPixmap textIcon = QPixmap::fromImage(LabelWizardArt::TextIcon());
    const QPixmap bcIcon = QPixmap::fromImage(LabelWizardArt::BarCodeIcon());
    for (int i = 0; i < rows.size(); ++i) {
        // Runs at most once per entry, because the entries before it have already brought the
        // lists up to length i.
        while (cmdObjectDelete.size() <= i)
            AddObjectRow();
        const WizardObjectRow& r = rows[i];
        // With a row height of 21 and a gap of 2 pixels, the rows start at 2, 25 and 48.
        const int top = gap + i * (H + gap);
        cmdObjectDelete[i]->move(cmdObjectDelete[i]->x(), top);
        cmdObjectEdit[i]->move(cmdObjectEdit[i]->x(), top);
        // Centres the text against the buttons: (21 - 13) / 2 = 4 pixels down. The counter and the
        // source take the name's offset and not one of their own, so the three texts start at the
        // same height.
        const int d = (H - lblObjectName[i]->height()) / 2;
        for (QWidget* w : {static_cast<QWidget*>(lblObjectCounter[i]), static_cast<QWidget*>(lblObjectName[i]),
                           static_cast<QWidget*>(lblObjectSource[i])})
            w->move(w->x(), top + d);
        imgObjectType[i]->move(imgObjectType[i]->x(), top + (H - imgObjectType[i]->height()) / 2);
        // Puts the line in the gap under the row. For row 0 at 15 twips a pixel that is 2 + 21 + 0
        // - 0 = 23, and the next row begins at 25.
        lnObjectSeparator[i]->move(lnObjectSeparator[i]->x(), top + H + tw(4) - lnObjectSeparator[i]->height() / 2);
        cmdObjectDelete[i]->setToolTip(r.sDeleteToolTip);
        cmdObjectEdit[i]->setToolTip(r.sEditToolTip);
        lblObjectCounter[i]->setText(r.sCounter);
        // The counter label has no fixed size, and the text gets wider from 9 to 10.
        lblObjectCounter[i]->adjustSize();
        lblObjectName[i]->setText(r.sName);
        lblObjectSource[i]->setText(r.sSource);
        lblObjectSource[i]->setToolTip(r.sSourceToolTip);
        imgObjectType[i]->setPixmap(r.bTextIcon ? textIcon : bcIcon);
        for (QWidget* w : {static_cast<QWidget*>(lblObjectCounter[i]), static_cast<QWidget*>(imgObjectType[i]),
                           static_cast<QWidget*>(lblObjectName[i]), static_cast<QWidget*>(lblObjectSource[i]),
                           static_cast<QWidget*>(cmdObjectEdit[i]), static_cast<QWidget*>(cmdObjectDelete[i]),
                           static_cast<QWidget*>(lnObjectSeparator[i])})
            w->setVisible(true);
    }
    // An empty list falls back on row 0, which is hidden but still has a position, so the height
    // below can be worked out without a special case.
    const int last = rows.isEmpty() ? 0 : int(rows.size()) - 1;
    fraObjectPanelFG->move(0, 0);
    // Seven rows of 315 twips with seven gaps of 36, which make the 252. At 15 twips a pixel this
    // is 164 pixels, and seven rows with the gap above them take 2 + 7 * 23 = 163.
    const int visible = tw(7 * 315 + 252);
    vsObjectPanelScroll->resize(vsObjectPanelScroll->width(), visible);
    fraObjectPanelBG->resize(fraObjectPanelBG->width(), visible);
    // The sheet ends one gap below the last row: with eight rows the last starts at 2 + 7 * 23 =
    // 163, and the height is 163 + 21 + 2 = 186 pixels.
    fraObjectPanelFG->resize(fraObjectPanelFG->width(), cmdObjectDelete[last]->y() + H + gap);
    {
        // A new range or value would otherwise send valueChanged in the middle of the update.
        // Nothing needs to react, as the panel was already moved to the top above.
        const QSignalBlocker block(vsObjectPanelScroll);
        vsObjectPanelScroll->setRange(0, nScrollMax);
        vsObjectPanelScroll->setValue(0);
    }
    vsObjectPanelScroll->setVisible(bScroll);
}

void frmLabelWizard::ScrollObjectPanel()
{
    // One unit of the bar is one row. The step adds the two rounded parts just as SetObjectRows
    // does: ten rows are 10 * 23 = 230 pixels, while rounding the whole distance would give 234
    // and the rows would drift off the top edge.
    fraObjectPanelFG->move(0, -(tw(315) + tw(36)) * vsObjectPanelScroll->value());
}

// isHidden tells the bar's own state. isVisible would also be false whenever the page or the
// window is not on show.
bool frmLabelWizard::ObjectScrollVisible() const { return !vsObjectPanelScroll->isHidden(); }
int frmLabelWizard::ObjectScrollValue() const { return vsObjectPanelScroll->value(); }
int frmLabelWizard::ObjectScrollMax() const { return vsObjectPanelScroll->maximum(); }

void frmLabelWizard::SetObjectScrollValue(int nValue)
{
    // Qt clamps the value to the bar's range, and ScrollObjectPanel reads it back from the bar, so
    // a value outside the range cannot push the panel too far.
    vsObjectPanelScroll->setValue(nValue);
    // Called directly because setValue sends no signal when the value stays the same; the panel is
    // brought into line in that case too.
    ScrollObjectPanel();
}

void frmLabelWizard::SetObjPositioning(bool bPropertiesEnabled, const QString& sText)
{
    cmdObjProperties->setEnabled(bPropertiesEnabled);
    lblObjPositioning->setText(sText);
    // Has to come after setText, since the fit is measured on the text the label holds.
    WizardTextFit::FitToBox(lblObjPositioning);
}

namespace {
// The part of the drawing surface's picture that holds the label and the objects: everything
// that differs from the surface's background (its bottom right corner lies off the label).
QRect drawnArea(const QImage& picture)
{
    // A null picture has no corner pixel to read below.
    if (picture.isNull())
        return {};
    const QRgb background = picture.pixel(picture.width() - 1, picture.height() - 1);
    // The bounds start inside out, so the first differing pixel sets all four of them. A right
    // edge still at -1 after the loops means that no such pixel was found.
    int left = picture.width(), top = picture.height(), right = -1, bottom = -1;
    for (int y = 0; y < picture.height(); ++y) {
        // Reads the line as 32-bit pixels, which holds only because labelPicture converts the
        // picture to that format first.
        const auto* line = reinterpret_cast<const QRgb*>(picture.constScanLine(y));
        for (int x = 0; x < picture.width(); ++x)
            if (line[x] != background) {
                left = std::min(left, x);
                right = std::max(right, x);
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
    }
    // A picture of one colour counts as drawn all over. The corners are inclusive: columns 10 to
    // 19 give a width of 10.
    return right < 0 ? picture.rect() : QRect(QPoint(left, top), QPoint(right, bottom));
}

// The drawn part of the document window's surface (null: the document has no window).
QImage labelPicture(const std::optional<QImage>& surface)
{
    if (!surface)
        return {};
    // Gives drawnArea the 32-bit pixels it reads.
    const QImage picture = surface->convertToFormat(QImage::Format_RGB32);
    return picture.copy(drawnArea(picture));
}
}

namespace WizardTextFit {
// Shrinks the label's font in half-point steps until the text fits its box. The text, the size,
// the wrapping and the weight must be set before the call. The loop stops at 7 points, so a very
// long text can still be cut off.
void FitToBox(QLabel* l)
{
    QFont f = l->font();
    // Begins again from the parent's size, not the label's, so a label that was shrunk for a long
    // text gets its normal size back for a short one. Weight and underline are kept.
    if (l->parentWidget())
        f.setPointSizeF(l->parentWidget()->font().pointSizeF());
    l->setFont(f);
    // A wrapped text is limited by its height at the label's width, a single line by its width
    // alone.
    const auto fits = [l] {
        return l->wordWrap() ? l->heightForWidth(l->width()) <= l->height()
                             : l->fontMetrics().horizontalAdvance(l->text()) <= l->width();
    };
    // The font is set on the label before each new test, because the measurement uses the label's
    // own font. From 9 points the sizes tried are 8.5, 8 and so on down to 7.
    while (!fits() && f.pointSizeF() > 7) {
        f.setPointSizeF(f.pointSizeF() - 0.5);
        l->setFont(f);
    }
}
}

void frmLabelWizard::SurfaceSize(double& fWidth, double& fHeight) const
{
    // In twips at the screen's 15 twips a pixel: the label part of the surface.
    const QImage picture = labelPicture(m_doc.SurfacePicture());
    // A label area of 400 by 200 pixels gives 6000 by 3000 twips. Without a surface the picture is
    // null and both results are 0.
    fWidth = picture.width() * 15.0;
    fHeight = picture.height() * 15.0;
}

void frmLabelWizard::SetWorkspacePreview(const WizardPreviewGeometry& g, const QString& sCaption, const QString& sToolTip)
{
    // When the document has no surface the last picture stays, but the place, caption and tool tip
    // are still updated.
    if (const std::optional<QImage> surface = m_doc.SurfacePicture())
        imgLabelPrev->setPixmap(QPixmap::fromImage(labelPicture(surface)));
    // A very narrow or flat label can round to 0 pixels; at least one pixel is kept each way so
    // that the preview does not vanish.
    imgLabelPrev->setGeometry(tw(g.fLeft), tw(g.fTop), std::max(1, tw(g.fWidth)), std::max(1, tw(g.fHeight)));
    fraWorkspacePreview->setTitle(sCaption);
    imgLabelPrev->setToolTip(sToolTip);
}

void frmLabelWizard::SetSummaryPage(const WizardSummaryPage& s)
{
    for (size_t i = 0; i < 4; ++i) {
        // Both pictures take the tick's column and the top of the item's text, so switching
        // between them does not make the mark jump.
        imgStatePrintItemUncheck[i]->move(imgStatePrintItemCheck[i]->x(), lblStatePrintItem[i]->y());
        imgStatePrintItemCheck[i]->move(imgStatePrintItemCheck[i]->x(), lblStatePrintItem[i]->y());
        lblStatePrintItem[i]->setText(s.items[i]);
        QFont f = lblStatePrintItem[i]->font();
        // Bold comes before the fit, because bold text is wider and may need a smaller size.
        f.setBold(s.ticked[i]);
        lblStatePrintItem[i]->setFont(f);
        WizardTextFit::FitToBox(lblStatePrintItem[i]);
        imgStatePrintItemCheck[i]->setVisible(s.ticked[i]);
        imgStatePrintItemUncheck[i]->setVisible(!s.ticked[i]);
    }
    // The four items read as one list: all at the size the longest needs.
    qreal size = lblStatePrintItem[0]->font().pointSizeF();
    // Each item has been fitted alone by now. With results of 9, 8.5, 9 and 8 points the list
    // takes 8, and a smaller size still fits the boxes that were content with a larger one.
    for (size_t i = 1; i < 4; ++i)
        size = std::min(size, lblStatePrintItem[i]->font().pointSizeF());
    for (size_t i = 0; i < 4; ++i) {
        QFont f = lblStatePrintItem[i]->font();
        f.setPointSizeF(size);
        lblStatePrintItem[i]->setFont(f);
    }
    // Printing and the preview share one condition; the save button is not touched here.
    cmdPrint->setEnabled(s.bPrintEnabled);
    cmdPrintPreview->setEnabled(s.bPrintEnabled);
    lblStatePrintHdr->setText(s.sHeader);
    // The button captions in the footer show their access keys as a plain label does not:
    // a single '&' is dropped, "&&" stands for itself.
    QString footer = s.sFooter;
    // The pairs are put aside under a control character first, as removing each '&' at once would
    // lose them as well. "&Save && Close" becomes "Save & Close".
    footer.replace(QStringLiteral("&&"), QStringLiteral("\x01")).remove(u'&').replace(u'\x01', u'&');
    lblStatePrintFtr->setText(footer);
}

void frmLabelWizard::UnderlinePrintItem(int16_t n)
{
    // At most one item is underlined; a number outside 0 to 3, such as -1, clears them all.
    for (int16_t i = 0; i < 4; ++i)
        setUnderline(lblStatePrintItem[size_t(i)], i == n);
}

void frmLabelWizard::SetPrintCancelEnabled(bool bEnabled)
{
    cmdPrintCancel->setEnabled(bEnabled);
    // repaint draws at once, whereas a normal update waits for the event loop, which may not run
    // while a print is in progress. The print status methods below do the same for this reason.
    cmdPrintCancel->repaint();
}

void frmLabelWizard::SetPrintStatusShown(bool bShown)
{
    // The print page and its status are shown in turn, never together; only the one that has just
    // appeared is redrawn.
    fraContent_Print->setVisible(!bShown);
    fraContent_PrintStatus->setVisible(bShown);
    (bShown ? fraContent_PrintStatus : fraContent_Print)->repaint();
}

void frmLabelWizard::SetPrintStatusText(const QString& sText)
{
    lblPrintStatus->setText(sText);
    lblPrintStatus->repaint();
}

void frmLabelWizard::SetPrintPercent(float fPercent, bool bWhiteText)
{
    // Rounded first and then held within the range: 99.6 shows as 100 and -3 as 0. QProgressBar
    // ignores a value outside its range, so without the limit the bar would stand still.
    pnlPrintProgress->setValue(qBound(0, qRound(fPercent), 100));
    QPalette pal = pnlPrintProgress->palette();
    // Styles draw the percentage with either of these two colour roles, depending on whether the
    // bar has reached the text. Both get the same colour, so the caller alone decides when it
    // turns white.
    pal.setColor(QPalette::Text, bWhiteText ? Qt::white : Qt::black);
    pal.setColor(QPalette::HighlightedText, bWhiteText ? Qt::white : Qt::black);
    pnlPrintProgress->setPalette(pal);
    pnlPrintProgress->repaint();
}
