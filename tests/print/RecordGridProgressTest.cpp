// The progress of printing from the record grid (classEVDP) on fake panes.

#include "platform/ScriptedDialogService.h"
#include "print/classEVDP.h"

#include <gtest/gtest.h>

namespace {
struct Panes : IEVDPPanes {
    QStringList calls;
    float percent = -1;
    uint32_t color = 1;
    void SetStatusFill(bool on, float p) override
    {
        percent = on ? p : -1;
    }
    void SetStatusTextColor(uint32_t c) override { color = c; }
    void SetStatusText(const QString& s) override { calls << "status:" + s; }
    void PrtTotal(const QString& s, int32_t n) override { calls << "total:" + s + ' ' + QString::number(n); }
    void SetCancelButton(bool v, bool e) override { calls << QStringLiteral("cancel:%1%2").arg(v).arg(e); }
};
}

TEST(RecordGridProgress, FillColourTotalAndCancel)
{
    ScriptedDialogService dialogs;
    ScopedDialogService scoped(&dialogs);
    Panes panes;
    classEVDP p(panes);
    p.State(true, 1);
    EXPECT_EQ(panes.calls, QStringList({"cancel:11"}));
    p.TotalRecs(200);
    // Black text up to 48.5 %, white from 49 % on.
    p.Percent(97, 200);
    EXPECT_FLOAT_EQ(panes.percent, 48.5f);
    EXPECT_EQ(panes.color, 0u);
    p.Percent(98, 200);
    EXPECT_EQ(panes.color, 0xFFFFFFu);
    EXPECT_EQ(panes.calls.count("total:Printing 200"), 1);
    EXPECT_FALSE(p.CheckForCancel());
    p.CancelMe();
    EXPECT_TRUE(p.CheckForCancel());
    p.State(false, 1);
    // The cancel is told once, at the end of the job; the next job starts uncancelled.
    ASSERT_EQ(dialogs.Questions().size(), 1);
    EXPECT_EQ(dialogs.Questions()[0].text, "Print job was canceled...");
    EXPECT_EQ(panes.percent, -1);
    EXPECT_EQ(panes.calls.last(), "status:");
    p.State(true, 1);
    EXPECT_FALSE(p.CheckForCancel());
    p.State(false, 1);
    EXPECT_EQ(dialogs.Questions().size(), 1);
    // The total is shown for the window's first job only.
    p.Percent(1, 200);
    EXPECT_EQ(panes.calls.count("total:Printing 200"), 1);
}
