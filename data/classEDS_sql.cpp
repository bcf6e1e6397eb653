// classEDS: the statement of the description and the names of its columns.
#include "data/classEDS.h"

#include "core/AppInfo.h"
#include "core/COMDB.h"
#include "platform/DialogService.h"
#include "text/PtText.h"

namespace {

QString Trimmed(const QString& s) { return s.trimmed(); }

QString ReplaceLogical(QString s)
{
    s.replace(QLatin1Char(' ') + PtText("ID_CLS_FILTER_LOGICAL_AND") + QLatin1Char(' '), QStringLiteral(" AND "));
    s.replace(QLatin1Char(' ') + PtText("ID_CLS_FILTER_LOGICAL_OR") + QLatin1Char(' '), QStringLiteral(" OR "));
    return s;
}

}

SqlNames classEDS::displayNames() const
{
    COMDB::SourceNaming naming;
    naming.nDBType = static_cast<int16_t>(Get_nDBType());
    naming.sDataSource = m_sDataSource;
    naming.nODBCBracketOption = static_cast<int16_t>(nODBCBracketOption);
    naming.sODBCBracketCharacters = sODBCBracketCharacters;
    SqlNames n;
    n.name = [naming](const QString& s) { return COMDB::QuoteSqlName(s, naming); };
    n.alias = [](const QString& s) { return s; };
    return n;
}

QString classEDS::GetAlias(const QString& sTableName, const QString& sFieldName, const QString& sTextFileExtension)
{
    QString column = sFieldName;
    column.replace(QLatin1Char('#'), QLatin1Char('_'));
    QString a = sTableName + QLatin1Char('_') + column;
    a.replace(QLatin1Char(' '), QLatin1Char('_'));
    a = a.toUpper();
    a.remove(QStringLiteral("DBO."));
    const QString ext = sTextFileExtension.trimmed().toUpper();
    if (!ext.isEmpty())
        a.remove(QLatin1Char('#') + ext);
    a.remove(QLatin1Char('$'));
    static const QString replaced = QStringLiteral(".?!-+*&^%@`~;'><,\\/}{][\t");
    for (QChar c : replaced)
        a.replace(c, QLatin1Char('_'));
    return a.left(60);
}

QStringList classEDS::SelectAliases() const
{
    // Two columns whose aliases agree would share one record-set column:
    // the later ones get a number.
    QStringList aliases;
    for (const clsSelectedFields& f : SelectedFields) {
        const QString base = GetAlias(f.TableName, f.FieldName);
        QString a = base;
        for (int n = 2; aliases.contains(a); ++n) {
            const QString suffix = QLatin1Char('_') + QString::number(n);
            a = base.left(60 - suffix.size()) + suffix;
        }
        aliases << a;
    }
    return aliases;
}

QString classEDS::GetPrettyFieldName(const clsSelectedFields& f) const { return GetPrettyFieldName2(f.TableName, f.FieldName); }

QString classEDS::GetPrettyFieldName2(const QString& sTableName, const QString& sFieldName) const
{
    const SqlNames n = displayNames();
    return n.name(sTableName) + QLatin1Char('.') + n.name(sFieldName);
}

QString classEDS::GetTableAndFieldNameFromAlias(const QString& sName) const
{
    trace(QStringLiteral("GetTableAndFieldNameFromAlias"));
    const QStringList aliases = SelectAliases();
    for (int i = 0; i < SelectedFields.Count(); ++i) {
        const clsSelectedFields& f = SelectedFields.At(i);
        if (aliases[i] == sName || f.FieldName == sName)
            return GetPrettyFieldName(f);
    }
    return {};
}

QString classEDS::GetTableName(const QString& sColumnName) const
{
    trace(QStringLiteral("GetTableName"));
    const QString name = sColumnName.trimmed();
    for (const clsTable& t : DBTables)
        for (const clsField& f : t.Fields)
            if (f.FieldName == name)
                return t.TableName;
    return {};
}

bool classEDS::IsTableSelected(const QString& sTableName) const
{
    trace(QStringLiteral("IsTableSelected"));
    return DBTables.Contains(sTableName.trimmed());
}

QStringList classEDS::GetReorderedTableNames() const
{
    const int n = DBTables.Count();
    QStringList order;
    for (int i = 0; i <= n; ++i)
        order << QString();
    if (n == 1) {
        order[1] = DBTables.At(0).TableName;
        return order;
    }
    if (n < 2 || Links.IsEmpty())
        return order;
    order[1] = Links.At(0).StartTableName;
    order[2] = Links.At(0).StopTableName;
    for (int i = 3; i <= n; ++i)
        for (const clsLink& l : Links) {
            bool start = false, stop = false;
            for (int k = 1; k < i; ++k) {
                start = start || order[k] == l.StartTableName;
                stop = stop || order[k] == l.StopTableName;
            }
            if (start != stop)
                order[i] = start ? l.StopTableName : l.StartTableName;
        }
    return order;
}

QString classEDS::buildSelect(const SqlNames& names, bool bMultiTable) const
{
    const QStringList aliases = SelectAliases();
    QString s;
    for (int i = 0; i < SelectedFields.Count(); ++i) {
        const clsSelectedFields& f = SelectedFields.At(i);
        s += QLatin1Char(' ');
        if (!bMultiTable)
            s += names.name(f.FieldName) + QLatin1Char(',');
        else
            s += names.name(f.TableName) + QLatin1Char('.') + names.name(f.FieldName) + QStringLiteral(" AS ")
                + names.alias(aliases[i]) + QLatin1Char(',');
    }
    s = Trimmed(s);
    if (s.endsWith(QLatin1Char(',')))
        s.chop(1);
    return s;
}

QString classEDS::buildFrom(const SqlNames& names) const
{
    const QStringList order = GetReorderedTableNames();
    QStringList parts;
    for (int i = 1; i < order.size(); ++i)
        parts << names.name(order[i]);
    return parts.join(QLatin1Char(','));
}

QString classEDS::buildLinks(const SqlNames& names) const
{
    QString s;
    for (const clsLink& l : Links)
        s += QLatin1Char(' ') + names.name(l.StartTableName) + QLatin1Char('.') + names.name(l.StartFieldName)
            + QStringLiteral(" = ") + names.name(l.StopTableName) + QLatin1Char('.') + names.name(l.StopFieldName)
            + QStringLiteral("  AND ");
    s = Trimmed(s);
    if (s.endsWith(QLatin1String("AND")))
        s.chop(3);
    return s;
}

QString classEDS::GetSelectSQL() const
{
    trace(QStringLiteral("GetSelectSQL"));
    return buildSelect(displayNames(), DBTables.Count() != 1);
}

QString classEDS::GetFromSQL() const
{
    trace(QStringLiteral("GetFromSQL"));
    return buildFrom(displayNames());
}

QString classEDS::GetLinkSQL() const
{
    trace(QStringLiteral("GetLinkSQL"));
    return buildLinks(displayNames());
}

QString classEDS::GetWhereSQL(QString& sFilterName, int32_t nPromptMode)
{
    trace(QStringLiteral("GetWhereSQL"));
    if (!FSCriteria)
        return {};
    if (sFilterName.isEmpty())
        sFilterName = FSCriteria->DefaultName(1);
    return FSCriteria->WhereBody(sFilterName, nPromptMode, displayNames());
}

QString classEDS::GetOrderBySQL(QString& sSortName)
{
    trace(QStringLiteral("GetOrderBySQL"));
    if (!FSCriteria)
        return {};
    if (sSortName.isEmpty())
        sSortName = FSCriteria->DefaultName(2);
    if (sSortName == PtText("ID_CLASSEDS_String28"))
        return {};
    return FSCriteria->OrderByBody(sSortName, displayNames());
}

classEDS::StatementParts classEDS::buildParts(QString& sFilterName, QString& sSortName, int32_t nPromptMode,
                                              const SqlNames& names)
{
    StatementParts p;
    p.select = QStringLiteral("SELECT ") + buildSelect(names, DBTables.Count() != 1);
    p.from = QStringLiteral("FROM ") + buildFrom(names);
    const QString links = buildLinks(names);
    QString filter;
    if (FSCriteria) {
        if (sFilterName.isEmpty())
            sFilterName = FSCriteria->DefaultName(1);
        filter = ReplaceLogical(FSCriteria->WhereBody(sFilterName, nPromptMode, names));
        if (sSortName.isEmpty())
            sSortName = FSCriteria->DefaultName(2);
        if (sSortName != PtText("ID_CLASSEDS_String28"))
            p.order = ReplaceLogical(FSCriteria->OrderByBody(sSortName, names));
    }
    if (!links.isEmpty()) {
        p.where = QStringLiteral("WHERE (") + links + QLatin1Char(')');
        if (!filter.isEmpty())
            p.where += QStringLiteral(" AND (") + filter + QLatin1Char(')');
    } else if (!filter.isEmpty()) {
        p.where = QStringLiteral("WHERE ") + filter;
    }
    if (!p.order.isEmpty())
        p.order = QStringLiteral("ORDER BY ") + p.order;
    return p;
}

QString classEDS::buildFull(QString& sFilterName, QString& sSortName, int32_t nPromptMode, const SqlNames& names)
{
    return buildParts(sFilterName, sSortName, nPromptMode, names).Sql();
}

QString classEDS::GetFullSQL(QString& sFilterName, QString& sSortName, bool bShowMsg, int32_t nPromptMode)
{
    trace(QStringLiteral("GetFullSQL"));
    QString error;
    if (!DataValidation(bShowMsg, error))
        return {};
    const QString sql = buildFull(sFilterName, sSortName, nPromptMode, displayNames());
    trace(QStringLiteral("GetFullSQL() SQL COMMAND IS ****************\r\n\r\n") + sql + QStringLiteral("\r\n\r\n"));
    return sql;
}

std::optional<classEDS::Statement> classEDS::BuildStatement(QString& sFilterName, QString& sSortName, bool bShowMsg,
                                                            int32_t nPromptMode)
{
    const std::optional<StatementParts> p = BuildStatementParts(sFilterName, sSortName, bShowMsg, nPromptMode);
    if (!p)
        return std::nullopt;
    return Statement{p->Sql(), p->params};
}

std::optional<classEDS::StatementParts> classEDS::BuildStatementParts(QString& sFilterName, QString& sSortName,
                                                                      bool bShowMsg, int32_t nPromptMode)
{
    QString error;
    if (!m_dbCurrent || !DataValidation(bShowMsg, error))
        return std::nullopt;
    source::Connection* conn = m_dbCurrent.get();
    QVariantList params;
    SqlNames names;
    names.name = [this](const QString& s) { return QuoteForSource(s); };
    names.alias = [conn](const QString& s) { return conn->QuoteName(s); };
    names.params = &params;
    try {
        StatementParts p = buildParts(sFilterName, sSortName, nPromptMode, names);
        p.params = params;
        return p;
    } catch (const VbError& e) {
        // A criterion that cannot be run as it is written: nothing is sent.
        trace(QStringLiteral("BuildStatement refused: ") + e.Description());
        if (bShowMsg)
            DialogService::Current().MsgBox(e.Description(), Vb::vbCritical, AppInfo::ProgramTitle());
        m_nLastError = e.Number();
        m_sLastError = e.Description();
        return std::nullopt;
    }
}

QString classEDS::QuoteForSource(const QString& sName) const
{
    if (!m_dbCurrent)
        return COMDB::QuoteSqlName(sName);
    if (sName.left(4).compare(QLatin1String("dbo."), Qt::CaseInsensitive) == 0)
        return QStringLiteral("dbo.") + m_dbCurrent->QuoteName(sName.mid(4));
    return m_dbCurrent->QuoteName(sName);
}

QString classEDS::GetFullSQLShow()
{
    QString error;
    if (!DataValidation(true, error))
        return {};
    const QString crlf = QStringLiteral("\r\n");
    QString filterName, sortName;
    const QString where = GetWhereSQL(filterName, 0);
    const QString order = GetOrderBySQL(sortName);
    return QStringLiteral("SELECT ") + GetSelectSQL() + crlf + QStringLiteral("FROM ") + GetFromSQL() + crlf
        + (where.isEmpty() ? QStringLiteral("(No Filter) ") : QStringLiteral("WHERE ") + where) + crlf
        + (order.isEmpty() ? QStringLiteral("(No Sort)") : QStringLiteral("ORDER BY ") + order) + crlf;
}
