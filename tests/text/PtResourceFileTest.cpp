/*
 * Feeds short byte strings to PtResourceFile::Parse and checks the entries, their line numbers and
 * the fault messages. A result carries both an error text and the entries, so the entries are
 * looked at only once the error is known to be empty. The last test sends texts through Escape and
 * back through Parse.
 */
#include "text/PtResourceFile.h"

#include <gtest/gtest.h>

TEST(PtResourceFile, ReadsEntriesCommentsAndEscapes)
{
    const QByteArray data = "# comment\n"
                            "\n"
                            "ID_A \"  two blanks each side  \"\n"
                            "ID_B \"say \\\"hi\\\" \\\\ done\"\r\n"
                            "ID_C \"line one\\r\\nline two\\tend\"\n"
                            "ID_D \"\"\n"
                            "ID_E \"Quick\xc2\xae\"   \n"
                            "ID_F \"no line feed at the end\"";
    const PtResourceFile::Result r = PtResourceFile::Parse(data);
    ASSERT_TRUE(r.error.isEmpty()) << r.error.toStdString();
    // Must stop the test on a mismatch, since the loop below indexes six entries.
    ASSERT_EQ(r.entries.size(), 6);
    const struct
    {
        const char* name;
        QString text;
        int line;
    } expected[] = {
        {"ID_A", QStringLiteral("  two blanks each side  "), 3},
        {"ID_B", QStringLiteral("say \"hi\" \\ done"), 4},
        {"ID_C", QStringLiteral("line one\r\nline two\tend"), 5},
        {"ID_D", QString(), 6},
        {"ID_E", QStringLiteral("Quick\u00ae"), 7},
        {"ID_F", QStringLiteral("no line feed at the end"), 8},
    };
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(r.entries[i].name, QByteArrayView(expected[i].name));
        EXPECT_EQ(r.entries[i].text, expected[i].text) << expected[i].name;
        EXPECT_EQ(r.entries[i].line, expected[i].line) << expected[i].name;
    }
}

TEST(PtResourceFile, NamesTheLineOfAFault)
{
    const struct
    {
        QByteArray data;
        const char* error;
    } rows[] = {
        {"ID_A \"x\"\nBTN \"y\"\n", "line 2: expected an identifier starting with ID_"},
        {"ID_ \"y\"\n", "line 1: expected an identifier starting with ID_"},
        {"ID_A\"x\"\n", "line 1: expected one blank and a double quote after ID_A"},
        {"ID_A  \"x\"\n", "line 1: expected one blank and a double quote after ID_A"},
        {"ID_A x\n", "line 1: expected one blank and a double quote after ID_A"},
        {"ID_A \"x\n", "line 1: the text has no closing double quote"},
        {"ID_A \"x\" y\n", "line 1: unexpected characters after the closing double quote"},
        {"ID_A \"a\"b\"\n", "line 1: a double quote inside the text must be written \\\""},
        {"ID_A \"a\\qb\"\n", "line 1: unknown escape \\q"},
        {"ID_A \"a\\\"\n", "line 1: the text ends with a lone backslash"},
        {"ID_AB \"x\"\n# c\nID_ab \"y\"\n", "line 3: ID_ab appears twice"},
    };
    for (const auto& row : rows) {
        const PtResourceFile::Result r = PtResourceFile::Parse(row.data);
        EXPECT_EQ(r.error.toStdString(), std::string(row.error)) << row.data.toStdString();
    }
}

TEST(PtResourceFile, EscapeIsTheInverseOfParse)
{
    const QString texts[] = {QString(), QStringLiteral(" a  b "), QStringLiteral("q\"uote\\back"),
                             QStringLiteral("cr\r\nlf\ttab"), QStringLiteral("Quick\u00ae")};
    for (const QString& t : texts) {
        // Escape has to turn line breaks, tabs, quotes and backslashes into escapes; a raw line
        // feed would end the entry in the middle of its text.
        const QByteArray line = "ID_X \"" + PtResourceFile::Escape(t) + "\"\n";
        const PtResourceFile::Result r = PtResourceFile::Parse(line);
        ASSERT_TRUE(r.error.isEmpty()) << r.error.toStdString();
        ASSERT_EQ(r.entries.size(), 1);
        EXPECT_EQ(r.entries[0].text, t);
    }
}
