// The trace log: rotation, line format under a fixed clock, report texts, the trace window.
#include "core/classTrace.h"
#include "core/AppInfo.h"
#include "platform/VbError.h"
#include "tests/core/CoreTestFixture.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

namespace {
// A missing file gives a marker text, so that it cannot pass for an empty log, which is a valid
// state right after a start.
QString readAll(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return QStringLiteral("<missing>");
    return QString::fromUtf8(f.readAll());
}

// Returns void because ASSERT_TRUE leaves the function with a bare return. A failure therefore
// ends only this helper and is recorded, while the calling test runs on.
void writeFile(const QString& path, const QByteArray& text)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(text);
}

// The year is the same throughout, since log lines show only month and day.
QDateTime at(int month, int day, int h, int m, int s)
{
    return QDateTime(QDate(2026, month, day), QTime(h, m, s));
}

// Stands in for the trace window: it keeps each piece it is given, in order, and a test can hide
// it through shown.
struct FakeWindow : ITraceWindow {
    bool shown = true;
    QStringList pieces;
    bool IsTraceWindowShown() const override { return shown; }
    void ShowTraceWindow(bool b) override { shown = b; }
    void AddTracePiece(const QString& s) override { pieces << s; }
};
}

// Month, day and hour are not padded; minutes and seconds have two digits, and the hour runs to
// 23. The text is taken over unchanged, so one containing " - " looks like a further separator.
TEST(TraceLine, Format)
{
    struct Row { QDateTime when; const char* text; const char* line; };
    const Row rows[] = {
        {at(1, 2, 3, 4, 5), "hello", "1/2 3:04:05 - hello"},
        {at(12, 31, 23, 59, 59), "x", "12/31 23:59:59 - x"},
        {at(7, 14, 0, 0, 0), "", "7/14 0:00:00 - "},
        {at(10, 9, 13, 5, 9), "a - b", "10/9 13:05:09 - a - b"},
    };
    for (const Row& r : rows)
        EXPECT_EQ(classTrace::LineText(r.when, QString::fromLatin1(r.text)), QString::fromLatin1(r.line));
}

TEST_F(CoreTest, LinesAreWrittenAndFlushedWhileOn)
{
    QDateTime now = at(3, 7, 9, 8, 7);
    // The clock holds a reference to now, so moving the variable moves the time of the next line.
    // The variable has to outlive every line logged through it.
    m_trace->SetClock([&now] { return now; });
    m_trace->Log("before");
    // A line logged while tracing is off is dropped and does not create the file.
    EXPECT_FALSE(QFile::exists(m_trace->LogFilePath(1)));
    EXPECT_FALSE(g_bTraceOn);

    ASSERT_TRUE(m_trace->StartLog());
    EXPECT_TRUE(g_bTraceOn);
    EXPECT_TRUE(m_trace->AreWeLogging());
    // For its user only: the log names sources and files.
    EXPECT_EQ(QFileInfo(m_trace->LogFilePath(1)).permissions() & ~(QFileDevice::ReadUser | QFileDevice::WriteUser),
              QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    m_trace->Log("first");
    // Flushed after every line: readable while the log is still open.
    EXPECT_EQ(readAll(m_trace->LogFilePath(1)), "3/7 9:08:07 - first\n");
    // 65 seconds after 9:08:07 is 9:09:12, which also shows that the time is read afresh for each
    // line.
    now = now.addSecs(65);
    m_trace->TError("bad");
    EXPECT_EQ(readAll(m_trace->LogFilePath(1)), "3/7 9:08:07 - first\n3/7 9:09:12 - <<ERROR>> bad\n");
    m_trace->StopLog();
    EXPECT_FALSE(g_bTraceOn);
    m_trace->Log("after");
    // StopLog ends the writing: the line logged after it appears nowhere.
    EXPECT_EQ(readAll(m_trace->LogFilePath(1)), "3/7 9:08:07 - first\n3/7 9:09:12 - <<ERROR>> bad\n");
}

// Holds are nested: lines stay in memory until the last hold is released. An error line is the
// exception and pushes out everything held so far, in order, so that the log is complete up to the
// error.
TEST_F(CoreTest, HeldLinesAreFlushedByAnErrorAndByTheLastRelease)
{
    m_trace->SetClock([] { return at(3, 7, 9, 8, 7); });
    ASSERT_TRUE(m_trace->StartLog());
    const QString path = m_trace->LogFilePath(1);
    {
        const classTrace::FlushHold job(*m_trace);
        m_trace->Log("label 1");
        {
            // Releasing this inner hold must not flush, because the outer one is still in force.
            const classTrace::FlushHold inner(*m_trace);
            m_trace->Log("label 2");
        }
        // Still held by the outer hold: nothing reached the file yet.
        EXPECT_EQ(readAll(path), "");
        m_trace->TError("bad");
        EXPECT_EQ(readAll(path), "3/7 9:08:07 - label 1\n3/7 9:08:07 - label 2\n3/7 9:08:07 - <<ERROR>> bad\n");
        // The error flushed once but did not end the hold, so this line waits again.
        m_trace->Log("label 3");
        EXPECT_FALSE(readAll(path).contains("label 3"));
    }
    EXPECT_TRUE(readAll(path).endsWith("3/7 9:08:07 - label 3\n"));
    // With no hold left, each line reaches the file at once as before.
    m_trace->Log("after");
    EXPECT_TRUE(readAll(path).endsWith("3/7 9:08:07 - after\n"));
    m_trace->StopLog();
}

TEST_F(CoreTest, RotationKeepsNineFiles)
{
    const QString dir = m_dir.path();
    // LOG.001 .. LOG.009 hold their own number.
    for (int n = 1; n <= 9; ++n)
        writeFile(m_trace->LogFilePath(n), QByteArray::number(n));
    // Starting moves each log up by one: the text of LOG.001 ends in LOG.002 and that of LOG.008
    // in LOG.009. The old LOG.009 is lost, and a new empty LOG.001 takes the first place.
    ASSERT_TRUE(m_trace->StartLog());
    m_trace->StopLog();
    EXPECT_EQ(readAll(dir + "/LOG.001"), "");
    for (int n = 2; n <= 9; ++n)
        EXPECT_EQ(readAll(m_trace->LogFilePath(n)), QString::number(n - 1)) << n;
    EXPECT_FALSE(QFile::exists(dir + "/LOG.010"));
}

TEST_F(CoreTest, RotationWithGaps)
{
    writeFile(m_trace->LogFilePath(1), "one");
    writeFile(m_trace->LogFilePath(3), "three");
    ASSERT_TRUE(m_trace->StartLog());
    m_trace->Log("new");
    m_trace->StopLog();
    EXPECT_EQ(readAll(m_trace->LogFilePath(2)), "one");
    EXPECT_FALSE(QFile::exists(m_trace->LogFilePath(3)));
    EXPECT_EQ(readAll(m_trace->LogFilePath(4)), "three");
    EXPECT_TRUE(readAll(m_trace->LogFilePath(1)).endsWith(" - new\n"));
}

TEST_F(CoreTest, EverySwitchOnRotates)
{
    m_trace->SetClock([] { return at(1, 1, 1, 1, 1); });
    m_trace->SetLogging(true);
    m_trace->Log("a");
    m_trace->SetLogging(false);
    // Logging was off, so this opens a new file and line "a" moves to LOG.002.
    m_trace->ForceLogOn();
    m_trace->Log("b");
    m_trace->ForceLogOn(); // already on: no new file
    m_trace->Log("c");
    m_trace->StopLog();
    EXPECT_EQ(readAll(m_trace->LogFilePath(2)), "1/1 1:01:01 - a\n");
    EXPECT_EQ(readAll(m_trace->LogFilePath(1)), "1/1 1:01:01 - b\n1/1 1:01:01 - c\n");
}

// The state is written when the trace object is destroyed and read when the next one is built on
// the same folder. Each block is therefore one run of the program, and the braces matter.
TEST_F(CoreTest, SavedStateRestoredAtNextStart)
{
    QTemporaryDir dir;
    {
        classTrace t(dir.path(), true);
        // Nothing has been saved for this folder yet, and the default is off.
        EXPECT_FALSE(t.AreWeLogging());
        t.SetLogging(true);
    } // saves "on"
    {
        classTrace t(dir.path(), true);
        EXPECT_TRUE(t.AreWeLogging());
        // Restoring "on" starts a log like any other start and rotates, so the first run's file is
        // now LOG.002.
        EXPECT_TRUE(QFile::exists(dir.path() + "/LOG.002"));
        t.SetLogging(false);
    } // saves "off"
    {
        classTrace t(dir.path(), true);
        EXPECT_FALSE(t.AreWeLogging());
    }
}

// A command-line print traces without changing the state the user saved: off stays off at the
// next start, unless the user switches tracing on meanwhile; -T is the user's own choice.
TEST_F(CoreTest, APrintsTraceLeavesTheSavedStateAsItWas)
{
    QTemporaryDir dir;
    {
        classTrace t(dir.path(), true);
        // Tracing is on for this run, yet the saved state stays off, as the next block finds.
        t.ForceLogOnForPrint();
        EXPECT_TRUE(t.AreWeLogging());
    }
    {
        classTrace t(dir.path(), true);
        EXPECT_FALSE(t.AreWeLogging());
        t.ForceLogOnForPrint();
        // Tracing already runs for the print, but this is the user's choice, so "on" is what gets
        // saved.
        t.SetLogging(true);
    }
    {
        classTrace t(dir.path(), true);
        EXPECT_TRUE(t.AreWeLogging());
        t.ForceLogOnForPrint();
        // The user switches off and then the last call forces tracing on. The latest of these
        // choices is the one saved, so the next run starts with tracing on.
        t.SetLogging(false);
        t.ForceLogOn();
    }
    {
        classTrace t(dir.path(), true);
        EXPECT_TRUE(t.AreWeLogging());
        t.SetLogging(false);
    }
}

// The optional hint is trimmed and becomes a paragraph of its own between the error and the place.
// An empty error still yields the whole frame, with number 0 and empty parentheses.
TEST(TraceReports, SysErrorText)
{
    const TraceErr err{3024, "Could not find file 'x.lab'.", "DAO.Workspace"};
    EXPECT_EQ(classTrace::SysErrorText("classLabel::OpenFile()", err),
              "SystemError=3024 Could not find file 'x.lab'. (DAO.Workspace)\r\n\r\n[Details: classLabel::OpenFile()]");
    EXPECT_EQ(classTrace::SysErrorText("frmEDS::cmdOK_Click()", err, "  Check the path.  "),
              "SystemError=3024 Could not find file 'x.lab'. (DAO.Workspace)\r\n\r\nCheck the path.\r\n\r\n"
              "[Details: frmEDS::cmdOK_Click()]");
    EXPECT_EQ(classTrace::SysErrorText("X::Y()", TraceErr{}), "SystemError=0  ()\r\n\r\n[Details: X::Y()]");
}

// The detail is set between blanks, so an empty one leaves three blanks in a row. Texts elsewhere
// are compared against this function, so its layout is pinned down here with literals.
TEST(TraceReports, LogicErrText)
{
    EXPECT_EQ(classTrace::LogicErrText("classAtom::", "PropTitle()", ""),
              "SOFTWARE LOGIC ERROR, PLEASE CONTACT MANUFACTURER - \r\n\r\nOccurred At:   Module - classAtom::"
              "   Routine - PropTitle()\r\n\r\n[Details:   ]");
    EXPECT_EQ(classTrace::LogicErrText("Globals1", "fnbAtomStr()", "nType=9 is unknown"),
              "SOFTWARE LOGIC ERROR, PLEASE CONTACT MANUFACTURER - \r\n\r\nOccurred At:   Module - Globals1"
              "   Routine - fnbAtomStr()\r\n\r\n[Details:  nType=9 is unknown ]");
}

TEST_F(CoreTest, SysErrorShownAndTraced)
{
    m_trace->SetClock([] { return at(5, 6, 7, 8, 9); });
    m_trace->StartLog();
    try {
        throw VbError(3044, "'/nowhere' is not a valid path.", "DAO.DBEngine");
    } catch (...) {
        // Called inside the handler because the error is not passed in: it is taken from the
        // exception being handled, which exists only there.
        m_trace->SysError("classEDS::OpenDB()");
    }
    const QString text = "SystemError=3044 '/nowhere' is not a valid path. (DAO.DBEngine)\r\n\r\n[Details: classEDS::OpenDB()]";
    ASSERT_EQ(Asked(), 1);
    EXPECT_EQ(Last().text, text);
    EXPECT_EQ(Last().title, AppInfo::ProgramTitle() + "- Error");
    EXPECT_EQ(Last().icon, Vb::vbCritical);
    m_trace->StopLog();
    // The log gets the same text as the message, its line breaks included, so one report covers
    // several lines of the file.
    EXPECT_EQ(readAll(m_trace->LogFilePath(1)), "5/6 7:08:09 - <<ERROR>> " + text + "\n");
}

// Runs a function and turns any exception into a report under the given place. The result tells
// whether it ran through, and the optional last argument receives the error, with number 0 on
// success.
TEST_F(CoreTest, GuardedReportsUnderItsPlaceAndLetsNothingOut)
{
    TraceErr err;
    int ran = 0;
    EXPECT_TRUE(classTrace::Guarded("A::B()", [&] { ++ran; }, &err));
    EXPECT_EQ(ran, 1);
    EXPECT_EQ(Asked(), 0);
    EXPECT_EQ(err.lNumber, 0);

    EXPECT_FALSE(classTrace::Guarded("frmMain::mnuFileOpen_Click()",
                                     [] { throw VbError(3044, "'/nowhere' is not a valid path.", "DAO.DBEngine"); }, &err));
    EXPECT_EQ(err.lNumber, 3044);
    EXPECT_EQ(err.sSource, "DAO.DBEngine");
    ASSERT_EQ(Asked(), 1);
    EXPECT_EQ(Last().text, "SystemError=3044 '/nowhere' is not a valid path. (DAO.DBEngine)\r\n\r\n"
                           "[Details: frmMain::mnuFileOpen_Click()]");

    // Any exception, not only the engine's.
    EXPECT_FALSE(classTrace::Guarded("A::C()", [] { throw std::runtime_error("boom"); }));
    ASSERT_EQ(Asked(), 2);
    // An exception that is not a VbError carries no number of its own and is reported as 51. The
    // source in the parentheses is left open here.
    EXPECT_TRUE(Last().text.startsWith("SystemError=51 boom (")) << Last().text.toStdString();
    EXPECT_TRUE(Last().text.endsWith("[Details: A::C()]")) << Last().text.toStdString();
}

TEST_F(CoreTest, SysErrorQuietWhenAsked)
{
    // The last argument suppresses the message box. The error is passed in directly, so no handler
    // is needed around the call.
    m_trace->SysError("A::B()", TraceErr{5, "Invalid procedure call or argument", "vtrn32"}, false);
    EXPECT_EQ(Asked(), 0);
}

TEST_F(CoreTest, SysErrorOfStandardException)
{
    try {
        throw std::runtime_error("boom");
    } catch (...) {
        m_trace->SysError("A::B()");
    }
    EXPECT_TRUE(Last().text.startsWith("SystemError=51 boom ("));
}

TEST_F(CoreTest, LogicErrShownAndTraced)
{
    m_trace->SetClock([] { return at(2, 3, 4, 5, 6); });
    m_trace->StartLog();
    m_trace->LogicErr("classGUIContext::", "SetTheContext()", "nSCntex=7 is illegal)");
    const QString text = classTrace::LogicErrText("classGUIContext::", "SetTheContext()", "nSCntex=7 is illegal)");
    EXPECT_EQ(Last().text, text);
    EXPECT_EQ(Last().title, AppInfo::ProgramTitle() + "- Software Logic Error");
    // Without the message box the report still goes to the log, as the comparison below shows.
    // Logic errors carry no <<ERROR>> mark there, unlike system errors.
    m_trace->LogicErr("M", "R()", "quiet", false);
    EXPECT_EQ(Asked(), 1);
    m_trace->StopLog();
    EXPECT_EQ(readAll(m_trace->LogFilePath(1)),
              "2/3 4:05:06 - " + text + "\n2/3 4:05:06 - " + classTrace::LogicErrText("M", "R()", "quiet") + "\n");
}

// The report comes first, with the place marked as fatal, then the closing log line. The fixture
// counts the request to end the program, so the test carries on and can read the log.
TEST_F(CoreTest, FatalSysErrorEndsTheProgram)
{
    m_trace->SetClock([] { return at(8, 9, 10, 11, 12); });
    m_trace->StartLog();
    try {
        throw VbError(7, "Out of memory", "vtrn32");
    } catch (...) {
        m_trace->FatalSysError("classAtom::Initialize()");
    }
    EXPECT_EQ(m_nEnded, 1);
    const QString text = "SystemError=7 Out of memory (vtrn32)\r\n\r\n[Details: <FATAL ERROR> classAtom::Initialize()]";
    EXPECT_EQ(Last().text, text);
    EXPECT_EQ(Last().title, AppInfo::ProgramTitle() + "- Error");
    m_trace->StopLog();
    EXPECT_EQ(readAll(m_trace->LogFilePath(1)),
              "8/9 10:11:12 - <<ERROR>> " + text + "\n8/9 10:11:12 - *** ABORTING ***\n");
}

// The time stamp takes 14 characters, so the line has 214 and is split into 78 + 78 + 58. The
// pieces carry no marks of their own and join back into the exact line.
TEST_F(CoreTest, TraceWindowGetsPiecesOf78)
{
    FakeWindow w;
    m_trace->SetTraceWindow(&w);
    m_trace->SetClock([] { return at(1, 1, 0, 0, 0); });
    const QString msg(200, QLatin1Char('x'));
    m_trace->Log(msg); // the window alone is enough for a line
    const QString line = "1/1 0:00:00 - " + msg;
    ASSERT_EQ(w.pieces.size(), 3);
    EXPECT_EQ(w.pieces[0], line.left(78));
    EXPECT_EQ(w.pieces[1], line.mid(78, 78));
    EXPECT_EQ(w.pieces[2], line.mid(156));
    EXPECT_EQ(w.pieces.join(""), line);
    // A shown window receives lines even though the log was never started, and this does not
    // create a file.
    EXPECT_FALSE(QFile::exists(m_trace->LogFilePath(1)));
    w.shown = false;
    m_trace->Log("hidden");
    EXPECT_EQ(w.pieces.size(), 3);
    // The window is a local variable and the trace outlives it, so the pointer has to be taken
    // back before the test returns.
    m_trace->SetTraceWindow(nullptr);
}

TEST_F(CoreTest, UnwritableLogFolderIsReported)
{
    // A plain file stands where the folder should be, so no log can be created below it, whatever
    // rights the user has.
    QFile blocker(m_dir.path() + "/notafolder");
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    classTrace t(m_dir.path() + "/notafolder", false);
    // The failure is returned and reported once, and neither the object nor the global flag claims
    // that tracing is on.
    EXPECT_FALSE(t.StartLog());
    EXPECT_FALSE(t.AreWeLogging());
    EXPECT_FALSE(g_bTraceOn);
    ASSERT_EQ(Asked(), 1);
    EXPECT_TRUE(Last().text.startsWith("The trace log '"));
}
