// classFilterNew: the expressions, their choice lists and completeness tests,
// the label-file rows, the snapshot and the summary block.
#include "data/criteria/classFilterNew.h"

#include "core/classTrace.h"
#include "data/EDSStore.h"
#include "data/classEDS.h"
#include "platform/VbError.h"
#include "platform/jet/Database.h"
#include "platform/jet/Recordset.h"
#include "text/PtText.h"

// Expressions hold these texts themselves, and IsDefaultExpr and ContainsPrompt recognise a
// placeholder or marker by comparing text. A stored expression is therefore recognised only while
// PtText returns the same text for the id.
QString classFilterNew::GetDefaultColName() { return QLatin1Char('(') + PtText("ID_CLS_FILTER_NONE") + QLatin1Char(')'); }
QString classFilterNew::GetDefaultLogical() { return QLatin1Char('(') + PtText("ID_CLS_FILTER_END") + QLatin1Char(')'); }
QString classFilterNew::PromptMarker() { return PtText("ID_GLOBAL_FILTER_PROMPT"); }
QString classFilterNew::IgnoreMarker() { return PtText("ID_GLOBAL_FILTER_IGNORE"); }
QString classFilterNew::IsNullOp() { return PtText("ID_CLS_FILTER_ISBLANK"); }
QString classFilterNew::IsNotNullOp() { return PtText("ID_CLS_FILTER_ISNOTBLANK"); }

// With a slack of 0, SetExprCount sizes the vector to the count itself. The one default expression
// makes index 0 valid from the start.
classFilterNew::classFilterNew() : CriteriaExprs("classFilterNew", 0)
{
    trace(QStringLiteral("Initialize"));
    SetExprCount(1);
}

// The values are matched to the members by position, in the same order SetFilterInfo uses. Table
// and column both start as the placeholder.
FilterExpr classFilterNew::DefaultExpr()
{
    return FilterExpr{GetDefaultParen(), GetDefaultColName(), GetDefaultColName(), GetDefaultOp(), QString(),
                      GetDefaultParen(), GetDefaultLogical()};
}

// The index is checked against the vector and not against m_nCount, so entries kept after
// SetExprCount(0) can still be read.
void classFilterNew::GetFilterInfo(int i, QString& sLParen, QString& sTableName, QString& sLVal, QString& sOp,
                                   QString& sRVal, QString& sRParen, QString& sLogical) const
{
    // An index past the expressions is reported for each field; the outputs stay as they were.
    if (i < 0 || static_cast<size_t>(i) >= m_exprs.size()) {
        reportBadIndex("GetFilterInfo", i);
        return;
    }
    const FilterExpr& e = m_exprs[static_cast<size_t>(i)];
    sLParen = e.LParen;
    sTableName = e.TableName;
    sLVal = e.LVal;
    sOp = e.Op;
    sRVal = e.RVal;
    sRParen = e.RParen;
    sLogical = e.Logical;
    if (g_bTraceOn)
        trace(QStringLiteral("GetFilterInfo ----- '\r\n\tsLParen='") + sLParen + QStringLiteral("'\r\n\tsLVal='") + sLVal
              + QStringLiteral("'\r\n\tsOp='") + sOp + QStringLiteral("'\r\n\tsRVal='") + sRVal
              + QStringLiteral("'\r\n\tsRParen='") + sRParen + QStringLiteral("'\r\n\tsLogical='") + sLogical
              + QLatin1Char('\''));
}

void classFilterNew::SetFilterInfoToDefault(int i)
{
    if (i < 0 || static_cast<size_t>(i) >= m_exprs.size()) {
        reportBadIndex("SetFilterInfoToDefault", i);
        return;
    }
    m_exprs[static_cast<size_t>(i)] = DefaultExpr();
}

void classFilterNew::reportBadIndex(const char* sProc, int i) const
{
    // The same number and text that at() throws for a bad index, but here they are reported and
    // the caller carries on.
    const TraceErr err{9, QStringLiteral("Subscript out of range"), QStringLiteral("classFilterNew")};
    // One report for each of the seven strings of an expression, all with the same text, so a
    // single bad index gives seven reports.
    for (int field = 0; field < 7; ++field)
        classTrace::Current().SysError(QStringLiteral("classFilterNew::") + QString::fromLatin1(sProc), err, true,
                                       QStringLiteral("Index=") + QString::number(i));
}

// Common body of the seven setters; the member pointer picks the string to change. A bad index
// throws VbError 9 out of at(), where GetFilterInfo would just report it, and the trace line has
// been written by then.
void classFilterNew::set(int i, QString FilterExpr::*member, const char* sName, const QString& s)
{
    if (g_bTraceOn)
        trace(QString::fromLatin1(sName) + QLatin1Char('(') + QString::number(i) + QStringLiteral(")=") + s);
    at(i).*member = s;
}
void classFilterNew::SetLParen(int i, const QString& s) { set(i, &FilterExpr::LParen, "SetLParen", s); }
void classFilterNew::SetLVal(int i, const QString& s) { set(i, &FilterExpr::LVal, "SetLVal", s); }
void classFilterNew::SetTable(int i, const QString& s) { set(i, &FilterExpr::TableName, "SetTable", s); }
void classFilterNew::SetOp(int i, const QString& s) { set(i, &FilterExpr::Op, "SetOp", s); }
void classFilterNew::SetRVal(int i, const QString& s) { set(i, &FilterExpr::RVal, "SetRVal", s); }
void classFilterNew::SetRParen(int i, const QString& s) { set(i, &FilterExpr::RParen, "SetRParen", s); }
void classFilterNew::SetLogical(int i, const QString& s) { set(i, &FilterExpr::Logical, "SetLogical", s); }

void classFilterNew::SetFilterInfo(int i, const QString& sLParen, const QString& sTableName, const QString& sLVal,
                                   const QString& sOp, const QString& sRVal, const QString& sRParen, const QString& sLogical)
{
    // Replaces the whole expression or nothing, as at() throws before the assignment.
    at(i) = FilterExpr{sLParen, sTableName, sLVal, sOp, sRVal, sRParen, sLogical};
}

// --- choice lists ------------------------------------------------------------------

QStringList classFilterNew::GetLogicals()
{
    // Static methods have no object to call trace() on, so the class name is written out here.
    if (g_bTraceOn)
        classTrace::Current().Log(QStringLiteral("classFilterNew::GetLogicals"));
    return {GetDefaultLogical(), PtText("ID_CLS_FILTER_LOGICAL_AND"), PtText("ID_CLS_FILTER_LOGICAL_OR")};
}

QStringList classFilterNew::GetOperators()
{
    if (g_bTraceOn)
        classTrace::Current().Log(QStringLiteral("classFilterNew::GetOperators"));
    // The two blank tests come from the functions readRows uses to replace their older names, so a
    // translated operator matches an entry of this list.
    return {QStringLiteral("="), PtText("ID_CLS_FILTER_LOGICAL_GREATERTHAN_LESSTHAN"), QStringLiteral("<"),
            QStringLiteral(">"), PtText("ID_CLS_FILTER_LOGICAL_LESSTHAN_EQUALTO"),
            PtText("ID_CLS_FILTER_LOGICAL_GREATTHAN_EQUALTO"), IsNullOp(), IsNotNullOp()};
}

QStringList classFilterNew::GetParens(bool bLeft)
{
    // Six choices: an empty one, then one to five parens, so index 2 on the left side is "((".
    QStringList l{QString()};
    for (int n = 1; n <= 5; ++n)
        l << QString(n, bLeft ? QLatin1Char('(') : QLatin1Char(')'));
    return l;
}

QStringList classFilterNew::GetTableNames(const classEDS& eds) const
{
    QStringList l{GetDefaultColName()};
    for (const clsTable& t : eds.DBTables)
        l << t.TableName;
    return l;
}

QStringList classFilterNew::GetColumnNames(classEDS& eds, const QString& sTableName) const
{
    QStringList l{GetDefaultColName()};
    // With no table chosen, or no tables at all, the placeholder is the only choice. Case is
    // ignored here, while IsDefaultExpr compares exactly.
    if (sTableName.isEmpty() || sTableName.compare(GetDefaultColName(), Qt::CaseInsensitive) == 0
        || eds.DBTables.IsEmpty())
        return l;
    const QStringList names = eds.GetTableFields(sTableName);
    // Starts at 1, so the first entry GetTableFields returns is left out and the placeholder added
    // above takes the first place.
    for (int i = 1; i < names.size(); ++i)
        l << names[i];
    return l;
}

// --- tests -----------------------------------------------------------------------------

bool classFilterNew::IsDefaultExpr(int i) const
{
    // The vector's own at() throws std::out_of_range for a bad index, not the VbError of the
    // setters. One placeholder, table or column, is enough to make the expression count as unset.
    const FilterExpr& e = m_exprs.at(static_cast<size_t>(i));
    return e.TableName == GetDefaultColName() || e.LVal == GetDefaultColName();
}

bool classFilterNew::AnySettings() const
{
    for (int i = 0; i < m_nCount; ++i)
        if (!IsDefaultExpr(i))
            return true;
    return false;
}

// Stricter than AnySettings, which needs just one completed expression. With a count of 0 the
// result is true, as nothing is left unset.
bool classFilterNew::IsAllFilterConditionsOK() const
{
    for (int i = 0; i < m_nCount; ++i)
        if (IsDefaultExpr(i))
            return false;
    return true;
}

bool classFilterNew::IsParenMatch() const
{
    int depth = 0;
    for (int i = 0; i < m_nCount; ++i) {
        depth += static_cast<int>(m_exprs[static_cast<size_t>(i)].LParen.count(QLatin1Char('(')));
        depth -= static_cast<int>(m_exprs[static_cast<size_t>(i)].RParen.count(QLatin1Char(')')));
        // A total of zero is not enough: ")" after the first expression and "(" before the second
        // add up to 0, but the depth is -1 after the first, so the filter is rejected. An
        // expression's left parens are counted before its right ones, so "(" and ")" around one
        // condition pass.
        if (depth < 0)
            return false;
    }
    return depth == 0;
}

bool classFilterNew::ContainsPrompt() const
{
    // A filter that is switched off never reports a prompt, even if one of its values is the
    // marker. Below, the whole value has to equal the marker; text that merely contains it doesn't
    // count.
    if (!m_bEnabled)
        return false;
    for (int i = 0; i < m_nCount; ++i)
        if (m_exprs[static_cast<size_t>(i)].RVal == PromptMarker())
            return true;
    return false;
}

void classFilterNew::CheckOrphans(const classEDS& eds)
{
    // With expressions on tables A, B and A, and B no longer selected, the two on A stay, and the
    // last of them gets the end text as its Logical.
    dropOrphans([&eds](const QString& table) { return eds.TableIsSelected(table); });
}

QString classFilterNew::GetSelectColumnSQL(int i, const SqlNames& names) const
{
    const FilterExpr& e = m_exprs.at(static_cast<size_t>(i));
    return QStringLiteral("Select ") + names.name(e.LVal) + QStringLiteral(" from ") + names.name(e.TableName);
}

// --- label file --------------------------------------------------------------------------

namespace {

// Copies the columns of the row the record set stands on into the expression.
void ReadRow(const jet::Recordset& rs, FilterExpr& e, bool& enabled, bool bTable)
{
    EDSStore::Row row(rs);
    row.Text("LParen", e.LParen);
    // False for the older layout, where readRows has already set the table name from its record
    // source.
    if (bTable)
        row.Text("TableName", e.TableName);
    row.Text("LVal", e.LVal);
    row.Text("Op", e.Op);
    row.Text("RVal", e.RVal);
    row.Text("RParen", e.RParen);
    row.Text("Logical", e.Logical);
    // The switch belongs to the filter but is stored in each row, so reading several rows sets it
    // repeatedly and the last one stands.
    row.Bool("Enabled", enabled);
}

}

void classFilterNew::readRows(jet::Database& db, const QString& sTable, const QString& sql, const QVariantList& params,
                              const QString* sRecordSource)
{
    // Resetting first means that both early returns leave a switched-off filter with one default
    // expression.
    NewData();
    if (!db.TableExists(sTable)) {
        // Has to follow NewData, which lowers the flag. A missing table leaves the filter dirty,
        // while an existing table without matching rows leaves it unchanged.
        SetDirty(true);
        return;
    }
    jet::Recordset rs = db.OpenRecordset(sql, jet::RecordsetType::Snapshot, 0, params);
    if (!sizeForRows(rs)) {
        SetDirty(false);
        return;
    }
    // Both limits count: sizeForRows caps the list at 32767 expressions, so rows may be left over,
    // and Eof ends the loop if there are fewer rows than entries.
    for (int i = 0; !rs.Eof() && i < m_nCount; rs.MoveNext(), ++i) {
        FilterExpr& e = m_exprs[static_cast<size_t>(i)];
        if (sRecordSource)
            e.TableName = *sRecordSource;
        ReadRow(rs, e, m_bEnabled, !sRecordSource);
        if (sRecordSource)
            continue;
        // The older names of the two blank tests.
        if (e.Op == QLatin1String("IsBlank"))
            e.Op = IsNullOp();
        else if (e.Op == QLatin1String("IsNotBlank"))
            e.Op = IsNotNullOp();
    }
    SetDirty(false);
}

void classFilterNew::OpenData(jet::Database& db, const QString& sName)
{
    trace(QStringLiteral("OpenData"));
    // Reading by rowid brings the conditions back in the order SaveData appended them. Parens and
    // Logical link one expression to the next, so another order could change what the filter
    // selects.
    readRows(db, QStringLiteral("FilterNew"), QStringLiteral("SELECT * FROM \"FilterNew\" WHERE \"FSName\" = ? ORDER BY rowid"),
             {sName}, nullptr);
}

void classFilterNew::OpenDataPre500(jet::Database& db, const QString& sRecordSource)
{
    trace(QStringLiteral("OpenData"));
    // The query has no name condition, so all rows go into one filter, and passing sRecordSource
    // makes readRows use it as the table of each expression.
    readRows(db, QStringLiteral("Filter"), QStringLiteral("SELECT * FROM \"Filter\" ORDER BY rowid"), {}, &sRecordSource);
}

void classFilterNew::SaveData(jet::Database& db, const QString& sName)
{
    trace(QStringLiteral("SaveData"));
    // A row the engine refuses fails the save: a filter missing a condition
    // would select other records.
    jet::Recordset rs = db.OpenRecordset(QStringLiteral("FilterNew"), jet::RecordsetType::Dynaset);
    for (int i = 0; i < m_nCount; ++i) {
        // Placeholder expressions are not stored. A filter made up of nothing else writes no rows,
        // and OpenData gives it back as one default expression.
        if (IsDefaultExpr(i))
            continue;
        const FilterExpr& e = m_exprs[static_cast<size_t>(i)];
        rs.AddNew();
        rs.Fields(QStringLiteral("LParen")).SetValue(e.LParen);
        rs.Fields(QStringLiteral("LVal")).SetValue(e.LVal);
        rs.Fields(QStringLiteral("TableName")).SetValue(e.TableName);
        rs.Fields(QStringLiteral("FSName")).SetValue(sName);
        rs.Fields(QStringLiteral("Op")).SetValue(e.Op);
        rs.Fields(QStringLiteral("RVal")).SetValue(e.RVal);
        rs.Fields(QStringLiteral("RParen")).SetValue(e.RParen);
        rs.Fields(QStringLiteral("Logical")).SetValue(e.Logical);
        rs.Fields(QStringLiteral("Enabled")).SetValue(EDSStore::BoolValue(m_bEnabled));
        rs.Update();
    }
    // Reached only after the last row was written; an exception on the way leaves the dirty flag
    // as it was.
    SetDirty(false);
}

void classFilterNew::NewData()
{
    trace(QStringLiteral("NewData"));
    reset();
}

QString classFilterNew::GetSummary() const
{
    const QString crlf = QStringLiteral("\r\n");
    const QString line(72, QLatin1Char('-'));
    QString s = line + crlf + QStringLiteral("------ FILTER INFORMATION") + crlf + line + crlf;
    s += QStringLiteral("Filter Enabled     : ") + (m_bEnabled ? QStringLiteral("True") : QStringLiteral("False")) + crlf;
    s += QStringLiteral("Filter Expressions : ") + QString::number(m_nCount) + crlf;
    for (int i = 0; i < m_nCount; ++i) {
        const FilterExpr& e = m_exprs[static_cast<size_t>(i)];
        // Numbered from 1, while Expr and the setters count from 0. RVal is shown as stored, so a
        // prompted condition shows the marker and not an answer; the table name is not part of the
        // line.
        s += QLatin1Char('\t') + QString::number(i + 1) + QStringLiteral(" : ") + e.LParen + e.LVal + QLatin1Char(' ') + e.Op
            + QLatin1Char(' ') + e.RVal + e.RParen + QLatin1Char(' ') + e.Logical + crlf;
    }
    return s;
}
