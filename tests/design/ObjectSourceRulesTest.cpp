// The Source dialog's decisions without a window: page rows, the object tree, the bindable
// objects, the checks of the dialog's values and their saving.

#include "ObjectSourceFixture.h"

#include "design/ObjectSourceRules.h"
#include "model/ModelServices.h"
#include "platform/VbError.h"
#include "text/classPtResource.h"

#include <QFile>
#include <QTemporaryDir>

using namespace objsrc;
namespace R = ObjectSourceRules;

namespace {

QStringList Captions(const R::PageRow& row)
{
    QStringList l;
    for (const R::Page& p : row.pages)
        l << p.sCaption;
    return l;
}

// One expected page row: an object of the given kind and role, shown with source src, must yield
// exactly these frames in this order.
struct RowCase {
    const char* what;
    int16_t kind;
    int16_t src;
    int role;   // -1 plain, 0 parent, 1 middle member, 2 last member
    QStringList frames;
};

using Rows = DocFixture;

TEST_F(Rows, PagesPerKindSourceAndRole)
{
    const RowCase cases[] = {
        {"text, decimal serial", AtomKind::Text, 1, -1, {"fraTypes", "fraSerialNumeric", "fraFormat"}},
        {"text substring prompted", AtomKind::Text, 2, 1,
         {"fraTypes", "fraPrompt", "fraSubText", "fraFormat", "fraPlaceholder"}},
        {"picture from external data", AtomKind::Picture, 4, -1, {"fraTypes", "fraEDS", "fraPicObjSize"}},
        {"picture fixed", AtomKind::Picture, 0, -1, {"fraTypes", "fraPicObjStatic", "fraPicObjSize"}},
        {"text label number", AtomKind::Text, 9, -1, {"fraTypes", "fraFormat", "fraPlaceholder"}},
        {"text date/time", AtomKind::Text, 3, -1, {"fraTypes", "fraDT"}},
        {"barcode alphabetic", AtomKind::Devezor, 6, -1, {"fraTypes", "fraSerialAlpha"}},
        {"barcode fixed", AtomKind::Devezor, 0, -1, {"fraTypes", "fraStatic", "fraFormat"}},
        {"barcode substring list", AtomKind::Devezor, 7, 0,
         {"fraTypes", "fraSerialUserDefList", "fraSubBC", "fraFormat", "fraPlaceholder"}},
        {"text bound", AtomKind::Text, 5, -1, {"fraTypes", "fraBindToOther", "fraFormat", "fraPlaceholder"}},
        {"text prompt from list", AtomKind::Text, 8, -1, {"fraTypes", "fraPrompt", "fraFormat", "fraPlaceholder"}},
    };
    for (const RowCase& c : cases) {
        classAtom* a = nullptr;
        if (c.role < 0) {
            // The document keeps the objects of the earlier cases, so the growing count makes each
            // name new.
            a = Add(c.kind, QStringLiteral("Obj%1").arg(doc.Count()));
        } else {
            const QString g = QStringLiteral("G%1").arg(doc.Count());
            // Builds a full group of three, .000 to .002, because a member's role depends on its
            // neighbours; the object under test is the one whose number equals the role.
            for (int i = 0; i < 3; ++i) {
                classAtom* m = Add(c.kind, g + QStringLiteral(".%1").arg(i, 3, 10, QLatin1Char('0')), i, g);
                if (i == c.role)
                    a = m;
            }
        }
        // The source is passed in and not read from the object: none of these objects has its
        // stored source set, yet each gets the row of c.src. That is how the dialog can show the
        // pages of a type that is not saved yet.
        const R::PageRow row = R::BuildPageRow(*a, c.src, doc.Atoms(), false, 0);
        EXPECT_EQ(row.frames(), c.frames) << c.what;
    }
}

TEST_F(Rows, InstructionsCaptionsHelpAndOptions)
{
    classAtom* t = Add(AtomKind::Text, QStringLiteral("Text3"));
    R::PageRow row = R::BuildPageRow(*t, 1, doc.Atoms(), false, 0);
    // The object's name appears in the first caption, and the ampersands mark the access keys, so
    // they are part of the expected text.
    EXPECT_EQ(Captions(row), (QStringList{"'Text3' - Source &Type", "&Serial Settings", "Fo&rmatting"}));
    EXPECT_EQ(row.pages[2].sInstruction, QStringLiteral("Enter a Format String that will be applied to Object 'Text3'"));
    // The formatting instruction is held twice, in the row and on its page, and the two must
    // agree.
    EXPECT_EQ(row.sFormatInstruction, row.pages[2].sInstruction);
    EXPECT_EQ(row.pages[0].lHelpID, 38);
    EXPECT_EQ(row.pages[2].lHelpID, 39);
    EXPECT_TRUE(row.optEnabled[9]);
    EXPECT_FALSE(row.bShowFormatNew);

    classAtom* pic = Add(AtomKind::Picture, QStringLiteral("Pic1"));
    row = R::BuildPageRow(*pic, 4, doc.Atoms(), false, 0);
    EXPECT_EQ(row.pages[1].sInstruction, g_objPtResource.ID_FRMOBJECTSOURCE_String13());   // not initialised
    EXPECT_TRUE(row.bShowEDSsetup);
    EXPECT_EQ(row.pages[0].lHelpID, 55);
    // A picture can only be fixed, prompted for or filled from external data, which are options 0,
    // 2 and 4; the other seven are disabled.
    for (int i : {1, 3, 5, 6, 7, 8, 9})
        EXPECT_FALSE(row.optEnabled[size_t(i)]) << i;
    for (int i : {0, 2, 4})
        EXPECT_TRUE(row.optEnabled[size_t(i)]) << i;

    classAtom* bc = Add(AtomKind::Devezor, QStringLiteral("Bar2"));
    // The pattern option needs both this symbology number and a true fourth argument: 25 with
    // false hides it, and so does 6 with true.
    Set(*bc, "m_nBcSym", QStringLiteral("25"));
    row = R::BuildPageRow(*bc, 0, doc.Atoms(), true, 0);
    EXPECT_TRUE(row.bShowPattern);
    EXPECT_TRUE(row.bShowFormatNew);
    // Option 9, the label number, is open to the text object above but not to this barcode. The
    // row therefore asks for it to be cleared as well as disabled.
    EXPECT_TRUE(row.bClearOpt9);
    EXPECT_FALSE(row.optEnabled[9]);
    EXPECT_EQ(row.pages[0].lHelpID, 52);
    EXPECT_FALSE(R::BuildPageRow(*bc, 0, doc.Atoms(), false, 0).bShowPattern);
    Set(*bc, "m_nBcSym", QStringLiteral("6"));
    EXPECT_FALSE(R::BuildPageRow(*bc, 0, doc.Atoms(), true, 0).bShowPattern);
}

// A group's values are joined into one, so a prefix belongs to the first member and a suffix to
// the last; a middle member gets neither.
TEST_F(Rows, PrefixOnParentSuffixOnLastSubstring)
{
    classAtom* p = Add(AtomKind::Devezor, QStringLiteral("B.000"), 0, QStringLiteral("B"));
    classAtom* m = Add(AtomKind::Devezor, QStringLiteral("B.001"), 1, QStringLiteral("B"));
    classAtom* l = Add(AtomKind::Devezor, QStringLiteral("B.002"), 2, QStringLiteral("B"));
    const struct {
        classAtom* a;
        bool prefix, suffix;
    } cases[] = {{p, true, false}, {m, false, false}, {l, false, true}};
    for (const auto& c : cases) {
        const R::PageRow row = R::BuildPageRow(*c.a, 0, doc.Atoms(), false, 0);
        EXPECT_EQ(row.bPrefixEnabled, c.prefix) << c.a->GetName().toStdString();
        EXPECT_EQ(row.bSuffixEnabled, c.suffix) << c.a->GetName().toStdString();
        // The page is looked up by frame name, since its position in the row changes with the
        // source and the role. For a group member the instruction says Substring where a plain
        // object has Object.
        EXPECT_EQ(row.pages[row.frames().indexOf("fraFormat")].sInstruction,
                  QStringLiteral("Enter a Format String that will be applied to Substring '") + c.a->GetName() + "'");
    }
}

TEST_F(Rows, MaxiCodeSubValueOffersFixedPromptDataAndList)
{
    auto sub = std::make_shared<classAtom>();
    // This object is never added to the document; the row is built from the object itself, with an
    // empty object list beside it.
    sub->Init_ProtonID(1, QStringLiteral("Maxi1"));
    const R::PageRow row = R::BuildPageRow(*sub, 0, doc.Atoms(), false, 0);
    // Only fixed value, prompt, external data and prompt from a list stay open, that is options 0,
    // 2, 4 and 8.
    for (int i = 0; i < 10; ++i)
        EXPECT_EQ(row.optEnabled[size_t(i)], i == 0 || i == 2 || i == 4 || i == 8) << i;
    EXPECT_TRUE(row.pages[0].sCaption.startsWith(QStringLiteral("'Maxi1.")));
}

// ---- tree and binding ----

using Tree = DocFixture;

// Seven objects go in and three roots come out. The line has no source to edit and is left out,
// Lost.001 is dropped because its group has no parent object in the list, and the G members hang
// below G.000.
TEST_F(Tree, TopLevelInListOrderMembersSortedAsText)
{
    Add(AtomKind::Line, QStringLiteral("Line1"));
    Add(AtomKind::Text, QStringLiteral("G.000"), 0, QStringLiteral("G"));
    Add(AtomKind::Picture, QStringLiteral("Pic1"));
    // Added ahead of G.002 on purpose: the members must come out sorted by name and not in list
    // order. The three-digit numbers make text order equal to number order.
    Add(AtomKind::Text, QStringLiteral("G.010"), 10, QStringLiteral("G"));
    Add(AtomKind::Text, QStringLiteral("G.002"), 2, QStringLiteral("G"));
    Add(AtomKind::Text, QStringLiteral("Lost.001"), 1, QStringLiteral("Lost"));
    classAtom* bc = Add(AtomKind::Devezor, QStringLiteral("Bar1"));
    // With no current object, BuildTree selects the first root and writes its ID back through this
    // variable, so it is both input and output.
    int16_t cur = -1;
    const QList<R::TreeNode> t = R::BuildTree(doc.Atoms(), cur);
    ASSERT_EQ(t.size(), 3);
    EXPECT_EQ(t[0].sText, "G.000");
    EXPECT_EQ(t[1].sText, "Pic1");
    EXPECT_EQ(t[1].sImage, "key_picture");
    EXPECT_EQ(t[2].sImage, "key_devezor");
    ASSERT_EQ(t[0].kids.size(), 2);
    EXPECT_EQ(t[0].kids[0].sText, "G.002");
    EXPECT_EQ(t[0].kids[1].sText, "G.010");
    EXPECT_TRUE(t[0].bSelected);
    EXPECT_EQ(cur, t[0].nID);

    // An ID that is in the tree is kept, and the selection moves to that node alone.
    cur = bc->GetAtomID();
    const QList<R::TreeNode> t2 = R::BuildTree(doc.Atoms(), cur);
    EXPECT_TRUE(t2[2].bSelected);
    EXPECT_FALSE(t2[0].bSelected);
    EXPECT_EQ(t2[2].sKey, QStringLiteral("key_") + QString::number(bc->GetAtomID()));
}

TEST_F(Tree, EmptyTreeKeepsNoCurrentObject)
{
    // A rectangle gives no node, so there is nothing to select and the current ID must remain -1
    // instead of being set to some object.
    Add(AtomKind::Rectangle, QStringLiteral("Rect1"));
    int16_t cur = -1;
    EXPECT_TRUE(R::BuildTree(doc.Atoms(), cur).isEmpty());
    EXPECT_EQ(cur, -1);
}

// An object can be bound to a text or barcode that is not itself, not in its own group and not
// itself bound. So G.000 is not offered G.001, while Text1 is offered both; Bound1 and the picture
// are missing from both lists.
TEST_F(Tree, BindableObjects)
{
    classAtom* g0 = Add(AtomKind::Text, QStringLiteral("G.000"), 0, QStringLiteral("G"));
    Add(AtomKind::Text, QStringLiteral("G.001"), 1, QStringLiteral("G"));
    Add(AtomKind::Devezor, QStringLiteral("Bar1"));
    Bound(QStringLiteral("Bound1"), QStringLiteral("Bar1"));
    Add(AtomKind::Picture, QStringLiteral("Pic1"));
    classAtom* t = Add(AtomKind::Text, QStringLiteral("Text1"));
    EXPECT_EQ(R::BindableNames(*g0, doc.Atoms()), (QStringList{"Bar1", "Text1"}));
    EXPECT_EQ(R::BindableNames(*t, doc.Atoms()), (QStringList{"G.000", "G.001", "Bar1"}));
}

// ---- checks ----

struct CheckCase {
    const char* what;
    std::function<void(R::ObjSrcValues&)> set;
    const char* resolutionId;   // null: passes
    const char* frame;
    const char* focus;
};

using Checks = DocFixture;

TEST_F(Checks, FaultsWithMessagePageAndFocus)
{
    classAtom* t = Add(AtomKind::Text, QStringLiteral("Text1"));
    // A valid decimal serial: seed 10, step 1, every 1, counting up without rollover. Each case
    // then spoils one thing, so the fault found can only come from that change.
    auto dec = [](R::ObjSrcValues& v) {
        v.nSrcType = 1;
        v.sDecStep = "1";
        v.sDecSeed = "10";
        v.sDecEvery = "1";
    };
    // The same for letters. Seed C stands for 2, so rollover B, which is 1, is too low, while AA
    // is 26 and passes. Comparing the texts themselves would wrongly put AA before C.
    auto alpha = [](R::ObjSrcValues& v) {
        v.nSrcType = 6;
        v.sAlphaStep = "1";
        v.sAlphaSeed = "C";
        v.sAlphaEvery = "1";
    };
    // The near misses show where the limits lie. A lone minus counts as a missing step but as 0 in
    // a date offset; a step of -1 is present but invalid and gets its own message; offset -32768
    // still passes while 99999 does not. Counting up, the rollover must exceed the seed, so 10
    // against 10 fails and 11 passes.
    const CheckCase cases[] = {
        {"empty value", [](auto& v) { v.nSrcType = 0; v.sValue.clear(); }, "ID_FRM_TXTDEF_ENTER_VALUE_STRING",
         "fraStatic", "txtTextMulti"},
        {"value", [](auto& v) { v.nSrcType = 0; v.sValue = "x"; }, nullptr, "", ""},
        {"label number", [](auto& v) { v.nSrcType = 9; }, nullptr, "", ""},
        {"empty step", [&](auto& v) { dec(v); v.sDecStep.clear(); }, "ID_FRM_TXTDEF_ENTER_STEP_VALUE",
         "fraSerialNumeric", "txtSerialDecimalStep"},
        {"lone minus step", [&](auto& v) { dec(v); v.sDecStep = "-"; }, "ID_FRM_TXTDEF_ENTER_STEP_VALUE",
         "fraSerialNumeric", "txtSerialDecimalStep"},
        {"negative step", [&](auto& v) { dec(v); v.sDecStep = "-1"; }, "ID_FRM_TXTDEF_ENTER_VALID_STEP_VALUE",
         "fraSerialNumeric", "txtSerialDecimalStep"},
        {"huge seed", [&](auto& v) { dec(v); v.sDecSeed = "9999999999999999999"; }, "ID_FRM_TXTDEF_ENTER_SEED_VALUE",
         "fraSerialNumeric", "txtSerialDecimalSeed"},
        {"every 0", [&](auto& v) { dec(v); v.sDecEvery = "0"; }, "ID_FRM_TXTDEF_EVERY_X_VALUE_INVALID",
         "fraSerialNumeric", "txtSerialDecimalEvery"},
        {"every 1", [&](auto& v) { dec(v); }, nullptr, "", ""},
        {"rollover empty", [&](auto& v) { dec(v); v.bDecRollover = true; }, "ID_FRM_TXTDEF_ENTER_ROLLOVER_VALUE",
         "fraSerialNumeric", "txtSerialDecimalRollover"},
        {"reset empty without rollover", [&](auto& v) { dec(v); v.bDecReset = true; }, "ID_FRM_TXTDEF_ENTER_RESET_VALUE",
         "fraSerialNumeric", "txtSerialDecimalReset"},
        {"reset ticked, rollover off: not compared", [&](auto& v) { dec(v); v.bDecReset = true; v.sDecReset = "99"; },
         nullptr, "", ""},
        {"increment seed 10 rollover 10",
         [&](auto& v) { dec(v); v.bDecRollover = true; v.sDecRollover = "10"; }, "ID_FRM_TXTDEF_SEED_LESS_THAN_ROLLOVER",
         "fraSerialNumeric", ""},
        {"increment rollover 11", [&](auto& v) { dec(v); v.bDecRollover = true; v.sDecRollover = "11"; }, nullptr, "",
         ""},
        {"decrement reset 5 rollover 5",
         [&](auto& v) {
             // Counting down turns the comparison round: the value restarts at the reset and falls
             // to the rollover, so the reset must be the greater one. Equal values, 5 and 5, leave
             // nothing to count and are refused.
             dec(v);
             v.bDecDecrement = v.bDecRollover = v.bDecReset = true;
             v.sDecRollover = "5";
             v.sDecReset = "5";
         },
         "ID_FRM_TXTDEF_RESET_GREATER_THAN_ROLLOVER", "fraSerialNumeric", ""},
        {"decrement reset 6",
         [&](auto& v) {
             // One above the rollover of 5 is enough. Both boxes have to be ticked, as the reset
             // is compared with the rollover only when the two are in use.
             dec(v);
             v.bDecDecrement = v.bDecRollover = v.bDecReset = true;
             v.sDecRollover = "5";
             v.sDecReset = "6";
         },
         nullptr, "", ""},
        {"alpha seed empty", [&](auto& v) { alpha(v); v.sAlphaSeed.clear(); }, "ID_FRM_TXTDEF_ENTER_SEED_VALUE",
         "fraSerialAlpha", "txtSerialAlphaSetting(0)"},
        {"alpha every 0", [&](auto& v) { alpha(v); v.sAlphaEvery = "0"; }, "ID_FRM_TXTDEF_EVERY_X_VALUE_INVALID",
         "fraSerialAlpha", "txtSerialAlphaEvery"},
        {"alpha rollover B below seed C",
         [&](auto& v) { alpha(v); v.bAlphaRollover = true; v.sAlphaRollover = "B"; },
         "ID_FRM_TXTDEF_SEED_LESS_THAN_ROLLOVER", "fraSerialAlpha", ""},
        {"alpha rollover AA", [&](auto& v) { alpha(v); v.bAlphaRollover = true; v.sAlphaRollover = "AA"; }, nullptr,
         "", ""},
        {"user list none", [](auto& v) { v.nSrcType = 7; v.sPickList.clear(); }, "ID_FRMOBJECTSOURCE_String1",
         "fraSerialUserDefList", ""},
        {"bind none", [](auto& v) { v.nSrcType = 5; v.sBind.clear(); }, "ID_FRM_TXTDEF_SELECT_BIND_IN_DROPDOWN",
         "fraBindToOther", "cboOO"},
        {"column none", [](auto& v) { v.nSrcType = 4; v.sColumn.clear(); }, "ID_FRM_TXTDEF_MUST_MAP_COLUMN_TO_EDS",
         "fraEDS", "cboColumns"},
        {"prompt empty", [](auto& v) { v.nSrcType = 2; v.sPrompt.clear(); }, "ID_FRM_TXTDEF_ENTER_PROMPT_DESC",
         "fraPrompt", "txtPrompt"},
        {"prompt list none", [](auto& v) { v.nSrcType = 8; v.sPrompt = "p"; v.sPromptList.clear(); },
         "ID_FRMOBJECTSOURCE_String1", "fraPrompt", ""},
        {"offset 99999", [](auto& v) { v.nSrcType = 3; v.sOffDays = "99999"; }, "ID_FRM_TXTDEF_OFFSET_OUT_OF_RANGE",
         "fraDT", "txtDTOffsetDays"},
        {"offset -32768", [](auto& v) { v.nSrcType = 3; v.sOffYrs = "-32768"; }, nullptr, "", ""},
        {"offset lone minus reads 0", [](auto& v) { v.nSrcType = 3; v.sOffMns = "-"; }, nullptr, "", ""},
    };
    for (const CheckCase& c : cases) {
        // Loaded anew for each case, so a change made by one case cannot reach the next.
        R::ObjSrcValues v = R::LoadValues(*t, 0);
        c.set(v);
        const auto fault = R::Validate(v, *t, false);
        if (!c.resolutionId) {
            EXPECT_FALSE(fault.has_value()) << c.what << ": " << (fault ? fault->sResolution.toStdString() : "");
            continue;
        }
        // Has to be an ASSERT, because the lines below dereference the fault.
        ASSERT_TRUE(fault.has_value()) << c.what;
        // Compares only the start, since some faults add details after the resource text, such as
        // the captions of the boxes to choose from.
        EXPECT_TRUE(fault->sResolution.startsWith(g_objPtResource.Text(QLatin1StringView(c.resolutionId))))
            << c.what << ": " << fault->sResolution.toStdString();
        EXPECT_EQ(fault->sFrame, QLatin1StringView(c.frame)) << c.what;
        EXPECT_EQ(fault->sFocus, QLatin1StringView(c.focus)) << c.what;
    }
}

TEST_F(Checks, SetupLetsAColumnlessObjectPassAndBarcodeSubstringNeedsABox)
{
    classAtom* t = Add(AtomKind::Text, QStringLiteral("Text1"));
    R::ObjSrcValues v = R::LoadValues(*t, 4);
    EXPECT_TRUE(R::Validate(v, *t, false).has_value());
    // The third argument waives the demand for a column, so an object can be passed while the
    // external data is still being set up.
    EXPECT_FALSE(R::Validate(v, *t, true).has_value());

    classAtom* b = Add(AtomKind::Devezor, QStringLiteral("B.000"), 0, QStringLiteral("B"));
    v = R::LoadValues(*b, 0);
    // A barcode substring has to go into the caption, the barcode value or both. With the two
    // boxes unticked the check fails and lists their captions, so the user sees which ones are
    // meant.
    v.bSSinCaption = v.bSSinBCValue = false;
    v.sSSinCaptionText = "Cap";
    v.sSSinBCValueText = "Val";
    const auto f = R::Validate(v, *b, false);
    ASSERT_TRUE(f);
    EXPECT_EQ(f->sFrame, "fraSubBC");
    EXPECT_TRUE(f->sResolution.endsWith(QStringLiteral(":\r\n\r\n'Cap'\r\n'Val'")));
    // The finished message has three parts separated by blank lines: the object's name, the
    // resource text and an empty tail where details can follow.
    EXPECT_EQ(R::FormatValidationMessage(*t, g_objPtResource.ID_FRM_TXTDEF_CANT_SELECT_DIFF_SUBSTRING()),
              QStringLiteral("Validation Error for Object 'Text1'.\r\n\r\nCannot select a different object.\r\n\r\n"));
}

TEST_F(Checks, PictureFileMustExistWhenGiven)
{
    classAtom* p = Add(AtomKind::Picture, QStringLiteral("Pic1"));
    R::ObjSrcValues v = R::LoadValues(*p, 0);
    // No file is a valid state for a picture; only a path that was given is looked up on disk.
    v.sPicFile.clear();
    EXPECT_FALSE(R::Validate(v, *p, false));
    v.sPicFile = QStringLiteral("/no/such/picture.png");
    const auto f = R::Validate(v, *p, false);
    ASSERT_TRUE(f);
    EXPECT_EQ(f->sFocus, "txtPicObjStatic");
}

// ---- loading and saving ----

using Saving = DocFixture;

// What the dialog shows is not always what is stored. An every of 0 is shown as blank while a step
// of 0 stays visible, a seed of 2.6 is rounded to 3, and a letter seed is stored as a number: 27
// is 1*26 + 2 - 1, hence AB.
TEST_F(Saving, LoadShowsStoredValues)
{
    classAtom* t = Add(AtomKind::Text, QStringLiteral("Text1"));
    Set(*t, "m_dSerialDecimalEvery", "0");
    Set(*t, "m_dSerialDecimalStep", "0");
    Set(*t, "m_dSerialDecimalSeed", "2.6");
    Set(*t, "m_dSerialAlphaSeed", "27");
    const R::ObjSrcValues v = R::LoadValues(*t, 1);
    EXPECT_EQ(v.sDecEvery, "");
    EXPECT_EQ(v.sDecStep, "0");
    EXPECT_EQ(v.sDecSeed, "3");
    EXPECT_EQ(v.sAlphaSeed, "AB");
}

// One object is saved under five sources in turn, so each save starts from what the one before
// left behind. This shows both that new values arrive and that values without a page are removed.
TEST_F(Saving, EachSourceReachesTheObject)
{
    classAtom* t = Add(AtomKind::Text, QStringLiteral("Text1"));
    // Persist takes the frames of the current row to decide which shared settings to keep. This
    // row has a formatting page but no placeholder page.
    const QStringList frames{"fraTypes", "fraFormat"};

    R::ObjSrcValues v = R::LoadValues(*t, 1);
    v.sDecStep = "2";
    v.sDecSeed = "5";
    v.sDecEvery = "3";
    v.bDecDecrement = true;
    R::Persist(*t, &doc, v, frames);
    EXPECT_EQ(t->GetSVType(), 1);
    EXPECT_EQ(t->GetSerialDecimalSeed(), 5);
    EXPECT_EQ(t->GetSerialDecimalStep(), 2);
    EXPECT_EQ(t->GetSerialDecimalEvery(), 3);
    // Direction 1 means counting down, as set by bDecDecrement.
    EXPECT_EQ(t->GetSerialDecimalDirection(), 1);

    v = R::LoadValues(*t, 7);
    v.sPickList = "Sizes.txt";
    // Blank step and every are not faults for a list; they are saved as 1, so the list still
    // advances.
    v.sLoopStep.clear();
    v.sLoopEvery.clear();
    R::Persist(*t, &doc, v, frames);
    EXPECT_EQ(t->GetPickListID(), "Sizes.txt");
    EXPECT_EQ(t->GetLoopThruPickListStep(), 1);
    EXPECT_EQ(t->GetLoopThruPickListEvery(), 1);

    // Gives the object a format beforehand, so that the date save below has something to remove.
    t->SetSFormat(QStringLiteral("00000"));
    v = R::LoadValues(*t, 3);
    v.nDateType = 0;
    v.sOffDays = "-3";
    // A blank offset is saved as 0, next to a negative one that must keep its sign.
    v.sOffMns.clear();
    R::Persist(*t, &doc, v, {"fraTypes", "fraDT"});
    EXPECT_EQ(t->GetSVType(), 3);
    EXPECT_EQ(t->GetDTVal(), 0);
    EXPECT_EQ(t->GetDTOffsetDays(), -3);
    EXPECT_EQ(t->GetDTOffsetMns(), 0);
    EXPECT_EQ(t->GetSFormat(), "");   // no Formatting page: the text format goes

    v = R::LoadValues(*t, 2);
    v.sPrompt = "Enter it";
    v.lPromptColor = 255;
    v.sPlaceholder = "PH";
    // With fraPlaceholder in the row the placeholder is stored. The next save leaves that frame
    // out, and the same placeholder is then emptied.
    R::Persist(*t, &doc, v, {"fraTypes", "fraPrompt", "fraFormat", "fraPlaceholder"});
    EXPECT_EQ(t->GetSVPrompt(), "Enter it");
    EXPECT_EQ(t->GetPromptColor(), 255);
    EXPECT_EQ(t->GetSPlaceHld(), "PH");

    v = R::LoadValues(*t, 0);
    v.sValue = "Fixed";
    R::Persist(*t, &doc, v, frames);
    EXPECT_EQ(t->GetSVType(), 0);
    EXPECT_EQ(t->GetSValue(), "Fixed");
    EXPECT_EQ(t->GetSPlaceHld(), "");
}

// Saving an object's column refills the data preview's values; every save asks the preview
// whether it stays visible.
TEST_F(Saving, DataPreviewHearsOfEverySave)
{
    struct Windows : IModelWindows {
        int refills = 0, checks = 0;
        void RefillDataPreview() override { ++refills; }
        void CheckDataPreview() override { ++checks; }
    } windows;
    // Puts the counting windows in place of the model's service until the end of the test. They
    // are declared first, so they outlive the slot that points to them.
    ServiceSlot<IModelWindows>::Scoped scoped(ModelServices::Windows(), &windows);
    classAtom* t = Add(AtomKind::Text, QStringLiteral("Text1"));
    const QStringList frames{"fraTypes", "fraFormat"};
    struct Case {
        int16_t src;
        int refills;
    } cases[] = {{AtomSource::ExternalData, 1}, {AtomSource::Static, 0}, {AtomSource::SerialNumeric, 0}};
    for (const Case& c : cases) {
        // Both counters start again at 0 for each case, so the expected numbers are per save and
        // not running totals.
        windows.refills = windows.checks = 0;
        R::ObjSrcValues v = R::LoadValues(*t, c.src);
        // The column is filled in for all three sources, yet only the external data save refills
        // the preview: the source decides and not the column text.
        v.sColumn = QStringLiteral("[T].[C]");
        R::Persist(*t, &doc, v, frames);
        EXPECT_EQ(windows.refills, c.refills) << c.src;
        EXPECT_EQ(windows.checks, 1) << c.src;
    }
    // The cases share one object, so it ends up with the source of the last one.
    EXPECT_EQ(t->GetSVType(), AtomSource::SerialNumeric);
}

// A step of the save that fails is reported under the dialog's saving procedure; the steps
// after it still run, so the object list and the data preview hear of the save.
TEST_F(Saving, AFailedStepIsReportedAndTheSaveGoesOn)
{
    struct Windows : IModelWindows {
        int checks = 0;
        // Fails in the middle of the save: the source and the column are stored all the same, and
        // the placeholder and the visibility check must still be handled.
        void RefillDataPreview() override { throw VbError(3021, "No current record.", "DAO.Recordset"); }
        void CheckDataPreview() override { ++checks; }
    } windows;
    ServiceSlot<IModelWindows>::Scoped scoped(ModelServices::Windows(), &windows);
    classAtom* t = Add(AtomKind::Text, QStringLiteral("Text1"));
    R::ObjSrcValues v = R::LoadValues(*t, AtomSource::ExternalData);
    v.sColumn = QStringLiteral("[T].[C]");
    v.sPlaceholder = QStringLiteral("PH");
    R::Persist(*t, &doc, v, {"fraTypes", "fraEDS", "fraPlaceholder"});
    EXPECT_EQ(t->GetSVType(), AtomSource::ExternalData);
    EXPECT_EQ(t->GetDbTableDotField(), QStringLiteral("[T].[C]"));
    EXPECT_EQ(t->GetSPlaceHld(), QStringLiteral("PH"));
    EXPECT_EQ(windows.checks, 1);
    // Exactly one message is expected, caught by the fixture's scripted service. The ASSERT
    // protects the index 0 used below.
    ASSERT_EQ(dlg.Questions().size(), 1);
    // The start carries the number and text of the thrown error, the end the procedure that
    // reported it. What lies between is left open.
    EXPECT_TRUE(dlg.Questions()[0].text.startsWith(QStringLiteral("SystemError=3021 No current record.")))
        << dlg.Questions()[0].text.toStdString();
    EXPECT_TRUE(dlg.Questions()[0].text.endsWith(QStringLiteral("[Details: frmObjectSource::Persist_Stuff()]")))
        << dlg.Questions()[0].text.toStdString();
}

TEST_F(Saving, ResultCaptionAndOptionCaption)
{
    EXPECT_EQ(R::FormatTestResultCaption("ABC"), QStringLiteral("Test Results : 'ABC'"));
    // An empty result drops the quotes as well, so the caption does not end in a pair of empty
    // ones.
    EXPECT_EQ(R::FormatTestResultCaption(""), QStringLiteral("Test Results : "));
    // The caption depends on the language code: enUS lists one more product than enUK. The
    // ampersand in OD&BC marks the access key and has to survive in both.
    EXPECT_EQ(R::ExternalDataOptionCaption("enUS"),
              QString::fromUtf8("Databases, OD&BC, Access, QuickBooks\u00AE, Delimited Text"));
    EXPECT_EQ(R::ExternalDataOptionCaption("enUK"), QStringLiteral("Databases, OD&BC, Access, Delimited Text"));
    // Index 4 of the date types and index 3 of the date formats have no entry and give an empty
    // string, while time format 0 is a real one.
    EXPECT_EQ(R::fnbDateTypeStr(4), "");
    EXPECT_EQ(R::fnbDateFormatStr(3), "");
    EXPECT_EQ(R::fnbTimeFormatStr(0), "Long Time");
    // Blank and a lone minus, as left by half-finished typing, both become 0. This is why the
    // check of the offsets lets a lone minus pass.
    EXPECT_EQ(R::NormalisedOffset(""), "0");
    EXPECT_EQ(R::NormalisedOffset("-"), "0");
    EXPECT_EQ(R::NormalisedOffset("-2"), "-2");
}

}
