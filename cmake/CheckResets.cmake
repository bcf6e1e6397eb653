# Every program-wide variable goes back to its start value through the one program-state reset
# (platform/ServiceHook.h, ARCHITECTURE.md): a variable at namespace scope (named g_... or not,
# in a named or anonymous namespace, static or not) that is not const (nor a ServiceHook or
# ServiceSlot, which reset themselves) must be registered in its own file, in a
# Services::ResetToStart(...) call or a Services::OnReset lambda that names it, unless it is on the
# short allow-list below, where every entry says why. Comments are not read. Run by ctest
# (reset_rule.*); ROOT is the tree.
cmake_minimum_required(VERSION 3.16)

set(folders platform core text model design print printers data wizard app barpaint barform)

# The variables left out, each with its reason: "<file> <name>".
set(allowed
  # The path of the process's private temporary folder for the signal handler: it lives as long as
  # the folder does, which is as long as the process.
  "platform/Folders.cpp g_tempPath"
  # Counts of the objects alive and the open Page Setup window: each follows its objects' own
  # lives (set when one is made, cleared when it goes), which the reset of the objects ends.
  "print/classPrinterMDI.cpp g_liveCount"
  "printers/epl/classEPL.cpp g_live"
  "printers/krx/classKRX.cpp g_live"
  "printers/zpl/classZPL.cpp g_liveCount"
  "print/ui/frmPageSetup.cpp g_instance"
  # The program's main window, controller and the services start-up installs over them, and the
  # filter prompt window the data windows install: each is set when its object is made and
  # cleared when it goes, which the program's teardown (and a test's) ends.
  "app/StartMDI.cpp s_main"
  "app/StartMDI.cpp s_boss"
  "app/StartMDI.cpp s_printerServices"
  "app/StartMDI_print.cpp s_printServices"
  "data/ui/frmEDSprompt.cpp s_prompt"
)

set(ws "[ \t\n]")
set(bad "")
foreach(folder IN LISTS folders)
  file(GLOB_RECURSE sources ${ROOT}/${folder}/*.cpp)
  foreach(f IN LISTS sources)
    file(RELATIVE_PATH rel ${ROOT} ${f})
    file(READ ${f} code)
    string(REGEX REPLACE "/\\*([^*]|\\*+[^*/])*\\*+/" " " code "${code}")
    string(REGEX REPLACE "//[^\n]*" "" code "${code}")
    string(REPLACE ";" "@" code "${code}")
    # Definitions at namespace scope (not indented), not const, not extern.
    string(REGEX MATCHALL "\n[A-Za-z_][^@(){}=\n]*[ \t*&][A-Za-z_][A-Za-z0-9_]*(\\[[^]\n]*\\])*${ws}*(=[^@]*|\\{[^@]*\\})?@" found "\n${code}")
    if(NOT found)
      continue()
    endif()
    # What the file's resets name: its ResetToStart calls and OnReset lambdas.
    string(REGEX MATCHALL "ResetToStart${ws}*\\([^@]*\\)" calls "${code}")
    string(REGEX MATCHALL "OnReset${ws}*\\(${ws}*\\[[^]]*\\][^{]*\\{[^}]*\\}" lambdas "${code}")
    set(named "${calls} ${lambdas}")
    foreach(d IN LISTS found)
      string(STRIP "${d}" d)
      if(d MATCHES "^(extern|const|constexpr|using|typedef|return|static${ws}+const|static${ws}+constexpr|inline${ws}+const|inline${ws}+constexpr|template|friend|class|struct|enum|union|namespace|static_assert|Q_[A-Z_]+)[^A-Za-z0-9_]")
        continue()
      endif()
      # The declared name: the last name before its brackets, braces, "=" or ";".
      string(REGEX REPLACE "(\\[[^]\n]*\\])*${ws}*(=[^@]*|\\{[^@]*\\})?@$" "" head "${d}")
      string(REGEX MATCH "[A-Za-z_][A-Za-z0-9_]*$" name "${head}")
      # A hook or slot goes back to its start by itself.
      if("${rel} ${name}" IN_LIST allowed OR d MATCHES "^(static${ws}+)?Service(Hook|Slot)${ws}*<")
        continue()
      endif()
      if(NOT named MATCHES "[^A-Za-z0-9_]${name}[^A-Za-z0-9_]")
        list(APPEND bad "${rel}: ${name} goes back to its start value through no reset (register it with Services::ResetToStart)")
      endif()
    endforeach()
  endforeach()
endforeach()

if(bad)
  list(JOIN bad "\n" text)
  message(FATAL_ERROR "Program-wide variables outside the program-state reset:\n${text}")
endif()
