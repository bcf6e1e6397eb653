/*
 * Stores and looks up label stocks in one table, where the rows of all locales sit side by side
 * and rowid order decides which of several matching rows counts. Open comes first, since the other
 * instance methods work on the database it holds. Rows become layouts through readRow, which
 * checks a whole row before handing it over, and row changes run inside a transaction. Listing
 * families or saving for a locale without rows first copies the seed locale's rows into it.
 */
#include "print/LayoutLibrary.h"

#include "platform/Folders.h"
#include "platform/VbError.h"
#include "platform/jet/JetError.h"
#include "print/classLayout.h"

#include <QFileInfo>

namespace {
const QString kTable = QStringLiteral("PageLayout");
const QString kLcid = QStringLiteral("LCID");

QString q(const QString& name) { return jet::QuoteName(name); }

// The rows of one stock in one locale, first row first.
QString stockSelect()
{
    // The bound values must come in the order family, type, locale. Ordering by rowid makes Find
    // and Save settle on the same row when a stock is stored twice.
    return QStringLiteral("SELECT * FROM %1 WHERE %2 = ? AND %3 = ? AND %4 = ? ORDER BY rowid")
        .arg(q(kTable), q(QStringLiteral("Family")), q(QStringLiteral("Type")), q(kLcid));
}

QString text(const jet::Recordset& rs, const char* column)
{
    const QVariant v = rs.Fields(QString::fromLatin1(column)).Value();
    return v.isNull() ? QString() : v.toString();
}

// The twelve values of the current row into a layout; a value that is missing or cannot be
// used raises, naming the stock and the file.
void readRow(const jet::Recordset& rs, classLayout& out, const QString& sPath)
{
    // Filled apart from out, so a row that raises half way leaves the caller's layout unchanged.
    classLayout row;
    row.SetFamily(text(rs, "Family"));
    row.SetType(text(rs, "Type"));
    row.SetDesc(text(rs, "Description"));
    auto number = [&](const char* column) {
        const QVariant v = rs.Fields(QString::fromLatin1(column)).Value();
        bool ok = false;
        // ok stays false for a null as well as for text that is not a number, so both raise below
        // instead of passing as 0.
        const double d = v.isNull() ? 0.0 : v.toDouble(&ok);
        if (!ok)
            throw VbError(jet::err::kUnrecognizedFormat,
                          QStringLiteral("The label stock \"%1\", \"%2\" in the label stock library %3 has no %4 value. "
                                         "The other stocks can still be used.")
                              .arg(row.GetFamily(), row.GetType(), sPath, QLatin1String(column)),
                          QStringLiteral("LayoutLibrary"));
        return d;
    };
    const double across = number("Across"), down = number("Down");
    // The range test comes before the cast because converting a double that does not fit int16_t
    // is undefined. 40000 becomes 0, 3.7 becomes 3, and CheckStoredRanges judges the result.
    row.SetNumAcross(static_cast<int16_t>(across >= -32768 && across <= 32767 ? across : 0));
    row.SetNumDown(static_cast<int16_t>(down >= -32768 && down <= 32767 ? down : 0));
    row.SetMarginTop(static_cast<float>(number("MarginTop")));
    row.SetMarginLeft(static_cast<float>(number("MarginLeft")));
    row.SetSpaceHorz(static_cast<float>(number("SpaceHorz")));
    row.SetSpaceVert(static_cast<float>(number("SpaceVert")));
    row.SetLabelWidth(static_cast<float>(number("LabelWidth")));
    row.SetLabelHeight(static_cast<float>(number("LabelHeight")));
    row.SetRoundedBorder(number("RoundedBorder") != 0.0);
    try {
        row.CheckStoredRanges();
    } catch (const VbError& e) {
        throw VbError(e.Number(),
                      QStringLiteral("The label stock \"%1\", \"%2\" in the label stock library %3 cannot be used: %4 "
                                     "The other stocks can still be used.")
                          .arg(row.GetFamily(), row.GetType(), sPath, e.Description()),
                      QStringLiteral("LayoutLibrary"));
    }
    out.TakeStoredValues(row);
}

bool sameText(const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) == 0; }
}

QString LayoutLibrary::DefaultPath() { return Folders::EnsureDataFile(QString::fromLatin1(kFileName)); }

const QStringList& LayoutLibrary::ColumnNames()
{
    static const QStringList names = classLayout::ColumnNames() + QStringList{kLcid};
    return names;
}

void LayoutLibrary::Create(const QString& path)
{
    jet::Database db = jet::Database::Create(path);
    classLayout::CreateTbl(db);
    jet::FieldDef lcid;
    lcid.name = kLcid;
    lcid.type = jet::DataType::Long;
    db.AddField(kTable, lcid);
    db.Close();
}

void LayoutLibrary::Open(const QString& path)
{
    m_sPath = path;
    // Closed before the attempt, so a failed open leaves no library open rather than the previous
    // one.
    m_db.Close();
    try {
        if (!QFileInfo::exists(path))
            Create(path);
        m_db = jet::Database::Open(path);
        ensureTable();
    } catch (const VbError& e) {
        // ensureTable can raise with the file already open; closing here keeps IsOpen() false
        // after such a failure.
        m_db.Close();
        throw VbError(e.Number(),
                      QStringLiteral("The label stock library %1 cannot be read: %2 The page layout of the label is kept; "
                                     "stocks can be chosen again once the file is repaired or removed.")
                          .arg(path, e.Description()),
                      QStringLiteral("LayoutLibrary"));
    }
}

void LayoutLibrary::ensureTable()
{
    // Missing columns are added: the library keeps its stocks.
    classLayout::EnsurePageLayoutTable(m_db);
    // Read after EnsurePageLayoutTable, which may have changed the table. LCID is not among the
    // layout's own columns, so it needs this separate check.
    const jet::TableDef def = m_db.GetTableDef(kTable);
    for (const jet::FieldDef& f : def.fields)
        if (sameText(f.name, kLcid))
            return;
    jet::FieldDef lcid;
    lcid.name = kLcid;
    lcid.type = jet::DataType::Long;
    m_db.AddField(kTable, lcid);
}

bool LayoutLibrary::HasLocale(int32_t lcid)
{
    jet::Recordset rs = m_db.OpenRecordset(
        QStringLiteral("SELECT %1 FROM %2 WHERE %1 = ?").arg(q(kLcid), q(kTable)), jet::RecordsetType::Snapshot, 0,
        {lcid});
    const bool any = !rs.Eof();
    rs.Close();
    return any;
}

int LayoutLibrary::SeedLocale(int32_t lcid)
{
    // A locale with even one row is left alone, so a second call adds nothing. The seed locale is
    // ruled out first, as it has no other source to copy from.
    if (lcid == kSeedLCID || HasLocale(lcid))
        return 0;
    const QString cols = [] {
        QStringList c;
        for (const QString& n : classLayout::ColumnNames())
            c << q(n);
        return c.join(QStringLiteral(", "));
    }();
    jet::Transaction t(m_db);
    // The same column list serves both sides of the copy; the first bound value is the new locale,
    // the second the one copied from. Inserting in rowid order carries the stored order over,
    // which Families and the first-row lookups rely on.
    const int n = m_db.Execute(QStringLiteral("INSERT INTO %1 (%2, %3) SELECT %2, ? FROM %1 WHERE %3 = ? ORDER BY rowid")
                                   .arg(q(kTable), cols, q(kLcid)),
                               {lcid, kSeedLCID});
    t.Commit();
    return n;
}

QStringList LayoutLibrary::Families(int32_t lcid)
{
    SeedLocale(lcid);
    QStringList out;
    jet::Recordset rs = m_db.OpenRecordset(
        QStringLiteral("SELECT %1 FROM %2 WHERE %3 = ? ORDER BY rowid").arg(q(QStringLiteral("Family")), q(kTable), q(kLcid)),
        jet::RecordsetType::Snapshot, 0, {lcid});
    for (; !rs.Eof(); rs.MoveNext()) {
        const QString f = text(rs, "Family");
        // The first spelling met is the one listed: rows "Laser", "LASER", "Roll" give "Laser",
        // "Roll".
        bool seen = false;
        for (const QString& s : out)
            seen = seen || sameText(s, f);
        if (!seen)
            out << f;
    }
    rs.Close();
    return out;
}

QList<LayoutStockType> LayoutLibrary::Types(const QString& sFamily)
{
    QList<LayoutStockType> out;
    jet::Recordset rs = m_db.OpenRecordset(QStringLiteral("SELECT %1, %2 FROM %3 WHERE %4 = ? ORDER BY rowid")
                                               .arg(q(QStringLiteral("Type")), q(QStringLiteral("Description")),
                                                    q(kTable), q(QStringLiteral("Family"))),
                                           jet::RecordsetType::Snapshot, 0, {sFamily});
    for (; !rs.Eof(); rs.MoveNext()) {
        const LayoutStockType t{text(rs, "Type"), text(rs, "Description")};
        bool seen = false;
        // Both parts must match, so one type stored with two descriptions, for instance in two
        // locales, gives two entries.
        for (const LayoutStockType& s : out)
            seen = seen || (sameText(s.sType, t.sType) && sameText(s.sDesc, t.sDesc));
        if (!seen)
            out << t;
    }
    rs.Close();
    return out;
}

int LayoutLibrary::Find(const QString& sFamily, const QString& sType, int32_t lcid, classLayout* out)
{
    jet::Recordset rs = m_db.OpenRecordset(stockSelect(), jet::RecordsetType::Snapshot, 0, {sFamily, sType, lcid});
    int n = 0;
    for (; !rs.Eof(); rs.MoveNext()) {
        // The first row alone is read and checked, and just when out is given; later rows are
        // merely counted, so a result above 1 means duplicates.
        if (n == 0 && out)
            readRow(rs, *out, m_sPath);
        ++n;
    }
    rs.Close();
    return n;
}

namespace {
// The rows of one stock in every locale, first row first.
QString anyLocaleSelect()
{
    // With no locale in the condition, the row stored first wins whatever its locale. FindForSync
    // and OverwriteFound share this query so that the second updates the row the first one read.
    return QStringLiteral("SELECT * FROM %1 WHERE %2 = ? AND %3 = ? ORDER BY rowid")
        .arg(q(kTable), q(QStringLiteral("Family")), q(QStringLiteral("Type")));
}
}

int32_t LayoutLibrary::FindForSync(const QString& sFamily, const QString& sType, classLayout& out)
{
    jet::Recordset rs = m_db.OpenRecordset(anyLocaleSelect(), jet::RecordsetType::Snapshot, 0, {sFamily, sType});
    int32_t found = 0;
    if (!rs.Eof()) {
        readRow(rs, out, m_sPath);
        const QVariant v = rs.Fields(kLcid).Value();
        // 0 is the answer for no stock, so a null locale becomes -1. Callers must compare with 0,
        // not test for a positive number.
        found = v.isNull() ? -1 : v.toInt();
        if (found == 0)
            found = -1;   // a row without a locale still counts as found
    }
    rs.Close();
    return found;
}

bool LayoutLibrary::OverwriteFound(const classLayout& layout)
{
    jet::Transaction t(m_db);
    jet::Recordset rs = m_db.OpenRecordset(anyLocaleSelect(), jet::RecordsetType::Dynaset, 0,
                                           {layout.GetFamily(), layout.GetType()});
    if (rs.Eof()) {
        rs.Close();
        return false;
    }
    // The row keeps its own spelling of family and type (the search ignores case).
    const QString family = text(rs, "Family"), type = text(rs, "Type");
    rs.Edit();
    // This writes the layout's family and type as well, so the row's own spelling, read before the
    // edit, has to be put back after it. LCID is not set here and keeps its value.
    layout.WriteStoredValues(rs);
    rs.Fields(QStringLiteral("Family")).SetValue(family);
    rs.Fields(QStringLiteral("Type")).SetValue(type);
    if (layout.GetDesc().isEmpty())
        rs.Fields(QStringLiteral("Description")).SetValue(QStringLiteral(" "));
    rs.Update();
    rs.Close();
    t.Commit();
    return true;
}

bool LayoutLibrary::FindDefault(int32_t lcid, classLayout& out)
{
    // The family is not part of the search; out stays untouched when no row matches.
    jet::Recordset rs = m_db.OpenRecordset(QStringLiteral("SELECT * FROM %1 WHERE %2 = ? AND %3 = ? ORDER BY rowid")
                                               .arg(q(kTable), q(QStringLiteral("Type")), q(kLcid)),
                                           jet::RecordsetType::Snapshot, 0, {QStringLiteral("5389"), lcid});
    const bool any = !rs.Eof();
    if (any)
        readRow(rs, out, m_sPath);
    rs.Close();
    return any;
}

void LayoutLibrary::Save(classLayout& layout, int32_t lcid)
{
    if (layout.GetDesc().isEmpty())
        layout.SetDesc(QStringLiteral(" "));
    // The table may have gone since the library was opened.
    ensureTable();
    // Begun before the seeding, so that the copied stocks and the saved row belong to one unit of
    // work.
    jet::Transaction t(m_db);
    // A locale gets the shipped stocks before its first own row.
    SeedLocale(lcid);
    // Searched after the seeding: a stock that just arrived with the seed rows is then updated,
    // not added a second time.
    jet::Recordset rs = m_db.OpenRecordset(stockSelect(), jet::RecordsetType::Dynaset, 0,
                                           {layout.GetFamily(), layout.GetType(), lcid});
    if (rs.Eof())
        rs.AddNew();
    else
        rs.Edit();
    layout.WriteStoredValues(rs);
    // A new row gets its locale here; without it Find would not see the stock again.
    rs.Fields(kLcid).SetValue(lcid);
    rs.Update();
    rs.Close();
    t.Commit();
}

int LayoutLibrary::Delete(const QString& sFamily, const QString& sType)
{
    jet::Transaction t(m_db);
    // A locale left without rows is filled again from the seed locale by the next Families or
    // Save. The deleted stock does not come back that way, because its seed rows go here too.
    const int n = m_db.Execute(QStringLiteral("DELETE FROM %1 WHERE %2 = ? AND %3 = ?")
                                   .arg(q(kTable), q(QStringLiteral("Family")), q(QStringLiteral("Type"))),
                               {sFamily, sType});
    t.Commit();
    return n;
}
