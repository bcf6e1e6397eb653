#include "printers/PrinterServices.h"

#include "platform/ServiceHook.h"
#include "printers/INWOChannel.h"

IPrinterServices::~IPrinterServices() {}

std::unique_ptr<INWOChannel> IPrinterServices::MakeZplChannel() { return nullptr; }

namespace PrinterServices {
namespace {
ServiceHook<IPrinterServices*>& current()
{
    static ServiceHook<IPrinterServices*> s{nullptr};
    return s;
}
}

void Install(IPrinterServices* services) { *current() = services; }

IPrinterServices* Current() { return *current(); }
}

namespace SerialDrain {
namespace {
constexpr int kDefaultTimeoutMs = 30000;
ServiceHook<int> g_timeoutMs{kDefaultTimeoutMs};
ServiceHook<std::function<bool()>> g_cancelCheck;
}

void SetTimeoutMs(int ms) { *g_timeoutMs = ms > 0 ? ms : kDefaultTimeoutMs; }
int TimeoutMs() { return *g_timeoutMs; }
void SetCancelCheck(std::function<bool()> check) { *g_cancelCheck = std::move(check); }
bool Cancelled() { return *g_cancelCheck && (*g_cancelCheck)(); }
}
