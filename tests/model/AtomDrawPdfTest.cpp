// A label printed into a PDF page (the printer target) and read back through
// poppler: the same places as on an image target, and barcodes that read; a
// barcode reaches the page as rectangles and text, never as a lossy picture.

#include "tests/common/ToolCheck.h"
#include "AtomDrawFixture.h"

#include <QPdfWriter>
#include <cmath>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>

namespace {

// The tests draw the same objects onto a PDF page and onto an image, render the page at the same
// 300 dpi and compare the two, so a position in inches gives the same pixel in either picture.
// DarkBox serves the first test, which compares the edges of the ink: whatever is darker than
// mid-grey counts, so pale pixels at smoothed edges do not widen the box. The second test compares
// pixel by pixel. Both finish by having barcodes on the page decoded.
QRect DarkBox(const QImage& img, const QRect& within)
{
    return InkBox(img, [](QRgb p) { return qGray(p) < 128; }, within);
}

TEST_F(AtomDrawTest, PrinterPdfPageMatchesTheImageTarget)
{
    if (QStandardPaths::findExecutable(QStringLiteral("pdftoppm")).isEmpty())
        SKIP_OR_FAIL_IN_CI("pdftoppm is not installed");
    constexpr int kDpi = 300;
    // Provider, writer and image all take their resolution from kDpi, so both passes work on the
    // same pixel grid.
    AtomDrawContext::Providers p;
    p.printerResH = [] { return kDpi; };
    p.printerResV = [] { return kDpi; };
    AtomDrawContext::Set(p);
    SetMargins(0.25f, 0.125f);   // the label's place on the page

    // The three objects lie far enough apart that the cells examined below, 30 pixels larger on
    // each side, do not overlap.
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
        // The inner block ends the writer's life, and so completes the file, before pdftoppm opens
        // it.
        QPdfWriter writer(pdf);
        writer.setResolution(kDpi);
        // 4 x 2.25 inches are 288 x 162 points and 1200 x 675 pixels, so page and image come out
        // at the same size. Zero margins put the origin at the corner of the page.
        writer.setPageSize(QPageSize(QSizeF(4, 2.25), QPageSize::Inch));
        writer.setPageMargins(QMarginsF(0, 0, 0, 0));
        DeviceContext dc(&writer);
        dc.SetScaleMode(Gdi::vbInches);
        bool bIgnoreAll = false;
        for (classAtom* a : {box, text, bc})
            ASSERT_EQ(a->DrawMe(dc, AtomTarget::Printer, 96, kDpi, 100, bIgnoreAll), 0);
        // Painting has to end while the writer still exists.
        dc.End();
    }
    // The same label on an image at the same resolution.
    DrawSurface img(kDpi, 4, 2.25);
    for (classAtom* a : {box, text, bc})
        ASSERT_EQ(Draw(*a, img, AtomTarget::Printer), 0);
    // Draw and DrawMe answer 0 for ignored errors too; this line covers both passes.
    EXPECT_TRUE(m_requests.empty());

    QProcess pdftoppm;
    pdftoppm.start(QStringLiteral("pdftoppm"), {QStringLiteral("-r"), QString::number(kDpi), QStringLiteral("-png"),
                                                QStringLiteral("-singlefile"), pdf, dir.filePath(QStringLiteral("page"))});
    ASSERT_TRUE(pdftoppm.waitForFinished(30000));
    ASSERT_EQ(pdftoppm.exitCode(), 0);
    const QImage page(dir.filePath(QStringLiteral("page.png")));
    // A page that could not be rendered loads as an empty image and stops the test here.
    ASSERT_EQ(page.size(), img.image.size());

    // Each object's ink sits where the image target puts it (a pixel or two of rasterising apart).
    for (const classAtom* a : {box, text, bc}) {
        // The label's place on the page is added to the object's own, as the drawing does: the
        // rectangle starts at (0.25 + 0.25) * 300 = pixel 150 from the left.
        const QRect cell(QPoint(Px(0.25 + a->MyWest(), kDpi) - 30, Px(0.125 + a->MyNorth(), kDpi) - 30),
                         QPoint(Px(0.25 + a->MyEast(), kDpi) + 30, Px(0.125 + a->MySouth(), kDpi) + 30));
        const QRect onPage = DarkBox(page, cell), onImage = DarkBox(img.image, cell);
        ASSERT_FALSE(onPage.isNull()) << a->GetType();
        // Glyph edges vary more between two rasterisers than straight bars and lines do, hence the
        // wider tolerance for text.
        const int slack = a->GetType() == AtomKind::Text ? 6 : 2;
        EXPECT_NEAR(onPage.left(), onImage.left(), slack) << a->GetType();
        EXPECT_NEAR(onPage.top(), onImage.top(), slack) << a->GetType();
        EXPECT_NEAR(onPage.right(), onImage.right(), slack) << a->GetType();
        EXPECT_NEAR(onPage.bottom(), onImage.bottom(), slack) << a->GetType();
    }

    // The reader is asked for this late so that the comparison above runs without it.
    REQUIRE_TOOL("ZXingReader");
    const QString crop = dir.filePath(QStringLiteral("bc.png"));
    // The strip starts at 1.25 inches and is 270 pixels high; the barcode's top is at 1.375 inches
    // with the margin. The full page width keeps the white on both sides.
    ASSERT_TRUE(page.copy(QRect(0, Px(1.25, kDpi), page.width(), Px(0.9, kDpi))).save(crop));
    QProcess zx;
    zx.start(QStringLiteral("ZXingReader"), {QStringLiteral("-1"), crop});
    ASSERT_TRUE(zx.waitForFinished(30000));
    EXPECT_TRUE(QString::fromUtf8(zx.readAllStandardOutput()).contains(QStringLiteral("\"PDF-128\"")));
}

// waitForFinished is also false when the program cannot be started. The failure text comes back in
// place of the output and then fails the caller's checks: it is a single line where pdfimages
// prints a heading of two, and it does not fit the pattern for the reader's lines. An exit code
// other than 0 is not reported.
QString RunTool(const QString& program, const QStringList& args)
{
    QProcess p;
    p.start(program, args);
    if (!p.waitForFinished(120000) || p.exitStatus() != QProcess::NormalExit)
        return QStringLiteral("<%1 failed>").arg(program);
    return QString::fromUtf8(p.readAllStandardOutput());
}

bool HaveTools(std::initializer_list<const char*> names)
{
    for (const char* n : names)
        if (QStandardPaths::findExecutable(QString::fromLatin1(n)).isEmpty())
            return false;
    return true;
}

// The page is checked in three ways: by the kind of pictures stored in the PDF, by its pixels
// against the image target, and by the texts that readers find on it.
TEST_F(AtomDrawTest, EverySymbologyOnAPdfPageIsLosslessMatchesTheImageTargetAndReads)
{
    if (!HaveTools({"pdftoppm", "pdfimages", "ZXingReader", "dmtxread"}))
        SKIP_OR_FAIL_IN_CI("poppler-utils, zxing-cpp-tools or dmtx-utils are not installed");
    constexpr int kDpi = 300;
    AtomDrawContext::Providers p;
    p.printerResH = [] { return kDpi; };
    p.printerResV = [] { return kDpi; };
    AtomDrawContext::Set(p);

    struct Placed {
        classAtom* atom;
        int16_t sym;
        QString read;   // empty: no reader here takes it
    };
    std::vector<Placed> placed;
    const std::vector<LinearSample>& linear = LinearSamples();
    const int perColumn = int(linear.size() + 1) / 2;
    for (size_t i = 0; i < linear.size(); ++i) {
        // The integer division has to happen before the conversion to float, or the column would
        // become a fraction.
        classAtom* a = Barcode(linear[i].sym, QString::fromLatin1(linear[i].value),
                               0.25f + 3.75f * float(int(i) / perColumn), 0.25f + 0.9f * float(int(i) % perColumn));
        Set(*a, "m_fBcBarWidth", QStringLiteral("0.01"));
        Set(*a, "m_fBcBarHeight", QStringLiteral("0.35"));
        Set(*a, "m_bBcSpecifyHeight", QStringLiteral("True"));
        Set(*a, "m_fBcUpcEanBarHeight", QStringLiteral("0.35"));
        // A caption under every other symbol: text on the page as well.
        Set(*a, "m_nBcCapAlign", QString::number(i % 2 == 0 ? 0 : 2));
        // A sample without a text to read holds a null pointer. It becomes an empty string, which
        // ends the work on that symbol after the pixel comparison.
        placed.push_back({a, linear[i].sym, QString::fromLatin1(linear[i].read ? linear[i].read : "")});
    }
    // The two-dimensional symbologies in a row below.
    const float y2 = 0.25f + 0.9f * float(perColumn) + 0.25f;
    classAtom* pdf417 = Barcode(12, QStringLiteral("PDF417 on a page"), 0.25f, y2);
    Set(*pdf417, "m_fBcBarWidth", QStringLiteral("0.01"));
    Set(*pdf417, "m_fBcBarHeight", QStringLiteral("0.03"));
    placed.push_back({pdf417, 12, QStringLiteral("PDF417 on a page")});
    classAtom* maxi = Barcode(13, QStringLiteral("MaxiCode on a page"), 2.5f, y2);
    Set(*maxi, "m_sName", QStringLiteral("Maxi1"));
    Set(*maxi, "m_nBcMaxiMode", QStringLiteral("4"));
    // The carrier fields find their barcode by the name, which must be the same in both places.
    for (const auto& [n, value] : {std::pair{1, "3"}, std::pair{2, "840"}, std::pair{3, "12345"}}) {
        auto proton = std::make_unique<classAtom>();
        proton->Init_ProtonID(int16_t(n), QStringLiteral("Maxi1"));
        Set(*proton, "m_sSValue", QString::fromLatin1(value));
        m_doc.Adopt(std::move(proton));
    }
    placed.push_back({maxi, 13, QStringLiteral("MaxiCode on a page")});
    classAtom* dm = Barcode(14, QStringLiteral("Data Matrix on a page"), 4.25f, y2);
    Set(*dm, "m_fBcBarWidth", QStringLiteral("0.02"));
    placed.push_back({dm, 14, QStringLiteral("Data Matrix on a page")});
    classAtom* micro = Barcode(19, QStringLiteral("Micro"), 5.75f, y2);
    Set(*micro, "m_fBcBarWidth", QStringLiteral("0.01"));
    Set(*micro, "m_fBcBarHeight", QStringLiteral("0.03"));
    placed.push_back({micro, 19, QString()});
    // Whole inches: a whole number of points, so the page renders to the image's size.
    const double pageW = 8.0, pageH = std::ceil(y2 + 1.75);

    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("symbols.pdf"));
    {
        QPdfWriter writer(pdf);
        writer.setResolution(kDpi);
        writer.setPageSize(QPageSize(QSizeF(pageW, pageH), QPageSize::Inch));
        writer.setPageMargins(QMarginsF(0, 0, 0, 0));
        DeviceContext dc(&writer);
        dc.SetScaleMode(Gdi::vbInches);
        bool bIgnoreAll = false;
        for (const Placed& pl : placed)
            ASSERT_EQ(pl.atom->DrawMe(dc, AtomTarget::Printer, 96, kDpi, 100, bIgnoreAll), 0) << pl.sym;
        dc.End();
    }
    DrawSurface img(kDpi, pageW, pageH);
    for (const Placed& pl : placed)
        ASSERT_EQ(Draw(*pl.atom, img, AtomTarget::Printer), 0) << pl.sym;
    for (const DrawErrorRequest& r : m_requests)
        ADD_FAILURE() << r.sMsg.toStdString();

    // No picture but one-bit ones (MaxiCode's hexagons are copied from a bitmap), none lossy.
    const QStringList images = RunTool(QStringLiteral("pdfimages"), {QStringLiteral("-list"), pdf}).split(u'\n');
    // The list opens with two heading lines, so fewer mean that the tool failed. A PDF without any
    // picture passes.
    ASSERT_GE(images.size(), 2) << images.join(u'\n').toStdString();
    for (const QString& line : images.mid(2)) {
        const QStringList f = line.simplified().split(u' ');
        // The empty piece after the last line break has no fields to index.
        if (f.size() < 10)
            continue;
        // page num type width height color comp bpc enc ...
        EXPECT_EQ(f[7], QStringLiteral("1")) << line.toStdString();
        EXPECT_NE(f[8], QStringLiteral("jpeg")) << line.toStdString();
        EXPECT_NE(f[8], QStringLiteral("jpx")) << line.toStdString();
    }

    // Smoothing is switched off so that edges are plainly dark or light for the pixel comparison.
    // The result of the call is not looked at, because a failed run shows as a page of the wrong
    // size.
    RunTool(QStringLiteral("pdftoppm"), {QStringLiteral("-r"), QString::number(kDpi), QStringLiteral("-aa"), QStringLiteral("no"),
                                     QStringLiteral("-aaVector"), QStringLiteral("no"), QStringLiteral("-png"),
                                     QStringLiteral("-singlefile"), pdf, dir.filePath(QStringLiteral("page"))});
    const QImage page(dir.filePath(QStringLiteral("page.png")));
    ASSERT_EQ(page.size(), img.image.size());

    auto dark = [](QRgb c) { return qGray(c) < 128; };
    QStringList files;
    std::map<QString, const Placed*> byFile;
    QString dmFile;
    for (const Placed& pl : placed) {
        const classAtom* a = pl.atom;
        const QRect box = QRect(QPoint(Px(a->MyWest(), kDpi), Px(a->MyNorth(), kDpi)),
                                QPoint(Px(a->MyEast(), kDpi), Px(a->MySouth(), kDpi)))
                              .adjusted(-20, -20, 20, 20);
        // The page's ink is the image target's, outlines aside: a pixel differs
        // when the other drawing has no pixel of its kind within one pixel
        // (two rasterisers place glyph and picture edges a pixel apart).
        auto near = [&](const QImage& im, int x, int y, bool want) {
            // Looks at the pixel and its eight neighbours without a bounds check, so the box needs
            // at least one more pixel of image around it.
            for (int dy = -1; dy <= 1; ++dy)
                for (int dx = -1; dx <= 1; ++dx)
                    if (dark(im.pixel(x + dx, y + dy)) == want)
                        return true;
            return false;
        };
        int ink = 0, differ = 0;
        for (int y = box.top(); y <= box.bottom(); ++y)
            for (int x = box.left(); x <= box.right(); ++x) {
                const bool onImage = dark(img.image.pixel(x, y)), onPage = dark(page.pixel(x, y));
                ink += onImage ? 1 : 0;
                // The first search finds what the page has lost, a dot or a gap, the second what
                // it has in excess. A three-pixel bar moved by one pixel counts nothing; moved by
                // two, its outer columns count.
                if (onImage != onPage && (!near(page, x, y, onImage) || !near(img.image, x, y, onPage)))
                    ++differ;
            }
        // Two blank pictures would agree perfectly, so there must be ink to compare.
        ASSERT_GT(ink, 0) << pl.sym;
        // Half a percent of the ink, rounded down: 30000 pixels allow 150 differences, fewer than
        // 200 allow none.
        EXPECT_LE(differ, ink / 200) << "symbology " << pl.sym << ": " << differ << " of " << ink << " ink pixels differ";
        if (pl.read.isEmpty())
            continue;
        const QString file = dir.filePath(QStringLiteral("sym%1.png").arg(pl.sym));
        // With the 20 pixels already around the box, 45 pixels of white go along as a quiet zone.
        ASSERT_TRUE(page.copy(box.adjusted(-25, -25, 25, 25)).save(file));
        // Data Matrix goes to dmtxread in a run of its own, so its file is kept out of the other
        // reader's list.
        if (pl.sym == 14)
            dmFile = file;
        else
            files << file;
        // Points into placed, which therefore must not grow any more from here on.
        byFile[file] = &pl;
    }

    std::map<QString, QStringList> read;
    static const QRegularExpression line(QStringLiteral("^(\\S+) (\\S+) \"(.*)\"$"));
    for (const QString& l : RunTool(QStringLiteral("ZXingReader"), QStringList{QStringLiteral("-1")} + files)
                                .split(u'\n', Qt::SkipEmptyParts)) {
        const auto m = line.match(l);
        if (m.hasMatch())
            read[m.captured(1)] << m.captured(3);
    }
    // The whole output is one text here. Stored under the file's name, it lets the loop below
    // treat both readers alike.
    read[dmFile] << RunTool(QStringLiteral("dmtxread"), {dmFile}).trimmed();
    for (const auto& [file, pl] : byFile)
        EXPECT_TRUE(read[file].contains(pl->read))
            << "symbology " << pl->sym << ": read " << read[file].join(QLatin1String(" | ")).toStdString()
            << ", expected " << pl->read.toStdString();
}

}
