#pragma once
// The beginning label: the position on the first sheet where a job starts,
// chosen in frmBeginLab with the mouse, the keys or typed row and column. The
// sheet's geometry, the numbering in print order, the hit test and the keys
// are here, without a window.

#include <QString>
#include <cstdint>
#include <optional>

namespace BeginLabel_Bas {

// The sheet as the dialog draws it, in inches; the page as it lies (landscape swapped).
struct Sheet {
    int16_t nAcross = 1;
    int16_t nDown = 1;
    float fMarginTop = 0, fMarginLeft = 0;
    float fSpaceHorz = 0, fSpaceVert = 0;
    float fLabelWidth = 1, fLabelHeight = 1;
    float fPageWidth = 8.5f, fPageHeight = 11.0f;
    float fOffsetLeft = 0, fOffsetTop = 0;
};
// The current document's layout on its printer's page.
Sheet CurrentSheet();

// Keeps a position on the sheet.
void Clamp(const Sheet& s, int16_t& nRowZB, int16_t& nColZB);
// The number of a position in print order (from 1).
int32_t LabelNumber(const Sheet& s, int16_t nRowZB, int16_t nColZB, bool bPhoneBook);
// The position of a point of the page (inches from the page's corner); the space right of and
// below a label belongs to it, a point left of or above the first label to the first column or
// row. Not clamped.
void HitTest(const Sheet& s, double x, double y, int16_t& nRowZB, int16_t& nColZB);
// Moves the selection for a key (Qt::Key); false for a key that does not move it.
bool MoveForKey(const Sheet& s, int key, int16_t& nRowZB, int16_t& nColZB);
// A typed row or column: its leading number minus 1, halves to even; nullopt beyond 16 bits.
std::optional<int16_t> TypedIndex(const QString& text);

// Shows the dialog; true (and the row and column set) when the user confirmed.
bool ChooseBeginLabel(const QString& sOrderLabels, bool bPhoneBook, int16_t& nRowZB, int16_t& nColZB, int16_t nPrintMode);
}
