#include "data/EDSCriteria.h"

namespace EDSCriteria {
namespace {
Factory& factory()
{
    static Factory f;
    return f;
}
}
void SetFactory(Factory f) { factory() = std::move(f); }
std::unique_ptr<IEDSCriteria> Make() { return factory() ? factory()() : nullptr; }
}
