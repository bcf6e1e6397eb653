#include "platform/MonoPng.h"

#include <zlib.h>

#include <cmath>
#include <cstring>

struct MonoPngWriter::Stream {
    z_stream z{};
    bool ready = false;
    ~Stream()
    {
        if (ready)
            deflateEnd(&z);
    }
};

namespace {
void pngPut32(QByteArray& out, uint32_t v)
{
    const char b[4] = {char(v >> 24), char(v >> 16), char(v >> 8), char(v)};
    out.append(b, 4);
}

// Appends a chunk: length, type, data and the CRC of type and data.
void pngChunk(QByteArray& out, const char* type, const QByteArray& data)
{
    pngPut32(out, uint32_t(data.size()));
    const qsizetype start = out.size();
    out.append(type, 4);
    out.append(data);
    const auto* p = reinterpret_cast<const Bytef*>(out.constData() + start);
    pngPut32(out, uint32_t(crc32(0, p, uInt(out.size() - start))));
}
}

MonoPngWriter::MonoPngWriter() : m_z(std::make_unique<Stream>()) {}
MonoPngWriter::~MonoPngWriter() = default;

QByteArray MonoPngWriter::Encode(int width, int height, const uint8_t* packed, int dpi)
{
    if (width <= 0 || height <= 0 || width > (1 << 20) || height > (1 << 20) || !packed)
        return {};
    // Run-length matching uses no hash table: the smallest memory level keeps
    // the reset, which clears that table, cheap.
    if (!m_z->ready) {
        if (deflateInit2(&m_z->z, 1, Z_DEFLATED, 15, 2, Z_RLE) != Z_OK)
            return {};
        m_z->ready = true;
    } else if (deflateReset(&m_z->z) != Z_OK) {
        return {};
    }
    // PNG grey one bit counts 1 as white. Every row but the first is stored
    // as its difference from the row above (filter "Up"): the repeated rows
    // of a symbol become zeros, which run-length matching packs at once.
    const qsizetype rowBytes = (qsizetype(width) + 7) / 8;
    m_raw.resize((rowBytes + 1) * height);
    auto* raw = reinterpret_cast<uint8_t*>(m_raw.data());
    const uint8_t tail = width % 8 ? uint8_t(0xFF00u >> (width % 8)) : uint8_t(0xFF);
    for (int y = 0; y < height; ++y) {
        uint8_t* dst = raw + y * (rowBytes + 1);
        const uint8_t* src = packed + y * rowBytes;
        if (y == 0) {
            dst[0] = 0;
            for (qsizetype i = 0; i < rowBytes; ++i)
                dst[1 + i] = uint8_t(~src[i]);
            dst[rowBytes] &= tail;   // padding bits stay 0
            continue;
        }
        // ~a - ~b == b - a (mod 256); the padding bits are 0 in both rows.
        const uint8_t* above = src - rowBytes;
        dst[0] = 2;
        for (qsizetype i = 0; i < rowBytes; ++i)
            dst[1 + i] = uint8_t(above[i] - src[i]);
        dst[rowBytes] &= tail;
    }
    QByteArray idat;
    idat.resize(qsizetype(deflateBound(&m_z->z, uLong(m_raw.size()))));
    m_z->z.next_in = raw;
    m_z->z.avail_in = uInt(m_raw.size());
    m_z->z.next_out = reinterpret_cast<Bytef*>(idat.data());
    m_z->z.avail_out = uInt(idat.size());
    if (deflate(&m_z->z, Z_FINISH) != Z_STREAM_END)
        return {};
    idat.resize(idat.size() - qsizetype(m_z->z.avail_out));

    QByteArray out;
    out.reserve(idat.size() + 80);
    out.append("\x89PNG\r\n\x1a\n", 8);
    QByteArray ihdr;
    pngPut32(ihdr, uint32_t(width));
    pngPut32(ihdr, uint32_t(height));
    ihdr.append(char(1));   // bit depth
    ihdr.append(char(0));   // grey
    ihdr.append(3, char(0));   // deflate, adaptive filtering, no interlace
    pngChunk(out, "IHDR", ihdr);
    if (dpi > 0) {
        QByteArray phys;
        const uint32_t perMetre = uint32_t(std::lround(dpi / 0.0254));
        pngPut32(phys, perMetre);
        pngPut32(phys, perMetre);
        phys.append(char(1));   // metres
        pngChunk(out, "pHYs", phys);
    }
    pngChunk(out, "IDAT", idat);
    pngChunk(out, "IEND", QByteArray());
    return out;
}
