// The object list's selection, hit tests and redraw: the handles under the
// mouse, the marquee, selecting the next object, the selection's extent, the
// queries of the menus, and the redraw's steps on an image surface.

#include "AtomInteractionFixture.h"

#include "core/AppState.h"
#include "core/CoreServices.h"
#include "core/OptionsModel.h"
#include "core/ProgramOptions.h"
#include "core/classGrid.h"
#include "core/drawing.h"
#include "design/DesignModelServices.h"
#include "design/classUndo.h"
#include "model/IDesignSurface.h"
#include "model/AtomColDelete.h"
#include "model/classAtomCol.h"
#include "model/classLabel.h"
#include "platform/DeviceContext.h"

#include <QImage>
#include <algorithm>
#include <functional>

namespace {

// A drawing surface over an image that records what the list asks of it.
class FakeSurface : public IDesignSurface {
public:
    // At 96 dots an inch the image is 5 inches wide and 3 high. With the scale set to inches, the
    // coordinates used by the tests are inches, and a point (1, 1) falls on pixel (96, 96).
    FakeSurface() : m_image(480, 288, QImage::Format_RGB32)
    {
        m_image.fill(Qt::white);
        m_dc = std::make_unique<DeviceContext>(&m_image, 96, 96);
        m_dc->SetScaleMode(Gdi::vbInches);
    }
    // The same number under which the fixture registers the list.
    int16_t SurfaceDocumentID() const override { return 12; }
    // Asking for the device context is logged as well, so the tests can count how often the list
    // set out to draw something.
    DeviceContext& hdc() override
    {
        m_log << QStringLiteral("hdc");
        return *m_dc;
    }
    bool AutoRedraw() const override { return m_bAutoRedraw; }
    void SetAutoRedraw(bool b) override
    {
        m_bAutoRedraw = b;
        m_log << QStringLiteral("AutoRedraw %1").arg(b);
    }
    void Cls() override
    {
        m_image.fill(Qt::white);
        m_log << QStringLiteral("Cls");
    }
    void Refresh() override { m_log << QStringLiteral("Refresh"); }
    void SetMousePointer(int16_t n) override
    {
        m_nPointer = n;
        m_log << QStringLiteral("pointer %1").arg(n);
    }
    int16_t MousePointer() const override { return m_nPointer; }
    bool SetMouseIcon(const QString&) override { return false; }
    void SetToolTipText(const QString&) override {}
    SurfaceSettings Settings() const override { return {}; }
    void SetSettings(const SurfaceSettings&) override {}
    void SetErrorBCCaption(const QString& s) override { m_log << QStringLiteral("ErrorBC '%1'").arg(s); }
    // The hook runs in the middle of a redraw, which lets a test call back into the list at that
    // moment. The fake paints no border, so it leaves no pixels behind.
    void DrawVirtualDesignBorder() override
    {
        m_log << QStringLiteral("Border");
        if (m_onBorder)
            m_onBorder();
    }

    QImage m_image;
    // Draws into m_image, so it is declared after the image and destroyed before it.
    std::unique_ptr<DeviceContext> m_dc;
    QStringList m_log;
    std::function<void()> m_onBorder;
    bool m_bAutoRedraw = false;
    int16_t m_nPointer = 0;
};

// Keeps the three arguments of each call as text: "1 0 2" means changed, not asked to show, smart
// focus 2.
class RecordingPropertiesWindow : public FakePropertiesWindow {
public:
    void SuperShow(bool bChanged, bool bShow, int16_t nSmartFocus) override
    {
        m_shows << QStringLiteral("%1 %2 %3").arg(bChanged).arg(bShow).arg(nSmartFocus);
    }
    QStringList m_shows;
};

// Object names off, so selection marks are the handles alone.
class QuietOptions : public IOptionsHost {
public:
    OptionsValues values;
    QuietOptions() { values.bShowNames = false; }
    OptionsValues ReadOptions() override { return values; }
    void WriteOptions(const OptionsValues& v) override { values = v; }
};

void SetMember(classAtom& a, const char* member, const QString& value)
{
    a.StoreMemberText(*classAtom::FindMember(member), value);
}

// Puts one list into a working surrounding: a current document with label and grid, a properties
// window that records its calls, quiet options and a surface that logs. The list is registered
// under 12, the number the surface reports too. Tests select through the objects or the list and
// then compare three things: the objects' own flags, the count the list caches, and the logs of
// the fakes.
class AtomColSelectTest : public AtomInteractionTest {
protected:
    void SetUp() override
    {
        AtomInteractionTest::SetUp();
        m_label = std::make_shared<classLabel>();
        m_grid = std::make_shared<classGrid>();
        // The current set is copied, changed in two places and put back, so that the other objects
        // of the document stay as they were.
        DocumentObjects set = CurrentDocument::Current();
        set.g_Label = m_label;
        set.g_Grid = m_grid;
        CurrentDocument::PointAt(set);
        WindowServices::PropertiesWindowSlot().Install(&m_recProps);
        m_list.InternalID(12);
        AtomDocuments::Register(12, &m_list);
        m_list.SetTargetForm(&m_surface);
        OptionsHost().Install(&m_options);
        g_bShowNames = false;   // selection marks are the handles alone
        // ReDrawAll() draws nothing while this is false, and the surface's log would stay empty.
        g_bMainLoaded = true;
    }
    void TearDown() override
    {
        // The list lets go of the surface before the base class takes its surroundings down.
        m_list.SetTargetForm(nullptr);
        AtomInteractionTest::TearDown();
    }

    // The four numbers are two corners, x1, y1, x2, y2, in inches; for a line they are its ends in
    // the order given. The list owns the object, so the returned pointer is good until the object
    // is deleted from it.
    classAtom* Add(int16_t kind, const QString& name, float x1, float y1, float x2, float y2)
    {
        auto a = std::make_shared<classAtom>();
        a->AtomSetUp(kind, x1, y1, x2, y2, false);
        SetMember(*a, "m_sName", name);
        EXPECT_TRUE(m_list.AddAtom(a));
        return a.get();
    }
    // A substring member of a text group.
    classAtom* AddKid(const QString& name)
    {
        classAtom* a = Add(AtomKind::Text, name, 0, 0, 1, 0.25f);
        SetMember(*a, "m_nSubSMode", QStringLiteral("1"));
        SetMember(*a, "m_sSubSParent", QStringLiteral("Group"));
        return a;
    }
    // Reads the flags of the objects in list order, independent of the cached count, so a test can
    // tell when the two differ.
    QStringList Selected() const
    {
        QStringList names;
        for (const classAtom* a : m_list.AtomList())
            if (a->IsSelected())
                names << a->GetName();
        return names;
    }

    std::shared_ptr<classLabel> m_label;
    std::shared_ptr<classGrid> m_grid;
    RecordingPropertiesWindow m_recProps;
    QuietOptions m_options;
    FakeSurface m_surface;
    classAtomCol m_list;
};

// ---- MouseEdge ----

struct EdgeCase {
    int16_t kind, rotation;
    float x, y;
    // Handles are numbered clockwise: 1 top, 2 top right, 3 right, 4 bottom right, 5 bottom, 6
    // bottom left, 7 left, 8 top left. 9 is the inside of the box. A line has 10 for its first
    // end, 11 for its second and 12 for the stretch between. 0 is no hit.
    int16_t code;
    bool idSet;   // nReturnedID receives the cached object's number
};

TEST_F(AtomColSelectTest, MouseEdgeCodes)
{
    // Boxes span (1, 1) to (3, 2); the line runs from (1, 1) to (3, 1).
    const EdgeCase cases[] = {
        {AtomKind::Rectangle, 0, 1, 1, 8, true},
        {AtomKind::Rectangle, 0, 2, 1, 1, true},
        {AtomKind::Rectangle, 0, 3, 1, 2, true},
        {AtomKind::Rectangle, 0, 3, 1.5f, 3, true},
        {AtomKind::Rectangle, 0, 3, 2, 4, true},
        {AtomKind::Rectangle, 0, 2, 2, 5, true},
        {AtomKind::Rectangle, 0, 1, 2, 6, true},
        {AtomKind::Rectangle, 0, 1, 1.5f, 7, true},
        {AtomKind::Rectangle, 0, 2, 1.5f, 9, false},
        {AtomKind::Rectangle, 0, 2, 1.02f, 1, true},
        {AtomKind::Rectangle, 0, 2, 1.04f, 9, false},
        {AtomKind::Rectangle, 0, 2, 0.95f, 1, true},        // on the handle standing out from the box
        {AtomKind::Rectangle, 0, 2, 0.9f, 0, false},        // beyond it
        {AtomKind::Rectangle, 0, 0.9f, 1.5f, 0, false},
        {AtomKind::Rectangle, 0, 3.03f, 2.03f, 4, true},    // within the band outside the box
        {AtomKind::Rectangle, 0, 3.06f, 2.06f, 4, true},    // on the corner handle
        {AtomKind::Ellipse, 0, 1, 1, 8, true},              // every box kind offers four edges
        {AtomKind::Text, 0, 2, 1, 0, false},                // upright text: only left and right
        {AtomKind::Text, 0, 1, 1, 7, true},
        {AtomKind::Text, 0, 3, 2, 3, true},
        {AtomKind::Text, 2, 2, 2, 0, false},
        {AtomKind::Text, 2, 2, 1.5f, 9, false},
        {AtomKind::Text, 1, 1, 1.5f, 0, false},             // turned text: only top and bottom
        {AtomKind::Text, 1, 1, 1, 1, true},
        {AtomKind::Text, 3, 3, 2, 5, true},
        {AtomKind::Line, 0, 1.05f, 1.05f, 10, true},
        {AtomKind::Line, 0, 3, 1, 11, true},
        {AtomKind::Line, 0, 2.95f, 0.95f, 11, true},
        {AtomKind::Line, 0, 2, 1, 12, false},
        {AtomKind::Line, 0, 2, 1.05f, 12, false},
        {AtomKind::Line, 0, 2, 1.2f, 0, false},
        {AtomKind::Line, 0, 3.2f, 1, 0, false},
    };
    for (const EdgeCase& c : cases) {
        // Each row starts from an empty list with one selected object, because the edges tested
        // are those in the selection cache.
        m_list.DeleteAll();
        classAtom* a = c.kind == AtomKind::Line ? Add(c.kind, "A", 1, 1, 3, 1) : Add(c.kind, "A", 1, 1, 3, 2);
        SetMember(*a, "m_nRotation", QString::number(c.rotation));
        a->SelectMe(true, 1);
        ASSERT_EQ(m_list.GetCachedSC(), 1);
        // The value -7 shows whether the number was written: it must survive the codes 0, 9 and
        // 12, which name no handle.
        int16_t nID = -7;
        EXPECT_EQ(m_list.MouseEdge(c.x, c.y, nID), c.code)
            << "kind " << c.kind << " rotation " << c.rotation << " at " << c.x << "," << c.y;
        EXPECT_EQ(nID, c.idSet ? a->GetAtomID() : -7) << "kind " << c.kind << " at " << c.x << "," << c.y;
    }
}

TEST_F(AtomColSelectTest, MouseEdgeOnAThinObjectHittingOppositeBands)
{
    // A box 1/32 inch high: top and bottom bands overlap, so no handle; the number is still given.
    classAtom* a = Add(AtomKind::Rectangle, "Thin", 1, 1, 3, 1.03125f);
    a->SelectMe(true, 1);
    int16_t nID = -7;
    // The point lies 0.015 below the top edge and about 0.016 above the bottom edge, so it is
    // within both bands.
    EXPECT_EQ(m_list.MouseEdge(2, 1.015f, nID), 0);
    EXPECT_EQ(nID, a->GetAtomID());
    // Near a corner the first two bands (top, right) win before the bottom is tested.
    EXPECT_EQ(m_list.MouseEdge(3, 1.015f, nID), 2);
}

TEST_F(AtomColSelectTest, MouseEdgeFollowsTheCachedEdgesWhenTheObjectMoves)
{
    classAtom* a = Add(AtomKind::Rectangle, "Box", 1, 1, 3, 2);
    a->SelectMe(true, 1);
    // The width is kept, so the box now spans 2 to 4. It is not selected again: the cached edges
    // have to follow the move by themselves, which puts the top left handle at (2, 1) and the
    // bottom right one at (4, 2).
    a->SetLeft(2);   // the object reports its new west and east edges
    int16_t nID = 0;
    EXPECT_EQ(m_list.MouseEdge(2, 1, nID), 8);
    EXPECT_EQ(m_list.MouseEdge(4, 2, nID), 4);
}

// A text drawn on the design surface whose ink reaches past its box (a large italic turned a
// quarter: its hooks pass the ends) has its handles that much further out; the edge is caught
// out to the handle, and no further.
TEST_F(AtomColSelectTest, MouseEdgeOfATextReachesItsHandlesRoundTheInk)
{
    classAtom* a = Add(AtomKind::Text, "Slanted", 1, 1, 2, 1.5f);
    SetMember(*a, "m_sSValue", QStringLiteral("fjord jiffy"));
    SetMember(*a, "m_sFontName", QStringLiteral("Times New Roman"));
    SetMember(*a, "m_nFontSize", QStringLiteral("28"));
    SetMember(*a, "m_bFontItalic", QStringLiteral("True"));
    SetMember(*a, "m_nRotation", QStringLiteral("1"));
    QImage image(500, 500, QImage::Format_RGB32);
    image.fill(Qt::white);
    DeviceContext dc(&image, 96, 96);
    dc.SetScaleMode(Gdi::vbInches);
    dc.SetSmoothText(true);
    bool bIgnoreAll = false;
    // The text is drawn before its ink is asked for, at the same 96 dots an inch that the
    // distances below are worked out with.
    ASSERT_EQ(a->DrawMe(dc, AtomTarget::Screen, 96, 96, 100, bIgnoreAll), 0);
    const QMarginsF ink = a->InkPast();
    ASSERT_GT(std::max(ink.top(), ink.bottom()), 0.0);
    a->SelectMe(true, 1);
    const float t = 1.0f / 32, x = a->GetLeft() + a->GetWidth() / 2;
    // Which end has more ink past the box depends on the font, so the test takes the larger one
    // and works out side and sign from it.
    const bool top = ink.top() >= ink.bottom();
    const float edge = top ? a->GetTop() : a->GetTop() + a->GetHeight();
    // The handle's centre stands half a handle and the gap past the ink (a pixel more above).
    const float standOff = 1.0f / 36 + (top ? 3.0f : 2.0f) / 96;
    // The distance from the box's edge to the limit of the hit, negative upwards and positive
    // downwards. With 0.05 inch of ink above, it is -(0.05 + 0.059 + 0.031), about -0.14. The
    // checks below then try 95 percent of the way, which must hit, and 110 percent, which must
    // miss.
    const float out = float(top ? -ink.top() - standOff : ink.bottom() + standOff) + (top ? -t : t);
    int16_t nID = -7;
    EXPECT_EQ(m_list.MouseEdge(x, edge + out * 0.95f, nID), top ? 1 : 5) << "at the handle";
    EXPECT_EQ(nID, a->GetAtomID());
    EXPECT_EQ(m_list.MouseEdge(x, edge + out * 1.1f, nID), 0) << "beyond the handle";
    EXPECT_EQ(m_list.MouseEdge(x, edge, nID), top ? 1 : 5) << "on the box's edge";
}

// ---- MouseFindHit ----

TEST_F(AtomColSelectTest, MouseFindHitReportsTheTopmostObject)
{
    Add(AtomKind::Rectangle, "Under", 1, 1, 3, 2);
    classAtom* over = Add(AtomKind::Ellipse, "Over", 2, 1.5f, 4, 3);
    Add(AtomKind::Line, "Line", 0, 0.5f, 4, 0.5f);
    QString sName = QStringLiteral("unset");
    // The answer is 3 for no object, 2 for an object that is not selected and 1 for a selected
    // one. The name is written for 1 and 2 alone.
    EXPECT_EQ(m_list.MouseFindHit(0.5f, 3, sName), 3);
    EXPECT_EQ(sName, "unset") << "no hit leaves the name";
    // The point lies in both shapes, and the one added later is reported.
    EXPECT_EQ(m_list.MouseFindHit(2.5f, 1.75f, sName), 2);
    EXPECT_EQ(sName, "Over");
    EXPECT_EQ(m_list.MouseFindHit(1.5f, 1.25f, sName), 2);
    EXPECT_EQ(sName, "Under");
    over->SelectMe(true, 1);
    EXPECT_EQ(m_list.MouseFindHit(2.5f, 1.75f, sName), 1);
    EXPECT_EQ(sName, "Over");
    // The point is 0.03 inch off the line at y = 0.5; a line is hit within a small distance, not
    // on its exact position alone.
    EXPECT_EQ(m_list.MouseFindHit(2, 0.53f, sName), 2);
    EXPECT_EQ(sName, "Line");
}

TEST_F(AtomColSelectTest, MouseFindHitPassesOverSubstringMembers)
{
    Add(AtomKind::Rectangle, "Box", 0, 0, 2, 2);
    // The member covers the point (0.5, 0.1) and comes later in the list, so it would win if
    // members were not passed over.
    AddKid("Kid");
    QString sName;
    EXPECT_EQ(m_list.MouseFindHit(0.5f, 0.1f, sName), 2);
    EXPECT_EQ(sName, "Box");
}

// ---- the marquee ----

TEST_F(AtomColSelectTest, SelectInBoxTakesCornersInAnyOrderAndToggles)
{
    Add(AtomKind::Rectangle, "In", 1, 1, 2, 2);
    Add(AtomKind::Ellipse, "Out", 3, 3, 3.5f, 3.5f);
    Add(AtomKind::Line, "Across", 0, 1.5f, 4, 1.5f);
    classAtom* pre = Add(AtomKind::Rectangle, "Pre", 1.2f, 1.2f, 1.4f, 1.4f);
    // The marquee takes both x values first and then both y values, unlike Add(), which takes
    // corner by corner.
    const struct {
        float x1, x2, y1, y2;
    } corners[] = {{0.5f, 2.5f, 0.5f, 2.5f}, {2.5f, 0.5f, 0.5f, 2.5f}, {0.5f, 2.5f, 2.5f, 0.5f},
                   {2.5f, 0.5f, 2.5f, 0.5f}};
    for (const auto& c : corners) {
        m_list.UnSelectAll(false, 1);
        pre->SelectMe(true, 1);
        // The marquee toggles what it touches. Pre was selected and is dropped, while In and
        // Across are taken up. Across runs from 0 to 4, beyond both sides of the marquee, so
        // crossing it is enough.
        m_list.SelectInBox(c.x1, c.x2, c.y1, c.y2, 1);
        EXPECT_EQ(Selected(), (QStringList{"In", "Across"})) << c.x1 << "," << c.x2 << "," << c.y1 << "," << c.y2;
        EXPECT_EQ(m_list.GetCachedSC(), 2);
        m_list.SelectInBox(c.x1, c.x2, c.y1, c.y2, 1);
        EXPECT_EQ(Selected(), QStringList{"Pre"}) << "a second marquee restores the selection";
    }
    EXPECT_TRUE(m_surface.m_log.isEmpty()) << "the marquee does not redraw";
}

TEST_F(AtomColSelectTest, ATinyMarqueeSelectsNothing)
{
    Add(AtomKind::Rectangle, "Box", 1, 1, 2, 2);
    // The marquee is 0.05 inch wide and high and lies wholly within the box, yet so small a one is
    // treated as no marquee at all.
    m_list.SelectInBox(1.5f, 1.55f, 1.5f, 1.55f, 1);
    EXPECT_TRUE(Selected().isEmpty());
}

// ---- selecting ----

TEST_F(AtomColSelectTest, SelectNext)
{
    const struct {
        const char* what;
        QStringList layout;   // "-" prefix: a substring member
        QString selected;     // empty: nothing selected
        QString expected;
    } cases[] = {
        {"from the first", {"A", "B", "C"}, "A", "B"},
        {"wraps from the last", {"A", "B", "C"}, "C", "A"},
        {"nothing selected", {"A", "B", "C"}, "", "A"},
        {"passes substring members", {"A", "-k1", "-k2", "B"}, "A", "B"},
        {"wraps past substring members", {"-k1", "A", "-k2"}, "A", "A"},
        {"first top-level when nothing selected", {"-k1", "-k2", "B"}, "", "B"},
    };
    for (const auto& c : cases) {
        m_list.DeleteAll();
        // The prefix is cut off before the name is used, so "-k1" becomes a member named k1.
        for (const QString& s : c.layout)
            s.startsWith('-') ? AddKid(s.mid(1)) : Add(AtomKind::Rectangle, s, 0, 0, 1, 1);
        int16_t nErr = 0;
        // The result is used without a test for null, so a row may select only a name that stands
        // in its own layout.
        if (!c.selected.isEmpty())
            m_list.GetAtomRef(c.selected, nErr, false)->SelectMe(true, 1);
        // Clears what the setup logged, so that the Refresh found below comes from SelectNext().
        m_surface.m_log.clear();
        m_list.SelectNext(1);
        EXPECT_EQ(Selected(), QStringList{c.expected}) << c.what;
        EXPECT_EQ(m_list.GetCachedSC(), 1) << c.what;
        EXPECT_TRUE(m_surface.m_log.contains("Refresh")) << c.what << ": redrawn";
    }
}

TEST_F(AtomColSelectTest, SelectNextToALinkedSubValueLeavesNothingSelected)
{
    Add(AtomKind::Devezor, "Maxi", 0, 0, 1, 1)->SelectMe(true, 1);
    auto p = std::make_shared<classAtom>();
    p->Init_ProtonID(1, QStringLiteral("Maxi"));
    SetMember(*p, "m_sName", QStringLiteral("Maxi_P1"));
    m_list.AddAtom(p);
    // Unlike a substring member, a linked sub-value is not passed over. It is next in line, the
    // selection leaves Maxi for it, and no object ends up selected.
    m_list.SelectNext(1);
    EXPECT_TRUE(Selected().isEmpty());
}

TEST_F(AtomColSelectTest, SelectAll)
{
    m_list.SelectAll(1);
    EXPECT_TRUE(m_surface.m_log.isEmpty()) << "an empty list neither selects nor redraws";
    Add(AtomKind::Rectangle, "A", 0, 0, 1, 1);
    AddKid("Kid");
    Add(AtomKind::Line, "L", 0, 0, 1, 1);
    m_list.SelectAll(1);
    EXPECT_EQ(Selected(), (QStringList{"A", "L"}));
    // The substring member is left out of the selection and of the count, so three objects give 2.
    EXPECT_EQ(m_list.GetCachedSC(), 2);
    EXPECT_EQ(m_surface.m_log.count("Refresh"), 1);
    // One call for the whole selection, not one for each object.
    EXPECT_EQ(m_recProps.m_shows, QStringList{"1 0 1"});
}

TEST_F(AtomColSelectTest, UnSelectAllAndSelectOneByName)
{
    Add(AtomKind::Rectangle, "Box", 0, 0, 1, 1);
    Add(AtomKind::Rectangle, "box", 0, 0, 1, 1);
    // Mode 2 sets the objects' flags without touching the cache; mode 1 in the other calls keeps
    // both in step.
    m_list.SelectAll(2);
    EXPECT_EQ(m_list.GetCachedSC(), 0) << "internal selection leaves the cache alone";
    m_surface.m_log.clear();
    m_list.UnSelectAll(false, 1);
    EXPECT_TRUE(Selected().isEmpty());
    EXPECT_TRUE(m_surface.m_log.isEmpty());
    m_list.SelectOneByName(QStringLiteral("BOX"), 1);
    EXPECT_TRUE(Selected().isEmpty()) << "names compare with case";
    EXPECT_TRUE(m_surface.m_log.isEmpty());
    m_list.SelectOneByName(QStringLiteral("box"), 1);
    EXPECT_EQ(Selected(), QStringList{"box"});
    EXPECT_EQ(m_list.GetAtomName(), "box");
    m_list.UnSelectAll(true, 1);
    EXPECT_EQ(m_list.GetCachedSC(), 0);
    // One redraw comes from selecting "box" and one from UnSelectAll(true, 1). The search for
    // "BOX" found nothing and did not redraw.
    EXPECT_EQ(m_surface.m_log.count("Refresh"), 2);
}

// What each way of selecting reports, step after step: the count the list keeps and the count of
// the objects' flags, the cached object, and the properties window's buttons and the status
// bar's size, told when an object becomes the only one selected.
TEST_F(AtomColSelectTest, EachSelectionStepReportsAsTheClickDid)
{
    classAtom* a = Add(AtomKind::Rectangle, "A", 0, 0, 1, 1);
    classAtom* b = Add(AtomKind::Ellipse, "B", 2, 0, 3, 1);
    AddKid("Kid");
    Add(AtomKind::Line, "L", 0, 2, 3, 2.5f);
    struct Step {
        const char* what;
        std::function<void()> act;
        // The count kept by the list and the count taken from the flags. They part after an
        // internal selection, which leaves the first at 0 while the second is 1.
        int16_t cached, counted;
        const char* cachedName;
        int hides;          // the properties window's buttons hidden again
        bool statusTold;    // the size panel written
    };
    // The buttons are hidden and the size is written when selecting an object makes it the only
    // one. That happens once in "select all", at its first object. It does not happen when a
    // marquee drops A and B and L is left alone. In "click B after it" the kept count goes from 0
    // to 2, because A, selected internally before, is now counted too. After "clear" the cached
    // name stays B, but it is not compared while nothing is selected.
    const Step steps[] = {
        {"click A", [&] { m_list.UnSelectAll(false, 1); a->SelectMe(true, 1); }, 1, 1, "A", 1, true},
        {"add B", [&] { b->SelectMe(true, 1); }, 2, 2, "B", 0, false},
        {"B again", [&] { b->SelectMe(true, 1); }, 2, 2, "B", 0, false},
        {"drop A", [&] { a->SelectMe(false, 1); }, 1, 1, "B", 0, false},
        {"drop A again", [&] { a->SelectMe(false, 1); }, 1, 1, "B", 0, false},
        {"clear", [&] { m_list.UnSelectAll(false, 1); }, 0, 0, "B", 0, false},
        {"select all", [&] { m_list.SelectAll(1); }, 3, 3, "L", 1, true},
        {"marquee round A and B", [&] { m_list.SelectInBox(-0.5f, 3.5f, -0.5f, 1.5f, 1); }, 1, 1, "L", 0, false},
        {"marquee again", [&] { m_list.SelectInBox(-0.5f, 3.5f, -0.5f, 1.5f, 1); }, 3, 3, "A", 0, false},
        {"internal select", [&] { m_list.UnSelectAll(false, 2); a->SelectMe(true, 2); }, 0, 1, "A", 0, false},
        {"click B after it", [&] { b->SelectMe(true, 1); }, 2, 2, "B", 0, false},
        {"select by name", [&] { m_list.SelectOneByName(QStringLiteral("L"), 1); }, 1, 1, "L", 1, true},
        {"select next", [&] { m_list.SelectNext(1); }, 1, 1, "A", 1, true},
    };
    // The steps build on each other: each starts from the selection the one before it left, so
    // they can't be reordered or run singly.
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        // Both fakes only add up, so the step's own share is the difference from these values.
        const size_t hidesBefore = m_recProps.m_hideBtns.size();
        const int writesBefore = m_status.m_nWrites;
        step.act();
        EXPECT_EQ(m_list.GetCachedSC(), step.cached);
        EXPECT_EQ(m_list.SelectCount(), step.counted);
        float e = 0, so = 0, n = 0, w = 0;
        QString name;
        int16_t type = 0, nSel = 0;
        m_list.GimmeSelDimensions(e, so, n, w, name, type, nSel);
        // With nothing selected GimmeSelDimensions() leaves the name as it was, so there is
        // nothing to compare.
        if (step.counted > 0) {
            EXPECT_EQ(name, QLatin1String(step.cachedName));
        }
        EXPECT_EQ(int(m_recProps.m_hideBtns.size() - hidesBefore), step.hides);
        EXPECT_EQ(m_status.m_nWrites > writesBefore, step.statusTold);
    }
}

TEST_F(AtomColSelectTest, MickeySelectByName)
{
    // Fixes the unit, as the text of the size panel below is compared in inches.
    m_units->SetUnits(classUnits::kInches);
    classAtom* a = Add(AtomKind::Rectangle, "Box", 1, 1, 3, 1.5f);
    m_list.MickeySelectByName(QStringLiteral("Nobody"), true, true, 1);
    EXPECT_TRUE(m_surface.m_log.isEmpty());

    m_list.MickeySelectByName(QStringLiteral("Box"), true, false, 1);
    EXPECT_TRUE(a->IsSelected());
    EXPECT_EQ(m_surface.m_log, QStringList{"hdc"}) << "the selection marks at once, no redraw";

    // Emptied so that the size found below must have been written by the deselection.
    m_status.m_panels.clear();
    m_surface.m_log.clear();
    m_list.MickeySelectByName(QStringLiteral("Box"), false, true, 1);
    EXPECT_FALSE(a->IsSelected());
    EXPECT_TRUE(m_surface.m_log.isEmpty());
    EXPECT_EQ(SizePanel(), "2.000 x  0.500") << "the size is shown after a deselection too";
}

// ---- the selection's extent and the queries ----

TEST_F(AtomColSelectTest, GimmeSelDimensions)
{
    // The starting values show that a call with nothing selected returns false and writes none of
    // its results.
    float e = -1, s = -1, n = -1, w = -1;
    QString sName = QStringLiteral("unset");
    int16_t nType = -1, nSel = -1;
    classAtom* line = Add(AtomKind::Line, "Line", 3, 2, 1, 1);
    classAtom* box = Add(AtomKind::Rectangle, "Box", 2, 0.5f, 2.5f, 3);
    EXPECT_FALSE(m_list.GimmeSelDimensions(e, s, n, w, sName, nType, nSel));
    EXPECT_EQ(e, -1);
    EXPECT_EQ(sName, "unset");

    line->SelectMe(true, 1);
    ASSERT_TRUE(m_list.GimmeSelDimensions(e, s, n, w, sName, nType, nSel));
    // West and north hold the line's first end (3, 2), east and south its second end (1, 1), so
    // west may be greater than east.
    EXPECT_EQ((std::vector<float>{w, n, e, s}), (std::vector<float>{3, 2, 1, 1})) << "a line's ends, not in order";
    EXPECT_EQ(sName, "Line");
    EXPECT_EQ(nType, AtomKind::Line);
    EXPECT_EQ(nSel, 1);

    box->SelectMe(true, 1);
    ASSERT_TRUE(m_list.GimmeSelDimensions(e, s, n, w, sName, nType, nSel));
    // With two objects the values are put in order. The line covers x 1 to 3 and y 1 to 2, the box
    // x 2 to 2.5 and y 0.5 to 3, and together they span 1 to 3 and 0.5 to 3.
    EXPECT_EQ((std::vector<float>{w, n, e, s}), (std::vector<float>{1, 0.5f, 3, 3})) << "the enclosing box";
    EXPECT_EQ(sName, "Box") << "from the selection cache";
    EXPECT_EQ(nType, AtomKind::Rectangle);
    EXPECT_EQ(nSel, 2);
}

TEST_F(AtomColSelectTest, ContextQuery)
{
    const struct {
        std::vector<int16_t> selectedKinds;
        int16_t nSelected;
        // The first flag needs exactly one selected object of a fitting kind, so a Picture alone
        // sets it and a Picture with a Rectangle does not. For the other two a single fitting
        // object among the selected ones is enough: the Rectangle sets both although the Picture
        // sets neither. A Circle sets none of the three.
        bool b1TxtBCPic, bDW, bColor;
    } cases[] = {
        {{}, 0, false, false, false},
        {{AtomKind::Picture}, 1, true, false, false},
        {{AtomKind::Text, AtomKind::Line}, 2, false, true, true},
        {{AtomKind::Devezor}, 1, true, false, true},
        {{AtomKind::Circle}, 1, false, false, false},
        {{AtomKind::Ellipse}, 1, false, true, true},
        {{AtomKind::Rectangle, AtomKind::Picture}, 2, false, true, true},
    };
    for (const auto& c : cases) {
        m_list.DeleteAll();
        // An object that would set two of the flags if it were selected, so that a query looking
        // at the whole list would be noticed.
        Add(AtomKind::Rectangle, "Unselected", 0, 0, 1, 1);
        int i = 0;
        for (int16_t k : c.selectedKinds)
            Add(k, QStringLiteral("S%1").arg(++i), 0, 0, 1, 1)->SelectMe(true, 1);
        int16_t nSel = -1;
        // They start as true, the opposite of what the first row expects, so a flag that is not
        // written shows up.
        bool b1 = true, bDW = true, bColor = true;
        m_list.ContextQuery(nSel, b1, bDW, bColor);
        EXPECT_EQ(nSel, c.nSelected) << i;
        EXPECT_EQ(b1, c.b1TxtBCPic) << i;
        EXPECT_EQ(bDW, c.bDW) << i;
        EXPECT_EQ(bColor, c.bColor) << i;
        EXPECT_EQ(m_list.Only1TxtBcPicSelected(), c.b1TxtBCPic) << i;
    }
}

TEST_F(AtomColSelectTest, QueriesOnTheFirstSelectedObject)
{
    // 999 is the kind given when nothing is selected; the text queries then give an empty string.
    EXPECT_EQ(m_list.GetAtomType(), 999);
    EXPECT_FALSE(m_list.GetAtomLTF());
    EXPECT_EQ(m_list.GetErrorBC(), QString());
    EXPECT_EQ(m_list.GetErrorNumberBC(), QString());
    EXPECT_EQ(m_list.GetAtomName(), QString());

    Add(AtomKind::Rectangle, "Box", 0, 0, 1, 1);
    classAtom* bc = Add(AtomKind::Devezor, "Bar", 0, 0, 1, 1);
    classAtom* pic = Add(AtomKind::Picture, "Pic", 0, 0, 1, 1);
    bc->m_sErrorMessageBC = QStringLiteral("Invalid character");
    bc->m_nErrorMessageBC = 32503;
    SetMember(*pic, "m_bPicLinkFile", QStringLiteral("True"));
    pic->SelectMe(true, 1);
    bc->SelectMe(true, 1);   // list order decides, not the order of selection
    EXPECT_EQ(m_list.GetAtomType(), AtomKind::Devezor);
    EXPECT_EQ(m_list.GetAtomName(), "Bar");
    EXPECT_EQ(m_list.GetErrorBC(), "Invalid character");
    EXPECT_EQ(m_list.GetErrorNumberBC(), "32503");
    EXPECT_FALSE(m_list.GetAtomLTF());
    bc->SelectMe(false, 1);
    // With the barcode dropped, the picture is the first selected object, and the answer comes
    // from its m_bPicLinkFile.
    EXPECT_TRUE(m_list.GetAtomLTF());
    // An object without an error gives "0", whereas no selection gives an empty text.
    EXPECT_EQ(m_list.GetErrorNumberBC(), "0");
}

// ---- redraw ----

TEST_F(AtomColSelectTest, ReDrawAllRunsItsStepsInOrder)
{
    Add(AtomKind::Rectangle, "A", 0.5f, 0.5f, 1.5f, 1);
    Add(AtomKind::Ellipse, "B", 2, 0.5f, 3, 1);
    // Margins and page and label numbers are set to something other than zero, so that the zeros
    // checked at the end prove the redraw resets them.
    m_palette->SetMargins(0.5f, 0.25f);
    m_label->SetCurrentPageNumZB(3);
    m_label->SetCurrentLabelNumZB(4);
    m_list.ReDrawAll();
    // The busy pointer comes first and the normal one last. The device context is asked for once
    // for the grid, before the barcode error is cleared, and then once for each of the two
    // objects. The surface is refreshed after both are drawn.
    EXPECT_EQ(m_surface.m_log, (QStringList{"pointer 11", "Cls", "AutoRedraw 1", "Border", "hdc", "ErrorBC ''", "hdc",
                                            "hdc", "Refresh", "pointer 0"}));
    EXPECT_FALSE(m_list.IsRedrawing());
    EXPECT_EQ(m_palette->GetMarginLeft(), 0);
    EXPECT_EQ(m_palette->GetMarginTop(), 0);
    EXPECT_EQ(m_label->GetCurrentPageNumZB(), 0);
    EXPECT_EQ(m_label->GetCurrentLabelNumZB(), 0);
}

TEST_F(AtomColSelectTest, ReDrawAllDropsARedrawAskedForWhileItRuns)
{
    Add(AtomKind::Rectangle, "A", 0.5f, 0.5f, 1.5f, 1);
    bool bInside = false;
    // The hook asks for a second redraw while the first is under way. If that one ran, it would
    // reach the border and call the hook again without end.
    m_surface.m_onBorder = [&] {
        bInside = m_list.IsRedrawing();
        m_list.ReDrawAll();
    };
    m_list.ReDrawAll();
    EXPECT_TRUE(bInside);
    EXPECT_EQ(m_surface.m_log.count("Border"), 1);
    // A single refresh shows that the inner request is dropped and not made up for afterwards.
    EXPECT_EQ(m_surface.m_log.count("Refresh"), 1);
    EXPECT_FALSE(m_list.IsRedrawing());
}

TEST_F(AtomColSelectTest, ReDrawAllDrawsNothingBeforeTheMainWindowIsUpOrWithoutASurface)
{
    Add(AtomKind::Rectangle, "A", 0.5f, 0.5f, 1.5f, 1);
    // Nothing is logged in this state, not even a change of the mouse pointer.
    g_bMainLoaded = false;
    m_list.ReDrawAll();
    EXPECT_TRUE(m_surface.m_log.isEmpty());
    EXPECT_FALSE(m_list.IsRedrawing());
    g_bMainLoaded = true;
    m_list.SetTargetForm(nullptr);
    m_list.ReDrawAll();
    // These two reach for the surface as well and must cope with there being none.
    m_list.SetMouseToBusy();
    m_list.BlankTheDisplay();
    EXPECT_TRUE(m_surface.m_log.isEmpty());
    EXPECT_EQ(Asked(), 0) << "a list without a window is skipped quietly";
}

TEST_F(AtomColSelectTest, ReDrawAllDrawsObjectsInListOrderAndMarksOnlyTheSelected)
{
    // An ellipse filled black over a white-filled box: the later one covers the earlier.
    classAtom* box = Add(AtomKind::Rectangle, "Box", 0.5f, 0.5f, 2, 2);
    SetMember(*box, "m_nFillStyle", QStringLiteral("0"));
    // 16777215 is 0xFFFFFF, white in either byte order.
    SetMember(*box, "m_lFillColor", QStringLiteral("16777215"));
    classAtom* dot = Add(AtomKind::Ellipse, "Dot", 1, 1, 1.5f, 1.5f);
    SetMember(*dot, "m_nFillStyle", QStringLiteral("0"));
    SetMember(*dot, "m_lFillColor", QStringLiteral("0"));
    // Turns inches into a pixel and masks out the alpha byte, so the colours compare as plain
    // 24-bit values. The point (1.25, 1.25) is pixel (120, 120), the middle of the ellipse.
    const auto at = [&](double x, double y) { return m_surface.m_image.pixel(int(x * 96), int(y * 96)) & 0xFFFFFF; };
    m_list.ReDrawAll();
    EXPECT_EQ(at(1.25, 1.25), 0x000000u) << "the later object lies on top";
    EXPECT_EQ(at(0.75, 1.25), 0xFFFFFFu);
    const QImage unselected = m_surface.m_image.copy();

    m_list.ReDrawAll();
    // A second redraw gives the same picture bit for bit, so the comparison further down shows the
    // selection marks and nothing else.
    EXPECT_EQ(m_surface.m_image, unselected) << "nothing selected: no marks";

    box->SelectMe(true, 1);
    m_surface.m_log.clear();
    m_list.ReDrawAll();
    EXPECT_EQ(m_surface.m_log.count("hdc"), 1 + 2 + 2) << "grid, two objects, marks asked of each";
    // Only pixels near the eight handles round the box change: they stand half a handle and
    // the gap out from it.
    const double r = drawing::kHandleHalf + drawing::kHandleGapPx / 96.0, w = 0.5 - r - 1 / 96.0, e = 2 + r;
    const double m = 1.25;
    // The box runs from 0.5 to 2 both ways, so the same three positions serve for x and y. The
    // centre (1.25, 1.25) is missing because there is no handle there.
    const double handles[][2] = {{w, w}, {m, w}, {e, w}, {w, m}, {e, m}, {w, e}, {m, e}, {e, e}};
    int nChanged = 0;
    for (int y = 0; y < unselected.height(); ++y)
        for (int x = 0; x < unselected.width(); ++x) {
            if (unselected.pixel(x, y) == m_surface.m_image.pixel(x, y))
                continue;
            ++nChanged;
            // A changed pixel may lie up to 4 pixels from a handle's centre in each direction.
            bool bNear = false;
            for (const auto& h : handles)
                bNear = bNear || (std::abs(x - h[0] * 96) <= 4 && std::abs(y - h[1] * 96) <= 4);
            ASSERT_TRUE(bNear) << "pixel " << x << "," << y << " changed away from the handles";
        }
    // More than 32 changed pixels, an average of over four for each handle; without this check, a
    // redraw with no marks would pass.
    EXPECT_GT(nChanged, 8 * 4);
}

TEST_F(AtomColSelectTest, ReDrawAllDrawsTheGridWhenShown)
{
    m_grid->SetShow(true);
    m_grid->SetDivisions(4);
    // The list is empty and the fake border paints nothing, so pixels that are not white come from
    // the grid.
    m_list.ReDrawAll();
    int nBlack = 0;
    for (int y = 0; y < m_surface.m_image.height(); ++y)
        for (int x = 0; x < m_surface.m_image.width(); ++x)
            nBlack += (m_surface.m_image.pixel(x, y) & 0xFFFFFF) != 0xFFFFFF;
    EXPECT_GT(nBlack, 0);
}

// ---- refresh after an edit ----

TEST_F(AtomColSelectTest, ReeDooRedrawsAndRefreshesTheProperties)
{
    const struct {
        const char* what;
        bool bLoaded, bPlivant, bObjects;
        // Before the main window is up nothing happens at all. In Plivant mode and with an empty
        // list the surface is still redrawn, but the properties window is not told. In the normal
        // case the arguments (true, 2) show up again as the first and last number of "1 0 2".
        int nRedraws;
        QStringList shows;
    } cases[] = {
        {"normal", true, false, true, 1, {"1 0 2"}},
        {"main window not up", false, false, true, 0, {}},
        {"Plivant mode", true, true, true, 1, {}},
        {"empty list", true, false, false, 1, {}},
    };
    for (const auto& c : cases) {
        m_list.DeleteAll();
        if (c.bObjects)
            Add(AtomKind::Rectangle, "A", 0, 0, 1, 1);
        // The globals are set after the list has been filled, so they affect ReeDoo() and not the
        // setup of the row.
        g_bMainLoaded = c.bLoaded;
        g_bPlivant = c.bPlivant;
        m_surface.m_log.clear();
        m_recProps.m_shows.clear();
        m_list.ReeDoo(true, 2);
        EXPECT_EQ(m_surface.m_log.count("Refresh"), c.nRedraws) << c.what;
        EXPECT_EQ(m_recProps.m_shows, c.shows) << c.what;
    }
}

TEST_F(AtomColSelectTest, SumpinChangedTellsWhetherTheObjectExists)
{
    Add(AtomKind::Rectangle, "Box", 0, 0, 1, 1);
    m_list.SumpinChanged(QStringLiteral("Box"));
    m_list.SumpinChanged(QStringLiteral("box"));
    // The first number tells whether the name was found. "box" differs in case from "Box" and
    // gives 0, and the surface is redrawn all the same.
    EXPECT_EQ(m_recProps.m_shows, (QStringList{"1 0 1", "0 0 1"}));
    EXPECT_EQ(m_surface.m_log.count("Refresh"), 2);
}

TEST_F(AtomColSelectTest, KeyPressTypesIntoTheSelectedTexts)
{
    classAtom* t = Add(AtomKind::Text, "T", 0, 0, 1, 0.25f);
    SetMember(*t, "m_sSValue", QStringLiteral("AB"));
    Add(AtomKind::Rectangle, "Box", 0, 0, 1, 1)->SelectMe(true, 1);
    m_list.SetDirty(false);
    m_list.SetAtomsDirty(false);
    // The rectangle is the only selected object and takes no typing, so the key changes nothing
    // and the properties window is not told either.
    m_list.KeyPress('C');
    EXPECT_FALSE(m_list.IsDirty()) << "no selected text: nothing changes";
    EXPECT_TRUE(m_surface.m_log.isEmpty());
    t->SelectMe(true, 1);
    m_list.KeyPress('C');
    // 127 removes the last character: AB becomes ABC with the first key, then AB, then A. Each of
    // the three keys tells the properties window once, and the rectangle, still selected, ignores
    // them.
    m_list.KeyPress(127);
    m_list.KeyPress(127);
    EXPECT_EQ(t->GetSValue(), "A");
    EXPECT_TRUE(m_list.IsDirty());
    EXPECT_EQ(m_recProps.m_shows, (QStringList{"0 0 1", "0 0 1", "0 0 1"}));
}

TEST_F(AtomColSelectTest, GridDivisionsComeFromTheCurrentDocumentsGrid)
{
    m_grid->SetDivisions(8);
    EXPECT_EQ(m_list.GridDivisions(), 8);
    classAtom* a = Add(AtomKind::Rectangle, "Box", 1, 1, 2, 2);
    a->SelectMe(true, 1);
    // Key 39 moves right by one grid step. With 8 divisions that is 1/8 inch, from 1 to 1.125.
    EXPECT_TRUE(a->Arrow_KeyDown(39, 0));
    EXPECT_FLOAT_EQ(a->GetLeft(), 1.125f);
    DocumentObjects set = CurrentDocument::Current();
    set.g_Grid = nullptr;
    CurrentDocument::PointAt(set);
    // Without a grid in the current document the answer falls back to 16 divisions.
    EXPECT_EQ(m_list.GridDivisions(), 16);
}

// ---- moves recorded as one undo step ----

class AtomColMoveTest : public AtomColSelectTest {
protected:
    // Adds an undo stack to the surroundings and three objects. m_other is never selected in the
    // move tests, which lets them show that objects outside the selection stay where they are.
    void SetUp() override
    {
        AtomColSelectTest::SetUp();
        m_undo = std::make_shared<classUndo>();
        m_undo->SetMax(5);
        DocumentObjects set = CurrentDocument::Current();
        set.g_UndoStack = m_undo;
        // The list is a member of the fixture, so the shared pointer gets a deleter that does
        // nothing; the usual one would delete an object that was not made with new.
        set.g_Bucket = std::shared_ptr<classAtomCol>(&m_list, [](classAtomCol*) {});
        CurrentDocument::PointAt(set);
        DesignModelServices::Install();
        m_box = Add(AtomKind::Rectangle, "Box", 1, 1, 2, 2);
        m_line = Add(AtomKind::Line, "Line", 0.5f, 0.5f, 1.5f, 1);
        m_other = Add(AtomKind::Rectangle, "Other", 3, 1, 3.5f, 1.5f);
    }
    // The flag of the list and those of its objects are cleared by separate calls. Tests call this
    // after their setup, since adding and selecting may already have changed flags and logs.
    void Clean()
    {
        m_list.SetDirty(false);
        m_list.SetAtomsDirty(false);
        m_surface.m_log.clear();
        m_recProps.m_shows.clear();
    }
    // West, north, east and south of an object.
    static std::vector<float> Box(const classAtom* a) { return {a->MyWest(), a->MyNorth(), a->MyEast(), a->MySouth()}; }

    std::shared_ptr<classUndo> m_undo;
    classAtom* m_box = nullptr;
    classAtom* m_line = nullptr;
    classAtom* m_other = nullptr;
};

TEST_F(AtomColMoveTest, MoveAllSelectedIsOneUndoStepAndDoesNotRedraw)
{
    m_box->SelectMe(true, 1);
    m_line->SelectMe(true, 1);
    Clean();
    m_list.MoveAllSelected(0.25f, -0.25f);
    // The offsets are quarters, which a float holds exactly, so the positions can be compared
    // without a tolerance.
    EXPECT_EQ(Box(m_box), (std::vector<float>{1.25f, 0.75f, 2.25f, 1.75f}));
    EXPECT_EQ((std::vector<float>{m_line->GetX1(), m_line->GetY1(), m_line->GetX2(), m_line->GetY2()}),
              (std::vector<float>{0.75f, 0.25f, 1.75f, 0.75f}));
    EXPECT_EQ(Box(m_other), (std::vector<float>{3, 1, 3.5f, 1.5f}));
    EXPECT_TRUE(m_list.IsDirty());
    // Two objects moved, one step recorded: a single undo takes both back.
    EXPECT_EQ(m_undo->UndoCount(), 1);
    EXPECT_EQ(m_undo->NextUndoType(), 6);
    EXPECT_TRUE(m_surface.m_log.isEmpty()) << "the mouse handler redraws";

    // The step holds the objects as they were before the move.
    m_undo->UndoAction(true);
    int16_t nErr = 0;
    // The objects are looked up by name again, because after an undo the list need not hold the
    // ones m_box and m_line point to.
    EXPECT_EQ(Box(m_list.GetAtomRef(QStringLiteral("Box"), nErr, false)), (std::vector<float>{1, 1, 2, 2}));
    EXPECT_EQ(Box(m_list.GetAtomRef(QStringLiteral("Line"), nErr, false)), (std::vector<float>{0.5f, 0.5f, 1.5f, 1}));
}

TEST_F(AtomColMoveTest, MoveAllSelectedWithoutAStep)
{
    const struct {
        const char* what;
        bool bSelect, bPlivant;
        float dx, dy;
        bool bMoved;
    } cases[] = {
        {"no offset", true, false, 0, 0, false},
        {"nothing selected", false, false, 0.5f, 0, false},
        {"Plivant mode moves without a step", true, true, 0, 0.5f, true},
    };
    for (const auto& c : cases) {
        // The last row moves the box, so its position is put back before each row and not assumed.
        m_box->SetLeft(1);
        m_box->SetTop(1);
        m_list.UnSelectAll(false, 1);
        m_box->SelectMe(c.bSelect, 1);
        g_bPlivant = c.bPlivant;
        Clean();
        m_list.MoveAllSelected(c.dx, c.dy);
        // No step is recorded in any row. In the first two nothing moves; in Plivant mode the box
        // goes down by 0.5 and the list becomes dirty, still without a step.
        EXPECT_EQ(m_undo->UndoCount(), 0) << c.what;
        EXPECT_EQ(m_list.IsDirty(), c.bMoved) << c.what;
        EXPECT_EQ(m_box->GetTop() != 1 || m_box->GetLeft() != 1, c.bMoved) << c.what;
    }
}

TEST_F(AtomColMoveTest, ArrowKeys)
{
    // The current document's grid has 16 divisions: one step is 1/16 inch.
    const struct {
        const char* what;
        bool bSelect, bPlivant;
        // The keys are 37 left, 38 up, 39 right and 40 down. Shift is 1 and resizes instead of
        // moving; Ctrl is 2 and takes five grid steps at once, so up goes from 1 to 1 - 5/16 =
        // 0.6875.
        int16_t nKey, nShift;
        std::vector<float> box;   // west, north, east, south afterwards
        // The step is recorded for an arrow key before it matters whether something moves, so
        // "nothing selected" still gives one. Key 41 is turned away earlier and gives none.
        // Plivant mode records here, unlike in MoveAllSelected().
        int nSteps;
    } cases[] = {
        {"right", true, false, 39, 0, {1.0625f, 1, 2.0625f, 2}, 1},
        {"up with Ctrl", true, false, 38, 2, {1, 0.6875f, 2, 1.6875f}, 1},
        {"left with Shift narrows", true, false, 37, 1, {1, 1, 1.9375f, 2}, 1},
        {"down with Shift heightens", true, false, 40, 1, {1, 1, 2, 2.0625f}, 1},
        {"Plivant mode records too", true, true, 40, 0, {1, 1.0625f, 2, 2.0625f}, 1},
        {"not an arrow key", true, false, 41, 0, {1, 1, 2, 2}, 0},
        {"nothing selected", false, false, 39, 0, {1, 1, 2, 2}, 1},
    };
    for (const auto& c : cases) {
        // Brings position and size back, since some rows move the box and others resize it.
        m_box->ResizeMe(1, 1, 2, 2);
        m_list.UnSelectAll(false, 1);
        m_box->SelectMe(c.bSelect, 1);
        m_undo->UndoClear();
        g_bPlivant = c.bPlivant;
        Clean();
        m_list.Arrow_KeyDown(c.nKey, c.nShift);
        EXPECT_EQ(Box(m_box), c.box) << c.what;
        EXPECT_EQ(Box(m_other), (std::vector<float>{3, 1, 3.5f, 1.5f})) << c.what;
        EXPECT_EQ(m_undo->UndoCount(), c.nSteps) << c.what;
        // An empty undo stack gives type 0, and a step made by moving gives 6.
        EXPECT_EQ(m_undo->NextUndoType(), c.nSteps ? 6 : 0) << c.what;
        const bool bMoved = c.box != std::vector<float>{1, 1, 2, 2};
        EXPECT_EQ(m_list.IsDirty(), bMoved) << c.what;
        EXPECT_EQ(m_surface.m_log.count("Refresh"), bMoved ? 1 : 0) << c.what << ": redrawn after a change";
    }
}

}

namespace {
TEST_F(AtomColMoveTest, DeleteSelectedIsOneUndoStep)
{
    // A text bound to a deleted text goes back to a fixed value.
    classAtom* source = Add(AtomKind::Text, "Source", 0, 2, 1, 2.25f);
    classAtom* bound = Add(AtomKind::Text, "Bound", 0, 2.5f, 1, 2.75f);
    // The binding consists of the target's name and the source type. Both have to be undone when
    // the target goes, which the checks on Static and the empty name cover.
    bound->SetOOName(QStringLiteral("Source"));
    bound->SetSVType(AtomSource::BoundObject);
    m_box->SelectMe(true, 1);
    source->SelectMe(true, 1);
    Clean();
    m_list.DeleteSelected(true);
    int16_t nErr = 0;
    EXPECT_EQ(m_list.GetAtomRef(QStringLiteral("Box"), nErr, false), nullptr);
    EXPECT_EQ(m_list.GetAtomRef(QStringLiteral("Source"), nErr, false), nullptr);
    EXPECT_NE(m_list.GetAtomRef(QStringLiteral("Line"), nErr, false), nullptr);
    EXPECT_EQ(bound->GetSVType(), AtomSource::Static);
    EXPECT_TRUE(bound->GetOOName().isEmpty());
    EXPECT_TRUE(m_list.IsDirty());
    // Two objects were deleted and a text unbound, all within one step. Its type is 4, where a
    // move has 6.
    EXPECT_EQ(m_undo->UndoCount(), 1);
    EXPECT_EQ(m_undo->NextUndoType(), 4);
    EXPECT_FALSE(m_surface.m_log.isEmpty()) << "redrawn";

    // Undo brings both back.
    m_undo->UndoAction(true);
    EXPECT_NE(m_list.GetAtomRef(QStringLiteral("Box"), nErr, false), nullptr);
    EXPECT_NE(m_list.GetAtomRef(QStringLiteral("Source"), nErr, false), nullptr);
}

TEST_F(AtomColMoveTest, DeleteWithNothingToDelete)
{
    m_list.UnSelectAll(false, 1);
    Clean();
    const int before = m_list.Count();
    m_list.DeleteSelected(true);
    // No object has this number, so the call must pass as quietly as a deletion with nothing
    // selected: no step, no dirty flag, no redraw.
    m_list.DeleteByAtomID(-12345, true);
    EXPECT_EQ(m_list.Count(), before);
    EXPECT_FALSE(m_list.IsDirty());
    EXPECT_EQ(m_undo->UndoCount(), 0);
    EXPECT_TRUE(m_surface.m_log.isEmpty());
}

TEST_F(AtomColMoveTest, DeleteByAtomIDDeletesThatObjectAlone)
{
    m_box->SelectMe(true, 1);
    const int32_t id = m_other->AtomID();
    // Box is selected and Other is not. The number decides what goes, and the selection is not
    // touched.
    m_list.DeleteByAtomID(id, false);
    int16_t nErr = 0;
    EXPECT_EQ(m_list.GetAtomRef(QStringLiteral("Other"), nErr, false), nullptr);
    EXPECT_NE(m_list.GetAtomRef(QStringLiteral("Box"), nErr, false), nullptr);
    EXPECT_EQ(m_undo->UndoCount(), 1);
}

TEST_F(AtomColMoveTest, DeleteAllFollowsUpOnlyInFullModeWhenSomethingWentAway)
{
    const struct {
        // Full mode is what marks the list as changed and resets the cached count. A refresh takes
        // effect only together with it, and only when objects were removed.
        bool bRefresh, bDoAll, bFull;
        bool dirty, redrawn;
        int16_t cachedAfter;
    } rows[] = {
        {true, false, true, false, false, 1},   // emptied quietly: not changed, not redrawn
        {false, true, true, true, false, 0},
        {true, true, true, true, true, 0},
        {true, true, false, false, false, 0},   // nothing removed: no follow-up
    };
    for (const auto& r : rows) {
        m_list.DeleteAll(false, false);
        // Emptying quietly leaves the cached count as it was, so it is reset by hand; otherwise
        // one row's count would carry over into the next.
        m_list.ResetCachedSC();
        if (r.bFull) {
            Add(AtomKind::Rectangle, "Box", 1, 1, 2, 2)->SelectMe(true, 1);
            Add(AtomKind::Line, "Line", 0.5f, 0.5f, 1.5f, 1);
        }
        Clean();
        m_list.DeleteAll(r.bRefresh, r.bDoAll);
        const QString row = QStringLiteral("refresh %1 full mode %2 objects %3").arg(r.bRefresh).arg(r.bDoAll).arg(r.bFull);
        EXPECT_EQ(m_list.Count(), 0) << qPrintable(row);
        EXPECT_EQ(m_list.IsDirty(), r.dirty) << qPrintable(row);
        EXPECT_EQ(m_surface.m_log.contains(QStringLiteral("Border")), r.redrawn) << qPrintable(row);
        EXPECT_EQ(m_list.GetCachedSC(), r.cachedAfter) << qPrintable(row);
        // Emptying the whole list records no undo step, unlike deleting the selection.
        EXPECT_EQ(m_undo->UndoCount(), 0) << qPrintable(row);
    }
}

TEST_F(AtomColMoveTest, NewDataEmptiesRedrawsAndLeavesTheListUnchanged)
{
    m_box->SelectMe(true, 1);
    Clean();
    // Ends like DeleteAll(true, true), emptied, redrawn and with the cache at 0, except that the
    // list does not count as changed.
    m_list.NewData();
    EXPECT_EQ(m_list.Count(), 0);
    EXPECT_FALSE(m_list.IsDirty());
    EXPECT_EQ(m_list.GetCachedSC(), 0);
    EXPECT_TRUE(m_surface.m_log.contains(QStringLiteral("Border")));
}

TEST_F(AtomColMoveTest, DeleteAtomGoesByTheObjectNotItsNumber)
{
    // An object held after it left the list deletes nothing.
    std::shared_ptr<AtomRow> keep = m_list.Item(int(m_list.AtomList().indexOf(m_other)) + 1);
    AtomColDelete::DeleteAtom(m_list, m_other);
    int16_t nErr = 0;
    EXPECT_EQ(m_list.GetAtomRef(QStringLiteral("Other"), nErr, false), nullptr);
    const int before = m_list.Count();
    // The object still exists and has its old number but is no longer in the list. Neither it nor
    // a null pointer may remove anything.
    AtomColDelete::DeleteAtom(m_list, static_cast<classAtom*>(keep.get()));
    AtomColDelete::DeleteAtom(m_list, nullptr);
    EXPECT_EQ(m_list.Count(), before);
    EXPECT_NE(m_list.GetAtomRef(QStringLiteral("Box"), nErr, false), nullptr);
    // The one step belongs to the first deletion; the two calls that found nothing added none.
    EXPECT_EQ(m_undo->UndoCount(), 1);
}
}
