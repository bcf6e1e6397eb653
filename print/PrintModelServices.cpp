/*
 * Answers the model's questions about label size, labels per page and printer copies by looking up
 * the current document's layout and printer at each call, so a change of document needs no new
 * Install.
 */
#include "print/PrintModelServices.h"

#include "core/ProgramObjects.h"
#include "model/ModelServices.h"
#include "print/classLayout.h"
#include "print/classPrinterMDI.h"

namespace {
class CurrentDocumentPrinting : public IModelPrinting {
public:
    void LabelSize(float& fWidth, float& fHeight) const override
    {
        const classLayout* layout = CurrentDocument::Layout();
        fWidth = layout ? layout->GetLabelWidth() : 0.0f;
        fHeight = layout ? layout->GetLabelHeight() : 0.0f;
    }
    int32_t LabelsPerPage() const override
    {
        const classLayout* layout = CurrentDocument::Layout();
        return layout ? int32_t(layout->GetNumAcross()) * layout->GetNumDown() : int32_t(0);
    }
    int32_t PrinterCopies() const override
    {
        const classPrinterMDI* printer = CurrentDocument::Printer();
        return printer ? printer->lPrintCopies() : int32_t(1);
    }
};
}

namespace PrintModelServices {
void Install()
{
    // Static, because the model side is handed a pointer to it that is used after this function
    // returns.
    static CurrentDocumentPrinting printing;
    ModelServices::Printing().Install(&printing);
}
}
