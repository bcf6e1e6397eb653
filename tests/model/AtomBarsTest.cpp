// Bar width, bar height and ratio limits per symbology group and unit; RSS
// coupling; density; symbology change; fitting; line breaks.

#include "AtomPropsFixture.h"
#include "core/mod_Localization.h"

namespace {

// One row enters text for property prop and gives the expected return value, the text of one
// stored member afterwards and the message. In a refused row the value is the one the object had
// before, such as ".02" for the bar width.
struct LimitCase {
    const char* what;
    int16_t sym, units, prop;
    const char* text;
    bool result;
    const char* member;
    const char* value;
    const char* message;   // whole message text, or null for none
};

// Units 5, 6 and 7 are inches, mm and cm; properties 23, 26 and 29 are bar width, bar height and
// ratio. Sizes are stored in inches whatever the unit: 0.5 mm / 25.4 gives .01968504. The limits
// in a message are converted the other way: 0.0026 inches * 25.4 gives 0.06604 mm.
const LimitCase kLimits[] = {
    // Narrow bar width: 0.0026 to 1 inch.
    {"Code 39 0.01", 0, 5, 23, "0.01", true, "m_fBcBarWidth", ".01", nullptr},
    {"Code 39 0.0026", 0, 5, 23, "0.0026", true, "m_fBcBarWidth", ".0026", nullptr},
    {"Code 39 1", 0, 5, 23, "1", true, "m_fBcBarWidth", "1", nullptr},
    {"Code 39 0.002", 0, 5, 23, "0.002", false, "m_fBcBarWidth", ".02",
     "DevEzor Bar Width must be within the valid range 0.0026...1 inches"},
    {"Code 39 1.01", 0, 5, 23, "1.01", false, "m_fBcBarWidth", ".02",
     "DevEzor Bar Width must be within the valid range 0.0026...1 inches"},
    {"mm 0.5", 0, 6, 23, "0.5", true, "m_fBcBarWidth", ".01968504", nullptr},
    {"mm lower bound", 0, 6, 23, "0.06604", true, "m_fBcBarWidth", ".0026", nullptr},
    {"mm upper bound", 0, 6, 23, "25.4", true, "m_fBcBarWidth", "1", nullptr},
    {"mm 0.05", 0, 6, 23, "0.05", false, "m_fBcBarWidth", ".02",
     "DevEzor Bar Width must be within the valid range 0.06604...25.4 mm"},
    {"cm 3", 0, 7, 23, "3", false, "m_fBcBarWidth", ".02",
     "DevEzor Bar Width must be within the valid range 0.006604...2.54 cm"},
    {"Code 128 0.0025", 6, 5, 23, "0.0025", false, "m_fBcBarWidth", ".02",
     "DevEzor Bar Width must be within the valid range 0.0026...1 inches"},
    {"PDF417 module 0.01", 12, 5, 23, "0.01", true, "m_fBcBarWidth", ".01", nullptr},
    // Percent of nominal: 80 to 200, never converted.
    {"UPC-A 150", 7, 5, 23, "150", true, "m_fBcBarWidth_Percent", "150", nullptr},
    {"UPC-A 80 in mm", 7, 6, 23, "80", true, "m_fBcBarWidth_Percent", "80", nullptr},
    {"UPC-A 79", 7, 5, 23, "79", false, "m_fBcBarWidth_Percent", "100",
     "% of Nominal property must be in range 80 to 200"},
    {"ISBN 201", 27, 5, 23, "201", false, "m_fBcBarWidth_Percent", "100",
     "% of Nominal property must be in range 80 to 200"},
    // Bar height: above 0, at most 5 inches.
    {"height 5", 0, 5, 26, "5", true, "m_fBcBarHeight", "5", nullptr},
    {"height 5.01", 0, 5, 26, "5.01", false, "m_fBcBarHeight", ".4",
     "Bar code Bar Height value is out of range.  Value must be in the range (greater than, and less than or "
     "equal to) (0, 5)"},
    {"height 0", 0, 5, 26, "0", false, "m_fBcBarHeight", ".4",
     "Bar code Bar Height value is out of range.  Value must be in the range (greater than, and less than or "
     "equal to) (0, 5)"},
    {"height 127 mm", 0, 6, 26, "127", true, "m_fBcBarHeight", "5", nullptr},
    {"height 128 mm", 0, 6, 26, "128", false, "m_fBcBarHeight", ".4",
     "Bar code Bar Height value is out of range.  Value must be in the range (greater than, and less than or "
     "equal to) (0, 127)"},
    {"UPC-A height", 7, 5, 26, "1.25", true, "m_fBcUpcEanBarHeight", "1.25", nullptr},
    {"PDF417 row height", 12, 5, 26, "0.05", true, "m_fBcBarHeight", ".05", nullptr},
    // Ratio: 2.0 to 3.0 (tenths).
    {"ratio 20", 1, 5, 29, "20", true, "m_nBcRatio", "20", nullptr},
    {"ratio 30", 2, 5, 29, "30", true, "m_nBcRatio", "30", nullptr},
    {"ratio 19", 3, 5, 29, "19", false, "m_nBcRatio", "25", "DevEzor Ratio must be >= 2.0 and <= 3.0"},
    {"ratio 31", 11, 5, 29, "31", false, "m_nBcRatio", "25", "DevEzor Ratio must be >= 2.0 and <= 3.0"},
};

}

TEST_F(PropsTest, BarSizeLimitsPerSymbologyAndUnit)
{
    for (const LimitCase& c : kLimits) {
        // The units are set before the object is made and before the text is entered, because the
        // same text means another size in each unit.
        ScopedDocUnits units(c.units);
        classAtom* a = Make(AtomKind::Devezor, c.sym);
        // Remembers how many messages there were, so that only those raised by this row are looked
        // at.
        const int mark = Asked();
        EXPECT_EQ(a->PropTxtChange(c.prop, QString::fromLatin1(c.text)), c.result) << c.what;
        EXPECT_EQ(Get(*a, c.member), QString::fromLatin1(c.value)) << c.what;
        // A refused entry must leave the object unmodified as well as unchanged.
        EXPECT_EQ(a->IsDirty(), c.result) << c.what;
        if (c.message) {
            EXPECT_EQ(MessageSince(mark), QString::fromLatin1(c.message)) << c.what;
            EXPECT_EQ(Last().icon, Vb::vbCritical) << c.what;
        } else {
            // A row without a message demands silence; the text of an unexpected message is
            // printed to help find it.
            EXPECT_EQ(Asked(), mark) << c.what << ": " << MessageSince(mark).toStdString();
        }
    }
}

// The decimal comma applies to both limits in the message. 0,05 mm lies under the lower bound of
// 0,06604 mm, so the entry is refused and the message appears.
TEST_F(PropsTest, RangeMessagesUseTheLanguageSchemesSeparator)
{
    ScopedDocUnits units(6);
    g_LangSchemeName = QStringLiteral("enDE");
    classAtom* a = Make(AtomKind::Devezor, 0);
    EXPECT_FALSE(a->PropTxtChange(23, "0,05"));
    EXPECT_EQ(Last().text, "DevEzor Bar Width must be within the valid range 0,06604...25,4 mm");
}

// In these symbologies height is a fixed multiple of the narrow bar: 33 for RSS 14, 13 for
// Truncated, 10 for Limited, 34 for Expanded and 69 for Stacked Omni. Entering either size moves
// the other.
TEST_F(PropsTest, RssBarHeightFollowsTheNarrowBar)
{
    struct Case {
        const char* what;
        int16_t sym, prop;
        const char* text;
        bool result;
        float width, height;
    };
    // A width of 0.01 gives RSS 14 a height of 0.01 * 33 = 0.33. The other way round, a height of
    // 0.26 gives Truncated a narrow bar of 0.26 / 13 = 0.02.
    const Case cases[] = {
        {"RSS 14 width 0.01", 15, 23, "0.01", true, 0.01f, 0.33f},
        {"RSS Limited width 0.01", 17, 23, "0.01", true, 0.01f, 0.10f},
        {"RSS Expanded width 0.01", 18, 23, "0.01", true, 0.01f, 0.34f},
        {"Stacked Omni width 0.01", 21, 23, "0.01", true, 0.01f, 0.69f},
        {"RSS 14 height 0.5", 15, 26, "0.5", true, 0.5f / 33, 0.5f},
        {"RSS Truncated height 0.26", 16, 26, "0.26", true, 0.02f, 0.26f},
        // 0.05 would need a narrow bar of 0.0015: refused, nothing changes.
        {"RSS 14 height 0.05", 15, 26, "0.05", false, 0.02f, 0.4f},
        {"RSS 14 width 0: nothing", 15, 23, "0", false, 0.02f, 0.4f},
    };
    for (const Case& c : cases) {
        classAtom* a = Make(AtomKind::Devezor, c.sym);
        const int mark = Asked();
        EXPECT_EQ(a->PropTxtChange(c.prop, QString::fromLatin1(c.text)), c.result) << c.what;
        // Both sizes are checked in each row, also the one that was not entered, as that is where
        // a broken coupling would show.
        EXPECT_NEAR(a->GetBcBarWidth_Norm(), c.width, 1e-6) << c.what;
        EXPECT_NEAR(a->GetBcNormBarHeight(), c.height, 1e-5) << c.what;
        EXPECT_EQ(a->IsDirty(), c.result) << c.what;
        // Only an accepted height entry raises this flag. A height that merely follows a new width
        // does not count as the user's own.
        EXPECT_EQ(a->GetBcHeightOperHasChanged(), c.result && c.prop == 26) << c.what;
        // The entry was a height, yet the message is about the bar width, because the derived
        // narrow bar is what falls below 0.0026.
        if (std::string(c.what) == "RSS 14 height 0.05") {
            EXPECT_TRUE(MessageSince(mark).startsWith("DevEzor Bar Width must be within the valid range"));
        }
    }
}

// Without a height from the user, PDF417 takes 0.04 and the others 0.4. A user's height survives
// the change to PDF417 but not the one to RSS Expanded, which goes back to 0.4 and derives its
// narrow bar from it: 0.4 / 34, about 0.0118.
TEST_F(PropsTest, ASymbologyChangeResetsTheBarHeight)
{
    struct Case {
        const char* what;
        int16_t from, to;
        bool userHeight;
        float width, height;
    };
    const Case cases[] = {
        {"to PDF417", 0, 12, false, 0.02f, 0.04f},
        {"to PDF417 after the user's height", 0, 12, true, 0.02f, 0.7f},
        {"to Code 128", 12, 6, false, 0.02f, 0.4f},
        {"to RSS Expanded even after the user's height", 0, 18, true, 0.4f / 34, 0.4f},
        {"to RSS 14", 0, 15, false, 0.4f / 33, 0.4f},
    };
    for (const Case& c : cases) {
        classAtom* a = Make(AtomKind::Devezor, c.from);
        // The height has to be entered as a property change and not written into the member, since
        // the object must know it came from the user.
        if (c.userHeight) {
            ASSERT_TRUE(a->PropTxtChange(26, "0.7"));
        }
        // The height entry above also marks the object as modified. Clearing the mark makes the
        // later check speak for the symbology change alone.
        a->SetDirty(false);
        EXPECT_TRUE(a->PropNumChange(22, c.to, 0, 0)) << c.what;
        EXPECT_EQ(a->GetBcSym(), c.to);
        EXPECT_NEAR(a->GetBcBarWidth_Norm(), c.width, 1e-6) << c.what;
        EXPECT_NEAR(a->GetBcNormBarHeight(), c.height, 1e-6) << c.what;
        EXPECT_TRUE(a->IsDirty());
    }
}

// As long as no value was typed, a new symbology brings its own sample. Once property 16 has been
// entered, the typed text stays: "12345" is still there after the change to Code 128.
TEST_F(PropsTest, ASymbologyChangeBringsTheSampleValueUnlessTyped)
{
    classAtom* a = Make(AtomKind::Devezor, 0);
    a->PropNumChange(22, 7, 0, 0);
    EXPECT_EQ(a->GetSValue(), a->SampleDevezorValue());
    ASSERT_TRUE(a->PropTxtChange(16, "12345"));
    a->PropNumChange(22, 6, 0, 0);
    EXPECT_EQ(a->GetSValue(), "12345");
}

// PostNet and the RSS types put the caption at 0 when entered from another symbology and save the
// old position; leaving them brings the saved one back. A pick by the user is not saved at once,
// so the next change may replace it.
TEST_F(PropsTest, CaptionPositionAcrossSymbologyChanges)
{
    struct Step {
        int16_t sym;        // -1: the user picks the position instead
        int16_t position;   // the user's pick, or the position expected after the change
    };
    struct Case {
        const char* what;
        int16_t start, startPos;
        std::vector<Step> steps;
    };
    // In the last row the pick of 1 on RSS 14 is saved by the move to another RSS type, which
    // shows 0, and Code 128 then gets 1. Without that second RSS step, the row before it gets the
    // 2 saved earlier.
    const Case cases[] = {
        {"Code 128 to PostNet and back", 6, 5, {{5, 0}, {6, 5}}},
        {"PostNet again takes the saved position", 6, 5, {{5, 0}, {5, 5}, {6, 5}}},
        {"Code 39 to RSS 14 to RSS Expanded and back", 0, 2, {{15, 0}, {18, 0}, {0, 2}}},
        {"Code 39 at 4 to RSS and back", 0, 4, {{15, 0}, {6, 4}}},
        // Any other change takes the saved position: 2 for a new object.
        {"Code 39 at 4 to Code 128", 0, 4, {{6, 2}}},
        {"a pick after PostNet gives way to the saved one", 6, 5, {{5, 0}, {6, 5}, {-1, 3}, {0, 5}}},
        {"a pick on RSS gives way to the saved one", 0, 2, {{15, 0}, {-1, 1}, {6, 2}}},
        {"a pick on RSS is saved by another RSS", 0, 2, {{15, 0}, {-1, 1}, {16, 0}, {6, 1}}},
    };
    for (const Case& c : cases) {
        classAtom* a = Make(AtomKind::Devezor, c.start);
        // Writes the member directly, which leaves the saved position at its initial 2. That is
        // why Code 39 at 4 changes to Code 128 at 2.
        Set(*a, "m_nBcCapAlign", QString::number(c.startPos));
        int i = 0;
        for (const Step& s : c.steps) {
            // Picks are counted too, so the number in a failure message is the place in the row's
            // list of steps.
            ++i;
            if (s.sym < 0) {
                ASSERT_TRUE(a->PropNumChange(19, s.position, 0, 0));
                continue;
            }
            a->PropNumChange(22, s.sym, 0, 0);
            EXPECT_EQ(a->GetBcCapAlign(), s.position) << c.what << " step " << i;
        }
    }
}

// The narrow bar is 1 / (density * narrow bars per character). Code 39 needs 14.5 of them at ratio
// 2.5, so 5 characters per inch give 1 / 72.5; at ratio 2.0 it needs 13, which gives 1 / 65.
TEST_F(PropsTest, DensityConvertsToTheNarrowBar)
{
    struct Case {
        const char* what;
        int16_t sym, ratio;
        const char* value;
        float density;
        bool result;
        float width;   // narrow bar afterwards
    };
    // Code 128 packs two digits into one symbol character of 11 narrow bars, so "123456" costs 5.5
    // per digit and gets a bar twice as wide as "12345A". The 0.002 row works back from a width
    // below 0.0026 to a density that has to be refused.
    const Case cases[] = {
        {"Code 39 at 5 cpi", 0, 25, "ABC", 5, true, 1.0f / 72.5f},
        {"Code 39 Standard at ratio 20", 11, 20, "ABC", 5, true, 1.0f / 65},
        {"Interleaved 2 of 5", 1, 30, "1234", 10, true, 1.0f / 90},
        {"Codabar", 2, 25, "A123A", 10, true, 1.0f / 110},
        {"MSI", 3, 25, "123", 10, true, 1.0f / 100},
        {"Code 93", 4, 25, "ABC", 10, true, 1.0f / 90},
        {"Code 128 numeric", 6, 25, "123456", 10, true, 2.0f / 110},
        {"Code 128 with a letter", 6, 25, "12345A", 10, true, 1.0f / 110},
        {"ITF 14", 26, 25, "1234567890123", 5, true, 1.0f / 40},
        {"a bar width of 0.002", 0, 25, "ABC", float(1 / (0.002 * 14.5)), false, 0.02f},
        {"zero", 0, 25, "ABC", 0, false, 0.02f},
        {"negative", 6, 25, "ABC", -3, false, 0.02f},
    };
    for (const Case& c : cases) {
        classAtom* a = Make(AtomKind::Devezor, c.sym);
        // Ratio and value are set before the density, because both decide how many narrow bars a
        // character takes.
        Set(*a, "m_nBcRatio", QString::number(c.ratio));
        Set(*a, "m_sSValue", QString::fromLatin1(c.value));
        const int mark = Asked();
        EXPECT_EQ(a->PropNumChange(24, 0, 0, c.density), c.result) << c.what;
        EXPECT_NEAR(a->GetBcBarWidth_Norm(), c.width, 1e-6) << c.what;
        if (c.result) {
            // Reading the density back runs the conversion the other way, and it must return the
            // number entered.
            EXPECT_NEAR(a->GetBcDensity(), c.density, 1e-3) << c.what;
        } else {
            // Each refused density must also raise a message; the wording is checked after the
            // loop.
            EXPECT_GT(Asked(), mark) << c.what;
        }
    }
    classAtom* a = Make(AtomKind::Devezor, 0);
    a->PropNumChange(24, 0, 0, 0);
    EXPECT_EQ(Last().text, "Chars per inch property value must be greater than zero (0)");
    // 500 characters per inch would need a bar of 1 / (500 * 14.5), about 0.00014 inches. The
    // density itself is positive, so this reaches the second check and its other message.
    a->PropNumChange(24, 0, 0, 500);
    EXPECT_EQ(Last().text, "Error: the given value for 'characters per unit of measure' property translates into a "
                           "value for bar width which is out of the valid range of: 0.0026...1 inches");
}

// For these symbologies the density reads as 0, and an entry is refused even though 5 is a usable
// number elsewhere. The narrow bar keeps its 0.02.
TEST_F(PropsTest, DensityDoesNotApplyToOtherSymbologies)
{
    for (int16_t s : {5, 7, 12, 13, 14, 15, 27}) {
        classAtom* a = Make(AtomKind::Devezor, s);
        EXPECT_EQ(a->GetBcDensity(), 0.0f) << s;
        EXPECT_FALSE(a->PropNumChange(24, 0, 0, 5)) << s;
        EXPECT_EQ(a->GetBcBarWidth_Norm(), 0.02f) << s;
    }
}

// The bar width grows in proportion to the box along the symbol's length. A box from 0.5 to 3.5 is
// 3 inches for a symbol of 2, so 0.02 becomes 0.03.
TEST_F(PropsTest, FittingTheBarsToABox)
{
    struct Case {
        const char* what;
        int16_t sym, rotation;
        float right, bottom;   // the new box, from (0.5, 0.5)
        bool result;
        const char* member;
        const char* value;
    };
    // Symbols drawn 2 inches wide and 0.5 high (turned: 0.5 wide, 2 high), narrow bar 0.02, bars 0.4 high.
    const Case cases[] = {
        {"wider", 0, 0, 3.5f, 1.0f, true, "m_fBcBarWidth", ".03"},
        {"narrower", 0, 0, 1.5f, 1.0f, true, "m_fBcBarWidth", ".01"},
        {"same size", 0, 0, 2.5f, 1.0f, false, "m_fBcBarWidth", ".02"},
        {"taller turned", 0, 1, 1.0f, 3.5f, true, "m_fBcBarWidth", ".03"},
        {"UPC-A wider: the percentage", 7, 0, 3.5f, 1.0f, true, "m_fBcBarWidth_Percent", "150"},
        {"UPC-A too wide", 7, 0, 5.5f, 1.0f, false, "m_fBcBarWidth_Percent", "100"},
    };
    for (const Case& c : cases) {
        classAtom* a = Make(AtomKind::Devezor, c.sym);
        // In rotations 1 and 3 the length of the symbol runs down the page, so the drawn width and
        // height change places.
        const bool turned = c.rotation == 1 || c.rotation == 3;
        Set(*a, "m_nRotation", QString::number(c.rotation));
        // The drawn size is supplied by hand because the fit compares the new box with it and
        // nothing is drawn here.
        Set(*a, "m_fWidth", turned ? "0.5" : "2");
        Set(*a, "m_fHeight", turned ? "2" : "0.5");
        EXPECT_EQ(a->FitBarWidthToBox(0.5f, 0.5f, c.right, c.bottom), c.result) << c.what;
        EXPECT_EQ(Get(*a, c.member), QString::fromLatin1(c.value)) << c.what;
    }
}

// Height is fitted by difference, not by proportion: the change in the box is added to the bars,
// so whatever else the symbol's height holds stays as it is. A box of 1.5 for a symbol of 0.5 adds
// 1.0, and 0.4 becomes 1.4.
TEST_F(PropsTest, FittingTheBarHeight)
{
    struct Case {
        const char* what;
        int16_t sym, rotation;
        float right, bottom;
        bool result;
        const char* member;
        const char* value;
        bool specify;
    };
    // The much lower box ends above its own start, giving a height of -0.1; the change of -0.6
    // would leave bars of -0.2. In rotation 3 the bars run across the page, so the box's width
    // counts: 1.5 - 0.5 adds 1.0.
    const Case cases[] = {
        {"taller", 0, 0, 2.5f, 2.0f, true, "m_fBcBarHeight", "1.4", false},
        {"lower", 0, 0, 2.5f, 0.8f, true, "m_fBcBarHeight", ".2", false},
        // Shrunk by more than the bars are high: no height to give.
        {"much lower", 0, 0, 2.5f, 0.4f, false, "m_fBcBarHeight", ".4", false},
        {"turned wider", 0, 3, 2.0f, 2.5f, true, "m_fBcBarHeight", "1.4", false},
        {"UPC-A taller specifies its height", 7, 0, 2.5f, 2.0f, true, "m_fBcUpcEanBarHeight", "2", true},
    };
    for (const Case& c : cases) {
        classAtom* a = Make(AtomKind::Devezor, c.sym);
        const bool turned = c.rotation == 1 || c.rotation == 3;
        Set(*a, "m_nRotation", QString::number(c.rotation));
        Set(*a, "m_fWidth", turned ? "0.5" : "2");
        Set(*a, "m_fHeight", turned ? "2" : "0.5");
        EXPECT_EQ(a->FitBarHeightToBox(0.5f, 0.5f, c.right, c.bottom), c.result) << c.what;
        EXPECT_EQ(Get(*a, c.member), QString::fromLatin1(c.value)) << c.what;
        // Only the UPC-A row turns this on: its fitted height goes into a member of its own and is
        // marked as specified. The other rows must leave it off.
        EXPECT_EQ(a->GetBcSpecifyHeight(), c.specify) << c.what;
    }
}

// Line breaks depend on the kind first, and the symbology matters only for bar codes. Symbologies
// 0 and 11 are both Code 39, yet only 0 accepts a break, so the two cannot be treated alike here.
TEST_F(PropsTest, LineBreaksPerKindAndSymbology)
{
    struct Case {
        int16_t kind, sym;
        bool cr;
    };
    const Case cases[] = {
        {AtomKind::Text, 0, true},      {AtomKind::Picture, 0, false}, {AtomKind::Rectangle, 0, false},
        {AtomKind::Devezor, 0, true},   {AtomKind::Devezor, 11, false}, {AtomKind::Devezor, 4, true},
        {AtomKind::Devezor, 6, true},   {AtomKind::Devezor, 12, true},  {AtomKind::Devezor, 14, true},
        {AtomKind::Devezor, 7, false},  {AtomKind::Devezor, 1, false},  {AtomKind::Devezor, 15, false},
    };
    for (const Case& c : cases) {
        classAtom* a = Make(c.kind, c.sym);
        EXPECT_EQ(a->Does_CR_Apply(), c.cr) << "kind " << c.kind << " symbology " << c.sym;
    }
}
