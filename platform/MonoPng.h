#pragma once
// One-bit PNG files written straight from packed rows: each row is stored as
// its difference from the row above and deflated with run-length matching
// through one stream that is reset, not rebuilt, for every picture. A batch of barcode pictures spends
// far less in it than in a general PNG writer, whose per-picture set-up and
// row-filter trials cost more than the symbols' drawing.

#include <QByteArray>
#include <cstdint>
#include <memory>

class MonoPngWriter {
public:
    MonoPngWriter();
    ~MonoPngWriter();
    MonoPngWriter(const MonoPngWriter&) = delete;
    MonoPngWriter& operator=(const MonoPngWriter&) = delete;

    // The PNG file of a width x height picture whose rows follow each other in
    // packed, each (width + 7) / 8 bytes, most significant bit first, a set bit
    // being black. dpi > 0 is recorded in the file. Empty when the picture is
    // empty or too large, or the compression fails.
    QByteArray Encode(int width, int height, const uint8_t* packed, int dpi);

private:
    struct Stream;
    std::unique_ptr<Stream> m_z;
    QByteArray m_raw;
};
