#include "data/EDSCriteria.h"

#include "data/criteria/classFSCriteriaCol.h"
#include "platform/ServiceHook.h"

namespace EDSCriteria {
namespace {
Factory& factory()
{
    static ServiceHook<Factory> f;
    return *f;
}
}
void SetFactory(Factory f) { factory() = std::move(f); }
std::unique_ptr<IEDSCriteria> Make()
{
    return factory() ? factory()() : std::make_unique<classFSCriteriaCol>();
}
}
