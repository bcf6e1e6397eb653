#include "core/CommonApp.h"

#include "platform/Folders.h"

#include <QCoreApplication>
#include <QFileInfo>

namespace CommonApp {
QString GetAppPath(bool bTrailingSeparator)
{
    QString p = Folders::ProgramFolder();
    while (p.size() > 1 && p.endsWith(QLatin1Char('/')))
        p.chop(1);
    if (bTrailingSeparator && !p.endsWith(QLatin1Char('/')))
        p += QLatin1Char('/');
    return p;
}

QString AppBaseName(const QString& sExecutableName)
{
    QString name = QFileInfo(sExecutableName).completeBaseName();
    if (name.size() > 2 && (name.endsWith(QLatin1String("32")) || name.endsWith(QLatin1String("16"))))
        name.chop(2);
    return name;
}

QString GetAppBaseName()
{
    const QString exe = QCoreApplication::instance() ? QCoreApplication::applicationFilePath()
                                                     : QStringLiteral("vtrn32");
    return AppBaseName(QFileInfo(exe).fileName());
}
}
