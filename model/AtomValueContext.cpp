/*
 * Reads and replaces the providers kept by ModelServices::ValueProviders(). Each accessor tests
 * its std::function before calling it, because calling an empty one throws; an unset provider
 * yields 0 or false.
 */
#include "model/AtomValueContext.h"

#include "model/ModelServices.h"

namespace AtomValueContext {

namespace {
Providers& state()
{
    return ModelServices::ValueProviders();
}
}

void Set(const Providers& providers) { state() = providers; }
const Providers& Get() { return state(); }
void Reset() { state() = Providers{}; }

int32_t CurrentLabelNumZB() { return state().currentLabelNumZB ? state().currentLabelNumZB() : 0; }
int32_t RecordCopyZB() { return state().recordCopyZB ? state().recordCopyZB() : 0; }
bool IsPreviewDataModeEnabled() { return state().previewDataMode && state().previewDataMode(); }

}
