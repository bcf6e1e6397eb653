/*
 * Prepares the current document for the print dialog and opens it. The printer is settled first,
 * then the beginning label is reset, so the dialog starts from a printer found in the catalogue
 * where one exists, and from the first position.
 */
#include "print/PrintOneBas.h"

#include "core/Globals1.h"
#include "core/ProgramObjects.h"
#include "core/classTrace.h"
#include "model/classLabel.h"
#include "print/PrintServices.h"
#include "print/classPrinterMDI.h"
#include "print/IPrinterCatalogue.h"
#include "print/PrintWindowService.h"

namespace PrintOneBas {
void EnsureCurrentPrinter()
{
    classPrinterMDI* p = CurrentDocument::Printer();
    if (!p)
        return;
    IPrinterCatalogue& cat = PrinterCatalogue::Current();
    const QString name = p->sPrinterName();
    // The placeholder name counts as missing even if the catalogue would know it.
    if (name != Globals1::fnbNoPrintersStr() && cat.PrinterExists(name, p->sPrinterLoc()))
        return;
    // The catalogue is refreshed before it is asked for the default.
    cat.InitAvailPtrs();
    QString n, l;
    cat.GetDefPrinter(n, l);
    // The current printer reference points at the catalogue's default printer; the document's
    // own printer stays as it is (the catalogue keeps its printers while it lives).
    if (classPrinterMDI* def = cat.GetAPrinter(n, l)) {
        DocumentObjects set = CurrentDocument::Current();
        // The empty owner makes this a non-owning pointer: releasing it never deletes the
        // catalogue's printer.
        set.g_Printer = std::shared_ptr<classPrinterMDI>(std::shared_ptr<classPrinterMDI>(), def);
        CurrentDocument::PointAt(set);
        if (g_bTraceOn)
            classTrace::Current().Log(QStringLiteral("PrintOneBas::EnsureCurrentPrinter() ") + name +
                                      QStringLiteral(" is not available: ") + n + QStringLiteral(" @ ") + l);
    }
}

void ShowPrintDialog(int16_t nMode, bool bShowEdsButton, int16_t& nCmd, PrintRecordTotals* rsMeta)
{
    EnsureCurrentPrinter();
    if (classLabel* label = CurrentDocument::Label()) {
        label->StartPrintColZB(0);
        label->StartPrintRowZB(0);
    }
    nCmd = PrintWindowService::Current().PrintDialog(nMode, bShowEdsButton, rsMeta);
}
}
