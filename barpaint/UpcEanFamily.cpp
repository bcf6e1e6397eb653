/*
 * Turns the encoder's bytes into indexes of the element table, then draws those items as bars,
 * spaces and digits in any of four rotations. TranslatePattern stores the kind of each item in
 * m_itemKinds, and Draw reads that list beside the index pattern, so the translation of the same
 * symbol has to come first on the same object. The constructor derives the bar heights and text
 * positions from the module width, the symbol height and the resolution. Widths come from the
 * symbology and the item count, not from the pattern's contents.
 */
#include "barpaint/UpcEanFamily.h"

#include <new>

namespace BarPaint {

namespace {
// ISO/IEC 15420 digit patterns: number set A (odd parity), B (even parity),
// C (right half); the guards. Each: digit shown, first element bar (1) or
// space (2), element widths in modules.
struct UpcPattern {
    char digit;
    uint8_t first;
    const char* widths;
};
// The order is fixed: Lookup and the constants below address entries by position. Set C has the
// widths of set A with bars and spaces exchanged, and set B is set C read backwards. Each digit
// adds up to seven modules.
const UpcPattern kUpc[35] = {
    {'0', 2, "3211"}, {'1', 2, "2221"}, {'2', 2, "2122"}, {'3', 2, "1411"}, {'4', 2, "1132"},
    {'5', 2, "1231"}, {'6', 2, "1114"}, {'7', 2, "1312"}, {'8', 2, "1213"}, {'9', 2, "3112"},
    {'0', 2, "1123"}, {'1', 2, "1222"}, {'2', 2, "2212"}, {'3', 2, "1141"}, {'4', 2, "2311"},
    {'5', 2, "1321"}, {'6', 2, "4111"}, {'7', 2, "2131"}, {'8', 2, "3121"}, {'9', 2, "2113"},
    {'0', 1, "3211"}, {'1', 1, "2221"}, {'2', 1, "2122"}, {'3', 1, "1411"}, {'4', 1, "1132"},
    {'5', 1, "1231"}, {'6', 1, "1114"}, {'7', 1, "1312"}, {'8', 1, "1213"}, {'9', 1, "3112"},
    {' ', 1, "111"},    // 30 normal guard
    {' ', 2, "11111"},  // 31 centre guard
    {' ', 2, "111111"}, // 32 UPC-E end guard
    {' ', 1, "112"},    // 33 add-on guard
    {' ', 2, "11"},     // 34 add-on delineator
};
constexpr uint8_t kSetA = 0, kSetB = 10, kSetC = 20, kGuard = 30, kCentre = 31, kEndGuard = 32, kAddOnGuard = 33,
                  kDelineator = 34;
// Item kinds: 1 guard, 2 outside digit left, 3 digit with text below, 4 centre
// guard, 5 outside digit right, 6 add-on guard, 7 delineator, 8 add-on digit,
// 9 UPC-E end guard, 10 blank of nine modules, 11 and 12 digits at guard
// length.
enum Kind : int32_t {
    kGuardItem = 1, kOutsideLeft = 2, kDigitItem = 3, kCentreItem = 4, kOutsideRight = 5, kAddOnGuardItem = 6,
    kDelineatorItem = 7, kAddOnDigit = 8, kEndGuardItem = 9, kBlank = 10, kLongDigitA = 11, kLongDigitC = 12,
};

struct Item {
    uint8_t index;
    int32_t kind; // 0: not valid
};

// Maps an encoder byte to its table entry and kind; byte 99, for instance, is 10 + 99 - 97 = 12,
// the digit 2 of set B. The kind has to be tested for failure, since index 0 is also a valid
// entry.
Item Lookup(uint8_t b)
{
    if (b >= 48 && b <= 57) return {uint8_t(kSetA + b - 48), kDigitItem};
    if (b >= 97 && b <= 106) return {uint8_t(kSetB + b - 97), kDigitItem};
    if (b >= 65 && b <= 74) return {uint8_t(kSetC + b - 65), kDigitItem};
    if (b >= 117 && b <= 123) return {uint8_t(kSetA + b - 117), kLongDigitA};
    // The run from 117 breaks off after digit 6 because 124 and 126 are guards, so 7, 8 and 9 have
    // bytes of their own.
    if (b == 125) return {kSetA + 7, kLongDigitA};
    if (b == 60) return {kSetA + 8, kLongDigitA};
    if (b == 62) return {kSetA + 9, kLongDigitA};
    if (b >= 75 && b <= 84) return {uint8_t(kSetC + b - 75), kLongDigitC};
    if (b >= 33 && b <= 41) return {uint8_t(kSetA + b - 33), kOutsideLeft};
    // Byte 42 is a guard, which moves digit 9 to 43; on the right side 94 and 95 are taken
    // likewise and digit 9 is at 96.
    if (b == 43) return {kSetA + 9, kOutsideLeft};
    if (b >= 85 && b <= 93) return {uint8_t(kSetA + b - 85), kOutsideRight};
    if (b == 96) return {kSetA + 9, kOutsideRight};
    if (b >= 171 && b <= 180) return {uint8_t(kSetA + b - 171), kOutsideRight};
    if (b >= 107 && b <= 116) return {uint8_t(kSetA + b - 107), kAddOnDigit};
    if (b >= 161 && b <= 170) return {uint8_t(kSetB + b - 161), kAddOnDigit};
    if (b == 42 || b == 126) return {kGuard, kGuardItem};
    if (b == 124) return {kCentre, kCentreItem};
    if (b == 94) return {kEndGuard, kEndGuardItem};
    if (b == 61) return {kAddOnGuard, kAddOnGuardItem};
    if (b == 64) return {kDelineator, kDelineatorItem};
    // The guard index only fills the slot: Draw paints no bars for a blank, and ItemWidth takes
    // its width from the kind.
    if (b == 95) return {kGuard, kBlank};
    return {0, 0};
}

int32_t Modules(uint8_t index)
{
    int32_t sum = 0;
    for (const char* p = kUpc[index].widths; *p; ++p)
        sum += *p - '0';
    return sum;
}

// Picks the resolution of the page axis on which the bar height lies: vertical for rotations 0 and
// 2, horizontal for 1 and 3.
float AlongResolution(const BarCanvas& canvas, int32_t rotation, BarResolution* res)
{
    return float((rotation == 1 || rotation == 3) ? GetResolution(canvas, LOGPIXELSX, res)
                                                  : GetResolution(canvas, LOGPIXELSY, res));
}
}

// The fixed values are 0.013 inch in each unit, such as 0.013 * 1440 = 18.72 twips. Only the
// default case, pixels, depends on the device: 3.9 at 300 dots per inch.
float UpcModuleInUnits(const BarCanvas& canvas, int32_t unit, int32_t rotation, BarResolution* res)
{
    switch (unit) {
    case 2: return 3.302f;
    case 3: return 33.02f;
    case 4: return 1.3f;
    case 5: return 13.0f;
    case 6: return 18.72f;
    default: return 0.013f * AlongResolution(canvas, rotation, res);
    }
}

float UpcHeightInUnits(const BarCanvas& canvas, int32_t unit, int32_t rotation, BarResolution* res)
{
    switch (unit) {
    case 2: return 259.08f;
    case 3: return 2590.8f;
    case 4: return 102.0f;
    case 5: return 1020.0f;
    case 6: return 1468.8f;
    default: return 1.02f * AlongResolution(canvas, rotation, res);
    }
}

UpcEanFamily::UpcEanFamily(const BarCanvas& canvas, float module, float height, int32_t rotation,
                           const BarFont& captionFont, int32_t symbology, BarResolution* res)
    : m_pResolution(res), m_nSymbology(symbology), m_fModule(module), m_fHeight(height), m_nRotation(rotation),
      m_captionFont(captionFont)
{
    const float r = AlongResolution(canvas, rotation, res);
    m_fResolution = r;
    // Module 3.9 at 300 dots per inch gives magnification 1 and K = 300. With height 306 the
    // guards become 284.5 high, the digits 265 and the add-on 234.5. The test on r avoids a
    // division by zero.
    m_fMagnification = r > 0 ? module / (0.013f * r) : 1.0f;
    const float K = r * m_fMagnification;
    const float H = height;
    m_fGuardHeight = H - 0.055f * K - 5.0f;
    // A low symbol would make the derived heights too small or negative, so each has a floor that
    // keeps it positive.
    if (m_fGuardHeight < 0.055f * K)
        m_fGuardHeight = 0.055f * K + 1.0f;
    m_fDigitHeight = H - 0.12f * K - 5.0f;
    if (m_fDigitHeight < 0)
        m_fDigitHeight = 1.0f;
    m_fAddOnHeight = H - 0.255f * K + 5.0f;
    if (m_fAddOnHeight < 0)
        m_fAddOnHeight = 1.0f;
    m_fOutsideTextTop = H - 0.081f * K - 5.0f;
    m_fDigitTextGap = 0.012f * K;
    m_fAddOnTextGap = 0.015f * K;
}

int32_t UpcEanFamily::OutsideDigitHeight(const BarCanvas& canvas) const
{
    // The point size is three quarters of UpcDigitPoints, scaled with the symbol.
    return PointsToPixels(canvas, 8.123874f * m_fMagnification, m_nRotation, m_pResolution);
}

// Returns the item count, 0 for empty input, -1 for an unknown byte or a full output, and -2 when
// memory runs out. After -1 the items before the failing one are already written.
int32_t UpcEanFamily::TranslatePattern(const uint8_t* codes, int32_t length, uint8_t* out, int32_t outSize)
{
    if (length < 1)
        return 0;
    try {
        m_itemKinds.assign(size_t(length), 0);
    } catch (const std::bad_alloc&) {
        return -2;
    }
    for (int32_t i = 0; i < length; ++i) {
        const Item item = Lookup(codes[i]);
        if (item.kind == 0 || i >= outSize)
            return -1;
        out[i] = item.index;
        m_itemKinds[size_t(i)] = item.kind;
    }
    return length;
}

// Item count of a symbol without add-on; an add-on is recognised by 5 or 11 items more than this.
int32_t UpcEanFamily::BaseItems() const
{
    switch (m_nSymbology) {
    case BARSYM_UPCE: return 10;
    case BARSYM_EAN8: return 13;
    default: return 17;
    }
}

float UpcEanFamily::GetFullWidth(const uint8_t*, int32_t length)
{
    // Nine modules on each side, then the symbol: 95 is 3 + 42 + 5 + 42 + 3. A two-digit add-on
    // has 4 + 7 + 2 + 7 = 20 modules and a five-digit one 47, each with 5 more for the gap. EAN-13
    // with two digits is thus 138 modules wide.
    int32_t modules = 9 + 9;
    switch (m_nSymbology) {
    case BARSYM_UPCE: modules += 51; break;
    case BARSYM_EAN8: modules += 67; break;
    default: modules += 95; break;
    }
    if (length == BaseItems() + 5)
        modules += 5 + 20;
    else if (length == BaseItems() + 11)
        modules += 5 + 47;
    return float(modules) * m_fModule;
}

float UpcEanFamily::GetBarWidth(const uint8_t* pattern, int32_t length)
{
    const bool addOn = length == BaseItems() + 5 || length == BaseItems() + 11;
    // Takes the side zones and the add-on gap back out, so the 138 modules above become 115.
    return GetFullWidth(pattern, length) - 18.0f * m_fModule - (addOn ? 5.0f * m_fModule : 0.0f);
}

float UpcEanFamily::ItemWidth(uint8_t index, int32_t kind) const
{
    switch (kind) {
    case kOutsideLeft:
    case kOutsideRight:
    case kBlank:
        return 9.0f * m_fModule;
    default:
        return float(Modules(index)) * m_fModule;
    }
}

// Places a digit at distance a along the symbol and b down the bars from the item's origin, turned
// to the page by the vectors u and v. In rotation 1, a = 10 and b = 20 from (100, 200) give (120,
// 190). Digits inside the symbol use the font already selected in the canvas.
void UpcEanFamily::DrawDigit(BarCanvas& canvas, float px, float py, float a, float b, int32_t align, char digit,
                             bool outside, bool& drawn)
{
    float ux = 0, uy = 0, vx = 0, vy = 0;
    switch (m_nRotation) {
    case 1: ux = 0; uy = -1; vx = 1; vy = 0; break;
    case 2: ux = -1; uy = 0; vx = 0; vy = -1; break;
    case 3: ux = 0; uy = 1; vx = -1; vy = 0; break;
    default: ux = 1; uy = 0; vx = 0; vy = 1; break;
    }
    const int32_t x = Trunc(px + a * ux + b * vx);
    const int32_t y = Trunc(py + a * uy + b * vy);
    const char text[2] = {digit, 0};
    const int32_t oldAlign = canvas.TextAlign();
    drawn = true;
    if (outside) {
        const BarFont previous = canvas.CurrentFont();
        BarFont f = m_captionFont;
        f.lfHeight = OutsideDigitHeight(canvas);
        // Leaving here needs no clean-up, because the text alignment has not been changed yet.
        if (!canvas.SelectFont(f)) {
            drawn = false;
            return;
        }
        canvas.SetTextAlign(align);
        canvas.TextOut(x, y, QByteArray(text));
        canvas.SelectFont(previous);
    } else {
        canvas.SetTextAlign(align);
        canvas.TextOut(x, y, QByteArray(text));
    }
    canvas.SetTextAlign(oldAlign);
}

int32_t UpcEanFamily::Draw(BarCanvas& canvas, float x0, float y0, const uint8_t* pattern, int32_t length)
{
    const float L = GetFullWidth(pattern, length);
    float x = x0, y = y0;
    // Moves the start to the corner from which the rotated symbol runs, so that it still fills the
    // area whose top left is (x0, y0). Rotation 1 runs upwards and therefore starts L lower.
    switch (m_nRotation) {
    case 1: y = y0 + L; break;
    case 2: x = x0 + L; y = y0 + float(Trunc(m_fHeight)); break;
    case 3: x = x0 + float(Trunc(m_fHeight)); break;
    default: break;
    }
    const float m = m_fModule, N = m_fDigitHeight, A = m_fAddOnHeight, G = m_fGuardHeight;
    float lastWidth = 0;
    for (int32_t i = 0; i < length && size_t(i) < m_itemKinds.size(); ++i) {
        const uint8_t index = pattern[i];
        const int32_t kind = m_itemKinds[size_t(i)];
        const UpcPattern& p = kUpc[index < 35 ? index : 0];
        float width = ItemWidth(index, kind);
        bool drawn = true;
        float o = 0, l = 0;
        bool bars = true;
        switch (kind) {
        case kGuardItem: case kCentreItem: case kEndGuardItem: case kLongDigitA: case kLongDigitC:
            l = G;
            break;
        case kAddOnGuardItem: case kDelineatorItem:
            // The offset makes add-on bars end level with the digit bars: from 265 - 234.5 = 30.5
            // down to 265.
            o = N - A; l = A;
            break;
        case kAddOnDigit: {
            o = N - A; l = A;
            // Add-on text stands above its bars, aligned at the bottom; e lowers it by about 28
            // percent of the text height, 11.3 for a height of 40.
            const float e = 0.28211588f * float(canvas.TextExtent(QByteArray(1, p.digit)).height());
            DrawDigit(canvas, x, y, 3.5f * m, N - A - m_fAddOnTextGap + e, TA_CENTER | TA_BOTTOM, p.digit, false,
                      drawn);
            break;
        }
        case kOutsideLeft:
            bars = false;
            DrawDigit(canvas, x, y, 0.0f, m_fOutsideTextTop, TA_LEFT | TA_TOP, p.digit, true, drawn);
            break;
        case kOutsideRight:
            bars = false;
            // The anchor is the right end of the nine-module zone, since the text is
            // right-aligned.
            DrawDigit(canvas, x, y, 9.0f * m, m_fOutsideTextTop, TA_RIGHT | TA_TOP, p.digit, true, drawn);
            if (!drawn)
                width = 0;
            break;
        case kBlank:
            bars = false;
            break;
        default: // digits with their text below
            l = N;
            DrawDigit(canvas, x, y, 3.5f * m, N + m_fDigitTextGap, TA_CENTER | TA_TOP, p.digit, false, drawn);
            break;
        }
        if (bars) {
            // A separate position walks through the elements, leaving x and y at the item's start
            // for the step by its full width below. Spaces are not painted, only stepped over.
            float ex = x, ey = y;
            bool bar = p.first == 1;
            for (const char* w = p.widths; *w; ++w) {
                const float ew = float(*w - '0') * m;
                if (bar)
                    PaintElement(canvas, m_nRotation, ex, ey, ew, o, o + l, false);
                StepAlong(ex, ey, ew, m_nRotation);
                bar = !bar;
            }
        }
        StepAlong(x, y, width, m_nRotation);
        lastWidth = width;
    }
    // The result is the truncated width of the last item, and 0 when there was none.
    return Trunc(lastWidth);
}

}
