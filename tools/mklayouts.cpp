// Writes the label stock library seed (layouts.mdb) from the stock table of the repository:
//   mklayouts <layout_stocks.tsv> <output layouts.mdb>
// Every stock is checked first: columns in the table's order, whole counts of 1 to 100, positive
// sizes, a sheet that fits Letter or A4 paper, no stock twice. Any fault fails the build.

#include "platform/ScriptedDialogService.h"
#include "print/LayoutLibrary.h"
#include "print/classLayout.h"
#include "platform/VbError.h"

#include <QFile>
#include <QGuiApplication>
#include <QSet>
#include <QTextStream>
#include <cstdio>

namespace {
bool fits(const classLayout& l, double pageW, double pageH)
{
    const double w = l.GetMarginLeft() + l.GetNumAcross() * l.GetLabelWidth() + (l.GetNumAcross() - 1) * l.GetSpaceHorz();
    const double h = l.GetMarginTop() + l.GetNumDown() * l.GetLabelHeight() + (l.GetNumDown() - 1) * l.GetSpaceVert();
    // The tolerance absorbs the rounding of sizes stored as float, so a sheet that fills the page
    // exactly still passes.
    return w <= pageW + 1e-4 && h <= pageH + 1e-4;
}
}

// Reads and checks the whole table in memory before touching the output, so a fault in the table
// leaves an existing library as it was. Exits with 2 for wrong usage, 1 for a fault and 0 on
// success.
int main(int argc, char** argv)
{
    // Must come before QGuiApplication, which picks its platform when constructed. Offscreen needs
    // no display; a value set by the caller wins.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (argc < 3) {
        fprintf(stderr, "usage: mklayouts <layout_stocks.tsv> <layouts.mdb>\n");
        return 2;
    }
    ScriptedDialogService dialogs;
    ScopedDialogService scoped(&dialogs);
    const QString in = QString::fromLocal8Bit(argv[1]), out = QString::fromLocal8Bit(argv[2]);
    QFile f(in);
    if (!f.open(QIODevice::ReadOnly | QIODevice::Text)) {
        fprintf(stderr, "mklayouts: %s: cannot be read\n", argv[1]);
        return 1;
    }
    QTextStream ts(&f);
    ts.setEncoding(QStringConverter::Utf8);
    QList<QPair<classLayout, int32_t>> stocks;
    QSet<QString> keys;
    bool header = false;
    int lineNo = 0;
    // Returns the exit code so that a check can end main in one statement. lineNo is captured by
    // reference, so the message names the line being read.
    auto fail = [&](const QString& why) {
        fprintf(stderr, "mklayouts: %s:%d: %s\n", argv[1], lineNo, qPrintable(why));
        return 1;
    };
    while (!ts.atEnd()) {
        const QString line = ts.readLine();
        ++lineNo;
        if (line.trimmed().isEmpty() || line.startsWith(u'#'))
            continue;
        const QStringList c = line.split(u'\t');
        if (!header) {
            // The columns are read by index below, so names and order must both match.
            if (c != LayoutLibrary::ColumnNames())
                return fail(QStringLiteral("the header must name the columns ") + LayoutLibrary::ColumnNames().join(u' '));
            header = true;
            continue;
        }
        // Has to precede the c.at() calls, which require a valid index.
        if (c.size() != 13)
            return fail(QStringLiteral("13 columns expected, %1 found").arg(c.size()));
        bool ok = true;
        // Gathers failures in ok, so one test after the last column covers all the numbers.
        auto num = [&](int i) {
            bool good = false;
            const double v = c.at(i).toDouble(&good);
            ok = ok && good;
            return v;
        };
        classLayout l;
        l.SetFamily(c.at(0));
        l.SetType(c.at(1));
        l.SetDesc(c.at(2).isEmpty() ? QStringLiteral(" ") : c.at(2));
        const double across = num(3), down = num(4);
        l.SetMarginTop(float(num(5)));
        l.SetMarginLeft(float(num(6)));
        l.SetSpaceHorz(float(num(7)));
        l.SetSpaceVert(float(num(8)));
        l.SetLabelWidth(float(num(9)));
        l.SetLabelHeight(float(num(10)));
        const double rounded = num(11), lcid = num(12);
        // The counts stay double up to here so that fractions show: 2.5 differs from int(2.5),
        // which is 2. The limit of 100 also makes the casts to int16_t below lossless.
        if (!ok || across != int(across) || down != int(down) || across < 1 || across > 100 || down < 1 || down > 100)
            return fail(QStringLiteral("a value is not a number or a count is not a whole number of 1 to 100"));
        l.SetNumAcross(int16_t(across));
        l.SetNumDown(int16_t(down));
        l.SetRoundedBorder(rounded != 0);
        if (c.at(0).trimmed().isEmpty() || c.at(1).trimmed().isEmpty())
            return fail(QStringLiteral("family and type must not be blank"));
        // Written as a negated test so that a NaN, which compares false with everything, is
        // refused too.
        if (!(l.GetLabelWidth() > 0 && l.GetLabelHeight() > 0))
            return fail(QStringLiteral("the label size must be positive"));
        try {
            l.CheckStoredRanges();
        } catch (const VbError& e) {
            return fail(e.Description());
        }
        // Both papers are tried upright because neither contains the other: Letter is wider (8.5
        // against about 8.27 inches), A4 is taller (about 11.69 against 11).
        if (!fits(l, 8.5, 11.0) && !fits(l, 210 / 25.4, 297 / 25.4))
            return fail(QStringLiteral("the sheet fits neither Letter nor A4 paper"));
        // Family and type may recur with a different last column. The columns were split at tabs,
        // so joining them with tabs cannot make two different stocks look alike.
        const QString key = (c.at(0) + u'\t' + c.at(1) + u'\t' + c.at(12)).toCaseFolded();
        if (keys.contains(key))
            return fail(QStringLiteral("the stock is listed twice"));
        keys.insert(key);
        stocks.append({l, int32_t(lcid)});
    }
    if (!header || stocks.isEmpty())
        return fail(QStringLiteral("no stock"));
    try {
        // Removes the earlier library first, so that its stocks cannot mix with the new ones.
        QFile::remove(out);
        LayoutLibrary lib;
        lib.Open(out);
        // Groups the saves in one transaction, committed after the last stock and before the
        // library is closed.
        jet::Transaction t(lib.Db());
        for (auto& s : stocks)
            lib.Save(s.first, s.second);
        t.Commit();
        lib.Close();
    } catch (const VbError& e) {
        fprintf(stderr, "mklayouts: %s: %s\n", argv[2], qPrintable(e.Description()));
        // By now unwinding has destroyed the transaction and the library. Removing the file keeps
        // a partly written library from passing for a finished one.
        QFile::remove(out);
        return 1;
    }
    return 0;
}
