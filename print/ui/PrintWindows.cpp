#include "print/ui/PrintWindows.h"

#include "print/PrintWindowService.h"
#include "print/ui/frmBeginLab.h"
#include "print/ui/frmChooseLayout.h"
#include "print/ui/frmNewLayout.h"
#include "print/ui/frmPageSetup.h"
#include "print/ui/frmPrint1.h"
#include "print/ui/frmPrntCopiesEDS.h"
#include "print/ui/frmPrompt.h"
#include "print/ui/frmQueueSetup.h"

#include <QApplication>
#include <QWidget>

namespace PrintWindows {
namespace {
struct ProgramPrintWindows : IPrintWindows {
    int16_t PrintDialog(int16_t nMode, bool bShowEdsButton, PrintRecordTotals* rsMeta) override
    {
        frmPrint1 dlg(QApplication::activeWindow());
        dlg.InitSettingsForPrintDlg(nMode, rsMeta, bShowEdsButton);
        return dlg.Run();
    }
    bool CopiesColumn(PrintRecordTotals* rsMeta) override
    {
        frmPrntCopiesEDS::ShowForPrint(rsMeta);
        return true;
    }
    bool PageSetup(int16_t nStartTab) override
    {
        frmPageSetup::ShowModal(QApplication::activeWindow(), nStartTab == 1);
        return true;
    }
    bool BeginLabel(const QString& sOrderLabels, bool bPhoneBook, int16_t& nRowZB, int16_t& nColZB,
                    int16_t nPrintMode) override
    {
        return frmBeginLab::Choose(sOrderLabels, bPhoneBook, nRowZB, nColZB, nPrintMode);
    }
    int16_t ChooseLayout(const classLayout& objOne, const QString& sOne, const classLayout& objTwo, const QString& sTwo,
                         int16_t nMode) override
    {
        return frmChooseLayout::Ask(objOne, sOne, objTwo, sTwo, nMode);
    }
    bool NewLayout(classLayout& theclass, const QStringList& families, int selected) override
    {
        frmNewLayout::Show(theclass, families, selected);
        return true;
    }
    int16_t QueueSetup(QObject* oForm, const classPrinterMDI& printer, classPrinterMDI::QueueSettings& io) override
    {
        return frmQueueSetup::Show(oForm, printer, io);
    }
    int16_t PrintPromptable(classAtomCol& bucket, IPrintJob& job, IProgressPrinting& progress) override
    {
        return frmPrompt::PrintPromptable(bucket, job, progress);
    }
};
}

QWidget* MainWindow()
{
    for (QWidget* top : QApplication::topLevelWidgets())
        if (top->objectName() == QLatin1String("frmMain"))
            return top;
    return nullptr;
}

void TakeMainIcon(QWidget* w)
{
    if (const QWidget* main = MainWindow())
        w->setWindowIcon(main->windowIcon());
}

void Install()
{
    static ProgramPrintWindows windows;
    PrintWindowService::Install(&windows);
}
}
