#include "core/CoreUrl.h"

#include "platform/ServiceHook.h"

#include <QDesktopServices>

namespace CoreUrl {
namespace {
std::function<bool(const QUrl&)>& opener()
{
    static ServiceHook<std::function<bool(const QUrl&)>> f;
    return *f;
}
}

bool Open(const QUrl& url)
{
    if (opener())
        return opener()(url);
    return QDesktopServices::openUrl(url);
}

void SetOpener(std::function<bool(const QUrl&)> f) { opener() = std::move(f); }
}
