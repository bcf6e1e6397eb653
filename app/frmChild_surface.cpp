// The document window's layout: the ruler area holding the tray and the drawing surface, the
// scroll bars and the corner square; the deferred re-layout after a resize; the white label
// area; and the events of the surface, the scroll bars, the ruler area and the keyboard.

#include "design/DesignObjects.h"
#include "app/AppObjects.h"
#include "app/frmChild.h"

#include "app/mod_Chocolate.h"

#include "app/DesignSurface.h"
#include "app/classBoss.h"
#include "app/StartMDI.h"
#include "app/modVeltraneCommon_menus.h"
#include "app/modVeltraneCommon_window.h"
#include "core/AppState.h"
#include "core/COMutils.h"
#include "core/WindowServices.h"
#include "core/classTrace.h"
#include "core/classUnits.h"
#include "core/modVeltraneCommon.h"
#include "design/SurfaceLayout.h"
#include "design/classDesigner.h"
#include "design/classToolBox.h"
#include "core/classZoom.h"
#include "model/classAtomCol.h"
#include "platform/DeviceContext.h"
#include "platform/ScreenMetrics.h"
#include "print/classLayout.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMouseEvent>
#include <QPainter>
#include <QPolygonF>
#include <QScrollBar>
#include <QTimer>
#include <algorithm>
#include <cmath>

namespace {
// Builds and lays out the widgets of a document window and passes their events on to
// modVeltraneCommon. Positions of the tray and the drawing surface are kept in inches in m_tray
// and m_draw and become pixels through PixelsPerInch(), which follows screen resolution and zoom.
// buildSurface() has to run first, because the other methods use its widgets without testing the
// pointers. A resize starts a one-shot timer; its handler runs fnbAlignComponents(), redraws the
// content and then places the error line, in that order. Key presses come in through eventFilter()
// and mouse actions through callbacks on the surface.
const QString kName = QStringLiteral("frmChild");

void trace(const QString& s)
{
    if (g_bTraceOn)
        classTrace::Current().Log(kName + s);
}

// Pixels of a length, held within what a widget's geometry can take (a damaged layout may be
// huge or not finite).
constexpr double kMaxPixels = 1 << 24;
// The finite test comes first because converting NaN or infinity to int is undefined; such a
// length becomes 0. The cast cuts off the fraction, so px() and pxUp() round before they call
// this.
int toPixels(double v) { return std::isfinite(v) ? int(std::clamp(v, -kMaxPixels, kMaxPixels)) : 0; }
// Used for positions, which go to the nearest pixel, while pxUp() serves sizes, so that a started
// pixel is not lost. 2.003 inches at 96 pixels per inch are 192.288: px() gives 192, pxUp() 193.
int px(double inches, double ppi) { return toPixels(std::round(inches * ppi)); }
int pxUp(double inches, double ppi) { return toPixels(std::ceil(inches * ppi)); }

// The window's back panel. Cascade sizes each document window by its hint: three quarters of
// the workspace (a panel without a layout would give none, and the window would shrink to its
// title bar).
class BackPanel : public QWidget {
public:
    using QWidget::QWidget;
    QSize sizeHint() const override
    {
        // A workspace of 1000 x 600 gives 750 x 450; one of 400 x 300 would give 300 x 225 and is
        // raised to 320 x 240.
        if (const auto* sub = qobject_cast<const QMdiSubWindow*>(parentWidget()); sub && sub->mdiArea())
            return (sub->mdiArea()->viewport()->size() * 3 / 4).expandedTo(QSize(320, 240));
        // Reached when the panel does not sit in a sub-window that belongs to a workspace.
        return {640, 480};
    }
};

// The ruler area: the rulers as drawn at their last refresh, on the surface colour.
class RulerArea : public QWidget {
public:
    RulerArea(QWidget* parent, frmChild* owner) : QWidget(parent), m_owner(owner)
    {
        setObjectName(QStringLiteral("picRuler"));
        // Qt does not clear the background of an opaque widget, so paintEvent() has to cover the
        // whole rectangle itself.
        setAttribute(Qt::WA_OpaquePaintEvent);
    }
    // Draws the rulers anew (the ruler object's Refresh).
    void Redraw()
    {
        // At least one pixel each way: an area of zero size would give a null image, on which a
        // painter cannot start.
        m_picture = QImage(size().expandedTo(QSize(1, 1)), QImage::Format_RGB32);
        m_picture.fill(DesignSurface::BackColor());
        QPainter p(&m_picture);
        const double ppi = m_owner->PixelsPerInch();
        // The ruler object draws in inches; the scale turns them into pixels of the current zoom.
        p.scale(ppi, ppi);
        m_owner->RulerLocal().Draw(p);
        p.end();
        update();
    }

protected:
    // The picture keeps the size it had at the last Redraw(). If the area has grown since, the
    // fill supplies the strip that the picture does not reach.
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.fillRect(rect(), DesignSurface::BackColor());
        p.drawImage(0, 0, m_picture);
    }
    // Acts as a click: left button, and released inside the area. Exceptions are logged here
    // because they must not pass through Qt's event dispatch.
    void mouseReleaseEvent(QMouseEvent* e) override
    {
        if (e->button() != Qt::LeftButton || !rect().contains(e->position().toPoint()))
            return;
        try {
            m_owner->picRuler_Click();
        } catch (...) {
            classTrace::Current().SysError(QStringLiteral("frmChild::picRuler_Click()"), TraceErr::FromCurrentException());
        }
    }

private:
    frmChild* m_owner;
    QImage m_picture;
};

// A ruler indicator: a small black arrow pointing down (X) or right (Y).
class Indicator : public QWidget {
public:
    Indicator(QWidget* parent, const char* name, bool bDown) : QWidget(parent), m_bDown(bDown)
    {
        setObjectName(QString::fromLatin1(name));
        // Clicks on an arrow fall through to the widget beneath it, so the arrows do not get in
        // the way of a ruler click.
        setAttribute(Qt::WA_TransparentForMouseEvents);
        hide();
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        const double w = width(), h = height();
        // At 8 x 8 pixels the down arrow has its corners at (0,0), (8,0) and its tip at (4,8); the
        // right arrow has its tip at (8,4).
        const QPolygonF arrow = m_bDown ? QPolygonF{{0, 0}, {w, 0}, {w / 2, h}} : QPolygonF{{0, 0}, {0, h}, {w, h / 2}};
        p.setPen(Qt::NoPen);
        p.setBrush(Qt::black);
        p.drawPolygon(arrow);
    }

private:
    bool m_bDown;
};

// Qt's key as the VB key code (0: a key the window's commands do not know).
int16_t vbKeyCode(int key)
{
    // Letters, digits and function keys are consecutive in both numberings, so an offset is
    // enough: C gives 67, 7 gives 55, F5 gives 116.
    if (key >= Qt::Key_A && key <= Qt::Key_Z)
        return int16_t(key - Qt::Key_A + 65);
    if (key >= Qt::Key_0 && key <= Qt::Key_9)
        return int16_t(key - Qt::Key_0 + 48);
    if (key >= Qt::Key_F1 && key <= Qt::Key_F12)
        return int16_t(key - Qt::Key_F1 + 112);
    switch (key) {
    case Qt::Key_Left: return 37;
    case Qt::Key_Up: return 38;
    case Qt::Key_Right: return 39;
    case Qt::Key_Down: return 40;
    case Qt::Key_PageUp: return 33;
    case Qt::Key_PageDown: return 34;
    case Qt::Key_Home: return 36;
    case Qt::Key_End: return 35;
    // Return and the keypad's Enter share one code, so the commands cannot tell them apart.
    case Qt::Key_Return:
    case Qt::Key_Enter: return 13;
    case Qt::Key_Escape: return 27;
    case Qt::Key_Delete: return 46;
    case Qt::Key_Insert: return 45;
    case Qt::Key_Tab: return 9;
    case Qt::Key_Backspace: return 8;
    case Qt::Key_Space: return 32;
    default: return 0;
    }
}

// Adds up the bits Shift 1, Ctrl 2 and Alt 4: Ctrl+Shift gives 3, Ctrl+Alt gives 6. Other
// modifiers are dropped.
int16_t vbShift(Qt::KeyboardModifiers m)
{
    return int16_t(((m & Qt::ShiftModifier) ? 1 : 0) | ((m & Qt::ControlModifier) ? 2 : 0) |
                   ((m & Qt::AltModifier) ? 4 : 0));
}
}

// Rulers count as switched on while there is no options object to ask.
bool frmChild::RulersOption()
{
    const auto* boss = ProgramObjects::Boss();
    return !boss || boss->GetRulersVis();
}

// Nests the widgets: pnlBack holds picRuler, which holds picTray, which holds picDraw. A position
// is therefore relative to the next outer widget, and moving the tray moves the surface with it.
// The scroll bars and the corner square are siblings of picRuler. Tray, surface and bars start
// hidden; fnbAlignComponents() shows the first two.
void frmChild::buildSurface()
{
    pnlBack = new BackPanel(this);
    pnlBack->setObjectName(QStringLiteral("pnlBack"));
    setWidget(pnlBack);

    auto* ruler = new RulerArea(pnlBack, this);
    picRuler = ruler;
    picTray = new QWidget(picRuler);
    picTray->setObjectName(QStringLiteral("picTray"));
    picTray->setAutoFillBackground(true);
    QPalette pal = picTray->palette();
    pal.setColor(QPalette::Window, DesignSurface::BackColor());
    picTray->setPalette(pal);
    picTray->hide();

    // The callbacks look up lblErrorBC and m_choco when they are called, and both are created
    // further down. The caption callback uses the label untested, so it must not run before the
    // label exists; the editor callbacks do test theirs.
    DesignSurface::Owner owner;
    owner.documentID = [this] { return m_nInternalID; };
    owner.drawVirtualDesignBorder = [this] { DrawVirtualDesignBorder(); };
    // A new caption from the surface keeps the tooltip that is already set.
    owner.setErrorCaption = [this](const QString& s) { SetErrorLine(s, lblErrorBC->toolTip()); };
    owner.commitInPlaceEdit = [this] {
        if (m_choco)
            m_choco->Commit();
    };
    owner.showInPlaceEditor = [this](classAtom& a) { return m_choco && m_choco->Show(a); };
    picDraw = new DesignSurface(picTray, std::move(owner));
    picDraw->hide();
    picDraw->onMouseDown = [this](int16_t b, int16_t s, float x, float y) { picDraw_MouseDown(b, s, x, y); };
    picDraw->onMouseMove = [this](int16_t b, int16_t s, float x, float y) { picDraw_MouseMove(b, s, x, y); };
    picDraw->onMouseUp = [this](int16_t b, int16_t s, float x, float y) { picDraw_MouseUp(b, s, x, y); };
    picDraw->onDblClick = [this] { picDraw_DblClick(); };
    picDraw->onDropFiles = [this](const QStringList& files) { picDraw_OLEDragDrop(files); };

    lblErrorBC = new QLabel(picDraw);
    lblErrorBC->setObjectName(QStringLiteral("lblErrorBC"));
    lblErrorBC->setStyleSheet(QStringLiteral("color: red; background: transparent;"));
    lblErrorBC->hide();

    m_choco = new ChocoEditor(*this);
    imgArrowDown = new Indicator(picRuler, "imgArrowDown", true);
    imgArrowRight = new Indicator(picRuler, "imgArrowRight", false);

    hsDraw = new QScrollBar(Qt::Horizontal, pnlBack);
    hsDraw->setObjectName(QStringLiteral("hsDraw"));
    hsDraw->hide();
    vsDraw = new QScrollBar(Qt::Vertical, pnlBack);
    vsDraw->setObjectName(QStringLiteral("vsDraw"));
    vsDraw->hide();
    // Moving the range to 1..1 changes the value from 0 to 1 and so emits valueChanged. The
    // handlers are connected further down, which keeps them from running on a half-built window.
    for (QScrollBar* bar : {hsDraw, vsDraw}) {
        bar->setRange(1, 1);
        bar->setValue(1);
    }
    pnlSquare = new QWidget(pnlBack);
    pnlSquare->setObjectName(QStringLiteral("pnlSquare"));
    pnlSquare->setAutoFillBackground(true);
    pnlSquare->hide();
    connect(hsDraw, &QScrollBar::valueChanged, this, [this] { hsDraw_Change(); });
    connect(vsDraw, &QScrollBar::valueChanged, this, [this] { vsDraw_Change(); });

    tmrResize = new QTimer(this);
    tmrResize->setObjectName(QStringLiteral("tmrResize"));
    // Single shot, and restarted by each resize: while the user drags the frame the layout waits
    // until 200 ms have passed without a change.
    tmrResize->setSingleShot(true);
    tmrResize->setInterval(200);
    connect(tmrResize, &QTimer::timeout, this, [this] { tmrResize_Timer(); });
    TimerMove = new QTimer(this);
    TimerMove->setObjectName(QStringLiteral("TimerMove"));
    TimerMove->setSingleShot(true);
    TimerMove->setInterval(50);
    connect(TimerMove, &QTimer::timeout, this, [this] {
        try {
            TimerMove_Timer();
        } catch (...) {
            classTrace::Current().SysError(QStringLiteral("frmChild::TimerMove_Timer()"), TraceErr::FromCurrentException());
        }
    });

    // The ruler object reaches the widgets through these two callbacks: one repaints the ruler
    // area, the other moves the arrows. The arrows must exist by now.
    m_RulerLocal.classRuler_Init1({[ruler] { ruler->Redraw(); }, [this] { placeIndicators(); }});
    // Comes last so that the widgets made above are all found; later ones are picked up by
    // eventFilter().
    previewKeysOf(this);
}

// ---- geometry -------------------------------------------------------------------------------

int16_t frmChild::SurfaceZoom() const
{
    // A designer zoom of 0 or less reads as 100, since PixelsPerInch() is built on it and is used
    // as a divisor. Without a designer the document's own percentage is taken as it is.
    if (auto* d = m_local.g_Designer.get())
        return d->GetZoom() > 0 ? d->GetZoom() : int16_t(100);
    return zoomPct();
}

// 96 dpi at a zoom of 150 gives 144 pixels per inch.
double frmChild::PixelsPerInch() const { return ScreenMetrics::DpiX() * SurfaceZoom() / 100.0; }

IDesignSurface* frmChild::Surface() const { return picDraw; }

// The inverse of px(): 864 pixels at 144 pixels per inch are 6 inches. It depends on the widget's
// present size, so picRuler must be sized before it is asked.
float frmChild::RulerScaleWidth() const { return float(picRuler->width() / PixelsPerInch()); }

float frmChild::RulerScaleHeight() const { return float(picRuler->height() / PixelsPerInch()); }

void frmChild::placeTray()
{
    const double ppi = PixelsPerInch();
    picTray->setGeometry(px(m_tray.fLeft, ppi), px(m_tray.fTop, ppi), pxUp(m_tray.fWidth, ppi),
                         pxUp(m_tray.fHeight, ppi));
}

void frmChild::placeDraw()
{
    const double ppi = PixelsPerInch();
    // The zoom is handed over with every placement, so the surface's own scale and its pixel size
    // stay in step.
    picDraw->SetZoom(SurfaceZoom());
    picDraw->setGeometry(px(m_draw.fLeft, ppi), px(m_draw.fTop, ppi), pxUp(m_draw.fWidth, ppi),
                         pxUp(m_draw.fHeight, ppi));
}

// Like the three setters below, stores inches and places the surface at once. Code that changes
// several values writes m_draw directly and calls placeDraw() once, as Refresh_WhiteLabel_Sizes()
// does.
void frmChild::SetDrawLeft(float f)
{
    m_draw.fLeft = f;
    placeDraw();
}

void frmChild::SetDrawTop(float f)
{
    m_draw.fTop = f;
    placeDraw();
}

void frmChild::SetDrawWidth(float f)
{
    m_draw.fWidth = f;
    placeDraw();
}

void frmChild::SetDrawHeight(float f)
{
    m_draw.fHeight = f;
    placeDraw();
}

void frmChild::placeIndicators()
{
    const bool show = m_RulerLocal.IndicatorsVisible();
    const double ppi = PixelsPerInch();
    // Never below one pixel, so a small zoom cannot make the arrows vanish.
    const int side = std::max(1, px(m_RulerLocal.IndicatorSide(), ppi));
    const QPointF x = m_RulerLocal.XIndicator(), y = m_RulerLocal.YIndicator();
    imgArrowDown->setGeometry(px(x.x(), ppi), px(x.y(), ppi), side, side);
    imgArrowRight->setGeometry(px(y.x(), ppi), px(y.y(), ppi), side, side);
    imgArrowDown->setVisible(show);
    imgArrowRight->setVisible(show);
    if (show) {
        // The arrows are siblings of the tray and would be hidden wherever it lies above them.
        imgArrowDown->raise();
        imgArrowRight->raise();
    }
}

// Sizes the label first, because its height, converted to inches, decides the top position. The
// scroll bar's visibility counts as well, so this belongs after the bars have been aligned;
// isVisible() is also false while a parent is hidden.
void frmChild::placeErrorLine()
{
    lblErrorBC->adjustSize();
    const double ppi = PixelsPerInch();
    const float h = float(lblErrorBC->height() / ppi);
    const float top = SurfaceLayout::ErrorLineTop(m_draw.fTop, m_draw.fHeight, h, hsDraw->isVisible());
    lblErrorBC->move(0, px(top, ppi));
}

// Goes by the document's zoom, whereas placement goes by SurfaceZoom(). The two agree once
// fnbDoEverything() has passed the zoom to the designer.
float frmChild::fn_AdjRulerMargin() const { return SurfaceLayout::fn_AdjRulerMargin(zoomPct()); }

// Works out border, surface and tray from the label size and from the ruler area's size in twips,
// so picRuler must have its final geometry before the call. The border size is kept for
// DrawVirtualDesignBorder().
void frmChild::Refresh_WhiteLabel_Sizes(float fWidth, float fHeight)
{
    trace(QStringLiteral(".Refresh_WhiteLabel_Sizes() BEGIN"));
    const SurfaceLayout::WhiteLabelSizes s = SurfaceLayout::Refresh_WhiteLabel_Sizes(
        fWidth, fHeight, picRuler->width() * double(ScreenMetrics::TwipsPerPixelX()),
        picRuler->height() * double(ScreenMetrics::TwipsPerPixelY()), SurfaceZoom());
    m_fVirtualBorderHeight = s.fVirtualBorderHeight;
    m_fVirtualBorderWidth = s.fVirtualBorderWidth;
    m_draw.fWidth = s.fDrawWidth;
    m_draw.fHeight = s.fDrawHeight;
    m_tray.fHeight = s.fTrayHeight;
    m_tray.fWidth = s.fTrayWidth;
    placeTray();
    placeDraw();
    trace(QStringLiteral(".Refresh_WhiteLabel_Sizes() END"));
}

// The order matters: the ruler area is sized first, then the tray and surface that are computed
// from it, then the rulers, then the scroll bars. bReDraaw also redraws the objects at the end;
// the resize timer passes false and redraws by itself.
void frmChild::fnbAlignComponents(bool bReDraaw)
{
    trace(QStringLiteral(".fnbAlignComponents() BEGIN"));
    // The back panel fills the window's client area (the window's frame is its own).
    picRuler->setGeometry(0, 0, pnlBack->width(), pnlBack->height());
    // Skip stays set while the ruler's size, units, zoom and origin change, and is cleared just
    // before the one Refresh() below.
    m_RulerLocal.SetSkip(true);
    const bool rulers = RulersOption();
    const float M = fn_AdjRulerMargin();
    m_tray.fLeft = m_tray.fTop = rulers ? M : 0.0f;
    placeTray();
    // Without a layout the border size of the last run is used again.
    float fWidth = m_fVirtualBorderWidth, fHeight = m_fVirtualBorderHeight;
    if (auto* layout = m_local.g_Layout.get()) {
        fWidth = layout->GetLabelWidth();
        fHeight = layout->GetLabelHeight();
    }
    Refresh_WhiteLabel_Sizes(fWidth, fHeight);
    if (rulers) {
        m_RulerLocal.classRuler_Init2(0, 0, M, RulerScaleWidth(), RulerScaleHeight());
        m_RulerLocal.SetUnits(units());
        m_RulerLocal.SetZoom(SurfaceZoom());
        m_RulerLocal.SetVisibility(true);
        m_RulerLocal.SetIndicators(0, 0);
    } else {
        m_RulerLocal.SetVisibility(false);
    }
    modVeltraneCommon::lc_AlignScrollBars(*this);
    picRuler->show();
    // The surface's position is negative when scrolled: fLeft at -1.5 makes the ruler start at 1.5
    // inches. It is read after the scroll bars are aligned, as that call receives the window and
    // can move the surface. Top comes before left here.
    m_RulerLocal.SetScaleTopLeft(-m_draw.fTop, -m_draw.fLeft);
    m_RulerLocal.SetSkip(false);
    m_RulerLocal.Refresh();
    trace(QStringLiteral(".fnbAlignComponents() setting picTray/picDraw.Visible"));
    picTray->show();
    picDraw->show();
    pnlSquare->raise();
    if (bReDraaw) {
        trace(QStringLiteral(".fnbAlignComponents() calling m_BucketLocal.ReDrawAll()"));
        ReDrawObjects();
    }
    trace(QStringLiteral(".fnbAlignComponents() END"));
}

void frmChild::fnbDoEverything()
{
    auto* designer = m_local.g_Designer.get();
    // The surface shows the document's zoom: the designer takes the zoom's percent.
    if (designer)
        designer->SetZoom(zoomPct());
    // Keeps the border size as it was before the zoom call.
    fOrigDrawWidth = m_fVirtualBorderWidth;
    fOrigDrawHeight = m_fVirtualBorderHeight;
    trace(QStringLiteral(".fnbDoEverything() calling lc_fnbZoomMe(Me)"));
    modVeltraneCommon::lc_fnbZoomMe(*this);
    trace(QStringLiteral(".fnbDoEverything() calling m_DesignerLocal.SaveDrawingSurfaceStuff()"));
    if (designer)
        designer->SaveDrawingSurfaceStuff();
    trace(QStringLiteral(".fnbDoEverything() exiting"));
}

// Asks for a layout without doing it now; a request already waiting is replaced, so several calls
// in a row lead to one run.
void frmChild::DoResize() { tmrResize->start(200); }

void frmChild::DrawVirtualDesignBorder()
{
    // The surface's settings are put back on both ways out, so the pen, brush and raster mode set
    // here do not carry over into later drawing.
    const SurfaceSettings kept = picDraw->Settings();
    try {
        float fLeft = 0, fTop = 0;
        if (const auto* pal = CurrentDocument::WorkPalette()) {
            fLeft = pal->GetMarginLeft();
            fTop = pal->GetMarginTop();
        }
        DeviceContext& dc = picDraw->hdc();
        // White merged into the surface (OR): outline and filling.
        dc.SetROP2(Gdi::R2_MERGEPEN);
        // 255 OR any value is 255, so the label turns white whatever lay beneath. Objects drawn
        // earlier inside it would be covered, so it has to come before them.
        dc.SetPen(Gdi::PS_SOLID, 1, Gdi::Rgb(255, 255, 255));
        dc.SetSolidBrush(Gdi::Rgb(255, 255, 255));
        dc.RectangleF(fLeft, fTop, double(fLeft) + m_fVirtualBorderWidth, double(fTop) + m_fVirtualBorderHeight);
        picDraw->SetSettings(kept);
    } catch (...) {
        picDraw->SetSettings(kept);
        classTrace::Current().SysError(kName + QStringLiteral("::DrawVirtualDesignBorder()"), TraceErr::FromCurrentException());
    }
}

void frmChild::ReDrawObjects()
{
    // The object list draws on the surface it was given; without one only the label shows.
    if (classAtomCol* bucket = BucketLocal(); bucket && bucket->TargetForm() == picDraw) {
        bucket->ReDrawAll();
        return;
    }
    // AutoRedraw is switched on for the clearing and the border and then returned to its former
    // state.
    const bool kept = picDraw->AutoRedraw();
    picDraw->SetAutoRedraw(true);
    picDraw->Cls();
    DrawVirtualDesignBorder();
    picDraw->Refresh();
    picDraw->SetAutoRedraw(kept);
}

void frmChild::RefreshRulers()
{
    m_RulerLocal.SetUnits(units());
    m_RulerLocal.Refresh();
}

// The grab includes the children of picRuler that are showing, such as the tray, the surface and
// the arrows, but not the scroll bars, which belong to pnlBack.
QImage frmChild::RenderSurface()
{
    return picRuler->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

// ---- the error line ---------------------------------------------------------------------------

QString frmChild::ErrorLineCaption() const { return lblErrorBC->text(); }

void frmChild::SetErrorLine(const QString& sCaption, const QString& sToolTip)
{
    lblErrorBC->setText(sCaption);
    lblErrorBC->setToolTip(sToolTip);
    // A new text can change the label's height, and with it the top position.
    placeErrorLine();
}

void frmChild::SetErrorLineVisible(bool bVisible)
{
    // Remembers what was asked for; the label's own isVisible() would also be false while the
    // surface is hidden.
    m_bErrorLineShown = bVisible;
    lblErrorBC->setVisible(bVisible);
    if (bVisible)
        lblErrorBC->raise();
}

// ---- resizing ---------------------------------------------------------------------------------

void frmChild::resizeEvent(QResizeEvent* e)
{
    QMdiSubWindow::resizeEvent(e);
    try {
        Form_Resize();
    } catch (...) {
        classTrace::Current().SysError(kName + QStringLiteral("::Form_Resize()"), TraceErr::FromCurrentException());
    }
}

void frmChild::Form_Resize()
{
    const bool bMinimized = isMinimized();
    // Done for minimised windows too. It has its own try block so that a failing title does not
    // keep the layout from being started.
    if (m_nInternalID > 0) {
        try {
            ChildSetTitle(false, QString());
        } catch (...) {
            classTrace::Current().SysError(kName + QStringLiteral("::Form_Resize()"), TraceErr::FromCurrentException());
        }
    }
    // A window of one inch or less, or a minimised one, is not laid out again.
    const double w = width() * double(ScreenMetrics::TwipsPerPixelX());
    const double h = height() * double(ScreenMetrics::TwipsPerPixelY());
    // 1440 twips are one inch. At 15 twips per pixel a width of 96 pixels gives exactly 1440 and
    // is refused, while 97 gives 1455 and passes.
    if (w > 1440 && h > 1440 && !bMinimized)
        tmrResize->start(200);
}

void frmChild::tmrResize_Timer()
{
    tmrResize->stop();
    try {
        // A window that is not the current document leaves without a layout and does not restart
        // the timer; it needs another resize or DoResize().
        if (m_nInternalID != CurrentDocument::ID()) {
            if (g_bTraceOn)
                classTrace::Current().Log(QStringLiteral("frmChild::") + QStringLiteral("tmrResize_Timer() InternalID=") +
                                          QString::number(m_nInternalID) +
                                          QStringLiteral(" exiting sub since IDs are different") + QStringLiteral("..."));
            return;
        }
    } catch (...) {
        classTrace::Current().SysError(kName + QStringLiteral("::tmrResize_Timer()"), TraceErr::FromCurrentException());
        return;
    }
    // Each step is guarded separately, so the steps do not share one try block.
    const auto step = [](const std::function<void()>& f) { classTrace::Guarded(kName + QStringLiteral("::tmrResize_Timer()"), f); };
    step([this] { fnbAlignComponents(false); });
    step([this] {
        const classAtomCol* bucket = BucketLocal();
        // With objects present everything is drawn again, since the alignment above was told not
        // to; an empty document just needs a refresh.
        if (bucket && bucket->PicAtomCount() > 0)
            ReDrawObjects();
        else
            picDraw->Refresh();
    });
    // Last, because it reads the surface's position and the scroll bar's visibility, which the
    // first step sets.
    step([this] { placeErrorLine(); });
}

// ---- the pointer position -----------------------------------------------------------------------

void frmChild::TimerMove_Timer()
{
    TimerMove->stop();
    // Shows the position stored by the last mouse move, converted to the document's units, once
    // the main window is loaded.
    if (g_bMainLoaded) {
        const int16_t nUnits = units();
        modVeltraneCommon::lc_StsMousePos(COMutils::ConvertUnitsValue(m_fMouseX, 5, nUnits),
                                          COMutils::ConvertUnitsValue(m_fMouseY, 5, nUnits));
    }
    // An insert tool is chosen: the properties window makes way.
    const auto* toolBox = ProgramObjects::ToolBox();
    if (toolBox && toolBox->GetAtomState() != 0)
        if (IPropertiesWindow* prop = WindowServices::PropertiesWindow())
            prop->HideWindow();
}

// ---- surface events -------------------------------------------------------------------------------

void frmChild::picDraw_MouseDown(int16_t Button, int16_t Shift, float X, float Y)
{
    // An activation or a redraw that is waiting runs before the press is looked at.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    // User input was held back while the waiting events ran, so a second press could not cut in.
    // Timers could fire, though, so the layout may have changed. If activation throws, the error
    // is logged and the press is still handled.
    try {
        if (ZapMePlease())
            return;   // the press only made this document the current one
    } catch (...) {
        classTrace::Current().SysError(QStringLiteral("frmChild::") + QStringLiteral("picDraw_MouseDown()"),
                                       TraceErr::FromCurrentException());
    }
    modVeltraneCommon::lc_picDraw_MouseDown(*this, Button, Shift, X, Y);
}

void frmChild::picDraw_MouseMove(int16_t Button, int16_t Shift, float X, float Y)
{
    modVeltraneCommon::lc_picDraw_MouseMove(*this, Button, Shift, X, Y);
    m_fMouseX = X;
    m_fMouseY = Y;
    // Every move starts the 50 ms again, so the position is reported when the pointer pauses, not
    // for each move.
    TimerMove->stop();
    TimerMove->start(50);
}

void frmChild::picDraw_MouseUp(int16_t Button, int16_t Shift, float X, float Y)
{
    modVeltraneCommon::lc_picDraw_MouseUp(*this, Button, Shift, X, Y);
}

void frmChild::picDraw_DblClick() { modVeltraneCommon::lc_picDraw_DblClick(*this); }

void frmChild::picDraw_OLEDragDrop(const QStringList& files) { StartMDI::OpenDroppedFiles(files); }

void frmChild::picRuler_Click() { modVeltraneCommon::lc_picRuler_Click(*this); }

void frmChild::hsDraw_Change() { modVeltraneCommon::lc_hsDraw_Change(*this); }

bool frmChild::ChocoIsVisible() const { return m_choco && m_choco->IsVisible(); }

void frmChild::ChocoDeleteKey()
{
    if (m_choco)
        m_choco->DeleteKey();
}

void frmChild::vsDraw_Change() { modVeltraneCommon::lc_vsDraw_Change(*this); }

// ---- keys ---------------------------------------------------------------------------------------------

void frmChild::previewKeysOf(QWidget* w)
{
    // findChildren() goes down through all levels. Calling this again does no harm, as Qt keeps
    // one entry for a filter installed twice on the same object.
    w->installEventFilter(this);
    for (QWidget* child : w->findChildren<QWidget*>())
        child->installEventFilter(this);
}

bool frmChild::eventFilter(QObject* watched, QEvent* e)
{
    if (e->type() == QEvent::ChildAdded) {
        // Controls added later preview their keys too.
        if (auto* w = qobject_cast<QWidget*>(static_cast<QChildEvent*>(e)->child()))
            w->installEventFilter(this);
        return QMdiSubWindow::eventFilter(watched, e);
    }
    // The menu commands' shortcuts take the enabling of the current selection (Ctrl+A, then Del;
    // F6 for the Format menu's Source), as if their menu had been opened.
    if (e->type() == QEvent::ShortcutOverride && watched == QApplication::focusWidget() && !m_bClosed) {
        RefreshMenuContext(3);
        modVeltraneCommon::lc_mnuFormat_Click(*this);
    }
    // Each press once: where it arrives (the focused control), not again on its way up.
    if (e->type() != QEvent::KeyPress || !m_bKeyPreview || watched != QApplication::focusWidget())
        return QMdiSubWindow::eventFilter(watched, e);
    // Keys typed into a dialog or another window of their own stay there.
    if (auto* w = qobject_cast<QWidget*>(watched); !w || w->window() != window())
        return QMdiSubWindow::eventFilter(watched, e);
    auto* k = static_cast<QKeyEvent*>(e);
    int16_t code = vbKeyCode(k->key());
    // Keys without a code, and modifier keys pressed alone, go straight to the control.
    if (code == 0)
        return QMdiSubWindow::eventFilter(watched, e);
    // Form_KeyDown() takes the code by reference and sets it to 0 when it has used the key. Del
    // goes in as 46; if it comes back as 0 the filter returns true and the focused control never
    // sees the press. If the handler throws before clearing the code, the key carries on to the
    // control.
    const int16_t given = code;
    try {
        Form_KeyDown(code, vbShift(k->modifiers()));
    } catch (...) {
        classTrace::Current().SysError(QStringLiteral("lc_Form_KeyDown()"), TraceErr::FromCurrentException());
    }
    // A key the window's commands took goes no further.
    if (code == 0 && given != 0)
        return true;
    return QMdiSubWindow::eventFilter(watched, e);
}

void frmChild::Form_KeyDown(int16_t& KeyCode, int16_t Shift) { modVeltraneCommon::lc_Form_KeyDown(*this, KeyCode, Shift); }
