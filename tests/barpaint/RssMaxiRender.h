#pragma once
// Renders MaxiCode and RSS symbols through the draw entry point into
// PNG files and reads a batch of them back with one ZXingReader call.

#include "barpaint/barpaint32.h"
#include "platform/DeviceContext.h"

#include <QByteArray>
#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QString>
#include <QStringList>

#include <map>

namespace RssMaxi {

inline bool HaveTool(const char* name)
{
    return !QStandardPaths::findExecutable(QString::fromLatin1(name)).isEmpty();
}

struct Drawn {
    int32_t status = 0;
    QImage image;
    BarDrawRecord rec{};
};

// Draws one symbol at dpi dots per inch, module or narrow width in mils,
// with a quiet margin of white around it.
inline Drawn Draw(int32_t sym, const QByteArray& data, void* extra, int32_t dpi = 300, int32_t rotation = 0,
                  float mils = 0.0f, const char* caption = "", int32_t capAlign = 0)
{
    Drawn d;
    BarDrawRecord& r = d.rec;
    r.sData = data.constData();
    r.nSymbology = sym;
    r.nUnits = 5;
    r.fBarWidth = mils;
    r.fBarHeight = 500;
    r.nRatio = 25;
    r.nRotation = rotation;
    r.nZoomPercent = 100;
    r.lBarColor = 0;
    r.lBackColor = 0xFFFFFF;
    r.sCaption = caption;
    r.sFontName = "DejaVu Sans";
    r.nFontSize = 8;
    r.nCapAlign = capAlign;
    r.lTextColor = 0;
    const int32_t margin = dpi / 4;
    r.fLeft = float(margin) * 1000.0f / float(dpi);
    r.fTop = r.fLeft;
    QImage img(dpi * 6, dpi * 6, QImage::Format_RGB32);
    img.fill(Qt::white);
    {
        DeviceContext dc(&img, dpi, dpi);
        BarBearerInfo bearer{0, 0.0f};
        BarResolution res{0, 0};
        d.status = DrawTheDevEzorMiscInfo(&dc, dpi, dpi, &r, extra, &bearer, &res);
    }
    if (d.status == 0) {
        const int w = int(r.fDrawnWidth * float(dpi) / 1000.0f + 0.5f) + 2 * margin;
        const int h = int(r.fDrawnHeight * float(dpi) / 1000.0f + 0.5f) + 2 * margin;
        d.image = img.copy(0, 0, w, h);
    }
    return d;
}

// ZXingReader's texts per file, one call for the whole batch.
inline std::map<QString, QStringList> ReadAll(const QStringList& files, const QString& format = {})
{
    QProcess p;
    QStringList args{QStringLiteral("-1")};
    if (!format.isEmpty())
        args << QStringLiteral("-format") << format;
    args += files;
    p.start(QStringLiteral("ZXingReader"), args);
    p.waitForFinished(120000);
    std::map<QString, QStringList> out;
    const QString text = QString::fromUtf8(p.readAllStandardOutput());
    static const QRegularExpression line(QStringLiteral("^(\\S+) (\\S+) \"(.*)\"$"));
    for (const QString& l : text.split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
        const auto m = line.match(l);
        if (m.hasMatch())
            out[m.captured(1)] << m.captured(3);
    }
    return out;
}

}
