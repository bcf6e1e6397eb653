// Text objects drawn on their targets: the drawn block becomes the object's
// size, turned objects measure their box along the text, the printer's
// text-at-origin mode, the magnification check, the handles round a text's ink.

#include "AtomDrawFixture.h"

#include "core/ProgramOptions.h"

#include <algorithm>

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

// Where the handles drawn round a selected object stand: the lines through their centres, in
// device pixels (a pixel at x covers x to x + 1). From the picture of the handles alone.
struct HandleFrame {
    double left = 0, top = 0, right = 0, bottom = 0;
};
HandleFrame FrameOfHandles(const QImage& handles)
{
    const QRect all = InkBox(handles);
    // The top-left handle: its run along the top row and down the left column.
    int across = 0, down = 0;
    while (all.left() + across <= all.right() && IsInk(handles.pixel(all.left() + across, all.top())))
        ++across;
    while (all.top() + down <= all.bottom() && IsInk(handles.pixel(all.left(), all.top() + down)))
        ++down;
    return {all.left() + across / 2.0, all.top() + down / 2.0, all.right() + 1 - across / 2.0,
            all.bottom() + 1 - down / 2.0};
}

// On the design surface (smoothed text) a selected text's handles stand round all of its ink:
// italic slants, hooks below and beside the advances, the shaded edge pixel, at each quarter turn
// and zoom. The stored size stays the lines' advances and cells: the same as on a plain image
// for a printer.
TEST_F(AtomDrawText, HandlesStandRoundTheInkAtEveryTurnAndZoom)
{
    struct NoNames {
        bool was = g_bShowNames;
        NoNames() { g_bShowNames = false; }
        ~NoNames() { g_bShowNames = was; }
    } noNames;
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
                    const HandleFrame f = FrameOfHandles(marks.image);
                    EXPECT_TRUE(f.left <= ink.left() && f.top <= ink.top() && ink.right() + 1 <= f.right
                                && ink.bottom() + 1 <= f.bottom)
                        << what << ": ink " << ink.left() << ',' << ink.top() << " to " << ink.right() + 1 << ','
                        << ink.bottom() + 1 << ", handles " << f.left << ',' << f.top << " to " << f.right << ','
                        << f.bottom;
                    // Where the handles stand out for the ink, they keep close to it.
                    const QMarginsF past = a->InkPast();
                    if (past.left() > 0) {
                        EXPECT_LE(ink.left() - f.left, 3) << what;
                    }
                    if (past.top() > 0) {
                        EXPECT_LE(ink.top() - f.top, 3) << what;
                    }
                    if (past.right() > 0) {
                        EXPECT_LE(f.right - (ink.right() + 1), 3) << what;
                    }
                    if (past.bottom() > 0) {
                        EXPECT_LE(f.bottom - (ink.bottom() + 1), 3) << what;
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
