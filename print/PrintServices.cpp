#include "print/PrintServices.h"

#include "platform/ServiceHook.h"

IPrintServices::~IPrintServices() {}

int16_t IPrintServices::PageCopies(int16_t, int16_t) { return 1; }

namespace PrintServices {
namespace {
ServiceHook<IPrintServices*>& current()
{
    static ServiceHook<IPrintServices*> s{nullptr};
    return s;
}
}

void Install(IPrintServices* services) { *current() = services; }

IPrintServices* Current() { return *current(); }

PrinterLayoutMetrics CurrentLayout() { return *current() ? (*current())->CurrentLayout() : PrinterLayoutMetrics{}; }
}
