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
    if (name != Globals1::fnbNoPrintersStr() && cat.PrinterExists(name, p->sPrinterLoc()))
        return;
    cat.InitAvailPtrs();
    QString n, l;
    cat.GetDefPrinter(n, l);
    // The document's own printer takes the default printer's settings; the catalogue's
    // template stays the catalogue's.
    if (classPrinterMDI* def = cat.GetAPrinter(n, l)) {
        if (def != p) {
            const QString loc = p->sPrinterLoc();
            p->EquateMeTo(*def);
            // The document prints on another printer now: saving keeps it, closing asks.
            if (p->sPrinterName() != name || p->sPrinterLoc() != loc)
                p->MarkChanged();
        }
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
