// Names of label objects: new names, renames, substring groups, linked
// sub-values and the kind predicates.

#include "AtomTestFixture.h"

#include "text/classPtResource.h"

namespace {

// One row is one run on its own fixture. The existing objects are added and renamed in list order,
// and then a single object of nType is added, whose name is compared with expected.
struct NewNameCase {
    const char* what;
    std::vector<std::pair<int16_t, const char*>> existing;   // kind, name (after set-up)
    int16_t nType;
    const char* expected;
};

class AtomNewNameTest : public AtomTest, public ::testing::WithParamInterface<NewNameCase> {};

TEST_P(AtomNewNameTest, TakesTheLowestFreeNumberOfItsKindWord)
{
    const NewNameCase& c = GetParam();
    for (const auto& [kind, name] : c.existing) {
        // Add already gives the object a numbered name, so the rename replaces that name and frees
        // it. For the gap row the second object starts as Text2, becomes Text3, and so leaves 2
        // open for the new object.
        classAtom* p = m_doc.Add(kind);
        p->RenameMe(QString::fromUtf8(name));
    }
    // Group parents cannot be renamed: force the name through the group path.
    for (classAtom* p : m_doc.m_atoms) {
        // Text2tmp is only a marker name for this loop. Mode 0 with parent Text2 turns the object
        // into Text2.000, so no object is called plain Text2. The new object must still skip to
        // Text3, because the base name of a group counts as taken.
        if (p->GetName() == "Text2tmp") {
            p->SetParent("Text2");
            p->SetSubSMode(0, false);
        }
    }
    classAtom* fresh = m_doc.Add(c.nType);
    EXPECT_EQ(fresh->GetName(), QString::fromUtf8(c.expected)) << c.what;
}

// In the row about case, the first object is added as Text1 and renamed to text1. The exact
// spelling Text1 is then free again, and the new object gets it.
const NewNameCase kNewNames[] = {
    {"first text", {}, AtomKind::Text, "Text1"},
    {"first line", {}, AtomKind::Line, "Line1"},
    {"second barcode", {{AtomKind::Devezor, "DevEzor1"}}, AtomKind::Devezor, "DevEzor2"},
    {"gap is filled", {{AtomKind::Text, "Text1"}, {AtomKind::Text, "Text3"}}, AtomKind::Text, "Text2"},
    {"group parent holds its base", {{AtomKind::Text, "Text1"}, {AtomKind::Text, "Text2tmp"}}, AtomKind::Text,
     "Text3"},
    {"names compare with case", {{AtomKind::Text, "text1"}}, AtomKind::Text, "Text1"},
    {"other kinds do not count", {{AtomKind::Rectangle, "Rectangle1"}}, AtomKind::Ellipse, "Ellipse1"},
    {"picture", {}, AtomKind::Picture, "Picture1"},
};
INSTANTIATE_TEST_SUITE_P(Names, AtomNewNameTest, ::testing::ValuesIn(kNewNames));

TEST_F(AtomTest, NewObjectGetsTheDefaultPromptOfItsName)
{
    // The prompt is built when the name is given, and its wording depends on the kind: a text asks
    // for a value, a picture for a disk filename.
    EXPECT_EQ(m_doc.Add(AtomKind::Text)->GetSVPrompt(), "Enter value for object named 'Text1'");
    EXPECT_EQ(m_doc.Add(AtomKind::Picture)->GetSVPrompt(), "Enter disk filename for object named 'Picture1'");
}

TEST_F(AtomTest, NoFreeNameGivesSoftwareError)
{
    // A document where every candidate is taken.
    class FullDocument : public FakeAtomDocument {
    public:
        // With every candidate reported as taken, the search for a free number can't succeed. It
        // has to end by a limit of its own and fall back to a fixed name instead of running on.
        bool ItemExists(const QString&) const override { return true; }
    } full;
    full.m_nID = 9;
    // The object finds its document through the number 9, so the document must be registered
    // before AtomSetUp asks for a name. The registry is given the address of a local object, which
    // is why the entry is removed before the test ends.
    AtomDocuments::Register(9, &full);
    classAtom a;
    a.InternalID(9);
    a.AtomSetUp(AtomKind::Text, 0, 0, 1, 1, false);
    EXPECT_EQ(a.GetName(), "SoftwareError");
    EXPECT_EQ(Last().text.contains("atom not found"), true);
    AtomDocuments::Unregister(9);
}

// A null expectedName means that the object keeps whatever name it had just before the rename. The
// group row needs this, because its set-up has already changed Text1 to Text1.000.
struct RenameCase {
    const char* what;
    const char* newName;
    bool groupMember;
    const char* expectedName;
    const char* message;   // empty: no box
    int icon;
};

class AtomRenameTest : public AtomTest, public ::testing::WithParamInterface<RenameCase> {};

TEST_P(AtomRenameTest, RefusesInOrderAndRenames)
{
    const RenameCase& c = GetParam();
    classAtom* t1 = m_doc.Add(AtomKind::Text);   // Text1
    m_doc.Add(AtomKind::Text);                     // Text2
    // Mode 0 makes t1 the first member of a group. Its name is then derived from the parent name
    // and the member number, so a free name such as Other is refused as well.
    if (c.groupMember) {
        t1->SetParent("Text1");
        t1->SetSubSMode(0, false);
    }
    const QString before = t1->GetName();
    // SetSubSMode marks the object changed. The flag is cleared here so that the last check speaks
    // about the rename alone.
    t1->SetDirty(false);
    t1->RenameMe(QString::fromUtf8(c.newName));
    EXPECT_EQ(t1->GetName(), QString::fromUtf8(c.expectedName ? c.expectedName : before.toUtf8().constData()));
    // An empty message string means that no box may appear at all; the icon of such a row is not
    // compared.
    if (*c.message) {
        ASSERT_EQ(Asked(), 1) << c.what;
        EXPECT_EQ(Last().text, QString::fromUtf8(c.message));
        EXPECT_EQ(Last().icon, c.icon);
    } else {
        EXPECT_EQ(Asked(), 0) << c.what;
    }
    EXPECT_FALSE(t1->IsDirty()) << "a rename marks nothing itself";
}

// Text2 exists in each row, so Text2 is refused while TEXT2 is accepted: names are compared with
// case. Giving an object its own current name passes silently and isn't treated as a clash with
// itself.
const RenameCase kRenames[] = {
    {"group member", "Other", true, nullptr,
     "Error, the Name of an Object that is composed of substrings may not be changed.", 0},
    {"same name", "Text1", false, "Text1", "", 0},
    {"period", "My.Name", false, "Text1", "Error, the Name of an Object cannot contain a period character ('.')", 0},
    {"taken", "Text2", false, "Text1", "Object name already exists.  Please choose another name.", Vb::vbCritical},
    {"other case is free", "TEXT2", false, "TEXT2", "", 0},
    {"free", "Price", false, "Price", "", 0},
};
INSTANTIATE_TEST_SUITE_P(Rename, AtomRenameTest, ::testing::ValuesIn(kRenames));

TEST_F(AtomTest, RenameRebindsBoundObjectsListsThemAndMovesDefaultPrompts)
{
    classAtom* t1 = m_doc.Add(AtomKind::Text);
    classAtom* b1 = m_doc.Add(AtomKind::Text);   // Text2
    classAtom* b2 = m_doc.Add(AtomKind::Text);   // Text3
    classAtom* other = m_doc.Add(AtomKind::Text);
    // A binding consists of two parts, the source type BoundObject and the name of the other
    // object. It holds a name and not a pointer, so a rename has to visit the bound objects and
    // rewrite it.
    for (classAtom* b : {b1, b2}) {
        b->SetSVType(AtomSource::BoundObject);
        b->SetOOName("Text1");
    }
    other->SetSVType(AtomSource::BoundObject);
    other->SetOOName("text1");   // other case: not bound to Text1
    // One rename gives one box for all rebound objects together. Text2 and Text3 are listed in
    // document order, and the fourth object is missing because its lower-case text1 names
    // something else.
    t1->RenameMe("Price");
    EXPECT_EQ(b1->GetOOName(), "Price");
    EXPECT_EQ(b2->GetOOName(), "Price");
    EXPECT_EQ(other->GetOOName(), "text1");
    ASSERT_EQ(Asked(), 1);
    EXPECT_EQ(Last().title, "For Your Information");
    EXPECT_EQ(Last().icon, Vb::vbInformation);
    EXPECT_TRUE(Last().text.endsWith("name. \r\n\r\n(Text2, Text3)")) << Last().text.toStdString();
    // The default prompt follows the name; a prompt the user wrote stays.
    EXPECT_EQ(t1->GetSVPrompt(), "Enter value for object named 'Price'");
    // The prompt is replaced during a rename only while it still equals the default text for the
    // old name. Any other text is taken as the user's and kept.
    b1->SetSVPrompt("Your price?");
    b1->RenameMe("Cost");
    EXPECT_EQ(b1->GetSVPrompt(), "Your price?");
}

TEST_F(AtomTest, LinkedSubValuesFollowARenameOfTheirOwnerWithTheirPrompts)
{
    classAtom* maxi = m_doc.Add(AtomKind::Devezor);   // DevEzor1
    auto country = std::make_unique<classAtom>();
    // The document number is set before Init_ProtonID, and Adopt then takes over ownership and
    // returns the plain pointer used below. That pointer is valid as long as the document keeps
    // the object.
    country->InternalID(m_doc.m_nID);
    country->Init_ProtonID(2, "DevEzor1");
    classAtom* p = m_doc.Adopt(std::move(country));
    // A linked sub-value has two names: its own numbered one, and a display name made of the
    // owner's name, a period and the property. The prompt uses the display name, so it must be
    // rebuilt when the owner is renamed.
    EXPECT_EQ(p->GetName(), "Proton1");
    EXPECT_EQ(p->GetName(true), "DevEzor1.Country Code");
    EXPECT_EQ(p->GetSValue(), "840");
    EXPECT_EQ(p->GetSVPrompt(), "Enter property for object named 'DevEzor1.Country Code'");
    maxi->RenameMe("Parcel");
    EXPECT_EQ(p->GetParent(), "Parcel");
    EXPECT_EQ(p->GetSVPrompt(), "Enter property for object named 'Parcel.Country Code'");
    EXPECT_EQ(Asked(), 0) << "sub-values are not listed";
}

TEST_F(AtomTest, SplittingAMaxiCodeIntoSubstringsKeepsItsLinkedSubValues)
{
    classAtom* maxi = m_doc.Add(AtomKind::Devezor);
    auto sub = std::make_unique<classAtom>();
    sub->InternalID(m_doc.m_nID);
    sub->Init_ProtonID(1, "DevEzor1");
    classAtom* p = m_doc.Adopt(std::move(sub));
    // What the Source dialog does to split B into B.000 and B.001.
    maxi->SetParent("DevEzor1");
    // The parent name must be in place before the mode is set, because the mode call builds
    // DevEzor1.000 from it. The notification follows, with the old and the new full name.
    maxi->SetSubSMode(0, false);
    maxi->NotificationOfNameChange("DevEzor1", "DevEzor1.000");
    EXPECT_EQ(maxi->GetName(), "DevEzor1.000");
    EXPECT_EQ(maxi->GetBaseName(), "DevEzor1");
    // The sub-value stays linked to the base name DevEzor1, not to DevEzor1.000. If the
    // notification rewrote the link to the full name, this comparison would fail.
    EXPECT_EQ(p->GetParent(), maxi->GetBaseName());
    EXPECT_EQ(p->GetSValue(), "003");
}

struct GroupCase {
    int16_t mode;
    const char* name;
    const char* parent;
};

class AtomGroupNameTest : public AtomTest, public ::testing::WithParamInterface<GroupCase> {};

TEST_P(AtomGroupNameTest, MemberNumberGivesTheName)
{
    classAtom* a = m_doc.Add(AtomKind::Text);
    a->SetParent("B");
    a->SetDirty(false);
    // The changed flag was cleared one line earlier, so the check below proves that the mode call
    // itself sets it.
    a->SetSubSMode(GetParam().mode, false);
    EXPECT_EQ(a->GetName(), QString::fromUtf8(GetParam().name));
    EXPECT_EQ(a->GetParent(), QString::fromUtf8(GetParam().parent));
    EXPECT_TRUE(a->IsDirty());
}

// Member numbers are padded to three digits, so 12 gives B.012. Mode -1 dissolves the membership:
// the object takes the base name B for itself and its parent name becomes empty.
const GroupCase kGroups[] = {
    {0, "B.000", "B"}, {1, "B.001", "B"}, {12, "B.012", "B"}, {999, "B.999", "B"}, {-1, "B", ""},
};
INSTANTIATE_TEST_SUITE_P(Groups, AtomGroupNameTest, ::testing::ValuesIn(kGroups));

TEST_F(AtomTest, GroupParentTakesTheDefaultPromptOfItsNewNameOnly)
{
    classAtom* a = m_doc.Add(AtomKind::Text);
    classAtom* b = m_doc.Add(AtomKind::Text);
    b->SetSVPrompt("Typed by the user");
    // Both objects take the same path and differ only in their prompt. The first still has the
    // default for Text1 and gets the one for Text1.000; the second has a text of its own and keeps
    // it.
    for (classAtom* p : {a, b}) {
        p->SetParent(p->GetName());
        p->SetSubSMode(0, false);
    }
    EXPECT_EQ(a->GetSVPrompt(), "Enter value for object named 'Text1.000'");
    EXPECT_EQ(b->GetSVPrompt(), "Typed by the user");
}

TEST_F(AtomTest, DeletingAMemberResetsObjectsBoundToItsOldName)
{
    classAtom* m2 = m_doc.Add(AtomKind::Text);
    m2->SetParent("B");
    m2->SetSubSMode(2, false);
    // The first object gave up the name Text1 when it became B.002. This new object therefore
    // takes Text1, which is the name the message lists at the end.
    classAtom* bound = m_doc.Add(AtomKind::Text);
    bound->SetSVType(AtomSource::BoundObject);
    bound->SetOOName("B.002");
    // With true as second argument the old name counts as deleted, not renamed. Objects bound to
    // B.002 lose their binding and turn static instead of following the member to B.001.
    m2->SetSubSMode(1, true);
    EXPECT_EQ(m2->GetName(), "B.001");
    EXPECT_EQ(bound->GetOOName(), "");
    EXPECT_EQ(bound->GetSVType(), AtomSource::Static);
    ASSERT_EQ(Asked(), 1);
    EXPECT_TRUE(Last().text.endsWith("(Text1)")) << Last().text.toStdString();
}

TEST_F(AtomTest, NewGroupMemberSetUp)
{
    classAtom* parent = m_doc.Add(AtomKind::Text);
    parent->SetParent("Text1");
    parent->SetSubSMode(0, false);
    // The parent gets a prefix text so that the check for an empty one below would catch it if it
    // were carried over into the new member.
    parent->Set_sPreString("pre");
    classAtom member;
    member.InternalID(m_doc.m_nID);
    member.EquateMeTo(*parent, true, false);
    // The set-up runs on a copy of the parent and must come after EquateMeTo, since it replaces
    // the number, the source and the sample value. Member 1 of the group Text1 is then called
    // Text1.001.
    member.new_atom_setup(1, AtomSource::SerialNumeric);
    EXPECT_EQ(member.GetName(), "Text1.001");
    EXPECT_EQ(member.GetSVType(), AtomSource::SerialNumeric);
    EXPECT_EQ(member.GetSValue(), "Sample 123");
    EXPECT_EQ(member.Get_sPreString(), "");
    EXPECT_TRUE(member.bGetSubSTxIncBefore());
    EXPECT_EQ(member.nGetSubSTxIncBefore(), 32);
    EXPECT_FALSE(member.bGetSubSTxIncAfter());
    EXPECT_EQ(member.nGetSubSTxIncAfter(), 13);
    EXPECT_FALSE(member.IsSelected());
}

TEST_F(AtomTest, LinkedSubValueInitialValues)
{
    const struct {
        int16_t n;
        const char* value;
        const char* display;
        int16_t prop;
    } rows[] = {{1, "003", "M.Class of service", 44}, {2, "840", "M.Country Code", 43}, {3, "", "M.Postal Code", 42}};
    // The rows use objects that belong to no document, so the initial values must not depend on
    // one. An empty value, as in row 3, is a legal start and doesn't make the object broken.
    for (const auto& r : rows) {
        classAtom p;
        p.Init_ProtonID(r.n, "M");
        EXPECT_EQ(p.GetType(), AtomKind::Proton);
        EXPECT_EQ(p.GetSValue(), QString::fromUtf8(r.value));
        EXPECT_EQ(p.GetName(true), QString::fromUtf8(r.display));
        EXPECT_EQ(p.GetProtonID_Prop(), r.prop);
        EXPECT_EQ(p.GetSVType(), 0);
        EXPECT_FALSE(p.IsBroken());
        EXPECT_TRUE(p.IsDirty());
    }
}

// Kind x group mode -> predicates.
struct PredicateCase {
    // The oldest flag is used twice: for Is_OldestAncestor, and for IsToBePrinted while the object
    // is visible.
    int16_t nType;
    int16_t nSubSMode;
    bool parent, kid, member, oldest;
};

TEST_F(AtomTest, KindPredicates)
{
    // Group membership depends on the kind as well as the mode. A line with mode 1 is neither kid
    // nor member and still prints by itself, while a Devezor with mode 1 is a kid and doesn't.
    const PredicateCase rows[] = {
        {AtomKind::Line, -1, false, false, false, true},
        {AtomKind::Rectangle, -1, false, false, false, true},
        {AtomKind::Circle, -1, false, false, false, false},
        {AtomKind::Ellipse, -1, false, false, false, true},
        {AtomKind::Picture, -1, false, false, false, true},
        {AtomKind::Text, -1, false, false, false, true},
        {AtomKind::Text, 0, true, false, true, true},
        {AtomKind::Devezor, 1, false, true, true, false},
        {AtomKind::Line, 1, false, false, false, true},
        {AtomKind::Proton, -1, false, false, false, false},
        {AtomKind::DBSlave, -1, false, false, false, false},
        {AtomKind::None, -1, false, false, false, false},
    };
    for (const PredicateCase& r : rows) {
        classAtom a;
        a.AtomSetUp(r.nType, 0, 0, 1, 1, false);
        a.SetParent("B");
        a.SetSubSMode(r.nSubSMode, false);
        SCOPED_TRACE(testing::Message() << "kind " << r.nType << " mode " << r.nSubSMode);
        EXPECT_EQ(a.Is_SubS_Parent(), r.parent);
        EXPECT_EQ(a.Is_SubS_Kid(), r.kid);
        EXPECT_EQ(a.Is_SubS_Member(), r.member);
        EXPECT_EQ(a.Is_OldestAncestor(), r.oldest);
        EXPECT_EQ(a.IsToBePrinted(), r.oldest);
        // Hiding an object overrides its kind and its place in a group, so the print answer must
        // turn false for each row that was true before.
        a.SetVisible(false);
        EXPECT_FALSE(a.IsToBePrinted());
    }
}

TEST_F(AtomTest, VisibleAtDrawTime)
{
    classAtom text;
    text.AtomSetUp(AtomKind::Text, 0, 0, 1, 1, false);
    text.SetVisible(false);
    classAtom proton;
    proton.Init_ProtonID(1, "X");
    for (int16_t target = 1; target <= 4; ++target) {
        // A hidden text is still drawn on target 1 and on none of the other three. The linked
        // sub-value is drawn nowhere, although it was never hidden.
        EXPECT_EQ(text.IsVisibleAtDrawTime(target), target == 1) << target;
        EXPECT_FALSE(proton.IsVisibleAtDrawTime(target)) << target;
    }
}

TEST_F(AtomTest, CaptionAndTwoDimensionalSymbologies)
{
    classAtom a;
    for (int16_t sym = 0; sym <= 27; ++sym) {
        // The symbology is set through the member table, as text. The result of FindMember is
        // dereferenced directly, so the member name has to exist in that table.
        a.StoreMemberText(*classAtom::FindMember("m_nBcSym"), QString::number(sym));
        const bool twoD = sym == 12 || sym == 13 || sym == 14 || sym == 19;
        EXPECT_EQ(a.IfBCHasCaption(), !twoD) << sym;
        EXPECT_EQ(a.IfBC_is_2D(), twoD) << sym;
    }
}

TEST_F(AtomTest, AllStaticLooksAtTheGroupsMembers)
{
    classAtom* parent = m_doc.Add(AtomKind::Text);
    parent->SetParent("G");
    parent->SetSubSMode(0, false);
    classAtom* kid = m_doc.Add(AtomKind::Text);
    kid->SetParent("G");
    kid->SetSubSMode(1, false);
    // The answer for an object covers its whole group. Changing only the kid's source turns it
    // false for the parent too, because both share the parent name G.
    EXPECT_TRUE(parent->AmIAllStatic(m_doc.m_atoms));
    kid->SetSVType(AtomSource::SerialNumeric);
    EXPECT_FALSE(parent->AmIAllStatic(m_doc.m_atoms));
    EXPECT_FALSE(kid->AmIAllStatic(m_doc.m_atoms));
    EXPECT_FALSE(parent->AmI_ChocoCapable());
}

}
