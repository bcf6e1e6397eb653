#include "platform/source/OdbcSource.h"

#include "platform/jet/JetError.h"

#include <QDateTime>
#include <QRegularExpression>
#include <sql.h>
#include <sqlext.h>
#include <sqlucode.h>

namespace source {

namespace {

static_assert(sizeof(SQLWCHAR) == sizeof(char16_t), "unixODBC's wide characters are UTF-16");

const SQLWCHAR* W(const QString& s) { return reinterpret_cast<const SQLWCHAR*>(s.utf16()); }
QString FromW(const SQLWCHAR* s, qsizetype n = -1)
{
    return n < 0 ? QString::fromUtf16(reinterpret_cast<const char16_t*>(s))
                 : QString::fromUtf16(reinterpret_cast<const char16_t*>(s), n);
}

// Owns one ODBC handle.
struct Handle {
    SQLSMALLINT type = 0;
    SQLHANDLE h = SQL_NULL_HANDLE;
    Handle() = default;
    Handle(const Handle&) = delete;
    Handle& operator=(const Handle&) = delete;
    ~Handle()
    {
        if (h != SQL_NULL_HANDLE)
            SQLFreeHandle(type, h);
    }
};

struct Diag {
    QString state;
    QString text;
};

Diag Diagnose(SQLSMALLINT type, SQLHANDLE h)
{
    Diag d;
    SQLWCHAR state[6] = {};
    SQLINTEGER native = 0;
    SQLWCHAR msg[1024] = {};
    SQLSMALLINT len = 0;
    for (SQLSMALLINT i = 1; SQLGetDiagRecW(type, h, i, state, &native, msg, 1023, &len) == SQL_SUCCESS; ++i) {
        if (i == 1)
            d.state = FromW(state, 5);
        if (!d.text.isEmpty())
            d.text += QLatin1Char(' ');
        d.text += FromW(msg, std::min<qsizetype>(len, 1023)).trimmed();
    }
    return d;
}

[[noreturn]] void Fail(SQLSMALLINT type, SQLHANDLE h, int32_t number)
{
    const Diag d = Diagnose(type, h);
    if (d.state == QLatin1String("28000") || d.state == QLatin1String("28P01"))
        number = jet::err::kNotValidPassword;
    throw VbError(number, QStringLiteral("ODBC--call failed. [") + d.state + QStringLiteral("] ") + d.text,
                  QStringLiteral("ODBC"));
}

void Check(SQLRETURN rc, SQLSMALLINT type, SQLHANDLE h, int32_t number = 3146)
{
    if (rc != SQL_SUCCESS && rc != SQL_SUCCESS_WITH_INFO && rc != SQL_NO_DATA)
        Fail(type, h, number);
}

}

struct OdbcConnection::Handles {
    Handle env;
    Handle dbc;
    bool connected = false;
    ~Handles()
    {
        if (connected)
            SQLDisconnect(dbc.h);
    }
};

int16_t TypeOfSqlType(int sqlType, int32_t size)
{
    switch (sqlType) {
    case SQL_BIT: return 1;
    case SQL_TINYINT: return 2;
    case SQL_SMALLINT: return 3;
    case SQL_INTEGER:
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
    case SQL_WVARCHAR: return size > 255 || size <= 0 ? 12 : 10;
    default: return 10;
    }
}

QList<OdbcDataSourceName> OdbcDataSources()
{
    QList<OdbcDataSourceName> out;
    Handle env;
    env.type = SQL_HANDLE_ENV;
    if (!SQL_SUCCEEDED(SQLAllocHandle(SQL_HANDLE_ENV, SQL_NULL_HANDLE, &env.h)))
        return out;
    SQLSetEnvAttr(env.h, SQL_ATTR_ODBC_VERSION, reinterpret_cast<SQLPOINTER>(SQL_OV_ODBC3), 0);
    for (const SQLUSMALLINT first : {SQLUSMALLINT(SQL_FETCH_FIRST_USER), SQLUSMALLINT(SQL_FETCH_FIRST_SYSTEM)}) {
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

std::unique_ptr<OdbcConnection> OdbcConnection::Open(const QString& connectIn, const QString& password)
{
    QString connect = connectIn.trimmed();
    if (connect.startsWith(QLatin1String("ODBC;"), Qt::CaseInsensitive))
        connect = connect.mid(5);
    std::unique_ptr<OdbcConnection> c(new OdbcConnection);
    c->m_h = std::make_unique<Handles>();
    Handles& h = *c->m_h;
    h.env.type = SQL_HANDLE_ENV;
    if (!SQL_SUCCEEDED(SQLAllocHandle(SQL_HANDLE_ENV, SQL_NULL_HANDLE, &h.env.h)))
        throw VbError(3146, QStringLiteral("ODBC--call failed. (no environment)"), QStringLiteral("ODBC"));
    SQLSetEnvAttr(h.env.h, SQL_ATTR_ODBC_VERSION, reinterpret_cast<SQLPOINTER>(SQL_OV_ODBC3), 0);
    h.dbc.type = SQL_HANDLE_DBC;
    Check(SQLAllocHandle(SQL_HANDLE_DBC, h.env.h, &h.dbc.h), SQL_HANDLE_ENV, h.env.h);
    SQLSetConnectAttrW(h.dbc.h, SQL_ATTR_LOGIN_TIMEOUT, reinterpret_cast<SQLPOINTER>(15), 0);
    SQLSetConnectAttrW(h.dbc.h, SQL_ATTR_ACCESS_MODE, reinterpret_cast<SQLPOINTER>(SQL_MODE_READ_ONLY), 0);
    QString full = connect;
    if (!password.isEmpty()) {
        if (!full.isEmpty() && !full.endsWith(QLatin1Char(';')))
            full += QLatin1Char(';');
        // Braces keep a ";" in the password from ending the entry.
        QString p = password;
        p.replace(QLatin1Char('}'), QLatin1String("}}"));
        full += QStringLiteral("PWD={") + p + QLatin1Char('}');
    }
    SQLWCHAR out[2048] = {};
    SQLSMALLINT outLen = 0;
    const SQLRETURN rc = SQLDriverConnectW(h.dbc.h, nullptr, const_cast<SQLWCHAR*>(W(full)), SQL_NTS, out, 2047, &outLen,
                                           SQL_DRIVER_NOPROMPT);
    if (!SQL_SUCCEEDED(rc))
        Fail(SQL_HANDLE_DBC, h.dbc.h, 3151);
    h.connected = true;
    const QString completed = ConnectWithoutPassword(FromW(out, std::min<qsizetype>(outLen, 2047)));
    c->m_sConnect = completed.isEmpty() ? connect : completed;
    SQLWCHAR buf[64] = {};
    SQLSMALLINT len = 0;
    if (SQL_SUCCEEDED(SQLGetInfoW(h.dbc.h, SQL_IDENTIFIER_QUOTE_CHAR, buf, sizeof(buf), &len)))
        c->m_sQuote = FromW(buf, len / 2).trimmed();
    if (SQL_SUCCEEDED(SQLGetInfoW(h.dbc.h, SQL_DBMS_NAME, buf, sizeof(buf), &len)))
        c->m_sDriver = FromW(buf, len / 2);
    return c;
}

OdbcConnection::~OdbcConnection() = default;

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
        if (eq < 0 || (semi >= 0 && semi < eq)) {
            // A word without a value ("ODBC").
            e.end = semi < 0 ? n : semi;
            e.key = text.mid(i, e.end - i).trimmed();
            out << e;
            i = e.end + 1;
            continue;
        }
        e.key = text.mid(i, eq - i).trimmed();
        qsizetype v = eq + 1;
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
            const qsizetype next = closed ? text.indexOf(QLatin1Char(';'), j) : -1;
            e.end = next < 0 ? n : next;
        } else {
            e.end = semi < 0 ? n : semi;
            e.value = text.mid(eq + 1, e.end - eq - 1);
        }
        out << e;
        i = e.end + 1;
    }
    return out;
}

bool IsPasswordKeyword(const QString& key)
{
    return key.compare(QLatin1String("PWD"), Qt::CaseInsensitive) == 0
        || key.compare(QLatin1String("Password"), Qt::CaseInsensitive) == 0;
}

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
    if (!any)
        return text;
    if (text.endsWith(QLatin1Char(';')) && !entries.isEmpty() && !IsPasswordKeyword(entries.last().key))
        out += QLatin1Char(';');
    return out;
}

QString OdbcConnection::QuoteName(const QString& name) const
{
    if (m_sQuote.isEmpty())
        return name;
    if (m_sQuote == QLatin1String("["))
        return QLatin1Char('[') + QString(name).replace(QLatin1Char(']'), QLatin1String("]]")) + QLatin1Char(']');
    QString n = name;
    n.replace(m_sQuote, m_sQuote + m_sQuote);
    return m_sQuote + n + m_sQuote;
}

QString OdbcConnection::DateLiteral(const QDate& d) const
{
    return QStringLiteral("{d '") + d.toString(Qt::ISODate) + QStringLiteral("'}");
}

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
        if (SQL_SUCCEEDED(SQLGetData(st.h, 3, SQL_C_WCHAR, buf, sizeof(buf), &ind)) && ind > 0) {
            const QString n = FromW(buf, std::min<qsizetype>(ind / 2, 511));
            if (!names.contains(n))
                names << n;
        }
    }
    return names;
}

QStringList OdbcConnection::TableNames() { return tablesOfType(QStringLiteral("TABLE")); }
QStringList OdbcConnection::QueryNames() { return tablesOfType(QStringLiteral("VIEW")); }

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
        if (!SQL_SUCCEEDED(SQLGetData(st.h, 7, SQL_C_SLONG, &size, 0, &ind)) || ind == SQL_NULL_DATA)
            size = 0;
        SQLGetData(st.h, 17, SQL_C_SLONG, &ordinal, 0, &ind);
        c.type = TypeOfSqlType(type, size);
        c.size = c.type == 10 ? size : 0;
        c.ordinalPosition = static_cast<int16_t>(ordinal > 0 ? ordinal - 1 : cols.size());
        c.sourceTable = table;
        cols << c;
    }
    if (cols.isEmpty())
        jet::Raise(jet::err::kTableNotFound, table);
    return cols;
}

Recordset OdbcConnection::Query(const QString& sql, const QVariantList& params)
{
    const QString text = m_sQuote == QLatin1String("[") ? sql : RequoteBrackets(sql, [this](const QString& n) { return QuoteName(n); });
    Handle st;
    st.type = SQL_HANDLE_STMT;
    Check(SQLAllocHandle(SQL_HANDLE_STMT, m_h->dbc.h, &st.h), SQL_HANDLE_DBC, m_h->dbc.h);
    // Bound values live until the statement has run.
    std::vector<QString> texts;
    std::vector<SQLBIGINT> ints;
    std::vector<double> doubles;
    std::vector<SQLLEN> lens(static_cast<size_t>(params.size()));
    texts.reserve(static_cast<size_t>(params.size()));
    ints.reserve(static_cast<size_t>(params.size()));
    doubles.reserve(static_cast<size_t>(params.size()));
    for (int i = 0; i < params.size(); ++i) {
        const QVariant& v = params[i];
        SQLRETURN rc;
        const auto n = static_cast<SQLUSMALLINT>(i + 1);
        if (v.isNull() || !v.isValid()) {
            lens[i] = SQL_NULL_DATA;
            rc = SQLBindParameter(st.h, n, SQL_PARAM_INPUT, SQL_C_WCHAR, SQL_WVARCHAR, 1, 0, nullptr, 0, &lens[i]);
        } else if (v.typeId() == QMetaType::Int || v.typeId() == QMetaType::LongLong || v.typeId() == QMetaType::Short
                   || v.typeId() == QMetaType::UInt || v.typeId() == QMetaType::Bool) {
            ints.push_back(v.toLongLong());
            lens[i] = 0;
            rc = SQLBindParameter(st.h, n, SQL_PARAM_INPUT, SQL_C_SBIGINT, SQL_BIGINT, 0, 0, &ints.back(), 0, &lens[i]);
        } else if (v.typeId() == QMetaType::Double || v.typeId() == QMetaType::Float) {
            doubles.push_back(v.toDouble());
            lens[i] = 0;
            rc = SQLBindParameter(st.h, n, SQL_PARAM_INPUT, SQL_C_DOUBLE, SQL_DOUBLE, 0, 0, &doubles.back(), 0, &lens[i]);
        } else {
            texts.push_back(v.typeId() == QMetaType::QDate ? v.toDate().toString(Qt::ISODate)
                                : v.typeId() == QMetaType::QDateTime ? v.toDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"))
                                                                     : v.toString());
            const QString& t = texts.back();
            lens[i] = static_cast<SQLLEN>(t.size() * 2);
            rc = SQLBindParameter(st.h, n, SQL_PARAM_INPUT, SQL_C_WCHAR, SQL_WVARCHAR, std::max<SQLULEN>(1, t.size()), 0,
                                  const_cast<SQLWCHAR*>(W(t)), lens[i], &lens[i]);
        }
        Check(rc, SQL_HANDLE_STMT, st.h);
    }
    Check(SQLExecDirectW(st.h, const_cast<SQLWCHAR*>(W(text)), SQL_NTS), SQL_HANDLE_STMT, st.h);
    SQLSMALLINT n = 0;
    Check(SQLNumResultCols(st.h, &n), SQL_HANDLE_STMT, st.h);
    QList<Column> cols;
    QList<SQLSMALLINT> sqlTypes;
    for (SQLUSMALLINT i = 1; i <= n; ++i) {
        SQLWCHAR name[512] = {};
        SQLSMALLINT len = 0, type = 0, digits = 0, nullable = 0;
        SQLULEN size = 0;
        Check(SQLDescribeColW(st.h, i, name, 511, &len, &type, &size, &digits, &nullable), SQL_HANDLE_STMT, st.h);
        Column c;
        c.name = FromW(name, std::min<qsizetype>(len, 511));
        c.type = TypeOfSqlType(type, static_cast<int32_t>(std::min<SQLULEN>(size, INT32_MAX)));
        c.size = c.type == 10 ? static_cast<int32_t>(size) : 0;
        c.ordinalPosition = static_cast<int16_t>(i - 1);
        cols << c;
        sqlTypes << type;
    }
    std::vector<QVariant> cells;
    std::vector<char16_t> wbuf(4096);
    for (;;) {
        const SQLRETURN rc = SQLFetch(st.h);
        if (rc == SQL_NO_DATA)
            break;
        Check(rc, SQL_HANDLE_STMT, st.h);
        for (SQLUSMALLINT i = 1; i <= n; ++i) {
            SQLLEN ind = 0;
            QVariant v;
            switch (cols[i - 1].type) {
            case 1: {
                unsigned char b = 0;
                Check(SQLGetData(st.h, i, SQL_C_BIT, &b, 0, &ind), SQL_HANDLE_STMT, st.h);
                if (ind != SQL_NULL_DATA)
                    v = QVariant::fromValue<int16_t>(b ? -1 : 0);
                break;
            }
            case 2:
            case 3:
            case 4: {
                SQLBIGINT x = 0;
                Check(SQLGetData(st.h, i, SQL_C_SBIGINT, &x, 0, &ind), SQL_HANDLE_STMT, st.h);
                if (ind != SQL_NULL_DATA)
                    v = x >= INT32_MIN && x <= INT32_MAX ? QVariant::fromValue<qint32>(static_cast<qint32>(x))
                                                         : QVariant::fromValue<qint64>(x);
                break;
            }
            case 5:
            case 6:
            case 7: {
                double x = 0;
                Check(SQLGetData(st.h, i, SQL_C_DOUBLE, &x, 0, &ind), SQL_HANDLE_STMT, st.h);
                if (ind != SQL_NULL_DATA)
                    v = x;
                break;
            }
            case 8: {
                SQL_TIMESTAMP_STRUCT ts{};
                Check(SQLGetData(st.h, i, SQL_C_TYPE_TIMESTAMP, &ts, sizeof(ts), &ind), SQL_HANDLE_STMT, st.h);
                if (ind != SQL_NULL_DATA)
                    v = QDateTime(QDate(ts.year, ts.month, ts.day), QTime(ts.hour, ts.minute, ts.second));
                break;
            }
            case 11: {
                QByteArray bytes;
                char chunk[8192];
                for (;;) {
                    const SQLRETURN r = SQLGetData(st.h, i, SQL_C_BINARY, chunk, sizeof(chunk), &ind);
                    if (r == SQL_NO_DATA || ind == SQL_NULL_DATA)
                        break;
                    Check(r, SQL_HANDLE_STMT, st.h);
                    const SQLLEN got = (ind == SQL_NO_TOTAL || ind > SQLLEN(sizeof(chunk))) ? SQLLEN(sizeof(chunk)) : ind;
                    bytes.append(chunk, got);
                    if (r == SQL_SUCCESS)
                        break;
                }
                if (ind != SQL_NULL_DATA)
                    v = bytes;
                break;
            }
            default: {
                QString s;
                for (;;) {
                    const SQLRETURN r = SQLGetData(st.h, i, SQL_C_WCHAR, wbuf.data(),
                                                   static_cast<SQLLEN>(wbuf.size() * sizeof(char16_t)), &ind);
                    if (r == SQL_NO_DATA || ind == SQL_NULL_DATA)
                        break;
                    Check(r, SQL_HANDLE_STMT, st.h);
                    const qsizetype room = static_cast<qsizetype>(wbuf.size()) - 1;
                    const qsizetype got = (ind == SQL_NO_TOTAL || ind / 2 > room) ? room : ind / 2;
                    s.append(QStringView(wbuf.data(), got));
                    if (r == SQL_SUCCESS)
                        break;
                }
                if (ind != SQL_NULL_DATA)
                    v = s;
                break;
            }
            }
            cells.push_back(std::move(v));
        }
    }
    return Recordset(cols, std::move(cells));
}

}
