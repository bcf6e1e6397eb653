/*
 * Gives picture objects their surroundings through callbacks held by ModelServices, each with a
 * fallback for when none is installed.
 */
#include "model/AtomPictureContext.h"

#include "core/ProgramOptions.h"
#include "model/AtomDrawContext.h"
#include "model/ModelServices.h"

namespace AtomPictureContext {

namespace {
Providers& providers()
{
    return ModelServices::PictureProviders();
}
}

void Set(const Providers& p) { providers() = p; }
const Providers& Get() { return providers(); }
void Reset() { providers() = Providers(); }

void LabelMargins(float& fLeft, float& fTop)
{
    if (providers().labelMargins) {
        // Zeroed first, so a provider that leaves an argument untouched yields 0 and not the
        // caller's old value.
        fLeft = 0;
        fTop = 0;
        providers().labelMargins(fLeft, fTop);
        return;
    }
    // The working palette's margins, as the other objects take them.
    const QPointF m = AtomDrawContext::Margins();
    fLeft = float(m.x());
    fTop = float(m.y());
}

QString DataSourceFolder() { return providers().dataSourceFolder ? providers().dataSourceFolder() : QString(); }

int16_t EDSPicHdrLen()
{
    return providers().edsPicHdrLen ? providers().edsPicHdrLen() : ProgramOptions::Current().nEDSPicHdrLen;
}

}
