// The page canvas of a fresh page, and the picture services.
#include "print/classPrinterMDI.h"

#include "core/classTrace.h"
#include "design/Pictures.h"
#include "platform/DeviceContext.h"
#include "platform/DialogService.h"
#include "platform/Imaging.h"
#include "platform/PrinterDevice.h"
#include "platform/ScreenMetrics.h"
#include "platform/Vb.h"
#include "platform/VbError.h"
#include "print/IThermalDriver.h"
#include "print/PageBitmap.h"

#include <cmath>

namespace {
// Sets up the surface a fresh page is drawn on and puts pictures onto it. bIsNonWin() splits the
// work: an office printer is drawn on through its own device context, a thermal printer through a
// shared page bitmap. PrintJob_FreshPage fills in the PageCanvas, and DAP_Render later draws on
// that canvas, so the page must be prepared first. DAP_SizeGrayize brings a picture to its final
// size in black and white for the bitmap path. The int16_t results are 0 for success and an error
// number otherwise.
const QString kPre = QStringLiteral("classPrinterMDI::");
// A picture that cannot be resized or drawn.
constexpr int16_t kPictureFailed = 30013;
}

int16_t classPrinterMDI::PrintJob_FreshPage(int16_t nTargetFormDpi, PageCanvas& canvas)
{
    if (g_bTraceOn)
        classTrace::Current().Log(kPre + QStringLiteral("PrintJob_FreshPage()"));
    // A target resolution of zero or less falls back to 96 dots per inch, which also keeps the
    // division for the magnification away from zero.
    canvas.nResScreen = nTargetFormDpi > 0 ? nTargetFormDpi : int16_t(96);
    canvas.nResPrinter = int16_t(lPrinterResH());

    if (!bIsNonWin()) {
        try {
            DeviceContext& dc = PrinterDevice::Current().Canvas();
            dc.SetScaleMode(Gdi::vbInches);
            PrinterDevice::Current().SetScaleMode(Gdi::vbInches);
            canvas.dc = &dc;
        } catch (const VbError& e) {
            classTrace::Current().SysError(kPre + QStringLiteral("PrintJob_FreshPage()"), TraceErr::FromVbError(e),
                                           false);
            // The null context marks the canvas as unusable, so a context from an earlier page is
            // not drawn on.
            canvas.dc = nullptr;
            return int16_t(e.Number());
        }
        canvas.bIsBitmap = false;
        canvas.nMagnification = 100;
        return 0;
    }

    // Percentage of printer to screen resolution: 203 over 96 gives 211.46, stored as 211.
    canvas.nMagnification = int16_t(Vb::RoundHalfEven(double(canvas.nResPrinter) / canvas.nResScreen * 100.0));
    double w = fPageWidth(), h = fPageHeight();
    // Orientation 2 exchanges the sides, so a page of 4 by 6 inches becomes a bitmap 6 wide and 4
    // high.
    if (nOrientation() == 2)
        std::swap(w, h);
    // One bitmap pixel per printer dot: the page's inches at the printer's
    // own resolution (not through the rounded magnification).
    const int resH = lPrinterResH() > 0 ? int(lPrinterResH()) : canvas.nResScreen;
    // A driver without a vertical resolution gets the horizontal one. At 203 dots per inch, 4
    // inches take 812 pixels.
    const int resV = lPrinterResV() > 0 ? int(lPrinterResV()) : resH;
    PageBitmap::Current().Reset(w, h, resH, resV);
    // Fetched after Reset, so the canvas refers to the bitmap of the new page.
    canvas.dc = PageBitmap::Current().Dc();
    canvas.bIsBitmap = true;
    return 0;
}

bool classPrinterMDI::bTextRender_At00() const
{
    if (bIsNonWin())
        return HasActiveSlave() && m_oSlave->bTextRender_At00();
    return false;
}

bool classPrinterMDI::bTextRender_MagCheck() const { return !bIsNonWin(); }

void classPrinterMDI::DAP_GetXYRes(float& fDestDPIx, float& fDestDPIy) const
{
    if (bIsNonWin()) {
        // There are 1440 twips to an inch, so 15 twips per pixel give 96 dots per inch.
        fDestDPIx = 1440.0f / ScreenMetrics::TwipsPerPixelX();
        fDestDPIy = 1440.0f / ScreenMetrics::TwipsPerPixelY();
        return;
    }
    const PrinterDevice& printer = PrinterDevice::Current();
    fDestDPIx = 1440.0f / printer.TwipsPerPixelX();
    fDestDPIy = 1440.0f / printer.TwipsPerPixelY();
}

int16_t classPrinterMDI::DAP_SizeGrayize(QImage& image, float fWidth, float fHeight) const
{
    // Pictures for an office printer are left as they are, and that counts as success.
    if (!bIsNonWin())
        return 0;
    const int w = int(std::lround(fWidth));
    const int h = int(std::lround(fHeight));
    // Sizes are rounded first, so a width of 0.4 becomes 0 and is refused.
    if (image.isNull() || w < 1 || h < 1)
        return kPictureFailed;
    const QImage scaled = image.scaled(w, h, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    if (scaled.isNull())
        return kPictureFailed;
    // Halftone to black and white: the thermal printer has no grey.
    Imaging::Picture pic;
    pic.image = scaled;
    if (Imaging::Halftone(pic) != 0)
        return kPictureFailed;
    // The caller's picture is replaced only here, after both steps succeeded; on failure it is
    // unchanged.
    image = pic.image;
    return 0;
}

int16_t classPrinterMDI::DAP_Render(const PageCanvas& canvas, const QImage& image, int16_t nAtomID, float fLeft,
                                    float fTop, float fWidth, float fHeight, bool bOvrLyinPtrDrv) const
{
    const QString aid = kPre + QStringLiteral("DAP_Render() AID=") + QString::number(nAtomID);
    QString failLabel;
    int16_t status = 0;
    auto draw = [&](const QImage& src) -> int16_t {
        // Reports a missing canvas or an empty picture as a failure instead of skipping it.
        if (!canvas.dc || src.isNull())
            return kPictureFailed;
        const bool ok = canvas.dc->StretchDIBits(int(std::lround(fLeft)), int(std::lround(fTop)), int(std::lround(fWidth)),
                                                 int(std::lround(fHeight)), src, 0, 0, src.width(), src.height());
        return ok ? int16_t(0) : kPictureFailed;
    };

    if (bIsNonWin()) {
        if (g_bTraceOn)
            classTrace::Current().Log(aid);
        failLabel = QStringLiteral("DAP_Render - Render (not printer) returned Fail: ");
        status = draw(image);
    } else if (bOvrLyinPtrDrv) {
        // Without a context the capabilities count as 0, so the test below returns before
        // canvas.dc is dereferenced.
        const int caps = canvas.dc ? canvas.dc->GetDeviceCaps(Gdi::RASTERCAPS) : 0;
        if (!(caps & Gdi::RC_STRETCHDIB)) {
            if (g_bTraceOn)
                classTrace::Current().Log(aid + QStringLiteral("PRINTER SUPPORTS NEITHER"));
            return kPictureFailed;   // our devices always can: a missing canvas is a failure
        }
        if (g_bTraceOn)
            classTrace::Current().Log(aid);
        failLabel = QStringLiteral("DAP_Render - StretchPicToDC (printer) returned Fail: ");
        PageBitmap& bitmap = PageBitmap::Current();
        bitmap.SetPicture(image);
        // bits refers to the picture held by the shared bitmap, so Clear has to wait until the
        // drawing is done.
        const QImage& bits = bitmap.Image();
        status = Pictures::StretchPicToDC(*canvas.dc, int(std::lround(fLeft)), int(std::lround(fTop)),
                                          int(std::lround(fWidth)), int(std::lround(fHeight)), bits, 0, 0,
                                          bits.width(), bits.height());
        bitmap.Clear();
    } else {
        if (g_bTraceOn)
            classTrace::Current().Log(aid + QStringLiteral(" Rendering"));
        failLabel = QStringLiteral("DAP_Render - Render (printer) returned Fail: ");
        status = draw(image);
    }
    // The text is logged only with tracing on; the caller learns of the failure from the returned
    // status.
    if (status != 0 && g_bTraceOn)
        classTrace::Current().Log(kPre + failLabel + QString::number(status));
    return status;
}
