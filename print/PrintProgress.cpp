#include "print/PrintProgress.h"

namespace PrintProgress {
namespace {
IProgressPrinting* s_current = nullptr;
}

IProgressPrinting& Current()
{
    static SilentProgressPrinting silent;
    return s_current ? *s_current : silent;
}

void Set(IProgressPrinting* progress) { s_current = progress; }
}
