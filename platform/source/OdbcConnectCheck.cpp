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

// A value of a refusal, shown as it stands.
RefusalText val(const QString& v) { return RefusalText{nullptr, v, {}}; }

// A catalogue text of a refusal and what fills it.
RefusalText say(const char* id, std::vector<RefusalText> args = {}) { return RefusalText{id, {}, std::move(args)}; }

[[noreturn]] void refuseConnect(const char* id, std::vector<RefusalText> args = {})
{
    throw ConnectRefused(say(id, std::move(args)));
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
RefusalText notAscii(const QString& v, bool secret = false)
{
    const auto c = std::find_if(v.cbegin(), v.cend(), [](QChar c) { return c.unicode() > 0x7f; });
    if (c == v.cend())
        return {};
    if (secret)
        return say("ID_SOURCE_ODBC_SECRET_NOT_ASCII");
    const char32_t u = c->isHighSurrogate() && c + 1 != v.cend() ? QChar::surrogateToUcs4(*c, *(c + 1)) : c->unicode();
    const QString code = QStringLiteral("U+") + QString::number(uint(u), 16).toUpper().rightJustified(4, QLatin1Char('0'));
    return say("ID_SOURCE_ODBC_NOT_ASCII",
               {showable(u) ? val(QStringLiteral("\"%1\" (%2)").arg(QString::fromUcs4(&u, 1), code))
                            : say("ID_SOURCE_ODBC_THE_CHARACTER", {val(code)})});
}

// Keys and values of printable ASCII only; control characters meet the checks of each key.
void requireAscii(const ConnectEntry& e)
{
    if (RefusalText problem = notAscii(e.key); !problem.IsEmpty())
        refuseConnect("ID_SOURCE_ODBC_KEY_NOT_ASCII", {val(shown(e.key)), std::move(problem)});
    if (RefusalText problem = notAscii(e.value, IsPasswordKeyword(e.key)); !problem.IsEmpty())
        refuseConnect("ID_SOURCE_ODBC_VALUE_NOT_GIVEN", {val(shown(e.key)), std::move(problem)});
}

// Empty when the value suits the setting, else what it must be.
RefusalText valueProblem(Kind kind, const QString& raw)
{
    const QString v = raw.trimmed();
    if (hasControl(raw))
        return say("ID_SOURCE_ODBC_CONTROL_CHARACTER");
    // Not every driver reads braces: the SQLite driver ends a value at the first ";", whatever
    // surrounds it, and would take the rest for entries of their own.
    if (raw.contains(QLatin1Char(';')))
        return say("ID_SOURCE_ODBC_SEMICOLON");
    switch (kind) {
    case Kind::Host: {
        static const QRegularExpression host(QStringLiteral("^[A-Za-z0-9:][A-Za-z0-9.:_-]{0,253}$"));
        return host.match(v).hasMatch() ? RefusalText{} : say("ID_SOURCE_ODBC_HOST");
    }
    case Kind::Port: {
        bool ok = false;
        const uint port = v.toUInt(&ok);
        return ok && port >= 1 && port <= 65535 && !v.startsWith(QLatin1Char('+')) ? RefusalText{}
                                                                                   : say("ID_SOURCE_ODBC_PORT");
    }
    case Kind::Flag: {
        static const QStringList flags{"0", "1", "yes", "no", "true", "false", "on", "off"};
        return flags.contains(v, Qt::CaseInsensitive) ? RefusalText{} : say("ID_SOURCE_ODBC_FLAG");
    }
    case Kind::Number: {
        static const QRegularExpression number(QStringLiteral("^[0-9]{1,9}$"));
        return number.match(v).hasMatch() ? RefusalText{} : say("ID_SOURCE_ODBC_NUMBER");
    }
    case Kind::Name:
        return raw.contains(QLatin1Char('=')) || v.contains(QLatin1String("://")) ? say("ID_SOURCE_ODBC_PLAIN_NAME")
                                                                                 : RefusalText{};
    case Kind::File:
        if (v.startsWith(QLatin1String("file:"), Qt::CaseInsensitive))
            return say("ID_SOURCE_ODBC_NOT_A_URI");
        // The driver would create a database that is not there.
        return QFileInfo(raw).isFile() ? RefusalText{} : say("ID_SOURCE_ODBC_EXISTING_FILE");
    case Kind::Secret: return {};
    case Kind::Word: {
        static const QRegularExpression word(QStringLiteral("^[A-Za-z0-9_.-]{1,64}$"));
        return word.match(v).hasMatch() ? RefusalText{} : say("ID_SOURCE_ODBC_SINGLE_WORD");
    }
    case Kind::SslMode: {
        static const QStringList modes{"disable", "allow", "prefer", "require", "verify-ca", "verify-full"};
        return modes.contains(v, Qt::CaseInsensitive) ? RefusalText{} : say("ID_SOURCE_ODBC_SSL_MODE");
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
        refuseConnect("ID_SOURCE_ODBC_FILE_DSN_UNREADABLE", {val(shown(path))});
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

ConnectRefused::ConnectRefused(RefusalText text)
    : VbError(3151, QString::fromLatin1(text.id), QStringLiteral("ODBC")), m_text(std::move(text))
{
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
            refuseConnect("ID_SOURCE_ODBC_BRACE", {val(shown(e.key))});

    // The driver: by a registered name only, written back as that name.
    const OdbcDriver* driver = nullptr;
    std::optional<QString> dsn;
    for (const ConnectEntry& e : entries) {
        if (isKey(e, "DRIVER")) {
            const QString name = e.value.trimmed();
            const auto registered = std::find_if(setup.drivers.cbegin(), setup.drivers.cend(),
                                                 [&](const OdbcDriver& d) { return d.name.compare(name, Qt::CaseInsensitive) == 0; });
            if (registered == setup.drivers.cend())
                refuseConnect("ID_SOURCE_ODBC_DRIVER_NOT_REGISTERED", {val(shown(name))});
            if (driver && driver != &*registered)
                refuseConnect("ID_SOURCE_ODBC_TWO_DRIVERS");
            driver = &*registered;
        } else if (isKey(e, "DSN")) {
            const QString name = e.value.trimmed();
            if (dsn && dsn->compare(name, Qt::CaseInsensitive) != 0)
                refuseConnect("ID_SOURCE_ODBC_TWO_DSNS");
            dsn = name;
        }
    }
    if (driver && dsn)
        refuseConnect("ID_SOURCE_ODBC_DSN_AND_DRIVER", {val(shown(*dsn)), val(driver->name)});
    if (!driver && !dsn)
        refuseConnect("ID_SOURCE_ODBC_NO_DSN_NOR_DRIVER");

    // With a data source name, its own entry says which driver and fixes what it sets.
    const Family* family = nullptr;
    QList<std::pair<const Setting*, QString>> fixed;   // what the data source's entry sets, to what
    QString head;
    if (dsn) {
        static const QRegularExpression dsnName(QStringLiteral("^[^\\[\\]{}=;\\x00-\\x1f\\x7f]{1,128}$"));
        if (!dsnName.match(*dsn).hasMatch())
            refuseConnect("ID_SOURCE_ODBC_NOT_A_DSN_NAME", {val(shown(*dsn))});
        const std::optional<QList<ConnectEntry>> own = setup.dataSource ? setup.dataSource(*dsn) : std::nullopt;
        if (!own)
            refuseConnect("ID_SOURCE_ODBC_DSN_NOT_SET_UP", {val(*dsn)});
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
            refuseConnect("ID_SOURCE_ODBC_KEY_NOT_PERMITTED",
                          {val(shown(key)), family == &kGeneric ? say("ID_SOURCE_ODBC_OTHER") : val(QString::fromLatin1(family->name)),
                           val(keysOf(*family))});
        // The same value as the entry's changes nothing (a user name typed as the entry has it).
        const auto own = std::find_if(fixed.cbegin(), fixed.cend(), [&](const auto& f) { return f.first == s; });
        if (own != fixed.cend() && own->second != e.value.trimmed())
            refuseConnect("ID_SOURCE_ODBC_KEY_SET_BY_DSN", {val(shown(key)), val(*dsn)});
        // The data source's password must not go to a server the label picks.
        if (dsn && s->place && own == fixed.cend())
            refuseConnect("ID_SOURCE_ODBC_KEY_CHOOSES_SERVER", {val(shown(key)), val(*dsn)});
        const auto twice = std::find_if(taken.cbegin(), taken.cend(), [&](const auto& t) { return t.first == s; });
        if (twice != taken.cend())
            refuseConnect("ID_SOURCE_ODBC_KEY_TWICE",
                          {val(QString::fromLatin1(s->keys[0])), val(shown(twice->second->key.trimmed())), val(shown(key))});
        taken << std::pair{s, &e};
    }
    QStringList parts{head};
    for (const auto& [s, e] : taken) {
        const QString key = e->key.trimmed();
        if (RefusalText problem = valueProblem(s->kind, e->value); !problem.IsEmpty())
            refuseConnect("ID_SOURCE_ODBC_VALUE_NOT_GIVEN", {val(shown(key)), std::move(problem)});
        const bool exact = s->kind == Kind::Name || s->kind == Kind::File || s->kind == Kind::Secret;
        parts << key + QLatin1Char('=') + (exact ? e->value : e->value.trimmed());
    }
    if (!password.isEmpty()) {
        RefusalText problem = notAscii(password, true);
        if (problem.IsEmpty() && hasControl(password))
            problem = say("ID_SOURCE_ODBC_CONTROL_CHARACTER");
        if (!problem.IsEmpty())
            refuseConnect("ID_SOURCE_ODBC_PASSWORD_NOT_GIVEN", {std::move(problem)});
        // Braces keep a ";" in the password from ending the entry.
        QString p = password;
        p.replace(QLatin1Char('}'), QLatin1String("}}"));
        parts << QStringLiteral("PWD={") + p + QLatin1Char('}');
    }
    return parts.join(QLatin1Char(';'));
}

} // namespace source
