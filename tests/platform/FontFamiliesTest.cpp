// Font families: installed ones, and the metric-compatible stand-ins for Windows families.

#include "platform/FontFamilies.h"

#include <gtest/gtest.h>

namespace {
TEST(FontFamilies, InstalledOrStoodInFor)
{
    const QStringList installed{QStringLiteral("DejaVu Sans"), QStringLiteral("Liberation Sans"),
                                QStringLiteral("Liberation Mono")};
    const struct {
        const char* family;
        bool available;
    } cases[] = {
        {"DejaVu Sans", true},      {"  dejavu sans ", true}, {"Arial", true},       {"ARIAL", true},
        {"Helvetica", true},        {"Courier New", true},    {"Times New Roman", false},
        {"Arial Narrow", false},    {"Wingdings", false},     {"", false},           {"Arial Black", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FontFamilies::IsAvailable(QString::fromLatin1(c.family), installed), c.available) << c.family;
    EXPECT_EQ(FontFamilies::StandIn(QStringLiteral(" times new roman")), QStringLiteral("Liberation Serif"));
    EXPECT_EQ(FontFamilies::StandIn(QStringLiteral("Verdana")), QString());
    EXPECT_FALSE(FontFamilies::IsAvailable(QStringLiteral("Arial"), {}));
}
}

#include "platform/DeviceContext.h"
#include "tests/common/ToolCheck.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QImage>

namespace {
// Size, background, position and font size are fixed, so two results differ only through the face
// or the text and can be compared pixel by pixel.
QImage drawn(const QString& face, const QString& text)
{
    QImage im(400, 80, QImage::Format_RGB32);
    im.fill(Qt::white);
    DeviceContext dc(&im);
    dc.SelectFont(face, 24.0);
    dc.TextOut(10, 10, text);
    return im;
}

TEST(FontFamilies, TheBarcodeCaptionFontDrawsWithTheInstalledOcrB)
{
    if (!QFontDatabase::families().contains(QStringLiteral("OCR B")))
        SKIP_OR_FAIL_IN_CI("the OCR-B font (fonts-ocr-b) is not installed");
    EXPECT_TRUE(FontFamilies::IsAvailable(QStringLiteral("PELLUCOR OCR B")));
    QImage im(10, 10, QImage::Format_RGB32);
    DeviceContext dc(&im);
    dc.SelectFont(QStringLiteral("PELLUCOR OCR B"), 12.0);
    // QFontInfo describes the font really used, whereas QFont would only repeat the name asked
    // for.
    EXPECT_EQ(QFontInfo(dc.CurrentQFont()).family(), QStringLiteral("OCR B"));
    EXPECT_EQ(QFontInfo(dc.CurrentQFont()).styleName(), QStringLiteral("Regular"));
    const QString digits = QStringLiteral("5012345678900");
    EXPECT_EQ(drawn(QStringLiteral("PELLUCOR OCR B"), digits), drawn(QStringLiteral("OCR B"), digits));
    // Guards the line above: if both names fell back to one common font, those pictures would be
    // equal too.
    EXPECT_NE(drawn(QStringLiteral("PELLUCOR OCR B"), digits), drawn(QStringLiteral("DejaVu Sans"), digits));
}
}
