// ZPL II lines and boxes (^GB), and text, pictures, captions and the sheet
// image as downloaded graphics (~DG in compressed ASCII hex, recalled by ^XG).
#include "printers/zpl/classZPL.h"

#include "barpaint/barpaint32.h"
#include "core/ProgramObjects.h"
#include "core/classTrace.h"
#include "model/classAtom.h"
#include "model/classLTMgr.h"
#include "platform/DeviceContext.h"
#include "print/PageBitmap.h"
#include "printers/INWOChannel.h"
#include "printers/ThermalCaption.h"
#include "printers/classXPLHelper.h"

#include <memory>

namespace {
const QString kPre = QStringLiteral("classZPL::");

// The comma is part of the result, so it can be appended straight after the thickness of a ^GB.
// Only the low 24 bits count and only exact white gives ",W": a near white such as 0xFEFEFE comes
// out as ",B".
QString colourLetter(int32_t colour)
{
    return (colour & 0xFFFFFF) == 0xFFFFFF ? QStringLiteral(",W") : QStringLiteral(",B");
}

// Falls back to one manager of its own while ProgramObjects holds none, so callers get a usable
// reference either way. The fallback is built on first use and shared by later calls.
classLTMgr& ltMgr()
{
    if (classLTMgr* m = ProgramObjects::All().g_LTMgr.get())
        return *m;
    static classLTMgr own;
    return own;
}
}

// --- lines and boxes -------------------------------------------------------------

int16_t classZPL::zpl_AsLine(classAtom& a)
{
    try {
        float x = zpl_Left(a), y = zpl_Top(a);
        const float t = penInches(a);
        QString piece;
        if (zpl_bIsHorizontal(a)) {
            // A pen wider than 1 is centred on the line's coordinate: with y = 1.00 and t = 0.04
            // inch the bar starts at 0.98 and ends at 1.02.
            if (a.GetDrawWidth() > 1)
                y -= t / 2;
            // A ^GB height of 0 is raised by the printer to the thickness, which gives a solid bar
            // t high.
            piece = QStringLiteral("^FO") + zpl_InchesToDots(x) + QStringLiteral(",") + zpl_InchesToDots(y) +
                    QStringLiteral("^GB") + zpl_InchesToDots(zpl_Right(a) - x) + QStringLiteral(",0,") +
                    zpl_InchesToDots(t) + colourLetter(a.GetForeColor()) + QStringLiteral("^FS");
        } else if (zpl_bIsVertical(a)) {
            const float y0 = y;
            if (a.GetDrawWidth() > 1)
                x -= t / 2;
            piece = QStringLiteral("^FO") + zpl_InchesToDots(x) + QStringLiteral(",") + zpl_InchesToDots(y) +
                    QStringLiteral("^GB0,") + zpl_InchesToDots(zpl_Bottom(a) - y0) + QStringLiteral(",") +
                    zpl_InchesToDots(t) + colourLetter(a.GetForeColor()) + QStringLiteral("^FS");
        } else {
            return 0;   // sloped: warned about on the document's first label
        }
        if (g_bTraceOn)
            trace(QStringLiteral("zpl_AsLine() : '") + piece + QStringLiteral("'"));
        return blurt(piece);
    } catch (...) {
        const TraceErr err = TraceErr::FromCurrentException();
        classTrace::Current().SysError(kPre + QStringLiteral("zpl_AsLine()"), err);
        // Callers read 0 as success, so an error that carries the number 0 is reported as 1.
        return int16_t(err.lNumber != 0 ? err.lNumber : 1);
    }
}

// Builds the whole figure in one string and sends it with one blurt. A non-zero fill style gives
// only an outline, whose border grows inwards from w by h. Style 0 gives a solid block, followed
// by four bars along its edges when the pen and fill colours differ.
int16_t classZPL::zpl_AsRectangle(classAtom& a)
{
    try {
        const float L = zpl_Left(a), T = zpl_Top(a), R = zpl_Right(a), B = zpl_Bottom(a);
        const float w = R - L, h = B - T;
        const float t = penInches(a);
        const QString pen = colourLetter(a.GetForeColor());
        auto fo = [&](float x, float y) {
            return QStringLiteral("^FO") + zpl_InchesToDots(x) + QStringLiteral(",") + zpl_InchesToDots(y);
        };
        QString piece;
        if (a.GetFillStyle() != 0) {
            piece = fo(L, T) + QStringLiteral("^GB") + zpl_InchesToDots(w) + QStringLiteral(",") + zpl_InchesToDots(h) +
                    QStringLiteral(",") + zpl_InchesToDots(t) + pen + QStringLiteral("^FS");
        } else {
            const QString fill = colourLetter(a.GetFillColor());
            // The solid block passes its shorter side as the thickness and 0 for that same side.
            // With w = 1 and h = 2 inches it is ^GB0,h,w: the zero width grows to the thickness w,
            // so nothing inside stays open.
            if (h >= w)
                piece = fo(L, T) + QStringLiteral("^GB0,") + zpl_InchesToDots(h) + QStringLiteral(",") +
                        zpl_InchesToDots(w) + fill + QStringLiteral("^FS");
            else
                piece = fo(L, T) + QStringLiteral("^GB") + zpl_InchesToDots(w) + QStringLiteral(",0,") +
                        zpl_InchesToDots(h) + fill + QStringLiteral("^FS");
            // With equal colours the bars are left out, and the block then stays exactly w by h,
            // without the half pen that the bars add outside it.
            if ((a.GetFillColor() & 0xFFFFFF) != (a.GetForeColor() & 0xFFFFFF)) {
                // Each bar is centred on its edge and is longer than the side by t, so the corners
                // close. With L = 1, R = 3 and t = 0.1 the top bar starts at 0.95 and is 2.1 long;
                // it ends at 3.05, the outer side of the right bar.
                const float h2 = t / 2;
                const QString across = QStringLiteral("^GB") + zpl_InchesToDots(w + t) + QStringLiteral(",0,") +
                                       zpl_InchesToDots(t) + pen + QStringLiteral("^FS");
                const QString down = QStringLiteral("^GB0,") + zpl_InchesToDots(h + t) + QStringLiteral(",") +
                                     zpl_InchesToDots(t) + pen + QStringLiteral("^FS");
                piece += fo(L - h2, T - h2) + across;
                piece += fo(R - h2, T - h2) + down;
                piece += fo(L - h2, B - h2) + across;
                piece += fo(L - h2, T - h2) + down;
            }
        }
        return blurt(piece);
    } catch (...) {
        const TraceErr err = TraceErr::FromCurrentException();
        classTrace::Current().SysError(kPre + QStringLiteral("zpl_AsRectangle()"), err);
        return int16_t(err.lNumber != 0 ? err.lNumber : 1);
    }
}

// --- downloads -------------------------------------------------------------------

QString classZPL::zpl_RepeatCode(int n, QChar digit)
{
    // The position of a letter gives its count: G to Y stand for 1 to 19, g to z for 20 to 400 in
    // steps of 20. The order of both strings must therefore stay as it is.
    static const QString upper = QStringLiteral("GHIJKLMNOPQRSTUVWXY");
    static const QString lower = QStringLiteral("ghijklmnopqrstuvwxyz");
    QString s;
    // Each count letter is followed by the digit, and the partial runs add up. 45 times F becomes
    // "hFKF" (40 + 5). A remainder of one or two is written as plain digits, since a letter with
    // its digit would be no shorter.
    while (n > 2) {
        // Longer runs are peeled off in steps of 400: 1000 gives z, z and p (400 + 400 + 200).
        // Exactly 400 goes to the next branch, where index 19 is also z and the remainder is 0.
        if (n > 400) {
            s += QLatin1Char('z');
            s += digit;
            n -= 400;
        } else if (n >= 20) {
            s += lower.at(n / 20 - 1);
            s += digit;
            n %= 20;
        } else {
            s += upper.at(n - 1);
            s += digit;
            n = 0;
        }
    }
    for (; n > 0; --n)
        s += digit;
    return s;
}

// Depends on m_sLastRow, the row of the previous call, so rows must be passed in the order they
// are sent. An empty row is the reset: it forgets the last row and yields nothing.
QString classZPL::zpl_Compress(const QString& row)
{
    if (row.isEmpty()) {
        m_sLastRow.clear();
        return {};
    }
    QString out;
    // ":" makes the printer repeat the row above. This test comes first, so the second of two
    // blank rows goes out as ":" and not as ",".
    if (row == m_sLastRow) {
        out = QStringLiteral(":");
    } else {
        bool zeros = true, ones = true;
        for (const QChar c : row) {
            zeros = zeros && c == QLatin1Char('0');
            ones = ones && (c == QLatin1Char('f') || c == QLatin1Char('F'));
        }
        // "," fills the rest of a row with zeros and "!" fills it with ones; here each stands for
        // a full row.
        if (zeros) {
            out = QStringLiteral(",");
        } else if (ones) {
            out = QStringLiteral("!");
        } else {
            out.reserve(row.size());
            for (int i = 0; i < row.size();) {
                int j = i + 1;
                while (j < row.size() && row.at(j) == row.at(i))
                    ++j;
                if (j - i >= 2)
                    out += zpl_RepeatCode(j - i, row.at(i));
                else
                    out += row.at(i);
                i = j;
            }
        }
    }
    // The uncompressed row is kept, because the next call compares its raw digits with it.
    m_sLastRow = row;
    return out;
}

// Deletes the stored graphic, sends the ~DG header and then one compressed row per blurt until one
// fails. Each pixel becomes one printer dot, so the picture must already have its final size. A
// rotation outside 0 to 3 ends after the deletion and returns its status.
int16_t classZPL::zpl_ScanNBlurt(int32_t n, const QImage& picBox, int16_t nRotation)
{
    try {
        // Without this reset, a first row equal to the last row of the previous graphic would be
        // sent as ":", with no row above it to repeat.
        zpl_Compress(QString());
        const QString name = QStringLiteral("IMG") + QString::number(n) + QStringLiteral(".GRF");
        int16_t status = blurt(QStringLiteral("^ID") + name);
        if (status != 0 || nRotation < 0 || nRotation > 3)
            return status;
        QImage img = picBox.convertToFormat(QImage::Format_RGB32);
        DeviceContext dc(&img, 96, 96);
        dc.SetScaleMode(Gdi::vbPixels);
        const int W = img.width(), H = img.height();
        const bool turned = nRotation == 1 || nRotation == 3;
        const int along = turned ? H : W;   // pixels of one graphic row
        const int rows = turned ? W : H;
        // Rows are filled up to whole bytes: 13 pixels take 2 bytes, which matches the four hex
        // digits the loop below makes from them. The header must announce this same size, since
        // the printer cuts the data into rows by it.
        const int bytesPerRow = (along + 7) / 8;
        const QString header = QStringLiteral("~DG") + name + QStringLiteral(",") +
                               QString::number(qint64(bytesPerRow) * rows) + QStringLiteral(",") +
                               QString::number(bytesPerRow) + QStringLiteral(",");
        trace((nRotation == 1 ? QStringLiteral("zpl_ScanNBlurt() : '") : QStringLiteral("zpl_ScanNBlurt(): '")) + header +
              QStringLiteral("'"));
        status = blurt(header);
        QString row;
        char digit[2];
        for (int r = 0; r < rows && status == 0; ++r) {
            row.clear();
            for (int k = 0; k < along; k += 4) {
                switch (nRotation) {
                case 0: fn4PelsToHex(&dc, k, r, 0, digit); break;
                // Row 0 is the rightmost column read downwards, a quarter turn counterclockwise;
                // case 3 is the clockwise one and case 2 the half turn. A picture of 100 by 40
                // becomes 100 rows of 40 pixels, 5 bytes each.
                case 1: fn4PelsToHex(&dc, W - 1 - r, k, 1, digit); break;
                case 2: fn4PelsToHex(&dc, W - 1 - k, H - 1 - r, 2, digit); break;
                default: fn4PelsToHex(&dc, r, H - 1 - k, 3, digit); break;
                }
                row += QLatin1Char(digit[0]);
            }
            // 20 pixels give five digits but occupy 3 bytes, so a sixth digit completes the last
            // byte.
            if (row.size() % 2)
                row += QLatin1Char('0');
            status = blurt(zpl_Compress(row));
        }
        return status;
    } catch (...) {
        const TraceErr err = TraceErr::FromCurrentException();
        classTrace::Current().SysError(kPre + QStringLiteral("zpl_ScanNBlurt()"), err);
        return int16_t(err.lNumber != 0 ? err.lNumber : 1);
    }
}

// The graphic is stored under the atom's ID, the name zpl_AsPicture recalls. The temporary picture
// is released after a failed rendering as well as after the download.
int16_t classZPL::zpl_DownloadText(classAtom& a)
{
    try {
        classXPLHelper helper;
        QImage box;
        float w = 0, h = 0;
        const int16_t r = helper.TextToTmpTarget_Go(a, lPrinterResH(), box, 2, w, h);
        if (r != 0) {
            helper.TextToTmpTarget_Clean(box);
            return r;
        }
        const int16_t status = zpl_ScanNBlurt(a.GetAtomID(), box, zpl_PrinterRotation(a.GetRotation()));
        helper.TextToTmpTarget_Clean(box);
        return status;
    } catch (...) {
        const TraceErr err = TraceErr::FromCurrentException();
        classTrace::Current().SysError(kPre + QStringLiteral("zpl_DownloadText()"), err);
        return int16_t(err.lNumber != 0 ? err.lNumber : 1);
    }
}

int16_t classZPL::zpl_DownloadHRC(classAtom& a)
{
    try {
        QImage box;
        float width = 0;
        if (ThermalCaption::Render(a, lPrinterResH(), box, width) != 0) {
            // Nothing to show: no graphic, and the caption field places nothing.
            m_colCaptionWidths.insert(a.GetAtomID(), 0.0f);
            return blurt(QStringLiteral("^IDIMG") + QString::number(a.GetAtomID()) + QStringLiteral(".GRF"));
        }
        const int16_t status = zpl_ScanNBlurt(a.GetAtomID(), box, zpl_PrinterRotation(a.GetRotation()));
        if (status != 0)
            return status;
        // The width is recorded only once the graphic has been sent; after a failed download the
        // earlier entry, if there is one, stays.
        m_colCaptionWidths.insert(a.GetAtomID(), width);
        return 0;
    } catch (...) {
        const TraceErr err = TraceErr::FromCurrentException();
        classTrace::Current().SysError(kPre + QStringLiteral("zpl_DownloadHRC()"), err);
        return int16_t(err.lNumber != 0 ? err.lNumber : 1);
    }
}

// Has no handler of its own, so exceptions reach the caller. The picture is taken from the
// manager's leadWork(), which the load call before it must have filled.
int16_t classZPL::zpl_DownloadPicture(classAtom& a)
{
    classLTMgr& mgr = ltMgr();
    const int16_t r = mgr.Load_leadWork_PicAtom(a, lPrinterResH());
    if (r != 0)
        return r;
    QImage picDIB = mgr.leadWork().image;
    if (picDIB.isNull()) {
        // No picture on this label: the graphic of an earlier one must not print.
        const int16_t status = blurt(QStringLiteral("^IDIMG") + QString::number(a.GetAtomID()) + QStringLiteral(".GRF"));
        // -1 tells the caller that there is no picture to place; an error from the deletion takes
        // precedence.
        return status != 0 ? status : int16_t(-1);
    }
    return zpl_ScanNBlurt(a.GetAtomID(), picDIB, m_nOrient == 2 ? 1 : 0);
}

// Only recalls IMG<atom ID>.GRF, so the graphic must have been downloaded before.
int16_t classZPL::zpl_AsPicture(classAtom& a)
{
    try {
        float x = zpl_Left(a), y = zpl_Top(a);
        if (a.GetType() == 5) {
            // The text picture's margin runs along the text; the printer's
            // axes are the label's turned a quarter when the label is.
            const QPointF shift = classXPLHelper::TextPictureShift(a, lPrinterResH(), 2);
            // A shift of (0.10, 0.02) adds 0.02 to x and 0.10 to y when m_nOrient is 2.
            x += float(m_nOrient == 2 ? shift.y() : shift.x());
            y += float(m_nOrient == 2 ? shift.x() : shift.y());
        }
        const QString piece = QStringLiteral("^FO") + zpl_InchesToDots(x) + QStringLiteral(",") +
                              zpl_InchesToDots(y) + QStringLiteral("^XGIMG") + QString::number(a.GetAtomID()) +
                              QStringLiteral(".GRF,1,1^FS");
        trace(QStringLiteral("zpl_AsPicture(): '") + piece + QStringLiteral("'"));
        return blurt(piece);
    } catch (...) {
        const TraceErr err = TraceErr::FromCurrentException();
        classTrace::Current().SysError(kPre + QStringLiteral("zpl_AsPicture()"), err);
        return int16_t(err.lNumber != 0 ? err.lNumber : 1);
    }
}

// Sends the page bitmap as graphic 0, which the fixed name IMG0.GRF below relies on, then places
// it at the origin and sets the number of copies. The field is not sent if the download fails.
int16_t classZPL::zpl_SendAsImage()
{
    try {
        QImage sheet = PageBitmap::Current().Image();
        ltMgr().GrayizeMe(sheet);
        int16_t status = zpl_ScanNBlurt(0, sheet, m_nOrient == 1 ? 0 : 1);
        if (status != 0) {
            trace(kPre + QStringLiteral("zpl_SendAsImage() zpl_ScanNBlurt() returned error=") + QString::number(status));
            return status;
        }
        const QString piece = QStringLiteral("^FO0,0^XGIMG0.GRF,1,1^FS^PQ") + QString::number(copies()) +
                              QStringLiteral(",0,1,N");
        trace(QStringLiteral("zpl_SendAsImage: '") + piece + QStringLiteral("'"));
        status = blurt(piece);
        if (status != 0)
            trace(kPre + QStringLiteral("zpl_SendAsImage() m_Pipe.Blurt() returned error=") + QString::number(status));
        return status;
    } catch (...) {
        const TraceErr err = TraceErr::FromCurrentException();
        classTrace::Current().SysError(kPre + QStringLiteral("zpl_SendAsImage()"), err);
        return int16_t(err.lNumber != 0 ? err.lNumber : 1);
    }
}
