// The designer: the surface's saved pen, fill and font settings, the pointer, and the notices
// that the layout or the units changed.

#include "DesignSurfaceFixture.h"
#include "ScriptedDesignWindows.h"
#include "model/ModelServices.h"

namespace {

// Tests a designer of its own, separate from m_designer in the current document. Both work on the
// same surface and window through the global slots. Relayouts and bounds checks are caught by
// hooks that record their arguments.
struct DesignerTest : DesignTest {
    classDesigner designer;
    std::vector<std::pair<bool, int16_t>> relayouts;
    int boundsChecks = 0;
    // Starts as true so that a false seen later can only have come from the hook.
    bool lastBoundsWarn = true;
    ScriptedDesignWindows windows;
    void SetUp() override
    {
        // The base goes first: it sets g_bMainLoaded and installs the surface that the tests
        // depend on.
        DesignTest::SetUp();
        windows.relayout = [this](bool bAll, int16_t nID) { relayouts.push_back({bAll, nID}); };
        ModelServices::Gates().outtaBoundsWarning = [this](bool bWarn) {
            ++boundsChecks;
            lastBoundsWarn = bWarn;
            return true;
        };
    }
};

// Stands for what drawing leaves behind on the surface, so a reset has many different values to
// put back.
SurfaceSettings Drawn()
{
    SurfaceSettings s;
    s.nDrawMode = 6;
    s.nDrawStyle = 2;
    s.nDrawWidth = 3;
    s.lFillColor = 0x00FF00;
    s.nFillStyle = 0;
    s.lForeColor = 0x0000FF;
    s.sFontName = QStringLiteral("Courier New");
    s.fFontSize = 14.5f;
    return s;
}

TEST_F(DesignerTest, SavedSettingsComeBackWithTheFontSizeInWholePoints)
{
    // Halves go to the even number: 8.5 becomes 8 but 9.5 becomes 10. Rounding halves up would
    // fail on the 8.5 row.
    const struct {
        float size, kept;
    } rows[] = {{8.25f, 8}, {8.5f, 8}, {9.5f, 10}, {9.75f, 10}, {12, 12}};
    for (const auto& r : rows) {
        SurfaceSettings s;
        s.sFontName = QStringLiteral("Arial");
        s.nDrawWidth = 2;
        s.fFontSize = r.size;
        m_surface.m_settings = s;
        designer.SaveDrawingSurfaceStuff();
        // Overwrites the surface between saving and resetting; otherwise the comparison would pass
        // even if the reset did nothing.
        m_surface.m_settings = Drawn();
        designer.ResetDrawingSurface();
        SurfaceSettings expected = s;
        expected.fFontSize = r.kept;
        EXPECT_EQ(m_surface.m_settings, expected) << r.size;
    }
}

TEST_F(DesignerTest, ResetBeforeAnySaveChangesNothing)
{
    m_surface.m_settings = Drawn();
    designer.ResetDrawingSurface();
    // The call count matters besides the values: writing back equal settings would also leave the
    // surface looking unchanged.
    EXPECT_EQ(m_surface.m_nSetSettings, 0);
    EXPECT_EQ(m_surface.m_settings, Drawn());
}

TEST_F(DesignerTest, NothingTouchesTheSurfaceBeforeTheMainWindowIsLoaded)
{
    g_bMainLoaded = false;
    m_surface.m_settings = Drawn();
    designer.SaveDrawingSurfaceStuff();
    EXPECT_FALSE(designer.Saved());
    designer.SetMousePtr(2);
    EXPECT_EQ(m_surface.m_nPointer, 0);
    designer.LayoutChanged(true, 0);
    EXPECT_TRUE(relayouts.empty());
    // The bounds check runs loaded or not, without a warning.
    EXPECT_EQ(boundsChecks, 1);
    EXPECT_FALSE(lastBoundsWarn);
    // Once saved, a later reset while not loaded (a closing program) does nothing either.
    g_bMainLoaded = true;
    designer.SaveDrawingSurfaceStuff();
    m_surface.m_settings = SurfaceSettings();
    g_bMainLoaded = false;
    designer.ResetDrawingSurface();
    EXPECT_EQ(m_surface.m_settings, SurfaceSettings());
}

TEST_F(DesignerTest, LayoutChangedLaysOutTheAskedWindowsThenChecksBounds)
{
    designer.LayoutChanged(false, 7);
    designer.LayoutChanged(true, 0);
    // ASSERT, because the next lines index the vector.
    ASSERT_EQ(relayouts.size(), 2u);
    EXPECT_FALSE(relayouts[0].first);
    EXPECT_EQ(relayouts[0].second, 7);
    EXPECT_TRUE(relayouts[1].first);
    EXPECT_EQ(boundsChecks, 2);
}

TEST_F(DesignerTest, PointerAndUnitsGoToTheActiveWindow)
{
    designer.SetMousePtr(2);
    EXPECT_EQ(m_surface.m_nPointer, 2);
    // Without an active document window there is nothing to set.
    m_window.m_surface = nullptr;
    // Both calls must cope with a null surface, and saving then must not mark the designer as
    // having saved settings.
    designer.SetMousePtr(5);
    designer.SaveDrawingSurfaceStuff();
    EXPECT_FALSE(designer.Saved());
    m_window.m_surface = &m_surface;

    designer.UnitsChanged();   // no rulers: the active document is refreshed
    EXPECT_EQ(m_window.m_nRefreshes, 1);
    int rulers = 0;
    // With a ruler handler present the units change goes there instead: the refresh count is still
    // 1 at the end.
    windows.rulers = [&] { ++rulers; };
    designer.UnitsChanged();
    EXPECT_EQ(rulers, 1);
    g_bMainLoaded = false;
    designer.UnitsChanged();
    EXPECT_EQ(rulers, 1);
    EXPECT_EQ(m_window.m_nRefreshes, 1);
}

TEST_F(DesignerTest, EachDocumentGetsItsOwnDesignerAndMouseHandler)
{
    const DocumentObjects a = DocumentObjects::NewForDocument(11);
    const DocumentObjects b = DocumentObjects::NewForDocument(12);
    // Plain pointers are enough here, since a and b own the handlers until the test ends.
    auto* ma = a.g_Mickey.get();
    auto* mb = b.g_Mickey.get();
    ASSERT_TRUE(ma && mb);
    EXPECT_NE(ma, mb);
    EXPECT_EQ(ma->InternalID(), 11);
    EXPECT_EQ(mb->InternalID(), 12);
    EXPECT_TRUE(ma->IsEnabled());
    EXPECT_TRUE(a.g_Designer);
    EXPECT_NE(a.g_Designer, b.g_Designer);
    EXPECT_EQ(a.g_Designer.get()->GetZoom(), 100);
}

}
