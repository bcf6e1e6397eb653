/*
 * Runs whole command lines through StartMDI::ParseCommandLine with a scripted printer in place of
 * the real one. The fixture records each call to that printer together with the command-line
 * globals as they stand at that moment, and the tests compare the record with the printing flag,
 * the return value, the message shown and CmdLinePrintStatus. The globals and the status outlive a
 * single parse, so some tests parse several times to see what is kept and what is cleared. The
 * last test checks only how passwords are masked.
 */
#include "app/StartMDI.h"
#include "tests/app/ScriptedAppServices.h"

#include "core/CmdLineValues.h"
#include "core/classCmdLine.h"
#include "platform/ScriptedDialogService.h"
#include "platform/VbError.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {
// One call of the scripted printer. The password and the flags are copies of globals taken during
// the call, because the password and the job flags are already reset when Parse returns.
struct Printed {
    QString path;
    int32_t labels = 0;
    int16_t copies = 0;
    QString password;
    bool filter = false;
    bool printing = false;
    bool unattended = false;
};

struct CmdLineFixture {
    QTemporaryDir dir;
    // Members are initialised in the order they are declared: the path needs dir, and scoped needs
    // dialogs.
    QString file = dir.filePath(QStringLiteral("a.lab"));
    ScriptedDialogService dialogs;
    ScopedDialogService scoped{&dialogs};
    ScriptedAppServices app;
    QList<Printed> printed;
    // What the scripted printer returns. It is read at the time of the call, so a test sets it
    // before Parse.
    int16_t status = 0;

    CmdLineFixture()
    {
        // The file has to exist, or the parser reports it missing instead of printing. Its content
        // does not matter, as the scripted printer never opens it.
        QFile f(file);
        f.open(QIODevice::WriteOnly);
        f.write("x");
        app.cmdLinePrinter = [this](const QString& p, int32_t l, int16_t c) {
            printed << Printed{p, l, c, g_sCmdLinePassword, g_bCmdLineFilter, g_bCmdLinePrinting, g_bCmdLineUnattended};
            return status;
        };
    }
    // Each call gets a new classCmdLine, so whatever carries over from one call to the next lives
    // in the globals or in StartMDI. The request to quit is dropped.
    bool Parse(const QString& command, bool& bPrinting)
    {
        classCmdLine cmd;
        cmd.classCmdLine_Setup(command);
        bool quit = false;
        return StartMDI::ParseCommandLine(cmd, bPrinting, quit);
    }
};
}

TEST(CmdLinePrint, CountsOfLabelsAndCopies)
{
    // An empty text leaves the switch out. Zero, a word and a missing switch all count as 1.
    // Halves round to the even number: 2.5 gives 2 and 3.5 gives 4. Labels are 32 bits wide, so
    // 40000 passes there.
    struct Row {
        QString l, c;
        int32_t labels;
        int16_t copies;
    } rows[] = {
        {"3", "2", 3, 2}, {"0", "x", 1, 1}, {"", "", 1, 1}, {"2.5", "3.5", 2, 4}, {"40000", "1", 40000, 1},
    };
    for (const Row& r : rows) {
        CmdLineFixture f;
        bool printing = false;
        // The quotes keep a path with blanks together as one token.
        QString cmd = u'"' + f.file + QStringLiteral("\" -P");
        if (!r.l.isEmpty())
            cmd += QStringLiteral(" -L ") + r.l;
        if (!r.c.isEmpty())
            cmd += QStringLiteral(" -C ") + r.c;
        EXPECT_TRUE(f.Parse(cmd, printing));
        EXPECT_TRUE(printing);
        ASSERT_EQ(f.printed.size(), 1);
        EXPECT_EQ(f.printed[0].path, f.file);
        EXPECT_EQ(f.printed[0].labels, r.labels) << r.l.toStdString();
        EXPECT_EQ(f.printed[0].copies, r.copies) << r.c.toStdString();
        EXPECT_EQ(StartMDI::CmdLinePrintStatus(), 0);
    }
}

TEST(CmdLinePrint, CopiesBeyondSixteenBitsOverflow)
{
    CmdLineFixture f;
    bool printing = false;
    // 40000 is above 32767, the largest 16-bit count. The error comes before the printer is
    // called, so nothing is recorded.
    EXPECT_THROW(f.Parse(f.file + QStringLiteral(" -P -C 40000"), printing), VbError);
    EXPECT_TRUE(f.printed.isEmpty());
}

// The password and the job flags hold for the job; the filter pairs stay until the next
// print-mode command line, which replaces them.
TEST(CmdLinePrint, PasswordForTheJobFilterPairsUntilTheNextPrint)
{
    CmdLineFixture f;
    bool printing = false;
    f.Parse(f.file + QStringLiteral(" -P -PW secret -FF1 Code -FV1 A7 -FF2 Qty"), printing);
    ASSERT_EQ(f.printed.size(), 1);
    EXPECT_EQ(f.printed[0].password, QStringLiteral("secret"));
    EXPECT_TRUE(f.printed[0].filter);
    EXPECT_TRUE(f.printed[0].printing);
    EXPECT_FALSE(f.printed[0].unattended);   // someone is there to answer
    // The record above still holds the password and the printing flag; the globals are back to
    // empty and false, while the filter remains.
    EXPECT_TRUE(g_sCmdLinePassword.isEmpty());
    EXPECT_FALSE(g_bCmdLinePrinting);
    EXPECT_TRUE(g_bCmdLineFilter);
    // The switches count from 1 and the arrays from 0: -FF1 and -FV1 fill index 0.
    EXPECT_EQ(g_sCmdLineFilterField[0], QStringLiteral("Code"));
    EXPECT_EQ(g_sCmdLineFilterValue[0], QStringLiteral("A7"));
    // Only a second field is given now. Index 0 must be emptied, or the "Code" filter of the first
    // job would also apply to this one; without a first pair the filter flag is off.
    f.Parse(f.file + QStringLiteral(" -P -FF2 Qty -U"), printing);
    ASSERT_EQ(f.printed.size(), 2);
    EXPECT_FALSE(f.printed[1].filter);
    EXPECT_TRUE(f.printed[1].unattended);
    EXPECT_FALSE(g_bCmdLineUnattended);
    EXPECT_TRUE(g_sCmdLineFilterField[0].isEmpty());
    EXPECT_EQ(g_sCmdLineFilterField[1], QStringLiteral("Qty"));
    // Handed over by a later start, which waits for it: nobody answers either.
    StartMDI::SetHandedOver(true);
    // No -U here: the handed-over mark alone makes the job unattended. The mark is static and is
    // taken back right after, so that later tests do not inherit it.
    f.Parse(f.file + QStringLiteral(" -P"), printing);
    StartMDI::SetHandedOver(false);
    ASSERT_EQ(f.printed.size(), 3);
    EXPECT_TRUE(f.printed[2].unattended);
}

TEST(CmdLinePrint, MissingFileIsReportedAndNothingPrints)
{
    CmdLineFixture f;
    // Starts as true, so that the check below proves the parser cleared it.
    bool printing = true;
    const QString missing = f.dir.filePath(QStringLiteral("gone.lab"));
    // Reported, and nothing was done: a start without "-U" goes on to the Welcome dialog.
    EXPECT_FALSE(f.Parse(missing + QStringLiteral(" -P"), printing));
    EXPECT_FALSE(printing);
    EXPECT_TRUE(f.printed.isEmpty());
    EXPECT_NE(StartMDI::CmdLinePrintStatus(), 0);
    EXPECT_EQ(f.dialogs.LastQuestion().text,
              QStringLiteral("The parameter for printing was specified on the command line, but an existing label file "
                             "was not specified as the first command line parameter.\r\n\r\nThe specified file was: ") +
                  missing + QStringLiteral("\r\n\r\nFor more information, use the command line help parameter.  -?"));
}

TEST(CmdLinePrint, FirstTokenIsTheFileAndOnlyItPrints)
{
    CmdLineFixture f;
    bool printing = false;
    // "-P" first: the token printed is "-P" itself, which is no file.
    EXPECT_FALSE(f.Parse(QStringLiteral("-P ") + f.file, printing));
    EXPECT_FALSE(printing);
    EXPECT_TRUE(f.printed.isEmpty());
    // The second path is never printed, although it follows the switch: one call is recorded, not
    // two.
    f.Parse(f.file + QStringLiteral(" -P ") + f.dir.filePath(QStringLiteral("b.lab")), printing);
    EXPECT_EQ(f.printed.size(), 1);
}

TEST(CmdLinePrint, NoPrintersMessage)
{
    CmdLineFixture f;
    f.app.noPrinters = [] { return true; };
    bool printing = true;
    // Unlike the missing file, this returns true although nothing is printed; the failure shows in
    // the cleared flag and the nonzero status.
    EXPECT_TRUE(f.Parse(f.file + QStringLiteral(" -P"), printing));
    EXPECT_FALSE(printing);
    EXPECT_TRUE(f.printed.isEmpty());
    EXPECT_NE(StartMDI::CmdLinePrintStatus(), 0);
    EXPECT_EQ(f.dialogs.LastQuestion().text,
              QStringLiteral("Sorry, printing cannot be started.  (The parameter for printing was specified on the "
                             "command line.)\r\n\r\nThere are no printers configured for this computer."));
}

TEST(CmdLinePrint, FailedJobStatusIsKept)
{
    CmdLineFixture f;
    // A nonzero result of the printer must still be readable once Parse has returned.
    f.status = 482;
    bool printing = false;
    f.Parse(f.file + QStringLiteral(" -P"), printing);
    EXPECT_EQ(StartMDI::CmdLinePrintStatus(), 482);
}

TEST(CmdLinePrint, PasswordNeverInTheTraceText)
{
    // The switch is matched in either case, and a quoted value is masked as a whole. In a
    // connection string only the password's value is replaced. In the braced row the semicolon
    // inside the braces does not end the value and "}}" stands for one brace, so the mask runs to
    // the last "}" and UID=u survives.
    struct Row {
        QString in, out;
    } rows[] = {
        {"a.lab -P -PW secret -L 3", "a.lab -P -PW **** -L 3"},
        {"a.lab -pw \"two words\"", "a.lab -pw ****"},
        {"a.lab -ODBC \"DSN=x;PWD=hush;UID=u\"", "a.lab -ODBC DSN=x;PWD=****;UID=u"},
        {"a.lab -ODBC \"DSN=x;PWD={hu;sh}}};UID=u\"", "a.lab -ODBC DSN=x;PWD=****;UID=u"},
        {"a.lab -ODBC \"DSN=x;Password=hush\"", "a.lab -ODBC DSN=x;Password=****"},
    };
    for (const Row& r : rows)
        EXPECT_EQ(classCmdLine::MaskedForTrace(r.in), r.out);
}
