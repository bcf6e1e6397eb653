#include "app/AppIcon.h"
#include "app/StartMDI.h"
#include "core/AppInfo.h"

#include <QApplication>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(AppInfo::ProductName());
    QApplication::setOrganizationName(QStringLiteral("Pellucor"));
    QApplication::setWindowIcon(AppIcon::Icon());
    return StartMDI::Run();
}
