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
