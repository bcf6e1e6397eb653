// The wizard's page table: the Next and Back order, start pairs, help topics and headers.

#include "wizard/LabelWizardPages.h"

#include <gtest/gtest.h>

using namespace LabelWizardPages;

namespace {

// Written out by hand, not taken from PageTable(), so a change in the table shows up here.
// Positions matter: kHelp below is matched to this list by index.
const QList<PagePair> kNextOrder = {{1, 1}, {1, 2}, {1, 3}, {2, 1}, {3, 1}, {3, 2}, {4, 1},
                                    {4, 2}, {5, 1}, {5, 2}, {5, 3}, {5, 4}, {6, 1}};

TEST(LabelWizardPages, NextAndBackWalkTheThirteenPagesWithoutSkipping)
{
    ASSERT_EQ(PageTable().size(), kNextOrder.size());
    for (qsizetype i = 0; i < kNextOrder.size(); ++i) {
        EXPECT_EQ(PageTable()[i].page, kNextOrder[i]);
        const PagePair next = StepTabs(kNext, kNextOrder[i]);
        const PagePair back = StepTabs(kBack, kNextOrder[i]);
        // Both ends hold still: at i = 12 Next gives min(13, 12) = 12, page {6, 1} again, and at i
        // = 0 Back gives max(-1, 0) = 0. std::max names its type because i - 1 is a qsizetype and
        // 0 an int.
        EXPECT_EQ(next, kNextOrder[std::min(i + 1, kNextOrder.size() - 1)]) << i;
        EXPECT_EQ(back, kNextOrder[std::max<qsizetype>(i - 1, 0)]) << i;
        EXPECT_EQ(IsFirstPage(kNextOrder[i]), i == 0);
        EXPECT_EQ(IsLastPage(kNextOrder[i]), i == kNextOrder.size() - 1);
    }
    // Other codes do not move.
    EXPECT_EQ(StepTabs(kTabClicked, {3, 1}), (PagePair{3, 1}));
}

TEST(LabelWizardPages, AStartPairWithMinusOneOpensTheFirstPage)
{
    const struct {
        PagePair start, opened;
    } cases[] = {{{5, 4}, {5, 4}}, {{5, -1}, {1, 1}}, {{-1, 2}, {1, 1}}, {{-1, -1}, {1, 1}}};
    for (const auto& c : cases)
        EXPECT_EQ(StartPage(c.start), c.opened);
}

TEST(LabelWizardPages, HelpTopicsByPage)
{
    // Entry i belongs to kNextOrder[i]: index 7 is page {4, 2}, topic 54. Starting n at -1 makes a
    // page without a topic fail.
    const int32_t kHelp[] = {56, 58, 57, 51, 59, 66, 53, 54, 11, 43, 4, 16, 67};
    for (qsizetype i = 0; i < kNextOrder.size(); ++i) {
        int32_t n = -1;
        GetPageHelp(kNextOrder[i], n);
        EXPECT_EQ(n, kHelp[i]);
    }
    int32_t n = 123;
    GetPageHelp({7, 1}, n);
    EXPECT_EQ(n, 123) << "a pair not in the table leaves the value";
}

TEST(LabelWizardPages, HeadersByPageAndScheme)
{
    // {5, 9} and {7, 1} are not in the page table: the first still gets a numbered header with a
    // section name, the second an empty one. The header of {1, 3} also depends on the scheme,
    // where enDE differs from the two English ones.
    const struct {
        PagePair p;
        const char* scheme;
        const char* header;
    } cases[] = {
        {{1, 1}, "enUS", "Welcome to the Label Wizard"},
        {{1, 3}, "enUS", "For more information, visit us online"},
        {{1, 3}, "enUK", "For more information, visit us online"},
        {{1, 3}, "enDE", "For further information"},
        {{2, 1}, "enUS", "Starting with an Example Label"},
        {{3, 2}, "enUS", "Step 1.2 - Page Setup"},
        {{4, 1}, "enUS", "Step 2.1 - External Data Source"},
        {{5, 1}, "enUS", "Step 3.1 - Adding Objects"},
        {{5, 2}, "enUS", "Step 3.2 - Add Text and Bar Codes"},
        {{5, 3}, "enUS", "Step 3.3 - Adding Graphics"},
        {{5, 4}, "enUS", "Step 3.4 - Properties and Positioning"},
        {{5, 9}, "enUS", "Step 3.9 - Text and Bar Codes"},
        {{6, 1}, "enUS", "Save and Print Label"},
        {{7, 1}, "enUS", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(HeaderText(c.p, QString::fromLatin1(c.scheme)), QString::fromLatin1(c.header))
            << c.p.nMajor << "," << c.p.nMinor << " " << c.scheme;
}

TEST(LabelWizardPages, TheHeaderShrinksFrom14To8PointsAndNoFurther)
{
    // The header's right edge grows with the size; the frame is 5295 twips wide.
    const struct {
        // 6000 at 14 points becomes 6000 * 12 / 14 = 5142 at 12, which fits 5295; 7400 fits at 10
        // with 5285. A width equal to the frame counts as fitting, and 20000 stops at 8 though it
        // is still 11428 wide.
        int widthAt14;
        int size;
    } cases[] = {{5000, 14}, {5295, 14}, {6000, 12}, {7400, 10}, {8800, 8}, {20000, 8}};
    for (const auto& c : cases) {
        QList<int> asked;
        const int size = HeaderFontSize(
            [&](int pt) {
                asked << pt;
                return c.widthAt14 * pt / 14;
            },
            5295);
        EXPECT_EQ(size, c.size) << c.widthAt14;
        EXPECT_FALSE(asked.contains(8)) << "no check after 8 points";
    }
}

TEST(LabelWizardPages, MinorStripsAndPictures)
{
    // Sections count from 1, hence counts[m - 1]; the six counts add up to the thirteen pages.
    const int16_t counts[] = {3, 1, 2, 2, 4, 1};
    for (int16_t m = 1; m <= kNumMajorTabs; ++m)
        EXPECT_EQ(MinorTabCount(m), counts[m - 1]);
    EXPECT_EQ(MinorTabCount(0), 0);
    EXPECT_EQ(MinorTabCount(7), 0);
    // Row 7 is page {4, 2}, whose caption is the text handed in; row 2 is page {1, 3}, which has
    // its own wording and needs no text.
    EXPECT_EQ(MinorTabCaption(PageTable()[7], QStringLiteral("External Data Source")),
              QStringLiteral("External Data Source"));
    EXPECT_EQ(MinorTabCaption(PageTable()[2], {}), QStringLiteral("Learn more about Bar Coding"));
    EXPECT_EQ(TabPictureFiles().size(), 6);
    EXPECT_EQ(LogoFileName(4), QStringLiteral("wizardlogo_datasrc.bmp"));
    EXPECT_TRUE(LogoFileName(0).isEmpty());
    EXPECT_TRUE(modLabelWizard::WizardLogoFile(9).isEmpty());
}

}

#include "text/classPtResource.h"
#include "wizard/LabelWizardArt.h"

namespace {
// The data-source page sends the user to a tab by its name: the wizard's tabs show that name.
TEST(LabelWizardPages, TheSkipInstructionNamesATabTheWizardShows)
{
    const QString text = g_objPtResource.Text(QStringLiteral("ID_LabelWizardCommon_EDS5"));
    // The quotes and the word tab are part of the search, so renaming section 5 without changing
    // the instruction fails here.
    EXPECT_TRUE(text.contains(u'\'' + LabelWizardArt::SectionWord(5) + QStringLiteral("' tab"))) << text.toStdString();
    EXPECT_EQ(text, QStringLiteral("To skip this section, click the 'Text and Bar Codes' tab."));
    EXPECT_EQ(LabelWizardArt::SectionWord(5), g_objPtResource.Text(QStringLiteral("ID_FRM_LABELWIZARD_TEXT_AND_DEVEZORS")));
}
}
