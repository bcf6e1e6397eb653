#include "print/PrintWindowService.h"

#include "core/AppInfo.h"
#include "model/classAtomCol.h"
#include "platform/DialogService.h"
#include "platform/ServiceHook.h"
#include "platform/Vb.h"

IPrintWindows::~IPrintWindows() {}

int16_t IPrintWindows::PrintPromptable(classAtomCol&, IPrintJob&, IProgressPrinting&)
{
    DialogService::Current().MsgBox(
        QStringLiteral("Printing with values typed at print time is not available in this build."),
        Vb::vbInformation | Vb::vbOKOnly, AppInfo::ProgramTitle());
    return classAtomCol::kPrintNotStarted;
}

namespace PrintWindowService {
namespace {
ServiceHook<IPrintWindows*>& current()
{
    static ServiceHook<IPrintWindows*> w{nullptr};
    return w;
}

struct NoWindows : IPrintWindows {};
}

void Install(IPrintWindows* windows) { *current() = windows; }

IPrintWindows& Current()
{
    static NoWindows none;
    return *current() ? **current() : none;
}

bool Installed() { return *current() != nullptr; }
}
