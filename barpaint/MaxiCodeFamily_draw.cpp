/*
 * Fits the module to whole device dots, then paints the symbol as rows of hexagons with the bull's
 * eye on top. FitModule sets the pitches, gaps and resolutions that the painting methods share, so
 * it has to run before Draw. Draw walks the grid in the rotated direction, DrawHexagon shapes one
 * module at a time, and the first failed paint call ends the drawing with a status.
 */
#include "barpaint/MaxiCodeFamily.h"

#include "platform/DeviceContext.h"

#include <cmath>
#include <memory>

namespace BarPaint {

namespace {

constexpr double kSqrt3 = 1.7320508075688772;
constexpr double kMmPerInch = 25.4;

// Painting of one shape in the selected pen and brush; a canvas without a
// device context paints nothing and succeeds.
bool PaintPolygon(BarCanvas& canvas, const QPoint* points, int32_t n)
{
    DeviceContext* dc = canvas.Dc();
    if (!dc)
        return true;
    return dc->Polygon(QVector<QPoint>(points, points + n));
}

bool PaintPixel(BarCanvas& canvas, int32_t x, int32_t y, BarColorRef color)
{
    DeviceContext* dc = canvas.Dc();
    if (!dc)
        return true;
    return dc->SetPixel(x, y, color) != Gdi::CLR_INVALID;
}

// The ellipse inside the box (l, t) to (r, b), right and bottom excluded,
// filled and outlined in one colour; the previous pen and brush come back.
bool PaintEllipse(BarCanvas& canvas, int32_t l, int32_t t, int32_t r, int32_t b, BarColorRef color)
{
    DeviceContext* dc = canvas.Dc();
    if (!dc)
        return true;
    DeviceContext::StateGuard keep(*dc);
    // The outline has the fill's colour, so the disc reaches the edge of its box.
    dc->SetPen(Gdi::PS_SOLID, 0, color);
    dc->SetSolidBrush(color);
    return dc->Ellipse(l, t, r, b);
}

// The fixed module shapes for pitches 4 to 10, as offsets from the box's corner.
struct Shape {
    int32_t n;
    QPoint p[8];
};
// Indexed by pitch minus 4. Each shape leaves column 0 and row 0 of its box light, which keeps
// neighbouring modules apart.
const Shape kShapes[7] = {
    {6, {{2, 1}, {1, 2}, {1, 3}, {2, 4}, {3, 3}, {3, 2}}},
    {8, {{2, 1}, {1, 2}, {1, 4}, {2, 5}, {3, 5}, {4, 4}, {4, 2}, {3, 1}}},
    {8, {{2, 1}, {1, 2}, {1, 5}, {2, 6}, {4, 6}, {5, 5}, {5, 2}, {4, 1}}},
    {8, {{3, 1}, {1, 3}, {1, 5}, {3, 7}, {4, 7}, {6, 5}, {6, 3}, {4, 1}}},
    {8, {{3, 1}, {1, 3}, {1, 6}, {3, 8}, {5, 8}, {7, 6}, {7, 3}, {5, 1}}},
    {8, {{4, 1}, {1, 4}, {1, 6}, {4, 9}, {5, 9}, {8, 6}, {8, 4}, {5, 1}}},
    {8, {{4, 1}, {1, 4}, {1, 7}, {4, 10}, {6, 10}, {9, 7}, {9, 4}, {6, 1}}},
};

}

// Picks the pitch in whole dots. Across and along follow the symbol, so the device's X and Y
// resolutions swap in rotations 1 and 3, and an unusable resolution counts as 96.
void MaxiCodeFamily::FitModule(const BarCanvas& dc)
{
    const bool sideways = m_nRotation == 1 || m_nRotation == 3;
    m_nDotsAcross = sideways ? dc.LogPixelsY() : dc.LogPixelsX();
    m_nDotsAlong = sideways ? dc.LogPixelsX() : dc.LogPixelsY();
    if (m_nDotsAcross <= 0)
        m_nDotsAcross = 96;
    if (m_nDotsAlong <= 0)
        m_nDotsAlong = 96;
    auto rowPitch = [](int32_t w) { return RoundHalfAway(float(1.5 * w / kSqrt3)); };
    auto fits = [&](int32_t w) {
        if (w < 1)
            return false;
        // Between the first and last of 30 columns lie 29 pitches, and between 33 rows lie 32. At
        // 203 dpi, pitch 7 gives 25.4 mm by 24.0 mm with a row pitch of 6, which fits.
        const double width = 29.0 * w / m_nDotsAcross * kMmPerInch;
        const double height = 32.0 * rowPitch(w) / m_nDotsAlong * kMmPerInch;
        return width >= 24.0 && width <= 27.0 && height >= 22.9 && height <= 25.8;
    };
    const int32_t first = RoundHalfAway(m_fModule);
    int32_t w = first;
    // Only one step up is tried, and the rounded pitch stays if neither fits. At 96 dpi a module
    // of 3.32 gives 3, which is 23.0 mm wide, and 4 would be 30.7 mm, so 3 remains.
    if (!fits(first) && fits(first + 1))
        w = first + 1;
    m_nW = std::max(1, w);
    m_nH = RoundHalfAway(float(2.0 * m_nW / kSqrt3));
    // The row pitch is three quarters of the hexagon's height, so that rows interlock: pitch 7
    // gives height 8 and row pitch 6.
    m_nP = RoundHalfAway(float(1.5 * m_nW / kSqrt3));

    // The light gap of 0.12 mm at the resolution where W pixels make one nominal module.
    const int32_t R = RoundHalfAway(float(double(m_nW) / (0.03937008 * 0.87931037)));
    const int32_t g = RoundHalfAway(float(R * 0.0047244094));
    // An odd dot goes to the left and top side. Pitch 7 has a gap of 1, split 1 and 0; pitch 12
    // has 2, split 1 and 1.
    m_nG1 = g - g / 2;
    m_nG2 = g / 2;
}

void MaxiCodeFamily::RotatePoints(QPoint* points, int32_t n, int32_t L, int32_t T, int32_t R, int32_t B) const
{
    for (int32_t i = 0; i < n; ++i) {
        // Both coordinates are copied first because the point is overwritten in place. R and B lie
        // one past the box, hence the - 1: rotation 2 sends px = L to R - 1.
        const int32_t px = points[i].x(), py = points[i].y();
        switch (m_nRotation) {
        case 1: points[i] = QPoint(L + (py - T), B - 1 - (px - L)); break;
        case 2: points[i] = QPoint(R - 1 - (px - L), B - 1 - (py - T)); break;
        case 3: points[i] = QPoint(R - 1 - (py - T), T + (px - L)); break;
        default: break;
        }
    }
}

// The point passed in is the module's top left corner in the unrotated symbol. After rotation it
// is another corner of the box, so the box is first moved back from it.
int32_t MaxiCodeFamily::DrawHexagon(BarCanvas& canvas, float fx, float fy)
{
    const int32_t px = Trunc(fx), py = Trunc(fy);
    const int32_t W = m_nW, H = m_nH;
    int32_t L = px, T = py;
    switch (m_nRotation) {
    case 1: T = py - H; break;
    case 2: L = px - W; T = py - H; break;
    case 3: L = px - W; break;
    default: break;
    }
    const int32_t R = L + W, B = T + H;
    if (W == 1)
        return PaintPixel(canvas, L, T, m_lBarColor) ? 0 : BARSTS_MAXI_MODULES;
    // Painting just the second column leaves the first one light as the gap.
    if (W == 2)
        return PaintPixel(canvas, L + 1, T, m_lBarColor) ? 0 : BARSTS_MAXI_MODULES;
    QPoint pts[8];
    int32_t n = 0;
    // The diamond is symmetric in its three by three square, so it is painted without turning.
    if (W == 3) {
        pts[0] = {L + 1, T};
        pts[1] = {L, T + 1};
        pts[2] = {L + 1, T + 2};
        pts[3] = {L + 2, T + 1};
        return PaintPolygon(canvas, pts, 4) ? 0 : BARSTS_MAXI_MODULES;
    }
    if (W <= 10) {
        const Shape& s = kShapes[W - 4];
        n = s.n;
        for (int32_t i = 0; i < n; ++i)
            pts[i] = QPoint(L + s.p[i].x(), T + s.p[i].y());
    } else {
        const int32_t g1 = m_nG1, g2 = m_nG2;
        const int32_t Wd = W - g1 - g2, Hd = H - g1 - g2;
        const int32_t ax = L + g1 + Wd / 2;
        const int32_t top = T + g1;
        const int32_t upper = T + g1 + RoundHalfAway(float(Hd) * 0.25f);
        // Mirrors upper within the box. With W 12, H 14 and T 0, upper is 4 and lower is 14 - 1 -
        // 4 = 9.
        const int32_t lower = T + B - 1 - upper;
        const int32_t bottom = T + H - g2 - 1;
        const int32_t left = L + g1;
        const int32_t right = L + W - g2 - 1;
        // An odd inner width has a middle column and so a single apex. An even one needs an apex
        // two pixels wide: for W 12, left is 1, right is 10 and the apex covers 5 and 6.
        if (Wd % 2 == 1) {
            pts[n++] = {ax, top};
            pts[n++] = {left, upper};
            pts[n++] = {left, lower};
            pts[n++] = {ax, bottom};
            pts[n++] = {right, lower};
            pts[n++] = {right, upper};
        } else {
            pts[n++] = {ax, top};
            pts[n++] = {ax - 1, top};
            pts[n++] = {left, upper};
            pts[n++] = {left, lower};
            pts[n++] = {ax - 1, bottom};
            pts[n++] = {ax, bottom};
            pts[n++] = {right, lower};
            pts[n++] = {right, upper};
        }
    }
    RotatePoints(pts, n, L, T, R, B);
    return PaintPolygon(canvas, pts, n) ? 0 : BARSTS_MAXI_MODULES;
}

int32_t MaxiCodeFamily::DrawBullseye(BarCanvas& canvas, float x, float y, float Y0, float Wf, float Hf)
{
    const float W = float(m_nW);
    // Half the grid's extent in whole pixels: 101 and 99 for pitch 7 and row pitch 6. The switch
    // adds it to the grid's start in each rotation.
    const float hw = float((29 * m_nW) / 2), hh = float((33 * m_nP) / 2);
    float cx = 0, cy = 0;
    switch (m_nRotation) {
    case 1: cx = x + Y0 + hh; cy = y + Wf - W - hw; break;
    case 2: cx = x + Wf - W - hw; cy = y + Hf - Y0 - hh; break;
    case 3: cx = x + Hf - Y0 - hh; cy = y + W + hw; break;
    default: cx = x + W + hw; cy = y + Y0 + hh; break;
    }
    const int32_t icx = Trunc(cx), icy = Trunc(cy);
    const double nominal = double(m_nDotsAcross) * 0.03937008 * 0.87931037;
    // Scales the radii in millimetres by the fitted pitch over the nominal one, so the bull's eye
    // keeps its proportion to the modules. At pitch 7 the outermost radius becomes 31 dots across.
    const double k = double(m_nW) / nominal;
    static const double kRadii[6] = {3.87, 3.20, 2.53, 1.86, 1.18, 0.51};
    // The discs must go from largest to smallest, each covering the middle of the one before. The
    // alternating colours leave three dark rings around a light centre.
    for (int32_t i = 0; i < 6; ++i) {
        const int32_t rx = RoundHalfAway(float(m_nDotsAcross * k * kRadii[i] * 0.03937008));
        const int32_t ry = RoundHalfAway(float(m_nDotsAlong * k * kRadii[i] * 0.03937008));
        const bool sideways = m_nRotation == 1 || m_nRotation == 3;
        // rx is measured across the symbol, which is the device's vertical direction in rotations
        // 1 and 3.
        const int32_t ex = sideways ? ry : rx, ey = sideways ? rx : ry;
        const BarColorRef color = (i % 2 == 0) ? m_lBarColor : m_lBackColor;
        // The + 1 makes up for the excluded right and bottom edges, giving an odd size centred on
        // the pixel.
        if (!PaintEllipse(canvas, icx - ex, icy - ey, icx + ex + 1, icy + ey + 1, color))
            return BARSTS_MAXI_BULLSEYE;
    }
    return 0;
}

// The pattern argument is ignored: modules are read from m_pattern through ModuleBit, so the
// symbol must already be encoded.
int32_t MaxiCodeFamily::Draw(BarCanvas& canvas, float x, float y, const uint8_t*, int32_t)
{
    const float W = float(m_nW), P = float(m_nP), C = float(m_nCapHeight);
    const float Y0 = CaptionAbove(m_nCapAlign) ? P + C : P;
    const float Wf = 32.0f * W, Hf = 35.0f * P + C;
    // Modules in the bar colour, fill and one-pixel outline.
    DeviceContext* dc = canvas.Dc();
    // Held by pointer because there may be no device context to guard. It restores pen and brush
    // on the early return as well.
    std::unique_ptr<DeviceContext::StateGuard> keep;
    if (dc) {
        keep = std::make_unique<DeviceContext::StateGuard>(*dc);
        dc->SetPen(Gdi::PS_SOLID, 0, m_lBarColor);
        dc->SetSolidBrush(m_lBarColor);
    }
    for (int32_t r = 0; r < 33; ++r) {
        const float rowOffset = float(r) * P;
        // Odd rows start half a module further in and hold one module less. At pitch 7 they start
        // at 10.5, and the position stays a float until DrawHexagon truncates it, so the halves
        // don't add up along the row.
        const float a = (r % 2 == 0) ? W : W + W / 2.0f;
        const int32_t cells = (r % 2 == 0) ? 30 : 29;
        float px = 0, py = 0, dx = 0, dy = 0;
        switch (m_nRotation) {
        // Here rows advance to the right and the modules of a row go upward.
        case 1: px = x + Y0 + rowOffset; py = y + Wf - a; dy = -W; break;
        case 2: px = x + Wf - a; py = y + Hf - Y0 - rowOffset; dx = -W; break;
        case 3: px = x + Hf - Y0 - rowOffset; py = y + a; dy = W; break;
        default: px = x + a; py = y + Y0 + rowOffset; dx = W; break;
        }
        for (int32_t c = 0; c < cells; ++c, px += dx, py += dy) {
            const int16_t cell = MaxiCell(r, c);
            // The sign is tested before ModuleBit because the negative cell values are markers,
            // not bit numbers.
            const bool dark = cell == MAXI_DARK || (cell >= 0 && ModuleBit(cell));
            if (!dark)
                continue;
            const int32_t status = DrawHexagon(canvas, px, py);
            if (status != 0)
                return status;
        }
    }
    return DrawBullseye(canvas, x, y, Y0, Wf, Hf);
}

}
