/*
 * Builds a one-line system description from Qt's QSysInfo, putting it together afresh on every
 * call.
 */
#include "core/classOSVer.h"

#include <QSysInfo>

QString classOSVer::GetInfoString() const
{
    return QSysInfo::kernelType() + QLatin1Char(' ') + QSysInfo::kernelVersion() + QStringLiteral(" (")
        + QSysInfo::prettyProductName() + QStringLiteral(") ") + QSysInfo::currentCpuArchitecture();
}
