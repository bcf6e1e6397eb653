#pragma once
// Helpers the files of frmEDS share.

#include "platform/ScreenMetrics.h"

#include <QApplication>
#include <QString>

class QLabel;
class QTreeWidget;
class QWidget;
class classEDS;

namespace frmEDSCommon {
// The options key that keeps the Keep Filter/Sort List box.
inline const QString kOptionsKey = QStringLiteral("SOFTWARE\\PELLUCOR TECHNOLOGIES\\VELTRANE\\Options");
int Px(double twips);
int Py(double twips);
// Places a control by twips, as the form's layout gives it.
void Place(QWidget* w, int left, int top, int width, int height);
QLabel* MakeLabel(QWidget* parent, const char* name);
// Reports the exception being handled under "frmEDS::" and the procedure's name.
void ReportError(const char* sProc);
// Removes every row of a list and, when asked, its column headers.
void ClearListView(QTreeWidget* list, bool bClearHeaders);
// "No Filter" and "No Sort" when the description holds fewer than two criteria.
void SetupNoFilterAndNoSort(classEDS& eds);
// Empties the criteria and sets up "No Filter" and "No Sort" again.
void ResetCriteria(classEDS& eds);
// The hourglass pointer for a step; the arrow comes back however the step ends.
struct Hourglass {
    Hourglass() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~Hourglass() { QApplication::restoreOverrideCursor(); }
    Hourglass(const Hourglass&) = delete;
    Hourglass& operator=(const Hourglass&) = delete;
};
}
