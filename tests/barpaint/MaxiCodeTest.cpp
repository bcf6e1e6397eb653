// MaxiCode: text encoding by code sets, the structured carrier message,
// refusals, module fitting, and symbols read back by ZXingReader.

#include "tests/common/ToolCheck.h"
#include "barpaint/MaxiCodeFamily.h"
#include "RssMaxiRender.h"

#include <QTemporaryDir>
#include <QTransform>
#include <gtest/gtest.h>

#include <vector>

using namespace BarPaint;

namespace {

struct MaxiInput {
    int32_t mode;
    QByteArray postal, country, service;
    BarMaxiInfo Info() const
    {
        BarMaxiInfo m{};
        m.nMode = mode;
        m.sPostalCode = postal.constData();
        m.sCountryCode = country.constData();
        m.sServiceClass = service.constData();
        return m;
    }
};

std::vector<int> Codewords(int32_t mode, const QByteArray& data, int32_t* status = nullptr)
{
    MaxiTextEncoder e;
    EXPECT_EQ(e.SetMode(mode), 0);
    uint8_t out[144] = {};
    int32_t count = 0;
    const int32_t s = e.EncodeText(reinterpret_cast<const uint8_t*>(data.constData()), int32_t(data.size()), out, count);
    if (status)
        *status = s;
    return std::vector<int>(out, out + count);
}

std::vector<int> Head(const std::vector<int>& v, size_t n) { return std::vector<int>(v.begin(), v.begin() + std::min(n, v.size())); }

// Code set A values of letters and digits (ISO/IEC 16023): A = 1, 0 = 48.
int A(char c) { return c >= 'A' && c <= 'Z' ? c - 'A' + 1 : c - '0' + 48; }

struct TextCase {
    const char* name;
    int32_t mode;
    QByteArray data;
    std::vector<int> head; // the first codewords
    int pads;              // pad codewords (33) at the end, -1 unchecked
};

class MaxiTextTest : public ::testing::TestWithParam<TextCase> {};

TEST_P(MaxiTextTest, Codewords)
{
    const TextCase& c = GetParam();
    const auto cw = Codewords(c.mode, c.data);
    MaxiTextEncoder e;
    e.SetMode(c.mode);
    ASSERT_EQ(int(cw.size()), e.Capacity());
    EXPECT_EQ(Head(cw, c.head.size()), c.head);
    if (c.pads >= 0) {
        int pads = 0;
        for (auto it = cw.rbegin(); it != cw.rend() && *it == 33; ++it)
            ++pads;
        EXPECT_EQ(pads, c.pads);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, MaxiTextTest,
    ::testing::Values(
        // Three letters in set A, then 90 pads.
        TextCase{"ABC", 4, "ABC", {A('A'), A('B'), A('C')}, 90},
        // Nine digits inside an A run stay in set A; at the start they go by numeric shift.
        TextCase{"NineDigitsInRun", 4, "AB123456789CD",
                 {A('A'), A('B'), A('1'), A('2'), A('3'), A('4'), A('5'), A('6'), A('7'), A('8'), A('9'), A('C'), A('D')},
                 80},
        TextCase{"NineDigitsFirst", 4, "123456789CD",
                 {31, (123456789 >> 24) & 63, (123456789 >> 18) & 63, (123456789 >> 12) & 63, (123456789 >> 6) & 63,
                  123456789 & 63, A('C'), A('D')},
                 85},
        // Ten digits inside an A run: the run ends before them.
        TextCase{"TenDigitsInRun", 4, "A1234567890",
                 {A('A'), 31, (123456789 >> 24) & 63, (123456789 >> 18) & 63, (123456789 >> 12) & 63,
                  (123456789 >> 6) & 63, 123456789 & 63, A('0')},
                 85},
        // One lower-case letter: shift to B; two: latch to B, then 56 for two of set A.
        TextCase{"ShiftB", 4, "aBC", {59, 1, A('B'), A('C')}, 89},
        TextCase{"LatchBThenTwoShiftA", 4, "abCD", {63, 1, 2, 56, A('C'), A('D')}, -1},
        // The hyphen is only in set A: from B it is reached by a shift.
        TextCase{"HyphenFromB", 4, "ab-cd", {63, 1, 2, 59, 45, 3, 4}, -1},
        // Four or more of set C latch with 60 60; fewer are shifted one by one.
        TextCase{"LatchC", 4, "\xC0\xC1\xC2\xC3", {60, 60, 0, 1, 2, 3, 58}, 86},
        TextCase{"ShiftC", 4, "\xC0X", {60, 0, A('X')}, 90},
        TextCase{"ShiftE", 4, "A\x01", {A('A'), 62, 1}, 90}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(MaxiTextTest, SetCFilledToCapacityWritesNoLatch)
{
    // Two codewords of latch, 75 characters of set C: exactly the 77 of mode 5.
    const QByteArray data(75, '\xC0');
    int32_t status = -1;
    const auto cw = Codewords(5, data, &status);
    EXPECT_EQ(status, 0);
    ASSERT_EQ(cw.size(), 77u);
    EXPECT_EQ(cw.back(), 0);
}

TEST(MaxiTextTest, TooLongIsRefusedWithCodewordsSoFar)
{
    int32_t status = 0;
    const auto cw = Codewords(5, QByteArray(78, 'A'), &status);
    EXPECT_EQ(status, 32535);
    EXPECT_EQ(cw.size(), 77u);
    MaxiTextEncoder e;
    EXPECT_EQ(e.SetMode(7), 32536);
    EXPECT_EQ(e.SetMode(1), 32536);
}

// The structured carrier message of modes 2 and 3, and its refusals.
struct PrimaryCase {
    const char* name;
    MaxiInput in;
    int32_t status;
    uint64_t postalField; // 36 bits, when the status is 0
    uint32_t country;
    uint32_t service;
};

uint64_t PostalField(const uint8_t* p)
{
    return uint64_t((p[0] >> 4) & 3) | (uint64_t(p[1]) << 2) | (uint64_t(p[2]) << 8) | (uint64_t(p[3]) << 14)
           | (uint64_t(p[4]) << 20) | (uint64_t(p[5]) << 26) | (uint64_t(p[6] & 15) << 32);
}

class MaxiPrimaryTest : public ::testing::TestWithParam<PrimaryCase> {};

TEST_P(MaxiPrimaryTest, BuildsOrRefuses)
{
    const PrimaryCase& c = GetParam();
    const BarMaxiInfo info = c.in.Info();
    BarCanvas dc(300, 300);
    MaxiCodeFamily f(dc, 10.0f, 0, 0, 0, &info);
    int32_t length = 0;
    EXPECT_EQ(f.Encode(BARSYM_MAXICODE, "DATA", 0, nullptr, 0, length), c.status);
    if (c.status != 0)
        return;
    const uint8_t* p = f.Primary();
    EXPECT_EQ(p[0] & 15, c.in.mode);
    EXPECT_EQ(PostalField(p), c.postalField);
    EXPECT_EQ(uint32_t(((p[6] >> 4) & 3) | (p[7] << 2) | ((p[8] & 3) << 8)), c.country);
    EXPECT_EQ(uint32_t(((p[8] >> 2) & 15) | (p[9] << 4)), c.service);
}

constexpr uint64_t Mode3Field(int a, int b, int c, int d, int e, int f)
{
    return (uint64_t(a) << 30) | (uint64_t(b) << 24) | (uint64_t(c) << 18) | (uint64_t(d) << 12) | (uint64_t(e) << 6)
           | uint64_t(f);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, MaxiPrimaryTest,
    ::testing::Values(
        PrimaryCase{"Mode2ThreeDigits", {2, "123", "840", "001"}, 0, 123 | (3ULL << 30), 840, 1},
        PrimaryCase{"Mode2TenDigitsKeepNine", {2, "1234567890", "840", "001"}, 0, 123456789 | (9ULL << 30), 840, 1},
        PrimaryCase{"Mode2Empty", {2, "", "", ""}, 0, 0, 840, 1},
        PrimaryCase{"CountryTwoDigits", {2, "1", "12", "7"}, 0, 1 | (1ULL << 30), 12, 7},
        PrimaryCase{"Mode3ThreeCharacters", {3, "AB1", "056", "999"}, 0,
                    Mode3Field(1, 2, 49, 32, 32, 32), 56, 999},
        PrimaryCase{"Mode3CutToSix", {3, "B1050XYZ", "056", "999"}, 0, Mode3Field(2, 49, 48, 53, 48, 24), 56, 999},
        // Refused rather than encoded from their leading digits.
        PrimaryCase{"Mode2PostalLetters", {2, "12AB", "840", "001"}, 32537, 0, 0, 0},
        PrimaryCase{"Mode2PostalBlank", {2, "123 45", "840", "001"}, 32537, 0, 0, 0},
        PrimaryCase{"CountryLetters", {2, "12345", "US", "001"}, 32537, 0, 0, 0},
        PrimaryCase{"CountryLettersAfterDigits", {3, "AB1", "84X", "001"}, 32537, 0, 0, 0},
        PrimaryCase{"ClassLetters", {2, "12345", "840", "A1"}, 32537, 0, 0, 0},
        // Mode 3 postal characters outside code set A are refused, not turned into another.
        PrimaryCase{"Mode3LowerCase", {3, "ab1", "056", "999"}, 32537, 0, 0, 0},
        PrimaryCase{"Mode3Exclamation", {3, "AB!", "056", "999"}, 32537, 0, 0, 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(MaxiCodeEncode, ModeFourPrimaryAndPattern)
{
    const BarMaxiInfo info = MaxiInput{4, "", "", ""}.Info();
    BarCanvas dc(300, 300);
    MaxiCodeFamily f(dc, 10.0f, 0, 0, 0, &info);
    int32_t length = 0;
    ASSERT_EQ(f.Encode(BARSYM_MAXICODE, "ABC", 0, nullptr, 0, length), 0);
    const std::vector<int> primary(f.Primary(), f.Primary() + 10);
    EXPECT_EQ(primary, (std::vector<int>{4, A('A'), A('B'), A('C'), 33, 33, 33, 33, 33, 33}));
    // Codeword k holds bits 6k to 6k + 5, most significant first.
    for (int k = 0; k < 144; ++k)
        for (int b = 0; b < 6; ++b)
            ASSERT_EQ(f.ModuleBit(6 * k + b), bool(f.SymbolCodewords()[k] & (0x20 >> b))) << k;
}

TEST(MaxiCodeEncode, ReedSolomonChecksVanishAtTheRoots)
{
    // A codeword polynomial with its check codewords is divisible by the
    // generator: it is zero at alpha^1 .. alpha^n.
    const uint8_t data[10] = {4, 1, 2, 3, 33, 33, 33, 33, 33, 33};
    uint8_t check[10];
    MaxiReedSolomon(data, 10, 10, check);
    uint8_t exp[63];
    int v = 1;
    for (int i = 0; i < 63; ++i) {
        exp[i] = uint8_t(v);
        v <<= 1;
        if (v & 0x40)
            v ^= 0x43;
    }
    auto mul = [&](int a, int b) {
        if (!a || !b)
            return 0;
        int la = 0, lb = 0;
        while (exp[la] != a) ++la;
        while (exp[lb] != b) ++lb;
        return int(exp[(la + lb) % 63]);
    };
    for (int root = 1; root <= 10; ++root) {
        int acc = 0;
        for (int i = 0; i < 20; ++i)
            acc = mul(acc, exp[root]) ^ (i < 10 ? data[i] : check[i - 10]);
        EXPECT_EQ(acc, 0) << root;
    }
}

// Module pitch fitting (the size window of the symbol).
struct FitCase {
    int32_t dpi;
    float size;
    int32_t W, H, P, g1, g2;
};

class MaxiFitTest : public ::testing::TestWithParam<FitCase> {};

TEST_P(MaxiFitTest, PitchHeightsAndGaps)
{
    const FitCase& c = GetParam();
    BarCanvas dc(c.dpi, c.dpi);
    const BarMaxiInfo info = MaxiInput{4, "", "", ""}.Info();
    MaxiCodeFamily f(dc, c.size, 0, 0, 0, &info);
    EXPECT_EQ(f.ModulePitch(), c.W);
    EXPECT_EQ(f.HexHeight(), c.H);
    EXPECT_EQ(f.RowPitch(), c.P);
    if (c.W > 10) {
        EXPECT_EQ(f.Gap1(), c.g1);
        EXPECT_EQ(f.Gap2(), c.g2);
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, MaxiFitTest,
                         ::testing::Values(FitCase{300, 10.4f, 10, 12, 9, 0, 0}, FitCase{203, 7.0f, 7, 8, 6, 0, 0},
                                           FitCase{600, 20.8f, 21, 24, 18, 2, 1},
                                           // Neither 3 nor 4 fits the size window: 3 stays.
                                           FitCase{96, 3.3f, 3, 3, 3, 0, 0}));

TEST(MaxiCodeMeasure, FullSizeAndCaptionArea)
{
    BarCanvas dc(300, 300);
    const BarMaxiInfo info = MaxiInput{4, "", "", ""}.Info();
    MaxiCodeFamily f(dc, 10.4f, 0, 0, 0, &info);
    EXPECT_EQ(f.GetFullWidth(nullptr, 0), 320.0f);
    EXPECT_EQ(f.GetFullHeight(), 315.0f);
    EXPECT_EQ(f.GetQuietZone(), 10.0f);
    EXPECT_EQ(f.GetBarWidth(nullptr, 0), 300.0f);
    MaxiCodeFamily captioned(dc, 10.4f, 0, 20, 5, &info);
    EXPECT_EQ(captioned.GetFullHeight(), 335.0f);
}

TEST(MaxiCodeDraw, RefusalsReachTheCaller)
{
    struct Row {
        MaxiInput in;
        QByteArray data;
        int32_t status;
    };
    const std::vector<Row> rows = {
        {{2, "12AB", "840", "001"}, "X", 32537},
        {{3, "ab", "840", "001"}, "X", 32537},
        {{2, "12345", "US", "001"}, "X", 32537},
        {{7, "", "", ""}, "X", 32536},
        {{5, "", "", ""}, QByteArray(78, 'A'), 32535},
    };
    for (const Row& r : rows) {
        BarMaxiInfo info = r.in.Info();
        const auto d = RssMaxi::Draw(BARSYM_MAXICODE, r.data, &info);
        EXPECT_EQ(d.status, r.status) << r.in.postal.constData() << " " << r.in.country.constData();
        EXPECT_EQ(d.rec.fDrawnWidth, 0.0f);
    }
}

// Symbols of every mode drawn upright through the entry point, read back in one batch.
TEST(MaxiCodeDecode, EveryModeReadsBack)
{
    if (!RssMaxi::HaveTool("ZXingReader"))
        SKIP_OR_FAIL_IN_CI("ZXingReader is not installed");
    struct Row {
        MaxiInput in;
        QByteArray data;
        int32_t dpi;
        QString text; // as ZXingReader prints it
    };
    const std::vector<Row> rows = {
        {{2, "123456789", "840", "001"}, "HELLO", 300, "123456789<GS>840<GS>001<GS>HELLO"},
        {{2, "12345", "", ""}, "Ship to 1 Main St.", 300, "12345<GS>840<GS>001<GS>Ship to 1 Main St."},
        {{3, "B1050", "056", "999"}, "Test 3", 300, "B1050 <GS>056<GS>999<GS>Test 3"},
        {{4, "", "", ""}, "ABC", 300, "ABC"},
        {{4, "", "", ""}, "Hello World 123456789 abc", 203, "Hello World 123456789 abc"},
        {{4, "", "", ""}, "Mixed: a-b c/d {e} 1234567890123", 600, "Mixed: a-b c/d {e} 1234567890123"},
        {{5, "", "", ""}, "MODE FIVE 5", 300, "MODE FIVE 5"},
        {{6, "", "", ""}, "MODE SIX", 300, "MODE SIX"},
    };
    QTemporaryDir tmp;
    ASSERT_TRUE(tmp.isValid());
    QStringList files;
    std::vector<size_t> rowOf;
    for (size_t i = 0; i < rows.size(); ++i) {
        BarMaxiInfo info = rows[i].in.Info();
        // Upright, and (the reader takes upright symbols only) the other
        // rotations turned back by whole quarter turns.
        for (int32_t rotation = 0; rotation < 4; ++rotation) {
            if (rotation != 0 && i % 3 != 0)
                continue;
            const auto d = RssMaxi::Draw(BARSYM_MAXICODE, rows[i].data, &info, rows[i].dpi, rotation);
            ASSERT_EQ(d.status, 0) << rows[i].data.constData();
            const QImage upright = d.image.transformed(QTransform().rotate(90.0 * rotation));
            const QString f = tmp.path() + QStringLiteral("/maxi%1_%2.png").arg(i).arg(rotation);
            ASSERT_TRUE(upright.save(f));
            files << f;
            rowOf.push_back(i);
        }
    }
    const auto read = RssMaxi::ReadAll(files, QStringLiteral("MaxiCode"));
    for (int k = 0; k < files.size(); ++k) {
        const Row& r = rows[rowOf[size_t(k)]];
        const auto it = read.find(files[k]);
        ASSERT_NE(it, read.end()) << "nothing read for " << r.data.constData() << " in " << files[k].toStdString();
        EXPECT_TRUE(it->second.contains(r.text))
            << r.data.constData() << ": read " << it->second.join(QLatin1String(" | ")).toStdString();
    }
}

}
