// Text rendered for the thermal drivers: black and white only, unrotated, at
// the printer's resolution, ten per cent wider than the text and centred.

#include "AtomDrawFixture.h"

#include "printers/classXPLHelper.h"

namespace {

class XPLHelper : public AtomDrawTest {
protected:
    classAtom* Text(const QString& value, const char* rotation = "0")
    {
        classAtom* a = Shape(AtomKind::Text, 0.5f, 0.5f, 1.0f, 0.5f);
        Set(*a, "m_sSValue", value);
        Set(*a, "m_sFontName", QStringLiteral("DejaVu Sans"));
        Set(*a, "m_nFontSize", QStringLiteral("14"));
        Set(*a, "m_lForeColor", QStringLiteral("255"));   // red on screen, black on the printer
        Set(*a, "m_nRotation", QString::fromLatin1(rotation));
        return a;
    }
};

TEST_F(XPLHelper, TextIsDrawnBlackAtThePrinterResolutionWithEqualSideMargins)
{
    float w203 = 0, h203 = 0;
    for (int dpi : {203, 300, 600}) {
        classAtom* a = Text(QStringLiteral("LOT 4711"));
        classXPLHelper helper;
        QImage box;
        float w = 0, h = 0;
        ASSERT_EQ(helper.TextToTmpTarget_Go(*a, dpi, box, 2, w, h), 0) << dpi;
        helper.TextToTmpTarget_Clean(box);
        EXPECT_NEAR(box.width(), 1.1 * w * dpi, 1.0) << dpi;
        EXPECT_NEAR(box.height(), h * dpi, 1.0) << dpi;
        EXPECT_NEAR(box.dotsPerMeterX() * 0.0254, dpi, 0.5);
        bool onlyBlackAndWhite = true;
        for (int y = 0; y < box.height(); ++y)
            for (int x = 0; x < box.width(); ++x) {
                const QRgb c = box.pixel(x, y) & 0xFFFFFF;
                onlyBlackAndWhite = onlyBlackAndWhite && (c == 0 || c == 0xFFFFFF);
            }
        EXPECT_TRUE(onlyBlackAndWhite) << dpi;
        const QRect ink = InkBox(box);
        ASSERT_FALSE(ink.isNull()) << dpi;
        // The text starts half of the extra tenth in, and ends as far from the
        // right edge (give or take the glyphs' side bearings).
        const double margin = 0.05 * w * dpi;
        const double bearings = 2 + 0.025 * dpi;
        EXPECT_NEAR(ink.left(), margin, bearings) << dpi;
        EXPECT_NEAR(box.width() - 1 - ink.right(), margin, bearings) << dpi;
        if (dpi == 203) {
            w203 = w;
            h203 = h;
        } else {
            // Inches at full scale, whatever the resolution (fonts scale by whole dots).
            EXPECT_NEAR(w, w203, 0.05) << dpi;
            EXPECT_NEAR(h, h203, 0.03) << dpi;
        }
        m_doc.m_atoms.clear();
    }
}

TEST_F(XPLHelper, ATurnedObjectIsRenderedUnturned)
{
    classAtom* flat = Text(QStringLiteral("Sideways text"));
    classAtom* turned = Text(QStringLiteral("Sideways text"), "1");
    classXPLHelper helper;
    QImage a, b;
    float w1 = 0, h1 = 0, w2 = 0, h2 = 0;
    ASSERT_EQ(helper.TextToTmpTarget_Go(*flat, 203, a, 2, w1, h1), 0);
    ASSERT_EQ(helper.TextToTmpTarget_Go(*turned, 203, b, 2, w2, h2), 0);
    EXPECT_GT(b.width(), b.height());
    EXPECT_EQ(a.size(), b.size());
    EXPECT_EQ(a, b);
}

}
