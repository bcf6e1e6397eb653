/*
 * Measures RSS symbols and paints them from their element widths. The constructor and
 * SetResolution settle the drawing module m_fX, by which widths and row offsets are scaled. Draw
 * hands a one-row variant straight to DrawRow; for a stacked one it splits the pattern into two
 * rows of 21 elements, builds the separators between them and paints these through DrawRow too.
 * Row offset, row height and whole height reach DrawRow through members, which Draw sets for each
 * row and puts back at the end.
 */
#include "barpaint/RssFamily.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace BarPaint {

namespace {

constexpr int32_t kRowModules = 50;

int32_t Sum(const uint8_t* e, int32_t n)
{
    int32_t s = 0;
    for (int32_t i = 0; i < n; ++i)
        s += e[i];
    return s;
}

// Element widths of a module row, starting with a light element.
RssElements ToElements(const std::vector<bool>& modules)
{
    RssElements out;
    // A row that begins dark gets a leading run of 0, so light elements stay at even places and
    // dark ones at odd places, as DrawRow expects.
    bool dark = false;
    uint8_t run = 0;
    for (bool m : modules) {
        if (m == dark) {
            ++run;
        } else {
            out.push_back(run);
            dark = m;
            run = 1;
        }
    }
    out.push_back(run);
    return out;
}

}

std::vector<bool> RssRowModules(const uint8_t* elements, int32_t count, bool firstDark)
{
    std::vector<bool> m;
    bool dark = firstDark;
    auto add = [&](int32_t w) {
        for (int32_t i = 0; i < w; ++i)
            m.push_back(dark);
        // The colour turns after each element, even one of width 0. With 21 elements adding up to
        // 46 the row has 2 + 46 + 2 = 50 modules, which the separator code indexes without a
        // bounds check.
        dark = !dark;
    };
    add(1);
    add(1);
    for (int32_t i = 0; i < count; ++i)
        add(elements[i]);
    add(1);
    add(1);
    return m;
}

// Where the two rows agree, the separator takes the opposite colour; where they differ, it takes
// the opposite of its own previous module, so a stretch of differences alternates.
RssElements RssStackedSeparator(const std::vector<bool>& upper, const std::vector<bool>& lower)
{
    std::vector<bool> s(kRowModules, false);
    s[1] = true;
    for (int32_t m = 2; m <= 47; ++m)
        s[size_t(m)] = upper[size_t(m)] != lower[size_t(m)] ? !s[size_t(m - 1)] : !upper[size_t(m)];
    // The ends are cleared after the loop because modules 1 to 3 serve as predecessors in it: with
    // s[1] dark, a differing module 2 is light and a differing module 3 dark.
    for (int32_t m : {0, 1, 2, 3, 46, 47, 48, 49})
        s[size_t(m)] = false;
    return ToElements(s);
}

RssElements RssOmniSeparator(const uint8_t* elements, bool lowerRow)
{
    // The row's modules: guards, 21 elements, guards; the lower row starts dark.
    const std::vector<bool> row = RssRowModules(elements, 21, lowerRow);
    std::vector<bool> s(kRowModules, false);
    for (int32_t m = 4; m < 46; ++m)
        s[size_t(m)] = !row[size_t(m)];
    // Starts of the 21 elements.
    int32_t start[22];
    start[0] = 2;
    for (int32_t i = 0; i < 21; ++i)
        start[i + 1] = start[i] + elements[i];
    // The search for 13-module groups of three elements begins at the first element that starts at
    // module 5 or later.
    int32_t i = 0;
    while (i < 21 && start[i] < 5)
        ++i;
    while (i + 2 < 21) {
        if (elements[i] + elements[i + 1] + elements[i + 2] != 13) {
            ++i;
            continue;
        }
        const bool bar = row[size_t(start[i])];
        // A group such as 8, 1, 4 that starts dark is left light except for its eleventh module.
        if (bar && elements[i + 1] == 1) {
            for (int32_t k = 0; k < 13; ++k)
                s[size_t(start[i] + k)] = k == 10;
            i += 3;
            continue;
        }
        // In other groups the separator is light beside a dark element and alternates beside a
        // light one, starting dark: a light element of 5 gives dark, light, dark, light, dark.
        for (int32_t e = i; e < i + 3; ++e) {
            const bool dark = row[size_t(start[e])];
            for (int32_t k = 0; k < elements[e]; ++k)
                s[size_t(start[e] + k)] = dark ? false : (k % 2 == 0);
        }
        i += 4;
    }
    return ToElements(s);
}

RssElements RssOmniMiddleSeparator()
{
    // 5 + 41 + 4 = 50 modules; the dark ones are modules 5, 7 and so on up to 45.
    RssElements e{5};
    for (int32_t i = 0; i < 41; ++i)
        e.push_back(1);
    e.push_back(4);
    return e;
}

RssFamily::RssFamily(int32_t variant, float module, float, int32_t rotation, int32_t capHeight, int32_t capAlign)
    : TwoDFamily(module, rotation, capHeight, capAlign), m_nVariant(variant), m_fModule(module)
{
    // The symbol's height follows the module as given, whatever bar height
    // the record holds; the rows of a stacked symbol follow the drawing
    // module. A module below one pixel is drawn one pixel wide (Resize), and
    // the height follows that.
    static const float kHeights[6] = {33, 13, 10, 34, 13, 69};
    // A variant outside 0 to 5 takes the height of variant 0 and, not being a stacked one, is
    // drawn as a single row.
    const int32_t v = (m_nVariant >= 0 && m_nVariant <= 5) ? m_nVariant : 0;
    m_fHeight = kHeights[v] * std::max(m_fModule, 1.0f);
    Resize();
}

void RssFamily::SetResolution(int32_t resX)
{
    m_nResX = resX;
    Resize();
}

// A module of 2.7 becomes 2 at 300 dots per inch and stays 2.7 at 72; 0.6 becomes 1 on both. A
// resolution of 0 means whole pixels.
void RssFamily::Resize()
{
    // Whole pixels, except on a device coarser than 100 dots per inch, which
    // keeps the fraction. Never below one pixel, so that no module is drawn
    // without width.
    m_fX = (m_nResX != 0 && m_nResX < 100) ? m_fModule : std::trunc(m_fModule);
    if (m_fX < 1.0f)
        m_fX = std::max(m_fModule, 1.0f);
}

float RssFamily::GetFullWidth(const uint8_t* pattern, int32_t length)
{
    if (m_nVariant == RSS_STACKED || m_nVariant == RSS_STACKED_OMNI)
        return float(Trunc(float(kRowModules) * m_fX));
    return float(Trunc(float(4 + Sum(pattern, length)) * m_fX));
}

float RssFamily::GetBarWidth(const uint8_t* pattern, int32_t length)
{
    // A stacked symbol's caption is centred on its 50-module rows.
    return GetFullWidth(pattern, length);
}

float RssFamily::DrawRow(BarCanvas& canvas, float x, float y, const uint8_t* elements, int32_t count,
                         bool firstDark, bool noGuard)
{
    const int32_t Hr = Trunc(m_fHeight);
    // Rotations 2 and 3 measure a row's offset back from the far edge, so they need the height of
    // the whole symbol; m_fHeight holds just the current row's height while a stacked symbol is
    // drawn.
    const int32_t Hs = m_fSavedHeight > 0 ? Trunc(m_fSavedHeight) : Hr;
    const int32_t C = m_nCapHeight;
    const int32_t w = Trunc(float(Sum(elements, count) + (noGuard ? 0 : 4)) * m_fX);
    const int32_t o = Trunc(m_fRowOffset);
    const int32_t A = CaptionAbove(m_nCapAlign) ? C : 0;
    switch (m_nRotation) {
    case 1: x += float(o + A); y += float(w); break;
    case 2: x += float(w); y += float(Hs + C - o - A); break;
    case 3: x += float(Hs + C - o - A); break;
    default: y += float(o + A); break;
    }
    std::vector<uint8_t> all;
    if (!noGuard)
        all = {1, 1};
    all.insert(all.end(), elements, elements + count);
    if (!noGuard) {
        all.push_back(1);
        all.push_back(1);
    }
    for (size_t i = 0; i < all.size(); ++i) {
        // The position advances by the untruncated width, so lost fractions don't add up along the
        // row: at 2.7, a one-module bar is 2 pixels wide but the next element starts 2.7 further
        // on.
        const float width = float(all[i]) * m_fX;
        if ((i + (firstDark ? 1 : 0)) % 2 == 1) {
            const int32_t px = Trunc(x), py = Trunc(y), t = Trunc(width);
            switch (m_nRotation) {
            case 1: canvas.PaintBar(px, py - t, px + Hr, py); break;
            case 2: canvas.PaintBar(px - t, py - Hr, px, py); break;
            case 3: canvas.PaintBar(px - Hr, py, px, py + t); break;
            default: canvas.PaintBar(px, py, px + t, py + Hr); break;
            }
        }
        StepAlong(x, y, width, m_nRotation);
    }
    return float(w);
}

int32_t RssFamily::Draw(BarCanvas& canvas, float x, float y, const uint8_t* pattern, int32_t length)
{
    const float X = m_fX;
    const float height = m_fHeight;
    if (m_nVariant != RSS_STACKED && m_nVariant != RSS_STACKED_OMNI) {
        DrawRow(canvas, x, y, pattern, length, false, false);
        return 0;
    }
    // Both halves are read as 21 elements each, so a shorter pattern is refused before any member
    // is changed.
    if (length < 42)
        return BARSTS_TRANSLATION;
    const uint8_t* upper = pattern;
    const uint8_t* lower = pattern + 21;
    m_fSavedHeight = height;
    auto row = [&](float offset, float h, const uint8_t* e, int32_t n, bool firstDark, bool noGuard) {
        m_fRowOffset = offset;
        m_fHeight = h;
        DrawRow(canvas, x, y, e, n, firstDark, noGuard);
    };
    if (m_nVariant == RSS_STACKED) {
        // From the top, in modules: upper row 0 to 5, separator 5 to 6, lower row 6 to 13.
        // Separators already span all 50 modules, so they go without guards.
        row(6 * X, 7 * X, lower, 21, true, false);
        const RssElements sep = RssStackedSeparator(RssRowModules(upper, 21, false), RssRowModules(lower, 21, true));
        row(5 * X, X, sep.data(), int32_t(sep.size()), false, true);
        row(0, 5 * X, upper, 21, false, false);
    } else {
        row(36 * X, 33 * X, lower, 21, true, false);
        const RssElements below = RssOmniSeparator(lower, true);
        row(35 * X, X, below.data(), int32_t(below.size()), false, true);
        const RssElements middle = RssOmniMiddleSeparator();
        row(34 * X, X, middle.data(), int32_t(middle.size()), false, true);
        const RssElements above = RssOmniSeparator(upper, false);
        row(33 * X, X, above.data(), int32_t(above.size()), false, true);
        row(0, 33 * X, upper, 21, false, false);
    }
    // GetFullHeight and the next Draw read m_fHeight, so it must hold the whole height again; a
    // saved height of 0 tells DrawRow that the row is the whole symbol.
    m_fHeight = height;
    m_fSavedHeight = 0;
    m_fRowOffset = 0;
    return 0;
}

}
