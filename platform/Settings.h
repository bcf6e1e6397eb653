#pragma once
// The settings store: INI files in the data folder standing in for the
// registry and for VB's per-user settings.
//
// registry.ini holds registry keys, one section per key named by its full
// path with the root spelled out, for example
//   [HKEY_LOCAL_MACHINE\SOFTWARE\PELLUCOR TECHNOLOGIES\VELTRANE\DIRECTORIES]
//   [HKEY_CURRENT_USER\Software\Pellucor Technologies\Veltrane]
// A key exists when its section exists (CreateKey adds an empty one). The
// default value of a key (empty value name) is stored under the name "@".
//
// settings.ini holds GetSetting/SaveSetting: the sections of the product
// (application name "Veltrane") stand under their own name ([config],
// [Ports]); another application's sections are named "<app>\<section>".
//
// Keys, sections and value names compare without case. Values are text,
// read back exactly as they were stored ("-1", "True", "", " x "): values
// that a profile read would bend are stored in double quotes.

#include <QList>
#include <QString>

#include <optional>
#include <utility>

namespace Settings {

enum class RegistryRoot {
    ClassesRoot,   // HKEY_CLASSES_ROOT
    CurrentUser,   // HKEY_CURRENT_USER
    LocalMachine,  // HKEY_LOCAL_MACHINE
    Users,         // HKEY_USERS
};

// The application name under which the program keeps its own settings.
inline constexpr const char* kProductName = "Veltrane";

// The two files, in the data folder.
QString RegistryFile();
QString SettingsFile();

// "HKEY_LOCAL_MACHINE\SOFTWARE\..." for a root and a sub-key: separators
// tidied ("/" and doubled "\" become one "\", none at either end).
QString RegistryKeyPath(RegistryRoot root, const QString& subKey);
// The root's name (HKEY_LOCAL_MACHINE ...).
QString RegistryRootName(RegistryRoot root);

// --- registry ---
// Creates a key, or opens it when it exists. False (with a message) when the
// file cannot be written or the path is unusable.
bool CreateKey(RegistryRoot root, const QString& subKey, QString* error = nullptr);
bool KeyExists(RegistryRoot root, const QString& subKey);
// A value of a key; nullopt when the key or the value is missing.
std::optional<QString> ReadValue(RegistryRoot root, const QString& subKey, const QString& valueName);
// Writes a value, creating the key when missing.
[[nodiscard]] bool WriteValue(RegistryRoot root, const QString& subKey, const QString& valueName, const QString& value,
                QString* error = nullptr);
[[nodiscard]] bool DeleteValue(RegistryRoot root, const QString& subKey, const QString& valueName, QString* error = nullptr);
// Deletes a key with its values (sub-keys are other sections and stay).
[[nodiscard]] bool DeleteKey(RegistryRoot root, const QString& subKey, QString* error = nullptr);
// Value names of a key, as written.
QStringList ValueNames(RegistryRoot root, const QString& subKey);

// --- VB's per-user settings ---
// The stored text, or defaultValue when the key is missing.
QString GetSetting(const QString& appName, const QString& section, const QString& key,
                   const QString& defaultValue = {});
[[nodiscard]] bool SaveSetting(const QString& appName, const QString& section, const QString& key, const QString& value,
                 QString* error = nullptr);
// DeleteSetting app, section: deletes the section; with a key, just that key.
[[nodiscard]] bool DeleteSetting(const QString& appName, const QString& section, const QString& key = {},
                   QString* error = nullptr);
// Key and value pairs of a section, in stored order; empty when missing.
QList<std::pair<QString, QString>> GetAllSettings(const QString& appName, const QString& section);

// The settings.ini section that holds (appName, section).
QString SettingsSection(const QString& appName, const QString& section);

}
