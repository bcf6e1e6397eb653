# What a lower layer reaches of a higher one (a window, a dialog, a source of values) is kept in its
# subsystem's service file (a file named *Service.h / *Services.h and its .cpp, or
# platform/ServiceHook.*), in a ServiceSlot or a ServiceHook, where the program-state reset clears
# it. Outside the service files this check fails on:
#   - any ServiceHook or ServiceSlot, an alias of either included;
#   - a static std::function, a static of a std::function alias or a static interface pointer
#     (IName*) that is not const: a function-local, class or file static, or a variable at
#     namespace scope;
#   - a setter taking a function or an interface pointer that writes it into a static reached
#     through an accessor ("state().x = ...");
#   - a static (not const) of a struct or class that holds such a member, as an accessor
#     returning a reference to it hands out ("static Gates g; return g;").
# Comments and #include lines are not read. Run by ctest (service_rule.*); ROOT is the tree.
cmake_minimum_required(VERSION 3.16)

set(folders platform core text model design print printers data wizard app barpaint barform)

set(files "")
foreach(folder IN LISTS folders)
  file(GLOB_RECURSE found ${ROOT}/${folder}/*.cpp ${ROOT}/${folder}/*.h ${ROOT}/${folder}/*.hpp ${ROOT}/${folder}/*.inc)
  list(APPEND files ${found})
endforeach()

# The text of a file without comments, #include lines and string literals' contents.
function(read_code path out)
  file(READ ${path} text)
  string(REGEX REPLACE "/\\*([^*]|\\*+[^*/])*\\*+/" " " text "${text}")
  string(REGEX REPLACE "//[^\n]*" "" text "${text}")
  string(REGEX REPLACE "(^|\n)[ \t]*#[ \t]*include[^\n]*" "\\1" text "${text}")
  string(REGEX REPLACE "\"([^\"\\\\\n]|\\\\.)*\"" "\"\"" text "${text}")
  set(${out} "${text}" PARENT_SCOPE)
endfunction()

# The names of std::function aliases ("using Viewer = std::function<...>").
set(aliases "")
foreach(f IN LISTS files)
  read_code(${f} code)
  string(REGEX MATCHALL "using[ \t\n]+[A-Za-z_][A-Za-z0-9_]*[ \t\n]*=[ \t\n]*std::function<" found "${code}")
  foreach(m IN LISTS found)
    string(REGEX REPLACE "using[ \t\n]+([A-Za-z_][A-Za-z0-9_]*).*" "\\1" name "${m}")
    list(APPEND aliases ${name})
  endforeach()
endforeach()
list(REMOVE_DUPLICATES aliases)
list(JOIN aliases "|" alias_alt)
if(alias_alt STREQUAL "")
  set(alias_alt "std::function<")
endif()

set(id "[A-Za-z_][A-Za-z0-9_]*")
set(ws "[ \t\n]")
# A function-typed or interface-pointer type, possibly qualified.
set(slot_type "(${id}::)*(std::function<[^;{}]*>|(${alias_alt})[^A-Za-z0-9_:<]|I[A-Z][A-Za-z0-9_]*${ws}*\\*)")
set(static_slot "static${ws}+(inline${ws}+)?${slot_type}${ws}*${id}${ws}*(;|=|\\{|\\[)")
# The structs and classes that hold such a member (their body without nested braces): a static
# one reached through an accessor ("static Gates g; return g;") is a set of slots as well.
set(slot_structs "")
# A CMake list splits at semicolons: the code is read with each one as an @.
string(REPLACE ";" "@" member_type "${slot_type}")
foreach(f IN LISTS files)
  read_code(${f} code)
  string(REPLACE ";" "@" code "${code}")
  string(REGEX MATCHALL "(struct|class)${ws}+${id}${ws}*(final${ws}*)?(:[^@{}]*)?\\{[^{}]*\\}" found "${code}")
  foreach(body IN LISTS found)
    if(body MATCHES "[@{]${ws}*${member_type}${ws}*${id}${ws}*(@|=)")
      string(REGEX REPLACE "^(struct|class)${ws}+(${id}).*" "\\2" name "${body}")
      list(APPEND slot_structs ${name})
    endif()
  endforeach()
endforeach()
list(REMOVE_DUPLICATES slot_structs)
list(JOIN slot_structs "|" struct_alt)
set(static_struct "")
if(NOT struct_alt STREQUAL "")
  set(static_struct "static${ws}+(inline${ws}+)?(${id}::)*(${struct_alt})${ws}+${id}${ws}*(;|=|\\{)")
endif()
set(namespace_slot "\n${slot_type}${ws}*${id}${ws}*(;|=|\\{)")
set(setter "Set[A-Za-z0-9_]*${ws}*\\(${ws}*(const${ws}+)?${slot_type}[^)]*\\)${ws}*\\{[^}]*${id}\\(\\)(\\.${id})*${ws}*=[^=]")

set(bad "")
foreach(f IN LISTS files)
  file(RELATIVE_PATH rel ${ROOT} ${f})
  if(rel MATCHES "^platform/ServiceHook\\.(h|cpp)$" OR rel MATCHES "Services?\\.(h|cpp)$")
    continue()
  endif()
  read_code(${f} code)
  set(code "\n${code}")
  if(code MATCHES "[^A-Za-z0-9_](ServiceHook|ServiceSlot)[^A-Za-z0-9_]")
    list(APPEND bad "${rel}: a ServiceHook or ServiceSlot (or an alias of one) outside the service files")
  endif()
  if(code MATCHES "${static_slot}")
    list(APPEND bad "${rel}: a static function or interface pointer outside the service files: '${CMAKE_MATCH_0}'")
  elseif(code MATCHES "${namespace_slot}")
    string(STRIP "${CMAKE_MATCH_0}" m)
    list(APPEND bad "${rel}: a function or interface pointer at namespace scope outside the service files: '${m}'")
  endif()
  if(static_struct AND code MATCHES "${static_struct}")
    string(REGEX REPLACE "${ws}*[;={]$" "" m "${CMAKE_MATCH_0}")
    list(APPEND bad "${rel}: a static set of functions or interface pointers outside the service files: '${m}'")
  endif()
  if(code MATCHES "${setter}")
    string(REGEX MATCH "Set[A-Za-z0-9_]*" name "${CMAKE_MATCH_0}")
    list(APPEND bad "${rel}: ${name} writes a function or interface pointer into a static outside the service files")
  endif()
endforeach()

if(bad)
  list(JOIN bad "\n" text)
  message(FATAL_ERROR "Service slots outside the service files (put each in its subsystem's service file, "
                      "in a ServiceSlot or ServiceHook, so the reset clears it):\n${text}")
endif()
