// SQLite handle helpers, the catalogue of field definitions and the
// conversion of values between the program's types and storage.

#include "platform/jet/Database.h"
#include "platform/jet/JetError.h"
#include "platform/jet/JetInternal.h"

#include <QDateTime>
#include <QLocale>
#include <QRegularExpression>

#include <cmath>
#include <limits>
#include <unistd.h>

namespace jet {

// Inner quotes are doubled before the outer ones are added, otherwise the outer ones would be
// doubled too. A"B becomes "A""B".
QString QuoteName(const QString& name)
{
    QString quoted = name;
    quoted.replace(QLatin1Char('"'), QLatin1String("\"\""));
    return QLatin1Char('"') + quoted + QLatin1Char('"');
}

namespace detail {

// Setting -1 afterwards makes a second call, or the destructor after a call, do nothing. Closing
// the same number twice could close a descriptor that was opened in between.
void Fd::reset()
{
    if (m_fd >= 0)
        ::close(m_fd);
    m_fd = -1;
}

// The cache holds raw pointers that nothing else frees. The destructor body runs before the
// members are destroyed, so the statements are finalized while the database handle still exists;
// sqlite3_close_v2 would otherwise keep the connection alive for them.
Connection::~Connection()
{
    ClearCache();
}

// Pointers handed out by Cached dangle after this call. The table definitions go as well, so the
// next LoadTableDef reads the schema again, which is what a change of schema needs.
void Connection::ClearCache()
{
    for (sqlite3_stmt* s : std::as_const(cache))
        sqlite3_finalize(s);
    cache.clear();
    defs.clear();
}

void Connection::CheckOpen() const
{
    if (!db)
        Raise(err::kObjectInvalid);
}

// The caller owns the returned statement. SQLite compiles only the first statement of the text,
// and text with no SQL in it, such as a lone comment, yields a null statement without an error.
Stmt Prepare(Connection& c, const QString& sql, const QString& what)
{
    c.CheckOpen();
    sqlite3_stmt* s = nullptr;
    const QByteArray text = sql.toUtf8();
    const int rc = sqlite3_prepare_v2(c.h(), text.constData(), int(text.size()), &s, nullptr);
    if (rc != SQLITE_OK) {
        // A failed prepare leaves the pointer null, so this does nothing and the connection's
        // error is still there for RaiseSqlite to read.
        sqlite3_finalize(s);
        RaiseSqlite(c.h(), rc, what.isEmpty() ? sql : what);
    }
    return Stmt(s);
}

// The connection keeps ownership, so the caller must not finalize the result. The key is the exact
// text, and asking for the same text again resets the statement, so two loops cannot step through
// one text at the same time.
sqlite3_stmt* Cached(Connection& c, const QString& sql)
{
    auto it = c.cache.find(sql);
    if (it != c.cache.end()) {
        sqlite3_reset(*it);
        // A reset keeps the bound values. Clearing them makes a parameter the caller leaves out
        // Null instead of the value of the previous use.
        sqlite3_clear_bindings(*it);
        return *it;
    }
    Stmt s = Prepare(c, sql);
    sqlite3_stmt* raw = s.release();
    c.cache.insert(sql, raw);
    return raw;
}

// The text may hold several statements separated by semicolons; SQLite runs them in order and
// stops at the first that fails. What ran before the failure stays unless a transaction is rolled
// back.
void Exec(Connection& c, const QString& sql)
{
    c.CheckOpen();
    char* msg = nullptr;
    const int rc = sqlite3_exec(c.h(), sql.toUtf8().constData(), nullptr, nullptr, &msg);
    // SQLite allocates this copy of the message and the caller must free it. RaiseSqlite reads the
    // text from the connection, so the copy can go before the throw.
    sqlite3_free(msg);
    if (rc != SQLITE_OK)
        RaiseSqlite(c.h(), rc, sql);
}

void Bind(sqlite3_stmt* s, int index, const QVariant& value)
{
    if (value.isNull()) {
        sqlite3_bind_null(s, index);
        return;
    }
    switch (value.typeId()) {
    case QMetaType::Bool:
        // True is stored as -1, as in VB, so a parameter compares equal to what ToStorage writes
        // for a Boolean field.
        sqlite3_bind_int64(s, index, value.toBool() ? -1 : 0);
        break;
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::LongLong:
    case QMetaType::Long:
    case QMetaType::Char:
    case QMetaType::SChar:
    case QMetaType::UChar:
        sqlite3_bind_int64(s, index, value.toLongLong());
        break;
    case QMetaType::ULongLong:
    case QMetaType::ULong:
        sqlite3_bind_int64(s, index, static_cast<sqlite3_int64>(value.toULongLong()));
        break;
    case QMetaType::Double:
    case QMetaType::Float:
        sqlite3_bind_double(s, index, value.toDouble());
        break;
    case QMetaType::QByteArray: {
        const QByteArray bytes = value.toByteArray();
        // The byte array ends with this block, while SQLite reads the value when the statement is
        // stepped. SQLITE_TRANSIENT makes SQLite take its own copy.
        sqlite3_bind_blob64(s, index, bytes.constData(), sqlite3_uint64(bytes.size()), SQLITE_TRANSIENT);
        break;
    }
    case QMetaType::QDateTime:
        sqlite3_bind_text(s, index, value.toDateTime().toString(Qt::ISODate).toUtf8().constData(), -1, SQLITE_TRANSIENT);
        break;
    case QMetaType::QDate:
        sqlite3_bind_text(s, index, value.toDate().toString(Qt::ISODate).toUtf8().constData(), -1, SQLITE_TRANSIENT);
        break;
    default: {
        const QByteArray text = value.toString().toUtf8();
        // The length is passed explicitly, so text with a NUL character inside is bound whole.
        sqlite3_bind_text64(s, index, text.constData(), sqlite3_uint64(text.size()), SQLITE_TRANSIENT, SQLITE_UTF8);
        break;
    }
    }
}

// Every result other than a row or the end throws, SQLITE_BUSY included, and nothing is retried
// here. The statement is not reset on an error; that is left to the caller's ResetGuard or Stmt.
bool Step(Connection& c, sqlite3_stmt* s, const QString& what)
{
    const int rc = sqlite3_step(s);
    if (rc == SQLITE_ROW)
        return true;
    if (rc == SQLITE_DONE)
        return false;
    // The extended code and message belong to the connection; reset keeps them.
    RaiseSqlite(c.h(), rc, what);
}

// Names beginning with "sqlite_" are reserved by SQLite for its internal tables, so they count as
// system tables too.
bool IsSystemTable(const QString& name)
{
    return name.compare(QLatin1String(kCatalogTable), Qt::CaseInsensitive) == 0
        || name.compare(QLatin1String(kPasswordTable), Qt::CaseInsensitive) == 0
        || name.startsWith(QLatin1String("sqlite_"), Qt::CaseInsensitive);
}

// The type carries no length, so a Text field's size is not visible in the declaration. Dates are
// ISO text, which sorts in order of time. NOCASE folds only the ASCII letters: "A" equals "a", but
// "É" and "é" stay different.
QString SqlType(const FieldDef& f)
{
    switch (f.type) {
    case DataType::Boolean:
    case DataType::Byte:
    case DataType::Integer:
    case DataType::Long:
        return QStringLiteral("INTEGER");
    case DataType::Currency:
    case DataType::Single:
    case DataType::Double:
        return QStringLiteral("REAL");
    case DataType::Date:
    case DataType::Text:
    case DataType::Memo:
        return QStringLiteral("TEXT COLLATE NOCASE");
    case DataType::LongBinary:
        return QStringLiteral("BLOB");
    }
    return QStringLiteral("BLOB");
}

namespace {

// The field a declared SQLite column stands for (tables made outside the layer).
FieldDef FromDeclared(const QString& name, const QString& declared)
{
    // The tests run from narrow to wide, because they look for parts of words. "TINYINT" and
    // "SMALLINT" both contain "INT" and have to be caught before the test for Long; "FLOAT4"
    // likewise has to come before "FLOA".
    FieldDef f;
    f.name = name;
    // Nothing is known about a rule against empty text here, so it is allowed.
    f.allowZeroLength = true;
    const QString d = declared.toUpper();
    static const QRegularExpression sizeRx(QStringLiteral("\\(\\s*(\\d+)"));
    if (d.contains(QLatin1String("BOOL")) || d == QLatin1String("BIT") || d.contains(QLatin1String("YESNO"))) {
        f.type = DataType::Boolean;
    } else if (d.contains(QLatin1String("TINYINT")) || d == QLatin1String("BYTE")) {
        f.type = DataType::Byte;
    } else if (d.contains(QLatin1String("SMALLINT")) || d == QLatin1String("SHORT")) {
        f.type = DataType::Integer;
    } else if (d.contains(QLatin1String("INT")) || d.contains(QLatin1String("COUNTER"))) {
        f.type = DataType::Long;
    } else if (d.contains(QLatin1String("MONEY")) || d.contains(QLatin1String("CURRENCY"))) {
        f.type = DataType::Currency;
    } else if (d == QLatin1String("FLOAT4") || d.startsWith(QLatin1String("SINGLE"))) {
        f.type = DataType::Single;
    } else if (d.contains(QLatin1String("REAL")) || d.contains(QLatin1String("FLOA")) || d.contains(QLatin1String("DOUB"))
               || d.contains(QLatin1String("NUMERIC")) || d.contains(QLatin1String("DECIMAL"))) {
        f.type = DataType::Double;
    } else if (d.contains(QLatin1String("DATE")) || d.contains(QLatin1String("TIME"))) {
        f.type = DataType::Date;
    } else if (d.contains(QLatin1String("BLOB")) || d.contains(QLatin1String("BINARY")) || d.contains(QLatin1String("IMAGE"))) {
        f.type = DataType::LongBinary;
    } else if (d.contains(QLatin1String("MEMO")) || d.contains(QLatin1String("CLOB"))) {
        f.type = DataType::Memo;
    } else if (d.isEmpty()) {
        // A column declared without a type, or an expression in a view, can hold text of any
        // length, so it gets the type without a size.
        f.type = DataType::Memo;
    } else {
        f.type = DataType::Text;
        const auto m = sizeRx.match(d);
        // The first number in brackets is the size: "VARCHAR(50)" gives 50. Larger numbers are cut
        // to kMaxTextSize, and "VARCHAR" alone gets the default size.
        f.size = m.hasMatch() ? std::min(m.captured(1).toInt(), kMaxTextSize) : kDefaultTextSize;
        f.attributes = dbVariableField;
    }
    // Text was marked variable above, Memo and LongBinary get neither mark, and the remaining
    // types have a fixed width.
    if (f.type != DataType::Text && f.type != DataType::Memo && f.type != DataType::LongBinary)
        f.attributes = dbFixedField;
    return f;
}

}

// Three reads build the definition: sqlite_master gives the name as created, table_info gives the
// columns in order, and the catalogue replaces what was guessed from the declared types. The
// result is remembered until ClearCache runs, so that must follow a change of schema. A missing
// table is not remembered and is found once it has been created.
std::optional<TableInfo> LoadTableDef(Connection& c, const QString& table)
{
    const QString key = table.toLower();
    if (auto it = c.defs.constFind(key); it != c.defs.constEnd())
        return *it;

    // The table's real name and existence.
    TableInfo info;
    TableDef& def = info.def;
    {
        sqlite3_stmt* q = Cached(c, QStringLiteral("SELECT name, type FROM sqlite_master WHERE type IN ('table','view') AND name = ? COLLATE NOCASE"));
        // The statement stops on its first row, and a statement left there keeps a read
        // transaction open. The block ends before the next query, so the reset happens at once.
        ResetGuard reset{q};
        Bind(q, 1, table);
        if (!Step(c, q, table))
            return std::nullopt;
        def.name = QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(q, 0)));
        info.isView = qstrcmp(reinterpret_cast<const char*>(sqlite3_column_text(q, 1)), "view") == 0;
    }
    def.attributes = IsSystemTable(def.name) ? dbSystemObject : 0;

    // Columns as SQLite has them, in order.
    Stmt cols = Prepare(c, QStringLiteral("SELECT name, type, \"notnull\" FROM pragma_table_info(?)"), table);
    Bind(cols.get(), 1, def.name);
    while (Step(c, cols.get(), table)) {
        const QString name = QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(cols.get(), 0)));
        const QString declared = QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(cols.get(), 1)));
        FieldDef f = FromDeclared(name, declared);
        f.required = sqlite3_column_int(cols.get(), 2) != 0;
        // The position counts from 0 and equals the field's index in the list. The catalogue below
        // does not change it.
        f.ordinalPosition = int16_t(def.fields.size());
        def.fields.append(f);
        // This list runs parallel to def.fields: both grow together, and index i means the same
        // field in each.
        info.catalogued.append(false);
    }

    // What the layer recorded when it created them.
    if (c.hasCatalog) {
        // A file without the catalogue table would make this prepare fail with 3078, hence the
        // test of hasCatalog around it.
        sqlite3_stmt* cat = Cached(c, QStringLiteral("SELECT FieldName, Type, Size, Attributes, AllowZeroLength, Required FROM \"%1\" WHERE TableName = ? COLLATE NOCASE").arg(QLatin1String(kCatalogTable)));
        ResetGuard reset{cat};
        Bind(cat, 1, def.name);
        while (Step(c, cat, table)) {
            const QString name = QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(cat, 0)));
            // The query has no ORDER BY, so rows are matched to columns by name and not by
            // position. A row whose column no longer exists matches nothing and is ignored.
            for (int i = 0; i < def.fields.size(); ++i) {
                FieldDef& f = def.fields[i];
                if (f.name.compare(name, Qt::CaseInsensitive) != 0)
                    continue;
                info.catalogued[i] = true;
                const int type = sqlite3_column_int(cat, 1);
                // An unknown type number keeps the type derived from the declaration; the size and
                // flags of the row are still taken.
                if (IsValidType(int16_t(type)))
                    f.type = static_cast<DataType>(type);
                f.size = sqlite3_column_int(cat, 2);
                f.attributes = sqlite3_column_int(cat, 3);
                f.allowZeroLength = sqlite3_column_int(cat, 4) != 0;
                f.required = sqlite3_column_int(cat, 5) != 0;
            }
        }
    }
    c.defs.insert(key, info);
    return info;
}

// --- values ----------------------------------------------------------------

namespace {

// This function and Overflow never return, which lets the conversion functions below end a branch
// with a call instead of a return value.
[[noreturn]] void Conversion()
{
    Raise(err::kConversion, {}, QStringLiteral("DAO.Field"));
}

[[noreturn]] void Overflow()
{
    Raise(err::kNumericOverflow, {}, QStringLiteral("DAO.Field"));
}

// Bool is left out on purpose of the numeric types: QVariant would turn true into 1, while
// ToNumber has to give -1.
bool IsNumeric(const QVariant& v)
{
    switch (v.typeId()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Long:
    case QMetaType::ULong:
    case QMetaType::Char:
    case QMetaType::SChar:
    case QMetaType::UChar:
    case QMetaType::Double:
    case QMetaType::Float:
        return true;
    default:
        return false;
    }
}

// A value as a number, the way VB converts it for a numeric field.
double ToNumber(const QVariant& v)
{
    if (v.typeId() == QMetaType::Bool)
        return v.toBool() ? -1.0 : 0.0;
    if (IsNumeric(v))
        return v.toDouble();
    if (v.typeId() == QMetaType::QString || v.typeId() == QMetaType::QByteArray) {
        const QString s = v.toString().trimmed();
        if (s.compare(QLatin1String("True"), Qt::CaseInsensitive) == 0)
            return -1.0;
        if (s.compare(QLatin1String("False"), Qt::CaseInsensitive) == 0)
            return 0.0;
        bool ok = false;
        // The C locale is tried first, so "1.5" means the same under every user locale. Only text
        // it cannot read is tried by the user's own rules. Empty text fails both and gives 3421.
        double d = QLocale::c().toDouble(s, &ok);
        if (!ok)
            d = QLocale().toDouble(s, &ok);
        if (!ok)
            Conversion();
        return d;
    }
    Conversion();
}

qlonglong ToWhole(const QVariant& v, qlonglong lo, qlonglong hi)
{
    // Signed integers are compared directly, since a double cannot hold every 64-bit value
    // exactly.
    if (v.typeId() == QMetaType::LongLong || v.typeId() == QMetaType::Int || v.typeId() == QMetaType::Short
        || v.typeId() == QMetaType::Long) {
        const qlonglong n = v.toLongLong();
        if (n < lo || n > hi)
            Overflow();
        return n;
    }
    const double d = ToNumber(v);
    // NaN is neither below `lo` nor above `hi`, so without this test it would pass the range check
    // and reach the cast.
    if (!std::isfinite(d))
        Overflow();
    // VB rounds half to even when a fraction goes into a whole-number field.
    const double r = std::nearbyint(d);
    // The range is checked after rounding. For a Byte, 254.5 rounds to 254 and is accepted, while
    // 255.5 rounds to 256 and overflows.
    if (r < double(lo) || r > double(hi))
        Overflow();
    return qlonglong(r);
}

QString DateText(const QDateTime& dt)
{
    if (!dt.isValid())
        Conversion();
    // Milliseconds are written only when there are some: "2024-03-05T14:07:09", or
    // "2024-03-05T14:07:09.250". The shorter text is a prefix of the longer one and sorts before
    // it, so text order stays time order. No time zone is written.
    return dt.time().msec() ? dt.toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss.zzz"))
                            : dt.toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss"));
}

// Text that fits no format gives an invalid date instead of an exception, because the callers
// differ: ToStorage raises 3421, while FromStorage and FromColumn return the stored text.
QDateTime ParseDate(const QString& text)
{
    QDateTime dt = QDateTime::fromString(text, Qt::ISODateWithMs);
    if (!dt.isValid())
        dt = QDateTime::fromString(text, Qt::ISODate);
    if (!dt.isValid())
        dt = QDateTime::fromString(text, QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    if (!dt.isValid()) {
        const QDate d = QDate::fromString(text, Qt::ISODate);
        if (d.isValid())
            dt = d.startOfDay();
    }
    return dt;
}

QString TextOf(const QVariant& v)
{
    if (v.typeId() == QMetaType::Bool)
        return v.toBool() ? QStringLiteral("True") : QStringLiteral("False");
    if (v.typeId() == QMetaType::QByteArray)
        return QString::fromUtf8(v.toByteArray());
    if (v.typeId() == QMetaType::QDateTime)
        return DateText(v.toDateTime());
    if (v.typeId() == QMetaType::Float)
        return QString::number(double(v.toFloat()), 'g', 7);
    if (!v.canConvert<QString>())
        Conversion();
    return v.toString();
}

}

QVariant ToStorage(const FieldMeta& f, const QString& table, const QVariant& value)
{
    // Null is passed on for every type, without a look at the field's Required flag.
    if (value.isNull() || !value.isValid())
        return {};
    // A field from outside the layer gets no range, size or zero-length check. Only booleans,
    // dates with a time and floats are changed, to the forms used for the layer's own fields.
    if (!f.catalogued) {
        if (value.typeId() == QMetaType::Bool)
            return qlonglong(value.toBool() ? -1 : 0);
        if (value.typeId() == QMetaType::QDateTime)
            return DateText(value.toDateTime());
        if (value.typeId() == QMetaType::Float)
            return double(value.toFloat());
        return value;
    }
    switch (f.def.type) {
    case DataType::Boolean:
        // Every nonzero number becomes -1, so 5, "True" and true are all stored alike.
        return qlonglong(ToNumber(value) != 0.0 ? -1 : 0);
    case DataType::Byte:
        return ToWhole(value, 0, 255);
    case DataType::Integer:
        return ToWhole(value, std::numeric_limits<int16_t>::min(), std::numeric_limits<int16_t>::max());
    case DataType::Long:
        return ToWhole(value, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max());
    case DataType::Currency: {
        const double d = ToNumber(value);
        if (!std::isfinite(d) || std::fabs(d) > 922337203685477.5807)
            Overflow();
        // The amount is rounded to four decimals: 1.23456 becomes 12345.6, then 12346, and is
        // stored as 1.2346.
        return std::nearbyint(d * 10000.0) / 10000.0;
    }
    case DataType::Single: {
        const double d = ToNumber(value);
        if (!std::isfinite(d) || std::fabs(d) > double(std::numeric_limits<float>::max()))
            Overflow();
        // Going through float drops the digits a Single cannot hold, so the stored value equals
        // what is read back later. The range test has to come first, because casting a larger
        // double to float is undefined.
        return double(float(d));
    }
    case DataType::Double: {
        const double d = ToNumber(value);
        if (!std::isfinite(d))
            Overflow();
        return d;
    }
    case DataType::Date: {
        if (value.typeId() == QMetaType::QDateTime)
            return DateText(value.toDateTime());
        if (value.typeId() == QMetaType::QDate)
            return DateText(value.toDate().startOfDay());
        if (value.typeId() == QMetaType::QString) {
            // Text is parsed and written again, so that all dates in a column share one form:
            // "2024-03-05 14:07:09" is stored as "2024-03-05T14:07:09". A number is refused with
            // 3421 and not read as a count of days.
            const QDateTime dt = ParseDate(value.toString().trimmed());
            if (!dt.isValid())
                Conversion();
            return DateText(dt);
        }
        Conversion();
    }
    case DataType::Text:
    case DataType::Memo: {
        const QString text = TextOf(value);
        if (f.catalogued) {
            // The length is counted in UTF-16 units, so a character outside the basic plane, such
            // as an emoji, counts as two. Memo has no limit.
            if (f.def.type == DataType::Text && text.size() > f.def.EffectiveSize())
                Raise(err::kFieldTooSmall, {}, QStringLiteral("DAO.Field"));
            if (text.isEmpty() && !f.def.allowZeroLength)
                Raise(err::kZeroLength, table + QLatin1Char('.') + f.def.name, QStringLiteral("DAO.Field"));
        }
        return text;
    }
    case DataType::LongBinary:
        if (value.typeId() == QMetaType::QByteArray)
            return value.toByteArray();
        if (value.typeId() == QMetaType::QString)
            return value.toString().toUtf8();
        Conversion();
    }
    return value;
}

namespace {
// A stored value that its field's type cannot hold: an error of the engine naming the field,
// never a wrapped or zeroed value.
[[noreturn]] void BadStoredValue(const FieldMeta& f, int32_t number, const QVariant& v)
{
    // Binary content is replaced by a fixed word and long text is cut after 40 characters, which
    // keeps the message readable.
    QString shown = v.typeId() == QMetaType::QByteArray ? QStringLiteral("(binary)") : v.toString();
    if (shown.size() > 40)
        shown = shown.left(40) + QStringLiteral("...");
    // This throws directly because Raise has no place for the added sentence. Both values go in
    // through one arg() call, so a "%2" within the stored text is left alone.
    throw VbError(number,
                  Description(number, {}) +
                      QStringLiteral(" The stored value \"%1\" of field '%2' does not fit its type.").arg(shown, f.def.name),
                  QStringLiteral("DAO.Field"));
}

// A catalogued number field's stored value (an integer, a real, or a text or blob its column
// could not turn into a number) in the field's type.
QVariant StoredNumber(const FieldMeta& f, const QVariant& v)
{
    // `whole` tells which variable holds the exact value: `n` when it is true, `d` otherwise. `d`
    // is filled in both cases, but may be rounded for a large integer.
    bool whole = false, ok = true;
    qlonglong n = 0;
    double d = 0.0;
    switch (v.typeId()) {
    case QMetaType::LongLong:
    case QMetaType::Int:
    case QMetaType::Short:
    case QMetaType::Long:
        n = v.toLongLong();
        d = double(n);
        whole = true;
        break;
    case QMetaType::Double:
    case QMetaType::Float:
        d = v.toDouble();
        break;
    case QMetaType::QString: {
        const QString t = v.toString().trimmed();
        // The integer reading comes first so that long digit strings stay exact. The second try
        // follows C rules only, so a stored "1,5" or "True" is an error here, although ToNumber
        // may accept such text on the way in.
        n = t.toLongLong(&ok);
        whole = ok;
        if (ok)
            d = double(n);
        else
            d = t.toDouble(&ok);
        if (!ok)
            BadStoredValue(f, err::kConversion, v);
        break;
    }
    default:
        BadStoredValue(f, err::kConversion, v);
    }
    // Boolean is settled before the range checks, since any nonzero number counts as True.
    if (f.def.type == DataType::Boolean)
        return QVariant::fromValue(int16_t((whole ? n != 0 : d != 0.0) ? -1 : 0));
    // Fractions are rounded first, 2.5 to 2 and 3.5 to 4, and checked as doubles before the cast,
    // which is undefined for values that do not fit. Integers skip that step and meet only the
    // second check.
    auto wholeIn = [&](qlonglong lo, qlonglong hi) {
        if (!whole) {
            // VB rounds half to even when a fraction goes into a whole-number field.
            const double r = std::nearbyint(d);
            if (!std::isfinite(r) || r < double(lo) || r > double(hi))
                BadStoredValue(f, err::kNumericOverflow, v);
            n = qlonglong(r);
        }
        if (n < lo || n > hi)
            BadStoredValue(f, err::kNumericOverflow, v);
        return n;
    };
    switch (f.def.type) {
    case DataType::Byte:
        // A Byte is handed back in an int16_t; a stored 300 raises 3349 instead of wrapping to 44.
        return QVariant::fromValue(int16_t(wholeIn(0, 255)));
    case DataType::Integer:
        return QVariant::fromValue(
            int16_t(wholeIn(std::numeric_limits<int16_t>::min(), std::numeric_limits<int16_t>::max())));
    case DataType::Long:
        return QVariant::fromValue(
            int32_t(wholeIn(std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max())));
    case DataType::Single:
        if (!std::isfinite(d) || std::fabs(d) > double(std::numeric_limits<float>::max()))
            BadStoredValue(f, err::kNumericOverflow, v);
        return QVariant::fromValue(float(d));
    // Both types are returned as double; a Currency value is not rounded again on reading.
    default:   // Double, Currency
        if (!std::isfinite(d))
            BadStoredValue(f, err::kNumericOverflow, v);
        return d;
    }
}

// A type listed here is sent to StoredNumber, where one without its own case is returned as a
// double. The two switches have to be changed together.
bool IsNumberType(DataType t)
{
    switch (t) {
    case DataType::Boolean:
    case DataType::Byte:
    case DataType::Integer:
    case DataType::Long:
    case DataType::Currency:
    case DataType::Single:
    case DataType::Double:
        return true;
    default:
        return false;
    }
}
}

// This does for a value held in memory what FromColumn does for a column of a row. A change to one
// conversion usually belongs in the other too, or a field could read differently before and after
// its row is loaded again.
QVariant FromStorage(const FieldMeta& f, const QVariant& v)
{
    if (v.isNull() || !v.isValid())
        return {};
    if (!f.catalogued) {
        if (v.typeId() == QMetaType::LongLong) {
            const qlonglong n = v.toLongLong();
            // Small integers are narrowed to the width of a Long: 5 comes back as int32_t, while
            // 3000000000 does not fit and stays 64 bits wide.
            if (n >= std::numeric_limits<int32_t>::min() && n <= std::numeric_limits<int32_t>::max())
                return QVariant::fromValue(int32_t(n));
        }
        return v;
    }
    if (IsNumberType(f.def.type))
        return StoredNumber(f, v);
    switch (f.def.type) {
    case DataType::Date: {
        const QDateTime dt = ParseDate(v.toString());
        // A text that is no date is returned as it stands, so old or foreign content stays
        // readable.
        return dt.isValid() ? QVariant(dt) : v;
    }
    case DataType::Text:
    case DataType::Memo:
        return v.typeId() == QMetaType::QByteArray ? QString::fromUtf8(v.toByteArray()) : v.toString();
    case DataType::LongBinary:
        return v.toByteArray();
    default:   // the numbers, above
        break;
    }
    return v;
}

QVariant FromColumn(const FieldMeta& f, sqlite3_stmt* s, int column)
{
    // The storage class is asked for before any value is read, because reading a column as another
    // type may convert it and make a later answer undefined.
    const int storage = sqlite3_column_type(s, column);
    if (storage == SQLITE_NULL)
        return {};
    auto text = [&] {
        // The text is fetched before its length, since the fetch may convert the value and the
        // byte count then refers to the UTF-8 form. SQLite's pointer lasts only until the
        // statement moves on, so the text is copied into the QString.
        const char* p = reinterpret_cast<const char*>(sqlite3_column_text(s, column));
        return QString::fromUtf8(p, sqlite3_column_bytes(s, column));
    };
    if (!f.catalogued) {
        switch (storage) {
        case SQLITE_INTEGER: {
            const sqlite3_int64 n = sqlite3_column_int64(s, column);
            if (n >= std::numeric_limits<int32_t>::min() && n <= std::numeric_limits<int32_t>::max())
                return QVariant::fromValue(int32_t(n));
            return QVariant::fromValue(qlonglong(n));
        }
        case SQLITE_FLOAT:
            return sqlite3_column_double(s, column);
        case SQLITE_BLOB:
            // SQLite returns a null pointer for a blob of length zero; with size 0 this gives an
            // empty array.
            return QByteArray(static_cast<const char*>(sqlite3_column_blob(s, column)), sqlite3_column_bytes(s, column));
        default:
            return text();
        }
    }
    if (IsNumberType(f.def.type)) {
        switch (storage) {
        case SQLITE_INTEGER:
            return StoredNumber(f, qlonglong(sqlite3_column_int64(s, column)));
        case SQLITE_FLOAT:
            return StoredNumber(f, sqlite3_column_double(s, column));
        case SQLITE_BLOB:
            // The content is of no use, because a blob in a number field is an error. The empty
            // array only carries the type, and StoredNumber raises 3421 with "(binary)" as the
            // value shown.
            return StoredNumber(f, QByteArray());
        default:
            return StoredNumber(f, text());
        }
    }
    switch (f.def.type) {
    case DataType::Date: {
        const QString t = text();
        const QDateTime dt = ParseDate(t);
        return dt.isValid() ? QVariant(dt) : QVariant(t);
    }
    case DataType::Text:
    case DataType::Memo:
        return text();
    case DataType::LongBinary:
        return QByteArray(static_cast<const char*>(sqlite3_column_blob(s, column)), sqlite3_column_bytes(s, column));
    default:   // the numbers, above
        break;
    }
    return {};
}

}
}
