#pragma once
// RSS (GS1 DataBar): RSS14, Truncated, Limited, Expanded, Stacked and
// Stacked Omnidirectional. The encoders of ISO/IEC 24724 turn the data into
// element widths (modules per bar or space, between the guards); the
// painter adds the guards, splits the stacked variants into rows and makes
// their separator rows.

#include "barpaint/TwoDFamily.h"

#include <QByteArray>

#include <cstdint>
#include <vector>

namespace BarPaint {

enum : int32_t { BARSTS_RSS_ILLEGAL = 32505 };

// Variants, in the order of the dispatch.
enum RssVariantKind : int32_t {
    RSS_14 = 0, RSS_TRUNCATED = 1, RSS_LIMITED = 2, RSS_EXPANDED = 3, RSS_STACKED = 4, RSS_STACKED_OMNI = 5,
};

using RssElements = std::vector<uint8_t>;

// The widths of one set of elements of a symbol character: value, total
// modules n, element count, widest element, and whether a set without a
// one-module element is allowed (the subset width procedure of the standard).
std::vector<int32_t> RssWidths(int32_t value, int32_t modules, int32_t elements, int32_t widest, bool noNarrow);

// RSS14 of up to 13 digits (empty is 0): 42 elements.
bool Rss14Encode(const QByteArray& digits, RssElements& out);
// RSS Limited of up to 1999999999999: 42 elements; false for a larger value
// or a character other than a digit.
bool RssLimitedEncode(const QByteArray& digits, RssElements& out);
// RSS Expanded: AIs without parentheses, FNC1 written "#". 0, or 32505 for
// a character it cannot hold, 32510 for data too long.
int32_t RssExpandedEncode(const QByteArray& data, RssElements& out);

// Module rows (true dark) and separators of the stacked variants, for the
// painter and for tests: the 50 modules of a row with its guards.
std::vector<bool> RssRowModules(const uint8_t* elements, int32_t count, bool firstDark);
RssElements RssStackedSeparator(const std::vector<bool>& upper, const std::vector<bool>& lower);
RssElements RssOmniSeparator(const uint8_t* elements, bool lowerRow);
RssElements RssOmniMiddleSeparator();

class RssFamily : public TwoDFamily {
public:
    RssFamily(int32_t variant, float module, float height, int32_t rotation, int32_t capHeight, int32_t capAlign);
    void SetResolution(int32_t resX);

    int32_t Encode(int32_t symbology, const QByteArray& data, int32_t checkDigit, uint8_t* buffer,
                   int32_t bufferSize, int32_t& length) override;
    float GetFullHeight() override { return float(Trunc(m_fHeight)) + float(m_nCapHeight); }
    float GetFullWidth(const uint8_t* pattern, int32_t length) override;
    float GetQuietZone() override { return 0.0f; }
    float GetBarWidth(const uint8_t* pattern, int32_t length) override;
    int32_t Draw(BarCanvas& canvas, float x, float y, const uint8_t* pattern, int32_t length) override;

    float DrawModule() const { return m_fX; }
    int32_t LastStatus() const { return m_nLastStatus; }

private:
    float DrawRow(BarCanvas& canvas, float x, float y, const uint8_t* elements, int32_t count, bool firstDark,
                  bool noGuard);
    void Resize();

    int32_t m_nVariant;
    float m_fModule;      // X as the core gives it
    float m_fX = 1.0f;    // the drawing module X'
    float m_fHeight = 0;
    float m_fSavedHeight = 0;
    float m_fRowOffset = 0;
    int32_t m_nResX = 0;
    int32_t m_nLastStatus = 0;
};

}
