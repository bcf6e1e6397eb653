#include "core/CoreMsgBox.h"

#include "platform/DialogService.h"

namespace CoreMsgBox {
int16_t Show(const QString& sPrompt, int32_t nButtons, const QString& sTitle)
{
    return static_cast<int16_t>(DialogService::Current().MsgBox(sPrompt, nButtons, sTitle));
}
}
