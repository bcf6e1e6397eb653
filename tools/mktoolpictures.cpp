// Writes the pictures the program folder ships for the Formatting toolbar's text-style tools
// (PtResource/img_transbg_toolbar_font*.gif), drawn by the program's own picture code, with
// their light grey ground transparent. Run by hand after the pictures change:
//   mktoolpictures share/veltrane/PtResource

#include "core/ui/ToolPictures.h"
#include "platform/Imaging.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <cstdio>

namespace {

// The picture as a GIF file with its light grey ground transparent.
QByteArray gif(const QImage& source, QRgb transparent)
{
    const QImage img = source.convertToFormat(QImage::Format_Indexed8, Qt::ThresholdDither | Qt::AvoidDither);
    int clear = -1;
    for (int i = 0; i < img.colorCount(); ++i)
        if ((img.colorTable()[i] & 0xFFFFFF) == (transparent & 0xFFFFFF))
            clear = i;
    return Imaging::EncodeGif(img, clear);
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
