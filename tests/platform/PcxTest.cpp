// PCX: run-length lines, 1-bit round trips, pictures written by netpbm
// (ppmtopcx) read back, ours read by netpbm (pcxtoppm), damaged files.

#include "tests/common/ToolCheck.h"
#include "platform/Pcx.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// A black-and-white test pattern: a frame, a diagonal and a checker block,
// so that rows, columns and odd widths all matter.
QImage pattern(int w, int h)
{
    // In Format_RGB32, setPixel takes a colour. In a monochrome format the same call would take a
    // colour table index.
    QImage img(w, h, QImage::Format_RGB32);
    img.fill(Qt::white);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            // At 1x1 the single pixel belongs to the frame, so even the smallest picture has a
            // black pixel to lose.
            const bool frame = x == 0 || y == 0 || x == w - 1 || y == h - 1;
            const bool diagonal = x == y;
            // Integer division by 3 makes cells of 3x3 pixels, limited to the lower right quarter.
            // At 16x16, (9, 9) gives 3 + 3 = 6, even and black, while (12, 9) gives 4 + 3 = 7 and
            // stays white.
            const bool checker = x > w / 2 && y > h / 2 && ((x / 3 + y / 3) % 2 == 0);
            if (frame || diagonal || checker)
                img.setPixel(x, y, qRgb(0, 0, 0));
        }
    return img;
}

// Compares colours through pixel(), so an RGB32 source can be held against a Format_Mono result.
// The mask drops the alpha byte.
bool samePixels(const QImage& a, const QImage& b)
{
    // The size test comes first because the loops take their bounds from a and would otherwise
    // read outside a smaller b.
    if (a.size() != b.size())
        return false;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            if ((a.pixel(x, y) & 0xFFFFFF) != (b.pixel(x, y) & 0xFFFFFF))
                return false;
    return true;
}

// A second, minimal decoder, so that EncodeLine is not judged by Pcx::Read. It expects a value
// byte after each count byte and does no checking for cut input.
QByteArray decode(const QByteArray& rle)
{
    QByteArray out;
    for (qsizetype i = 0; i < rle.size(); ++i) {
        const auto b = uint8_t(rle[i]);
        // Two set top bits mark a count in the low six bits, and the next byte is the value: C5 07
        // becomes five bytes of 07. Other bytes stand for themselves.
        if ((b & 0xC0) == 0xC0)
            out.append(QByteArray(b & 0x3F, rle[++i]));
        else
            out.append(char(b));
    }
    return out;
}

}

TEST(PcxTest, LineEncodingRoundTripsAndKeepsItsRules)
{
    struct Row {
        const char* what;
        QByteArray line;
    };
    // The lengths are given explicitly because several lines contain zero bytes, at which a plain
    // C string would end. In the second row, a bare C0 in the output would be read as a count, so
    // it has to be written as C1 C0.
    const Row rows[] = {
        {"literal bytes below 0xC0", QByteArray("\x01\x02\x03\x7F", 4)},
        {"a byte with the two top bits set is always a run", QByteArray("\xC0\xFF\x00", 3)},
        {"a run of 63 is the longest", QByteArray(63, '\xAA')},
        {"a run of 64 splits", QByteArray(64, '\x00')},
        {"a run of 200", QByteArray(200, '\xFF')},
        {"alternating", QByteArray("\x00\xFF\x00\xFF\x00", 5)},
    };
    for (const Row& r : rows) {
        const QByteArray enc = Pcx::EncodeLine(reinterpret_cast<const uint8_t*>(r.line.constData()), int(r.line.size()));
        EXPECT_EQ(decode(enc), r.line) << r.what;
        // Walks the output in the decoder's steps. The extra increment skips the value of a run,
        // which may itself have both top bits set, as in C1 FF, and must not be taken for a count.
        for (qsizetype i = 0; i < enc.size(); ++i) {
            const auto b = uint8_t(enc[i]);
            if ((b & 0xC0) == 0xC0) {
                EXPECT_GE(b & 0x3F, 1) << r.what;
                ++i;
            }
        }
    }
    // 64 equal bytes: a run of 63 and a run of 1.
    const QByteArray z(64, '\x00');
    // FF is C0 | 63, followed by its value 00. The one byte left over is below C0 and is expected
    // as a plain 00, not as the two bytes C1 00.
    EXPECT_EQ(Pcx::EncodeLine(reinterpret_cast<const uint8_t*>(z.constData()), 64), QByteArray("\xFF\x00\x00", 3));
}

TEST(PcxTest, OneBitPicturesRoundTripAtOddSizes)
{
    // Widths such as 7, 17 and 203 leave the last byte of a line partly used. Width 600 needs 75
    // bytes, an odd number that must be padded to 76, and its black top line is longer than one
    // run of 63 can hold.
    const QSize sizes[] = {{1, 1}, {7, 3}, {8, 8}, {15, 2}, {16, 16}, {17, 5}, {203, 41}, {600, 7}};
    for (const QSize s : sizes) {
        const QImage src = pattern(s.width(), s.height());
        const QByteArray bytes = Pcx::Write1Bit(src, 203, 300);
        // The header takes 128 bytes. This has to stop the test on failure, since the checks below
        // index up to byte 67.
        ASSERT_GE(bytes.size(), 128);
        EXPECT_EQ(uint8_t(bytes[0]), 10);
        EXPECT_EQ(uint8_t(bytes[3]), 1) << "bits per pixel";
        EXPECT_EQ(uint8_t(bytes[65]), 1) << "planes";
        // The line length is stored low byte first. A width of 17 needs 3 bytes, so an even length
        // means at least 4; 203 needs 26, which is even already.
        const int bpl = uint8_t(bytes[66]) | (uint8_t(bytes[67]) << 8);
        EXPECT_EQ(bpl % 2, 0) << "lines are an even number of bytes";
        EXPECT_GE(bpl * 8, s.width());
        QImage back;
        QString why;
        int dx = 0, dy = 0;
        ASSERT_TRUE(Pcx::Read(bytes, back, &why, &dx, &dy)) << why.toStdString();
        EXPECT_EQ(back.format(), QImage::Format_Mono);
        EXPECT_TRUE(samePixels(src, back)) << s.width() << "x" << s.height();
        // The two resolutions differ, so swapping them on writing or reading would show.
        EXPECT_EQ(dx, 203);
        EXPECT_EQ(dy, 300);
    }
}

TEST(PcxTest, WritingAMonochromeImageKeepsItsColoursNotItsIndexes)
{
    // Index 0 white, index 1 black: the file still has black where the image is black.
    QImage mono(9, 2, QImage::Format_Mono);
    // The table order is the point of the test: a writer that copied the index bits without
    // looking up their colours could not be right for both possible orders.
    mono.setColorTable({qRgb(255, 255, 255), qRgb(0, 0, 0)});
    mono.fill(0);
    // For a monochrome image the last argument is an index, here 1, which the table above makes
    // black.
    mono.setPixel(3, 1, 1);
    QImage back;
    ASSERT_TRUE(Pcx::Read(Pcx::Write1Bit(mono), back));
    EXPECT_EQ(back.pixel(3, 1) & 0xFFFFFF, 0u);
    EXPECT_EQ(back.pixel(0, 0) & 0xFFFFFF, 0xFFFFFFu);
}

TEST(PcxTest, DamagedFilesAreRefusedWithAReason)
{
    // The damaged variants start as copies of this valid file. QByteArray detaches on writing, so
    // changing a copy leaves this one intact.
    const QByteArray good = Pcx::Write1Bit(pattern(40, 30));
    struct Row {
        const char* what;
        QByteArray bytes;
    };
    QByteArray badDepth = good;
    badDepth[3] = 3;
    QByteArray badMaker = good;
    badMaker[0] = 11;
    QByteArray shortLine = good;
    // 40 pixels at one bit need 5 bytes, so a line length of 1 cannot hold a row.
    shortLine[66] = 1;
    shortLine[67] = 0;
    QByteArray huge = good;
    // These are the right and bottom edges, two bytes each. Both become 65535, which asks for a
    // picture of up to 65536 by 65536 pixels.
    huge[8] = huge[9] = huge[10] = huge[11] = char(0xFF);
    const Row rows[] = {
        {"empty", QByteArray()},
        {"header only, cut", good.left(100)},
        {"picture data cut", good.left(good.size() - 20)},
        {"run cut after its count", good.left(128) + QByteArray("\xC5", 1)},
        {"unknown depth", badDepth},
        {"not a PCX maker byte", badMaker},
        {"line length shorter than the width", shortLine},
        {"a size beyond what we allocate", huge},
    };
    for (const Row& r : rows) {
        // A fresh image and reason for each row, so that nothing left by an earlier row can
        // satisfy or spoil the checks.
        QImage img;
        QString why;
        EXPECT_FALSE(Pcx::Read(r.bytes, img, &why)) << r.what;
        EXPECT_FALSE(why.isEmpty()) << r.what;
        EXPECT_TRUE(img.isNull()) << r.what;
    }
}

TEST(PcxTest, SaveReplacesTheFileAndReportsAFolderThatIsMissing)
{
    // The folder and its contents are removed when this object goes out of scope.
    QTemporaryDir dir;
    const QString path = dir.filePath("page.pcx");
    QString why;
    ASSERT_TRUE(Pcx::Save1Bit(pattern(20, 10), path, &why)) << why.toStdString();
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    QImage back;
    ASSERT_TRUE(Pcx::Read(f.readAll(), back));
    EXPECT_TRUE(samePixels(pattern(20, 10), back));
    EXPECT_FALSE(Pcx::Save1Bit(pattern(2, 2), dir.filePath("missing/page.pcx"), &why));
    EXPECT_FALSE(why.isEmpty());
    // A null image has to be refused even though the path itself is writable.
    EXPECT_FALSE(Pcx::Save1Bit(QImage(), path, &why));
}

// netpbm reads what we write, and we read what netpbm writes.
class PcxNetpbmTest : public ::testing::Test {
protected:
    // Both tools are required for the whole fixture, although each test runs just one of them.
    void SetUp() override
    {
        m_toPpm = QStandardPaths::findExecutable("pcxtoppm");
        m_toPcx = QStandardPaths::findExecutable("ppmtopcx");
        if (m_toPpm.isEmpty() || m_toPcx.isEmpty())
            SKIP_OR_FAIL_IN_CI("netpbm is not installed (scripts/install-deps.sh installs it)");
    }
    // Runs a tool as a filter from standard input to standard output. A failed start, ten seconds
    // without finishing or a non-zero exit code gives an empty array, which the callers assert
    // against.
    static QByteArray run(const QString& exe, const QStringList& args, const QByteArray& in)
    {
        QProcess p;
        p.start(exe, args);
        p.write(in);
        // Marks the end of the input; a tool that reads to the end would otherwise wait until the
        // timeout.
        p.closeWriteChannel();
        if (!p.waitForFinished(10000) || p.exitCode() != 0)
            return {};
        return p.readAllStandardOutput();
    }
    QString m_toPpm, m_toPcx;
};

TEST_F(PcxNetpbmTest, NetpbmReadsOurOneBitFiles)
{
    for (const QSize s : {QSize(17, 5), QSize(203, 41)}) {
        const QImage src = pattern(s.width(), s.height());
        const QByteArray ppm = run(m_toPpm, {}, Pcx::Write1Bit(src));
        ASSERT_FALSE(ppm.isEmpty());
        QImage back;
        ASSERT_TRUE(back.loadFromData(ppm, "PPM"));
        EXPECT_TRUE(samePixels(src, back)) << s.width() << "x" << s.height();
    }
}

TEST_F(PcxNetpbmTest, WeReadNetpbmFilesOfEveryLayoutItWrites)
{
    // A picture with few colours and one with many, in each layout ppmtopcx offers.
    QImage few(23, 9, QImage::Format_RGB32);
    few.fill(Qt::white);
    for (int x = 0; x < 23; ++x)
        few.setPixel(x, x % 9, qRgb(0, 0, 0));
    QImage many(31, 12, QImage::Format_RGB32);
    // Red and green alone tell the pixels apart, as x * 8 and y * 20 stay below 256. That makes 31
    // * 12 = 372 colours, more than a palette of 256 can hold.
    for (int y = 0; y < 12; ++y)
        for (int x = 0; x < 31; ++x)
            many.setPixel(x, y, qRgb(x * 8, y * 20, (x * y) % 256));
    struct Row {
        const char* what;
        const QImage* image;
        QStringList args;
    };
    const Row rows[] = {
        {"two colours", &few, {}},
        {"two colours, packed", &few, {"-packed"}},
        {"two colours, 8 bits", &few, {"-8bit"}},
        {"true colour", &many, {"-24bit"}},
        {"many colours, 8 bits", &many, {}},
    };
    for (const Row& r : rows) {
        QByteArray ppmIn;
        {
            // The inner block ends the buffer's life before ppmIn, the array it writes into, is
            // passed to the tool.
            QBuffer buf(&ppmIn);
            buf.open(QIODevice::WriteOnly);
            ASSERT_TRUE(r.image->save(&buf, "PPM"));
        }
        const QByteArray pcx = run(m_toPcx, r.args, ppmIn);
        ASSERT_FALSE(pcx.isEmpty()) << r.what;
        QImage back;
        QString why;
        ASSERT_TRUE(Pcx::Read(pcx, back, &why)) << r.what << ": " << why.toStdString();
        if (r.image == &many && r.args.isEmpty())
            EXPECT_EQ(back.size(), r.image->size()) << r.what;   // quantised to 256 colours by netpbm
        else
            EXPECT_TRUE(samePixels(*r.image, back)) << r.what;
    }
}
