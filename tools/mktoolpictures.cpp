// Writes the pictures the program folder ships for the Formatting toolbar's text-style tools
// (PtResource/img_transbg_toolbar_font*.gif), drawn by the program's own picture code, with
// their light grey ground transparent. Run by hand after the pictures change:
//   mktoolpictures share/veltrane/PtResource

#include "core/ui/ToolPictures.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <cstdio>

namespace {

void put16(QByteArray& b, int v)
{
    b.append(char(v & 0xFF));
    b.append(char((v >> 8) & 0xFF));
}

// A GIF89a file of an 8-bit picture. The image data are written as 9-bit codes with a clear
// code before the code table would grow, so no code ever stands for more than one pixel.
QByteArray gif(const QImage& source, QRgb transparent)
{
    const QImage img = source.convertToFormat(QImage::Format_Indexed8, Qt::ThresholdDither | Qt::AvoidDither);
    QList<QRgb> table = img.colorTable();
    while (table.size() < 256)
        table << 0;
    int clear = -1;
    for (int i = 0; i < img.colorCount(); ++i)
        if ((img.colorTable()[i] & 0xFFFFFF) == (transparent & 0xFFFFFF))
            clear = i;

    QByteArray b("GIF89a");
    put16(b, img.width());
    put16(b, img.height());
    b.append(char(0xF7));   // global table of 256 colours
    b.append(char(0));
    b.append(char(0));
    for (QRgb c : table) {
        b.append(char(qRed(c)));
        b.append(char(qGreen(c)));
        b.append(char(qBlue(c)));
    }
    if (clear >= 0) {
        b.append("\x21\xF9\x04\x01", 4);
        put16(b, 0);
        b.append(char(clear));
        b.append(char(0));
    }
    b.append(char(0x2C));
    put16(b, 0);
    put16(b, 0);
    put16(b, img.width());
    put16(b, img.height());
    b.append(char(0));
    b.append(char(8));   // minimum code size

    QByteArray data;
    uint32_t acc = 0;
    int bits = 0;
    auto code = [&](int c) {
        acc |= uint32_t(c) << bits;
        bits += 9;
        while (bits >= 8) {
            data.append(char(acc & 0xFF));
            acc >>= 8;
            bits -= 8;
        }
    };
    constexpr int kClear = 256, kEnd = 257;
    int sinceClear = 0;
    code(kClear);
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x) {
            if (sinceClear == 250) {
                code(kClear);
                sinceClear = 0;
            }
            code(img.pixelIndex(x, y));
            ++sinceClear;
        }
    code(kEnd);
    if (bits > 0)
        data.append(char(acc & 0xFF));
    for (int i = 0; i < data.size(); i += 255) {
        const QByteArray block = data.mid(i, 255);
        b.append(char(block.size()));
        b.append(block);
    }
    b.append(char(0));
    b.append(char(0x3B));
    return b;
}

}

int main(int argc, char** argv)
{
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: mktoolpictures FOLDER\n");
        return 2;
    }
    const QDir dir(QString::fromLocal8Bit(argv[1]));
    if (!QDir().mkpath(dir.path()))
        return 1;
    const std::pair<const char*, int> files[] = {{"img_transbg_toolbar_fontbold.gif", 538},
                                                 {"img_transbg_toolbar_fontitalics.gif", 539},
                                                 {"img_transbg_toolbar_fontunderline.gif", 540}};
    for (const auto& [name, picture] : files) {
        QFile f(dir.filePath(QString::fromLatin1(name)));
        if (!f.open(QIODevice::WriteOnly) || f.write(gif(ToolPictures::Draw(picture), ToolPictures::kGround)) < 0) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(f.fileName()));
            return 1;
        }
    }
    return 0;
}
