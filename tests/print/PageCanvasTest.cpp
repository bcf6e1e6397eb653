// The page canvas of a fresh page and the picture services.
#include "PrintTestSupport.h"
#include "ScriptedPrintServices.h"

#include "model/classAtomCol.h"
#include "platform/DeviceContext.h"
#include "platform/ScreenMetrics.h"
#include "design/Pictures.h"
#include "print/PageBitmap.h"

#include <gtest/gtest.h>

namespace {

// The fakes live as long as one test, so each test starts with new drivers and a new catalogue.
// The screen metrics are global, and TearDown resets them because a test here changes the twips
// per pixel.
struct Canvas : ::testing::Test {
    FakeDrivers drivers;
    FakeCatalogue catalogue;
    ScriptedPrintServices print;
    void TearDown() override { ScreenMetrics::Reset(); }
    // A thermal printer object whose driver reports resolution and page.
    static void MakeThermal(classPrinterMDI& p, int32_t dpi, float w, float h, int16_t orientation)
    {
        // The type and class are set on a second object and reach p through EquateMeTo. The fake
        // driver is then looked up for p, so the resolution and page set on it are the ones p's
        // pages are made from.
        classPrinterMDI src;
        src.SetPType(kPRN_NWP);
        src.SetNWPClassID(2);
        p.EquateMeTo(src);
        FakeThermalDriver* d = FakeDrivers::Of(p, 2);
        d->resH = d->resV = dpi;
        d->pageW = w;
        d->pageH = h;
        d->orientation = orientation;
        d->customLanguage = false;   // prints as one image
    }
};

// The bitmap is the page in inches times the printer's dpi: 4 x 6 in at 203 dpi gives 812 x 1218
// pixels. The magnification is the printer's dpi as a percentage of the screen's: 203 / 120 gives
// 169.
TEST_F(Canvas, ThermalPageBitmapHasOnePixelPerPrinterDot)
{
    struct Row {
        int32_t dpi;
        int16_t screen;
        float w, h;
        int16_t orientation;
        int16_t magnification;
        int bitmapW, bitmapH;
    };
    const Row rows[] = {
        {203, 96, 4, 6, 1, 211, 812, 1218},   // 211.46 rounds to 211
        {300, 96, 4, 6, 1, 312, 1200, 1800},  // 312.5: halves to even
        {600, 96, 2, 1, 1, 625, 1200, 600},
        {203, 96, 4, 6, 2, 211, 1218, 812},   // landscape: the sides swap
        {203, 120, 4, 6, 1, 169, 812, 1218},
    };
    // The page bitmap is reached through PageBitmap::Current() and not through the printer, so
    // each row also shows that a fresh page replaces the size the row before left.
    for (const Row& r : rows) {
        classPrinterMDI p;
        MakeThermal(p, r.dpi, r.w, r.h, r.orientation);
        classAtomCol bucket;
        bool ignore = false;
        ASSERT_EQ(p.PrintJob_DrawLabel(bucket, r.screen, true, ignore, nullptr), 0);
        const PageCanvas& c = p.Canvas();
        EXPECT_TRUE(c.bIsBitmap);
        EXPECT_EQ(c.nMagnification, r.magnification) << r.dpi << "/" << r.screen;
        EXPECT_EQ(c.nResScreen, r.screen);
        EXPECT_EQ(c.nResPrinter, r.dpi);
        const QImage& img = PageBitmap::Current().Image();
        EXPECT_EQ(img.size(), QSize(r.bitmapW, r.bitmapH)) << r.dpi << " orientation " << r.orientation;
        ASSERT_NE(c.dc, nullptr);
        EXPECT_EQ(c.dc->GetScaleMode(), Gdi::vbInches);
        // The canvas is scaled in inches, so the point (1, 1) must land as many dots from the
        // corner as the printer has per inch, on both axes.
        EXPECT_EQ(c.dc->ScaleToDevicePoint(1, 1), QPoint(r.dpi, r.dpi));
    }
}

TEST_F(Canvas, FreshPageClearsTheBitmapToWhite)
{
    classPrinterMDI p;
    MakeThermal(p, 203, 2, 1, 1);
    classAtomCol bucket;
    bool ignore = false;
    ASSERT_EQ(p.PrintJob_DrawLabel(bucket, 96, true, ignore, nullptr), 0);
    // Black is painted straight into the shared image, so the next two calls can be told apart:
    // without the fresh-page flag the black stays, with it the page is white again.
    PageBitmap::Current().Image().fill(Qt::black);
    ASSERT_EQ(p.PrintJob_DrawLabel(bucket, 96, false, ignore, nullptr), 0);
    EXPECT_EQ(PageBitmap::Current().Image().pixel(5, 5), qRgb(0, 0, 0)) << "not a fresh page";
    ASSERT_EQ(p.PrintJob_DrawLabel(bucket, 96, true, ignore, nullptr), 0);
    EXPECT_EQ(PageBitmap::Current().Image().pixel(5, 5), qRgb(255, 255, 255));
}

TEST_F(Canvas, ThermalLabelGoesToTheDriverWhenItsLanguageCanPrintIt)
{
    classPrinterMDI p;
    MakeThermal(p, 203, 4, 6, 1);
    FakeThermalDriver* d = FakeDrivers::Of(p, 2);
    d->customLanguage = true;
    int drawn = 0;
    print.drawer = [&](AtomRow&, const PageCanvas&, bool&) { ++drawn; return int16_t(0); };
    classAtomCol bucket;
    bool ignore = false;
    // The job has to begin before its labels: the flag passed to DrawCustom is 1 for the first
    // label after this call and 0 for the next.
    p.PrintJob_Begin();
    EXPECT_EQ(p.PrintJob_DrawLabel(bucket, 96, false, ignore, nullptr), 0);
    EXPECT_EQ(p.PrintJob_DrawLabel(bucket, 96, false, ignore, nullptr), 0);
    EXPECT_EQ(d->calls, QStringList({"DrawCustom(1)", "DrawCustom(0)"})) << "the first label of the job is flagged";
    EXPECT_EQ(drawn, 0);
}

TEST_F(Canvas, TextAndPictureAnswersByKind)
{
    classPrinterMDI office;
    office.SetPType(kPRN_Win);
    EXPECT_FALSE(office.bTextRender_At00());
    classPrinterMDI thermal;
    MakeThermal(thermal, 203, 4, 6, 1);
    EXPECT_FALSE(thermal.bTextRender_At00());
    // An inch has 1440 twips, so 12 twips a pixel make 1440 / 12 = 120 dpi across and 15 make 96
    // dpi down.
    ScreenMetrics::SetTwipsPerPixel(12, 15);   // 120 x 96 dpi
    float x = 0, y = 0;
    thermal.DAP_GetXYRes(x, y);
    EXPECT_FLOAT_EQ(x, 120.0f);
    EXPECT_FLOAT_EQ(y, 96.0f);
}

TEST_F(Canvas, PicturesAreResizedAndHalftonedForThermalPrintersOnly)
{
    QImage grey(40, 20, QImage::Format_RGB32);
    grey.fill(qRgb(128, 128, 128));
    classPrinterMDI office;
    office.SetPType(kPRN_Win);
    QImage a = grey;
    EXPECT_EQ(office.DAP_SizeGrayize(a, 100, 50), 0);
    EXPECT_EQ(a, grey) << "an office printer scales the picture itself";

    classPrinterMDI thermal;
    MakeThermal(thermal, 203, 4, 6, 1);
    QImage b = grey;
    ASSERT_EQ(thermal.DAP_SizeGrayize(b, 100, 50), 0);
    EXPECT_EQ(b.size(), QSize(100, 50));
    int black = 0, white = 0, other = 0;
    for (int yy = 0; yy < b.height(); ++yy)
        for (int xx = 0; xx < b.width(); ++xx) {
            // The mask drops the alpha byte, so opaque black 0xFF000000 compares as 0 and opaque
            // white as 0xFFFFFF.
            const QRgb px = b.pixel(xx, yy) & 0xFFFFFF;
            (px == 0 ? black : px == 0xFFFFFF ? white : other)++;
        }
    EXPECT_EQ(other, 0);
    // The result has 100 x 50 = 5000 pixels. An even split would be about 2500 each, and the bound
    // of 1500 leaves room for the dither pattern.
    EXPECT_GT(black, 1500);   // mid grey dithers to about half black
    EXPECT_GT(white, 1500);
    // A null picture has nothing to resize and must come back as a status other than 0.
    QImage none;
    EXPECT_NE(thermal.DAP_SizeGrayize(none, 10, 10), 0);
}

TEST_F(Canvas, RenderPutsThePictureIntoItsRectangle)
{
    classPrinterMDI p;
    MakeThermal(p, 100, 1, 1, 1);
    classAtomCol bucket;
    bool ignore = false;
    ASSERT_EQ(p.PrintJob_DrawLabel(bucket, 96, true, ignore, nullptr), 0);
    QImage pic(2, 2, QImage::Format_RGB32);
    pic.fill(Qt::black);
    // The 2 x 2 picture is stretched over 30 x 40 dots from (10, 20), so it covers x 10 to 39 and
    // y 20 to 59. The pixels (40, 60) and (9, 20) lie just outside and must stay white.
    ASSERT_EQ(p.DAP_Render(p.Canvas(), pic, 7, 10, 20, 30, 40), 0);
    const QImage& img = PageBitmap::Current().Image();
    EXPECT_EQ(img.pixel(10, 20) & 0xFFFFFF, 0u);
    EXPECT_EQ(img.pixel(39, 59) & 0xFFFFFF, 0u);
    EXPECT_EQ(img.pixel(40, 60) & 0xFFFFFF, 0xFFFFFFu);
    EXPECT_EQ(img.pixel(9, 20) & 0xFFFFFF, 0xFFFFFFu);
}

// On an office printer that always takes pictures as bitmaps, the copy routine's own status
// comes back: what failed stays known to the report.
TEST_F(Canvas, AnOfficeBitmapPictureReturnsTheCopyRoutinesStatus)
{
    classPrinterMDI office;
    office.SetPType(kPRN_Win);
    QImage page(100, 100, QImage::Format_RGB32);
    page.fill(Qt::white);
    // The context draws into page through a pointer, so page is declared first and outlives it.
    // The canvas has only this context set, with no print job behind it.
    DeviceContext dc(&page, 96, 96);
    PageCanvas canvas;
    canvas.dc = &dc;
    QImage pic(2, 2, QImage::Format_RGB32);
    pic.fill(Qt::black);
    EXPECT_EQ(office.DAP_Render(canvas, pic, 7, 10, 20, 30, 40, true), 0);
    EXPECT_EQ(page.pixel(10, 20) & 0xFFFFFF, 0u);
    EXPECT_EQ(office.DAP_Render(canvas, QImage(), 7, 10, 20, 30, 40, true), Pictures::kErrMemoryBitmap);
}

TEST_F(Canvas, ADrawingFailureStopsTheLabel)
{
    classAtomCol bucket;
    for (int i = 1; i <= 3; ++i)
        bucket.AddAtom(std::make_shared<TestAtom>(i));
    QList<int> seen;
    // The drawer's return value is the status of one object. The 77 for the second object must end
    // the loop before the third and come back unchanged from PrintJob_DrawLabel.
    print.drawer = [&](AtomRow& a, const PageCanvas& c, bool&) {
        EXPECT_NE(c.dc, nullptr);
        seen << a.AtomID();
        return int16_t(a.AtomID() == 2 ? 77 : 0);
    };
    classPrinterMDI p;
    MakeThermal(p, 203, 1, 1, 1);
    bool ignore = false;
    EXPECT_EQ(p.PrintJob_DrawLabel(bucket, 96, true, ignore, nullptr), 77);
    EXPECT_EQ(seen, QList<int>({1, 2}));
    // The label counts as begun even though it failed, so the job no longer waits for its first
    // one.
    EXPECT_FALSE(p.FirstLabelPending());
}

}

namespace {
TEST_F(Canvas, LabelOriginMovesWhereObjectsDraw)
{
    classPrinterMDI p;
    MakeThermal(p, 100, 4, 6, 1);
    classAtomCol bucket;
    bool ignore = false;
    p.SetLabelOrigin(1.0f, 0.5f);   // before the page: applied when it begins
    ASSERT_EQ(p.PrintJob_DrawLabel(bucket, 96, true, ignore, nullptr), 0);
    EXPECT_EQ(p.Canvas().dc->ScaleToDevicePoint(0, 0), QPoint(100, 50));
    // With a page already open the new origin takes effect at once, and it replaces the old one
    // instead of adding to it: 2.5 + 0.25 = 2.75 in gives 275 dots, 3.0 in gives 300.
    p.SetLabelOrigin(2.5f, 3.0f);
    EXPECT_EQ(p.Canvas().dc->ScaleToDevicePoint(0.25, 0), QPoint(275, 300));
}
}
