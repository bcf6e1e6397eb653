#pragma once
// The thermal-printer list NWP_LIST.INI in the data folder: section NWP_
// (NWP_Count, NWP_0 .. NWP_100 holding printer names; a missing or empty
// key is a free slot), one section NWP_n per used slot (DirPort, PLang) and
// section Map. The start-up step migrates an old list NWP.INI (whose printer
// sections also held the settings) into the list and the property bag, and
// writes the default list of three printers when there is none.

#include <QString>
#include <cstdint>

class classNWPPBagList;

namespace NWP_BAS {
// 1 "ZPLII", 2 "EPL2", 3 "KRX", any other "?".
QString GetPLangName(int16_t nClassID);
}

namespace NWP_Ini_Bas {
QString GetNWPListIni();
QString GetNWPOldIni();
QString GetNWPBackupIni();

void NWPini_Startup(classNWPPBagList& bag);
void NWPini_Migrate(classNWPPBagList& bag);
// bSave: copies the old keys of every listed printer into the bag under
// language 1; else removes them from the file. 0 or the error number.
int16_t NWPini_v45_Props(const QString& sIniFile, bool bSave, classNWPPBagList& bag);
int16_t NWPini_CopyBackup(const QString& sSource, const QString& sDest);
int16_t NWPini_KillOld(const QString& sPath);
void NWPini_WriteDefault(classNWPPBagList& bag);
QString NWPini_DefNameEPL2();
QString NWPini_DefNameZPL();
QString NWPini_DefNameKRX();

// Highest slot readers look at, and the slots the wizard may fill (0 to 99).
inline constexpr int kLastSlot = 100;
inline constexpr int kMaxPrinters = 100;
// Names are read through an 80-character buffer: at most 79 characters.
inline constexpr int16_t kNameBuffer = 80;
// Ports through a larger one: a scheduler queue's device URI is often longer than a port name.
inline constexpr int16_t kPortBuffer = 2048;
}
