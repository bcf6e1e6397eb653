/*
 * Gives the date and time either from the system or from one stored moment. One function-local
 * state holds the flag and the moment behind a mutex, and the readers go through Now, so fixing
 * the clock changes them together.
 */
#include "platform/Clock.h"

#include "platform/ServiceHook.h"

#include <mutex>

namespace Clock {
namespace {
struct State {
    std::mutex mutex;
    bool fixed = false;
    QDateTime moment;
};

State& state()
{
    static State s;
    // Runs once, on the first use of the state, so Release is registered with the reset hook a
    // single time.
    static const bool resets = [] {
        Services::OnReset(&Release);
        return true;
    }();
    (void)resets;
    return s;
}
}  // namespace

QDateTime Now()
{
    State& s = state();
    {
        std::lock_guard<std::mutex> lock(s.mutex);
        if (s.fixed)
            return s.moment;
    }
    return QDateTime::currentDateTime();
}

QDate Date() { return Now().date(); }

QTime Time() { return Now().time(); }

float Timer()
{
    // Half a second past noon is 43200500 ms and gives 43200.5.
    return static_cast<float>(Now().time().msecsSinceStartOfDay() / 1000.0);
}

void Fix(const QDateTime& moment)
{
    State& s = state();
    std::lock_guard<std::mutex> lock(s.mutex);
    s.fixed = true;
    s.moment = moment;
}

void Advance(qint64 msecs)
{
    State& s = state();
    std::lock_guard<std::mutex> lock(s.mutex);
    if (s.fixed)
        s.moment = s.moment.addMSecs(msecs);
}

void Release()
{
    State& s = state();
    std::lock_guard<std::mutex> lock(s.mutex);
    s.fixed = false;
    s.moment = {};
}

bool IsFixed()
{
    State& s = state();
    std::lock_guard<std::mutex> lock(s.mutex);
    return s.fixed;
}

ScopedFix::ScopedFix(const QDateTime& moment)
{
    State& s = state();
    {
        // The lock must end before Fix, which takes the same non-recursive mutex.
        std::lock_guard<std::mutex> lock(s.mutex);
        m_wasFixed = s.fixed;
        m_saved = s.moment;
    }
    Fix(moment);
}

ScopedFix::~ScopedFix()
{
    if (m_wasFixed)
        Fix(m_saved);
    else
        Release();
}

}  // namespace Clock
