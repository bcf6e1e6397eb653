/*
 * Turns mouse points, keys and typed numbers into a start position on the label sheet, with rows
 * and columns counted from 0. CurrentSheet takes a snapshot of the current document's geometry,
 * and the other helpers work on that snapshot alone. MoveForKey keeps its result on the sheet,
 * while HitTest and TypedIndex can give positions beyond it that need Clamp.
 */
#include "print/BeginLabel_Bas.h"

#include "core/ProgramObjects.h"
#include "platform/Vb.h"
#include "platform/VbError.h"
#include "print/PrintWindowService.h"
#include "print/classLayout.h"
#include "print/classPrinterMDI.h"

#include <Qt>
#include <cmath>

namespace BeginLabel_Bas {

bool ChooseBeginLabel(const QString& sOrderLabels, bool bPhoneBook, int16_t& nRowZB, int16_t& nColZB, int16_t nPrintMode)
{
    // The dialog works on copies, so a cancelled choice leaves the caller's position as it was.
    int16_t row = nRowZB, col = nColZB;
    if (!PrintWindowService::Current().BeginLabel(sOrderLabels, bPhoneBook, row, col, nPrintMode))
        return false;
    nRowZB = row;
    nColZB = col;
    return true;
}

Sheet CurrentSheet()
{
    Sheet s;
    if (const classLayout* l = CurrentDocument::Layout()) {
        s.nAcross = l->GetNumAcross();
        s.nDown = l->GetNumDown();
        s.fMarginTop = l->GetMarginTop();
        s.fMarginLeft = l->GetMarginLeft();
        s.fSpaceHorz = l->GetSpaceHorz();
        s.fSpaceVert = l->GetSpaceVert();
        s.fLabelWidth = l->GetLabelWidth();
        s.fLabelHeight = l->GetLabelHeight();
    }
    if (const classPrinterMDI* p = CurrentDocument::Printer()) {
        s.fPageWidth = p->GetPaperWidth();
        s.fPageHeight = p->GetPaperHeight();
        if (p->nOrientation() == 2)
            std::swap(s.fPageWidth, s.fPageHeight);
        s.fOffsetLeft = p->fOffsetLeft();
        s.fOffsetTop = p->fOffsetTop();
    }
    return s;
}

void Clamp(const Sheet& s, int16_t& r, int16_t& c)
{
    // A count of 0 or less is treated as 1, since std::clamp needs an upper bound not below the
    // lower one.
    r = std::clamp<int16_t>(r, 0, int16_t(std::max<int16_t>(s.nDown, 1) - 1));
    c = std::clamp<int16_t>(c, 0, int16_t(std::max<int16_t>(s.nAcross, 1) - 1));
}

int32_t LabelNumber(const Sheet& s, int16_t r, int16_t c, bool bPhoneBook)
{
    // On 3 across and 10 down, row 1 and column 2 is label 1 * 3 + 2 + 1 = 6 along the rows, or 2
    // * 10 + 1 + 1 = 22 down the columns.
    return bPhoneBook ? int32_t(c) * s.nDown + r + 1 : int32_t(r) * s.nAcross + c + 1;
}

void HitTest(const Sheet& s, double x, double y, int16_t& r, int16_t& c)
{
    const double dx = std::max(0.0, x - s.fMarginLeft);
    const double dy = std::max(0.0, y - s.fMarginTop);
    const double pitchX = double(s.fLabelWidth) + s.fSpaceHorz;
    const double pitchY = double(s.fLabelHeight) + s.fSpaceVert;
    const double col = pitchX > 0 ? std::floor(dx / pitchX) : 0;
    const double row = pitchY > 0 ? std::floor(dy / pitchY) : 0;
    // Capped first, because converting a larger double to int16_t is undefined.
    c = int16_t(std::min(col, 32767.0));
    r = int16_t(std::min(row, 32767.0));
}

bool MoveForKey(const Sheet& s, int key, int16_t& r, int16_t& c)
{
    switch (key) {
    case Qt::Key_Up: --r; break;
    case Qt::Key_Down: ++r; break;
    case Qt::Key_Left: --c; break;
    case Qt::Key_Right: ++c; break;
    case Qt::Key_Home: c = 0; break;
    case Qt::Key_End: c = int16_t(s.nAcross - 1); break;
    case Qt::Key_PageUp: r = 0; break;
    case Qt::Key_PageDown:
        r = int16_t(s.nDown - 1);
        c = int16_t(s.nAcross - 1);
        break;
    default: return false;
    }
    Clamp(s, r, c);
    return true;
}

std::optional<int16_t> TypedIndex(const QString& text)
{
    double v = 0;
    try {
        v = Vb::RoundHalfEven(Vb::Val(text) - 1);
    } catch (const VbError&) {
        return std::nullopt;
    }
    // Written as a negated range so that NaN is refused too.
    if (!(v >= -32768.0 && v <= 32767.0))
        return std::nullopt;
    return int16_t(v);
}
}
