// The properties window: loading, the rows of the chosen object, the tabs and the layout.

#include "design/ui/frmProp.h"

#include "core/Globals1.h"
#include "core/ProgramObjects.h"
#include "core/classTrace.h"
#include "core/modVeltraneCommon.h"
#include "core/ui/CommonForm.h"
#include "design/PropLayout.h"
#include "model/classAtom.h"
#include "model/classAtomCol.h"
#include "model/classLabel.h"
#include "platform/ResetToStart.h"
#include "platform/ScreenMetrics.h"
#include "platform/VbColor.h"
#include "print/modVeltraneCommon_sts.h"
#include "text/classPtResource.h"
#include "text/PtText.h"

#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QFileInfo>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QScrollBar>
#include <QTabBar>
#include <QTabWidget>
#include <QTimer>
#include <QStyle>
#include <QToolButton>

// Shows the properties of one chosen object as rows spread over four tab panels. The constructor
// builds the widgets once. After that a display request, a resize, a tab change or a scroll ends
// in PositionControls, which picks the rows of the current tab, asks PropLayout for the geometry
// and places them. The row number is the shared key: it indexes the label, text box, list, colour
// and old-value arrays alike. The object itself is not kept here but looked up again from the id
// in cboName whenever it is needed. The flag below is true from the end of the constructor until
// the destructor runs.
bool g_bPropWindowReady = false;

namespace {
// Part of the program-state reset.
const bool kPropWindowReset = Services::ResetToStart(g_bPropWindowReady);
}

using namespace PropRows;

namespace {

const QString kName = QStringLiteral("frmProp");

// Layout figures are in twips while Qt works in pixels, so geometry passes through these four
// helpers. Each one rounds to the nearest whole number, so a trip there and back can differ
// slightly from the start.
int px(double twips) { return int(std::lround(ScreenMetrics::TwipsToPixelsX(twips))); }
int pxY(double twips) { return int(std::lround(ScreenMetrics::TwipsToPixelsY(twips))); }
int twX(int pixels) { return int(std::lround(ScreenMetrics::PixelsToTwipsX(pixels))); }
int twY(int pixels) { return int(std::lround(ScreenMetrics::PixelsToTwipsY(pixels))); }

void trace(const QString& s)
{
    // The text is built by the caller even when tracing is off; only the logging is skipped.
    if (g_bTraceOn)
        classTrace::Current().Log(kName + s);
}

// The button starts hidden and belongs to its parent, here the window and not a tab panel, so it
// does not move with the rows by itself. PositionRow has to carry it along.
QToolButton* rowButton(QWidget* parent, const char* name, const QString& text)
{
    auto* b = new QToolButton(parent);
    b->setObjectName(QString::fromLatin1(name));
    b->setText(text);
    b->setFocusPolicy(Qt::StrongFocus);
    b->hide();
    return b;
}

}

// The order matters: rows must exist before their texts and lists are filled, and the lists must
// be filled before the widest entry is measured. m_bLoading is cleared only near the end, so until
// then a tab change that sees it set does no layout.
frmProp::frmProp(QWidget* parent) : QWidget(parent, Qt::Tool | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
{
    setObjectName(kName);
    // Showing this window leaves the active window active, so keyboard input stays where the user
    // was working.
    setAttribute(Qt::WA_ShowWithoutActivating);
    modVeltraneCommon::lc_fnStatus(PtText("ID_FRM_PROP2_LOADING_PROPERTIES") + QStringLiteral("..."));
    trace(QStringLiteral("::Load"));
    QFont f = font();
    f.setPointSize(8);
    setFont(f);

    lblType = new QLabel(this);
    lblType->setObjectName(QStringLiteral("lblType"));
    lblType->setGeometry(px(120), pxY(165), px(2200), pxY(240));
    cboName = new QComboBox(this);
    cboName->setObjectName(QStringLiteral("cboName"));
    cboName->setEditable(false);
    cboName->setGeometry(px(2385), pxY(120), px(2715), pxY(315));
    lblType->setBuddy(cboName);
    tabProp = new QTabWidget(this);
    tabProp->setObjectName(QStringLiteral("tabProp"));
    tabProp->setGeometry(px(120), pxY(PropLayout::kTabTop), px(5295), pxY(11175));
    for (int t = 0; t < 4; ++t) {
        auto* page = new QWidget;
        page->setObjectName(QStringLiteral("tabPage") + QString::number(t));
        tabProp->addTab(page, QString());
        // The panel and the scroll bar are siblings on the page, so the bar lies over the panel's
        // right edge and has to be raised when shown.
        picBackgnd[t] = new QWidget(page);
        picBackgnd[t]->setObjectName(QStringLiteral("picBackgnd(%1)").arg(t));
        vscScroll[t] = new QScrollBar(Qt::Vertical, page);
        vscScroll[t]->setObjectName(QStringLiteral("vscScroll(%1)").arg(t));
        vscScroll[t]->setRange(0, 100);
        vscScroll[t]->setPageStep(25);
        vscScroll[t]->hide();
        // The rows follow the thumb while it is dragged (Scroll) and settle on the value (Change).
        vscScroll[t]->setTracking(false);
        // The tab number is captured by value because the loop variable is gone by the time the
        // signal arrives.
        connect(vscScroll[t], &QScrollBar::valueChanged, this, [this, t] { vscScroll_Change(t); });
        connect(vscScroll[t], &QScrollBar::sliderMoved, this, [this, t] { vscScroll_Scroll(t); });
    }
    cmdMore = rowButton(this, "cmdMore", QStringLiteral("..."));
    cmdList = rowButton(this, "cmdList", QStringLiteral("v"));
    cmdSpinUp = rowButton(this, "cmdSpinUp", QString());
    cmdSpinDn = rowButton(this, "cmdSpinDn", QString());
    cmdSpinUp->setArrowType(Qt::UpArrow);
    cmdSpinDn->setArrowType(Qt::DownArrow);
    // Nothing starts the timer: a spin button steps once per click.
    tmrSpin = new QTimer(this);
    tmrSpin->setObjectName(QStringLiteral("tmrSpin"));
    tmrSpin->setInterval(150);
    connect(cmdMore, &QToolButton::clicked, this, &frmProp::cmdMore_Click);
    connect(cmdList, &QToolButton::clicked, this, &frmProp::cmdList_Click);
    connect(cmdSpinUp, &QToolButton::pressed, this, [this] {
        guarded("::cmdSpinUp_MouseDown()", [this] {
            m_sSpinTag = QStringLiteral("Up");
            tmrSpin->setInterval(2000);
        });
    });
    connect(cmdSpinDn, &QToolButton::pressed, this, [this] {
        guarded("::cmdSpinDn_MouseDown()", [this] { m_sSpinTag = QStringLiteral("Dn"); });
    });
    connect(cmdSpinUp, &QToolButton::released, this, [this] { guarded("::cmdSpinUp_MouseUp()", [this] { tmrSpin->stop(); }); });
    connect(cmdSpinDn, &QToolButton::released, this, [this] { guarded("::cmdSpinDn_MouseUp()", [this] { tmrSpin->stop(); }); });
    // The pressed handler only notes the direction; the step itself is made here, on the completed
    // click.
    connect(cmdSpinUp, &QToolButton::clicked, this, [this] { cmdSpin_Click(true); });
    connect(cmdSpinDn, &QToolButton::clicked, this, [this] { cmdSpin_Click(false); });
    buildRows();

    LoadMyResStrings();
    SetMyTitle();
    // -1 means no edit is pending. The value 0 makes fnbInitTheDisplay keep the tabs on the
    // screen.
    m_nPropChangeType = -1;
    tabProp->hide();
    // Chosen before currentChanged is connected, so this first selection does not run
    // tabProp_Click.
    tabProp->setCurrentIndex(kTabGeneral);
    m_nPrevTab = kTabGeneral;
    connect(tabProp, &QTabWidget::currentChanged, this, [this](int t) { tabProp_Click(t); });
    // A click on a tab gives the tab strip the focus, which takes the row buttons away.
    tabProp->tabBar()->setFocusPolicy(Qt::StrongFocus);
    tabProp->tabBar()->installEventFilter(this);
    connect(cboName, qOverload<int>(&QComboBox::currentIndexChanged), this, [this] { cboName_Click(); });
    cboName->installEventFilter(this);
    // The object list is still empty here, so this only leaves the tabs hidden. They appear once
    // fnbInitTheDisplay has an object to show.
    InitTabs();
    InitPropList();
    // The value boxes are wide enough for every text a list row or a value source shows.
    int widest = 0;
    // Rows without a list are skipped; the rest count with their longest entry, measured in the
    // font of their own text box.
    for (int16_t r = 0; r < kRows; ++r) {
        if (!lstEntry[r])
            continue;
        lstEntry[r]->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        for (int i = 0; i < lstEntry[r]->count(); ++i)
            widest = std::max(widest, txtEntry[r]->fontMetrics().horizontalAdvance(lstEntry[r]->item(i)->text()));
    }
    for (int16_t t = 0; t <= 9; ++t)
        widest = std::max(widest, txtEntry[0]->fontMetrics().horizontalAdvance(Globals1::fnbSVTypeStr(t)));
    const int box = twX(widest + 8);   // the box's own frame and text margins
    // This reverses the subtractions made in the layout: the tab control is 60 twips narrower than
    // the window, the panel 60 narrower than the tab control, and fnEntryWidth takes off caption,
    // button, scroll bar and 30 more. Those margins make 150, the sum here adds 210, so 60 twips
    // are left to spare. A change to one of those figures must be matched here.
    const int client = std::max(PropLayout::kMinClientWidth, 30 + 60 + PropLayout::kCaptionWidth + box +
                                                                 PropLayout::kButtonWidth + PropLayout::kScrollWidth + 30 + 60 + 30);
    setMinimumSize(px(client), pxY(PropLayout::kTabTop));
    // Runs after the minimum size is set, because it may raise the minimum width further for the
    // tab captions.
    fitTabs();
    if (width() < minimumWidth())
        resize(minimumWidth(), height());
    m_bLoading = false;
    g_bPropWindowReady = true;
    modVeltraneCommon::lc_fnStatus(QString());
}

// The flag falls before Qt deletes the child widgets, which happens later in the QWidget
// destructor.
frmProp::~frmProp() { g_bPropWindowReady = false; }

void frmProp::buildRows()
{
    for (int16_t r = 0; r < kRows; ++r) {
        // The tests run in order, so the numbers are not one block per tab: 0 to 9 go to General,
        // 10 to 15 to Drawing, 16 to 21 to Text, and 22 to 46 and from 49 up to Bc. Rows 47 and 48
        // fail the first two tests and fall through to Text.
        const int16_t tab = r >= 49 ? kTabBc : r >= 22 && r <= 46 ? kTabBc
                                             : r >= 16            ? kTabText
                                             : r >= 10            ? kTabDrawing
                                                                  : kTabGeneral;
        QWidget* panel = picBackgnd[tab];
        const QString idx = QStringLiteral("(%1)").arg(r);
        lblDesc[r] = new QLabel(panel);
        lblDesc[r]->setObjectName(QStringLiteral("lblDesc") + idx);
        txtEntry[r] = new QLineEdit(panel);
        txtEntry[r]->setObjectName(QStringLiteral("txtEntry") + idx);
        txtEntry[r]->setFrame(false);
        // The row number travels with the widget, so code that is handed only the object can tell
        // which row it belongs to.
        txtEntry[r]->setProperty("propRow", r);
        txtEntry[r]->installEventFilter(this);
        // The kind decides which extra widget a row gets. Other rows have neither list nor colour
        // frame, so code that walks over all rows must test those pointers first.
        const int16_t kind = GetEntryKind(r);
        if (kind == kEntryList || kind == kEntryYesNo) {
            auto* l = new QListWidget(panel);
            l->setObjectName(QStringLiteral("lstEntry") + idx);
            // Qt sends itemEntered only while mouse tracking is on; without it the hover highlight
            // would not work.
            l->setMouseTracking(true);
            l->setProperty("propRow", r);
            l->hide();
            l->installEventFilter(this);
            // Hovering highlights the entry under the pointer; a click applies it.
            connect(l, &QListWidget::itemEntered, this, [this, r, l](QListWidgetItem* it) {
                rowHandler("lstEntry_MouseMove", r, [&] {
                    // The list's own signals are held back, so hovering moves the highlight
                    // without reporting a changed selection.
                    const QSignalBlocker block(l);
                    l->setCurrentItem(it);
                });
            });
            connect(l, &QListWidget::itemClicked, this, [this, r, l](QListWidgetItem* it) {
                rowHandler("lstEntry_MouseDown", r, [&] {
                    // Cleared before lstEntry_Click runs, so that this click is not taken for one
                    // to be ignored.
                    m_bIgnoreListClick = false;
                    const QSignalBlocker block(l);
                    l->setCurrentItem(it);
                });
                lstEntry_Click(r);
                rowHandler("lstEntry_MouseDown", r, [&] {
                    // Tested after the click has been applied, since that can change the state of
                    // the row. Only a box that is still shown and enabled gets the focus back.
                    if (txtEntry[r]->isVisibleTo(this) && txtEntry[r]->isEnabled())
                        txtEntry[r]->setFocus();
                });
            });
            lstEntry[r] = l;
        }
        if (kind == kEntryColor) {
            auto* c = new QFrame(panel);
            c->setObjectName(QStringLiteral("txtColor") + idx);
            c->setAutoFillBackground(true);
            c->setProperty("propRow", r);
            c->setFocusPolicy(Qt::ClickFocus);
            c->installEventFilter(this);
            txtColor[r] = c;
        }
        // Rows start hidden; PositionControls shows the ones that belong to the object and the
        // tab.
        ShowRow(r, false);
    }
}

// ---- texts ----

void frmProp::LoadMyResStrings()
{
    lblType->setText(PtText("ID_frmProp_lblType"));
    const TabSet t = LoadedTabs();
    for (int i = 0; i < 4; ++i)
        tabProp->setTabText(i, t.caption[i]);
    // These are starting captions. FillAllRows later replaces them with the object's own titles
    // for the rows it has.
    for (int16_t r = 0; r <= 50; ++r)
        lblDesc[r]->setText(g_objPtResource.Text(QStringLiteral("ID_frmProp_lblDesc_%1").arg(r)));
}

void frmProp::SetMyTitle()
{
    setWindowTitle(modVeltraneCommon::ModalDlgTitle(PtText("ID_FRM_PROP2_OBJECT_PROPERTIES")));
}

// ---- the chosen object ----

classAtomCol* frmProp::bucket() const { return CurrentDocument::Bucket(); }

// Gives the id stored with the current entry of cboName, or -1 when nothing is chosen.
int32_t frmProp::GetSelectedAtomID() const
{
    const int i = cboName->currentIndex();
    return i < 0 ? -1 : cboName->itemData(i).toInt();
}

QString frmProp::chosenName() const { return cboName->currentIndex() < 0 ? QString() : cboName->currentText(); }

// Looks the object up anew on each call, so no pointer outlives a change in the document. The
// result is null when nothing is chosen or there is no bucket, and the error code is dropped, so
// callers must test the pointer.
classAtom* frmProp::chosenAtom() const
{
    const int32_t id = GetSelectedAtomID();
    classAtomCol* b = bucket();
    if (id == -1 || !b)
        return nullptr;
    int16_t nErr = 0;
    return b->GetAtomRfr(id, nErr, true);
}

bool frmProp::IsRowOnCurrentTab(int16_t nRow) const { return IsRowOnTab(nRow, int16_t(tabProp->currentIndex())); }

void frmProp::InitTabs()
{
    // Hidden first, so that without an object the tabs stay away. This method does not show them
    // again; fnbInitTheDisplay does.
    tabProp->hide();
    classAtom* a = chosenAtom();
    if (!a)
        return;
    const TabSet t = TabsFor(a->GetType());
    for (int i = 0; i < 4; ++i) {
        tabProp->setTabText(i, t.caption[i]);
        // A hidden tab keeps its index, so picBackgnd and vscScroll still match the tab numbers.
        tabProp->setTabVisible(i, t.visible[i]);
    }
    CommonForm::SetHelpContext(this, t.nHelpContext);
    fitTabs();
}

void frmProp::fitTabs()
{
    // Every tab shows its whole caption: the window widens to the tab row, never cuts it.
    QTabBar* bar = tabProp->tabBar();
    bar->setElideMode(Qt::ElideNone);
    tabProp->setUsesScrollButtons(false);
    // The tab row's wish plus the 60 twips that SizeTabToForm takes off the window, the frame on
    // both sides and 4 pixels.
    const int need = bar->sizeHint().width() + px(60) + 2 * tabProp->style()->pixelMetric(QStyle::PM_DefaultFrameWidth) + 4;
    // The minimum is only ever raised here, so going back to an object with shorter captions does
    // not make the window narrower.
    if (minimumWidth() < need)
        setMinimumWidth(need);
    if (width() < minimumWidth())
        resize(minimumWidth(), height());
}

void frmProp::cboName_Click()
{
    try {
        // Listeners hear of the choice before the tabs are set up for it.
        emit nameChosen();
        if (cboName->currentText() != m_sLastObjectName)
            InitTabs();
        // Stored last: if InitTabs throws, the old name stays and the next choice sets the tabs up
        // again.
        m_sLastObjectName = cboName->currentText();
    } catch (...) {
        // Exceptions are logged and stop here, because Qt does not support throwing out of a slot
        // into its event loop.
        classTrace::Current().SysError(kName + QStringLiteral("::cboName_Click"), TraceErr::FromCurrentException());
    }
}

// ---- lists ----

void frmProp::FillListRow(int16_t nRow)
{
    QListWidget* l = lstEntry[nRow];
    if (!l)
        return;
    const QSignalBlocker block(l);
    l->clear();
    // Only rows 37 and 38 have entries that depend on the object, so PositionControls refills
    // them. The other lists are filled once. Clearing also drops the current entry, so the caller
    // has to set it again afterwards.
    for (const ListEntry& e : ListEntries(nRow, nRow == 37 || nRow == 38 ? chosenAtom() : nullptr)) {
        auto* it = new QListWidgetItem(e.text, l);
        it->setData(Qt::UserRole, e.data);
    }
}

void frmProp::InitPropList()
{
    trace(QStringLiteral("::InitPropList"));
    for (int16_t r = 0; r <= kLastObjectRow; ++r) {
        if (!lstEntry[r])
            continue;
        FillListRow(r);
        // The blocker inside FillListRow ended with that call, so setting the row needs one of its
        // own.
        const QSignalBlocker block(lstEntry[r]);
        lstEntry[r]->setCurrentRow(InitialListIndex(r));
    }
}

void frmProp::CopyListChoiceToText(int16_t nRow)
{
    QListWidget* l = lstEntry[nRow];
    // With no current entry the index is -1 and the text box keeps what it has.
    if (l && l->currentRow() >= 0)
        txtEntry[nRow]->setText(l->currentItem()->text());
}

// ---- the rows of the chosen object ----

void frmProp::fnbInitTheDisplay(const QString&, bool bFlag, int16_t nSmartFocus)
{
    // Qt keeps override cursors on a stack, so both the normal and the failing path must restore
    // exactly once, or the wait cursor would stay.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    trace(QStringLiteral("::fnbInitTheDisplay"));
    try {
        if (bFlag) {
            // After an edit the tabs stay on the screen while the rows are rebuilt.
            if (m_nPropChangeType != 0)
                tabProp->hide();
            // Layout comes first because it refills the lists of rows 37 and 38; the tabs are
            // shown and the focus set only when rows and values are in place.
            PositionControls();
            FillAllRows();
            tabProp->show();
            m_nPropChangeType = -1;
            ApplySmartFocus(nSmartFocus);
        } else {
            tabProp->hide();
        }
        SetMyTitle();
    } catch (...) {
        QApplication::restoreOverrideCursor();
        // Passed on to the caller, unlike in the event handlers, which log and stop the exception.
        throw;
    }
    QApplication::restoreOverrideCursor();
}

void frmProp::FillAllRows()
{
    classAtom* a = chosenAtom();
    if (!a)
        return;
    const QFontMetrics fm(font());
    // Measured in twips with the window's font, so the dots fit the real width of each caption.
    const auto measure = [&fm](const QString& s) { return twX(fm.horizontalAdvance(s)); };
    const bool bc = a->GetType() == AtomKind::Devezor;
    // Fills the object's rows on all tabs, not just the current one, so changing tabs needs only a
    // new layout.
    for (int16_t r = 0; r <= kLastObjectRow; ++r) {
        if (!a->IsProp(r))
            continue;
        const QString caption = PadWithDots(a->PropTitle(r), measure);
        lblDesc[r]->setText(caption);
        FillRowValue(*a, r);
        if (bc && TwinOf(r) >= 0)
            lblDesc[TwinOf(r)]->setText(caption);
    }
}

void frmProp::FillRowValue(classAtom& atom, int16_t nRow)
{
    // The namespace must be spelled out, since the member of the same name would otherwise hide
    // the function that works out the value.
    const RowDisplay d = PropRows::FillRowValue(atom, nRow, bucket());
    const int16_t kind = GetEntryKind(nRow);
    if (kind == kEntryList || kind == kEntryYesNo) {
        QListWidget* l = lstEntry[nRow];
        // Showing a stored value must not look like a choice by the user, so the list stays silent
        // meanwhile.
        const QSignalBlocker block(l);
        l->setCurrentRow(d.listIndex);
        if (d.listIndex < 0)
            l->clearSelection();
        txtEntry[nRow]->setText(d.text);
    } else if (kind == kEntryColor) {
        QPalette p = txtColor[nRow]->palette();
        p.setColor(QPalette::Window, VbColor::ToQColor(d.color));
        txtColor[nRow]->setPalette(p);
        // The colour number is kept beside the palette entry so it can be read back unconverted.
        // The text box of such a row is emptied, and its old value is therefore empty too.
        txtColor[nRow]->setProperty("vbColor", d.color);
        txtEntry[nRow]->clear();
    } else {
        txtEntry[nRow]->setText(d.text);
    }
    // What the box shows now is what a later edit is compared with.
    m_sOldValues[nRow] = txtEntry[nRow]->text();
    const int16_t twin = TwinOf(nRow);
    // A twin row shows the same property in a second place, so its text and its old value must be
    // kept equal to the first.
    if (twin >= 0) {
        txtEntry[twin]->setText(txtEntry[nRow]->text());
        m_sOldValues[twin] = txtEntry[twin]->text();
    }
    // A value wider than its box shows from its start.
    for (QLineEdit* box : {txtEntry[nRow], twin >= 0 ? txtEntry[twin] : nullptr})
        if (box && !box->hasFocus())
            box->setCursorPosition(0);
}

void frmProp::ApplySmartFocus(int16_t nSmartFocus)
{
    // Only the value 2 asks for a focus change; for others, or without an object, nothing happens.
    classAtom* a = nSmartFocus == 2 ? chosenAtom() : nullptr;
    if (!a)
        return;
    if (a->GetType() == AtomKind::Text || a->GetType() == AtomKind::Devezor) {
        // A change of tab runs tabProp_Click at once, so the new tab's rows are laid out before
        // the focus is set.
        tabProp->setCurrentIndex(a->GetType() == AtomKind::Text ? kTabText : kTabBc);
        // cmdMore_Click takes no row, so the row that owns the button is named here first.
        m_sButtonTag[0] = QStringLiteral("16");
        cmdMore_Click();
    } else {
        tabProp->setCurrentIndex(kTabGeneral);
    }
    FocusFirstRow();
}

void frmProp::InitEntryEnabledNess(int16_t nRow)
{
    lblDesc[nRow]->setEnabled(true);
    txtEntry[nRow]->setEnabled(true);
    if (lstEntry[nRow])
        lstEntry[nRow]->setEnabled(true);
    // Enabled before ShowRow, which shows a colour frame only when it is enabled.
    if (txtColor[nRow])
        txtColor[nRow]->setEnabled(true);
    ShowRow(nRow, true);
}

void frmProp::applyEnabling(classAtom& atom)
{
    // Touches only the text boxes, so captions and lists keep the state InitEntryEnabledNess gave
    // them.
    for (const Enabling& e : BarcodeEnabling(atom))
        txtEntry[e.nRow]->setEnabled(e.bEnabled);
}

// ---- layout ----

void frmProp::resizeEvent(QResizeEvent* e)
{
    // The base class goes first; the handler below then works from the new window size.
    QWidget::resizeEvent(e);
    try {
        trace(QStringLiteral("::Form_Resize() BEGIN"));
        trace(QStringLiteral("::Form_Resize(), calling RefreshMyView()"));
        RefreshMyView();
        trace(QStringLiteral("::Form_Resize() END"));
    } catch (...) {
        classTrace::Current().SysError(kName + QStringLiteral("::Form_Resize()"), TraceErr::FromCurrentException());
    }
}

void frmProp::guarded(const char* sHandler, const std::function<void()>& f)
{
    classTrace::Guarded(kName + QLatin1String(sHandler), f);
}

void frmProp::rowHandler(const char* sHandler, int16_t nRow, const std::function<void()>& f)
{
    // The row number becomes part of the logged name, for example frmProp::lstEntry_MouseDown(5).
    classTrace::Guarded(kName + QStringLiteral("::%1(%2)").arg(QLatin1String(sHandler)).arg(nRow), f);
}

// Each step feeds the next: panelSize reads the tab control's size, PositionControls sets the
// scroll range from the panel's size, and CalcScrollLargeChange limits the page step by that
// range.
void frmProp::RefreshMyView()
{
    trace(QStringLiteral("::RefreshMyView() BEGIN"));
    trace(QStringLiteral("::RefreshMyView(), calling SizeTabToForm()"));
    SizeTabToForm();
    trace(QStringLiteral("::RefreshMyView(), calling SizeBackGndToTab()"));
    SizeBackGndToTab();
    trace(QStringLiteral("::RefreshMyView(), calling PositionControls()"));
    PositionControls();
    trace(QStringLiteral("::RefreshMyView(), calling CalcScrollLargeChange()"));
    CalcScrollLargeChange();
    trace(QStringLiteral("::RefreshMyView(), calling PositionScrollBar()"));
    PositionScrollBar();
    trace(QStringLiteral("::RefreshMyView() END"));
}

void frmProp::SizeTabToForm()
{
    trace(QStringLiteral("::SizeTabToForm BEGIN"));
    // The tab control fills the window below the object list.
    tabProp->setGeometry(px(30), pxY(PropLayout::kTabTop), std::max(width() - px(60), 0),
                         std::max(height() - pxY(PropLayout::kTabTop) - pxY(30), 0));
    trace(QStringLiteral("::SizeTabToForm END"));
}

void frmProp::SizeBackGndToTab()
{
    trace(QStringLiteral("::SizeBackGndToTab BEGIN"));
    // The panel fills the page of the current tab.
    const QSize ps = panelSize();
    picBackgnd[tabProp->currentIndex()]->setGeometry(0, 0, ps.width(), ps.height());
    trace(QStringLiteral("::SizeBackGndToTab END"));
}

void frmProp::CalcScrollLargeChange()
{
    trace(QStringLiteral("::CalcScrollLargeChange BEGIN"));
    QScrollBar* bar = vscScroll[tabProp->currentIndex()];
    const int rows = PropLayout::RoundTwips(double(twY(panelSize().height())) / PropLayout::kRowPitch);
    const QSignalBlocker block(bar);
    // The page step is the number of rows that fit, held within the scroll range and never below
    // 1. With 12 rows fitting and a range of 0 to 5 it becomes 5; with an empty range it becomes
    // 1.
    bar->setPageStep(std::max(std::min(rows, bar->maximum() - bar->minimum()), 1));
    trace(QStringLiteral("::CalcScrollLargeChange END"));
}

void frmProp::PositionScrollBar()
{
    trace(QStringLiteral("::PositionScrollBar() BEGIN"));
    QScrollBar* bar = vscScroll[tabProp->currentIndex()];
    const QSize ps = panelSize();
    const int w = px(PropLayout::kScrollWidth);
    // The bar sits against the panel's right edge, and the lower limit of 0 keeps it from starting
    // left of a panel narrower than itself.
    bar->setGeometry(std::max(ps.width() - w, 0), 0, w, ps.height());
    trace(QStringLiteral("::PositionScrollBar() END"));
}

QSize frmProp::panelSize() const
{
    // The page below the tab strip, less the control's border; known also while it is hidden.
    const int strip = tabProp->tabBar()->sizeHint().height();
    // Worked out from the tab control, so SizeTabToForm must have run after a resize. Neither side
    // goes below 0.
    return QSize(std::max(tabProp->width() - px(60), 0), std::max(tabProp->height() - strip - px(60), 0));
}

// The width in twips is the same for all rows of the current tab.
int frmProp::fnEntryWidth(int16_t) const
{
    const int t = tabProp->currentIndex();
    int w = twX(panelSize().width()) - PropLayout::kCaptionWidth - PropLayout::kButtonWidth;
    // The bar's own hidden flag counts, not whether it can be seen now, so the width is also right
    // while the tabs are hidden. The bar must be shown or hidden before rows are placed.
    if (vscScroll[t]->isVisibleTo(this) || !vscScroll[t]->isHidden())
        w -= PropLayout::kScrollWidth + 30;
    return std::max(w, 0);
}

int frmProp::fnListLines(int16_t nRow) const
{
    const int t = tabProp->currentIndex();
    const QListWidget* l = lstEntry[nRow];
    if (!l)
        return 0;
    Q_UNUSED(t);
    // Row position and panel height are turned back into twips, the unit the layout code uses,
    // together with the number of entries. A row without a list has already returned 0.
    return PropLayout::ListLines(twY(panelSize().height()), twY(txtEntry[nRow]->y()) + 195, l->count());
}

void frmProp::ShowRow(int16_t nRow, bool bVisible)
{
    lblDesc[nRow]->setVisible(bVisible);
    txtEntry[nRow]->setVisible(bVisible);
    // Hiding works for any colour frame, showing only for an enabled one. The lists are left alone
    // here.
    if (txtColor[nRow] && (txtColor[nRow]->isEnabled() || !bVisible))
        txtColor[nRow]->setVisible(bVisible);
}

void frmProp::PositionRow(int y, int16_t nRow)
{
    const int w = fnEntryWidth(nRow);
    lblDesc[nRow]->setGeometry(px(PropLayout::kCaptionLeft), pxY(y), px(PropLayout::kCaptionWidth),
                               pxY(PropLayout::kRowHeight));
    txtEntry[nRow]->setGeometry(px(PropLayout::kCaptionWidth), pxY(y), px(w), pxY(PropLayout::kRowHeight));
    if (txtColor[nRow] && txtColor[nRow]->isEnabled()) {
        // The colour frame lies inside the text box, 30 twips in from each side, and is raised so
        // the box does not cover it.
        txtColor[nRow]->setGeometry(px(PropLayout::kCaptionWidth + 30), pxY(y + 48.75), px(std::max(w - 60, 0)),
                                    pxY(97.5));
        txtColor[nRow]->raise();
    }
    const QString row = QString::number(nRow);
    // Buttons that are on show for this row move with it, for instance while scrolling. The spin
    // buttons are a pair, so testing the upper one is enough.
    if ((m_sButtonTag[0] == row && cmdMore->isVisible()) || (m_sButtonTag[1] == row && cmdList->isVisible()) ||
        (m_sButtonTag[2] == row && cmdSpinUp->isVisible()))
        placeButtons(nRow);
}

void frmProp::PositionControls()
{
    trace(QStringLiteral("::PositionControls BEGIN"));
    classAtom* a = chosenAtom();
    if (!a)
        return;
    const int16_t tab = int16_t(tabProp->currentIndex());
    const bool bc = a->GetType() == AtomKind::Devezor;
    // The first pass hides what must not be seen on any tab: rows the object lacks, along with
    // their twins, and for a Devezor the first row of each pair, whose twin stands in for it.
    for (int16_t r = 0; r <= kLastObjectRow; ++r) {
        if (!a->IsProp(r)) {
            ShowRow(r, false);
            if (TwinOf(r) >= 0)
                ShowRow(TwinOf(r), false);
        } else if (bc && TwinOf(r) >= 0) {
            ShowRow(r, false);
        }
    }
    // From 49 on the rows serve only Devezor objects, so they are hidden for other types.
    if (!bc)
        for (int16_t r = 49; r <= kLastRow; ++r)
            ShowRow(r, false);
    const QList<int16_t> rows = RowsOnTab(*a, tab);
    QScrollBar* bar = vscScroll[tab];
    QWidget* panel = picBackgnd[tab];
    const QSize ps = panelSize();
    panel->setGeometry(0, 0, ps.width(), ps.height());
    const PropLayout::Result lay =
        PropLayout::Compute({twX(ps.width()), twY(ps.height()), int(rows.size()), m_nScrollValue[tab]});
    {
        // Without this, setting the range or value would come back through vscScroll_Change and
        // start this method again in the middle of its work.
        const QSignalBlocker block(bar);
        bar->setRange(0, lay.scrollMax);
        bar->setValue(lay.scrollValue);
        // The layout may correct the position, so its value is stored. It is kept per tab, so a
        // tab comes back where it was scrolled to.
        m_nScrollValue[tab] = lay.scrollValue;
        if (lay.scrollVisible) {
            bar->setGeometry(ps.width() - px(PropLayout::kScrollWidth), 0, px(PropLayout::kScrollWidth),
                             ps.height());
            bar->show();
            bar->raise();
        } else {
            bar->hide();
        }
    }
    m_nRowsShown = int(rows.size());
    for (int k = 0; k < rows.size(); ++k) {
        const int16_t r = rows[k];
        if (r == 37 || r == 38) {
            // The refill drops the current entry, so FillRowValue must follow to select the
            // object's value again. It also renews the text and the old value of the row.
            FillListRow(r);
            FillRowValue(*a, r);
        }
        // The place in the list sets the height, not the row number: if the tab has rows 22 and
        // 25, they get places 0 and 1 and no gap is left between them.
        PositionRow(lay.RowTop(k), r);
        InitEntryEnabledNess(r);
    }
    // Must follow the loop, because InitEntryEnabledNess enables each row and would undo it.
    applyEnabling(*a);
    trace(QStringLiteral("::PositionControls END"));
}

void frmProp::vscScroll_Change(int nTab) { scrollRows(nTab, QStringLiteral("::vscScroll_Change(%1)").arg(nTab)); }

void frmProp::vscScroll_Scroll(int nTab) { scrollRows(nTab, QStringLiteral("::vscScroll_Scroll(%1)").arg(nTab)); }

void frmProp::scrollRows(int nTab, const QString& sHandler)
{
    try {
        // While the thumb is dragged its position is the value the rows follow.
        m_nScrollValue[nTab] = vscScroll[nTab]->sliderPosition();
        // A tab in the background only has its position stored; it is laid out when it becomes
        // current.
        if (nTab == tabProp->currentIndex())
            PositionControls();
    } catch (...) {
        classTrace::Current().SysError(kName + sHandler, TraceErr::FromCurrentException());
    }
}

void frmProp::tabProp_Click(int nTab)
{
    try {
        trace(QStringLiteral("::tabProp_Click() BEGIN"));
        if (nTab != m_nPrevTab && !m_bLoading) {
            // Stored before events are processed, so a repeated call for the same tab during that
            // time does nothing.
            m_nPrevTab = nTab;
            trace(QStringLiteral("::tabProp_Click(), calling RefreshMyView()"));
            RefreshMyView();
            // Lets waiting events for the new page run before the focus is moved to one of its
            // rows.
            QCoreApplication::processEvents();
            FocusFirstRow();
        }
        m_nPrevTab = nTab;
        trace(QStringLiteral("::tabProp_Click() END"));
    } catch (...) {
        classTrace::Current().SysError(kName + QStringLiteral("::tabProp_Click()"), TraceErr::FromCurrentException());
    }
}

void frmProp::tabProp_GotFocus() { guarded("::tabProp_GotFocus()", [this] { HideBtns(); }); }

// Takes the row buttons away and, unless bHideOnly is set, first gives the text boxes the full
// entry width of the current tab.
void frmProp::HideBtns(bool bHideOnly)
{
    try {
        if (!bHideOnly)
            for (int16_t r = 0; r < kRows; ++r)
                if (txtEntry[r])
                    txtEntry[r]->resize(px(fnEntryWidth(r)), txtEntry[r]->height());
        for (QToolButton* b : {cmdMore, cmdList, cmdSpinUp, cmdSpinDn})
            b->hide();
    } catch (...) {
        classTrace::Current().SysError(kName + QStringLiteral("::HideBtns()"), TraceErr::FromCurrentException());
    }
}

void frmProp::closeEvent(QCloseEvent* e)
{
    // Only a close that comes from the window system is spontaneous. It is refused and announced
    // through closeRequested, so the listener decides what follows, while a close() called by the
    // program goes through as usual.
    if (e->spontaneous()) {
        // The user's close box only hides the window.
        e->ignore();
        emit closeRequested();
        return;
    }
    QWidget::closeEvent(e);
}
