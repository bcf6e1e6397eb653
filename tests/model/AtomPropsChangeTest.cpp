// Changes through the properties window: typed texts, list choices and spin
// steps, their refusals, and the rule that only a taken value counts as a change.

#include "AtomPropsFixture.h"
#include "core/mod_Localization.h"

#include <QFontDatabase>

namespace {

// One row of the typed-text table. TypedTexts builds a fresh atom of the given kind and sym for
// it, types text into row number prop, then compares the return value, the dirty flag, one member
// and the message with the fields below.
struct TxtCase {
    const char* what;
    // A units value of 5 leaves typed lengths as they are, while 6 makes them millimetres. Members
    // hold inches either way, so "25.4" typed under 6 is stored as 1.
    int16_t kind, sym, units;
    const char* scheme;
    int16_t prop;
    // Null stands for a string of 150 letters p that the test builds itself. An empty string is
    // different, being a real input that the rows with text "" type in.
    const char* text;
    // The expected return value of PropTxtChange, and also the expected dirty flag afterwards. It
    // says nothing about messages: the 150-character prompt is accepted with a message, and a bar
    // width of 0 is refused without one.
    bool result;
    const char* member;    // member to check (null: none)
    // Numbers are written without a leading zero, so one half is ".5". Null with a member given
    // means the member must still hold what it held before the change, which suits rows whose
    // starting value is not spelled out.
    const char* value;     // its value afterwards (short form)
    const char* message;   // text the message begins with (null: no message)
};

// Refused rows expect the value the atom started with, such as .5 for the left edge. Number
// parsing differs by row: left takes "2in" as 2, but bar height refuses "0.5in". A comma is a
// decimal separator under enDE and enFR, so "1,25" gives 1.25, while under enUS reading stops
// there and gives 1. For density, 0.2 characters per mm is 5.08 per inch; at 14.5 narrow bars per
// character the bar width becomes 1 / (5.08 * 14.5) = .01357589.
const TxtCase kTxt[] = {
    {"name", AtomKind::Rectangle, 0, 5, "enUS", 0, "Box9", true, "m_sName", "Box9", nullptr},
    {"name of 41 characters", AtomKind::Rectangle, 0, 5, "enUS", 0, "ABCDEFGHIJABCDEFGHIJABCDEFGHIJABCDEFGHIJA", false,
     "m_sName", nullptr, "Error, the valid number of characters for this property must be in the range (min, max) (1, 40)"},
    {"left", AtomKind::Rectangle, 0, 5, "enUS", 1, "1.5", true, "m_fLeft", "1.5", nullptr},
    {"left 0", AtomKind::Rectangle, 0, 5, "enUS", 1, "0", true, "m_fLeft", "0", nullptr},
    {"left negative", AtomKind::Rectangle, 0, 5, "enUS", 1, "-0.5", false, "m_fLeft", ".5",
     "Left must be greater than or equal to zero"},
    {"left not a number", AtomKind::Rectangle, 0, 5, "enUS", 1, "abc", false, "m_fLeft", ".5",
     "You must enter a valid property value for Left"},
    // Sizes, positions and counts read the number the text begins with.
    {"left with trailing letters", AtomKind::Rectangle, 0, 5, "enUS", 1, "2in", true, "m_fLeft", "2", nullptr},
    {"left with blanks inside", AtomKind::Rectangle, 0, 5, "enUS", 1, " 1 .5", true, "m_fLeft", "1.5", nullptr},
    {"left of a sign alone", AtomKind::Rectangle, 0, 5, "enUS", 1, "-", false, "m_fLeft", ".5",
     "You must enter a valid property value for Left"},
    {"left negative with letters", AtomKind::Rectangle, 0, 5, "enUS", 1, "-1cm", false, "m_fLeft", ".5",
     "Left must be greater than or equal to zero"},
    {"top 1abc", AtomKind::Text, 0, 5, "enUS", 2, "1abc", true, "m_fTop", "1", nullptr},
    {"width with a unit", AtomKind::Rectangle, 0, 6, "enUS", 3, "25.4mm", true, "m_fWidth", "1", nullptr},
    {"height 0 with letters", AtomKind::Ellipse, 0, 5, "enUS", 4, "0x", false, "m_fHeight", "1",
     "Height must be greater than zero"},
    {"pen width 3px", AtomKind::Rectangle, 0, 5, "enUS", 13, "3px", true, "m_nDrawWidth", "3", nullptr},
    {"prompt order 3rd", AtomKind::Text, 0, 5, "enUS", 17, "3rd", true, "m_nSVIndexPrompt", "3", nullptr},
    {"ratio 22 tenths", AtomKind::Devezor, 0, 5, "enUS", 29, "22 tenths", true, "m_nBcRatio", "22", nullptr},
    {"bar height with letters is no number", AtomKind::Devezor, 0, 5, "enUS", 26, "0.5in", false, "m_fBcBarHeight",
     ".4", "You must enter a valid property value for"},
    {"left empty", AtomKind::Rectangle, 0, 5, "enUS", 1, "", false, "m_fLeft", ".5",
     "You must enter a valid property value for Left"},
    {"left in mm", AtomKind::Rectangle, 0, 6, "enUS", 1, "25.4", true, "m_fLeft", "1", nullptr},
    {"left with a comma in enDE", AtomKind::Rectangle, 0, 5, "enDE", 1, "1,25", true, "m_fLeft", "1.25", nullptr},
    {"left with a comma in enUS", AtomKind::Rectangle, 0, 5, "enUS", 1, "1,25", true, "m_fLeft", "1", nullptr},
    {"top negative", AtomKind::Text, 0, 5, "enUS", 2, "-1", false, "m_fTop", ".5",
     "Top must be greater than or equal to zero"},
    {"width of a rectangle", AtomKind::Rectangle, 0, 6, "enUS", 3, "25.4", true, "m_fWidth", "1", nullptr},
    {"width 0 of a rectangle", AtomKind::Rectangle, 0, 5, "enUS", 3, "0", false, "m_fWidth", "2",
     "Width must be greater than zero"},
    {"X2 0 of a line", AtomKind::Line, 0, 5, "enUS", 3, "0", true, "m_fWidth", "0", nullptr},
    {"height 0 of an ellipse", AtomKind::Ellipse, 0, 5, "enUS", 4, "0", false, "m_fHeight", "1",
     "Height must be greater than zero"},
    {"pen width rounds half to even", AtomKind::Rectangle, 0, 5, "enUS", 13, "2.5", true, "m_nDrawWidth", "2", nullptr},
    {"pen width negative", AtomKind::Rectangle, 0, 5, "enUS", 13, "-1", false, "m_nDrawWidth", "1",
     "DrawWidth must be greater than or equal to zero"},
    {"value", AtomKind::Text, 0, 5, "enUS", 16, "Hi there", true, "m_sSValue", "Hi there", nullptr},
    {"empty value", AtomKind::Text, 0, 5, "enUS", 16, "", false, nullptr, nullptr,
     "Error, at least one or more characters must be entered for this property."},
    {"prompt order not a number", AtomKind::Text, 0, 5, "enUS", 17, "x", false, "m_nSVIndexPrompt", "0",
     "You must enter a valid property value for Prompt Order"},
    {"prompt order 0", AtomKind::Text, 0, 5, "enUS", 17, "0", false, "m_nSVIndexPrompt", "0", "Prompt Order "},
    {"prompt order 3", AtomKind::Text, 0, 5, "enUS", 17, "3", true, "m_nSVIndexPrompt", "3", nullptr},
    {"font not installed", AtomKind::Text, 0, 5, "enUS", 20, "No Such Family 4711", false, "m_sFontName", "Arial",
     "The font specified is not valid for the currently selected printer"},
    {"font of 81 characters", AtomKind::Text, 0, 5, "enUS", 20,
     "ABCDEFGHIJABCDEFGHIJABCDEFGHIJABCDEFGHIJABCDEFGHIJABCDEFGHIJABCDEFGHIJABCDEFGHIJA", false, "m_sFontName",
     "Arial", "Error, the valid number of characters for this property must be in the range (min, max) (1, 80)"},
    {"bar width", AtomKind::Devezor, 0, 5, "enUS", 23, "0.01", true, "m_fBcBarWidth", ".01", nullptr},
    {"bar width 0", AtomKind::Devezor, 0, 5, "enUS", 23, "0", false, "m_fBcBarWidth", ".02", nullptr},
    {"bar width not a number", AtomKind::Devezor, 0, 5, "enUS", 23, "wide", false, "m_fBcBarWidth", ".02",
     "You must enter a valid property value for Bar Width"},
    {"bar width in mm with a comma", AtomKind::Devezor, 0, 6, "enFR", 23, "0,5", true, "m_fBcBarWidth",
     ".01968504", nullptr},
    {"bar height in mm", AtomKind::Devezor, 0, 6, "enUS", 26, "12.7", true, "m_fBcBarHeight", ".5", nullptr},
    {"bar height with a comma in enDE", AtomKind::Devezor, 0, 5, "enDE", 26, "0,5", true, "m_fBcBarHeight", ".5",
     nullptr},
    {"ratio", AtomKind::Devezor, 0, 5, "enUS", 29, "22", true, "m_nBcRatio", "22", nullptr},
    {"ratio 31", AtomKind::Devezor, 0, 5, "enUS", 29, "31", false, "m_nBcRatio", "25",
     "DevEzor Ratio must be >= 2.0 and <= 3.0"},
    {"density in mm", AtomKind::Devezor, 0, 6, "enUS", 24, "0.2", true, "m_fBcBarWidth", ".01357589", nullptr},
    {"density too high in mm", AtomKind::Devezor, 0, 6, "enUS", 24, "10", false, "m_fBcBarWidth", ".02",
     "Error: the given value for 'characters per unit of measure' property"},
    {"bearer bar width", AtomKind::Devezor, 1, 5, "enUS", 46, "0.05", true, "m_fBearerBarWidth", ".05", nullptr},
    {"bearer bar width negative", AtomKind::Devezor, 1, 5, "enUS", 46, "-0.01", false, "m_fBearerBarWidth", nullptr,
     "Bearer Bar Width must be greater than or equal to zero"},
    {"prefix", AtomKind::Text, 0, 5, "enUS", 47, "No. ", true, "m_sPreString", "No. ", nullptr},
    {"suffix on the bar code tab", AtomKind::Devezor, 0, 5, "enUS", 52, " kg", true, "m_sPostString", " kg", nullptr},
    {"prompt of 150 characters is cut", AtomKind::Text, 0, 5, "enUS", 1000, nullptr, true, nullptr, nullptr,
     "Error: the length of the given prompt description is out of range."},
    {"empty prompt keeps the old one", AtomKind::Text, 0, 5, "enUS", 1000, "", false, "m_sSVPrompt", "Old?",
     "Error: the length of the given prompt description is out of range."},
    {"unknown row", AtomKind::Text, 0, 5, "enUS", 77, "x", false, nullptr, nullptr, "SOFTWARE LOGIC ERROR"},
};

}

// Runs every row of kTxt on its own atom, so no row depends on a value typed by an earlier one.
// Units and language scheme are set before the atom is made and hold for the whole change.
TEST_F(PropsTest, TypedTexts)
{
    for (const TxtCase& c : kTxt) {
        ScopedDocUnits units(c.units);
        // The scheme is a global, so it is assigned in each pass. Otherwise a comma row under enDE
        // would change how the following enUS rows read their numbers.
        g_LangSchemeName = QString::fromLatin1(c.scheme);
        classAtom* a = Make(c.kind, c.sym);
        // Gives the empty-prompt row a known text to keep. Refused rows later expect a clean atom
        // without any SetDirty(false) in between, so neither Make nor Set may leave the dirty flag
        // on.
        Set(*a, "m_sSVPrompt", "Old?");
        // Must be read after the Set above and before PropTxtChange, because it is the expected
        // value for refused rows whose value is null, such as the name of 41 characters.
        const QString before = c.member ? Get(*a, c.member) : QString();
        const QString text = c.text ? QString::fromUtf8(c.text) : QString(150, QLatin1Char('p'));
        // Remembers how many messages there have been so far. MessageSince(mark) then yields only
        // what this row caused, and an unchanged count proves that it caused none.
        const int mark = Asked();
        EXPECT_EQ(a->PropTxtChange(c.prop, text), c.result) << c.what;
        EXPECT_EQ(a->IsDirty(), c.result) << c.what;
        if (c.member) {
            EXPECT_EQ(Get(*a, c.member), c.value ? QString::fromUtf8(c.value) : before) << c.what;
        }
        // Only the beginning is compared, so a table entry may stop before the variable or longer
        // part of a message. A null entry is a strict check too: any message at all fails the row.
        if (c.message) {
            EXPECT_TRUE(MessageSince(mark).startsWith(QString::fromUtf8(c.message)))
                << c.what << ": " << MessageSince(mark).toStdString();
        } else {
            EXPECT_EQ(Asked(), mark) << c.what << ": " << MessageSince(mark).toStdString();
        }
        // The overlong prompt counts as taken, but only its first 100 of 150 characters are kept.
        // The result test leaves out the empty prompt, which uses the same row number 1000 and is
        // refused.
        if (c.prop == 1000 && c.result) {
            EXPECT_EQ(a->GetSVPrompt(), QString(100, QLatin1Char('p')));
        }
    }
}

// The counterpart of the "font not installed" row in kTxt. It takes a family name from the running
// system, since no fixed name is certain to exist on every machine.
TEST_F(PropsTest, AnInstalledFontIsTaken)
{
    const QStringList families = QFontDatabase::families();
    // Stops the test here when the system offers no fonts, because calling first() on an empty
    // list is not allowed.
    ASSERT_FALSE(families.isEmpty());
    classAtom* a = Make(AtomKind::Text);
    EXPECT_TRUE(a->PropTxtChange(20, families.first()));
    EXPECT_EQ(a->GetFontName(), families.first());
    // A new font must also raise this separate flag, in addition to storing the name.
    EXPECT_TRUE(a->GetFontOperHasChanged());
}

// A barcode's size follows from its bars, so a typed width or height has to be turned into a new
// bar width or bar height. The cases check that derived member rather than the size itself.
TEST_F(PropsTest, TypedSizesOfABarcodeFitItsBars)
{
    struct Case {
        const char* what;
        int16_t rotation, units, prop;
        const char* text;
        const char* member;
        const char* value;
    };
    // A Code 39 symbol drawn 2 inches wide and 0.5 high, narrow bar 0.02, bars 0.4 high.
    const Case cases[] = {
        {"wider: 100 narrow bars over 3 inches", 0, 5, 3, "3", "m_fBcBarWidth", ".03"},
        {"wider in mm", 0, 6, 3, "76.2", "m_fBcBarWidth", ".03"},
        {"turned: the width is the bar height", 1, 5, 3, "1.5", "m_fBcBarHeight", "1.4"},
        {"taller: the bars grow", 0, 5, 4, "0.75", "m_fBcBarHeight", ".65"},
        {"turned: the height is the bar width", 3, 5, 4, "3", "m_fBcBarWidth", ".03"},
    };
    for (const Case& c : cases) {
        ScopedDocUnits units(c.units);
        classAtom* a = Make(AtomKind::Devezor, 0);
        Set(*a, "m_fWidth", "2");
        Set(*a, "m_fHeight", "0.5");
        Set(*a, "m_nRotation", QString::number(c.rotation));
        // In rotations 1 and 3 the symbol lies on its side, so its starting width and height are
        // exchanged. Without this the turned cases would start from the wrong extent and the
        // expected numbers would not come out.
        if (c.rotation == 1 || c.rotation == 3) {
            Set(*a, "m_fWidth", "0.5");
            Set(*a, "m_fHeight", "2");
        }
        EXPECT_TRUE(a->PropTxtChange(c.prop, QString::fromLatin1(c.text))) << c.what;
        EXPECT_EQ(Get(*a, c.member), QString::fromLatin1(c.value)) << c.what;
        EXPECT_TRUE(a->IsDirty()) << c.what;
    }
}

namespace {

// One row for PropNumChange, which receives three numbers at once and uses the one that fits the
// property. A row fills that one and leaves the other two at 0.
struct NumCase {
    const char* what;
    // nValue carries flags, list choices and counts; lValue below carries colours, and fValue
    // carries bar width, bar height and density.
    int16_t kind, sym, prop, nValue;
    int32_t lValue;
    float fValue;
    bool result;
    const char* member;
    const char* value;
    // Null here means the message is not checked at all, unlike in TxtCase, where null demands
    // silence. Refusals such as a ratio of 19 therefore pin down only the result and the unchanged
    // member.
    const char* detail;   // logic-error detail, or null when none
};

// Many rows sit at a limit: draw mode 15 is taken and 16 refused, caption 6 is taken and 7
// refused. Limits belong to the single property, so 7 is a valid fill style but not a valid draw
// style. A refused row names the value the atom started with, for example draw mode 12.
const NumCase kNum[] = {
    {"visible off", AtomKind::Text, 0, 9, 0, 0, 0, true, "m_bVisible", "False", nullptr},
    {"stretch", AtomKind::Picture, 0, 7, 0, 0, 0, true, "m_bPicStretch", "False", nullptr},
    {"fore colour", AtomKind::Rectangle, 0, 10, 0, 255, 0, true, "m_lForeColor", "255", nullptr},
    {"fill colour", AtomKind::Rectangle, 0, 14, 0, 65280, 0, true, "m_lFillColor", "65280", nullptr},
    {"draw mode 15", AtomKind::Rectangle, 0, 11, 15, 0, 0, true, "m_nDrawMode", "15", nullptr},
    {"draw mode 16", AtomKind::Rectangle, 0, 11, 16, 0, 0, false, "m_nDrawMode", "12", "kPropDrawMode"},
    {"draw style 7", AtomKind::Rectangle, 0, 12, 7, 0, 0, false, "m_nDrawStyle", "0", "kPropDrawStyle"},
    {"fill style 7", AtomKind::Rectangle, 0, 15, 7, 0, 0, true, "m_nFillStyle", "7", nullptr},
    {"fill style -1", AtomKind::Rectangle, 0, 15, -1, 0, 0, false, "m_nFillStyle", "1", "kPropFillStyle"},
    {"justify 3", AtomKind::Text, 0, 18, 3, 0, 0, false, "m_nTxtJustify", "0", "kPropTxtJustify"},
    {"caption 6", AtomKind::Devezor, 0, 19, 6, 0, 0, true, "m_nBcCapAlign", "6", nullptr},
    {"caption 7", AtomKind::Devezor, 0, 19, 7, 0, 0, false, "m_nBcCapAlign", "2", "kPropBcCapAlign"},
    {"auto size 2", AtomKind::Text, 0, 21, 2, 0, 0, false, "m_nTxtAutoSize", "1", "kPropTxtAutoSize"},
    {"symbology 28", AtomKind::Devezor, 0, 22, 28, 0, 0, false, "m_nBcSym", "0", "kPropBcSym"},
    {"symbology 6", AtomKind::Devezor, 0, 22, 6, 0, 0, true, "m_nBcSym", "6", nullptr},
    {"bar width in inches", AtomKind::Devezor, 0, 23, 0, 0, 0.05f, true, "m_fBcBarWidth", ".05", nullptr},
    {"bar width too small", AtomKind::Devezor, 0, 23, 0, 0, 0.002f, false, "m_fBcBarWidth", ".02", nullptr},
    {"bar height 5.01", AtomKind::Devezor, 0, 26, 0, 0, 5.01f, false, "m_fBcBarHeight", ".4", nullptr},
    {"ratio 19", AtomKind::Devezor, 0, 29, 19, 0, 0, false, "m_nBcRatio", "25", nullptr},
    {"density on PDF417 does not apply", AtomKind::Devezor, 12, 24, 0, 0, 5, false, "m_fBcBarWidth", ".02",
     nullptr},
    {"append position 3", AtomKind::Devezor, 2, 33, 3, 0, 0, false, "m_nBcAppendPos", "0", "kPropBcAppendPos"},
    {"start character 4", AtomKind::Devezor, 2, 34, 4, 0, 0, true, "m_nBcStartChar", "4", nullptr},
    {"stop character 5", AtomKind::Devezor, 2, 35, 5, 0, 0, false, "m_nBcStopChar", "0", "kPropBcStopChar"},
    {"columns 31", AtomKind::Devezor, 12, 37, 31, 0, 0, false, "m_n2Dcols", "0", nullptr},
    {"rows 90", AtomKind::Devezor, 12, 38, 90, 0, 0, true, "m_n2DRows", "90", nullptr},
    {"error level 9", AtomKind::Devezor, 12, 39, 9, 0, 0, false, "m_n2DErrLvl", "-1", nullptr},
    {"MaxiCode mode 4", AtomKind::Devezor, 13, 41, 4, 0, 0, true, "m_nBcMaxiMode", "4", nullptr},
    {"MaxiCode mode 7", AtomKind::Devezor, 13, 41, 7, 0, 0, false, "m_nBcMaxiMode", "2", "kPropBcMaxiMode"},
    {"bearer bars 3", AtomKind::Devezor, 1, 45, 3, 0, 0, false, "m_nBearerBarType", "-1", ""},
    {"check digit type 1", AtomKind::Devezor, 2, 999, 1, 0, 0, true, "m_nBcCheckDigitType", "1", nullptr},
    {"check digit type 2", AtomKind::Devezor, 2, 999, 2, 0, 0, false, "m_nBcCheckDigitType", "0",
     "kPropBcCheckDigitType"},
    {"unknown row", AtomKind::Text, 0, 100, 0, 0, 0, false, nullptr, nullptr, ""},
};

}

// Each row gets a fresh atom, so the starting values named in the refused rows hold. No units are
// set here, and the lengths in fValue are expected to be stored unchanged, 0.05 as .05.
TEST_F(PropsTest, ChoicesFlagsColoursAndNumbers)
{
    for (const NumCase& c : kNum) {
        classAtom* a = Make(c.kind, c.sym);
        const int mark = Asked();
        EXPECT_EQ(a->PropNumChange(c.prop, c.nValue, c.lValue, c.fValue), c.result) << c.what;
        EXPECT_EQ(a->IsDirty(), c.result) << c.what;
        if (c.member) {
            EXPECT_EQ(Get(*a, c.member), QString::fromLatin1(c.value)) << c.what;
        }
        // An out-of-range choice is reported as a logic error that names the routine and, in its
        // details, the property constant. Both parts are checked, so renaming either one breaks
        // these rows.
        if (c.detail) {
            const QString text = MessageSince(mark);
            EXPECT_TRUE(text.contains("Routine - PropNumChange()")) << c.what << ": " << text.toStdString();
            EXPECT_TRUE(text.contains(QStringLiteral("[Details:  ") + QString::fromLatin1(c.detail) + " ]"))
                << c.what << ": " << text.toStdString();
        }
    }
}

// Switching bearer bars on while their width is 0 must supply a width, as bars of no width would
// not show. Here the result is .02, twice the bar width of 0.01 set beforehand.
TEST_F(PropsTest, BearerBarsGetAWidthWhenSwitchedOn)
{
    classAtom* a = Make(AtomKind::Devezor, 1);
    Set(*a, "m_fBcBarWidth", "0.01");
    Set(*a, "m_fBearerBarWidth", "0");
    EXPECT_TRUE(a->PropNumChange(45, 1, 0, 0));
    EXPECT_EQ(Get(*a, "m_fBearerBarWidth"), ".02");
    // Changing from one type to another finds a width already present and must leave it alone.
    EXPECT_TRUE(a->PropNumChange(45, 2, 0, 0));
    EXPECT_EQ(Get(*a, "m_nBearerBarType"), "2");
    EXPECT_EQ(Get(*a, "m_fBearerBarWidth"), ".02");
}

namespace {

// One spin step. The member is set to start, stepped once up or down, and compared with value; in
// refused rows value equals start, because a refused step must not move the number to the limit
// either.
struct SpinCase {
    const char* what;
    int16_t kind, sym, prop;
    bool up;
    const char* member;
    const char* start;
    bool result;
    const char* value;
};

// The step depends on the property: 1/16 inch (0.0625) for positions and sizes, 0.001 for bar
// width, 0.1 for bar height, 0.01 for bearer bar width and 1 for pen width, percent and ratio. A
// step down that would land on 0 is refused even for left, although 0 can be typed there. Bar
// width 0.003 is refused because 0.002 is already too small. With sym 7, row 23 steps the
// percentage instead of the width.
const SpinCase kSpin[] = {
    {"left up", AtomKind::Rectangle, 0, 1, true, "m_fLeft", "1", true, "1.0625"},
    {"left down", AtomKind::Rectangle, 0, 1, false, "m_fLeft", "1", true, ".9375"},
    {"left down at one step", AtomKind::Rectangle, 0, 1, false, "m_fLeft", "0.0625", false, ".0625"},
    {"top down at 0", AtomKind::Text, 0, 2, false, "m_fTop", "0", false, "0"},
    {"width down", AtomKind::Rectangle, 0, 3, false, "m_fWidth", "1", true, ".9375"},
    {"height down at one step", AtomKind::Rectangle, 0, 4, false, "m_fHeight", "0.0625", false, ".0625"},
    {"pen width down at 1", AtomKind::Rectangle, 0, 13, false, "m_nDrawWidth", "1", false, "1"},
    {"pen width up", AtomKind::Rectangle, 0, 13, true, "m_nDrawWidth", "1", true, "2"},
    {"bar width up", AtomKind::Devezor, 0, 23, true, "m_fBcBarWidth", "0.02", true, ".021"},
    {"bar width down to nothing", AtomKind::Devezor, 0, 23, false, "m_fBcBarWidth", "0.001", false, ".001"},
    {"bar width below the limit", AtomKind::Devezor, 0, 23, false, "m_fBcBarWidth", "0.003", false, ".003"},
    {"percent up", AtomKind::Devezor, 7, 23, true, "m_fBcBarWidth_Percent", "100", true, "101"},
    {"percent above 200", AtomKind::Devezor, 7, 23, true, "m_fBcBarWidth_Percent", "200", false, "200"},
    {"bar height up", AtomKind::Devezor, 0, 26, true, "m_fBcBarHeight", "0.4", true, ".5"},
    {"bar height down to nothing", AtomKind::Devezor, 0, 26, false, "m_fBcBarHeight", "0.1", false, ".1"},
    {"ratio up at 30", AtomKind::Devezor, 0, 29, true, "m_nBcRatio", "30", false, "30"},
    {"ratio down", AtomKind::Devezor, 0, 29, false, "m_nBcRatio", "25", true, "24"},
    {"bearer bar width down", AtomKind::Devezor, 1, 46, false, "m_fBearerBarWidth", "0.05", true, ".04"},
    {"bearer bar width down at 0", AtomKind::Devezor, 1, 46, false, "m_fBearerBarWidth", "0", false, "0"},
    {"bearer bar width down below a step", AtomKind::Devezor, 1, 46, false, "m_fBearerBarWidth", "0.005", false,
     ".005"},
};

}

// Steps a fresh atom once per row. The start value goes in through Set, which must not mark the
// atom dirty, or the refused rows would fail on the flag.
TEST_F(PropsTest, SpinSteps)
{
    for (const SpinCase& c : kSpin) {
        classAtom* a = Make(c.kind, c.sym);
        Set(*a, c.member, QString::fromLatin1(c.start));
        EXPECT_EQ(a->PropChangeSpin(c.prop, c.up ? 1 : 0), c.result) << c.what;
        EXPECT_EQ(a->IsDirty(), c.result) << c.what;
        EXPECT_EQ(Get(*a, c.member), QString::fromLatin1(c.value)) << c.what;
    }
}

// Density is not stored by itself but follows from the bar width, so the spin has to compute a new
// bar width from the density raised by one.
TEST_F(PropsTest, DensitySpinsOneCharacterPerInch)
{
    classAtom* a = Make(AtomKind::Devezor, 0);
    Set(*a, "m_sSValue", "ABC");
    // A Code 39 character takes 14.5 narrow bars at a ratio of 2.5: six narrow, three wide and one
    // gap, 7 + 3 * 2.5. A bar of 1/72.5 inch therefore gives 72.5 / 14.5 = 5 characters per inch,
    // and one step up must give 6.
    Set(*a, "m_fBcBarWidth", QString::number(1.0 / 72.5, 'g', 9));
    EXPECT_TRUE(a->PropChangeSpin(24, 1));
    // The density is worked out again from a rounded bar width, so it is compared with a tolerance
    // instead of exactly.
    EXPECT_NEAR(a->GetBcDensity(), 6.0, 1e-4);
}

// The postal code, country and service fields of a MaxiCode are kept in separate atoms of the
// document, not in the barcode atom. The test builds these by hand and reads each accepted text
// back through the document.
TEST_F(PropsTest, MaxiCodeFieldsGoToTheirSubValues)
{
    classAtom* bc = Make(AtomKind::Devezor, 13);
    // The same name goes into the three atoms below, and it is the only tie made here between them
    // and the barcode. Change both together.
    bc->RenameMe("Maxi1");
    for (int16_t id = 1; id <= 3; ++id) {
        auto p = std::make_unique<classAtom>();
        p->Init_ProtonID(id, "Maxi1");
        // The document takes over ownership, and p is empty after the move.
        m_doc.Adopt(std::move(p));
    }
    struct Case {
        int16_t mode, prop;
        const char* text;
        bool result;
        const char* message;
    };
    // The mode decides what row 42 accepts: up to 9 digits in mode 2, up to 6 characters including
    // letters in mode 3, and nothing in mode 4, where the row does not apply. Row 43 wants exactly
    // three digits. The fields are texts, so "001" must come back with its zeros.
    const Case cases[] = {
        {2, 42, "123456789", true, nullptr},
        {2, 42, "1234567890", false, "Error, the valid number of digits for this property must be less than or "
                                     "equal to (max) (9)"},
        {2, 42, "12345A", false, "The Maxicode Postal Code property must be"},
        {3, 42, "AB12CD", true, nullptr},
        {3, 42, "AB12CDE", false, "Error, the valid number of digits for this property must be less than or equal "
                                  "to (max) (6)"},
        {2, 43, "840", true, nullptr},
        {2, 43, "84", false, "The property value must be 3 numeric digits"},
        {2, 43, "84A", false, "The property value must be 3 numeric digits"},
        {3, 44, "001", true, nullptr},
        {4, 42, "123", false, "SOFTWARE LOGIC ERROR"},
    };
    for (const Case& c : cases) {
        // The one barcode serves all cases, so the mode is set anew for each. It is written
        // straight into the member, without going through PropNumChange.
        Set(*bc, "m_nBcMaxiMode", QString::number(c.mode));
        bc->SetDirty(false);
        const int mark = Asked();
        EXPECT_EQ(bc->PropTxtChange(c.prop, QString::fromLatin1(c.text)), c.result) << c.text;
        if (c.message) {
            EXPECT_TRUE(MessageSince(mark).startsWith(QString::fromLatin1(c.message)))
                << c.text << ": " << MessageSince(mark).toStdString();
        }
        if (c.result) {
            // Takes the document as an argument because the text lives in the adopted atoms. Only
            // accepted texts are read back.
            EXPECT_EQ(bc->GetSValueForPropertiesForm(c.prop, &m_doc), QString::fromLatin1(c.text));
        }
    }
}

// Checks the wording of the trace lines alone; the return values of the three changes are ignored.
// Each line gives the method, the name of the property and the raw arguments.
TEST_F(PropsTest, TraceLinesOfTheChanges)
{
    m_trace->SetLogging(true);
    classAtom* a = Make(AtomKind::Rectangle);
    a->PropTxtChange(1, "0.5");
    // A colour needs only lValue, but the trace line prints all three numbers. The 0.25 is there
    // to show that fValue is written in the short form, .25.
    a->PropNumChange(10, 0, 255, 0.25f);
    a->PropChangeSpin(3, 1);
    // Logging stops before the file is read, so nothing more is added to it while the text is
    // checked.
    m_trace->SetLogging(false);
    QFile log(m_trace->LogFilePath(1));
    ASSERT_TRUE(log.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(log.readAll());
    EXPECT_TRUE(text.contains("classAtom::PropTxtChange() Left 0.5")) << text.toStdString();
    EXPECT_TRUE(text.contains("classAtom::PropNumChange() Fore Color nValue=0 lValue=255 fValue=.25"));
    EXPECT_TRUE(text.contains("classAtom::PropChangeSpin() Width bStepUp=1"));
}

// Rotation accepts 1 and refuses 4 with a logic error, leaving the earlier 1 in place. A line
// refuses even the ordinary value 2, and does so with a message of its own.
TEST_F(PropsTest, RotationRow)
{
    classAtom* r = Make(AtomKind::Rectangle);
    EXPECT_TRUE(r->PropNumChange(5, 1, 0, 0));
    EXPECT_EQ(r->GetRotation(), 1);
    EXPECT_TRUE(r->IsDirty());
    // Clears the mark left by the accepted rotation; otherwise the check after the refusal would
    // see the earlier change.
    r->SetDirty(false);
    const int mark = Asked();
    EXPECT_FALSE(r->PropNumChange(5, 4, 0, 0));
    EXPECT_EQ(r->GetRotation(), 1);
    EXPECT_FALSE(r->IsDirty());
    EXPECT_TRUE(MessageSince(mark).contains("[Details:  kPropRotation ]"));

    classAtom* line = Make(AtomKind::Line);
    EXPECT_FALSE(line->PropNumChange(5, 2, 0, 0));
    EXPECT_TRUE(Last().text.startsWith("Line objects cannot be rotated"));
    EXPECT_EQ(line->GetRotation(), 0);
    EXPECT_FALSE(line->IsDirty());
}

// Row 8 switches a picture between a linked file (1) and a private copy (0). The test follows one
// picture from linked to copied and back, so each part relies on the state the previous one left.
TEST_F(PropsTest, LinkToFileRow)
{
    const QString file = m_dir.filePath("logo.png");
    {
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("picture bytes");
    }
    classAtom* p = Make(AtomKind::Picture);
    Set(*p, "m_sPicFileName", file);
    Set(*p, "m_bPicLinkFile", "True");
    p->SetDirty(false);

    // Keep a copy of the file.
    EXPECT_TRUE(p->PropNumChange(8, 0, 0, 0));
    EXPECT_FALSE(p->GetPicLinkFile());
    // The path is saved now because the picture forgets it when linked again, and the test still
    // has to check that this file was deleted.
    const QString copy = p->GetPicTmpFile();
    ASSERT_FALSE(copy.isEmpty());
    QFile c(copy);
    ASSERT_TRUE(c.open(QIODevice::ReadOnly));
    EXPECT_EQ(c.readAll(), QByteArray("picture bytes"));
    // An open file cannot be relied on to be deletable, on Windows in particular, and c lives
    // until the end of the test. It is closed here so that linking again can remove the copy.
    c.close();
    EXPECT_TRUE(p->IsDirty());

    // Already a copy: nothing to do.
    p->SetDirty(false);
    // False means that nothing changed, not that something failed: the picture already holds a
    // copy, so the atom must stay clean.
    EXPECT_FALSE(p->PropNumChange(8, 0, 0, 0));
    EXPECT_FALSE(p->IsDirty());

    // Linked again: the copy goes.
    EXPECT_TRUE(p->PropNumChange(8, 1, 0, 0));
    EXPECT_TRUE(p->GetPicLinkFile());
    EXPECT_TRUE(p->GetPicTmpFile().isEmpty());
    EXPECT_FALSE(QFile::exists(copy));

    // A file that is gone cannot be copied: the picture stays linked.
    classAtom* gone = Make(AtomKind::Picture);
    // This path is never created, so copying fails. The link flag must not be cleared in that
    // case, or the picture would have neither a link nor a copy.
    Set(*gone, "m_sPicFileName", m_dir.filePath("gone.png"));
    Set(*gone, "m_bPicLinkFile", "True");
    gone->SetDirty(false);
    EXPECT_FALSE(gone->PropNumChange(8, 0, 0, 0));
    EXPECT_TRUE(gone->GetPicLinkFile());
    EXPECT_FALSE(gone->IsDirty());
}

// Typing a path into row 6 of a linked picture stores it and marks the atom dirty. Repeating the
// same path returns false, so a caller cannot read false as proof of an invalid text.
TEST_F(PropsTest, PictureFileRow)
{
    const QString file = m_dir.filePath("logo.png");
    {
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("picture bytes");
    }
    classAtom* p = Make(AtomKind::Picture);
    Set(*p, "m_bPicLinkFile", "True");
    EXPECT_TRUE(p->PropTxtChange(6, file));
    EXPECT_EQ(p->GetPicFileName(), file);
    EXPECT_TRUE(p->IsDirty());
    // Without this reset the dirty flag from the first change would hide whether the repeated path
    // set it again.
    p->SetDirty(false);
    // The same file again is no change.
    EXPECT_FALSE(p->PropTxtChange(6, file));
    EXPECT_FALSE(p->IsDirty());
}
