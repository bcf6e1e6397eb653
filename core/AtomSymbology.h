#pragma once
// The barcode object's symbology numbers (classAtom::GetBcSym, the "Symbology" row's item data
// and the label file's m_nBcSym), 0 to 27, and the families the drivers and the drawing code ask about.
// The numbers are stored in label files: never renumber.

#include <cstdint>

namespace AtomSym {
enum Symbology : int16_t {
    kCode39Ext = 0,
    kI2of5 = 1,
    kCodabar = 2,
    kMsi = 3,
    kCode93 = 4,
    kPostnet = 5,
    kCode128 = 6,
    kUpcA = 7,
    kUpcE = 8,
    kEan8 = 9,
    kEan13 = 10,
    kCode39 = 11,
    kPdf417 = 12,
    kMaxiCode = 13,
    kDataMatrix = 14,
    kRss14 = 15,
    kRss14Truncated = 16,
    kRss14Limited = 17,
    kRssExpanded = 18,
    kMicroPdf = 19,
    kRss14Stacked = 20,
    kRss14StackedOmni = 21,
    kCode128A = 22,
    kCode128B = 23,
    kCode128C = 24,
    kUccEan128 = 25,
    kItf14 = 26,
    kIsbn = 27,
};
inline constexpr int16_t kLast = kIsbn;

constexpr bool IsKnown(int16_t n) { return n >= kCode39Ext && n <= kLast; }
constexpr bool IsCode39(int16_t n) { return n == kCode39Ext || n == kCode39; }
constexpr bool IsCode128Family(int16_t n) { return n == kCode128 || (n >= kCode128A && n <= kUccEan128); }
// UPC-A, UPC-E, EAN 8, EAN 13 and ISBN (an EAN 13).
constexpr bool IsUpcEanFamily(int16_t n) { return (n >= kUpcA && n <= kEan13) || n == kIsbn; }
// The GS1 DataBar symbologies other than Expanded Stacked.
constexpr bool IsRss(int16_t n)
{
    return (n >= kRss14 && n <= kRssExpanded) || n == kRss14Stacked || n == kRss14StackedOmni;
}
constexpr bool IsPdf417Family(int16_t n) { return n == kPdf417 || n == kMicroPdf; }
constexpr bool Is2D(int16_t n) { return IsPdf417Family(n) || n == kMaxiCode || n == kDataMatrix; }
}
