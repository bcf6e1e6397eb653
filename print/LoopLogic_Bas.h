#pragma once
// The order in which the label positions of a sheet are filled: across then down (the top row
// left to right, then the next row), or down then across (phone-book order: the leftmost column
// top to bottom, then the next column). The first sheet of a job begins at the beginning label;
// every later sheet at its first position.
//
// Level codes: for the loop operations 8 is the outer loop and 9 the inner loop; for the step
// operations 8 is the counter moved after every label and 9 the one moved when 8 runs past the
// end of the sheet. Step codes: 1 advance, 2 reset. Other codes change nothing.

#include <cstdint>

namespace LoopLogic_Bas {

inline constexpr int16_t kLevelOuter = 8;
inline constexpr int16_t kLevelInner = 9;
inline constexpr int16_t kStepAdvance = 1;
inline constexpr int16_t kStepReset = 2;

// A sheet as the order sees it: counts, beginning label (zero-based) and the order.
struct Sheet {
    int16_t nAcross = 1;
    int16_t nDown = 1;
    int16_t nStartRowZB = 0;
    int16_t nStartColZB = 0;
    bool bPhoneBook = false;
};

// The current document's sheet: its layout's counts, its label's beginning label and order.
Sheet CurrentSheet();

int16_t GetLoopCount(const Sheet& sheet, int16_t nLevel);
int16_t GetLoopStart(const Sheet& sheet, int16_t nLevel);
void SetRowColFromLoop(const Sheet& sheet, int16_t nLevel, int16_t nOuter, int16_t nInner, int16_t& nRow,
                       int16_t& nCol);
void StepRowCol(const Sheet& sheet, int16_t nLevel, int16_t nStep, int16_t& nRow, int16_t& nCol);
bool IsPastEnd(const Sheet& sheet, int16_t nLevel, const int16_t& nRow, const int16_t& nCol);
// Moves to the next position in print order; true when the sheet is full (the position is back
// at the sheet's first).
bool StepToNextPosition(const Sheet& sheet, int16_t& nRow, int16_t& nCol);

// The same on the current document.
int16_t GetLoopCount(int16_t nLevel);
int16_t GetLoopStart(int16_t nLevel);
void SetRowColFromLoop(int16_t nLevel, int16_t nOuter, int16_t nInner, int16_t& nRow, int16_t& nCol);
void StepRowCol(int16_t nLevel, int16_t nStep, int16_t& nRow, int16_t& nCol);
bool IsPastEnd(int16_t nLevel, const int16_t& nRow, const int16_t& nCol);

// Positions from the given one (1-based column and row), that one included, to the end of the
// sheet in print order; 0 for a position not on the sheet.
int16_t GetLabsOnFirstPage(int16_t nAcross, int16_t nDown, int16_t nCol, int16_t nRow, bool bPhoneBook);

}
