/*
 * Computes a label's edge as margin plus index times pitch, less an offset; the Globals1 functions
 * supply the current document's layout and printer page.
 */
#include "print/LabelPositions.h"

#include "core/ProgramObjects.h"
#include "print/classLayout.h"

namespace LabelPositions {
float ColumnLeft(const classLayout& l, int16_t nCol, float fOffsetLeft)
{
    // Columns count from 0, which lies at the margin. With margin 0.5, width 2, gap 0.25 and
    // offset 0.125, column 2 starts at 0.5 + 2 x 2.25 - 0.125 = 4.875.
    return l.GetMarginLeft() + static_cast<float>(nCol) * (l.GetLabelWidth() + l.GetSpaceHorz()) - fOffsetLeft;
}

float RowTop(const classLayout& l, int16_t nRow, float fOffsetTop)
{
    return l.GetMarginTop() + static_cast<float>(nRow) * (l.GetLabelHeight() + l.GetSpaceVert()) - fOffsetTop;
}
}

namespace Globals1 {
float fnbLabelColumnLeft(bool bPrinterOffset, int16_t nCol)
{
    const classLayout* l = CurrentDocument::Layout();
    if (!l)
        return 0.0f;
    return LabelPositions::ColumnLeft(*l, nCol, bPrinterOffset ? classLayout::CurrentPrinterPage().fOffsetLeft : 0.0f);
}

float fnbLabelRowTop(bool bPrinterOffset, int16_t nRow)
{
    const classLayout* l = CurrentDocument::Layout();
    if (!l)
        return 0.0f;
    return LabelPositions::RowTop(*l, nRow, bPrinterOffset ? classLayout::CurrentPrinterPage().fOffsetTop : 0.0f);
}
}
