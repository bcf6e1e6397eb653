#pragma once
// Connects the printing pieces to the current document: the printer object reads the document's
// layout, copies rule and post-job blanks; the layout and the label read the printer's page and
// copies; the print loops reach the document's printer as a job target; the label objects draw
// on the printer's page and read the job's label and page numbers.

#include "model/LabelTableOwner.h"
#include "print/PrintServices.h"

#include <QString>
#include <cstdint>
#include <memory>

class AtomRow;
class IPrintJob;
struct PageCanvas;
class DocumentObjects;

namespace PrintingSetup {
// Installs the connections of the label objects and the printer object (start-up). The print
// services are installed apart (DocumentServices).
void Install();
// The print services of the program: the current document's printer, layout, copies rule and
// printer page; label objects drawn with DrawOnCanvas; the cancel window names the current
// document's printer. The progress window is the installer's.
class DocumentServices : public IPrintServices {
public:
    IPrintJob* CurrentJob() override;
    PrinterLayoutMetrics CurrentLayout() override;
    int16_t PageCopies(int16_t nPCopiesType, int16_t nOvrNum) override;
    bool CurrentPrinterPage(LayoutPrinterPage& page) override;
    bool DrawsObjects() override { return true; }
    int16_t DrawObject(AtomRow& row, const PageCanvas& canvas, bool& io_bIgnoreAll) override;
    QString CancelWindowPrinterName() override;
};
// Draws one label object on a page canvas (the printer objects' object drawer). The thermal
// page bitmap already has one pixel per printer dot: objects draw on it unmagnified.
int16_t DrawOnCanvas(AtomRow& row, const PageCanvas& canvas, bool& bIgnoreAll);
// The current document's printer as a job target (null when the document has none).
IPrintJob* CurrentJob();
QString CurrentPrinterName();
// True when no printer can print (the printer catalogue has none).
bool NoPrinters();
// The file a job on the queue "PDF" writes.
void SetPdfOutputFile(const QString& sPath);
// The table owner of a document's printer (table PrintInfo); null when the set has no printer.
std::unique_ptr<LabelTableOwner> MakePrinterOwner(const DocumentObjects& set);
// The table owner of a printer of its own, the queue "PDF" (files made by the program).
std::unique_ptr<LabelTableOwner> MakePdfPrinterOwner();
}
