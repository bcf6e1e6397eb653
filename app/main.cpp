#include "app/AppIcon.h"
#include "app/StartMDI.h"
#include "core/AppInfo.h"

#include <QApplication>

#include <malloc.h>

int main(int argc, char** argv)
{
    // A print job allocates and frees the same large buffers for every page
    // (the PDF writer's compression): keep freed memory for reuse instead of
    // handing it back to the system and faulting it in again each time.
    mallopt(M_MMAP_THRESHOLD, 4 * 1024 * 1024);
    mallopt(M_TRIM_THRESHOLD, 32 * 1024 * 1024);
    QApplication app(argc, argv);
    QApplication::setApplicationName(AppInfo::ProductName());
    QApplication::setOrganizationName(QStringLiteral("Pellucor"));
    QApplication::setWindowIcon(AppIcon::Icon());
    return StartMDI::Run();
}
