#pragma once
// Copies a rectangle of a picture onto another device context, stretched to a
// destination rectangle, by way of a device-independent copy of its pixels:
// the destination receives plain image data, never a device bitmap. The copy
// keeps the source's full colour depth.

#include <QImage>
#include <cstdint>

class DeviceContext;

namespace Pictures {

// Error numbers (their texts come from GlobalComErrors::fnbGlobErrStr).
inline constexpr int16_t kErrNoStretchDib = 30011;       // the destination cannot stretch images
inline constexpr int16_t kErrPaletteSize = 30012;        // a palette device whose palette is not 256 colours
inline constexpr int16_t kErrMemoryDC = 30013;           // no memory device context
inline constexpr int16_t kErrMemoryBitmap = 30014;       // no memory bitmap of the source size
inline constexpr int16_t kErrCopySource = 30016;         // the source could not be copied
inline constexpr int16_t kErrGetBits = 30019;            // the pixels could not be read
inline constexpr int16_t kErrDrawBits = 30020;           // drawing on the destination failed

// Draws nSrcW x nSrcH pixels from (nSrcX, nSrcY) of picSource into the
// rectangle (nDestX, nDestY, nDestW, nDestH) of hDCDest (device units of
// each). 0 when drawn, else the number of the step that failed.
int16_t StretchPicToDC(DeviceContext& hDCDest, int32_t nDestX, int32_t nDestY, int32_t nDestW, int32_t nDestH,
                       const DeviceContext& picSource, int32_t nSrcX, int32_t nSrcY, int32_t nSrcW, int32_t nSrcH);
// The same from an image.
int16_t StretchPicToDC(DeviceContext& hDCDest, int32_t nDestX, int32_t nDestY, int32_t nDestW, int32_t nDestH,
                       const QImage& picSource, int32_t nSrcX, int32_t nSrcY, int32_t nSrcW, int32_t nSrcH);

}
