/*
 * Converts between UTF-16 text and Windows-1252 bytes one character at a time. Decoding indexes
 * kHigh directly; encoding passes ASCII and Latin-1 through and searches kReverse for the rest.
 * The two tables describe the same mapping, so a change in one needs the matching change in the
 * other.
 */
#include "platform/Codec1252.h"

#include <array>

namespace Codec1252 {
namespace {
// Bytes 0x80 to 0x9F (the rest equals Latin-1). Undefined bytes keep their
// own number as a C1 control.
constexpr std::array<char16_t, 32> kHigh = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,  // 80-87
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,  // 88-8F
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,  // 90-97
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,  // 98-9F
};

// Characters of 0x80-0x9F that are not the C1 control of the same number:
// the reverse of kHigh for code points above 0xFF, sorted for lookup.
struct Reverse {
    char16_t ch;
    unsigned char byte;
};

// Must stay in ascending order of ch: EncodeChar finds entries by binary search and would miss one
// that is out of place.
constexpr std::array<Reverse, 27> kReverse = {{
    {0x0152, 0x8C}, {0x0153, 0x9C}, {0x0160, 0x8A}, {0x0161, 0x9A}, {0x0178, 0x9F},
    {0x017D, 0x8E}, {0x017E, 0x9E}, {0x0192, 0x83}, {0x02C6, 0x88}, {0x02DC, 0x98},
    {0x2013, 0x96}, {0x2014, 0x97}, {0x2018, 0x91}, {0x2019, 0x92}, {0x201A, 0x82},
    {0x201C, 0x93}, {0x201D, 0x94}, {0x201E, 0x84}, {0x2020, 0x86}, {0x2021, 0x87},
    {0x2022, 0x95}, {0x2026, 0x85}, {0x2030, 0x89}, {0x2039, 0x8B}, {0x203A, 0x9B},
    {0x20AC, 0x80}, {0x2122, 0x99},
}};
}  // namespace

QChar DecodeByte(unsigned char byte)
{
    if (byte >= 0x80 && byte <= 0x9F)
        return QChar(kHigh[byte - 0x80]);
    return QChar(char16_t(byte));
}

bool EncodeChar(char16_t ch, unsigned char* byte)
{
    if (ch < 0x80 || (ch >= 0xA0 && ch <= 0xFF)) {
        *byte = static_cast<unsigned char>(ch);
        return true;
    }
    // U+0081 gives byte 0x81, but U+0080 fails, because byte 0x80 already stands for U+20AC.
    if (ch >= 0x80 && ch <= 0x9F) {
        // Only the five undefined bytes stand for themselves.
        if (kHigh[ch - 0x80] == ch) {
            *byte = static_cast<unsigned char>(ch);
            return true;
        }
        *byte = '?';
        return false;
    }
    std::size_t lo = 0;
    std::size_t hi = kReverse.size();
    // Lower-bound search: it ends with lo at the first entry not below ch, which may be one past
    // the table, hence the range check before the comparison.
    while (lo < hi) {
        const std::size_t mid = (lo + hi) / 2;
        if (kReverse[mid].ch < ch)
            lo = mid + 1;
        else
            hi = mid;
    }
    if (lo < kReverse.size() && kReverse[lo].ch == ch) {
        *byte = kReverse[lo].byte;
        return true;
    }
    *byte = '?';
    return false;
}

QString Decode(const char* data, qsizetype length)
{
    QString text(length, Qt::Uninitialized);
    QChar* out = text.data();
    for (qsizetype i = 0; i < length; ++i)
        out[i] = DecodeByte(static_cast<unsigned char>(data[i]));
    return text;
}

QString Decode(const QByteArray& bytes) { return Decode(bytes.constData(), bytes.size()); }

QByteArray Encode(const QString& text)
{
    const qsizetype n = text.size();
    // One byte per UTF-16 unit is the upper bound; surrogate pairs shrink to one byte, and the
    // final truncate cuts the unused end.
    QByteArray bytes(n, Qt::Uninitialized);
    char* out = bytes.data();
    const char16_t* in = reinterpret_cast<const char16_t*>(text.constData());
    qsizetype w = 0;
    for (qsizetype i = 0; i < n; ++i) {
        const char16_t ch = in[i];
        if (ch < 0x80) {
            out[w++] = static_cast<char>(ch);
            continue;
        }
        // A complete pair is one code point, so it gives one '?' and both units are consumed. A
        // lone surrogate falls through to EncodeChar, which gives '?' as well.
        if (QChar::isHighSurrogate(ch) && i + 1 < n && QChar::isLowSurrogate(in[i + 1])) {
            out[w++] = '?';
            ++i;
            continue;
        }
        unsigned char byte;
        EncodeChar(ch, &byte);
        out[w++] = static_cast<char>(byte);
    }
    bytes.truncate(w);
    return bytes;
}

bool CanEncode(const QString& text)
{
    unsigned char byte;
    for (const QChar c : text) {
        if (!EncodeChar(c.unicode(), &byte))
            return false;
    }
    return true;
}

}  // namespace Codec1252
