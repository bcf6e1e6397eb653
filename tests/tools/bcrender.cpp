// bcrender: draws barcodes through the drawing library's draw entry point
// into PNG files.
//
//   bcrender --sym N --data TEXT --out FILE.png [options]
//   bcrender --batch DIR [options]     values from standard input, one a line,
//                                      written to DIR/00001.png, DIR/00002.png, ...
// Options: --dpi 300  --rotation 0|90|180|270  --ratio 2.5  --narrow MILS
//          --height INCHES  --check 0|1  --opt KEY=VALUE ...
// N is the program's symbology number 0 to 27. KEY is one of caption,
// capalign, font, fontsize, style, zoom, percent (UPC/EAN bar width),
// bearer, bearerwidth (mils), cols, rows, level, truncate, mode, postal,
// country, service, dmoption.

#include "barform/barform32.h"
#include "barpaint/barpaint32.h"
#include "platform/Codec1252.h"
#include "platform/DeviceContext.h"
#include "platform/MonoPng.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QMap>

#include <malloc.h>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <iostream>
#include <string>
#include <vector>

namespace {

// The program's symbology numbers 0 to 27 in the encoder's numbering.
constexpr int32_t kEncoderNumber[28] = {1,  2,  3,  4,  5,  8,  11, 6,  7,  9,  10, 12, 13, 14,
                                        15, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27, 28, 29};

// Takes the encoder's number, not the --sym value: --sym 7, 8, 9, 10 and 27 become 6, 7, 9, 10 and
// 29 through kEncoderNumber and match here, while a raw 27 would not.
bool IsUpcEan(int32_t sym) { return sym == 6 || sym == 7 || sym == 9 || sym == 10 || sym == 29; }

struct Options {
    // The -1 marks --sym as not given, which main tests before anything is drawn.
    int32_t program = -1;
    // Holds Windows-1252 bytes, already converted from the command line text, as RenderOne expects
    // for every value.
    QByteArray data;
    bool haveData = false;
    QString out;
    QString batchDir;
    int32_t dpi = 300;
    int32_t rotation = 0;
    double ratio = 2.5;
    double narrowMils = 10;
    double heightInches = 0.5;
    // These two flags tell a typed value from the default, because BuildJob treats UPC/EAN sizes
    // differently when the user gave none.
    bool haveHeight = false;
    bool haveNarrow = false;
    int32_t check = 0;
    // Keys keep the case they were typed in, and the map sorts them, so BuildJob applies them in
    // key order rather than in command line order.
    QMap<QString, QByteArray> opts;
};

// Texts of the drawing library's statuses; the encoder's come from BC_StrErr.
const char* StatusText(int32_t status)
{
    // A null result means the status is not one of the drawing library's, and ErrorText then asks
    // the encoder instead.
    switch (status) {
    case 32510: return "ERROR: Too many characters for this symbology.";
    case 32511: return "ERROR: Unknown symbology type.";
    case 32515: return "ERROR: Invalid device context specified.";
    case 32516: return "ERROR: Invalid bar code symbology specified.  Check documentation for valid range.";
    case 32517: return "ERROR: Invalid bar code ratio specified.  Check documentation for valid range.";
    case 32518: return "ERROR: Invalid rotation specified.  Check documentation for valid range.";
    case 32519: return "ERROR: Invalid magnification specified.  Check documentation for valid range.";
    case 32520: return "ERROR: Invalid units specified.  Check documentation for valid range.";
    case 32521: return "ERROR: Invalid bar width specified.  Check documentation for valid range.";
    case 32522: return "ERROR: Invalid bar height specified.  Check documentation for valid range.";
    case 32523: return "ERROR: An error occurred while attempting to create the specified font.";
    case 32524: return "ERROR: An error occurred while attempting to select the specified font.";
    case 32525: return "ERROR: An error occurred while attempting to draw the caption text.";
    case 32526: return "ERROR: Software Logic error, unexpected character encountered in translation output string.";
    case 32529: return "ERROR: Out of Memory.";
    case 32536: return "ERROR: Error setting the Maxicode mode. Range is 2 through 6.";
    case 32556: return "ERROR: Invalid caption alignment specified.  Check documentation for valid range.";
    case 32560: return "ERROR: Incomplete number of character";
    default: return nullptr;
    }
}

std::string ErrorText(int32_t status)
{
    if (const char* t = StatusText(status))
        return t;
    // Zero-filled, so the returned string is empty rather than garbage if the encoder writes
    // nothing for the status.
    char buf[256] = {};
    BC_StrErr(status, buf, int32_t(sizeof buf));
    return buf;
}

// Returns 2 so that callers can end main with it directly; a null message prints only the usage
// lines, as --help does.
int Usage(const char* message)
{
    if (message)
        std::fprintf(stderr, "bcrender: %s\n", message);
    std::fprintf(stderr,
                 "usage: bcrender --sym N --data TEXT --out FILE.png [--dpi 300] [--rotation 0|90|180|270]\n"
                 "                [--ratio 2.5] [--narrow MILS] [--height INCHES] [--check 0|1] [--opt KEY=VALUE ...]\n"
                 "       bcrender --batch DIR [same options]   (values from standard input)\n");
    return 2;
}

QByteArray ToWindows1252(const QString& s) { return Codec1252::Encode(s); }

// Reads decimal only and leaves out untouched on failure, so a default or earlier value survives a
// malformed or overflowing number.
bool ParseInt(const QString& text, int32_t& out)
{
    bool ok = false;
    const int v = text.toInt(&ok);
    if (ok)
        out = v;
    return ok;
}

bool ParseDouble(const QString& text, double& out)
{
    bool ok = false;
    const double v = text.toDouble(&ok);
    // The conversion accepts texts such as "inf" and "nan", which would spoil the size arithmetic
    // later, so only finite numbers count as parsed.
    if (ok && std::isfinite(v))
        out = v;
    return ok && std::isfinite(v);
}

// Everything one draw needs besides the value; the texts live here.
struct Job {
    // Filled once by BuildJob and then used as a template for every value. The record and extra
    // hold raw pointers into this same object, so it has to stay where it is and outlive the
    // drawing; extra in a copy would still point into the original.
    BarDrawRecord rec{};
    BarPdfInfo pdf{};
    BarMaxiInfo maxi{};
    BarDmOption dm{};
    BarBearerInfo bearer{};
    QByteArray caption, font, postal, country, service;
    bool captionFromData = true;
    void* extra = nullptr;
};

// Turns the options into a draw record in three steps: defaults and sizes, then the --opt pairs
// over them, then the pointers. Returns false with a message in error, which main prints with the
// usage text.
bool BuildJob(const Options& o, Job& job, std::string& error)
{
    // This check also guards the table lookup below, which has exactly 28 entries.
    if (o.program < 0 || o.program > 27) {
        error = "--sym must be 0 to 27";
        return false;
    }
    const int32_t sym = kEncoderNumber[o.program];
    BarDrawRecord& r = job.rec;
    r.nSymbology = sym;
    r.nUnits = 5;
    // The ratio is passed in tenths, rounded to the nearest: 2.5 becomes 25.
    r.nRatio = int32_t(std::lround(o.ratio * 10));
    r.bCheckDigit = o.check;
    // Quarter turns: 270 degrees becomes 3. The option parser has already limited the angle to 0,
    // 90, 180 or 270.
    r.nRotation = o.rotation / 90;
    r.nZoomPercent = 100;
    r.lBarColor = 0x000000;
    r.lBackColor = 0xFFFFFF;
    r.lTextColor = 0x000000;
    r.nFontSize = 10;
    r.nCapAlign = 2;
    job.font = "DejaVu Sans";
    if (IsUpcEan(sym)) {
        // For UPC/EAN the width is a percentage with 13 mils as 100, so --narrow 10 gives about
        // 76.9; other symbologies take the mils as they are. A "percent" option replaces either
        // value, since the options are applied afterwards.
        r.fBarWidth = o.haveNarrow ? float(o.narrowMils / 13.0 * 100.0) : 100.0f;
        r.fTotalHeight = o.haveHeight ? 0.0f : 1.0f;
        // Inches become thousandths of an inch, so the default 0.5 is passed as 500.
        r.fBarHeight = float(o.heightInches * 1000.0);
    } else {
        r.fBarWidth = float(o.narrowMils);
        r.fBarHeight = float(o.heightInches * 1000.0);
    }
    job.maxi.nMode = 2;
    for (auto it = o.opts.begin(); it != o.opts.end(); ++it) {
        // Keys match in any case. "COLS" and "cols" remain two entries in the map, and the
        // lower-case one is applied last because capitals sort first.
        const QString key = it.key().toLower();
        const QString value = QString::fromUtf8(it.value());
        int32_t n = 0;
        double d = 0;
        if (key == QLatin1String("caption")) {
            job.caption = ToWindows1252(value);
            // Set even for an empty caption, so "caption=" replaces the value's own text instead
            // of falling back to it.
            job.captionFromData = false;
        } else if (key == QLatin1String("font")) {
            job.font = ToWindows1252(value);
        } else if (key == QLatin1String("capalign") && ParseInt(value, n)) {
            r.nCapAlign = n;
        } else if (key == QLatin1String("fontsize") && ParseInt(value, n)) {
            r.nFontSize = n;
        } else if (key == QLatin1String("style") && ParseInt(value, n)) {
            r.nFontStyle = n;
        } else if (key == QLatin1String("zoom") && ParseInt(value, n)) {
            r.nZoomPercent = n;
        } else if (key == QLatin1String("percent") && ParseDouble(value, d)) {
            r.fBarWidth = float(d);
        } else if (key == QLatin1String("bearer") && ParseInt(value, n)) {
            job.bearer.nBearerType = n;
        } else if (key == QLatin1String("bearerwidth") && ParseDouble(value, d)) {
            job.bearer.fBearerWidth = float(d);
        } else if (key == QLatin1String("cols") && ParseInt(value, n)) {
            job.pdf.nCols = n;
        } else if (key == QLatin1String("rows") && ParseInt(value, n)) {
            job.pdf.nRows = n;
        } else if (key == QLatin1String("level") && ParseInt(value, n)) {
            job.pdf.nErrLevel = n;
        } else if (key == QLatin1String("truncate") && ParseInt(value, n)) {
            // Any non-zero number becomes -1, the form of true this field is given.
            job.pdf.bTruncate = int16_t(n ? -1 : 0);
        } else if (key == QLatin1String("mode") && ParseInt(value, n)) {
            job.maxi.nMode = n;
        } else if (key == QLatin1String("postal")) {
            job.postal = ToWindows1252(value);
        } else if (key == QLatin1String("country")) {
            job.country = ToWindows1252(value);
        } else if (key == QLatin1String("service")) {
            job.service = ToWindows1252(value);
        } else if (key == QLatin1String("dmoption") && ParseInt(value, n)) {
            job.dm.nOption = n;
        } else {
            // A known key with a bad number also ends here: the parse is part of each condition,
            // so "cols=abc" fails its own branch and matches no later one.
            error = "unknown or malformed --opt " + it.key().toStdString();
            return false;
        }
    }
    // The pointers are taken only after the loop, because assigning a new text to one of these
    // arrays replaces its buffer and would leave an earlier pointer dangling.
    r.sFontName = job.font.constData();
    job.maxi.sPostalCode = job.postal.constData();
    job.maxi.sCountryCode = job.country.constData();
    job.maxi.sServiceClass = job.service.constData();
    // Chooses by the encoder's number: --sym 13 maps to 14 and gets the Maxicode settings.
    // Symbologies without settings of their own get the PDF block, so extra is never null once
    // this function succeeds.
    switch (sym) {
    case 13: case 21: job.extra = &job.pdf; break;
    case 14: job.extra = &job.maxi; break;
    case 15: job.extra = &job.dm; break;
    default: job.extra = &job.pdf; break;
    }
    return true;
}

// Draws one value at the origin of the scratch surface and writes the drawn
// area to a PNG. Returns 0 or the engine's status; -1 when the file fails.
int32_t RenderOne(Job& job, const QByteArray& value, QImage& scratch, DeviceContext& dc, int32_t dpi,
                  MonoPngWriter& writer, std::vector<uint8_t>& packed, const QString& file, std::string& error)
{
    // Works on copies because the draw call takes pointers to them and reports the drawn size in
    // the record; the template in job stays as built for the next value.
    BarDrawRecord rec = job.rec;
    BarBearerInfo bearer = job.bearer;
    BarResolution res{dpi, dpi};
    // Both texts are borrowed, so value and job must stay alive and unchanged until the draw call
    // returns.
    rec.sData = value.constData();
    rec.sCaption = job.captionFromData ? value.constData() : job.caption.constData();
    // Written into the job itself, because extra may point at this block; it has to be set anew
    // for each value before the draw call. The length is in bytes.
    job.pdf.nDataLength = int32_t(value.size());
    const int32_t status = DrawTheDevEzorMiscInfo(&dc, dpi, dpi, &rec, job.extra, &bearer, &res);
    if (status != 0) {
        error = "Error " + std::to_string(status) + ": " + ErrorText(status);
        return status;
    }
    // The drawn size comes back in thousandths of an inch: 1500 at 300 dpi is 450 pixels. The
    // limits keep the picture at least one pixel wide and stop the loops below from reading past
    // the scratch surface.
    const int w = std::min(scratch.width(), std::max(1, int(std::lround(rec.fDrawnWidth * dpi / 1000.0))));
    const int h = std::min(scratch.height(), std::max(1, int(std::lround(rec.fDrawnHeight * dpi / 1000.0))));
    // Bars, spaces and text are drawn without antialiasing: one bit a pixel,
    // set for every pixel that is not the white background. The drawn area
    // is exactly the symbol's box, which the next value paints over again.
    const size_t rowBytes = size_t(w + 7) / 8;
    // Clears what the previous value left, which the leftover-pixel loop relies on since it only
    // sets bits. Rows are padded to whole bytes: 450 pixels take 57.
    packed.assign(rowBytes * size_t(h), 0);
    // A linear symbol's rows repeat: a row equal to the one above is copied.
    for (int y = 0; y < h; ++y) {
        const auto* src = reinterpret_cast<const QRgb*>(scratch.constScanLine(y));
        uint8_t* dst = packed.data() + size_t(y) * rowBytes;
        // The row above is already packed at this point, so its bytes can be taken over as they
        // are. The first row has none above it and is always packed.
        if (y > 0 && std::memcmp(src, scratch.constScanLine(y - 1), size_t(w) * 4) == 0) {
            std::memcpy(dst, dst - rowBytes, rowBytes);
            continue;
        }
        int x = 0;
        // Packs eight pixels at a time with the leftmost in the highest bit. The mask drops the
        // unused top byte of each pixel, leaving only the colour to compare with white.
        for (; x + 8 <= w; x += 8) {
            uint8_t b = 0;
            for (int k = 0; k < 8; ++k)
                b = uint8_t((b << 1) | ((src[x + k] & 0xFFFFFFu) != 0xFFFFFFu));
            dst[x >> 3] = b;
        }
        // Handles the last w % 8 pixels: at 450 wide, pixels 448 and 449 set bits 0x80 and 0x40 of
        // byte 56, and the rest of that byte stays zero.
        for (; x < w; ++x)
            if ((src[x] & 0xFFFFFFu) != 0xFFFFFFu)
                dst[x >> 3] |= uint8_t(0x80 >> (x & 7));
    }
    const QByteArray png = writer.Encode(w, h, packed.data(), dpi);
    QFile f(file);
    // The order matters: an empty encoding stops before the file is opened, so an existing file is
    // not truncated for nothing. The flush is checked because QFile buffers writes, and a full
    // disk may show up only then.
    if (png.isEmpty() || !f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(png) != png.size() ||
        !f.flush()) {
        error = "cannot write " + file.toStdString() + ": " +
                (png.isEmpty() ? std::string("the picture could not be encoded") : f.errorString().toStdString());
        return -1;
    }
    return 0;
}

}

int main(int argc, char** argv)
{
    // Must come before the application object, which picks its platform plugin when constructed. A
    // value set by the user is kept; otherwise no display is needed.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // Every value allocates and frees the same few buffers: keep the heap
    // instead of returning it to the system after each one.
    mallopt(M_TRIM_THRESHOLD, 256 * 1024 * 1024);
    mallopt(M_MMAP_THRESHOLD, 64 * 1024 * 1024);
    QGuiApplication app(argc, argv);
    Options o;
    // Taken from the application rather than argv, so options that Qt handles itself are already
    // removed.
    const QStringList args = app.arguments();
    for (int i = 1; i < args.size(); ++i) {
        const QString& a = args[i];
        // Moves the loop's own index forward, so the value is not read again as an option. It may
        // start with dashes: "--data --x" encodes "--x".
        auto next = [&](QString& v) {
            if (i + 1 >= args.size())
                return false;
            v = args[++i];
            return true;
        };
        QString v;
        // Tested before a value is fetched, because help is the one option that takes none. The
        // comma discards Usage's 2 and exits with 0.
        if (a == QLatin1String("--help") || a == QLatin1String("-h"))
            return Usage(nullptr), 0;
        if (!next(v))
            return Usage(("missing value after " + a.toStdString()).c_str());
        if (a == QLatin1String("--sym")) {
            if (!ParseInt(v, o.program))
                return Usage("--sym takes a number");
        } else if (a == QLatin1String("--data")) {
            o.data = ToWindows1252(v);
            o.haveData = true;
        } else if (a == QLatin1String("--out")) {
            o.out = v;
        } else if (a == QLatin1String("--batch")) {
            o.batchDir = v;
        } else if (a == QLatin1String("--dpi")) {
            if (!ParseInt(v, o.dpi) || o.dpi < 10 || o.dpi > 4800)
                return Usage("--dpi takes 10 to 4800");
        } else if (a == QLatin1String("--rotation")) {
            // The remainder test alone would let -90 and 360 through, hence the two bounds.
            if (!ParseInt(v, o.rotation) || (o.rotation % 90) != 0 || o.rotation < 0 || o.rotation > 270)
                return Usage("--rotation takes 0, 90, 180 or 270");
        } else if (a == QLatin1String("--ratio")) {
            if (!ParseDouble(v, o.ratio))
                return Usage("--ratio takes a number");
        } else if (a == QLatin1String("--narrow")) {
            if (!ParseDouble(v, o.narrowMils))
                return Usage("--narrow takes mils");
            o.haveNarrow = true;
        } else if (a == QLatin1String("--height")) {
            if (!ParseDouble(v, o.heightInches))
                return Usage("--height takes inches");
            o.haveHeight = true;
        } else if (a == QLatin1String("--check")) {
            if (!ParseInt(v, o.check) || o.check < 0 || o.check > 1)
                return Usage("--check takes 0 or 1");
        } else if (a == QLatin1String("--opt")) {
            const int eq = v.indexOf(QLatin1Char('='));
            // Rejects a missing equals sign as well as an empty key. Only the first sign splits,
            // so "caption=A=B" sets the caption to "A=B".
            if (eq <= 0)
                return Usage("--opt takes KEY=VALUE");
            // A repeated key of the same spelling replaces the earlier one.
            o.opts.insert(v.left(eq), v.mid(eq + 1).toUtf8());
        } else {
            return Usage(("unknown option " + a.toStdString()).c_str());
        }
    }
    // Batch mode wins when both forms are given; --data and --out are then ignored.
    const bool batch = !o.batchDir.isEmpty();
    if (o.program < 0)
        return Usage("--sym is required");
    if (!batch && (!o.haveData || o.out.isEmpty()))
        return Usage("--data and --out are required (or --batch DIR)");
    Job job;
    std::string error;
    if (!BuildJob(o, job, error))
        return Usage(error.c_str());

    // One scratch surface, reused for every value: large enough for any
    // symbol the library accepts off-screen at this resolution.
    const int side = o.dpi * 8;
    // Eight by four inches at the chosen resolution: 2400 x 1200 pixels at 300 dpi, four bytes
    // each. At the 4800 dpi limit it is 38400 x 19200, so a failed allocation is a real case and
    // is reported below.
    QImage scratch(side, side / 2, QImage::Format_RGB32);
    if (scratch.isNull()) {
        std::fprintf(stderr, "bcrender: cannot allocate a %d x %d surface\n", side, side / 2);
        return 3;
    }
    // A new QImage has undefined pixels, and any that the drawing leaves alone would otherwise be
    // packed as black.
    scratch.fill(Qt::white);
    DeviceContext dc(&scratch, o.dpi, o.dpi);
    // One PNG stream and one row buffer serve every value of a batch.
    MonoPngWriter writer;
    std::vector<uint8_t> packed;

    if (!batch) {
        const int32_t status = RenderOne(job, o.data, scratch, dc, o.dpi, writer, packed, o.out, error);
        // A refused symbol and an unwritable file both exit with 1; usage errors exit with 2 and
        // setup failures with 3.
        if (status != 0) {
            std::fprintf(stderr, "%s\n", error.c_str());
            return 1;
        }
        return 0;
    }
    // Creates missing parent folders too and succeeds when the folder already exists.
    if (!QDir().mkpath(o.batchDir)) {
        std::fprintf(stderr, "bcrender: cannot create %s\n", qPrintable(o.batchDir));
        return 3;
    }
    int failures = 0;
    int line = 0;
    std::string text;
    while (std::getline(std::cin, text)) {
        // Counted before drawing and for empty or failing lines too, so a file's number is always
        // its input line; a failed value leaves a gap instead of shifting the later names.
        ++line;
        // Input with CR LF line ends would otherwise carry the carriage return into the symbol.
        if (!text.empty() && text.back() == '\r')
            text.pop_back();
        const QByteArray value = ToWindows1252(QString::fromUtf8(text.c_str()));
        const QString file = QStringLiteral("%1/%2.png").arg(o.batchDir).arg(line, 5, 10, QLatin1Char('0'));
        // A failure is reported with its line number and the batch goes on, so one bad value does
        // not cost the others; the exit status still tells that something failed.
        if (RenderOne(job, value, scratch, dc, o.dpi, writer, packed, file, error) != 0) {
            std::fprintf(stderr, "line %d: %s\n", line, error.c_str());
            ++failures;
        }
    }
    return failures ? 1 : 0;
}
