// The connect text a label hands the driver manager, rebuilt from the keys each driver family
// permits. A label file comes from anyone: its text may name a driver only by a registered name
// and may give only the settings of where to connect and how to log in, each once, with values
// that cannot carry other entries. Everything else a driver can do (logs, traces, extensions,
// libpq options, statements run at connect) stays in the user's own odbc.ini.

#include "platform/source/OdbcSource.h"

#include "platform/VbError.h"

#include <QByteArray>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <odbcinst.h>

#include <algorithm>
#include <array>
#include <optional>
#include <span>
#include <utility>

namespace source {

namespace {

[[noreturn]] void refuseConnect(const QString& why)
{
    throw VbError(3151, why, QStringLiteral("ODBC"));
}

// What a value of a setting may be.
enum class Kind {
    Host,       // a host name or an IP address (never a socket folder)
    Port,       // 1 to 65535
    Flag,       // 0/1, yes/no, true/false, on/off
    Number,     // a whole number
    Name,       // free text for the server (a database or user name), no "=" for libpq to expand
    File,       // the database file itself (a path, not a URI)
    Secret,     // a password: any text, never shown
    Word,       // letters, digits, "_", "-", "."
    SslMode,    // libpq's modes
};

struct Setting {
    std::array<const char*, 3> keys;   // the key and the names the driver also takes for it
    Kind kind;
    bool place = false;                // chooses the server: with a data source name its entry does
};

struct Family {
    const char* name;
    std::span<const Setting> settings;
};

const Setting kPostgresSettings[] = {
    {{"Server", "Servername"}, Kind::Host, true},
    {{"Port"}, Kind::Port, true},
    {{"Database"}, Kind::Name},
    {{"UID", "Username"}, Kind::Name},
    {{"PWD", "Password"}, Kind::Secret},
    {{"ReadOnly"}, Kind::Flag},
    {{"SSLmode"}, Kind::SslMode},
    {{"TextAsLongVarchar"}, Kind::Flag},
    {{"UnknownsAsLongVarchar"}, Kind::Flag},
    {{"BoolsAsChar"}, Kind::Flag},
    {{"MaxVarcharSize"}, Kind::Number},
    {{"MaxLongVarcharSize"}, Kind::Number},
};
const Family kPostgres{"PostgreSQL (psqlODBC)", kPostgresSettings};

const Setting kSqliteSettings[] = {
    {{"Database"}, Kind::File},
    {{"Timeout"}, Kind::Number},
    {{"StepAPI"}, Kind::Flag},
    {{"ShortNames"}, Kind::Flag},
    {{"LongNames"}, Kind::Flag},
    {{"NoTXN"}, Kind::Flag},
    {{"NoWCHAR"}, Kind::Flag},
    {{"NoCreat"}, Kind::Flag},
    {{"FKSupport"}, Kind::Flag},
    {{"BigInt"}, Kind::Flag},
    {{"JDConv"}, Kind::Flag},
};
const Family kSqlite{"SQLite", kSqliteSettings};

// Drivers of other families: where to connect, who logs in, the character set.
const Setting kGenericSettings[] = {
    {{"Server", "Servername", "Host"}, Kind::Host, true},
    {{"Port"}, Kind::Port, true},
    {{"Database", "DB"}, Kind::Name},
    {{"UID", "User", "Username"}, Kind::Name},
    {{"PWD", "Password"}, Kind::Secret},
    {{"ReadOnly"}, Kind::Flag},
    {{"Charset", "ClientCharset"}, Kind::Word},
    {{"Trusted_Connection"}, Kind::Flag},
};
const Family kGeneric{"other", kGenericSettings};

// The family of a driver by its library's file name.
const Family& familyOfLibrary(const QString& library)
{
    const QString base = QFileInfo(library).fileName().toLower();
    if (base.startsWith(QLatin1String("psqlodbc")) || base.startsWith(QLatin1String("libpsqlodbc")))
        return kPostgres;
    if (base.startsWith(QLatin1String("libsqlite3odbc")) || base.startsWith(QLatin1String("libsqliteodbc")))
        return kSqlite;
    return kGeneric;
}

const Setting* settingOf(const Family& f, const QString& key)
{
    for (const Setting& s : f.settings)
        for (const char* k : s.keys)
            if (k && key.compare(QLatin1String(k), Qt::CaseInsensitive) == 0)
                return &s;
    return nullptr;
}

QString keysOf(const Family& f)
{
    QStringList out;
    for (const Setting& s : f.settings)
        out << QString::fromLatin1(s.keys[0]);
    return out.join(QStringLiteral(", "));
}

bool isControl(QChar c) { return c.unicode() < 0x20 || c.unicode() == 0x7f; }

bool hasControl(const QString& v) { return std::any_of(v.cbegin(), v.cend(), isControl); }

// Outside ASCII: a character a message may show as it is (no line separator, direction mark).
bool showable(char32_t u)
{
    return QChar::isPrint(u) && QChar::category(u) != QChar::Separator_Line && QChar::category(u) != QChar::Separator_Paragraph;
}

// A name from the text as a message shows it: control characters, and others that do not print
// (line separators, direction marks), as "?", so that a trace line stays one line.
QString shown(QString v)
{
    std::replace_if(v.begin(), v.end(), [](QChar c) { return isControl(c) || (c.unicode() > 0x7f && !showable(c.unicode())); },
                    QLatin1Char('?'));
    return v;
}

// Empty when the text holds only ASCII, else what the first other character is. The driver manager
// reads a wide connect text narrowed, as does a driver without wide functions: "\u013B" would
// arrive as ";".
QString notAscii(const QString& v, bool secret = false)
{
    const auto c = std::find_if(v.cbegin(), v.cend(), [](QChar c) { return c.unicode() > 0x7f; });
    if (c == v.cend())
        return {};
    if (secret)
        return QStringLiteral("it holds a character that is not printable ASCII, and only those are passed to an ODBC driver");
    const char32_t u = c->isHighSurrogate() && c + 1 != v.cend() ? QChar::surrogateToUcs4(*c, *(c + 1)) : c->unicode();
    const QString code = QStringLiteral("U+") + QString::number(uint(u), 16).toUpper().rightJustified(4, QLatin1Char('0'));
    return QStringLiteral("it holds %1: only printable ASCII characters are passed to an ODBC driver")
        .arg(showable(u) ? QStringLiteral("\"%1\" (%2)").arg(QString::fromUcs4(&u, 1), code) : QStringLiteral("the character ") + code);
}

// Keys and values of printable ASCII only; control characters meet the checks of each key.
void requireAscii(const ConnectEntry& e)
{
    if (const QString problem = notAscii(e.key); !problem.isEmpty())
        refuseConnect(QStringLiteral("The data source's connect text holds a key \"%1=\" that a driver would read "
                                     "otherwise: %2. Nothing was loaded.")
                          .arg(shown(e.key), problem));
    if (const QString problem = notAscii(e.value, IsPasswordKeyword(e.key)); !problem.isEmpty())
        refuseConnect(QStringLiteral("The data source's connect text gives \"%1=\" a value the ODBC driver is not "
                                     "given: %2. Nothing was loaded.")
                          .arg(shown(e.key), problem));
}

// Empty when the value suits the setting, else what it must be.
QString valueProblem(Kind kind, const QString& raw)
{
    const QString v = raw.trimmed();
    if (hasControl(raw))
        return QStringLiteral("it holds a line break or another control character");
    // Not every driver reads braces: the SQLite driver ends a value at the first ";", whatever
    // surrounds it, and would take the rest for entries of their own.
    if (raw.contains(QLatin1Char(';')))
        return QStringLiteral("it holds a \";\"");
    switch (kind) {
    case Kind::Host: {
        static const QRegularExpression host(QStringLiteral("^[A-Za-z0-9:][A-Za-z0-9.:_-]{0,253}$"));
        return host.match(v).hasMatch() ? QString() : QStringLiteral("it must be a host name or an IP address");
    }
    case Kind::Port: {
        bool ok = false;
        const uint port = v.toUInt(&ok);
        return ok && port >= 1 && port <= 65535 && !v.startsWith(QLatin1Char('+')) ? QString()
                                                                                   : QStringLiteral("it must be a port number (1 to 65535)");
    }
    case Kind::Flag: {
        static const QStringList flags{"0", "1", "yes", "no", "true", "false", "on", "off"};
        return flags.contains(v, Qt::CaseInsensitive) ? QString() : QStringLiteral("it must be 0 or 1");
    }
    case Kind::Number: {
        static const QRegularExpression number(QStringLiteral("^[0-9]{1,9}$"));
        return number.match(v).hasMatch() ? QString() : QStringLiteral("it must be a whole number");
    }
    case Kind::Name:
        return raw.contains(QLatin1Char('=')) || v.contains(QLatin1String("://")) ? QStringLiteral("it must be a plain name (no \"=\")")
                                                                                 : QString();
    case Kind::File:
        if (v.startsWith(QLatin1String("file:"), Qt::CaseInsensitive))
            return QStringLiteral("it must be a file path, not a URI");
        // The driver would create a database that is not there.
        return QFileInfo(raw).isFile() ? QString() : QStringLiteral("it must name an existing database file");
    case Kind::Secret: return {};
    case Kind::Word: {
        static const QRegularExpression word(QStringLiteral("^[A-Za-z0-9_.-]{1,64}$"));
        return word.match(v).hasMatch() ? QString() : QStringLiteral("it must be a single word");
    }
    case Kind::SslMode: {
        static const QStringList modes{"disable", "allow", "prefer", "require", "verify-ca", "verify-full"};
        return modes.contains(v, Qt::CaseInsensitive) ? QString()
                                                      : QStringLiteral("it must be one of disable, allow, prefer, require, verify-ca, verify-full");
    }
    }
    return {};
}

// The [ODBC] entries of a file data source, read here so that the driver manager never reads
// a driver out of a file the connect text names.
QList<ConnectEntry> fileDsnEntries(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly) || f.size() > 65536)
        refuseConnect(QStringLiteral("The file data source \"%1\" cannot be read.").arg(shown(path)));
    QList<ConnectEntry> out;
    bool inOdbc = false;
    for (const QByteArray& raw : f.readAll().split('\n')) {
        const QString line = QString::fromUtf8(raw).trimmed();
        if (line.startsWith(QLatin1Char('['))) {
            inOdbc = line.compare(QLatin1String("[ODBC]"), Qt::CaseInsensitive) == 0;
            continue;
        }
        const qsizetype eq = line.indexOf(QLatin1Char('='));
        if (!inOdbc || eq <= 0 || line.startsWith(QLatin1Char(';')) || line.startsWith(QLatin1Char('#')))
            continue;
        ConnectEntry e;
        e.key = line.left(eq).trimmed();
        e.value = line.mid(eq + 1).trimmed();
        out << e;
    }
    return out;
}

bool isKey(const ConnectEntry& e, const char* key) { return e.key.compare(QLatin1String(key), Qt::CaseInsensitive) == 0; }

// One value of odbc.ini or odbcinst.ini; entry null: the section's keys, "\0" apart. A value
// that fills the buffer is read again with a larger one, up to 256 KiB.
QByteArray profileString(const QByteArray& section, const char* entry, const char* file)
{
    for (int size = 4096;; size *= 2) {
        QByteArray buf(size, '\0');
        const int n = SQLGetPrivateProfileString(section.constData(), entry, "", buf.data(), size, file);
        if (n < size - 2 || size >= (256 << 10)) {
            buf.truncate(std::clamp(n, 0, size - 1));
            return buf;
        }
    }
}

} // namespace

OdbcSetup OdbcSetup::FromDriverManager()
{
    OdbcSetup s;
    for (const QString& name : OdbcRegisteredDrivers())
        s.drivers << OdbcDriver{name, QString::fromUtf8(profileString(name.toUtf8(), "Driver", "odbcinst.ini"))};
    s.dataSource = [](const QString& name) -> std::optional<QList<ConnectEntry>> {
        const QByteArray section = name.toUtf8();
        const QByteArray keys = profileString(section, nullptr, "odbc.ini");
        if (keys.isEmpty())
            return std::nullopt;
        QList<ConnectEntry> out;
        for (const QByteArray& key : keys.split('\0'))
            if (!key.isEmpty())
                out << ConnectEntry{QString::fromUtf8(key), QString::fromUtf8(profileString(section, key.constData(), "odbc.ini"))};
        return out;
    };
    return s;
}

QString SafeConnectText(const QString& connect, const OdbcSetup& setup, const QString& password)
{
    QList<ConnectEntry> entries = ParseConnect(connect);
    entries.removeIf([](const ConnectEntry& e) { return e.key.isEmpty() && e.value.isEmpty(); });
    for (const ConnectEntry& e : entries)
        requireAscii(e);
    // A file data source's entries join those of the text (the text's own win); they come with
    // the label and pass the same checks.
    for (qsizetype i = 0; i < entries.size(); ++i) {
        if (!isKey(entries[i], "FILEDSN"))
            continue;
        const QString path = entries.takeAt(i--).value.trimmed();
        for (const ConnectEntry& e : fileDsnEntries(path)) {
            const bool given = std::any_of(entries.cbegin(), entries.cend(), [&](const ConnectEntry& o) {
                return o.key.compare(e.key, Qt::CaseInsensitive) == 0;
            });
            if (!given && !isKey(e, "FILEDSN")) {
                requireAscii(e);
                entries << e;
            }
        }
    }
    // What one reader takes for a brace another may not: such a text is not passed on.
    for (const ConnectEntry& e : entries)
        if (e.odd || e.key.contains(QLatin1Char('{')) || e.key.contains(QLatin1Char('}')) || e.value.contains(QLatin1Char('}')))
            refuseConnect(QStringLiteral("The data source's connect text cannot be read safely (a \"}\" in \"%1\").").arg(shown(e.key)));

    // The driver: by a registered name only, written back as that name.
    const OdbcDriver* driver = nullptr;
    std::optional<QString> dsn;
    for (const ConnectEntry& e : entries) {
        if (isKey(e, "DRIVER")) {
            const QString name = e.value.trimmed();
            const auto registered = std::find_if(setup.drivers.cbegin(), setup.drivers.cend(),
                                                 [&](const OdbcDriver& d) { return d.name.compare(name, Qt::CaseInsensitive) == 0; });
            if (registered == setup.drivers.cend())
                refuseConnect(QStringLiteral("The data source names the ODBC driver \"%1\", which is not registered with the "
                                             "driver manager (odbcinst.ini): only registered drivers are loaded, by their "
                                             "registered names. Nothing was loaded.")
                                  .arg(shown(name)));
            if (driver && driver != &*registered)
                refuseConnect(QStringLiteral("The data source's connect text names two ODBC drivers. Nothing was loaded."));
            driver = &*registered;
        } else if (isKey(e, "DSN")) {
            const QString name = e.value.trimmed();
            if (dsn && dsn->compare(name, Qt::CaseInsensitive) != 0)
                refuseConnect(QStringLiteral("The data source's connect text names two data sources (DSN=). Nothing was loaded."));
            dsn = name;
        }
    }
    if (driver && dsn)
        refuseConnect(QStringLiteral("The data source's connect text names both a data source (DSN=%1) and a driver "
                                     "(DRIVER=%2): give one of them. Nothing was loaded.")
                          .arg(shown(*dsn), driver->name));
    if (!driver && !dsn)
        refuseConnect(QStringLiteral("The data source's connect text names neither a data source (DSN=) nor a driver "
                                     "(DRIVER=). Nothing was loaded."));

    // With a data source name, its own entry says which driver and fixes what it sets.
    const Family* family = nullptr;
    QList<std::pair<const Setting*, QString>> fixed;   // what the data source's entry sets, to what
    QString head;
    if (dsn) {
        static const QRegularExpression dsnName(QStringLiteral("^[^\\[\\]{}=;\\x00-\\x1f\\x7f]{1,128}$"));
        if (!dsnName.match(*dsn).hasMatch())
            refuseConnect(QStringLiteral("The data source's connect text names the data source \"%1\", which is not a "
                                         "data source name. Nothing was loaded.")
                              .arg(shown(*dsn)));
        const std::optional<QList<ConnectEntry>> own = setup.dataSource ? setup.dataSource(*dsn) : std::nullopt;
        if (!own)
            refuseConnect(QStringLiteral("The ODBC data source \"%1\" is not set up with the driver manager (odbc.ini). "
                                         "Nothing was loaded.")
                              .arg(*dsn));
        QString library;
        for (const ConnectEntry& e : *own) {
            if (!isKey(e, "Driver"))
                continue;
            library = e.value.trimmed();
            for (const OdbcDriver& d : setup.drivers)
                if (d.name.compare(library, Qt::CaseInsensitive) == 0)
                    library = d.library;
        }
        family = &familyOfLibrary(library);
        for (const ConnectEntry& e : *own)
            if (const Setting* s = settingOf(*family, e.key.trimmed()))
                fixed << std::pair{s, e.value.trimmed()};
        head = QStringLiteral("DSN=") + *dsn;
    } else {
        family = &familyOfLibrary(driver->library);
        head = QStringLiteral("DRIVER={") + driver->name + QLatin1Char('}');
    }

    // Every other key: one the family permits, not fixed by the data source, given once.
    QList<std::pair<const Setting*, const ConnectEntry*>> taken;
    for (const ConnectEntry& e : entries) {
        if (isKey(e, "DRIVER") || isKey(e, "DSN"))
            continue;
        const QString key = e.key.trimmed();
        const Setting* s = settingOf(*family, key);
        if (!s)
            refuseConnect(QStringLiteral("The data source's connect text holds \"%1=\", which a label may not pass to the "
                                         "ODBC driver (%2 drivers take from a label only: %3; every other option belongs "
                                         "in the data source's entry of your own odbc.ini). Nothing was loaded.")
                              .arg(shown(key), QString::fromLatin1(family->name), keysOf(*family)));
        // The same value as the entry's changes nothing (a user name typed as the entry has it).
        const auto own = std::find_if(fixed.cbegin(), fixed.cend(), [&](const auto& f) { return f.first == s; });
        if (own != fixed.cend() && own->second != e.value.trimmed())
            refuseConnect(QStringLiteral("The data source's connect text holds \"%1=\", which the data source \"%2\" sets "
                                         "in its own entry (odbc.ini): a label may not change it. Nothing was loaded.")
                              .arg(shown(key), *dsn));
        // The data source's password must not go to a server the label picks.
        if (dsn && s->place && own == fixed.cend())
            refuseConnect(QStringLiteral("The data source's connect text holds \"%1=\", which chooses the server: with the "
                                         "data source \"%2\" its own entry (odbc.ini) does. Nothing was loaded.")
                              .arg(shown(key), *dsn));
        const auto twice = std::find_if(taken.cbegin(), taken.cend(), [&](const auto& t) { return t.first == s; });
        if (twice != taken.cend())
            refuseConnect(QStringLiteral("The data source's connect text gives \"%1\" twice (\"%2=\" and \"%3=\"). "
                                         "Nothing was loaded.")
                              .arg(QString::fromLatin1(s->keys[0]), shown(twice->second->key.trimmed()), shown(key)));
        taken << std::pair{s, &e};
    }
    QStringList parts{head};
    for (const auto& [s, e] : taken) {
        const QString key = e->key.trimmed();
        const QString problem = valueProblem(s->kind, e->value);
        if (!problem.isEmpty())
            refuseConnect(QStringLiteral("The data source's connect text gives \"%1=\" a value the ODBC driver is not "
                                         "given: %2. Nothing was loaded.")
                              .arg(shown(key), problem));
        const bool exact = s->kind == Kind::Name || s->kind == Kind::File || s->kind == Kind::Secret;
        parts << key + QLatin1Char('=') + (exact ? e->value : e->value.trimmed());
    }
    if (!password.isEmpty()) {
        QString problem = notAscii(password, true);
        if (problem.isEmpty() && hasControl(password))
            problem = QStringLiteral("it holds a line break or another control character");
        if (!problem.isEmpty())
            refuseConnect(QStringLiteral("The password for the data source is not passed to the ODBC driver: %1. "
                                         "Nothing was loaded.")
                              .arg(problem));
        // Braces keep a ";" in the password from ending the entry.
        QString p = password;
        p.replace(QLatin1Char('}'), QLatin1String("}}"));
        parts << QStringLiteral("PWD={") + p + QLatin1Char('}');
    }
    return parts.join(QLatin1Char(';'));
}

} // namespace source
