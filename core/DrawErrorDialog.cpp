#include "core/DrawErrorDialog.h"

#include "core/CmdLineValues.h"
#include "core/CoreDialogService.h"
#include "core/classTrace.h"

namespace DrawErrorDialog {
int16_t Show(const DrawErrorRequest& req)
{
    if (const std::optional<int16_t> answer = CoreDialogs().Current().ShowDrawError(req))
        return *answer;
    // An unattended print fails its job on a drawing error: a label without its object is not
    // a printed label.
    if (g_bCmdLinePrinting && req.nButtonType == 1) {
        classTrace::Current().TError(QStringLiteral("Draw error (unattended print, answered Abort): ") + req.sMsg);
        return kAbort;
    }
    classTrace::Current().Log(QStringLiteral("Draw error (no window, answered Ignore): ") + req.sMsg);
    return kIgnore;
}

int16_t ResultOf(int16_t nButtonType, int16_t nButton, bool bDontShowTicked)
{
    if (nButtonType == 2)
        return bDontShowTicked ? kIgnoreToAll : kIgnore;
    return nButton;
}
}
