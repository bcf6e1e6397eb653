#include "data/EDSCriteria.h"

#include "data/criteria/classFSCriteriaCol.h"

namespace EDSCriteria {
namespace {
Factory& factory()
{
    static Factory f;
    return f;
}
}
void SetFactory(Factory f) { factory() = std::move(f); }
std::unique_ptr<IEDSCriteria> Make()
{
    return factory() ? factory()() : std::make_unique<classFSCriteriaCol>();
}
}
