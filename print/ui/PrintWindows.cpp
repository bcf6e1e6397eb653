#include "print/ui/PrintWindows.h"

#include "data/classRSStuff.h"
#include "print/RecordPrinting.h"

#include "core/Globals1.h"
#include "core/ProgramObjects.h"
#include "model/ModelServices.h"
#include "model/classAtomCol.h"
#include "print/BeginLabel_Bas.h"
#include "print/PrintOneBas.h"
#include "print/ui/frmBeginLab.h"
#include "print/ui/frmPageSetup.h"
#include "print/ui/frmPickPrinter.h"
#include "print/ui/frmPrint1.h"
#include "print/ui/frmPrompt.h"
#include "print/ui/frmQueueSetup.h"
#include "print/classPrinterMDI.h"
#include "printers/PrinterObjects.h"
#include "printers/classPBoss.h"

#include <QApplication>
#include <QWidget>

namespace PrintWindows {
namespace {
std::function<void(int16_t)>& pageSetup()
{
    static std::function<void(int16_t)> f;
    return f;
}
}

void SetPageSetup(std::function<void(int16_t nStartTab)> show) { pageSetup() = std::move(show); }

void ShowPageSetup(int16_t nStartTab)
{
    if (pageSetup())
        pageSetup()(nStartTab);
    else
        Globals1::fnbMsgNotAvailableYet(QStringLiteral("page setup"));
}

void TakeMainIcon(QWidget* w)
{
    for (QWidget* top : QApplication::topLevelWidgets())
        if (top->objectName() == QLatin1String("frmMain")) {
            w->setWindowIcon(top->windowIcon());
            return;
        }
}

void Install()
{
    PrintOneBas::SetDialog([](int16_t nMode, bool bShowEds, PrintRecordTotals* rs) {
        frmPrint1 dlg(QApplication::activeWindow());
        dlg.InitSettingsForPrintDlg(nMode, rs, bShowEds);
        return dlg.Run();
    });
    ModelServices::Gates().printDialog = [](bool bShowSelectRecords) {
        int16_t cmd = PrintDialogModel::kCmdCancel;
        PrintOneBas::ShowPrintDialog(PrintDialogModel::kModePrint, bShowSelectRecords, cmd,
                                     RecordPrinting::CurrentRecords());
        return cmd;
    };
    ModelServices::Gates().printPromptable = &frmPrompt::PrintPromptable;
    frmBeginLab::Install();
    frmQueueSetup::Install();
    SetPageSetup([](int16_t nStartTab) { frmPageSetup::ShowModal(QApplication::activeWindow(), nStartTab == 1); });
}

void Uninstall()
{
    PrintOneBas::SetDialog({});
    ModelServices::Gates().printDialog = {};
    ModelServices::Gates().printPromptable = {};
    BeginLabel_Bas::SetDialog({});
    classPrinterMDI::SetQueueSetupScreen({});
    SetPageSetup({});
}
}
