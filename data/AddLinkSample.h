#pragma once
// The lists and samples of the add-link dialog: which To columns match the
// From column, the sample statement of one side, and the rows it shows.

#include "platform/source/SourceDb.h"

#include <QList>
#include <QString>
#include <QStringList>

class classEDS;

namespace AddLinkSample {

// The entries as a sorted list control keeps them: alphabetically, without case.
QStringList Sorted(QStringList entries);
// The columns of the To table whose DAO type text equals the From column's, in
// column order. Empty when either table or the From column is unknown.
QStringList MatchingColumns(const classEDS& eds, const QString& sFromTable, const QString& sFromColumn,
                            const QString& sToTable);
// "SELECT  [a], [b] FROM [T]": every column of the side's list, quoted.
QString SampleSQL(const QString& sTable, const QStringList& columns);
// The result field that leads the sample: the chosen column, else
// "table.column", else the second field (the first when there is only one);
// -1 when the result has no fields.
int LeadingField(const QList<source::Column>& fields, const QString& sTable, const QString& sColumn);

struct Sample {
    QStringList headers;          // the leading column first, then the others in result order
    QList<QStringList> rows;      // cells under the headers
    bool bWidenFirst = false;     // no records: the first header takes the whole width
};
inline constexpr int kMaxSampleRows = 200;
// The rows of a result led by field nLeading: at most kMaxSampleRows; Null and
// LongBinary values empty; no rows when the leading column is LongBinary; one
// empty row when there are no records.
Sample FromRecordset(source::Recordset& rs, int nLeading, int nMaxRows = kMaxSampleRows);
// The headers shown while the preview is off: the chosen column, then the
// other entries in list order.
Sample HeadersOnly(const QString& sChosen, const QStringList& entries);
// The entry a click on a sample header selects: the entry equal to the header,
// else the one that with "table." before it equals it, else the first; -1 when
// there are no entries.
int HeaderClickEntry(const QStringList& entries, const QString& sTable, const QString& sHeader);

}
