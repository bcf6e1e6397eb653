/*
 * Moves the options between an OptionsValues and the stored settings, and chooses the host that
 * answers for them. Without an installed host, a built-in one forwards to ReadStored and
 * WriteStored. Those two mirror each other key by key, so a change to a key or its encoding has to
 * be made in both. Most values go to ini sections, two go to the registry, and the file-new prompt
 * goes through its own module.
 */
#include "core/OptionsModel.h"

#include "core/CoreServices.h"

#include "core/ini.h"
#include "core/mod_FileNewDoYouNeedHelp.h"
#include "text/PtText.h"

namespace OptionsModel {
namespace {
const QString kConfig = QStringLiteral("config");

// Accepts True or False in any letter case, or a whole number where non-zero is true: "-1" gives
// true and "0" gives false. Blank or other text, such as "yes", gives def.
bool readBool(const QString& section, const QString& key, bool def)
{
    const QString s = ini::ReadIniValue(section, key, def).trimmed();
    if (s.compare(QLatin1String("True"), Qt::CaseInsensitive) == 0)
        return true;
    if (s.compare(QLatin1String("False"), Qt::CaseInsensitive) == 0)
        return false;
    bool ok = false;
    const int n = s.toInt(&ok);
    return ok ? n != 0 : def;
}

class SettingsHost : public IOptionsHost {
public:
    OptionsValues ReadOptions() override { return ReadStored(); }
    void WriteOptions(const OptionsValues& v) override { WriteStored(v); }
};

SettingsHost& settingsHost()
{
    static SettingsHost h;
    return h;
}

}

// The installed host is looked up at each call, so a reference kept from an earlier call may no
// longer be the host in force.
IOptionsHost& Host()
{
    IOptionsHost* host = OptionsHost().Installed();
    return host ? *host : settingsHost();
}

OptionsValues ReadStored()
{
    OptionsValues v;
    v.bShowWelcome = readBool(kConfig, QStringLiteral("ShowWelcome"), true);
    v.bShowPageSetup = readBool(kConfig, QStringLiteral("ShowPageSetup"), false);
    v.bPtrOneCopy = readBool(kConfig, QStringLiteral("PrinterOneCopy"), false);
    v.bShowNames = readBool(kConfig, QStringLiteral("ShowNames"), true);
    v.bPlivant = readBool(kConfig, QStringLiteral("OverrideExeMrg"), false);
    v.bPromptForWizardUponFileNew = mod_FileNewDoYouNeedHelp::GetBotherUser();
    // The QuickBooks link's own reminder settings (stored as "True" or "False").
    v.bShowBgWarning = readBool(QStringLiteral("QuickBooksBgWarning"), QStringLiteral("ShowBgWarning"), true);
    v.bShowRefreshData = readBool(QStringLiteral("QuickBooksRefreshData"), QStringLiteral("ShowRefreshData"), true);

    QString country;
    // Without a stored entry the struct's default of US stays. Otherwise " ca " gives CA and all
    // other text, such as "MX", gives US.
    if (ini::ReadEntryValue(Settings::RegistryRoot::LocalMachine, QString::fromLatin1(kQBSelectionKey),
                            QStringLiteral("Country"), country))
        v.sQBCountry = country.trimmed().toUpper() == QLatin1String("CA") ? QStringLiteral("CA") : QStringLiteral("US");
    int32_t writeToDC = 0;
    // The sense is inverted: a stored 0 turns the bitmap option on, any other number turns it off.
    // The else branch is needed because the struct's own default is false.
    if (ini::ReadEntryValue(Settings::RegistryRoot::CurrentUser, QString::fromLatin1(kDrawingKey),
                            QStringLiteral("Write To DC"), writeToDC))
        v.bSendBarcodeAsBitmap = writeToDC == 0;
    else
        v.bSendBarcodeAsBitmap = true; // barpaint32's own default is 0: through a bitmap
    return v;
}

void WriteStored(const OptionsValues& v)
{
    ini::WriteIniValue(kConfig, QStringLiteral("ShowWelcome"), v.bShowWelcome);
    ini::WriteIniValue(kConfig, QStringLiteral("ShowPageSetup"), v.bShowPageSetup);
    ini::WriteIniValue(kConfig, QStringLiteral("PrinterOneCopy"), v.bPtrOneCopy);
    ini::WriteIniValue(kConfig, QStringLiteral("ShowNames"), v.bShowNames);
    ini::WriteIniValue(kConfig, QStringLiteral("OverrideExeMrg"), v.bPlivant);
    mod_FileNewDoYouNeedHelp::SaveBotherUser(v.bPromptForWizardUponFileNew);
    // These two reminders are stored as words, which readBool understands as well as numbers.
    const auto word = [](bool b) { return b ? QStringLiteral("True") : QStringLiteral("False"); };
    ini::WriteIniValue(QStringLiteral("QuickBooksBgWarning"), QStringLiteral("ShowBgWarning"), word(v.bShowBgWarning));
    ini::WriteIniValue(QStringLiteral("QuickBooksRefreshData"), QStringLiteral("ShowRefreshData"),
                       word(v.bShowRefreshData));

    ini::CreateKey(Settings::RegistryRoot::LocalMachine, QString::fromLatin1(kQBSelectionKey));
    // Only the exact text "CA" is kept as CA; unlike the reading side, this test does not trim or
    // change case.
    ini::WriteEntryValue(Settings::RegistryRoot::LocalMachine, QString::fromLatin1(kQBSelectionKey),
                         QStringLiteral("Country"), v.sQBCountry == QLatin1String("CA") ? "CA" : "US");
    ini::CreateKey(Settings::RegistryRoot::CurrentUser, QString::fromLatin1(kDrawingKey));
    // Inverted to match ReadStored: true is written as 0 and comes back as true.
    ini::WriteEntryValue(Settings::RegistryRoot::CurrentUser, QString::fromLatin1(kDrawingKey),
                         QStringLiteral("Write To DC"), v.bSendBarcodeAsBitmap ? 0 : 1);
}

QString PasswordButtonCaption(bool bHasPassword)
{
    return PtText(bHasPassword ? "ID_FRM_OPTIONS_CHANGE_PASSWORD" : "ID_FRM_OPTIONS_SET_PASSWORD");
}
}
