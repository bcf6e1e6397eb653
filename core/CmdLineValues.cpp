#include "core/CmdLineValues.h"

QString g_sCmdLineODBC;
QString g_sCmdLinePassword;
std::array<QString, 5> g_sCmdLineFilterField;
std::array<QString, 5> g_sCmdLineFilterValue;
bool g_bCmdLineFilter = false;
bool g_bCmdLinePrinting = false;

namespace CmdLineValues {
void ClearPrintValues()
{
    g_sCmdLinePassword.fill(u'\0');
    g_sCmdLinePassword.clear();
    for (QString& s : g_sCmdLineFilterField)
        s.clear();
    for (QString& s : g_sCmdLineFilterValue)
        s.clear();
    g_bCmdLineFilter = false;
    g_bCmdLinePrinting = false;
}
}
