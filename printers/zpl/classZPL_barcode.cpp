// ZPL II barcode fields: ^FW ^FO ^BY, the symbology command and ^FD, a ^BS
// add-on field for UPC/EAN and the caption graphic's ^XG field.
#include "printers/zpl/classZPL.h"

#include "barpaint/barpaint32.h"
#include "core/COMutils.h"
#include "core/Globals1.h"
#include "core/Globals2.h"
#include "core/classTrace.h"
#include "model/classAtom.h"
#include "model/classAtomCol.h"
#include "platform/Codec1252.h"
#include "platform/VbError.h"

#include <cmath>

namespace {
const QString kPre = QStringLiteral("classZPL::");

QString chr(int c) { return QString(QChar(char16_t(c))); }

// The single-byte code of a character (Windows-1252); values are checked to
// have one before they are mapped.
int byteOf(QChar c)
{
    unsigned char b = 0;
    return Codec1252::EncodeChar(c.unicode(), &b) ? int(b) : 0x3F;
}

bool isUpcEan(int16_t nSym) { return nSym >= 7 && nSym <= 10; }
}

QString classZPL::zpl_Map39(const QString& value)
{
    QString out;
    for (const QChar ch : value) {
        const int c = byteOf(ch);
        if (c == 0) out += QStringLiteral("%U");
        else if (c >= 1 && c <= 26) out += QLatin1Char('$') + chr(c + 64);
        else if (c >= 27 && c <= 31) out += QLatin1Char('%') + chr(c + 38);
        else if ((c >= 33 && c <= 44) || c == 47 || c == 58) out += QLatin1Char('/') + chr(c + 32);
        else if (c >= 59 && c <= 63) out += QLatin1Char('%') + chr(c + 11);
        else if (c == 64) out += QStringLiteral("%V");
        else if (c >= 91 && c <= 95) out += QLatin1Char('%') + chr(c - 16);
        else if (c == 96) out += QStringLiteral("%W");
        else if (c >= 97 && c <= 122) out += QLatin1Char('+') + chr(c - 32);
        else if (c >= 123 && c <= 127) out += QLatin1Char('%') + chr(c - 43);
        else out += ch;
    }
    return out;
}

QString classZPL::zpl_Map93(const QString& value)
{
    QString out;
    for (const QChar ch : value) {
        const int c = byteOf(ch);
        if (c == 0) out += QStringLiteral("'U");
        else if (c >= 1 && c <= 26) out += QLatin1Char('&') + chr(c + 64);
        else if (c >= 27 && c <= 31) out += QLatin1Char('\'') + chr(c + 38);
        else if ((c >= 33 && c <= 35) || (c >= 38 && c <= 42) || c == 44 || c == 58) out += QLatin1Char('(') + chr(c + 32);
        else if (c >= 59 && c <= 63) out += QLatin1Char('\'') + chr(c + 11);
        else if (c == 64) out += QStringLiteral("'V");
        else if (c >= 91 && c <= 95) out += QLatin1Char('\'') + chr(c - 16);
        else if (c == 96) out += QStringLiteral("'W");
        else if (c >= 97 && c <= 122) out += QLatin1Char(')') + chr(c - 32);
        else if (c >= 123 && c <= 127) out += QLatin1Char('\'') + chr(c - 43);
        else out += ch;
    }
    return out;
}

QString classZPL::zpl_MapMaxi(const QString& value, QString& sEscape)
{
    static const QString candidates = QStringLiteral("_=+<>ABCDEFGHIJKLMNOPQRSTUVWXYZ");
    static const QString printable =
        QStringLiteral("\"ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789@%[&\\,](_)*!+'#-$./:;<=>? ");
    sEscape.clear();
    for (const QChar c : candidates) {
        if (!value.contains(c)) {
            sEscape = c;
            break;
        }
    }
    QString out;
    for (const QChar c : value) {
        if (printable.contains(c))
            out += c;
        else if (!sEscape.isEmpty())
            out += sEscape + QStringLiteral("%1").arg(byteOf(c), 2, 16, QLatin1Char('0')).toUpper();
        else
            out += QLatin1Char(' ');
    }
    return out;
}

classZPL::Extension classZPL::zpl_SplitExtension(int16_t nSym, const QString& value)
{
    Extension e;
    int main = 0;
    switch (nSym) {
    case 7: main = 11; e.nOffset = 105; break;
    case 8: main = 6; e.nOffset = 61; break;
    case 9: main = 7; e.nOffset = 77; break;
    case 10: main = 12; e.nOffset = 105; break;
    default: e.sMain = value; return e;
    }
    e.sMain = value.left(main);
    e.sExt = value.mid(main);
    e.nWidth = 9 * int(e.sExt.size()) + 4;
    return e;
}

int16_t classZPL::zpl_AsDevEzor(classAtom& a)
{
    try {
        const int16_t sym = a.GetBcSym();
        const bool maxi = sym == 13;
        const int16_t o = maxi ? int16_t(0) : zpl_PrinterRotation(a.GetRotation());
        auto D = [&](double v) { return zpl_InchesToDots(v).toInt(); };
        auto dots = [&](double v) { return zpl_InchesToDots(v); };
        QString field = QStringLiteral("^FW") + zpl_RotationLetter(o);

        const int16_t A = maxi ? int16_t(0) : a.GetBcCapAlign();
        const bool above = A >= 4 && A <= 6;
        float W = a.MyWidth(), H = a.MyHeight();
        if (m_nOrient == 2)
            std::swap(W, H);
        const float X0 = zpl_Left(a), Y0 = zpl_Top(a), X1 = zpl_Right(a);

        QString data;
        QString extField;
        QString captionField;
        if (isUpcEan(sym)) {
            const float M = a.GetBcBarWidth() / 100.0f;
            const float T = 0.13f * M;
            const float MW = 0.013f * M;
            const float HB = a.GetBcSpecifyHeight() ? a.GetBcUpcEanBarHeight() : M;
            const float bars = 0.9f * HB;
            const QString value = a.GimmeTextBCStringValue(AtomTarget::Printer, 2, true);
            if (value.isEmpty())
                return 0;
            if (int16_t r = 0; !carriesValue(a, value, {}, r))
                return r;
            const Extension ext = zpl_SplitExtension(sym, value);
            data = ext.sMain;
            const int dMW = D(MW);
            int xm = 0, ym = 0, xa = 0, ya = 0;
            switch (o) {
            case 0:
                xm = D(X0 + T); ym = D(Y0);
                xa = xm + ext.nOffset * dMW; ya = ym + D(0.135 * double(M));
                break;
            case 1:
                xm = D(X0); ya = D(float(Y0 + T / 2)); xa = xm + D(0.135 * double(M));
                ym = ya + ext.nWidth * dMW + D(T / 2);
                break;
            case 2:
                xa = D(float(X0 + T / 2)); ym = D(float(Y0 + T)); ya = ym;
                xm = xa + ext.nWidth * dMW + D(T / 2);
                break;
            default:
                xm = D(float(X0 + T)); ym = D(float(Y0 + T)); xa = xm; ya = ym + ext.nOffset * dMW;
                break;
            }
            field += QStringLiteral("^FO") + QString::number(xm) + QStringLiteral(",") + QString::number(ym);
            field += QStringLiteral("^BY") + dots(MW) + QStringLiteral(",,") + dots(bars);
            const QString g = zpl_YesNo(above);
            static const char* const cmds[] = {"^BU", "^B9", "^B8", "^BE"};
            field += QString::fromLatin1(cmds[sym - 7]) + QStringLiteral(",,Y,") + g;
            if (sym == 7 || sym == 8)
                field += QStringLiteral(",Y");
            if (!ext.sExt.isEmpty()) {
                bool esc = false;
                const QString e = zpl_Escape(ext.sExt, esc);
                extField = QStringLiteral("^FO") + QString::number(xa) + QStringLiteral(",") + QString::number(ya) +
                           QStringLiteral("^BS,") + dots(double(bars) - 0.135 * double(M)) + QStringLiteral(",Y,Y") +
                           (esc ? QStringLiteral("^FH") : QString()) + QStringLiteral("^FD") + e + QStringLiteral("^FS");
            }
        } else {
            const float w = a.GetBcBarWidth();
            const float G = maxi ? 0.0f : 10.0f * w;
            const float BH = sym == 5 ? 0.13f : a.GetBcBarHeight();
            float CW = 0;
            QString value = a.GimmeTextBCStringValue(AtomTarget::Printer, 2, true);
            if (value.isEmpty())
                return 0;
            if (int16_t r = 0; !carriesValue(a, value, {}, r))
                return r;
            if (A != 0) {
                CW = CaptionWidth(a.GetAtomID());
                if (CW < 0)
                    throw VbError(5, QStringLiteral("Invalid procedure call or argument"), kPre + QStringLiteral("zpl_AsDevEzor"));
            }
            if (sym == 2 && a.GetBcCheck())
                value = Globals2::fn_CodabarChkDigit(value);
            value = COMutils::CrLfToCr(value);
            float xb = 0, yb = 0, xc = 0, yc = 0;
            auto alongX = [&]() {   // caption's x for o 0 and 2
                if (A == 1 || A == 4) return o == 0 ? X0 + G : X1 - G - CW;
                if (A == 2 || A == 5) return X0 + W / 2 - CW / 2;
                return o == 0 ? X1 - G - CW : X0 + G;
            };
            auto alongY = [&]() {   // caption's y for o 1 and 3
                if (A == 1 || A == 4) return o == 1 ? Y0 + H - G - CW : Y0 + G;
                if (A == 2 || A == 5) return Y0 + H / 2 - CW / 2;
                return o == 1 ? Y0 + G : Y0 + H - G - CW;
            };
            switch (o) {
            case 0:
                xb = X0 + G; yb = above ? Y0 + H - BH : Y0;
                xc = alongX(); yc = above ? Y0 : Y0 + BH;
                break;
            case 1:
                xb = above ? X0 + W - BH : X0; yb = Y0 + G;
                xc = above ? X0 : X0 + BH; yc = alongY();
                break;
            case 2:
                xb = X0 + G; yb = above ? Y0 : Y0 + H - BH;
                xc = alongX(); yc = above ? Y0 + BH : Y0;
                break;
            default:
                xb = above ? X0 : X0 + W - BH; yb = Y0 + G;
                xc = above ? X0 + BH : X0; yc = alongY();
                break;
            }
            field += QStringLiteral("^FO") + dots(xb) + QStringLiteral(",") + dots(yb);
            const QString h = dots(a.GetBcNormBarHeight());
            const QString R = QString::number(a.GetBcRatio() / 10.0);
            const QString e = zpl_YesNo(a.GetBcCheck());
            const QString g = zpl_YesNo(above);
            switch (sym) {
            case 0: case 11: case 1: case 2: case 3:
                field += QStringLiteral("^BY") + dots(w) + QStringLiteral(",") + R + QStringLiteral(",") + h;
                break;
            case 4:
                field += QStringLiteral("^BY") + dots(w) + QStringLiteral(",,") + h;
                break;
            case 5:
                field += QStringLiteral("^BY") + dots(0.02) + QStringLiteral(",,") + dots(0.125);
                break;
            case 6: case 22: case 23: case 24: case 25:
                field += QStringLiteral("^BY") + dots(w) + QStringLiteral(",2.5,") + h;
                break;
            default:
                break;
            }
            data = value;
            switch (sym) {
            case 0:
                field += QStringLiteral("^B3,") + e + QStringLiteral(",,N,") + g;
                data = zpl_Map39(value);
                break;
            case 11:   // Code 39 Standard: the value as it is (full ASCII is Code 39 Extended's)
                field += QStringLiteral("^B3,") + e + QStringLiteral(",,N,") + g;
                break;
            case 1:
                field += QStringLiteral("^B2,,N,") + g + QStringLiteral(",") + e;
                break;
            case 2: {
                QString S = Globals1::fn_CodabarSS_Str(a.GetBcStartChar(), true);
                QString P = Globals1::fn_CodabarSS_Str(a.GetBcStopChar(), true);
                if (a.GetBcAppend()) {
                    const int16_t pos = a.GetBcAppendPos();
                    if (pos == 1 || pos == 2)
                        S = QStringLiteral("D");
                    if (pos == 0 || pos == 1)
                        P = QStringLiteral("D");
                }
                field += QStringLiteral("^BK,N,,N,") + g + QStringLiteral(",") + S + QStringLiteral(",") + P;
                break;
            }
            case 3:
                field += QStringLiteral("^BM,") + (a.GetBcCheck() ? QStringLiteral("C") : QStringLiteral("B")) +
                         QStringLiteral(",,N,") + g;
                break;
            case 4:
                if (a.GetBcCheck())
                    trace(QStringLiteral("WARNING - CODE93 CHECK DIGIT TRUE <------------------"));
                field += QStringLiteral("^BA,,N,") + g + QStringLiteral(",") + e;
                data = zpl_Map93(value);
                break;
            case 5:
                field += QStringLiteral("^BZ,,N,") + g;
                break;
            case 6: case 22: case 23: case 24: case 25: {
                field += QStringLiteral("^BC,,N,") + g + QStringLiteral(",N,N");
                const QByteArray in = Codec1252::Encode(value);
                char buf[256] = {};
                if (fnZTrans128(in.constData(), buf, 255) != 0) {
                    data = Codec1252::Decode(buf, qsizetype(qstrnlen(buf, 255))).trimmed();
                    if (g_bTraceOn)
                        trace(kPre + QStringLiteral("zpl_AsDevEzor - 128Xlate TRUE: ") + data);
                } else {
                    trace(kPre + QStringLiteral("zpl_AsDevEzor - 128Xlate FALSE: ") + QString::fromLatin1(buf));
                }
                break;
            }
            case 13: {
                IAtomDocument* doc = m_pBucket;
                QString parts;
                for (int16_t prop : {int16_t(44), int16_t(43), int16_t(42)}) {
                    int16_t err = 0;
                    const QString v = a.GetProton_SValue(prop, false, AtomTarget::Printer, doc, err);
                    if (err != 0)
                        return err;
                    parts += v;
                }
                if (int16_t r = 0; !carriesValue(a, parts, {}, r))
                    return r;
                QString escChar;
                data = parts + zpl_MapMaxi(value, escChar);
                field += QStringLiteral("^BD") + QString::number(a.GetBcMaxiMode());
                if (!escChar.isEmpty())
                    field += QStringLiteral("^FH") + escChar;
                break;
            }
            default:
                break;
            }
            if (!maxi && A != 0)
                captionField = QStringLiteral("^FO") + dots(xc) + QStringLiteral(",") + dots(yc) + QStringLiteral("^XGIMG") +
                               QString::number(a.GetAtomID()) + QStringLiteral(".GRF,1,1^FS");
        }
        if (!maxi) {
            bool esc = false;
            data = zpl_Escape(data, esc);
            if (esc)
                field += QStringLiteral("^FH");
        }
        field += QStringLiteral("^FD") + data + QStringLiteral("^FS");
        if (g_bTraceOn)
            trace(QStringLiteral("zpl_AsDevEzor(): '") + field + QStringLiteral("'"));
        int16_t status = blurt(field);
        if (status == 0 && !extField.isEmpty()) {
            trace(QStringLiteral("ZPL Extension: ") + extField);
            status = blurt(extField);
        }
        if (status == 0 && !captionField.isEmpty()) {
            trace(QStringLiteral("zpl_AsDevEzor(): '") + captionField + QStringLiteral("'"));
            status = blurt(captionField);
        }
        return status;
    } catch (...) {
        const TraceErr err = TraceErr::FromCurrentException();
        classTrace::Current().SysError(kPre + QStringLiteral("zpl_AsDevEzor()"), err);
        return int16_t(err.lNumber != 0 ? err.lNumber : 1);
    }
}
