#include "data/QBFetch.h"

#include "core/AppInfo.h"
#include "core/classTrace.h"
#include "core/com_file.h"
#include "data/basEDSnew_QuickBooks.h"
#include "data/classEDS.h"
#include "data/classQBdata.h"
#include "data/QBXMLRPLib.h"
#include "data/modQuickBooksUtils.h"
#include "platform/DialogService.h"
#include "platform/VbError.h"
#include "platform/jet/Database.h"
#include "platform/jet/JetError.h"
#include "text/PtText.h"

#include <optional>

bool QBDataSourceOfEDS::IsTableSelected(const QString& strTableName) const { return m_eds.IsTableSelected(strTableName); }
bool QBDataSourceOfEDS::bQBDataFetchCanceled() const { return m_eds.bQBDataFetchCanceled; }
void QBDataSourceOfEDS::SetbQBDataFetchCanceled(bool b) { m_eds.bQBDataFetchCanceled = b; }
bool QBDataSourceOfEDS::bEDSFullyRead() const { return m_eds.bEDSFullyRead; }
void QBDataSourceOfEDS::SetbEDSFullyRead(bool b) { m_eds.bEDSFullyRead = b; }
bool QBDataSourceOfEDS::bRefreshQBData() const { return m_eds.bRefreshQBData; }
void QBDataSourceOfEDS::SetbRefreshQBData(bool b) { m_eds.bRefreshQBData = b; }

namespace QBFetch {
namespace {

// Every box of the refresh: the head text, the body, the tail text, under the QuickBooks title.
// Gives the text shown.
QString tell(const QString& sBody, int32_t nIcon)
{
    const QString text = PtText("ID_CLS_EDS_ERROR_WHILE_EXTRACTING_FROM_QB") + QStringLiteral("\r\n\r\n") + sBody +
                         QStringLiteral("\r\n\r\n") + PtText("ID_CLS_EDS_MAY_NOT_HAVE_FRESH_DATA");
    DialogService::Current().MsgBox(text, nIcon,
                                    AppInfo::ProgramTitle() + QStringLiteral(" - ") +
                                        PtText("ID_CLS_EDS_ERROR_GETTING_DATA_FROM_QB_TITLE"));
    return text;
}

void trace(const QString& sText)
{
    if (g_bTraceOn)
        classTrace::Current().Log(QStringLiteral("classEDS::") + sText);
}

// The cache tables that refreshing a data-source table means fetching; empty when none is known.
QStringList targetsOf(const QString& table, const QString& cache)
{
    jet::Database db = jet::Database::Open(cache);
    QStringList targets;
    jet::Recordset rs = db.OpenRecordset(QStringLiteral("SELECT \"Table\" FROM \"&&&&_Association\" WHERE \"Object\" = ?"),
                                         jet::RecordsetType::Snapshot, 0, {table});
    for (; !rs.Eof(); rs.MoveNext())
        targets << rs.Fields(0).Value().toString();
    if (targets.isEmpty() && db.TableExists(table))
        targets << table;
    return targets;
}
}

bool FetchDataToLocalCacheIfNecessary(classEDS& eds, int16_t intForceAFetch, bool& bMultiTable, bool& bTop10)
{
    if (!eds.fnbIsQuickBook() || intForceAFetch == 0)
        return true;
    const QString cache = modQuickBooksUtils::QBInterfaceFilePath();
    if (!com_file::FileExists(cache)) {
        trace(tell(PtText("ID_CLS_EDS_CANT_FIND_QB_INTERFACE_FILE") + QStringLiteral("..."), Vb::vbExclamation));
        return false;
    }
    QStringList tables;
    if (bMultiTable)
        for (int i = 0; i < eds.DBTables.Count(); ++i)
            tables << eds.DBTables.At(i).TableName;
    else
        tables << eds.Get_sRecordSource();
    QBDataSourceOfEDS source(eds);
    bool bFirst = true;
    // The job's fetches are one exchange, its limit counted from the first call.
    std::optional<QBXMLRPLib::Exchange> exchange;
    try {
        for (const QString& table : tables) {
            if (eds.QBTableFetched(table))
                continue;   // fetched since the list was reset; the others still are looked at
            if (bFirst) {
                modQuickBooksUtils::ShowQuickBooksInBackgroundWarningDlg();
                bFirst = false;
                exchange.emplace();
            }
            eds.SetQBTableFetched(table, true);
            const QStringList targets = targetsOf(table, cache);
            if (targets.isEmpty()) {
                eds.SetQBTableFetched(table, false);
                tell(PtText("ID_CLS_EDS_CANT_FIND_ENOUGH_INFO_IN_QB_INTERFACE_FILE") + QStringLiteral(" '") + table +
                         QStringLiteral("'.  ") + PtText("ID_CLS_EDS_FAILED_TO_GET_DATA_FROM_QB") + QStringLiteral("..."),
                     Vb::vbExclamation);
                // The failed refresh's own box follows, with no text of the link's.
                tell(QString(), Vb::vbCritical);
                return false;
            }
            classQBdata qb(&source);
            for (const QString& target : targets) {
                qb.Refresh(target, bMultiTable, bTop10);
                if (!qb.ErrorStatus())
                    continue;
                eds.SetQBTableFetched(table, false);
                tell(qb.ErrorMsg(), Vb::vbCritical);
                return false;
            }
        }
    } catch (const VbError& e) {
        for (const QString& table : tables)
            eds.SetQBTableFetched(table, false);
        // A failed refresh is tried again by the next query.
        if (e.Number() == 3024) {
            trace(QStringLiteral("[ERROR 3024] ") + e.Description());
            tell(PtText("ID_CLS_EDS_CANT_FIND_QB_INTERFACE_FILE") + QStringLiteral("..."), Vb::vbExclamation);
        } else if (e.Number() == 3131 || e.Number() == jet::err::kTableNotFound) {
            // The statement on the mapping table failed: the file lacks its layout.
            trace(QStringLiteral("[ERROR %1] ").arg(e.Number()) + e.Description());
            tell(PtText("ID_CLS_EDS_ERROR_GETTING_DATA_FROM_QB_INTERFACE_FILE") + QStringLiteral("..."), Vb::vbExclamation);
        } else {
            tell(e.Description(), Vb::vbExclamation);
            trace(QStringLiteral("[ERROR in else case] ") + e.Description());
        }
        return false;
    }
    return true;
}
}

void classEDS::SetRefetchQBFlag()
{
    trace(QStringLiteral("SetRefetchQBFlag"));
    m_asQBFetchedSources.clear();
}

void classEDS::SetQBTableFetched(const QString& sTable, bool bFetched)
{
    if (bFetched)
        m_asQBFetchedSources.insert(sTable);
    else
        m_asQBFetchedSources.remove(sTable);
}

void classEDS::CheckQBBeforePrinting()
{
    if (!bEDSFullyRead) {
        SetRefetchQBFlag();
    } else if (fnbIsQuickBook()) {
        QBDataSourceOfEDS source(*this);
        QBRefetchQuestion::ShowQBRefetchDataForm(source);
    }
}
