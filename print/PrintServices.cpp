/*
 * Holds the process-wide slots through which printing reaches the rest of the program: the print
 * services, the printer catalogue and two hooks. Each slot is a function-local static, so it is
 * built on first use and can be installed into whatever the order in which other statics start.
 * With nothing installed, PrintServices::Current gives null and its callers must test for that,
 * while CurrentLayout and the catalogue answer with defaults.
 */
#include "print/PrintServices.h"

#include "platform/ServiceHook.h"
#include "print/IPrinterCatalogue.h"
#include "print/IThermalDriver.h"

// Pure virtual in the header, but derived destructors still call it, so the body has to exist.
IPrintServices::~IPrintServices() {}

int16_t IPrintServices::PageCopies(int16_t, int16_t) { return 1; }

namespace PrintServices {
ServiceSlot<IPrintServices>& Slot()
{
    static ServiceSlot<IPrintServices> slot;
    return slot;
}

void Install(IPrintServices* services) { Slot().Install(services); }

IPrintServices* Current() { return Slot().Installed(); }

std::function<bool()>& OneCopySource()
{
    static ServiceHook<std::function<bool()>> s;
    return *s;
}

std::map<int16_t, ThermalDrivers::Factory>& ThermalDriverFactories()
{
    static ServiceHook<std::map<int16_t, ThermalDrivers::Factory>> factories;
    return *factories;
}

PrinterLayoutMetrics CurrentLayout()
{
    IPrintServices* s = Current();
    // The default is one label of size 0 by 0, so callers must not divide by these sizes
    // unchecked.
    return s ? s->CurrentLayout() : PrinterLayoutMetrics{};
}
}

namespace PrinterCatalogue {
namespace {
ServiceSlot<IPrinterCatalogue>& slot()
{
    static ServiceSlot<IPrinterCatalogue> s;
    return s;
}

// No printer of either kind: every question has its empty answer.
struct NoPrinters : IPrinterCatalogue {
    bool bNoPrinters() override { return true; }
    void InitAvailPtrs() override {}
    classPrinterMDI* GetAPrinter(QString&, QString&) override { return nullptr; }
    // Leaves both strings as the caller passed them.
    void GetDefPrinter(QString&, QString&) override {}
    bool PrinterExists(const QString&, const QString&) override { return false; }
    void PickAnother(QString&, QString&) override {}
    QString GetSpoolName(const QString&) override { return {}; }
    float GetPaperWidth(const QString&, const QString&, int16_t) override { return 0; }
    float GetPaperHeight(const QString&, const QString&, int16_t) override { return 0; }
    int16_t GetFontCount(const QString&) override { return 0; }
    QString GetAFont(const QString&, const QVariant&) override { return {}; }
    int16_t GetPtrCount() override { return 0; }
    int16_t getGenCount() override { return 0; }
};
}

void Install(IPrinterCatalogue* catalogue) { slot().Install(catalogue); }

IPrinterCatalogue& Current()
{
    // Shared by all callers, which works because it keeps no state.
    static NoPrinters none;
    IPrinterCatalogue* installed = slot().Installed();
    return installed ? *installed : none;
}
}
