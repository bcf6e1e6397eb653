/*
 * Checks three things: the static helpers that turn message box flags into a default answer and VB
 * filter strings into lists, the scripted service that answers from a queue and records what it
 * was asked, and the process-wide current service. The scripted tests queue their answers first,
 * call the dialogs in that same order, then read back the recorded questions. The last test also
 * goes through DialogService::Current(), where a guard installs its own service for one block.
 */
#include "platform/DialogService.h"
#include "platform/ScriptedDialogService.h"

#include <gtest/gtest.h>

namespace {
struct DefaultCase {
    int flags;
    int expected;
};

TEST(DialogService, DefaultAnswerIsTheDefaultButton)
{
    const DefaultCase cases[] = {
        {Vb::vbOKOnly, Vb::vbOK},
        {Vb::vbOKCancel, Vb::vbOK},
        {Vb::vbOKCancel | Vb::vbDefaultButton2, Vb::vbCancel},
        {Vb::vbYesNo, Vb::vbYes},
        {Vb::vbYesNo | Vb::vbDefaultButton2 | Vb::vbQuestion, Vb::vbNo},
        {Vb::vbYesNoCancel | Vb::vbDefaultButton3, Vb::vbCancel},
        {Vb::vbAbortRetryIgnore | Vb::vbDefaultButton2 | Vb::vbCritical, Vb::vbRetry},
        {Vb::vbRetryCancel, Vb::vbRetry},
        // A default beyond the buttons shown falls back to the first.
        {Vb::vbYesNo | Vb::vbDefaultButton3, Vb::vbYes},
        {Vb::vbOKOnly | Vb::vbDefaultButton4 | Vb::vbExclamation, Vb::vbOK},
    };
    for (const auto& c : cases)
        EXPECT_EQ(DialogService::DefaultAnswer(c.flags), c.expected) << "flags " << c.flags;
}

TEST(DialogService, ParsesVbFilters)
{
    // The string is cut at each '|' and read in pairs: six parts here give three label and pattern
    // pairs, and the patterns of one pair are cut again at ';'.
    const auto parsed = DialogService::ParseFilter(QStringLiteral("Label files (*.lab)|*.lab|Pictures|*.bmp;*.png|All (*.*)|*.*"));
    ASSERT_EQ(parsed.size(), 3);
    EXPECT_EQ(parsed[0].first, QStringLiteral("Label files (*.lab)"));
    EXPECT_EQ(parsed[1].second, QStringList({QStringLiteral("*.bmp"), QStringLiteral("*.png")}));
    // Qt reads the patterns from the parentheses, so a pattern already in the label is replaced,
    // not doubled. "*.*" becomes "*", since as a glob it would miss names without a dot.
    const QStringList qt = DialogService::QtFilters(QStringLiteral("Label files (*.lab)|*.lab|All (*.*)|*.*"));
    EXPECT_EQ(qt, QStringList({QStringLiteral("Label files (*.lab)"), QStringLiteral("All (*)")}));
    // The label file filter as the Save dialog gives it (no blank before its parentheses).
    EXPECT_EQ(DialogService::QtFilters(QStringLiteral("Label files(*.lab)|*.lab")), QStringList{QStringLiteral("Label files (*.lab)")});
    // Parentheses that hold plain words turn into square brackets; left as they were, Qt could
    // take the words for patterns.
    EXPECT_EQ(DialogService::QtFilters(QStringLiteral("Text (tab separated)|*.txt")),
              QStringList{QStringLiteral("Text [tab separated] (*.txt)")});
    EXPECT_TRUE(DialogService::ParseFilter(QString()).isEmpty());
}

TEST(ScriptedDialogService, RecordsEveryQuestionAndAnswersFromTheQueue)
{
    ScriptedDialogService s;
    // One queue serves all kinds of dialog, first in, first out, so these four pushes must match
    // the order of the four calls below.
    s.PushResult(Vb::vbNo);
    s.PushText(QStringLiteral("42"));
    s.Push(ScriptedDialogService::File(QStringLiteral("/tmp/a"), 2));
    s.Push(ScriptedDialogService::Cancel());

    EXPECT_EQ(s.MsgBox(QStringLiteral("Save changes?"), Vb::vbYesNoCancel | Vb::vbQuestion | Vb::vbDefaultButton3,
                       QStringLiteral("Veltrane")),
              Vb::vbNo);
    EXPECT_EQ(s.InputBox(QStringLiteral("Count"), QStringLiteral("Prompt"), QStringLiteral("1")), QStringLiteral("42"));
    FileDialogRequest req;
    req.title = QStringLiteral("Save label file");
    req.filter = QStringLiteral("Label files(*.lab)|*.lab");
    req.defaultExt = QStringLiteral("lab");
    const FileDialogResult saved = s.SaveFile(req);
    EXPECT_TRUE(saved.accepted);
    // The scripted name has no extension, so the request's defaultExt is added: "/tmp/a" with
    // "lab" gives "/tmp/a.lab".
    EXPECT_EQ(saved.fileName, QStringLiteral("/tmp/a.lab"));
    // The scripted index comes back as given, although the request's filter has a single entry.
    EXPECT_EQ(saved.filterIndex, 2);
    EXPECT_FALSE(s.AskPassword(QStringLiteral("Password:")).has_value());

    ASSERT_EQ(s.Questions().size(), 4);
    const DialogQuestion& q = s.Questions()[0];
    EXPECT_EQ(q.kind, DialogQuestion::MsgBox);
    EXPECT_EQ(q.title, QStringLiteral("Veltrane"));
    EXPECT_EQ(q.text, QStringLiteral("Save changes?"));
    EXPECT_EQ(q.icon, Vb::vbQuestion);
    EXPECT_EQ(q.buttons, Vb::vbYesNoCancel);
    // Counted from zero: vbDefaultButton3 is recorded as 2. The flags are split, so icon and
    // buttons above hold only their own part.
    EXPECT_EQ(q.defaultButton, 2);
    EXPECT_EQ(s.Questions()[2].kind, DialogQuestion::SaveFile);
    EXPECT_EQ(s.Questions()[3].kind, DialogQuestion::Password);
    EXPECT_EQ(s.Remaining(), 0);
}

TEST(ScriptedDialogService, UnattendedTakesTheDefaultAndTracesIt)
{
    // The callback holds trace by reference, so trace is declared before the service and outlives
    // it.
    QStringList trace;
    ScriptedDialogService s([&](const DialogQuestion& q, const QString& answer) {
        trace << q.text + QStringLiteral(" -> ") + answer;
    });
    EXPECT_EQ(s.MsgBox(QStringLiteral("Overwrite?"), Vb::vbYesNo | Vb::vbDefaultButton2), Vb::vbNo);
    EXPECT_EQ(s.InputBox(QStringLiteral("Value"), {}, QStringLiteral("abc")), QStringLiteral("abc"));
    EXPECT_FALSE(s.OpenFile(FileDialogRequest{}).accepted);
    EXPECT_FALSE(s.ChooseColor(0xFF).has_value());
    // A message box answer is traced by its constant's name. The file and colour questions carry
    // no text, hence the entries that begin with a blank.
    EXPECT_EQ(trace, QStringList({QStringLiteral("Overwrite? -> vbNo"), QStringLiteral("Value -> abc"),
                                  QStringLiteral(" -> Cancel"), QStringLiteral(" -> Cancel")}));
}

TEST(ScriptedDialogService, AnswerThatIsNotAButtonGivesTheDefault)
{
    ScriptedDialogService s;
    s.SetStrict(true);
    s.PushResult(Vb::vbYes);
    // vbYes is not on an OK-only box, so the caller gets the default and the mismatch is noted in
    // Unexpected(). The valid answer further down leaves that count at 1.
    EXPECT_EQ(s.MsgBox(QStringLiteral("Done."), Vb::vbOKOnly), Vb::vbOK);
    EXPECT_EQ(s.Unexpected().size(), 1);
    s.PushResult(Vb::vbOK);
    EXPECT_EQ(s.MsgBox(QStringLiteral("Done."), Vb::vbOKOnly), Vb::vbOK);
    EXPECT_EQ(s.Unexpected().size(), 1);
}

TEST(DialogService, CurrentIsUnattendedUntilOneIsInstalled)
{
    EXPECT_EQ(DialogService::Current().MsgBox(QStringLiteral("x"), Vb::vbOKCancel | Vb::vbDefaultButton2), Vb::vbCancel);
    ScriptedDialogService mine;
    // Differs from the default, vbCancel, so the answer shows which of the two services was asked.
    mine.PushResult(Vb::vbOK);
    {
        // Declared after mine, so it is destroyed first and Current() is not left pointing at a
        // dead service.
        ScopedDialogService guard(&mine);
        EXPECT_EQ(&DialogService::Current(), &mine);
        EXPECT_EQ(DialogService::Current().MsgBox(QStringLiteral("x"), Vb::vbOKCancel | Vb::vbDefaultButton2), Vb::vbOK);
    }
    EXPECT_NE(&DialogService::Current(), &mine);
}
}
