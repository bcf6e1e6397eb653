#pragma once
// The barcode object's symbology numbers (classAtom::GetBcSym, the "Symbology" row's item data
// and the label file's m_nBcSym), 0 to 27.

#include <cstdint>

namespace AtomSym {
inline constexpr int16_t kCode39Ext = 0, kI2of5 = 1, kCodabar = 2, kMsi = 3, kCode93 = 4, kPostnet = 5,
                         kCode128 = 6, kUpcA = 7, kUpcE = 8, kEan8 = 9, kEan13 = 10, kCode39 = 11, kPdf417 = 12,
                         kMaxiCode = 13, kDataMatrix = 14, kRss14 = 15, kRss14Truncated = 16, kRss14Limited = 17,
                         kRssExpanded = 18, kMicroPdf = 19, kRss14Stacked = 20, kRss14StackedOmni = 21,
                         kCode128A = 22, kCode128B = 23, kCode128C = 24, kUccEan128 = 25, kItf14 = 26, kIsbn = 27;
inline constexpr int16_t kLast = kIsbn;
}
