#pragma once
// The hooks through which a lower layer reaches what a higher one registers at start-up: a
// window, a dialog, a source of values. Each hook keeps its value in a ServiceHook, which knows
// the value it started with. Services::ResetAll() puts every hook back: the tests do so after
// each test, so nothing one test installs reaches the next.

#include <functional>
#include <utility>

namespace Services {
// Adds a reset to the ones ResetAll runs (for state that is not one assignable value).
void OnReset(std::function<void()> reset);
// Puts every hook back to its start value.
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
