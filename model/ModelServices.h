#pragma once
// What label objects and the object list ask of the layers above them, one interface for each
// layer that answers: the editing layer (the current document's undo history and designer),
// printing (the current document's page layout and printer) and the program's windows (the
// Source dialog, the data preview, the hourglass; installed at start-up by AppModelServices::Install). Each layer installs its answers at start-up
// (DesignModelServices::Install, PrintModelServices::Install), a test its own or those; the
// program-state reset removes them. Without answers nothing is recorded, the zoom is 100 percent,
// the label has no size, a page holds no labels and the printer makes one copy by itself.

#include "platform/ServiceHook.h"

#include <cstdint>
#include <functional>

class classAtom;
class classAtomCol;
class IPrintJob;
class IProgressPrinting;
class IAtomDocument;
class IAtomPicturePool;

class IModelEditing {
public:
    virtual ~IModelEditing() = 0;
    // Records a step of kind nKind on the current document's undo history.
    virtual void RecordUndo(int16_t /*nKind*/) {}
    // Forgets the current document's undo history.
    virtual void ClearUndo() {}
    // The current document's zoom in percent.
    virtual int16_t DesignerZoom() const { return 100; }
};

class IModelPrinting {
public:
    virtual ~IModelPrinting() = 0;
    // The width and height of one label of the current document's layout, in inches.
    virtual void LabelSize(float& fWidth, float& fHeight) const
    {
        fWidth = 0;
        fHeight = 0;
    }
    // The labels on one page of the current document's layout (across times down).
    virtual int32_t LabelsPerPage() const { return 0; }
    // The most copies the current document's printer makes by itself (lPrintCopies).
    virtual int32_t PrinterCopies() const { return 1; }
};

class IModelWindows {
public:
    virtual ~IModelWindows() = 0;
    // Opens the Source dialog for the object on its first tab, with the Apply button or without.
    virtual void ShowSourceDialog(classAtom& /*atom*/, bool /*bApplyVisible*/) {}
    // Asked after a deletion: the current document's data preview hides itself when no object
    // takes external data any more.
    virtual void CheckDataPreview() {}
    // The current document's data preview puts the record it shows into the data-bound objects
    // again (after an object's column changed).
    virtual void RefillDataPreview() {}
    // The hourglass while a label file opens or saves: on, or back to the pointer it replaced.
    // Asked twice the same way it stays as it is.
    virtual void Busy(bool /*bOn*/) {}
};

namespace AtomDrawContext {
struct Providers;
}
namespace AtomPictureContext {
struct Providers;
}
namespace AtomValueContext {
struct Providers;
}
struct LabelSummaryParts;

namespace ModelServices {
// What the object list's PrintAll asks of the windows and the printer catalogue; each part the
// printing layer and the windows fill in at start-up may be left empty.
struct PrintGates {
    std::function<bool()> noPrinters;
    std::function<bool(bool bWarn)> outtaBoundsWarning;
    // The object-to-column mappings of the current document's record set, then a redraw.
    std::function<void()> showMappings;
};


// The answers' slots (not owned); nothing installed gives each interface's defaults.
ServiceSlot<IModelEditing>& Editing();
ServiceSlot<IModelPrinting>& Printing();
ServiceSlot<IModelWindows>& Windows();
// The picture pool the program objects create (classLTMgr); nothing installed: pictures register
// nowhere.
ServiceSlot<IAtomPicturePool>& PicturePool();
// What drawing, pictures, values and the label summary read of the layers above: each is a set
// of parts that several layers fill in at start-up (through AtomDrawContext::Set and the like),
// kept here with the answers above and removed with them by the program-state reset.
AtomDrawContext::Providers& DrawProviders();
AtomPictureContext::Providers& PictureProviders();
AtomValueContext::Providers& ValueProviders();
LabelSummaryParts& SummaryParts();
PrintGates& Gates();
}

// The open documents, keyed by their identifier (classAtom::InternalID), and the current one,
// used when an object's identifier names no open document: the document windows register
// them; the program-state reset forgets them.
namespace AtomDocuments {
// Registers (or with nullptr removes) the document of an identifier.
void Register(int16_t nInternalID, IAtomDocument* pDoc);
void Unregister(int16_t nInternalID);
// The current document's slot (not owned).
ServiceSlot<IAtomDocument>& CurrentSlot();
IAtomDocument* Current();
// The document with that identifier, else the current one; null when there is none.
IAtomDocument* Find(int16_t nInternalID);
// Forgets every document (tests).
void Reset();
}
