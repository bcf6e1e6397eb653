#include "core/CmdLineValues.h"

#include "platform/ResetToStart.h"

QString g_sCmdLineODBC;
QString g_sCmdLinePassword;
std::array<QString, 5> g_sCmdLineFilterField;
std::array<QString, 5> g_sCmdLineFilterValue;
bool g_bCmdLineFilter = false;
bool g_bCmdLinePrinting = false;
bool g_bCmdLineUnattended = false;

namespace {
// Part of the program-state reset: no command-line job, no filter, no password.
const bool kCmdLineValuesReset = Services::ResetToStart(g_sCmdLineODBC, g_sCmdLinePassword, g_sCmdLineFilterField,
                                                        g_sCmdLineFilterValue, g_bCmdLineFilter, g_bCmdLinePrinting,
                                                        g_bCmdLineUnattended);
}

namespace CmdLineValues {
void ClearPrintValues()
{
    EndPrintJob();
    for (QString& s : g_sCmdLineFilterField)
        s.clear();
    for (QString& s : g_sCmdLineFilterValue)
        s.clear();
    g_bCmdLineFilter = false;
}

void EndPrintJob()
{
    g_sCmdLinePassword.fill(u'\0');
    g_sCmdLinePassword.clear();
    g_bCmdLinePrinting = false;
    g_bCmdLineUnattended = false;
}
}
