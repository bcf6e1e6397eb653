#pragma once
// The hooks through which a lower layer reaches what a higher one registers at start-up: a
// window, a dialog, a source of values. Each hook keeps its value in a ServiceHook, which knows
// the value it started with. Services::ResetAll() is the one reset of program state: every hook
// and every subsystem's registered reset (program objects, documents, start-up values). The
// tests run it after each test, so nothing one test installs or sets reaches the next.

#include <type_traits>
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

// The slot of one service interface: what a higher layer (or a test) installs, not owned. Nothing
// installed means the interface's own default answers: Current() then gives a defaults object, so
// a caller never meets null. Installed() is the one way to ask whether anything is installed (an
// interface without default answers, whose callers skip the call, has only this). The reset puts
// the slot back to nothing installed.
template <class I>
class ServiceSlot {
    struct Defaults final : I {};

public:
    ServiceSlot()
    {
        Services::OnReset([this] { m_installed = nullptr; });
    }
    ServiceSlot(const ServiceSlot&) = delete;
    ServiceSlot& operator=(const ServiceSlot&) = delete;

    // Installs a service (not owned); null goes back to the defaults.
    void Install(I* service) { m_installed = service; }
    // The installed service; null when nothing is.
    I* Installed() const { return m_installed; }
    // The installed service, else the interface's defaults.
    I& Current() const
        requires std::is_default_constructible_v<Defaults>
    {
        static Defaults defaults;
        return m_installed ? *m_installed : defaults;
    }

    // Installs a service for its own lifetime, then puts back the one it replaced (unless another
    // has been installed since). Tests and the Scripted doubles use it.
    class Scoped {
    public:
        Scoped(ServiceSlot& slot, I* service) : m_slot(slot), m_service(service), m_previous(slot.Installed())
        {
            slot.Install(service);
        }
        ~Scoped()
        {
            if (m_slot.Installed() == m_service)
                m_slot.Install(m_previous);
        }
        Scoped(const Scoped&) = delete;
        Scoped& operator=(const Scoped&) = delete;

    private:
        ServiceSlot& m_slot;
        I* m_service;
        I* m_previous;
    };

private:
    I* m_installed = nullptr;
};
