// The example list: the metadata parser's edge cases, the thumbnail names, where a thumbnail
// goes in the preview box, and example names that lead outside the examples folder.

#include "core/classEXPList.h"
#include "platform/Folders.h"
#include "platform/ScriptedDialogService.h"
#include "tests/common/TestEnv.h"
#include "tests/common/TraceCapture.h"
#include "tests/core/ScriptedCoreDialogs.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

namespace {
struct Listed {
    QString file, desc;
    bool eds, qb;
    int id;
};

// Runs the text through ReadDataFile on a list of its own and copies out what was listed. The
// return code must be 0 even for text that lists nothing, so a dropped record is not an error.
std::vector<Listed> parse(const QString& text)
{
    classEXPList list;
    // QTextStream needs a pointer to a QString it may change, so the const argument is copied, and
    // the copy has to outlive the stream.
    QString copy = text;
    QTextStream in(&copy, QIODevice::ReadOnly);
    EXPECT_EQ(list.ReadDataFile(in), 0);
    std::vector<Listed> out;
    for (const classEXPItem& e : list.m_List)
        out.push_back({e.ExampleFileName(), e.ExampleFileDesc(), e.IsEDSExample(), e.IsQuickBooksExample(), e.ID()});
    return out;
}

// A record is listed at its ENDROW line, and only if it has both a file name and a description.
// The later METADATA row shows how the parts combine: after "A.lab|TRUE|TRUE", the line "|FALSE"
// has an empty file part, so A.lab stays. The first flag becomes false, and so does the second,
// although the line does not give it.
TEST(ExampleMetadata, RecordsAreReadAsWritten)
{
    const struct {
        const char* name;
        const char* text;
        // Expected entries in file order; an empty list means the record is dropped.
        std::vector<Listed> want;
    } rows[] = {
        {"plain record", "METADATA=A.lab|FALSE|FALSE\nID_Description=First\n<ENDROW>\n", {{"A.lab", "First", false, false, 1}}},
        {"no description: not listed", "METADATA=A.lab\n<ENDROW>\n", {}},
        {"empty description: not listed", "METADATA=A.lab\nID_Description=\n<ENDROW>\n", {}},
        {"empty file part: not listed", "METADATA=|TRUE\nID_Description=x\n<ENDROW>\n", {}},
        {"Remarks and indented rem are comments",
         "Remarks METADATA=X.lab\n   rem ID_Description=y\nMETADATA=A.lab\nID_Description=d\n<ENDROW>\n",
         {{"A.lab", "d", false, false, 1}}},
        {"keyword without = and in lower case", "metadata A.lab|true|TRUE\nid_description  d e\n<endrow>\n",
         {{"A.lab", "d e", true, true, 1}}},
        {"quoted file name, yes and 1 are not true", "METADATA=\"My File.lab\"|yes|1\nID_Description=\"q\"\n<ENDROW>\n",
         {{"My File.lab", "q", false, false, 1}}},
        {"last record without ENDROW is dropped", "METADATA=A.lab\nID_Description=a\n<ENDROW>\nMETADATA=B.lab\nID_Description=b\n",
         {{"A.lab", "a", false, false, 1}}},
        {"a later METADATA line replaces the flags",
         "METADATA=A.lab|TRUE|TRUE\nMETADATA=|FALSE\nID_Description=a\n<ENDROW>\n", {{"A.lab", "a", false, false, 1}}},
        {"IDs in file order, not reset by dropped records",
         "METADATA=Zeta.lab\nID_Description=z\n<ENDROW>\nMETADATA=Alpha.lab\nID_Description=a\n<ENDROW>\n",
         {{"Zeta.lab", "z", false, false, 1}, {"Alpha.lab", "a", false, false, 2}}},
        {"blank lines and CR LF line ends", "\r\n  METADATA = A.lab  \r\n\r\nID_Description = d\r\n<ENDROW>\r\n",
         {{"A.lab", "d", false, false, 1}}},
    };
    for (const auto& r : rows) {
        const std::vector<Listed> got = parse(QString::fromLatin1(r.text));
        // The loop below indexes both vectors with one counter, so a size mismatch must end the
        // test here instead of reading past the end.
        ASSERT_EQ(got.size(), r.want.size()) << r.name;
        for (size_t i = 0; i < got.size(); ++i) {
            EXPECT_EQ(got[i].file, r.want[i].file) << r.name;
            EXPECT_EQ(got[i].desc, r.want[i].desc) << r.name;
            EXPECT_EQ(got[i].eds, r.want[i].eds) << r.name;
            EXPECT_EQ(got[i].qb, r.want[i].qb) << r.name;
            EXPECT_EQ(got[i].id, r.want[i].id) << r.name;
        }
    }
}

// Counts the creation lines in the trace: one for the list and one for each of the two records. An
// extra item that traced its creation while being parsed or stored would raise the second count.
TEST(ExampleMetadata, TheListAndEachExampleTraceTheirCreation)
{
    const QString log = TestTrace::While([] {
        // Built inside the lambda, so that the list's own creation line falls within the captured
        // stretch.
        classEXPList list;
        QString text = QStringLiteral("METADATA=A.lab\nID_Description=a\n<ENDROW>\nMETADATA=B.lab\nID_Description=b\n<ENDROW>\n");
        QTextStream in(&text, QIODevice::ReadOnly);
        EXPECT_EQ(list.ReadDataFile(in), 0);
    });
    EXPECT_EQ(log.count(QStringLiteral("classEXPList::Class_Initialize()")), 1) << log.toStdString();
    EXPECT_EQ(log.count(QStringLiteral("classEXPItem::Class_Initialize()")), 2) << log.toStdString();
}

TEST(ExampleMetadata, UnquoteAndKeywordValue)
{
    // Outer blanks go first, then one pair of enclosing quotes, then the blanks that were inside
    // them. The quotes around b are part of the text and stay.
    EXPECT_EQ(classEXPList::Unquote(QStringLiteral("  \" a \"b\" \"  ")), QStringLiteral("a \"b\""));
    // Both the whole line and the value are quoted here, and both layers come off.
    EXPECT_EQ(classEXPList::KeywordValue(QStringLiteral("\"METADATA=\"x.lab\"\""), QStringLiteral("METADATA")),
              QStringLiteral("x.lab"));
    // Another keyword gives an empty result. QString compares null and empty as equal, so this
    // does not tell the two apart.
    EXPECT_EQ(classEXPList::KeywordValue(QStringLiteral("OTHER=1"), QStringLiteral("METADATA")), QString());
}

// Gives each test an empty examples folder. Everything under GetExamplesFolder() is deleted before
// and after, so that path must be a throwaway location whenever these tests run.
class ExampleFolder : public ::testing::Test {
protected:
    void SetUp() override
    {
        folder = ShowExamples::GetExamplesFolder();
        QDir(folder).removeRecursively();
        ASSERT_TRUE(QDir().mkpath(folder));
    }
    void TearDown() override { QDir(folder).removeRecursively(); }
    // The tests append file names directly, as in folder + "In.lab", so the path has to end with a
    // separator.
    QString folder;
};

// Only a successful load is remembered. A missing file leaves the list unloaded, so the same
// object can load once the file appears.
TEST_F(ExampleFolder, LoadingReadsOnceAndAMissingFileIsTriedAgain)
{
    classEXPList list;
    EXPECT_EQ(list.LoadMetadata(), classEXPList::kNoFile);
    EXPECT_FALSE(list.IsLoaded());
    QFile f(classEXPList::ExamplesMetadataFile());
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // Single-byte text of the Windows code page: 0xE9 is e acute.
    f.write("METADATA=Caf\xE9.lab\nID_Description=x\n<ENDROW>\n");
    // Closing flushes the bytes to disk before LoadMetadata opens the file by its path.
    f.close();
    EXPECT_EQ(list.LoadMetadata(), 0);
    ASSERT_EQ(list.m_List.size(), 1);
    // Read as UTF-8, the byte 0xE9 followed by a dot would be an invalid sequence and the name
    // would not match.
    EXPECT_EQ(list.m_List[0].ExampleFileName(), QStringLiteral("Caf\u00E9.lab"));
    QFile::remove(classEXPList::ExamplesMetadataFile());
    EXPECT_EQ(list.LoadMetadata(), 0);   // kept for the run
    EXPECT_EQ(list.m_List.size(), 1);
}

// Four characters are cut without looking at the extension: "Shipping.lab" leaves "Shipping" and
// "abcd" leaves nothing. A name shorter than four characters also gives an empty stem, not an
// error.
TEST_F(ExampleFolder, ThumbnailNamesDropTheLastFourCharacters)
{
    EXPECT_EQ(ShowExamples::GetThumbnailFileName(QStringLiteral("Shipping.lab")), folder + "Shipping_thumbnail.jpg");
    EXPECT_EQ(ShowExamples::GetThumbnailFileName(QStringLiteral("A.LAB")), folder + "A_thumbnail.jpg");
    EXPECT_EQ(ShowExamples::GetThumbnailFileName(QStringLiteral("abcd")), folder + "_thumbnail.jpg");
    EXPECT_EQ(ShowExamples::GetThumbnailFileName(QStringLiteral("ab")), folder + "_thumbnail.jpg");
}

// A path resolves by where it ends up, not by whether the file exists: "sub/../In.lab" and the
// missing name are accepted. A link inside the folder is refused because its target is outside,
// and a backslash counts as a separator.
TEST_F(ExampleFolder, OnlyNamesInsideTheFolderResolve)
{
    QFile inside(folder + "In.lab");
    ASSERT_TRUE(inside.open(QIODevice::WriteOnly));
    inside.close();
    const QString outside = TestEnv::Home() + "/Out.lab";
    QFile o(outside);
    ASSERT_TRUE(o.open(QIODevice::WriteOnly));
    o.close();
    ASSERT_TRUE(QFile::link(outside, folder + "Link.lab"));
    const struct {
        const char* name;
        bool ok;
    } rows[] = {
        {"In.lab", true},           {"Missing.lab", true},  {"../Out.lab", false}, {"sub/../In.lab", true},
        {"..\\Out.lab", false},     {"Link.lab", false},    {"", false},
    };
    for (const auto& r : rows)
        EXPECT_EQ(!ShowExamples::ExampleFilePath(QString::fromLatin1(r.name)).isEmpty(), r.ok) << r.name;
    // An absolute path is refused too, even though the file exists.
    EXPECT_TRUE(ShowExamples::ExampleFilePath(outside).isEmpty());
    // This file lies outside the folder that TearDown clears, so it is removed here.
    QFile::remove(outside);
}

// Pictures are shrunk to at most 5895 x 3435 but not enlarged, then centred in the frame. For 8000
// x 4000 the scale is 5895 / 8000, which gives a height of 2947.5 and a left edge of 120. For 5000
// x 4000 the width limit would leave a height of 4716, over 3435, so the height decides and the
// width becomes 4293.75.
TEST(ExampleThumbnail, FitsTheBoxAndIsCentred)
{
    const struct {
        double w, h;
        QRectF want;
    } rows[] = {
        // Natural size, centred in the 6135 x 3855 frame.
        {3000, 2000, QRectF((6135 - 3000) / 2.0, (3855 - 2000) / 2.0, 3000, 2000)},
        {8000, 4000, QRectF((6135 - 5895) / 2.0, (3855 - 2947.5) / 2.0, 5895, 2947.5)},
        {4000, 6000, QRectF((6135 - 2290) / 2.0, (3855 - 3435) / 2.0, 2290, 3435)},
        // Wider than tall but taller than the box allows: limited by the height.
        {5000, 4000, QRectF((6135 - 4293.75) / 2.0, (3855 - 3435) / 2.0, 4293.75, 3435)},
        {5895, 100, QRectF((6135 - 5895) / 2.0, (3855 - 100) / 2.0, 5895, 100)},
    };
    for (const auto& r : rows) {
        const QRectF got = ShowExamples::FitThumbnail(r.w, r.h);
        EXPECT_NEAR(got.width(), r.want.width(), 0.01) << r.w << "x" << r.h;
        EXPECT_NEAR(got.height(), r.want.height(), 0.01) << r.w << "x" << r.h;
        EXPECT_NEAR(got.left(), r.want.left(), 0.01) << r.w << "x" << r.h;
        EXPECT_NEAR(got.top(), r.want.top(), 0.01) << r.w << "x" << r.h;
    }
}
}

namespace {
TEST(ExampleTaker, EveryCallerReachesTheRegisteredBrowser)
{
    // Has to run before the scripted windows are created below, while no browser is registered.
    EXPECT_EQ(ShowExamples::ShowExamplesDlg(true), 1);   // no browser: cancelled
    // Declared before the windows because the callback keeps a reference to it; locals are
    // destroyed in reverse order.
    QList<bool> modes;
    ScriptedFileNewWindows windows;
    EXPECT_EQ(ShowExamples::ShowExamplesDlg(false), 1);   // windows without a browser: the same
    windows.examples = [&modes](bool bWizard) {
        modes << bWizard;
        return int16_t(bWizard ? 1 : 0);
    };
    EXPECT_EQ(ShowExamples::ShowExamplesDlg(false), 0);
    EXPECT_EQ(ShowExamples::ShowExamplesDlg(true), 1);
    // The wizard call returns 1, the same value as having no browser, so only this list proves
    // that both calls reached the callback with their flag unchanged.
    EXPECT_EQ(modes, (QList<bool>{false, true}));
}
}
