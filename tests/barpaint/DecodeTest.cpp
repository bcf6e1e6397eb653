// Every one-dimensional symbology, drawn by bcrender through the draw entry
// point at the four rotations (and ratios 2.0 and 3.0 where a ratio
// applies), read back by ZXingReader; MSI and PostNet, which no reader here
// takes, compared bar by bar with zint's own symbol.

#include "tests/common/ToolCheck.h"
#include <QDir>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTransform>
#include <gtest/gtest.h>

#include <map>
#include <vector>

namespace {

// The build directory is joined to the path as adjacent literals at compile time, so the macro
// must expand to a string literal.
QString BcRender() { return QStringLiteral(VELTRANE_BINARY_DIR "/tests/tools/bcrender"); }

// Searches the PATH. The outside readers are looked up this way, while bcrender is expected in the
// build tree and its absence is a test failure.
bool HaveTool(const char* name) { return !QStandardPaths::findExecutable(QString::fromLatin1(name)).isEmpty(); }

// Runs bcrender --batch over the values; returns the PNG paths in order.
std::vector<QString> RenderBatch(const QString& dir, int sym, const std::vector<QByteArray>& values,
                                 const QStringList& extra)
{
    // One process draws the whole batch, reading one value per line from standard input. A value
    // must therefore hold no newline, or the numbering of the files after it would shift.
    QProcess p;
    QStringList args{QStringLiteral("--batch"), dir, QStringLiteral("--sym"), QString::number(sym)};
    args += extra;
    p.start(BcRender(), args);
    // The fatal ASSERT macros need a function returning void, so failures here are recorded and
    // the function still returns its list of paths.
    EXPECT_TRUE(p.waitForStarted()) << "cannot start " << BcRender().toStdString();
    for (const QByteArray& v : values)
        p.write(v + '\n');
    // Signals end of input once the pending lines are written; a tool that reads to the end would
    // otherwise wait until the timeout.
    p.closeWriteChannel();
    p.waitForFinished(60000);
    EXPECT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();
    std::vector<QString> files;
    // The paths are worked out from the position, not read from the directory: the first value
    // gives 00001.png, the twelfth 00012.png. Whether a file exists shows only when it is read.
    for (size_t i = 0; i < values.size(); ++i)
        files.push_back(QStringLiteral("%1/%2.png").arg(dir).arg(int(i + 1), 5, 10, QLatin1Char('0')));
    return files;
}

// ZXingReader's texts per file.
std::map<QString, QStringList> ReadAll(const std::vector<QString>& files, const QString& format)
{
    QProcess p;
    QStringList args{QStringLiteral("-1")};
    if (!format.isEmpty())
        args << QStringLiteral("-format") << format;
    for (const QString& f : files)
        args << f;
    p.start(QStringLiteral("ZXingReader"), args);
    p.waitForFinished(120000);
    std::map<QString, QStringList> out;
    const QString text = QString::fromUtf8(p.readAllStandardOutput());
    // The file name is matched as one run of non-space characters, so paths with spaces would not
    // be recognised. The greedy last group runs to the final quote, which keeps quotes inside the
    // text.
    static const QRegularExpression line(QStringLiteral("^(\\S+) (\\S+) \"(.*)\"$"));
    for (const QString& l : text.split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
        // Lines of any other shape are dropped. A file with no reading is then missing from the
        // map, which the caller checks for, and a file with several readings collects them all in
        // its list.
        const auto m = line.match(l);
        if (m.hasMatch())
            out[m.captured(1)] << m.captured(3);
    }
    return out;
}

// The numbers in sym are those bcrender takes and differ from the encoder's in ZintModulesTest:
// Code 93 is 4 here and 5 there. The second part of a value is the reader's text, with check
// digits and shift characters included, so it often differs from the input.
struct DecodeCase {
    const char* name;
    int sym;           // the program's symbology number
    const char* format; // ZXingReader format
    bool ratio;        // drawn at ratios 2.0 and 3.0
    std::vector<std::pair<QByteArray, QString>> values; // value -> text read back
    QStringList extra = {};
};

class DecodeTest : public ::testing::TestWithParam<DecodeCase> {};

TEST_P(DecodeTest, ReadsBackAtEveryRotation)
{
    if (!HaveTool("ZXingReader"))
        SKIP_OR_FAIL_IN_CI("ZXingReader is not installed");
    const DecodeCase& c = GetParam();
    QTemporaryDir tmp;
    // The directory is deleted when tmp goes out of scope, so drawing and reading both have to
    // happen inside this test.
    ASSERT_TRUE(tmp.isValid());
    std::vector<QByteArray> values;
    for (const auto& v : c.values)
        values.push_back(v.first);
    // Families without a ratio are drawn once per rotation, the others twice, so a case with three
    // values and a ratio gives 4 x 2 x 3 = 24 files.
    const std::vector<QString> ratios = c.ratio ? std::vector<QString>{QStringLiteral("2.0"), QStringLiteral("3.0")}
                                                : std::vector<QString>{QStringLiteral("2.5")};
    std::vector<std::pair<QString, QString>> expected; // file -> text
    std::vector<QString> all;
    for (int rotation : {0, 90, 180, 270}) {
        for (const QString& ratio : ratios) {
            // Each batch numbers its files from 00001 again, so every rotation and ratio needs a
            // directory of its own, such as /r90_2.0, to keep them from overwriting each other.
            const QString dir = tmp.path() + QStringLiteral("/r%1_%2").arg(rotation).arg(ratio);
            QStringList extra{QStringLiteral("--rotation"), QString::number(rotation), QStringLiteral("--ratio"), ratio};
            extra += c.extra;
            const auto files = RenderBatch(dir, c.sym, values, extra);
            for (size_t i = 0; i < files.size(); ++i) {
                // Index i fits both lists because RenderBatch returns its paths in the order of
                // the values.
                expected.emplace_back(files[i], c.values[i].second);
                all.push_back(files[i]);
            }
        }
    }
    // All images are drawn before the reader is started, so it runs once per case and not once per
    // image.
    const auto read = ReadAll(all, QString::fromLatin1(c.format));
    for (const auto& [file, text] : expected) {
        const auto it = read.find(file);
        ASSERT_NE(it, read.end()) << "nothing read from " << file.toStdString() << " (expected " << text.toStdString()
                                  << ")";
        // On a string list, contains looks for an entry equal to the text, not for a part of one.
        // Further readings from the same image do not fail the test.
        EXPECT_TRUE(it->second.contains(text)) << file.toStdString() << ": read " << it->second.join(QLatin1String(" | ")).toStdString()
                                               << ", expected " << text.toStdString();
    }
}

using V = std::vector<std::pair<QByteArray, QString>>;

// The expected texts show what drawing adds. In Code 39 a lower-case b is the pair +B and a slash
// is /O, so a.b/c reads back as +A.+B/O+C. UPC-A 03600029145 gains the check digit 2. The ISBN
// 0306406152 loses its own check digit, takes the prefix 978 and gets the new check digit 7.
// Codabar's start and stop letters are not part of the text read.
INSTANTIATE_TEST_SUITE_P(
    Symbologies, DecodeTest,
    ::testing::Values(
        DecodeCase{"Code39Extended", 0, "Code39", true,
                   V{{"CODE39", "CODE39"}, {"Abc-12", "A+B+C-12"}, {"a.b/c", "+A.+B/O+C"}}},
        DecodeCase{"Interleaved2of5", 1, "ITF", true, V{{"12345678", "12345678"}, {"0123456789", "0123456789"}}},
        DecodeCase{"Codabar", 2, "Codabar", true, V{{"A12345B", "12345"}, {"C$-:/.+D", "$-:/.+"}, {"40156", "40156"}}},
        DecodeCase{"Code93", 4, "Code93", false, V{{"CODE 93", "CODE 93"}, {"Hello!", "Hello!"}, {"a+b%c", "a+b%c"}}},
        DecodeCase{"Code128", 6, "Code128", false,
                   V{{"Hello 128", "Hello 128"}, {"1234567890", "1234567890"}, {"ab12CD3456", "ab12CD3456"}}},
        DecodeCase{"UpcA", 7, "UPC-A", false,
                   V{{"03600029145", "036000291452"}, {"0360002914512", "036000291452 12"}}},
        DecodeCase{"UpcE", 8, "UPC-E", false,
                   V{{"425261", "04252614"}, {"42526112", "04252614 12"}, {"042526152495", "04252614 52495"}}},
        DecodeCase{"Ean8", 9, "EAN-8", false,
                   V{{"9638507", "96385074"}, {"963850799", "96385074 99"}, {"963850752495", "96385074 52495"}}},
        DecodeCase{"Ean13", 10, "EAN-13", false,
                   V{{"590123412345", "5901234123457"}, {"59012341234552495", "5901234123457 52495"},
                     {"59012341234512", "5901234123457 12"}}},
        DecodeCase{"Code39Standard", 11, "Code39", true, V{{"CODE 39-$/+%.", "CODE 39-$/+%."}}},
        DecodeCase{"Code128A", 22, "Code128", false, V{{"CODE 128A", "CODE 128A"}}},
        DecodeCase{"Code128B", 23, "Code128", false, V{{"Code 128b", "Code 128b"}}},
        DecodeCase{"Code128C", 24, "Code128", false, V{{"12345678", "12345678"}}},
        DecodeCase{"UccEan128", 25, "Code128", false, V{{"0112345678901231", "0112345678901231"}}},
        DecodeCase{"Itf14", 26, "ITF", true, V{{"1234567890123", "12345678901231"}}},
        DecodeCase{"Itf14Bearers", 26, "ITF", true, V{{"1234567890123", "12345678901231"}},
                   {QStringLiteral("--opt"), QStringLiteral("bearer=2"), QStringLiteral("--opt"),
                    QStringLiteral("bearerwidth=20")}},
        DecodeCase{"Isbn", 27, "EAN-13", false,
                   V{{"0306406152", "9780306406157"}, {"030640615", "9780306406157"},
                     {"030640615251234", "9780306406157 51234"}}}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- MSI and PostNet against zint ----

// The rows of zint --dump as bit strings (two hex digits a byte, a last lone
// digit four bits), padding after the last bar removed.
std::vector<QString> ZintRows(const QStringList& args)
{
    QProcess p;
    p.start(QStringLiteral("zint"), args + QStringList{QStringLiteral("--dump")});
    p.waitForFinished(30000);
    std::vector<QString> rows;
    for (const QString& line : QString::fromLatin1(p.readAllStandardOutput()).split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
        QString bits;
        // The width follows from the number of digits, so leading zeros survive: 0B gives 00001011
        // and a lone A gives 1010.
        for (const QString& hex : line.split(QLatin1Char(' '), Qt::SkipEmptyParts))
            bits += QStringLiteral("%1").arg(hex.toInt(nullptr, 16), int(hex.size()) * 4, 2, QLatin1Char('0'));
        rows.push_back(bits);
    }
    // One common cut is taken from the row that reaches furthest right. Cutting each row at its
    // own last bar would give them different lengths, and the PostNet test indexes both rows by
    // the same column. If zint prints nothing the result is empty, which the callers' size checks
    // catch.
    int last = 0;
    for (const QString& r : rows)
        last = std::max(last, int(r.lastIndexOf(QLatin1Char('1'))) + 1);
    for (QString& r : rows)
        r.truncate(last);
    return rows;
}

// Alternating run lengths (bar first) of a bit string.
std::vector<int> Runs(const QString& bits)
{
    // 1101 gives 2, 1, 1. The first entry is a bar only when the string begins with 1, and an
    // empty string gives no runs.
    std::vector<int> runs;
    for (int i = 0; i < bits.size();) {
        int j = i;
        while (j < bits.size() && bits[j] == bits[i])
            ++j;
        runs.push_back(j - i);
        i = j;
    }
    return runs;
}

// The image turned back to rotation 0.
QImage Upright(const QString& file, int rotation)
{
    QImage img(file);
    // A positive angle turns a QImage clockwise, so this undoes a symbol that was drawn turned
    // counter-clockwise by the same angle.
    return img.transformed(QTransform().rotate(rotation)).convertToFormat(QImage::Format_Grayscale8);
}

// Mid-grey is the limit between bar and space. The point must lie inside the image.
bool Dark(const QImage& img, int x, int y) { return qGray(img.pixel(x, y)) < 128; }

// Bit string of the row through y, from the first to the last dark pixel, one bit per pixel.
QString RowBits(const QImage& img, int y)
{
    QString s;
    for (int x = 0; x < img.width(); ++x)
        s += Dark(img, x, y) ? QLatin1Char('1') : QLatin1Char('0');
    const int first = s.indexOf(QLatin1Char('1')), last = s.lastIndexOf(QLatin1Char('1'));
    // A row without a dark pixel gives an empty string, since there is no first position to cut
    // from. Otherwise 0011010 becomes 11010 less its last light pixel, 1101.
    return first < 0 ? QString() : s.mid(first, last - first + 1);
}

// The ratio is held in tenths so that widths compare as integers: 20 is passed on as 2.0 and is
// also the expected width of a wide element when a narrow one is 10.
struct LinearCompareCase {
    const char* name;
    int ratioTenths;
    int check;
};

class MsiVersusZint : public ::testing::TestWithParam<LinearCompareCase> {};

TEST_P(MsiVersusZint, SameBarsAndSpaces)
{
    if (!HaveTool("zint"))
        SKIP_OR_FAIL_IN_CI("zint is not installed");
    const LinearCompareCase& c = GetParam();
    const std::vector<QByteArray> values{"1234", "9876543210", "0"};
    QTemporaryDir tmp;
    for (int rotation : {0, 90, 180, 270}) {
        const QString dir = tmp.path() + QStringLiteral("/r%1").arg(rotation);
        const auto files = RenderBatch(dir, 3, values,
                                       {QStringLiteral("--rotation"), QString::number(rotation), QStringLiteral("--ratio"),
                                        QString::number(c.ratioTenths / 10.0, 'f', 1), QStringLiteral("--check"),
                                        QString::number(c.check), QStringLiteral("--narrow"), QStringLiteral("10"),
                                        QStringLiteral("--opt"), QStringLiteral("capalign=0")});
        for (size_t i = 0; i < values.size(); ++i) {
            QStringList zargs{QStringLiteral("-b"), QStringLiteral("47"), QStringLiteral("-d"), QString::fromLatin1(values[i])};
            // The check setting has to reach both programs, or the two symbols would differ in
            // their last digits.
            if (c.check)
                zargs << QStringLiteral("--vers=2");
            const auto zrows = ZintRows(zargs);
            // Also catches a zint that printed nothing, before the first row is used.
            ASSERT_EQ(zrows.size(), 1u);
            std::vector<int> expected = Runs(zrows[0]);
            // zint draws wide elements two modules wide whatever the ratio, so its runs are
            // rescaled to the ratio under test: 2, 1, 1, 2 at ratio 3.0 becomes 30, 10, 10, 30.
            for (int& r : expected)
                r = r == 2 ? c.ratioTenths : 10; // tenths of the narrow width
            const QImage img = Upright(files[i], rotation);
            // The middle row is used because it crosses the bars.
            std::vector<int> got = Runs(RowBits(img, img.height() / 2));
            // Runs of 3, 6 and 9 pixels become exactly 10, 20 and 30. A run that is one pixel off,
            // such as 7, becomes 23, so the comparison allows no rounding slack.
            for (int& r : got)
                r = r * 10 / 3; // 10 mils at 300 dpi: 3 pixels a narrow element
            EXPECT_EQ(got, expected) << values[i].toStdString() << " at " << rotation;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Ratios, MsiVersusZint,
                         ::testing::Values(LinearCompareCase{"Ratio20", 20, 0}, LinearCompareCase{"Ratio30", 30, 0},
                                           LinearCompareCase{"Ratio20Check", 20, 1},
                                           LinearCompareCase{"Ratio30Check", 30, 1}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(PostnetVersusZint, SameTallAndShortBars)
{
    if (!HaveTool("zint"))
        SKIP_OR_FAIL_IN_CI("zint is not installed");
    // The three lengths a PostNet symbol is drawn for here: 5, 9 and 11 digits.
    const std::vector<QByteArray> values{"12345", "123456789", "12345678901"};
    QTemporaryDir tmp;
    for (int rotation : {0, 90, 180, 270}) {
        const QString dir = tmp.path() + QStringLiteral("/r%1").arg(rotation);
        const auto files = RenderBatch(dir, 5, values,
                                       {QStringLiteral("--rotation"), QString::number(rotation), QStringLiteral("--opt"),
                                        QStringLiteral("capalign=0")});
        for (size_t i = 0; i < values.size(); ++i) {
            const auto zrows = ZintRows({QStringLiteral("-b"), QStringLiteral("40"), QStringLiteral("-d"),
                                         QString::fromLatin1(values[i])});
            ASSERT_EQ(zrows.size(), 2u);
            QString expected; // T tall, S short, bar by bar
            // The second row holds all the bars and the first only the tall ones: 10001 over 10101
            // gives TST. One letter is written per dark module, which relies on zint drawing each
            // bar one module wide.
            for (int x = 0; x < zrows[1].size(); ++x)
                if (zrows[1][x] == QLatin1Char('1'))
                    expected += zrows[0][x] == QLatin1Char('1') ? QLatin1Char('T') : QLatin1Char('S');
            const QImage img = Upright(files[i], rotation);
            // The starting values lie outside the image on the wrong sides, so the first dark
            // pixel sets both. A blank image leaves bottom at -1, and the assertion after the
            // loops stops the test.
            int top = img.height(), bottom = -1;
            for (int y = 0; y < img.height(); ++y)
                for (int x = 0; x < img.width(); ++x)
                    if (Dark(img, x, y)) {
                        top = std::min(top, y);
                        bottom = std::max(bottom, y);
                    }
            ASSERT_GT(bottom, top);
            // A quarter of the way down meets only tall bars, because short bars stand on the base
            // line and rise less than half the height. With top 0 and bottom 100 the probe row is
            // 25.
            const int probe = top + (bottom - top) / 4;
            QString got;
            // The lowest dark row crosses tall and short bars alike, so it gives the position of
            // each bar.
            const QString base = RowBits(img, bottom);
            // RowBits drops the left margin, so its index 0 is image column x0. The probe needs
            // that offset to look above the right bar.
            int x0 = 0;
            while (x0 < img.width() && !Dark(img, x0, bottom))
                ++x0;
            for (int k = 0; k < base.size();) {
                if (base[k] == QLatin1Char('1')) {
                    int j = k;
                    while (j < base.size() && base[j] == QLatin1Char('1'))
                        ++j;
                    // Probing the middle of the bar keeps clear of its edges: with x0 20 and a bar
                    // at 6 to 8, k is 6 and j is 9, which gives column 27.
                    got += Dark(img, x0 + (k + j) / 2, probe) ? QLatin1Char('T') : QLatin1Char('S');
                    k = j;
                } else {
                    ++k;
                }
            }
            // Converted to std::string so that a mismatch is printed as readable letters.
            EXPECT_EQ(got.toStdString(), expected.toStdString()) << values[i].toStdString() << " at " << rotation;
        }
    }
}


// ---- a page of retail and DataBar symbols read by zbar ----

// One page per rotation with every symbol of the list, read by zbarimg, a
// second reader beside ZXingReader for these symbologies.
TEST(ZbarPage, ReadsRetailAndDataBarSymbolsAtEveryRotation)
{
    if (!HaveTool("zbarimg"))
        SKIP_OR_FAIL_IN_CI("zbarimg is not installed");
    struct Symbol {
        int sym;
        QByteArray value;
        QStringList read; // zbarimg's lines for it
    };
    // An add-on is a line of its own in zbarimg's output, so 0123456789012 is expected as UPC-A
    // 012345678905 and EAN-2 12. In the last entry \035 is an octal escape, which ends after three
    // digits, so the 3103 behind it stays text.
    const std::vector<Symbol> symbols = {
        {7, "03600029145", {QStringLiteral("UPC-A:036000291452")}},
        {7, "0123456789012", {QStringLiteral("UPC-A:012345678905"), QStringLiteral("EAN-2:12")}},
        {8, "425261", {QStringLiteral("UPC-E:04252614")}},
        {9, "963850712345", {QStringLiteral("EAN-8:96385074"), QStringLiteral("EAN-5:12345")}},
        {10, "59012341234552495", {QStringLiteral("EAN-13:5901234123457"), QStringLiteral("EAN-5:52495")}},
        {27, "0306406152", {QStringLiteral("ISBN-13:9780306406157")}},
        {15, "2001234567890", {QStringLiteral("DataBar:0120012345678909")}},
        {16, "0", {QStringLiteral("DataBar:0100000000000000")}},
        {18, "01988987654321063103012345", {QStringLiteral("DataBar-Exp:01988987654321063103012345")}},
        {18, "0195012345678903#3103000123", {QStringLiteral("DataBar-Exp:0195012345678903\0353103000123")}},  // "#" is FNC1, read as GS
    };
    QTemporaryDir tmp;
    ASSERT_TRUE(tmp.isValid());
    for (int rotation : {0, 90, 180, 270}) {
        std::vector<QImage> images;
        QStringList expected;
        for (size_t i = 0; i < symbols.size(); ++i) {
            // Each symbol is a batch of one and its file is always 00001.png, so the directory
            // name carries the index as well as the rotation.
            const QString dir = tmp.path() + QStringLiteral("/r%1_%2").arg(rotation).arg(i);
            const auto files = RenderBatch(dir, symbols[i].sym, {symbols[i].value},
                                           {QStringLiteral("--rotation"), QString::number(rotation)});
            images.emplace_back(files[0]);
            // Stops at the symbol that was not drawn, before an empty image could leave a gap on
            // the page.
            ASSERT_FALSE(images.back().isNull()) << symbols[i].value.toStdString();
            expected += symbols[i].read;
        }
        // Two columns, each symbol in its own cell with a white margin.
        int cellW = 0, cellH = 0;
        // Cells take the size of the largest image plus 100 pixels, which together with the offset
        // of 50 below leaves at least 50 white pixels on each side as a quiet zone.
        for (const QImage& img : images) {
            cellW = std::max(cellW, img.width() + 100);
            cellH = std::max(cellH, img.height() + 100);
        }
        // Rounds up, so an odd number of symbols still gets a last row: 9 and 10 symbols both need
        // 5.
        const int rows = int(images.size() + 1) / 2;
        QImage page(2 * cellW, rows * cellH, QImage::Format_Grayscale8);
        page.fill(Qt::white);
        for (size_t i = 0; i < images.size(); ++i) {
            const QImage g = images[i].convertToFormat(QImage::Format_Grayscale8);
            // Cells fill row by row: index 3 goes to the second column of the second row.
            const int x0 = int(i % 2) * cellW + 50, y0 = int(i / 2) * cellH + 50;
            for (int y = 0; y < g.height(); ++y)
                for (int x = 0; x < g.width(); ++x)
                    page.setPixel(x0 + x, y0 + y, qRgb(qGray(g.pixel(x, y)), qGray(g.pixel(x, y)), qGray(g.pixel(x, y))));
        }
        const QString file = tmp.path() + QStringLiteral("/page%1.png").arg(rotation);
        ASSERT_TRUE(page.save(file));
        QProcess p;
        // The expected lines name add-ons, UPC and ISBN as types of their own, so these are
        // switched on explicitly.
        p.start(QStringLiteral("zbarimg"), {QStringLiteral("-q"), QStringLiteral("-Sean2.enable"), QStringLiteral("-Sean5.enable"),
                                            QStringLiteral("-Supca.enable"), QStringLiteral("-Supce.enable"),
                                            QStringLiteral("-Sisbn13.enable"), file});
        p.waitForFinished(120000);
        QStringList got = QString::fromLatin1(p.readAllStandardOutput()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        // zbarimg's order depends on where it meets the symbols on the page, so both lists are
        // sorted. Comparing them whole means that a missing, doubled or additional reading fails,
        // which is stricter than the check in DecodeTest.
        got.sort();
        expected.sort();
        EXPECT_EQ(got.join(QLatin1String(" | ")).toStdString(), expected.join(QLatin1String(" | ")).toStdString())
            << "rotation " << rotation;
    }
}
}
