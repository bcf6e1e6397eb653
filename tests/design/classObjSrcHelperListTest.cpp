// The Source dialog's page list on its own: tabs from the pages, Next and Back at the ends,
// and a page name the list does not hold.

#include "design/ui/classObjSrcHelperList.h"

#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QTabBar>
#include <QWidget>
#include <gtest/gtest.h>

namespace {

// Fixture with bare widgets in place of the dialog. The form is declared first and so destroyed
// last, after the list that works on its children; deleting it deletes the tabs, frames and
// buttons.
struct PageList : ::testing::Test {
    QWidget form;
    QTabBar* tabs = new QTabBar(&form);
    QFrame* instruction = new QFrame(&form);
    QLabel* label = new QLabel(instruction);
    QPushButton* next = new QPushButton(&form);
    QPushButton* back = new QPushButton(&form);
    QList<QFrame*> frames;
    classObjSrcHelperList list;

    PageList()
    {
        for (const char* name : {"fraTypes", "fraStatic", "fraFormat"}) {
            auto* f = new QFrame(&form);
            f->setObjectName(QString::fromLatin1(name));
            frames << f;
        }
        // This leftover tab must vanish when the tabs are rebuilt: after Fill(3) the bar counts 3
        // tabs, not 4.
        tabs->addTab(QStringLiteral("old"));
        list.SetupInit(&form, tabs, instruction, label, next, back);
        // Without a shown form isVisible() is false for every child, and Shown() would be empty
        // whatever the list did.
        form.show();
    }
    // Replaces the pages with the first n frames, so n may be at most 3. Help ids start at 38,
    // which gives page 3 the id 40.
    void Fill(int n)
    {
        list.ClearList();
        for (int i = 0; i < n; ++i)
            list.AddHelperItem(frames[i], QStringLiteral("do %1").arg(i + 1), QStringLiteral("page %1").arg(i + 1),
                               38 + i);
        list.ReconstructAllTabs();
    }
    QStringList Shown() const
    {
        QStringList l;
        for (QFrame* f : frames)
            if (f->isVisible())
                l << f->objectName();
        return l;
    }
};

TEST_F(PageList, NextAndBackAtTheEnds)
{
    Fill(3);
    ASSERT_EQ(tabs->count(), 3);
    EXPECT_EQ(tabs->tabText(0), "page 1");
    EXPECT_EQ(tabs->tabData(2).toString(), "fraFormat");
    EXPECT_EQ(Shown(), QStringList{"fraTypes"});
    EXPECT_EQ(label->text(), "do 1");
    EXPECT_FALSE(back->isEnabled());
    EXPECT_TRUE(next->isEnabled());
    list.NavigateToNext();
    list.NavigateToNext();
    // The list counts pages from 1 and the tab bar from 0, so two steps from the first page give 3
    // here and 2 there.
    EXPECT_EQ(list.CurrentTabIndex(), 3);
    EXPECT_EQ(tabs->currentIndex(), 2);
    EXPECT_EQ(list.HelpContextID(), 40);
    EXPECT_FALSE(next->isEnabled());
    EXPECT_TRUE(back->isEnabled());
    list.NavigateToNext();   // nothing beyond the last page
    EXPECT_EQ(list.CurrentTabIndex(), 3);
    list.NavigateToBack();
    EXPECT_EQ(Shown(), QStringList{"fraStatic"});

    // One page: both greyed.
    Fill(1);
    EXPECT_EQ(tabs->count(), 1);
    EXPECT_FALSE(next->isEnabled());
    EXPECT_FALSE(back->isEnabled());
}

TEST_F(PageList, AFrameTheListDoesNotHoldHidesEveryPage)
{
    Fill(3);
    list.NavigateToNext();
    list.ShowThisFrame(QStringLiteral("fraPrompt"));
    EXPECT_TRUE(Shown().isEmpty());
    // Hiding the pages moves nothing else: page 2 stays current with its instruction text, and tab
    // 1 stays selected.
    EXPECT_EQ(list.CurrentTabIndex(), 2);
    EXPECT_EQ(label->text(), "do 2");
    EXPECT_FALSE(list.IsThisFrameApplicable(QStringLiteral("fraPrompt")));
    QFrame other;
    other.setObjectName(QStringLiteral("fraPrompt"));
    list.ShowTabForThisFrame(&other);   // nothing happens
    EXPECT_EQ(tabs->currentIndex(), 1);
    EXPECT_TRUE(Shown().isEmpty());
}

}
