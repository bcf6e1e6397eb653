// A label printed into a PDF page (the printer target) and read back through
// poppler: the same places as on an image target, and a barcode that reads.

#include "tests/common/ToolCheck.h"
#include "AtomDrawFixture.h"

#include <QPdfWriter>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

namespace {

QRect DarkBox(const QImage& img, const QRect& within)
{
    return InkBox(img, [](QRgb p) { return qGray(p) < 128; }, within);
}

TEST_F(AtomDrawTest, PrinterPdfPageMatchesTheImageTarget)
{
    if (QStandardPaths::findExecutable(QStringLiteral("pdftoppm")).isEmpty())
        SKIP_OR_FAIL_IN_CI("pdftoppm is not installed");
    constexpr int kDpi = 300;
    AtomDrawContext::Providers p;
    p.printerResH = [] { return kDpi; };
    p.printerResV = [] { return kDpi; };
    AtomDrawContext::Set(p);
    SetMargins(0.25f, 0.125f);   // the label's place on the page

    classAtom* box = Shape(AtomKind::Rectangle, 0.25f, 0.25f, 1.25f, 0.75f);
    Set(*box, "m_nDrawWidth", QStringLiteral("2"));
    classAtom* text = Shape(AtomKind::Text, 1.75f, 0.25f, 1.0f, 0.5f);
    Set(*text, "m_sSValue", QStringLiteral("PDF text"));
    Set(*text, "m_sFontName", QStringLiteral("Arial"));
    Set(*text, "m_nFontSize", QStringLiteral("14"));
    classAtom* bc = Shape(AtomKind::Devezor, 0.25f, 1.25f, 2.0f, 0.5f);
    Set(*bc, "m_nBcSym", QStringLiteral("6"));
    Set(*bc, "m_sSValue", QStringLiteral("PDF-128"));
    Set(*bc, "m_fBcBarWidth", QStringLiteral("0.01"));
    Set(*bc, "m_fBcBarHeight", QStringLiteral("0.4"));
    Set(*bc, "m_nBcCapAlign", QStringLiteral("0"));

    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("label.pdf"));
    {
        QPdfWriter writer(pdf);
        writer.setResolution(kDpi);
        writer.setPageSize(QPageSize(QSizeF(4, 2.25), QPageSize::Inch));
        writer.setPageMargins(QMarginsF(0, 0, 0, 0));
        DeviceContext dc(&writer);
        dc.SetScaleMode(Gdi::vbInches);
        bool bIgnoreAll = false;
        for (classAtom* a : {box, text, bc})
            ASSERT_EQ(a->DrawMe(dc, AtomTarget::Printer, 96, kDpi, 100, bIgnoreAll), 0);
        dc.End();
    }
    // The same label on an image at the same resolution.
    DrawSurface img(kDpi, 4, 2.25);
    for (classAtom* a : {box, text, bc})
        ASSERT_EQ(Draw(*a, img, AtomTarget::Printer), 0);
    EXPECT_TRUE(m_requests.empty());

    QProcess pdftoppm;
    pdftoppm.start(QStringLiteral("pdftoppm"), {QStringLiteral("-r"), QString::number(kDpi), QStringLiteral("-png"),
                                                QStringLiteral("-singlefile"), pdf, dir.filePath(QStringLiteral("page"))});
    ASSERT_TRUE(pdftoppm.waitForFinished(30000));
    ASSERT_EQ(pdftoppm.exitCode(), 0);
    const QImage page(dir.filePath(QStringLiteral("page.png")));
    ASSERT_EQ(page.size(), img.image.size());

    // Each object's ink sits where the image target puts it (a pixel or two of rasterising apart).
    for (const classAtom* a : {box, text, bc}) {
        const QRect cell(QPoint(Px(0.25 + a->MyWest(), kDpi) - 30, Px(0.125 + a->MyNorth(), kDpi) - 30),
                         QPoint(Px(0.25 + a->MyEast(), kDpi) + 30, Px(0.125 + a->MySouth(), kDpi) + 30));
        const QRect onPage = DarkBox(page, cell), onImage = DarkBox(img.image, cell);
        ASSERT_FALSE(onPage.isNull()) << a->GetType();
        const int slack = a->GetType() == AtomKind::Text ? 6 : 2;
        EXPECT_NEAR(onPage.left(), onImage.left(), slack) << a->GetType();
        EXPECT_NEAR(onPage.top(), onImage.top(), slack) << a->GetType();
        EXPECT_NEAR(onPage.right(), onImage.right(), slack) << a->GetType();
        EXPECT_NEAR(onPage.bottom(), onImage.bottom(), slack) << a->GetType();
    }

    if (QStandardPaths::findExecutable(QStringLiteral("ZXingReader")).isEmpty())
        return;
    const QString crop = dir.filePath(QStringLiteral("bc.png"));
    ASSERT_TRUE(page.copy(QRect(0, Px(1.25, kDpi), page.width(), Px(0.9, kDpi))).save(crop));
    QProcess zx;
    zx.start(QStringLiteral("ZXingReader"), {QStringLiteral("-1"), crop});
    ASSERT_TRUE(zx.waitForFinished(30000));
    EXPECT_TRUE(QString::fromUtf8(zx.readAllStandardOutput()).contains(QStringLiteral("\"PDF-128\"")));
}

}
