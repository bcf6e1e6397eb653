# The reset check itself: small trees in a temporary folder (WORK), each with one planted file; a
# program-wide variable no reset names must fail the check, and the forms that are reset or are no
# program-wide variable must pass. Run by ctest (reset_rule.check_catches_each_form).
cmake_minimum_required(VERSION 3.16)
set(check ${CMAKE_CURRENT_LIST_DIR}/CheckResets.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/PlantedCases.cmake)

# name | planted file | its text (\n for a new line, @ for a semicolon) | expected result (fail or pass)
set(cases
  "unregistered|core/Help.cpp|int g_nCount = 0@|fail"
  "in_anonymous_namespace|core/Help.cpp|namespace {\nQString g_sName@\n}|fail"
  "array|core/Help.cpp|char g_buf[16]@|fail"
  "pointer|core/Help.cpp|classHelp* g_Help = nullptr@|fail"
  "one_of_two_registered|core/Help.cpp|int g_a = 0@\nint g_b = 0@\nnamespace {\nconst bool r = Services::ResetToStart(g_a)@\n}|fail"
  "named_in_a_comment|core/Help.cpp|int g_a = 0@\n// Services::ResetToStart(g_a)\n/* Services::OnReset([] { g_a = 0@ }) */|fail"
  "named_elsewhere|core/Help.cpp|int g_a = 0@\nvoid Clear() { g_a = 0@ }|fail"
  "registered|core/Help.cpp|int g_a = 0@\nQString g_s@\nnamespace {\nconst bool r = Services::ResetToStart(g_a, g_s)@\n}|pass"
  "on_reset_lambda|core/Help.cpp|char g_buf[16]@\nconst bool r = (Services::OnReset([] { g_buf[0] = 0@ }), true)@|pass"
  "constants|core/Help.cpp|const int g_kMax = 3@\nconstexpr int g_k2 = 4@\nstatic const QString g_s = QString()@|pass"
  "declaration|core/Help.cpp|extern int g_other@|pass"
  "hook|core/Help.cpp|ServiceHook<int> g_timeout{5}@|pass"
  "local_variable|core/Help.cpp|void f()\n{\n    int g_local = 0@\n    (void)g_local@\n}|pass"
  "other_name_in_anonymous_namespace|core/Help.cpp|namespace {\nint s_n@\n}|fail"
  "file_static|core/Help.cpp|static int s_nCount = 0@|fail"
  "other_name_in_a_named_namespace|core/Help.cpp|namespace Help {\nQString sLast@\n}|fail"
  "template_member|core/Help.cpp|std::map<QString, int> s_counts{}@|fail"
  "other_name_registered|core/Help.cpp|namespace {\nint s_n = 0@\nconst bool r = Services::ResetToStart(s_n)@\n}|pass"
  "declarations_of_types|core/Help.cpp|class classHelp@\nstruct Row@\nenum class Mode : int@\nusing Rows = QList<Row>@|pass"
)

veltrane_run_planted_cases(${check} ": " CASES ${cases})
