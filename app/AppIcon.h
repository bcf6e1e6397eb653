#pragma once
// The program's own icon: a white label with a blue band and barcode bars, drawn at each size.

#include <QIcon>
#include <QImage>

namespace AppIcon {
QImage Draw(int side);
// The icon at 16 to 256 pixels.
QIcon Icon();
}
