// Text objects drawn on their targets: the drawn block becomes the object's
// size, turned objects measure their box along the text, the printer's
// text-at-origin mode, the magnification check.

#include "AtomDrawFixture.h"

namespace {

class AtomDrawText : public AtomDrawTest {
protected:
    classAtom* Text(const QString& value, float x = 0.5f, float y = 0.5f)
    {
        classAtom* a = Shape(AtomKind::Text, x, y, 1.0f, 0.5f);
        Set(*a, "m_sSValue", value);
        Set(*a, "m_sFontName", QStringLiteral("Arial"));
        Set(*a, "m_nFontSize", QStringLiteral("12"));
        return a;
    }
};

TEST_F(AtomDrawText, TakesTheSizeOfWhatItDraws)
{
    float w96 = 0, h96 = 0;
    for (int dpi : {96, 300}) {
        classAtom* a = Text(QStringLiteral("Hello label"));
        a->SetDirty(false);
        DrawSurface s(dpi, 3, 2);
        ASSERT_EQ(Draw(*a, s, AtomTarget::Preview), 0);
        const QRect ink = InkBox(s.image);
        ASSERT_FALSE(ink.isNull());
        // The object's box holds the ink.
        const QRect box(QPoint(Px(0.5, dpi), Px(0.5, dpi)),
                        QPoint(Px(0.5 + a->GetWidth(), dpi), Px(0.5 + a->GetHeight(), dpi)));
        EXPECT_TRUE(box.adjusted(-1, -1, 1, 1).contains(ink)) << dpi;
        EXPECT_GT(ink.width(), box.width() * 3 / 4) << dpi;
        EXPECT_FALSE(a->IsDirty()) << "drawing does not change the document";
        if (dpi == 96) {
            w96 = a->GetWidth();
            h96 = a->GetHeight();
        } else {
            // The same size in inches at both resolutions (fonts scale by whole pixels).
            EXPECT_NEAR(a->GetWidth(), w96, 0.06);
            EXPECT_NEAR(a->GetHeight(), h96, 0.03);
        }
        m_doc.m_atoms.clear();
    }
}

TEST_F(AtomDrawText, LeadingLineBreaksAreDropped)
{
    classAtom* plain = Text(QStringLiteral("abc"));
    classAtom* broken = Text(QStringLiteral("\r\n\nabc"));
    DrawSurface s1(96, 2, 2), s2(96, 2, 2);
    ASSERT_EQ(Draw(*plain, s1, AtomTarget::Screen), 0);
    ASSERT_EQ(Draw(*broken, s2, AtomTarget::Screen), 0);
    EXPECT_FLOAT_EQ(broken->GetHeight(), plain->GetHeight());
    EXPECT_EQ(s1.image, s2.image);
}

TEST_F(AtomDrawText, ACarriageReturnAloneDrawsNothing)
{
    classAtom* a = Text(QStringLiteral("\r"));
    DrawSurface s(96, 2, 2);
    ASSERT_EQ(Draw(*a, s, AtomTarget::Screen), 0);
    EXPECT_TRUE(InkBox(s.image).isNull());
    EXPECT_FLOAT_EQ(a->GetWidth(), 1.0f);
    EXPECT_FLOAT_EQ(a->GetHeight(), 0.5f);
    EXPECT_TRUE(m_requests.empty());
}

// Turned by a quarter after an upright draw: the box is still measured from
// the stored width, the text runs upwards and the stored size turns with it.
TEST_F(AtomDrawText, TurnedTextMeasuresAlongTheText)
{
    classAtom* a = Text(QStringLiteral("one two three four"));
    Set(*a, "m_nTxtAutoSize", QStringLiteral("0"));
    Set(*a, "m_fWidth", QStringLiteral("1.2"));
    DrawSurface s0(96, 3, 3);
    ASSERT_EQ(Draw(*a, s0, AtomTarget::Screen), 0);
    const float w0 = a->GetWidth(), h0 = a->GetHeight();
    EXPECT_NEAR(w0, 1.2f, 0.011f);   // wrapped to its box: as wide as the box
    Set(*a, "m_nRotation", QStringLiteral("1"));
    DrawSurface s1(96, 3, 3);
    ASSERT_EQ(Draw(*a, s1, AtomTarget::Screen), 0);
    EXPECT_NEAR(a->GetWidth(), h0, 0.011f);
    EXPECT_NEAR(a->GetHeight(), w0, 0.011f);
    EXPECT_EQ(a->GetTempRotation(), 1);
    const QRect ink = InkBox(s1.image);
    EXPECT_GT(ink.height(), ink.width());
    // Drawn again: the box width now comes from the stored height; nothing changes.
    DrawSurface s2(96, 3, 3);
    ASSERT_EQ(Draw(*a, s2, AtomTarget::Screen), 0);
    EXPECT_NEAR(a->GetWidth(), h0, 0.011f);
    EXPECT_NEAR(a->GetHeight(), w0, 0.011f);
    EXPECT_EQ(s1.image, s2.image);
}

TEST_F(AtomDrawText, ZoomOnTheScreenScalesTheInkNotTheSize)
{
    classAtom* a = Text(QStringLiteral("Zoomed"));
    DrawSurface s100(96, 3, 2), s200(96, 3, 2, 200);
    ASSERT_EQ(Draw(*a, s100, AtomTarget::Screen, 100), 0);
    const float w = a->GetWidth(), h = a->GetHeight();
    ASSERT_EQ(Draw(*a, s200, AtomTarget::Screen, 200), 0);
    EXPECT_NEAR(a->GetWidth(), w, 0.02f);
    EXPECT_NEAR(a->GetHeight(), h, 0.02f);
    const QRect i1 = InkBox(s100.image), i2 = InkBox(s200.image);
    EXPECT_NEAR(double(i2.width()) / i1.width(), 2.0, 0.25);
    EXPECT_NEAR(i2.left(), 2 * i1.left(), 3);
}

TEST_F(AtomDrawText, ScrolledScreenDrawsFromTheScrollOrigin)
{
    classAtom* a = Text(QStringLiteral("Scroll"), 1.0f, 0.75f);
    DrawSurface plain(96, 3, 2), scrolled(96, 3, 2);
    scrolled.dc->SetScaleOrigin(0.5, 0.25);
    ASSERT_EQ(Draw(*a, plain, AtomTarget::Screen), 0);
    ASSERT_EQ(Draw(*a, scrolled, AtomTarget::Screen), 0);
    EXPECT_EQ(InkBox(scrolled.image), InkBox(plain.image).translated(-48, -24));
}

TEST_F(AtomDrawText, PrinterThatRendersAtTheOrigin)
{
    AtomDrawContext::Providers p;
    p.textRenderAt00 = [] { return true; };
    AtomDrawContext::Set(p);
    classAtom* a = Text(QStringLiteral("Origin"), 1.5f, 1.0f);
    Set(*a, "m_nRotation", QStringLiteral("1"));
    DrawSurface s(203, 3, 2);
    ASSERT_EQ(Draw(*a, s, AtomTarget::Printer), 0);
    const QRect ink = InkBox(s.image);
    ASSERT_FALSE(ink.isNull());
    EXPECT_LT(ink.left(), 10);
    EXPECT_LT(ink.top(), 20);
    EXPECT_GT(ink.width(), ink.height());   // unrotated
}

TEST_F(AtomDrawText, MagnificationCheckPerTarget)
{
    classAtom* a = Text(QStringLiteral("Big"));
    {
        DrawSurface s(96, 2, 2, 250);
        EXPECT_EQ(Draw(*a, s, AtomTarget::Preview, 250), 0);   // reported, answered Ignore
        ASSERT_EQ(m_requests.size(), 1u);
        EXPECT_EQ(m_requests[0].nError, 30002);
        EXPECT_TRUE(m_requests[0].sMsg.contains(QStringLiteral("Invalid magnification specified")));
    }
    // A printer that does not check draws at any magnification.
    AtomDrawContext::Providers p;
    p.textRenderMagCheck = [] { return false; };
    AtomDrawContext::Set(p);
    DrawSurface s(96, 2, 2, 250);
    EXPECT_EQ(Draw(*a, s, AtomTarget::Printer, 250), 0);
    EXPECT_EQ(m_requests.size(), 1u);
    EXPECT_FALSE(InkBox(s.image).isNull());
}

TEST_F(AtomDrawText, ReturnedSizeForThermalCaptions)
{
    classAtom* a = Text(QStringLiteral("Measure"), 2.0f, 1.0f);
    DrawSurface s(203, 3, 2);
    float w = -1, h = -1;
    ASSERT_EQ(a->DrawAsText(*s.dc, AtomTarget::Printer, 100, 0.25f, false, 2, w, h), 0);
    EXPECT_FLOAT_EQ(w, a->GetWidth());
    EXPECT_FLOAT_EQ(h, a->GetHeight());
    const QRect ink = InkBox(s.image);
    EXPECT_NEAR(ink.left(), Px(0.25, 203), 6);
    EXPECT_LT(ink.top(), 20);
}

}
