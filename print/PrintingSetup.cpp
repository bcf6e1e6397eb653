/*
 * Binds printing to whichever document is current. Install fills the callbacks that label objects
 * use for values, drawing and pictures, while DocumentServices answers the printer object and the
 * print loops. Both look up the label, layout or printer again on each call, so a change of
 * document needs no new Install. Where a lookup gives null, the answer is usually a default such
 * as 0, one copy or an empty name.
 */
#include "print/PrintingSetup.h"

#include "core/ProgramObjects.h"
#include "design/Pictures.h"
#include "model/AtomValueContext.h"
#include "model/ModelServices.h"
#include "model/classAtomCol.h"
#include "model/classLabel.h"
#include "print/IPrintJob.h"
#include "print/PrintServices.h"
#include "print/classLayout.h"

#include "model/AtomDrawContext.h"
#include "model/AtomPictureContext.h"
#include "model/classAtom.h"
#include "platform/DeviceContext.h"
#include "platform/Imaging.h"
#include "print/classPrinterMDI.h"
#include "platform/CupsQueues.h"
#include "print/IPrinterCatalogue.h"
#include "platform/PrinterDevice.h"

#include <cmath>

namespace {
classLabel* label() { return CurrentDocument::Label(); }

classPrinterMDI* currentPrinter() { return CurrentDocument::Printer(); }

// A printer of its own for a table owner.
class OwnPrinterOwner : public LabelTableOwner {
public:
    // m_owner is built on m_printer, so m_printer must stay declared first: members are
    // constructed in declaration order and destroyed in reverse, which keeps the printer alive for
    // the owner's whole life.
    OwnPrinterOwner() : m_owner(m_printer) {}
    classPrinterMDI& Printer() { return m_printer; }
    void OpenData(jet::Database& db, const LabelIoContext& c) override { m_owner.OpenData(db, c); }
    void SaveData(jet::Database& db, const LabelIoContext& c) override { m_owner.SaveData(db, c); }
    void SavedOK() override { m_owner.SavedOK(); }

private:
    classPrinterMDI m_printer;
    PrintInfoTableOwner m_owner;
};
}

namespace PrintingSetup {

IPrintJob* CurrentJob()
{
    return currentPrinter();
}

QString CurrentPrinterName()
{
    if (const classPrinterMDI* p = currentPrinter())
        return p->sPrinterName();
    return {};
}

bool NoPrinters()
{
    // With no catalogue installed this is true, because the empty catalogue answers instead.
    return PrinterCatalogue::Current().bNoPrinters();
}

void SetPdfOutputFile(const QString& sPath)
{
    PrinterDevice::Current().SetPdfOutputFile(sPath);
}

std::unique_ptr<LabelTableOwner> MakePrinterOwner(const DocumentObjects& set)
{
    // The printer still belongs to the set; the returned owner does not take it over.
    if (auto* p = set.g_Printer.get())
        return std::make_unique<PrintInfoTableOwner>(*p);
    return nullptr;
}

std::unique_ptr<LabelTableOwner> MakePdfPrinterOwner()
{
    auto owner = std::make_unique<OwnPrinterOwner>();
    // Name, port and type are set before the owner is handed out, so a save made through it starts
    // from the PDF queue's identity.
    owner->Printer().SetPrinterName(QString::fromLatin1(CupsQueues::kPdfQueueName));
    owner->Printer().SetPrinterLoc(QString::fromLatin1(CupsQueues::kPdfQueuePort));
    owner->Printer().SetPType(kPRN_Win);
    return owner;
}

int16_t DrawOnCanvas(AtomRow& row, const PageCanvas& canvas, bool& bIgnoreAll)
{
    // A row that is not a classAtom, or a canvas without a device context, is skipped with 0.
    // Since a non-zero status stops the label, the objects after it are still drawn.
    auto* atom = dynamic_cast<classAtom*>(&row);
    if (!atom || !canvas.dc)
        return 0;
    // With nMagnification at 200, a bitmap canvas draws at 100 and any other canvas at 200.
    const int16_t nMag = canvas.bIsBitmap ? int16_t(100) : canvas.nMagnification;
    return atom->DrawMe(*canvas.dc, AtomTarget::Printer, canvas.nResScreen, canvas.nResPrinter, nMag, bIgnoreAll);
}

IPrintJob* DocumentServices::CurrentJob() { return PrintingSetup::CurrentJob(); }

PrinterLayoutMetrics DocumentServices::CurrentLayout()
{
    PrinterLayoutMetrics m;
    // Layout and label are tested separately, so a document lacking one still supplies the values
    // of the other.
    if (const auto* l = CurrentDocument::Layout()) {
        m.nAcross = l->GetNumAcross();
        m.nDown = l->GetNumDown();
        m.fLabelWidth = l->GetLabelWidth();
        m.fLabelHeight = l->GetLabelHeight();
        m.fSpaceHorz = l->GetSpaceHorz();
        m.fSpaceVert = l->GetSpaceVert();
        m.fMarginLeft = l->GetMarginLeft();
        m.fMarginTop = l->GetMarginTop();
    }
    if (const auto* lab = label())
        m.nPostJobBlanks = lab->GetPostJobBlanks();
    return m;
}

int16_t DocumentServices::PageCopies(int16_t nPCopiesType, int16_t nOvrNum)
{
    const auto* lab = label();
    return lab ? lab->GetFilePrint_LabMult(nPCopiesType, nOvrNum) : int16_t(1);
}

bool DocumentServices::CurrentPrinterPage(LayoutPrinterPage& page)
{
    // PageOf is asked even when there is no current printer, so a null pointer reaches it and the
    // result is still true.
    page = classPrinterMDI::PageOf(currentPrinter());
    return true;
}

int16_t DocumentServices::DrawObject(AtomRow& row, const PageCanvas& canvas, bool& io_bIgnoreAll)
{
    return DrawOnCanvas(row, canvas, io_bIgnoreAll);
}

QString DocumentServices::CancelWindowPrinterName() { return CurrentPrinterName(); }

void Install()
{
    // Starts from a copy of the providers already set, so entries filled in elsewhere survive; a
    // fresh struct would clear them. The changes take effect only at Set. The drawing and picture
    // providers below follow the same pattern.
    AtomValueContext::Providers providers = AtomValueContext::Get();
    providers.currentLabelNumZB = [] {
        const classLabel* lab = label();
        return lab ? lab->GetCurrentLabelNumZB() : int32_t(0);
    };
    // The global is read when the callback runs, so it gives the copy being printed then, not the
    // one at install time.
    providers.recordCopyZB = [] { return int32_t(g_nCopyIndexZB); };
    AtomValueContext::Set(providers);
    // The printer object reads the document (layout, copies, blanks) and is the loops' job target.
    classPrinterMDI::InstallProgramHooks();
    ModelServices::Gates().noPrinters = [] { return PrinterCatalogue::Current().bNoPrinters(); };
    // The warning about objects outside the label, asked of the current document's objects.
    ModelServices::Gates().outtaBoundsWarning = [](bool bAsk) {
        classAtomCol* bucket = CurrentDocument::Bucket();
        // Without a bucket there are no objects to check, and the answer is true without asking
        // anything.
        return bucket ? bucket->OuttaBoundsWarning(bAsk) : true;
    };
    AtomDrawContext::Providers draw = AtomDrawContext::Get();
    // A resolution of 0 means there is no printer, so code that scales by it has to check first.
    draw.printerResH = [] {
        const classPrinterMDI* p = currentPrinter();
        return p ? p->lPrinterResH() : int32_t(0);
    };
    draw.printerResV = [] {
        const classPrinterMDI* p = currentPrinter();
        return p ? p->lPrinterResV() : int32_t(0);
    };
    draw.textRenderAt00 = [] {
        const classPrinterMDI* p = currentPrinter();
        return p && p->bTextRender_At00();
    };
    // The default here is the opposite of textRenderAt00: without a printer the magnification
    // check is on, while rendering at 0,0 is off.
    draw.textRenderMagCheck = [] {
        const classPrinterMDI* p = currentPrinter();
        return !p || p->bTextRender_MagCheck();
    };
    draw.currentPageNumZB = [] {
        const classLabel* lab = label();
        return lab ? lab->GetCurrentPageNumZB() : int32_t(0);
    };
    AtomDrawContext::Set(draw);

    // Pictures on printed pages go through the printer object's picture services.
    AtomPictureContext::Providers pic = AtomPictureContext::Get();
    // Without a printer both outputs keep the caller's values, so they must be initialised before
    // the call. The resolution arrives as floats and is rounded to the nearest whole number: 299.6
    // becomes 300, where a plain cast would give 299.
    pic.printerResolution = [](int32_t& nResX, int32_t& nResY) {
        if (const classPrinterMDI* p = currentPrinter()) {
            float x = 0, y = 0;
            p->DAP_GetXYRes(x, y);
            nResX = int32_t(std::lround(x));
            nResY = int32_t(std::lround(y));
        }
    };
    // Changes work.image in place; without a printer the picture stays as it was.
    pic.printerSizeGrayize = [](Imaging::Picture& work, int32_t w, int32_t h) {
        if (const classPrinterMDI* p = currentPrinter())
            p->DAP_SizeGrayize(work.image, float(w), float(h));
    };
    pic.printerRender = [](DeviceContext& target, int16_t nAtomID, int32_t x, int32_t y, int32_t w, int32_t h,
                           const Imaging::Picture& work) -> int32_t {
        const classPrinterMDI* p = currentPrinter();
        // With no printer object the picture is stretched straight onto the target. The source
        // rectangle is the whole image, so a 400 by 200 picture sent to a 100 by 50 area is
        // shrunk, not cropped. Any non-zero result of the stretch is reported as kErrRender.
        if (!p)
            return Pictures::StretchPicToDC(target, x, y, w, h, work.image, 0, 0, work.image.width(),
                                            work.image.height()) == 0
                       ? 0
                       : Imaging::kErrRender;
        PageCanvas canvas;
        canvas.dc = &target;
        // The canvas kind follows the printer: one that is not a Windows printer gets its picture
        // as part of a page bitmap. The canvas fields not set here keep their defaults.
        canvas.bIsBitmap = p->bIsNonWin();
        const classLabel* lab = label();
        // The overlay flag comes from the label and is false when there is none.
        return p->DAP_Render(canvas, work.image, nAtomID, float(x), float(y), float(w), float(h),
                             lab && lab->Get_bOvrLyinPtrDrv());
    };
    AtomPictureContext::Set(pic);
}

}
