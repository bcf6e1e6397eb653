#pragma once
// The record grid's table: the rows of the grid query over the record-set
// layer, the header text and visibility of its columns, the query itself
// (built from the data source's parts, a header sort through the back end's
// quoting), and, for one table of a writable SQLite source, the writing of
// edited, added and deleted rows by their rowid.

#include "data/classEDS.h"
#include "platform/source/SourceDb.h"

#include <QAbstractTableModel>
#include <QList>
#include <QSize>
#include <QString>
#include <optional>
#include <vector>

class classEDS;

namespace DBEditQuery {

// A header-click sort of one column of the result.
struct HeadSort {
    QString table;    // the column's table ("" when the result names none)
    QString column;
    bool bAscending = true;
};
// The alternation of header sorts: a new column sorts ascending, the same one
// again flips the direction.
struct HeadSortState {
    QString sLastCaption;
    bool bAscending = true;
    bool Next(const QString& sCaption)
    {
        bAscending = sCaption != sLastCaption ? true : !bAscending;
        return bAscending;
    }
};
// The grid statement: every column of the FROM tables, the data source's
// WHERE (links and filter, values bound) and its ORDER BY, or the header sort
// in its place. sRowid: a rowid column selected first (editing), "" for none.
// None when the description does not validate or the header names a table or
// column the source does not have.
std::optional<classEDS::Statement> Build(classEDS& eds, QString& sFilterName, QString& sSortName, bool bShowMsg,
                                         const std::optional<HeadSort>& headSort, const QString& sRowid = {});
// A name of the rowid of the one table that no column of it shadows; "" when
// all three are taken.
QString RowidName(const QList<source::Column>& tableColumns);
// The header text of a result column: "[T].[C]" when it comes from a table,
// its own name otherwise. A QuickBooks cache's address columns name the address
// they belong to in place of their table.
QString HeaderName(const source::Column& c, bool bQuickBooks = false);
// Whether a column of that header stands for a selected column of the source:
// "[T].[C]" by table and column, a bare name by column in any table.
bool IsShown(const classEDS& eds, const QString& sHeader);
// A typed cell value for a column of that DAO type: numbers in C or the
// user's locale, dates ISO or the locale's, Booleans True/False/Yes/No/-1/0/1;
// empty text is Null. False and an error text when it does not convert.
bool ConvertCell(const QString& sText, int16_t nType, QVariant& out, QString& sError);
// The header arrows of a named sort: for each header, in column order, the
// direction of the first sort expression naming it by "[T].[C]" or by bare
// column name (kArrowUp, kArrowDown), kArrowNone for the others and for every
// column when the criterion does not exist.
enum HeaderArrow : int8_t { kArrowNone = 0, kArrowUp = 1, kArrowDown = 2 };
QList<HeaderArrow> NamedSortArrows(const classEDS& eds, const QString& sSortName, const QStringList& headers);
// What an editing command says for a source that can only be read.
QString ReadOnlySourceText(const classEDS& eds);
// The text a cell of the column shows: a Boolean True or False, a NUMERIC or DECIMAL value with
// the column's decimals, any other value as the objects print it.
QString CellText(const QVariant& v, const source::Column& c);

}

// The grid window's stored layout (twips) against the screen it opens on (pixels).
namespace DBEditLayout {
// Stored twips in pixels (tp twips a pixel), no more than nMaxPx; 0 when nothing is stored (0 or less).
int Pixels(int32_t nTwips, float tp, int nMaxPx);
// The window's size: a stored width or height where there is one, else the default; never
// larger than the screen's available area.
QSize WindowSize(int32_t nWidthTw, int32_t nHeightTw, QSize defaultPx, QSize screenPx, float tpx, float tpy);
// Pixels in twips, clamped to 32 bits.
int32_t Twips(double px, float tp);
// Whether a stored window size is one the grid kept: not nothing, nor a new description's default.
bool IsStoredSize(int32_t nWidthTw, int32_t nHeightTw);
// The height of a grid without a stored size on a screen nScreenPx high: half the screen, never
// less than nDefaultPx (unless the screen is smaller), so a larger screen shows more rows.
int OpeningHeight(int nDefaultPx, int nScreenPx);
}

class DBEditModel : public QAbstractTableModel {
    Q_OBJECT
public:
    explicit DBEditModel(QObject* parent = nullptr);

    // Takes the rows of a result; nRowidColumn: the result column holding
    // the rowid (hidden), -1 when the rows cannot be written.
    void Load(source::Recordset& rs, int nRowidColumn);
    void Clear();
    // Rows can be written to this table of this source (SQLite file only).
    void SetWriter(classEDS* eds, const QString& sTable, const QString& sRowid);
    void SetEditable(bool bEditable);
    // The columns of the writer's table that the database numbers itself: they take no input.
    void SetAutoNumbered(const QStringList& names) { m_autoNumbered = names; }
    // Whether a value can be typed into the column (an autonumber or a binary column takes none).
    bool TakesInput(int nColumn) const;
    // The rows come from a QuickBooks cache (its header names).
    void SetQuickBooks(bool bQuickBooks) { m_bQuickBooks = bQuickBooks; }
    bool IsEditable() const { return m_bEditable && m_eds; }

    int RecordCount() const { return static_cast<int>(m_rows.size()); }
    const QList<source::Column>& Columns() const { return m_columns; }
    QString Header(int nColumn) const;
    QStringList Headers() const;
    // The header styles: a plain header, or an 11 x 11 arrow up or down.
    void SetHeaderArrows(const QList<DBEditQuery::HeaderArrow>& arrows);
    DBEditQuery::HeaderArrow HeaderArrowOf(int nColumn) const
    {
        return nColumn >= 0 && nColumn < m_arrows.size() ? m_arrows[nColumn] : DBEditQuery::kArrowNone;
    }
    QVariant Cell(int nRow, int nColumn) const { return m_rows[size_t(nRow)][size_t(nColumn)]; }
    qint64 RowId(int nRow) const;
    // What names a row's record across queries: its rowid where there is one, else its cells.
    QString RowKey(int nRow) const;
    // The records of these rows as the grid holds them, in the order given: what a print
    // run of marked or unmarked rows takes, whatever the source would answer now.
    source::Recordset Snapshot(const QList<int>& rows) const;
    // The rows of a print mode: 1 all, 2 the marked, 3 the unmarked, in grid order.
    QList<int> RowsOfMode(int32_t nMode, const QList<int>& marked) const;

    // What the find dialog looks for: a text in one column (or in any of the
    // columns searched), anywhere in the cell or as the whole cell.
    struct FindQuery {
        QString sText;
        int nColumn = -1;   // -1: every column searched
        bool bMatchCase = false;
        bool bWholeField = false;
    };
    bool Matches(const FindQuery& query, int nRow, const QList<int>& columns) const;
    // The first row after nFrom (before it when bForward is false) that matches,
    // going round the end; nFrom itself last. -1 when no row matches.
    int FindRow(const FindQuery& query, int nFrom, bool bForward, const QList<int>& columns) const;

    // Writes one cell; false (and a message) when the value or the write is refused.
    bool WriteCell(int nRow, int nColumn, const QString& sText);
    // The new-record row: what is typed into it is kept until the row is left, then
    // written as one record. A refused value is reported and not kept.
    bool SetNewRowCell(int nColumn, const QString& sText);
    bool HasNewRow() const { return !m_newRow.empty(); }
    // Writes the new-record row as one record; true when written or nothing was typed,
    // false (reported through WriteFailed, the row kept) when refused.
    bool CommitNewRow();
    void DiscardNewRow();
    // Deletes the records of these rows in one transaction; false when refused.
    bool DeleteRecords(QList<int> rows);
    // The number (the storage layer's) and description of the last refused write.
    int32_t LastErrorNumber() const { return m_lLastError; }
    QString LastError() const { return m_sLastError; }

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;

signals:
    void Written(int nKind);   // 1 update, 2 insert, 3 delete
    void WriteFailed(int nColumn, const QString& sText, int32_t lError, const QString& sError);

private:
    std::optional<std::vector<QVariant>> readRow(qint64 nRowid);
    bool fail(int32_t lError, const QString& sError);
    // A refused cell: reported through WriteFailed, then failed.
    bool failWrite(int nColumn, const QString& sText, int32_t lError, const QString& sError);
    bool failReadOnly();

    QList<source::Column> m_columns;   // without the rowid column
    QList<DBEditQuery::HeaderArrow> m_arrows;
    std::vector<std::vector<QVariant>> m_rows;
    std::vector<qint64> m_rowids;
    // The new-record row's typed values by column (empty: nothing typed), with their texts.
    std::vector<std::optional<QVariant>> m_newRow;
    std::vector<QString> m_newText;
    classEDS* m_eds = nullptr;
    QString m_sTable;
    QString m_sRowid;
    QStringList m_autoNumbered;
    bool m_bEditable = false;
    bool m_bQuickBooks = false;
    int32_t m_lLastError = 0;
    QString m_sLastError;
};
