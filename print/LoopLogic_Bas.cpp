/*
 * Turns a sheet's counts, beginning label and fill order into loop bounds, row and column steps
 * and end tests. The fill order decides whether a level works on the row or the column, so callers
 * pass level codes instead of branching on the order. StepToNextPosition chains the step and
 * end-test functions on zero-based positions. The overloads without a Sheet read the current
 * document afresh on each call; GetLabsOnFirstPage uses only its arguments, counted from one.
 */
#include "print/LoopLogic_Bas.h"

#include "core/ProgramObjects.h"
#include "model/classLabel.h"
#include "print/classLayout.h"

namespace LoopLogic_Bas {

Sheet CurrentSheet()
{
    // Without a layout the sheet stays 1 x 1; without a label it starts at the first position in
    // across order.
    Sheet s;
    if (const classLayout* layout = CurrentDocument::Layout()) {
        s.nAcross = layout->GetNumAcross();
        s.nDown = layout->GetNumDown();
    }
    if (const classLabel* label = CurrentDocument::Label()) {
        s.nStartRowZB = label->StartPrintRowZB();
        s.nStartColZB = label->StartPrintColZB();
        s.bPhoneBook = label->GetPhoneBook();
    }
    return s;
}

int16_t GetLoopCount(const Sheet& s, int16_t nLevel)
{
    switch (nLevel) {
    case kLevelOuter: return s.bPhoneBook ? s.nAcross : s.nDown;
    case kLevelInner: return s.bPhoneBook ? s.nDown : s.nAcross;
    default: return 0;
    }
}

int16_t GetLoopStart(const Sheet& s, int16_t nLevel)
{
    switch (nLevel) {
    case kLevelOuter: return s.bPhoneBook ? s.nStartColZB : s.nStartRowZB;
    case kLevelInner: return s.bPhoneBook ? s.nStartRowZB : s.nStartColZB;
    default: return 0;
    }
}

void SetRowColFromLoop(const Sheet& s, int16_t nLevel, int16_t nOuter, int16_t nInner, int16_t& nRow, int16_t& nCol)
{
    if (nLevel == kLevelOuter)
        (s.bPhoneBook ? nCol : nRow) = nOuter;
    else if (nLevel == kLevelInner)
        (s.bPhoneBook ? nRow : nCol) = nInner;
}

namespace {
// The variable a step level moves: 8 moves along the row (across order) or the column.
int16_t* stepped(const Sheet& s, int16_t nLevel, int16_t& nRow, int16_t& nCol)
{
    // Step levels pair up the other way round from loop levels: in across order loop level 8 sets
    // the row, but step level 8 moves the column.
    if (nLevel == kLevelOuter)
        return s.bPhoneBook ? &nRow : &nCol;
    if (nLevel == kLevelInner)
        return s.bPhoneBook ? &nCol : &nRow;
    return nullptr;
}
}

void StepRowCol(const Sheet& s, int16_t nLevel, int16_t nStep, int16_t& nRow, int16_t& nCol)
{
    int16_t* v = stepped(s, nLevel, nRow, nCol);
    if (!v)
        return;
    if (nStep == kStepAdvance)
        ++*v;
    else if (nStep == kStepReset)
        *v = 0;
}

bool IsPastEnd(const Sheet& s, int16_t nLevel, const int16_t& nRow, const int16_t& nCol)
{
    const bool movesCol = (nLevel == kLevelOuter && !s.bPhoneBook) || (nLevel == kLevelInner && s.bPhoneBook);
    const bool movesRow = (nLevel == kLevelOuter && s.bPhoneBook) || (nLevel == kLevelInner && !s.bPhoneBook);
    if (movesCol)
        return nCol > s.nAcross - 1;
    if (movesRow)
        return nRow > s.nDown - 1;
    return false;
}

bool StepToNextPosition(const Sheet& s, int16_t& nRow, int16_t& nCol)
{
    // On a sheet 3 across and 2 down in across order, row 0 column 2 goes to row 1 column 0 and
    // returns false; row 1 column 2 goes back to row 0 column 0 and returns true.
    StepRowCol(s, kLevelOuter, kStepAdvance, nRow, nCol);
    if (!IsPastEnd(s, kLevelOuter, nRow, nCol))
        return false;
    StepRowCol(s, kLevelOuter, kStepReset, nRow, nCol);
    StepRowCol(s, kLevelInner, kStepAdvance, nRow, nCol);
    if (!IsPastEnd(s, kLevelInner, nRow, nCol))
        return false;
    StepRowCol(s, kLevelInner, kStepReset, nRow, nCol);
    return true;
}

int16_t GetLoopCount(int16_t nLevel) { return GetLoopCount(CurrentSheet(), nLevel); }
int16_t GetLoopStart(int16_t nLevel) { return GetLoopStart(CurrentSheet(), nLevel); }
void SetRowColFromLoop(int16_t nLevel, int16_t nOuter, int16_t nInner, int16_t& nRow, int16_t& nCol)
{
    SetRowColFromLoop(CurrentSheet(), nLevel, nOuter, nInner, nRow, nCol);
}
void StepRowCol(int16_t nLevel, int16_t nStep, int16_t& nRow, int16_t& nCol)
{
    StepRowCol(CurrentSheet(), nLevel, nStep, nRow, nCol);
}
bool IsPastEnd(int16_t nLevel, const int16_t& nRow, const int16_t& nCol)
{
    return IsPastEnd(CurrentSheet(), nLevel, nRow, nCol);
}

int16_t GetLabsOnFirstPage(int16_t nAcross, int16_t nDown, int16_t nCol, int16_t nRow, bool bPhoneBook)
{
    if (nCol == 1 && nRow == 1)
        return static_cast<int16_t>(nAcross * nDown);
    const int16_t outer = bPhoneBook ? nAcross : nDown;
    const int16_t inner = bPhoneBook ? nDown : nAcross;
    int32_t count = 0;
    bool found = false;
    // Walks the sheet in print order and counts from the match on. With 3 across and 10 down,
    // column 2 and row 4 leave 20 positions in across order and 17 in phone-book order.
    for (int16_t o = 1; o <= outer; ++o)
        for (int16_t i = 1; i <= inner; ++i) {
            const int16_t r = bPhoneBook ? i : o;
            const int16_t c = bPhoneBook ? o : i;
            found = found || (r == nRow && c == nCol);
            if (found)
                ++count;
        }
    return static_cast<int16_t>(count);
}

}
