// Saving label files: Save As, the replace question, failing writers and
// folders that cannot be written; and a save killed midway.

#include "LabelFileFixture.h"
#include "model/IDesignSurface.h"
#include "platform/DeviceContext.h"
#include "platform/VbError.h"
#include "tests/common/TraceCapture.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <csignal>
#include <sys/wait.h>
#include <unistd.h>

using namespace labtest;
using SDS = ScriptedDialogService;

namespace {

// A table owner that fails on writing (or blocks, for the crash test).
class FailingOwner : public LabelTableOwner {
public:
    // What happens in the middle of a save: the table test throws from here, the crash test blocks
    // here for good. Left empty, the owner just writes its table.
    std::function<void()> onSave;
    void OpenData(jet::Database&, const LabelIoContext&) override {}
    void SaveData(jet::Database& db, const LabelIoContext&) override
    {
        // The table is created before the hook runs, so the interruption comes when this owner has
        // already written something to the new database.
        db.CreateTable(QStringLiteral("PrintInfo"), {{QStringLiteral("x"), jet::DataType::Long}});
        if (onSave)
            onSave();
    }
};

// A folder this process cannot write: a read-only folder, or for a user
// that ignores permissions, a folder of a read-only file system.
QString UnwritableFolder(const QTemporaryDir& dir)
{
    // A subfolder is locked rather than the temporary folder itself, since the test still has to
    // write its own files there.
    const QString ro = dir.filePath(QStringLiteral("ro"));
    QDir().mkpath(ro);
    QFile::setPermissions(ro, QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    // Actually creating a file is the test that counts, because a process running as root can
    // write despite the permission bits.
    QFile probe(ro + QStringLiteral("/probe"));
    if (!probe.open(QIODevice::WriteOnly)) {
        return ro;
    }
    probe.close();
    probe.remove();
    // On Linux, ordinary files cannot be created directly in /proc, not even by root.
    return QStringLiteral("/proc");
}

enum class SaveTarget { New, Existing, Unwritable };

// One row of the save table. The flag saved is the expected result of SaveTheFile and also decides
// what is checked afterwards: the changed flag, the undo clearing, the old file's bytes and the
// reading back. An empty shown means that no message text is checked.
struct SaveCase {
    const char* name;
    SaveTarget target;
    bool saveAs;
    bool failingWriter;
    std::vector<SDS::Answer> answers;   // the chosen file is pushed by the test as the first answer
    int extraFileAnswers;               // more Save As answers (after a No)
    bool saved;
    const char* shown;
};

// GoogleTest finds this by argument lookup and prints the case name in its messages instead of the
// raw bytes of the struct.
void PrintTo(const SaveCase& c, std::ostream* os) { *os << c.name; }

class LabelFileSave : public ::testing::TestWithParam<SaveCase> {};

// Sets up an old file of 3 objects, scripts the answers, saves a document of 25 and compares the
// outcome with the row. The differing counts make it plain which document a file holds.
TEST_P(LabelFileSave, Case)
{
    const SaveCase& c = GetParam();
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString existing = dir.filePath(QStringLiteral("Old.lab"));
    SaveLabel(existing, 3);
    const QByteArray oldBytes = ReadAll(existing);

    QString target;
    switch (c.target) {
    case SaveTarget::New: target = dir.filePath(QStringLiteral("Fresh.lab")); break;
    case SaveTarget::Existing: target = existing; break;
    case SaveTarget::Unwritable: target = UnwritableFolder(dir) + QStringLiteral("/Nope.lab"); break;
    }

    SDS dlg;
    ScopedDialogService scope(&dlg);
    Doc doc;
    doc.Fill(25);
    FailingOwner failing;
    if (c.failingWriter) {
        // Thrown from inside SaveData, so SaveTheFile has to turn it into a false result and a
        // message rather than let it out.
        failing.onSave = [] { throw VbError(3043, QStringLiteral("Disk or network error.")); };
        doc.label.Owners().Set(LabelTableSlot::Printer, &failing);
    }
    doc.label.LabFN = dir.filePath(QStringLiteral("Label1.lab"));   // proposed, not yet on disk
    // The dialog_cancel row leaves this out, so the first answer the file dialog gets is its
    // Cancel.
    if (c.saveAs) {
        dlg.Push(SDS::File(target));
    }
    for (const auto& a : c.answers)
        dlg.Push(a);
    // Answers are used in the order pushed. For existing_answer_no_then_other that is Old.lab,
    // then No to replacing it, then Other.lab from the second file dialog.
    for (int i = 0; i < c.extraFileAnswers; ++i)
        dlg.Push(SDS::File(dir.filePath(QStringLiteral("Other.lab"))));

    EXPECT_EQ(doc.label.SaveTheFile(false), c.saved);
    // Each scripted answer must have been used, so a question that was expected but never asked
    // fails here.
    EXPECT_EQ(dlg.Remaining(), 0);
    if (*c.shown) {
        EXPECT_TRUE(AnyQuestionContains(dlg, QString::fromUtf8(c.shown))) << c.shown;
    }
    // The filled document counts as changed. A save that succeeds clears the flag, and one that
    // fails or is cancelled must keep it, or the user's work could be closed without a question.
    EXPECT_EQ(doc.label.Dirty(), !c.saved);
    // The undo list is cleared once for a good save and left alone otherwise.
    EXPECT_EQ(doc.undoClears, c.saved ? 1 : 0);
    if (c.target == SaveTarget::Existing && !c.saved) {
        EXPECT_EQ(ReadAll(existing), oldBytes) << "the old file changed";
    }
    // No temporary files are left behind.
    const QStringList left = QDir(dir.path()).entryList(QDir::Files);
    // The names are checked by their ending, because which label files exist depends on the case:
    // Old.lab is there in each, Fresh.lab or Other.lab in some.
    for (const QString& f : left)
        EXPECT_TRUE(f.endsWith(QStringLiteral(".lab"))) << f.toStdString();

    if (c.saved) {
        // Taken after the save, because the name chosen in the dialog replaces the proposed
        // Label1.lab, which is never written.
        const QString saved = doc.label.LabFN;
        SDS dlg2;
        ScopedDialogService scope2(&dlg2);
        // A second document, so that the values compared below can come from nowhere but the file.
        Doc back;
        back.label.LabFN = saved;
        ASSERT_EQ(back.label.OpenFile(false, false), 0);
        ASSERT_EQ(back.objects.Count(), 25);
        // Item counts from 1, and equal positions are compared, so a change in list order fails as
        // well as a changed value.
        for (int i = 1; i <= 25; ++i)
            EXPECT_TRUE(SameStored(AsAtom(doc.objects.Item(i)), AsAtom(back.objects.Item(i)))) << i;
    }
}

// A No to the replace question brings the file dialog back, so those rows need another answer
// after it: a Cancel or another file. A Cancel to the question ends the save at once. Rows that
// end in an error message carry a vbOK to close it.
const SaveCase kSaveCases[] = {
    {"new_document_save_as", SaveTarget::New, true, false, {}, 0, true, ""},
    {"existing_answer_yes", SaveTarget::Existing, true, false, {SDS::Result(Vb::vbYes)}, 0, true,
     "Do you want to replace the existing configuration file ["},
    {"existing_answer_no_then_cancel_dialog", SaveTarget::Existing, true, false, {SDS::Result(Vb::vbNo), SDS::Cancel()}, 0,
     false, "replace the existing configuration file"},
    {"existing_answer_no_then_other", SaveTarget::Existing, true, false, {SDS::Result(Vb::vbNo)}, 1, true,
     "replace the existing configuration file"},
    {"existing_answer_cancel", SaveTarget::Existing, true, false, {SDS::Result(Vb::vbCancel)}, 0, false,
     "replace the existing configuration file"},
    {"dialog_cancel", SaveTarget::New, false, false, {SDS::Cancel()}, 0, false, ""},
    {"failing_writer_keeps_old_file", SaveTarget::Existing, true, true, {SDS::Result(Vb::vbYes), SDS::Result(Vb::vbOK)}, 0,
     false, "not successfully saved"},
    {"unwritable_folder", SaveTarget::Unwritable, true, false, {SDS::Result(Vb::vbOK)}, 0, false, "not successfully saved"},
};

// The row name becomes part of the test name, so it must be unique and made of letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(Table, LabelFileSave, ::testing::ValuesIn(kSaveCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(LabelFileSaveMore, PasswordKeptAcrossOpenAndSave)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Pw.lab"));
    SaveLabel(path, 4, QStringLiteral("pw1"));
    {
        SDS dlg;
        ScopedDialogService scope(&dlg);
        // Answers the password question of the open.
        dlg.PushText(QStringLiteral("pw1"));
        Doc doc;
        doc.label.LabFN = path;
        ASSERT_EQ(doc.label.OpenFile(false, false), 0);
        ASSERT_TRUE(doc.label.SaveTheFile(false));   // existing file: no questions
        // The one question is the password at opening. The save must reuse it without asking
        // again.
        EXPECT_EQ(dlg.Questions().size(), 1);
    }
    // These two opens bypass the label code and ask the database itself: the file saved again must
    // refuse a missing password and accept the old one.
    EXPECT_THROW(jet::Database::Open(path, {.exclusive = true}), VbError);
    EXPECT_NO_THROW(jet::Database::Open(path, {.exclusive = true, .password = QStringLiteral("pw1")}));
    // Removing the password writes the file without one.
    {
        SDS dlg;
        ScopedDialogService scope(&dlg);
        dlg.PushText(QStringLiteral("pw1"));
        Doc doc;
        doc.label.LabFN = path;
        ASSERT_EQ(doc.label.OpenFile(false, false), 0);
        // Cleared first, so that the flag checked two lines down can come only from removing the
        // password.
        doc.label.SetDirty(false);
        doc.label.SetHasPassword(false);
        EXPECT_TRUE(doc.label.Dirty());
        ASSERT_TRUE(doc.label.SaveTheFile(false));
    }
    EXPECT_NO_THROW(jet::Database::Open(path, {.exclusive = true}));
    // Looks at the raw bytes, so a password left behind as plain text anywhere in the file would
    // be found.
    EXPECT_FALSE(ReadAll(path).contains("pw1"));
}

// The warning switches marked changed by their lets (so closing asks), saved and read back;
// the value already stored leaves the flag as it was.
TEST(LabelFileSaveMore, TheWarningSwitchesMarkTheLabelChangedAndAreSaved)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("W.lab"));
    SaveLabel(path, 4, QString());
    // Pairs of setter and getter as member pointers, so both switches go through the same steps.
    const struct {
        void (classLabel::*set)(bool);
        bool (classLabel::*get)() const;
    } switches[] = {{&classLabel::SetWarn_OuttaBounds, &classLabel::bWarn_OuttaBounds},
                    {&classLabel::SetWarn_PageMargin, &classLabel::bWarn_PageMargin}};
    // Both rounds use the same file: the second opens what the first saved, with the first switch
    // already off.
    for (const auto& w : switches) {
        {
            SDS dlg;
            ScopedDialogService scope(&dlg);
            Doc doc;
            doc.label.LabFN = path;
            ASSERT_EQ(doc.label.OpenFile(false, false), 0);
            // Starts from an unchanged label, so that the next two checks see the effect of the
            // setter alone.
            doc.label.SetDirty(false);
            (doc.label.*w.set)(true);
            // The file was saved with the switch on, so setting true changes nothing. Setting
            // false afterwards is a real change.
            EXPECT_FALSE(doc.label.Dirty());
            (doc.label.*w.set)(false);
            EXPECT_TRUE(doc.label.Dirty());
            ASSERT_TRUE(doc.label.SaveTheFile(false));
        }
        SDS dlg;
        ScopedDialogService scope(&dlg);
        Doc doc;
        doc.label.LabFN = path;
        ASSERT_EQ(doc.label.OpenFile(false, false), 0);
        // Read through a new document, so the value has to come from the file.
        EXPECT_FALSE((doc.label.*w.get)());
    }
}

TEST(LabelFileSaveMore, EditingModeRefusesSaveAs)
{
    QTemporaryDir dir;
    SDS dlg;
    ScopedDialogService scope(&dlg);
    Doc doc;
    // No answer is scripted in this test: in this mode the save must return false, write no file
    // and leave the undo list alone.
    doc.label.bEditingMode = true;
    doc.label.LabFN = dir.filePath(QStringLiteral("New.lab"));
    EXPECT_FALSE(doc.label.SaveTheFile(true));
    EXPECT_FALSE(QFileInfo::exists(doc.label.LabFN));
    EXPECT_EQ(doc.undoClears, 0);
}

// A child process starts a save over an existing file and stops inside it. The parent waits for a
// byte on the pipe, kills the child and checks that the old file is intact and still opens.
TEST(LabelFileSaveMore, SaveKilledMidwayLeavesOldFile)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Crash.lab"));
    SaveLabel(path, 40);
    const QByteArray before = ReadAll(path);

    int fds[2];
    ASSERT_EQ(pipe(fds), 0);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // Each process closes the pipe end it does not use.
        close(fds[0]);
        ScriptedDialogService dlg;
        ScopedDialogService scope(&dlg);
        Doc doc;
        // 500 objects against the 40 on disk, so new content reaching the old file could not pass
        // for the old.
        doc.Fill(500);
        FailingOwner blocking;
        blocking.onSave = [&] {
            // The byte tells the parent that the save is now midway. After it the child never
            // returns from SaveData, so the save can be neither finished nor rolled back.
            const char c = 'x';
            (void)!write(fds[1], &c, 1);
            for (;;)
                pause();
        };
        // Block midway: after the Project and units tables, before the objects.
        doc.label.Owners().Set(LabelTableSlot::DataSource, &blocking);
        doc.label.LabFN = path;
        doc.label.SaveTheFile(false);
        // Reached only if the save returns. _exit skips destructors and the rest of the test run,
        // so the child does not remove the temporary folder the parent still needs.
        _exit(0);
    }
    // With the parent's copy of the write end closed, a child that exits early makes the read
    // return 0. The assertion then fails instead of waiting for ever.
    close(fds[1]);
    char c = 0;
    ASSERT_EQ(read(fds[0], &c, 1), 1);
    close(fds[0]);
    // SIGKILL cannot be caught, so no handler or destructor in the child gets to tidy up.
    kill(child, SIGKILL);
    int status = 0;
    // Waits until the child is really gone before its file is looked at.
    waitpid(child, &status, 0);
    EXPECT_TRUE(WIFSIGNALED(status));
    EXPECT_EQ(ReadAll(path), before);

    SDS dlg;
    ScopedDialogService scope(&dlg);
    Doc doc;
    doc.label.LabFN = path;
    // Whatever the killed save left in the folder must not hinder opening the old file either.
    ASSERT_EQ(doc.label.OpenFile(false, false), 0);
    EXPECT_EQ(doc.objects.Count(), 40);
}

}

// The summary: the label's own lines, the blocks of the other parts in order, and the Project
// row's copy of it.
TEST(LabelFileSaveMore, TheSummaryIsWrittenWithTheProjectRow)
{
    QTemporaryDir dir;
    SDS dlg;
    ScopedDialogService scope(&dlg);
    Doc doc;
    doc.label.LabFN = dir.filePath(QStringLiteral("Sum.lab"));
    doc.label.bLabelLock = true;
    doc.label.bPhoneBook = true;
    doc.objects.AddAtom(MakeAtom(QStringLiteral("Text1")));
    const QString label = doc.label.GetLabelSummary(false);
    EXPECT_TRUE(label.startsWith(QStringLiteral("Label File : ") + doc.label.LabFN + QStringLiteral(" (No Password)\r\n")));
    for (const char* line : {"Order: Down, then Across\r\n", "  DBV(SW)=3\r\n", "Label lock : True\r\n",
                             "Num blanks At print job end = 0\r\n", "Always print pictures as DIBs : False\r\n",
                             "Bounds warnings : True\r\n", "Margin warnings : True\r\n"})
        EXPECT_TRUE(label.contains(QString::fromLatin1(line))) << line;
    // The exact number of line breaks catches a line that is added or lost, which the searches
    // above would miss.
    EXPECT_EQ(label.count(QStringLiteral("\r\n")), 9);

    // Each part returns a short marker, so presence and order can be checked by searching for it.
    // The object list is the real one, and the program part adds a plus sign to show that the
    // details flag reached it.
    classLabel::SetSummaryParts({
        .program = [](bool bDetails) { return bDetails ? QStringLiteral("PROGRAM+") : QStringLiteral("PROGRAM"); },
        .objects = [&](bool bDetails) { return doc.objects.GetSummary(bDetails, QStringLiteral("OBJECT LIST"), true); },
        .defaults = [](bool) { return QStringLiteral("DEFAULTS"); },
        .printer = [] { return QStringLiteral("PRINTER"); },
        .layout = [] { return QStringLiteral("LAYOUT"); },
        .unitsAndGrid = [] { return QStringLiteral("UNITS-GRID"); },
        .dataSource = [] { return QStringLiteral("DATA SOURCE"); },
        .printers = [] { return QStringLiteral("CATALOGUE"); },
        .storedBag = [](const QString& t) { return QStringLiteral("BAG ") + t; },
        .memoryBag = [](const QString& t) { return QStringLiteral("MEMORY BAG ") + t; },
    });
    // With one object in the list the text must say "1 object(s) exist." under a heading framed by
    // two rules of 72 dashes.
    const QString objects = doc.objects.GetSummary(false, QStringLiteral("OBJECT LIST"), true);
    EXPECT_TRUE(objects.startsWith(QString(72, u'-') + QStringLiteral("\r\n------ OBJECT LIST\r\n") + QString(72, u'-') +
                                   QStringLiteral("\r\n1 object(s) exist.\r\nThe list of objects is:\r\n---> (1.) ")));
    EXPECT_TRUE(objects.endsWith(QStringLiteral("\r\n\r\n")));
    // Without an open document (the stand-alone set is current) the label's blocks are left out.
    const QString global = doc.label.GetGlobalSummary(true, false);
    EXPECT_TRUE(global.startsWith(QStringLiteral("PROGRAM+\r\nTrace Log : ")));
    EXPECT_LT(global.indexOf(QStringLiteral("DEFAULTS")), global.indexOf(QStringLiteral("PRINTER")));
    EXPECT_FALSE(global.contains(QStringLiteral("Label File : ")));
    EXPECT_FALSE(global.contains(QStringLiteral("LAYOUT")));
    // The second argument alone adds the database engine's listing, here with details off.
    EXPECT_TRUE(doc.label.GetGlobalSummary(false, true).contains(QStringLiteral("Enumeration of DBEngine")));
    EXPECT_FALSE(global.contains(QStringLiteral("DATA SOURCE")));
    // With details: the printer catalogue and the two property bags after the printer; the
    // start-up times end every summary.
    EXPECT_TRUE(global.contains(QStringLiteral("PRINTER\r\n\r\nCATALOGUE\r\nBAG Global\r\nMEMORY BAG EPL Temp\r\nLd:  ")))
        << global.toStdString();
    // The times differ from run to run, so their form is matched instead of their value: an
    // optional minus, then digits with a point or an exponent, such as 0.25 or 1.5E-02.
    const QRegularExpression times(QStringLiteral("\r\nLd:  -?[0-9.E+-]+\r\nLdA: -?[0-9.E+-]+\r\n$"));
    EXPECT_TRUE(times.match(global).hasMatch()) << global.right(60).toStdString();
    const QString brief = doc.label.GetGlobalSummary(false, false);
    EXPECT_FALSE(brief.contains(QStringLiteral("CATALOGUE")));
    EXPECT_TRUE(times.match(brief).hasMatch()) << brief.right(60).toStdString();

    QFile empty(doc.label.LabFN);   // an existing file is saved without the Save As question
    ASSERT_TRUE(empty.open(QIODevice::WriteOnly));
    empty.close();
    ASSERT_TRUE(doc.label.SaveTheFile(false));
    jet::Database db = jet::Database::Open(doc.label.LabFN);
    jet::Recordset rs = db.OpenRecordset(QStringLiteral("Project"));
    // The plus sign shows that the stored copy is the detailed summary. The beginning is enough to
    // compare, as the whole text contains changing times.
    EXPECT_TRUE(rs[QStringLiteral("sGlobalSummary")].Value().toString().startsWith(QStringLiteral("PROGRAM+")));
}

namespace {
// The drawing surface of a document window: what was done to it.
class SurfaceLog : public IDesignSurface {
public:
    // The device context draws on the image by pointer, so m_image has to stay declared before
    // m_dc: members are built in declaration order.
    SurfaceLog() : m_image(8, 8, QImage::Format_RGB32), m_dc(&m_image, 96, 96) {}
    int16_t SurfaceDocumentID() const override { return 1; }
    DeviceContext& hdc() override { return m_dc; }
    bool AutoRedraw() const override { return m_bAutoRedraw; }
    void SetAutoRedraw(bool b) override
    {
        m_bAutoRedraw = b;
        log << QStringLiteral("AutoRedraw %1").arg(b);
    }
    void Cls() override { log << QStringLiteral("Cls"); }
    // Not logged, like the other empty methods here, so such calls do not disturb the expected
    // list of steps.
    void Refresh() override {}
    void SetMousePointer(int16_t n) override
    {
        m_nPointer = n;
        log << QStringLiteral("pointer %1").arg(n);
    }
    int16_t MousePointer() const override { return m_nPointer; }
    bool SetMouseIcon(const QString&) override { return false; }
    void SetToolTipText(const QString&) override {}
    SurfaceSettings Settings() const override { return {}; }
    void SetSettings(const SurfaceSettings&) override {}
    void SetErrorBCCaption(const QString&) override {}
    void DrawVirtualDesignBorder() override {}

    QStringList log;

private:
    QImage m_image;
    DeviceContext m_dc;
    bool m_bAutoRedraw = false;
    // Starts away from 0, the value the open is expected to set.
    int16_t m_nPointer = 11;
};

// Each line follows the one before it in the trace.
void ExpectInOrder(const QString& trace, std::initializer_list<const char*> lines)
{
    qsizetype at = 0;
    for (const char* line : lines) {
        // The prefix and the closing line break make the text match a whole trace line, so
        // "SaveFile() .Close" cannot be met by a longer line that begins the same way.
        const qsizetype next = trace.indexOf(QStringLiteral(" - classLabel::") + QLatin1String(line) + u'\n', at);
        ASSERT_GE(next, 0) << line << "\n" << trace.toStdString();
        // The search goes on from the start of the line found, not from behind it, so the expected
        // lines need to differ from one another.
        at = next;
    }
}
}

// A save and an open trace each of their steps; the open first puts the window's pointer back
// to the default and blanks its surface.
TEST(LabelFileSaveMore, SavingAndOpeningTraceTheirStepsAndTheOpenBlanksTheWindow)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Steps.lab"));
    SDS dlg;
    ScopedDialogService scope(&dlg);
    // SaveLabel installs its own dialog service, so its questions do not reach the one above.
    const QString saved = TestTrace::While([&] { SaveLabel(path, 2); });
    ExpectInOrder(saved, {"SaveFile() begin", "SaveFile() creating db w/no password", "SaveFile() opening db w/no password",
                          "SaveFile() .BeginTrans", "SaveFile() calling SaveData(db)", "SaveFile() PrinterLocal.SaveData()",
                          "SaveFile() LayoutLocal.SaveData()", "SaveFile() GridLocal.SaveData()",
                          "SaveFile() UnitsLocal.SaveData()", "SaveFile() EDSLocal.SaveData()",
                          "SaveFile() BucketLocal.SaveData()", "SaveFile() .CommitTrans", "SaveFile() .Close"});

    Doc doc;
    SurfaceLog surface;
    // Attached before the open, since the pointer and the blanking go to the surface known at that
    // moment.
    doc.objects.SetTargetForm(&surface);
    doc.label.LabFN = path;
    // Starts at -1, so a 0 below must come from OpenFile.
    int16_t status = -1;
    const QString opened = TestTrace::While([&] { status = doc.label.OpenFile(false, false); });
    EXPECT_EQ(status, 0);
    // The open does not follow the order of the save: the objects are read before the data source
    // and the layout comes last, while the save writes the layout second and the objects last.
    ExpectInOrder(opened, {"OpenFile() begin", "OpenFile() calling OpenDatabase()",
                           "OpenFile() calling me.classLabel_OpenData()", "OpenFile() calling m_PrinterLocal.OpenData()",
                           "OpenFile() calling m_GridLocal.OpenData(), m_UnitsLocal.OpenData()",
                           "OpenFile() calling m_BucketLocal.OpenData()", "OpenFile() calling m_EDSLocal.OpenData()",
                           "OpenFile() calling m_LayoutLocal.OpenData()", "OpenFile() calling db.close()",
                           "OpenFile() returning nError=0"});
    // Units share a trace line with the grid and must be loaded a single time.
    EXPECT_EQ(opened.count(QStringLiteral("m_UnitsLocal.OpenData()")), 1);
    ASSERT_GE(surface.log.size(), 3);
    // Only the first three steps are fixed. Drawing done later in the open may add more.
    EXPECT_EQ(surface.log.mid(0, 3), (QStringList{"pointer 0", "Cls", "AutoRedraw 1"}));
    EXPECT_EQ(doc.objects.Count(), 2);
}

// A new file that cannot be made is reported as an error creating that file.
TEST(LabelFileSaveMore, ANewFileThatCannotBeMadeIsReportedAsSuch)
{
    QTemporaryDir dir;
    const QString path = UnwritableFolder(dir) + QStringLiteral("/Made.lab");
    SDS dlg;
    ScopedDialogService scope(&dlg);
    Doc doc;
    doc.Fill(1);
    doc.label.LabFN = path;
    // Nothing exists under this name, so the save asks for a file first, and the same path is
    // chosen again.
    dlg.Push(SDS::File(path));
    EXPECT_FALSE(doc.label.SaveTheFile(false));
    EXPECT_TRUE(AnyQuestionContains(dlg, QStringLiteral("Error Creating '") + path + u'\'')) << dlg.LastQuestion().text.toStdString();
}

// Resetting a document read from a file leaves nothing of the file's settings or its version.
TEST(LabelFileSaveMore, ResetPrintOptionsForgetsTheFileItWasReadFrom)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("R.lab"));
    SaveLabel(path, 4, QString());
    SDS dlg;
    ScopedDialogService scope(&dlg);
    Doc doc;
    doc.label.LabFN = path;
    ASSERT_EQ(doc.label.OpenFile(false, false), 0);
    // These must be above zero before the reset, or the zeros checked after it would prove
    // nothing.
    ASSERT_GT(doc.label.GetLabFileDbSchemaVersion(), 0);
    ASSERT_GT(doc.label.FileVersion().major, 0);
    // Each setting is moved away from what the reset must give: 3 blanks against 0, 7 labels
    // against 1, print option 0 against 1.
    doc.label.Set_bOvrLyinPtrDrv(true);
    doc.label.SetLabelLock(true);
    doc.label.SetPhoneBook(true);
    doc.label.SetPostJobBlanks(3);
    doc.label.SetFilePrint_NumLabs(7);
    doc.label.SetFilePrint_Opt(0);
    doc.label.ResetPrintOptions(false);
    EXPECT_FALSE(doc.label.Get_bOvrLyinPtrDrv());
    EXPECT_FALSE(doc.label.GetLabelLock());
    EXPECT_FALSE(doc.label.GetPhoneBook());
    EXPECT_EQ(doc.label.GetPostJobBlanks(), 0);
    EXPECT_EQ(doc.label.GetFilePrint_NumLabs(), 1);
    EXPECT_EQ(doc.label.GetFilePrint_Opt(), 1);
    EXPECT_EQ(doc.label.GetLabFileDbSchemaVersion(), 0);
    EXPECT_EQ(doc.label.FileVersion().major, 0);
    EXPECT_EQ(doc.label.FileVersion().minor, 0);
    EXPECT_EQ(doc.label.FileVersion().revision, 0);
    // The reset must also leave the label unmarked, although settings were altered just before it.
    EXPECT_FALSE(doc.label.Dirty());
}

// An open that ends early traces the status it returns as the one that succeeds does.
TEST(LabelFileSaveMore, AnOpenThatFailsTracesTheStatusItReturns)
{
    QTemporaryDir dir;
    SDS dlg;
    ScopedDialogService scope(&dlg);
    Doc doc;
    doc.label.LabFN = dir.filePath(QStringLiteral("Missing.lab"));
    int16_t status = -1;
    const QString opened = TestTrace::While([&] { status = doc.label.OpenFile(false, false); });
    // An early end has to go through the same closing trace line as a full open, so the log shows
    // a result for each.
    EXPECT_EQ(status, classLabel::kOpenNotOpened);
    ExpectInOrder(opened, {"OpenFile() begin", "OpenFile() returning nError=9999"});
    // Searched for separately, because this line ends in a path known only at run time and the
    // ordered list takes fixed text.
    EXPECT_TRUE(opened.contains(QStringLiteral("OpenFile() file does not exist ") + doc.label.LabFN));
}
