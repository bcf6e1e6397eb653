# The service check itself: small trees in a temporary folder (WORK), each with one planted file;
# every form of a slot outside the service files must fail the check, and the forms that are no
# slot (or sit in a service file) must pass. Run by ctest (service_rule.check_catches_each_form).
cmake_minimum_required(VERSION 3.16)
set(check ${CMAKE_CURRENT_LIST_DIR}/CheckServiceHooks.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/PlantedCases.cmake)

# A header every tree holds: an interface, an abstract class without the I, a function alias.
set(header "#pragma once\n#include <functional>\nclass IViewer { public: virtual ~IViewer() = default; };\n\
class Shower {\npublic:\n    virtual ~Shower() = default;\n    virtual void Show() = 0;\n    int Count() const { return 0; }\n};\n\
namespace Help { using Viewer = std::function<void(int)>; }\n")

# name | planted file (a second one after a +: an empty header beside it) | its text (\n for a new
# line, @ for a semicolon) | expected result (fail or pass)
set(cases
  "hook|core/Help.cpp|namespace { int& h() { static ServiceHook<int> v{1}@ return *v@ } }|fail"
  "slot|core/Help.cpp|ServiceSlot<IViewer>& viewers() { static ServiceSlot<IViewer> s@ return s@ }|fail"
  "hook_alias|core/Help.h|template <class T> using Hook = ServiceHook<T>@|fail"
  "slot_alias|core/Help.h|using Viewers = ServiceSlot<IViewer>@|fail"
  "slot_typedef|core/Help.h|typedef ServiceHook<int> Hook@|fail"
  "static_function|core/Help.cpp|std::function<void(int)>& viewer() { static std::function<void(int)> v@ return v@ }|fail"
  "static_alias|core/Help.cpp|Help::Viewer& viewer() { static Help::Viewer v@ return v@ }|fail"
  "static_pointer|core/Help.cpp|IViewer*& viewer() { static IViewer* p = nullptr@ return p@ }|fail"
  "class_static|core/Help.h|struct Help2 { static std::function<void()> onShow@ }@|fail"
  "namespace_pointer|core/Help.cpp|namespace {\nIViewer* s_viewer = nullptr@\n}|fail"
  "namespace_function|core/Help.cpp|namespace {\nstd::function<void(int)> s_viewer@\n}|fail"
  "setter_into_state|core/Help.cpp|struct State { Help::Viewer v@ }@\nState& state()@\nvoid SetViewer(Help::Viewer v)\n{\n    state().v = std::move(v)@\n}|fail"
  "setter_pointer|core/Help.cpp|IViewer*& current()@\nvoid SetViewer(IViewer* p) { current() = p@ }|fail"
  "accessor_struct|core/Help.cpp|struct Gates {\n    std::function<bool()> ask@\n    int n = 0@\n}@\nGates& gates() { static Gates g@ return g@ }|fail"
  "accessor_struct_of_pointers|core/Help.cpp|struct Parts { IViewer* viewer = nullptr@ }@\nParts& parts() { static Parts p@ return p@ }|fail"
  "function_pointer_setter|core/Help.cpp|using Fn = int (*)(int)@\nFn& current()@\nvoid SetFn(Fn f) { current() = f@ }|fail"
  "function_pointer_param_setter|core/Help.cpp|int (*&current())(int)@\nvoid SetFn(int (*f)(int)) { current() = f@ }|fail"
  "namespace_function_pointer|core/Help.cpp|namespace {\nint (*s_fn)(int) = nullptr@\n}\nvoid SetFn(int (*f)(int)) { s_fn = f@ }|fail"
  "static_function_pointer_typedef|core/Help.cpp|typedef void (*Hook)(int)@\nHook& hook() { static Hook h = nullptr@ return h@ }|fail"
  "static_function_pointer|core/Help.h|struct Help4 { static void (*onShow)(int)@ }@|fail"
  "pointer_without_prefix|core/Help.cpp|Shower*& shower() { static Shower* p = nullptr@ return p@ }|fail"
  "owned_interface|core/Help.cpp|std::unique_ptr<IViewer>& viewer() { static std::unique_ptr<IViewer> p@ return p@ }|fail"
  "shared_interface|core/Help.cpp|namespace {\nstd::shared_ptr<Shower> s_shower@\n}|fail"
  "map_of_functions|core/Help.cpp|namespace {\nstd::map<int, std::function<void()>>& makers() { static std::map<int, std::function<void()>> m@ return m@ }\n}|fail"
  "map_of_alias|core/Help.cpp|std::map<int, Help::Viewer>& viewers() { static std::map<int, Help::Viewer> m@ return m@ }|fail"
  "alias_of_map|core/Help.cpp|using Viewers = std::map<int, Help::Viewer>@\nViewers& viewers() { static Viewers m@ return m@ }|fail"
  "inline_header_function|core/Help.h|inline std::function<void()> onShow@|fail"
  "extern_pointer|core/Help.h|extern IViewer* g_viewer@|fail"
  "struct_with_inline_functions|core/Help.cpp|struct Gates {\n    bool Ask() const { if (ask) { return ask()@ } return false@ }\n    std::function<bool()> ask@\n}@\nGates& gates() { static Gates g@ return g@ }|fail"
  "services_source_alone|core/HelpServices.cpp|static std::function<void()> f@|fail"
  "in_service_file|core/HelpServices.cpp+core/HelpServices.h|static ServiceHook<int> h@\nstatic std::function<void()> f@\nIViewer* s_v = nullptr@|pass"
  "service_header|core/HelpService.h|inline std::function<void()> onShow@\nServiceSlot<IViewer>& viewers()@|pass"
  "interface_setter_in_a_service_file|core/HelpServices.h|void SetViewer(IViewer* p)@|fail"
  "function_setter_in_a_service_file|core/HelpService.h|void SetCancelCheck(std::function<bool()> check)@|fail"
  "static_member_setter_in_a_service_file|core/HelpService.h|class HelpService {\npublic:\n    static HelpService* SetCurrent(IViewer* p)@\n}@|fail"
  "member_setter_in_a_service_file|core/HelpService.h|class ScriptedHelp {\npublic:\n    void SetTrace(std::function<void()> f)@\n}@|pass"
  "function_pointer_setter_in_a_service_file|core/HelpServices.h|void SetRefresher(void (*refresh)(int nContext))@|fail"
  "value_setter_in_a_service_file|core/HelpServices.h|void SetTimeoutMs(int ms)@\nServiceHook<std::function<bool()>>& CancelCheck()@|pass"
  "const_function_pointer|core/Help.cpp|static int (*const kFn)(int) = nullptr@|pass"
  "function_pointer_parameter|core/Help.cpp|static int apply(int (*f)(int), int x) { return f(x)@ }|pass"
  "function_pointer_template|core/Help.cpp|template <void (*Run)(int)>\nvoid run() { Run(1)@ }|pass"
  "const_table_of_pointers|core/Help.cpp|struct Row { void (*run)(int)@ }@\nstatic const Row kRows[] = {}@|pass"
  "concrete_pointer|core/Help.cpp|struct Cache { int n = 0@ }@\nCache*& cache() { static Cache* p = nullptr@ return p@ }|pass"
  "owned_concrete|core/Help.cpp|static std::unique_ptr<int> s_n@\nstatic std::map<int, QString> s_names@|pass"
  "const_table|core/Help.cpp|static const std::function<int()> table[] = {}@|pass"
  "returns_function|core/Help.h|struct Help3 { static std::function<void()> Make()@ }@|pass"
  "member_setter|core/Help.cpp|struct Clock { void SetNow(std::function<int()> n) { m_now = std::move(n)@ } std::function<int()> m_now@ }@|pass"
  "comment_and_include|core/Help.cpp|#include \"platform/ServiceHook.h\"\n// a ServiceHook or a static std::function<void()> f in a comment\nint x@|pass"
  "const_struct|core/Help.cpp|struct Gates { std::function<bool()> ask@ }@\nconst Gates& gates() { static const Gates g{}@ return g@ }|pass"
  "plain_struct|core/Help.cpp|struct Counts { int n = 0@ }@\nCounts& counts() { static Counts c@ return c@ }|pass"
  "local_object|core/Help.cpp|void run() { std::function<void()> f = [] {}@ f()@ }|pass"
  "interface_key|core/Help.cpp|class IDoc { public: virtual ~IDoc() = default@ virtual int n() const = 0@ }@\nQHash<const IDoc*, int>& counts() { static QHash<const IDoc*, int> c@ return c@ }|pass"
  "interface_value|core/Help.cpp|class IDoc { public: virtual ~IDoc() = default@ virtual int n() const = 0@ }@\nQHash<int, IDoc*>& docs() { static QHash<int, IDoc*> c@ return c@ }|fail"
)

# Every tree holds the header.
function(write_header root parts)
  file(WRITE ${root}/core/Viewer.h "${header}")
endfunction()
veltrane_run_planted_cases(${check} ": " CASES ${cases} SETUP write_header)
