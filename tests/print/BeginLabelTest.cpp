// The beginning label: hit test, numbering, keys and typed numbers without a
// window, and the dialog offscreen.
#include "PrintTestDoc.h"

#include "platform/ScriptedDialogService.h"
#include "print/BeginLabel_Bas.h"
#include "print/ui/frmBeginLab.h"
#include "tests/print/ScriptedPrintWindows.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QLineEdit>
#include <QPushButton>
#include <gtest/gtest.h>

namespace {

using namespace BeginLabel_Bas;

// An address sheet, 30 a sheet: 3 x 10 labels of 2.625 x 1 inch, 0.125 apart across.
Sheet addressSheet()
{
    Sheet s;
    s.nAcross = 3;
    s.nDown = 10;
    s.fMarginLeft = 0.1875f;
    s.fMarginTop = 0.5f;
    s.fSpaceHorz = 0.125f;
    s.fLabelWidth = 2.625f;
    s.fLabelHeight = 1.0f;
    return s;
}

TEST(BeginLabel, PointsOfThePageSelectPositions)
{
    const Sheet s = addressSheet();
    struct Row {
        double x, y;
        int row, col;
    };
    const Row rows[] = {
        {0.0, 0.0, 0, 0},       // in the page's margin: the first row and column
        {-1.0, 3.7, 3, 0},      // left of the page
        {0.2, 0.51, 0, 0},
        {2.80, 0.6, 0, 0},      // inside the first label
        {2.90, 0.6, 0, 0},      // the gap after a label (2.8125 to 2.9375) belongs to it
        {3.00, 0.6, 0, 1},
        {5.60, 1.6, 1, 1},
        {5.70, 1.6, 1, 2},
        {8.4, 11.0, 10, 2},     // below the last row: clamped by the dialog
    };
    for (const Row& r : rows) {
        int16_t row = -1, col = -1;
        HitTest(s, r.x, r.y, row, col);
        EXPECT_EQ(row, r.row) << r.x << "," << r.y;
        EXPECT_EQ(col, r.col) << r.x << "," << r.y;
    }
    int16_t row = 10, col = 3;
    Clamp(s, row, col);
    EXPECT_EQ(row, 9);
    EXPECT_EQ(col, 2);
}

TEST(BeginLabel, NumberingKeysAndTypedNumbers)
{
    const Sheet s = addressSheet();
    EXPECT_EQ(LabelNumber(s, 0, 1, false), 2);
    EXPECT_EQ(LabelNumber(s, 0, 1, true), 11) << "down, then across: labels down + 1";
    EXPECT_EQ(LabelNumber(s, 9, 2, true), 30);
    struct Key {
        int key, row0, col0, row, col;
    };
    const Key keys[] = {
        {Qt::Key_Up, 0, 1, 0, 1},       {Qt::Key_Down, 0, 1, 1, 1},   {Qt::Key_Down, 9, 1, 9, 1},
        {Qt::Key_Left, 2, 0, 2, 0},     {Qt::Key_Right, 2, 2, 2, 2},  {Qt::Key_Right, 2, 0, 2, 1},
        {Qt::Key_Home, 4, 2, 4, 0},     {Qt::Key_End, 4, 0, 4, 2},    {Qt::Key_PageUp, 9, 2, 0, 2},
        {Qt::Key_PageDown, 0, 0, 9, 2},
    };
    for (const Key& k : keys) {
        int16_t row = int16_t(k.row0), col = int16_t(k.col0);
        EXPECT_TRUE(MoveForKey(s, k.key, row, col));
        EXPECT_EQ(row, k.row) << k.key;
        EXPECT_EQ(col, k.col) << k.key;
    }
    int16_t row = 0, col = 0;
    EXPECT_FALSE(MoveForKey(s, Qt::Key_A, row, col));
    Sheet one;
    for (int key : {Qt::Key_Down, Qt::Key_Right, Qt::Key_End, Qt::Key_PageDown}) {
        MoveForKey(one, key, row, col);
        EXPECT_EQ(row, 0);
        EXPECT_EQ(col, 0);
    }
    const std::pair<const char*, int> typed[] = {{"3", 2}, {"0", -1}, {"", -1}, {"abc", -1}, {" 1 2", 11},
                                                 {"2.5", 2}, {"3.5", 2}, {"7x", 6}};
    for (auto [text, index] : typed)
        EXPECT_EQ(TypedIndex(QString::fromLatin1(text)).value_or(-99), index) << text;
    EXPECT_FALSE(TypedIndex(QStringLiteral("99999")));
}

struct BeginLabelDialog : ::testing::Test {
    ScriptedDialogService dialogs;
    ScopedDialogService scoped{&dialogs};
    printtest::CurrentDoc doc;
    void SetUp() override
    {
        doc.layout->SetNumAcross(3);
        doc.layout->SetNumDown(10);
        doc.layout->SetLabelWidth(2.625f);
        doc.layout->SetLabelHeight(1.0f);
        doc.layout->SetMarginLeft(0.1875f);
        doc.layout->SetMarginTop(0.5f);
        doc.layout->SetSpaceHorz(0.125f);
    }
    // A key as the user presses it: to the dialog's control that has the focus.
    static void key(QWidget* dlg, int k)
    {
        QKeyEvent e(QEvent::KeyPress, k, Qt::NoModifier);
        QApplication::sendEvent(dlg->focusWidget() ? dlg->focusWidget() : dlg, &e);
    }
};

TEST_F(BeginLabelDialog, ChoosesByKeysTypingAndMouse)
{
    frmBeginLab dlg;
    dlg.m_nRowZB = 14;   // beyond the sheet (made smaller since)
    dlg.m_nColZB = 1;
    dlg.nPrintMode = 2;
    dlg.Form_Load();
    EXPECT_EQ(dlg.windowTitle(), "Select Beginning Label - ");
    EXPECT_EQ(dlg.m_nRowZB, 9);
    EXPECT_EQ(dlg.txtRows->text(), "10");
    EXPECT_EQ(dlg.txtColumns->text(), "2");
    key(&dlg, Qt::Key_PageUp);
    EXPECT_EQ(dlg.txtRows->text(), "1");
    dlg.txtColumns->setText(QStringLiteral("7"));
    EXPECT_EQ(dlg.m_nColZB, 2);
    EXPECT_EQ(dlg.txtColumns->text(), "3") << "clamped and written back";
    dlg.txtRows->setText(QStringLiteral("0"));
    EXPECT_EQ(dlg.txtRows->text(), "1");
    // a press in the middle of the second row's first label
    const QPointF o = dlg.PageOrigin();
    const double k = dlg.PixelsPerInch();
    dlg.picDisplay_MouseDown(QPointF(o.x() + 1.0 * k, o.y() + 1.9 * k));
    EXPECT_EQ(dlg.m_nRowZB, 1);
    EXPECT_EQ(dlg.m_nColZB, 0);
    key(&dlg, Qt::Key_Return);
    EXPECT_TRUE(dlg.m_bOK_selected);
}

// The dialog sees the keys before the control that has the focus; the boxes keep theirs.
TEST_F(BeginLabelDialog, KeysMoveTheLabelWhereverTheFocusIs)
{
    frmBeginLab dlg;
    dlg.nPrintMode = 2;
    dlg.Form_Load();
    dlg.show();
    dlg.activateWindow();
    for (int i = 0; i < 200 && !dlg.isActiveWindow(); ++i)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    ASSERT_TRUE(dlg.isActiveWindow());
    // From OK, Down moves the chosen label, not the focus.
    dlg.cmdOK->setFocus();
    key(&dlg, Qt::Key_Down);
    EXPECT_EQ(dlg.m_nRowZB, 1);
    EXPECT_EQ(dlg.focusWidget(), dlg.cmdOK);
    // In the Row box the keys are the box's.
    dlg.txtRows->setFocus();
    key(&dlg, Qt::Key_Down);
    EXPECT_EQ(dlg.m_nRowZB, 1);
    // A press on the sheet takes the focus from the box: the keys move the label again.
    const QPointF o = dlg.PageOrigin();
    const double k = dlg.PixelsPerInch();
    const QPointF at(o.x() + 1.0 * k, o.y() + 0.9 * k);
    QMouseEvent press(QEvent::MouseButtonPress, at, dlg.picDisplay->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QApplication::sendEvent(dlg.picDisplay, &press);
    EXPECT_EQ(dlg.m_nRowZB, 0);
    EXPECT_NE(dlg.focusWidget(), dlg.txtRows);
    key(&dlg, Qt::Key_Right);
    key(&dlg, Qt::Key_Down);
    EXPECT_EQ(dlg.m_nColZB, 1);
    EXPECT_EQ(dlg.m_nRowZB, 1);
    key(&dlg, Qt::Key_Return);
    EXPECT_TRUE(dlg.m_bOK_selected);
}

TEST_F(BeginLabelDialog, CancelLeavesTheCallersPosition)
{
    ScriptedPrintWindows windows;
    windows.beginLabel = [](const QString&, bool, int16_t& row, int16_t&, int16_t) {
        row = 5;
        return false;
    };
    int16_t row = 2, col = 1;
    EXPECT_FALSE(ChooseBeginLabel(QStringLiteral("Across, then down"), false, row, col, 2));
    EXPECT_EQ(row, 2);
    frmBeginLab dlg;
    dlg.Form_Load();
    key(&dlg, Qt::Key_Escape);
    EXPECT_FALSE(dlg.m_bOK_selected);
}

}
