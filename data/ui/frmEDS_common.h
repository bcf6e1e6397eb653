#pragma once
// Helpers the files of frmEDS share.

#include "core/AppInfo.h"
#include "core/ui/CommonForm.h"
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
// Where the wizard keeps its place between uses.
inline CommonForm::PlacementKeys WizardPlacement()
{
    return {AppInfo::ProductName(), QStringLiteral("frmEDS"), QStringLiteral("Left"), QStringLiteral("Top")};
}
int Px(double twips);
int Py(double twips);
using CommonForm::Place;
QLabel* MakeLabel(QWidget* parent, const char* name);
// Reports the exception being handled under "frmEDS::" and the procedure's name.
void ReportError(const char* sProc);
// Removes every row of a list and, when asked, its column headers.
void ClearListView(QTreeWidget* list, bool bClearHeaders);
// "No Filter" and "No Sort" when the description holds fewer than two criteria.
void SetupNoFilterAndNoSort(classEDS& eds);
// Empties the criteria and sets up "No Filter" and "No Sort" again.
void ResetCriteria(classEDS& eds);
using CommonForm::Hourglass;
}
