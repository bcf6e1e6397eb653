/*
 * Stores registry-style values and program settings in two INI files. The public functions turn a
 * root, key or application name into a section name, then read through load() or write through
 * update(), all under one store mutex. While a SettingsWriteHold lives, both work on its copy of
 * settings.ini in memory, and the file is written when the last hold ends, if anything changed.
 * Registry values are never held, so each change to them is saved at once.
 */
#include "platform/Settings.h"
#include "platform/SettingsWriteHold.h"

#include "platform/Folders.h"
#include "platform/IniFile.h"

#include <QFile>
#include <QHash>
#include <QMutex>
#include <QMutexLocker>
#include <QStringList>

#include <sys/stat.h>

namespace Settings {
namespace {

// Guards both files and the hold. It is not recursive: load() expects the caller to have it, and a
// change function run by update() must not call the public read or write functions, or the thread
// locks itself out.
QMutex& storeMutex()
{
    static QMutex mutex;
    return mutex;
}

QString valueKey(const QString& valueName)
{
    // A blank name means the key's default value, which is kept under "@".
    const QString t = valueName.trimmed();
    return t.isEmpty() ? QStringLiteral("@") : t;
}

// The form in the file that reads back as exactly value: an empty one, one
// with blanks at either end, or one in matching quotes of its own, is put in
// double quotes.
QString stored(const QString& value)
{
    if (value.isEmpty())
        return QStringLiteral("\"\"");  // present but empty
    const QChar first = value.front();
    // A value that carries its own quotes would lose them on reading, so it gets an outer pair. A
    // single quote character is no pair and stays bare. The return above keeps front() and back()
    // off an empty string.
    const bool quoted = value.size() >= 2 && (first == QLatin1Char('"') || first == QLatin1Char('\''))
                        && value.back() == first;
    if (quoted || first.isSpace() || value.back().isSpace())
        return QLatin1Char('"') + value + QLatin1Char('"');
    return value;
}

// settings.ini while a write hold lives: read once, changed in memory, written at the end.
struct Held {
    // Counts the live holds, nested ones included; the other members have meaning only while it is
    // above 0.
    int depth = 0;
    QString file;
    IniFile doc;
    bool dirty = false;
};

Held& held()
{
    static Held h;
    return h;
}

bool isHeld(const QString& file) { return held().depth > 0 && held().file == file; }

// Files read before, kept while the file on disk stays the same (its
// device, inode, size and modification time): a print job asks for options
// once a sheet.
struct Parsed {
    dev_t device = 0;
    ino_t inode = 0;
    off_t size = 0;
    timespec modified{};
    IniFile ini;
};

IniFile load(const QString& file)
{
    if (isHeld(file))
        return held().doc;
    struct stat st {};
    // A file that cannot be examined, such as one not created yet, is loaded without being cached,
    // so it is noticed as soon as it appears.
    if (::stat(QFile::encodeName(file).constData(), &st) != 0) {
        IniFile ini;
        ini.Load(file);
        return ini;
    }
    static QMutex mutex;
    static QHash<QString, Parsed> parsed;
    QMutexLocker lock(&mutex);
    const auto it = parsed.constFind(file);
    // The inode shows a file replaced by another of the same size, and the nanoseconds a rewrite
    // within the same second.
    if (it != parsed.constEnd() && it->device == st.st_dev && it->inode == st.st_ino && it->size == st.st_size
        && it->modified.tv_sec == st.st_mtim.tv_sec && it->modified.tv_nsec == st.st_mtim.tv_nsec)
        return it->ini;
    // The stamp comes from before the reading. If the file changes in between, the stored stamp no
    // longer matches and the next call reads again; a stamp taken afterwards could tie old
    // contents to the new file.
    Parsed p;
    p.device = st.st_dev;
    p.inode = st.st_ino;
    p.size = st.st_size;
    p.modified = st.st_mtim;
    p.ini.Load(file);
    parsed.insert(file, p);
    return p.ini;
}

// Read, change and save one file under the store's lock.
template <typename Change>
bool update(const QString& file, QString* error, Change change)
{
    QMutexLocker lock(&storeMutex());
    // Nothing is loaded or saved under a hold, so true means only that the copy in memory took the
    // change.
    if (isHeld(file)) {
        const QString before = held().doc.Text();
        if (!change(held().doc))
            return false;
        // Once set, the flag stays: a value changed and then changed back still leads to a save.
        held().dirty = held().dirty || held().doc.Text() != before;
        return true;
    }
    IniFile ini;
    // A failed load stops here, so a file that could not be read is not replaced by one holding
    // little more than the new value.
    if (!ini.Load(file, error))
        return false;
    const QString before = ini.Text();
    if (!change(ini))
        return false;
    // Unchanged text is not saved, which leaves the file's modification time alone and lets load()
    // keep using its cached copy.
    if (ini.Text() == before)
        return true;
    return ini.Save(file, error);
}

}

SettingsWriteHold::SettingsWriteHold()
{
    QMutexLocker lock(&storeMutex());
    Held& h = held();
    // An inner hold only raises the count; loading again here would throw away changes the outer
    // one has not written yet.
    if (h.depth++ > 0)
        return;
    h.file = SettingsFile();
    h.doc = IniFile();
    h.doc.Load(h.file);
    h.dirty = false;
}

SettingsWriteHold::~SettingsWriteHold()
{
    QMutexLocker lock(&storeMutex());
    Held& h = held();
    // The last hold to end does the writing, whichever was created first.
    if (--h.depth > 0)
        return;
    if (h.dirty)
        h.doc.Save(h.file);   // like every settings write, a failure leaves the old file
    h.doc = IniFile();
    h.file.clear();
    h.dirty = false;
}

QString RegistryFile() { return Folders::DataFile(QStringLiteral("registry.ini")); }

QString SettingsFile() { return Folders::DataFile(QStringLiteral("settings.ini")); }

QString RegistryRootName(RegistryRoot root)
{
    switch (root) {
    case RegistryRoot::ClassesRoot:
        return QStringLiteral("HKEY_CLASSES_ROOT");
    case RegistryRoot::CurrentUser:
        return QStringLiteral("HKEY_CURRENT_USER");
    case RegistryRoot::LocalMachine:
        return QStringLiteral("HKEY_LOCAL_MACHINE");
    case RegistryRoot::Users:
        return QStringLiteral("HKEY_USERS");
    }
    // Reached only by a value outside the enum, for instance one cast from a number.
    return QStringLiteral("HKEY_LOCAL_MACHINE");
}

QString RegistryKeyPath(RegistryRoot root, const QString& subKey)
{
    QString path = subKey;
    // Both slashes separate, and blank parts are dropped: "/Software//Shop/ Labels " under
    // CurrentUser gives HKEY_CURRENT_USER\Software\Shop\Labels. An empty subkey gives the root
    // name alone. Letter case is left as given.
    path.replace(QLatin1Char('/'), QLatin1Char('\\'));
    QStringList parts;
    for (const QString& part : path.split(QLatin1Char('\\'), Qt::SkipEmptyParts)) {
        const QString t = part.trimmed();
        if (!t.isEmpty())
            parts.append(t);
    }
    parts.prepend(RegistryRootName(root));
    return parts.join(QLatin1Char('\\'));
}

bool CreateKey(RegistryRoot root, const QString& subKey, QString* error)
{
    const QString section = RegistryKeyPath(root, subKey);
    return update(RegistryFile(), error, [&](IniFile& ini) { return ini.AddSection(section, error); });
}

bool KeyExists(RegistryRoot root, const QString& subKey)
{
    QMutexLocker lock(&storeMutex());
    return load(RegistryFile()).HasSection(RegistryKeyPath(root, subKey));
}

std::optional<QString> ReadValue(RegistryRoot root, const QString& subKey, const QString& valueName)
{
    QMutexLocker lock(&storeMutex());
    return load(RegistryFile()).StoredValue(RegistryKeyPath(root, subKey), valueKey(valueName));
}

bool WriteValue(RegistryRoot root, const QString& subKey, const QString& valueName, const QString& value,
                QString* error)
{
    const QString section = RegistryKeyPath(root, subKey);
    return update(RegistryFile(), error,
                  [&](IniFile& ini) { return ini.SetValue(section, valueKey(valueName), stored(value), error); });
}

bool DeleteValue(RegistryRoot root, const QString& subKey, const QString& valueName, QString* error)
{
    const QString section = RegistryKeyPath(root, subKey);
    return update(RegistryFile(), error, [&](IniFile& ini) {
        // Whether the value existed is not reported; false means that the file could not be loaded
        // or saved.
        ini.RemoveKey(section, valueKey(valueName));
        return true;
    });
}

bool DeleteKey(RegistryRoot root, const QString& subKey, QString* error)
{
    const QString section = RegistryKeyPath(root, subKey);
    return update(RegistryFile(), error, [&](IniFile& ini) {
        ini.RemoveSection(section);
        return true;
    });
}

QStringList ValueNames(RegistryRoot root, const QString& subKey)
{
    QMutexLocker lock(&storeMutex());
    return load(RegistryFile()).Keys(RegistryKeyPath(root, subKey));
}

QString SettingsSection(const QString& appName, const QString& section)
{
    const QString app = appName.trimmed();
    // An empty application name and the program's own name, in any letter case, share the plain
    // section "Print", while the application "Other" gets "Other\Print".
    if (app.isEmpty() || app.compare(QLatin1String(kProductName), Qt::CaseInsensitive) == 0)
        return section.trimmed();
    return app + QLatin1Char('\\') + section.trimmed();
}

QString GetSetting(const QString& appName, const QString& section, const QString& key, const QString& defaultValue)
{
    QMutexLocker lock(&storeMutex());
    // The default stands in only for a missing entry; a setting saved as empty comes back empty,
    // since stored() writes it as a pair of quotes.
    return load(SettingsFile()).StoredValue(SettingsSection(appName, section), key).value_or(defaultValue);
}

bool SaveSetting(const QString& appName, const QString& section, const QString& key, const QString& value,
                 QString* error)
{
    const QString name = SettingsSection(appName, section);
    return update(SettingsFile(), error, [&](IniFile& ini) { return ini.SetValue(name, key, stored(value), error); });
}

bool DeleteSetting(const QString& appName, const QString& section, const QString& key, QString* error)
{
    const QString name = SettingsSection(appName, section);
    return update(SettingsFile(), error, [&](IniFile& ini) {
        // A blank key removes the whole section, as VB's DeleteSetting does when no key is given.
        if (key.trimmed().isEmpty())
            ini.RemoveSection(name);
        else
            ini.RemoveKey(name, key);
        return true;
    });
}

QList<std::pair<QString, QString>> GetAllSettings(const QString& appName, const QString& section)
{
    QMutexLocker lock(&storeMutex());
    return load(SettingsFile()).Entries(SettingsSection(appName, section));
}

}
