#include "core/AppInfo.h"

#include <QApplication>
#include <QMainWindow>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(AppInfo::ProductName());
    QApplication::setOrganizationName(QStringLiteral("Pellucor"));
    QMainWindow w;
    w.setObjectName(QStringLiteral("frmMain"));
    w.setWindowTitle(AppInfo::ProgramTitle());
    w.resize(1024, 768);
    w.show();
    return app.exec();
}
