#include "print/PrintProgress.h"

#include "platform/ServiceHook.h"

namespace PrintProgress {
namespace {
ServiceHook<IProgressPrinting*> s_current{nullptr};
}

IProgressPrinting& Current()
{
    static SilentProgressPrinting silent;
    return *s_current ? **s_current : silent;
}

void Set(IProgressPrinting* progress) { *s_current = progress; }
}
