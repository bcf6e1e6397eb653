// The object list itself: name matching, lookup, deletion with bound
// objects, substring members and linked sub-values, counting queries.

#include "LabelFileFixture.h"

using namespace labtest;

namespace {

// The member has to be one that FindMember() knows, because the pointer it gives is dereferenced
// at once.
void Set(classAtom& a, const char* member, const QString& value)
{
    a.StoreMemberText(*classAtom::FindMember(member), value);
}

struct ListFixture : ::testing::Test {
    ScriptedDialogService dlg;
    ScopedDialogService scope{&dlg};
    classAtomCol list;

    // A subSMode of -1 makes a plain object, 0 the parent of a substring group and 1 or more a
    // member of it. The parent text holds the group's name, such as "Serial", and not the name of
    // the object "Serial.000".
    classAtom* Add(int16_t kind, const QString& name, int subSMode = -1, const QString& parent = {})
    {
        auto a = MakeAtom(name, 0, kind);
        Set(*a, "m_nSubSMode", QString::number(subSMode));
        Set(*a, "m_sSubSParent", parent);
        list.AddAtom(a);
        return a.get();
    }
    // The binding is held as a name, not as a pointer, so the target need not exist when this is
    // called.
    classAtom* Bound(const QString& name, const QString& to)
    {
        classAtom* a = Add(AtomKind::Text, name);
        Set(*a, "m_nSVType", QString::number(AtomSource::BoundObject));
        Set(*a, "m_sOOName", to);
        return a;
    }
    // A linked sub-value is tied to its parent by name and told apart from its siblings by id, so
    // the same id may occur under two parents.
    classAtom* Proton(int16_t id, const QString& parent)
    {
        auto a = std::make_shared<classAtom>();
        a->Init_ProtonID(id, parent);
        // Unique names, as a document gives them.
        Set(*a, "m_sName", parent + QStringLiteral("_P%1").arg(id));
        list.AddAtom(a);
        return a.get();
    }
    // Item() counts from 1, so the loop runs up to and including Count().
    QStringList Names() const
    {
        QStringList n;
        for (int i = 1; i <= list.Count(); ++i)
            n << list.Item(i)->AtomName();
        return n;
    }
};

TEST_F(ListFixture, NameMatching)
{
    Add(AtomKind::Text, QStringLiteral("Serial.000"), 0, QStringLiteral("Serial"));
    Add(AtomKind::Text, QStringLiteral("Serial.001"), 1, QStringLiteral("Serial"));
    Add(AtomKind::Text, QStringLiteral("Total.0"));
    Add(AtomKind::Text, QStringLiteral("Sum.00"));
    // A name matches in full, or without a dot and zeros at its end: "Serial" finds Serial.000,
    // "Total" finds Total.0 and "Sum" finds Sum.00. A suffix with another number of zeros does not
    // match, so "Serial.0" fails. Case counts, and neither a part of a name nor an empty name
    // finds anything.
    const struct {
        const char* name;
        bool exists;
    } rows[] = {
        {"Serial", true},      {"Serial.000", true}, {"Serial.001", true}, {"Serial.0", false},
        {"Serial.00", false},  {"serial", false},    {"Total", true},      {"Sum", true},
        {"Total.0", true},     {"Tot", false},       {"", false},          {"Serial.0000", false},
    };
    for (const auto& r : rows)
        EXPECT_EQ(list.ItemExists(QString::fromUtf8(r.name)), r.exists) << r.name;
}

TEST_F(ListFixture, LookupByNameAndNumber)
{
    classAtom* a = Add(AtomKind::Line, QStringLiteral("Line1"));
    Add(AtomKind::Line, QStringLiteral("Line1"));   // the first of a name answers
    // Starts at -1 so that the 0 expected below must have been written by the lookup.
    int16_t err = -1;
    EXPECT_EQ(list.GetAtomRef(QStringLiteral("Line1"), err, false), a);
    EXPECT_EQ(err, 0);
    EXPECT_EQ(list.GetAtomRfr(a->GetAtomID(), err, false), a);
    EXPECT_EQ(err, 0);

    // The last argument asks for a message on failure. The error number is set to 1 with or
    // without it.
    EXPECT_EQ(list.GetAtomRef(QStringLiteral("line1"), err, true), nullptr);
    EXPECT_EQ(err, 1);
    EXPECT_TRUE(AnyQuestionContains(dlg, QStringLiteral("Atom='line1' not found.")));
    dlg.Clear();
    EXPECT_EQ(list.GetAtomRfr(31999, err, false), nullptr);
    EXPECT_EQ(err, 1);
    EXPECT_TRUE(dlg.Questions().isEmpty()) << "not shown when asked not to";
}

TEST_F(ListFixture, DeletingAGroupParentTakesItsMembersAndUnbinds)
{
    Add(AtomKind::Text, QStringLiteral("Serial.000"), 0, QStringLiteral("Serial"));
    Add(AtomKind::Text, QStringLiteral("Serial.001"), 1, QStringLiteral("Serial"));
    Add(AtomKind::Text, QStringLiteral("Serial.002"), 2, QStringLiteral("Serial"));
    // Copy1 and Copy2 are bound to objects that go away and must become static. Copy3 is bound to
    // Copy1, which stays, so its binding has to survive.
    classAtom* toParent = Bound(QStringLiteral("Copy1"), QStringLiteral("Serial.000"));
    classAtom* toMember = Bound(QStringLiteral("Copy2"), QStringLiteral("Serial.002"));
    classAtom* toOther = Bound(QStringLiteral("Copy3"), QStringLiteral("Copy1"));
    list.SetDirty(false);

    EXPECT_EQ(list.ItemDelete(QStringLiteral("Serial.000")), 0);
    EXPECT_TRUE(list.IsDirty());
    // The names are compared after both calls, when the members that lost their parent are gone
    // too.
    list.DeleteOrphans();
    EXPECT_EQ(Names(), (QStringList{QStringLiteral("Copy1"), QStringLiteral("Copy2"), QStringLiteral("Copy3")}));
    for (classAtom* a : {toParent, toMember}) {
        EXPECT_EQ(a->GetSVType(), AtomSource::Static) << a->GetName().toStdString();
        EXPECT_TRUE(a->GetOOName().isEmpty());
    }
    EXPECT_EQ(toOther->GetSVType(), AtomSource::BoundObject);
    // One notice per deleted object that had bound objects.
    ASSERT_EQ(dlg.Questions().size(), 2);
    EXPECT_TRUE(dlg.Questions()[0].text.contains(QStringLiteral("Copy1")));
    EXPECT_TRUE(dlg.Questions()[1].text.contains(QStringLiteral("Copy2")));

    // Deleting a name that is no longer there answers 1, where a successful deletion answers 0.
    EXPECT_EQ(list.ItemDelete(QStringLiteral("Serial.000")), 1);
}

TEST_F(ListFixture, DeletingAMaxiCodeTakesItsSubValues)
{
    Add(AtomKind::Devezor, QStringLiteral("DevEzor1"));
    Add(AtomKind::Devezor, QStringLiteral("DevEzor2"));
    for (int16_t id : {1, 2, 3}) {
        Proton(id, QStringLiteral("DevEzor1"));
        Proton(id, QStringLiteral("DevEzor2"));
    }
    // Two parents with three sub-values each make 2 + 6 = 8 objects.
    ASSERT_EQ(list.Count(), 8);
    // Id 2 exists under both parents, so the lookup needs the parent's name as well as the id.
    EXPECT_EQ(list.GetProtonRef(2, QStringLiteral("DevEzor2"))->GetProtonID(), 2);
    EXPECT_EQ(list.GetProtonRef(4, QStringLiteral("DevEzor2")), nullptr);
    // Linked sub-values count as oldest ancestors, which gives 8, but they are left out of the
    // text and barcode count, which sees the two parents.
    EXPECT_EQ(list.CountNumOldestAncestors(), 8);
    EXPECT_EQ(list.CountNumTextBCOldestAncestors(), 2);

    list.ItemDelete(QStringLiteral("DevEzor1"));
    list.DeleteOrphans();
    // DevEzor2 and its three sub-values are left, untouched by the deletion of a parent whose
    // sub-values have the same ids.
    ASSERT_EQ(list.Count(), 4);
    EXPECT_EQ(list.GetProtonRef(1, QStringLiteral("DevEzor1")), nullptr);
    EXPECT_NE(list.GetProtonRef(1, QStringLiteral("DevEzor2")), nullptr);
}

TEST_F(ListFixture, Counts)
{
    Add(AtomKind::Picture, QStringLiteral("Picture1"));
    Add(AtomKind::Picture, QStringLiteral("Picture2"));
    Add(AtomKind::Circle, QStringLiteral("Circle1"));
    Add(AtomKind::Text, QStringLiteral("Text.000"), 0, QStringLiteral("Text"));
    Add(AtomKind::Text, QStringLiteral("Text.001"), 1, QStringLiteral("Text"));
    Add(AtomKind::Devezor, QStringLiteral("DevEzor1"));
    EXPECT_EQ(list.PicAtomCount(), 2);
    // Text.000 and DevEzor1 count; Text.001 is a substring member and does not.
    EXPECT_EQ(list.CountNumTextBCOldestAncestors(), 2);
    // Six objects less the substring member Text.001.
    EXPECT_EQ(list.CountNumOldestAncestors(), 5);
}

TEST_F(ListFixture, SubstringMembersOfAGroup)
{
    classAtom* parent = Add(AtomKind::Text, QStringLiteral("Text.000"), 0, QStringLiteral("Text"));
    classAtom* m1 = Add(AtomKind::Text, QStringLiteral("Text.001"), 1, QStringLiteral("Text"));
    classAtom* m2 = Add(AtomKind::Text, QStringLiteral("Text.002"), 2, QStringLiteral("Text"));
    classAtom* plain = Add(AtomKind::Text, QStringLiteral("Plain"));
    // The parent is not counted, so a group of three answers 2 whether the parent or one of the
    // members is asked.
    EXPECT_EQ(list.GetNumSubstringMembersForAtom(*parent), 2);
    EXPECT_EQ(list.GetNumSubstringMembersForAtom(*m1), 2);
    EXPECT_EQ(list.GetNumSubstringMembersForAtom(*m2), 2);
    EXPECT_EQ(list.GetNumSubstringMembersForAtom(*plain), 0);
    EXPECT_TRUE(dlg.Questions().isEmpty());

    // A member alone in its group: the logic-error box and 0.
    classAtomCol lone;
    // The object claims to be a member of group "Lone", but the list holds no other object of that
    // group.
    auto orphan = MakeAtom(QStringLiteral("Lone.001"));
    Set(*orphan, "m_nSubSMode", QStringLiteral("1"));
    Set(*orphan, "m_sSubSParent", QStringLiteral("Lone"));
    lone.AddAtom(orphan);
    EXPECT_EQ(lone.GetNumSubstringMembersForAtom(*orphan), 0);
    ASSERT_EQ(dlg.Questions().size(), 1);
    EXPECT_TRUE(dlg.Questions()[0].text.endsWith(QStringLiteral("classAtomCol::GetNumSubstringMembersForAtom()")));
}

TEST_F(ListFixture, BoundAndDataColumnQueries)
{
    Add(AtomKind::Text, QStringLiteral("Source"));
    classAtom* b = Bound(QStringLiteral("Copy"), QStringLiteral("Source"));
    EXPECT_TRUE(list.IfAnyOOSetToMe(QStringLiteral("Source")));
    EXPECT_FALSE(list.IfAnyOOSetToMe(QStringLiteral("Copy")));
    Set(*b, "m_sOOName", QStringLiteral("Copy"));   // bound to itself does not count
    EXPECT_FALSE(list.IfAnyOOSetToMe(QStringLiteral("Copy")));

    // The mapping belongs to a text that is not bound to external data, and ResetAll_DBCol() still
    // clears it.
    Set(*b, "m_sDbTableDotField", QStringLiteral("[T].[C]"));
    list.ResetAll_DBCol();
    EXPECT_TRUE(b->GetDbTableDotField().isEmpty());
}

}
