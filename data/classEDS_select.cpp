// classEDS: selected tables, columns and links; validation of the description.
#include "data/classEDS.h"

#include "core/AppInfo.h"
#include "core/classTrace.h"
#include "core/mod_Chars.h"
#include "core/COMDB.h"
#include "model/classAtom.h"
#include "model/classAtomCol.h"
#include "platform/DialogService.h"
#include "text/PtText.h"

namespace {
const QString kCrLf = QStringLiteral("\r\n");
}

// A table and column pair already in the list is ignored, so repeated calls are harmless. The
// entry is keyed by its pretty name; a VbError raised while adding is logged and not passed on.
void classEDS::AddASelectedField(const QString& sTableName, const QString& sFieldName)
{
    if (IsInSelectedFields(sTableName, sFieldName))
        return;
    try {
        SelectedFields.Add(clsSelectedFields{sTableName, sFieldName}, GenerateFieldName(sTableName, sFieldName));
    } catch (const VbError&) {
        classTrace::Current().SysError(QStringLiteral("classEDS::AddASelectedField"));
    }
}

void classEDS::AddASelectedField2(const QString& sTableName, const QString& sFieldName)
{
    // Duplicates are looked for in SelectedFields2 alone, so a column may stand in both lists.
    for (const clsSelectedFields& f : SelectedFields2)
        if (f.TableName == sTableName && f.FieldName == sFieldName)
            return;
    try {
        SelectedFields2.Add(clsSelectedFields{sTableName, sFieldName}, GenerateFieldName(sTableName, sFieldName));
    } catch (const VbError&) {
        classTrace::Current().SysError(QStringLiteral("classEDS::AddASelectedField2"));
    }
}

QString classEDS::GenerateFieldName(const QString& sTableName, const QString& sFieldName) const
{
    return GetPrettyFieldName2(sTableName, sFieldName);
}

// Rebuilds the name list in the order of SelectedFields. It is a snapshot: AddASelectedField does
// not update it, so it has to be filled again after the selection changes.
void classEDS::FillcolFldN()
{
    m_colFldN.clear();
    for (const clsSelectedFields& f : SelectedFields)
        m_colFldN << GetPrettyFieldName(f);
}

// True when at least one selected column belongs to the table. TableIsSelected asks something
// else: whether the table itself is in DBTables, with or without selected columns.
bool classEDS::IsInSelectedTables(const QString& sTableName) const
{
    for (const clsSelectedFields& f : SelectedFields)
        if (f.TableName == sTableName)
            return true;
    return false;
}

bool classEDS::IsInSelectedFields(const QString& sTableName, const QString& sFieldName) const
{
    for (const clsSelectedFields& f : SelectedFields)
        if (f.TableName == sTableName && f.FieldName == sFieldName)
            return true;
    return false;
}

bool classEDS::IsInSelectedTablesAndFields(const QString& sTableName, const QString& sFieldName) const
{
    return IsInSelectedFields(sTableName, sFieldName);
}

bool classEDS::TableIsSelected(const QString& sTableName) const
{
    trace(QStringLiteral("TableIsSelected ") + sTableName);
    return DBTables.Contains(sTableName);
}

// The result starts with an empty entry, so column names begin at index 1 and a table that is not
// found gives just that entry. With bCheckField set this is more than a lookup: the table's entry
// in DBTables is replaced by a new reading of the source.
QStringList classEDS::GetTableFields(QString sTableName)
{
    trace(QStringLiteral("GetTableFields"));
    QStringList names{QString()};
    if (DBTables.IsEmpty())
        return names;
    // Text tables are stored with "#" for ".", so "orders.csv" is looked up as "orders#csv".
    if (Get_nDBType() == kText)
        sTableName.replace(QLatin1Char('.'), QLatin1Char('#'));
    clsTable* t = DBTables.Find(sTableName);
    if (t && bCheckField) {
        // Read the table's present columns from the source; when it cannot be
        // read the stored columns stay.
        const int32_t type = t->DelimiterType();
        const QString delim = t->Delimiter();
        const bool header = t->bUse1stRowAsColumnHeader;
        // This shared pointer keeps the table alive after RemoveAt, so the stored columns can be
        // put back if AddATable does not add the table.
        std::shared_ptr<clsTable> keep = DBTables.Shared(DBTables.IndexOf(sTableName));
        const int at = DBTables.IndexOf(sTableName);
        DBTables.RemoveAt(at);
        AddATable(Get_sDataSource(), sTableName, type, delim, header);
        if (!DBTables.Contains(sTableName))
            DBTables.Add(keep, sTableName);
        // The earlier pointer refers to the removed entry, so the table has to be looked up again.
        t = DBTables.Find(sTableName);
    }
    if (t)
        for (const clsField& f : t->Fields)
            names << f.FieldName;
    return names;
}

// The leading 0 matches the empty first entry of GetTableFields, so types[i] belongs to names[i].
// The source is not read here; the stored columns are used.
QList<int32_t> classEDS::GetTableFieldTypes(const QString& sTableName) const
{
    trace(QStringLiteral("GetTableFieldTypes"));
    QList<int32_t> types{0};
    if (const clsTable* t = DBTables.Find(sTableName))
        for (const clsField& f : t->Fields)
            types << f.DataType.toInt();
    return types;
}

// Gives 0 when the table or the column is not found.
int32_t classEDS::GetTableFieldType(const QString& sTableName, const QString& sFieldName) const
{
    if (const clsTable* t = DBTables.Find(sTableName))
        for (const clsField& f : t->Fields)
            if (f.FieldName == sFieldName)
                return f.DataType.toInt();
    return 0;
}

int16_t classEDS::MaxFieldCount() const
{
    int16_t n = 0;
    for (const clsTable& t : DBTables)
        n = std::max(n, t.FieldCount());
    return n;
}

// Adds a link if both columns have the same type and no link with the same columns exists. The
// description is marked as changed even when the link is refused. bShowMsg silences the message
// about an existing link, but not the one about differing types.
bool classEDS::AddALink(const QString& sT1Name, const QString& sF1Name, const QString& sT2Name, const QString& sF2Name,
                        bool bShowMsg)
{
    SetDirty(true);
    trace(QStringLiteral("AddALink"));
    auto typeOf = [this](const QString& table, const QString& column) {
        // Names are fetched before types because GetTableFields may read the table anew; in this
        // order both lists describe the same columns.
        const QStringList names = GetTableFields(table);
        const QList<int32_t> types = GetTableFieldTypes(table);
        for (int i = 0; i < names.size(); ++i)
            if (names[i] == column)
                return i < types.size() ? types[i] : 0;
        return 0;
    };
    const int32_t t1 = typeOf(sT1Name, sF1Name);
    const int32_t t2 = typeOf(sT2Name, sF2Name);
    DialogService& dlg = DialogService::Current();
    if (t1 != t2) {
        dlg.MsgBox(PtText("ID_CLASSEDS_String1") + kCrLf + PtText("ID_CLASSEDS_String4"), Vb::vbCritical,
                   PtText("ID_CLASSEDS_String5"));
        return false;
    }
    clsLink link;
    link.StartTableName = sT1Name;
    link.StartFieldName = sF1Name;
    link.StopTableName = sT2Name;
    link.StopFieldName = sF2Name;
    // Table "A_B" with column "C" and table "A" with column "B_C" both start the name with
    // "A_B_C", which is why the name alone does not settle whether a link exists.
    link.LinkName = sT1Name + QLatin1Char('_') + sF1Name + QLatin1Char('_') + sT2Name + QLatin1Char('_') + sF2Name;
    // A link is told by its four names; names holding "_" can share a link name.
    bool exists = false;
    for (const clsLink& l : Links)
        exists = exists || l.SameColumns(link);
    if (exists) {
        if (bShowMsg)
            dlg.MsgBox(PtText("ID_CLASSEDS_String6"), Vb::vbOKOnly, AppInfo::ProgramTitle());
        return false;
    }
    // Only the key gets a number: if "A_X_B_Y" is taken, "A_X_B_Y#2" is tried, then "#3". LinkName
    // stays without it, and LinkExists compares LinkName.
    QString key = link.LinkName;
    for (int n = 2; Links.Contains(key); ++n)
        key = link.LinkName + QLatin1Char('#') + QString::number(n);
    Links.Add(std::move(link), key);
    return true;
}

// Each end is a table and column joined by "_", such as "Orders_ID". Both directions are tried, so
// the order of the two ends does not matter.
bool classEDS::LinkExists(const QString& sLinkEnd1, const QString& sLinkEnd2) const
{
    trace(QStringLiteral("LinkExists"));
    const QString a = sLinkEnd1 + QLatin1Char('_') + sLinkEnd2;
    const QString b = sLinkEnd2 + QLatin1Char('_') + sLinkEnd1;
    for (const clsLink& l : Links)
        if (l.LinkName == a || l.LinkName == b)
            return true;
    return false;
}

// True means the text holds a round or square bracket. The message appears once, at the first kind
// of bracket found.
bool classEDS::ItemHasForbiddenThings(const QString& s) const
{
    for (QChar c : {QLatin1Char('('), QLatin1Char(')'), QLatin1Char('['), QLatin1Char(']')})
        if (s.contains(c)) {
            DialogService::Current().MsgBox(PtText("ID_FRMEDS_String132"), Vb::vbCritical, AppInfo::ProgramTitle());
            return true;
        }
    return false;
}

// Drops the tables unchecked in the list, then whatever depended on them. A table that the list
// does not mention stays. With an empty list no table is removed, but links and filter criteria
// are still checked against the present tables.
void classEDS::CheckOrphanedLinksAndFields(const TableListItems& items)
{
    trace(QStringLiteral("CheckOrphanedLinksAndFields"));
    if (!bNeedToCheckOrphans)
        return;
    // The check runs once per request: further calls return at once until the flag is set again.
    bNeedToCheckOrphans = false;
    bool removed = false;
    // Running backwards keeps the indexes still to be visited valid when an entry is removed.
    for (int i = DBTables.Count() - 1; i >= 0; --i) {
        // The name is copied because it is still needed after the table has been removed.
        const QString name = DBTables.At(i).TableName;
        for (const auto& [text, checked] : items) {
            QString itemName = text;
            if (Get_nDBType() == kText)
                itemName.replace(QLatin1Char('.'), QLatin1Char('#'));
            if (itemName == name) {
                if (!checked) {
                    removed = true;
                    DBTables.RemoveAt(i);
                    // The table's columns go with it.
                    for (int k = SelectedFields.Count() - 1; k >= 0; --k)
                        if (SelectedFields.At(k).TableName == name)
                            SelectedFields.RemoveAt(k);
                }
                break;
            }
        }
    }
    // The record source names a table that stays.
    if (removed && !DBTables.IsEmpty() && !DBTables.Contains(Get_sRecordSource()))
        Set_sRecordSource(DBTables.At(0).TableName);
    // Links come after the tables, since TableIsSelected looks in DBTables as it stands now.
    for (int i = Links.Count() - 1; i >= 0; --i) {
        const clsLink& l = Links.At(i);
        if (!TableIsSelected(l.StartTableName) || !TableIsSelected(l.StopTableName))
            Links.RemoveAt(i);
    }
    if (FSCriteria)
        FSCriteria->CheckOrphans(*this);
}

// --- validation ----------------------------------------------------------------------

bool classEDS::failWith(bool bShowMsg, QString& sErrorMsg, const char* id)
{
    // The text is handed back even when no message is shown. The result is always false, so a
    // caller can return this call directly.
    sErrorMsg = PtText(id);
    trace(sErrorMsg);
    if (bShowMsg)
        DialogService::Current().MsgBox(sErrorMsg, Vb::vbCritical | Vb::vbOKOnly, PtText("ID_CLASSEDS_String9"));
    return false;
}

// Checks in order the source, the tables, the links and the selected columns, and stops at the
// first failure. It can change the description: orphans are removed first, and LinkValidation may
// drop tables. Success is told by the return value; sErrorMsg is not cleared here.
bool classEDS::DataValidation(bool bShowMsg, QString& sErrorMsg)
{
    trace(QStringLiteral("DataValidation"));
    CheckOrphanedLinksAndFields();
    if (Get_sDataSource().isEmpty())
        return failWith(bShowMsg, sErrorMsg, "ID_CLASSEDS_String8");
    if (DBTables.IsEmpty())
        return failWith(bShowMsg, sErrorMsg, "ID_CLASSEDS_String10");
    if (!LinkValidation(bShowMsg, sErrorMsg))
        return false;
    // This comes after LinkValidation because dropping a table there also drops its columns and
    // may leave none.
    if (SelectedFields.IsEmpty())
        return failWith(bShowMsg, sErrorMsg, "ID_CLASSEDS_String17");
    return true;
}

// With more than one table, looks for tables that no link touches and offers to remove them, then
// has the remaining ones put in order. One table or none needs no links.
bool classEDS::LinkValidation(bool bShowMsg, QString& sErrorMsg)
{
    trace(QStringLiteral("LinkValidation"));
    if (DBTables.Count() <= 1)
        return true;
    if (Links.IsEmpty())
        return failWith(bShowMsg, sErrorMsg, "ID_CLASSEDS_String11");
    DialogService& dlg = DialogService::Current();
    // The index advances only past a table that stays. If B is removed from A, B, C at index 1, C
    // moves to index 1 and is looked at next.
    for (int i = 0; i < DBTables.Count();) {
        const QString name = DBTables.At(i).TableName;
        bool linked = false;
        for (const clsLink& l : Links)
            linked = linked || l.StartTableName == name || l.StopTableName == name;
        if (linked) {
            ++i;
            continue;
        }
        sErrorMsg = PtText("ID_CLASSEDS_String31");
        // Without messages the user cannot be asked, so the table stays and the loop goes on; the
        // outcome then rests on the table order checked below.
        if (!bShowMsg) {
            ++i;
            continue;
        }
        const int answer = dlg.MsgBox(PtText("ID_CLASSEDS_String12") + QStringLiteral(" (") + name + QStringLiteral(")")
                                          + kCrLf + kCrLf + PtText("ID_CLASSEDS_String14"),
                                      Vb::vbCritical | Vb::vbYesNo, PtText("ID_CLASSEDS_String9"));
        // Declining to remove the table ends the validation as failed.
        if (answer != Vb::vbYes) {
            dlg.MsgBox(PtText("ID_CLASSEDS_String15") + name, Vb::vbInformation, PtText("ID_CLASSEDS_String9"));
            return false;
        }
        DBTables.RemoveAt(i);
        for (int k = SelectedFields.Count() - 1; k >= 0; --k)
            if (SelectedFields.At(k).TableName == name)
                SelectedFields.RemoveAt(k);
    }
    // Counted again, because removals above may have left a single table, which needs no links.
    if (DBTables.Count() <= 1)
        return true;
    const QStringList order = GetReorderedTableNames();
    // An empty name from index 1 on means failure; the entry at index 0 is not examined.
    for (int i = 1; i < order.size(); ++i)
        if (order[i].isEmpty())
            return failWith(bShowMsg, sErrorMsg, "ID_CLASSEDS_String31");
    return true;
}

bool classEDS::IsFieldsOK(const std::shared_ptr<source::Recordset>& myRS)
{
    try {
        if (!myRS)
            return false;
        (void)myRS->Columns();
        return true;
    } catch (...) {
        return false;
    }
}

// Brings the objects' column mappings, and the column for the number of copies, into line with
// SelectedFields. A mapping that still fits is left alone, one that can be carried over to the
// single table is rewritten, and the rest are cleared.
void classEDS::CheckMappedFields(classAtomCol* bucket)
{
    if (!bucket || !bucket->AnyAreEDF())
        return;
    // This must precede the remapping, which compares names built from the table name held in each
    // selected column.
    if (DBTables.Count() == 1) {
        const QString only = DBTables.At(0).TableName;
        for (clsSelectedFields& f : SelectedFields)
            f.TableName = only;
    }
    // No value means leave the mapping as it is, a name replaces it, and an empty string clears
    // it. The flag separates the last two for the count below.
    auto remap = [this](const QString& name, bool& remapped) -> std::optional<QString> {
        remapped = false;
        if (name.isEmpty())
            return std::nullopt;
        for (const clsSelectedFields& f : SelectedFields)
            if (GetPrettyFieldName(f) == name)
                return std::nullopt;
        if (DBTables.Count() == 1) {
            // Takes what follows the first dot and strips the brackets: "[Old].[City]" becomes
            // "City", which is then looked for among the selected columns whatever the former
            // table was.
            QString col = name.contains(QLatin1Char('.')) ? name.section(QLatin1Char('.'), 1) : name;
            col.remove(QLatin1Char('[')).remove(QLatin1Char(']'));
            for (const clsSelectedFields& f : SelectedFields)
                if (f.FieldName == col) {
                    remapped = true;
                    return GetTableAndFieldNameFromAlias(col);
                }
        }
        return QString();
    };
    int counted = 0;
    for (classAtom* a : bucket->AtomList()) {
        bool remapped = false;
        const std::optional<QString> r = remap(a->GetDbTableDotField(), remapped);
        if (!r)
            continue;
        a->SetDbTableDotField(*r);
        // Only a mapping that was cleared is counted: a column of the one table taken in its
        // place keeps the object's value.
        if (!remapped)
            ++counted;
    }
    // The copies column follows the same rule but is not counted, so clearing it alone brings up
    // no message.
    bool remapped = false;
    if (const std::optional<QString> r = remap(m_sPrntCopiesTableDotField, remapped))
        m_sPrntCopiesTableDotField = *r;
    // One message covers all cleared mappings, however many there are.
    if (counted > 0)
        DialogService::Current().MsgBox(PtText("ID_CLS_EDS_CONFIGURATION_CHANGED") + mod_Chars::LocalizedColon()
                                            + QLatin1Char(' ') + Get_sPrefixAdjectiveWordForEDS(false) + kCrLf + kCrLf
                                            + PtText("ID_CLS_EDS_VERIFY_OBJ_TO_COL_MAP"),
                                        Vb::vbInformation, AppInfo::ProgramTitle());
    bucket->ReDrawAll();
}
