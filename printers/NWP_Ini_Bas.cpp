/*
 * Brings the thermal printers' list up to date at start-up: an old combined file is split into a
 * list and property-bag settings, or a default list is written. Migration is a chain in which a
 * failing step ends the run, and the old file is deleted last, so an interrupted run can be
 * repeated from it. NWPini_v45_Props serves two passes: it first copies settings into the bag and
 * later strips them from the list.
 */
#include "printers/NWP_Ini_Bas.h"

#include "core/classTrace.h"
#include "core/ini.h"
#include "platform/Folders.h"
#include "platform/IniFile.h"
#include "platform/Vb.h"
#include "printers/classNWPPBagList.h"
#include "platform/AtomicFile.h"

#include <QFile>

namespace {
const QString kMod = QStringLiteral("NWPIni");
const QString kSec = QStringLiteral("NWP_");

void report(const QString& name, int16_t n, const QString& desc)
{
    classTrace::Current().SysError(kMod + name, TraceErr{n, desc, kMod});
}

// The leading number of a text, blanks ignored; 0 without one.
double leadingNumber(const QString& s) { return Vb::Val(s); }
}

QString NWP_BAS::GetPLangName(int16_t nClassID)
{
    switch (nClassID) {
    case 1: return QStringLiteral("ZPLII");
    case 2: return QStringLiteral("EPL2");
    case 3: return QStringLiteral("KRX");
    default: return QStringLiteral("?");
    }
}

namespace NWP_Ini_Bas {

QString GetNWPListIni() { return Folders::DataFile(QStringLiteral("NWP_LIST.INI")); }
QString GetNWPOldIni() { return Folders::DataFile(QStringLiteral("NWP.INI")); }
QString GetNWPBackupIni() { return Folders::DataFile(QStringLiteral("NWP_45.INI")); }

// List and bag both take the default names from these functions, so the spellings agree; language
// 2 gives "EPL2 Printer".
QString NWPini_DefNameEPL2() { return NWP_BAS::GetPLangName(2) + QStringLiteral(" Printer"); }
QString NWPini_DefNameZPL() { return NWP_BAS::GetPLangName(1) + QStringLiteral(" Printer"); }
QString NWPini_DefNameKRX() { return NWP_BAS::GetPLangName(3) + QStringLiteral(" Printer"); }

void NWPini_Startup(classNWPPBagList& bag)
{
    // Migration comes first: a default list written before it would count as an existing list, and
    // the old printer names would not be copied.
    NWPini_Migrate(bag);
    NWPini_WriteDefault(bag);
}

void NWPini_Migrate(classNWPPBagList& bag)
{
    const QString oldIni = GetNWPOldIni();
    const QString list = GetNWPListIni();
    if (!QFile::exists(oldIni))
        return;
    if (NWPini_CopyBackup(oldIni, GetNWPBackupIni()) != 0)
        return;
    // A list that exists (a migration that stopped short, or printers defined
    // since) is kept: only the old settings are taken from the old file.
    const bool keepList = QFile::exists(list);
    if (!keepList && NWPini_CopyBackup(oldIni, list) != 0)
        return;
    // With a kept list the settings must come from the old file, since an earlier run may already
    // have stripped them from the list.
    if (NWPini_v45_Props(keepList ? oldIni : list, true, bag) != 0)
        return;
    // The bag must be saved before the settings are stripped from the list and the old file goes.
    if (bag.PBag_SaveFile() != 0)
        return;
    if (NWPini_v45_Props(list, false, bag) != 0)
        return;
    NWPini_KillOld(oldIni);
}

int16_t NWPini_v45_Props(const QString& sIniFile, bool bSave, classNWPPBagList& bag)
{
    const QString name = QStringLiteral("NWPini_v45_Props() sIniFile=") + sIniFile + QStringLiteral(" bSave=") +
                         (bSave ? QStringLiteral("True") : QStringLiteral("False"));
    const QString countText = ini::ReadIniString(kSec, QStringLiteral("NWP_Count"), QStringLiteral("0"), 128, sIniFile);
    bool ok = false;
    const double count = countText.trimmed().toDouble(&ok);
    // Text such as "abc" or a count outside the 16-bit range ends the pass with error 13 before
    // anything is changed; a missing key reads as 0.
    if (!ok || count < -32768.5 || count > 32767.5) {
        report(name, 13, QStringLiteral("Type mismatch"));
        return 13;
    }
    const int16_t nCount = Vb::CInt(count);
    // Maps an old key to its property number in the bag; kind picks the Persist call that stores
    // it.
    struct OldKey {
        const char* key;
        int16_t prop;
        char kind;   // 'l' whole number, 'f' float, 's' text
    };
    static const OldKey keys[] = {{"ResH", 1, 'l'}, {"ResV", 2, 'l'}, {"Copies", 3, 'l'}, {"PWid", 4, 'f'},
                                  {"PHt", 5, 'f'},  {"Dest", 6, 'l'}, {"OFile", 7, 's'},  {"Settings", 8, 's'},
                                  {"Flow", 9, 'l'}, {"USS", 10, 's'}};
    // DirPort and PLang are absent here because the list keeps them.
    static const char* removed[] = {"Copies", "ResH", "ResV", "PWid", "PHt", "Dest",
                                    "OFile",  "Settings", "Flow", "Opt", "USS", "Model"};
    // Exceptions become an error number, which stops the migration before the old file is deleted.
    try {
        IniFile file;
        QString error;
        // Only the stripping pass loads the file; its removals stay in memory until the single
        // Save after the loop.
        if (!bSave && !file.Load(sIniFile, &error)) {
            report(name, 75, error);
            return 75;
        }
        int found = 0;
        // Slots may have gaps. With NWP_Count 3 and names in slots 0, 2 and 5, the loop stops
        // after slot 5; if fewer names turn up, it runs through slot 100. A name equal to
        // "default" counts as a free slot.
        for (int n = 0; n <= kLastSlot; ++n) {
            const QString pname = ini::ReadIniString(kSec, kSec + QString::number(n), QStringLiteral("default"), 128,
                                                     sIniFile);
            if (pname != QLatin1String("default")) {
                ++found;
                const QString sec = kSec + QString::number(n);
                if (bSave) {
                    for (const OldKey& k : keys) {
                        const QString v = ini::ReadIniString(sec, QString::fromLatin1(k.key), QString(), 128, sIniFile);
                        // An empty or missing key stores nothing, while a numeric key holding text
                        // without a number is stored as 0.
                        if (v.isEmpty())
                            continue;
                        if (k.kind == 'l')
                            bag.PersistLong(1, pname, k.prop, Vb::CLng(leadingNumber(v)));
                        else if (k.kind == 'f')
                            bag.PersistSingle(1, pname, k.prop, float(leadingNumber(v)));
                        else
                            bag.PersistString(1, pname, k.prop, v);
                    }
                } else {
                    for (const char* k : removed)
                        file.RemoveKey(sec, QString::fromLatin1(k));
                }
            }
            if (found == nCount)
                break;
        }
        if (!bSave && !file.Save(sIniFile, &error)) {
            report(name, 75, error);
            return 75;
        }
    } catch (...) {
        const TraceErr err = TraceErr::FromCurrentException();
        classTrace::Current().SysError(kMod + name, err);
        // A caught error numbered 0 returns 1, because 0 would mean success.
        return int16_t(err.lNumber != 0 ? err.lNumber : 1);
    }
    return 0;
}

int16_t NWPini_CopyBackup(const QString& sSource, const QString& sDest)
{
    const QString name = QStringLiteral("NWPini_CopyBackup(") + sSource + QStringLiteral(",") + sDest + QStringLiteral(")");
    QFile in(sSource);
    if (!in.open(QIODevice::ReadOnly)) {
        report(name, 53, in.errorString());
        return 53;
    }
    QString error;
    // The copy replaces the destination in one step.
    if (!AtomicFile::Write(sDest, in.readAll(), &error)) {
        report(name, 75, error);
        return 75;
    }
    return 0;
}

int16_t NWPini_KillOld(const QString& sPath)
{
    QFile f(sPath);
    if (f.exists() && !f.remove()) {
        report(QStringLiteral("NWPini_KillOld(") + sPath + QStringLiteral(")"), 75, f.errorString());
        return 75;
    }
    return 0;
}

void NWPini_WriteDefault(classNWPPBagList& bag)
{
    const QString list = GetNWPListIni();
    if (QFile::exists(list))
        return;
    IniFile file;
    file.SetValue(kSec, QStringLiteral("NWP_Count"), QStringLiteral("3"));
    file.SetValue(kSec, QStringLiteral("NWP_0"), NWPini_DefNameEPL2());
    file.SetValue(kSec, QStringLiteral("NWP_1"), NWPini_DefNameZPL());
    file.SetValue(kSec, QStringLiteral("NWP_2"), NWPini_DefNameKRX());
    // The slots must match the names set above: slot 0 pairs with language 2, so section NWP_0
    // gets PLang 2.
    const struct {
        int slot;
        int16_t lang;
        QString name;
    } printers[] = {{0, 2, NWPini_DefNameEPL2()}, {1, 1, NWPini_DefNameZPL()}, {2, 3, NWPini_DefNameKRX()}};
    for (const auto& p : printers) {
        file.SetValue(kSec + QString::number(p.slot), QStringLiteral("DirPort"), QStringLiteral("LPT1:"));
        file.SetValue(kSec + QString::number(p.slot), QStringLiteral("PLang"), QString::number(p.lang));
    }
    QString error;
    if (!file.Save(list, &error))
        report(QStringLiteral("NWPini_WriteDefault() ") + list, 75, error);
    for (const auto& p : printers)
        pbaglist_BAS::pbag_Save_NWPDest(bag, p.lang, p.name, 1);
}

}
