// The object defaults file: templates per kind, atomic rewrites, failures
// reported instead of announced.

#include "LabelFileFixture.h"
#include "model/AtomDefaultsBas.h"

#include "core/classTrace.h"
#include "tests/common/TraceCapture.h"

#include <QDir>
#include <QFile>

using namespace labtest;
using namespace AtomDefaultsBas;

namespace {

// The name comes from the id, so Template(106, 6) is called T106 and templates with different ids
// differ in name.
std::shared_ptr<classAtom> Template(int32_t id, int16_t kind) { return MakeAtom(QStringLiteral("T%1").arg(id), 0, kind); }

// The defaults list lives in the module, not in the fixture, so SetUp() gives it a path in a fresh
// folder and lets AtomDef_Setup() load from there. The scope is declared after the dialog service
// it points to and is therefore destroyed first.
struct DefaultsFixture : ::testing::Test {
    QTemporaryDir dir;
    ScriptedDialogService dlg;
    std::unique_ptr<ScopedDialogService> scope;
    QString file;
    void SetUp() override
    {
        scope = std::make_unique<ScopedDialogService>(&dlg);
        file = dir.filePath(QStringLiteral("Default.lat"));
        // The path has to be in place before AtomDef_Setup(), which opens the file at once.
        SetFileNameForTests(file);
        AtomDef_Setup();
    }
};

TEST_F(DefaultsFixture, NoFileGivesEmptyListQuietly)
{
    // 9999 stands for a missing file and comes without a message; a damaged file gives another
    // nonzero number and does show one.
    EXPECT_EQ(AtomDef_OpenFile(), 9999);
    EXPECT_EQ(clsAtomDef().Count(), 0);
    EXPECT_TRUE(dlg.Questions().isEmpty());
    EXPECT_FALSE(AtomDef_GetSavedTypes().any);
}

TEST_F(DefaultsFixture, TemplatesRoundTripAndRestoreByKind)
{
    for (int16_t kind : {5, 6, 1, 3})
        clsAtomDef().AddAtom(Template(100 + kind, kind));
    ASSERT_TRUE(AtomDef_CreateFile());
    // Loading again replaces the list: the count stays at 4 and does not grow to 8.
    AtomDef_Setup();
    ASSERT_EQ(clsAtomDef().Count(), 4);
    SavedTypes t = AtomDef_GetSavedTypes();
    EXPECT_TRUE(t.any && t.text && t.barcode && t.line);
    EXPECT_FALSE(t.rectangle || t.ellipse || t.picture);

    EXPECT_TRUE(AtomDef_RestoreType(6));
    EXPECT_TRUE(dlg.LastQuestion().text.endsWith(QStringLiteral("(DevEzor)")));
    // No template of kind 7 was stored, so there is nothing to restore and the answer is false.
    EXPECT_FALSE(AtomDef_RestoreType(7));
    // The file is read again so that the checks below see what was written, not what was left in
    // memory.
    AtomDef_Setup();
    EXPECT_EQ(clsAtomDef().Count(), 3);
    EXPECT_FALSE(TemplateFor(6));
    EXPECT_TRUE(TemplateFor(5));

    EXPECT_TRUE(AtomDef_RestoreAll());
    AtomDef_Setup();
    EXPECT_EQ(clsAtomDef().Count(), 0);
    EXPECT_TRUE(QFileInfo::exists(file));
}

TEST_F(DefaultsFixture, FailedWriteIsReportedNotAnnounced)
{
    clsAtomDef().AddAtom(Template(1, 5));
    ASSERT_TRUE(AtomDef_CreateFile());
    const QByteArray before = ReadAll(file);
    // A template that cannot be written (name longer than its column).
    auto bad = Template(2, 6);
    bad->StoreMemberText(*classAtom::FindMember("m_sName"), QString(80, QLatin1Char('n')));
    clsAtomDef().AddAtom(bad);
    dlg.Clear();
    // Taking out kind 5 leaves the kind 6 template to be written, and its name does not fit. The
    // write fails and the file must keep its old bytes.
    EXPECT_FALSE(AtomDef_RestoreType(5));
    EXPECT_EQ(ReadAll(file), before);
    ASSERT_FALSE(dlg.Questions().isEmpty());
    for (const DialogQuestion& q : dlg.Questions())
        EXPECT_FALSE(q.text.contains(QStringLiteral("have been restored")));
    EXPECT_TRUE(AnyQuestionContains(dlg, QStringLiteral("Error creating file: '")));
}

TEST_F(DefaultsFixture, DamagedFileGivesMessage)
{
    ASSERT_TRUE(WriteAll(file, QByteArray("not a database at all")));
    const int16_t n = AtomDef_OpenFile();
    EXPECT_NE(n, 0);
    EXPECT_NE(n, 9999);
    EXPECT_EQ(dlg.LastQuestion().title, QStringLiteral("Invalid default template File"));
    EXPECT_TRUE(dlg.LastQuestion().text.startsWith(QStringLiteral("Default template file error.  (")));
    EXPECT_EQ(ReadAll(file), QByteArray("not a database at all"));
}

// While tracing, reading the file logs each of its steps in order.
TEST_F(DefaultsFixture, ReadingTheFileTracesEachStep)
{
    clsAtomDef().AddAtom(Template(1, 5));
    ASSERT_TRUE(AtomDef_CreateFile());
    const QString text = TestTrace::While([] { AtomDef_Setup(); });
    qsizetype at = 0;
    for (const char* step : {"AtomDef_Setup()", "AtomDef_Setup() calling AtomDef_OpenFile()", "AtomDef_OpenFile() Begin",
                             "AtomDef_OpenFile() checking file existence", "AtomDef_OpenFile() calling OpenDatabase()",
                             "AtomDef_OpenFile() after calling OpenDatabase()",
                             "AtomDef_OpenFile() calling clsAtomDef.OpenData()",
                             "AtomDef_OpenFile() after calling clsAtomDef.OpenData()", "AtomDef_OpenFile() End"}) {
        // The search starts at the previous step's position, which proves the order. The closing
        // newline keeps "AtomDef_Setup()" from matching the longer line "AtomDef_Setup() calling
        // AtomDef_OpenFile()".
        const qsizetype next = text.indexOf(QStringLiteral(" - AtomDefaultsBas") + QLatin1String(step) + u'\n', at);
        ASSERT_GE(next, 0) << step;
        at = next;
    }
    EXPECT_EQ(clsAtomDef().Count(), 1);
}

}
