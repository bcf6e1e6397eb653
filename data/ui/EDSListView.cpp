/*
 * Shows the first records of a record set in a tree widget, and empties the widget again.
 * ShowDataInListView clears the list, works out a field order with the named field in front, then
 * writes headers, widths and rows. Headers and cells both follow that one order list, which keeps
 * them aligned. The caller's record set is released at the end of a normal fill, but it is kept
 * when there are no records or an exception interrupts the work.
 */
#include "data/ui/EDSListView.h"

#include "core/classTrace.h"
#include "core/ui/CommonForm.h"
#include "data/classEDS.h"
#include "model/AtomColRecords.h"
#include "platform/ScreenMetrics.h"
#include "platform/source/SourceDb.h"

#include <QHeaderView>
#include <QTreeWidget>

namespace EDSListView {

void ClearListView(QTreeWidget* lv, bool bClearHeaders)
{
    if (g_bTraceOn)
        classTrace::Current().Log(QStringLiteral("classEDS::ClearListView"));
    if (!lv)
        return;
    lv->clear();
    if (bClearHeaders) {
        // setHeaderLabels can raise the column count but does not lower it, so the count is set to
        // 0 separately.
        lv->setHeaderLabels({});
        lv->setColumnCount(0);
    }
}

void ShowDataInListView(classEDS& eds, std::shared_ptr<source::Recordset>& rs, QTreeWidget* lv,
                        QString& sFirstColumnName, bool bAlias, int nColumnWidth)
{
    if (g_bTraceOn)
        classTrace::Current().Log(QStringLiteral("classEDS::ShowDataInListView"));
    if (!rs || !lv)
        return;
    const CommonForm::Hourglass wait;
    try {
        ClearListView(lv, true);
        if (sFirstColumnName.isEmpty() && rs->FieldCount() > 0)
            sFirstColumnName = rs->ColumnAt(0).name;
        // Fields in header order: the first column's field, then the others in field order.
        QList<int> order;
        // With fields ID, Name, City and the name "Name", first is 1 and the order becomes 1, 0,
        // 2. Of several fields with the same name only the first moves to the front. Without a
        // match first is -1 and the fields keep their own order.
        for (int i = 0; i < rs->FieldCount(); ++i)
            if (rs->ColumnAt(i).name == sFirstColumnName) {
                order << i;
                break;
            }
        const int first = order.isEmpty() ? -1 : order.first();
        for (int i = 0; i < rs->FieldCount(); ++i)
            if (i != first)
                order << i;
        QStringList headers;
        for (int i : order)
            headers << (bAlias ? eds.GetTableAndFieldName(rs->ColumnAt(i).name) : rs->ColumnAt(i).name);
        lv->setColumnCount(static_cast<int>(headers.size()));
        lv->setHeaderLabels(headers);
        // Adding 0.5 before the cast rounds to the nearest pixel: at 15 twips per pixel, 1000
        // twips are 66.67 and give 67.
        const int width = static_cast<int>(ScreenMetrics::TwipsToPixelsX(nColumnWidth) + 0.5);
        for (int c = 0; c < headers.size(); ++c)
            lv->setColumnWidth(c, width);
        if (rs->RecordCount() == 0) {
            if (!headers.isEmpty())
                lv->setColumnWidth(0, lv->viewport()->width());
            lv->addTopLevelItem(new QTreeWidgetItem(QStringList{QString()}));
            return;
        }
        // A first column that is missing or binary gives no rows.
        const bool rows = first >= 0 && rs->ColumnAt(first).type != 11;
        QList<QTreeWidgetItem*> items;
        int32_t i = 0;
        // The rows flag is tested before the record set is read, so an unusable first column ends
        // the loop at once. The tags run from 0 to at most 199.
        for (rs->MoveFirst(); rows && !rs->Eof() && i < kMaxRows; rs->MoveNext(), ++i) {
            QStringList cells;
            for (int f : order)
                cells << AtomColRecords::RecordCellText(rs->Value(f), rs->ColumnAt(f).type);
            auto* item = new QTreeWidgetItem(cells);
            item->setData(0, Qt::UserRole, i);
            items << item;
        }
        lv->addTopLevelItems(items);
        // rs is a reference, so this empties the caller's own pointer.
        rs.reset();
    } catch (...) {
        // Rows added so far stay; the pointer comes back.
        if (g_bTraceOn)
            classTrace::Current().Log(QStringLiteral("classEDS::ShowDataInListView ") +
                                      TraceErr::FromCurrentException().sDescription);
    }
}

}
