#pragma once
// The hooks through which a lower layer reaches what a higher one registers at start-up: a
// window, a dialog, a source of values. Each hook keeps its value in a ServiceHook, which knows
// the value it started with. Services::ResetAll() is the one reset of program state: every hook
// and every subsystem's registered reset (program objects, documents, start-up values). The
// tests run it after each test, so nothing one test installs or sets reaches the next.

#include <functional>
#include <utility>

namespace Services {
// The hooks and values go back to their start first: the program's objects released afterwards
// reach no window or dialog a finished test has let go of (a caller skips a missing service).
enum class ResetOrder { Values, Objects };
// Adds a reset to the ones ResetAll runs (for state that is not one assignable value).
void OnReset(std::function<void()> reset, ResetOrder order = ResetOrder::Values);
// Runs every registered reset: the values' ones, then the objects' ones.
void ResetAll();
}

template <class T>
class ServiceHook {
public:
    ServiceHook() : ServiceHook(T{}) {}
    explicit ServiceHook(T start) : m_start(start), m_value(std::move(start))
    {
        Services::OnReset([this] { m_value = m_start; });
    }
    ServiceHook(const ServiceHook&) = delete;
    ServiceHook& operator=(const ServiceHook&) = delete;

    T& operator*() { return m_value; }
    const T& operator*() const { return m_value; }
    T* operator->() { return &m_value; }
    const T* operator->() const { return &m_value; }

private:
    const T m_start;
    T m_value;
};
