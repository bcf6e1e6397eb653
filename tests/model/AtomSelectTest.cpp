// Selecting a label object: the reports to its document, the size panel, the
// positions on the drawing surface and the selection marks drawn on an image.

#include "AtomInteractionFixture.h"

#include "core/AppState.h"
#include "core/CoreServices.h"
#include "core/drawing.h"
#include "core/OptionsModel.h"
#include "core/ProgramOptions.h"
#include "platform/DeviceContext.h"
#include "tests/common/ImageInk.h"

namespace {

// Selects classAtom objects held by a fake document and checks what follows: the reports, the size
// panel, the surface positions and the pixels drawn. selBox adds an object, sets its box in inches
// and returns a pointer while the document keeps the object. The second argument of SelectMe names
// the caller: 1 is the interactive path with reports and panel, while 2 and 0 just set or clear
// the flag. The drawing tests select with 2, then call SeeIfIamSelected on an image at 96 pixels
// per inch and read its pixels back.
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
    // This reference is read only before the next SelectMe call, which adds an entry to the same
    // container and could move its elements.
    const auto& s = m_doc.m_selections[0];
    // Records the object's own flag at the moment of the report, so the flag must change before
    // the document is told, for selecting and deselecting alike.
    EXPECT_TRUE(s.bFlagWhenTold);
    EXPECT_TRUE(s.bNewSelectFlag);
    EXPECT_EQ(s.sAtom, r->GetName());
    EXPECT_EQ(s.nAtomID, r->GetAtomID());
    EXPECT_EQ(s.nAtomType, AtomKind::Rectangle);
    EXPECT_EQ(s.nSelRotation, 2);
    EXPECT_FLOAT_EQ(s.fWest, 1);
    // East and south are sums for a box: 1 + 3 = 4 and 2 + 4 = 6.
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
    // The line runs from (3,2) to (1,1), so west is 3 and east is 1. A reader of the report can't
    // assume that west is less than east for a line.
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
    // Caller 2 here and caller 0 below must both skip the report, the panel and the property
    // buttons.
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
    // The parent name and this mode make the text a substring member, which refuses selection even
    // from the interactive caller.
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
    // Sizes are stored in inches and converted for display with three decimals: 2 by 1 gives 2 *
    // 25.4 = 50.800 and 25.400 millimetres, or 5.080 and 2.540 centimetres. The two spaces after
    // the x are part of the expected text.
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
        // Old text is put in first, so that the line row proves the panel is emptied and not just
        // left unwritten.
        m_status.SetStatusText(3, "before");
        m_props.m_hideBtns.clear();
        classAtom* p = r.nType == AtomKind::Line ? m_doc.Add(AtomKind::Line, 1, 1, 3, 2)
                                                 : selBox(m_doc, r.nType, 1, 1, 2, 1);
        p->SelectMe(true, 1);
        EXPECT_EQ(SizePanel(), r.panel) << r.what;
        ASSERT_EQ(m_props.m_hideBtns.size(), 1u) << r.what;
        EXPECT_TRUE(m_props.m_hideBtns[0]) << "the buttons are hidden, the value boxes keep their width";
        // The objects of earlier rows stay in the document. Without this deselection the next
        // row's object would be the second one selected and would leave the panel alone.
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
    // Now the first box is again the only one selected, yet its size is not written a second time.
    b->SelectMe(false, 1);
    EXPECT_EQ(m_status.m_nWrites, 1) << "neither a second selection nor a deselection shows a size";
    EXPECT_EQ(SizePanel(), "2.000 x  1.000");
}

TEST_F(AtomInteractionTest, PlivantModeKeepsThePropertyButtons)
{
    g_bPlivant = true;
    selBox(m_doc, AtomKind::Rectangle, 1, 1, 2, 1)->SelectMe(true, 1);
    EXPECT_EQ(SizePanel(), "2.000 x  1.000");
    EXPECT_TRUE(m_props.m_hideBtns.empty());
}

TEST_F(AtomInteractionTest, SurfacePositionsAddTheLabelOrigin)
{
    // The two margins differ so that a mix-up of the axes would show.
    m_palette->SetMargins(0.5f, 0.25f);
    const classAtom* p = selBox(m_doc, AtomKind::Rectangle, 1, 2, 3, 4);
    EXPECT_FLOAT_EQ(p->RelativeLeft(), 1.5f);
    EXPECT_FLOAT_EQ(p->RelativeTop(), 2.25f);
    EXPECT_FLOAT_EQ(p->RelativeRight(), 4.5f);
    EXPECT_FLOAT_EQ(p->RelativeBottom(), 6.25f);
    // For a box, X2 and Y2 give the width and height plus the origin, 3 + 0.5 and 4 + 0.25, and
    // not the right and bottom edges.
    EXPECT_FLOAT_EQ(p->RelativeX2(), 3.5f);
    EXPECT_FLOAT_EQ(p->RelativeY2(), 4.25f);
    // Scrolling counts for the screen alone: 1 + 0.5 + 0.75 = 2.25. The printer and preview
    // targets ignore the 0.75.
    EXPECT_FLOAT_EQ(p->RelScrollLeft(0.75f, AtomTarget::Screen), 2.25f);
    EXPECT_FLOAT_EQ(p->RelScrollTop(0.75f, AtomTarget::Screen), 3.0f);
    EXPECT_FLOAT_EQ(p->RelScrollLeft(0.75f, AtomTarget::Printer), 1.5f);
    EXPECT_FLOAT_EQ(p->RelScrollTop(0.75f, AtomTarget::Preview), 2.25f);
}

// ---- selection marks on an image ----

class FixedOptions : public IOptionsHost {
public:
    OptionsValues values;
    // Hands out a copy of values, so drawing depends on what the test holds and not on stored
    // settings.
    OptionsValues ReadOptions() override { return values; }
    void WriteOptions(const OptionsValues& v) override { values = v; }
};

// Adds a white image and a drawing context in inches to the interaction fixture. The 480 by 360
// pixels make a surface of 5 by 3.75 inches at 96 pixels per inch.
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
        // The context was given a pointer to m_image, so it is released while the image still
        // exists.
        m_dc.reset();
        AtomInteractionTest::TearDown();
    }
    // Takes inches and truncates to a pixel, so (1.5, 1.0) reads pixel (144, 96). The mask drops
    // the alpha byte, which would otherwise spoil the comparison with the colours below.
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

// The eight handles stand round the box, a gap of clear pixels from it that is the same at every
// zoom; the handle itself grows with the zoom.
TEST_F(AtomMarksTest, ABoxGetsEightHandlesClearOfItAndNoOutline)
{
    g_bShowNames = false;
    classAtom* r = selBox(m_doc, AtomKind::Rectangle, 1, 1, 2, 1);
    r->SelectMe(true, 2);
    const auto black = [](QRgb p) { return (p & 0xFFFFFF) == kSelBlack; };
    for (const double zoom : {1.0, 1.5, 0.5, 1.25}) {
        m_image.fill(Qt::white);
        m_dc->SetScaleZoom(zoom);
        r->SeeIfIamSelected(*m_dc, false);
        const double ppi = 96 * zoom;
        // The box's pixels: left, top, and one past its right and bottom.
        const int L = int(std::lround(1 * ppi)), T = int(std::lround(1 * ppi));
        // At zoom 1.5 an inch is 144 pixels, so the box spans 144 to 432 across and 144 to 288
        // down.
        const int R = int(std::lround(3 * ppi)), B = int(std::lround(2 * ppi));
        // The searched area is the box plus a ring one pixel wide, since a QRect made from two
        // points includes both corners.
        EXPECT_TRUE(InkBox(m_image, black, QRect(QPoint(L - 1, T - 1), QPoint(R, B))).isNull())
            << "handles touch the box at zoom " << zoom;
        const int side = int(std::lround(2 * drawing::kHandleHalf * ppi));
        // Depth of the search window outside the box: handle, gap and three spare pixels for the
        // outline and rounding.
        const int reach = side + drawing::kHandleGapPx + 3;
        // Columns: -1 west, 0 middle, 1 east; rows likewise.
        for (const int cx : {-1, 0, 1})
            for (const int cy : {-1, 0, 1}) {
                if (cx == 0 && cy == 0)
                    continue;
                const int ax = cx < 0 ? L - reach : cx > 0 ? R : (L + R) / 2 - side;
                const int ay = cy < 0 ? T - reach : cy > 0 ? B : (T + B) / 2 - side;
                const QRect h = InkBox(m_image, black, QRect(ax, ay, cx ? reach : 2 * side, cy ? reach : 2 * side));
                const std::string what = "handle " + std::to_string(cx) + "," + std::to_string(cy) + " at zoom "
                    + std::to_string(zoom);
                ASSERT_FALSE(h.isNull()) << what;
                // The square and its outline pixel.
                EXPECT_NEAR(h.width(), side + 1, 1) << what;
                EXPECT_NEAR(h.height(), side + 1, 1) << what;
                // right() is the last inked column, hence the + 1 before counting clear pixels.
                // The gap must match exactly, while sizes and centres may be one pixel off through
                // rounding.
                if (cx)
                    EXPECT_EQ(cx < 0 ? L - (h.right() + 1) : h.left() - R, drawing::kHandleGapPx) << what;
                else
                    EXPECT_NEAR(h.center().x(), (L + R) / 2.0, 1) << what;
                if (cy)
                    EXPECT_EQ(cy < 0 ? T - (h.bottom() + 1) : h.top() - B, drawing::kHandleGapPx) << what;
                else
                    EXPECT_NEAR(h.center().y(), (T + B) / 2.0, 1) << what;
                // An inverted frame round a centre that keeps its pixels.
                EXPECT_FALSE(black(m_image.pixel(h.center()))) << what;
            }
        // This row passes through the middle of the top handles. A quarter of the way along the
        // box, at x = 144 for zoom 1, lies between the corner handle and the middle one.
        const int handleRow = T - drawing::kHandleGapPx - 1 - side / 2;
        EXPECT_FALSE(black(m_image.pixel((3 * L + R) / 4, handleRow))) << "no outline between the handles";
        EXPECT_FALSE(black(m_image.pixel(L - drawing::kHandleGapPx - 1 - side / 2, (3 * T + B) / 4)));
    }
    EXPECT_EQ(count(kSelBlue), 0) << "no caption without object names";
}

// A box at the surface's left and top edges: its handles there stay whole in sight, within the
// box when they must.
TEST_F(AtomMarksTest, HandlesAtTheSurfacesEdgeStayInSight)
{
    g_bShowNames = false;
    const auto black = [](QRgb p) { return (p & 0xFFFFFF) == kSelBlack; };
    const int side = int(std::lround(2 * drawing::kHandleHalf * 96));
    for (const float at : {0.0f, 0.02f, 0.05f}) {
        m_image.fill(Qt::white);
        // Drops the box of the previous pass, so its handles can't appear in this one.
        m_doc.m_atoms.clear();
        classAtom* r = selBox(m_doc, AtomKind::Rectangle, at, at, 1, 1);
        r->SelectMe(true, 2);
        r->SeeIfIamSelected(*m_dc, false);
        const QRect corner = InkBox(m_image, black, QRect(0, 0, 12, 12));
        ASSERT_FALSE(corner.isNull()) << at;
        // Even at 0.05 inch, about 5 pixels in, the handle is expected right against the corner.
        // The size checks below prove it was moved and not cut off.
        EXPECT_EQ(corner.topLeft(), QPoint(0, 0)) << at;
        EXPECT_NEAR(corner.width(), side + 1, 1) << at;
        EXPECT_NEAR(corner.height(), side + 1, 1) << at;
    }
}

TEST_F(AtomMarksTest, ALineGetsHandlesAtItsEndsAndMiddle)
{
    g_bShowNames = false;
    m_palette->SetMargins(0.5f, 0);   // drawn where the label lies on the surface
    classAtom* line = m_doc.Add(AtomKind::Line, 1, 1, 3, 2);
    line->SelectMe(true, 2);
    line->SeeIfIamSelected(*m_dc, false);
    // Ends (1,1) and (3,2) move by 0.5 to (1.5,1) and (3.5,2), with the middle at (2.5,1.5). Each
    // centre stays white and the frame shows two pixels to its right.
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
    // The second pass must invert exactly the same pixels as the first, or some stay black.
    EXPECT_EQ(count(kSelWhite), m_image.width() * m_image.height());
}

TEST_F(AtomMarksTest, AnUnselectedObjectDrawsNothing)
{
    // Names are switched on so that a caption would also betray drawing for an unselected object.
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
            // The caption goes above the top-left handle's centre.
            const double r = drawing::kHandleHalf + (drawing::kHandleGapPx + 1) / 96.0;
            // Here r is a distance in inches from the box edge to the handle's centre. The caption
            // must lie in the 0.2 inch above that centre and end before the box's right edge.
            const bool above = x >= int((1 - r) * 96) && x < 3 * 96 && y >= int((0.8 - r) * 96) && y < int((1 - r) * 96);
            (above ? blueAbove : blueElsewhere)++;
        }
    EXPECT_GT(blueAbove, 10);
    EXPECT_EQ(blueElsewhere, 0);
}

}
