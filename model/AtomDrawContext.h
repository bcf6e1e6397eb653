#pragma once
// What drawing a label object reads from the print job, the printer object
// and the current document: the printer's resolution, how the printer wants
// text rendered, the page being printed, whether the Source dialog is open,
// the working palette's margins and the zoom range. The printer object and
// the windows install their providers; tests set them directly. An empty
// provider gives the default named beside it.

#include <QPointF>
#include <cstdint>
#include <functional>

namespace AtomDrawContext {

struct Providers {
    // The current printer's horizontal and vertical dots per inch
    // (lPrinterResH, lPrinterResV); default 0 and 0: the barcode library
    // then takes the target's own resolution.
    std::function<int32_t()> printerResH;
    std::function<int32_t()> printerResV;
    // The printer renders text at the origin of its picture (bTextRender_At00);
    // default false.
    std::function<bool()> textRenderAt00;
    // The printer checks the magnification of text (bTextRender_MagCheck);
    // default true.
    std::function<bool()> textRenderMagCheck;
    // The page being printed or previewed, zero-based; default 0.
    std::function<int32_t()> currentPageNumZB;
    // True while the Source dialog is open; default false.
    std::function<bool()> sourceDialogOpen;
};

void Set(const Providers& providers);
const Providers& Get();
void Reset();

int32_t PrinterResH();
int32_t PrinterResV();
bool TextRenderAt00();
bool TextRenderMagCheck();
int32_t CurrentPageNumZB();
bool IsSourceDialogOpen();

// The label's origin on the surface: the current document's working palette
// margins (left, top) in inches; 0 and 0 without one.
QPointF Margins();
// The current document's zoom range (classZoom Min and Max).
void ZoomRange(int16_t& nMin, int16_t& nMax);

}
