#pragma once
// PCX pictures (ZSoft Paintbrush, version 5, run-length encoded).
//
// Reading takes the common layouts: 1 bit in 1 plane (black and white, or
// the two colours of the header palette), 1 bit in 2 to 4 planes (EGA
// palette), 2 or 4 bits in 1 plane, 8 bits in 1 plane (the 256-colour
// palette at the end of the file) and 8 bits in 3 or 4 planes (true colour).
// Writing makes 1-bit pictures, as thermal printers take them.

#include <QByteArray>
#include <QImage>
#include <QString>
#include <cstdint>

namespace Pcx {

// The 128-byte file header.
struct Header {
    uint8_t manufacturer = 10;   // always 10
    uint8_t version = 5;
    uint8_t encoding = 1;        // 1 run-length
    uint8_t bitsPerPixel = 1;    // per plane
    uint16_t xMin = 0, yMin = 0, xMax = 0, yMax = 0;
    uint16_t hDpi = 0, vDpi = 0;
    uint8_t palette16[48] = {};
    uint8_t planes = 1;
    uint16_t bytesPerLine = 0;   // per plane, even
    uint16_t paletteInfo = 1;    // 1 colour or black and white, 2 greys

    int Width() const { return int(xMax) - int(xMin) + 1; }
    int Height() const { return int(yMax) - int(yMin) + 1; }
};

// Whether the bytes begin like a PCX file (manufacturer 10, a known version,
// encoding 0 or 1, a known depth).
bool LooksLikePcx(const QByteArray& bytes);

// Decodes a PCX file. The image is Format_Mono for 1-bit pictures of one
// plane, Format_Indexed8 for palette pictures and Format_RGB32 for true
// colour; its dots per metre are those of the header when it records them.
// dpiX and dpiY (when given) receive the header's resolution, 0 when it has
// none. False with a sentence in error for damaged or unsupported data.
bool Read(const QByteArray& bytes, QImage& image, QString* error = nullptr, int* dpiX = nullptr, int* dpiY = nullptr);

// Encodes an image as a 1-bit PCX file: light pixels (at least half
// brightness) become white, others black; a monochrome image keeps its bits
// by their colours. dpi 0 takes the image's own dots per metre.
QByteArray Write1Bit(const QImage& image, int dpiX = 0, int dpiY = 0);

// Writes Write1Bit's bytes to a file, replacing it atomically. False with a
// sentence in error when the file cannot be written.
bool Save1Bit(const QImage& image, const QString& path, QString* error = nullptr, int dpiX = 0, int dpiY = 0);

// One scan line of one plane, run-length encoded (runs never cross lines).
QByteArray EncodeLine(const uint8_t* data, int length);

}
