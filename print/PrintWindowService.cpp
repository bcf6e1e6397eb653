/*
 * Keeps the installed print windows and supplies the fallback for a job that prompts for values.
 */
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
    // Neither the job nor the progress has been touched here, so the caller has no started job to
    // end.
    return classAtomCol::kPrintNotStarted;
}

namespace PrintWindowService {
namespace {
ServiceSlot<IPrintWindows>& slot()
{
    static ServiceSlot<IPrintWindows> s;
    return s;
}
}

void Install(IPrintWindows* windows) { slot().Install(windows); }

// The reference does not reveal whether real windows exist; Installed answers that.
IPrintWindows& Current() { return slot().Current(); }

bool Installed() { return slot().Installed() != nullptr; }
}
