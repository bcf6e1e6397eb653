/*
 * Joins a caption and a label's file name; the one-argument form takes the path from the current
 * document.
 */
#include "model/modVeltraneCommon_title.h"

#include "core/COMutils.h"
#include "core/ProgramObjects.h"
#include "core/classTrace.h"
#include "model/classLabel.h"

namespace modVeltraneCommon {

QString ModalDlgTitle(const QString& sCaption, const QString& sLabFN)
{
    return sCaption + QStringLiteral(" - ") + COMutils::FileNameFromPath(sLabFN);
}

QString ModalDlgTitle(const QString& sCaption)
{
    try {
        const classLabel* label = CurrentDocument::Label();
        return ModalDlgTitle(sCaption, label ? label->LabFN : QString());
    } catch (...) {
        // A failure is logged and the bare caption returned, so the dialog still gets a title.
        classTrace::Current().SysError(QStringLiteral("lc_SetModalDlgTitle()"), TraceErr::FromCurrentException());
        return sCaption;
    }
}
}
