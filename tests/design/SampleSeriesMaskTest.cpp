// The sample series (count box, values, format, overflow, the object's seed left alone) and
// the mask pattern file (sections, tabs, blank lines, short fields, whole numbers).

#include "ObjectSourceFixture.h"

#include "design/BCmaskPatterns.h"
#include "design/SampleSeries.h"
#include "model/AtomFormat.h"

#include <QFile>
#include <QTemporaryDir>

using namespace objsrc;

namespace {

// A text that gives no number from 1 to 1000 is replaced by 100 and reported through the flag.
// "12abc" counts as 12 because the leading digits are enough, and "2.5" keeps its fraction.
TEST(SampleSeriesCount, OutOfRangeAndFractions)
{
    const struct {
        const char* text;
        double count;
        bool corrected;
    } cases[] = {{"0", 100, true},   {"1001", 100, true}, {"abc", 100, true}, {"", 100, true},
                 {"1000", 1000, false}, {"1", 1, false},  {"2.5", 2.5, false}, {"12abc", 12, false}};
    for (const auto& c : cases) {
        bool bCorrected = false;
        EXPECT_EQ(SampleSeries::SampleCount(QString::fromLatin1(c.text), bCorrected), c.count) << c.text;
        EXPECT_EQ(bCorrected, c.corrected) << c.text;
    }
}

using Series = DocFixture;

TEST_F(Series, ValuesFormatRolloverAndSeedKept)
{
    classAtom* t = Add(AtomKind::Text, QStringLiteral("Text1"));
    // With the rollover text "3", the series runs 1, 2, 3 and then starts again at 1, which is why
    // the fourth line below ends in 1.
    t->SetSerialNumericParms(0, 1, 1, true, 1, QStringLiteral("3"), true, QString(), false);
    t->SetSFormat(QStringLiteral("00000"));
    SampleSeries::Result r = SampleSeries::Lines(*t, true, 4, false);
    EXPECT_EQ(r.lines, (QStringList{"Label 1      1", "Label 2      2", "Label 3      3", "Label 4      1"}));
    // The last argument asks for the object's format, so "00000" turns the value 3 into 00003.
    // With false, as above, the bare number is shown.
    r = SampleSeries::Lines(*t, true, 3, true);
    EXPECT_EQ(r.lines.at(2), QStringLiteral("Label 3      00003"));
    // A count of 2.5 gives two lines: labels 1 and 2 lie within it, label 3 does not.
    EXPECT_EQ(SampleSeries::Lines(*t, true, 2.5, false).lines.size(), 2);

    // The preview computes on a copy: the seed a print job would save is unchanged.
    classAtom plain;
    plain.EquateMeTo(*t, true, true);
    // The expected value is computed on the copy, so that working it out cannot disturb the object
    // under test.
    const double before = plain.CalculateSerialDecimalResult(1);
    SampleSeries::Lines(*t, true, 100, false);
    EXPECT_EQ(t->CalculateSerialDecimalResult(1), before);
    t->SetSerialNumericParms(0, 1, 1, true, 1, QString(), false, QString(), false);
    // Finishing a job of one label moves the seed from 1 to 2, so saving the seed still works
    // after the previews.
    t->PrintJobIsDone(1);
    EXPECT_EQ(t->GetSerialDecimalSeed(), 2);

    // The alphabetic series ignores the format.
    t->SetSerialAlphaParms(0, QStringLiteral("A"), QStringLiteral("Z"), QStringLiteral("A"), 1, false, 1, false, false);
    // The second argument selects the alphabetic series. Formatting is asked for here too, yet the
    // letters come out bare.
    r = SampleSeries::Lines(*t, false, 3, true);
    EXPECT_EQ(r.lines, (QStringList{"Label 1      A", "Label 2      B", "Label 3      C"}));
}

TEST_F(Series, OverflowKeepsTheLinesBeforeIt)
{
    classAtom* t = Add(AtomKind::Text, QStringLiteral("Text1"));
    // The seed lies one step below the highest valid value. Label 1 gives 99999999999998 and label
    // 2 gives 99999999999999, while label 3 would pass the limit. The result therefore keeps two
    // lines and sets the overflow flag.
    t->SetSerialNumericParms(0, 1, 99999999999998.0, false, 1, QString(), false, QString(), false);
    const SampleSeries::Result r = SampleSeries::Lines(*t, true, 10, false);
    EXPECT_TRUE(r.bOverflow);
    EXPECT_EQ(r.lines.size(), 2);
}

class MaskFile : public ::testing::Test {
protected:
    // Takes raw bytes, so the test decides the line ends and the encoding itself. The file is
    // opened without text translation, and it is flushed and closed when f goes out of scope,
    // before the caller reads the path.
    QString Write(const QByteArray& bytes)
    {
        const QString p = dir.filePath(QStringLiteral("BCmaskPatterns.txt"));
        QFile f(p);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(bytes);
        return p;
    }
    QTemporaryDir dir;
};

TEST_F(MaskFile, SectionsLinesAndFields)
{
    // Section 25 stops at its END line, while section 26 has none and runs to the end of the file.
    // The bar behind \xE9 also ends the hex escape, which would otherwise swallow a following hex
    // digit.
    const QString p = Write("comment line\r\n"
                            " **BEGIN 6 indented\r\n"
                            "**begin 6 lower case\r\n"
                            "**BEGIN 25 UCC/EAN 128\r\n"
                            "(00)\t|\tSerial Shipping Container Code|\t18 digits|(00)000000000000000000|\r\n"
                            "   \t  \r\n"
                            "\r\n"
                            "1|Short AI|n2|(1)00\r\n"
                            "(10)|Batno \xE9|an..20|(10)XXXXXXXXXXXXXXXXXXXX\r\n"
                            "**END\r\n"
                            "**BEGIN 26\r\n"
                            "(99)|Other|x|(99)X\r\n");
    const QList<BCmaskPatterns::Pattern> l = BCmaskPatterns::ReadSection(p, 25);
    // Five lines stand between BEGIN and END. The one with only blanks and a tab and the empty one
    // give no pattern, which leaves three.
    ASSERT_EQ(l.size(), 3);
    // The tabs around the first bar are gone from both fields, and the closing bar adds no further
    // field.
    EXPECT_EQ(l[0], (BCmaskPatterns::Pattern{"(00)", "Serial Shipping Container Code", "18 digits",
                                             "(00)000000000000000000"}));
    EXPECT_EQ(l[1].sAI, "");             // a one-character field stays empty
    EXPECT_EQ(l[1].sDescription, "Short AI");
    EXPECT_EQ(l[2].sDescription, QString::fromUtf8("Batno \u00E9"));   // Windows-1252
    EXPECT_TRUE(BCmaskPatterns::HasSection(p, 25));
    EXPECT_TRUE(BCmaskPatterns::HasSection(p, 26));
    EXPECT_EQ(BCmaskPatterns::ReadSection(p, 26).size(), 1);
    // The indented and lower-case lines open nothing; 2 is not taken for 25.
    EXPECT_FALSE(BCmaskPatterns::HasSection(p, 6));
    EXPECT_FALSE(BCmaskPatterns::HasSection(p, 2));
    EXPECT_TRUE(BCmaskPatterns::ReadSection(p, 2).isEmpty());
    // A file that does not exist reads as an empty list, the same as a section that is not there.
    EXPECT_TRUE(BCmaskPatterns::ReadSection(dir.filePath("missing.txt"), 25).isEmpty());
}

TEST(ShippedMaskFile, HoldsTheUccEan128Section)
{
    // The path leads into the source tree, so the test reads the file kept there. The macro has to
    // be a string literal because QStringLiteral needs one at compile time.
    const QString p = QStringLiteral(VELTRANE_SOURCE_DIR) + QStringLiteral("/share/veltrane/BCmaskPatterns.txt");
    const QList<BCmaskPatterns::Pattern> l = BCmaskPatterns::ReadSection(p, 25);
    ASSERT_GE(l.size(), 10);
    // For a pattern whose AI is "(10)", the sample value 123456 has to come out as "(10)123456".
    for (const BCmaskPatterns::Pattern& pat : l) {
        EXPECT_TRUE(pat.sAI.startsWith(u'(')) << pat.sAI.toStdString();
        EXPECT_FALSE(pat.sDescription.isEmpty());
        // The mask puts the AI in front of the value.
        EXPECT_EQ(AtomFormat::GetSampleTestFormat(QStringLiteral("123456"), pat.sMask), pat.sAI + "123456")
            << pat.sMask.toStdString();
    }
}

}
