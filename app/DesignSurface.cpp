/*
 * Keeps a document window's drawing in two images and turns Qt's mouse and drop events into calls
 * on the window's callbacks. Drawing enters through hdc(), which picks the layer by AutoRedraw; a
 * flag marks the screen image as out of date, and the next paint, temporary drawing or
 * ScreenImage() copies the persistent picture over it. That copy replaces the whole screen image,
 * so it also wipes temporary drawing. Positions reach the window in label inches, and requests to
 * the window go through the optional functions in Owner.
 */
#include "app/DesignSurface.h"

#include "core/CmdLineValues.h"
#include "core/classTrace.h"
#include "platform/ScreenMetrics.h"
#include "platform/VbColor.h"
#include "platform/Vb.h"

#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QUrl>
#include <cmath>

namespace {
// Builds a bit mask, so a move with left and right held gives 1 + 2 = 3.
int16_t vbButton(Qt::MouseButtons b)
{
    int16_t n = 0;
    if (b & Qt::LeftButton)
        n |= 1;
    if (b & Qt::RightButton)
        n |= 2;
    if (b & Qt::MiddleButton)
        n |= 4;
    return n;
}

int16_t vbShift(Qt::KeyboardModifiers m)
{
    int16_t n = 0;
    if (m & Qt::ShiftModifier)
        n |= 1;
    if (m & Qt::ControlModifier)
        n |= 2;
    if (m & Qt::AltModifier)
        n |= 4;
    return n;
}

// Keeps the local files only: a drop of one file and one web address yields a list of one.
QStringList droppedFiles(const QMimeData* data)
{
    QStringList files;
    if (data && data->hasUrls())
        for (const QUrl& u : data->urls())
            if (u.isLocalFile())
                files << u.toLocalFile();
    return files;
}

// The VB fill style of a brush: 0 solid, 1 transparent, 2 to 7 the hatches.
int16_t fillStyleOf(const DeviceContext& dc)
{
    if (dc.GetBrushStyle() == Gdi::BS_NULL)
        return 1;
    // Finds the style by trying each hatch, the reverse of what applySettings does; a hatch that
    // matches none of them is reported as solid.
    if (dc.GetBrushStyle() == Gdi::BS_HATCHED)
        for (int16_t f = 2; f <= 7; ++f)
            if (Gdi::HatchForFillStyle(f) == dc.GetBrushHatch())
                return f;
    return 0;
}
}

DesignSurface::DesignSurface(QWidget* parent, Owner owner) : QWidget(parent), m_owner(std::move(owner))
{
    setObjectName(QStringLiteral("picDraw"));
    // Qt does not clear the background with this attribute, so paintEvent has to cover the whole
    // widget itself.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::StrongFocus);
    // Moves are wanted with no button held too.
    setMouseTracking(true);
    setAcceptDrops(true);
    const int dpiX = int(std::lround(ScreenMetrics::DpiX())), dpiY = int(std::lround(ScreenMetrics::DpiY()));
    // One pixel gives the contexts a valid image to work on before the first resize.
    m_persist = QImage(1, 1, QImage::Format_RGB32);
    m_persist.fill(BackColor());
    m_screen = m_persist.copy();
    // The contexts are given the addresses of the two members. Later pictures are therefore
    // assigned into these same members, and the contexts, declared after the images, are destroyed
    // before them.
    m_dcPersist = std::make_unique<DeviceContext>(&m_persist, dpiX, dpiY);
    m_dcScreen = std::make_unique<DeviceContext>(&m_screen, dpiX, dpiY);
    m_dcPersist->SetSmoothText(true);
    m_dcScreen->SetSmoothText(true);
    applyScale(*m_dcPersist);
    applyScale(*m_dcScreen);
}

DesignSurface::~DesignSurface() = default;

QColor DesignSurface::BackColor() { return VbColor::ToQColor(VbColor::vbButtonFace); }

void DesignSurface::applyScale(DeviceContext& dc) const
{
    dc.SetScaleMode(Gdi::vbInches);
    dc.SetScaleOrigin(0, 0);
    dc.SetScaleZoom(m_nZoom / 100.0);
}

// Zero or a negative zoom falls back to 100. Only the scale changes here: what is already drawn
// keeps its old size until the caller draws it again.
void DesignSurface::SetZoom(int16_t nZoomPct)
{
    m_nZoom = nZoomPct > 0 ? nZoomPct : int16_t(100);
    applyScale(*m_dcPersist);
    applyScale(*m_dcScreen);
}

double DesignSurface::PixelsPerInch() const { return ScreenMetrics::DpiX() * m_nZoom / 100.0; }

QPointF DesignSurface::ToInches(const QPointF& px) const
{
    // At 96 dpi and 150 percent an inch is 144 pixels, so pixel 72 becomes 0.5 inch. Each axis
    // uses its own dpi.
    return {px.x() / PixelsPerInch(), px.y() / (ScreenMetrics::DpiY() * m_nZoom / 100.0)};
}

int16_t DesignSurface::SurfaceDocumentID() const { return m_owner.documentID ? m_owner.documentID() : 0; }

// The deep copy keeps the layers apart, so drawing on one cannot show on the other.
void DesignSurface::syncScreen()
{
    m_screen = m_persist.copy();
    m_bPersistChanged = false;
}

// Both the repaint request and the flag are set before the caller has drawn, since the drawing
// happens through the returned reference. Ask for the context again for each round of drawing: a
// paint in between clears the flag, and later strokes through an old reference would not be shown.
DeviceContext& DesignSurface::hdc()
{
    update();
    if (m_bAutoRedraw) {
        m_bPersistChanged = true;   // shown at the next paint
        return *m_dcPersist;
    }
    // Temporary drawing goes over the latest picture.
    if (m_bPersistChanged)
        syncScreen();
    return *m_dcScreen;
}

// Carries over pen, brush, raster operation, text settings and font. The scale is left out because
// applyScale gives both contexts the same one.
void DesignSurface::copyState(const DeviceContext& from, DeviceContext& to)
{
    to.SetPen(from.GetPenStyle(), from.GetPenWidth(), from.GetPenColor());
    switch (from.GetBrushStyle()) {
    case Gdi::BS_NULL:
        to.SetNullBrush();
        break;
    case Gdi::BS_HATCHED:
        to.SetHatchBrush(from.GetBrushHatch(), from.GetBrushColor());
        break;
    default:
        to.SetSolidBrush(from.GetBrushColor());
        break;
    }
    to.SetROP2(from.GetROP2());
    to.SetBkMode(from.GetBkMode());
    to.SetBkColor(from.GetBkColor());
    to.SetTextColor(from.GetTextColor());
    to.SetTextAlign(from.GetTextAlign());
    to.SelectFont(from.GetFont());
}

void DesignSurface::SetAutoRedraw(bool b)
{
    // More than a shortcut: the layer not in use may hold older settings, and copying from it
    // without a real switch would overwrite the current ones.
    if (b == m_bAutoRedraw)
        return;
    // One picture box, one set of drawing settings, whichever layer is drawn on.
    if (b)
        copyState(*m_dcScreen, *m_dcPersist);
    else
        copyState(*m_dcPersist, *m_dcScreen);
    m_bAutoRedraw = b;
}

void DesignSurface::Cls()
{
    // With AutoRedraw on the picture itself is erased; with it off only the temporary drawing goes
    // and the picture shows again.
    if (m_bAutoRedraw) {
        m_persist.fill(BackColor());
        m_bPersistChanged = true;
    } else {
        syncScreen();
    }
    update();
}

void DesignSurface::Refresh()
{
    // Done without looking at the flag, because temporary drawing has to go even when the picture
    // has not changed.
    syncScreen();
    update();
}

QImage DesignSurface::ScreenImage()
{
    if (m_bPersistChanged)
        syncScreen();
    return m_screen;
}

Qt::CursorShape DesignSurface::CursorShapeFor(int16_t nCode)
{
    switch (nCode) {
    case Vb::vbCrosshair: return Qt::CrossCursor;
    case Vb::vbSizePointer: return Qt::SizeAllCursor;
    case Vb::vbSizeNESW: return Qt::SizeBDiagCursor;
    case Vb::vbSizeNS: return Qt::SizeVerCursor;
    case Vb::vbSizeNWSE: return Qt::SizeFDiagCursor;
    case Vb::vbSizeWE: return Qt::SizeHorCursor;
    case Vb::vbHourglass: return Qt::WaitCursor;
    case Vb::vbNoDrop: return Qt::ForbiddenCursor;
    // The custom code ends here as well, so a custom pointer without a loaded icon shows the
    // arrow.
    default: return Qt::ArrowCursor;
    }
}

void DesignSurface::SetMousePointer(int16_t nCode)
{
    // The code is remembered even when no icon is loaded yet, so SetMouseIcon can apply the icon
    // later; the two calls work in either order.
    m_nPointer = nCode;
    if (nCode == Vb::vbCustom && m_bIcon)
        setCursor(m_icon);
    else
        setCursor(CursorShapeFor(nCode));
}

bool DesignSurface::SetMouseIcon(const QString& sIconFile)
{
    QPixmap pm(sIconFile);
    // A file that cannot be loaded leaves the earlier icon and pointer as they were.
    if (pm.isNull())
        return false;
    m_icon = QCursor(pm, 0, 0);
    m_bIcon = true;
    if (m_nPointer == Vb::vbCustom)
        setCursor(m_icon);
    return true;
}

void DesignSurface::SetToolTipText(const QString& sText) { setToolTip(sText); }

SurfaceSettings DesignSurface::Settings() const
{
    // Reads the layer in use, as the other one may lag behind until the next switch.
    const DeviceContext& dc = m_bAutoRedraw ? *m_dcPersist : *m_dcScreen;
    SurfaceSettings s;
    s.nDrawMode = static_cast<int16_t>(dc.GetROP2());
    s.nDrawStyle = static_cast<int16_t>(dc.GetPenStyle());
    s.nDrawWidth = static_cast<int16_t>(dc.GetPenWidth());
    s.lFillColor = dc.GetBrushColor();
    s.nFillStyle = fillStyleOf(dc);
    s.lForeColor = dc.GetPenColor();
    const LogFont f = dc.GetFont();
    s.sFontName = f.faceName;
    // Converts pixels to points: a height of -16 at 96 dpi gives 16 * 72 / 96 = 12. applySettings
    // goes the other way, from 12 back to -16.
    s.fFontSize = static_cast<float>(std::fabs(double(f.height)) * 72.0 / dc.DpiY());
    return s;
}

void DesignSurface::applySettings(DeviceContext& dc, const SurfaceSettings& s)
{
    dc.SetROP2(s.nDrawMode);
    dc.SetPen(s.nDrawStyle, s.nDrawWidth, s.lForeColor);
    if (s.nFillStyle == 1)
        dc.SetNullBrush();
    else if (s.nFillStyle >= 2 && s.nFillStyle <= 7)
        dc.SetHatchBrush(Gdi::HatchForFillStyle(s.nFillStyle), s.lFillColor);
    else
        dc.SetSolidBrush(s.lFillColor);
    // An empty name or a size of zero or less leaves the font as it is, so the other settings can
    // be applied alone.
    if (!s.sFontName.isEmpty() && s.fFontSize > 0) {
        LogFont f = dc.GetFont();
        f.faceName = s.sFontName;
        f.height = -int(std::lround(double(s.fFontSize) * dc.DpiY() / 72.0));
        dc.SelectFont(f);
    }
}

// Written to both layers, so the settings hold whichever one is drawn on next.
void DesignSurface::SetSettings(const SurfaceSettings& s)
{
    applySettings(*m_dcPersist, s);
    applySettings(*m_dcScreen, s);
}

void DesignSurface::SetErrorBCCaption(const QString& sCaption)
{
    if (m_owner.setErrorCaption)
        m_owner.setErrorCaption(sCaption);
}

void DesignSurface::DrawVirtualDesignBorder()
{
    if (m_owner.drawVirtualDesignBorder)
        m_owner.drawVirtualDesignBorder();
}

void DesignSurface::paintEvent(QPaintEvent*)
{
    if (m_bPersistChanged)
        syncScreen();
    QPainter p(this);
    p.drawImage(0, 0, m_screen);
    // Whatever the picture does not cover yet (a resize still to come) shows the surface colour.
    for (const QRect& r : QRegion(rect()).subtracted(QRegion(m_screen.rect())))
        p.fillRect(r, BackColor());
}

void DesignSurface::resizeEvent(QResizeEvent* e)
{
    QWidget::resizeEvent(e);
    // A print from the command line shows nothing: its document window gets no picture.
    if (g_bCmdLinePrinting)
        return;
    // A widget shrunk to nothing still keeps a one-pixel image, as an empty QImage could not be
    // painted on.
    const QSize sz = size().expandedTo(QSize(1, 1));
    if (sz == m_persist.size())
        return;
    // The picture keeps what it holds; new parts take the surface colour.
    QImage grown(sz, QImage::Format_RGB32);
    // Going from 800 by 600 to 500 by 700 fills 100 new rows at the bottom and drops the right 300
    // columns for good; growing again does not bring them back.
    grown.fill(BackColor());
    {
        // The inner block ends the painter before the image is assigned to the member.
        QPainter p(&grown);
        p.drawImage(0, 0, m_persist);
    }
    m_persist = grown;
    syncScreen();
}

void DesignSurface::mousePressEvent(QMouseEvent* e)
{
    const QPointF in = ToInches(e->position());
    // An exception must not pass through Qt's event loop, so each handler catches what its
    // callback throws and logs it under the event's name.
    try {
        if (onMouseDown)
            onMouseDown(vbButton(e->button()), vbShift(e->modifiers()), float(in.x()), float(in.y()));
    } catch (...) {
        classTrace::Current().SysError(QStringLiteral("frmChild::picDraw_MouseDown()"), TraceErr::FromCurrentException());
    }
}

void DesignSurface::mouseMoveEvent(QMouseEvent* e)
{
    const QPointF in = ToInches(e->position());
    try {
        if (onMouseMove)
            onMouseMove(vbButton(e->buttons()), vbShift(e->modifiers()), float(in.x()), float(in.y()));
    } catch (...) {
        classTrace::Current().SysError(QStringLiteral("frmChild::picDraw_MouseMove()"), TraceErr::FromCurrentException());
    }
}

void DesignSurface::mouseReleaseEvent(QMouseEvent* e)
{
    const QPointF in = ToInches(e->position());
    try {
        if (onMouseUp)
            onMouseUp(vbButton(e->button()), vbShift(e->modifiers()), float(in.x()), float(in.y()));
    } catch (...) {
        classTrace::Current().SysError(QStringLiteral("frmChild::picDraw_MouseUp()"), TraceErr::FromCurrentException());
    }
    if (!m_bDblClickPending)
        return;
    // Cleared before the callback, so a release that arrives while it runs, or a failure in it,
    // cannot start the double click twice.
    m_bDblClickPending = false;
    try {
        if (onDblClick)
            onDblClick();
    } catch (...) {
        classTrace::Current().SysError(QStringLiteral("frmChild::picDraw_DblClick()"), TraceErr::FromCurrentException());
    }
}

// The base class would treat this event as another press. A double click therefore gives the
// window down, up, up and then onDblClick, with no second onMouseDown.
void DesignSurface::mouseDoubleClickEvent(QMouseEvent*)
{
    // The second press of a double click is the double click alone. It acts once its release
    // has been handled, so that the release's redraw does not end what the double click opens
    // (the in-place editor).
    m_bDblClickPending = true;
}

void DesignSurface::dragEnterEvent(QDragEnterEvent* e)
{
    if (!droppedFiles(e->mimeData()).isEmpty())
        e->acceptProposedAction();
}

void DesignSurface::dragMoveEvent(QDragMoveEvent* e)
{
    if (!droppedFiles(e->mimeData()).isEmpty())
        e->acceptProposedAction();
}

void DesignSurface::dropEvent(QDropEvent* e)
{
    if (DropData(e->mimeData()))
        e->acceptProposedAction();
}

bool DesignSurface::DropData(const QMimeData* data)
{
    // Files dropped from a file manager open as label files, whatever actions the source
    // allows (Linux sources often offer only Copy); dropped text does nothing.
    const QStringList files = droppedFiles(data);
    if (files.isEmpty())
        return false;
    try {
        if (onDropFiles)
            onDropFiles(files);
    } catch (...) {
        classTrace::Current().SysError(QStringLiteral("frmChild::picDraw_OLEDragDrop()"), TraceErr::FromCurrentException());
    }
    // The files count as taken even when no callback is set or it failed; the result tells only
    // whether there were local files.
    return true;
}

void DesignSurface::CommitInPlaceEdit()
{
    if (m_owner.commitInPlaceEdit)
        m_owner.commitInPlaceEdit();
}

bool DesignSurface::ShowInPlaceEditor(classAtom& atom)
{
    // False also when the window supplied no editor function, so the caller can tell that nothing
    // was opened.
    return m_owner.showInPlaceEditor && m_owner.showInPlaceEditor(atom);
}
