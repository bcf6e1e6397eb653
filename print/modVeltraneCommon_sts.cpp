#include "print/modVeltraneCommon_sts.h"

#include "core/COMutils.h"
#include "core/ProgramObjects.h"
#include "core/WindowServices.h"
#include "core/classTrace.h"
#include "core/modVeltraneCommon.h"
#include "core/mod_Chars.h"
#include "data/classEDS.h"
#include "print/classLayout.h"
#include "print/classPrinterMDI.h"
#include "text/classPtResource.h"

namespace modVeltraneCommon {

QString StsLayoutText()
{
    const QString colon = mod_Chars::LocalizedColon();
    const classLayout* l = CurrentDocument::Layout();
    return g_objPtResource.ID_BAS_LABCOM_LAYOUT() + colon + u' ' + (l ? l->GetFamily() : QString()) +
           u' ' + colon + u' ' + (l ? l->GetType() : QString());
}

QString StsPrinterText()
{
    const classPrinterMDI* p = CurrentDocument::Printer();
    return g_objPtResource.ID_BAS_LABCOM_PRINTER() + mod_Chars::LocalizedColon() +
           QStringLiteral("  ") + (p ? p->sPrinterName() : QString());
}

QString StsEDSText()
{
    const classEDS* eds = CurrentDocument::EDS();
    if (!eds || eds->Get_sDataSource().isEmpty())
        return g_objPtResource.Text(QStringLiteral("ID_BAS_LABCOM_DATA_SRC_NONE"));
    return g_objPtResource.Text(QStringLiteral("ID_BAS_LABCOM_DATA_SRC_IS")) + u' ' +
           COMutils::FileNameFromPath(eds->Get_sDataSource()) + QStringLiteral("  ") +
           g_objPtResource.Text(QStringLiteral("ID_BAS_LABCOM_TABLE_IS")) + eds->Get_sRecordSource();
}

void lc_StsLayout()
{
    try {
        if (IStatusBar* bar = WindowServices::StatusBar())
            bar->SetPanelToolTip(kPanelLayout, StsLayoutText());
    } catch (...) {
        classTrace::Current().SysError(QStringLiteral("lc_StsLayout()"), TraceErr::FromCurrentException());
    }
}

void lc_StsPrinter()
{
    try {
        if (IStatusBar* bar = WindowServices::StatusBar())
            bar->SetPanelToolTip(kPanelPrinter, StsPrinterText());
    } catch (...) {
        classTrace::Current().SysError(QStringLiteral("lc_StsPrinter()"), TraceErr::FromCurrentException());
    }
}

void lc_StsEDS()
{
    try {
        if (IStatusBar* bar = WindowServices::StatusBar())
            bar->SetPanelToolTip(kPanelEDS, StsEDSText());
    } catch (...) {
        classTrace::Current().SysError(QStringLiteral("lc_StsEDS()"), TraceErr::FromCurrentException());
    }
}

}
