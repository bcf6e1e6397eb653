// The value of text and barcode objects for the current label, by source and
// draw target, with masks, prefixes, suffixes, joins, bindings and the marks
// of the symbologies; serials, lists and dates; MaxiCode carrier fields.

#include "AtomTestFixture.h"

#include "core/AtomSymbology.h"
#include "core/ProgramObjects.h"
#include "core/classCustomListMgr.h"
#include "core/classNumberSystem.h"
#include "model/AtomSymbolFit.h"
#include "model/AtomValueContext.h"
#include "platform/Clock.h"
#include "platform/VbError.h"
#include "text/PtText.h"

#include <QDir>
#include <QFile>

namespace {

// Fills a member through its name and the text form of its value, so numbers, flags and strings
// are all set the same way. An unknown name fails the assertion, but that leaves only this helper:
// the calling test runs on with the member unset.
void set(classAtom* a, const char* member, const QString& value)
{
    const AtomMemberInfo* m = classAtom::FindMember(member);
    ASSERT_NE(m, nullptr) << member;
    a->StoreMemberText(*m, value);
}

// Expected in front of UCC data. It is a QString so that the tables can join it to literals with
// +.
const QString kF1 = QString(QChar(185));
// Expected in front of the data of symbologies 6 and 24 when the append flag is set; where both
// marks apply, it follows kF1.
const QString kMA = QString(QChar(178));

// Puts the value computation in a known state: label number, record copy and preview flag reach it
// through callbacks that read the fixture's own members, and list entries come from a file in the
// test's folder. A test changes a member and the next value asked for follows it.
class AtomValueTest : public AtomTest {
protected:
    void SetUp() override
    {
        AtomTest::SetUp();
        AtomValueContext::Reset();
        AtomValueContext::Providers p;
        // The callbacks capture this and read the member at the time of the call, not now. They
        // must not outlive the fixture, which is why TearDown resets the context.
        p.currentLabelNumZB = [this] { return m_nLabelZB; };
        p.recordCopyZB = [this] { return m_nRecordCopyZB; };
        p.previewDataMode = [this] { return m_bPreview; };
        AtomValueContext::Set(p);
        const QString folder = m_dir.filePath("UserDefinedLists");
        QDir().mkpath(folder);
        QFile f(folder + "/Colours.txt");
        // A fatal failure here ends SetUp, and gtest then skips the test body, so no test runs
        // without its list.
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("red\r\ngreen\r\nblue\r\n");
        // Closing flushes the entries to disk before the manager is given the folder.
        f.close();
        ProgramObjects::All().g_CustomListMgr.object = std::make_shared<classCustomListMgr>(folder);
    }
    // The list manager and the callbacks sit in global state, so both are dropped here, before the
    // base class tears down; otherwise the next test would inherit them.
    void TearDown() override
    {
        ProgramObjects::All().g_CustomListMgr.object.reset();
        AtomValueContext::Reset();
        AtomTest::TearDown();
    }

    // The fixed value and the supplied value differ, so a result shows which of the two was used.
    // The source is left at its default, under which the fixed value is given. The pointer must
    // not be used after the document's list is cleared.
    classAtom* Text(const QString& name = "Text1")
    {
        classAtom* a = m_doc.Add(AtomKind::Text);
        set(a, "m_sName", name);
        set(a, "m_sSValue", "fixed");
        set(a, "m_sSV_EV", "ev");
        return a;
    }
    // Starts with the same two stored values as a text, so rows for both kinds can be compared;
    // only the symbology is extra.
    classAtom* Barcode(int sym, const QString& name = "Devezor1")
    {
        classAtom* a = m_doc.Add(AtomKind::Devezor);
        set(a, "m_sName", name);
        set(a, "m_nBcSym", QString::number(sym));
        set(a, "m_sSValue", "fixed");
        set(a, "m_sSV_EV", "ev");
        return a;
    }

    // Zero-based: the first label of a job is 0, and a serial gives its seed there.
    int32_t m_nLabelZB = 0;
    int32_t m_nRecordCopyZB = 0;
    bool m_bPreview = false;
};

struct ValueRow {
    int kind;          // 5 text, 6 barcode, 1011 linked sub-value
    int source;
    int target;
    int labelZB;
    const char* placeholder;
    bool preview;
    const char* column;   // m_sDbTableDotField
    const char* expected;
    // True when the target is one that the source does not handle: one message must appear,
    // whatever value is returned with it.
    bool logicError;
};

// Asks one object per row for one target and checks both the value and the number of messages. The
// masks are the same in all rows, so the letter case of a text result shows whether the mask was
// applied: a fixed text stays "fixed", while a supplied "ev" becomes "EV".
TEST_F(AtomValueTest, ValueBySourceAndTarget)
{
    // Text mask ">" upper-cases what is masked; the barcode mask "[LEFT:5]"
    // cuts what the barcode encodes. Fixed value "fixed", supplied value "ev".
    const ValueRow rows[] = {
        // 0 fixed: never masked for a text; masked for a barcode.
        {5, 0, 1, 0, "", false, "", "fixed", false},
        {5, 0, 2, 0, "", false, "", "fixed", false},
        {5, 0, 7, 0, "", false, "", "fixed", false},
        {6, 0, 2, 0, "", false, "", "fixed", false},
        // 1 decimal serial for label N = number + 1.
        {5, 1, 1, 0, "", false, "", "1", false},
        {5, 1, 2, 4, "", false, "", "5", false},
        {6, 1, 3, 11, "", false, "", "12", false},
        // 2 prompt.
        {5, 2, 1, 0, "", false, "", "'Text1:Prompt'", false},
        {5, 2, 4, 0, "ph", false, "", "PH", false},
        {5, 2, 3, 0, "", false, "", "'Text1:Prompt'", false},
        {5, 2, 2, 0, "", false, "", "EV", false},
        {5, 2, 7, 0, "", false, "", "fixed", true},
        {6, 2, 1, 0, "", false, "", "1234", false},
        {6, 2, 1, 0, "ph", false, "", "ph", false},
        {6, 2, 2, 0, "", false, "", "ev", false},
        {6, 2, 7, 0, "", false, "", "fixed", true},
        {1011, 2, 1, 0, "", false, "", "FIXED", false},
        {1011, 2, 1, 0, "ph", false, "", "PH", false},
        // 4 data-source column.
        {5, 4, 1, 0, "", false, "", "'Text1: <not mapped>'", false},
        {5, 4, 1, 0, "", false, "[T].[C]", "'Text1:[T].[C]'", false},
        {5, 4, 1, 0, "ph", false, "[T].[C]", "PH", false},
        {5, 4, 1, 0, "ph", true, "[T].[C]", "ev", false},
        {5, 4, 3, 0, "", false, "", "EV", false},
        {5, 4, 2, 0, "", false, "", "EV", false},
        {5, 4, 0, 0, "", false, "", "fixed", true},
        {6, 4, 1, 0, "", false, "", "1234", false},
        {6, 4, 1, 0, "", true, "", "ev", false},
        {6, 4, 3, 0, "", false, "", "ev", false},
        {1011, 4, 1, 0, "", false, "", "FIXED", false},
        {1011, 4, 1, 0, "", true, "", "EV", false},
        // 6 alphabetic serial (character set 1, seed 0): a, b, ..., z, aa.
        {5, 6, 1, 0, "", false, "", "A", false},
        {5, 6, 2, 26, "", false, "", "AA", false},
        {6, 6, 2, 27, "", false, "", "ab", false},
        // 7 user list Colours.txt (red, green, blue).
        {5, 7, 1, 0, "", false, "", "RED", false},
        {5, 7, 1, 0, "ph", false, "", "PH", false},
        {5, 7, 2, 4, "", false, "", "GREEN", false},
        {5, 7, 3, 2, "", false, "", "BLUE", false},
        {5, 7, 7, 0, "", false, "", "", false},
        {6, 7, 1, 0, "", false, "", "1234", false},
        {6, 7, 2, 1, "", false, "", "green", false},
        // 8 prompt from a list.
        {5, 8, 1, 0, "", false, "", "red", false},
        {5, 8, 2, 0, "", false, "", "EV", false},
        {6, 8, 1, 0, "", false, "", "1234", false},
        // 9 the copy number of the record (copy 2 zero-based).
        {5, 9, 1, 0, "", false, "", "3", false},
        {5, 9, 1, 0, "ph", false, "", "PH", false},
        {5, 9, 1, 0, "ph", true, "", "3", false},
        {5, 9, 2, 0, "", false, "", "3", false},
        {5, 9, 8, 0, "", false, "", "3", true},
        {6, 9, 2, 0, "", false, "", "", false},
        // Unknown source.
        {5, 12, 2, 0, "", false, "", "", false},
    };
    // The copy number is shown one-based, so copy 2 here must appear as 3.
    m_nRecordCopyZB = 2;
    for (const ValueRow& r : rows) {
        SCOPED_TRACE(testing::Message() << "kind " << r.kind << " source " << r.source << " target " << r.target
                                        << " label " << r.labelZB << " ph '" << r.placeholder << "'");
        // Starts each row with an empty document, so no member set for one row can leak into the
        // next.
        m_doc.m_atoms.clear();
        // Kind 1011 starts as an ordinary text and only has its type overwritten below, so it
        // carries the same name and stored values.
        classAtom* a = r.kind == 6 ? Barcode(11) : Text();
        if (r.kind == 1011)
            set(a, "m_nType", "1011");
        set(a, "m_nSVType", QString::number(r.source));
        set(a, "m_sSPlaceHld", r.placeholder);
        set(a, "m_sDbTableDotField", r.column);
        set(a, "m_sSFormat", ">");
        set(a, "m_sSFormatBC", "[LEFT:5]");
        set(a, "m_nSerialAlphaCharSet", "1");
        set(a, "m_sPickListID", "Colours.txt");
        // Serials and lists are worked out from this number. List label 4 is entry 4 mod 3 = 1,
        // green; alphabetic label 26 is aa, which the text mask turns into AA.
        m_nLabelZB = r.labelZB;
        m_bPreview = r.preview;
        // The message counter is not reset between rows, so each row compares it with its own
        // starting point.
        const int before = Asked();
        const QString v = a->GimmeTextBCStringValue(int16_t(r.target), 2, true);
        EXPECT_EQ(v, QString::fromUtf8(r.expected));
        EXPECT_EQ(Asked() - before, r.logicError ? 1 : 0);
        if (r.logicError) {
            // The message quotes the target number, which ties it to this row's call.
            EXPECT_TRUE(Last().text.contains("nWorkPallette=" + QString::number(r.target) + " is unknown."));
        }
    }
}

// The mask sees only the value: "ev" becomes "EV", and the lower-case "p-" and "-s" are added
// afterwards.
TEST_F(AtomValueTest, PrefixAndSuffixOfATextGoOnAfterMasking)
{
    classAtom* a = Text();
    set(a, "m_nSVType", "2");
    set(a, "m_sSFormat", ">");
    set(a, "m_sPreString", "p-");
    set(a, "m_sPostString", "-s");
    // Both settings give the same result, because for a text the include flags do not move the
    // prefix and suffix in front of the mask.
    for (bool b : {false, true}) {
        a->SetIncludePrefix(b);
        a->SetIncludeSuffix(b);
        EXPECT_EQ(a->GimmeTextBCStringValue(2), "p-EV-s");
        EXPECT_EQ(a->GetLastValue(), "p-EV-s");
    }
    // The post-format operation acts on the finished text.
    set(a, "m_sSFormat", ">[RIGHT:4]");
    // RIGHT waits for the joined text: the last four characters of "p-EV-s" are "EV-s". Had it run
    // with the upper-casing, "EV" would be too short to cut and the result would stay "p-EV-s".
    EXPECT_EQ(a->GimmeTextBCStringValue(2), "EV-s");
}

// For a barcode the flags decide whether prefix and suffix are joined before or after the mask.
// With only the suffix included, "abcss" is cut to "abcs" and "pp" is put in front: "ppabcs". With
// neither, "abc" is shorter than four and stays whole, giving "ppabcss".
TEST_F(AtomValueTest, IncludeOrdersOfABarcode)
{
    struct Row {
        bool pre, post;
        // The readable line takes the upper-casing mask, the encoded data the cutting one, so the
        // two strings differ in the same call.
        const char* caption;
        const char* data;
    };
    const Row rows[] = {
        {true, true, "PPABCSS", "ppab"},
        {true, false, "PPABCss", "ppabss"},
        {false, true, "ppABCSS", "ppabcs"},
        {false, false, "ppABCss", "ppabcss"},
    };
    classAtom* a = Barcode(11);
    set(a, "m_sSValue", "abc");
    set(a, "m_sPreString", "pp");
    set(a, "m_sPostString", "ss");
    set(a, "m_sSFormat", ">");
    set(a, "m_sSFormatBC", "[LEFT:4]");
    for (const Row& r : rows) {
        SCOPED_TRACE(testing::Message() << r.pre << r.post);
        // The plain and the BC pair of flags are set alike, so each row has one include order for
        // caption and data.
        a->SetIncludePrefix(r.pre);
        a->SetIncludeSuffix(r.post);
        a->SetIncludePrefixBC(r.pre);
        a->SetIncludeSuffixBC(r.post);
        EXPECT_EQ(a->GimmeTextBCStringValue(2), QString::fromUtf8(r.data));
        EXPECT_EQ(a->GetLastValue(), QString::fromUtf8(r.data));
        // The caption is a by-product of the value call above and has to be read after it.
        EXPECT_EQ(a->GetLastCaptionText(), QString::fromUtf8(r.caption));
    }
}

// Checks the characters put around the data. For symbology 2 the position picks the start and stop
// letters: 0 gives A and D, 1 gives D and D, 2 gives D and A, and an unknown 5 falls back to A and
// A. Symbologies 0 and 11 get a leading space, and 10 gets nothing.
TEST_F(AtomValueTest, SymbologyMarks)
{
    struct Row {
        int sym;
        const char* value;
        bool append;
        int pos;
        // Symbology 25 is marked as UCC data even with this flag off; symbology 6 needs the flag
        // for the mark, but not for the check digit.
        bool ucc;
        bool chk;
        // The check digit is added only for 2; with 1 the mark stays but neither the data nor the
        // out parameter receives a digit.
        int gimme;
        QString data;
        QString chkDigit;
    };
    const Row rows[] = {
        {2, "123", false, 0, false, false, 2, "A123A", "-"},
        {2, "123", true, 0, false, false, 2, "A123D", "-"},
        {2, "123", true, 1, false, false, 2, "D123D", "-"},
        {2, "123", true, 2, false, false, 2, "D123A", "-"},
        {2, "123", true, 5, false, false, 2, "A123A", "-"},
        {11, "123", true, 0, false, false, 2, " 123", "-"},
        {0, "123", true, 0, false, false, 2, " 123", "-"},
        {6, "123", true, 0, false, false, 2, kMA + "123", "-"},
        {24, "123", true, 0, false, false, 2, kMA + "123", "-"},
        {10, "123", true, 0, false, false, 2, "123", "-"},
        {25, "12345", false, 0, false, true, 2, kF1 + "12345" + "7", "7"},
        {25, "12345", false, 0, false, true, 1, kF1 + "12345", "-"},
        {25, "12345", false, 0, false, false, 2, kF1 + "12345", "-"},
        {6, "12345", false, 0, true, true, 2, kF1 + "12345" + "7", "7"},
        {6, "12345", false, 0, false, true, 2, "12345" + QString("7"), "7"},
        {6, "12345", true, 0, true, false, 2, kF1 + kMA + "12345", "-"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(testing::Message() << "sym " << r.sym << " append " << r.append << " pos " << r.pos);
        m_doc.m_atoms.clear();
        classAtom* a = Barcode(r.sym);
        set(a, "m_sSValue", r.value);
        set(a, "m_bBcAppend", r.append ? "True" : "False");
        set(a, "m_nBcAppendPos", QString::number(r.pos));
        set(a, "m_bBcUCCEAN128", r.ucc ? "True" : "False");
        set(a, "m_bBcUCCChkDigit", r.chk ? "True" : "False");
        // The dash stays in place when no digit is worked out, which is how a row tells "not set"
        // from a digit.
        QString chk = "-";
        EXPECT_EQ(a->GimmeTextBCStringValue(1, int16_t(r.gimme), true, chk), r.data);
        EXPECT_EQ(chk, r.chkDigit);
    }
    // The printer languages that mark UCC data themselves get none.
    m_doc.m_atoms.clear();
    classAtom* a = Barcode(25);
    set(a, "m_sSValue", "12345");
    // The third argument is what holds back the mark: symbology 25 would otherwise put kF1 in
    // front.
    EXPECT_EQ(a->GimmeTextBCStringValue(2, 2, false), "12345");
}

// The parent, mode 0, gives its own piece and then those of modes 1, 2 and so on, stopping at the
// first missing number. Mode 3 does not exist, so "E" at mode 4 is never reached.
TEST_F(AtomValueTest, SubstringJoin)
{
    classAtom* p = Text("T.000");
    set(p, "m_nSubSMode", "0");
    set(p, "m_sSubSParent", "T");
    set(p, "m_sSValue", "A");
    auto member = [&](int n, const char* value) {
        classAtom* m = Text(QStringLiteral("T.%1").arg(n, 3, 10, QLatin1Char('0')));
        set(m, "m_nSubSMode", QString::number(n));
        set(m, "m_sSubSParent", "T");
        set(m, "m_sSValue", value);
        return m;
    };
    classAtom* b = member(1, "B");
    // The flag switches on a character after this piece, and the next call gives its code: 32 is a
    // space, hence "AB C".
    b->bSetSubSTxIncAfter(true);
    b->nSetSubSTxIncAfter(32);
    member(2, "C");
    member(4, "E");   // after a gap: never joined
    EXPECT_EQ(p->GimmeTextBCStringValue(2), "AB C");
    // A member asked on its own gives its value alone.
    EXPECT_EQ(b->GimmeTextBCStringValue(2), "B");

    // Leave-out after an empty piece.
    set(p, "m_sSValue", "");
    // With the parent's piece empty, this member drops out together with its trailing space, and
    // the join goes straight on to "C".
    b->bSetSubSTxIgPrevBlk(true);
    EXPECT_EQ(p->GimmeTextBCStringValue(2), "C");
}

// Each piece can be kept out of the encoded data or out of the caption. The parent is barred from
// the data and the member from the caption, so the two requests share no piece.
TEST_F(AtomValueTest, BarcodeJoinFlags)
{
    classAtom* p = Barcode(11, "B.000");
    set(p, "m_nSubSMode", "0");
    set(p, "m_sSubSParent", "B");
    set(p, "m_sSValue", "P");
    set(p, "m_bSubSBCIncInBCV", "False");
    classAtom* m = Barcode(11, "B.001");
    set(m, "m_nSubSMode", "1");
    set(m, "m_sSubSParent", "B");
    set(m, "m_sSValue", "m1");
    set(m, "m_sSFormatBC", ">");
    set(m, "m_bSubSBCIncInCap", "False");
    // Only the member is left in the data, and its own mask has already turned "m1" into "M1".
    EXPECT_EQ(p->GimmeTextBCStringValue(2, 2, true), "M1");
    // Asking with 1 gives the caption side, where the member is left out and only the parent's "P"
    // remains.
    EXPECT_EQ(p->GimmeTextBCStringValue(2, 1, true), "P");
    EXPECT_EQ(p->GetLastCaptionText(), "P");
}

// A barcode bound to a text known only at print time (prompt, data-source column, counter, date,
// time) shows its own sample value on the design screen, whatever the text's placeholder; in the
// preview a prompted or bound text still gives the sample.
TEST_F(AtomValueTest, BoundBarcodeShowsItsOwnSample)
{
    const struct {
        const char* source;        // the bound text's source
        const char* placeholder;
        const char* mask;          // the text's mask
        int target;
        const char* shown;
    } rows[] = {
        {"2", "", "", 1, "1234"},
        {"2", "000012345678", "", 1, "1234"},
        {"2", "000012345678", "", 3, "1234"},
        {"4", "55555", "", 1, "1234"},
        {"5", "777", "", 1, "1234"},
        {"7", "98765", "", 1, "1234"},
        {"8", "98765", "", 1, "1234"},
        {"2", "12", "0000", 1, "1234"},
        {"2", "12", "0000", 4, "1234"},
    };
    // The document is not cleared between rows, so the counter gives each text and its barcode a
    // name of their own; a repeated name would make the binding ambiguous.
    int n = 0;
    for (const auto& r : rows) {
        const QString name = QStringLiteral("Src%1").arg(++n);
        classAtom* text = Text(name);
        set(text, "m_nSVType", r.source);
        set(text, "m_sSPlaceHld", r.placeholder);
        set(text, "m_sSFormat", r.mask);
        classAtom* bc = Barcode(11, QStringLiteral("Bc%1").arg(n));
        set(bc, "m_nSVType", "5");
        set(bc, "m_sOOName", name);
        EXPECT_EQ(bc->GimmeTextBCStringValue(int16_t(r.target)), QString::fromLatin1(r.shown))
            << r.source << " " << r.placeholder << " target " << r.target;
    }
}

// A bound object takes its value from the object it names. For the design text the wrapping is
// nested: the source's own 'Text1:Prompt' is put inside the quotes of Text2.
TEST_F(AtomValueTest, Bindings)
{
    classAtom* src = Text("Text1");
    set(src, "m_nSVType", "2");
    classAtom* t = Text("Text2");
    set(t, "m_nSVType", "5");
    set(t, "m_sOOName", "Text1");
    EXPECT_EQ(t->GimmeTextBCStringValue(1), "'Text2:'Text1:Prompt''");
    EXPECT_EQ(t->GimmeTextBCStringValue(2), "ev");

    classAtom* bc = Barcode(11);
    set(bc, "m_nSVType", "5");
    set(bc, "m_sOOName", "Text3");
    // The barcode above was bound to "Text3" before this object existed, so the name must be
    // looked up when the value is asked for, not when it is stored.
    classAtom* col = Text("Text3");
    set(col, "m_nSVType", "4");
    EXPECT_EQ(bc->GimmeTextBCStringValue(1), "1234");
    EXPECT_EQ(bc->GimmeTextBCStringValue(3), "ev");

    // A name that no object has.
    set(t, "m_sOOName", "Nobody");
    const int before = Asked();
    EXPECT_EQ(t->GimmeTextBCStringValue(2), "'Text2:same as-Nobody'");
    EXPECT_EQ(Asked(), before + 1);
    EXPECT_TRUE(Last().text.contains("that apparently does not exist.  InternalID=7"));
}

// The chain of objects being evaluated must be remembered, or these bindings would recurse without
// end. The object whose binding closes the circle supplies the error text.
TEST_F(AtomValueTest, BindingCyclesEndWithTheErrorValue)
{
    // Direct: Text1 -> Text2 -> Text1.
    classAtom* a = Text("Text1");
    classAtom* b = Text("Text2");
    set(a, "m_nSVType", "5");
    set(a, "m_sOOName", "Text2");
    set(b, "m_nSVType", "5");
    set(b, "m_sOOName", "Text1");
    // Text1 asks Text2, and Text2 points back to Text1, which is still being evaluated; so the
    // text names Text2 as the one that failed.
    EXPECT_EQ(a->GimmeTextBCStringValue(2), "'Text2:same as-Text1'");
    EXPECT_TRUE(Last().text.contains("refers back"));
    // Bound to itself.
    set(a, "m_sOOName", "Text1");
    // The shortest circle: the object itself is already being evaluated when its binding is
    // followed.
    EXPECT_EQ(a->GimmeTextBCStringValue(2), "'Text1:same as-Text1'");

    // Through a join: a member bound to its own group parent.
    m_doc.m_atoms.clear();
    classAtom* p = Text("G.000");
    set(p, "m_nSubSMode", "0");
    set(p, "m_sSubSParent", "G");
    set(p, "m_sSValue", "P");
    classAtom* m = Text("G.001");
    set(m, "m_nSubSMode", "1");
    set(m, "m_sSubSParent", "G");
    set(m, "m_nSVType", "5");
    set(m, "m_sOOName", "G.000");
    // The parent's join asks the member, whose binding leads back to the parent. Only the member's
    // piece turns into the error text; the parent's own "P" is kept in front of it.
    EXPECT_EQ(p->GimmeTextBCStringValue(2), "P'G.001:same as-G.000'");
}

// A serial is worked out from the label number: whole groups of "every" labels count as steps.
// With every 2, labels 0 and 1 give 1, labels 2 and 3 give 2, and label 4 gives 3. Direction 1
// counts down.
TEST_F(AtomValueTest, DecimalSerials)
{
    struct Row {
        int direction;
        double seed, step, every;
        // The limit itself is still printed. Past it the count goes to the reset value if there is
        // one, otherwise to the seed: limit 3 gives 1, 2, 3, 1, or with reset 0 gives 1, 2, 3, 0,
        // 1.
        const char* rollover;
        const char* reset;
        std::vector<double> values;
    };
    const Row rows[] = {
        {0, 1, 1, 1, "", "", {1, 2, 3, 4}},
        {0, 1, 1, 2, "", "", {1, 1, 2, 2, 3}},
        {1, 10, 2, 1, "", "", {10, 8, 6}},
        {0, 1, 1, 1, "3", "", {1, 2, 3, 1, 2, 3}},
        {0, 1, 1, 1, "3", "0", {1, 2, 3, 0, 1, 2, 3, 0}},
        {1, 5, 2, 1, "1", "", {5, 3, 1, 5, 3}},
        {0, 100, 5, 1, "", "", {100, 105, 110}},
    };
    for (const Row& r : rows) {
        classAtom* a = Text();
        // The setter takes step before seed, the reverse of the row's order. It also makes the
        // object a decimal serial, so no source is set here. An empty rollover or reset string
        // switches that feature off through the flag after it.
        a->SetSerialNumericParms(r.direction, r.step, r.seed, false, r.every, r.rollover, *r.rollover != 0, r.reset,
                                 *r.reset != 0);
        for (size_t i = 0; i < r.values.size(); ++i) {
            m_nLabelZB = int32_t(i);
            // QString::number keeps six significant digits by default, so expected values in the
            // table must not need more than that.
            EXPECT_EQ(a->GimmeTextBCStringValue(2), QString::number(r.values[i]))
                << "seed " << r.seed << " label " << i;
        }
    }
}

// With saving switched on, the end of a job stores the number that the next label would have had,
// so a later job continues without repeating or skipping one.
TEST_F(AtomValueTest, SavedSeedsMoveOnAcrossJobs)
{
    classAtom* a = Text();
    a->SetSerialNumericParms(0, 1, 1, true, 1, "4", true, "", false);
    // Job 1: labels 1, 2, 3.
    for (m_nLabelZB = 0; m_nLabelZB < 3; ++m_nLabelZB)
        a->GimmeTextBCStringValue(2);
    EXPECT_TRUE(a->PrintJobIsDone(1));
    EXPECT_EQ(a->GetSerialDecimalSeed(), 4);
    // Job 2 continues from 4 and rolls over to the seed 4 itself.
    QStringList job2;
    for (m_nLabelZB = 0; m_nLabelZB < 2; ++m_nLabelZB)
        job2 << a->GimmeTextBCStringValue(2);
    // Label 1 would be 5, past the limit 4, and without a reset value the count returns to the
    // seed, which is now 4.
    EXPECT_EQ(job2, QStringList({"4", "4"}));

    // A job of five labels from seed 1 leaves the seed 6.
    classAtom* b = Text("Text2");
    b->SetSerialNumericParms(0, 1, 1, true, 1, "", false, "", false);
    for (m_nLabelZB = 0; m_nLabelZB < 5; ++m_nLabelZB)
        b->GimmeTextBCStringValue(2);
    // Cleared first, so that the dirty flag checked below can only come from finishing the job.
    b->SetDirty(false);
    EXPECT_TRUE(b->PrintJobIsDone(1));
    EXPECT_EQ(b->GetSerialDecimalSeed(), 6);
    EXPECT_TRUE(b->IsDirty());

    // Alphabetic: seed Z, three labels, next job starts at AC.
    classAtom* c = Text("Text3");
    c->SetSerialAlphaParms(0, "Z", "A", "A", 1, true, 1, false, false);
    QStringList alpha;
    for (m_nLabelZB = 0; m_nLabelZB < 3; ++m_nLabelZB)
        alpha << c->GimmeTextBCStringValue(2);
    EXPECT_EQ(alpha, QStringList({"Z", "AA", "AB"}));
    EXPECT_TRUE(c->PrintJobIsDone(1));
    // Alphabetic seeds are held as numbers counted from A = 0: Z is 25, AA 26, AB 27, and so AC
    // 28.
    EXPECT_EQ(c->GetSerialAlphaSeed(), 28);
}

// The seed is the largest number of fourteen digits, and one more step overflows. While a value is
// being computed the error is thrown to the caller; at the end of a job it is caught, reported and
// returned as false.
TEST_F(AtomValueTest, SeedOverflowAtTheEndOfAJobIsReported)
{
    classAtom* a = Text();
    a->SetSerialNumericParms(0, 1, 99999999999999.0, true, 1, "", false, "", false);
    m_nLabelZB = 0;
    EXPECT_EQ(a->GimmeTextBCStringValue(2), "99999999999999");
    // The next label would overflow: the value computation passes the error on.
    m_nLabelZB = 1;
    EXPECT_THROW(a->GimmeTextBCStringValue(2), VbError);
    // Goes back to the label that still fits, so the job ends after a valid value and the overflow
    // arises only when the next seed is worked out.
    m_nLabelZB = 0;
    a->GimmeTextBCStringValue(2);
    const int before = Asked();
    EXPECT_FALSE(a->PrintJobIsDone(1));
    EXPECT_EQ(Asked(), before + 1);   // shown although tracing is off
    EXPECT_TRUE(Last().text.contains("Overflow error encountered during the Auto Increment/Decrement calculation."));
    // The old seed is kept when the new one cannot be formed, yet the object is still marked as
    // changed.
    EXPECT_EQ(a->GetSerialDecimalSeed(), 99999999999999.0);
    EXPECT_TRUE(a->IsDirty());
}

// Checks the conversion in both directions. There is no zero digit, so lengths follow one another
// without a gap: in set 0, Z is 25, AA is 26, ZZ is 26 + 26 * 26 - 1 = 701 and AAA is 702. Sets 2
// and 3 have 52 letters, which moves AA or aa to 52. Code 9 behaves like set 0.
TEST_F(AtomValueTest, AlphabeticSets)
{
    struct Row {
        int charSet;
        double value;
        const char* text;
    };
    const Row rows[] = {
        {0, 0, "A"}, {0, 25, "Z"}, {0, 26, "AA"}, {0, 701, "ZZ"}, {0, 702, "AAA"},
        {1, 0, "a"}, {1, 27, "ab"}, {2, 26, "a"}, {2, 51, "z"}, {2, 52, "AA"},
        {3, 26, "A"}, {3, 52, "aa"}, {9, 26, "AA"}, {0, -1, ""},
    };
    classAtom* a = Text();
    for (const Row& r : rows) {
        // The set has to be in place first, because both the conversion and the seed parsing below
        // read their letters from it.
        a->SetSerialAlphaCharSet(r.charSet);
        EXPECT_EQ(a->ConvertDecimalNumToAlphaNumStr(r.value), QString::fromUtf8(r.text)) << r.charSet << " " << r.value;
        // A negative number turns into an empty string, which has no number to be read back.
        if (r.value >= 0) {
            a->SetSerialAlphaParms(0, r.text, r.text, r.text, 1, false, 1, false, false);
            EXPECT_EQ(a->GetSerialAlphaSeed(), r.value) << r.text;
        }
    }
    // A character outside the set changes nothing and says so.
    a->SetSerialAlphaCharSet(0);
    a->SetSerialAlphaParms(0, "AB", "A", "A", 1, false, 1, false, false);
    const int before = Asked();
    // The lower-case "b" is not in set 0, so the whole call is refused with one message and the
    // seed stays at AB, 27.
    a->SetSerialAlphaParms(0, "Ab", "A", "A", 1, false, 1, false, false);
    EXPECT_EQ(Asked(), before + 1);
    EXPECT_EQ(Last().text, PtText("ID_CLS_ATOM_SERIAL_TEXT_OUTSIDE_CHARSET").arg("Ab", classNumberSystem::CharSetForCode(0)));
    EXPECT_EQ(a->GetSerialAlphaSeed(), 27);
    // Characters outside the set are removed, not converted: the "a" is dropped instead of being
    // raised to "A".
    EXPECT_EQ(a->SerialAlphaSetting_TextBoxChange("  aB-C9 "), "BC");
}

// The entry is the step count times the step, wrapped at the end of the list. With step 2, labels
// 0 to 3 give entries 0, 2, 4 mod 3 = 1 and 6 mod 3 = 0. With every 2, each entry serves two
// labels.
TEST_F(AtomValueTest, ListStepping)
{
    struct Row {
        double step, every;
        std::vector<const char*> entries;
    };
    const Row rows[] = {
        {1, 1, {"red", "green", "blue", "red", "green"}},
        {1, 2, {"red", "red", "green", "green", "blue", "blue", "red"}},
        {2, 1, {"red", "blue", "green", "red"}},
    };
    for (const Row& r : rows) {
        classAtom* a = Text();
        set(a, "m_nSVType", "7");
        set(a, "m_sPickListID", "Colours.txt");
        a->SetLoopThruPickListStep(r.step);
        a->SetLoopThruPickListEvery(r.every);
        for (size_t i = 0; i < r.entries.size(); ++i) {
            m_nLabelZB = int32_t(i);
            EXPECT_EQ(a->GimmeTextBCStringValue(2), QString::fromUtf8(r.entries[i])) << r.step << " " << r.every << " " << i;
        }
    }
}

// All labels show "?" in place of the entry, but only the first one raises a message; otherwise a
// long job would stop at each label.
TEST_F(AtomValueTest, MissingListIsReportedOncePerJob)
{
    classAtom* a = Text();
    set(a, "m_nSVType", "7");
    set(a, "m_sPickListID", "Gone.txt");
    const int before = Asked();
    for (m_nLabelZB = 0; m_nLabelZB < 4; ++m_nLabelZB)
        EXPECT_EQ(a->GimmeTextBCStringValue(2), "?");
    EXPECT_EQ(Asked(), before + 1);
    EXPECT_TRUE(Last().text.contains("Gone.txt"));
    // Finishing the job clears the memory of the report, so the next value asked for raises the
    // message again.
    a->PrintJobIsDone(1);
    a->GimmeTextBCStringValue(2);
    EXPECT_EQ(Asked(), before + 2);
}

// The part selects date, time, both, or both with the time first; an unknown part or date format
// gives an empty string. A shifted day that the month lacks carries over: 31 February 2024 is two
// days past the 29th, so 2 March, and in 2025 it is three past the 28th, so 3 March.
TEST_F(AtomValueTest, DateAndTime)
{
    struct Row {
        int part, dateFmt, timeFmt, yrs, mns, days;
        const char* text;
    };
    const Row rows[] = {
        {2, 2, 2, 0, 0, 0, "1/31/2024 13:45"},
        {0, 2, 2, 0, 0, 1, "2/1/2024"},
        {0, 2, 2, 0, 1, 0, "3/2/2024"},           // 31 February carries into March (leap year)
        {0, 2, 2, 1, 1, 0, "3/3/2025"},
        {0, 2, 2, 0, -2, 0, "12/1/2023"},         // 31 November
        {0, 0, 0, 0, 0, 0, "Wednesday, January 31, 2024"},
        {0, 1, 0, 0, 0, 0, "31-Jan-24"},
        {1, 0, 0, 0, 0, 0, "1:45:30 PM"},
        {1, 0, 1, 0, 0, 0, "01:45 PM"},
        {3, 2, 2, 0, 0, 0, "13:45 1/31/2024"},
        {0, 5, 2, 0, 0, 0, ""},
        {4, 2, 2, 0, 0, 0, ""},
    };
    // Both guards must live until the end of the test: the expected strings depend on this fixed
    // moment and on US English names and formats.
    Clock::ScopedFix clock(QDateTime(QDate(2024, 1, 31), QTime(13, 45, 30)));
    Vb::ScopedLocale locale(Vb::Locale::EnUS());
    classAtom* t = Text();
    classAtom* b = Barcode(11);
    set(t, "m_nSVType", "3");
    set(b, "m_nSVType", "3");
    set(t, "m_sSFormat", ">");   // never applied to a text's date
    set(b, "m_sSFormatBC", ">");
    for (const Row& r : rows) {
        t->SetDTStuff(int16_t(r.part), int16_t(r.dateFmt), int16_t(r.timeFmt), int16_t(r.yrs), int16_t(r.mns), int16_t(r.days));
        b->SetDTStuff(int16_t(r.part), int16_t(r.dateFmt), int16_t(r.timeFmt), int16_t(r.yrs), int16_t(r.mns), int16_t(r.days));
        EXPECT_EQ(t->GimmeTextBCStringValue(2), QString::fromUtf8(r.text));
        // The barcode has the same date settings, so the upper-casing is the only difference
        // between the two results.
        EXPECT_EQ(b->GimmeTextBCStringValue(2), QString::fromUtf8(r.text).toUpper());
    }
}

// The carrier fields are separate objects tied to the barcode by its name. Properties 44, 43 and
// 42 read sub-values 1, 2 and 3, and each value is fitted to the mode before it is returned.
TEST_F(AtomValueTest, MaxiCodeFields)
{
    classAtom* bc = Barcode(13, "Maxi1");
    // Members are set through p.get() before the move, since the document takes over the object
    // and p is empty afterwards.
    auto proton = [&](int16_t n, const char* value, int source = 0) {
        auto p = std::make_unique<classAtom>();
        p->Init_ProtonID(n, "Maxi1");
        set(p.get(), "m_sSValue", value);
        set(p.get(), "m_nSVType", QString::number(source));
        set(p.get(), "m_sSV_EV", "ab-1");
        return m_doc.Adopt(std::move(p));
    };
    proton(1, "3");
    proton(2, "", 0);
    // Added last on purpose of order: the removeLast near the end of the test must hit this postal
    // code. Its source is a prompt, so it has a fixed value "12345" and a supplied value "ab-1".
    proton(3, "12345", 2);
    struct Row {
        int prop, mode;
        // True reads the fixed value, false the value for printing. In mode 3 the fixed "12345" is
        // padded to six characters, while the supplied "ab-1" is refused for its dash.
        bool staticOnly;
        const char* value;
        int error;
    };
    const Row rows[] = {
        {44, 2, false, "003", 0},
        {43, 2, false, "", 30029},
        {42, 2, true, "123450000", 0},
        {42, 3, true, "12345 ", 0},
        {42, 3, false, "ab-1", 30030},   // the prompt's answer on the printer
        {42, 4, true, "", 0},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(testing::Message() << r.prop << " mode " << r.mode);
        set(bc, "m_nBcMaxiMode", QString::number(r.mode));
        int16_t err = -1;
        EXPECT_EQ(bc->GetProton_SValue(int16_t(r.prop), r.staticOnly, 2, &m_doc, err), QString::fromUtf8(r.value));
        EXPECT_EQ(err, r.error);
    }
    // The source reported is that of the sub-value, not of the barcode: the postal code was made
    // with 2, the class with 0.
    EXPECT_EQ(bc->GetProton_SVType(42, &m_doc), 2);
    EXPECT_EQ(bc->GetProton_SVType(44, &m_doc), 0);
    // The mode leaves a previous error untouched.
    int16_t err = 30030;
    // The last row left the mode at 4. Asking for the mode does not write the error, so a caller
    // must not read it as the outcome of this call.
    EXPECT_EQ(bc->GetProton_SValue(41, false, 2, &m_doc, err), "4");
    EXPECT_EQ(err, 30030);
    // A sub-value that cannot be found.
    m_doc.m_atoms.removeLast();
    EXPECT_EQ(bc->GetProton_SValue(42, false, 2, &m_doc, err), "???");
    EXPECT_EQ(err, 1);
}

// A stored value outside its domain, and a symbol past the label's edges, are told in the
// catalogue's words with the object's values, whatever the object's name holds.
TEST_F(AtomValueTest, FaultsAndOverhangsAreToldInTheCataloguesWords)
{
    struct Row {
        const char* member;
        const char* value;
        const char* id;
        QStringList args;   // after the object's name
    };
    const Row rows[] = {
        {"m_nSVType", "12", "ID_CLS_ATOM_FAULT_VALUE_SOURCE", {"12", "8"}},
        {"m_dSerialDecimalEvery", "-3", "ID_CLS_ATOM_FAULT_EVERY_X_LABELS", {"-3"}},
        {"m_lForeColor", "-1", "ID_CLS_ATOM_FAULT_BAR_COLOUR", {"-1"}},
        {"m_fBcBarWidth", "2", "ID_CLS_ATOM_FAULT_BAR_WIDTH_INCHES", {"2"}},
    };
    for (const Row& r : rows) {
        // The name contains place markers. They must come out as they are, so neither side may
        // fill them with the values that follow.
        classAtom* bc = Barcode(AtomSym::kCode39, "Bar%2%3");
        // The count of labels per number belongs to a serial, so this row first makes the object
        // one.
        if (QLatin1String(r.member) == QLatin1String("m_dSerialDecimalEvery"))
            set(bc, "m_nSVType", QString::number(AtomSource::SerialNumeric));
        set(bc, r.member, r.value);
        // The arguments go in with a single call, which replaces all markers in one pass; chained
        // calls would put the second value into the name's own %2.
        const QString expected = r.args.size() == 1 ? PtText(r.id).arg("Bar%2%3", r.args[0])
                                                    : PtText(r.id).arg("Bar%2%3", r.args[0], r.args[1]);
        // Without this check, a missing catalogue entry could let two empty strings match and the
        // row would pass.
        EXPECT_FALSE(PtText(r.id).isEmpty()) << r.id;
        EXPECT_EQ(bc->PrintFault(), expected) << r.member;
    }

    struct Label : IModelPrinting {
        void LabelSize(float& w, float& h) const override
        {
            w = 2.0f;
            h = 1.0f;
        }
    } label;
    // Declared after label, so it is destroyed first and the slot never points to a dead object.
    ServiceSlot<IModelPrinting>::Scoped installed(ModelServices::Printing(), &label);
    classAtom* bc = Barcode(AtomSym::kCode39, "Bar%2");
    set(bc, "m_fLeft", "-1");
    set(bc, "m_fTop", "0.8");
    QString why;
    // The symbol is 1.5 wide from -1 and 0.5 high from 0.8. It covers -1 to 0.5 across, 1.00 past
    // the left, and 0.8 to 1.3 down, 0.30 past the bottom of a label 1 high.
    EXPECT_NE(AtomSymbolFit::Status(*bc, 1.5f, 0.5f, &why), 0);
    EXPECT_EQ(why, PtText("ID_CLS_ATOM_SYMBOL_RUNS_PAST")
                       .arg("Bar%2",
                            PtText("ID_CLS_ATOM_SYMBOL_PAST_FIRST_EDGE").arg(PtText("ID_CLS_ATOM_EDGE_LEFT"), "1.00")
                                + PtText("ID_CLS_ATOM_SYMBOL_PAST_EDGES_AND")
                                + PtText("ID_CLS_ATOM_SYMBOL_PAST_NEXT_EDGE").arg(PtText("ID_CLS_ATOM_EDGE_BOTTOM"),
                                                                                   "0.30"),
                            "2", "1"));
    // The comparison above takes its words from the catalogue, so this literal also fixes the
    // wording and the order of the edges.
    EXPECT_EQ(why, "The symbol of object 'Bar%2' runs past the label's left edge by 1.00 in and its bottom edge by "
                   "0.30 in (the label is 2 x 1 in).");
}

}
