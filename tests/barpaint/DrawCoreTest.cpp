// The core drawing routine: record checks and corrections, sizing, units and
// dots, the caption, the settings cache, off-screen and direct drawing.

#include "barpaint/BarPaintServices.h"
#include "barpaint/DrawCore.h"
#include "barpaint/DrawSettings.h"
#include "platform/ServiceHook.h"
#include "platform/Settings.h"

#include <QImage>
#include "platform/DeviceContext.h"
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>

using namespace BarPaint;

namespace {

// Drawing settings a test gives, installed while it lives: each part the test sets answers in
// place of the key or the system's clock.
struct ScriptedDrawSettings : IDrawSettingsSource {
    std::function<bool(int32_t& writeToDC, int32_t& maxWidthInches)> read;
    std::function<uint32_t()> ticks;

    bool Read(int32_t& w, int32_t& m) override { return read ? read(w, m) : IDrawSettingsSource::Read(w, m); }
    uint32_t Ticks() override { return ticks ? ticks() : IDrawSettingsSource::Ticks(); }

private:
    ServiceSlot<IDrawSettingsSource>::Scoped m_installed{BarPaintServices::DrawSettingsSource(), this};
};

BarDrawRecord Record(int32_t sym, const char* data)
{
    BarDrawRecord r{};
    r.sData = data;
    r.nSymbology = sym;
    r.nUnits = 5;
    r.fBarWidth = 10;
    r.fBarHeight = 500;
    r.nRatio = 25;
    r.nZoomPercent = 100;
    r.lBarColor = 0;
    r.lBackColor = 0xFFFFFF;
    r.sCaption = data;
    r.sFontName = "DejaVu Sans";
    r.nFontSize = 10;
    r.nCapAlign = 2;
    r.lTextColor = 0;
    return r;
}

class DrawCoreTest : public ::testing::Test {
protected:
    void SetUp() override { UseSettings(0, 5); }

    void UseSettings(int32_t writeToDC, int32_t maxWidth)
    {
        ResetDrawSettings();
        m_settings.read = [writeToDC, maxWidth](int32_t& w, int32_t& m) {
            w = writeToDC;
            m = maxWidth;
            return true;
        };
    }

    ScriptedDrawSettings m_settings;

    // Draws onto a 300-dpi image, as a raster target or through a painter.
    int32_t Draw(BarDrawRecord& rec, int32_t res = 300, void* extra = nullptr, BarBearerInfo* bearer = nullptr,
                 BarResolution* pair = nullptr, QImage* out = nullptr, bool vector = false)
    {
        QImage img(2400, 1200, QImage::Format_RGB32);
        img.fill(Qt::white);
        int32_t status = 0;
        {
            DeviceContext raster(&img, 300, 300);
            DeviceContext painted(static_cast<QPaintDevice*>(&img), 300, 300);
            DeviceContext& dc = vector ? painted : raster;
            BarCanvas canvas(&dc);
            BarResolution local{0, 0};
            status = DrawDevEzor(canvas, res, res, &rec, extra, bearer, pair ? pair : &local);
            dc.End();
        }
        if (out)
            *out = img;
        return status;
    }
};

struct CheckCase {
    const char* name;
    std::function<void(BarDrawRecord&)> change;
    int32_t status;
    std::function<bool(const BarDrawRecord&)> after;
};

class RecordCheckTest : public DrawCoreTest, public ::testing::WithParamInterface<CheckCase> {};

TEST_P(RecordCheckTest, RejectsAndCorrects)
{
    const CheckCase& c = GetParam();
    BarDrawRecord rec = Record(BARSYM_CODE128, "ABC");
    c.change(rec);
    EXPECT_EQ(Draw(rec), c.status);
    EXPECT_TRUE(c.after(rec));
}

INSTANTIATE_TEST_SUITE_P(
    Fields, RecordCheckTest,
    ::testing::Values(
        CheckCase{"Symbology31", [](BarDrawRecord& r) { r.nSymbology = 31; }, 32516,
                  [](const BarDrawRecord& r) { return r.nSymbology == 1; }},
        CheckCase{"CodabarRatio35", [](BarDrawRecord& r) { r.nSymbology = BARSYM_CODABAR; r.nRatio = 35; }, 32517,
                  [](const BarDrawRecord& r) { return r.nRatio == 30; }},
        CheckCase{"CodabarRatio19", [](BarDrawRecord& r) { r.nSymbology = BARSYM_CODABAR; r.nRatio = 19; }, 32517,
                  [](const BarDrawRecord& r) { return r.nRatio == 30; }},
        CheckCase{"Code128AnyRatio", [](BarDrawRecord& r) { r.nRatio = 35; }, 0,
                  [](const BarDrawRecord& r) { return r.nRatio == 35; }},
        CheckCase{"CapAlign7", [](BarDrawRecord& r) { r.nCapAlign = 7; }, 32556,
                  [](const BarDrawRecord& r) { return r.nCapAlign == 2; }},
        CheckCase{"Rotation4", [](BarDrawRecord& r) { r.nRotation = 4; }, 32518,
                  [](const BarDrawRecord& r) { return r.nRotation == 0; }},
        CheckCase{"Units7", [](BarDrawRecord& r) { r.nUnits = 7; }, 32520,
                  [](const BarDrawRecord& r) { return r.nUnits == 1; }},
        CheckCase{"ZeroWidth", [](BarDrawRecord& r) { r.fBarWidth = 0; }, 32521,
                  [](const BarDrawRecord& r) { return r.fBarWidth == 0; }},
        CheckCase{"ZeroHeight", [](BarDrawRecord& r) { r.fBarHeight = 0; }, 32522,
                  [](const BarDrawRecord& r) { return r.fDrawnWidth == 0; }},
        CheckCase{"Zoom9", [](BarDrawRecord& r) { r.nZoomPercent = 9; }, 32519,
                  [](const BarDrawRecord& r) { return r.nZoomPercent == 9; }},
        CheckCase{"UpcPercent79", [](BarDrawRecord& r) { r.nSymbology = BARSYM_UPCA; r.sData = "01234567890"; r.fBarWidth = 79; },
                  32521, [](const BarDrawRecord& r) { return r.fBarWidth == 79; }},
        CheckCase{"Itf14Short", [](BarDrawRecord& r) { r.nSymbology = BARSYM_ITF14; r.sData = "123456789012"; }, 32560,
                  [](const BarDrawRecord&) { return true; }},
        CheckCase{"Itf14Long", [](BarDrawRecord& r) { r.nSymbology = BARSYM_ITF14; r.sData = "12345678901234"; }, 32510,
                  [](const BarDrawRecord&) { return true; }},
        CheckCase{"BadCharacter", [](BarDrawRecord& r) { r.nSymbology = BARSYM_UPCA; r.sData = "0123456789A"; r.fBarWidth = 100; },
                  32507, [](const BarDrawRecord& r) { return r.fDrawnWidth == 0; }},
        CheckCase{"CaptionTallerThanTotal", [](BarDrawRecord& r) { r.fTotalHeight = 20; r.nFontSize = 30; }, 32522,
                  [](const BarDrawRecord& r) { return r.fDrawnWidth == 0; }},
        CheckCase{"RssNonDigit", [](BarDrawRecord& r) { r.nSymbology = BARSYM_RSS14; r.sData = "012345678901A"; }, 32505,
                  [](const BarDrawRecord& r) { return r.fDrawnWidth == 0; }},
        // A 10 MB value is refused at once, before its caption is measured.
        CheckCase{"HugeValue",
                  [](BarDrawRecord& r) {
                      static const std::string huge(10 << 20, '7');
                      r.sData = huge.c_str();
                      r.sCaption = huge.c_str();
                  },
                  32510, [](const BarDrawRecord& r) { return r.fDrawnWidth == 0; }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(DrawCoreTest, CorrectedSymbologyDrawsCode39Next)
{
    BarDrawRecord rec = Record(31, "ABC");
    EXPECT_EQ(Draw(rec), 32516);
    EXPECT_EQ(Draw(rec), 0);
    EXPECT_GT(rec.fDrawnWidth, 0);
}

TEST_F(DrawCoreTest, UpcStandardSize)
{
    BarDrawRecord rec = Record(BARSYM_UPCA, "01234567890");
    rec.fBarWidth = 100;
    rec.fTotalHeight = 1;
    EXPECT_EQ(Draw(rec), 0);
    EXPECT_FLOAT_EQ(rec.fBarWidth, 13);
    EXPECT_FLOAT_EQ(rec.fBarHeight, 1020);
    EXPECT_FLOAT_EQ(rec.fTotalHeight, 0);
    EXPECT_EQ(rec.nCapAlign, 0);
}

TEST_F(DrawCoreTest, PostnetFixedSizes)
{
    BarDrawRecord rec = Record(BARSYM_POSTNET, "12345");
    rec.fBarWidth = 77;
    rec.fBarHeight = 999;
    EXPECT_EQ(Draw(rec), 0);
    EXPECT_FLOAT_EQ(rec.fBarWidth, 20);
    EXPECT_FLOAT_EQ(rec.fBarHeight, 125);
}

TEST_F(DrawCoreTest, IsbnTemporaryFieldsRestored)
{
    const char* data = "0306406152";
    const char* caption = "ISBN 0-306-40615-2";
    BarDrawRecord rec = Record(BARSYM_ISBN, data);
    rec.sCaption = caption;
    rec.fBarWidth = 100;
    rec.fLeft = 123;
    rec.fTop = 45;
    EXPECT_EQ(Draw(rec), 0);
    EXPECT_EQ(rec.sData, data);
    EXPECT_EQ(rec.sCaption, caption);
    EXPECT_FLOAT_EQ(rec.fLeft, 123);
    EXPECT_FLOAT_EQ(rec.fTop, 45);
}

TEST_F(DrawCoreTest, NarrowBarIsWholeOutputDots)
{
    // 10 mils at 203 dpi is 2.03 dots: 2 dots, drawn on a 300-dpi surface.
    BarDrawRecord rec = Record(BARSYM_CODE128C, "1234");
    rec.nCapAlign = 0;
    EXPECT_EQ(Draw(rec, 203), 0);
    const float modules = 10 + 11 * 4 + 13 + 10; // quiet, start, 2 pairs, check, stop, quiet
    EXPECT_NEAR(rec.fDrawnWidth / modules, 1000.0f * 2 / 203, 0.01);
}

TEST_F(DrawCoreTest, BarBelowOneDotIsWidenedToOneDot)
{
    BarDrawRecord rec = Record(BARSYM_CODE128C, "1234");
    rec.nCapAlign = 0;
    rec.fBarWidth = 1; // 0.2 dots at 203 dpi
    EXPECT_EQ(Draw(rec, 203), 0);
    const float modules = 10 + 11 * 4 + 13 + 10;
    EXPECT_NEAR(rec.fDrawnWidth / modules, 1000.0f / 203, 0.01);
}

TEST_F(DrawCoreTest, ZeroResolutionPairIsFilled)
{
    BarDrawRecord rec = Record(BARSYM_CODE128, "AB");
    BarResolution pair{0, 0};
    EXPECT_EQ(Draw(rec, 300, nullptr, nullptr, &pair), 0);
    EXPECT_EQ(pair.nResX, 300);
    EXPECT_EQ(pair.nResY, 300);
}

TEST_F(DrawCoreTest, BearerWidthBecomesPixels)
{
    BarDrawRecord rec = Record(BARSYM_I2OF5, "1234");
    BarBearerInfo bearer{1, 15.5f}; // mils at 300 dpi: 4.65 pixels
    EXPECT_EQ(Draw(rec, 300, nullptr, &bearer), 0);
    EXPECT_FLOAT_EQ(bearer.fBearerWidth, 4);
    BarBearerInfo none{0, 15.5f};
    EXPECT_EQ(Draw(rec, 300, nullptr, &none), 0);
    EXPECT_FLOAT_EQ(none.fBearerWidth, 0);
}

TEST_F(DrawCoreTest, TotalHeightIncludesCaption)
{
    BarDrawRecord a = Record(BARSYM_CODE128, "AB");
    a.fTotalHeight = 0;
    EXPECT_EQ(Draw(a), 0);
    EXPECT_GT(a.fDrawnHeight, 500); // bars plus the caption
    BarDrawRecord b = Record(BARSYM_CODE128, "AB");
    b.fTotalHeight = 500;
    EXPECT_EQ(Draw(b), 0);
    EXPECT_NEAR(b.fDrawnHeight, 500, 4); // the caption shortens the bars
}

TEST_F(DrawCoreTest, RotationSwapsTheDrawnExtent)
{
    BarDrawRecord a = Record(BARSYM_CODE39_STANDARD, "ABC");
    BarDrawRecord b = Record(BARSYM_CODE39_STANDARD, "ABC");
    b.nRotation = 1;
    EXPECT_EQ(Draw(a), 0);
    EXPECT_EQ(Draw(b), 0);
    EXPECT_NEAR(a.fDrawnWidth, b.fDrawnHeight, 0.5);
    EXPECT_NEAR(a.fDrawnHeight, b.fDrawnWidth, 0.5);
}

TEST_F(DrawCoreTest, SymbolLongerThanTheLimitIsReported)
{
    BarDrawRecord rec = Record(BARSYM_CODE128B, "ABCDEFGHIJKLMNOPQRSTUVWXYZ"); // about 3.3 inches
    UseSettings(0, 2);
    EXPECT_EQ(Draw(rec), 32510);
    EXPECT_FLOAT_EQ(rec.fDrawnWidth, 0);
    UseSettings(0, 5);
    EXPECT_EQ(Draw(rec), 0);
}

// The encoder's output of a one-dimensional symbol holds at most 128 codes: start, data,
// check and stop of Code 128B are 128 codes with 125 characters, one more is too long.
TEST_F(DrawCoreTest, EncodedSymbolOfMoreThan128CodesIsTooLong)
{
    UseSettings(0, 40);
    const std::string fits(125, 'A'), tooLong(126, 'A');
    BarDrawRecord rec = Record(BARSYM_CODE128B, fits.c_str());
    rec.nCapAlign = 0;
    EXPECT_EQ(Draw(rec), 0);
    rec = Record(BARSYM_CODE128B, tooLong.c_str());
    rec.nCapAlign = 0;
    EXPECT_EQ(Draw(rec), 32512);
    EXPECT_FLOAT_EQ(rec.fDrawnWidth, 0);
}

TEST_F(DrawCoreTest, OffscreenAndDirectDrawAlike)
{
    // Through a painter the off-screen bitmap is made and copied; on a raster
    // target the symbol is drawn straight in: every pixel the same. (A
    // painter target smooths its own text, so there only the bars count.)
    for (bool vector : {true, false}) {
        QImage off, direct;
        BarDrawRecord a = Record(BARSYM_CODE93, "VELTRANE");
        if (vector)
            a.nCapAlign = 0;
        a.fLeft = 100;
        a.fTop = 200;
        a.nRotation = 3;
        BarDrawRecord b = a;
        UseSettings(0, 5);
        ASSERT_EQ(Draw(a, 300, nullptr, nullptr, nullptr, &off, vector), 0);
        UseSettings(1, 5);
        ASSERT_EQ(Draw(b, 300, nullptr, nullptr, nullptr, &direct, vector), 0);
        EXPECT_TRUE(off == direct) << (vector ? "painter" : "raster");
        EXPECT_FLOAT_EQ(a.fDrawnWidth, b.fDrawnWidth);
    }
}

TEST_F(DrawCoreTest, SettingsReadAtMostEveryThreeSeconds)
{
    ResetDrawSettings();   // not the fixture's settings
    uint32_t now = 10000;
    int reads = 0;
    bool keyExists = true;
    m_settings.ticks = [&] { return now; };
    m_settings.read = [&](int32_t& w, int32_t& m) {
        ++reads;
        w = 1;
        m = 0;
        return keyExists;
    };
    int32_t w = 0, m = 0;
    ReadDrawSettings(w, m);
    EXPECT_EQ(w, 1);
    EXPECT_EQ(m, 5); // 0 means 5
    now += 3000;
    ReadDrawSettings(w, m);
    EXPECT_EQ(reads, 1);
    now += 1;
    ReadDrawSettings(w, m);
    EXPECT_EQ(reads, 2);
    keyExists = false; // a missing key is tried on every call
    now += 5000;
    ReadDrawSettings(w, m);
    ReadDrawSettings(w, m);
    EXPECT_EQ(reads, 4);
    EXPECT_EQ(w, 0);
}

struct AnchorCase {
    int rotation, capAlign;
    int x, y, align;
};

class CaptionAnchorTest : public ::testing::TestWithParam<AnchorCase> {};

// A box at (100, 200), W 300 along, T 80 across, quiet zone 20, bars 260.
TEST_P(CaptionAnchorTest, AnchorAndAlignment)
{
    const AnchorCase& c = GetParam();
    const CaptionAnchor a = CaptionAnchorOf(c.rotation, c.capAlign, 100, 200, 20, 260, 300, 80);
    EXPECT_EQ(a.x, c.x);
    EXPECT_EQ(a.y, c.y);
    EXPECT_EQ(a.align, c.align);
}

INSTANTIATE_TEST_SUITE_P(
    Positions, CaptionAnchorTest,
    ::testing::Values(AnchorCase{0, 1, 120, 280, TA_BOTTOM | TA_LEFT}, AnchorCase{0, 2, 250, 280, TA_BOTTOM | TA_CENTER},
                      AnchorCase{0, 3, 380, 280, TA_BOTTOM | TA_RIGHT}, AnchorCase{0, 5, 250, 200, TA_TOP | TA_CENTER},
                      // Rotation 1: to the right of the bars, centred between their ends.
                      AnchorCase{1, 2, 180, 350, TA_BOTTOM | TA_CENTER}, AnchorCase{1, 1, 180, 480, TA_BOTTOM | TA_LEFT},
                      AnchorCase{2, 2, 250, 200, TA_BOTTOM | TA_CENTER}, AnchorCase{2, 6, 120, 280, TA_TOP | TA_RIGHT},
                      AnchorCase{3, 2, 100, 350, TA_BOTTOM | TA_CENTER}, AnchorCase{3, 4, 180, 220, TA_TOP | TA_LEFT}));

}

namespace {

TEST(DrawSettingsSource, TheResetPutsBackTheKeyAndClock)
{
    ScriptedDrawSettings settings;
    ASSERT_EQ(BarPaintServices::DrawSettingsSource().Installed(), &settings);
    Services::ResetAll();
    EXPECT_EQ(BarPaintServices::DrawSettingsSource().Installed(), nullptr);
}

TEST(DrawSettingsStore, ReadsTheProgramsUserKey)
{
    const QString key = QStringLiteral("Software\\Pellucor Technologies\\Veltrane");
    (void)Settings::DeleteKey(Settings::RegistryRoot::CurrentUser, key); // absent or not
    int32_t w = -1, m = -1;
    EXPECT_FALSE(ReadDrawSettingsFromStore(w, m));
    ASSERT_TRUE(Settings::WriteValue(Settings::RegistryRoot::CurrentUser, key, QStringLiteral("Write To DC"),
                                     QStringLiteral("1")));
    EXPECT_TRUE(ReadDrawSettingsFromStore(w, m));
    EXPECT_EQ(w, 1);
    EXPECT_EQ(m, 0); // missing: 0, which the cache turns into 5
    ASSERT_TRUE(Settings::WriteValue(Settings::RegistryRoot::CurrentUser, key, QStringLiteral("Max Devezor Width"),
                                     QStringLiteral("12")));
    EXPECT_TRUE(ReadDrawSettingsFromStore(w, m));
    EXPECT_EQ(m, 12);
    ResetDrawSettings();
    ReadDrawSettings(w, m);
    EXPECT_EQ(w, 1);
    EXPECT_EQ(m, 12);
    (void)Settings::DeleteKey(Settings::RegistryRoot::CurrentUser, key); // absent or not
}

}
