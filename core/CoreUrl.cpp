#include "core/CoreUrl.h"

#include "core/CoreDialogService.h"

#include <QDesktopServices>

namespace CoreUrl {
bool Open(const QUrl& url)
{
    if (ICoreDialogs* d = CoreDialogs::Current())
        if (const std::optional<bool> taken = d->OpenUrl(url))
            return *taken;
    return QDesktopServices::openUrl(url);
}
}
