#include "data/classQBdata.h"

#include "core/classTrace.h"
#include "core/com_file.h"
#include "core/mod_Chars.h"
#include "data/DataWindowService.h"
#include "data/IQBDataSource.h"
#include "data/QBFilterModel.h"
#include "data/QBXMLRPLib.h"
#include "data/modQuickBooksUtils.h"
#include "platform/BusyPointer.h"
#include "platform/ResetToStart.h"
#include "platform/VbError.h"
#include "text/PtText.h"

#include <QCoreApplication>

#include <algorithm>
#include <iterator>

bool g_bQBLineItemFetch = false;

namespace {
// Part of the program-state reset.
const bool kLineItemFetchReset = Services::ResetToStart(g_bQBLineItemFetch);
}

namespace {
void trace(const QString& s)
{
    if (g_bTraceOn)
        classTrace::Current().Log(s);
}

}

QString QBDocType(const QString& v)
{
    if (v == QLatin1String("1.0") || v == QLatin1String("1.1"))
        return QStringLiteral("!DOCTYPE QBXML PUBLIC '-//INTUIT//DTD QBXML QBD 1.0//EN' ");
    if (v == QLatin1String("2.0") || v == QLatin1String("2.1"))
        return QStringLiteral("!DOCTYPE QBXML PUBLIC '-//INTUIT//DTD QBXML QBD 2.0//EN' ");
    if (v == QLatin1String("CA2.0") || v == QLatin1String("CA2.1"))
        return QStringLiteral("!DOCTYPE QBXML PUBLIC '-//INTUIT//DTD QBXML QBD CA2.0//EN' ");
    return {};
}

namespace QBStatusWindow {
QBParseOutcome Run(QBStatusModel& model, const QBStatusModel::Options& options)
{
    if (std::optional<QBParseOutcome> outcome = QuickBooksWindows().Current().ShowStatus(model, options))
        return std::move(*outcome);
    return model.ParseResponseXML(model.sTableName, modQuickBooksUtils::QBInterfaceFilePath(), options);
}

void SetCount(const QString& sText)
{
    QuickBooksWindows().Current().SetStatusCount(sText);
}
}

classQBdata::classQBdata(IQBDataSource* eds) : m_eds(eds) { SetErrorMsg(QString()); }

void classQBdata::SetFetchStatusText(const QString& sText) { QBStatusWindow::SetCount(sText); }

void classQBdata::SetErrorMsg(const QString& v)
{
    // Texts of the SDK that have a message of their own, compared without case.
    static const char* const kNotRunning[] = {
        "If QuickBooks is not running, the company data file name must be supplied to \"BeginSession\".",
        "If QuickBooks is not running, a call to the \"BeginSession\" method must include the name of the QuickBooks "
        "company data file.",
        "If the QuickBooks company data file is not open, a call to the \"BeginSession\" method must include the name "
        "of the data file.",
    };
    const QString key = v.trimmed();
    const auto is = [&key](const char* text) {
        return key.compare(QLatin1String(text), Qt::CaseInsensitive) == 0;
    };
    QString core;
    if (is("The QuickBooks user has denied access."))
        core = PtText("ID_CLS_QBDATA_DENIED_ACCESS_TO_DATA") + QLatin1Char('.');
    else if (std::any_of(std::begin(kNotRunning), std::end(kNotRunning), is))
        core = PtText("ID_CLS_QBDATA_QB_NOT_RUNNING");
    else if (is("429: ActiveX component can't create object"))
        core = PtText("ID_CLS_QBDATA_CANT_FIND_QB_APPLICATION") + QStringLiteral("  (") + v + QLatin1Char(')');
    else if (!key.isEmpty())
        core = v;
    m_sErrorMsg = core.isEmpty() ? QString()
                                 : PtText("ID_CLS_QBDATA_ERROR_DESCRIPTION") + mod_Chars::LocalizedColon() +
                                       QStringLiteral(" '") + core + QLatin1Char('\'');
}

void classQBdata::failWith(const QString& text)
{
    SetErrorMsg(text);
    m_bErrorStatus = true;
}

bool classQBdata::Refresh(const QString& strRefreshSubjectName, bool& bMultiTable, bool& bTop10)
{
    if (modQuickBooksUtils::IsLineItemTable(strRefreshSubjectName))
        return false;
    const QString table = strRefreshSubjectName;
    trace(QStringLiteral("classQBData::Refresh() BEGIN"));
    BusyPointer hourglass(Qt::WaitCursor);
    m_bErrorStatus = false;
    m_bCanceled = false;
    m_sRequestXML.clear();
    m_sResponseXML.clear();
    m_nRequestID = 1;
    const QBXMLRPLib::Exchange exchange;
    try {
        if (table.trimmed().isEmpty()) {
            trace(QStringLiteral("classQBData::Refresh() ERROR: ") + PtText("ID_CLS_QBDATA_NULL_EMPTY_REFRESH_METHOD"));
            failWith(PtText("ID_CLS_QBDATA_NULL_EMPTY_REFRESH_METHOD"));
            return false;
        }
        if (!com_file::FileExists(modQuickBooksUtils::QBInterfaceFilePath())) {
            trace(QStringLiteral("classQBData::Refresh() ERROR: ") + PtText("ID_CLS_EDS_CANT_FIND_QB_INTERFACE_FILE") + QLatin1Char('.'));
            failWith(PtText("ID_CLS_EDS_CANT_FIND_QB_INTERFACE_FILE") + QLatin1Char('.'));
            return false;
        }
        if (modQuickBooksUtils::QBVersionSupported().isEmpty())
            modQuickBooksUtils::QBProbeSupportedVersion();

        trace(QStringLiteral("classQBData::Refresh() 'Set m_rpWrapper = New classQbXMLRPWrapper'"));
        m_rpWrapper = std::make_unique<classQbXMLRPWrapper>();
        trace(QStringLiteral("classQBData::Refresh() calling m_rpWrapper.Start()"));
        if (!m_rpWrapper->Start(QBAppIdentity::kAppID, QBAppIdentity::kAppName, QString())) {
            int32_t number = 0;
            QString msg;
            m_rpWrapper->GetErrorInfo(number, msg);
            failWith(msg);
            trace(m_sErrorMsg);
            return false;
        }
        trace(QStringLiteral("QB Start is successful"));
        m_sQBXMLVersion = modQuickBooksUtils::QBVersionSupported();
        trace(m_sQBXMLVersion);

        QString customFields;
        if (modQuickBooksUtils::QBTableSupportsCustomFields(table)) {
            m_sRequestXML = GetCustomFieldsXML();
            if (!m_rpWrapper->DoRequest(m_sRequestXML, customFields))
                customFields.clear();
        }
        m_sRequestXML.clear();
        m_sResponseXML.clear();

        SetFetchStatusText(PtText("ID_CLS_QBDATA_BUILDING_REQUEST") + QStringLiteral("..."));
        trace(QStringLiteral("classQBData::Refresh() calling m_builder.Init()"));
        if (!m_builder)
            m_builder = std::make_unique<classDOMXMLBuilder>();
        m_builder->Init();
        trace(QStringLiteral("classQBData::Refresh() calling BuildXML(") + table + QLatin1Char(')'));
        BuildXML(table, bMultiTable, bTop10);
        if (m_bErrorStatus)
            return false;
        // A cancelled filter sends nothing and is no error: the cache keeps its rows.
        if (m_bFilterCanceled)
            return false;

        SetFetchStatusText(PtText("ID_CLS_QBDATA_REQUESTING_DATA") + QStringLiteral("..."));
        trace(QStringLiteral("classQBData::Refresh() calling m_rpWrapper.DoRequest()"));
        if (!m_rpWrapper->DoRequest(m_sRequestXML, m_sResponseXML)) {
            int32_t number = 0;
            QString msg;
            m_rpWrapper->GetErrorInfo(number, msg);
            failWith(msg);
            return false;
        }

        SetFetchStatusText(PtText("ID_CLS_QBDATA_RESPONSE_COMPLETE") + QStringLiteral("..."));
        trace(QStringLiteral("classQBData::Refresh() calling ParseResponseXML(") + table + QLatin1Char(')'));
        if (m_eds)
            m_eds->SetbQBDataFetchCanceled(false);
        QBStatusModel model(m_eds);
        model.sTableName = table;
        model.sCustomFieldsXML = customFields;
        model.sXML = m_sResponseXML;
        QBStatusModel::Options options;
        options.bLineItems = g_bQBLineItemFetch;
        const QBParseOutcome outcome = QBStatusWindow::Run(model, options);
        if (outcome.result == QBParseResult::Canceled) {
            m_bCanceled = true;
            failWith(outcome.sMessage);
        } else if (outcome.result == QBParseResult::Failed) {
            failWith(outcome.sMessage);
        }
    } catch (const VbError& e) {
        failWith(QString::number(e.Number()) + mod_Chars::LocalizedColon() + QLatin1Char(' ') + e.Description());
        trace(m_sErrorMsg);
        return false;
    }
    QCoreApplication::processEvents();
    SetFetchStatusText(QString());
    return true;
}

// ---- requests -------------------------------------------------------------

QString classQBdata::GetCustomFieldsXML() const
{
    QString s = QStringLiteral("<?xml version=\"1.0\" ?>");
    const QString doctype = QBDocType(m_sQBXMLVersion);
    if (!doctype.isEmpty())
        s += QLatin1Char('<') + doctype + QLatin1Char('>');
    s += QStringLiteral("<QBXML><QBXMLMsgsRq onError = \"continueOnError\"><DataExtDefQueryRq requestID = \"0\">"
                        "<OwnerID>0</OwnerID></DataExtDefQueryRq></QBXMLMsgsRq></QBXML>");
    return s;
}

void classQBdata::BuildXML(const QString& table, bool& bMultiTable, bool& bTop10)
{
    if (!m_builder) {
        m_builder = std::make_unique<classDOMXMLBuilder>();
        m_builder->Init();
    }
    AddQBXMLProlog();
    AddQueryRq(table, bMultiTable, bTop10);
    AddQBXMLEpilog();
    m_sRequestXML = m_builder->GetXML();
    m_builder.reset();
}

void classQBdata::AddQBXMLProlog()
{
    m_builder->AddTagTopLevel(QStringLiteral("?xml version=\"1.0\" ?"));
    const QString doctype = QBDocType(m_sQBXMLVersion);
    if (!doctype.isEmpty())
        m_builder->AddTagTopLevel(doctype);
    m_builder->AddAggregateTagOnly(QStringLiteral("QBXML"));
    m_builder->AddAggregate(QStringLiteral("QBXMLMsgsRq"), {QStringLiteral("onError")}, {QStringLiteral("stopOnError")}, 1);
}

void classQBdata::AddQueryRq(const QString& table, bool& /*bMultiTable*/, bool& bTop10)
{
    m_builder->AddAggregate(table + QStringLiteral("QueryRq"), {QStringLiteral("requestID")},
                            {QString::number(m_nRequestID)}, 1);
    ++m_nRequestID;
    g_bQBLineItemFetch = false;
    bool bMax200 = false;
    const auto isSelected = [this](const QString& t) { return m_eds && m_eds->IsTableSelected(t); };
    if (modQuickBooksUtils::QBTableHasLineItems(table, isSelected)) {
        trace(QStringLiteral("Enter Line Item Fetching"));
        g_bQBLineItemFetch = true;
        m_bFilterCanceled = false;
        {
            BusyPointer normal(Qt::ArrowCursor);
            QBFilterModel::Show(table);
        }
        const QBFilterResult& f = QBFilterModel::Results();
        m_bFilterCanceled = f.bCancel;
        if (f.filterOption == 0) {
            bTop10 = false;
            if (f.sFilter != QLatin1String("ALL"))
                m_builder->AddElement(QStringLiteral("MaxReturned"), f.sFilter);
        }
        if (bTop10) {
            m_builder->AddElement(QStringLiteral("MaxReturned"), QStringLiteral("200"));
            bMax200 = true;
        }
        const auto aggregate = [this](const QString& name, const QList<std::pair<QString, QString>>& kids) {
            m_builder->AddAggregateTagOnly(name);
            for (const auto& [tag, value] : kids)
                m_builder->AddElement(tag, value);
            m_builder->AddEndAggregate(name);
        };
        const QStringList refs = f.g_QBRefNumbers;
        switch (f.filterOption) {
        case 1:
            aggregate(QStringLiteral("TxnDateRangeFilter"),
                      {{QStringLiteral("FromTxnDate"), f.sFromDate}, {QStringLiteral("ToTxnDate"), f.sToDate}});
            break;
        case 2:
            aggregate(QStringLiteral("ModifiedDateRangeFilter"), {{QStringLiteral("FromModifiedDate"), f.sFromDate},
                                                                  {QStringLiteral("ToModifiedDate"), f.sToDate}});
            break;
        case 3: {
            static const char* const kMatch[] = {"StartsWith", "Contains", "EndsWith"};
            const int o = f.refNUmberFilterOption;
            if (o >= 0 && o <= 2)
                aggregate(QStringLiteral("RefNumberFilter"),
                          {{QStringLiteral("MatchCriterion"), QString::fromLatin1(kMatch[o])},
                           {QStringLiteral("RefNumber"), refs.value(o)}});
            else if (o == 3)
                aggregate(QStringLiteral("RefNumberRangeFilter"), {{QStringLiteral("FromRefNumber"), refs.value(3)},
                                                                   {QStringLiteral("ToRefNumber"), refs.value(4)}});
            break;
        }
        default:
            break;
        }
        m_builder->AddElement(QStringLiteral("IncludeLineItems"), QStringLiteral("true"));
    } else if (bTop10) {
        m_builder->AddElement(QStringLiteral("MaxReturned"), QStringLiteral("200"));
        bMax200 = true;
    }
    if (m_eds)
        m_eds->SetbEDSFullyRead(!bMax200);
    if (modQuickBooksUtils::QBTableSupportsCustomFields(table))
        m_builder->AddElement(QStringLiteral("OwnerID"), QStringLiteral("0"));
    m_builder->AddEndAggregate(table + QStringLiteral("QueryRq"));
}

void classQBdata::AddQBXMLEpilog()
{
    m_builder->AddEndAggregate(QStringLiteral("QBXMLMsgsRq"));
    m_builder->AddEndAggregate(QStringLiteral("QBXML"));
}
