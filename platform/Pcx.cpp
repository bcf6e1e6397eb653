/*
 * Decodes PCX files into a QImage and encodes images as 1-bit PCX. Read checks the header first,
 * unpacks all plane lines into one buffer, then builds the picture in one of three ways: a bit
 * copy, true colour, or palette indexes gathered from the planes. Write1Bit builds a header and
 * packs row after row through EncodeLine; Save1Bit hands the resulting bytes to AtomicFile. The
 * functions share constant tables but no changing state.
 */
#include "platform/Pcx.h"

#include "platform/AtomicFile.h"

#include <QColor>
#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

namespace Pcx {

namespace {

constexpr int kHeaderSize = 128;
// Pictures above this many pixels are refused rather than allocated.
constexpr qint64 kMaxPixels = qint64(1) << 28;

// Low byte first: the bytes 0x80 0x02 give 0x0280, which is 640.
uint16_t le16(const uint8_t* p) { return uint16_t(p[0] | (p[1] << 8)); }
void put16(uint8_t* p, uint16_t v)
{
    p[0] = uint8_t(v & 0xFF);
    p[1] = uint8_t(v >> 8);
}

// The result is false in each case, so a caller can set the message and leave in one return
// statement. A null error drops the text.
bool fail(QString* error, const QString& text)
{
    if (error)
        *error = text;
    return false;
}

// Reads each field at its fixed offset, so struct padding and the host's byte order play no part.
// It touches bytes 0 to 69 without a length check; callers must have made sure of the full header
// size.
Header parseHeader(const uint8_t* p)
{
    Header h;
    h.manufacturer = p[0];
    h.version = p[1];
    h.encoding = p[2];
    h.bitsPerPixel = p[3];
    h.xMin = le16(p + 4);
    h.yMin = le16(p + 6);
    h.xMax = le16(p + 8);
    h.yMax = le16(p + 10);
    h.hDpi = le16(p + 12);
    h.vDpi = le16(p + 14);
    std::memcpy(h.palette16, p + 16, 48);
    h.planes = p[65];
    h.bytesPerLine = le16(p + 66);
    h.paletteInfo = le16(p + 68);
    return h;
}

// Below 8 bits, the accepted layouts come to at most 4 bits per pixel over all planes, so
// headerPalette is asked for no more than 16 entries, which is what palette16 and kEga hold.
bool knownDepth(uint8_t bits, uint8_t planes)
{
    if (bits == 1)
        return planes >= 1 && planes <= 4;
    if (bits == 2 || bits == 4)
        return planes == 1;
    if (bits == 8)
        return planes == 1 || planes == 3 || planes == 4;
    return false;
}

// The 16 colours of the EGA default palette, for files whose header palette is empty.
const QRgb kEga[16] = {
    qRgb(0, 0, 0),       qRgb(0, 0, 170),     qRgb(0, 170, 0),     qRgb(0, 170, 170),
    qRgb(170, 0, 0),     qRgb(170, 0, 170),   qRgb(170, 85, 0),    qRgb(170, 170, 170),
    qRgb(85, 85, 85),    qRgb(85, 85, 255),   qRgb(85, 255, 85),   qRgb(85, 255, 255),
    qRgb(255, 85, 85),   qRgb(255, 85, 255),  qRgb(255, 255, 85),  qRgb(255, 255, 255),
};

QList<QRgb> headerPalette(const Header& h, int count)
{
    // Only the entries this depth can use decide: with count 4 the first 12 bytes are tested, and
    // colours further on do not matter.
    bool empty = true;
    for (int i = 0; i < count * 3 && i < 48; ++i)
        empty = empty && h.palette16[i] == 0;
    QList<QRgb> table;
    for (int i = 0; i < count; ++i) {
        if (empty)
            table.append(kEga[i & 15]);
        else
            table.append(qRgb(h.palette16[i * 3], h.palette16[i * 3 + 1], h.palette16[i * 3 + 2]));
    }
    return table;
}

bool isLight(QRgb c)
{
    // Alpha must be tested before brightness: a fully transparent black pixel has grey 0 and would
    // otherwise come out black.
    if (qAlpha(c) < 128)
        return true;   // transparent counts as paper
    return qGray(c) >= 128;
}

}

// Tests the header alone. A true result does not promise that Read succeeds, since line length,
// pixel count and picture data are checked there.
bool LooksLikePcx(const QByteArray& bytes)
{
    if (bytes.size() < kHeaderSize)
        return false;
    const auto* p = reinterpret_cast<const uint8_t*>(bytes.constData());
    const Header h = parseHeader(p);
    const bool versionOk = h.version == 0 || h.version == 2 || h.version == 3 || h.version == 4 || h.version == 5;
    return h.manufacturer == 10 && versionOk && h.encoding <= 1 && knownDepth(h.bitsPerPixel, h.planes)
        && h.xMax >= h.xMin && h.yMax >= h.yMin;
}

bool Read(const QByteArray& bytes, QImage& image, QString* error, int* dpiX, int* dpiY)
{
    // The outputs are cleared before the first check, so a failed read leaves a null image and
    // zero resolutions instead of old values.
    image = QImage();
    if (dpiX)
        *dpiX = 0;
    if (dpiY)
        *dpiY = 0;
    if (bytes.size() < kHeaderSize)
        return fail(error, QStringLiteral("The PCX file is shorter than its header."));
    const auto* data = reinterpret_cast<const uint8_t*>(bytes.constData());
    const Header h = parseHeader(data);
    if (h.manufacturer != 10)
        return fail(error, QStringLiteral("The file is not a PCX file."));
    if (h.encoding > 1)
        return fail(error, QStringLiteral("The PCX file has an unknown encoding (%1).").arg(h.encoding));
    if (!knownDepth(h.bitsPerPixel, h.planes))
        return fail(error, QStringLiteral("PCX pictures of %1 bits in %2 planes are not supported.")
                               .arg(h.bitsPerPixel)
                               .arg(h.planes));
    if (h.xMax < h.xMin || h.yMax < h.yMin)
        return fail(error, QStringLiteral("The PCX file gives an empty picture size."));
    const int width = h.Width();
    const int height = h.Height();
    // Bytes holding the visible pixels of one line in one plane: 10 pixels of 1 bit need 2. A
    // bytesPerLine below this would let the loops further down read outside their line.
    const int minBytes = (width * h.bitsPerPixel + 7) / 8;
    if (h.bytesPerLine < minBytes)
        return fail(error, QStringLiteral("The PCX file's line length is too short for its width."));
    // The product is taken in 64 bits because each side can reach 65536, and 65536 x 65536 does
    // not fit an int.
    if (qint64(width) * height > kMaxPixels)
        return fail(error, QStringLiteral("The PCX picture is too large (%1 x %2 pixels).").arg(width).arg(height));

    // Decode every plane line of the picture into one buffer.
    const qint64 lineBytes = qint64(h.bytesPerLine) * h.planes;
    const qint64 total = lineBytes * height;
    QByteArray raw(total, Qt::Uninitialized);
    auto* out = reinterpret_cast<uint8_t*>(raw.data());
    const qint64 size = bytes.size();
    qint64 pos = kHeaderSize;
    qint64 filled = 0;
    // The data is unpacked as one continuous stream, so runs that cross the end of a line or plane
    // are decoded as well.
    while (filled < total) {
        if (pos >= size)
            return fail(error, QStringLiteral("The PCX file ends before its picture data is complete."));
        const uint8_t b = data[pos++];
        // With encoding 1, two set top bits mark a run whose length is in the low six bits: 0xC5
        // 0x00 gives five zero bytes. With encoding 0 every byte stands for itself.
        if (h.encoding == 1 && (b & 0xC0) == 0xC0) {
            if (pos >= size)
                return fail(error, QStringLiteral("The PCX file ends inside a run of its picture data."));
            const uint8_t v = data[pos++];
            // The limit keeps a run that goes past the last line from writing beyond the buffer. A
            // run of 0 adds nothing but still uses up its two bytes, so the loop moves on towards
            // the end of the data.
            const qint64 n = std::min<qint64>(b & 0x3F, total - filled);
            std::memset(out + filled, v, size_t(n));
            filled += n;
        } else {
            out[filled++] = b;
        }
    }

    auto line = [&](int y, int plane) { return out + y * lineBytes + qint64(plane) * h.bytesPerLine; };

    if (h.bitsPerPixel == 1 && h.planes == 1) {
        image = QImage(width, height, QImage::Format_Mono);
        if (image.isNull())
            return fail(error, QStringLiteral("Not enough memory for the PCX picture."));
        // The header's two colours when it gives two different ones, else black and white.
        const QRgb c0 = qRgb(h.palette16[0], h.palette16[1], h.palette16[2]);
        const QRgb c1 = qRgb(h.palette16[3], h.palette16[4], h.palette16[5]);
        if (c0 != c1)
            image.setColorTable({c0, c1});
        else
            image.setColorTable({qRgb(0, 0, 0), qRgb(255, 255, 255)});
        // Both formats keep the leftmost pixel in the top bit, so rows are copied unchanged. Only
        // minBytes are taken, as the file's padded line may be longer than the image's scan line.
        for (int y = 0; y < height; ++y)
            std::memcpy(image.scanLine(y), line(y, 0), size_t(minBytes));
    } else if (h.bitsPerPixel == 8 && h.planes >= 3) {
        image = QImage(width, height, QImage::Format_RGB32);
        if (image.isNull())
            return fail(error, QStringLiteral("Not enough memory for the PCX picture."));
        for (int y = 0; y < height; ++y) {
            auto* dst = reinterpret_cast<QRgb*>(image.scanLine(y));
            // The planes hold red, green and blue in this order; a fourth one is accepted but not
            // read.
            const uint8_t* r = line(y, 0);
            const uint8_t* g = line(y, 1);
            const uint8_t* b = line(y, 2);
            for (int x = 0; x < width; ++x)
                dst[x] = qRgb(r[x], g[x], b[x]);
        }
    } else {
        QList<QRgb> table;
        if (h.bitsPerPixel == 8) {
            // The 256-colour palette follows a byte 12 at the end of the file.
            if (size >= kHeaderSize + 769 && data[size - 769] == 12) {
                // The marker byte and 256 * 3 colour bytes make up the 769 tested above, so the
                // colours start just behind the marker.
                const uint8_t* pal = data + size - 768;
                for (int i = 0; i < 256; ++i)
                    table.append(qRgb(pal[i * 3], pal[i * 3 + 1], pal[i * 3 + 2]));
            } else {
                // Without a palette the pixel values serve as grey levels, 0 black to 255 white.
                for (int i = 0; i < 256; ++i)
                    table.append(qRgb(i, i, i));
            }
        } else {
            // Two bits in one plane ask for 4 colours, one bit in four planes for 16.
            table = headerPalette(h, 1 << (h.bitsPerPixel * h.planes));
        }
        image = QImage(width, height, QImage::Format_Indexed8);
        if (image.isNull())
            return fail(error, QStringLiteral("Not enough memory for the PCX picture."));
        image.setColorTable(table);
        const int bits = h.bitsPerPixel;
        const int mask = (1 << bits) - 1;
        for (int y = 0; y < height; ++y) {
            uint8_t* dst = image.scanLine(y);
            for (int x = 0; x < width; ++x) {
                int index = 0;
                for (int plane = 0; plane < h.planes; ++plane) {
                    const uint8_t* src = line(y, plane);
                    const int bit = x * bits;
                    // Pixels fill a byte from its top bits. With 2 bits, x = 5 starts at bit 10:
                    // byte 1, shifted right by 8 - 2 - 2 = 4.
                    const int v = (src[bit / 8] >> (8 - bits - bit % 8)) & mask;
                    // Plane 0 supplies the lowest bits of the index: with 1-bit planes, set bits
                    // in planes 0 and 2 give 1 + 4 = 5.
                    index |= v << (plane * bits);
                }
                dst[x] = uint8_t(index);
            }
        }
    }

    // The resolution counts only when both directions are given. An inch is 0.0254 m, so 300 dpi
    // becomes 11811 dots per metre.
    if (h.hDpi > 0 && h.vDpi > 0) {
        image.setDotsPerMeterX(int(std::lround(h.hDpi / 0.0254)));
        image.setDotsPerMeterY(int(std::lround(h.vDpi / 0.0254)));
        if (dpiX)
            *dpiX = h.hDpi;
        if (dpiY)
            *dpiY = h.vDpi;
    }
    return true;
}

// A run stops at 63, the most that six bits can count. A single byte from 0xC0 up also needs a
// count in front, or a reader would take it for one: 00 00 00 FF 41 becomes C3 00 C1 FF 41.
QByteArray EncodeLine(const uint8_t* data, int length)
{
    QByteArray out;
    out.reserve(length + length / 4 + 2);
    int i = 0;
    while (i < length) {
        const uint8_t b = data[i];
        int run = 1;
        while (i + run < length && run < 63 && data[i + run] == b)
            ++run;
        if (run > 1 || (b & 0xC0) == 0xC0) {
            out.append(char(0xC0 | run));
            out.append(char(b));
        } else {
            out.append(char(b));
        }
        i += run;
    }
    return out;
}

QByteArray Write1Bit(const QImage& source, int dpiX, int dpiY)
{
    if (source.isNull())
        return {};
    const int width = source.width();
    const int height = source.height();
    // Rounded up to an even number of bytes: a width of 17 needs 3 bytes for its pixels but gets
    // 4.
    const int bytesPerLine = ((width + 15) / 16) * 2;

    if (dpiX <= 0)
        dpiX = int(std::lround(source.dotsPerMeterX() * 0.0254));
    if (dpiY <= 0)
        dpiY = int(std::lround(source.dotsPerMeterY() * 0.0254));

    uint8_t header[kHeaderSize] = {};
    header[0] = 10;
    header[1] = 5;
    header[2] = 1;
    header[3] = 1;
    // The corners are inclusive and the minimum stays 0, so a width of 100 is stored as 99.
    put16(header + 8, uint16_t(width - 1));
    put16(header + 10, uint16_t(height - 1));
    put16(header + 12, uint16_t(std::clamp(dpiX, 0, 65535)));
    put16(header + 14, uint16_t(std::clamp(dpiY, 0, 65535)));
    // Palette entry 0 black, entry 1 white.
    header[16 + 3] = header[16 + 4] = header[16 + 5] = 255;
    header[65] = 1;
    put16(header + 66, uint16_t(bytesPerLine));
    put16(header + 68, 1);

    QByteArray out(reinterpret_cast<const char*>(header), kHeaderSize);
    const bool mono = source.format() == QImage::Format_Mono || source.format() == QImage::Format_MonoLSB;
    // ARGB32 gives the row loop one 32-bit pixel layout and keeps the alpha value that isLight
    // looks at.
    const QImage img = mono ? source : source.convertToFormat(QImage::Format_ARGB32);
    QList<bool> lightIndex;
    if (mono) {
        // Either index of a monochrome image may be the light one, so each is judged by its
        // colour.
        for (QRgb c : img.colorTable())
            lightIndex.append(isLight(c));
        // Fills up a short colour table: an empty one becomes dark, light; a single entry gets its
        // opposite as the second.
        while (lightIndex.size() < 2)
            lightIndex.append(lightIndex.isEmpty() ? false : !lightIndex.front());
    }
    std::vector<uint8_t> row(static_cast<size_t>(bytesPerLine));
    for (int y = 0; y < height; ++y) {
        // Only light pixels set bits below, so without this reset the previous row's white would
        // stay. Padding bits remain 0.
        std::fill(row.begin(), row.end(), uint8_t(0));
        for (int x = 0; x < width; ++x) {
            const bool light = mono ? lightIndex[img.pixelIndex(x, y) & 1]
                                    : isLight(reinterpret_cast<const QRgb*>(img.constScanLine(y))[x]);
            if (light)
                row[size_t(x / 8)] |= uint8_t(0x80 >> (x % 8));
        }
        out.append(EncodeLine(row.data(), bytesPerLine));
    }
    return out;
}

bool Save1Bit(const QImage& image, const QString& path, QString* error, int dpiX, int dpiY)
{
    // Write1Bit returns no bytes for a null image, and these would otherwise be passed on as the
    // file's content.
    if (image.isNull()) {
        if (error)
            *error = QStringLiteral("There is no picture to write.");
        return false;
    }
    return AtomicFile::Write(path, Write1Bit(image, dpiX, dpiY), error);
}

}
