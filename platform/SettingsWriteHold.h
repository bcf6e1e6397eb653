#pragma once
// Many settings stored as one replacement of settings.ini.

namespace Settings {

// While one lives, changes to settings.ini are kept in memory (reads see them) and the file is
// written once, when the outermost one ends. The registry file is not held.
class SettingsWriteHold {
public:
    SettingsWriteHold();
    ~SettingsWriteHold();
    SettingsWriteHold(const SettingsWriteHold&) = delete;
    SettingsWriteHold& operator=(const SettingsWriteHold&) = delete;
};

}
