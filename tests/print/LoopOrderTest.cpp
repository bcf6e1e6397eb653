/*
 * Walks the label positions of a sheet in three ways and checks that they agree: nested loops over
 * two levels, single steps with a carry, and one call that does step and carry together. An
 * independently built list of positions, cut at the starting label, is the yardstick. The phone
 * flag switches from row by row to column by column, and the level functions choose row or column
 * accordingly. Sheet positions count from 0, while GetLabsOnFirstPage takes its start from 1.
 * Calls without a sheet use the current document.
 */
#include "print/LoopLogic_Bas.h"

#include "PrintTestDoc.h"

#include <QList>
#include <QPair>
#include <gtest/gtest.h>

using namespace LoopLogic_Bas;

namespace {
using Pos = QPair<int, int>;   // row, column

// The positions of the first sheet in the loop form.
QList<Pos> loopForm(const LoopLogic_Bas::Sheet& s)
{
    QList<Pos> out;
    // In the loop form the outer level is the slow one: rows normally, columns in phone order.
    const int16_t outer = GetLoopCount(s, kLevelOuter), inner = GetLoopCount(s, kLevelInner);
    int16_t row = 0, col = 0;
    bool firstOuter = true;
    for (int16_t o = GetLoopStart(s, kLevelOuter); o < outer; ++o) {
        SetRowColFromLoop(s, kLevelOuter, o, 0, row, col);
        // The inner start applies to the first pass alone; later passes begin at 0. With 3 across,
        // 2 down and a start at row 0, column 1, row order gives (0,1), (0,2), (1,0), (1,1),
        // (1,2).
        for (int16_t i = firstOuter ? GetLoopStart(s, kLevelInner) : int16_t(0); i < inner; ++i) {
            SetRowColFromLoop(s, kLevelInner, o, i, row, col);
            out << Pos(row, col);
        }
        firstOuter = false;
    }
    return out;
}

// The positions of the first sheet in the step form, up to the sheet's end.
QList<Pos> stepForm(const LoopLogic_Bas::Sheet& s)
{
    QList<Pos> out;
    int16_t row = s.nStartRowZB, col = s.nStartColZB;
    // The limit, far above the 36 labels of the largest sheet tested, turns an endless walk into a
    // failed comparison.
    for (int guard = 0; guard < 100000; ++guard) {
        out << Pos(row, col);
        // In the step functions kLevelOuter is the coordinate that moves with each label, the
        // reverse of its role in loopForm: the column when printing row by row, the row in phone
        // order.
        StepRowCol(s, kLevelOuter, kStepAdvance, row, col);
        if (IsPastEnd(s, kLevelOuter, row, col)) {
            // The carry: with 3 across in row order, (0,2) steps to (0,3), which is past the end,
            // goes back to (0,0) and then moves on to (1,0).
            StepRowCol(s, kLevelOuter, kStepReset, row, col);
            StepRowCol(s, kLevelInner, kStepAdvance, row, col);
        }
        if (IsPastEnd(s, kLevelInner, row, col)) {
            StepRowCol(s, kLevelInner, kStepReset, row, col);
            // A full sheet leaves the position at the first label, not at the starting label,
            // since the start offset belongs to the first sheet.
            EXPECT_EQ(Pos(row, col), Pos(0, 0));
            break;
        }
    }
    return out;
}

// The same through StepToNextPosition, which says when the sheet is full.
QList<Pos> nextForm(const LoopLogic_Bas::Sheet& s)
{
    QList<Pos> out;
    int16_t row = s.nStartRowZB, col = s.nStartColZB;
    for (int guard = 0; guard < 100000; ++guard) {
        out << Pos(row, col);
        // True means the label just recorded was the last one, and row and col have already gone
        // back to 0.
        if (StepToNextPosition(s, row, col)) {
            EXPECT_EQ(Pos(row, col), Pos(0, 0));
            break;
        }
    }
    return out;
}

// The whole sheet in print order, computed independently.
QList<Pos> order(int across, int down, bool phone)
{
    QList<Pos> out;
    if (phone)
        for (int c = 0; c < across; ++c)
            for (int r = 0; r < down; ++r)
                out << Pos(r, c);
    else
        for (int r = 0; r < down; ++r)
            for (int c = 0; c < across; ++c)
                out << Pos(r, c);
    return out;
}
}

// Every small sheet, both orders, every beginning label: the two forms give the same positions,
// the expected tail of the sheet, and GetLabsOnFirstPage counts them.
TEST(LoopOrder, FormsAgreeOnEverySmallSheet)
{
    for (int across = 1; across <= 6; ++across)
        for (int down = 1; down <= 6; ++down)
            for (bool phone : {false, true})
                for (int r = 0; r < down; ++r)
                    for (int c = 0; c < across; ++c) {
                        const LoopLogic_Bas::Sheet s{int16_t(across), int16_t(down), int16_t(r), int16_t(c), phone};
                        const QList<Pos> all = order(across, down, phone);
                        // The loops keep r and c on the sheet, so indexOf finds the position and
                        // mid never gets -1.
                        const QList<Pos> expected = all.mid(all.indexOf(Pos(r, c)));
                        SCOPED_TRACE(testing::Message() << across << "x" << down << " phone=" << phone << " start "
                                                        << r << "," << c);
                        ASSERT_EQ(loopForm(s), expected);
                        ASSERT_EQ(stepForm(s), expected);
                        ASSERT_EQ(nextForm(s), expected);
                        // Column comes before row here, and both count from 1, hence the + 1.
                        ASSERT_EQ(GetLabsOnFirstPage(int16_t(across), int16_t(down), int16_t(c + 1), int16_t(r + 1),
                                                     phone),
                                  expected.size());
                    }
}

TEST(LoopOrder, LevelTable)
{
    // Count and start differ between the two directions, so a mix-up shows. Level 8 gives the rows
    // (count 2, start 1) in row order and the columns (3 and 2) in phone order; level 9 gives the
    // opposite. Levels 7 and 10 give 0 and 0, so a loop over them doesn't run.
    const LoopLogic_Bas::Sheet across{3, 2, 1, 2, false};
    const LoopLogic_Bas::Sheet phone{3, 2, 1, 2, true};
    struct Row {
        const LoopLogic_Bas::Sheet* s;
        int16_t level;
        int16_t count, start;
    } rows[] = {
        {&across, 8, 2, 1}, {&across, 9, 3, 2}, {&phone, 8, 3, 2}, {&phone, 9, 2, 1},
        {&across, 7, 0, 0}, {&phone, 10, 0, 0},
    };
    for (const Row& r : rows) {
        EXPECT_EQ(GetLoopCount(*r.s, r.level), r.count) << r.level;
        EXPECT_EQ(GetLoopStart(*r.s, r.level), r.start) << r.level;
    }
}

TEST(LoopOrder, OtherCodesChangeNothing)
{
    const LoopLogic_Bas::Sheet s{3, 3, 0, 0, false};
    int16_t row = 1, col = 1;
    SetRowColFromLoop(s, 7, 2, 2, row, col);
    StepRowCol(s, 10, kStepAdvance, row, col);
    // A known level with an unknown step kind must leave the position alone too.
    StepRowCol(s, kLevelOuter, 3, row, col);
    EXPECT_EQ(row, 1);
    EXPECT_EQ(col, 1);
    // 50 is far outside a 3 by 3 sheet, yet an unknown level doesn't report it as past the end.
    row = col = 50;
    EXPECT_FALSE(IsPastEnd(s, 7, row, col));
}

TEST(LoopOrder, LabelsOnFirstPage)
{
    // From row 1, column 2 of a sheet 3 across and 2 down, row order leaves 2 + 3 = 5 labels;
    // phone order leaves two columns of 2, which is 4. A start off the sheet gives 0.
    struct Row {
        int16_t across, down, col, row;
        bool phone;
        int16_t expected;
    } rows[] = {
        {3, 2, 2, 1, false, 5},   // the worked example: row 1 column 2
        {3, 2, 2, 1, true, 4},
        {1, 1, 1, 1, false, 1},   {1, 1, 1, 1, true, 1},
        {4, 5, 1, 1, true, 20},   {4, 5, 4, 5, false, 1},
        {4, 5, 5, 1, false, 0},   // off the sheet
        {4, 5, 1, 6, true, 0},
        {100, 100, 1, 1, false, 10000},
    };
    for (const Row& r : rows)
        EXPECT_EQ(GetLabsOnFirstPage(r.across, r.down, r.col, r.row, r.phone), r.expected)
            << r.across << "x" << r.down << " at " << r.row << "," << r.col;
}

TEST(LoopOrder, CurrentDocumentSheet)
{
    printtest::CurrentDoc doc;
    doc.layout->SetNumAcross(3);
    doc.layout->SetNumDown(10);
    doc.label->StartPrintRowZB(2);
    doc.label->StartPrintColZB(1);
    // Phone order makes columns the outer level, so its count is 3 and its start 1, while the rows
    // supply 10 and 2.
    doc.label->SetPhoneBook(true);
    EXPECT_EQ(GetLoopCount(kLevelOuter), 3);
    EXPECT_EQ(GetLoopCount(kLevelInner), 10);
    EXPECT_EQ(GetLoopStart(kLevelOuter), 1);
    EXPECT_EQ(GetLoopStart(kLevelInner), 2);
    int16_t row = 0, col = 0;
    // The outer level sets col from the outer index 2; the inner index 5 has no effect and row
    // keeps its value.
    SetRowColFromLoop(kLevelOuter, 2, 5, row, col);
    EXPECT_EQ(col, 2);
    EXPECT_EQ(row, 0);
}
