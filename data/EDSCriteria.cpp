/*
 * Makes a description's criteria through the factory hook, or as a classFSCriteriaCol when the
 * hook is empty or returns null.
 */
#include "data/EDSCriteria.h"

#include "data/DataWindowService.h"
#include "data/criteria/classFSCriteriaCol.h"

namespace EDSCriteria {
std::unique_ptr<IEDSCriteria> Make()
{
    if (const EDSCriteriaMaker& make = EDSCriteriaFactory())
        if (std::unique_ptr<IEDSCriteria> made = make())
            return made;
    return std::make_unique<classFSCriteriaCol>();
}
}
