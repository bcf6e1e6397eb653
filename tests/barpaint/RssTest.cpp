// RSS (GS1 DataBar): module rows against zint's for the same data, symbols
// read back by ZXingReader, measures, and the refusals.

#include "tests/common/ToolCheck.h"
#include "barpaint/RssFamily.h"
#include "barpaint/barpaint32.h"
#include "RssMaxiRender.h"

#include <QStringList>
#include <QTemporaryDir>
#include <QTransform>
#include <gtest/gtest.h>

using namespace BarPaint;

namespace {

// zint's rows of modules for a symbology and value (its --dump output).
std::vector<std::vector<bool>> ZintRows(int zintSymbology, const QByteArray& data)
{
    QProcess p;
    p.start(QStringLiteral("zint"), {QStringLiteral("-b"), QString::number(zintSymbology), QStringLiteral("--dump"),
                                     QStringLiteral("-d"), QString::fromLatin1(data)});
    p.waitForFinished(30000);
    std::vector<std::vector<bool>> rows;
    for (const QByteArray& line : p.readAllStandardOutput().split('\n')) {
        const QByteArray hex = line.trimmed().replace(' ', "");
        if (hex.isEmpty())
            continue;
        std::vector<bool> row;
        for (char c : hex) {
            const int v = QByteArray(1, c).toInt(nullptr, 16);
            for (int b = 3; b >= 0; --b)
                row.push_back((v >> b) & 1);
        }
        rows.push_back(row);
    }
    return rows;
}

// Modules of a drawn symbol: module m of the row whose band is at y.
std::vector<bool> Sample(const QImage& img, int left, int y, int module, int count)
{
    std::vector<bool> row;
    for (int m = 0; m < count; ++m)
        row.push_back(qGray(img.pixel(left + m * module + module / 2, y)) < 128);
    return row;
}

std::string Bits(const std::vector<bool>& v)
{
    std::string s;
    for (bool b : v)
        s += b ? '1' : '0';
    return s;
}

struct ZintCase {
    const char* name;
    int32_t sym;
    int zint;
    int modules;            // modules across
    std::vector<int> bands; // centre of each module row, in modules from the top
    // Values as we take them and as zint takes them (the same when empty).
    std::vector<std::pair<QByteArray, QByteArray>> values = {};
};

// Values that reach every finder pattern, both "3 1 9" cases of the
// omnidirectional separator, the limits of RSS Limited and the group limits.
const std::vector<std::pair<QByteArray, QByteArray>> kNumbers = {
    {"0", ""}, {"1", ""}, {"7", ""}, {"99999", ""}, {"2013571", ""}, {"4537077", ""}, {"31415926535", ""},
    {"1999999999999", ""}, {"0123456789012", ""}, {"1234567890123", ""}, {"39596", ""}, {"47515", ""},
    {"102948", ""}, {"205895", ""},
};

class RssZintTest : public ::testing::TestWithParam<ZintCase> {};

TEST_P(RssZintTest, ModuleRowsMatchZint)
{
    if (!RssMaxi::HaveTool("zint"))
        SKIP_OR_FAIL_IN_CI("zint is not installed");
    const ZintCase& c = GetParam();
    constexpr int kModule = 3; // 10 mils at 300 dpi
    for (const auto& [value, zintValue] : c.values.empty() ? kNumbers : c.values) {
        const auto d = RssMaxi::Draw(c.sym, value, nullptr, 300, 0, 10.0f);
        ASSERT_EQ(d.status, 0) << value.constData();
        const auto zint = ZintRows(c.zint, zintValue.isEmpty() ? value : zintValue);
        ASSERT_EQ(zint.size(), c.bands.size()) << value.constData();
        const int margin = 300 / 4;
        for (size_t r = 0; r < zint.size(); ++r) {
            const int modules = c.modules > 0 ? c.modules : int(d.rec.fDrawnWidth * 300.0f / 1000.0f + 0.5f) / kModule;
            std::vector<bool> expected(zint[r].begin(), zint[r].begin() + modules);
            const auto got = Sample(d.image, margin, margin + c.bands[r] * kModule + kModule / 2, kModule, modules);
            EXPECT_EQ(Bits(got), Bits(expected)) << c.name << " " << value.constData() << " row " << r;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Variants, RssZintTest,
    ::testing::Values(ZintCase{"Rss14", BARSYM_RSS14, 29, 96, {16}},
                      ZintCase{"Limited", BARSYM_RSS14_LIMITED, 30, 74, {5}},
                      ZintCase{"Stacked", BARSYM_RSS14_STACKED, 79, 50, {2, 5, 9}},
                      ZintCase{"StackedOmni", BARSYM_RSS14_STACKED_OMNI, 80, 50, {16, 33, 34, 35, 52}},
                      ZintCase{"Expanded", BARSYM_RSS14_EXPANDED, 31, 0, {17},
                               {{"0198898765432106", "[01]98898765432106"}}}),
    [](const auto& info) { return std::string(info.param.name); });

}

namespace {

// RSS14, Truncated and Expanded at the four rotations, read back in one batch.
TEST(RssDecode, ReadsBackAtEveryRotation)
{
    if (!RssMaxi::HaveTool("ZXingReader"))
        SKIP_OR_FAIL_IN_CI("ZXingReader is not installed");
    struct Row {
        int32_t sym;
        QByteArray data;
        QString text; // as ZXingReader prints it: the GTIN with its check digit, AIs in parentheses
    };
    const std::vector<Row> rows = {
        {BARSYM_RSS14, "0123456789012", "01234567890128"},
        {BARSYM_RSS14, "", "00000000000000"},
        {BARSYM_RSS14, "9999999999999", "99999999999997"},
        {BARSYM_RSS14_TRUNCATED, "2001234567890", "20012345678909"},
        // Methods 0100, 0101 (3202 and 3203), 0111 with a date, 01100, 01101.
        {BARSYM_RSS14_EXPANDED, "01988987654321063103012345", "(01)98898765432106(3103)012345"},
        {BARSYM_RSS14_EXPANDED, "01988987654321063202012345", "(01)98898765432106(3202)012345"},
        {BARSYM_RSS14_EXPANDED, "01988987654321063203012345", "(01)98898765432106(3203)012345"},
        {BARSYM_RSS14_EXPANDED, "0198898765432106320301234515991231", "(01)98898765432106(3203)012345(15)991231"},
        {BARSYM_RSS14_EXPANDED, "0198898765432106310201234517101231", "(01)98898765432106(3102)012345(17)101231"},
        {BARSYM_RSS14_EXPANDED, "01988987654321063920123", "(01)98898765432106(3920)123"},
        {BARSYM_RSS14_EXPANDED, "019889876543210639319781234", "(01)98898765432106(3931)9781234"},
        // Method 1 with more data after the item; method 00.
        {BARSYM_RSS14_EXPANDED, "0109876543210982101234#21ABCDEFGHIJKL",
         "(01)09876543210982(10)1234(21)ABCDEFGHIJKL"},
        {BARSYM_RSS14_EXPANDED, "10ABC123#2112345", "(10)ABC123(21)12345"},
        {BARSYM_RSS14_EXPANDED, "10abc-def.gh/ij#21x y", "(10)abc-def.gh/ij(21)x y"},
        {BARSYM_RSS14_EXPANDED, "2112345678901234567890", "(21)12345678901234567890"},
        {BARSYM_RSS14_EXPANDED, "211", "(21)1"},
        {BARSYM_RSS14_EXPANDED, "21123", "(21)123"},
        {BARSYM_RSS14_EXPANDED, "2112345", "(21)12345"},
        {BARSYM_RSS14_EXPANDED, "91A!\"%&'()*+,-./:;<=>?_ z", "(91)A!\"%&'()*+,-./:;<=>?_ z"},
        // 25 characters of ISO/IEC 646: 17 data characters.
        {BARSYM_RSS14_EXPANDED, "91" + QByteArray(25, 'a'), "(91)" + QString(25, QLatin1Char('a'))},
        {BARSYM_RSS14_EXPANDED, "9112345678901234567890123456789012345678901234567",
         "(91)12345678901234567890123456789012345678901234567"},
    };
    QTemporaryDir tmp;
    ASSERT_TRUE(tmp.isValid());
    QStringList files;
    std::vector<size_t> rowOf;
    for (size_t i = 0; i < rows.size(); ++i) {
        for (int rotation = 0; rotation < 4; ++rotation) {
            const auto d = RssMaxi::Draw(rows[i].sym, rows[i].data, nullptr, 300, rotation, 10.0f);
            ASSERT_EQ(d.status, 0) << rows[i].data.constData();
            const QString f = tmp.path() + QStringLiteral("/rss%1_%2.png").arg(i).arg(rotation);
            ASSERT_TRUE(d.image.save(f));
            files << f;
            rowOf.push_back(i);
        }
    }
    const auto read = RssMaxi::ReadAll(files);
    for (int k = 0; k < files.size(); ++k) {
        const Row& r = rows[rowOf[size_t(k)]];
        const auto it = read.find(files[k]);
        ASSERT_NE(it, read.end()) << "nothing read for " << r.data.constData() << " at " << files[k].toStdString();
        EXPECT_TRUE(it->second.contains(r.text))
            << r.data.constData() << ": read " << it->second.join(QLatin1String(" | ")).toStdString();
    }
}

// The refusals of the encoders, through the entry point.
struct RefusalCase {
    const char* name;
    int32_t sym;
    QByteArray data;
    int32_t status;
};

class RssRefusalTest : public ::testing::TestWithParam<RefusalCase> {};

TEST_P(RssRefusalTest, Refused)
{
    const RefusalCase& c = GetParam();
    const auto d = RssMaxi::Draw(c.sym, c.data, nullptr, 300, 0, 10.0f);
    EXPECT_EQ(d.status, c.status);
    EXPECT_EQ(d.rec.fDrawnWidth, 0.0f);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RssRefusalTest,
    ::testing::Values(RefusalCase{"Rss14Letter", BARSYM_RSS14, "12345A", 32505},
                      RefusalCase{"StackedBlank", BARSYM_RSS14_STACKED, "123 45", 32505},
                      RefusalCase{"Rss14Fourteen", BARSYM_RSS14, "01234567890123", 32510},
                      RefusalCase{"LimitedAboveRange", BARSYM_RSS14_LIMITED, "2000000000000", 32505},
                      RefusalCase{"LimitedLetter", BARSYM_RSS14_LIMITED, "1A", 32505},
                      RefusalCase{"ExpandedDollar", BARSYM_RSS14_EXPANDED, "10AB$C", 32505},
                      RefusalCase{"ExpandedDollarFirst", BARSYM_RSS14_EXPANDED, "$10ABC", 32505},
                      // "^" has no value readers accept: refused first and anywhere else.
                      RefusalCase{"ExpandedCaretFirst", BARSYM_RSS14_EXPANDED, "^10ABC", 32505},
                      RefusalCase{"ExpandedCaretInside", BARSYM_RSS14_EXPANDED, "10AB^C", 32505},
                      RefusalCase{"ExpandedAt", BARSYM_RSS14_EXPANDED, "10A@B", 32505},
                      RefusalCase{"ExpandedHigh", BARSYM_RSS14_EXPANDED, "10A\xE9", 32505},
                      RefusalCase{"ExpandedGtinLetter", BARSYM_RSS14_EXPANDED, "01988987654321A6", 32505},
                      RefusalCase{"Expanded501", BARSYM_RSS14_EXPANDED, QByteArray(501, '1'), 32510},
                      RefusalCase{"ExpandedTooManyBits", BARSYM_RSS14_EXPANDED, "10" + QByteArray(40, 'a'), 32510}),
    [](const auto& info) { return std::string(info.param.name); });

// The Expanded encoder's diagnostics reach what the program installs (its trace log): the
// illegal character, by its code when it is not printable; a bit string that overflows.
TEST(RssEncode, ExpandedDiagnosticsReachTheInstalledSink)
{
    struct Case {
        QByteArray data;
        int32_t status;
        QStringList lines;
    };
    const Case cases[] = {
        {"2112345", 0, {}},
        {"10AB$C", 32505, {"illegal character in RSS Expanded data = '$'"}},
        {"10AB^C", 32505, {"illegal character in RSS Expanded data = '^'"}},
        {"10A\xE9", 32505, {"illegal character in RSS Expanded data = '\\xe9'"}},
        {"10A\tB", 32505, {"illegal character in RSS Expanded data = '\\x09'"}},
        {"10" + QByteArray(498, 'a'), 32510, {"putBits error, 1183, 7", "RSS Exp encoding error occurred."}},
    };
    static QStringList seen;
    BarSetDiagnosticSink([](const char* s) { seen << QString::fromUtf8(s); });
    for (const Case& k : cases) {
        seen.clear();
        RssElements e;
        EXPECT_EQ(RssExpandedEncode(k.data, e), k.status) << k.data.constData();
        EXPECT_EQ(seen, k.lines) << seen.join(u'|').toStdString();
    }
    BarSetDiagnosticSink(nullptr);
}

TEST(RssEncode, LimitedTopValueEncodes)
{
    RssElements e;
    EXPECT_TRUE(RssLimitedEncode("1999999999999", e));
    EXPECT_EQ(e.size(), 42u);
    EXPECT_FALSE(RssLimitedEncode("2000000000000", e));
}

TEST(RssEncode, ExpandedSixteenDataCharactersBecomeSeventeen)
{
    // 21 + 14 digits by method 00: 4 + 5 + 119 + ... bits; find the length
    // that needs exactly 16 data characters and check it takes 18 symbol
    // characters (9 pairs of 21 elements).
    bool seen = false;
    for (int n = 20; n < 40 && !seen; ++n) {
        const QByteArray data = "21" + QByteArray(n, 'A');
        RssElements e;
        if (RssExpandedEncode(data, e) != 0)
            continue;
        const size_t pairs = (e.size() + 8) / 21;
        EXPECT_NE(e.size(), 8u * 17 + 5u * 9) << n; // 17 symbol characters never occur
        if (pairs == 9 && e.size() == 9u * 21) {
            seen = true;
        }
    }
    EXPECT_TRUE(seen);
}

TEST(RssEncode, ExpandedMirrorsRightCharactersAndBFinders)
{
    // Finder A1 then B1 (the sequence of two pairs): the second finder is the
    // mirrored form, and the right character of a pair reads right to left,
    // so its first element (seen from the left) is its last width.
    RssElements e;
    ASSERT_EQ(RssExpandedEncode("2112345", e), 0);
    ASSERT_GE(e.size(), 34u);
    const std::vector<int> first(e.begin() + 8, e.begin() + 13);
    const std::vector<int> second(e.begin() + 29, e.begin() + 34);
    EXPECT_EQ(first, (std::vector<int>{1, 8, 4, 1, 1}));
    EXPECT_EQ(second, (std::vector<int>{1, 1, 4, 8, 1}));
}

// Measures and the module of the drawing.
TEST(RssMeasure, WidthsHeightsAndModule)
{
    RssElements e;
    ASSERT_TRUE(Rss14Encode("123", e));
    RssFamily rss(RSS_14, 2.0f, 0, 0, 0, 0);
    rss.SetResolution(300);
    EXPECT_EQ(rss.GetFullWidth(e.data(), int32_t(e.size())), 192.0f);
    EXPECT_EQ(rss.GetFullHeight(), 66.0f);
    EXPECT_EQ(rss.GetQuietZone(), 0.0f);

    RssFamily stacked(RSS_STACKED, 3.0f, 0, 0, 0, 0);
    stacked.SetResolution(300);
    EXPECT_EQ(stacked.GetFullWidth(e.data(), int32_t(e.size())), 150.0f);
    EXPECT_EQ(stacked.GetFullHeight(), 39.0f);
    // The caption is laid out on the 50 modules of the rows, not on 96.
    EXPECT_EQ(stacked.GetBarWidth(e.data(), int32_t(e.size())), 150.0f);

    RssFamily omni(RSS_STACKED_OMNI, 1.0f, 0, 0, 20, 5);
    omni.SetResolution(300);
    EXPECT_EQ(omni.GetFullHeight(), 89.0f);
    EXPECT_EQ(omni.GetBarWidth(e.data(), int32_t(e.size())), 50.0f);

    // Whole pixels from 100 dots per inch up; a coarser device keeps the fraction.
    struct ModuleCase {
        int32_t resolution;
        float module;
    };
    for (const ModuleCase& c : {ModuleCase{300, 2.0f}, ModuleCase{100, 2.0f}, ModuleCase{99, 2.5f},
                                ModuleCase{96, 2.5f}, ModuleCase{50, 2.5f}}) {
        RssFamily coarse(RSS_14, 2.5f, 0, 0, 0, 0);
        coarse.SetResolution(c.resolution);
        EXPECT_EQ(coarse.DrawModule(), c.module) << c.resolution;
    }
}

// The height is set from the module the core gives, not from the whole-pixel
// drawing module; the rows of a stacked symbol are laid out with the drawing
// module inside that height.
TEST(RssMeasure, HeightFollowsTheGivenModule)
{
    RssFamily rss(RSS_14, 2.5f, 0, 0, 0, 0);
    rss.SetResolution(300);
    EXPECT_EQ(rss.DrawModule(), 2.0f);
    EXPECT_EQ(rss.GetFullHeight(), 82.0f); // 33 x 2.5 = 82.5

    RssElements e;
    ASSERT_TRUE(Rss14Encode("123", e));
    RssFamily stacked(RSS_STACKED, 3.5f, 0, 0, 0, 0);
    stacked.SetResolution(300);
    EXPECT_EQ(stacked.GetFullHeight(), 45.0f); // 13 x 3.5 = 45.5
    EXPECT_EQ(stacked.GetFullWidth(e.data(), int32_t(e.size())), 150.0f); // 50 modules of 3 pixels
}

// Captions of stacked symbols are centred on the symbol and stay inside it.
TEST(RssDraw, StackedCaptionStaysInsideTheSymbol)
{
    for (int32_t sym : {BARSYM_RSS14_STACKED, BARSYM_RSS14_STACKED_OMNI}) {
        for (int32_t capAlign : {1, 2, 3, 4, 5, 6}) {
            const auto d = RssMaxi::Draw(sym, "1234567890123", nullptr, 300, 0, 10.0f, "12", capAlign);
            ASSERT_EQ(d.status, 0);
            const int margin = 300 / 4;
            const int width = int(d.rec.fDrawnWidth * 300.0f / 1000.0f + 0.5f);
            EXPECT_EQ(width, 150);
            for (int y = 0; y < d.image.height(); ++y) {
                for (int x = 0; x < d.image.width(); ++x) {
                    if (x >= margin && x < margin + width)
                        continue;
                    ASSERT_GE(qGray(d.image.pixel(x, y)), 128) << sym << " " << capAlign << " at " << x << "," << y;
                }
            }
        }
    }
}

}

namespace {

// Every rotation draws the same symbol turned by quarter turns: turned back
// it equals the upright drawing pixel for pixel.
TEST(RssDraw, RotationsAreQuarterTurnsOfTheUprightSymbol)
{
    for (int32_t sym : {BARSYM_RSS14, BARSYM_RSS14_TRUNCATED, BARSYM_RSS14_LIMITED, BARSYM_RSS14_EXPANDED,
                        BARSYM_RSS14_STACKED, BARSYM_RSS14_STACKED_OMNI}) {
        const QByteArray data = sym == BARSYM_RSS14_EXPANDED ? "10ABC123#2112345" : "1234567890123";
        const QImage upright = RssMaxi::Draw(sym, data, nullptr, 300, 0, 10.0f).image;
        ASSERT_FALSE(upright.isNull());
        for (int32_t rotation = 1; rotation < 4; ++rotation) {
            const auto d = RssMaxi::Draw(sym, data, nullptr, 300, rotation, 10.0f);
            ASSERT_EQ(d.status, 0);
            const QImage back = d.image.transformed(QTransform().rotate(90.0 * rotation));
            ASSERT_EQ(back.size(), upright.size()) << sym << " " << rotation;
            EXPECT_TRUE(back.convertToFormat(QImage::Format_RGB32) == upright.convertToFormat(QImage::Format_RGB32))
                << sym << " rotation " << rotation;
        }
    }
}

}
