/*
 * Keeps one driver factory per language identifier in a map held by the print services and makes
 * drivers from it; the map's ascending keys give the language order.
 */
#include "print/IThermalDriver.h"

#include "print/PrintServices.h"

#include <map>

namespace ThermalDrivers {
namespace {
std::map<int16_t, Factory>& factories() { return PrintServices::ThermalDriverFactories(); }
}

void Register(int16_t nNWPClassID, Factory factory)
{
    if (factory)
        factories()[nNWPClassID] = std::move(factory);
    else
        factories().erase(nNWPClassID);
}

std::vector<std::unique_ptr<IThermalDriver>> MakeAll()
{
    std::vector<std::unique_ptr<IThermalDriver>> out;
    // A factory that returns null is skipped, so fewer drivers than factories can come back.
    for (const auto& [id, factory] : factories())
        if (auto d = factory())
            out.push_back(std::move(d));
    return out;
}

std::vector<Factory> Factories()
{
    std::vector<Factory> out;
    for (const auto& [id, factory] : factories())
        out.push_back(factory);
    return out;
}
}
