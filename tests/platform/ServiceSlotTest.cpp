// A service slot: its defaults until something is installed, the reset and the scoped installer.
#include "platform/ServiceHook.h"

#include <gtest/gtest.h>

namespace {
class IGreeter {
public:
    virtual ~IGreeter() = 0;
    virtual int Answer() { return 1; }
};
IGreeter::~IGreeter() {}

struct Greeter : IGreeter {
    explicit Greeter(int n) : n(n) {}
    int Answer() override { return n; }
    int n;
};

// An interface whose callers must know whether anything answers: no defaults.
class IWindow {
public:
    virtual ~IWindow() = default;
    virtual int Id() const = 0;
};

template <class S>
concept HasCurrent = requires(S& s) { s.Current(); };
static_assert(HasCurrent<ServiceSlot<IGreeter>>);
static_assert(!HasCurrent<ServiceSlot<IWindow>>);

ServiceSlot<IGreeter>& slot()
{
    static ServiceSlot<IGreeter> s;
    return s;
}

TEST(ServiceSlot, NothingInstalledAnswersWithTheDefaults)
{
    EXPECT_EQ(slot().Installed(), nullptr);
    EXPECT_EQ(slot().Current().Answer(), 1);
    Greeter two(2);
    slot().Install(&two);
    EXPECT_EQ(slot().Installed(), &two);
    EXPECT_EQ(slot().Current().Answer(), 2);
    slot().Install(nullptr);
    EXPECT_EQ(slot().Current().Answer(), 1);
}

TEST(ServiceSlot, TheResetRemovesWhatIsInstalled)
{
    static Greeter three(3);
    slot().Install(&three);
    Services::ResetAll();
    EXPECT_EQ(slot().Installed(), nullptr);
    EXPECT_EQ(slot().Current().Answer(), 1);
}

TEST(ServiceSlot, AScopedInstallPutsBackWhatItReplaced)
{
    Greeter outer(4), inner(5), later(6);
    // Each row: whether a service is installed over the inner scope before it ends, and what the
    // slot holds once both scopes have ended and once only the inner one has.
    struct Case {
        bool installOver;
        IGreeter* afterInner;
        IGreeter* afterOuter;
    };
    for (const Case& c : {Case{false, &outer, nullptr}, Case{true, &later, &later}}) {
        SCOPED_TRACE(c.installOver);
        {
            ServiceSlot<IGreeter>::Scoped a(slot(), &outer);
            {
                ServiceSlot<IGreeter>::Scoped b(slot(), &inner);
                EXPECT_EQ(slot().Current().Answer(), 5);
                if (c.installOver)
                    slot().Install(&later);
            }
            EXPECT_EQ(slot().Installed(), c.afterInner);
        }
        EXPECT_EQ(slot().Installed(), c.afterOuter);
        slot().Install(nullptr);
    }
}

TEST(ServiceSlot, AnInterfaceWithoutDefaultsOnlySaysWhatIsInstalled)
{
    struct Window : IWindow {
        int Id() const override { return 8; }
    } window;
    static ServiceSlot<IWindow> windows;
    EXPECT_EQ(windows.Installed(), nullptr);
    ServiceSlot<IWindow>::Scoped installed(windows, &window);
    EXPECT_EQ(windows.Installed()->Id(), 8);
}
}
