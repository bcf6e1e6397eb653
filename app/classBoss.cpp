/*
 * Turns the File commands into document windows and runs the label reads and saves those windows
 * ask for. New and open requests meet in NewChildFrm, which settles the file name, turns away a
 * label that is already open, has the main window build the child window and then refreshes menus
 * and tools. Reads and saves arrive through the static ReadLabelFile and SaveLabelFile, where a
 * DocumentTables object lends the window's table owners to its label for one call. A result of -1
 * means no new document, and nothing can be opened until the main window has been set.
 */
#include "app/classBoss.h"
#include "app/AppObjects.h"
#include "app/classGUIContext.h"
#include "app/classProp.h"
#include "app/LabelWizardCommands.h"
#include "data/classEDS.h"

#include "app/frmChild.h"
#include "app/frmMain.h"
#include "app/ShowExamples.h"
#include "app/modMayBSave.h"
#include "app/modVeltraneCommon_menus.h"
#include "core/AppInfo.h"
#include "core/AppState.h"
#include "core/CmdLineValues.h"
#include "core/Globals1.h"
#include "core/ProgramObjects.h"
#include "core/WindowServices.h"
#include "core/classOSVer.h"
#include "core/classRecent.h"
#include "core/classTrace.h"
#include "core/classUnits.h"
#include "core/classGrid.h"
#include "core/classZoom.h"
#include "model/AtomDrawContext.h"
#include "model/classAtom.h"
#include "model/UnitsTableOwner.h"
#include "model/classAtomCol.h"
#include "model/classLabel.h"
#include "platform/Clock.h"
#include "platform/DialogService.h"
#include "platform/DeviceContext.h"
#include "platform/Folders.h"
#include "platform/ScreenMetrics.h"
#include "platform/Settings.h"
#include "platform/VbError.h"
#include "print/PrintingSetup.h"
#include "print/classLayout.h"
#include "text/PtText.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QPainter>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <optional>

namespace {
// Two values are read under this key: LabelFiles, the folder the Open dialog starts in, and
// LabSaveAsPath, the folder new documents are named in.
const QString kDirectoriesKey = QStringLiteral("SOFTWARE\\PELLUCOR TECHNOLOGIES\\VELTRANE\\DIRECTORIES");

void trace(const QString& s)
{
    if (g_bTraceOn)
        classTrace::Current().Log(QStringLiteral("classBoss::") + s);
}

classRecent* recentList() { return ProgramObjects::Recent(); }

// The snap grid in the label file's table order.
class GridTableOwner : public LabelTableOwner {
public:
    // Keeps a reference only, so the adapter must not outlive the grid it wraps.
    explicit GridTableOwner(classGrid& grid) : m_grid(grid) {}
    void OpenData(jet::Database& db, const LabelIoContext&) override { m_grid.OpenData(db); }
    void SaveData(jet::Database& db, const LabelIoContext&) override { m_grid.SaveData(db); }

private:
    classGrid& m_grid;
};

// A document window's table owners and hooks, bound to its label for one open or save. The
// object list stays bound: the label's changed state includes it.
class DocumentTables {
public:
    // A window without a label leaves all pointers null; label() then returns null, marks()
    // reports nothing changed and the destructor does nothing.
    explicit DocumentTables(frmChild& w) : m_label(w.LabelLocal())
    {
        if (!m_label)
            return;
        m_units = w.LocalObjects().g_Units.get();
        m_grid = w.LocalObjects().g_Grid.get();
        LabelTableOwners& owners = m_label->Owners();
        owners.Set(LabelTableSlot::Objects, w.BucketLocal());
        if (m_units) {
            // The label gets the address of an adapter stored inside this object, so the slot is
            // valid only until the destructor clears it.
            m_unitsOwner.emplace(*m_units);
            owners.Set(LabelTableSlot::Units, &*m_unitsOwner);
        }
        if (m_grid) {
            m_gridOwner.emplace(*m_grid);
            owners.Set(LabelTableSlot::Grid, &*m_gridOwner);
        }
        // The page layout and the printer keep their own tables (the layout object is its owner).
        if (auto* layout = w.LocalObjects().g_Layout.get())
            owners.Set(LabelTableSlot::Layout, layout);
        // The label's slot takes a plain pointer, so this object has to keep the printer owner
        // alive while the label may use it.
        m_printerOwner = PrintingSetup::MakePrinterOwner(w.LocalObjects());
        if (m_printerOwner)
            owners.Set(LabelTableSlot::Printer, m_printerOwner.get());
        if (classEDS* eds = w.LocalObjects().g_EDS.get())
            owners.Set(LabelTableSlot::DataSource, eds);
        LabelWindowHooks& hooks = m_label->Hooks();
        // The hooks are not removed by the destructor. They capture nothing and look up the
        // program objects at the moment of the call, so they stay usable after this object is
        // gone.
        hooks.addRecent = [](const QString& f) {
            if (classRecent* recent = recentList())
                recent->Add(f, 0);
        };
        hooks.statusText = [](const QString& s) {
            if (IStatusBar* bar = WindowServices::StatusBar())
                bar->SetStatusText(1, s);
        };
        // The main window's progress bar follows the reading of the file.
        hooks.progress = [](int16_t n) {
            // The lambda has its own copy of n, so the limit of 100 that fnbMainProgress applies
            // through its reference does not reach the reader's counter. With bInc false nothing
            // is counted up either.
            if (classBoss* boss = ProgramObjects::Boss())
                boss->fnbMainProgress(n, false);
        };
        hooks.progressVisible = [](bool bShow) {
            classBoss* boss = ProgramObjects::Boss();
            frmMain* main = boss ? boss->MainWindow() : nullptr;
            if (main && bShow)
                main->ShowProgress(QString());
            else if (main)
                main->HideProgress();
        };
        modVeltraneCommon::lc_InstallPropertiesHooks(*m_label);
        // The label gets the mode as it is now; a later change of g_bEditMode reaches it at the
        // next open or save.
        m_label->bEditingMode = g_bEditMode;
    }
    ~DocumentTables()
    {
        if (!m_label)
            return;
        // The units, grid and printer owners die with this object, so their slots must be emptied
        // here. The body of a destructor runs before the members are destroyed, so the label never
        // holds a pointer to a dead adapter.
        m_label->Owners().Set(LabelTableSlot::Units, nullptr);
        m_label->Owners().Set(LabelTableSlot::Grid, nullptr);
        m_label->Owners().Set(LabelTableSlot::Printer, nullptr);
        m_label->Owners().Set(LabelTableSlot::DataSource, nullptr);
    }
    // A copy would clear the slots when it ends while the first object still relies on them.
    DocumentTables(const DocumentTables&) = delete;
    DocumentTables& operator=(const DocumentTables&) = delete;

    classLabel* label() const { return m_label; }

    // The units and the grid mark themselves saved while they write; a save that then fails
    // as a whole must leave them changed.
    struct Marks {
        bool units = false;
        bool grid = false;
    };
    // Has to be taken before the save starts, because the writers clear the very flags it records.
    Marks marks() const { return {m_units && m_units->IsDirty(), m_grid && m_grid->IsDirty()}; }
    // Only sets flags again and never clears one, so a change made since the marks were taken is
    // kept.
    void restore(const Marks& m)
    {
        if (m.units && m_units)
            m_units->SetDirty(true);
        if (m.grid && m_grid && !m_grid->IsDirty()) {
            const bool show = m_grid->GetShow();
            // With the grid shown, the calls are SetShow(false) and then SetShow(true): the value
            // ends as it began and only the changed mark remains.
            m_grid->SetShow(!show);   // a change marks it; the value goes back at once
            m_grid->SetShow(show);
        }
    }

private:
    classLabel* m_label;
    classUnits* m_units = nullptr;
    classGrid* m_grid = nullptr;
    std::optional<UnitsTableOwner> m_unitsOwner;
    std::optional<GridTableOwner> m_gridOwner;
    std::unique_ptr<LabelTableOwner> m_printerOwner;
};

// The folder of new documents when no Save As folder is known: the user's documents folder
// (the program folder is read-only once installed; the data folder is the program's own).
QString defaultNewFolder() { return Folders::DocumentsFolder(); }
}

classBoss::classBoss() = default;
classBoss::~classBoss() = default;

// Null without a main window, without an active subwindow, or when the active subwindow is not a
// document window; callers must test for it.
frmChild* classBoss::activeChild() const
{
    return m_main ? qobject_cast<frmChild*>(m_main->MdiArea()->activeSubWindow()) : nullptr;
}

int16_t classBoss::FileNewCreateBlank()
{
    trace(QStringLiteral("FileNewCreateBlank() begin"));
    const int16_t id = FileNew_Internal(0);
    trace(QStringLiteral("FileNewCreateBlank() exiting"));
    return id;
}

int16_t classBoss::FileNewCreateWithWizard() { return FileNew_Internal(1); }

int16_t classBoss::FileNewInquireAboutWizard() { return FileNew_Internal(2); }

// The action is 0 for a blank document, 1 for the wizard and 2 to ask first. Cancelling the
// question returns -1 before a name or window has been made.
int16_t classBoss::FileNew_Internal(int16_t nAction)
{
    trace(QStringLiteral("FileNew_Internal() begin"));
    // New documents are refused in editing mode; the user gets a message and the caller -1.
    if (g_bEditMode) {
        Globals1::fnbMsgEditingMode();
        return -1;
    }
    int answer = Vb::vbNo;
    if (nAction == 1) {
        answer = Vb::vbYes;
    } else if (nAction == 2) {
        answer = m_askWizard ? m_askWizard() : Vb::vbNo;
        if (answer == Vb::vbCancel)
            return -1;
    }
    const bool bWizard = answer == Vb::vbYes;
    trace(QStringLiteral("FileNew_Internal() calling NewChildFrm()"));
    const int16_t id = NewChildFrm(0, QString(), bWizard, true);
    // The wizard starts only after the document window exists, and not at all when creation gave
    // -1.
    if (id != -1 && bWizard)
        LabelWizardCommands::RunLabelWizard();
    trace(QStringLiteral("FileNew_Internal() exiting"));
    return id;
}

int16_t classBoss::FileOpen(const QString& sFileName, bool bAddToMRU) { return NewChildFrm(1, sFileName, false, bAddToMRU); }

int16_t classBoss::ShowExamples(bool bWizardMode)
{
    // In front of :: the compiler looks only for namespaces and types, so this ShowExamples is not
    // the method of the same name and the call does not recurse.
    return ShowExamples::ShowExamplesDlg(bWizardMode);
}

// An nEvent of 0 makes a new document under a derived name; the callers here pass 1 to open a
// file. The steps after the window is made run only when it could be made.
int16_t classBoss::NewChildFrm(int16_t nEvent, const QString& sFName, bool bWizard, bool bAddToMRU)
{
    trace(QStringLiteral("NewChildFrm() begin"));
    QString name = sFName;
    if (nEvent == 0) {
        name = DeriveNextNewFileName();
    } else if (name.isEmpty()) {
        // Reached only for an open request without a name; an empty answer means the dialog was
        // cancelled.
        name = PromptForOpenFile();
        if (name.isEmpty())
            return -1;
    }
    // The window that already holds the label has been brought forward by now, but the caller
    // still gets -1, because no new document was made.
    if (fnbFileAlreadyOpen(name))
        return -1;
    if (!m_main)
        return -1;
    trace(QStringLiteral("NewChildFrm() calling newForm.PostLoadInit()"));
    frmChild* c = m_main->NewChildFrm(nEvent, name, bAddToMRU);
    if (!c)
        return -1;
    trace(QStringLiteral("NewChildFrm() newForm.PostLoadInit() success"));
    // A connection given on the command line is every opened document's data source.
    if (!g_sCmdLineODBC.isEmpty())
        if (classEDS* eds = c->LocalObjects().g_EDS.get()) {
            // Set once the window and its objects exist; a document without a data source object
            // is left alone.
            eds->SetsDataSource(g_sCmdLineODBC);
            trace(QStringLiteral("NewChildFrm():: set new ODBC datasource to ") + eds->sDataSource());
        }
    if (classRecent* recent = recentList()) {
        trace(QStringLiteral("NewChildFrm() calling clsRecent.OrderList()"));
        recent->OrderList();
    }
    // The menus and tools for the label window now current.
    trace(QStringLiteral("NewChildFrm() calling lc_SetContext(kSCntex_Butts)"));
    modVeltraneCommon2::lc_SetContext(2);
    if (classProp* prop = ProgramObjects::Prop(); prop && prop->IsVisible()) {
        trace(QStringLiteral("NewChildFrm() calling clsProp.SuperShow()"));
        prop->SuperShow(true, true, 1);
    }
    // Page setup is offered only for a blank document and only with the option on. A wizard
    // document skips it, as its wizard starts when this method has returned.
    if (nEvent == 0 && !bWizard && bShowPageSetup())
        c->mnuFilePageSetup_Click();
    trace(QStringLiteral("NewChildFrm() exiting"));
    return c->GetInternalID();
}

// Looks without touching: no window is activated and no message shown. Unlike fnbFileAlreadyOpen
// it does not match on the bare file name, so a label of the same name in another folder is not
// found.
frmChild* classBoss::FindOpenFile(const QString& sFName) const
{
    if (!m_main)
        return nullptr;
    for (QMdiSubWindow* w : m_main->MdiArea()->subWindowList()) {
        auto* c = qobject_cast<frmChild*>(w);
        // A closed window can still be in the subwindow list, so it has to be passed over.
        if (c && !c->IsClosed() && classLabel::SameLabelFile(c->LabFN(), sFName))
            return c;
    }
    return nullptr;
}

// Does more than answer: on a match it activates that window and shows a message. For example,
// with /a/Label1.LAB open, a request for /b/Label1.LAB is turned away.
bool classBoss::fnbFileAlreadyOpen(const QString& sFName)
{
    // A label of the same name counts as open, whatever its folder; so does the same file reached
    // under another name (a link), which two windows would otherwise write over each other.
    frmChild* open = nullptr;
    if (m_main)
        for (QMdiSubWindow* w : m_main->MdiArea()->subWindowList()) {
            auto* c = qobject_cast<frmChild*>(w);
            if (c && !c->IsClosed() &&
                (classLabel::SameLabelFileName(c->LabFN(), sFName) || classLabel::SameLabelFile(c->LabFN(), sFName))) {
                open = c;
                break;
            }
        }
    if (!open)
        return false;
    // m_main cannot be null here, since a match was found through it.
    m_main->MdiArea()->setActiveSubWindow(open);
    DialogService::Current().MsgBox(PtText("ID_CLS_BOSS_LABED_FILE_ALREADY_OPENED") + QStringLiteral("  (") + sFName + u')',
                                    Vb::vbOKOnly, AppInfo::ProgramTitle());
    return true;
}

// Returns an empty string on cancel. An accepted choice also becomes the starting folder of the
// next Open dialog.
QString classBoss::PromptForOpenFile()
{
    FileDialogRequest r;
    r.title = PtText("ID_CLS_BOSS_OPEN_LABEL_FILE");
    // Linux names keep their case: every spelling of the extension is offered.
    r.filter = PtText("ID_CLS_BOSS_LABEL_FILES") + QStringLiteral(" (*") + LabFileExtensionChars() +
               QStringLiteral(")|*.LAB;*.lab;*.Lab");
    r.filterIndex = 1;
    r.defaultExt = QStringLiteral("lab");
    r.mustExist = true;
    r.initDir = Settings::ReadValue(Settings::RegistryRoot::LocalMachine, kDirectoriesKey, QStringLiteral("LabelFiles"))
                    .value_or(QString());
    const FileDialogResult chosen = DialogService::Current().OpenFile(r);
    if (!chosen.accepted || chosen.fileName.isEmpty())
        return QString();
    const QString folder = QFileInfo(chosen.fileName).absolutePath() + u'/';
    QString error;
    // A folder that cannot be stored is only logged; the chosen file is still returned and opened.
    if (!Settings::WriteValue(Settings::RegistryRoot::LocalMachine, kDirectoriesKey, QStringLiteral("LabelFiles"), folder,
                              &error))
        classTrace::Current().SysError(QStringLiteral("classBoss::PromptForOpenFile"),
                                       TraceErr::FromVbError(VbError(75, error)));
    return chosen.fileName;
}

QString classBoss::NewFileBaseName() { return PtText("ID_CLS_BOSS_LABEL"); }

// Numbers are used up when a name is handed out, not when a file is saved. Two new documents that
// are both unsaved, with nothing on disk yet, therefore still get different names.
QString classBoss::DeriveNextNewFileName()
{
    QString folder = Settings::ReadValue(Settings::RegistryRoot::LocalMachine, kDirectoriesKey,
                                         QStringLiteral("LabSaveAsPath"))
                         .value_or(QString());
    // A stored path may have Windows separators; they are unified before the folder test and the
    // check for a closing slash.
    folder.replace(u'\\', u'/');
    if (folder.isEmpty() || !QFileInfo(folder).isDir())
        folder = defaultNewFolder();
    if (!folder.endsWith(u'/'))
        folder += u'/';
    const QString base = folder + NewFileBaseName();
    const QString ext = LabFileExtensionChars();
    // With the counter at 3, Label3.LAB on disk and number 4 free, the result is Label4.LAB and
    // the counter becomes 5.
    for (int n = g_nNextNewFileNo; n >= 1 && n <= 999; ++n) {
        const QString candidate = base + QString::number(n) + ext;
        // Linux names keep their case: "Label3.lab" takes the number too.
        if (QFileInfo::exists(candidate) || QFileInfo::exists(base + QString::number(n) + ext.toLower()))
            continue;
        g_nNextNewFileNo = static_cast<int16_t>(n + 1);
        return candidate;
    }
    // Reached when the counter lies outside 1 to 999 or no number up to 999 is free; the name then
    // carries no number and the counter stays as it was.
    return base + ext;
}

bool classBoss::FileSave(frmChild* w, bool bSaveAs)
{
    if (!w)
        w = activeChild();
    return w && w->Save(bSaveAs);
}

bool classBoss::FileClose(frmChild* w)
{
    if (!w)
        w = activeChild();
    // close() returns false when the window refuses to close, so a refusal reaches the caller as
    // false.
    return w && w->close();
}

// Differs from FileCloseAll only in the second argument: 2 here saves, 1 there closes.
bool classBoss::FileSaveAll() { return m_main && modMayBSave::MayBSaveAll(*m_main, 2, false); }

bool classBoss::FileCloseAll() { return m_main && modMayBSave::MayBSaveAll(*m_main, 1, false); }

// The tables object must live until OpenFile returns, since the label reads its tables through the
// owners bound there.
int16_t classBoss::ReadLabelFile(frmChild& w, const QString& sFName, bool bAddToMRUList)
{
    DocumentTables tables(w);
    classLabel* label = tables.label();
    if (!label) {
        frmMain::NotAvailableYet(QStringLiteral("opening label documents (") + sFName + u')');
        return classLabel::kOpenNotOpened;
    }
    // OpenFile takes no name, so the label must know its file before the call.
    label->LabFN = sFName;
    return label->OpenFile(true, bAddToMRUList);
}

bool classBoss::SaveLabelFile(frmChild& w, bool bSaveAs)
{
    DocumentTables tables(w);
    classLabel* label = tables.label();
    if (!label) {
        frmMain::NotAvailableYet(QStringLiteral("saving label documents"));
        return false;
    }
    // Units written early in a save that fails later would count as saved; the marks taken here
    // let restore() set them to changed again.
    const DocumentTables::Marks marks = tables.marks();
    const bool ok = label->SaveTheFile(bSaveAs);
    if (!ok)
        tables.restore(marks);
    return ok;
}

// Works on the caller's own counter. A value of 150 becomes 100 and stays there; 40 with bInc
// shows 40 and comes back as 41, so a counting loop stops at 100.
void classBoss::fnbMainProgress(int16_t& nProg, bool bInc)
{
    if (nProg > 100)
        nProg = 100;
    if (m_main)
        m_main->SetProgress(nProg, QString());
    if (nProg < 100 && bInc)
        ++nProg;
}

// The details flag changes only the heading; the lines below it are the same either way.
QString classBoss::GetSummary(bool bDetails) const
{
    const QString crlf = QStringLiteral("\r\n");
    const QString rule(72, QLatin1Char('-'));
    const LabFileVersion v = classLabel::ProgramVersion();
    // Read once, so that the date and the time come from the same instant.
    const QDateTime now = Clock::Now();
    QString s = rule + crlf;
    s += QStringLiteral("------ ") +
         (bDetails ? QStringLiteral("SUMMARY INFORMATION  (Details)") : QStringLiteral("SUMMARY INFORMATION")) + crlf;
    s += rule + crlf;
    // Without an AM/PM part in the format Qt writes hours on the 24-hour clock, so five past two
    // in the afternoon appears as 14:05:00.
    s += AppInfo::ProductName() + QStringLiteral("  Version ") + QString::number(v.major) + u'.' + QString::number(v.minor) +
         u'.' + QString::number(v.revision) + QStringLiteral("  (32 bit)") + QString(7, QLatin1Char(' ')) +
         now.toString(QStringLiteral("M/d/yyyy")) + u' ' + now.toString(QStringLiteral("h:mm:ss")) + crlf;
    s += (g_bPlivant ? QStringLiteral("Mode: Plivant") : QStringLiteral("Mode: Veltrane")) + crlf;
    s += classOSVer().GetInfoString() + crlf;
    return s;
}
