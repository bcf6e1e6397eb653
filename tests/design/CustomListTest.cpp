/*
 * Builds a small folder of text files for each test and checks how classCustomListMgr turns it
 * into lists: which files count, how bytes become entries, and which entry a label number selects.
 * The expected values rest on the fixture's file contents, above all the three entries A, B and C
 * of ABC.txt. In the fixture's tests the files exist before the manager is constructed, so later
 * changes on disk show what it keeps in memory. The last test lets the manager choose its own
 * folder.
 */
#include "core/classCustomListMgr.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

class CustomLists : public ::testing::Test {
protected:
    void SetUp() override
    {
        folder = dir.filePath(QStringLiteral("UserDefinedLists"));
        QDir().mkpath(folder);
        Write(QStringLiteral("ABC.txt"), "A\r\n B \r\nC\r\n");
        Write(QStringLiteral("Colours.TXT"), "red\n\ngreen\n");
        Write(QStringLiteral("Colours.csv"), "x\n");
        Write(QStringLiteral("Empty.txt"), "");
        // Byte E9 alone is é in Windows-1252 but not valid UTF-8, so decoding with the wrong code
        // page shows up in the entry.
        Write(QStringLiteral("Accents.txt"), "caf\xE9\n");
    }
    void Write(const QString& name, const QByteArray& bytes)
    {
        QFile f(QDir(folder).filePath(name));
        // A failed ASSERT returns from this helper, not from its caller. Truncate matters when a
        // test rewrites ABC.txt with shorter contents.
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(bytes);
    }
    QTemporaryDir dir;
    QString folder;
};

TEST_F(CustomLists, ScansTextFilesOnly)
{
    classCustomListMgr mgr(folder);
    QStringList ids;
    for (const auto& item : mgr.List())
        ids << item->ID();
    // Sorting takes the manager's own order out of the comparison. It is case-sensitive, so
    // "ABC.txt" precedes "Accents.txt" because 'B' sorts before 'c'.
    ids.sort();
    EXPECT_EQ(ids, (QStringList{"ABC.txt", "Accents.txt", "Colours.TXT", "Empty.txt"}));
    EXPECT_TRUE(mgr.DoesIDExist(QStringLiteral("Colours.TXT")));
    EXPECT_FALSE(mgr.DoesIDExist(QStringLiteral("colours.txt")));
    EXPECT_FALSE(mgr.DoesIDExist(QStringLiteral("Colours.csv")));
}

TEST_F(CustomLists, EntriesAreTrimmedLinesInWindows1252)
{
    classCustomListMgr mgr(folder);
    EXPECT_EQ(mgr.GetRefToListItem(QStringLiteral("ABC.txt"))->List(), (QStringList{"A", "B", "C"}));
    // A blank line inside the file stays as an empty entry, but the final line end adds none.
    EXPECT_EQ(mgr.GetRefToListItem(QStringLiteral("Colours.TXT"))->List(), (QStringList{"red", "", "green"}));
    EXPECT_EQ(mgr.GetListItemElement(QStringLiteral("Accents.txt"), 1), QStringLiteral("caf\u00E9"));
}

TEST_F(CustomLists, LoopingTable)
{
    struct Row {
        double step, every;
        const char* expected;  // entries for labels 0, 1, ...
    };
    // The entry index is (label / every, rounded down) * step, modulo 3. Step 2 gives 0, 2, 4, 6,
    // 8, which wraps to 0, 2, 1, 0, 2, or ACBAC.
    const Row rows[] = {{1, 1, "ABCAB"}, {2, 1, "ACBAC"}, {1, 2, "AABBCCA"}, {3, 1, "AAA"}, {4, 1, "ABC"}};
    classCustomListMgr mgr(folder);
    for (const Row& r : rows) {
        QString got;
        for (int i = 0; i < static_cast<int>(strlen(r.expected)); ++i)
            got += mgr.GetListItemLoopThruElement(QStringLiteral("ABC.txt"), i, r.step, r.every);
        EXPECT_EQ(got, QString::fromLatin1(r.expected)) << r.step << "/" << r.every;
    }
}

TEST_F(CustomLists, ProblemsGiveTheirMarkersAndSayWhy)
{
    classCustomListMgr mgr(folder);
    QString why;
    EXPECT_EQ(mgr.GetListItemLoopThruElement(QStringLiteral("Missing.txt"), 0, 1, 1, &why), QStringLiteral("?"));
    EXPECT_TRUE(why.contains(QStringLiteral("Missing.txt")));
    why.clear();
    EXPECT_EQ(mgr.GetListItemLoopThruElement(QStringLiteral("Empty.txt"), 0, 1, 1, &why), QStringLiteral("?err?"));
    EXPECT_FALSE(why.isEmpty());
    EXPECT_EQ(mgr.GetListItemLoopThruElement(QStringLiteral("ABC.txt"), 0, 1, 0), QStringLiteral("?err?"));
    // With step -1, label 1 lands one before A and wraps to C; label 2 lands two before and gives
    // the marker.
    EXPECT_EQ(mgr.GetListItemLoopThruElement(QStringLiteral("ABC.txt"), 1, -1, 1), QStringLiteral("C"));
    EXPECT_EQ(mgr.GetListItemLoopThruElement(QStringLiteral("ABC.txt"), 2, -1, 1), QStringLiteral("?err?"));

    EXPECT_TRUE(mgr.ReportOnce(QStringLiteral("Missing.txt")));
    EXPECT_FALSE(mgr.ReportOnce(QStringLiteral("Missing.txt")));
    mgr.ResetJobReports();
    EXPECT_TRUE(mgr.ReportOnce(QStringLiteral("Missing.txt")));
}

TEST_F(CustomLists, ElementPositionsAndPreview)
{
    classCustomListMgr mgr(folder);
    // Positions count from 1. QString() compares equal to any empty string, so these checks don't
    // tell null from empty.
    EXPECT_EQ(mgr.GetListItemElement(QStringLiteral("ABC.txt"), 0), QString());
    EXPECT_EQ(mgr.GetListItemElement(QStringLiteral("ABC.txt"), 3), QStringLiteral("C"));
    EXPECT_EQ(mgr.GetListItemElement(QStringLiteral("ABC.txt"), 4), QString());
    EXPECT_EQ(mgr.GetListItemElement(QStringLiteral("Nope.txt"), 1), QString());
    const auto rows = mgr.PreviewRows(QStringLiteral("ABC.txt"));
    ASSERT_EQ(rows.size(), 3);
    EXPECT_EQ(rows[2], (QStringList{"3", "C"}));
    EXPECT_TRUE(mgr.PreviewRows(QString()).isEmpty());
}

TEST_F(CustomLists, ReadListsStayUntilTheFolderIsScannedAgain)
{
    classCustomListMgr mgr(folder);
    // This first read matters: it makes the manager hold the old contents before the file is
    // rewritten.
    EXPECT_EQ(mgr.GetListItemElement(QStringLiteral("ABC.txt"), 1), QStringLiteral("A"));
    Write(QStringLiteral("ABC.txt"), "X\n");
    Write(QStringLiteral("New.txt"), "n\n");
    EXPECT_EQ(mgr.GetListItemElement(QStringLiteral("ABC.txt"), 1), QStringLiteral("A"));
    EXPECT_FALSE(mgr.DoesIDExist(QStringLiteral("New.txt")));
    mgr.List(true);
    EXPECT_EQ(mgr.GetListItemElement(QStringLiteral("ABC.txt"), 1), QStringLiteral("X"));
    EXPECT_TRUE(mgr.DoesIDExist(QStringLiteral("New.txt")));
}

TEST(CustomListFolder, IsCreatedInTheDataFolder)
{
    classCustomListMgr mgr;
    EXPECT_TRUE(mgr.Folder().endsWith(QStringLiteral("/UserDefinedLists")));
    EXPECT_TRUE(QDir(mgr.Folder()).exists());
}

}  // namespace
