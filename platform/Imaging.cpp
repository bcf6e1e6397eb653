/*
 * Turns picture files into decoded images with a colour depth and a recorded resolution, changes
 * such images in place, and writes GIF. Load reads a file and hands its bytes to LoadData, which
 * names the format from the leading bytes, decodes through the PCX reader or Qt, then goes back to
 * the raw bytes for the resolution. Rotate, ColorRes and Halftone work on an already loaded
 * Picture and replace its image only once the new one exists. Those steps return 0 or a kErr code,
 * which ErrorText puts into words. EncodeGif stands apart: it takes a bare QImage and returns the
 * file's bytes.
 */
#include "platform/Imaging.h"

#include "platform/Pcx.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QTransform>
#include <cstring>
#include <cmath>

namespace Imaging {

namespace {

// These four readers assemble numbers byte by byte, so neither alignment nor the machine's byte
// order matters. They check no bounds; the caller must have compared the offset with the size
// first.
uint32_t be32(const uchar* p) { return (uint32_t(p[0]) << 24) | (uint32_t(p[1]) << 16) | (uint32_t(p[2]) << 8) | p[3]; }
uint16_t be16(const uchar* p) { return uint16_t((p[0] << 8) | p[1]); }
uint32_t le32(const uchar* p) { return (uint32_t(p[3]) << 24) | (uint32_t(p[2]) << 16) | (uint32_t(p[1]) << 8) | p[0]; }
uint16_t le16(const uchar* p) { return uint16_t((p[1] << 8) | p[0]); }

// The resolution readers write x and y together or not at all, so the zeros set by
// RecordedResolution survive when a file records nothing usable.
void bmpResolution(const QByteArray& b, double& x, double& y)
{
    const auto* p = reinterpret_cast<const uchar*>(b.constData());
    // 46 bytes cover the last field read (42 + 4). An info header shorter than 40 bytes has no
    // resolution fields, so these offsets would hit other data.
    if (b.size() < 46 || le32(p + 14) < 40)
        return;
    const auto ppmX = int32_t(le32(p + 38));
    const auto ppmY = int32_t(le32(p + 42));
    if (ppmX > 0 && ppmY > 0) {
        // Pixels per metre to dots per inch: 2835 * 0.0254 gives about 72.01.
        x = ppmX * 0.0254;
        y = ppmY * 0.0254;
    }
}

void pngResolution(const QByteArray& b, double& x, double& y)
{
    const auto* p = reinterpret_cast<const uchar*>(b.constData());
    // The chunks start after the 8-byte signature.
    qsizetype pos = 8;
    while (pos + 8 <= b.size()) {
        const uint32_t len = be32(p + pos);
        const QByteArray type = b.mid(pos + 4, 4);
        // pHYs must stand before the picture data, so the search can end at the first IDAT.
        if (type == "IDAT" || type == "IEND")
            return;
        if (type == "pHYs" && len >= 9 && pos + 8 + 9 <= b.size()) {
            const uint32_t px = be32(p + pos + 8);
            const uint32_t py = be32(p + pos + 12);
            // Unit 1 means pixels per metre; any other unit gives only an aspect ratio, from which
            // no dpi follows.
            if (p[pos + 16] == 1 && px > 0 && py > 0) {
                x = px * 0.0254;
                y = py * 0.0254;
            }
            return;
        }
        // The length counts the data alone; the other 12 bytes are the length field, the type and
        // the checksum.
        pos += qsizetype(len) + 12;
    }
}

void jpegResolution(const QByteArray& b, double& x, double& y)
{
    const auto* p = reinterpret_cast<const uchar*>(b.constData());
    qsizetype pos = 2;
    // Walks the segments from just after the two-byte start marker and stops where a segment does
    // not begin with 0xFF.
    while (pos + 4 <= b.size() && p[pos] == 0xFF) {
        const uchar marker = p[pos + 1];
        const uint16_t len = be16(p + pos + 2);
        // From the start of scan on, compressed data follows that has no segment lengths to step
        // by; D9 ends the picture.
        if (marker == 0xDA || marker == 0xD9)
            return;
        if (marker == 0xE0 && len >= 14 && pos + 2 + 14 <= b.size() && b.mid(pos + 4, 5) == QByteArray("JFIF\0", 5)) {
            const uchar units = p[pos + 11];
            const uint16_t dx = be16(p + pos + 12);
            const uint16_t dy = be16(p + pos + 14);
            if (dx > 0 && dy > 0 && (units == 1 || units == 2)) {
                // Unit 1 is dots per inch, unit 2 dots per centimetre: 118 per centimetre becomes
                // 299.72 dpi. Unit 0 is an aspect ratio and was left out above.
                const double f = units == 1 ? 1.0 : 2.54;
                x = dx * f;
                y = dy * f;
            }
            return;
        }
        // The segment length includes its own two bytes but not the two marker bytes.
        pos += 2 + len;
    }
}

void tiffResolution(const QByteArray& b, double& x, double& y)
{
    const auto* p = reinterpret_cast<const uchar*>(b.constData());
    if (b.size() < 8)
        return;
    // "II" files are little-endian and "MM" files big-endian; every later number is read in that
    // order.
    const bool le = p[0] == 'I';
    auto u16 = [&](qsizetype o) { return le ? le16(p + o) : be16(p + o); };
    auto u32 = [&](qsizetype o) { return le ? le32(p + o) : be32(p + o); };
    const qsizetype ifd = u32(4);
    if (ifd + 2 > b.size())
        return;
    const int n = u16(ifd);
    double rx = 0, ry = 0;
    // Inches are the TIFF default when the file has no unit tag.
    int unit = 2;
    for (int i = 0; i < n; ++i) {
        // The directory is a two-byte count followed by entries of 12 bytes: tag, type, count, and
        // a value or its offset.
        const qsizetype e = ifd + 2 + qsizetype(i) * 12;
        if (e + 12 > b.size())
            break;
        const uint16_t tag = u16(e);
        const uint16_t type = u16(e + 2);
        if ((tag == 282 || tag == 283) && type == 5) {
            // A rational takes 8 bytes and does not fit in the entry, so the entry holds its
            // offset: 3000000 over 10000 there means 300. A zero denominator counts as no
            // resolution.
            const qsizetype off = u32(e + 8);
            if (off + 8 > b.size())
                continue;
            const uint32_t num = u32(off);
            const uint32_t den = u32(off + 4);
            const double v = den ? double(num) / den : 0.0;
            (tag == 282 ? rx : ry) = v;
        } else if (tag == 296 && type == 3) {
            unit = u16(e + 8);
        }
    }
    // Judged after the loop because the unit may come after the resolutions it applies to. Unit 1
    // has no absolute measure; unit 3 is the centimetre.
    if (rx <= 0 || ry <= 0 || unit == 1)
        return;
    const double f = unit == 3 ? 2.54 : 1.0;
    x = rx * f;
    y = ry * f;
}

QByteArray readAll(const QString& sFile, int32_t& nError, QString* detail)
{
    QFile f(sFile);
    // The isFile test turns a folder away before it is opened.
    if (!QFileInfo(sFile).isFile() || !f.open(QIODevice::ReadOnly)) {
        nError = kErrFileNotFound;
        if (detail)
            *detail = QStringLiteral("The file cannot be opened: ") + sFile;
        return {};
    }
    QByteArray bytes = f.readAll();
    if (f.error() != QFileDevice::NoError) {
        nError = kErrRead;
        if (detail)
            *detail = QStringLiteral("The file cannot be read: ") + f.errorString();
        return {};
    }
    // An empty file is no error here; LoadData reports it.
    nError = 0;
    return bytes;
}

}

QString ErrorText(int32_t nError)
{
    switch (nError) {
    case kErrFileNotFound: return QStringLiteral("The picture file cannot be opened.");
    case kErrRead: return QStringLiteral("The picture file cannot be read.");
    case kErrUnsupported: return QStringLiteral("The picture format is not supported.");
    case kErrInvalid: return QStringLiteral("The picture file is damaged.");
    case kErrNoImage: return QStringLiteral("There is no picture.");
    case kErrConvert: return QStringLiteral("The picture's colours could not be reduced.");
    case kErrRotate: return QStringLiteral("The picture could not be turned.");
    case kErrRender: return QStringLiteral("The picture could not be drawn.");
    case kErrWrite: return QStringLiteral("The picture file could not be written.");
    default: return {};
    }
}

QByteArray DetectFormat(const QByteArray& head)
{
    // Compares with memcmp and an explicit length because some signatures contain zero bytes,
    // which would end a string comparison early.
    auto starts = [&](const char* s, int n) { return head.size() >= n && std::memcmp(head.constData(), s, size_t(n)) == 0; };
    if (starts("BM", 2) && head.size() >= 18)
        return "bmp";
    if (starts("\x89PNG\r\n\x1a\n", 8))
        return "png";
    if (starts("\xFF\xD8\xFF", 3))
        return "jpeg";
    if (starts("II*\0", 4) || starts("MM\0*", 4))
        return "tiff";
    if (starts("GIF87a", 6) || starts("GIF89a", 6))
        return "gif";
    if (starts("\xD7\xCD\xC6\x9A", 4) || starts("\x01\x00\x09\x00", 4) || starts("\x02\x00\x09\x00", 4))
        return "wmf";
    if (starts("%!PS", 4) || starts("\xC5\xD0\xD3\xC6", 4))
        return "eps";
    if (Pcx::LooksLikePcx(head))
        return "pcx";
    return {};
}

void RecordedResolution(const QByteArray& bytes, const QByteArray& format, double& dpiX, double& dpiY)
{
    // Zero in both means that no resolution is known, which is also the answer for formats without
    // a branch below.
    dpiX = dpiY = 0;
    if (format == "bmp")
        bmpResolution(bytes, dpiX, dpiY);
    else if (format == "png")
        pngResolution(bytes, dpiX, dpiY);
    else if (format == "jpeg")
        jpegResolution(bytes, dpiX, dpiY);
    else if (format == "tiff")
        tiffResolution(bytes, dpiX, dpiY);
    else if (format == "pcx" && bytes.size() >= 16) {
        // The PCX header keeps both values directly in dots per inch, little-endian, at offsets 12
        // and 14.
        const auto* p = reinterpret_cast<const uchar*>(bytes.constData());
        if (le16(p + 12) > 0 && le16(p + 14) > 0) {
            dpiX = le16(p + 12);
            dpiY = le16(p + 14);
        }
    }
}

int16_t BitsOf(const QImage& image)
{
    switch (image.format()) {
    case QImage::Format_Invalid: return 0;
    case QImage::Format_Mono:
    case QImage::Format_MonoLSB: return 1;
    // An indexed image takes a byte per pixel in memory whatever its palette, so the depth comes
    // from the number of colours: 2 give 1 bit, 16 give 4, 17 give 8.
    case QImage::Format_Indexed8: return image.colorCount() <= 2 ? 1 : image.colorCount() <= 16 ? 4 : 8;
    case QImage::Format_Grayscale8:
    case QImage::Format_Alpha8: return 8;
    case QImage::Format_RGB16:
    case QImage::Format_RGB555:
    case QImage::Format_RGB444: return 16;
    default: return image.hasAlphaChannel() ? 32 : 24;
    }
}

int32_t Load(const QString& sFile, Picture& out, QString* detail)
{
    out.Clear();
    int32_t nError = 0;
    const QByteArray bytes = readAll(sFile, nError, detail);
    if (nError)
        return nError;
    return LoadData(bytes, out, detail);
}

int32_t LoadData(const QByteArray& bytes, Picture& out, QString* detail)
{
    out.Clear();
    auto failWith = [&](int32_t n, const QString& why) {
        if (detail)
            *detail = why;
        return n;
    };
    if (bytes.isEmpty())
        return failWith(kErrInvalid, QStringLiteral("The picture file is empty."));
    const QByteArray format = DetectFormat(bytes.left(128));
    if (format == "wmf" || format == "eps")
        return failWith(kErrUnsupported, QStringLiteral("%1 pictures are not supported.").arg(QString::fromLatin1(format.toUpper())));

    QImage image;
    if (format == "pcx") {
        QString why;
        if (!Pcx::Read(bytes, image, &why))
            return failWith(kErrInvalid, why);
    } else {
        QBuffer buffer;
        buffer.setData(bytes);
        buffer.open(QIODevice::ReadOnly);
        QImageReader reader(&buffer, format);
        // Qt goes by the content, so the format passed above does not bind it.
        reader.setDecideFormatFromContent(true);
        // A stored orientation is not applied, so the pixels keep the axes to which the recorded
        // dpiX and dpiY belong.
        reader.setAutoTransform(false);
        // Asked only when no signature matched: a recognised file that fails to decode is reported
        // as damaged, not as an unknown format.
        if (format.isEmpty() && !reader.canRead())
            return failWith(kErrUnsupported, QStringLiteral("The picture format is not recognised."));
        if (!reader.read(&image) || image.isNull()) {
            // An unspecified failure on more than 2^28 pixels is put down to memory and not to a
            // damaged file: 20000 x 20000 is 400 million and counts, 10000 x 10000 does not.
            const bool memory = reader.error() == QImageReader::UnknownError && reader.size().isValid()
                && qint64(reader.size().width()) * reader.size().height() > (qint64(1) << 28);
            return failWith(memory ? kErrRead : kErrInvalid,
                            QStringLiteral("The picture cannot be decoded: ") + reader.errorString());
        }
    }
    out.image = image;
    out.bits = BitsOf(image);
    RecordedResolution(bytes, format, out.dpiX, out.dpiY);
    return 0;
}

int32_t Rotate(Picture& picture, int32_t nAngle)
{
    if (picture.IsNull())
        return kErrNoImage;
    // Angles are in hundredths of a degree, and only whole quarter turns are accepted.
    if (nAngle % 9000 != 0)
        return kErrRotate;
    // The added 4 brings negative remainders into 0 to 3: -9000 gives -1, then 3, a turn of 270
    // degrees; 45000 gives 5, then 1.
    const int quarters = ((nAngle / 9000) % 4 + 4) % 4;
    if (quarters == 0)
        return 0;
    const QImage turned = picture.image.transformed(QTransform().rotate(quarters * 90.0));
    if (turned.isNull())
        return kErrRotate;
    picture.image = turned;
    // An odd number of quarter turns exchanges the axes, so the resolutions must follow to keep
    // the printed size.
    if (quarters % 2)
        std::swap(picture.dpiX, picture.dpiY);
    return 0;
}

int32_t ColorRes(Picture& picture, int nBits)
{
    if (picture.IsNull())
        return kErrNoImage;
    const Qt::ImageConversionFlags flags = Qt::DiffuseDither | Qt::PreferDither | Qt::DiffuseAlphaDither;
    QImage reduced;
    // The tests run from high to low, so each branch takes a range: 16 to 23, 8 to 15, and
    // everything below 8. From 24 up the picture stays as it is.
    if (nBits >= 24) {
        return 0;
    } else if (nBits >= 16) {
        reduced = picture.image.convertToFormat(QImage::Format_RGB16, flags);
    } else if (nBits >= 8) {
        reduced = picture.image.convertToFormat(QImage::Format_Indexed8, flags);
    } else {
        // The 16 colours of the standard VGA palette.
        static const QList<QRgb> vga = {
            qRgb(0, 0, 0),       qRgb(128, 0, 0),   qRgb(0, 128, 0),   qRgb(128, 128, 0),
            qRgb(0, 0, 128),     qRgb(128, 0, 128), qRgb(0, 128, 128), qRgb(192, 192, 192),
            qRgb(128, 128, 128), qRgb(255, 0, 0),   qRgb(0, 255, 0),   qRgb(255, 255, 0),
            qRgb(0, 0, 255),     qRgb(255, 0, 255), qRgb(0, 255, 255), qRgb(255, 255, 255),
        };
        // The fixed palette has 16 entries, so BitsOf reports 4 bits for this result.
        reduced = picture.image.convertToFormat(QImage::Format_Indexed8, vga, flags);
    }
    if (reduced.isNull())
        return kErrConvert;
    picture.image = reduced;
    picture.bits = BitsOf(reduced);
    return 0;
}

int32_t Halftone(Picture& picture)
{
    if (picture.IsNull())
        return kErrNoImage;
    const QImage mono = picture.image.convertToFormat(QImage::Format_Mono, Qt::MonoOnly | Qt::DiffuseDither);
    if (mono.isNull())
        return kErrConvert;
    // The dots go back into a 32-bit image, so bits is set by hand: BitsOf would answer 24 for
    // this format.
    picture.image = mono.convertToFormat(QImage::Format_RGB32);
    picture.bits = 1;
    return 0;
}

// Writes LZW data without compressing: each pixel goes out as its own 9-bit code, and regular
// clear codes keep the decoder from moving to wider codes.
QByteArray EncodeGif(const QImage& indexed, int nTransparent)
{
    const QImage img =
        indexed.format() == QImage::Format_Indexed8 ? indexed : indexed.convertToFormat(QImage::Format_Indexed8);
    QByteArray out("GIF89a");
    const auto u16 = [&out](int v) {
        out.append(char(v & 0xFF));
        out.append(char((v >> 8) & 0xFF));
    };
    u16(img.width());
    u16(img.height());
    out.append(char(0xF7));   // a global table of 256 colours
    out.append(char(0));
    out.append(char(0));
    const QList<QRgb> table = img.colorTable();
    // The header promises 256 entries, so a shorter palette is filled up with black; otherwise the
    // decoder would take the following blocks for colours.
    for (int i = 0; i < 256; ++i) {
        const QRgb c = i < table.size() ? table[i] : 0;
        out.append(char(qRed(c)));
        out.append(char(qGreen(c)));
        out.append(char(qBlue(c)));
    }
    // Any value outside 0 to 255 means no transparent entry, and the extension is left out.
    if (nTransparent >= 0 && nTransparent <= 255) {
        // Graphic control extension: no disposal, the transparent entry.
        out.append("\x21\xF9\x04\x01", 4);
        u16(0);
        out.append(char(nTransparent));
        out.append(char(0));
    }
    out.append(char(0x2C));   // image descriptor: the whole picture, no local table
    u16(0);
    u16(0);
    u16(img.width());
    u16(img.height());
    out.append(char(0));
    out.append(char(8));   // minimum code size

    QByteArray data;
    uint32_t acc = 0;
    int bits = 0;
    // Packs codes lowest bit first. At most 7 bits wait between calls, so 16 are the most held.
    // The first clear code, 256, emits 0x00 and leaves one set bit; a pixel of 5 then makes 11 and
    // emits 0x0B.
    const auto put = [&](int code) {
        acc |= uint32_t(code) << bits;
        bits += 9;
        while (bits >= 8) {
            data.append(char(acc & 0xFF));
            acc >>= 8;
            bits -= 8;
        }
    };
    constexpr int kClear = 256, kEnd = 257;
    int sinceClear = 0;
    put(kClear);
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x) {
            // A decoder adds an entry for each code after the first, starting at 258. After 250
            // pixels it has reached 506, still below 512, where codes would grow to 10 bits.
            if (sinceClear == 250) {
                put(kClear);
                sinceClear = 0;
            }
            put(img.pixelIndex(x, y));
            ++sinceClear;
        }
    put(kEnd);
    // The last code rarely ends on a byte boundary; the remaining bits go out padded with zeros.
    if (bits > 0)
        data.append(char(acc & 0xFF));
    // A block's length is a single byte, so the data is cut at 255: 600 bytes become 255, 255 and
    // 90. The zero length after the loop ends the sequence.
    for (qsizetype i = 0; i < data.size(); i += 255) {
        const QByteArray block = data.mid(i, 255);
        out.append(char(block.size()));
        out.append(block);
    }
    out.append(char(0));
    out.append(char(0x3B));   // trailer
    return out;
}

}
