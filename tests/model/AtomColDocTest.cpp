// The object list as the document its objects ask: unique names, grid
// snapping, prompt order and the selection cache.

#include "LabelFileFixture.h"

using namespace labtest;

namespace {

// The list carries number 12 and is registered under the same number, which is how its objects
// reach it as their document.
struct DocFixture : ::testing::Test {
    ScriptedDialogService dlg;
    ScopedDialogService scope{&dlg};
    classAtomCol list;
    void SetUp() override
    {
        list.InternalID(12);
        AtomDocuments::Register(12, &list);
    }
    // The prompt members are stored before the object joins the list. The list shares ownership,
    // so the returned pointer stays valid for as long as the object is in it.
    classAtom* Prompted(const QString& name, int index)
    {
        auto a = MakeAtom(name);
        a->StoreMemberText(*classAtom::FindMember("m_nSVType"), QString::number(AtomSource::Prompt));
        a->StoreMemberText(*classAtom::FindMember("m_nSVIndexPrompt"), QString::number(index));
        list.AddAtom(a);
        return a.get();
    }
};

TEST_F(DocFixture, NewObjectsTakeNamesFreeInTheirDocument)
{
    classAtom* t1 = list.AddNewAtom_InitPlacement(AtomKind::Text, 0, 0, 1, 1);
    classAtom* t2 = list.AddNewAtom_InitPlacement(AtomKind::Text, 0, 0, 1, 1);
    // Numbers run separately for each kind: after two texts the line is Line1, not Line3.
    classAtom* l1 = list.AddNewAtom_InitPlacement(AtomKind::Line, 0, 0, 1, 1);
    EXPECT_EQ(t1->GetName(), QStringLiteral("Text1"));
    EXPECT_EQ(t2->GetName(), QStringLiteral("Text2"));
    EXPECT_EQ(l1->GetName(), QStringLiteral("Line1"));
    EXPECT_EQ(list.AtomList(), (QList<classAtom*>{t1, t2, l1}));
}

TEST_F(DocFixture, GridSnapReachesTheObjects)
{
    list.SetGridSnap([](float f) { return float(qRound(f * 4)) / 4; });
    classAtom* r = list.AddNewAtom_InitPlacement(AtomKind::Rectangle, 0, 0, 1, 1);
    // The snap function gets 1.13 * 4 = 4.52, rounds it to 5 and divides by 4, which gives 1.25.
    r->SetLeft(1.13f);
    EXPECT_FLOAT_EQ(r->GetLeft(), 1.25f);
}

TEST_F(DocFixture, PromptOrder)
{
    EXPECT_EQ(list.GetNextIndexPrompt(), 1);
    classAtom* a = Prompted(QStringLiteral("A"), 1);
    classAtom* b = Prompted(QStringLiteral("B"), 1);
    classAtom* c = Prompted(QStringLiteral("C"), 2);
    // The next index is the highest in use plus one, not the number of prompts plus one: the
    // indexes 1, 1 and 2 give 3, not 4.
    EXPECT_EQ(list.GetNextIndexPrompt(), 3);
    // Cleared here so that the dirty flag checked below can come from the adjustment alone.
    list.SetDirty(false);
    // B keeps place 1 and the others at or after that place move up by one: A goes from 1 to 2 and
    // C from 2 to 3.
    list.AdjustIndexPrompts(QStringLiteral("B"), 1);
    EXPECT_EQ(a->GetSVIndexPrompt(), 2);
    EXPECT_EQ(b->GetSVIndexPrompt(), 1);
    EXPECT_EQ(c->GetSVIndexPrompt(), 3);
    EXPECT_TRUE(list.IsDirty());
}

TEST_F(DocFixture, SelectionCache)
{
    classAtom* r = list.AddNewAtom_InitPlacement(AtomKind::Rectangle, 1, 2, 3, 4);
    classAtom* l = list.AddNewAtom_InitPlacement(AtomKind::Line, 5, 6, 1, 2);
    float x1, x2, y1, y2;

    r->SelectMe(true, 1);
    EXPECT_EQ(list.GetCachedSC(), 1);
    list.RetrieveSC_Stuff(x1, x2, y1, y2);
    EXPECT_FLOAT_EQ(x1, 1);
    EXPECT_FLOAT_EQ(x2, 3);
    EXPECT_FLOAT_EQ(y1, 2);
    EXPECT_FLOAT_EQ(y2, 4);
    r->SelectMe(true, 1);   // selected again: still one
    EXPECT_EQ(list.GetCachedSC(), 1);

    l->SelectMe(true, 1);   // a line caches its ends, not put in order
    EXPECT_EQ(list.GetCachedSC(), 2);
    list.RetrieveSC_Stuff(x1, x2, y1, y2);
    EXPECT_FLOAT_EQ(x1, 5);
    EXPECT_FLOAT_EQ(x2, 1);
    EXPECT_FLOAT_EQ(y1, 6);
    EXPECT_FLOAT_EQ(y2, 2);

    // The code picks the pair that is overwritten while the other pair keeps its values: 1 and 3
    // write x, 2 and 4 write y, and 5 writes neither. The values run on from 7, so the second row
    // stores 9 and 10 in y and leaves x at 7 and 8. The last row offers 15 and 16, and nothing
    // changes.
    const struct {
        int16_t code;
        float x1, x2, y1, y2;
    } rows[] = {{1, 7, 8, 6, 2}, {2, 7, 8, 9, 10}, {3, 11, 12, 9, 10}, {4, 11, 12, 13, 14}, {5, 11, 12, 13, 14}};
    float v = 7;
    for (const auto& row : rows) {
        list.CacheSC_Value(v, v + 1, row.code);
        v += 2;
        list.RetrieveSC_Stuff(x1, x2, y1, y2);
        EXPECT_FLOAT_EQ(x1, row.x1) << row.code;
        EXPECT_FLOAT_EQ(x2, row.x2) << row.code;
        EXPECT_FLOAT_EQ(y1, row.y1) << row.code;
        EXPECT_FLOAT_EQ(y2, row.y2) << row.code;
    }

    r->SelectMe(false, 1);
    EXPECT_EQ(list.GetCachedSC(), 1);
    r->SelectMe(false, 1);   // deselected again: never below the selected objects
    EXPECT_EQ(list.GetCachedSC(), 1);
    // Deleting the selected object resets the cache.
    list.ItemDelete(l->GetName());
    EXPECT_EQ(list.GetCachedSC(), 0);
}

}
