#include "app/frmChild.h"
#include "app/frmMain.h"
#include "core/AppState.h"
#include "core/ProgramObjects.h"
#include "core/classUnits.h"
#include "design/classGrid.h"
#include "design/classZoom.h"
#include "platform/ScriptedDialogService.h"

#include <QCoreApplication>
#include <QMdiArea>
#include <QPainter>
#include <gtest/gtest.h>

namespace {
// The stand-alone set of the classes that exist, made as start-up makes it.
class DocumentWindows : public ::testing::Test {
protected:
    void SetUp() override
    {
        ProgramObjects::ClearFactories();
        ProgramObjects::RegisterFactory("g_UnitsStag", [] { return std::make_shared<classUnits>(); });
        ProgramObjects::RegisterFactory("g_GridStag", [] { return std::make_shared<classGrid>(); });
        ProgramObjects::RegisterFactory("g_ZoomStag", [] { return std::make_shared<classZoom>(); });
        ProgramObjects::RegisterFactory("g_WorkPaletteStag", [] { return std::make_shared<classWorkingPalette>(); });
        ProgramObjects::CreateAll();
        CurrentDocument::PointAtStandAlone();
        g_nLastChildID = 1;
    }
    void TearDown() override
    {
        frmChild::SetObjectPainter({});
        frmChild::SetFileSaver({});
        CurrentDocument::PointAt(DocumentObjects());
        ProgramObjects::ReleaseAll();
        ProgramObjects::ClearFactories();
    }
    static void settle()
    {
        for (int i = 0; i < 5; ++i)
            QCoreApplication::processEvents();
    }
    static bool pointsAt(const frmChild* c)
    {
        for (const QString& r : DocumentObjects::Names())
            if (CurrentDocument::Ref(r) != (c ? c->LocalObjects().Get(r) : ProgramObjects::Get(DocumentObjects::StandAloneGlobal(r))))
                return false;
        return true;
    }
};

TEST_F(DocumentWindows, ActivationRepointsTheThirteenReferencesAndCloseGivesThemBack)
{
    frmMain w;
    w.show();
    frmChild* a = w.NewChildFrm(0, "/tmp/a.lab", false);
    ASSERT_TRUE(a);
    EXPECT_EQ(a->GetInternalID(), 2);
    settle();
    EXPECT_EQ(CurrentDocument::ID(), 2);
    EXPECT_TRUE(pointsAt(a));
    EXPECT_NE(CurrentDocument::Ref("g_Zoom"), ProgramObjects::Get("g_ZoomStag"));

    frmChild* b = w.NewChildFrm(0, "/tmp/b.lab", false);
    settle();
    EXPECT_EQ(b->GetInternalID(), 3);
    EXPECT_EQ(CurrentDocument::ID(), 3);
    EXPECT_TRUE(pointsAt(b));
    EXPECT_EQ(w.ActiveDocumentID(), 3);

    w.MdiArea()->setActiveSubWindow(a);
    settle();
    EXPECT_EQ(CurrentDocument::ID(), 2);
    EXPECT_TRUE(pointsAt(a));

    EXPECT_TRUE(a->close());
    settle();
    EXPECT_EQ(CurrentDocument::ID(), 3);   // the remaining window became current
    EXPECT_TRUE(pointsAt(b));
    EXPECT_TRUE(b->close());
    settle();
    EXPECT_EQ(CurrentDocument::ID(), 0);
    EXPECT_TRUE(pointsAt(nullptr));
}

TEST_F(DocumentWindows, AMinimisedWindowShowsOnlyTheFileName)
{
    frmMain w;
    w.show();
    frmChild* c = w.NewChildFrm(0, "/tmp/labels/Ship.lab", false);
    ASSERT_TRUE(c);
    EXPECT_EQ(c->windowTitle(), QStringLiteral("/tmp/labels/Ship.lab"));
    c->showMinimized();
    EXPECT_EQ(c->windowTitle(), QStringLiteral("Ship.lab"));
    c->showNormal();
    EXPECT_EQ(c->windowTitle(), QStringLiteral("/tmp/labels/Ship.lab"));
    c->showMaximized();
    EXPECT_EQ(c->windowTitle(), QStringLiteral("/tmp/labels/Ship.lab"));
}

TEST_F(DocumentWindows, CloseGoesAheadOnlyWhenTheAskedSaveSucceeded)
{
    struct Case {
        int answer;
        int saverResult;   // -1 no saver registered
        bool closes;
    };
    const Case cases[] = {
        {Vb::vbCancel, 1, false}, {Vb::vbNo, 1, true}, {Vb::vbYes, 1, true}, {Vb::vbYes, 0, false}, {Vb::vbYes, -1, false},
    };
    for (const Case& k : cases) {
        ScriptedDialogService dlg;
        ScopedDialogService scoped(&dlg);
        if (k.saverResult >= 0)
            frmChild::SetFileSaver([&k](frmChild&, bool) { return k.saverResult == 1; });
        else
            frmChild::SetFileSaver({});
        frmMain w;
        w.show();
        frmChild* c = w.NewChildFrm(0, "/tmp/c.lab", false);
        static_cast<classGrid*>(c->LocalObjects().Get("g_Grid").get())->SetShow(true);
        EXPECT_TRUE(c->AmIDirty());
        dlg.PushResult(k.answer);
        EXPECT_EQ(c->close(), k.closes) << k.answer << " " << k.saverResult;
        EXPECT_TRUE(dlg.Questions().first().text.startsWith(
            QStringLiteral("The label file needs to be saved. (/tmp/c.lab)\r\n\r\nDo you want to save this label file?")));
        if (!k.closes)
            c->SetIgnoreDirty(true);
        settle();
    }
}

TEST_F(DocumentWindows, ObjectsAppearAtTheirPlacesAtTwoZoomSteps)
{
    // A painter standing in for the object list: a 0.5 x 0.25 inch box at (1, 0.5) inches.
    frmChild::SetObjectPainter([](frmChild&, QPainter& p) { p.fillRect(QRectF(1.0, 0.5, 0.5, 0.25), Qt::black); });
    frmMain w;
    w.resize(900, 700);
    w.show();
    frmChild* c = w.NewChildFrm(0, "/tmp/z.lab", false);
    settle();
    auto* zoom = static_cast<classZoom*>(c->LocalObjects().Get("g_Zoom").get());
    for (int16_t pct : {int16_t(100), int16_t(200)}) {
        zoom->SetZoomPct(pct);
        c->fnbDoEverything();
        const QImage img = c->RenderSurface();
        const double pxPerInch = 96.0 * pct / 100.0;
        const double origin = 0.3 * 96.0;   // the rulers are 0.3 inch on screen at every zoom
        auto at = [&](double xin, double yin) {
            return QColor(img.pixel(int(origin + xin * pxPerInch), int(origin + yin * pxPerInch)));
        };
        EXPECT_EQ(at(1.25, 0.625), QColor(Qt::black)) << pct;   // inside the box
        EXPECT_EQ(at(0.9, 0.625), QColor(Qt::white)) << pct;    // left of it, on the label
        EXPECT_EQ(at(1.25, 0.45), QColor(Qt::white)) << pct;    // above it
        EXPECT_EQ(at(1.6, 0.625), QColor(Qt::white)) << pct;    // right of it
        EXPECT_EQ(QColor(img.pixel(5, 5)), QColor(255, 255, 128)) << pct;   // the ruler corner
    }
}
}

#include "app/modMayBSave.h"

namespace {
TEST(SaveChangesList, ClosingWaitsForEveryAskedSave)
{
    struct Case {
        int16_t mode;
        bool anyChanged;
        bool choose;   // the chooser's answer (False: Cancel)
        QList<bool> saveOk;
        bool result;
        QStringList acted;   // "name save close"
    };
    const Case cases[] = {
        {1, false, true, {true, true}, true, {"a 0 1", "b 0 1"}},
        {1, true, false, {true, true}, false, {}},
        {1, true, true, {true, true}, true, {"a 1 0", "a 0 1", "b 0 1"}},
        {1, true, true, {false, true}, false, {"a 1 0"}},   // a failed save closes nothing
        {2, true, true, {true, true}, true, {"a 1 0", "b 1 0"}},
    };
    for (const Case& k : cases) {
        int asked = 0;
        modMayBSave::SetChooser([&](QList<classMayBSave>& l, bool) {
            ++asked;
            for (auto& e : l)
                e.bNeedToSave = e.Name == QLatin1String("a");
            return k.choose;
        });
        QList<classMayBSave> list = {{"a", k.anyChanged}, {"b", false}};
        QStringList acted;
        const bool r = modMayBSave::ProcessSaveList(list, k.mode, k.anyChanged, false,
                                                    [&](const QString& n, bool save, bool close) {
                                                        acted << QStringLiteral("%1 %2 %3").arg(n).arg(int(save)).arg(int(close));
                                                        return !save || k.saveOk[n == QLatin1String("a") ? 0 : 1];
                                                    });
        EXPECT_EQ(r, k.result);
        EXPECT_EQ(acted, k.acted);
        EXPECT_EQ(asked, (k.mode != 2 && k.anyChanged) ? 1 : 0);
    }
    modMayBSave::SetChooser({});
}
}
