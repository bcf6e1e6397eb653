/*
 * Finds where print progress is reported, giving callers a reference even when no progress window
 * exists.
 */
#include "print/PrintProgress.h"

#include "print/PrintServices.h"

namespace PrintProgress {
IProgressPrinting& Current()
{
    static SilentProgressPrinting silent;
    IPrintServices* s = PrintServices::Current();
    IProgressPrinting* p = s ? s->Progress() : nullptr;
    return p ? *p : silent;
}
}
