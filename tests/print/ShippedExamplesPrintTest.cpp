// The example labels the build writes (build/share/veltrane/Examples) printed with the program
// itself ("vtrn32 FILE -P") to the queue "PDF": each job ends with status 0, nothing prints
// outside the first label, and every barcode of the first page is read back (zbarimg;
// ZXingReader and dmtxread for the two-dimensional symbols).
// Each example's object names are its own.

#include "PrintTestSupport.h"

#include "print/ExampleLabels.h"
#include "tests/common/ToolCheck.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <sqlite3.h>

namespace {
const QString kExamples = QStringLiteral(VELTRANE_BINARY_DIR "/share/veltrane/Examples");
constexpr int kExampleDpi = 300;

QString exampleRun(const QString& program, const QStringList& args, int* exitCode = nullptr)
{
    QProcess p;
    p.start(program, args);
    if (!p.waitForFinished(300000))
        p.kill();
    if (exitCode)
        *exitCode = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    return QString::fromUtf8(p.readAllStandardOutput());
}

// The symbols zbarimg reads on an image, as "TYPE:value", sorted.
QStringList zbar(const QString& image)
{
    QStringList found = exampleRun(QStringLiteral("zbarimg"), {QStringLiteral("-q"), image}).split(u'\n', Qt::SkipEmptyParts);
    found.sort();
    return found;
}

// The one symbol of a format read on an image, as "Format:value" ("" when none): Data Matrix by
// dmtxread, the others by ZXingReader.
QString twoD(const QString& image, const QString& format)
{
    if (format == QLatin1String("DataMatrix")) {
        const QString v = exampleRun(QStringLiteral("dmtxread"), {QStringLiteral("-n"), QStringLiteral("-N1"), image});
        return v.isEmpty() ? QString() : format + u':' + v.trimmed();
    }
    const QString out = exampleRun(QStringLiteral("ZXingReader"), {QStringLiteral("-1"), QStringLiteral("-format"), format, image});
    const QRegularExpressionMatch m =
        QRegularExpression(QStringLiteral("^\\S+\\s+(\\S+)\\s+\"(.*)\"\\s*$"), QRegularExpression::MultilineOption)
            .match(out);
    return m.hasMatch() ? m.captured(1) + u':' + m.captured(2) : QString();
}

// The rows of a query on a label file, their columns joined by '|'.
QStringList query(const QString& lab, const char* sql)
{
    QStringList rows;
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(QFile::encodeName(lab).constData(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        sqlite3_stmt* st = nullptr;
        if (sqlite3_prepare_v2(db, sql, -1, &st, nullptr) == SQLITE_OK) {
            while (sqlite3_step(st) == SQLITE_ROW) {
                QStringList cols;
                for (int i = 0; i < sqlite3_column_count(st); ++i)
                    cols << QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st, i)));
                rows << cols.join(u'|');
            }
        }
        sqlite3_finalize(st);
    }
    sqlite3_close(db);
    return rows;
}

// The first label of the sheet on the page, in pixels.
QRect firstLabel(const QString& lab)
{
    const QStringList v =
        query(lab, "SELECT MarginLeft, MarginTop, LabelWidth, LabelHeight FROM PageLayout").value(0).split(u'|');
    if (v.size() != 4)
        return {};
    return QRect(QPoint(qRound(v[0].toDouble() * kExampleDpi), qRound(v[1].toDouble() * kExampleDpi)),
                 QSize(qRound(v[2].toDouble() * kExampleDpi), qRound(v[3].toDouble() * kExampleDpi)));
}

// The smallest rectangle holding every dark pixel of the image.
QRect ink(const QImage& img)
{
    QRect r;
    const QImage g = img.convertToFormat(QImage::Format_Grayscale8);
    for (int y = 0; y < g.height(); ++y) {
        const uchar* line = g.constScanLine(y);
        for (int x = 0; x < g.width(); ++x)
            if (line[x] < 128)
                r |= QRect(x, y, 1, 1);
    }
    return r;
}

void requireReaders()
{
    for (const char* t : {"pdftoppm", "zbarimg", "ZXingReader", "dmtxread"})
        if (QStandardPaths::findExecutable(QString::fromLatin1(t)).isEmpty())
            SKIP_OR_FAIL_IN_CI(std::string(t) + " is not installed");
}

struct Expected {
    const char* file;
    QStringList zbar;      // every one-dimensional symbol of the first page, sorted
    const char* symbol2D;  // the two-dimensional symbol, read on its own ("" when none)
};
}

TEST(ShippedExamples, ThePrintedExamplesStayOnTheirLabelsAndTheirBarcodesReadBack)
{
    requireReaders();
    const Expected rows[] = {
        {"Shipping.lab", {"CODE-128:4000001"}, ""},
        {"AssetTags.lab", {}, "DataMatrix:ASSET-0001"},
        {"Product.lab", {"EAN-13:5901234123457"}, ""},
        {"VisitorBadge.lab", {}, "PDF417:VISITOR PASS 2026 GATE B"},
        {"Cartons.lab", {"CODE-39:LOT-42", "I2/5:15400141288763"}, ""},
    };
    ASSERT_EQ(std::size(rows), size_t(ExampleLabels::All().size()));
    QTemporaryDir work;
    int n = 0;
    for (const Expected& r : rows) {
        SCOPED_TRACE(r.file);
        // Printed from a copy: the PDF is written beside the label, and the examples folder
        // may be read-only.
        const QString lab = work.filePath(QString::fromLatin1(r.file));
        ASSERT_TRUE(QFile::copy(kExamples + u'/' + QString::fromLatin1(r.file), lab));
        QFile::setPermissions(lab, QFile::ReadOwner | QFile::WriteOwner);
        QString log;
        EXPECT_EQ(PrintWithProgram(lab, work.filePath(QStringLiteral("home%1").arg(++n)), {}, &log), 0) << log.toStdString();
        const QString pdf = lab.left(lab.size() - 4) + QStringLiteral(".pdf");
        ASSERT_TRUE(QFile::exists(pdf));
        const QString base = work.filePath(QStringLiteral("page%1").arg(n));
        exampleRun(QStringLiteral("pdftoppm"), {"-r", QString::number(kExampleDpi), "-gray", "-f", "1", "-l", "1", "-singlefile",
                                         "-png", pdf, base});
        const QString png = base + QStringLiteral(".png");
        ASSERT_TRUE(QFile::exists(png));
        // Every object whole on the label: nothing printed beside or below it.
        const QRect label = firstLabel(lab);
        const QRect printed = ink(QImage(png));
        EXPECT_TRUE(label.adjusted(-2, -2, 2, 2).contains(printed))
            << "label " << label.x() << "," << label.y() << " " << label.width() << "x" << label.height() << ", ink "
            << printed.x() << "," << printed.y() << " " << printed.width() << "x" << printed.height();
        // The symbols are read on the first label alone, with a margin for their quiet zones.
        const QString cell = base + QStringLiteral("-label.png");
        ASSERT_TRUE(QImage(png).copy(label.adjusted(-kExampleDpi / 10, -kExampleDpi / 10, kExampleDpi / 10, kExampleDpi / 10)).save(cell));
        QStringList oneD;
        for (const QString& s : zbar(cell))
            if (!s.startsWith(QLatin1String("QR-Code")))
                oneD << s;
        EXPECT_EQ(oneD, r.zbar);
        if (*r.symbol2D) {
            const QString expected = QString::fromLatin1(r.symbol2D);
            EXPECT_EQ(twoD(cell, expected.section(u':', 0, 0)), expected);
        }
    }
}

TEST(ShippedExamples, ObjectNamesAreUniqueInEachExample)
{
    for (const ExampleLabels::Example& e : ExampleLabels::All()) {
        SCOPED_TRACE(e.fileName.toStdString());
        const QStringList names = query(kExamples + u'/' + e.fileName, "SELECT sName FROM AtomBucket");
        ASSERT_FALSE(names.isEmpty());
        EXPECT_EQ(QSet<QString>(names.begin(), names.end()).size(), names.size()) << names.join(' ').toStdString();
    }
}
