/*
 * Prepares the ZPL driver for a test, builds label objects, runs print jobs into a temporary file
 * and reads the result back. SetUp points the driver at that file; Add and AddBarcode fill the
 * label, and Job prints it and returns the file split into pieces. Fields gives the same pieces
 * without the first and last. ReadGraphics picks the ~DG downloads out of such a list and has
 * DecodeRows turn each into a picture, with faults reported in the graphic's error text.
 */
#include "ZplTestSupport.h"

#include "core/ProgramObjects.h"
#include "platform/ScreenMetrics.h"

#include <QFile>

namespace zpltest {

namespace {
// ZPL II repeat counts: G..Y stand for 1 to 19, g..z for 20 to 400 in steps of 20.
int countOf(QChar c)
{
    // Zero means the character is not a count. Hex digits end at F and f, just below G and g, so
    // the two never overlap.
    const char16_t u = c.unicode();
    if (u >= 'G' && u <= 'Y')
        return u - 'G' + 1;
    if (u >= 'g' && u <= 'z')
        return (u - 'g' + 1) * 20;
    return 0;
}
}

Graphic DecodeRows(const QString& name, int total, int bytesPerRow, const QStringList& rows)
{
    Graphic g;
    g.name = name;
    g.total = total;
    g.bytesPerRow = bytesPerRow;
    const int digitsPerRow = bytesPerRow * 2;
    // A header without a usable row width gives zero rows instead of a division by zero.
    const int nRows = bytesPerRow > 0 ? total / bytesPerRow : 0;
    if (rows.size() != nRows) {
        g.error = QStringLiteral("%1 rows for %2").arg(rows.size()).arg(nRows);
        return g;
    }
    g.image = QImage(bytesPerRow * 8, nRows, QImage::Format_RGB32);
    g.image.fill(Qt::white);
    QString previous;
    for (int r = 0; r < nRows; ++r) {
        QString row;
        const QString& in = rows[r];
        int repeat = 0;
        for (int i = 0; i < in.size(); ++i) {
            const QChar c = in[i];
            if (c == QLatin1Char(':')) {
                // A colon repeats the whole row above. In the first row there is none, so the row
                // stays empty and fails the length check.
                row = previous;
                continue;
            }
            if (c == QLatin1Char(',')) {
                row += QString(digitsPerRow - row.size(), QLatin1Char('0'));
                continue;
            }
            if (c == QLatin1Char('!')) {
                row += QString(digitsPerRow - row.size(), QLatin1Char('f'));
                continue;
            }
            if (const int n = countOf(c)) {
                // Counts add up until a digit follows: hM0 is 40 + 7 = 47 zeros. The sum is then
                // reset, so it applies to that one digit.
                repeat += n;
                continue;
            }
            const int times = repeat > 0 ? repeat : 1;
            repeat = 0;
            row += QString(times, c.toLower());
        }
        if (row.size() != digitsPerRow) {
            g.error = QStringLiteral("row %1 holds %2 digits, not %3").arg(r).arg(row.size()).arg(digitsPerRow);
            return g;
        }
        for (int d = 0; d < digitsPerRow; ++d) {
            bool ok = false;
            const int nibble = QString(row[d]).toInt(&ok, 16);
            if (!ok) {
                g.error = QStringLiteral("row %1: bad digit %2").arg(r).arg(row[d]);
                return g;
            }
            // The highest bit is the leftmost pixel. Digit a (1010) at position 5 blackens pixels
            // 20 and 22.
            for (int b = 0; b < 4; ++b)
                if (nibble & (8 >> b))
                    g.image.setPixel(d * 4 + b, r, qRgb(0, 0, 0));
        }
        previous = row;
    }
    return g;
}

QMap<QString, Graphic> ReadGraphics(const QStringList& pieces)
{
    QMap<QString, Graphic> out;
    for (int i = 0; i < pieces.size(); ++i) {
        if (!pieces[i].startsWith(QStringLiteral("~DG")))
            continue;
        const QStringList h = pieces[i].mid(3).split(QLatin1Char(','));
        const int total = h.value(1).toInt(), bpr = h.value(2).toInt();
        const int n = bpr > 0 ? total / bpr : 0;
        // If the stream ends early, mid returns fewer rows and DecodeRows reports the mismatch. A
        // later graphic of the same name replaces the earlier one.
        out.insert(h.value(0), DecodeRows(h.value(0), total, bpr, pieces.mid(i + 1, n)));
        // Skips the rows just decoded so that they are not searched for headers.
        i += n;
    }
    return out;
}

void Set(classAtom& a, const char* member, const QString& value)
{
    const AtomMemberInfo* m = classAtom::FindMember(member);
    // A failed ASSERT leaves only this function; the calling test runs on with the failure
    // recorded.
    ASSERT_NE(m, nullptr) << member;
    a.StoreMemberText(*m, value);
}

void Zpl::SetUp()
{
    // 15 twips per pixel is 96 dpi (1440 / 15), fixed so that results do not depend on the screen.
    ScreenMetrics::SetTwipsPerPixel(15, 15);
    bag->SetUseHardDisk(false);
    // The bag and the printer's name come before the driver's setters, which store their values in
    // this bag under that name.
    ProgramObjects::All().g_PBagList.object = bag;
    printer.SetPrinterName(QStringLiteral("ZPLII Printer"));
    printer.SetPrinterLoc(QStringLiteral("LPT1:"));
    printer.SetLblCopies(1);
    drv.SavePtrRef(&printer);
    drv.SetNWP_Dest(3);
    drv.SetNWP_File(OutFile());
    // The document's label holds every object these tests place (the printer's stock may be
    // smaller): a symbol past the label is refused before its field (BarcodeFitTest).
    doc.layout->SetLabelWidth(4.0f);
    doc.layout->SetLabelHeight(4.0f);
}

void Zpl::TearDown()
{
    drv.PreTerminateCleanup();
}

classAtom& Zpl::Add(int16_t kind, float x1, float y1, float x2, float y2, const QString& name, int16_t nID)
{
    // The next number must be set before the object is made. With nID 0 the running counter goes
    // on.
    if (nID > 0)
        g_nNextAtomID = nID;
    auto a = std::make_shared<classAtom>();
    a->AtomSetUp(kind, x1, y1, x2, y2, false);
    Set(*a, "m_sName", name);
    Set(*a, "m_nDrawWidth", QStringLiteral("1"));
    Set(*a, "m_lForeColor", QStringLiteral("0"));
    label->AddAtom(a);
    return *a;
}

classAtom& Zpl::AddBarcode(int16_t sym, const QString& value, float x, float y, float w, float h, int16_t nID)
{
    classAtom& a = Add(AtomKind::Devezor, x, y, x + w, y + h, QStringLiteral("Bar%1").arg(sym), nID);
    Set(a, "m_nBcSym", QString::number(sym));
    Set(a, "m_sSValue", value);
    Set(a, "m_nSVType", QStringLiteral("0"));
    Set(a, "m_sFontName", QStringLiteral("DejaVu Sans"));
    Set(a, "m_nBcCapAlign", QStringLiteral("0"));
    Set(a, "m_bBcCheck", QStringLiteral("False"));
    return a;
}

QStringList Zpl::ReadPieces() const
{
    QFile f(OutFile());
    if (!f.open(QIODevice::ReadOnly))
        return {QStringLiteral("<no file>")};
    // Latin-1 keeps one character per byte. The final line break leaves one empty piece, which is
    // dropped.
    const QByteArray all = f.readAll();
    QStringList lines = QString::fromLatin1(all).split(QStringLiteral("\r\n"));
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

QStringList Zpl::Job(int nLabels, bool bFirst)
{
    // The order of a job: start, labels, page done, end. The file is read only after PrintJob_End.
    EXPECT_EQ(drv.StartDoc(), 0);
    for (int i = 0; i < nLabels; ++i) {
        bool custom = false;
        EXPECT_EQ(drv.DrawCustom(custom, *label, bFirst && i == 0, nullptr), 0);
    }
    EXPECT_EQ(drv.PrintJob_PageIsDone(), 0);
    EXPECT_EQ(drv.EndDoc(0), 0);
    drv.PrintJob_End();
    return ReadPieces();
}

QStringList Zpl::Fields(bool bFirst)
{
    QStringList p = Job(1, bFirst);
    // A list of fewer than two pieces, such as the <no file> marker, comes back whole so that a
    // failure stays visible.
    if (p.size() >= 2) {
        p.removeFirst();
        p.removeLast();
    }
    return p;
}

}
