/*
 * Runs the serial calculator over tables of settings and compares its result for given label
 * counters. ValueFor sets up a new calculator for each counter, so an expected value depends on
 * the settings and the counter, not on labels computed earlier. Other tests keep one calculator
 * and look at what a call writes back into it: the rollover and reset switches and the next seed.
 * The failure table checks the error numbers and that a failed call leaves the next seed alone.
 */
#include "core/classSerialCalculator.h"
#include "platform/VbError.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Rows are filled by position, so the field order matters. Direction 0 adds the step and 1
// subtracts it: seed 100, step 5 and direction 1 give 100, 95, 90.
struct CalcSeries {
    const char* what;
    double seed, step;
    int32_t direction;
    double every;
    const char* rollover;  // nullptr: no rollover
    const char* reset;     // nullptr: no reset
    double firstCounter;
    std::vector<double> values;  // for counters firstCounter, firstCounter + 1, ...
};

double ValueFor(const CalcSeries& s, double counter)
{
    classSerialCalculator c;
    c.m_dblSeed = s.seed;
    c.m_dblStep = s.step;
    c.m_intDirection = s.direction;
    c.m_dblEvery = s.every;
    // The switch and its text are set together, because a switch without a text is turned off
    // again by the calculation.
    if (s.rollover) {
        c.m_blnRollover = true;
        c.m_strRollover = QString::fromLatin1(s.rollover);
    }
    if (s.reset) {
        c.m_blnReset = true;
        c.m_strReset = QString::fromLatin1(s.reset);
    }
    return c.FigureSerialNumberResult(counter, true);
}

// With every = 3, counters 1 to 3 share the first value and counter 7 reaches the third. The
// rollover need not be hit exactly: with seed 1, step 2 and rollover 4, the value after 3 would be
// 5, so the series goes back to 1.
const CalcSeries kSeries[] = {
    {"counts up", 1, 1, 0, 1, nullptr, nullptr, 1, {1, 2, 3}},
    {"three labels a value", 1, 1, 0, 3, nullptr, nullptr, 1, {1, 1, 1, 2, 2, 2, 3}},
    {"counts down", 100, 5, 1, 1, nullptr, nullptr, 1, {100, 95, 90}},
    {"negative step upward ignores an upper rollover", 100, -5, 0, 1, "200", nullptr, 1, {100, 95, 90}},
    {"rolls over to the seed", 1, 1, 0, 1, "5", nullptr, 1, {1, 2, 3, 4, 5, 1, 2, 3, 4, 5, 1}},
    {"rolls over to the reset value", 1, 1, 0, 1, "12", "10", 1, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 10, 11, 12, 10}},
    {"rollover and reset with every 2", 1, 1, 0, 2, "7", "5", 1,
     {1, 1, 2, 2, 3, 3, 4, 4, 5, 5, 6, 6, 7, 7, 5, 5, 6, 6, 7, 7, 5}},
    {"rollover tests the value", 1, 2, 0, 2, "4", nullptr, 1, {1, 1, 3, 3, 1, 1, 3, 3}},
    {"rollover equal to the seed", 7, 1, 0, 1, "7", nullptr, 1, {7, 7, 7}},
    {"rolls over downward", 5, 1, 1, 1, "3", nullptr, 1, {5, 4, 3, 5, 4, 3}},
    {"fractional step", 0, 0.5, 0, 1, nullptr, nullptr, 1, {0, 0.5, 1}},
    {"lowest limit is valid", -99999999999999.0, 1, 1, 1, nullptr, nullptr, 1, {-99999999999999.0}},
};

TEST(SerialCalculator, SeriesTable)
{
    for (const CalcSeries& s : kSeries) {
        for (size_t i = 0; i < s.values.size(); ++i) {
            const double counter = s.firstCounter + static_cast<double>(i);
            EXPECT_DOUBLE_EQ(ValueFor(s, counter), s.values[i]) << s.what << ", counter " << counter;
        }
    }
}

TEST(SerialCalculator, LongJobWithShortCycleFinishesArithmetically)
{
    // Values alternate between 1 and 2, so an even counter gives 2 and an odd one gives 1.
    const CalcSeries cycleOfTwo{"", 1, 1, 0, 1, "2", nullptr, 1, {}};
    EXPECT_DOUBLE_EQ(ValueFor(cycleOfTwo, 1000000), 2);
    EXPECT_DOUBLE_EQ(ValueFor(cycleOfTwo, 1000001), 1);
    const CalcSeries resetCycle{"", 1, 1, 0, 1, "12", "10", 1, {}};
    // 12 labels in the first cycle, then 10, 11, 12 repeating.
    EXPECT_DOUBLE_EQ(ValueFor(resetCycle, 12 + 3 * 100000 + 2), 11);
}

TEST(SerialCalculator, EmptyRolloverAndResetTextsSwitchThemOff)
{
    classSerialCalculator c;
    c.m_dblSeed = 1;
    c.m_dblStep = 1;
    c.m_dblEvery = 1;
    c.m_blnRollover = true;
    c.m_blnReset = true;
    // Both switches are on but their texts are empty, so counter 9 simply gives 1 + 8 = 9. The
    // call also clears the switches in the object itself, which a caller can see afterwards.
    EXPECT_DOUBLE_EQ(c.FigureSerialNumberResult(9, true), 9);
    EXPECT_FALSE(c.m_blnRollover);
    EXPECT_FALSE(c.m_blnReset);
}

TEST(SerialCalculator, SavedSeedIsTheLabelCounter)
{
    classSerialCalculator c;
    c.m_dblSeed = 100;
    c.m_dblStep = 1;
    c.m_dblEvery = 1;
    c.m_blnSaveSeed = true;
    c.m_dblNextSeed = 3;
    // The value is 100 + 24 = 124, but what gets saved is the counter 25. With saving off, the
    // call for counter 30 leaves that 25 in place.
    EXPECT_DOUBLE_EQ(c.FigureSerialNumberResult(25, true), 124);
    EXPECT_DOUBLE_EQ(c.m_dblNextSeed, 25);
    c.m_blnSaveSeed = false;
    c.FigureSerialNumberResult(30, true);
    EXPECT_DOUBLE_EQ(c.m_dblNextSeed, 25);
}

// The expected numbers follow the Visual Basic errors: 5 invalid call, 6 overflow, 11 division by
// zero, 13 type mismatch.
struct Failure {
    const char* what;
    double seed, step, every;
    const char* rollover;
    const char* reset;
    double counter;
    int32_t number;
};

TEST(SerialCalculator, FailuresRaiseTheirNumbers)
{
    // The bad reset value is asked for at counter 7, after the five labels of the first cycle,
    // where the reset is needed. 3e9 is above 2147483647, the largest signed 32-bit number.
    const Failure cases[] = {
        {"past the upper limit", 99999999999999.0, 1, 1, nullptr, nullptr, 2, 6},
        {"every rounds to 0", 1, 1, 0.4, nullptr, nullptr, 1, 11},
        {"rollover text is not a number", 1, 1, 1, "abc", nullptr, 1, 13},
        {"seed beyond the rollover", 10, 1, 1, "5", nullptr, 3, 5},
        {"reset beyond the rollover", 1, 1, 1, "5", "9", 7, 5},
        {"counter beyond 32 bits", 1, 1, 1, nullptr, nullptr, 3e9, 6},
    };
    for (const Failure& f : cases) {
        classSerialCalculator c;
        c.m_dblSeed = f.seed;
        c.m_dblStep = f.step;
        c.m_dblEvery = f.every;
        c.m_blnSaveSeed = true;
        // Saving is on, so a successful call would replace this 42 with the counter. Finding 42
        // afterwards shows that the error came before anything was stored.
        c.m_dblNextSeed = 42;
        if (f.rollover) {
            c.m_blnRollover = true;
            c.m_strRollover = QString::fromLatin1(f.rollover);
        }
        if (f.reset) {
            c.m_blnReset = true;
            c.m_strReset = QString::fromLatin1(f.reset);
        }
        try {
            c.FigureSerialNumberResult(f.counter, true);
            ADD_FAILURE() << f.what << ": no error";
        } catch (const VbError& e) {
            EXPECT_EQ(e.Number(), f.number) << f.what;
            // Two rows expect number 6. The counter narrows the text check to the row whose value
            // passes the upper limit.
            if (f.number == 6 && f.counter == 2) {
                EXPECT_EQ(e.Description(),
                          QStringLiteral("Overflow error encountered during the Auto Increment/Decrement "
                                         "calculation.  The resultant number is outside the valid range."));
            }
        }
        EXPECT_DOUBLE_EQ(c.m_dblNextSeed, 42) << f.what;
    }
}

}  // namespace
