/*
 * Both overloads of StretchPicToDC reduce their source rectangle to a QImage of just that size and
 * pass it to drawBits, which does the stretching. Each check returns its own error number before
 * anything is drawn on the destination.
 */
#include "design/Pictures.h"

#include "platform/DeviceContext.h"

#include <memory>

namespace Pictures {

namespace {

// The destination in device pixels whatever its mapping mode.
int16_t drawBits(DeviceContext& dest, int32_t x, int32_t y, int32_t w, int32_t h, const QImage& bits)
{
    DeviceContext::StateGuard keep(dest);
    // With MM_TEXT and both origins at zero, one logical unit is one device pixel, so the
    // rectangle is not scaled or shifted a second time.
    dest.SetMapMode(Gdi::MM_TEXT);
    dest.SetWindowOrg(0, 0);
    dest.SetViewportOrg(0, 0);
    return dest.StretchDIBits(x, y, w, h, bits, 0, 0, bits.width(), bits.height(), Gdi::SRCCOPY, true)
        ? int16_t(0)
        : kErrDrawBits;
}

}

int16_t StretchPicToDC(DeviceContext& hDCDest, int32_t nDestX, int32_t nDestY, int32_t nDestW, int32_t nDestH,
                       const DeviceContext& picSource, int32_t nSrcX, int32_t nSrcY, int32_t nSrcW, int32_t nSrcH)
{
    if (!(hDCDest.GetDeviceCaps(Gdi::RASTERCAPS) & Gdi::RC_STRETCHDIB))
        return kErrNoStretchDib;
    // Sources without a palette skip the size test.
    if ((picSource.GetDeviceCaps(Gdi::RASTERCAPS) & Gdi::RC_PALETTE)
        && picSource.GetDeviceCaps(Gdi::SIZEPALETTE) != 256)
        return kErrPaletteSize;
    if (nSrcW <= 0 || nSrcH <= 0)
        return kErrMemoryBitmap;
    // The rectangle lands at (0, 0) of a bitmap of exactly its size, so drawBits can use the whole
    // image.
    const std::unique_ptr<DeviceContext> memory = DeviceContext::CreateCompatible(picSource, nSrcW, nSrcH);
    if (!memory)
        return kErrMemoryBitmap;
    if (!memory->BitBlt(0, 0, nSrcW, nSrcH, picSource, nSrcX, nSrcY, Gdi::SRCCOPY))
        return kErrCopySource;
    const QImage* image = memory->Image();
    if (!image || image->isNull())
        return kErrGetBits;
    // A deep copy, independent of the memory context's own image.
    const QImage bits = image->copy();
    if (bits.isNull())
        return kErrGetBits;
    return drawBits(hDCDest, nDestX, nDestY, nDestW, nDestH, bits);
}

int16_t StretchPicToDC(DeviceContext& hDCDest, int32_t nDestX, int32_t nDestY, int32_t nDestW, int32_t nDestH,
                       const QImage& picSource, int32_t nSrcX, int32_t nSrcY, int32_t nSrcW, int32_t nSrcH)
{
    if (!(hDCDest.GetDeviceCaps(Gdi::RASTERCAPS) & Gdi::RC_STRETCHDIB))
        return kErrNoStretchDib;
    if (nSrcW <= 0 || nSrcH <= 0 || picSource.isNull())
        return kErrMemoryBitmap;
    // QImage::copy fills parts of the rectangle outside the picture with zero pixels, so an
    // overhanging rectangle is not refused.
    const QImage bits = picSource.copy(nSrcX, nSrcY, nSrcW, nSrcH);
    if (bits.isNull())
        return kErrGetBits;
    return drawBits(hDCDest, nDestX, nDestY, nDestW, nDestH, bits);
}

}
