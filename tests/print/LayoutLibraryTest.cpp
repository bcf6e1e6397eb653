// The label stock library: the shipped seed, the storage rules and the page layout's library
// operations, on small SQLite fixtures and a stand-in for the Page Setup dialog.
#include "print/LayoutLibrary.h"

#include "PrintTestDoc.h"
#include "core/AppState.h"
#include "platform/ScriptedDialogService.h"
#include "platform/VbError.h"
#include "platform/jet/Database.h"
#include "print/classLayout.h"
#include "print/modChooseLayout.h"
#include "tests/print/ScriptedPrintServices.h"
#include "tests/print/ScriptedPrintWindows.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {
using List = IPageSetupForm::List;

// The Page Setup dialog as the layout reaches it; choosing a family lists its types and picks
// the wanted one, choosing a type loads it, as the dialog's list handlers do.
struct FakeForm : IPageSetupForm {
    // Attaches itself to the layout and detaches in the destructor, so it must be declared after
    // the layout it serves and be destroyed first. Otherwise the destructor would call into a
    // layout that is gone.
    explicit FakeForm(classLayout& l) : layout(l) { layout.SetForm(this); }
    ~FakeForm() override { layout.SetForm(nullptr); }
    classLayout& layout;
    // Both arrays are indexed by the List value: slot 0 holds the families, slot 1 the types. An
    // index of -1 means nothing is selected.
    QStringList items[2];
    int index[2] = {-1, -1};
    QString desc;
    int rounded = 0;
    PageSetupValues values;
    bool saveEnabled = false;
    int lock = 1;
    QString units;

    void ListClear(List l) override { items[int(l)].clear(), index[int(l)] = -1; }
    void ListAdd(List l, const QString& t) override { items[int(l)] << t; }
    int ListCount(List l) const override { return int(items[int(l)].size()); }
    QString ListItem(List l, int i) const override { return items[int(l)].value(i); }
    int ListIndex(List l) const override { return index[int(l)]; }
    void ListSelect(List l, int i) override
    {
        // Recorded before the layout is called, because its handlers can ask for the current
        // choice through ListIndex.
        index[int(l)] = i;
        if (l == List::Family) {
            // GetTypes refills the type list and returns the wanted type's position. A result of 0
            // or less selects the first entry, and the nested call then loads that stock through
            // GetDetails. An empty type list loads nothing.
            const int n = layout.GetTypes(layout.GetType());
            if (ListCount(List::Type) > 0)
                ListSelect(List::Type, n > 0 ? n : 0);
        } else {
            layout.GetDetails();
        }
    }
    QString DescText() const override { return desc; }
    void SetDescText(const QString& t) override { desc = t; }
    int RoundedValue() const override { return rounded; }
    void SetRoundedValue(int v) override { rounded = v; }
    PageSetupValues& ShownValues() override { return values; }
    void SetSaveEnabled(bool e) override { saveEnabled = e; }
    int LockValue() const override { return lock; }
    void SetLockValue(int v) override { lock = v; }
    void SetUnitsCaption(const QString& c) override { units = c; }
    bool IsShown() const override { return false; }
    void ValuesToForm() override {}
    QSize PreviewPixelSize() const override { return {0, 0}; }
    void SetPreviewImage(const QImage&) override {}
};

// Member order matters: path is built from dir, and scoped holds the address of dialogs, so it
// must be destroyed before it. Message boxes reach the scripted service for as long as the fixture
// lives.
struct LibraryFixture {
    QTemporaryDir dir;
    QString path = dir.filePath(QStringLiteral("layouts.mdb"));
    ScriptedDialogService dialogs;
    ScopedDialogService scoped{&dialogs};
    printtest::CurrentDoc doc;

    // Rows of locale 2057: a stock with a duplicate, one with a blank description, one whose
    // family holds an apostrophe, and the default type.
    LibraryFixture()
    {
        // The file is created through the library, which gives it the table's columns, then filled
        // over a separate connection that closes when the constructor ends. The five rows are the
        // base of the counts below: a seeded locale holds 5, and 6 after one stock is added.
        LayoutLibrary::Create(path);
        jet::Database db = jet::Database::Open(path);
        add(db, "Address", "30 a sheet", "2-5/8 x 1 in", 3, 10, 2.625f, 1.0f, 2057);
        add(db, "Address", "14 a sheet", " ", 2, 7, 4.0f, 1.3333f, 2057);
        add(db, "Address", "14 a sheet", " ", 2, 7, 4.0f, 1.5f, 2057);
        add(db, "Children's", "Round", "2 in", 3, 4, 2.0f, 2.0f, 2057);
        add(db, "Cards", "5389", "6 x 4 in", 1, 2, 6.0f, 4.0f, 2057);
    }
    static void add(jet::Database& db, const char* family, const char* type, const char* desc, int across, int down,
                    float w, float h, int32_t lcid)
    {
        // Values go in by position, so their order must follow the table's columns: margins top
        // 0.5 and left 0.25, gaps 0.125 and 0, then width and height. SyncOutcomes repeats these
        // numbers to build a label equal to the first row.
        db.Execute(QStringLiteral("INSERT INTO \"PageLayout\" VALUES (?,?,?,?,?,?,?,?,?,?,?,?,?)"),
                   {QString::fromUtf8(family), QString::fromUtf8(type), QString::fromUtf8(desc), across, down, 0.5f,
                    0.25f, 0.125f, 0.0f, w, h, -1, lcid});
    }
    // Opens its own connection, so it counts what has been committed, not what a library under
    // test still holds in a transaction. The condition is pasted into the SQL; values with an
    // apostrophe must go through params.
    int count(const QString& where, const QVariantList& params = {})
    {
        jet::Database db = jet::Database::Open(path);
        jet::Recordset rs = db.OpenRecordset(QStringLiteral("SELECT COUNT(*) AS n FROM \"PageLayout\" WHERE ") + where,
                                             jet::RecordsetType::Snapshot, 0, params);
        return rs.Fields(QStringLiteral("n")).Value().toInt();
    }
    // A working layout with the library open, like Page Setup's.
    std::unique_ptr<classLayout> working(const QString& family = {}, const QString& type = {})
    {
        auto l = std::make_unique<classLayout>();
        // The path has to be set before SetUp_classLayout, which opens the file it names. Without
        // a family argument the layout keeps its own default names.
        l->SetLayoutFile(path);
        l->SetUp_classLayout(true);
        if (!family.isEmpty())
            l->SetFamily(family), l->SetType(type);
        return l;
    }
};

classLayout stock(const QString& family, const QString& type, float width)
{
    classLayout l;
    l.SetFamily(family);
    l.SetType(type);
    l.SetDesc(QString());
    l.SetLabelWidth(width);
    return l;
}
}

TEST(LayoutLibrary, ShippedSeed)
{
    const QString path = QStringLiteral(VELTRANE_BINARY_DIR "/share/veltrane/layouts.mdb");
    ASSERT_TRUE(QFile::exists(path)) << "the build writes the seed";
    // Read-only, so the check can't alter the file the build made.
    jet::Database db = jet::Database::Open(path, jet::OpenOptions{.readOnly = true});
    QStringList columns;
    for (const jet::FieldDef& f : db.GetTableDef(QStringLiteral("PageLayout")).fields)
        columns << f.name;
    EXPECT_EQ(columns, LayoutLibrary::ColumnNames());
    jet::Recordset rs = db.OpenRecordset(QStringLiteral("PageLayout"), jet::RecordsetType::Snapshot);
    QSet<QString> keys;
    int n = 0, defaults = 0;
    // Adds up margin, labels and the gaps between them, one fewer than the labels. Three labels of
    // 2.625 with gaps of 0.125 and a left margin of 0.25 take 0.25 + 7.875 + 0.25 = 8.375, inside
    // 8.5. The 1e-4 absorbs rounding in the stored values.
    auto fits = [](double left, int n, double w, double gap, double top, int m, double h, double vgap, double pw,
                   double ph) {
        return left + n * w + (n - 1) * gap <= pw + 1e-4 && top + m * h + (m - 1) * vgap <= ph + 1e-4;
    };
    for (; !rs.Eof(); rs.MoveNext(), ++n) {
        auto v = [&rs](const char* c) { return rs.Fields(QString::fromLatin1(c)).Value(); };
        // Folded case matches the library's lookups, which ignore it, so stocks differing in case
        // alone count as the same. The tab keeps "AB" with "C" apart from "A" with "BC".
        const QString key = (v("Family").toString() + u'\t' + v("Type").toString()).toCaseFolded();
        SCOPED_TRACE(key.toStdString());
        EXPECT_FALSE(keys.contains(key)) << "listed twice";
        keys.insert(key);
        EXPECT_EQ(v("LCID").toInt(), 2057);
        EXPECT_FALSE(v("Family").toString().trimmed().isEmpty());
        EXPECT_FALSE(v("Description").toString().isEmpty());
        const int across = v("Across").toInt(), down = v("Down").toInt();
        const double w = v("LabelWidth").toDouble(), h = v("LabelHeight").toDouble();
        EXPECT_GE(across, 1);
        EXPECT_GE(down, 1);
        EXPECT_GT(w, 0);
        EXPECT_GT(h, 0);
        for (const char* c : {"MarginTop", "MarginLeft", "SpaceHorz", "SpaceVert"})
            EXPECT_GE(v(c).toDouble(), 0) << c;
        const double left = v("MarginLeft").toDouble(), top = v("MarginTop").toDouble();
        const double gh = v("SpaceHorz").toDouble(), gv = v("SpaceVert").toDouble();
        // One sheet must hold both directions. Letter is wider and A4, about 8.27 by 11.69 in, is
        // taller, so a stock may not borrow the width of one and the height of the other.
        EXPECT_TRUE(fits(left, across, w, gh, top, down, h, gv, 8.5, 11) ||
                    fits(left, across, w, gh, top, down, h, gv, 210 / 25.4, 297 / 25.4))
            << "fits neither Letter nor A4";
        defaults += v("Type").toString() == QStringLiteral("5389");
    }
    EXPECT_EQ(n, 54) << "stocks shipped";
    EXPECT_EQ(defaults, 1);
}

TEST(LayoutLibrary, SeedingOncePerEmptyLocaleNeverFor2057)
{
    LibraryFixture f;
    LayoutLibrary lib;
    lib.Open(f.path);
    // SeedLocale returns how many rows it copied; 2057 is the source of the copy, so it gets none.
    EXPECT_EQ(lib.SeedLocale(2057), 0);
    EXPECT_EQ(lib.Families(2057), (QStringList{"Address", "Children's", "Cards"}));
    EXPECT_EQ(f.count(QStringLiteral("LCID = 1033")), 0);
    // Asking for the families of an empty locale is what seeds it: the count is 0 before the call
    // and 5 after.
    EXPECT_EQ(lib.Families(1033), (QStringList{"Address", "Children's", "Cards"}));
    EXPECT_EQ(f.count(QStringLiteral("LCID = 1033")), 5);
    EXPECT_EQ(lib.SeedLocale(1033), 0) << "a locale with rows is not seeded again";
    lib.Families(1033);
    EXPECT_EQ(f.count(QStringLiteral("LCID = 1033")), 5);
    // The first own row of an empty locale brings the shipped stocks along.
    classLayout mine = stock(QStringLiteral("Mine"), QStringLiteral("A"), 2.0f);
    // The save seeds locale 4105 first: five copied rows and the new one make 6.
    lib.Save(mine, 4105);
    EXPECT_EQ(f.count(QStringLiteral("LCID = 4105")), 6);
    // Types of a family in every locale, each pair once; the blank description lists the type
    // alone, and a type described otherwise in one locale is listed once more.
    classLayout described = stock(QStringLiteral("Address"), QStringLiteral("30 a sheet"), 2.625f);
    described.SetDesc(QStringLiteral("1033 words"));
    // The 1033 row exists through the seeding, so the save updates its description while 2057 and
    // 4105 keep the shipped one. That yields two entries for the same type; the duplicated 14 a
    // sheet still gives one.
    lib.Save(described, 1033);
    QStringList shown;
    for (const LayoutStockType& t : lib.Types(QStringLiteral("ADDRESS")))
        shown << classLayout::fnTypeDisplayText(t.sType, t.sDesc);
    EXPECT_EQ(shown, (QStringList{"30 a sheet - 2-5/8 x 1 in", "14 a sheet", "30 a sheet - 1033 words"}));
    EXPECT_TRUE(lib.Types(QStringLiteral("Nobody's")).isEmpty());
}

TEST(LayoutLibrary, SaveInsertsThenUpdatesAndRollsBack)
{
    LibraryFixture f;
    LayoutLibrary lib;
    lib.Open(f.path);
    lib.SeedLocale(1033);
    classLayout l = stock(QStringLiteral("Shop's"), QStringLiteral("Shelf"), 1.25f);
    // Save also changes the layout it is given: the blank description is written back, so layout
    // and row agree.
    lib.Save(l, 1033);
    EXPECT_EQ(l.GetDesc(), QStringLiteral(" ")) << "an empty description is stored as a blank";
    EXPECT_EQ(f.count(QStringLiteral("Family = ? AND LCID = 1033"), {QStringLiteral("shop's")}), 1);
    l.SetLabelWidth(1.5f);
    // The match of family and type ignores case, so the new spelling updates the row instead of
    // adding a second. The row takes the new spelling, which the last line of the test reads back.
    l.SetFamily(QStringLiteral("SHOP'S"));
    lib.Save(l, 1033);
    EXPECT_EQ(f.count(QStringLiteral("Family = ? AND LCID = 1033"), {QStringLiteral("Shop's")}), 1) << "updated";
    classLayout back;
    ASSERT_EQ(lib.Find(QStringLiteral("shop's"), QStringLiteral("shelf"), 1033, &back), 1);
    EXPECT_FLOAT_EQ(back.GetLabelWidth(), 1.5f);
    EXPECT_EQ(back.GetDesc(), QStringLiteral(" "));
    // A type too long for its column fails the save and leaves the library as it was.
    classLayout tooLong = stock(QStringLiteral("Long"), QString(300, u'x'), 1.0f);
    // Locale 2070 is still empty, so the save begins by copying the seed. The count of 0 proves
    // that copy and insert are undone together.
    EXPECT_THROW(lib.Save(tooLong, 2070), VbError);
    EXPECT_EQ(f.count(QStringLiteral("LCID = 2070")), 0) << "seed copy rolled back too";
    // A table lost while the library is open is made again, with its thirteen columns, by the save.
    lib.Db().DropTable(QStringLiteral("PageLayout"));
    lib.Save(l, 1033);
    QStringList columns;
    for (const jet::FieldDef& fd : lib.Db().GetTableDef(QStringLiteral("PageLayout")).fields)
        columns << fd.name;
    EXPECT_EQ(columns, LayoutLibrary::ColumnNames());
    EXPECT_EQ(f.count(QStringLiteral("Family = ? AND LCID = 1033"), {QStringLiteral("Shop's")}), 1);
    // The values of a stock come back unchanged through a label file.
    QTemporaryDir dir;
    {
        // The scope closes the label file before it is opened again, so the values are read from
        // disk.
        jet::Database lab = jet::Database::Create(dir.filePath(QStringLiteral("x.lab")));
        back.SaveData(lab);
    }
    jet::Database lab = jet::Database::Open(dir.filePath(QStringLiteral("x.lab")));
    classLayout reread;
    reread.OpenData(lab);
    EXPECT_TRUE(reread.CompareMeTo(back));
    EXPECT_EQ(reread.GetFamily(), QStringLiteral("SHOP'S"));
}

TEST(LayoutLibrary, DamagedFileAndRow)
{
    LibraryFixture f;
    // A row whose values cannot be used: only that stock is refused, with its name.
    {
        jet::Database db = jet::Database::Open(f.path);
        db.Execute(QStringLiteral("UPDATE \"PageLayout\" SET LabelWidth = -2 WHERE Type = 'Round'"));
    }
    LayoutLibrary lib;
    lib.Open(f.path);
    classLayout out;
    try {
        // The row is found but its values are refused by an exception, so control must not reach
        // the next line; FAIL ends the test if it does.
        lib.Find(QStringLiteral("Children's"), QStringLiteral("Round"), 2057, &out);
        FAIL() << "a negative width is refused";
    } catch (const VbError& e) {
        EXPECT_TRUE(e.Description().contains(QStringLiteral("\"Children's\", \"Round\""))) << e.Description().toStdString();
        EXPECT_TRUE(e.Description().contains(f.path));
    }
    // out was fresh before the failed Find, so its family has to equal that of another fresh
    // layout. The same object then takes a good row, which shows that one bad row does not spoil
    // the rest.
    EXPECT_EQ(out.GetFamily(), classLayout().GetFamily()) << "nothing taken";
    EXPECT_EQ(lib.Find(QStringLiteral("Cards"), QStringLiteral("5389"), 2057, &out), 1);
    EXPECT_FLOAT_EQ(out.GetLabelWidth(), 6.0f);
    lib.Close();

    // A file that is no database: a message naming it; the file stays as it was.
    const QString bad = f.dir.filePath(QStringLiteral("bad.mdb"));
    {
        QFile file(bad);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        // 4096 bytes without a database header, so the open fails on content and not on a missing
        // file, which would be created.
        file.write(QByteArray(4096, 'x'));
    }
    auto working = std::make_unique<classLayout>();
    working->SetLayoutFile(bad);
    try {
        working->SetUp_classLayout(true);
        FAIL() << "a damaged library is reported";
    } catch (const VbError& e) {
        EXPECT_TRUE(e.Description().startsWith(QStringLiteral("The label stock library ") + bad + QStringLiteral(" cannot be read")))
            << e.Description().toStdString();
    }
    EXPECT_FALSE(working->IsLibraryOpen());
    QFile file(bad);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // An attempt to create or repair the table would have changed these bytes.
    EXPECT_EQ(file.readAll(), QByteArray(4096, 'x'));
    // The dialog then shows the document's own values, not zeros.
    working->SetNumAcross(3);
    working->SetLabelWidth(2.5f);
    FakeForm form(*working);
    // With no library the lists stay empty and the form is filled from the layout itself.
    working->InitFrmCtls(false);
    EXPECT_EQ(form.values.nAcross, 3);
    EXPECT_FLOAT_EQ(form.values.fLabelWidth, 2.5f);
    EXPECT_TRUE(form.items[0].isEmpty());
}

TEST(LayoutLibrary, MissingColumnsAreAddedAndRowsKept)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("old.mdb"));
    {
        jet::Database db = jet::Database::Create(path);
        QList<jet::FieldDef> fields;
        // A table with two of the thirteen columns, so Open must add eleven.
        for (const QString& c : {QStringLiteral("Family"), QStringLiteral("Type")}) {
            jet::FieldDef fd;
            fd.name = c;
            fd.size = 255;
            fields << fd;
        }
        db.CreateTable(QStringLiteral("PageLayout"), fields);
        db.Execute(QStringLiteral("INSERT INTO \"PageLayout\" VALUES ('F', 'T')"));
    }
    LayoutLibrary lib;
    lib.Open(path);
    QStringList columns;
    for (const jet::FieldDef& fd : lib.Db().GetTableDef(QStringLiteral("PageLayout")).fields)
        columns << fd.name;
    // Compared as an ordered list: the fixture inserts rows by position, so columns out of order
    // would put values into the wrong fields.
    EXPECT_EQ(columns, LayoutLibrary::ColumnNames()) << "added in their order";
    jet::Recordset rs = lib.Db().OpenRecordset(QStringLiteral("PageLayout"), jet::RecordsetType::Snapshot);
    ASSERT_FALSE(rs.Eof());
    EXPECT_EQ(rs.Fields(QStringLiteral("Family")).Value().toString(), QStringLiteral("F"));
    // A missing library is created empty with the thirteen columns.
    const QString fresh = dir.filePath(QStringLiteral("new.mdb"));
    LayoutLibrary created;
    created.Open(fresh);
    columns.clear();
    for (const jet::FieldDef& fd : created.Db().GetTableDef(QStringLiteral("PageLayout")).fields)
        columns << fd.name;
    EXPECT_EQ(columns, LayoutLibrary::ColumnNames());
}

TEST(LayoutLibrary, ListsDetailsAndDuplicateWarning)
{
    LibraryFixture f;
    // The user's locale decides which rows are looked up first and where new ones go; it is
    // global, so the test sets it before the layout reads it.
    g_lUserLCID = 1033;
    auto l = f.working(QStringLiteral("Address"), QStringLiteral("14 a sheet"));
    FakeForm form(*l);
    // Fills both lists and seeds 1033 on the way. Selecting the family brings up its types, and
    // the wanted type, not the first, ends up selected.
    l->InitFrmCtls(true);
    EXPECT_EQ(form.items[0], (QStringList{"Address", "Children's", "Cards"}));
    EXPECT_EQ(form.items[1], (QStringList{"30 a sheet - 2-5/8 x 1 in", "14 a sheet"}));
    EXPECT_EQ(form.index[1], 1);
    // The first of the two rows is loaded, with one warning.
    EXPECT_FLOAT_EQ(l->GetLabelHeight(), 1.3333f);
    EXPECT_EQ(form.values.nAcross, 2);
    ASSERT_EQ(f.dialogs.Questions().size(), 2) << "family choice and the re-selection of the type";
    EXPECT_EQ(f.dialogs.LastQuestion().title, QStringLiteral("Duplicate Layout Found"));
    EXPECT_EQ(form.lock, 1);
    EXPECT_FALSE(form.saveEnabled);
    EXPECT_EQ(form.units, QStringLiteral("Units: inches"));
    // The family with an apostrophe is found and loaded like any other.
    form.ListSelect(List::Family, 1);
    EXPECT_EQ(l->GetFamily(), QStringLiteral("Children's"));
    EXPECT_FLOAT_EQ(form.values.fLabelWidth, 2.0f);
    // Shown values go back into the layout; a length that only went through units keeps its digits.
    form.values.fLabelWidth = 2.5f;
    // The rounded choice travels apart from the shown values, through its own accessor, and
    // StoreDetails has to collect both.
    form.rounded = 0;
    l->StoreDetails();
    EXPECT_FLOAT_EQ(l->GetLabelWidth(), 2.5f);
    EXPECT_FALSE(l->GetRoundedBorder());
}

// The type list holds the types of every locale; one that only another locale has loads that
// locale's values, not those of the stock shown before.
TEST(LayoutLibrary, ATypeOfAnotherLocaleLoadsItsOwnValues)
{
    LibraryFixture f;
    g_lUserLCID = 1033;
    {
        jet::Database db = jet::Database::Open(f.path);
        // A stock that exists in locale 1036 alone: it is in the type list because types are
        // gathered over all locales, but there is no row for it in 1033 or 2057.
        LibraryFixture::add(db, "Address", "Only French", "fr", 1, 4, 3.25f, 2.0f, 1036);
    }
    auto l = f.working(QStringLiteral("Address"), QStringLiteral("30 a sheet"));
    FakeForm form(*l);
    l->InitFrmCtls(true);
    EXPECT_EQ(form.items[1], (QStringList{"30 a sheet - 2-5/8 x 1 in", "14 a sheet", "Only French - fr"}));
    EXPECT_FLOAT_EQ(form.values.fLabelWidth, 2.625f);
    // If the lookup stopped at the user's locale, the width would stay at 2.625 from the stock
    // loaded before.
    form.ListSelect(List::Type, 2);
    EXPECT_EQ(l->GetType(), QStringLiteral("Only French"));
    EXPECT_FLOAT_EQ(l->GetLabelWidth(), 3.25f);
    EXPECT_FLOAT_EQ(form.values.fLabelWidth, 3.25f);
    EXPECT_EQ(form.values.nAcross, 1);
    EXPECT_EQ(form.desc, QStringLiteral("fr"));
}

TEST(LayoutLibrary, NewLayoutRefusalsAndSuccess)
{
    LibraryFixture f;
    g_lUserLCID = 1033;
    auto l = f.working(QStringLiteral("Address"), QStringLiteral("30 a sheet"));
    FakeForm form(*l);
    l->InitFrmCtls(true);
    f.dialogs.Clear();
    struct Answer {
        const char* family;
        const char* type;
    };
    // Blank, a quote, an existing stock in another letter case, then a good one.
    QList<Answer> answers = {{"Address", ""}, {"Bob's", "Tag"}, {"ADDRESS", "30 A SHEET"}, {"Tags", "Small"}};
    QStringList offered;
    ScriptedPrintWindows windows;
    // Stands for the dialog: it notes which family is offered and writes the next scripted answer
    // into the candidate layout. A refused answer makes NewLayout ask again, so one call uses up
    // the four answers and raises three messages.
    windows.newLayout = [&](classLayout& c, const QStringList& families, int selected) {
        offered << families.value(selected);
        const Answer a = answers.takeFirst();
        c.NewFamily(QString::fromUtf8(a.family));
        c.NewType(QString::fromUtf8(a.type));
        c.NewDesc(QString());
    };
    form.values.fLabelWidth = 1.75f;   // typed, not yet stored: the new stock takes it
    l->NewLayout();
    ASSERT_EQ(f.dialogs.Questions().size(), 3);
    EXPECT_EQ(f.dialogs.Questions()[0].text, QStringLiteral("The layout specified has a family or type name that is blank.  "
                                                            "Please specify a non-blank family and type name."));
    EXPECT_TRUE(f.dialogs.Questions()[1].text.startsWith(QStringLiteral("The layout specified is invalid.")));
    EXPECT_TRUE(f.dialogs.Questions()[2].text.startsWith(QStringLiteral("The layout specified already exists.")));
    EXPECT_EQ(f.dialogs.Questions()[2].title, QStringLiteral("Invalid Family and Type"));
    // The refused "Bob's" is in no list, so the first family is offered; "ADDRESS" finds Address
    // without regard to case.
    EXPECT_EQ(offered, (QStringList{"Address", "Address", "Address", "Address"})) << "typed family or the first";
    // 1.75 is exact in binary, so a plain equality works in the SQL.
    EXPECT_EQ(f.count(QStringLiteral("Family = 'Tags' AND Type = 'Small' AND LCID = 1033 AND LabelWidth = 1.75")), 1);
    EXPECT_EQ(form.items[0].last(), QStringLiteral("Tags"));
    EXPECT_EQ(form.ListItem(List::Family, form.index[0]), QStringLiteral("Tags"));
    EXPECT_EQ(form.lock, 0) << "the new stock is unlocked";

    // Cancel in the refusal message ends without a row.
    windows.newLayout = [](classLayout& c, const QStringList&, int) {
        c.NewFamily(QString());
        c.NewType(QStringLiteral("X"));
    };
    // Answers are queued, so this must come before the call that raises the message. Without a
    // Cancel, NewLayout would go on asking.
    f.dialogs.PushResult(Vb::vbCancel);
    l->NewLayout();
    // Cancel in the dialog itself.
    windows.newLayout = [](classLayout& c, const QStringList&, int) {
        // A dash in all three names is how the dialog reports Cancel, so these are not taken as a
        // stock's names.
        c.NewFamily(QStringLiteral("-")), c.NewType(QStringLiteral("-")), c.NewDesc(QStringLiteral("-"));
    };
    l->NewLayout();
    // Five seeded rows and Tags make 6; neither cancelled attempt added one.
    EXPECT_EQ(f.count(QStringLiteral("LCID = 1033")), 6);
}

TEST(LayoutLibrary, DeleteRemovesTheStockInEveryLocale)
{
    LibraryFixture f;
    g_lUserLCID = 1033;
    auto l = f.working(QStringLiteral("Address"), QStringLiteral("30 a sheet"));
    FakeForm form(*l);
    l->InitFrmCtls(true);
    f.dialogs.Clear();
    f.dialogs.PushResult(Vb::vbNo);
    l->Delete();
    EXPECT_EQ(f.dialogs.LastQuestion().text,
              QStringLiteral("Deleting layout file [Address, 30 a sheet - 2-5/8 x 1 in].  Continue?\r\n\r\n"
                             "NOTE:  This deletion cannot be Cancelled later."));
    EXPECT_EQ(f.count(QStringLiteral("Type = '30 a sheet'")), 2);
    f.dialogs.PushResult(Vb::vbYes);
    l->Delete();
    // If the 2057 row stayed, a locale seeded later would bring the stock back.
    EXPECT_EQ(f.count(QStringLiteral("Type = '30 a sheet'")), 0) << "the seed row goes too";
    // The fixture's two rows of this type exist in both locales, 2 x 2, and deleting another type
    // of the same family must leave them.
    EXPECT_EQ(f.count(QStringLiteral("Type = '14 a sheet'")), 4);
    EXPECT_EQ(form.items[1], (QStringList{"14 a sheet"}));
    EXPECT_EQ(form.lock, 1);
}

TEST(LayoutLibrary, SyncOutcomes)
{
    g_lUserLCID = 1033;
    struct Case {
        const char* name;
        const char* type;
        float width;
        // 1 keeps the library's row, 2 keeps the label's values.
        int16_t answer;       // of the choose-layout question; 0 when none is expected
        float layoutAfter;    // the working layout's width afterwards
        float seedAfter;      // the 2057 row of "30 a sheet" afterwards
        // Where a row is found in 2057, 1033 is not seeded at all, so this stays 0; adding a
        // missing stock gives 5 + 1 = 6.
        int rows1033;         // rows of locale 1033 afterwards
    };
    // The library holds rows of 2057 only. A stock it lacks is added for the user's locale (which
    // gets the shipped stocks first); keeping the label's values overwrites the row found.
    const Case cases[] = {
        {"no match: added as a stock of the user's locale", "New", 3.0f, 0, 3.0f, 2.625f, 6},
        {"equal: nothing happens", "30 a sheet", 2.625f, 0, 2.625f, 2.625f, 0},
        {"differ, label kept: the row found takes the label's values", "30 a sheet", 2.5f, 2, 2.5f, 2.5f, 0},
        {"differ, library kept: the layout takes the row", "30 a sheet", 2.5f, 1, 2.625f, 2.625f, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LibraryFixture f;
        auto l = f.working();
        // Apart from type and width these are the values of the fixture's first row, so the width
        // alone decides between equal and different.
        l->SetFamily(QStringLiteral("Address"));
        l->SetType(QString::fromUtf8(c.type));
        l->SetDesc(QStringLiteral("2-5/8 x 1 in"));
        l->SetNumAcross(3);
        l->SetNumDown(10);
        l->SetMarginTop(0.5f);
        l->SetMarginLeft(0.25f);
        l->SetSpaceHorz(0.125f);
        l->SetSpaceVert(0.0f);
        l->SetLabelHeight(1.0f);
        l->SetLabelWidth(c.width);
        int asked = 0;
        QString titles;
        ScriptedPrintWindows windows;
        windows.chooseLayout = [&](const classLayout&, const QString& sOne, const classLayout&, const QString& sTwo,
                                   int16_t nMode) {
            ++asked;
            titles = sOne + u'|' + sTwo + u'|' + QString::number(nMode);
            return c.answer;
        };
        l->SyncDBData(QStringLiteral("/labels/shop.lab"));
        EXPECT_EQ(asked, c.answer ? 1 : 0);
        if (c.answer) {
            EXPECT_EQ(titles, QStringLiteral("PageSetup Layout|shop.lab Layout|1"));
        }
        EXPECT_FLOAT_EQ(l->GetLabelWidth(), c.layoutAfter);
        EXPECT_EQ(f.count(QStringLiteral("Type = '30 a sheet' AND LCID = 2057 AND ABS(LabelWidth - ?) < 1e-6"),
                          {c.seedAfter}),
                  1);
        EXPECT_EQ(f.count(QStringLiteral("LCID = 1033")), c.rows1033);
        // Where the library wins, the label's 2.5 must be nowhere, giving 0. In the other cases
        // the width occurs once, so no second copy was written beside the row found.
        EXPECT_EQ(f.count(QStringLiteral("Type = ? AND ABS(LabelWidth - ?) < 1e-6"), {QString::fromUtf8(c.type), c.width}),
                  c.layoutAfter == c.width ? 1 : 0)
            << "the label's values, once in the library when kept";
        EXPECT_EQ(l->OwnStock(), nullptr);
        // A second reconcile finds the two in agreement and asks nothing.
        asked = 0;
        // Would give the same answer again but counts being asked; the first call must have
        // settled the difference in the layout or in the library, whichever gave way.
        windows.chooseLayout = [&](const classLayout&, const QString&, const classLayout&, const QString&, int16_t) {
            return ++asked, c.answer;
        };
        l->SyncDBData(QStringLiteral("/labels/shop.lab"));
        EXPECT_EQ(asked, 0) << "the same question again";
    }
}

// Opening Page Setup on a label whose stock the library lacks, or whose values the user keeps,
// puts the label's values into the library; the dialog shows them.
TEST(LayoutLibrary, OpeningPageSetupPutsTheLabelsStockInTheLibrary)
{
    g_lUserLCID = 1033;
    struct Case {
        const char* name;
        const char* family;
        const char* type;
        int16_t answer;     // of the choose-layout question; 0 when none is expected
        int heldAtOnce;     // rows of the label's values the library holds once the dialog is up
    };
    const Case cases[] = {
        {"a stock the library lacks: added for the user's locale", "Custom", "Type A", 0, 1},
        {"label kept: the 2057 row, then the user's locale's copy of it", "Address", "30 a sheet", 2, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LibraryFixture f;
        auto l = f.working(QString::fromUtf8(c.family), QString::fromUtf8(c.type));
        l->SetDesc(QStringLiteral("mine"));
        l->SetNumAcross(3);
        l->SetNumDown(2);
        l->SetLabelWidth(1.0f);
        l->SetLabelHeight(1.0f);
        FakeForm form(*l);
        ScriptedPrintWindows windows;
        windows.chooseLayout = [&](const classLayout&, const QString&, const classLayout&, const QString&, int16_t) {
            return c.answer;
        };
        // The label is reconciled with the library before the lists are filled. That order puts
        // the kept values into the 2057 row first, and the seeding of 1033 then copies them,
        // giving 2 rows. Done the other way round, 1033 would take the old values.
        l->InitForm(false, QStringLiteral("/labels/example.lab"));
        windows.chooseLayout = nullptr;
        ASSERT_TRUE(form.items[0].contains(QString::fromUtf8(c.family)));
        EXPECT_EQ(form.items[0][form.index[0]], QString::fromUtf8(c.family));
        EXPECT_EQ(form.items[1][form.index[1]], classLayout::fnTypeDisplayText(QString::fromUtf8(c.type), QStringLiteral("mine")));
        EXPECT_FLOAT_EQ(form.values.fLabelWidth, 1.0f) << "the label's own values are shown";
        EXPECT_EQ(form.values.nDown, 2);
        const QVariantList key{QString::fromUtf8(c.family), QString::fromUtf8(c.type)};
        // Counts over all locales, while the next line looks at the user's alone, which holds one
        // in both cases.
        EXPECT_EQ(f.count(QStringLiteral("Family = ? AND Type = ? AND LabelWidth = 1"), key), c.heldAtOnce);
        EXPECT_EQ(f.count(QStringLiteral("Family = ? AND Type = ? AND LCID = 1033 AND LabelWidth = 1"), key), 1);
        EXPECT_EQ(l->OwnStock(), nullptr);
    }
}

TEST(LayoutLibrary, DefaultStock)
{
    g_lUserLCID = 1033;
    {
        LibraryFixture f;
        classLayout l;
        l.SetLayoutFile(f.path);
        l.LoadDefaultLayout();
        EXPECT_EQ(l.GetFamily(), QStringLiteral("Cards"));
        EXPECT_EQ(l.GetType(), QStringLiteral("5389"));
        EXPECT_FLOAT_EQ(l.GetLabelWidth(), 6.0f);
    }
    {
        LibraryFixture f;
        {
            jet::Database db = jet::Database::Open(f.path);
            // Without the default type there is nothing to load, so the layout keeps its own names
            // and is saved under the user's locale.
            db.Execute(QStringLiteral("DELETE FROM \"PageLayout\" WHERE Type = '5389'"));
        }
        classLayout l;
        l.SetLayoutFile(f.path);
        const QString family = l.GetFamily();
        l.LoadDefaultLayout();
        EXPECT_EQ(l.GetFamily(), family) << "kept, and saved as a stock";
        EXPECT_EQ(f.count(QStringLiteral("Family = ? AND LCID = 1033"), {family}), 1);
    }
}

// A new label's layout takes the default stock and its window is told; a label file on disk, or
// Plivant mode, leaves the layout as it is and tells nobody. The library is not kept open.
TEST(LayoutLibrary, NewDataTakesTheDefaultStockOfANewLabel)
{
    g_lUserLCID = 1033;
    const QString defaults = classLayout().GetFamily();
    struct Case {
        const char* name;
        bool bFileOnDisk;
        bool bPlivant;
        bool bTaken;
    } cases[] = {
        {"a new label", false, false, true},
        {"a label file on disk", true, false, false},
        {"Plivant mode", false, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LibraryFixture f;
        const QString lab = f.dir.filePath(QStringLiteral("Label1.lab"));
        // An empty file is enough: its being there decides, not its content.
        if (c.bFileOnDisk) {
            QFile file(lab);
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        }
        g_bPlivant = c.bPlivant;
        classLayout l;
        l.SetLayoutFile(f.path);
        ScriptedPrintServices services;
        int told = 0;
        // A call about another layout adds 100, so it can't pass for the one expected call. The
        // address is compared, so a copy would not do.
        services.layoutChanged = [&](const classLayout& x) { told += &x == &l ? 1 : 100; };
        l.NewData(lab);
        EXPECT_EQ(l.GetFamily(), c.bTaken ? QStringLiteral("Cards") : defaults);
        EXPECT_EQ(l.GetType(), c.bTaken ? QStringLiteral("5389") : QStringLiteral("Type A"));
        EXPECT_EQ(told, c.bTaken ? 1 : 0);
        EXPECT_FALSE(l.IsLibraryOpen());
    }
}
