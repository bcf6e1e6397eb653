// Writes the QuickBooks caches of the program folder at build time:
//   mkqbcache <program folder> [<demo label>]
// QuickBooksInterfaceFile.lat (United States), QuickBooksInterfaceFileCA.lat
// (Canada), the picture of the QuickBooks prompt the reminder shows and, when
// named, the QuickBooks demo label.

#include "print/QuickBooksDemoLabel.h"
#include "data/modQuickBooksUtils.h"
#include "platform/ScriptedDialogService.h"

#include <QDir>
#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <cstdio>

namespace {
// A sketch of the prompt QuickBooks shows when a program asks for access.
bool drawPrompt(const QString& path)
{
    QImage img(336, 171, QImage::Format_RGB32);
    img.fill(QColor(236, 236, 236));
    QPainter p(&img);
    p.fillRect(0, 0, 336, 22, QColor(40, 90, 160));
    p.setPen(Qt::white);
    QFont f(QStringLiteral("DejaVu Sans"), 8);
    f.setBold(true);
    p.setFont(f);
    p.drawText(8, 15, QStringLiteral("QuickBooks - Application Certificate"));
    f.setBold(false);
    p.setFont(f);
    p.setPen(Qt::black);
    p.drawText(QRect(12, 30, 312, 60), Qt::TextWordWrap,
               QStringLiteral("An application is requesting access to the following company file: "
                              "Pellucor Bar Code Veltrane. Do you want to allow this application to read "
                              "data from the company file?"));
    const char* options[] = {"No", "Yes, prompt each time", "Yes, whenever this company file is open"};
    for (int i = 0; i < 3; ++i) {
        p.drawEllipse(16, 96 + i * 16, 9, 9);
        p.drawText(32, 105 + i * 16, QString::fromLatin1(options[i]));
    }
    p.drawRect(250, 140, 70, 22);
    p.drawText(QRect(250, 140, 70, 22), Qt::AlignCenter, QStringLiteral("Continue..."));
    p.end();
    return img.save(path, "JPG", 90);
}
}

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (argc < 2) {
        fprintf(stderr, "usage: mkqbcache <program folder>\n");
        return 2;
    }
    const QDir folder(QString::fromLocal8Bit(argv[1]));
    folder.mkpath(QStringLiteral("PtResource"));
    const struct {
        QString file;
        QString country;
    } caches[] = {{modQuickBooksUtils::kUSFile, QStringLiteral("US")}, {modQuickBooksUtils::kCAFile, QStringLiteral("CA")}};
    for (const auto& c : caches) {
        QString error;
        if (!modQuickBooksUtils::WriteCacheSeed(folder.filePath(c.file), c.country, error)) {
            fprintf(stderr, "mkqbcache: %s: %s\n", qPrintable(c.file), qPrintable(error));
            return 1;
        }
    }
    if (!drawPrompt(folder.filePath(QStringLiteral("PtResource/img_QuickBooksShareWithVeltrane.jpg")))) {
        fprintf(stderr, "mkqbcache: cannot write the prompt picture\n");
        return 1;
    }
    if (argc > 2) {
        ScriptedDialogService dialogs;   // nothing may wait on a question at build time
        ScopedDialogService scoped(&dialogs);
        const QString error = QuickBooksDemoLabel::Write(QString::fromLocal8Bit(argv[2]));
        if (!error.isEmpty()) {
            fprintf(stderr, "mkqbcache: %s: %s\n", argv[2], qPrintable(error));
            return 1;
        }
    }
    return 0;
}
