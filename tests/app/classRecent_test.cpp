/*
 * Takes a classRecent through adding, removing, saving and loading, and checks the order of the
 * list and what reaches the callback given to Setup. The save and load test uses two separate
 * objects, so the second can know the files only from the stored settings.
 */
#include "core/classRecent.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {
TEST(RecentFiles, AddMovesToFrontAndDropsTheOldest)
{
    struct Step {
        const char* file;
        int16_t pos;
        QStringList after;
    };
    // The rows share one list, each starting from the previous result. With b, a in the list,
    // position 1 puts c last, not at index 1.
    const Step steps[] = {
        {"/a.lab", 0, {"/a.lab"}},
        {"/b.lab", 0, {"/b.lab", "/a.lab"}},
        {"/c.lab", 1, {"/b.lab", "/a.lab", "/c.lab"}},
        {"/A.LAB", 0, {"/A.LAB", "/b.lab", "/c.lab"}},   // equal ignoring case: moved, new spelling
        {"/d.lab", 0, {"/d.lab", "/A.LAB", "/b.lab"}},   // full at three: the oldest goes
    };
    classRecent r;
    r.SetMaxCount(3);
    QStringList shown;
    r.Setup([&shown](const QStringList& c) { shown = c; });
    for (const Step& s : steps) {
        r.Add(QString::fromUtf8(s.file), s.pos);
        EXPECT_EQ(r.Files(), s.after) << s.file;
        EXPECT_EQ(shown.size(), s.after.size());
    }
    EXPECT_TRUE(shown.first().startsWith(QStringLiteral("&1 ")));
    EXPECT_EQ(r.GetText(1), QStringLiteral("/d.lab"));
    // GetText counts from 1, so 4 is past the three entries and gives an empty text.
    EXPECT_EQ(r.GetText(4), QString());
    r.Remove(QStringLiteral("/a.lab"));   // exact match only
    EXPECT_EQ(r.Count(), 3);
    r.Remove(QStringLiteral("/A.LAB"));
    EXPECT_EQ(r.Files(), (QStringList{"/d.lab", "/b.lab"}));
}

TEST(RecentFiles, ToolbarModeLeavesTheMenuAlone)
{
    classRecent r;
    int calls = 0;
    r.Setup([&calls](const QStringList&) { ++calls; }, 4);
    r.Add(QStringLiteral("/x.lab"));
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(r.GetAtBarStart(), 4);
}

TEST(RecentFiles, StoredListKeepsOrderAndSkipsMissingFiles)
{
    QTemporaryDir dir;
    const QString a = dir.filePath("a.lab"), b = dir.filePath("b.lab"), gone = dir.filePath("gone.lab");
    // Opening for writing creates a and b; gone stays a mere path, so loading drops it.
    for (const QString& f : {a, b}) {
        QFile file(f);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    {
        classRecent r;
        // Added oldest first, because Add puts a new file in front.
        r.Add(gone);
        r.Add(b);
        r.Add(a);
        r.SaveToSettings();
    }
    classRecent r;
    r.LoadFromSettings();
    EXPECT_EQ(r.Files(), (QStringList{a, b}));
}
}
