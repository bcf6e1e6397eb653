// The properties window's rows and geometry without a window: rows per tab and kind,
// captions and values, list choices, the barcode enabling rules, Enter order, type-ahead,
// the ratio text and the layout cases.

#include "DesignSurfaceFixture.h"

#include "core/mod_Localization.h"
#include "design/PropLayout.h"
#include "design/PropRows.h"

using namespace PropRows;

namespace {

// Adds three helpers to the design fixture: one makes an object, one stores a member from text,
// and one turns row numbers into a string to compare.
class PropRowsTest : public DesignTest {
protected:
    classAtom* Make(int16_t nKind, int16_t nSym = 0)
    {
        classAtom* a = Add(nKind, 0.5f, 0.5f, 2.5f, 1.5f);
        // The symbology is stored for barcodes only; for other kinds nSym has no effect, so the
        // tables below put 0 there.
        if (nKind == AtomKind::Devezor)
            Set(*a, "m_nBcSym", QString::number(nSym));
        return a;
    }
    static void Set(classAtom& a, const char* sMember, const QString& sValue)
    {
        // The member is looked up by name and the result is dereferenced at once, so sMember must
        // be the exact name of an existing member. Values go in as text, for example "True" or
        // "0.25".
        a.StoreMemberText(*classAtom::FindMember(sMember), sValue);
    }
    static QString Rows(const QList<int16_t>& rows)
    {
        // Joining the numbers makes the comparison cover order as well as content, and a failure
        // prints the complete row list. An empty list becomes an empty string.
        QStringList s;
        for (int16_t r : rows)
            s << QString::number(r);
        return s.join(QLatin1Char(','));
    }
};

TEST_F(PropRowsTest, RowsEachTabLaysOutPerKindAndSymbology)
{
    struct Case {
        int16_t kind, sym;
        int16_t tab;
        const char* rows;
    };
    // Rows are listed in display order, which is not numeric: 49 stands before 22 on the Bar code
    // tab. Symbology 2 has the rows of symbology 11 plus 33, 34 and 35 between 32 and 36, while 12
    // and 13 replace most of the middle with rows of their own.
    const Case cases[] = {
        {AtomKind::Line, 0, kTabGeneral, "0,1,2,3,4,9"},
        {AtomKind::Line, 0, kTabDrawing, "10,11,12,13"},
        {AtomKind::Rectangle, 0, kTabDrawing, "10,11,12,13,14,15"},
        {AtomKind::Picture, 0, kTabGeneral, "0,1,2,3,4,5,6,7,8,9"},
        {AtomKind::Text, 0, kTabText, "16,18,20,21,47,48"},
        // A barcode's value, prefix and suffix live on its Bar code tab only.
        {AtomKind::Devezor, 11, kTabText, "19,20"},
        {AtomKind::Devezor, 11, kTabBc, "49,22,23,24,26,27,28,29,32,36,51,52"},
        {AtomKind::Devezor, 12, kTabText, ""},
        {AtomKind::Devezor, 12, kTabBc, "49,22,23,26,37,38,39,40,51,52"},
        {AtomKind::Devezor, 13, kTabBc, "49,22,41,42,43,44,51,52"},   // mode 2
        {AtomKind::Devezor, 2, kTabBc, "49,22,23,24,26,27,28,29,32,33,34,35,36,51,52"},
    };
    for (const Case& c : cases) {
        classAtom* a = Make(c.kind, c.sym);
        EXPECT_EQ(Rows(RowsOnTab(*a, c.tab)), QString::fromLatin1(c.rows))
            << "kind " << c.kind << " sym " << c.sym << " tab " << c.tab;
    }
    classAtom* prompted = Make(AtomKind::Devezor, 6);
    // With source type 2, row 50 appears between 49 and 22. Only the start of the list is
    // compared, so the remaining rows for symbology 6 are not fixed here.
    Set(*prompted, "m_nSVType", "2");
    EXPECT_TRUE(Rows(RowsOnTab(*prompted, kTabBc)).startsWith(QStringLiteral("49,50,22,")));
}

TEST_F(PropRowsTest, TabsAndCaptionsPerKind)
{
    // These are the captions before a kind is chosen; TabsFor then gives different ones. The
    // comparison is exact, so the blanks and the & of the access key count too.
    const TabSet loaded = LoadedTabs();
    EXPECT_EQ(loaded.caption[0], "&General  ");
    EXPECT_EQ(loaded.caption[3], " &Bar code  ");
    const TabSet bc = TabsFor(AtomKind::Devezor);
    EXPECT_EQ(bc.caption[2], "&Caption ");
    EXPECT_EQ(bc.caption[3], "&Bar Code ");
    EXPECT_TRUE(bc.visible[1] && bc.visible[2] && bc.visible[3]);
    EXPECT_EQ(bc.nHelpContext, 34);
    const TabSet text = TabsFor(AtomKind::Text);
    EXPECT_EQ(text.caption[2], "&Text  ");
    EXPECT_FALSE(text.visible[1]);
    EXPECT_TRUE(text.visible[2]);
    EXPECT_FALSE(text.visible[3]);
    // For a picture the tabs 1 to 3 are all hidden, whereas a text object keeps tab 2 and a
    // barcode keeps all three.
    const TabSet pic = TabsFor(AtomKind::Picture);
    EXPECT_FALSE(pic.visible[1] || pic.visible[2] || pic.visible[3]);
    EXPECT_EQ(TabsFor(AtomKind::Line).nHelpContext, 30);
    EXPECT_EQ(TabsFor(AtomKind::Ellipse).nHelpContext, 32);
    EXPECT_EQ(TabsFor(AtomKind::Circle).nHelpContext, 29);
}

TEST_F(PropRowsTest, CaptionsAndValueTexts)
{
    struct Case {
        int16_t kind, sym, units;
        const char* scheme;
        int16_t row;
        const char* member;
        const char* stored;
        const char* caption;
        const char* shown;
    };
    // Lengths are stored in inches, so 1 shows as 25.4 in millimetres, and the ratio is stored
    // times ten, so 25 shows as 2.5, or 2,5 with the enDE scheme. Captions depend on the object
    // too: row 3 is "X2" for a line, and row 27 is "2 Check Digits" for symbology 3. A stored -1
    // shows "<Auto>" in row 39, which has an entry for it, but leaves row 45 empty.
    const Case cases[] = {
        {AtomKind::Rectangle, 0, classUnits::kMillimetres, "enUS", 1, "m_fLeft", "1", "Left", "25.4"},
        {AtomKind::Rectangle, 0, classUnits::kInches, "enDE", 1, "m_fLeft", "0.25", "Left", "0,25"},
        {AtomKind::Line, 0, classUnits::kInches, "enUS", 3, "m_fWidth", "2", "X2", "2"},
        {AtomKind::Devezor, 0, classUnits::kInches, "enUS", 29, "m_nBcRatio", "25", "Ratio", "2.5"},
        {AtomKind::Devezor, 0, classUnits::kInches, "enDE", 29, "m_nBcRatio", "25", "Ratio", "2,5"},
        {AtomKind::Devezor, 7, classUnits::kInches, "enUS", 23, "m_fBcBarWidth_Percent", "150", "% of Nominal",
         "150"},
        {AtomKind::Devezor, 3, classUnits::kInches, "enUS", 27, "m_bBcCheck", "True", "2 Check Digits", "True"},
        {AtomKind::Devezor, 0, classUnits::kInches, "enUS", 14, "m_lFillColor", "255", "Back Color", ""},
        {AtomKind::Text, 0, classUnits::kInches, "enUS", 16, "m_sSValue", "Hello", "Text Value", "Hello"},
        {AtomKind::Text, 0, classUnits::kInches, "enUS", 16, "m_nSVType", "3", "Text Value", "<date/time>"},
        {AtomKind::Devezor, 6, classUnits::kInches, "enUS", 49, "m_sSValue", "ABC", "DevEzor Value", "ABC"},
        {AtomKind::Devezor, 6, classUnits::kInches, "enUS", 52, "m_sPostString", ">>", "Suffix BC Value", ">>"},
        // Lists: by position, by item data, yes/no.
        {AtomKind::Rectangle, 0, classUnits::kInches, "enUS", 11, "m_nDrawMode", "1", "Draw Mode", "NotMerge"},
        {AtomKind::Rectangle, 0, classUnits::kInches, "enUS", 15, "m_nFillStyle", "1", "Fill Style", "Transparent"},
        {AtomKind::Devezor, 6, classUnits::kInches, "enUS", 22, "m_nBcSym", "6", "Symbology", "Code 128"},
        {AtomKind::Devezor, 12, classUnits::kInches, "enUS", 38, "m_n2DRows", "5", "Rows", "5"},
        {AtomKind::Devezor, 12, classUnits::kInches, "enUS", 39, "m_n2DErrLvl", "-1", "Error Correction Level",
         "<Auto>"},
        {AtomKind::Devezor, 13, classUnits::kInches, "enUS", 41, "m_nBcMaxiMode", "4", "Mode", "4"},
        {AtomKind::Devezor, 1, classUnits::kInches, "enUS", 45, "m_nBearerBarType", "1", "Bearer Bars",
         "1 - Top and Bottom"},
        // A stored value no entry stands for clears the box.
        {AtomKind::Devezor, 1, classUnits::kInches, "enUS", 45, "m_nBearerBarType", "-1", "Bearer Bars", ""},
        {AtomKind::Rectangle, 0, classUnits::kInches, "enUS", 9, "m_bVisible", "False", "Display On Print",
         "False"},
    };
    for (const Case& c : cases) {
        // Units and language scheme are shared state outside the object, so each case sets both
        // before it asks for the text.
        m_units->SetUnits(c.units);
        g_LangSchemeName = QString::fromLatin1(c.scheme);
        classAtom* a = Make(c.kind, c.sym);
        Set(*a, c.member, QString::fromLatin1(c.stored));
        const RowDisplay d = PropRows::FillRowValue(*a, c.row, m_list.get());
        EXPECT_EQ(d.caption, QString::fromUtf8(c.caption)) << "row " << c.row;
        EXPECT_EQ(d.text, QString::fromUtf8(c.shown)) << "row " << c.row << " " << c.scheme;
    }
    m_units->SetUnits(classUnits::kInches);
    classAtom* r = Make(AtomKind::Rectangle);
    // Colour rows hand over the number in the color field instead of as text: row 10 reads
    // m_lForeColor, and 65280 must come back unchanged. Row 14 in the table above therefore
    // expects an empty text.
    Set(*r, "m_lForeColor", "65280");
    EXPECT_EQ(PropRows::FillRowValue(*r, 10, m_list.get()).color, 65280);
}

TEST_F(PropRowsTest, ListChoices)
{
    // A null object is accepted. The entries of this list do not need one, unlike those of rows 37
    // and 38 further down.
    const QList<ListEntry> modes = ListEntries(11, nullptr);
    ASSERT_EQ(modes.size(), 16);
    EXPECT_EQ(modes[InitialListIndex(11)].text, "CopyPen");
    EXPECT_EQ(ListEntries(15, nullptr)[InitialListIndex(15)].text, "Transparent");
    EXPECT_EQ(ListEntries(19, nullptr)[InitialListIndex(19)].text, "Below Center");
    EXPECT_EQ(ListEntries(45, nullptr)[InitialListIndex(45)].text, "2 - Top, Bottom, and Sides");
    // -1 means that no entry is preselected, so the result must not be used as an index without a
    // check.
    EXPECT_EQ(InitialListIndex(37), -1);
    const QList<ListEntry> yesNo = ListEntries(27, nullptr);
    ASSERT_EQ(yesNo.size(), 2);
    // The first entry carries -1 as its data, yet a stored 1 must select it as well: value 1 gives
    // index 0 and value 0 gives index 1.
    EXPECT_EQ(yesNo[0].data, -1);
    EXPECT_EQ(yesNo[InitialListIndex(27)].text, "False");
    EXPECT_EQ(ListIndexForValue(27, yesNo, 1), 0);
    EXPECT_EQ(ListIndexForValue(27, yesNo, 0), 1);

    // The symbologies come sorted by name and are chosen by their number.
    const QList<ListEntry> syms = ListEntries(22, nullptr);
    // Because of the sorting, an entry's position says nothing about its symbology number. The
    // lookup has to compare the item data, and the unknown number 99 gives -1.
    ASSERT_EQ(syms.size(), 28);
    for (int i = 1; i < syms.size(); ++i)
        EXPECT_LE(QString::compare(syms[i - 1].text, syms[i].text, Qt::CaseInsensitive), 0);
    EXPECT_EQ(syms[ListIndexForValue(22, syms, 14)].text, "Data Matrix");
    EXPECT_EQ(ListIndexForValue(22, syms, 99), -1);

    // Columns and rows follow the object: Micro PDF offers fewer.
    classAtom* pdf = Make(AtomKind::Devezor, 12);
    classAtom* micro = Make(AtomKind::Devezor, 19);
    // Without an object the column list has a single entry; the full choice depends on the
    // symbology, with 31 entries for 12 and a last entry of 4 for 19.
    EXPECT_EQ(ListEntries(37, nullptr).size(), 1);
    EXPECT_EQ(ListEntries(37, pdf).size(), 31);
    EXPECT_EQ(ListEntries(37, micro).last().text, "4");
    // The smallest row count is at index 1, not 0. The numbers run from 3 to 90 for symbology 12
    // and from 4 to 44 for 19.
    EXPECT_EQ(ListEntries(38, pdf)[1].text, "3");
    EXPECT_EQ(ListEntries(38, pdf).last().text, "90");
    EXPECT_EQ(ListEntries(38, micro)[1].text, "4");
    EXPECT_EQ(ListEntries(38, micro).last().text, "44");
    // This entry with data -1 is what lets a stored error level of -1 be found and shown.
    EXPECT_EQ(ListEntries(39, nullptr)[0].data, -1);
}

TEST_F(PropRowsTest, CodabarAppendAndShowInCaptionEnabling)
{
    struct Case {
        int16_t sym;
        const char* append;
        const char* pos;
        const char* check;
        const char* expect;   // "row:0/1 ..."
    };
    // For symbology 2, row 33 follows the append setting. With append off, rows 34 and 35 are both
    // enabled; with it on, position 0 leaves only 34, position 1 neither and position 2 only 35.
    // Row 28 follows the check digit for symbology 11, but is enabled for 2 and 3 with the check
    // off and disabled for 6 with it on.
    const Case cases[] = {
        {2, "False", "0", "False", "33:0 34:1 35:1 28:1"},
        {2, "True", "0", "False", "33:1 34:1 35:0 28:1"},
        {2, "True", "1", "False", "33:1 34:0 35:0 28:1"},
        {2, "True", "2", "False", "33:1 34:0 35:1 28:1"},
        {11, "False", "0", "False", "28:0"},
        {11, "False", "0", "True", "28:1"},
        {3, "False", "0", "False", "28:1"},
        {6, "False", "0", "True", "28:0"},
    };
    for (const Case& c : cases) {
        classAtom* a = Make(AtomKind::Devezor, c.sym);
        Set(*a, "m_bBcAppend", QString::fromLatin1(c.append));
        Set(*a, "m_nBcAppendPos", QString::fromLatin1(c.pos));
        Set(*a, "m_bBcCheck", QString::fromLatin1(c.check));
        QStringList got;
        // The pairs are joined in the order they are returned, so row 28 has to come last for
        // symbology 2 and alone for the others.
        for (const Enabling& e : BarcodeEnabling(*a))
            got << QStringLiteral("%1:%2").arg(e.nRow).arg(e.bEnabled ? 1 : 0);
        EXPECT_EQ(got.join(QLatin1Char(' ')), QString::fromLatin1(c.expect)) << "sym " << c.sym;
    }
}

TEST_F(PropRowsTest, SwitchingTheCheckDigitOffTakesItOutOfTheCaption)
{
    m_list->SetDirty(false);
    classAtom* code39 = Make(AtomKind::Devezor, 11);
    Set(*code39, "m_bBcCheck", "True");
    Set(*code39, "m_bBcCheckInCaption", "True");
    // The change is sent by object name and row number, the way an edit of row 27 arrives, with
    // zeros for off. The list then clears the dependent caption flag in the same object that
    // code39 points to.
    m_list->PropNumChange(code39->GetName(), 27, 0, 0, 0);
    EXPECT_FALSE(code39->GetBcCheckInCaption());
    EXPECT_TRUE(m_list->IsDirty());
    // Codabar shows its check digit whatever the setting.
    classAtom* codabar = Make(AtomKind::Devezor, 2);
    Set(*codabar, "m_bBcCheck", "True");
    Set(*codabar, "m_bBcCheckInCaption", "True");
    // The same change with the same starting values, but here the caption flag must survive.
    m_list->PropNumChange(codabar->GetName(), 27, 0, 0, 0);
    EXPECT_TRUE(codabar->GetBcCheckInCaption());
    // UCC/EAN 128 follows its mod-10 digit.
    classAtom* ucc = Make(AtomKind::Devezor, 25);
    Set(*ucc, "m_bBcUCCChkDigit", "True");
    Set(*ucc, "m_bBcCheckInCaption", "True");
    // This symbology has its own check digit member and row, so the change comes through row 31
    // instead of 27.
    m_list->PropNumChange(ucc->GetName(), 31, 0, 0, 0);
    EXPECT_FALSE(ucc->GetBcCheckInCaption());
}

TEST_F(PropRowsTest, EnterMovesThroughTheTab)
{
    struct Case {
        int16_t tab, row;
        const char* rows;
        bool first;
    };
    // NextRows knows the tab and row but not the object, so it returns candidates in order. After
    // 49 come 50 and 22, because row 50 is on the tab only for some barcodes. The flag sends the
    // focus to the first row when no candidate is left, as after the last rows 9, 48 and 52, whose
    // lists are empty.
    const Case cases[] = {
        {kTabGeneral, 3, "4,5,6,7,8,9", true}, {kTabGeneral, 9, "", true},   {kTabDrawing, 12, "13,14,15", true},
        {kTabText, 19, "20,21", true},         {kTabText, 21, "47", false},   {kTabText, 47, "48", false},
        {kTabText, 48, "", true},              {kTabBc, 46, "47,48,51", true}, {kTabBc, 49, "50,22", false},
        {kTabBc, 50, "22", false},             {kTabBc, 51, "52", false},     {kTabBc, 52, "", true},
    };
    for (const Case& c : cases) {
        const FocusOrder f = NextRows(c.tab, c.row);
        EXPECT_EQ(Rows(f.rows), QString::fromLatin1(c.rows)) << c.tab << "/" << c.row;
        EXPECT_EQ(f.bFirstRowOtherwise, c.first) << c.tab << "/" << c.row;
    }
    // A picture starts at row 6 and a text object at row 0, while kind 0 has no starting row at
    // all.
    EXPECT_EQ(Rows(FirstRows(kTabGeneral, AtomKind::Picture)), "6");
    EXPECT_EQ(Rows(FirstRows(kTabGeneral, AtomKind::Text)), "0");
    EXPECT_EQ(Rows(FirstRows(kTabGeneral, 0)), "");
    // Two candidates again: row 16 is on the text tab of a text object, row 19 on that of a
    // barcode.
    EXPECT_EQ(Rows(FirstRows(kTabText, AtomKind::Text)), "16,19");
    EXPECT_EQ(Rows(FirstRows(kTabBc, AtomKind::Devezor)), "49");
}

TEST_F(PropRowsTest, ListSteppingAndTypeAhead)
{
    // Stepping wraps at both ends: after index 15 of 16 comes 0, and before 0 comes 15. From -1,
    // nothing selected, the next index is 0, and an empty list gives -1.
    EXPECT_EQ(NextIndex(15, 16), 0);
    EXPECT_EQ(NextIndex(-1, 16), 0);
    EXPECT_EQ(PrevIndex(0, 16), 15);
    EXPECT_EQ(NextIndex(0, 0), -1);
    const QList<ListEntry> modes = ListEntries(11, nullptr);
    // Typed text is matched against the start of the entries without regard to case. NotXorPen
    // begins with n as well, so it takes more letters to reach it.
    EXPECT_EQ(modes[TypedEntryIndex(modes, QStringLiteral("n"))].text, "NotMerge");
    EXPECT_EQ(modes[TypedEntryIndex(modes, QStringLiteral("NOTX"))].text, "NotXorPen");
    EXPECT_EQ(TypedEntryIndex(modes, QStringLiteral("q")), -1);
    // Each string starts with the empty string, so empty input needs its own answer of -1 or it
    // would select an entry.
    EXPECT_EQ(TypedEntryIndex(modes, QString()), -1);
}

TEST_F(PropRowsTest, TypedTextsGoToTheObject)
{
    // The reverse of the display rule for row 29: the typed ratio is multiplied by ten, and the
    // decimal sign is read by the language scheme, so "2,6" gives 26 under enDE.
    EXPECT_EQ(TextToApply(29, QStringLiteral("2.5")), "25");
    EXPECT_EQ(TextToApply(29, QStringLiteral("3.5")), "35");
    g_LangSchemeName = QStringLiteral("enDE");
    EXPECT_EQ(TextToApply(29, QStringLiteral("2,6")), "26");
    // The scheme is global, so it is put back before the next check. Row 1 passes its text on as
    // typed, comma included.
    g_LangSchemeName = QStringLiteral("enUS");
    EXPECT_EQ(TextToApply(1, QStringLiteral("2,5")), "2,5");
    EXPECT_TRUE(MayBeEmpty(47));
    EXPECT_TRUE(MayBeEmpty(52));
    EXPECT_FALSE(MayBeEmpty(1));
    EXPECT_FALSE(MayBeEmpty(0));
    // Dot leaders until the caption measures 3120 twips (here 100 twips a character).
    const QString padded = PadWithDots(QStringLiteral("Left"), [](const QString& s) { return int(s.size()) * 100; });
    // "Left" has 4 characters and each " ." adds 2. At 30 characters the width is 3000, still
    // short of 3120, so one more pair is added and the result has 32 characters.
    EXPECT_EQ(padded.size(), 32);
    EXPECT_TRUE(padded.endsWith(QStringLiteral(" .")));
}

TEST(PropLayoutTest, RowsScrollBarAndLists)
{
    using namespace PropLayout;
    // Eight rows end exactly at the panel's bottom: no scroll bar; one twip less: a bar.
    Result fit = Compute({6000, 8 * 225, 8, 0});
    // Compute takes the panel's width and height, the number of rows and the scroll position. A
    // row is 225 twips high, so 8 rows need 1800.
    EXPECT_FALSE(fit.scrollVisible);
    EXPECT_EQ(fit.entryWidth, 6000 - 3000 - 240);
    Result over = Compute({6000, 8 * 225 - 1, 8, 0});
    EXPECT_TRUE(over.scrollVisible);
    // The maximum is the index of the last row, 8 - 1 = 7, so even the last row can be scrolled to
    // the top.
    EXPECT_EQ(over.scrollMax, 7);
    // The value boxes give the scroll bar 270 twips.
    EXPECT_EQ(fit.entryWidth - over.entryWidth, 270);
    // 30 rows in 2250 twips: ten rows a page; scrolled by two rows.
    Result thirty = Compute({6000, 2250, 30, 2});
    EXPECT_EQ(thirty.scrollMax, 29);
    EXPECT_EQ(thirty.largeChange, 10);
    // Two rows of 225 twips are scrolled away, 450 in all, which puts row 2 at the panel's top
    // edge.
    EXPECT_EQ(thirty.scaleTop, 450);
    EXPECT_EQ(thirty.RowTop(2), 0);
    // Ten rows would fit into this height, but with a single row the page step is 1.
    EXPECT_EQ(Compute({6000, 2250, 1, 0}).largeChange, 1);
    // The maximum follows the rows on every pass.
    EXPECT_EQ(Compute({6000, 2250, 40, 35}).scrollMax, 39);
    // The old position 35 lies beyond the 12 rows and is pulled back to the last index, 11. This
    // matters when switching to an object with fewer rows.
    EXPECT_EQ(Compute({6000, 2250, 12, 35}).scrollValue, 11);
    // Fitting again puts the offset back to the top.
    Result back = Compute({6000, 9000, 30, 5});
    // 30 rows need 6750 twips and the panel has 9000, so the bar goes. Without resetting the old
    // position 5, the first rows would stay out of reach above the panel.
    EXPECT_FALSE(back.scrollVisible);
    EXPECT_EQ(back.scaleTop, 0);
    EXPECT_EQ(back.scrollValue, 0);
    // A list is no longer than its entries, so 2 entries give 2 lines, and 20 entries are cut to
    // 6. With 3800 against a height of 4000, one line is left.
    EXPECT_EQ(ListLines(4000, 195, 2), 2);
    EXPECT_EQ(ListLines(4000, 195, 20), 6);
    EXPECT_EQ(ListLines(4000, 3800, 20), 1);
}

}
