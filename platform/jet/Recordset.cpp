/*
 * Opens tables and queries as record sets over SQLite and lets callers walk, read and change them
 * in the DAO manner. OpenRecordset works out the columns and whether each row can be traced to a
 * rowid; Load reads the rows on first use. With rowids only the ids are held and ValueAt fetches
 * one row at a time, otherwise all values stay in memory. Recordset and its Field objects share
 * one RecordsetData with the position, deletion marks and edit buffer. A new or changed record
 * needs AddNew or Edit, then field writes, then Update; moving away drops unfinished changes.
 */
#include "platform/jet/Recordset.h"

#include "platform/jet/Database.h"
#include "platform/jet/JetError.h"
#include "platform/jet/JetInternal.h"

#include <QRegularExpression>

namespace jet {

using detail::Bind;
using detail::Cached;
using detail::Connection;
using detail::FieldMeta;
using detail::Prepare;
using detail::RecordsetData;
using detail::ResetGuard;
using detail::Step;
using detail::Stmt;

namespace {

const QString kRs = QStringLiteral("DAO.Recordset");
const QString kFld = QStringLiteral("DAO.Field");

// Anything that does not start with one of these words is taken as a table name. The word boundary
// keeps a table called SelectedItems a table; one called Values has to be passed as [Values].
bool IsStatement(const QString& source)
{
    static const QRegularExpression rx(QStringLiteral("^\\s*(SELECT|WITH|VALUES)\\b"),
                                       QRegularExpression::CaseInsensitiveOption);
    return rx.match(source).hasMatch();
}

// "SELECT [DISTINCT] TOP n ..." becomes "SELECT [DISTINCT] ... LIMIT n".
QString TranslateTop(const QString& sql)
{
    // "TOP 10 PERCENT" passes through unchanged, because LIMIT takes a row count and not a share.
    static const QRegularExpression rx(QStringLiteral("^\\s*SELECT\\s+(DISTINCTROW\\s+|DISTINCT\\s+)?TOP\\s+(\\d+)\\s+(?!PERCENT\\b)"),
                                       QRegularExpression::CaseInsensitiveOption);
    const auto m = rx.match(sql);
    if (!m.hasMatch())
        return sql;
    QString rest = sql.mid(m.capturedEnd()).trimmed();
    // LIMIT has to come before the end of the statement: "SELECT DISTINCT TOP 5 City FROM T;"
    // becomes "SELECT DISTINCT City FROM T LIMIT 5".
    while (rest.endsWith(QLatin1Char(';')))
        rest.chop(1);
    const QString distinct = m.captured(1).isEmpty() ? QString() : QStringLiteral("DISTINCT ");
    return QStringLiteral("SELECT ") + distinct + rest + QStringLiteral(" LIMIT ") + m.captured(2);
}

QString Utf8(const char* p)
{
    // SQLite returns null for the table and origin name of an expression column; that becomes an
    // empty string, which the callers test for.
    return p ? QString::fromUtf8(p) : QString();
}

}

// --- RecordsetData -------------------------------------------------------------

void RecordsetData::CheckOpen() const
{
    // The set can outlast the open database, so the handle is tested as well as the connection
    // object.
    if (!conn || !conn->db)
        Raise(err::kObjectInvalid, {}, kRs);
}

void RecordsetData::Load()
{
    if (loaded)
        return;
    CheckOpen();
    Connection& c = *conn;
    // Sets over rowids load only the rowids; their values are read per row.
    const QString sql = !hasRowid ? selectSql
        : tableSource           ? QStringLiteral("SELECT rowid FROM %1 ORDER BY rowid").arg(QuoteName(table))
                                 : QStringLiteral("SELECT \"jet_rowid\" FROM (%1)").arg(selectSql);
    Stmt s = Prepare(c, sql, name);
    // Placeholders without a matching entry in params are bound to null, and surplus entries are
    // ignored: with three placeholders and two values the third is null.
    const int count = sqlite3_bind_parameter_count(s.get());
    for (int i = 1; i <= count; ++i)
        Bind(s.get(), i, i - 1 < params.size() ? params.at(i - 1) : QVariant());
    const int n = int(fields.size());
    // Columns with neither a catalogue entry nor a source column are expressions, whose type has
    // to be learned from the data.
    std::vector<int> untyped;
    for (int i = 0; i < n; ++i) {
        if (!fields[i].catalogued && fields[i].sourceField.isEmpty())
            untyped.push_back(i);
    }
    while (Step(c, s.get(), name)) {
        if (hasRowid) {
            AppendRow(sqlite3_column_int64(s.get(), 0));
            continue;
        }
        const int32_t row = AppendRow(0);
        for (int i = 0; i < n; ++i)
            Cell(row, i) = detail::FromColumn(fields[i], s.get(), i);
        // An expression's type is that of its first value.
        for (auto it = untyped.begin(); it != untyped.end();) {
            const int storage = sqlite3_column_type(s.get(), *it);
            // A null says nothing about the type, so the column stays on the list for the next
            // row. If all its values are null it keeps the type it had.
            if (storage == SQLITE_NULL) {
                ++it;
                continue;
            }
            FieldDef& def = fields[*it].def;
            def.type = storage == SQLITE_INTEGER ? DataType::Long
                : storage == SQLITE_FLOAT        ? DataType::Double
                : storage == SQLITE_BLOB         ? DataType::LongBinary
                                                 : DataType::Text;
            it = untyped.erase(it);
        }
    }
    loaded = true;
    live = int32_t(rows.size());
    // The first row is current straight after loading, without MoveFirst. In an empty set 0 equals
    // the row count, so the position is already past the end.
    pos = 0;
}

// Returns a value of a loaded row. For rowid sets the reference points into the one-row cache, so
// it holds only until another row is fetched; the callers check the position first.
const QVariant& RecordsetData::ValueAt(int32_t row, int field)
{
    if (!hasRowid)
        return Cell(row, field);
    if (fetched != row) {
        Connection& c = *conn;
        // Prepared once per set. The columns are listed in the order of fields, so result column i
        // belongs to fields[i].
        if (!fetch) {
            QStringList cols;
            for (const FieldMeta& f : fields)
                cols.append(QuoteName(f.sourceField));
            fetch = Prepare(c, QStringLiteral("SELECT %1 FROM %2 WHERE rowid = ?").arg(cols.join(QStringLiteral(", ")), QuoteName(table)), name);
        }
        // SQLite refuses to bind to a statement that is still in the middle of a run, so the reset
        // comes before the bind.
        sqlite3_reset(fetch.get());
        sqlite3_bind_int64(fetch.get(), 1, rows[size_t(row)].rowid);
        ResetGuard reset{fetch.get()};
        // The cache is marked empty before the query, so a failure halfway cannot leave a mixed
        // row that passes for a valid one.
        fetched = -1;
        if (!Step(c, fetch.get(), name)) {
            // Deleted since the set was opened.
            rows[size_t(row)].deleted = true;
            // Keeps the live count equal to the rows not marked deleted, which Eof, Bof and
            // RecordCount depend on.
            --live;
            Raise(err::kRecordDeleted, {}, kRs);
        }
        const int n = int(fields.size());
        current.resize(size_t(n));
        for (int i = 0; i < n; ++i)
            current[size_t(i)] = detail::FromColumn(fields[i], fetch.get(), i);
        fetched = row;
    }
    return current[size_t(field)];
}

int32_t RecordsetData::AppendRow(sqlite3_int64 rowid)
{
    const size_t row = rows.size();
    // Values are kept in blocks of kBlockRows rows, and a new one is added when the row number
    // reaches a multiple of that. Existing blocks stay where they are, so growth moves no values.
    // Rowid sets need none.
    if (!hasRowid && row % kBlockRows == 0)
        blocks.push_back(std::make_unique<QVariant[]>(kBlockRows * size_t(fields.size())));
    rows.push_back({rowid, false});
    return int32_t(row);
}

// The gate for work on the current record: it loads the set if needed and raises when the position
// is before the first row, past the last or on a deleted row.
const RecordsetData::Row& RecordsetData::Current()
{
    CheckOpen();
    Load();
    if (pos < 0 || pos >= int32_t(rows.size()))
        Raise(err::kNoCurrentRecord, {}, kRs);
    if (rows[size_t(pos)].deleted)
        Raise(err::kRecordDeleted, {}, kRs);
    if (hasRowid && fields.size() > 0)
        ValueAt(pos, 0);
    return rows[size_t(pos)];
}

QString RecordsetData::FieldLabel(int i) const
{
    const FieldMeta& f = fields[i];
    return (f.sourceTable.isEmpty() ? table : f.sourceTable) + QLatin1Char('.') + f.def.name;
}

// --- opening ---------------------------------------------------------------------

Recordset Database::OpenRecordset(const QString& source, RecordsetType type, int32_t options, const QVariantList& params)
{
    Q_UNUSED(options);  // pass-through has no meaning for SQLite
    Connection& c = conn();
    auto d = std::make_unique<RecordsetData>();
    d->conn = m_conn;
    d->name = source;
    d->params = params;

    if (!IsStatement(source)) {
        QString name = source.trimmed();
        // Brackets are removed and a doubled closing one is halved, so "[a]]b]" names the table
        // a]b.
        if (name.size() > 2 && name.startsWith(QLatin1Char('[')) && name.endsWith(QLatin1Char(']')))
            name = name.mid(1, name.size() - 2).replace(QLatin1String("]]"), QLatin1String("]"));
        const auto info = detail::LoadTableDef(c, name);
        if (!info)
            Raise(err::kTableNotFound, source);
        if (type == RecordsetType::Default)
            type = RecordsetType::Table;
        d->table = info->def.name;
        d->tableSource = true;
        // A view has no rowid to find its rows by, so its values are loaded in full and it cannot
        // be updated.
        d->hasRowid = !info->isView;
        QStringList columns;
        for (int i = 0; i < info->def.fields.size(); ++i) {
            FieldMeta m;
            m.def = info->def.fields[i];
            m.sourceTable = info->def.name;
            m.sourceField = m.def.name;
            m.catalogued = info->catalogued[i];
            d->fields.append(m);
            columns.append(QuoteName(m.def.name));
        }
        d->selectSql = QStringLiteral("SELECT %1%2 FROM %3%4")
                           .arg(d->hasRowid ? QStringLiteral("rowid, ") : QString(), columns.join(QStringLiteral(", ")),
                                QuoteName(info->def.name), d->hasRowid ? QStringLiteral(" ORDER BY rowid") : QString());
        // Changes are addressed by rowid, so a set without one is read only, as are snapshots,
        // forward-only sets, read-only connections and the system tables.
        d->updatable = d->hasRowid && type != RecordsetType::Snapshot && type != RecordsetType::ForwardOnly
            && !c.readOnly && !detail::IsSystemTable(info->def.name);
    } else {
        if (type == RecordsetType::Table)
            Raise(err::kInvalidOperation, {}, kRs);
        if (type == RecordsetType::Default)
            type = RecordsetType::Dynaset;
        const QString sql = TranslateTop(source.trimmed());
        // Prepared only to describe the result columns; it is released without being stepped, and
        // Load runs the query later.
        Stmt s = Prepare(c, sql, source);
        const int n = sqlite3_column_count(s.get());
        // A statement such as WITH ... DELETE passes the first-word test but yields no columns, so
        // it is refused here.
        if (n == 0)
            Raise(err::kInvalidOperation, {}, kRs);
        QString origin;
        bool single = true;
        for (int i = 0; i < n; ++i) {
            FieldMeta m;
            m.def.name = Utf8(sqlite3_column_name(s.get(), i));
            m.def.allowZeroLength = true;
            m.def.ordinalPosition = int16_t(i);
            // These calls look through aliases to the real table and column. They exist only in
            // SQLite builds with column metadata enabled.
            const QString table = Utf8(sqlite3_column_table_name(s.get(), i));
            const QString column = Utf8(sqlite3_column_origin_name(s.get(), i));
            const QString schema = Utf8(sqlite3_column_database_name(s.get(), i));
            if (!table.isEmpty() && !column.isEmpty()) {
                m.sourceTable = table;
                m.sourceField = column;
                if (const auto info = detail::LoadTableDef(c, table)) {
                    for (int k = 0; k < info->def.fields.size(); ++k) {
                        if (info->def.fields[k].name.compare(column, Qt::CaseInsensitive) == 0) {
                            // The catalogue entry replaces the whole definition, so the name the
                            // query gave the column and its place in the result are put back
                            // afterwards.
                            const QString alias = m.def.name;
                            m.def = info->def.fields[k];
                            m.def.name = alias;
                            m.def.ordinalPosition = int16_t(i);
                            m.catalogued = info->catalogued[k];
                            break;
                        }
                    }
                }
            }
            // A set can be updated only if all its columns come straight from one table of the
            // main database. "SELECT a.x, b.y FROM a, b" fails at the second column, and a single
            // expression such as x+1 is enough to fail too.
            if (table.isEmpty() || column.isEmpty() || schema != QLatin1String("main")
                || (!origin.isEmpty() && origin.compare(table, Qt::CaseInsensitive) != 0))
                single = false;
            if (origin.isEmpty())
                origin = table;
            d->fields.append(m);
        }
        s.reset();
        d->selectSql = sql;
        static const QRegularExpression notRows(QStringLiteral("\\b(GROUP\\s+BY|DISTINCT|UNION|INTERSECT|EXCEPT)\\b"),
                                                QRegularExpression::CaseInsensitiveOption);
        static const QRegularExpression head(QStringLiteral("^\\s*SELECT\\s+"), QRegularExpression::CaseInsensitiveOption);
        const auto h = head.match(sql);
        // Grouped, distinct or combined rows do not stand for one stored row each, so they get no
        // rowid and stay read only.
        if (single && !origin.isEmpty() && h.hasMatch() && !notRows.match(sql).hasMatch()
            && type == RecordsetType::Dynaset && !c.readOnly) {
            const QString withRowid = QStringLiteral("SELECT rowid AS \"jet_rowid\", ") + sql.mid(h.capturedEnd());
            sqlite3_stmt* raw = nullptr;
            const QByteArray text = withRowid.toUtf8();
            // Prepared directly, so that a failure is just a return code: the statement then stays
            // as it was and the set becomes a read-only one with all values in memory.
            const int rc = sqlite3_prepare_v2(c.h(), text.constData(), int(text.size()), &raw, nullptr);
            Stmt probe(raw);
            if (rc == SQLITE_OK && probe && sqlite3_column_count(probe.get()) == n + 1) {
                d->selectSql = withRowid;
                d->hasRowid = true;
                d->updatable = true;
                // Column 0 is the added rowid, so column 1 is the first one of the query. Its
                // table is the target of later updates and deletes.
                d->table = Utf8(sqlite3_column_table_name(probe.get(), 1));
            }
        }
    }
    d->type = type;
    // Names are looked up without regard to case, and the first of two equal names wins: after
    // "SELECT a.id, b.id" the name ID gives field 0, and the second is reached by number only.
    for (int i = 0; i < d->fields.size(); ++i) {
        const QString key = d->fields[i].def.name.toLower();
        if (!d->index.contains(key))
            d->index.insert(key, i);
    }
    return Recordset(std::move(d));
}

// --- Recordset -------------------------------------------------------------------

Recordset::Recordset() = default;
Recordset::~Recordset() = default;
// A set that was moved from holds no data: IsOpen gives false and the other calls raise
// kObjectInvalid.
Recordset::Recordset(Recordset&&) noexcept = default;
Recordset& Recordset::operator=(Recordset&&) noexcept = default;
Recordset::Recordset(std::unique_ptr<RecordsetData> data) : m_data(std::move(data)) { }

// The way in for nearly every method. It hands out a changeable reference from a const method
// because even Eof or RecordCount may have to load the rows.
RecordsetData& Recordset::data() const
{
    if (!m_data)
        Raise(err::kObjectInvalid, {}, kRs);
    m_data->CheckOpen();
    return *m_data;
}

bool Recordset::IsOpen() const
{
    return m_data && m_data->conn && m_data->conn->db;
}

RecordsetType Recordset::Type() const
{
    return data().type;
}

bool Recordset::Updatable() const
{
    return data().updatable;
}

QString Recordset::Name() const
{
    return data().name;
}

void Recordset::Close()
{
    // Destroys the rows, the buffer and the set's own statements. Field objects taken from this
    // set must not be used afterwards.
    m_data.reset();
}

bool Recordset::Eof() const
{
    RecordsetData& d = data();
    d.Load();
    // The live count covers a set whose rows have all been deleted while the position still lies
    // inside the list; Eof and Bof are then both true.
    return d.live == 0 || d.pos >= int32_t(d.rows.size());
}

bool Recordset::Bof() const
{
    RecordsetData& d = data();
    d.Load();
    return d.live == 0 || d.pos < 0;
}

namespace {
// The next row that is not deleted from `from` in direction `step`, or the
// position past the end.
int32_t Seek(const RecordsetData& d, int32_t from, int step)
{
    int32_t p = from;
    const int32_t size = int32_t(d.rows.size());
    while (p >= 0 && p < size && d.rows[size_t(p)].deleted)
        p += step;
    // Running off either end gives exactly -1 or the row count. With rows 0 to 3 and row 3
    // deleted, a forward search from 3 ends at 4, which Eof reports.
    return p < 0 ? -1 : (p > size ? size : p);
}
}

void Recordset::MoveFirst()
{
    RecordsetData& d = data();
    d.Load();
    // Leaving the record gives up a pending AddNew or Edit without writing it, even if the move
    // itself then raises.
    d.editMode = 0;
    if (d.live == 0)
        Raise(err::kNoCurrentRecord, {}, kRs);
    d.pos = Seek(d, 0, 1);
}

void Recordset::MoveLast()
{
    RecordsetData& d = data();
    d.Load();
    d.editMode = 0;
    if (d.live == 0)
        Raise(err::kNoCurrentRecord, {}, kRs);
    d.pos = Seek(d, int32_t(d.rows.size()) - 1, -1);
}

void Recordset::MoveNext()
{
    RecordsetData& d = data();
    d.Load();
    d.editMode = 0;
    if (d.live == 0 || d.pos >= int32_t(d.rows.size()))
        Raise(err::kNoCurrentRecord, {}, kRs);
    // One step past the last row is allowed and makes Eof true; only a further call raises.
    d.pos = Seek(d, d.pos + 1, 1);
}

void Recordset::MovePrevious()
{
    RecordsetData& d = data();
    d.Load();
    d.editMode = 0;
    if (d.live == 0 || d.pos < 0)
        Raise(err::kNoCurrentRecord, {}, kRs);
    d.pos = Seek(d, d.pos - 1, -1);
}

void Recordset::Move(int32_t rows)
{
    RecordsetData& d = data();
    d.Load();
    // A move by 0 only checks that the current record is still there and keeps a pending edit.
    if (rows == 0) {
        d.Current();
        return;
    }
    if (d.live == 0)
        Raise(err::kNoCurrentRecord, {}, kRs);
    if ((rows > 0 && d.pos >= int32_t(d.rows.size())) || (rows < 0 && d.pos < 0))
        Raise(err::kNoCurrentRecord, {}, kRs);
    d.editMode = 0;
    const int step = rows > 0 ? 1 : -1;
    // Deleted rows do not count as steps: from row 0 with row 1 deleted, a move by 2 goes to row 2
    // and then row 3. The walk stops at either end however many steps are left.
    for (int32_t left = rows > 0 ? rows : -rows; left > 0; --left) {
        d.pos = Seek(d, d.pos + step, step);
        if (d.pos < 0 || d.pos >= int32_t(d.rows.size()))
            break;
    }
}

// Loading reads the set to its end, so this is the full count at once and not just the rows
// visited so far.
int32_t Recordset::RecordCount() const
{
    RecordsetData& d = data();
    d.Load();
    return d.live;
}

int32_t Recordset::AbsolutePosition() const
{
    RecordsetData& d = data();
    d.Load();
    if (d.pos < 0 || d.pos >= int32_t(d.rows.size()) || d.rows[size_t(d.pos)].deleted)
        return -1;
    // Counts the live rows ahead of the current one, from zero: at row 2 with row 1 deleted the
    // result is 1.
    int32_t n = 0;
    for (int32_t i = 0; i < d.pos; ++i)
        n += d.rows[size_t(i)].deleted ? 0 : 1;
    return n;
}

int Recordset::FieldCount() const
{
    return int(data().fields.size());
}

int Recordset::FieldIndex(const QString& name) const
{
    return data().index.value(name.toLower(), -1);
}

Field Recordset::Fields(const QString& name) const
{
    const int i = FieldIndex(name);
    if (i < 0)
        Raise(err::kItemNotFound, {}, kRs);
    // The field holds a plain pointer to the set's data and does not keep it alive. Moving the
    // Recordset is fine, since the data stays at its address.
    return Field(m_data.get(), i);
}

Field Recordset::Fields(int index) const
{
    if (index < 0 || index >= FieldCount())
        Raise(err::kItemNotFound, {}, kRs);
    return Field(m_data.get(), index);
}

void Recordset::AddNew()
{
    RecordsetData& d = data();
    if (!d.updatable)
        Raise(err::kReadOnly, {}, kRs);
    d.buffer.assign(d.fields.size(), QVariant());
    d.dirty.assign(d.fields.size(), 0);
    // The edit mode is 0 for none, 1 for Edit and 2 for AddNew. The position does not change, so
    // the former record is current again after CancelUpdate.
    d.editMode = 2;
}

void Recordset::Edit()
{
    RecordsetData& d = data();
    if (!d.updatable)
        Raise(err::kReadOnly, {}, kRs);
    // Raises when there is no usable record, before the buffer or the mode is touched.
    d.Current();
    // The stored values are not copied in; untouched fields are read from the row itself, and the
    // dirty flags tell the two apart.
    d.buffer.assign(d.fields.size(), QVariant());
    d.dirty.assign(d.fields.size(), 0);
    d.editMode = 1;
}

void Recordset::CancelUpdate()
{
    RecordsetData& d = data();
    if (d.editMode == 0)
        Raise(err::kUpdateWithoutAddNew, {}, kRs);
    d.editMode = 0;
}

int16_t Recordset::EditMode() const
{
    return data().editMode;
}

// Writes only the fields set since AddNew or Edit, so an update leaves the other columns as they
// are. The edit state is cleared last: if a check or the statement raises, the buffer is still
// there, and the caller can correct a field and call Update again or give up with CancelUpdate.
void Recordset::Update()
{
    RecordsetData& d = data();
    if (d.editMode == 0)
        Raise(err::kUpdateWithoutAddNew, {}, kRs);
    Connection& c = *d.conn;
    const int n = int(d.fields.size());
    const RecordsetData::Row* current = d.editMode == 1 ? &d.Current() : nullptr;
    for (int i = 0; i < n; ++i) {
        const FieldMeta& f = d.fields[i];
        if (!f.def.required)
            continue;
        // A field that was not set counts with its stored value in an edit, but as null in a new
        // record.
        const bool isNull = d.dirty[size_t(i)] ? d.buffer[size_t(i)].isNull()
                                               : (current ? d.ValueAt(d.pos, i).isNull() : true);
        if (isNull)
            Raise(err::kRequired, d.FieldLabel(i), kRs);
    }
    // A memo filled by chunks holds UTF-8 bytes until now.
    for (int i = 0; i < n; ++i) {
        if (d.dirty[size_t(i)] && d.fields[i].catalogued && d.fields[i].def.type == DataType::Memo
            && d.buffer[size_t(i)].typeId() == QMetaType::QByteArray)
            d.buffer[size_t(i)] = detail::ToStorage(d.fields[i], d.table, QString::fromUtf8(d.buffer[size_t(i)].toByteArray()));
    }
    std::vector<int> changed;
    for (int i = 0; i < n; ++i) {
        if (d.dirty[size_t(i)])
            changed.push_back(i);
    }
    auto columnList = [&](const QString& suffix) {
        QStringList columns;
        for (int i : changed)
            columns.append(QuoteName(d.fields[i].sourceField) + suffix);
        return columns.join(QLatin1Char(','));
    };
    const QString table = QuoteName(d.table);
    if (d.editMode == 2) {
        // The INSERT is kept between calls and built again only when a different choice of fields
        // is set, so adding many like records prepares it once.
        if (!d.insert || d.insertMask != d.dirty) {
            QString sql;
            if (changed.empty()) {
                // SQLite does not accept an empty column list, so a record without any set field
                // needs this form.
                sql = QStringLiteral("INSERT INTO %1 DEFAULT VALUES").arg(table);
            } else {
                QString marks = QStringLiteral("?");
                for (size_t k = 1; k < changed.size(); ++k)
                    marks += QStringLiteral(",?");
                sql = QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)").arg(table, columnList(QString()), marks);
            }
            // The mask is stored only after the new statement is ready. If preparing raises, no
            // statement is left and the next Update builds it again.
            d.insert.reset();
            d.insert = Prepare(c, sql, d.name);
            d.insertMask = d.dirty;
        }
        sqlite3_stmt* s = d.insert.get();
        ResetGuard reset{s};
        for (size_t k = 0; k < changed.size(); ++k)
            Bind(s, int(k) + 1, d.buffer[size_t(changed[k])]);
        Step(c, s, d.name);
        // If the set is not loaded yet, the later Load will read the new row from the table, and
        // adding it here would show it twice.
        if (d.loaded) {
            const sqlite3_int64 rowid = sqlite3_last_insert_rowid(c.h());
            const bool atEnd = d.pos >= int32_t(d.rows.size());
            d.AppendRow(rowid);
            ++d.live;
            // Keeps a set at its end there: with 3 rows and position 3, the fourth row would
            // otherwise become current without a move.
            if (atEnd)
                d.pos = int32_t(d.rows.size());
        }
    } else if (!changed.empty()) {
        sqlite3_stmt* s = Cached(c, QStringLiteral("UPDATE %1 SET %2 WHERE rowid=?").arg(table, columnList(QStringLiteral("=?"))));
        ResetGuard reset{s};
        for (size_t k = 0; k < changed.size(); ++k)
            Bind(s, int(k) + 1, d.buffer[size_t(changed[k])]);
        // The rowid follows the values: with two changed fields it is parameter 3.
        sqlite3_bind_int64(s, int(changed.size()) + 1, current->rowid);
        Step(c, s, d.name);
        // The cached row still has the old values, so the next read has to fetch it again.
        d.fetched = -1;
    }
    d.editMode = 0;
    d.buffer.clear();
    d.dirty.clear();
}

void Recordset::Delete()
{
    RecordsetData& d = data();
    if (!d.updatable)
        Raise(err::kReadOnly, {}, kRs);
    const RecordsetData::Row& r = d.Current();
    Connection& c = *d.conn;
    sqlite3_stmt* s = Cached(c, QStringLiteral("DELETE FROM %1 WHERE rowid=?").arg(QuoteName(d.table)));
    ResetGuard reset{s};
    sqlite3_bind_int64(s, 1, r.rowid);
    Step(c, s, d.name);
    // The row is only marked, so the other positions do not shift. The deleted row stays current,
    // and reading it raises kRecordDeleted until the caller moves on.
    d.rows[size_t(d.pos)].deleted = true;
    --d.live;
    d.editMode = 0;
}

// --- Field ------------------------------------------------------------------------

QString Field::Name() const { return m_data->fields[m_nIndex].def.name; }
// An expression column reports Text until Load has met a value other than null in it.
int16_t Field::Type() const { return int16_t(m_data->fields[m_nIndex].def.type); }
int32_t Field::Size() const { return m_data->fields[m_nIndex].def.EffectiveSize(); }
int32_t Field::Attributes() const { return m_data->fields[m_nIndex].def.attributes; }
bool Field::AllowZeroLength() const { return m_data->fields[m_nIndex].def.allowZeroLength; }
bool Field::Required() const { return m_data->fields[m_nIndex].def.required; }
int16_t Field::OrdinalPosition() const { return int16_t(m_nIndex); }
QString Field::SourceTable() const { return m_data->fields[m_nIndex].sourceTable; }
QString Field::SourceField() const { return m_data->fields[m_nIndex].sourceField; }

QVariant Field::Value() const
{
    RecordsetData& d = *m_data;
    d.CheckOpen();
    if (d.editMode != 0) {
        // During an edit a field that was set reads back from the buffer. An untouched one falls
        // through to the stored row, or is null in a new record, which has no row yet.
        if (d.dirty[size_t(m_nIndex)])
            return detail::FromStorage(d.fields[m_nIndex], d.buffer[size_t(m_nIndex)]);
        if (d.editMode == 2)
            return {};
    }
    d.Current();
    return d.ValueAt(d.pos, m_nIndex);
}

void Field::SetValue(const QVariant& value)
{
    RecordsetData& d = *m_data;
    d.CheckOpen();
    if (d.editMode == 0)
        Raise(err::kUpdateWithoutAddNew, {}, kFld);
    const FieldMeta& f = d.fields[m_nIndex];
    // An expression has no column to write to.
    if (f.sourceField.isEmpty())
        Raise(err::kReadOnly, {}, kFld);
    // The flag is set after the conversion, so a value that makes it raise does not mark the field
    // as changed.
    d.buffer[size_t(m_nIndex)] = detail::ToStorage(f, f.sourceTable.isEmpty() ? d.table : f.sourceTable, value);
    d.dirty[size_t(m_nIndex)] = 1;
}

namespace {
QByteArray BytesOf(const QVariant& v)
{
    if (v.isNull())
        return {};
    if (v.typeId() == QMetaType::QByteArray)
        return v.toByteArray();
    // Text is measured and cut as UTF-8, so FieldSize and the chunk offsets count bytes: a memo
    // holding "Zoë" has size 4.
    return v.toString().toUtf8();
}
}

int32_t Field::FieldSize() const
{
    return int32_t(BytesOf(Value()).size());
}

QByteArray Field::GetChunk(int32_t offset, int32_t bytes) const
{
    if (offset < 0 || bytes < 0)
        Raise(err::kInvalidArgument, {}, kFld);
    // A range beyond the end is cut short: 10 bytes from offset 4 of a 6-byte value give 2, and an
    // offset past the end gives none, which can end a reading loop.
    return BytesOf(Value()).mid(offset, bytes);
}

void Field::AppendChunk(const QByteArray& bytes)
{
    RecordsetData& d = *m_data;
    d.CheckOpen();
    if (d.editMode == 0)
        Raise(err::kUpdateWithoutAddNew, {}, kFld);
    const FieldMeta& f = d.fields[m_nIndex];
    const bool memo = f.def.type == DataType::Memo;
    if (f.catalogued && !memo && f.def.type != DataType::LongBinary)
        Raise(err::kInvalidFieldType, {}, kFld);
    // The first chunk of an edit goes behind the stored value, and in a new record behind nothing.
    // Later chunks go behind what the buffer holds.
    QByteArray now;
    if (d.dirty[size_t(m_nIndex)])
        now = BytesOf(d.buffer[size_t(m_nIndex)]);
    else if (d.editMode == 1)
    {
        d.Current();
        now = BytesOf(d.ValueAt(d.pos, m_nIndex));
    }
    now += bytes;
    // A memo keeps raw bytes until Update, so that a character split between
    // two chunks joins up again.
    d.buffer[size_t(m_nIndex)] = now;
    d.dirty[size_t(m_nIndex)] = 1;
}

}
