/*
 * Builds and runs the main window: an MDI frame with menus, toolbars and a status bar around the
 * document windows. Menu commands run from the rows of MenuTable, through guarded, to the window
 * itself, to a helper module or to the controller that Controller finds. When document windows
 * open, activate, close or go away, RefreshDocumentMenus and SyncMenuBar decide what is enabled
 * and whose menus fill the bar. The constructor installs the window in shared slots, and the
 * destructor takes it out again. Closing runs through closeEvent, where the save question, a
 * document window or an optional guard can refuse.
 */
#include "app/frmMain.h"
#include "app/LabelWizardCommands.h"

#include "app/AppObjects.h"
#include "app/classBoss.h"
#include "app/classGUIContext.h"
#include "core/ui/CommonForm.h"
#include "core/ui/ToolPictures.h"
#include "app/frmChild.h"
#include "app/frmTulBaarz.h"
#include "app/modMayBSave.h"
#include "app/StartMDI.h"
#include "core/AppState.h"
#include "core/ProgramObjects.h"

#include "core/AppInfo.h"
#include "core/COMutils.h"
#include "core/CoreDialogs.h"
#include "core/Globals1.h"
#include "core/Globals2.h"
#include "core/classTrace.h"
#include "app/modVeltraneCommon_menus.h"
#include "app/modVeltraneCommon_support.h"
#include "core/classZoom.h"
#include "core/modVeltraneCommon.h"
#include "design/classDesigner.h"
#include "model/IDesignSurface.h"
#include "platform/DialogService.h"
#include "platform/ScreenMetrics.h"
#include "printers/PrinterObjects.h"
#include "printers/classPBoss.h"
#include "text/classPtResource.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QCloseEvent>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMimeData>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QResizeEvent>
#include <QShortcut>
#include <QKeySequence>
#include <QMdiSubWindow>
#include <QMouseEvent>
#include <QMenuBar>
#include <QProgressBar>
#include <QStatusBar>
#include <QTimer>
#include <cmath>
#include <optional>
#include <utility>

namespace {
// The text resource comes first; the built-in caption stands in when the row has no ID or the
// resource gives an empty text. The mnuHelpEmail row has no ID, so its own caption is used.
QString caption(const frmMain::MenuItem& m)
{
    if (m.sCaptionID) {
        const QString t = g_objPtResource.Text(QString::fromLatin1(m.sCaptionID));
        if (!t.isEmpty())
            return t;
    }
    return QString::fromUtf8(m.sCaption);
}

// The tools' context refresh of the program's documents.
IContextRefresher& contextRefresher()
{
    struct Refresh final : IContextRefresher {
        void RefreshContext(int16_t nContext) override { modVeltraneCommon2::lc_SetContext(nContext); }
    };
    // One object serves the whole program run: the slot is given its address, and the destructor
    // compares against that address to see whether the slot still holds this one.
    static Refresh refresh;
    return refresh;
}

// Runs a handler; no exception leaves it.
void guarded(const char* sProc, const std::function<void()>& f)
{
    classTrace::Guarded(QStringLiteral("frmMain::%1()").arg(QString::fromLatin1(sProc)), f);
}
}

// The order here is the panel numbering: buildStatusBar makes the labels in this order and the
// panel methods count from 1. So kPanelSts is 1, kPanelPrinter 6 and kPanelEDS 7, and moving a key
// moves the texts that are written by number.
const QStringList& frmMain::PanelKeys()
{
    static const QStringList k = {"kPanelSts",   "kPanelMouseXY", "kPanelMouseDelta", "kPanelSpace1",
                                  "kPanelLayout", "kPanelPrinter", "kPanelEDS"};
    return k;
}

namespace {
void notAvailable(const char* sFeature) { frmMain::NotAvailableYet(QString::fromUtf8(sFeature)); }

// The document commands go to the application controller once start-up has given it this window.
template <void (*Run)(classBoss&)>
void document(frmMain& w, int16_t)
{
    // Run is a template argument, so each instance is a plain function with the signature a menu
    // row needs. The controller is looked up at every click, not stored; while there is none, the
    // user gets the not-available message.
    if (classBoss* b = w.Controller())
        Run(*b);
    else
        notAvailable("label documents");
}
void newDocument(classBoss& b) { b.FileNewInquireAboutWizard(); }
void showExamples(classBoss& b) { b.ShowExamples(false); }
void labelWizard(classBoss& b) { LabelWizardCommands::LabelWizardTool(b); }
void closeDocument(classBoss& b) { b.FileClose(nullptr); }
void saveDocument(classBoss& b) { b.FileSave(nullptr, false); }
void saveDocumentAs(classBoss& b) { b.FileSave(nullptr, true); }
void saveAll(classBoss& b) { b.FileSaveAll(); }
void closeAll(classBoss& b) { b.FileCloseAll(); }
void openDocument(classBoss& b)
{
    if (g_bEditMode)
        Globals1::fnbMsgEditingMode();
    else
        b.FileOpen(QString(), true);
}
// File > Run Label Wizard does nothing in the Plivant mode.
void runLabelWizardUnlessPlivant(frmMain& w, int16_t nIndex)
{
    if (!g_bPlivant)
        document<labelWizard>(w, nIndex);
}
void help(frmMain& w, int16_t nIndex) { w.mnuHelp_Click(nIndex); }
// The thermal printer set-up, once start-up has given this window the controller.
void setupThermalPrinters(frmMain& w, int16_t)
{
    classPBoss* p = ProgramObjects::PBoss();
    if (w.Controller() && p)
        p->SetupNWP();
    else
        notAvailable("thermal printer setup");
}
}

// Null until the shared controller exists and names this very window as its main window, so
// callers test the result. A controller that belongs to another window is not returned.
classBoss* frmMain::Controller() const
{
    classBoss* b = ProgramObjects::Boss();
    return b && b->MainWindow() == this ? b : nullptr;
}

// buildMenus reads the rows from top to bottom. A row without a parent makes a top menu, and it
// has to stand above its children, because a child's menu is looked up while the loop runs. An 'o'
// in a top row starts that menu disabled, and a row without a function, such as a separator, gets
// no click connection. The names are also lookup keys: FillRecentMenu needs mnuSepPreMRU and
// mnuSep04, RefreshDocumentMenus the save and window entries.
const QList<frmMain::MenuItem>& frmMain::MenuTable()
{
    // File, View and Tools stay disabled until start-up is complete.
    static const QList<MenuItem> t = {
        {"mnuFile", nullptr, "ID_MENU_FILE", "&File", nullptr, 'o', nullptr},
        {"mnuFileNew", "mnuFile", "ID_MENU_FILE_NEW", "&New", nullptr, ' ',
         document<newDocument>},
        {"mnuOpen", "mnuFile", "ID_MENU_FILE_OPEN", "&Open...", "Ctrl+O", ' ', document<openDocument>},
        {"mnuShowExamples", "mnuFile", "ID_frmMain_mnuShowExamples", "Show &examples...", nullptr, ' ',
         document<showExamples>},
        {"mnuFileRunLabelWizard", "mnuFile", "ID_BAS_LABELWIZARD_RUN_LABEL_WIZARD", "Run Label Wizard", nullptr, ' ',
         runLabelWizardUnlessPlivant},
        {"mnuFileClose", "mnuFile", "ID_MENU_CLOSE", "&Close", nullptr, ' ',
         document<closeDocument>},
        {"mnuSep00", "mnuFile", nullptr, "-", nullptr, ' ', nullptr},
        {"mnuFileSave", "mnuFile", "ID_MENU_SAVE", "&Save", "Ctrl+S", ' ',
         document<saveDocument>},
        {"mnuFileSaveAs", "mnuFile", "ID_frmChild_mnuFileSaveAs", "Save &As...", nullptr, ' ',
         document<saveDocumentAs>},
        {"mnuFileSaveAll", "mnuFile", "ID_frmChild_mnuFileSaveAll", "Save A&ll", nullptr, ' ',
         document<saveAll>},
        {"mnuSepPrePrn", "mnuFile", nullptr, "-", nullptr, ' ', nullptr},
        {"mnuNWPSetup", "mnuFile", "ID_frmMain_mnuNWPSetup", "Setup &Thermal Printers...", nullptr, ' ',
         setupThermalPrinters},
        {"mnuSepPreMRU", "mnuFile", nullptr, "-", nullptr, ' ', nullptr},
        {"mnuSep04", "mnuFile", nullptr, "-", nullptr, ' ', nullptr},
        {"mnuFileExit", "mnuFile", "ID_MENU_EXIT_FILE", "E&xit", nullptr, ' ',
         [](frmMain& w, int16_t) { w.mnuFileExit_Click(); }},
        {"mnuView", nullptr, "ID_MENU_VIEW", "&View", nullptr, 'o', nullptr},
        {"mnuAllToolbars", "mnuView", "ID_frmMain_mnuAllToolbars", "&Toolbars...", nullptr, ' ',
         [](frmMain& w, int16_t) { modMainMDICommon::mdicom_ShowToolbarsDlg(w); }},
        {"mnuTools", nullptr, "ID_frmMain_mnuTools", "&Tools", nullptr, 'o', nullptr},
        {"mnuOptions", "mnuTools", "ID_frmMain_mnuOptions", "&Options...", nullptr, ' ',
         [](frmMain& w, int16_t) { w.mnuOptions_Click(); }},
        {"mnuWindowTop", nullptr, "ID_frmChild_mnuWindowTop", "&Window", nullptr, ' ', nullptr},
        {"mnuWindowTile", "mnuWindowTop", "ID_frmChild_mnuWindowTile", "&Tile", "Ctrl+W", ' ',
         [](frmMain& w, int16_t) { w.MdiArea()->tileSubWindows(); }},
        {"mnuWindowCascade", "mnuWindowTop", "ID_frmChild_mnuWindowCascade", "C&ascade", nullptr, ' ',
         [](frmMain& w, int16_t) { w.MdiArea()->cascadeSubWindows(); }},
        {"mnuWindowCloseAll", "mnuWindowTop", "ID_frmChild_mnuWindowCloseAll", "&Close All", nullptr, ' ',
         document<closeAll>},
        {"mnuHelpTop", nullptr, "ID_MENU_HELP", "&Help", nullptr, ' ', nullptr},
        {"mnuHelp(0)", "mnuHelpTop", "ID_MENU_CONTENTS", "&Contents", nullptr, ' ', help},
        {"mnuHelp(1)", "mnuHelpTop", "ID_MENU_SEARCH_HELP", "&Search for Help On", nullptr, ' ', help},
        {"mnuHelp(2)", "mnuHelpTop", "ID_MENU_HELP_ON_HELP", "&Help on Help", nullptr, ' ', help},
        {"mnuHelp(3)", "mnuHelpTop", "ID_MENU_HELP_INDEX", "&Index", nullptr, ' ', help},
        {"mnuHHSep", "mnuHelpTop", nullptr, "-", nullptr, ' ', nullptr},
        {"mnuHelpWeb", "mnuHelpTop", "ID_frmMain_mnuHelpWeb", "Visit us on the &Web...", nullptr, ' ',
         [](frmMain& w, int16_t) { w.mnuHelpWeb_Click(); }},
        {"mnuHelpEmail", "mnuHelpTop", nullptr, "&Technical Support via Email...", nullptr, ' ',
         [](frmMain& w, int16_t) { modVeltraneCommon::lc_mnuHelpEmail(&w, w.MenuAction(QStringLiteral("mnuHelpEmail"))->text()); }},
        {"mnuHelpSep", "mnuHelpTop", nullptr, "-", nullptr, ' ', nullptr},
        {"mnuHelpAbout", "mnuHelpTop", "ID_MENU_HELPABOUT", "&About...", nullptr, ' ',
         [](frmMain& w, int16_t) { w.mnuHelpAbout_Click(); }},
    };
    return t;
}

namespace {
// Qt's own caption for a maximised document window is put right at once.
class CaptionKeeper : public QObject {
public:
    explicit CaptionKeeper(frmMain* w) : QObject(w), m_w(w) { w->installEventFilter(this); }

protected:
    bool eventFilter(QObject* watched, QEvent* e) override
    {
        if (watched == m_w && e->type() == QEvent::WindowTitleChange)
            m_w->SetMainCaption();
        return false;
    }

private:
    frmMain* m_w;
};

// A click on a status panel (left button, released over the panel).
class PanelClicks : public QObject {
public:
    explicit PanelClicks(frmMain* w) : QObject(w), m_w(w) {}

protected:
    bool eventFilter(QObject* watched, QEvent* e) override
    {
        if (e->type() == QEvent::MouseButtonRelease) {
            auto* m = static_cast<QMouseEvent*>(e);
            auto* panel = qobject_cast<QWidget*>(watched);
            // Qt sends the release to the panel that was pressed, even if the pointer has left it
            // since; the rect test drops such a click. The object name is the panel's key, as set
            // in buildStatusBar.
            if (m->button() == Qt::LeftButton && panel && panel->rect().contains(m->position().toPoint()))
                m_w->pnlSts_PanelClick(watched->objectName());
        }
        return false;
    }

private:
    frmMain* m_w;
};
}

frmMain::frmMain(QWidget* parent)
    : QMainWindow(parent), SSTopToolControl(this, QStringLiteral("SSTopToolControl")),
      SSLeftToolControl(this, QStringLiteral("SSLeftToolControl"))
{
    setObjectName(QStringLiteral("frmMain"));
    setAcceptDrops(true);
    // F1 in the main window and its document windows shows the page on the document window, or
    // the topic of the box that has the focus; a dialog or the properties window, windows of
    // their own, keep their topics.
    auto* help = new QShortcut(QKeySequence(Qt::Key_F1), this);
    help->setContext(Qt::WidgetWithChildrenShortcut);
    connect(help, &QShortcut::activated, this, [] {
        if (const std::optional<int32_t> id = CommonForm::HelpContextOf(QApplication::focusWidget()); id && *id > 0)
            Globals2::ShowHelpDlgID(*id);
        else
            Globals2::ShowHelpDlg(QStringLiteral("design"));
    });
    m_mdi = new QMdiArea(this);
    m_mdi->setObjectName(QStringLiteral("mdiArea"));
    setCentralWidget(m_mdi);
    // The previous document window deactivates before the next one activates.
    connect(m_mdi, &QMdiArea::subWindowActivated, this, [this](QMdiSubWindow* w) {
        // Qt can report the same window again, for example when the frame becomes active once
        // more; without this test the document would be deactivated and activated anew. w is null
        // when no document window is active any more, and then only the previous one is told.
        if (w == m_lastActive)
            return;
        if (auto* prev = qobject_cast<frmChild*>(m_lastActive))
            prev->Form_Deactivate();
        // Recorded before Form_Activate, so a repeated signal for this window during its
        // activation ends at the test above.
        m_lastActive = w;
        if (auto* c = qobject_cast<frmChild*>(w))
            c->Form_Activate();
        RefreshDocumentMenus();
        guarded("Form_Activate", [this] {
            modVeltraneCommon2::lc_SetContext(3);
            ShowActiveZoom();
        });
        SetMainCaption();
    });

    tmrChildUnload = new QTimer(this);
    tmrChildUnload->setObjectName(QStringLiteral("tmrChildUnload"));
    tmrChildUnload->setSingleShot(true);
    tmrChildUnload->setInterval(300);
    connect(tmrChildUnload, &QTimer::timeout, this, &frmMain::tmrChildUnload_Timer);

    txtDDE = new QLineEdit(this);
    txtDDE->setObjectName(QStringLiteral("txtDDE"));
    txtDDE->setText(QLatin1String(kDdeInitialText));
    txtDDE->hide();

    // The designer re-lays out document windows, repaints the rulers and shows the undo items
    // through this window.
    DesignWindows().Install(this);

    // The order matters: FillRecentMenu and RefreshDocumentMenus below look up actions that
    // buildMenus creates, and status texts have nowhere to go until buildStatusBar has made the
    // panels.
    buildMenus();
    buildToolbars();
    buildStatusBar();
    // The tools follow this window's documents from now on.
    classGUIContext::SetMainWindow(this);
    modVeltraneCommon2::Context().ResetStoredState();
    WindowServices::ContextRefresherSlot().Install(&contextRefresher());
    FillRecentMenu({});
    RefreshDocumentMenus();
    resize(9405 / 15, 6180 / 15);
    SetMainCaption();
    new CaptionKeeper(this);
}

frmMain::~frmMain()
{
    // The document windows go first, while this window's members still exist.
    disconnect(m_mdi, nullptr, this, nullptr);
    // Here and below a slot is cleared only when it still holds this window, so one that another
    // window has taken over stays as it is. A slot left pointing here would hand out a destroyed
    // object.
    if (DesignWindows().Installed() == this)
        DesignWindows().Install(nullptr);
    // Closed windows waiting for their deletion are no longer listed but still children.
    for (frmChild* c : findChildren<frmChild*>())
        disconnect(c, nullptr, this, nullptr);
    // Left to the base class, these windows would be deleted after this class's own members. Their
    // signals to this window were cut first, so their end no longer reaches RefreshDocumentMenus
    // or SyncMenuBar. subWindowList returns a copy, which makes deleting inside the loop possible.
    for (QMdiSubWindow* w : m_mdi->subWindowList())
        delete w;
    if (classGUIContext::MainWindow() == this) {
        classGUIContext::SetMainWindow(nullptr);
        if (WindowServices::ContextRefresherSlot().Installed() == &contextRefresher())
            WindowServices::ContextRefresherSlot().Install(nullptr);
    }
    if (WindowServices::StatusBar() == this)
        WindowServices::StatusBarSlot().Install(nullptr);
    if (WindowServices::ProgressWindow() == this)
        WindowServices::ProgressWindowSlot().Install(nullptr);
    if (WindowServices::CurrentDocumentWindow() == this)
        WindowServices::CurrentDocumentWindowSlot().Install(nullptr);
}

void frmMain::buildMenus()
{
    for (const MenuItem& m : MenuTable()) {
        const QString name = QString::fromLatin1(m.sName);
        if (!m.sParent) {
            QMenu* menu = menuBar()->addMenu(caption(m));
            menu->setObjectName(name);
            menu->menuAction()->setObjectName(name);
            m_menus.insert(name, menu);
            // m_ownMenus keeps the table order; SyncMenuBar shows these menus when no open
            // document window supplies its own.
            m_ownMenus << menu;
            m_actions.insert(name, menu->menuAction());
            menu->menuAction()->setEnabled(m.cStart != 'o');
            continue;
        }
        QMenu* parentMenu = m_menus.value(QString::fromLatin1(m.sParent));
        QAction* a = m.IsSeparator() ? parentMenu->addSeparator() : parentMenu->addAction(caption(m));
        a->setObjectName(name);
        if (m.sShortcut)
            a->setShortcut(QKeySequence(QString::fromLatin1(m.sShortcut)));
        m_actions.insert(name, a);
        if (!m.run)
            continue;
        int index = -1;
        // index starts at -1 and goes to the handler; help passes it on, while the other handlers
        // in the table do not use it. proc is captured as a byte array, because guarded takes a
        // bare char pointer that has to be valid at every later click.
        const QByteArray proc = CommandNames::Base(name, &index).toLatin1() + "_Click";
        connect(a, &QAction::triggered, this, [this, run = m.run, index, proc] {
            guarded(proc.constData(), [this, run, index] { run(*this, static_cast<int16_t>(index)); });
        });
    }
}

void frmMain::buildStatusBar()
{
    pbProgress = new QProgressBar(this);
    pbProgress->setObjectName(QStringLiteral("pbProgress"));
    pbProgress->setRange(0, 100);
    pbProgress->hide();
    QStatusBar* sb = statusBar();
    sb->setObjectName(QStringLiteral("pnlSts"));
    sb->addWidget(pbProgress);
    auto* clicks = new PanelClicks(this);
    for (const QString& key : PanelKeys()) {
        auto* l = new QLabel(this);
        l->setObjectName(key);
        // The message panel takes the room the others leave; its text never widens the window.
        if (key == QLatin1String("kPanelSts"))
            l->setSizePolicy(QSizePolicy::Ignored, l->sizePolicy().verticalPolicy());
        sb->addWidget(l, key == QLatin1String("kPanelSts") ? 1 : 0);
        m_panels << l;
        const int pic = key == QLatin1String("kPanelPrinter") ? 362
                        : key == QLatin1String("kPanelLayout") ? 363
                        : key == QLatin1String("kPanelEDS")    ? 364
                                                               : 0;
        // The three panels with a picture are the ones that react to a click, and
        // pnlSts_PanelClick has a branch for each of their keys. One filter object serves them
        // all.
        if (pic) {
            l->setPixmap(ToolPictures::Icon(pic).pixmap(QSize(16, 16)));
            l->installEventFilter(clicks);
            l->setCursor(Qt::PointingHandCursor);
        }
    }
}

void frmMain::pnlSts_PanelClick(const QString& sKey)
{
    if (CurrentDocument::ID() <= 0)
        return;
    frmChild* c = ActiveChild();
    if (!c)
        return;
    guarded("pnlSts_PanelClick", [c, &sKey] {
        if (sKey == QLatin1String("kPanelEDS"))
            c->mnuDataEDS_Click();
        else if (sKey == QLatin1String("kPanelLayout"))
            c->mnuFilePageSetup_Click();
        else if (sKey == QLatin1String("kPanelPrinter"))
            modVeltraneCommon::lc_mnuFilePageSetup_Click(*c, false, true);
    });
}

void frmMain::FillRecentMenu(const QStringList& captions)
{
    QMenu* file = m_menus.value(QStringLiteral("mnuFile"));
    // Deleting an action also takes it out of the menu, so the old entries are gone before the new
    // ones go in.
    qDeleteAll(m_recent);
    m_recent.clear();
    // New entries go in directly above mnuSep04 in list order, which puts them between the two
    // separators. The index i is both the number in the object name and the argument of the
    // handler.
    QAction* before = m_actions.value(QStringLiteral("mnuSep04"));
    for (int i = 0; i < captions.size(); ++i) {
        auto* a = new QAction(captions[i], file);
        a->setObjectName(QStringLiteral("mnuFileRecent(%1)").arg(i));
        file->insertAction(before, a);
        connect(a, &QAction::triggered, this, [this, i] {
            if (m_recentHandler)
                guarded("mnuFileRecent_Click", [this, i] { m_recentHandler(i); });
        });
        m_recent << a;
    }
    // With no recent files one of the two separators around the list is hidden, so they do not
    // stand side by side. Open document windows have menus of their own and are given the same
    // captions.
    m_actions.value(QStringLiteral("mnuSepPreMRU"))->setVisible(!captions.isEmpty());
    for (QMdiSubWindow* w : m_mdi->subWindowList())
        if (auto* c = qobject_cast<frmChild*>(w); c && !c->IsClosed())
            c->FillRecentMenu(captions);
}

// The steps depend on their order: the signals are connected before the window is shown, and
// PostLoadInit runs on a window that is already in the MDI area. A null result means that
// PostLoadInit returned false; the zoom box, status text and menus are then not refreshed here.
frmChild* frmMain::NewChildFrm(int16_t nEvent, const QString& sFName, bool bAddToMRUList)
{
    ++g_nLastChildID;
    auto* c = new frmChild;
    connect(c, &frmChild::closedDocument, this, [this] {
        RefreshDocumentMenus();
        StartChildUnloadTimer();
    });
    // closedDocument comes while the window still exists. destroyed comes at its very end, when
    // its menus can no longer serve the bar, so SyncMenuBar chooses again.
    connect(c, &QObject::destroyed, this, [this] { SyncMenuBar(); });
    m_mdi->addSubWindow(c);
    c->showMaximized();
    // The new document takes the focus now: a question that just closed hands the focus back to
    // the main window's focus widget, which would bring the previous document to the front.
    c->setFocus();
    if (!c->PostLoadInit(g_nLastChildID, nEvent, sFName, bAddToMRUList))
        return nullptr;
    // The only document activates as it is shown, before it has a zoom of its own: the box
    // takes its zoom now instead of keeping the one of the document closed before.
    ShowActiveZoom();
    // A new document does not inherit what the status line said about another one (the
    // records a print job printed).
    SetStatusText(modVeltraneCommon::kPanelSts, QString());
    RefreshDocumentMenus();
    return c;
}

// Starting a running timer sets it back to the full 300 ms, so several windows closed in quick
// succession lead to one run after the last of them.
void frmMain::StartChildUnloadTimer() { tmrChildUnload->start(); }

void frmMain::tmrChildUnload_Timer()
{
    tmrChildUnload->stop();
    guarded("tmrChildUnload_Timer", [this] {
        mdicom_EnableFontBarTools(false);
        modVeltraneCommon2::lc_SetContext(2);
        // By now another document may be current; then the two mouse panels and the properties
        // window are left as they are.
        if (CurrentDocument::ID() > 0)
            return;
        // No label is current: the mouse position and drag size of the closed one go too.
        SetStatusText(modVeltraneCommon::kPanelMouseXY, QString());
        SetStatusText(modVeltraneCommon::kPanelMouseDelta, QString());
        if (IPropertiesWindow* prop = WindowServices::PropertiesWindow()) {
            prop->SuperShow(true, false, 1);
            prop->HideWindow();
        }
    });
}

void frmMain::changeEvent(QEvent* e)
{
    QMainWindow::changeEvent(e);
    if (e->type() != QEvent::WindowStateChange)
        return;
    keepGeometry();
    // Minimised, the window takes its tool windows along; restoring does not bring them back.
    if (isMinimized() && !g_bPlivant)
        if (IPropertiesWindow* prop = WindowServices::PropertiesWindow())
            guarded("MDIForm_Resize", [prop] { prop->HideWindow(); });
}

void frmMain::resizeEvent(QResizeEvent* e)
{
    QMainWindow::resizeEvent(e);
    keepGeometry();
    wrapCutToolbarsSoon();
}

void frmMain::keepGeometry()
{
    // Once loaded, the controller keeps the normal place and size of every resize, and whether
    // the window is maximised: a window maximised at the end gives back the size last given.
    if (!g_bMainLoaded)
        return;
    if (classBoss* b = Controller())
        guarded("MDIForm_Resize", [this, b] { SaveMainGeometry(*b); });
}

void frmMain::wrapCutToolbarsSoon()
{
    // exchange sets the flag and returns its former value: if a pass is already queued nothing
    // more is added, so a burst of resizes gives one pass.
    if (std::exchange(m_bWrapPending, true))
        return;
    QTimer::singleShot(0, this, [this] {
        // The flag is cleared first so that the pass can queue its successor; otherwise the call
        // below would return at once. With two cut toolbars there are three passes: two that wrap
        // one each and a last one that finds nothing.
        m_bWrapPending = false;
        guarded("wrapCutToolbars", [this] {
            // One toolbar a pass: the rows are laid out again before the next is looked at.
            if (SSTopToolControl.WrapCutToolbars())
                wrapCutToolbarsSoon();
        });
    });
}

void frmMain::RefreshDocumentMenus()
{
    // A window counts only while it is not closed. With two windows of which one is closed, any is
    // true; once both are closed the seven commands go grey, and the shortcuts Ctrl+S and Ctrl+W
    // stop working with them.
    bool any = false;
    for (QMdiSubWindow* w : m_mdi->subWindowList())
        if (auto* c = qobject_cast<frmChild*>(w); c && !c->IsClosed())
            any = true;
    for (const char* n : {"mnuFileClose", "mnuFileSave", "mnuFileSaveAs", "mnuFileSaveAll", "mnuWindowTile",
                          "mnuWindowCascade", "mnuWindowCloseAll"})
        if (QAction* a = m_actions.value(QString::fromLatin1(n)))
            a->setEnabled(any);
    SyncMenuBar();
}

void frmMain::SyncMenuBar()
{
    // activeSubWindow can be null while the frame has lost the activation. currentSubWindow can
    // still name the document then, so its menus stay in the bar instead of giving way to the
    // frame's own.
    auto* c = qobject_cast<frmChild*>(m_mdi->activeSubWindow());
    if (!c)
        c = qobject_cast<frmChild*>(m_mdi->currentSubWindow());
    const QList<QMenu*> menus = c && !c->IsClosed() ? c->TopMenus() : m_ownMenus;
    QList<QAction*> wanted;
    for (QMenu* m : menus)
        wanted << m->menuAction();
    QMenuBar* bar = menuBar();
    if (bar->actions() == wanted)
        return;
    // The menus stay with their windows: clearing the bar deletes none of them.
    bar->clear();
    bar->addActions(wanted);
}

void frmMain::NotAvailableYet(const QString& sFeature) { Globals1::fnbMsgNotAvailableYet(sFeature); }

void frmMain::EnableMainMenus()
{
    for (const char* n : {"mnuFile", "mnuView", "mnuTools", "mnuHelpTop"})
        if (QAction* a = m_actions.value(QString::fromLatin1(n)))
            a->setEnabled(true);
}

void frmMain::SetMainCaption()
{
    // The program's title, and the active document's name while it fills the window; Qt's own
    // caption for a maximised document would keep the names of earlier ones.
    QString title = AppInfo::ProgramTitle() + u' ';
    if (frmChild* c = ActiveChild(); c && c->isMaximized() && !c->windowTitle().isEmpty())
        title = AppInfo::ProgramTitle() + QStringLiteral(" - [") + c->windowTitle() + u']';
    // Setting the title raises another title change, which CaptionKeeper answers by calling this
    // method again. On that second call the text already matches and the chain stops.
    if (windowTitle() != title)
        setWindowTitle(title);
}



// close sends a close event, so Exit goes through the same questions in closeEvent as the window's
// close button and can be refused.
void frmMain::mnuFileExit_Click() { close(); }

void frmMain::mnuOptions_Click() { CoreWindows::ShowOptions(); }

void frmMain::mnuHelpAbout_Click() { modVeltraneCommon::lc_mnuHelpAbout_Click(this); }

void frmMain::mnuHelp_Click(int index) { modVeltraneCommon::lc_mnuHelp_Click(this, int16_t(index)); }

void frmMain::mnuHelpWeb_Click()
{
    modVeltraneCommon::lc_mnuHelpWeb();
}

void frmMain::SetStatusText(int nPanel, const QString& sText)
{
    // Panel numbers count from 1: 1 is the first key of PanelKeys and 7 the last, while 0 or 8 is
    // dropped without a message.
    if (nPanel >= 1 && nPanel <= m_panels.size())
        m_panels[nPanel - 1]->setText(sText);
}

void frmMain::SetPanelToolTip(int nPanel, const QString& sTip)
{
    if (nPanel >= 1 && nPanel <= m_panels.size())
        m_panels[nPanel - 1]->setToolTip(sTip);
}

QString frmMain::PanelToolTip(int nPanel) const
{
    return (nPanel >= 1 && nPanel <= m_panels.size()) ? m_panels[nPanel - 1]->toolTip() : QString();
}

QString frmMain::FitToPanel(int nPanel, const QString& sText) const
{
    if (nPanel < 1 || nPanel > m_panels.size())
        return sText;
    const QLabel* panel = m_panels[nPanel - 1];
    // A panel not shown has no width to fit.
    if (!panel->isVisible())
        return sText;
    // 30 twips are kept free, 2 pixels at 15 twips to a pixel, so a panel 200 pixels wide inside
    // leaves 198 for the text. The width is measured in the panel's own font, the one that draws
    // it.
    const int room = panel->contentsRect().width() - int(std::lround(ScreenMetrics::TwipsToPixelsX(30)));
    return COMutils::FitPathToWidth(sText, room, panel->fontMetrics());
}

QString frmMain::StatusText(int nPanel) const
{
    return (nPanel >= 1 && nPanel <= m_panels.size()) ? m_panels[nPanel - 1]->text() : QString();
}

void frmMain::ShowProgress(const QString& sCaption)
{
    pbProgress->setValue(0);
    pbProgress->setFormat(sCaption.isEmpty() ? QStringLiteral("%p%") : sCaption + QStringLiteral(" %p%"));
    pbProgress->show();
}

void frmMain::SetProgress(int nPercent, const QString& sText)
{
    // QProgressBar ignores a value outside its range, so 101 passed on unchanged would leave the
    // bar where it was; clamped, it shows 100. An empty text keeps what the message panel already
    // says.
    pbProgress->setValue(qBound(0, nPercent, 100));
    if (!sText.isEmpty())
        SetStatusText(1, sText);
}

void frmMain::HideProgress() { pbProgress->hide(); }

int16_t frmMain::ActiveDocumentID() const
{
    auto* w = qobject_cast<frmChild*>(m_mdi->activeSubWindow());
    return w ? w->GetInternalID() : 0;
}

void frmMain::RefreshActiveDocument()
{
    if (frmChild* w = ActiveChild())
        w->Surface()->Refresh();
}

bool frmMain::CloseActiveDocument()
{
    // Nothing to close counts as success; false means that the window refused to close.
    QMdiSubWindow* w = m_mdi->activeSubWindow();
    return !w || w->close();
}

// The common way to the current document: null when no document window is active or the active one
// has already closed. Callers test for null and skip their work.
frmChild* frmMain::ActiveChild() const
{
    auto* w = qobject_cast<frmChild*>(m_mdi->activeSubWindow());
    return w && !w->IsClosed() ? w : nullptr;
}

void frmMain::Relayout(bool bAll, int16_t nDocumentID)
{
    for (QMdiSubWindow* w : m_mdi->subWindowList())
        if (auto* c = qobject_cast<frmChild*>(w); c && !c->IsClosed() && (bAll || c->GetInternalID() == nDocumentID))
            c->fnbDoEverything();
}

bool frmMain::RepaintRulers()
{
    if (frmChild* c = ActiveChild())
        c->RefreshRulers();
    return true;
}

void frmMain::SetUndoMenu(const QString& sUndoCaption, bool bUndoEnabled, const QString& sRedoCaption,
                          bool bRedoEnabled)
{
    modVeltraneCommon::ShowUndoItems(sUndoCaption, bUndoEnabled, sRedoCaption, bRedoEnabled);
}

void frmMain::SetUndoTools(const QString& sUndoTip, bool bUndoEnabled, const QString& sRedoTip, bool bRedoEnabled)
{
    modVeltraneCommon::ShowUndoTools(sUndoTip, bUndoEnabled, sRedoTip, bRedoEnabled);
}

void frmMain::SetToolButton(const QString& sKey, int nState)
{
    // Only state 1 sets the mark; any other value clears it. setChecked emits toggled but not
    // triggered, so a command connected to triggered does not run.
    if (QAction* a = Tool(sKey); a && a->isCheckable())
        a->setChecked(nState == 1);
}

QString frmMain::ErrorLineCaption() const
{
    frmChild* w = ActiveChild();
    return w ? w->ErrorLineCaption() : QString();
}

void frmMain::SetErrorLine(const QString& sCaption, const QString& sToolTip)
{
    if (frmChild* w = ActiveChild())
        w->SetErrorLine(sCaption, sToolTip);
}

void frmMain::SetErrorLineVisible(bool bVisible)
{
    if (frmChild* w = ActiveChild())
        w->SetErrorLineVisible(bVisible);
}

void frmMain::DoResize()
{
    if (frmChild* w = ActiveChild())
        w->DoResize();
}

IDesignSurface* frmMain::ActiveSurface()
{
    frmChild* w = ActiveChild();
    return w ? w->Surface() : nullptr;
}

void frmMain::dragEnterEvent(QDragEnterEvent* e)
{
    // Linux drag sources may offer only Copy: file names are taken whatever the actions.
    if (e->mimeData()->hasUrls())
        e->acceptProposedAction();
}

void frmMain::dropEvent(QDropEvent* e)
{
    // dragEnterEvent lets in URLs of any kind; here only local files are kept. A web address and
    // one file dropped together give a list of one, and a web address alone gives an empty list.
    QStringList files;
    for (const QUrl& u : e->mimeData()->urls())
        if (u.isLocalFile())
            files << u.toLocalFile();
    guarded("Form_OLEDragDrop", [&files] { StartMDI::OpenDroppedFiles(files); });
    e->acceptProposedAction();
}

void frmMain::closeEvent(QCloseEvent* e)
{
    // The save-changes list; the frame goes only when every save it asked for succeeded and
    // every document window closed.
    bool ok = false;
    // ok is still false after a throw, so a save question that fails is logged and keeps the
    // program open.
    try {
        // The save question is asked over a window the user can see. (A minimised frame has no
        // current document, its active window having lost the activation: the open label windows
        // are counted instead.)
        if (isMinimized())
            for (QMdiSubWindow* w : m_mdi->subWindowList())
                if (auto* c = qobject_cast<frmChild*>(w); c && !c->IsClosed()) {
                    showNormal();
                    break;
                }
        ok = modMayBSave::MayBSaveAll(*this, 1, true);
    } catch (...) {
        classTrace::Current().SysError(QStringLiteral("frmMain::Form_QueryUnload()"), TraceErr::FromCurrentException());
    }
    // close stands to the left of && so that it is called for every window, even after a refusal.
    // With three windows of which the second refuses, the third is still asked to close, ok ends
    // false and the frame stays.
    if (ok)
        for (QMdiSubWindow* w : m_mdi->subWindowList())
            ok = w->close() && ok;
    if (!ok) {
        e->ignore();
        return;
    }
    // The guard is optional and has the last word. It runs when the document windows have already
    // been closed, so its refusal keeps the frame but does not bring them back.
    if (m_closeGuard && !m_closeGuard()) {
        e->ignore();
        return;
    }
    e->accept();
}
