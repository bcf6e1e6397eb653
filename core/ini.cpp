/*
 * Reads and writes stored values as text in three places: entries under a root and subkey,
 * per-user settings under the product name, and keys of a profile file. The entry readers share
 * one lookup and differ in how they convert the text; they touch the caller's variable only on
 * success. Value writes pass their result through one check that traces a failure. Booleans have
 * two written forms, "True" or "False" in entries and "-1" or "0" in settings, so the two kinds of
 * writer are not interchangeable.
 */
#include "core/ini.h"

#include "core/classTrace.h"
#include "platform/IniFile.h"
#include "platform/Vb.h"

namespace ini {
namespace {
std::optional<QString> read(RegistryRoot root, const QString& sSubKey, const QString& sValueName)
{
    return Settings::ReadValue(root, sSubKey, sValueName.trimmed());
}
}

bool CreateKey(RegistryRoot root, const QString& sSubKey) { return Settings::CreateKey(root, sSubKey); }

bool ReadEntryValue(RegistryRoot root, const QString& sSubKey, const QString& sValueName, QString& value)
{
    const auto v = read(root, sSubKey, sValueName);
    if (!v)
        return false;
    value = *v;
    return true;
}

bool ReadEntryValue(RegistryRoot root, const QString& sSubKey, const QString& sValueName, int32_t& value)
{
    const auto v = read(root, sSubKey, sValueName);
    double d = 0;
    if (!v || !Vb::TryParseNumber(*v, &d))
        return false;
    // The cast drops the fraction towards zero: "2.9" gives 2 and "-2.9" gives -2.
    value = static_cast<int32_t>(d);
    return true;
}

bool ReadEntryValue(RegistryRoot root, const QString& sSubKey, const QString& sValueName, bool& value)
{
    const auto v = read(root, sSubKey, sValueName);
    if (!v)
        return false;
    // The words are tried before the number, so "TRUE", "-1" and "2" are true and "0" is false.
    // Text that is neither returns false and leaves the variable alone.
    if (v->compare(QLatin1String("True"), Qt::CaseInsensitive) == 0) {
        value = true;
        return true;
    }
    if (v->compare(QLatin1String("False"), Qt::CaseInsensitive) == 0) {
        value = false;
        return true;
    }
    double d = 0;
    if (!Vb::TryParseNumber(*v, &d))
        return false;
    value = d != 0;
    return true;
}

bool ReadEntryValue(RegistryRoot root, const QString& sSubKey, const QString& sValueName, double& value)
{
    const auto v = read(root, sSubKey, sValueName);
    double d = 0;
    if (!v || !Vb::TryParseNumber(*v, &d))
        return false;
    value = d;
    return true;
}

bool ReadEntryValue(RegistryRoot root, const QString& sSubKey, const QString& sValueName, QVariant& value)
{
    const auto v = read(root, sSubKey, sValueName);
    if (!v)
        return false;
    // The variant holds the text as stored, so an entry "5" arrives as a string and not as a
    // number.
    value = *v;
    return true;
}

bool WriteEntryValue(RegistryRoot root, const QString& sSubKey, const QString& sValueName, const QVariant& value)
{
    // A missing key returns false before the check below and is not traced; CreateKey has to come
    // first.
    if (!Settings::KeyExists(root, sSubKey))
        return false;
    QString text;
    // QVariant would write a Boolean as "true" or "false" in small letters.
    if (value.typeId() == QMetaType::Bool)
        text = value.toBool() ? QStringLiteral("True") : QStringLiteral("False");
    else
        text = value.toString();
    QString why;
    // The write fills why while the arguments are evaluated. Checked takes it by reference and so
    // sees the reason whatever the order of evaluation.
    return Checked(Settings::WriteValue(root, sSubKey, sValueName.trimmed(), text, &why), sSubKey + u'\\' + sValueName, why);
}

bool Checked(bool ok, const QString& what, const QString& why)
{
    if (!ok)
        classTrace::Current().Log(QStringLiteral("The setting ") + what + QStringLiteral(" was not saved") +
                                  (why.isEmpty() ? QString() : QStringLiteral(": ") + why));
    return ok;
}

QString IniText(const QVariant& value)
{
    if (value.typeId() == QMetaType::Bool)
        return value.toBool() ? QStringLiteral("-1") : QStringLiteral("0");
    return value.toString();
}

QString ReadIniValue(const QString& sSection, const QString& sKey, const QVariant& vDefault)
{
    // The default takes the same text form as a stored value, so a default of true comes back as
    // "-1".
    return Settings::GetSetting(QString::fromLatin1(Settings::kProductName), sSection, sKey, IniText(vDefault));
}

bool WriteIniValue(const QString& sSection, const QString& sKey, const QVariant& value)
{
    QString why;
    return Checked(Settings::SaveSetting(QString::fromLatin1(Settings::kProductName), sSection, sKey, IniText(value), &why),
                   sSection + u'\\' + sKey, why);
}

QString ReadIniString(const QString& sSection, const QString& sKey, const QString& sDefault, int16_t nSize,
                      const QString& sFileName)
{
    QString buffer;
    // An empty default is passed so that a count of 0 covers both a missing and an empty key.
    // sDefault is then returned whole, not cut to nSize.
    const int32_t n = IniFile::GetPrivateProfileString(sSection, sKey, QString(), buffer, nSize, sFileName);
    if (n <= 0)
        return sDefault.trimmed();
    return buffer.left(n).trimmed();
}
}
