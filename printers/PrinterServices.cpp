/*
 * Holds the printer code's replaceable services in slots, and beside them the drain wait's timeout
 * and cancel test. IPrinterServices may be absent, so its Current can give null; IPrinterSources
 * has working defaults, so its Current gives a reference.
 */
#include "printers/PrinterServices.h"

#include "platform/ServiceHook.h"

#include <QFontDatabase>

// A pure virtual destructor still needs a body, because derived destructors call it.
IPrinterServices::~IPrinterServices() {}


namespace PrinterServices {
ServiceSlot<IPrinterServices>& Slot()
{
    static ServiceSlot<IPrinterServices> slot;
    return slot;
}

void Install(IPrinterServices* services) { Slot().Install(services); }

IPrinterServices* Current() { return Slot().Installed(); }
}

namespace SerialDrain {
namespace {
constexpr int kDefaultTimeoutMs = 30000;
ServiceHook<int> g_timeoutMs{kDefaultTimeoutMs};
}

ServiceHook<std::function<bool()>>& CancelCheck()
{
    static ServiceHook<std::function<bool()>> check;
    return check;
}

void SetTimeoutMs(int ms) { *g_timeoutMs = ms > 0 ? ms : kDefaultTimeoutMs; }
int TimeoutMs() { return *g_timeoutMs; }
// The first test is needed because calling an empty std::function throws.
bool Cancelled() { return *CancelCheck() && (*CancelCheck())(); }
}

IPrinterSources::~IPrinterSources() {}

std::optional<CupsQueues::Capabilities> IPrinterSources::QueueCapabilities(const QString& sName, const QString& sLoc)
{
    if (sName == QLatin1String(CupsQueues::kPdfQueueName))
        return CupsQueues::PdfCapabilities();
    // Query takes only the name, so this check is what makes a wrong port give nullopt.
    if (!CupsQueues::Find(sName, sLoc))
        return std::nullopt;
    return CupsQueues::Query(sName);
}

QStringList IPrinterSources::DisplayFonts() { return QFontDatabase::families(); }

namespace PrinterSources {
namespace {
ServiceSlot<IPrinterSources>& slot()
{
    static ServiceSlot<IPrinterSources> s;
    return s;
}
}

void Install(IPrinterSources* sources) { slot().Install(sources); }

IPrinterSources& Current() { return slot().Current(); }
}
