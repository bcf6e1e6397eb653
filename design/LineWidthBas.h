#pragma once
// The draw width picker's rows: six sample lines of 1, 2, 3, 4, 6 and 8 pixels and a Cancel
// row, 0.15 inch apart.

#include <cstdint>

namespace LineWidthBas {

inline constexpr float kRowStep = 0.15f;
inline constexpr int16_t kCancelRow = 7;
// The pen width of a row (1 to 6); 0 for the Cancel row and for no row.
int16_t RowWidth(int16_t nRow);
// The row under the pointer at y inches from the top: y / 0.15 + 0.075 rounded, halves to
// even; below 1 the first row, past nLastRow none (0).
int16_t RowAt(float fY, int16_t nLastRow);

}
