// Label files older than 5.00: the one-table description of the table
// ExtDataSrc becomes a current description, on fixtures in the old shape.
#include "EDSTestSupport.h"

#include "platform/ScriptedDialogService.h"
#include "platform/jet/Database.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

using EDSTest::WriteFile;

namespace {

// An old label file: ExtDataSrc with the given row (no row when type < 0).
void OldLabel(const QString& path, int type, const QString& source, const QString& record, int numFields,
              const QStringList& names, const QString& delim)
{
    jet::Database db = jet::Database::Create(path);
    QList<jet::FieldDef> fields = {
        {.name = "nDBType", .type = jet::DataType::Integer},
        {.name = "sDataSource", .type = jet::DataType::Text, .allowZeroLength = true},
        {.name = "sRecordSource", .type = jet::DataType::Text, .allowZeroLength = true},
        {.name = "nNumFields", .type = jet::DataType::Integer},
        {.name = "sTxtDelim", .type = jet::DataType::Text, .allowZeroLength = true},
    };
    for (const QString& n : names)
        fields << jet::FieldDef{.name = n, .type = jet::DataType::Text, .allowZeroLength = true};
    db.CreateTable("ExtDataSrc", fields);
    if (type < 0)
        return;
    jet::Recordset rs = db.OpenRecordset("ExtDataSrc", jet::RecordsetType::Dynaset);
    rs.AddNew();
    rs.Fields("nDBType").SetValue(static_cast<int16_t>(type));
    rs.Fields("sDataSource").SetValue(source);
    rs.Fields("sRecordSource").SetValue(record);
    rs.Fields("nNumFields").SetValue(static_cast<int16_t>(numFields));
    rs.Fields("sTxtDelim").SetValue(delim);
    for (const QString& n : names)
        rs.Fields(n).SetValue(QStringLiteral("col ") + n.right(1));
    rs.Update();
}

TEST(EDSPre500, ConvertsTheOneTableDescription)
{
    ScriptedDialogService dlg;
    ScopedDialogService scoped(&dlg);
    QTemporaryDir dir;
    WriteFile(dir.filePath("Data/parts.txt"), "No;Name\n1;Bolt\n");
    const QString lab = dir.filePath("shelf.lab");
    // A source beside the label, written with the old separator; column names 0 and 2 of 3.
    OldLabel(lab, 12, ".\\Data\\parts.txt", "parts#txt", 3, {"FieldName0", "FieldName2"}, ";");
    classEDS eds;
    jet::Database db = jet::Database::Open(lab);
    eds.OpenData(db, lab, nullptr);
    EXPECT_EQ(eds.Get_nDBType(), 12);
    EXPECT_EQ(eds.Get_sRecordSource(), "parts#txt");
    EXPECT_EQ(eds.GetTxtDelim(), ";");
    EXPECT_EQ(eds.colFldN(), (QStringList{"col 0", "col 2"}));
    ASSERT_EQ(eds.DBTables.Count(), 1);
    const clsTable& t = eds.DBTables.At(0);
    EXPECT_EQ(t.TableName, "parts#txt");
    EXPECT_EQ(t.DelimiterType(), 3);
    EXPECT_EQ(t.FieldCount(), 2);
    EXPECT_TRUE(eds.NewCaseOpened);
    // Saved again, it is a current description.
    const QString saved = dir.filePath("shelf2.lab");
    jet::ReplaceDatabase(saved, [&](jet::Database& out) { eds.SaveData(out); });
    classEDS back;
    jet::Database db2 = jet::Database::Open(saved);
    back.OpenData(db2, saved, nullptr);
    EXPECT_EQ(back.DBTables.Count(), 1);
    EXPECT_EQ(back.Get_sDataSource(), eds.Get_sDataSource());
}

TEST(EDSPre500, RowlessOrOtherSources)
{
    ScriptedDialogService dlg;
    ScopedDialogService scoped(&dlg);
    QTemporaryDir dir;
    const QString lab = dir.filePath("a.lab");
    OldLabel(lab, -1, {}, {}, 0, {}, {});
    classEDS eds;
    {
        jet::Database db = jet::Database::Open(lab);
        eds.OpenData(db, lab, nullptr);
    }
    EXPECT_TRUE(eds.Get_sDataSource().isEmpty());
    EXPECT_EQ(eds.DBTables.Count(), 0);
    EXPECT_TRUE(dlg.Questions().isEmpty());
    // "./x" is made absolute beside the label; a missing source is reported, nothing else changes.
    const QString lab2 = dir.filePath("b.lab");
    OldLabel(lab2, 0, "./missing.mdb", "Orders", 0, {}, ",");
    classEDS other;
    jet::Database db = jet::Database::Open(lab2);
    other.OpenData(db, lab2, nullptr);
    EXPECT_EQ(other.Get_sDataSource(), dir.filePath("missing.mdb"));
    EXPECT_EQ(other.DBTables.Count(), 0);
    ASSERT_FALSE(dlg.Questions().isEmpty());
    EXPECT_TRUE(dlg.LastQuestion().text.contains("missing.mdb"));
}

}
