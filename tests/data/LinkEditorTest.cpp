// The link editor: its layout, end points, ribbon and hit test as tables;
// offscreen, drops of its own drag data make links, foreign drops do not,
// Cancel puts back the links of the opening, the close box keeps the edits.

#include "EDSTestSupport.h"

#include "core/Globals2.h"
#include "core/classTrace.h"
#include "core/ui/CommonForm.h"
#include "data/LinkGeometry.h"
#include "data/classEDS.h"
#include "data/ui/frmLinks.h"
#include "platform/ScriptedDialogService.h"
#include "tests/core/ScriptedCoreDialogs.h"
#include "text/classPtResource.h"

#include <QCoreApplication>
#include <QDropEvent>
#include <QFile>
#include <QApplication>
#include <QImage>
#include <QMouseEvent>
#include <QPushButton>
#include <QFrame>
#include <QScrollBar>
#include <QMenu>
#include <QMimeData>
#include <QTemporaryDir>
#include <QTest>
#include <cmath>
#include <gtest/gtest.h>

using namespace LinkGeometry;

TEST(LinkGeometry, LayoutForOneToTwentyFiveTables)
{
    // View 9000 x 4500 twips at canvas (20000, 10000); lists 2355 wide, 3600 high.
    const int32_t W = 9000, H = 4500, w = 2355, R = 3600;
    struct Row {
        int n, columns, rows;
    } sizes[] = {{1, 1, 1},  {2, 2, 1},  {3, 3, 1},  {4, 2, 2},  {5, 3, 3},  {9, 3, 3},  {10, 4, 4},
                 {16, 4, 4}, {17, 5, 5}, {20, 5, 5}, {25, 5, 5}};
    for (const Row& r : sizes) {
        const Grid g = Layout(r.n, W, H, w, R, 20000, 10000);
        EXPECT_EQ(g.columns, r.columns) << r.n;
        EXPECT_EQ(g.rows, r.rows) << r.n;
        EXPECT_EQ(g.cells.size(), r.n);
    }
    for (int n = 1; n <= 25; ++n) {
        const Grid g = Layout(n, W, H, w, R, 20000, 10000);
        // The horizontal gap is never smaller than that of three columns.
        EXPECT_GE(g.gapX, (W - 3 * w) / 4 - 1) << n;
        // Row by row from the top left; no two lists share a cell.
        for (int k = 1; k < n; ++k) {
            const QPoint a = g.cells[k - 1], b = g.cells[k];
            if (k % g.columns)
                EXPECT_TRUE(b.y() == a.y() && b.x() > a.x()) << n << ' ' << k;
            else
                EXPECT_GT(b.y(), a.y()) << n << ' ' << k;
        }
    }
    // One table: centred horizontally by the three-column rule, a quarter of the spare height down.
    const Grid one = Layout(1, W, H, w, R, 20000, 10000);
    EXPECT_EQ(one.gapX, 3322);   // (9000 - 2355) / 2 = 3322.5, halves to even
    EXPECT_EQ(one.gapY, 450);    // (4500 - 3600) / 2
    EXPECT_EQ(one.cells[0], QPoint(20000 + 3322, 10000 + 450));
    // Five columns would crowd: the gap of three columns holds.
    const Grid many = Layout(25, W, H, w, R, 0, 0);
    EXPECT_EQ(many.gapX, 484);   // (9000 - 3 * 2355) / 4 = 483.75
    EXPECT_EQ(many.cells[6], QPoint(2355 + 2 * 484, 2 * many.gapY + R));
}

TEST(LinkGeometry, EndPointsAndClamping)
{
    const ListPlace a{1000, 1000, 2000, 3000}, b{5000, 1000, 2000, 3000};
    struct Row {
        const char* what;
        ListPlace l1, l2;
        RowPlace r1, r2;
        Ends expected;
    } rows[] = {
        {"start left", a, b, {1000, 1500, 3000, 1700}, {5000, 2000, 7000, 2200}, {3000, 1500, 5000, 2000}},
        {"start right", b, a, {5000, 2000, 7000, 2200}, {1000, 1500, 3000, 1700}, {3000, 1500, 5000, 2000}},
        {"equal left", a, a, {1000, 1500, 3000, 1700}, {1000, 2500, 3000, 2700}, {3000, 1500, 1000, 2500}},
        {"row above", a, b, {1000, 500, 3000, 700}, {5000, 2000, 7000, 2200}, {3000, 1030, 5000, 2000}},
        {"row below", a, b, {1000, 4500, 3000, 4700}, {5000, 2000, 7000, 2200}, {3000, 3910, 5000, 2000}},
    };
    for (const Row& r : rows) {
        const Ends e = LinkEnds(r.l1, r.r1, r.l2, r.r2);
        EXPECT_EQ(QList<double>({e.xs, e.ys, e.xe, e.ye}),
                  QList<double>({r.expected.xs, r.expected.ys, r.expected.xe, r.expected.ye}))
            << r.what;
    }
    const RowPlace p = ListItemLocation({1000, 2000, 2355, 3000}, QRect(2, 10, 100, 16), 300);
    EXPECT_EQ(QList<int32_t>({p.left, p.top, p.right, p.bottom}), QList<int32_t>({1030, 2450, 3355, 2690}));
}

TEST(LinkGeometry, OffsetPointsAndHitTest)
{
    // Vertical middle segment: both points beside it.
    auto op = OffsetPoints({0, 0, 300, 500}, 15);
    EXPECT_EQ(op, std::make_pair(135.0, 135.0));
    op = OffsetPoints({0, 500, 300, 0}, 15);
    EXPECT_EQ(op, std::make_pair(165.0, 165.0));
    // Nearly flat: the middle segment's own ends.
    op = OffsetPoints({0, 100, 1300, 150}, 60);
    EXPECT_EQ(op, std::make_pair(150.0, 1150.0));
    // General case: the strand is parallel to the middle segment, o below it.
    const Ends e{0, 0, 1300, 1000};
    op = OffsetPoints(e, 60);
    const QLineF mid(150, 0, 1150, 1000), strand(op.first, 60, op.second, 1060);
    EXPECT_NEAR(strand.angle(), mid.angle(), 1e-3);
    // Perpendicular distance of the strand's first point from the middle segment's line.
    const double dx = mid.dx(), dy = mid.dy();
    const double dist = std::abs(dy * (strand.x1() - mid.x1()) - dx * (strand.y1() - mid.y1())) / std::hypot(dx, dy);
    EXPECT_NEAR(dist, 60, 0.5);

    // Links: A flat, B vertical (equal x of both ends), C far away.
    const QList<Ends> links{{1000, 1000, 3000, 1000}, {5000, 1000, 5000, 4000}, {20000, 20000, 22000, 20000}};
    struct Hit {
        QPointF p;
        int expected;
    } hits[] = {
        {{2000, 1000}, 0},      // on A
        {{2000, 1040}, 0},      // within its ribbon
        {{5000, 2500}, 1},      // on the vertical link
        {{5050, 2500}, 1},
        {{4000, 1000}, -1},     // on A's extension only: nothing
        {{10000, 10000}, -1},   // far from all
        {{21000, 20000}, 2},
    };
    for (const Hit& h : hits)
        EXPECT_EQ(HitTest(links, h.p, 75), h.expected) << h.p.x() << ',' << h.p.y();
    // Two links at equal distance: the earlier one.
    EXPECT_EQ(HitTest({{0, 0, 2000, 0}, {0, 0, 2000, 0}}, {1000, 0}, 75), 0);

    // A press on the canvas: the link whose line, extended both ways, passes nearest, with no
    // limit short of 100000 twips.
    const Hit nearest[] = {
        {{2000, 1040}, 0},
        {{4000, 1000}, 0},      // on A's extension
        {{10000, 10000}, 1},    // 5000 from B's line, 9000 from A's
        {{21000, 20000}, 2},
        {{5050, -50000}, 1},    // B's line, far above its end
    };
    for (const Hit& h : nearest)
        EXPECT_EQ(NearestLink(links, h.p), h.expected) << h.p.x() << ',' << h.p.y();
    EXPECT_EQ(NearestLink({{0, 0, 2000, 0}, {0, 10, 2000, 10}}, {1000, 5}), 0);
    EXPECT_EQ(NearestLink({{0, 0, 2000, 0}}, {1000, 99999}), 0);
    EXPECT_EQ(NearestLink({{0, 0, 2000, 0}}, {1000, 100000}), -1);
    EXPECT_EQ(NearestLink({}, {0, 0}), -1);

    struct Drop {
        double y, h;
        int top, count, expected;
    } drops[] = {{0, 240, 0, 5, 0}, {239, 240, 0, 5, 0}, {240, 240, 0, 5, 1}, {5000, 240, 0, 5, 4},
                 {0, 240, 3, 9, 3}, {100, 240, 0, 0, -1}};
    for (const Drop& d : drops)
        EXPECT_EQ(DropRow(d.y, d.h, d.top, d.count), d.expected) << d.y;
}

// The scroll set-up in twips: a view of 9000 x 4500 onto a canvas that starts a screen (20000 x
// 15000) up and left of it, lists of 2355 x 3675.
TEST(LinkGeometry, ScrollSetUp)
{
    const QSize inner(9000, 4500);
    const QRect canvas(-20000, -15000, 60000, 45000);
    const auto list = [](int x, int y) { return QRect(x, y, 2355, 3675); };
    struct Row {
        const char* what;
        QRect canvas;
        QList<QRect> lists;
        QList<QPoint> placed;
        QPoint canvasAt;
        QSize canvasSize;
        bool h, v;
        int16_t hValue, vValue;
        int32_t minX, extentWidth;
    } rows[] = {
        {"one list in view: no bar, the view is the extent", canvas, {list(23000, 15400)}, {{23000, 15400}},
         {-20000, -15000}, {60000, 45000}, false, false, 0, 0, 20000, 9000},
        {"a list dragged left of the view: the bar reaches it, at its right end", canvas,
         {list(23000, 15400), list(14000, 15400)}, {{23000, 15400}, {14000, 15400}}, {-20000, -15000}, {60000, 45000}, true,
         false, 53, 0, 14000, 11355},
        {"past the canvas's corner: back to 0 on each axis", canvas, {list(-400, -600), list(23000, 15400)},
         {{0, 0}, {23000, 15400}}, {-20000, -15000}, {60000, 45000}, true, true, 79, 79, 0, 25355},
        {"a list beyond the right edge: the bar at its left end", canvas, {list(23000, 15400), list(30000, 15400)},
         {{23000, 15400}, {30000, 15400}}, {-20000, -15000}, {60000, 45000}, true, false, 0, 0, 20000, 12355},
        {"a view showing no list comes back to the lists' left and top", QRect(-50000, -40000, 60000, 45000),
         {list(23000, 15400)}, {{23000, 15400}}, {-23000, -15400}, {60000, 45000}, false, false, 0, 0, 23000, 9000},
        {"a list past the canvas's right edge: the canvas grows by three lists", canvas, {list(23000, 15400), list(59000, 15400)},
         {{23000, 15400}, {59000, 15400}}, {-20000, -15000}, {3 * 2355 + 61355, 45000}, true, false, 0, 0, 20000, 41355},
    };
    for (const Row& r : rows) {
        const ScrollSetup s = SetupScrollBars({r.lists, r.canvas, inner});
        EXPECT_EQ(s.lists, r.placed) << r.what;
        EXPECT_EQ(s.canvas.topLeft(), r.canvasAt) << r.what;
        EXPECT_EQ(s.canvas.size(), r.canvasSize) << r.what;
        EXPECT_EQ(s.hEnabled, r.h) << r.what;
        EXPECT_EQ(s.vEnabled, r.v) << r.what;
        EXPECT_EQ(s.hValue, r.hValue) << r.what;
        EXPECT_EQ(s.vValue, r.vValue) << r.what;
        EXPECT_EQ(s.minX, r.minX) << r.what;
        EXPECT_EQ(s.extentWidth, r.extentWidth) << r.what;
        EXPECT_EQ(s.viewX, -s.canvasLeft) << r.what;
        // Value 0 shows the extent's left edge at the view's; the set-up's own value keeps the view.
        EXPECT_EQ(CanvasAtScroll(s.canvasLeft, s.extentWidth, s.minX, s.viewX, 0), -s.minX) << r.what;
        EXPECT_NEAR(CanvasAtScroll(s.canvasLeft, s.extentWidth, s.minX, s.viewX, s.hValue), s.canvasLeft,
                    s.extentWidth / 200.0 + 1)
            << r.what;
    }
}

namespace {
class LinkEditorTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        path = dir.filePath("s.sqlite");
        EDSTest::RunSql(path, "CREATE TABLE A (id INTEGER, name TEXT); CREATE TABLE B (aid INTEGER, bname TEXT, n SMALLINT);"
                              "CREATE TABLE C (cid INTEGER);");
        eds.SetLabelFileName(dir.filePath("a.lab"));
        for (const char* t : {"A", "B", "C"})
            eds.AddATable(path, t, 0, ",", true);
        eds.AddALink("A", "id", "C", "cid", false);
    }
    ScriptedDialogService dlg;
    ScopedDialogService scoped{&dlg};
    QTemporaryDir dir;
    QString path;
    classEDS eds;
};

TEST_F(LinkEditorTest, DropsMakeLinksAndCancelRestores)
{
    frmLinks f(eds);
    ASSERT_EQ(f.List1.size(), 3);
    EXPECT_EQ(f.TableNames(), (QStringList{"A", "B", "C"}));
    EXPECT_EQ(f.List1[1]->item(0)->text(), "aid");
    EXPECT_EQ(f.windowTitle(), g_objPtResource.Text("ID_FRMLINKS_String1"));
    f.show();
    // Our own drag data: A.id (row 0) onto B's first row.
    QMimeData own;
    own.setData(LinkColumnList::kMimeType, "0 0");
    EXPECT_TRUE(f.List1[1]->DropData(&own, QPointF(5, 2)));
    ASSERT_EQ(eds.Links.Count(), 2) << (dlg.Questions().isEmpty() ? std::string("no message")
                                                                   : dlg.Questions().last().text.toStdString());
    EXPECT_EQ(eds.Links.At(1).LinkName, "A_id_B_aid");
    // A foreign drop (text from another program) makes nothing.
    QMimeData foreign;
    foreign.setText("0 0");
    EXPECT_FALSE(f.List1[1]->DropData(&foreign, QPointF(5, 2)));
    EXPECT_EQ(eds.Links.Count(), 2);
    // A drop on its own list, and one of a different type, make nothing.
    f.List1_OLEDragDrop(0, 0, 0, 0);
    f.List1_OLEDragDrop(0, 1, 1, 100000);   // A.name onto B's last row (n, Integer)
    EXPECT_EQ(eds.Links.Count(), 2);
    EXPECT_EQ(dlg.Questions().last().title, g_objPtResource.Text("ID_CLASSEDS_String5"));

    // The hit test finds the new link on its line; Delete asks and removes it. (C lower down, so
    // that the line A-C does not run along A-B behind B.)
    f.ListWindows[2]->move(f.ListWindows[2]->pos() + QPoint(0, 120));
    const std::optional<Ends> e = f.GetLinkXYs(eds.Links.At(1));
    ASSERT_TRUE(e.has_value());
    const QPointF mid((e->xs + e->xe) / 2, (e->ys + e->ye) / 2);
    f.Picture2_MouseDown(mid, Qt::LeftButton);
    EXPECT_EQ(f.SelectedLink(), "A_id_B_aid");
    // Far out on the link's line, past its end: still that link, the nearest.
    f.Picture2_MouseDown(QPointF(e->xe + 3 * (e->xe - e->xs), e->ye + 3 * (e->ye - e->ys)), Qt::LeftButton);
    EXPECT_EQ(f.SelectedLink(), "A_id_B_aid");
    f.Picture2_MouseDown(QPointF(e->xs + 30, e->ys - 20000), Qt::RightButton);
    EXPECT_FALSE(f.SelectedLink().isEmpty());   // anywhere on the canvas some link is nearest
    f.munLink->hide();
    f.Picture2_MouseDown(mid, Qt::LeftButton);
    dlg.PushResult(Vb::vbYes);
    f.mnuLinkDelete_Click();
    EXPECT_EQ(eds.Links.Count(), 1);

    // Cancel puts back the links of the opening: the same objects, order and keys.
    f.List1_OLEDragDrop(1, 0, 2, 0);
    EXPECT_EQ(eds.Links.Count(), 2);
    const clsLink* first = &eds.Links.At(0);
    f.cmdCancel->click();
    ASSERT_EQ(eds.Links.Count(), 1);
    EXPECT_EQ(&eds.Links.At(0), first);
    EXPECT_EQ(eds.Links.KeyAt(0), "A_id_C_cid");
    EXPECT_FALSE(f.isVisible());
    EXPECT_EQ(f.result(), QDialog::Rejected);
}

// The title bar's close box keeps the links as edited, as OK does.
TEST_F(LinkEditorTest, CloseBoxKeepsTheEdits)
{
    frmLinks f(eds);
    f.show();
    f.List1_OLEDragDrop(1, 0, 2, 0);
    ASSERT_EQ(eds.Links.Count(), 2);
    f.close();
    EXPECT_FALSE(f.isVisible());
    EXPECT_EQ(f.result(), QDialog::Accepted);
    ASSERT_EQ(eds.Links.Count(), 2);
    EXPECT_EQ(eds.Links.KeyAt(0), "A_id_C_cid");
    EXPECT_EQ(eds.Links.KeyAt(1), "B_aid_C_cid");
}

// The lists open inside the view; one dragged past the canvas's top-left corner comes back to
// it, and one dragged far right or down makes the canvas grow so that the view can reach it.
// The lists open in the view, on a canvas that reaches a screen past it on every side; a list
// moved out of the view enables the bar that reaches it, and value 0 brings it back into view;
// one moved past the canvas's corner comes back to it; the canvas grows to hold every list.
TEST_F(LinkEditorTest, ListsOnTheCanvasAndTheScrollBars)
{
    frmLinks f(eds);
    f.show();
    QApplication::processEvents();
    const auto inView = [&](QWidget* w) {
        return QRect(QPoint(0, 0), f.Picture1->size()).contains(QRect(w->mapTo(f.Picture1, QPoint(0, 0)), w->size()));
    };
    for (QFrame* w : f.ListWindows)
        EXPECT_TRUE(inView(w)) << w->objectName().toStdString();
    const QSize screen = f.screen()->size();
    EXPECT_EQ(f.Picture2->geometry(), QRect(-screen.width(), -screen.height(), 3 * screen.width(), 3 * screen.height()));
    for (QScrollBar* b : {f.HScroll1, f.VScroll1}) {
        EXPECT_TRUE(b->isVisible());
        EXPECT_FALSE(b->isEnabled());
        EXPECT_EQ(b->minimum(), 0);
        EXPECT_EQ(b->maximum(), 100);
        EXPECT_EQ(b->singleStep(), 5);
        EXPECT_EQ(b->pageStep(), 10);
    }
    QFrame* a = f.ListWindows[0];
    a->move(a->x() - 400, a->y());
    QApplication::processEvents();
    ASSERT_TRUE(f.HScroll1->isEnabled());
    EXPECT_FALSE(f.VScroll1->isEnabled());
    EXPECT_GT(f.HScroll1->value(), 0);
    EXPECT_FALSE(inView(a));
    f.HScroll1->setValue(0);
    QApplication::processEvents();
    EXPECT_EQ(a->mapTo(f.Picture1, QPoint(0, 0)).x(), 0);
    EXPECT_TRUE(inView(a));
    a->move(-400, -400);
    QApplication::processEvents();
    EXPECT_EQ(a->pos(), QPoint(0, 0));
    QFrame* c = f.ListWindows[2];
    c->move(f.Picture2->width() + 100, 300);
    QApplication::processEvents();
    EXPECT_GE(f.Picture2->width(), c->x() + c->width() + 3 * a->width());
    // The window never shrinks below its least size.
    f.resize(300, 200);
    QApplication::processEvents();
    EXPECT_GE(f.width(), 632);
    EXPECT_GE(f.height(), 415);
    f.cmdOK->click();
}

// A link between lists that touch or overlap is drawn above their frames, where it can be seen,
// and a right press on it over a list selects it.
TEST_F(LinkEditorTest, LinksShowOverListsThatTouchOrOverlap)
{
    frmLinks f(eds);
    f.show();
    QApplication::processEvents();
    QFrame* a = f.ListWindows[0];
    QFrame* c = f.ListWindows[2];
    a->move(20, 20);
    for (int overlap : {0, 30}) {
        c->move(a->geometry().right() + 1 - overlap, a->y());
        f.ListWindows[1]->move(a->x(), a->geometry().bottom() + 40);
        QApplication::processEvents();
        const std::optional<Ends> e = f.GetLinkXYs(eds.Links.At(0));
        ASSERT_TRUE(e.has_value());
        // The dark strand comes down into the stop list's rows 30 twips before them, on the list's
        // frame, between 60 and 90 twips below the row's top.
        const QPoint dark(static_cast<int>(std::lround((e->xe - 30) / 15)), static_cast<int>(std::lround((e->ye + 75) / 15)));
        EXPECT_TRUE(a->geometry().united(c->geometry()).contains(dark)) << overlap;
        const QImage linked = f.Picture2->grab().toImage();
        const std::shared_ptr<clsLink> link = eds.Links.Shared(0);
        eds.Links.RemoveAt(0);
        const QImage bare = f.Picture2->grab().toImage();
        eds.Links.Add(link, link->LinkName);
        bool black = false;
        for (int dy = -1; dy <= 1; ++dy)
            black = black || (linked.pixelColor(dark + QPoint(0, dy)) == QColor(Qt::black)
                              && bare.pixelColor(dark + QPoint(0, dy)) != QColor(Qt::black));
        EXPECT_TRUE(black) << "overlap " << overlap << " at " << dark.x() << ',' << dark.y();
        // A right press beside it, on the stop list's rows, selects the link.
        LinkColumnList* list = f.List1[2];
        const QPoint inList = list->viewport()->mapFrom(f.Picture2, dark + QPoint(3, 0));
        QMouseEvent press(QEvent::MouseButtonPress, inList, list->viewport()->mapToGlobal(inList), Qt::RightButton,
                          Qt::RightButton, Qt::NoModifier);
        QApplication::sendEvent(list->viewport(), &press);
        EXPECT_EQ(f.SelectedLink(), "A_id_C_cid") << overlap;
        f.munLink->close();
    }
    f.cmdOK->click();
}

// A link never crosses a list's rows: drawn between lists with another list in its way, or
// back from a list on the right to one on the left, not one pixel of any list's rows changes.
TEST_F(LinkEditorTest, LinksNeverCrossTheColumnNames)
{
    frmLinks f(eds);
    f.show();
    QApplication::processEvents();
    QFrame* a = f.ListWindows[0];
    QFrame* b = f.ListWindows[1];
    QFrame* c = f.ListWindows[2];
    const struct {
        const char* what;
        QPoint a, b, c;
    } rows[] = {
        {"another list in the way", {20, 40}, {220, 20}, {420, 60}},
        {"the stop list left of the start list", {400, 40}, {600, 300}, {20, 200}},
    };
    for (const auto& r : rows) {
        a->move(r.a);
        b->move(r.b);
        c->move(r.c);
        QApplication::processEvents();
        const QImage linked = f.Picture2->grab().toImage();
        const std::shared_ptr<clsLink> link = eds.Links.Shared(0);
        eds.Links.RemoveAt(0);
        const QImage bare = f.Picture2->grab().toImage();
        eds.Links.Add(link, link->LinkName);
        EXPECT_NE(linked, bare) << r.what << ": the link is drawn somewhere";
        for (LinkColumnList* list : f.List1) {
            const QRect rowsArea(list->viewport()->mapTo(f.Picture2, QPoint(0, 0)), list->viewport()->size());
            EXPECT_EQ(linked.copy(rowsArea), bare.copy(rowsArea)) << r.what << ", " << list->objectName().toStdString();
        }
    }
    f.cmdOK->click();
}

TEST_F(LinkEditorTest, OkKeepsAndUnlistedTablesAreSkipped)
{
    clsLink orphan;
    orphan.LinkName = "X_a_A_id";
    orphan.StartTableName = "X";
    orphan.StartFieldName = "a";
    orphan.StopTableName = "A";
    orphan.StopFieldName = "id";
    eds.Links.Add(orphan, orphan.LinkName);
    frmLinks f(eds);
    EXPECT_FALSE(f.GetLinkXYs(eds.Links.At(1)).has_value());
    f.resize(700, 500);
    QImage img(f.Picture2->size(), QImage::Format_ARGB32);
    f.Picture2->render(&img);   // paints without the orphan, without a crash
    f.List1_OLEDragDrop(1, 0, 2, 0);
    f.cmdOK->click();
    EXPECT_EQ(eds.Links.Count(), 3);
}

// Help shows the window's topic and, while tracing, leaves its entry line in the log.
TEST_F(LinkEditorTest, HelpShowsItsTopicAndIsTraced)
{
    classTrace trace(dir.filePath("log"), false);
    classTrace* const before = g_Trace;
    g_Trace = &trace;
    trace.SetLogging(true);
    QStringList pages;
    ScriptedCoreDialogs core;
    core.help = [&](const QString& page) { pages << page; };
    frmLinks f(eds);
    f.show();
    f.cmdHelp->click();
    EXPECT_EQ(pages, QStringList{Globals2::HelpPageForID(74)});
    // F1 shows the window's topic without going through the button.
    CommonForm::InstallHelpKey();
    QTest::keyClick(f.focusWidget() ? f.focusWidget() : &f, Qt::Key_F1);
    EXPECT_EQ(pages, QStringList(2, Globals2::HelpPageForID(74)));
    trace.StopLog();
    QFile log(trace.LogFilePath(1));
    ASSERT_TRUE(log.open(QIODevice::ReadOnly));
    EXPECT_EQ(log.readAll().count(" - frmLinks::cmdHelp_Click\n"), 1);
    g_Trace = before;
    f.cmdOK->click();
}

// Two links whose names come out alike (P_Q.R and P.Q_R to S.T): the delete question names
// the link the user picked, as its name reads, and Yes removes that one.
// A press highlights the link it picks; a drop draws the links over the highlight, while a
// list moved or scrolled, the canvas scrolled and the delete question draw them afresh without it.
TEST_F(LinkEditorTest, TheHighlightLastsUntilTheLinksAreDrawnAfresh)
{
    frmLinks f(eds);
    f.show();
    QApplication::processEvents();
    auto pick = [&f, this] {
        const std::optional<Ends> e = f.GetLinkXYs(eds.Links.At(0));
        EXPECT_TRUE(e.has_value());
        if (e)
            f.Picture2_MouseDown(QPointF((e->xs + e->xe) / 2, (e->ys + e->ye) / 2), Qt::LeftButton);
        EXPECT_EQ(f.HighlightedLink(), "A_id_C_cid");
    };
    pick();
    f.List1_OLEDragDrop(0, 1, 1, 100000);   // refused: types differ
    EXPECT_EQ(f.HighlightedLink(), "A_id_C_cid");
    f.ListWindows[1]->move(f.ListWindows[1]->pos() + QPoint(5, 5));
    EXPECT_EQ(f.HighlightedLink(), "");
    EXPECT_EQ(f.SelectedLink(), "A_id_C_cid");
    pick();
    f.List1[0]->verticalScrollBar()->setRange(0, 5);
    f.List1[0]->verticalScrollBar()->setValue(1);
    EXPECT_EQ(f.HighlightedLink(), "");
    pick();
    f.HScroll1_Change();
    EXPECT_EQ(f.HighlightedLink(), "");
    pick();
    dlg.PushResult(Vb::vbNo);
    f.mnuLinkDelete_Click();
    EXPECT_EQ(f.HighlightedLink(), "");
    EXPECT_EQ(eds.Links.Count(), 1);
    f.cmdOK->click();
}

TEST_F(LinkEditorTest, DeleteQuestionNamesTheLinkAsItsNameReads)
{
    EDSTest::RunSql(path, "CREATE TABLE P_Q (R INTEGER); CREATE TABLE P (Q_R INTEGER); CREATE TABLE S (T INTEGER)");
    for (const char* t : {"P_Q", "P", "S"})
        eds.AddATable(path, t, 0, ",", true);
    ASSERT_TRUE(eds.AddALink("P_Q", "R", "S", "T", false));
    ASSERT_TRUE(eds.AddALink("P", "Q_R", "S", "T", false));
    ASSERT_EQ(eds.Links.Count(), 3);
    frmLinks f(eds);
    f.resize(900, 700);
    f.show();
    ASSERT_EQ(f.ListWindows.size(), 6);
    // A and C out of the way; P_Q above P, S to their right.
    f.ListWindows[0]->move(700, 500);
    f.ListWindows[2]->move(850, 500);
    f.ListWindows[3]->move(0, 0);
    f.ListWindows[4]->move(0, 300);
    f.ListWindows[5]->move(400, 150);
    QApplication::processEvents();
    const std::optional<Ends> e = f.GetLinkXYs(eds.Links.At(2));
    ASSERT_TRUE(e.has_value());
    f.Picture2_MouseDown(QPointF((e->xs + e->xe) / 2, (e->ys + e->ye) / 2), Qt::LeftButton);
    ASSERT_FALSE(f.SelectedLink().isEmpty());
    dlg.PushResult(Vb::vbYes);
    f.mnuLinkDelete_Click();
    ASSERT_FALSE(dlg.Questions().isEmpty());
    EXPECT_EQ(dlg.Questions().last().text, g_objPtResource.Text("ID_FRMLINKS_String2") + "\r\nP_Q_R_S_T");
    EXPECT_EQ(dlg.Questions().last().title, g_objPtResource.Text("ID_FRMLINKS_String3"));
    ASSERT_EQ(eds.Links.Count(), 2);
    EXPECT_EQ(eds.Links.At(1).StartTableName, "P_Q");
    f.cmdOK->click();
}

}
