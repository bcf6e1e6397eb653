// Text objects drawn on their targets: the drawn block becomes the object's
// size, turned objects measure their box along the text, the printer's
// text-at-origin mode, the magnification check, the handles round a text's ink.

#include "AtomDrawFixture.h"

#include "core/ProgramOptions.h"
#include "core/drawing.h"

#include <algorithm>
#include <array>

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

// The clear pixels between the ink and the handles round it, on each side (left, top, right,
// bottom): from the ink to the inner edge of the top-left, or the bottom-right, handle.
std::array<int, 4> HandleGaps(const QImage& handles, const QRect& ink)
{
    const QRect all = InkBox(handles);
    const auto run = [&](QPoint from, QPoint step) {
        int n = 0;
        for (QPoint p = from; all.contains(p) && IsInk(handles.pixel(p)); p += step)
            ++n;
        return n;
    };
    return {ink.left() - (all.left() + run(all.topLeft(), {1, 0})),
            ink.top() - (all.top() + run(all.topLeft(), {0, 1})),
            all.right() + 1 - run(all.bottomRight(), {-1, 0}) - (ink.right() + 1),
            all.bottom() + 1 - run(all.bottomRight(), {0, -1}) - (ink.bottom() + 1)};
}

// On the design surface (smoothed text) a selected text's handles stand round all of its ink:
// italic slants, hooks below and beside the advances, the shaded edge pixel, at each quarter turn
// and zoom. The stored size stays the lines' advances and cells: the same as on a plain image
// for a printer.
TEST_F(AtomDrawText, HandlesStandRoundTheInkAtEveryTurnAndZoom)
{
    g_bShowNames = false;
    const struct {
        const char* what;
        QString value;
        int16_t autosize;
    } texts[] = {
        {"plain", QStringLiteral("Hello label"), 1},
        {"hooks", QStringLiteral("jfy fj gjf"), 1},
        {"two lines", QStringLiteral("Qy first line\r\nsecond |jg"), 1},
        {"wrapped", QStringLiteral("fjord jiffy fly jig"), 0},
    };
    const struct {
        const char* face;
        int size;
        bool bold, italic, underline;
        int16_t justify;
    } styles[] = {
        {"Arial", 14, false, false, false, 0},       {"Arial", 14, true, true, false, 1},
        {"Times New Roman", 20, false, true, false, 2}, {"Courier New", 9, false, false, true, 1},
        {"Times New Roman", 28, true, true, false, 0},
    };
    const int16_t zooms[] = {75, 100, 150, 200};
    auto yesNo = [](bool b) { return b ? QStringLiteral("True") : QStringLiteral("False"); };
    int grown = 0;
    for (const auto& st : styles) {
        for (const auto& t : texts) {
            m_doc.m_atoms.clear();
            classAtom* a = Text(t.value, 1.0f, 1.0f);
            Set(*a, "m_nTxtAutoSize", QString::number(t.autosize));
            Set(*a, "m_nFontSize", QString::number(st.size));
            Set(*a, "m_sFontName", QString::fromLatin1(st.face));
            Set(*a, "m_bFontBold", yesNo(st.bold));
            Set(*a, "m_bFontItalic", yesNo(st.italic));
            Set(*a, "m_bFontUnder", yesNo(st.underline));
            Set(*a, "m_nTxtJustify", QString::number(st.justify));
            a->SelectMe(true, 0);
            for (int16_t turn : {int16_t(0), int16_t(1), int16_t(2), int16_t(3)}) {
                a->SetRotation(turn);
                a->SetDirty(false);
                // The size a printer's plain image gives it.
                DrawSurface plain(96, 5, 5);
                ASSERT_EQ(Draw(*a, plain, AtomTarget::Preview), 0);
                const float w = a->GetWidth(), h = a->GetHeight();
                for (int16_t zoom : zooms) {
                    const std::string what = std::string(t.what) + ", " + st.face + ' ' + std::to_string(st.size)
                        + (st.bold ? " bold" : "") + (st.italic ? " italic" : "")
                        + (st.underline ? " underlined" : "") + ", turn " + std::to_string(turn) + ", zoom "
                        + std::to_string(zoom);
                    DrawSurface s(96, 5, 5, zoom), marks(96, 5, 5, zoom);
                    s.dc->SetSmoothText(true);
                    ASSERT_EQ(Draw(*a, s, AtomTarget::Screen, zoom), 0) << what;
                    EXPECT_EQ(a->GetWidth(), w) << what;
                    EXPECT_EQ(a->GetHeight(), h) << what;
                    EXPECT_FALSE(a->IsDirty()) << what;
                    a->SeeIfIamSelected(*marks.dc, false);
                    const QRect ink = InkBox(s.image);
                    ASSERT_FALSE(ink.isNull()) << what;
                    // The handles' pixels keep clear of the ink; where they stand out for it
                    // (past its box), by the fixed gap, whatever the zoom. The ink is measured
                    // from the glyphs' outlines, rounded out by a pixel for shaded edges: it may
                    // reach a pixel or two past what is drawn.
                    const std::array<int, 4> gaps = HandleGaps(marks.image, ink);
                    const QMarginsF past = a->InkPast();
                    const bool pastSide[] = {past.left() > 0, past.top() > 0, past.right() > 0, past.bottom() > 0};
                    for (int side = 0; side < 4; ++side) {
                        EXPECT_GE(gaps[size_t(side)], drawing::kHandleGapPx) << what << ", side " << side;
                        if (pastSide[side]) {
                            EXPECT_LE(gaps[size_t(side)], drawing::kHandleGapPx + 2) << what << ", side " << side;
                        }
                    }
                    grown += past.left() > 0 || past.top() > 0 || past.right() > 0 || past.bottom() > 0;
                }
            }
            a->SelectMe(false, 0);
        }
    }
    // The slanted and hooked texts reached past their boxes.
    EXPECT_GT(grown, 0);
}

}
