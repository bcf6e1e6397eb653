#include "app/AppIcon.h"
#include "app/StartMDI.h"
#include "core/AppInfo.h"
#include "core/classCmdLine.h"

#include <QApplication>

#include <malloc.h>

int main(int argc, char** argv)
{
    // A print job allocates and frees the same large buffers for every page
    // (the PDF writer's 10,000,000-byte compression buffers): serve them from
    // the heap and keep them for reuse instead of mapping, faulting in and
    // unmapping them on every page. 32 MiB is the largest threshold allowed.
    mallopt(M_MMAP_THRESHOLD, 32 * 1024 * 1024);
    mallopt(M_TRIM_THRESHOLD, 64 * 1024 * 1024);
    QApplication app(argc, argv);
    QApplication::setApplicationName(AppInfo::ProductName());
    QApplication::setOrganizationName(QStringLiteral("Pellucor"));
    QApplication::setWindowIcon(AppIcon::Icon());
    // The arguments as given; then passwords on the command line leave the process list.
    QStringList args = QCoreApplication::arguments();
    classCmdLine::HidePasswordsInArguments(argc, argv);
    return StartMDI::Run(std::move(args));
}
