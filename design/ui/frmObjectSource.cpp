// The Source dialog: its controls, captions, the source-type page and the life cycle.

#include "design/ui/frmObjectSource.h"

#include "core/AppInfo.h"
#include "core/AppState.h"
#include "core/classCustomListMgr.h"
#include "core/classTrace.h"
#include "core/mod_Chars.h"
#include "core/mod_Localization.h"
#include "core/ui/CommonForm.h"
#include "model/classAtom.h"
#include "text/classPtResource.h"

#include <QAbstractButton>
#include <QAction>
#include <QButtonGroup>
#include <QCheckBox>
#include <QCloseEvent>
#include <QEvent>
#include <QFontMetrics>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QScreen>
#include <QTabBar>
#include <QTimer>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <algorithm>

namespace {
// R is a reference, so the captions are read from g_objPtResource when a method asks for them, not
// when this line runs.
const classPtResource& R = g_objPtResource;
// At 96 dots an inch, 1440 twips make 1440 / 96 = 15 a pixel. Divisions by it are whole-number
// ones and drop the rest: 400 twips give 26 pixels, 500 give 33.
constexpr int kTwipsPerPixel = 15;

using CommonForm::MakeNamed;

// Where the window's place is kept.
CommonForm::PlacementKeys placementKeys()
{
    // SizeAndPlaceForm reads through these keys and savePosition writes through them, so both must
    // use this one function. Only left and top have keys: the size is worked out afresh from the
    // contents.
    return {AppInfo::ProgramTitle(), QStringLiteral("Settings"), QStringLiteral("frmObjectSource_Left"),
            QStringLiteral("frmObjectSource_Top")};
}

// Gives back a hidden horizontal rule without a place. The caller sets its geometry and then shows
// it; bracket in BuildSrcTypePage also turns one of its three into a vertical rule.
QFrame* line(QWidget* parent, const QString& name)
{
    auto* f = MakeNamed<QFrame>(parent, name);
    f->setFrameShape(QFrame::HLine);
    f->setStyleSheet(QStringLiteral("color: palette(dark); background: palette(dark);"));
    f->hide();
    return f;
}

// Keeps a list preview's "Data" column as wide as the view less 500 twips.
class PreviewColumns : public QObject {
public:
    using QObject::QObject;
    // Watches the view it is installed on and sets column 1 after a resize or a show. A view 200
    // pixels wide gives 200 - 33 = 167; one narrower than 33 gives 0, since a section can't have a
    // negative width.
    bool eventFilter(QObject* o, QEvent* e) override
    {
        if (e->type() == QEvent::Resize || e->type() == QEvent::Show)
            if (auto* v = qobject_cast<QTreeWidget*>(o))
                v->header()->resizeSection(1, std::max(0, v->width() - 500 / kTwipsPerPixel));
        // False lets the event go on to the view, which still has to lay itself out.
        return false;
    }
};

// A list preview: report view without headers, "Count" 400 twips wide, then "Data".
QTreeWidget* listPreview(QWidget* parent, const QString& name)
{
    // Builds the preview both user-defined list pages use. Column widths are fixed by hand, so the
    // header's own sizing has to be kept out of the way first.
    auto* v = MakeNamed<QTreeWidget>(parent, name);
    v->setColumnCount(2);
    v->setHeaderLabels({QStringLiteral("Count"), QStringLiteral("Data")});
    v->setHeaderHidden(true);
    v->setRootIsDecorated(false);
    v->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // With the stretch on, the header would size the last column itself and override the width
    // PreviewColumns gives it.
    v->header()->setStretchLastSection(false);
    // Lets a section be narrower than the style's usual minimum, which could otherwise hold
    // "Count" above its 26 pixels.
    v->header()->setMinimumSectionSize(1);
    v->header()->resizeSection(0, 400 / kTwipsPerPixel);
    // The filter is a child of the view it watches, so it is deleted with it and needs no other
    // owner.
    v->installEventFilter(new PreviewColumns(v));
    return v;
}

// The colon comes from mod_Chars because its form depends on the language; the resource texts
// passed in here carry none of their own.
QString withColon(const QString& s) { return s + mod_Chars::LocalizedColon(); }
}

void DropDownCombo::showPopup()
{
    // The hook runs before the list opens, so entries it adds or changes are already in the popup.
    // A combo without a hook opens like a plain one.
    if (onDropDown)
        onDropDown();
    QComboBox::showPopup();
}

// The order matters: the controls are made first, then connected, then Form_Load fills them, and
// last the pages are measured. Connecting earlier would store null pointers, and measuring earlier
// would miss the captions.
frmObjectSource::frmObjectSource(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmObjectSource"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setModal(true);

    auto* outer = new QVBoxLayout(this);
    auto* top = new QHBoxLayout;
    outer->addLayout(top, 1);

    // Object list.
    fraObjectList = MakeNamed<QGroupBox>(this, QStringLiteral("fraObjectList"));
    auto* lv = new QVBoxLayout(fraObjectList);
    tvObjects = MakeNamed<QTreeWidget>(fraObjectList, QStringLiteral("tvObjects"));
    tvObjects->setHeaderHidden(true);
    // Lines and pictures, no buttons to fold a group's members away: they are always shown.
    tvObjects->setRootIsDecorated(false);
    tvObjects->setItemsExpandable(false);
    // Makes the tree emit customContextMenuRequested instead of handling the right click itself;
    // the connection further down turns that signal into a start of tmrMouseUp.
    tvObjects->setContextMenuPolicy(Qt::CustomContextMenu);
    lv->addWidget(tvObjects, 1);
    auto* lb = new QHBoxLayout;
    cmdNewSubstringChild = MakeNamed<QPushButton>(fraObjectList, QStringLiteral("cmdNewSubstringChild"));
    cmdDeleteSubstringChild = MakeNamed<QPushButton>(fraObjectList, QStringLiteral("cmdDeleteSubstringChild"));
    cmdConvertToSubString = MakeNamed<QPushButton>(fraObjectList, QStringLiteral("cmdConvertToSubString"));
    for (QPushButton* b : {cmdNewSubstringChild, cmdDeleteSubstringChild, cmdConvertToSubString}) {
        // In a QDialog a push button is auto-default at first and would take the Enter key when
        // focused. Turning that off here and on the other buttons leaves Enter to Next.
        b->setAutoDefault(false);
        lb->addWidget(b);
    }
    lv->addLayout(lb);
    // The list is at least as wide as its design; its buttons widen it, never cut (Add and
    // Delete side by side need more than Convert alone).
    tvObjects->setMinimumWidth(2475 / kTwipsPerPixel - lv->contentsMargins().left() - lv->contentsMargins().right());
    // The list keeps its width; the pages take what the window gives.
    fraObjectList->setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Preferred);
    tvObjects->setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Expanding);
    top->addWidget(fraObjectList);

    // Two menus for the object list, one for an object that can be converted and one for substring
    // parts. Their actions lead to the same handlers as the three buttons under the list, so a
    // change there serves both ways in.
    mnuHiddenObjectListNonSSAtom = MakeNamed<QMenu>(this, QStringLiteral("mnuHiddenObjectListNonSSAtom"));
    mnuConvertToSubstring = mnuHiddenObjectListNonSSAtom->addAction(QString());
    mnuConvertToSubstring->setObjectName(QStringLiteral("mnuConvertToSubstring"));
    mnuHiddenObjectListSSAtom = MakeNamed<QMenu>(this, QStringLiteral("mnuHiddenObjectListSSAtom"));
    mnuAddSubstringChild = mnuHiddenObjectListSSAtom->addAction(QString());
    mnuAddSubstringChild->setObjectName(QStringLiteral("mnuAddSubstringChild"));
    mnuDelSubstringChild = mnuHiddenObjectListSSAtom->addAction(QString());
    mnuDelSubstringChild->setObjectName(QStringLiteral("mnuDelSubstringChild"));
    // The popup menu opens from this timer, 200 ms after the request, and not inside the mouse
    // event. Starting a running QTimer restarts it, so two quick right clicks give one menu.
    tmrMouseUp = MakeNamed<QTimer>(this, QStringLiteral("tmrMouseUp"));
    tmrMouseUp->setSingleShot(true);
    tmrMouseUp->setInterval(200);

    // Pages.
    auto* right = new QVBoxLayout;
    top->addLayout(right, 1);
    tsMain = MakeNamed<QTabBar>(this, QStringLiteral("tsMain"));
    tsMain->setExpanding(false);
    // Every tab shows whole: the window widens for a row of long captions.
    tsMain->setUsesScrollButtons(false);
    // The first tab makes QTabBar select it and emit currentChanged. Because the signal is
    // connected later in this constructor, tsMain_Click does not run before the dialog is filled.
    tsMain->addTab(QString());
    right->addWidget(tsMain);
    fraInstruction = MakeNamed<QFrame>(this, QStringLiteral("fraInstruction"));
    auto* il = new QVBoxLayout(fraInstruction);
    il->setContentsMargins(0, 0, 0, 0);
    lblInstruction = MakeNamed<QLabel>(fraInstruction, QStringLiteral("lblInstruction"));
    lblInstruction->setWordWrap(true);
    il->addWidget(lblInstruction);
    right->addWidget(fraInstruction);
    pageHost = new QWidget(this);
    auto* pl = new QVBoxLayout(pageHost);
    pl->setContentsMargins(0, 0, 0, 0);
    right->addWidget(pageHost, 1);
    // Must come before the tables below: they copy the pointer values of the page controls, which
    // buildPages sets.
    buildPages();
    // All pages share one column and start hidden. A hidden widget takes no room in a layout, so a
    // single shown page fills the place, and the stretch after the loop keeps it at the top.
    for (QFrame* f : std::as_const(m_pages)) {
        pl->addWidget(f);
        f->hide();
    }
    pl->addStretch(1);

    // Buttons.
    auto* bottom = new QHBoxLayout;
    cmdHelp = MakeNamed<QPushButton>(this, QStringLiteral("cmdHelp"));
    cmdBack = MakeNamed<QPushButton>(this, QStringLiteral("cmdBack"));
    cmdNext = MakeNamed<QPushButton>(this, QStringLiteral("cmdNext"));
    cmdApply = MakeNamed<QPushButton>(this, QStringLiteral("cmdApply"));
    cmdOK = MakeNamed<QPushButton>(this, QStringLiteral("cmdOK"));
    bottom->addWidget(cmdHelp);
    bottom->addStretch(1);
    for (QPushButton* b : {cmdBack, cmdNext, cmdApply, cmdOK})
        bottom->addWidget(b);
    for (QPushButton* b : {cmdHelp, cmdBack, cmdApply, cmdOK})
        b->setAutoDefault(false);
    // The one default button: since the others have auto-default off, Enter moves the dialog on to
    // the next page wherever the focus is among these buttons.
    cmdNext->setDefault(true);
    outer->addLayout(bottom);

    // Connections: thin slots under their names, one row a control. A row without a
    // procedure name runs unguarded (the Formatting page's handlers report nothing).
    using Handler = void (frmObjectSource::*)();
    // One row ties a control to its handler. A null proc means two things: the handler runs
    // without guarded, and a check box reports each change of state instead of each user click.
    struct Row {
        QObject* control;
        const char* proc;
        Handler handler;
    };
    // Several rows may share a handler, such as the Convert button and its menu entry. A control
    // of a kind the loop below does not test for would be left unconnected without any message.
    const Row clicks[] = {
        {cmdNext, "cmdNext_Click()", &frmObjectSource::cmdNext_Click},
        {cmdBack, "cmdBack_Click()", &frmObjectSource::cmdBack_Click},
        {cmdHelp, "cmdHelp_Click()", &frmObjectSource::cmdHelp_Click},
        {cmdOK, nullptr, &frmObjectSource::cmdOK_Click},
        {cmdApply, "cmdApply_Click()", &frmObjectSource::cmdApply_Click},
        {cmdConvertToSubString, "cmdConvertToSubString_Click()", &frmObjectSource::ConvertObjectIntoSubStrings},
        {cmdNewSubstringChild, "cmdNewSubstringChild_Click()", &frmObjectSource::AddNewSubStringChildAtom},
        {cmdDeleteSubstringChild, "cmdDeleteSubstringChild_Click()", &frmObjectSource::DeleteSubStringChildAtom},
        {mnuConvertToSubstring, "mnuConvertToSubstring_Click()", &frmObjectSource::ConvertObjectIntoSubStrings},
        {mnuAddSubstringChild, "mnuAddSubstringChild_Click()", &frmObjectSource::AddNewSubStringChildAtom},
        {mnuDelSubstringChild, "mnuDelSubstringChild_Click()", &frmObjectSource::DeleteSubStringChildAtom},
        {chkSerialDecimalRollover, "chkSerialDecimalRollover_Click()", &frmObjectSource::chkSerialDecimalRollover_Click},
        {chkSerialDecimalReset, "chkSerialDecimalReset_Click()", &frmObjectSource::chkSerialDecimalReset_Click},
        {chkSerialAlphaRollover, "chkSerialAlphaRollover_Click()", &frmObjectSource::chkSerialAlphaRollover_Click},
        {chkSerialAlphaReset, "chkSerialAlphaReset_Click()", &frmObjectSource::chkSerialAlphaReset_Click},
        {cmdPattern, nullptr, &frmObjectSource::cmdPattern_Click},
        {cmdStaticCharWiz, "cmdStaticCharWiz_Click()", &frmObjectSource::cmdStaticCharWiz_Click},
        {cmdEDSsetup, "cmdEDSsetup_Click()", &frmObjectSource::cmdEDSsetup_Click},
        {cmdSerialDecimalShowSeries, "cmdSerialDecimalShowSeries_Click()",
         &frmObjectSource::cmdSerialDecimalShowSeries_Click},
        {cmdSerialAlphaShowSeries, "cmdSerialAlphaShowSeries_Click()", &frmObjectSource::cmdSerialAlphaShowSeries_Click},
        {cmdForemattClear, "cmdForemattClear_Click()", &frmObjectSource::cmdForemattClear_Click},
        {cmdSerialUserDefListMgr, "cmdSerialUserDefListMgr_Click()", &frmObjectSource::ManageSerialUserDefLists},
        {cmdPromptUserDefListMgr, "cmdPromptUserDefListMgr_Click()", &frmObjectSource::ManagePromptUserDefLists},
        {cmdPlacHldrClear, "cmdPlacHldrClear_Click()", &frmObjectSource::cmdPlacHldrClear_Click},
        {cmdPicObjBrowse, "cmdPicObjBrowse_Click()", &frmObjectSource::cmdPicObjBrowse_Click},
        {tmrMouseUp, "tmrMouseUp_Timer()", &frmObjectSource::ShowObjectListPopupMenu},
        {tvObjects, "tvObjects_Click()", &frmObjectSource::ObjectListClick},
        {tsMain, "tsMain_Click()", &frmObjectSource::tsMain_Click},
        {tsFormat, nullptr, &frmObjectSource::tsFormat_Click},
        {chkIncludePrefix, nullptr, &frmObjectSource::chkIncludePrefix_Click},
        {chkIncludeSuffix, nullptr, &frmObjectSource::chkIncludeSuffix_Click},
        {cboSerialAlphaCharSet, "cboSerialAlphaCharSet_Click()", &frmObjectSource::cboSerialAlphaCharSet_Click},
    };
    // The tests run from the special to the general. A QCheckBox is also a QAbstractButton, so the
    // null-proc check box must be caught first: chkIncludePrefix gets toggled, which fires on
    // setChecked too, while chkSerialDecimalReset gets clicked, which setChecked does not emit.
    for (const Row& r : clicks) {
        // The row is captured by value because the table is local to the constructor and gone by
        // the time a signal arrives. The lambda takes no arguments, so Qt drops those of signals
        // such as clicked(bool).
        const auto run = [this, r] {
            if (r.proc)
                guarded(r.proc, [&] { (this->*r.handler)(); });
            else
                (this->*r.handler)();
        };
        // The event each kind of control reports as its click.
        if (auto* b = qobject_cast<QCheckBox*>(r.control); b && !r.proc)
            connect(b, &QCheckBox::toggled, this, run);   // also when the program sets it
        else if (auto* ab = qobject_cast<QAbstractButton*>(r.control))
            connect(ab, &QAbstractButton::clicked, this, run);
        else if (auto* a = qobject_cast<QAction*>(r.control))
            connect(a, &QAction::triggered, this, run);
        else if (auto* t = qobject_cast<QTimer*>(r.control))
            connect(t, &QTimer::timeout, this, run);
        else if (auto* tv = qobject_cast<QTreeWidget*>(r.control))
            connect(tv, &QTreeWidget::itemClicked, this, run);
        else if (auto* tb = qobject_cast<QTabBar*>(r.control))
            connect(tb, &QTabBar::currentChanged, this, run);
        else if (auto* c = qobject_cast<QComboBox*>(r.control))
            connect(c, &QComboBox::activated, this, run);
    }
    // idClicked answers to the user and not to setChecked. Code that checks an option itself has
    // to call optType_Click afterwards, as Form_Activate does.
    connect(m_optGroup, &QButtonGroup::idClicked, this, [this](int i) { guarded("optType_Click()", [&] { optType_Click(i); }); });
    connect(tvObjects, &QTreeWidget::customContextMenuRequested, this,
            [this] { guarded("tvObjects_MouseUp()", [this] { tmrMouseUp->start(); }); });

    // textEdited is emitted for typing and pasting but not for setText, so filling a box from the
    // program does not start the check, nor does a correction made with setText start it again.
    auto numeric = [this](QLineEdit* t, const char* proc) {
        connect(t, &QLineEdit::textEdited, this, [t, proc, this] { guarded(proc, [t] { COMutils::TextBoxNumericOnly(t); }); });
    };
    numeric(txtSerialDecimalSeed, "txtSerialDecimalSeed_Change()");
    numeric(txtSerialDecimalStep, "txtSerialDecimalStep_Change()");
    numeric(txtSerialDecimalEvery, "txtSerialDecimalEvery_Change()");
    numeric(txtSerialDecimalRollover, "txtSerialDecimalRollover_Change()");
    numeric(txtSerialDecimalReset, "txtSerialDecimalReset_Change()");
    numeric(txtSerialAlphaStep, "txtSerialAlphaStep_Change()");
    numeric(txtSerialAlphaEvery, "txtSerialAlphaEvery_Change()");
    // The offset boxes take any text: the sample reads their numeric values.
    const std::pair<QLineEdit*, const char*> offsets[] = {{txtDTOffsetYrs, "txtDTOffsetYrs_Change()"},
                                                          {txtDTOffsetMns, "txtDTOffsetMns_Change()"},
                                                          {txtDTOffsetDays, "txtDTOffsetDays_Change()"}};
    // textChanged also fires when the program sets the text, hence the m_bFilling test: without
    // it, filling three boxes would refresh the sample three times with half-set values.
    for (const auto& [t, proc] : offsets)
        connect(t, &QLineEdit::textChanged, this, [this, proc] {
            if (!m_bFilling)
                guarded(proc, [&] { RefreshDateTimeSample(false); });
        });
    const std::pair<QComboBox*, const char*> dateBoxes[] = {
        {cboDateType, "cboDateType_Click()"}, {cboMatDate, "cboMatDate_Click()"}, {cboMatTime, "cboMatTime_Click()"}};
    // activated comes from a user's choice, even of the entry already selected, and not from
    // setCurrentIndex. That is why no m_bFilling test is needed here, unlike for the offset boxes.
    for (const auto& [c, proc] : dateBoxes)
        connect(c, &QComboBox::activated, this, [this, proc] { guarded(proc, [&] { RefreshDateTimeSample(false); }); });
    for (int i = 0; i < 3; ++i) {
        QLineEdit* t = txtSerialAlphaSetting[size_t(i)];
        // What was typed is handed to the current atom, and its answer replaces the text. The
        // setText emits textChanged and not textEdited, so this does not call itself. Without an
        // atom the text stays as typed.
        connect(t, &QLineEdit::textEdited, this, [this, t] {
            guarded("txtSerialAlphaSetting_Change()", [&] {
                if (m_objAtom)
                    t->setText(m_objAtom->SerialAlphaSetting_TextBoxChange(t->text()));
            });
        });
    }
    // The loop-through boxes take digits only: anything else is refused as it is typed or pasted.
    for (QLineEdit* t : {txtLoopThruPickListStep, txtLoopThruPickListEvery})
        t->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("\\d*")), t));

    // A box that takes the focus offers its whole text, so that typing replaces it.
    for (QLineEdit* t : {txtSerialDecimalSeed, txtSerialDecimalStep, txtSerialDecimalEvery, txtSerialDecimalRollover,
                         txtSerialDecimalReset, txtSerialAlphaStep, txtSerialAlphaEvery, txtSerialAlphaSetting[0],
                         txtSerialAlphaSetting[1], txtSerialAlphaSetting[2], txtDTOffsetYrs, txtDTOffsetMns,
                         txtDTOffsetDays, txtLoopThruPickListStep, txtLoopThruPickListEvery, txtPrompt,
                         txtForemattEntryField, txtForemattSample})
        CommonForm::SelectAllOnFocus(t);
    CommonForm::SelectAllOnClick(txtPicObjStatic);

    // This handler runs without guarded, like the null-proc rows of the table, while the sample
    // box below it is guarded.
    connect(txtForemattEntryField, &QLineEdit::textChanged, this, [this] {
        if (!m_bFilling)
            txtForemattEntryField_Change();
    });
    connect(txtForemattSample, &QLineEdit::textChanged, this, [this] {
        if (!m_bFilling)
            guarded("txtForemattSample_Change()", [&] { txtForemattSample_Change(); });
    });
    // Called by DropDownCombo::showPopup just before the list opens. Capturing this is sound as
    // long as the combo stays a child of the dialog and so does not outlive it.
    cboSerialUserDefList->onDropDown = [this] {
        guarded("cboSerialUserDefList_DropDown()", [&] { cboSerialUserDefList_DropDown(); });
    };
    // currentIndexChanged also fires when entries are cleared or selected by the program, so code
    // that refills this list should set m_bFilling to keep the preview from being rebuilt at each
    // step.
    connect(cboSerialUserDefList, &QComboBox::currentIndexChanged, this, [this] {
        if (!m_bFilling)
            guarded("RefreshSerialUserDefListPreviewControls()", [&] { RefreshSerialUserDefListPreviewControls(); });
    });
    connect(cboPromptUserDefList, &QComboBox::currentIndexChanged, this, [this] {
        if (!m_bFilling)
            guarded("RefreshPromptUserDefListPreviewControls()", [&] { RefreshPromptUserDefListPreviewControls(); });
    });

    // A caption's "&" letter takes the focus to the control it names.
    const std::pair<QLabel*, QWidget*> buddies[] = {
        {lblSerialDecimalStartAtSeed, txtSerialDecimalSeed}, {lblSerialDecimalStep, txtSerialDecimalStep},
        {lblSerialDecimalEvery, txtSerialDecimalEvery}, {lblSerialDecimalHdrRollover, chkSerialDecimalRollover},
        {lblSerialDecimalHdrReset, chkSerialDecimalReset}, {lblSerialAlphaCharSetHdr, cboSerialAlphaCharSet},
        {lblSerialAlphaStartAtSeed, txtSerialAlphaSetting[0]}, {lblSerialAlphaStep, txtSerialAlphaStep},
        {lblSerialAlphaEvery, txtSerialAlphaEvery}, {lblSerialAlphaHdrRollover, chkSerialAlphaRollover},
        {lblSerialAlphaHdrReset, chkSerialAlphaReset}, {lblSerialUserDefListHdr, cboSerialUserDefList},
        {lblSerialUserDefListPreviewHdr, lvSerialUserDefListPreview}, {lblLoopThruPickListStep, txtLoopThruPickListStep},
        {lblLoopThruPickListEvery, txtLoopThruPickListEvery}, {lblOOTitle, cboOO}, {lblAtomName, cboColumns},
        {lblPromptDes, txtPrompt}, {lblPromptColor, cboPromptColor}, {lblPromptFrequencyHdr, cboPromptFrequency},
        {lblPromptUserDefListHdr, cboPromptUserDefList}, {lblPromptUserDefListPreviewHdr, lvPromptUserDefListPreview},
        {lblDateTypeHdr, cboDateType}, {lblMatDateHdr, cboMatDate}, {lblMatTimeHdr, cboMatTime},
        {lblDTOffsetYrs, txtDTOffsetYrs}, {lblDTOffsetMonths, txtDTOffsetMns}, {lblDTOffsetDays, txtDTOffsetDays},
        {lblForemattHdr, txtForemattEntryField}, {lblForemattTestAreaHdr, txtForemattSample},
        {lblPlachldrPlace, txtPlacHldrEntryField},
    };
    // A label can't take the focus itself; setBuddy passes its access key on. Every pair must name
    // controls that already exist, as the pointers are used at once.
    for (const auto& [l, w] : buddies)
        l->setBuddy(w);
    // Every list takes the entry a click lands on, also right after it opened under the pointer.
    for (QComboBox* c : findChildren<QComboBox*>())
        CommonForm::PickOnClick(c);

    // Loaded from the constructor, so a caller gets a dialog whose lists and captions are ready
    // before it is shown.
    Form_Load();
    // As wide and as high as the largest page, so a page switch neither squeezes the row nor
    // makes the window jump.
    int widest = 0, tallest = 0;
    // Takes the larger of minimum size and size hint per page, because the source-type page has no
    // layout: its options are placed by hand and only the minimum size set by BuildSrcTypePage
    // tells its extent. The other pages speak through their layouts' hints, which depend on the
    // captions loaded above.
    for (QFrame* f : std::as_const(m_pages)) {
        widest = std::max(widest, std::max(f->minimumWidth(), f->sizeHint().width()));
        tallest = std::max(tallest, std::max(f->minimumHeight(), f->sizeHint().height()));
    }
    pageHost->setMinimumSize(widest, tallest);
}

// The close box and reject don't save the place themselves; it is written when the object is
// destroyed.
frmObjectSource::~frmObjectSource() { savePosition(); }

// Makes the controls of each page without captions, apart from the "..." button; LoadMyResStrings
// supplies the texts and BuildSrcTypePage those of the source types. A new page must come from the
// page helper, since m_pages is what the constructor lays out, hides and measures.
void frmObjectSource::buildPages()
{
    // The frame starts as a child of the dialog and moves under pageHost when the constructor adds
    // it to the layout there.
    auto page = [this](const char* name) {
        auto* f = MakeNamed<QFrame>(this, QString::fromLatin1(name));
        m_pages << f;
        return f;
    };
    auto grid = [](QWidget* w) {
        auto* g = new QGridLayout(w);
        g->setContentsMargins(4, 4, 4, 4);
        return g;
    };
    auto label = [](QWidget* p, const char* n) { return MakeNamed<QLabel>(p, QString::fromLatin1(n)); };
    auto edit = [](QWidget* p, const char* n) { return MakeNamed<QLineEdit>(p, QString::fromLatin1(n)); };
    auto check = [](QWidget* p, const char* n) { return MakeNamed<QCheckBox>(p, QString::fromLatin1(n)); };
    auto button = [](QWidget* p, const char* n) {
        auto* b = MakeNamed<QPushButton>(p, QString::fromLatin1(n));
        b->setAutoDefault(false);
        return b;
    };
    auto combo = [](QWidget* p, const char* n) { return MakeNamed<QComboBox>(p, QString::fromLatin1(n)); };
    auto radio = [](QWidget* p, const QString& n) { return MakeNamed<QRadioButton>(p, n); };

    // Source type: options placed by BuildSrcTypePage.
    fraTypes = page("fraTypes");
    // 5700 and 3300 twips are 380 by 220 pixels. These are starting values: BuildSrcTypePage sets
    // both again once it knows how far the options reach.
    fraTypes->setMinimumSize(5700 / kTwipsPerPixel, 3300 / kTwipsPerPixel);
    m_optGroup = new QButtonGroup(this);
    // The group id equals the array index, and that number is what optType_Click receives and what
    // Form_Activate compares with AtomSource. Renumbering the options would break both.
    for (int i = 0; i < 10; ++i) {
        optType[size_t(i)] = radio(fraTypes, QStringLiteral("optType(%1)").arg(i));
        m_optGroup->addButton(optType[size_t(i)], i);
    }
    lblInvisibleSizer = label(fraTypes, "lblInvisibleSizer");
    lblInvisibleSizer->hide();

    fraStatic = page("fraStatic");
    {
        auto* g = grid(fraStatic);
        // Two editors for the same fixed text. Does_CR_Apply on the atom tells which is meant, the
        // multi-line one when line breaks apply, as Form_Activate shows when it sets the focus.
        txtTextMulti = MakeNamed<QPlainTextEdit>(fraStatic, QStringLiteral("txtTextMulti"));
        txtTextSingle = edit(fraStatic, "txtTextSingle");
        cmdStaticCharWiz = button(fraStatic, "cmdStaticCharWiz");
        g->addWidget(txtTextMulti, 0, 0);
        g->addWidget(txtTextSingle, 1, 0);
        g->addWidget(cmdStaticCharWiz, 0, 1, Qt::AlignTop);
    }
    fraPicObjStatic = page("fraPicObjStatic");
    {
        auto* g = grid(fraPicObjStatic);
        txtPicObjStatic = edit(fraPicObjStatic, "txtPicObjStatic");
        cmdPicObjBrowse = button(fraPicObjStatic, "cmdPicObjBrowse");
        chkPicObjLinkToFile = check(fraPicObjStatic, "chkPicObjLinkToFile");
        g->addWidget(txtPicObjStatic, 0, 0);
        g->addWidget(cmdPicObjBrowse, 0, 1);
        g->addWidget(chkPicObjLinkToFile, 1, 0);
    }
    fraPicObjSize = page("fraPicObjSize");
    {
        auto* g = grid(fraPicObjSize);
        chkPicObjStretchToFit = check(fraPicObjSize, "chkPicObjStretchToFit");
        g->addWidget(chkPicObjStretchToFit, 0, 0);
    }

    // The two serial pages share one shape.
    auto serial = [&](QFrame* f, std::array<QRadioButton*, 2>& dir, const char* dirName, QLabel*& lSeed,
                      QLabel*& lStep, QLabel*& lEvery, QLabel*& lLabels, QLabel*& lRoll, QLabel*& lReset,
                      QLineEdit*& step, QLineEdit*& every, QCheckBox*& roll, QCheckBox*& reset, QCheckBox*& save,
                      QPushButton*& show, const char* pfx) {
        // Rows: 0 direction, 1 left free, 2 start value, 3 step and every, 4 rollover, 5 reset, 6
        // save, 7 show series. The value boxes of rows 2, 4 and 5 differ between the two pages, so
        // the caller adds them to the grid returned here; the letter page also puts its character
        // set in row 1.
        auto* g = grid(f);
        auto* dirGroup = new QButtonGroup(f);
        for (int i = 0; i < 2; ++i) {
            // The ids 0 and 1 match the array index. Each button spans two columns, so they start
            // at columns 0 and 2.
            dir[size_t(i)] = radio(f, QStringLiteral("%1(%2)").arg(QLatin1StringView(dirName)).arg(i));
            dirGroup->addButton(dir[size_t(i)], i);
            g->addWidget(dir[size_t(i)], 0, i * 2, 1, 2);
        }
        const QString p = QString::fromLatin1(pfx);
        // Names are built from the prefix: "SerialDecimal" gives "lblSerialDecimalStartAtSeed".
        // The pointers are references to the dialog's members, so these assignments set the
        // members themselves.
        lSeed = MakeNamed<QLabel>(f, QStringLiteral("lbl%1StartAtSeed").arg(p));
        lStep = MakeNamed<QLabel>(f, QStringLiteral("lbl%1Step").arg(p));
        lEvery = MakeNamed<QLabel>(f, QStringLiteral("lbl%1Every").arg(p));
        lLabels = MakeNamed<QLabel>(f, QStringLiteral("lbl%1Labels").arg(p));
        lRoll = MakeNamed<QLabel>(f, QStringLiteral("lbl%1HdrRollover").arg(p));
        lReset = MakeNamed<QLabel>(f, QStringLiteral("lbl%1HdrReset").arg(p));
        step = MakeNamed<QLineEdit>(f, QStringLiteral("txt%1Step").arg(p));
        every = MakeNamed<QLineEdit>(f, QStringLiteral("txt%1Every").arg(p));
        roll = MakeNamed<QCheckBox>(f, QStringLiteral("chk%1Rollover").arg(p));
        reset = MakeNamed<QCheckBox>(f, QStringLiteral("chk%1Reset").arg(p));
        save = MakeNamed<QCheckBox>(f, QStringLiteral("chk%1SaveNextSeed").arg(p));
        show = MakeNamed<QPushButton>(f, QStringLiteral("cmd%1ShowSeries").arg(p));
        // Made with MakeNamed and not with the button helper, so auto-default has to be turned off
        // by hand.
        show->setAutoDefault(false);
        g->addWidget(lSeed, 2, 0);
        g->addWidget(lStep, 3, 0);
        g->addWidget(step, 3, 1);
        g->addWidget(lEvery, 3, 2);
        g->addWidget(every, 3, 3);
        g->addWidget(lLabels, 3, 4);
        g->addWidget(roll, 4, 0);
        g->addWidget(lRoll, 4, 1);
        g->addWidget(reset, 5, 0);
        g->addWidget(lReset, 5, 1);
        g->addWidget(save, 6, 0, 1, 4);
        g->addWidget(show, 7, 0);
        return g;
    };
    fraSerialNumeric = page("fraSerialNumeric");
    {
        // The arguments go by position and many share a type, so the compiler won't notice two
        // swapped labels or boxes. Keep the order of the parameter list above: six labels, step
        // and every, three check boxes, then the button.
        QGridLayout* g = serial(fraSerialNumeric, optSerialDecimalDirection, "optSerialDecimalDirection",
                                lblSerialDecimalStartAtSeed, lblSerialDecimalStep, lblSerialDecimalEvery,
                                lblSerialDecimalLabels, lblSerialDecimalHdrRollover, lblSerialDecimalHdrReset,
                                txtSerialDecimalStep, txtSerialDecimalEvery, chkSerialDecimalRollover,
                                chkSerialDecimalReset, chkSerialDecimalSaveNextSeed, cmdSerialDecimalShowSeries,
                                "SerialDecimal");
        txtSerialDecimalSeed = edit(fraSerialNumeric, "txtSerialDecimalSeed");
        txtSerialDecimalRollover = edit(fraSerialNumeric, "txtSerialDecimalRollover");
        txtSerialDecimalReset = edit(fraSerialNumeric, "txtSerialDecimalReset");
        g->addWidget(txtSerialDecimalSeed, 2, 1);
        g->addWidget(txtSerialDecimalRollover, 4, 2);
        g->addWidget(txtSerialDecimalReset, 5, 2);
    }
    fraSerialAlpha = page("fraSerialAlpha");
    {
        QGridLayout* g = serial(fraSerialAlpha, optSerialAlphaDirection, "optSerialAlphaDirection",
                                lblSerialAlphaStartAtSeed, lblSerialAlphaStep, lblSerialAlphaEvery, lblSerialAlphaLabels,
                                lblSerialAlphaHdrRollover, lblSerialAlphaHdrReset, txtSerialAlphaStep,
                                txtSerialAlphaEvery, chkSerialAlphaRollover, chkSerialAlphaReset,
                                chkSerialAlphaSaveNextSeed, cmdSerialAlphaShowSeries, "SerialAlpha");
        // One array holds the three letter values, in the order start, rollover, reset. Their grid
        // cells are the ones the number page gives its own three boxes, beside the matching
        // captions.
        for (int i = 0; i < 3; ++i)
            txtSerialAlphaSetting[size_t(i)] = MakeNamed<QLineEdit>(fraSerialAlpha, QStringLiteral("txtSerialAlphaSetting(%1)").arg(i));
        g->addWidget(txtSerialAlphaSetting[0], 2, 1);
        g->addWidget(txtSerialAlphaSetting[1], 4, 2);
        g->addWidget(txtSerialAlphaSetting[2], 5, 2);
        lblSerialAlphaCharSetHdr = label(fraSerialAlpha, "lblSerialAlphaCharSetHdr");
        cboSerialAlphaCharSet = combo(fraSerialAlpha, "cboSerialAlphaCharSet");
        g->addWidget(lblSerialAlphaCharSetHdr, 1, 0);
        g->addWidget(cboSerialAlphaCharSet, 1, 1, 1, 3);
    }
    fraSerialUserDefList = page("fraSerialUserDefList");
    {
        auto* g = grid(fraSerialUserDefList);
        lblSerialUserDefListHdr = label(fraSerialUserDefList, "lblSerialUserDefListHdr");
        // This list needs the onDropDown hook, so it is a DropDownCombo; the prompt page's list is
        // a plain combo and has no such step before it opens.
        cboSerialUserDefList = MakeNamed<DropDownCombo>(fraSerialUserDefList, QStringLiteral("cboSerialUserDefList"));
        cmdSerialUserDefListMgr = button(fraSerialUserDefList, "cmdSerialUserDefListMgr");
        lblSerialUserDefListPreviewHdr = label(fraSerialUserDefList, "lblSerialUserDefListPreviewHdr");
        lvSerialUserDefListPreview = listPreview(fraSerialUserDefList, QStringLiteral("lvSerialUserDefListPreview"));
        lblLoopThruPickListStep = label(fraSerialUserDefList, "lblLoopThruPickListStep");
        txtLoopThruPickListStep = edit(fraSerialUserDefList, "txtLoopThruPickListStep");
        lblLoopThruPickListEvery = label(fraSerialUserDefList, "lblLoopThruPickListEvery");
        txtLoopThruPickListEvery = edit(fraSerialUserDefList, "txtLoopThruPickListEvery");
        lblLoopThruPickListLabels = label(fraSerialUserDefList, "lblLoopThruPickListLabels");
        g->addWidget(lblSerialUserDefListHdr, 0, 0);
        g->addWidget(cboSerialUserDefList, 0, 1, 1, 3);
        g->addWidget(cmdSerialUserDefListMgr, 0, 4);
        g->addWidget(lblSerialUserDefListPreviewHdr, 1, 0);
        g->addWidget(lvSerialUserDefListPreview, 2, 0, 1, 5);
        g->addWidget(lblLoopThruPickListStep, 3, 0);
        g->addWidget(txtLoopThruPickListStep, 3, 1);
        g->addWidget(lblLoopThruPickListEvery, 3, 2);
        g->addWidget(txtLoopThruPickListEvery, 3, 3);
        g->addWidget(lblLoopThruPickListLabels, 3, 4);
    }
    fraBindToOther = page("fraBindToOther");
    {
        auto* g = grid(fraBindToOther);
        lblOOTitle = label(fraBindToOther, "lblOOTitle");
        cboOO = combo(fraBindToOther, "cboOO");
        g->addWidget(lblOOTitle, 0, 0);
        g->addWidget(cboOO, 1, 0);
    }
    fraEDS = page("fraEDS");
    {
        auto* g = grid(fraEDS);
        lblTxtFileDisplay = label(fraEDS, "lblTxtFileDisplay");
        lblAtomName = label(fraEDS, "lblAtomName");
        cboColumns = combo(fraEDS, "cboColumns");
        cmdEDSsetup = button(fraEDS, "cmdEDSsetup");
        g->addWidget(lblTxtFileDisplay, 0, 0, 1, 2);
        g->addWidget(lblAtomName, 1, 0);
        g->addWidget(cboColumns, 1, 1);
        g->addWidget(cmdEDSsetup, 2, 0, Qt::AlignLeft);
        g->setColumnStretch(1, 1);
    }
    fraPrompt = page("fraPrompt");
    {
        auto* g = grid(fraPrompt);
        lblPromptDes = label(fraPrompt, "lblPromptDes");
        txtPrompt = edit(fraPrompt, "txtPrompt");
        lblPromptColor = label(fraPrompt, "lblPromptColor");
        cboPromptColor = combo(fraPrompt, "cboPromptColor");
        lblPromptFrequencyHdr = label(fraPrompt, "lblPromptFrequencyHdr");
        cboPromptFrequency = combo(fraPrompt, "cboPromptFrequency");
        // The list controls of the prompt page sit in a frame of their own with its own grid, so
        // they can be shown or hidden together without touching the prompt text and colour.
        fraPromptUserDefListAttributes = MakeNamed<QFrame>(fraPrompt, QStringLiteral("fraPromptUserDefListAttributes"));
        auto* a = grid(fraPromptUserDefListAttributes);
        lblPromptUserDefListHdr = label(fraPromptUserDefListAttributes, "lblPromptUserDefListHdr");
        cboPromptUserDefList = combo(fraPromptUserDefListAttributes, "cboPromptUserDefList");
        cmdPromptUserDefListMgr = button(fraPromptUserDefListAttributes, "cmdPromptUserDefListMgr");
        lblPromptUserDefListPreviewHdr = label(fraPromptUserDefListAttributes, "lblPromptUserDefListPreviewHdr");
        lvPromptUserDefListPreview = listPreview(fraPromptUserDefListAttributes, QStringLiteral("lvPromptUserDefListPreview"));
        a->addWidget(lblPromptUserDefListHdr, 0, 0);
        a->addWidget(cboPromptUserDefList, 0, 1);
        a->addWidget(cmdPromptUserDefListMgr, 0, 2);
        a->addWidget(lblPromptUserDefListPreviewHdr, 1, 0);
        a->addWidget(lvPromptUserDefListPreview, 2, 0, 1, 3);
        g->addWidget(lblPromptDes, 0, 0);
        g->addWidget(txtPrompt, 0, 1);
        g->addWidget(lblPromptColor, 1, 0);
        g->addWidget(cboPromptColor, 1, 1);
        g->addWidget(lblPromptFrequencyHdr, 2, 0);
        g->addWidget(cboPromptFrequency, 2, 1);
        g->addWidget(fraPromptUserDefListAttributes, 3, 0, 1, 2);
    }
    fraDT = page("fraDT");
    {
        auto* g = grid(fraDT);
        lblDateTypeHdr = label(fraDT, "lblDateTypeHdr");
        cboDateType = combo(fraDT, "cboDateType");
        lblMatDateHdr = label(fraDT, "lblMatDateHdr");
        cboMatDate = combo(fraDT, "cboMatDate");
        lblMatTimeHdr = label(fraDT, "lblMatTimeHdr");
        cboMatTime = combo(fraDT, "cboMatTime");
        lblDTOffset1 = label(fraDT, "lblDTOffset1");
        txtDTOffsetYrs = edit(fraDT, "txtDTOffsetYrs");
        lblDTOffsetYrs = label(fraDT, "lblDTOffsetYrs");
        txtDTOffsetMns = edit(fraDT, "txtDTOffsetMns");
        lblDTOffsetMonths = label(fraDT, "lblDTOffsetMonths");
        txtDTOffsetDays = edit(fraDT, "txtDTOffsetDays");
        lblDTOffsetDays = label(fraDT, "lblDTOffsetDays");
        lblExampleHdr = label(fraDT, "lblExampleHdr");
        lblExampleDT = label(fraDT, "lblExampleDT");
        g->addWidget(lblDateTypeHdr, 0, 0);
        g->addWidget(cboDateType, 0, 1);
        g->addWidget(lblMatDateHdr, 1, 0);
        g->addWidget(cboMatDate, 1, 1);
        g->addWidget(lblMatTimeHdr, 2, 0);
        g->addWidget(cboMatTime, 2, 1);
        g->addWidget(lblDTOffset1, 3, 0);
        g->addWidget(txtDTOffsetYrs, 4, 0);
        g->addWidget(lblDTOffsetYrs, 4, 1);
        g->addWidget(txtDTOffsetMns, 5, 0);
        g->addWidget(lblDTOffsetMonths, 5, 1);
        g->addWidget(txtDTOffsetDays, 6, 0);
        g->addWidget(lblDTOffsetDays, 6, 1);
        g->addWidget(lblExampleHdr, 7, 0);
        g->addWidget(lblExampleDT, 7, 1);
        // Short number boxes, the lists beside their captions; the room left stays at the right.
        for (QLineEdit* t : {txtDTOffsetYrs, txtDTOffsetMns, txtDTOffsetDays})
            t->setMaximumWidth(6 * t->fontMetrics().horizontalAdvance(u'0') + 16);
        g->setColumnStretch(2, 1);
    }
    fraSubText = page("fraSubText");
    {
        auto* g = grid(fraSubText);
        chkIgPrevBlank = check(fraSubText, "chkIgPrevBlank");
        chkIncBefore = check(fraSubText, "chkIncBefore");
        cboIncBefore = combo(fraSubText, "cboIncBefore");
        lblBefore = label(fraSubText, "lblBefore");
        chkIncAfter = check(fraSubText, "chkIncAfter");
        cboIncAfter = combo(fraSubText, "cboIncAfter");
        lblAfter = label(fraSubText, "lblAfter");
        g->addWidget(chkIgPrevBlank, 0, 0, 1, 3);
        g->addWidget(chkIncBefore, 1, 0);
        // Their access keys go to the character each adds.
        lblBefore->setBuddy(cboIncBefore);
        lblAfter->setBuddy(cboIncAfter);
        g->addWidget(cboIncBefore, 1, 1);
        g->addWidget(lblBefore, 1, 2);
        g->addWidget(chkIncAfter, 2, 0);
        g->addWidget(cboIncAfter, 2, 1);
        g->addWidget(lblAfter, 2, 2);
    }
    fraSubBC = page("fraSubBC");
    {
        auto* g = grid(fraSubBC);
        chkSSinCaption = check(fraSubBC, "chkSSinCaption");
        chkSSinBCValue = check(fraSubBC, "chkSSinBCValue");
        g->addWidget(chkSSinCaption, 0, 0);
        g->addWidget(chkSSinBCValue, 1, 0);
    }
    fraFormat = page("fraFormat");
    {
        auto* g = grid(fraFormat);
        tsFormat = MakeNamed<QTabBar>(fraFormat, QStringLiteral("tsFormat"));
        // Both tabs are added before tsFormat is connected, so the first selection does not call
        // tsFormat_Click. LoadMyResStrings gives captions to tabs 0 and 1, which is why exactly
        // these two must exist by then.
        tsFormat->addTab(QString());
        tsFormat->addTab(QString());
        lblForemattHdr = label(fraFormat, "lblForemattHdr");
        txtForemattEntryField = edit(fraFormat, "txtForemattEntryField");
        cmdPattern = button(fraFormat, "cmdPattern");
        cmdPattern->setText(QStringLiteral("..."));
        FraFormatNew = MakeNamed<QFrame>(fraFormat, QStringLiteral("FraFormatNew"));
        auto* n = new QHBoxLayout(FraFormatNew);
        n->setContentsMargins(0, 0, 0, 0);
        chkIncludePrefix = check(FraFormatNew, "chkIncludePrefix");
        chkIncludeSuffix = check(FraFormatNew, "chkIncludeSuffix");
        n->addWidget(chkIncludePrefix);
        n->addWidget(chkIncludeSuffix);
        fraForemattMiniBorder = MakeNamed<QGroupBox>(fraFormat, QStringLiteral("fraForemattMiniBorder"));
        auto* t = grid(fraForemattMiniBorder);
        lblForemattTestAreaHdr = label(fraForemattMiniBorder, "lblForemattTestAreaHdr");
        lblForemattTestAreaHdr->setWordWrap(true);
        txtForemattSample = edit(fraForemattMiniBorder, "txtForemattSample");
        lblForemattResult = label(fraForemattMiniBorder, "lblForemattResult");
        cmdForemattClear = button(fraForemattMiniBorder, "cmdForemattClear");
        t->addWidget(lblForemattTestAreaHdr, 0, 0, 1, 2);
        t->addWidget(txtForemattSample, 1, 0);
        t->addWidget(cmdForemattClear, 1, 1);
        t->addWidget(lblForemattResult, 2, 0, 1, 2);
        g->addWidget(tsFormat, 0, 0, 1, 3);
        g->addWidget(lblForemattHdr, 1, 0);
        g->addWidget(txtForemattEntryField, 1, 1);
        g->addWidget(cmdPattern, 1, 2);
        g->addWidget(FraFormatNew, 2, 0, 1, 3);
        g->addWidget(fraForemattMiniBorder, 3, 0, 1, 3);
    }
    fraPlaceholder = page("fraPlaceholder");
    {
        auto* g = grid(fraPlaceholder);
        lblPlacHldrHeader = label(fraPlaceholder, "lblPlacHldrHeader");
        lblPlacHldrHeader->setWordWrap(true);
        lblPlachldrPlace = label(fraPlaceholder, "lblPlachldrPlace");
        txtPlacHldrEntryField = edit(fraPlaceholder, "txtPlacHldrEntryField");
        cmdPlacHldrClear = button(fraPlaceholder, "cmdPlacHldrClear");
        g->addWidget(lblPlacHldrHeader, 0, 0, 1, 3);
        g->addWidget(lblPlachldrPlace, 1, 0);
        g->addWidget(txtPlacHldrEntryField, 1, 1);
        g->addWidget(cmdPlacHldrClear, 1, 2);
    }
}

// Places headings, options and their lines by hand, from top to bottom in the order of the calls
// at the end. Meant for one call per dialog: headings and lines are added to the member lists, and
// a second call would add another set over the first.
void frmObjectSource::BuildSrcTypePage()
{
    // All ten are hidden first and option shows the ones it places. Option 8 has no call below, so
    // it stays hidden and is passed over when the width is measured.
    for (QRadioButton* o : optType)
        o->hide();
    // The top of the next row in twips. place moves it on, so a row's position follows from the
    // real heights of those above it.
    int running = 0;
    int nHeading = 0, nBracket = 0;
    // In pixels, headings start at 60 / 15 = 4 and options at 1050 / 15 = 70, which leaves room at
    // the left for the brackets.
    const int kHeadingLeft = 60, kOptionLeft = 1050;
    // Twips <-> pixels of the page.
    auto px = [](int twips) { return twips / kTwipsPerPixel; };
    auto tw = [](int pixels) { return pixels * kTwipsPerPixel; };
    auto place = [&](QWidget* w, int left) {
        w->move(px(left), px(running));
        w->adjustSize();
        // Computed from the pixels really used and not from the old running value, so rounding
        // does not add up. A row at 0 that is 16 high gives 16 * 15 + 36 = 276 twips; the next row
        // starts at 276 / 15 = 18, 2 pixels below.
        running = tw(w->y()) + tw(w->height()) + 36;
        // A heading is known by its object name, and its place in lblSrcTypeHeading picks the
        // separator of the same index. Changing the name here or in heading alone would leave the
        // headings without lines.
        if (w->objectName().startsWith(QStringLiteral("lblSrcTypeHeading"))) {
            QFrame* sep = lnLineSep[lblSrcTypeHeading.indexOf(static_cast<QLabel*>(w))];
            const int x1 = w->x() + w->width() + px(90);
            // Runs at half the heading's height from 6 pixels right of it to pixel 373. A heading
            // too long for that still gets a width of 1, not a negative one.
            sep->setGeometry(x1, w->y() + w->height() / 2, std::max(1, px(5600) - x1), 1);
            sep->show();
        }
    };
    auto heading = [&](const QString& text) {
        auto* l = MakeNamed<QLabel>(fraTypes, QStringLiteral("lblSrcTypeHeading(%1)").arg(nHeading));
        // Label and line are appended together before place is called, because place looks up the
        // line by the label's index.
        lblSrcTypeHeading << l;
        lnLineSep << line(fraTypes, QStringLiteral("lnLineSep(%1)").arg(nHeading));
        l->setText(text);
        l->show();
        ++nHeading;
        place(l, kHeadingLeft);
    };
    auto option = [&](int index, const QString& text) {
        QRadioButton* o = optType[size_t(index)];
        o->setText(text);
        // The "&" only marks the access key and is not drawn, so it must not count towards the
        // caption's width.
        lblInvisibleSizer->setText(QString(text).remove(u'&'));
        // The caption's width and 360 twips, or what the style's indicator needs if more.
        o->setFixedWidth(std::max(QFontMetrics(o->font()).horizontalAdvance(lblInvisibleSizer->text()) + px(360),
                                  o->sizeHint().width()));
        o->show();
        // The width was fixed above, so the adjustSize in place settles the height and leaves the
        // width alone.
        place(o, kOptionLeft);
        return o;
    };
    // Draws a square bracket at the left of a run of options, from the first to the last. Both
    // must have been placed already, since their geometry is read here; passing option(...) as the
    // argument does that, as it runs before the call.
    auto bracket = [&](QWidget* first, QWidget* last) {
        const QString n = QString::number(nBracket++);
        QFrame* west = line(fraTypes, QStringLiteral("lnLineWest(") + n + u')');
        QFrame* north = line(fraTypes, QStringLiteral("lnLineNorth(") + n + u')');
        QFrame* south = line(fraTypes, QStringLiteral("lnLineSouth(") + n + u')');
        // line makes horizontal rules, so the upright one changes its shape here.
        west->setFrameShape(QFrame::VLine);
        lnLineWest << west;
        lnLineNorth << north;
        lnLineSouth << south;
        const int x = first->x() - px(150);
        // The bracket starts 35% down the first option and ends 65% down the last, so it has a
        // height even when both are the same. One option at y 100 and 18 high gives 100 + 6 = 106
        // and 100 + 11 = 111, an upright of 5 pixels.
        const int y1 = first->y() + int(0.35 * first->height());
        const int y2 = last->y() + int(0.65 * last->height());
        west->setGeometry(x, y1, 1, std::max(1, y2 - y1));
        // With the option at 70, x is 70 - 10 = 60 and the arm ends 4 pixels before the option: 70
        // - 4 - 60 = 6 pixels long.
        north->setGeometry(x, y1, std::max(1, first->x() - px(60) - x), 1);
        south->setGeometry(x, y2, std::max(1, last->x() - px(60) - x), 1);
        for (QFrame* f : {west, north, south})
            f->show();
    };
    lblInvisibleSizer->show();
    heading(R.ID_FRMOBJECTSOURCE_String36());
    QWidget* f = option(0, R.ID_frmTxtDef_optType_0());
    option(3, R.ID_frmTxtDef_optType_3());
    bracket(f, option(5, R.ID_frmTxtDef_optType_5()));
    heading(R.ID_FRM_TXTDEF_EXTERNAL_DATA());
    // The one option whose caption depends on the language scheme and not just on the resource
    // text, so its width can be the one that decides the page's.
    f = option(4, ObjectSourceRules::ExternalDataOptionCaption(g_LangSchemeName));
    bracket(f, option(9, R.ID_FRMOBJECTSOURCE6_String1()));
    heading(R.ID_frmTxtDef_optType_1());
    f = option(1, R.ID_FRMOBJECTSOURCE_String38());
    option(6, R.ID_FRMOBJECTSOURCE_String39());
    bracket(f, option(7, R.ID_FRMOBJECTSOURCE_String40()));
    heading(R.ID_frmTxtDef_optType_2());
    f = option(2, R.ID_FRMOBJECTSOURCE_String41());
    // A group of one option is its own first and last.
    bracket(f, f);
    lblInvisibleSizer->hide();
    // Replaces the 220 pixels set in buildPages by the height really used, the last gap included,
    // plus 8.
    fraTypes->setMinimumHeight(px(running) + 8);
    // Wide enough for the longest caption (the external-data one grows with the language).
    int right = 0;
    // isHidden tells whether the option itself was hidden. isVisible would be false for all of
    // them here, because the page and the dialog are not shown yet.
    for (QRadioButton* o : optType)
        if (!o->isHidden())
            right = std::max(right, o->x() + o->width());
    // At least 380 pixels, else the rightmost option and 8 more: an edge at 400 gives 408, one at
    // 350 leaves 380. The constructor takes this up when it looks for the widest page.
    const int width = std::max(px(5700), right + px(120));
    fraTypes->setMinimumWidth(width);
}

// Sets the captions of the controls buildPages made. It must run before the dialog is sized, since
// the layouts take their widths from these texts. The source-type headings and options are not
// among them; BuildSrcTypePage writes those.
void frmObjectSource::LoadMyResStrings()
{
    lblPromptFrequencyHdr->setText(withColon(R.ID_FRMOBJECTSOURCE_String26()));
    // Loops like this one give the same text to the matching controls of several pages, so a
    // changed caption stays alike on all of them.
    for (QPushButton* b : {cmdSerialUserDefListMgr, cmdPromptUserDefListMgr})
        b->setText(R.ID_FRMOBJECTSOURCE_String27());
    for (QLabel* l : {lblSerialUserDefListHdr, lblPromptUserDefListHdr})
        l->setText(withColon(R.ID_FRMOBJECTSOURCE_String28()));
    for (QLabel* l : {lblSerialUserDefListPreviewHdr, lblPromptUserDefListPreviewHdr})
        l->setText(withColon(R.ID_FRMOBJECTSOURCE_String29()));
    cmdStaticCharWiz->setToolTip(R.ID_FRM_INSSYM_TITLE());
    cmdStaticCharWiz->setText(R.ID_frmTxtDef_cmdStaticCharWiz());
    cmdHelp->setText(R.ID_BTN_HELP());
    cmdBack->setText(R.ID_frmLabelWizard_cmdBack());
    cmdNext->setText(R.ID_frmLabelWizard_cmdNext());
    cmdApply->setText(R.ID_BTN_APPLY());
    cmdOK->setText(R.ID_FRMOBJECTSOURCE_String43());
    cmdConvertToSubString->setText(R.ID_FRMOBJECTSOURCE_String30());
    cmdNewSubstringChild->setText(R.ID_FRMOBJECTSOURCE_String31());
    cmdDeleteSubstringChild->setText(R.ID_BTN_DELETE());
    fraObjectList->setTitle(withColon(R.ID_FRMOBJECTSOURCE_String32()));
    for (QPushButton* b : {cmdSerialDecimalShowSeries, cmdSerialAlphaShowSeries})
        b->setText(R.ID_frmTxtDef_cmdShowSeries());
    for (QCheckBox* c : {chkSerialDecimalSaveNextSeed, chkSerialAlphaSaveNextSeed})
        c->setText(R.ID_frmTxtDef_chkSaveNextSeed());
    // Goes over the addresses of the two arrays; index 0 and 1 are the direction ids given in
    // buildPages.
    for (auto* d : {&optSerialDecimalDirection, &optSerialAlphaDirection}) {
        (*d)[0]->setText(R.ID_frmTxtDef_optDirection_0());
        (*d)[1]->setText(R.ID_frmTxtDef_optDirection_1());
    }
    for (QLabel* l : {lblSerialDecimalHdrReset, lblSerialAlphaHdrReset})
        l->setText(withColon(R.ID_frmTxtDef_chkReset()));
    for (QLabel* l : {lblSerialDecimalHdrRollover, lblSerialAlphaHdrRollover})
        l->setText(withColon(R.ID_frmTxtDef_chkRollover()));
    for (QLabel* l : {lblSerialDecimalStartAtSeed, lblSerialAlphaStartAtSeed})
        l->setText(withColon(R.ID_frmTxtDef_Label1()));
    for (QLabel* l : {lblSerialDecimalStep, lblSerialAlphaStep, lblLoopThruPickListStep})
        l->setText(R.ID_frmTxtDef_lblStep());
    for (QLabel* l : {lblSerialDecimalLabels, lblSerialAlphaLabels, lblLoopThruPickListLabels})
        l->setText(R.ID_frmTxtDef_Label2());
    for (QLabel* l : {lblSerialDecimalEvery, lblSerialAlphaEvery, lblLoopThruPickListEvery})
        l->setText(R.ID_frmTxtDef_Label3());
    lblSerialAlphaCharSetHdr->setText(withColon(R.ID_FRMOBJECTSOURCE_String33()));
    lblPromptColor->setText(R.ID_frmTxtDef_lblPromptColor());
    lblPromptDes->setText(R.ID_frmTxtDef_lblPromptDes());
    cmdEDSsetup->setText(R.ID_BTN_SETUP());
    lblDTOffsetMonths->setText(R.ID_frmTxtDef_lblDTOffsetMonths());
    lblDTOffsetYrs->setText(R.ID_frmTxtDef_lblDTOffsetYrs());
    lblDTOffsetDays->setText(R.ID_frmTxtDef_lblDTOffsetDays());
    lblDTOffset1->setText(R.ID_frmTxtDef_lblDTOffset1());
    lblExampleHdr->setText(R.ID_frmTxtDef_lblExampleHdr());
    lblExampleDT->setText(R.ID_frmTxtDef_lblExampleDT());
    lblDateTypeHdr->setText(R.ID_frmTxtDef_DateIncludes());
    lblMatDateHdr->setText(R.ID_frmTxtDef_DateFormat());
    lblMatTimeHdr->setText(R.ID_frmTxtDef_TimeFormat());
    chkIncBefore->setText(R.ID_frmTxtDef_chkIncBefore());
    chkIncAfter->setText(R.ID_frmTxtDef_chkIncAfter());
    chkIgPrevBlank->setText(R.ID_frmTxtDef_chkIgPrevBlank());
    lblAfter->setText(R.ID_frmTxtDef_lblAfter());
    lblBefore->setText(R.ID_frmTxtDef_lblBefore());
    chkSSinBCValue->setText(R.ID_frmTxtDef_chkSSinBCValue());
    chkSSinCaption->setText(R.ID_frmTxtDef_chkSSinCaption());
    chkIncludePrefix->setText(R.ID_FRMOBJECTSOURCE6_String2());
    chkIncludeSuffix->setText(R.ID_FRMOBJECTSOURCE6_String3());
    cmdPattern->setToolTip(R.ID_FRMOBJECTSOURCE6_String4());
    // The index is the tab's position, so the order of the addTab calls in buildPages and these
    // two lines belong together.
    tsFormat->setTabText(0, R.ID_FRMOBJECTSOURCE6_String5());
    tsFormat->setTabText(1, R.ID_FRMOBJECTSOURCE6_String6());
    for (QPushButton* b : {cmdPlacHldrClear, cmdForemattClear})
        b->setText(R.ID_BTN_CLEAR());
    lblForemattResult->setText(R.ID_frmFormat_lblResult());
    lblForemattTestAreaHdr->setText(R.ID_frmFormat_Label1());
    lblForemattHdr->setText(R.ID_frmFormat_Label2());
    fraForemattMiniBorder->setTitle(R.ID_frmFormat_Frame1());
    lblPlacHldrHeader->setText(R.ID_frmFormat_lblPlaceHdr());
    lblPlachldrPlace->setText(R.ID_frmFormat_lblPlace());
    chkPicObjStretchToFit->setText(R.ID_frmPicSource_chkStretchToFit());
    chkPicObjLinkToFile->setText(R.ID_frmPicSource_chkLinkToFile());
    cmdPicObjBrowse->setText(R.ID_BTN_BROWSE());
    fraPicObjSize->setToolTip(R.ID_frmPicSource_Sizing());
    FraFormatNew->setFrameShape(QFrame::NoFrame);
    // The tabs have their captions but the bar starts hidden, so it takes no row on the Formatting
    // page until something shows it.
    tsFormat->hide();
}

// Hides the caption and its list together. Form_Load still fills the list, so its entries and
// their values are there although the row is not seen.
void frmObjectSource::HidePromptFrequency()
{
    lblPromptFrequencyHdr->hide();
    cboPromptFrequency->hide();
}

// Runs as a chain of separately guarded steps, all reported as Form_Load(). The order counts:
// source types and captions first, then the tree, the page control and the lists, and the sizing
// after them, as it depends on the texts.
void frmObjectSource::Form_Load()
{
    if (g_bTraceOn)
        classTrace::Current().Log(QStringLiteral("frmObjectSource::Form_Load()"));
    auto step = [this](const std::function<void()>& f) { guarded("Form_Load()", f); };
    step([&] {
        m_sLastGoodFormat.clear();
        m_bInFormatTest = false;
        fraPromptUserDefListAttributes->setFrameShape(QFrame::NoFrame);
    });
    step([&] { BuildSrcTypePage(); });
    step([&] { LoadMyResStrings(); });
    // The shared serial layout makes two directions for both pages; on the letter page the second
    // one can't be chosen.
    step([&] { optSerialAlphaDirection[1]->setEnabled(false); });
    step([&] {
        // Reset before the tree is rebuilt, so that RebuildTreeObjects starts with no current
        // atom.
        m_nCurAtomID = -1;
        RebuildTreeObjects();
    });
    step([&] {
        fraInstruction->setFrameShape(QFrame::NoFrame);
        m_bShowEDSAfterUnload = false;
        // Hands the tab bar, the instruction line and the Back and Next buttons to m_clsPages, so
        // they must exist and have their captions by now.
        m_clsPages.SetupInit(this, tsMain, fraInstruction, lblInstruction, cmdNext, cmdBack);
        if (parentWidget())
            setWindowIcon(parentWidget()->window()->windowIcon());
    });
    // False while the lists are filled and the window is placed, and true after the last step.
    // Both assignments stand outside the guarded steps.
    m_bLoaded = false;
    step([&] {
        // Each entry keeps its value as item data, so code should find an entry by value and not
        // by row.
        auto fill = [](QComboBox* c, const QList<std::pair<int32_t, QString>>& entries) {
            c->clear();
            for (const auto& [v, t] : entries)
                c->addItem(t, v);
            // Adding the first entry to an empty QComboBox selects it. Going back to -1 leaves the
            // list without a choice until an object's own value is set.
            c->setCurrentIndex(-1);
        };
        fill(cboPromptFrequency, {{1, R.ID_GLOBALS1_String5()}, {2, R.ID_GLOBALS1_String6()}});
        // The colour values keep red in the lowest byte and blue in the highest: 255 is red, 255 *
        // 65536 = 16711680 is blue, and yellow is 255 + 65280 = 65535. Qt's own QRgb has red and
        // blue the other way round, so they must be swapped when passed to it.
        fill(cboPromptColor, {{0, R.ID_COLOR_BLACK()}, {255, R.ID_COLOR_RED()}, {65280, R.ID_COLOR_GREEN()},
                              {65535, R.ID_COLOR_YELLOW()}, {16711680, R.ID_COLOR_BLUE()},
                              {16711935, R.ID_COLOR_MAGENTA()}, {16776960, R.ID_COLOR_CYAN()},
                              {16777215, R.ID_COLOR_WHITE()}});
        using namespace ObjectSourceRules;
        // Shown in the order 2, 3, 0, 1, so row 0 carries the value 2. Reading the row number in
        // place of the data would pick the wrong type.
        fill(cboDateType, {{2, fnbDateTypeStr(2)}, {3, fnbDateTypeStr(3)}, {0, fnbDateTypeStr(0)}, {1, fnbDateTypeStr(1)}});
        fill(cboMatDate, {{2, fnbDateFormatStr(2)}, {1, fnbDateFormatStr(1)}, {0, fnbDateFormatStr(0)}});
        fill(cboMatTime, {{2, fnbTimeFormatStr(2)}, {1, fnbTimeFormatStr(1)}, {0, fnbTimeFormatStr(0)}});
        fill(cboSerialAlphaCharSet, {{0, R.ID_GLOBALS1_String7()}, {1, R.ID_GLOBALS1_String8()},
                                     {2, R.ID_GLOBALS1_String9()}, {3, R.ID_GLOBALS1_String10()}});
        FillSerialUserDefListCombo();
        FillPromptUserDefListCombo();
    });
    step([&] { SizeAndPlaceForm(); });
    step([&] { HidePromptFrequency(); });
    m_bLoaded = true;
}

void frmObjectSource::SizeAndPlaceForm()
{
    // First, because placing the window and the test of its lower edge both need the final size.
    adjustSize();
    const CommonForm::TwipsRect saved = CommonForm::LoadPlacement(placementKeys(), {});
    CommonForm::PositionForm(this, saved.left, saved.top);
    // Moves the window up when its lower edge falls below the screen. With a bottom of 1079 and a
    // frame 800 high the top becomes 279. A frame taller than the screen stops at the top edge, so
    // the title bar stays in sight. The rectangle is the whole screen, task bars included.
    if (const QScreen* s = screen()) {
        const QRect avail = s->geometry();
        if (frameGeometry().bottom() > avail.bottom())
            move(x(), std::max(avail.top(), avail.bottom() - frameGeometry().height()));
    }
}

void frmObjectSource::savePosition() const
{
    // A minimised window is not at the place the user gave it, so the values saved earlier are
    // kept.
    if (!isMinimized())
        CommonForm::SavePlacement(this, placementKeys());
}

// Puts the class name before the procedure's, as in "frmObjectSource::Form_Load()", and passes the
// work on. Callers hand in lambdas that capture locals by reference, so f has to be run before
// this call returns and must not be stored.
void frmObjectSource::guarded(const char* sProc, const std::function<void()>& f)
{
    classTrace::Guarded(QStringLiteral("frmObjectSource::") + QString::fromLatin1(sProc), f);
}

// QDialog calls this for the Escape key, so Escape takes the same way as the OK button, with
// whatever that handler checks.
void frmObjectSource::reject() { cmdOK_Click(); }

void frmObjectSource::closeEvent(QCloseEvent* e)
{
    // The close box hides without validating; what was written stays.
    e->ignore();
    // Calls done directly because QDialog's own closeEvent would go through reject, and reject
    // here acts as OK. A modal exec then returns Rejected.
    done(QDialog::Rejected);
}

// The base class handles the event first. Showing a window usually activates it as well, so
// Form_Activate can run twice in a row, here and from event, and must bear being repeated.
void frmObjectSource::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    guarded("Form_Activate()", [this] { Form_Activate(); });
}

bool frmObjectSource::event(QEvent* e)
{
    // The event is handled in full before the extra work, and the base class's answer is returned
    // unchanged, so Form_Activate has no say in how the event counts.
    const bool bDone = QDialog::event(e);
    // Every time the dialog becomes the active window again (after a message box, another program).
    if (e->type() == QEvent::WindowActivate && isVisible())
        guarded("Form_Activate()", [this] { Form_Activate(); });
    return bDone;
}

// Runs on each show and each return to the window. It puts the focus back into the fixed text and,
// in edit mode, holds the source type to external data; a repeated call finds that already done
// and changes nothing more.
void frmObjectSource::Form_Activate()
{
    if (g_bTraceOn)
        classTrace::Current().Log(QStringLiteral("frmObjectSource::Form_Activate()"));
    // The null test must stay first, as the atom is asked for its type after it. The focus moves
    // only for a static source while m_nFocus is 2.
    if (m_objAtom && m_nFocus == 2 && m_objAtom->GetSVType() == AtomSource::Static) {
        if (m_objAtom->Does_CR_Apply()) {
            // The box may be on a page that is not shown or may be disabled; then the focus stays
            // where it is.
            if (txtTextMulti->isVisible() && txtTextMulti->isEnabled())
                txtTextMulti->setFocus();
        } else if (txtTextSingle->isVisible() && txtTextSingle->isEnabled()) {
            txtTextSingle->setFocus();
        }
    }
    if (g_bEditMode) {
        // In edit mode the other nine options are greyed and external data stays usable. The 10 is
        // the size of the option array made in buildPages.
        for (int i = 0; i < 10; ++i) {
            optType[size_t(i)]->setEnabled(i == AtomSource::ExternalData);
            if (i != AtomSource::ExternalData)
                optType[size_t(i)]->setChecked(false);
        }
        // Without this test each return to the window would run optType_Click again and could
        // repeat its work on a source that is already set.
        if (!optType[AtomSource::ExternalData]->isChecked()) {
            // The options form an exclusive group, so checking this one releases the earlier
            // choice. setChecked emits no idClicked, which is why the handler is called by hand on
            // the next line.
            optType[AtomSource::ExternalData]->setChecked(true);
            optType_Click(AtomSource::ExternalData);
        }
    }
}
