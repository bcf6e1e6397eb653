/*
 * Draws the marks that surround a design object, namely handles, outline and caption, and also
 * rounded rectangles, and it looks up engine error texts. The rubber band combines the others: it
 * switches the surface to invert mode, draws the outline, has the caption placed and written, adds
 * the handles and then puts back most of the surface state. Placing a caption is kept apart from
 * drawing it, so the position can be worked out without a surface. Coordinates grow to the right
 * and downwards.
 */
#include "core/drawing.h"

#include "core/Globals1.h"
#include "platform/DeviceContext.h"
#include "text/classPtResource.h"

#include <algorithm>
#include <cmath>

namespace drawing {
namespace {
constexpr double kCaptionAbove = 0.2;
constexpr double kCaptionBeside = 0.05;
// Quarter turns in radians. 0 points right and the angle grows counterclockwise as seen on the
// surface, so the top left corner runs from kArc90 to kArc180.
constexpr double kArc90 = 1.570795, kArc180 = 3.14159, kArc270 = 4.712385, kArc360 = 6.28318;
}

QString GetEngineErrorText(int32_t nError)
{
    if (nError >= 32500 && nError <= 32560) {
        // The number is part of the text's name: 32501 looks up "ID_EXTRA_String32501". A number
        // in the range whose text is empty gets the general text too.
        const QString s = g_objPtResource.Text(QStringLiteral("ID_EXTRA_String%1").arg(nError));
        if (!s.isEmpty())
            return s;
    }
    return g_objPtResource.Text("ID_EXTRA_StringElse");
}

void DrawHandle(DeviceContext& surface, double x, double y, bool bGrey)
{
    // SetPen below makes the pen solid, so the style is kept and put back; a dotted band would
    // otherwise lose its dots. The pen's colour and the brush stay as the centre mark left them.
    const int style = surface.GetPenStyle();
    auto square = [&](double half, uint32_t color) {
        surface.SetPen(Gdi::PS_SOLID, 1, color);
        surface.SetSolidBrush(color);
        surface.RectangleF(x - half, y - half, x + half, y + half);
    };
    // The large square comes first, because in a copying raster mode it would cover the centre
    // mark.
    square(kHandleHalf, bGrey ? kHandleGreyColor : kHandleColor);
    square(kHandleCentreHalf, kHandleCentreColor);
    surface.SetPenStyle(style);
}

CaptionPlacement PlaceObjectCaption(const QString& sCaption, int16_t nKind, double x1, double y1, double x2,
                                    double y2)
{
    CaptionPlacement c;
    // Kind 1 is handled as a line, whose caption follows its slope. For the other kinds it goes
    // above (x1, y1), which should therefore be the top left corner.
    if (nKind != 1) {
        c.x = x1;
        c.y = y1 - kCaptionAbove;
    } else if (x1 == x2) {
        c.x = x1 + kCaptionBeside;
        c.y = (y1 + y2) / 2;
    } else if (y1 == y2) {
        c.x = (x1 + x2) / 2;
        // The negated test sends a slope of exactly 45 degrees here with the steep ones. From (0,
        // 0) to (2, 3) the caption goes right of the middle, to (1.2, 1.45); the flat line from
        // (0, 0) to (4, 1) takes the branch below and gets (2, 0.25).
        c.y = y1 - kCaptionAbove;
    } else if (!(std::fabs(y2 - y1) < std::fabs(x2 - x1))) {
        c.x = (x1 + x2) / 2 + kCaptionAbove;
        c.y = (y1 + y2) / 2 - kCaptionBeside;
    } else {
        c.x = (x1 + x2) / 2;
        c.y = (y1 + y2) / 2 - 0.25;
    }
    QString marker;
    // Only the left and top edges are checked. With y1 = 0.1 a caption above would sit at -0.1, so
    // it moves to 0.05 and gets "^ ". When both edges are crossed, both coordinates move but only
    // "< " is shown.
    if (c.x < 0) {
        c.x = kCaptionBeside;
        marker = QStringLiteral("< ");
    }
    if (c.y < 0) {
        c.y = kCaptionBeside;
        if (marker.isEmpty())
            marker = QStringLiteral("^ ");
    }
    c.text = marker + (sCaption.isEmpty() ? Globals1::fnbAtomStr(nKind) : sCaption);
    return c;
}

void DrawObjectCaption(const std::optional<QString>& sCaption, int16_t nKind, DeviceContext& surface, double x1,
                       double y1, double x2, double y2)
{
    // Absent and empty differ: an absent caption draws nothing, an empty one draws the word for
    // the kind.
    if (!sCaption)
        return;
    const CaptionPlacement c = PlaceObjectCaption(*sCaption, nKind, x1, y1, x2, y2);
    surface.SelectFont(QStringLiteral("Arial"), 8);
    surface.SetTextColor(kCaptionColor);
    surface.TextOutF(c.x, c.y, c.text);
}

void DrawRubberBand(DeviceContext& surface, int16_t nKind, const std::optional<QString>& sCaption, double x1,
                    double y1, double x2, double y2, const RubberBand& band)
{
    // Kept for the restore at the end, since the steps below change all of these. The pen's width
    // and colour are not kept.
    const int rop = surface.GetROP2();
    const int style = surface.GetPenStyle();
    const int brushStyle = surface.GetBrushStyle();
    const int hatch = surface.GetBrushHatch();
    const uint32_t brushColor = surface.GetBrushColor();

    surface.SetPenWidth(1);
    surface.SetROP2(Gdi::R2_NOT);
    if (band.bDotted)
        surface.SetPenStyle(Gdi::PS_DOT);
    if (band.bOutline) {
        surface.SetPenColor(band.lColor);
        // Without a brush only the edge is drawn; a filled shape would invert the whole area of
        // the object.
        surface.SetNullBrush();
        if (nKind == 1) {
            surface.LineF(x1, y1, x2, y2);
        } else if (nKind == 4) {
            // Equal x values would divide by zero in h / w, so such an ellipse is left out.
            // Otherwise the radius is half the longer side and the last argument is height to
            // width: 2 wide and 1 high gives radius 1 and ratio 0.5.
            if (x2 != x1) {
                const double w = std::fabs(x2 - x1), h = std::fabs(y2 - y1);
                surface.CircleF((x1 + x2) / 2, (y1 + y2) / 2, std::max(w, h) / 2, h / w);
            }
        } else {
            surface.RectangleF(x1, y1, x2, y2);
        }
    }
    DrawObjectCaption(sCaption, nKind, surface, x1, y1, x2, y2);
    if (band.bHandles) {
        if (nKind == 1) {
            DrawHandle(surface, x1, y1, band.bGreyHandles);
            DrawHandle(surface, x2, y2, band.bGreyHandles);
            DrawHandle(surface, x1 + (x2 - x1) / 2, y1 + (y2 - y1) / 2, band.bGreyHandles);
        } else {
            // Four corners first, then the middles of the four sides; a line above has only its
            // ends and its middle.
            const double xm = x1 + (x2 - x1) / 2, ym = y1 + (y2 - y1) / 2;
            for (const auto& [hx, hy] : {std::pair{x1, y1}, {x2, y2}, {x1, y2}, {x2, y1}, {xm, y1}, {xm, y2},
                                         {x1, ym}, {x2, ym}})
                DrawHandle(surface, hx, hy, band.bGreyHandles);
        }
    }

    surface.SetROP2(rop);
    surface.SetPenStyle(style);
    // DrawHandle leaves a solid brush behind, so the brush is rebuilt by its kind; a hatched one
    // needs both pattern and colour.
    if (brushStyle == Gdi::BS_NULL)
        surface.SetNullBrush();
    else if (brushStyle == Gdi::BS_HATCHED)
        surface.SetHatchBrush(hatch, brushColor);
    else
        surface.SetSolidBrush(brushColor);
}

double RoundedCornerRadius(double w, double h) { return w < h ? 0.15 * w : 0.15 * h; }

int32_t DrawRoundedRect(DeviceContext& surface, double x1, double y1, double x2, double y2, uint32_t lColor,
                        double fRadius)
{
    // The default comes from the signed differences, so x1 < x2 and y1 < y2 are expected. A 4 by 2
    // rectangle gets radius 0.3.
    const double r = fRadius > 0 ? fRadius : RoundedCornerRadius(x2 - x1, y2 - y1);
    surface.SetPenColor(lColor);
    // Goes round counterclockwise from the top left corner, each side shortened by r at both ends
    // to meet the arcs. The first step that fails ends the chain, and what was drawn by then
    // stays.
    const bool ok = surface.CircleF(x1 + r, y1 + r, r, 1.0, kArc90, kArc180)
        && surface.LineF(x1, y1 + r, x1, y2 - r)
        && surface.CircleF(x1 + r, y2 - r, r, 1.0, kArc180, kArc270)
        && surface.LineF(x1 + r, y2, x2 - r, y2)
        && surface.CircleF(x2 - r, y2 - r, r, 1.0, kArc270, kArc360)
        && surface.LineF(x2, y2 - r, x2, y1 + r)
        && surface.CircleF(x2 - r, y1 + r, r, 1.0, 0.0, kArc90)
        && surface.LineF(x2 - r, y1, x1 + r, y1);
    return ok ? 1 : 0;
}

}
