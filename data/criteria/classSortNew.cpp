// classSortNew: the sort expressions, their choice lists, the ORDER BY body,
// the label-file rows, the snapshot and the summary block.
#include "data/criteria/classSortNew.h"

#include "core/COMDB.h"
#include "core/classTrace.h"
#include "core/mod_Chars.h"
#include "data/EDSStore.h"
#include "data/classEDS.h"
#include "platform/VbError.h"
#include "platform/jet/Database.h"
#include "platform/jet/Recordset.h"
#include "text/PtText.h"

// Keeps an ordered list of sort keys and turns it into ORDER BY text in two ways. SetOrderByClause
// stores a clause and a readable sentence for the leading run of chosen columns, and
// GetOrderByClause returns that stored clause; the plain setters do not refresh it, so
// SetOrderByClause has to follow them. GetOrderByClauseNew builds its text afresh at each call,
// for display or for the statement that runs. ColumnClick and AddCondition replace the whole sort
// by one key. The label-file methods store a row for each key, and the row order is the key order.
QString classSortNew::GetDefaultName() { return QLatin1Char('(') + PtText("ID_CLS_SORT_NONE") + QLatin1Char(')'); }
QString classSortNew::GetDefaultColName() { return QLatin1Char('(') + PtText("ID_CLS_FILTER_NONE") + QLatin1Char(')'); }
QString classSortNew::GetDefaultLogical() { return QLatin1Char('(') + PtText("ID_CLS_FILTER_END") + QLatin1Char(')'); }

// One slot is kept past the count.
classSortNew::classSortNew() : CriteriaExprs("classSortNew", 1)
{
    trace(QStringLiteral("Initialize"));
    SetExprCount(1);
}

// Table and column get the text of ID_CLS_SORT_NONE, while IsDefaultExpr compares with that of
// ID_CLS_FILTER_NONE. The two catalogue entries have to read the same for a default key to be
// recognised.
SortExpr classSortNew::DefaultExpr()
{
    return SortExpr{GetDefaultName(), GetDefaultName(), true, GetDefaultLogical()};
}

void classSortNew::SetSortInfoToDefault(int i)
{
    at(i) = DefaultExpr();
}

void classSortNew::SetTable(int i, const QString& s)
{
    if (g_bTraceOn)
        trace(QStringLiteral("SetTable(") + QString::number(i) + QStringLiteral(")=") + s);
    at(i).TableName = s;
}

void classSortNew::SetColumn(int i, const QString& s)
{
    if (g_bTraceOn)
        trace(QStringLiteral("SetColumn(") + QString::number(i) + QStringLiteral(")=") + s);
    at(i).ColName = s;
}

void classSortNew::SetSortOrder(int i, const QString& s)
{
    if (g_bTraceOn)
        trace(QStringLiteral("SetSortOrder(") + QString::number(i) + QStringLiteral(")=") + s);
    // Anything but the catalogue's word for ascending, an empty text included, means descending.
    at(i).Ascending = s == PtText("ID_FRMFSCRITERIA_Missed_Ascending");
}

void classSortNew::SetLogical(int i, const QString& s)
{
    if (g_bTraceOn)
        trace(QStringLiteral("SetLogical(") + QString::number(i) + QStringLiteral(")=") + s);
    at(i).Logical = s;
}

void classSortNew::SetSortInfo(int i, const QString& sTableName, const QString& sColName, bool bAsc,
                               const QString& sLogical)
{
    at(i) = SortExpr{sTableName, sColName, bAsc, sLogical};
}

// Changes the column alone; the table stays. That matters because GetNumColsSortedOn looks just at
// the column, while GetOrderByClauseNew also skips a key whose table is still the default.
void classSortNew::SetSortCriteria(int i, const QString& s)
{
    if (g_bTraceOn)
        trace(QStringLiteral("SetSortCirteria(") + QString::number(i) + QStringLiteral("):") + s);
    at(i).ColName = s;
}

void classSortNew::SetSortDirection(int i, bool bAsc)
{
    if (g_bTraceOn)
        trace(QStringLiteral("SetSortDirection(") + QString::number(i) + QStringLiteral("):") + GetAscDescText(bAsc));
    at(i).Ascending = bAsc;
}

void classSortNew::ColumnClick(const classEDS& eds, const QString& sColumn)
{
    // The further keys are reset, not removed, so the count stays. The first reset key ends the
    // run that GetNumColsSortedOn counts, which leaves one key in the clause.
    for (int i = 1; i < m_nCount; ++i)
        SetSortInfoToDefault(i);
    SortExpr& e = at(0);
    // Has to be worked out before SetSortCriteria overwrites e.ColName through the same element. A
    // click on the current column reverses it; another column takes over the direction in force:
    // Name ascending, click Name, descending; click City, City descending.
    const bool bAsc = e.ColName == sColumn ? !e.Ascending : e.Ascending;
    SetSortCriteria(0, sColumn);
    SetSortDirection(0, bAsc);
    SetOrderByClause(eds);
}

// Rebuilds both stored texts from scratch; with no column chosen both become empty. The clause
// names columns without their tables, in contrast to GetOrderByClauseNew, which adds the table
// when there are several.
void classSortNew::SetOrderByClause(const classEDS& eds)
{
    const int16_t nType = static_cast<int16_t>(eds.Get_nDBType());
    const QString colon = mod_Chars::LocalizedColon();
    QStringList keys;
    QString sentence;
    const int n = GetNumColsSortedOn();
    for (int i = 0; i < n; ++i) {
        const SortExpr& e = m_exprs[static_cast<size_t>(i)];
        keys << COMDB::BracketSpecialName(e.ColName, nType) + QLatin1Char(' ') + GetAscDescText(e.Ascending);
        // The first three keys get a lead word, the second and third indented by two and four
        // blanks; a later key's line starts at the colon.
        if (i == 0)
            sentence += PtText("ID_CLS_SORT_SORTBY");
        else if (i == 1)
            sentence += QStringLiteral("  ") + PtText("ID_CLS_SORT_THENBY");
        else if (i == 2)
            sentence += QStringLiteral("    ") + PtText("ID_CLS_SORT_THENBY");
        sentence += colon + QStringLiteral(" '") + e.ColName + QStringLiteral("' ")
                    + PtText(e.Ascending ? "ID_CLS_SORT_ASC_ORDER" : "ID_CLS_SORT_DESC_ORDER") + QStringLiteral("\r\n");
    }
    m_sOrderBy = keys.join(QLatin1Char(','));
    m_sSentence = sentence;
}

QString classSortNew::GetOrderByClause() const
{
    trace(QStringLiteral("GetOrderByClause:") + m_sOrderBy);
    return m_sOrderBy;
}

void classSortNew::StoreVals()
{
    // The clause is a stored result, not derived on reading, so it needs its own copy beside the
    // expressions the base class saves.
    m_sOrderBySnap = m_sOrderBy;
    CriteriaExprs::StoreVals();
}

void classSortNew::ReStoreVals()
{
    // Without this, a Cancel would bring the expressions back while GetOrderByClause still
    // returned the clause of the abandoned edit.
    m_sOrderBy = m_sOrderBySnap;
    CriteriaExprs::ReStoreVals();
}

void classSortNew::GetSortInfo(int i, QString& sTableName, QString& sColName, bool& bAsc, QString& sLogical) const
{
    const SortExpr& e = m_exprs.at(static_cast<size_t>(i));
    sTableName = e.TableName;
    sColName = e.ColName;
    bAsc = e.Ascending;
    sLogical = e.Logical;
}

void classSortNew::GetColumnInfo(int i, QString& sColName, bool& bAsc) const
{
    const SortExpr& e = m_exprs.at(static_cast<size_t>(i));
    sColName = e.ColName;
    bAsc = e.Ascending;
    if (g_bTraceOn)
        trace(QStringLiteral("GetColumnInfo ----- Index=") + QString::number(i) + QStringLiteral(", sColName=") + sColName
              + QStringLiteral(", bAsc=") + (bAsc ? QStringLiteral("True") : QStringLiteral("False")));
}

QStringList classSortNew::GetTableNames(const classEDS& eds) const
{
    // The "(None)" entry comes first and is the text IsDefaultExpr looks for, so choosing it makes
    // the key unused.
    QStringList l{GetDefaultColName()};
    for (const clsTable& t : eds.DBTables)
        if (eds.IsInSelectedTables(t.TableName))
            l << t.TableName;
    return l;
}

QStringList classSortNew::GetColumnNames(classEDS& eds, const QString& sTableName) const
{
    QStringList l{GetDefaultColName()};
    // With no real table chosen, "(None)" is the one choice. The comparison ignores case.
    if (sTableName.toUpper() == GetDefaultColName().toUpper() || eds.DBTables.IsEmpty() || sTableName.isEmpty())
        return l;
    const QStringList names = eds.GetTableFields(sTableName);
    // Entry 0 of GetTableFields is passed over; the list already has its own first entry.
    for (int i = 1; i < names.size(); ++i)
        if (eds.IsInSelectedTablesAndFields(sTableName, names[i]))
            l << names[i];
    return l;
}

QStringList classSortNew::GetLogicals()
{
    if (g_bTraceOn)
        classTrace::Current().Log(QStringLiteral("classSortNew::GetLogicals"));
    // A sort has no OR: AND just says that another key follows, and the display text turns it into
    // a comma.
    return {GetDefaultLogical(), PtText("ID_CLS_FILTER_LOGICAL_AND")};
}

// Either marker is enough, so a key with a column but no table is unused. An empty column name is
// not a marker, which is why GetOrderByClauseNew tests for it separately when it builds the
// statement.
bool classSortNew::IsDefaultExpr(int i) const
{
    const SortExpr& e = m_exprs.at(static_cast<size_t>(i));
    return e.ColName == GetDefaultColName() || e.TableName == GetDefaultColName();
}

// True for an empty list; a single unused key, even the last, makes it false.
bool classSortNew::IsAllSortConditionsOK() const
{
    for (int i = 0; i < m_nCount; ++i)
        if (IsDefaultExpr(i))
            return false;
    return true;
}

// Counts up to the first gap: City, (None), Name gives 1. GetOrderByClauseNew instead steps over
// the gap and would use City and Name.
int16_t classSortNew::GetNumColsSortedOn() const
{
    int16_t n = 0;
    for (int i = 0; i < m_nCount; ++i) {
        const QString& c = m_exprs[static_cast<size_t>(i)].ColName;
        // The English marker ends the run too, whatever language the catalogue has.
        if (c.isEmpty() || c == GetDefaultName() || c == GetDefaultName_English())
            break;
        ++n;
    }
    return n;
}

void classSortNew::CheckOrphans(const classEDS& eds)
{
    dropOrphans([&eds](const QString& table) { return eds.TableIsSelected(table); });
}

QString classSortNew::GetSelectColumnSQL(int i, const SqlNames& names) const
{
    const SortExpr& e = m_exprs.at(static_cast<size_t>(i));
    return QStringLiteral("Select ") + names.name(e.ColName) + QStringLiteral(" from ") + names.name(e.TableName);
}

// Replaces the present sort by one key, given as [Orders].[City], Orders.City or City; for a bare
// column the description supplies the table. The direction comes from bAsc, and a DESC or ASC at
// the end of the name is discarded.
void classSortNew::AddCondition(const classEDS& eds, const QString& sFieldName, bool bAsc)
{
    QString s = sFieldName.trimmed();
    // The blank before each word protects a column such as MYDESC, and a bracketed name ends in
    // "]" and is not touched.
    for (const char* word : {" DESC", " ASC"})
        if (s.endsWith(QLatin1String(word), Qt::CaseInsensitive))
            s.chop(static_cast<int>(qstrlen(word)));
    // Takes off the brackets and undoes the doubling inside them: [a]]b] becomes a]b.
    const auto bare = [](QString n) {
        n = n.trimmed();
        if (n.startsWith(QLatin1Char('[')) && n.endsWith(QLatin1Char(']')))
            n = n.mid(1, n.size() - 2).replace(QLatin1String("]]"), QLatin1String("]"));
        return n;
    };
    QString table, column;
    // For [Orders].[City] the match is at 7, so the left 8 characters are the table and the text
    // from 9 on is the column. The plain dot below is tried only if the text does not end in "]",
    // which keeps [a.b] whole as one column.
    const qsizetype dot = s.lastIndexOf(QLatin1String("].["));
    if (dot >= 0) {
        table = bare(s.left(dot + 1));
        column = bare(s.mid(dot + 2));
    } else if (const qsizetype p = s.lastIndexOf(QLatin1Char('.')); p >= 0 && !s.endsWith(QLatin1Char(']'))) {
        table = bare(s.left(p));
        column = bare(s.mid(p + 1));
    } else {
        column = bare(s);
        table = eds.GetTableName(column);
    }
    // The count has to be set before the two elements are written. The default second key ends the
    // sort; the comma that the AND of the first produces in the display text is cut off again by
    // GetOrderByClauseNew.
    SetExprCount(2);
    m_exprs[0] = SortExpr{table, column, bAsc, PtText("ID_CLS_FILTER_LOGICAL_AND")};
    SetSortInfoToDefault(1);
    m_bEnabled = true;
}

QString classSortNew::GetOrderByClauseNew(const classEDS& eds, const SqlNames& names, const QString& sCriterion) const
{
    if (!m_bEnabled)
        return {};
    // Nothing is bound in a sort; a parameter list merely says that the text is meant to run.
    const bool bRun = names.params != nullptr;
    const bool oneTable = eds.DBTables.Count() == 1;
    QString s;
    QStringList run;
    for (int i = 0; i < m_nCount; ++i) {
        const SortExpr& e = m_exprs[static_cast<size_t>(i)];
        if (IsDefaultExpr(i) || (bRun && e.ColName.isEmpty()))
            continue;
        if (bRun) {
            // A name cannot be a parameter, so a key is written into the statement only if the
            // description has both its table and its column; otherwise the whole sort is refused.
            const clsTable* t = eds.DBTables.Find(e.TableName);
            if (!t || !t->Fields.Contains(e.ColName))
                throw VbError(3265, QStringLiteral("The sort criteria \"") + sCriterion
                                  + QStringLiteral("\" cannot be used: the data source has no column ") + e.TableName
                                  + QLatin1Char('.') + e.ColName + QLatin1Char('.'),
                              QStringLiteral("classSortNew::GetOrderByClauseNew"));
            const QString c = oneTable ? names.name(e.ColName) : names.name(e.TableName) + QLatin1Char('.') + names.name(e.ColName);
            // Ascending is the SQL default and is not written. The keys are joined by commas
            // afterwards, so Logical plays no part here.
            run << (e.Ascending ? c : c + QStringLiteral(" DESC"));
            continue;
        }
        const QString suffix = e.Ascending ? QString() : QStringLiteral(" DESC");
        if (oneTable)
            s += QLatin1Char(' ') + names.name(e.ColName) + QLatin1Char(' ') + suffix;
        else
            s += QLatin1Char(' ') + names.name(e.TableName) + QLatin1Char('.') + names.name(e.ColName) + QLatin1Char(' ') + suffix;
        // Here the logical decides on the comma: City with AND, then Name descending with "(End)",
        // gives "City , Name  DESC".
        if (e.Logical != GetDefaultLogical())
            s += QLatin1Char(',');
    }
    if (bRun)
        return run.join(QStringLiteral(", "));
    s = s.trimmed();
    // A comma remains when the last key used still carries AND, for instance with an unused key
    // after it.
    if (s.endsWith(QLatin1Char(',')))
        s.chop(1);
    return s;
}

// --- label file --------------------------------------------------------------------------

void classSortNew::OpenData(jet::Database& db, const QString& sName)
{
    trace(QStringLiteral("OpenData"));
    // Without the table the expressions stay as they are and the part counts as changed.
    if (!db.TableExists(QStringLiteral("SortNew"))) {
        SetDirty(true);
        return;
    }
    // No column holds the position of a key, so rowid, the order in which SaveData added the rows,
    // carries the sort priority.
    jet::Recordset rs = db.OpenRecordset(QStringLiteral("SELECT * FROM \"SortNew\" WHERE \"FSname\" = ? ORDER BY rowid"),
                                         jet::RecordsetType::Snapshot, 0, {sName});
    if (!sizeForRows(rs))
        return;
    for (int i = 0; !rs.Eof() && i < m_nCount; rs.MoveNext(), ++i) {
        SortExpr& e = m_exprs[static_cast<size_t>(i)];
        EDSStore::Row row(rs);
        row.Text("ColName", e.ColName);
        row.Bool("Ascending", e.Ascending);
        row.Text("TableName", e.TableName);
        row.Text("Logical", e.Logical);
        // One switch for the whole sort, repeated in each row; the last row read decides.
        row.Bool("Enabled", m_bEnabled);
        // A key stored without a column reads as one not chosen.
        if (e.ColName.isEmpty())
            e.ColName = GetDefaultName();
    }
    SetDirty(false);
}

void classSortNew::OpenDataPre500(jet::Database& db, const QString& sRecordSource)
{
    trace(QStringLiteral("OpenData"));
    if (!db.TableExists(QStringLiteral("Sort"))) {
        SetDirty(true);
        return;
    }
    // The older table is read as a whole, without a name to select by. Its rows supply neither
    // table nor logical, so both are filled in below.
    jet::Recordset rs = db.OpenRecordset(QStringLiteral("SELECT * FROM \"Sort\" ORDER BY rowid"), jet::RecordsetType::Snapshot);
    if (!sizeForRows(rs))
        return;
    const int n = m_nCount;
    const auto unused = [](const QString& c) { return c.trimmed().isEmpty() || c == QLatin1String("(None)"); };
    for (int i = 0; !rs.Eof() && i < n; rs.MoveNext(), ++i) {
        SortExpr& e = m_exprs[static_cast<size_t>(i)];
        EDSStore::Row row(rs);
        row.Text("ColName", e.ColName);
        row.Bool("Ascending", e.Ascending);
        e.TableName = sRecordSource;
        e.Logical = PtText("ID_CLS_FILTER_LOGICAL_AND");
        // The first unused row ends the list. With City, Name, (None) it is met at i = 2: Name
        // becomes the "(End)" key and the count 2. If the very first row is unused, the count is
        // 0.
        if (unused(e.ColName)) {
            if (i == 0) {
                SetExprCount(0);
            } else {
                m_exprs[static_cast<size_t>(i - 1)].Logical = GetDefaultLogical();
                SetExprCount(static_cast<int16_t>(i));
            }
            break;
        }
        // Reached when all rows are in use: no unused row follows that would close the list.
        if (i == n - 1)
            e.Logical = GetDefaultLogical();
        row.Bool("Enabled", m_bEnabled);
    }
    SetDirty(false);
}

void classSortNew::SaveData(jet::Database& db, const QString& sName)
{
    trace(QStringLiteral("SaveData"));
    // Rows are only added. Any already stored under sName would be read back by OpenData together
    // with these, so they have to be gone before this call.
    jet::Recordset rs = db.OpenRecordset(QStringLiteral("SortNew"), jet::RecordsetType::Dynaset);
    // The rows have to be written in key order, which is all that records the priority. An empty
    // list writes no row, and so does not store the Enabled switch either.
    for (int i = 0; i < m_nCount; ++i) {
        const SortExpr& e = m_exprs[static_cast<size_t>(i)];
        rs.AddNew();
        // An unused column is stored as empty instead of the marker, whose text depends on the
        // catalogue; OpenData puts the marker back.
        rs.Fields(QStringLiteral("ColName")).SetValue(e.ColName == GetDefaultName() ? QString() : e.ColName);
        rs.Fields(QStringLiteral("Ascending")).SetValue(EDSStore::BoolValue(e.Ascending));
        rs.Fields(QStringLiteral("Enabled")).SetValue(EDSStore::BoolValue(m_bEnabled));
        rs.Fields(QStringLiteral("TableName")).SetValue(e.TableName);
        rs.Fields(QStringLiteral("FSname")).SetValue(sName);
        rs.Fields(QStringLiteral("Logical")).SetValue(e.Logical);
        rs.Update();
    }
    // Comes last, so that an exception while writing leaves the changed state as it was.
    SetDirty(false);
}

void classSortNew::NewData()
{
    trace(QStringLiteral("NewData"));
    reset();
    // These three texts belong to this class and not to the base, so they are cleared here. With
    // the snapshot empty, a later ReStoreVals cannot bring back the clause of the previous sort.
    m_sOrderBy.clear();
    m_sSentence.clear();
    m_sOrderBySnap.clear();
}

QString classSortNew::GetSummary() const
{
    const QString crlf = QStringLiteral("\r\n");
    const QString line(72, QLatin1Char('-'));
    QString s = line + crlf + QStringLiteral("------ SORT INFORMATION") + crlf + line + crlf;
    s += QStringLiteral("Sort Enabled     :") + (m_bEnabled ? QStringLiteral("True") : QStringLiteral("False")) + crlf;
    s += QStringLiteral("Sort Expressions :") + QString::number(m_nCount) + crlf;
    // Lists every key, unused ones included, numbered from 1: a tab, then "1 : City, Asc".
    for (int i = 0; i < m_nCount; ++i) {
        QString col;
        bool asc = true;
        GetColumnInfo(i, col, asc);
        s += QLatin1Char('\t') + QString::number(i + 1) + QStringLiteral(" : ") + col + QStringLiteral(", ")
            + (asc ? QStringLiteral("Asc") : QStringLiteral("Desc")) + crlf;
    }
    return s;
}
