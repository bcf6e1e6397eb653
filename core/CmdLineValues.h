#pragma once
// The values a print-mode command line ("-P") hands to the rest of the program. The password
// and the two job flags hold only while its job runs; the filter pairs stay until the next
// print-mode command line, so they also answer the prompts of later prints.

#include <QString>
#include <array>

extern QString g_sCmdLineODBC;                          // "-ODBC" value of an opening command line
extern QString g_sCmdLinePassword;                      // "-PW": data-source password (never traced)
extern std::array<QString, 5> g_sCmdLineFilterField;    // "-FF1" .. "-FF5"
extern std::array<QString, 5> g_sCmdLineFilterValue;    // "-FV1" .. "-FV5"
extern bool g_bCmdLineFilter;                           // some pair has both a field and a value
extern bool g_bCmdLinePrinting;                         // a command-line print job runs
extern bool g_bCmdLineUnattended;                       // nobody answers it ("-U", or handed over)

namespace CmdLineValues {
// Clears the print-mode values (password, filter pairs, the filter and job flags).
void ClearPrintValues();
// The end of a command-line job: the password and the job flags go, the filter pairs stay.
void EndPrintJob();
}
