/*
 * Reads other databases through ODBC: it lists drivers and data sources, opens a connection asked
 * to be read-only, describes tables and turns query results into Recordsets. Open prepares the
 * connection on which the catalogue calls and Query then allocate their statements; the handles
 * sit in owners that free them, also when a call throws. Query first tries ReadBound, which
 * fetches blocks into bound buffers, and if that gives up it runs the statement again and reads
 * value by value through GetCell. TypeOfSqlType supplies the type code both readers branch on, so
 * both must build the same QVariant for the same value. A failed ODBC call becomes a VbError in
 * Fail, mostly by way of Check.
 */
#include "platform/source/OdbcSource.h"

#include "platform/jet/JetError.h"

#include <QDateTime>
#include <QHash>
#include <sql.h>
#include <sqlext.h>
#include <sqlucode.h>

#include <algorithm>
#include <cstring>

namespace source {

// Owns one ODBC handle. Named outside the file-local namespace: OdbcConnection::Handles holds two.
namespace odbc {
struct Handle {
    // Must be set along with h, since the destructor passes it to SQLFreeHandle, which needs the
    // kind the handle was allocated as.
    SQLSMALLINT type = 0;
    SQLHANDLE h = SQL_NULL_HANDLE;
    Handle() = default;
    // Not copyable: two owners of one handle would free it twice.
    Handle(const Handle&) = delete;
    Handle& operator=(const Handle&) = delete;
    ~Handle()
    {
        if (h != SQL_NULL_HANDLE)
            SQLFreeHandle(type, h);
    }
};
}

namespace {

using odbc::Handle;

// W and FromW reinterpret the pointers without converting, so a build with 4-byte SQLWCHAR must
// stop here.
static_assert(sizeof(SQLWCHAR) == sizeof(char16_t), "unixODBC's wide characters are UTF-16");

// The pointer goes into s itself, so it holds only while s lives and is unchanged. Callers pass a
// named string, or one that outlasts the ODBC call.
const SQLWCHAR* W(const QString& s) { return reinterpret_cast<const SQLWCHAR*>(s.utf16()); }
// n counts UTF-16 units, not bytes; a negative n reads up to the terminating zero.
QString FromW(const SQLWCHAR* s, qsizetype n = -1)
{
    return n < 0 ? QString::fromUtf16(reinterpret_cast<const char16_t*>(s))
                 : QString::fromUtf16(reinterpret_cast<const char16_t*>(s), n);
}

struct Diag {
    QString state;
    QString text;
};

// Joins the texts of the handle's diagnostic records with spaces and keeps the SQLSTATE of the
// first one, the record ODBC ranks highest. With no record both strings stay empty.
Diag Diagnose(SQLSMALLINT type, SQLHANDLE h)
{
    Diag d;
    SQLWCHAR state[6] = {};
    SQLINTEGER native = 0;
    SQLWCHAR msg[1024] = {};
    SQLSMALLINT len = 0;
    // Records count from 1, and asking past the last one returns SQL_NO_DATA, which ends the loop.
    for (SQLSMALLINT i = 1; SQLGetDiagRecW(type, h, i, state, &native, msg, 1023, &len) == SQL_SUCCESS; ++i) {
        if (i == 1)
            d.state = FromW(state, 5);
        if (!d.text.isEmpty())
            d.text += QLatin1Char(' ');
        d.text += FromW(msg, std::min<qsizetype>(len, 1023)).trimmed();
    }
    return d;
}

// Must come straight after the failed call, with the handle that call reports on: the next ODBC
// call on the same handle replaces its diagnostics.
[[noreturn]] void Fail(SQLSMALLINT type, SQLHANDLE h, int32_t number)
{
    const Diag d = Diagnose(type, h);
    // 28000 is the standard SQLSTATE for a refused login and 28P01 is PostgreSQL's for a wrong
    // password. Either one overrides the number the caller chose, so a failed connect with 3151
    // still comes out as the password error.
    if (d.state == QLatin1String("28000") || d.state == QLatin1String("28P01"))
        number = jet::err::kNotValidPassword;
    throw VbError(number, QStringLiteral("ODBC--call failed. [") + d.state + QStringLiteral("] ") + d.text,
                  QStringLiteral("ODBC"));
}

// SQL_NO_DATA passes as well, since ODBC returns it for a statement that touched no rows. A loop
// that fetches must therefore test for it itself, before calling Check, or it would not end.
void Check(SQLRETURN rc, SQLSMALLINT type, SQLHANDLE h, int32_t number = 3146)
{
    if (rc != SQL_SUCCESS && rc != SQL_SUCCESS_WITH_INFO && rc != SQL_NO_DATA)
        Fail(type, h, number);
}

}

// The order of the members matters. The destructor's body disconnects first, then the members go
// in reverse order, dbc before env, as ODBC demands: an environment can't be freed while it has a
// connection.
struct OdbcConnection::Handles {
    Handle env;
    Handle dbc;
    // Set once SQLDriverConnectW has succeeded; before that there is nothing to disconnect.
    bool connected = false;
    SQLUINTEGER getDataExtensions = 0;   // SQL_GD_* the driver allows
    ~Handles()
    {
        if (connected)
            SQLDisconnect(dbc.h);
    }
};

// Maps an ODBC type to the DAO type code that GetCell and PlanColumn switch on. Types not named
// here are read as text, under code 10.
int16_t TypeOfSqlType(int sqlType, int32_t size)
{
    switch (sqlType) {
    case SQL_BIT: return 1;
    case SQL_TINYINT: return 2;
    case SQL_SMALLINT: return 3;
    case SQL_INTEGER:
    // Shares the code of SQL_INTEGER; the readers hand a value beyond 32 bits over as qint64, so
    // nothing is cut.
    case SQL_BIGINT: return 4;
    case SQL_REAL: return 6;
    case SQL_FLOAT:
    case SQL_DOUBLE:
    case SQL_NUMERIC:
    case SQL_DECIMAL: return 7;
    case SQL_TYPE_DATE:
    case SQL_TYPE_TIMESTAMP:
    case SQL_DATE:
    case SQL_TIMESTAMP: return 8;
    case SQL_BINARY:
    case SQL_VARBINARY:
    case SQL_LONGVARBINARY: return 11;
    case SQL_LONGVARCHAR:
    case SQL_WLONGVARCHAR: return 12;
    case SQL_CHAR:
    case SQL_VARCHAR:
    case SQL_WCHAR:
    // Text of 1 to 255 characters is 10, while longer text or text of unknown size is 12: a size
    // of 50 gives 10, but 300 and 0 both give 12.
    case SQL_WVARCHAR: return size > 255 || size <= 0 ? 12 : 10;
    default: return 10;
    }
}

namespace {
// The decimal digits a NUMERIC or DECIMAL column keeps; 0 for the other types.
int16_t ScaleOfSqlType(int sqlType, SQLSMALLINT digits)
{
    if (sqlType != SQL_NUMERIC && sqlType != SQL_DECIMAL)
        return 0;
    // Clamped because the digits come from the driver, and the result has to be a sensible count
    // that fits int16_t.
    return static_cast<int16_t>(std::clamp<int>(digits, 0, 38));
}
}

// Returns an empty list when no environment can be had, so the caller sees no drivers and no
// error.
QStringList OdbcRegisteredDrivers()
{
    QStringList out;
    Handle env;
    env.type = SQL_HANDLE_ENV;
    if (!SQL_SUCCEEDED(SQLAllocHandle(SQL_HANDLE_ENV, SQL_NULL_HANDLE, &env.h)))
        return out;
    // ODBC wants the version declared before the environment is used for anything else; without it
    // the listing call fails with a sequence error.
    SQLSetEnvAttr(env.h, SQL_ATTR_ODBC_VERSION, reinterpret_cast<SQLPOINTER>(SQL_OV_ODBC3), 0);
    SQLUSMALLINT direction = SQL_FETCH_FIRST;
    for (;;) {
        // Fresh zeroed buffers on each turn; the call is told 511 units, so the last one stays
        // zero.
        SQLWCHAR name[512] = {};
        SQLWCHAR attributes[2048] = {};
        SQLSMALLINT nameLen = 0, attributesLen = 0;
        const SQLRETURN rc = SQLDriversW(env.h, direction, name, 511, &nameLen, attributes, 2047, &attributesLen);
        if (!SQL_SUCCEEDED(rc))
            break;
        // The driver manager may report the full length of a name it had to cut, so the length is
        // capped at what the buffer can hold.
        out << FromW(name, std::min<qsizetype>(nameLen, 511));
        direction = SQL_FETCH_NEXT;
    }
    return out;
}

// Works like OdbcRegisteredDrivers, but in two passes, since user and system sources are separate
// lists. A name present in both is returned twice, told apart by the last field.
QList<OdbcDataSourceName> OdbcDataSources()
{
    QList<OdbcDataSourceName> out;
    Handle env;
    env.type = SQL_HANDLE_ENV;
    if (!SQL_SUCCEEDED(SQLAllocHandle(SQL_HANDLE_ENV, SQL_NULL_HANDLE, &env.h)))
        return out;
    SQLSetEnvAttr(env.h, SQL_ATTR_ODBC_VERSION, reinterpret_cast<SQLPOINTER>(SQL_OV_ODBC3), 0);
    for (const SQLUSMALLINT first : {SQLUSMALLINT(SQL_FETCH_FIRST_USER), SQLUSMALLINT(SQL_FETCH_FIRST_SYSTEM)}) {
        // Starting with the user or system form of "first" keeps the following SQL_FETCH_NEXT
        // calls within that same list.
        SQLUSMALLINT direction = first;
        for (;;) {
            SQLWCHAR name[SQL_MAX_DSN_LENGTH + 1] = {};
            SQLWCHAR desc[512] = {};
            SQLSMALLINT nameLen = 0, descLen = 0;
            const SQLRETURN rc = SQLDataSourcesW(env.h, direction, name, SQL_MAX_DSN_LENGTH + 1, &nameLen, desc, 511, &descLen);
            if (!SQL_SUCCEEDED(rc))
                break;
            out << OdbcDataSourceName{FromW(name, std::min<qsizetype>(nameLen, SQL_MAX_DSN_LENGTH)),
                                      FromW(desc, std::min<qsizetype>(descLen, 511)),
                                      first == SQL_FETCH_FIRST_USER};
            direction = SQL_FETCH_NEXT;
        }
    }
    return out;
}

// Accepts the connect text with or without a leading "ODBC;" in any case. It returns a connected
// object or throws: 3146 before the login, 3151 or the password error for the login itself.
std::unique_ptr<OdbcConnection> OdbcConnection::Open(const QString& connectIn, const QString& password)
{
    QString connect = connectIn.trimmed();
    if (connect.startsWith(QLatin1String("ODBC;"), Qt::CaseInsensitive))
        connect = connect.mid(5);
    // The object owns its handles from here on, so a throw below frees whatever has been allocated
    // up to then.
    std::unique_ptr<OdbcConnection> c(new OdbcConnection);
    c->m_h = std::make_unique<Handles>();
    Handles& h = *c->m_h;
    h.env.type = SQL_HANDLE_ENV;
    // No handle exists yet that could be asked for diagnostics, hence the fixed message.
    if (!SQL_SUCCEEDED(SQLAllocHandle(SQL_HANDLE_ENV, SQL_NULL_HANDLE, &h.env.h)))
        throw VbError(3146, QStringLiteral("ODBC--call failed. (no environment)"), QStringLiteral("ODBC"));
    SQLSetEnvAttr(h.env.h, SQL_ATTR_ODBC_VERSION, reinterpret_cast<SQLPOINTER>(SQL_OV_ODBC3), 0);
    h.dbc.type = SQL_HANDLE_DBC;
    // A failed allocation reports on the parent handle, so the environment is passed for the
    // diagnostics.
    Check(SQLAllocHandle(SQL_HANDLE_DBC, h.env.h, &h.dbc.h), SQL_HANDLE_ENV, h.env.h);
    // In seconds. The login timeout has no effect on a connection already made, so it is set
    // before SQLDriverConnectW.
    SQLSetConnectAttrW(h.dbc.h, SQL_ATTR_LOGIN_TIMEOUT, reinterpret_cast<SQLPOINTER>(15), 0);
    SQLSetConnectAttrW(h.dbc.h, SQL_ATTR_ACCESS_MODE, reinterpret_cast<SQLPOINTER>(SQL_MODE_READ_ONLY), 0);
    // The label's text is rebuilt from what a label may give the driver it names.
    const QString full = SafeConnectText(connect, OdbcSetup::FromDriverManager(), password);
    // Receives the connection string as the driver completed it, with the values it filled in.
    SQLWCHAR out[2048] = {};
    SQLSMALLINT outLen = 0;
    // SQL_DRIVER_NOPROMPT makes the driver fail when something is missing instead of opening a
    // dialog.
    const SQLRETURN rc = SQLDriverConnectW(h.dbc.h, nullptr, const_cast<SQLWCHAR*>(W(full)), SQL_NTS, out, 2047, &outLen,
                                           SQL_DRIVER_NOPROMPT);
    if (!SQL_SUCCEEDED(rc))
        Fail(SQL_HANDLE_DBC, h.dbc.h, 3151);
    h.connected = true;
    // The driver may echo the password in its completed string, so password entries are taken out
    // before the text is kept.
    const QString completed = ConnectWithoutPassword(FromW(out, std::min<qsizetype>(outLen, 2047)));
    c->m_sConnect = completed.isEmpty() ? connect : completed;
    // SQLGetInfoW measures this buffer and its result in bytes, so sizeof goes in and len / 2
    // gives the characters.
    SQLWCHAR buf[64] = {};
    SQLSMALLINT len = 0;
    // ODBC reports a single space when the source has no quoting. Trimmed, that becomes an empty
    // m_sQuote, which QuoteName takes as "leave names alone".
    if (SQL_SUCCEEDED(SQLGetInfoW(h.dbc.h, SQL_IDENTIFIER_QUOTE_CHAR, buf, sizeof(buf), &len)))
        c->m_sQuote = FromW(buf, len / 2).trimmed();
    // What is stored is the name of the database product, as the source reports it, not the name
    // of the driver.
    if (SQL_SUCCEEDED(SQLGetInfoW(h.dbc.h, SQL_DBMS_NAME, buf, sizeof(buf), &len)))
        c->m_sDriver = FromW(buf, len / 2);
    // If the driver won't say, no extension is assumed, and ReadBound then doesn't use SQLGetData
    // on bound columns.
    if (!SQL_SUCCEEDED(SQLGetInfoW(h.dbc.h, SQL_GETDATA_EXTENSIONS, &h.getDataExtensions, sizeof(h.getDataExtensions), nullptr)))
        h.getDataExtensions = 0;
    return c;
}

OdbcConnection::~OdbcConnection() = default;

// Splits connect text at ";" into entries that remember their place: start is the first character
// and end is one past the last, without the ";". So "ODBC;DSN=x;PWD={a;b}}c}" gives the bare word
// ODBC (0 to 4), DSN with value x (5 to 10), and PWD with value a;b}c, because a brace protects
// ";" and "}}" stands for one "}".
QList<ConnectEntry> ParseConnect(const QString& text)
{
    QList<ConnectEntry> out;
    const qsizetype n = text.size();
    qsizetype i = 0;
    while (i < n) {
        ConnectEntry e;
        e.start = i;
        const qsizetype eq = text.indexOf(QLatin1Char('='), i);
        const qsizetype semi = text.indexOf(QLatin1Char(';'), i);
        // The next "=" belongs to a later entry, or there is none. An empty piece, as between the
        // two ";" of "a;;b", also lands here and gives an entry with an empty key.
        if (eq < 0 || (semi >= 0 && semi < eq)) {
            // A word without a value ("ODBC").
            e.end = semi < 0 ? n : semi;
            e.key = text.mid(i, e.end - i).trimmed();
            out << e;
            // Steps over the ";". After the last entry this passes n and ends the loop, so a
            // single closing ";" adds no entry.
            i = e.end + 1;
            continue;
        }
        e.key = text.mid(i, eq - i).trimmed();
        qsizetype v = eq + 1;
        // Blanks are skipped only to look for an opening brace; an unbraced value is taken from
        // right after the "=" and keeps them.
        while (v < n && text[v].isSpace())
            ++v;
        if (v < n && text[v] == QLatin1Char('{')) {
            // Braced: up to the "}" that is not doubled; an unclosed brace takes the rest.
            qsizetype j = v + 1;
            bool closed = false;
            while (j < n) {
                if (text[j] == QLatin1Char('}')) {
                    if (j + 1 < n && text[j + 1] == QLatin1Char('}')) {
                        e.value += QLatin1Char('}');
                        j += 2;
                        continue;
                    }
                    closed = true;
                    ++j;
                    break;
                }
                e.value += text[j++];
            }
            // Looks for the ";" from behind the closing brace, as those inside the braces belong
            // to the value.
            const qsizetype next = closed ? text.indexOf(QLatin1Char(';'), j) : -1;
            e.end = next < 0 ? n : next;
            // Marks an entry whose braces don't cover the whole value: "{a}b" gives the value a
            // and is odd, as is a brace that is never closed. Blanks after the brace don't count.
            e.odd = !closed || !QStringView(text).mid(j, e.end - j).trimmed().isEmpty();
        } else {
            e.end = semi < 0 ? n : semi;
            e.value = text.mid(eq + 1, e.end - eq - 1);
        }
        out << e;
        i = e.end + 1;
    }
    return out;
}

// Compares whole keywords without regard to case. ParseConnect has trimmed the key already, so "
// pwd =x" is found too.
bool IsPasswordKeyword(const QString& key)
{
    return key.compare(QLatin1String("PWD"), Qt::CaseInsensitive) == 0
        || key.compare(QLatin1String("Password"), Qt::CaseInsensitive) == 0;
}

// Drops the password entries and copies the others verbatim from text, so their braces, blanks and
// order survive. pPassword may be null; it receives the last password if there are several and is
// left untouched if there is none.
QString ConnectWithoutPassword(const QString& text, QString* pPassword)
{
    const QList<ConnectEntry> entries = ParseConnect(text);
    QString out;
    bool any = false, first = true;
    for (const ConnectEntry& e : entries) {
        if (IsPasswordKeyword(e.key)) {
            any = true;
            if (pPassword)
                *pPassword = e.value;
            continue;
        }
        if (!first)
            out += QLatin1Char(';');
        out += text.mid(e.start, e.end - e.start);
        first = false;
    }
    // Without a password the text goes back exactly as it came, not rebuilt.
    if (!any)
        return text;
    // The loop puts ";" between entries only, so a closing one is restored here if the last entry
    // was kept: "PWD=p;DSN=x;" becomes "DSN=x;", while "DSN=x;PWD=p;" becomes "DSN=x".
    if (text.endsWith(QLatin1Char(';')) && !entries.isEmpty() && !IsPasswordKeyword(entries.last().key))
        out += QLatin1Char(';');
    return out;
}

// Quotes with the character the source reported in Open, doubling any that occurs inside the name:
// with a double quote, a"b becomes "a""b".
QString OdbcConnection::QuoteName(const QString& name) const
{
    if (m_sQuote.isEmpty())
        return name;
    // The bracket is the one opening mark here that closes with a different character, so "]" is
    // what gets doubled: a]b becomes [a]]b].
    if (m_sQuote == QLatin1String("["))
        return QLatin1Char('[') + QString(name).replace(QLatin1Char(']'), QLatin1String("]]")) + QLatin1Char(']');
    QString n = name;
    n.replace(m_sQuote, m_sQuote + m_sQuote);
    return m_sQuote + n + m_sQuote;
}

// The ODBC escape form, as in {d '2024-03-01'}, which the driver translates into the date syntax
// of its own database.
QString OdbcConnection::DateLiteral(const QDate& d) const
{
    return QStringLiteral("{d '") + d.toString(Qt::ISODate) + QStringLiteral("'}");
}

// Asks the catalogue for names of one type, with no limit on catalogue, schema or name. A name
// found in several schemas is listed once, since the schema is not returned.
QStringList OdbcConnection::tablesOfType(const QString& type)
{
    Handle st;
    st.type = SQL_HANDLE_STMT;
    Check(SQLAllocHandle(SQL_HANDLE_STMT, m_h->dbc.h, &st.h), SQL_HANDLE_DBC, m_h->dbc.h);
    Check(SQLTablesW(st.h, nullptr, 0, nullptr, 0, nullptr, 0, const_cast<SQLWCHAR*>(W(type)), SQL_NTS), SQL_HANDLE_STMT, st.h);
    QStringList names;
    SQLWCHAR buf[512];
    SQLLEN ind = 0;
    while (SQL_SUCCEEDED(SQLFetch(st.h))) {
        // Column 3 of the SQLTables result is the table's name. The test on ind passes over a Null
        // or empty one.
        if (SQL_SUCCEEDED(SQLGetData(st.h, 3, SQL_C_WCHAR, buf, sizeof(buf), &ind)) && ind > 0) {
            // ind counts bytes; of the 512 units in the buffer one goes to the terminator.
            const QString n = FromW(buf, std::min<qsizetype>(ind / 2, 511));
            if (!names.contains(n))
                names << n;
        }
    }
    return names;
}

QStringList OdbcConnection::TableNames() { return tablesOfType(QStringLiteral("TABLE")); }
// Views take the place of stored queries for an ODBC source.
QStringList OdbcConnection::QueryNames() { return tablesOfType(QStringLiteral("VIEW")); }

// Describes a table from the SQLColumns catalogue without running a query on it. The result
// columns are read in rising order (4, 5, 7, 9, 17), because a driver without SQL_GD_ANY_ORDER
// can't go back to an earlier one.
QList<Column> OdbcConnection::Columns(const QString& table)
{
    Handle st;
    st.type = SQL_HANDLE_STMT;
    Check(SQLAllocHandle(SQL_HANDLE_STMT, m_h->dbc.h, &st.h), SQL_HANDLE_DBC, m_h->dbc.h);
    Check(SQLColumnsW(st.h, nullptr, 0, nullptr, 0, const_cast<SQLWCHAR*>(W(table)), SQL_NTS, nullptr, 0), SQL_HANDLE_STMT,
          st.h);
    QList<Column> cols;
    SQLWCHAR name[512];
    SQLLEN ind = 0;
    while (SQL_SUCCEEDED(SQLFetch(st.h))) {
        Column c;
        if (SQL_SUCCEEDED(SQLGetData(st.h, 4, SQL_C_WCHAR, name, sizeof(name), &ind)) && ind > 0)
            c.name = FromW(name, std::min<qsizetype>(ind / 2, 511));
        SQLSMALLINT type = 0;
        SQLINTEGER size = 0, ordinal = 0;
        SQLGetData(st.h, 5, SQL_C_SSHORT, &type, 0, &ind);
        // Size is Null for types that have none. As 0 it makes TypeOfSqlType treat a text column
        // as long text.
        if (!SQL_SUCCEEDED(SQLGetData(st.h, 7, SQL_C_SLONG, &size, 0, &ind)) || ind == SQL_NULL_DATA)
            size = 0;
        SQLSMALLINT digits = 0;
        if (!SQL_SUCCEEDED(SQLGetData(st.h, 9, SQL_C_SSHORT, &digits, 0, &ind)) || ind == SQL_NULL_DATA)
            digits = 0;
        SQLGetData(st.h, 17, SQL_C_SLONG, &ordinal, 0, &ind);
        c.type = TypeOfSqlType(type, size);
        // A declared size is kept just for type 10; the others carry 0.
        c.size = c.type == 10 ? size : 0;
        c.scale = ScaleOfSqlType(type, digits);
        // ODBC counts positions from 1 and Column from 0. If the driver gives no position, the
        // number of columns read so far stands in.
        c.ordinalPosition = static_cast<int16_t>(ordinal > 0 ? ordinal - 1 : cols.size());
        c.sourceTable = table;
        cols << c;
    }
    // SQLColumns succeeds with no rows for a table that doesn't exist, so an empty list is what
    // shows it is missing.
    if (cols.isEmpty())
        jet::Raise(jet::err::kTableNotFound, table);
    return cols;
}

namespace {

// QDateTime in local time looks the zone up (a stat of /etc/localtime) each time it is made;
// a column of dates holds few distinct values, so each is made once a query.
class DateTimes {
public:
    QVariant Of(const SQL_TIMESTAMP_STRUCT& ts)
    {
        // The fraction of a second in ts is not carried over.
        const auto make = [&] { return QVariant(QDateTime(QDate(ts.year, ts.month, ts.day), QTime(ts.hour, ts.minute, ts.second))); };
        if (ts.month > 12 || ts.day > 31 || ts.hour > 23 || ts.minute > 59 || ts.second > 61)
            return make();
        const quint64 key = (quint64(quint16(ts.year)) << 32) | (quint64(ts.month) << 24) | (quint64(ts.day) << 16)
            | (quint64(ts.hour) << 12) | (quint64(ts.minute) << 6) | ts.second;
        auto it = m_made.constFind(key);
        if (it != m_made.constEnd())
            return *it;
        // Bounds the memory for a column of mostly distinct times: at 4096 entries the store
        // starts afresh. Values already handed out are copies and stay valid.
        if (m_made.size() >= 4096)
            m_made.clear();
        return *m_made.insert(key, make());
    }

private:
    QHash<quint64, QVariant> m_made;
};

// One value of the current row through SQLGetData, as the column's DAO type reads it; a long
// text or binary comes in pieces. wbuf is a reusable buffer.
QVariant GetCell(SQLHSTMT st, SQLUSMALLINT i, int16_t type, std::vector<char16_t>& wbuf, DateTimes& dates)
{
    // Receives the value's length in bytes, SQL_NULL_DATA for a Null, or SQL_NO_TOTAL when the
    // driver can't tell the length.
    SQLLEN ind = 0;
    switch (type) {
    case 1: {
        unsigned char b = 0;
        Check(SQLGetData(st, i, SQL_C_BIT, &b, 0, &ind), SQL_HANDLE_STMT, st);
        // True is -1, as in Basic, held in 16 bits; FromBuffer does the same.
        return ind == SQL_NULL_DATA ? QVariant() : QVariant::fromValue<int16_t>(b ? -1 : 0);
    }
    case 2:
    case 3:
    case 4: {
        SQLBIGINT x = 0;
        Check(SQLGetData(st, i, SQL_C_SBIGINT, &x, 0, &ind), SQL_HANDLE_STMT, st);
        if (ind == SQL_NULL_DATA)
            return {};
        // One column can thus give both qint32 and qint64, depending on the value. FromBuffer has
        // the same rule, so the two ways of reading agree.
        return x >= INT32_MIN && x <= INT32_MAX ? QVariant::fromValue<qint32>(static_cast<qint32>(x)) : QVariant::fromValue<qint64>(x);
    }
    case 5:
    case 6:
    case 7: {
        double x = 0;
        Check(SQLGetData(st, i, SQL_C_DOUBLE, &x, 0, &ind), SQL_HANDLE_STMT, st);
        return ind == SQL_NULL_DATA ? QVariant() : QVariant(x);
    }
    case 8: {
        SQL_TIMESTAMP_STRUCT ts{};
        Check(SQLGetData(st, i, SQL_C_TYPE_TIMESTAMP, &ts, sizeof(ts), &ind), SQL_HANDLE_STMT, st);
        return ind == SQL_NULL_DATA ? QVariant() : dates.Of(ts);
    }
    case 11: {
        QByteArray bytes;
        char chunk[8192];
        for (;;) {
            // Each call continues where the last one stopped and sets ind to the bytes that were
            // left before it. A value of 20000 bytes reports 20000, 11808 and 3616, and adds 8192,
            // 8192 and 3616; the last call returns SQL_SUCCESS, which ends the loop.
            const SQLRETURN r = SQLGetData(st, i, SQL_C_BINARY, chunk, sizeof(chunk), &ind);
            if (r == SQL_NO_DATA || ind == SQL_NULL_DATA)
                break;
            Check(r, SQL_HANDLE_STMT, st);
            const SQLLEN got = (ind == SQL_NO_TOTAL || ind > SQLLEN(sizeof(chunk))) ? SQLLEN(sizeof(chunk)) : ind;
            bytes.append(chunk, got);
            if (r == SQL_SUCCESS)
                break;
        }
        return ind == SQL_NULL_DATA ? QVariant() : QVariant(bytes);
    }
    default: {
        QString s;
        for (;;) {
            const SQLRETURN r = SQLGetData(st, i, SQL_C_WCHAR, wbuf.data(), static_cast<SQLLEN>(wbuf.size() * sizeof(char16_t)), &ind);
            if (r == SQL_NO_DATA || ind == SQL_NULL_DATA)
                break;
            Check(r, SQL_HANDLE_STMT, st);
            // The driver ends each piece with a zero, so a full buffer holds one character less
            // than its size. With 4096 units, a text of 5000 characters comes as 4095 and then
            // 905. wbuf must hold more than one unit, or the loop would get nowhere.
            const qsizetype room = static_cast<qsizetype>(wbuf.size()) - 1;
            const qsizetype got = (ind == SQL_NO_TOTAL || ind / 2 > room) ? room : ind / 2;
            s.append(QStringView(wbuf.data(), got));
            if (r == SQL_SUCCESS)
                break;
        }
        return ind == SQL_NULL_DATA ? QVariant() : QVariant(s);
    }
    }
}

// Reads every row with SQLFetch and one SQLGetData a value.
void ReadRowByRow(SQLHSTMT st, const QList<Column>& cols, std::vector<QVariant>& cells)
{
    // Shared by all text cells of the query, to save an allocation for each value.
    std::vector<char16_t> wbuf(4096);
    DateTimes dates;
    const auto n = static_cast<SQLUSMALLINT>(cols.size());
    for (;;) {
        const SQLRETURN rc = SQLFetch(st);
        // Tested before Check, which would let SQL_NO_DATA through.
        if (rc == SQL_NO_DATA)
            break;
        Check(rc, SQL_HANDLE_STMT, st);
        // Left to right, as drivers without SQL_GD_ANY_ORDER require. The cells lie row after row,
        // cols.size() to a row, in the layout ReadBound also produces.
        for (SQLUSMALLINT i = 1; i <= n; ++i)
            cells.push_back(GetCell(st, i, cols[i - 1].type, wbuf, dates));
    }
}

// Block fetches: the bound buffers of one block stay under kBlockBytes, a block holds at most
// kBlockRows rows. A text or binary column is bound at its declared size up to kFullSize
// characters or bytes; a longer, long or unsized one starts at kLongStart and grows to the
// longest value seen, up to kLongMost; a value longer than its buffer is read again whole.
constexpr SQLLEN kBlockBytes = 4 << 20;
constexpr SQLULEN kBlockRows = 1024;
constexpr SQLLEN kFullSize = 4000;
constexpr SQLLEN kLongStart = 256;
constexpr SQLLEN kLongMost = 8192;

// One column's bound buffers.
struct BoundColumn {
    int16_t type = 10;         // the DAO type
    // Must agree with type: FromBuffer branches on this one, GetCell on the DAO type, for the same
    // column.
    SQLSMALLINT cType = SQL_C_WCHAR;
    SQLLEN unit = 2;           // bytes a character (1 for binary, the whole value for fixed types)
    SQLLEN width = 0;          // bytes a row
    bool variable = false;     // text or binary
    bool unsized = false;      // long or of no useful declared size: values may outgrow any buffer
    // One slot of width bytes for each row of the block, so row r begins at r * width; ind runs
    // beside it with one indicator a row. The driver writes into both during SQLFetch.
    std::vector<char> data;
    std::vector<SQLLEN> ind;
    SQLLEN longest = 0;        // bytes of the longest value that did not fit in this block
};

// Chooses the C type and the bytes a row for one column. sqlType and size are the driver's own
// description, needed because Column no longer tells a long type from a merely wide one.
BoundColumn PlanColumn(const Column& c, SQLSMALLINT sqlType, SQLULEN size)
{
    BoundColumn b;
    b.type = c.type;
    switch (c.type) {
    case 1: b.cType = SQL_C_BIT; b.width = sizeof(unsigned char); break;
    case 2:
    case 3:
    case 4: b.cType = SQL_C_SBIGINT; b.width = sizeof(SQLBIGINT); break;
    case 5:
    case 6:
    case 7: b.cType = SQL_C_DOUBLE; b.width = sizeof(double); break;
    case 8: b.cType = SQL_C_TYPE_TIMESTAMP; b.width = sizeof(SQL_TIMESTAMP_STRUCT); break;
    default: {
        b.variable = true;
        const bool binary = c.type == 11;
        // 4000 characters are still bound in full; 4001, or a size of 0 for unknown, counts as
        // unsized and starts at 256.
        b.unsized = sqlType == SQL_LONGVARCHAR || sqlType == SQL_WLONGVARCHAR || sqlType == SQL_LONGVARBINARY || size == 0
            || size > SQLULEN(kFullSize);
        const SQLLEN chars = b.unsized ? kLongStart : static_cast<SQLLEN>(size);
        b.cType = binary ? SQL_C_BINARY : SQL_C_WCHAR;
        b.unit = binary ? 1 : 2;
        // Room for the terminator the driver writes after a text.
        b.width = (chars + (binary ? 0 : 1)) * b.unit;
        break;
    }
    }
    return b;
}

// Whether the value the indicator describes is whole in its buffer.
bool Fits(const BoundColumn& b, SQLLEN ind)
{
    // Fixed types can't outgrow their slot, and a Null has no bytes to cut.
    if (!b.variable || ind == SQL_NULL_DATA)
        return true;
    // SQL_NO_TOTAL is negative and so counts as not fitting. For text the terminator's 2 bytes are
    // held back: a column of 50 characters has width 102 and takes values up to 100 bytes.
    return ind >= 0 && ind <= b.width - (b.cType == SQL_C_WCHAR ? 2 : 0);
}

// A value that fits its buffer; ind is its indicator (Null or its bytes).
QVariant FromBuffer(const BoundColumn& b, size_t row, SQLLEN ind, DateTimes& dates)
{
    if (ind == SQL_NULL_DATA)
        return {};
    // The results below own their bytes, which they must, as the next SQLFetch overwrites the
    // block.
    const char* p = b.data.data() + row * static_cast<size_t>(b.width);
    switch (b.cType) {
    case SQL_C_BIT: return QVariant::fromValue<int16_t>(*reinterpret_cast<const unsigned char*>(p) ? -1 : 0);
    case SQL_C_SBIGINT: {
        SQLBIGINT x;
        // Copied out because the buffer is a plain char array; reading it through an SQLBIGINT
        // pointer would break the aliasing rules.
        memcpy(&x, p, sizeof(x));
        return x >= INT32_MIN && x <= INT32_MAX ? QVariant::fromValue<qint32>(static_cast<qint32>(x)) : QVariant::fromValue<qint64>(x);
    }
    case SQL_C_DOUBLE: {
        double x;
        memcpy(&x, p, sizeof(x));
        return x;
    }
    case SQL_C_TYPE_TIMESTAMP: {
        SQL_TIMESTAMP_STRUCT ts;
        memcpy(&ts, p, sizeof(ts));
        return dates.Of(ts);
    }
    case SQL_C_BINARY: return QByteArray(p, ind);
    default: return QString(reinterpret_cast<const QChar*>(p), ind / 2);
    }
}

// Reads every row in blocks with the columns bound once. False when a value longer than its
// buffer could not be read again on this driver, or the driver refused the binding: the
// statement must then be run again and read row by row (cells holds what was read so far).
bool ReadBound(SQLHSTMT st, const QList<Column>& cols, const QList<SQLSMALLINT>& sqlTypes, const QList<SQLULEN>& sizes,
               SQLUINTEGER getDataExtensions, std::vector<QVariant>& cells)
{
    const auto n = static_cast<SQLUSMALLINT>(cols.size());
    std::vector<BoundColumn> bound;
    bound.reserve(n);
    SQLLEN rowBytes = 0;
    bool anyLong = false;
    for (SQLUSMALLINT i = 0; i < n; ++i) {
        bound.push_back(PlanColumn(cols[i], sqlTypes[i], sizes[i]));
        // Each column also costs one indicator a row, so these count towards the block's limit.
        rowBytes += bound.back().width + SQLLEN(sizeof(SQLLEN));
        anyLong = anyLong || bound.back().unsized;
    }
    // A value longer than its buffer is read again with SQLGetData on its row: within a block
    // of several rows only where the driver allows that (SQL_GD_BLOCK); elsewhere a statement
    // with long columns is read a row at a time, still bound.
    const bool getBound = (getDataExtensions & SQL_GD_BOUND) != 0;
    const bool getInBlock = getBound && (getDataExtensions & SQL_GD_BLOCK) != 0;
    // Rows that fit the block, from 1 to 1024. With 8-byte indicators, ten text columns of 4000
    // characters take 80100 bytes a row, so 52 rows; a single one of 50 characters takes 110 and
    // is held to 1024.
    SQLULEN rows = std::clamp<SQLULEN>(SQLULEN(kBlockBytes / std::max<SQLLEN>(rowBytes, 1)), 1, kBlockRows);
    if (anyLong && !getInBlock)
        rows = 1;
    if (!SQL_SUCCEEDED(SQLSetStmtAttr(st, SQL_ATTR_ROW_BIND_TYPE, reinterpret_cast<SQLPOINTER>(SQL_BIND_BY_COLUMN), 0)))
        return false;
    // A driver without block fetches refuses this; the columns can still be bound, a row at a
    // time.
    if (rows > 1 && !SQL_SUCCEEDED(SQLSetStmtAttr(st, SQL_ATTR_ROW_ARRAY_SIZE, reinterpret_cast<SQLPOINTER>(rows), 0)))
        rows = 1;
    // The driver may have taken a smaller block.
    SQLULEN taken = 1;
    // ODBC lets a driver lower the value and report success with info. The buffers and the status
    // array are sized by rows, so the real figure has to be known before they are made.
    if (rows > 1 && SQL_SUCCEEDED(SQLGetStmtAttr(st, SQL_ATTR_ROW_ARRAY_SIZE, &taken, 0, nullptr)) && taken >= 1 && taken <= rows)
        rows = taken;
    else
        rows = 1;
    SQLULEN fetched = 0;
    std::vector<SQLUSMALLINT> status(rows, SQL_ROW_SUCCESS);
    // The statement lets go of the buffers below before they go.
    struct Unbind {
        // Declared after bound, fetched and status, so it is destroyed before them on every way
        // out, including a throw from Check or Fail. Otherwise the statement would keep pointers
        // to memory that is gone.
        SQLHSTMT st;
        ~Unbind()
        {
            SQLFreeStmt(st, SQL_UNBIND);
            SQLSetStmtAttr(st, SQL_ATTR_ROWS_FETCHED_PTR, nullptr, 0);
            SQLSetStmtAttr(st, SQL_ATTR_ROW_STATUS_PTR, nullptr, 0);
        }
    } unbind{st};
    if (!SQL_SUCCEEDED(SQLSetStmtAttr(st, SQL_ATTR_ROWS_FETCHED_PTR, &fetched, 0))
        || !SQL_SUCCEEDED(SQLSetStmtAttr(st, SQL_ATTR_ROW_STATUS_PTR, status.data(), 0)))
        return false;
    const auto bind = [&](SQLUSMALLINT i) {
        BoundColumn& b = bound[i];
        // The assignment can move the storage, so the column has to be bound again after it; that
        // is why growing a column goes through this lambda too.
        b.data.assign(rows * static_cast<size_t>(b.width), 0);
        b.ind.assign(rows, 0);
        // ODBC numbers result columns from 1; 0 is the bookmark column.
        return SQL_SUCCEEDED(SQLBindCol(st, static_cast<SQLUSMALLINT>(i + 1), b.cType, b.data.data(), b.width, b.ind.data()));
    };
    for (SQLUSMALLINT i = 0; i < n; ++i)
        if (!bind(i))
            return false;

    // Drivers that hold the whole result tell its rows: room for them at once (a count past
    // four million values is not trusted that far).
    SQLLEN told = 0;
    // The cap is on cells, not rows: ten columns reserve at most 419430 rows. A driver that
    // doesn't know reports -1, and the vector then grows as it fills.
    if (n > 0 && SQL_SUCCEEDED(SQLRowCount(st, &told)) && told > 0)
        cells.reserve(static_cast<size_t>(std::min<SQLLEN>(told, (SQLLEN(1) << 22) / n)) * n);
    std::vector<char16_t> wbuf(4096);
    DateTimes dates;
    constexpr SQLULEN kUntold = ~SQLULEN(0);
    for (;;) {
        // A value no real count reaches, so a driver that never writes the count can be noticed
        // after the fetch.
        fetched = kUntold;
        // Reset for each block, or marks left from a fuller block would count as rows of a shorter
        // one.
        std::fill(status.begin(), status.end(), SQLUSMALLINT(SQL_ROW_NOROW));
        const SQLRETURN rc = SQLFetch(st);
        // The normal end of the data; Check accepts this code, so it has to be caught first.
        if (rc == SQL_NO_DATA)
            break;
        Check(rc, SQL_HANDLE_STMT, st);
        if (fetched == kUntold) {
            // A driver that leaves the count alone: the rows it marked.
            fetched = static_cast<SQLULEN>(std::find(status.begin(), status.end(), SQLUSMALLINT(SQL_ROW_NOROW)) - status.begin());
            // With neither a count nor marks, the number of rows in a block can't be known, so
            // reading is left to the other way.
            if (fetched == 0 && rows > 1)
                return false;
            if (fetched == 0)
                fetched = 1;
        }
        SQLULEN positioned = 0;   // 1-based row SQLSetPos put the cursor on
        // The second bound keeps a count larger than the block from running past the buffers.
        for (SQLULEN r = 0; r < fetched && r < rows; ++r) {
            // One bad row fails the whole query, so no row goes missing unnoticed.
            if (status[r] == SQL_ROW_ERROR)
                Fail(SQL_HANDLE_STMT, st, 3146);
            if (status[r] == SQL_ROW_NOROW)
                continue;
            for (SQLUSMALLINT i = 0; i < n; ++i) {
                BoundColumn& b = bound[i];
                const SQLLEN ind = b.ind[r];
                if (Fits(b, ind)) {
                    cells.push_back(FromBuffer(b, r, ind, dates));
                    continue;
                }
                // Longer than the buffer: read again whole from the row.
                if (!getBound || (rows > 1 && !getInBlock))
                    return false;
                // SQLGetData reads the row the cursor is on, and after a block fetch that is the
                // first. positioned saves the call when several values of one row are too long.
                if (rows > 1 && positioned != r + 1) {
                    if (!SQL_SUCCEEDED(SQLSetPos(st, static_cast<SQLSETPOSIROW>(r + 1), SQL_POSITION, SQL_LOCK_NO_CHANGE)))
                        return false;
                    positioned = r + 1;
                }
                QVariant v;
                // A driver that promised this reading and then refuses it is no failed query:
                // Query runs the statement again, and an error that persists is thrown from there.
                try {
                    v = GetCell(st, static_cast<SQLUSMALLINT>(i + 1), b.type, wbuf, dates);
                } catch (const VbError&) {
                    return false;
                }
                // The driver must hand over the value from its start, as long as it said.
                const SQLLEN got = b.cType == SQL_C_BINARY ? SQLLEN(v.toByteArray().size()) : SQLLEN(v.toString().size()) * 2;
                // Some drivers go on after the part already put in the buffer. If ind says 3000
                // bytes and 512 were delivered, such a driver returns 2488, and the mismatch gives
                // up the block way instead of storing a cut value. With SQL_NO_TOTAL there is no
                // length to compare.
                if (v.isNull() || (ind != SQL_NO_TOTAL && got != ind))
                    return false;
                b.longest = std::max(b.longest, got);
                cells.push_back(std::move(v));
            }
        }
        // A column that had values longer than its buffer gets room for them in the next blocks,
        // as far as the block's bytes allow.
        for (SQLUSMALLINT i = 0; i < n; ++i) {
            BoundColumn& b = bound[i];
            if (b.longest == 0)
                continue;
            const SQLLEN term = b.cType == SQL_C_WCHAR ? 1 : 0;
            // Units this column may take if the block is to stay under its limit, after the other
            // columns and all indicators have had their share of the row.
            const SQLLEN room = (kBlockBytes / SQLLEN(rows) - (rowBytes - b.width)) / b.unit;
            // At least doubled, or as long as the longest value if that is more, then capped. A
            // lone text column of 257 units (514 bytes) with 1024 rows that met a value of 3000
            // bytes wants 1501 units; room is (4096 - 8) / 2 = 2044, so its width becomes 3002.
            const SQLLEN units = std::min({std::max(b.width / b.unit * 2, b.longest / b.unit + term), kLongMost + term, room});
            b.longest = 0;
            // A column never shrinks. One that has reached its cap stays as it is, and its longer
            // values go on being read again singly.
            if (units * b.unit <= b.width)
                continue;
            // Kept up to date at once, because the next column's room is worked out from it in
            // this same loop.
            rowBytes += units * b.unit - b.width;
            b.width = units * b.unit;
            if (!bind(i))
                return false;
        }
    }
    return true;
}

}

// Runs sql with params bound to its markers in order and returns the whole result in memory. The
// statement may be run twice, so it should be one that can be repeated.
Recordset OdbcConnection::Query(const QString& sql, const QVariantList& params)
{
    // Names in brackets are rewritten with the source's own quoting, unless that is the bracket
    // already.
    const QString text = m_sQuote == QLatin1String("[") ? sql : RequoteBrackets(sql, [this](const QString& n) { return QuoteName(n); });
    // The parameters' values, kept until the statement has run.
    struct Param {
        SQLSMALLINT cType = SQL_C_WCHAR;
        SQLBIGINT whole = 0;
        double number = 0;
        QString text;
        bool null = false;
        SQLLEN len = 0;
    };
    // Sized once and not grown afterwards: SQLBindParameter keeps the addresses of whole, number
    // and len, and the driver reads through them at execution.
    std::vector<Param> values(static_cast<size_t>(params.size()));
    for (int i = 0; i < params.size(); ++i) {
        const QVariant& v = params[i];
        Param& p = values[i];
        if (v.isNull() || !v.isValid())
            p.null = true;
        else if (v.typeId() == QMetaType::Int || v.typeId() == QMetaType::LongLong || v.typeId() == QMetaType::Short
                 || v.typeId() == QMetaType::UInt || v.typeId() == QMetaType::Bool) {
            // Whole numbers all travel as 64 bits. A bool goes as 1 or 0, unlike the -1 that a
            // true bit is read as.
            p.cType = SQL_C_SBIGINT;
            p.whole = v.toLongLong();
        } else if (v.typeId() == QMetaType::Double || v.typeId() == QMetaType::Float) {
            p.cType = SQL_C_DOUBLE;
            p.number = v.toDouble();
        } else
            p.text = v.typeId() == QMetaType::QDate ? v.toDate().toString(Qt::ISODate)
                : v.typeId() == QMetaType::QDateTime ? v.toDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"))
                                                     : v.toString();
    }
    // Runs the statement on a new handle: its parameters bound, its columns described.
    const auto execute = [&](Handle& st, QList<Column>& cols, QList<SQLSMALLINT>& sqlTypes, QList<SQLULEN>& sizes) {
        // Set before the allocation, so the handle can be freed by its owner if anything below
        // throws.
        st.type = SQL_HANDLE_STMT;
        Check(SQLAllocHandle(SQL_HANDLE_STMT, m_h->dbc.h, &st.h), SQL_HANDLE_DBC, m_h->dbc.h);
        for (size_t i = 0; i < values.size(); ++i) {
            Param& p = values[i];
            SQLRETURN rc;
            const auto n = static_cast<SQLUSMALLINT>(i + 1);
            if (p.null) {
                // A Null has no type of its own, so it is sent as a text of nominal size 1 without
                // a buffer; the indicator alone carries the Null.
                p.len = SQL_NULL_DATA;
                rc = SQLBindParameter(st.h, n, SQL_PARAM_INPUT, SQL_C_WCHAR, SQL_WVARCHAR, 1, 0, nullptr, 0, &p.len);
            } else if (p.cType == SQL_C_SBIGINT) {
                p.len = 0;
                rc = SQLBindParameter(st.h, n, SQL_PARAM_INPUT, SQL_C_SBIGINT, SQL_BIGINT, 0, 0, &p.whole, 0, &p.len);
            } else if (p.cType == SQL_C_DOUBLE) {
                p.len = 0;
                rc = SQLBindParameter(st.h, n, SQL_PARAM_INPUT, SQL_C_DOUBLE, SQL_DOUBLE, 0, 0, &p.number, 0, &p.len);
            } else {
                // The length is in bytes, two for each UTF-16 unit. The size given is at least 1,
                // because drivers may refuse a column size of 0, which an empty text would
                // otherwise have.
                p.len = static_cast<SQLLEN>(p.text.size() * 2);
                rc = SQLBindParameter(st.h, n, SQL_PARAM_INPUT, SQL_C_WCHAR, SQL_WVARCHAR, std::max<SQLULEN>(1, p.text.size()), 0,
                                      const_cast<SQLWCHAR*>(W(p.text)), p.len, &p.len);
            }
            Check(rc, SQL_HANDLE_STMT, st.h);
        }
        Check(SQLExecDirectW(st.h, const_cast<SQLWCHAR*>(W(text)), SQL_NTS), SQL_HANDLE_STMT, st.h);
        SQLSMALLINT n = 0;
        Check(SQLNumResultCols(st.h, &n), SQL_HANDLE_STMT, st.h);
        // A second run fills the same lists, so the first run's columns must go.
        cols.clear();
        sqlTypes.clear();
        sizes.clear();
        for (SQLUSMALLINT i = 1; i <= n; ++i) {
            SQLWCHAR name[512] = {};
            SQLSMALLINT len = 0, type = 0, digits = 0, nullable = 0;
            SQLULEN size = 0;
            Check(SQLDescribeColW(st.h, i, name, 511, &len, &type, &size, &digits, &nullable), SQL_HANDLE_STMT, st.h);
            Column c;
            c.name = FromW(name, std::min<qsizetype>(len, 511));
            // The size is limited before the cast: a declared 4294967346 would otherwise be cut to
            // 50 and pass for a short text of type 10.
            c.type = TypeOfSqlType(type, static_cast<int32_t>(std::min<SQLULEN>(size, INT32_MAX)));
            c.size = c.type == 10 ? static_cast<int32_t>(size) : 0;
            c.scale = ScaleOfSqlType(type, digits);
            c.ordinalPosition = static_cast<int16_t>(i - 1);
            cols << c;
            // The raw type and the full size go along beside the Column, since PlanColumn decides
            // from them whether a value can outgrow its buffer.
            sqlTypes << type;
            sizes << size;
        }
    };
    QList<Column> cols;
    QList<SQLSMALLINT> sqlTypes;
    QList<SQLULEN> sizes;
    std::vector<QVariant> cells;
    {
        // Confined to this block so that the first statement is freed before the second starts;
        // some drivers allow just one open result on a connection.
        Handle st;
        execute(st, cols, sqlTypes, sizes);
        if (ReadBound(st.h, cols, sqlTypes, sizes, m_h->getDataExtensions, cells))
            return Recordset(cols, std::move(cells));
    }
    // The driver could not hand over a value longer than its buffer in a block: run again and
    // read row by row.
    cells.clear();
    // Begins again from the first row, with the rows of the abandoned attempt dropped so that none
    // appears twice. The parameters' values are still in place and are bound anew.
    Handle st;
    execute(st, cols, sqlTypes, sizes);
    ReadRowByRow(st.h, cols, cells);
    return Recordset(cols, std::move(cells));
}

}
