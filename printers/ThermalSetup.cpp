/*
 * Registers a creator for each shared thermal object under its name and skips a name that already
 * has one, so a second call or an earlier replacement changes nothing.
 */
#include "printers/ThermalSetup.h"

#include "core/ProgramObjects.h"
#include "printers/IThermalDriver.h"
#include "printers/NWP_Ini_Bas.h"
#include "printers/classNWPPBagList.h"
#include "printers/classPBoss.h"

void ThermalSetup::RegisterFactories()
{
    if (!ProgramObjects::HasFactory(QStringLiteral("g_PBagListMem")))
        ProgramObjects::RegisterFactory(QStringLiteral("g_PBagListMem"), [] {
            auto bag = std::make_shared<classNWPPBagList>();
            bag->SetUseHardDisk(false);
            bag->SetFName_Real(QStringLiteral("EPL_PBag.lat"));
            bag->SetFName_Temp(QStringLiteral("EPL_PBag.tmp"));
            return bag;
        });
    if (!ProgramObjects::HasFactory(QStringLiteral("g_PBagList")))
        ProgramObjects::RegisterFactory(QStringLiteral("g_PBagList"), [] {
            auto bag = std::make_shared<classNWPPBagList>();
            // Before anything reads the list: migrate an old one, write the default.
            NWP_Ini_Bas::NWPini_Startup(*bag);
            return bag;
        });
    if (!ProgramObjects::HasFactory(QStringLiteral("g_PBoss")))
        ProgramObjects::RegisterFactory(QStringLiteral("g_PBoss"), [] {
            // The catalogue gets a bare pointer while ownership stays with the returned
            // shared_ptr, so the object must outlive the catalogue's use of it. With no drivers it
            // is still created, just not set as catalogue.
            auto boss = std::make_shared<classPBoss>();
            // Printing lists the thermal printers once a language has its driver.
            if (!ThermalDrivers::MakeAll().empty())
                PrinterCatalogue::Set(boss.get());
            return boss;
        });
}
