#include "model/AtomPictureContext.h"

#include "core/ProgramOptions.h"

namespace AtomPictureContext {

namespace {
Providers& providers()
{
    static Providers p;
    return p;
}
}

void Set(const Providers& p) { providers() = p; }
const Providers& Get() { return providers(); }
void Reset() { providers() = Providers(); }

void LabelMargins(float& fLeft, float& fTop)
{
    fLeft = 0;
    fTop = 0;
    if (providers().labelMargins)
        providers().labelMargins(fLeft, fTop);
}

QString DataSourceFolder() { return providers().dataSourceFolder ? providers().dataSourceFolder() : QString(); }

int16_t EDSPicHdrLen()
{
    return providers().edsPicHdrLen ? providers().edsPicHdrLen() : ProgramOptions::Current().nEDSPicHdrLen;
}

}
