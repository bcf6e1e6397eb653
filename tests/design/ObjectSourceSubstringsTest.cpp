// Substring groups: convert, add before or after the parent or after member k, delete the
// parent, a middle member or one of two. Every member has an object bound to it, so the
// scenarios show which value each bound object reads afterwards.

#include "ObjectSourceFixture.h"

#include "design/ObjectSourceSubstrings.h"
#include "text/classPtResource.h"

using namespace objsrc;
namespace S = ObjectSourceSubstrings;

namespace {

struct Groups : DocFixture {
    // Text1.000 .. Text1.(n-1) with distinct values, places and prompt orders, and one object
    // bound to each member ("B0" to member 0 ...).
    void MakeGroup(int n)
    {
        for (int i = 0; i < n; ++i) {
            classAtom* m = Add(AtomKind::Text, QStringLiteral("Text1.%1").arg(i, 3, 10, QLatin1Char('0')), i,
                               QStringLiteral("Text1"));
            Set(*m, "m_sSValue", QStringLiteral("v%1").arg(i));
            Set(*m, "m_fTop", QString::number(1 + i));
            Set(*m, "m_fLeft", QString::number(2 + i));
            Set(*m, "m_nSVIndexPrompt", QString::number(10 + i));
        }
        for (int i = 0; i < n; ++i)
            Bound(QStringLiteral("B%1").arg(i), QStringLiteral("Text1.%1").arg(i, 3, 10, QLatin1Char('0')));
    }
    // What each bound object reads: the value of the member it is bound to, "" when reset.
    QStringList BoundValues(int n) const
    {
        QStringList l;
        for (int i = 0; i < n; ++i) {
            const classAtom* b = Named(QStringLiteral("B%1").arg(i));
            const classAtom* target = b->GetSVType() == AtomSource::BoundObject ? Named(b->GetOOName()) : nullptr;
            l << (target ? target->GetSValue() : QString());
        }
        return l;
    }
    QString ValueOf(const QString& name) const { return Named(name) ? Named(name)->GetSValue() : QStringLiteral("?"); }
};

TEST_F(Groups, ConvertMakesParentAndFirstSubstring)
{
    classAtom* t = Add(AtomKind::Text, QStringLiteral("Text1"));
    Set(*t, "m_sSValue", "orig");
    t->SetSFormat(QStringLiteral("00"));
    Bound(QStringLiteral("B"), QStringLiteral("Text1"));

    dlg.PushResult(Vb::vbNo);
    EXPECT_EQ(S::ChangeAtomIntoSubStrings(doc, *t), nullptr);
    EXPECT_EQ(t->GetName(), "Text1");

    dlg.PushResult(Vb::vbYes);
    classAtom* kid = S::ChangeAtomIntoSubStrings(doc, *t);
    ASSERT_NE(kid, nullptr);
    EXPECT_EQ(Names(), (QStringList{"Text1.000", "B", "Text1.001"}));
    EXPECT_EQ(t->GetSValue(), "orig");
    EXPECT_EQ(kid->GetSValue(), "Sample 123");
    EXPECT_EQ(kid->GetSFormat(), "");
    EXPECT_TRUE(kid->bGetSubSTxIncBefore());
    EXPECT_EQ(kid->nGetSubSTxIncBefore(), 32);
    EXPECT_EQ(Named("B")->GetOOName(), "Text1.000");
    EXPECT_EQ(dlg.LastQuestion().kind, DialogQuestion::MsgBox);
    EXPECT_TRUE(dlg.LastQuestion().text.contains("(B)"));

    // Converting a member is refused.
    const int asked = int(dlg.Questions().size());
    EXPECT_EQ(S::ChangeAtomIntoSubStrings(doc, *kid), nullptr);
    EXPECT_GT(int(dlg.Questions().size()), asked);   // the logic error box
    EXPECT_EQ(doc.Count(), 3);
}

TEST_F(Groups, AddAfterAndBeforeTheParentAndAfterMemberK)
{
    const struct {
        const char* what;
        int member;    // where Add is pressed
        int answer;    // for the parent's question
        QStringList values;   // values of Text1.000 .. in name order
        QStringList bound;    // what B0, B1, B2 read afterwards
        const char* added;
    } cases[] = {
        {"after the parent", 0, Vb::vbYes, {"v0", "Sample 123", "v1", "v2"}, {"v0", "v1", "v2"}, "Text1.001"},
        {"before the parent", 0, Vb::vbNo, {"Sample 123", "v0", "v1", "v2"}, {"v0", "v1", "v2"}, "Text1.000"},
        {"after member 1", 1, 0, {"v0", "v1", "Sample 123", "v2"}, {"v0", "v1", "v2"}, "Text1.002"},
    };
    for (const auto& c : cases) {
        doc.DeleteAll();
        dlg.Clear();
        MakeGroup(3);
        if (c.member == 0)
            dlg.PushResult(c.answer);
        classAtom* kid = S::Add_One(doc, *Named(QStringLiteral("Text1.%1").arg(c.member, 3, 10, QLatin1Char('0'))));
        ASSERT_NE(kid, nullptr) << c.what;
        EXPECT_EQ(kid->GetName(), QLatin1StringView(c.added)) << c.what;
        QStringList values;
        for (int i = 0; i < 4; ++i)
            values << ValueOf(QStringLiteral("Text1.%1").arg(i, 3, 10, QLatin1Char('0')));
        EXPECT_EQ(values, c.values) << c.what;
        EXPECT_EQ(BoundValues(3), c.bound) << c.what;   // bindings follow their members
        EXPECT_EQ(Names().last(), QLatin1StringView(c.added)) << c.what;   // appended
    }
}

TEST_F(Groups, AddCancelledChangesNothing)
{
    MakeGroup(2);
    dlg.PushResult(Vb::vbCancel);
    EXPECT_EQ(S::Add_One(doc, *Named("Text1.000")), nullptr);
    EXPECT_EQ(doc.Count(), 4);
    EXPECT_EQ(BoundValues(2), (QStringList{"v0", "v1"}));
}

TEST_F(Groups, DeleteParentMiddleAndOneOfTwo)
{
    // Deleting the parent of three: the former Text1.001 takes its place and prompt order.
    MakeGroup(3);
    dlg.PushResult(Vb::vbYes);
    classAtom* cur = S::Delete_One(doc, *Named("Text1.000"));
    ASSERT_NE(cur, nullptr);
    EXPECT_EQ(cur->GetName(), "Text1.000");
    EXPECT_EQ(cur->GetSValue(), "v1");
    EXPECT_FLOAT_EQ(cur->GetTop(), 1);
    EXPECT_FLOAT_EQ(cur->GetLeft(), 2);
    EXPECT_EQ(cur->GetSVIndexPrompt(), 10);
    EXPECT_EQ(ValueOf("Text1.001"), "v2");
    EXPECT_FALSE(Named("Text1.002"));
    // Objects bound to the deleted member and to the renumbered ones are reset and told.
    EXPECT_EQ(BoundValues(3), (QStringList{"", "", ""}));

    // A middle member of three.
    doc.DeleteAll();
    MakeGroup(3);
    dlg.Clear();
    dlg.PushResult(Vb::vbYes);
    cur = S::Delete_One(doc, *Named("Text1.001"));
    ASSERT_NE(cur, nullptr);
    EXPECT_EQ(cur->GetName(), "Text1.000");
    EXPECT_EQ(ValueOf("Text1.001"), "v2");
    EXPECT_EQ(BoundValues(3), (QStringList{"v0", "", ""}));
    EXPECT_FALSE(dlg.Questions().first().text.contains("no longer"));

    // One of two: the group dissolves and the binding of the last member follows it.
    doc.DeleteAll();
    MakeGroup(2);
    dlg.Clear();
    dlg.PushResult(Vb::vbYes);
    cur = S::Delete_One(doc, *Named("Text1.001"));
    ASSERT_NE(cur, nullptr);
    EXPECT_TRUE(dlg.Questions().first().text.contains(g_objPtResource.ID_FRM_TXTDEF_OBJECT_NO_LONGER_OF_SUBSTRINGS()));
    EXPECT_EQ(cur->GetName(), "Text1");
    EXPECT_EQ(cur->GetSubSMode(), -1);
    EXPECT_EQ(cur->GetParent(), "");
    EXPECT_EQ(Named("B0")->GetOOName(), "Text1");
    EXPECT_EQ(BoundValues(2), (QStringList{"v0", ""}));
}

TEST_F(Groups, DeleteAnsweredNoChangesNothing)
{
    MakeGroup(2);
    dlg.PushResult(Vb::vbNo);
    EXPECT_EQ(S::Delete_One(doc, *Named("Text1.001")), nullptr);
    EXPECT_EQ(doc.Count(), 4);
    EXPECT_EQ(BoundValues(2), (QStringList{"v0", "v1"}));
}

}
