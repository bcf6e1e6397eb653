// The records of a data source's chosen tables and their columns: what they
// hold, how a column is found, added and removed, and how their rows in the
// label file read back, damaged rows and older files included.
#include "data/classEDS.h"
#include "data/clsField.h"
#include "data/clsTable.h"
#include "platform/ScriptedDialogService.h"
#include "platform/jet/Database.h"
#include "platform/jet/Recordset.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// The columns' names and ordinal positions, in collection order.
QStringList Columns(const clsTable& t)
{
    QStringList out;
    for (const clsField& f : t.Fields)
        out << QStringLiteral("%1:%2").arg(f.FieldName).arg(f.OrdinalPosition);
    return out;
}

// The reports shown so far that name a place ("[Details: place]").
int ReportsAt(const ScriptedDialogService& dialogs, const QString& place)
{
    int n = 0;
    for (const DialogQuestion& q : dialogs.Questions())
        n += q.text.contains(QStringLiteral("[Details: ") + place + QLatin1Char(']')) ? 1 : 0;
    return n;
}

clsTable FourColumns()
{
    clsTable t;
    t.TableName = QStringLiteral("Parts");
    for (int i = 1; i <= 4; ++i)
        t.AddField(QStringLiteral("c%1").arg(i), QStringLiteral("10"), 50, i, false, 7);
    return t;
}

TEST(TableRecord, NewRecordDefaultsAndDelimiterTypes)
{
    const clsTable t;
    EXPECT_TRUE(t.TableName.isEmpty());
    EXPECT_FALSE(t.Selected);
    EXPECT_TRUE(t.FileName.isEmpty());
    EXPECT_EQ(t.DelimiterType(), 0);
    EXPECT_TRUE(t.Delimiter().isEmpty());
    EXPECT_TRUE(t.bUse1stRowAsColumnHeader);
    EXPECT_EQ(t.FieldCount(), 0);

    struct Row {
        int32_t type;
        const char* delimiter;   // what the record holds after the type was set over "|"
    };
    for (const Row& r : {Row{0, ","}, Row{1, "\t"}, Row{2, " "}, Row{3, ";"}, Row{4, "|"}, Row{-1, "|"}, Row{99, "|"}}) {
        clsTable d;
        d.SetDelimiter(QStringLiteral("|"));
        d.SetDelimiterType(r.type);
        EXPECT_EQ(d.DelimiterType(), r.type);
        EXPECT_EQ(d.Delimiter(), QString::fromLatin1(r.delimiter)) << r.type;
        // Setting the delimiter never changes the type.
        d.SetDelimiter(QStringLiteral("#"));
        EXPECT_EQ(d.DelimiterType(), r.type);
    }
}

TEST(TableRecord, ColumnsFoundAddedAndRemoved)
{
    ScriptedDialogService dialogs;
    ScopedDialogService scope(&dialogs);
    clsTable t = FourColumns();
    // The last argument of AddField is not kept.
    EXPECT_EQ(t.Fields.At(0).Index, 0);
    EXPECT_EQ(t.Fields.At(0).DataType, "10");
    EXPECT_EQ(t.Fields.At(0).MaxLength, 50);
    EXPECT_FALSE(t.Fields.At(0).Key);
    EXPECT_FALSE(t.Fields.At(0).Selected);

    // A number is an ordinal position, a text a name.
    t.AddField(QStringLiteral("3"), QStringLiteral("4"), 4, 9, false, 0);
    t.Fields.At(0).OrdinalPosition = 3;
    t.Fields.At(2).OrdinalPosition = 1;
    ASSERT_NE(t.Field(3), nullptr);
    EXPECT_EQ(t.Field(3)->FieldName, "c1");
    EXPECT_EQ(t.Field(QVariant(3.0))->FieldName, "c1");
    ASSERT_NE(t.Field(QStringLiteral("3")), nullptr);
    EXPECT_EQ(t.Field(QStringLiteral("3"))->OrdinalPosition, 9);
    EXPECT_EQ(t.Field(42), nullptr);
    EXPECT_EQ(ReportsAt(dialogs, "clsTable::Field"), 0);
    // A name the table lacks is reported, and gives nothing.
    EXPECT_EQ(t.Field(QStringLiteral("nope")), nullptr);
    EXPECT_EQ(ReportsAt(dialogs, "clsTable::Field"), 1);

    // A name the table has already: reported, the column there stays.
    t.AddField(QStringLiteral("c2"), QStringLiteral("8"), 8, 5, true, 0);
    EXPECT_EQ(ReportsAt(dialogs, "clsTable::AddField"), 1);
    EXPECT_EQ(t.FieldCount(), 5);
    EXPECT_EQ(t.Field(QStringLiteral("c2"))->DataType, "10");

    // Removing closes the gap in the ordinal positions.
    clsTable r = FourColumns();
    r.RemoveField(QStringLiteral("c2"));
    EXPECT_EQ(Columns(r), (QStringList{"c1:1", "c3:2", "c4:3"}));
    r.RemoveField(QStringLiteral("c9"));
    EXPECT_EQ(ReportsAt(dialogs, "clsTable::RemoveField"), 1);
    EXPECT_EQ(Columns(r), (QStringList{"c1:1", "c3:2", "c4:3"}));
}

// A label file holding one data source of the given tables, saved the program's way.
class StoredRecords : public ::testing::Test {
protected:
    void Save(const QList<clsTable>& tables, const QList<std::pair<QString, QString>>& selected = {})
    {
        classEDS eds;
        eds.Set_sDataSource(QStringLiteral("/data/shop.sqlite"));
        for (const clsTable& t : tables)
            eds.DBTables.Add(t, t.TableName);
        for (const auto& [table, column] : selected)
            eds.AddASelectedField(table, column);
        jet::ReplaceDatabase(m_path, [&](jet::Database& db) { eds.SaveData(db); });
    }
    void Change(const QString& sql, const QVariantList& params = {})
    {
        jet::Database db = jet::Database::Open(m_path);
        db.Execute(sql, params);
    }
    std::unique_ptr<classEDS> Read()
    {
        auto back = std::make_unique<classEDS>();
        jet::Database db = jet::Database::Open(m_path);
        back->OpenData(db, m_path, nullptr);
        return back;
    }
    QTemporaryDir m_dir;
    QString m_path = m_dir.filePath(QStringLiteral("a.lab"));
    ScriptedDialogService m_dialogs;
    ScopedDialogService m_scope{&m_dialogs};
};

TEST_F(StoredRecords, RowsWrittenAsTheyAreRead)
{
    clsTable t = FourColumns();
    t.Selected = true;
    t.FileName = QStringLiteral("parts.txt");
    t.SetDelimiterType(3);
    t.bUse1stRowAsColumnHeader = false;
    t.Fields.At(2).Key = true;
    t.Fields.At(0).Selected = true;   // the stored flags follow the selected columns, not this
    clsTable empty;
    empty.TableName = QStringLiteral("Empty");
    Save({t, empty}, {{QStringLiteral("Parts"), QStringLiteral("c2")}, {QStringLiteral("Parts"), QStringLiteral("c4")}});
    {
        jet::Database db = jet::Database::Open(m_path);
        jet::Recordset rows = db.OpenRecordset(QStringLiteral("SELECT * FROM \"Tables\" ORDER BY \"Index\""));
        EXPECT_EQ(rows.Fields(QStringLiteral("Index")).Value().toInt(), 1);
        EXPECT_EQ(rows.Fields(QStringLiteral("FieldCount")).Value().toString(), "4");
        EXPECT_EQ(rows.Fields(QStringLiteral("Delimiter")).Value().toString(), ";");
        rows.MoveNext();
        EXPECT_EQ(rows.Fields(QStringLiteral("TableName")).Value().toString(), "Empty");
        EXPECT_EQ(rows.Fields(QStringLiteral("FieldCount")).Value().toString(), "0");
        jet::Recordset cols = db.OpenRecordset(QStringLiteral("SELECT * FROM \"Fields\" ORDER BY rowid"));
        QStringList stored;
        for (; !cols.Eof(); cols.MoveNext())
            stored << cols.Fields(QStringLiteral("TableName")).Value().toString() + QLatin1Char('.')
                          + cols.Fields(QStringLiteral("FieldName")).Value().toString() + QLatin1Char(' ')
                          + cols.Fields(QStringLiteral("Index")).Value().toString() + QLatin1Char(' ')
                          + cols.Fields(QStringLiteral("Selected")).Value().toString();
        EXPECT_EQ(stored, (QStringList{"Parts.c1 1 0", "Parts.c2 2 -1", "Parts.c3 3 0", "Parts.c4 4 -1"}));
    }
    std::unique_ptr<classEDS> back = Read();
    ASSERT_EQ(back->DBTables.Count(), 2);
    const clsTable& parts = back->DBTables.At(0);
    EXPECT_TRUE(parts.Selected);
    EXPECT_EQ(parts.FileName, "parts.txt");
    EXPECT_EQ(parts.DelimiterType(), 3);
    EXPECT_EQ(parts.Delimiter(), ";");
    EXPECT_FALSE(parts.bUse1stRowAsColumnHeader);
    EXPECT_EQ(Columns(parts), (QStringList{"c1:1", "c2:2", "c3:3", "c4:4"}));
    EXPECT_TRUE(parts.Fields.At(2).Key);
    EXPECT_FALSE(parts.Fields.At(0).Selected);
    EXPECT_TRUE(parts.Fields.At(1).Selected);
    EXPECT_EQ(parts.Fields.At(1).MaxLength, 50);
    EXPECT_EQ(parts.Fields.At(1).Index, 0);   // not stored
    // The selected columns are rebuilt from the stored flags.
    ASSERT_EQ(back->SelectedFields.Count(), 2);
    EXPECT_EQ(back->SelectedFields.At(1).FieldName, "c4");
    EXPECT_EQ(back->DBTables.At(1).FieldCount(), 0);
    EXPECT_TRUE(m_dialogs.Questions().isEmpty());
}

// Rows changed in the file after saving, each read back as the program reads label files.
TEST_F(StoredRecords, DamagedAndOlderRows)
{
    struct Case {
        const char* what;
        const char* sql;
        std::function<void(const classEDS&)> check;
        int reports;     // reports shown while reading
        int tables = 1;  // tables read
    };
    const Case cases[] = {
        {"a fixed type stored with another delimiter reads the type's",
         "UPDATE \"Tables\" SET \"DelimiterType\" = 1, \"Delimiter\" = '|'",
         [](const classEDS& e) { EXPECT_EQ(e.DBTables.At(0).Delimiter(), "\t"); }, 0},
        {"an other delimiter reads as stored", "UPDATE \"Tables\" SET \"DelimiterType\" = 4, \"Delimiter\" = '|'",
         [](const classEDS& e) { EXPECT_EQ(e.DBTables.At(0).Delimiter(), "|"); }, 0},
        {"two table rows of one index: the later wins",
         "INSERT INTO \"Tables\" (\"Index\", \"TableName\", \"FieldCount\", \"Selected\") VALUES (1, 'Later', '0', 0)",
         [](const classEDS& e) { EXPECT_EQ(e.DBTables.At(0).TableName, "Later"); }, 0},
        {"two column rows of one index: the later wins",
         "INSERT INTO \"Fields\" (\"TableName\", \"FieldName\", \"DataType\", \"Key\", \"MaxLength\", \"OrdinalPosition\", "
         "\"Selected\", \"Index\") VALUES ('Parts', 'Later', '4', 'False', '4', '2', 0, 2)",
         [](const classEDS& e) { EXPECT_EQ(Columns(e.DBTables.At(0)), (QStringList{"c1:1", "Later:2", "c3:3", "c4:4"})); },
         0},
        {"a column count that is no number loads no columns", "UPDATE \"Tables\" SET \"FieldCount\" = 'many'",
         [](const classEDS& e) { EXPECT_EQ(e.DBTables.At(0).FieldCount(), 0); }, 1},
        {"a key that is no Boolean is reported, the rest read",
         "UPDATE \"Fields\" SET \"Key\" = 'maybe', \"MaxLength\" = '77' WHERE \"Index\" = 1",
         [](const classEDS& e) {
             EXPECT_FALSE(e.DBTables.At(0).Fields.At(0).Key);
             EXPECT_EQ(e.DBTables.At(0).Fields.At(0).MaxLength, 77);
             EXPECT_EQ(e.DBTables.At(0).Fields.At(0).FieldName, "c1");
         },
         1},
        {"an empty size is reported, the size kept", "UPDATE \"Fields\" SET \"MaxLength\" = '' WHERE \"Index\" = 2",
         [](const classEDS& e) { EXPECT_EQ(e.DBTables.At(0).Fields.At(1).MaxLength, 0); }, 1},
        {"two rows naming one column: reported, the first kept, the rest read",
         "UPDATE \"Fields\" SET \"FieldName\" = 'c1' WHERE \"Index\" = 2",
         [](const classEDS& e) { EXPECT_EQ(Columns(e.DBTables.At(0)), (QStringList{"c1:1", "c3:3", "c4:4"})); }, 1},
        {"an older file without the later columns keeps their defaults",
         "ALTER TABLE \"Tables\" DROP COLUMN \"bUse1stRowAsColumnHeader\"",
         [](const classEDS& e) { EXPECT_TRUE(e.DBTables.At(0).bUse1stRowAsColumnHeader); }, 0},
        {"a file without the table of columns loads none", "DROP TABLE \"Fields\"",
         [](const classEDS& e) { EXPECT_EQ(e.DBTables.At(0).FieldCount(), 0); }, 0},
        {"a file without the table of tables loads none", "DROP TABLE \"Tables\"",
         [](const classEDS&) {}, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        clsTable t = FourColumns();
        t.bUse1stRowAsColumnHeader = false;
        Save({t});
        Change(QString::fromLatin1(c.sql));
        const int before = int(m_dialogs.Questions().size());
        std::unique_ptr<classEDS> back = Read();
        ASSERT_EQ(back->DBTables.Count(), c.tables);
        c.check(*back);
        EXPECT_EQ(int(m_dialogs.Questions().size()) - before, c.reports);
    }
}

// Table names holding quotes find their column rows: the name is a value, never SQL text.
TEST_F(StoredRecords, TableNamesWithQuotesFindTheirColumns)
{
    QList<clsTable> tables;
    for (const char* name : {"O'Brien's", "say \"hi\"", "a]b", "x' OR '1'='1"}) {
        clsTable t;
        t.TableName = QString::fromUtf8(name);
        t.AddField(QStringLiteral("Only ") + t.TableName, QStringLiteral("10"), 10, 1, false);
        tables << t;
    }
    Save(tables);
    std::unique_ptr<classEDS> back = Read();
    ASSERT_EQ(back->DBTables.Count(), 4);
    for (const clsTable& t : back->DBTables)
        EXPECT_EQ(Columns(t), QStringList{QStringLiteral("Only %1:1").arg(t.TableName)}) << t.TableName.toStdString();
}

TEST(SelectedColumns, OneEntryPerTableAndColumn)
{
    classEDS eds;
    eds.AddASelectedField(QStringLiteral("T"), QStringLiteral("C"));
    eds.AddASelectedField(QStringLiteral("T"), QStringLiteral("C"));
    eds.AddASelectedField(QStringLiteral("T"), QStringLiteral("c"));   // compared with case
    eds.AddASelectedField2(QStringLiteral("T"), QStringLiteral("C"));
    eds.AddASelectedField2(QStringLiteral("T"), QStringLiteral("C"));
    ASSERT_EQ(eds.SelectedFields.Count(), 2);
    EXPECT_EQ(eds.SelectedFields.KeyAt(0), "[T].[C]");
    EXPECT_EQ(eds.SelectedFields.At(0).TableName, "T");
    EXPECT_EQ(eds.SelectedFields2.Count(), 1);
    EXPECT_TRUE(eds.IsInSelectedFields(QStringLiteral("T"), QStringLiteral("c")));
    EXPECT_FALSE(eds.IsInSelectedFields(QStringLiteral("t"), QStringLiteral("C")));
    EXPECT_FALSE(classEDS().IsInSelectedFields(QStringLiteral("T"), QStringLiteral("C")));
}

}
