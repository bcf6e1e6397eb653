#include "data/EDSCriteria.h"

#include "data/DataWindowService.h"
#include "data/criteria/classFSCriteriaCol.h"

namespace EDSCriteria {
std::unique_ptr<IEDSCriteria> Make()
{
    if (IDataWindows* w = DataWindows::Current())
        if (std::unique_ptr<IEDSCriteria> made = w->MakeCriteria())
            return made;
    return std::make_unique<classFSCriteriaCol>();
}
}
