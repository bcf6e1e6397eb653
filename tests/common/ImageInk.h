#pragma once
// Where a test image has ink: the bounding box of its non-white pixels
// (32-bit images).

#include <QImage>
#include <QRect>
#include <algorithm>
#include <climits>

inline bool IsWhite(QRgb p) { return (p & 0xFFFFFF) == 0xFFFFFF; }
inline bool IsInk(QRgb p) { return !IsWhite(p); }

// The smallest box holding every pixel that passes the test (empty when none).
template <class Pred>
QRect InkBox(const QImage& img, Pred pred, const QRect& within = {})
{
    const QRect area = within.isNull() ? img.rect() : within.intersected(img.rect());
    int l = INT_MAX, t = INT_MAX, r = INT_MIN, b = INT_MIN;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        const QRgb* row = reinterpret_cast<const QRgb*>(img.constScanLine(y));
        for (int x = area.left(); x <= area.right(); ++x)
            if (pred(row[x])) {
                l = std::min(l, x);
                r = std::max(r, x);
                t = std::min(t, y);
                b = std::max(b, y);
            }
    }
    return l == INT_MAX ? QRect() : QRect(QPoint(l, t), QPoint(r, b));
}
inline QRect InkBox(const QImage& img, const QRect& within = {}) { return InkBox(img, IsInk, within); }
