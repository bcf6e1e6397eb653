#include "core/MsgBaux_Bas.h"

#include "platform/DialogService.h"
#include "platform/ServiceHook.h"

namespace MsgBaux_Bas {
namespace {
Handler& handler()
{
    static ServiceHook<Handler> h;
    return *h;
}
}

Handler SetHandler(Handler h)
{
    Handler old = std::move(handler());
    handler() = std::move(h);
    return old;
}

int16_t MsgBaux(int16_t nButtons, const QString& sTitle, const QString& sMsg, const QString& sCheckCaption,
                bool& bTicked)
{
    const MsgBauxRequest req{nButtons, sTitle, sMsg, sCheckCaption};
    MsgBauxResult r;
    if (handler()) {
        r = handler()(req);
    } else {
        const int flags = nButtons == 4 ? Vb::vbYesNo : Vb::vbOKOnly;
        r.nButton = static_cast<int16_t>(DialogService::Current().MsgBox(sMsg, flags, sTitle));
        r.bTicked = false;
    }
    bTicked = r.bTicked;
    return r.nButton;
}
}
