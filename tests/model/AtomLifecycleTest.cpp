// Construction, object numbers, set-up from a dragged rectangle, copying and
// release of label objects.

#include "AtomTestFixture.h"

#include <QFile>
#include <QFileInfo>
#include <set>

#include "platform/Folders.h"

namespace {

TEST_F(AtomTest, NewObjectBeforeSetUp)
{
    classAtom a;
    // Expected values are in the members' text form, so one table covers strings, numbers and
    // Booleans. The form matters: a fraction below one has no leading zero, as in ".02".
    const struct {
        const char* member;
        const char* value;
    } rows[] = {
        {"m_nType", "999"}, {"m_sName", "NoName"}, {"m_sSValue", "Sample 123"}, {"m_fWidth", "1"},
        {"m_fHeight", "1"}, {"m_nInternalID", "-1"}, {"m_nDrawMode", "12"}, {"m_nFillStyle", "1"},
        {"m_sFontName", "Arial"}, {"m_nFontSize", "10"}, {"m_nBcRatio", "25"}, {"m_nBcCapAlign", "2"},
        {"m_nBearerBarType", "-1"}, {"m_n2DErrLvl", "-1"}, {"m_dSerialAlphaRollover", "25"},
        {"m_fBcBarWidth", ".02"}, {"m_fBcBarHeight", ".4"}, {"m_nSubSMode", "-1"}, {"m_nSubSTxIncBefore", "32"},
        {"m_nSubSTxIncAfter", "13"}, {"m_bSubSBCIncInCap", "True"}, {"m_bBcMapCrLfToCr", "True"},
        {"m_bPreString", "True"}, {"m_bPicStretch", "True"}, {"m_nPromptFrequency", "1"}, {"m_nDTVal", "2"},
        {"m_nDT4Mat_D", "2"}, {"m_nDT4Mat_T", "1"}, {"m_dSerialDecimalSeed", "1"}, {"m_dSerialAlphaSeed", "0"},
        {"m_nTxtAutoSize", "1"}, {"m_nBcMaxiMode", "2"}, {"m_bVisible", "True"}, {"m_lFillColor", "0"},
    };
    for (const auto& r : rows) {
        const AtomMemberInfo* m = classAtom::FindMember(r.member);
        // Stops the test on an unknown name, because the next line dereferences the pointer.
        ASSERT_NE(m, nullptr) << r.member;
        EXPECT_EQ(a.MemberText(*m), QString::fromUtf8(r.value)) << r.member;
    }
    EXPECT_TRUE(a.IsDirty());
    EXPECT_EQ(a.GetRelativeDrawMode(), 13);
    // Reading members as text raises no message. This has to be checked before the IsBroken call,
    // which adds one to the count.
    EXPECT_EQ(Asked(), 0);
    EXPECT_TRUE(a.IsBroken());
    EXPECT_EQ(Asked(), 1) << "IsBroken reports a broken object";
    EXPECT_TRUE(Last().text.contains("classAtom is broken: NoName"));
}

TEST_F(AtomTest, ObjectNumbersWrapAt32000AndSkipNumbersInUse)
{
    // The counter holds the next number to hand out: a takes 32000, then b gets 1 instead of
    // 32001.
    g_nNextAtomID = 32000;
    classAtom a;
    classAtom b;
    EXPECT_EQ(a.GetAtomID(), 32000);
    EXPECT_EQ(b.GetAtomID(), 1);
    // With 2 and 3 still held, the counter passes them by.
    auto two = std::make_unique<classAtom>();
    auto three = std::make_unique<classAtom>();
    ASSERT_EQ(two->GetAtomID(), 2);
    ASSERT_EQ(three->GetAtomID(), 3);
    // Winding the counter back to 2 makes the search run into two and three, which are both alive,
    // so c ends up with 4.
    g_nNextAtomID = 2;
    classAtom c;
    EXPECT_EQ(c.GetAtomID(), 4);
    // Destroying the object gives its number back. With the counter at 2 again, d gets 2 at once,
    // although 3 and 4 are still taken.
    two.reset();
    g_nNextAtomID = 2;
    classAtom d;
    EXPECT_EQ(d.GetAtomID(), 2) << "a released number is free again";
    EXPECT_TRUE(classAtom::IsAtomIDInUse(3));
}

TEST_F(AtomTest, CopiesTakeFreshNumbers)
{
    classAtom a;
    a.AtomSetUp(AtomKind::Text, 0, 0, 1, 1, false);
    classAtom b;
    // Even with both copy flags set, the object number stays the target's own.
    b.EquateMeTo(a, true, true);
    EXPECT_NE(a.GetAtomID(), b.GetAtomID());
}

// One drag and the box expected from it. The points x1, y1 and x2, y2 are passed in drag order,
// and initial is the last argument of AtomSetUp. For a line, width and height hold the second end
// point, not a size.
struct SetUpCase {
    const char* what;
    int16_t nType;
    float x1, y1, x2, y2;
    bool initial;
    float left, top, width, height;
    const char* name;
};

class AtomSetUpTest : public AtomTest, public ::testing::WithParamInterface<SetUpCase> {};

TEST_P(AtomSetUpTest, BoxFromTheDraggedRectangle)
{
    const SetUpCase& c = GetParam();
    classAtom a;
    // Ties the object to the fake document before set-up runs, so that set-up works with that
    // document's settings.
    a.InternalID(m_doc.m_nID);
    a.AtomSetUp(c.nType, c.x1, c.y1, c.x2, c.y2, c.initial);
    EXPECT_FLOAT_EQ(a.GetLeft(), c.left) << c.what;
    EXPECT_FLOAT_EQ(a.GetTop(), c.top) << c.what;
    EXPECT_FLOAT_EQ(a.GetWidth(), c.width) << c.what;
    EXPECT_FLOAT_EQ(a.GetHeight(), c.height) << c.what;
    EXPECT_EQ(a.GetName(), QString::fromUtf8(c.name));
    EXPECT_EQ(a.GetType(), c.nType);
    EXPECT_FALSE(a.IsBroken());
    EXPECT_TRUE(a.IsDirty());
    EXPECT_FALSE(a.IsSelected());
}

// A line from 3,2 to 1,1 keeps those four numbers, while a rectangle takes the smaller corner 1,1
// and the differences 3 - 1 = 2 and 2 - 1 = 1. A circle uses the shorter side of the 2 by 1 drag
// and is centred along the longer one: side 1, left (2 - 1) / 2 = 0.5. A picture with an empty
// drag becomes 0.25 by 0.25 when initial is true and stays 0 by 0 otherwise.
const SetUpCase kSetUps[] = {
    {"line keeps the drag order", AtomKind::Line, 3, 2, 1, 1, false, 3, 2, 1, 1, "Line1"},
    {"rectangle is ordered", AtomKind::Rectangle, 3, 2, 1, 1, false, 1, 1, 2, 1, "Rectangle1"},
    {"circle is a centred square", AtomKind::Circle, 0, 0, 2, 1, false, 0.5f, 0, 1, 1, "Circle1"},
    {"ellipse", AtomKind::Ellipse, 0, 0, 2, 1, false, 0, 0, 2, 1, "Ellipse1"},
    {"text", AtomKind::Text, 1, 1, 2, 1.5f, false, 1, 1, 1, 0.5f, "Text1"},
    {"barcode", AtomKind::Devezor, 1, 1, 2, 1.5f, false, 1, 1, 1, 0.5f, "DevEzor1"},
    {"picture click", AtomKind::Picture, 1, 1, 1, 1, true, 1, 1, 0.25f, 0.25f, "Picture1"},
    {"picture not placed", AtomKind::Picture, 1, 1, 1, 1, false, 1, 1, 0, 0, "Picture1"},
    {"row holder", AtomKind::DBSlave, 0, 0, 1, 1, false, 0, 0, 1, 1, "DBSlave1"},
};
INSTANTIATE_TEST_SUITE_P(SetUp, AtomSetUpTest, ::testing::ValuesIn(kSetUps));

TEST_F(AtomTest, SetUpSnapsToTheDocumentGrid)
{
    // Four divisions give a grid step of 0.25.
    m_doc.m_nDivisions = 4;
    classAtom a;
    a.InternalID(m_doc.m_nID);
    // The size is worked out from the corners as dragged and snapped afterwards: 1.6 - 0.3 = 1.3
    // and 0.9 - 0.1 = 0.8. The corner is snapped by itself, so 0.3 goes to 0.25 and 0.1 to 0.
    a.AtomSetUp(AtomKind::Rectangle, 0.3f, 0.1f, 1.6f, 0.9f, false);
    EXPECT_FLOAT_EQ(a.GetLeft(), 0.25f);
    EXPECT_FLOAT_EQ(a.GetTop(), 0.0f);
    EXPECT_FLOAT_EQ(a.GetWidth(), 1.25f);   // 1.3 -> 1.25
    EXPECT_FLOAT_EQ(a.GetHeight(), 0.75f);  // 0.8 -> 0.75
}

// Kind -> initial values that set-up gives.
TEST_F(AtomTest, InitialValuesPerKind)
{
    // Among these kinds the barcode alone leaves the constructor's defaults for fill, value and
    // font size, and the picture alone asks for a filename and fits itself to the picture. The
    // prompt contains the generated object name, so a change in naming shows up here as well.
    const struct {
        int16_t nType;
        const char* fill;
        const char* value;
        const char* font;
        const char* fontSize;
        const char* barHeight;
        const char* prompt;
        bool fitToPicture;
    } rows[] = {
        {AtomKind::Line, "0", "Sample 123", "Arial", "10", ".4", "Enter value for object named 'Line1'", false},
        {AtomKind::Rectangle, "0", "Sample 123", "Arial", "10", ".4", "Enter value for object named 'Rectangle1'",
         false},
        {AtomKind::Text, "0", "Sample 123", "Arial", "10", ".4", "Enter value for object named 'Text1'", false},
        {AtomKind::Devezor, "16777215", "1234", "Arial", "11", ".4", "Enter value for object named 'DevEzor1'",
         false},
        {AtomKind::Picture, "0", "Sample 123", "Arial", "10", ".4",
         "Enter disk filename for object named 'Picture1'", true},
    };
    for (const auto& r : rows) {
        classAtom a;
        a.AtomSetUp(r.nType, 0, 0, 1, 1, true);
        // Adds the kind to a failure message, since the checks below do not name their row.
        SCOPED_TRACE(r.nType);
        EXPECT_EQ(a.MemberText(*classAtom::FindMember("m_lFillColor")), r.fill);
        EXPECT_EQ(a.GetSValue(), r.value);
        EXPECT_EQ(a.GetFontName(), r.font);
        EXPECT_EQ(a.MemberText(*classAtom::FindMember("m_nFontSize")), r.fontSize);
        EXPECT_EQ(a.MemberText(*classAtom::FindMember("m_fBcBarHeight")), r.barHeight);
        EXPECT_EQ(a.GetSVPrompt(), r.prompt);
        EXPECT_EQ(a.GetFitToPicture(), r.fitToPicture);
    }
}

TEST_F(AtomTest, BarcodeSetUpTakesItsSymbologysSamples)
{
    // Symbologies 7 and 27 bring a font of their own, and 12 and 19 get bars a tenth as high as
    // the others, 0.04 against 0.4.
    const struct {
        int16_t sym;
        const char* value;
        const char* font;
        float height;
    } rows[] = {
        {0, "1234", "Arial", 0.4f}, {7, "12345678901", "PELLUCOR OCR B", 0.4f}, {12, "1234", "Arial", 0.04f},
        {19, "1234", "Arial", 0.04f}, {25, "12345678910123", "Arial", 0.4f}, {27, "1234567890", "PELLUCOR OCR B", 0.4f},
    };
    for (const auto& r : rows) {
        classAtom a;
        // The symbology must be in place before AtomSetUp, which picks sample value, font and bar
        // height from it.
        a.StoreMemberText(*classAtom::FindMember("m_nBcSym"), QString::number(r.sym));
        a.AtomSetUp(AtomKind::Devezor, 0, 0, 1, 1, false);
        EXPECT_EQ(a.GetSValue(), r.value) << r.sym;
        EXPECT_EQ(a.GetFontName(), r.font) << r.sym;
        EXPECT_EQ(a.GetBcNormBarHeight(), r.height) << r.sym;
    }
}

// The copy matrix. The lists below say what each mode copies; every member of
// the table must be in exactly one of them or in the always-copied rest.
const std::set<QString> kFullOnly = {
    "m_bBroken", "m_bSelected", "m_nType", "m_nProtonID", "m_nSubSMode", "m_sSubSParent", "m_bSubSTxIgPrevBlk",
    "m_bSubSTxIncBefore", "m_nSubSTxIncBefore", "m_bSubSTxIncAfter", "m_nSubSTxIncAfter", "m_bSubSBCIncInCap",
    "m_bSubSBCIncInBCV", "m_sName", "m_fTop", "m_fLeft", "m_fWidth", "m_fHeight", "m_sOOName", "m_nSVType",
    "m_sSVPrompt", "m_nSVIndexPrompt", "m_sDbTableDotField", "m_sPicFileName", "m_sPicTmpFile", "m_bPicStretch",
    "m_bPicLinkFile",
};
// Follows the second flag alone, whether or not the copy is a full one.
const std::set<QString> kFmtOnly = {"m_sSPlaceHld", "m_sSFormat", "m_sSFormatBC"};
// Left alone in all four modes, so the target keeps its own value. A new table member that is
// entered in none of the three lists is expected to be copied in every mode.
const std::set<QString> kNever = {
    "m_nBrandID", "m_bFirstPlacement", "m_bPreString", "m_bPostString", "m_nBcCapAlignSaved", "m_sEDSBinFile",
    "m_dSerialDecimalNextSeed", "m_dSerialAlphaNextSeed", "m_sErrorMessageBC", "m_nErrorMessageBC", "g_mapIndex",
    "g_mapped", "m_bFitToPicture", "m_sLastCaptionText", "m_sLastValue", "m_bDirty", "m_bDontShow", "m_nDontShow",
};

// A value different from the member's initial one.
QString otherValue(const classAtom& a, const AtomMemberInfo& m)
{
    const QString now = a.MemberText(m);
    // The result must differ from the initial value for each type, or MemberEquals would report a
    // copy that never took place.
    switch (m.type()) {
    case AtomMemberInfo::Type::Boolean: return now == "True" ? "False" : "True";
    // Putting the member's name into the text makes each string unique, so a value copied from the
    // wrong member is noticed.
    case AtomMemberInfo::Type::String: return QStringLiteral("x_") + QString::fromLatin1(m.name);
    case AtomMemberInfo::Type::Single:
    // For example, an initial .02 becomes 1.52.
    case AtomMemberInfo::Type::Double: return QString::number(Vb::Val(now) + 1.5);
    // For example, an initial -1 becomes 6 and 999 becomes 1006.
    default: return QString::number(int(Vb::Val(now)) + 7);
    }
}

// The two flags in the order in which EquateMeTo takes them.
struct CopyMode {
    bool bFull, bFmt;
};

class AtomCopyMatrixTest : public AtomTest, public ::testing::WithParamInterface<CopyMode> {};

TEST_P(AtomCopyMatrixTest, EachModeCopiesItsMembersAndNeverTheOthers)
{
    const CopyMode mode = GetParam();
    classAtom src;
    // Changing all members also turns m_bBroken from True to False, which is why the copy below
    // raises no message although src was never set up.
    for (const AtomMemberInfo& m : classAtom::MemberTable())
        src.StoreMemberText(m, otherValue(src, m));
    classAtom dst;
    // Cleared so that a dirty flag at the end can only come from the copy. The flag itself is on
    // the never-copied list: src ends with False, so dst has to end with True to differ from it.
    dst.SetDirty(false);
    dst.EquateMeTo(src, mode.bFull, mode.bFmt);
    EXPECT_EQ(Asked(), 0) << "the source is not broken";
    for (const AtomMemberInfo& m : classAtom::MemberTable()) {
        const QString name = QString::fromLatin1(m.name);
        bool expected = true;
        // The lists are tried in this order, so a name entered in two of them would follow the
        // first match.
        if (kNever.count(name))
            expected = false;
        else if (kFullOnly.count(name))
            expected = mode.bFull;
        else if (kFmtOnly.count(name))
            expected = mode.bFmt;
        // Checks both directions: a member that should be copied must match the source, and one
        // that should not must still differ from it.
        EXPECT_EQ(dst.MemberEquals(m, src), expected) << name.toStdString() << " full=" << mode.bFull
                                                      << " fmt=" << mode.bFmt;
    }
    EXPECT_NE(dst.GetAtomID(), src.GetAtomID());
    // A full copy marks the copy dirty; a style copy changes the prompt frequency and marks it through it.
    EXPECT_TRUE(dst.IsDirty());
    // The source holds True here, so this shows that the hidden state did not come across.
    EXPECT_FALSE(dst.MemberText(*classAtom::FindMember("m_bDontShow")) == "True");
}

INSTANTIATE_TEST_SUITE_P(Modes, AtomCopyMatrixTest,
                         ::testing::Values(CopyMode{true, true}, CopyMode{true, false}, CopyMode{false, true},
                                           CopyMode{false, false}));

TEST_F(AtomTest, StyleCopyWithSameFrequencyLeavesTheTargetClean)
{
    classAtom src;
    classAtom dst;
    dst.SetDirty(false);
    // Both objects are fresh and share the initial prompt frequency of 1, so the style copy
    // changes nothing that would mark the target. In the matrix test the source has 1 + 7 = 8, and
    // the target becomes dirty.
    dst.EquateMeTo(src, false, true);
    EXPECT_FALSE(dst.IsDirty());
}

TEST_F(AtomTest, CopyOfABrokenObjectReportsAndIsBroken)
{
    // An object that was never set up counts as broken.
    classAtom src;
    classAtom dst;
    dst.EquateMeTo(src, true, true);
    EXPECT_EQ(Asked(), 1);
    // Read as member text, because IsBroken would raise a second message.
    EXPECT_TRUE(dst.MemberText(*classAtom::FindMember("m_bBroken")) == "True");
}

TEST_F(AtomTest, MemberTableNamesEveryStoredColumnOnce)
{
    // insert().second is false for a value already in the set, which is how a duplicate name,
    // column or number is found.
    std::set<QString> columns, numbers, names;
    int stored = 0;
    for (const AtomMemberInfo& m : classAtom::MemberTable()) {
        EXPECT_TRUE(names.insert(QString::fromLatin1(m.name)).second) << m.name;
        // Members without a column still need a unique name, but have no column name or number to
        // check.
        if (!m.stored())
            continue;
        ++stored;
        EXPECT_TRUE(columns.insert(QString::fromLatin1(m.column.name)).second) << m.column.name;
        EXPECT_TRUE(numbers.insert(QString::number(m.column.no)).second) << m.column.name;
        EXPECT_GE(m.column.no, 1);
        EXPECT_LE(m.column.no, 118);
    }
    // 118 columns: five hold no member of their own (two old ones, the constant
    // column, the picture bytes and the memo copy of the value).
    EXPECT_EQ(stored, 113);
    // Rows where member and column differ in name or type.
    const struct {
        // Size is the length of a text column and 0 for the other kinds listed here.
        const char* member;
        const char* column;
        int no;
        AtomColumn::Kind kind;
        int size;
    } rows[] = {
        {"m_sDbTableDotField", "sDBColName", 53, AtomColumn::Kind::Text, 128},
        {"m_nSerialDecimalDirection", "nAutoDirection", 35, AtomColumn::Kind::Integer, 0},
        {"m_nPromptFrequency", "nPromptFrequency", 110, AtomColumn::Kind::Integer, 0},
        {"m_fBearerBarWidth", "fBearerBarWidth", 114, AtomColumn::Kind::Double, 0},
        {"m_sName", "sName", 3, AtomColumn::Kind::Text, 40},
        {"m_sSValue", "sSValue", 22, AtomColumn::Kind::Text, 255},
        {"m_n2Dcols", "n2DCols", 88, AtomColumn::Kind::Integer, 0},
        {"m_bVisible", "bVisible", 94, AtomColumn::Kind::YesNo, 0},
        {"m_nBcCheckDigitType", "nBcCheckDigitType", 118, AtomColumn::Kind::Integer, 0},
    };
    for (const auto& r : rows) {
        const AtomMemberInfo* m = classAtom::FindMember(r.member);
        ASSERT_NE(m, nullptr) << r.member;
        EXPECT_STREQ(m->column.name, r.column);
        EXPECT_EQ(m->column.no, r.no) << r.member;
        EXPECT_EQ(m->column.kind, r.kind) << r.member;
        EXPECT_EQ(m->column.size, r.size) << r.member;
    }
    // Members that are not stored are still in the table and can be found by name.
    EXPECT_FALSE(classAtom::FindMember("m_sSV_EV")->stored());
    EXPECT_FALSE(classAtom::FindMember("m_sPicTmpFile")->stored());
}

TEST_F(AtomTest, FullCopyOfAPictureHasItsOwnFileAndRegistration)
{
    const QString tmp = Folders::TempFileName("vtb", ".png");
    {
        // The inner block closes the file, so its bytes are on disk before the copy needs them.
        QFile f(tmp);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("picture bytes");
    }
    // Held by pointer because the test checks what each release does, first the copy's and then
    // the source's.
    auto src = std::make_unique<classAtom>();
    src->AtomSetUp(AtomKind::Picture, 0, 0, 1, 1, false);
    // Setting the path as member text registers nothing with the pool, so the single registration
    // found below belongs to the copy.
    src->StoreMemberText(*classAtom::FindMember("m_sPicTmpFile"), tmp);
    auto copy = std::make_unique<classAtom>();
    copy->EquateMeTo(*src, true, true);
    ASSERT_FALSE(copy->GetPicTmpFile().isEmpty());
    EXPECT_NE(copy->GetPicTmpFile(), tmp);
    ASSERT_EQ(m_pool.m_registered.size(), 1u);
    EXPECT_EQ(m_pool.m_registered[0].first, copy->GetAtomID());
    EXPECT_EQ(m_pool.m_registered[0].second, copy->GetPicTmpFile());
    // Path and number are saved now, as the next step destroys the object they come from.
    const QString copyFile = copy->GetPicTmpFile();
    const int16_t copyID = copy->GetAtomID();
    // Releasing the copy deletes its own file and gives its number back to the pool, without
    // touching the source's file.
    copy.reset();
    EXPECT_FALSE(QFileInfo::exists(copyFile));
    EXPECT_TRUE(QFileInfo::exists(tmp)) << "the original keeps its picture";
    ASSERT_EQ(m_pool.m_released.size(), 1u);
    EXPECT_EQ(m_pool.m_released[0], copyID);
    // The source removes its file in the same way, although that file was never registered.
    src.reset();
    EXPECT_FALSE(QFileInfo::exists(tmp));
}

TEST_F(AtomTest, ReleasingOtherKindsTouchesNoPicture)
{
    // Each object is destroyed at the end of its pass, so all four releases have happened when the
    // pool is checked.
    for (int16_t kind : {AtomKind::Line, AtomKind::Rectangle, AtomKind::Text, AtomKind::Devezor}) {
        classAtom a;
        a.AtomSetUp(kind, 0, 0, 1, 1, false);
    }
    EXPECT_TRUE(m_pool.m_released.empty());
    EXPECT_TRUE(m_pool.m_registered.empty());
}

}
