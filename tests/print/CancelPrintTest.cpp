/*
 * Drives the window that accompanies a print job and reads its controls back after each call. Most
 * tests build the window directly with a mode number; the cancel test goes through
 * CancelPrintProgress, which makes the window on State(true), tells the print loop of a click
 * through CheckForCancel and drops the window on State(false). A current document stands behind
 * every window, and the caption follows its labels across and down.
 */
#include "print/ui/CancelPrintProgress.h"
#include "print/ui/frmCancelPrint.h"

#include "PrintTestDoc.h"
#include "ScriptedPrintServices.h"
#include "core/AppInfo.h"

#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <gtest/gtest.h>

namespace {
QString caption(const QString& tail) { return AppInfo::ProgramTitle() + QStringLiteral(" - Printing") + tail; }
}

TEST(CancelPrint, CaptionPerSheetAndPageWord)
{
    // Pages count from 0 and the caption from 1, so page 2 reads "Page 3". A 3 x 10 sheet is
    // counted in pages, a 1 x 1 layout in labels; 99999 gives "Label 100000", past 16 bits and
    // without a thousands separator.
    struct Row {
        int16_t across, down;
        int32_t page;
        QString expected;
    } rows[] = {
        {3, 10, 0, caption(QStringLiteral(" Page 1"))},
        {3, 10, 2, caption(QStringLiteral(" Page 3"))},
        {1, 1, 4, caption(QStringLiteral(" Label 5"))},
        {1, 1, 99999, caption(QStringLiteral(" Label 100000"))},
    };
    for (const Row& r : rows) {
        printtest::CurrentDoc doc;
        doc.layout->SetNumAcross(r.across);
        doc.layout->SetNumDown(r.down);
        frmCancelPrint w(1);
        w.fnbPageZB(r.page);
        EXPECT_EQ(w.windowTitle(), r.expected);
    }
}

TEST(CancelPrint, SamePageTwiceSetsTheCaptionOnce)
{
    printtest::CurrentDoc doc;
    frmCancelPrint w(1);
    w.fnbPageZB(0);
    // A title of the test's own is the marker: a second write for page 0 would replace it.
    w.setWindowTitle(QStringLiteral("changed"));
    w.fnbPageZB(0);
    EXPECT_EQ(w.windowTitle(), QStringLiteral("changed"));
}

TEST(CancelPrint, ModesAndPrinterName)
{
    printtest::CurrentDoc doc;
    ScriptedPrintServices print;
    print.printerName = [] { return QStringLiteral("PDF"); };
    frmCancelPrint one(1);
    // The window is not shown here, so isVisible() would be false for every child; isHidden()
    // tells what the mode hid.
    EXPECT_FALSE(one.lblProgress->isHidden());
    EXPECT_FALSE(one.cmdCancel->isHidden());
    EXPECT_EQ(one.lblStatus->text(), QStringLiteral("PDF"));
    EXPECT_EQ(one.lblProgress->text(), QStringLiteral("Total Labels :"));
    EXPECT_EQ(one.cmdCancel->text(), QStringLiteral("Cancel"));
    frmCancelPrint two(2);
    EXPECT_TRUE(two.lblProgress->isHidden());
    EXPECT_TRUE(two.cmdCancel->isHidden());
    EXPECT_FALSE(two.cmdCancel->isEnabled());
    EXPECT_TRUE(two.lblStatus->text().isEmpty());
}

TEST(CancelPrint, PercentBarColourCancelAndTotal)
{
    printtest::CurrentDoc doc;
    frmCancelPrint w(1);
    // One window takes the rows in rising order: the bar's text turns white between 48 and 49
    // percent, and Cancel goes away at 100.
    struct Row {
        float n, m;
        int value;
        bool white;
        bool cancelVisible;
    } rows[] = {
        {0, 100, 0, false, true}, {48, 100, 48, false, true}, {49, 100, 49, true, true},
        {99, 100, 99, true, true}, {100, 100, 100, true, false},
    };
    w.TotalRecs(250.0f);
    for (const Row& r : rows) {
        w.fnbPercent(r.n, r.m);
        EXPECT_EQ(w.pnlProgress->value(), r.value);
        EXPECT_EQ(w.pnlProgress->palette().color(QPalette::Text) == QColor(Qt::white), r.white) << r.n;
        EXPECT_EQ(!w.cmdCancel->isHidden(), r.cancelVisible) << r.n;
    }
    EXPECT_FALSE(w.lblTotal->isHidden());
    EXPECT_EQ(w.lblTotal->text(), QStringLiteral("250 records"));
}

TEST(CancelPrint, NoTotalKeepsTheLabelHidden)
{
    printtest::CurrentDoc doc;
    frmCancelPrint w(1);
    w.TotalRecs(0.0f);
    w.fnbPercent(50, 100);
    EXPECT_TRUE(w.lblTotal->isHidden());
}

TEST(CancelPrint, CancelClickReachesTheLoopAndClearsForTheNextJob)
{
    printtest::CurrentDoc doc;
    CancelPrintProgress p;
    p.State(true, 1);
    ASSERT_NE(p.Window(), nullptr);
    EXPECT_FALSE(p.CheckForCancel());
    p.Window()->cmdCancel->click();
    EXPECT_FALSE(p.Window()->cmdCancel->isEnabled());
    EXPECT_EQ(p.Window()->lblStatus->text(), QStringLiteral("Print job canceled..."));
    EXPECT_TRUE(p.CheckForCancel());
    // Ending the job drops the window, so Window() must be asked again for the next one. A cancel
    // still pending then would stop the new job at its first check.
    p.State(false, 1);
    EXPECT_EQ(p.Window(), nullptr);
    p.State(true, 1);
    EXPECT_FALSE(p.CheckForCancel());
    p.State(false, 1);
}

TEST(CancelPrint, IllegalModeIsALogicErrorAndActsAsModeOne)
{
    printtest::CurrentDoc doc;
    frmCancelPrint w(5);
    EXPECT_FALSE(w.cmdCancel->isHidden());
    EXPECT_FALSE(w.lblProgress->isHidden());
}
