#pragma once
// Exported entry points of the barcode drawing library.
//
// One draw call describes one barcode in a BarDrawRecord, plus a companion
// record for the symbologies that need one (BarPdfInfo, BarMaxiInfo,
// BarDmOption), the bearer-bar record and the resolution pair. Texts are
// NUL-terminated Windows-1252 bytes owned by the caller for the call.
// Every draw returns a status: 0 drawn, otherwise one of the numbers below or
// an encoder status (32500 to 32514), passed on unchanged.

#include <cstddef>
#include <cstdint>

#if defined(BARPAINT32_BUILD)
#define BARPAINT32_API extern "C" __attribute__((visibility("default")))
#else
#define BARPAINT32_API extern "C"
#endif

class DeviceContext;

// Colours are VB colour longs, 0x00BBGGRR.
typedef uint32_t BarColorRef;

struct BarDrawRecord {
    const char* sData;     // the value to encode
    int32_t nSymbology;    // encoder numbering 1 to 29 (table below)
    int32_t nUnits;        // 1 pixels, 2 0.1 mm, 3 0.01 mm, 4 0.01 in, 5 0.001 in, 6 twips
    float fTotalHeight;    // > 0: bars and caption together; UPC/EAN: non-zero asks the standard height
    float fLeft;           // left edge of the symbol area on the page
    float fTop;            // top edge of the symbol area
    float fDrawnWidth;     // out: horizontal extent drawn, record units, zoom removed
    float fDrawnHeight;    // out: vertical extent drawn
    float fBarWidth;       // narrow bar / module; UPC/EAN: percent of nominal (80 to 200); MaxiCode: < 0 a size
    float fBarHeight;      // bar height
    int32_t nRatio;        // wide-to-narrow ratio times ten
    int32_t bCheckDigit;   // 1: append the optional check digit
    int32_t nRotation;     // quarter turns counter-clockwise, 0 to 3
    int32_t nZoomPercent;  // scale applied to position, sizes and font
    BarColorRef lBarColor;
    BarColorRef lBackColor;
    int32_t nReserved;     // keeps the texts below on pointer alignment
    const char* sCaption;  // human-readable caption
    const char* sFontName; // caption font face
    int32_t nFontSize;     // points
    int32_t nFontStyle;    // 1 bold, 2 italic, 4 underline, 8 strikeout
    int32_t nCapAlign;     // 0 none, 1-3 below left/centre/right, 4-6 above left/centre/right
    BarColorRef lTextColor;
};

static_assert(offsetof(BarDrawRecord, sData) == 0);
static_assert(offsetof(BarDrawRecord, nSymbology) == 8);
static_assert(offsetof(BarDrawRecord, nUnits) == 12);
static_assert(offsetof(BarDrawRecord, fTotalHeight) == 16);
static_assert(offsetof(BarDrawRecord, fLeft) == 20);
static_assert(offsetof(BarDrawRecord, fTop) == 24);
static_assert(offsetof(BarDrawRecord, fDrawnWidth) == 28);
static_assert(offsetof(BarDrawRecord, fDrawnHeight) == 32);
static_assert(offsetof(BarDrawRecord, fBarWidth) == 36);
static_assert(offsetof(BarDrawRecord, fBarHeight) == 40);
static_assert(offsetof(BarDrawRecord, nRatio) == 44);
static_assert(offsetof(BarDrawRecord, bCheckDigit) == 48);
static_assert(offsetof(BarDrawRecord, nRotation) == 52);
static_assert(offsetof(BarDrawRecord, nZoomPercent) == 56);
static_assert(offsetof(BarDrawRecord, lBarColor) == 60);
static_assert(offsetof(BarDrawRecord, lBackColor) == 64);
static_assert(offsetof(BarDrawRecord, sCaption) == 72);
static_assert(offsetof(BarDrawRecord, sFontName) == 80);
static_assert(offsetof(BarDrawRecord, nFontSize) == 88);
static_assert(offsetof(BarDrawRecord, nFontStyle) == 92);
static_assert(offsetof(BarDrawRecord, nCapAlign) == 96);
static_assert(offsetof(BarDrawRecord, lTextColor) == 100);
static_assert(sizeof(BarDrawRecord) == 104);

// PDF417 and MicroPDF417.
struct BarPdfInfo {
    int32_t nCols;
    int32_t nRows;
    int32_t nErrLevel;
    int16_t bTruncate;
    int16_t nUnused;
    int32_t nDataLength;
};
static_assert(offsetof(BarPdfInfo, bTruncate) == 12);
static_assert(offsetof(BarPdfInfo, nDataLength) == 16);
static_assert(sizeof(BarPdfInfo) == 20);

// MaxiCode.
struct BarMaxiInfo {
    int32_t nMode;             // 2 to 6
    int32_t nReserved;
    const char* sPostalCode;
    const char* sCountryCode;
    const char* sServiceClass;
    int32_t nDataLength;       // 0: measured from sData
};
static_assert(offsetof(BarMaxiInfo, sPostalCode) == 8);
static_assert(offsetof(BarMaxiInfo, nDataLength) == 32);
static_assert(sizeof(BarMaxiInfo) == 40);

// Data Matrix.
struct BarDmOption {
    int32_t nOption;
};
static_assert(sizeof(BarDmOption) == 4);

// Interleaved 2 of 5 and ITF-14. The width comes back in device pixels.
struct BarBearerInfo {
    int32_t nBearerType;   // 0 none, 1 top and bottom, 2 or more boxed
    float fBearerWidth;
};
static_assert(sizeof(BarBearerInfo) == 8);

// Dots per inch that turn record units into pixels; 0 entries are filled
// from the drawing device.
struct BarResolution {
    int32_t nResX;
    int32_t nResY;
};
static_assert(sizeof(BarResolution) == 8);

// Symbology numbers (encoder numbering).
enum BarSymbology : int32_t {
    BARSYM_CODE39_EXTENDED = 1,
    BARSYM_I2OF5 = 2,
    BARSYM_CODABAR = 3,
    BARSYM_MSI = 4,
    BARSYM_CODE93 = 5,
    BARSYM_UPCA = 6,
    BARSYM_UPCE = 7,
    BARSYM_POSTNET = 8,
    BARSYM_EAN8 = 9,
    BARSYM_EAN13 = 10,
    BARSYM_CODE128 = 11,
    BARSYM_CODE39_STANDARD = 12,
    BARSYM_PDF417 = 13,
    BARSYM_MAXICODE = 14,
    BARSYM_DATAMATRIX = 15,
    BARSYM_LOGMARS = 16,
    BARSYM_RSS14 = 17,
    BARSYM_RSS14_TRUNCATED = 18,
    BARSYM_RSS14_LIMITED = 19,
    BARSYM_RSS14_EXPANDED = 20,
    BARSYM_MICROPDF = 21,
    BARSYM_RSS14_STACKED = 22,
    BARSYM_RSS14_STACKED_OMNI = 23,
    BARSYM_CODE128A = 24,
    BARSYM_CODE128B = 25,
    BARSYM_CODE128C = 26,
    BARSYM_UCCEAN128 = 27,
    BARSYM_ITF14 = 28,
    BARSYM_ISBN = 29,
};

// Status codes of the library.
enum BarStatus : int32_t {
    BARSTS_OK = 0,
    BARSTS_UNKNOWN_SYMBOLOGY = 32511,   // also: a symbology this build cannot draw yet
    BARSTS_TOO_MANY_CHARACTERS = 32510,
    BARSTS_INVALID_DC = 32515,
    BARSTS_INVALID_SYMBOLOGY = 32516,
    BARSTS_INVALID_RATIO = 32517,
    BARSTS_INVALID_ROTATION = 32518,
    BARSTS_INVALID_ZOOM = 32519,
    BARSTS_INVALID_UNITS = 32520,
    BARSTS_INVALID_BAR_WIDTH = 32521,
    BARSTS_INVALID_BAR_HEIGHT = 32522,
    BARSTS_FONT_CREATE = 32523,
    BARSTS_FONT_SELECT = 32524,
    BARSTS_CAPTION_DRAW = 32525,
    BARSTS_TRANSLATION = 32526,
    BARSTS_OUT_OF_MEMORY = 32529,
    BARSTS_MAXICODE_MODE = 32536,
    BARSTS_INVALID_CAPALIGN = 32556,
    BARSTS_INCOMPLETE = 32560,
};

// Draw entry points.
BARPAINT32_API int32_t DrawTheDevEzor3(DeviceContext* dc, int32_t resX, int32_t resY, BarDrawRecord* rec,
                                       void* extra, BarBearerInfo* bearer, BarResolution* res);
BARPAINT32_API int32_t DrawTheDevEzorMiscInfo(DeviceContext* hdc, int32_t resX, int32_t resY, BarDrawRecord* rec,
                                              void* extra, BarBearerInfo* bearer, BarResolution* res);
BARPAINT32_API int32_t DrawTheDevEzor(DeviceContext* hdc, int32_t resX, int32_t resY, BarDrawRecord* rec,
                                      void* extra);
BARPAINT32_API int32_t BC_DrawDevEzor(DeviceContext* hdc, BarDrawRecord* rec);
BARPAINT32_API int32_t BC_DrawDevEzorPrn(DeviceContext* hdc, DeviceContext* hdcPrinter, BarDrawRecord* rec);
BARPAINT32_API int32_t BC_DrawDevEzorRes(DeviceContext* hdc, int32_t resX, int32_t resY, BarDrawRecord* rec);
BARPAINT32_API int32_t BC_DrawPDF417(DeviceContext* hdc, BarDrawRecord* rec, void* extra);
BARPAINT32_API int32_t BC_DrawMaxiCode(DeviceContext* hdc, BarDrawRecord* rec, void* extra);
BARPAINT32_API int32_t BC_DrawDataMatrix(DeviceContext* hdc, BarDrawRecord* rec, void* extra);
BARPAINT32_API int32_t BC_DrawPDF417Res(DeviceContext* hdc, int32_t resX, int32_t resY, BarDrawRecord* rec,
                                        void* extra);
BARPAINT32_API int32_t BC_DrawMaxiCodeRes(DeviceContext* hdc, int32_t resX, int32_t resY, BarDrawRecord* rec,
                                          void* extra);
BARPAINT32_API int32_t BC_DrawDataMatrixRes(DeviceContext* hdc, int32_t resX, int32_t resY, BarDrawRecord* rec,
                                            void* extra);
// Hands its arguments to the encoder's error text (BC_StrErr): the status, a
// buffer and its size.
BARPAINT32_API void BC_DrawStrErr(int32_t nError, char* pBuf, int32_t nBufSize);

// Sample, grid, pixel and Code 128 translation.
BARPAINT32_API int32_t BC_DrawDevEzorExample(DeviceContext* hdc);
BARPAINT32_API int32_t BC_DrawGrid(DeviceContext* hdc, int32_t nDivPerInch, BarColorRef color);
// Four pixels from (x, y) to the right (0), down (1), left (2) or up (3) as
// one lower-case hexadecimal digit, the first pixel the most significant bit
// (black = 1); buffer takes the digit and a NUL.
BARPAINT32_API void fn4PelsToHex(DeviceContext* hdc, int32_t x, int32_t y, int32_t direction, char* buffer);
BARPAINT32_API int32_t fnZTrans128(const char* data, char* buffer, int32_t bufferSize);
// Rows (low 32 bits) and columns (high 32 bits) of the last PDF417 or
// MicroPDF417 symbol this process encoded.
BARPAINT32_API int64_t fnGetPdfRowCols();
BARPAINT32_API int32_t RotateRect(DeviceContext* hdcSource, int32_t srcX, int32_t srcY, int32_t srcWidth,
                                  int32_t srcHeight, int32_t rotation, DeviceContext* hdcTarget, int32_t dstX,
                                  int32_t dstY, int32_t* rotatedWidth, int32_t* rotatedHeight);
BARPAINT32_API int32_t RotateRectTransparent(DeviceContext* hdcSource, int32_t srcX, int32_t srcY, int32_t srcWidth,
                                             int32_t srcHeight, int32_t rotation, DeviceContext* hdcTarget,
                                             int32_t dstX, int32_t dstY, int32_t* rotatedWidth,
                                             int32_t* rotatedHeight, BarColorRef transparent);

// Printer, memory and version helpers.
BARPAINT32_API int32_t fnZx_DevCap(const char* library, const char* device, const char* port, int16_t capability,
                                   char* output, const void* settings);
BARPAINT32_API int32_t fnZx_SetDocProp(DeviceContext* hdc, void* window, const char* printerName, int16_t value,
                                       int16_t property);
BARPAINT32_API int32_t fnZx_GetPrnDrvName(const char* printerName, char* buffer, int32_t nBufLen);
BARPAINT32_API int64_t fn4AddressOf(int64_t value);
BARPAINT32_API void fn4Copy(const void* source, void* target, int32_t count);
BARPAINT32_API int32_t BARPNT_VersionMajor();
BARPAINT32_API int32_t BARPNT_VersionMinor();
BARPAINT32_API int32_t BARPNT_VersionRevision();

// Where the encoders' diagnostics go: texts the user does not see, in UTF-8, one line each.
// Null drops them (the start, and again after the program-state reset).
BARPAINT32_API void BarSetDiagnosticSink(void (*sink)(const char* sText));
// Whether a sink is set.
BARPAINT32_API int32_t BarHasDiagnosticSink();

// Resize by a handle.
BARPAINT32_API void fnResizeCalculateEdges(int32_t nMode, int32_t nHandle, float x, float y, float top, float left,
                                           float bottom, float right, float* newTop, float* newLeft,
                                           float* newBottom, float* newRight);
