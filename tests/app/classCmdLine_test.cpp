/*
 * Checks how a command line text is split into tokens, how flags and their values are looked up,
 * and how passwords are masked in an argument vector. The text tests pass a string through
 * classCmdLine_Setup and read the object back; the last two call static functions and need no
 * object.
 */
#include "core/classCmdLine.h"

#include <gtest/gtest.h>

namespace {
struct TokCase {
    const char* text;
    QStringList tokens;
};

class Tokenize : public ::testing::TestWithParam<TokCase> {};

TEST_P(Tokenize, GivesTheTokens)
{
    classCmdLine c;
    c.classCmdLine_Setup(QString::fromUtf8(GetParam().text));
    EXPECT_EQ(c.Tokens(), GetParam().tokens) << GetParam().text;
    EXPECT_EQ(c.Count(), GetParam().tokens.size());
}

// Spaces part tokens, a tab does not. An opening quote ends the bare token before it, but a
// closing quote does not end its own, so "a b"c is the single token a bc. An unclosed quote runs
// to the end of the text, and an empty pair is a token except in last place.
INSTANTIATE_TEST_SUITE_P(
    Rules, Tokenize,
    ::testing::Values(TokCase{"", {}}, TokCase{"    ", {}}, TokCase{"a  b", {"a", "b"}},
                      TokCase{"  a b  ", {"a", "b"}}, TokCase{"a\tb c", {"a\tb", "c"}},
                      TokCase{"ab\"cd ef\"", {"ab", "cd ef"}}, TokCase{"\"a b\"c", {"a bc"}},
                      TokCase{"\"/My Labels/x.lab", {"/My Labels/x.lab"}},
                      TokCase{"x.lab -PW \"\" -P", {"x.lab", "-PW", "", "-P"}}, TokCase{"a \"\"", {"a"}},
                      TokCase{"\"My Label.lab\" -P", {"My Label.lab", "-P"}}));

TEST(CmdLine, Lookups)
{
    struct Case {
        const char* text;
        const char* flag;
        bool cflag;
        const char* cparm;
    };
    // Flags match in either letter case and the first match wins. CParm returns whatever token
    // follows, even another flag: -L before -C gives -C. An empty result is ambiguous (no flag,
    // nothing after it, or an empty value), so CFlag is checked too.
    const Case cases[] = {
        {"", "-P", false, ""},          {"x -p", "-P", true, ""},   {"-L -C 5", "-L", true, "-C"},
        {"-L", "-L", true, ""},         {"x.lab -PW \"\" -P", "-PW", true, ""},
        {"x.lab -PW \"\" -P", "-P", true, ""}, {"-V one -V two", "-v", true, "one"},
        {"-Help", "-help", true, ""},
    };
    for (const Case& k : cases) {
        classCmdLine c;
        c.classCmdLine_Setup(QString::fromUtf8(k.text));
        EXPECT_EQ(c.CFlag(QString::fromUtf8(k.flag)), k.cflag) << k.text;
        EXPECT_EQ(c.CParm(QString::fromUtf8(k.flag)), QString::fromUtf8(k.cparm)) << k.text;
    }
}

TEST(CmdLine, IndexedTokens)
{
    classCmdLine c;
    c.classCmdLine_Setup(QStringLiteral("a b c"));
    // Positions count from 1; 0, negatives and positions past the end give an empty string.
    const std::pair<int16_t, const char*> cases[] = {{0, ""}, {1, "a"}, {3, "c"}, {4, ""}, {-1, ""}};
    for (const auto& [i, want] : cases)
        EXPECT_EQ(c.IParm(i), QString::fromUtf8(want)) << i;
}

TEST(CmdLine, SecondSetupAppendsTokensAndReplacesText)
{
    classCmdLine c;
    c.classCmdLine_Setup(QStringLiteral("a b"));
    c.classCmdLine_Setup(QStringLiteral("c"));
    EXPECT_EQ(c.sCommand(), QStringLiteral("c"));
    EXPECT_EQ(c.Tokens(), (QStringList{"a", "b", "c"}));
}

TEST(CmdLine, JoinedArgumentsTokenizeBack)
{
    const QList<QStringList> cases = {{}, {"a"}, {"/tmp/My Labels/x.lab", "-P"}, {"-PW", "", "-T"}, {"-V", "a b c"}};
    for (const QStringList& args : cases)
        EXPECT_EQ(classCmdLine::Tokenize(classCmdLine::JoinArguments(args)), args) << args.join(u'|').toStdString();
}
}

// Passwords leave the process's own arguments in place: the bytes of the value after "-PW" and
// of a connect text's password entries become "x", every other byte stays (a multi-byte
// character counts its bytes).
TEST(CmdLine, PasswordsLeaveTheArguments)
{
    // A token after -PW is masked even if it looks like a flag. In a braced value neither the
    // semicolon nor the doubled brace ends it, so all 9 bytes of {a;b}};c} are covered.
    struct Case {
        QList<QByteArray> args;
        QList<QByteArray> after;
    } cases[] = {
        {{"vtrn32", "a.lab", "-P", "-PW", "s3cret"}, {"vtrn32", "a.lab", "-P", "-PW", "xxxxxx"}},
        {{"vtrn32", "-pw", "-P"}, {"vtrn32", "-pw", "xx"}},
        {{"vtrn32", "-ODBC", "ODBC;DSN=x;UID=u;PWD=abc;Port=1"}, {"vtrn32", "-ODBC", "ODBC;DSN=x;UID=u;PWD=xxx;Port=1"}},
        {{"vtrn32", "-ODBC", "DSN=x;Password={a;b}};c}"}, {"vtrn32", "-ODBC", "DSN=x;Password=xxxxxxxxx"}},
        {{"vtrn32", "-ODBC", "DSN=x;PWD=gr\xc3\xb6\xc3\x9f" "e;UID=u"}, {"vtrn32", "-ODBC", "DSN=x;PWD=xxxxxxx;UID=u"}},
        {{"vtrn32", "a.lab", "-L", "3"}, {"vtrn32", "a.lab", "-L", "3"}},
    };
    for (const Case& c : cases) {
        std::vector<QByteArray> storage(c.args.begin(), c.args.end());
        std::vector<char*> argv;
        // The loop needs a reference: argv must point into storage, which outlives it. The
        // non-const data() also detaches each array from the case table.
        for (QByteArray& a : storage)
            argv.push_back(a.data());
        classCmdLine::HidePasswordsInArguments(int(argv.size()), argv.data());
        QList<QByteArray> after;
        for (char* a : argv)
            after << QByteArray(a);
        EXPECT_EQ(after, c.after) << c.args.join(' ').toStdString();
    }
}
