// The wizard's navigation without a window: Next and Back orders, tab clicks,
// buttons, help contexts and the page checks with their texts.
#include "data/EDSWizardNav.h"
#include "text/PtText.h"

#include <QStringList>
#include <gtest/gtest.h>

using namespace EDSWizardNav;

namespace {

QString Name(Page p) { return QStringLiteral("%1.%2").arg(p.major).arg(p.minor); }

// Walks from a page with Next (or Back) until the page stops changing.
QStringList Walk(Page p, bool bNext, bool bSkip, int nTables)
{
    QStringList out{Name(p)};
    // The end of a walk is a page that returns itself, so a cycle would never end it. Twenty moves
    // are ample for the longest expected order, which takes ten; a cycle fills the list with 21
    // names and fails the comparison instead of hanging the test.
    for (int guard = 0; guard < 20; ++guard) {
        const Page n = bNext ? Next(p, bSkip, nTables) : Back(p, bSkip, nTables);
        if (n == p)
            break;
        p = n;
        out << Name(p);
    }
    return out;
}

}

TEST(EDSWizardNav, NextAndBackOrders)
{
    // With skip set, the orders leave out 2.1, 3.1 and 4.1 but keep 5.1. A table count of 1 drops
    // 2.3, while 0 keeps it, so 0 does not act as "fewer than two".
    struct Row {
        bool next, skip;
        int tables;
        Page from;
        const char* order;
    } rows[] = {
        {true, false, 0, {1, 1}, "1.1 1.2 2.1 2.2 2.3 3.1 3.2 4.1 4.2 4.3 5.1"},
        {true, true, 0, {1, 2}, "1.2 2.2 2.3 3.2 4.2 4.3 5.1"},
        {false, false, 0, {5, 1}, "5.1 4.3 4.2 4.1 3.2 3.1 2.3 2.2 2.1 1.2 1.1"},
        {false, true, 0, {5, 1}, "5.1 4.3 4.2 3.2 2.3 2.2 1.2"},
        // One table in the description: the Links page is passed over both ways.
        {true, false, 1, {2, 2}, "2.2 3.1 3.2 4.1 4.2 4.3 5.1"},
        {true, true, 1, {2, 2}, "2.2 3.2 4.2 4.3 5.1"},
        {false, false, 1, {3, 1}, "3.1 2.2 2.1 1.2 1.1"},
        {false, true, 1, {3, 2}, "3.2 2.2 1.2"},
    };
    for (const Row& r : rows)
        EXPECT_EQ(Walk(r.from, r.next, r.skip, r.tables).join(' ').toStdString(), r.order)
            << (r.next ? "Next" : "Back") << " skip " << r.skip << " tables " << r.tables;
}

TEST(EDSWizardNav, StartButtonsAndHelp)
{
    EXPECT_EQ(StartPage(false), (Page{1, 1}));
    EXPECT_EQ(StartPage(true), (Page{1, 2}));
    // A page passed as second argument wins over the default start, here 1.2.
    EXPECT_EQ(StartPage(true, {3, 2}), (Page{3, 2}));
    EXPECT_FALSE(BackEnabled({1, 1}, false));
    EXPECT_TRUE(BackEnabled({1, 2}, false));
    // With skipping, 1.2 is the first page, so Back has nowhere to go, matching the walk that ends
    // at 1.2.
    EXPECT_FALSE(BackEnabled({1, 2}, true));
    EXPECT_FALSE(NextEnabled({5, 1}));
    EXPECT_TRUE(NextEnabled({4, 3}));
    EXPECT_EQ(HelpContext({1, 2}, 0), 5);
    EXPECT_EQ(HelpContext({2, 3}, 0), 74);
    EXPECT_EQ(HelpContext({3, 1}, 0), 73);
    EXPECT_EQ(HelpContext({4, 1}, 0), -1);
    // The second argument matters on 4.1: 0 gave -1 just above, 2 gives 8.
    EXPECT_EQ(HelpContext({4, 1}, 2), 8);
    EXPECT_EQ(HelpContext({4, 2}, 1), 9);
    EXPECT_EQ(HelpContext({5, 1}, 1), 75);
}

TEST(EDSWizardNav, TabClicks)
{
    // A major tab lands on the stage's first page, or the page after it when skipping.
    TabClick t = PlanTabClick({1, 2}, 3, 2, true, 0);
    EXPECT_TRUE(t.forward);
    EXPECT_EQ(t.check, ClickCheck::PageThenTable);
    EXPECT_EQ(t.landing, (Page{3, 2}));
    t = PlanTabClick({1, 2}, 5, 2, true, 0);
    // Minor 2 is asked for with skipping on, yet the landing is 5.1: stage 5 keeps its first page,
    // as in the walks.
    EXPECT_EQ(t.landing, (Page{5, 1}));
    // An introduction tab stays reachable by its minor tab.
    t = PlanTabClick({3, 2}, 3, 1, true, 0);
    EXPECT_FALSE(t.forward);
    EXPECT_EQ(t.check, ClickCheck::None);
    EXPECT_EQ(t.landing, (Page{3, 1}));
    // A click on the page already shown changes nothing.
    EXPECT_FALSE(PlanTabClick({2, 2}, 2, 2, false, 0).changes);
    EXPECT_EQ(PlanTabClick({2, 1}, 3, 1, false, 0).check, ClickCheck::Page1);
    EXPECT_EQ(PlanTabClick({2, 2}, 3, 2, false, 1).check, ClickCheck::Page2);
    EXPECT_EQ(PlanTabClick({2, 2}, 4, 2, false, 0).check, ClickCheck::Page);
    EXPECT_EQ(PlanTabClick({1, 2}, 2, 2, false, 0).check, ClickCheck::Page);
    EXPECT_EQ(PlanTabClick({2, 2}, 2, 3, false, 2).check, ClickCheck::Page);
    // Going back to an earlier stage needs no check, unlike the forward moves above.
    EXPECT_EQ(PlanTabClick({4, 2}, 2, 2, false, 2).check, ClickCheck::None);
}

TEST(EDSWizardNav, PageChecks)
{
    // The callbacks below capture this model by reference, so changing a member alters the next
    // Validate without rebuilding the facts. Changes carry over from step to step, which makes the
    // order of the checks matter.
    struct Model {
        QString file = QStringLiteral("/data/x.csv");
        bool opens = true;
        int checked = 2, tables = 2, columns = 1;
        bool joined = true;
        int opened = 0;
    } m;
    Facts f;
    f.fileName = [&] { return m.file; };
    f.openSource = [&](const QString&) { ++m.opened; return m.opens; };
    f.checkedTables = [&] { return m.checked; };
    f.modelTables = [&] { return m.tables; };
    f.linksJoin = [&](QString& s) { s = PtText("ID_CLASSEDS_String11"); return m.joined; };
    f.selectedColumns = [&] { return m.columns; };

    EXPECT_TRUE(Validate(Routine::Page, {1, 2}, f).ok);
    m.file.clear();
    Result r = Validate(Routine::Page, {1, 2}, f);
    EXPECT_EQ(r.message, PtText("ID_FRMEDS_String89"));
    // The one open comes from the first Validate; the refused empty name has not raised the count.
    EXPECT_EQ(m.opened, 1) << "an empty name is refused before any open";
    // The name must be non-empty again, or the check would stop before it reaches the failing
    // open.
    m.file = QStringLiteral("/x");
    m.opens = false;
    EXPECT_EQ(Validate(Routine::Page1, {1, 1}, f).message,
              "The database cannot be opened.  The database must be opened before proceeding to other steps.");
    // Page2 passes on 1.1 although the source still fails to open.
    EXPECT_TRUE(Validate(Routine::Page2, {1, 1}, f).ok);
    m.checked = 0;
    EXPECT_EQ(Validate(Routine::Page, {2, 2}, f).message, PtText("ID_FRMEDS_String92"));
    m.checked = 1;
    r = Validate(Routine::Page, {2, 2}, f);
    EXPECT_TRUE(r.ok);
    // One checked table is enough for this, although the model still reports two tables.
    EXPECT_TRUE(r.movedToColumns);
    m.joined = false;
    EXPECT_EQ(Validate(Routine::Page, {2, 3}, f).message,
              "No links are created. The data query will not work without properly created links.");
    EXPECT_FALSE(Validate(Routine::Page2, {2, 2}, f).ok);
    m.tables = 1;
    // The join still reports false here, so the pass rests on the table count alone.
    EXPECT_TRUE(Validate(Routine::Page, {2, 3}, f).ok) << "one table needs no link";
    m.columns = 0;
    EXPECT_EQ(Validate(Routine::Page, {3, 2}, f).message, PtText("ID_FRMEDS_String94"));
    // No column is selected at this point, but that only fails page 3.2, not 4.2.
    EXPECT_TRUE(Validate(Routine::Page, {4, 2}, f).ok);
    // An error while a condition is evaluated counts as that check failing.
    f.checkedTables = []() -> int { throw std::runtime_error("list gone"); };
    // The exception must not escape Validate; it gives the same message as zero checked tables.
    EXPECT_EQ(Validate(Routine::Page, {2, 2}, f).message, PtText("ID_FRMEDS_String92"));
}
