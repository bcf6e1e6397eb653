// The dot grid, pixels as hexadecimal digits, the last PDF417 size and the
// rotation of a block of pixels.

#include "barpaint/barpaint32.h"

#include "barpaint/PdfRowCols.h"
#include "platform/DeviceContext.h"

#include <QImage>

namespace {
struct PdfSize {
    int32_t rows = 0;
    int32_t cols = 0;
};
PdfSize& lastPdf()
{
    // Constructed on first use with both counts 0, which is what fnGetPdfRowCols returns until
    // SetLastPdfSize has run.
    static PdfSize s;
    return s;
}
}

namespace BarPaint {
void SetLastPdfSize(int32_t rows, int32_t cols)
{
    lastPdf().rows = rows;
    lastPdf().cols = cols;
}
}

BARPAINT32_API int64_t fnGetPdfRowCols()
{
    // Columns fill the upper 32 bits and rows the lower: 10 rows by 3 columns give
    // 0x000000030000000A. Going through uint32_t keeps a negative row count from spreading its
    // sign bits over the columns.
    return int64_t(uint64_t(uint32_t(lastPdf().cols)) << 32 | uint64_t(uint32_t(lastPdf().rows)));
}

BARPAINT32_API int32_t BC_DrawGrid(DeviceContext* hdc, int32_t nDivPerInch, BarColorRef color)
{
    if (!hdc || (hdc->IsRaster() ? hdc->Image()->isNull() : !hdc->Painter()))
        return BARSTS_INVALID_DC;
    if (nDivPerInch < 1)
        return 0;
    // Thousandths of an inch, y upward: rows run down the page as y falls.
    const int previous = hdc->SetMapMode(Gdi::MM_HIENGLISH);
    const float step = 1000.0f / float(nDivPerInch);
    int32_t count = 0;
    // No page size is asked for: a row ends when SetPixel refuses a point, and the grid ends when
    // a row is refused at column 0.
    for (int32_t row = 0;; ++row) {
        // Taken from the index, not from a running sum, so truncation does not build up: 3
        // divisions give rows at 0, -333 and -666.
        const int32_t y = int32_t(-float(row) * step);
        bool first = true;
        bool rowRefused = false;
        for (int32_t col = 0;; ++col) {
            const int32_t x = int32_t(float(col) * step);
            // Refused points are counted too: two rows of three accepted dots return 2 * 4 + 1 =
            // 9.
            ++count;
            if (hdc->SetPixel(x, y, color) == Gdi::CLR_INVALID) {
                rowRefused = first;
                break;
            }
            first = false;
        }
        if (rowRefused)
            break;
    }
    hdc->SetMapMode(previous);
    return count;
}

BARPAINT32_API void fn4PelsToHex(DeviceContext* hdc, int32_t x, int32_t y, int32_t direction, char* buffer)
{
    if (!buffer)
        return;
    int nibble = 0;
    // A null context or another direction leaves the nibble at 0, so the caller still gets the
    // string "0".
    if (hdc && direction >= 0 && direction <= 3) {
        for (int i = 0; i < 4; ++i) {
            const int32_t px = direction == 0 ? x + i : direction == 2 ? x - i : x;
            const int32_t py = direction == 1 ? y + i : direction == 3 ? y - i : y;
            // The first pixel read ends up as the top bit, and the colour value 0 gives a 1:
            // black, white, black, black is 1011, written "b".
            nibble = (nibble << 1) | (hdc->GetPixel(px, py) == 0 ? 1 : 0);
        }
    }
    buffer[0] = "0123456789abcdef"[nibble];
    buffer[1] = '\0';
}

namespace {
// With y downward, rotation 1 is a quarter turn counter-clockwise, 2 a half turn and 3 a quarter
// turn clockwise; other values copy upright.
int32_t Rotate(DeviceContext* src, int32_t srcX, int32_t srcY, int32_t srcWidth, int32_t srcHeight,
               int32_t rotation, DeviceContext* dst, int32_t dstX, int32_t dstY, int32_t* rotatedWidth,
               int32_t* rotatedHeight, bool transparent, BarColorRef transparentColor)
{
    const bool turned = rotation == 1 || rotation == 3;
    const int32_t rw = turned ? srcHeight : srcWidth;
    const int32_t rh = turned ? srcWidth : srcHeight;
    // Written before the contexts are checked, so a call with null contexts still reports the
    // turned size.
    if (rotatedWidth)
        *rotatedWidth = rw;
    if (rotatedHeight)
        *rotatedHeight = rh;
    // -1 asks for the block to be centred on its source area, so it cannot serve as a real row.
    // For x this holds in the transparent call alone.
    if (dstY == -1)
        dstY = srcHeight / 2 - rh / 2 + srcY;
    if (transparent && dstX == -1)
        dstX = srcWidth / 2 - rw / 2 + srcX;
    if (!src || !dst)
        return 0;
    for (int32_t i = 0; i < srcWidth; ++i) {
        for (int32_t j = 0; j < srcHeight; ++j) {
            const ColorRef c = src->GetPixel(srcX + i, srcY + j);
            // Skipped pixels leave the target as it was.
            if (c == Gdi::CLR_INVALID || (transparent && c == transparentColor))
                continue;
            int32_t tx = dstX + i, ty = dstY + j;
            switch (rotation) {
            // For a block 3 wide and 2 high, rh is 3: pixel (0, 0) lands at (0, 2) and pixel (2,
            // 0) at (0, 0).
            case 1: tx = dstX + j; ty = dstY + rh - 1 - i; break;
            case 2: tx = dstX + rw - 1 - i; ty = dstY + rh - 1 - j; break;
            case 3: tx = dstX + rw - 1 - j; ty = dstY + i; break;
            default: break;
            }
            dst->SetPixel(tx, ty, c);
        }
    }
    return 0;
}
}

BARPAINT32_API int32_t RotateRect(DeviceContext* hdcSource, int32_t srcX, int32_t srcY, int32_t srcWidth,
                                  int32_t srcHeight, int32_t rotation, DeviceContext* hdcTarget, int32_t dstX,
                                  int32_t dstY, int32_t* rotatedWidth, int32_t* rotatedHeight)
{
    return Rotate(hdcSource, srcX, srcY, srcWidth, srcHeight, rotation, hdcTarget, dstX, dstY, rotatedWidth,
                  rotatedHeight, false, 0);
}

BARPAINT32_API int32_t RotateRectTransparent(DeviceContext* hdcSource, int32_t srcX, int32_t srcY, int32_t srcWidth,
                                             int32_t srcHeight, int32_t rotation, DeviceContext* hdcTarget,
                                             int32_t dstX, int32_t dstY, int32_t* rotatedWidth,
                                             int32_t* rotatedHeight, BarColorRef transparent)
{
    return Rotate(hdcSource, srcX, srcY, srcWidth, srcHeight, rotation, hdcTarget, dstX, dstY, rotatedWidth,
                  rotatedHeight, true, transparent);
}
