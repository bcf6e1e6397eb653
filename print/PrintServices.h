#pragma once
// What printing reaches of the program above it: the current document's printer as the print
// loops' job target, the document's layout, copies rule and object drawing as the printer
// object reads them, the printer's page as the layout reads it, the print progress window and
// the printer the cancel window names; the document window told of a layout read, and the open
// label windows offered the layout Page Setup applied. Start-up installs the program's (PrintingSetup::
// DocumentServices with app's progress window), a test its own; the program-state reset removes
// them. Without services there is no job target, no layout, one copy, no object drawing and a
// silent progress.

#include "platform/ServiceHook.h"

#include <QString>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>

class AtomRow;
class IPrintJob;
class IThermalDriver;
class IProgressPrinting;
class classLayout;
struct LayoutPrinterPage;
struct PageCanvas;

// The layout the paper-size fallback reads: (label width + gap) x across + left margin, and the
// same downwards.
struct PrinterLayoutMetrics {
    int16_t nAcross = 1, nDown = 1;
    float fLabelWidth = 0, fLabelHeight = 0;
    float fSpaceHorz = 0, fSpaceVert = 0;
    float fMarginLeft = 0, fMarginTop = 0;
    int16_t nPostJobBlanks = 0;   // the document's post-job blank labels
};

class IPrintServices {
public:
    virtual ~IPrintServices() = 0;
    // The current document's printer as a job target; null when there is none.
    virtual IPrintJob* CurrentJob() { return nullptr; }
    // The current document's layout and post-job blanks.
    virtual PrinterLayoutMetrics CurrentLayout() { return {}; }
    // The copies the printer makes of each page for a copies type (the document's rule).
    virtual int16_t PageCopies(int16_t nPCopiesType, int16_t nOvrNum);
    // The page of the current document's printer as the layout's margin check and the preview
    // read it; false when there is none to check against.
    virtual bool CurrentPrinterPage(LayoutPrinterPage&) { return false; }
    // Whether label objects can be drawn on a page canvas, and drawing one (non-zero stops the
    // label).
    virtual bool DrawsObjects() { return false; }
    virtual int16_t DrawObject(AtomRow&, const PageCanvas&, bool& /*io_bIgnoreAll*/) { return 0; }
    // The print progress window (not owned); null: a silent one.
    virtual IProgressPrinting* Progress() { return nullptr; }
    // The printer the cancel window names.
    virtual QString CancelWindowPrinterName() { return {}; }
    // A document's layout was read from its label file or took the default stock of a new
    // label: the window showing that document lays out again.
    virtual void LayoutChanged(const classLayout&) {}
    // Page Setup applied this layout to the current document: every open label window whose
    // stock has its family and type but other values is offered it.
    virtual void OfferLayout(const classLayout&) {}
    // Page Setup gave the current document another printer: the main toolbar's font list is
    // emptied, to be filled from the new printer's fonts when it is next dropped down.
    virtual void PrinterChanged() {}
};

class IPrinterCatalogue;

// The printer catalogue the printer objects read: the printers layer installs the program's (the
// printer manager's, with the office printers), a test its own; the program-state reset removes
// it. Without one there are no printers.
namespace PrinterCatalogue {
// Installs the catalogue (not owned); nullptr removes it.
void Install(IPrinterCatalogue* catalogue);
// The installed catalogue; without one, a catalogue with no printers.
IPrinterCatalogue& Current();
}

namespace PrintServices {
// Installs the services (not owned); nullptr removes them.
void Install(IPrintServices* services);
// The installed services; null when there are none.
IPrintServices* Current();
// The slot itself (the test doubles install through its Scoped).
ServiceSlot<IPrintServices>& Slot();
// The installed services' layout; the default (no labels' size) without services.
PrinterLayoutMetrics CurrentLayout();
// When set, whether the printer prints one copy at a time (the Options dialog's current value),
// asked instead of the stored option.
std::function<bool()>& OneCopySource();
// The thermal drivers' factories by language, which the printers layer registers at start-up
// (ThermalDrivers::Register); empty again on a reset, so each test starts without drivers.
std::map<int16_t, std::function<std::unique_ptr<IThermalDriver>()>>& ThermalDriverFactories();
}
