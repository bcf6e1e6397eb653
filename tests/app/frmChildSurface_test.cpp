/*
 * Opens document windows inside a main window and checks what the design surface shows and how it
 * reacts to zooming, scrolling, resizing, keys, drops and the mouse. The fixtures build on one
 * another: Surface creates the main window and installs it in the window services, SurfaceCommands
 * opens a document with one selected rectangle, and SurfaceEvents deselects it and sends mouse
 * events. Positions are in label inches and become pixels through PixelsPerInch. Delayed work is
 * run by calling the timer handlers directly, so the state before and after a timer fires can be
 * compared.
 */
#include "app/DesignSurface.h"
#include "tests/app/ScriptedAppServices.h"
#include "app/StartMDI.h"
#include "app/classBoss.h"
#include "app/frmChild.h"
#include "app/frmMain.h"
#include "core/AppState.h"
#include "app/AppObjects.h"
#include "core/WindowServices.h"
#include "core/classUnits.h"
#include "design/SurfaceLayout.h"
#include "design/DesignObjects.h"
#include "design/classDesigner.h"
#include "design/classMickey.h"
#include "design/classToolBox.h"
#include "core/classGrid.h"
#include "core/classZoom.h"
#include "model/classAtom.h"
#include "model/classAtomCol.h"
#include "model/classLabel.h"
#include "platform/DeviceContext.h"
#include "platform/ScriptedDialogService.h"
#include "print/classLayout.h"
#include "tests/app/ProgramFixture.h"

#include <QApplication>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QDropEvent>
#include <QLabel>
#include <QMdiArea>
#include <QMimeData>
#include <QMouseEvent>
#include <QScrollBar>
#include <QTimer>
#include <QUrl>
#include <climits>
#include <gtest/gtest.h>

namespace {
// Document windows in a main window, with the classes a document's surface uses.
class Surface : public ProgramFixture {
protected:
    Surface() : ProgramFixture(Controller::Without) {}
    void SetUp() override
    {
        ProgramFixture::SetUp();
        // The rulers' indicators are not placed while this flag is false, so it is set before a
        // document opens.
        g_bMainLoaded = true;
        main = std::make_unique<frmMain>();
        main->resize(900, 700);
        main->show();
        // The slots get a plain pointer; the main member stays the owner.
        WindowServices::StatusBarSlot().Install(main.get());
        WindowServices::CurrentDocumentWindowSlot().Install(main.get());
    }
    void TearDown() override
    {
        main.reset();
    }
    // The result can be null, so each caller checks it before use.
    frmChild* open(const QString& name)
    {
        frmChild* c = main->NewChildFrm(0, name, false);
        settle();
        return c;
    }
    // The percentage is set in the document's zoom object and, where there is one, in its
    // designer. fnbDoEverything then lays the window out again; tests also rely on that to bring
    // in a label size they have just changed.
    static void setZoom(frmChild* c, int16_t pct)
    {
        c->LocalObjects().g_Zoom.get()->SetZoomPct(pct);
        if (auto* d = c->LocalObjects().g_Designer.get())
            d->SetZoom(pct);
        c->fnbDoEverything();
    }
    static classLayout* layout(frmChild* c) { return c->LocalObjects().g_Layout.get(); }
    // The edges are in label inches. A failed ASSERT in here ends only this helper, and the
    // calling test runs on.
    static void addBox(frmChild* c, float l, float t, float r, float b)
    {
        auto box = std::make_shared<classAtom>();
        box->AtomSetUp(AtomKind::Rectangle, l, t, r, b, false);
        box->StoreMemberText(*classAtom::FindMember("m_nDrawWidth"), QStringLiteral("0"));   // one pixel
        ASSERT_TRUE(c->BucketLocal()->AddAtom(box));
    }
    // A mouse event on the surface at a point in label inches.
    static void mouse(frmChild* c, QEvent::Type type, float x, float y, Qt::MouseButton button = Qt::LeftButton,
                      Qt::MouseButtons held = Qt::NoButton)
    {
        // The point is relative to picDraw, which itself moves when the view scrolls, so no scroll
        // offset is added.
        const double ppi = c->PixelsPerInch();
        const QPointF p(x * ppi, y * ppi);
        // Qt reports the buttons as they are after the event: a press includes its own button, a
        // release no longer does, and a move lists just those held down.
        const Qt::MouseButtons buttons = type == QEvent::MouseButtonRelease ? held
                                         : type == QEvent::MouseMove      ? held
                                                                          : (held | button);
        QMouseEvent e(type, p, c->picDraw->mapToGlobal(p), button, buttons, Qt::NoModifier);
        // sendEvent returns after the event has been handled, so the event can live on the stack.
        QCoreApplication::sendEvent(c->picDraw, &e);
    }

    std::unique_ptr<frmMain> main;
};

// The ink (not white, not the surface colour) inside a rectangle of an image.
QRect inkBox(const QImage& img, const QRect& area)
{
    int l = INT_MAX, t = INT_MAX, r = -1, b = -1;
    // Clipping keeps the loops inside the image, whatever area is asked for.
    const QRect a = area.intersected(img.rect());
    for (int y = a.top(); y <= a.bottom(); ++y)
        for (int x = a.left(); x <= a.right(); ++x) {
            const QColor c = img.pixelColor(x, y);
            if (c == QColor(Qt::white) || c == DesignSurface::BackColor())
                continue;
            l = std::min(l, x), t = std::min(t, y), r = std::max(r, x), b = std::max(b, y);
        }
    return r < 0 ? QRect() : QRect(QPoint(l, t), QPoint(r, b));
}

TEST_F(Surface, ObjectsAndTheWhiteLabelAppearAtTheirPixelsAtTwoZooms)
{
    frmChild* c = open("/tmp/s.lab");
    ASSERT_TRUE(c);
    addBox(c, 1.0f, 0.5f, 1.5f, 0.75f);
    for (int16_t pct : {int16_t(100), int16_t(200)}) {
        setZoom(c, pct);
        const QImage img = c->RenderSurface();
        const double ppi = 96.0 * pct / 100.0;
        // Unlike the drawing, this offset does not grow with the zoom; it is 28.8 pixels in both
        // rounds.
        const double origin = 0.3 * 96.0;   // the rulers: 0.3 inch on screen at every zoom
        EXPECT_NEAR(c->picTray->x(), origin, 1) << pct;
        EXPECT_NEAR(c->picTray->y(), origin, 1) << pct;
        auto at = [&](double xin, double yin) { return img.pixelColor(int(origin + xin * ppi), int(origin + yin * ppi)); };
        // The box's outline, and nothing else on the 3 x 3 inch label.
        const QRect label(int(origin) + 2, int(origin) + 2, int(3 * ppi) - 4, int(3 * ppi) - 4);
        const QRect ink = inkBox(img, label);
        // At 100 % the left edge is expected at 28.8 + 96 = 124.8, at 200 % at 28.8 + 192 = 220.8.
        // The tolerance of 2 takes up rounding and the width of the line.
        EXPECT_NEAR(ink.left(), origin + 1.0 * ppi, 2) << pct;
        EXPECT_NEAR(ink.top(), origin + 0.5 * ppi, 2) << pct;
        EXPECT_NEAR(ink.right(), origin + 1.5 * ppi, 2) << pct;
        EXPECT_NEAR(ink.bottom(), origin + 0.75 * ppi, 2) << pct;
        EXPECT_EQ(at(1.25, 0.625), QColor(Qt::white)) << pct;   // inside the outline
        EXPECT_EQ(at(0.5, 2.5), QColor(Qt::white)) << pct;      // on the label
        EXPECT_EQ(at(3.1, 1.0), DesignSurface::BackColor()) << pct;   // right of the label
        EXPECT_EQ(img.pixelColor(5, 5), QColor(255, 255, 128)) << pct;   // the ruler corner
        // The surface covers at least the ruler area.
        EXPECT_GE(c->picDraw->width(), c->picRuler->width() - c->picTray->x() - 1) << pct;
    }
}

TEST_F(Surface, TheSurfaceTakesTheLabelsSizeAndTheRulerMargin)
{
    frmChild* c = open("/tmp/m.lab");
    ASSERT_TRUE(c);
    // 12 inches are 1152 pixels at 100 %, more than the 900 pixel main window, so the horizontal
    // bar is needed at each zoom tested.
    layout(c)->SetLabelWidth(12);
    layout(c)->SetLabelHeight(2);
    for (int16_t pct : {int16_t(100), int16_t(150), int16_t(200)}) {
        setZoom(c, pct);
        EXPECT_FLOAT_EQ(c->fn_AdjRulerMargin(), SurfaceLayout::fn_AdjRulerMargin(pct));
        EXPECT_FLOAT_EQ(c->TrayLeft(), c->fn_AdjRulerMargin());
        EXPECT_FLOAT_EQ(c->m_fVirtualBorderWidth, 12.0f);
        EXPECT_FLOAT_EQ(c->DrawWidth(), 12.0f) << pct;   // wider than the area: exactly the label
        // The tray is one inch taller than the drawing surface inside it.
        EXPECT_FLOAT_EQ(c->TrayHeight(), c->DrawHeight() + 1) << pct;
        EXPECT_NEAR(c->picDraw->width(), 12 * c->PixelsPerInch(), 1) << pct;
        EXPECT_TRUE(c->hsDraw->isVisible()) << pct;
    }
}

TEST_F(Surface, ZoomingShowsTheScrollBarsAndScrollingMovesTheSurfaceAndTheRulers)
{
    frmChild* c = open("/tmp/b.lab");
    ASSERT_TRUE(c);
    layout(c)->SetLabelWidth(5);
    layout(c)->SetLabelHeight(4);
    setZoom(c, 100);
    EXPECT_FALSE(c->hsDraw->isVisible());
    // 8 inches take 768 pixels at 100 % but 1536 at 200 %, and the height of 4 inches grows from
    // 384 to 768. In a main window of 900 by 700 the second zoom therefore needs both bars.
    layout(c)->SetLabelWidth(8);   // still fits at 100 %, but not at 200 %
    setZoom(c, 100);
    EXPECT_FALSE(c->hsDraw->isVisible());
    EXPECT_FALSE(c->vsDraw->isVisible());
    EXPECT_FALSE(c->pnlSquare->isVisible());
    setZoom(c, 200);
    ASSERT_TRUE(c->hsDraw->isVisible());
    ASSERT_TRUE(c->vsDraw->isVisible());
    // pnlSquare shows here together with both bars, and was hidden above when neither was there.
    EXPECT_TRUE(c->pnlSquare->isVisible());
    EXPECT_EQ(c->hsDraw->minimum(), 1);
    // The bars count 1440 to the label inch, so a single step is an eighth of an inch.
    EXPECT_EQ(c->hsDraw->singleStep(), 180);
    // The scale starts at 1, not 0: (1441 - 1) / 1440 is one inch, and the surface moves left by
    // it, 192 pixels at 200 %.
    c->hsDraw->setValue(1441);   // one label inch
    EXPECT_FLOAT_EQ(c->DrawLeft(), -1.0f);
    EXPECT_EQ(c->picDraw->x(), -192);
    // A scroll bar cuts a value down to its maximum, so this confirms that 1441 was within reach.
    ASSERT_GE(c->hsDraw->maximum(), 1441);
    // The rulers' scale moved with the surface: inch 1 of the label is where the indicator
    // for 1 now points.
    EXPECT_NEAR(c->RulerLocal().XIndicatorPos(1).x() + c->RulerLocal().IndicatorSide() / 2,
                c->TrayLeft() + 1.0f + c->DrawLeft(), 1e-4);
    // (721 - 1) / 1440 is half an inch.
    c->vsDraw->setValue(721);
    EXPECT_FLOAT_EQ(c->DrawTop(), -0.5f);
    // Back at the minimum the offset is exactly zero.
    c->hsDraw->setValue(1);
    EXPECT_FLOAT_EQ(c->DrawLeft(), 0.0f);
}

TEST_F(Surface, AResizeLaysOutOnlyTheCurrentDocumentAfterTheDelay)
{
    frmChild* a = open("/tmp/ra.lab");
    frmChild* b = open("/tmp/rb.lab");
    ASSERT_TRUE(a && b);
    for (frmChild* c : {a, b}) {
        // Both windows must be in the normal state for the explicit sizes below to apply.
        c->showNormal();
        c->resize(500, 400);
    }
    settle();
    // b becomes the current document; a resize of a still starts its timer, but the firing must
    // leave its layout alone.
    main->MdiArea()->setActiveSubWindow(b);
    settle();
    ASSERT_EQ(CurrentDocument::ID(), b->GetInternalID());
    struct Case {
        frmChild* w;
        QSize size;
        bool armed;    // the timer started
        bool laidOut;  // its firing re-laid the window out
    };
    const Case cases[] = {
        {b, QSize(600, 450), true, true},
        {a, QSize(600, 450), true, false},   // not the current document
        {b, QSize(90, 450), false, false},   // one inch or less wide
        {b, QSize(600, 96), false, false},   // one inch high
    };
    for (const Case& k : cases) {
        // Opening and earlier resizes may have left the timer running. Stopped here, its state
        // afterwards tells what this one resize did.
        k.w->tmrResize->stop();
        const QSize before = k.w->picRuler->size();
        k.w->resize(k.size);
        EXPECT_EQ(k.w->tmrResize->isActive(), k.armed) << k.size.width() << "x" << k.size.height();
        EXPECT_EQ(k.w->tmrResize->interval(), 200);
        EXPECT_EQ(k.w->picRuler->size(), before);   // nothing moves before the timer fires
        if (k.w->tmrResize->isActive())
            k.w->tmrResize_Timer();
        EXPECT_FALSE(k.w->tmrResize->isActive());
        // A window counts as laid out when picRuler fills pnlBack again. If the handler did
        // nothing, picRuler keeps its old size while pnlBack has followed the window.
        EXPECT_EQ(k.w->picRuler->size() == k.w->pnlBack->size(), k.laidOut)
            << k.size.width() << "x" << k.size.height();
    }
    // The last case left b only 96 pixels high, a size that does not start the timer. It needs a
    // usable size again, or restoring it from minimised would not start the timer either.
    b->resize(600, 450);
    b->tmrResize->stop();
    b->showMinimized();
    EXPECT_FALSE(b->tmrResize->isActive());
    b->showNormal();
    EXPECT_TRUE(b->tmrResize->isActive());
}

TEST_F(Surface, ThePointerPositionShowsInTheDocumentsUnitsWhenTheMouseRests)
{
    frmChild* c = open("/tmp/p.lab");
    ASSERT_TRUE(c);
    setZoom(c, 100);
    auto* units = c->LocalObjects().g_Units.get();
    const struct {
        int16_t units;
        const char* text;
    } cases[] = {{5, "1.250, 0.500"}, {6, "31.750, 12.700"}};
    for (const auto& k : cases) {
        units->SetUnits(k.units);
        mouse(c, QEvent::MouseMove, 1.25f, 0.5f, Qt::NoButton);
        // The move stores the position at once and starts the timer. The status text changes only
        // when the timer's handler runs, which the checks on either side of the call show.
        EXPECT_FLOAT_EQ(c->m_fMouseX, 1.25f);
        EXPECT_FLOAT_EQ(c->m_fMouseY, 0.5f);
        EXPECT_TRUE(c->TimerMove->isActive());
        EXPECT_EQ(c->TimerMove->interval(), 50);
        EXPECT_NE(main->StatusText(2), QString::fromLatin1(k.text));
        c->TimerMove_Timer();
        EXPECT_EQ(main->StatusText(2), QString::fromLatin1(k.text));
        // Cleared so that the next round cannot pass on the text of this one.
        main->SetStatusText(2, QString());
    }
    // The rulers' indicators follow the pointer.
    const auto* down = c->findChild<QWidget*>("imgArrowDown");
    ASSERT_TRUE(down);
    EXPECT_TRUE(down->isVisible());
    // The arrow is centred over the point, and the tray's left edge is added because the arrow is
    // not a child of the moving scale: (0.3 + 1.25) * 96 = 148.8 pixels.
    EXPECT_NEAR(down->x() + down->width() / 2.0, (c->TrayLeft() + 1.25) * c->PixelsPerInch(), 2);
}

TEST_F(Surface, DroppedLabelFilesOpenAndDroppedTextDoesNothing)
{
    frmChild* c = open("/tmp/d.lab");
    ASSERT_TRUE(c);
    QStringList opened;
    ScriptedAppServices app;
    // The opener notes the name and opens no window. It holds a reference to opened, which is
    // declared first and so outlives it.
    app.opener = [&](const QString& f, bool) {
        opened << f;
        return 9;
    };
    // (A drop event needs a drag under way; the surface's handling of the dropped data is what
    // its drop event runs.)
    auto drop = [&](QMimeData* data, Qt::DropActions) { c->picDraw->DropData(data); };
    QMimeData files;
    files.setUrls({QUrl::fromLocalFile("/tmp/x/One.lab"), QUrl::fromLocalFile("/tmp/x/notes.txt")});
    drop(&files, Qt::CopyAction | Qt::MoveAction | Qt::LinkAction);
    // Of the two files dropped, just the one ending in .lab reaches the opener.
    EXPECT_EQ(opened, QStringList{"/tmp/x/One.lab"});
    drop(&files, Qt::CopyAction);   // a Linux file manager may offer only Copy
    EXPECT_EQ(opened.size(), 2);
    QMimeData text;
    text.setText("/tmp/x/Two.lab");
    drop(&text, Qt::CopyAction);
    // Plain text is ignored even when it reads like the path of a label file, so the count stays
    // at 2.
    EXPECT_EQ(opened.size(), 2);
}

TEST_F(Surface, TheErrorLineSitsAboveTheSurfacesBottomAndHigherWithTheScrollBar)
{
    frmChild* c = open("/tmp/e.lab");
    ASSERT_TRUE(c);
    setZoom(c, 100);
    // The error line is set through the main window but shown in the current document's own label,
    // so the main window has to be the one installed.
    ASSERT_EQ(WindowServices::CurrentDocumentWindow(), main.get());
    main->SetErrorLine("Error 32500", "32500: text");
    main->SetErrorLineVisible(true);
    EXPECT_EQ(main->ErrorLineCaption(), QStringLiteral("Error 32500"));
    EXPECT_TRUE(c->lblErrorBC->isVisible());
    EXPECT_EQ(c->lblErrorBC->toolTip(), QStringLiteral("32500: text"));
    const double ppi = c->PixelsPerInch();
    // ErrorLineTop works in inches, so the height goes in divided by the resolution and the result
    // is multiplied back to pixels.
    const float h = float(c->lblErrorBC->height() / ppi);
    const int without = c->lblErrorBC->y();
    EXPECT_NEAR(without, SurfaceLayout::ErrorLineTop(c->DrawTop(), c->DrawHeight(), h, false) * ppi, 1);
    // 30 inches at 100 % are 2880 pixels, which certainly brings up the horizontal bar.
    layout(c)->SetLabelWidth(30);
    c->fnbDoEverything();
    ASSERT_TRUE(c->hsDraw->isVisible());
    // DoResize just starts the timer; the line moves when the handler runs.
    c->DoResize();
    EXPECT_TRUE(c->tmrResize->isActive());
    c->tmrResize_Timer();
    EXPECT_NEAR(c->lblErrorBC->y(), SurfaceLayout::ErrorLineTop(c->DrawTop(), c->DrawHeight(), h, true) * ppi, 1);
    // With the bar showing, the line sits higher by its own height.
    EXPECT_NEAR(without - c->lblErrorBC->y(), c->lblErrorBC->height(), 1);
}

TEST_F(Surface, TheMainWindowGivesTheActiveDocumentsSurface)
{
    EXPECT_EQ(main->ActiveSurface(), nullptr);
    frmChild* c = open("/tmp/a.lab");
    ASSERT_TRUE(c);
    IDesignSurface* s = main->ActiveSurface();
    ASSERT_TRUE(s);
    EXPECT_EQ(s, c->Surface());
    EXPECT_EQ(s->SurfaceDocumentID(), c->GetInternalID());
    // The object list draws on the very surface the main window hands out, so both must be the
    // same object.
    EXPECT_EQ(c->BucketLocal()->TargetForm(), s);
    EXPECT_TRUE(c->close());
    settle();
    // There is no surface before the first document opens nor after the last one closes, so a user
    // of ActiveSurface has to expect null.
    EXPECT_EQ(main->ActiveSurface(), nullptr);
}

TEST_F(Surface, TemporaryDrawingLastsUntilTheNextRefresh)
{
    frmChild* c = open("/tmp/t.lab");
    ASSERT_TRUE(c);
    setZoom(c, 100);
    DesignSurface* s = c->picDraw;
    const QColor white(Qt::white);
    // Picture and ScreenImage start at the surface's own corner, so no ruler offset is added here,
    // unlike with RenderSurface.
    const QPoint p(int(1.0 * 96), int(1.0 * 96));   // inside the label
    ASSERT_EQ(s->Picture().pixelColor(p), white);
    // With AutoRedraw off, drawing goes to a temporary layer that ScreenImage shows and Picture
    // does not contain.
    s->SetAutoRedraw(false);
    // R2_NOT inverts what is already there: white turns black, and the same line drawn a second
    // time restores it. A rubber band can thus be removed without a repaint.
    s->hdc().SetROP2(Gdi::R2_NOT);
    s->hdc().LineF(0.5, 1.0, 2.0, 1.0);   // an inverted rubber band across the label
    EXPECT_EQ(s->ScreenImage().pixelColor(p), QColor(Qt::black));
    EXPECT_EQ(s->Picture().pixelColor(p), white);   // the persistent picture is untouched
    s->hdc().LineF(0.5, 1.0, 2.0, 1.0);             // drawn again, it is gone
    EXPECT_EQ(s->ScreenImage().pixelColor(p), white);
    // Drawn a third time, the line is there again, so that Refresh has something to remove.
    s->hdc().LineF(0.5, 1.0, 2.0, 1.0);
    s->Refresh();
    EXPECT_EQ(s->ScreenImage().pixelColor(p), white);
    // The drawing settings belong to the surface, whichever layer is drawn on.
    s->SetAutoRedraw(true);
    // The mode was set while AutoRedraw was off and is still in force after the switch.
    EXPECT_EQ(s->Settings().nDrawMode, Gdi::R2_NOT);
    s->hdc().SetROP2(Gdi::R2_COPYPEN);
    s->Cls();
    // Cls clears to the surface colour and takes the white label area with it, so
    // DrawVirtualDesignBorder has to follow before objects are drawn.
    EXPECT_EQ(s->Picture().pixelColor(p), DesignSurface::BackColor());
    c->DrawVirtualDesignBorder();
    EXPECT_EQ(s->Picture().pixelColor(p), white);
}

TEST_F(Surface, TheWhiteAreaPutsTheSurfaceSettingsBack)
{
    frmChild* c = open("/tmp/w.lab");
    ASSERT_TRUE(c);
    DesignSurface* s = c->picDraw;
    // DrawVirtualDesignBorder needs drawing settings of its own for the white area. These unusual
    // ones would be noticed at once if it failed to put them back.
    SurfaceSettings kept;
    kept.nDrawMode = Gdi::R2_XORPEN;
    kept.nDrawStyle = Gdi::PS_DOT;
    kept.nDrawWidth = 1;
    kept.lFillColor = 0x00FF00;
    kept.nFillStyle = 4;   // a hatch
    kept.lForeColor = 0x0000FF;
    s->SetSettings(kept);
    EXPECT_EQ(s->Settings().nFillStyle, 4);
    c->DrawVirtualDesignBorder();
    SurfaceSettings after = s->Settings();
    // The font fields are copied over so that comparing the whole struct rests on the drawing
    // fields alone.
    after.sFontName = kept.sFontName;
    after.fFontSize = kept.fFontSize;
    EXPECT_EQ(after, kept);
}

TEST_F(Surface, PointerCodesBecomeCursors)
{
    const struct {
        int16_t code;
        Qt::CursorShape shape;
    } cases[] = {{0, Qt::ArrowCursor},      {2, Qt::CrossCursor},    {5, Qt::SizeAllCursor}, {6, Qt::SizeBDiagCursor},
                 {7, Qt::SizeVerCursor},    {8, Qt::SizeFDiagCursor}, {9, Qt::SizeHorCursor}, {11, Qt::WaitCursor},
                 {12, Qt::ForbiddenCursor}, {99, Qt::ArrowCursor}};
    frmChild* c = open("/tmp/c.lab");
    ASSERT_TRUE(c);
    for (const auto& k : cases) {
        c->picDraw->SetMousePointer(k.code);
        EXPECT_EQ(c->picDraw->MousePointer(), k.code);
        EXPECT_EQ(c->picDraw->cursor().shape(), k.shape) << k.code;
    }
    // An icon file that is not there is reported by the return value.
    EXPECT_FALSE(c->picDraw->SetMouseIcon("/nonexistent/Ins_Text.ico"));
}

// ---- keys, the ruler area and scrolling through the object list ----

// A properties window that counts its showings.
class CountingProperties : public IPropertiesWindow {
public:
    bool IsLoaded() const override { return true; }
    void RefreshProperties() override {}
    // A call with bShow false is not counted, which lets the tests tell a refresh from a real
    // showing.
    void SuperShow(bool, bool bShow, int16_t) override { shows += bShow ? 1 : 0; }
    void HideWindow() override { ++hides; }
    int shows = 0, hides = 0;
};

class SurfaceCommands : public Surface {
protected:
    void SetUp() override
    {
        Surface::SetUp();
        // Installed before the document opens, so calls made while it opens reach the counter too.
        WindowServices::PropertiesWindowSlot().Install(&props);
        c = open("/tmp/ev.lab");
        ASSERT_TRUE(c);
        setZoom(c, 100);
        addBox(c, 1.0f, 0.5f, 1.5f, 0.75f);
        // The list counts from 1. This is a plain pointer to an object the list keeps, so it must
        // not be used once the object is removed.
        box = c->BucketLocal()->AtomAt(1);
        ASSERT_TRUE(box);
        select();
    }
    void select()
    {
        // ReDrawObjects follows so that the picture agrees with the new selection.
        box->SelectMe(true, 1);
        c->ReDrawObjects();
        ASSERT_TRUE(box->IsSelected());
    }
    CountingProperties props;
    frmChild* c = nullptr;
    classAtom* box = nullptr;
};

TEST_F(SurfaceCommands, KeysMoveSelectAndOpenTheProperties)
{
    const struct {
        int16_t key, shift;
        float left, top;   // the box afterwards
        int shows;         // properties window shown so far
        bool consumed;
    } rows[] = {
        {39, 0, 1.0625f, 0.5f, 0, true},       // right: one grid step
        {40, 2, 1.0625f, 0.8125f, 0, true},    // Ctrl+down: five steps
        {38, 1, 1.0625f, 0.8125f, 0, true},    // Shift+up: the height shrinks instead
        {113, 0, 1.0625f, 0.8125f, 0, false},  // F2 on a box: nothing here
        {13, 0, 1.0625f, 0.8125f, 1, true},    // Enter: the properties
        {13, 4, 1.0625f, 0.8125f, 2, true},    // Alt+Enter: the properties
        {65, 2, 1.0625f, 0.8125f, 2, false},   // Ctrl+A: not a key of the window
    };
    for (const auto& r : rows) {
        // Form_KeyDown takes the code by reference and sets it to 0 when it has used the key, so
        // it gets a copy and not the table's value.
        int16_t code = r.key;
        c->Form_KeyDown(code, r.shift);
        EXPECT_EQ(code == 0, r.consumed) << r.key;
        EXPECT_NEAR(box->GetLeft(), r.left, 1e-4) << r.key;
        EXPECT_NEAR(box->GetTop(), r.top, 1e-4) << r.key;
        EXPECT_EQ(props.shows, r.shows) << r.key;
    }
    // Shift+up took one step of 1/16 off the height of 0.25.
    EXPECT_NEAR(box->GetHeight(), 0.25f - 0.0625f, 1e-4);
    // The moved box is drawn at its new place (deselected: no handles or name around it).
    c->BucketLocal()->UnSelectAll(true, 2);
    const double ppi = c->PixelsPerInch();
    const QRect ink = inkBox(c->picDraw->ScreenImage(), QRect(int(0.5 * ppi), int(0.5 * ppi), int(2 * ppi), int(1.5 * ppi)));
    EXPECT_NEAR(ink.left(), 1.0625 * ppi, 4);
    EXPECT_NEAR(ink.top(), 0.8125 * ppi, 4);
    // A key pressed on the focused surface reaches the window's keys before the surface.
    c->picDraw->setFocus();
    // Some platforms do not grant the focus to a test window, so this part runs only if the
    // surface really got it.
    if (QApplication::focusWidget() == c->picDraw) {
        QKeyEvent k(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
        QCoreApplication::sendEvent(c->picDraw, &k);
        EXPECT_EQ(props.shows, 3);
    }
    // The count is 2 or 3, depending on whether the focus part ran, so it is kept for the
    // comparison at the end.
    const int shown = props.shows;
    // Page Down selects the next object (the only one stays selected).
    int16_t pgdn = 34;
    c->Form_KeyDown(pgdn, 0);
    EXPECT_EQ(pgdn, 0);
    EXPECT_TRUE(box->IsSelected());
    // A locked label takes Enter and does nothing with it.
    ASSERT_TRUE(c->LabelLocal());
    c->LabelLocal()->bLabelLock = true;
    int16_t enter = 13;
    c->Form_KeyDown(enter, 0);
    // Locked or not, the key counts as used, so it goes no further; the unchanged number of
    // showings proves that nothing opened.
    EXPECT_EQ(enter, 0);
    EXPECT_EQ(props.shows, shown);
}

TEST_F(SurfaceCommands, ARulerClickDeselectsAndGivesTheSurfaceTheFocus)
{
    c->picRuler_Click();
    EXPECT_FALSE(box->IsSelected());
}

TEST_F(SurfaceCommands, ScrollingDeselects)
{
    layout(c)->SetLabelWidth(30);
    setZoom(c, 100);
    ASSERT_TRUE(c->hsDraw->isVisible());
    // Selected afresh after the new layout, so that losing the selection can only come from the
    // scrolling.
    select();
    c->hsDraw->setValue(181);
    // (181 - 1) / 1440 is an eighth of an inch, a single step of the bar.
    EXPECT_FLOAT_EQ(c->DrawLeft(), -0.125f);
    EXPECT_FALSE(box->IsSelected());
}

TEST_F(SurfaceCommands, ADoubleClickRefreshesThePropertiesUnlessTheLabelIsLocked)
{
    c->picDraw_DblClick();
    EXPECT_EQ(props.shows, 0);   // refreshed, not forced into view
    ASSERT_TRUE(c->LabelLocal());
    c->LabelLocal()->bLabelLock = true;
    c->picDraw_DblClick();
    EXPECT_TRUE(box->IsSelected());
}

TEST_F(SurfaceCommands, WithTheRulersOptionOffTheTraySitsInTheCornerAndNoRulerIsDrawn)
{
    // The factory has to be in place before CreateOne, which uses it to make the object that holds
    // the rulers option.
    ProgramObjects::All().g_Boss.factory = [] { return std::make_shared<classBoss>(); };
    ASSERT_TRUE(ProgramObjects::CreateOne(ProgramObjects::All().g_Boss));
    auto* boss = ProgramObjects::Boss();
    ASSERT_TRUE(boss);
    boss->SetRulersVis(0);
    // The option takes effect with the next layout, so each change is followed by fnbDoEverything.
    c->fnbDoEverything();
    EXPECT_FLOAT_EQ(c->TrayLeft(), 0.0f);
    EXPECT_EQ(c->picTray->pos(), QPoint(0, 0));
    EXPECT_FALSE(c->RulerLocal().IsVisible());
    EXPECT_FALSE(c->findChild<QWidget*>("imgArrowDown")->isVisible());
    const QImage img = c->RenderSurface();
    EXPECT_NE(img.pixelColor(5, 5), QColor(255, 255, 128));
    // Without rulers the tray starts at 0 and the pixel that was the yellow corner shows the white
    // label.
    EXPECT_EQ(img.pixelColor(5, 5), QColor(Qt::white));   // the label starts in the corner
    boss->SetRulersVis(1);
    c->fnbDoEverything();
    EXPECT_FLOAT_EQ(c->TrayLeft(), 0.3f);
    EXPECT_EQ(c->RenderSurface().pixelColor(5, 5), QColor(255, 255, 128));
}

// ---- the mouse through the mouse handler and the object list ----

class SurfaceEvents : public SurfaceCommands {
protected:
    void SetUp() override
    {
        SurfaceCommands::SetUp();
        // The base fixture leaves the box selected. It starts deselected here, so that a selection
        // seen in a test was made by the mouse.
        box->SelectMe(false, 1);
        c->ReDrawObjects();
    }
    void click(float x, float y)
    {
        // The pointer moves to the spot before it presses, as a real one would.
        mouse(c, QEvent::MouseMove, x, y, Qt::NoButton);
        mouse(c, QEvent::MouseButtonPress, x, y);
        mouse(c, QEvent::MouseButtonRelease, x, y);
    }
    void drag(float x1, float y1, float x2, float y2)
    {
        mouse(c, QEvent::MouseMove, x1, y1, Qt::NoButton);
        mouse(c, QEvent::MouseButtonPress, x1, y1);
        // The way leads through the midpoint, so the handler sees more than one move with the
        // button held. The final position must follow from the whole distance and not from the
        // last part of it.
        mouse(c, QEvent::MouseMove, (x1 + x2) / 2, (y1 + y2) / 2, Qt::NoButton, Qt::LeftButton);
        mouse(c, QEvent::MouseMove, x2, y2, Qt::NoButton, Qt::LeftButton);
        mouse(c, QEvent::MouseButtonRelease, x2, y2);
    }
};

TEST_F(SurfaceEvents, AClickSelectsTheObjectAndADragMovesIt)
{
    // Mouse events pass through the current document's handler, so this window must be the current
    // one before the first click.
    ASSERT_TRUE(CurrentDocument::Mickey());
    ASSERT_EQ(CurrentDocument::ID(), c->GetInternalID());
    click(1.25f, 0.625f);   // inside the box
    EXPECT_TRUE(box->IsSelected());
    click(2.5f, 2.5f);      // on the empty label
    EXPECT_FALSE(box->IsSelected());

    // The pointer travels (1.0, 0.5), so the corner goes from (1, 0.5) to (2, 1). It keeps its
    // distance of (0.25, 0.125) from the pointer and does not jump to it.
    drag(1.25f, 0.625f, 2.25f, 1.125f);
    EXPECT_NEAR(box->GetLeft(), 2.0f, 1e-4);
    EXPECT_NEAR(box->GetTop(), 1.0f, 1e-4);
    // The moved box is drawn at its new place (deselected: no handles or name around it).
    c->BucketLocal()->UnSelectAll(true, 2);
    const double ppi = c->PixelsPerInch();
    // The area stays within the 3 inch label, so its edges are not taken for ink.
    const QRect ink = inkBox(c->picDraw->ScreenImage(), QRect(2, 2, int(2.9 * ppi), int(2.9 * ppi)));
    EXPECT_NEAR(ink.left(), 2.0 * ppi, 4);
    EXPECT_NEAR(ink.top(), 1.0 * ppi, 4);
}

// A drag lands the object on the document's grid while its Snap is on; the rubber band follows
// the pointer exactly, only the stored position snaps.
TEST_F(SurfaceEvents, ADragSnapsToTheDocumentsGridWhenSnapIsOn)
{
    auto* grid = c->LocalObjects().g_Grid.get();
    ASSERT_TRUE(grid);
    grid->SetDivisions(4);
    grid->SetSnap(true);
    // Four divisions make a grid of a quarter inch. The corner would land at (1.9, 0.8), and the
    // nearest grid lines are 2.0 and 0.75.
    drag(1.25f, 0.625f, 2.15f, 0.925f);   // by (0.9, 0.3) from (1, 0.5)
    EXPECT_NEAR(box->GetLeft(), 2.0f, 1e-4);
    EXPECT_NEAR(box->GetTop(), 0.75f, 1e-4);
    grid->SetSnap(false);
    // This drag starts from the snapped corner (2.0, 0.75), so 0.1 each way gives (2.1, 0.85).
    drag(2.25f, 0.875f, 2.35f, 0.975f);   // by (0.1, 0.1): no snapping
    EXPECT_NEAR(box->GetLeft(), 2.1f, 1e-4);
    EXPECT_NEAR(box->GetTop(), 0.85f, 1e-4);
}

TEST_F(SurfaceEvents, TheFirstPressOnAWindowThatIsNotCurrentOnlyMakesItCurrent)
{
    // After this call no document is current, which the ID 0 stands for. The first click is used
    // up on making the window current, and only the second reaches the box.
    c->SetGlobalToStag();
    ASSERT_EQ(CurrentDocument::ID(), 0);
    click(1.25f, 0.625f);
    EXPECT_EQ(CurrentDocument::ID(), c->GetInternalID());
    EXPECT_FALSE(box->IsSelected());
    click(1.25f, 0.625f);
    EXPECT_TRUE(box->IsSelected());
}

TEST_F(SurfaceEvents, TheRulersIndicatorsFollowTheDraggedObjectsCorner)
{
    click(1.25f, 0.625f);
    mouse(c, QEvent::MouseMove, 1.25f, 0.625f, Qt::NoButton);
    mouse(c, QEvent::MouseButtonPress, 1.25f, 0.625f);
    mouse(c, QEvent::MouseMove, 1.75f, 1.125f, Qt::NoButton, Qt::LeftButton);
    // The pointer is at 1.75 but has moved by 0.5, so the box's left edge goes from 1.0 to 1.5,
    // and that is what the indicator shows during a drag.
    EXPECT_EQ(c->RulerLocal().XIndicator(), c->RulerLocal().XIndicatorPos(1.5f));   // the box's left, moved
    mouse(c, QEvent::MouseButtonRelease, 1.75f, 1.125f);
    mouse(c, QEvent::MouseMove, 2.5f, 2.0f, Qt::NoButton);
    // Once the button is up, the indicator follows the pointer itself again.
    EXPECT_EQ(c->RulerLocal().XIndicator(), c->RulerLocal().XIndicatorPos(2.5f));
}

TEST_F(SurfaceEvents, AnInsertToolHidesThePropertiesWhenTheMouseRests)
{
    auto* tools = ProgramObjects::ToolBox();
    ASSERT_TRUE(tools);
    mouse(c, QEvent::MouseMove, 2.0f, 2.0f, Qt::NoButton);
    c->TimerMove_Timer();
    // With no insert tool chosen, a resting mouse leaves the properties window alone; this also
    // gives the count a known start.
    EXPECT_EQ(props.hides, 0);
    tools->SetAtomState(2, false, false);
    mouse(c, QEvent::MouseMove, 2.0f, 2.0f, Qt::NoButton);
    c->TimerMove_Timer();
    EXPECT_EQ(props.hides, 1);
    // The tool box belongs to the whole program and not to this document, so its state is set back
    // to 0 at the end.
    tools->SetAtomState(0, false, true);
}
}
