// The fetch object's own parsers of its last response: storing the records
// without custom fields or line items, adding text columns for unknown
// elements, and a CSV dump.

#include "data/classQBdata.h"

#include "core/classTrace.h"
#include "data/IQBDataSource.h"
#include "data/modQuickBooksUtils.h"
#include "platform/VbError.h"
#include "platform/jet/Database.h"
#include "text/PtText.h"

#include <QSaveFile>

namespace {

// The records of a response: each as its leaves in order. Every child of a
// response element is shown in the status line as "running number / children".
using Leaves = QList<std::pair<QString, QString>>;
QString recordsOf(const QString& xml, const QString& table, QList<Leaves>& records)
{
    int32_t nRunning = 1;
    QBXmlNode root;
    const QString why = QBXml::Read(xml, root);
    if (!why.isEmpty())
        return PtText("ID_CLS_QBDATA_FAIL_TO_LOAD_XML") + why;
    QString error;
    std::function<void(const QBXmlNode&)> walk = [&](const QBXmlNode& n) {
        if (!error.isEmpty())
            return;
        if (n.name != table + QStringLiteral("QueryRs")) {
            for (const QBXmlNode& k : n.kids)
                walk(k);
            return;
        }
        if (n.Attr(QStringLiteral("statusSeverity")) == QLatin1String("Error")) {
            error = PtText("ID_CLS_QBDATA_ERROR_GETTING_DATA") + QStringLiteral(" (") + table + QStringLiteral(") ") +
                    PtText("ID_CLS_QBDATA_PREV_DATA_DISPLAYED") + QStringLiteral("\r\n") + PtText("ID_ERROR_WORD") + QStringLiteral(": ") +
                    n.Attr(QStringLiteral("statusMessage"));
            return;
        }
        const QString total = QString::number(n.kids.size());
        for (const QBXmlNode& rec : n.kids) {
            classQBdata::SetFetchStatusText(PtText("ID_CLS_QBDATA_PROCESSING_DATA") + QString::number(nRunning) +
                                            QStringLiteral(" / ") + total);
            if (rec.name != table + QStringLiteral("Ret"))
                continue;
            ++nRunning;
            Leaves leaves;
            for (const QBXmlNode& k : rec.kids)
                QBXml::Flatten(k, QString(), [&](const QString& name, const QString& text) { leaves.append({name, text}); });
            records.append(leaves);
        }
    };
    walk(root);
    return error;
}

QString csvField(const QString& s)
{
    if (!s.contains(QLatin1Char(',')) && !s.contains(QLatin1Char('"')) && !s.contains(QLatin1Char('\n')) &&
        !s.contains(QLatin1Char('\r')))
        return s;
    QString q = s;
    q.replace(QLatin1Char('"'), QStringLiteral("\"\""));
    return QLatin1Char('"') + q + QLatin1Char('"');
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
    const QString why = recordsOf(m_sResponseXML, table, records);
    if (!why.isEmpty()) {
        failWith(why);
        return;
    }
    try {
        for (const Leaves& rec : records)
            for (const auto& leaf : rec)
                AddColumn(leaf.first, table);
    } catch (const VbError& e) {
        failWith(PtText("ID_CLS_QBDATA_MSXML4_PARSER_FAILED") + QString::number(e.Number(), 16).toUpper() +
                 QStringLiteral(", ") + e.Description());
    }
}

void classQBdata::DumpResponseToTextFile(const QString& table, const QString& sFile)
{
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
    QString out;
    for (qsizetype i = 0; i < records.size(); ++i) {
        QStringList header, line;
        for (const auto& [name, text] : records.at(i)) {
            header.append(csvField(name));
            line.append(csvField(text));
        }
        if (i == 0)
            out += header.join(QLatin1Char(',')) + QStringLiteral("\r\n");
        out += line.join(QLatin1Char(',')) + QStringLiteral("\r\n");
    }
    file.write(out.toUtf8());
    if (!file.commit())
        failWith(PtText("ID_CLS_QBDATA_FAILED_TO_LOAD_MSXML4") + QStringLiteral("57, ") + file.errorString());
}
