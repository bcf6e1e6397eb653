#pragma once
// Registers the program-wide objects of the thermal side: the in-memory and
// disk property bags (the disk bag's creation runs the thermal-printer list's
// start-up step: migration of an old list, default list) and the printer
// catalogue.

namespace ThermalSetup {
void RegisterFactories();
}
