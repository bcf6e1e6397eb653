#pragma once
// Bar-space pattern words of PDF417 and MicroPDF417: eight 4-bit element widths in
// modules, most significant first, the first width a bar.

#include <cstdint>

namespace BarPaint {

extern const uint32_t kPdf417Clusters[3][929];  // clusters 0, 3 and 6
extern const uint32_t kMicroPdfSideRap[52];     // left and right row address patterns
extern const uint32_t kMicroPdfCentreRap[52];   // centre row address patterns

// Start pattern 81111113 (17 modules); stop pattern 71131112 followed by a ninth
// element, a one-module bar (18 modules); the single bar that ends a truncated row.
inline constexpr uint32_t kPdf417Start = 0x81111113;
inline constexpr uint32_t kPdf417Stop = 0x71131112;
inline constexpr uint32_t kPdf417TruncatedBar = 0x10000000;

// Element i (from 0) of a pattern word.
inline constexpr int PatternWidth(uint32_t word, int i) { return int((word >> (28 - 4 * i)) & 0xF); }

} // namespace BarPaint
