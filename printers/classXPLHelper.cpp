/*
 * Draws a text object once on a throwaway one-dot picture to learn its size, then again on a white
 * picture sized from that result, and forces each pixel to black or white. TextPictureShift
 * repeats the same measuring draw with the same resolution fallback, so the shift it returns
 * matches the margin TextToTmpTarget_Go leaves. Both take that margin from kTextRoom. No state is
 * kept between calls.
 */
#include "printers/classXPLHelper.h"

#include "model/classAtom.h"
#include "platform/DeviceContext.h"

#include <cmath>

namespace {
QImage whiteImage(int w, int h, int dpi)
{
    // At least one dot each way, since a QImage with a zero side is null and cannot be painted on.
    QImage img(std::max(w, 1), std::max(h, 1), QImage::Format_RGB32);
    img.fill(Qt::white);
    const int dpm = int(std::lround(dpi / 0.0254));
    img.setDotsPerMeterX(dpm);
    img.setDotsPerMeterY(dpm);
    return img;
}
}

namespace {
// The text picture's length against the text's: room for glyphs that reach
// past their advance.
constexpr float kTextRoom = 1.1f;
}

QPointF classXPLHelper::TextPictureShift(classAtom& theAtom, int32_t TheResolution, int16_t nGimmeType)
{
    const int dpi = TheResolution > 0 ? int(TheResolution) : 203;
    QImage scratch = whiteImage(1, 1, dpi);
    float w = 0, h = 0;
    {
        DeviceContext dc(&scratch, dpi, dpi);
        if (theAtom.DrawAsText(dc, AtomTarget::Printer, 100, 0, false, nGimmeType, w, h) != 0)
            return {};
    }
    // Half of the extra tenth: text 2 inches long gives a shift of 0.1 inch.
    const double margin = double(kTextRoom - 1.0f) / 2.0 * double(w);
    const bool upright = theAtom.GetRotation() == 1 || theAtom.GetRotation() == 3;
    return upright ? QPointF(0, -margin) : QPointF(-margin, 0);
}

int16_t classXPLHelper::TextToTmpTarget_Go(classAtom& theAtom, int32_t TheResolution, QImage& PBox, int16_t nGimmeType,
                                          float& fRetWidth, float& fRetHeight)
{
    const int dpi = TheResolution > 0 ? int(TheResolution) : 203;
    // Measuring draw; the surface's own grid is the printer's.
    QImage scratch = whiteImage(1, 1, dpi);
    int16_t r = 0;
    {
        DeviceContext dc(&scratch, dpi, dpi);
        r = theAtom.DrawAsText(dc, AtomTarget::Printer, 100, 0, false, nGimmeType, fRetWidth, fRetHeight);
    }
    if (r != 0) {
        PBox = whiteImage(1, 1, dpi);
        return r;
    }
    const float w = fRetWidth;
    const float h = fRetHeight;
    // Text of 2 by 0.5 inches at 203 dpi gives 447 by 102 dots.
    PBox = whiteImage(int(std::lround(double(kTextRoom) * double(w) * dpi)), int(std::lround(double(h) * dpi)), dpi);
    {
        DeviceContext dc(&PBox, dpi, dpi);
        r = theAtom.DrawAsText(dc, AtomTarget::Printer, 100, (kTextRoom - 1.0f) / 2.0f * w, false, nGimmeType,
                               fRetWidth, fRetHeight);
    }
    if (r != 0)
        return r;
    // The printer has no colour and no grey: whatever was drawn is black.
    for (int y = 0; y < PBox.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(PBox.scanLine(y));
        // The mask ignores the top byte, so only pure white stays white.
        for (int x = 0; x < PBox.width(); ++x)
            line[x] = (line[x] & 0xFFFFFF) == 0xFFFFFF ? 0xFFFFFFFF : 0xFF000000;
    }
    return 0;
}
