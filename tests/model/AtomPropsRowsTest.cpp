// Properties-window rows: which rows apply to which kind and symbology,
// their titles, and the texts they show.

#include "AtomPropsFixture.h"
#include "core/mod_Localization.h"

#include <set>

namespace {

// "0-6,11,15-18" -> {0..6, 11, 15..18}; "" -> none; "*" -> 0..27.
std::set<int> parseSet(const char* s)
{
    std::set<int> out;
    const QString text = QString::fromLatin1(s);
    // The star is compared with the whole text, so it cannot be mixed with ranges. Its 0 to 27 is
    // the same span as the symbology loop in the applicability test; the two have to change
    // together.
    if (text == QLatin1String("*")) {
        for (int i = 0; i <= 27; ++i)
            out.insert(i);
        return out;
    }
    // Skipping empty parts is what makes "" mean no entries. Without it the text would yield one
    // empty part, toInt() would turn that into 0, and rows with an empty list would be expected
    // for symbology 0.
    for (const QString& part : text.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        const QStringList ends = part.split(QLatin1Char('-'));
        const int lo = ends[0].toInt();
        // A part without a dash gives one piece, so hi equals lo and the loop inserts a single
        // number: "11" gives 11, "15-18" gives 15, 16, 17 and 18. The dash is a separator here, so
        // negative numbers cannot be written.
        const int hi = ends.size() > 1 ? ends[1].toInt() : lo;
        for (int i = lo; i <= hi; ++i)
            out.insert(i);
    }
    return out;
}

// One expectation: the row number and the two lists of objects it applies to, in the notation of
// parseSet. An object is looked up in just one of the lists, a barcode in symbols by its symbology
// and any other object in kinds.
struct ApplyRow {
    int16_t prop;
    const char* kinds;     // kinds other than the barcode (1 line ... 7 picture)
    const char* symbols;   // barcode symbologies
};

// The applicability table of the properties window (for a fixed-value object
// whose MaxiCode mode is 2 and whose UPC/EAN bar height is specified).
const ApplyRow kApply[] = {
    {0, "1-5,7", "*"},   {1, "1-5,7", "*"},    {2, "1-5,7", "*"},     {3, "1-5,7", "*"},
    {4, "1-5,7", "*"},   {5, "2-5,7", "*"},    {6, "7", ""},          {7, "7", ""},
    {8, "7", ""},        {9, "1-5,7", "*"},    {10, "1-4", "*"},      {11, "1-4", ""},
    {12, "1-4", ""},     {13, "1-4", ""},      {14, "2-4", "*"},      {15, "2-4", ""},
    {16, "5", "*"},      {17, "", ""},         {18, "5", ""},         {19, "", "0-6,11,15-18,20-26"},
    {20, "5", "0-11,15-18,20-27"},             {21, "5", ""},         {22, "", "*"},
    {23, "", "0-4,6-12,14-27"},                {24, "", "0-4,6,11,22-26"},
    {25, "", "7-10,27"}, {26, "", "0-4,6-12,15-27"},                  {27, "", "0-3,11,26"},
    {28, "", "0-3,11,25,26"},                  {29, "", "0-3,11,26"}, {30, "", "6,22-24"},
    {31, "", "6,22-25"}, {32, "", "0,2,4,6,11,22-25"},                {33, "", "2"},
    {34, "", "2"},       {35, "", "2"},        {36, "", "0,2,11"},    {37, "", "12,19"},
    {38, "", "12,19"},   {39, "", "12"},       {40, "", "12"},        {41, "", "13"},
    {42, "", "13"},      {43, "", "13"},       {44, "", "13"},        {45, "", "1,26"},
    {46, "", "1,26"},    {47, "5", "*"},       {48, "5", "*"},        {49, "", ""},
    {50, "", ""},        {51, "", ""},         {52, "", ""},          {53, "", ""},
    {999, "", "2"},      {1000, "", ""},       {1001, "", ""},        {-1, "", ""},
};

}

// Builds one object per non-barcode kind and one barcode per symbology, 34 in all, then asks each
// of them about each row of kApply. A row has to be refused where it is not listed as well as
// accepted where it is.
TEST_F(PropsTest, EveryRowAppliesByKindAndSymbology)
{
    std::vector<classAtom*> objects;
    for (int16_t k = 1; k <= 7; ++k) {
        if (k == AtomKind::Devezor)
            continue;
        objects.push_back(Make(k));
    }
    for (int16_t s = 0; s <= 27; ++s) {
        classAtom* bc = Make(AtomKind::Devezor, s);
        // Both settings go on every symbology, not just on those that react to them. Row 26 needs
        // the height flag for symbologies 7 and 27, yet must stay off for 5, 13 and 14, which its
        // list leaves out.
        Set(*bc, "m_bBcSpecifyHeight", "True");
        Set(*bc, "m_nBcMaxiMode", "2");
        objects.push_back(bc);
    }
    for (const ApplyRow& r : kApply) {
        const std::set<int> kinds = parseSet(r.kinds);
        const std::set<int> symbols = parseSet(r.symbols);
        for (classAtom* a : objects) {
            const bool bc = a->GetType() == AtomKind::Devezor;
            // Worked case: row 25 lists "7-10,27" and no kinds, so the barcode of symbology 27 is
            // expected to have it, while a text object, looked up in the empty kinds set, is not.
            const bool want = bc ? symbols.count(a->GetBcSym()) > 0 : kinds.count(a->GetType()) > 0;
            EXPECT_EQ(a->IsProp(r.prop), want)
                << "row " << r.prop << " kind " << a->GetType() << " symbology " << a->GetBcSym();
        }
    }
}

TEST_F(PropsTest, RowsThatFollowTheObjectsState)
{
    // IsProp is asked twice about one object: before is the answer ahead of storing value in
    // member, after the answer once it is stored. Cases with equal answers prove that the change
    // has no effect on the row.
    struct Case {
        const char* what;
        int16_t kind, sym, prop;
        const char* member;
        const char* value;
        bool before, after;
    };
    const Case cases[] = {
        {"prompt order on a prompted text", AtomKind::Text, 0, 17, "m_nSVType", "2", false, true},
        {"prompt order on a prompted barcode", AtomKind::Devezor, 6, 17, "m_nSVType", "2", false, true},
        {"prompt order on a serial text", AtomKind::Text, 0, 17, "m_nSVType", "1", false, false},
        {"UPC-A bar height follows Specify", AtomKind::Devezor, 7, 26, "m_bBcSpecifyHeight", "True", false, true},
        {"ISBN bar height follows Specify", AtomKind::Devezor, 27, 26, "m_bBcSpecifyHeight", "True", false, true},
        {"Code 39 bar height without Specify", AtomKind::Devezor, 0, 26, "m_bBcSpecifyHeight", "False", true, true},
        {"MaxiCode postal code in mode 3", AtomKind::Devezor, 13, 42, "m_nBcMaxiMode", "3", false, true},
        {"MaxiCode country code in mode 4", AtomKind::Devezor, 13, 43, "m_nBcMaxiMode", "4", false, false},
    };
    for (const Case& c : cases) {
        classAtom* a = Make(c.kind, c.sym);
        // Mode 5 is forced on each object so that the MaxiCode cases start from a known state with
        // rows 42 and 43 off. Mode 3 then turns row 42 on, while mode 4 leaves row 43 off.
        Set(*a, "m_nBcMaxiMode", "5");
        EXPECT_EQ(a->IsProp(c.prop), c.before) << c.what;
        Set(*a, c.member, QString::fromLatin1(c.value));
        EXPECT_EQ(a->IsProp(c.prop), c.after) << c.what;
    }
}

TEST_F(PropsTest, TitlesByKindSymbologyAndUnit)
{
    // The same row number can carry several titles, so a case fixes all that may choose one: kind,
    // symbology and document unit. Row 24 of symbology 0, for instance, reads per inch, per mm or
    // per cm for units 5, 6 and 7.
    struct Case {
        int16_t kind, sym, units, prop;
        const char* title;
    };
    const Case cases[] = {
        {AtomKind::Line, 0, 5, 1, "X1"},
        {AtomKind::Line, 0, 5, 2, "Y1"},
        {AtomKind::Line, 0, 5, 3, "X2"},
        {AtomKind::Line, 0, 5, 4, "Y2"},
        {AtomKind::Rectangle, 0, 5, 1, "Left"},
        {AtomKind::Text, 0, 5, 4, "Height"},
        {AtomKind::Rectangle, 0, 5, 0, "Object Name"},
        {AtomKind::Rectangle, 0, 5, 14, "Fill Color"},
        {AtomKind::Devezor, 0, 5, 14, "Back Color"},
        {AtomKind::Text, 0, 5, 16, "Text Value"},
        {AtomKind::Devezor, 0, 5, 16, "DevEzor Value"},
        {AtomKind::Picture, 0, 5, 16, "Value"},
        {AtomKind::Devezor, 7, 5, 23, "% of Nominal"},
        {AtomKind::Devezor, 27, 5, 23, "% of Nominal"},
        {AtomKind::Devezor, 0, 5, 23, "Bar Width"},
        {AtomKind::Devezor, 0, 5, 24, "Chars per inch"},
        {AtomKind::Devezor, 0, 6, 24, "Chars per mm"},
        {AtomKind::Devezor, 0, 7, 24, "Chars per cm"},
        {AtomKind::Devezor, 3, 5, 27, "2 Check Digits"},
        {AtomKind::Devezor, 0, 5, 27, "Check Digit"},
        {AtomKind::Text, 0, 5, 47, "Prefix Text Value"},
        {AtomKind::Devezor, 0, 5, 47, "Prefix BC Value"},
        {AtomKind::Rectangle, 0, 5, 47, "Prefix Value"},
        {AtomKind::Text, 0, 5, 48, "Suffix Text Value"},
        {AtomKind::Devezor, 0, 5, 52, "Suffix BC Value"},
        {AtomKind::Devezor, 0, 5, 49, "DevEzor Value"},
        {AtomKind::Devezor, 0, 5, 50, "Prompt Order"},
        {AtomKind::Devezor, 13, 5, 44, "Class of service"},
        {AtomKind::Devezor, 12, 5, 39, "Error Correction Level"},
        {AtomKind::Devezor, 1, 5, 46, "Bearer Bar Width"},
        {AtomKind::Devezor, 2, 5, 999, "??? error"},
        {AtomKind::Text, 0, 5, 1000, "Prompt"},
        {AtomKind::Picture, 0, 5, 1001, "Temp Picture File"},
        {AtomKind::Picture, 0, 5, 9, "Display On Print"},
        {AtomKind::Picture, 0, 5, 7, "Stretch To Fit"},
    };
    for (const Case& c : cases) {
        // Lives for one pass of the loop, so the previous document objects are back before the
        // next case sets its own unit.
        ScopedDocUnits units(c.units);
        classAtom* a = Make(c.kind, c.sym);
        const int before = Asked();
        EXPECT_EQ(a->PropTitle(c.prop), QString::fromUtf8(c.title)) << "row " << c.prop << " kind " << c.kind;
        // No message may appear, even for row 999, whose expected title is the error text itself.
        // That sets it apart from row 53 in the next test, which gives the same title and also
        // reports a logic error.
        EXPECT_EQ(Asked(), before) << "row " << c.prop;
    }
}

TEST_F(PropsTest, AnUnknownRowHasAnErrorTitleAndALogicError)
{
    classAtom* a = Make(AtomKind::Text);
    EXPECT_EQ(a->PropTitle(53), "??? error");
    EXPECT_TRUE(Last().text.contains("Routine - PropTitle()"));
}

TEST_F(PropsTest, RealNumberRows)
{
    // The range runs over the gap between 53 and 999 and over -1 too, so numbers that belong to no
    // row must also be answered with false.
    for (int16_t n = -1; n <= 1001; ++n) {
        // Row 29 counts as real although its member holds a whole number: a ratio stored as 25 is
        // shown as 2.5. Row 13, the draw width, is a plain integer and is not in the list.
        const bool want = n == 1 || n == 2 || n == 3 || n == 4 || n == 23 || n == 24 || n == 26 || n == 29 ||
                          n == 46;
        EXPECT_EQ(classAtom::IsPropertyARealNumber(n), want) << n;
    }
}

TEST_F(PropsTest, ValueTextsInUnitsAndLanguageSchemes)
{
    struct Case {
        int16_t sym, units;
        const char* scheme;
        int16_t prop;
        const char* member;
        const char* stored;
        const char* shown;
    };
    // Lengths are stored in inches and scaled for display: 1 becomes 25.4 in unit 6, and 2 becomes
    // 5.08 in unit 7. The enUS texts drop the zero before the point, the enDE ones keep it and use
    // a comma. Symbology 7 takes row 23 from the percent member, which no unit scales, so 150
    // stays 150.
    const Case cases[] = {
        {0, 5, "enUS", 1, "m_fLeft", "0.25", ".25"},
        {0, 5, "enDE", 1, "m_fLeft", "0.25", "0,25"},
        {0, 6, "enUS", 2, "m_fTop", "1", "25.4"},
        {0, 6, "enFR", 2, "m_fTop", "1", "25,4"},
        {0, 7, "enUS", 3, "m_fWidth", "2", "5.08"},
        {0, 5, "enUS", 29, "m_nBcRatio", "25", "2.5"},
        {0, 5, "enDE", 29, "m_nBcRatio", "30", "3,0"},
        {0, 5, "enUS", 23, "m_fBcBarWidth", "0.02", ".02"},
        {0, 5, "enDE", 23, "m_fBcBarWidth", "0.02", "0,02"},
        {0, 6, "enUS", 23, "m_fBcBarWidth", "0.02", ".508"},
        {7, 5, "enUS", 23, "m_fBcBarWidth_Percent", "150", "150"},
        {7, 6, "enUS", 23, "m_fBcBarWidth_Percent", "150", "150"},
        {0, 5, "enUS", 26, "m_fBcBarHeight", "0.5", ".5"},
        {7, 5, "enUS", 26, "m_fBcUpcEanBarHeight", "0.75", ".75"},
        {1, 6, "enDE", 46, "m_fBearerBarWidth", "0.05", "1,27"},
        {0, 5, "enUS", 13, "m_nDrawWidth", "3", "3"},
        {0, 5, "enUS", 9, "m_bVisible", "False", "False"},
        {0, 5, "enUS", 22, "m_nBcSym", "0", "0"},
        {0, 5, "enUS", 47, "m_sPreString", "<<", "<<"},
    };
    for (const Case& c : cases) {
        ScopedDocUnits units(c.units);
        // The scheme is a global that ScopedDocUnits does not cover, so each case assigns it
        // before asking for the text. The stored text keeps its decimal point under every scheme;
        // only the shown text follows the scheme.
        g_LangSchemeName = QString::fromLatin1(c.scheme);
        classAtom* a = Make(AtomKind::Devezor, c.sym);
        Set(*a, c.member, QString::fromLatin1(c.stored));
        EXPECT_EQ(a->GetPropValueText(c.prop, &m_doc), QString::fromLatin1(c.shown))
            << "row " << c.prop << " " << c.scheme << " units " << c.units;
    }
}

TEST_F(PropsTest, DensityIsShownPerDocumentUnit)
{
    classAtom* a = Make(AtomKind::Devezor, 0);
    Set(*a, "m_sSValue", "ABC");
    Set(*a, "m_nBcRatio", "25");
    // With a ratio of 2.5 a Code 39 character takes 6 narrow bars, 3 wide ones and a gap: 6 + 7.5
    // + 1 = 14.5 bar widths. At 1/72.5 inch each that is 0.2 inch, hence 5 characters per inch.
    // Nine digits are enough to carry a float through text unchanged.
    Set(*a, "m_fBcBarWidth", QString::number(1.0 / 72.5, 'g', 9));
    {
        ScopedDocUnits units(5);
        EXPECT_EQ(a->GetPropValueText(24, &m_doc), "5");
    }
    {
        ScopedDocUnits units(6);
        // The quotient is narrowed to float before it becomes text, so the comparison is made at
        // single precision and not against the longer digits of a double.
        EXPECT_EQ(a->GetPropValueText(24, &m_doc), Vb::CStr(float(5 / 25.4)));
    }
}

TEST_F(PropsTest, ValueCellOfTheValueRows)
{
    classAtom* fixed = Make(AtomKind::Text);
    Set(*fixed, "m_sSValue", "Hello");
    EXPECT_EQ(fixed->GetSValueForPropertiesForm(16, &m_doc), "Hello");

    // Where the value is not a fixed text, the cell shows a placeholder: value type 3 gives the
    // date/time one, and substring mode 2 gives its own with the value type left as created.
    classAtom* dated = Make(AtomKind::Text);
    Set(*dated, "m_nSVType", "3");
    EXPECT_EQ(dated->GetSValueForPropertiesForm(16, &m_doc), "<date/time>");

    classAtom* kid = Make(AtomKind::Text);
    Set(*kid, "m_nSubSMode", "2");
    EXPECT_EQ(kid->GetSValueForPropertiesForm(16, &m_doc), "<Substrings>");

    classAtom* pic = Make(AtomKind::Picture);
    Set(*pic, "m_sPicFileName", "/tmp/logo.png");
    EXPECT_EQ(pic->GetPicFNameForPropertiesForm(), "/tmp/logo.png");
    // The file name is still set at this point, so the placeholder must win over a stored path
    // once the value type is 4.
    Set(*pic, "m_nSVType", "4");
    EXPECT_EQ(pic->GetPicFNameForPropertiesForm(), "<external data source>");
}
