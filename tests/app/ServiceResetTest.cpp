// One reset puts back every hook a window or a test installs, whatever layer keeps it.
#include "core/WindowServices.h"
#include "core/classEXPList.h"
#include "platform/Clock.h"
#include "platform/ScriptedDialogService.h"
#include "platform/ServiceHook.h"
#include "print/IPrintJob.h"
#include "printers/classNWOPort.h"

#include <gtest/gtest.h>

namespace {
struct FakeStatusBar : IStatusBar {
    void SetStatusText(int, const QString&) override {}
    QString StatusText(int) const override { return {}; }
};

TEST(ServiceReset, EveryHookGoesBackToItsStartValue)
{
    static FakeStatusBar bar;
    static ScriptedDialogService dialogs;
    DialogService* const before = &DialogService::Current();
    WindowServices::SetStatusBar(&bar);
    DialogService::SetCurrent(&dialogs);
    Clock::Fix(QDateTime(QDate(2001, 2, 3), QTime(4, 5, 6)));
    classNWOPort::SetDrainTimeoutMs(5);
    g_sOneUp = QStringLiteral("1");
    g_nCopyIndexZB = 3;
    g_bFilterPromptCancelled = true;
    ShowExamples::SetExampleTaker([](bool) { return int16_t(0); });
    ASSERT_EQ(ShowExamples::ShowExamplesDlg(false), 0);
    ASSERT_EQ(WindowServices::StatusBar(), &bar);
    ASSERT_EQ(&DialogService::Current(), &dialogs);

    Services::ResetAll();

    EXPECT_EQ(WindowServices::StatusBar(), nullptr);
    EXPECT_EQ(&DialogService::Current(), before);
    EXPECT_FALSE(Clock::IsFixed());
    EXPECT_EQ(classNWOPort::DrainTimeoutMs(), 30000);
    // A job's sheet rule and counters: a later job starts from the defaults.
    EXPECT_EQ(g_sOneUp, QStringLiteral("0"));
    EXPECT_EQ(g_nCopyIndexZB, 0);
    EXPECT_FALSE(g_bFilterPromptCancelled);
    // No example browser: nothing is shown and the answer is "cancelled".
    EXPECT_EQ(ShowExamples::ShowExamplesDlg(false), 1);
}

TEST(ServiceReset, AHookStartsFromItsOwnValue)
{
    static ServiceHook<int> hook{7};
    *hook = 9;
    Services::ResetAll();
    EXPECT_EQ(*hook, 7);
}
}
