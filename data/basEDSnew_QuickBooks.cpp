/*
 * Decides whether the QuickBooks data are fetched again, by asking the user or by reusing an
 * earlier answer. Two things are remembered: the reminder in the settings, and the last answer in
 * the data source. The question window reports its button through Answer, which stores both, and
 * ShowQBRefetchDataForm then reads the answer back and clears the fully-read flag on a Yes.
 */
#include "data/basEDSnew_QuickBooks.h"

#include "core/CmdLineValues.h"
#include "core/classTrace.h"
#include "core/ini.h"
#include "data/DataWindowService.h"
#include "data/IQBDataSource.h"
#include "platform/DialogService.h"
#include "text/classPtResource.h"

namespace basEDSnew {
bool GetShowRefreshData()
{
    // Just "False" in any case and "0" switch the reminder off; other text, such as "no", leaves
    // it on.
    const QString s =
        ini::ReadIniValue(QStringLiteral("QuickBooksRefreshData"), QStringLiteral("ShowRefreshData"), QStringLiteral("True"))
            .trimmed();
    return !(s.compare(QLatin1String("False"), Qt::CaseInsensitive) == 0 || s == QLatin1String("0"));
}

void SaveShowRefreshData(bool bShow)
{
    ini::WriteIniValue(QStringLiteral("QuickBooksRefreshData"), QStringLiteral("ShowRefreshData"),
                       bShow ? QStringLiteral("True") : QStringLiteral("False"));
}
}

namespace QBRefetchQuestion {
void ShowQBRefetchDataForm(IQBDataSource& eds)
{
    // With the reminder off, the last answer given for this description stands.
    if (basEDSnew::GetShowRefreshData()) {
        if (g_bCmdLinePrinting) {
            // Nobody waits at an unattended print: the dialog service answers, and the answer
            // is this job's alone (neither kept for the description nor stored as the reminder).
            const int answer = DialogService::Current().MsgBox(
                g_objPtResource.Text("ID_FRMASKQBREFETCHDATA_String6") + QStringLiteral("\r\n\r\n") +
                    g_objPtResource.Text("ID_FRMASKQBREFETCHDATA_String2"),
                Vb::vbYesNo | Vb::vbQuestion | Vb::vbDefaultButton1, g_objPtResource.Text("ID_FRMASKQBREFETCHDATA_String1"));
            if (answer == Vb::vbYes)
                eds.SetbEDSFullyRead(false);
            // Leaving here keeps the stored answer below out of an unattended job; a No changes
            // nothing.
            return;
        }
        // The call stands before the trace test, so the question is shown whether or not tracing
        // is on.
        if (!QuickBooksWindows().Current().ShowRefetchQuestion(eds) && g_bTraceOn)
            classTrace::Current().Log(QStringLiteral("classEDS::ShowQBRefetchDataForm() the refresh question is not shown; "
                                                     "the cached QuickBooks data are used"));
    }
    if (eds.bRefreshQBData())
        eds.SetbEDSFullyRead(false);
}

void Answer(IQBDataSource& eds, bool bYes, bool bDontShowAgain)
{
    // The box has the opposite sense of the setting: ticked, it stores "False".
    basEDSnew::SaveShowRefreshData(!bDontShowAgain);
    eds.SetbRefreshQBData(bYes);
}
}
