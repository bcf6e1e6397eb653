/*
 * Checks the conversion between single bytes and UTF-16 in both directions, first as a round trip
 * over the 256 byte values, then against fixed tables, and last against Qt's own decoder. The two
 * table tests loop over rows and hand each one to a helper, with a trace that names the failing
 * row.
 */
#include "platform/Codec1252.h"

#include <QStringDecoder>
#include <gtest/gtest.h>

TEST(Codec1252, EveryByteRoundTrips)
{
    QByteArray all;
    for (int b = 0; b < 256; ++b)
        all.append(static_cast<char>(b));
    const QString text = Codec1252::Decode(all);
    ASSERT_EQ(text.size(), 256);
    EXPECT_EQ(Codec1252::Encode(text), all);
    EXPECT_TRUE(Codec1252::CanEncode(text));
}

struct ByteRow {
    unsigned char byte;
    char16_t ch;
};

void CheckCodec1252Bytes(const ByteRow& param)
{
    const ByteRow row = param;
    EXPECT_EQ(Codec1252::DecodeByte(row.byte).unicode(), row.ch);
    unsigned char back = 0;
    // Encoding reports success through its return value and the byte through the pointer; the
    // table holds only characters that have a byte.
    EXPECT_TRUE(Codec1252::EncodeChar(row.ch, &back));
    EXPECT_EQ(back, row.byte);
}

TEST(Codec1252Bytes, Table)
{
    const ByteRow rows[] = {ByteRow{0x41, u'A'}, ByteRow{0x80, 0x20AC}, ByteRow{0x81, 0x0081}, ByteRow{0x8A, 0x0160},
        ByteRow{0x8D, 0x008D}, ByteRow{0x8F, 0x008F}, ByteRow{0x90, 0x0090}, ByteRow{0x93, 0x201C},
        ByteRow{0x99, 0x2122}, ByteRow{0x9D, 0x009D}, ByteRow{0x9F, 0x0178}, ByteRow{0xA0, 0x00A0},
        ByteRow{0xAE, 0x00AE}, ByteRow{0xE9, 0x00E9}, ByteRow{0xFF, 0x00FF}};
    for (size_t i = 0; i < std::size(rows); ++i) {
        SCOPED_TRACE("row " + std::to_string(i));
        CheckCodec1252Bytes(rows[i]);
    }
}

struct EncodeRow {
    const char16_t* text;
    QByteArray bytes;
};

void CheckCodec1252Encode(const EncodeRow& param)
{
    const EncodeRow row = param;
    // fromUtf16 without a length reads up to the terminating zero, so a row cannot contain U+0000.
    EXPECT_EQ(Codec1252::Encode(QString::fromUtf16(row.text)), row.bytes);
}

TEST(Codec1252Encode, Table)
{
    // The first expected literal is split before the 5 because a hex escape takes in the hex
    // digits that follow it.
    const EncodeRow rows[] = {EncodeRow{u"Caf\u00e9 \u20ac5",
                                  QByteArray("Caf\xe9 \x80"
                                             "5")},
        EncodeRow{u"\u0100x", QByteArray("?x")}, // Latin Extended-A
        EncodeRow{u"\u4e2d", QByteArray("?")}, // CJK
        EncodeRow{u"a\U0001F600b", QByteArray("a?b")}, // one '?' per code point
        EncodeRow{u"\u0080\u0099", QByteArray("??")}, // C1 controls the page redefines
        EncodeRow{u"Label\u00ae", QByteArray("Label\xae")}};
    for (size_t i = 0; i < std::size(rows); ++i) {
        SCOPED_TRACE("row " + std::to_string(i));
        CheckCodec1252Encode(rows[i]);
    }
}

// The defined bytes agree with ICU's windows-1252 table.
TEST(Codec1252, AgreesWithIcuOnDefinedBytes)
{
    QStringDecoder icu("windows-1252");
    if (!icu.isValid())
        GTEST_SKIP() << "no windows-1252 decoder in this Qt";
    for (int b = 0; b < 256; ++b) {
        // These five bytes have no character in the page. The table above expects them to decode
        // to the control of the same value, which another decoder need not do.
        if (b == 0x81 || b == 0x8D || b == 0x8F || b == 0x90 || b == 0x9D)
            continue;
        const QByteArray one(1, static_cast<char>(b));
        const QString expected = icu.decode(one);
        EXPECT_EQ(Codec1252::Decode(one), expected) << "byte " << b;
    }
}
