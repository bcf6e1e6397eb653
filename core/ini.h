#pragma once
// Registry keys and per-user settings over the settings store, and profile files.

#include "platform/Settings.h"

#include <QString>
#include <QVariant>
#include <cstdint>

namespace ini {
using Settings::RegistryRoot;

// Creates the key, or opens it when it exists; True on success.
bool CreateKey(RegistryRoot root, const QString& sSubKey);
// Reads a value (name compared trimmed and without case) into the caller's variable,
// converted to the variable's type; False, with the variable unchanged, when missing.
bool ReadEntryValue(RegistryRoot root, const QString& sSubKey, const QString& sValueName, QString& value);
bool ReadEntryValue(RegistryRoot root, const QString& sSubKey, const QString& sValueName, int32_t& value);
bool ReadEntryValue(RegistryRoot root, const QString& sSubKey, const QString& sValueName, bool& value);
bool ReadEntryValue(RegistryRoot root, const QString& sSubKey, const QString& sValueName, double& value);
bool ReadEntryValue(RegistryRoot root, const QString& sSubKey, const QString& sValueName, QVariant& value);
// Writes a value into an existing key (False when the key is missing): text and
// Booleans as text ("True"/"False"), numbers as decimal text. A failed write is traced.
bool WriteEntryValue(RegistryRoot root, const QString& sSubKey, const QString& sValueName, const QVariant& value);

// A value of the per-user settings store under the product name; the default when missing.
QString ReadIniValue(const QString& sSection, const QString& sKey, const QVariant& vDefault);
// Stores a value as text (a Boolean as "-1" or "0"); True on success, a failure traced.
bool WriteIniValue(const QString& sSection, const QString& sKey, const QVariant& value);
// Traces a settings write that failed (what: the setting, why: the store's reason); returns ok.
bool Checked(bool ok, const QString& what, const QString& why = {});
// The text a value is stored as.
QString IniText(const QVariant& value);

// Reads one key of a profile file, at most nSize - 1 characters, trimmed; the trimmed
// default when the key is missing or empty.
QString ReadIniString(const QString& sSection, const QString& sKey, const QString& sDefault, int16_t nSize,
                      const QString& sFileName);
}
