# What a lower layer reaches of a higher one (a window, a dialog, a source of values) is kept in its
# subsystem's service file (a header named *Service.h / *Services.h and the .cpp of the same name
# beside it, or platform/ServiceHook.*), in a ServiceSlot or a ServiceHook, where the program-state
# reset clears it. Outside the service files this check fails on:
#   - any ServiceHook or ServiceSlot, an alias of either included;
#   - a static that is not const and holds a slot: a std::function, a function pointer, an
#     interface pointer (an IName, or any class with a pure virtual function), an owning pointer
#     to an interface (unique_ptr, shared_ptr), an alias of any of these, or a container of them
#     (a map of std::function): a function-local, class or file static, or a variable at namespace
#     scope (inline, extern or thread_local ones included);
#   - a setter taking a function, a function pointer or an interface pointer that writes it into a
#     static reached through an accessor ("state().x = ...");
#   - a static (not const) of a struct or class that holds such a member, as an accessor
#     returning a reference to it hands out ("static Gates g; return g;").
# In a service file it fails on a setter of a function, a function pointer or an interface pointer
# ("void SetStatusBar(IStatusBar* p)"): the slot or hook is given itself, installed through it.
# Comments and #include lines are not read. Run by ctest (service_rule.*); ROOT is the tree.
cmake_minimum_required(VERSION 3.16)

set(folders platform core text model design print printers data wizard app barpaint barform)

set(files "")
foreach(folder IN LISTS folders)
  file(GLOB_RECURSE found ${ROOT}/${folder}/*.cpp ${ROOT}/${folder}/*.h ${ROOT}/${folder}/*.hpp ${ROOT}/${folder}/*.inc)
  list(APPEND files ${found})
endforeach()

set(id "[A-Za-z_][A-Za-z0-9_]*")
set(ws "[ \t\n]")

# The text of a file without comments, #include lines and string literals' contents, each
# semicolon written as @ (a CMake list splits at semicolons).
function(read_code path out)
  file(READ ${path} text)
  string(REGEX REPLACE "/\\*([^*]|\\*+[^*/])*\\*+/" " " text "${text}")
  string(REGEX REPLACE "//[^\n]*" "" text "${text}")
  string(REGEX REPLACE "(^|\n)[ \t]*#[ \t]*include[^\n]*" "\\1" text "${text}")
  string(REGEX REPLACE "\"([^\"\\\\\n]|\\\\.)*\"" "\"\"" text "${text}")
  string(REPLACE ";" "@" text "${text}")
  set(${out} "${text}" PARENT_SCOPE)
endfunction()

# The same text with every function body, lambda body and braced initialiser taken out, innermost
# first, so that a class's body is left without nested braces.
function(flatten code out)
  while(TRUE)
    string(REGEX REPLACE "(\\)|\\]|=)(${ws}*(const|override|final|noexcept|mutable))*${ws}*\\{[^{}]*\\}"
           "\\1@" flat "${code}")
    string(REGEX REPLACE "([A-Za-z0-9_>])\\{[^{}]*\\}" "\\1@" flat "${flat}")
    if(flat STREQUAL code)
      break()
    endif()
    set(code "${flat}")
  endwhile()
  set(${out} "${code}" PARENT_SCOPE)
endfunction()

set(n 0)
foreach(f IN LISTS files)
  read_code(${f} code_${n})
  flatten("${code_${n}}" flat_${n})
  math(EXPR n "${n} + 1")
endforeach()
math(EXPR last "${n} - 1")

# The interfaces: the classes with a pure virtual function (and any IName by the convention).
set(interfaces "")
foreach(i RANGE ${last})
  string(REGEX MATCHALL "(struct|class)${ws}+${id}${ws}*(final${ws}*)?(:[^@{}]*)?\\{[^{}]*\\}" found "${flat_${i}}")
  foreach(body IN LISTS found)
    if(body MATCHES "virtual[^@{}]*\\)[^@{}]*=${ws}*0${ws}*@")
      string(REGEX REPLACE "^(struct|class)${ws}+(${id}).*" "\\2" name "${body}")
      list(APPEND interfaces ${name})
    endif()
  endforeach()
endforeach()
list(REMOVE_DUPLICATES interfaces)
list(JOIN interfaces "|" iface_alt)
if(iface_alt STREQUAL "")
  set(iface_alt "I[A-Z][A-Za-z0-9_]*")
else()
  set(iface_alt "I[A-Z][A-Za-z0-9_]*|${iface_alt}")
endif()

# A function pointer's declarator "(*name)(...)".
set(fn_pointer "\\(${ws}*\\*${ws}*")
# The type names that stand for a slot: aliases of a function, a function pointer, or of a type
# holding one of them or an interface ("using Viewer = std::function<...>",
# "typedef void (*Hook)(int)", "using Makers = std::map<int, Viewer>"), found until none is new.
set(aliases "")
set(alias_alt "std::function<")
while(TRUE)
  set(before "${aliases}")
  foreach(i RANGE ${last})
    string(REGEX MATCHALL "using${ws}+${id}${ws}*=[^@{}=]*" found "${code_${i}}")
    foreach(m IN LISTS found)
      string(REGEX REPLACE "^[^=]*=" "" rhs "${m}")
      if(rhs MATCHES "std::function<|${fn_pointer}\\)|(^|[^A-Za-z0-9_])(${alias_alt})([^A-Za-z0-9_]|$)"
         OR rhs MATCHES "(unique_ptr|shared_ptr)<${ws}*(${id}::)*(${iface_alt})${ws}*>")
        string(REGEX REPLACE "using${ws}+(${id}).*" "\\1" name "${m}")
        list(APPEND aliases ${name})
      endif()
    endforeach()
    string(REGEX MATCHALL "typedef${ws}[^@{}]*@" found "${code_${i}}")
    foreach(m IN LISTS found)
      if(m MATCHES "${fn_pointer}(${id})${ws}*\\)")
        list(APPEND aliases ${CMAKE_MATCH_1})
      elseif(m MATCHES "std::function<|(^|[^A-Za-z0-9_])(${alias_alt})([^A-Za-z0-9_]|$)")
        string(REGEX REPLACE ".*[^A-Za-z0-9_](${id})${ws}*@$" "\\1" name "${m}")
        list(APPEND aliases ${name})
      endif()
    endforeach()
  endforeach()
  list(REMOVE_DUPLICATES aliases)
  list(JOIN aliases "|" alias_alt)
  if(alias_alt STREQUAL "")
    set(alias_alt "std::function<")
  endif()
  if("${aliases}" STREQUAL "${before}")
    break()
  endif()
endwhile()

# The slot-holding types, each possibly qualified and inside templates (std::map<int,
# std::function<...>>), up to the variable's name; then a function pointer's declarator. (A CMake
# regular expression takes few groups: each kind of slot is its own expression.)
set(slot_types
  "std::function<[^@{}]*>"
  "(${alias_alt})[^A-Za-z0-9_:<(]"
  "(${iface_alt})${ws}*\\*"
  "[a-z]+_ptr<${ws}*([A-Za-z0-9_]+::)*(${iface_alt})${ws}*>")
set(wrapper "([A-Za-z_][A-Za-z0-9_:]*${ws}*<[^@{}()=]*[<, \t\n])?([A-Za-z0-9_]+::)*")
set(declared "[^@{}()=]*${ws}*[A-Za-z0-9_:]*[A-Za-z0-9_]${ws}*[@={[]")
set(pointer_declared "[A-Za-z_][A-Za-z0-9_:&* \t]*${fn_pointer}[A-Za-z0-9_:]+${ws}*\\)${ws}*\\([^@{}]*\\)${ws}*[@={]")
set(static_prefix "static${ws}+(inline${ws}+|thread_local${ws}+)*")
set(namespace_prefix "\n(inline${ws}+|extern${ws}+|thread_local${ws}+)*")
# Each expression is kept in a variable of its own and handed on by name: a list would not split
# an expression holding an open bracket.
set(holders "")
set(setter_params "")
set(k 0)
foreach(t IN LISTS slot_types)
  set(holder_${k} "${wrapper}${t}${declared}")
  set(setter_param_${k} "(const${ws}+)?([A-Za-z0-9_]+::)*${t}[^)]*")
  list(APPEND holders holder_${k})
  list(APPEND setter_params setter_param_${k})
  math(EXPR k "${k} + 1")
endforeach()
set(holder_pointer "${pointer_declared}")
set(setter_param_pointer "[^@{}()]*${fn_pointer}[A-Za-z0-9_]*${ws}*\\)${ws}*\\([^@{}()]*\\)")
list(APPEND holders holder_pointer)
list(APPEND setter_params setter_param_pointer)
set(setter_body "\\)${ws}*\\{[^}]*${id}\\(\\)(\\.${id})*${ws}*=[^=]")

# The first match of any of the expressions named in PATTERNS (each after PREFIX) in CODE, or "".
function(match_any code prefix patterns out)
  set(result "")
  foreach(p IN LISTS patterns)
    if(code MATCHES "${prefix}${${p}}")
      set(result "${CMAKE_MATCH_0}")
      break()
    endif()
  endforeach()
  set(${out} "${result}" PARENT_SCOPE)
endfunction()

# The structs and classes that hold such a member: a static one reached through an accessor
# ("static Gates g; return g;") is a set of slots as well. A header's count wherever it is
# included; a source's only in that source (classes of one name in two anonymous namespaces).
set(header_structs "")
foreach(i RANGE ${last})
  set(structs_${i} "")
  string(REGEX MATCHALL "(struct|class)${ws}+${id}${ws}*(final${ws}*)?(:[^@{}]*)?\\{[^{}]*\\}" found "${flat_${i}}")
  foreach(body IN LISTS found)
    match_any("${body}" "[@{:]${ws}*" "${holders}" m)
    if(NOT m STREQUAL "")
      string(REGEX REPLACE "^(struct|class)${ws}+(${id}).*" "\\2" name "${body}")
      list(APPEND structs_${i} ${name})
    endif()
  endforeach()
  list(GET files ${i} f)
  if(NOT f MATCHES "\\.cpp$")
    list(APPEND header_structs ${structs_${i}})
  endif()
endforeach()

# A service file: platform/ServiceHook.*, a header named *Service.h or *Services.h, and the .cpp
# beside it that has the header's name.
function(is_service_file rel out)
  set(yes FALSE)
  if(rel MATCHES "^platform/ServiceHook\\.(h|cpp)$" OR rel MATCHES "Services?\\.h$")
    set(yes TRUE)
  elseif(rel MATCHES "^(.*Services?)\\.cpp$")
    if(EXISTS "${ROOT}/${CMAKE_MATCH_1}.h")
      set(yes TRUE)
    endif()
  endif()
  set(${out} ${yes} PARENT_SCOPE)
endfunction()

set(bad "")
set(i 0)
foreach(f IN LISTS files)
  set(code "\n${code_${i}}")
  # An interface pointer as the key of a map names an object, it calls nothing: only the values
  # of a map can be slots.
  string(REGEX REPLACE "(QHash|QMap|std::map|std::unordered_map)<${ws}*(const${ws}+)?(${iface_alt})${ws}*\\*${ws}*,"
         "\\1<KeyPointer," code "${code}")
  file(RELATIVE_PATH rel ${ROOT} ${f})
  is_service_file("${rel}" service)
  if(service)
    # In a service file a service is its slot or hook itself: no setter around one (a function of
    # a namespace, not indented, or a static member; an object's own member, such as a test
    # double's, is not one).
    foreach(p IN LISTS setter_params)
      if(code MATCHES "\n([A-Za-z_]|[ \t]+static${ws})[^@{}()\n]*[ \t*&](Set[A-Za-z0-9_]*)${ws}*\\(${ws}*${${p}}\\)")
        list(APPEND bad "${rel}: ${CMAKE_MATCH_2} sets a function or interface pointer: give its ServiceSlot or ServiceHook (Install, Scoped) instead")
        break()
      endif()
    endforeach()
    math(EXPR i "${i} + 1")
    continue()
  endif()
  if(code MATCHES "[^A-Za-z0-9_](ServiceHook|ServiceSlot)[^A-Za-z0-9_]")
    list(APPEND bad "${rel}: a ServiceHook or ServiceSlot (or an alias of one) outside the service files")
  endif()
  match_any("${code}" "${static_prefix}" "${holders}" m)
  if(NOT m STREQUAL "")
    string(REPLACE "@" ";" m "${m}")
    list(APPEND bad "${rel}: a static function or interface pointer outside the service files: '${m}'")
  else()
    match_any("${code}" "${namespace_prefix}" "${holders}" m)
    if(NOT m STREQUAL "")
      string(STRIP "${m}" m)
      string(REPLACE "@" ";" m "${m}")
      list(APPEND bad "${rel}: a function or interface pointer at namespace scope outside the service files: '${m}'")
    endif()
  endif()
  set(slot_structs ${header_structs} ${structs_${i}})
  list(REMOVE_DUPLICATES slot_structs)
  list(JOIN slot_structs "|" struct_alt)
  set(static_struct "")
  if(NOT struct_alt STREQUAL "")
    set(static_struct "${static_prefix}([A-Za-z0-9_]+::)*(${struct_alt})${ws}+${id}${ws}*[@={]")
  endif()
  if(static_struct AND code MATCHES "${static_struct}")
    string(REGEX REPLACE "${ws}*[@={]$" "" m "${CMAKE_MATCH_0}")
    list(APPEND bad "${rel}: a static set of functions or interface pointers outside the service files: '${m}'")
  endif()
  set(setter_hit "")
  foreach(p IN LISTS setter_params)
    if(code MATCHES "Set[A-Za-z0-9_]*${ws}*\\(${ws}*${${p}}${setter_body}")
      string(REGEX MATCH "Set[A-Za-z0-9_]*" setter_hit "${CMAKE_MATCH_0}")
      break()
    endif()
  endforeach()
  if(NOT setter_hit STREQUAL "")
    list(APPEND bad "${rel}: ${setter_hit} writes a function or interface pointer into a static outside the service files")
  endif()
  math(EXPR i "${i} + 1")
endforeach()

if(bad)
  list(JOIN bad "\n" text)
  message(FATAL_ERROR "Service slots outside the service files (put each in its subsystem's service file, "
                      "in a ServiceSlot or ServiceHook, so the reset clears it):\n${text}")
endif()
