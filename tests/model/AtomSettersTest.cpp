// Setters of label objects: the dirty rule of each (always, on change,
// never) and the refusals with their messages.

#include "AtomTestFixture.h"

#include <functional>

namespace {

// Checks which classAtom setters mark the object as dirty and which values they refuse. One table
// pairs each setter with a rule and two calls: Always marks even when the stored value is written
// again, OnChange needs a different value, and Never leaves the flag alone. A second table tries
// values around the limits of the 2D settings through member function pointers. The tests after
// the tables cover rules that need several calls or objects, such as prompt numbering and barcode
// defaults. Messages are read through the fixture's Asked() and Last().
enum class Dirty { Always, OnChange, Never };

// One row of the dirty table. Each row becomes a test of its own on a fresh text object, so rows
// can't affect each other.
struct SetterCase {
    // Also forms the test's name, so it must stay unique after other characters than letters and
    // digits become underscores.
    const char* name;
    // A literal here must equal the default of a new text object, such as 25 for the alpha
    // rollover. If a default changes, an OnChange row fails at once, but an Always or Never row
    // would not notice.
    std::function<void(classAtom&)> same;     // writes the value already stored
    std::function<void(classAtom&)> changed;  // writes another value
    Dirty rule;
};

// SetFontName has two rows because its second argument changes the rule: false marks the object
// each time, true does not mark it. TxtColumnSanityCheck takes no value, so both of its calls are
// alike. Rows for SetSVPrompt, SetSValue and InternalID read the current value back where the
// others write a literal.
const SetterCase kSetters[] = {
    {"SetSVType", [](classAtom& a) { a.SetSVType(0); }, [](classAtom& a) { a.SetSVType(1); }, Dirty::OnChange},
    {"PromptFrequency", [](classAtom& a) { a.PromptFrequency(1); }, [](classAtom& a) { a.PromptFrequency(2); },
     Dirty::OnChange},
    {"SetSVIndexPrompt", [](classAtom& a) { a.SetSVIndexPrompt(0); }, [](classAtom& a) { a.SetSVIndexPrompt(3); },
     Dirty::Always},
    {"SetSVPrompt", [](classAtom& a) { a.SetSVPrompt(a.GetSVPrompt()); }, [](classAtom& a) { a.SetSVPrompt("Q?"); },
     Dirty::Always},
    {"SetSValue", [](classAtom& a) { a.SetSValue(a.GetSValue(), false, true); },
     [](classAtom& a) { a.SetSValue("new", false, true); }, Dirty::OnChange},
    {"SetSV_EV", [](classAtom& a) { a.SetSV_EV(""); }, [](classAtom& a) { a.SetSV_EV("x"); }, Dirty::Never},
    {"SetDbTableDotField", [](classAtom& a) { a.SetDbTableDotField(""); },
     [](classAtom& a) { a.SetDbTableDotField("[T].[C]"); }, Dirty::OnChange},
    {"TxtColumnSanityCheck", [](classAtom& a) { a.TxtColumnSanityCheck(); },
     [](classAtom& a) { a.TxtColumnSanityCheck(); }, Dirty::Never},
    {"SetPickListID", [](classAtom& a) { a.SetPickListID(""); }, [](classAtom& a) { a.SetPickListID("L"); },
     Dirty::OnChange},
    {"SetLoopThruPickListStep", [](classAtom& a) { a.SetLoopThruPickListStep(1); },
     [](classAtom& a) { a.SetLoopThruPickListStep(2); }, Dirty::OnChange},
    {"SetLoopThruPickListEvery", [](classAtom& a) { a.SetLoopThruPickListEvery(1); },
     [](classAtom& a) { a.SetLoopThruPickListEvery(2); }, Dirty::OnChange},
    {"SetSPlaceHld", [](classAtom& a) { a.SetSPlaceHld(""); }, [](classAtom& a) { a.SetSPlaceHld("###"); },
     Dirty::OnChange},
    {"SetSFormat", [](classAtom& a) { a.SetSFormat(""); }, [](classAtom& a) { a.SetSFormat("000"); },
     Dirty::OnChange},
    {"SetSFormatBC", [](classAtom& a) { a.SetSFormatBC(""); }, [](classAtom& a) { a.SetSFormatBC("000"); },
     Dirty::OnChange},
    {"Set_sPreString", [](classAtom& a) { a.Set_sPreString(""); }, [](classAtom& a) { a.Set_sPreString("<"); },
     Dirty::OnChange},
    {"Set_sPostString", [](classAtom& a) { a.Set_sPostString(""); }, [](classAtom& a) { a.Set_sPostString(">"); },
     Dirty::OnChange},
    {"SetIncludePrefix", [](classAtom& a) { a.SetIncludePrefix(false); },
     [](classAtom& a) { a.SetIncludePrefix(true); }, Dirty::Never},
    {"SetIncludeSuffixBC", [](classAtom& a) { a.SetIncludeSuffixBC(false); },
     [](classAtom& a) { a.SetIncludeSuffixBC(true); }, Dirty::Never},
    {"SetSerialDecimalDirection", [](classAtom& a) { a.SetSerialDecimalDirection(0); },
     [](classAtom& a) { a.SetSerialDecimalDirection(1); }, Dirty::Always},
    {"SetSerialAlphaDirection", [](classAtom& a) { a.SetSerialAlphaDirection(0); },
     [](classAtom& a) { a.SetSerialAlphaDirection(1); }, Dirty::Always},
    {"SetSerialAlphaCharSet", [](classAtom& a) { a.SetSerialAlphaCharSet(0); },
     [](classAtom& a) { a.SetSerialAlphaCharSet(1); }, Dirty::Always},
    {"SetSerialAlphaSeed", [](classAtom& a) { a.SetSerialAlphaSeed(0); },
     [](classAtom& a) { a.SetSerialAlphaSeed(5); }, Dirty::OnChange},
    {"SetSerialAlphaRollover", [](classAtom& a) { a.SetSerialAlphaRollover(25); },
     [](classAtom& a) { a.SetSerialAlphaRollover(30); }, Dirty::OnChange},
    {"SetSerialAlphaReset", [](classAtom& a) { a.SetSerialAlphaReset(0); },
     [](classAtom& a) { a.SetSerialAlphaReset(3); }, Dirty::OnChange},
    {"bSetSubSTxIncBefore", [](classAtom& a) { a.bSetSubSTxIncBefore(false); },
     [](classAtom& a) { a.bSetSubSTxIncBefore(true); }, Dirty::OnChange},
    {"nSetSubSTxIncBefore", [](classAtom& a) { a.nSetSubSTxIncBefore(32); },
     [](classAtom& a) { a.nSetSubSTxIncBefore(13); }, Dirty::OnChange},
    {"bSetSubSTxIncAfter", [](classAtom& a) { a.bSetSubSTxIncAfter(false); },
     [](classAtom& a) { a.bSetSubSTxIncAfter(true); }, Dirty::OnChange},
    {"nSetSubSTxIncAfter", [](classAtom& a) { a.nSetSubSTxIncAfter(13); },
     [](classAtom& a) { a.nSetSubSTxIncAfter(32); }, Dirty::OnChange},
    {"bSetSubSTxIgPrevBlk", [](classAtom& a) { a.bSetSubSTxIgPrevBlk(false); },
     [](classAtom& a) { a.bSetSubSTxIgPrevBlk(true); }, Dirty::OnChange},
    {"bSetSubSBCIncInCap", [](classAtom& a) { a.bSetSubSBCIncInCap(true); },
     [](classAtom& a) { a.bSetSubSBCIncInCap(false); }, Dirty::OnChange},
    {"bSetSubSBCIncInBCV", [](classAtom& a) { a.bSetSubSBCIncInBCV(true); },
     [](classAtom& a) { a.bSetSubSBCIncInBCV(false); }, Dirty::OnChange},
    {"SetOOName", [](classAtom& a) { a.SetOOName(""); }, [](classAtom& a) { a.SetOOName("Text9"); },
     Dirty::OnChange},
    {"SetParent", [](classAtom& a) { a.SetParent(""); }, [](classAtom& a) { a.SetParent("B"); }, Dirty::Always},
    {"SetForeColor", [](classAtom& a) { a.SetForeColor(0); }, [](classAtom& a) { a.SetForeColor(255); },
     Dirty::Always},
    {"SetFillColor", [](classAtom& a) { a.SetFillColor(0); }, [](classAtom& a) { a.SetFillColor(255); },
     Dirty::Always},
    {"SetPromptColor", [](classAtom& a) { a.SetPromptColor(0); }, [](classAtom& a) { a.SetPromptColor(255); },
     Dirty::Always},
    // Mended: the toolbar's pen width changes nothing else that marks the
    // document, so a change marks the object or it is never offered for saving.
    {"SetDrawWidth", [](classAtom& a) { a.SetDrawWidth(1); }, [](classAtom& a) { a.SetDrawWidth(3); },
     Dirty::OnChange},
    {"SetFontStrike", [](classAtom& a) { a.SetFontStrike(false); }, [](classAtom& a) { a.SetFontStrike(true); },
     Dirty::Never},
    {"SetBcCapAlign", [](classAtom& a) { a.SetBcCapAlign(2); }, [](classAtom& a) { a.SetBcCapAlign(0); },
     Dirty::Never},
    {"SetVisible", [](classAtom& a) { a.SetVisible(true); }, [](classAtom& a) { a.SetVisible(false); },
     Dirty::Never},
    {"SetFontName", [](classAtom& a) { a.SetFontName("Arial", false); },
     [](classAtom& a) { a.SetFontName("Courier", false); }, Dirty::Always},
    {"SetFontName symbology path", [](classAtom& a) { a.SetFontName("Arial", true); },
     [](classAtom& a) { a.SetFontName("Courier", true); }, Dirty::Never},
    {"SetFontSize", [](classAtom& a) { a.SetFontSize(10); }, [](classAtom& a) { a.SetFontSize(12); },
     Dirty::Always},
    {"SetFontBold", [](classAtom& a) { a.SetFontBold(false); }, [](classAtom& a) { a.SetFontBold(true); },
     Dirty::Always},
    {"SetFontItalic", [](classAtom& a) { a.SetFontItalic(false); }, [](classAtom& a) { a.SetFontItalic(true); },
     Dirty::Always},
    {"SetFontUnder", [](classAtom& a) { a.SetFontUnder(false); }, [](classAtom& a) { a.SetFontUnder(true); },
     Dirty::Always},
    {"SetTxtJustify", [](classAtom& a) { a.SetTxtJustify(0); }, [](classAtom& a) { a.SetTxtJustify(1); },
     Dirty::Always},
    {"SetBcSpecifyHeight", [](classAtom& a) { a.SetBcSpecifyHeight(false); },
     [](classAtom& a) { a.SetBcSpecifyHeight(true); }, Dirty::Never},
    {"Set2DRows", [](classAtom& a) { a.Set2DRows(0); }, [](classAtom& a) { a.Set2DRows(10); }, Dirty::Never},
    {"Set2DCols", [](classAtom& a) { a.Set2DCols(0); }, [](classAtom& a) { a.Set2DCols(10); }, Dirty::Never},
    {"Set2DErrLvl", [](classAtom& a) { a.Set2DErrLvl(-1); }, [](classAtom& a) { a.Set2DErrLvl(4); }, Dirty::Never},
    {"Set2DTruncate", [](classAtom& a) { a.Set2DTruncate(false); }, [](classAtom& a) { a.Set2DTruncate(true); },
     Dirty::Never},
    {"SetLineSlope", [](classAtom& a) { a.SetLineSlope(false); }, [](classAtom& a) { a.SetLineSlope(true); },
     Dirty::Never},
    {"SelectMe", [](classAtom& a) { a.SelectMe(false, 1); }, [](classAtom& a) { a.SelectMe(true, 1); },
     Dirty::Never},
    {"BrandID", [](classAtom& a) { a.BrandID(0); }, [](classAtom& a) { a.BrandID(1); }, Dirty::Never},
    {"InternalID", [](classAtom& a) { a.InternalID(a.InternalID()); }, [](classAtom& a) { a.InternalID(3); },
     Dirty::Never},
    {"bFirstPlacement", [](classAtom& a) { a.bFirstPlacement(false); },
     [](classAtom& a) { a.bFirstPlacement(true); }, Dirty::Never},
};

// Joins the fixture that supplies m_doc and the message record with one table row as the
// parameter.
class AtomDirtyRuleTest : public AtomTest, public ::testing::WithParamInterface<SetterCase> {};

TEST_P(AtomDirtyRuleTest, MarksAsItsRuleSays)
{
    const SetterCase& c = GetParam();
    classAtom* a = m_doc.Add(AtomKind::Text);
    // Clears whatever adding the object may have left in the flag, so that the check sees the
    // setter's effect alone.
    a->SetDirty(false);
    c.same(*a);
    EXPECT_EQ(a->IsDirty(), c.rule == Dirty::Always) << c.name << " with the stored value";
    // An Always setter has just set the flag. Left standing, it would let the next check pass even
    // if the second call marked nothing.
    a->SetDirty(false);
    c.changed(*a);
    EXPECT_EQ(a->IsDirty(), c.rule != Dirty::Never) << c.name << " with a new value";
    // Neither call of a row may bring up a message, so the values in the table have to be
    // acceptable ones.
    EXPECT_EQ(Asked(), 0);
}

INSTANTIATE_TEST_SUITE_P(Setters, AtomDirtyRuleTest, ::testing::ValuesIn(kSetters),
                         [](const auto& info) {
                             // GoogleTest accepts only letters, digits and underscores in a
                             // parameter name, so "SetFontName symbology path" becomes
                             // "SetFontName_symbology_path".
                             std::string s = info.param.name;
                             // The cast in the loop is needed because isalnum is undefined for
                             // negative char values other than EOF.
                             for (char& ch : s)
                                 if (!isalnum(static_cast<unsigned char>(ch)))
                                     ch = '_';
                             return s;
                         });

// One row of the range table: the value to try, whether it is kept, and the message expected if it
// is not.
struct RangeCase {
    // Used just in failure texts, so spaces and minus signs do no harm here.
    const char* name;
    // Setter and getter must belong to the same property, since the test writes through one and
    // reads through the other.
    void (classAtom::*setter)(int16_t);
    int16_t (classAtom::*getter)() const;
    int16_t value;
    bool stored;
    // An empty string means that no message is expected. It can't be null, because the test reads
    // its first character.
    const char* message;
};

// The texts are compared whole, so the double space and the missing space before the range matter.
const char* kRows = "Error : Number of 2D Rows is invalid.  Valid range for this property is:3...90";
const char* kCols = "Error : Number of 2D Columns is invalid.  Valid range for this property is:1...30";
const char* kLvl = "Error : 2D Error Level property is invalid.  Valid range for this property is:0...8";

// Values sit on both sides of each limit. Two values outside the ranges named in the messages are
// still accepted: 0 for the rows and -1 for the error level.
const RangeCase kRanges[] = {
    {"rows 0", &classAtom::Set2DRows, &classAtom::Get2DRows, 0, true, ""},
    {"rows 2", &classAtom::Set2DRows, &classAtom::Get2DRows, 2, false, kRows},
    {"rows 3", &classAtom::Set2DRows, &classAtom::Get2DRows, 3, true, ""},
    {"rows 90", &classAtom::Set2DRows, &classAtom::Get2DRows, 90, true, ""},
    {"rows 91", &classAtom::Set2DRows, &classAtom::Get2DRows, 91, false, kRows},
    {"cols -1", &classAtom::Set2DCols, &classAtom::Get2DCols, -1, false, kCols},
    {"cols 1", &classAtom::Set2DCols, &classAtom::Get2DCols, 1, true, ""},
    {"cols 30", &classAtom::Set2DCols, &classAtom::Get2DCols, 30, true, ""},
    {"cols 31", &classAtom::Set2DCols, &classAtom::Get2DCols, 31, false, kCols},
    {"level -2", &classAtom::Set2DErrLvl, &classAtom::Get2DErrLvl, -2, false, kLvl},
    {"level -1", &classAtom::Set2DErrLvl, &classAtom::Get2DErrLvl, -1, true, ""},
    {"level 8", &classAtom::Set2DErrLvl, &classAtom::Get2DErrLvl, 8, true, ""},
    {"level 9", &classAtom::Set2DErrLvl, &classAtom::Get2DErrLvl, 9, false, kLvl},
};

// Uses the fixture for its message record. The object under test is a local one that belongs to no
// document.
class AtomRangeTest : public AtomTest, public ::testing::WithParamInterface<RangeCase> {};

TEST_P(AtomRangeTest, TwoDimensionalSettingsRefuseOutOfRange)
{
    const RangeCase& c = GetParam();
    classAtom a;
    (a.*c.setter)(5);   // a value inside every range
    // Read back and not assumed, so a refused value is compared with what the object really held:
    // after 5, a refused 91 must leave 5.
    const int16_t before = (a.*c.getter)();
    (a.*c.setter)(c.value);
    EXPECT_EQ((a.*c.getter)(), c.stored ? c.value : before) << c.name;
    if (*c.message) {
        // Stops the test if no message came, because the lines below look at the last one.
        ASSERT_EQ(Asked(), 1) << c.name;
        EXPECT_EQ(Last().text, QString::fromUtf8(c.message));
        EXPECT_EQ(Last().icon, 0);
        EXPECT_EQ(Last().buttons, Vb::vbOKOnly);
    } else {
        EXPECT_EQ(Asked(), 0) << c.name;
    }
}

// No name function is given, so GoogleTest numbers these tests and the row's own name appears in
// the failure text.
INSTANTIATE_TEST_SUITE_P(Ranges, AtomRangeTest, ::testing::ValuesIn(kRanges));

TEST_F(AtomTest, PromptOrderBelowOneIsRefused)
{
    classAtom* a = m_doc.Add(AtomKind::Text);
    // The plain setter stores 2 without a check, which gives the refused call below a value to
    // preserve.
    a->SetSVIndexPrompt(2);
    a->SetSVIndexPromptChecked(0, true);
    EXPECT_EQ(a->GetSVIndexPrompt(), 2);
    ASSERT_EQ(Asked(), 1);
    EXPECT_EQ(Last().text, "Prompt Order property value must be greater than zero (0)");
    EXPECT_EQ(Last().icon, Vb::vbCritical);
    // A refused order must not reach the document, or the other prompts would be adjusted for a
    // value that was never stored.
    EXPECT_TRUE(m_doc.m_adjusted.empty());
    a->SetSVIndexPromptChecked(3, true);
    EXPECT_EQ(a->GetSVIndexPrompt(), 3);
    ASSERT_EQ(m_doc.m_adjusted.size(), 1u);
    // The document gets the object's name and its new index, here Text1 and 3.
    EXPECT_EQ(m_doc.m_adjusted[0].first, "Text1");
    EXPECT_EQ(m_doc.m_adjusted[0].second, 3);
}

TEST_F(AtomTest, PromptSourceTakesTheNextPromptIndex)
{
    classAtom* p1 = m_doc.Add(AtomKind::Text);
    classAtom* p3 = m_doc.Add(AtomKind::Text);
    classAtom* a = m_doc.Add(AtomKind::Text);
    // The types are set before the indexes, because setting type 2 hands out an index by itself
    // and the explicit 3 and 1 have to win.
    p1->SetSVType(2);
    p3->SetSVType(2);
    p3->SetSVIndexPrompt(3);
    p1->SetSVIndexPrompt(1);
    a->SetDirty(false);
    a->SetSVType(2);
    // The next index is the highest in use plus one, 3 + 1 = 4. Counting the two existing prompts
    // would give 3, and following the last one written would give 2.
    EXPECT_EQ(a->GetSVIndexPrompt(), 4);
    EXPECT_TRUE(a->IsDirty());
    classAtom* b = m_doc.Add(AtomKind::Text);
    // An index that is already set survives the change of type, even though 5 would be the next
    // one in line.
    b->SetSVIndexPrompt(2);
    b->SetSVType(2);
    EXPECT_EQ(b->GetSVIndexPrompt(), 2);
}

TEST_F(AtomTest, SymbologyChangeKeepsTypedValueAndChosenFont)
{
    classAtom* bc = m_doc.Add(AtomKind::Devezor);
    // Writes the symbology member directly by name, so none of the setters' own side effects run
    // before the calls under test.
    bc->StoreMemberText(*classAtom::FindMember("m_nBcSym"), "7");
    // With the second argument true the passed text is ignored and the symbology's sample value is
    // stored. The odd text makes it plain if it ever gets through.
    bc->SetSValue("UnusedJunk", true, true);
    bc->SetFontName("Unused", true);
    EXPECT_EQ(bc->GetSValue(), "12345678901");
    EXPECT_EQ(bc->GetFontName(), "PELLUCOR OCR B");
    // False marks this as a typed value, and the same flag on SetFontName marks a chosen font.
    // From here on a change of symbology must replace neither.
    bc->SetSValue("555", false, true);
    bc->SetFontName("Courier", false);
    bc->StoreMemberText(*classAtom::FindMember("m_nBcSym"), "0");
    bc->SetSValue("UnusedJunk", true, true);
    bc->SetFontName("Unused", true);
    EXPECT_EQ(bc->GetSValue(), "555");
    EXPECT_EQ(bc->GetFontName(), "Courier");
    // A text object ignores the symbology path.
    classAtom* t = m_doc.Add(AtomKind::Text);
    t->SetSValue("x", true, true);
    // The text object keeps its starting value: it takes neither the passed "x" nor a barcode
    // sample.
    EXPECT_EQ(t->GetSValue(), "Sample 123");
}

TEST_F(AtomTest, FirstBearerBarsForInterleavedAndItf14)
{
    classAtom* bc = m_doc.Add(AtomKind::Devezor);
    bc->StoreMemberText(*classAtom::FindMember("m_nBcSym"), "1");
    bc->SetDirty(false);
    // The first pass through the symbology path fills in the bearer bar type and width, and does
    // so without marking the object.
    bc->SetSValue("x", true, false);
    EXPECT_EQ(bc->GetBearerBarType(), 0);
    EXPECT_FLOAT_EQ(bc->GetBearerBarWidth(), 0.04f);
    EXPECT_FALSE(bc->IsDirty());
    bc->StoreMemberText(*classAtom::FindMember("m_nBcSym"), "26");
    bc->SetSValue("x", true, false);
    // A fresh object with symbology 26 gets type 2, as shown below. This one keeps 0 because its
    // type was settled under symbology 1.
    EXPECT_EQ(bc->GetBearerBarType(), 0) << "already chosen";
    classAtom* itf = m_doc.Add(AtomKind::Devezor);
    itf->StoreMemberText(*classAtom::FindMember("m_nBcSym"), "26");
    itf->SetSValue("x", true, false);
    EXPECT_EQ(itf->GetBearerBarType(), 2);
    EXPECT_EQ(itf->GetSValue(), "1234567890123");
}

TEST_F(AtomTest, SetValueSetsTheUserFlagOnlyOnChange)
{
    classAtom* t = m_doc.Add(AtomKind::Text);
    // Writing the text the object already holds is no change, so the third argument has no effect.
    t->SetSValue("Sample 123", false, true);
    EXPECT_FALSE(t->GetSVOperHasChanged());
    t->SetSValue("Hello", false, true);
    EXPECT_TRUE(t->GetSVOperHasChanged());
    // A real change takes the flag from the third argument, so false clears what the call before
    // it had set.
    t->SetSValue("Bye", false, false);
    EXPECT_FALSE(t->GetSVOperHasChanged());
}

TEST_F(AtomTest, BarWidthAndHeightInUse)
{
    // Expected width and height for pairs of kind and symbology. Symbology 8 appears with both
    // kinds to show which of the two results depends on the kind.
    const struct {
        int16_t kind, sym;
        float width, height;
    } rows[] = {
        {AtomKind::Devezor, 0, 0.02f, 0.4f}, {AtomKind::Devezor, 8, 100, 1}, {AtomKind::Devezor, 27, 100, 1},
        {AtomKind::Text, 8, 0.02f, 1},     // a text object: width by kind, height by symbology
    };
    for (const auto& r : rows) {
        // A new object for each row, so no value carries over from the row before.
        classAtom a;
        a.Init_ProtonID(1, "X");   // any set-up object
        // Kind and symbology are overwritten after the set-up, which allows pairs such as a text
        // object with a barcode symbology.
        a.StoreMemberText(*classAtom::FindMember("m_nType"), QString::number(r.kind));
        a.StoreMemberText(*classAtom::FindMember("m_nBcSym"), QString::number(r.sym));
        EXPECT_FLOAT_EQ(a.GetBcBarWidth(), r.width) << r.kind << "/" << r.sym;
        EXPECT_FLOAT_EQ(a.GetBcBarHeight(), r.height) << r.kind << "/" << r.sym;
    }
}

TEST_F(AtomTest, VisibleIsFalseAboveThePicture)
{
    classAtom p;
    // An object set up this way reports itself as not visible although SetVisible was not called.
    // The text object below, set up through AtomSetUp, is visible from the start.
    p.Init_ProtonID(1, "X");
    EXPECT_FALSE(p.GetVisible());
    classAtom t;
    t.AtomSetUp(AtomKind::Text, 0, 0, 1, 1, false);
    EXPECT_TRUE(t.GetVisible());
}

// These texts come from static functions and need no object. The angle brackets belong to the
// first one.
TEST_F(AtomTest, CatalogueTexts)
{
    EXPECT_EQ(classAtom::fnSubSCellText(), "<Substrings>");
    EXPECT_EQ(classAtom::fnPromptText(), "Prompt");
    EXPECT_EQ(classAtom::fnExternalDataText(), "External Data");
    EXPECT_EQ(classAtom::fnUninitializedText(), "Uninitialized");
}

TEST_F(AtomTest, PastedObjectLosesItsColumn)
{
    classAtom* a = m_doc.Add(AtomKind::Text);
    a->SetDbTableDotField("[T].[C]");
    // Storing the column has just marked the object, so the flag is cleared to test the next call
    // alone.
    a->SetDirty(false);
    // Empties the column without marking the object, unlike SetDbTableDotField, which marks on a
    // change. The setter table runs this call with no column stored, so the case with something to
    // remove is covered here.
    a->TxtColumnSanityCheck();
    EXPECT_EQ(a->GetDbTableDotField(), "");
    EXPECT_FALSE(a->IsDirty());
}

}
