/*
 * Keeps the ordered filters and sorts of one data-source description and answers its requests for
 * WHERE and ORDER BY text. Look-ups scan Items by kind through defaultOf and namedOf, and the
 * Default flags on the items decide which criterion is in force, so code that sets one has to
 * clear the others of its kind. Building SQL also needs the owner given to SetOwner; without it
 * the text is empty. Loading replaces the list, either from FSCriteria rows or from an older
 * layout that is turned into named entries.
 */
#include "data/criteria/classFSCriteriaCol.h"

#include "core/classTrace.h"
#include "data/EDSStore.h"
#include "data/classEDS.h"
#include "platform/VbError.h"
#include "platform/jet/Database.h"
#include "platform/jet/Recordset.h"
#include "text/PtText.h"

namespace {

void Trace(const QString& s)
{
    if (g_bTraceOn)
        classTrace::Current().Log(QStringLiteral("classEDS::") + s);
}

jet::FieldDef Text(const char* name, int32_t size, bool zeroLength)
{
    jet::FieldDef f;
    f.name = QString::fromLatin1(name);
    f.type = jet::DataType::Text;
    f.size = size;
    f.allowZeroLength = zeroLength;
    return f;
}

jet::FieldDef Fixed(const char* name, jet::DataType type)
{
    jet::FieldDef f;
    f.name = QString::fromLatin1(name);
    f.type = type;
    return f;
}

}

// The cast gives null for another implementation of the interface and also when the description
// holds no criteria object, so callers have to test the result.
classFSCriteriaCol* CriteriaOf(const classEDS& eds) { return dynamic_cast<classFSCriteriaCol*>(eds.FSCriteria.get()); }

QString classFSCriteriaCol::NoFilterName() { return PtText("ID_CLASSEDS_String27"); }
QString classFSCriteriaCol::NoSortName() { return PtText("ID_CLASSEDS_String28"); }

void classFSCriteriaCol::SetupNoFilterAndNoSortCriteria()
{
    if (Items.Count() >= 2)
        return;
    const auto add = [this](const QString& name, int32_t kind, int at) {
        if (Items.Contains(classFSCriteria::Key(name, kind)))
            return;
        auto c = std::make_shared<classFSCriteria>();
        c->Name = name;
        c->AmIFilterOrSort = kind;
        // Worked out before the insert, while defaultOf sees just the entries already there. A
        // lone filter that is the default keeps its flag, and the built-in one goes in without it.
        c->Default = defaultOf(kind) == nullptr;
        Items.InsertAt(at, c, c->Key());
    };
    // The filter goes first because position 1 is valid only once there is an entry at 0. An empty
    // list ends up with the filter at 0 and the sort at 1.
    add(NoFilterName(), 1, 0);
    add(NoSortName(), 2, 1);
}

// The first flagged item in list order wins. The result points at the collection's own item, so
// don't hold on to it across a Clear or a reload.
classFSCriteria* classFSCriteriaCol::defaultOf(int32_t nKind) const
{
    for (classFSCriteria& c : Items)
        if (c.AmIFilterOrSort == nKind && c.Default)
            return &c;
    return nullptr;
}

classFSCriteria* classFSCriteriaCol::namedOf(int32_t nKind, const QString& sName) const
{
    for (classFSCriteria& c : Items)
        if (c.AmIFilterOrSort == nKind && c.Name == sName)
            return &c;
    return nullptr;
}

classFSCriteria* classFSCriteriaCol::GetDefaultFS(int32_t nKind) const
{
    Trace(QStringLiteral("GetDefaultFS"));
    return defaultOf(nKind);
}

QString classFSCriteriaCol::GetDefaultFSName(int32_t nKind) const
{
    Trace(QStringLiteral("GetDefaultFS"));
    const classFSCriteria* c = defaultOf(nKind);
    return c ? c->Name : QString();
}

classFSCriteria* classFSCriteriaCol::GetNamedFS(int32_t nKind, const QString& sName) const
{
    Trace(QStringLiteral("GetNamedFS"));
    return namedOf(nKind, sName);
}

bool classFSCriteriaCol::ReSetDefaultFSCriteria(const QString& sName, int32_t nKind)
{
    Trace(QStringLiteral("ReSetDefaultFSCriteria"));
    // A name no criterion of the kind bears leaves the kind without a default.
    bool made = false;
    for (classFSCriteria& c : Items) {
        if (c.AmIFilterOrSort != nKind)
            continue;
        if (c.Name != sName) {
            c.Default = false;
        } else {
            // Read before the flag is set: the result is true when the default moves to this
            // criterion and false when it was there already.
            made = !c.Default;
            c.Default = true;
        }
    }
    return made;
}

QString classFSCriteriaCol::GetNewName(int32_t nKind) const
{
    Trace(QStringLiteral("GetNewName"));
    const QString stem = PtText(nKind == 1 ? "ID_FRMDBEDIT_String1" : "ID_FRMDBEDIT_String2");
    // Takes the first free number, so with 1 and 3 in use it proposes 2. A criterion of the other
    // kind with the same name doesn't block it, as the kind digit keeps their keys apart.
    for (int n = 1;; ++n)
        if (!FSExists(stem + QString::number(n), nKind))
            return stem + QString::number(n);
}

bool classFSCriteriaCol::ContainsPrompt(QString& sFilterName) const
{
    Trace(QStringLiteral("ContainsPrompt"));
    if (sFilterName.isEmpty())
        if (const classFSCriteria* d = defaultOf(1))
            sFilterName = d->Name;
    const classFSCriteria* c = namedOf(1, sFilterName);
    return c && c->Filter.ContainsPrompt();
}

// Differs from WhereBody in two ways: it uses the default filter instead of a named one, and the
// owner's display names instead of names chosen by the caller.
QString classFSCriteriaCol::GetFilterCriteria(int32_t nPromptMode) const
{
    Trace(QStringLiteral("GetFilterCriteria"));
    const classFSCriteria* c = defaultOf(1);
    return c && m_eds ? c->GetFilterSQL(nPromptMode, *m_eds, m_eds->displayNames()) : QString();
}

QString classFSCriteriaCol::GetSortCriteria() const
{
    Trace(QStringLiteral("GetSortCriteria"));
    const classFSCriteria* c = defaultOf(2);
    return c && m_eds ? c->GetSortSQL(*m_eds, m_eds->displayNames()) : QString();
}

void classFSCriteriaCol::AddSortFromClickedColumnHeader(QString& sSortName, const QString& sFieldName, bool bAsc)
{
    Trace(QStringLiteral("AddSortFromClickedColumnHeader"));
    // All sorts lose the flag first, so the one flagged below is the single default of its kind.
    for (classFSCriteria& c : Items)
        if (c.AmIFilterOrSort == 2)
            c.Default = false;
    // The name depends on the column alone, so a second click on the same column finds the sort
    // made by the first. "dbo.Items.Price" adds "Items.Price" to the name; the copy is there
    // because remove() edits in place.
    sSortName = PtText("ID_CLASSEDS_String32") + QLatin1Char(' ') + QString(sFieldName).remove(QStringLiteral("dbo."));
    classFSCriteria* c = namedOf(2, sSortName);
    if (!c) {
        auto made = std::make_shared<classFSCriteria>();
        made->Name = sSortName;
        made->AmIFilterOrSort = 2;
        // A new sort goes right after the first sort in the list. With a filter at 0 and sorts at
        // 1 and 2, the scan stops at 1 and the insert happens at 2; with no sort at all it is
        // appended.
        int first = -1;
        for (int i = 0; i < Items.Count() && first < 0; ++i)
            if (Items.At(i).AmIFilterOrSort == 2)
                first = i;
        c = &Items.InsertAt(first < 0 ? Items.Count() : first + 1, made, made->Key());
    }
    c->Default = true;
    if (m_eds)
        c->Sort.AddCondition(*m_eds, sFieldName, bAsc);
}

QString classFSCriteriaCol::PredecessorName(const QString& sName, int32_t nKind) const
{
    // Holds the last name of this kind passed so far. With sorts A, B and C, asking for C gives B
    // and asking for A gives an empty text; a name not in the list gives C, since the loop runs to
    // its end.
    QString before;
    for (const classFSCriteria& c : Items) {
        if (c.AmIFilterOrSort != nKind)
            continue;
        if (c.Name == sName)
            return before;
        before = c.Name;
    }
    return before;
}

bool classFSCriteriaCol::IsDataSourceFiltered() const
{
    const classFSCriteria* f = defaultOf(1);
    // The enabled switch is not enough: a newly made filter holds one placeholder expression,
    // which AnySettings doesn't count.
    return f && f->Filter.Enabled() && f->Filter.AnySettings();
}

QString classFSCriteriaCol::GetSummary() const
{
    QString s;
    if (const classFSCriteria* f = defaultOf(1))
        s += f->Filter.GetSummary() + QStringLiteral("\r\n");
    if (const classFSCriteria* o = defaultOf(2))
        s += o->Sort.GetSummary() + QStringLiteral("\r\n");
    return s;
}

// --- what the description asks -------------------------------------------------------

QString classFSCriteriaCol::WhereBody(const QString& sName, int32_t nPromptMode, const SqlNames& names)
{
    const classFSCriteria* c = namedOf(1, sName);
    if (!c || !m_eds)
        return {};
    return c->GetFilterSQL(nPromptMode, *m_eds, names);
}

QString classFSCriteriaCol::OrderByBody(const QString& sName, const SqlNames& names)
{
    const classFSCriteria* c = namedOf(2, sName);
    if (!c || !m_eds)
        return {};
    return c->GetSortSQL(*m_eds, names);
}

void classFSCriteriaCol::CheckOrphans(classEDS& eds)
{
    for (classFSCriteria& c : Items) {
        c.Filter.CheckOrphans(eds);
        c.Sort.CheckOrphans(eds);
    }
}

void classFSCriteriaCol::CreateTables(jet::Database& db)
{
    using jet::DataType;
    Trace(QStringLiteral("CreateTbl_Filters"));
    // LParen, RVal and RParen accept an empty text because an expression can leave them blank:
    // DefaultExpr starts with an empty RVal, and the first choice of GetParens is empty.
    db.CreateTable(QStringLiteral("FilterNew"),
                   {Text("LParen", 16, true), Text("LVal", 255, false), Text("Op", 16, false), Text("RVal", 255, true),
                    Text("RParen", 16, true), Text("Logical", 16, false), Fixed("Enabled", DataType::Boolean),
                    Text("TableName", 255, false), Text("FSName", 255, false)});
    Trace(QStringLiteral("CreateTbl_Sorts"));
    db.CreateTable(QStringLiteral("SortNew"),
                   {Text("ColName", 255, true), Fixed("Ascending", DataType::Boolean), Fixed("Enabled", DataType::Boolean),
                    Text("TableName", 255, false), Text("FSname", 255, false), Text("Logical", 16, false)});
    Trace(QStringLiteral("CreateTbl_FSCriteria"));
    db.CreateTable(QStringLiteral("FSCriteria"),
                   {Fixed("Index", DataType::Long), Text("Name", 255, false), Fixed("Default", DataType::Boolean),
                    Fixed("AmIFilterOrSort", DataType::Long)});
}

void classFSCriteriaCol::SaveData(jet::Database& db)
{
    for (int i = 0; i < Items.Count(); ++i)
        Items.At(i).SaveData(db, i + 1);
}

void classFSCriteriaCol::OpenData(jet::Database& db, int32_t nCount)
{
    Items.Clear();
    EDSStore::ForEachStoredRow(db, QStringLiteral("FSCriteria"), nCount, std::nullopt, [&](const jet::Recordset& rs) {
        auto c = std::make_shared<classFSCriteria>();
        c->OpenData(db, rs);
        // A repeated name and kind is reported and skipped, so the criterion read first keeps the
        // key and the remaining rows are still loaded.
        try {
            Items.Add(c, c->Key());
        } catch (const VbError& e) {
            classTrace::Current().SysError(QStringLiteral("classEDS::OpenData_EDS_Current"), TraceErr::FromVbError(e), false,
                                           c->Name);
        }
    });
}

void classFSCriteriaCol::OpenDataPre500(jet::Database& db, classEDS& eds)
{
    Items.Clear();
    // Must come before the old filter and sort are added, as the namedOf calls below rely on
    // finding both built-in entries.
    SetupNoFilterAndNoSortCriteria();
    auto filter = std::make_shared<classFSCriteria>();
    filter->Filter.OpenDataPre500(db, eds.Get_sRecordSource());
    if (filter->Filter.AnySettings()) {
        filter->Name = PtText("ID_CLASSEDS_String29");
        // The old on/off switch becomes the choice of default. An enabled filter becomes the
        // default and takes the flag from the built-in entry; a disabled one is kept in the list
        // while the built-in entry stays the default. Default has to be taken before
        // SetEnabled(true) overwrites the switch.
        filter->Default = filter->Filter.Enabled();
        filter->Filter.SetEnabled(true);
        filter->AmIFilterOrSort = 1;
        Items.Add(filter, filter->Key());
        namedOf(1, NoFilterName())->Default = !filter->Default;
    }
    auto sort = std::make_shared<classFSCriteria>();
    sort->Sort.OpenDataPre500(db, eds.Get_sRecordSource());
    if (sort->Sort.AnySettings()) {
        sort->Name = PtText("ID_CLASSEDS_String30");
        sort->Default = sort->Sort.Enabled();
        sort->Sort.SetEnabled(true);
        sort->AmIFilterOrSort = 2;
        Items.Add(sort, sort->Key());
        namedOf(2, NoSortName())->Default = !sort->Default;
    }
}

void classFSCriteriaCol::AfterRead(classEDS& eds)
{
    // Looks for the sort under the name OpenDataPre500 gives it. Each column it sorts by that the
    // description has not selected is passed to AddASelectedField; placeholder expressions and
    // blank column names are passed over.
    const classFSCriteria* c = namedOf(2, PtText("ID_CLASSEDS_String30"));
    if (!c)
        return;
    for (int i = 0; i < c->Sort.ExprCount(); ++i) {
        const SortExpr& e = c->Sort.Expr(i);
        if (!c->Sort.IsDefaultExpr(i) && !e.ColName.isEmpty() && !eds.IsInSelectedTablesAndFields(e.TableName, e.ColName))
            eds.AddASelectedField(e.TableName, e.ColName);
    }
}
