/*
 * Holds one replaceable function that yields the dialogs' settings store and calls it afresh each
 * time Current is asked.
 */
#include "core/ui/DialogPlacesService.h"

#include "platform/ServiceHook.h"

namespace DialogPlaces {
namespace {
ServiceHook<std::function<IDialogPlaces*()>>& source()
{
    static ServiceHook<std::function<IDialogPlaces*()>> s;
    return s;
}
}

void Install(std::function<IDialogPlaces*()> places) { *source() = std::move(places); }

IDialogPlaces* Current() { return *source() ? (*source())() : nullptr; }
}
