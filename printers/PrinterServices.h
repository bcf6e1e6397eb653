#pragma once
// What the printer catalogue and the thermal drivers reach of the program above them besides the
// thermal printers' windows (printers/ThermalWindowService.h): the documents open in windows and
// their printers and the printer pick when a document's printer is gone. Start-up installs the
// program's, a test its own; the program-state reset removes them. Without services no document
// is open and the default printer is taken.

#include "platform/CupsQueues.h"
#include "platform/ServiceHook.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>


// A document open in a window: its printer and label file.
struct OpenDocPrinter {
    QString sPrinterName;
    QString sPrinterLoc;
    QString sLabelFile;
};

class IPrinterServices {
public:
    virtual ~IPrinterServices() = 0;
    // The documents open in windows (a printer they use is neither modified nor deleted).
    virtual QList<OpenDocPrinter> OpenDocuments() { return {}; }
    // Whether a document is open (the manager's opening rebuilds the list only when none is).
    virtual bool LabelIsOpen() { return false; }
    // Another printer for one that is gone (name and port in and out); false: none asked.
    virtual bool PickPrinter(QString& /*sName*/, QString& /*sLoc*/) { return false; }
};

namespace PrinterServices {
// Installs the services (not owned); nullptr removes them.
void Install(IPrinterServices* services);
// The installed services; null when there are none.
IPrinterServices* Current();
// The slot itself (the test doubles install through its Scoped).
ServiceSlot<IPrinterServices>& Slot();
}

// Where the printer objects read what a queue can do and the fonts they offer: the CUPS queues
// (the built-in "PDF" queue answers for itself) and the display's font families. A test installs
// its own; the program-state reset removes it.
class IPrinterSources {
public:
    virtual ~IPrinterSources();
    // What a queue reports (name, port); nullopt when it cannot be asked.
    virtual std::optional<CupsQueues::Capabilities> QueueCapabilities(const QString& sName, const QString& sLoc);
    // The fonts of the display (the same for every printer here).
    virtual QStringList DisplayFonts();
};

namespace PrinterSources {
// Installs the sources (not owned); nullptr removes them.
void Install(IPrinterSources* sources);
// The installed sources; without any, CUPS and the display's fonts.
IPrinterSources& Current();
}

// The serial port's drain wait: how long it waits without progress, and the running job's
// cancel (set by the job's cancel window while the job runs). Program state: the reset puts
// back 30 s and no cancel.
namespace SerialDrain {
// ms <= 0 goes back to 30 s.
void SetTimeoutMs(int ms);
int TimeoutMs();
// Asked while waiting; true gives the wait up. An empty one never cancels.
ServiceHook<std::function<bool()>>& CancelCheck();
bool Cancelled();
}
