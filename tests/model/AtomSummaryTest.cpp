// The Summary window's line of an object and the trace dump, in the short and
// the local number forms.

#include "AtomPropsFixture.h"

#include "core/Globals1.h"

namespace {

// Swaps only the two separators of the US locale, so 0.25 is written 0,25 and the other settings
// stay as they were.
Vb::Locale germanNumbers()
{
    Vb::Locale l = Vb::Locale::EnUS();
    l.decimalSep = u',';
    l.groupSep = u'.';
    return l;
}

}

class SummaryTest : public PropsTest {
protected:
    // Fixes each value that the summary prints, so the tests can compare whole lines. Members are
    // set by name and from text, as Set() takes them.
    classAtom* Text(const char* sName)
    {
        classAtom* a = Make(AtomKind::Text);
        Set(*a, "m_sName", sName);
        Set(*a, "m_sSValue", "Hello");
        Set(*a, "m_lFillColor", "16777215");
        Set(*a, "m_lForeColor", "0");
        Set(*a, "m_fTop", "0.5");
        Set(*a, "m_fLeft", "0.25");
        Set(*a, "m_fHeight", "1");
        Set(*a, "m_fWidth", "2");
        return a;
    }
};

TEST_F(SummaryTest, AFixedTextWithDetails)
{
    classAtom* a = Text("Text1");
    // The first flag adds the value, the geometry and the InternalID; the second selects the form
    // with name and value source. Compare the next line, where only the first flag is off.
    EXPECT_EQ(a->GetSummary(true, true), "Text1   (Text) <static> [value=Hello] Visible=TRUE FlC=16777215 FrC=0"
                                         "         Top(0.5)   Left(0.25)   Height(1)   Width(2)  (InternalID=7)");
    EXPECT_EQ(a->GetSummary(false, true), "Text1   (Text) <static> Visible=TRUE FlC=16777215 FrC=0");
    // With the second flag off the line drops name and source and shows the font instead. The
    // first flag then adds no more than the InternalID.
    EXPECT_EQ(a->GetSummary(true, false), "(Text) Font: 'Arial' FontSize: 10 Visible=TRUE FlC=16777215 FrC=0"
                                          "  (InternalID=7)");
    EXPECT_EQ(a->GetSummary(false, false), "(Text) Font: 'Arial' FontSize: 10 Visible=TRUE FlC=16777215 FrC=0");
}

TEST_F(SummaryTest, GeometryInTheLocalNumberForm)
{
    classAtom* a = Text("Text1");
    Vb::ScopedLocale german(germanNumbers());
    // Only 0.5 and 0.25 change their sign; 1 and 2 print without decimals and look the same in
    // both locales.
    EXPECT_TRUE(a->GetSummary(true, true).contains("         Top(0,5)   Left(0,25)   Height(1)   Width(2)  "));
}

TEST_F(SummaryTest, PiecesByKindAndSource)
{
    // make is a function, so each object is built when its row runs and not while the table is set
    // up. The fragments in present may stand anywhere in the line; their order is not checked.
    struct Case {
        const char* what;
        std::function<classAtom*()> make;
        bool details, showAll;
        std::vector<const char*> present;
        std::vector<const char*> absent;
    };
    const Case cases[] = {
        {"line titles",
         [&] {
             // A line reports its two ends as Y1, X1, Y2, X2 in place of Top and Left, and has no
             // value source to name.
             classAtom* a = Make(AtomKind::Line);
             Set(*a, "m_sName", "Line1");
             return a;
         },
         true, true,
         {"Line1   (Line) Visible=TRUE", " DW=1 FlS=", " DS=", " DM=", " R=", "         Y1(", "   X1(", "   Y2(",
          "   X2("},
         {"Top(", "<static>"}},
        {"unmapped data-source text",
         [&] {
             // Source 4 with no column set: the summary must say so even without details, while
             // the value stays hidden.
             classAtom* a = Text("T2");
             Set(*a, "m_nSVType", "4");
             return a;
         },
         false, true, {"(Text) <external data source> <Column Map: Unmapped!!> Visible"}, {"[value="}},
        {"mapped data-source text",
         [&] {
             // With a column set, its name in quotes replaces the unmapped notice.
             classAtom* a = Text("T3");
             Set(*a, "m_nSVType", "4");
             Set(*a, "m_sDbTableDotField", "[Parts].[No]");
             return a;
         },
         false, true, {" <Column Map: '[Parts].[No]'>"}, {"Unmapped"}},
        {"bound text",
         [&] {
             // Source 5 prints the name of the object it is bound to. The test makes no Text9, so
             // the name comes straight from the member.
             classAtom* a = Text("T4");
             Set(*a, "m_nSVType", "5");
             Set(*a, "m_sOOName", "Text9");
             return a;
         },
         false, true, {"(Text) <bind to object> <'Text9'> Visible"}, {}},
        {"prompted text with details",
         [&] {
             // Details add the prompt text in brackets and its place in the asking order.
             classAtom* a = Text("T5");
             Set(*a, "m_nSVType", "2");
             Set(*a, "m_sSVPrompt", "Lot?");
             Set(*a, "m_nSVIndexPrompt", "3");
             return a;
         },
         true, true, {"<prompt at print time> [Lot?](order=3) Visible"}, {}},
        {"prompted text without details",
         [&] {
             // The same source without details: the prompt text goes, and so do the geometry and
             // the InternalID.
             classAtom* a = Text("T6");
             Set(*a, "m_nSVType", "2");
             Set(*a, "m_sSVPrompt", "Lot?");
             return a;
         },
         false, true, {"<prompt at print time> Visible"}, {"Lot?", "InternalID", "Top("}},
        {"substring kid",
         [&] {
             // Mode 2 makes this object a kid, where mode 0 in the next row makes a parent. A
             // kid's line names its parent and leaves out visibility, colours and geometry, even
             // with details on; the InternalID stays.
             classAtom* a = Text("Group1.2");
             Set(*a, "m_nSubSMode", "2");
             Set(*a, "m_sSubSParent", "Group1");
             return a;
         },
         true, true,
         {"Group1.2   (Text) (SubString Kid)2 of parent 'Group1') <static> [value=Hello] IgnorePrevBlank=False "
          "IncBefore=False IncAfter=False  (InternalID=7)"},
         {"Visible=", "FlC=", "Top("}},
        {"substring parent barcode",
         [&] {
             // The expected text is split around the value, so the row does not depend on what a
             // new barcode holds.
             classAtom* a = Make(AtomKind::Devezor, 6);
             Set(*a, "m_sName", "Group2");
             Set(*a, "m_nSubSMode", "0");
             return a;
         },
         true, true,
         {"Group2   (DevEzor) (SubString Parent) <static> [value=", "] IncInBCCaption=True IncInBCValue=True",
          " Visible=TRUE Sym(Code 128) FlC="},
         {}},
        {"circle",
         [&] {
             // A circle gets just name, kind and InternalID, although both flags are on.
             classAtom* a = Make(AtomKind::Circle);
             Set(*a, "m_sName", "C1");
             return a;
         },
         true, true, {"C1   (Circle)  (InternalID=7)"}, {"Visible="}},
        {"linked picture",
         [&] {
             // The link is part of the line even without details.
             classAtom* a = Make(AtomKind::Picture);
             Set(*a, "m_sName", "Pic1");
             Set(*a, "m_sPicFileName", "/srv/logo.png");
             Set(*a, "m_bPicLinkFile", "True");
             return a;
         },
         false, true, {"Pic1   (Picture) <static> Visible=TRUE FlC=", " (File Link:/srv/logo.png)"}, {}},
        {"hidden rectangle",
         [&] {
             // Set as "False" but printed in capitals. Like the line, a rectangle shows no value
             // source.
             classAtom* a = Make(AtomKind::Rectangle);
             Set(*a, "m_sName", "R1");
             Set(*a, "m_bVisible", "False");
             return a;
         },
         false, true, {"R1   (Rectangle) Visible=FALSE FlC="}, {"<static>"}},
    };
    for (const Case& c : cases) {
        const QString s = c.make()->GetSummary(c.details, c.showAll);
        // EXPECT lets the remaining rows run after a miss. The rows share these two checks, so the
        // message has to carry the row's name and the full summary.
        for (const char* p : c.present)
            EXPECT_TRUE(s.contains(QString::fromLatin1(p))) << c.what << ": [" << s.toStdString() << "] lacks [" << p
                                                             << "]";
        for (const char* p : c.absent)
            EXPECT_FALSE(s.contains(QString::fromLatin1(p))) << c.what << ": [" << s.toStdString() << "] has [" << p
                                                              << "]";
    }
}

TEST_F(SummaryTest, APictureTemplateGivesAnEmptyLine)
{
    classAtom* a = Make(AtomKind::Picture);
    // Both flags are tried: not even the InternalID appears. In the other form a picture does get
    // a line, as the linked picture row above shows.
    EXPECT_EQ(a->GetSummary(true, false), QString());
    EXPECT_EQ(a->GetSummary(false, false), QString());
}

TEST_F(SummaryTest, TheDumpHasEveryMemberAtItsColumn)
{
    classAtom* a = Text("Text1");
    // A fraction is needed here so that the decimal sign can be compared between the two locales
    // below.
    Set(*a, "m_dLoopThruPickListStep", "1.5");
    const QStringList lines = a->DebugLines();
    // The rows below index up to 121, so a shorter dump has to stop the test here.
    ASSERT_EQ(lines.size(), 122);
    EXPECT_EQ(lines[0], "    ");
    EXPECT_EQ(lines[1], "---- classAtom:: ---- DebugLogMe() ----");
    struct Row {
        int index;
        const char* line;
    };
    // Positions count from 0 and include the two heading lines. The dump writes fractions without
    // the leading zero, .25 where the summary has 0.25, and puts a name in quotes after some of
    // the code numbers.
    const Row rows[] = {
        {2, "m_sName              = Text1"},
        {3, "m_nAtomID            = "},
        {12, "m_nType              = 5 'Text'"},
        {23, "m_fTop               = .5"},
        {24, "m_fLeft              = .25"},
        {29, "m_bFontOperHasChanged  = False"},
        {30, "m_bBcHeightOperHasChanged  = False"},
        {44, "m_bIncludePrefix           = False"},
        {46, "m_sSFormatBC               = "},
        {55, "m_fBcBarWidth_Percent= 100"},
        {56, "m_fBcBarWidth        = .02"},
        {61, "m_nBcSym             = 0 'Code 39 Extended'"},
        {66, "m_nBcStartChar       = 0 '<Auto>'"},
        {68, "m_nBcCheckDigitType  = 0 '0'"},
        {72, "m_nSVType            = 0 '<static>'"},
        {76, "m_nSerialDecimalDirection     = 0"},
        {85, "m_nSerialAlphaDirection     = 0"},
        {108, "m_dLoopThruPickListStep = 1.5"},
        {109, "m_dLoopThruPickListEvery = 1"},
        {115, "m_sFontName          = Arial"},
        {121, "m_bPicLinkFile       = False"},
    };
    for (const Row& r : rows) {
        const QString want = QString::fromLatin1(r.line);
        // A row ending in "= " fixes only the label and its column: for m_nAtomID, whatever number
        // follows is accepted.
        if (want.endsWith(QLatin1String("= "))) {
            EXPECT_TRUE(lines[r.index].startsWith(want)) << lines[r.index].toStdString();
        } else {
            EXPECT_EQ(lines[r.index], want);
        }
    }
    Vb::ScopedLocale german(germanNumbers());
    const QStringList local = a->DebugLines();
    // Not all numbers follow the locale: the step turns into 1,5 while m_fLeft keeps its point.
    EXPECT_EQ(local[108], "m_dLoopThruPickListStep = 1,5");
    EXPECT_EQ(local[24], "m_fLeft              = .25");
}

TEST_F(SummaryTest, TheDumpGoesToTheTraceLogWhileTracing)
{
    classAtom* a = Text("Text1");
    // Called before logging is on, so it must leave no trace: two calls, but a count of 1 below.
    a->DebugLogMe();
    m_trace->SetLogging(true);
    a->DebugLogMe();
    m_trace->SetLogging(false);
    QFile log(m_trace->LogFilePath(1));
    ASSERT_TRUE(log.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(log.readAll());
    EXPECT_EQ(text.count("---- classAtom:: ---- DebugLogMe() ----"), 1);
    EXPECT_TRUE(text.contains("m_fLeft              = .25"));
}
