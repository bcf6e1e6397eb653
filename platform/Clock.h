#pragma once
// The program's clock: Now, Date, Time and Timer as VB gives them. Tests fix
// it (Clock::Fix, or Clock::ScopedFix) so dates and times are known.

#include <QDate>
#include <QDateTime>
#include <QTime>

namespace Clock {

// The current local date and time (the fixed moment while fixed).
QDateTime Now();
// Today's date.
QDate Date();
// The time of day.
QTime Time();
// Seconds since midnight with the fraction (VB's Timer, a Single).
float Timer();

// Fixes the clock at a moment; Now returns it until Advance, another Fix or
// Release.
void Fix(const QDateTime& moment);
// Moves a fixed clock on by the given milliseconds (no effect when running).
void Advance(qint64 msecs);
// Lets the clock run again with the system time.
void Release();
bool IsFixed();

// Fixes the clock for the life of the object, then restores the previous state.
class ScopedFix {
public:
    explicit ScopedFix(const QDateTime& moment);
    ~ScopedFix();
    ScopedFix(const ScopedFix&) = delete;
    ScopedFix& operator=(const ScopedFix&) = delete;

private:
    bool m_wasFixed;
    QDateTime m_saved;
};

}  // namespace Clock
