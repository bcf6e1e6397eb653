#include "core/CoreUrl.h"

#include "core/CoreDialogService.h"

#include <QDesktopServices>

namespace CoreUrl {
bool Open(const QUrl& url)
{
    if (const std::optional<bool> taken = CoreDialogs().Current().OpenUrl(url))
        return *taken;
    return QDesktopServices::openUrl(url);
}
}
