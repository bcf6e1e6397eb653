// The wizard's page state machine and its pages, on a recorded window and a plain document.

#include "WizardFakes.h"

#include "core/mod_Localization.h"
#include "wizard/LabelWizardHandlers.h"

using namespace wiztest;
using namespace LabelWizardPages;

namespace {

const QString kCrLf = QStringLiteral("\r\n");

// The scheme name is a global that outlives a test, and LearnMoreLinksOnlyUnderTwoSchemes leaves
// it at enSP. Setting enUS before each test keeps the expected English texts independent of the
// order in which tests run.
struct Wizard : WizardFixture {
    void SetUp() override { g_LangSchemeName = QStringLiteral("enUS"); }
    // A document every page lets pass without a question.
    void Complete()
    {
        // The good data source keeps page 4,2 from asking its skip question, and the text object
        // does the same for page 5,2. A walk with Next pushes no answers, so it needs both.
        doc.edsGood = true;
        doc.Add(5, QStringLiteral("Text1"), 0, QStringLiteral("Hello"));
    }
};

TEST_F(Wizard, LoadPreparesTheDocumentAndOpensTheStartPage)
{
    Load(5, 4);
    // Only the first two entries and their order are fixed here; whatever the load logs after them
    // is left open.
    EXPECT_EQ(doc.log.mid(0, 2), (QStringList{QStringLiteral("undo cleared"), QStringLiteral("prepare")}));
    EXPECT_EQ(view.title, QStringLiteral("Label Wizard - Shipping.lab"));
    EXPECT_EQ(Page(), (PagePair{5, 4}));
    EXPECT_EQ(forgotten, 1) << "the controller forgets its page";
    EXPECT_EQ(view.frame, QStringLiteral("fraContent_ObjProperties"));
    EXPECT_EQ(view.help, 16);
    EXPECT_FALSE(wiz->ActionIsLaunchMiniWindow());
    EXPECT_EQ(wiz->ActionReturnFromMiniWindowMajorTab(), -1);

    doc.labFN.clear();
    // Section 5 exists but minor page -1 does not, so the whole pair is dropped and the wizard
    // starts at 1,1 rather than at 5,1. The emptied file name leaves the title ending after its
    // dash.
    Load(5, -1);
    EXPECT_EQ(Page(), (PagePair{1, 1}));
    EXPECT_EQ(view.title, QStringLiteral("Label Wizard - "));
    EXPECT_FALSE(view.back);
    EXPECT_TRUE(view.next);
}

TEST_F(Wizard, NextWalksEveryPageWithItsFrameAndBackReturns)
{
    Complete();
    Load();
    // The page table is the yardstick: each Next click must land on the following row, with that
    // row's frame, help number and tabs. A page added to the table is therefore walked without a
    // change to this loop.
    for (qsizetype i = 0; i < PageTable().size(); ++i) {
        const PageRow& row = PageTable()[i];
        EXPECT_EQ(Page(), row.page) << i;
        EXPECT_EQ(view.frame, QString::fromLatin1(row.sFrame)) << i;
        EXPECT_EQ(view.help, row.nHelpId) << i;
        EXPECT_EQ(view.tabs, row.page) << i;
        // Key preview is on for the object page alone, the one page where Alt+T and Alt+A add
        // objects.
        EXPECT_EQ(view.keyPreview, row.page == (PagePair{5, 2})) << i;
        EXPECT_EQ(wiz->CurrentHandler() != nullptr, true);
        // The last row gets no click, so the state of the final page can be checked before the
        // extra Next below shows that it leads nowhere.
        if (i + 1 < PageTable().size())
            wiz->cmdNext_Click();
    }
    EXPECT_FALSE(view.next);
    EXPECT_TRUE(view.focusClose);
    EXPECT_EQ(view.closeCaption, QStringLiteral("Finished"));
    wiz->cmdNext_Click();
    EXPECT_EQ(Page(), (PagePair{6, 1}));
    // Twelve clicks have to cover the way from 6,1 to 1,1. If Back moves one row at a time, a
    // table of more than thirteen pages needs a higher count here.
    for (int i = 0; i < 12; ++i)
        wiz->cmdBack_Click();
    EXPECT_EQ(Page(), (PagePair{1, 1}));
    EXPECT_TRUE(dlg.Questions().isEmpty());
}

TEST_F(Wizard, TabClicksOpenTheFirstPageOfAnotherSectionOnly)
{
    Load(1, 2);
    view.log.clear();
    wiz->OnTabClicked(1, 2);
    EXPECT_TRUE(view.log.isEmpty()) << "the selected minor tab does nothing";
    // The same call is made twice with different results. From section 1 the click changes the
    // section, so minor tab 3 is ignored and 5,1 opens; once in section 5, the minor tab counts
    // and 5,3 opens.
    wiz->OnTabClicked(5, 3);
    EXPECT_EQ(Page(), (PagePair{5, 1}));
    wiz->OnTabClicked(5, 3);
    EXPECT_EQ(Page(), (PagePair{5, 3}));
}

// A failing tab click is reported under the strip that was clicked.
TEST_F(Wizard, AFailingTabClickIsReportedUnderItsStrip)
{
    // The third argument says which strip was clicked. It changes only the procedure name expected
    // in the error report, as the page asked for is 5,2 both times.
    for (const bool bMajor : {true, false}) {
        Load(5, 1);
        dlg.Clear();
        view.tabsFail = true;
        wiz->OnTabClicked(5, 2, bMajor);
        // Switched off before the assertions, so that the next round's Load can draw its tabs
        // again.
        view.tabsFail = false;
        ASSERT_EQ(dlg.Questions().size(), 1);
        const QString place = bMajor ? QStringLiteral("frmLabelWizard::tabMajor_Click()")
                                     : QStringLiteral("frmLabelWizard::tabMinor_Click()");
        EXPECT_TRUE(dlg.Questions()[0].text.contains(place)) << dlg.Questions()[0].text.toStdString();
    }
}

TEST_F(Wizard, DataSourceSkipQuestionByActionAndAnswer)
{
    const struct {
        int16_t action;
        int answer;  // 0: no question
        PagePair page;
        bool hidden;
    } cases[] = {
        {kBack, 0, {4, 1}, false},
        {kNext, Vb::vbYes, {5, 1}, false},  {kNext, Vb::vbNo, {4, 2}, false},
        {kTabClicked, Vb::vbYes, {6, 1}, false}, {kTabClicked, Vb::vbNo, {4, 2}, false},
        {kExitWizard, Vb::vbYes, {4, 2}, true}, {kExitWizard, Vb::vbNo, {4, 2}, false},
    };
    // The data source is left unconfigured in every round, which is what raises the question. For
    // example, a click on tab 6,1 answered No stays on 4,2, while Exit answered Yes also stays on
    // 4,2 but hides the window. Back goes to 4,1 without asking.
    for (const auto& c : cases) {
        dlg.Clear();
        view = FakeView{};
        Load(4, 2);
        // Pushed after Load and only for rows that expect a question, so an answer is not left
        // waiting for a later round.
        if (c.answer)
            dlg.PushResult(c.answer);
        view.log.clear();
        if (c.action == kNext)
            wiz->cmdNext_Click();
        else if (c.action == kBack)
            wiz->cmdBack_Click();
        else if (c.action == kTabClicked)
            wiz->OnTabClicked(6, 1);
        else
            wiz->cmdClose_Click();
        EXPECT_EQ(Page(), c.page) << c.action << " " << c.answer;
        EXPECT_EQ(view.hidden, c.hidden) << c.action << " " << c.answer;
        EXPECT_EQ(dlg.Questions().size(), c.answer ? 1 : 0) << c.action;
        if (c.answer == Vb::vbNo) {
            EXPECT_EQ(view.log.count(QStringLiteral("tabs")), 1) << "the refused page is shown again with its tabs";
        }
    }
    // dlg is cleared at the start of each round, so this is the question from the last row, Exit
    // answered No.
    EXPECT_EQ(dlg.LastQuestion().text,
              QStringLiteral("Skip this section?\r\n\r\nThe data source has not been configured.  Skipping this "
                             "section will mean that your label will not include data from external data source"
                             "\r\n\r\nAnswer YES to skip this section"));
    EXPECT_EQ(dlg.LastQuestion().buttons, Vb::vbYesNo);
    EXPECT_EQ(dlg.LastQuestion().icon, Vb::vbQuestion);
    // The title-bar close never asks.
    dlg.Clear();
    Load(4, 2);
    EXPECT_TRUE(wiz->Form_QueryUnload());
    EXPECT_TRUE(dlg.Questions().isEmpty());
}

TEST_F(Wizard, DataSourceSummaryBySource)
{
    // Without a good source the type and header stay empty, yet the file line remains visible.
    // ODBC replaces Text as type and header, and enFR puts a blank before the colon. A QuickBooks
    // source keeps the type Text and the &File: header but hides the file line.
    const struct {
        bool good, odbc, qb;
        const char* scheme;
        const char* type;
        bool setHeader;
        const char* header;
        bool fileLine;
    } cases[] = {
        {false, false, false, "enUS", "", false, "", true},
        {true, false, false, "enUS", "Text", true, "&File:", true},
        {true, true, false, "enFR", "ODBC", true, "&ODBC :", true},
        {true, false, true, "enUS", "Text", true, "&File:", false},
    };
    for (const auto& c : cases) {
        doc.edsGood = c.good;
        doc.odbc = c.odbc;
        doc.quickbooks = c.qb;
        const WizardDataSourceSummary s = classLabelWizardDataSrcAllEds::Summary(doc, QString::fromLatin1(c.scheme));
        EXPECT_EQ(s.sType, QString::fromLatin1(c.type));
        EXPECT_EQ(s.sFile, c.good ? QStringLiteral("/data/parts.csv") : QString());
        EXPECT_EQ(s.sTable, c.good ? QStringLiteral("parts.csv") : QString());
        EXPECT_EQ(s.bSetFileHeader, c.setHeader);
        EXPECT_EQ(s.sFileHeader, QString::fromLatin1(c.header));
        EXPECT_EQ(s.bFileLineVisible, c.fileLine);
    }
}

TEST_F(Wizard, GenericPagesComposeTheirTextsExactly)
{
    // A bullet item is a line break followed by the prefix. The prefix is checked against its own
    // literal first, so a wrong prefix shows up there and not only inside the long texts.
    const QString b = QStringLiteral("\r\n    \u00BB  ");
    EXPECT_EQ(classLabelWizardGeneric::BulletPrefix(), QStringLiteral("    \u00BB  "));
    EXPECT_EQ(classLabelWizardGeneric::ComposeText(3, 1, {}),
              QStringLiteral("This section will help you:") + b
                  + QStringLiteral("Select a standard layout, or create your own custom layout.") + b
                  + QStringLiteral("Select a printer.\r\n\r\nA layout includes the definition of the number of labels "
                                   "across and the number of labels down the printed page, plus the spacing "
                                   "specifications between individual labels.\r\n\r\nClick Next to continue."));
    const QString five = classLabelWizardGeneric::ComposeText(5, 1, QStringLiteral("external data source"));
    // The third argument of ComposeText replaces the name of the data source within the sentence.
    // The bullet on both sides shows that the sentence is an item of its own with another one
    // after it.
    EXPECT_TRUE(five.contains(b + QStringLiteral("Associate text and bar code objects with your external data source.")
                              + b));
    const QString nav = classLabelWizardGeneric::ComposeText(1, 2, {});
    EXPECT_TRUE(nav.startsWith(QStringLiteral("The Label Wizard is divided into six major sections")));
    EXPECT_EQ(nav.count(QStringLiteral("\u00BB")), 3);
    EXPECT_EQ(nav.count(QStringLiteral("\r\n\r\n")), 4);
    EXPECT_TRUE(classLabelWizardGeneric::ComposeText(4, 1, {}).endsWith(QStringLiteral("Otherwise, click Next to continue.")));
    // A pair without a text of its own, such as 2,2, gives this notice instead of an empty page.
    EXPECT_EQ(classLabelWizardGeneric::ComposeText(2, 2, {}),
              QStringLiteral("??? Wizard Unknown State - please contact software manufacturer"));

    // The page keeps its text as the guard's text.
    Load(5, 1);
    EXPECT_EQ(view.genericText, five);
    EXPECT_EQ(wiz->m_strImposterTextBox_1, five);
    // The first argument is the text to keep, the second the text now in the box. The result is
    // what has to be put back: "typed" over the kept text returns the kept text, while an equal
    // text returns nothing. An empty kept text also returns nothing, so a box without a guard text
    // is left as typed.
    EXPECT_EQ(LabelWizardModel::SetTextIfChanged(five, QStringLiteral("typed")), five);
    EXPECT_TRUE(LabelWizardModel::SetTextIfChanged(five, five).isEmpty());
    EXPECT_TRUE(LabelWizardModel::SetTextIfChanged({}, QStringLiteral("typed")).isEmpty());
}

TEST_F(Wizard, LearnMoreLinksOnlyUnderTwoSchemes)
{
    for (const char* scheme : {"enUS", "enUK", "enCA", "enDE", "enFR", "enIT", "enSP"}) {
        g_LangSchemeName = QString::fromLatin1(scheme);
        // Emptied in each round because the schemes with links expect no text here, and a text
        // left by an earlier round would look like one written by this Load.
        view.marketing.clear();
        Load(1, 3);
        const bool links = g_LangSchemeName == QLatin1String("enUS") || g_LangSchemeName == QLatin1String("enUK");
        EXPECT_EQ(classLabelWizardMarketing::SchemeShowsLinks(g_LangSchemeName), links);
        EXPECT_EQ(view.marketing,
                  links ? QString()
                        : QStringLiteral("Visit your local retailer/distributor for more information.\r\n\r\nClick "
                                         "Next to continue."))
            << scheme;
    }
}

TEST_F(Wizard, StockText)
{
    // A description of blanks alone counts as none, and its dash is dropped with it. Any other
    // description goes in untrimmed: " Padded " keeps both blanks, which gives two blanks after
    // the dash and one before the comma.
    const struct {
        const char* desc;
        int16_t across, down;
        const char* text;
    } cases[] = {
        {"Address", 3, 10, "Standard, S-100 - Address, (across, down) (3, 10)"},
        {"", 3, 10, "Standard, S-100, (across, down) (3, 10)"},
        {"   ", 3, 10, "Standard, S-100, (across, down) (3, 10)"},
        {" Padded ", 1, 1, "Standard, S-100 -  Padded , (across, down) (1, 1)"},
    };
    for (const auto& c : cases) {
        WizardLayoutInfo l{QStringLiteral("Standard"), QStringLiteral("S-100"), QString::fromLatin1(c.desc), c.across,
                           c.down};
        EXPECT_EQ(classLabelWizardLabelStock::StockText(l), QString::fromLatin1(c.text));
    }
    Load(3, 2);
    EXPECT_EQ(view.stock, QStringLiteral("Standard, S-100 - Address, (across, down) (3, 10)"));
    EXPECT_EQ(view.printer, QStringLiteral("PDF"));
    // Changed behind the page's back, so the text can only turn from (3, 10) to (2, 10) if the
    // button reads the layout again after the page setup.
    doc.layout.nAcross = 2;
    wiz->cmdStateLabelStockBtn_Click();
    EXPECT_TRUE(doc.log.contains(QStringLiteral("page setup")));
    EXPECT_EQ(view.stock, QStringLiteral("Standard, S-100 - Address, (across, down) (2, 10)")) << "filled again";
}

TEST_F(Wizard, ExampleOutcomes)
{
    const struct {
        int32_t result;
        PagePair page;
    } cases[] = {{1, {2, 1}}, {0, {3, 1}}};
    for (const auto& c : cases) {
        doc.examplesResult = c.result;
        Load(2, 1);
        // Both texts are emptied after the load, so whatever is found below was written by the
        // click. Result 1 stays on 2,1 and fills it again; result 0 moves on to 3,1, a page with a
        // generic text.
        view.templHdr1.clear();
        view.genericText.clear();
        wiz->cmdStateChooseTemplate_Click();
        EXPECT_EQ(Page(), c.page) << c.result;
        if (c.result == 1) {
            EXPECT_FALSE(view.templHdr1.isEmpty()) << "the example page is filled again";
        } else {
            EXPECT_FALSE(view.genericText.isEmpty());
        }
        EXPECT_EQ(view.title, QStringLiteral("Label Wizard - Shipping.lab"));
    }
    EXPECT_EQ(view.templHdr2, QStringLiteral("Otherwise, to design your label from scratch, click the Next button."));
}

TEST_F(Wizard, ObjectRowsListTextAndBarCodesInDrawingOrder)
{
    // Seven objects give four rows. The line and the picture are neither text nor bar code, and
    // Part is left out because of the false in its last argument. Counters are given to listed
    // rows only, so they run from 1 to 4 without gaps.
    doc.Add(1, QStringLiteral("Line1"));
    doc.Add(5, QStringLiteral("Hello"), 0, QStringLiteral("Hello"));
    doc.Add(5, QStringLiteral("Part"), 0, QStringLiteral("x"), false);
    // The third argument selects the source shown: 0 static, 1 serialization, 4 external data. An
    // external object with no field set, like Unmapped below, shows <not mapped>.
    doc.Add(6, QStringLiteral("Code"), 4).sTableDotField = QStringLiteral("parts.sku");
    doc.Add(6, QStringLiteral("Unmapped"), 4);
    doc.Add(5, QStringLiteral("Serial"), 1);
    doc.Add(7, QStringLiteral("Picture1"));
    const QList<WizardObjectRow> rows = classLabelWizardObjects::Rows(doc.objects);
    ASSERT_EQ(rows.size(), 4);
    const struct {
        const char* counter;
        bool text;
        const char* name;
        const char* source;
        const char* tip;
    } expect[] = {
        {"1.", true, "Hello", "Hello", "  <static> Hello  "},
        {"2.", false, "Code", "parts.sku", "  <external data source> parts.sku  "},
        {"3.", false, "Unmapped", "<not mapped>", "  <external data source> <not mapped>  "},
        {"4.", true, "Serial", "<serialization numeric>", "  <serialization numeric>  "},
    };
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(rows[i].sCounter, QString::fromLatin1(expect[i].counter));
        EXPECT_EQ(rows[i].bTextIcon, expect[i].text);
        EXPECT_EQ(rows[i].sName, QString::fromLatin1(expect[i].name));
        EXPECT_EQ(rows[i].sSource, QString::fromLatin1(expect[i].source));
        EXPECT_EQ(rows[i].sSourceToolTip, QString::fromLatin1(expect[i].tip));
        EXPECT_EQ(rows[i].sEditToolTip, QStringLiteral("Edit Data Source/Value"));
        EXPECT_EQ(rows[i].sDeleteToolTip, QStringLiteral("Delete object"));
    }
    EXPECT_EQ(classLabelWizardObjects::CountNumTextBCOldestAncestors(doc.objects), 4);
}

TEST_F(Wizard, SevenRowsFitAndTheEighthBringsTheScrollBar)
{
    // The scroll range is the number of rows beyond the seven that fit: 8 rows give 1 and 12 give
    // 5.
    for (const auto& [n, scroll, max] : {std::tuple{7, false, 0}, std::tuple{8, true, 1}, std::tuple{12, true, 5}}) {
        doc = FakeDoc{};
        for (int i = 0; i < n; ++i)
            doc.Add(5, QStringLiteral("T%1").arg(i));
        Load(5, 2);
        EXPECT_EQ(view.rows.size(), n);
        EXPECT_EQ(view.scroll, scroll) << n;
        EXPECT_EQ(view.scrollMax, max) << n;
    }
    // A new object leaves the list scrolled to its last row.
    wiz->AddNewObject(6);
    EXPECT_EQ(view.rows.size(), 13);
    // Thirteen rows less the seven that fit is 6, the end of the range, so the new object is in
    // sight.
    EXPECT_EQ(view.scrollValue, 6);
    // Placed once, before its Source dialog.
    EXPECT_EQ(doc.log.count(QStringLiteral("reposition BarCode13")), 1) << doc.log.join(u'|').toStdString();
    // indexOf gives -1 for a missing entry, which would pass as earlier than the source entry. The
    // count of 1 above rules that out for the reposition entry, and the check below for this one.
    const qsizetype source = doc.log.indexOf(QStringLiteral("source BarCode13"));
    EXPECT_GE(source, 0);
    EXPECT_LT(doc.log.indexOf(QStringLiteral("reposition BarCode13")), source);
}

TEST_F(Wizard, AltKeysAddObjectsOnlyOnTheObjectPage)
{
    // Page 5,1 is in the same section as the object page, which shows that the keys depend on the
    // exact page and not on the section.
    Load(5, 1);
    EXPECT_FALSE(wiz->Form_KeyDown('T', true));
    EXPECT_TRUE(doc.objects.isEmpty());
    wiz->cmdNext_Click();
    EXPECT_FALSE(wiz->Form_KeyDown('T', false));
    EXPECT_TRUE(wiz->Form_KeyDown('T', true));
    EXPECT_TRUE(wiz->Form_KeyDown('A', true));
    // Alt+T adds a type 5 object and Alt+A a type 6 one. Alt+B is not taken, as the false result
    // and the count of two objects show.
    EXPECT_FALSE(wiz->Form_KeyDown('B', true));
    ASSERT_EQ(doc.objects.size(), 2);
    EXPECT_EQ(doc.objects[0].nType, 5);
    EXPECT_EQ(doc.objects[1].nType, 6);
    EXPECT_EQ(view.rows.size(), 2);
}

TEST_F(Wizard, DeleteAsksAndGoesByTheRowsOwnObject)
{
    doc.Add(5, QStringLiteral("One"));
    doc.Add(5, QStringLiteral("Two"));
    Load(5, 2);
    dlg.PushResult(Vb::vbNo);
    wiz->cmdObjectDelete_Click(0);
    EXPECT_EQ(doc.objects.size(), 2);
    EXPECT_EQ(dlg.LastQuestion().text, QStringLiteral("Are you sure you want to delete this object?"));
    dlg.PushResult(Vb::vbYes);
    wiz->cmdObjectDelete_Click(0);
    ASSERT_EQ(doc.objects.size(), 1);
    EXPECT_EQ(doc.objects[0].sName, QStringLiteral("Two"));
    EXPECT_EQ(view.rows.size(), 1) << "the list is filled again";

    // A row whose object went meanwhile deletes nothing, whatever object came in its place.
    const QList<WizardObjectRow> stale = wiz->m_objectRows;
    // Newcomer takes index 0, where Two stood, while the row still refers to Two. A delete that
    // went by position would remove Newcomer, and the Yes pushed below makes sure the question
    // does not prevent it.
    doc.objects.clear();
    doc.owned.clear();
    doc.Add(5, QStringLiteral("Newcomer"));
    wiz->m_objectRows = stale;
    dlg.PushResult(Vb::vbYes);
    wiz->cmdObjectDelete_Click(0);
    ASSERT_EQ(doc.objects.size(), 1);
    EXPECT_FALSE(doc.log.contains(QStringLiteral("delete Newcomer")));
}

TEST_F(Wizard, ObjectPageSkipQuestion)
{
    for (const auto& [action, answer, page] :
         {std::tuple{kNext, Vb::vbYes, PagePair{5, 3}}, std::tuple{kNext, Vb::vbNo, PagePair{5, 2}},
          std::tuple{kBack, 0, PagePair{5, 1}}}) {
        dlg.Clear();
        Load(5, 2);
        if (answer)
            dlg.PushResult(answer);
        action == kNext ? wiz->cmdNext_Click() : wiz->cmdBack_Click();
        EXPECT_EQ(Page(), page);
        EXPECT_EQ(dlg.Questions().size(), answer ? 1 : 0);
    }
    // The last round was Back, which asks nothing, so the question has to be raised once more
    // before its text can be read.
    EXPECT_TRUE(dlg.Questions().isEmpty());
    Load(5, 2);
    dlg.PushResult(Vb::vbNo);
    wiz->cmdNext_Click();
    EXPECT_EQ(dlg.LastQuestion().text,
              QStringLiteral("Skip this section without adding Text or Bar Code objects to the label?\r\n\r\nSkipping "
                             "this section will mean that your label design will not include any Text or Bar Code "
                             "objects.\r\n\r\nAnswer YES to skip this section"));
}

TEST_F(Wizard, PreviewSizes)
{
    // The side with the larger excess over 3045 by 2100 sets the scale. For 4000 by 1000 the width
    // does: 3045/4000 gives a height of 761.25. The result is centred in the 3255 by 2415 frame
    // and lowered by 60: (2415 - 761.25) / 2 + 60 = 886.875. In the tied row both sides exceed by
    // 100; scaling by the width would leave a height of about 2130, which does not fit.
    const struct {
        double w, h;
        double pw, ph, left, top;
        bool reduced;
    } cases[] = {
        {4000, 1000, 3045, 761.25, 105, 886.875, true},
        {3000, 3000, 2100, 2100, 577.5, 217.5, true},
        {2000, 1500, 2000, 1500, 627.5, 517.5, false},
        // The same excess on both sides: the height decides.
        {3145, 2200, 3145.0 * 2100 / 2200, 2100, (3255 - 3145.0 * 2100 / 2200) / 2, 217.5, true},
    };
    // A picture wider than the frame's margins allow stands at the frame's corner.
    const WizardPreviewGeometry corner = LabelWizardModel::PreviewGeometry(3200, 1000, 3200, 2100, 3255, 2415);
    // Centring would give 27.5 from the left and 767.5 from the top. Both are replaced by the
    // corner values, although only the width is too large.
    EXPECT_DOUBLE_EQ(corner.fLeft, 120);
    EXPECT_DOUBLE_EQ(corner.fTop, 240);
    for (const auto& c : cases) {
        const WizardPreviewGeometry g = LabelWizardModel::PreviewGeometry(c.w, c.h, 3045, 2100, 3255, 2415);
        EXPECT_DOUBLE_EQ(g.fWidth, c.pw) << c.w << "x" << c.h;
        EXPECT_DOUBLE_EQ(g.fHeight, c.ph) << c.w << "x" << c.h;
        EXPECT_DOUBLE_EQ(g.fLeft, c.left) << c.w << "x" << c.h;
        EXPECT_DOUBLE_EQ(g.fTop, c.top) << c.w << "x" << c.h;
        EXPECT_EQ(g.bReduced, c.reduced);
    }
    // The page: caption, tool tip by count, objects deselected, Properties only with objects.
    for (const auto& [n, tip] : {std::pair{0, "There are no objects on the label"},
                                 std::pair{1, "1 object currently exists on the label"},
                                 std::pair{5, "5  objects currently exist on the label"}}) {
        doc = FakeDoc{};
        // The objects start out selected, so that the page has something to deselect before it
        // shows the preview.
        for (int i = 0; i < n; ++i)
            doc.Add(2, QStringLiteral("Box%1").arg(i)).bSelected = true;
        view.surfaceW = 4000;
        view.surfaceH = 1000;
        Load(5, 4);
        EXPECT_EQ(view.previewTip, QString::fromLatin1(tip));
        EXPECT_EQ(view.previewCaption, QStringLiteral("Label Preview (reduced scale)"));
        EXPECT_EQ(view.propsEnabled, n > 0);
        EXPECT_TRUE(doc.log.contains(QStringLiteral("unselect")));
    }
}

// A preview step that fails is reported under the preview's name; the steps after it still run.
TEST_F(Wizard, AFailingPreviewStepIsReportedAndTheRestOfThePreviewGoesOn)
{
    doc.Add(5, QStringLiteral("Text1"));
    view.surfaceFails = true;
    Load(5, 4);
    ASSERT_EQ(dlg.Questions().size(), 1);
    EXPECT_TRUE(dlg.Questions()[0].text.contains(QStringLiteral("frmLabelWizard::RefreshWorkspacePreview()")))
        << dlg.Questions()[0].text.toStdString();
    // Tip and caption belong to steps after the failing one; the tip still counts the one text
    // object.
    EXPECT_EQ(view.previewTip, QStringLiteral("1 object currently exists on the label"));
    EXPECT_EQ(view.previewCaption, QStringLiteral("Label Preview"));
}

TEST_F(Wizard, GraphicsAndPropertiesHandOverToTheTips)
{
    for (const PagePair p : {PagePair{5, 3}, PagePair{5, 4}}) {
        // The hand-over of the first round leaves the window hidden, which would make the check in
        // the second round pass by itself.
        view.hidden = false;
        Load(p.nMajor, p.nMinor);
        p.nMinor == 3 ? wiz->cmdAddOtherObjects_Click() : wiz->cmdObjProperties_Click();
        EXPECT_TRUE(view.hidden);
        EXPECT_TRUE(wiz->ActionIsLaunchMiniWindow());
        // The pair handed out is the page the wizard was on, so the caller can reopen it there
        // after the tips.
        EXPECT_EQ(wiz->ActionReturnFromMiniWindowMajorTab(), p.nMajor);
        EXPECT_EQ(wiz->ActionReturnFromMiniWindowMinorTab(), p.nMinor);
    }
    EXPECT_TRUE(dlg.Questions().isEmpty()) << "no validation";
}

TEST_F(Wizard, SummaryChecklistHeaderAndFooter)
{
    const QString save = QStringLiteral("Click the &Save button to save your label design.");
    const QString back = QStringLiteral("To return to the Label Wizard later, select Run Label Wizard from the File menu.");
    const WizardSummaryPage none = classLabelWizardPrinting::Summary(false, 0, QStringLiteral("enUS"));
    // The third mark follows the data source flag and the fourth the object count. The first two
    // are set even for an empty label.
    EXPECT_EQ(none.ticked, (std::array<bool, 4>{true, true, false, false}));
    EXPECT_FALSE(none.bPrintEnabled);
    EXPECT_EQ(none.sHeader, QStringLiteral("All steps have not been completed:"));
    EXPECT_EQ(none.sCloseCaption, QStringLiteral("Exit Wizard"));
    EXPECT_EQ(none.sFooter, save + kCrLf + QStringLiteral("Click Exit Wizard button to exit the Label Wizard.") + kCrLf + back);
    EXPECT_EQ(classLabelWizardPrinting::Summary(false, 0, QStringLiteral("enFR")).sHeader,
              QStringLiteral("All steps have not been completed :"));

    const WizardSummaryPage one = classLabelWizardPrinting::Summary(false, 1, QStringLiteral("enUS"));
    // The third mark is still missing although the header reports all required steps as done: the
    // data source is optional, and a single object is enough to enable this wording.
    EXPECT_EQ(one.ticked, (std::array<bool, 4>{true, true, false, true}));
    EXPECT_EQ(one.sHeader, QStringLiteral("All required steps for creating your label have been completed"));
    EXPECT_EQ(one.sCloseCaption, QStringLiteral("Finished"));
    EXPECT_EQ(one.sFooter, save + kCrLf
                               + QStringLiteral("Click Print Pre&view to see how your labels will look when they are "
                                                "printed or &Print to print your labels.")
                               + kCrLf + QStringLiteral("Click Finished button to exit the Label Wizard.") + kCrLf + back);
    EXPECT_EQ(one.items[2], QStringLiteral("Configured an external data source"));

    // Jumps go straight to the page of the item.
    Complete();
    Load(6, 1);
    EXPECT_EQ(view.closeCaption, QStringLiteral("Finished"));
    for (const auto& [item, page] : {std::pair{0, PagePair{3, 2}}, std::pair{1, PagePair{3, 2}},
                                     std::pair{2, PagePair{4, 2}}, std::pair{3, PagePair{5, 2}}}) {
        // Each jump leaves the summary, so it is opened again for every item. Items 0 and 1 share
        // the page 3,2.
        Load(6, 1);
        wiz->JumpTo_lblStatePrintItem_Page(int16_t(item));
        EXPECT_EQ(Page(), page);
        EXPECT_EQ(view.closeCaption, QStringLiteral("Exit Wizard")) << "the caption is set again on every page";
    }
}

TEST_F(Wizard, SaveShowsThePathOnlyWhenSaved)
{
    Load(6, 1);
    wiz->cmdFileSave_Click();
    ASSERT_EQ(dlg.Questions().size(), 1);
    EXPECT_EQ(dlg.LastQuestion().text, QStringLiteral("Label file saved successfully.\r\n\r\n/labels/Shipping.lab"));
    EXPECT_TRUE(dlg.LastQuestion().title.endsWith(QStringLiteral(" - File Save")));
    doc.saveResult = false;
    wiz->cmdFileSave_Click();
    // Still the one question from the first save: a save that returns false adds no message.
    EXPECT_EQ(dlg.Questions().size(), 1);
}

TEST_F(Wizard, ProgressSequence)
{
    Complete();
    Load(6, 1);
    // Kept because printing overwrites the header, and the end of the job has to bring this text
    // back.
    const QString page = view.header;
    wiz->State(true, 1);
    EXPECT_TRUE(view.cancelEnabled);
    EXPECT_TRUE(view.statusShown);
    EXPECT_EQ(view.header, QStringLiteral("Printing in progress..."));
    wiz->Percent(48, 100);
    EXPECT_FLOAT_EQ(view.percent, 48);
    EXPECT_FALSE(view.white);
    EXPECT_TRUE(view.status.isEmpty()) << "no total given";
    // The colour changes between 48 and 49 percent; the two calls sit on either side of that
    // limit.
    wiz->Percent(49, 100);
    EXPECT_TRUE(view.white);
    wiz->State(false, 1);
    EXPECT_EQ(dlg.LastQuestion().text, QStringLiteral("Printing completed."));
    EXPECT_EQ(view.header, page);
    EXPECT_FALSE(view.statusShown);
    EXPECT_FALSE(view.cancelEnabled);

    // A cancelled job from a data source: one status line, no completion message.
    dlg.Clear();
    // The total is given before the job starts. The first Percent call turns it into the status
    // line, which the job above never got.
    wiz->TotalRecs(25);
    wiz->State(true, 1);
    wiz->Percent(1, 25);
    EXPECT_EQ(view.status, QStringLiteral("Printing 25 labels"));
    view.status.clear();
    wiz->Percent(2, 25);
    EXPECT_TRUE(view.status.isEmpty()) << "written once a job";
    wiz->cmdPrintCancel_Click();
    EXPECT_FALSE(view.cancelEnabled);
    // Earlier steps may have pumped events too, so only the difference is compared: one
    // CheckForCancel pumps eleven times, and the cancel mark set by the click makes it return
    // true.
    const int pumps = view.pumps;
    EXPECT_TRUE(wiz->CheckForCancel());
    EXPECT_EQ(view.pumps - pumps, 11);
    wiz->State(false, 1);
    EXPECT_TRUE(dlg.Questions().isEmpty());
    EXPECT_EQ(view.header, page);
    // The cancel mark survives the end of the cancelled job and is cleared by the next start.
    // Without that, the new job would see itself as cancelled at its first check.
    wiz->State(true, 1);
    EXPECT_FALSE(wiz->CheckForCancel()) << "the next job starts with the mark cleared";
}

}
