#pragma once
// Pieces the thermal-language drivers share: whether a barcode shows a
// caption, and the caption drawn as a black-and-white picture at the
// printer's resolution (for drivers that download captions as graphics).

#include <QImage>
#include <QString>
#include <cstdint>

class classAtom;

namespace ThermalCaption {
// True when the barcode's caption alignment is not 0 (none).
bool bBcShowsCaption(const classAtom& a);
// The caption text of the current label: the printer value, through the
// object's caption rules (check digit, start and stop characters).
QString Text(classAtom& a);
// Draws the caption in the object's font at dpi dots per inch, black on
// white without antialiasing, at the top left of a picture 1.05 times the
// text's width and exactly its height. fTextWidthIn: the text's width in
// inches. 0, or 1 when there is nothing to draw (empty caption).
int16_t Render(classAtom& a, int32_t dpi, QImage& out, float& fTextWidthIn);
}
