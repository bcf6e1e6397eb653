#include "data/criteria/ui/CriteriaWindows.h"

#include "core/classTrace.h"
#include "data/classEDS.h"
#include "data/criteria/ui/frmFilterAndSortList.h"

namespace CriteriaWindows {
bool ShowCriteriaList(classEDS& eds, int32_t nKind, QWidget* parent)
{
    if (g_bTraceOn)
        classTrace::Current().Log(nKind == 1 ? QStringLiteral("classEDS::ShowFilterWindow") : QStringLiteral("classEDS::ShowSortWindow"));
    // A copy: a failed open leaves the stored source as it is.
    if (!eds.Get_bIsDBOpen() && !eds.Get_sDataSource().isEmpty()) {
        eds.bPasswordCanceled = false;
        eds.OpenDB(QString(eds.Get_sDataSource()));
        if (eds.bPasswordCanceled)
            return false;
    }
    frmFilterAndSortList list(eds, parent);
    list.AmIFilterOrSort = nKind;
    list.Show();
    return list.bDefaultChanged();
}
}
