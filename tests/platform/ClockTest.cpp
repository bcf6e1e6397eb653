/*
 * Checks a clock whose fixed moment is shared static state: pinned, advanced and released through
 * scoped guards, then left running against the system time. Date, time and seconds since midnight
 * should come from one moment.
 */
#include "platform/Clock.h"

#include <gtest/gtest.h>

TEST(Clock, FixedMomentGivesNowDateTimeAndTimer)
{
    const QDateTime moment(QDate(2024, 1, 5), QTime(14, 7, 9, 500));
    Clock::ScopedFix fix(moment);
    EXPECT_TRUE(Clock::IsFixed());
    EXPECT_EQ(Clock::Now(), moment);
    EXPECT_EQ(Clock::Date(), QDate(2024, 1, 5));
    EXPECT_EQ(Clock::Time(), QTime(14, 7, 9, 500));
    EXPECT_FLOAT_EQ(Clock::Timer(), 14 * 3600 + 7 * 60 + 9.5f);

    // Ten hours after 14:07:09.5 is 00:07:09.5 on 6 January, so the timer reads 429.5 seconds.
    Clock::Advance(10 * 3600 * 1000);  // past midnight: Timer starts again
    EXPECT_EQ(Clock::Date(), QDate(2024, 1, 6));
    EXPECT_FLOAT_EQ(Clock::Timer(), 7 * 60 + 9.5f);
}

TEST(Clock, ScopedFixRestoresThePreviousState)
{
    // A fix still held from elsewhere would make the final check meaningless.
    ASSERT_FALSE(Clock::IsFixed());
    {
        Clock::ScopedFix outer(QDateTime(QDate(2020, 2, 29), QTime(0, 0)));
        {
            Clock::ScopedFix inner(QDateTime(QDate(2021, 3, 1), QTime(12, 0)));
            EXPECT_EQ(Clock::Date(), QDate(2021, 3, 1));
        }
        EXPECT_EQ(Clock::Date(), QDate(2020, 2, 29));
    }
    EXPECT_FALSE(Clock::IsFixed());
}

TEST(Clock, RunningClockFollowsTheSystem)
{
    const QDateTime before = QDateTime::currentDateTime();
    const QDateTime now = Clock::Now();
    EXPECT_LE(std::llabs(before.msecsTo(now)), 60 * 1000);
    EXPECT_GE(Clock::Timer(), 0.0f);
    EXPECT_LT(Clock::Timer(), 86400.0f);
}
