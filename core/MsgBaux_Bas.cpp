/*
 * Shows a message through the core dialogs and, when they give no result, asks the dialog service
 * instead, so that the caller gets a button number and a tick state either way.
 */
#include "core/MsgBaux_Bas.h"

#include "core/CoreDialogService.h"
#include "platform/DialogService.h"

namespace MsgBaux_Bas {
int16_t MsgBaux(int16_t nButtons, const QString& sTitle, const QString& sMsg, const QString& sCheckCaption,
                bool& bTicked)
{
    const MsgBauxRequest req{nButtons, sTitle, sMsg, sCheckCaption};
    std::optional<MsgBauxResult> shown;
    shown = CoreDialogs().Current().ShowMsgBaux(req);
    MsgBauxResult r;
    if (shown) {
        r = *shown;
    } else {
        const int flags = nButtons == 4 ? Vb::vbYesNo : Vb::vbOKOnly;
        r.nButton = static_cast<int16_t>(DialogService::Current().MsgBox(sMsg, flags, sTitle));
        r.bTicked = false;
    }
    bTicked = r.bTicked;
    return r.nButton;
}
}
