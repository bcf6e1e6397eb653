#include "app/StartMDI.h"
#include "app/modVeltraneCommon_menus.h"

#include "app/AppModelServices.h"
#include "app/AppObjects.h"
#include "app/AppServices.h"
#include "app/LabelWizardDocument.h"
#include "app/classBoss.h"
#include "app/classProp.h"
#include "data/ui/EDSWizard.h"
#include "app/frmChild.h"
#include "app/FileNewWindows.h"
#include "app/ShowExamples.h"
#include "app/frmGreet.h"
#include "app/frmSplashCm.h"
#include "app/frmPrevInst.h"
#include "app/classGUIContext.h"
#include "app/frmMain.h"
#include "core/CoreDialogService.h"
#include "core/CoreServices.h"
#include "data/DataWindowService.h"
#include "core/Globals1.h"
#include "core/OptionsModel.h"
#include "model/AtomColEdits.h"
#include "model/AtomProtons.h"
#include "model/AtomDefaultsBas.h"
#include "model/classAtom.h"
#include "model/classAtomCol.h"
#include "model/classLabel.h"
#include "print/PrintingSetup.h"
#include "print/classPrinterMDI.h"
#include "print/classLayout.h"
#include "print/ui/frmCancelPrint.h"
#include "print/ui/frmPickPrinter.h"
#include "printers/PrinterObjects.h"
#include "printers/epl/classEPL.h"
#include "printers/zpl/classZPL.h"
#include "printers/PrinterServices.h"
#include "printers/classNWPPBagList.h"
#include "printers/classPBoss.h"
#include "printers/ui/frmNWPmgr.h"
#include "platform/Vb.h"
#include "core/AppInfo.h"
#include "core/AppState.h"
#include "core/InstanceChannel.h"
#include "core/ProgramObjects.h"
#include "core/WindowServices.h"
#include "core/CmdLineValues.h"
#include "core/classCmdLine.h"
#include "core/classFont.h"
#include "core/mod_FileNewDoYouNeedHelp.h"
#include "core/classRecent.h"
#include "core/classUnits.h"
#include "core/classGrid.h"
#include "design/classDesigner.h"
#include "design/classToolBox.h"
#include "design/classUndo.h"
#include "design/ui/mod_ObjectSource.h"
#include "data/ui/classEDSPreview.h"
#include "text/PtText.h"
#include "wizard/ui/LabelWizardWindows.h"
#include "core/classZoom.h"
#include "model/classLTMgr.h"
#include "core/classOSVer.h"
#include "core/classTrace.h"
#include "core/mod_Localization.h"
#include "core/ui/CoreUi.h"
#include "data/classEDS.h"
#include "data/modQuickBooksUtils.h"
#include "data/ui/QuickBooksUi.h"
#include "platform/DialogService.h"
#include "platform/Folders.h"
#include "platform/VbError.h"
#include "platform/ScriptedDialogService.h"
#include "platform/ui/QtDialogService.h"
#include "text/classPtResource.h"

#include <QApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <algorithm>
#include <cstdio>
#include <optional>
#include <QEventLoop>
#include <QLineEdit>
#include <QMdiArea>
#include <QPainter>
#include <QWidget>
#include <QTimer>

namespace StartMDI {
namespace {
// The program's printer services: the document windows of the main window and the Printer
// Select dialog.
class ProgramPrinterServices final : public IPrinterServices {
public:
    ProgramPrinterServices(frmMain* w, classPBoss& boss) : m_w(w), m_boss(boss) {}
    QList<OpenDocPrinter> OpenDocuments() override
    {
        QList<OpenDocPrinter> docs;
        for (QMdiSubWindow* sub : m_w->MdiArea()->subWindowList()) {
            auto* c = qobject_cast<frmChild*>(sub);
            if (!c || c->IsClosed())
                continue;
            if (const classPrinterMDI* p = c->LocalObjects().g_Printer.get())
                docs << OpenDocPrinter{p->sPrinterName(), p->sPrinterLoc(), c->LabFN()};
        }
        return docs;
    }
    bool LabelIsOpen() override
    {
        for (QMdiSubWindow* sub : m_w->MdiArea()->subWindowList())
            if (auto* c = qobject_cast<frmChild*>(sub); c && !c->IsClosed())
                return true;
        return false;
    }
    bool PickPrinter(QString& sName, QString& sLoc) override
    {
        frmPickPrinter::Pick(m_boss, sName, sLoc);
        return true;
    }

private:
    frmMain* m_w;
    classPBoss& m_boss;
};
std::unique_ptr<ProgramPrinterServices> s_printerServices;
frmMain* s_main = nullptr;
classBoss* s_boss = nullptr;

const QString kProc = QStringLiteral("StartMDI::Main()");

// A document's units changed: the properties window shows its values in them (when the label
// has objects, outside Plivant mode) and the rulers count in them.
void UnitsChanged()
{
    const classAtomCol* bucket = CurrentDocument::Bucket();
    if (bucket && bucket->Count() > 0 && !g_bPlivant)
        if (IPropertiesWindow* prop = WindowServices::PropertiesWindow())
            prop->SuperShow(true, false, 1);
    if (classDesigner* designer = CurrentDocument::Designer())
        designer->UnitsChanged();
}

IUnitsRefresher& unitsRefresher()
{
    struct Refresh final : IUnitsRefresher {
        void RefreshUnits() override { UnitsChanged(); }
    };
    static Refresh refresh;
    return refresh;
}

// A failing step before the trace log exists: the error box.
void reportEarly(const QString& sDetails)
{
    const TraceErr e = TraceErr::FromCurrentException();
    DialogService::Current().MsgBox(classTrace::SysErrorText(sDetails, e), Vb::vbCritical, classTrace::ErrorTitle());
}

template <class F>
void step(bool bTraceReady, F&& f)
{
    try {
        f();
    } catch (...) {
        if (bTraceReady)
            classTrace::Current().SysError(kProc, TraceErr::FromCurrentException());
        else
            reportEarly(kProc);
    }
}

void trace(const QString& s)
{
    if (g_bTraceOn)
        classTrace::Current().Log(s);
}

// An unattended print's questions take their default answers; the trace and the error output
// record each.
void traceUnattended(const DialogQuestion& q, const QString& answer)
{
    const QString line =
        QStringLiteral("Unattended: ") + q.title + QStringLiteral(": ") + q.text + QStringLiteral(" -> ") + answer;
    if (g_Trace)
        classTrace::Current().Log(line);
    fprintf(stderr, "%s\n", qPrintable(line));
}

bool isPrintCommand(const QString& sCommand)
{
    classCmdLine cmd;
    cmd.classCmdLine_Setup(sCommand);
    return cmd.CFlag(GetCmdLineParamP());
}

// The hidden text box receives a handed-over command: carry it out, then rest. The status of
// the command (a print job's own) goes back to the sender, and with a failed print what it
// said here (*sWhy): its sender is the one who waits for the reason.
int receive(frmMain* w, const QString& sCommand, QString* sWhy)
{
    trace(QStringLiteral("modVeltraneCommon::lc_txtDDE_Change() BEGIN"));
    // The text at rest is no command.
    if (sCommand == QLatin1String(frmMain::kDdeRestText))
        return 0;
    w->TxtDDE()->setText(classCmdLine::MaskedForTrace(sCommand));
    trace(QStringLiteral("modVeltraneCommon::lc_txtDDE_Change() Received DDE poke with command : '") +
          classCmdLine::MaskedForTrace(sCommand) + u'\'');
    trace(QStringLiteral("modVeltraneCommon::lc_txtDDE_Change() calling LaunchThisCommand()"));
    bool bQuit = false;
    int status = 1;
    // A handed-over print is as unattended as one started on its own: its sender waits for the
    // outcome, and no window of it waits for a person here.
    // The windows of core and of QuickBooks step aside too, as in a print started on its own.
    std::optional<ScriptedDialogService> unattended;
    std::optional<ScopedDialogService> scoped;
    struct NoWindows {
        ICoreDialogs* core = CoreDialogs().Installed();
        IQuickBooksWindows* quickBooks = QuickBooksWindows().Installed();
        NoWindows()
        {
            CoreDialogs().Install(nullptr);
            QuickBooksWindows().Install(nullptr);
        }
        ~NoWindows()
        {
            CoreDialogs().Install(core);
            QuickBooksWindows().Install(quickBooks);
        }
        NoWindows(const NoWindows&) = delete;
        NoWindows& operator=(const NoWindows&) = delete;
    };
    std::optional<NoWindows> noWindows;
    if (isPrintCommand(sCommand)) {
        unattended.emplace(traceUnattended);
        scoped.emplace(&*unattended);
        noWindows.emplace();
    }
    SetHandedOver(true);
    try {
        bQuit = LaunchThisCommand(sCommand, &status);
    } catch (...) {
        classTrace::Current().SysError(QStringLiteral("lc_txtDDE_Change()"), TraceErr::FromCurrentException());
    }
    SetHandedOver(false);
    if (bQuit) {
        w->mnuFileExit_Click();
        return 0;
    }
    w->TxtDDE()->setText(QLatin1String(frmMain::kDdeRestText));
    if (status != 0 && unattended && sWhy) {
        QStringList said;
        for (const DialogQuestion& q : unattended->Questions())
            if (!q.text.isEmpty())
                said << q.text;
        *sWhy = said.join(u'\n');
    }
    return status;
}

// The main window's unload: the two toolbar layouts, then the window's geometry for the
// controller to store. Each step is reported on its own; the shut-down goes on.
void MainWindowUnload(frmMain& w, classBoss* boss)
{
    auto unloadStep = [](const std::function<void()>& f) {
        try {
            f();
        } catch (...) {
            if (g_Trace)
                classTrace::Current().SysError(QStringLiteral("frmMain::MDIForm_Unload()"),
                                               TraceErr::FromCurrentException());
        }
    };
    unloadStep([&] { w.SaveToolbarLayout(frmMain::kTopLayoutFile); });
    unloadStep([&] { w.SaveToolbarLayout(frmMain::kLeftLayoutFile); });
    unloadStep([&] {
        if (boss)
            w.SaveMainGeometry(*boss);
    });
}

// The teardown's trace entry: where it stands and how many printer objects are still alive.
void traceUnloadCounts(const char* sWhere)
{
    if (!g_bTraceOn || !g_Trace)
        return;
    const QString crlf = QStringLiteral("\r\n");
    classTrace::Current().Log(QStringLiteral("modMainMDICommon::mdicom_MDIForm_Unload() ") + QLatin1String(sWhere) + crlf +
                              QStringLiteral("classEPL count = ") + QString::number(classEPL::LiveCount()) + crlf +
                              QStringLiteral("classZPL count = ") + QString::number(classZPL::LiveCount()) + crlf +
                              QStringLiteral("classPtrMDI count = ") + QString::number(classPrinterMDI::LiveCount()));
}

// The banner that opens the teardown in the trace, then the first count entry.
void traceUnloadBegin()
{
    if (!g_bTraceOn || !g_Trace)
        return;
    const QString dashes(34, u'-');
    const QString unloading = QStringLiteral("UNLOADING >> UNLOADING >> UNLOADING");
    for (const QString& line : {dashes, QStringLiteral("mdicom_MDIForm_Unload()"), QStringLiteral("   "), unloading,
                                unloading, QStringLiteral("   "), dashes})
        classTrace::Current().Log(QStringLiteral("modMainMDICommon::") + line);
    traceUnloadCounts("EXIT BEGIN");
}

// The main window's load: each step reported on its own as the window's load, the next going on.
void MainWindowLoad(Session& s)
{
    frmMain* w = s.main.get();
    auto loadStep = [](const std::function<void()>& f) { classTrace::Guarded(QStringLiteral("frmMain::MDIForm_Load()"), f); };
    classBoss* boss = ProgramObjects::Boss();
    classRecent* recent = ProgramObjects::Recent();
    loadStep([&] {
        if (!recent)
            return;
        recent->Setup([w](const QStringList& captions) { w->FillRecentMenu(captions); });
        w->SetRecentHandler([recent](int i) {
            const QString f = recent->GetText(static_cast<int16_t>(i + 1));
            if (IAppServices& app = AppServices().Current(); app.OpensFiles())
                app.OpenFile(f, true);
            else
                frmMain::NotAvailableYet(QStringLiteral("opening label documents (") + f + u')');
        });
        recent->OrderList();
    });
    // The options, the window layout and (outside editing mode) the recent files.
    loadStep([&] {
        if (boss)
            boss->SetUp_IniRead();
    });
    // The barcode fonts, for the length of the run.
    loadStep([&] {
        s.font = std::make_unique<classFont>();
        g_Font = s.font.get();
        for (const QString& f : classFont::BarcodeFontFiles())
            s.font->AddFnt(f);
    });
    loadStep([&] {
        if (boss)
            w->ApplySavedLayout(*boss);
    });
    loadStep([&] { w->LoadMyToolBars(); });
    loadStep([&] { w->LoadToolbarLayouts(); });
}
}

Session::Session() = default;

Session::~Session()
{
    if (channel)
        channel->Close();
    classBoss* theBoss = ProgramObjects::Boss();
    const bool bTeardown = main != nullptr;
    if (main) {
        MainWindowUnload(*main, theBoss);
        main->hide();
        traceUnloadBegin();
    }
    UninstallPrinting();
    if (PrinterServices::Current() == s_printerServices.get())
        PrinterServices::Install(nullptr);
    s_printerServices.reset();
    if (boss) {
        if (s_boss == boss) {
            s_boss = nullptr;
            classLabel::SetSummaryParts({});
            AppFileNewWindows::Uninstall();
        }
        boss->SetMainWindow(nullptr);
    }
    if (font) {
        font->RemoveAll();
        if (g_Font == font.get())
            g_Font = nullptr;
        font.reset();
    }
    if (main) {
        main->SetCloseGuard({});
        s_main = nullptr;
        if (classProp* prop = ProgramObjects::Prop(); prop && WindowServices::PropertiesWindow() == prop)
            WindowServices::PropertiesWindowSlot().Install(nullptr);
        if (WindowServices::UnitsRefresherSlot().Installed() == &unitsRefresher())
            WindowServices::UnitsRefresherSlot().Install(nullptr);
        CoreUi::UnregisterCoreWindows();
        QuickBooksUi::UnregisterWindows();
        main.reset();
    }
    splash.reset();
    if (bAtomDefs)
        AtomDefaultsBas::AtomDef_Release();
    if (theBoss) {
        if (OptionsHost().Installed() == theBoss)
            OptionsHost().Install(nullptr);
        // The controller's release stores the options, the window layout and the recent files,
        // while the recent list and the undo object still exist.
        try {
            theBoss->Terminate();
        } catch (...) {
            if (g_Trace)
                classTrace::Current().SysError(QStringLiteral("classBoss::Class_Terminate()"),
                                               TraceErr::FromCurrentException());
        }
    }
    ProgramObjects::ReleaseAll();
    CurrentDocument::PointAt(DocumentObjects());
    osVer.reset();
    if (bTeardown)
        traceUnloadCounts("EXIT END");
    trace.reset();
    if (g_CmdLine == cmdLine.get())
        g_CmdLine = nullptr;
    cmdLine.reset();
}

QString TitleWithSuffix(const QString& sSuffix)
{
    const QString base = QString::fromLatin1(InstanceChannel::kApplication);
    return sSuffix.isEmpty() ? base : base + QStringLiteral(" (") + sSuffix + u')';
}

QString CmdLineHelpText()
{
    struct Line {
        QString text;
        bool tab;
        bool blank;
    };
    const QList<Line> lines = {
        {AppInfo::ProgramTitle() + QStringLiteral(" : ") + PtText("ID_BAS_MDISTART_MARKETING_TAGLINE"), false, true},
        {PtText("ID_BAS_MDISTART_CMDLINE_EXAMP"), false, true},
        {PtText("ID_BAS_MDISTART_CMDLINE_HELP1"), false, false},
        {PtText("ID_BAS_MDISTART_CMDLINE_HELP2"), true, true},
        {PtText("ID_BAS_MDISTART_CMDLINE_TRACE1"), false, false},
        {PtText("ID_BAS_MDISTART_CMDLINE_TRACE2"), true, true},
        {PtText("ID_BAS_MDISTART_CMDLINE_QUIET1"), false, false},
        {PtText("ID_BAS_MDISTART_CMDLINE_QUIET2"), true, true},
        {PtText("ID_BAS_MDISTART_CMDLINE_UNLOAD1"), false, false},
        {PtText("ID_BAS_MDISTART_CMDLINE_UNLOAD2"), true, true},
        {PtText("ID_BAS_MDISTART_CMDLINE_MULTFILES1"), false, false},
        {PtText("ID_BAS_MDISTART_CMDLINE_MULTFILES2"), true, true},
        {PtText("ID_BAS_MDISTART_CMDLINE_PRINT1"), false, false},
        {PtText("ID_BAS_MDISTART_CMDLINE_PRINT2"), true, false},
        {PtText("ID_BAS_MDISTART_CMDLINE_PRINT3"), true, false},
        {PtText("ID_BAS_MDISTART_CMDLINE_PRINT4"), true, false},
        {PtText("ID_BAS_MDISTART_CMDLINE_PRINT5"), true, false},
        {PtText("ID_BAS_MDISTART_CMDLINE_PRINT6"), true, true},
        {PtText("ID_BAS_MDISTART_CMDLINE_ODBC1"), false, false},
        {PtText("ID_BAS_MDISTART_CMDLINE_ODBC2"), true, false},
    };
    QString s;
    for (const Line& l : lines) {
        s += (l.tab ? QStringLiteral("\t") : QString()) + l.text + QStringLiteral("\r\n");
        if (l.blank)
            s += QStringLiteral("\r\n");
    }
    return s;
}

bool ShowCmdLineHelp(const classCmdLine& cmdLine)
{
    if (!cmdLine.CFlag(GetCmdLineParamQuestion()) && !cmdLine.CFlag(GetCmdLineParamH()) &&
        !cmdLine.CFlag(GetCmdLineParamHelp()))
        return false;
    DialogService::Current().MsgBox(CmdLineHelpText(), Vb::vbOKOnly,
                                    AppInfo::ProgramTitle() + u' ' + PtText("ID_BAS_MDISTART_CMDLINE_COMMAND_LINE"));
    return true;
}

QString GetCmdLineParamQuestion() { return PtText("ID_BAS_MDISTART_CMDLINEPARAM_QUESTION"); }
QString GetCmdLineParamH() { return PtText("ID_BAS_MDISTART_CMDLINEPARAM_H"); }
QString GetCmdLineParamHelp() { return PtText("ID_BAS_MDISTART_CMDLINEPARAM_HELP"); }
QString GetCmdLineParamT() { return PtText("ID_BAS_MDISTART_CMDLINEPARAM_T"); }
QString GetCmdLineParamQ() { return PtText("ID_BAS_MDISTART_CMDLINEPARAM_Q"); }
QString GetCmdLineParamNoSplash() { return PtText("ID_BAS_MDISTART_CMDLINEPARAM_NoSplash"); }
QString GetCmdLineParamU() { return PtText("ID_BAS_MDISTART_CMDLINEPARAM_U"); }
QString GetCmdLineParamP() { return PtText("ID_BAS_MDISTART_CMDLINEPARAM_P"); }
QString GetCmdLineParamL() { return PtText("ID_BAS_MDISTART_CMDLINEPARAM_L"); }
QString GetCmdLineParamC() { return PtText("ID_BAS_MDISTART_CMDLINEPARAM_C"); }
QString GetCmdLineParamPW() { return PtText("ID_BAS_MDISTART_CMDLINEPARAM_PW"); }
QString GetCmdLineParamFF1() { return QStringLiteral("-FF1"); }
QString GetCmdLineParamFF2() { return QStringLiteral("-FF2"); }
QString GetCmdLineParamFF3() { return QStringLiteral("-FF3"); }
QString GetCmdLineParamFF4() { return QStringLiteral("-FF4"); }
QString GetCmdLineParamFF5() { return QStringLiteral("-FF5"); }
QString GetCmdLineParamFV1() { return QStringLiteral("-FV1"); }
QString GetCmdLineParamFV2() { return QStringLiteral("-FV2"); }
QString GetCmdLineParamFV3() { return QStringLiteral("-FV3"); }
QString GetCmdLineParamFV4() { return QStringLiteral("-FV4"); }
QString GetCmdLineParamFV5() { return QStringLiteral("-FV5"); }
QString GetCmdLineParamODBC() { return QStringLiteral("-ODBC"); }
QString GetCmdLineParamV() { return QStringLiteral("-V"); }
QString GetCmdLineParamEdt() { return QStringLiteral("-edt"); }

namespace {
// The tokens of an opening-mode command line that name label files.
QStringList fileTokens(const classCmdLine& cmdLine)
{
    auto is = [](const QString& t, const QString& sSwitch) { return t.compare(sSwitch, Qt::CaseInsensitive) == 0; };
    QStringList tokens;
    for (int16_t i = 1; i <= cmdLine.Count(); ++i) {
        const QString t = cmdLine.IParm(i);
        if (is(t, GetCmdLineParamU()) || is(t, GetCmdLineParamQ()) || is(t, GetCmdLineParamT()) ||
            is(t, GetCmdLineParamNoSplash()) || is(t, GetCmdLineParamEdt()))
            continue;
        // The value of "-PW" is a password: never taken for a file name, so never shown as one.
        if (is(t, GetCmdLineParamV()) || is(t, GetCmdLineParamODBC()) || is(t, GetCmdLineParamPW())) {
            ++i;
            continue;
        }
        if (!t.isEmpty())
            tokens << t;
    }
    return tokens;
}
}

QStringList CommandLineFiles(const classCmdLine& cmdLine)
{
    QStringList files;
    for (const QString& t : fileTokens(cmdLine))
        files << PrepFName(t);
    return files;
}

int OpenFiles(const QStringList& files, bool bAddToRecent)
{
    IAppServices& app = AppServices().Current();
    int opened = 0;
    for (const QString& f : files)
        opened += app.OpenFile(f, bAddToRecent) != -1 ? 1 : 0;
    if (opened > 1 && s_main)
        s_main->MdiArea()->cascadeSubWindows();
    return opened;
}

int OpenDroppedFiles(const QStringList& files)
{
    QStringList labels;
    for (const QString& f : files)
        if (f.right(3).compare(QLatin1String("LAB"), Qt::CaseInsensitive) == 0)
            labels << f;   // kept as given: Linux names are case-sensitive
    if (labels.isEmpty())
        return 0;
    IAppServices& app = AppServices().Current();
    if (!app.OpensFiles()) {
        frmMain::NotAvailableYet(QStringLiteral("opening label documents (") + labels.join(QStringLiteral(", ")) + u')');
        return 0;
    }
    return OpenFiles(labels, false);
}

bool ShowWelcome()
{
    classBoss* boss = s_boss;
    if (!boss || !boss->bShowWelcome())
        return false;
    bool bShow = true;
    QStringList files;
    const int choice = GreetBas::ShowWelcomeDlg(bShow, files);
    boss->bShowWelcome(bShow);
    switch (choice) {
    case GreetModel::kBlank:
        boss->FileNewCreateBlank();
        break;
    case GreetModel::kWizard:
        boss->FileNewCreateWithWizard();
        break;
    case GreetModel::kRecent:
        OpenFiles(files, true);
        break;
    case GreetModel::kOpen:
        boss->FileOpen(QString(), true);
        break;
    case GreetModel::kExamples:
        boss->ShowExamples(false);
        break;
    default:
        break;
    }
    return true;
}

bool ParseCommandLine(const classCmdLine& cmdLine, bool& bPrinting, bool& bQuit)
{
    bPrinting = false;
    const bool bUnload = cmdLine.CFlag(GetCmdLineParamU());
    trace(QStringLiteral("ParseCommandLine() BEGIN"));
    trace(QStringLiteral("ParseCommandLine() Unload command: ") + QString::number(cmdLine.Count()) + u' ' +
          (bUnload ? QStringLiteral("True") : QStringLiteral("False")));
    if (cmdLine.Count() == 1 && bUnload) {
        trace(QStringLiteral("ParseCommandLine() Unload command"));
        bQuit = true;
        return false;
    }
    g_sCmdLineODBC.clear();
    if (cmdLine.CFlag(GetCmdLineParamP()))
        return PrintFromCommandLine(cmdLine, bPrinting);
    // Opening mode: the connection replaces the data source of every label opened from now on.
    if (cmdLine.CFlag(GetCmdLineParamODBC()))
        g_sCmdLineODBC = cmdLine.CParm(GetCmdLineParamODBC());
    QStringList files;
    for (const QString& t : fileTokens(cmdLine)) {
        trace(QStringLiteral("ParseCommandLine() CmdLine arg, fn=") + t);
        files << PrepFName(t);
    }
    if (files.isEmpty())
        return false;
    IAppServices& app = AppServices().Current();
    if (!app.OpensFiles()) {
        frmMain::NotAvailableYet(QStringLiteral("opening label documents (") + files.join(QStringLiteral(", ")) + u')');
        return true;
    }
    return OpenFiles(files, false) > 0;   // command-line files stay out of the recent list
}

bool LaunchThisCommand(const QString& sCommand, int* pStatus)
{
    if (pStatus)
        *pStatus = 1;
    const QString p = QStringLiteral("StartMDI::");
    trace(p + QStringLiteral("LaunchThisCommand(") + classCmdLine::MaskedForTrace(sCommand) + u')');
    bool bWasMinimized = false;
    if (s_main) {
        if (s_main->isMinimized()) {
            trace(p + QStringLiteral("LaunchThisCommand() setting frmMain window state to normal"));
            s_main->showNormal();
            bWasMinimized = true;
        }
        s_main->show();
        s_main->SetMainCaption();
        s_main->raise();
        s_main->activateWindow();
    }
    classCmdLine cmd;
    cmd.classCmdLine_Setup(sCommand);
    trace(p + QStringLiteral("LaunchThisCommand() calling ParseCommandLine() ") + classCmdLine::MaskedForTrace(sCommand));
    bool bPrinting = false, bQuit = false;
    ParseCommandLine(cmd, bPrinting, bQuit);
    // Print mode sets the status of its job whether or not it could print.
    if (pStatus)
        *pStatus = cmd.CFlag(GetCmdLineParamP()) ? CmdLinePrintStatus() : 0;
    if (bQuit)
        return true;
    // The print closed the window it opened for the job; the active one is the user's.
    if (bPrinting && s_main) {
        trace(p + QStringLiteral("LaunchThisCommand() unloading frmMain.ActiveForm"));
        if (bWasMinimized) {
            trace(p + QStringLiteral("LaunchThisCommand() setting frmMain window state back to minimized"));
            s_main->showMinimized();
        }
    }
    return false;
}

QString HandOffFailedText()
{
    return QStringLiteral("Another Veltrane is running but did not take this command line; nothing was done.");
}

QString HandOffBusyText(const QString& sWindow, int nLimitMs)
{
    return QStringLiteral("Veltrane is busy: the window \"%1\" is open in the running program and kept this print "
                          "command line waiting for %2 seconds. Nothing was printed; close that window and print "
                          "again.")
        .arg(sWindow)
        .arg((nLimitMs + 999) / 1000);
}

QString HandOffNoResultText()
{
    return QStringLiteral("Another Veltrane took this print command line but ended before it reported whether the "
                          "labels were printed.");
}

int ExitStatus(const Session& s, bool bPrintMode)
{
    if (s.course == Course::HandedOff)
        return !s.bHandOffAcknowledged || (bPrintMode && s.nPrintStatus != 0) ? 1 : 0;
    if (bPrintMode && (s.course == Course::Running || s.course == Course::Closed))
        return s.nPrintStatus == 0 ? 0 : 1;
    return 0;
}

namespace {
// 1-5: the program title and the command line; false when it only asked for the switches' help.
bool readCommandLine(Session* s, const QStringList& args)
{
    // 1-2
    s->created << QStringLiteral("g_Resource");
    AppState::ResetStartupValues();
    AppInfo::SetProgramTitle(TitleWithSuffix(QString()));

    // 3-4
    s->cmdLine = std::make_unique<classCmdLine>();
    s->cmdLine->classCmdLine_Setup(classCmdLine::JoinArguments(args));
    g_CmdLine = s->cmdLine.get();
    s->created << QStringLiteral("g_CmdLine");
    if (ShowCmdLineHelp(*s->cmdLine)) {
        s->shown << QStringLiteral("help");
        s->course = Course::Help;
        return false;
    }

    // 5
    step(false, [&] {
        g_sTitleSuffix = s->cmdLine->CParm(GetCmdLineParamV());
        if (!g_sTitleSuffix.isEmpty())
            AppInfo::SetProgramTitle(TitleWithSuffix(g_sTitleSuffix));
    });
    return true;
}

// 6: another instance runs -> hand the command over; true when this start ends here. An instance
// that ended before it took the command leaves this start to run it on its own.
bool handOver(Session* s, const QString& server, const Options& options)
{
    if (s->cmdLine->Count() == 0) {
        s->course = Course::NothingToHandOff;
        return true;
    }
    bool bNotTaken = false;
    try {
        // A print command waits for its own job's outcome: it is this start's exit status.
        std::optional<int> result;
        QString sRefused;
        const bool bPrint = s->cmdLine->CFlag(GetCmdLineParamP());
        // The hidden hand-off window sends the command line after its wait, then unloads.
        frmPrevInst handOff([&](const QString& sText) {
            try {
                s->bHandOffAcknowledged = InstanceChannel::SendCommand(sText, 15 * 100, server,
                                                                       bPrint ? &result : nullptr, &bNotTaken, &sRefused);
            } catch (...) {
                reportEarly(QStringLiteral("StartMDI::PrevAppLogic()"));
            }
            return s->bHandOffAcknowledged;
        });
        handOff.SendTheMessage(s->cmdLine->sCommand(), std::max(0, options.handOffDelayMs));
        handOff.WaitUntilUnloaded();
        if (bPrint && s->bHandOffAcknowledged) {
            s->nPrintStatus = result.value_or(1);
            if (!sRefused.isEmpty())
                DialogService::Current().MsgBox(sRefused, Vb::vbExclamation, AppInfo::ProgramTitle());
            else if (!result)
                DialogService::Current().MsgBox(HandOffNoResultText(), Vb::vbExclamation, AppInfo::ProgramTitle());
        }
    } catch (...) {
        reportEarly(QStringLiteral("StartMDI::PrevAppLogic()"));
    }
    if (s->bHandOffAcknowledged || !bNotTaken) {
        s->course = Course::HandedOff;
        if (!s->bHandOffAcknowledged)
            DialogService::Current().MsgBox(HandOffFailedText(), Vb::vbExclamation, AppInfo::ProgramTitle());
        return true;
    }
    return false;
}

// 8-11: the trace log and what it records first; true when the log exists.
bool startTrace(Session* s, const Options& options)
{
    g_bEditMode = s->cmdLine->CFlag(GetCmdLineParamEdt());
    step(false, [&] {
        s->trace = std::make_unique<classTrace>(options.traceFolder);
        g_Trace = s->trace.get();
        s->created << QStringLiteral("g_Trace");
    });
    const bool traced = s->trace != nullptr;
    step(traced, [&] {
        s->osVer = std::make_unique<classOSVer>();
        s->created << QStringLiteral("g_OSVer");
        trace(s->osVer->GetInfoString());
    });
    step(traced, [&] {
        // An unattended print always leaves its trace: what it printed or why it could not.
        if (s->cmdLine->CFlag(GetCmdLineParamT()))
            classTrace::Current().ForceLogOn();
        else if (s->cmdLine->CFlag(GetCmdLineParamP()))
            classTrace::Current().ForceLogOnForPrint();
    });
    step(traced, [&] {
        // Temporary files of this user's processes that were killed (a spooled job, a PDF
        // being written beside its label).
        if (const int n = Folders::RemoveWhatEndedProcessesLeft(); n > 0)
            trace(QStringLiteral("StartMDI::Main() removed %1 temporary files and folders left by ended processes").arg(n));
    });
    return traced;
}

// 12-17: the stand-alone data source, the region and language, the QuickBooks cache, the splash.
void prepare(Session* s, bool traced, const Options& options)
{
    // 12
    step(traced, [&] {
        if (ProgramObjects::CreateOne(ProgramObjects::All().g_EDSStag))
            s->created << QStringLiteral("g_EDSStag");
        else
            s->unavailable << QStringLiteral("g_EDSStag");
    });

    // 13-15
    step(traced, [&] {
        // Dates, times, numbers and currency follow the user's region.
        Vb::SetLocale(Vb::Locale::FromQLocale(options.userLocale));
        const auto scheme = mod_Localization::InitLanguageScheme(options.userLocale);
        AppState::SetUserLCID(options.userLocale);
        trace(QStringLiteral("Regional Setting: ") + scheme.sLangAbbrev);
        trace(QStringLiteral("LCID : ") + QString::number(scheme.lLCID));
        trace(QStringLiteral("g_nDefaultUnits : ") + QString::number(scheme.nDefaultUnits));
        trace(QStringLiteral("g_LangSchemeName : ") + scheme.sScheme);
        trace(QStringLiteral("classPtResource.ClassAutoGenerationDetails: ") +
              g_objPtResource.ClassAutoGenerationDetails());
        trace(QStringLiteral("classPtResource.ClassNumSrcFiles: ") + QString::number(g_objPtResource.ClassNumSrcFiles()));
        trace(QStringLiteral("classPtResource.ClassNumSrcStrings: ") +
              QString::number(g_objPtResource.ClassNumSrcStrings()));
        trace(QStringLiteral("classPtResource.DefaultUnitsOfMeasure: ") + QString::number(scheme.nDefaultUnits) +
              QStringLiteral(" (") + scheme.sLangAbbrev + u')');
        trace(QStringLiteral("classPtResource.LangSchemeName: ") + scheme.sScheme);
    });

    // 16: the QuickBooks cache must be installed (reported, start-up goes on).
    step(traced, [&] { modQuickBooksUtils::QBInterfaceFileMissing(); });

    // 17: the splash, unless quiet, no-splash or printing.
    step(traced, [&] {
        if (!s->cmdLine->CFlag(GetCmdLineParamQ()) &&
            !s->cmdLine->CFlag(GetCmdLineParamNoSplash()) &&
            !s->cmdLine->CFlag(GetCmdLineParamP())) {
            Session* session = s;
            s->splash = std::make_unique<frmSplashCm>(
                [session] {
                    if (session->main)
                        session->main->show();
                },
                frmSplashCm::Timing{options.splashShowMainMs, options.splashMinimumMs});
            s->splash->show();
            s->splash->repaint();
            s->shown << QStringLiteral("frmSplashCm");
        }
    });
}

// 19-21: the program objects and the object defaults.
void createProgramObjects(Session* s, bool traced)
{
    // 19-20
    g_nNextAtomID = 1;
    g_bMainLoaded = false;
    g_nToolChangeDepth = 0;
    g_bPropRefreshHold = false;
    g_nLastChildID = 1;
    g_nNextNewFileNo = 1;
    step(traced, [&] {
        // The classes that exist register themselves unless a test registered its own.
        ProgramObjects::RegisterStandardFactories();
        const auto r = ProgramObjects::CreateAll([&](const QString& g) {
            classTrace::Current().SysError(kProc + QStringLiteral(" ") + g, TraceErr::FromCurrentException());
        });
        s->created << r.created;
        s->unavailable << r.unavailable;
        CurrentDocument::PointAtStandAlone();
    });

    // 21: the object defaults.
    step(traced, [&] {
        AtomDefaultsBas::AtomDef_Setup();
        s->bAtomDefs = true;
        s->created << QStringLiteral("clsAtomDef");
    });
}

// 22: the main window; its load reads the options and the window layout, puts the window where
// it was, loads the toolbar layouts and closes the splash.
void showMainWindow(Session* s, bool traced)
{
    step(traced, [&] {
        s->main = std::make_unique<frmMain>();
        s_main = s->main.get();
        WindowServices::StatusBarSlot().Install(s->main.get());
        WindowServices::ProgressWindowSlot().Install(s->main.get());
        WindowServices::CurrentDocumentWindowSlot().Install(s->main.get());
        CoreUi::RegisterCoreWindows(s->main.get());
        if (classProp* prop = ProgramObjects::Prop()) {
            prop->SetOwner(s->main.get());
            WindowServices::PropertiesWindowSlot().Install(prop);
        }
        WindowServices::UnitsRefresherSlot().Install(&unitsRefresher());
        QuickBooksUi::RegisterWindows(s->main.get());
        // An unattended print asks nothing in a window: every question goes to the dialog service.
        if (s->cmdLine->CFlag(GetCmdLineParamP())) {
            CoreUi::UnregisterCoreWindows();
            QuickBooksUi::UnregisterWindows();
        }
    });
    if (s->main)
        MainWindowLoad(*s);
    step(traced, [&] {
        if (!s->main)
            return;
        s->main->show();
        g_fLoadTimes[0] = AppState::TimeOfDay();
        if (s->splash) {
            s->splash->Unload();
            s->splash.reset();
        }
        g_fLoadTimes[1] = AppState::TimeOfDay();
        g_bMainLoaded = true;
        s->shown << QStringLiteral("frmMain");
        // The tools and menus as the program's state offers them.
        modVeltraneCommon2::lc_SetContext(3);
    });
}

// The blocks of the label summary that the program's objects give.
LabelSummaryParts summaryParts(classBoss* boss)
{
    return {
        .program = [boss](bool bDetails) { return boss->GetSummary(bDetails); },
        .objects = [](bool bDetails) {
            classAtomCol* b = CurrentDocument::Bucket();
            return b ? b->GetSummary(bDetails, QStringLiteral("OBJECT LIST"), true) : QString();
        },
        .defaults = [](bool bDetails) {
            return AtomDefaultsBas::clsAtomDef().GetSummary(bDetails, QStringLiteral("DEFAULT OBJECT TEMPLATE"), false);
        },
        .printer = [] {
            const classPrinterMDI* p = CurrentDocument::Printer();
            return p ? p->GetSummary() : QString();
        },
        .layout = [] {
            const classLayout* l = CurrentDocument::Layout();
            return l ? l->GetSummary() : QString();
        },
        .unitsAndGrid = [] {
            QString s;
            if (const classUnits* u = CurrentDocument::Units())
                s += u->GetSummary();
            if (const classGrid* g = CurrentDocument::Grid())
                s += g->GetSummary();
            return s;
        },
        .dataSource = [] {
            const classEDS* eds = CurrentDocument::EDS();
            return eds ? eds->GetSummary() : QString();
        },
        .printers = [] {
            classPBoss* catalogue = ProgramObjects::PBoss();
            return catalogue ? catalogue->GetSummary() : QString();
        },
        .storedBag = [](const QString& sTitle) {
            classNWPPBagList* bag = ProgramObjects::PBagList();
            return bag ? bag->GetSummary(sTitle) : QString();
        },
        .memoryBag = [](const QString& sTitle) {
            classNWPPBagList* bag = ProgramObjects::PBagListMem();
            return bag ? bag->GetSummary(sTitle) : QString();
        },
    };
}

// The application controller takes the document commands; the program's services are installed.
void installServices(Session* s, bool traced)
{
    step(traced, [&] {
        s->boss = ProgramObjects::Boss();
        if (!s->boss || !s->main)
            return;
        classBoss* boss = s->boss;
        s_boss = boss;
        boss->SetMainWindow(s->main.get());
        OptionsHost().Install(boss);
        classLabel::SetSummaryParts(summaryParts(boss));
        AppFileNewWindows::Install();
        // File New offers the label wizard (never in an unattended print).
        if (!s->cmdLine->CFlag(GetCmdLineParamP())) {
            AppFileNewWindows::OfferWizard(true);
            boss->SetWizardAsker([] { return int(mod_FileNewDoYouNeedHelp::AskAboutWizard()); });
        }
        InstallPrinting(s->main.get());
        EDSWizard::Install(s->main.get());
        mod_ObjectSource::Install(s->main.get());
        AppModelServices::Install();
        LabelWizardWindows::Register([] { return std::make_unique<LabelWizardDocument>(); });
        // The main window's document commands reach the controller through its command table
        // (frmMain::Controller).
        frmMain* w = s->main.get();
        if (auto* pboss = ProgramObjects::PBoss()) {
            ThermalPrinterWindows::Install(*pboss);
            // The documents open in windows: a printer they use is neither modified nor deleted.
            // The printer pick of a document whose printer is gone.
            s_printerServices = std::make_unique<ProgramPrinterServices>(w, *pboss);
            PrinterServices::Install(s_printerServices.get());
        }
    });
}

// The channel listens from here; commands queue until start-up is complete.
void openChannel(Session* s, bool traced, const QString& server, const QString& sChannelTrouble, const Options& options)
{
    step(traced, [&] {
        s->channel = std::make_unique<InstanceChannel>();
        frmMain* w = s->main.get();
        s->channel->SetReportingHandler(
            [w](const QString& cmd, QString* sWhy) { return w ? receive(w, cmd, sWhy) : 1; });
        // A command waits while a modal window (a dialog, a message, a print job's cancel
        // window) is up, and runs once it has closed.
        s->channel->SetHold([] { return QApplication::activeModalWidget() != nullptr; }, options.commandRetryMs);
        // A print's sender waits only so long on a window the user left open; the progress window
        // of a job the program runs closes by itself.
        const int nLimitMs = options.handOffModalLimitMs;
        s->channel->SetWaitLimit(
            [nLimitMs]() -> QString {
                QWidget* modal = QApplication::activeModalWidget();
                if (!modal || qobject_cast<frmCancelPrint*>(modal))
                    return {};
                const QString title = modal->windowTitle().isEmpty() ? AppInfo::ProgramTitle() : modal->windowTitle();
                return HandOffBusyText(title, nLimitMs);
            },
            nLimitMs);
        QObject::connect(s->channel.get(), &InstanceChannel::commandRefused, s->channel.get(),
                         [](const QString& sCommand, const QString& sWhy) {
                             trace(QStringLiteral("StartMDI::Main() gave up the handed-over command ") +
                                   classCmdLine::MaskedForTrace(sCommand) + QStringLiteral(": ") + sWhy);
                         });
        if (server.isEmpty()) {
            trace(QStringLiteral("StartMDI::Main() no single-instance channel: ") + sChannelTrouble);
            DialogService::Current().MsgBox(InstanceChannel::NoChannelText(sChannelTrouble), Vb::vbExclamation,
                                            AppInfo::ProgramTitle());
        }
        else if (!s->channel->Listen(server))
            trace(QStringLiteral("StartMDI::Main() the single-instance channel could not listen on ") + server);
    });
}

// 23: this start's own job, then the Welcome dialog; true when the program closes after the job.
bool runOwnJob(Session* s, bool traced, const Options& options)
{
    // 23
    bool bPrinting = false, bQuit = false;
    bool done = false;
    step(traced, [&] { done = ParseCommandLine(*s->cmdLine, bPrinting, bQuit); });
    // This start's own job; commands handed over later have theirs.
    const bool bPrintMode = s->cmdLine->CFlag(GetCmdLineParamP());
    if (bPrintMode)
        s->nPrintStatus = CmdLinePrintStatus();
    if (bPrinting)
        // The job closed the window it printed from.
        trace(QStringLiteral("StartMDI::Sub Main() [bAmIPrinting=True] unloading frmMain.ActiveForm"));
    // An unattended print with "-U" closes the program, whether it printed or not: its caller
    // waits for the exit status, not for a person.
    if (bPrintMode && s->cmdLine->CFlag(GetCmdLineParamU())) {
        s->course = Course::Closed;
        return true;
    }
    // Without "-U" the program goes on after the job as the user's: its windows ask again.
    if (bPrintMode && s->main)
        step(traced, [&] {
            CoreUi::RegisterCoreWindows(s->main.get());
            QuickBooksUi::RegisterWindows(s->main.get());
            if (classBoss* boss = s->boss) {
                AppFileNewWindows::OfferWizard(true);
                boss->SetWizardAsker([] { return int(mod_FileNewDoYouNeedHelp::AskAboutWizard()); });
            }
        });
    // A start that did nothing, a print without "-U" that printed nothing among them, welcomes
    // the user, who is asked in windows again.
    std::optional<ScopedDialogService> asUser;
    if (bPrintMode && !done && options.userDialogs)
        asUser.emplace(options.userDialogs);
    if (!done && !s->cmdLine->CFlag(GetCmdLineParamQ()))
        step(traced, [&] {
            if (ShowWelcome())
                s->shown << QStringLiteral("frmGreet");
        });
    return false;
}
}

std::unique_ptr<Session> Main(const QStringList& args, const Options& options)
{
    auto s = std::make_unique<Session>();
    QString sChannelTrouble;
    const QString server =
        options.serverName.isEmpty() ? InstanceChannel::ServerName(&sChannelTrouble) : options.serverName;

    // 1-5
    if (!readCommandLine(s.get(), args))
        return s;
    // 6
    if (InstanceChannel::IsAnotherInstanceRunning(server) && handOver(s.get(), server, options))
        return s;
    // 7
    if (s->cmdLine->Count() == 1 && s->cmdLine->CFlag(GetCmdLineParamU())) {
        s->course = Course::UnloadAlone;
        return s;
    }
    // 8-11
    const bool traced = startTrace(s.get(), options);
    // 12-17
    prepare(s.get(), traced, options);
    // 19-21
    createProgramObjects(s.get(), traced);
    // 22
    showMainWindow(s.get(), traced);
    installServices(s.get(), traced);
    openChannel(s.get(), traced, server, sChannelTrouble, options);
    if (options.beforeOwnJob && s->channel)
        options.beforeOwnJob(*s->channel);
    // 23
    if (runOwnJob(s.get(), traced, options))
        return s;

    // 24-25
    if (s->main)
        s->main->EnableMainMenus();
    if (s->channel)
        s->channel->SetReady(true);
    s->course = Course::Running;
    return s;
}

int Run(QStringList args, const Options& options)
{
    if (!args.isEmpty())
        args.removeFirst();
    const bool bPrintMode = IsPrintMode(args);
    Folders::RemoveTempFolderOnSignals();
    // An unattended print never waits on a question: each takes its default answer, which the
    // trace and the error output record.
    QtDialogService dialogs;
    ScriptedDialogService unattended(traceUnattended);
    ScopedDialogService scoped(bPrintMode ? static_cast<DialogService*>(&unattended) : &dialogs);
    Options withUser = options;
    withUser.userDialogs = &dialogs;
    std::unique_ptr<Session> s = Main(args, withUser);
    // A print with "-U" ends once the job is done; its outcome is the exit status. Commands
    // handed over meanwhile run first: their senders wait for them.
    if (bPrintMode && s->course == Course::Closed) {
        if (s->channel)
            s->channel->Finish();
        return ExitStatus(*s, bPrintMode);
    }
    if (s->course == Course::HandedOff)
        return ExitStatus(*s, bPrintMode);
    if (s->course != Course::Running || !s->main)
        return 0;
    // After a print without "-U" the program stays with the user, who is asked in windows again.
    std::optional<ScopedDialogService> interactive;
    if (bPrintMode)
        interactive.emplace(&dialogs);
    QApplication::setQuitOnLastWindowClosed(true);
    const int rc = QApplication::exec();
    return bPrintMode && s->nPrintStatus != 0 ? 1 : rc;
}

}

// The program's document opener, reader and saver: the controller start-up connected.
bool IAppServices::OpensFiles() { return StartMDI::s_boss != nullptr; }

int IAppServices::OpenFile(const QString& sPath, bool bAddToRecent)
{
    classBoss* boss = StartMDI::s_boss;
    return boss ? int(boss->FileOpen(sPath, bAddToRecent)) : -1;
}

std::optional<int16_t> IAppServices::ReadFile(frmChild& w, const QString& sFName, bool bAddToMRUList)
{
    if (!StartMDI::s_boss)
        return std::nullopt;
    return classBoss::ReadLabelFile(w, sFName, bAddToMRUList);
}

std::optional<bool> IAppServices::SaveFile(frmChild& w, bool bSaveAs)
{
    if (!StartMDI::s_boss)
        return std::nullopt;
    return classBoss::SaveLabelFile(w, bSaveAs);
}
