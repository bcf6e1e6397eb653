// One-bit PNG files: what a reader decodes from them is the picture given,
// pixel for pixel, at odd widths, with repeated and changing rows, and the
// resolution recorded; one writer serves many pictures in a row.

#include "platform/MonoPng.h"

#include <QImage>
#include <QRandomGenerator>
#include <gtest/gtest.h>
#include <cmath>
#include <vector>

namespace {

struct Picture {
    int width;
    int height;
    std::vector<uint8_t> packed;   // set bit = black
    bool black(int x, int y) const { return packed[size_t(y) * size_t((width + 7) / 8) + size_t(x / 8)] & (0x80 >> (x % 8)); }
};

// Bars that run down the picture (rows repeat) with a noisy band below (rows change).
Picture sample(int width, int height, quint32 seed)
{
    Picture p{width, height, std::vector<uint8_t>(size_t((width + 7) / 8) * size_t(height), 0)};
    QRandomGenerator rng(seed);
    std::vector<bool> bars(static_cast<size_t>(width));
    for (int x = 0; x < width; ++x)
        bars[size_t(x)] = rng.bounded(2) == 1;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const bool on = y < height * 2 / 3 ? bars[size_t(x)] : rng.bounded(2) == 1;
            if (on)
                p.packed[size_t(y) * size_t((width + 7) / 8) + size_t(x / 8)] |= uint8_t(0x80 >> (x % 8));
        }
    return p;
}

TEST(MonoPng, DecodesToThePictureGiven)
{
    MonoPngWriter writer;   // one writer for every case: its stream is reused
    const struct {
        int width, height;
    } sizes[] = {{1, 1}, {7, 3}, {8, 2}, {9, 5}, {17, 1}, {264, 116}, {1000, 40}};
    quint32 seed = 1;
    for (const auto& s : sizes) {
        const Picture p = sample(s.width, s.height, seed++);
        const QByteArray png = writer.Encode(p.width, p.height, p.packed.data(), 200);
        ASSERT_FALSE(png.isEmpty()) << s.width << "x" << s.height;
        const QImage img = QImage::fromData(png, "PNG");
        ASSERT_FALSE(img.isNull()) << s.width << "x" << s.height;
        ASSERT_EQ(img.size(), QSize(p.width, p.height));
        int wrong = 0;
        for (int y = 0; y < p.height; ++y)
            for (int x = 0; x < p.width; ++x)
                wrong += (qGray(img.pixel(x, y)) < 128) != p.black(x, y);
        EXPECT_EQ(wrong, 0) << s.width << "x" << s.height;
        EXPECT_EQ(img.dotsPerMeterX(), int(std::lround(200 / 0.0254)));
    }
}

TEST(MonoPng, RefusesAnEmptyPicture)
{
    MonoPngWriter writer;
    const uint8_t byte = 0;
    EXPECT_TRUE(writer.Encode(0, 5, &byte, 200).isEmpty());
    EXPECT_TRUE(writer.Encode(5, 0, &byte, 200).isEmpty());
    EXPECT_TRUE(writer.Encode(5, 5, nullptr, 200).isEmpty());
}

}
