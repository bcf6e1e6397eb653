// Selecting a label object: the reports to its document, the size panel, the
// positions on the drawing surface and the selection marks drawn on an image.

#include "AtomInteractionFixture.h"

#include "core/AppState.h"
#include "core/CoreServices.h"
#include "core/OptionsModel.h"
#include "core/ProgramOptions.h"
#include "platform/DeviceContext.h"

namespace {

classAtom* selBox(FakeAtomDocument& doc, int16_t nType, float left, float top, float width, float height)
{
    classAtom* p = doc.Add(nType);
    p->SetLeft(left);
    p->SetTop(top);
    p->SetWidth(width);
    p->SetHeight(height);
    return p;
}

TEST_F(AtomInteractionTest, InteractiveSelectionReportsToTheDocumentOnceTheFlagIsSet)
{
    classAtom* r = selBox(m_doc, AtomKind::Rectangle, 1, 2, 3, 4);
    r->SetRotation(2);
    r->SelectMe(true, 1);
    ASSERT_EQ(m_doc.m_selections.size(), 1u);
    const auto& s = m_doc.m_selections[0];
    EXPECT_TRUE(s.bFlagWhenTold);
    EXPECT_TRUE(s.bNewSelectFlag);
    EXPECT_EQ(s.sAtom, r->GetName());
    EXPECT_EQ(s.nAtomID, r->GetAtomID());
    EXPECT_EQ(s.nAtomType, AtomKind::Rectangle);
    EXPECT_EQ(s.nSelRotation, 2);
    EXPECT_FLOAT_EQ(s.fWest, 1);
    EXPECT_FLOAT_EQ(s.fEast, 4);
    EXPECT_FLOAT_EQ(s.fNorth, 2);
    EXPECT_FLOAT_EQ(s.fSouth, 6);
    EXPECT_TRUE(r->IsSelected());

    r->SelectMe(false, 1);
    EXPECT_EQ(m_doc.m_selections.size(), 2u);
    EXPECT_FALSE(m_doc.m_selections.back().bFlagWhenTold);
    EXPECT_FALSE(m_doc.m_selections.back().bNewSelectFlag);
    EXPECT_FALSE(r->IsSelected());
}

TEST_F(AtomInteractionTest, ALineReportsItsEndsInStoredOrder)
{
    classAtom* line = m_doc.Add(AtomKind::Line, 3, 2, 1, 1);
    line->SelectMe(true, 1);
    ASSERT_EQ(m_doc.m_selections.size(), 1u);
    const auto& s = m_doc.m_selections[0];
    EXPECT_FLOAT_EQ(s.fWest, 3);
    EXPECT_FLOAT_EQ(s.fEast, 1);
    EXPECT_FLOAT_EQ(s.fNorth, 2);
    EXPECT_FLOAT_EQ(s.fSouth, 1);
}

TEST_F(AtomInteractionTest, OtherCallersOnlySetTheFlag)
{
    classAtom* r = selBox(m_doc, AtomKind::Rectangle, 1, 1, 2, 1);
    r->SelectMe(true, 2);
    EXPECT_TRUE(r->IsSelected());
    r->SelectMe(false, 0);
    EXPECT_FALSE(r->IsSelected());
    EXPECT_TRUE(m_doc.m_selections.empty());
    EXPECT_EQ(m_status.m_nWrites, 0);
    EXPECT_TRUE(m_props.m_hideBtns.empty());
}

TEST_F(AtomInteractionTest, SubstringMembersAndLinkedSubValuesStayUnselectedWithoutAReport)
{
    classAtom* kid = m_doc.Add(AtomKind::Text);
    kid->SetParent("Text1");
    kid->SetSubSMode(2, false);
    auto proton = std::make_unique<classAtom>();
    proton->Init_ProtonID(3, "DevEzor1");
    classAtom* sub = m_doc.Adopt(std::move(proton));
    for (classAtom* p : {kid, sub}) {
        p->SelectMe(true, 1);
        EXPECT_FALSE(p->IsSelected()) << p->GetName().toStdString();
    }
    EXPECT_TRUE(m_doc.m_selections.empty());
    EXPECT_EQ(m_status.m_nWrites, 0);
}

TEST_F(AtomInteractionTest, TheOnlySelectedObjectShowsItsSizeInTheDocumentsUnits)
{
    const struct {
        const char* what;
        int16_t nType;
        int16_t nUnits;
        const char* panel;
    } rows[] = {
        {"rectangle 2 by 1, millimetres", AtomKind::Rectangle, 6, "50.800 x  25.400"},
        {"rectangle 2 by 1, centimetres", AtomKind::Rectangle, 7, "5.080 x  2.540"},
        {"text 2 by 1, inches", AtomKind::Text, 5, "2.000 x  1.000"},
        {"line: the panel is emptied", AtomKind::Line, 6, ""},
    };
    for (const auto& r : rows) {
        m_units->SetUnits(r.nUnits);
        m_status.SetStatusText(3, "before");
        m_props.m_hideBtns.clear();
        classAtom* p = r.nType == AtomKind::Line ? m_doc.Add(AtomKind::Line, 1, 1, 3, 2)
                                                 : selBox(m_doc, r.nType, 1, 1, 2, 1);
        p->SelectMe(true, 1);
        EXPECT_EQ(SizePanel(), r.panel) << r.what;
        ASSERT_EQ(m_props.m_hideBtns.size(), 1u) << r.what;
        EXPECT_TRUE(m_props.m_hideBtns[0]) << "the buttons are hidden, the value boxes keep their width";
        p->SelectMe(false, 2);
    }
}

TEST_F(AtomInteractionTest, ASecondSelectedObjectLeavesThePanelAlone)
{
    classAtom* a = selBox(m_doc, AtomKind::Rectangle, 1, 1, 2, 1);
    classAtom* b = selBox(m_doc, AtomKind::Ellipse, 0, 0, 1, 1);
    a->SelectMe(true, 1);
    EXPECT_EQ(m_status.m_nWrites, 1);
    b->SelectMe(true, 1);
    b->SelectMe(false, 1);
    EXPECT_EQ(m_status.m_nWrites, 1) << "neither a second selection nor a deselection shows a size";
    EXPECT_EQ(SizePanel(), "2.000 x  1.000");
}

TEST_F(AtomInteractionTest, PlivantModeKeepsThePropertyButtons)
{
    g_bPlivant = true;
    selBox(m_doc, AtomKind::Rectangle, 1, 1, 2, 1)->SelectMe(true, 1);
    g_bPlivant = false;
    EXPECT_EQ(SizePanel(), "2.000 x  1.000");
    EXPECT_TRUE(m_props.m_hideBtns.empty());
}

TEST_F(AtomInteractionTest, SurfacePositionsAddTheLabelOrigin)
{
    m_palette->SetMargins(0.5f, 0.25f);
    const classAtom* p = selBox(m_doc, AtomKind::Rectangle, 1, 2, 3, 4);
    EXPECT_FLOAT_EQ(p->RelativeLeft(), 1.5f);
    EXPECT_FLOAT_EQ(p->RelativeTop(), 2.25f);
    EXPECT_FLOAT_EQ(p->RelativeRight(), 4.5f);
    EXPECT_FLOAT_EQ(p->RelativeBottom(), 6.25f);
    EXPECT_FLOAT_EQ(p->RelativeX2(), 3.5f);
    EXPECT_FLOAT_EQ(p->RelativeY2(), 4.25f);
    EXPECT_FLOAT_EQ(p->RelScrollLeft(0.75f, AtomTarget::Screen), 2.25f);
    EXPECT_FLOAT_EQ(p->RelScrollTop(0.75f, AtomTarget::Screen), 3.0f);
    EXPECT_FLOAT_EQ(p->RelScrollLeft(0.75f, AtomTarget::Printer), 1.5f);
    EXPECT_FLOAT_EQ(p->RelScrollTop(0.75f, AtomTarget::Preview), 2.25f);
}

// ---- selection marks on an image ----

class FixedOptions : public IOptionsHost {
public:
    OptionsValues values;
    OptionsValues ReadOptions() override { return values; }
    void WriteOptions(const OptionsValues& v) override { values = v; }
};

class AtomMarksTest : public AtomInteractionTest {
protected:
    void SetUp() override
    {
        AtomInteractionTest::SetUp();
        OptionsHost().Install(&m_options);
        m_image = QImage(480, 360, QImage::Format_RGB32);
        m_image.fill(Qt::white);
        m_dc = std::make_unique<DeviceContext>(&m_image, 96, 96);
        m_dc->SetScaleMode(Gdi::vbInches);
    }
    void TearDown() override
    {
        m_dc.reset();
        g_bShowNames = true;
        AtomInteractionTest::TearDown();
    }
    QRgb at(double x, double y) const { return m_image.pixel(int(x * 96), int(y * 96)) & 0xFFFFFF; }
    int count(QRgb rgb) const
    {
        int n = 0;
        for (int y = 0; y < m_image.height(); ++y)
            for (int x = 0; x < m_image.width(); ++x)
                n += (m_image.pixel(x, y) & 0xFFFFFF) == rgb;
        return n;
    }

    FixedOptions m_options;
    QImage m_image;
    std::unique_ptr<DeviceContext> m_dc;
};

constexpr QRgb kSelWhite = 0xFFFFFF, kSelBlack = 0x000000, kSelBlue = 0x0000FF;

TEST_F(AtomMarksTest, ABoxGetsEightHandlesAndNoOutline)
{
    g_bShowNames = false;
    classAtom* r = selBox(m_doc, AtomKind::Rectangle, 1, 1, 2, 1);
    r->SelectMe(true, 2);
    r->SeeIfIamSelected(*m_dc, false);
    const struct {
        double x, y;
    } handles[] = {{1, 1}, {3, 2}, {1, 2}, {3, 1}, {2, 1}, {2, 2}, {1, 1.5}, {3, 1.5}};
    for (const auto& h : handles) {
        // An inverted frame around a centre that keeps its pixels.
        EXPECT_EQ(at(h.x, h.y), kSelWhite) << h.x << "," << h.y;
        EXPECT_EQ(at(h.x + 2.0 / 96, h.y), kSelBlack) << h.x << "," << h.y;
        EXPECT_EQ(at(h.x, h.y - 2.0 / 96), kSelBlack) << h.x << "," << h.y;
        EXPECT_EQ(at(h.x + 4.0 / 96, h.y), kSelWhite) << "handles are 1/18 inch wide";
    }
    EXPECT_EQ(at(1.5, 1), kSelWhite) << "no outline between the handles";
    EXPECT_EQ(at(2.5, 2), kSelWhite);
    EXPECT_EQ(count(kSelBlue), 0) << "no caption without object names";
}

TEST_F(AtomMarksTest, ALineGetsHandlesAtItsEndsAndMiddle)
{
    g_bShowNames = false;
    m_palette->SetMargins(0.5f, 0);   // drawn where the label lies on the surface
    classAtom* line = m_doc.Add(AtomKind::Line, 1, 1, 3, 2);
    line->SelectMe(true, 2);
    line->SeeIfIamSelected(*m_dc, false);
    for (const auto& pt : {std::pair{1.5, 1.0}, std::pair{3.5, 2.0}, std::pair{2.5, 1.5}}) {
        EXPECT_EQ(at(pt.first, pt.second), kSelWhite);
        EXPECT_EQ(at(pt.first + 2.0 / 96, pt.second), kSelBlack) << pt.first << "," << pt.second;
    }
    EXPECT_EQ(at(1.0 + 2.0 / 96, 1.0), kSelWhite) << "the label origin moves the marks";
}

TEST_F(AtomMarksTest, MarksDrawnTwiceEraseThemselves)
{
    g_bShowNames = false;
    classAtom* e = selBox(m_doc, AtomKind::Ellipse, 0.5f, 0.5f, 1.5f, 1);
    e->SelectMe(true, 2);
    e->SeeIfIamSelected(*m_dc, true);
    EXPECT_GT(count(kSelBlack), 0);
    e->SeeIfIamSelected(*m_dc, true);
    EXPECT_EQ(count(kSelWhite), m_image.width() * m_image.height());
}

TEST_F(AtomMarksTest, AnUnselectedObjectDrawsNothing)
{
    g_bShowNames = true;
    classAtom* r = selBox(m_doc, AtomKind::Rectangle, 1, 1, 2, 1);
    r->SeeIfIamSelected(*m_dc, false);
    EXPECT_EQ(count(kSelWhite), m_image.width() * m_image.height());
}

TEST_F(AtomMarksTest, ObjectNamesAreWrittenAboveTheBoxInBlue)
{
    g_bShowNames = true;
    classAtom* r = selBox(m_doc, AtomKind::Rectangle, 1, 1, 2, 1);
    r->SelectMe(true, 2);
    r->SeeIfIamSelected(*m_dc, false);
    int blueAbove = 0, blueElsewhere = 0;
    for (int y = 0; y < m_image.height(); ++y)
        for (int x = 0; x < m_image.width(); ++x) {
            if ((m_image.pixel(x, y) & 0xFFFFFF) != kSelBlue)
                continue;
            const bool above = x >= 96 && x < 3 * 96 && y >= int(0.8 * 96) && y < 96;
            (above ? blueAbove : blueElsewhere)++;
        }
    EXPECT_GT(blueAbove, 10);
    EXPECT_EQ(blueElsewhere, 0);
}

}
