#include "app/StartMDI.h"
#include "core/AppInfo.h"

#include <QApplication>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(AppInfo::ProductName());
    QApplication::setOrganizationName(QStringLiteral("Pellucor"));
    return StartMDI::Run();
}
