/*
 * Gives Qt paint targets the behaviour of a Windows GDI device context: an image, a PDF writer or
 * another paint device. The constructors fix the kind of target and its resolution, and the
 * setters record pens, brushes, colours, mapping and clip in one state block, which SaveDC and
 * RestoreDC copy as a whole. Two coordinate systems stand side by side: GDI logical units, mapped
 * through window and viewport, and VB scale units, mapped through scale mode, origin and zoom.
 * Neither affects the other. PDF and other paint devices are painted on from construction until
 * End.
 */
#include "platform/DeviceContext.h"

#include "platform/DeviceContextImpl.h"
#include "platform/VbColor.h"

#include <QPageLayout>
#include <QPdfWriter>
#include <algorithm>
#include <cmath>

namespace Gdi {
QColor ToQColor(ColorRef c)
{
    c = Resolve(c);
    return QColor(RedOf(c), GreenOf(c), BlueOf(c));
}

ColorRef Resolve(ColorRef c)
{
    // System colours are looked up when a colour is set, so the state holds plain 24-bit values.
    // For other values the top byte is dropped: 0x02FF0000 becomes 0xFF0000.
    if (VbColor::IsSystemColor(int32_t(c)))
        return ColorRef(VbColor::Resolve(int32_t(c))) & 0xFFFFFFu;
    return c & 0xFFFFFFu;
}

ColorRef FromQColor(const QColor& c) { return Rgb(c.red(), c.green(), c.blue()); }

// Returns -1 for a fill style without a hatch. Callers must test for it, because SetHatchBrush and
// HatchPattern both turn -1 into the horizontal hatch.
int HatchForFillStyle(int fillStyle)
{
    switch (fillStyle) {
    case 2: return HS_HORIZONTAL;
    case 3: return HS_VERTICAL;
    case 4: return HS_BDIAGONAL;   // upward diagonal: "/"
    case 5: return HS_FDIAGONAL;   // downward diagonal: "\"
    case 6: return HS_CROSS;
    case 7: return HS_DIAGCROSS;
    default: return -1;
    }
}

// The rows stand in the order of the HS_ constants, which index them. The eight bytes returned are
// static and must not be freed.
const uint8_t* HatchPattern(int hatch)
{
    static const uint8_t patterns[6][8] = {
        {0x00, 0x00, 0x00, 0xFF, 0x00, 0x00, 0x00, 0x00}, // HS_HORIZONTAL
        {0x08, 0x08, 0x08, 0x08, 0x08, 0x08, 0x08, 0x08}, // HS_VERTICAL
        {0x80, 0x40, 0x20, 0x10, 0x08, 0x04, 0x02, 0x01}, // HS_FDIAGONAL "\"
        {0x01, 0x02, 0x04, 0x08, 0x10, 0x20, 0x40, 0x80}, // HS_BDIAGONAL "/"
        {0x08, 0x08, 0x08, 0xFF, 0x08, 0x08, 0x08, 0x08}, // HS_CROSS
        {0x81, 0x42, 0x24, 0x18, 0x18, 0x24, 0x42, 0x81}, // HS_DIAGCROSS
    };
    return patterns[(hatch >= 0 && hatch < 6) ? hatch : 0];
}
}

// --- construction ---------------------------------------------------------------

DeviceContext::DeviceContext(QImage* image, int dpiX, int dpiY) : d(std::make_unique<Impl>())
{
    d->kind = Impl::Raster;
    d->image = image;
    // Any other format is converted in place, so the caller's own image changes format. Afterwards
    // a non-null image has 32 bits a pixel.
    if (image && !image->isNull() && image->format() != QImage::Format_RGB32
        && image->format() != QImage::Format_ARGB32 && image->format() != QImage::Format_ARGB32_Premultiplied)
        *image = image->convertToFormat(QImage::Format_RGB32);
    // Dots per metre to dots per inch: 3780 * 0.0254 = 96.01, so 96. A resolution passed in wins
    // over the image's own, and 96 is the last resort.
    const int ownX = image ? qRound(image->dotsPerMeterX() * 0.0254) : 96;
    const int ownY = image ? qRound(image->dotsPerMeterY() * 0.0254) : 96;
    m_dpiX = dpiX > 0 ? dpiX : (ownX > 0 ? ownX : 96);
    m_dpiY = dpiY > 0 ? dpiY : (ownY > 0 ? ownY : 96);
    d->width = image ? image->width() : 0;
    d->height = image ? image->height() : 0;
    init();
}

DeviceContext::DeviceContext(QPdfWriter* writer) : d(std::make_unique<Impl>())
{
    d->kind = Impl::Pdf;
    d->pdf = writer;
    d->device = writer;
    // Read once, here: a resolution set on the writer later would not reach the scale and mapping
    // sums.
    m_dpiX = m_dpiY = writer ? writer->resolution() : 72;
    if (writer) {
        // Beginning the painter starts the PDF document, so the first page's layout has to be set
        // on the writer before this object is made.
        d->painter.begin(writer);
        d->width = writer->width();
        d->height = writer->height();
    }
    init();
}

DeviceContext::DeviceContext(QPaintDevice* device, int dpiX, int dpiY) : d(std::make_unique<Impl>())
{
    d->kind = Impl::Vector;
    d->device = device;
    m_dpiX = dpiX > 0 ? dpiX : (device ? device->logicalDpiX() : 96);
    m_dpiY = dpiY > 0 ? dpiY : (device ? device->logicalDpiY() : 96);
    if (device) {
        d->painter.begin(device);
        d->width = device->width();
        d->height = device->height();
    }
    init();
}

DeviceContext::~DeviceContext() { End(); }

void DeviceContext::init()
{
    // Needs m_dpiY, so each constructor calls init last. A negative height means character height
    // in GDI; 12 points give -16 at 96 dpi and -100 at 600 dpi.
    d->s.font.height = -qRound(12.0 * m_dpiY / 72.0);
    if (d->painter.isActive()) {
        d->painter.setRenderHint(QPainter::Antialiasing, false);
        d->painter.setRenderHint(QPainter::TextAntialiasing, true);
    }
}

// Returns null for a size or resolution of zero or less and when the image cannot be allocated.
std::unique_ptr<DeviceContext> DeviceContext::CreateMemory(int width, int height, int dpiX, int dpiY)
{
    if (width <= 0 || height <= 0 || dpiX <= 0 || dpiY <= 0)
        return nullptr;
    auto image = std::make_unique<QImage>(width, height, QImage::Format_RGB32);
    if (image->isNull())
        return nullptr;
    image->fill(Qt::white);
    image->setDotsPerMeterX(qRound(dpiX / 0.0254));
    image->setDotsPerMeterY(qRound(dpiY / 0.0254));
    QImage* raw = image.get();
    // raw is a QImage*, which selects the raster constructor and not the one for any QPaintDevice.
    auto dc = std::unique_ptr<DeviceContext>(new DeviceContext(raw, dpiX, dpiY));
    // Moving the pointer leaves the image at the same address, so d->image stays valid while the
    // context now owns it.
    dc->d->ownImage = std::move(image);
    return dc;
}

std::unique_ptr<DeviceContext> DeviceContext::CreateCompatible(const DeviceContext& dc, int width, int height)
{
    return CreateMemory(width, height, dc.m_dpiX, dc.m_dpiY);
}

// --- target ---------------------------------------------------------------------

bool DeviceContext::IsRaster() const { return d->kind == Impl::Raster && d->image; }
QImage* DeviceContext::Image() const { return d->kind == Impl::Raster ? d->image : nullptr; }
QPainter* DeviceContext::Painter() const { return d->painter.isActive() ? &d->painter : nullptr; }
QPdfWriter* DeviceContext::PdfWriter() const { return d->pdf; }

// A raster target has one page, which is wiped to white; a PDF gets a real new page. The drawing
// state carries over in both cases. Other paint devices have no pages here and give false.
bool DeviceContext::NewPage()
{
    if (d->kind == Impl::Raster) {
        if (!d->image)
            return false;
        d->image->fill(Qt::white);
        return true;
    }
    if (d->pdf) {
        const bool ok = d->pdf->newPage();
        d->width = d->pdf->width();   // the new page may have another size
        d->height = d->pdf->height();
        return ok;
    }
    return false;
}

// Can be called more than once. For a PDF this completes the document, so the writer must still
// exist when End or the destructor runs.
void DeviceContext::End()
{
    if (d->painter.isActive())
        d->painter.end();
}

int DeviceContext::DeviceWidth() const { return d->deviceRect().width(); }
int DeviceContext::DeviceHeight() const { return d->deviceRect().height(); }

int DeviceContext::GetDeviceCaps(int index) const
{
    switch (index) {
    case Gdi::TECHNOLOGY: return d->kind == Impl::Raster ? Gdi::DT_RASDISPLAY : Gdi::DT_RASPRINTER;
    // Millimetres from pixels: 816 pixels at 96 dpi give 215.9, reported as 216.
    case Gdi::HORZSIZE: return qRound(DeviceWidth() * 25.4 / m_dpiX);
    case Gdi::VERTSIZE: return qRound(DeviceHeight() * 25.4 / m_dpiY);
    case Gdi::HORZRES:
    case Gdi::PHYSICALWIDTH: return DeviceWidth();
    case Gdi::VERTRES:
    case Gdi::PHYSICALHEIGHT: return DeviceHeight();
    case Gdi::BITSPIXEL: return d->kind == Impl::Raster ? 32 : 24;
    case Gdi::PLANES: return 1;
    case Gdi::RASTERCAPS: return Gdi::RC_BITBLT | Gdi::RC_STRETCHBLT | Gdi::RC_STRETCHDIB;
    case Gdi::LOGPIXELSX: return m_dpiX;
    case Gdi::LOGPIXELSY: return m_dpiY;
    case Gdi::SIZEPALETTE: return 0;
    // The physical size above equals the printable size, so the offset between them is zero.
    case Gdi::PHYSICALOFFSETX:
    case Gdi::PHYSICALOFFSETY: return 0;
    default: return 0;
    }
}

// --- state ----------------------------------------------------------------------

int DeviceContext::SaveDC()
{
    d->saved.push_back(d->s);
    // Levels count from 1, so a result of 1 means the first saved state.
    return int(d->saved.size());
}

bool DeviceContext::RestoreDC(int level)
{
    const int count = int(d->saved.size());
    // Negative levels count back from the newest: with three saved, -1 gives 3 and -3 gives 1.
    // Level 0 and levels beyond the stack are refused.
    const int target = level < 0 ? count + level + 1 : level;
    if (target < 1 || target > count)
        return false;
    d->s = d->saved[size_t(target - 1)];
    // The restored entry goes too, along with all saved after it: restoring level 1 of three
    // empties the stack.
    d->saved.resize(size_t(target - 1));
    return true;
}

// --- mapping --------------------------------------------------------------------

namespace {
// Logical units to the inch for the fixed metric, English and twips modes. 0 means the mode has no
// fixed unit, which SetMapMode uses to leave the extents alone.
int unitsPerInchOfMapMode(int mode)
{
    switch (mode) {
    case Gdi::MM_LOMETRIC: return 254;
    case Gdi::MM_HIMETRIC: return 2540;
    case Gdi::MM_LOENGLISH: return 100;
    case Gdi::MM_HIENGLISH: return 1000;
    case Gdi::MM_TWIPS: return 1440;
    default: return 0;
    }
}
}

// Device pixels per logical unit across; negative when the axis is mirrored. A zero window extent
// gives 1 to avoid dividing by it.
double DeviceContext::Impl::sx() const
{
    if (s.winExt.width() == 0)
        return 1.0;
    double v = double(s.vpExt.width()) / s.winExt.width();
    if (s.mapMode == Gdi::MM_ISOTROPIC && s.winExt.height() != 0) {
        const double vy = double(s.vpExt.height()) / s.winExt.height();
        // Isotropic mode uses the smaller magnitude on both axes, each keeping its own sign.
        // Window 100 x 100 on viewport 200 x -50 gives 2 and -0.5, so sx becomes 0.5 and sy stays
        // -0.5.
        v = std::copysign(std::min(std::fabs(v), std::fabs(vy)), v);
    }
    return v;
}

double DeviceContext::Impl::sy() const
{
    if (s.winExt.height() == 0)
        return 1.0;
    double v = double(s.vpExt.height()) / s.winExt.height();
    if (s.mapMode == Gdi::MM_ISOTROPIC && s.winExt.width() != 0) {
        const double vx = double(s.vpExt.width()) / s.winExt.width();
        v = std::copysign(std::min(std::fabs(v), std::fabs(vx)), v);
    }
    return v;
}

// The window origin is taken off before scaling and the viewport origin added after it, so the
// first is in logical units and the second in pixels.
QPointF DeviceContext::Impl::toDevF(double x, double y) const
{
    return QPointF((x - s.winOrg.x()) * sx() + s.vpOrg.x(), (y - s.winOrg.y()) * sy() + s.vpOrg.y());
}

namespace {
// Device coordinates stay well inside int, so that box maths on them cannot overflow.
int deviceCoordinate(double v)
{
    constexpr double kMax = double(1 << 28);
    // NaN passes through clamp unchanged, and converting it to int is undefined, so it is caught
    // first.
    if (std::isnan(v))
        return 0;
    // Adding 0.5 and flooring sends halves upward on both sides of zero: 2.5 gives 3 and -2.5
    // gives -2. The clamp comes before the cast because a double beyond int's range cannot be
    // converted.
    return int(std::floor(std::clamp(v + 0.5, -kMax, kMax)));
}
}

QPoint DeviceContext::Impl::toDev(int x, int y) const
{
    const QPointF p = toDevF(x, y);
    return QPoint(deviceCoordinate(p.x()), deviceCoordinate(p.y()));
}

// Only the horizontal scale counts. A width of 0, or one that rounds to 0, becomes one pixel, so
// the pen does not vanish.
int DeviceContext::Impl::penDeviceWidth(int logicalWidth) const
{
    const int w = int(std::floor(std::fabs(logicalWidth * sx()) + 0.5));
    return w < 1 ? 1 : w;
}

// Returns the previous mode, or 0 for an unknown mode, which changes nothing.
int DeviceContext::SetMapMode(int mode)
{
    if (mode < Gdi::MM_TEXT || mode > Gdi::MM_ANISOTROPIC)
        return 0;
    const int previous = d->s.mapMode;
    d->s.mapMode = mode;
    if (mode == Gdi::MM_TEXT) {
        d->s.winExt = QSize(1, 1);
        d->s.vpExt = QSize(1, 1);
    } else if (const int u = unitsPerInchOfMapMode(mode)) {
        // The negative height makes y grow upward. In MM_LOENGLISH at 96 dpi with both origins at
        // 0, the point (100, 100) maps to (96, -96).
        d->s.winExt = QSize(u, u);
        d->s.vpExt = QSize(m_dpiX, -m_dpiY);
    }
    // Isotropic and anisotropic keep the extents in force, as GDI does.
    d->s.penWidth = d->penDeviceWidth(d->s.penWidthLogical);
    return previous;
}

int DeviceContext::GetMapMode() const { return d->s.mapMode; }

QPoint DeviceContext::SetWindowOrg(int x, int y)
{
    const QPoint previous = d->s.winOrg;
    d->s.winOrg = QPoint(x, y);
    return previous;
}

QPoint DeviceContext::SetViewportOrg(int x, int y)
{
    const QPoint previous = d->s.vpOrg;
    d->s.vpOrg = QPoint(x, y);
    return previous;
}

QSize DeviceContext::SetWindowExt(int cx, int cy)
{
    const QSize previous = d->s.winExt;
    // In the other modes the extents are fixed and the call only reports them. Zero is refused
    // because DPtoLP divides by the resulting scale.
    if ((d->s.mapMode == Gdi::MM_ISOTROPIC || d->s.mapMode == Gdi::MM_ANISOTROPIC) && cx != 0 && cy != 0)
        d->s.winExt = QSize(cx, cy);
    return previous;
}

QSize DeviceContext::SetViewportExt(int cx, int cy)
{
    const QSize previous = d->s.vpExt;
    if ((d->s.mapMode == Gdi::MM_ISOTROPIC || d->s.mapMode == Gdi::MM_ANISOTROPIC) && cx != 0 && cy != 0)
        d->s.vpExt = QSize(cx, cy);
    return previous;
}

QPoint DeviceContext::GetWindowOrg() const { return d->s.winOrg; }
QPoint DeviceContext::GetViewportOrg() const { return d->s.vpOrg; }
QSize DeviceContext::GetWindowExt() const { return d->s.winExt; }
QSize DeviceContext::GetViewportExt() const { return d->s.vpExt; }
QPoint DeviceContext::LPtoDP(QPoint p) const { return d->toDev(p.x(), p.y()); }
QPointF DeviceContext::LPtoDPF(QPointF p) const { return d->toDevF(p.x(), p.y()); }

// Inverse of LPtoDP, rounded to whole logical units, so a round trip may not give back the exact
// starting point.
QPoint DeviceContext::DPtoLP(QPoint p) const
{
    const double x = (p.x() - d->s.vpOrg.x()) / d->sx() + d->s.winOrg.x();
    const double y = (p.y() - d->s.vpOrg.y()) / d->sy() + d->s.winOrg.y();
    return QPoint(int(std::floor(x + 0.5)), int(std::floor(y + 0.5)));
}

QRect DeviceContext::LPtoDP(const QRect& r) const
{
    const QPoint a = LPtoDP(QPoint(r.left(), r.top()));
    // QRect::right() is left + width - 1, so the far corner is worked out from the width. The
    // result has a negative height when the mapping turns y upward; callers must not take it as
    // normalised.
    const QPoint b = LPtoDP(QPoint(r.left() + r.width(), r.top() + r.height()));
    return QRect(a.x(), a.y(), b.x() - a.x(), b.y() - a.y());
}

// --- VB scale ---------------------------------------------------------------------

void DeviceContext::SetScaleMode(int scaleMode)
{
    switch (scaleMode) {
    case Gdi::vbTwips:
    case Gdi::vbPoints:
    case Gdi::vbPixels:
    case Gdi::vbInches:
    case Gdi::vbMillimeters:
    case Gdi::vbCentimeters:
        // A new unit puts the origin back to 0, so SetScaleOrigin has to come after this call. The
        // zoom stays, and an unlisted mode changes nothing.
        d->s.scaleMode = scaleMode;
        d->s.scaleLeft = 0.0;
        d->s.scaleTop = 0.0;
        break;
    default:
        break;
    }
}

int DeviceContext::GetScaleMode() const { return d->s.scaleMode; }

void DeviceContext::SetScaleOrigin(double scaleLeft, double scaleTop)
{
    d->s.scaleLeft = scaleLeft;
    d->s.scaleTop = scaleTop;
}

void DeviceContext::SetScaleZoom(double zoom)
{
    // UnitsPerInch divides by the zoom, so zero, negative values and NaN leave the old one in
    // force.
    if (zoom > 0.0)
        d->s.scaleZoom = zoom;
}

// Kept outside the state block, so RestoreDC does not bring back an earlier setting.
void DeviceContext::SetSmoothText(bool on) { d->smoothText = on; }

double DeviceContext::ScaleZoom() const { return d->s.scaleZoom; }

double DeviceContext::ScaleLeft() const { return d->s.scaleLeft; }
double DeviceContext::ScaleTop() const { return d->s.scaleTop; }

double DeviceContext::UnitsPerInch() const
{
    double u = 0.0; // pixels
    switch (d->s.scaleMode) {
    case Gdi::vbTwips: u = 1440.0; break;
    case Gdi::vbPoints: u = 72.0; break;
    case Gdi::vbInches: u = 1.0; break;
    case Gdi::vbMillimeters: u = 25.4; break;
    case Gdi::vbCentimeters: u = 2.54; break;
    default: break;
    }
    // A zoom of 2 halves the units to the inch: twips give 720, so 1440 twips cover 192 pixels at
    // 96 dpi. In pixels the result stays 0, which the conversions below read as one unit per
    // pixel, so the zoom has no effect there.
    return u / d->s.scaleZoom;
}

QPointF DeviceContext::ScaleToDevice(double x, double y) const
{
    const double u = UnitsPerInch();
    if (u == 0.0)
        return QPointF(x - d->s.scaleLeft, y - d->s.scaleTop);
    // In twips at 96 dpi with scaleLeft 60, x = 1500 gives 1440 * 96 / 1440 = 96 pixels.
    return QPointF((x - d->s.scaleLeft) * m_dpiX / u, (y - d->s.scaleTop) * m_dpiY / u);
}

QPoint DeviceContext::ScaleToDevicePoint(double x, double y) const
{
    const QPointF p = ScaleToDevice(x, y);
    return QPoint(int(std::floor(p.x() + 0.5)), int(std::floor(p.y() + 0.5)));
}

// Inverse of ScaleToDevice for one axis. The origin is added last because it is in scale units,
// not pixels.
double DeviceContext::DeviceToScaleX(double px) const
{
    const double u = UnitsPerInch();
    return u == 0.0 ? px + d->s.scaleLeft : px * u / m_dpiX + d->s.scaleLeft;
}

double DeviceContext::DeviceToScaleY(double py) const
{
    const double u = UnitsPerInch();
    return u == 0.0 ? py + d->s.scaleTop : py * u / m_dpiY + d->s.scaleTop;
}

// --- clipping -----------------------------------------------------------------------

void DeviceContext::IntersectClipRect(int l, int t, int r, int b)
{
    const QPoint a = d->toDev(l, t);
    const QPoint c = d->toDev(r, b);
    // The corners are sorted because a mirrored axis swaps them. The right and bottom edges are
    // exclusive while QRect's corners are inclusive, hence the -1: 0 to 10 in MM_TEXT with both
    // origins at 0 covers pixels 0 to 9.
    const QRect box(QPoint(std::min(a.x(), c.x()), std::min(a.y(), c.y())),
                    QPoint(std::max(a.x(), c.x()) - 1, std::max(a.y(), c.y()) - 1));
    d->s.clip = d->area().intersected(box);
    // Set even when nothing is left of the clip: an empty intersection must hide everything rather
    // than count as no clip.
    d->s.clipped = true;
}

// Takes device pixels and replaces the clip instead of narrowing it; an empty rectangle turns
// clipping off.
void DeviceContext::SelectClipRect(const QRect& deviceRect)
{
    d->s.clipped = !deviceRect.isEmpty();
    d->s.clip = deviceRect;
}

QRect DeviceContext::GetClipBox() const { return d->area(); }

bool DeviceContext::PtVisible(int x, int y) const { return d->area().contains(d->toDev(x, y)); }

// --- pens, brushes, modes -------------------------------------------------------------

void DeviceContext::SetPen(int style, int width, ColorRef color)
{
    d->s.penStyle = (style >= Gdi::PS_SOLID && style <= Gdi::PS_INSIDEFRAME) ? style : Gdi::PS_SOLID;
    // The logical width is kept beside the device width so that SetMapMode can work the pixels out
    // again under the new scale.
    d->s.penWidthLogical = width;
    d->s.penWidth = d->penDeviceWidth(width);
    d->s.penColor = Gdi::Resolve(color);
}

void DeviceContext::SetPenColor(ColorRef color) { d->s.penColor = Gdi::Resolve(color); }

void DeviceContext::SetPenStyle(int style)
{
    d->s.penStyle = (style >= Gdi::PS_SOLID && style <= Gdi::PS_INSIDEFRAME) ? style : Gdi::PS_SOLID;
}

void DeviceContext::SetPenWidth(int width)
{
    d->s.penWidthLogical = width;
    d->s.penWidth = d->penDeviceWidth(width);
}

int DeviceContext::GetPenStyle() const { return d->s.penStyle; }
// This is the width in device pixels, not the logical width given to SetPen.
int DeviceContext::GetPenWidth() const { return d->s.penWidth; }
ColorRef DeviceContext::GetPenColor() const { return d->s.penColor; }

void DeviceContext::SetSolidBrush(ColorRef color)
{
    d->s.brushStyle = Gdi::BS_SOLID;
    d->s.brushColor = Gdi::Resolve(color);
}

void DeviceContext::SetHatchBrush(int hatch, ColorRef color)
{
    d->s.brushStyle = Gdi::BS_HATCHED;
    d->s.hatch = (hatch >= Gdi::HS_HORIZONTAL && hatch <= Gdi::HS_DIAGCROSS) ? hatch : Gdi::HS_HORIZONTAL;
    d->s.brushColor = Gdi::Resolve(color);
}

// The hatch and colour stay recorded; only the style says that nothing is filled.
void DeviceContext::SetNullBrush() { d->s.brushStyle = Gdi::BS_NULL; }
int DeviceContext::GetBrushStyle() const { return d->s.brushStyle; }
int DeviceContext::GetBrushHatch() const { return d->s.hatch; }
ColorRef DeviceContext::GetBrushColor() const { return d->s.brushColor; }

int DeviceContext::SetROP2(int mode)
{
    // Valid modes start at 1, so 0 tells the caller the mode was refused and the old one kept.
    // SetBkMode and SetPolyFillMode answer in the same way.
    if (mode < Gdi::R2_BLACK || mode > Gdi::R2_WHITE)
        return 0;
    const int previous = d->s.rop2;
    d->s.rop2 = mode;
    return previous;
}

int DeviceContext::GetROP2() const { return d->s.rop2; }

int DeviceContext::SetBkMode(int mode)
{
    if (mode != Gdi::TRANSPARENT && mode != Gdi::OPAQUE)
        return 0;
    const int previous = d->s.bkMode;
    d->s.bkMode = mode;
    return previous;
}

int DeviceContext::GetBkMode() const { return d->s.bkMode; }

ColorRef DeviceContext::SetBkColor(ColorRef color)
{
    // The colour returned is already resolved: after a system colour was set, the caller gets its
    // RGB value and not the system colour's number.
    const ColorRef previous = d->s.bkColor;
    d->s.bkColor = Gdi::Resolve(color);
    return previous;
}

ColorRef DeviceContext::GetBkColor() const { return d->s.bkColor; }

ColorRef DeviceContext::SetTextColor(ColorRef color)
{
    const ColorRef previous = d->s.textColor;
    d->s.textColor = Gdi::Resolve(color);
    return previous;
}

ColorRef DeviceContext::GetTextColor() const { return d->s.textColor; }

int DeviceContext::SetTextAlign(int flags)
{
    const int previous = d->s.textAlign;
    // Flags are stored unchecked, so unlike the mode setters this one refuses nothing, and a
    // returned 0 is simply the earlier value.
    d->s.textAlign = flags;
    return previous;
}

int DeviceContext::GetTextAlign() const { return d->s.textAlign; }

int DeviceContext::SetPolyFillMode(int mode)
{
    if (mode != Gdi::ALTERNATE && mode != Gdi::WINDING)
        return 0;
    const int previous = d->s.polyFillMode;
    d->s.polyFillMode = mode;
    return previous;
}
