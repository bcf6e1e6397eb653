#pragma once
// The values a print-mode command line ("-P") hands to the rest of the program for its one job.
// They hold only while that job runs: the command-line print clears them when it returns, so
// a later print of any label asks as usual.

#include <QString>
#include <array>

extern QString g_sCmdLineODBC;                          // "-ODBC" value of an opening command line
extern QString g_sCmdLinePassword;                      // "-PW": data-source password (never traced)
extern std::array<QString, 5> g_sCmdLineFilterField;    // "-FF1" .. "-FF5"
extern std::array<QString, 5> g_sCmdLineFilterValue;    // "-FV1" .. "-FV5"
extern bool g_bCmdLineFilter;                           // some pair has both a field and a value
extern bool g_bCmdLinePrinting;                         // a command-line print job runs

namespace CmdLineValues {
// Clears the print-mode values (password, filter pairs, the filter and printing flags).
void ClearPrintValues();
}
