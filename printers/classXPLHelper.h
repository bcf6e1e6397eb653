#pragma once
// Renders a text object's current text (or a barcode's caption) as a picture
// for the thermal drivers, who send text as downloaded graphics: black on
// white, unantialiased, unrotated, at the printer's own resolution, ten per
// cent wider than the text with the text centred, exactly as high.

#include <QImage>
#include <QPointF>
#include <cstdint>

class classAtom;

class classXPLHelper {
public:
    // Draws the text into PBox (replaced) at TheResolution dots per inch.
    // fRetWidth, fRetHeight: the drawn size in inches. 0, or the text
    // drawing's error number (PBox then holds a blank picture).
    int16_t TextToTmpTarget_Go(classAtom& theAtom, int32_t TheResolution, QImage& PBox, int16_t nGimmeType,
                               float& fRetWidth, float& fRetHeight);
    // Where the picture TextToTmpTarget_Go draws starts against the object's
    // box, in inches on the label (x, y): it runs a margin past each end of
    // the text, along the direction the text reads, so a placed picture goes
    // back by that margin. (0, 0) when the text cannot be measured.
    static QPointF TextPictureShift(classAtom& theAtom, int32_t TheResolution, int16_t nGimmeType);
    // Nothing of a shared surface to put back: the picture is the caller's.
    void TextToTmpTarget_Clean(QImage&) {}
};
