#pragma once
// The program's own toolbar and status-bar pictures, drawn by code: the bitmaps 500 to 546
// (16 x 16 on a light grey ground; 531 and 544 are 18 x 18) and the icons 362 to 364 (32 x 32).

#include <QIcon>
#include <QImage>
#include <QList>

namespace ToolPictures {

// The ground the bitmaps are drawn on (shown transparent on the toolbars).
inline constexpr QRgb kGround = 0xFFC0C0C0;

// Every picture number there is, in order.
const QList<int>& Numbers();
// The picture's size in pixels (an empty size for an unknown number).
QSize SizeOf(int nPicture);
// The picture at nScale times its size; a null image for an unknown number.
QImage Draw(int nPicture, int nScale = 1);
// The picture as an icon: its ground transparent, at one and two times its size.
QIcon Icon(int nPicture);
QIcon IconOf(const QImage& picture);

}
