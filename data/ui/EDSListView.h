#pragma once
// The data source's records in a list view (the wizard's data list and preview, the criteria
// list's preview, the link dialog): the first 200 records, one row each, the named column first.

#include <QString>
#include <memory>

class QTreeWidget;
class classEDS;
namespace source {
class Recordset;
}

namespace EDSListView {

inline constexpr int kMaxRows = 200;

// Empties the list (and its column headers when bClearHeaders).
void ClearListView(QTreeWidget* lv, bool bClearHeaders);
// Fills lv from rs: headers (field names, or the Table.Column names with bAlias) each
// nColumnWidth twips wide, sFirstColumnName's first (it becomes the first field's name when
// empty); a row per record with its zero-based number as tag (Qt::UserRole), Null and binary
// cells empty. No records: one empty row and the first header as wide as the list. rs is
// released when the rows were filled; nothing happens when rs is null.
void ShowDataInListView(classEDS& eds, std::shared_ptr<source::Recordset>& rs, QTreeWidget* lv,
                        QString& sFirstColumnName, bool bAlias, int nColumnWidth);

}
