#pragma once
// ODBC data sources through unixODBC, read-only. Statements written with
// bracketed names run with the driver's own identifier quote; a password is
// added to the connect text for the connection only.

#include "platform/VbError.h"
#include "platform/source/SourceDb.h"

#include <functional>
#include <optional>
#include <vector>

namespace source {

class OdbcConnection : public Connection {
public:
    // Connects with the connect text (a leading "ODBC;" is dropped) and, when
    // given, the password. 3031 when the server refuses the login, 3151 when
    // the connection fails otherwise.
    static std::unique_ptr<OdbcConnection> Open(const QString& connect, const QString& password = {});
    ~OdbcConnection() override;

    QStringList TableNames() override;
    QStringList QueryNames() override;
    QList<Column> Columns(const QString& table) override;
    Recordset Query(const QString& sql, const QVariantList& params = {}) override;
    QString QuoteName(const QString& name) const override;
    bool IsReadOnly() const override { return true; }
    QString DateLiteral(const QDate& d) const override;
    QString EngineName() const override { return m_sDriver; }
    // The completed connect text the driver returned, without its password.
    QString ConnectText() const { return m_sConnect; }

private:
    OdbcConnection() = default;
    QStringList tablesOfType(const QString& type);
    struct Handles;
    std::unique_ptr<Handles> m_h;
    QString m_sQuote = QStringLiteral("\"");
    QString m_sDriver;
    QString m_sConnect;
};

// One data source the driver manager knows (SQLDataSources): its name and its driver's description.
struct OdbcDataSourceName {
    QString name;
    QString description;
    bool user = false;   // a user DSN (else a system DSN)
};
// The user data sources, then the system ones, each in the driver manager's order.
QList<OdbcDataSourceName> OdbcDataSources();

// One entry of an ODBC connect text ("KEY=value" up to the next ";", or "KEY={value}" where
// "}}" stands for "}" and ";" does not end the entry). [start, end) is its span in the
// text, without the ";" after it; value is the value as the driver reads it.
struct ConnectEntry {
    QString key;
    QString value;
    qsizetype start = 0;
    qsizetype end = 0;
    bool odd = false;   // a brace left open, or text after the closing one
};
QList<ConnectEntry> ParseConnect(const QString& text);
// A keyword a driver takes a password under (PWD, Password; any letter case).
bool IsPasswordKeyword(const QString& key);
// The connect text without its password entries; the last password found goes to
// *pPassword when given. A text without one comes back unchanged.
QString ConnectWithoutPassword(const QString& text, QString* pPassword = nullptr);

// The drivers registered with the driver manager (odbcinst.ini), by name.
QStringList OdbcRegisteredDrivers();

// A driver registered with the driver manager: its name and its library (odbcinst.ini).
struct OdbcDriver {
    QString name;
    QString library;
};
// What the driver manager knows: the registered drivers and the data sources of odbc.ini.
struct OdbcSetup {
    QList<OdbcDriver> drivers;
    // A data source's own entry (the user's or the system's odbc.ini); none when it has none.
    std::function<std::optional<QList<ConnectEntry>>(const QString& name)> dataSource;
    static OdbcSetup FromDriverManager();
};
// Why a connect text is not passed on, in the words of the program's text catalogue: the
// identifier of a sentence and what fills its %1, %2, ...; an argument is a value as it stands
// (no identifier) or a catalogue text of its own.
struct RefusalText {
    const char* id = nullptr;
    QString value;
    std::vector<RefusalText> args;

    bool IsEmpty() const { return !id && value.isEmpty(); }
};

// Error 3151 for a connect text that is not passed on. Its description is the sentence's
// identifier: the caller puts the refusal into words (EDSSources).
class ConnectRefused : public VbError {
public:
    explicit ConnectRefused(RefusalText text);
    const RefusalText& Text() const { return m_text; }

private:
    RefusalText m_text;
};

// The connect text as it goes to the driver manager, rebuilt from what a label may give: a
// driver by one of the registered names, or a data source name the driver manager knows, and
// besides only the keys the driver's family permits (where to connect, who logs in, how to
// read), each once and with a value of its kind; with a data source name, none of the keys its
// own entry sets nor those that choose the server. A file data source's entries are read in
// and checked alike. Keys and values hold printable ASCII only, an SQLite database names an
// existing file. A password given apart goes last, in braces. Anything else throws
// ConnectRefused with the reason, before any driver is loaded.
QString SafeConnectText(const QString& connect, const OdbcSetup& setup, const QString& password = {});

// The DAO type number of an ODBC SQL type.
int16_t TypeOfSqlType(int sqlType, int32_t size);

}
