// Barcode image export: measuring, the default name, drawing at the chosen resolution and
// the file writers.

#include "design/classGraphics.h"

#include "core/AppState.h"
#include "core/ProgramObjects.h"
#include "core/SYMQ_API.h"
#include "core/classTrace.h"
#include "core/ini.h"
#include "model/classAtom.h"
#include "model/classAtomCol.h"
#include "model/classLabel.h"
#include "platform/AtomicFile.h"
#include "platform/DeviceContext.h"
#include "platform/Folders.h"
#include "text/PtText.h"

#include <QBuffer>
#include <QDir>
#include <QFileInfo>
#include <QImageWriter>
#include <QtEndian>
#include <algorithm>
#include <cmath>

namespace {

constexpr int16_t kErrWrite = 1;

// Low byte first whatever the machine's own byte order, as the metafile and the bitmap inside it
// require.
void put16(QByteArray& b, uint16_t v)
{
    b.append(char(v & 0xFF));
    b.append(char(v >> 8));
}

void put32(QByteArray& b, uint32_t v)
{
    put16(b, uint16_t(v & 0xFFFF));
    put16(b, uint16_t(v >> 16));
}

// The writers build the whole file in memory and pass it here in one piece, so an image that
// cannot be drawn or encoded leaves an existing file at that path untouched.
bool saveBytes(const QString& sPath, const QByteArray& bytes)
{
    QString error;
    if (AtomicFile::Write(sPath, bytes, &error))
        return true;
    classTrace::Current().SysError(QStringLiteral("classGraphics::saveBytes()"), false, error);
    return false;
}

}

// ---- names ----

QString classGraphics::fnGetExtension(const QString& sText)
{
    const int i = int(sText.lastIndexOf(QLatin1Char('.')));
    // "code.v2.png" gives "png". Without a dot the whole text comes back, so a caller that needs a
    // real extension has to test for the dot itself.
    return i < 0 ? sText : sText.mid(i + 1);
}

QString classGraphics::fnStripFileNameChars(const QString& sText)
{
    // The dot is on the list too, so the result has no extension: "a.b:c" becomes "abc".
    static const QString bad = QStringLiteral("\\/:*?<>,|.");
    QString out;
    for (QChar c : sText)
        if (!bad.contains(c))
            out += c;
    return out;
}

QString classGraphics::DefaultFileName(const QString& sLabFN, const QString& sParentName, const QString& sObjectName)
{
    // For a member of a group the file is named after the parent. "Box.LAB" with the parent
    // "Code1" gives "Box_Code1".
    const QString object = sParentName.trimmed().isEmpty() ? sObjectName : sParentName;
    QString base = QFileInfo(sLabFN).fileName();
    // A label never saved has no name to start from: the object's name alone.
    if (base.size() <= 4)
        return fnStripFileNameChars(object);
    base.chop(4);   // ".LAB"
    return fnStripFileNameChars(base + QLatin1Char('_') + object);
}

bool classGraphics::fnbFormatFromExtension(const QString& sPath)
{
    m_nQuality = 3;
    // The format is set before the tests, so a False return leaves bitmap behind and not the
    // format of an earlier choice.
    m_nFormat = kBmp;
    const QString ext = fnGetExtension(QFileInfo(sPath).fileName()).toUpper();
    // fnGetExtension returns a name without a dot unchanged, so a file called just "PNG" would
    // pass as a PNG without this test.
    if (!QFileInfo(sPath).fileName().contains(QLatin1Char('.')))
        return false;
    if (ext == QStringLiteral("BMP"))
        m_nFormat = kBmp;
    else if (ext == QStringLiteral("JPG"))
        m_nFormat = kJpg;
    else if (ext == QStringLiteral("PNG"))
        m_nFormat = kPng;
    else if (ext == QStringLiteral("EPS"))
        m_nFormat = kEps;
    else if (ext == QStringLiteral("TIF") || ext == QStringLiteral("TIFF"))
        m_nFormat = kTif;
    else if (ext == QStringLiteral("WMF"))
        m_nFormat = kWmf;
    else
        return false;
    return true;
}

QSize classGraphics::ImageSize(float fWidthMils, float fHeightMils, int32_t x, int32_t y)
{
    // Sizes are in thousandths of an inch, and 0.2 inch is added for a margin of 0.1 inch on each
    // side. A symbol of 1500 x 1000 at 300 dots per inch gives 450 + 60 = 510 by 300 + 60 = 360
    // pixels.
    const double w = double(fWidthMils) / 1000.0 * x + 0.2 * x;
    const double h = double(fHeightMils) / 1000.0 * y + 0.2 * y;
    return QSize(int(std::lround(w)), int(std::lround(h)));
}

// ---- drawing ----

int32_t classGraphics::draw(DeviceContext& dc, int32_t x, int32_t y)
{
    m_rec.Bind();
    BarDrawRecord* rec = &m_rec.rec;
    switch (rec->nSymbology) {
    case BARSYM_I2OF5:
    case BARSYM_ITF14:
        // The pair is set for each draw because Prepare measures at 300 dots per inch while Render
        // draws at the chosen resolution.
        m_rec.optionPair = {x, y};
        return DrawTheDevEzorMiscInfo(&dc, x, y, rec, &m_rec.pdf, &m_rec.bearer, &m_rec.optionPair);
    case BARSYM_PDF417:
    case BARSYM_MICROPDF: return BC_DrawPDF417Res(&dc, x, y, rec, &m_rec.pdf);
    case BARSYM_MAXICODE: return BC_DrawMaxiCodeRes(&dc, x, y, rec, &m_rec.maxi);
    case BARSYM_DATAMATRIX: return BC_DrawDataMatrixRes(&dc, x, y, rec, &m_rec.dataMatrix);
    default: return BC_DrawDevEzorRes(&dc, x, y, rec);
    }
}

// Gets m_rec ready for Render in two passes: a trial draw finds the symbol's size, then the record
// is filled afresh and takes over only that size. Returns 0 when ready, -1 for an empty value or a
// symbol without size, otherwise the code from bcInfo or the draw.
int16_t classGraphics::Prepare(classAtom& atom)
{
    m_atom = &atom;
    // A single pixel is enough here: bcInfo only needs a 96 dots per inch device to refer to, and
    // nothing of this image is exported.
    QImage refImage(1, 1, QImage::Format_RGB32);
    DeviceContext ref(&refImage, 96, 96);
    m_rec = AtomBarRecords{};
    int16_t n = atom.bcInfo(ref, AtomTarget::Clipboard, 100, m_rec);
    if (n != 0)
        return n;
    if (m_rec.value.isEmpty())
        return -1;
    // Measuring pass at 300 dots per inch.
    m_rec.rec.fLeft = m_rec.rec.fTop = 0;
    // The size is zeroed so that whatever is read after the draw was put there by the draw. The
    // scratch image's pixels are thrown away.
    m_rec.rec.fDrawnWidth = m_rec.rec.fDrawnHeight = 0;
    QImage scratch(900, 900, QImage::Format_RGB32);
    scratch.fill(Qt::white);
    int32_t status = 0;
    {
        DeviceContext dc(&scratch, 300, 300);
        status = draw(dc, 300, 300);
    }
    if (status != 0)
        return int16_t(status);
    const float w = m_rec.rec.fDrawnWidth, h = m_rec.rec.fDrawnHeight;
    // The record that went through the trial draw is discarded, so the real draw starts from fresh
    // values.
    m_rec = AtomBarRecords{};
    n = atom.bcInfo(ref, AtomTarget::Clipboard, 100, m_rec);
    if (n != 0)
        return n;
    m_rec.rec.fDrawnWidth = w;
    m_rec.rec.fDrawnHeight = h;
    // A symbol without width or height is refused, as Render would produce nothing but the margin.
    return w > 0 && h > 0 ? int16_t(0) : int16_t(-1);
}

QImage classGraphics::Render(int32_t x, int32_t y, int32_t& nStatus)
{
    // The size comes from Prepare, which has to have returned 0 first.
    const QSize size = ImageSize(m_rec.rec.fDrawnWidth, m_rec.rec.fDrawnHeight, x, y);
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::white);
    // The symbol starts 0.1 inch in from the top-left corner.
    const float w = m_rec.rec.fDrawnWidth, h = m_rec.rec.fDrawnHeight;
    m_rec.rec.fLeft = 100;
    m_rec.rec.fTop = 100;
    m_rec.rec.fDrawnWidth = m_rec.rec.fDrawnHeight = 0;
    {
        DeviceContext dc(&image, x, y);
        nStatus = draw(dc, x, y);
    }
    // The measured size is put back before the status is looked at. SaveDevezor can call again
    // with another resolution after a failure, and that call needs the same size.
    m_rec.rec.fDrawnWidth = w;
    m_rec.rec.fDrawnHeight = h;
    if (nStatus != 0)
        return QImage();
    // Eight bits per pixel: grey levels for JPEG, a palette for the others.
    QImage out = m_nFormat == kJpg || m_nFormat == kEps ? image.convertToFormat(QImage::Format_Grayscale8)
                                                        : image.convertToFormat(QImage::Format_Indexed8);
    // Qt keeps the resolution in dots per metre: 300 per inch is stored as 11811. WriteEps and
    // WriteWmf read it back to work out the physical size.
    out.setDotsPerMeterX(int(std::lround(x / 0.0254)));
    out.setDotsPerMeterY(int(std::lround(y / 0.0254)));
    return out;
}

int16_t classGraphics::SaveToFile(const QString& sPath, int32_t x, int32_t y)
{
    int32_t status = 0;
    const QImage image = Render(x, y, status);
    if (image.isNull()) {
        // A failed draw writes no file.
        classTrace::Current().SysError(QStringLiteral("classGraphics::SaveToFile()"), false,
                                       QStringLiteral("draw status ") + QString::number(status));
        // A null image with status 0 still has to give a non-zero code, since 0 tells SaveDevezor
        // that the file was written.
        return int16_t(status != 0 ? status : kErrWrite);
    }
    bool ok = false;
    switch (m_nFormat) {
    case kEps: ok = WriteEps(image, sPath); break;
    case kWmf: ok = WriteWmf(image, sPath); break;
    default: {
        const char* fmt = m_nFormat == kJpg ? "jpeg" : m_nFormat == kPng ? "png" : m_nFormat == kTif ? "tiff" : "bmp";
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        QImageWriter w(&buffer, fmt);
        if (m_nFormat == kJpg)
            w.setQuality(95);
        // The image is encoded in memory first. If Qt has no writer for the format, write() fails
        // and saveBytes is not called.
        ok = w.write(image) && saveBytes(sPath, bytes);
        break;
    }
    }
    return ok ? int16_t(0) : kErrWrite;
}

// ---- the whole export ----

int16_t classGraphics::SaveDevezor(IExportImageDialog& dialog)
{
    classAtomCol* bucket = CurrentDocument::Bucket();
    if (!bucket)
        return 0;
    int16_t nErr = 0;
    classAtom* atom = bucket->GetAtomRef(bucket->GetAtomName(), nErr, true);
    if (!atom)
        return 0;
    // The symbol is measured once, before the dialog opens, and each attempt in the loop below
    // draws from that record.
    const int16_t n = Prepare(*atom);
    if (n != 0) {
        // An empty value or a symbol that cannot be drawn is not exported.
        dialog.Message(n == -1 ? QStringLiteral("The bar code has no value to export.")
                               : PtText("ID_FRM_SAVE_AS_GRAPHICS_SAVE_ERROR") + QStringLiteral(" : ") +
                                     QString::number(n));
        return 0;
    }
    ExportImageRequest req;
    req.sSymbology = SYMQ_API::fnb_kSymbologyStr(int16_t(m_rec.rec.nSymbology));
    req.sValue = QString::fromLatin1(m_rec.value);
    const classLabel* label = CurrentDocument::Label();
    const QString name = DefaultFileName(label ? label->LabFN : QString(), atom->GetParent(), atom->GetName());
    const QString images = Folders::DataFolder() + QStringLiteral("/Images");
    QDir().mkpath(images);
    // The suggested name has no extension; the format is taken from the path the dialog returns.
    req.sFileName = images + QLatin1Char('/') + name;
    ini::ReadEntryValue(Settings::RegistryRoot::LocalMachine,
                        QStringLiteral("SOFTWARE\\PELLUCOR TECHNOLOGIES\\VELTRANE\\DIRECTORIES"),
                        QStringLiteral("ExportImage"), req.sInitDir);
    ExportImageChoice choice;
    // The loop ends when the user cancels or a file is written. A bad extension or a failed save
    // opens the dialog again with the path chosen last.
    for (;;) {
        if (!dialog.Run(req, choice))
            return 0;
        req.sFileName = choice.sPath;
        if (!fnbFormatFromExtension(choice.sPath)) {
            dialog.Message(PtText("ID_FRM_SAVE_AS_GRAPHICS_BAD_EXT"));
            continue;
        }
        const int16_t code = SaveToFile(choice.sPath, choice.nResX, choice.nResY);
        if (code != 0) {
            dialog.Message(PtText("ID_FRM_SAVE_AS_GRAPHICS_SAVE_ERROR") + QStringLiteral(" : ") + QString::number(code));
            continue;
        }
        return 0;
    }
}

// ---- writers ----

bool classGraphics::WriteEps(const QImage& image, const QString& sPath)
{
    const QImage grey = image.convertToFormat(QImage::Format_Grayscale8);
    const int w = grey.width(), h = grey.height();
    // An image without a resolution counts as 72 dots per inch, one pixel to the point.
    const double dpiX = grey.dotsPerMeterX() > 0 ? grey.dotsPerMeterX() * 0.0254 : 72.0;
    const double dpiY = grey.dotsPerMeterY() > 0 ? grey.dotsPerMeterY() * 0.0254 : 72.0;
    const double ptW = w * 72.0 / dpiX, ptH = h * 72.0 / dpiY;
    QByteArray out;
    out += "%!PS-Adobe-3.0 EPSF-3.0\n";
    out += "%%Creator: Veltrane\n";
    // This comment takes whole points only, so the size is rounded up to keep the edge inside: 510
    // pixels at 300 dots per inch are 122.4 points and give 123. The exact size follows in the
    // next comment.
    out += "%%BoundingBox: 0 0 " + QByteArray::number(int(std::ceil(ptW))) + ' ' +
           QByteArray::number(int(std::ceil(ptH))) + '\n';
    out += "%%HiResBoundingBox: 0 0 " + QByteArray::number(ptW, 'f', 3) + ' ' + QByteArray::number(ptH, 'f', 3) + '\n';
    out += "%%LanguageLevel: 2\n%%Pages: 1\n%%EndComments\n";
    // The string holds one row, a byte per pixel, and is filled again for each row.
    out += "save\n/picstr " + QByteArray::number(w) + " string def\n";
    out += QByteArray::number(ptW, 'f', 3) + ' ' + QByteArray::number(ptH, 'f', 3) + " scale\n";
    // PostScript counts upwards from the bottom while the rows come from the top down. The
    // negative height in the matrix turns the image the right way up.
    out += QByteArray::number(w) + ' ' + QByteArray::number(h) + " 8 [" + QByteArray::number(w) + " 0 0 -" +
           QByteArray::number(h) + " 0 " + QByteArray::number(h) + "]\n";
    out += "{ currentfile picstr readhexstring pop } image\n";
    static const char hex[] = "0123456789abcdef";
    for (int row = 0; row < h; ++row) {
        const uchar* p = grey.constScanLine(row);
        for (int i = 0; i < w; ++i) {
            out += hex[p[i] >> 4];
            out += hex[p[i] & 15];
            // A line break after 39 pixels keeps lines at 78 digits. readhexstring skips
            // characters that are not hex digits, so the breaks do no harm.
            if (i % 39 == 38)
                out += '\n';
        }
        out += '\n';
    }
    out += "restore\nshowpage\n%%EOF\n";
    return saveBytes(sPath, out);
}

bool classGraphics::WriteWmf(const QImage& image, const QString& sPath)
{
    const QImage img = image.format() == QImage::Format_Indexed8 ? image : image.convertToFormat(QImage::Format_Indexed8);
    const int w = img.width(), h = img.height();
    // Metafile coordinates are signed 16-bit numbers, so a larger side cannot be stored.
    if (w <= 0 || h <= 0 || w > 32767 || h > 32767)
        return false;
    const int dpi = img.dotsPerMeterX() > 0 ? int(std::lround(img.dotsPerMeterX() * 0.0254)) : 96;
    const QList<QRgb> colours = img.colorTable();

    // The device-independent bitmap: header, palette, rows bottom-up padded to 4 bytes.
    const int stride = (w + 3) & ~3;
    QByteArray dib;
    put32(dib, 40);
    put32(dib, uint32_t(w));
    // A positive height tells readers that the rows run from the bottom up, matching the loop
    // below.
    put32(dib, uint32_t(h));
    put16(dib, 1);
    put16(dib, 8);
    put32(dib, 0);
    put32(dib, uint32_t(stride * h));
    put32(dib, uint32_t(img.dotsPerMeterX()));
    put32(dib, uint32_t(img.dotsPerMeterY()));
    // The palette may have fewer than 256 entries. Readers use this count to find where the pixels
    // start.
    put32(dib, uint32_t(colours.size()));
    put32(dib, 0);
    for (QRgb c : colours) {
        // Palette entries are stored as blue, green, red and a zero byte.
        dib.append(char(qBlue(c)));
        dib.append(char(qGreen(c)));
        dib.append(char(qRed(c)));
        dib.append('\0');
    }
    for (int row = h - 1; row >= 0; --row) {
        dib.append(reinterpret_cast<const char*>(img.constScanLine(row)), w);
        // A width of 510 has a stride of 512, so two zero bytes follow each row.
        dib.append(QByteArray(stride - w, '\0'));
    }

    QByteArray recs;
    const auto record = [&recs](uint16_t fn, const QList<uint16_t>& params) {
        // A record's size counts 16-bit words, including two for the size itself and one for the
        // function number: one parameter makes 4.
        put32(recs, uint32_t(3 + params.size()));
        put16(recs, fn);
        for (uint16_t p : params)
            put16(recs, p);
    };
    record(0x0103, {8});                                     // SETMAPMODE anisotropic
    record(0x020B, {0, 0});                                  // SETWINDOWORG
    // Metafile records store parameters in reverse order, so the height comes before the width.
    record(0x020C, {uint16_t(h), uint16_t(w)});              // SETWINDOWEXT
    // Three words of record head, two for the raster operation, one for the colour use and eight
    // for the two rectangles, then the bitmap. Header, palette and padded rows are all multiples
    // of 4 bytes, so halving loses nothing.
    const uint32_t stretchWords = 3 + 2 + 1 + 8 + uint32_t(dib.size() / 2);
    put32(recs, stretchWords);
    put16(recs, 0x0F43);                                     // STRETCHDIB
    put32(recs, 0x00CC0020);                                 // SRCCOPY
    put16(recs, 0);                                          // DIB_RGB_COLORS
    // Again in reverse: source height, width, y and x, then the same four for the destination.
    // Both are the full image, so nothing is scaled within the window.
    for (uint16_t v : {uint16_t(h), uint16_t(w), uint16_t(0), uint16_t(0), uint16_t(h), uint16_t(w), uint16_t(0),
                       uint16_t(0)})
        put16(recs, v);
    recs += dib;
    record(0x0000, {});                                      // EOF

    QByteArray out;
    // The placeable header: key, bounds in pixels, pixels per inch, checksum.
    put32(out, 0x9AC6CDD7);
    put16(out, 0);
    put16(out, 0);
    put16(out, 0);
    put16(out, uint16_t(w));
    put16(out, uint16_t(h));
    put16(out, uint16_t(std::clamp(dpi, 1, 65535)));
    put32(out, 0);
    uint16_t sum = 0;
    // The checksum is the exclusive or of the ten words before it, so those 20 bytes have to be
    // complete by now.
    for (int i = 0; i < 10; ++i)
        sum ^= uint16_t(uchar(out[2 * i]) | (uchar(out[2 * i + 1]) << 8));
    put16(out, sum);
    // The metafile header.
    const uint32_t totalWords = 9 + uint32_t(recs.size() / 2);
    put16(out, 1);
    put16(out, 9);
    put16(out, 0x0300);
    // The total covers this 9-word header and the records, but not the placeable header in front.
    put32(out, totalWords);
    put16(out, 0);
    // This field holds the size of the largest record. That is the bitmap record, as the others
    // have at most 5 words.
    put32(out, stretchWords);
    put16(out, 0);
    out += recs;
    return saveBytes(sPath, out);
}
