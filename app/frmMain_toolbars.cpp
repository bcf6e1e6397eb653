// The main window's tools: the fixed table, building the tools and their pictures, what a
// click on a tool does, the enabling helpers of the context refresh and the Formatting and zoom
// boxes.

#include "app/frmMain.h"

#include "app/AppObjects.h"
#include "app/LabelWizardCommands.h"
#include "core/AtomSymbology.h"
#include "core/ui/ToolPictures.h"
#include "app/classBoss.h"
#include "app/classGUIContext.h"
#include "app/frmChild.h"
#include "app/modVeltraneCommon_menus.h"
#include "core/AppInfo.h"
#include "core/AppState.h"
#include "core/Globals1.h"
#include "core/Globals2.h"
#include "core/classTrace.h"
#include "core/classZoom.h"
#include "core/ui/CommonForm.h"
#include "design/DesignObjects.h"
#include "design/classToolBox.h"
#include "design/ui/mod_ObjectSource.h"
#include "model/classAtomCol.h"
#include "platform/DialogService.h"
#include "platform/Vb.h"
#include "print/classPrinterMDI.h"
#include "text/PtText.h"

#include <QAbstractItemView>
#include <QAction>
#include <QActionGroup>
#include <QComboBox>
#include <QSignalBlocker>
#include <QEvent>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QStatusBar>
#include <QToolBar>
#include <QWidgetAction>
#include <cmath>
#include <utility>

namespace {

// Builds the frame's tools from one fixed table and turns clicks, box choices and keys into
// commands. buildTools stores the actions and combo boxes by identifier, and the other methods
// look them up under the same text. A click reaches one of the two ToolClick dispatchers and a box
// choice reaches applyCombo; from there it goes to the active document window's command row, to
// the row's own function, or to the document's objects. While the context semaphore is set, the
// Formatting handlers return at once, so boxes filled by the program do not change the selected
// objects.
constexpr const char* kFile = "FileToolbar";
constexpr const char* kEdit = "EditToolbar";
constexpr const char* kFont = "FontToolbar";
constexpr const char* kObject = "ObjectToolbar";
// Two blanks stand for "no choice". mdicom_EnableFontBarTools puts this entry into the symbology
// box, and the box handlers return when they read it, so it never reaches an object.
const QString kBlank = QStringLiteral("  ");

// Runs a handler; no exception leaves it.
void guarded(const QString& sProc, const std::function<void()>& f)
{
    // The report name is put together here: "LoadMyToolBars" becomes "frmMain::LoadMyToolBars()".
    // Handlers reported under a differently built name call classTrace::Guarded directly.
    classTrace::Guarded(QStringLiteral("frmMain::") + sProc + QStringLiteral("()"), f);
}

void newLabel(frmMain& w, int16_t)
{
    if (classBoss* b = w.Controller())
        b->FileNewInquireAboutWizard();
    else
        frmMain::NotAvailableYet(QStringLiteral("label documents"));
}
void labelWizard(frmMain& w, int16_t)
{
    if (classBoss* b = w.Controller())
        LabelWizardCommands::LabelWizardTool(*b);
    else
        frmMain::NotAvailableYet(QStringLiteral("the label wizard"));
}
void openFile(frmMain& w, int16_t)
{
    // Edit mode is tested before the controller, so while it is on the user gets the editing
    // message and FileOpen is not reached.
    if (g_bEditMode)
        Globals1::fnbMsgEditingMode();
    else if (classBoss* b = w.Controller())
        b->FileOpen(QString(), true);
    else
        frmMain::NotAvailableYet(QStringLiteral("opening label documents"));
}
void help(frmMain& w, int16_t) { w.mnuHelp_Click(0); }
void zoomIn(frmMain& w, int16_t) { w.ZoomStep(true); }
void zoomOut(frmMain& w, int16_t) { w.ZoomStep(false); }
}

// Row order is the order on each toolbar. sName is the key for m_tools, for the dispatchers and
// for FormatKey's table, so a new spelling has to be carried to each of them, including the double
// blank in "Left Justify  (Ctrl+L)". Apart from separators the names must be unique, because the
// map keeps one action per name and rowOf stops at the first match. Rows with neither a command
// nor a function are handled by toolbar: Font rows act on the objects, Object rows set the toolbox
// state.
const QList<frmMain::ToolEntry>& frmMain::ToolTable()
{
    // Built at the first call and kept until the program ends, so the pointers rowOf gives out
    // stay valid.
    static const QList<ToolEntry> t = {
        {"Lock Label", kFile, 'B', 501, "ID_TbBtnTip_Lock", "Lock Label", nullptr, "mnuEditLock", nullptr},
        {"separator", kFile, '|', 0, nullptr, nullptr, nullptr, nullptr, nullptr},
        {"Label Wizard", kFile, 'B', 546, "ID_TbBtnTip_Wizard", "Label Wizard", nullptr, nullptr, labelWizard},
        {"New", kFile, 'B', 502, "ID_TbBtnTip_New", "New", nullptr, nullptr, newLabel},
        {"Open File (Ctrl+O)", kFile, 'B', 503, "ID_TbBtnTip_Open", "Open File (Ctrl+O)", nullptr, nullptr, openFile},
        {"File Save", kFile, 'B', 504, "ID_TbBtnTip_Save", "File Save", nullptr, "mnuFileSave", nullptr},
        {"separator", kFile, '|', 0, nullptr, nullptr, nullptr, nullptr, nullptr},
        {"Print (Ctrl+P)", kFile, 'B', 505, "ID_TbBtnTip_Print", "Print (Ctrl+P)", nullptr, "mnuFilePrint", nullptr},
        {"Print Preview", kFile, 'B', 506, "ID_TbBtnTip_Preview", "Print Preview", nullptr, "mnuFilePrintPreview", nullptr},
        {"PageSetup (F8)", kFile, 'B', 507, "ID_TbBtnTip_PageSet", "Page Setup (F8)", nullptr, "mnuFilePageSetup", nullptr},
        {"separator", kFile, '|', 0, nullptr, nullptr, nullptr, nullptr, nullptr},
        {"Cut (Ctrl+X)", kFile, 'B', 508, "ID_TbBtnTip_Cut", "Cut (Ctrl+X)", nullptr, "mnuEditCut", nullptr},
        {"Copy (Ctrl+C)", kFile, 'B', 509, "ID_TbBtnTip_Copy", "Copy (Ctrl+C)", nullptr, "mnuEditCopy", nullptr},
        {"Paste (Ctrl+V)", kFile, 'B', 510, "ID_TbBtnTip_Paste", "Paste (Ctrl+V)", nullptr, "mnuEditPaste", nullptr},
        {"Undo (Ctrl+Z)", kFile, 'B', 511, "ID_TbBtnTip_Undo", "Undo (Ctrl+Z)", nullptr, "mnuEditUndo", nullptr},
        {"Redo (Ctrl+Y)", kFile, 'B', 512, "ID_TbBtnTip_Redo", "Redo (Ctrl+Y)", nullptr, "mnuEditRedo", nullptr},
        {"separator", kFile, '|', 0, nullptr, nullptr, nullptr, nullptr, nullptr},
        {"Help", kFile, 'B', 515, "ID_TbBtnTip_Help", "Help", nullptr, nullptr, help},
        {"Zoom In", kFile, 'B', 513, "ID_TbBtnTip_ZoomIn", "Zoom In", nullptr, nullptr, zoomIn},
        {"Zoom Out", kFile, 'B', 514, "ID_TbBtnTip_ZoomOut", "Zoom Out", nullptr, nullptr, zoomOut},
        {"ZoomTool", kFile, 'C', 0, nullptr, "", nullptr, nullptr, nullptr},
        {"Bring to Front (Ctrl+J)", kEdit, 'B', 516, "ID_TbBtnTip_Front", "Bring to Front (Ctrl+J)", nullptr, "mnuEditFront", nullptr},
        {"Send to Back (Ctrl+K)", kEdit, 'B', 517, "ID_TbBtnTip_Back", "Send to Back (Ctrl+K)", nullptr, "mnuEditBack", nullptr},
        {"separator", kEdit, '|', 0, nullptr, nullptr, nullptr, nullptr, nullptr},
        {"Align Top", kEdit, 'B', 518, "ID_TbBtnTip_AlignT", "Align Top", nullptr, "mnuAlign(0)", nullptr},
        {"Align Bottom", kEdit, 'B', 519, "ID_TbBtnTip_AlignB", "Align Bottom", nullptr, "mnuAlign(1)", nullptr},
        {"Align Left", kEdit, 'B', 520, "ID_TbBtnTip_AlignL", "Align Left", nullptr, "mnuAlign(2)", nullptr},
        {"Align Right", kEdit, 'B', 521, "ID_TbBtnTip_AlignR", "Align Right", nullptr, "mnuAlign(3)", nullptr},
        {"separator", kEdit, '|', 0, nullptr, nullptr, nullptr, nullptr, nullptr},
        {"Center Horizontally", kEdit, 'B', 522, "ID_TbBtnTip_CenterH", "Center Horizontally", nullptr, "mnuCenterAtom(0)", nullptr},
        {"Center Vertically", kEdit, 'B', 523, "ID_TbBtnTip_CenterV", "Center Vertically", nullptr, "mnuCenterAtom(1)", nullptr},
        {"Center Both", kEdit, 'B', 524, "ID_TbBtnTip_CenterB", "Center Both", nullptr, "mnuCenterAtom(2)", nullptr},
        {"separator", kEdit, '|', 0, nullptr, nullptr, nullptr, nullptr, nullptr},
        {"Space Across", kEdit, 'B', 525, "ID_TbBtnTip_SpaceA", "Space Across", nullptr, "mnuSpaceAtom(0)", nullptr},
        {"Space Down", kEdit, 'B', 526, "ID_TbBtnTip_SpaceD", "Space Down", nullptr, "mnuSpaceAtom(1)", nullptr},
        {"separator", kEdit, '|', 0, nullptr, nullptr, nullptr, nullptr, nullptr},
        {"Rotate Clockwise", kEdit, 'B', 527, "ID_TbBtnTip_RotateCK", "Rotate Clockwise", nullptr, nullptr,
         [](frmMain& w, int16_t) {
             // Rotation names no document command row; the direction is passed as the same text as
             // the tool's identifier. Without an active document window the click does nothing.
             if (frmChild* c = w.ActiveChild())
                 c->fnRotateAtoms(QStringLiteral("Rotate Clockwise"));
         }},
        {"Rotate Counter-clockwise", kEdit, 'B', 528, "ID_TbBtnTip_RotateCC", "Rotate Counter-clockwise", nullptr, nullptr,
         [](frmMain& w, int16_t) {
             if (frmChild* c = w.ActiveChild())
                 c->fnRotateAtoms(QStringLiteral("Rotate Counter-clockwise"));
         }},
        {"DevezorTool", kFont, 'C', 0, nullptr, "", nullptr, nullptr, nullptr},
        {"FontTool", kFont, 'C', 0, nullptr, "", nullptr, nullptr, nullptr},
        {"FontSizeTool", kFont, 'C', 0, nullptr, "", nullptr, nullptr, nullptr},
        {"ktbBtnFontBold", kFont, 'S', 538, "ID_TbBtnTip_Bold", "Bold (Ctrl+B)", nullptr, nullptr, nullptr},
        {"ktbBtnFontItalic", kFont, 'S', 539, "ID_TbBtnTip_Italic", "Italic (Ctrl+I)", nullptr, nullptr, nullptr},
        {"ktbBtnFontUnderline", kFont, 'S', 540, "ID_TbBtnTip_Underline", "Underline (Ctrl+U)", nullptr, nullptr, nullptr},
        {"Left Justify  (Ctrl+L)", kFont, 'S', 541, "ID_TbBtnTip_LeftJust", "Left Justify (Ctrl+L)", nullptr, nullptr, nullptr},
        {"Center Justify  (Ctrl+E)", kFont, 'S', 542, "ID_TbBtnTip_CenterJust", "Center Justify (Ctrl+E)", nullptr, nullptr, nullptr},
        {"Right Justify  (Ctrl+R)", kFont, 'S', 543, "ID_TbBtnTip_RightJust", "Right Justify (Ctrl+R)", nullptr, nullptr, nullptr},
        {"Color", kFont, 'B', 544, "ID_TbBtnTip_Color", "Color", nullptr, nullptr, nullptr},
        {"Draw Width", kFont, 'B', 545, "ID_TbBtnTip_LnDrawWidth", "Draw Width", nullptr, nullptr, nullptr},
        {"Select", kObject, 'S', 529, "ID_TbBtnTip_Select", "Select", "tbxGroup", nullptr, nullptr},
        {"Insert Text", kObject, 'S', 530, "ID_TbBtnTip_InsertText", "Insert Text", "tbxGroup", nullptr, nullptr},
        {"Insert Devezor", kObject, 'S', 531, "ID_TbBtnTip_InsertBC", "Insert Devezor", "tbxGroup", nullptr, nullptr},
        {"Insert Line", kObject, 'S', 532, "ID_TbBtnTip_InsertLine", "Insert Line", "tbxGroup", nullptr, nullptr},
        {"Insert Rectangle", kObject, 'S', 533, "ID_TbBtnTip_InsertRectangle", "Insert Rectangle", "tbxGroup", nullptr, nullptr},
        {"Insert Ellipse", kObject, 'S', 534, "ID_TbBtnTip_InsertEllipse", "Insert Ellipse", "tbxGroup", nullptr, nullptr},
        {"Insert Picture", kObject, 'S', 535, "ID_TbBtnTip_InsertPicture", "Insert Picture", "tbxGroup", nullptr, nullptr},
        {"separator", kObject, '|', 0, nullptr, nullptr, nullptr, nullptr, nullptr},
        {"Object Properties... (F4)", kObject, 'B', 536, "ID_TbBtnTip_ObjProp", "Object Properties...(F4)", nullptr,
         "mnuObjectProperties", nullptr},
        {"Object Source... (F6)", kObject, 'B', 537, "ID_TbBtnTip_ObjValDef", "Object Source...(F6)", nullptr, nullptr,
         [](frmMain&, int16_t) { mod_ObjectSource::ShowObjectSourceDlgForSelection(1); }},
    };
    return t;
}

namespace {
// A combo box tool: it tells the window before its list drops down, and hands Enter, Tab and the
// loss of the focus to the window. The active document window's own keys (Ctrl+F4 closes it)
// work from the box as well, unless the box uses the key itself.
class ToolComboBox : public QComboBox {
public:
    // The name decides which special treatment a box gets: "FontTool" has its list filled before
    // it opens, "FontSizeTool" and "ZoomTool" apply typed text on Enter and on leaving. The
    // symbology box gets only the document keys and the focus rule.
    ToolComboBox(frmMain* w, const QString& sName) : QComboBox(w), m_w(w), m_sName(sName) {}
    void showPopup() override
    {
        // The font box may hold just the one name it shows. Its list has to be filled before the
        // base class opens the popup, or the user would see that single entry.
        if (m_sName == QLatin1String("FontTool"))
            // This handler's reports name it without parentheses.
            classTrace::Guarded(QStringLiteral("frmMain::cboFontName_DropDown"), [this] { m_w->cboFontName_DropDown(); });
        QComboBox::showPopup();
    }

protected:
    void keyPressEvent(QKeyEvent* e) override
    {
        // The exchange empties m_documentKey before anything runs, so one accepted override starts
        // at most one command. The command is looked up again because it may have been disabled,
        // or another document window activated, since the override. If the two lookups differ, the
        // key goes on to the box as usual.
        if (QPointer<QAction> a = std::exchange(m_documentKey, nullptr); a && a == documentCommand(e)) {
            a->trigger();
            return;
        }
        const bool enter = e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter;
        if (m_sName == QLatin1String("FontSizeTool") && enter) {
            guarded(QStringLiteral("cboFontSize_KeyPress"), [this] { m_w->cboFontSize_KeyPress(13); });
            return;
        }
        // Enter applies a typed zoom as leaving the box does.
        if (m_sName == QLatin1String("ZoomTool") && enter) {
            // The focus stays in the box after Enter. When it leaves later with the zoom in force
            // still shown, lc_cboZoom_LostFocus finds the number equal to nPrevZoom and does
            // nothing.
            classTrace::Guarded(QStringLiteral("lc_cboZoom_LostFocus()"), [this] { m_w->lc_cboZoom_LostFocus(); });
            return;
        }
        QComboBox::keyPressEvent(e);
    }
    bool event(QEvent* e) override
    {
        // Qt offers the document window's keys only while the focus is inside that window: a key
        // the box leaves alone is taken here and run in keyPressEvent.
        if (e->type() == QEvent::ShortcutOverride) {
            // Qt sends ShortcutOverride ahead of the key press it belongs to, so a command
            // remembered from an earlier key is dropped here first. The base class is then asked
            // before the document, which leaves the box the editing keys it claims for itself.
            m_documentKey = nullptr;
            const bool bDone = QComboBox::event(e);
            if (!e->isAccepted())
                if (QAction* a = documentCommand(static_cast<QKeyEvent*>(e))) {
                    m_documentKey = a;
                    // Accepting the override makes Qt deliver the key as an ordinary key press
                    // instead of matching it against shortcuts; that key press then runs the
                    // remembered command.
                    e->accept();
                    return true;
                }
            return bDone;
        }
        // Tab is caught here because QWidget::event turns it into a focus change before
        // keyPressEvent would see it. The event still goes on to the base class, so the size is
        // applied first and the focus moves afterwards.
        if (e->type() == QEvent::KeyPress && m_sName == QLatin1String("FontSizeTool") &&
            static_cast<QKeyEvent*>(e)->key() == Qt::Key_Tab)
            guarded(QStringLiteral("cboFontSize_KeyPress"), [this] { m_w->cboFontSize_KeyPress(9); });
        return QComboBox::event(e);
    }
    void focusOutEvent(QFocusEvent* e) override
    {
        // The run-time cast below gives null once frmMain's own destructor has finished, since the
        // object then reports only its base class. That keeps the handlers from running on a
        // window whose members are gone.
        QComboBox::focusOutEvent(e);
        // The list of the box itself taking the focus is no loss; nor is a main window that is
        // being destroyed (its own part is gone already).
        if (e->reason() == Qt::PopupFocusReason || !qobject_cast<frmMain*>(static_cast<QObject*>(m_w)))
            return;
        if (m_sName == QLatin1String("FontSizeTool"))
            guarded(QStringLiteral("cboFontSize_LostFocus"), [this] { m_w->cboFontSize_LostFocus(); });
        else if (m_sName == QLatin1String("ZoomTool"))
            classTrace::Guarded(QStringLiteral("lc_cboZoom_LostFocus()"), [this] { m_w->lc_cboZoom_LostFocus(); });
    }
    // The focus leaves the box (Tab, or the box switched off while it has the focus, as the
    // toolbox's tools do): it goes back to the document the user works in, never along the focus
    // chain into another document window, which would come to the front and take the next insert.
    bool focusNextPrevChild(bool next) override
    {
        // True tells Qt that the focus has been dealt with. The direction is ignored, so Shift+Tab
        // goes to the document as well; the normal focus chain is used only when no document
        // window is active.
        if (frmChild* c = m_w->ActiveChild()) {
            c->setFocus(Qt::OtherFocusReason);
            return true;
        }
        return QComboBox::focusNextPrevChild(next);
    }

private:
    // The active document window's enabled command for this key, if any: one window only, so a
    // key never runs the command of another label.
    QAction* documentCommand(const QKeyEvent* k) const
    {
        frmChild* c = m_w->ActiveChild();
        if (!c || k->key() == 0 || k->key() == Qt::Key_unknown)
            return nullptr;
        // The sequence includes the modifiers, so F4 alone does not match a shortcut of Ctrl+F4.
        const QKeySequence key(k->keyCombination());
        // The context is refreshed at most once per lookup, and only after some shortcut has
        // matched, so a key that belongs to no command costs no refresh. A disabled match does not
        // end the search, as a later action may carry the same shortcut.
        bool bRefreshed = false;
        for (QAction* a : c->actions()) {
            if (!a->shortcuts().contains(key))
                continue;
            // The command as its menu would offer it now; the boxes keep what is typed in them.
            if (!bRefreshed) {
                modVeltraneCommon2::Context().Refresh(3, nullptr, c);
                bRefreshed = true;
            }
            if (a->isEnabled())
                return a;
        }
        return nullptr;
    }

    frmMain* m_w;
    QString m_sName;
    // Set by the override event and taken by the next key press. It is a QPointer because the
    // action may be destroyed between the two.
    QPointer<QAction> m_documentKey;
};
}

QToolBar* frmMain::Band(const QString& sName) const
{
    // Toolbars are numbered from 1 up to and including Count, and the top control is searched
    // first. The window title changes with the catalogue while the objectName is fixed, so calls
    // in the program are best made with the objectName.
    for (ToolbarControl* c : {const_cast<ToolbarControl*>(&SSTopToolControl), const_cast<ToolbarControl*>(&SSLeftToolControl)})
        for (int i = 1; i <= c->Count(); ++i)
            if (QToolBar* tb = c->Toolbars(i); tb->objectName() == sName || tb->windowTitle() == sName)
                return tb;
    return nullptr;
}

QList<QAction*> frmMain::ToolsOf(const QString& sBarName) const
{
    // An unknown toolbar gives an empty list, so loops over the result simply do nothing. The list
    // also holds separators and the actions that wrap combo boxes, which callers have to sort out
    // themselves.
    QToolBar* tb = Band(sBarName);
    return tb ? tb->actions() : QList<QAction*>{};
}

void frmMain::buildTools()
{
    // One group serves the rows that have an sGroup. It is created at the first such row and takes
    // that row's group name, so a second group name in the table would still join this one.
    QActionGroup* toolbox = nullptr;
    for (const ToolEntry& t : ToolTable()) {
        // A row whose toolbar does not exist is left out, and Tool then returns null for its
        // identifier.
        QToolBar* tb = Band(QString::fromLatin1(t.sBar));
        if (!tb)
            continue;
        const QString name = QString::fromLatin1(t.sName);
        if (t.cKind == '|') {
            tb->addSeparator()->setObjectName(name);
            continue;
        }
        if (t.cKind == 'C') {
            auto* combo = new ToolComboBox(this, name);
            combo->setObjectName(name);
            // Without this, Enter in an editable box would add the typed text to its list.
            combo->setInsertPolicy(QComboBox::NoInsert);
            if (name == QLatin1String("ZoomTool") || name == QLatin1String("FontSizeTool"))
                CommonForm::SetTypedEntry(combo);
            combo->setMinimumContentsLength(name == QLatin1String("FontTool")      ? 16
                                            : name == QLatin1String("DevezorTool") ? 14
                                                                                   : 4);
            // The width follows the minimum length set above and not the longest entry, so a long
            // font name does not widen the toolbar.
            combo->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
            // Tab does not stop at the boxes. A click gives them the focus, and so does FormatKey
            // through setFocus.
            combo->setFocusPolicy(Qt::ClickFocus);
            // The wrapping action owns the combo box and gives it a place in the toolbar's action
            // list. Both are stored: m_tools holds the wrapper, m_combos the box itself.
            auto* wa = new QWidgetAction(tb);
            wa->setDefaultWidget(combo);
            wa->setObjectName(name);
            tb->addAction(wa);
            m_tools.insert(name, wa);
            m_combos.insert(name, combo);
            // activated is sent for a choice by the user and not when code changes the index, so
            // filling a list or selecting an entry from the program applies nothing.
            connect(combo, &QComboBox::activated, this, [this, name](int) { applyCombo(name); });
            continue;
        }
        auto* a = new QAction(ToolPictures::Icon(t.nPicture), QString::fromUtf8(t.sTip), tb);
        a->setObjectName(name);
        // A tip with no catalogue text falls back to the table's own. The identifier is not shown:
        // the tool "PageSetup (F8)" has the tip "Page Setup (F8)".
        const QString tip = t.sTipID ? PtText(t.sTipID) : QString();
        a->setToolTip(tip.isEmpty() ? QString::fromUtf8(t.sTip) : tip);
        a->setCheckable(t.cKind == 'S');
        if (t.sGroup) {
            if (!toolbox) {
                toolbox = new QActionGroup(this);
                toolbox->setObjectName(QString::fromLatin1(t.sGroup));
                // This policy lets a click raise the pressed tool and leave none pressed, a state
                // that PutToolboxUp produces too.
                toolbox->setExclusionPolicy(QActionGroup::ExclusionPolicy::ExclusiveOptional);
            }
            toolbox->addAction(a);
        }
        tb->addAction(a);
        m_tools.insert(name, a);
        const bool left = QLatin1String(t.sBar) == QLatin1String(kObject);
        // Qt has already changed a checkable tool's state when triggered arrives, so the
        // dispatchers read the new state. The name is captured by value because the local variable
        // ends with this pass of the loop.
        connect(a, &QAction::triggered, this, [this, name, left] {
            if (left)
                SSLeftToolControl_ToolClick(name);
            else
                SSTopToolControl_ToolClick(name);
        });
    }
    // From here on the tools are looked up by identifier, so these steps must follow the loop that
    // stores them.
    SetLockPicture(false);
    for (const char* n : {"Undo (Ctrl+Z)", "Redo (Ctrl+Y)"})
        Tool(QString::fromLatin1(n))->setEnabled(false);
    InitFormatBarCombos();
    if (QComboBox* zoom = ToolCombo(QStringLiteral("ZoomTool"))) {
        // The zoom box gets one entry for each step of classZoom, written with a percent sign.
        // nPrevZoom is set together with the shown text, so leaving the untouched box compares 100
        // with 100 and applies nothing.
        const classZoom steps;
        for (int16_t i = 0; i < steps.Steps(); ++i)
            zoom->addItem(QString::number(steps.GetStep(i)) + u'%');
        nPrevZoom = 100;
        mdicom_ComboSelectText(zoom, QStringLiteral("100%"));
    }
}

void frmMain::LoadMyToolBars()
{
    // Each part has a guard of its own, so a failure in one picture or list does not keep the rest
    // from being set up.
    guarded(QStringLiteral("LoadMyToolBars"), [this] {
        LoadLocalizedImg(QStringLiteral("img_transbg_toolbar_fontbold.gif"), QStringLiteral("ktbBtnFontBold"), 538);
    });
    guarded(QStringLiteral("LoadMyToolBars"), [this] {
        LoadLocalizedImg(QStringLiteral("img_transbg_toolbar_fontitalics.gif"), QStringLiteral("ktbBtnFontItalic"), 539);
    });
    guarded(QStringLiteral("LoadMyToolBars"), [this] {
        LoadLocalizedImg(QStringLiteral("img_transbg_toolbar_fontunderline.gif"), QStringLiteral("ktbBtnFontUnderline"),
                         540);
    });
    guarded(QStringLiteral("LoadMyToolBars"), [this] {
        // The status panels are found by objectName, and a panel that is not found is skipped.
        const std::pair<const char*, int> panels[] = {{"kPanelPrinter", 362}, {"kPanelLayout", 363}, {"kPanelEDS", 364}};
        for (const auto& [key, pic] : panels)
            if (auto* l = findChild<QLabel*>(QString::fromLatin1(key)))
                l->setPixmap(ToolPictures::Icon(pic).pixmap(QSize(16, 16)));
    });
    guarded(QStringLiteral("LoadMyToolBars"), [this] { SetLockPicture(false); });
    guarded(QStringLiteral("LoadMyToolBars"), [this] {
        for (const char* n : {"Undo (Ctrl+Z)", "Redo (Ctrl+Y)"})
            Tool(QString::fromLatin1(n))->setEnabled(false);
    });
    guarded(QStringLiteral("LoadMyToolBars"), [this] { InitFormatBarCombos(); });
}

bool frmMain::LoadLocalizedImg(const QString& sFileName, const QString& sTool, int16_t nPicture)
{
    // The result tells whether the file gave a picture, even when the tool itself does not exist.
    // A missing file and one that Qt cannot decode are treated alike: both leave a null image,
    // which is logged, shown to the user and replaced by the built-in picture nPicture.
    QAction* a = Tool(sTool);
    const QString path = Globals2::GetResourceFolder() + sFileName;
    const QImage img = QFileInfo(path).isFile() ? QImage(path) : QImage();
    if (!img.isNull()) {
        if (a)
            a->setIcon(QIcon(QPixmap::fromImage(img)));
        return true;
    }
    classTrace::Current().Log(QStringLiteral("frmMain::LoadLocalizedImg() failed to find expected file: '") + path + u'\'');
    DialogService::Current().MsgBox(PtText("ID_ERROR_FINDING_IMAGE_FILE") + QStringLiteral(" (") + path + u')', Vb::vbCritical,
                                    AppInfo::ProgramTitle());
    if (a)
        a->setIcon(ToolPictures::Icon(nPicture));
    return false;
}

void frmMain::InitFormatBarCombos()
{
    // The font box is left out on purpose of order: its list needs a printer, so
    // cboFontName_DropDown fills it when the box is opened.
    init_FB_cboBCSym();
    init_FB_cboFontSize();
}

void frmMain::SetLockPicture(bool bLocked)
{
    // Picture 501 is also the one in the tool's table row, so a newly built tool already looks
    // unlocked.
    if (QAction* a = Tool(QStringLiteral("Lock Label")))
        a->setIcon(ToolPictures::Icon(bLocked ? 500 : 501));
}

// ---- dispatch ----

namespace {
// Runs the document window's command row (as its menu item does); nothing without one.
void runDocumentCommand(frmMain& w, const char* sRow)
{
    frmChild* c = w.ActiveChild();
    if (!c)
        return;
    int index = -1;
    // Base is asked for the index within a name such as "mnuAlign(2)"; -1 is the value set
    // beforehand. The search below compares the whole name, index included, so "mnuAlign(2)" needs
    // a row of its own in the document window's table. A row without a function is passed over.
    CommandNames::Base(QString::fromLatin1(sRow), &index);
    for (const frmChild::MenuEntry& e : frmChild::MenuTable())
        if (qstrcmp(e.sName, sRow) == 0 && e.run) {
            e.run(*c, static_cast<int16_t>(index));
            return;
        }
}

const frmMain::ToolEntry* rowOf(const QString& sKey)
{
    // Returns null for an unknown key. "separator" occurs many times and would give the first one,
    // so this lookup suits real tools only.
    for (const frmMain::ToolEntry& t : frmMain::ToolTable())
        if (QLatin1String(t.sName) == sKey)
            return &t;
    return nullptr;
}
}

void frmMain::SSTopToolControl_ToolClick(const QString& sKey)
{
    guarded(QStringLiteral("SSTopToolControl_ToolClick"), [this, &sKey] {
        const ToolEntry* row = rowOf(sKey);
        QAction* tool = Tool(sKey);
        // The Formatting tools act on the selected objects.
        if (row && QLatin1String(row->sBar) == QLatin1String(kFont)) {
            // The semaphore is set while the program itself changes the boxes, and a click in that
            // time must not reach the objects.
            if (modVeltraneCommon2::Context().Semaphore())
                return;
            frmChild* c = ActiveChild();
            classAtomCol* bucket = c ? c->BucketLocal() : nullptr;
            // Draw Width is served before the test for the object collection because its function
            // is given the window and not the collection.
            if (sKey == QLatin1String("Draw Width")) {
                modVeltraneCommon::lc_DrawWidthTool(*this);
                return;
            }
            if (!bucket)
                return;
            if (sKey == QLatin1String("Color")) {
                bool bCancelled = false;
                // The chosen colour travels as the last argument, and a cancelled dialog changes
                // nothing. Color is no state button, so the pressed state handed over is false.
                const int32_t colour = Globals2::ShowClrComDlg(0, bCancelled);
                bool bState = false;
                if (!bCancelled)
                    bucket->FontBarBtn_Click(sKey, QString(), bState, colour);
                return;
            }
            // The button has changed already, so isChecked is the wanted state: with Bold up, a
            // click gives true here and turns bold on.
            bool bState = tool && tool->isChecked();
            bucket->FontBarBtn_Click(sKey, QString(), bState, 0);
            return;
        }
        if (row && row->sDocCommand) {
            runDocumentCommand(*this, row->sDocCommand);
            return;
        }
        if (row && row->run) {
            row->run(*this, -1);
            return;
        }
        // The buttons of the File and Edit toolbars all name a command or a function and have
        // returned by now. What is left is a key without a handler, and it is logged only while no
        // document window is active.
        if (!ActiveChild())
            classTrace::Current().LogicErr(QStringLiteral("frmMain::"), QStringLiteral("SSTopToolControl_ToolClick()"),
                                           QStringLiteral("The '") + sKey +
                                               QStringLiteral("' button should be disabled since there are no LAB files open."),
                                           false);
    });
}

void frmMain::SSLeftToolControl_ToolClick(const QString& sKey)
{
    guarded(QStringLiteral("SSLeftToolControl_ToolClick"), [this, &sKey] {
        // A click has already pressed the tool on screen. It is put up again when no document
        // window can take an insert, and also after a tool that runs a command, such as Object
        // Properties, so that no insert tool stays pressed.
        bool putUp = false;
        if (!ActiveChild()) {
            putUp = true;
        } else if (const ToolEntry* row = rowOf(sKey); row && (row->sDocCommand || row->run)) {
            putUp = true;
            if (row->sDocCommand)
                runDocumentCommand(*this, row->sDocCommand);
            else
                row->run(*this, -1);
        } else if (classToolBox* box = ProgramObjects::ToolBox()) {
            // The toolbar is set from the state the toolbox reports afterwards and not from the
            // clicked key, so the two agree even when the toolbox settles on another state.
            box->SetAtomState(Globals1::fnbToolKeyToType(sKey), false, true);
            ShowToolboxState(box->GetAtomState());
        }
        if (putUp)
            PutToolboxUp();
    });
}

void frmMain::PutToolboxUp()
{
    // setChecked does not send triggered, so raising the tools starts no new click.
    for (QAction* a : ToolsOf(QString::fromLatin1(kObject)))
        if (a->isCheckable())
            a->setChecked(false);
}

void frmMain::ShowToolboxState(int16_t nAtomState)
{
    // The position in this array is the atom state, which differs from the order on the toolbar: 1
    // is the line, 5 the text, 7 the picture. State 3 has no tool, and like a state outside 0 to 7
    // it leaves every tool up.
    static const char* const kKeys[] = {"Select", "Insert Line", "Insert Rectangle", nullptr, "Insert Ellipse",
                                        "Insert Text", "Insert Devezor", "Insert Picture"};
    const char* key = nAtomState >= 0 && nAtomState < 8 ? kKeys[nAtomState] : nullptr;
    for (QAction* a : ToolsOf(QString::fromLatin1(kObject)))
        if (a->isCheckable())
            a->setChecked(key && a->objectName() == QLatin1String(key));
}

// ---- enabling helpers ----

void frmMain::mdicom_EnableAlignTools(bool bEnable)
{
    // This covers the whole Edit toolbar: besides aligning also front and back, centring, spacing
    // and rotating.
    for (QAction* a : ToolsOf(QString::fromLatin1(kEdit)))
        if (!a->isSeparator())
            a->setEnabled(bEnable);
}

void frmMain::mdicom_EnableToolboxTools(bool bEnable)
{
    // Object Properties and Object Source sit on the same toolbar and are switched along with the
    // insert tools.
    for (QAction* a : ToolsOf(QString::fromLatin1(kObject)))
        if (!a->isSeparator())
            a->setEnabled(bEnable);
}

void frmMain::mdicom_EnableFontBarTools(bool bEnable)
{
    for (QAction* a : ToolsOf(QString::fromLatin1(kFont))) {
        // Color and Draw Width follow the selection's kinds, not the text objects.
        if (a->objectName() == QLatin1String("Color") || a->objectName() == QLatin1String("Draw Width"))
            continue;
        // A disabled state button is raised as well, so Bold does not stay pressed for a selection
        // that is gone.
        a->setEnabled(bEnable);
        if (!bEnable && a->isCheckable())
            a->setChecked(false);
    }
    // The zoom belongs to the document and not to the selection, so its box is left out here.
    for (QComboBox* c : m_combos)
        if (c->objectName() != QLatin1String("ZoomTool"))
            c->setEnabled(bEnable);
    // No barcode is chosen: the symbology box shows none rather than the last one.
    if (QComboBox* c = ToolCombo(QStringLiteral("DevezorTool")); c && !bEnable) {
        // Removing the blank before inserting it keeps a single one however often this runs. It
        // moves the symbologies down by one position, which does not matter because cboBCSym_Click
        // reads the item's data and not its index.
        const QSignalBlocker quiet(c);
        mdicom_ComboRemoveText(c, kBlank);
        c->insertItem(0, kBlank);
        mdicom_ComboSelectText(c, kBlank);
    }
}

void frmMain::mdicom_ShowEditBar(bool bShow)
{
    if (QToolBar* tb = Band(QString::fromLatin1(kEdit)))
        tb->setVisible(bShow);
}

void frmMain::mdicom_ShowFontBar(bool bShow)
{
    if (QToolBar* tb = Band(QString::fromLatin1(kFont)))
        tb->setVisible(bShow);
}

void frmMain::mdicom_ShowToolBox(bool bShow)
{
    if (QToolBar* tb = Band(QString::fromLatin1(kObject)))
        tb->setVisible(bShow);
}

void frmMain::mdicom_ComboSelectText(QComboBox* combo, const QString& sText)
{
    if (!combo)
        return;
    // A text that is not in the list gives -1, which clears the choice. An editable box then shows
    // the text all the same, so a zoom that lies between two steps can still be displayed.
    const int i = combo->findText(sText, Qt::MatchExactly);
    combo->setCurrentIndex(i);
    if (i < 0 && combo->isEditable())
        combo->setEditText(sText);
}

void frmMain::mdicom_ComboRemoveText(QComboBox* combo, const QString& sText)
{
    if (!combo)
        return;
    const int i = combo->findText(sText, Qt::MatchExactly);
    if (i >= 0)
        combo->removeItem(i);
}

void frmMain::mdicom_ComboSelectFontName(QComboBox* combo, const QString& sName)
{
    if (!combo)
        return;
    // An unlisted font shrinks the list to that one name. The short list is also the sign for
    // cboFontName_DropDown, which reads the printer's fonts again when the box holds no more than
    // one entry.
    if (combo->findText(sName, Qt::MatchExactly) < 0) {
        combo->clear();
        combo->addItem(sName);
    }
    mdicom_ComboSelectText(combo, sName);
}

// ---- the Formatting boxes ----

namespace {
// nSym becomes the item's data and is what the objects receive; sID names the catalogue text
// shown, and sName replaces it when the catalogue has none.
struct SymRow {
    int16_t nSym;
    const char* sID;
    const char* sName;
};
// The rows appear in the box in this order. A symbology is recognised by its number and not by its
// position, so rows can be added or moved freely.
constexpr SymRow kSymbologies[] = {
    {AtomSym::kCodabar, "ID_BCSYM_CODABAR_SHORT", "Codabar"},
    {AtomSym::kCode128, "ID_BCSYM_CODE128_SHORT", "Code128"},
    {AtomSym::kCode128A, "ID_BCSYM_CODE128A_SHORT", "Code 128A"},
    {AtomSym::kCode128B, "ID_BCSYM_CODE128B_SHORT", "Code 128B"},
    {AtomSym::kCode128C, "ID_BCSYM_CODE128C_SHORT", "Code 128C"},
    {AtomSym::kCode39Ext, "ID_BCSYM_CODE39EXT_SHORT", "Code39 Extended"},
    {AtomSym::kCode39, "ID_BCSYM_CODE39STD_SHORT", "Code39 Standard"},
    {AtomSym::kCode93, "ID_BCSYM_CODE93_SHORT", "Code93"},
    {AtomSym::kDataMatrix, "ID_BCSYM_DATAMATRIX_SHORT", "Data Matrix"},
    {AtomSym::kEan8, "ID_BCSYM_EANJAN8_SHORT", "EANJAN 8"},
    {AtomSym::kEan13, "ID_BCSYM_EANJAN13_SHORT", "EANJAN 13"},
    {AtomSym::kIsbn, "ID_BCSYM_ISBN_SHORT", "ISBN"},
    {AtomSym::kI2of5, "ID_BCSYM_I2OF5_SHORT", "I 2 of 5"},
    {AtomSym::kItf14, "ID_BCSYM_ITF14_SHORT", "ITF 14"},
    {AtomSym::kMaxiCode, "ID_BCSYM_MAXICODE_SHORT", "MaxiCode"},
    {AtomSym::kMsi, "ID_BCSYM_MSI_SHORT", "MSI"},
    {AtomSym::kPdf417, "ID_BCSYM_PDF417_SHORT", "PDF417"},
    {AtomSym::kMicroPdf, "ID_BCSYM_MICROPDF_SHORT", "Micro PDF"},
    {AtomSym::kPostnet, "ID_BCSYM_POSTNET_SHORT", "PostNet"},
    {AtomSym::kRss14, "ID_BCSYM_RSS14_SHORT", "RSS 14"},
    {AtomSym::kRssExpanded, "ID_BCSYM_RSSEXPANDED_SHORT", "RSS Expanded"},
    {AtomSym::kRss14Stacked, "ID_BCSYM_RSS14S_SHORT", "RSS 14 Stacked"},
    {AtomSym::kRss14StackedOmni, "ID_BCSYM_RSS14SO_SHORT", "RSS 14 Stacked Omnidirectional"},
    {AtomSym::kRss14Limited, "ID_BCSYM_RSS14L_SHORT", "RSS 14 Limited"},
    {AtomSym::kRss14Truncated, "ID_BCSYM_RSS14T_SHORT", "RSS 14 Truncated"},
    {AtomSym::kUccEan128, "ID_BCSYM_UCCEAN128_SHORT", "UCC/EAN 128"},
    {AtomSym::kUpcA, "ID_BCSYM_UPCA_SHORT", "UPC - A"},
    {AtomSym::kUpcE, "ID_BCSYM_UPCE_SHORT", "UPC - E"},
};
}

void frmMain::init_FB_cboBCSym()
{
    QComboBox* c = ToolCombo(QStringLiteral("DevezorTool"));
    if (!c)
        return;
    // Clearing also removes a blank entry that mdicom_EnableFontBarTools put in.
    c->clear();
    for (const SymRow& r : kSymbologies) {
        const QString t = PtText(r.sID);
        c->addItem(t.isEmpty() ? QString::fromUtf8(r.sName) : t, int(r.nSym));
    }
}

void frmMain::init_FB_cboFontSize()
{
    QComboBox* c = ToolCombo(QStringLiteral("FontSizeTool"));
    if (!c)
        return;
    c->clear();
    // These are only the sizes offered. A typed one is accepted anywhere from 1 to kMaxFontSize.
    for (int n : {8, 9, 10, 11, 12, 14, 16, 18, 20, 22, 24, 26, 28, 36, 48, 72})
        c->addItem(QString::number(n));
}

void frmMain::init_FB_cboFontName()
{
    QComboBox* c = ToolCombo(QStringLiteral("FontTool"));
    // The fonts come from the current document's printer. Without one the box keeps the list it
    // has.
    const classPrinterMDI* printer = CurrentDocument::Printer();
    if (!c || !printer)
        return;
    QCursor kept = cursor();
    setCursor(Qt::WaitCursor);
    const int16_t n = printer->GetFontCount();
    const QString name = printer->sPrinterName();
    // Reading the fonts again is skipped while the printer is the same and the list holds at least
    // two names. A printer with a single font is therefore read each time. GetAFont counts from 1,
    // hence the loop from 1 to n.
    if (name != sFontListPrinter || c->count() < 2) {
        c->clear();
        for (int16_t i = 1; i <= n; ++i)
            c->addItem(printer->GetAFont(QVariant(int(i))));
    }
    sFontListPrinter = name;
    setCursor(kept);
}

void frmMain::cboFontName_DropDown()
{
    QComboBox* c = ToolCombo(QStringLiteral("FontTool"));
    if (!c)
        return;
    // The shown name is kept before the refill, which clears the box.
    const QString shown = c->currentText();
    if (c->count() > 1)
        return;
    init_FB_cboFontName();
    classGUIContext& ctx = modVeltraneCommon2::Context();
    // Selecting the old name again is no choice by the user; with the semaphore set, the box
    // handlers would ignore it. It is released right after, so real choices count again.
    ctx.SetSemaphore(true);
    mdicom_ComboSelectText(c, shown);
    ctx.SetSemaphore(false);
}

namespace {
classAtomCol* currentBucket(const frmMain& w)
{
    frmChild* c = w.ActiveChild();
    return c ? c->BucketLocal() : nullptr;
}
}

void frmMain::cboBCSym_Click()
{
    QComboBox* c = ToolCombo(QStringLiteral("DevezorTool"));
    classAtomCol* bucket = currentBucket(*this);
    if (modVeltraneCommon2::Context().Semaphore() || !c || !bucket || c->currentText() == kBlank)
        return;
    bool bState = false;
    // The symbology goes as a number from the item's data with the text left empty. The font name
    // and size handlers do the reverse: they pass a text and 0.
    bucket->FontBarBtn_Click(QStringLiteral("cboBCSym"), QString(), bState, c->currentData().toInt());
}

void frmMain::cboFontName_Click()
{
    QComboBox* c = ToolCombo(QStringLiteral("FontTool"));
    classAtomCol* bucket = currentBucket(*this);
    if (modVeltraneCommon2::Context().Semaphore() || !c || !bucket || c->currentText() == kBlank)
        return;
    bool bState = false;
    bucket->FontBarBtn_Click(QStringLiteral("cboFontName"), c->currentText(), bState, 0);
}

// Reads " 10.5pt" by skipping the blank, taking "10.5" and rounding the half to the even 10, while
// "11.5" gives 12. A second point ends the number, so "12.5.1" is read as 12.5. "pt" has no digits
// and is refused, and so is "0.5", which rounds to 0. nSize is written only on success, and the
// upper limit keeps the value within int16_t.
bool frmMain::FontSizeOfText(const QString& sText, int16_t& nSize)
{
    // The number at the start of the text (digits with an optional decimal point).
    int i = 0;
    while (i < sText.size() && sText[i] == u' ')
        ++i;
    const int start = i;
    bool point = false;
    while (i < sText.size() && (sText[i].isDigit() || (sText[i] == u'.' && !point))) {
        point = point || sText[i] == u'.';
        ++i;
    }
    const QString digits = sText.mid(start, i - start);
    bool ok = false;
    const double v = digits.toDouble(&ok);
    if (!ok)
        return false;
    const double r = Vb::RoundHalfEven(v);
    if (r < 1 || r > kMaxFontSize)
        return false;
    nSize = static_cast<int16_t>(r);
    return true;
}

void frmMain::cboFontSize_Click()
{
    QComboBox* c = ToolCombo(QStringLiteral("FontSizeTool"));
    classAtomCol* bucket = currentBucket(*this);
    if (modVeltraneCommon2::Context().Semaphore() || !c || !bucket)
        return;
    const QString text = c->currentText();
    if (text == kBlank || text.trimmed().isEmpty())
        return;
    int16_t nSize = 0;
    if (!FontSizeOfText(text, nSize)) {
        // Refused: the box shows the selection's size again.
        modVeltraneCommon2::lc_SetContext(2);
        return;
    }
    // The text is remembered as typed and not as the rounded size, because cboFontSize_LostFocus
    // compares it with the box. "10.5" is applied as 10 but kept as "10.5". A refused text returns
    // before this line and is not remembered.
    m_sLastSizeApplied = text;
    bool bState = false;
    bucket->FontBarBtn_Click(QStringLiteral("cboFontSize"), QString::number(nSize), bState, 0);
}

void frmMain::cboFontSize_KeyPress(int KeyAscii)
{
    // 13 is Enter and 9 is Tab; other keys apply nothing.
    if (KeyAscii == 13 || KeyAscii == 9)
        cboFontSize_Click();
}

void frmMain::cboFontSize_LostFocus()
{
    QComboBox* c = ToolCombo(QStringLiteral("FontSizeTool"));
    // Minimising the window can also take the focus from the box, and that is not treated as
    // leaving it.
    if (isMinimized() || !c)
        return;
    // A size just applied by Enter or Tab is not applied a second time.
    if (c->currentText() == m_sLastSizeApplied)
        return;
    cboFontSize_Click();
}

void frmMain::applyCombo(const QString& sKey)
{
    // The inner guards report a failure under the box's own handler name instead of the common
    // one; ZoomChanged brings its own guard.
    guarded(QStringLiteral("SSTopToolControl_CtlClick"), [this, &sKey] {
        if (sKey == QLatin1String("ZoomTool"))
            ZoomChanged();
        else if (sKey == QLatin1String("DevezorTool"))
            guarded(QStringLiteral("cboBCSym_Click"), [this] { cboBCSym_Click(); });
        else if (sKey == QLatin1String("FontTool"))
            guarded(QStringLiteral("cboFontName_Click"), [this] { cboFontName_Click(); });
        else if (sKey == QLatin1String("FontSizeTool"))
            guarded(QStringLiteral("cboFontSize_Click"), [this] { cboFontSize_Click(); });
    });
}

// ---- the zoom box ----

int16_t frmMain::ZoomOfText(const QString& sText)
{
    // "125%" gives 125. Cutting at four characters keeps the result at 9999 or less, which fits
    // int16_t: "12345" is read as 1234. A text that does not start with a digit gives 0.
    const QString t = sText.left(4);
    int i = 0;
    while (i < t.size() && t[i].isDigit())
        ++i;
    return static_cast<int16_t>(t.left(i).toInt());
}

void frmMain::ShowZoom(int16_t nPct)
{
    if (QComboBox* c = ToolCombo(QStringLiteral("ZoomTool")))
        mdicom_ComboSelectText(c, QString::number(nPct) + u'%');
    // What the box shows is the zoom a typed value is compared with.
    nPrevZoom = nPct;
    // Zoom In is off at the largest step and Zoom Out at the smallest, and both are off without a
    // document window.
    const classZoom steps;
    const bool doc = ActiveChild() != nullptr;
    if (QAction* a = Tool(QStringLiteral("Zoom In")))
        a->setEnabled(doc && nPct < steps.Max());
    if (QAction* a = Tool(QStringLiteral("Zoom Out")))
        a->setEnabled(doc && nPct > steps.Min());
}

void frmMain::ShowActiveZoom()
{
    if (frmChild* c = ActiveChild())
        if (const classZoom* zoom = c->LocalObjects().g_Zoom.get())
            ShowZoom(zoom->ZoomPct());
}

void frmMain::ZoomChanged()
{
    classTrace::Guarded(QStringLiteral("lc_cboZoom_Click()"), [this] {
        frmChild* c = ActiveChild();
        QComboBox* box = ToolCombo(QStringLiteral("ZoomTool"));
        classZoom* zoom = c ? c->LocalObjects().g_Zoom.get() : nullptr;
        if (!zoom || !box)
            return;
        // A choice from the list goes straight to the document, without the range check that typed
        // text gets. nPrevZoom is set last, so a later loss of the focus finds the same number and
        // does not apply it again.
        const int16_t n = ZoomOfText(box->currentText());
        zoom->SetZoomPct(n);
        modVeltraneCommon::lc_fnZoom(*c);
        nPrevZoom = n;
    });
}

int16_t frmMain::lc_ZoomWarningCheck()
{
    QComboBox* box = ToolCombo(QStringLiteral("ZoomTool"));
    // Only a number comes back from here; the caller sets the zoom. A text without a number reads
    // as 0 and is measured against the smallest step like any other value. Without a box the
    // answer is 100.
    int16_t n = box ? ZoomOfText(box->currentText()) : 100;
    const classZoom steps;
    if (n < steps.Min()) {
        DialogService::Current().MsgBox(PtText("ID_BAS_LABCOM_ZOOM_VALUE_TOO_SMALL"), Vb::vbInformation, AppInfo::ProgramTitle());
        n = steps.Min();
    }
    if (n > steps.Max()) {
        DialogService::Current().MsgBox(PtText("ID_BAS_LABCOM_ZOOM_VALUE_TOO_LARGE"), Vb::vbInformation, AppInfo::ProgramTitle());
        n = steps.Max();
    }
    return n;
}

void frmMain::lc_cboZoom_LostFocus()
{
    QComboBox* box = ToolCombo(QStringLiteral("ZoomTool"));
    frmChild* c = ActiveChild();
    classZoom* zoom = c ? c->LocalObjects().g_Zoom.get() : nullptr;
    if (!box || !zoom || isMinimized())
        return;
    const int16_t typed = ZoomOfText(box->currentText());
    if (typed == nPrevZoom)
        return;
    // The box loses the focus to a warning: that loss is no second leaving of the same text.
    nPrevZoom = typed;
    zoom->SetZoomPct(lc_ZoomWarningCheck());
    modVeltraneCommon::lc_fnZoom(*c);
    // The typed number is replaced by the zoom actually in force, which may be a limit instead of
    // what was typed.
    nPrevZoom = zoom->ZoomPct();
}

void frmMain::ZoomStep(bool bIn)
{
    frmChild* c = ActiveChild();
    classZoom* zoom = c ? c->LocalObjects().g_Zoom.get() : nullptr;
    if (!zoom)
        return;
    // classZoom picks the next value. nPrevZoom follows it, so that leaving the zoom box later
    // does not take the step for a newly typed number.
    if (bIn)
        zoom->NextStep();
    else
        zoom->PreviousStep();
    modVeltraneCommon::lc_fnZoom(*c);
    nPrevZoom = zoom->ZoomPct();
}

// ---- keys ----

bool frmMain::FormatKey(int16_t nKeyCode, bool bShift)
{
    struct KeyRow {
        int16_t nKey;
        bool bShift;
        const char* sTool;
    };
    // The codes are those of the capital letters, so 66 is B and 89 is Y. Key and Shift must both
    // match: Ctrl+B finds its row, while Ctrl+Shift+B finds none and returns false.
    static constexpr KeyRow kKeys[] = {
        {66, false, "ktbBtnFontBold"},          {73, false, "ktbBtnFontItalic"},
        {85, false, "ktbBtnFontUnderline"},     {76, false, "Left Justify  (Ctrl+L)"},
        {69, false, "Center Justify  (Ctrl+E)"}, {82, false, "Right Justify  (Ctrl+R)"},
        {80, true, "FontSizeTool"},             {70, true, "FontTool"},
        {89, true, "DevezorTool"},
    };
    for (const KeyRow& k : kKeys) {
        if (k.nKey != nKeyCode || k.bShift != bShift)
            continue;
        const QString name = QString::fromLatin1(k.sTool);
        if (QComboBox* c = ToolCombo(name)) {
            // A disabled or hidden box does not get the focus, yet the key still counts as
            // handled.
            if (c->isEnabled() && c->isVisible())
                c->setFocus(Qt::ShortcutFocusReason);
            return true;
        }
        // The key is a click on the tool: a state button changes its pressed state first.
        QAction* a = Tool(name);
        if (a && a->isEnabled()) {
            // The dispatcher reads the pressed state as the wanted one, so it has to be changed
            // first. setChecked does not send triggered, which is why the dispatcher is called
            // directly and runs once.
            if (a->isCheckable())
                a->setChecked(!a->isChecked());
            SSTopToolControl_ToolClick(name);
        }
        return true;
    }
    return false;
}

void frmMain::BuildMainWindow(bool bRefreshKids)
{
    guarded(QStringLiteral("BuildMainWindow"), [this, bRefreshKids] {
        // The controller's settings come first, because the Plivant step below hides three of the
        // bars that ShowBars may just have shown. The File toolbar and the status bar keep the
        // controller's setting.
        if (const classBoss* boss = ProgramObjects::Boss())
            ShowBars(*boss);
        if (g_bPlivant) {
            mdicom_ShowEditBar(false);
            mdicom_ShowFontBar(false);
            mdicom_ShowToolBox(false);
        }
        if (!bRefreshKids)
            return;
        // A closed document window can still be in the area's list, so IsClosed is asked before
        // the window is laid out again.
        for (QMdiSubWindow* w : MdiArea()->subWindowList())
            if (auto* c = qobject_cast<frmChild*>(w); c && !c->IsClosed())
                c->fnbDoEverything();
    });
}
