// The printer object in the program: the current document's printer as the
// job target of the print loops, and what it reads of the document.
#include "print/classPrinterMDI.h"

#include "core/OptionsModel.h"
#include "core/ProgramObjects.h"
#include "model/classLabel.h"
#include "platform/DeviceContext.h"
#include "print/PrintModelServices.h"
#include "print/PrintServices.h"
#include "print/classLayout.h"
#include "platform/PrinterDevice.h"

void classPrinterMDI::InstallProgramHooks()
{
    PrintServices::OneCopySource() = [] { return OptionsModel::Host().PtrOneCopy(); };
    // The label's copies rule and page count read the printer's copies and the layout.
    PrintModelServices::Install();
}

LayoutPrinterPage classPrinterMDI::PageOf(const classPrinterMDI* p)
{
    LayoutPrinterPage page;
    if (p) {
        page.fOffsetLeft = p->fOffsetLeft();
        page.fOffsetTop = p->fOffsetTop();
        page.fPageWidth = p->GetPaperWidth();
        page.fPageHeight = p->GetPaperHeight();
        page.nOrientation = p->nOrientation();
    }
    return page;
}

void classPrinterMDI::SetLabelOrigin(float fLeft, float fTop)
{
    m_fLabelLeft = fLeft;
    m_fLabelTop = fTop;
    applyLabelOrigin();
}

void classPrinterMDI::applyLabelOrigin()
{
    if (!m_canvas.dc)
        return;
    // Positions count from the printable corner of the page; the office
    // printer's page is drawn from the paper's edge, so its unprintable
    // margins are added back. The page bitmap starts at the corner.
    double left = m_fLabelLeft, top = m_fLabelTop;
    if (!m_canvas.bIsBitmap) {
        left += PrinterDevice::Current().OffsetLeft();
        top += PrinterDevice::Current().OffsetTop();
    }
    m_canvas.dc->SetScaleOrigin(-left, -top);
}
