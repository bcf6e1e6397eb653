#pragma once
// What the printer catalogue and the thermal drivers reach of the program above them besides the
// thermal printers' windows (printers/ThermalWindowService.h): the documents open in windows and
// their printers, the printer pick when a document's printer is gone, and, for tests and
// benches, where the ZPL driver's output goes and the settings bag it reads. Start-up installs
// the program's, a test its own; the program-state reset removes them. Without services no
// document is open, the default printer is taken and the drivers use the printer's channel and
// the program's bag.

#include <QList>
#include <QString>
#include <functional>
#include <memory>

class INWOChannel;
class classNWPPBagList;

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
    // Where the ZPL driver's output goes instead of the printer's channel (a null channel
    // fails the job).
    virtual bool MakesZplChannel() { return false; }
    virtual std::unique_ptr<INWOChannel> MakeZplChannel();
    // The settings bag the ZPL driver reads; null: the program's.
    virtual classNWPPBagList* ZplBag() { return nullptr; }
};

namespace PrinterServices {
// Installs the services (not owned); nullptr removes them.
void Install(IPrinterServices* services);
// The installed services; null when there are none.
IPrinterServices* Current();
}

// The serial port's drain wait: how long it waits without progress, and the running job's
// cancel (set by the job's cancel window while the job runs). Program state: the reset puts
// back 30 s and no cancel.
namespace SerialDrain {
// ms <= 0 goes back to 30 s.
void SetTimeoutMs(int ms);
int TimeoutMs();
// Asked while waiting; true gives the wait up. An empty one never cancels.
void SetCancelCheck(std::function<bool()> check);
bool Cancelled();
}
