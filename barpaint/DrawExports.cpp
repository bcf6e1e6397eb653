// The draw entry points: each takes its device context and resolutions and
// hands the record to the core routine.

#include "barpaint/barpaint32.h"

#include "barform/barform32.h"
#include "barpaint/BarCanvas.h"
#include "barpaint/DrawCore.h"
#include "platform/DeviceContext.h"

#include <QImage>

namespace {

// The null test comes first because the other tests call through the pointer. A raster context
// counts only if its image exists, any other context only if it has a painter.
bool Attachable(const DeviceContext* dc)
{
    if (!dc)
        return false;
    if (dc->IsRaster())
        return !dc->Image()->isNull();
    return dc->Painter() != nullptr;
}

// A zero-filled companion record for the entry points that take none.
union AnyCompanion {
    // The members share one storage, so a single object's address can stand for whichever
    // companion is read through the untyped pointer.
    BarPdfInfo pdf;
    BarMaxiInfo maxi;
    BarDmOption dm;
};

// Optional arguments may be null here: each one is replaced by a local, so the core routine
// receives a valid pointer for extra, bearer and res. The locals live until this call returns, so
// nothing may keep their addresses.
int32_t Draw(DeviceContext* hdc, int32_t resX, int32_t resY, BarDrawRecord* rec, void* extra,
             BarBearerInfo* bearer, BarResolution* res)
{
    // A null record gives the same status as an unusable context, so callers can't tell the two
    // apart by the return value.
    if (!Attachable(hdc) || !rec)
        return BARSTS_INVALID_DC;
    AnyCompanion none{};
    // Type 0 is what Itf25Family takes as no bearer bars.
    BarBearerInfo noBearer{0, 0.0f};
    BarResolution noRes{0, 0};
    BarPaint::BarCanvas canvas(hdc);
    return BarPaint::DrawDevEzor(canvas, resX, resY, rec, extra ? extra : &none, bearer ? bearer : &noBearer,
                                 res ? res : &noRes);
}

// Draws at the context's own dots per inch, which go to Draw both as numbers and as a
// BarResolution.
int32_t OwnResolution(DeviceContext* hdc, BarDrawRecord* rec, void* extra)
{
    // Draw makes this test too, but the capabilities are read before Draw is reached. The null
    // test of the record is left to Draw.
    if (!Attachable(hdc))
        return BARSTS_INVALID_DC;
    const int32_t x = hdc->GetDeviceCaps(Gdi::LOGPIXELSX), y = hdc->GetDeviceCaps(Gdi::LOGPIXELSY);
    BarResolution res{x, y};
    return Draw(hdc, x, y, rec, extra, nullptr, &res);
}

int32_t GivenResolution(DeviceContext* hdc, int32_t resX, int32_t resY, BarDrawRecord* rec, void* extra)
{
    BarResolution res{resX, resY};
    return Draw(hdc, resX, resY, rec, extra, nullptr, &res);
}

}

BARPAINT32_API int32_t DrawTheDevEzor3(DeviceContext* dc, int32_t resX, int32_t resY, BarDrawRecord* rec,
                                       void* extra, BarBearerInfo* bearer, BarResolution* res)
{
    return Draw(dc, resX, resY, rec, extra, bearer, res);
}

BARPAINT32_API int32_t DrawTheDevEzorMiscInfo(DeviceContext* hdc, int32_t resX, int32_t resY, BarDrawRecord* rec,
                                              void* extra, BarBearerInfo* bearer, BarResolution* res)
{
    return Draw(hdc, resX, resY, rec, extra, bearer, res);
}

// Without a resolution record, the core routine gets {0, 0} in res while resX and resY still carry
// the real values. BC_DrawDevEzorRes differs in passing them both ways.
BARPAINT32_API int32_t DrawTheDevEzor(DeviceContext* hdc, int32_t resX, int32_t resY, BarDrawRecord* rec,
                                      void* extra)
{
    return Draw(hdc, resX, resY, rec, extra, nullptr, nullptr);
}

BARPAINT32_API int32_t BC_DrawDevEzor(DeviceContext* hdc, BarDrawRecord* rec)
{
    return OwnResolution(hdc, rec, nullptr);
}

// Paints on hdc but sizes for the printer: with a 600 dpi printer and a 96 dpi hdc, the core
// routine is given 600 for both directions.
BARPAINT32_API int32_t BC_DrawDevEzorPrn(DeviceContext* hdc, DeviceContext* hdcPrinter, BarDrawRecord* rec)
{
    // The printer context needs no image or painter, since it is only asked for its capabilities.
    if (!Attachable(hdc) || !hdcPrinter)
        return BARSTS_INVALID_DC;
    const int32_t x = hdcPrinter->GetDeviceCaps(Gdi::LOGPIXELSX), y = hdcPrinter->GetDeviceCaps(Gdi::LOGPIXELSY);
    BarResolution res{x, y};
    return Draw(hdc, x, y, rec, nullptr, nullptr, &res);
}

BARPAINT32_API int32_t BC_DrawDevEzorRes(DeviceContext* hdc, int32_t resX, int32_t resY, BarDrawRecord* rec)
{
    return GivenResolution(hdc, resX, resY, rec, nullptr);
}

// Takes the resolution from the context as OwnResolution does, but passes no BarResolution, so the
// core routine sees the zero one made in Draw.
BARPAINT32_API int32_t BC_DrawPDF417(DeviceContext* hdc, BarDrawRecord* rec, void* extra)
{
    if (!Attachable(hdc))
        return BARSTS_INVALID_DC;
    const int32_t x = hdc->GetDeviceCaps(Gdi::LOGPIXELSX), y = hdc->GetDeviceCaps(Gdi::LOGPIXELSY);
    return Draw(hdc, x, y, rec, extra, nullptr, nullptr);
}

// Nothing here selects the symbology. It comes with the record, and extra is untyped, so the
// caller must pass the companion that suits the record.
BARPAINT32_API int32_t BC_DrawMaxiCode(DeviceContext* hdc, BarDrawRecord* rec, void* extra)
{
    return BC_DrawPDF417(hdc, rec, extra);
}

BARPAINT32_API int32_t BC_DrawDataMatrix(DeviceContext* hdc, BarDrawRecord* rec, void* extra)
{
    return BC_DrawPDF417(hdc, rec, extra);
}

BARPAINT32_API int32_t BC_DrawPDF417Res(DeviceContext* hdc, int32_t resX, int32_t resY, BarDrawRecord* rec,
                                        void* extra)
{
    return GivenResolution(hdc, resX, resY, rec, extra);
}

BARPAINT32_API int32_t BC_DrawMaxiCodeRes(DeviceContext* hdc, int32_t resX, int32_t resY, BarDrawRecord* rec,
                                          void* extra)
{
    return GivenResolution(hdc, resX, resY, rec, extra);
}

BARPAINT32_API int32_t BC_DrawDataMatrixRes(DeviceContext* hdc, int32_t resX, int32_t resY, BarDrawRecord* rec,
                                            void* extra)
{
    return GivenResolution(hdc, resX, resY, rec, extra);
}

// Draw statuses share their texts with the barform library, so both report a given number in the
// same words.
BARPAINT32_API void BC_DrawStrErr(int32_t nError, char* pBuf, int32_t nBufSize)
{
    BC_StrErr(nError, pBuf, nBufSize);
}

BARPAINT32_API int32_t BC_DrawDevEzorExample(DeviceContext* hdc)
{
    // The braces clear the record first, so fields not assigned below hold zero or empty values.
    BarDrawRecord rec{};
    rec.sData = "Bc123";
    rec.nSymbology = BARSYM_CODE39_EXTENDED;
    rec.nUnits = 1;
    rec.fTotalHeight = 100;
    rec.fBarWidth = 2;
    rec.fBarHeight = 50;
    // Where Itf25Family reads a ratio it counts in tenths, so 25 there means wide elements 2.5
    // times the narrow ones.
    rec.nRatio = 25;
    rec.bCheckDigit = 0;
    rec.nRotation = 1;
    rec.nZoomPercent = 100;
    rec.lBarColor = 0x000000;
    rec.lBackColor = 0xFFFFFF;
    rec.sCaption = "Text";
    rec.sFontName = "Arial";
    rec.nFontSize = 22;
    rec.nFontStyle = 0;
    rec.nCapAlign = 2;
    rec.lTextColor = 0x000000;
    return OwnResolution(hdc, &rec, nullptr);
}
