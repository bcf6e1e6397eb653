// The sheet preview: one sheet of labels drawn to scale in a window's preview box.
#include "print/classLayout.h"

#include "core/COMutils.h"
#include "core/drawing.h"
#include "platform/DeviceContext.h"
#include "platform/VbColor.h"

#include <QImage>
#include <QRect>

#include <cmath>

namespace {
ColorRef colorRef(int32_t vbColor) { return static_cast<ColorRef>(VbColor::Resolve(vbColor)); }
}

void classLayout::Refresh(bool bOverRide)
{
    if (m_pForm && (bOverRide || m_pForm->IsShown()))
        RefreshView(*m_pForm, true);
}

void classLayout::RefreshView(ISheetPreviewHost& objForm, bool bOverRide)
{
    IPageSetupForm* pageSetup = (m_pForm && static_cast<ISheetPreviewHost*>(m_pForm) == &objForm) ? m_pForm : nullptr;
    if (pageSetup) {
        if (!bOverRide && !pageSetup->IsShown())
            return;
        pageSetup->ValuesToForm();
    }
    if (!m_clsPrn)
        m_clsPrn = CurrentPrinterPage;
    const LayoutPrinterPage prn = m_clsPrn ? m_clsPrn() : LayoutPrinterPage{};

    const QSize px = objForm.PreviewPixelSize();
    if (px.width() <= 0 || px.height() <= 0)
        return;
    QImage image(px, QImage::Format_RGB32);
    image.fill(VbColor::ToQColor(pageSetup ? VbColor::vbButtonFace : VbColor::RGB(255, 255, 255)));
    DeviceContext dc(&image, 96, 96);
    const int16_t units = m_nEditUnits == 6 || m_nEditUnits == 7 ? m_nEditUnits : int16_t(5);
    dc.SetScaleMode(units == 6 ? Gdi::vbMillimeters : units == 7 ? Gdi::vbCentimeters : Gdi::vbInches);
    const double perInch = units == 6 ? 25.4 : units == 7 ? 2.54 : 1.0;
    double scaleWidth = px.width() / 96.0 * perInch, scaleHeight = px.height() / 96.0 * perInch;

    auto toUnits = [units](float inches) { return double(COMutils::ConvertUnitsValue(inches, 5, units)); };
    const bool landscape = prn.nOrientation == 2;
    const double W = toUnits(landscape ? prn.fPageHeight : prn.fPageWidth);
    const double H = toUnits(landscape ? prn.fPageWidth : prn.fPageHeight);

    // The whole page fits the box with its proportions kept, centred.
    const double rx = W > 0 ? scaleWidth / W : 1.0, ry = H > 0 ? scaleHeight / H : 1.0;
    const double r = rx < ry ? rx : ry;
    scaleWidth /= r;
    scaleHeight /= r;
    dc.SetScaleZoom(r);
    m_fViewScale = static_cast<float>(px.width() / scaleWidth);
    m_fStartX = static_cast<float>((scaleWidth - W) / 2);
    m_fStartY = static_cast<float>((scaleHeight - H) / 2);
    const double x0p = m_fStartX, y0p = m_fStartY;
    dc.FillRectF(x0p, y0p, x0p + W, y0p + H, colorRef(VbColor::RGB(255, 255, 255)));

    // The printer's unprintable left and top edges, dotted.
    dc.SetPen(Gdi::PS_DOT, 1, 0);
    const double offL = toUnits(prn.fOffsetLeft), offT = toUnits(prn.fOffsetTop);
    if (offL > 0)
        dc.LineF(x0p + offL, y0p, x0p + offL, y0p + H);
    if (offT > 0)
        dc.LineF(x0p, y0p + offT, x0p + W, y0p + offT);
    dc.SetPen(Gdi::PS_SOLID, 1, 0);

    int nAcross, nDown;
    double w, h, left, top, gapH, gapV;
    bool rounded;
    if (pageSetup) {
        const PageSetupValues& v = pageSetup->ShownValues();
        nAcross = v.nAcross, nDown = v.nDown;
        w = v.fLabelWidth, h = v.fLabelHeight, left = v.fMarginLeft, top = v.fMarginTop;
        gapH = v.fSpaceHorz, gapV = v.fSpaceVert;
        rounded = pageSetup->RoundedValue() == 1;
    } else {
        nAcross = GetNumAcross(), nDown = GetNumDown();
        w = GetLabelWidth(), h = GetLabelHeight(), left = GetMarginLeft(), top = GetMarginTop();
        gapH = GetSpaceHorz(), gapV = GetSpaceVert();
        rounded = GetRoundedBorder();
    }
    const double x0 = x0p + left, y0 = y0p + top, dx = w + gapH, dy = h + gapV;
    // A label that ends at the box's edge (a roll's label is the page) keeps its far edge in the
    // last pixel instead of just past it; a label that runs over the edge stays clipped.
    const double pxW = scaleWidth / px.width(), pxH = scaleHeight / px.height();
    const auto farEdge = [](double e, double limit, double onePx) {
        return e > limit - onePx && e < limit + onePx ? limit - onePx : e;
    };
    // A label that runs past the page is drawn on, to the edge of the box: the overrun shows.
    dc.SetNullBrush();
    const ColorRef text = colorRef(VbColor::vbWindowText);
    for (int row = 0; row < nDown; ++row)
        for (int col = 0; col < nAcross; ++col) {
            const double x = x0 + col * dx, y = y0 + row * dy;
            if (x > scaleWidth || y > scaleHeight)
                continue;
            const double x2 = farEdge(x + w, scaleWidth, pxW), y2 = farEdge(y + h, scaleHeight, pxH);
            if (rounded) {
                drawing::DrawRoundedRect(dc, x, y, x2, y2, 0);
            } else {
                dc.SetPenColor(text);
                dc.RectangleF(x, y, x2, y2);
            }
        }
    objForm.SetPreviewImage(image);
}
