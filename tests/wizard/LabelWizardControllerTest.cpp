// The wizard controller's hand-over between the wizard and its tips window, and where the tips
// window goes.

#include "core/AppState.h"
#include "core/ini.h"
#include "platform/ScriptedDialogService.h"
#include "wizard/TipsPlacement.h"
#include "tests/wizard/ScriptedLabelWizardWindows.h"
#include "wizard/classLabelWizard_Window.h"

#include <gtest/gtest.h>

namespace {

struct Record {
    QStringList log;
    // What the next wizard does: hand over to the tips at this page, or (-1, -1) exit.
    int32_t nLaunchMajor = -1, nLaunchMinor = -1;
    classLabelWizard_Window* controller = nullptr;
};

class FakeWizard : public ILabelWizardDialog {
public:
    explicit FakeWizard(Record& r) : m_r(r) {}
    ~FakeWizard() override { m_r.log << QStringLiteral("wizard unloaded"); }
    void Friend_PreLoadInit(int16_t a, int16_t b) override { m_r.log << QStringLiteral("wizard at %1,%2").arg(a).arg(b); }
    void ShowModal() override
    {
        // The wizard's load makes the controller forget its page.
        m_r.controller->ForgetMiniWindowWasUp();
        m_launch = m_r.nLaunchMajor != -1;
    }
    bool ActionIsLaunchMiniWindow() const override { return m_launch; }
    int32_t ActionReturnFromMiniWindowMajorTab() const override { return m_launch ? m_r.nLaunchMajor : -1; }
    int32_t ActionReturnFromMiniWindowMinorTab() const override { return m_launch ? m_r.nLaunchMinor : -1; }

private:
    Record& m_r;
    bool m_launch = false;
};

class FakeTips : public ILabelWizardTips {
public:
    explicit FakeTips(Record& r) : m_r(r) {}
    ~FakeTips() override { m_r.log << QStringLiteral("tips unloaded"); }
    void PreloadSetTipsContext(int32_t a, int32_t b) override { m_r.log << QStringLiteral("tips for %1,%2").arg(a).arg(b); }
    void Show() override { m_r.log << QStringLiteral("tips shown"); }

private:
    Record& m_r;
};

struct Controller : ::testing::Test {
    ScriptedDialogService dlg;
    ScopedDialogService scope{&dlg};
    Record r;
    ScriptedLabelWizardWindows windows;
    std::unique_ptr<classLabelWizard_Window> c;
    void SetUp() override
    {
        windows.newWizard = [this] { return std::make_unique<FakeWizard>(r); };
        windows.newTips = [this] { return std::make_unique<FakeTips>(r); };
        windows.unSelectAll = [this] { r.log << QStringLiteral("unselect"); };
        c = std::make_unique<classLabelWizard_Window>();
        r.controller = c.get();
    }
    // Opens the wizard, which hands over to the tips at a page or (-1, -1) exits.
    void Run(int32_t nMajor, int32_t nMinor)
    {
        r.nLaunchMajor = nMajor;
        r.nLaunchMinor = nMinor;
        c->ShowWizardWindow();
    }
};

TEST_F(Controller, HandOverTable)
{
    // Exit: nothing remembered.
    Run(-1, -1);
    EXPECT_EQ(r.log, (QStringList{"wizard at -1,-1", "wizard unloaded"}));
    EXPECT_FALSE(c->TipsWindowShown());

    // A page asks for the tips: unloaded wizard, deselected objects, tips, the page remembered.
    r.log.clear();
    Run(5, 4);
    EXPECT_EQ(r.log, (QStringList{"wizard at -1,-1", "wizard unloaded", "unselect", "tips for 5,4", "tips shown"}));
    EXPECT_EQ(c->MajorStartupTab(), 5);
    EXPECT_EQ(c->MinorStartupTab(), 4);

    // Resume: the tips go and the wizard opens at that page, which its load forgets.
    r.log.clear();
    r.nLaunchMajor = -1;
    c->MiniWindowGoingAway(true);
    EXPECT_EQ(r.log, (QStringList{"tips unloaded", "wizard at 5,4", "wizard unloaded"}));
    EXPECT_EQ(c->MajorStartupTab(), -1);

    // A start by menu while the tips are up unloads them first.
    Run(5, 3);
    r.log.clear();
    Run(-1, -1);
    EXPECT_EQ(r.log.mid(0, 2), (QStringList{"tips unloaded", "wizard at 5,3"}));

    // A document switch unloads the tips and keeps the page; nothing happens without tips.
    Run(5, 4);
    r.log.clear();
    c->WizardShouldLoseItsMind();
    EXPECT_EQ(r.log, QStringList{"tips unloaded"});
    c->WizardShouldLoseItsMind();
    EXPECT_EQ(r.log, QStringList{"tips unloaded"});
    EXPECT_EQ(c->MajorStartupTab(), 5);
    r.log.clear();
    Run(-1, -1);
    EXPECT_EQ(r.log.first(), QStringLiteral("wizard at 5,4"));

    // The data-source wizard's first activation forgets the page.
    Run(5, 3);
    c->ForgetMiniWindowWasUp();
    c->WizardShouldLoseItsMind();
    r.log.clear();
    Run(-1, -1);
    EXPECT_EQ(r.log.first(), QStringLiteral("wizard at -1,-1"));
}

TEST_F(Controller, EditingModeShowsOnlyTheNotice)
{
    g_bEditMode = true;
    Run(5, 4);
    EXPECT_TRUE(r.log.isEmpty());
    ASSERT_EQ(dlg.Questions().size(), 1);
    EXPECT_EQ(dlg.LastQuestion().text, QStringLiteral("This feature is not available for the editing mode!"));
}

TEST_F(Controller, PositionsLastOneRun)
{
    for (const char* section : {"frmLabelWizard", "frmLabelWizerdMini"})
        for (const char* key : {"Left", "Top"})
            ini::WriteIniValue(QLatin1String(section), QLatin1String(key), QStringLiteral("1234"));
    ini::WriteIniValue(QStringLiteral("frmLabelWizerdMini"), QStringLiteral("m_bMax"), QStringLiteral("False"));
    classLabelWizard_Window next;
    for (const char* section : {"frmLabelWizard", "frmLabelWizerdMini"})
        for (const char* key : {"Left", "Top"})
            EXPECT_EQ(ini::ReadIniValue(QLatin1String(section), QLatin1String(key), QString()),
                      QStringLiteral("-1"));
    EXPECT_EQ(ini::ReadIniValue(QStringLiteral("frmLabelWizerdMini"), QStringLiteral("m_bMax"), QString()),
              QStringLiteral("False"))
        << "the folded state stays";
    EXPECT_EQ(next.MajorStartupTab(), -1);
}

TEST(TipsPlacement, BesideTheLabelOrCentred)
{
    TipsPlacement::Geometry g;
    g.mainOuter = QRect(1500, 1200, 12000, 9000);
    g.mainClient = QRect(0, 0, 11880, 8100);
    g.childOuter = QRect(300, 450, 8000, 6000);
    g.childClient = QRect(0, 0, 7880, 5700);
    g.fLabelWidthInches = 2.5f;
    g.nTipsWidth = 5535;
    g.nTipsHeight = 2370;
    g.nScreenWidth = 28800;
    g.nScreenHeight = 16200;
    // left = 120 + 1500 + 300 + 120 + 3600; top = 900 + 1200 + 450 + 300.
    EXPECT_EQ(TipsPlacement::PositionBesideLabel(g), QPoint(5640, 2850));

    TipsPlacement::Geometry wide = g;
    wide.fLabelWidthInches = 17;
    EXPECT_FALSE(TipsPlacement::PositionBesideLabel(wide).has_value()) << "off the screen's right edge";
    TipsPlacement::Geometry low = g;
    low.mainOuter.moveTop(13900);
    EXPECT_FALSE(TipsPlacement::PositionBesideLabel(low).has_value());
    TipsPlacement::Geometry left = g;
    left.mainOuter.moveLeft(-6000);
    EXPECT_FALSE(TipsPlacement::PositionBesideLabel(left).has_value());
    EXPECT_EQ(TipsPlacement::Centred(5535, 2370, 28800, 16200), QPoint(11632, 6915));
    EXPECT_EQ(TipsPlacement::FoldedHeight(2370, 1500, 60), 930);
}

}
