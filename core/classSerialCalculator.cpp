/*
 * Computes the value of a counting series for one label straight from its counter, without
 * stepping through the labels before it. FigureSerialNumberResult has Prepare turn the texts and
 * direction into numbers, takes the plain value from ValueAt and, if that lies beyond the
 * rollover, uses CycleEnd to map the counter into its cycle. Prepare may clear the rollover and
 * reset flags, so it has to run before they are read.
 */
#include "core/classSerialCalculator.h"

#include "core/classTrace.h"
#include "platform/Vb.h"
#include "platform/VbError.h"
#include "text/classPtResource.h"

#include <algorithm>
#include <cmath>

classSerialCalculator::Prepared classSerialCalculator::Prepare()
{
    Prepared p;
    if (m_strRollover.isEmpty()) {
        m_blnRollover = false;
    } else {
        // The text is converted even when the rollover flag is off, so a bad number raises an
        // error either way.
        p.rollover = Vb::CDbl(QVariant(m_strRollover));
    }
    if (m_strReset.isEmpty()) {
        m_blnReset = false;
    } else {
        p.reset = Vb::CDbl(QVariant(m_strReset));
    }
    p.step = (m_intDirection == 0) ? m_dblStep : -m_dblStep;
    return p;
}

double classSerialCalculator::ValueAt(double counter, bool firstTime, const Prepared& p) const
{
    const int32_t n = Vb::CLng(counter);
    const int32_t e = Vb::CLng(m_dblEvery);
    if (e == 0)
        throw VbError(11, QStringLiteral("Division by zero"));
    // Group number from 1, that is n / e rounded up. With Every 3, counter 3 gives (3 + 3 - 1) / 3
    // = 1 and counter 4 gives (4 + 3) / 3 = 2, so labels 1 to 3 share the first value.
    const int32_t g = (n % e == 0) ? Vb::CLng(counter + m_dblEvery - 1) / e : Vb::CLng(counter + m_dblEvery) / e;
    const double base = (firstTime || !m_blnReset) ? m_dblSeed : p.reset;
    return base + (static_cast<double>(g) - 1) * p.step;
}

bool classSerialCalculator::IsBeyond(double value, const Prepared& p) const
{
    // The rollover value itself still belongs to the cycle.
    return (m_intDirection == 0) ? value > p.rollover : value < p.rollover;
}

double classSerialCalculator::CycleEnd(bool firstTime, const Prepared& p) const
{
    // Also keeps a zero step away from the division below: the callers come here only after some
    // value lay beyond, and with a zero step the first one then does too.
    if (IsBeyond(ValueAt(1, firstTime, p), p))
        return 1;
    // Values move by one step per group of Every labels: find the first group
    // beyond the rollover arithmetically, then settle on the exact counter.
    const double base = (firstTime || !m_blnReset) ? m_dblSeed : p.reset;
    const double every = std::max(1.0, Vb::RoundHalfEven(m_dblEvery));
    const double group = std::floor(std::fabs(p.rollover - base) / std::fabs(p.step)) + 2;
    double counter = std::max(1.0, (group - 1) * every + 1);
    while (counter > 1 && IsBeyond(ValueAt(counter - 1, firstTime, p), p))
        --counter;
    while (!IsBeyond(ValueAt(counter, firstTime, p), p))
        ++counter;
    return counter;
}

void classSerialCalculator::RaiseOverflow() const
{
    if (g_bTraceOn)
        classTrace::Current().Log(QStringLiteral(
            "classSerialCalculator::FigureSerialNumberResult() raising overflow ERROR.  "
            "Resultant value is out of range -99,999,999,999,999 ... 99,999,999,999,999"));
    throw VbError(6, g_objPtResource.ID_CLS_ATOM_OVERFLOW_DURING_INC_DEC());
}

double classSerialCalculator::FigureSerialNumberResult(double dblRunningCounter, bool blnFirstTime)
{
    const Prepared p = Prepare();
    double counter = dblRunningCounter;
    bool firstTime = blnFirstTime;
    double v = ValueAt(counter, firstTime, p);

    if (m_blnRollover && IsBeyond(v, p)) {
        // The first cycle runs from the seed; every later cycle from the reset
        // value (or the seed again) and has one constant length, so the label's
        // place in its cycle is found by arithmetic rather than cycle by cycle.
        const double firstEnd = CycleEnd(firstTime, p);
        if (firstEnd <= 1)
            throw VbError(5, g_objPtResource.ID_CLS_SERIAL_BEYOND_ROLLOVER());
        // Example: seed 1, step 1, Every 1, rollover 10, reset 5, label 25. The first cycle ends
        // at counter 11, so the label becomes 25 - 11 + 1 = 15 of the later cycles. Those end at
        // counter 7, so fmod(14, 6) + 1 = 3, and the value is 5 + 2 = 7.
        counter = counter - firstEnd + 1;
        firstTime = false;
        v = ValueAt(counter, firstTime, p);
        if (IsBeyond(v, p)) {
            const double laterEnd = CycleEnd(false, p);
            if (laterEnd <= 1)
                throw VbError(5, g_objPtResource.ID_CLS_SERIAL_BEYOND_ROLLOVER());
            counter = std::fmod(counter - 1, laterEnd - 1) + 1;
            v = ValueAt(counter, firstTime, p);
        }
    }

    // Checked after the rollover, so only the value really returned has to be in range.
    if (v < kMinValue || v > kMaxValue)
        RaiseOverflow();
    // Saves the caller's counter, not the one reduced to its cycle above.
    if (blnFirstTime && m_blnSaveSeed)
        m_dblNextSeed = dblRunningCounter;
    return v;
}
