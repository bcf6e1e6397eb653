/*
 * Refreshes the QuickBooks tables of a data source in the cache database.
 * FetchDataToLocalCacheIfNecessary builds the list of tables, skips those already in
 * m_asQBFetchedSources, looks each remaining one up in the &&&&_Association table and has a
 * classQBdata refresh what it maps to. That classQBdata is handed a QBDataSourceOfEDS, which
 * forwards to the flags of the classEDS, so both sides share one cancel state. A table is listed
 * before its refresh and taken off again when the refresh reports failure. CheckQBBeforePrinting
 * either resets the list or asks the user about a refetch.
 */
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

// The adapter holds a reference and no copies: each call reads or writes the live classEDS, which
// must outlive it.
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
    // Returned so that a caller can trace the very text the user saw.
    return text;
}

void trace(const QString& sText)
{
    if (g_bTraceOn)
        classTrace::Current().Log(QStringLiteral("classEDS::") + sText);
}

}

bool FetchDataToLocalCacheIfNecessary(classEDS& eds, int16_t intForceAFetch, bool& bMultiTable, bool& bTop10)
{
    if (!eds.fnbIsQuickBook())
        return true;
    if (intForceAFetch == 0)
        return true;
    // Any other nonzero value goes on with the flag as it stands. Either way the loop below
    // decides table by table, by the list of fetched tables.
    if (intForceAFetch == 1 || intForceAFetch == 2)
        eds.SetLocalCacheHasBeenFetched(false);
    trace(QStringLiteral("calling Me.Get_sRecordSource()"));
    const QString cache = modQuickBooksUtils::QBInterfaceFilePath();
    // Tested before the warning dialog and the exchange, so a missing cache file costs the user
    // one box and no contact with QuickBooks.
    if (!com_file::FileExists(cache)) {
        trace(tell(PtText("ID_CLS_EDS_CANT_FIND_QB_INTERFACE_FILE") + QStringLiteral("..."), Vb::vbExclamation));
        return false;
    }
    QStringList tables;
    // An empty DBTables gives an empty list: the loop below does not run and the result is True.
    if (bMultiTable)
        for (int i = 0; i < eds.DBTables.Count(); ++i)
            tables << eds.DBTables.At(i).TableName;
    else
        tables << eds.Get_sRecordSource();
    QBDataSourceOfEDS source(eds);
    // The warning and the exchange wait for the first table that needs a refresh. When all are
    // already listed, neither happens.
    bool bFirst = true;
    // The job's fetches are one exchange, its limit counted from the first call.
    std::optional<QBXMLRPLib::Exchange> exchange;
    try {
        for (const QString& table : tables) {
            if (eds.QBTableFetched(table))
                continue;   // refreshed since the list was reset; the others still are looked at
            if (bFirst) {
                trace(QStringLiteral("FetchDataToLocalCacheIfNecessary() calling ShowQuickBooksInBackgroundWarningDlg()"));
                modQuickBooksUtils::ShowQuickBooksInBackgroundWarningDlg();
                bFirst = false;
                exchange.emplace();
            }
            eds.SetQBTableFetched(table, true);
            trace(QStringLiteral("calling OpenDatabase(") + cache + QLatin1Char(')'));
            // Opened for each table and kept open while its targets are refreshed, because the
            // mapping rows are stepped through during that work.
            jet::Database db = jet::Database::Open(cache);
            trace(QStringLiteral("calling objDatabase.OpenRecordset()"));
            // The name is bound, never spliced into the statement.
            jet::Recordset rs = db.OpenRecordset(QStringLiteral("SELECT * FROM [") + QStringLiteral("&&&&") +
                                                     QStringLiteral("_Association] WHERE [Object] = ") + QLatin1Char('?'),
                                                 jet::RecordsetType::Dynaset, 0, {table});
            bool blnSuccess = true;
            QString sError;
            std::optional<classQBdata> qb;
            // Eof is tested first, as there is no field to read without a row. The name lookup in
            // this branch is case-sensitive: a record source "customer" does not find a cache
            // table "Customer" and ends in the warning.
            if (rs.Eof() || rs.Fields(QStringLiteral("Object")).IsNull()) {
                trace(QStringLiteral(" If case 1"));
                // A record source without a mapping row is a cache table of its own name.
                if (db.TableNames().contains(table, Qt::CaseSensitive)) {
                    trace(QStringLiteral("calling clsQB.Refresh(") + table + QLatin1Char(')'));
                    qb.emplace(&source);
                    qb->Refresh(table, bMultiTable, bTop10);
                    blnSuccess = !qb->ErrorStatus();
                    if (!blnSuccess)
                        sError = qb->ErrorMsg();
                } else {
                    tell(PtText("ID_CLS_EDS_CANT_FIND_ENOUGH_INFO_IN_QB_INTERFACE_FILE") + QStringLiteral(" '") + table +
                             QStringLiteral("'.") + QStringLiteral("  ") + PtText("ID_CLS_EDS_FAILED_TO_GET_DATA_FROM_QB") +
                             QStringLiteral("..."),
                         Vb::vbExclamation);
                    blnSuccess = false;
                }
            } else {
                trace(QStringLiteral(" If case 2"));
                qb.emplace(&source);
                // One name can map to several cache tables, all refreshed by the same classQBdata.
                // The first failure ends the loop: with three rows and the second failing, the
                // third is not requested and the whole name counts as not fetched.
                for (rs.MoveFirst(); !rs.Eof(); rs.MoveNext()) {
                    const QString target = rs.Fields(QStringLiteral("Table")).Value().toString();
                    trace(QStringLiteral("calling clsQB.Refresh(") + target + QLatin1Char(')'));
                    qb->Refresh(target, bMultiTable, bTop10);
                    blnSuccess = !qb->ErrorStatus();
                    if (!blnSuccess) {
                        sError = qb->ErrorMsg();
                        break;
                    }
                }
            }
            if (!blnSuccess)
                eds.SetQBTableFetched(table, false);
            trace(QStringLiteral("FetchDataToLocalCacheIfNecessary() CleanUp: (goto label)"));
            rs.Close();
            db.Close();
            // The error text was copied to sError before this, so it survives the reset.
            qb.reset();
            if (!blnSuccess) {
                // After the warning of a source without a mapping this box has no text of the link's.
                tell(sError, Vb::vbCritical);
                // Tables later in the list are not tried. Those done earlier stay listed and are
                // skipped by the next call.
                return false;
            }
            trace(QStringLiteral(" blnSuccess is TRUE, setting m_bLocalCacheHasBeenFetched=True"));
            eds.SetLocalCacheHasBeenFetched(true);
        }
    } catch (const VbError& e) {
        // A refresh an error interrupted stays listed: it counts as refreshed until the list is reset.
        if (e.Number() == jet::err::kFileNotFound) {
            trace(QStringLiteral("[ERROR 3024] ") + e.Description());
            tell(PtText("ID_CLS_EDS_CANT_FIND_QB_INTERFACE_FILE") + QStringLiteral("..."), Vb::vbExclamation);
        } else if (e.Number() == 3131 || e.Number() == jet::err::kTableNotFound) {
            // The statement on the mapping table failed: the file lacks its layout.
            trace((e.Number() == 3131 ? QStringLiteral("[ERROR 3131] ") : QStringLiteral("[ERROR 3078] ")) + e.Description());
            tell(PtText("ID_CLS_EDS_ERROR_GETTING_DATA_FROM_QB_INTERFACE_FILE") + QStringLiteral("..."), Vb::vbExclamation);
        } else {
            // Other errors have no text of their own here, so the description of the error itself
            // is shown.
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
    // The reset list holds two blank entries, so the first name appended lands at index 2.
    m_asQBFetchedSources = QStringList{QString(), QString()};
}

void classEDS::SetQBTableFetched(const QString& sTable, bool bFetched)
{
    if (bFetched) {
        // Appended without a check for duplicates; the removal below clears each match, so repeats
        // do no harm.
        m_asQBFetchedSources.append(sTable);
        return;
    }
    // Entries are blanked in place and the list keeps its length. Index 0 is left out of the
    // search, and the comparison is case-sensitive, so the name must be spelled as it was when
    // listed.
    for (qsizetype i = 1; i < m_asQBFetchedSources.size(); ++i)
        if (m_asQBFetchedSources.at(i) == sTable)
            m_asQBFetchedSources[i].clear();
}

void classEDS::CheckQBBeforePrinting()
{
    // A source not fully read gets no question: its list is reset, so the next fetch finds no
    // table listed. Only a fully read QuickBooks source leads to the refetch dialog.
    if (!bEDSFullyRead) {
        SetRefetchQBFlag();
    } else if (fnbIsQuickBook()) {
        QBDataSourceOfEDS source(*this);
        QBRefetchQuestion::ShowQBRefetchDataForm(source);
    }
}
