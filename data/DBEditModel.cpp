/*
 * Builds the grid's query, holds its result in memory as a Qt table model and writes edits back to
 * one SQLite table by rowid. Load splits the rowids off into a list parallel to the rows, and the
 * view is then served from these copies. A typed text passes ConvertCell, is bound to a statement
 * run in a transaction, and the rows in memory change only after the commit. Values for a new
 * record gather in a buffer of their own until CommitNewRow inserts them together. Changing an
 * existing row needs a writer, the editable state and a result loaded with its rowid column.
 */
#include "data/DBEditModel.h"

#include "core/COMDB.h"
#include "data/criteria/classFSCriteria.h"
#include "data/criteria/classFSCriteriaCol.h"
#include "model/AtomColRecords.h"
#include "platform/Vb.h"
#include "platform/VbError.h"
#include "platform/jet/JetError.h"
#include "platform/source/SqliteSource.h"

#include <QLocale>
#include <QPainter>
#include <QPixmap>
#include <algorithm>
#include <climits>
#include <cmath>

namespace DBEditLayout {

int Pixels(int32_t nTwips, float tp, int nMaxPx)
{
    if (nTwips <= 0 || tp <= 0)
        return 0;
    // The lower bound 1 keeps a tiny stored size apart from 0, which means nothing stored: at 15
    // twips a pixel, 1500 gives 100 and 4 gives 1. The inner max keeps the bounds in order for a
    // screen size of 0 or less.
    return static_cast<int>(std::clamp<double>(std::round(nTwips / double(tp)), 1, std::max(1, nMaxPx)));
}

QSize WindowSize(int32_t nWidthTw, int32_t nHeightTw, QSize defaultPx, QSize screenPx, float tpx, float tpy)
{
    const int w = Pixels(nWidthTw, tpx, screenPx.width()), h = Pixels(nHeightTw, tpy, screenPx.height());
    // Width and height fall back separately, so a stored width can go with the default height.
    return QSize(w > 0 ? w : std::min(defaultPx.width(), screenPx.width()),
                 h > 0 ? h : std::min(defaultPx.height(), screenPx.height()));
}

int32_t Twips(double px, float tp)
{
    // The clamp comes before the cast, since converting a double outside the integer's range is
    // undefined.
    return static_cast<int32_t>(std::clamp<double>(std::round(px * double(tp)), INT32_MIN, INT32_MAX));
}

int OpeningHeight(int nDefaultPx, int nScreenPx)
{
    // A default of 400 opens at 540 on a screen 1080 high, and at 300 on one 300 high.
    return std::min(std::max(nDefaultPx, nScreenPx / 2), nScreenPx);
}

bool IsStoredSize(int32_t nWidthTw, int32_t nHeightTw)
{
    // One positive dimension is enough to go on to the comparison; WindowSize fills in the other.
    if (nWidthTw <= 0 && nHeightTw <= 0)
        return false;
    return nWidthTw != classEDS::kDBEditDefaultWidth || nHeightTw != classEDS::kDBEditDefaultHeight;
}

}

namespace DBEditQuery {

std::optional<classEDS::Statement> Build(classEDS& eds, QString& sFilterName, QString& sSortName, bool bShowMsg,
                                         const std::optional<HeadSort>& headSort, const QString& sRowid)
{
    std::optional<classEDS::StatementParts> parts = eds.BuildStatementParts(sFilterName, sSortName, bShowMsg, 0);
    if (!parts)
        return std::nullopt;
    QString& order = parts->order;
    // A header sort replaces only the ORDER BY text, so the WHERE part and its bound values stay
    // as the parts gave them. A header without a table gets one looked up by column name, and the
    // table must belong to the source either way.
    if (headSort) {
        QString table = headSort->table.isEmpty() ? eds.GetTableName(headSort->column) : headSort->table;
        if (!eds.DBTables.Contains(table) || !eds.Connection())
            return std::nullopt;
        // Only a column the table really has.
        QString column;
        // The name is taken as the source spells it, so the text of a header never reaches the
        // statement itself.
        try {
            for (const source::Column& c : eds.Connection()->Columns(table))
                if (c.name.compare(headSort->column, Qt::CaseInsensitive) == 0)
                    column = c.name;
        } catch (const VbError&) {
            return std::nullopt;
        }
        if (column.isEmpty())
            return std::nullopt;
        order = QStringLiteral("ORDER BY ") + eds.QuoteForSource(table) + QLatin1Char('.') + eds.QuoteForSource(column)
            + (headSort->bAscending ? QStringLiteral(" ASC") : QStringLiteral(" DESC"));
    }
    QString& select = parts->select;
    select = QStringLiteral("SELECT ");
    // The rowid comes first, at result column 0, and only for a single table, where one rowid
    // identifies the whole result row. sRowid goes in unquoted, as RowidName returns it.
    if (!sRowid.isEmpty() && eds.DBTables.Count() == 1)
        select += eds.QuoteForSource(eds.DBTables.At(0).TableName) + QLatin1Char('.') + sRowid + QStringLiteral(", ");
    select += QLatin1Char('*');
    return classEDS::Statement{parts->Sql(), parts->params};
}

QString RowidName(const QList<source::Column>& tableColumns)
{
    // SQLite knows the rowid by these three names, and a real column of the same name hides that
    // alias. The comparison ignores case as SQLite does: a table with a column "RowID" gets
    // "_rowid_".
    for (const char* name : {"rowid", "_rowid_", "oid"}) {
        bool taken = false;
        for (const source::Column& c : tableColumns)
            taken = taken || c.name.compare(QLatin1String(name), Qt::CaseInsensitive) == 0;
        if (!taken)
            return QString::fromLatin1(name);
    }
    return {};
}

QList<HeaderArrow> NamedSortArrows(const classEDS& eds, const QString& sSortName, const QStringList& headers)
{
    QList<HeaderArrow> arrows(headers.size(), kArrowNone);
    const classFSCriteriaCol* col = CriteriaOf(eds);
    const classFSCriteria* criterion = col && !sSortName.isEmpty() ? col->GetNamedFS(2, sSortName) : nullptr;
    if (!criterion)
        return arrows;
    for (int i = 0; i < headers.size(); ++i)
        for (int k = 0; k < criterion->Sort.ExprCount(); ++k) {
            QString table, column, logical;
            bool bAsc = true;
            criterion->Sort.GetSortInfo(k, table, column, bAsc, logical);
            // Headers are compared exactly, case included. The break lets the earliest matching
            // expression decide when a column is sorted on twice.
            if (eds.GetPrettyFieldName2(table, column) == headers[i] || column == headers[i]) {
                arrows[i] = bAsc ? kArrowUp : kArrowDown;
                break;
            }
        }
    return arrows;
}

QString HeaderName(const source::Column& c, bool bQuickBooks)
{
    if (c.sourceTable.isEmpty())
        return c.name;
    QString table = c.sourceTable;
    if (bQuickBooks) {
        // Only the table part changes; the column keeps its full name, so "VendorAddress_City" is
        // headed "[VendorAddress].[VendorAddress_City]".
        if (c.name.contains(QLatin1String("VendorAddress_")))
            table = QStringLiteral("VendorAddress");
        else if (c.name.contains(QLatin1String("ShipAddress_")))
            table = QStringLiteral("CustomerShipAddress");
        else if (c.name.contains(QLatin1String("BillAddress_")))
            table = QStringLiteral("CustomerBillAddress");
    }
    return QLatin1Char('[') + table + QStringLiteral("].[") + c.name + QLatin1Char(']');
}

bool IsShown(const classEDS& eds, const QString& sHeader)
{
    // The split is at the first dot, and the brackets go afterwards: "[Orders].[Id]" is looked up
    // as table Orders, column Id.
    const int dot = static_cast<int>(sHeader.indexOf(QLatin1Char('.')));
    if (dot < 0) {
        for (const clsSelectedFields& f : eds.SelectedFields)
            if (f.FieldName == sHeader)
                return true;
        return false;
    }
    QString table = sHeader.left(dot), column = sHeader.mid(dot + 1);
    for (QString* s : {&table, &column}) {
        s->remove(QLatin1Char('['));
        s->remove(QLatin1Char(']'));
    }
    return eds.IsInSelectedFields(table, column);
}

namespace {
bool parseNumber(const QString& s, double& v)
{
    bool ok = false;
    // The C locale is tried first, so "1.5" means the same for all users; "1,5" fails there and is
    // read by the user's locale where the comma is the decimal sign.
    v = QLocale::c().toDouble(s, &ok);
    if (!ok)
        v = QLocale().toDouble(s, &ok);
    return ok;
}
}

bool ConvertCell(const QString& sText, int16_t nType, QVariant& out, QString& sError)
{
    const QString t = sText.trimmed();
    // Text and memo values keep their outer blanks, and only a truly empty text is Null. For the
    // other types the trimmed text counts, so blanks alone are Null too.
    if (nType == 10 || nType == 12) {
        out = sText.isEmpty() ? QVariant() : QVariant(sText);
        return true;
    }
    if (t.isEmpty()) {
        out = QVariant();
        return true;
    }
    // Set ahead of the switch so that each refusal below carries it. It is therefore filled on
    // success as well and means something only when the result is false.
    sError = QStringLiteral("Data type conversion error: \"%1\" is not a valid %2 value.").arg(sText, COMDB::DataTypeName(nType));
    switch (nType) {
    case 1: {
        const QString l = t.toLower();
        // True is stored as -1, also when 1 was typed.
        if (l == QLatin1String("true") || l == QLatin1String("yes") || l == QLatin1String("-1") || l == QLatin1String("1"))
            out = -1;
        else if (l == QLatin1String("false") || l == QLatin1String("no") || l == QLatin1String("0"))
            out = 0;
        else
            return false;
        return true;
    }
    case 2:
    case 3:
    case 4: {
        double v = 0;
        // Whole numbers only, though the notation is free: "3.0" is taken as 3, "3.5" is refused.
        if (!parseNumber(t, v) || v != std::floor(v))
            return false;
        // The range is checked on the double, before the cast: a byte takes 255 and refuses 256,
        // and no value too large for the integer gets as far as the conversion.
        if ((nType == 2 && (v < 0 || v > 255)) || (nType == 3 && (v < -32768 || v > 32767))
            || (nType == 4 && (v < -2147483648.0 || v > 2147483647.0)))
            return false;
        out = static_cast<qint64>(v);
        return true;
    }
    case 5:
    case 6:
    case 7: {
        double v = 0;
        if (!parseNumber(t, v))
            return false;
        out = v;
        return true;
    }
    case 8: {
        QDate d;
        QTime tm;
        // ISO forms go before the locale's, so they read the same under any regional setting.
        if (source::ParseDateParts(t, d, tm)) {
            out = source::DateText(d, tm);
            return true;
        }
        for (QLocale::FormatType f : {QLocale::ShortFormat, QLocale::LongFormat}) {
            // Date with time is tried before the date alone in each format; a bare date is stored
            // without a time part.
            const QDateTime dt = QLocale().toDateTime(t, f);
            if (dt.isValid()) {
                out = source::DateText(dt);
                return true;
            }
            const QDate dd = QLocale().toDate(t, f);
            if (dd.isValid()) {
                out = dd.toString(Qt::ISODate);
                return true;
            }
        }
        return false;
    }
    default:
        return false;   // binaries are not edited as text
    }
}

QString ReadOnlySourceText(const classEDS& eds)
{
    return QStringLiteral("The records of this data source (%1) can only be read here: they cannot be changed, added "
                          "or deleted. Records can be edited in a database file in SQLite format with one table.")
        .arg(eds.GetTypeName());
}

QString CellText(const QVariant& v, const source::Column& c)
{
    if (c.type == 11 || v.isNull() || !v.isValid())
        return {};
    // A NUMERIC or DECIMAL column shows the decimals it keeps (10.10).
    const bool number = v.typeId() == QMetaType::Double || v.typeId() == QMetaType::Int || v.typeId() == QMetaType::LongLong;
    // A scale of 2 shows 12.5 as "12.50". This is display only, the stored value keeps its digits.
    if (c.scale > 0 && number && c.type >= 2 && c.type <= 7)
        return Vb::Format(v.toDouble(), QStringLiteral("0.") + QString(c.scale, QLatin1Char('0')));
    return AtomColRecords::RecordCellText(v, c.type);
}

}

DBEditModel::DBEditModel(QObject* parent) : QAbstractTableModel(parent) {}

void DBEditModel::Load(source::Recordset& rs, int nRowidColumn)
{
    // The new-record buffer is emptied with the rest, so typed values not yet committed are lost
    // here. The header arrows go too and have to be set again after loading.
    beginResetModel();
    m_columns.clear();
    m_arrows.clear();
    m_rows.clear();
    m_rowids.clear();
    m_newRow.clear();
    m_newText.clear();
    const QList<source::Column> cols = rs.Columns();
    // The rowid column is left out, so column numbers of the model can differ from those of the
    // result. The cells below skip the same column and so stay in step with m_columns.
    for (int i = 0; i < cols.size(); ++i)
        if (i != nRowidColumn)
            m_columns << cols[i];
    m_rows.reserve(size_t(rs.RecordCount()));
    if (rs.RecordCount() > 0)
        rs.MoveFirst();
    for (; !rs.Eof(); rs.MoveNext()) {
        std::vector<QVariant> row;
        row.reserve(size_t(m_columns.size()));
        for (int i = 0; i < cols.size(); ++i) {
            // m_rowids gets one entry for each row pushed, which is what lets the two be indexed
            // alike. Without a rowid column it stays empty and RowId answers -1.
            if (i == nRowidColumn)
                m_rowids.push_back(rs.Value(i).toLongLong());
            else
                row.push_back(rs.Value(i));
        }
        m_rows.push_back(std::move(row));
    }
    if (nRowidColumn < 0)
        m_rowids.clear();
    endResetModel();
}

void DBEditModel::Clear()
{
    // Only the result goes; the writer, the editable state and the autonumber names stay for the
    // next Load.
    beginResetModel();
    m_columns.clear();
    m_arrows.clear();
    m_rows.clear();
    m_rowids.clear();
    m_newRow.clear();
    m_newText.clear();
    endResetModel();
}

void DBEditModel::SetWriter(classEDS* eds, const QString& sTable, const QString& sRowid)
{
    // The pointer is kept and not owned, so the source has to outlive its use here. A null one
    // makes IsEditable false.
    m_eds = eds;
    m_sTable = sTable;
    m_sRowid = sRowid;
}

void DBEditModel::SetEditable(bool bEditable)
{
    if (bEditable == m_bEditable)
        return;
    // Switching adds or takes away the empty last row and changes the cell flags, hence a full
    // reset. What was typed into that row is dropped.
    beginResetModel();
    m_bEditable = bEditable;
    m_newRow.clear();
    m_newText.clear();
    endResetModel();
}

QString DBEditModel::Header(int nColumn) const
{
    return DBEditQuery::HeaderName(m_columns.at(nColumn), m_bQuickBooks);
}

QStringList DBEditModel::Headers() const
{
    QStringList headers;
    for (int i = 0; i < m_columns.size(); ++i)
        headers << Header(i);
    return headers;
}

bool DBEditModel::Matches(const FindQuery& query, int nRow, const QList<int>& columns) const
{
    // The new-record row lies past RecordCount and is never searched; an empty search text matches
    // nothing.
    if (nRow < 0 || nRow >= RecordCount() || query.sText.isEmpty())
        return false;
    const Qt::CaseSensitivity cs = query.bMatchCase ? Qt::CaseSensitive : Qt::CaseInsensitive;
    auto cellMatches = [&](int c) {
        if (c < 0 || c >= m_columns.size())
            return false;
        // The shown text is compared, not the stored value, so the user finds what the cell
        // displays, decimals included.
        const QString text = DBEditQuery::CellText(Cell(nRow, c), m_columns[c]);
        return query.bWholeField ? text.compare(query.sText, cs) == 0 : text.contains(query.sText, cs);
    };
    if (query.nColumn >= 0)
        return cellMatches(query.nColumn);
    return std::any_of(columns.begin(), columns.end(), cellMatches);
}

int DBEditModel::FindRow(const FindQuery& query, int nFrom, bool bForward, const QList<int>& columns) const
{
    const int n = RecordCount();
    if (n == 0)
        return -1;
    // An invalid start is placed so that the first step lands on the first row going forward, or
    // the last going back. With 5 rows, starting from 3 visits 4, 0, 1, 2, 3 forward and 2, 1, 0,
    // 4, 3 backward.
    int row = nFrom < 0 || nFrom >= n ? (bForward ? n - 1 : 0) : nFrom;
    for (int i = 0; i < n; ++i) {
        row = bForward ? (row + 1) % n : (row + n - 1) % n;
        if (Matches(query, row, columns))
            return row;
    }
    return -1;
}

void DBEditModel::SetHeaderArrows(const QList<DBEditQuery::HeaderArrow>& arrows)
{
    m_arrows = arrows;
    // Without columns the last section would be -1, so no signal is sent.
    if (!m_columns.isEmpty())
        emit headerDataChanged(Qt::Horizontal, 0, int(m_columns.size()) - 1);
}

namespace {
// An 11 x 11 arrow in the header's text colour.
QPixmap arrowPixmap(bool bUp)
{
    QPixmap pm(11, 11);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(64, 64, 64));
    const QPolygonF up{{5.5, 1.5}, {10, 9}, {1, 9}}, down{{1, 2}, {10, 2}, {5.5, 9.5}};
    p.drawPolygon(bUp ? up : down);
    return pm;
}
}

qint64 DBEditModel::RowId(int nRow) const
{
    // -1 stands for the new-record row and for rows loaded without a rowid; callers take it as not
    // writable.
    return nRow >= 0 && size_t(nRow) < m_rowids.size() ? m_rowids[size_t(nRow)] : -1;
}

source::Recordset DBEditModel::Snapshot(const QList<int>& rows) const
{
    std::vector<QVariant> cells;
    cells.reserve(size_t(rows.size()) * size_t(m_columns.size()));
    // Cells are laid end to end, one full row after another, which the record set divides by the
    // column list. Rows outside the records, such as the empty last one, are skipped.
    for (int r : rows)
        if (r >= 0 && r < RecordCount())
            cells.insert(cells.end(), m_rows[size_t(r)].begin(), m_rows[size_t(r)].end());
    return source::Recordset(m_columns, std::move(cells));
}

QList<int> DBEditModel::RowsOfMode(int32_t nMode, const QList<int>& marked) const
{
    QList<int> rows;
    for (int r = 0; r < RecordCount(); ++r) {
        const bool m = marked.contains(r);
        // Any other mode gives an empty list.
        if (nMode == 1 || (nMode == 2 && m) || (nMode == 3 && !m))
            rows << r;
    }
    return rows;
}

QString DBEditModel::RowKey(int nRow) const
{
    // With rowid 42 the key is "#42". Without a rowid, nRow must be a loaded record, as its cells
    // are read directly.
    if (RowId(nRow) >= 0)
        return QLatin1Char('#') + QString::number(RowId(nRow));
    QStringList cells;
    // Null gets a control character of its own, so it differs from an empty text. The separator is
    // one too, so that "a", "bc" and "ab", "c" give different keys.
    for (const QVariant& v : m_rows[size_t(nRow)])
        cells << (v.isNull() ? QStringLiteral("\x1e") : v.toString());
    return cells.join(QChar(0x1f));
}

int DBEditModel::rowCount(const QModelIndex& parent) const
{
    if (parent.isValid())
        return 0;
    // While editing, a last empty row takes a new record.
    return RecordCount() + (IsEditable() && !m_columns.isEmpty() ? 1 : 0);
}

int DBEditModel::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : int(m_columns.size()); }

QVariant DBEditModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || (role != Qt::DisplayRole && role != Qt::EditRole))
        return {};
    // m_newRow has no entries until a first value is accepted, so its size is checked before the
    // cell.
    if (index.row() >= RecordCount()) {
        const size_t c = size_t(index.column());
        return c < m_newRow.size() && m_newRow[c] ? DBEditQuery::CellText(*m_newRow[c], m_columns[index.column()])
                                                  : QString();
    }
    return DBEditQuery::CellText(m_rows[size_t(index.row())][size_t(index.column())], m_columns[index.column()]);
}

QVariant DBEditModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (role == Qt::DecorationRole && orientation == Qt::Horizontal) {
        const DBEditQuery::HeaderArrow a = HeaderArrowOf(section);
        if (a == DBEditQuery::kArrowNone)
            return {};
        return arrowPixmap(a == DBEditQuery::kArrowUp);
    }
    if (role != Qt::DisplayRole)
        return {};
    if (orientation == Qt::Horizontal)
        return section < m_columns.size() ? Header(section) : QVariant();
    // Records are numbered from 1; the row that takes a new one shows an asterisk.
    return section < RecordCount() ? QVariant(section + 1) : QVariant(QStringLiteral("*"));
}

bool DBEditModel::TakesInput(int nColumn) const
{
    if (nColumn < 0 || nColumn >= m_columns.size())
        return false;
    const source::Column& c = m_columns[nColumn];
    return c.type != 11 && !m_autoNumbered.contains(c.name, Qt::CaseInsensitive);
}

Qt::ItemFlags DBEditModel::flags(const QModelIndex& index) const
{
    Qt::ItemFlags f = QAbstractTableModel::flags(index);
    // An existing row needs a rowid to be written back, while the new-record row gets its own on
    // insert.
    if (index.isValid() && IsEditable() && TakesInput(index.column())
        && (index.row() >= RecordCount() || RowId(index.row()) >= 0))
        f |= Qt::ItemIsEditable;
    return f;
}

bool DBEditModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    if (!index.isValid() || role != Qt::EditRole)
        return false;
    if (index.row() >= RecordCount())
        return SetNewRowCell(index.column(), value.toString());
    // Leaving an editor unchanged must not write: the editor holds the display text, and 12.3456
    // shown with two decimals would lose digits.
    if (value.toString() == data(index, Qt::EditRole).toString())
        return true;
    return WriteCell(index.row(), index.column(), value.toString());
}

bool DBEditModel::fail(int32_t lError, const QString& sError)
{
    // Returns false so that a caller can report and leave in one statement.
    m_lLastError = lError;
    m_sLastError = sError;
    return false;
}

bool DBEditModel::failWrite(int nColumn, const QString& sText, int32_t lError, const QString& sError)
{
    // The signal goes out before the last error is stored, so a directly connected slot takes the
    // error from the arguments, not from LastError.
    emit WriteFailed(nColumn, sText, lError, sError);
    return fail(lError, sError);
}

bool DBEditModel::failReadOnly()
{
    // Only the last error is set here; WriteFailed is not emitted, as no typed value was judged.
    return fail(jet::err::kReadOnly, m_eds ? DBEditQuery::ReadOnlySourceText(*m_eds) : jet::Description(jet::err::kReadOnly));
}

namespace {
// BEGIN ... COMMIT, rolled back unless committed.
class Transaction {
public:
    // IMMEDIATE takes SQLite's write lock at once, so a database locked by another writer fails
    // here, before any change.
    explicit Transaction(source::SqliteConnection& db) : m_db(db) { m_db.Execute(QStringLiteral("BEGIN IMMEDIATE")); }
    ~Transaction()
    {
        if (!m_bDone) {
            // The destructor may run while an exception is passing through, and a second one
            // leaving it would end the program.
            try {
                m_db.Execute(QStringLiteral("ROLLBACK"));
            } catch (const VbError&) {
                // the failed statement may have ended the transaction already
            }
        }
    }
    void Commit()
    {
        // The flag is set after the statement, so a COMMIT that throws is still followed by a
        // rollback.
        m_db.Execute(QStringLiteral("COMMIT"));
        m_bDone = true;
    }

private:
    source::SqliteConnection& m_db;
    bool m_bDone = false;
};

source::SqliteConnection* writerOf(classEDS* eds)
{
    // The cast gives null for a connection of another back end, and callers treat that as
    // read-only.
    return eds ? dynamic_cast<source::SqliteConnection*>(eds->Connection()) : nullptr;
}
}

std::optional<std::vector<QVariant>> DBEditModel::readRow(qint64 nRowid)
{
    source::SqliteConnection* db = writerOf(m_eds);
    if (!db)
        return std::nullopt;
    // The columns are selected in the order of m_columns, so the result can stand as a row of
    // m_rows. They are looked up in the writer's table, so the loaded columns must be columns of
    // that table.
    QString sql = QStringLiteral("SELECT ");
    for (int i = 0; i < m_columns.size(); ++i)
        sql += (i ? QStringLiteral(", ") : QString()) + COMDB::QuoteSqlName(m_columns[i].name);
    sql += QStringLiteral(" FROM ") + COMDB::QuoteSqlName(m_sTable) + QStringLiteral(" WHERE ") + m_sRowid
        + QStringLiteral(" = ?");
    source::Recordset rs = db->Query(sql, {nRowid});
    if (rs.Eof())
        return std::nullopt;
    std::vector<QVariant> row;
    for (int i = 0; i < m_columns.size(); ++i)
        row.push_back(rs.Value(i));
    return row;
}

bool DBEditModel::WriteCell(int nRow, int nColumn, const QString& sText)
{
    source::SqliteConnection* db = writerOf(m_eds);
    if (!IsEditable() || !db || nRow < 0 || nRow >= RecordCount() || RowId(nRow) < 0 || !TakesInput(nColumn))
        return failReadOnly();
    QVariant v;
    QString error;
    if (!DBEditQuery::ConvertCell(sText, m_columns[nColumn].type, v, error))
        return failWrite(nColumn, sText, jet::err::kConversion, error);
    try {
        Transaction t(*db);
        const int n = db->Execute(QStringLiteral("UPDATE ") + COMDB::QuoteSqlName(m_sTable) + QStringLiteral(" SET ")
                                      + COMDB::QuoteSqlName(m_columns[nColumn].name) + QStringLiteral(" = ? WHERE ")
                                      + m_sRowid + QStringLiteral(" = ?"),
                                  {v, RowId(nRow)});
        // No row changed means the record has gone since the grid was loaded. Raising inside the
        // try rolls back and reports it like any other refused write.
        if (n != 1)
            jet::Raise(jet::err::kNoCurrentRecord);
        // The value is read back within the transaction because SQLite may store it differently
        // from what was bound, through column affinity or a trigger. Only the edited cell is
        // refreshed.
        const std::optional<std::vector<QVariant>> row = readRow(RowId(nRow));
        t.Commit();
        // Reached only after the commit, so a refused write leaves the old value in the grid.
        m_rows[size_t(nRow)][size_t(nColumn)] = row ? (*row)[size_t(nColumn)] : v;
    } catch (const VbError& e) {
        return failWrite(nColumn, sText, e.Number(), e.Description());
    }
    emit dataChanged(index(nRow, nColumn), index(nRow, nColumn));
    emit Written(1);
    return true;
}

bool DBEditModel::SetNewRowCell(int nColumn, const QString& sText)
{
    if (!IsEditable() || !writerOf(m_eds) || !TakesInput(nColumn))
        return failReadOnly();
    QVariant v;
    QString error;
    if (!DBEditQuery::ConvertCell(sText, m_columns[nColumn].type, v, error))
        return failWrite(nColumn, sText, jet::err::kConversion, error);
    // The buffers are sized on the first accepted value, so HasNewRow stays false after a refused
    // one. Nothing reaches the database here.
    if (m_newRow.empty()) {
        m_newRow.resize(size_t(m_columns.size()));
        m_newText.resize(size_t(m_columns.size()));
    }
    // An emptied cell holds a Null, which CommitNewRow treats like one never filled.
    m_newRow[size_t(nColumn)] = v;
    m_newText[size_t(nColumn)] = sText;
    const QModelIndex cell = index(RecordCount(), nColumn);
    emit dataChanged(cell, cell);
    return true;
}

void DBEditModel::DiscardNewRow()
{
    if (m_newRow.empty())
        return;
    // Cleared before the signal, so the view reads empty cells when it repaints.
    m_newRow.clear();
    m_newText.clear();
    emit dataChanged(index(RecordCount(), 0), index(RecordCount(), columnCount() - 1));
}

bool DBEditModel::CommitNewRow()
{
    if (m_newRow.empty())
        return true;
    source::SqliteConnection* db = writerOf(m_eds);
    if (!IsEditable() || !db)
        return failReadOnly();
    QStringList names, marks;
    QVariantList values;
    int nFirst = -1;
    // Only filled cells are named in the INSERT, which leaves defaults and autonumbers to the
    // database. With Id, Name and City and only Name typed, the statement has one column and one
    // mark.
    for (size_t c = 0; c < m_newRow.size(); ++c)
        if (m_newRow[c] && !m_newRow[c]->isNull()) {
            names << COMDB::QuoteSqlName(m_columns[int(c)].name);
            marks << QStringLiteral("?");
            values << *m_newRow[c];
            // A refused INSERT concerns the whole row; the signal needs one cell, and the first
            // filled one stands for it.
            if (nFirst < 0)
                nFirst = int(c);
        }
    if (nFirst < 0) {   // only empty cells: no record
        DiscardNewRow();
        return true;
    }
    std::vector<QVariant> row;
    qint64 id = -1;
    try {
        Transaction t(*db);
        db->Execute(QStringLiteral("INSERT INTO ") + COMDB::QuoteSqlName(m_sTable) + QStringLiteral(" (")
                        + names.join(QStringLiteral(", ")) + QStringLiteral(") VALUES (")
                        + marks.join(QStringLiteral(", ")) + QLatin1Char(')'),
                    values);
        // Asked on the same connection and inside the transaction, so it is the rowid of the row
        // just inserted.
        source::Recordset last = db->Query(QStringLiteral("SELECT last_insert_rowid()"));
        id = last.Value(0).toLongLong();
        // Reading the whole row back brings in the defaults and numbers the database filled. If it
        // cannot be read, the insert is rolled back.
        const std::optional<std::vector<QVariant>> read = readRow(id);
        if (!read)
            jet::Raise(jet::err::kNoCurrentRecord);
        row = *read;
        t.Commit();
    } catch (const VbError& e) {
        // The buffers are untouched at this point, so the typed values stay in the row for
        // correction.
        return failWrite(nFirst, m_newText[size_t(nFirst)], e.Number(), e.Description());
    }
    // Emptied before the row is announced, or the input row would show the old values beside the
    // new record.
    m_newRow.clear();
    m_newText.clear();
    const int at = RecordCount();
    // The record takes the place of the input row, which moves down by one: with 3 records, the
    // new one becomes row 3 and the empty row is row 4. Rows and rowids both grow between begin
    // and end.
    beginInsertRows({}, at, at);
    m_rows.push_back(std::move(row));
    m_rowids.push_back(id);
    endInsertRows();
    emit dataChanged(index(at + 1, 0), index(at + 1, columnCount() - 1));
    emit Written(2);
    return true;
}

bool DBEditModel::DeleteRecords(QList<int> rows)
{
    source::SqliteConnection* db = writerOf(m_eds);
    if (!IsEditable() || !db)
        return failReadOnly();
    // Sorting brings duplicates together for unique and gives the ascending order the removal loop
    // below depends on.
    std::sort(rows.begin(), rows.end());
    rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
    // The new-record row and rows without a rowid are dropped quietly. If nothing remains the
    // result is true and Written is not emitted.
    rows.removeIf([this](int r) { return r < 0 || r >= RecordCount() || RowId(r) < 0; });
    if (rows.isEmpty())
        return true;
    try {
        // One transaction for all rows: if one DELETE is refused, none of them takes effect and
        // the grid stays as it was.
        Transaction t(*db);
        for (int r : rows)
            db->Execute(QStringLiteral("DELETE FROM ") + COMDB::QuoteSqlName(m_sTable) + QStringLiteral(" WHERE ")
                            + m_sRowid + QStringLiteral(" = ?"),
                        {RowId(r)});
        t.Commit();
    } catch (const VbError& e) {
        // Reported through LastError only, since no single cell is at fault.
        return fail(e.Number(), e.Description());
    }
    // From the last row to the first, so that the remaining indexes stay right: for rows 1 and 3,
    // taking 1 first would turn 3 into 2.
    for (int i = int(rows.size()) - 1; i >= 0; --i) {
        const int r = rows[i];
        beginRemoveRows({}, r, r);
        m_rows.erase(m_rows.begin() + r);
        m_rowids.erase(m_rowids.begin() + r);
        endRemoveRows();
    }
    emit Written(3);
    return true;
}
