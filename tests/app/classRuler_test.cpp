/*
 * Checks the ruler's geometry as numbers and its drawing as pixels. MarksFor is static and gives
 * ticks and numbers for a range without a ruler object. The other tests mostly place a ruler with
 * classRuler_Init2 and then ask it for positions or let it draw into a QImage through a painter
 * scaled to pixels per inch. Repaints and indicator moves are counted through the two callbacks
 * handed to classRuler_Init1.
 */
#include "design/classRuler.h"

#include "core/AppState.h"
#include "tests/common/TraceCapture.h"

#include <QFont>
#include <QImage>
#include <QPainter>
#include <gtest/gtest.h>

namespace {
struct RulerCase {
    int16_t units;
    int16_t zoom;
    int ticks;
    QList<int> numbers;
};

class RulerMarks : public ::testing::TestWithParam<RulerCase> {};

TEST_P(RulerMarks, ThinOutAtLowZoom)
{
    const RulerCase& c = GetParam();
    const auto m = classRuler::MarksFor(c.units, c.zoom, 0.0f, 2.0f, 0.3f);
    EXPECT_EQ(m.ticks.size(), c.ticks);
    QList<int> n;
    for (const auto& x : m.numbers)
        n << x.nValue;
    EXPECT_EQ(n, c.numbers);
}

// The range is two inches. 33 ticks are sixteenths of an inch with both ends counted, and 17 are
// eighths. For units 6 and 7 the same range is 5.08 cm: 51 ticks are millimetres from 0 to 50, and
// 11 are steps of 5 mm. At 25 % the centimetre numbers thin out as well, leaving just the 5.
INSTANTIATE_TEST_SUITE_P(Table, RulerMarks,
                         ::testing::Values(RulerCase{1, 100, 33, {1, 2}}, RulerCase{1, 50, 33, {1, 2}},
                                           RulerCase{1, 25, 17, {1, 2}}, RulerCase{3, 25, 17, {1, 2}},
                                           RulerCase{6, 100, 51, {1, 2, 3, 4, 5}}, RulerCase{7, 75, 51, {1, 2, 3, 4, 5}},
                                           RulerCase{7, 50, 11, {1, 2, 3, 4, 5}}, RulerCase{6, 25, 11, {5}}));

TEST(Ruler, TickLengthsOfAnInch)
{
    const auto m = classRuler::MarksFor(1, 100, 0.0f, 1.0f, 0.8f);
    // Index 8 is the half inch, 4 the quarter, 2 and 6 the eighths, and odd indexes the
    // sixteenths. Index 16 is the next whole inch, as long as the tick at 0.
    const float want[] = {0.8f, 0.2f, 0.4f, 0.2f, 0.6f, 0.2f, 0.4f, 0.2f, 0.7f};
    for (int i = 0; i < 9; ++i)
        EXPECT_FLOAT_EQ(m.ticks[i].fLength, want[i]) << i;
    EXPECT_FLOAT_EQ(m.ticks[16].fLength, 0.8f);
}

TEST(Ruler, IndicatorsFollowThePointAndTheScroll)
{
    classRuler r;
    r.classRuler_Init2(0, 0, 0.3f, 4, 3);
    const QPointF x = r.XIndicatorPos(1.0f);
    // 0.3 is the strip's thickness and 0.05 half the indicator's side, which centres the indicator
    // on the point.
    EXPECT_FLOAT_EQ(float(x.x()), 0.3f + 1.0f - 0.05f);
    EXPECT_FLOAT_EQ(float(x.y()), 0.3f - 0.1f - 1.0f / 48);
    // A point before the start of the scale is held at 0.
    EXPECT_EQ(r.XIndicatorPos(-2.0f), r.XIndicatorPos(0.0f));
    // The top comes first, then the left: x moves by 0.25 and y by 0.5.
    r.SetScaleTopLeft(0.5f, 0.25f);
    EXPECT_FLOAT_EQ(float(r.XIndicatorPos(1.0f).x()), 0.3f + 1.0f - 0.05f - 0.25f);
    EXPECT_FLOAT_EQ(float(r.YIndicatorPos(1.0f).y()), 0.3f + 1.0f - 0.05f - 0.5f);
}

TEST(Ruler, HiddenRulerDrawsNothingAndTheCornerIsPaleYellow)
{
    QImage img(200, 200, QImage::Format_RGB32);
    img.fill(Qt::white);
    classRuler r;
    r.classRuler_Init2(0, 0, 0.3f, 1.5f, 1.5f);
    {
        QPainter p(&img);
        p.scale(96, 96);
        r.Draw(p);
    }
    // A new ruler stays hidden until SetVisibility(true), even when Draw is called.
    EXPECT_EQ(img.pixel(10, 10), QColor(Qt::white).rgb());
    r.SetVisibility(true);
    {
        QPainter p(&img);
        p.scale(96, 96);
        r.Draw(p);
    }
    // The strips are 0.3 * 96 = 28.8 pixels thick, so (5, 5) lies where they meet and (150, 150)
    // is beyond both.
    EXPECT_EQ(img.pixel(5, 5), QColor(255, 255, 128).rgb());
    EXPECT_EQ(img.pixel(150, 150), QColor(Qt::white).rgb());
}

struct RulerTextCase {
    int16_t units;
    int16_t zoom;
};

class RulerTexts : public ::testing::TestWithParam<RulerTextCase> {};

// The unit word and every number sit on a clear plate: within the box of their glyphs plus the
// margin the ruler shows exactly the text on the strip's colour, no tick running into it.
TEST_P(RulerTexts, NoTickCrossesOrTouchesTheUnitWordOrANumber)
{
    const RulerTextCase& c = GetParam();
    const double ppi = 96.0 * c.zoom / 100.0;
    const QSize size(1000, 700);
    classRuler r;
    // The thickness is in label inches, so dividing by the zoom keeps it constant on screen: at 25
    // % it is 1.2 inches at 24 pixels each, at 400 % 0.075 at 384, both 28.8 pixels.
    r.classRuler_Init2(0, 0, 0.3f * 100 / c.zoom, float(size.width() / ppi), float(size.height() / ppi));
    r.SetUnits(c.units);
    r.SetZoom(c.zoom);
    r.SetVisibility(true);
    QImage img(size, QImage::Format_RGB32);
    img.fill(Qt::white);
    {
        QPainter p(&img);
        p.scale(ppi, ppi);
        r.Draw(p);
    }
    // With VELTRANE_SCREENSHOTS set, the rulers' picture is written to that folder.
    if (const QString folder = qEnvironmentVariable("VELTRANE_SCREENSHOTS"); !folder.isEmpty())
        img.copy(0, 0, 700, 120).save(QStringLiteral("%1/ruler-%2-%3.png").arg(folder).arg(c.units).arg(c.zoom));
    const QColor back(255, 255, 128);
    // The comparison below is pixel for pixel, so the font must be the one the ruler draws with.
    // Its size follows the screen thickness and not the zoom.
    const QFont font = classRuler::FontFor(0.3 * 96, &img);
    // The transform makes Texts answer in image pixels, which lets the unscaled painter below use
    // each origin directly.
    const QList<classRuler::PlacedText> texts = r.Texts(QTransform::fromScale(ppi, ppi), &img);
    ASSERT_GT(texts.size(), 2);
    EXPECT_EQ(texts[0].sText.trimmed(), QLatin1String(c.units == 6 ? "cm" : "inches"));
    int checked = 0;
    for (const classRuler::PlacedText& t : texts) {
        const double m = classRuler::kTextMargin;
        // toAlignedRect rounds outwards, so pixels the margin covers only in part are compared
        // too.
        const QRect plate = t.ink.adjusted(-m, -m, m, m).toAlignedRect();
        if (!img.rect().contains(plate))
            continue;   // cut at the end of the strip
        QImage want(size, QImage::Format_RGB32);
        want.fill(back);
        {
            QPainter p(&want);
            p.setRenderHint(QPainter::TextAntialiasing, true);
            p.setFont(font);
            p.drawText(t.origin, t.sText);
        }
        int bad = 0;
        // QRect's bottom and right are the last pixels inside it, hence <=.
        for (int y = plate.top(); y <= plate.bottom(); ++y)
            for (int x = plate.left(); x <= plate.right(); ++x)
                bad += img.pixel(x, y) != want.pixel(x, y);
        EXPECT_EQ(bad, 0) << "\"" << t.sText.toStdString() << "\" at " << plate.x() << "," << plate.y();
        ++checked;
    }
    // Without this count the test would pass if each plate had been skipped as cut off.
    EXPECT_GT(checked, 2);
}

INSTANTIATE_TEST_SUITE_P(ZoomSteps, RulerTexts,
                         ::testing::Values(RulerTextCase{1, 25}, RulerTextCase{1, 50}, RulerTextCase{1, 75},
                                           RulerTextCase{1, 100}, RulerTextCase{1, 150}, RulerTextCase{1, 200},
                                           RulerTextCase{1, 400}, RulerTextCase{6, 25}, RulerTextCase{6, 50},
                                           RulerTextCase{6, 100}, RulerTextCase{6, 200}));

TEST(Ruler, RefreshWaitsForTheSkipAndIndicatorsForTheMainWindow)
{
    classRuler r;
    int repaints = 0, placed = 0;
    r.classRuler_Init1({[&] { ++repaints; }, [&] { ++placed; }});
    r.classRuler_Init2(0, 0, 0.3f, 2, 2);
    r.SetVisibility(true);
    r.SetSkip(true);
    r.Refresh();
    EXPECT_EQ(repaints, 0);
    EXPECT_FALSE(r.IndicatorsVisible());
    r.SetSkip(false);
    r.Refresh();
    EXPECT_EQ(repaints, 1);
    EXPECT_TRUE(r.IndicatorsVisible());   // shown with the rulers
    r.SetVisibility(false);
    r.Refresh();
    EXPECT_FALSE(r.IndicatorsVisible());

    g_bMainLoaded = false;
    // Counted from here, because the refreshes above may already have placed the indicators.
    const int before = placed;
    r.SetIndicators(1.0f, 0.5f);
    EXPECT_EQ(placed, before);   // not before the main window is up
    EXPECT_EQ(r.XIndicator(), r.XIndicatorPos(0.0f));
    // The flag is global and outlasts this test, which leaves it true.
    g_bMainLoaded = true;
    r.SetIndicators(1.0f, 0.5f);
    EXPECT_EQ(placed, before + 1);
    EXPECT_EQ(r.XIndicator(), r.XIndicatorPos(1.0f));
    EXPECT_EQ(r.YIndicator(), r.YIndicatorPos(0.5f));
}
}

TEST(Ruler, ANewColourRepaintsTheRulersUnlessSkipping)
{
    classRuler r;
    int repaints = 0;
    r.classRuler_Init1({[&] { ++repaints; }, {}});
    r.SetColor(0xFF0000);
    EXPECT_EQ(repaints, 1);
    EXPECT_EQ(r.GetColor(), 0xFF0000u);
    r.SetSkip(true);
    r.SetColor(0x00FF00);
    EXPECT_EQ(repaints, 1);
    // Skipping holds back the repaint, but the new colour is stored all the same.
    EXPECT_EQ(r.GetColor(), 0x00FF00u);
}

TEST(Ruler, CreationIsTraced)
{
    const QString log = TestTrace::While([] { classRuler r; });
    EXPECT_TRUE(log.contains(QStringLiteral("classRuler::Initialize"))) << log.toStdString();
}
