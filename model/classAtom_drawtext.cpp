// Drawing a text object's value (or a barcode's caption for the thermal
// drivers) through the text service; the drawn block becomes a text
// object's size.

#include "model/classAtom.h"

#include "core/COMutils.h"
#include "core/classTrace.h"
#include "model/DrawText.h"
#include "model/AtomDrawContext.h"
#include "platform/DeviceContext.h"

#include <algorithm>
#include <cmath>

namespace {
const QString kModule = QStringLiteral("classAtom::");

void trace(const QString& s)
{
    if (g_bTraceOn)
        classTrace::Current().Log(kModule + s);
}
}

QMarginsF classAtom::inkPastBox(const DeviceContext& surface, const QRect& ink) const
{
    if (ink.isEmpty())
        return {};
    // The box as its handles are placed; its right and bottom pixels are the box's last.
    const QPoint a = surface.ScaleToDevicePoint(RelativeLeft(), RelativeTop());
    const QPoint b = surface.ScaleToDevicePoint(RelativeRight(), RelativeBottom());
    const int left = std::min(a.x(), b.x()), right = std::max(a.x(), b.x()) - 1;
    const int top = std::min(a.y(), b.y()), bottom = std::max(a.y(), b.y()) - 1;
    const auto inchesX = [&](int px) { return px <= 0 ? 0.0 : std::fabs(surface.DeviceToScaleX(px) - surface.DeviceToScaleX(0)); };
    const auto inchesY = [&](int px) { return px <= 0 ? 0.0 : std::fabs(surface.DeviceToScaleY(px) - surface.DeviceToScaleY(0)); };
    return QMarginsF(inchesX(left - ink.left()), inchesY(top - ink.top()), inchesX(ink.right() - right),
                     inchesY(ink.bottom() - bottom));
}

int16_t classAtom::DrawAsText(DeviceContext& oo_Obj, int16_t nWorkPal, int16_t nMagnification, float fRenderOffset,
                              bool bMagChk, int16_t nGimmeVal, float& fReturnedDrwWidth, float& fReturnedDrwHeight)
{
    // The handles of a text on the design surface enclose its ink: it is measured there.
    const bool onDesignSurface = m_nType == AtomKind::Text && nWorkPal == AtomTarget::Screen && fRenderOffset < 0;
    if (onDesignSurface)
        m_inkPast = {};

    // 1. The text.
    QString sText;
    if (m_nType == AtomKind::Devezor) {
        const QString sValue = GimmeTextBCStringValue(nWorkPal, nGimmeVal, true);
        if (nGimmeVal == 1)
            GimmeTextBCStringValue(nWorkPal, 2, true);
        sText = DeriveTheCaption(sValue);
    } else {
        sText = COMutils::StripLeadingChars(GimmeTextBCStringValue(nWorkPal, nGimmeVal, true), 10, 13);
    }
    if (sText.isEmpty())
        return 0;

    // 2. The record.
    DrawText::DrawTextRec rec;
    rec.text = sText;
    rec.face = m_sFontName;
    rec.size = m_nFontSize;
    rec.style = int16_t((m_bFontBold ? 1 : 0) | (m_bFontItalic ? 2 : 0) | (m_bFontUnder ? 4 : 0)
                        | (m_bFontStrike ? 8 : 0));
    rec.justification = m_nTxtJustify;
    rec.autosize = m_nTxtAutoSize;
    rec.color = uint32_t(m_lForeColor);
    rec.zoom = nMagnification;

    // 3. Position. The label origin is the working palette's margins, less
    // the surface's scroll position.
    if (fRenderOffset == 0) {
        rec.x = 0;
        rec.y = 0;
        rec.rotation = 0;
    } else if (fRenderOffset > 0) {
        rec.x = fRenderOffset;
        rec.y = 0;
        rec.rotation = 0;
    } else {
        const QPointF m = AtomDrawContext::Margins();
        rec.x = float(m.x() + m_fLeft - oo_Obj.ScaleLeft());
        rec.y = float(m.y() + m_fTop - oo_Obj.ScaleTop());
        rec.rotation = m_nRotation;
    }

    // 4. The box, measured along the text.
    if (m_nTempRotation == 1 || m_nTempRotation == 3) {
        rec.width = m_fHeight;
        rec.height = m_fWidth;
    } else {
        rec.width = m_fWidth;
        rec.height = m_fHeight;
    }
    trace(QStringLiteral("input: (w,h) = (") + QString::number(rec.width) + QLatin1Char(',')
          + QString::number(rec.height) + QLatin1Char(')'));

    // 5. Draw.
    DrawText::DrawTextExtent ext;
    rec.measureInk = onDesignSurface;
    const int16_t nResult = DrawText::DrawTextRecord(oo_Obj, rec, ext, bMagChk);
    if (nResult != 0) {
        trace(QStringLiteral("DrawAsText() error=") + QString::number(nResult));
        DrawErrorText(oo_Obj, nWorkPal, nResult);
        return nResult;
    }
    if (m_nType == AtomKind::Text) {
        m_nTempRotation = m_nRotation;
        SetDrawnHeight(ext.height);
        SetDrawnWidth(ext.width);
        if (onDesignSurface)
            m_inkPast = inkPastBox(oo_Obj, ext.ink);
    }
    fReturnedDrwWidth = ext.width;
    fReturnedDrwHeight = ext.height;
    return 0;
}
