#include "printers/classXPLHelper.h"

#include "model/classAtom.h"
#include "platform/DeviceContext.h"

#include <cmath>

namespace {
QImage whiteImage(int w, int h, int dpi)
{
    QImage img(std::max(w, 1), std::max(h, 1), QImage::Format_RGB32);
    img.fill(Qt::white);
    const int dpm = int(std::lround(dpi / 0.0254));
    img.setDotsPerMeterX(dpm);
    img.setDotsPerMeterY(dpm);
    return img;
}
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
    PBox = whiteImage(int(std::lround(1.1 * double(w) * dpi)), int(std::lround(double(h) * dpi)), dpi);
    {
        DeviceContext dc(&PBox, dpi, dpi);
        r = theAtom.DrawAsText(dc, AtomTarget::Printer, 100, (1.1f - 1.0f) / 2.0f * w, false, nGimmeType, fRetWidth,
                               fRetHeight);
    }
    if (r != 0)
        return r;
    // The printer has no colour and no grey: whatever was drawn is black.
    for (int y = 0; y < PBox.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(PBox.scanLine(y));
        for (int x = 0; x < PBox.width(); ++x)
            line[x] = (line[x] & 0xFFFFFF) == 0xFFFFFF ? 0xFFFFFFFF : 0xFF000000;
    }
    return 0;
}
