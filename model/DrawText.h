#pragma once
// One block of text on any device context: any face and size, bold, italic,
// underline and strike-out, turned in quarter turns, left, centred or right
// justified, wrapped at a width or broken only at carriage returns, scaled
// by a zoom percentage. Returns the box it covered in inches at zoom 100.

#include <QRect>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>

class DeviceContext;

namespace DrawText {

struct DrawTextRec {
    QString text;          // must not be empty; CR (13) and LF (10) break lines
    QString face;          // at most 31 characters
    int16_t size = 10;     // points
    int16_t style = 0;     // 1 bold, 2 italic, 4 underline, 8 strike-out
    int16_t justification = 0; // 0 left, 1 centre, 2 right
    int16_t autosize = 1;  // 1: lines end only at carriage returns; 0: wrapped at the width
    float x = 0;           // inches from the device origin, at zoom 100
    float y = 0;
    float width = 0;       // the wrapping width (autosize 0), inches
    float height = 0;      // not read
    int16_t rotation = 0;  // quarter turns counter-clockwise
    int16_t zoom = 100;    // percent
    uint32_t color = 0;    // VB colour
    bool measureInk = false; // fill the extent's ink (the design surface)
};

struct DrawTextExtent {
    float left = 0;
    float top = 0;
    float right = 0;
    float bottom = 0;
    // The block's size in inches at zoom 100, the same wherever it was placed.
    float width = 0;
    float height = 0;
    // With measureInk, the device pixels the lines inked on this draw: the block's box in inches
    // is their advances and cells; slants, hooks and shaded edges may reach past it.
    QRect ink;
};

// Error numbers.
inline constexpr int16_t kErrRotation = 30000;
inline constexpr int16_t kErrZoom = 30002;
inline constexpr int16_t kErrFont = 30003;
inline constexpr int16_t kErrTextLength = 30004;
inline constexpr int16_t kErrTextOut = 30005;
inline constexpr int16_t kErrLineCount = 30006;
inline constexpr int16_t kErrTextWidth = 30007;
inline constexpr int16_t kErrAutosize = 30008;
inline constexpr int16_t kErrSubscript = 9;   // a face name too long for the font description
inline constexpr int16_t kErrOverflow = 6;    // a device coordinate beyond 16 bits
inline constexpr int kMaxLines = 100;
inline constexpr int kMaxFaceLength = 31;

// Draws the record and fills the extent. bCheckZoom tests the zoom against
// the current document's zoom range. Returns 0 or an error number; the
// extent is filled only on success. The context's font, text colour,
// background mode and alignment are the same afterwards.
int16_t DrawTextRecord(DeviceContext& hDC, const DrawTextRec& rec, DrawTextExtent& extent, bool bCheckZoom);

int16_t RotationToEscapement(int16_t rotation);
QString CollapseCrLf(const QString& text);
bool fnbIsBreakChar(QChar ch);
int16_t JustifiedStart(int16_t justification, int16_t a, int16_t b);

// The line breaking, with the width of a text in pixels given by the
// caller. Autosize lines: the parts between carriage returns (a carriage
// return at the very start does not break). Wrapped lines: at breaks so that
// each fits nWidth; a wider single word stays whole and widens the block,
// whose final width nWidth returns.
QStringList SplitAtCarriageReturns(const QString& collapsed);
QStringList WrapLines(const QString& collapsed, int& nWidth, const std::function<int(const QString&)>& measure);

}
