#pragma once
// The size of the last PDF417 or MicroPDF417 symbol encoded in this process.

#include <cstdint>

namespace BarPaint {
void SetLastPdfSize(int32_t rows, int32_t cols);
}
