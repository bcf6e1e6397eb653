#pragma once
// What the Options dialog shows and stores. The application controller owns
// most of these options and registers itself as the host; without one the
// options are read from and written to the settings store directly.

#include <QString>

struct OptionsValues {
    bool bShowWelcome = true;          // config/ShowWelcome
    bool bShowPageSetup = false;       // config/ShowPageSetup
    bool bPtrOneCopy = false;          // config/PrinterOneCopy
    bool bShowNames = true;            // config/ShowNames
    bool bPlivant = false;             // config/OverrideExeMrg
    bool bPromptForWizardUponFileNew = true;
    bool bShowBgWarning = true;        // QuickBooks connection reminder
    bool bShowRefreshData = true;      // QuickBooks refresh reminder
    bool bSendBarcodeAsBitmap = false; // "Write To DC" = 0
    QString sQBCountry = QStringLiteral("US"); // "US" or "CA"
};

class IOptionsHost {
public:
    virtual ~IOptionsHost() = default;
    virtual OptionsValues ReadOptions() = 0;
    virtual void WriteOptions(const OptionsValues& v) = 0;
    // The one-copy option alone: asked twice a printed page, so a host that
    // holds it in memory answers without reading the store.
    virtual bool PtrOneCopy() { return ReadOptions().bPtrOneCopy; }
    // After OK: menus and tools are refreshed (context 3).
    virtual void OptionsApplied() {}
};

namespace OptionsModel {
// The installed host (OptionsHost, core/CoreServices.h), or the settings-store host.
IOptionsHost& Host();

// Registry places the Options dialog writes.
inline constexpr const char* kQBSelectionKey = "SOFTWARE\\PELLUCOR TECHNOLOGIES\\VELTRANE\\QBselection";
inline constexpr const char* kDrawingKey = "Software\\Pellucor Technologies\\Veltrane";

// The settings-store reading and writing of every option.
OptionsValues ReadStored();
void WriteStored(const OptionsValues& v);

// The caption of the password button: "Set Passwor&d" or "Change Passwor&d".
QString PasswordButtonCaption(bool bHasPassword);
}
