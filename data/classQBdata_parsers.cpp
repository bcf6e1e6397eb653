// The fetch object's own parsers of its last response: storing the records
// without custom fields or line items, adding text columns for unknown
// elements, and a text dump of comma-separated lines.

#include "data/classQBdata.h"

#include "core/AppInfo.h"
#include "core/classTrace.h"
#include "core/mod_Chars.h"
#include "data/IQBDataSource.h"
#include "data/modQuickBooksUtils.h"
#include "platform/DialogService.h"
#include "platform/VbError.h"
#include "platform/jet/Database.h"
#include "platform/jet/JetError.h"
#include "text/PtText.h"

#include <QSaveFile>

namespace {

void parserTrace(const QString& s)
{
    if (g_bTraceOn)
        classTrace::Current().Log(s);
}

int parserBox(const QString& text, int flags)
{
    return DialogService::Current().MsgBox(text, flags, AppInfo::ProgramTitle());
}

void openingTraces()
{
    parserTrace(QStringLiteral("    "));
    parserTrace(QStringLiteral("    "));
    parserTrace(QStringLiteral("classQBdata::ParseResponseXML() - Parsing the XML data returned from QuickBooks SDK"));
}

// The records of a response: each as its leaves in order. Every child of a
// response element is shown in the status line as "running number / children";
// the column pass also traces each child and each element of a record.
using Leaves = QList<std::pair<QString, QString>>;
QString recordsOf(const QString& xml, const QString& table, QList<Leaves>& records, bool bColumnTraces = false)
{
    QBXmlNode root;
    const QString why = QBXml::Read(xml, root);
    if (!why.isEmpty())
        return PtText("ID_CLS_QBDATA_FAIL_TO_LOAD_XML") + why;
    std::vector<const QBXmlNode*> responses;
    std::function<void(const QBXmlNode&)> find = [&](const QBXmlNode& n) {
        if (n.name == table + QStringLiteral("QueryRs"))
            responses.push_back(&n);
        else
            for (const QBXmlNode& k : n.kids)
                find(k);
    };
    find(root);
    parserTrace(QStringLiteral("classQBdata::ParseResponseXML() objNodeList.length = ") + QString::number(responses.size()));
    int32_t nRunning = 1;
    for (const QBXmlNode* rs : responses) {
        if (rs->Attr(QStringLiteral("statusSeverity")) == QLatin1String("Error"))
            return PtText("ID_CLS_QBDATA_ERROR_GETTING_DATA") + QStringLiteral(" (") + table + QStringLiteral(") ") +
                   PtText("ID_CLS_QBDATA_PREV_DATA_DISPLAYED") + QStringLiteral("\r\n") + PtText("ID_ERROR_WORD") +
                   mod_Chars::LocalizedColon() + QLatin1Char(' ') + rs->Attr(QStringLiteral("statusMessage"));
        const QString total = QString::number(rs->kids.size());
        parserTrace(QStringLiteral("classQBdata::ParseResponseXML() objNodeList.item(intII).childNodes.length = ") + total);
        for (const QBXmlNode& rec : rs->kids) {
            classQBdata::SetFetchStatusText(PtText("ID_CLS_QBDATA_PROCESSING_DATA") + QString::number(nRunning) +
                                            QStringLiteral(" / ") + total);
            if (bColumnTraces)
                parserTrace(QString::number(nRunning) + QStringLiteral(". classQBdata::ParseResponseXML() objChild.nodename = ") +
                            rec.name);
            if (rec.name != table + QStringLiteral("Ret"))
                continue;
            if (bColumnTraces)
                parserTrace(QString::number(nRunning) +
                            QStringLiteral(". classQBdata::ParseResponseXML() objChild.childNodes.length = ") +
                            QString::number(rec.kids.size()));
            ++nRunning;
            Leaves leaves;
            int32_t nElement = 1;
            for (const QBXmlNode& k : rec.kids) {
                if (bColumnTraces)
                    parserTrace(QStringLiteral("     -- ") + QString::number(nElement) + QStringLiteral(". xmlChildNode.nodeName = ") +
                                k.name);
                ++nElement;
                QBXml::Flatten(k, QString(), [&](const QString& name, const QString& text) { leaves.append({name, text}); });
            }
            records.append(leaves);
        }
    }
    return {};
}

// A value holding the separator, a quote or a line break is quoted, or the
// line would no longer match its header.
QString dumpValue(const QString& s)
{
    if (!s.contains(QLatin1Char(',')) && !s.contains(QLatin1Char('"')) && !s.contains(QLatin1Char('\n')) &&
        !s.contains(QLatin1Char('\r')))
        return s;
    QString q = s;
    q.replace(QLatin1Char('"'), QStringLiteral("\"\""));
    return QLatin1Char('"') + q + QLatin1Char('"');
}

// Blanks trimmed from both ends, then one trailing comma removed.
QString dumpLine(const QString& s)
{
    QString t = s.trimmed();
    if (t.endsWith(QLatin1Char(',')))
        t.chop(1);
    return t;
}
}

void classQBdata::ParseResponseXML(const QString& table)
{
    SetFetchStatusText(QStringLiteral("Preparing for '") + table + QStringLiteral("' data..."));
    SetFetchStatusText(PtText("ID_CLS_QBDATA_EXTRACTING_DATA"));
    QBStatusModel model(m_eds);
    model.sTableName = table;
    model.sXML = m_sResponseXML;
    model.onCount = &classQBdata::SetFetchStatusText;
    QBStatusModel::Options options;
    options.bCustomFields = false;
    options.bLineItems = false;
    options.bReportInBoxes = false;
    const QBParseOutcome outcome = model.ParseResponseXML(table, modQuickBooksUtils::QBInterfaceFilePath(), options);
    if (outcome.result == QBParseResult::Done)
        return;
    if (outcome.nSetupError != 0) {
        failWith(PtText("ID_CLS_QBDATA_FAILED_TO_LOAD_MSXML4") + QString::number(outcome.nSetupError, 16).toUpper() +
                 QStringLiteral(", ") + outcome.sSetupError);
        return;
    }
    if (outcome.result == QBParseResult::Canceled) {
        m_bCanceled = true;
        if (m_eds)
            m_eds->SetbEDSFullyRead(false);
    }
    failWith(outcome.sMessage);
}

void classQBdata::AddColumn(const QString& sColumnName, const QString& strRefreshSubjectName)
{
    jet::Database db = jet::Database::Open(modQuickBooksUtils::QBInterfaceFilePath());
    for (const QBColumn& c : QBStatusModel::Columns(db, strRefreshSubjectName))
        if (c.name.compare(sColumnName, Qt::CaseInsensitive) == 0)
            return;
    jet::FieldDef f;
    f.name = sColumnName;
    f.size = 255;
    f.allowZeroLength = true;
    db.AddField(strRefreshSubjectName, f);
}

void classQBdata::AddResponseColumns(const QString& table)
{
    SetFetchStatusText(PtText("ID_CLS_QBDATA_EXTRACTING_DATA"));
    QList<Leaves> records;
    const QString why = recordsOf(m_sResponseXML, table, records, true);
    if (!why.isEmpty()) {
        failWith(why);
        return;
    }
    // A failing column is reported; the user may go on with the next one.
    for (const Leaves& rec : records) {
        for (const auto& leaf : rec) {
            try {
                AddColumn(leaf.first, table);
            } catch (const VbError& e) {
                if (e.Number() == jet::err::kSyntaxError) {
                    if (parserBox(table + QLatin1Char(' ') + PtText("ID_CLS_QBDATA_QB_RECORD_INVALID_DATA_FORMAT") +
                                      QStringLiteral("..."),
                                  Vb::vbOKCancel | Vb::vbInformation) != Vb::vbOK)
                        return;
                    continue;
                }
                failWith(PtText("ID_CLS_QBDATA_MSXML4_PARSER_FAILED") + QString::number(e.Number(), 16).toUpper() +
                         QStringLiteral(", ") + e.Description());
                if (parserBox(ErrorMsg() + QStringLiteral("\r\n\r\n") + PtText("ID_CLS_QBDATA_CONTINUE"), Vb::vbYesNo) !=
                    Vb::vbYes)
                    return;
                m_bErrorStatus = false;
            }
        }
    }
}

void classQBdata::DumpResponseToTextFile(const QString& table, const QString& sFile)
{
    openingTraces();
    SetFetchStatusText(QStringLiteral("Preparing for '") + table + QStringLiteral("' data..."));
    QSaveFile file(sFile);
    if (!file.open(QIODevice::WriteOnly)) {
        failWith(PtText("ID_CLS_QBDATA_FAILED_TO_LOAD_MSXML4") + QStringLiteral("75, ") + file.errorString());
        return;
    }
    SetFetchStatusText(PtText("ID_CLS_QBDATA_EXTRACTING_DATA"));
    QList<Leaves> records;
    const QString why = recordsOf(m_sResponseXML, table, records);
    if (!why.isEmpty()) {
        failWith(why);
        return;
    }
    // The header names the columns of the first record only.
    QString out;
    bool bHeaderWritten = false;
    for (const Leaves& rec : records) {
        QString line;
        m_sDumpHeader.clear();
        for (const auto& [name, text] : rec) {
            if (!bHeaderWritten)
                m_sDumpHeader += QLatin1Char('[') + name + QStringLiteral("], ");
            line += dumpValue(text) + QStringLiteral(", ");
        }
        if (!bHeaderWritten) {
            out += dumpLine(m_sDumpHeader) + QStringLiteral("\r\n");
            bHeaderWritten = true;
        }
        out += dumpLine(line) + QStringLiteral("\r\n");
    }
    file.write(out.toUtf8());
    if (!file.commit())
        failWith(PtText("ID_CLS_QBDATA_FAILED_TO_LOAD_MSXML4") + QStringLiteral("57, ") + file.errorString());
}
