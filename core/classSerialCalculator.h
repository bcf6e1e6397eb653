#pragma once
// The value of a counting series (seed, step, direction, labels per value,
// rollover and reset) for one label of a print job. Callers make a fresh
// instance, set the members, call FigureSerialNumberResult once and read the
// result and m_dblNextSeed.

#include <QString>
#include <cstdint>

class classSerialCalculator {
public:
    // Limits of every result, both inclusive.
    static constexpr double kMaxValue = 99999999999999.0;
    static constexpr double kMinValue = -99999999999999.0;

    int32_t m_intDirection = 0;  // 0 increment, anything else decrement
    double m_dblStep = 0;
    double m_dblSeed = 0;
    double m_dblEvery = 0;
    double m_dblNextSeed = 0;    // in and out: the label counter when the seed is saved
    bool m_blnSaveSeed = false;
    bool m_blnRollover = false;
    bool m_blnReset = false;
    QString m_strRollover;
    QString m_strReset;

    // The value for the label with the 1-based counter dblRunningCounter.
    // Raises VbError: 6 when the result is out of range or a counter overflows,
    // 13 when the rollover or reset text is not a number, 11 when Every rounds
    // to 0, 5 when the seed or reset value already lies beyond the rollover.
    double FigureSerialNumberResult(double dblRunningCounter, bool blnFirstTime);

private:
    struct Prepared {
        double rollover = 0;
        double reset = 0;
        double step = 0;
    };
    Prepared Prepare();
    double ValueAt(double counter, bool firstTime, const Prepared& p) const;
    bool IsBeyond(double value, const Prepared& p) const;
    // The first counter of a cycle whose value lies beyond the rollover.
    double CycleEnd(bool firstTime, const Prepared& p) const;
    [[noreturn]] void RaiseOverflow() const;
};
