// Printing a label file from the command line ("-P").

#include "app/AppObjects.h"
#include "app/AppServices.h"
#include "app/StartMDI.h"

#include "app/classBoss.h"
#include "app/frmChild.h"
#include "app/frmMain.h"
#include "app/modVeltraneCommon_menus.h"
#include "core/ProgramObjects.h"
#include "design/classDesigner.h"
#include "model/classAtomCol.h"
#include "model/classLabel.h"
#include "print/PrintServices.h"
#include "print/PrintingSetup.h"
#include "print/ui/CancelPrintProgress.h"
#include "print/ui/PrintWindows.h"
#include "data/ui/frmEDSprompt.h"

#include "core/AppInfo.h"
#include "core/CmdLineValues.h"
#include "core/classCmdLine.h"
#include "core/classTrace.h"
#include "core/com_file.h"
#include "core/mod_Chars.h"
#include "platform/DialogService.h"
#include "platform/Folders.h"
#include "platform/ResetToStart.h"
#include "platform/Vb.h"
#include "platform/VbError.h"
#include "text/PtText.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QFileInfo>
#include <memory>

namespace StartMDI {
namespace {
int s_printStatus = 0;
bool s_bHandedOver = false;   // the command came from a later start, which waits for it
const bool kPrintStatusReset = Services::ResetToStart(s_printStatus, s_bHandedOver);

// The program's print services, with the print commands' progress window; the document windows
// told of their layouts and offered the one Page Setup applied.
class ProgramPrintServices final : public PrintingSetup::DocumentServices {
public:
    explicit ProgramPrintServices(QWidget* parent) : m_progress(parent) {}
    IProgressPrinting* Progress() override { return &m_progress; }
    void LayoutChanged(const classLayout& layout) override
    {
        for (QWidget* top : QApplication::topLevelWidgets())
            if (auto* main = qobject_cast<frmMain*>(top))
                for (QMdiSubWindow* w : main->MdiArea()->subWindowList())
                    if (auto* c = qobject_cast<frmChild*>(w); c && c->LocalObjects().g_Layout.get() == &layout) {
                        if (classDesigner* d = c->LocalObjects().g_Designer.get())
                            d->LayoutChanged(false, c->GetInternalID());
                        return;
                    }
    }
    void OfferLayout(const classLayout& layout) override { modVeltraneCommon::mdicom_CheckLayoutAll(layout); }
    void PrinterChanged() override
    {
        for (QWidget* top : QApplication::topLevelWidgets())
            if (auto* main = qobject_cast<frmMain*>(top))
                if (QComboBox* fonts = main->ToolCombo(QStringLiteral("FontTool")))
                    fonts->clear();
    }

private:
    CancelPrintProgress m_progress;
};
std::unique_ptr<ProgramPrintServices> s_printServices;

void trace(const QString& s)
{
    if (g_bTraceOn)
        classTrace::Current().Log(s);
}

// A reason for not printing: in the trace and in a box.
void refuse(const QString& text)
{
    if (g_Trace)
        classTrace::Current().TError(text);
    DialogService::Current().MsgBox(text, Vb::vbCritical, AppInfo::ProgramTitle());
}
}

int CmdLinePrintStatus() { return s_printStatus; }

void SetHandedOver(bool bHandedOver) { s_bHandedOver = bHandedOver; }

QString OdbcWithPrintText()
{
    return QStringLiteral("The switch -ODBC applies to labels opened in a window, not to printing with -P: "
                          "nothing was printed. Print a label that names the data source itself, or open it "
                          "with -ODBC and print from the window.");
}

bool IsPrintMode(const QStringList& args)
{
    for (const QString& a : args)
        if (a.compare(GetCmdLineParamP(), Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

int32_t CmdLineCount(const QString& sText, int32_t nMax)
{
    double d = 0;
    try {
        d = Vb::Val(sText);
    } catch (const VbError&) {
        throw VbError(6, QStringLiteral("Overflow"), QStringLiteral("StartMDI::ParseCommandLine()"));
    }
    const double r = Vb::RoundHalfEven(d);
    if (r > nMax)
        throw VbError(6, QStringLiteral("Overflow"), QStringLiteral("StartMDI::ParseCommandLine()"));
    return r < 1 ? 1 : static_cast<int32_t>(r);
}

QString PrepFName(const QString& sName)
{
    QString n = sName;
    if (n.size() >= 2 && n.startsWith(u'"') && n.endsWith(u'"')) {
        n = n.mid(1, n.size() - 2);
        trace(QStringLiteral("PrepFName() strip double-quotes, fn=") + n);
    }
    const QString path = Folders::ResolveCommandLineFile(n);
    if (path != n)
        trace(QStringLiteral("PrepFName() added path, fn=") + path);
    return path;
}

bool PrintFromCommandLine(const classCmdLine& cmdLine, bool& bPrinting)
{
    bPrinting = false;
    s_printStatus = 1;
    // -ODBC replaces the data source of labels opened in a window; a print would go on with the
    // label's own source, which is not what the command asked for.
    if (cmdLine.CFlag(GetCmdLineParamODBC())) {
        trace(QStringLiteral("ParseCommandLine() Cannot continue, -ODBC was given with -P."));
        refuse(OdbcWithPrintText());
        return true;
    }
    IAppServices& app = AppServices().Current();
    if (app.NoPrinters()) {
        trace(QStringLiteral("ParseCommandLine() Cannot continue, there are no printers installed on this computer."));
        refuse(PtText("ID_BAS_MDISTART_SORRY_PRINTING_CANT_START") + QStringLiteral("\r\n\r\n") +
               PtText("ID_BAS_MDISTART_NO_PRINTERS_EXIST"));
        return true;
    }
    const int32_t nLabels = CmdLineCount(cmdLine.CParm(GetCmdLineParamL()), INT32_MAX);
    const auto nCopies = static_cast<int16_t>(CmdLineCount(cmdLine.CParm(GetCmdLineParamC()), 32767));
    CmdLineValues::ClearPrintValues();
    g_sCmdLinePassword = cmdLine.CParm(GetCmdLineParamPW());
    const QString fieldSwitches[] = {GetCmdLineParamFF1(), GetCmdLineParamFF2(), GetCmdLineParamFF3(),
                                     GetCmdLineParamFF4(), GetCmdLineParamFF5()};
    const QString valueSwitches[] = {GetCmdLineParamFV1(), GetCmdLineParamFV2(), GetCmdLineParamFV3(),
                                     GetCmdLineParamFV4(), GetCmdLineParamFV5()};
    for (int n = 1; n <= 5; ++n) {
        QString& field = g_sCmdLineFilterField[n - 1];
        QString& value = g_sCmdLineFilterValue[n - 1];
        field = cmdLine.CParm(fieldSwitches[n - 1]);
        value = cmdLine.CParm(valueSwitches[n - 1]);
        if (!field.isEmpty() && !value.isEmpty())
            g_bCmdLineFilter = true;
    }
    const QString token = cmdLine.IParm(1);
    trace(QStringLiteral("ParseCommandLine() CmdLine Printing, fn=") + token);
    const QString path = PrepFName(token);
    // Whatever happens, the password and the job flags end with this call; the filter pairs stay
    // for the prompts of later prints.
    struct Clear {
        ~Clear() { CmdLineValues::EndPrintJob(); }
    } clear;
    if (!com_file::FileExists(path)) {
        QString text = PtText("ID_BAS_MDISTART_COMMAND_LINE_PRINTING_BUT_NO_LAB_FILE");
        if (path.size() > 4)
            text += QStringLiteral("\r\n\r\n") + PtText("ID_BAS_MDISTART_SPECIFIED_FILE_WAS") + mod_Chars::LocalizedColon() +
                    u' ' + path;
        text += QStringLiteral("\r\n\r\n") + PtText("ID_BAS_MDISTART_CMDLINE_FOR_MORE_INFO") + QStringLiteral("  -?");
        refuse(text);
        return false;   // nothing was done
    }
    if (!app.PrintsFromCommandLine()) {
        refuse(QStringLiteral("Printing from the command line is not available in this build."));
        return true;
    }
    bPrinting = true;
    g_bCmdLinePrinting = true;
    g_bCmdLineUnattended = s_bHandedOver || cmdLine.CFlag(GetCmdLineParamU());
    s_printStatus = app.PrintLabelFile(path, nLabels, nCopies);
    trace(QStringLiteral("ParseCommandLine() CmdLine Printing ended, status=") + QString::number(s_printStatus));
    return true;
}

// ---- the program's command-line printer: the label opens in a document window, prints
// without the Print dialog and the window closes again ----
int16_t PrintLabelFileInWindow(const QString& sPath, int32_t nLabels, int16_t nCopies)
{
    classBoss* boss = ProgramObjects::Boss();
    if (!boss) {
        refuse(QStringLiteral("Printing from the command line needs the application controller."));
        return classAtomCol::kPrintNotStarted;
    }
    // The label the user works in comes back to the front as it was (the job's window opens
    // maximised, which would leave the user's labels maximised too).
    QMdiArea* mdi = boss->MainWindow() ? boss->MainWindow()->MdiArea() : nullptr;
    const QPointer<QMdiSubWindow> usersWindow = mdi ? mdi->activeSubWindow() : nullptr;
    const bool bUsersMaximized = usersWindow && usersWindow->isMaximized();
    const auto giveBack = [&] {
        if (!mdi || !usersWindow)
            return;
        mdi->setActiveSubWindow(usersWindow);
        if (!bUsersMaximized && usersWindow->isMaximized())
            usersWindow->showNormal();
    };
    const int16_t id = boss->FileOpen(sPath, false);
    if (id == -1) {
        giveBack();
        return 1;   // the open reported why
    }
    classLabel* label = CurrentDocument::Label();
    classAtomCol* bucket = CurrentDocument::Bucket();
    frmChild* frm = boss->FindOpenFile(sPath);
    if (!label || !bucket || !frm || frm->GetInternalID() != id || CurrentDocument::ID() != id) {
        refuse(QStringLiteral("The label ") + sPath + QStringLiteral(" opened but is not the current document."));
        return 1;
    }
    // The queue "PDF" writes beside the label file, under the label's name.
    const QFileInfo fi(sPath);
    PrintingSetup::SetPdfOutputFile(fi.absoluteDir().filePath(fi.completeBaseName() + QStringLiteral(".pdf")));
    // File > Print without the Print dialog: the job fetches its records afresh (a QuickBooks
    // source from QuickBooks); a failed fetch prints nothing.
    const int16_t rc = frm->CmdLine_Print(2, nLabels, nCopies);
    label->SetFilePrint_NumLabs(1);
    label->SetFilePrint_LabMult(1, 0);
    // Only the window opened for this job closes: another label the user has open stays.
    boss->FileClose(frm);
    giveBack();
    return rc;
}

void InstallPrinting(frmMain* main)
{
    PrintingSetup::Install();
    PrintWindows::Install();
    frmEDSprompt::Install(main);
    s_printServices = std::make_unique<ProgramPrintServices>(main);
    PrintServices::Install(s_printServices.get());
}

void UninstallPrinting()
{
    if (PrintServices::Current() == s_printServices.get())
        PrintServices::Install(nullptr);
    frmEDSprompt::Uninstall();
    s_printServices.reset();
}

}

// The program's command-line printing: once printing is installed.
bool IAppServices::PrintsFromCommandLine() { return StartMDI::s_printServices != nullptr; }

int16_t IAppServices::PrintLabelFile(const QString& sPath, int32_t nLabels, int16_t nCopies)
{
    return StartMDI::PrintLabelFileInWindow(sPath, nLabels, nCopies);
}

bool IAppServices::NoPrinters() { return StartMDI::s_printServices && PrintingSetup::NoPrinters(); }
