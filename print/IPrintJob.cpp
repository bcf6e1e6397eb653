/*
 * Holds the two globals the print loops share, returns them to their start values on a service
 * reset, and finds the current job target through the installed print services.
 */
#include "print/IPrintJob.h"

#include "core/ini.h"
#include "platform/ServiceHook.h"
#include "print/PrintServices.h"

QString g_sOneUp = QStringLiteral("0");
int16_t g_nCopyIndexZB = 0;

namespace {
// The job's globals go back to their start values with the service hooks.
const bool g_jobGlobalsReset = [] {
    Services::OnReset([] {
        g_sOneUp = QStringLiteral("0");
        g_nCopyIndexZB = 0;
    });
    return true;
}();
}

namespace PrintJobs {
IPrintJob* Current()
{
    IPrintServices* s = PrintServices::Current();
    return s ? s->CurrentJob() : nullptr;
}

QString ReadOneUp()
{
    // Stays "0" unless the registry read puts another value in.
    QString v = QStringLiteral("0");
    ini::ReadEntryValue(ini::RegistryRoot::LocalMachine, QStringLiteral("SOFTWARE\\PELLUCOR TECHNOLOGIES\\VELTRANE\\OPTIONS"),
                        QStringLiteral("OneUp"), v);
    return v;
}
}
