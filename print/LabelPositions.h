#pragma once
// Where the labels of the current document's sheet lie: edges in inches from the corner of the
// paper, less the printer's unprintable offsets when asked (a printer draws from its printable
// corner).

#include <cstdint>

class classLayout;

namespace Globals1 {
float fnbLabelColumnLeft(bool bPrinterOffset, int16_t nCol);
float fnbLabelRowTop(bool bPrinterOffset, int16_t nRow);
}

namespace LabelPositions {
// The same for a given layout and printer offsets.
float ColumnLeft(const classLayout& layout, int16_t nCol, float fOffsetLeft);
float RowTop(const classLayout& layout, int16_t nRow, float fOffsetTop);
}
