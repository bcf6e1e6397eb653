#include "core/DrawErrorDialog.h"

#include "core/CmdLineValues.h"
#include "core/classTrace.h"
#include "platform/ServiceHook.h"

namespace DrawErrorDialog {
namespace {
Handler& handler()
{
    static ServiceHook<Handler> h;
    return *h;
}
}

int16_t Show(const DrawErrorRequest& req)
{
    if (handler())
        return handler()(req);
    // An unattended print fails its job on a drawing error: a label without its object is not
    // a printed label.
    if (g_bCmdLinePrinting && req.nButtonType == 1) {
        classTrace::Current().TError(QStringLiteral("Draw error (unattended print, answered Abort): ") + req.sMsg);
        return kAbort;
    }
    classTrace::Current().Log(QStringLiteral("Draw error (no window, answered Ignore): ") + req.sMsg);
    return kIgnore;
}

Handler SetHandler(Handler h)
{
    Handler old = std::move(handler());
    handler() = std::move(h);
    return old;
}

int16_t ResultOf(int16_t nButtonType, int16_t nButton, bool bDontShowTicked)
{
    if (nButtonType == 2)
        return bDontShowTicked ? kIgnoreToAll : kIgnore;
    return nButton;
}
}
