/*
 * Registers factories for the two property bags and the printer catalogue, then the three language
 * drivers. Each object is configured inside its factory, so it is set up by the time it is handed
 * out.
 */
#include "printers/PrinterObjects.h"

#include "print/IThermalDriver.h"
#include "print/PrintServices.h"
#include "printers/zpl/classZPL.h"
#include "printers/NWP_Ini_Bas.h"
#include "printers/classNWPPBagList.h"
#include "printers/classPBoss.h"
#include "printers/epl/classEPL.h"
#include "printers/krx/classKRX.h"

void ProgramObjects::RegisterPrinterFactories()
{
    Objects& o = All();
    RegisterDefault(o.g_PBagListMem, [] {
        auto bag = std::make_shared<classNWPPBagList>();
        bag->SetUseHardDisk(false);
        bag->SetFName_Real(QStringLiteral("EPL_PBag.lat"));
        bag->SetFName_Temp(QStringLiteral("EPL_PBag.tmp"));
        return bag;
    });
    RegisterDefault(o.g_PBagList, [] {
        auto bag = std::make_shared<classNWPPBagList>();
        NWP_Ini_Bas::NWPini_Startup(*bag);
        return bag;
    });
    RegisterDefault(o.g_PBoss, [] {
        // The driver test below runs with the factory, not at registration, so the drivers
        // registered at the end count. Without a driver the catalogue is made but not installed
        // for printing.
        auto boss = std::make_shared<classPBoss>();
        // Printing lists the thermal printers once a language has its driver.
        if (!ThermalDrivers::MakeAll().empty())
            PrinterCatalogue::Install(boss.get());
        return boss;
    });
    // The language drivers (ZPL II, EPL2, KRX).
    classZPL::Register();
    EplDriver::Register();
    classKRX::Register();
}
